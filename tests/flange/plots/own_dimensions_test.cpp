// Flat-plate and full-face flanges are drawn from their own dimensions: the
// face stays on the picture with no face diameter, the arrow at G stands on
// the gasket (not in the bore) and its caption "Dim. G" stays whole.
#include <gtest/gtest.h>

#include "plots_fixture.h"

using flange::FlangeDrawingInput;
using Facing = FlangeDrawingInput::Facing;
using Type = FlangeDrawingInput::Type;

namespace {

constexpr double kPicWidth = 4605;

// The flat plate of the worked cases (in.): 21 OD, 12 bore, 18.5 bolt
// circle, 2.5 thick, twelve 1 in. studs in 1.25 in. holes, flat gasket
// 15 x 13, no face diameter (the design window empties it for a flat plate).
FlangeDrawingInput flatPlate() {
  FlangeDrawingInput in;
  in.type = Type::FlatPlate;
  in.facing = Facing::FlatFace;
  in.A = 21, in.B = 12, in.C = 18.5, in.t = 2.5, in.rf = 0.0625;
  in.Do = 15, in.Di = 13, in.dh = 1.25, in.db = 1, in.n = 12;
  return in;
}

// A full-face weld neck: the gasket covers the face out to A.
FlangeDrawingInput fullFace() {
  FlangeDrawingInput in = plotstest::workedFlange();
  in.facing = Facing::FullFace;
  in.Do = in.A;
  in.Di = in.B;
  return in;
}

void expectOnThePicture(const flange::SectionPlot& p, const char* what) {
  for (const auto& s : p.drawing.strokes) {
    EXPECT_GE(std::min(s.x1, s.x2), 0) << what;
    EXPECT_LE(std::max(s.x1, s.x2), kPicWidth) << what;
  }
  const flange::OverlayLabel* dimG = p.drawing.label(QStringLiteral("dimG"));
  ASSERT_TRUE(dimG) << what;
  EXPECT_EQ(dimG->text, QStringLiteral("Dim. G"));
  EXPECT_GE(dimG->left, 0) << what;
  EXPECT_LE(dimG->left + dimG->width, kPicWidth) << what;
  // The arrow at G on the flange face, between the outside edge and the bore.
  EXPECT_GT(p.xG, p.xOD) << what;
  EXPECT_LT(p.xG, p.xB) << what;
}

// Hand calculation, flat plate: no raised face, so the face runs from the
// outside edge to the bore. Span A - B = 9 > t, s = 4000/9 = 444.444;
// xOD = 3200 - s*4.5 = 1200, xB = 3200, xRF = xOD.
// Gasket: N = (15 - 13)/2 = 1, b0 = 0.5 > 1/4, b = 0.5 sqrt(0.5) = 0.353553,
// G = 15 - 2b = 14.292893; xG = 1200 + s(21 - 14.292893)/2 = 2690.47.
// Weight: ring pi/4 (21^2 - 12^2) 2.5 = 583.1526, less holes
// pi/4 1.25^2 2.5 x 12 = 36.8155: 546.3371 in^3 x 0.28359929 = 154.94 lbf.
TEST(OwnDimensions, FlatPlateWithoutFaceDiameter) {
  const auto p = flange::sectionPlot(flatPlate());
  EXPECT_NEAR(p.s, 444.444, 1e-3);
  EXPECT_NEAR(p.xRF, p.xOD, 1e-9);
  EXPECT_NEAR(p.G, 14.292893, 1e-6);
  EXPECT_NEAR(p.xG, 2690.47, 0.01);
  EXPECT_NEAR(p.flangeWeight, 154.94, 0.01);
  expectOnThePicture(p, "flat plate");
}

TEST(OwnDimensions, FullFaceIsFacedOutToTheOutsideDiameter) {
  const auto p = flange::sectionPlot(fullFace());
  EXPECT_NEAR(p.xRF, p.xOD, 1e-9);
  expectOnThePicture(p, "full face");
}

// A raised face whose diameter was left empty is drawn as a flat face rather
// than out past the bore.
TEST(OwnDimensions, EmptyFaceDiameterStaysOnThePicture) {
  FlangeDrawingInput in = plotstest::workedFlange();
  in.FD = 0;
  const auto p = flange::sectionPlot(in);
  expectOnThePicture(p, "empty FD");
  EXPECT_GT(p.flangeWeight, 0);
}

}  // namespace
