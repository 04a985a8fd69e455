// The module's manifest: what the main menu, the file manager and the pipe
// picker need to know of the pipe expansion loop.
#include "app/modulemanifest.h"
#include "modules/loops/loopin2.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"

void registerLoopsModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "loops";
  m.windows = {app::window<Pipeloop>(), app::window<loopin2>(), app::window<Loopin3>(), app::window<pipeloophelp>()};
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
      {"plp", "Pipeloop", "filename", 49, 49, 13, &registerLoopsRecord},
  };
  m.pickerTargets = {
      {app::kPipePicker, "pipeloop", "Pipeloop", {"india", "inwall"}},
  };
  app::registerModule(std::move(m));
}
