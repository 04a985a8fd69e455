// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerEn5199Module() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "en5199";
  m.menuRows = {
      {.column = C::Rotating,
       .position = 4,
       .button = "Command31",
       .caption = "EN 5199",
       .titleLabel = "Label55",
       .titleText = "EN 5199 Centrifugal Pumps (Class II)",
       .window = "PumpEN5199",
       .title = "EN 5199 Centrifugal Pumps (Class II)",
       .order = O::First},
  };
  m.dataFiles = {
      {"enp", "PumpEN5199", "filename", 42, 42, 11, nullptr},
  };
  app::registerModule(std::move(m));
}
