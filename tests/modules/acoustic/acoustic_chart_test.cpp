// The design-limit chart model at the design size, and the plotted marks.
#include <gtest/gtest.h>

#include "kit/format.h"
#include "modules/acoustic/acousticchartcalc.h"

namespace {

using acoustic::Entry;

QString f1(double v) { return kit::Format(v, "0.0"); }

// The scale: (5655 - 1000) / 45 = 103.444 twips per dB, (6855 - 1200) / 850
// = 6.6529 twips per mm; 145 dB at y 5055, 190 dB at 400.
TEST(AcousticChart, AxesTicksAndLabelsAtTheDesignSize) {
  const auto c = acoustic::dograph();
  EXPECT_EQ(kit::Format(c.yscale, "0.000"), "103.444");
  EXPECT_EQ(kit::Format(c.xscale, "0.0000"), "6.6529");
  EXPECT_EQ(f1(c.line("Line12")->y1), "5055.0");  // 145 dB tick
  EXPECT_EQ(f1(c.line("Line11")->y1), "400.0");   // 190 dB tick
  EXPECT_EQ(f1(c.line("Line74")->x1), "832.6");   // 100 mm
  EXPECT_EQ(f1(c.line("Line20")->x1), "6155.0");  // 900 mm
  EXPECT_EQ(f1(c.label("s170")->left), "70.0");
  EXPECT_EQ(f1(c.label("d300")->top), "5175.0");
  EXPECT_EQ(f1(c.label("diamm")->left), "5150.0");
  EXPECT_EQ(f1(c.label("diamm")->top), "5355.0");
  EXPECT_EQ(f1(c.label("deslim")->left), "1527.5");
  EXPECT_EQ(f1(c.label("deslim")->top), "435.0");
  // The marks' area: between the axes, 50 to 900 mm by 145 to 190 dB.
  EXPECT_EQ(c.plotArea(), QRectF(QPointF(500, 400), QPointF(6155, 5055)));
}

// The drawn curve runs from 177.45 dB at 50 mm to 157.5 dB at 900 mm:
// y = 5055 - 32.45 x 103.444 = 1698.2 and 5055 - 12.5 x 103.444 = 3761.9.
TEST(AcousticChart, DesignLimitCurveAndItsCopies) {
  const auto c = acoustic::dograph();
  const auto* first = c.line("Line75");
  const auto* last = c.line("Line27");
  EXPECT_EQ(f1(first->x1), "500.0");
  EXPECT_EQ(f1(first->y1), "1698.2");
  EXPECT_EQ(f1(last->x2), "6155.0");
  EXPECT_EQ(f1(last->y2), "3761.9");
  EXPECT_EQ(first->colour, acoustic::kChartBlue);
  EXPECT_EQ(f1(c.label("plotdeslim")->left), "5300.0");
  EXPECT_EQ(f1(c.label("plotdeslim")->top), "3761.9");
  // +15 dB: no 50-100 mm segment; it starts at 100 mm, 190.8 dB.
  EXPECT_FALSE(c.line("Line83")->visible);
  EXPECT_EQ(f1(c.line("Line84")->y1), f1(5055 - (190.8 - 145) * c.yscale));
  EXPECT_EQ(c.line("Line84")->colour, acoustic::kChartRed);
  // Right ends at 160.5, 162.5, 167.5 and 172.5 dB.
  const std::pair<const char*, double> ends[] = {{"Line34", 160.5}, {"Line41", 162.5}, {"Line48", 167.5},
                                                 {"Line55", 172.5}};
  for (auto [n, db] : ends) EXPECT_EQ(f1(c.line(n)->y2), f1(5055 - (db - 145) * c.yscale)) << n;
  EXPECT_EQ(c.lines.size(), 84 - 17);  // Line56 to Line72 carry the marks
}

acoustic::Result runWith(int sections) {
  Entry e{"10", "1", "20", "10", "10", "20", "1.3", "100", "0", "0", "0", "0", "0", "0", "0", "0", "0"};
  QString* lens[] = {&e.L1, &e.L2, &e.L3, &e.L4, &e.L5};
  QString* dias[] = {nullptr, &e.d2, &e.D3, &e.D4, &e.D5};
  for (int k = 0; k < sections; ++k) {
    *lens[k] = "1";
    if (k) *dias[k] = "100";
  }
  return acoustic::execute(e, true);
}

TEST(AcousticChart, MarksOfARun) {
  const auto c = acoustic::dograph();
  // One mark more than the sections: the source (a run always has section 1).
  EXPECT_EQ(acoustic::plotpoints(c, runWith(1)).points.size(), 2);
  EXPECT_EQ(acoustic::plotpoints(c, runWith(5)).points.size(), 6);
  // With no section only the source would show.
  acoustic::Result r = runWith(1);
  r.sectioncount = 0;
  EXPECT_EQ(acoustic::plotpoints(c, r).points.size(), 1);
  // 100 mm and 175.8 dB lands on the curve's corner (832.6, 1868.9).
  r.rows[0].pwl = 175.8;
  const auto m = acoustic::plotpoints(c, r);
  EXPECT_EQ(f1(m.points[0].x), "832.6");
  EXPECT_EQ(f1(m.points[0].y), "1868.9");
  // The source and point 1 share the source diameter.
  const auto two = acoustic::plotpoints(c, runWith(1));
  EXPECT_EQ(two.points[0].x, two.points[1].x);
  r.fatal = "refused";
  EXPECT_TRUE(acoustic::plotpoints(c, r).points.isEmpty());
}

}  // namespace
