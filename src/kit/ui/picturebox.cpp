#include "kit/ui/picturebox.h"
#include "kit/ui/keptchildren.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QPainter>

#include "kit/twips.h"
#include "kit/ui/covered.h"

namespace kit {

namespace {

// A screen reader's pointer takes, at each level, the first control made
// where it points, not the one on top: a frame shown over a picture made
// before it (a warning over the equations) would be out of its reach. The
// picture hands the pointer on to a shown control stacked over it there.
// Only the labels that show on it are its children (kit/ui/keptchildren.h).
class PictureAccessible : public KeptChildren<QAccessibleWidget> {
 public:
  explicit PictureAccessible(QWidget* w) : KeptChildren(w) {}
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (coveredWhole(widget())) s.invisible = true;
    return s;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (QAccessibleInterface* own = QAccessibleWidget::childAt(x, y)) return own;
    const QWidget* picture = widget();
    const QWidget* parent = picture->parentWidget();
    if (!parent) return nullptr;
    const QObjectList& stacked = parent->children();
    for (qsizetype i = stacked.size() - 1; i > stacked.indexOf(picture); --i) {
      auto* above = qobject_cast<QWidget*>(stacked.at(i));
      if (above && above->isVisible() && QRect(above->mapToGlobal(QPoint(0, 0)), above->size()).contains(x, y))
        return QAccessible::queryAccessibleInterface(above);
    }
    return nullptr;
  }
};

QAccessibleInterface* pictureAccessible(const QString& cls, QObject* o) {
  if (cls == QLatin1String("kit::PictureBox") && o && o->isWidgetType())
    return new PictureAccessible(static_cast<QWidget*>(o));
  return nullptr;
}

}  // namespace

PictureBox::PictureBox(const QString& name, QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(pictureAccessible), true);
  Q_UNUSED(installed);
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
