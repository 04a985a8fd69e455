#pragma once
#include <QColor>
#include <QImage>
#include <QWidget>

#include "kit/canvas.h"

namespace kit {

// A picture box: a loaded picture (Picture) and/or a drawing routine that is
// run through a twips canvas on every paint, so the same routine can draw the
// picture at true size on the printed page (PagePrinter::drawPicture).
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(const QString& name, QWidget* parent = nullptr);

  void setDrawing(CanvasDrawing draw);
  const CanvasDrawing& drawing() const { return draw_; }
  void setPicture(const QImage& picture);
  const QImage& picture() const { return picture_; }
  void setBackColor(const QColor& c);
  QColor backColor() const { return back_; }
  // Nothing to show or print.
  bool isEmpty() const { return picture_.isNull() && !draw_; }

  // Size of the drawing area in twips.
  double widthTwips() const;
  double heightTwips() const;
  // The box as it shows on the screen.
  QImage image() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  CanvasDrawing draw_;
  QImage picture_;
  QColor back_ = Qt::white;
};

}  // namespace kit
