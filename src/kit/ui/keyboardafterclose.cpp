#include "kit/ui/keyboardafterclose.h"

#include "kit/ui/handlerwait.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace kit {
namespace {

// Each window's turn when the program last showed, raised or activated it:
// the order it stacked them in.
constexpr const char* kStackedAt = "kitStackedAt";

void stacked(QWidget* w) {
  static quint64 turn = 0;
  w->setProperty(kStackedAt, ++turn);
}

quint64 stackedAt(const QWidget* w) { return w->property(kStackedAt).toULongLong(); }

// Shown, and not yet on the screen since: a window manager is yet to map it.
constexpr const char* kComing = "kitComingOnScreen";

// The control each closing window hands the cursor back to, while the
// window lives.
QHash<const QWidget*, QPointer<QWidget>>& cursorAfter() {
  static QHash<const QWidget*, QPointer<QWidget>> h;
  return h;
}
QSet<const QWidget*>& watched() {
  static QSet<const QWidget*> s;
  return s;
}

bool takesKeyboard(const QWidget* w) {
  if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized() || !w->windowHandle()) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop:
    case Qt::SplashScreen: return false;
    default: break;
  }
  return !w->testAttribute(Qt::WA_ShowWithoutActivating) && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
}

bool modal(const QWidget* w) { return w->isModal() || w->windowModality() != Qt::NonModal; }

// Bottom to top as the program stacked them; a window kept above the others
// above them.
void sortByProgram(QList<QWidget*>& windows) {
  std::stable_sort(windows.begin(), windows.end(), [](const QWidget* a, const QWidget* b) {
    const bool aAbove = a->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const bool bAbove = b->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    return aAbove != bAbove ? bAbove : stackedAt(a) < stackedAt(b);
  });
}

// Bottom to top as the X server stacks them, each window placed by the one
// it stands in among the root's children (a window manager's frame round
// it, or itself); a window shown that is not yet viewable there (the window
// manager yet to map it) above them, as the program shows it, and one no
// longer viewable (on another desktop) left out. False without an X server,
// or where the server does not answer.
bool sortByServer(QList<QWidget*>& windows) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  // Those not yet on the screen keep the program's order among them.
  sortByProgram(windows);
  const qsizetype n = windows.size();
  std::vector<xcb_window_t> at(n), top(n, XCB_NONE);
  for (qsizetype i = 0; i < n; ++i) at[i] = xcb_window_t(windows[i]->windowHandle()->winId());
  xcb_window_t root = XCB_NONE;
  // Up the parents, a level for every window in one round trip: a window
  // manager puts a frame or two round each.
  for (int level = 0; level < 8; ++level) {
    std::vector<std::pair<qsizetype, xcb_query_tree_cookie_t>> asked;
    for (qsizetype i = 0; i < n; ++i)
      if (top[i] == XCB_NONE && at[i] != XCB_NONE) asked.emplace_back(i, xcb_query_tree(c, at[i]));
    if (asked.empty()) break;
    for (const auto& [i, cookie] : asked) {
      xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, cookie, nullptr);
      if (!r) {
        at[i] = XCB_NONE;
        continue;
      }
      root = r->root;
      if (r->parent == r->root || r->parent == XCB_NONE) top[i] = at[i];
      else at[i] = r->parent;
      free(r);
    }
  }
  if (root == XCB_NONE) return false;
  std::vector<std::pair<qsizetype, xcb_get_window_attributes_cookie_t>> mapped;
  for (qsizetype i = 0; i < n; ++i)
    if (top[i] != XCB_NONE) mapped.emplace_back(i, xcb_get_window_attributes(c, top[i]));
  const xcb_query_tree_cookie_t rootCookie = xcb_query_tree(c, root);
  std::vector<bool> viewable(n, false);
  for (const auto& [i, cookie] : mapped)
    if (xcb_get_window_attributes_reply_t* r = xcb_get_window_attributes_reply(c, cookie, nullptr)) {
      viewable[i] = r->map_state == XCB_MAP_STATE_VIEWABLE;
      free(r);
    }
  xcb_query_tree_reply_t* r = xcb_query_tree_reply(c, rootCookie, nullptr);
  if (!r) return false;
  QHash<xcb_window_t, int> height;
  const xcb_window_t* children = xcb_query_tree_children(r);
  for (int k = 0; k < xcb_query_tree_children_length(r); ++k) height.insert(children[k], k);
  free(r);
  // Bottom to top: the windows on the screen by the server's order, then
  // those still to come, as the program stacked them.
  std::vector<std::pair<qint64, qsizetype>> order;
  for (qsizetype i = 0; i < n; ++i) {
    if (viewable[i] && height.contains(top[i])) order.emplace_back(height.value(top[i]), i);
    else if (windows[i]->property(kComing).toBool()) order.emplace_back(std::numeric_limits<int>::max(), i);
  }
  std::stable_sort(order.begin(), order.end());
  QList<QWidget*> sorted;
  for (const auto& [h, i] : order) sorted << windows[i];
  windows = sorted;
  return true;
}

