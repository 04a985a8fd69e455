// Vessel skirt: the average temperature against hand/skirt.py, the checks,
// the whole hand-back through the thermal expansion window from typed input,
// the units push clearing the results, and the report on PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/pageprinter.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcexpcalc.h"
#include "quickcalc/qcalcskirt.h"
#include "quickcalc/qcalcskirtcalc.h"
#include "quickcalc/varicalcs.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::SkirtEntry;

TEST(SkirtCalc, AverageTemperatureAgainstTheHandCheck) {
  struct Case {
    SkirtEntry e;
    bool english;
    const char* shown;
  };
  const Case cases[] = {
      {{20, 400, 2500, 12, 1.6}, false, "47.1"}, {{20, 400, 2500, 12, 1.0}, false, "63.1"},
      {{21, 343, 1800, 16, 1.0}, false, "78.8"}, {{21, 343, 1800, 16, 1.6}, false, "57.6"},
      {{21, 343, 200, 16, 1.0}, false, "219.7"},  // x = 50 raised to 120
      {{70, 650, 70.866, 0.63, 1.0}, true, "174.2"},
      // An ambient below 0, the skirt's one input besides its top that
      // takes a sign: the same share of the way to the top (hand/skirt.py).
      {{-20, 400, 2500, 12, 1.6}, false, "10.0"}, {{-45, 150, 2500, 12, 1.0}, false, "-22.9"},
      {{-40, 650, 70.866, 0.63, 1.0}, true, "83.9"},
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcskirtCalc(c.e, c.english);
    ASSERT_TRUE(r.fatal.isEmpty());
    EXPECT_EQ(quickcalc::qcalcskirtCaptions(r).text("qcalcskirt", "Label12"), c.shown) << c.e.h;
  }
}

TEST(SkirtCalc, ChecksInOrder) {
  struct Case {
    SkirtEntry e;
    const char* reason;
  };
  const Case cases[] = {
      {{20, 20, 2500, 12, 1.6}, "Temp <= amb. temp. Only positive temp change is allowed"},
      {{20, 10, 2500, 12, 1.6}, "Temp <= amb. temp. Only positive temp change is allowed"},
      {{20, 400, 0, 12, 1.6}, "Skirt height not entered or invalid"},
      {{20, 400, 2500, -1, 1.6}, "Skirt thickness not entered or invalid"},
      {{20, 400, 2500, 12, 0}, "Insulation 'K' value not defined."},
      {{-1e308, 1e308, 1e308, 1e-300, 1.6}, "Values too large"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(quickcalc::qcalcskirtCalc(c.e, false).fatal, QStringLiteral("Input error detected - ") + c.reason);
}

class SkirtWindow : public testing::Test {
 protected:
  void open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    menu = kit::form<Varicalcs>();
    menu->show();
    testkit::click(menu->Command2);
    w = kit::Forms::find<qcalcskirt>();
    ASSERT_NE(w, nullptr);
    testkit::resetMessages();
  }
  void enter(const char* a, const char* b, const char* h, const char* t, kit::OptionButton* insulation) {
    testkit::type(w->ambt, a);
    testkit::type(w->temptop, b);
    testkit::type(w->heighth, h);
    testkit::type(w->thk, t);
    if (insulation) testkit::click(insulation);
  }
  Varicalcs* menu = nullptr;
  qcalcskirt* w = nullptr;
};

TEST_F(SkirtWindow, BareSkirtThenCarbonSteelExpansionThroughTheLookupWithPictures) {
  open("si");
  EXPECT_EQ(w->Label6->text(), "deg C.");
  EXPECT_FALSE(w->Command2->isEnabled());
  enter("20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "47.1");
  EXPECT_TRUE(w->Frame1->isEnabled());
  testkit::click(w->Command3);
  auto* exp = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(exp && exp->isVisible());
  EXPECT_TRUE(exp->Optsi->value());
  EXPECT_EQ(exp->destemp->text(), "47.1");
  EXPECT_TRUE(w->Label18->isVisible());
  testkit::savePng(w, "qcalcskirt_waiting");
  testkit::clickRow(exp->matlist, 0);
  testkit::click(exp->Execute);
  // hand/skirt.py: 47.1 C = 116.78 F, 0.42 - 0.19 x 8.22/25 = 0.357528, base
  // -0.014: strain 0.371528/1200 = 3.0961e-4, x 2500 mm = 0.774 mm (the
  // three decimals of the lookup's interpolations gave 3.1e-4 and 0.78).
  EXPECT_EQ(w->Label16->text(), "3.0961e-4");
  EXPECT_EQ(w->Label17->text(), " 0.77");
  EXPECT_FALSE(w->Label18->isVisible());
  EXPECT_FALSE(exp->isVisible());
  const QString png = testkit::savePng(w, "qcalcskirt_si_done");

  // The report, in order.
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command2);
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride());
  const QStringList order = {"VESSEL SKIRT AVERAGE TEMPERATURE AND EXPANSION", "INPUT DATA:", "Ambient temp",
                             "20 deg C.", "Temp at skirt top", "400 deg C.", "2500 mm.", "12 mm.",
                             "Insulation", "1.6", "CALCULATED RESULTS:", "Average temp", "47.1 deg C.",
                             "Expansion rate:", "3.0961e-4 mm/mm.", "Net Skirt Expansion:", "0.77 mm.", "End"};
  qsizetype at = 0;
  for (const QString& s : order) {
    const qsizetype i = text.indexOf(s, at);
    EXPECT_GE(i, 0) << s.toStdString() << "\n" << text.toStdString();
    if (i >= 0) at = i + s.size();
  }
  // Kept beside the window pictures for a person to look at.
  const QString keep = QFileInfo(png).absolutePath() + QStringLiteral("/qcalcskirt_report.pdf");
  QFile::remove(keep);
  QFile::copy(kit::PagePrinter::pdfOverride(), keep);
  testkit::expectHeardAndLegible();
}

