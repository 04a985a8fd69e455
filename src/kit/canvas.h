#pragma once
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

namespace kit {

enum class FillStyle { Solid = 0, Transparent = 1 };

// Drawing in twips, or in a user scale laid over a rectangle of a paint
// device, with a current position for text and relative lines. One drawing
// routine (a CanvasDrawing) paints a window's picture box on the screen and
// the same picture at true size on the printed page.
//
// Units: positions and lengths are user units (twips from the area's top-left
// corner until setScale is called). Font sizes are points. The draw width is
// counted in screen pixels of 1/96 inch, so a line looks as thick on paper as
// on the screen.
class Canvas {
 public:
  // The canvas area is areaTwips of the painter's device (twips from the
  // device's origin). The painter's state is restored when the canvas goes.
  Canvas(QPainter& painter, const QRectF& areaTwips);
  // The whole device.
  explicit Canvas(QPainter& painter);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // User scale: the area's left edge is `left`, its top edge `top`; it is
  // `width` units wide and `height` units high (negative: axis reversed).
  void setScale(double left, double top, double width, double height);
  // Back to twips with the origin at the area's top-left corner.
  void resetScale();
  double scaleLeft() const { return left_; }
  double scaleTop() const { return top_; }
  double scaleWidth() const { return width_; }
  double scaleHeight() const { return height_; }
  QRectF areaTwips() const { return area_; }

  double currentX() const { return curX_; }
  double currentY() const { return curY_; }
  void setCurrentX(double x) { curX_ = x; }
  void setCurrentY(double y) { curY_ = y; }
  void moveTo(double x, double y) { curX_ = x; curY_ = y; }

  QColor foreColor() const { return fore_; }
  void setForeColor(const QColor& c) { fore_ = c; }
  QColor fillColor() const { return fill_; }
  void setFillColor(const QColor& c) { fill_ = c; }
  FillStyle fillStyle() const { return fillStyle_; }
  void setFillStyle(FillStyle s) { fillStyle_ = s; }
  int drawWidth() const { return drawWidth_; }
  void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
  Qt::PenStyle drawStyle() const { return drawStyle_; }
  void setDrawStyle(Qt::PenStyle s) { drawStyle_ = s; }

  QFont font() const { return font_; }
  void setFont(const QString& name, double points, bool bold = false, bool italic = false);
  void setFontName(const QString& name) { font_.setFamily(name); }
  void setFontSize(double points) { font_.setPointSizeF(points); }
  void setFontBold(bool b) { font_.setBold(b); }
  void setFontItalic(bool b) { font_.setItalic(b); }

  // Lines: each leaves the current position at its end point.
  void line(double x1, double y1, double x2, double y2);
  void line(double x1, double y1, double x2, double y2, const QColor& c);
  void lineTo(double x, double y);  // from the current position
  // A box between two corners: outlined (its inside filled by the fill colour
  // and style), or filled solid in the line colour.
  enum class Box { Outline, Filled };
  void box(double x1, double y1, double x2, double y2, Box kind = Box::Outline);
  void box(double x1, double y1, double x2, double y2, const QColor& c, Box kind);
  // Circle or ellipse about (x, y); the radius is in horizontal units. An
  // aspect below 1 flattens the vertical radius, above 1 the horizontal one.
  void circle(double x, double y, double radius, double aspect = 1.0);
  void circle(double x, double y, double radius, const QColor& c, double aspect = 1.0);
  // A named colour (Qt::black) is a colour: without these it would convert to
  // the aspect ratio instead.
  void circle(double x, double y, double radius, Qt::GlobalColor c, double aspect = 1.0) {
    circle(x, y, radius, QColor(c), aspect);
  }
  // Arc from start to end angle (radians, counter-clockwise from 3 o'clock as
  // seen on the page, whatever the scale's direction). A negative angle also
  // draws the radius to that end, as a pie slice does.
  void arc(double x, double y, double radius, double start, double end, double aspect = 1.0);
  void arc(double x, double y, double radius, double start, double end, const QColor& c,
           double aspect = 1.0);
  void arc(double x, double y, double radius, double start, double end, Qt::GlobalColor c,
           double aspect = 1.0) {
    arc(x, y, radius, start, end, QColor(c), aspect);
  }
  void pset(double x, double y);
  void pset(double x, double y, const QColor& c);

  // Text with its top-left corner at the current position. print() then goes
  // to the start of the next line (current x back to the scale's left edge);
  // printText() leaves the position just after the text.
  void print(const QString& text = QString());
  void printText(const QString& text);
  void newLine();
  // Column n (1-based) of the current font, columns one average character
  // width apart (Arial 8 pt: 904/2048 em = 3.53 pt); a position already past
  // it goes to the next line first.
  void tab(int column);
  // The next print zone (zones are 14 columns wide).
  void nextZone();
  double textWidth(const QString& text) const;
  double textHeight() const;
  static constexpr int kZoneColumns = 14;

  // Conversions between user units and the painter's device units.
  QPointF toDevice(double x, double y) const;
  double toDeviceDX(double dx) const;
  double toDeviceDY(double dy) const;
  QPainter& painter() { return p_; }

 private:
  double twipsPerUnitX() const { return area_.width() / width_; }
  double twipsPerUnitY() const { return area_.height() / height_; }
  double columnWidthTwips() const;
  QSizeF radii(double radius, double aspect) const;  // device units
  void applyPen(const QColor& c);
  void applyFont();

  QPainter& p_;
  QRectF area_;
  double dpiX_, dpiY_;
  double left_ = 0, top_ = 0, width_ = 1, height_ = 1;
  double curX_ = 0, curY_ = 0;
  QColor fore_ = Qt::black;
  QColor fill_ = Qt::black;
  FillStyle fillStyle_ = FillStyle::Transparent;
  int drawWidth_ = 1;
  Qt::PenStyle drawStyle_ = Qt::SolidLine;
  QFont font_;
};

using CanvasDrawing = std::function<void(Canvas&)>;

}  // namespace kit
