// Slug forces: golden cases from hand/slug.py caption for caption, the checks
// (density included), the window from the menu with typed input, and the report.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <tuple>

#include "kit/val.h"
#include "app/formmain.h"
#include "kit/pageprinter.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcslug.h"
#include "quickcalc/qcalcslugcalc.h"
#include "quickcalc/varicalcs.h"
#include "layoutcheck.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::SlugEntry;

TEST(SlugCalc, GoldenForcesInBothUnitSystems) {
  struct Case {
    SlugEntry e;
    bool englishIn, englishOut;
    const char *fx, *fy, *fr;
  };
  const Case cases[] = {
      {{219.1, 8.18, 10, 1000, 45, 2}, false, false, "1.89", "-4.57", "4.94"},
      {{219.1, 8.18, 10, 1000, 45, 2}, false, true, "425.2", "-1026.4", "1111.0"},
      {{235.8412, 10, 14, 860, 90, 2}, false, false, "12.34", "-12.34", "17.44"},
      {{9.285, 0.3937, 45.9318, 53.68, 90, 2}, true, true, "2772.7", "-2772.7", "3921.3"},
      {{100, 50, 10, 1000, 90, 1}, false, false, ".00", ".00", ".00"},  // wall Do/2: no bore
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcslugCalc(c.e, c.englishIn);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const auto s = quickcalc::qcalcslugCaptions(r, c.englishOut);
    EXPECT_EQ(s.text("qcalcslug", "Label16"), c.fx);
    EXPECT_EQ(s.text("qcalcslug", "Label17"), c.fy);
    EXPECT_EQ(s.text("qcalcslug", "Label18"), c.fr);
  }
}

// Forces too wide for the 11-character captions (a 1 km pipe at 100 m/s,
// hand/slug.py; beyond the diameters the window takes, which reach 5 m)
// show in exponent form, never cut.
TEST(SlugCalc, ForcesWiderThanTheirCaptionsShowInExponentForm) {
  const auto r = quickcalc::qcalcslugCalc({1e6, 1, 100, 1000, 90, 1}, false);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const std::tuple<bool, const char*, const char*, const char*> rows[] = {
      {false, "7.8540e+09", "-7.8540e+09", "1.1107e+10"},  // kN
      {true, "1.7657e+12", "-1.7657e+12", "2.4971e+12"},   // lbf
  };
  for (const auto& [english, fx, fy, fr] : rows) {
    const auto s = quickcalc::qcalcslugCaptions(r, english);
    EXPECT_EQ(s.text("qcalcslug", "Label16"), fx);
    EXPECT_EQ(s.text("qcalcslug", "Label17"), fy);
    EXPECT_EQ(s.text("qcalcslug", "Label18"), fr);
  }
}

TEST(SlugCalc, ChecksInOrder) {
  struct Case {
    SlugEntry e;
    const char *reason, *focus;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 90, 2}, "Pipe outside dia. <= 0", "Text2"},
      {{219.1, 0, 10, 1000, 45, 2}, "Pipe wall thk <= 0", "Text3"},
      {{219.1, 110, 10, 1000, 45, 2}, "the wall must be less than half the outside diameter.", "Text3"},
      {{219.1, 8, -1, 1000, 45, 2}, "Velocity <= 0", "Text4"},
      {{219.1, 8, 10, 0, 45, 2}, "Density <= 0", "Text5"},
      {{219.1, 8, 10, -1000, 45, 2}, "Density <= 0", "Text5"},
      {{219.1, 8, 10, 1000, 0, 2}, "Bend angle <= 0", "Text6"},
      {{219.1, 8, 10, 1000, 45, 0.99}, "D.A.F. < 1", "Text7"},
      {{219.1, 8, 10, 1000, 45, 2.01}, "D.A.F. > 2", "Text7"},
      {{1e308, 1, 1e308, 1e308, 45, 2}, "Values too large", "Text2"},
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcslugCalc(c.e, false);
    EXPECT_EQ(r.fatal, QStringLiteral("Input error detected - ") + c.reason);
    EXPECT_EQ(r.focus, c.focus);
  }
  for (double d : {1.0, 2.0}) EXPECT_TRUE(quickcalc::qcalcslugCalc({219.1, 8, 10, 1000, 45, d}, false).fatal.isEmpty());
}

class SlugWindow : public testing::Test {
 protected:
  void open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    menu = kit::form<Varicalcs>();
    menu->show();
    testkit::click(menu->Command3);
    w = kit::Forms::find<qcalcslug>();
    ASSERT_NE(w, nullptr);
    testkit::resetMessages();
  }
  Varicalcs* menu = nullptr;
  qcalcslug* w = nullptr;
};

