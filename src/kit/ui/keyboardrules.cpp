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
#include <QRadioButton>
#include <QStyleOption>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "kit/ui/focusorder.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/stablepalettes.h"

namespace kit {
namespace {

constexpr int kMarkWidth = 2;  // pixels

bool isPushOrToolButton(const QObject* o) {
  return qobject_cast<const QPushButton*>(o) || qobject_cast<const QToolButton*>(o);
}

double contrast(const QColor& a, const QColor& b) { return contrastRatio(a, b); }

// What shows just outside a control: the fill of the nearest container that
// paints its own background (a coloured frame, the window).
QColor around(const QWidget* w) {
  for (const QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(p->backgroundRole());
  return w ? w->palette().color(QPalette::Window) : QColor(Qt::white);
}

// The mark's colour: the highlight colour where it stands out 3:1 (WCAG
// 2.4.11) from both what is next to it outside the control and the control's
// face inside it; else black or white, whichever stands out more (the
// highlight blue is 1.1:1 against the mid grey of a results window).
QColor markColour(const QPalette& pal, const QColor& outside, const QColor& inside) {
  const auto least = [&](const QColor& c) { return std::min(contrast(c, outside), contrast(c, inside)); };
  const QColor highlight = pal.color(QPalette::Active, QPalette::Highlight);
  if (least(highlight) >= 3.0) return highlight;
  const QColor black(Qt::black), white(Qt::white);
  return least(black) >= least(white) ? black : white;
}

// The mark, a frame kMarkWidth wide drawn inside `r`.
void drawMark(QPainter* p, const QRect& r, const QColor& colour) {
  p->save();
  p->setRenderHint(QPainter::Antialiasing, false);
  p->setPen(Qt::NoPen);
  p->setBrush(colour);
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
// and everything else drawn are the base style's, so no layout moves; the
// base style draws with the stable palette of each control's colours
// (kit/ui/stablepalettes.h), so the pictures it keeps are found again.
class FocusMarkStyle : public QProxyStyle {
 public:
  explicit FocusMarkStyle(const QString& base) : QProxyStyle(base) {}

  void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    if (pe == PE_FrameFocusRect && qobject_cast<const QAbstractButton*>(w)) {
      // A push or tool button is marked along its edge (drawControl below);
      // a check box or option around its caption, a pixel off the letters
      // where the control has room.
      if (!isPushOrToolButton(w) && (opt->state & State_KeyboardFocusChange))
        drawMark(p, opt->rect.adjusted(-1, -1, 1, 1) & w->rect(),
                 markColour(opt->palette, around(w), around(w)));
      return;
    }
    drawWithStablePalette(opt, [&] { QProxyStyle::drawPrimitive(pe, opt, p, w); });
  }

  void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
    drawWithStablePalette(opt, [&] { QProxyStyle::drawControl(ce, opt, p, w); });
    // A list is marked on its frame: its rows show which one is current.
    if (ce == CE_PushButton && showsMark(opt))
      drawMark(p, opt->rect, markColour(opt->palette, around(w), opt->palette.color(QPalette::Button)));
    if (ce == CE_ShapedFrame && qobject_cast<const QAbstractItemView*>(w) && showsMark(opt))
      drawMark(p, opt->rect, markColour(opt->palette, around(w), opt->palette.color(QPalette::Base)));
  }

  void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                          const QWidget* w) const override {
    drawWithStablePalette(opt, [&] { QProxyStyle::drawComplexControl(cc, opt, p, w); });
    if ((cc == CC_ToolButton || cc == CC_ComboBox) && showsMark(opt))
      drawMark(p, opt->rect, markColour(opt->palette, around(w), opt->palette.color(QPalette::Button)));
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
    if (!isEnter(e)) return false;
    // An option not yet chosen is chosen, as Space does; on the chosen one
    // Return goes on to the window (OK, where it answers Enter).
    if (auto* option = qobject_cast<QRadioButton*>(o)) {
      if (option->isChecked() || !option->isEnabled()) return false;
      option->click();
      return true;
    }
    if (!isPushOrToolButton(o)) return false;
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
  selectFieldsAsWindowsOpen();
  QApplication::setStyle(new FocusMarkStyle(QApplication::style()->name()));
}

bool marksFocus(const QWidget* window) { return window && window->window()->testAttribute(Qt::WA_KeyboardFocusChange); }

}  // namespace kit
