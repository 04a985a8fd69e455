#include "kit/ui/keyboardrules.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>

namespace kit {
namespace {

constexpr int kMarkWidth = 2;  // pixels

bool isPushOrToolButton(const QObject* o) {
  return qobject_cast<const QPushButton*>(o) || qobject_cast<const QToolButton*>(o);
}

// The mark, a frame kMarkWidth wide drawn inside `r` in the highlight colour.
void drawMark(QPainter* p, const QRect& r, const QPalette& pal) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(Qt::NoPen);
  p->setBrush(pal.color(QPalette::Active, QPalette::Highlight));
  const QRect inner = r.adjusted(kMarkWidth, kMarkWidth, -kMarkWidth, -kMarkWidth);
  p->drawRect(QRect(r.left(), r.top(), r.width(), kMarkWidth));
  p->drawRect(QRect(r.left(), r.bottom() - kMarkWidth + 1, r.width(), kMarkWidth));
  p->drawRect(QRect(r.left(), inner.top(), kMarkWidth, inner.height()));
  p->drawRect(QRect(r.right() - kMarkWidth + 1, inner.top(), kMarkWidth, inner.height()));
  p->restore();
}

bool showsMark(const QStyleOption* opt) {
  return (opt->state & QStyle::State_HasFocus) && (opt->state & QStyle::State_KeyboardFocusChange);
}

// The style the application had, with the focus mark above. Sizes, margins
// and everything else drawn are the base style's, so no layout moves.
class FocusMarkStyle : public QProxyStyle {
 public:
  explicit FocusMarkStyle(const QString& base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (pe == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(w)) {
      // A push or tool button is marked along its edge (drawControl below);
      // a check box or option around its caption, a pixel off the letters
      // where the control has room.
      if (!isPushOrToolButton(w) && (opt->state & State_KeyboardFocusChange))
        drawMark(p, opt->rect.adjusted(-1, -1, 1, 1) & w->rect(), opt->palette);
      return;
    }
    QProxyStyle::drawPrimitive(pe, opt, p, w);
  }

  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    QProxyStyle::drawControl(ce, opt, p, w);
    // A list is marked on its frame: its rows show which one is current.
    if ((ce == CE_PushButton || (ce == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(w))) && showsMark(opt))
      drawMark(p, opt->rect, opt->palette);
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    QProxyStyle::drawComplexControl(cc, opt, p, w);
    if ((cc == CC_ToolButton || cc == CC_ComboBox) && showsMark(opt)) drawMark(p, opt->rect, opt->palette);
  }
};

// A control that takes typed text or chooses by a typed letter.
bool takesLetters(const QObject* o) {
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
         qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o) ||
         qobject_cast<const QComboBox*>(o) || qobject_cast<const QAbstractItemView*>(o);
}

// Alt held for a letter, not as half of AltGr.
bool altLetter(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers();
  if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier | Qt::GroupSwitchModifier))) return false;
  const QString t = e->text();
  return !t.isEmpty() && t.at(0).isPrint();
}

bool isEnter(const QKeyEvent* e) {
  return (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !(e->modifiers() & ~Qt::KeypadModifier);
}

class KeyboardRules : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: return keyPress(o, static_cast<QKeyEvent*>(e));
      // Qt clears the mark's flag as a window shows; set again on whatever
      // moves the focus after.
      case QEvent::Show:
      case QEvent::FocusIn:
        if (o->isWidgetType()) static_cast<QWidget*>(o)->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        return false;
      default: return false;
    }
  }

 private:
  static bool keyPress(QObject* o, QKeyEvent* e) {
    if (altLetter(e)) return takesLetters(o);
    if (!isEnter(e) || !isPushOrToolButton(o)) return false;
    auto* b = static_cast<QAbstractButton*>(o);
    // Qt's own Return: an auto-default button (in a dialog) or the default one.
    if (auto* push = qobject_cast<QPushButton*>(b); push && (push->autoDefault() || push->isDefault())) return false;
    if (b->isEnabled()) b->click();
    return true;
  }
};

}  // namespace

void installKeyboardRules() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  Q_ASSERT(app);
  app->installEventFilter(new KeyboardRules(app));
  QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

bool marksFocus(const QWidget* window) { return window && window->window()->testAttribute(Qt::WA_KeyboardFocusChange); }

}  // namespace kit
