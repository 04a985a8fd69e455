// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it. Its windows are not in the
// program yet, so its menu row opens the stand-in with the module's title.
#include "app/modulespec.h"

void registerPsvModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "psv";
  m.menuRows = {
      {.column = C::Left,
       .position = 5,
       .button = "Command2",
       .titleLabel = "Label9",
       .titleText = "PSV and Rupture Disc Force Calculation",
       .window = "PSV",
       .title = "PSV reaction forces",
       .order = O::First},
  };
  m.dataFiles = {
      {"psv", "PSV", "lblfilename", 44, 44, 3, nullptr},
  };
  m.pickerTargets = {
      {app::kPipePicker, "psvinlet", "PSV", {"getinpipe", "getinwall", "inpipename"}},
      {app::kPipePicker, "psvoutlet", "PSV", {"getoutpipe", "getoutwall", "outpipename"}},
  };
  app::registerModule(std::move(m));
}
