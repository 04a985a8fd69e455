// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/acoustic/acousticwindows.h"
#include "modules/acoustic/afprecord.h"

void registerAcousticModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "acoustic";
  m.windows = {app::window<Acousticfatigue>(), app::window<Acousticfatigue2>(), app::window<acfathelp>()};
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
      {"afp", "Acousticfatigue", "filename", 29, 29, 8, &acoustic::registerAfpRecord},
  };
  app::registerModule(std::move(m));
}
