// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/wallthk/wallthkhelp.h"
#include "modules/wallthk/wallthkin.h"
#include "modules/wallthk/wtkrecord.h"

void registerWallthkModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "wallthk";
  m.windows = {app::window<wallthkin>(), app::window<wallthkhelp>()};
  m.menuRows = {
      {.column = C::Right,
       .position = 5,
       .button = "Command25",
       .titleLabel = "Label47",
       .titleText = "Wall thickness calculation and optimisation to ASME B31.1and B31.3. Includes high pressure "
         "pipework to B31.3 Chapter IX. Wall calculation to B31.4 and B31.8. ",
       .window = "wallthkin",
       .title = "Wall Thickness calculation to B31 codes",
       .order = O::Last},
  };
  m.dataFiles = {
      {"wtk", "wallthkin", "filename", 35, 35, 9, &wallthk::registerWtkRecord},
  };
  app::registerModule(std::move(m));
}
