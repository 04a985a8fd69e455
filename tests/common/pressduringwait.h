#pragma once
// A press that arrives while a handler waits for an answer: the handler's
// question (a kit message box or the program's own question window) is open,
// its event loop runs, and a button is pressed through the accessibility
// interface's press action, as voice control and switch access press it (the
// mouse and the keys are blocked by the question), or anything else is done
// to the windows behind it. The question is answered later by a click on its
// button, as a user answers it.
#include <QAccessible>
#include <QEvent>
#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

class QAbstractButton;
class QWidget;

namespace testkit {

enum class Reply { Affirm, Decline };  // Yes or OK / No or Cancel

struct WaitedPress {
  QString waiting;       // the box that waited when the buttons were pressed
  QStringList answered;  // every box answered, in order
  bool pressed = false;  // a button was pressed while the box waited
};

// Runs `start` (a real click that raises a question and waits in it) with no
// message-box handler installed. When the first box shows, each of `presses`
// is pressed through its accessible press action and the clicks land while
// the box still waits; then that box and every later one is answered by a
// click on its button for `reply` (OK where the box has only OK). Fails the
// test when nothing shows or a box is still open after a few seconds.
WaitedPress pressDuringWait(const std::function<void()>& start, const QList<QAbstractButton*>& presses,
                            Reply reply = Reply::Affirm);
// The same with `during` run once when the first box shows, instead of presses.
WaitedPress actDuringWait(const std::function<void()>& start, const std::function<void()>& during,
                          Reply reply = Reply::Affirm);
inline WaitedPress pressDuringWait(const std::function<void()>& start, QAbstractButton* press,
                                   Reply reply = Reply::Affirm) {
  return pressDuringWait(start, QList<QAbstractButton*>{press}, reply);
}

// Presses `button` through its accessible press action (the click lands
// about 100 ms later, as Qt animates it).
void pressAccessibly(QAbstractButton* button);
// Runs the event loop past the landing of a press started before: a timer
// due after it fires after it, however late the loop runs.
void pastAPressLanding();

// How the window system hands its input to Qt: at once, or queued for the
// event loop as a real keyboard's and mouse's are. Queued input is delivered
// by the next event loop that takes user input; one that holds it back
// (ExcludeUserInputEvents) leaves it queued for a later loop, where it would
// land after the wait it was typed in.
enum class Delivery { Now, Queued };

// A click on the centre of `control` and keys typed (text, then `key` when
// given) as the window system delivers them: each through Qt's window-system
// entry to the window that shows the control, where a modal window blocks
// them and the rule of waits meets them before a click moves the focus.
void clickAsWindowSystem(QWidget* control, Delivery delivery = Delivery::Now);
void typeAsWindowSystem(QWidget* window, const QString& text, Qt::Key key = Qt::Key_unknown,
                        Delivery delivery = Delivery::Now);

// A click on the centre of `control` as the window system queues it, its
// press stamped `pressMs` and its release `releaseMs` (the window system's
// time), then the queue delivered.
void clickStampedAsWindowSystem(QWidget* control, ulong pressMs, ulong releaseMs);

// A key press or release as the window system delivers it to the window of
// `window`, stamped `ms` (the window system's time), marked auto-repeated or
// not, with `modifiers` held. A held key comes from an X server as a release
// and a press stamped alike, which Qt marks auto-repeated where it reads both
// at once.
void keyAsWindowSystem(QWidget* window, QEvent::Type type, Qt::Key key, ulong ms, bool autoRepeat = false,
                       Qt::KeyboardModifiers modifiers = {});
// The same, carrying the window system's own state of the keyboard and the
// pointer as the key went (an X server's: its modifier masks, and its button
// masks from bit 8 on, Button1Mask being 1 << 8).
void keyWithStateAsWindowSystem(QWidget* window, QEvent::Type type, Qt::Key key, ulong ms, quint32 nativeState);
// Each character of `text` (letters, digits, blanks) pressed and let go as
// the window system delivers it to the window of `window`, the first stamped
// `from`, the next `every` ms later each (all 0: keys without a time).
// Returns the stamp after the last.
ulong typeStampedAsWindowSystem(QWidget* window, const QString& text, ulong from, ulong every);
// The window system asking the window of `window` to close (its close box,
// Alt+F4), delivered at once.
void closeAsWindowSystem(QWidget* window);

// What the focus does around a refusal that a real click on `execute`
// raises (with no message-box handler installed; the box is answered by a
// click on its OK once read). The refused control must not take it before
// the box shows, nor any control outside the box while it shows, and the box
// must hold it, so a screen reader reads the box whole; once it is answered
// the cursor is in the refused control. (A results window a run puts up
// before refusing a later stage may take it before the box shows.)
struct RefusalFocus {
  QString box;                    // the box that showed, its text
  bool boxHadFocus = false;       // it was the active window and held the focus while it showed
  QAccessible::Role role = QAccessible::NoRole;  // the box's role to a screen reader
  QString heard;                  // what a screen reader says of it as it becomes active
  QList<QWidget*> focusedBefore;  // controls that took the focus from the click until the box showed
  QStringList focusedBehind;      // controls outside the box that took the focus while it showed
  QWidget* focusAfter = nullptr;  // the control with the focus once it was answered
};
RefusalFocus refusalFocusOnClick(QAbstractButton* execute);
// Clicks `execute` and expects a refusal naming `field` to do just that:
// the field never before the box, the box holding the focus, nothing behind
// it taking the focus, then the cursor in `field`. Returns the box's text.
QString expectRefusalFocus(QAbstractButton* execute, QWidget* field);

// Message boxes (kit::msgBox with no handler, Qt's own) answered as they
// show, while it lives: each box's text is kept, and the box is left up for
// `readMs` (a key or click meanwhile could answer it) before a click on its
// OK or Yes button answers it, unless something answered it first.
class BoxAnswerer {
 public:
  explicit BoxAnswerer(int readMs = 300);
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  QStringList shown;     // every box that showed, in order
  QStringList answered;  // the boxes this answered, the others went otherwise

 private:
  struct Watch;
  Watch* watch_;
};

}  // namespace testkit
