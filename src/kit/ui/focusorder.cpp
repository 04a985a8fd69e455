#include "kit/ui/focusorder.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "kit/ui/appearing.h"

namespace kit {

namespace {

// What Tab stops at, as Qt's own Tab chooses it (a control with a focus proxy
// stands aside for the proxy, which has its own place in the chain).
bool takesTab(const QWidget* w, const QWidget* window) {
  return !w->isWindow() && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
         w->isEnabled() && w->isVisibleTo(window);
}

// Whether the control can hold the focus at all, by Tab or by a click.
bool canHoldFocus(const QWidget* w, const QWidget* window) {
  return w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisibleTo(window);
}

// Qt moving the focus on by itself, as Tab does, when the control holding it
// hides or is disabled while its frame stays enabled.
bool movedByQt(Qt::FocusReason r) { return r == Qt::TabFocusReason || r == Qt::BacktabFocusReason; }

QRect inWindow(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }

bool isTab(const QKeyEvent* k) {
  if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
}

// A field the cursor was put in (its window's focus, the window active or
// not) holds its whole text selected, so that what is typed replaces it. A
// field with an input mask keeps the cursor where Qt puts it (the first
// blank of the mask).
void selectHeld(QLineEdit* field) {
  if (field && field->window()->focusWidget() == field && field->inputMask().isEmpty() &&
      !field->text().isEmpty() && !field->hasSelectedText())
    field->selectAll();
}

// Marks a window shown and not yet given its first focus.
constexpr const char* kOpening = "kitOpening";

// The rule of selectFieldsAsWindowsOpen. Qt selects a field's text when Tab
// or a shortcut brings the cursor to it, not when a window opens on it: the
// window's activation (Qt::ActiveWindowFocusReason) or code (Qt::
// OtherFocusReason) puts the caret after the text, and "350" typed into a
// field showing "0.0" read "0.0350".
class OpeningSelects : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    switch (e->type()) {
      case QEvent::Show:
        if (!e->spontaneous() && o->isWidgetType()) {
          auto* w = static_cast<QWidget*>(o);
          const Qt::WindowType type = w->windowType();
          if (w->isWindow() && type != Qt::Popup && type != Qt::ToolTip) w->setProperty(kOpening, true);
        }
        break;
      case QEvent::FocusIn:
        if (o->isWidgetType()) opened(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason());
        break;
      case QEvent::FocusOut: pending_.clear(); break;
      // A key, a click or an input method's text before the selection
      // waiting for a screen reader finds it made, as it would be at once.
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::InputMethod:
        if (o == pending_) selectPending();
        break;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (o == pending_) pending_.clear();
        break;
      default: break;
    }
    return false;
  }

 private:
  void opened(QWidget* w, Qt::FocusReason reason) {
    QWidget* window = w->window();
    // A drop-down list closing gives the focus back to its window: that is
    // no first focus.
    if (reason == Qt::PopupFocusReason || !window->property(kOpening).toBool()) return;
    window->setProperty(kOpening, QVariant());
    auto* field = qobject_cast<QLineEdit*>(w);
    if (!field || (reason != Qt::ActiveWindowFocusReason && reason != Qt::OtherFocusReason)) return;
    // Qt tells a screen reader of the focus once this event is delivered; a
    // selection made before it would be heard first and the number twice.
    if (!screenReaderListens()) {
      selectHeld(field);
      return;
    }
    pending_ = field;
    QTimer::singleShot(0, field, [this] { selectPending(); });
  }

  void selectPending() { selectHeld(std::exchange(pending_, nullptr)); }

  QPointer<QLineEdit> pending_;
};

class PanelFocus : public QObject {
 public:
  explicit PanelFocus(QWidget* panel) : QObject(panel), panel_(panel) { panel->installEventFilter(this); }
  ~PanelFocus() override { giveBackTabStops(); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // Shown or hidden by the program; a window minimised and restored
    // takes its panel with it and changes nothing here.
    if (o == panel_ && !e->spontaneous() && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
      if (e->type() == QEvent::Show && !open_) opened();
      else if (e->type() == QEvent::Hide && open_) closed();
      return false;
    }
    if (e->type() == QEvent::KeyPress && isTab(static_cast<QKeyEvent*>(e))) {
      auto* from = qobject_cast<QWidget*>(o);
      if (!from || !panel_->isAncestorOf(from)) return false;
      const auto* k = static_cast<QKeyEvent*>(e);
      const bool forward = k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
      if (QWidget* next = nextTabStop(from, forward, panel_))
        next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return true;
    }
    return false;
  }

