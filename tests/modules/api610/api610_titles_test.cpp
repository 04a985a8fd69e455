// The title dialog of the pump nozzle report ("Print a hard copy") lives only
// as long as the results it prints: every kind of change to the inputs closes
// it, and the report printed after the next Execute shows that run's results.
#include "api610_window_fixture.h"
#include "app/printdata.h"
#include "datafiles/record.h"
#include "printtitles.h"

namespace {

class PumpTitles : public PumpWindow {
 protected:
  void execute() {
    click("Cmdcalc");
    ASSERT_TRUE(w->Command1->isEnabled());
  }
  // The 8 in. x 6 in. side-suction pump in global axes, suction in the X
  // plane, vector + Z: loads well inside Table 5 x 2.00 (suction FX 2200
  // lbf) unless `fx` says otherwise.
  void sideSuction(const char* units = "eng", const char* fx = "1000") {
    if (!kit::Forms::isLoaded(QStringLiteral("Eqptloads"))) open(units);
    choose("Option2");
    choose("Option6");
    choose("Option8");
    loads(fx);
  }
  void loads(const char* fx) {
    for (auto [n, t] : {std::pair{"sucnb", "8"}, std::pair{"disnb", "6"}, std::pair{"fxsuc", fx},
                        std::pair{"fysuc", "-500"}, std::pair{"mzsuc", "900"}, std::pair{"fxdis", "400"},
                        std::pair{"mxdis", "700"}, std::pair{"vecsucx", "12"}, std::pair{"vecdisz", "-16"}})
      type(n, t);
    execute();
  }
  QString saved() {
    return testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("eqp")), "next.eqp");
  }
  static QStringList shownResults() {
    return testkit::captions(outWin(), {"fxalls", "fyalls", "fzalls", "mxalls", "myalls", "mzalls", "fxalld", "lblfrs",
                                        "lblmrs", "lblfrd", "Label33", "Label35", "Label26", "Label27"});
  }
  void expectEach(const std::vector<testkit::TitlesAfterChange>& changes) {
    testkit::expectTitlesFollowResults(changes, [this] { return w->Command1; }, shownResults);
  }
};

TEST_F(PumpTitles, EveryChangeClosesTheTitlesAndTheNextReportIsItsOwn) {
  QString file;
  const QStringList over = {"90000", "Status:", "** over**"};
  const auto first = [this] { sideSuction(); };
  expectEach({
      {"typed suction force", first, [this] { type("fxsuc", "90000"); }, [this] { execute(); }, over, {}},
      // Printed beside the results, though no result takes them (the next
      // case a new suction force besides, to tell its results apart).
      {"typed data point", first, [this] { type("sucdp", "N-1"); }, [this] { loads("1500"); },
       {"Data Point  N-1", "1500"}, {}},
      {"typed stress isometric", first, [this] { type("disiso", "ISO-204"); }, [this] { loads("1500"); },
       {"Stress Iso. ISO-204", "1500"}, {}},
      {"local axes chosen", first, [this] { choose("Option11"); },
       [this] {
         choose("Option2");
         loads("1500");
       },
       {"SIDE SUCTION, SIDE DISCHARGE.", "LOCAL AXIS:", "1500"}, {"GLOBAL AXIS"}},
      {"metric units chosen", first, [this] { choose("Optsi"); }, [this] { sideSuction("si", "4000"); },
       {"converted to SI units.", "mm.", "N.", "Nm.", "4000"}, {"lbf.", "lb.ft."}},
      {"another pump type", first, [this] { choose("Option1"); },
       [this] {
         choose("Option6");
         choose("Option8");
         execute();
       },
       {"FRONT SUCTION, TOP DISCHARGE."}, {"SIDE SUCTION"}},
      {"Clear", first, [this] { click("Cmdclear"); }, [this] { sideSuction("eng", "90000"); }, over, {}},
      {"file read",
       [this, &file] {
         sideSuction("eng", "90000");
         file = saved();
         type("fxsuc", "1000");
         execute();
       },
       [this, &file] { testkit::readThroughFileManager(w->Cmdread, file); }, [this] { execute(); },
       QStringList{"next.eqp"} + over, {}},
      {"window closed", first, [this] { testkit::closeFromTitleBar(w); }, [this] { sideSuction("eng", "90000"); },
       over, {}},
      {"results window closed", first, [this] { testkit::closeFromTitleBar(outWin()); },
       [this] {
         type("fxsuc", "90000");
         execute();
       },
       over, {}},
  });
}

TEST_F(PumpTitles, TitlesTypedStayAndASecondPrintBringsTheDialogForward) {
  sideSuction();
  testkit::expectTitlesKeptAndBroughtForward(w, w->Command1);
}

}  // namespace
