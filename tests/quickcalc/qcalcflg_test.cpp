// Alternative flange moments: golden cases from hand/flange_moments.py, the
// seven checks in order, and the window from the menu with typed input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcflg.h"
#include "quickcalc/qcalcflgcalc.h"
#include "quickcalc/varicalcs.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::FlgEntry;

TEST(FlangeMoments, GoldenCases) {
  struct Case {
    FlgEntry e;
    bool si;
    const char *ml, *mfs, *mfd;
  };
  const Case cases[] = {
      {{10.625, 0.302, 12, 8.5, 740, 36000}, false, " 1.95838 e+4", " 1.00273 e+4", " 2.68035 e+4"},
      {{12.5, 1.154752, 12, 8.5, 3750.6, 36000}, false, " 7.44856 e+4", " 4.51075 e+4", " 1.06963 e+5"},
      {{317.5, 745, 12, 215.9, 25.86, 248.211}, true, " 1.00988 e+5", " 6.11576 e+4", " 1.45021 e+5"},
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcflgCalc(c.e, c.si);
    ASSERT_TRUE(r.fatal.isEmpty());
    const auto s = quickcalc::qcalcflgCaptions(r);
    EXPECT_EQ(s.text("qcalcflg", "Label16"), c.ml);
    EXPECT_EQ(s.text("qcalcflg", "Label17"), c.mfs);
    EXPECT_EQ(s.text("qcalcflg", "Label18"), c.mfd);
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
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry");
  EXPECT_EQ(w->Label16->text(), "0.0");
  // The menu's units change re-captions and clears it.
  testkit::click(menu->Optsi);
  EXPECT_EQ(w->Label19->text(), "N.m.");
  EXPECT_EQ(w->Text1->text(), "0.0");
  testkit::expectHeardAndLegible();
}

// Through the window in SI: a blank bolt circle and a bolt area of 1e-300
// mm2 are refused naming what is wrong, and no moment stays showing.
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
      {w->Text2, "1e-300", "Input error detected - Bolt load below pressure load: no external moment is allowed. Check "
                           "Ab(1), nb, Df and P."},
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

}  // namespace