TEST_F(SlugWindow, TypedGoldenThenReportInOrderWithPictures) {
  open("si");
  EXPECT_EQ(w->Text6->text(), "90.0");
  EXPECT_EQ(w->Label19->text(), "kN.");
  testkit::click(w->Command3);  // nothing calculated yet
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Execute the calculation before printing.");
  testkit::type(w->Text1, "L-101");
  testkit::type(w->Text2, "219.1");
  testkit::type(w->Text3, "8.18");
  testkit::type(w->Text4, "10");
  testkit::type(w->Text5, "1000");
  testkit::type(w->Text6, "45");
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label16->text(), "1.89");
  EXPECT_EQ(w->Label17->text(), "-4.57");
  EXPECT_EQ(w->Label18->text(), "4.94");
  const QString png = testkit::savePng(w, "qcalcslug_si");
  // Each prompt whole in its label and clear of its field ("Actual wall thk."
  // ran its full stop into the field).
  for (QLabel* prompt : w->Frame2->findChildren<QLabel*>())
    if (QWidget* field = prompt->buddy()) {
      EXPECT_TRUE(layoutcheck::fits(prompt));
      EXPECT_TRUE(layoutcheck::apart(prompt, field));
    }
  QFile::remove(kit::PagePrinter::pdfOverride());
  testkit::click(w->Command3);
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride());
  const QStringList order = {"FORCES DUE TO LIQUID SLUG FLOW AT AN ELBOW", "INPUT DATA:", "Line No.", "L-101",
                             "219.1 mm.", "8.18 mm.", "10 m/sec.", "Density (rho)", "1000 kg/m3.", "45 Deg.",
                             "2.0", "CALCULATED RESULTS:", "Fx =", "1.89 kN.", "Fy =", "-4.57 kN.", "Fr =",
                             "4.94 kN.", "Slug is assumed", "End"};
  qsizetype at = 0;
  for (const QString& s : order) {
    const qsizetype i = text.indexOf(s, at);
    EXPECT_GE(i, 0) << s.toStdString() << "\n" << text.toStdString();
    if (i >= 0) at = i + s.size();
  }
  const QString keep = QFileInfo(png).absolutePath() + QStringLiteral("/qcalcslug_report.pdf");
  QFile::remove(keep);
  QFile::copy(kit::PagePrinter::pdfOverride(), keep);
  testkit::expectHeardAndLegible();
}

TEST_F(SlugWindow, EnglishStandardAndRefusalsWithPictures) {
  open("eng");
  testkit::click(w->Command2);
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label16->text(), "2772.7");
  EXPECT_EQ(w->Label18->text(), "3921.3");
  testkit::savePng(w, "qcalcslug_eng");
  testkit::type(w->Text5, "0");
  EXPECT_EQ(w->Label16->text(), "0.0");
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Input error detected - Density <= 0");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  testkit::type(w->Text4, "12a");
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Velocity V (0 < value <= 328.083 ft/s).");
  EXPECT_EQ(w->Text4->text(), "12");
  // A units push converts the slug typed (9.285 in. x 25.4 = 235.839 mm,
  // 12 ft/s x 0.3048 = 3.6576 m/s, 0 lb/ft3 is 0 kg/m3) and clears the
  // forces.
  testkit::click(menu->Optsi);
  EXPECT_NEAR(kit::Val(w->Text2->text()), 235.839, 1e-9);
  EXPECT_NEAR(kit::Val(w->Text4->text()), 3.6576, 1e-12);
  EXPECT_EQ(w->Text5->text(), "0");
  EXPECT_EQ(w->Label16->text(), "0.0");
  EXPECT_EQ(w->Label11->text(), "kg/m3.");
}

// The diameter and the wall weighed against each other: a diameter no pipe
// has is named by its band, not blamed on the wall; else the one of the two
// typed last is named, the cursor in it, and no force is shown.
TEST_F(SlugWindow, ADiameterAndAWallThatLeaveNoBoreNameTheOneTypedLast) {
  struct Case {
    QLineEdit* qcalcslug::*field;
    const char *typed, *message;
  };
  const Case cases[] = {
      {&qcalcslug::Text2, "1e-300", "Fatal Error - Pipe Out. Dia.: value out of range (1 <= value <= 5000 mm)."},
      {&qcalcslug::Text2, "15",
       "Input error detected - Pipe Out. Dia.: the wall must be less than half the outside diameter."},
      {&qcalcslug::Text3, "200",
       "Input error detected - Actual wall thk.: the wall must be less than half the outside diameter."},
  };
  open("si");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::pair<QLineEdit*, const char*> worked[] = {{w->Text2, "219.1"}, {w->Text3, "8.18"}, {w->Text4, "10"},
                                                         {w->Text5, "1000"},  {w->Text6, "45"},   {w->Text7, "2.0"}};
    for (auto [f, v] : worked) testkit::type(f, QString::fromLatin1(v));
    testkit::click(w->Command1);
    ASSERT_NE(w->Label18->text(), "0.0");
    testkit::resetMessages();
    testkit::type(w->*c.field, QString::fromLatin1(c.typed));
    testkit::click(w->Command1);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    EXPECT_EQ(w->Label18->text(), "0.0");
  }
}

