/*
 * Turns the size of a chart box and the results of a run into plain coordinates. dograph lays out
 * the axes, ticks and labels, derives the two scales, and then needs the level scale to place the
 * limit curve and its raised copies. plotpoints puts a run on such a chart, measuring from the
 * axis lines Line1 and Line2 with the scales stored in it. Chart must therefore come from dograph
 * before points or plotArea are asked for.
 */
#include "modules/acoustic/acousticchartcalc.h"

#include "kit/units.h"

namespace acoustic {

namespace {

// dograph also uses these margins as sums: H - 1000 takes off kTop + kBottom and W - 1200 takes
// off kLeft + kRight. The literals have to change with the margins, or ticks and curves no longer
// meet the axes.
constexpr double kLeft = 500, kRight = 700, kTop = 400, kBottom = 600;  // plot margins, twips
constexpr double kFootDb = 145, kSpanDb = 45;                           // level axis
constexpr double kFirstMm = 50, kSpanMm = 850;                          // diameter axis

// The drawn design-limit curve (mm, dB). It differs from the calculation's
// table at 50 mm (177.45 against 175.45) and 300 mm (169.2 against 169.5).
constexpr std::array<double, 10> kCurveMm{50, 100, 200, 300, 400, 500, 600, 700, 800, 900};
constexpr std::array<double, 10> kCurveDb{177.45, 175.8, 172.5, 169.2, 166.2, 163.8, 161.8, 160.0, 158.8, 157.5};

// Segment lines of each curve, 50-100 mm first; +15 dB has no 50-100 mm one.
constexpr std::array<std::array<int, 9>, 5> kCurveLines{{
    {75, 76, 21, 22, 23, 24, 25, 26, 27},
    {77, 78, 28, 29, 30, 31, 32, 33, 34},
    {79, 80, 35, 36, 37, 38, 39, 40, 41},
    {81, 82, 42, 43, 44, 45, 46, 47, 48},
    {83, 84, 49, 50, 51, 52, 53, 54, 55},
}};
// In dB, in the same order as the rows of kCurveLines and the tags in dograph, since one index
// runs through all three.
constexpr std::array<double, 5> kOffsets{0, 3, 5, 10, 15};

QString lineName(int n) { return QStringLiteral("Line%1").arg(n); }

}  // namespace

// Scans in order and gives null for an unknown name. The pointer goes into the chart's own list,
// so it lasts only while that list is unchanged.
const ChartLine* Chart::line(const QString& name) const {
  for (const ChartLine& l : lines)
    if (l.name == name) return &l;
  return nullptr;
}

const ChartLabel* Chart::label(const QString& name) const {
  for (const ChartLabel& l : labels)
    if (l.name == name) return &l;
  return nullptr;
}

// Spans from the top of the y axis to the right end of the x axis: (500, 400) to (6155, 5055) at
// the design size. Both axis lines must exist.
QRectF Chart::plotArea() const {
  const ChartLine* yAxis = line(QStringLiteral("Line1"));
  const ChartLine* xAxis = line(QStringLiteral("Line2"));
  return QRectF(QPointF(yAxis->x1, yAxis->y1), QPointF(xAxis->x2, xAxis->y1));
}

// At the design size xscale is 5655 / 850, about 6.65, so 900 mm falls at 500 + 850 * 6.65 = 6155,
// the end of the axis.
double Chart::x(double diaMm) const { return kLeft + (diaMm - kFirstMm) * xscale; }
double Chart::y(double levelDb) const { return (height - kBottom) - (levelDb - kFootDb) * yscale; }

Chart dograph(double W, double H) {
  Chart c;
  c.width = W;
  c.height = H;
  const double foot = H - kBottom, end = W - kRight;
  // Line coordinates are singles, as the line controls hold them.
  auto add = [&c](int n, double x1, double y1, double x2, double y2, int colour, bool visible = true) {
    c.lines.push_back({lineName(n), static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2),
                       static_cast<float>(y2), colour, visible});
  };
  auto label = [&c](const char* name, const QString& caption, double left, double top, double w, double h,
                    int colour = kChartBlack) { c.labels.push_back({QString::fromLatin1(name), caption, left, top, w, h, colour}); };

  add(1, kLeft, kTop, kLeft, foot, kChartBlack);
  add(2, kLeft, foot, end, foot, kChartBlack);

