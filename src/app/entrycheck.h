#pragma once
// The modules' numeric entry check. While a number is typed key by key, its
// partial states stand ("-", ".", "6e", "1.5E-"), so the next key completes
// it; a key that no number can follow from (a letter, a second point, "nan")
// says "Invalid Data Entry" in the program's message box and empties the
// field. When the field loses focus the whole entry is checked: anything but
// an empty field or a finite decimal number ("6e", "-", "1e999") says the same
// and empties it. So a field never holds a value the user did not type, and a
// partial entry never reaches a calculation (Execute's range check refuses
// one still standing, naming the field).
#include <QString>

class QLineEdit;

namespace app {

// What a data file may hold in a numeric box: empty, "-", ".", "-." or a
// finite number (surrounding blanks allowed). Qt Core only.
bool isNumericEntry(const QString& text);
// What a field may hold while a number is typed: empty, or the start of a
// finite number. Qt Core only.
bool isNumberBeingTyped(const QString& text);
// A finished entry: empty, or a finite decimal number. Qt Core only.
bool isFinishedNumber(const QString& text);

// The per-change check (run on every change of a numeric field). Its first
// run on a field also sets the field's focus-out check. Returns whether the
// text stood.
bool checknumber(QLineEdit* field);
// The focus-out check alone, for a window with a per-change check of its own.
// Setting it again does nothing.
void checkNumberOnLeaving(QLineEdit* field);

}  // namespace app
