// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/api610/api610windows.h"
#include "modules/api610/eqphelp.h"

void registerApi610Module() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "api610";
  m.windows = {app::window<Eqptloads>(), app::window<apipumpout>(), app::window<apioutrange>(),
               app::window<eqphelp>()};
  m.menuRows = {
      {.column = C::Rotating,
       .position = 1,
       .button = "Command5",
       .caption = "610",
       .titleLabel = "Label11",
       .titleText = "API 610  Centrifugal Pumps",
       .window = "Eqptloads",
       .title = "API 610 pump load analysis",
       .order = O::First},
  };
  m.dataFiles = {
      {"eqp", "Eqptloads", "lblfilename", 69, 69, 2, &registerApi610Record},
  };
  m.printTitles = {
      {"apipump", "Eqptloads", "titl1tr", "titl2tr", "apihardcopy"},
  };
  app::registerModule(std::move(m));
}
