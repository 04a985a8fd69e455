// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/trunnion/trunnionrecord.h"
#include "modules/trunnion/trunnionwindows.h"

void registerTrunnionModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "trunnion";
  m.windows = {app::window<ArtY5000>(), app::window<Y5000out>(), app::window<y5000help>(),
               app::window<y5000fatal>()};
  m.menuRows = {
      {.column = C::Left,
       .position = 10,
       .button = "Command36",
       .titleLabel = "Label64",
       .titleText = "Trunnion Stress Analysis (2)",
       .descLabel = "Label60",
       .descText = "Pipe and Elbow Trunnion Attachments to ASME III Article Y-5000, Case N-392-3 and EPRI TR-107453",
       .window = "ArtY5000",
       .title = "Trunnions to ASME III Y-5000 and TR-107453",
       .order = O::First},
  };
  m.dataFiles = {
      {"ytr", "ArtY5000", "filename", 69, 69, 10, &trunnion::registerTrunnionRecord},
  };
  m.pickerTargets = {
      {app::kPipePicker, "Y5000pipe", "ArtY5000", {"pdoin", "tpin"}},
      {app::kPipePicker, "Y5000trun", "ArtY5000", {"tdoin", "ttin"}},
  };
  app::registerModule(std::move(m));
}
