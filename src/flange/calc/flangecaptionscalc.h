#pragma once
// The flange results windows' captions of a calculation result: every number
// formatted with its window's pattern and converted to the display units, the
// colours, the labels each case hides or moves, and the verdicts that compare
// the numbers as shown (the percentages of allowable, the bolt spacing).
#include <QString>

#include "flange/calc/asmeflangecalc.h"
#include "kit/captionsheet.h"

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

// A calculation as the results windows show it.
struct FlangeResult {
  QString fatal;  // the calculation's refusal, or an allowable that shows as zero: no results then
  FlangeState s;
  CaptionSheet sheet;
  bool pass = false;     // the stress verdict: every stress and bolt area within its allowable
  bool spacingAdequate = true;  // the bolt spacing check (when applied), shown on its own status line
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

// Writes the percentage caption, 100 x stress / allowable from the captions
// as shown ("###.#"), and decides the check on the unrounded stress and
// allowable (any unit, the same for both): failed when the stress exceeds
// the allowable, however little (a stress 0.01 % over shows "100." and fails).
// A failed check turns its stress, allowable and percentage red, heard
// "over allowable" (the allowable "exceeded").
bool percentageCheck(CaptionSheet& s, const QString& w, const QString& stress, const QString& allow,
                     const QString& pct, double stressValue, double allowValue);

// Bolt area short (Ab < Am): Am red, heard "not met", Ab red, "short of required".
void boltAreaShort(CaptionSheet& s, const QString& w);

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
