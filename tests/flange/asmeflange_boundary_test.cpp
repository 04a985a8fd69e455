// Boundary cases of the ASME VIII Div 1 / PD 5500 flange calculations and the
// refusals of input that has no answer. Base case: the golden weld neck of
// asmeflange_hand_test.cpp, changed one value at a time (working units).
#include <gtest/gtest.h>

#include <cmath>

#include "flange/calc/boltspacingcalc.h"
#include "flange/calc/flangecaptionscalc.h"
#include "flange/calc/shapefactorcalc.h"
#include "hand_case.h"
#include "kit/format.h"

using namespace flange;

namespace {

FlangeInput golden() { return hand::inputOf(hand::byName("GoldenWeldNeck")); }

QString cap(const FlangeResult& r, const char* w, const char* l) { return r.sheet.text(w, l); }

TEST(FlangeBoundary, GasketWidthAtAndJustAboveQuarterInch) {
  // Sketch 1a: b0 = (14.0 - 13.0)/4 = 0.25 exactly -> b = b0, G = (14 + 13)/2 = 13.5.
  FlangeInput in = golden();
  in.Go = 14.0;
  FlangeResult r = calcasmewnrf(in);
  EXPECT_DOUBLE_EQ(r.s.b, 0.25);
  EXPECT_DOUBLE_EQ(r.s.G, 13.5);
  // Just above: b0 = 0.251 -> b = 0.5 sqrt(0.251) = 0.250500, G = 14.004 - 2b = 13.50300.
  in.Go = 14.004;
  r = calcasmewnrf(in);
  EXPECT_NEAR(r.s.b, 0.2505, 1e-6);
  EXPECT_EQ(cap(r, Win::Out1, "Lblggas"), " 13.5");
}

TEST(FlangeBoundary, HubSlopeOneInThreeAndJustAbove) {
  FlangeInput in = golden();
  in.c = 0;
  in.g0u = 0.5;
  in.h = 3.0;
  in.g1u = 1.5;  // (g1 - g0)/h = 1/3 exactly: 57.296 atan(1/3) = 18.435 deg shows 18.44, slope not exceeded
  FlangeResult r = calcasmewnrf(in);
  EXPECT_EQ(cap(r, Win::Out2, "lblhan"), " 18.44");
  EXPECT_FALSE(r.sheet.has(Win::Out2, "Label107"));
  in.g1u = 1.501;  // 18.45 deg
  r = calcasmewnrf(in);
  EXPECT_EQ(cap(r, Win::Out2, "Label107"), "Hub slope exceeds 1 in 3");
  // Slip-on limit 7 degrees: tan(7 deg) = 0.12278; h = 1.25, g1 - g0 = 0.1535 gives 7.0003 deg.
  in.g1u = 0.5 + 0.1535;
  in.h = 1.25;
  r = calcasmesorf(in);
  EXPECT_EQ(cap(r, Win::Out2, "Label107"), "Hub angle exceeds 7 deg.");
  in.g1u = 0.5 + 0.15;  // 6.84 deg
  r = calcasmesorf(in);
  EXPECT_FALSE(r.sheet.has(Win::Out2, "Label107"));
}

TEST(FlangeBoundary, EquivalentPressureAtHalfTheDesignPressure) {
  FlangeInput in = golden();
  in.Mext = 0;
  const double G = 13.88762756430421;  // golden G, from the hand calculation
  in.Fext = in.P * kPi * G * G / 8;    // Pe = 4 F/(pi G^2) = P/2
  FlangeResult r = calcasmewnrf(in);
  ASSERT_NEAR(r.s.Pe, in.P / 2, 1e-9);
  EXPECT_EQ(r.sheet.has(Win::Warn, "lblwarn3"), r.s.Pe > in.P / 2);
  in.Fext *= 1.001;
  r = calcasmewnrf(in);
  EXPECT_EQ(cap(r, Win::Warn, "lblwarn3"), "y");
  in.loadCase = LoadCase::Pressure;  // never for the pressure-only case
  r = calcasmewnrf(in);
  EXPECT_FALSE(r.sheet.has(Win::Warn, "lblwarn3"));
  EXPECT_DOUBLE_EQ(r.s.Pd, in.P);
}

struct KCase {
  double A, B;
  bool warned;
};
class ChartLimitK : public testing::TestWithParam<KCase> {};
TEST_P(ChartLimitK, WarnsOnlyOutside102To5) {
  FlangeInput in = golden();
  in.c = 0;
  in.A = GetParam().A;
  in.Bu = GetParam().B;
  in.C = (in.A + in.Bu) / 2;
  in.h = 1.0;  // h/h0 and g1/g0 inside their limits
  const FlangeResult r = calcasmewnrf(in);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(r.sheet.has(Win::Warn, "lblwarn1"), GetParam().warned) << r.s.K;
  EXPECT_EQ(cap(r, Win::Out2, "lblhardcopywarn"), GetParam().warned ? "y" : "");
}
INSTANTIATE_TEST_SUITE_P(Flange, ChartLimitK,
                         testing::Values(KCase{10.2, 10, false}, KCase{10.19, 10, true}, KCase{50, 10, false},
                                         KCase{50.01, 10, true}));

TEST(FlangeBoundary, Pd5500LargeBoreReducesTheFlangeAllowables) {
  // PD 5500: k = 1 up to 1000 mm, (2/3)(1 + B/2000) between, 4/3 from 2000 mm.
  EXPECT_DOUBLE_EQ(pd5500LargeDiameterFactor(1000), 1.0);
  EXPECT_NEAR(pd5500LargeDiameterFactor(1500), 1.166667, 1e-6);
  EXPECT_DOUBLE_EQ(pd5500LargeDiameterFactor(2000), 4.0 / 3.0);
  for (double Bmm : {1000.0, 1500.0, 2000.0}) {
    FlangeInput in = golden();
    in.code = DesignCode::Pd5500;
    in.c = 0;
    in.Bu = Bmm / 25.4;
    in.A = in.Bu + 12;
    in.C = in.Bu + 7;
    in.Go = in.Bu + 2.5;
    in.Gi = in.Bu + 1;
    in.FD = in.Bu + 3;
    const FlangeResult r = calcasmewnrf(in);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const double k = Bmm <= 1000 ? 1 : Bmm < 2000 ? (2.0 / 3) * (1 + Bmm / 2000) : 4.0 / 3;
    EXPECT_EQ(cap(r, Win::Out1, "Lblhallh"), kit::Format(1.5 * 17500 / k, " ######.###")) << Bmm;
    EXPECT_EQ(cap(r, Win::Out1, "Lblrallc"), kit::Format(20000 / k, " ######.###")) << Bmm;
    // The matching blind keeps the allowables as entered.
    EXPECT_EQ(cap(r, Win::Blind, "sh"), "17500");
    EXPECT_EQ(r.sheet.visibleOf(Win::Out2, "lblbsrec"), 0);
    EXPECT_EQ(r.sheet.visibleOf(Win::Out2, "lblpcf"), 1);
  }
}

TEST(FlangeBoundary, CombinedLoadCaseAllowables) {
  // 0.8 (1.25 x 20000 + 0.25 x 17500) = 23500 in all eight ring allowables; hubs 1.5 Sfa, 1.5 Sfo.
  FlangeInput in = golden();
  in.loadCase = LoadCase::Combined;
  const FlangeResult r = calcasmewnrf(in);
  for (const char* l : {"Lblrallc", "Lbltallc", "Lblhrallc", "Lblhtallc", "Lblrallh", "Lbltallh", "Lblhrallh",
                        "Lblhtallh"})
    EXPECT_EQ(cap(r, Win::Out1, l), " 23500.") << l;
  EXPECT_EQ(cap(r, Win::Out1, "Lblhallc"), " 30000.");
  EXPECT_EQ(cap(r, Win::Out1, "Lblhallh"), " 26250.");
}

TEST(FlangeBoundary, FailedBoltAreaSuppressesThePassVerdict) {
  FlangeInput in = golden();
  in.y = 30000;  // Am2 = pi b G y / Sa = 16.03 > Ab = 11.648
  const FlangeResult r = calcasmewnrf(in);
  EXPECT_EQ(cap(r, Win::Out1, "boltstatus"), "Bolt area NOT adequate, Ab<Am");
  EXPECT_EQ(r.sheet.colorOf(Win::Out1, "lblam"), kRed);
  EXPECT_FALSE(r.pass);
  EXPECT_EQ(cap(r, Win::Out1, "lblottstr"), "Joint  is over-stressed !!");
  in.y = 10000;
  in.ar = 5.34346884 / 16;  // Ab just under Am
  const FlangeResult under = calcasmewnrf(in);
  EXPECT_FALSE(under.pass);
  // Shown with the digits that put Ab under Am, not equal to it.
  EXPECT_LT(under.sheet.val(Win::Out1, "lblab"), under.sheet.val(Win::Out1, "lblam"))
      << cap(under, Win::Out1, "lblab").toStdString() << " " << cap(under, Win::Out1, "lblam").toStdString();
}

// The checks beside a limit a hair each side of it: the shown numbers read
// as the verdict, never a failure beside equal numbers.
TEST(FlangeBoundary, AHairPastALimitShowsTheDigitsThatSaySo) {
  // Bolt spacing: equal is not adequate, and a spacing at or a hair over
  // the maximum may show equal to it; one a hair under is adequate and shows
  // under.
  struct Spacing {
    double actual, bsmax;
    bool adequate;
    const char *shownActual, *shownMax;
  } spacings[] = {{6.5, 6.5, false, " 6.5", " 6.5"},
                  {6.49999, 6.5, true, " 6.49999", " 6.5"},
                  {6.50001, 6.5, false, " 6.5", " 6.5"}};
  for (const Spacing& sp : spacings) {
    SCOPED_TRACE(sp.actual);
    BoltSpacing b;
    b.applied = true, b.actual = sp.actual, b.bsmax = sp.bsmax, b.limit = 3, b.bsc = 1.2;
    CaptionSheet s;
    EXPECT_EQ(writeBoltSpacing(s, false, b), sp.adequate);
    EXPECT_EQ(s.text(Win::Out2, "lblbsact").toStdString(), sp.shownActual);
    EXPECT_EQ(s.text(Win::Out2, "lblbsrec").toStdString(), sp.shownMax);
  }
  // The equivalent pressure against half the pressure shown beside it.
  EXPECT_EQ(equivalentPressure(150.0004, 300, true).toStdString(), " 150.0004");
  EXPECT_EQ(equivalentPressure(150.0004, 300, false).toStdString(), " 150.0");
  EXPECT_EQ(equivalentPressure(127.29, 300, false).toStdString(), " 127.29");
  // K = A/B a hair past the charts' 5.0: its caption (which the warnings
  // window shows beside "K <= 5.0") shows it past.
  FlangeInput in = golden();
  in.A = 5.0004 * (in.Bu + 2 * in.c);  // K = A / B on the corroded bore
  const FlangeResult r = calcasmewnrf(in);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(cap(r, Win::Out2, "lblk").toStdString(), " 5.0004");
  EXPECT_EQ(r.sheet.text(Win::Warn, "lblwarn1"), "y");
}

// Each check of the results windows 1 ulp and 7e-6 past its limit: never
// equal figures across the verdict, every number whole in its box (one unit
// of the last decimal it holds past the limit where none that fit tell them
// apart).
TEST(FlangeBoundary, OneUlpOr7e6PastALimitReadsSoWithinItsBox) {
  const auto fits = [](const QString& t, double twips) {
    EXPECT_LE(kit::textTwips(t), kit::textRoom(twips, false)) << t.toStdString();
  };
  for (const auto& [name, over] : {std::pair{"1 ulp", 0.0}, std::pair{"7e-6", 7e-6}}) {
    SCOPED_TRACE(name);
    const auto past = [over](double limit, double sign) {
      return over == 0 ? std::nextafter(limit, sign * 1e300) : limit + sign * over;
    };
    // A stress over its allowable, " ######.###" in boxes its places fill.
    CaptionSheet s;
    const QString stress = QStringLiteral(" ######.###");
    s.set(Win::Out1, "s", kit::Format(past(2000, 1), stress));
    s.set(Win::Out1, "a", kit::Format(2000, stress));
    EXPECT_FALSE(percentageCheck(s, Win::Out1, "s", "a", "p", past(2000, 1), 2000, stress, stress));
    EXPECT_GT(s.val(Win::Out1, "s"), s.val(Win::Out1, "a"));
    EXPECT_GT(s.val(Win::Out1, "p"), 100);
    fits(s.text(Win::Out1, "s"), Box::Stress);
    fits(s.text(Win::Out1, "p"), Box::Percent);
    // Ab short of Am.
    CaptionSheet b;
    boltAreaCaptions(b, Win::Out1, 11.648, past(11.648, -1), true, QStringLiteral(" ###0.000"));
    EXPECT_LT(b.val(Win::Out1, "lblab"), b.val(Win::Out1, "lblam"));
    fits(b.text(Win::Out1, "lblab"), Box::BoltArea);
    fits(b.text(Win::Out1, "lblam"), Box::BoltArea);
    // The spacing past its maximum (equal is not adequate).
    BoltSpacing sp;
    sp.applied = true, sp.actual = past(6.5, 1), sp.bsmax = 6.5, sp.limit = 3, sp.bsc = 1.2;
    CaptionSheet c;
    EXPECT_FALSE(writeBoltSpacing(c, false, sp));
    EXPECT_GE(c.val(Win::Out2, "lblbsact"), c.val(Win::Out2, "lblbsrec"));
    fits(c.text(Win::Out2, "lblbsact"), Box::Spacing);
    // Pe over half the P shown.
    const QString pe = equivalentPressure(past(150, 1), 300, true);
    EXPECT_GT(kit::Val(pe), 150) << pe.toStdString();
    fits(pe, Box::Pressure);
  }
}

// The percentage shows the captions' quotient ("###.#"); the check is decided
// on the unrounded stress against the unrounded allowable, and a stress a
// hair over shows the digits that put it over: the stress and allowable
// where they would read equal, the percentage where it would read "100.".
TEST(FlangeBoundary, CheckDecidedOnUnroundedValuesWhateverThePercentageShows) {
  struct Row {
    double stress, allow;
    const char *stressShown, *allowShown, *pct;
    bool pass;
  };
  const Row rows[] = {
      {20000, 20000, " 20000.", " 20000.", "100.", true},
      {19999.9, 20000, " 19999.9", " 20000.", "100.", true},
      {20009, 20000, " 20009.", " 20000.", "100.05", false},  // 0.045 % over
      {20010, 20000, " 20010.", " 20000.", "100.1", false},
      {11984.829, 11984, " 11984.829", " 11984.", "100.01", false},  // 0.0069 % over
      // 0.0004 psi over: " 20000." beside " 20000." no more. The pattern's
      // own places fill the 840 twip box (" 20000.0004" would be cut off):
      // the stress reads one unit of its last decimal over, the percentage
      // (100.000005) one unit of the last its box holds.
      {20000.0004, 20000, " 20000.001", " 20000.", "100.001", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stressShown);
    CaptionSheet s;
    const QString stress = QStringLiteral(" ######.###");
    // As the results window first writes them.
    s.set(Win::Out1, "s", kit::Format(r.stress, stress));
    s.set(Win::Out1, "a", kit::Format(r.allow, stress));
    EXPECT_EQ(percentageCheck(s, Win::Out1, "s", "a", "p", r.stress, r.allow, stress, stress), r.pass);
    EXPECT_EQ(s.text(Win::Out1, "s").toStdString(), r.stressShown);
    EXPECT_EQ(s.text(Win::Out1, "a").toStdString(), r.allowShown);
    EXPECT_EQ(s.text(Win::Out1, "p").toStdString(), r.pct);
    for (const char* l : {"s", "a", "p"}) EXPECT_EQ(s.colorOf(Win::Out1, l) == kRed, !r.pass) << l;
  }
}

// t = 1e308 overflows the flange factors: the run says the results are too
// large, not that lambda is zero.
TEST(FlangeBoundary, HugeThicknessIsTooLargeNotLambdaZero) {
  FlangeInput in = golden();
  in.t = 1e308;
  const FlangeResult r = calcasmewnrf(in);
  EXPECT_EQ(r.fatal, "Fatal Error - The input gives results too large to calculate. Check the values entered.");
  EXPECT_TRUE(r.sheet.windows().isEmpty());
}

// Table 2-5.2 gasket contact, worked by hand:
//   flat 14.0 x 13.0: b0 = 0.25 -> b = b0, G = (14 + 13)/2 = 13.5;
//   flat 14.5 x 13.0: b0 = 0.375 -> b = 0.5 sqrt(0.375) = 0.306186, G = 14.5 - 2b = 13.887628;
//   ring joint Gr 14, w 0.5: b0 = w/8 = 0.0625, contact 14.5 x 13.5, G = 14.0;
//   ring joint Gr 14, w 4: b0 = 0.5 -> b = 0.353553, contact 18 x 10, G = 18 - 2b = 17.292893.
TEST(GasketContact, FlatAndRingJointByHand) {
  struct Row {
    GasketContact g;
    double outer, inner, b0, b, G;
  };
  const Row rows[] = {{flatGasket(14.0, 13.0), 14.0, 13.0, 0.25, 0.25, 13.5},
                      {flatGasket(14.5, 13.0), 14.5, 13.0, 0.375, 0.306186, 13.887628},
                      {ringJointGasket(14, 0.5), 14.5, 13.5, 0.0625, 0.0625, 14.0},
                      {ringJointGasket(14, 4), 18, 10, 0.5, 0.353553, 17.292893}};
  for (const Row& r : rows) {
    EXPECT_DOUBLE_EQ(r.g.outer, r.outer);
    EXPECT_DOUBLE_EQ(r.g.inner, r.inner);
    EXPECT_DOUBLE_EQ(r.g.b0, r.b0);
    EXPECT_NEAR(r.g.b, r.b, 1e-6);
    EXPECT_NEAR(r.g.G, r.G, 1e-6);
  }
  // A ring-joint weld neck seats on the ring, whatever the gasket cells hold.
  FlangeInput in = golden();
  in.facing = Facing::RingJoint;
  in.Gr = 14;
  in.w = 0.5;
  const FlangeCalc c = narrowFaceCalc(in);
  ASSERT_TRUE(c.fatal.isEmpty()) << c.fatal.toStdString();
  EXPECT_DOUBLE_EQ(c.s.b0, 0.0625);
  EXPECT_DOUBLE_EQ(c.s.G, 14.0);
}

// The calculation takes a tiny flange allowable; its caption shows 0, so the
// percentages have no value and the captions refuse the run: a message, no
// verdict, no captions.
TEST(FlangeCaptions, AllowableShownAsZeroRefusesTheRun) {
  FlangeInput in = golden();
  in.Sfa = 1e-4;  // psi: 1.5 Sfa shows " 0." with three decimals
  const FlangeCalc calc = narrowFaceCalc(in);
  ASSERT_TRUE(calc.fatal.isEmpty()) << calc.fatal.toStdString();
  const FlangeResult r = narrowFaceCaptions(in, calc, "ASME VIII WN RF Analysis");
  EXPECT_EQ(r.fatal, "Fatal Error - An allowable stress shows as zero: the percentage of allowable has no value.");
  EXPECT_FALSE(r.pass);
  EXPECT_FALSE(r.warning);
  EXPECT_TRUE(r.sheet.windows().isEmpty());
}

struct FatalCase {
  const char* name;
  std::function<void(FlangeInput&)> change;
  bool fullFace;
};
class FatalInput : public testing::TestWithParam<FatalCase> {};
TEST_P(FatalInput, StopsWithAMessageAndNoResults) {
  FlangeInput in = golden();
  GetParam().change(in);
  const FlangeResult r = GetParam().fullFace ? calcasmefullf(in) : calcasmewnrf(in);
  EXPECT_TRUE(r.fatal.startsWith("Fatal Error - ")) << r.fatal.toStdString();
  EXPECT_FALSE(r.pass);
}
INSTANTIATE_TEST_SUITE_P(
    Flange, FatalInput,
    testing::Values(FatalCase{"KOne", [](FlangeInput& i) { i.A = i.Bu + 2 * i.c; }, false},
                    FatalCase{"KBelowOne", [](FlangeInput& i) { i.A = 10; }, false},
                    FatalCase{"NoHub", [](FlangeInput& i) { i.h = 0; }, false},
                    FatalCase{"HugeBoltCount", [](FlangeInput& i) { i.n = 1e308; }, false},
                    FatalCase{"FractionalBoltCount", [](FlangeInput& i) { i.n = 8.5; }, false},
                    FatalCase{"FullFaceBoltCount",
                              [](FlangeInput& i) {
                                i.facing = Facing::FullFace;
                                i.Go = 23;
                                i.Gi = 12.5;
                                i.n = 1e6;
                              },
                              true},
                    FatalCase{"ZeroArmHC",
                              [](FlangeInput& i) {
                                i.facing = Facing::FullFace;
                                i.A = i.C;
                                i.Go = 19;
                                i.Gi = 12.5;
                              },
                              true},
                    FatalCase{"BoltHolesFillCircle",
                              [](FlangeInput& i) {
                                i.facing = Facing::FullFace;
                                i.Go = 23;
                                i.Gi = 12.5;
                                i.D = 4.0;
                              },
                              true}),
    [](const testing::TestParamInfo<FatalCase>& i) { return std::string(i.param.name); });

// Inputs at the edge of the number range: every flange type, narrow and full
// face, with a pressure or an outside diameter of 1e308 ends in a "Fatal Error - "
// message and no captions at all, never an Inf or NaN on screen; a huge A is
// not reported as K <= 1.
struct EdgeCase {
  const char* name;
  const char* worked;  // hand case
  std::function<void(FlangeInput&)> change;
};
class RangeEdge : public testing::TestWithParam<EdgeCase> {};
TEST_P(RangeEdge, OverflowIsRefusedWithNoResults) {
  const hand::Case& k = hand::byName(GetParam().worked);
  FlangeInput in = hand::inputOf(k);
  GetParam().change(in);
  const FlangeResult r = in.facing == Facing::FullFace      ? calcasmefullf(in)
                         : in.type == FlangeType::WeldNeck ? calcasmewnrf(in)
                         : in.type == FlangeType::SlipOn   ? calcasmesorf(in)
                                                           : calcasmeflat(in);
  EXPECT_TRUE(r.fatal.startsWith("Fatal Error - ")) << r.fatal.toStdString();
  EXPECT_FALSE(r.fatal.contains("<= 1")) << r.fatal.toStdString();
  EXPECT_FALSE(r.pass);
  EXPECT_TRUE(r.sheet.windows().isEmpty());
}
const auto hugeP = [](FlangeInput& i) { i.P = 1e308; };
const auto hugeA = [](FlangeInput& i) { i.A = 1e308; };
INSTANTIATE_TEST_SUITE_P(
    Flange, RangeEdge,
    testing::Values(EdgeCase{"WeldNeckPressure", "GoldenWeldNeck", hugeP}, EdgeCase{"WeldNeckA", "GoldenWeldNeck", hugeA},
                    EdgeCase{"SlipOnPressure", "SlipOn", hugeP}, EdgeCase{"SlipOnA", "SlipOn", hugeA},
                    EdgeCase{"FlatPressure", "FlatPlate", hugeP}, EdgeCase{"FlatA", "FlatPlate", hugeA},
                    EdgeCase{"FullFaceWeldNeckPressure", "FullFaceWeldNeck", hugeP},
                    EdgeCase{"FullFaceSlipOnA", "FullFaceSlipOn", hugeA},
                    EdgeCase{"FullFaceFlatPressure", "FullFaceFlatPlate", hugeP},
                    EdgeCase{"WeldNeckMoment", "GoldenWeldNeck", [](FlangeInput& i) {
                               i.loadCase = LoadCase::PressureWeight;
                               i.Mext = 1e308;
                             }}),
    [](const testing::TestParamInfo<EdgeCase>& i) { return std::string(i.param.name); });

TEST(ShapeFactors, ClosedFormValuesAndRefusals) {
  // K = 2: T 1.50664, U 3.2561, Y 2.96306, Z 1.66667 (Fig. 2-7.1 equations).
  const ShapeFactors s = shapeFactors(2.0);
  EXPECT_EQ(kit::Format(s.T, " ##.#####"), " 1.50664");
  EXPECT_EQ(kit::Format(s.U, " ##.#####"), " 3.2561");
  EXPECT_EQ(kit::Format(s.Y, " ##.#####"), " 2.96306");
  EXPECT_EQ(kit::Format(s.Z, " ##.#####"), " 1.66667");
  EXPECT_FALSE(shapeFactors(1.0).ok);
  EXPECT_FALSE(shapeFactors(0.9).ok);
  // Table 2-7.1: integral g1/g0 = 2, h/h0 = 0.5: F 0.82566, V 0.22727, f 1.22607;
  // g1/g0 = 1, h/h0 = 0.1: f = C36/(1 + A) = 0.82004 floored to 1.
  HubFactors h = hubFactors(HubKind::Integral, 2, 0.5);
  EXPECT_NEAR(h.F, 0.82566, 5e-6);
  EXPECT_NEAR(h.V, 0.22727, 5e-6);
  EXPECT_NEAR(h.f, 1.22607, 5e-6);
  h = hubFactors(HubKind::Integral, 1, 0.1);
  EXPECT_NEAR(h.fRaw, 0.82004, 5e-6);
  EXPECT_EQ(h.f, 1.0);
  h = hubFactors(HubKind::Loose, 2, 0.5);  // FL 1.60817, VL 0.91769
  EXPECT_NEAR(h.F, 1.60817, 5e-6);
  EXPECT_NEAR(h.V, 0.91769, 5e-6);
  EXPECT_EQ(h.f, 1.0);
  EXPECT_FALSE(hubFactors(HubKind::Integral, 2, 0).ok);  // C = 0 divides from C4 on
}

}  // namespace
