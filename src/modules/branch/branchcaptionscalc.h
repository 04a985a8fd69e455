#pragma once
// The branch connection's results as captions: the results window of the
// code (b313out or centout) with its frames, messages and colours, and the
// results summary of teedesign. Each sheet starts by blanking every result
// label, colour and frame of the window and the whole summary, so nothing of
// an earlier run shows after a stop.
#include <QStringList>

#include "kit/captionsheet.h"
#include "modules/branch/branchcalc.h"

namespace branch {

inline constexpr const char* kTeedesign = "teedesign";
inline constexpr const char* kB313out = "b313out";
inline constexpr const char* kCentout = "centout";

// The widths of the value boxes of b313out and centout that show a value
// beside its limit (twips): a verdict's digits are what its box holds.
inline constexpr double kB313RatioTwips = 900;      // dhtnh, dbdh
inline constexpr double kB313ValueTwips = 800;      // minrunweld, lwb, the four walls
inline constexpr double kB313DimTwips = 600;        // L4
inline constexpr double kB313RingTwips = 660;       // drmin, maxring
inline constexpr double kB313RingWeldTwips = 700;   // lwr
inline constexpr double kCentWallTwips = 700;       // the four walls
inline constexpr double kCentValueTwips = 800;      // dbidbh, thickratio, minringtk, minringod, pallw
inline constexpr double kCentBalanceTwips = 1000;   // calcs, calcb, pcaps, pcapb

// The value and message labels of each results window that a run writes.
QStringList b313ResultLabels();
QStringList centResultLabels();
// The summary labels of teedesign (Label40 to Label50).
QStringList summaryLabels();

kit::CaptionSheet b313Captions(const B313Result& r);
kit::CaptionSheet centCaptions(const EnResult& r);

// b313out's unit labels for the unit system the window loads in.
kit::CaptionSheet b313UnitCaptions(bool si);

// teedesign's captions per design code and unit system, and the tolerance
// unit labels (gettols).
kit::CaptionSheet codeCaptions(Code code);
kit::CaptionSheet unitCaptions(bool si);
QString toleranceUnit(bool si, bool length);

}  // namespace branch
