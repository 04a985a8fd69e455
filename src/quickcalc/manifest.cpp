// The quick calculations' manifest. Their windows are not in the program yet,
// so the menu rows open stand-ins with the modules' titles.
#include "app/modulespec.h"

void registerQuickcalcModule() {
  using C = app::ModuleRow::Column;
  app::ModuleSpec m;
  m.name = "quickcalc";
  m.menuRows = {{.column = C::Right,
                 .position = 7,
                 .button = "Command23",
                 .titleLabel = "Label34",
                 .titleText = "Various Quick Calculations",
                 .window = "Varicalcs",
                 .title = "Various Quick Calculations",
                 .asksQuit = false},
                {.column = C::Right,
                 .position = 11,
                 .button = "Command30",
                 .titleLabel = "Label68",
                 .titleText = "Thermal expansion of piping materials",
                 .window = "qcalcexp",
                 .title = "Thermal expansion ",
                 .asksQuit = false}};
  app::registerModule(std::move(m));
}
