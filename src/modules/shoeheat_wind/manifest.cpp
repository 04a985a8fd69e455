// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/shoeheat_wind/en1991.h"
#include "modules/shoeheat_wind/records.h"
#include "modules/shoeheat_wind/shoeheat.h"

// Fills one spec and hands it over in the last statement; the two record functions are only
// pointed to here, not called.
void registerShoeheatWindModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "shoeheat_wind";
  // The help window has no menu row below: Shoeheat::Command4_Click shows it.
  m.windows = {app::window<Shoeheat>(), app::window<Shoeheathelp>(), app::window<EN1991>()};
  m.menuRows = {
      {.column = C::Left,
       .position = 11,
       .button = "Command28",
       .titleLabel = "Label65",
       .titleText = "Heat transfer through Pipe Shoes ",
       .descLabel = "Label54",
       .descText = "Calculation for 3 types of welded pipe support shoe, with or without insulation.",
       .window = "Shoeheat",
       .title = "Shoe Heat Transfer",
       .order = O::First},
      {.column = C::Left,
       .position = 12,
       .button = "Command32",
       .titleLabel = "Label66",
       .titleText = "Wind loads on piping",
       .descLabel = "Label56",
       .descText = "To EN-1991-1-4 with variable and default input values  ",
       .window = "EN1991",
       .title = "EN 1991 Wind Loads",
       .order = O::First},
  };
  // "sho" is the key that Shoeheat's Open and Save handlers pass to Filemanager::open, so change
  // both together. "filename" is a label in each of the two windows.
  m.dataFiles = {
      {"sho", "Shoeheat", "filename", 31, 31, 8, &shoeheat_wind::registerShoRecord},
      {"wnd", "EN1991", "filename", 26, 26, 5, &shoeheat_wind::registerWndRecord},
  };
  // The move gives the spec away, so every field must be set before this line.
  app::registerModule(std::move(m));
}
