#pragma once
// Where the keyboard goes as a window that holds it closes (a message, a
// question, a refusal, a dialog of Qt's, a window beside the results such as
// the flange "Non-Mandatory Warnings"), one rule for every window of the
// program: to the window the closing one hands the cursor back to (the field
// a refusal names, handsCursorTo), else to the window on top that the person
// sees. A window manager gives the keyboard back to the window that had it
// before, which may lie wholly hidden under another (the flange design
// window under the results its Execute put up with the warnings): Alt+F4,
// Escape and Space meant for the results then acted there unseen, and a
// screen reader followed the focus into it. So once what closed the window
// has run, the window the rule names is raised where it is not on top and
// made the active window; on an X server the keyboard goes to it before the
// closing window leaves the screen (kit/ui/freshkeys.h), so no window
// manager hands it elsewhere meanwhile.

class QWidget;

namespace kit {

// The program's window on top that the person sees, `leaving` left out: of
// the windows shown that take the keyboard (not minimised; no pop-up, tool
// tip or window that refuses the focus), the highest in the stacking order.
// A modal window showing is that window. On an X server the order is the
// server's (a window manager's frames, and what it raised, included), a
// window shown and not yet on the screen counting as on top; elsewhere it is
// the order the program showed, raised and activated its windows in (a
// window made active is raised, as a window manager does), a window kept
// above the others above them.
QWidget* topWindowSeen(const QWidget* leaving = nullptr);

// `control` takes the cursor once `closing` (a message, a refusal) is
// answered: its window takes the keyboard as `closing` closes, raised where
// it is not on top. Null: none does.
void handsCursorTo(const QWidget* closing, QWidget* control);

// The window that takes the keyboard as `closing` closes, by the rule above.
QWidget* keyboardAfterClose(const QWidget* closing);

// Installs the rule above on the running QApplication; a second call does
// nothing. Every window's construction runs it.
void installKeyboardAfterCloseRule();

}  // namespace kit
