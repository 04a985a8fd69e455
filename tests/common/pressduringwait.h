#pragma once
// A press that arrives while a handler waits for an answer: the handler's
// question (a kit message box or the program's own question window) is open,
// its event loop runs, and a button is pressed through the accessibility
// interface's press action, as voice control and switch access press it (the
// mouse and the keys are blocked by the question), or anything else is done
// to the windows behind it. The question is answered later by a click on its
// button, as a user answers it.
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

// A key press or release as the window system delivers it to the window of
// `window`, stamped `ms` (the window system's time) and marked auto-repeated
// or not. A held key comes from an X server as a release and a press stamped
// alike, which Qt marks auto-repeated where it reads both at once.
void keyAsWindowSystem(QWidget* window, QEvent::Type type, Qt::Key key, ulong ms, bool autoRepeat = false);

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
