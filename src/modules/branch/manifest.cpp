// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/branch/branchwindows.h"

void registerBranchModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "branch";
  m.windows = {app::window<teedesign>(), app::window<b313out>(), app::window<centout>()};
  m.menuRows = {
      {.column = C::Right,
       .position = 2,
       .button = "Command3",
       .titleLabel = "Label10",
       .titleText = "Reinforced and Stub-in Type Tee Design",
       .window = "teedesign",
       .title = "Tee design and analysis",
       .order = O::First},
  };
  m.dataFiles = {
      {"tee", "teedesign", "filename", 41, 41, 2, &branch::registerTeeRecord},
  };
  m.printTitles = {
      {"teedesign", "teedesign", "title1", "title2", "Hardcopy"},
  };
  m.pickerTargets = {
      {app::kPipePicker, "teeheader", "teedesign", {"dhin", "tnhin"}},
      {app::kPipePicker, "teebranch", "teedesign", {"dbin", "tnbin"}},
  };
  app::registerModule(std::move(m));
}
