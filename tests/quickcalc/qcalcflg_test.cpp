// Alternative flange moments: golden cases from hand/flange_moments.py, the
// seven checks in order, and the window from the menu with typed input.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcflg.h"
#include "quickcalc/qcalcflgcalc.h"
#include "quickcalc/varicalcs.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::FlgEntry;

// NC-3658.3 takes Sy in ksi with Sy/36 not greater than unity: a flange
// yield of 60 ksi (413.7 MPa) gives the moments of 36 ksi, in both unit
// systems, and says so; B31.8's ML keeps Sy. Hand: hand/flange_moments.py
// ("Sy 60 ksi": Mfs 13905.6, Mfd 40214.9 lb.ft).
TEST(FlangeMoments, GoldenCases) {
  struct Case {
    FlgEntry e;
    bool si;
    const char *ml, *mfs, *mfd;
    const char* capped = nullptr;  // Sy/36 as the note shows it where the cap acts
  };
  const char* const note = "Mfs and Mfd take Sy/36 = 1, not %1: ASME III NC-3658.3 holds Sy/36 (Sy in ksi) to unity.";
  const Case cases[] = {
      {{10.625, 0.302, 12, 8.5, 740, 36000}, false, " 1.95838 e+4", " 1.00273 e+4", " 2.68035 e+4"},
      {{12.5, 1.154752, 12, 8.5, 3750.6, 36000}, false, " 7.44856 e+4", " 4.51075 e+4", " 1.06963 e+5"},
      // 248.211 MPa is 36000.03 psi: held to 1, the moments of 36 ksi.
      {{317.5, 745, 12, 215.9, 25.86, 248.211}, true, " 1.00988 e+5", " 6.11576 e+4", " 1.45021 e+5", "1.000001"},
      {{10.62, 0.419, 12, 8.75, 740, 60000}, false, " 5.69016 e+4", " 1.39056 e+4", " 4.02149 e+4", "1.667"},
      {{269.748, 270.32, 12, 222.25, 5.1, 413.7}, true, " 7.71564 e+4", " 1.88533 e+4", " 5.45291 e+4", "1.667"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mfs);
    const auto r = quickcalc::qcalcflgCalc(c.e, c.si);
    ASSERT_TRUE(r.fatal.isEmpty());
    const auto s = quickcalc::qcalcflgCaptions(r);
    EXPECT_EQ(s.text("qcalcflg", "Label16"), c.ml);
    EXPECT_EQ(s.text("qcalcflg", "Label17"), c.mfs);
    EXPECT_EQ(s.text("qcalcflg", "Label18"), c.mfd);
    EXPECT_EQ(s.text("qcalcflg", "Label24"), c.capped ? QString::fromLatin1(note).arg(c.capped) : QString());
    EXPECT_EQ(s.visibleOf("qcalcflg", "Label24"), c.capped ? 1 : 0);
  }
  // A pressure the bolts cannot hold leaves no moment to allow: refused, no
  // negative allowable shown.
  const auto neg = quickcalc::qcalcflgCalc({10.625, 0.302, 12, 8.5, 1e5, 36000}, false);
  EXPECT_EQ(neg.fatal, QStringLiteral("Input error detected - ") + quickcalc::kBoltsBelowPressure);
}

