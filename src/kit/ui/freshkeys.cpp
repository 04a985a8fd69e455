#include "kit/ui/freshkeys.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDialog>
#include <QElapsedTimer>
#include <QHash>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSet>
#include <QStyleHints>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <qpa/qplatforminputcontext.h>
#include <qpa/qplatformintegration.h>
#include <qpa/qplatformnativeinterface.h>
#include <xkbcommon/xkbcommon-compose.h>
// Qt's own queue of the window system's events, private to Qt: the keys Qt
// holds and has yet to give a window as the keyboard passes on are taken
// out of it (beginHandOver), and a key held is given to a window as the
// window system's are, its key code and all (replay). No public call does
// either; used there alone.
#include <private/qguiapplication_p.h>
// The application's event filters, private to Qt: the rule keeps its own
// first of them, and tells whether Qt's accessibility bridge has put its
// own among them, as it does once a screen reader listens (bridgeBehindRule,
// bridgeListensForKeys). No public call tells either.
#include <private/qobject_p.h>
#include <qpa/qwindowsysteminterface_p.h>
#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kit/ui/fieldranges.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/keyboardafterclose.h"
#include "kit/ui/messagewindow.h"

namespace kit {
namespace {

constexpr const char* kDialog = "kitTakesFreshKeysOnly";
// The accessibility registry's device event controller, which offers a key
// to the screen readers listening for keys.
const QString kRegistry = QStringLiteral("org.a11y.atspi.Registry");
const QString kDeviceEventController = QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller");
const QString kDeviceEventInterface = QStringLiteral("org.a11y.atspi.DeviceEventController");

std::function<quint64()>& testClock() {
  static std::function<quint64()> c;
  return c;
}

// An X server tells its time in a round trip (a property changed on the root
// window comes back stamped); it queues the request behind the ones before
// it, so a window mapped before the call is on the screen by that time.
quint64 xServerTime() {
  QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
  QScreen* screen = QGuiApplication::primaryScreen();
  if (!native || !screen) return 0;
  return quintptr(native->nativeResourceForScreen(QByteArrayLiteral("gettimestamp"), screen));
}

// `later` comes more than `by` ms after `earlier`. An X server's time is 32
// bits wide and wraps after 49.7 days: read across the wrap.
bool laterBy(quint64 later, quint64 earlier, quint64 by) {
  constexpr quint64 k32 = quint64(1) << 32;
  if (later < k32 && earlier < k32) return qint32(quint32(later) - quint32(earlier)) > qint32(by);
  return later > earlier + by;
}

bool isModifier(int key) {
  switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
      return true;
    default:
      return false;
  }
}

// Qt's accessibility bridge takes every key of the window system's once a
// screen reader has registered for any event (its application event filter
// is then in place), asks the registry's key listeners of it and gives on a
// copy, stamped 0, as they answer. The rule offers the keys itself instead
// (listenersTake), as each leaves.
bool isBridgeFilter(const QPointer<QObject>& f) {
  return f && qstrcmp(f->metaObject()->className(), "QSpiApplicationAdaptor") == 0;
}

bool bridgeListensForKeys() {
  QObjectPrivate* app = QObjectPrivate::get(QCoreApplication::instance());
  if (!app->extraData) return false;
  return std::any_of(app->extraData->eventFilters.cbegin(), app->extraData->eventFilters.cend(), isBridgeFilter);
}

bool isKeyEvent(QEvent::Type t) {
  return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}

// A copy of the key that is no window system's (not spontaneous: Qt's
// bridge passes it by), with the key's own time. On the heap: Qt's events
// neither copy nor move out of a call.
std::unique_ptr<QKeyEvent> stampedCopy(const QKeyEvent* k) {
  auto copy = std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                          k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
                                          k->isAutoRepeat(), ushort(k->count()));
  copy->setTimestamp(k->timestamp());
  return copy;
}

// The line a control takes text into, where it takes text: a field, a spin
// box's or an editable drop-down list's line. Null for a read-only or
// disabled one and for every other control.
QLineEdit* textLine(QWidget* w) {
  QLineEdit* line = qobject_cast<QLineEdit*>(w);
  if (!line && qobject_cast<QAbstractSpinBox*>(w)) line = w->findChild<QLineEdit*>();
  if (!line)
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->isEditable()) line = combo->lineEdit();
  return line && line->isEnabled() && !line->isReadOnly() ? line : nullptr;
}

// A dead key (an accent to come) or the compose key: the start of a
// character composed of the keys after it.
bool startsComposing(const QKeyEvent* k) {
  return k->key() == Qt::Key_Multi_key || (k->key() >= Qt::Key_Dead_Grave && k->key() <= Qt::Key_Dead_Longsolidusoverlay);
}

// `k` edits the text of the control `w`, which takes text, and does nothing
// else there: a printable character (the space among them), Backspace,
// Delete, Left, Right, Home or End, with no modifier but Shift. Return (the
// default button), Escape, Tab and Alt or Ctrl with a key are not text; nor
// are Up and Down, which step a spin box and change a drop-down list's
// choice, but in a box of lines.
bool editsText(const QKeyEvent* k, QWidget* w) {
  if (!w) return false;
  const bool lines = [w] {
    if (auto* e = qobject_cast<QTextEdit*>(w)) return e->isEnabled() && !e->isReadOnly();
    if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->isEnabled() && !e->isReadOnly();
    return false;
  }();
  if (!lines && !textLine(w)) return false;
  if (k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)) return false;
  if (startsComposing(k)) return true;
  switch (k->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      return lines;
    default:
      break;
  }
  const QString text = k->text();
  return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

// Dead keys and the compose key, composed in the order the keys leave the
// rule. Qt's own composing (its platform input context for X) composes a
// key as the program reads it from the X server, and sends the character
// to the control with the focus then, before the keys read earlier and
// still queued or held: "t", "1", dead acute, "e" read "ét1". On an X
// server where that is the input context in use (no input method such as
// IBus runs), it is kept from composing (the control with the focus
// answers it takes no input method while a key is read) and the rule
// composes instead, with the same table (the locale's Compose file), as
// each key leaves to its control.
class Composer {
 public:
  // Qt's composing is the input context on an X server.
  static bool replacesQts() {
    static const bool replaces = [] {
      if (QGuiApplication::platformName() != QLatin1String("xcb")) return false;
      QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
      QPlatformInputContext* context = platform ? platform->inputContext() : nullptr;
      return context && context->objectName() == QLatin1String("QComposeInputContext");
    }();
    return replaces;
  }

  enum class Step { Pass, Swallow, Composed };

  // Feeds the key pressed (its keysym); the text composed, where it ends a
  // sequence.
  Step feed(quint32 keysym, QString* composed) {
    if (!ready()) return Step::Pass;
    xkb_compose_state_feed(state_, keysym);
    switch (xkb_compose_state_get_status(state_)) {
      case XKB_COMPOSE_COMPOSING:
        return Step::Swallow;
      case XKB_COMPOSE_COMPOSED: {
        std::array<char, 64> text{};
        xkb_compose_state_get_utf8(state_, text.data(), text.size());
        *composed = QString::fromUtf8(text.data());
        xkb_compose_state_reset(state_);
        return composed->isEmpty() ? Step::Swallow : Step::Composed;
      }
      case XKB_COMPOSE_CANCELLED:
        xkb_compose_state_reset(state_);
        return Step::Pass;
      default:
        return Step::Pass;
    }
  }

  ~Composer() {
    xkb_compose_state_unref(state_);
    xkb_compose_table_unref(table_);
    xkb_context_unref(context_);
  }

 private:
  bool ready() {
    if (std::exchange(tried_, true)) return state_;
    // The locale as Qt's composing takes it.
    const char* locale = nullptr;
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"})
      if (const char* v = std::getenv(name); v && *v) {
        locale = v;
        break;
      }
    context_ = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context_) table_ = xkb_compose_table_new_from_locale(context_, locale ? locale : "C", XKB_COMPOSE_COMPILE_NO_FLAGS);
    if (table_) state_ = xkb_compose_state_new(table_, XKB_COMPOSE_STATE_NO_FLAGS);
    return state_;
  }

  bool tried_ = false;
  xkb_context* context_ = nullptr;
  xkb_compose_table* table_ = nullptr;
  xkb_compose_state* state_ = nullptr;
};

// The control takes composed text (a field, an editable list's line): as
// Qt's composing asks it.
bool takesComposedText(QObject* o) {
  if (!o) return false;
  QInputMethodQueryEvent query(Qt::ImEnabled);
  QCoreApplication::sendEvent(o, &query);
  return query.value(Qt::ImEnabled).toBool();
}

// An input method other than Qt's own composing (IBus, Fcitx) is the
// input context: its context, else null.
QPlatformInputContext* inputMethodInstalled() {
  if (Composer::replacesQts()) return nullptr;
  QPlatformIntegration* platform = QGuiApplicationPrivate::platformIntegration();
  QPlatformInputContext* context = platform ? platform->inputContext() : nullptr;
  return context && context->isValid() ? context : nullptr;
}

// It reads the keys of the control with the focus now (that takes text).
QPlatformInputContext* inputMethodReadingKeys() {
  QPlatformInputContext* context = inputMethodInstalled();
  return context && context->inputMethodAccepted() ? context : nullptr;
}

// A question, warning or dialog.
bool isDialog(const QWidget* w) {
  return qobject_cast<const QDialog*>(w) || w->isModal() || w->windowModality() != Qt::NonModal || isMessageWindow(w) ||
         w->property(kDialog).toBool();
}

// A question: a message box, Qt's or the kit's, or the program's message
// window (the quit question, a refusal). The other dialogs (the print titles,
// the File Manager, the set-up window, the PDF file dialog) are forms of
// fields that ask nothing until their default button is pressed.
bool asksQuestion(const QWidget* w) { return qobject_cast<const QMessageBox*>(w) || isMessageWindow(w); }

// Tab or Shift+Tab: the focus to the next control or the one before.
bool movesFocus(const QKeyEvent* k) {
  if (k->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier | Qt::GroupSwitchModifier)) return false;
  return k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab;
}

// The pointer buttons down as the key was pressed that the program has not
// seen pressed: the pointer pressed something of another client's (a window
// manager's close box on the window's frame, an on-screen keyboard), or
// pressed the program's own window and a window manager holds the press (it
// takes a press first, to raise the window, and passes it on after; keys
// meanwhile go on). An X server tells the buttons down in a key's state
// (Button1Mask to Button3Mask, bits 8 to 10); the offscreen platform carries
// the state its sender gave; other window systems tell none there.
Qt::MouseButtons unseenButtons(const QKeyEvent* k) {
  static const bool xState = QGuiApplication::platformName() == QLatin1String("xcb") ||
                             QGuiApplication::platformName() == QLatin1String("offscreen");
  if (!xState) return {};
  const quint32 state = k->nativeModifiers();
  Qt::MouseButtons down;
  if (state & (1u << 8)) down |= Qt::LeftButton;
  if (state & (1u << 9)) down |= Qt::MiddleButton;
  if (state & (1u << 10)) down |= Qt::RightButton;
  return down & ~QGuiApplication::mouseButtons();
}

// The windows an X server finds at `at` (on the screen), from the root
// window's child there down to the deepest, each the one above all others
// at that place.
std::vector<xcb_window_t> windowsAt(xcb_connection_t* c, xcb_window_t root, QPoint at) {
  std::vector<xcb_window_t> path;
  xcb_window_t w = root;
  // A window manager nests a window a few levels deep at most.
  for (int level = 0; level < 12; ++level) {
    xcb_translate_coordinates_reply_t* t = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, root, w, int16_t(at.x()), int16_t(at.y())), nullptr);
    const xcb_window_t child = t ? t->child : xcb_window_t(XCB_NONE);
    free(t);
    if (child == XCB_NONE) break;
    path.push_back(child);
    w = child;
  }
  return path;
}

// The windows holding the X window `w`, from its parent up to the root
// window's child.
std::vector<xcb_window_t> holdersOf(xcb_connection_t* c, xcb_window_t w, xcb_window_t root) {
  std::vector<xcb_window_t> up;
  for (int level = 0; level < 12; ++level) {
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_NONE);
    free(tree);
    if (parent == XCB_NONE || parent == root) break;
    up.push_back(parent);
    w = parent;
  }
  return up;
}

// `w` is another program's window, or holds one, `depth` levels down: a
// window a window manager manages carries WM_STATE.
bool holdsAnotherClient(xcb_connection_t* c, xcb_window_t w, const std::vector<xcb_window_t>& ours, int depth) {
  static const xcb_atom_t wmState = [c] {
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 8, "WM_STATE"), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_NONE);
    free(r);
    return a;
  }();
  if (std::find(ours.begin(), ours.end(), w) != ours.end()) return false;
  if (wmState != XCB_NONE) {
    xcb_get_property_reply_t* p =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, wmState, XCB_ATOM_ANY, 0, 0), nullptr);
    const bool managed = p && p->type != XCB_NONE;
    free(p);
    if (managed) return true;
  }
  if (depth == 0) return false;
  xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
  if (!tree) return false;
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const std::vector<xcb_window_t> below(children, children + xcb_query_tree_children_length(tree));
  free(tree);
  return std::any_of(below.begin(), below.end(),
                     [&](xcb_window_t child) { return holdsAnotherClient(c, child, ours, depth - 1); });
}

