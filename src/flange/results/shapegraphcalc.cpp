/*
 * Computes the shape-factor plots without touching a window: first a table of 22 samples, then the
 * lines and labels of the graph. sampleTable evaluates the factors at the ratios of sampleX and
 * stores a usable result twice, as a caption and as the number read back from it. plotGraph takes
 * that table and the marked ratio and derives the axis limits, ticks, marker and curve from them.
 * The row index ties the two together: samples count from row 7 for K and g1/g0, and from row 0
 * for h/h0.
 */
#include "flange/results/shapegraphcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/val.h"

namespace flange {

namespace {

constexpr double kLowX[8] = {0.01, 0.05, 0.1, 0.2, 0.4, 0.6, 0.8, 1.0};
constexpr unsigned kBlue = 0x0000FF, kGreen = 0x00FF00, kLightBlue = 0x8080FF, kRed = 0xFF0000;

enum class Family { K, G, H };

struct TagInfo {
  Family family;
  double xmin, xmax, validlimit;
  const char* name;  // of the marked ratio
};

TagInfo tagInfo(const QString& tag) {
  if (tag == QLatin1String("KAB")) return {Family::K, 1.02, 8, 5, "K=A/B"};
  if (tag == QLatin1String("bigfh") || tag == QLatin1String("bigvh")) return {Family::H, 0.1, 8, 2, "h/h0"};
  if (tag == QLatin1String("smallfh")) return {Family::H, 0.1, 8, 1.3, "h/h0"};
  return {Family::G, 1, 8, 5, "g1/g0"};
}

}  // namespace

double sampleX(int row, bool kPlot) {
  if (row < 7) return kLowX[row];
  if (row == 7) return kPlot ? 1.02 : 1.0;
  return 1.0 + 0.5 * (row - 7);
}

QString sampleLabelName(int row) {
  static const char* names[kGraphSamples] = {"r001", "r005", "r01", "r02", "r04", "r06", "r08", "r10",
                                             "r15",  "r20",  "r25", "r30", "r35", "r40", "r45", "r50",
                                             "r55",  "r60",  "r65", "r70", "r75", "r80"};
  return QString::fromLatin1(names[row]);
}

SampleTable sampleTable(PlotButton button, std::optional<HubKind> hub, double fixedRatio) {
  SampleTable t;
  const bool kPlot = button <= PlotButton::Z;
  const bool vsH = button >= PlotButton::FvsH;
  struct Row {
    const char* tag;
    const char* caption;
  };
  // Indexed by the PlotButton value, so the order has to follow the enum. The tag is what
  // plotGraph later uses to choose the family.
  static const Row rows[] = {{"KAB", "Factor T"},          {"KAB", "Factor U"},         {"KAB", "Factor Y"},
                             {"KAB", "Factor Z"},          {"bigfg", "Factor F"},       {"bigvg", "Factor V"},
                             {"smallfg", "Factor f (small f)"}, {"bigfh", "Factor F"},  {"bigvh", "Factor V"},
                             {"smallfh", "Factor f (small f)"}};
  const Row& r = rows[static_cast<int>(button)];
  t.tag = QLatin1String(r.tag);
  t.frameCaption = QLatin1String(r.caption);
  if (kPlot) {
    t.label83 = QStringLiteral("K=A/B");
    t.label8 = QStringLiteral("1.02");
    t.label86 = QStringLiteral("K=A/B  factor             K=A/B  factor");
  } else if (!vsH) {
    t.label83 = QStringLiteral("g1/g0");
    t.label8 = QStringLiteral("1.0");
    t.label86 = QStringLiteral("g1/g0  factor             g1/g0  factor");
    t.label46 = QStringLiteral("Calculated value of  g1/g0");
    t.label85 = QStringLiteral("LINEAR PLOT SHOWING VARIATION OF FACTOR WITH g1/g0 FOR CALCULATED VALUE OF h/h0");
  } else {
    t.label83 = QStringLiteral("h/h0");
    t.label8 = QStringLiteral("1.0");
    t.label86 = QStringLiteral(" h/h0  factor              h/h0  factor");
    t.label46 = QStringLiteral("Calculated value of  h/h0");
    t.label85 = QStringLiteral("LINEAR PLOT SHOWING VARIATION OF FACTOR WITH h/h0 FOR CALCULATED VALUE OF g1/g0");
  }

  // K and g1/g0 are not sampled below 1, so rows 0 to 6 are filled with 0.00 for the table;
  // plotGraph starts at row 7 and leaves these zeros out of its limits.
  const int first = vsH ? 0 : 7;
  for (int row = 0; row < first; ++row) {
    t.captions[row] = QStringLiteral("0.00");
    t.values[row] = 0.0;
  }
  // The rows from `first` on keep no value here, so plotGraph finds no curve to draw and shows
  // this problem instead.
  if (!kPlot && !hub) {
    t.problem = QStringLiteral("No plot: F, V and f are drawn for weld-neck and slip-on flanges only.");
    return t;
  }
  for (int row = first; row < kGraphSamples; ++row) {
    const double x = sampleX(row, kPlot);
    double value = 0;
    bool ok = false;
    if (kPlot) {
      const ShapeFactors s = shapeFactors(x);
      ok = s.ok;
      value = button == PlotButton::T ? s.T : button == PlotButton::U ? s.U : button == PlotButton::Y ? s.Y : s.Z;
    } else {
      // hubFactors takes g1/g0 before h/h0, so the varied ratio x changes place with the fixed
      // one.
      const HubFactors h = vsH ? hubFactors(*hub, fixedRatio, x) : hubFactors(*hub, x, fixedRatio);
      ok = h.ok;
      const bool bigF = button == PlotButton::FvsG || button == PlotButton::FvsH;
      const bool bigV = button == PlotButton::VvsG || button == PlotButton::VvsH;
      value = bigF ? h.F : bigV ? h.V : h.f;
    }
    // A failed sample keeps an empty caption and no value; on a row that the curve uses, that
    // hides the whole curve in plotGraph.
    if (!ok || !std::isfinite(value)) continue;
    QString pattern = QStringLiteral("#.000000");
    if (kPlot)
      pattern = QStringLiteral("#.0000");
    else if (button != PlotButton::FvsG && (row == 9 || row == 11))
      pattern = QStringLiteral("#.0000000");
    t.captions[row] = kit::Format(value, pattern);
    // Read back from the caption so that the curve is drawn from the same rounded number the table
    // shows. A factor printed as 1.000000 thus becomes exactly 1.0, which the all-1.0 test in
    // plotGraph relies on.
    t.values[row] = kit::Val(t.captions[row]);
  }
  if (std::none_of(t.values.begin() + first, t.values.end(), [](const auto& v) { return v.has_value(); }))
    t.problem = vsH ? QStringLiteral("No plot: the factors cannot be evaluated at the calculated g1/g0.")
                    : QStringLiteral("No plot: the factors cannot be evaluated at the calculated h/h0.");
  return t;
}

const GraphLine* ShapeGraph::line(const QString& name) const {
  for (const auto& l : lines)
    if (l.name == name) return &l;
  return nullptr;
}

const GraphLabel* ShapeGraph::label(const QString& name) const {
  for (const auto& l : labels)
    if (l.name == name) return &l;
  return nullptr;
}

ShapeGraph plotGraph(const SampleTable& table, const MarkedValue& marked) {
  ShapeGraph g;
  const TagInfo info = tagInfo(table.tag);
  const bool fromZero = info.family == Family::H;
  const int first = fromZero ? 0 : 7;
  g.xmin = info.xmin;
  g.xmax = info.xmax;
  g.validlimit = info.validlimit;

  auto addLine = [&](const QString& name, double x1, double y1, double x2, double y2, unsigned rgb = 0,
                     int width = 1, bool visible = true) {
    g.lines.push_back({name, x1, y1, x2, y2, rgb, width, visible});
    return g.lines.back();
  };
  auto addLabel = [&](const QString& name, const QString& text, double left, double top, double w, double h,
                      unsigned rgb = 0, bool visible = true) {
    g.labels.push_back({name, text, left, top, w, h, rgb, visible});
  };
  auto lineName = [](int n) { return QStringLiteral("Line%1").arg(n); };
  auto labelName = [](int n) { return QStringLiteral("Label%1").arg(n); };

  addLine(QStringLiteral("Line1"), kAxisX, kAxisTop, kAxisX, kAxisY);
  addLine(QStringLiteral("Line2"), kAxisX, kAxisY, kAxisRight, kAxisY);

  // y limits: exactly the smallest and largest sample of the family.
  bool any = false;
  for (int row = first; row < kGraphSamples; ++row) {
    if (!table.values[row]) continue;
    const double v = *table.values[row];
    g.ymin = any ? std::min(g.ymin, v) : v;
    g.ymax = any ? std::max(g.ymax, v) : v;
    any = true;
  }
  g.yrange = g.ymax - g.ymin;
  if (any && g.ymin == 1.0 && g.yrange == 0) {
    g.allOne = true;
    g.frameVisible = false;
  }

  // The top caption takes ymax itself, as ymin + 15 * yrange / 15 could differ by rounding. These
  // 16 labels and then the 16 of the x axis have to be the first added, since the tick loops below
  // place them by index, 0 to 15 and 16 to 31.
  for (int k = 0; k <= 15; ++k) {
    const double v = k == 15 ? g.ymax : g.ymin + k * g.yrange / 15;
    addLabel(labelName(47 + k), any ? kit::Format(v, " 0.### e+##") : QString(), 0, 0, 435, 150);
  }
  const double xrange = g.xmax - g.xmin;
  for (int i = 0; i <= 15; ++i)
    addLabel(labelName(63 + i),
             i == 0 ? kit::Format(g.xmin, "#.00") : kit::Format(g.xmin + i * xrange / 15, "0.##"), 0, 0, 435, 150);
  // A flat curve would otherwise divide by zero in yscale. Done after the captions, so they still
  // show the true range.
  if (g.yrange == 0) g.yrange = 1;
  g.xscale = (kAxisRight - kAxisX) / g.xmax;
  g.yscale = (kAxisY - kAxisTop) / g.yrange;
  // Xs maps xmin to kAxisX and xmax to kAxisRight; the g1/g0 limit of 5 lands at (5 - 1) / (8 -
  // 1), four sevenths along. Xz measures from 0 instead and also puts xmax at the right end. Yv
  // puts ymin on the x axis and, unless the curve is flat, ymax at kAxisTop.
  auto Xs = [&](double x) { return kAxisX + g.xscale * g.xmax * (x - g.xmin) / (g.xmax - g.xmin); };
  auto Xz = [&](double x) { return kAxisX + g.xscale * x; };
  auto Yv = [&](double v) { return kAxisY - g.yscale * (v - g.ymin); };

  // Valid range of the ratio, from the axis origin to its chart limit.
  const double vTop = kAxisTop + 1000, vBottom = kAxisY - 100;
  addLine(QStringLiteral("Line53"), kAxisX, vTop, kAxisX, vBottom, kLightBlue, 3);
  addLine(QStringLiteral("Line54"), Xs(g.validlimit), vTop, Xs(g.validlimit), vBottom, kLightBlue, 3);
  const double barY = vTop + 200;
  addLine(QStringLiteral("Line55"), kAxisX, barY, Xs(g.validlimit), barY, kLightBlue);
  addLine(QStringLiteral("Line56"), kAxisX + 50, barY - 20, kAxisX + 50, barY + 20, kBlue);
  addLine(QStringLiteral("Line57"), Xs(g.validlimit) - 50, barY - 20, Xs(g.validlimit) - 50, barY + 20, kBlue);
  addLabel(QStringLiteral("Label82"), QStringLiteral("Valid Range"), (kAxisX + Xs(g.validlimit)) * 0.5 - 975 / 2.0,
           barY - 300, 975, 255, kLightBlue);  // clear of the bar beneath it

  // The flange's own ratio: never drawn from a value that is missing, zero
  // or not finite; the graph says why instead.
  QString label46 = table.label46, label85 = table.label85;
  if (info.family == Family::K) {
    label85 = QStringLiteral("LINEAR PLOT SHOWING VARIATION OF FACTOR WITH K = A/B.");
    label46 = QStringLiteral("Calculated value of  K=A/B");
  }
  const double c = marked.value;
  QString why;
  if (!marked.present)
    why = QStringLiteral("is missing");
  else if (!std::isfinite(c))
    why = QStringLiteral("is not a finite number");
  else if (c == 0)
    why = QStringLiteral("is zero");
  const bool showMarker = why.isEmpty();
  const double mx = showMarker ? Xs(c) : kAxisX;
  addLine(QStringLiteral("Line58"), mx, vTop, mx, vBottom, kRed, 5, showMarker);
  // The caption stands to the right of the marker below 5.5 and to the left from there on, away
  // from the right end of the axis. On the left it starts 1350, its own width, before `px`, so
  // that it ends at the pointer's tip.
  const double px = c < 5.5 ? mx + 500 : mx - 500;
  addLine(QStringLiteral("Line59"), mx, vTop + 1000, showMarker ? px : mx, vTop + 1000, kRed, 1, showMarker);
  addLabel(QStringLiteral("Label46"), label46, c < 5.5 ? px : px - 1350, vTop + 1000 - 495 / 2.0, 1350, 495, kRed,
           showMarker);
  addLabel(QStringLiteral("Label85"), label85, 1800, 240, 3315, 735, kBlue);
  if (!showMarker)
    g.notice = QStringLiteral("No marker: the calculated %1 %2.").arg(QLatin1String(info.name), why);

  // Ticks, 15 intervals on each axis.
  for (int i = 0; i <= 15; ++i) {
    // yscale * yrange is the axis height, so tick i stands at i / 15 of it whatever the values
    // are.
    const double y = kAxisY - i * (g.yscale * g.yrange) / 15;
    addLine(lineName(15 + i), kAxisX, y, kAxisX - 100, y);
    GraphLabel& cap = g.labels[i];
    cap.left = kAxisX - 800;
    cap.top = y - 50;
  }
  for (int i = 0; i <= 15; ++i) {
    const double x = kAxisX + i * (g.xscale * g.xmax) / 15;
    addLine(lineName(31 + i), x, kAxisY, x, kAxisY + 100);
    GraphLabel& cap = g.labels[16 + i];
    cap.left = x - 100;
    cap.top = kAxisY + 100 + 50;
  }

  // Curve as a chain of segments, each from the end of the one before.
  static const int segNames[21] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 47, 48, 49, 50, 51, 52, 61, 62, 63};
  struct End {
    double x;
    int row;
  };
  std::vector<End> ends;
  double sx = kAxisX, sy = kAxisY;
  bool curveOk = any;
  // Rows 0 to 2 of an h/h0 table count in the y limits but end no segment: the curve starts on the
  // y axis and its first segment ends at 0.2. The other families start from row 7, which therefore
  // needs a value too, and have fourteen ends, 1.5 to 8.0.
  if (fromZero) {
    static const End h[21] = {{0.2, 3},  {0.4, 4},  {0.6, 5},  {0.8, 6},  {1.0, 7},  {1.5, 8},  {2.0, 9},
                              {2.5, 10}, {3.0, 11}, {3.5, 12}, {4.0, 13}, {4.5, 14}, {5.0, 15}, {5.5, 16},
                              {5.0, 15}, {5.5, 16}, {6.0, 17}, {6.5, 18}, {7.0, 19}, {7.5, 20}, {8.0, 21}};
    ends.assign(std::begin(h), std::end(h));
    sx = kAxisX;
    sy = kAxisY - g.yscale * g.yrange;  // top tick: the level of ymax
  } else {
    for (int row = 8; row < kGraphSamples; ++row) ends.push_back({sampleX(row, false), row});
    sx = Xs(g.xmin);
    curveOk = curveOk && table.values[7].has_value();
    sy = curveOk ? Yv(*table.values[7]) : kAxisY;
  }
  // One missing sample hides the whole curve, as a gap would otherwise be bridged by a segment
  // that no sample supports.
  for (const End& e : ends) curveOk = curveOk && table.values[e.row].has_value();
  if (!curveOk && !table.problem.isEmpty())
    g.notice = g.notice.isEmpty() ? table.problem : table.problem + QLatin1Char(' ') + g.notice;

  // All 21 segment names are added for each family. Slots past the last end keep their start point
  // as end, giving a hidden segment of no length: for K and g1/g0 these are slots 14 to 20.
  for (int k = 0; k < 21; ++k) {
    const bool used = k < static_cast<int>(ends.size());
    double ex = sx, ey = sy;
    if (used && curveOk) {
      ex = fromZero ? Xz(ends[k].x) : Xs(ends[k].x);
      ey = Yv(*table.values[ends[k].row]);
    }
    addLine(lineName(segNames[k]), sx, sy, ex, ey, kBlue, 1, used && curveOk);
    if (k < 18) {
      // Guide names step round the segment names 61 to 63: slot 0 uses Line60 and Line64, slot 1
      // Line65 and Line66, slot 17 Line97 and Line98. The last three slots have no guides.
      const int vName = k == 0 ? 60 : 63 + 2 * k;
      addLine(lineName(vName), ex, kAxisY, ex, ey, kGreen, 1, used && curveOk);
      addLine(lineName(vName + 1 + (k == 0 ? 3 : 0)), ex, ey, kAxisX, ey, kGreen, 1, used && curveOk);
    }
    sx = ex;
    sy = ey;
  }
  return g;
}

}  // namespace flange