 private:
  void opened() {
    open_ = true;
    QWidget* window = panel_->window();
    QWidget* had = window->focusWidget();
    opener_ = had && had != panel_ && !panel_->isAncestorOf(had) ? had : nullptr;
    // What lies under the panel, and a field whose prompt does: a person
    // cannot see what Tab would reach there.
    const QRect over = inWindow(panel_);
    QSet<QWidget*> under;
    for (QWidget* w : window->findChildren<QWidget*>()) {
      if (w->window() != window || w == panel_ || panel_->isAncestorOf(w) || w->isAncestorOf(panel_)) continue;
      if (!inWindow(w).intersects(over)) continue;
      under.insert(w);
      if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && !panel_->isAncestorOf(l->buddy()))
        under.insert(l->buddy());
    }
    for (QWidget* w : under)
      if (w->focusPolicy() & Qt::TabFocus) {
        covered_.append({w, w->focusPolicy()});
        w->setFocusPolicy(Qt::NoFocus);
      }
    qApp->installEventFilter(this);
    if (QWidget* first = nextTabStop(panel_, true, panel_)) putCursorIn(first);
  }

  void closed() {
    open_ = false;
    giveBackTabStops();
    QWidget* window = panel_->window();
    QWidget* now = window->focusWidget();
    const bool lost = !now || panel_->isAncestorOf(now) || !canHoldFocus(now, window);
    if (lost && opener_ && canHoldFocus(opener_, window)) putCursorIn(opener_);
    opener_ = nullptr;
  }

  // Each covered control as it was, unless the program has set its focus
  // meanwhile (an option group moving its Tab stop to a new choice).
  void giveBackTabStops() {
    if (qApp) qApp->removeEventFilter(this);
    for (const auto& [w, policy] : std::as_const(covered_))
      if (w && w->focusPolicy() == Qt::NoFocus) w->setFocusPolicy(policy);
    covered_.clear();
  }

  QWidget* panel_;
  bool open_ = false;
  QPointer<QWidget> opener_;
  QList<QPair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};

}  // namespace

void putCursorIn(QWidget* control) {
  if (!control) return;
  control->setFocus(Qt::OtherFocusReason);
  selectHeld(qobject_cast<QLineEdit*>(control));
}

void selectFieldsAsWindowsOpen() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  qApp->installEventFilter(new OpeningSelects(qApp));
}

QWidget* nextTabStop(const QWidget* from, bool forward, const QWidget* within) {
  if (!from) return nullptr;
  const QWidget* window = from->window();
  if (!within) within = window;
  // The chain is a ring through every control of the window; the bound only
  // guards against a ring that does not come back to `from`.
  qsizetype left = window->findChildren<QWidget*>().size() + 1;
  for (QWidget* t = forward ? from->nextInFocusChain() : from->previousInFocusChain(); t && t != from && left-- > 0;
       t = forward ? t->nextInFocusChain() : t->previousInFocusChain())
    if (within->isAncestorOf(t) && takesTab(t, window)) return t;
  return nullptr;
}

PassFocusOn::PassFocusOn(QWidget* window) : window_(window ? window->window() : nullptr) {
  if (!window_) return;
  held_ = window_->focusWidget();
  if (held_) qApp->installEventFilter(this);
}

PassFocusOn::~PassFocusOn() {
  qApp->removeEventFilter(this);
  if (!window_ || !held_) return;
  QWidget* now = window_->focusWidget();
  // On another control that Qt did not move it to: the handler put it there
  // (in a window that is not the active one Qt moves nothing on hiding, and
  // a focus set there makes no event to tell by).
  if (now && now != held_ && canHoldFocus(now, window_) && !movedByQt_) return;
  if (canHoldFocus(held_, window_)) {
    // Hidden and shown again within the handler: Qt moved the focus away
    // at the hiding, and it belongs back.
    if (now != held_) putCursorIn(held_);
    return;
  }
  QWidget* next = nextTabStop(held_);
  if (next && next != now) putCursorIn(next);
}

bool PassFocusOn::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn)
    if (auto* w = qobject_cast<QWidget*>(o); w && w->window() == window_) {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      // The window activated again (a message answered) leaves it as it was.
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) movedByQt_ = movedByQt(r);
    }
  return false;
}

void holdFocusWhileShown(QWidget* panel) {
  if (panel) new PanelFocus(panel);
}

}  // namespace kit