// The place `at` (on the screen) is on one of the program's windows or on
// the frame a window manager put round one (its title bar, its close box),
// not on another program's window (an on-screen keyboard, a typing tool),
// whatever lies beneath that. An X server tells which window lies there
// above all others; a frame is the deepest window holding one of the
// program's that the place is in, and counts only where it holds no other
// program's window: a window manager that keeps every frame in one
// full-screen root window of its own makes that root no frame. Elsewhere
// the place is held against each window's frame.
bool onTheProgram(QPoint at) {
  std::vector<QWindow*> windows;
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isVisible() && w->handle()) windows.push_back(w);
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection())
    return std::any_of(windows.begin(), windows.end(), [at](QWindow* w) { return w->frameGeometry().contains(at); });
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  std::vector<xcb_window_t> ours;
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle()) ours.push_back(xcb_window_t(w->winId()));
  const std::vector<xcb_window_t> path = windowsAt(c, root, at);
  if (std::any_of(path.begin(), path.end(),
                  [&](xcb_window_t w) { return std::find(ours.begin(), ours.end(), w) != ours.end(); }))
    return true;
  std::vector<xcb_window_t> holders;
  for (QWindow* w : windows)
    for (xcb_window_t h : holdersOf(c, xcb_window_t(w->winId()), root)) holders.push_back(h);
  for (std::size_t i = path.size(); i-- > 0;) {
    if (std::find(holders.begin(), holders.end(), path[i]) == holders.end()) continue;
    // The frame's own part the place is in (a title bar, a close box), or
    // the frame itself.
    return !holdsAnotherClient(c, i + 1 < path.size() ? path[i + 1] : path[i], ours, 4);
  }
  return false;
}

// Where the pointer is now, on the screen: for a key no X server stamped.
QPoint pointerNow() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return QCursor::pos();
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
  const QPoint at = r ? QPoint(r->root_x, r->root_y) : QCursor::pos();
  free(r);
  return at;
}

// A key pressed with a pointer button down that the program has not seen
// pressed, the pointer on the program's own window or its frame as the key
// was typed (`typedAt`, the X server's word; where none is known, the
// pointer now): pressed while the pointer holds the close box, or as a
// window manager passes on a press late. One pressed while the pointer
// holds another program's window (an on-screen keyboard sends its keys so)
// is that program's, typed now.
bool pointerHeldOnOwnFrame(const QKeyEvent* k, std::optional<QPoint> typedAt) {
  return unseenButtons(k) && onTheProgram(typedAt ? *typedAt : pointerNow());
}

// The pointer holds a button down now that the program has not seen pressed,
// by an X server's word (one round trip); false where none tells.
bool pointerStillHeldElsewhere() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->connection()) return false;
  xcb_connection_t* c = x11->connection();
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr);
  if (!r) return false;
  Qt::MouseButtons down;
  if (r->mask & XCB_BUTTON_MASK_1) down |= Qt::LeftButton;
  if (r->mask & XCB_BUTTON_MASK_2) down |= Qt::MiddleButton;
  if (r->mask & XCB_BUTTON_MASK_3) down |= Qt::RightButton;
  free(r);
  return bool(down & ~QGuiApplication::mouseButtons());
}

