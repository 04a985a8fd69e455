// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulespec.h"

void registerAcousticModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "acoustic";
  m.menuRows = {
      {.column = C::Left,
       .position = 6,
       .button = "Command20",
       .titleLabel = "Label41",
       .titleText = "Acoustic  fatigue Prediction",
       .window = "Acousticfatigue",
       .title = "Acoustic Fatigue",
       .order = O::First,
       .asksQuit = false},
  };
  m.dataFiles = {
      {"afp", "Acousticfatigue", "filename", 29, 29, 8, nullptr},
  };
  app::registerModule(std::move(m));
}
