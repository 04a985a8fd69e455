// The EN 1591 flange module's manifest: the main window, its five input
// panels, the standard flange holder, the material look-up and the value
// displays, the en2 data file and the picker's hand-over targets.
#include "app/modulemanifest.h"
#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591help.h"
#include "flange/en1591/en1591inter.h"
#include "flange/en1591/en1591matdata.h"

void registerEn1591Module() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "en1591";
  m.windows = {app::window<EN15912main>(),   app::window<EN15912body>(),  app::window<EN15912bolts>(),
               app::window<EN15912gasket>(), app::window<EN15912loads>(), app::window<EN15912setup>(),
               app::window<EN15912tranfile>(), app::window<EN1591notes>(),   app::window<EN1591factorchelp>(),
               app::window<EN1591matdata>(),  app::window<EN15912inter2>(), app::window<EN1591inter2a>(),
               app::window<EN1591inter1aa>()};
  m.menuRows = {{.column = C::Left,
                 .position = 13,
                 .button = "Command35",
                 .caption = "1591",
                 .titleLabel = "Label59",
                 .titleText = "New EN 1591",
                 .descLabel = "Label33",
                 .descText = "Integral and Lap Joint Flange Design and  Analysis Using Strain Based Criteria to "
                             "EN -1591 / EN 13445",
                 .window = "EN15912main",
                 .title = "Flange design to EN-1591",
                 .order = O::Last,
                 .hidden = true}};
  m.dataFiles = {{"en2", "EN15912main", "filename", 178, 178, 37, &registerEn1591Record}};
  // The standard flange picker hands a pick to the holder window and the
  // body panel's g1, reads the gasket panel and runs the main window's dimloader.
  m.pickerTargets = {
      {app::kFlangePicker, "EN15912", "EN15912tranfile",
       {"gastype", "textba", "Textname", "Textrating", "Textnombore", "rate", "pipeod", "Texta", "Textc",
        "Textnb", "Textbd", "Textbhd", "flgasid", "flgasod", "swgasid", "swgasod", "dimg1", "thlso", "thlwn",
        "dimt", "dimfdrf", "dimfdrtj", "dimrfrtj", "dimg", "dimw", "groovef", "codis", "ringc", "ringb",
        "ringh"}},
      {app::kFlangePicker, "EN15912body", "EN15912body", {"dimg1"}},
      {app::kFlangePicker, "EN15912gasket", "EN15912gasket", {"Optflat", "Optrtj", "Optsw"}},
      {app::kFlangePicker, "EN15912main", "EN15912main", {}},
  };
  app::registerModule(std::move(m));
}