bool isPlainWindow(const QWidget* w) {
  if (!w->isWindow()) return false;
  switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

// The key a key event is of: the physical key where the window system names
// it (a release then matches its press whatever the modifiers made of it),
// else Qt's key code.
quint64 keyId(const QKeyEvent* k) {
  return k->nativeScanCode() != 0 ? (quint64(1) << 32) | k->nativeScanCode() : quint64(quint32(k->key()));
}

// The program's own clock (ms), for keys and windows the window system tells
// no time of: monotonic, read as each event reaches the program.
qint64 programTime() {
  static const QElapsedTimer clock = [] {
    QElapsedTimer c;
    c.start();
    return c;
  }();
  return clock.elapsed();
}

// A person's press of a key: when it came and how things stood then.
struct Press {
  quint64 stamp = 0;    // the window system's time, 0 when the event had none
  qint64 reached = 0;   // the program's time it reached the program
  quint64 shows = 0;    // dialogs shown before it reached the program
  quint64 closes = 0;   // active windows closed before it
};

// A dialog as it showed.
struct Shown {
  quint64 shows = 0;               // its place among the dialogs shown
  std::optional<quint64> at;       // the window system's time it was on the screen (0: unknown)
  std::optional<qint64> paintedAt;  // the program's time it was on the screen
};

// A key the window system sent while the keyboard passes from one window to
// another, held to be given to the window that takes it, as it came; or a
// click (a press of the pointer, the rest of the pointer's input behind it,
// a turn of the wheel) that came after keys held, held behind them.
struct HeldKey {
  QPointer<QWindow> to;  // the window it came to
  QEvent::Type type = QEvent::KeyPress;
  int key = 0;
  Qt::KeyboardModifiers modifiers;
  quint32 scanCode = 0;
  quint32 virtualKey = 0;
  quint32 nativeModifiers = 0;
  QString text;
  bool autoRepeat = false;
  ushort count = 1;
  quint64 stamp = 0;
  qint64 reached = 0;       // the program's time it came
  quint64 closes = 0;       // active windows closed before it
  bool fromOverride = false;  // taken from Qt's shortcut check: its press may follow
  // Pressed while a button was down, before the release that clicks it: it
  // counts as typed after the click, once what the click runs has run.
  bool rolled = false;
  // Pressed while the pointer held a button down the program has not seen
  // pressed, on the program's window or its frame (pointerHeldOnOwnFrame).
  bool withPointer = false;
  // The pointer's input as the window system gave it (type: its kind, a
  // press, a release, a move, a wheel), where this is no key.
  std::shared_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent> pointer;
  // Typed while the keyboard passed on (a window opened or closed, a button
  // pressed and not yet let go): it goes to the window that takes the
  // keyboard. Else it goes to the window it was typed into, unless the
  // keyboard passes on before it leaves (handOvers: the hand-overs begun
  // before it was held).
  bool passesOn = false;
  quint64 handOvers = 0;
  // Typed after the pointer pressed into another of the program's windows
  // while the keyboard passed on (HandOver::clicked): it goes to that
  // window, wherever the keyboard went.
  bool clicked = false;
  // The number the key was offered to the screen reader's listeners under
  // (0: not offered): it waits for their answer before it leaves.
  quint64 offer = 0;
  // An input method (IBus) has had it, as the program read it: it composed
  // with it, or let it through. A key it has not had (typed as a control
  // that takes no text had the focus) goes through it as it leaves.
  bool inputMethodSeen = true;
};

// Keys as a message names them: a run of characters as typed ("71"), another
// key by its name (Backspace).
QString keyNames(const std::vector<const HeldKey*>& keys) {
  QStringList names;
  bool inRun = false;
  for (const HeldKey* k : keys) {
    const bool character =
        !k->text.isEmpty() && std::all_of(k->text.begin(), k->text.end(), [](QChar c) { return c.isPrint(); });
    if (character && inRun) names.back().insert(names.back().size() - 1, k->text);
    else names << (character ? QLatin1Char('"') + k->text + QLatin1Char('"')
                             : QKeySequence(k->key).toString(QKeySequence::NativeText));
    inRun = character;
  }
  return names.join(QStringLiteral(", "));
}

quint64 heldKeyId(const HeldKey& h) {
  return h.scanCode != 0 ? (quint64(1) << 32) | h.scanCode : quint64(quint32(h.key));
}

// How long the keyboard may take to reach the window it passes to: past it
// the keys held go on to the window that has the keyboard, or the one they
// came to. A window manager activates a window in some tens of ms; a loaded
// machine may take some hundreds.
constexpr int kHandOverMs = 1500;

// The accessibility registry asks a reader's listener of one key at a time,
// in the order offered, and gives up on a listener that has not answered a
// key within 3 s of being asked (at-spi2-core's registry): it answers that
// key "not taken", and every key after it at once, unasked, until the
// listener answers it again. Such an answer is no reader's: a key answered
// "not taken" this long after the registry took it up (its offer, or the
// answer to the key before it, whichever came later) counts as unanswered,
// and so does every key answered "not taken" until the listeners answer
// again (listenersSilent). A little under the registry's bound: its clock
// starts as it sends the answer before, a moment before that answer comes
// here.
constexpr qint64 kRegistryGivesUpMs = 2950;
// The bus's own bound on a call (QtDBus's default, 25 s): a registry stuck
// itself never answers.
constexpr int kBusBoundMs = 25000;

// How long a key given to an input method as it leaves the hold may take to
// come back from it, before input that goes round the method (a click, a
// key to a control that takes no text) goes on: a key it composes with (a
// dead accent) never comes back.
constexpr int kInputMethodMs = 100;

// A screen reader's modifier: Insert and KP_Insert (Orca's desktop layout),
// Caps_Lock (its laptop layout), by the names the keys are offered under.
bool isReaderModifier(const QString& name) {
  return name == QLatin1String("Insert") || name == QLatin1String("KP_Insert") || name == QLatin1String("Caps_Lock");
}

// A key a screen reader binds without a modifier: the keypad's keys with
// NumLock off (Orca's desktop layout reviews the screen with them: KP_Home
// the line before, KP_Subtract flat review, KP_Add say all, KP_Enter where
// am I), by its X keysym.
bool isKeypadReviewKey(quint32 keysym) {
  switch (keysym) {
    case XKB_KEY_KP_Home:
    case XKB_KEY_KP_Left:
    case XKB_KEY_KP_Up:
    case XKB_KEY_KP_Right:
    case XKB_KEY_KP_Down:
    case XKB_KEY_KP_Prior:
    case XKB_KEY_KP_Next:
    case XKB_KEY_KP_End:
    case XKB_KEY_KP_Begin:
    case XKB_KEY_KP_Insert:
    case XKB_KEY_KP_Delete:
    case XKB_KEY_KP_Enter:
    case XKB_KEY_KP_Add:
    case XKB_KEY_KP_Subtract:
    case XKB_KEY_KP_Multiply:
    case XKB_KEY_KP_Divide:
      return true;
    default:
      return false;
  }
}

enum class Verdict { Pass, Drop };

class FreshKeysRule : public QObject, public QAbstractNativeEventFilter, public QWindowSystemEventHandler {
 public:
  explicit FreshKeysRule(QObject* parent) : QObject(parent) {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) qApp->installNativeEventFilter(this);
    QWindowSystemInterfacePrivate::installWindowSystemEventHandler(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FreshKeysRule::focusWent);
    handOverBound_.setSingleShot(true);
    handOverBound_.setInterval(kHandOverMs);
    connect(&handOverBound_, &QTimer::timeout, this, [this] { endHandOver(); });
    pointerBound_.setSingleShot(true);
    pointerBound_.setInterval(kHandOverMs);
    connect(&pointerBound_, &QTimer::timeout, this, [this] {
      // A close box held long: the close comes once it is let go.
      if (pointerStillHeldElsewhere()) return pointerBound_.start();
      endPointerHold();
    });
    inputMethodBound_.setSingleShot(true);
    inputMethodBound_.setInterval(kInputMethodMs);
    connect(&inputMethodBound_, &QTimer::timeout, this, [this] {
      toInputMethod_.clear();
      queueReplay();
    });
    // A reader's modifier let go while another program had the keyboard is
    // never seen let go here.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state == Qt::ApplicationActive) return;
      readerModifiersDown_.clear();
      readerCommandKeys_.clear();
    });
    pressBound_.setSingleShot(true);
    pressBound_.setInterval(kHandOverMs);
    connect(&pressBound_, &QTimer::timeout, this, [this] {
      if (pressHold_.on) endPress();
    });
  }
  ~FreshKeysRule() override { QWindowSystemInterfacePrivate::removeWindowSystemEventhandler(this); }

  // Every event of the window system's queue comes here before Qt takes it
  // in: a click that comes after keys held is held behind them.
  bool sendEvent(QWindowSystemInterfacePrivate::WindowSystemEvent* e) override {
    readingXKey(false);
    if (isWindowSystemKey(e)) bridgeBehindRule();
    if (behindOffers(e)) return true;
    const QScopedValueRollback fromQueue(fromQueue_, fromQueue_ + 1);
    pointerPressed(e);
    if (!holdPointer(e)) QGuiApplicationPrivate::processWindowSystemEvent(e);
    return true;
  }

  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    // While the program reads a key from the X server the control with the
    // focus takes no input method, so that Qt's composing composes nothing
    // then (Composer), nor an input method (IBus) ahead of the keys before
    // it. Qt asks it with the control's hints (ImEnabled | ImHints): those
    // are the control's own.
    if (t == QEvent::InputMethodQuery && readingXKey_ &&
        (static_cast<QInputMethodQueryEvent*>(e)->queries() & Qt::ImEnabled)) {
      takesNoInputMethod(o, static_cast<QInputMethodQueryEvent*>(e));
      return true;
    }
    // An animated click lands (a screen reader's press of a button, a
    // button's shortcut): the click is an input of its own, and a window it
    // opens takes the keyboard as one a key or a click opens.
    if (t == QEvent::Timer && o->isWidgetType())
      if (auto* b = qobject_cast<QAbstractButton*>(o); b && landsAnimatedClick(b, static_cast<QTimerEvent*>(e))) {
        inputCame();
        if (pressHold_.on && pressHold_.button == b && !pressHold_.key && pressHold_.mouse == Qt::NoButton &&
            !pressHold_.release)
          pressReleased();
      }
    if (o->isWindowType()) {
      auto* window = static_cast<QWindow*>(o);
      if (t == QEvent::Expose) exposed(window);
      // The window system asks the window to close (its close box, Alt+F4).
      if (t == QEvent::Close && e->spontaneous()) {
        inputCame();
        closeRequested(window);
      }
      if ((t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease) && e->spontaneous()) {
        inputCame();
        // The press the keys held for the pointer came after: they go on
        // once it is handled (or after the click, where it pressed a button).
        if (t == QEvent::MouseButtonPress && pointerHold_.on && !pointerHold_.press) pointerHold_.press = inputs_;
        if (t == QEvent::MouseButtonRelease && pressHold_.on && !pressHold_.release && !pressHold_.key &&
            static_cast<QMouseEvent*>(e)->button() == pressHold_.mouse)
          pressReleased();
      }
      if (!isKeyEvent(t)) return false;
      // The window system's keys reach the program's window first; what the
      // window passes on to its controls is the same event, judged here.
      auto* k = static_cast<QKeyEvent*>(e);
      // The key given on after the screen reader's listeners let it go, and
      // the check for a shortcut Qt makes of it on its way to the control:
      // the same key, judged here once.
      const bool back = passing_ && k == passing_;
      if (!back && passing_ && t == QEvent::ShortcutOverride && k->key() == passing_->key() &&
          k->timestamp() == passing_->timestamp()) {
        shortcut_ = Verdict::Pass;
        return false;
      }
      const HeldKey* replayed =
          back ? (passingReplayed_ ? &*passingReplayed_ : nullptr)
               : isReplayed(k) ? replaying_ : e->spontaneous() ? backFromInputMethod(k) : nullptr;
      if (!back && !replayed && !fromQueue_ && e->spontaneous() && bridgeListensForKeys()) {
        // A key an input method let through (Qt's IBus context hands it to
        // the window itself, around the window system's queue): offered and
        // queued as if it came by the queue, so the text the method composes
        // meanwhile stays behind it. Its shortcut is looked for as it leaves
        // the queue, not now.
        e->accept();
        if (t == QEvent::ShortcutOverride) return true;
        QWindowSystemInterfacePrivate::KeyEvent queued(window, ulong(k->timestamp()), t, k->key(), k->modifiers(),
                                                      k->nativeScanCode(), k->nativeVirtualKey(),
                                                      k->nativeModifiers(), k->text(), k->isAutoRepeat(),
                                                      ushort(k->count()));
        behindOffers(&queued);
        return true;
      }
      if (!back) {
        // What comes after the replayed key's own event is the window system's.
        if (replayed && t != QEvent::ShortcutOverride) replaying_ = nullptr;
        if (!replayed && hold(window, k)) {
          e->accept();
          return true;
        }
        // Where a screen reader listens for keys, the key (offered to its
        // listeners as it came, behindOffers) leaves as a copy, never as the
        // window system's event, which Qt's bridge would take and copy.
        if (t != QEvent::ShortcutOverride && e->spontaneous() && bridgeListensForKeys()) {
          deliver(window, k, replayed);
          e->accept();
          return true;
        }
      }
      if (t != QEvent::ShortcutOverride) inputCame();
      if (t == QEvent::KeyRelease && !k->isAutoRepeat() && pressHold_.on && !pressHold_.release && pressHold_.key &&
          keyId(k) == pressHold_.key)
        pressReleased();
      judged_ = Judged{k, t, k->key(), k->timestamp()};
      const Verdict v = judge(window, k, replayed);
      if (t == QEvent::ShortcutOverride)
        shortcut_ = v;
      else
        shortcut_.reset();
      if (v == Verdict::Pass && t == QEvent::KeyPress && composes(window, k, replayed)) {
        e->accept();
        return true;
      }
      if (v == Verdict::Pass) return false;
      e->accept();
      return true;
    }
    if (t == QEvent::Shortcut) return shortcut(o, e);
    if (t == QEvent::InputMethod && !sendingText_ && !fromQueue_ && !offered_.empty() && toInputMethod_.empty()) {
      // An input method's text (composed, or shown as it composes) comes
      // after the keys typed before it, which may still wait for the
      // listeners' answer; text a key leaving the queue brings about goes
      // at once, and so does text composed of keys held that left through
      // the method (typed before any key still waiting).
      offered_.push_back(Offered{nullptr, 0, std::shared_ptr<QInputMethodEvent>(static_cast<QInputMethodEvent*>(e)->clone()), o});
      e->accept();
      return true;
    }
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (t) {
      case QEvent::Show:
        if (e->spontaneous() || !isPlainWindow(w)) return false;
        if (isDialog(w)) shown_[w] = Shown{++shows_, {}, {}};
        openedOver_[w] = Opened{QGuiApplication::focusWindow(), inputs_};
        if (QWindow* window = w->windowHandle())
          connect(window, &QWindow::visibleChanged, this, &FreshKeysRule::windowVisibility, Qt::UniqueConnection);
        opened(w);
        return false;
      case QEvent::Hide:
        if (e->spontaneous() || !isPlainWindow(w)) return false;
        // Qt may have made the window inactive already: the window system's
        // keys still go to it.
        if (QApplication::activeWindow() == w ||
            (w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle())) {
          ++closes_;
          closedActive(w);
        } else if (handOver_.on && handOver_.to && handOver_.to == w->windowHandle()) {
          // Gone before it took the keyboard: the keys go where the keyboard
          // goes next, once what opened it has run.
          handOver_.from = std::exchange(handOver_.to, nullptr);
        }
        shown_.remove(w);
        openedOver_.remove(w);
        return false;
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
        if (e->spontaneous()) buttonPressed(w, 0, static_cast<QMouseEvent*>(e)->button());
        return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (judged_.is(k)) {
          // A button takes Space (Select) as the pointer's press: down now,
          // clicked as it is let go.
          if (t == QEvent::KeyPress && !k->isAutoRepeat() && (k->key() == Qt::Key_Space || k->key() == Qt::Key_Select))
            buttonPressed(w, keyId(k), Qt::NoButton);
          return false;
        }
        // Sent straight to a control, not through a window: the program's
        // own key, which passes. Qt's bridge, where a screen reader
        // listens, would take it and give a copy on later: it goes on now.
        shortcut_ = t == QEvent::ShortcutOverride ? std::optional(Verdict::Pass) : std::nullopt;
        if (t != QEvent::ShortcutOverride && e->spontaneous() && bridgeListensForKeys()) {
          const std::unique_ptr<QKeyEvent> now = stampedCopy(k);
          QCoreApplication::sendEvent(o, now.get());
          e->setAccepted(now->isAccepted());
          return true;
        }
        return false;
      }
      default:
        return false;
    }
  }

  QString takeCloseNote() { return std::exchange(closeNote_.text, QString()); }

  // An assistive tool's action on `on`, made by `act`: an input. A push
  // button it presses is down until its click lands (Qt animates the press):
  // the keys typed meanwhile are rolled over the press, as over a person's.
  void assistiveAction(QObject* on, const std::function<void()>& act) {
    inputCame();
    act();
    auto* b = qobject_cast<QAbstractButton*>(on);
    if (b && b->isDown() && !pressHold_.on) buttonPressed(b, 0, Qt::NoButton);
  }

  // Answers that `o` takes no input method, the rest of what is asked as
  // `o` answers it.
  void takesNoInputMethod(QObject* o, QInputMethodQueryEvent* query) {
    const Qt::InputMethodQueries rest = query->queries() & ~Qt::ImEnabled;
    if (rest) {
      QInputMethodQueryEvent own(rest);
      {
        const QScopedValueRollback notReading(readingXKey_, false);
        QCoreApplication::sendEvent(o, &own);
      }
      for (int bit = 0; bit < 32; ++bit)
        if (const auto one = Qt::InputMethodQuery(1u << bit); rest & one) query->setValue(one, own.value(one));
    }
    query->setValue(Qt::ImEnabled, false);
  }

  int silences() const { return silences_; }
  bool listenersSilent() const { return silence_.on; }

  // Input waits for the answer of a screen reader's listeners.
  bool waitsForListeners() const {
    return !offered_.empty() || std::any_of(answers_.cbegin(), answers_.cend(), [](Answer a) { return a == Answer::Waiting; });
  }

  // A key reaching the program now counts in `window`.
  bool takesKeysNow(const QWidget* window) const {
    if (!isDialog(window)) return true;
    const auto found = shown_.constFind(window);
    if (found == shown_.cend()) return true;
    return found->paintedAt && programTime() - *found->paintedAt > qint64(kReadingMs);
  }

 private:
  // A shortcut fired by a key the program saw goes as the key went. A key
  // that came to a window a modal dialog blocks fires the dialog's shortcuts
  // unseen (Qt tries them before it blocks the key): none fires in a dialog.
  // The shortcut belongs to a control, or to an action or shortcut object of
  // one.
  bool shortcut(QObject* o, QEvent* e) {
    const std::optional<Verdict> v = std::exchange(shortcut_, std::nullopt);
    while (o && !o->isWidgetType()) o = o->parent();
    const bool drop = v ? *v == Verdict::Drop : o && isDialog(handlerWindow(static_cast<QWidget*>(o)));
    if (!drop) return false;
    e->accept();
    return true;
  }

  // The last key event judged at a window, which the window then passes on
  // to its controls.
  struct Judged {
    const QKeyEvent* event = nullptr;
    QEvent::Type type = QEvent::None;
    int key = 0;
    quint64 stamp = 0;
    bool is(const QKeyEvent* k) const {
      return k == event && k->type() == type && k->key() == key && k->timestamp() == stamp;
    }
  };

  // `replayed`: the key as it came, given to `window` by the rule after it
  // was held.
  Verdict judge(QWindow* window, const QKeyEvent* k, const HeldKey* replayed) {
    if (isModifier(k->key())) return Verdict::Pass;
    const quint64 id = keyId(k);
    const quint64 stamp = k->timestamp();
    const bool release = k->type() == QEvent::KeyRelease;
    if (release) {
      if (stamp != 0) releasedAt_[id] = stamp;
    } else if (!repeated(id, k)) {
      // A key held while the keyboard passed on counts as typed in the window
      // it is given to (after that window showed), judged there by its time.
      // One rolled over the press of a button counts as typed after the
      // click, and after the close that click made.
      presses_[id] = replayed ? Press{stamp, replayed->reached, shows_, replayed->rolled ? closes_ : replayed->closes}
                              : Press{stamp, programTime(), shows_, closes_};
    }
    QWidget* shownIn = widgetShownIn(window);
    const QWidget* top = shownIn ? handlerWindow(shownIn) : nullptr;
    const bool dialog = top && isDialog(top);
    const auto press = presses_.constFind(id);
    // Pressed where the program did not see it (in a window a modal dialog
    // blocks, or before the program started).
    if (press == presses_.cend()) return dialog ? Verdict::Drop : Verdict::Pass;
    // Held since before the active window closed.
    if (press->closes < closes_) return Verdict::Drop;
    if (!dialog) return Verdict::Pass;
    Shown& shown = shownOf(top);
    if (press->shows < shown.shows) return Verdict::Drop;
    // Pressed before the dialog could be read: it answers nothing, but a
    // letter typed into its field is the person's text, whenever typed, and
    // a Tab in a window that asks nothing moves on to the next field, in
    // order with the letters round it.
    if (beforeRead(*press, shown))
      return editsText(k, top->focusWidget()) || (movesFocus(k) && !asksQuestion(top)) ? Verdict::Pass
                                                                                       : Verdict::Drop;
    return Verdict::Pass;
  }

  // An auto-repeat. An X server repeats a held key as a release and a press
  // at one instant; Qt marks the pair where it finds the press queued
  // behind the release, and where it reads the two apart the instant alone
  // tells the press from a person's next one.
  bool repeated(quint64 id, const QKeyEvent* press) const {
    if (press->isAutoRepeat()) return true;
    const auto released = releasedAt_.constFind(id);
    return press->timestamp() != 0 && released != releasedAt_.cend() && *released == press->timestamp();
  }

  // The dialog as it showed. One shown before the rule was installed is
  // known from the first key that reaches it, as if it showed then.
  Shown& shownOf(const QWidget* dialog) {
    const auto found = shown_.find(dialog);
    if (found != shown_.end()) return *found;
    Shown& shown = shown_[dialog];
    shown.paintedAt = programTime();
    return shown;
  }

  // The press was made before the dialog was on the screen for kReadingMs.
  // Judged by the window system's time where both the key and the screen
  // tell it; else by the program's, the key's arrival against the dialog's
  // painting (Wayland, VNC, the offscreen platform, and keys an X client
  // sent, stamped 0).
  bool beforeRead(const Press& press, Shown& shown) {
    // A key reaching the dialog before it was found on the screen: the
    // window system's time now is after the key was made.
    if (!shown.at) shown.at = windowSystemTime();
    if (*shown.at != 0 && press.stamp != 0) return !laterBy(press.stamp, *shown.at, kReadingMs);
    // Not painted yet when the key came: no one can have read it.
    if (!shown.paintedAt) return true;
    return press.reached - *shown.paintedAt <= qint64(kReadingMs);
  }

  // A dialog is on the screen once its window is exposed and painted: its
  // time is taken as the event loop next runs, after the paint.
  void exposed(QWindow* window) {
    if (!window->isExposed()) return;
    QWidget* w = widgetShownIn(window);
    const auto found = shown_.find(w);
    if (found == shown_.end() || found->paintedAt) return;
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QWidget>(w), shows = found->shows] {
          const auto now = shown_.find(guard.data());
          if (!guard || now == shown_.end() || now->shows != shows || now->paintedAt) return;
          now->paintedAt = programTime();
          if (!now->at) now->at = windowSystemTime();
        },
        Qt::QueuedConnection);
  }

  // A close the window system requests is one moment: the Alt of Alt+F4
  // going down, the pointer pressing the close box. A key pressed before it
  // stays typed, even one still held down as the close comes: it is the last
  // of what the person typed. A key pressed after it belongs to the close:
  // one pressed after the Alt of Alt+F4 types nothing in the first place
  // (Alt with a letter types into no field); one pressed while the pointer
  // held the close box down was held (hold) and is taken back here, before
  // the window asks whether to close, and what was taken, and from which
  // field, is told to the quit question (takeCloseNote). A window manager's
  // own close (a pager's, a task bar's) has only its moment.
  void closeRequested(QWindow* window) {
    closeNote_ = CloseNote{inputs_, {}};
    std::vector<const HeldKey*> taken;
    for (const HeldKey& h : held_)
      if (h.withPointer && h.to == window && h.type == QEvent::KeyPress) taken.push_back(&h);
    if (taken.empty()) return;
    const QWidget* top = widgetShownIn(window);
    const QLineEdit* field = top ? textLine(top->focusWidget()) : nullptr;
    closeNote_.text = field ? QStringLiteral("Taken back from %1, typed as the window closed: %2.")
                                  .arg(fieldCaption(field), keyNames(taken))
                            : QStringLiteral("Taken back, typed as the window closed: %1.").arg(keyNames(taken));
    std::erase_if(held_, [window](const HeldKey& h) {
      return h.withPointer && h.to == window && h.type == QEvent::KeyPress;
    });
    endPointerHold();
  }

  // The keyboard passes from one window to another: a key opened a window
  // (keys typed after it reach the window that had the keyboard until the new
  // one is active), or the active window closed (a question answered: keys
  // typed after the answer reach the closing window, or none, until another
  // is active). Meanwhile every key the window system sends is held, and
  // once a window is active they are given to it in order, judged there as
  // if typed there, by their own time: text goes into its focused field, an
  // answer typed ahead is held back there like any. A window closed by a
  // key or click hands over once what that input runs has run (a handler
  // puts the cursor into a field once its question is answered, Print Data
  // closes on its Print and the report's PDF offer opens after it). A window
  // never made active within kHandOverMs lets the keys go on to the window
  // that has the keyboard then, or else to the one they came to.
  struct HandOver {
    bool on = false;
    QPointer<QWindow> from;  // the window the keyboard leaves
    QPointer<QWindow> to;    // the window opened, where one was
    // The inputs that led to it (after < input <= upTo): while one is
    // handled, what it runs may yet open a window or hand the cursor on.
    quint64 after = 0;
    quint64 upTo = 0;
    // Another of the program's windows the pointer pressed into meanwhile
    // (clickedAway): the keys typed after that press go there.
    QPointer<QWindow> clicked;
  };

  void beginHandOver(QWindow* from, QWindow* to, quint64 after, quint64 upTo) {
    // A window opened by what closed another, as it runs: a press into a
    // window meanwhile still directs the keys after it.
    const QPointer<QWindow> clicked =
        handOver_.on && handOver_.after == after && handOver_.upTo == upTo ? handOver_.clicked : nullptr;
    handOver_ = HandOver{true, from, to, after, upTo, clicked};
    ++handOvers_;
    handOverBound_.start();
    // A click that opens or closes a window: the keys rolled over its press
    // go with the hand-over.
    pressHold_ = {};
    pressBound_.stop();
    // The input waiting behind keys offered to a screen reader's listeners
    // was made after the input that passes the keyboard on: held, in order,
    // each key still waiting for its answer. Then the keys the window system
    // sent already and Qt has yet to give a window (a window a modal dialog
    // now blocks would drop them unseen): held too, offered first where a
    // reader listens.
    using Queue = QWindowSystemInterfacePrivate;
    for (Offered& o : std::exchange(offered_, {})) {
      if (o.text) {
        // An input method's text goes to the control it was composed in;
        // the held keys have yet to find their window.
        if (o.textTo) {
          const QScopedValueRollback sending(sendingText_, true);
          QCoreApplication::sendEvent(o.textTo, o.text.get());
        }
      } else if (isWindowSystemKey(o.event.get())) {
        held_.push_back(passingOn(static_cast<Queue::KeyEvent&>(*o.event), o.offer));
      } else if (o.event->type == Queue::ActivatedWindow) {
        // The keyboard's moves go on: the keys held wait for them.
        QMetaObject::invokeMethod(
            this, [e = o.event] { QGuiApplicationPrivate::processWindowSystemEvent(e.get()); }, Qt::QueuedConnection);
      } else {
        pointerPressed(o.event.get());
        held_.push_back(heldPointer(o.event));
      }
    }
    // The keys in Qt's queue up to a press into another of the program's
    // windows: those after it come after that press, and go where it
    // pressed (hold).
    const bool listening = bridgeListensForKeys();
    for (Queue::WindowSystemEvent* e : windowSystemQueue()) {
      if (handOver_.clicked || pointerPressed(e)) break;
      if (e->type != Queue::Key) continue;
      auto* k = static_cast<Queue::KeyEvent*>(e);
      held_.push_back(passingOn(*k, listening && k->keyType != QEvent::ShortcutOverride ? offer(*k) : 0));
      Queue::removeWindowSystemEvent(e);  // deletes it
    }
  }

  // The events of the window system's queue, in order, left in it. Qt hands
  // them out one at a time, or the first of a kind: they are taken out and
  // put back as they were (the window system's new ones come in at the end).
  static std::vector<QWindowSystemInterfacePrivate::WindowSystemEvent*> windowSystemQueue() {
    auto& queue = QWindowSystemInterfacePrivate::windowSystemEventQueue;
    std::vector<QWindowSystemInterfacePrivate::WindowSystemEvent*> all;
    while (QWindowSystemInterfacePrivate::WindowSystemEvent* e = queue.takeFirstOrReturnNull()) all.push_back(e);
    for (auto e = all.rbegin(); e != all.rend(); ++e) queue.prepend(*e);
    return all;
  }

  // A key of the window system's queue held as the keyboard passes on: it
  // goes to the window that takes the keyboard; or, typed after a press into
  // another of the program's windows meanwhile, to that window.
  HeldKey passingOn(const QWindowSystemInterfacePrivate::KeyEvent& k, quint64 offered) const {
    HeldKey h{k.window, k.keyType, k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey,
              k.nativeModifiers, k.unicode, k.repeat, k.repeatCount, quint64(k.timestamp),
              programTime(), closes_, false};
    h.handOvers = handOvers_;
    h.offer = offered;
    h.inputMethodSeen = inputMethodSeen(h);
    if (handOver_.on && handOver_.clicked && k.window != handOver_.to) {
      h.to = handOver_.clicked;
      h.clicked = true;
    } else {
      h.passesOn = true;
    }
    return h;
  }

  // The pointer pressed into one of the program's windows (`e`, as it
  // leaves the window system's queue, in order with the keys; true where it
  // is such a press). While the keyboard passes on, a press into another
  // window than the one opened (one a modal window does not block), not the
  // second press of the click that began the hand-over (a double click),
  // directs the keys typed after it there: a person who clicked into a box
  // of the design window as Execute ran types into that box, not into the
  // results Execute opens.
  bool pointerPressed(const QWindowSystemInterfacePrivate::WindowSystemEvent* e) {
    using Queue = QWindowSystemInterfacePrivate;
    if (e->type != Queue::Mouse) return false;
    const auto* m = static_cast<const Queue::MouseEvent*>(e);
    if (m->buttonType != QEvent::MouseButtonPress || !m->window || m->nonClientArea) return false;
    const LastPress press{m->window, m->globalPos, quint64(m->timestamp), m->button};
    // Seen already (looked at as a hand-over began, then handled).
    if (press == lastPress_) return handOver_.on && handOver_.clicked == m->window;
    const bool burst = lastPress_.burstWith(press);
    lastPress_ = press;
    if (!handOver_.on || burst || m->window == handOver_.to || blockedByModal(m->window)) return false;
    const QWidget* w = widgetShownIn(m->window);
    if (!w || !isPlainWindow(w) || !w->isVisible()) return false;
    handOver_.clicked = m->window;
    return true;
  }

  void endHandOver() {
    handOver_.on = false;
    handOverBound_.stop();
    resendWindowSystemKeys();
    queueReplay();
  }

  // The keys held are given on as the event loop next runs: after an
  // activation has given the window its focus.
  void queueReplay() {
    if (held_.empty() || replayQueued_) return;
    replayQueued_ = true;
    QMetaObject::invokeMethod(this, [this] { replay(); }, Qt::QueuedConnection);
  }

  // A button a person pressed (Space, the pointer) acts as it is let go. A
  // key pressed before then is rolled over the press: a fast typist presses
  // the next key before letting go of the last. It is held, and goes where
  // it would have gone had the button been let go first: to the window the
  // click opens, to the field a window the click closes hands the cursor
  // back to, or, where the click opens and closes nothing, to the window
  // with the keyboard once what the click runs has run. (Return acts as it
  // goes down: nothing rolls over it.) A rollover lasts some tens of ms: a
  // button held down, or a click running, longer than kHandOverMs lets the
  // keys go on. `key`: the key that pressed the button (keyId), 0 for the
  // pointer's `mouse` button.
  void buttonPressed(QWidget* w, quint64 key, Qt::MouseButton mouse) {
    auto* b = qobject_cast<QAbstractButton*>(w);
    if (!b || !b->isEnabled() || handOver_.on) return;
    pressHold_ = PressHold{true, b, key, mouse, std::nullopt};
    pressBound_.start();
  }

  // The button pressed has yet to be let go, or what its click runs runs.
  // A press let go of with no click (the pointer moved off the button, the
  // focus taken from it) is over: the keys held go on.
  bool pressing() {
    if (!pressHold_.on) return false;
    if (pressHold_.release || (pressHold_.button && pressHold_.button->isDown())) return true;
    endPress();
    return false;
  }

  // The button's release came: its click runs.
  void pressReleased() {
    pressHold_.release = inputs_;
    pressBound_.start();
  }

  void endPress() {
    pressHold_ = {};
    pressBound_.stop();
    if (!handOver_.on && !pointerHold_.on) queueReplay();
  }

  // A key pressed while the pointer holds a button down the program has not
  // seen pressed, on the program's window or its frame
  // (pointerHeldOnOwnFrame) is held, with every key after it,
  // until it is known where the pointer went: a press of the program's own
  // window passed on late by a window manager (the keys go on after it, or
  // after the click where it pressed a button), the close box (the close
  // takes them back: closeRequested), or something else (a key pressed with
  // no button held, or kHandOverMs passed with the button let go: they go
  // on).
  void beginPointerHold() {
    pointerHold_ = PointerHold{true, std::nullopt};
    pointerBound_.start();
  }

  void endPointerHold() {
    pointerHold_ = {};
    pointerBound_.stop();
    if (!handOver_.on && !pressing()) queueReplay();
  }

  // An input of the window system's (a key, a click, a close) is on its way
  // through the program: its handler runs, with every wait inside it (a
  // question asked, the print service). A window shown meanwhile was opened
  // by it. Its marker is deleted once control is back in the event loop the
  // input came through: a loop nested inside the handler deletes it not.
  void inputCame() {
    const quint64 input = ++inputs_;
    handled_.push_back(input);
    auto* marker = new QObject(this);
    connect(marker, &QObject::destroyed, this, [this, input] { inputHandled(input); });
    marker->deleteLater();
  }

  void inputHandled(quint64 input) {
    std::erase(handled_, input);
    if (closeNote_.input == input) closeNote_ = {};
    // A click that opened no window and closed none: the keys rolled over
    // its press go to the window with the keyboard now.
    if (pressHold_.on && pressHold_.release == input) endPress();
    if (pointerHold_.on && pointerHold_.press == input) endPointerHold();
    if (handOver_.on && !handOver_.to && !closerRuns()) focusWent(QGuiApplication::focusWindow());
  }

  // An input after `after`, up to `upTo`, is being handled.
  bool handling(quint64 after, quint64 upTo) const {
    return std::any_of(handled_.begin(), handled_.end(), [=](quint64 i) { return i > after && i <= upTo; });
  }

  // The keyboard passes on from a window closed, and what closed it runs.
  bool closerRuns() const { return handOver_.on && !handOver_.to && handling(handOver_.after, handOver_.upTo); }

  // The inputs counted when the window of `window` showed: those after it
  // were given to it, or to windows over it.
  quint64 inputsAtShow(const QWindow* window) const {
    const QWidget* w = window ? widgetShownIn(window) : nullptr;
    const auto found = w ? openedOver_.constFind(w) : openedOver_.cend();
    return found == openedOver_.cend() ? 0 : found->inputs;
  }

  // A window shown while an input given to the window with the keyboard (or,
  // the active window having closed, to the window under it) is handled.
  void opened(QWidget* w) {
    QWindow* window = w->windowHandle();
    // A window closed and shown again (a dialog kept for the next time)
    // leaves no more.
    if (window && handOver_.on && handOver_.from == window) handOver_.from = nullptr;
    if (!window || w->testAttribute(Qt::WA_ShowWithoutActivating) ||
        w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
      return;
    QWindow* focus = QGuiApplication::focusWindow();
    if (handOver_.on && !handOver_.to && closerRuns()) {
      beginHandOver(handOver_.from, window, handOver_.after, handOver_.upTo);
      return activateWhereNoneManages(window);
    }
    // No window of the program has the keyboard (the first window shown,
    // or the last one that had it closed with no input): the window shown
    // takes it where no window manager gives it and no other program holds
    // it.
    if (!focus) return activateWhereNoneManages(window, Unheld::Only);
    if (handOver_.on && !handOver_.to) return;
    if (focus == window) return;
    const quint64 after = inputsAtShow(focus);
    if (!handling(after, inputs_)) return;
    beginHandOver(focus, window, after, inputs_);
    activateWhereNoneManages(window);
  }

  // A window a key or click opened takes the keyboard. A window manager
  // gives it; on an X server no window manager runs on, the keyboard stays
  // with the window that had it (the main menu), or with the root window
  // where none of the program's had it (the X server's own focus, which a
  // click alone moves), unless the program gives it, once the window is
  // mapped (Qt sets the X input focus on it). `unheld`: only where no
  // other client's window has the keyboard either, so that a window the
  // program shows by itself never takes it from another program.
  enum class Unheld { Any, Only };
  void activateWhereNoneManages(QWindow* window, Unheld unheld = Unheld::Any) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || windowManagerRuns()) return;
    QMetaObject::invokeMethod(
        this,
        [to = QPointer<QWindow>(window), unheld] {
          if (!to || !to->isVisible() || QGuiApplication::focusWindow() == to) return;
          if (unheld == Unheld::Only && (QGuiApplication::focusWindow() || !keyboardUnheld())) return;
          to->requestActivate();
        },
        Qt::QueuedConnection);
  }

  // The X server gives the keyboard to no client's window: its focus is
  // none, the root window, or the window under the pointer (PointerRoot, a
  // server's focus as it starts), one round trip.
  static bool keyboardUnheld() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool unheld = f && (f->focus == XCB_NONE || f->focus == XCB_INPUT_FOCUS_POINTER_ROOT || f->focus == root);
    free(f);
    return unheld;
  }

  // A client redirects the root window's structure requests: a window
  // manager manages the screen (one round trip).
  static bool windowManagerRuns() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return false;
    xcb_connection_t* c = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_get_window_attributes_reply_t* a = xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, root), nullptr);
    const bool managed = a && (a->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT);
    free(a);
    return managed;
  }

  void closedActive(QWidget* w) {
    QWindow* window = w->windowHandle();
    if (!window) return;
    beginHandOver(window, nullptr, inputsAtShow(openedOver_.value(w).over), inputs_);
    moveKeyboardTo(w);
  }

  // A window is about to leave the screen (Qt says so before it asks the
  // window system): where it has the keyboard, the keyboard goes on first
  // (kit/ui/keyboardafterclose.h), so that a window manager never sees the
  // window with the keyboard go and hands the keyboard to another
  // meanwhile. So too where the X server has given it the keyboard and the
  // program has yet to read so (the program gave it, with no window
  // manager, and the word waits behind keys a screen reader has yet to
  // answer): the server would give the keyboard to no window as it goes.
  void windowVisibility(bool visible) {
    auto* window = qobject_cast<QWindow*>(sender());
    QWidget* w = window ? widgetShownIn(window) : nullptr;
    if (visible || !w) return;
    const bool unread = QGuiApplication::focusWindow() != window && xFocusOn(window);
    if (QGuiApplication::focusWindow() != window && !unread) return;
    moveKeyboardTo(w, unread);
  }

  // The X server gives the keyboard to `window` now (one round trip).
  static bool xFocusOn(const QWindow* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->handle()) return false;
    xcb_connection_t* c = x11->connection();
    xcb_get_input_focus_reply_t* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool on = f && f->focus == xcb_window_t(window->winId());
    free(f);
    return on;
  }

  // A window opened takes the keys once it is active; a window closed hands
  // them to the window active once the input that closed it is handled.
  void focusWent(QWindow* now) {
    if (!handOver_.on || !now) return;
    if (handOver_.to ? now != handOver_.to : now == handOver_.from || closerRuns()) return;
    if (keyboardToClicked(now)) return;
    endHandOver();
  }

  // The pointer pressed into another of the program's windows while the
  // keyboard passed on (HandOver::clicked), and the keyboard has gone
  // elsewhere: to the window that opened, which a window manager gives it
  // as it maps, or to the one a closing window handed it to. It goes on to
  // the window pressed, raised as a press raises it, so that keys typed
  // after the press, at any pace, go where the press put the cursor: the
  // hand-over goes on until that window is active. True where it does.
  bool keyboardToClicked(QWindow* now) {
    QWindow* clicked = handOver_.clicked;
    if (!clicked || clicked == now || !clicked->isVisible() || blockedByModal(clicked)) return false;
    QWidget* w = widgetShownIn(clicked);
    if (!w || !isPlainWindow(w)) return false;
    handOver_.to = clicked;
    handOverBound_.start();
    w->raise();
    clicked->requestActivate();
    return true;
  }

  // A click held behind keys held (holdPointer) waits still.
  bool pointerQueued() const {
    return std::any_of(held_.begin(), held_.end(), [](const HeldKey& h) { return bool(h.pointer); });
  }

  // A click made after a key that is held acts once that key has gone where
  // it goes, never before: its press, and all the pointer's input behind it,
  // wait behind the keys in order, and go on as they do. It tells its time
  // on the keys' clock: a press made before them (a window manager passing
  // on late the press of the program's window the keys waited for, a button
  // let go after the keys were rolled over its press) goes on at once, as do
  // the pointer's moves and releases while no press waits. A press made
  // after keys held for the pointer on the frame shows the pointer let go
  // of the frame with no close: the keys go on first, typed.
  bool holdPointer(QWindowSystemInterfacePrivate::WindowSystemEvent* e) {
    using Queue = QWindowSystemInterfacePrivate;
    // A close the window system asks for behind a click held waits too: the
    // keys typed before it stay typed.
    if (e->type == Queue::Close) {
      if (!pointerQueued()) return false;
      held_.push_back(heldPointer(copyOf(e)));
      return true;
    }
    if (e->type != Queue::Mouse && e->type != Queue::Wheel) return false;
    auto* input = static_cast<Queue::UserEvent*>(e);
    QEvent::Type type = QEvent::Wheel;
    if (e->type == Queue::Mouse) type = static_cast<Queue::MouseEvent*>(e)->buttonType;
    if (!pointerQueued()) {
      if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::Wheel) return false;
      const auto held = std::find_if(held_.begin(), held_.end(), [](const HeldKey& h) { return !h.pointer; });
      const HeldKey* firstKey = held != held_.end() ? &*held : nullptr;
      if (!firstKey) return false;
      if (firstKey->stamp != 0 && input->timestamp != 0 && !laterBy(input->timestamp, firstKey->stamp, 0))
        return false;
      if (pointerHold_.on && !pointerHold_.press) endPointerHold();
    }
    held_.push_back(heldPointer(copyOf(e)));
    if (!handOver_.on && !pointerHold_.on && !pressing()) queueReplay();
    return true;
  }

  // The pointer's input (a press, a release, a move, a turn of the wheel)
  // or a close the window system asks for, held in order with the keys.
  HeldKey heldPointer(std::shared_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent> e) const {
    using Queue = QWindowSystemInterfacePrivate;
    HeldKey h;
    h.reached = programTime();
    h.closes = closes_;
    h.handOvers = handOvers_;
    if (e->type == Queue::Close) {
      h.to = static_cast<Queue::CloseEvent*>(e.get())->window;
      h.type = QEvent::Close;
    } else {
      const auto* input = static_cast<Queue::UserEvent*>(e.get());
      h.to = input->window;
      h.stamp = input->timestamp;
      h.type = e->type == Queue::Mouse ? static_cast<Queue::MouseEvent*>(e.get())->buttonType : QEvent::Wheel;
    }
    h.pointer = std::move(e);
    return h;
  }

  // A copy of a key, a click, a turn of the wheel or a close of the window
  // system's queue, which deletes its own once it has been sent.
  static std::shared_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent> copyOf(
      QWindowSystemInterfacePrivate::WindowSystemEvent* e) {
    using Queue = QWindowSystemInterfacePrivate;
    switch (e->type) {
      case Queue::Key: return std::make_shared<Queue::KeyEvent>(*static_cast<Queue::KeyEvent*>(e));
      case Queue::Mouse: return std::make_shared<Queue::MouseEvent>(*static_cast<Queue::MouseEvent*>(e));
      case Queue::Wheel: return std::make_shared<Queue::WheelEvent>(*static_cast<Queue::WheelEvent*>(e));
      case Queue::Close: return std::make_shared<Queue::CloseEvent>(*static_cast<Queue::CloseEvent*>(e));
      case Queue::ActivatedWindow:
        return std::make_shared<Queue::ActivatedWindowEvent>(*static_cast<Queue::ActivatedWindowEvent*>(e));
      default: return nullptr;
    }
  }

  // The key is held: one comes while the keyboard passes on, or behind keys
  // held. A key coming to the window opened, before any is held, has the
  // keyboard there already; so has one coming to another window showing
  // once a window closed, when nothing runs that could open one.
  bool hold(QWindow* window, const QKeyEvent* k) {
    // The key holding a button down goes on: its release clicks the button,
    // ahead of the keys rolled over it.
    if (pressHold_.on && pressHold_.key && !pressHold_.release && keyId(k) == pressHold_.key) return false;
    const bool typing = k->type() != QEvent::KeyRelease && !isModifier(k->key());
    // Behind a click held the key waits anyway: the click's own button is
    // down there, unseen yet.
    const bool withPointer = typing && !pointerQueued() && pointerHeldOnOwnFrame(k, typedAt(k));
    if (typing && pointerHold_.on && !pointerHold_.press && !withPointer) {
      // The pointer was let go elsewhere: the keys held for it go on.
      endPointerHold();
    } else if (withPointer) {
      if (pointerHold_.on) pointerBound_.start();
      else beginPointerHold();
    }
    const bool rolled = pointerHold_.on || (!handOver_.on && pressing());
    // A key kept from the input method as it was read, keys waiting before
    // it (readingXKey), goes behind them through the method.
    const bool keptFromMethod =
        !k->isAutoRepeat() && !inputMethodSeen(k->timestamp(), k->nativeScanCode(), k->type()) && methodReadsFocus(window);
    // Typed after a press into another of the program's windows as the
    // keyboard passed on: it goes there (pointerPressed).
    const bool clicked = handOver_.on && handOver_.clicked && window != handOver_.to && !withPointer && !rolled;
    if (held_.empty() && !keptFromMethod) {
      if (clicked && window == handOver_.clicked) return false;
      if (!handOver_.on && !rolled) return false;
      if (handOver_.on && !withPointer &&
          (handOver_.to ? window == handOver_.to : window != handOver_.from && window->isVisible() && !closerRuns()))
        return false;
    } else if (!handOver_.on && !rolled) {
      // Keys held for a press over now: they go on, this one behind them.
      queueReplay();
    }
    if (isModifier(k->key()) && held_.empty()) return false;
    // A press comes first as Qt's check for a shortcut, taken here (no
    // shortcut fires); a window a dialog blocks gets no more of it.
    if (k->type() == QEvent::KeyPress && !held_.empty() && held_.back().fromOverride &&
        held_.back().key == k->key() && held_.back().scanCode == k->nativeScanCode() &&
        held_.back().stamp == k->timestamp()) {
      held_.back().fromOverride = false;
      return true;
    }
    HeldKey h = heldKeyOf(clicked ? handOver_.clicked.data() : window, k);
    h.rolled = rolled;
    h.withPointer = withPointer;
    h.clicked = clicked;
    // Typed into the window the keys before it were typed into, behind them
    // still: it goes where they go, in order with them.
    const bool behindPassing = !held_.empty() && held_.back().passesOn && held_.back().to == window;
    h.passesOn = !clicked && (handOver_.on || (!pointerHold_.on && pressing()) || behindPassing);
    h.handOvers = behindPassing ? held_.back().handOvers : handOvers_;
    held_.push_back(std::move(h));
    return true;
  }

  HeldKey heldKeyOf(QWindow* window, const QKeyEvent* k) const {
    HeldKey h{window, k->type() == QEvent::ShortcutOverride ? QEvent::KeyPress : k->type(), k->key(),
              k->modifiers(), k->nativeScanCode(), k->nativeVirtualKey(), k->nativeModifiers(), k->text(),
              k->isAutoRepeat(), ushort(k->count()), k->timestamp(), programTime(), closes_,
              k->type() == QEvent::ShortcutOverride};
    h.inputMethodSeen = inputMethodSeen(h);
    return h;
  }

  // Whether an input method had the key as the program read it from the X
  // server (the control with the focus then took text); a key the server
  // did not make as it came (sent again by the rule, or by a client) is
  // read by the method, where it takes it, as it comes back.
  bool inputMethodSeen(quint64 stamp, quint32 scanCode, QEvent::Type type) const {
    for (auto s = stamps_.rbegin(); s != stamps_.rend(); ++s)
      if (s->time == quint32(stamp) && s->code == scanCode && s->release == (type == QEvent::KeyRelease))
        return s->inputMethod;
    return true;
  }
  bool inputMethodSeen(const HeldKey& h) const { return inputMethodSeen(h.stamp, h.scanCode, h.type); }

  // A key held goes through the input method as it leaves where the method
  // has not had it and reads the keys of the control it goes to: the
  // control with the focus in the window with the keyboard, taking text.
  // Its composing then follows the keys in the order typed (a dead accent
  // held, then its letter, makes the accented letter), which the key given
  // to the control round the method would not.
  bool goesToInputMethod(const HeldKey& h) {
    if (h.pointer || h.inputMethodSeen || !methodReadsFocus()) return false;
    QWindow* to = replayedTo(h);
    return to && to == QGuiApplication::focusWindow();
  }

  // An input method reads the keys of the control with the focus (it takes
  // text), whether or not it is kept from the key being read now: in
  // `window` where one is named (the window system gives the key there,
  // whichever window Qt has yet to learn has the keyboard).
  bool methodReadsFocus(QWindow* window = nullptr) {
    if (!inputMethodInstalled()) return false;
    const QScopedValueRollback notReading(readingXKey_, false);
    if (!window) return takesComposedText(QGuiApplication::focusObject());
    const QWidget* top = widgetShownIn(window);
    return top && takesComposedText(top->focusWidget());
  }

  // Gives the key held to the input method; false where the method did not
  // take it (the key goes on to the control as any). Taken, the method
  // gives it back (Qt's IBus context, through the window with the keyboard
  // then) or composes with it, in the order given.
  bool throughInputMethod(HeldKey& h) {
    readingXKey(false);
    QPlatformInputContext* context = inputMethodReadingKeys();
    if (!context) return false;
    QKeyEvent key(h.type, h.key, h.modifiers, h.scanCode, h.virtualKey, h.nativeModifiers, h.text, h.autoRepeat,
                  h.count);
    key.setTimestamp(h.stamp);
    h.inputMethodSeen = true;
    toInputMethod_.push_back(h);
    if (context->filterEvent(&key)) {
      inputMethodBound_.start();
      return true;
    }
    toInputMethod_.pop_back();
    return false;
  }

  // A key given to the input method as it left the hold, back from it (the
  // method let it through): the key held, given on now, judged as it was
  // held. Those given before it that did not come back were the method's
  // (a dead accent and its letter, composed). Where the keyboard passes on
  // again meanwhile, it is held again as a key that comes.
  const HeldKey* backFromInputMethod(const QKeyEvent* k) {
    const QEvent::Type type = k->type() == QEvent::ShortcutOverride ? QEvent::KeyPress : k->type();
    const auto found = std::find_if(toInputMethod_.begin(), toInputMethod_.end(), [&](const HeldKey& h) {
      return h.type == type && h.scanCode == k->nativeScanCode() && h.stamp == k->timestamp();
    });
    if (found == toInputMethod_.end()) return nullptr;
    backFromMethod_ = std::move(*found);
    toInputMethod_.erase(toInputMethod_.begin(), found + 1);
    if (toInputMethod_.empty()) {
      inputMethodBound_.stop();
      queueReplay();
    } else {
      inputMethodBound_.start();
    }
    if (handOver_.on || pointerHold_.on) return nullptr;
    replaying_ = &*backFromMethod_;
    return replaying_;
  }

  // A key of the window system's: a press or a release.
  static bool isWindowSystemKey(const QWindowSystemInterfacePrivate::WindowSystemEvent* e) {
    return e->type == QWindowSystemInterfacePrivate::Key &&
           static_cast<const QWindowSystemInterfacePrivate::KeyEvent*>(e)->keyType != QEvent::ShortcutOverride;
  }

  // Where a screen reader listens for keys, each key of the window system's
  // is offered to its listeners as it comes (offer), and it, with every
  // input after it (keys, clicks, turns of the wheel, closes), waits until
  // they answered, however long that takes: later keys are offered
  // meanwhile, so no key waits for an answer but its own and those of the
  // keys before it, and the input goes on in the order it came, each key as
  // its answer comes. A key a listener takes (the reader's own command) goes
  // no further. A key whose answer never comes (the registry gave up on the
  // listener, the bus's bound passed: unanswered) goes on as not taken
  // where it can be no reader's command, and is dropped where it can be one
  // (mayBeCommand). True where `e` waits (a copy of it is kept).
  bool behindOffers(QWindowSystemInterfacePrivate::WindowSystemEvent* e) {
    using Queue = QWindowSystemInterfacePrivate;
    const bool key = isWindowSystemKey(e);
    // A window activated (a window manager's word, or the program's own) is
    // in order with the keys: keys typed before it go where they were typed.
    const bool input = e->type == Queue::Key || e->type == Queue::Mouse || e->type == Queue::Wheel ||
                       e->type == Queue::Close || e->type == Queue::ActivatedWindow;
    if (!input) return false;
    const bool offered = key && bridgeListensForKeys();
    if (!offered && offered_.empty()) return false;
    offered_.push_back(Offered{copyOf(e), offered ? offer(*static_cast<Queue::KeyEvent*>(e)) : 0});
    drainOffered();
    return true;
  }

  enum class Answer { Waiting, Taken, Free };

  // Offers the key to the key listeners of the accessibility registry, as
  // Qt's bridge would (NotifyListenersSync, with the X server's time),
  // without waiting: its number, under which the answer is kept.
  quint64 offer(const QWindowSystemInterfacePrivate::KeyEvent& k) {
    const quint64 id = ++offers_;
    const QKeyEvent key(k.keyType, k.key, k.modifiers, k.nativeScanCode, k.nativeVirtualKey, k.nativeModifiers,
                        k.unicode, k.repeat, k.repeatCount);
    const QString name = keyNameForListeners(key);
    answers_.insert(id, Answer::Waiting);
    pending_.insert(id, Pending{programTime(), mayBeCommand(key, name)});
    // AT-SPI's modifier bits: Shift 0, Shift Lock 1, Control 2, Alt 3, Meta 4.
    int modifiers = 0;
    if ((k.modifiers & Qt::ShiftModifier) && k.key != Qt::Key_Shift) modifiers |= 1 << 0;
    if (k.nativeModifiers & XCB_MOD_MASK_LOCK) modifiers |= 1 << 1;
    if ((k.modifiers & Qt::ControlModifier) && k.key != Qt::Key_Control) modifiers |= 1 << 2;
    if ((k.modifiers & Qt::AltModifier) && k.key != Qt::Key_Alt) modifiers |= 1 << 3;
    if ((k.modifiers & Qt::MetaModifier) && k.key != Qt::Key_Meta) modifiers |= 1 << 4;
    const bool text = !k.unicode.isEmpty() && name == k.unicode;
    QDBusArgument event;
    event.beginStructure();
    event << uint(k.keyType == QEvent::KeyPress ? 0 : 1) << int(k.nativeVirtualKey) << int(k.nativeScanCode)
          << modifiers << int(quint32(k.timestamp)) << name << text;
    event.endStructure();
    QDBusMessage call = QDBusMessage::createMethodCall(kRegistry, kDeviceEventController, kDeviceEventInterface,
                                                       QStringLiteral("NotifyListenersSync"));
    call << QVariant::fromValue(event);
    ask(call, [this, id](const QDBusMessage& answer) { answerCame(id, answer); });
    return id;
  }

  // Sends `call` on the accessibility bus without waiting; `then` has its
  // answer, or the bus's word that none came within its bound.
  void ask(const QDBusMessage& call, std::function<void(const QDBusMessage&)> then) {
    const QDBusPendingCall pending = QDBusConnection(QStringLiteral("a11y")).asyncCall(call, kBusBoundMs);
    auto* watch = new QDBusPendingCallWatcher(pending, this);
    connect(watch, &QDBusPendingCallWatcher::finished, this, [then = std::move(then)](QDBusPendingCallWatcher* w) {
      w->deleteLater();
      then(w->reply());
    });
  }

  // The registry's answer to the key offered under `id` (or the bus's word
  // that none came in time), judged: a reader's, or none (kRegistryGivesUpMs).
  void answerCame(quint64 id, const QDBusMessage& answer) {
    const qint64 now = programTime();
    const Pending p = pending_.take(id);
    // The registry took the key up once it had answered the one before.
    const qint64 askedFrom = std::max(p.at, lastAnswerAt_);
    lastAnswerAt_ = now;
    if (answer.type() != QDBusMessage::ReplyMessage) {
      // The bus's bound passed (the registry never answered); any other
      // error says no registry is there to give a key to a reader.
      const bool bound = answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                         answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout");
      return bound ? unanswered(id, p.mayBeCommand) : decided(id, Answer::Free);
    }
    if (answer.arguments().value(0).toBool()) {
      // Taken: a listener answers.
      endSilence();
      return decided(id, Answer::Taken);
    }
    if (now - askedFrom >= kRegistryGivesUpMs) {
      beginSilence();
      return unanswered(id, p.mayBeCommand);
    }
    if (silence_.on) return unanswered(id, p.mayBeCommand);
    decided(id, Answer::Free);
  }

  // No reader answered the key: it goes on as not taken where it can be no
  // reader's command, and goes no further where it can be one.
  void unanswered(quint64 id, bool mayBeCommand) { decided(id, mayBeCommand ? Answer::Taken : Answer::Free); }

  void decided(quint64 id, Answer answer) {
    const auto a = answers_.find(id);
    if (a != answers_.end() && *a == Answer::Waiting) *a = answer;
    drainOffered();
    queueReplay();
  }

  // The registry has given up on a listener: until every key listener the
  // registry names answers again (a ping each, answered), or a listener
  // takes a key, the registry's "not taken" is no reader's. Where the
  // registry names none, its next answer is again the listeners'.
  void beginSilence() {
    if (silence_.on) return;
    silence_ = Silence{true, silence_.round + 1, 0};
    ++silences_;
    const quint64 round = silence_.round;
    const QDBusMessage call = QDBusMessage::createMethodCall(kRegistry, kDeviceEventController, kDeviceEventInterface,
                                                             QStringLiteral("GetKeystrokeListeners"));
    ask(call, [this, round](const QDBusMessage& answer) {
      if (!silence_.on || silence_.round != round) return;
      // Without the registry's list the silence lasts until a listener
      // takes a key.
      if (answer.type() != QDBusMessage::ReplyMessage) return;
      const QSet<QString> listeners = keystrokeListeners(answer);
      if (listeners.isEmpty()) return endSilence();
      silence_.waiting = listeners.size();
      for (const QString& listener : listeners) ping(listener, round);
    });
  }

  // Asks `listener` whether it answers at all (any object answers a
  // peer's ping); asked again where the bus's bound passed.
  void ping(const QString& listener, quint64 round) {
    const QDBusMessage call = QDBusMessage::createMethodCall(listener, QStringLiteral("/"),
                                                             QStringLiteral("org.freedesktop.DBus.Peer"),
                                                             QStringLiteral("Ping"));
    ask(call, [this, listener, round](const QDBusMessage& answer) {
      if (!silence_.on || silence_.round != round) return;
      if (answer.type() != QDBusMessage::ReplyMessage &&
          answer.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply"))
        return ping(listener, round);
      // Answered, or gone from the bus.
      if (--silence_.waiting <= 0) endSilence();
    });
  }

  void endSilence() { silence_.on = false; }

  // The bus names of the key listeners in the registry's answer to
  // GetKeystrokeListeners: an array of structures, each opening with the
  // listener's bus name.
  static QSet<QString> keystrokeListeners(const QDBusMessage& answer) {
    QSet<QString> names;
    const QVariant list = answer.arguments().value(0);
    if (!list.canConvert<QDBusArgument>()) return names;
    const QDBusArgument array = list.value<QDBusArgument>();
    if (array.currentType() != QDBusArgument::ArrayType) return names;
    array.beginArray();
    while (!array.atEnd()) {
      if (array.currentType() != QDBusArgument::StructureType) break;
      array.beginStructure();
      QString name;
      array >> name;
      array.endStructure();
      if (!name.isEmpty()) names.insert(name);
    }
    array.endArray();
    return names;
  }

  // A key a screen reader may take for its command, and gives no other sign
  // of: its modifier (isReaderModifier) pressed or let go, a key pressed
  // while one is down, and that key's release, whenever it comes; a keypad
  // key it binds without a modifier (isKeypadReviewKey). Keeps which
  // modifiers are down.
  bool mayBeCommand(const QKeyEvent& k, const QString& name) {
    const quint64 id = keyId(&k);
    const bool press = k.type() == QEvent::KeyPress;
    if (isReaderModifier(name)) {
      if (press) readerModifiersDown_.insert(id);
      else readerModifiersDown_.remove(id);
      return true;
    }
    if (press && !readerModifiersDown_.isEmpty()) {
      readerCommandKeys_.insert(id);
      return true;
    }
    if (!press && readerCommandKeys_.remove(id)) return true;
    return isKeypadReviewKey(k.nativeVirtualKey());
  }

  // The input waiting behind keys offered goes on, in order, up to the
  // first key still waiting for its answer. Safe to enter again from a
  // loop that what it runs starts (a question asked): the input is taken
  // off before it goes.
  void drainOffered() {
    using Queue = QWindowSystemInterfacePrivate;
    while (!offered_.empty()) {
      const quint64 id = offered_.front().offer;
      const Answer a = id ? answers_.value(id, Answer::Free) : Answer::Free;
      if (a == Answer::Waiting) return;
      answers_.remove(id);
      const std::shared_ptr<Queue::WindowSystemEvent> e = std::move(offered_.front().event);
      const std::shared_ptr<QInputMethodEvent> text = std::move(offered_.front().text);
      const QPointer<QObject> textTo = offered_.front().textTo;
      offered_.pop_front();
      if (a == Answer::Taken) continue;
      if (text) {
        if (textTo) {
          const QScopedValueRollback sending(sendingText_, true);
          QCoreApplication::sendEvent(textTo, text.get());
        }
        continue;
      }
      if (isWindowSystemKey(e.get())) {
        auto& k = static_cast<Queue::KeyEvent&>(*e);
        // Keys to a window a modal dialog has come to block since they were
        // typed go where the keyboard passes, as Qt would drop them.
        if (handOver_.on && (!k.window || blockedByModal(k.window))) {
          held_.push_back(passingOn(k, 0));
          continue;
        }
        bridgeBehindRule();
        const QScopedValueRollback fromQueue(fromQueue_, fromQueue_ + 1);
        QGuiApplicationPrivate::processWindowSystemEvent(e.get());
      } else {
        pointerPressed(e.get());
        if (!holdPointer(e.get())) QGuiApplicationPrivate::processWindowSystemEvent(e.get());
      }
    }
  }

  // The key the listeners let go, through `to` to its control with the
  // keyboard, judged there as the key it is: a copy that is no window
  // system's (Qt's bridge passes it by), with the key's own time.
  void deliver(QWindow* to, const QKeyEvent* k, const HeldKey* replayed) {
    const std::unique_ptr<QKeyEvent> event = stampedCopy(k);
    if (k == composedNow_) composedNow_ = event.get();
    const QKeyEvent* outer = std::exchange(passing_, event.get());
    std::optional<HeldKey> outerReplayed =
        std::exchange(passingReplayed_, replayed ? std::optional<HeldKey>(*replayed) : std::nullopt);
    QCoreApplication::sendEvent(to, event.get());
    passing_ = outer;
    passingReplayed_ = std::move(outerReplayed);
  }

  // Qt reads a key from the X server (or has read it): Qt's composing,
  // which asks whether the control with the focus takes input methods only
  // as the focus moves or the control says it changed, is told no while a
  // key pressed is read, and the control's answer after. So is an input
  // method (IBus) while keys wait before the key read (held as the keyboard
  // passes on, or given to the method and not yet back): the key comes
  // round it, is held behind them, and goes through the method in its turn
  // (goesToInputMethod), where the method would have had it before them.
  void readingXKey(bool reading, bool release = false) {
    const bool off = reading && (Composer::replacesQts() ? !release : inputMethodInstalled() && keysWaiting());
    if (off == readingXKey_) return;
    readingXKey_ = off;
    QGuiApplication::inputMethod()->update(Qt::ImEnabled);
  }

  // Input the program has yet to give on, that a key read now comes behind.
  bool keysWaiting() const {
    if (!held_.empty() || !toInputMethod_.empty() || handOver_.on || pointerHold_.on || pressHold_.on) return true;
    // Keys Qt has read and yet to give a window, or taken from Qt to be
    // sent again: one of them may be held.
    if (!rawHeld_.empty() || resent_ > 0) return true;
    if (QWindowSystemInterfacePrivate::peekWindowSystemEvent(QWindowSystemInterfacePrivate::Key)) return true;
    // Keys waiting for a screen reader's answer that the method has yet to have.
    using Queue = QWindowSystemInterfacePrivate;
    return std::any_of(offered_.cbegin(), offered_.cend(), [this](const Offered& o) {
      if (!o.event || !isWindowSystemKey(o.event.get())) return false;
      const auto& k = static_cast<const Queue::KeyEvent&>(*o.event);
      return !inputMethodSeen(quint64(k.timestamp), k.nativeScanCode, k.keyType);
    });
  }

  // A key leaving to its control is part of a composed character (Composer):
  // a dead key or the compose key, or a key after one, goes no further; the
  // key ending the sequence goes on typing the character composed, to the
  // control with the focus then. True where the key was taken here.
  bool composes(QWindow* window, const QKeyEvent* k, const HeldKey* replayed) {
    if (!Composer::replacesQts() || k == composedNow_ || isModifier(k->key()) || k->nativeVirtualKey() == 0) return false;
    const QWidget* top = widgetShownIn(window);
    if (!top || !takesComposedText(top->focusWidget())) return false;
    QString text;
    switch (composer_.feed(k->nativeVirtualKey(), &text)) {
      case Composer::Step::Pass:
        return false;
      case Composer::Step::Swallow:
        return true;
      case Composer::Step::Composed:
        break;
    }
    auto typed = std::make_unique<QKeyEvent>(k->type(), k->key(), k->modifiers(), k->nativeScanCode(),
                                             k->nativeVirtualKey(), k->nativeModifiers(), text, k->isAutoRepeat(),
                                             ushort(text.size()));
    typed->setTimestamp(k->timestamp());
    const QKeyEvent* outer = std::exchange(composedNow_, typed.get());
    deliver(window, typed.get(), replayed);
    composedNow_ = outer;
    return true;
  }

  // The key event is the one the rule gives a window now.
  bool isReplayed(const QKeyEvent* k) const {
    if (!replaying_) return false;
    const bool same = k->key() == replaying_->key && k->nativeScanCode() == replaying_->scanCode &&
                      k->timestamp() == replaying_->stamp;
    if (!same) return false;
    return k->type() == replaying_->type || (k->type() == QEvent::ShortcutOverride && replaying_->type == QEvent::KeyPress);
  }

  // Gives the keys held, in order, to the window that has the keyboard (else
  // the one each came to, where it still shows), through its window as the
  // window system gives them. A key that opens a window or closes one hands
  // over again: the rest wait for the next.
  void replay() {
    replayQueued_ = false;
    // The input method told the control's own answer again.
    readingXKey(false);
    while (!handOver_.on && !pointerHold_.on && !held_.empty()) {
      if (pressing()) {
        // A key given back pressed a button down: its release goes first,
        // the keys rolled over the press once what the click runs has run.
        if (pressHold_.release) return;
        const auto release = std::find_if(held_.begin(), held_.end(), [this](const HeldKey& h) {
          if (!pressHold_.key)
            return h.pointer && h.type == QEvent::MouseButtonRelease &&
                   static_cast<const QWindowSystemInterfacePrivate::MouseEvent*>(h.pointer.get())->button ==
                       pressHold_.mouse;
          return !h.pointer && h.type == QEvent::KeyRelease && !h.autoRepeat && heldKeyId(h) == pressHold_.key;
        });
        if (release == held_.end()) return;  // still down: the release comes from the window system
        // The release goes first (with the pointer's input before it, in
        // order): the keys before it are rolled over the press.
        const auto keys = pressHold_.key ? std::rotate(held_.begin(), release, release + 1)
                                         : std::stable_partition(held_.begin(), release + 1,
                                                                 [](const HeldKey& h) { return bool(h.pointer); });
        for (auto r = keys; r != release + 1; ++r) r->rolled = true;
      }
      // A key offered to the listeners leaves once they answered (or no
      // answer can come); one they took, or one that may be a reader's
      // command and had no answer, goes no further.
      if (const quint64 id = held_.front().offer) {
        const Answer a = answers_.value(id, Answer::Free);
        if (a == Answer::Waiting) return;
        answers_.remove(id);
        if (a == Answer::Taken) {
          held_.erase(held_.begin());
          continue;
        }
      }
      // Keys given to the input method come back, or are composed, in the
      // order given: input going round it waits for them.
      const bool toMethod = goesToInputMethod(held_.front());
      if (!toMethod && !toInputMethod_.empty()) return;
      HeldKey key = std::move(held_.front());
      held_.erase(held_.begin());
      if (toMethod && throughInputMethod(key)) continue;
      if (key.pointer && key.type == QEvent::Close) {
        if (key.to) QGuiApplicationPrivate::processWindowSystemEvent(key.pointer.get());
        continue;
      }
      if (key.pointer) {
        // Given to the window it came to, where that still is.
        const auto* input = static_cast<const QWindowSystemInterfacePrivate::UserEvent*>(key.pointer.get());
        if (input->window || input->nullWindow()) QGuiApplicationPrivate::processWindowSystemEvent(key.pointer.get());
        continue;
      }
      QWindow* to = replayedTo(key);
      if (!to) continue;
      bridgeBehindRule();
      replaying_ = &key;
      QWindowSystemInterfacePrivate::KeyEvent event(to, ulong(key.stamp), key.type, key.key, key.modifiers,
                                                    key.scanCode, key.virtualKey, key.nativeModifiers, key.text,
                                                    key.autoRepeat, key.count);
      const QScopedValueRollback fromQueue(fromQueue_, fromQueue_ + 1);
      QGuiApplicationPrivate::processWindowSystemEvent(&event);
      replaying_ = nullptr;
    }
  }

  // The window a key held goes to: the one it was typed into (the X server
  // gave it there: the window that had the keyboard as it was typed), to
  // the control with the keyboard there, whichever window has the keyboard
  // now; one typed while the keyboard passed on, or held as it began to,
  // goes to the window that took the keyboard. Where the window typed into
  // has closed, the key goes where the keyboard went.
  QWindow* replayedTo(const HeldKey& key) const {
    const bool shows = key.to && key.to->isVisible();
    if (shows && (key.clicked || (!key.passesOn && key.handOvers == handOvers_))) return key.to;
    if (QWindow* focus = QGuiApplication::focusWindow()) return focus;
    return shows ? key.to.data() : nullptr;
  }

  // Where Qt's accessibility bridge takes keys (a screen reader listens),
  // the rule's filter goes in front of every other filter of the
  // application before each key of the window system's: the bridge puts
  // its own in front each time a reader registers for more. With no bridge
  // the filters keep the order they were installed in.
  void bridgeBehindRule() {
    QObjectPrivate* app = QObjectPrivate::get(QCoreApplication::instance());
    if (!app->extraData || !bridgeListensForKeys()) return;
    if (!app->extraData->eventFilters.isEmpty() && app->extraData->eventFilters.constFirst().data() == this) return;
    QCoreApplication::instance()->installEventFilter(this);
  }

  // A key the X server sends to a window a dialog blocks (keys typed after
  // the key that opened a modal dialog, before it is active), or to one no
  // longer there, Qt drops unseen. While the keyboard passes on, such keys,
  // and every key behind them, are taken here as the server sent them, and
  // sent again to the window that becomes active: they come back through Qt
  // like any, stamped with their own time.
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    auto* ev = static_cast<xcb_generic_event_t*>(message);
    const uint8_t kind = ev->response_type & 0x7f;
    // Qt reads this event next: a key pressed is what its composing looks at.
    readingXKey(kind == XCB_KEY_PRESS || kind == XCB_KEY_RELEASE, kind == XCB_KEY_RELEASE);
    if (kind != XCB_KEY_PRESS && kind != XCB_KEY_RELEASE) return false;
    // An input method may hand the key to the window outside the window
    // system's queue: the rule sees it before Qt's bridge there too.
    bridgeBehindRule();
    // A key sent again by the rule (below) is stamped anew: the input
    // method may read it this time.
    stamped(static_cast<const xcb_key_press_event_t*>(message), kind == XCB_KEY_RELEASE);
    if (ev->response_type & 0x80) {
      // One of ours back, or another client's: as it comes.
      if (resent_ > 0 && --resent_ == 0 && !rawHeld_.empty() && !handOver_.on) resendWindowSystemKeys();
      return false;
    }
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    if (rawHeld_.empty() && resent_ == 0 && !(handOver_.on && lostToQt(key->event))) return false;
    readingXKey(false);
    std::array<char, 32> raw;
    std::memcpy(raw.data(), message, raw.size());
    rawHeld_.push_back(raw);
    return true;
  }

  // Each key the X server made, as it made it: its time, its key code and
  // where the pointer was, kept for the keys the program has yet to judge
  // (the last few dozen: a second's typing, and more); its release too, and
  // whether an input method reads it (Qt gives it to the method next, where
  // the control with the focus takes text).
  struct XKeyStamp {
    quint32 time = 0;
    quint32 code = 0;
    QPoint at;
    bool release = false;
    bool inputMethod = false;
  };
  void stamped(const xcb_key_press_event_t* key, bool release) {
    if (stamps_.size() >= 64) stamps_.erase(stamps_.begin());
    stamps_.push_back(XKeyStamp{key->time, key->detail, QPoint(key->root_x, key->root_y), release,
                                inputMethodReadingKeys() != nullptr});
  }
  // Where the pointer was as `k` was typed, by the X server's word.
  std::optional<QPoint> typedAt(const QKeyEvent* k) const {
    for (auto s = stamps_.rbegin(); s != stamps_.rend(); ++s)
      if (!s->release && s->time == quint32(k->timestamp()) && s->code == k->nativeScanCode()) return s->at;
    return std::nullopt;
  }

  static bool lostToQt(xcb_window_t to) {
    for (QWindow* w : QGuiApplication::allWindows())
      if (w->handle() && xcb_window_t(w->winId()) == to) return blockedByModal(w);
    return true;
  }

  // A modal window shows that takes the keys from `w`: every other window
  // but those it opened, where it is modal to the application; the windows
  // it was opened from, where it is modal to its window.
  static bool blockedByModal(const QWindow* w) {
    const QWindow* modal = QGuiApplication::modalWindow();
    if (!modal) return false;
    for (const QWindow* p = w; p; p = p->transientParent())
      if (p == modal) return false;
    if (modal->modality() == Qt::ApplicationModal) return true;
    for (const QWindow* p = modal->transientParent(); p; p = p->transientParent())
      if (p == w) return true;
    return false;
  }

  void resendWindowSystemKeys() {
    if (rawHeld_.empty() || resent_ > 0) return;
    QWindow* to = QGuiApplication::focusWindow();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!to || !x11 || !x11->connection()) {
      rawHeld_.clear();
      return;
    }
    for (std::array<char, 32>& raw : rawHeld_) {
      auto* key = reinterpret_cast<xcb_key_press_event_t*>(raw.data());
      key->event = xcb_window_t(to->winId());
      key->child = XCB_NONE;
      xcb_send_event(x11->connection(), false, key->event, XCB_EVENT_MASK_NO_EVENT, raw.data());
      ++resent_;
    }
    rawHeld_.clear();
    xcb_flush(x11->connection());
  }

  // An X server gives the keyboard back to another window as a closing one
  // leaves only once a window manager says so (openbox first gives it to a
  // window of its own, then to the window that had it before, which may lie
  // hidden under another): keys typed meanwhile go to no window of the
  // program. It goes at once to the window the program's rule names
  // (kit/ui/keyboardafterclose.h).
  // `serverFocus`: the server gives `closing` the keyboard, whichever window
  // the program has yet to read has it.
  static void moveKeyboardTo(const QWidget* closing, bool serverFocus = false) {
    const QWidget* next = keyboardAfterClose(closing);
    QWindow* to = next ? next->windowHandle() : nullptr;
    if (!to || !to->isVisible() || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if (QGuiApplication::focusWindow() == to && !serverFocus) return;
    // With no window manager a window Qt has asked to map is on the screen
    // as the server takes the next request: the keyboard may go to it
    // before it is exposed (the start window closing on the main menu).
    if (!to->isExposed() && windowManagerRuns()) return;
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != closing && modal->windowHandle() != to)
      return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    // Checked: a window the server no longer shows answers with an error,
    // which is the program's to drop.
    const xcb_void_cookie_t c = xcb_set_input_focus_checked(x11->connection(), XCB_INPUT_FOCUS_PARENT,
                                                            xcb_window_t(to->winId()), XCB_CURRENT_TIME);
    free(xcb_request_check(x11->connection(), c));
  }

  // The input waiting behind keys offered to the listeners (behindOffers),
  // each key with the number it was offered under (0: a click, a close).
  struct Offered {
    std::shared_ptr<QWindowSystemInterfacePrivate::WindowSystemEvent> event;
    quint64 offer = 0;
    // Or an input method's text, to the control it was sent to.
    std::shared_ptr<QInputMethodEvent> text;
    QPointer<QObject> textTo;
  };
  int fromQueue_ = 0;         // within Qt's handling of an event of the window system's queue
  bool sendingText_ = false;  // an input method's text held behind keys goes on
  std::deque<Offered> offered_;
  QHash<quint64, Answer> answers_;      // each key offered and not yet gone: the listeners' answer
  // Each offer not yet answered: when it was made (the program's time), and
  // whether it may be a screen reader's command, dropped where no answer
  // comes.
  struct Pending {
    qint64 at = 0;
    bool mayBeCommand = false;
  };
  QHash<quint64, Pending> pending_;
  quint64 offers_ = 0;
  qint64 lastAnswerAt_ = 0;  // when the registry's last answer came (the program's time)
  // The registry gave up on a listener (beginSilence): its round, and the
  // listeners' pings not yet answered.
  struct Silence {
    bool on = false;
    quint64 round = 0;
    int waiting = 0;
  };
  Silence silence_;
  int silences_ = 0;  // times the registry gave up on a listener so far
  // The screen reader's modifiers down, and the keys pressed while one was
  // whose release has yet to come (keyId): mayBeCommand.
  QSet<quint64> readerModifiersDown_;
  QSet<quint64> readerCommandKeys_;
  Composer composer_;
  bool readingXKey_ = false;                // Qt reads a key pressed from the X server now
  const QKeyEvent* composedNow_ = nullptr;  // the key typing a composed character, given on now
  QHash<quint64, Press> presses_;       // each key's last press by a person
  QHash<quint64, quint64> releasedAt_;  // each key's last release: its window-system time
  QHash<const QWidget*, Shown> shown_;  // each dialog showing
  // Each window showing: the window that had the keyboard as it showed, and
  // the inputs counted then.
  struct Opened {
    QPointer<QWindow> over;
    quint64 inputs = 0;
  };
  QHash<const QWidget*, Opened> openedOver_;
  quint64 shows_ = 0;                   // dialogs shown
  quint64 closes_ = 0;                  // active windows closed
  Judged judged_;
  // The verdict on the key a shortcut would answer: the last shortcut
  // override seen, until its key press or the shortcut it fires.
  std::optional<Verdict> shortcut_;
  HandOver handOver_;
  QTimer handOverBound_;
  // A button a person pressed down (buttonPressed).
  struct PressHold {
    bool on = false;
    QPointer<QAbstractButton> button;
    quint64 key = 0;                     // keyId of the key holding it down; 0: the pointer
    Qt::MouseButton mouse = Qt::NoButton;
    std::optional<quint64> release;      // the input of its release, once it came
  };
  PressHold pressHold_;
  // Keys held for a pointer button down elsewhere (beginPointerHold).
  struct PointerHold {
    bool on = false;
    std::optional<quint64> press;  // the input of the pointer's press, once it came
  };
  PointerHold pointerHold_;
  QTimer pointerBound_;
  // The bound of a press and of what its click runs (which may wait on the
  // print service or another program): past it the keys rolled over it go on.
  QTimer pressBound_;
  // What a close the window system requested took back, for the quit
  // question it asks; kept while the close is handled.
  struct CloseNote {
    quint64 input = 0;
    QString text;
  };
  CloseNote closeNote_;
  std::vector<HeldKey> held_;          // keys held while the keyboard passes on
  const HeldKey* replaying_ = nullptr;  // the key given to a window now
  std::deque<HeldKey> toInputMethod_;   // keys held given to the input method, not yet back from it
  std::optional<HeldKey> backFromMethod_;  // the last of them back
  QTimer inputMethodBound_;
  bool replayQueued_ = false;
  quint64 inputs_ = 0;             // inputs of the window system's so far
  std::vector<quint64> handled_;   // of them, those whose handling runs
  std::vector<std::array<char, 32>> rawHeld_;  // the X server's keys taken while the keyboard passes on
  int resent_ = 0;                             // of them, sent again and not yet back
  std::vector<XKeyStamp> stamps_;
  const QKeyEvent* passing_ = nullptr;         // the key the listeners let go, given on now (deliver)
  std::optional<HeldKey> passingReplayed_;     // how it was held before, where it was
  quint64 handOvers_ = 0;                      // hand-overs begun so far
  // The last press of the pointer that left the window system's queue.
  struct LastPress {
    QPointer<QWindow> window;
    QPointF at;  // on the screen
    quint64 stamp = 0;
    Qt::MouseButton button = Qt::NoButton;
    bool operator==(const LastPress& o) const {
      return window == o.window && at == o.at && stamp == o.stamp && button == o.button;
    }
    // `next` is the second press of a double click this one began: the same
    // button at the same place on the screen, within the double-click
    // interval and distance, whichever window lies there now (a window the
    // first click closed bares another).
    bool burstWith(const LastPress& next) const {
      const QStyleHints* hints = QGuiApplication::styleHints();
      return button != Qt::NoButton && button == next.button && next.stamp >= stamp &&
             next.stamp - stamp < quint64(hints->mouseDoubleClickInterval()) &&
             (next.at - at).manhattanLength() <= hints->mouseDoubleClickDistance();
    }
  };
  LastPress lastPress_;
};

