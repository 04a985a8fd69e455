// Scale quarter end view: arcs, bolt places, nut clearances.
#include <gtest/gtest.h>

#include <cmath>

#include "flange/results/endviewcaptionscalc.h"
#include "plots_fixture.h"

using flange::endView;
using flange::Stroke;

namespace {

constexpr double kDeg = 3.1415927 / 180;

std::vector<const Stroke*> ofKind(const flange::ScaleDrawing& d, Stroke::Kind k) {
  std::vector<const Stroke*> out;
  for (const auto& s : d.strokes)
    if (s.kind == k) out.push_back(&s);
  return out;
}

bool visible(const flange::EndView& v, const char* name) { return v.drawing.label(QLatin1String(name))->visible; }

// The view with its clearance captions, as the results window shows it.
flange::EndView captioned(const flange::FlangeDrawingInput& in) {
  flange::EndView v = endView(in);
  flange::writeEndViewCaptions(v, in.si);
  return v;
}

}  // namespace

// Hand calculation, worked flange: s2 = 6500/12.5 = 520 twips/in, so the
// outside arc has radius 3250 about (500, 3800), from (3750, 3800) to (500, 550).
// Twelve bolts, three a quarter, at 90(k + 1/2)/3 degrees: 15, 75, 45 in
// drawing order. First bolt: r = 520 x 10.625/2 = 2762.5;
// X = 500 + 2762.5 cos 15 = 3168.37, Y = 3800 - 2762.5 sin 15 = 3085.01.
// Nut radius R = 520 x 1.85 x 0.75/2 = 360.75.
// Clearances: nut to nut 10.625 sin(180/12) - 1.85 x 0.75 = 2.74995 - 1.3875 = 1.36245 (" 1.36");
// nut to OD (12.5 - 10.625)/2 - 0.69375 = 0.24375 (" .24");
// nut to hub 5.3125 - (3.0325 + 0.71 + 0.69375) = 0.87625 (" .88").
TEST(EndView, WorkedFlange) {
  const auto v = captioned(plotstest::workedFlange());
  EXPECT_DOUBLE_EQ(v.s2, 520);
  const auto arcs = ofKind(v.drawing, Stroke::Kind::Arc);
  ASSERT_EQ(arcs.size(), 5u);  // OD, bore, hub ends, bolt circle
  EXPECT_DOUBLE_EQ(arcs[0]->r, 3250);
  EXPECT_DOUBLE_EQ(arcs[0]->x1, 500);
  EXPECT_DOUBLE_EQ(arcs[0]->y1, 3800);
  EXPECT_DOUBLE_EQ(arcs[0]->start, 0);
  EXPECT_NEAR(arcs[0]->end, 3.1415927 / 2, 1e-12);
  EXPECT_NEAR(arcs[1]->r, 520 * 6.065 / 2, 1e-9);
  EXPECT_NEAR(arcs[2]->r, 520 * (3.0325 + 0.28), 1e-9);
  EXPECT_NEAR(arcs[3]->r, 520 * (3.0325 + 0.71), 1e-9);
  EXPECT_NEAR(arcs[4]->r, 520 * 10.625 / 2, 1e-9);
  EXPECT_EQ(arcs[4]->pen, flange::Pen::DashDot);

  ASSERT_TRUE(v.boltsDrawn);
  ASSERT_EQ(v.boltAngles.size(), 3u);
  EXPECT_NEAR(v.boltAngles[0], 15 * kDeg, 1e-9);
  EXPECT_NEAR(v.boltAngles[1], 75 * kDeg, 1e-9);
  EXPECT_NEAR(v.boltAngles[2], 45 * kDeg, 1e-9);

  const auto circles = ofKind(v.drawing, Stroke::Kind::Circle);
  ASSERT_EQ(circles.size(), 6u);  // bolt and nut inscribed circle for each of three
  EXPECT_NEAR(circles[0]->x1, 3168.37, 0.01);
  EXPECT_NEAR(circles[0]->y1, 3085.01, 0.01);
  EXPECT_NEAR(circles[0]->r, 520 * 0.75 / 2, 1e-9);
  EXPECT_NEAR(circles[1]->r, 360.75 * std::cos(30 * kDeg), 1e-6);

  // Centre lines run 100 twips past the outside arc.
  bool horizontal = false, vertical = false;
  for (const auto& s : v.drawing.strokes) {
    if (s.pen != flange::Pen::DashDotDot) continue;
    horizontal |= s.x1 == 500 && s.y1 == 3800 && s.x2 == 3850 && s.y2 == 3800;
    vertical |= s.x1 == 500 && s.y1 == 3800 && s.x2 == 500 && s.y2 == 450;
  }
  EXPECT_TRUE(horizontal);
  EXPECT_TRUE(vertical);

  EXPECT_NEAR(v.nutToNut, 1.36245, 1e-5);
  EXPECT_NEAR(v.nutToOd, 0.24375, 1e-9);
  EXPECT_NEAR(v.nutToHub, 0.87625, 1e-9);
  EXPECT_EQ(v.drawing.label("boltspace")->text, " 1.36");
  EXPECT_EQ(v.drawing.label("Boltdima")->text, " 0.24");
  EXPECT_EQ(v.drawing.label("Boltg1")->text, " 0.88");
  EXPECT_EQ(v.drawing.label("Label103")->text, "(in.)");
  EXPECT_EQ(v.drawing.label("scalename2")->text, "2 in. to scale");
  EXPECT_DOUBLE_EQ(v.drawing.label("scalename2")->left, 400 + 2 * 520);
  EXPECT_FALSE(visible(v, "Lbloddbolt"));
  EXPECT_TRUE(visible(v, "Label102"));
  EXPECT_TRUE(plotstest::allFinite(v.drawing));
}

