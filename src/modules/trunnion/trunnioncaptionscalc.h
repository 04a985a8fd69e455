#pragma once
// The trunnion check as captions: the results window `Y5000out`, the value
// display `check` and the limit window `y5000fatal`.
#include "kit/captionsheet.h"
#include "modules/trunnion/trunnioncalc.h"

namespace trunnion {

inline constexpr const char* kOut = "Y5000out";
inline constexpr const char* kCheck = "check";
inline constexpr const char* kFatal = "y5000fatal";

inline constexpr const char* kPipeTitle = "PIPE TRUNNION TO ASME III App. Y-5000(2008a) and Case N-392-3 ";
inline constexpr const char* kElbowTitle =
    "ELBOW TRUNNION TO ASME III App. Y-5000(2008a), Case N-392-3 and EPRI TR-107453";

// The widths, in twips, of the boxes that show a value beside the limit it is
// held to: the check table's value and allowed cells, the weld equations' and
// their allowed stresses', and the limit window's beta, gamma and Tor.
inline constexpr int kTableCellTwips = 1300;
inline constexpr int kWeldCellTwips = 1200;
inline constexpr int kFactorCellTwips = 1200;

// Result values "#0.000", moduli and inertias " 0.#### e+##", status cells
// "OK" (black) or "*FAIL*" (red), the verdict in `lblwarn1` and, for a fillet
// weld whose hidden Y-5410 table failed, the failed rows in `lblwarn2`, each
// with its shown value and allowed stress ("SNTS: 497.231 > 440.000"),
// separated by kFailedSeparator.
// A failure never stands beside equal numbers: a stress a hair over its
// allowed stress and that allowed stress take, both, the decimals that show
// it over (74.71828 beside 74.71827), as many as the box holds; a failure by
// less than the box's last decimal shows the stress one unit of that decimal
// above the allowed stress. A beta, gamma or Tor a hair outside its range
// takes the decimals that show it outside (1.0000001 beside "0.3 <= Beta <=
// 1.0"). The verdicts are taken on the unrounded values.
// A limit failure fills `y5000fatal` only; a refusal writes nothing.
inline constexpr const char* kFailedSeparator = ";  ";
// Y-5000 takes every load by its size (its stresses add magnitudes): a load
// typed with a minus sign is shown and printed as typed, and said so while
// one is.
inline constexpr const char* kLoadsBySize = "A load typed with a minus sign is taken by its size.";
kit::CaptionSheet trunnionCaptions(const TrunnionResult& r);

// `outputunits`: the unit cells of `Y5000out`.
kit::CaptionSheet trunnionUnitCaptions(bool si);

}  // namespace trunnion
