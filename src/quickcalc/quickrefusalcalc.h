#pragma once
// The quick calculators' refusal: "Input error detected - " and the reason,
// with the field that takes the cursor, on an otherwise empty result.
#include <QString>
#include <QStringList>
#include <initializer_list>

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

// A conflict of the fields named (a wall of half the diameter), the first
// taking the cursor: any may hold the slip, so the window names the one of
// them typed last before the reason (quickcalc::refuseConflict).
template <class Result>
Result conflictError(const char* reason, std::initializer_list<const char*> fields) {
  Result r = inputError<Result>(reason, *fields.begin());
  for (const char* f : fields) r.among << QString::fromLatin1(f);
  return r;
}

}  // namespace quickcalc
