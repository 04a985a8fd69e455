// The pump type drawings of the EN ISO 5199 window, drawn in their
// 3135 x 2895 twip boxes with the local axes of Annex B at each nozzle:
// horizontal pumps x along the shaft, z up, y across the shaft; vertical and
// in-line pumps z up, y along the nozzle axis, x across it. The same routines
// print the confirmed drawing and the global axes symbol on the report.
#include <QLabel>

#include "kit/canvas.h"
#include "modules/en5199/en5199windows.h"

using namespace en5199;

namespace {

void text(kit::Canvas& c, double x, double y, const QString& t) {
  c.moveTo(x, y);
  c.printText(t);
}

// A local axis triad at (x, y): each axis as a direction on the drawing
// (dx, dy in twips, y down) with its letter.
struct Axis {
  double dx, dy;
  const char* name;
};
void triad(kit::Canvas& c, double x, double y, std::initializer_list<Axis> axes) {
  for (const Axis& a : axes) {
    c.line(x, y, x + a.dx, y + a.dy, Qt::blue);
    text(c, x + a.dx + (a.dx < 0 ? -130 : a.dx > 0 ? 30 : -40), y + a.dy + (a.dy < 0 ? -190 : a.dy > 0 ? 0 : -90),
         QString::fromLatin1(a.name));
  }
}

// Horizontal shaft: x along the shaft (right), z up, y across (drawn askew).
void horizontalAxes(kit::Canvas& c, double x, double y) {
  triad(c, x, y, {{330, 0, "x"}, {0, -330, "z"}, {-220, 200, "y"}});
}
// Nozzle axis: y along the nozzle (right or left), z up, x across.
void nozzleAxes(kit::Canvas& c, double x, double y, double along) {
  triad(c, x, y, {{along, 0, "y"}, {0, -330, "z"}, {along > 0 ? -220.0 : 220.0, 200, "x"}});
}

void horizontalPump(kit::Canvas& c, const Diagram& d) {
  const QString n = QString::fromLatin1(d.name);
  const bool betweenBearings = n == QLatin1String("pump4a4b") || n == QLatin1String("pump5a5b") ||
                               n == QLatin1String("pump6a6b");
  const bool centreline = n == QLatin1String("pump3");
  // Casing, shaft, bearing housing(s) and base plate.
  c.circle(1250, 1450, 430);
  c.line(1680, 1450, 2950, 1450);
  c.box(1900, 1330, 2400, 1570);
  if (betweenBearings) {
    c.line(200, 1450, 820, 1450);
    c.box(250, 1330, 650, 1570);
  }
  c.box(200, 2350, 2950, 2450, kit::Canvas::Box::Filled);
  if (centreline) {
    c.line(850, 1450, 700, 1450);
    c.box(600, 1450, 720, 2350);
    c.box(1780, 1450, 1900, 2350);
  } else {
    c.box(1000, 1880, 1500, 2350);
    c.box(2050, 1570, 2250, 2350);
  }
  // Discharge nozzle: top, or side (seen end-on).
  if (d.cls == PumpClass::SideSide) {
    c.circle(1250, 1150, 140);
    text(c, 1420, 880, QStringLiteral("Discharge"));
    horizontalAxes(c, 1250, 1150);
  } else {
    c.box(1150, 600, 1350, 1030);
    text(c, 1420, 600, QStringLiteral("Discharge"));
    horizontalAxes(c, 1250, 600);
  }
  // Suction nozzle: at the shaft end, or at the side.
  if (d.cls == PumpClass::FrontTop) {
    c.box(520, 1350, 820, 1550);
    text(c, 150, 1100, QStringLiteral("Suction"));
    horizontalAxes(c, 520, 1450);
  } else {
    c.circle(1250, 1700, 130);
    text(c, 200, 1780, QStringLiteral("Suction"));
    horizontalAxes(c, 1250, 1700);
  }
}

void verticalPump(kit::Canvas& c, const Diagram& d) {
  const QString n = QString::fromLatin1(d.name);
  // Motor, head with mounting plate, column into the sump. The nozzles above
  // the plate leave room under their axes for the x letter.
  c.box(1150, 350, 1650, 800);
  c.box(1050, 800, 1750, 1450);
  c.box(350, 1450, 2450, 1550, kit::Canvas::Box::Filled);
  c.line(1250, 1550, 1250, 2500);
  c.line(1550, 1550, 1550, 2500);
  c.box(1150, 2500, 1650, 2800);
  // The discharge leaves the head above the plate, or below it for 11 and 13.
  const bool below = n == QLatin1String("pump11a11b") || n == QLatin1String("pump13a13b");
  const double yd = below ? 2100 : 1050;
  const double left = below ? 1550 : 1750;
  c.line(left, yd - 100, 2500, yd - 100);
  c.line(left, yd + 100, 2500, yd + 100);
  text(c, 1800, yd - 330, QStringLiteral("Discharge"));
  // Types 12 and 13: a column in flanged lengths.
  if (n == QLatin1String("pump12a12b") || n == QLatin1String("pump13a13b")) {
    c.box(1150, 2280, 1650, 2340);
    c.box(1150, 2400, 1650, 2460);
  }
  nozzleAxes(c, 2500, yd, 350);
  if (d.cls == PumpClass::SuctionDischarge) {
    const bool low = n == QLatin1String("pump15a15b");
    const double ys = low ? 2100 : 1050;
    const double right = low ? 1250 : 1050;
    c.line(600, ys - 100, right, ys - 100);
    c.line(600, ys + 100, right, ys + 100);
    text(c, 150, ys + 230, QStringLiteral("Suction"));
    nozzleAxes(c, 600, ys, -350);
  } else {
    text(c, 1700, 2600, QStringLiteral("Submerged suction"));
  }
}

void inlinePump(kit::Canvas& c, const Diagram& d) {
  // Motor on top of the casing; suction and discharge on one line.
  c.box(1250, 350, 1850, 1050);
  c.box(1150, 1050, 1950, 1250);
  c.circle(1550, 1650, 400);
  c.line(550, 1550, 1160, 1550);
  c.line(550, 1750, 1160, 1750);
  c.line(1940, 1550, 2750, 1550);
  c.line(1940, 1750, 2750, 1750);
  text(c, 650, 1300, QStringLiteral("Suction"));
  text(c, 2050, 1300, QStringLiteral("Discharge"));
  nozzleAxes(c, 550, 1650, -300);
  nozzleAxes(c, 2750, 1650, 300);
  if (d.cls == PumpClass::InlineBase) {
    c.box(1250, 2050, 1850, 2250);
    c.box(900, 2250, 2200, 2350, kit::Canvas::Box::Filled);
    text(c, 950, 2450, QStringLiteral("Base plate"));
  } else {
    text(c, 950, 2300, QStringLiteral("Carried by the piping"));
  }
}

}  // namespace

void PumpEN5199::drawDiagram(kit::Canvas& c, const Diagram& d) {
  c.setScale(0, 0, 3135, 2895);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7, true);
  text(c, 100, 60, QString::fromLatin1(d.caption));
  c.setFont(QStringLiteral("Arial"), 7);
  if (horizontal(d.cls)) horizontalPump(c, d);
  else if (d.cls == PumpClass::InlinePipe || d.cls == PumpClass::InlineBase) inlinePump(c, d);
  else verticalPump(c, d);
}

// Global axes: Y up, X and Z in the horizontal plane. 975 twips square.
void PumpEN5199::drawGlobalAxes(kit::Canvas& c) {
  c.setScale(0, 0, 975, 975);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7);
  const double x = 420, y = 600;
  c.line(x, y, x, y - 400, Qt::blue);
  c.line(x, y, x + 380, y + 180, Qt::blue);
  c.line(x, y, x - 340, y + 220, Qt::blue);
  text(c, x - 50, y - 580, QStringLiteral("Y"));
  text(c, x + 400, y + 60, QStringLiteral("X"));
  text(c, x - 400, y + 200, QStringLiteral("Z"));
}
