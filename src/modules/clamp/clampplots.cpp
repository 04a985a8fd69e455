#include "modules/clamp/clampplots.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "kit/canvas.h"

namespace clamp {

namespace {

QColor colour(unsigned rgb) { return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF)); }

void drawMarks(kit::Canvas& c, const PlotSketch& k) {
  c.setDrawWidth(1);
  c.setDrawStyle(Qt::SolidLine);
  c.setFillStyle(kit::FillStyle::Transparent);
  for (const PlotMark& m : k.marks) {
    switch (m.kind) {
      case PlotMark::Kind::Line: c.line(m.x1, m.y1, m.x2, m.y2, colour(m.rgb)); break;
      case PlotMark::Kind::Arc: c.arc(m.x1, m.y1, m.r, m.start, m.end, colour(m.rgb)); break;
      case PlotMark::Kind::Circle: c.circle(m.x1, m.y1, m.r, colour(m.rgb)); break;
    }
  }
}

Qt::PenStyle penStyle(PlotLine::Style s) {
  switch (s) {
    case PlotLine::Style::Dot: return Qt::DotLine;
    case PlotLine::Style::Dash: return Qt::DashLine;
    case PlotLine::Style::DashDot: return Qt::DashDotLine;
    case PlotLine::Style::Solid: break;
  }
  return Qt::SolidLine;
}

// The movable lines lie above the drawing.
void drawLines(kit::Canvas& c, std::initializer_list<const PlotLine*> lines) {
  for (const PlotLine* l : lines) {
    if (!l->shown) continue;
    c.setDrawWidth(l->width);
    c.setDrawStyle(penStyle(l->style));
    c.line(l->x1, l->y1, l->x2, l->y2, colour(l->rgb));
  }
  c.setDrawWidth(1);
  c.setDrawStyle(Qt::SolidLine);
}

// Parallel lines `step` twips apart at +45 degrees (and -45 with `cross`)
// over the inside of a polygon of twip points.
void hatch(kit::Canvas& c, const QPolygonF& twips, const QColor& colourOf, double step, bool cross = false) {
  QPainter& p = c.painter();
  QPolygonF dev;
  for (const QPointF& q : twips) dev << c.toDevice(q.x(), q.y());
  QPainterPath path;
  path.addPolygon(dev);
  path.closeSubpath();
  p.save();
  p.setClipPath(path, Qt::IntersectClip);
  const QRectF b = twips.boundingRect();
  const double span = b.width() + b.height();
  for (double d = 0; d <= span; d += step) {
    c.line(b.left() + d, b.top(), b.left() + d - b.height(), b.bottom(), colourOf);
    if (cross) c.line(b.right() - d, b.top(), b.right() - d + b.height(), b.bottom(), colourOf);
  }
  p.restore();
}

void outline(kit::Canvas& c, const QPolygonF& twips) {
  for (int i = 0; i < twips.size(); ++i) {
    const QPointF& a = twips[i];
    const QPointF& b = twips[(i + 1) % twips.size()];
    c.line(a.x(), a.y(), b.x(), b.y(), Qt::black);
  }
}

// Text centred on (x, y), on a white ground so lines and hatching behind it
// do not cross it.
void label(kit::Canvas& c, double x, double y, const QString& t) {
  const double w = c.textWidth(t), h = c.textHeight();
  c.box(x - w / 2 - 15, y - h / 2, x + w / 2 + 15, y + h / 2, Qt::white, kit::Canvas::Box::Filled);
  c.moveTo(x - w / 2, y - h / 2);
  c.printText(t);
}

// Dimension lines with end ticks and the name beside them.
void dimH(kit::Canvas& c, double x1, double x2, double y, const char* name, double textDy = -110) {
  c.line(x1, y, x2, y, Qt::black);
  for (double x : {x1, x2}) c.line(x, y - 60, x, y + 60, Qt::black);
  label(c, (x1 + x2) / 2, y + textDy, QString::fromUtf8(name));
}
void dimV(kit::Canvas& c, double x, double y1, double y2, const char* name, double textDx = 130) {
  c.line(x, y1, x, y2, Qt::black);
  for (double y : {y1, y2}) c.line(x - 60, y, x + 60, y, Qt::black);
  label(c, x + textDx, (y1 + y2) / 2, QString::fromUtf8(name));
}

