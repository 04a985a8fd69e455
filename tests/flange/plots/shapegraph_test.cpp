// Shape-factor graphs: sample tables from the Appendix 2 equations, the graph
// geometry (ticks, curve, valid range, marker) and the window.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "flange/calc/shapefactorcalc.h"
#include "flange/results/asmeout1.h"
#include "flange/results/shapegraph.h"
#include "flange/results/shapegraphcalc.h"
#include "testkit.h"

using flange::HubKind;
using flange::MarkedValue;
using flange::PlotButton;
using flange::plotGraph;
using flange::sampleTable;

namespace {

bool allFinite(const flange::ShapeGraph& g) {
  for (const auto& l : g.lines)
    for (double v : {l.x1, l.y1, l.x2, l.y2})
      if (!std::isfinite(v)) return false;
  for (const auto& l : g.labels)
    for (double v : {l.left, l.top})
      if (!std::isfinite(v)) return false;
  return std::isfinite(g.ymin) && std::isfinite(g.ymax) && std::isfinite(g.yscale);
}

int row(const char* name) {
  for (int r = 0; r < flange::kGraphSamples; ++r)
    if (flange::sampleLabelName(r) == QLatin1String(name)) return r;
  return -1;
}

}  // namespace

// K = 1.5, worked from ASME VIII Div 1 Fig. 2-7.1 equations by hand:
//   log10 1.5 = 0.176091; N = 2.25(1 + 8.55246 x 0.176091) - 1 = 4.638334
//   T = N / ((0.5)(1.0472 + 1.9448 x 2.25)) = 4.638334 / 2.711400 = 1.71069
//   U = N / (1.36136 x 1.25 x 0.5) = 4.638334 / 0.850850 = 5.45164
//   Y = (1/0.5)(0.66845 + 5.7169 x 2.25 x 0.176091/1.25) = 4.96101
//   Z = 3.25 / 1.25 = 2.60000
// The table shows them at "#.0000" in the 1.5 row.
TEST(ShapeGraphTable, ShapeFactorsAtKOneAndAHalf) {
  const auto s = flange::shapeFactors(1.5);
  EXPECT_NEAR(s.T, 1.71069, 5e-6);
  EXPECT_NEAR(s.U, 5.45164, 5e-6);
  EXPECT_NEAR(s.Y, 4.96101, 5e-6);
  EXPECT_NEAR(s.Z, 2.60000, 5e-6);
  const int r15 = row("r15");
  EXPECT_EQ(sampleTable(PlotButton::T, std::nullopt, 0).captions[r15], "1.7107");
  EXPECT_EQ(sampleTable(PlotButton::U, std::nullopt, 0).captions[r15], "5.4516");
  EXPECT_EQ(sampleTable(PlotButton::Y, std::nullopt, 0).captions[r15], "4.9610");
  EXPECT_EQ(sampleTable(PlotButton::Z, std::nullopt, 0).captions[r15], "2.6000");
}

