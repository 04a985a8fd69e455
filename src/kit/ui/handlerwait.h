#pragma once

class QAbstractButton;
class QObject;
class QTimerEvent;
class QWidget;

namespace kit {

// A wait inside a handler (a message box or question waiting for its answer,
// a file dialog, the print service, DoEvents) runs the event loop, so other
// handlers could run before the waiting one resumes. Every nested event loop
// of the program is held in one of these, and so is every modal window for
// as long as it shows, whoever showed it (a message box, the refusal of a
// key, Qt's own questions inside a file dialog: the window waited on is the
// modal window). While any is open:
// - No action runs a handler of a window the wait covers: every window that
//   existed when the wait began, except the window the wait itself waits on
//   (named here, or made after the wait began: the message, the file
//   dialog, the "Printing" window). A press through the accessibility
//   interface (a screen reader's "activate", voice control, switch access,
//   any automation) does nothing there; a mouse click, key or shortcut that
//   gets past the window system is refused; a click already animating (a
//   press action's, a shortcut's) that lands while the wait covers its
//   button is dropped. A drop-down or menu belongs to the window it drops
//   from. Refused input is dropped, never delivered after the wait; the
//   window system's is refused at the window it comes to, before a click
//   could move the focus there.
// - No item view there (a list, table or tree: the program's own, or Qt's
//   inside a file dialog) takes a selection: the accessibility interface
//   selects nothing in it, and a row it unselects runs no handler and is
//   selected again once the wait ends; a field takes no text nor focus.
// - The newest wait that names a window decides: a window waited on is
//   usable under the waits around it, and covered by one opened inside it
//   (a file dialog under its own question).
// - A window that is unloaded runs Form_Unload, hides and leaves the
//   registry at once, but is destroyed only after the last wait has ended,
//   so no handler ever resumes in a destroyed window.
class HandlerWait {
 public:
  // `own`: the window the wait waits on, shown before the wait began.
  explicit HandlerWait(const QWidget* own = nullptr);
  ~HandlerWait();
  HandlerWait(const HandlerWait&) = delete;
  HandlerWait& operator=(const HandlerWait&) = delete;
  // A wait is open somewhere on the stack.
  static bool open();
  // Whether an open wait covers the window of `w`: its handlers run nothing.
  static bool covers(const QWidget* w);
};

// Whether an assistive tool's action, edit, caret or choice reaches `w` as
// the keys and the pointer could: it shows (itself, and every frame and
// window it stands in), it is not greyed, no panel shown over it hides it
// whole (kit/ui/covered.h) and no wait covers its window. The accessibility
// interface reaches controls the keys and the pointer cannot (a hidden OK
// pressed wrote a window's design over a file; a greyed field took a
// number), so such a control takes none of them. A button's animated click
// (a press action's, 100 ms long) is judged again as it lands: one that can
// no longer be pressed then (greyed by an option chosen meanwhile, a message
// shown) is dropped.
bool takesAssistiveInput(const QWidget* w);

// `e` is the landing of `b`'s animated click (a press action's, a button's
// shortcut's): Qt clicks the button as it lands, 100 ms after the press.
bool landsAnimatedClick(QAbstractButton* b, const QTimerEvent* e);

// The window whose handlers a control runs: a drop-down list or menu runs
// those of the window it drops from.
const QWidget* handlerWindow(const QWidget* w);
// The top-level widget a window of the window system (a QWindow) shows, or
// null where it shows none.
QWidget* widgetShownIn(const QObject* window);

// Installs the rule above on the running QApplication (the refusal of
// accessible presses, clicks and keys); a second call does nothing. Every
// window's construction runs it.
void installHandlerWaitRule();

namespace detail {
// What the windows layer's HandlerWait tells the rule as a wait opens and ends.
void beginCover(const HandlerWait* wait, const QWidget* own);
void endCover(const HandlerWait* wait);
}  // namespace detail

}  // namespace kit
