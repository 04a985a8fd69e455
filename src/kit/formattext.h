#pragma once
#include <QString>

namespace kit {

// A text through a display pattern, as a report formats a caption or a cell:
// a text that reads as a decimal number (blanks around it, an optional sign,
// digits with at most one point, an exponent letter right after the last
// digit) is formatted as that number with Format; any other text, such as a
// scientific caption with a blank before its exponent, comes back unchanged.
// An empty text gives an empty result.
QString FormatText(const QString& text, const QString& pattern);

// Whether a text reads as a decimal number in the sense above.
bool isDecimalText(const QString& text);

}  // namespace kit
