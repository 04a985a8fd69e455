// The orientation options take the verdict with them: a run accepted with
// the suction axis in X, then "In 'Z' plane" and "+ Z" clicked, leaves no
// results window and no Print; Execute then judges the new local loads.
#include "api610_window_fixture.h"

namespace {

// A vertical in-line pump on a fixed base in global axes: 6 in. suction with
// FX 1300 lbf, 4 in. discharge with FX 100 lbf, Fn 2.
// Suction axis in X, + X: local FY = -FX(global) = -1300 against 2 x 700 =
//   1400 (Table 5, 6 in. side nozzle), FX and FZ 0: F.1.2(a) holds;
//   F1 = 1300 / (1.5 x 1010) = 0.86, FRCa 1400 <= 0.75 x 2 x (1010 + 570).
// Suction axis in Z, + Z: local FX = FX(global) = 1300 against 2 x 560 =
//   1120: F.1.2(a) fails.
class PumpOptionVerdict : public PumpWindow {
 protected:
  void inlineCase() {
    open("eng");
    choose("Option4");
    choose("Option6");
    choose("Option8");
    type("sucnb", "6");
    type("disnb", "4");
    type("fxsuc", "1300");
    type("fxdis", "100");
    type("vecsucx", "-10");
  }
  static bool resultsShown() { return outWin() && outWin()->isVisible(); }
};

TEST_F(PumpOptionVerdict, PlaneAndDirectionClicksCloseTheResults) {
  inlineCase();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  ASSERT_TRUE(resultsShown());
  EXPECT_EQ(out("Label26"), "Complies with para's F1, using the specified 'Fn' value.  LOADS ARE ACCEPTABLE.");
  EXPECT_EQ(out("lblfys"), "-1300");
  EXPECT_EQ(out("fyalls"), " 1400.");
  EXPECT_TRUE(w->Command1->isEnabled());

  choose("Option7");
  EXPECT_FALSE(resultsShown());
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_EQ(w->Option8->text(), "+ Z");
  choose("Option8");
  EXPECT_FALSE(resultsShown());
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_EQ(lbl("suclocfx"), "1300");
  EXPECT_EQ(lbl("suclocfy"), "0");

  click("Cmdcalc");
  ASSERT_TRUE(resultsShown());
  EXPECT_EQ(out("lblfxs"), "1300");
  EXPECT_EQ(out("fxalls"), " 1120.");
  EXPECT_EQ(out("Label27"), "LOADS ARE NOT ACCEPTABLE.");
  EXPECT_TRUE(w->Command1->isEnabled());
}

// Every orientation click closes the results, the direction alone too, and
// Execute after each completed orientation shows fresh results.
TEST_F(PumpOptionVerdict, EachOrientationClickClosesAndExecuteShowsAgain) {
  inlineCase();
  const std::vector<std::vector<const char*>> steps = {
      {"Option9"}, {"Option8"}, {"Option7", "Option9"}, {"Option8"}, {"Option6", "Option8"}};
  for (const auto& step : steps) {
    click("Cmdcalc");
    ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
    ASSERT_TRUE(resultsShown());
    ASSERT_TRUE(w->Command1->isEnabled());
    for (const char* o : step) {
      SCOPED_TRACE(o);
      choose(o);
      EXPECT_FALSE(resultsShown());
      EXPECT_FALSE(w->Command1->isEnabled());
    }
    testkit::resetMessages();
  }
}

}  // namespace
