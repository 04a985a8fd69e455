#pragma once
// The modules' numeric entry check (checknumber), run on every change of a
// numeric field: the partial entries "", ".", "-" and "-." pass while typing;
// any other text that is not a finite decimal number (letters, "nan", "inf",
// "1e999") says "Invalid Data Entry" in the program's message box and empties
// the field. Returns whether the text stood.
#include <QString>

class QLineEdit;

namespace app {

bool isNumericEntry(const QString& text);
bool checknumber(QLineEdit* field);

}  // namespace app
