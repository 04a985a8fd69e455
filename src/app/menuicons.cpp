#include "app/menuicons.h"

#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace app {
namespace {

enum class Glyph {
  Flange, Clamp, Loop, Span, Valve, Sound, External, Pump, Support, Trunnion, Shoe, Wind,
  Jacket, Tee, Components, Reducer, Wall, Lining, Calculator, Pipe, Elbow, GateValve, Thermo, Help
};

Glyph glyphOf(const QString& button) {
  static const QHash<QString, Glyph> map = {
      {"Command10", Glyph::Flange},   {"Command22", Glyph::Clamp},     {"Command29", Glyph::Loop},
      {"Command26", Glyph::Span},     {"Command2", Glyph::Valve},      {"Command20", Glyph::Sound},
      {"Command11", Glyph::External}, {"Command17", Glyph::Pump},      {"Command1", Glyph::Support},
      {"Command36", Glyph::Trunnion}, {"Command28", Glyph::Shoe},      {"Command32", Glyph::Wind},
      {"Command15", Glyph::Flange},   {"Command19", Glyph::Jacket},    {"Command3", Glyph::Tee},
      {"Command12", Glyph::Components}, {"Command34", Glyph::Reducer}, {"Command25", Glyph::Wall},
      {"Command33", Glyph::Lining},   {"Command23", Glyph::Calculator}, {"Command4", Glyph::Pipe},
      {"Command14", Glyph::Elbow},    {"Command13", Glyph::GateValve}, {"Command30", Glyph::Thermo},
      {"Command21", Glyph::Help},     {"Command9", Glyph::Help}};
  return map.value(button, Glyph::Pipe);
}

// Drawn on a 40 x 32 grid, scaled to the button.
void draw(QPainter& p, Glyph g) {
  const QColor steel(40, 70, 110);
  const QColor accent(200, 90, 30);
  QPen pen(steel, 1.6);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  p.setPen(pen);
  p.setBrush(Qt::NoBrush);
  const QPointF c(20, 16);
  switch (g) {
    case Glyph::Flange:
      p.drawEllipse(c, 12, 12);
      p.drawEllipse(c, 5, 5);
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4 + M_PI / 8;
        p.drawEllipse(QPointF(c.x() + 8.5 * std::cos(a), c.y() + 8.5 * std::sin(a)), 1.3, 1.3);
      }
      break;
    case Glyph::Clamp:
      p.drawRect(QRectF(6, 11, 28, 10));
      p.drawLine(QPointF(20, 9), QPointF(20, 23));
      p.setPen(QPen(accent, 2));
      p.drawArc(QRectF(12, 5, 16, 22), 30 * 16, 120 * 16);
      p.drawArc(QRectF(12, 5, 16, 22), 210 * 16, 120 * 16);
      break;
    case Glyph::Loop: {
      QPainterPath path(QPointF(3, 26));
      path.lineTo(12, 26);
      path.lineTo(12, 7);
      path.lineTo(28, 7);
      path.lineTo(28, 26);
      path.lineTo(37, 26);
      p.drawPath(path);
      break;
    }
    case Glyph::Span:
      p.drawLine(QPointF(3, 12), QPointF(37, 12));
      p.drawLine(QPointF(3, 16), QPointF(37, 16));
      p.setPen(QPen(accent, 1.6));
      p.drawPolygon(QPolygonF({QPointF(6, 17), QPointF(3, 24), QPointF(9, 24)}));
      p.drawPolygon(QPolygonF({QPointF(34, 17), QPointF(31, 24), QPointF(37, 24)}));
      break;
    case Glyph::Valve:
      p.drawPolygon(QPolygonF({QPointF(8, 20), QPointF(20, 26), QPointF(20, 14)}));
      p.drawPolygon(QPolygonF({QPointF(32, 20), QPointF(20, 26), QPointF(20, 14)}));
      p.drawLine(QPointF(20, 14), QPointF(20, 5));
      p.setPen(QPen(accent, 1.6));
      p.drawLine(QPointF(25, 5), QPointF(35, 5));
      p.drawLine(QPointF(32, 2), QPointF(35, 5));
      p.drawLine(QPointF(32, 8), QPointF(35, 5));
      break;
    case Glyph::Sound:
      p.drawRect(QRectF(4, 12, 12, 8));
      p.setPen(QPen(accent, 1.6));
      for (int r = 5; r <= 15; r += 5) p.drawArc(QRectF(16 - r, 16 - r, 2 * r, 2 * r), -50 * 16, 100 * 16);
      break;
    case Glyph::External:
      p.drawEllipse(c, 7, 7);
      p.setPen(QPen(accent, 1.6));
      for (int i = 0; i < 4; ++i) {
        const double a = i * M_PI / 2 + M_PI / 4;
        const QPointF tip(c.x() + 9 * std::cos(a), c.y() + 9 * std::sin(a));
        const QPointF tail(c.x() + 15 * std::cos(a), c.y() + 15 * std::sin(a));
        p.drawLine(tail, tip);
      }
      break;
    case Glyph::Pump:
      p.drawEllipse(c, 11, 11);
      for (int i = 0; i < 6; ++i) {
        const double a = i * M_PI / 3;
        p.drawArc(QRectF(c.x() - 6 + 4 * std::cos(a), c.y() - 6 + 4 * std::sin(a), 12, 12),
                  static_cast<int>(-a * 180 / M_PI * 16), 60 * 16);
      }
      p.drawEllipse(c, 2, 2);
      break;
    case Glyph::Support:
      p.drawEllipse(QPointF(20, 11), 8, 8);
      p.drawLine(QPointF(17, 19), QPointF(17, 27));
      p.drawLine(QPointF(23, 19), QPointF(23, 27));
      p.setPen(QPen(accent, 2));
      p.drawLine(QPointF(8, 28), QPointF(32, 28));
      break;
    case Glyph::Trunnion:
      p.drawLine(QPointF(3, 8), QPointF(37, 8));
      p.drawLine(QPointF(3, 18), QPointF(37, 18));
      p.drawRect(QRectF(16, 18, 8, 9));
      p.setPen(QPen(accent, 2));
      p.drawLine(QPointF(12, 29), QPointF(28, 29));
      break;
    case Glyph::Shoe:
      p.drawEllipse(QPointF(20, 11), 8, 8);
      p.drawPolygon(QPolygonF({QPointF(13, 19), QPointF(27, 19), QPointF(29, 27), QPointF(11, 27)}));
      p.setPen(QPen(accent, 1.4));
      for (int x = 14; x <= 26; x += 6) p.drawLine(QPointF(x, 30), QPointF(x + 1, 28));
      break;
    case Glyph::Wind:
      for (int k = 0; k < 3; ++k) {
        QPainterPath w(QPointF(4, 8 + 8 * k));
        w.cubicTo(QPointF(12, 4 + 8 * k), QPointF(20, 12 + 8 * k), QPointF(30, 8 + 8 * k));
        p.drawPath(w);
      }
      p.setPen(QPen(accent, 2));
      p.drawLine(QPointF(36, 4), QPointF(36, 28));
      break;
    case Glyph::Jacket:
      p.drawEllipse(c, 12, 12);
      p.setPen(QPen(accent, 1.6));
      p.drawEllipse(c, 7, 7);
      break;
    case Glyph::Tee:
      p.drawLine(QPointF(3, 18), QPointF(37, 18));
      p.drawLine(QPointF(3, 27), QPointF(37, 27));
      p.drawLine(QPointF(16, 18), QPointF(16, 4));
      p.drawLine(QPointF(24, 18), QPointF(24, 4));
      p.setPen(QPen(accent, 1.6));
      p.drawLine(QPointF(12, 18), QPointF(16, 14));
      p.drawLine(QPointF(28, 18), QPointF(24, 14));
      break;
    case Glyph::Components:
      p.drawLine(QPointF(3, 10), QPointF(16, 10));
      p.drawLine(QPointF(3, 22), QPointF(16, 22));
      p.drawArc(QRectF(10, 10, 12, 12), -90 * 16, 180 * 16);
      p.setPen(QPen(accent, 2));
      p.drawLine(QPointF(30, 5), QPointF(30, 27));
      break;
    case Glyph::Reducer:
      p.drawPolygon(QPolygonF({QPointF(4, 6), QPointF(15, 6), QPointF(27, 12), QPointF(36, 12),
                               QPointF(36, 20), QPointF(27, 20), QPointF(15, 26), QPointF(4, 26)}));
      break;
    case Glyph::Wall:
      p.setBrush(QColor(200, 210, 225));
      p.drawEllipse(c, 12, 12);
      p.setBrush(Qt::white);
      p.drawEllipse(c, 8, 8);
      p.setPen(QPen(accent, 1.4));
      p.drawLine(QPointF(28, 16), QPointF(32, 16));
      break;
    case Glyph::Lining:
      p.drawEllipse(c, 12, 12);
      p.setPen(QPen(accent, 3));
      p.drawEllipse(c, 9, 9);
      break;
    case Glyph::Calculator:
      p.drawRoundedRect(QRectF(11, 3, 18, 26), 2, 2);
      p.drawRect(QRectF(14, 6, 12, 5));
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 3; ++k) p.drawRect(QRectF(14 + 4.5 * k, 14 + 4.5 * r, 2.5, 2.5));
      break;
    case Glyph::Pipe:
      p.drawLine(QPointF(8, 9), QPointF(32, 9));
      p.drawLine(QPointF(8, 23), QPointF(32, 23));
      p.drawEllipse(QRectF(4, 9, 8, 14));
      p.drawArc(QRectF(28, 9, 8, 14), -90 * 16, 180 * 16);
      break;
    case Glyph::Elbow:
      p.drawArc(QRectF(-6, 6, 40, 40), 0, 90 * 16);
      p.drawArc(QRectF(6, 18, 16, 16), 0, 90 * 16);
      p.drawLine(QPointF(34, 26), QPointF(22, 26));
      break;
    case Glyph::GateValve:
      p.drawPolygon(QPolygonF({QPointF(6, 10), QPointF(20, 18), QPointF(6, 26)}));
      p.drawPolygon(QPolygonF({QPointF(34, 10), QPointF(20, 18), QPointF(34, 26)}));
      p.drawLine(QPointF(20, 18), QPointF(20, 6));
      p.drawLine(QPointF(14, 6), QPointF(26, 6));
      break;
    case Glyph::Thermo:
      p.drawRoundedRect(QRectF(17, 3, 6, 20), 3, 3);
      p.setBrush(accent);
      p.drawEllipse(QPointF(20, 25), 4.5, 4.5);
      p.drawRect(QRectF(19, 12, 2, 11));
      break;
    case Glyph::Help: {
      p.drawEllipse(c, 12, 12);
      QFont f = p.font();
      f.setPixelSize(17);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRectF(8, 4, 24, 24), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
  }
}

}  // namespace

QPixmap menuIcon(const QString& button, const QSize& size) {
  QPixmap pm(size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient bg(0, 0, 0, size.height());
  bg.setColorAt(0, QColor(250, 252, 255));
  bg.setColorAt(1, QColor(222, 232, 244));
  p.setPen(QColor(150, 170, 195));
  p.setBrush(bg);
  p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 4, 4);
  p.scale(size.width() / 40.0, size.height() / 32.0);
  draw(p, glyphOf(button));
  return pm;
}

QIcon menuButtonIcon(const QString& button, const QSize& size) {
  const QPixmap normal = menuIcon(button, size);
  QImage grey = normal.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < grey.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(grey.scanLine(y));
    for (int x = 0; x < grey.width(); ++x) {
      const int g = qGray(line[x]);
      line[x] = qRgba(g, g, g, qAlpha(line[x]) * 2 / 5);
    }
  }
  QIcon icon;
  icon.addPixmap(normal, QIcon::Normal);
  icon.addPixmap(QPixmap::fromImage(grey), QIcon::Disabled);
  return icon;
}

}  // namespace app
