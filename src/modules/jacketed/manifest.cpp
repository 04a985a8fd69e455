// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/jacketed/jackethelp.h"
#include "modules/jacketed/jktpipeout.h"
#include "modules/jacketed/jktrecord.h"
#include "modules/jacketed/refractory.h"
#include "modules/jacketed/refractoryrecord.h"

// Fills one description and hands it over whole. The record functions are passed as pointers and
// are not called here.
void registerJacketedModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "jacketed";
  // Seven windows are listed but two have menu rows below; the results and help windows are
  // registered without one.
  m.windows = {app::window<jacketpipe>(),   app::window<jktpipeout>(),   app::window<jktmainhelp>(),
               app::window<jktstiffhelp>(), app::window<jktaxialhelp>(), app::window<jktstresshelp>(),
               app::window<Refractory>()};
  m.menuRows = {
      {.column = C::Right,
       .position = 1,
       .button = "Command19",
       .titleLabel = "Label32",
       .titleText = "Jacketed Pipe Design and Analysis",
       .window = "jacketpipe",
       .title = "Jacketed Pipe Design and Analysis",
       .order = O::First},
      {.column = C::Right,
       .position = 6,
       .button = "Command33",
       .titleLabel = "Label57",
       .titleText = "Equivalent Stiffness of Internal Refractory Lining and Pipe",
       .window = "Refractory",
       .title = "Refractory Lining Stiffness",
       .order = O::First},
  };
  // The numbers must agree with the record each function registers. For jkt, five lines of 4
  // values, then 5, 7 and 10 spares make 42 values on 8 lines, so a field added there changes this
  // row too.
  m.dataFiles = {
      {"jkt", "jacketpipe", "filename", 42, 42, 8, &jacketed::registerJktRecord},
      {"rfr", "Refractory", "Filename", 20, 20, 4, &jacketed::registerRefractoryRecord},
  };
  app::registerModule(std::move(m));
}