TEST(FlangeMoments, ChecksInOrder) {
  struct Case {
    FlgEntry e;
    const char* reason;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0, 0}, "Bolt circle <= 0"},
      // A blank bolt circle is named as such, not as smaller than the gasket.
      {{0, 0.3, 12, 5, 740, 36000}, "Bolt circle <= 0"},
      {{5, 0.3, 12, 8, 740, 36000}, "Gasket OD > Bolt circle C"},
      // Bolts of 1e-300 in2 hold no pressure: no negative allowable moment.
      {{10.625, 1e-300, 12, 8.5, 740, 36000}, quickcalc::kBoltsBelowPressure},
      // A yield a tenth of real (3,600 psi): the bolts hold the pressure at
      // NB-3658's 45 ksi (Mfd 3.2e4 lbf.in) but not at Sy (ML < 0).
      {{10.625, 0.302, 12, 8.5, 740, 3600}, quickcalc::kYieldLoadBelowPressure},
      {{10, 0, 12, 8, 740, 36000}, "Bolt area <= 0"},
      {{10, 0.3, 0, 8, 740, 36000}, "No of bolts <= 0"},
      {{10, 0.3, 12, -1, 740, 36000}, "Gasket OD <= 0"},
      {{10, 0.3, 12, 8, 0, 36000}, "Pressure <= 0"},
      {{10, 0.3, 12, 8, 740, 0}, "Yield stress <= 0"},
      {{1e308, 1e308, 1e308, 1, 1, 1e308}, "Values too large"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(quickcalc::qcalcflgCalc(c.e, false).fatal, QStringLiteral("Input error detected - ") + c.reason);
  EXPECT_TRUE(quickcalc::qcalcflgCalc({10, 0.3, 12, 10, 740, 36000}, false).fatal.isEmpty());  // Df = C passes
}

TEST(FlangeMomentsWindow, FromTheMenuTypedGoldenAndRefusalWithPictures) {
  app::mainMenu()->setUnits("eng");
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->Command7);
  auto* w = kit::Forms::find<qcalcflg>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->source->text(), "varicalcs");
  // At the main menu's top-left corner + 4700, + 2600 twips, not at (0, 0).
  formmain* main = app::mainMenu();
  EXPECT_NEAR(w->leftTwips(), main->leftTwips() + 4700, 15);  // within a pixel
  EXPECT_NEAR(w->topTwips(), main->topTwips() + 2600, 15);
  EXPECT_NE(w->pos(), QPoint(0, 0));
  EXPECT_EQ(w->Label19->text(), "lb.ft.");
  testkit::resetMessages();
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Input error detected - Bolt circle <= 0");
  for (auto [f, v] : {std::pair{w->Text1, "10.625"}, {w->Text2, "0.302"}, {w->Text3, "12"}, {w->Text4, "8.5"},
                      {w->Text5, "740"}, {w->Text6, "36000"}})
    testkit::type(f, v);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label16->text(), " 1.95838 e+4");
  EXPECT_EQ(w->Label17->text(), " 1.00273 e+4");
  EXPECT_EQ(w->Label18->text(), " 2.68035 e+4");
  testkit::savePng(w, "qcalcflg_eng");
  testkit::type(w->Text2, "12a");
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Area of one bolt Ab(1) (0.0620002 <= value <= 31 in2).");
  EXPECT_EQ(w->Label16->text(), "0.0");
  // The menu's units change converts each box (25.4 mm/in., 14.5038 psi/bar),
  // the count standing, re-captions and clears the moments of the old units;
  // switched back, each box shows the value typed.
  testkit::type(w->Text2, "0.302");
  testkit::click(w->Command1);
  testkit::click(menu->Optsi);
  EXPECT_EQ(w->Label19->text(), "N.m.");
  EXPECT_EQ(w->Label11->text(), "MPa.");
  for (auto [f, v] : {std::pair{w->Text1, "269.875"}, {w->Text2, "194.838"}, {w->Text3, "12"}, {w->Text4, "215.9"},
                      {w->Text5, "5.10211"}, {w->Text6, "248.211"}})
    EXPECT_EQ(f->text(), v) << f->objectName().toStdString();
  EXPECT_EQ(w->Label16->text(), "0.0");
  testkit::click(menu->Opteng);
  EXPECT_EQ(w->Text1->text(), "10.625");
  EXPECT_EQ(w->Text5->text(), "740");
  testkit::expectHeardAndLegible();
}

