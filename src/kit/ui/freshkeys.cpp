#include "kit/ui/freshkeys.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <optional>
#include <utility>

#include "kit/ui/handlerwait.h"
#include "kit/ui/messagewindow.h"

namespace kit {
namespace {

constexpr const char* kDialog = "kitTakesFreshKeysOnly";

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

bool isKeyEvent(QEvent::Type t) {
  return t == QEvent::KeyPress || t == QEvent::KeyRelease || t == QEvent::ShortcutOverride;
}

// A question, warning or dialog.
bool isDialog(const QWidget* w) {
  return qobject_cast<const QDialog*>(w) || w->isModal() || w->windowModality() != Qt::NonModal || isMessageWindow(w) ||
         w->property(kDialog).toBool();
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

// A person's press of a key: when it came and how things stood then.
struct Press {
  quint64 stamp = 0;   // the window system's time, 0 when the event had none
  quint64 shows = 0;   // dialogs shown before it reached the program
  quint64 closes = 0;  // active windows closed before it
};

// A dialog as it showed.
struct Shown {
  quint64 shows = 0;          // its place among the dialogs shown
  std::optional<quint64> at;  // the window system's time it was on the screen (0: unknown)
};

enum class Verdict { Pass, Drop };

class FreshKeysRule : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* o, QEvent* e) override {
    const QEvent::Type t = e->type();
    if (o->isWindowType()) {
      if (t == QEvent::Expose) exposed(static_cast<QWindow*>(o));
      if (!isKeyEvent(t)) return false;
      // The window system's keys reach the program's window first; what the
      // window passes on to its controls is the same event, judged here.
      auto* k = static_cast<QKeyEvent*>(e);
      judged_ = Judged{k, t, k->key(), k->timestamp()};
      const Verdict v = judge(static_cast<QWindow*>(o), k);
      if (t == QEvent::ShortcutOverride)
        shortcut_ = v;
      else
        shortcut_.reset();
      if (v == Verdict::Pass) return false;
      e->accept();
      return true;
    }
    if (t == QEvent::Shortcut) return shortcut(o, e);
    if (!o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    switch (t) {
      case QEvent::Show:
        if (!e->spontaneous() && isPlainWindow(w) && isDialog(w)) shown_[w] = Shown{++shows_, {}};
        return false;
      case QEvent::Hide:
        if (e->spontaneous() || !isPlainWindow(w)) return false;
        // Qt may have made the window inactive already: the window system's
        // keys still go to it.
        if (QApplication::activeWindow() == w ||
            (w->windowHandle() && QGuiApplication::focusWindow() == w->windowHandle()))
          ++closes_;
        shown_.remove(w);
        return false;
      case QEvent::ShortcutOverride:
      case QEvent::KeyPress:
      case QEvent::KeyRelease: {
        // Sent straight to a control, not through a window: the program's
        // own key, which passes.
        if (judged_.is(static_cast<QKeyEvent*>(e))) return false;
        shortcut_ = t == QEvent::ShortcutOverride ? std::optional(Verdict::Pass) : std::nullopt;
        return false;
      }
      default:
        return false;
    }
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

  Verdict judge(QWindow* window, const QKeyEvent* k) {
    if (isModifier(k->key())) return Verdict::Pass;
    const quint64 id = keyId(k);
    const quint64 stamp = k->timestamp();
    const bool release = k->type() == QEvent::KeyRelease;
    if (release) {
      if (stamp != 0) releasedAt_[id] = stamp;
    } else if (!repeated(id, k)) {
      presses_[id] = Press{stamp, shows_, closes_};
    }
    const QWidget* shownIn = widgetShownIn(window);
    const QWidget* top = shownIn ? handlerWindow(shownIn) : nullptr;
    const bool dialog = top && isDialog(top);
    const auto press = presses_.constFind(id);
    // Pressed where the program did not see it (in a window a modal dialog
    // blocks, or before the program started).
    if (press == presses_.cend()) return dialog ? Verdict::Drop : Verdict::Pass;
    // Held since before the active window closed.
    if (press->closes < closes_) return Verdict::Drop;
    if (dialog && before(*press, top)) return Verdict::Drop;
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

  // The press came before `dialog` could be read: it reached the program
  // before the dialog showed, or it was made before the dialog was on the
  // screen for kReadingMs.
  bool before(const Press& press, const QWidget* dialog) {
    const auto found = shown_.find(dialog);
    // Shown before the rule was installed: known since the start.
    Shown& shown = found != shown_.end() ? *found : shown_[dialog];
    if (press.shows < shown.shows) return true;
    // A key reaching the dialog before it was found on the screen: the
    // window system's time now is after the key was made.
    if (!shown.at) shown.at = windowSystemTime();
    if (*shown.at == 0 || press.stamp == 0) return false;
    return !laterBy(press.stamp, *shown.at, kReadingMs);
  }

  // A dialog is on the screen once its window is exposed and painted: its
  // time is taken as the event loop next runs, after the paint.
  void exposed(QWindow* window) {
    if (!window->isExposed()) return;
    QWidget* w = widgetShownIn(window);
    const auto found = shown_.find(w);
    if (found == shown_.end() || found->at) return;
    QMetaObject::invokeMethod(
        this,
        [this, guard = QPointer<QWidget>(w), shows = found->shows] {
          const auto now = shown_.find(guard.data());
          if (guard && now != shown_.end() && now->shows == shows && !now->at) now->at = windowSystemTime();
        },
        Qt::QueuedConnection);
  }

  QHash<quint64, Press> presses_;       // each key's last press by a person
  QHash<quint64, quint64> releasedAt_;  // each key's last release: its window-system time
  QHash<const QWidget*, Shown> shown_;  // each dialog showing
  quint64 shows_ = 0;                   // dialogs shown
  quint64 closes_ = 0;                  // active windows closed
  Judged judged_;
  // The verdict on the key a shortcut would answer: the last shortcut
  // override seen, until its key press or the shortcut it fires.
  std::optional<Verdict> shortcut_;
};

FreshKeysRule*& rule() {
  static FreshKeysRule* r = nullptr;
  return r;
}

}  // namespace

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

void takesFreshKeysOnly(QWidget* window) {
  if (window) window->setProperty(kDialog, true);
}

quint64 windowSystemTime() {
  if (testClock()) return testClock()();
  if (QGuiApplication::platformName() == QLatin1String("xcb")) return xServerTime();
  return 0;
}

void setWindowSystemClock(std::function<quint64()> clock) { testClock() = std::move(clock); }

}  // namespace kit
