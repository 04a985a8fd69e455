// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/reducer/reducerrecord.h"
#include "modules/reducer/reducerwindows.h"

void registerReducerModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "reducer";
  m.windows = {app::window<Reducer>(), app::window<Redout>(), app::window<redout1>(), app::window<Redhelp>()};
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
      {"lcr", "Reducer", "Filename", 35, 35, 8, &reducer::registerLcrRecord},
  };
  app::registerModule(std::move(m));
}
