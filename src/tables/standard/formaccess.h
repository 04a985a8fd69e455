#pragma once
// Reading and writing the named controls of another window, which this area
// cannot include (the flange design window, the EN 1591 panels): they are
// found by window name and control objectName. A window that is not loaded
// (nullptr) is left alone; a control it does not hold fails loudly.
#include <QString>

class QWidget;

namespace stdtables {

// Caption of a label or text of a text box; empty when there is none.
QString childText(const QWidget* form, const char* name);
// Writes a label's caption or a text box's text (its change handler runs).
// false when the window is not loaded.
bool setChildText(QWidget* form, const char* name, const QString& text);
void setChildEnabled(QWidget* form, const char* name, bool on);
// Chooses an option button (its click handler runs when it was not chosen).
void chooseOption(QWidget* form, const char* name);
bool optionChosen(const QWidget* form, const char* name);
// Runs a procedure of a window by name (a slot or Q_INVOKABLE method).
void callProcedure(QWidget* form, const char* name);


}  // namespace stdtables
