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

// The unit captions of the inputs and result frames for a unit system.
kit::CaptionSheet unitCaptions(bool si);

// killtrunout: the fourteen local results back to "0", the three local rows
// blue, the verdicts and the weld-leg warning hidden (the window disables
// the view buttons). The global results keep their last values.
kit::CaptionSheet killtrunout();
// truncalc's captions: 23 values in the window's units, colour rows,
// verdicts; the weld-leg warning shown when it applies (a run never hides it).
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

// A number as the report prints it without a pattern: its shortest decimal
// form without a 0 before the point, a blank or "-" before it and one blank
// after (0.5 prints " .5 ", -0.182 "-.182 ").
QString printedNumber(double v);

}  // namespace supports
