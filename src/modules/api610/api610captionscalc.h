#pragma once
// The pump nozzle evaluation as captions: the local-load labels of the input
// window, the results window (its groups arranged by arrangement, units and
// source of the allowables) and the value display.
#include <QStringList>

#include "kit/captionsheet.h"
#include "modules/api610/api610calc.h"

namespace api610 {

inline constexpr const char* kEqptloads = "Eqptloads";
inline constexpr const char* kApipumpout = "apipumpout";
inline constexpr const char* kCheck = "check";

// The widths of the results window's boxes that show a value beside its
// limit (twips): the F.1.2 (a) loads and allowables, F1 and F2 and their
// limit Fn, the F.1.2 (c) sums and limits, the F.2 stresses and allowable.
inline constexpr double kLoadCellTwips = 1000;
inline constexpr double kRatioTwips = 700;
inline constexpr double kRatioLimitTwips = 600;
inline constexpr double kCombinedCellTwips = 1000;
inline constexpr double kStressCellTwips = 1340;

inline constexpr const char* kWithin = "Within Allowable";
inline constexpr const char* kExceeded = "Exceeded !!";

// The eighteen local-load labels: suction forces, moments, vector, then the
// discharge the same.
extern const char* const kLocalLabels[18];
// The entry fields they come from, in the same order.
extern const char* const kEntryFields[18];
// The values of a PumpLoads in that order.
std::array<double, 18> flatten(const PumpLoads& p);
PumpLoads unflatten(const std::array<double, 18>& v);

// Local-load labels as plain number text; empty for a value that is no number.
kit::CaptionSheet localCaptions(const PumpLoads& local);

// Every result caption of the results window emptied and blue, verdict lines
// hidden: what each Execute starts from.
kit::CaptionSheet blankResults();

// Groups, unit captions and row titles of the results window.
kit::CaptionSheet arrangement(bool si, Arrangement arr, bool userSuc, bool userDis);

// A complete evaluation (r.fatal empty), with the arrangement of the window.
kit::CaptionSheet captions(const Result& r, bool userSuc, bool userDis);

}  // namespace api610
