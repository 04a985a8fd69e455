#include "flange/reports/keydiagrams.h"

#include <QPolygonF>

#include "kit/canvas.h"

namespace flange {

namespace {

void label(kit::Canvas& c, double x, double y, const char* text) {
  c.moveTo(x, y);
  c.printText(QString::fromLatin1(text));
}

void polyline(kit::Canvas& c, std::initializer_list<QPointF> pts) {
  auto it = pts.begin();
  c.moveTo(it->x(), it->y());
  for (++it; it != pts.end(); ++it) c.lineTo(it->x(), it->y());
}

// Horizontal dimension line with end ticks.
void dimX(kit::Canvas& c, double x1, double x2, double y) {
  c.line(x1, y, x2, y);
  c.line(x1, y - 1.5, x1, y + 1.5);
  c.line(x2, y - 1.5, x2, y + 1.5);
}

// Vertical dimension from the axis up to a radius.
void dimY(kit::Canvas& c, double x, double y1, double y2) {
  c.line(x, y1, x, y2);
  c.line(x - 1.5, y2, x + 1.5, y2);
}

}  // namespace

// Scale: 100 wide, 85 high; the pipe axis runs along y 80, the flange
// ring between x 30 and 45, bore radius at y 60, outside radius at y 10.
void drawKeyDiagram(kit::Canvas& c, KeyDiagram d) {
  // The left quarter stays empty: on the page the geometry rows run beside it.
  c.setScale(-30, 0, 130, 85);
  c.setFont(QStringLiteral("Arial"), 6);
  c.setForeColor(Qt::black);
  c.setDrawWidth(1);
  const bool hubbed = d == KeyDiagram::WeldNeckRf || d == KeyDiagram::WeldNeckFf || d == KeyDiagram::SlipOnRf ||
                      d == KeyDiagram::SlipOnFf;
  const bool fullFace = d == KeyDiagram::WeldNeckFf || d == KeyDiagram::SlipOnFf;
  const bool weldNeck = d == KeyDiagram::WeldNeckRf || d == KeyDiagram::WeldNeckFf;

  // pipe axis
  c.setDrawStyle(Qt::DashDotLine);
  c.line(2, 80, 98, 80);
  // bolt centre line
  c.line(24, 25, 51, 25);
  c.setDrawStyle(Qt::SolidLine);

  // flange ring with its bolt hole
  c.box(30, 10, 45, 60);
  c.setDrawStyle(Qt::DashLine);
  c.line(30, 22, 45, 22);
  c.line(30, 28, 45, 28);
  c.setDrawStyle(Qt::SolidLine);

  if (weldNeck) {
    polyline(c, {{45, 48}, {62, 54}, {95, 54}, {95, 60}, {45, 60}});
  } else if (hubbed) {
    polyline(c, {{45, 50}, {53, 54}, {53, 56}});
    c.box(22, 56, 95, 60);  // pipe through the slip-on
  } else {
    c.box(22, 56, 95, 60);  // pipe welded into the plate
  }

  // facing and gasket
  c.setFillStyle(kit::FillStyle::Solid);
  c.setFillColor(QColor(160, 160, 160));
  if (fullFace) {
    c.box(27, 10, 30, 56);
  } else {
    c.setFillStyle(kit::FillStyle::Transparent);
    if (d != KeyDiagram::FlatPlate) c.box(27, 36, 30, 56);  // raised face
    c.setFillStyle(kit::FillStyle::Solid);
    c.box(24, 38, 27, 52);  // gasket
  }
  c.setFillStyle(kit::FillStyle::Transparent);

  // dimensions
  dimX(c, 30, 45, 5);
  label(c, 36, 0, "t");
  dimY(c, 12, 80, 10);
  label(c, 7, 40, "A");
  dimY(c, 18, 80, 25);
  label(c, 14, 48, "C");
  dimY(c, 90, 80, 60);
  label(c, 86, 65, "B");
  label(c, 18, 38, "G");
  if (hubbed) {
    dimX(c, 45, weldNeck ? 62 : 53, 42);
    label(c, 51, 35, "h");
    label(c, 46, 51, "g1");
  }
  if (weldNeck) label(c, 72, 47, "g0");
  c.resetScale();
}

namespace {

// Section hatching at 45 degrees inside a box (x1 < x2, y1 < y2).
void hatch(kit::Canvas& c, double x1, double y1, double x2, double y2) {
  constexpr double kStep = 3;
  for (double k = x1 - (y2 - y1); k < x2; k += kStep) {
    // the line x = k + (y - y1), clipped to the box
    double ya = y1, yb = y2;
    if (k < x1) ya = y1 + (x1 - k);
    if (k + (y2 - y1) > x2) yb = y1 + (x2 - k);
    if (yb > ya) c.line(k + (ya - y1), ya, k + (yb - y1), yb, QColor(110, 110, 110));
  }
}

// Thickness dimension between y1 and y2 at x, its name beside it.
void thickness(kit::Canvas& c, double x, double y1, double y2, const char* name) {
  c.line(x, y1, x, y2);
  c.line(x - 1.5, y1, x + 1.5, y1);
  c.line(x - 1.5, y2, x + 1.5, y2);
  label(c, x - 4, (y1 + y2) / 2 - 2.5, name);
}

}  // namespace

// Scale: 100 wide, 73 high. Half section of the blind from its centre line
// (x 10) to its rim (x 90); the back of the plate at y 24, the flange face at
// y 42, the facing and gasket below it; the bolt hole around the bolt line
// at x 76. The overall thickness t and the thickness tmin at the ring
// groove or undercut are marked.
void drawBlindFacing(kit::Canvas& c, BlindFacing f) {
  c.setScale(0, 0, 100, 73);
  c.setFont(QStringLiteral("Arial"), 8);
  c.setForeColor(Qt::black);
  c.setDrawWidth(1);
  const char* title = f == BlindFacing::FlatFace     ? "Blind flange - flat face"
                      : f == BlindFacing::RaisedFace ? "Blind flange - raised face"
                                                     : "Blind flange - ring type joint";
  label(c, 4, 2, title);

  constexpr double kTop = 24, kFace = 42, kRim = 90, kAxis = 10, kBolt = 76, kHole = 3.5;
  // the plate in section, cut through at the bolt hole
  hatch(c, kAxis, kTop, kBolt - kHole, kFace);
  hatch(c, kBolt + kHole, kTop, kRim, kFace);
  c.box(kAxis, kTop, kRim, kFace);
  c.line(kBolt - kHole, kTop, kBolt - kHole, kFace);
  c.line(kBolt + kHole, kTop, kBolt + kHole, kFace);

  // centre line of the blind and the bolt line
  c.setDrawStyle(Qt::DashDotLine);
  c.line(kAxis, 14, kAxis, 64);
  c.line(kBolt, 16, kBolt, 50);
  c.setDrawStyle(Qt::SolidLine);
  label(c, kAxis - 3, 64, "CL");
  label(c, kBolt - 7, 10, "Bolt line");

  const QColor gasket(160, 160, 160);
  double bottom = kFace;  // the lowest face: the overall thickness runs to it
  double thin = kFace;    // the face at the ring groove or undercut
  double thinAt = 0;      // x of the tmin dimension
  switch (f) {
    case BlindFacing::FlatFace:
      // full flat face with a shallow undercut between the gasket and the bolts
      c.box(56, kFace - 2, 64, kFace, Qt::white, kit::Canvas::Box::Filled);
      polyline(c, {{56, kFace}, {56, kFace - 2}, {64, kFace - 2}, {64, kFace}});
      c.box(kAxis, kFace, 54, kFace + 2, gasket, kit::Canvas::Box::Filled);
      thin = kFace - 2, thinAt = 60;
      break;
    case BlindFacing::RaisedFace:
      hatch(c, kAxis, kFace, 54, kFace + 3);
      c.box(kAxis, kFace, 54, kFace + 3);
      c.box(24, kFace + 3, 50, kFace + 5, gasket, kit::Canvas::Box::Filled);
      bottom = kFace + 3, thinAt = 62;
      break;
    case BlindFacing::RingJoint: {
      hatch(c, kAxis, kFace, 58, kFace + 3);
      c.box(kAxis, kFace, 58, kFace + 3);
      // the ring groove cut into the raised face, the ring seated in it
      constexpr double g = 44;
      c.box(g - 4, kFace - 4, g + 4, kFace + 3, Qt::white, kit::Canvas::Box::Filled);
      polyline(c, {{g - 4, kFace + 3}, {g - 3, kFace - 4}, {g + 3, kFace - 4}, {g + 4, kFace + 3}});
      c.box(g - 2, kFace - 3, g + 2, kFace + 6, gasket, kit::Canvas::Box::Filled);
      bottom = kFace + 3, thin = kFace - 4, thinAt = g;
      break;
    }
  }
  // t beside the centre line; tmin through the section at the groove or
  // undercut, named above the plate
  thickness(c, 5, kTop, bottom, "t");
  c.line(thinAt, kTop - 4, thinAt, thin);
  c.line(thinAt - 1.5, kTop, thinAt + 1.5, kTop);
  c.line(thinAt - 1.5, thin, thinAt + 1.5, thin);
  label(c, thinAt - 3, kTop - 9, "tmin");
  c.resetScale();
}

}  // namespace flange
