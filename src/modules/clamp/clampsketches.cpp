#include "modules/clamp/clampsketches.h"

#include <QColor>

#include "kit/canvas.h"

namespace clamp {

namespace {

const QColor kSteel(96, 96, 96);
const QColor kGasket(0, 128, 0);
const QColor kDim(0, 0, 160);
const QColor kAxis(128, 0, 0);

// One hub in half section, its gasket face at x = face, growing in x by dir
// (+1 to the right). Radii as picture heights over the axis at y = 2900.
void hub(kit::Canvas& c, double face, double dir) {
  const auto X = [&](double d) { return face - dir * d; };
  c.moveTo(X(2050), 1900);     // pipe outside (D)
  c.lineTo(X(1550), 1900);
  c.lineTo(X(1050), 1500);     // taper h to the neck (N)
  c.lineTo(X(750), 1500);      // neck hn
  c.lineTo(X(630), 900);       // shoulder back face at phi
  c.lineTo(X(0), 900);         // hub outside (A)
  c.lineTo(X(0), 2200);        // gasket face down to the bore
  c.lineTo(X(2050), 2200);     // bore (B)
}

}  // namespace

void drawHubSketch(kit::Canvas& c) {
  c.setDrawWidth(2);
  c.setForeColor(kSteel);
  hub(c, 2250, 1);
  hub(c, 2330, -1);
  c.setDrawWidth(1);
  c.setFillStyle(kit::FillStyle::Solid);
  c.setFillColor(kGasket);
  c.box(2250, 1400, 2330, 2200, kGasket, kit::Canvas::Box::Filled);
  c.setFillStyle(kit::FillStyle::Transparent);
  c.setDrawStyle(Qt::DashDotLine);
  c.line(100, 2900, 4480, 2900, kAxis);
  c.setDrawStyle(Qt::SolidLine);
  // Thickness marks: g0 at the pipe, g1 at the neck, g2 at the shoulder, T.
  c.line(400, 1900, 400, 2200, kDim);
  c.line(1320, 1500, 1320, 2200, kDim);
  c.line(1700, 900, 1700, 1500, kDim);
  c.line(1620, 700, 2250, 700, kDim);
  c.line(700, 1750, 1200, 1750, kDim);  // h
  c.line(1200, 1350, 1500, 1350, kDim);  // hn
}

void drawClampSketch(kit::Canvas& c, double pi) {
  const double cx = 2200, cy = 2160;
  c.setDrawWidth(2);
  c.setForeColor(Qt::black);
  // Clamp segment: inside (Ci/2) and outside reach, as drawn at load.
  c.arc(cx, cy, 900, pi / 2, pi);
  c.arc(cx, cy, 1250, pi / 2, 0.845 * pi);
  c.line(cx - 900, cy, cx - 1250 * 0.89, cy - 1250 * 0.46);
  // Lug at the segment's end, the bolt on the bolt circle Bc.
  c.line(cx, cy - 900, cx, cy - 1850);
  c.line(cx, cy - 1850, cx - 520, cy - 1850);
  c.line(cx - 520, cy - 1850, cx - 520, cy - 1140);
  c.setDrawWidth(1);
  c.setDrawStyle(Qt::DashDotLine);
  c.line(cx - 700, cy - 1600, cx + 200, cy - 1600, kAxis);  // bolt centre line
  c.line(cx, cy + 200, cx, cy - 1950, kAxis);
  c.setDrawStyle(Qt::SolidLine);
  c.line(cx, cy, cx - 636, cy - 636, kDim);  // Ci/2
  c.line(cx + 120, cy, cx + 120, cy - 1600, kDim);  // Bc
  c.line(cx - 520, cy - 1950, cx, cy - 1950, kDim);  // Lh
  c.line(cx - 650, cy - 1600, cx - 650, cy - 1140, kDim);  // La

  // Clamp section: body Ct, lips lc, width Cw, gap Cg between the hubs.
  const double l = 3050, r = 4250, top = 600;
  c.setDrawWidth(2);
  c.moveTo(l, top + 900);
  c.lineTo(l, top);
  c.lineTo(r, top);
  c.lineTo(r, top + 900);
  c.lineTo(r - 300, top + 900);
  c.lineTo(r - 380, top + 350);
  c.lineTo(l + 380, top + 350);
  c.lineTo(l + 300, top + 900);
  c.lineTo(l, top + 900);
  c.setDrawWidth(1);
  c.line(l, top - 200, r, top - 200, kDim);             // Cw
  c.line(l + 380, top + 1150, r - 380, top + 1150, kDim);  // Cg
  c.line(r + 120, top, r + 120, top + 350, kDim);        // Ct
  c.line(l - 120, top + 350, l - 120, top + 900, kDim);   // lc
}

void drawSchematic(kit::Canvas& c) {
  // The joint in section: two hubs drawn together by the clamp over their
  // shoulders, the gasket between the faces, the bolted lug above.
  drawHubSketch(c);
  c.setDrawWidth(2);
  c.setForeColor(Qt::black);
  c.moveTo(1500, 1500);
  c.lineTo(1620, 700);
  c.lineTo(2960, 700);
  c.lineTo(3080, 1500);
  c.lineTo(2960, 1500);
  c.lineTo(2860, 900);
  c.lineTo(1720, 900);
  c.lineTo(1620, 1500);
  c.lineTo(1500, 1500);
  c.setDrawWidth(1);
  c.box(2050, 200, 2530, 700, Qt::black, kit::Canvas::Box::Outline);
  c.circle(2290, 420, 110, Qt::black);
}

}  // namespace clamp
