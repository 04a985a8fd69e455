// The module's manifest: what the main menu, the file manager and the pipe
// picker need to know of the safety-valve module.
#include "app/modulemanifest.h"
#include "modules/psv/psv.h"
#include "modules/psv/psvhelp.h"

void registerPsvModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "psv";
  m.windows = {app::window<PSV>(), app::window<psvhelp>()};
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
      {"psv", "PSV", "lblfilename", 44, 44, 3, &registerPsvRecord},
  };
  m.pickerTargets = {
      {app::kPipePicker, "psvinlet", "PSV", {"getinpipe", "getinwall", "inpipename"}},
      {app::kPipePicker, "psvoutlet", "PSV", {"getoutpipe", "getoutwall", "outpipename"}},
  };
  app::registerModule(std::move(m));
}
