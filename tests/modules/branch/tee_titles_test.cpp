// The title dialog of the tee report ("Print a hard copy") lives only as long
// as the results it prints: every kind of change to the inputs closes it, and
// the report printed after the next Execute shows that run's results.
#include "branch_window_fixture.h"
#include "datafiles/record.h"
#include "printtitles.h"

namespace {

class TeeTitles : public TeeWindow {
 protected:
  void execute() {
    click("Cmdcalc");
    ASSERT_TRUE(enabled("Cmdprint"));
  }
  void first(bool ring = true) {
    open("si");
    golden(ring);
    execute();
  }
  // NPS 8 x NPS 6 in English units.
  void english() {
    typeAll({{"dhin", "8.625"}, {"tnhin", "0.5"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "20000"},
             {"tolhin", "12.5"}, {"dbin", "6.625"}, {"tnbin", "0.432"}, {"ybin", "0.4"}, {"ebin", "1"},
             {"sbin", "20000"}, {"tolbin", "12.5"}, {"pin", "600"}, {"cain", "0.0625"}, {"betain", "90"},
             {"lwbin", "0.375"}, {"win", "1"}});
    execute();
  }
  QString saved() {
    return testkit::saveRecordFile(*datafiles::findRecord(QStringLiteral("tee")), "next.tee");
  }
  static QStringList shownResults() {
    return testkit::captions(kit::Forms::find<b313out>(),
                             {"thcalcmin", "tbcalcmin", "A1", "A2", "areaavail", "Label1", "Label20", "Label3"});
  }
  void expectEach(const std::vector<testkit::TitlesAfterChange>& changes) {
    testkit::expectTitlesFollowResults(changes, [this] { return kit::control<QWidget>(w, "Cmdprint"); }, shownResults);
  }
};

TEST_F(TeeTitles, EveryChangeClosesTheTitlesAndTheNextReportIsItsOwn) {
  QString file;
  const auto firstCase = [this] { first(); };
  expectEach({
      {"typed pressure", firstCase, [this] { type("pin", "30"); }, [this] { execute(); },
       {"Internal Pressure:", "30 bar G."}, {"60 bar G."}},
      {"ring dropped", firstCase, [this] { choose("Optnoring"); }, [this] { execute(); },
       {"REINFORCING RING - NONE SPECIFIED.", "REINFORCING RING DATA- NONE SPECIFIED:"}, {"Ring Diameter"}},
      {"header tolerance as a length", firstCase,
       [this] {
         click("Command4");  // the tolerance frame unfolded
         choose("opthdrdim");
       },
       [this] {
         type("tolhin", "0.5");
         execute();
       },
       {"Tolerance:", "tol(h)", "0.5 mm"}, {}},
      {"English units", firstCase, [this] { choose("Opteng"); }, [this] { english(); },
       {"8.625 in.", "600 psi"}, {"MPa", "bar G."}},
      {"Clear", firstCase, [this] { click("Cmdclear"); },
       [this] {
         golden(false);
         execute();
       },
       {"REINFORCING RING - NONE SPECIFIED."}, {"Ring Diameter"}},
      {"file read",
       [this, &file] {
         first(false);
         file = saved();
         choose("Optring");
         typeAll({{"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}});
         execute();
       },
       [this, &file] { testkit::readThroughFileManager(kit::control<QWidget>(w, "Cmdread"), file); },
       [this] { execute(); }, {"next.tee", "REINFORCING RING - NONE SPECIFIED."}, {"Ring Diameter"}},
      {"window closed", firstCase, [this] { testkit::closeFromTitleBar(w); },
       [this] {
         open("si");
         golden(false);
         execute();
       },
       {"REINFORCING RING - NONE SPECIFIED."}, {"Ring Diameter"}},
  });
}

// A pressure the header cannot hold (B31.3 304.1.2 asks 14.2 mm of the
// 8.18 mm header): the dialog of the last results closes as the pressure is
// typed, and the run that follows leaves nothing to print.
TEST_F(TeeTitles, APressureTheHeaderCannotHoldLeavesNothingToPrint) {
  open("si");
  typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "110"},
           {"tolhin", "12.5"}, {"dbin", "114.3"}, {"tnbin", "6.02"}, {"ybin", "0.4"}, {"ebin", "1"},
           {"sbin", "110"}, {"tolbin", "12.5"}, {"pin", "20.68"}, {"cain", "2.5"}, {"betain", "90"},
           {"lwbin", "6"}, {"win", "1"}});
  execute();
  const testkit::TitleDialog d = testkit::openTitles(kit::control<QWidget>(w, "Cmdprint"));
  type("pin", "150");
  testkit::expectTitlesClosed(d);
  click("Cmdcalc");
  EXPECT_FALSE(enabled("Cmdprint"));
  EXPECT_EQ(kit::Forms::find<Printdata>(), nullptr);
}

TEST_F(TeeTitles, TitlesTypedStayAndASecondPrintBringsTheDialogForward) {
  first();
  testkit::expectTitlesKeptAndBroughtForward(w, kit::control<QWidget>(w, "Cmdprint"));
}

}  // namespace
