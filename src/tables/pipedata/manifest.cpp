// The pipe data module's manifest. Its window is also the pipe picker of the
// modules whose manifests name it as a picker.
#include "app/modulemanifest.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/sif_window.h"

void registerPipeDataModule() {
  using C = app::ModuleRow::Column;
  app::ModuleSpec m;
  m.name = "pipedata";
  m.windows = {app::window<pipedata>(), app::window<Sifcalc>()};
  m.menuRows = {{.column = C::Right,
                 .position = 8,
                 .button = "Command4",
                 .titleLabel = "Label1",
                 .titleText = "Pipe Size, Properties and Weights, fittings stress intensification factors",
                 .window = "pipedata",
                 .title = "Pipe properties",
                 .asksQuit = false}};
  // No title labels: the report reads the dialog's boxes.
  m.printTitles = {{"pipedata", "pipedata", nullptr, nullptr, "Hardcopy"}};
  app::registerModule(std::move(m));
}
