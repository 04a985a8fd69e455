// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/spans/spanwindows.h"
#include "modules/spans/spnrecord.h"

void registerSpansModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "spans";
  m.windows = {app::window<spanchart>(), app::window<spanout>(), app::window<Spanhelp>()};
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
      {"spn", "spanchart", "filename", 100, 100, 26, &spans::registerSpnRecord},
  };
  app::registerModule(std::move(m));
}
