#include "modules/loops/loopdrawings.h"

#include <QColor>
#include <QPointF>
#include <vector>

#include "kit/canvas.h"

namespace loops {
namespace {

// A picture in 100 x 60 units; a model point (x along the line, y out of the
// plane drawn up and to the right, z up) projects to the page.
QPointF project(double x, double y, double z) { return {6 + x + 0.6 * y, 34 - 0.5 * y - z}; }

void text(kit::Canvas& c, double x, double y, const QString& t) {
  c.moveTo(x, y);
  c.printText(t);
}

void anchor(kit::Canvas& c, const QPointF& p, const QString& name, bool left) {
  c.box(p.x() - 1.2, p.y() - 2.5, p.x() + 1.2, p.y() + 2.5, kit::Canvas::Box::Filled);
  text(c, left ? p.x() - 3 : p.x() - 6, p.y() + 3, name);
}

void polyline(kit::Canvas& c, const std::vector<QPointF>& pts) {
  for (size_t i = 1; i < pts.size(); ++i) c.line(pts[i - 1].x(), pts[i - 1].y(), pts[i].x(), pts[i].y());
}

void number(kit::Canvas& c, const QPointF& p, int n, double dx = 0.8, double dy = -4.2) {
  c.circle(p.x(), p.y(), 0.6);
  text(c, p.x() + dx, p.y() + dy, QString::number(n));
}

void leg(kit::Canvas& c, const QPointF& a, const QPointF& b, const char* name, double dx = 0.8, double dy = 0.6) {
  text(c, (a.x() + b.x()) / 2 + dx, (a.y() + b.y()) / 2 + dy, QString::fromLatin1(name));
}

void guideNotes(kit::Canvas& c, const QPointF& guide) {
  text(c, guide.x() - 5, guide.y() + 3.5, QStringLiteral("Close guide"));
  text(c, 2, 50, QStringLiteral("Assumed regularly guided"));
  text(c, 2, 54, QStringLiteral("between points 1 and 2"));
  text(c, 66, 54, QStringLiteral("Symmetrical Loop"));
}

}  // namespace

std::vector<std::array<double, 3>> drawnLine(Shape shape) {
  switch (shape) {
    case Shape::SixEll:
    case Shape::Set45: {
      const double up = shape == Shape::Set45 ? 10 : 0;  // the set-over leg drops as it goes out
      return {{0, 0, 0},   {18, 0, 0},    {30, 0, 0},    {30, 10, -up}, {30, 10, -18}, {38, 10, -18},
              {46, 10, -18}, {46, 10, -up}, {46, 0, 0},    {58, 0, 0},    {78, 0, 0}};
    }
    case Shape::Flat:
      // Leg c runs down (-z) from the first elbow, as the node model lays
      // it; the straight run is drawn high so the loop hangs clear of the
      // notes under it.
      return {{0, 0, 16},  {22, 0, 16}, {34, 0, 16}, {34, 0, -6}, {44, 0, -6},
              {54, 0, -6}, {54, 0, 16}, {66, 0, 16}, {88, 0, 16}};
    case Shape::Z:
      break;
  }
  // Leg b down (-z).
  return {{2, 0, 20}, {38, 0, 20}, {38, 0, -10}, {82, 0, -10}};
}

void drawLoop(kit::Canvas& c, Shape shape) {
  c.setScale(0, 0, 100, 60);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  c.setFillColor(Qt::black);
  c.setDrawWidth(2);
  std::vector<QPointF> p;
  for (const auto& m : drawnLine(shape)) p.push_back(project(m[0], m[1], m[2]));
  polyline(c, p);
  anchor(c, p.front(), QStringLiteral("Anchor A"), true);
  anchor(c, p.back(), QStringLiteral("Anchor B"), false);
  switch (shape) {
    case Shape::SixEll:
    case Shape::Set45: {
      for (int n = 1; n <= 10; ++n) {
        const bool below = n >= 5 && n <= 7;
        const double dx = n == 1 ? 2.0 : n == 3 ? -2.6 : n == 9 ? -2.6 : 0.8;
        number(c, p[n - 1], n, dx, below ? 1.2 : -4.2);
      }
      leg(c, p[0], p[1], "a", 0, -4.5);
      leg(c, p[1], p[2], "b", 0, -4.5);
      leg(c, p[2], p[3], "c", -3, -1);
      leg(c, p[3], p[4], "d", -3.5, 0);
      leg(c, p[4], p[5], "e", 0, 1.2);
      guideNotes(c, p[1]);
      break;
    }
    case Shape::Flat: {
      // The points of the hanging far leg numbered under it.
      for (int n = 1; n <= 8; ++n) {
        const bool below = n >= 4 && n <= 6;
        number(c, p[n - 1], n, n == 1 ? 2.0 : n == 4 ? -2.6 : 0.8, below ? 1.2 : -4.2);
      }
      leg(c, p[0], p[1], "a", 0, -4.5);
      leg(c, p[1], p[2], "b", 0, -4.5);
      leg(c, p[2], p[3], "c", 0.8, 0);
      leg(c, p[3], p[4], "d", 0, 1.2);
      guideNotes(c, p[1]);
      break;
    }
    case Shape::Z: {
      for (int n = 1; n <= 4; ++n) number(c, p[n - 1], n, 1.2, n == 3 ? 1.2 : -4.2);
      leg(c, p[0], p[1], "a", 0, -4.5);
      leg(c, p[1], p[2], "b", 1.2, 0);
      leg(c, p[2], p[3], "c", 0, -4.5);
      break;
    }
  }
}

void drawAxes(kit::Canvas& c) {
  c.setScale(0, 0, 60, 50);
  c.setFont(QStringLiteral("Arial"), 7);
  c.setForeColor(Qt::black);
  const double ox = 18, oy = 36;
  auto arrow = [&](double x, double y, const char* name, double tx, double ty) {
    c.line(ox, oy, x, y);
    text(c, tx, ty, QString::fromLatin1(name));
  };
  arrow(50, oy, "X", 52, oy - 5);
  arrow(40, 20, "Y", 42, 12);
  arrow(ox, 6, "Z", ox + 3, 2);
  c.circle(ox, oy, 1.2);
}

}  // namespace loops
