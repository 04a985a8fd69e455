// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/turbines/turbineswindows.h"

// Fills one ModuleSpec with the module's windows, menu rows, data file and print titles, then
// hands it to the app's registry. Three menu rows open the same window, `compressor`, and differ
// in their captions, title and `source`.
void registerTurbinesModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "turbines";
  m.windows = {app::window<compressor>(), app::window<nemaout>()};
  // Designated initializers must stay in the order the row type declares its fields, or the code
  // won't compile.
  m.menuRows = {
      {.column = C::Rotating,
       .position = 2,
       .button = "Command6",
       .caption = "611",
       .titleLabel = "Label12",
       .titleText = "API 611   Refinery and Petrochem. Steam Turbines",
       .window = "compressor",
       .title = "API 611 turbine load analysis",
       .order = O::First,
       .source = "api611"},
      {.column = C::Rotating,
       .position = 3,
       .button = "Command7",
       .caption = "617",
       .titleLabel = "Label13",
       .titleText = "API 617   Centrifugal  Gas Compressors",
       .window = "compressor",
       .title = "API 617 compressor load analysis",
       .order = O::First,
       .source = "api617"},
      {.column = C::Rotating,
       .position = 5,
       .button = "Command8",
       .caption = "SM-23",
       .titleLabel = "Label14",
       .titleText = "NEMA SM-23   Steam Turbines",
       .window = "compressor",
       .title = "NEMA SM-23 turbine load analysis",
       .order = O::First,
       .source = "nema"},
  };
  // The record function is passed by address, not called here.
  m.dataFiles = {
      {"eqc", "compressor", "filename", 69, 69, 3, &registerTurbinesRecord},
  };
  // Window, field and handler names are plain strings, so the compiler won't catch a rename missed
  // here.
  m.printTitles = {
      {"nemacalc", "compressor", "title1", "title2", "Hardcopy"},
  };
  // The move gives up `m`, so every field must be filled before this call.
  app::registerModule(std::move(m));
}
