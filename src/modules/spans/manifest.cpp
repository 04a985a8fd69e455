// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerSpansModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "spans";
  m.menuRows = {
      {.column = C::Left,
       .position = 4,
       .button = "Command26",
       .titleLabel = "Label51",
       .titleText = "Pipe Spans and Sloping line calcs",
       .window = "spanchart",
       .title = "Pipe Spancharts / Sloping Lines",
       .order = O::First},
  };
  m.dataFiles = {
      {"spn", "spanchart", "filename", 100, 100, 26, nullptr},
  };
  app::registerModule(std::move(m));
}
