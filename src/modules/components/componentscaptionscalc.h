#pragma once
// The pressure component results as captions: the blind and cap boxes of
// Varicomp, the mitre results windows with Varicomp's summary, the reducer
// results window; and the title, row and unit captions that follow the
// component, the code and the units.
#include "kit/captionsheet.h"
#include "modules/components/componentscalc.h"

namespace components {

inline constexpr const char* kVaricomp = "Varicomp";
inline constexpr const char* kB313mitreout = "b313mitreout";
inline constexpr const char* kCenmitreout = "cenmitreout";
inline constexpr const char* kB313redout = "b313redout";

// The width of the value boxes of Varicomp's mitre summary, the narrowest
// that show the least radius and the allowable pressure (twips).
inline constexpr double kSummaryValueTwips = 855;

inline const char* const kBlindNote = "Corrosion allw. is added to BOTH sides of the blind.";
inline const char* const kAsmeCapNote = "ASME VIII approximation of 2:1 elliptical head";
inline const char* const kCenCapNote = "CEN para. 6.2.6.4  - Elliptical Heads.";
inline const char* const kAcceptable = "Acceptable - Allowable pressure exceeds specified design pressure";
inline const char* const kStopped = "Fatal error detected - calculation stopped.";
inline const char* const kNoJunctionCheck = "Appendix 1-5 junction check not made (tables not in program).";

// Frame6 of Varicomp.
kit::CaptionSheet blindCaptions(const BlindResult& r, bool si);
// Frame2 of Varicomp; under CEN the note and blank values. Below UG-32(d)'s
// ts/L 0.002 the range note (capnote) says what is not checked, and tmin is
// shown red and heard with kCapPastRange; past the thin-head formula the
// note names the limit passed and tmin is red, heard with kCapPastThinHead.
kit::CaptionSheet capCaptions(const CapResult& r);
// The range note of a cap below ts/L 0.002 or past the thin-head formula;
// empty inside the range.
QString capRangeNote(const CapResult& r);
inline const char* const kCapPastRange = "below ts/L 0.002: App. 1-4(f) not checked";
// Past the thin-head formula (a required thickness of D/6 or more, or P/SE
// above 0.385): the note names the limit passed, tmin shows red, heard so.
inline const char* const kCapPastThinHead = "special consideration required (B31.3 304.1.2(b))";
// The mitre results window of the code (units, frames, values, verdict and
// colours) and Varicomp's summary mirrored from it, as a run on a freshly
// loaded results window leaves them.
kit::CaptionSheet mitreCaptions(const MitreResult& r);
// b313redout: units, the reducer's walls, angle and ratios; the Appendix 1-5
// rows blank with the note.
// Past 1-4(e)'s half-apex angle of 30 deg, alpha is red, heard with
// kConePastRange, and Label38 says the cone walls are not checked.
kit::CaptionSheet redCaptions(const RedResult& r, bool si);
inline const char* const kConePastRange = "over 30 deg: App. 1-4(e) does not apply";

// dotitle: Varicomp's title and the diameter, wall, factor and stress row
// captions for the component and code (nothing for no component).
kit::CaptionSheet titleCaptions(Component c, bool cen);

// The unit captions of Varicomp for the unit system; the tolerance labels
// follow their length options (Option5, Option7, Option3) and the blind.
struct UnitState {
  Component component = Component::None;
  bool option5 = false, option7 = false, option3 = false;
};
kit::CaptionSheet unitCaptions(bool si, const UnitState& u);

}  // namespace components
