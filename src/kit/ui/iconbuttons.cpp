#include "kit/ui/iconbuttons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace kit {

namespace {

// Drawn on a 32 x 32 grid; the button scales it to its icon size.
QPixmap draw(Icon icon) {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.6));
  const QColor paper(255, 255, 255), folder(230, 190, 80), arrow(0, 110, 0);
  auto folderShape = [&] {
    QPainterPath f;
    f.moveTo(3, 10);
    f.lineTo(12, 10);
    f.lineTo(14, 13);
    f.lineTo(29, 13);
    f.lineTo(29, 28);
    f.lineTo(3, 28);
    f.closeSubpath();
    p.setBrush(folder);
    p.drawPath(f);
  };
  auto arrowShape = [&](bool in) {
    p.setPen(QPen(arrow, 3));
    const double y0 = in ? 2 : 16, y1 = in ? 16 : 2;
    p.drawLine(QPointF(21, y0), QPointF(21, y1));
    const double tip = y1, back = in ? y1 - 5 : y1 + 5;
    p.drawLine(QPointF(21, tip), QPointF(16, back));
    p.drawLine(QPointF(21, tip), QPointF(26, back));
  };
  switch (icon) {
    case Icon::Print:
      p.setBrush(paper);
      p.drawRect(QRectF(9, 3, 14, 10));
      p.setBrush(QColor(190, 190, 190));
      p.drawRect(QRectF(3, 12, 26, 11));
      p.setBrush(paper);
      p.drawRect(QRectF(9, 19, 14, 10));
      p.drawLine(QPointF(12, 23), QPointF(20, 23));
      p.drawLine(QPointF(12, 26), QPointF(20, 26));
      break;
    case Icon::Save:
      folderShape();
      arrowShape(true);
      break;
    case Icon::Open:
      folderShape();
      arrowShape(false);
      break;
    case Icon::Help: {
      p.setBrush(QColor(255, 255, 200));
      p.drawEllipse(QRectF(3, 3, 26, 26));
      QFont f(QStringLiteral("Arial"));
      f.setPixelSize(20);
      f.setBold(true);
      p.setFont(f);
      p.setPen(QColor(0, 0, 160));
      p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
      break;
    }
    case Icon::Calculator:
      p.setBrush(QColor(210, 210, 210));
      p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
      p.setBrush(QColor(200, 230, 200));
      p.drawRect(QRectF(9, 5, 14, 6));
      p.setBrush(Qt::white);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) p.drawRect(QRectF(9 + c * 5, 14 + r * 5, 3.5, 3.5));
      break;
  }
  return pm;
}

const char* nameOf(Icon icon) {
  switch (icon) {
    case Icon::Print: return "Print";
    case Icon::Save: return "Save to a data file";
    case Icon::Open: return "Open a data file";
    case Icon::Help: return "Help";
    case Icon::Calculator: return "Calculator";
  }
  return "";
}

}  // namespace

void makeIconButton(QPushButton* button, Icon icon, const char* name) {
  button->setText(QString());
  button->setIcon(QIcon(draw(icon)));
  const int side = qMax(16, qMin(button->width(), button->height()) - 8);
  button->setIconSize(QSize(side, side));
  const QString said = QString::fromLatin1(name ? name : nameOf(icon));
  button->setAccessibleName(said);
  button->setToolTip(said);
}

}  // namespace kit
