#include "kit/ui/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/control.h"
#include "kit/ui/legiblecolours.h"

namespace kit {
namespace {
void setText(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
    noteCaption(l);
    if (l->property("autosize").toBool()) l->adjustSize();
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(text);
  }
}
}  // namespace

void applyCaptions(QWidget* window, const CaptionSheet& sheet, const QString& windowName) {
  const CaptionSheet::Labels& labels = sheet.window(windowName);
  for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
    QWidget* w = control<QWidget>(window, it.key());
    if (!w) continue;
    const Caption& c = it.value();
    if (c.hasText) setText(w, c.text);
    if (c.color >= 0) setLettersColour(w, c.color);
    if (c.color >= 0 || c.judged)
      if (auto* l = qobject_cast<QLabel*>(w)) setFailing(l, c.failing);
    if (c.top >= 0) w->move(w->x(), twipsToPixelsY(c.top));
    if (c.height >= 0) w->resize(w->width(), twipsToPixelsY(c.height));
    if (c.visible >= 0) w->setVisible(c.visible == 1);
    // A note or verdict a run writes or shows is said again, though its
    // words stay.
    if (c.visible == 1 || (c.hasText && qobject_cast<QLabel*>(w))) sayAgainWhenDrawn(w);
  }
  // A prompt the sheet re-captions renames its field; a caption changes what
  // the values beside it are heard as.
  settleAccessibleNames(window);
  announceNames(window);
}

void applyCaptions(QWidget* window, const CaptionSheet& sheet) {
  applyCaptions(window, sheet, window->objectName());
}

}  // namespace kit
