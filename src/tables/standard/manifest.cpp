// Manifests of the standard component modules: fittings (with the standard
// flange picker, which also serves the flange modules) and valves.
#include "app/modulemanifest.h"
#include "tables/standard/compdims.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/valvedims.h"

// Describes two modules to the application, one for component dimensions and one for valve
// dimensions, and registers them in that order. Each spec is filled field by field with its
// windows and menu row, then handed over whole. The standard flange window is listed only in the
// first module, which also names the controls tied to the pipe and flange pickers.
void registerStandardTablesModules() {
  using C = app::ModuleRow::Column;
  app::ModuleSpec fittings;
  fittings.name = "compdims";
  fittings.windows = {app::window<compdims>(), app::window<comdimphelp>(), app::window<flangeb165>()};
  fittings.menuRows = {{.column = C::Right,
                        .position = 9,
                        .button = "Command14",
                        .titleLabel = "Label17",
                        .titleText = "Standard Component Dimensions to ASME B16.9, B16.5, B16.47 and API 6A/B.",
                        .window = "compdims",
                        .title = "Component dimensions",
                        .asksQuit = false}};
  // The controls are named by plain strings, so the compiler does not notice when one is renamed
  // in the window; change both together.
  fittings.pickerTargets = {
      {app::kPipePicker, "compdims", "compdims", {"Label53"}},
      {app::kFlangePicker, "compdims", "compdims",
       {"Label55", "Label56", "Label57", "Label28", "Label29", "Label30", "Label31", "Label32", "Label33",
        "Label34", "Label35", "Label36", "Label39", "Label40", "Label43", "Label44", "Label46", "Label48",
        "Label51", "Label52", "noso", "apiflag", "Optwn", "Optrf", "Picture2"}},
  };
  // Must stay after the last assignment to fittings, because the move gives its contents away.
  app::registerModule(std::move(fittings));

  app::ModuleSpec valves;
  valves.name = "valvedims";
  valves.windows = {app::window<valvedims>()};
  valves.menuRows = {{.column = C::Right,
                      .position = 10,
                      .button = "Command13",
                      .titleLabel = "Label16",
                      .titleText = "Valve Dimensions to ASME B16.10",
                      .window = "valvedims",
                      .title = "Valve dimesions",
                      .asksQuit = false}};
  app::registerModule(std::move(valves));
}
