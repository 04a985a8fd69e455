// EN 13445-3 weld-neck, slip-on and full-face flanges and PD 5500 full-face
// flanges against hand calculations from the code clauses
// (tests/flange/hand/weldneck_cen.py, fullface_cen.py), caption by caption.
//
// Golden weld neck (EN 13445-3 11.5, SI, RF flat, "Pressure"): corroded
// B = 307.9 + 3 = 310.9, g0 6.5, g1 16.5 mm; b0 = (385 - 325)/4 = 15 mm above
// 6.35: b = 0.5 sqrt(b0) = 9.7596 mm, G = 385 - 2b = 365.48 mm;
// Wo = (pi/4) G^2 P + 2 pi b G m P = 6.6614e5 N, Am = Wo/Sbo = 4827.33 mm2,
// Ab = 16 x 519 = 8304 mm2; Mo = 3.55149e7 N.mm; K = 1.65648,
// F = .68983, V = .09678 (closed forms of the charts), lambda = 2.3317;
// cF = max(1, sqrt((pi C/n)/(2 db + 6t/(m + 0.5)))) = max(1, .886) = 1;
// design hub + tangential (SH + ST)/2 = 144.434 against f = 133: 108.6 %,
// over-stressed. With t = 52 mm every row passes (largest 96.1 %).
//
// Golden full face (SI slip-on, gasket 340/222 beyond C 295): b0' = min(340 -
// 295, 295 - 222) = 45 mm, b' = 4 sqrt(45) = 26.8328 mm, G = C - (dh + 5) =
// 268 mm; MR = HD hD + HG hG + HT hT with hD = (C - B - g1)/2 = 32.5,
// hG = (dh + 5)/2 = 13.5, hT = (C - B + dh + 5)/4 = 25 mm: 1.98091e6 N.mm;
// hR = (340 - 295 + 22)/4 = 16.75 mm, Wo = H + HG + HR = 1.93634e5 N;
// Wgs = pi C b' y = 2.73533e5 N, Am = 1709.66 mm2 <= Ab 1800;
// tp = sqrt(6 MR/(f (pi C - n dh))) = 11.486 mm <= 24.
// PD 5500: arc pitch pi C/n = 115.85, ts = (m + 0.5)(pitch - 2 db)/6 =
// 31.603 > 24: over-stressed. EN 13445-3: chord C sin(pi/n) = 112.89 above
// smax = 2 dh + 6t/(m + 0.5) = 101.6: over-stressed.
#include <gtest/gtest.h>

#include <cmath>

#include "cen_case.h"
#include "kit/verdictdigits.h"

