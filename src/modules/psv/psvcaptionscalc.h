#pragma once
// The captions of the safety-valve window `PSV`: the forces of each case with
// their frames and formula pictures, the sonic-limit display, the reset of
// the results and the unit captions of the two unit systems.
#include "kit/captionsheet.h"
#include "modules/psv/psvcalc.h"

namespace psv {

inline constexpr const char* kPsvWindow = "PSV";

// The width of the framed value boxes of the sonic-limit display (twips).
inline constexpr double kMachValueTwips = 1100;

// A force as its caption: above 100000 " 0.#### e+##", else " ######.##";
// a force that rounds to 0 (below 0.005) " 0.00", never a bare ".".
QString forceCaption(double f);

// Cases 1 and 2: Lblf1go, Lblf2go, Lblf4go, Lblf5go (and Lblf3go, Lblf1f3go
// and the dynamic design force Lblfdgo in the open case), the F3, F1+F3 and
// Fd rows and Imagef3, Imagefd shown in the open case only, the formula
// pictures of the unit system, Framego shown and the other result frames
// hidden, the note Label72, the sonic check (machframe, domach
// "yes"/"no", Label75/Label78 " #.0" with their rows in the open case) and
// the orifice note Lblorifnote, shown when Aa < Ar (so with the liquid case).
kit::CaptionSheet gasCaptions(const GasResult& r);
// showmach: Picmach shown over Framego (hidden under it) with Cp, rhoc " #.000", vapi, Mcv, Fm, 2 Fm " #.0".
kit::CaptionSheet machCaptions(const GasResult& r);
// Case 3: lblf1lc, lblf4lc, the formula pictures of the unit system, Frameliq
// shown and the other result frames hidden.
kit::CaptionSheet liquidCaptions(const LiquidResult& r);
// Case 4: Lblfrup, Picrupsi or Picrupeng, Framerup shown, the others hidden.
kit::CaptionSheet ruptureCaptions(const RuptureResult& r);
// killresults: domach "", every result frame hidden, the sonic values "0.0",
// and the force captions emptied, so no force of an earlier run stays
// readable (the report prints the captions) beside new inputs.
kit::CaptionSheet killresultsCaptions();
// The unit labels of the inputs, pipes, results and sonic display.
kit::CaptionSheet unitCaptions(bool si);

}  // namespace psv