// g1/g0 = 1.6, h/h0 = 0.4, evaluated independently from the Table 2-7.1
// coefficient list (A = 0.6, C = 43.68 x 0.4^4 = 1.118208, C1 ... C37, E1 ... E6,
// a separate script kept out of the code under test):
//   integral: F = 0.859053, V = 0.316318, f = C36/(1+A) = 1.006493
//   loose:    FL = 1.962696, VL = 1.922475, f = 1
// The plots against h/h0 with g1/g0 fixed at 1.6 show them in the 0.4 row at
// "#.000000"; the 2.0 and 3.0 rows carry seven decimals (V = .1947744, .1825470).
TEST(ShapeGraphTable, HubFactorsAtOneRatioPair) {
  const auto wn = flange::hubFactors(HubKind::Integral, 1.6, 0.4);
  ASSERT_TRUE(wn.ok);
  EXPECT_NEAR(wn.F, 0.859053, 5e-7);
  EXPECT_NEAR(wn.V, 0.316318, 5e-7);
  EXPECT_NEAR(wn.f, 1.006493, 5e-7);
  const auto so = flange::hubFactors(HubKind::Loose, 1.6, 0.4);
  ASSERT_TRUE(so.ok);
  EXPECT_NEAR(so.F, 1.962696, 5e-7);
  EXPECT_NEAR(so.V, 1.922475, 5e-7);
  EXPECT_DOUBLE_EQ(so.f, 1.0);

  const int r04 = row("r04");
  EXPECT_EQ(sampleTable(PlotButton::FvsH, HubKind::Integral, 1.6).captions[r04], ".859053");
  const auto v = sampleTable(PlotButton::VvsH, HubKind::Integral, 1.6);
  EXPECT_EQ(v.captions[r04], ".316318");
  EXPECT_EQ(v.captions[row("r20")], ".1947744");
  EXPECT_EQ(v.captions[row("r30")], ".1825470");
  EXPECT_EQ(sampleTable(PlotButton::fvsH, HubKind::Integral, 1.6).captions[r04], "1.006493");
  EXPECT_EQ(sampleTable(PlotButton::FvsH, HubKind::Loose, 1.6).captions[r04], "1.962696");
  EXPECT_EQ(sampleTable(PlotButton::VvsH, HubKind::Loose, 1.6).captions[r04], "1.922475");
  EXPECT_EQ(v.captions[row("r001")].isEmpty(), false);
}

// The T table: K = 1.02 in the eighth row (its caption "1.02"), 1.5 ... 8.0
// after it, nothing below: T(1.02) = 1.903949 -> "1.9039"; T(8) = .634 -> ".6343".
TEST(ShapeGraphTable, KTableRowsAndCaptions) {
  const auto t = sampleTable(PlotButton::T, std::nullopt, 0);
  EXPECT_EQ(t.tag, "KAB");
  EXPECT_EQ(t.label8, "1.02");
  EXPECT_EQ(t.label83, "K=A/B");
  EXPECT_EQ(t.frameCaption, "Factor T");
  for (const char* low : {"r001", "r005", "r01", "r02", "r04", "r06", "r08"}) EXPECT_EQ(t.captions[row(low)], "0.00");
  EXPECT_EQ(t.captions[row("r10")], "1.9039");
  EXPECT_EQ(t.captions[row("r20")], "1.5066");
  EXPECT_EQ(t.captions[row("r80")], ".6343");
  // F against g1/g0 keeps six decimals in every row; its 1.0 row is F at g1/g0 = 1.
  const auto f = sampleTable(PlotButton::FvsG, HubKind::Integral, 0.4);
  EXPECT_EQ(f.label8, "1.0");
  EXPECT_EQ(f.captions[row("r20")].size(), 7);  // ".xxxxxx"
  EXPECT_EQ(f.label86, "g1/g0  factor             g1/g0  factor");
}

// Tick captions on both axes and the tick spacing: 15 intervals, 312 twips
// up the y axis (4680/15), 368 along the x axis (5520/15).
//   K plot x: 1.02, then 1.02 + i x 6.98/15: "1.49" ... "8."
//   g1/g0 plot x: "1.00", "1.47", "1.93" ...
//   h/h0 plot x: ".10", then 0.1 + 7.9/15 = 0.6267 -> "0.63"
//   T plot y: ymin = .6343 (K = 8) -> " 6.343 e-1", ymax = 1.9039 -> " 1.904 e+0"
TEST(ShapeGraphPlot, TickCaptionsAndSpacing) {
  const auto k = plotGraph(sampleTable(PlotButton::T, std::nullopt, 0), {true, 2.0});
  EXPECT_EQ(k.label("Label63")->text, "1.02");
  EXPECT_EQ(k.label("Label64")->text, "1.49");
  EXPECT_EQ(k.label("Label78")->text, "8.");
  EXPECT_EQ(k.label("Label47")->text, " 6.343 e-1");
  EXPECT_EQ(k.label("Label62")->text, " 1.904 e+0");
  EXPECT_NEAR(k.line("Line16")->y1, 5160 - 312, 1e-9);
  EXPECT_NEAR(k.line("Line30")->y1, 480, 1e-9);
  EXPECT_NEAR(k.line("Line32")->x1, 960 + 368, 1e-9);
  EXPECT_NEAR(k.label("Label48")->top, 5160 - 312 - 50, 1e-9);
  EXPECT_DOUBLE_EQ(k.label("Label48")->left, 160);
  EXPECT_NEAR(k.label("Label64")->left, 960 + 368 - 100, 1e-9);

  const auto g = plotGraph(sampleTable(PlotButton::FvsG, HubKind::Integral, 0.4), {true, 1.6});
  EXPECT_EQ(g.label("Label63")->text, "1.00");
  EXPECT_EQ(g.label("Label64")->text, "1.47");
  EXPECT_EQ(g.label("Label65")->text, "1.93");
  const auto h = plotGraph(sampleTable(PlotButton::FvsH, HubKind::Integral, 1.6), {true, 0.4});
  EXPECT_EQ(h.label("Label63")->text, ".10");
  EXPECT_EQ(h.label("Label64")->text, "0.63");
}

