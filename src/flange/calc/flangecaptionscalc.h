#pragma once
// The flange results windows' captions of a calculation result: every number
// formatted with its window's pattern and converted to the display units, the
// colours, the labels each case hides or moves, and the verdicts that compare
// the numbers as shown (the percentages of allowable, the bolt spacing).
#include <QString>

#include "flange/calc/asmeflangecalc.h"
#include "kit/captionsheet.h"
#include "kit/verdictdigits.h"

namespace flange {

using kit::CaptionSheet;
using kit::kBlue;
using kit::kRed;

// The windows a flange calculation writes, by their defined names.
struct Win {
  static constexpr const char* Out1 = "asmeout1";      // results
  static constexpr const char* Out2 = "asmeout2";      // intermediate data
  static constexpr const char* Out3 = "asmeout3";      // Appendix Y data
  static constexpr const char* Warn = "nonmand";       // non-mandatory warning flags
  static constexpr const char* Blind = "blindflange";  // matching blind hand-over
  static constexpr const char* Check = "check";        // value display
};

// The widths of the results windows' boxes that show a value beside its
// limit (twips), the narrowest of each kind: a verdict's digits are what the
// box holds; past them the computed number reads one unit of its last
// decimal past the other.
struct Box {
  static constexpr double Stress = 840;      // asmeout1's stresses
  static constexpr double Allow = 900;       // their allowables
  static constexpr double Percent = 700;     // their percentages of allowable
  static constexpr double BoltArea = 1080;   // lblam, lblab
  static constexpr double Index = 700;       // the rigidity indexes (Label98, rigds)
  static constexpr double ChartRatio = 975;  // K, g1/g0, h/h0 of asmeout2
  static constexpr double Spacing = 800;     // lblbsrec, lblbsact
  static constexpr double Pressure = 1000;   // the equivalent pressure (lblpe, the warning's Label21)
  static constexpr double Thickness = 1000;  // the full face's t, tp, ts and bolt spacing
  static constexpr double Xh = 3000;         // the warning's "Xh = " line
};

// What the reports, the warnings window and the shape-factor graphs decide
// on, from the run's unrounded numbers: never from the captions that show
// them, whose digits may lie on either side of a limit.
struct FlangeFindings {
  // Rigidity indexes (Appendix 2-14; VIII-2 4.16.7): operating and gasket
  // seating, 0 where the case computes none.
  double J = 0, Jseat = 0;
  // The shape-factor charts' ratios K = A/B, g1/g0 and h/h0 (Div 2: K, Xg, Xh).
  double K = 0, g1g0 = 0, hh0 = 0;
  // Pe above half the internal pressure typed, whatever the load case.
  bool peOverHalfP = false;
  bool spacingAdequate = true;  // the bolt spacing check (when applied), shown on its own status line
  // PD 5500 / EN 13445-3 full face: t below tp, t below ts (PD 5500, soft
  // gasket), the bolt pitch above its maximum (EN 13445-3, soft gasket).
  bool belowTp = false, belowTs = false, pitchOver = false;
};

// A calculation as the results windows show it.
struct FlangeResult {
  QString fatal;  // the calculation's refusal, or an allowable that shows as zero: no results then
  FlangeState s;
  CaptionSheet sheet;
  FlangeFindings found;
  bool pass = false;     // the stress verdict: every stress and bolt area within its allowable
  bool warning = false;  // a non-mandatory warning was raised
};

// The captions of each calculation; `title` heads the results window.
FlangeResult narrowFaceCaptions(const FlangeInput& in, const FlangeCalc& calc, const QString& title);
FlangeResult flatPlateCaptions(const FlangeInput& in, const FlangeCalc& calc);
FlangeResult fullFaceCaptions(const FlangeInput& in, const FlangeCalc& calc);

// The calculation procedures of the flange design window: the calculation,
// then its captions.
FlangeResult calcasmewnrf(const FlangeInput& in);   // weld neck, ASME VIII-1 or PD 5500
FlangeResult calcasmesorf(const FlangeInput& in);   // slip-on, ASME VIII-1 or PD 5500
FlangeResult calcasmeflat(const FlangeInput& in);   // flat plate, ASME VIII-1
FlangeResult calcasmefullf(const FlangeInput& in);  // full face, Appendix Y
FlangeResult calccenwnrf(const FlangeInput& in);    // weld neck, EN 13445-3
FlangeResult calccensorf(const FlangeInput& in);    // slip-on, EN 13445-3 (loose, Div 1 factors)

// The hub angle of the intermediate data window, degrees (" #0.##"): a
// straight hub shows " 0.", never a bare point.
QString hubAngleCaption(double degrees);

// The equivalent pressure's caption (" ####0.0#", the unit shown) beside the
// pressure P: where Pe exceeds P/2 (high, decided unrounded, whatever the
// load case), with the decimals that show it over half the P shown, and
// none under it else.
QString equivalentPressure(double Pe, double P, bool high);

// Writes the percentage caption, 100 x stress / allowable from the captions
// as shown ("###.#"), and decides the check on the unrounded stress and
// allowable (in the unit shown): failed when the stress exceeds the
// allowable, however little. Where the shown stress and allowable would read
// otherwise (a stress 0.0004 over shown equal to its allowable), both are
// written again through their patterns with the decimals that tell them
// apart (as far as their boxes hold them; past them the stress one unit of
// its last decimal over the allowable), and the percentage takes those that
// put it over 100 (a stress 0.01 % over no longer shows "100."). A failed check turns its
// stress, allowable and percentage red, heard "over allowable" (the allowable
// "exceeded").
bool percentageCheck(CaptionSheet& s, const QString& w, const QString& stress, const QString& allow,
                     const QString& pct, double stressValue, double allowValue, const QString& stressPattern,
                     const QString& allowPattern);

// Bolt area short (Ab < Am): Am red, heard "not met", Ab red, "short of required".
void boltAreaShort(CaptionSheet& s, const QString& w);
// The bolt area verdict, boltstatus (Ab against Am).
inline constexpr const char* kBoltAreaAdequate = "Bolt area adequate, Ab>=Am";
inline constexpr const char* kBoltAreaShort = "Bolt area NOT adequate, Ab<Am";
// The required and actual bolt areas (lblam, lblab) in the unit shown, with
// the decimals that show Ab a hair short of Am as short.
void boltAreaCaptions(CaptionSheet& s, const QString& w, double Am, double Ab, bool areaShort, const QString& pattern);

// Adequate when the actual spacing is below the recommended maximum, judged
// unrounded; equal counts as not adequate.
bool boltSpacingAdequate(const BoltSpacing& b);

// The bolt spacing group of the intermediate data window and the spacing
// status of the results window; without the correction only hides the group.
// False when the spacing is not adequate.
bool writeBoltSpacing(CaptionSheet& s, bool si, const BoltSpacing& b);

// Hides the eleven labels of the bolt spacing group.
void hideBoltSpacingGroup(CaptionSheet& s);

}  // namespace flange
