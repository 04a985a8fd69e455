// The module's manifest: what the main menu, the file manager, the print-title
// dialog and the pickers need to know of it.
#include "app/modulemanifest.h"
#include "modules/external/externalrecord.h"
#include "modules/external/externalwindows.h"
#include "modules/external/vaccol1.h"

void registerExternalModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "external";
  m.windows = {app::window<vaccol1>(), app::window<diaga>(),        app::window<diagb>(),
               app::window<stiff>(),   app::window<vaccollnotes>(), app::window<sectionhelp>()};
  m.menuRows = {
      {.column = C::Left,
       .position = 7,
       .button = "Command11",
       .titleLabel = "Label3",
       .titleText = "Design of Pipe for External Pressure",
       .window = "vaccol1",
       .title = "External pressure on pipe",
       .order = O::Last},
  };
  m.dataFiles = {
      {"exp", "vaccol1", "Label79", 44, 43, 2, &external::registerExpRecord},
  };
  app::registerModule(std::move(m));
}
