#include "kit/ui/handlerwait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QWindow>
#include <algorithm>
#include <private/qabstractbutton_p.h>
#include <memory>
#include <utility>
#include <vector>

#include "kit/ui/covered.h"
#include "kit/userinput.h"

namespace kit {
namespace {

// One open wait: the windows it covers and the one it waits on.
struct Cover {
  const HandlerWait* wait;
  QList<QPointer<QWidget>> windows;  // guarded: a new window made at a freed address is not covered
  QPointer<const QWidget> own;
};

// The lists of open waits are never destroyed: the display lost ends the
// program by exit() from inside a wait, and exit's destructors of statics
// would end the waits still open (a modal window's) after the lists they
// walk had gone.
std::vector<Cover>& openCovers() {
  static auto* c = new std::vector<Cover>;
  return *c;
}

// The control an event or action belongs to: a widget, or the widget that
// owns a shortcut or action.
const QWidget* controlOf(const QObject* o) {
  for (; o; o = o->parent())
    if (o->isWidgetType()) return static_cast<const QWidget*>(o);
  return nullptr;
}

// The style options a check box or option draws with (protected in Qt).
struct OpenCheckBox : QCheckBox {
  using QCheckBox::initStyleOption;
};
struct OpenRadioButton : QRadioButton {
  using QRadioButton::initStyleOption;
};

// A button as the accessibility interface presents it (role, name, states,
// actions, as Qt's own), whose actions do nothing where it takes no assistive
// input (hidden, greyed, or a wait covers its window): the press action
// reaches a button the mouse and the keys cannot.
class ButtonAccessible : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(QAbstractButton* b) : QAccessibleWidget(b) {
    addControllingSignal(b->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked()"));
  }

  QAccessible::Role role() const override {
    if (QToolButton* t = tool()) {
      if (!t->menu()) return t->isCheckable() ? QAccessible::CheckBox : QAccessible::PushButton;
      return t->popupMode() == QToolButton::DelayedPopup ? QAccessible::ButtonDropDown : QAccessible::ButtonMenu;
    }
    if (menu()) return QAccessible::ButtonMenu;
    if (button()->isCheckable()) return button()->autoExclusive() ? QAccessible::RadioButton : QAccessible::CheckBox;
    return QAccessible::Button;
  }

  QString text(QAccessible::Text t) const override {
    QString s;
    if (t == QAccessible::Name) {
      s = widget()->accessibleName();
      if (s.isEmpty()) s = withoutMnemonic(button()->text());
    } else if (t == QAccessible::Accelerator) {
      auto* push = qobject_cast<QPushButton*>(button());
      if (push && push->isDefault()) s = QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText);
      if (s.isEmpty()) s = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
    }
    return s.isEmpty() ? QAccessibleWidget::text(t) : s;
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    const QAbstractButton* b = button();
    s.checkable = b->isCheckable();
    if (b->isChecked()) s.checked = true;
    else if (auto* c = qobject_cast<const QCheckBox*>(b); c && c->checkState() == Qt::PartiallyChecked)
      s.checkStateMixed = true;
    if (b->isDown()) s.pressed = true;
    if (auto* push = qobject_cast<const QPushButton*>(b); push && push->isDefault()) s.defaultButton = true;
    if (menu()) s.hasPopup = true;
    if (QToolButton* t = tool(); t && t->autoRaise()) s.hotTracked = true;
    // Under a panel shown over it, not read reviewing the window.
    if (coveredWhole(b)) s.invisible = true;
    return s;
  }

  QRect rect() const override {
    QAbstractButton* b = button();
    if (!b->isVisible()) return {};
    // A check box or option is pressed on its box and caption only.
    const bool check = qobject_cast<QCheckBox*>(b), option = qobject_cast<QRadioButton*>(b);
    if (!check && !option) return QAccessibleWidget::rect();
    QStyleOptionButton opt;
    if (check) (static_cast<QCheckBox*>(b)->*(&OpenCheckBox::initStyleOption))(&opt);
    else (static_cast<QRadioButton*>(b)->*(&OpenRadioButton::initStyleOption))(&opt);
    const QRect r = b->style()->subElementRect(check ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect,
                                               &opt, b);
    return r.translated(b->mapToGlobal(QPoint(0, 0)));
  }

