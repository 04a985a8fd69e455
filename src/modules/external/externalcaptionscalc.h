#pragma once
// Captions of the external pressure windows from a calculation: the input
// window `vaccol1` (ratios, factors, Pa, inertias, verdict colours, panels),
// the Factor A steps `diaga`, the Factor B steps `diagb` and the stiffener
// table `stiff`, with the windows' number patterns.
#include <QString>

#include "kit/captionsheet.h"
#include "modules/external/externalcalc.h"

namespace external {

inline constexpr const char* kMain = "vaccol1";
// The width of the framed available and required inertia boxes of vaccol1 (twips).
inline constexpr double kInertiaTwips = 915;
inline constexpr const char* kDiagA = "diaga";
inline constexpr const char* kDiagB = "diagb";
inline constexpr const char* kStiff = "stiff";
// The user section plot on `vaccol1`: its labels and leader lines.
inline constexpr const char* kPlot = "Picuserplot";

inline constexpr const char* kNoteCharts = "Factors A and B from charts. ";
inline constexpr const char* kNoteBelowChart = "Below chart temp. Lowest curve used ";
inline constexpr const char* kNoteElastic = "Left of material line. Young's mod. used ";
inline constexpr const char* kWallIncluded = "Pipe wall stiffness INCLUDED.";
inline constexpr const char* kWallExcluded = "Pipe wall stiffness EXCLUDED.";
// The UG-29 verdict under the inertia pair of vaccol1, in the report's words.
inline constexpr const char* kInertiaVerdict = "lblinertiaverdict";
inline constexpr const char* kAcceptable = "Results Acceptable";
inline constexpr const char* kNotAcceptable =
    "Results NOT Acceptable. Attention to reinforcement is required.";

// The unit captions a unit option writes on `vaccol1` and `stiff`.
void unitCaptions(Units units, kit::CaptionSheet& sheet);

// Every caption a calculation writes. Result panels are shown only for a
// computed Pa or inertia check.
kit::CaptionSheet captions(const Result& r);

// UG-29 verdict: the required moment of inertia not above the available one,
// compared unrounded (a ring 17 % short must not pass on ".02 / .02").
bool inertiaAcceptable(const Result& r);
QString inertiaVerdict(const Result& r);

// The available (`Label28`) and required (`Label29`) inertia as shown, with
// enough digits that the shown pair supports the verdict.
struct InertiaTexts {
  QString available, required;
};
InertiaTexts inertiaTexts(const Result& r);

}  // namespace external
