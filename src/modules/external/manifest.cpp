// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulespec.h"

void registerExternalModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "external";
  m.menuRows = {
      {.column = C::Left,
       .position = 7,
       .button = "Command11",
       .titleLabel = "Label3",
       .titleText = "Design of Pipe for External Pressure",
       .window = "vaccol1",
       .title = "External pressure on pipe",
       .order = O::Last},
  };
  m.dataFiles = {
      {"exp", "vaccol1", "Label79", 44, 43, 2, nullptr},
  };
  app::registerModule(std::move(m));
}
