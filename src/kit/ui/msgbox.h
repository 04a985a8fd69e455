#pragma once
#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace kit {

// The plain system message box, behind one function so that tests can answer
// it without a modal loop.
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// The program's title of its message boxes.
inline const QString kMsgTitle = QStringLiteral("Karvell Help");

struct MsgRequest {
  QString text;
  QString title;
  MsgButtons buttons = MsgButtons::Ok;
  MsgIcon icon = MsgIcon::None;
  // A question whether to replace a user's file (Yes and No, Yes replaces):
  // No is its default button and Escape's answer. (As every box, it takes
  // only a key pressed once it can be read: kit/ui/freshkeys.h.)
  bool replacesFile = false;
};

// The box is parented to the window that raised it (`raisedBy`'s window, else
// the window on top that the person sees, kit/ui/keyboardafterclose.h: the
// results a run has just put up rather than the design window it ran in, as
// a window manager raises a box's parent with it) and stays above every
// window of the program, with or without a window manager: a results window
// shown meanwhile never covers it.
MsgAnswer msgBox(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, const QString& title = kMsgTitle,
                 QWidget* raisedBy = nullptr);

MsgAnswer msgBox(const MsgRequest& request, QWidget* raisedBy = nullptr);

// Asks `text`, a question whether to replace a file (MsgRequest::replacesFile),
// with Yes and No: true for Yes only.
bool replaceConfirmed(const QString& text, MsgIcon icon, const QString& title = kMsgTitle, QWidget* raisedBy = nullptr);

// The box msgBox shows, not yet run: a child of parent, above every window.
// Its text is the request's as it is: a long word (a path of 300 characters)
// wraps inside the box instead of running off the screen, with no character
// inserted to break it.
std::unique_ptr<QMessageBox> makeMsgBox(const MsgRequest& r, QWidget* parent = nullptr);

// The cursor after a refusal: `control` (a field, an option) takes the
// focus, a field with its text selected, once the message the handler shows
// about it is answered, never before. The message shows first and takes the
// focus, so that a screen reader reads it whole; the control's focus coming
// as it opened would cut it short ("OK push button." alone). Where the
// handler shows no message after this call, the control takes the focus as
// the handler returns. A control hidden, disabled or gone meanwhile is left
// alone.
void focusAfterMessage(QWidget* control);
// For a message window as it shows: the control waiting for its answer,
// taken (null when none waits).
QWidget* takeFocusAfterMessage();
// Puts the cursor in `control` now, as focusAfterMessage does once the
// message is answered.
void focusNow(QWidget* control);

// While a handler is installed, msgBox shows nothing and returns its answer.
using MsgHandler = std::function<MsgAnswer(const MsgRequest&)>;
void setMsgBoxHandler(MsgHandler h);
bool hasMsgBoxHandler();

}  // namespace kit
