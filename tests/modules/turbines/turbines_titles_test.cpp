// The title dialog of the turbine and compressor report ("Print a hard copy")
// lives only as long as the results it prints: every kind of change to the
// inputs, and the results window closed, close it, and the report printed
// after the next Execute shows that run's results.
#include "app/printdata.h"
#include "datafiles/record.h"
#include "printtitles.h"
#include "turbines_window_fixture.h"

namespace {

class TurbineTitles : public TurbineWindow {
 protected:
  // Golden N1 (loads accepted), or with `fx` on nozzle 1, evaluated.
  void evaluated(const char* units = "eng", const char* fx = nullptr) {
    if (!kit::Forms::isLoaded(QStringLiteral("compressor"))) open(units);
    n1(QLatin1String(units) == QLatin1String("si"));
    if (fx) type("noz1fx", fx);
    run();
    ASSERT_TRUE(w->Cmdprint->isEnabled());
  }
  QString saved() {
    return testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("eqc")), "next.eqc");
  }
  static QStringList shownResults() {
    return testkit::captions(outWin(), {"Lblf1r", "Lblm1r", "frmr31", "resfx", "allresfx", "resmx", "combres",
                                        "comballw", "lblfail4", "lblfail1"});
  }
  void expectEach(const std::vector<testkit::TitlesAfterChange>& changes) {
    testkit::expectTitlesFollowResults(changes, [this] { return w->Cmdprint; }, shownResults);
  }
};

TEST_F(TurbineTitles, EveryChangeClosesTheTitlesAndTheNextReportIsItsOwn) {
  QString file;
  const QStringList refused = {"5000", "SUMMARY - LOADS ARE NOT ACCEPTABLE."};
  const QStringList accepted = {"SUMMARY - LOADS ARE ACCEPTABLE."};
  const auto first = [this] { evaluated(); };
  expectEach({
      {"typed force", first, [this] { type("noz1fx", "5000"); }, [this] { run(); }, refused, accepted},
      {"typed factor", first, [this] { type("nemafac", "1.5"); }, [this] { run(); }, {"allowable loads: fn = 1.5"},
       {"allowable loads: fn = 1.00"}},
      {"shaft direction", first, [this] { choose("Optshaftz"); }, [this] { run(); },
       {"Shaft orientation - on Z axis"}, {"on X axis"}},
      {"metric units chosen", first, [this] { choose("Optsi"); }, [this] { evaluated("si", "20000"); },
       {"(N.)", "(Nm.)", "20000", "SUMMARY - LOADS ARE NOT ACCEPTABLE."}, {"(lbf.)"}},
      {"Clear", first, [this] { click("Cmdclear"); }, [this] { evaluated("eng", "5000"); }, refused, accepted},
      {"file read",
       [this, &file] {
         evaluated("eng", "5000");
         file = saved();
         type("noz1fx", "100");
         run();
       },
       [this, &file] { testkit::readThroughFileManager(w->Command1, file); }, [this] { run(); },
       QStringList{"next.eqc"} + refused, accepted},
      {"window closed", first, [this] { testkit::closeFromTitleBar(w); }, [this] { evaluated("eng", "5000"); },
       refused, accepted},
      {"results window closed", first, [this] { testkit::closeFromTitleBar(outWin()); },
       [this] {
         type("noz1fx", "5000");
         run();
       },
       refused, accepted},
  });
}

// The text fields printed beside the results but not used by them: typing in
// one closes the titles as a load does, and the next run's report carries the
// new text and none of the old (the load changed too, so its results differ).
TEST_F(TurbineTitles, TypedNamesDataPointsAndBalancePointCloseTheTitles) {
  struct Case {
    const char* field;
    const char* typed;
    const char* was;  // as printed in the first run's report
    const char* now;  // as printed in the next one's
  };
  const Case cases[] = {
      {"calcnamenoz1", "Casing drain", "Exhaust", "Casing drain"},
      {"dpnoz1", "DP-7", "Data Point 100", "Data Point DP-7"},
      {"calcnamenoz2", "Steam chest", "Inlet", "Steam chest"},
      {"dpnoz2", "DP-9", "Data Point 200", "Data Point DP-9"},
      {"balpt", "N20", "Balance Point: N10", "Balance Point: N20"},
  };
  std::vector<testkit::TitlesAfterChange> changes;
  for (const Case& c : cases)
    changes.push_back({c.field,
                       [this] {
                         open("eng");
                         type("balpt", "N10");
                         evaluated();
                       },
                       [this, c] { type(c.field, c.typed); },
                       [this] {
                         type("noz1fx", "5000");
                         run();
                       },
                       {c.now, "SUMMARY - LOADS ARE NOT ACCEPTABLE."}, {c.was}});
  expectEach(changes);
}

TEST_F(TurbineTitles, TitlesTypedStayAndASecondPrintBringsTheDialogForward) {
  evaluated();
  testkit::expectTitlesKeptAndBroughtForward(w, w->Cmdprint);
}

}  // namespace
