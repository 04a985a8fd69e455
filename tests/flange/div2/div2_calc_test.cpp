// ASME VIII Div 2 section 4.16 flanges against the hand calculation
// tests/flange/div2/hand/div2.py (worked from the clause, not from this code).
// Golden integral weld neck, English, RF flat gasket, "Pressure":
//   c 0.0625: B 11.875, g0 0.4375, g1 1.4375; b0 (14.25 - 12.75)/4 = 0.375,
//   b 0.30619, G 13.6376; Wo 134868.8, Wgs 131182.0, Amo = (Wo + FA + 4 ME/G)/Sbo
//   = 8.6105 = Am, Ab 11.648, Wg 253231.2; hD ((C - B) - g1)/2 = 2.21875,
//   hG 2.05619, hT 2.49684; K 1.72632, h0 2.27932, Xg 3.28571, Xh 1.36883,
//   F 0.6308, V 0.054475, f max(1, 0.02857) = 1, e 0.27675, d 32.8203,
//   L 1.20603; I 10.0246, Ip 8.92878; Moe 141362.9, Mo 438819.1, Mg 520690.4;
//   J 0.2892, Jg 0.3187 (KR 0.3); SHg 17594.243 / 34950 = 50.3 %, SRo
//   13299.031 / 21600 = 61.6 %, bolts (Wo + FA + 4 ME/G)/Ab 18480.625 / 25000
//   = 73.9 %, axial P B/(4 g0) 4071.429 / 10800 = 37.7 %.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "div2_case.h"
#include "flange/calc/shapefactorcalc.h"
#include "kit/val.h"

