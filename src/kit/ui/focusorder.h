#pragma once
// Where the focus goes when the control holding it goes away, and a frame
// that holds the focus while it shows over its window as a panel. A keyboard
// user always knows where the next key acts: never nowhere, never on a
// control that cannot be seen, never on one that happened to come next while
// a handler was half-way through hiding and showing frames.
#include <QObject>
#include <QPointer>

class QWidget;

namespace kit {

// Puts the cursor in `control` from code (a refusal, a Clear, a frame that
// opens or locks): a field holding text has all of it selected, so that what
// is typed replaces it, as Tab into it does; another control just takes the
// focus. In a window not yet shown or not active it is the control the
// window opens on, and the window's opening selects it then.
void putCursorIn(QWidget* control);

// Installs, once on the running application, the rule that a window opening
// with the cursor in a field (the first control to take the focus after the
// window shows, by its activation or by code) has the field's text selected;
// a window activated again (a message answered, another window closed)
// leaves the caret where it was, and a click into a field places the caret.
// The keyboard rules install it (kit/ui/keyboardrules.h).
void selectFieldsAsWindowsOpen();

// The control Tab reaches from `from` in its window, as Tab chooses it:
// showing, enabled and taking the focus by Tab (an option group at its chosen
// option), round past the last to the first; `from` itself is passed over.
// With `within`, only its controls count (round inside it). nullptr when none.
QWidget* nextTabStop(const QWidget* from, bool forward = true, const QWidget* within = nullptr);

// Held by a handler that may hide or disable the control the user pressed it
// with, or the frame that holds it ("User Design" locks the design basis it
// sits in, "Global" swaps its result frame for another). When the handler is
// done and that control no longer takes the focus, the focus goes on to the
// next Tab stop after it, as the window then stands; when the control is back
// (hidden and shown again), the focus is back on it. A handler that puts the
// focus on a control of its own choosing (a refused field) keeps it there.
class PassFocusOn : public QObject {
 public:
  explicit PassFocusOn(QWidget* window);
  ~PassFocusOn() override;
  PassFocusOn(const PassFocusOn&) = delete;
  PassFocusOn& operator=(const PassFocusOn&) = delete;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QWidget> held_;
  bool movedByQt_ = false;  // the focus last moved in the window by Qt itself
};

// Makes `panel`, a frame its window shows over part of itself with its own
// closing button (a set-up panel closed by its OK), hold the focus while it
// shows: on opening the focus moves to its first Tab stop; Tab and Shift+Tab
// go round its controls only; the window's controls it lies over, or whose
// prompts it lies over, are no Tab stops. When it hides, those controls take
// the focus exactly as before and the focus goes back to the control that had
// it when the panel opened (the button that opened it). The rule lives as long
// as the panel.
void holdFocusWhileShown(QWidget* panel);

}  // namespace kit
