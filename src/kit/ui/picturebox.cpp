#include "kit/ui/picturebox.h"

#include <QPainter>

#include "kit/twips.h"

namespace kit {

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setDrawing(CanvasDrawing draw) {
  draw_ = std::move(draw);
  update();
}

void PictureBox::setPicture(const QImage& picture) {
  picture_ = picture;
  update();
}

void PictureBox::setBackColor(const QColor& c) {
  back_ = c;
  update();
}

double PictureBox::widthTwips() const { return pixelsToTwipsX(width()); }
double PictureBox::heightTwips() const { return pixelsToTwipsY(height()); }

QImage PictureBox::image() const { return const_cast<PictureBox*>(this)->grab().toImage(); }

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), back_);
  if (!picture_.isNull()) p.drawImage(QPoint(0, 0), picture_);
  if (draw_) {
    Canvas c(p, QRectF(0, 0, widthTwips(), heightTwips()));
    draw_(c);
  }
}

}  // namespace kit
