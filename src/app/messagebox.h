#pragma once
#include <QString>

class QLineEdit;

namespace app {

// The program's own message dialog, as the modules use it.
// An information message (OK only); the caller carries on at once.
void showMessage(const QString& text);
// The refusal of a key typed into `field`: an information message that takes
// the keyboard until it is answered and then gives the focus back to the
// field. While a kit::msgBox handler is installed (tests) it is answered by it
// at once and the focus stays where it is.
void showEntryRefusal(const QString& text, QLineEdit* field);
// A question with OK and Cancel; waits (the event loop keeps running) and
// returns true for OK. While a kit::msgBox handler is installed (tests) the
// question is answered by it and nothing waits. Asked as the window system
// closes a window, it also says what that close took back from a field
// (kit::takeCloseNote).
bool askQuestion(const QString& text);

// The quit question every module asks when it is closed.
inline const char* kQuitQuestion = "Are you sure you want to quit ?   All unsaved data will be lost.";

}  // namespace app
