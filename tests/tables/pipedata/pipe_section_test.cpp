#include <gtest/gtest.h>

#include "tables/pipedata/pipesectioncalc.h"

namespace {

using pipesection::propertyText;

// 4 in. Sch 40 (ASME B36.10): D = 4.5 in., T = 0.237 in., d = 4.026 in.
//  A  = pi/4 (4.5^2 - 4.026^2)   = pi/4 x 4.041324   = 3.1740 in2
//  Af = pi/4 x 4.026^2           = pi/4 x 16.208676  = 12.7303 in2
//  I  = pi/64 (4.5^4 - 4.026^4)  = pi/64 x 147.3413  = 7.2326 in4
//  Z  = I / (D/2) = 7.2326 / 2.25                    = 3.2145 in3
// SI, the same pipe: D = 114.3 mm, T = 0.237 x 25.4 = 6.0198 mm, d = 102.2604 mm
//  A  = pi/4 (114.3^2 - 102.2604^2)  = 2047.77 mm2
//  Af = pi/4 x 102.2604^2            = 8213.06 mm2
//  I  = pi/64 (114.3^4 - 102.2604^4) = 3010435.5 mm4 (above 10^6: 3.0104 e+6)
//  Z  = I / 57.15                    = 52676.04 mm3
struct SectionCase {
  bool si;
  const char* area;
  const char* flow;
  const char* inertia;
  const char* modulus;
};

class FourInchSch40 : public testing::TestWithParam<SectionCase> {};

TEST_P(FourInchSch40, SectionProperties) {
  const auto& c = GetParam();
  const auto s = pipesection::sectionProperties(4.5, 4.5 - 2 * 0.237, c.si);
  EXPECT_EQ(propertyText(s.area), c.area);
  EXPECT_EQ(propertyText(s.flow), c.flow);
  EXPECT_EQ(propertyText(s.inertia), c.inertia);
  EXPECT_EQ(propertyText(s.modulus), c.modulus);
}

INSTANTIATE_TEST_SUITE_P(Units, FourInchSch40,
                         testing::Values(SectionCase{false, " 3.17", " 12.73", " 7.23", " 3.21"},
                                         SectionCase{true, " 2047.77", " 8213.06", " 3.0104 e+6",
                                                     " 52676.04"}));

// Weights of the same pipe.
// English, steel 490 lb/ft3, water 62.4 lb/ft3, 2 in. calcium silicate at
// 15 lb/ft3, 0.04 in. aluminium cladding at 168.5 lb/ft3 (lb/ft = in2 x lb/ft3 / 144):
//  pipe  3.17405 x 490 / 144                              = 10.80
//  fluid 12.73026 x 62.4 / 144                            = 5.52
//  insulation: Di = 8.5, pi/4 (8.5^2 - 4.5^2) = 40.8407 in2; x 15 / 144 = 4.25
//  cladding: Dc = 8.58, pi/4 (8.58^2 - 8.5^2) = 1.07317 in2; x 168.5 / 144 = 1.26
//  net 21.83; equivalent density (4.2542 + 1.2558) / (40.8407 / 144) = 19.43 lb/ft3
// SI, steel 7850 kg/m3, water 1000, 50 mm insulation at 240, 1 mm cladding at
// 2700 (kg/m = mm2 x kg/m3 x 1e-6):
//  pipe  2047.769 x 7850e-6 = 16.07; fluid 8213.057 x 1e-3 = 8.21
//  insulation: Di = 214.3, pi/4 (214.3^2 - 114.3^2) = 25808.18 mm2; x 240e-6 = 6.19
//  cladding: Dc = 216.3, pi/4 (216.3^2 - 214.3^2) = 676.39 mm2; x 2700e-6 = 1.83
//  net 32.31; equivalent density (6.19396 + 1.82624) / 0.0258082 = 310.76 kg/m3
struct WeightCase {
  bool si;
  pipesection::WeightInput in;
  const char *pipe, *fluid, *insul, *clad, *net, *eq;
};

class FourInchSch40Weights : public testing::TestWithParam<WeightCase> {};

TEST_P(FourInchSch40Weights, WeightsAndEquivalentDensity) {
  const auto& c = GetParam();
  const auto s = pipesection::sectionProperties(4.5, 4.026, c.si);
  const auto w = pipesection::pipeWeights(c.in, 4.5, s.area, s.flow, c.si);
  EXPECT_EQ(pipesection::weightText(w.pipe.toDouble()), c.pipe);
  EXPECT_EQ(pipesection::largeWeightText(w.fluid.toDouble()), c.fluid);
  EXPECT_EQ(pipesection::weightText(w.insul.toDouble()), c.insul);
  EXPECT_EQ(pipesection::weightText(w.clad.toDouble()), c.clad);
  EXPECT_EQ(pipesection::largeWeightText(w.net.toDouble()), c.net);
  EXPECT_EQ(pipesection::densityText(w.eqdensity), c.eq);
}

INSTANTIATE_TEST_SUITE_P(
    Units, FourInchSch40Weights,
    testing::Values(WeightCase{false, {490, 62.4, 15, 2, 168.5, 0.04}, " 10.8", " 5.52", " 4.25", " 1.26",
                               " 21.83", "19.43"},
                    WeightCase{true, {7850, 1000, 240, 50, 2700, 1}, " 16.07", " 8.21", " 6.19", " 1.83",
                               " 32.31", "310.76"}));

// 6 in. STD, SI: the published worked values of this window.
TEST(PipeSection, SixInchStdSi) {
  const auto s = pipesection::sectionProperties(6.625, 6.625 - 0.56, true);
  EXPECT_EQ(propertyText(s.area), " 3600.87");
  EXPECT_EQ(propertyText(s.flow), " 18638.84");
  EXPECT_EQ(propertyText(s.inertia), " 1.1714 e+7");
  EXPECT_EQ(propertyText(s.modulus), " 139220.43");
  const auto w = pipesection::pipeWeights({7850, 1000, 240, 50, 2700, 1}, 6.625, s.area, s.flow, true);
  EXPECT_EQ(pipesection::largeWeightText(w.net.toDouble()), " 57.42");
  EXPECT_EQ(pipesection::densityText(w.eqdensity), "306.62");
}

TEST(PipeSection, ScientificAboveOneMillionOnly) {
  EXPECT_EQ(propertyText(1e6), " 1000000.");
  EXPECT_EQ(propertyText(1000000.5), " 1. e+6");
  EXPECT_EQ(pipesection::weightText(2e6), " 2000000.");
  EXPECT_EQ(pipesection::largeWeightText(2e6), " 2. e+6");
  EXPECT_EQ(pipesection::weightText(0), " .");
}

// Cladding without insulation lies on the bare pipe; no equivalent density.
// English, D = 4.5: pi/4 (4.6^2 - 4.5^2) = 0.71471 in2 x 168.5 / 144 = 0.84 lb/ft.
TEST(PipeSection, CladdingOnBarePipeAndSolidInsulationWithoutSection) {
  const auto w = pipesection::pipeWeights({0, 0, 0, 0, 168.5, 0.05}, 4.5, 0, 0, false);
  EXPECT_DOUBLE_EQ(w.insulod, 4.5);
  EXPECT_EQ(pipesection::weightText(w.clad.toDouble()), " .84");
  EXPECT_EQ(w.eqdensity, 0);
  // No section: insulation 1 in. thick is a solid 2 in. cylinder,
  // pi/4 x 2^2 = 3.14159 in2 x 15 / 144 = 0.33 lb/ft.
  const auto solid = pipesection::pipeWeights({0, 0, 15, 1, 0, 0}, 0, 0, 0, false);
  EXPECT_DOUBLE_EQ(solid.insulod, 2);
  EXPECT_EQ(pipesection::weightText(solid.insul.toDouble()), " .33");
}

// D^4 = 1e320 overflows; I = (inf - inf) pi/64 was NaN. 1e70 in. still works:
// I = pi/64 (1e280 - 0.8^4 1e280) = 2.8981e278 in4.
TEST(PipeSection, BeyondTheDoubleRangeIsFatal) {
  for (bool si : {false, true}) {
    const auto s = pipesection::sectionProperties(1e80, 8e79, si);
    EXPECT_EQ(s.fatal, QString::fromLatin1(pipesection::kSectionTooLarge));
    EXPECT_EQ(s.inertia, 0);
    EXPECT_EQ(s.modulus, 0);
    EXPECT_EQ(s.area, 0);
  }
  const auto ok = pipesection::sectionProperties(1e70, 8e69, false);
  EXPECT_TRUE(ok.fatal.isEmpty());
  EXPECT_NEAR(ok.inertia / 2.8981e278, 1, 1e-4);
}

TEST(PipeSection, WeightsBeyondTheDoubleRangeAreFatal) {
  const auto s = pipesection::sectionProperties(4.5, 4.026, true);
  const pipesection::WeightInput overflowing[] = {
      {1e308, 0, 0, 0, 0, 0}, {0, 1e308, 0, 0, 0, 0}, {0, 0, 1e308, 1000, 0, 0}, {0, 0, 0, 0, 1e308, 1},
      {0, 0, 240, 1e200, 0, 0}};
  for (const auto& in : overflowing) {
    const auto w = pipesection::pipeWeights(in, 4.5, s.area, s.flow, true);
    EXPECT_EQ(w.fatal, QString::fromLatin1(pipesection::kWeightsTooLarge));
    EXPECT_EQ(w.net, "0");
  }
  EXPECT_TRUE(pipesection::pipeWeights({1e10, 0, 0, 0, 0, 0}, 4.5, s.area, s.flow, true).fatal.isEmpty());
}

TEST(PipeSection, IsPipe) {
  EXPECT_TRUE(pipesection::isPipe(10, 4.9));
  EXPECT_FALSE(pipesection::isPipe(10, 5));
  EXPECT_FALSE(pipesection::isPipe(0, 1));
  EXPECT_FALSE(pipesection::isPipe(10, 0));
}

}  // namespace
