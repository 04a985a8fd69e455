// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/components/varicomp.h"
#include "modules/components/vrsrecord.h"

void registerComponentsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "components";
  m.windows = {app::window<Varicomp>(), app::window<b313mitreout>(), app::window<cenmitreout>(),
               app::window<b313redout>()};
  m.menuRows = {
      {.column = C::Right,
       .position = 3,
       .button = "Command12",
       .titleLabel = "Label4",
       .titleText = "Design of Various Large Components ",
       .window = "Varicomp",
       .title = "Various large components design",
       .order = O::First},
  };
  m.dataFiles = {
      {"vrs", "Varicomp", "filename", 65, 65, 1, &components::registerVrsRecord},
  };
  m.pickerTargets = {
      {app::kPipePicker, "varicomplrg", "Varicomp", {"dhin", "thin"}},
      {app::kPipePicker, "varicompsml", "Varicomp", {"dsin", "tsin"}},
  };
  app::registerModule(std::move(m));
}