// Bolt places by count: 90(k + 1/2)/q degrees, drawn first, last, then the rest.
struct AngleCase {
  int n;
  std::vector<double> degrees;
};

class BoltAngles : public ::testing::TestWithParam<AngleCase> {};

TEST_P(BoltAngles, InDrawingOrder) {
  auto in = plotstest::workedFlange();
  in.n = GetParam().n;
  const auto v = endView(in);
  ASSERT_EQ(v.boltAngles.size(), GetParam().degrees.size());
  for (size_t i = 0; i < v.boltAngles.size(); ++i)
    EXPECT_NEAR(v.boltAngles[i], GetParam().degrees[i] * kDeg, 1e-9) << i;
}

INSTANTIATE_TEST_SUITE_P(Counts, BoltAngles,
                         ::testing::Values(AngleCase{4, {45}}, AngleCase{8, {22.5, 67.5}},
                                           AngleCase{12, {15, 75, 45}},
                                           AngleCase{16, {11.25, 78.75, 33.75, 56.25}}));

// Counts that do not share out over four quarters (and no bolts at all):
// "Cannot plot bolts" instead of the clearances; the arcs and centre lines
// are still drawn.
class OddBolts : public ::testing::TestWithParam<double> {};

TEST_P(OddBolts, CannotPlotBolts) {
  auto in = plotstest::workedFlange();
  in.n = GetParam();
  const auto v = endView(in);
  EXPECT_FALSE(v.boltsDrawn);
  EXPECT_TRUE(v.boltAngles.empty());
  const auto* odd = v.drawing.label("Lbloddbolt");
  EXPECT_TRUE(odd->visible);
  EXPECT_EQ(odd->text, "Cannot plot bolts");
  for (const char* name :
       {"Label101", "Label102", "Label103", "Label104", "Label105", "boltspace", "Boltdima", "Boltg1"})
    EXPECT_FALSE(visible(v, name)) << name;
  EXPECT_TRUE(ofKind(v.drawing, Stroke::Kind::Circle).empty());
  EXPECT_EQ(ofKind(v.drawing, Stroke::Kind::Arc).size(), 5u);
  EXPECT_EQ(v.drawing.label("Label103")->text, "(in.)");
  EXPECT_TRUE(plotstest::allFinite(v.drawing));
}

// Counts beyond any flange (whole and shared out over four, or not) draw no
// bolts either: 1e308 once turned n/4 into an int and looped for ever.
INSTANTIATE_TEST_SUITE_P(Counts, OddBolts, ::testing::Values(6.0, 10.0, 14.0, 0.0, 8.5, 404.0, 1e6, 1e308));

// Millimetre entry: clearances in mm, 1.36245 x 25.4 = 34.6062 (" 34.61"),
// 0.24375 x 25.4 = 6.19125 (" 6.19"), 0.87625 x 25.4 = 22.25675 (" 22.26").
TEST(EndView, MillimetreClearances) {
  const auto in = plotstest::fromCells(plotstest::cellTexts(plotstest::workedFlange(), 25.4), true,
                                       flange::FlangeDrawingInput::Facing::RfFlat,
                                       flange::FlangeDrawingInput::Type::WeldNeck);
  const auto v = captioned(in);
  EXPECT_DOUBLE_EQ(v.s2, 520);
  EXPECT_EQ(v.drawing.label("boltspace")->text, " 34.61");
  EXPECT_EQ(v.drawing.label("Boltdima")->text, " 6.19");
  EXPECT_EQ(v.drawing.label("Boltg1")->text, " 22.26");
  EXPECT_EQ(v.drawing.label("Label103")->text, "(mm.)");
  EXPECT_EQ(v.drawing.label("scalename2")->text, "50mm. to scale");
}

// Nuts that overlap: twelve 1 1/4 in. studs on the same circle give
// 2.74995 - 2.3125 = 0.43745 between nuts, but (12.5 - 10.625)/2 - 1.15625 =
// -0.21875 to the rim: drawn all the same, shown with its minus sign.
TEST(EndView, OverlapShowsNegativeClearance) {
  auto in = plotstest::workedFlange();
  in.db = 1.25;
  const auto v = captioned(in);
  EXPECT_NEAR(v.nutToOd, -0.21875, 1e-9);
  EXPECT_EQ(v.drawing.label("Boltdima")->text, " -0.22");
  EXPECT_TRUE(v.boltsDrawn);
}

// No outside diameter: no scale, nothing drawn, the picture says why.
TEST(EndView, NoOutsideDiameterDrawsNothing) {
  auto in = plotstest::workedFlange();
  in.A = 0;
  const auto v = endView(in);
  EXPECT_TRUE(v.drawing.strokes.empty());
  EXPECT_FALSE(v.drawing.problem.isEmpty());
  EXPECT_TRUE(plotstest::allFinite(v.drawing));
}
