#pragma once
// The results windows' captions of an ASME VIII Div 2 flange calculation:
// the Div 2 relabelling of the windows, every number in its window's pattern
// and display unit, the percentage checks on the numbers as shown, the
// verdict and the non-mandatory warning flags.
#include "flange/calc/asmediv2calc.h"
#include "flange/calc/flangecaptionscalc.h"

namespace flange {

// The title of every Div 2 case on the results window.
inline constexpr const char* kDiv2Title = "ASME VIII Div 2 WN RF Analysis";

FlangeResult asmeDiv2Captions(const FlangeInput& in, const Div2Calc& calc);

// The calculation procedure of the flange design window for ASME VIII-2:
// weld neck, slip-on, lap joint and flat plate.
FlangeResult calcasme2(const FlangeInput& in);

}  // namespace flange
