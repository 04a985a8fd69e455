#include "kit/ui/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/legiblecolours.h"

namespace kit {
namespace {
void setText(QWidget* w, const QString& text) {
  if (auto* l = qobject_cast<QLabel*>(w)) {
    l->setText(text);
    noteCaption(l);
    if (l->property("autosize").toBool()) l->adjustSize();
    // A result longer than its box wraps or widens into the room beside it.
    fitWhenDrawn(l);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setText(text);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    b->setText(text);
  } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
    g->setTitle(text);
  }
}

// Every control of `parent`'s tree by name, each name giving the control a
// look-up by name (QObject::findChild) finds: a child of the parent before
// anything deeper, then each child's own tree in turn. One walk of the tree
// instead of one a caption: a results window of 300 controls and 200
// captions searched its tree 200 times.
void indexByName(const QObject* parent, QHash<QString, QWidget*>& found) {
  QHash<QString, QWidget*> own;
  for (QObject* o : parent->children())
    if (o->isWidgetType() && !own.contains(o->objectName())) own.insert(o->objectName(), static_cast<QWidget*>(o));
  for (QObject* o : parent->children()) indexByName(o, own);
  for (auto it = own.cbegin(); it != own.cend(); ++it)
    if (!found.contains(it.key())) found.insert(it.key(), it.value());
}
}  // namespace

void applyCaptions(QWidget* window, const CaptionSheet& sheet, const QString& windowName) {
  const CaptionSheet::Labels& labels = sheet.window(windowName);
  QHash<QString, QWidget*> byName;
  if (window) indexByName(window, byName);
  for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
    QWidget* w = byName.value(it.key());
    // One the window lacks fails as any look-up by name does.
    if (!w) w = control<QWidget>(window, it.key());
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