// Every field of the worked cases (the SI golden case and the English
// standard one) typed at a tenth, ten times and a thousand times: where no
// real design lies the slip is refused naming the field; the window's own
// refusals name the fields in their own words ("Pipe wall thk <= 0").
TEST_F(SlugWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow si[] = {
      {"Text2", kTenth | kTenTimes, "21.9 mm: NPS 1/2 (21.3 mm); 2.2 m water mains; no pipe of 219 m",
       "Pipe outside dia."},
      {"Text3", kTenth | kTenTimes, "0.8 mm tube; 82 mm heavy wall; 8.2 m is more than half Do", "Pipe wall thk"},
      {"Text4", kTenth | kTenTimes, "1 m/s; 100 m/s a slug at a blowdown line's gas velocity; none at 10 km/s",
       "Velocity"},
      {"Text5", kTenth | kTenTimes, "100 kg/m3: liquid hydrogen (71) to helium (125); 10,000 liquid lead-bismuth",
       "Density"},
      {"Text6", kTenth, "a 4.5 deg bend; a bend turns at most 180 deg", "Bend angle"},
      {"Text7", kNowhere, "the D.A.F. lies from 1 to 2", "D.A.F."},
  };
  const SlipRow eng[] = {
      {"Text2", kTenth | kTenTimes, "0.93 in.: NPS 1/2 to 3/4; 93 in. water mains; no pipe of 774 ft",
       "Pipe outside dia."},
      {"Text3", kTenth | kTenTimes, "0.04 in. tube; 3.9 in. heavy wall; 33 ft is more than half Do", "Pipe wall thk"},
      {"Text4", kTenth, "4.6 ft/s; no slug at 459 ft/s (140 m/s) or 45,932 ft/s", "Velocity"},
      {"Text5", kTenth | kTenTimes, "5.4 lb/ft3: liquid hydrogen (4.4); 537 lb/ft3 liquid metals", "Density"},
      {"Text6", kTenth, "a 9 deg bend; a bend turns at most 180 deg", "Bend angle"},
      {"Text7", kNowhere, "the D.A.F. lies from 1 to 2", "D.A.F."},
  };
  const struct {
    const char* units;
    const char* typed[6];
    std::span<const SlipRow> rows;
  } cases[] = {
      {"si", {"219.1", "8.18", "10", "1000", "45", "2.0"}, si},
      {"eng", {"9.285", "0.3937", "45.9318", "53.68", "90.0", "2.0"}, eng},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    open(c.units);
    QLineEdit* const fields[] = {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6, w->Text7};
    const auto typeWorked = [&] {
      for (int i = 0; i < 6; ++i) type(fields[i], QString::fromLatin1(c.typed[i]));
    };
    checkSlips({w, *c.units == 's', typeWorked, [this] { click(w->Command1); }}, c.rows);
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

// The tightened bands take the real extremes: NPS 60 and a 5 m penstock,
// a 100 m/s (328 ft/s) slug, liquid hydrogen and mercury, a return bend.
TEST_F(SlugWindow, RealExtremesAreCalculated) {
  const struct {
    const char* units;
    const char* typed[6];
  } cases[] = {
      {"si", {"1524", "25.4", "100", "71", "180", "1"}},    // NPS 60, liquid hydrogen
      {"si", {"5000", "40", "60", "13546", "90", "2"}},     // a 5 m penstock, mercury
      {"si", {"10.3", "1.73", "1", "1000", "4.5", "1.5"}},  // NPS 1/8
      {"eng", {"60", "1", "328", "62.4", "90", "2"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed[0]);
    open(c.units);
    QLineEdit* const fields[] = {w->Text2, w->Text3, w->Text4, w->Text5, w->Text6, w->Text7};
    for (int i = 0; i < 6; ++i) testkit::type(fields[i], QString::fromLatin1(c.typed[i]));
    testkit::resetMessages();
    testkit::click(w->Command1);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
    EXPECT_NE(w->Label18->text(), "0.0");
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

}  // namespace
