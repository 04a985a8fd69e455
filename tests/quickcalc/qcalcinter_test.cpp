// Linear interpolation: the worked example (hand/interpolation.py), the
// pattern switch at 1000 and 0.001, equal arguments, and the window through
// typed input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcinter.h"
#include "quickcalc/qcalcintercalc.h"
#include "quickcalc/varicalcs.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

QString shown(double x, double x1, double x2, double y1, double y2) {
  const auto r = quickcalc::qcalcinterCalc({x, x1, x2, y1, y2});
  return r.fatal.isEmpty() ? quickcalc::qcalcinterCaptions(r).text("qcalcinter", "Label2") : r.fatal;
}

TEST(Interpolation, CasesAndPatterns) {
  struct Case {
    double x, x1, x2, y1, y2;
    const char* label2;
  };
  const Case cases[] = {
      {730, 700, 750, 16.5, 13.0, " 14.400"},   // B31.3 A-1 example, hand check
      {700, 700, 750, 16.5, 13.0, " 16.500"},   // x = x1 gives y1
      {750, 700, 750, 16.5, 13.0, " 13.000"},   // x = x2 gives y2
      {5, 3, 3, 99, 7, " 7.000"},               // x1 = x2: y2 whatever x, y1
      {800, 700, 750, 16.5, 13.0, " 9.500"},    // extrapolates
      {1, 0, 2, 0, 2000, " 1000.000"},          // exactly 1000 keeps " #.000"
      {1, 0, 2, 0, 2001, " 1.0005 e+3"},
      {1, 0, 2, 0, 0.002, " .001"},
      {1, 0, 2, 0, 0.001, " 5. e-4"},
      {1, 0, 2, 0, 1, " .500"},
      {0, 0, 0, 0, 0, " 0. e+0"},               // every field empty
      {1e308, -1e308, 1e308, -1e308, 1e308, quickcalc::kInterTooLarge},
      // Within the fields' band, but past the caption's two-digit exponent.
      {1, 0, 1e-90, 0, 1e15, quickcalc::kInterTooLarge},
      {1, 0, 1e-80, 0, 1e15, " 1. e+95"},
      // Signed arguments and values, either way round (hand/interpolation.py);
      // the pattern's sign goes before its leading blank, as for every
      // " #.000" caption.
      {-5, -10, 2, 3, -9, " -2.000"},
      {-30, -50, 0, -0.84, -0.46, " -.688"},
      {10, 20, -20, -4, 4, " -2.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(shown(c.x, c.x1, c.x2, c.y1, c.y2), c.label2) << c.x << " " << c.y2;
}

class InterWindow : public testing::Test {
 protected:
  void SetUp() override {
    app::mainMenu()->setUnits("eng");
    w = kit::form<qcalcinter>();
    w->show();
    testkit::resetMessages();
  }
  qcalcinter* w = nullptr;
};

TEST_F(InterWindow, ExampleTypedGivesTheResultAndAnEditClearsItWithPictures) {
  testkit::type(w->Text1, "730");
  testkit::type(w->Text2, "700");
  testkit::type(w->Text3, "750");
  testkit::type(w->Text4, "16.5");
  testkit::type(w->Text5, "13.0");
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label2->text(), " 14.400");
  testkit::savePng(w, "qcalcinter");
  testkit::type(w->Text1, "740");
  EXPECT_EQ(w->Label2->text(), "0.0");
  EXPECT_EQ(w->Text1->accessibleName(), "Input:");
  testkit::expectHeardAndLegible();
}

TEST_F(InterWindow, LettersRefusedAndHugeValuesEndInAMessage) {
  testkit::type(w->Text3, "12a");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text,
            "Invalid Data Entry - Interpolate between: second argument (-1e+15 <= value <= 1e+15).");
  EXPECT_EQ(w->Text3->text(), "12");
  testkit::resetMessages();
  // 1e308 typed out in digits ("1e" alone is refused while typing).
  const QString big = QStringLiteral("1") + QString(308, QLatin1Char('0'));
  testkit::type(w->Text1, big);
  testkit::type(w->Text2, "-" + big);
  testkit::type(w->Text3, big);
  testkit::type(w->Text4, "-" + big);
  testkit::type(w->Text5, big);
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Fatal Error - Input: value out of range (-1e+15 <= value <= 1e+15).");
  EXPECT_EQ(w->focusWidget(), w->Text1);
  EXPECT_EQ(w->Label2->text(), "0.0");
  // The band's edge is accepted.
  testkit::resetMessages();
  testkit::type(w->Text1, "-1000000000000000");
  for (QLineEdit* f : {w->Text2, w->Text3, w->Text4, w->Text5}) testkit::type(f, "1");
  testkit::type(w->Text3, "2");
  testkit::click(w->Command1);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Label2->text(), " 1.000");
}

// The fields are pure numbers: the menu's push leaves them as typed.
TEST_F(InterWindow, TheMenusPushLeavesThePureNumbers) {
  testkit::type(w->Text1, "730");
  kit::form<Varicalcs>()->Opteng_Click();
  EXPECT_EQ(w->Text1->text(), "730");
}

// The worked example typed at a tenth, ten times and a thousand times: the
// fields take any number a table gives (a temperature, a stress, a factor,
// in any unit), so every slip is a real table's value and is taken.
TEST_F(InterWindow, SlipsOfTheWorkedExampleAreAllRealTableValues) {
  using namespace testkit;
  const SlipRow rows[] = {
      {"Text1", kTenth | kTenTimes | kThousandTimes, "any table's argument: 73, 7,300, 730,000"},
      {"Text2", kTenth | kTenTimes | kThousandTimes, "any table's argument"},
      {"Text3", kTenth | kTenTimes | kThousandTimes, "any table's argument"},
      {"Text4", kTenth | kTenTimes | kThousandTimes, "any table's value: 1.65 ksi, 16,500 psi"},
      {"Text5", kTenth | kTenTimes | kThousandTimes, "any table's value"},
  };
  const auto typeWorked = [this] {
    testkit::type(w->Text1, "730");
    testkit::type(w->Text2, "700");
    testkit::type(w->Text3, "750");
    testkit::type(w->Text4, "16.5");
    testkit::type(w->Text5, "13.0");
  };
  checkSlips({w, false, typeWorked, [this] { click(w->Command1); }}, rows);
}

}  // namespace
