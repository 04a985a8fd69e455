#pragma once
// Captions of the pipe shoe window: the four results, the plot's labels and
// the unit captions of the two unit systems.
#include "kit/captionsheet.h"
#include "modules/shoeheat_wind/shoeheatcalc.h"

namespace shoeheat_wind {

inline constexpr const char* kShoeWindow = "Shoeheat";
inline constexpr const char* kShoePlotTitle = "TEMPERATURE GRADIENT v SHOE HEIGHT";

// A calculated result: the results frame with its four values, the plot's
// title, tick labels and axis titles. A refused result gives the cleared
// sheet, so a failed Execute never leaves earlier results showing.
kit::CaptionSheet shoeheatCaptions(const ShoeResult& r);

// No results: every plot label empty, the plot title hidden, the title frame
// in front of the hidden results frame.
kit::CaptionSheet shoeheatClearedCaptions();

// The unit captions of the English or SI option.
kit::CaptionSheet shoeheatUnitCaptions(bool si);

}  // namespace shoeheat_wind
