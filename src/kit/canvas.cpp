/*
 * Draws lines, boxes, circles, arcs and text on a QPainter in a user-defined coordinate scale laid
 * over an area measured in twips. Coordinates pass from scale units through twips to device units,
 * so one drawing routine serves devices of different resolution. The drawing calls share a current
 * point: a shape leaves it at its end or centre, text advances it, and lineTo(), tab() and
 * nextZone() start from it. Pen, brush and font are applied to the painter just before drawing,
 * while text is measured straight from the stored font.
 */
#include "kit/canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kit/twips.h"

namespace kit {
namespace {
constexpr double kScreenDpi = 96.0;
constexpr double kPi = 3.14159265358979323846;

// The device's pixel size turned into twips by its own resolution: 816 pixels at 96 dpi give 816 *
// 1440 / 96 = 12240 twips, or 8.5 inches.
QRectF wholeDevice(QPainter& p) {
  const QPaintDevice* d = p.device();
  return QRectF(0, 0, d->width() * kTwipsPerInch / d->logicalDpiX(),
                d->height() * kTwipsPerInch / d->logicalDpiY());
}
}  // namespace

Canvas::Canvas(QPainter& painter, const QRectF& areaTwips)
    : p_(painter),
      area_(areaTwips),
      dpiX_(painter.device()->logicalDpiX()),
      dpiY_(painter.device()->logicalDpiY()) {
  // Paired with the restore() in the destructor, which undoes the clip, pen, brush and font set
  // here. The painter must therefore outlive the canvas, and saves made in between must be
  // balanced.
  p_.save();
  resetScale();
  font_ = QFont(QStringLiteral("Arial"));
  font_.setPointSizeF(8.25);
  const QRectF dev(twipsToDevice(area_.left(), dpiX_), twipsToDevice(area_.top(), dpiY_),
                   twipsToDevice(area_.width(), dpiX_), twipsToDevice(area_.height(), dpiY_));
  // Intersected, so a clip the caller has already set still holds.
  p_.setClipRect(dev, Qt::IntersectClip);
}

Canvas::Canvas(QPainter& painter) : Canvas(painter, wholeDevice(painter)) {}

Canvas::~Canvas() { p_.restore(); }

// Maps the area to a new scale and puts the current point back at its top left corner. Neither
// extent may be zero, as conversions divide by them; tab() allows for a negative width, where x
// falls towards the right.
void Canvas::setScale(double left, double top, double width, double height) {
  Q_ASSERT(width != 0 && height != 0);
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  curX_ = left;
  curY_ = top;
}

void Canvas::resetScale() { setScale(0, 0, area_.width(), area_.height()); }

void Canvas::setFont(const QString& name, double points, bool bold, bool italic) {
  font_.setFamily(name);
  font_.setPointSizeF(points);
  font_.setBold(bold);
  font_.setItalic(italic);
}

QPointF Canvas::toDevice(double x, double y) const {
  const double tx = area_.left() + (x - left_) * twipsPerUnitX();
  const double ty = area_.top() + (y - top_) * twipsPerUnitY();
  return {twipsToDevice(tx, dpiX_), twipsToDevice(ty, dpiY_)};
}

double Canvas::toDeviceDX(double dx) const { return twipsToDevice(dx * twipsPerUnitX(), dpiX_); }
double Canvas::toDeviceDY(double dy) const { return twipsToDevice(dy * twipsPerUnitY(), dpiY_); }

void Canvas::applyPen(const QColor& c) {
  QPen pen(c);
  // Keeps a line's physical thickness across devices: width 2 is 2 pixels at 96 dpi and 12.5 at
  // 600 dpi.
  pen.setWidthF(drawWidth_ * dpiX_ / kScreenDpi);
  pen.setStyle(drawStyle_);
  pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
  pen.setJoinStyle(Qt::MiterJoin);
  p_.setPen(pen);
  p_.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(fill_) : QBrush(Qt::NoBrush));
}

void Canvas::applyFont() { p_.setFont(font_); }

void Canvas::line(double x1, double y1, double x2, double y2) { line(x1, y1, x2, y2, fore_); }

void Canvas::line(double x1, double y1, double x2, double y2, const QColor& c) {
  applyPen(c);
  p_.drawLine(toDevice(x1, y1), toDevice(x2, y2));
  moveTo(x2, y2);
}

void Canvas::lineTo(double x, double y) { line(curX_, curY_, x, y); }

void Canvas::box(double x1, double y1, double x2, double y2, Box kind) {
  box(x1, y1, x2, y2, fore_, kind);
}

void Canvas::box(double x1, double y1, double x2, double y2, const QColor& c, Box kind) {
  applyPen(c);
  // Must follow applyPen(), which sets the brush from the fill style.
  if (kind == Box::Filled) p_.setBrush(c);
  // Normalized because the corners may come in any order, and a negative scale swaps them.
  p_.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
  moveTo(x2, y2);
}

// The radius is measured in horizontal units, and the aspect shrinks one axis without enlarging
// the other. For a radius of 1000 twips, aspect 0.5 gives 1000 by 500 and aspect 2 gives 500 by
// 1000.
QSizeF Canvas::radii(double radius, double aspect) const {
  double rxT = std::abs(radius * twipsPerUnitX());
  double ryT = rxT;
  if (aspect < 1.0) ryT = rxT * aspect;
  if (aspect > 1.0) rxT = rxT / aspect;
  return {twipsToDevice(rxT, dpiX_), twipsToDevice(ryT, dpiY_)};
}

