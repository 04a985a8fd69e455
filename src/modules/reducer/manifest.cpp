// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulespec.h"

void registerReducerModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "reducer";
  m.menuRows = {
      {.column = C::Right,
       .position = 4,
       .button = "Command34",
       .titleLabel = "Label58",
       .titleText = "Larger Bore Conical Reducer to ASME VIII Div 2.",
       .window = "Reducer",
       .title = "Larger Bore Conical Reducer",
       .order = O::First},
  };
  m.dataFiles = {
      {"lcr", "Reducer", "filename", 35, 35, 8, nullptr},
  };
  app::registerModule(std::move(m));
}
