#pragma once
// The quick calculators' refusal: "Input error detected - " and the reason,
// with the field that takes the cursor, on an otherwise empty result.
#include <QString>

namespace quickcalc {

template <class Result>
Result inputError(const char* reason, const char* field) {
  Result r;
  r.fatal = QStringLiteral("Input error detected - ") + QString::fromLatin1(reason);
  r.focus = QString::fromLatin1(field);
  return r;
}

}  // namespace quickcalc