// The K plot's curve, valid range and marker with K = 2.0:
//   Xs(x) = 960 + 5520 (x - 1.02)/6.98; Xs(5) = 4107.51; Xs(2.0) = 1735.01.
//   T falls with K, so the first vertex (K = 1.02) is at the top (ymax) and
//   the last (K = 8) on the x axis.
TEST(ShapeGraphPlot, KPlotCurveRangeAndMarker) {
  const auto g = plotGraph(sampleTable(PlotButton::T, std::nullopt, 0), {true, 2.0});
  EXPECT_TRUE(g.frameVisible);
  EXPECT_TRUE(g.notice.isEmpty());
  EXPECT_NEAR(g.line("Line54")->x1, 4107.51, 0.01);
  EXPECT_NEAR(g.line("Line55")->y1, 1680, 1e-9);
  EXPECT_NEAR(g.label("Label82")->left, (960 + 4107.507) / 2 - 487.5, 0.01);
  // "Valid Range" stands clear above its bar, not struck through by it.
  EXPECT_LE(g.label("Label82")->top + g.label("Label82")->height, g.line("Line55")->y1 - 30);
  EXPECT_EQ(g.line("Line53")->width, 3);
  const auto* marker = g.line("Line58");
  EXPECT_TRUE(marker->visible);
  EXPECT_NEAR(marker->x1, 1735.01, 0.01);
  EXPECT_EQ(marker->rgb, 0xFF0000u);
  EXPECT_EQ(marker->width, 5);
  EXPECT_NEAR(g.line("Line59")->x2, 1735.01 + 500, 0.01);  // K < 5.5: caption to the right
  EXPECT_NEAR(g.label("Label46")->left, 2235.01, 0.01);
  EXPECT_EQ(g.label("Label46")->text, "Calculated value of  K=A/B");
  EXPECT_EQ(g.label("Label85")->text, "LINEAR PLOT SHOWING VARIATION OF FACTOR WITH K = A/B.");
  const auto* first = g.line("Line3");
  EXPECT_DOUBLE_EQ(first->x1, 960);
  EXPECT_DOUBLE_EQ(first->y1, 480);
  EXPECT_DOUBLE_EQ(g.line("Line48")->x2, 6480);
  EXPECT_DOUBLE_EQ(g.line("Line48")->y2, 5160);
  EXPECT_TRUE(g.line("Line60")->visible);
  EXPECT_FALSE(g.line("Line49")->visible);
  EXPECT_FALSE(g.line("Line91")->visible);
  EXPECT_FALSE(g.line("Line63")->visible);
  // A marked value of 5.5 or more puts the caption left of the pointer:
  // Xs(6) = 4902.86 for g1/g0, caption left = 4902.86 - 500 - 1350.
  const auto right = plotGraph(sampleTable(PlotButton::FvsG, HubKind::Integral, 0.4), {true, 6.0});
  EXPECT_NEAR(right.line("Line59")->x2, 4402.86, 0.01);
  EXPECT_NEAR(right.label("Label46")->left, 3052.86, 0.01);
}

