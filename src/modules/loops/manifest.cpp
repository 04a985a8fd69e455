// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulemanifest.h"

void registerLoopsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "loops";
  m.menuRows = {
      {.column = C::Left,
       .position = 3,
       .button = "Command29",
       .titleLabel = "Label63",
       .titleText = "Pipe Loop Stress Analysis",
       .descLabel = "Label67",
       .descText = "Stresses, displacements and forces in pipe loop configurations, including  thermal, weight and friction.",
       .window = "Pipeloop",
       .title = "Pipe Loop Stresses and Loads",
       .order = O::First},
  };
  m.dataFiles = {
      {"plp", "Pipeloop", "filename", 49, 49, 13, nullptr},
  };
  m.pickerTargets = {
      {app::kPipePicker, "pipeloop", "Pipeloop", {"india", "inwall"}},
  };
  app::registerModule(std::move(m));
}