  int childCount() const override { return splitButton() ? 1 : QAccessibleWidget::childCount(); }
  QAccessibleInterface* child(int index) const override {
    if (splitButton()) return index == 0 ? QAccessible::queryAccessibleInterface(tool()->menu()) : nullptr;
    return QAccessibleWidget::child(index);
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) {
      QToolButton* t = tool();
      if (t && t->menu()) names << showMenuAction();
      if (!t || !t->menu() || t->popupMode() != QToolButton::InstantPopup) {
        if (!t && menu()) names << showMenuAction();
        else if (button()->isCheckable()) names << toggleAction();
        else names << pressAction();
      }
    }
    return names << QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
    if (!takesAssistiveInput(widget())) return;
    QAbstractButton* b = button();
    // Toggling an option chooses it as a click does: a chosen option stays
    // chosen and is clicked (a window that lays itself out again on a click
    // on its chosen option does so).
    if (action == toggleAction()) return qobject_cast<QRadioButton*>(b) ? b->click() : b->toggle();
    if (QToolButton* t = tool()) {
      if (action == pressAction()) return b->click();
      if (action == showMenuAction()) {
        if (t->popupMode() != QToolButton::InstantPopup) {
          t->setDown(true);
          t->showMenu();
        }
        return;
      }
    } else if (action == pressAction() || action == showMenuAction()) {
      if (auto* push = qobject_cast<QPushButton*>(b); push && push->menu()) return push->showMenu();
      return b->animateClick();
    }
    QAccessibleWidget::doAction(action);
  }

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {button()->shortcut().toString()};
    return {};
  }

 private:
  QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
  QToolButton* tool() const { return qobject_cast<QToolButton*>(widget()); }
  QMenu* menu() const {
    if (QToolButton* t = tool()) return t->menu();
    auto* push = qobject_cast<QPushButton*>(widget());
    return push ? push->menu() : nullptr;
  }
  bool splitButton() const { return tool() && tool()->menu() && tool()->popupMode() == QToolButton::MenuButtonPopup; }

  // "&OK" as it reads: "OK"; "&&" is an ampersand.
  static QString withoutMnemonic(const QString& text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
      out += text.at(i);
    }
    return out;
  }
};

QAccessibleInterface* buttonAccessible(const QString& cls, QObject* o) {
  static const QStringList kButtons{QStringLiteral("QPushButton"), QStringLiteral("QToolButton"),
                                    QStringLiteral("QCheckBox"), QStringLiteral("QRadioButton"),
                                    QStringLiteral("QAbstractButton")};
  if (!kButtons.contains(cls)) return nullptr;
  auto* b = qobject_cast<QAbstractButton*>(o);
  return b ? new ButtonAccessible(b) : nullptr;
}

// A modal window shown (a message box, a question, a file dialog, Qt's own
// questions inside a dialog) is a wait on that window for as long as it
// shows, whoever showed it and whether or not a handler waits in it.
struct ModalWait {
  const QObject* window;
  std::unique_ptr<HandlerWait> wait;
  QMetaObject::Connection gone;  // the window destroyed while it shows
};
// Never destroyed, as openCovers().
std::vector<ModalWait>& modalWaits() {
  static auto* m = new std::vector<ModalWait>;
  return *m;
}

void endModalWait(const QObject* window) {
  auto& m = modalWaits();
  const auto at = std::find_if(m.begin(), m.end(), [window](const ModalWait& w) { return w.window == window; });
  if (at == m.end()) return;
  QObject::disconnect(at->gone);
  // Out of the list before the wait ends: its end may destroy windows.
  std::unique_ptr<HandlerWait> ending = std::move(at->wait);
  m.erase(at);
}

void beginModalWait(QWidget* window) {
  auto& m = modalWaits();
  if (std::any_of(m.begin(), m.end(), [window](const ModalWait& w) { return w.window == window; })) return;
  auto wait = std::make_unique<HandlerWait>(window);
  m.push_back({window, std::move(wait),
               QObject::connect(window, &QObject::destroyed, qApp, [window] { endModalWait(window); })});
}

// An animated click (a press action's, a button's shortcut's, a message's
// Escape) lands 100 ms after it was started, from the button's own timer,
// and Qt then clicks whatever became of the button meanwhile: Execute greyed
// by an option chosen in those 100 ms ran, and a press started just before a
// message showed ran once the message was answered. It lands only where the
// button could be pressed then, as a key or a click could; elsewhere it is
// dropped (the button let up, its timer stopped), never kept for later.
// Whether a timer event is that landing, and drops it where it may not land.
bool droppedLanding(QAbstractButton* b, const QTimerEvent* e) {
  if (!landsAnimatedClick(b, e) || takesAssistiveInput(b)) return false;
  static_cast<QAbstractButtonPrivate*>(QObjectPrivate::get(b))->animateTimer.stop();
  b->setDown(false);
  return true;
}

