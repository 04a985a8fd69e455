// The quick calculations' manifest: the quick-calculation menu and the
// thermal expansion window on the main menu.
#include "app/modulemanifest.h"
#include "quickcalc/qcalcelong.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcflg.h"
#include "quickcalc/qcalcinter.h"
#include "quickcalc/qcalcskirt.h"
#include "quickcalc/qcalcslug.h"
#include "quickcalc/varicalcs.h"

// Describes the module in one spec, its windows and its main menu rows, and hands that over for
// registration.
void registerQuickcalcModule() {
  using C = app::ModuleRow::Column;
  app::ModuleSpec m;
  m.name = "quickcalc";
  // Every window class of the module is listed, including those without a main menu row below.
  m.windows = {app::window<Varicalcs>(), app::window<qcalcexp>(), app::window<qcalcinter>(),
               app::window<qcalcelong>(), app::window<qcalcskirt>(),
               app::window<qcalcslug>(), app::window<qcalcflg>()};
  // Each row names its window as plain text, so a renamed window class must be changed here by
  // hand too. Column and position place the row on the menu.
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
  // The spec is moved from, so nothing may be added to it after this call.
  app::registerModule(std::move(m));
}
