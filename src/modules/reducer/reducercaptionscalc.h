#pragma once
// The conical reducer's results as captions: the global results window, the
// local stress window, the two value displays and the input window's Print
// button; the unit captions of the three windows; the blank sheet Execute
// starts from.
#include <QStringList>

#include "kit/captionsheet.h"
#include "modules/reducer/reducercalc.h"

namespace reducer {

inline constexpr const char* kReducer = "Reducer";  // input window
inline constexpr const char* kRedout = "Redout";    // global results
inline constexpr const char* kRedout1 = "redout1";  // local stresses
inline constexpr const char* kRedhelp = "Redhelp";  // help notes
inline constexpr const char* kCheck = "check";      // value displays
inline constexpr const char* kCheck1 = "Check1";

// One row of a local stress frame: caption, then per location the value and
// mark labels [LargeCyl, LargeCone, SmallCyl, SmallCone].
struct LocalRow {
  const char* caption;
  const char* value[4];
  const char* mark[4];
};
extern const LocalRow kInternalRows[12];
extern const LocalRow kExternalRows[12];

// Value and mark labels of Redout and redout1 that a run writes.
QStringList redoutResultLabels();
QStringList redout1ResultLabels();

// Every result label of both results windows emptied, the verdict blank and
// Print hidden: what a refused Execute or a unit switch leaves.
kit::CaptionSheet blankResults();

// A complete run's captions (r.fatal empty).
kit::CaptionSheet captions(const Result& r);

// The unit captions of the input window, Redout and redout1 (Opteng_Click,
// Optsi_Click); the tolerance label as in percent mode.
kit::CaptionSheet unitCaptions(bool si);

// The tolerance row's unit: "%" or the length unit.
QString toleranceUnit(bool si, bool lengthTol);

}  // namespace reducer
