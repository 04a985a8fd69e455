// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerComponentsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "components";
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
      {"vrs", "Varicomp", "filename", 65, 65, 1, nullptr},
  };
  m.pickerTargets = {
      {app::kPipePicker, "varicomplrg", "Varicomp", {"dhin", "thin"}},
      {app::kPipePicker, "varicompsml", "Varicomp", {"dsin", "tsin"}},
  };
  app::registerModule(std::move(m));
}
