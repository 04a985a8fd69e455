#pragma once
// Large concentric conical reducer to ASME VIII Div 2 Part 4.3 (conical
// transitions): minimum walls (4.3.3, 4.3.4), half-apex angle, global and
// combined stresses of the cone, minimum cone length and the 4.3.11.4
// thickness ratios; the junction moment and shear resultants of Tables 4.3.3
// to 4.3.6 interpolated in n; the local membrane and bending stresses at the
// four junction locations under internal pressure and again under external
// pressure (P = -extP), each with the external loads; the cone's axial
// compressive stress check after 4.4.12.3 (conical shell as a cylinder).
//
// Working units: inch, psi, lbf, lbf.in, lbf/in. The window's entered values
// are converted by getvariables().
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "kit/refusalreasons.h"

namespace reducer {

inline constexpr const char* kTitle = "Karvell Help";
inline constexpr const char* kFatal = "Fatal Error -  Essential input data is missing or invalid.";
// A result wider than its box in the unit system shown: refused, never cut.
inline constexpr const char* kTooWide = "Fatal Error - Input values give results too large to show.";
inline constexpr const char* kNotMade = "JUNCTION CHECKS NOT MADE - COEFFICIENTS MISSING";
inline constexpr const char* kFailed = "ONE OR MORE GEOMETRY OR STRESS LIMITS EXCEEDED";
inline constexpr const char* kComplied = "GEOMETRY AND STRESS LIMITS COMPLIED WITH.";

// The module's pi: the rounded value the stresses and angles are built on.
inline constexpr double kPi = 3.1415927;

// The 21 fields as entered (their leading numbers; an empty field reads 0),
// in the window's units: English in., psi, lbf, lb.ft; SI mm, bar G (pressures),
// MPa (stresses and modulus), N, N.m. tol is a percentage or a length.
struct Entered {
  double D = 0;     // LDoin, large end outside diameter
  double TL = 0;    // Lwtin, large end wall
  double Ds = 0;    // Sdoin, small end outside diameter
  double TS = 0;    // Swtin, small end wall
  double LC = 0;    // LCin, cone length along the axis
  double ca = 0;    // CAin, corrosion allowance
  double tol = 0;   // TOLin, tolerance: % or a length (lengthTol)
  double TC = 0;    // Cwtin, cone wall
  double intP = 0;  // Pintin, internal pressure
  double extP = 0;  // Pextin, external pressure, typed without sign
  double Eh = 0;    // EHin, hot Young's modulus (stress unit)
  double Sa = 0;    // SAin, allowable stress ambient
  double Sh = 0;    // SHin, allowable stress at temperature
  double Ysa = 0;   // YSambin, yield ambient
  double Yst = 0;   // YStin, yield at temperature
  double UTSa = 0;  // UTSambin, tensile strength ambient
  double E = 0;     // Efacin, weld joint factor
  double nu = 0;    // Poisin, Poisson's ratio
  double FL = 0;    // FAin, axial force, either sign
  double ML = 0;    // MLin, net longitudinal moment
  double MT = 0;    // MTin, torsional moment
  bool si = false;         // Optsi (else Opteng)
  bool lengthTol = false;  // Optlentol (else Optpercent)
};

// Multiply an entered value by its factor to get working units.
struct Factors {
  double length = 1;    // mm -> in.
  double stress = 1;    // MPa -> psi
  double force = 1;     // N -> lbf
  double moment = 12;   // lb.ft or N.m -> lbf.in
  double pressure = 1;  // bar -> psi
};
Factors factors(bool si);

// Working inputs.
struct Input {
  double D = 0, TL = 0, Ds = 0, TS = 0, LC = 0, ca = 0;  // in.
  double tol = 0;   // % of the nominal wall, or in. when lengthTol
  bool lengthTol = false;
  double TC = 0;    // in.
  double intP = 0;  // psi
  double extP = 0;  // psi
  double Eh = 0, Sa = 0, Sh = 0, Ysa = 0, Yst = 0, UTSa = 0;  // psi
  double E = 1;     // weld joint factor
  double nu = 0.3;  // Poisson's ratio
  double FL = 0;    // lbf
  double ML = 0;    // lbf.in
  double MT = 0;    // lbf.in
  Factors f;        // of the entered system, for the shown values
};
Input getvariables(const Entered& e);

// The tolerance mode that leaves the thinner analysis walls (the stricter)
// for the entered walls TL, TS, TC and tolerance: as a length tol comes off
// each wall, as a percentage tol/100 of it, so the length takes more off a
// wall thinner than 100 length units (mm or in.) and the percentage off a
// thicker one. Neither where the walls lie either side of 100 or where the
// tolerance takes nothing (0 or less).
enum class StricterTolerance { Length, Percent, Neither };
StricterTolerance stricterTolerance(const Entered& e);

// Geometry that leaves no reducer, each naming the dimension at fault.
// Reasons: the window names the refused field before them (kit::namedRefusal).
inline constexpr const char* kExtPressureSign =
    "enter the pressure outside as a value of 0 or more (a vacuum inside is no external pressure).";
inline constexpr const char* kPoisson = "enter a Poisson's ratio below 0.5.";
inline constexpr const char* kTooLarge = "the value is too large to calculate with.";
// A wall the tolerance and allowance take whole, a wall of half its diameter,
// a small end not smaller: each weighs fields against each other
// (Refusal::among), and the window names the one typed last.
inline constexpr const char* kLargeWallUsedUp =
    "the large end wall TL is used up by the tolerance and corrosion allowance.";
inline constexpr const char* kLargeWallNoBore = "the large end wall TL must be less than half the large end OD D.";
inline constexpr const char* kSmallWallUsedUp =
    "the small end wall TS is used up by the tolerance and corrosion allowance.";
inline constexpr const char* kSmallWallNoBore = "the small end wall TS must be less than half the small end OD Ds.";
inline constexpr const char* kConeWallUsedUp = "the cone wall TC is used up by the tolerance and corrosion allowance.";
inline constexpr const char* kSmallEndNotSmaller = "the small end OD Ds must be less than the large end OD D.";

// The first refused field: its name takes the focus. ok when all pass. The
// message is kFatal unless the geometry is named.
struct Refusal {
  bool ok = true;
  QString focus;
  QString message;
  // A conflict of these fields (focus among them): any may hold the slip.
  QStringList among = {};
};
// The 21 tests in window order, then the guards that keep the formulas
// defined: finite working values, analysis walls tL, tS, tC above 0, a large
// end bore d > 0, a small end bore, and Ds < D (ln of tan alpha and alpha).
Refusal errorchecker(const Entered& e);

// Curve-fit coefficient tables of 4.3.3 to 4.3.6.
enum class Table { T433, T434, T435, T436 };
enum class List { Moment, Shear };
inline constexpr std::array<double, 5> kSets = {1.00, 1.25, 1.50, 1.75, 2.00};
const char* tableName(Table t);  // "4.3.3"
int listLength(Table t, List l);  // 10 or 11
// A coefficient k (1-based) of set s (index into kSets), or nothing when the
// table leaves it empty.
std::optional<double> coefficient(Table t, List l, int set, int k);
// The sets that n needs: one set when n lies on a set value (within 1e-9),
// else the bracketing pair (below 1.25: 1.00/1.25; above 1.75: 1.75/2.00).
std::array<int, 2> setsFor(double n, int* count);
// Coefficient k interpolated (or extrapolated) in n; nothing when a set it
// needs lacks it.
std::optional<double> interpolated(Table t, List l, int k, double n);

// Eight stresses of one location, psi: [0] pos (line load X), [1] neg (-X).
struct Stresses {
  double sm[2] = {0, 0};   // meridional membrane
  double sb[2] = {0, 0};   // meridional bending
  double thm[2] = {0, 0};  // hoop membrane
  double thb[2] = {0, 0};  // hoop bending
};
enum Loc { LargeCyl, LargeCone, SmallCyl, SmallCone };

// Working values the last routines leave (small end, external pass).
struct Working {
  double McsP = 0, McsXpos = 0, Mcspos = 0, Qcpos = 0, betaco = 0, Ncspos = 0, Nctpos = 0, Rc = 0;
  double Nspos = 0, Qpos = 0;  // small-end cylinder
};

// 4.4.12.3, cone as a cylinder of t = tC, Do = (d + 2 tC)/cos(alpha).
struct Compressive {
  double Lcone = 0, Do = 0, Fhe = 0, FheSy = 0, Fic1 = 0, Fic2 = 0, Fic3 = 0, Fic4 = 0, Fic = 0;
  double FS1 = 0, FSa = 0, FS = 0, Fxa135 = 0, Fxa600 = 0, Fxa2000 = 0, Dot = 0, Fha = 0, Fxa = 0;
  double sigma_sm = 0;  // the meridional stress weighed, psi
  bool ok = true;  // |sigma_sm| <= |Fxa|
};
Compressive compressive(double tC, double d, double alpha, double LC, double Eh, double Sy,
                        double sigma_sm);

struct Result {
  QString fatal;  // empty when the run is valid
  QString focus;  // field of the refusal
  QStringList among;  // a conflict of these fields (Refusal::among)
  Input in;
  // Global stage, psi / in.
  double sPs = 0;
  double tL = 0, tS = 0, tC = 0, d = 0;
  double tLreq = 0, tSreq = 0, tCreq = 0;
  double alpha = 0, alphaDeg = 0;
  // Global stresses, psi, of the face (bending term + or -) whose combined
  // stress sigma is the larger.
  double sthm = 0, ssm = 0, tau = 0, s1 = 0, s2 = 0, s3 = 0, sigma = 0;
  double bendTerm = 0, piA4cos = 0;  // check display: eqpt3 and its divisor
  double RL = 0, RS = 0, LcMin = 0, rlTl = 0, tcTl = 0, rsTs = 0;
  bool lrgwall = true, smlwall = true, coneangle = true, conwall = true, cstress = true,
       mincone = true, rltl = true, tctl = true, rsts = true;
  // Line loads, lbf/in, and the thickness ratios and H of each end.
  double XLpos = 0, XLneg = 0, XL = 0, XSpos = 0, XSneg = 0, XS = 0;
  double nL = 0, HL = 0, nS = 0, HS = 0, B = 0;
  // Resultants: [table] = {M_sN, Q_N}; available[table] false when a set is missing.
  std::array<std::array<double, 2>, 4> resultant{};
  std::array<bool, 4> available{true, true, true, true};
  QStringList missing;  // one line per table and missing set
  bool largeEnd = true, smallEnd = true;  // junction checks made at that end
  // Local stresses: [pass 0 internal, 1 external][location].
  std::array<std::array<Stresses, 4>, 2> local{};
  Working work;
  Compressive comp;
  bool failed = false;  // any check of the run failed
};

// The calculation on inputs that passed errorchecker.
Result dothecalc(const Input& in);
// Execute: check, convert, calculate. A refusal or a result that cannot be
// shown as a finite number comes back with kFatal.
Result execute(const Entered& e);

// checknumber: the entry passes when it is "", ".", "-", "-." or a whole
// number (sign, digits, point, exponent, surrounding blanks).
bool checknumber(const QString& text);

}  // namespace reducer