// Clicks, keys and shortcuts that reach a covered window are refused, and
// dropped: nothing typed or clicked during a wait is delivered after it. A
// window system's input is refused at the window it comes to, before a click
// moves the focus there; input sent to a control directly (or a shortcut) at
// the control. An animated click lands only where its button can be pressed
// as it lands.
class WaitRule : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o->isWidgetType() && (e->type() == QEvent::Show || e->type() == QEvent::Hide)) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow()) {
        if (e->type() == QEvent::Hide) endModalWait(w);
        else if (w->isModal() || w->testAttribute(Qt::WA_ShowModal)) beginModalWait(w);
      }
    }
    if (e->type() == QEvent::Timer)
      if (auto* b = qobject_cast<QAbstractButton*>(o); b && droppedLanding(b, static_cast<QTimerEvent*>(e)))
        return true;
    if (openCovers().empty()) return false;
    if (isUserInput(e->type()))
      return HandlerWait::covers(o->isWindowType() ? widgetShownIn(o) : controlOf(o));
    switch (e->type()) {
      case QEvent::Shortcut: return HandlerWait::covers(controlOf(o));
      // A button's auto-repeat waits with it.
      case QEvent::Timer: {
        auto* b = qobject_cast<QAbstractButton*>(o);
        return b && HandlerWait::covers(b);
      }
      // A drop-down list opened there (a screen reader's press on it) is
      // closed again: nothing in it could be chosen, nor could it be left.
      case QEvent::Show:
        if (auto* w = qobject_cast<QWidget*>(o); w && w->windowType() == Qt::Popup && HandlerWait::covers(w))
          QMetaObject::invokeMethod(w, [w] {
            if (auto* combo = qobject_cast<QComboBox*>(w->parentWidget())) combo->hidePopup();
            else w->close();
          }, Qt::QueuedConnection);
        return false;
      default: return false;
    }
  }
};

// The mouse and the keys are refused at a covered window, but the
// accessibility interface selects and unselects the rows of an item view (a
// list, a table, a tree: the program's own, or Qt's inside a file dialog)
// through the view's selection model, and the window's handlers of a
// selection (Qt's file dialog fills its name box) are connected to that
// model before anything of ours could be. So while a wait covers its window
// a view takes no selection (NoSelection: Qt's interface then selects
// nothing), and its selection model tells no one of a change (an unselect,
// which Qt's interface makes whatever the mode, runs no handler); once the
// window is uncovered the selection is put back as it was, before the model
// speaks again.
struct HeldSelection {
  QPointer<QItemSelectionModel> model;
  QItemSelection selection;  // as it was: persistent indexes, kept through rows moved
  QPersistentModelIndex current;
  bool wasBlocked = false;
  std::vector<std::pair<QPointer<QAbstractItemView>, QAbstractItemView::SelectionMode>> views;
};

// Never destroyed, as openCovers().
std::vector<HeldSelection>& heldSelections() {
  static auto* h = new std::vector<HeldSelection>;
  return *h;
}

void releaseView(const std::pair<QPointer<QAbstractItemView>, QAbstractItemView::SelectionMode>& v) {
  if (v.first) v.first->setSelectionMode(v.second);
}

void releaseSelection(const HeldSelection& h) {
  for (const auto& v : h.views) releaseView(v);
  QItemSelectionModel* m = h.model;
  if (!m) return;
  QModelIndexList was = h.selection.indexes(), now = m->selectedIndexes();
  std::sort(was.begin(), was.end());
  std::sort(now.begin(), now.end());
  if (was != now || m->currentIndex() != QModelIndex(h.current)) {
    QItemSelection back;
    for (const QItemSelectionRange& r : h.selection)
      if (r.isValid()) back.append(r);
    m->select(back, QItemSelectionModel::ClearAndSelect);
    m->setCurrentIndex(h.current, QItemSelectionModel::NoUpdate);
    for (const auto& v : h.views)
      if (v.first) v.first->viewport()->update();
  }
  m->blockSignals(h.wasBlocked);
}

void holdSelection(QAbstractItemView* v) {
  auto& held = heldSelections();
  QItemSelectionModel* m = v->selectionModel();
  auto h = std::find_if(held.begin(), held.end(), [m](const HeldSelection& x) { return x.model == m; });
  if (h == held.end()) {
    held.push_back({m, m->selection(), m->currentIndex(), m->blockSignals(true), {}});
    h = std::prev(held.end());
  }
  if (std::none_of(h->views.begin(), h->views.end(), [v](const auto& x) { return x.first == v; })) {
    h->views.emplace_back(v, v->selectionMode());
    v->setSelectionMode(QAbstractItemView::NoSelection);
  }
}

