#pragma once
#include <QString>

namespace kit {

// The leading number of a text: blanks anywhere are skipped, '.' is the decimal
// point whatever the locale, an exponent may follow (E or D), and reading stops
// at the first character that cannot continue the number. A text with no
// leading number (empty, letters) reads 0.
double Val(const QString& text);

}  // namespace kit
