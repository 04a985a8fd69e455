#include "kit/ui/celltext.h"

#include <QEvent>
#include <QLineEdit>

namespace kit {

namespace {

class StartOnFocusOut : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusOut)
      if (auto* cell = qobject_cast<QLineEdit*>(o)) cell->setCursorPosition(0);
    return false;
  }
};

void showStart(QLineEdit* cell) {
  cell->setToolTip(cell->text());
  // setText clears the modified flag; typing sets it, so the caret of a user edit stays put.
  if (!cell->isModified() && !cell->hasFocus()) cell->setCursorPosition(0);
}

}  // namespace

void showTextStart(QLineEdit* cell) {
  if (!cell || cell->property("kitShowsStart").toBool()) return;
  cell->setProperty("kitShowsStart", true);
  cell->installEventFilter(new StartOnFocusOut(cell));
  QObject::connect(cell, &QLineEdit::textChanged, cell, [cell] { showStart(cell); });
  showStart(cell);
}

void showTextStart(QWidget* root) {
  if (!root) return;
  if (auto* cell = qobject_cast<QLineEdit*>(root)) showTextStart(cell);
  for (QLineEdit* cell : root->findChildren<QLineEdit*>()) showTextStart(cell);
}

}  // namespace kit

#include <QLabel>
#include <QLayout>

namespace kit {

namespace {

bool inLayout(const QWidget* w) {
  const QWidget* p = w->parentWidget();
  return p && p->layout() && p->layout()->indexOf(const_cast<QWidget*>(w)) >= 0;
}

bool fits(const QLabel* l) {
  const QRect r = l->contentsRect();
  if (l->wordWrap()) return l->heightForWidth(l->width()) <= l->height();
  return l->fontMetrics().horizontalAdvance(l->text()) <= r.width();
}

void fitCaption(QLabel* l) {
  if (l->property("kitFittedText").toString() == l->text()) return;
  l->setProperty("kitFittedText", l->text());
  QFont f = l->font();
  bool ok = false;
  const double size = l->property("kitCaptionPt").toDouble(&ok);
  if (ok && f.pointSizeF() != size) {
    f.setPointSizeF(size);
    l->setFont(f);
  }
  if (l->text().isEmpty() || l->textFormat() == Qt::RichText || inLayout(l) || fits(l)) return;
  if (!ok) l->setProperty("kitCaptionPt", f.pointSizeF());
  if (!l->wordWrap() && l->text().contains(QLatin1Char(' ')) &&
      l->contentsRect().height() >= 2 * l->fontMetrics().lineSpacing()) {
    l->setWordWrap(true);
    if (fits(l)) return;
    l->setWordWrap(false);
  }
  for (double pt = f.pointSizeF() - 0.5; pt >= 6.0 && !fits(l); pt -= 0.5) {
    f.setPointSizeF(pt);
    l->setFont(f);
  }
}

// Captions filled in later (units, results) are fitted when next drawn.
class FitOnPaint : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Paint)
      if (auto* l = qobject_cast<QLabel*>(o)) fitCaption(l);
    return false;
  }
};

}  // namespace

void fitCaptions(QWidget* root) {
  if (!root) return;
  auto* filter = new FitOnPaint(root);
  for (QLabel* l : root->findChildren<QLabel*>()) {
    fitCaption(l);
    l->installEventFilter(filter);
  }
}

}  // namespace kit