// The item views with a selection model whose handler window is `window`,
// inside it, into `views`. A window inside it with handlers of its own (a
// dialog, a message: not a drop-down or menu) is not walked: its views are
// its own, covered or not as it is.
void addViewsOf(const QWidget* window, std::vector<QAbstractItemView*>& views) {
  for (QObject* o : window->children()) {
    if (!o->isWidgetType()) continue;
    auto* w = static_cast<QWidget*>(o);
    if (w->isWindow() && handlerWindow(w) == w) continue;
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->selectionModel()) views.push_back(v);
    addViewsOf(w, views);
  }
}

// Holds the selection of every item view a wait covers now, and releases
// those no wait covers any longer. Run as each wait opens and ends. A view a
// wait covers is inside a window the wait covers (its handler window, which
// the widgets' parents lead to through any drop-down or menu): only those
// windows are walked, each once, not the message nor a window made since.
void holdCoveredSelections() {
  std::vector<QAbstractItemView*> covered;
  std::vector<QWidget*> windows;
  for (const Cover& c : openCovers())
    for (QWidget* w : c.windows)
      if (w && handlerWindow(w) == w && std::find(windows.begin(), windows.end(), w) == windows.end() &&
          HandlerWait::covers(w))
        windows.push_back(w);
  for (QWidget* w : windows) {
    if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->selectionModel()) covered.push_back(v);
    addViewsOf(w, covered);
  }
  const auto isCovered = [&covered](const QAbstractItemView* v) {
    return v && std::find(covered.begin(), covered.end(), v) != covered.end();
  };
  auto& held = heldSelections();
  for (auto h = held.begin(); h != held.end();) {
    auto& views = h->views;
    for (auto v = views.begin(); v != views.end();) {
      if (isCovered(v->first) && v->first->selectionModel() == h->model) {
        ++v;
      } else {
        releaseView(*v);
        v = views.erase(v);
      }
    }
    if (!views.empty() && h->model) {
      ++h;
      continue;
    }
    releaseSelection(*h);
    h = held.erase(h);
  }
  for (QAbstractItemView* v : covered) holdSelection(v);
}

// A view made while a wait covers its window (a drop-down's list is made as
// the accessibility interface first asks for it) is held as the interface
// is first asked for it: nothing reaches its rows before.
QAccessibleInterface* heldViewAccessible(const QString&, QObject* o) {
  if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->selectionModel() && HandlerWait::covers(v))
    holdSelection(v);
  return nullptr;
}

}  // namespace

namespace detail {
void beginCover(const HandlerWait* wait, const QWidget* own) {
  Cover c{wait, {}, own ? own->window() : nullptr};
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    for (QWidget* w : QApplication::topLevelWidgets()) c.windows.append(w);
  openCovers().push_back(std::move(c));
  holdCoveredSelections();
}

void endCover(const HandlerWait* wait) {
  auto& covers = openCovers();
  covers.erase(std::remove_if(covers.begin(), covers.end(), [wait](const Cover& c) { return c.wait == wait; }),
               covers.end());
  holdCoveredSelections();
}
}  // namespace detail

const QWidget* handlerWindow(const QWidget* w) {
  const QWidget* win = w->window();
  while ((win->windowType() == Qt::Popup || win->windowType() == Qt::ToolTip) && win->parentWidget())
    win = win->parentWidget()->window();
  return win;
}

QWidget* widgetShownIn(const QObject* window) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (static_cast<const QObject*>(w->windowHandle()) == window) return w;
  return nullptr;
}

bool HandlerWait::covers(const QWidget* w) {
  const auto& covers = openCovers();
  if (!w || covers.empty()) return false;
  const QWidget* win = handlerWindow(w);
  // The newest wait that names the window decides: the window waited on stays
  // usable under the waits around it, and is covered by a wait opened inside
  // it (the file dialog under its own question).
  for (auto c = covers.rbegin(); c != covers.rend(); ++c) {
    if (c->own == win) return false;
    if (std::any_of(c->windows.begin(), c->windows.end(), [win](const QPointer<QWidget>& p) { return p == win; }))
      return true;
  }
  return false;
}

bool landsAnimatedClick(QAbstractButton* b, const QTimerEvent* e) {
  return b && e->timerId() == static_cast<QAbstractButtonPrivate*>(QObjectPrivate::get(b))->animateTimer.timerId();
}

bool takesAssistiveInput(const QWidget* w) {
  return w && w->isVisible() && w->isEnabled() && !HandlerWait::covers(w) && !coveredWhole(w);
}

void installHandlerWaitRule() {
  static bool installed = false;
  if (installed) return;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  installed = true;
  QAccessible::installFactory(buttonAccessible);
  QAccessible::installFactory(heldViewAccessible);
  app->installEventFilter(new WaitRule(app));
}

}  // namespace kit
