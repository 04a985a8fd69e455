// The flange design module's manifest: the design window and its companions,
// the results and printed-output windows, the "flg" data file and the
// standard flange picker's hand-over into the design window.
#include "app/modulemanifest.h"
#include "flange/input/flangeinput1.h"
#include "flange/input/flghelpfile.h"
#include "flange/input/flgrecord.h"
#include "flange/reports/copyplots.h"
#include "flange/results/asmeout1.h"
#include "flange/results/asmeout2.h"
#include "flange/results/blindflange.h"
#include "flange/results/flangeexecute.h"
#include "flange/results/nonmand.h"
#include "flange/results/shapegraph.h"

namespace {
// The design window's Execute runs these by name; each checks the input
// first and stops when the check says so.
void registerFlangeProcedures() {
  for (const QString& name : flangeresults::procedureNames())
    Flangeinput1::registerProcedure(name, [name](Flangeinput1& w) {
      w.validinput();
      if (w.proceed() == QLatin1String("no")) return;
      bool warned = false;
      flangeresults::runProcedure(name, &w, &warned);
      if (warned) w.setWarningFlag(QStringLiteral("y"));
    });
}
}  // namespace

void registerFlangeModule() {
  using C = app::ModuleRow::Column;
  using O = app::ModuleRow::Order;
  app::ModuleSpec m;
  m.name = "flange";
  m.windows = {app::window<Flangeinput1>(), app::window<flghelpfile>(), app::window<boltdata>(),
               app::window<asmeout1>(),     app::window<asmeout2>(),    app::window<asmeout3>(),
               app::window<nonmand>(),      app::window<blindflange>(), app::window<flange::flangegraph>(),
               app::window<copyplots>()};
  m.menuRows = {{.column = C::Left,
                 .position = 1,
                 .button = "Command10",
                 .titleLabel = "Label62",
                 .titleText = "Flange Design and Analysis.",
                 .descLabel = "Label2",
                 .descText = "Includes design  of a matching blind flange - ASME VIII Div. 1 and Div.2, also PD "
                             "5500 method.",
                 .window = "Flangeinput1",
                 .title = "Flange design and analysis",
                 .order = O::Last}};
  m.dataFiles = {{"flg", "Flangeinput1", "filename", 69, 68, 8, &flange::registerFlgRecord}};
  m.pickerTargets = {
      {app::kFlangePicker, "flange", "Flangeinput1",
       {"Optwn", "Optso", "Optlap", "Optflatpl", "Optflatf", "Optfullf", "Optrfflat", "Optrfsw", "Optrtj",
        "lbltrbso", "lbltrapiminbore", "lbltrapirxw", "lbltrapibtype", "Checklockstd", "temp1", "gotstdone",
        "Textba", "Label28", "Label29", "Label30", "lbltrnombore", "lbltrrate", "lbltrpipeod", "Texta", "Textc",
        "Textnb", "Textbd", "Textbhd", "lbltrflgasid", "lbltrflgasod", "lbltrswgasid", "lbltrswgasod",
        "lbltrcodis", "lbltrdimg1", "lbltrthlso", "lbltrthlwn", "lbltrdimt", "lbltrdimfdrf", "lbltrdimfdrtj",
        "lbltrdimrfrtj", "lbltrdimg", "lbltrdimw"}}};
  m.setUp = &registerFlangeProcedures;
  app::registerModule(std::move(m));
}
