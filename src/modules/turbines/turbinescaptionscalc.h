#pragma once
// The turbine and compressor evaluation as captions of the results window
// nemaout: the start of a run, the equivalent-diameter step and every result
// with its colour.
#include <QStringList>

#include "kit/captionsheet.h"
#include "modules/turbines/turbinescalc.h"

namespace turbines {

inline constexpr const char* kNemaout = "nemaout";

// Display patterns of the results window.
// Dc, calculated (calcdc) and used by the run (Label33), with digits enough
// that the limits worked from the Dc shown are those shown.
inline constexpr const char* kDcPattern = " ####.0000";
inline constexpr const char* kFnPattern = " ##.000";       // Label60
inline constexpr const char* kBig = " ######.#";
inline constexpr const char* kAllow = " #####.#";

// The widths of the boxes of nemaout that show a load beside its limit
// (twips): FR + MR/3 and its allowable, a directional sum and its limit, the
// combined load and its allowable.
inline constexpr double kNozzleLoadTwips = 1300;
inline constexpr double kNozzleAllowTwips = 1200;
inline constexpr double kDirectionalTwips = 1100;
inline constexpr double kCombinedTwips = 1600;

// A load in its pattern (kBig, kAllow) with `more` decimals beyond it; one
// that rounds to nothing shows its units digit (" 0."), never a lone point.
QString loadText(double v, const QString& pattern, int more = 0);

// The nine diagnostics cells of nozzle k (1 to 4), in Result diag order.
QString diagCell(int i, int k);
// lblmmx1 .. lblmmz4: axis 0..2, nozzle 1..4.
QString momentCell(int axis, int k);

// clearott: the 36 diagnostics cells and the 12 lblmm cells blanked.
kit::CaptionSheet clearott();

// The start of a run: unit captions by units, result groups and verdicts
// hidden.
kit::CaptionSheet startOfRun(bool si);

// A complete evaluation (r.fatal empty).
kit::CaptionSheet captions(const Result& r);

// Told beside an acceptance that rests on a factor fn above the code's own
// multiple (Result::fnNote), on screen and on the report.
QString fnNoteText(double fnCode);
// Beside that note: how far the loads stand from the code's own limits (fn
// at its multiple): the combined load, and the highest other check where it
// is over its limit; one sentence each.
QStringList fnShareSentences(const Result& r);

// The report's title by analysis basis ("" for an unknown tag).
QString reportTitle(const QString& source, const QString& codeTitle);

}  // namespace turbines