TEST_F(SkirtWindow, ReportBeforeTheLookupSaysNotDefinedWithPictures) {
  open("eng");
  enter("70", "650", "70.866", "0.63", w->Option2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "174.2");
  testkit::savePng(w, "qcalcskirt_eng");
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command2);
  testkit::flushDeletes();
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride());
  EXPECT_TRUE(text.contains("Not defined"));
  EXPECT_TRUE(text.contains("174.2 deg F."));
}

// Every value stands beside its unit from the opening on, before Execute
// and after: with the menu's unit system pushed, and with none chosen (no
// push reaches the window, which then computes in SI). The averages are
// hand/skirt.py's.
TEST_F(SkirtWindow, EveryValueStandsBesideItsUnitFromTheOpening) {
  const struct {
    const char* menuUnits;
    const char *temperature, *length, *strain;
    const char *ambient, *top, *height, *wall;  // a worked case in those units
    bool firebrick;
    const char* average;
  } cases[] = {
      {"si", "deg C.", "mm.", "mm/mm.", "20", "400", "2500", "12", false, "47.1"},
      {"eng", "deg F.", "in.", "in/in.", "70", "650", "70.866", "0.63", true, "174.2"},
      {"", "deg C.", "mm.", "mm/mm.", "20", "400", "2500", "12", false, "47.1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("menu units \"") + c.menuUnits + "\"");
    open(c.menuUnits);
    const auto expectUnits = [&](const char* when) {
      SCOPED_TRACE(when);
      const std::pair<QLabel*, const char*> units[] = {
          {w->Label6, c.temperature}, {w->Label7, c.temperature}, {w->Label13, c.temperature},
          {w->Label8, c.length},      {w->Label9, c.length},      {w->Label19, c.length},
          {w->Label5, c.strain}};
      for (const auto& [label, unit] : units)
        EXPECT_EQ(label->text().toStdString(), unit) << label->objectName().toStdString();
    };
    expectUnits("opened");
    enter(c.ambient, c.top, c.height, c.wall, c.firebrick ? w->Option2 : w->Option1);
    testkit::click(w->Command1);
    EXPECT_EQ(w->Label12->text(), c.average);
    expectUnits("executed");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(SkirtWindow, PushClearsTheResultsAndPrintIsRefusedUntilExecute) {
  open("si");
  enter("20", "400", "2500", "12", w->Option2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "63.1");
  testkit::click(menu->Opteng);
  EXPECT_EQ(w->Label12->text(), "0.0");
  EXPECT_EQ(w->Label13->text(), "deg F.");
  EXPECT_FALSE(w->Command2->isEnabled());
  w->Hardcopy();  // the guard behind the disabled button
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Execute the calculation before printing.");
}

// The push converts the typed skirt: 15 -> 300 deg C, h 600 mm, t 6 mm is
// 59 -> 572 deg F, 23.622 in., 0.23622 in. Executed in English it averages
// 106.5 deg C as 223.7 deg F (hand: 106.5 x 9/5 + 32), and the lookup's
// strain over its height hands back the expansion of that skirt, the same as
// typing it in English gives; never 15 deg F to 300 deg F relabelled.
TEST_F(SkirtWindow, PushConvertsTheTypedSkirtAndGetDataAnswersForIt) {
  open("si");
  enter("15", "300", "600", "6", w->Option2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label12->text(), "106.5");
  testkit::click(menu->Opteng);
  EXPECT_EQ(w->Label12->text(), "0.0");
  EXPECT_FALSE(w->Command2->isEnabled());
  const QStringList converted{w->ambt->text(), w->temptop->text(), w->heighth->text(), w->thk->text()};
  // To the digits the bands' limits are printed with, not fifteen.
  EXPECT_EQ(converted, (QStringList{"59", "572", "23.622", "0.23622"}));
  const auto runThroughTheLookup = [this] {
    testkit::click(w->Command1);
    testkit::click(w->Command3);
    auto* exp = kit::Forms::find<qcalcexp>();
    EXPECT_TRUE(exp->Opteng->value());
    testkit::clickRow(exp->matlist, 0);
    testkit::click(exp->Execute);
    return QStringList{w->Label12->text(), w->Label16->text(), w->Label17->text()};
  };
  const QStringList switched = runThroughTheLookup();
  EXPECT_EQ(switched.value(0), "223.7");
  EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();

  kit::Forms::unload(menu);
  testkit::flushDeletes();
  open("eng");
  enter("59", "572", "23.622", "0.23622", w->Option2);
  EXPECT_EQ(runThroughTheLookup(), switched);
}

// Pushed back and forth, a skirt typed in whole units comes back as typed.
TEST_F(SkirtWindow, PushThereAndBackKeepsTheTypedSkirt) {
  open("si");
  enter("15", "300", "600", "6", w->Option2);
  testkit::click(menu->Opteng);
  testkit::click(menu->Optsi);
  EXPECT_EQ((QStringList{w->ambt->text(), w->temptop->text(), w->heighth->text(), w->thk->text()}),
            (QStringList{"15", "300", "600", "6"}));
  EXPECT_TRUE(testkit::messages().empty());
}

TEST_F(SkirtWindow, RefusalsThroughTheWindow) {
  open("si");
  enter("20", "400", "2500", "12", nullptr);
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Input error detected - Insulation 'K' value not defined.");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  testkit::type(w->thk, "12a");
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Wall thk. t (3 <= value <= 200 mm).");
  EXPECT_EQ(w->thk->text(), "12");
  // An ambient beyond its band is named, not the top temperature it exceeds.
  struct Band {
    const char *ambient, *top, *message, *focus;
  };
  const Band bands[] = {
      {"5000", "400", "Fatal Error - Ambient temp: value out of range (-90 <= value <= 90 deg C).", "ambt"},
      {"20", "2500", "Fatal Error - Temp at skirt top: value out of range (-273.15 <= value <= 1100 deg C).",
       "temptop"},
      // A top colder than a real (desert) ambient, named as the one of the
      // two typed last; an ambient of 400 C is refused by its band.
      {"45", "20", "Input error detected - Temp at skirt top: Temp <= amb. temp. Only positive temp change is allowed",
       "temptop"},
      {"400", "20", "Fatal Error - Ambient temp: value out of range (-90 <= value <= 90 deg C).", "ambt"},
  };
  for (const Band& b : bands) {
    SCOPED_TRACE(b.message);
    enter(b.ambient, b.top, "2500", "12", w->Option1);
    testkit::resetMessages();
    testkit::click(w->Command1);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, b.message);
    EXPECT_EQ(w->focusWidget()->objectName(), b.focus);
    EXPECT_FALSE(w->Command2->isEnabled());
  }
}