namespace {

using namespace flange;
using div2::Cells;
using div2::with;

const char* o1 = Win::Out1;
const char* o2 = Win::Out2;

struct Expect {
  const char* win;
  const char* label;
  const char* text;
};

void expectCaptions(const FlangeResult& r, std::initializer_list<Expect> e) {
  for (const Expect& x : e) EXPECT_EQ(r.sheet.text(x.win, x.label).toStdString(), x.text) << x.label;
}

TEST(Div2Golden, WeldNeckCaptionsAgreeWithTheHandCalculation) {
  const FlangeResult r = calcasme2(div2::input(div2::golden()));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  expectCaptions(r, {{o1, "Lblggas", " 13.64"},       {o1, "lblwm1", " 1.34869 e+5"},  {o1, "lblam", " 8.61"},
                     {o1, "lblab", " 11.65"},         {o1, "lblpe", " 1.4136 e+5"},    {o1, "lblmop", " 4.3882 e+5"},
                     {o1, "lblmatm", " 5.2069 e+5"},  {o2, "lblhh0", " 1.369"},        {o2, "lblffi", " .6308"},
                     {o2, "lblvvi", " .05448"},       {o2, "lblfff", " 1."},           {o1, "Label98", " 0.289"},
                     {o1, "rigds", " 0.319"},         {o1, "lblshatm", " 17594.243"},  {o1, "Lblhallc", " 34950."},
                     {o1, "Label64", "50.3"},         {o1, "Label70", "61.6"},         {o1, "Label58", "73.9"},
                     {o1, "lblaxstr", " 4071.429"},   {o1, "Label51", "37.7"},         {o1, "Lblsbop", " 18480.625"},
                     {o1, "lblottstr", "Stresses within limits"}, {o1, "boltstatus", "Bolt area adequate, Ab>=Am"},
                     {o1, "Label38", "ASME VIII Div 2 WN RF Analysis"}, {o1, "Label5", "Moe "},
                     {o1, "Label63", "lbf.in"},       {o1, "Label10", "Wo ="},         {o2, "Label96", "Xh ="},
                     {Win::Warn, "Label30", "Xh =  1.369"}, {Win::Check, "Label9", "At Div 2 stress calc"},
                     {Win::Check, "Label31", "1"}});
  EXPECT_TRUE(r.pass);
  EXPECT_FALSE(r.warning);
  EXPECT_EQ(r.sheet.colorOf(o1, "lblottstr"), kBlue);
  EXPECT_EQ(r.sheet.visibleOf(o1, "Lblpp"), 0);
  EXPECT_EQ(r.sheet.visibleOf(o2, "Command2"), 0);
}

// The same flange entered in SI shows the same percentages and verdict.
TEST(Div2Golden, SiShowsTheSamePercentages) {
  const FlangeResult eng = calcasme2(div2::input(div2::golden()));
  const FlangeResult si = calcasme2(div2::input(div2::toSi(div2::golden()), FlangeType::WeldNeck, Facing::RfFlat, true));
  ASSERT_TRUE(si.fatal.isEmpty()) << si.fatal.toStdString();
  for (const char* p : {"Label64", "Label65", "Label66", "Label67", "Label68", "Label53", "Label69", "Label70",
                        "Label71", "Label72", "Label73", "Label58", "Label51"})
    EXPECT_EQ(si.sheet.text(o1, p), eng.sheet.text(o1, p)) << p;
  EXPECT_EQ(si.sheet.text(o1, "Label63"), "Nmm ");
  EXPECT_EQ(si.sheet.text(o1, "Lblggas"), " 346.4");  // 13.6376 in. x 25.4
  EXPECT_EQ(si.sheet.text(o1, "lblottstr"), "Stresses within limits");
}

// The Xh limits of the curve fits: h0 = sqrt(16 x 1) = 4 in. exactly, so h
// sets Xh exactly; 0.1 and 2 are inside, 0.09 and 2.01 outside.
TEST(Div2Factors, XhLimitWarnsOnlyOutsideTheFits) {
  const Cells xh = with(div2::golden(), {{"Textb", 16}, {"Textca", 0}, {"Textg0", 1}, {"Textg1", 2}, {"Texta", 26},
                                         {"Textc", 22.5}, {"Textt", 2.5}, {"Textfd", 18}, {"Textgdo", 18},
                                         {"Textgdi", 16.5}});
  const struct { FlangeType type; double h; bool warn; const char* shown; } rows[] = {
      {FlangeType::WeldNeck, 0.4, false, "Xh =  .100"},  {FlangeType::WeldNeck, 8.0, false, "Xh =  2.000"},
      {FlangeType::WeldNeck, 0.36, true, "Xh =  .090"},  {FlangeType::WeldNeck, 8.04, true, "Xh =  2.010"},
      {FlangeType::SlipOn, 0.36, true, "Xh =  .090"},    {FlangeType::SlipOn, 8.04, true, "Xh =  2.010"},
      {FlangeType::SlipOn, 0.4, false, "Xh =  .100"}};
  for (const auto& k : rows) {
    const FlangeResult r = calcasme2(div2::input(with(xh, {{"Texth", k.h}}), k.type));
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const std::string tag = std::to_string(k.h);
    EXPECT_EQ(r.sheet.text(Win::Warn, "Label30").toStdString(), k.shown) << tag;
    EXPECT_EQ(r.sheet.text(Win::Warn, "lblwarn1") == "y", k.warn) << tag;
    EXPECT_EQ(r.sheet.text(o2, "lblhardcopywarn") == "y", k.warn) << tag;
    if (k.warn) EXPECT_TRUE(r.warning) << tag;
  }
}

// Loose VL below Xh 0.25 is the exponential of its fit: at Xg 3, Xh 0.2 it
// lies within 1 % of the closed form (hand: 11.4624 against 11.4519).
TEST(Div2Factors, LooseVBelowQuarterFollowsTheClosedForm) {
  for (const auto& [Xg, Xh] : {std::pair{3.0, 0.2}, {1.5, 0.15}, {2.0, 0.25}, {1.2, 0.1}}) {
    const double fit = div2LooseFits(Xg, Xh).V;
    const double closed = hubFactors(HubKind::Loose, Xg, Xh).V;
    EXPECT_NEAR(fit / closed, 1.0, 0.01) << Xg << " " << Xh;
  }
  // The fit joins the next range at 0.25 without a jump.
  EXPECT_NEAR(div2LooseFits(2.0, 0.25).V / div2LooseFits(2.0, 0.2500001).V, 1.0, 0.02);
}

struct Case {
  const char* name;
  FlangeType type;
  Facing facing;
  Cells cells;
  std::vector<Expect> captions;
  bool pass;
  bool si = false;  // the cells are in SI units
};

class Div2Cases : public testing::TestWithParam<Case> {};

TEST_P(Div2Cases, CaptionsAgreeWithTheHandCalculation) {
  const Case& k = GetParam();
  const FlangeResult r = calcasme2(div2::input(k.cells, k.type, k.facing, k.si));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  for (const Expect& x : k.captions) EXPECT_EQ(r.sheet.text(x.win, x.label).toStdString(), x.text) << x.label;
  EXPECT_EQ(r.pass, k.pass);
  for (const Expect& x : k.captions)
    EXPECT_FALSE(r.sheet.text(x.win, x.label).contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << x.label;
}

const Cells kXh = with(div2::golden(), {{"Textb", 16}, {"Textca", 0}, {"Textg0", 1}, {"Textg1", 2}, {"Texta", 26},
                                        {"Textc", 22.5}, {"Textt", 2.5}, {"Textfd", 18}, {"Textgdo", 18},
                                        {"Textgdi", 16.5}});

INSTANTIATE_TEST_SUITE_P(
    Hand, Div2Cases,
    testing::Values(
        // Flat plate and lap joint: loose rings, KR 0.2, I = B t^3 ln K / 6,
        // J 109.4 Mo/(E t^3 KR ln K); only the tangential and bolt rows. Both
        // on the corroded bore B = 11.75 + 2 (0.0625) = 11.875 in.
        Case{"FlatPlate", FlangeType::FlatPlate, Facing::FlatFace, div2::golden(),
             {{o1, "Label98", " 2.518"}, {o1, "rigds", " 2.218"}, {o1, "lblpe", " 2.0364 e+5"},
              {o1, "lblmop", " 5.4886 e+5"}, {o1, "lblstatm", " 40879.903"}, {o1, "Label66", "175.5"},
              {o1, "lblstrp", " 43091.409"}, {o1, "Label71", "199.5"}, {o1, "lblshatm", "0.0"},
              {o1, "lblsrop", "0.0"}, {o1, "Lblsbop", " 18480.625"}, {o2, "lblffi", "0.0"}, {o2, "lbllam", "0.0"},
              {o1, "lblottstr", "Joint  is over-stressed !!"}},
             false},
        Case{"LapJoint", FlangeType::LapJoint, Facing::FlatFace, div2::golden(),
             {{o1, "Label98", " 2.518"}, {o1, "rigds", " 2.218"}, {o1, "lblstatm", " 40879.903"},
              {o1, "lblshstatm", "0.0"}, {o1, "Label53", "45."}, {o1, "Label58", "73.9"}},
             false},
        // Slip-on at Xg 3, Xh 0.2: VL from the exponential fit, KR 0.2.
        Case{"SlipOnShortHub", FlangeType::SlipOn, Facing::RfFlat, with(kXh, {{"Textg1", 3}, {"Texth", 0.8}}),
             {{o2, "lblvvi", " 11.46237"}, {o2, "lblffi", " 4.16965"}, {o1, "Label98", " 1.671"},
              {o1, "rigds", " 1.521"}, {o1, "lblstatm", " 23892.967"},
              {o1, "Label66", "102.5"}, {o1, "Label71", "112.9"}, {o1, "lblshatm", " 415.653"}},
             false},
        // Weld neck, straight hub at Xh 1.95: the f fit gives -1.03, f = 1
        // and the hub stresses are positive (31456.847 = 90.0 %).
        Case{"StraightHubWeldNeck", FlangeType::WeldNeck, Facing::RfFlat, with(kXh, {{"Textg1", 1}, {"Texth", 7.8}}),
             {{o2, "lblfff", " 1."}, {o1, "lblshatm", " 31456.847"}, {o1, "Label64", "90."},
              {o1, "lblshop", " 29814.317"}, {o1, "Label98", " 0.417"}},
             true},
        // A compressive axial force counts as none.
        Case{"CompressiveForce", FlangeType::WeldNeck, Facing::RfFlat, with(div2::golden(), {{"Textfo", -10000}}),
             {{o1, "lblpe", " 1.1918 e+5"}},
             true}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// Every flange on its corroded dimensions (4.16.6): the metric slip-on with
// ca 1.5 mm has B 310.9, g0 6.5, g1 10.5 mm, so h0 = sqrt(310.9 x 6.5) =
// 44.954 and hD = (450 - 310.9)/2 = 69.55 mm (uncorroded 49.631 and 71.05);
// the lap joint shares the corroded bore. Hand: div2/hand/div2.py.
const Cells kSlipOnCa = div2::slipOnCorrodedSi();

INSTANTIATE_TEST_SUITE_P(
    Corroded, Div2Cases,
    testing::Values(
        Case{"SlipOn", FlangeType::SlipOn, Facing::RfFlat, kSlipOnCa,
             {{o2, "lblh0", " 44.954"}, {o2, "lblhhd", " 69.55"}, {o2, "lblhht", " 55.9"},
              {o2, "lblhd", " 3.03648 e+5"}, {o2, "lblg1g0", " 1.615"}, {o2, "lblhh0", " .267"},
              {o2, "lblffi", " 2.93888"}, {o2, "lblvvi", " 6.28951"}, {o1, "lblpe", " 1.0892 e+7"},
              {o1, "lblmop", " 4.8912 e+7"}, {o1, "Label98", " 2.046"}, {o1, "rigds", " 1.871"},
              {o1, "lblstatm", " 217.951"}, {o1, "Label66", "131.3"}, {o1, "lblstrp", " 227.608"},
              {o1, "Label71", "171.1"}, {o1, "lblshstop", " 120.409"}, {o1, "Label73", "90.5"}},
             false, true},
        Case{"SlipOnNoAllowance", FlangeType::SlipOn, Facing::RfFlat, with(kSlipOnCa, {{"Textca", 0}}),
             {{o2, "lblh0", " 49.631"}, {o2, "lblhhd", " 71.05"}, {o1, "lblmop", " 4.9643 e+7"},
              {o1, "lblstrp", " 227.869"}},
             false, true},
        Case{"LapJoint", FlangeType::LapJoint, Facing::FlatFace, kSlipOnCa,
             {{o2, "lblhhd", " 69.55"}, {o1, "lblmop", " 5.4847 e+7"}, {o1, "Label98", " 2.214"},
              {o1, "lblstrp", " 262.381"}, {o1, "Label71", "197.3"}},
             false, true}),
    [](const testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

// A negative force gives the captions of no force at all.
TEST(Div2Loads, CompressiveForceIsNone) {
  const FlangeResult neg = calcasme2(div2::input(with(div2::golden(), {{"Textfo", -10000}})));
  const FlangeResult none = calcasme2(div2::input(with(div2::golden(), {{"Textfo", 0}})));
  for (const char* l : {"lblpe", "lblmop", "lblam", "Lblsbop", "Label58"}) EXPECT_EQ(neg.sheet.text(o1, l), none.sheet.text(o1, l)) << l;
}

// Bolt spacing correction on 8 bolts: Bsc = sqrt(6.9704/4.25) = 1.28066239
// unrounded (shown 1.281) on every flange stress, the bolt stresses unchanged.
TEST(Div2Loads, BoltSpacingCorrectionScalesFlangeStressesOnly) {
  const Cells eight = with(div2::golden(), {{"Textnb", 8}});
  const FlangeResult off = calcasme2(div2::input(eight));
  const FlangeResult on = calcasme2(div2::input(eight, FlangeType::WeldNeck, Facing::RfFlat, false, true));
  EXPECT_EQ(on.sheet.text(o2, "Lblbsc"), " 1.281");
  EXPECT_EQ(on.sheet.text(Win::Check, "Label31"), "1.28066239304349");
  EXPECT_EQ(on.sheet.text(Win::Check, "Label30"), " 1.281");
  EXPECT_EQ(on.sheet.text(o1, "lblshatm"), " 16054.605");  // hand: 12536.173 x 1.2806624
  for (const char* l : {"Lblsbatm", "Lblsbop"}) EXPECT_EQ(on.sheet.text(o1, l), off.sheet.text(o1, l)) << l;
  EXPECT_NEAR(kit::Val(on.sheet.text(o1, "lblshop")) / kit::Val(off.sheet.text(o1, "lblshop")), 1.2806624, 1e-6);
}

// The rigidity warning shows the larger index: J > 1 > Jg (E hot low) and
// Jg > 1 > J (E cold low).
TEST(Div2Rigidity, WarningShowsTheLargerIndex) {
  const struct { const char* cell; double J; double Jg; const char* shown; } rows[] = {
      {"Texte", 0.289 * 27.3 / 5, 0.319, " 1.579"}, {"Textec", 0.289, 0.319 * 29.4 / 5, " 1.874"}};
  for (const auto& k : rows) {
    const FlangeResult r = calcasme2(div2::input(with(div2::golden(), {{k.cell, 5}})));
    EXPECT_EQ(r.sheet.text(Win::Warn, "lblwarn2"), "y") << k.cell;
    EXPECT_EQ(r.sheet.text(Win::Warn, "Label16").toStdString(), k.shown) << k.cell;
    EXPECT_NEAR(kit::Val(r.sheet.text(o1, "Label98")), k.J, 0.002) << k.cell;
    EXPECT_NEAR(kit::Val(r.sheet.text(o1, "rigds")), k.Jg, 0.002) << k.cell;
    EXPECT_TRUE(r.warning);
  }
}

// A bolt area exactly equal to the required one is adequate.
TEST(Div2Loads, BoltAreaEqualToRequiredIsAdequate) {
  const FlangeInput in = div2::input(div2::golden());
  const Div2Calc first = asmeDiv2Calc(in);
  FlangeInput equal = in;
  equal.ar = first.s.Am / 16;  // 16 bolts: exact
  const FlangeResult r = calcasme2(equal);
  ASSERT_EQ(asmeDiv2Calc(equal).s.Ab, first.s.Am);
  EXPECT_EQ(r.sheet.text(o1, "boltstatus"), "Bolt area adequate, Ab>=Am");
  EXPECT_EQ(r.sheet.colorOf(o1, "boltstatus"), kBlue);
  FlangeInput shortArea = in;
  shortArea.ar = first.s.Am / 16 * 0.99;
  const FlangeResult s = calcasme2(shortArea);
  EXPECT_EQ(s.sheet.text(o1, "boltstatus"), "Bolt area NOT adequate, Ab<Am");
  EXPECT_EQ(s.sheet.colorOf(o1, "lblab"), kRed);
  EXPECT_FALSE(s.pass);
}

// Input the clause has no answer for stops with a message and no results;
// nothing shows inf or NaN.
TEST(Div2Refusals, DegenerateInputStopsWithAMessage) {
  const Cells g = div2::golden();
  const struct { const char* why; Cells cells; FlangeType type; Facing facing; const char* says; } rows[] = {
      {"A = B + 2c", with(g, {{"Texta", 11.875}}), FlangeType::WeldNeck, Facing::RfFlat, "K = A/B"},
      {"c < 0", with(g, {{"Textca", -0.1}}), FlangeType::WeldNeck, Facing::RfFlat, "Corrosion allowance"},
      {"A = B, flat plate", with(g, {{"Texta", 11.75}}), FlangeType::FlatPlate, Facing::FlatFace, "K = A/B"},
      {"ring narrower than hub", with(g, {{"Texta", 12.0}, {"Textt", 0.5}}), FlangeType::WeldNeck, Facing::RfFlat,
       "torsion"},
      {"1e308 pressure", with(g, {{"Textp", 1e308}}), FlangeType::WeldNeck, Facing::RfFlat, "too large"},
  };
  for (const auto& k : rows) {
    const FlangeResult r = calcasme2(div2::input(k.cells, k.type, k.facing));
    EXPECT_TRUE(r.fatal.startsWith(QStringLiteral("Fatal Error - "))) << k.why;
    EXPECT_TRUE(r.fatal.contains(QString::fromLatin1(k.says))) << k.why << ": " << r.fatal.toStdString();
    EXPECT_TRUE(r.sheet.windows().isEmpty()) << k.why;
  }
}

// A weld neck with the Flat Face facing computes its hub in full and takes
// the flat-face moment arm hD = (C - B)/2.
TEST(Div2Factors, WeldNeckWithFlatFaceComputesItsHub) {
  const FlangeResult r = calcasme2(div2::input(div2::golden(), FlangeType::WeldNeck, Facing::FlatFace));
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.sheet.text(o2, "lblhh0"), " 1.369");
  EXPECT_EQ(r.sheet.text(o2, "lblhhd"), " 2.94");  // (17.75 - 11.875)/2
  EXPECT_EQ(r.sheet.visibleOf(Win::Warn, "Label24"), 0);
  EXPECT_NE(r.sheet.text(o1, "lblshatm"), "0.0");
}

}  // namespace

namespace {

// A gasket without seating stress (y = 0, which the input check lets through
// after its question): the bolt-up bolt stress shows without digits, reads
// as 0 and passes.
TEST(Div2Loads, ZeroSeatingStressBoltUpReadsZero) {
  const FlangeResult r = calcasme2(div2::input(div2::with(div2::golden(), {{"Texty", 0}})));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(kit::Val(r.sheet.text(Win::Out1, "Lblsbatm")), 0.0);
  EXPECT_EQ(kit::Val(r.sheet.text(Win::Out1, "Label53")), 0.0);
  EXPECT_NE(r.sheet.colorOf(Win::Out1, "Label53"), kRed);
  EXPECT_TRUE(r.pass);
}

}  // namespace

namespace {

// A ring joint seats on its pitch circle: b0 = w/8 = 0.4375/8 = 0.0547 in.
// (b = b0), G = Gr = 14 in., whatever the gasket and face diameters say.
TEST(Div2Loads, RingJointSeatsOnItsPitchCircle) {
  const FlangeResult r = calcasme2(div2::input(div2::golden(), FlangeType::WeldNeck, Facing::RingJoint));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(r.sheet.text(Win::Out1, "lblb0gas"), " .0547");
  EXPECT_EQ(r.sheet.text(Win::Out1, "lblbgas"), " .0547");
  EXPECT_EQ(r.sheet.text(Win::Out1, "Lblggas"), " 14.");
}

}  // namespace

namespace {

// Any one cell at an extreme the calculation may be handed (the entry check
// stops most of them first): every case ends in a "Fatal Error - " message
// or in captions that are all numbers, never inf or NaN.
TEST(Div2Refusals, ExtremeCellGivesAMessageOrNumbers) {
  const div2::Cells g = div2::golden();
  const struct { flange::FlangeType type; flange::Facing facing; } kinds[] = {
      {flange::FlangeType::WeldNeck, flange::Facing::RfFlat}, {flange::FlangeType::SlipOn, flange::Facing::RingJoint},
      {flange::FlangeType::LapJoint, flange::Facing::FlatFace}, {flange::FlangeType::FlatPlate, flange::Facing::FlatFace}};
  for (const auto& k : kinds)
    for (const auto& [cell, v0] : g)
      for (double v : {1e308, -1e308, 1e-308, 0.0, -1.0, 1e30}) {
        const FlangeResult r = calcasme2(div2::input(with(g, {{cell.c_str(), v}}), k.type, k.facing));
        const std::string tag = cell + " = " + std::to_string(v) + " type " + std::to_string(int(k.type));
        if (!r.fatal.isEmpty()) {
          EXPECT_TRUE(r.fatal.startsWith(QStringLiteral("Fatal Error - "))) << tag;
          continue;
        }
        for (const QString& w : r.sheet.windows())
          for (auto it = r.sheet.window(w).cbegin(); it != r.sheet.window(w).cend(); ++it) {
            const QString t = it.value().text.toLower();
            EXPECT_FALSE(t.contains(QStringLiteral("inf")) || t.contains(QStringLiteral("nan")))
                << tag << ": " << w.toStdString() << "." << it.key().toStdString() << " = " << t.toStdString();
          }
      }
}

}  // namespace
