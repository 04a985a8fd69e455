#pragma once
// The captions of an acoustic fatigue run: on the input window
// `Acousticfatigue` the source sound power, the source Mach number, the
// section 1 diameter and the chart notes; on the recommendations window
// `Acousticfatigue2` the 42 table cells with their colours, the three
// recommendation frames, the summary verdicts and the `overmach` flag.
#include "kit/captionsheet.h"
#include "modules/acoustic/acousticcalc.h"

namespace acoustic {

inline constexpr const char* kInputWindow = "Acousticfatigue";
inline constexpr const char* kTableWindow = "Acousticfatigue2";

inline constexpr const char* kSpExceeded = "SP Limit Exceeded";
inline constexpr const char* kAboveGraph = "WARNING - ONE OR MORE RESULT(S) ABOVE GRAPH !";
inline constexpr const char* kBelowGraph = "One or more result(s) below graph !";
inline constexpr const char* kSpComplied = "Sound power limits are complied with.";
inline constexpr const char* kSpFailed = "Sound power level EXCEEDED";
inline constexpr const char* kVelComplied = "Fluid velocity limits are complied with.";
inline constexpr const char* kVelFailed = "Fluid velocity limit EXCEEDED";
// Beside a row whose gas reaches Mach 1 (Row::chokes).
inline constexpr const char* kChokes = "Chokes at this bore";

// The stems of the table's columns, left to right (cells stem0 .. stem5).
inline constexpr const char* kColumns[] = {"spl", "overdb", "act", "ds", "m", "ms", "ml"};
// The widths of those columns' cells (twips): a verdict's digits are what
// its cell holds.
inline constexpr double kColumnTwips[] = {660, 600, 840, 600, 645, 540, 705};
// The width of the source's framed Mach number box on the input window (twips).
inline constexpr double kSourceMachTwips = 855;
// The note beside each row, right of the table (choke0 .. choke5).
inline constexpr const char* kChokeNote = "choke";

// A run's captions. Every cell is written ("0.0" for rows not in use), so
// the sheet replaces all of a previous run. A refused run gives an empty
// sheet: the windows keep what they show. A failure never stands beside
// equal numbers: a velocity over its limit and the limit take the decimals
// that set them apart, an excess over the sound power limit the decimals
// that show it above 0, and a Mach number below 1 the decimals that show it
// below 1 (beside no choke note), as far as their cells hold them; past
// them the velocity (the excess, the Mach number) reads one unit of its last
// decimal past its limit.
kit::CaptionSheet acousticCaptions(const Result& r);

}  // namespace acoustic
