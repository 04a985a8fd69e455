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

// Scale: 100 wide, 75 high; the plate between y 30 and 42 and x 10 and 90,
// the bolt holes on x 18 and 82, the gasket side at the bottom.
void drawBlindFacing(kit::Canvas& c, BlindFacing f) {
  c.setScale(0, 0, 100, 75);
  c.setFont(QStringLiteral("Arial"), 8);
  c.setForeColor(Qt::black);
  c.setDrawWidth(1);
  const char* title = f == BlindFacing::FlatFace     ? "Blind flange - flat face"
                      : f == BlindFacing::RaisedFace ? "Blind flange - raised face"
                                                     : "Blind flange - ring type joint";
  label(c, 4, 3, title);

  // centre line and bolt centre lines
  c.setDrawStyle(Qt::DashDotLine);
  c.line(50, 24, 50, 60);
  c.line(18, 26, 18, 47);
  c.line(82, 26, 82, 47);
  c.setDrawStyle(Qt::SolidLine);

  // the plate with its bolt holes
  c.box(10, 30, 90, 42);
  c.setDrawStyle(Qt::DashLine);
  for (double x : {15.5, 20.5, 79.5, 84.5}) c.line(x, 30, x, 42);
  c.setDrawStyle(Qt::SolidLine);

  // facing and gasket (grey)
  c.setFillColor(QColor(160, 160, 160));
  double g1 = 34, g2 = 66;  // gasket reaction diameter G
  switch (f) {
    case BlindFacing::FlatFace:
      c.setFillStyle(kit::FillStyle::Solid);
      c.box(10, 42, 90, 44);  // full-width gasket
      g1 = 30, g2 = 70;
      break;
    case BlindFacing::RaisedFace:
      c.box(26, 42, 74, 45);  // raised face
      c.setFillStyle(kit::FillStyle::Solid);
      c.box(30, 45, 70, 47);
      break;
    case BlindFacing::RingJoint:
      c.box(26, 42, 74, 45);
      // the ring grooves cut into the raised face, the rings seated in them
      for (double x : {g1, g2}) polyline(c, {{x - 2.5, 45}, {x - 1.5, 41}, {x + 1.5, 41}, {x + 2.5, 45}});
      c.setFillStyle(kit::FillStyle::Solid);
      for (double x : {g1, g2}) c.box(x - 1.5, 42, x + 1.5, 48);
      break;
  }
  c.setFillStyle(kit::FillStyle::Transparent);

  // dimensions
  dimX(c, 18, 82, 20);
  label(c, 49, 13, "C");
  dimX(c, g1, g2, 56);
  label(c, 49, 60, "G");
  c.line(95, 30, 95, 42);
  c.line(93.5, 30, 96.5, 30);
  c.line(93.5, 42, 96.5, 42);
  label(c, 96.5, 33, "t");
  c.resetScale();
}

}  // namespace flange
