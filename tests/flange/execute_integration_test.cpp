// Execute of the flange design window runs the calculation registered under
// the dispatched name and shows its results.
#include "input/flange_fixture.h"
#include "window_probe.h"

void registerFlangeResultsWindows();

namespace {

class FlangeExecute : public FlangeWindow {
 protected:
  void SetUp() override {
    registerFlangeResultsWindows();  // other tests may re-register stubs
  }
  // NPS 4 class 150 weld neck (the fixture's user design), English units,
  // "Pressure" load case, with these materials and gasket.
  void nps4WeldNeck() {
    open("eng");
    userWeldNeck();
    choose("Optasme");
    choose("Optponly");
    for (auto [c, v] : {std::pair{"Texte", "27.9"}, {"Textec", "29.4"}, {"Textm", "2.75"}, {"Texty", "3700"},
                        {"textbc", "25000"}, {"Textbh", "25000"}, {"Textfc", "20000"}, {"Textfh", "17500"},
                        {"Textmo", "0"}, {"Textfo", "0"}})
      put(c, QString::fromLatin1(v));
  }
};

// Hand calculation (tests/flange/hand/cases.py, narrow() with these inputs):
// b0 = (6.19 - 4.5)/4 = 0.4225 > 0.25 (Go 6.88 > FD 6.19), b = 0.325, G = 6.19 - 0.65 = 5.54;
// Wm1 = 15736.4, Wm2 = pi b G y = 20928.8, Mo = 18230.6, Matm = W hG = 30664.4 x 0.98 = 30051.1;
// h/h0 = 1.6281499/0.976812 = 1.6668 > 1.3 raises the chart-limit warning; f = max(-0.0694, 1) = 1;
// SH operating = 7845.886 against 1.5 x 17500 = 26250: 29.9 %; J 0.101, Jatm 0.158.
TEST_F(FlangeExecute, WeldNeckFromTheDesignWindow) {
  nps4WeldNeck();
  click("Commandexec");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << (testkit::messages().empty() ? "" : testkit::messages()[0].text.toStdString());
  EXPECT_EQ(wintest::label("asmeout1", "lblb0gas")->text(), " .4225");
  EXPECT_EQ(wintest::label("asmeout1", "Lblggas")->text(), " 5.54");
  EXPECT_EQ(wintest::label("asmeout1", "lblwm1")->text(), " 1.57364 e+4");
  EXPECT_EQ(wintest::label("asmeout1", "lblmatm")->text(), " 3.00511 e+4");
  EXPECT_EQ(wintest::label("asmeout1", "lblshop")->text(), " 7845.886");
  EXPECT_EQ(wintest::label("asmeout1", "Label69")->text(), "29.9");
  EXPECT_EQ(wintest::label("asmeout1", "Label98")->text(), " 0.101");
  EXPECT_EQ(wintest::label("asmeout1", "lblottstr")->text(), "Stresses within limits");
  EXPECT_EQ(w->warningFlag(), "y");
  EXPECT_TRUE(kit::Forms::find("nonmand")->isVisible());
  EXPECT_EQ(wintest::label("nonmand", "lblwarn1")->text(), "y");
  EXPECT_EQ(wintest::label("asmeout1", "Label55")->text(), lbl("Label35"));
  // An input change takes Print and Matching Blind out of use until the next Execute.
  put("Textt", "0.9");
  EXPECT_FALSE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->isEnabled());
  click("Commandexec");
  EXPECT_TRUE(kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->isEnabled());
}

TEST_F(FlangeExecute, RefusedInputShowsNoResults) {
  nps4WeldNeck();
  put("Textfh", "0");  // the window's own check stops it
  click("Commandexec");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_FALSE(testkit::messages().empty());
}

}  // namespace
