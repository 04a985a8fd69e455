#pragma once
// The captions of the clamp connector windows: the unit captions of the
// input, results and additional-data windows, the result captions of a run
// (in the shown units with the windows' patterns; plain inch values in the
// results window's transfer labels for the drawings), the Table 24-8
// allowables, the stress and bolt checks with the verdict, and the
// graphical-limit check of g1/g0 and h/h0.
#include <QString>
#include <array>

#include "kit/captionsheet.h"
#include "modules/clamp/clampcalc.h"

namespace clamp {

inline constexpr const char* kInWindow = "clampconnin";
inline constexpr const char* kOutWindow = "clampconnout";
inline constexpr const char* kAuxWindow = "clampconnaux";

// The widths of clampconnout's boxes that show a value beside its limit
// (twips): the stress table's cells, the bolt areas, the chart ratios.
inline constexpr double kStressCellTwips = 1080;
inline constexpr double kBoltValueTwips = 1080;
inline constexpr double kRatioCellTwips = 900;

// The input window's unit labels (the two masters, the stand-alone ones and
// the copies dounits makes).
kit::CaptionSheet inUnitCaptions(bool si);
// The results window's unit labels (Label108 to Label113, Label121 for the
// Ls box, Label51 to Label54).
kit::CaptionSheet outUnitCaptions(bool si);
// The additional-data window's unit labels.
kit::CaptionSheet auxUnitCaptions(bool si);

// How the signs of the loads are taken, beside them on the input window
// (clampconnin lblsigns) and the report: a moment by its size, an axial
// force with its sign, Pd = P + Peq never below P (clampcalc.h).
inline constexpr const char* kSignsRule = "Mb is taken by its size; a compressive Fa lowers Pd, never below P.";

// The six allowable texts as entered, copied to sha .. sbo.
struct AllowTexts {
  QString hubsa, hubso, clpsa, clpso, boltsa, boltso;
};

// Every result caption of a run on both windows. A stopped run writes none.
kit::CaptionSheet clampCaptions(const ClampResult& r, const AllowTexts& allow);

// setallows: Label21..Label29 and Label41..Label49 with "#.000" from the
// captions of sha, sho, sca, sco (read as numbers).
kit::CaptionSheet setallows(const QString& sha, const QString& sho, const QString& sca, const QString& sco);

// What checkallows judges: the run's stresses and the allowables of Table
// 24-8 unrounded, in the shown stress unit (MPa or psi), and the bolt areas
// (in2). A verdict read back from the rounded captions would pass a stress a
// little over its allowable.
struct Judged {
  std::array<double, 9> asmStress{}, asmAllow{}, opStress{}, opAllow{};  // Label11.., 21.., 31.., 41..
  double Am = 0;   // required bolt area, operating, in2
  double nAb = 0;  // bolt area provided, in2
  bool si = false; // areas shown in mm2
  double gg0 = 1, hh0 = 0;  // g1/g0 and h/h0, read on the shape-factor charts
};
Judged judged(const ClampResult& r, const AllowTexts& allow);

// checkallows: every mark of an earlier run reset, then each stress above its
// allowable and both labels red; the bolt area provided below the required
// one marks Label100, Label101 and shows the three bolt labels; the verdict
// in stressok and ottchk.
kit::CaptionSheet checkallows(const Judged& j);

// The graphical-limit check on the unrounded g1/g0 and h/h0: the two ratios
// and their captions red when out of the chart range, Label132 and the
// warning frame Frame9.
kit::CaptionSheet graphicalCheck(const Judged& j);

}  // namespace clamp