// Against h/h0 the curve starts at the origin at the level of ymax and is
// scaled from zero (690 twips per unit): Line3 ends at x = 960 + 138 = 1098;
// Line49 and Line50 retrace 5.0 to 5.5; the valid range ends at h/h0 2 (F, V)
// or 1.3 (f), scaled from xmin = 0.1.
TEST(ShapeGraphPlot, HubPlotFromZero) {
  const auto t = sampleTable(PlotButton::FvsH, HubKind::Integral, 1.6);
  const auto g = plotGraph(t, {true, 0.4});
  const auto* l3 = g.line("Line3");
  EXPECT_DOUBLE_EQ(l3->x1, 960);
  EXPECT_DOUBLE_EQ(l3->y1, 480);
  EXPECT_DOUBLE_EQ(l3->x2, 1098);
  EXPECT_NEAR(l3->y2, 5160 - g.yscale * (*t.values[row("r02")] - g.ymin), 1e-9);
  EXPECT_DOUBLE_EQ(g.line("Line49")->x2, 960 + 690 * 5.0);
  EXPECT_DOUBLE_EQ(g.line("Line50")->x2, 960 + 690 * 5.5);
  EXPECT_DOUBLE_EQ(g.line("Line63")->x2, 6480);
  EXPECT_TRUE(g.line("Line63")->visible);
  EXPECT_TRUE(g.line("Line97")->visible);
  EXPECT_NEAR(g.line("Line54")->x1, 960 + 5520 * (2 - 0.1) / 7.9, 1e-9);
  const auto f = plotGraph(sampleTable(PlotButton::fvsH, HubKind::Integral, 1.6), {true, 0.4});
  EXPECT_NEAR(f.line("Line54")->x1, 960 + 5520 * (1.3 - 0.1) / 7.9, 1e-9);
}

// The flange's own ratio is marked only when it is a finite, non-zero
// number; otherwise the marker is hidden and the graph says why. No position
// is ever made from a value that is not finite.
struct MarkCase {
  const char* what;
  MarkedValue marked;
  const char* notice;
};

class NoMarker : public ::testing::TestWithParam<MarkCase> {};

