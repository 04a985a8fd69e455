#pragma once
#include <QString>

namespace kit {

// Number to text through a display pattern, as the windows and reports write
// their captions: '0' is a digit that is always shown, '#' a digit shown only
// when significant, '.' the decimal point (always shown when the pattern has
// one, so Format(5, "#.") is "5."), "e+"/"e-" (or "E+"/"E-") start a scientific
// exponent, any other character is copied. Up to three sections split by ';'
// (positive;negative;zero). The value is rounded half away from zero on its
// 15-significant-digit decimal form. A negative value that rounds to zero
// shows no sign. A minus sign stands against the number, after any blanks
// the pattern leads with: " -12.30" for " ###0.00", never "- 12.30".
QString Format(double value, const QString& pattern);

// A result caption held to a box of `widest` characters: the pattern's text
// where it fits, else the number in exponent form, so that a value too wide
// for its box is shown whole and never cut or run past the box.
QString FormatWithin(double value, const QString& pattern, int widest,
                     const QString& exponentPattern = QStringLiteral(" 0.## e+##"));

// The general text of a number (a number written into a caption or a text
// without a pattern): up to 15 significant digits, no trailing zeros,
// scientific form ("1E+15", "1.5E-05") outside the fixed range.
// 25.4 * 4.25 gives "107.95".
QString generalText(double value);

// The same for a single-precision value: up to 7 significant digits.
QString generalTextSingle(float value);

// The general text with a leading blank for non-negative values ("Str").
QString Str(double value);

}  // namespace kit