void Canvas::circle(double x, double y, double radius, double aspect) {
  circle(x, y, radius, fore_, aspect);
}

void Canvas::circle(double x, double y, double radius, const QColor& c, double aspect) {
  applyPen(c);
  const QSizeF r = radii(radius, aspect);
  p_.drawEllipse(toDevice(x, y), r.width(), r.height());
  moveTo(x, y);
}

void Canvas::arc(double x, double y, double radius, double start, double end, double aspect) {
  arc(x, y, radius, start, end, fore_, aspect);
}

// Angles are in radians, counterclockwise from the right. A minus sign does not change the angle
// but asks for a spoke from the centre to that end; zero carries no sign, so it draws none.
void Canvas::arc(double x, double y, double radius, double start, double end, const QColor& c,
                 double aspect) {
  applyPen(c);
  p_.setBrush(Qt::NoBrush);
  const QPointF ctr = toDevice(x, y);
  const QSizeF rr = radii(radius, aspect);
  const double rx = rr.width(), ry = rr.height();
  const double a0 = std::abs(start), a1 = std::abs(end);
  double span = a1 - a0;
  // An arc passing through zero wraps: from 3π/2 to π/2 the difference is -π, so the span becomes
  // π. Equal angles give a full ellipse.
  if (span <= 0) span += 2 * kPi;
  const QRectF r(ctr.x() - rx, ctr.y() - ry, 2 * rx, 2 * ry);
  // drawArc() takes sixteenths of a degree.
  p_.drawArc(r, qRound(a0 * 180.0 / kPi * 16), qRound(span * 180.0 / kPi * 16));
  const auto spoke = [&](double a) {
    p_.drawLine(ctr, QPointF(ctr.x() + rx * std::cos(a), ctr.y() - ry * std::sin(a)));
  };
  if (start < 0) spoke(a0);
  if (end < 0) spoke(a1);
  moveTo(x, y);
}

void Canvas::pset(double x, double y) { pset(x, y, fore_); }

void Canvas::pset(double x, double y, const QColor& c) {
  applyPen(c);
  p_.drawPoint(toDevice(x, y));
  moveTo(x, y);
}

double Canvas::textWidth(const QString& text) const {
  const QFontMetricsF fm(font_, p_.device());
  return fm.horizontalAdvance(text) * kTwipsPerInch / dpiX_ / twipsPerUnitX();
}

double Canvas::textHeight() const {
  const QFontMetricsF fm(font_, p_.device());
  return fm.lineSpacing() * kTwipsPerInch / dpiY_ / twipsPerUnitY();
}

// The average character width of a printer font as the OS/2 table of
// version 1 defines it: the lower-case letters and the blank weighted by
// their frequency in English text (per thousand). Newer fonts, the
// metric-compatible Arial substitutes among them, store an average over all
// their glyphs, about a third wider, which would push a report's right-hand
// columns off the page.
double Canvas::columnWidthTwips() const {
  // These weights add up to 834, and the blank's 166 makes 1000, hence the division below.
  static constexpr int kWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3,  6,  35, 20,
                                       56, 56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2};
  const QFontMetricsF fm(font_, p_.device());
  double sum = 166 * fm.horizontalAdvance(QLatin1Char(' '));
  for (int i = 0; i < 26; ++i) sum += kWeights[i] * fm.horizontalAdvance(QLatin1Char(char('a' + i)));
  return sum / 1000.0 * kTwipsPerInch / dpiX_;
}

void Canvas::printText(const QString& text) {
  if (!text.isEmpty()) {
    applyFont();
    p_.setPen(fore_);
    const QPointF at = toDevice(curX_, curY_);
    // drawText() places the baseline, while the current point is the top of the line, so the
    // ascent is added.
    p_.drawText(QPointF(at.x(), at.y() + p_.fontMetrics().ascent()), text);
  }
  curX_ += textWidth(text);
}

void Canvas::print(const QString& text) {
  printText(text);
  newLine();
}

void Canvas::newLine() {
  curX_ = left_;
  curY_ += textHeight();
}

// Columns count from 1 at the left edge. A current point already past the column moves to the next
// line first; the small tolerance keeps rounding from causing a false line break.
void Canvas::tab(int column) {
  const double target = left_ + (column - 1) * columnWidthTwips() / twipsPerUnitX();
  const double eps = 1e-6 * std::abs(width_);
  if ((width_ > 0 && curX_ > target + eps) || (width_ < 0 && curX_ < target - eps)) newLine();
  curX_ = target;
}

void Canvas::nextZone() {
  const double col = columnWidthTwips();
  const double fromLeft = (curX_ - left_) * twipsPerUnitX();
  // The small addition stops a point exactly on a column from being floored to the one before.
  const int now = static_cast<int>(std::floor(fromLeft / col + 1e-9));
  // A point at the start of a zone still moves on to the following one.
  const int next = (now / kZoneColumns + 1) * kZoneColumns;
  curX_ = left_ + next * col / twipsPerUnitX();
}

}  // namespace kit