TEST_P(NoMarker, SaysWhy) {
  const auto& c = GetParam();
  for (PlotButton b : {PlotButton::T, PlotButton::FvsG, PlotButton::FvsH}) {
    const auto g = plotGraph(sampleTable(b, HubKind::Integral, 1.5), c.marked);
    EXPECT_FALSE(g.line("Line58")->visible) << c.what;
    EXPECT_FALSE(g.line("Line59")->visible);
    EXPECT_FALSE(g.label("Label46")->visible);
    EXPECT_TRUE(g.notice.contains(QLatin1String(c.notice))) << g.notice.toStdString();
    EXPECT_TRUE(g.notice.startsWith("No marker"));
    EXPECT_TRUE(allFinite(g));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, NoMarker,
                         ::testing::Values(MarkCase{"missing", {false, 0}, "is missing"},
                                           MarkCase{"zero", {true, 0}, "is zero"},
                                           MarkCase{"nan", {true, std::nan("")}, "is not a finite number"},
                                           MarkCase{"inf", {true, INFINITY}, "is not a finite number"}));

// A fixed ratio of zero (h/h0 missing) leaves no factor to plot: the table
// and the graph say why, and nothing is placed from a division by zero.
TEST(ShapeGraphPlot, ZeroFixedRatioPlotsNothing) {
  const auto t = sampleTable(PlotButton::VvsG, HubKind::Integral, 0);
  EXPECT_FALSE(t.problem.isEmpty());
  EXPECT_TRUE(t.captions[row("r20")].isEmpty());
  const auto g = plotGraph(t, {true, 1.6});
  EXPECT_FALSE(g.line("Line3")->visible);
  EXPECT_TRUE(g.notice.contains("h/h0"));
  EXPECT_TRUE(allFinite(g));
}

// f of a slip-on flange is 1 at every sample: no plot, the notice instead.
TEST(ShapeGraphPlot, AllOnesNeedNoPlot) {
  const auto g = plotGraph(sampleTable(PlotButton::fvsG, HubKind::Loose, 0.4), {true, 1.6});
  EXPECT_TRUE(g.allOne);
  EXPECT_FALSE(g.frameVisible);
  // All samples equal to another value: the graph shows, every y caption
  // repeats the value and the curve lies on the x axis.
  auto t = sampleTable(PlotButton::FvsG, HubKind::Integral, 0.4);
  for (int r = 7; r < flange::kGraphSamples; ++r) t.values[r] = 0.5;
  const auto flat = plotGraph(t, {true, 1.6});
  EXPECT_TRUE(flat.frameVisible);
  EXPECT_EQ(flat.label("Label47")->text, flat.label("Label62")->text);
  EXPECT_DOUBLE_EQ(flat.line("Line10")->y2, 5160);
}

namespace {

flange::GraphSource weldNeck() { return {2.061, 0.4, 1.6, HubKind::Integral}; }

void savePlot(flange::flangegraph* w, const char* name) { testkit::savePng(w, QStringLiteral("shapegraph_") + name); }

}  // namespace

// The window opens on F against g1/g0 with its button and the fixed h/h0 box
// yellow; each button fills the table and the graph; f of a slip-on shows the
// all-1.0 notice in place of the graph frame, and the next plot brings it back.
TEST(ShapeGraphWindow, PlotsFromTheButtonsWithPictures) {
  auto* w = kit::form<flange::flangegraph>();
  w->getdata(weldNeck());
  w->Command7_Click();
  auto* label92 = w->findChild<QLabel*>("Label92");
  auto* label93 = w->findChild<QLabel*>("Label93");
  EXPECT_EQ(label92->text(), ".400");
  EXPECT_EQ(label93->text(), "1.600");
  EXPECT_TRUE(flange::flangegraph::isYellow(w->findChild<QPushButton*>("Command7")));
  EXPECT_TRUE(flange::flangegraph::isYellow(label92));
  EXPECT_FALSE(flange::flangegraph::isYellow(label93));
  EXPECT_EQ(w->frameCaption(), "Factor F");
  EXPECT_EQ(w->findChild<QLabel*>("r06")->text(), "0.00");
  EXPECT_DOUBLE_EQ(w->gg0val(), 8);
  savePlot(w, "F_g1g0");

  // f against h/h0 right after: evaluated at the calculated g1/g0 = 1.6, not at
  // the 8 the last plot left.
  w->Command11_Click();
  EXPECT_EQ(w->findChild<QLabel*>("r04")->text(), "1.006493");
  EXPECT_TRUE(flange::flangegraph::isYellow(label93));
  EXPECT_FALSE(flange::flangegraph::isYellow(w->findChild<QPushButton*>("Command7")));

  struct Plot {
    const char* name;
    void (flange::flangegraph::*click)();
    const char* button;
    const char* tag;
    const char* caption;
  };
  const Plot plots[] = {
      {"T", &flange::flangegraph::Command3_Click, "Command3", "KAB", "Factor T"},
      {"U", &flange::flangegraph::Command4_Click, "Command4", "KAB", "Factor U"},
      {"Y", &flange::flangegraph::Command5_Click, "Command5", "KAB", "Factor Y"},
      {"Z", &flange::flangegraph::Command6_Click, "Command6", "KAB", "Factor Z"},
      {"V_g1g0", &flange::flangegraph::Command8_Click, "Command8", "bigvg", "Factor V"},
      {"f_g1g0", &flange::flangegraph::Command9_Click, "Command9", "smallfg", "Factor f (small f)"},
      {"F_hh0", &flange::flangegraph::Command2_Click, "Command2", "bigfh", "Factor F"},
      {"V_hh0", &flange::flangegraph::Command10_Click, "Command10", "bigvh", "Factor V"},
      {"f_hh0", &flange::flangegraph::Command11_Click, "Command11", "smallfh", "Factor f (small f)"}};
  for (const auto& [name, click, button, tag, caption] : plots) {
    (w->*click)();
    EXPECT_EQ(w->table().tag, tag) << name;
    EXPECT_EQ(w->frameCaption(), caption) << name;
    for (const Plot& other : plots)
      EXPECT_EQ(flange::flangegraph::isYellow(w->findChild<QPushButton*>(other.button)), other.button == button)
          << name << " " << other.button;
    EXPECT_TRUE(w->graph().frameVisible) << name;
    EXPECT_TRUE(w->graph().line("Line58")->visible) << name;
    savePlot(w, name);
  }
  EXPECT_EQ(w->findChild<QLabel*>("Label8")->text(), "1.0");
  w->Command3_Click();
  EXPECT_EQ(w->findChild<QLabel*>("Label8")->text(), "1.02");
  EXPECT_DOUBLE_EQ(w->kval(), 8.0);
  EXPECT_DOUBLE_EQ(w->calckval(), 2.061);

  w->getdata({2.061, 0.4, 1.6, HubKind::Loose});
  w->Command9_Click();
  EXPECT_FALSE(w->findChild<QWidget*>("Frame2")->isVisibleTo(w));
  EXPECT_TRUE(w->findChild<QLabel*>("Label79")->isVisibleTo(w));
  savePlot(w, "f_slipon_all_one");
  w->Command8_Click();
  EXPECT_TRUE(w->findChild<QWidget*>("Frame2")->isVisibleTo(w));
  EXPECT_FALSE(w->findChild<QLabel*>("Label79")->isVisibleTo(w));

  w->Command1_Click();
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(kit::Forms::isLoaded("flangegraph"));
}

// Opened with no calculation on show (no intermediate data window): nothing
// to mark and no hub to plot; the window says so instead of guessing.
TEST(ShapeGraphWindow, OpensWithoutACalculationWithPictures) {
  auto* w = kit::form<flange::flangegraph>();
  EXPECT_FALSE(w->graph().line("Line58")->visible);
  EXPECT_FALSE(w->graph().notice.isEmpty());
  EXPECT_TRUE(allFinite(w->graph()));
  w->getdata({std::nullopt, 0.4, 1.6, HubKind::Integral});
  w->Command3_Click();
  EXPECT_TRUE(w->graph().notice.contains("K=A/B is missing"));
  savePlot(w, "T_no_marker");
}

// Opened over a calculation: the ratios are the run's, unrounded, whatever
// the intermediate design data shows (h/h0 0.40049 shows " .400"); the K
// plots mark the calculated K. Opened from no run, or once its run is
// closed, it reads none.
TEST(ShapeGraphWindow, ReadsTheRunShown) {
  auto* out = kit::form<asmeout1>();
  flange::FlangeFindings f;
  f.K = 2.061, f.hh0 = 0.40049, f.g1g0 = 1.6;
  out->keepFindings(f);
  kit::Form* data = kit::Forms::load("asmeout2");
  ASSERT_NE(data, nullptr);
  data->findChild<QLabel*>("lblhh0")->setText("    .400");
  auto* w = kit::form<flange::flangegraph>();
  EXPECT_EQ(w->findChild<QLabel*>("Label92")->text(), "") << "read a run it was not opened from";
  w->showFor(out->runShown());
  EXPECT_EQ(w->findChild<QLabel*>("Label92")->text(), ".400");
  EXPECT_EQ(w->findChild<QLabel*>("Label93")->text(), "1.600");
  EXPECT_DOUBLE_EQ(w->hh0val(), 0.40049);
  w->Command4_Click();
  EXPECT_TRUE(w->graph().line("Line58")->visible);
  EXPECT_NEAR(w->graph().line("Line58")->x1, 960 + 5520 * (2.061 - 1.02) / 6.98, 1e-6);
  kit::Forms::unload(out);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("flangegraph")) << "the graphs outlive the run they show";
}

// The curves are evaluated at the flange's own ratio: F of an integral hub
// against g1/g0 at h/h0 = 0.40049 (shown .400), by hand from Table 2-7.1
// (tests/flange/hand/appendix2.py, hub('integral', 2.0, h)): at g1/g0 = 2
// F = .847990; at the .400 shown it would read .848101.
TEST(ShapeGraphWindow, CurvesAtTheUnroundedRatio) {
  auto* w = kit::form<flange::flangegraph>();
  w->getdata({2.061, 0.40049, 1.6, HubKind::Integral});
  w->Command7_Click();
  EXPECT_EQ(w->findChild<QLabel*>("Label92")->text(), ".400");
  EXPECT_EQ(w->findChild<QLabel*>("r20")->text(), ".847990");
}