FreshKeysRule*& rule() {
  static FreshKeysRule* r = nullptr;
  return r;
}

}  // namespace

QString keyNameForListeners(const QKeyEvent& k) {
  const QString text = k.text();
  if (!text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() && !c.isSpace(); }))
    return text;
  if (const quint32 keysym = k.nativeVirtualKey()) {
    std::array<char, 64> name{};
    if (xkb_keysym_get_name(keysym, name.data(), name.size()) > 0) return QString::fromLatin1(name.data());
  }
  // No keysym told (a key no window system sent): Qt's key by its X name.
  static const QHash<int, QString> named = {
      {Qt::Key_Tab, QStringLiteral("Tab")},           {Qt::Key_Backtab, QStringLiteral("ISO_Left_Tab")},
      {Qt::Key_Control, QStringLiteral("Control_L")}, {Qt::Key_Return, QStringLiteral("Return")},
      {Qt::Key_Enter, QStringLiteral("KP_Enter")},    {Qt::Key_Backspace, QStringLiteral("BackSpace")},
      {Qt::Key_Delete, QStringLiteral("Delete")},     {Qt::Key_Escape, QStringLiteral("Escape")},
      {Qt::Key_Space, QStringLiteral("space")},       {Qt::Key_CapsLock, QStringLiteral("Caps_Lock")},
      {Qt::Key_NumLock, QStringLiteral("Num_Lock")},  {Qt::Key_Insert, QStringLiteral("Insert")},
      {Qt::Key_Left, QStringLiteral("Left")},         {Qt::Key_Right, QStringLiteral("Right")},
      {Qt::Key_Up, QStringLiteral("Up")},             {Qt::Key_Down, QStringLiteral("Down")},
      {Qt::Key_PageUp, QStringLiteral("Page_Up")},    {Qt::Key_PageDown, QStringLiteral("Page_Down")},
      {Qt::Key_Home, QStringLiteral("Home")},         {Qt::Key_End, QStringLiteral("End")},
      {Qt::Key_Shift, QStringLiteral("Shift_L")},     {Qt::Key_Alt, QStringLiteral("Alt_L")},
  };
  if (const auto found = named.constFind(k.key()); found != named.cend()) {
    const bool keypad = k.modifiers() & Qt::KeypadModifier;
    if (keypad && (k.key() == Qt::Key_Insert || k.key() == Qt::Key_Delete ||
                   (k.key() >= Qt::Key_Home && k.key() <= Qt::Key_PageDown)))
      return QStringLiteral("KP_") + *found;
    return *found;
  }
  if (k.key() >= Qt::Key_F1 && k.key() <= Qt::Key_F35) return QStringLiteral("F%1").arg(k.key() - Qt::Key_F1 + 1);
  return text == QLatin1String(" ") ? QStringLiteral("space") : text;
}

