#pragma once
// Pressure components under internal pressure: a line blind (ASME B31.3
// 304.5.3), a 2:1 elliptical cap (ASME VIII-1 UG-32(d)), a mitre bend (ASME
// B31.3 304.2.3 with the Appendix D flexibility and SIF, or the CEN draft
// prEN IPMA-3 6.2.3 with its Annex E) and a concentric reducer (ASME VIII-1
// Appendix 1-1 and 1-4(e)). Everything works in the window's own units:
// mm, MPa and bar gauge (SI) or in., psi and psi (English); only the pressure
// is converted, bar gauge to MPa.
#include <QString>
#include <QStringList>

#include "kit/refusalreasons.h"

namespace components {

enum class Component { None, Blind, Cap, Mitre, Red };

// The window's inputs as entered (the leading number of each field).
struct Entered {
  Component component = Component::None;
  bool si = true;           // SI units (mm, MPa, bar G); else in., psi
  bool cen = false;         // CEN draft chosen in place of ASME / B31.3
  bool tolPercent = false;  // tolhin is a percentage of the wall, else a length
  bool toltPercent = false; // toltin likewise (reducer taper)
  bool tolsPercent = false; // tolsin likewise (reducer small end)
  bool reinforced = false;  // reducer stiffener rings given ("Yes")
  double D = 0;      // dhin: outside diameter (large end of a reducer), mm | in.
  double t = 0;      // thin: nominal wall, mm | in.
  double E = 0;      // ehin: joint or quality factor, -
  double S = 0;      // shin: allowable stress, MPa | psi
  double tol = 0;    // tolhin: mill tolerance, % or mm | in.; the gasket diameter Dg of a blind
  double W = 0;      // win: weld strength reduction factor, -
  double P = 0;      // pin: design pressure, bar G | psi
  double c = 0;      // cain: corrosion allowance, mm | in.
  double R1 = 0;     // bradin: mitre bend radius, mm | in.
  double theta = 0;  // bangin: mitre angle, degrees (the large-end axial load of a reducer)
  double N = 0;      // mitrin: number of mitre cuts
  // Reducer: taper and small end.
  double tt = 0, lent = 0, Et = 0, St = 0, tolt = 0;  // cone wall, length along the axis, E, S, tolerance
  double Ds = 0, ts = 0, Es = 0, Ss = 0, tols = 0;    // small-end diameter, wall, E, S, tolerance
  // Stiffener and ring data: inertia, area, neutral axis y of each end,
  // distances to the stiffeners, ring allowable stress and modulus.
  double largei = 0, largea = 0, largey = 0, smalli = 0, smalla = 0, smally = 0;
  double largedist = 0, smalldist = 0, conedist = 0, ringstr = 0, ringmod = 0;
};

// An input refused before any calculation: the message and the field that
// takes the focus. `stiffener` marks a refusal inside the stiffener frame.
struct Refusal {
  QString message;
  QString focus;
  bool stiffener = false;
  // A conflict of these fields, focus first (a wall of half the diameter, a
  // pressure past 10 S E): any may hold the slip, so the window names the one
  // typed last.
  QStringList among = {};
  bool ok() const { return message.isEmpty(); }
};

// Reasons: the window names the refused field before them (kit::namedRefusal).
inline const char* const kMissing = kit::reasons::kAboveZero;
inline const char* const kWeldFactor = "enter a weld factor W from 0.5 to 1.0.";
inline const char* const kStiffener = kit::reasons::kZeroOrMore;
inline const char* const kRing = kit::reasons::kAboveZero;
inline const char* const kNoThickness = "Input data gives no valid thickness.";
// 304.1.2 with a mill tolerance of 100 % or more leaves no wall.
inline const char* const kTolerance = "the mill tolerance must be less than 100 %.";
// UG-32(d): t = P D / (2 S E - 0.2 P) needs P < 10 S E.
inline const char* const kCapPressure = "the pressure must be less than 10 S E (UG-32(d)).";
inline const char* const kMitres = "enter 1 or more mitre cuts.";
// A bend whose centreline radius is less than half the outside diameter
// would fold its inside wall past the bend's centre: no such bend is made.
inline const char* const kRadiusInsidePipe = "the bend radius must be at least half the outside diameter.";

// The largest magnitude a result label shows, by what it measures and the
// unit system (mm and bar, or in. and psi); a result at or above it stops
// the calculation as too large to show.
enum class Shown { Length, Pressure, Ratio };
double shownLimit(Shown q, bool si);

// The checks Execute makes first, in their order; the first failure is returned.
Refusal errorcheck(const Entered& e);

// Working design pressure: bar G to MPa in SI, psi as entered.
double designPressure(const Entered& e);

// ---- Line blind: tmin = Dg sqrt(3 P / (16 S E W)) + 2 c (304.5.3 eq. 15,
// with the allowance on both faces). ----
// A result that double precision cannot carry, or too large for its caption
// (an input such as 1e308), comes back with kNoThickness and the field to
// correct.
struct BlindResult {
  Refusal fatal;
  double tmin = 0;  // mm | in.
};
BlindResult calcblind(const Entered& e);

// ---- 2:1 elliptical cap, UG-32(d): t = P D / (2 S E - 0.2 P) with D the
// corroded bore D - 2 t + 2 c; the thickness to order
// tmin = (t + c) / (1 - tol/100), or t + c + tol for a length tolerance. ----
struct CapResult {
  Refusal fatal;
  bool cen = false;  // CEN: only the code note, no values
  double Di = 0;     // inside diameter D - 2 t (uncorroded, as shown)
  double tr = 0;     // thickness the code requires, on the corroded bore
  double tmin = 0;   // with tolerance and allowance
  double R = 0;      // spherical radius 0.9 Di
  double r = 0;      // knuckle radius 0.17 Di
  // UG-32(d) (2013) stands alone for ts/L >= 0.002 only, L the crown radius
  // 0.9 D of the corroded bore and ts the thickness required there (tr);
  // below it Appendix 1-4(f) must also be met, which needs the yield
  // strength, not an input: the check is not made and the result says so.
  // 1-4(f) itself holds to L/ts 2000.
  double tsL = 0;           // tr / L
  bool belowUG32d = false;  // ts/L < 0.002
  bool beyond14f = false;   // L/ts > 2000
  // The thin-head formula stops holding where a pipe's does (B31.3
  // 304.1.2(b)): a required thickness of D/6 or more, or P/SE above 0.385,
  // asks for special consideration (theory of failure, fatigue, thermal
  // stress). The head's tmin then is no normal result.
  double sixthD = 0;         // D/6, D the cap's outside diameter
  double pse = 0;            // P/SE
  bool pastSixth = false;    // tr >= D/6
  bool pastPse = false;      // P/SE > 0.385
};
inline constexpr double kUG32dLeastTsL = 0.002;
inline constexpr double k14fMostLts = 2000;
inline constexpr double kThinHeadMostPse = 0.385;
CapResult calccap(const Entered& e);

// ---- Mitre bend ----
enum class MitreStage { Opened, Geometry, Pressures, Complete };
struct MitreResult {
  bool cen = false;
  bool si = true;
  MitreStage stage = MitreStage::Opened;  // the last stage reached
  QString stop;        // the stop message; empty when complete
  bool hasR1min = false, hasR2 = false;  // reached the minimum radius, r2 (or Dm)
  bool radiusRed = false;    // R1 below its minimum
  bool pressureRed = false;  // Pmax below the design pressure
  double wall = 0;     // B31.3 Tc; CEN e
  double A = 0;        // the 304.2.3 empirical value
  double R1 = 0;       // the bend radius as typed (its field's unit)
  double P = 0;        // the design pressure as typed, bar G | psi
  double R1min = 0;    // minimum bend radius
  double r2 = 0;       // B31.3: mean radius on the nominal wall; CEN: mean diameter Dm
  double p1 = 0, p2 = 0, p3 = 0;  // allowable pressures: (4a), (4b), (4c) | P1, P2, P3; bar G | psi
  bool hasPmax = false;
  double Pmax = 0;     // bar G | psi
  bool wide = false;   // widely spaced mitres
  double h = 0, s = 0, B = 0, i = 0, M = 0;
};
// pi as the bend calculations take it.
inline constexpr double kPi = 3.1415927;
MitreResult calcmitre(const Entered& e);

inline const char* const kRadiusLow = "Radius R1 is less than minimum allowed.";
inline const char* const kMultipleAngle = "For a multiple cut mitre then angle 'theta' must not exceed 22.5 deg.";
inline const char* const kPressureLow = "Allowable pressure is less than defined Internal pressure.";
inline const char* const kNoAllowable = "Wall or bend radius gives no allowable pressure.";
inline const char* const kTooLarge = "Input values give results too large to show.";

// ---- Concentric reducer: cylinders by Appendix 1-1 (t = P Ro / (S E + 0.4 P)),
// the cone at each end by Appendix 1-4(e) (t = P Do / (2 cos a (S E + 0.4 P))),
// the half-apex angle from the two diameters and the taper length, and the
// walls available after tolerance and allowance. The Appendix 1-5 junction
// reinforcement needs its tables and is not made. ----
struct RedResult {
  Refusal fatal;
  double alpha = 0;                    // half-apex angle, degrees
  double tLarge = 0, tSmall = 0;       // cylinders, required
  double tConeLarge = 0, tConeSmall = 0;  // cone at the large and small ends, required
  double availLarge = 0, availSmall = 0, availCone = 0;
  double pseLarge = 0, pseSmall = 0;   // P / S E at each end
  // 1-4(e) is stated for a half-apex angle of 30 deg at most; past it the
  // cone needs the analysis of Appendix 1-5(g), not made here.
  bool coneBeyond30 = false;
};
inline constexpr double kConeMostAlphaDeg = 30;
RedResult calcb313red(const Entered& e);

}  // namespace components