namespace {

using namespace flange;

struct Expect {
  char win;
  const char* label;
  const char* text;
  bool red = false;
};

struct Golden {
  const char* name;
  cen::Cells cells;
  FlangeType type;
  Facing facing;
  DesignCode code;
  std::vector<Expect> captions;
  bool pass;
  bool warning = false;
};

void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

FlangeResult run(const Golden& g) {
  const FlangeInput in = cen::input(g.cells, g.type, g.facing, g.code);
  if (g.facing == Facing::FullFace) return g.code == DesignCode::Pd5500 ? calc5500fullf(in) : calccenfullf(in);
  return g.type == FlangeType::WeldNeck ? calccenwnrf(in) : calccensorf(in);
}

const char* win(char w) { return w == '1' ? Win::Out1 : Win::Out2; }

const std::vector<Expect> kFullFaceCommon = {
    {'2', "lblhan", " 0."},  // straight hub, g1 = g0: the angle shows 0
    {'1', "lblb0gas", " 45."},       {'1', "lblbgas", " 26.8328"},  {'1', "Lblggas", " 268."},
    {'1', "lblp", " 10.0"},          {'1', "lblmop", " 1.98091 e+6"}, {'1', "lblwm1", " 1.93634 e+5"},
    {'1', "lblwm2", " 2.73533 e+5"}, {'1', "lblam1", " 1210.27"},    {'1', "lblam2", " 1709.66"},
    {'1', "lblam", " 1709.66"},      {'1', "lblab", " 1800."},       {'1', "Lbltp", " 11.486"},
    {'1', "Label45", " 24."},        {'1', "lblhp", " 16.75"},       {'1', "lblh", " 1.18263 e+5"},
    {'2', "lblhhd", " 32.5"},        {'2', "lblhht", " 25."},        {'2', "lblhg", " 1.68381 e+4"},
    {'1', "Label39", "full"},        {'1', "Label1", "b0' = "},      {'1', "boltstatus", "Bolt area adequate, Ab>=Am"}};

const std::vector<Expect> kMetalCommon = {
    {'1', "lblb0gas", " 10."},      {'1', "lblbgas", " 7.9687"},    {'1', "Lblggas", " 254.06"},
    {'1', "lblmop", " 1.59939 e+6"}, {'1', "lblwm1", " 1.21777 e+5"}, {'1', "lblam1", " 761.15"},
    {'1', "lblam", " 761.15"},      {'1', "Lbltp", " 10.321"},      {'1', "lblhp", " 22.5"},
    {'1', "lblh", " 5.06933 e+4"},  {'2', "lblhhd", " 32.5"},       {'2', "lblhht", " 28.48"},
    {'2', "lblhhg", " 22.5"},       {'2', "lblhg", " 7.10842 e+4"}, {'1', "lblw", " 5.06933 e+4"},
    {'2', "lblhd", " 3.87057 e+4"}, {'2', "lblht", " 1.19876 e+4"}, {'1', "Label39", "metal"},
    {'1', "gaskettype", "Calculation assumes full face with metal-metal contact at outer edge."},
    {'1', "lblottstr", "Stresses within limits"}};

std::vector<Expect> plus(std::vector<Expect> a, std::initializer_list<Expect> b) {
  a.insert(a.end(), b);
  return a;
}

std::vector<Golden> goldens() {
  const auto wn = cen::goldenWeldNeck();
  const auto ff = cen::goldenFullFace();
  const auto metal = cen::with(ff, {{"Textgdo", 270}, {"Textgdi", 230}});
  const std::vector<Expect> wnCommon = {
      {'1', "lblb0gas", " 15."},        {'1', "lblbgas", " 9.7596"},     {'1', "Lblggas", " 365.48"},
      {'1', "lblwm1", " 6.6614 e+5"},   {'1', "lblwm2", " 2.85737 e+5"}, {'1', "lblam1", " 4827.33"},
      {'1', "lblam", " 4827.33"},       {'1', "lblab", " 8304."},        {'1', "lblmop", " 3.55149 e+7"},
      {'1', "lblmatm", " 4.0785 e+7"},  {'1', "lblaxstr", " 47.831"},    {'2', "lblffi", " .68983"},
      {'2', "lblvvi", " .09678"},       {'2', "lblfff", " 1."},          {'2', "lblpcf", " 1."},
      {'2', "lblh0", " 44.954"},        {'2', "Label41", "EN13345-3 cF="}, {'2', "Label96", "h/I0   ="},
      {'2', "Label97", "I0       ="},   {'2', "lblhan", " 11.31"}};
  return {
      {"EnWeldNeckGolden", wn, FlangeType::WeldNeck, Facing::RfFlat, DesignCode::En13445,
       plus(wnCommon, {{'2', "lbllam", " 2.3317e+0"},
                       {'1', "Label98", " .706"},
                       {'1', "lblshstop", " 144.434", true},
                       {'1', "Lblhtallh", " 133.", true},
                       {'1', "Label73", "108.6", true},
                       {'1', "lblshstatm", " 165.867"},
                       {'1', "Label68", "99.9"},
                       {'1', "Lblsbop", " 80.223"},
                       {'1', "Label58", "58.1"},
                       {'1', "lblottstr", "Joint  is over-stressed !!"}}),
       false},
      {"EnWeldNeckThick", cen::with(wn, {{"Textt", 52}}), FlangeType::WeldNeck, Facing::RfFlat,
       DesignCode::En13445,
       plus(wnCommon, {{'2', "lbllam", " 2.7152e+0"},
                       {'1', "lblshstop", " 127.749"},
                       {'1', "Label73", "96.1"},
                       {'1', "lblottstr", "Stresses within limits"}}),
       true},
      {"EnSlipOn", cen::with(wn, {{"Textg0", 12}, {"Textb", 325}, {"Texth", 40}}), FlangeType::SlipOn,
       Facing::RfFlat, DesignCode::En13445,
       {{'1', "lblwm1", " 6.6614 e+5"},
        {'1', "lblam1", " 4827.33"},
        {'1', "lblmop", " 3.52496 e+7"},
        {'2', "lblhan", " 8.53"},
        {'2', "Label107", "Hub angle exceeds 7 deg."},
        {'2', "lblh0", " 58.686"},
        {'2', "lblffi", " 1.17718"},
        {'2', "lblvvi", " .47885"},
        {'2', "lbllam", " 2.8314e+0"},
        {'2', "lblpcf", " 1."},
        {'2', "Label41", "(EN13445-3) CF="},
        {'2', "lblhhd", " 61."},
        {'1', "Label98", " 1.258"},
        {'1', "lblshstop", " 129.664"},
        {'1', "Label73", "97.5"},
        {'1', "lblstrp", " 119.905"},
        {'1', "lblottstr", "Stresses within limits"}},
       true, true},  // J 1.181 above 1
      {"Pd5500FullFace", ff, FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500,
       plus(kFullFaceCommon, {{'1', "Lblts", " 31.603", true},
                              {'1', "Lblbspc", " 115.85"},
                              {'1', "Label38", "BS5500 Full Face Analysis"},
                              {'1', "lblottstr", "Joint  is over-stressed !!"}}),
       false},
      // The full-face slip-on corroded by ca 1.5 mm, as every type now is
      // (fullface_cen.py golden(c=1.5)): B = 222 + 3 = 225, g1 = 6.5,
      // hD = (C - B - g1)/2 = (295 - 225 - 6.5)/2 = 31.75 mm, HD = pi/4 225^2
      // (1 MPa) = 39760.8 N; uncorroded 32.5 and 38705.7.
      {"Pd5500FullFaceCorroded", cen::with(ff, {{"Textca", 1.5}}), FlangeType::SlipOn, Facing::FullFace,
       DesignCode::Pd5500,
       {{'2', "lblhhd", " 31.75"},
        {'2', "lblhd", " 3.97589 e+4"},
        {'2', "lblhht", " 24.25"},
        {'1', "lblmop", " 1.94491 e+6"},
        {'1', "lblwm1", " 1.91484 e+5"},
        {'1', "Lbltp", " 11.381"},
        {'1', "Lblts", " 31.603", true},
        {'1', "lblottstr", "Joint  is over-stressed !!"}},
       false},
      {"EnFullFace", ff, FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445,
       plus(kFullFaceCommon, {{'1', "Lblts", " 101.6", true},
                              {'1', "Label37", "Max allowable bolt spacing:", true},
                              {'1', "Lblbspc", " 112.89"},
                              {'1', "Label9", "W.amb="},
                              {'1', "Label10", "W.op="},
                              {'1', "Label27", "MR ="},
                              {'1', "Label38", "CEN Full Face Analysis"},
                              {'1', "lblottstr", "Joint  is over-stressed !!"}}),
       false},
      {"Pd5500Metal", metal, FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500, kMetalCommon, true},
      {"EnMetal", metal, FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445,
       plus(kMetalCommon, {{'1', "Label36", "Thickness Required for Pressure:       t(e)="}}), true},
  };
}

class CenGolden : public testing::TestWithParam<Golden> {};

TEST_P(CenGolden, CaptionsAgreeWithTheHandCalculation) {
  const Golden& g = GetParam();
  const FlangeResult r = run(g);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  for (const Expect& e : g.captions) {
    EXPECT_EQ(r.sheet.text(win(e.win), e.label).toStdString(), e.text) << e.win << " " << e.label;
    if (std::string(e.label) != "lblottstr")
      EXPECT_EQ(r.sheet.colorOf(win(e.win), e.label) == kRed, e.red) << "colour of " << e.label;
  }
  EXPECT_EQ(r.pass, g.pass);
  EXPECT_EQ(r.sheet.colorOf(Win::Out1, "lblottstr"), g.pass ? kBlue : kRed);
  EXPECT_EQ(r.sheet.visibleOf(Win::Out1, "lblottstr"), 1);
  EXPECT_EQ(r.warning, g.warning);
  // Nothing on any window reads inf or NaN.
  for (const QString& w : r.sheet.windows())
    for (auto it = r.sheet.window(w).cbegin(); it != r.sheet.window(w).cend(); ++it)
      EXPECT_FALSE(it->text.contains(QStringLiteral("inf"), Qt::CaseInsensitive) || it->text.contains("nan", Qt::CaseInsensitive))
          << it.key().toStdString() << " " << it->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cen, CenGolden, testing::ValuesIn(goldens()),
                         [](const testing::TestParamInfo<Golden>& i) { return std::string(i.param.name); });

// Under EN 13445-3 no seating rigidity index is computed: neither written
// nor tested, its pair hidden; no bolt spacing rows and no blind data.
TEST(CenWeldNeck, NoSeatingIndexNoSpacingNoBlindData) {
  FlangeInput in = cen::input(cen::goldenWeldNeck(), FlangeType::WeldNeck, Facing::RfFlat, DesignCode::En13445);
  in.boltSpacingCorrection = true;
  const FlangeResult r = calccenwnrf(in);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_FALSE(r.sheet.has(Win::Out1, "rigds") && !r.sheet.text(Win::Out1, "rigds").isEmpty());
  EXPECT_EQ(r.sheet.visibleOf(Win::Out1, "rigds"), 0);
  EXPECT_EQ(r.sheet.visibleOf(Win::Out2, "lblbsrec"), 0);
  EXPECT_FALSE(r.sheet.has(Win::Out1, "Lblspacingsatus"));
  EXPECT_TRUE(r.sheet.window(Win::Blind).isEmpty());
  EXPECT_TRUE(r.sheet.window(Win::Check).isEmpty());
  EXPECT_EQ(r.sheet.text(Win::Out2, "Label32"), QString(QChar(0xDF)) + "T =");
  EXPECT_EQ(r.sheet.text(Win::Out2, "Label38"), QString(QChar(0xDF)) + "f =");
  EXPECT_EQ(r.sheet.visibleOf(Win::Out2, "lblpcf"), 1);
}

// cF scales the flange stresses, not the bolt stresses: 8 bolts on C 450
// space 176.71 mm against 2 db + 6t/(m + 0.5) = 156 mm (t 52), cF = 1.064;
// design hub stress 164.483 against 154.543 with 16 bolts.
TEST(CenWeldNeck, PitchFactorScalesFlangeStressesOnly) {
  const cen::Cells sixteen = cen::with(cen::goldenWeldNeck(), {{"Textt", 52}});
  const cen::Cells eight = cen::with(sixteen, {{"Textnb", 8}, {"Textba", 1038}});
  const auto run = [](const cen::Cells& c) {
    return calccenwnrf(cen::input(c, FlangeType::WeldNeck, Facing::RfFlat, DesignCode::En13445));
  };
  const FlangeResult a = run(sixteen), b = run(eight);
  EXPECT_EQ(b.sheet.text(Win::Out2, "lblpcf"), " 1.064");
  EXPECT_EQ(b.sheet.text(Win::Out1, "lblshop"), " 164.483");
  EXPECT_EQ(a.sheet.text(Win::Out1, "lblshop"), " 154.543");
  EXPECT_EQ(b.sheet.text(Win::Out1, "Lblsbop"), a.sheet.text(Win::Out1, "Lblsbop"));
}

// Inputs that have no calculation: a message, no results.
struct Refused {
  const char* name;
  cen::Cells cells;
  FlangeType type;
  Facing facing;
  DesignCode code;
  bool si;
  const char* message;
};

void PrintTo(const Refused& k, std::ostream* os) { *os << k.name; }

class CenRefused : public testing::TestWithParam<Refused> {};

TEST_P(CenRefused, StopsWithItsMessageAndNoResults) {
  const Refused& k = GetParam();
  const FlangeInput in = cen::input(k.cells, k.type, k.facing, k.code, LoadCase::Pressure, k.si);
  const FlangeResult r = k.facing == Facing::FullFace
                             ? (k.code == DesignCode::Pd5500 ? calc5500fullf(in) : calccenfullf(in))
                             : (k.type == FlangeType::WeldNeck ? calccenwnrf(in) : calccensorf(in));
  EXPECT_TRUE(r.fatal.startsWith(QString::fromLatin1(k.message))) << r.fatal.toStdString();
  EXPECT_TRUE(r.sheet.windows().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cen, CenRefused,
    testing::Values(
        Refused{"EnglishWeldNeck", cen::goldenWeldNeck(), FlangeType::WeldNeck, Facing::RfFlat, DesignCode::En13445,
                false, "CEN Code allows only metric units"},
        Refused{"EnglishFullFace", cen::goldenFullFace(), FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445,
                false, "CEN Code allows only metric units"},
        // K = 1 once the corrosion allowance widens the bore: A = B + 2c.
        Refused{"KOne", cen::with(cen::goldenWeldNeck(), {{"Texta", 310.9}, {"Textc", 309}}), FlangeType::WeldNeck,
                Facing::RfFlat, DesignCode::En13445, true, "Fatal Error - Flange outside diameter must exceed"},
        Refused{"NegativeCorrosion", cen::with(cen::goldenWeldNeck(), {{"Textca", -1}}), FlangeType::WeldNeck,
                Facing::RfFlat, DesignCode::En13445, true, "Fatal Error - Corrosion allowance must not be negative"},
        Refused{"NegativeCorrosionFullFace", cen::with(cen::goldenFullFace(), {{"Textca", -1}}), FlangeType::WeldNeck,
                Facing::FullFace, DesignCode::Pd5500, true, "Fatal Error - Corrosion allowance must not be negative"},
        // 8 holes of 116 mm fill pi x 295 = 926.8 mm of bolt circle.
        Refused{"HolesFillBoltCircle", cen::with(cen::goldenFullFace(), {{"Textbhd", 116}}), FlangeType::SlipOn,
                Facing::FullFace, DesignCode::En13445, true, "Fatal Error - Bolt holes fill the bolt circle"},
        Refused{"MetalContactWithoutEdge",
                cen::with(cen::goldenFullFace(), {{"Texta", 295}, {"Textgdo", 270}, {"Textgdi", 230}}),
                FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500, true,
                "Fatal Error - Flange outside diameter A must exceed the bolt circle"},
        // A pressure at the end of the number range overflows: a message, never inf on screen.
        Refused{"HugePressureWeldNeck", cen::with(cen::goldenWeldNeck(), {{"Textp", 1e308}}), FlangeType::WeldNeck,
                Facing::RfFlat, DesignCode::En13445, true, "Fatal Error - The input gives results too large"},
        Refused{"HugePressureFullFace", cen::with(cen::goldenFullFace(), {{"Textp", 1e308}}), FlangeType::SlipOn,
                Facing::FullFace, DesignCode::Pd5500, true, "Fatal Error - The input gives results too large"},
        Refused{"ReactionDiameterZero", cen::with(cen::goldenFullFace(), {{"Textbhd", 300}, {"Textnb", 1}}),
                FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445, true,
                "Fatal Error - Gasket reaction diameter G is zero or negative"}),
    [](const testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

// ---- boundaries ----

FlangeResult weldNeck(const cen::Cells& c, LoadCase load = LoadCase::Pressure) {
  return calccenwnrf(cen::input(c, FlangeType::WeldNeck, Facing::RfFlat, DesignCode::En13445, load));
}

// b0 = (Gdo - 325)/4 at 6.35 mm keeps b = b0 and G the mean diameter; above
// it b = 0.5 sqrt(b0) and G = Gco - 2b.
TEST(CenBoundaries, GasketWidthThreshold) {
  const FlangeResult at = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Textgdo", 350.4}}));
  EXPECT_EQ(at.sheet.text(Win::Out1, "lblbgas"), " 6.35");
  EXPECT_EQ(at.sheet.text(Win::Out1, "Lblggas"), " 337.7");
  const FlangeResult above = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Textgdo", 350.5}}));
  EXPECT_EQ(above.sheet.text(Win::Out1, "lblb0gas"), " 6.375");
  EXPECT_EQ(above.sheet.text(Win::Out1, "lblbgas"), " 6.3625");  // 0.5 sqrt(6.375/25.4) in.
  EXPECT_EQ(above.sheet.text(Win::Out1, "Lblggas"), " 337.78");
}

// A weld-neck hub of exactly 1 in 3 shows 18.44 degrees: above 18.43, flagged.
// A slip-on hub at 7.0 degrees as shown is not flagged; the next step above is.
TEST(CenBoundaries, HubSlopeAndAngle) {
  const FlangeResult steep = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Texth", 30}}));
  EXPECT_EQ(steep.sheet.text(Win::Out2, "lblhan"), " 18.44");
  EXPECT_EQ(steep.sheet.text(Win::Out2, "Label107"), "Hub slope exceeds 1 in 3");
  EXPECT_FALSE(weldNeck(cen::goldenWeldNeck()).sheet.has(Win::Out2, "Label107"));
  const auto slipOn = [](double g1) {
    return calccensorf(cen::input(cen::with(cen::goldenWeldNeck(), {{"Textg0", 8}, {"Textg1", g1}, {"Texth", 100}}),
                                  FlangeType::SlipOn, Facing::RfFlat, DesignCode::En13445));
  };
  const FlangeResult seven = slipOn(20.2784);
  EXPECT_EQ(seven.sheet.text(Win::Out2, "lblhan"), " 7.");
  EXPECT_FALSE(seven.sheet.has(Win::Out2, "Label107"));
  EXPECT_EQ(slipOn(20.28).sheet.text(Win::Out2, "Label107"), "Hub angle exceeds 7 deg.");
}

// Pe against P/2 (20 bar on G 365.48 mm needs 19.17 kN.m): below it no
// warning, above it the warning flag and lblwarn3; "Pressure" never warns.
TEST(CenBoundaries, EquivalentPressureWarning) {
  const auto withMoment = [](double kNm, LoadCase load) {
    return weldNeck(cen::with(cen::goldenWeldNeck(), {{"Textmo", kNm}, {"Textt", 60}}), load);
  };
  const FlangeResult below = withMoment(19.152, LoadCase::PressureWeight);
  EXPECT_FALSE(below.warning);
  EXPECT_FALSE(below.sheet.has(Win::Warn, "lblwarn3"));
  const FlangeResult above = withMoment(19.19, LoadCase::PressureWeight);
  EXPECT_TRUE(above.warning);
  EXPECT_EQ(above.sheet.text(Win::Warn, "lblwarn3"), "y");
  EXPECT_FALSE(withMoment(19.19, LoadCase::Pressure).warning);
  // Full face: the same rule on its own G.
  const FlangeResult ff = calccenfullf(cen::input(cen::with(cen::goldenFullFace(), {{"Textmo", 5}}),
                                                  FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445,
                                                  LoadCase::Combined));
  EXPECT_TRUE(ff.warning);
  EXPECT_EQ(ff.sheet.text(Win::Warn, "lblwarn3"), "y");
}

// Checkext off: the gasket loads use P, the operating bolt load and Am1 the
// design pressure, so the shown Wm1/Sbo is the shown Am1.
TEST(CenBoundaries, OperatingBoltAreaFromDesignPressure) {
  FlangeInput in = cen::input(cen::with(cen::goldenWeldNeck(), {{"Textmo", 10}}), FlangeType::WeldNeck,
                              Facing::RfFlat, DesignCode::En13445, LoadCase::PressureWeight);
  const FlangeResult r = calccenwnrf(in);
  // Wm1 is shown to six figures.
  EXPECT_NEAR(r.sheet.val(Win::Out1, "lblwm1") / 138, r.sheet.val(Win::Out1, "lblam1"), 1e-4 * 6086.32);
  EXPECT_LT(r.sheet.val(Win::Out1, "lblh"), r.sheet.val(Win::Out1, "lblwm1"));
}

TEST(CenBoundaries, GasketAtTheBoltCircleIsMetalContact) {
  const FlangeResult r = calccenfullf(cen::input(cen::with(cen::goldenFullFace(), {{"Textgdo", 295}, {"Textgdi", 230}}),
                                                 FlangeType::SlipOn, Facing::FullFace, DesignCode::En13445));
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.sheet.text(Win::Out1, "Label39"), "metal");
  EXPECT_EQ(r.sheet.text(Win::Out1, "gaskettype"),
            "Calculation assumes full face with metal-metal contact at outer edge.");
  EXPECT_EQ(r.sheet.visibleOf(Win::Out1, "Lblbspc"), 0);
}

// Bore factor kf on the flange allowables: 1 to 1000 mm, 7/6 at 1500, 4/3 from 2000.
TEST(CenBoundaries, BoreFactor) {
  for (auto [bore, kf] : {std::pair{1000.0, 1.0}, {1500.0, 7.0 / 6.0}, {2000.0, 4.0 / 3.0}}) {
    const cen::Cells c = cen::with(cen::goldenFullFace(), {{"Textb", bore}, {"Textgdi", bore}, {"Texta", bore + 400},
                                                           {"Textc", bore + 200}, {"Textgdo", bore + 400},
                                                           {"Textnb", 40}});
    const FullFaceCalc f = fullFaceCenCalc(cen::input(c, FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500));
    ASSERT_TRUE(f.fatal.isEmpty()) << f.fatal.toStdString();
    EXPECT_NEAR(f.s.kf, kf, 1e-12) << bore;
    // The slip-on narrow face shows the reduced allowables.
    // No corrosion allowance: the factor is of the corroded bore B + 2c.
    const cen::Cells n = cen::with(cen::goldenWeldNeck(), {{"Textb", bore}, {"Textca", 0}, {"Textgdi", bore + 20},
                                                           {"Textgdo", bore + 80}, {"Textfd", bore + 100},
                                                           {"Textc", bore + 200}, {"Texta", bore + 300},
                                                           {"Textnb", 48}});
    const FlangeResult so = calccensorf(cen::input(n, FlangeType::SlipOn, Facing::RfFlat, DesignCode::En13445));
    ASSERT_TRUE(so.fatal.isEmpty()) << so.fatal.toStdString();
    EXPECT_NEAR(so.sheet.val(Win::Out1, "Lblhallh"), 1.5 * 133 / kf, 0.001) << bore;
  }
}

// The bolt area check: Ab above Am blue, below red with the verdict shown.
TEST(CenBoundaries, BoltArea) {
  const FlangeResult enough = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Textt", 52}, {"Textba", 302}}));
  EXPECT_EQ(enough.sheet.colorOf(Win::Out1, "boltstatus"), kBlue);
  const FlangeResult shortA = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Textt", 52}, {"Textba", 301}}));
  EXPECT_EQ(shortA.sheet.text(Win::Out1, "boltstatus"), "Bolt area NOT adequate, Ab<Am");
  EXPECT_EQ(shortA.sheet.colorOf(Win::Out1, "lblab"), kRed);
  EXPECT_FALSE(shortA.pass);
}

// y = 0: the bolt-up bolt stress shows no digits, reads 0 and gives 0 %.
TEST(CenBoundaries, NoSeatingStress) {
  const FlangeResult r = weldNeck(cen::with(cen::goldenWeldNeck(), {{"Texty", 0}, {"Textt", 52}}));
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.sheet.val(Win::Out1, "Lblsbatm"), 0);
  EXPECT_EQ(r.sheet.val(Win::Out1, "Label53"), 0);
  EXPECT_NE(r.sheet.colorOf(Win::Out1, "Label53"), kRed);
  EXPECT_TRUE(r.pass);
}

// The thickness check compares the unrounded numbers: t 11.49 against a tp
// a hair above it fails though both show 11.49; tp 11.486 (at 10 bar) passes.
// A thickness a hair below the one required fails, and tp shows the digits
// that put it over the thickness (" 11.49" beside " 11.49" before).
TEST(CenBoundaries, ThicknessAHairBelowTheRequiredFailsAndShowsTheDigitsThatSaySo) {
  const auto run = [](double bar) {
    return calc5500fullf(cen::input(cen::with(cen::goldenFullFace(), {{"Textt", 11.49}, {"Textp", bar}, {"Texty", 0}}),
                                    FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500));
  };
  const FlangeResult below = run(10.0);
  EXPECT_EQ(below.sheet.text(Win::Out1, "Lbltp"), " 11.486");
  EXPECT_NE(below.sheet.colorOf(Win::Out1, "Lbltp"), kRed);
  const FlangeResult equal = run(10.007);
  EXPECT_EQ(equal.sheet.text(Win::Out1, "Lbltp"), " 11.4902");
  EXPECT_EQ(equal.sheet.text(Win::Out1, "Label45"), " 11.49");
  EXPECT_EQ(equal.sheet.colorOf(Win::Out1, "Lbltp"), kRed);
  EXPECT_FALSE(equal.pass);
  const FlangeResult over = run(10.008);
  EXPECT_EQ(over.sheet.text(Win::Out1, "Lbltp"), " 11.491");
  EXPECT_EQ(over.sheet.colorOf(Win::Out1, "Lbltp"), kRed);
}

// tp past the 11.49 mm typed by 1 ulp and by 7e-6 mm (the pressure found by
// bisection): tp reads over t, never " 11.49" beside " 11.49", whole in its
// 1000 twip box.
TEST(CenBoundaries, ThicknessOneUlpOr7e6UnderTheRequiredReadsUnder) {
  const auto input = [](double bar) {
    return cen::input(cen::with(cen::goldenFullFace(), {{"Textt", 11.49}, {"Textp", bar}, {"Texty", 0}}),
                      FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500);
  };
  const double mmPerUnit = 11.49 / input(10).t;  // the calculation's length unit
  for (double excess : {0.0, 7e-6}) {
    SCOPED_TRACE(excess);
    const auto over = [&](double bar) {
      const FlangeInput in = input(bar);
      return (fullFaceCenCalc(in).s.tp - in.t) * mmPerUnit > excess;
    };
    double lo = 10.0, hi = 10.008;
    while (std::nextafter(lo, hi) < hi) {
      const double mid = lo + (hi - lo) / 2;
      (over(mid) ? hi : lo) = mid;
    }
    const FlangeResult r = calc5500fullf(input(hi));
    ASSERT_FALSE(r.pass);
    const QString tp = r.sheet.text(Win::Out1, "Lbltp"), t = r.sheet.text(Win::Out1, "Label45");
    EXPECT_GT(kit::Val(tp), kit::Val(t)) << tp.toStdString() << " beside " << t.toStdString();
    EXPECT_LE(kit::textTwips(tp), kit::textRoom(Box::Thickness, false)) << tp.toStdString();
    EXPECT_EQ(r.sheet.colorOf(Win::Out1, "Lbltp"), kRed);
  }
}

// PD 5500 metal contact: Wm1 and the blind hand-over show H + HR, from
// which Am1 is formed; no seating load or gasket arm exists.
TEST(Pd5500FullFace, MetalContactHandsOverTheLoadItSizesTheBoltsOn) {
  const FlangeResult r = calc5500fullf(cen::input(cen::with(cen::goldenFullFace(), {{"Textgdo", 270}, {"Textgdi", 230}}),
                                                  FlangeType::SlipOn, Facing::FullFace, DesignCode::Pd5500));
  const double wo = r.sheet.val(Win::Out1, "lblwm1");
  EXPECT_NEAR(wo / 160, r.sheet.val(Win::Out1, "lblam1"), 1e-4 * 761.15);
  EXPECT_NEAR(r.sheet.val(Win::Blind, "wop") * 4.448, wo, wo * 1e-5);
  EXPECT_EQ(r.sheet.text(Win::Blind, "watm"), "0");
  EXPECT_EQ(r.sheet.text(Win::Blind, "hg"), "0");
  EXPECT_EQ(r.sheet.text(Win::Blind, "face"), "full");
}

}  // namespace