// Through the window in SI: a blank bolt circle, bolts too small for the
// pressure (12 M10, 50 mm2 each), a flange yield a tenth of real (the bolts
// hold the pressure at 45 ksi, not at Sy) and a bolt area of 1e-300 mm2 (no
// bolt's, refused by its band) are refused naming what is wrong, and no
// moment stays showing.
TEST(FlangeMomentsWindow, RefusalsNameTheirFieldAndLeaveNoMoments) {
  app::mainMenu()->setUnits("si");
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->Command7);
  auto* w = kit::Forms::find<qcalcflg>();
  ASSERT_NE(w, nullptr);
  const std::pair<QLineEdit*, const char*> golden[] = {{w->Text1, "269.875"}, {w->Text2, "194.84"}, {w->Text3, "12"},
                                                       {w->Text4, "215.9"},   {w->Text5, "5.1"},    {w->Text6, "248"}};
  struct Case {
    QLineEdit* field;
    const char *typed, *message;
  };
  const Case cases[] = {
      {w->Text1, "", "Input error detected - Bolt circle <= 0"},
      // Fields weighed against each other: the one typed last is named.
      {w->Text2, "50", "Input error detected - Area of one bolt Ab(1): Bolt load below pressure load: no external "
                       "moment is allowed. Check Ab(1), nb, Df and P."},
      {w->Text5, "50", "Input error detected - Design Pressure P: Bolt load below pressure load: no external moment "
                       "is allowed. Check Ab(1), nb, Df and P."},
      {w->Text6, "24.8", "Input error detected - Flg. Yield Stress Sb, Sy: Bolt load at the flange yield stress (nb "
                         "Ab Sy) below pressure load: no external moment is allowed. Check Sy, Ab(1), nb, Df and P."},
      {w->Text4, "300", "Input error detected - Gasket OD Df: Gasket OD > Bolt circle C"},
      {w->Text1, "200", "Input error detected - Bolt Circle Dia. C: Gasket OD > Bolt circle C"},
      {w->Text2, "1e-300", "Fatal Error - Area of one bolt Ab(1): value out of range (40 <= value <= 20000 mm2)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    for (auto [f, v] : golden) testkit::type(f, QString::fromLatin1(v));
    testkit::resetMessages();
    testkit::click(w->Command1);
    ASSERT_TRUE(testkit::messages().empty());
    ASSERT_FALSE(w->Label16->text().startsWith("-"));
    testkit::type(c.field, QString::fromLatin1(c.typed));
    testkit::resetMessages();
    testkit::click(w->Command1);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(w->focusWidget(), c.field);
    for (QLabel* l : {w->Label16, w->Label17, w->Label18}) EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
  }
}

qcalcflg* openFlangeMoments(const char* units) {
  app::mainMenu()->setUnits(QString::fromLatin1(units));
  auto* menu = kit::form<Varicalcs>();
  menu->show();
  testkit::click(menu->Command7);
  testkit::resetMessages();
  return kit::Forms::find<qcalcflg>();
}

void typeFlangeMoments(qcalcflg* w, const char* const (&typed)[6]) {
  QLineEdit* const fields[] = {w->Text1, w->Text2, w->Text3, w->Text4, w->Text5, w->Text6};
  for (int i = 0; i < 6; ++i) testkit::type(fields[i], QString::fromLatin1(typed[i]));
}

