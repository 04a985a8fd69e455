// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clamprint.h"
#include "modules/clamp/clampwindows.h"
#include "modules/clamp/clmrecord.h"

void registerClampModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "clamp";
  m.windows = {app::window<clampconnin>(), app::window<clampconnout>(), app::window<clampconnaux>(),
               app::window<clamphelp>(), app::window<clamprint>()};
  m.menuRows = {
      {.column = C::Left,
       .position = 2,
       .button = "Command22",
       .titleLabel = "Label36",
       .titleText = "Clamp Connector Design  and Analysis",
       .window = "clampconnin",
       .title = "Clamp Connector Design  and Analysis",
       .order = O::Last},
  };
  m.dataFiles = {
      {"clm", "clampconnin", "filename", 50, 50, 10, &clamp::registerClmRecord},
  };
  m.pickerTargets = {
      {app::kPipePicker, "clampconnin", "clampconnin", {"hubdo", "hubg0"}},
  };
  app::registerModule(std::move(m));
}
