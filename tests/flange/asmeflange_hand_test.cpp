// Worked cases of ASME VIII Div 1 Appendix 2 and Appendix Y against the
// calculation, caption by caption, in English units and again with the same
// flange entered in SI (mm, MPa, bar, kNm, kN, GPa).
//
// The hand calculations are tests/flange/hand/cases.py (the code equations,
// worked in Python with its own pattern formatter); gen.py writes their
// captions into flange_hand_expected.h. Golden weld neck, RF facing,
// ASME VIII-1, "Pres. + Wgt.", external loads not in Hp/H:
//   inputs: A 23, B 12, C 20, g0 0.5, g1 1.0, h 2.5, t 2.75, c 0.0625, FD 15,
//   gasket 14.5 x 13.0, m 3, y 10000, Sa = Sb 25000, Sfa 20000, Sfo 17500,
//   P 300 psi, M 5000 lb.ft, F 2000 lbf, 16 bolts, root area 0.728, db 1.125,
//   E 27.9e6, Ec 29.4e6.
//   B = 12.125, g0 = 0.4375, g1 = 0.9375, angle = 11.31 deg
//   b0 = (14.5 - 13)/4 = 0.375 > 0.25: b = 0.5 sqrt(b0) = 0.306186, G = 14.5 - 2b = 13.8876
//   Pe = 16 (60000)/(pi G^3) + 4 (2000)/(pi G^2) = 127.291, Pd = 427.291, SL = P B/(4 g0) = 2078.57
//   Wm2 = pi b G y = 133587; Hp = 2 b pi G m P = 24045.6; H = pi/4 G^2 P = 45443
//   Wm1 = pi/4 G^2 Pd + 2 b pi G m Pd = 98972.8; Am1 = 3.95891, Am2 = 5.34347 = Am, Ab = 11.648
//   W = (Am + Ab) Sa/2 = 212393; HD = pi/4 B^2 Pd = 49337.5, HG = Hp, HT = pi/4 G^2 Pd - HD = 15387.1
//   R = (C - B)/2 - g1 = 2.99375; hD = R + g1/2 = 3.46875, hG = (C - G)/2 = 3.05619, hT = 3.49684
//   MD = 171139, MG = 73487.9, MT = 53806.4, Mo = 298434, Mg = W hG = 649114
//   h0 = sqrt(B g0) = 2.30319, h/h0 = 1.08545, K = 1.89691, g1/g0 = 2.14286
//   T 1.54591, U 3.51609, Y 3.19965, Z 1.76975; F 0.718673, V 0.130503, f = max(0.154631, 1) = 1
//   e = F/h0 = 0.312033, d = U/V h0 g0^2 = 11.8776, alpha 1.85809, beta = 1.33 t e + 1 = 2.14126 (2-7),
//   gamma 1.20194,
//   delta = t^3/d = 1.75094, lambda = 2.95288
//   J = 52.14 V Mo/(lambda E g0^2 0.3 h0) = 0.186372, Jatm (Ec, Mg) = 0.38469
//   bolt-up: SH 20627.7, SR 5133.32, ST 13565.8; operating: SH 9483.71, SR 2360.07, ST 6236.93
//   percentages from the captions, e.g. SH bolt-up 20627.7 / 30000 = 68.8 %; each check decided on the
//   unrounded stress against the unrounded allowable; verdict pass.
// Every case is corroded (Appendix 2-1(b)): the slip-on and flat plate as the
// weld neck. CorrodedSlipOn, NPS 8 class 300, ca 0.125 in., 20 bar: corroded
// B 8.97, g0 0.53932, g1 0.64 give the bolt-up ST 20846.043 psi, 104.2 % of
// 20000: over-stressed (uncorroded it would show 19103.5 and pass).
// FullFaceSlipOn (Appendix Y category 2, loose): f init 1.06187 >= 1, yet
// B1 = B + g1 = 12.875 + 0.6875 = 13.5625 (loose), not B + g0; ST 845.053 psi.
// SpacingOnlyFails: the golden weld neck on 8 bolts with the spacing
// correction; pi 20/8 = 7.854 in. against 2 (1.125) + 6 (2.75)/3.5 = 6.964 in.:
// "Bolt spacing NOT adequate." in red, Bsc 1.253 on the moments, the largest
// flange stress 70.4 % and the bolts 91.7 %: "Stresses within limits".
// The thin variant (t 2.5, h 3.0) gives (SH + ST)/2 at bolt-up 20201.605 against 20000: 101.0 %, fails.
#include <gtest/gtest.h>

#include "hand_case.h"

namespace {

class HandCase : public testing::TestWithParam<hand::Case> {};

TEST_P(HandCase, EveryCaptionAgreesWithTheHandCalculation) {
  const hand::Case& k = GetParam();
  const flange::FlangeResult r = hand::run(k);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  for (const hand::Expect& e : k.captions) {
    const char* w = hand::winOf(e.win);
    EXPECT_EQ(r.sheet.text(w, e.label).toStdString(), std::string(e.text)) << "asmeout" << e.win << " " << e.label;
    if (std::string(e.label) != "lblottstr")
      EXPECT_EQ(r.sheet.colorOf(w, e.label) == flange::kRed, e.red) << "colour of " << e.label;
  }
  EXPECT_EQ(r.pass, k.pass);
  EXPECT_EQ(r.found.spacingAdequate, r.sheet.colorOf(flange::Win::Out1, "Lblspacingsatus") != flange::kRed);
  EXPECT_EQ(r.warning, k.warning);
  EXPECT_EQ(r.sheet.colorOf(flange::Win::Out1, "lblottstr"), k.pass ? flange::kBlue : flange::kRed);
  EXPECT_EQ(r.sheet.visibleOf(flange::Win::Out1, "lblottstr"), 1);
}

INSTANTIATE_TEST_SUITE_P(Asme, HandCase, testing::ValuesIn(hand::cases()),
                         [](const testing::TestParamInfo<hand::Case>& i) { return std::string(i.param.name); });

}  // namespace
