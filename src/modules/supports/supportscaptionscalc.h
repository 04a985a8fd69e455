#pragma once
// The pipe support results as captions of the window "Supports": the
// trunnion's Local Stresses (Framelocal) and Global Stresses (Frameglobal)
// frames with their verdicts, the riser's Results frame (Frame6), the unit
// captions of both unit systems, and the value-display entries.
#include <QList>
#include <QPair>

#include "kit/captionsheet.h"
#include "modules/supports/stackcalc.h"
#include "modules/supports/trunnioncalc.h"

namespace supports {

inline constexpr const char* kWindow = "Supports";

// The value boxes of the rows that compare a stress with its allowable, in
// twips: wide enough for the decimals that show a failure by a hair.
inline constexpr double kComparedLocalTwips = 1400;
inline constexpr double kComparedGlobalTwips = 1200;

// The weld leg warnings: the leg against the corroded pipe wall, or against
// the pad it stands on.
inline constexpr const char* kLegOverWall = "Warning !!! Weld leg length is greater than the corroded pipe thickness.";
inline constexpr const char* kLegOverPad = "Warning !!! Weld leg length is greater than the pad thickness.";
// Said beside a pad typed in, on screen and in the report.
inline constexpr const char* kPadWeldNotChecked = "PAD EDGE WELD NOT CHECKED";
// Said beside the local verdict of a run with a pad, on screen and in the
// report: the local stresses are the wall's with the pad, at the trunnion's
// root (WRC 107 / WRC 537 practice checks the shell at the pad's edge too).
inline constexpr const char* kPadEdgeNotChecked = "At the trunnion's root only: run pipe at the pad's edge not checked.";
// The band under the verdicts, above the result frames (3615 to 3960
// twips): the weld leg warning's place, 255 high; with a pad, the pad's note
// and the warning under it, a line of 7 pt each.
inline constexpr int kLegWarnTop = 3680;
inline constexpr int kLegWarnHeight = 255;
inline constexpr int kPadEdgeTop = 3625;
inline constexpr int kPadBandLine = 165;
inline constexpr int kLegWarnBelowPadTop = kPadEdgeTop + kPadBandLine + 5;

// The unit captions of the inputs and result frames for a unit system.
kit::CaptionSheet unitCaptions(bool si);

// killtrunout: the fourteen local results back to "0", the three local rows
// blue, the verdicts, the pad's note and the weld-leg warning hidden (the
// window disables the view buttons). The global results keep their last
// values.
kit::CaptionSheet killtrunout();
// truncalc's captions: 23 values in the window's units, colour rows,
// verdicts; with a pad, its note under the local verdict and the pad's edge
// weld note beside the pad; the weld-leg warning shown when it applies (a
// run never hides it), under the pad's note when both show.
kit::CaptionSheet trunnionCaptions(const TrunnionResult& r, bool si);
// The trunnion's eight value-display entries: (label, text), names in
// Label1..8 and values in calculation units in Label21..28.
QList<QPair<int, QString>> trunnionValueDisplay(const TrunnionInput& in, const TrunnionResult& r);

// killstackout: Frame6 hidden and its 21 result labels emptied; the verdict
// and the colours stay.
kit::CaptionSheet killstackout();
// stackcalc's captions on Frame6.
kit::CaptionSheet stackCaptions(const StackResult& r, bool si);

// A negative net vertical load is taken by its size (every ring stress
// changes sign; the checks compare magnitudes); the window and the report say
// which way it acts.
inline constexpr const char* kUpwardLoad = "Fv is negative: the load acts upward.";
inline bool actsUpward(double fv) { return fv < 0; }

// The riser's maximum shear takes each part by its size, on the edge and face
// where they add; said under the results and in the report (UTF-8).
inline constexpr const char* kWorstFace =
    "Tmax on the worst edge and face: whichever way Fv acts, one edge (or ring) is pulled, so each stress adds by "
    "its size.";
// The formula of the shown maximum shear (UTF-8).
inline constexpr const char* kMaxShearFormula = "0.5 (|σCp| + |σCt| + |σCb|)";

// A number as the report prints it without a pattern: its shortest decimal
// form without a 0 before the point, a blank or "-" before it and one blank
// after (0.5 prints " .5 ", -0.182 "-.182 ").
QString printedNumber(double v);

}  // namespace supports
