// Standard flange geometry derived from table rows, checked against hand
// calculations from the rules: L = 0.25 + 0.7673 g0, h = THL - tf - L,
// B = PDo - 2 g0, g1 = (hub dia. - B)/2, slip-on g0 = g1 - 0.12278 h,
// raised face 0.06 in. up to class 300 (taken off t) and 0.25 in. above.
#include <gtest/gtest.h>

#include <vector>

#include "flange/input/flangegeomcalc.h"
#include "kit/val.h"

using flange::CellWrite;
using flange::StdFace;
using flange::StdFlangeData;

namespace {

QString lenText(double inches, double f) { return flange::cellText(inches * f); }

// ASME B16.5 NPS 4: class 150 weld neck t 0.94, THL 3, hub 5.31, pipe OD 4.5,
// RF 6.19, flat gasket 4.5 / 6.88; class 600 t 1.38, THL 4.12, hub 5.75.
StdFlangeData nps4(double f, const char* rate) {
  StdFlangeData d;
  d.codis = "165";
  d.rate = rate;
  d.pipeod = "4.5";
  const bool high = QString::fromLatin1(rate) == QLatin1String("600");
  d.thlwn = lenText(high ? 4.12 : 3, f);
  d.thlso = lenText(high ? 2.12 : 1.31, f);
  d.dimt = lenText(high ? 1.38 : 0.94, f);
  d.dimg1 = lenText(high ? 5.75 : 5.31, f);
  d.dimrfrtj = lenText(0.25, f);
  d.dimfdrf = lenText(6.19, f);
  d.dimfdrtj = lenText(6.19, f);
  d.dimg = lenText(4.875, f);
  d.dimw = lenText(0.3125, f);
  d.flgasid = lenText(4.5, f);
  d.flgasod = lenText(6.88, f);
  d.swgasid = lenText(4.5, f);
  d.swgasod = lenText(5.875, f);
  d.bso = lenText(4.57, f);
  return d;
}

double valueOf(const flange::GeomFill& g, const char* cell) {
  double v = -1;
  for (const CellWrite& w : g.writes)
    if (w.cell == QLatin1String(cell)) v = kit::Val(w.text);
  return v;
}

struct WnCase {
  const char* name;
  double f;
  const char* rate;
  double g0;  // in.
  double t, L, h, pdo, B, g1, rf, thl;  // in.
};

class StdWeldNeck : public testing::TestWithParam<WnCase> {};

TEST_P(StdWeldNeck, DerivesHubAndBodyThenFacing) {
  const WnCase& c = GetParam();
  const StdFlangeData d = nps4(c.f, c.rate);
  const auto g = flange::stdWeldNeckDims(d, c.f, flange::cellText(c.g0 * c.f), true);
  ASSERT_TRUE(g.filled);
  // Written in this order: t, L, h, PDo, B, g1.
  QStringList order;
  for (const auto& w : g.writes) order << w.cell;
  EXPECT_EQ(order, (QStringList{"Textt", "Textl", "Texth", "Textpdo", "Textb", "Textg1"}));
  EXPECT_NEAR(valueOf(g, "Textt"), c.t * c.f, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textl"), c.L * c.f, 1e-9);
  EXPECT_NEAR(valueOf(g, "Texth"), c.h * c.f, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textpdo"), c.pdo * c.f, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textb"), c.B * c.f, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textg1"), c.g1 * c.f, 1e-9);
  const auto face = flange::standFaceDims(d, c.f, StdFace::RfFlat, g.thlNoFacing);
  EXPECT_NEAR(valueOf(face, "Textrf"), c.rf * c.f, 1e-9);
  EXPECT_NEAR(valueOf(face, "Textthl"), c.thl * c.f, 1e-9);
  EXPECT_NEAR(valueOf(face, "Textgdi"), 4.5 * c.f, 1e-9);
  EXPECT_NEAR(valueOf(face, "Textgdo"), 6.88 * c.f, 1e-9);
  EXPECT_NEAR(valueOf(face, "Textfd"), 6.19 * c.f, 1e-9);
}

// Class 150, g0 0.237: t = 0.94 - 0.06 = 0.88; L = 0.25 + 0.7673 x 0.237 =
// 0.4318501; h = (3 - 0.94) - 0.4318501 = 1.6281499; B = 4.5 - 0.474 = 4.026;
// g1 = (5.31 - 4.026)/2 = 0.642; rf 0.06; THL = (3 - 0.06) + 0.06 = 3.
// Class 600, g0 0.337: t 1.38 as in the table; L = 0.25 + 0.2585801 =
// 0.5085801; h = (4.12 - 1.38) - 0.5085801 = 2.2314199; B = 4.5 - 0.674 =
// 3.826; g1 = (5.75 - 3.826)/2 = 0.962; rf 0.25; THL = 4.12 + 0.25 = 4.37.
INSTANTIATE_TEST_SUITE_P(
    Nps4, StdWeldNeck,
    testing::Values(WnCase{"class150_in", 1, "150", 0.237, 0.88, 0.4318501, 1.6281499, 4.5, 4.026, 0.642, 0.06, 3},
                    WnCase{"class150_mm", 25.4, "150", 0.237, 0.88, 0.4318501, 1.6281499, 4.5, 4.026, 0.642, 0.06, 3},
                    WnCase{"class600_in", 1, "600", 0.337, 1.38, 0.5085801, 2.2314199, 4.5, 3.826, 0.962, 0.25, 4.37},
                    WnCase{"class600_mm", 25.4, "600", 0.337, 1.38, 0.5085801, 2.2314199, 4.5, 3.826, 0.962, 0.25,
                           4.37}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(StdWeldNeckText, ShowsTheDigitsOfTheHandCalculation) {
  const auto g = flange::stdWeldNeckDims(nps4(1, "150"), 1, "0.237", true);
  EXPECT_EQ(g.writes[0], (CellWrite{"Textt", "0.88"}));
  EXPECT_EQ(g.writes[1], (CellWrite{"Textl", "0.4318501"}));
  EXPECT_EQ(g.writes[2], (CellWrite{"Texth", "1.6281499"}));
  EXPECT_EQ(g.writes[4], (CellWrite{"Textb", "4.026"}));
  EXPECT_EQ(g.writes[5], (CellWrite{"Textg1", "0.642"}));
  // SI: t = 23.876 - 1.524 = 22.352, g0 6.0198 mm.
  const auto m = flange::stdWeldNeckDims(nps4(25.4, "150"), 25.4, "6.0198", true);
  EXPECT_EQ(m.writes[0], (CellWrite{"Textt", "22.352"}));
  const auto face = flange::standFaceDims(nps4(25.4, "150"), 25.4, StdFace::RfFlat, m.thlNoFacing);
  EXPECT_EQ(face.writes[1], (CellWrite{"Textrf", "1.524"}));
  // Class 600 copies the table thickness text as it stands.
  const auto c600 = flange::stdWeldNeckDims(nps4(1, "600"), 1, "0.337", true);
  EXPECT_EQ(c600.writes[0], (CellWrite{"Textt", "1.38"}));
}

TEST(StdWeldNeckText, UnlockedBoxWritesNoGeometryButTheFacingStill) {
  const auto g = flange::stdWeldNeckDims(nps4(1, "150"), 1, "0.237", false);
  EXPECT_TRUE(g.writes.isEmpty());
  EXPECT_FALSE(g.filled);
  EXPECT_FALSE(flange::stdSlipOnDims(nps4(1, "150"), 1, false).filled);
  EXPECT_FALSE(flange::standFaceDims(nps4(1, "150"), 1, StdFace::RfSpiral, 0).writes.isEmpty());
}

// Slip-on NPS 4 class 150: THL(so) 1.31, t 0.94 -> t 0.88, L "0",
// h = 1.31 - 0.94 = 0.37, bore 4.57, g1 = (5.31 - 4.57)/2 = 0.37,
// g0 = 0.37 - 0.12278 x 0.37 = 0.3245714; spiral face: rf 0.06,
// THL = (1.31 - 0.06) + 0.06 = 1.31, gasket 4.5 / 5.875.
TEST(StdSlipOn, DerivesTaperedHubInBothUnits) {
  for (double f : {1.0, 25.4}) {
    const auto g = flange::stdSlipOnDims(nps4(f, "150"), f, true);
    EXPECT_NEAR(valueOf(g, "Textt"), 0.88 * f, 1e-9);
    EXPECT_EQ(g.writes[1], (CellWrite{"Textl", "0"}));
    EXPECT_NEAR(valueOf(g, "Texth"), 0.37 * f, 1e-9);
    EXPECT_NEAR(valueOf(g, "Textb"), 4.57 * f, 1e-9);
    EXPECT_NEAR(valueOf(g, "Textg1"), 0.37 * f, 1e-9);
    EXPECT_NEAR(valueOf(g, "Textg0"), 0.3245714 * f, 1e-7 * f);
    const auto face = flange::standFaceDims(nps4(f, "150"), f, StdFace::RfSpiral, g.thlNoFacing);
    EXPECT_NEAR(valueOf(face, "Textthl"), 1.31 * f, 1e-9);
    EXPECT_NEAR(valueOf(face, "Textgdo"), 5.875 * f, 1e-9);
  }
}

// Ring joint on the class 150 row: rf is the table's ring-joint height 0.25,
// THL = (3 - 0.06) + 0.25 = 3.19.
TEST(StdFacing, RingJointAddsItsOwnHeight) {
  const auto g = flange::stdWeldNeckDims(nps4(1, "150"), 1, "0.237", true);
  const auto face = flange::standFaceDims(nps4(1, "150"), 1, StdFace::Rtj, g.thlNoFacing);
  EXPECT_EQ(face.writes[0], (CellWrite{"Textrf", "0.25"}));
  EXPECT_EQ(face.writes[1], (CellWrite{"Textthl", "3.19"}));
  EXPECT_NEAR(valueOf(face, "Textg"), 4.875, 1e-12);
  EXPECT_NEAR(valueOf(face, "Textw"), 0.3125, 1e-12);
}

// A row whose table holds no gasket or face dimensions (the picker names
// them and says their cells are left empty): the three gasket cells of each
// facing are written empty, never "0".
TEST(StdFacing, DimensionsTheTableLacksLeaveTheirCellsEmpty) {
  StdFlangeData d = nps4(1, "150");
  d.flgasid = d.flgasod = d.swgasid = d.swgasod = d.dimfdrf = d.dimfdrtj = d.dimg = d.dimw = QString();
  const struct {
    StdFace face;
    std::vector<const char*> cells;
  } rows[] = {{StdFace::RfFlat, {"Textgdi", "Textgdo", "Textfd"}},
              {StdFace::RfSpiral, {"Textgdi", "Textgdo", "Textfd"}},
              {StdFace::Rtj, {"Textfd", "Textg", "Textw"}}};
  for (const auto& r : rows) {
    const auto face = flange::standFaceDims(d, 1, r.face, 2.94);
    for (const char* c : r.cells) {
      bool written = false;
      for (const CellWrite& w : face.writes)
        if (w.cell == QLatin1String(c)) {
          written = true;
          EXPECT_EQ(w.text, QString()) << c;
        }
      EXPECT_TRUE(written) << c;
    }
  }
}

// API 6A row: min bore 3.5, pipe OD 4.5, table THL 4.56, RTJ height 0.31,
// t 1.81, hub 6.0. g0 = (4.5 - 3.5)/2 = 0.5; L = 0.25 + 0.38365 = 0.63365;
// 6B: THL shown 4.56, h = 4.56 - 2.12 - 0.63365 = 1.80635;
// 6BX: h = 4.56 - 2.12 = 2.44, THL shown 2.44 + 2.12 + 0.63365 = 5.19365;
// g1 = (6 - 3.5)/2 = 1.25.
TEST(StdWeldNeckApi, TypesSixBAndSixBX) {
  StdFlangeData d;
  d.codis = "api";
  d.pipeod = "4.5";
  d.apiminbore = "3.5";
  d.thlwn = "4.56";
  d.dimrfrtj = "0.31";
  d.dimt = "1.81";
  d.dimg1 = "6";
  d.dimfdrtj = "6.62";
  d.dimg = "4.875";
  d.dimw = "0.4375";
  d.apibtype = "6B ";
  auto g = flange::stdWeldNeckDims(d, 1, "9", false);  // the lock box is not looked at
  EXPECT_TRUE(g.apiFacingsOnly);
  EXPECT_NEAR(valueOf(g, "Textg0"), 0.5, 1e-12);
  EXPECT_NEAR(valueOf(g, "Textl"), 0.63365, 1e-12);
  EXPECT_NEAR(valueOf(g, "Textthl"), 4.56, 1e-12);
  EXPECT_NEAR(valueOf(g, "Texth"), 1.80635, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textg1"), 1.25, 1e-12);
  d.apibtype = "6BX";
  g = flange::stdWeldNeckDims(d, 1, "", true);
  EXPECT_NEAR(valueOf(g, "Texth"), 2.44, 1e-9);
  EXPECT_NEAR(valueOf(g, "Textthl"), 5.19365, 1e-9);
}

}  // namespace