// A flange of 60 ksi yield typed in English and in SI: the moments held to
// Sy/36 = 1 and the note under them, heard as it appears; a yield of 36 ksi
// typed next shows no note.
TEST(FlangeMomentsWindow, TheCapOnSyOver36ActsAndSaysSoInBothSystemsPictures) {
  const struct {
    const char* units;
    const char* typed[6];
    const char *mfs, *mfd;
  } cases[] = {
      {"eng", {"10.62", "0.419", "12", "8.75", "740", "60000"}, " 1.39056 e+4", " 4.02149 e+4"},
      {"si", {"269.748", "270.32", "12", "222.25", "5.1", "413.7"}, " 1.88533 e+4", " 5.45291 e+4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    qcalcflg* w = openFlangeMoments(c.units);
    ASSERT_NE(w, nullptr);
    typeFlangeMoments(w, c.typed);
    testkit::click(w->Command1);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
    EXPECT_EQ(w->Label17->text(), c.mfs);
    EXPECT_EQ(w->Label18->text(), c.mfd);
    ASSERT_TRUE(w->Label24->isVisible());
    EXPECT_EQ(w->Label24->text(), "Mfs and Mfd take Sy/36 = 1, not 1.667: ASME III NC-3658.3 holds Sy/36 (Sy in ksi) to unity.");
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    testkit::savePng(w, QStringLiteral("qcalcflg_capped_%1").arg(QString::fromLatin1(c.units)));
    testkit::expectHeardAndLegible();
    // A change clears the moments and the note with them.
    testkit::type(w->Text6, *c.units == 'e' ? "36000" : "200");
    EXPECT_FALSE(w->Label24->isVisible());
    testkit::click(w->Command1);
    EXPECT_FALSE(w->Label24->isVisible());
    kit::Forms::unload(kit::Forms::find<Varicalcs>());
    testkit::flushDeletes();
  }
}

// The window opens on the bolt circle's "0.0" selected, and each Tab on to
// the next field selects its "0.0": the golden case typed at once, field
// after field, is the golden case, not "0.010.625".
TEST(FlangeMomentsWindow, OpensOnTheBoltCircleSelectedAndTypedKeysReplaceEachZero) {
  qcalcflg* w = openFlangeMoments("eng");
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([w] { return w->Text1->hasFocus(); }, 10000));
  EXPECT_EQ(w->Text1->selectedText(), "0.0");
  for (const char* typed : {"10.625", "0.302", "12", "8.5", "740", "36000"}) {
    QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(typed));
    testkit::pressKey(w, Qt::Key_Tab);
  }
  const std::pair<QLineEdit*, const char*> typed[] = {{w->Text1, "10.625"}, {w->Text2, "0.302"}, {w->Text3, "12"},
                                                      {w->Text4, "8.5"},    {w->Text5, "740"},   {w->Text6, "36000"}};
  for (const auto& [field, text] : typed) EXPECT_EQ(field->text(), text) << field->objectName().toStdString();
  testkit::click(w->Command1);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Label16->text(), " 1.95838 e+4");
  EXPECT_EQ(w->Label17->text(), " 1.00273 e+4");
  EXPECT_EQ(w->Label18->text(), " 2.68035 e+4");
}

