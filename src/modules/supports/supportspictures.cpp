#include "modules/supports/supportspictures.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace supports {
namespace {

void text(kit::Canvas& c, double x, double y, const char* s) {
  c.moveTo(x, y);
  c.printText(QString::fromUtf8(s));
}

// An arrow from (x1, y1) to its head at (x2, y2).
void arrow(kit::Canvas& c, double x1, double y1, double x2, double y2) {
  c.line(x1, y1, x2, y2);
  const double a = std::atan2(y2 - y1, x2 - x1);
  for (double side : {0.45, -0.45}) c.line(x2, y2, x2 - 120 * std::cos(a + side), y2 - 120 * std::sin(a + side));
}

// A dimension line with ticks at both ends, labelled at its middle.
void dimension(kit::Canvas& c, double x1, double y1, double x2, double y2, const char* label, double dx, double dy) {
  c.setDrawStyle(Qt::DashLine);
  c.line(x1, y1, x2, y2);
  c.setDrawStyle(Qt::SolidLine);
  arrow(c, (x1 + x2) / 2, (y1 + y2) / 2, x1, y1);
  arrow(c, (x1 + x2) / 2, (y1 + y2) / 2, x2, y2);
  text(c, (x1 + x2) / 2 + dx, (y1 + y2) / 2 + dy, label);
}

// The sketches are drawn in their design twips, stretched over whatever area
// they are given (the window's picture box, or the smaller place on the
// page), with the lettering shrunk alike but kept readable.
void fitTo(kit::Canvas& c, double width, double height) {
  const double k = c.areaTwips().height() / height;
  c.setScale(0, 0, width, height);
  c.setFont(QStringLiteral("Arial"), std::max(5.0, 7 * k));
}

}  // namespace

void drawTrunnion(kit::Canvas& c) {
  fitTo(c, kTrunnionWidth, kTrunnionHeight);
  c.setForeColor(Qt::black);
  c.box(0, 0, kTrunnionWidth - 15, kTrunnionHeight - 15);

  // Trunnion on a straight pipe: pipe along x, the trunnion hanging from it.
  c.box(200, 300, 2000, 900);
  c.line(200, 600, 2000, 600);  // centre line
  text(c, 260, 330, "Dp");
  c.box(850, 900, 1350, 2100);
  dimension(c, 1500, 900, 1500, 2100, "Lt", 60, -60);
  arrow(c, 1100, 2600, 1100, 2120);
  text(c, 1160, 2450, "FA");
  arrow(c, 400, 2000, 830, 2000);
  text(c, 420, 1820, "FL");
  text(c, 120, 2620, "FC acts in the plane of the drawing");

  // Trunnion on an elbow.
  c.arc(2300, 1500, 900, 0, 3.141592654 / 2);
  c.arc(2300, 1500, 300, 0, 3.141592654 / 2);
  c.line(2600, 1500, 3200, 1500);
  c.line(2300, 600, 2300, 1200);
  c.box(2700, 1500, 3100, 2300);
  text(c, 2620, 2350, "on an elbow");

  // Weld detail: pipe wall Tp, pad Tr, trunnion wall Tt, fillet leg Lw.
  const double x0 = 3600, y0 = 1700;
  c.box(x0, y0, x0 + 2300, y0 + 250);  // pipe wall
  text(c, x0 + 2000, y0 + 20, "Tp");
  c.box(x0 + 300, y0 - 180, x0 + 2000, y0);  // pad
  text(c, x0 + 2060, y0 - 190, "Tr");
  c.box(x0 + 800, y0 - 1400, x0 + 950, y0 - 180);    // trunnion wall, left
  c.box(x0 + 1350, y0 - 1400, x0 + 1500, y0 - 180);  // trunnion wall, right
  text(c, x0 + 1550, y0 - 1350, "Tt");
  c.line(x0 + 950, y0 - 180, x0 + 950 + 0, y0 - 180);
  c.line(x0 + 1500, y0 - 480, x0 + 1800, y0 - 180);  // fillet weld
  c.line(x0 + 1500, y0 - 480, x0 + 1500, y0 - 180);
  c.line(x0 + 800, y0 - 480, x0 + 500, y0 - 180);
  text(c, x0 + 1700, y0 - 560, "Lw");
  text(c, x0, y0 + 400, "Weld detail");
}

void drawRiser(kit::Canvas& c) {
  fitTo(c, kRiserWidth, kRiserHeight);
  c.setForeColor(Qt::black);
  c.box(0, 0, kRiserWidth - 15, kRiserHeight - 15);

  // Elevation through one bracket: the pipe wall on the left, the vertical
  // plate and the ring plates standing out from it, the support point at A.
  const double wall = 900, top = 500, bottom = 2300;
  c.box(wall - 150, 200, wall, 2600);  // pipe wall
  text(c, wall - 380, 2620, "Tp");
  c.line(300, 200, 300, 2600);  // pipe centre line
  c.setDrawStyle(Qt::DashDotLine);
  c.line(300, 120, 300, 2680);
  c.setDrawStyle(Qt::SolidLine);
  dimension(c, 300, 160, wall, 160, "Dp / 2", -200, -170);
  c.box(wall, top, wall + 1600, bottom);                 // vertical plate
  c.box(wall, top - 150, wall + 1000, top);              // upper ring plate
  c.box(wall, bottom, wall + 1000, bottom + 150);        // lower ring plate
  text(c, wall + 1060, top - 200, "T2");
  dimension(c, wall, bottom + 330, wall + 1000, bottom + 330, "C", 0, 20);
  dimension(c, wall + 1750, top, wall + 1750, bottom, "B", 80, -60);
  dimension(c, wall, top + 250, wall + 1450, top + 250, "A", 0, 20);
  arrow(c, wall + 1450, top + 900, wall + 1450, top + 420);
  text(c, wall + 1250, top + 950, "Fv / n");

  // Plan: the ring round the pipe with the plate thickness T1.
  const double cx = 4300, cy = 1400;
  c.circle(cx, cy, 600);
  c.circle(cx, cy, 520);
  c.circle(cx, cy, 950);
  for (double a : {0.0, 3.141592654 / 2, 3.141592654, 3 * 3.141592654 / 2}) {
    const double ca = std::cos(a), sa = std::sin(a);
    const double px = -sa * 40, py = ca * 40;
    c.line(cx + 600 * ca + px, cy - 600 * sa + py, cx + 1150 * ca + px, cy - 1150 * sa + py);
    c.line(cx + 600 * ca - px, cy - 600 * sa - py, cx + 1150 * ca - px, cy - 1150 * sa - py);
  }
  text(c, cx + 1170, cy - 200, "T1");
  text(c, cx - 120, cy - 100, "Dp");
  text(c, cx - 500, 2550, "Plan: ring and plates");
}

}  // namespace supports