void installFreshKeysRule() {
  if (rule()) return;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  // After the rule of waits, so that this one, called first, sees every key
  // the window system sends, those a wait refuses too.
  installHandlerWaitRule();
  rule() = new FreshKeysRule(app);
  app->installEventFilter(rule());
}

bool takesKeysNow(const QWidget* window) {
  if (!window) return false;
  return !rule() || rule()->takesKeysNow(window->window());
}

QString takeCloseNote() { return rule() ? rule()->takeCloseNote() : QString(); }

void runAssistiveAction(QObject* on, const std::function<void()>& act) {
  if (rule()) rule()->assistiveAction(on, act);
  else act();
}

bool inputWaitsForListeners() { return rule() && rule()->waitsForListeners(); }

int listenerSilences() { return rule() ? rule()->silences() : 0; }

bool listenersSilent() { return rule() && rule()->listenersSilent(); }

void takesFreshKeysOnly(QWidget* window) {
  if (window) window->setProperty(kDialog, true);
}

quint64 windowSystemTime() {
  if (testClock()) return testClock()();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return xServerTime();
  return 0;
}

void setWindowSystemClock(std::function<quint64()> clock) { testClock() = std::move(clock); }

bool screenReaderListensForKeys() { return bridgeListensForKeys(); }

bool typedOnTheProgram(QPoint at) { return onTheProgram(at); }

}  // namespace kit