// A key diagram is drawn in the units of its picture box and shown at the
// size of its artwork (mm), both ways by the same factor, from the top left.
void keyScale(kit::Canvas& c, double boxWidth, double boxHeight, double mmWide, double mmHigh) {
  constexpr double kTwipsPerMm = 1440 / 25.4;
  const double k = std::max(boxWidth / (mmWide * kTwipsPerMm), boxHeight / (mmHigh * kTwipsPerMm));
  const QRectF area = c.areaTwips();
  c.setScale(0, 0, area.width() * k, area.height() * k);
  c.setFont(QStringLiteral("Arial"), 7.5);
  c.setDrawWidth(1);
  c.setDrawStyle(Qt::SolidLine);
}

}  // namespace

void drawSectionPlot(kit::Canvas& c, const SectionPlot& p) {
  drawMarks(c, p.sketch);
  const PlotRect& g = p.gasket;
  const QPolygonF box{{g.left, g.top}, {g.left + g.width, g.top}, {g.left + g.width, g.top + g.height},
                      {g.left, g.top + g.height}};
  c.box(g.left, g.top, g.left + g.width, g.top + g.height, colour(kPlotYellow), kit::Canvas::Box::Filled);
  hatch(c, box, colour(kPlotRed), 60, true);
  outline(c, box);
  drawLines(c, {&p.cl1, &p.linec, &p.Lineg, &p.Linetoc, &p.Linetog});
}

void drawEndView(kit::Canvas& c, const EndView& v) {
  drawMarks(c, v.sketch);
  drawLines(c, {&v.cl2, &v.cl3, &v.xbolt});
}

void drawLugDetail(kit::Canvas& c, const LugDetail& g) {
  drawMarks(c, g.sketch);
  drawLines(c, {&g.Line8, &g.Line9, &g.Line10});
}

void drawHubKey(kit::Canvas& c) {
  keyScale(c, kHubKeyWidth, kHubKeyHeight, 50.9, 36.2);
  // Weld end at x 300, face at 2700; bore at y 1500, axis at 2250.
  const double xW = 300, xT = 900, xN = 1500, xS = 1900, xR = 2100, xF = 2700;
  const double yBore = 1500, yPipe = 1250, yNeck = 1000, yA = 600;
  const QPolygonF hub{{xW, yBore}, {xW, yPipe}, {xT, yPipe}, {xN, yNeck}, {xS, yNeck}, {xR, yA}, {xF, yA},
                      {xF, yBore}};
  hatch(c, hub, Qt::black, 90);
  outline(c, hub);
  // Axial lengths above.
  dimH(c, xT, xN, 300, "h");
  dimH(c, xN, xS, 300, "hn");
  dimH(c, xS, xF, 300, "T");
  for (double x : {xT, xN, xS}) c.line(x, 360, x, yNeck - 40, Qt::gray);
  c.line(xF, 360, xF, yA - 40, Qt::gray);
  // Angles: the back of the shoulder and the hub taper.
  label(c, 1830, 760, QString::fromUtf8("φ"));
  c.arc(xS, yNeck, 220, 1.0, 3.1416 / 2, Qt::black);
  label(c, 1030, 1100, QString::fromUtf8("α"));
  // Thicknesses.
  dimV(c, 600, yPipe, yBore, "g0");
  dimV(c, 1700, yNeck, yBore, "g1");
  dimV(c, 2400, yA, yNeck, "g2", -140);
  // Diameters from the broken axis.
  c.setDrawStyle(Qt::DashDotLine);
  c.line(100, 2250, 1350, 2250, Qt::black);
  c.line(1450, 2250, 3150, 2250, Qt::black);
  c.setDrawStyle(Qt::SolidLine);
  c.line(1330, 2320, 1370, 2180, Qt::black);
  c.line(1430, 2320, 1470, 2180, Qt::black);
  struct Dia {
    double x, top;
    const char* name;
  };
  for (const Dia& d : {Dia{450, yBore, "B"}, Dia{1600, yNeck, "N"}, Dia{2000, 800, "C"}, Dia{2900, yA, "A"}}) {
    c.line(d.x, 2250, d.x, d.top, Qt::black);
    c.line(d.x - 50, d.top + 90, d.x, d.top, Qt::black);
    c.line(d.x + 50, d.top + 90, d.x, d.top, Qt::black);
    label(c, d.x + 110, 2050, QString::fromLatin1(d.name));
  }
  c.line(xF, yA, 2950, yA, Qt::gray);
}