// Every field of the golden cases (English NPS 6 Class 300, the SI example)
// typed at a tenth, ten times and a thousand times: where no real design
// lies the slip is refused naming the field. A gasket ten times over lies
// outside the bolt circle and is refused as such ("Gasket OD > Bolt circle
// C"); a bolt circle a tenth of real is named itself, not the gasket. A
// flange's yield of 150 MPa (21,750 psi: austenitic stainless near its top
// temperature) typed ten times over made the allowable moments ten times
// larger: it is refused naming the field, since no flange or bolting metal
// passes Alloy 718 (tensile 185 ksi, 1,276 MPa; yield 1,034 MPa).
TEST(FlangeMomentsWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow eng[] = {
      {"Text1", kTenTimes, "106 in.: large body flanges; no bolt circle of 1.06 in. or 885 ft", "Bolt circle"},
      {"Text2", kTenTimes, "3.02 in2: a 2 1/4 in. bolt; no flange bolt of 0.03 in2 or 302 in2", "Bolt area"},
      {"Text3", kTenTimes, "120 bolts: large body flanges; no flange has 1.2 or 12,000", "No of bolts"},
      {"Text4", kNowhere, "no gasket of 0.85 in.; 85 in. lies outside the bolt circle", "Gasket OD"},
      {"Text5", kTenth | kTenTimes, "74 psi; 7,400 psi: API 6A 10,000 psi flanges; none at 740,000 psi", "Pressure"},
      {"Text6", kTenth, "3,600 psi: annealed aluminium 1060-O and 3003-O yield 2.5 to 5 ksi; none at 360 ksi",
       "Yield stress"},
  };
  const SlipRow si[] = {
      {"Text1", kTenTimes, "3.2 m: large body flanges; no bolt circle of 32 mm or 318 m", "Bolt circle"},
      {"Text2", kTenth | kTenTimes, "74.5 mm2: an M12 bolt; 7,450 mm2 a 4 1/2 in. stud; none of 745,000 mm2",
       "Bolt area"},
      {"Text3", kTenTimes, "120 bolts: large body flanges; no flange has 1.2 or 12,000", "No of bolts"},
      {"Text4", kNowhere, "no gasket of 21.6 mm; 2.2 m lies outside the bolt circle", "Gasket OD"},
      {"Text5", kTenth | kTenTimes, "2.6 MPa; 259 MPa: Chapter IX lens-ring joints; none at 25,860 MPa", "Pressure"},
      {"Text6", kTenth, "24.8 MPa: annealed aluminium; none at 2,482 MPa", "Yield stress"},
  };
  const struct {
    const char* units;
    const char* typed[6];
    std::span<const SlipRow> rows;
    SlipRow yield;  // the yield's row where the case's yield is not the worked case's
  } cases[] = {
      {"eng", {"10.625", "0.302", "12", "8.5", "740", "36000"}, eng, {}},
      {"si", {"317.5", "745", "12", "215.9", "25.86", "248.211"}, si, {}},
      {"si", {"317.5", "745", "12", "215.9", "25.86", "150"}, si,
       {"Text6", kTenth, "15 MPa: annealed aluminium at temperature; no flange yields at 1,500 MPa", "Yield stress"}},
      {"eng", {"10.625", "0.302", "12", "8.5", "740", "21750"}, eng,
       {"Text6", kTenth, "2,175 psi: annealed aluminium at temperature; no flange yields at 217,500 psi",
        "Yield stress"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " Sy " + c.typed[5]);
    qcalcflg* w = openFlangeMoments(c.units);
    ASSERT_NE(w, nullptr);
    std::vector<SlipRow> rows(c.rows.begin(), c.rows.end());
    if (c.yield.field)
      for (SlipRow& r : rows)
        if (QLatin1String(r.field) == QLatin1String(c.yield.field)) r = c.yield;
    checkSlips({w, *c.units == 's', [&] { typeFlangeMoments(w, c.typed); }, [w] { click(w->Command1); }}, rows);
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

// The tightened bands take the real extremes: NPS 1/2 Class 150 (2.38 in.
// bolt circle, four 1/2 in. bolts, 1.88 in. gasket), an EN 1092-1 DN 10
// PN 6 flange (50 mm, four M10), a spiral wound NPS 1/2 sealing element
// (31.8 mm), and a large body flange of 200 bolts of 6 in.
TEST(FlangeMomentsWindow, RealExtremesAreCalculated) {
  const struct {
    const char* units;
    const char* typed[6];
  } cases[] = {
      {"eng", {"2.38", "0.126", "4", "1.88", "285", "36000"}},
      {"si", {"50", "52.3", "4", "31.8", "0.6", "235"}},
      {"eng", {"200", "26.8", "200", "180", "150", "36000"}},
      {"eng", {"393.7", "31", "400", "390", "1", "36000"}},
      // An API 6A Alloy 718 flange: yield 150 ksi (1,034 MPa).
      {"si", {"317.5", "745", "12", "215.9", "25.86", "1034"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    qcalcflg* w = openFlangeMoments(c.units);
    ASSERT_NE(w, nullptr);
    typeFlangeMoments(w, c.typed);
    testkit::click(w->Command1);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
    EXPECT_NE(w->Label16->text(), "");
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

}  // namespace
