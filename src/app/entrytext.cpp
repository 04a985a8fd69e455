// The text rules of the numeric entry check, Qt Core only: the data-file check
// holds numeric text fields to the same rule and is fuzzed without widgets.
#include <QRegularExpression>
#include <cmath>

#include "app/entrycheck.h"

namespace app {

namespace {

// The text as a whole number in the "C" format (sign, digits, point,
// exponent, surrounding blanks), finite.
bool isFiniteNumber(const QString& text) {
  static const QRegularExpression re(QStringLiteral(R"(^\s*[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?\s*$)"));
  if (!re.match(text).hasMatch()) return false;
  bool ok = false;
  const double v = text.trimmed().toDouble(&ok);
  return ok && std::isfinite(v);
}

}  // namespace

bool isNumericEntry(const QString& text) {
  // A blank is a value the program voided (" ", as an expansion asked for
  // again is written): read back as the empty box it stands for.
  if (text.trimmed().isEmpty() || text == QLatin1String(".") || text == QLatin1String("-") || text == QLatin1String("-."))
    return true;
  return isFiniteNumber(text);
}

bool isFinishedNumber(const QString& text) { return text.trimmed().isEmpty() || isFiniteNumber(text); }

bool isNumberBeingTyped(const QString& text) {
  // A start of a number: a sign, digits with at most one point, then an
  // exponent that may still lack its sign or digits; the exponent needs a
  // digit before it ("e5" is no number's start).
  static const QRegularExpression start(QStringLiteral(R"(^\s*[+-]?(\d*\.?\d*)([eE][+-]?\d*)?\s*$)"));
  const QRegularExpressionMatch m = start.match(text);
  if (!m.hasMatch()) return false;
  static const QRegularExpression digit(QStringLiteral("\\d"));
  const QString mantissa = m.captured(1), exponent = m.captured(2);
  // No digit yet: only the starts the check always let stand ("", "-", ".",
  // "-."); a lone "+" or blank is no start a user types.
  // A blank text the program set (a value voided, " ") is no number yet
  // either; a blank typed is refused as its key before this.
  if (!mantissa.contains(digit)) return exponent.isEmpty() && isNumericEntry(text.trimmed());
  // A start that already reads as a whole number must be a finite one:
  // "1e999" stays too large whatever follows.
  const bool whole = exponent.isEmpty() || exponent.back().isDigit();
  return !whole || isFiniteNumber(text);
}

QString entryReason(const QString& refused) {
  for (const QChar c : refused) {
    // A dash or minus sign of a document or another script (U+2212 as a
    // report prints it, an en dash a word processor makes of "-"): it looks
    // like the keyboard's minus, so the message says which it is.
    if ((c.category() == QChar::Punctuation_Dash && c != QLatin1Char('-')) || c == QChar(0x2212))
      return QStringLiteral("\"%1\" is not the keyboard's minus sign \"-\".").arg(c);
    // "1,500" is one and a half in much of Europe and fifteen hundred in a
    // report grouped by thousands: neither is taken, and the message says
    // how the number is written.
    if (c == QLatin1Char(','))
      return QStringLiteral("a number holds no comma: its decimal point is \".\", and its thousands are not grouped.");
    // A full-width or another script's digit looks like one of 0 to 9.
    if (c.isDigit() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
      return QStringLiteral("\"%1\" is not one of the keyboard's digits 0 to 9.").arg(c);
  }
  return {};
}

}  // namespace app
