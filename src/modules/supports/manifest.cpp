// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pipe picker need to know of the pipe support module.
#include "app/modulemanifest.h"
#include "modules/supports/sptrecord.h"
#include "modules/supports/supports.h"

void registerSupportsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "supports";
  m.windows = {app::window<Supports>()};
  m.menuRows = {
      {.column = C::Left,
       .position = 9,
       .button = "Command1",
       .titleLabel = "Label8",
       .titleText = "Pipe Support Stress Analysis",
       .descLabel = "Label61",
       .descText = "Trunnion (1) evaluation using 'Kellogg' Equations",
       .window = "Supports",
       .title = "Pipe supports local stress",
       .order = O::First},
  };
  m.dataFiles = {
      {"spt", "Supports", "filename", 37, 37, 3, &supports::registerSptRecord},
  };
  m.printTitles = {
      {"supports", "Supports", "title1", "title2", "Hardcopy"},
  };
  m.pickerTargets = {
      {app::kPipePicker, "supportpipe", "Supports", {"pipedo", "Pipewt"}},
      {app::kPipePicker, "supporttrun", "Supports", {"trundo", "trunwt"}},
  };
  app::registerModule(std::move(m));
}
