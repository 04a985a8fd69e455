// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerSupportsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "supports";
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
      {"spt", "Supports", "filename", 37, 37, 3, nullptr},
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
