#pragma once
// The quick calculators' refusal: "Input error detected - " and the reason,
// with the field that takes the cursor, on an otherwise empty result.
#include <QString>

namespace quickcalc {

inline constexpr const char* kInputErrorPrefix = "Input error detected - ";
// The reason given when the inputs take a result beyond double range.
inline constexpr const char* kTooLarge = "Values too large";

template <class Result>
Result inputError(const char* reason, const char* field) {
  Result r;
  r.fatal = QString::fromLatin1(kInputErrorPrefix) + QString::fromLatin1(reason);
  r.focus = QString::fromLatin1(field);
  return r;
}

}  // namespace quickcalc