  // Level ticks every 5 dB, 100 twips left of the axis; labels 60 twips beyond.
  constexpr std::array<int, 10> levelTicks{12, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  constexpr double sW = 270, sH = 195;
  for (int k = 0; k < 10; ++k) {
    // Nine steps of 5 dB fill the axis: at the design height each is 4655 / 9, about 517 twips,
    // and k = 9 (190 dB) lands on kTop.
    const double y = foot - k * (H - 1000) / 9;
    add(levelTicks[k], kLeft, y, kLeft - 100, y, kChartBlack);
    const QString cap = QString::number(145 + 5 * k);
    const QByteArray name = ("s" + cap).toLatin1();
    label(name.constData(), cap, kLeft - 100 - sW - 60, y - sH / 2, sW, sH);
  }

  // Diameter ticks at 50, 100 and every 100 mm, 100 twips down.
  const std::pair<int, int> diaTicks[] = {{73, 50},  {74, 100}, {13, 200}, {14, 300}, {15, 400},
                                          {16, 500}, {17, 600}, {18, 700}, {19, 800}, {20, 900}};
  for (auto [n, mm] : diaTicks) {
    const double x = kLeft + (mm - kFirstMm) / 50 * (W - 1200) / 17;
    add(n, x, foot, x, foot + 100, kChartBlack);
    const bool wide = mm <= 100;  // d50, d100 are fixed 375 x 255
    const double w = wide ? 375 : 270;
    const QString cap = QString::number(mm);
    const QByteArray name = ("d" + cap).toLatin1();
    label(name.constData(), cap, x - w / 2, foot + 120, w, wide ? 255 : 195);
  }

  label("diamm", QStringLiteral("Diameter (mm)"), end - 1005, foot + 300, 1005, 195);
  label("spldb", QStringLiteral("Sound Power Level (dB)"), 50, 50, 1725, 195);
  label("deslim", QStringLiteral("DESIGN LIMITS FOR ACOUSTICALLY INDUCED VIBRATION"), W / 2 + 350 - 4500 / 2.0,
        H / 13, 4500, 195);

  // Set before the curves below, whose heights and offsets are multiples of yscale.
  c.yscale = (foot - kTop) / kSpanDb;
  c.xscale = (end - kLeft) / kSpanMm;

  struct Tag {
    const char* name;
    const char* caption;
    double width;
  };
  const Tag tags[] = {{"plotdeslim", "Design Limit", 855},
                      {"db3", "+3 dB", 420},
                      {"db5", "+5 dB", 420},
                      {"db10", "+10 dB", 510},
                      {"db15", "+15dB", 465}};
  for (std::size_t curve = 0; curve < kOffsets.size(); ++curve) {
    const double off = kOffsets[curve] * c.yscale;
    const int colour = curve == 0 ? kChartBlue : curve == 4 ? kChartRed : kDarkOrange;
    for (std::size_t s = 0; s < 9; ++s) {
      const double xa = kLeft + (kCurveMm[s] - kFirstMm) / 50 * (W - 1200) / 17;
      const double xb = kLeft + (kCurveMm[s + 1] - kFirstMm) / 50 * (W - 1200) / 17;
      // y grows downwards, so a higher level and a positive offset both reduce it. At the design
      // size 175.8 dB at 100 mm gives 5055 - 30.8 * 103.44, about 1869, and the +5 dB copy lies at
      // about 1352.
      const double ya = foot - (kCurveDb[s] - kFootDb) * c.yscale - off;
      const double yb = foot - (kCurveDb[s + 1] - kFootDb) * c.yscale - off;
      if (curve == 4 && s == 0)
        add(kCurveLines[curve][s], 0, 0, 0, 0, colour, false);  // Line83: the +15 dB curve starts at 100 mm
      else
        add(kCurveLines[curve][s], xa, ya, xb, yb, colour);
    }
    const double yEnd = foot - (kCurveDb[9] - kFootDb) * c.yscale - off;
    const Tag& t = tags[curve];
    // "Design Limit" hangs below the curve's end; the others sit on theirs.
    label(t.name, QString::fromLatin1(t.caption), end - t.width, curve == 0 ? yEnd : yEnd - 195, t.width, 195,
          curve == 0 ? kChartBlue : kChartBlack);
  }
  return c;
}

// Gives sectioncount + 1 points, row 0 being the source, and none for a refused run. At the design
// size a row of 300 mm and 160 dB lands at about (2163, 3503).
Marks plotpoints(const Chart& chart, const Result& r) {
  Marks m;
  if (!r.fatal.isEmpty()) return m;
  const ChartLine* yAxis = chart.line(QStringLiteral("Line1"));
  const ChartLine* xAxis = chart.line(QStringLiteral("Line2"));
  for (int k = 0; k <= r.sectioncount; ++k) {
    const Row& row = r.rows[k];
    const double mm = row.diaM * kit::units::kMmPerM;
    m.points.push_back({yAxis->x1 + (mm - kFirstMm) * chart.xscale, xAxis->y1 - (row.pwl - kFootDb) * chart.yscale});
  }
  return m;
}

}  // namespace acoustic