TEST_F(SkirtWindow, ChangingAnInputWhileTheLookupWaitsHandsNothingBack) {
  open("si");
  enter("20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  testkit::click(w->Command3);
  testkit::type(w->heighth, "3000");
  EXPECT_EQ(w->Label15->text(), "");
  auto* exp = kit::Forms::find<qcalcexp>();
  testkit::clickRow(exp->matlist, 0);
  testkit::resetMessages();
  testkit::click(exp->Execute);
  EXPECT_EQ(w->Label16->text(), "0.0");
  // Said, never silent.
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, quickcalc::kExpSkirtNoLongerAsks);
}

// The lookup Get data opened works the skirt of the old units: the Quick
// Calculations' units push closes it with the skirt's results, so no
// Execute there answers for a skirt that no longer asks.
TEST_F(SkirtWindow, TheUnitsPushClosesTheLookupGetDataOpened) {
  open("si");
  enter("20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  testkit::click(w->Command3);
  auto* exp = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(exp && exp->isVisible());
  testkit::click(menu->Opteng);
  testkit::flushDeletes();
  exp = kit::Forms::find<qcalcexp>();
  EXPECT_TRUE(!exp || !exp->isVisible());
  EXPECT_FALSE(w->Label18->isVisible());
  EXPECT_TRUE(testkit::messages().empty());
  // Asked again in English, it answers the converted skirt.
  testkit::click(w->Command1);
  testkit::click(w->Command3);
  exp = kit::Forms::find<qcalcexp>();
  ASSERT_TRUE(exp && exp->isVisible());
  EXPECT_TRUE(exp->Opteng->value());
  testkit::clickRow(exp->matlist, 0);
  testkit::click(exp->Execute);
  EXPECT_NE(w->Label16->text(), "0.0");
  EXPECT_TRUE(testkit::messages().empty());
}

// Every field of the worked cases (SI bare, English firebrick) typed at a
// tenth, ten times and a thousand times: where no real design lies the slip
// is refused naming the field, an ambient above the top temperature too.
TEST_F(SkirtWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow si[] = {
      {"ambt", kTenth, "2 C; no plant air at 200 C"},
      {"temptop", kTenth, "40 C; no vessel metal at 4,000 C"},
      {"heighth", kTenth, "250 mm: a short skirt (its parameter held at 120); no skirt 25 m tall", "Skirt height"},
      {"thk", kTenTimes, "120 mm under a heavy-wall reactor; no skirt of 1.2 mm or 12 m", "Skirt thickness"},
  };
  const SlipRow eng[] = {
      {"ambt", kTenth, "7 F; no plant air at 700 F"},
      {"temptop", kTenth, "65 F (below the ambient: the window's own check); no vessel metal at 6,500 F"},
      {"heighth", kTenth | kTenTimes, "7 in. a short skirt; 59 ft a tall column's skirt; none 5,900 ft tall",
       "Skirt height"},
      {"thk", kTenTimes, "6.3 in. under a heavy-wall reactor; no skirt of 0.063 in. or 630 in.", "Skirt thickness"},
  };
  const struct {
    const char* units;
    const char* typed[4];
    bool bare;
    std::span<const SlipRow> rows;
  } cases[] = {
      {"si", {"20", "400", "2500", "12"}, true, si},
      {"eng", {"70", "650", "70.866", "0.63"}, false, eng},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    open(c.units);
    const auto typeWorked = [&] { enter(c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.bare ? w->Option1 : w->Option2); };
    checkSlips({w, *c.units == 's', typeWorked, [this] { click(w->Command1); }}, c.rows);
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

// An arctic ambient typed with its sign through the window and on the page:
// -20 deg C under a 400 deg C top gives 10.0 deg C (hand/skirt.py), and the
// page prints the ambient with its sign.
TEST_F(SkirtWindow, ANegativeAmbientThroughTheWindowAndThePage) {
  open("si");
  enter("-20", "400", "2500", "12", w->Option1);
  testkit::click(w->Command1);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Label12->text(), "10.0");
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command2);
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  testkit::expectInOrder(testkit::pdfText(kit::PagePrinter::pdfOverride(), true),
                         {"Ambient temp", "-20 deg C.", "Temp at skirt top", "400 deg C.", "Average temp",
                          "10.0 deg C."});
}

// The tightened bands take the real extremes: arctic and desert ambients, a
// reformer's 1,000 C and 815 C tops, a 6 mm skirt 15 m tall and a 150 mm
// one a few hundred mm tall.
TEST_F(SkirtWindow, RealExtremesAreCalculated) {
  const struct {
    const char* units;
    const char *ambient, *top, *height, *wall;
  } cases[] = {
      {"si", "-60", "815", "15000", "6"},
      {"si", "56.7", "1000", "300", "150"},
      {"eng", "-76", "1500", "590", "0.25"},
      {"eng", "134", "1832", "12", "6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ambient);
    open(c.units);
    enter(c.ambient, c.top, c.height, c.wall, w->Option1);
    testkit::resetMessages();
    testkit::click(w->Command1);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
    EXPECT_NE(w->Label12->text(), "0.0");
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

}  // namespace
