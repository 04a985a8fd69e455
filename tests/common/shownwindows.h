#pragma once
// Every loaded window as a run leaves it, by window and control, to compare
// a window kept and filled again (kit::Form::keepForLoadingAgain) with one a
// new session makes: whether the window shows, its picture as drawn, the
// control it gives the focus to, and
// every control's class, place, size, font, colours, tip, marks, words,
// field text and typing, and what a screen reader hears of it.
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>

namespace testkit {

using ShownWindows = std::map<std::string, std::string>;

// The windows loaded but the main menu and those named in `leftOut`.
ShownWindows shownWindows(const QStringList& leftOut);

// Every window destroyed, those kept for loading again too, as a new
// session starts.
void newSession();

// Every field's text and every option's state of an input window, to check
// that two sessions typed the same case.
QStringList inputsOf(const QWidget* window);

// Windows kept and filled again (`kept`) show control by control what a new
// session's (`fresh`) show, and nothing more.
void expectShownAlike(const ShownWindows& kept, const ShownWindows& fresh);

}  // namespace testkit
