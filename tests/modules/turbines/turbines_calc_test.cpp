// The turbine and compressor evaluation against hand calculations from NEMA
// SM-23 8.4.6 (hand/n1_sm23.py), caption for caption at the shown precision.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "modules/turbines/turbinescalc.h"
#include "modules/turbines/turbinescaptionscalc.h"
#include "turbines_golden.h"

namespace {

using namespace turbines;

const QString W = QString::fromLatin1(kNemaout);

// Golden N1: English, fn 1.00, shaft X, Dc as calculated.
Input n1(bool si = false) {
  Input in;
  in.si = si;
  in.count = 2;
  in.shaft = Shaft::X;
  in.fn = 1.0;
  in.noz[0] = {6, {-30, -20, 10}, {100, -150, 80}, {200, 120, -150}};
  in.noz[1] = {12, {0, 0, 0}, {-200, -400, 250}, {600, -300, 400}};
  if (si)
    for (Nozzle& n : in.noz) {
      n.v = {n.v.x * 25.4, n.v.y * 25.4, n.v.z * 25.4};
      n.f = {n.f.x * 4.448, n.f.y * 4.448, n.f.z * 4.448};
      n.m = {n.m.x * 1.356, n.m.y * 1.356, n.m.z * 1.356};
    }
  in.dc = calcequivdia({6, 12, 0, 0}).dc;
  return in;
}

TEST(TurbinesCalc, GoldenN1English) {
  const Result r = calcnema(n1());
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_NEAR(r.dc, 10.472136, 1e-6);
  const kit::CaptionSheet s = captions(r);
  for (auto [l, t] : turbines_golden::kN1) EXPECT_EQ(s.text(W, l), t) << l;
  const std::pair<const char*, const char*> want[] = {{"Label46", "Fx <= 50.Dc.fn.fc"},
                                                      {"Label52", "Mz <= 125.Dc.fn.mc"},
                                                      {"ottdyfz1", " 133.3"},
                                                      {"ottdzfy1", " -125."},
                                                      {"ottmx1", " 200."}};
  for (auto [l, t] : want) EXPECT_EQ(s.text(W, l), t) << l;
  for (const char* l : {"lblfail1", "lblfail2", "lblfail3", "lblfail4", "combres", "frmr31"})
    EXPECT_EQ(s.colorOf(W, l), kit::kBlue) << l;
  EXPECT_EQ(s.colorOf(W, "lblnozzallw2"), kit::kBlack);
  EXPECT_EQ(s.visibleOf(W, "Frame6"), 0);
  // Nozzle 1 at the balance point: M + F x V / 12.
  EXPECT_NEAR(r.mb[0].x, 208.333333, 1e-6);
  EXPECT_NEAR(r.mb[0].z, -691.666667, 1e-6);
  // The three cells of each axis make the moment at the balance point.
  for (int k = 0; k < 2; ++k) {
    const auto& d = r.noz[k].diag;
    EXPECT_NEAR(d[0] + d[1] + d[2], r.mb[k].x, 1e-9);
    EXPECT_NEAR(d[3] + d[4] + d[5], r.mb[k].y, 1e-9);
    EXPECT_NEAR(d[6] + d[7] + d[8], r.mb[k].z, 1e-9);
  }
}

TEST(TurbinesCalc, GoldenN1SiGivesTheSameChecks) {
  const Result r = calcnema(n1(true));
  const kit::CaptionSheet s = captions(r);
  const std::pair<const char*, const char*> want[] = {
      {"frmr31", " 289.7"}, {"frmr32", " 772.7"}, {"combres", " 1137.3"}, {"comballw", " 1309."},
      {"allresfx", " 2329."}, {"allresmx", " 3550.1"}, {"Lblf1r", " 877.3"}, {"resfr", " 2887.4"},
      {"resmr", " 1323.8"}, {"resforimp", " 649.2"}, {"resmomimp", " 976.2"}};
  // MRc in lb.ft is 976.238 here against 976.294 in English units: the SI
  // couples are mm x N / 1000 (25.4 x 4.448 / 1000 = 0.1129792 N.m per
  // in.lbf) where English ones are in.lbf / 12 taken at 1.356 (0.113 N.m per
  // in.lbf), so the SI row rounds to 976.2, the English one to 976.3.
  for (auto [l, t] : want) EXPECT_EQ(s.text(W, l), t) << l;
  EXPECT_EQ(s.visibleOf(W, "Label54"), 1);
  EXPECT_FALSE(r.failany());
}

TEST(TurbinesCalc, EquivalentDiameterCases) {
  struct Case {
    std::array<double, 4> bores;
    const char* shown;
  };
  // Shown to the digits that the limits worked from the shown Dc need
  // (14 and 4 in.: 10.8534, once shown as 10.85 and 10.850).
  const Case cases[] = {{{10, 8, 0, 0}, " 10.2687"}, {{6, 4, 0, 0}, " 7.2111"}, {{12, 10, 8, 6}, " 12.1824"},
                        {{6, 12, 0, 0}, " 10.4721"}, {{14, 4, 0, 0}, " 10.8534"}};
  for (const Case& c : cases)
    EXPECT_EQ(kit::Format(calcequivdia(c.bores).dc, kDcPattern), c.shown) << c.shown;
  EXPECT_NEAR(calcequivdia({10, 8, 0, 0}).dc, 10.268750, 1e-6);
  // Both branches meet at 9.
  EXPECT_NEAR(calcequivdia({9, 0, 0, 0}).dc, 9.0, 1e-5);
}

// A factor above the code's own multiple that turns the loads acceptable:
// the note, and the loads against the code's own limits (fn 1.00 for NEMA
// SM-23), unrounded, then shown in whole percent (hand/n1_sm23.py, "fn 1.85"
// and "fn 1.2"). English and SI give the same shares.
TEST(TurbinesCalc, FactorAboveTheCodesMultipleSharesOfTheCodesLimits) {
  struct Case {
    const char* what;
    bool si;
    double fn, mx2, my1, my2;
    double combined, other;
    int otherCheck;
    const char* said;
  };
  const char* const k169 =
      "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 169 % of its limit. The "
      "directional resultant Mx is 118 % of its limit.";
  const Case cases[] = {
      {"Mx 2870, fn 1.85", false, 1.85, 2870, 120, -300, 1.690179, 1.175819, 7, k169},
      {"the same in SI", true, 1.85, 2870, 120, -300, 1.690172, 1.175818, 7, k169},
      {"N1, fn 1.85", false, 1.85, 600, 120, -300, 0.868820, 0.496729, 1,
       "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 87 % of its limit."},
      {"nozzle 1 worst, fn 1.2", false, 1.2, 600, 2550, -1900, 0.852780, 1.051306, 0,
       "At the Code's own multiple (fn = 1.00) the combined load Fc + (Mc/2) is 85 % of its limit. Nozzle 1 "
       "FR + (MR/3) is 105 % of its limit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Input in = n1(c.si);
    const double m = c.si ? 1.356 : 1;
    in.noz[0].m.y = c.my1 * m;
    in.noz[1].m = {c.mx2 * m, c.my2 * m, 400 * m};
    in.fn = c.fn;
    const Result r = calcnema(in);
    ASSERT_TRUE(r.fatal.isEmpty());
    EXPECT_FALSE(r.failany());
    EXPECT_TRUE(r.fnNote);
    EXPECT_NEAR(r.combinedOfCode, c.combined, 1e-6);
    EXPECT_NEAR(r.otherOfCode, c.other, 1e-6);
    EXPECT_EQ(r.otherCheck, c.otherCheck);
    const kit::CaptionSheet s = captions(r);
    EXPECT_EQ(s.text(W, "lblfnshare").toStdString(), c.said);
    EXPECT_EQ(s.visibleOf(W, "lblfnshare"), 1);
  }
  // At the code's own multiple, or failing, there is no note and no share.
  for (double fn : {1.0, 0.5}) {
    Input in = n1();
    in.fn = fn;
    const kit::CaptionSheet s = captions(calcnema(in));
    EXPECT_EQ(s.visibleOf(W, "lblfnshare"), 0) << fn;
    EXPECT_EQ(s.text(W, "lblfnshare"), "") << fn;
  }
}

TEST(TurbinesCalc, EquivalentDeAndNozzleLimit) {
  EXPECT_EQ(equivalentDe(8), 8);
  EXPECT_EQ(kit::Format(equivalentDe(10), " ###.000"), " 8.667");
  EXPECT_EQ(kit::Format(equivalentDe(20), " ###.000"), " 12.000");
  // nb 10, fn 1: A = 13000/9; FR 1000 with MR 1333.2 passes, 1334.2 fails.
  for (auto [mr, pass] : {std::pair{1333.2, true}, std::pair{1334.2, false}}) {
    Input in;
    in.count = 2;
    in.dc = 10;
    in.noz[0] = {10, {}, {1000, 0, 0}, {0, 0, 0}};
    in.noz[1] = {10, {}, {0, 0, 0}, {mr, 0, 0}};
    in.noz[1].f = {1000, 0, 0};
    in.noz[1].m = {mr, 0, 0};
    in.noz[0].f = {0, 0, 0};
    const Result r = calcnema(in);
    const kit::CaptionSheet s = captions(r);
    EXPECT_EQ(s.text(W, "lblnozzallw1"), "1444.4");
    EXPECT_EQ(s.text(W, "lblnozzallw2"), " 1444.4");
    EXPECT_EQ(r.noz[1].pass, pass) << mr;
    EXPECT_EQ(s.colorOf(W, "lblnozzallw2"), pass ? kit::kBlack : kit::kRed);
    EXPECT_EQ(s.colorOf(W, "frmr32"), pass ? kit::kBlue : kit::kRed);
    EXPECT_EQ(s.text(W, "lblfail1"), pass ? "Individual nozzle loads acceptable." : "Individual nozzle(s) overloaded.");
  }
}

TEST(TurbinesCalc, DirectionalLimitsByShaftUnitsAndFactor) {
  struct Case {
    bool si;
    Shaft shaft;
    double fn;
    std::array<const char*, 6> lim;
    const char* ac;
  };
  const Case cases[] = {
      {false, Shaft::X, 1, {" 500.", " 1250.", " 1000.", " 2500.", " 1250.", " 1250."}, " 1250."},
      {true, Shaft::X, 1, {" 2224.", " 5560.", " 4448.", " 3390.", " 1695.", " 1695."}, " 1250."},
      {false, Shaft::Z, 1, {" 1000.", " 1250.", " 500.", " 1250.", " 1250.", " 2500."}, " 1250."},
      {false, Shaft::Z, 1.85, {" 1850.", " 2312.5", " 925.", " 2312.5", " 2312.5", " 4625."}, " 2312.5"},
  };
  const char* cells[6] = {"allresfx", "allresfy", "allresfz", "allresmx", "allresmy", "allresmz"};
  for (const Case& c : cases) {
    Input in;
    in.si = c.si;
    in.shaft = c.shaft;
    in.fn = c.fn;
    in.dc = 10;
    in.noz[0].nb = in.noz[1].nb = 6;
    const kit::CaptionSheet s = captions(calcnema(in));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s.text(W, cells[i]), c.lim[i]) << cells[i] << " " << c.fn;
    EXPECT_EQ(s.text(W, "comballw"), c.ac);
  }
}

TEST(TurbinesCalc, LimitsAreStrictAndVerdictsFollow) {
  // Sum Fx exactly at its limit passes; -600 against 500 fails; C = Ac passes.
  Input in;
  in.dc = 10;
  in.noz[0] = {6, {}, {500, 0, 0}, {}};
  in.noz[1].nb = 6;
  Result r = calcnema(in);
  EXPECT_TRUE(r.dirPass[0]);
  in.noz[0].f.x = -600;
  r = calcnema(in);
  EXPECT_FALSE(r.dirPass[0]);
  EXPECT_TRUE(r.faildir);
  const kit::CaptionSheet s = captions(r);
  EXPECT_EQ(s.colorOf(W, "allresfx"), kit::kRed);
  EXPECT_EQ(s.colorOf(W, "resfx"), kit::kRed);
  EXPECT_EQ(s.colorOf(W, "lblfail1"), kit::kBlue);
  EXPECT_EQ(s.colorOf(W, "lblfail3"), kit::kBlue);
  EXPECT_EQ(s.text(W, "lblfail2"), "Directional resultants at balance point are excessive.");
  EXPECT_EQ(s.text(W, "lblfail4"), "SUMMARY - LOADS ARE NOT ACCEPTABLE.");
  EXPECT_EQ(s.colorOf(W, "lblfail4"), kit::kRed);
  EXPECT_EQ(s.visibleOf(W, "Frame6"), 1);
  // FRc 1000, MRc 500: C = 1250 = Ac at Dc 10, fn 1 passes.
  Input c;
  c.dc = 10;
  c.noz[0] = {20, {}, {1000, 0, 0}, {500, 0, 0}};
  c.noz[1].nb = 20;
  c.shaft = Shaft::X;
  c.fn = 1;
  r = calcnema(c);
  EXPECT_DOUBLE_EQ(r.c, 1250);
  EXPECT_FALSE(r.failcombres);
  c.dc = 9.99;
  EXPECT_TRUE(calcnema(c).failcombres);
}

// Each check a hair each side of its limit: the shown load and limit read as
// the verdict does, never a failure beside equal numbers ("1250." beside
// "1250." and "excessive").
TEST(TurbinesCalc, AHairOverALimitShowsTheDigitsThatFailIt) {
  struct Case {
    const char* name;
    void (*make)(Result&);
    const char* load;
    const char* limit;
    const char* shownLoad;
    const char* shownLimit;
  } cases[] = {
      {"NozzleHairOver", [](Result& r) { r.noz[0].v = 1000.04, r.noz[0].allow = 1000, r.noz[0].pass = false; },
       "frmr31", "lblnozzallw1", " 1000.04", "1000."},
      {"NozzleAtLimit", [](Result& r) { r.noz[1].v = 1000, r.noz[1].allow = 1000; }, "frmr32", "lblnozzallw2",
       " 1000.", " 1000."},
      {"DirectionalNegativeHairOver", [](Result& r) { r.sum[3] = -500.02, r.limit[3] = 500, r.dirPass[3] = false; },
       "resmx", "allresmx", " -500.02", " 500."},
      {"DirectionalHairUnder", [](Result& r) { r.sum[0] = 499.98, r.limit[0] = 500; }, "resfx", "allresfx", " 500.",
       " 500."},
      {"CombinedHairOver", [](Result& r) { r.c = 1250.0004, r.ac = 1250, r.failcombres = true; }, "combres",
       "comballw", " 1250.0004", " 1250."},
      // 1 ulp over: one unit of the last decimal the box holds past the
      // limit; 7e-6 over: the fewest decimals that show it.
      {"NozzleUlpOver",
       [](Result& r) { r.noz[0].v = std::nextafter(1000.0, 2000.0), r.noz[0].allow = 1000, r.noz[0].pass = false; },
       "frmr31", "lblnozzallw1", " 1000.0000001", "1000."},
      {"NozzleBy7e6", [](Result& r) { r.noz[0].v = 1000.000007, r.noz[0].allow = 1000, r.noz[0].pass = false; },
       "frmr31", "lblnozzallw1", " 1000.00001", "1000."},
      {"DirectionalUlpOver",
       [](Result& r) { r.sum[3] = -std::nextafter(500.0, 600.0), r.limit[3] = 500, r.dirPass[3] = false; }, "resmx",
       "allresmx", " -500.000001", " 500."},
      {"DirectionalBy7e6", [](Result& r) { r.sum[3] = -500.000007, r.limit[3] = 500, r.dirPass[3] = false; }, "resmx",
       "allresmx", " -500.00001", " 500."},
      {"CombinedUlpOver", [](Result& r) { r.c = std::nextafter(1250.0, 2000.0), r.ac = 1250, r.failcombres = true; },
       "combres", "comballw", " 1250.000000001", " 1250."},
      {"CombinedBy7e6", [](Result& r) { r.c = 1250.000007, r.ac = 1250, r.failcombres = true; }, "combres",
       "comballw", " 1250.00001", " 1250."},
      // A directional sum of nothing (the issue's zero Y force): " 0.",
      // never a lone point.
      {"DirectionalZero", [](Result& r) { r.sum[1] = 0, r.limit[1] = 500; }, "resfy", "allresfy", " 0.", " 500."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result r;
    r.count = 2;
    r.limit.fill(1e6);
    r.dirPass.fill(true);
    for (auto& z : r.noz) z.allow = 1e6;
    r.ac = 1e6;
    c.make(r);
    const kit::CaptionSheet s = captions(r);
    EXPECT_EQ(s.text(W, c.load).toStdString(), c.shownLoad);
    EXPECT_EQ(s.text(W, c.limit).toStdString(), c.shownLimit);
  }
}

TEST(TurbinesCalc, MomentAtBalancePointAndUnusedNozzles) {
  Input in;
  in.dc = 10;
  in.noz[0] = {6, {12, 0, 0}, {0, 100, 0}, {}};
  in.noz[1].nb = 6;
  Result r = calcnema(in);
  EXPECT_DOUBLE_EQ(r.mb[0].z, -100);
  kit::CaptionSheet s = captions(r);
  EXPECT_EQ(s.text(W, "ottdxfy1"), " -100.");
  // A couple of 0 under " ######.#": its units digit, never a lone point.
  EXPECT_EQ(s.text(W, "ottdyfx1"), " 0.");
  EXPECT_EQ(s.text(W, "lblmmz1"), "-100");
  // SI: 1000 mm and 100 N give -100 N.m.
  in.si = true;
  in.noz[0].v = {1000, 0, 0};
  EXPECT_DOUBLE_EQ(calcnema(in).mb[0].z, -100);
  // Two nozzles: nozzles 3 and 4 add nothing, their moments read 0 and their
  // nozzle cells are not written.
  in.noz[2] = {6, {1, 1, 1}, {5, 5, 5}, {9, 9, 9}};
  s = captions(calcnema(in));
  EXPECT_EQ(s.text(W, "lblmmx3"), "0");
  EXPECT_EQ(s.text(W, "lblmmz4"), "0");
  EXPECT_FALSE(s.has(W, "Lblf3r"));
  EXPECT_FALSE(s.has(W, "ottmx3"));
}

TEST(TurbinesCalc, InputChecksInOrder) {
  struct Case {
    Entered e;
    const char* message;
  };
  const Case cases[] = {
      {{0, {6, 6, 6, 6}, 1, Shaft::X}, "Number of nozzles not selected."},
      {{2, {0, 6, 0, 0}, 1, Shaft::X}, "Nozzle 1 nominal bore not entered."},
      {{3, {6, 0, 0, 0}, 1, Shaft::X}, "Nozzle 2 nominal bore not entered."},
      {{4, {6, 6, 6, 0}, 1, Shaft::X}, "Nozzle 4 nominal bore not entered."},
      {{2, {-6, 6, 0, 0}, 1, Shaft::X}, "Nozzle 1 nominal bore not entered."},
      {{2, {6, 6, 0, 0}, 0, Shaft::X}, "NEMA factor not entered.."},
      {{2, {6, 6, 0, 0}, -1, Shaft::X}, "NEMA factor not entered.."},
      {{2, {6, 6, 0, 0}, 1, Shaft::None}, "Shaft direction not selected."},
      {{2, {6, 6, 0, 0}, 1, Shaft::Z}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(errorcheck(c.e).message, c.message);
}

TEST(TurbinesCalc, HugeInputsAreRefusedNotInfinite) {
  Input in = n1();
  in.noz[0].f.x = 1e308;
  in.noz[0].v.y = 1e308;
  EXPECT_EQ(calcnema(in).fatal, "Input values too large to evaluate.");
  in = n1();
  in.fn = 1e308;
  EXPECT_FALSE(calcnema(in).fatal.isEmpty());
}

}  // namespace
