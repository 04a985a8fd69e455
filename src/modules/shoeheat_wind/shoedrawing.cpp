// The pictures of the pipe shoe window, drawn on a twips canvas so that the
// window's picture boxes and the report page share them.
#include <QColor>
#include <cmath>

#include "kit/canvas.h"
#include "modules/shoeheat_wind/shoeheat.h"

namespace shoeheat_wind {
namespace {

// Sketch geometry, twips within the sketch: the pipe end-on at the top, the
// base plate at the bottom.
constexpr double kPipeX = 1620, kPipeY = 560, kPipeR = 520;
constexpr double kBaseTop = 1640, kBaseBottom = 1720, kBaseLeft = 860, kBaseRight = 2380;
constexpr double kPlate = 70;       // plate thickness as drawn
constexpr double kPlateOff = 330;   // plate centre from the pipe's centre line
const QColor kSteel(96, 96, 96);
const QColor kDim(0, 0, 160);

// Where a vertical line at x meets the pipe's underside.
double pipeUnderside(double x) {
  const double dx = x - kPipeX;
  return kPipeY + std::sqrt(kPipeR * kPipeR - dx * dx);
}

void label(kit::Canvas& c, double x, double y, const QString& text) {
  c.moveTo(x, y);
  c.printText(text);
}

// A dimension line with arrow ends and its letter.
void dimension(kit::Canvas& c, double x1, double y1, double x2, double y2, const QString& text, double tx, double ty) {
  c.line(x1, y1, x2, y2, kDim);
  const double a = 40;
  if (y1 == y2) {
    c.line(x1, y1, x1 + a, y1 - a / 2, kDim);
    c.line(x1, y1, x1 + a, y1 + a / 2, kDim);
    c.line(x2, y2, x2 - a, y2 - a / 2, kDim);
    c.line(x2, y2, x2 - a, y2 + a / 2, kDim);
  } else {
    c.line(x1, y1, x1 - a / 2, y1 + a, kDim);
    c.line(x1, y1, x1 + a / 2, y1 + a, kDim);
    c.line(x2, y2, x2 - a / 2, y2 - a, kDim);
    c.line(x2, y2, x2 + a / 2, y2 - a, kDim);
  }
  c.setForeColor(kDim);
  label(c, tx, ty, text);
  c.setForeColor(Qt::black);
}

void plate(kit::Canvas& c, double centre) {
  const double l = centre - kPlate / 2, r = centre + kPlate / 2;
  c.setFillColor(kSteel);
  c.setFillStyle(kit::FillStyle::Solid);
  c.box(l, std::min(pipeUnderside(l), pipeUnderside(r)), r, kBaseTop);
  c.setFillStyle(kit::FillStyle::Transparent);
}

}  // namespace

void drawShoeSketch(kit::Canvas& c, ShoeType type) {
  c.setFont(QStringLiteral("Arial"), 8);
  c.setForeColor(Qt::black);
  c.setDrawWidth(1);
  // The pipe, its centre lines and the base plate.
  c.circle(kPipeX, kPipeY, kPipeR);
  c.setDrawStyle(Qt::DashDotLine);
  c.line(kPipeX, kPipeY - kPipeR - 60, kPipeX, kBaseBottom + 60, QColor(Qt::darkGray));
  c.setDrawStyle(Qt::SolidLine);
  c.setFillColor(kSteel);
  c.setFillStyle(kit::FillStyle::Solid);
  c.box(kBaseLeft, kBaseTop, kBaseRight, kBaseBottom);
  c.setFillStyle(kit::FillStyle::Transparent);
  const double bottom = kPipeY + kPipeR;
  if (type == ShoeType::SinglePlateOrTee) {
    plate(c, kPipeX);
    label(c, kPipeX + 60, 1150, QStringLiteral("P"));
  } else {
    if (type == ShoeType::TwoAxialPlatesWeb) {
      // The web plate between the axial plates, seen face on.
      c.setFillColor(QColor(200, 200, 200));
      c.setFillStyle(kit::FillStyle::Solid);
      c.box(kPipeX - kPlateOff, pipeUnderside(kPipeX - kPlateOff), kPipeX + kPlateOff, kBaseTop);
      c.setFillStyle(kit::FillStyle::Transparent);
      label(c, kPipeX - 90, 1130, QStringLiteral("Pw"));
    }
    plate(c, kPipeX - kPlateOff);
    plate(c, kPipeX + kPlateOff);
    label(c, kPipeX + kPlateOff + 60, 1150, QStringLiteral("P"));
    dimension(c, kPipeX - kPlateOff + kPlate / 2, 1560, kPipeX + kPlateOff - kPlate / 2, 1560, QStringLiteral("W"),
              kPipeX - 50, 1380);
  }
  // L: from the top of the base plate to the bottom of the pipe.
  dimension(c, 2700, bottom, 2700, kBaseTop, QStringLiteral("L"), 2770, (bottom + kBaseTop) / 2 - 100);
  c.line(kPipeX, bottom, 2760, bottom, kDim);
  // Bw: the base plate's width.
  dimension(c, kBaseLeft, 1860, kBaseRight, 1860, QStringLiteral("Bw"), kBaseRight + 60, 1760);
}

void drawShoePlot(kit::Canvas& c, const ShoePlot* plot) {
  if (!plot) return;
  c.setForeColor(Qt::black);
  c.setDrawWidth(1);
  for (const PlotLine& l : shoePlotFrame().lines) c.line(l.x1, l.y1, l.x2, l.y2);
  if (!plot->tempLabels) return;  // equal temperatures: no curve
  c.moveTo(plot->curveStart.x, plot->curveStart.y);
  for (const CurvePoint& p : plot->run1) c.lineTo(p.x, p.y);
  for (const CurvePoint& p : plot->run2) c.lineTo(p.x, p.y);
}

}  // namespace shoeheat_wind
