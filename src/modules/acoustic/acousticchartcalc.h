#pragma once
// The design-limit chart of the acoustic fatigue window as numbers: sound
// power level 145 to 190 dB upwards against pipe diameter 50 to 900 mm to
// the right, the design-limit curve and its copies 3, 5, 10 and 15 dB above,
// ticks, labels, and the plotted results (crosses, circles, joining lines).
// Twips in the chart box, y downwards. The window paints this model, so the
// marks survive any repaint and a cleared model shows none.
#include <QList>
#include <QRectF>
#include <QString>
#include <array>

#include "modules/acoustic/acousticcalc.h"

namespace acoustic {

inline constexpr double kChartWidth = 6855;   // graph1 design width, twips
inline constexpr double kChartHeight = 5655;  // graph1 design height, twips

inline constexpr int kPurple = 0xC000C0;      // RGB 192, 0, 192 (0x00BBGGRR)
inline constexpr int kMagenta = 0xFF00FF;     // RGB 255, 0, 255
inline constexpr int kDarkOrange = 0x0040C0;  // RGB 192, 64, 0
inline constexpr int kChartBlue = 0xFF0000;   // RGB 0, 0, 255
inline constexpr int kChartRed = 0x0000FF;    // RGB 255, 0, 0
inline constexpr int kChartBlack = 0x000000;

struct ChartLine {
  QString name;  // Line1 .. Line84
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  int colour = kChartBlack;
  bool visible = true;
};

struct ChartLabel {
  QString name;     // s145, d50, diamm, ...
  QString caption;
  double left = 0, top = 0, width = 0, height = 0;
  int colour = kChartBlack;
};

struct Chart {
  double width = kChartWidth, height = kChartHeight;
  double yscale = 0;  // twips per dB
  double xscale = 0;  // twips per mm of diameter
  QList<ChartLine> lines;
  QList<ChartLabel> labels;
  const ChartLine* line(const QString& name) const;
  const ChartLabel* label(const QString& name) const;
  double x(double diaMm) const;  // from the foot of the y axis
  double y(double levelDb) const;
  // Between the axes, 145 to 190 dB by 50 to 900 mm: the marks of a run are
  // drawn only there, so a level past the scale is cut at its edge and never
  // runs through the tick labels, the axis titles or the heading.
  QRectF plotArea() const;
};

// The chart laid out for a box of width x height twips with the labels at
// their design sizes (dograph).
Chart dograph(double width = kChartWidth, double height = kChartHeight);

// One plotted point: the cross (two 100-twip arms), the circle and, from
// point 1 on, the line from the point before.
struct Mark {
  double x = 0, y = 0;  // twips in the chart box
};

inline constexpr double kMarkRadius = 120;  // twips
inline constexpr double kMarkArm = 50;      // half a cross, twips

// The points of a run in flow order: the source and the end of each section
// in use (diameter in mm as entered, level in dB). Empty: nothing plotted.
struct Marks {
  QList<Mark> points;
};

// plotpoints: the source at d1 and sourcepwl, point k at section k's
// diameter and pwl k, for k up to sectioncount. No clamping: a point off the
// chart is cut off by the box.
Marks plotpoints(const Chart& chart, const Result& r);

}  // namespace acoustic