void drawClampKey(kit::Canvas& c) {
  keyScale(c, kClampKeyWidth, kClampKeyHeight, 51.4, 81.2);
  const double pi = kPlotPi;
  // Quarter end view: centre at (3100, 2500), clamp radii 1300 and 1750.
  const double xc = 3100, yc = 2500, rIn = 1300, rOut = 1750;
  c.arc(xc, yc, rIn, pi / 2, pi, Qt::black);
  const double lh = 450;  // lug top above the centre line
  const double aTop = std::asin(lh / rOut);
  c.arc(xc, yc, rOut, pi / 2, pi - aTop, Qt::black);
  const double xOut = xc - std::sqrt(rOut * rOut - lh * lh);
  const double xBolt = 900, xEnd = 500;
  c.line(xEnd, yc - lh, xOut, yc - lh, Qt::black);
  c.line(xEnd, yc - lh, xEnd, yc - 40, Qt::black);
  c.line(xEnd, yc - 40, xc - rIn, yc - 40, Qt::black);
  for (double dx : {-110.0, 110.0}) c.line(xBolt + dx, yc - lh - 200, xBolt + dx, yc + 250, Qt::gray);
  c.box(xBolt - 200, yc - lh - 200, xBolt + 200, yc - lh, Qt::gray, kit::Canvas::Box::Outline);
  c.setDrawStyle(Qt::DashDotLine);
  c.line(200, yc, xc + 100, yc, Qt::black);
  c.line(xc, yc + 100, xc, 300, Qt::black);
  c.line(xBolt, yc - lh - 350, xBolt, yc + 350, Qt::black);
  c.arc(xc, yc, (rIn + rOut) / 2, pi / 2 + 0.05, pi - 0.3, Qt::black);
  c.setDrawStyle(Qt::SolidLine);
  dimH(c, xBolt, xc, yc + 250, "Bc");
  dimH(c, xBolt, xOut, yc - lh - 420, "La");
  dimV(c, 300, yc - lh, yc, "Lh", -140);
  c.line(xc, yc, xc - rIn * std::cos(pi / 4), yc - rIn * std::sin(pi / 4), Qt::black);
  label(c, xc - 330, yc - 580, QStringLiteral("Ci/2"));
  label(c, 1280, yc - 120, QStringLiteral("eb"));
  label(c, 2150, 1100, QStringLiteral("Neutral axis"));
  // Cutting plane A-A through the top of the ring.
  c.setDrawWidth(2);
  c.line(xc - 150, yc - rOut - 200, xc - 150, yc - rOut - 20, Qt::black);
  c.line(xc - 150, yc - rIn + 20, xc - 150, yc - rIn + 200, Qt::black);
  c.setDrawWidth(1);
  label(c, xc - 320, yc - rOut - 120, QStringLiteral("A"));
  label(c, xc - 320, yc - rIn + 120, QStringLiteral("A"));

  // Section A-A: clamp width Cw 800..2700, outside at 3200, thickness to
  // 3600, lips to 4000 with tapered inner faces.
  const double xL = 800, xR = 2700, yO = 3200, yI = 3600, yLip = 4000, lip = 450;
  const QPolygonF section{{xL, yO},           {xR, yO},          {xR, yLip},        {xR - lip + 120, yLip},
                          {xR - lip - 120, yI}, {xL + lip + 120, yI}, {xL + lip - 120, yLip}, {xL, yLip}};
  hatch(c, section, Qt::black, 90);
  outline(c, section);
  dimH(c, xL, xR, yO - 150, "Cw");
  dimV(c, 2950, yO, yI, "Ct");
  dimV(c, 2950, yI, yLip, "lc");
  dimH(c, xL + lip - 120, xR - lip + 120, yLip + 150, "Cg", 130);
  const double yAxis = 4550;
  c.setDrawStyle(Qt::DashDotLine);
  c.line(200, yAxis, 3300, yAxis, Qt::black);
  c.setDrawStyle(Qt::SolidLine);
  dimV(c, 400, yLip, yAxis, "Ci", 130);
  // C: the reaction circle at the middle of the lips' bearing faces.
  dimV(c, xL + lip, (yI + yLip) / 2, yAxis, "C", -120);
  // X: the section's centroid from its outside.
  const double yX = yO + 220;
  dimV(c, 600, yO, yX, "X", -130);
  c.line(600, yX, xL + 100, yX, Qt::gray);
  label(c, 1750, 4780, QStringLiteral("Section A-A"));
}

}  // namespace clamp
