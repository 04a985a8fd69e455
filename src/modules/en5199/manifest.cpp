// The module's manifest: what the main menu, the file manager and the
// pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/en5199/en5199windows.h"

void registerEn5199Module() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "en5199";
  m.windows = {app::window<PumpEN5199>()};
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
      {"enp", "PumpEN5199", "filename", 42, 42, 11, &registerEn5199Record},
  };
  app::registerModule(std::move(m));
}
