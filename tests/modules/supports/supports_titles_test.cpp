// The title dialog of the support report ("Print a hard copy") lives only as
// long as the results it prints: every kind of change to the inputs closes
// it, and the report printed after the next Execute shows that run's
// results, for a trunnion and a riser support.
#include "datafiles/record.h"
#include "printtitles.h"
#include "supports_fixture.h"

namespace {

class SupportTitles : public SupportWindow {
 protected:
  // The English trunnion: Sbt 10454.07 psi, "Global stress acceptable.".
  static Entries trunnion(const char* fl = "2000") {
    return {{"pipedo", "8.625"}, {"Pipewt", "0.322"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"}, {"pres", "300"},
            {"allstr", "20000"}, {"trundo", "4.5"},   {"trunwt", "0.237"},  {"trunmt", "12.5"}, {"trunlen", "12"},
            {"ffl", fl},         {"ffc", "1500"},     {"ffa", "800"},       {"tr", "0"},        {"lw", "0.25"}};
  }
  void run(const char* units, bool stack, const Entries& entries) {
    if (!kit::Forms::isLoaded(QStringLiteral("Supports"))) open(units);
    if (stack) choose("Optstack");
    enter(entries);
    if (stack) choose("Option4");
    press("Cmdcalc");
    ASSERT_TRUE(printable());
  }
  QString saved(const char* units, bool stack, const Entries& entries) {
    run(units, stack, entries);
    const QString path = testkit::tempDir() + QStringLiteral("/next.spt");
    EXPECT_TRUE(datafiles::saveRecord(*datafiles::findRecord(QStringLiteral("spt")), path).ok);
    return path;
  }
  // The results as shown, each as the report prints it.
  QStringList shownResults() const {
    if (chosen("Optstack")) return testkit::captions(w, {"Label142", "Label141", "Label143", "Label155", "Label158"});
    return testkit::captions(w, {"shforce", "trstr", "weldstr", "sccom", "lblsummary1", "lblsummary2"});
  }
  void expectEach(const std::vector<testkit::TitlesAfterChange>& changes) {
    testkit::expectTitlesFollowResults(
        changes, [this] { return kit::control<QWidget>(w, "Command3"); }, [this] { return shownResults(); });
  }
  void closeWindow() {
    testkit::closeFromTitleBar(w);  // the quit question answered Yes
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Supports")));
  }
};

TEST_F(SupportTitles, TrunnionEveryChangeClosesTheTitlesAndTheNextReportIsItsOwn) {
  QString file;
  const QStringList excessive = {"FL", "100000 lbf.", "Global stress excessive."};
  const auto first = [this] { run("eng", false, trunnion()); };
  expectEach({
      {"typed load", first, [this] { type("ffl", "100000"); }, [this] { press("Cmdcalc"); }, excessive,
       {"Global stress acceptable."}},
      {"mill tolerance dropped", first, [this] { choose("Check1"); }, [this] { press("Cmdcalc"); },
       {"Mill Tolerance", "mtp", "in.", "Global stress acceptable."}, {"12.5"}},
      {"stack support chosen", first, [this] { choose("Optstack"); },
       [this] { run("eng", true, riserEng()); },
       {"RISER OR STACK TYPE SUPPORT STRESS CALCULATION", "20000 lbf.", "EXCESSIVE STRESS AT HANGER LOCATION."},
       {"TRUNNION", "Calculated Stresses are ACCEPTABLE."}},
      // The switch keeps the English run's mill tolerances (percentages): the
      // SI case has none.
      {"SI units chosen", first, [this] { choose("Optsi"); },
       [this] {
         Entries e = trunnionSi();
         e.insert(e.end(), {{"pipemt", ""}, {"trunmt", ""}});
         run("si", false, e);
       },
       {"Applied force Fs = 10000. N.", "Sbt = 47.46 MPa.", "Local stress excessive.", "Global stress acceptable."},
       {"lbf.", "psi."}},
      {"Clear", first, [this] { press("Cmdclear"); }, [this] { run("eng", false, trunnion("100000")); }, excessive,
       {"Global stress acceptable."}},
      {"file read",
       [this, first, &file] {
         file = saved("eng", false, trunnion("100000"));
         first();
       },
       [this, &file] { testkit::readThroughFileManager(kit::control<QWidget>(w, "Cmdread"), file); },
       [this] { press("Cmdcalc"); }, QStringList{"next.spt"} + excessive, {"Global stress acceptable."}},
      {"window closed", first, [this] { closeWindow(); }, [this] { run("eng", false, trunnion("100000")); },
       excessive, {"Global stress acceptable."}},
  });
}

TEST_F(SupportTitles, StackEveryChangeClosesTheTitlesAndTheNextReportIsItsOwn) {
  QString file;
  const QStringList light = {"Net vertical load", "200 lbf.", "Calculated Stresses are ACCEPTABLE."};
  const QStringList heavy = {"EXCESSIVE STRESS AT HANGER LOCATION."};
  Entries lightRiser = riserEng();
  lightRiser.back() = {"vertfor", "200"};
  const auto first = [this] { run("eng", true, riserEng()); };
  expectEach({
      {"typed load", first, [this] { type("vertfor", "200"); }, [this] { press("Cmdcalc"); }, light, heavy},
      {"support points", first, [this] { choose("Option8"); }, [this] { press("Cmdcalc"); },
       {"No.of Support Points:", "8"}, {}},
      {"trunnion chosen", first, [this] { choose("Opttrun"); }, [this] { run("eng", false, trunnion()); },
       {"PIPE SUPPORT TRUNNION STRESS CALCULATION", "Global stress acceptable."}, {"RISER"}},
      {"SI units chosen", first, [this] { choose("Optsi"); }, [this] { run("si", true, riserSi()); },
       {"RISER OR STACK TYPE SUPPORT STRESS CALCULATION", "(MPa)"}, {"psi", "lbf."}},
      {"Clear", first, [this] { press("Cmdclear"); }, [this, lightRiser] { run("eng", true, lightRiser); }, light,
       heavy},
      {"file read",
       [this, first, lightRiser, &file] {
         file = saved("eng", true, lightRiser);
         first();
       },
       [this, &file] { testkit::readThroughFileManager(kit::control<QWidget>(w, "Cmdread"), file); },
       [this] {
         choose("Option4");
         press("Cmdcalc");
       },
       light, heavy},
      {"window closed", first, [this] { closeWindow(); }, [this, lightRiser] { run("eng", true, lightRiser); },
       light, heavy},
  });
}

TEST_F(SupportTitles, TitlesTypedStayAndASecondPrintBringsTheDialogForward) {
  for (const bool stack : {false, true}) {
    SCOPED_TRACE(stack ? "stack" : "trunnion");
    run("eng", stack, stack ? riserEng() : trunnion());
    testkit::expectTitlesKeptAndBroughtForward(w, kit::control<QWidget>(w, "Command3"));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