// Watches the windows stacked (shown, raised, made active) and those closing
// with the keyboard.
class KeyboardAfterCloseRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (t == QEvent::Expose && o->isWindowType() && static_cast<QWindow*>(o)->isExposed())
      if (QWidget* w = widgetShownIn(o)) w->setProperty(kComing, false);
    if (t != QEvent::Show && t != QEvent::ZOrderChange && t != QEvent::WindowActivate && t != QEvent::Hide)
      return false;
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow()) return false;
    if (t == QEvent::Show && !e->spontaneous()) w->setProperty(kComing, true);
    if (t != QEvent::Hide) {
      stacked(w);
      return false;
    }
    // Qt may have made the window inactive already: the window system's
    // keys still go to it.
    const bool hadKeyboard = QApplication::activeWindow() == w ||
                             (w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle());
    const QPointer<QWidget> control = cursorAfter().value(w);
    if (e->spontaneous() || !hadKeyboard) return false;
    // Once what closed it has run: a message's answer puts the cursor back,
    // a question's may open the next window.
    QTimer::singleShot(0, this, [closing = QPointer<QWidget>(w), control] { passOn(closing, control); });
    return false;
  }

 private:
  static void passOn(const QPointer<QWidget>& closing, const QPointer<QWidget>& control) {
    // Shown again meanwhile (a message window telling the next thing), it
    // keeps the keyboard.
    if (QCoreApplication::closingDown() || (closing && closing->isVisible())) return;
    QWidget* to = control && control->isVisible() && control->isEnabled() ? control->window() : topWindowSeen();
    if (!takesKeyboard(to)) return;
    if (topWindowSeen() != to) to->raise();
    if (QApplication::activeWindow() != to) to->activateWindow();
  }
};

}  // namespace

QWidget* topWindowSeen(const QWidget* leaving) {
  QList<QWidget*> windows;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w != leaving && takesKeyboard(w)) windows << w;
  // A modal window showing takes the keys from the others.
  if (std::any_of(windows.begin(), windows.end(), modal)) windows.removeIf([](const QWidget* w) { return !modal(w); });
  if (windows.isEmpty()) return nullptr;
  if (!sortByServer(windows)) sortByProgram(windows);
  return windows.last();
}

void handsCursorTo(const QWidget* closing, QWidget* control) {
  if (!closing) return;
  if (!control) {
    cursorAfter().remove(closing);
    return;
  }
  if (!watched().contains(closing)) {
    watched().insert(closing);
    QObject::connect(closing, &QObject::destroyed, qApp, [closing] {
      cursorAfter().remove(closing);
      watched().remove(closing);
    });
  }
  cursorAfter().insert(closing, control);
}

QWidget* keyboardAfterClose(const QWidget* closing) {
  const QPointer<QWidget> control = cursorAfter().value(closing);
  if (control && control->isVisible() && control->isEnabled()) return control->window();
  return topWindowSeen(closing);
}

void installKeyboardAfterCloseRule() {
  static QPointer<KeyboardAfterCloseRule> rule;
  if (rule || !qApp) return;
  rule = new KeyboardAfterCloseRule(qApp);
  qApp->installEventFilter(rule);
}

}  // namespace kit
