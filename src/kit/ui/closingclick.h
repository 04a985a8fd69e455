#pragma once
// A window that closes on a click (a picker taking the row pressed, a dialog
// closing on OK) leaves the rest of the user's clicks with nothing under
// them: the second press of a double click, its release and the double-click
// event go to whatever window lies beneath, where they would choose an
// option, press a button or pick a row the user never aimed at (typed values
// cleared). One rule, installed once on the application, takes that rest
// away: once a window of the program (not a pop-up) hides while it handles
// a mouse button event (before the event loop runs again), the release of a
// button still held reaches no window, nor does any press or double click
// that follows within the double-click interval of the press before it,
// with its release and the moves while it is held. A press after the interval goes where it
// is aimed, as usual. Times are the window system's event times; where
// events have none (0, made by the program), the time they are handled.
namespace kit {

// Installs the rule on the running QApplication; a second call does
// nothing. The program's start-up and the test main call it.
void installClosingClickRule();

}  // namespace kit
