// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerClampModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "clamp";
  m.menuRows = {
      {.column = C::Left,
       .position = 2,
       .button = "Command22",
       .titleLabel = "Label36",
       .titleText = "Clamp Connector Design  and Analysis",
       .window = "clampconnin",
       .title = "Clamp Connector Design  and Analysis",
       .order = O::Last},
  };
  m.dataFiles = {
      {"clm", "clampconnin", "filename", 50, 50, 10, nullptr},
  };
  m.pickerTargets = {
      {app::kPipePicker, "clampconnin", "clampconnin", {"hubdo", "hubg0"}},
  };
  app::registerModule(std::move(m));
}
