// The shaft direction takes the verdict with it: a NEMA SM-23 run accepted
// with the shaft in X, then "Shaft in Z dir." clicked, leaves no results
// window and no Print; Execute then judges against the Z-shaft limits.
#include "turbines_window_fixture.h"

namespace {

// Two nozzles of 4 and 10 in., MX 1500 lb.ft on the second, fn = 1.
// SM-23 8.4.6.2: D = sqrt(4^2 + 10^2) = 10.770 in. > 9, so
//   Dc = (18 + D) / 3 = 9.5901 in.
// Shaft in X: Mx <= 250 Dc = 2397.5 lb.ft, Fc + Mc / 2 = 750 <= 125 Dc.
// Shaft in Z: Mx <= 125 Dc = 1198.8 lb.ft < 1500: not acceptable.
class TurbineOptionVerdict : public TurbineWindow {
 protected:
  void xShaftCase() {
    open("eng");
    choose("Opt2noz");
    choose("Optshaftx");
    typeAll({{"nemafac", "1.00"}, {"nbnoz1", "4"}, {"nbnoz2", "10"}, {"noz2mx", "1500"}});
  }
  static bool resultsShown() { return outWin() && outWin()->isVisible(); }
};

TEST_F(TurbineOptionVerdict, ShaftInZClickedAfterAnAcceptedXRunClosesTheResults) {
  xShaftCase();
  run();
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  ASSERT_TRUE(resultsShown());
  EXPECT_EQ(out("Label33"), " 9.5901");
  EXPECT_EQ(out("Label50"), "Mx <= 250.Dc.fn.mc");
  EXPECT_EQ(out("allresmx").trimmed(), "2397.5");
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE ACCEPTABLE.");
  EXPECT_TRUE(w->Cmdprint->isEnabled());

  choose("Optshaftz");
  EXPECT_FALSE(resultsShown());
  EXPECT_FALSE(w->Cmdprint->isEnabled());

  run();
  ASSERT_TRUE(resultsShown());
  EXPECT_EQ(out("Label50"), "Mx <= 125.Dc.fn.mc");
  EXPECT_EQ(out("allresmx").trimmed(), "1198.8");
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE NOT ACCEPTABLE.");
  EXPECT_TRUE(w->Cmdprint->isEnabled());
}

}  // namespace
