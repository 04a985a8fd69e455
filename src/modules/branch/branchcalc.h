#pragma once
// Welded branch connection under internal pressure.
//
// ASME B31.3 (2012) 304.3: the D/T and d/D limits, the 328.5.4 fillet sizes
// of the branch and the reinforcing ring, the 304.1.2 eq. (3a) pressure
// thickness, the 304.3.3 reinforcement zone and area replacement (A1 to A4)
// with the ring sizing, and the Appendix D stress intensification factors of
// a fabricated tee with and without a pad, plus the CODETI 91 (C3.2.6) form
// that divides the out-plane factor by (sin beta)^1.5 for laterals.
//
// EN 13480-3 draft (CEN prEN IPMA-6/97): the thick-wall required walls, the
// branch-to-header wall ratio bands, the reinforcing-ring limits, the
// pressure-area balance of header and branch with the ring, its sizing, and
// the Annex E factors with the same CODETI form.
//
// Working units: mm, mm2, MPa, degrees, deg C. The window's entered values are
// converted by toInput().
#include <QString>
#include <QStringList>

namespace branch {

inline constexpr const char* kTitle = "Karvell Help";
inline constexpr const char* kFatal = "Fatal Error -  Essential input data is missing or invalid.";
inline constexpr const char* kRingSmall =
    "Ring outside diameter measured along the header wall is smaller than the branch (diameter) length "
    "(db/(sin beta)).";
inline constexpr const char* kBranchLarger = "Branch is a larger diameter than the header !!!";
inline constexpr const char* kAngle45 = "Branch angle cannot be less than 45 deg.";
inline constexpr const char* kWeldFactor = "Weld factor W is missing or invalid.  0.5 <= W <= 1.0";
inline constexpr const char* kAngle30 = "Branch angle beta cannot be less than 30 deg.";
inline constexpr const char* kRingThicker = "Fatal Error -  Ring thickness cannot exceed header thickness";
inline constexpr const char* kCenSiOnly =
    "CEN calculation runs in SI units only. All existing data will be cleared when 'OK' is pressed.";
inline constexpr const char* kStopped = "Fatal error detected - calculation stopped.";
// A result too large to show (values each within its band that together
// leave an area past any caption). The window does not show it: it names
// the field (B313Result::among) with kit::reasons::kBeyondCalculation.
inline constexpr const char* kOutOfRange = "Input values are out of range: results cannot be calculated.";

// The program's 2 pi: with it the sine of 90 degrees comes out just below 1.
inline constexpr double kTwoPi = 6.2831854;

enum class Code { B313, EN };

// The 22 fields as entered (their leading numbers; empty reads 0), in the
// window's units: SI mm, MPa, bar G; English in., psi, psi. Angles in degrees,
// Td in deg C, tolerances in % or the length unit.
struct Entered {
  double dh = 0, tnh = 0, yh = 0, eh = 0, sh = 0, tolh = 0;   // dhin tnhin yhin EHin SHin tolhin
  double db = 0, tnb = 0, yb = 0, eb = 0, sb = 0, tolb = 0;   // dbin tnbin ybin ebin sbin tolbin
  double p = 0, ca = 0, beta = 0, lwb = 0, td = 0, w = 0;     // pin cain betain lwbin tdin win
  double dr = 0, tr = 0, lwr = 0, sr = 0;                     // drin trin lwrin srin
  Code code = Code::B313;
  bool si = true;
  bool ring = false;        // Optring
  bool tolhLength = false;  // opthdrdim (else %)
  bool tolbLength = false;  // optbrdim
  // yhin, ybin left empty: missing, where a typed 0 is a y (B31.3 Table
  // 304.1.1, cast iron).
  bool yhEmpty = false, ybEmpty = false;
  bool tdEmpty = false;  // tdin left empty (it reads 0 deg C)
};

// The first failed check: its message and the field that takes the focus
// ("" where the check moves no focus).
struct Refusal {
  bool ok = true;
  QString message;
  QString focus;
  // The fields weighed against each other (a branch larger than its header),
  // focus first: the window names the one of them typed last, focus where
  // none was typed (a file read).
  QStringList among = {};
};
Refusal errorchecker(const Entered& e);

// Td is typed in deg C in both unit systems; a message or line that states
// it gives deg F beside it, the unit of the English window's other fields:
// "399 deg C (750.2 deg F)".
QString tdText(double tdC);
// The refusal of a B31.3 y above the largest Table 304.1.1 gives any
// material at Td (read on its deg C columns), naming Td in both units, or
// saying that Td is empty where it is.
QString yAboveTableReason(const Entered& e);

// Working inputs.
struct Input {
  double Dh = 0, Tnh = 0;       // mm
  double yh = 0, Eh = 0;        // header y (EN: joint coefficient z), E
  double Sh = 0;                // MPa
  double tolh = 0;              // % of Tnh, or mm when tolhLength
  double Db = 0, Tnb = 0;       // mm
  double yb = 0, Eb = 0;
  double Sb = 0;                // MPa
  double tolb = 0;              // % or mm
  double P = 0;                 // MPa
  double ca = 0;                // mm
  double beta = 0;              // degrees
  double Lwb = 0;               // mm
  double W = 0;                 // weld strength reduction factor
  double Td = 0;                // deg C
  double Dr = 0, Tr = 0, Lwr = 0;  // mm, 0 without a ring
  double Sr = 0;                // MPa, 0 without a ring
  bool ring = false, tolhLength = false, tolbLength = false;
  bool si = true;               // English entry: 1/4 in. weld throat limit, results shown in inches
};
Input toInput(const Entered& e);

// ---- ASME B31.3 -------------------------------------------------------------

// Where the calculation stopped (None: it ran to the end).
enum class B313Stop {
  None,
  Limits,         // Dh/Tnh > 100 and Db/Dh > 0.5
  BranchWeld,     // Lwb below the 328.5.4 leg
  RingWeldThin,   // Lwr < 0.7071 Tr
  RingWeldThick,  // Lwr > Tr
  Wall,           // th > Tha or tb > Tba
  RingThk,        // Tr > L4
  DrOverMax,      // Dr > 2 d2
  DrminOverMax,   // drmin > 2 d2
  DrminOverDr,    // drmin > Dr
  Range,          // a value not finite or too large to show
};

// The steps reached, in order: each shows its frame of the results window.
enum class B313Stage { Weld, Pressure, Zone, Area, Ring, Sif, Done };

struct B313Result {
  B313Stop stop = B313Stop::None;
  QString message;  // the stop's message, "" when it ran to the end
  // A Range stop: the fields the step works from, the likeliest slip first.
  QStringList among;
  B313Stage reached = B313Stage::Weld;
  // The groups of values computed and fit to show (a Range stop leaves the
  // group it was working on unwritten).
  bool limitsShown = false, weldShown = false, ringWeldShown = false, wallsShown = false, zoneShown = false,
       areasShown = false, ringShown = false;
  bool si = true;
  bool ring = false;
  double Tr = 0, Dr = 0;  // the ring's thickness and diameter as typed, mm
  // mm, mm2; every value 0 until its step computes it.
  double minleg = 0, dhtnh = 0, dbdh = 0, Lwb = 0, Aw = 0, Lwr = 0, Awr = 0;
  double th = 0, tb = 0, Tha = 0, Tba = 0;
  bool thFail = false, tbFail = false;
  double d1 = 0, d21 = 0, d2 = 0, L41 = 0, L42 = 0, L4 = 0;
  double A1 = 0, A2 = 0, A3 = 0, Aavail = 0, A4min = 0;
  double drmin = 0, maxring = 0, trmin = 0, Aring = 0;
  bool ringNotRequired = false;  // A4min <= 0
  bool insufficient = false;     // A4min > Aring
  double io = 0, ii = 0, ior = 0, iir = 0, iob = 0, iib = 0, iorb = 0, iirb = 0;
  bool lateral = true;  // sin beta < 1: the CODETI factors differ from App. D
};
B313Result b313calc(const Input& in);

// ---- EN 13480-3 draft ---------------------------------------------------------

enum class EnStop {
  None,
  Pressure,       // p >= fs zs or fb zb: no real required wall
  HeaderWall,     // ereqs > eus
  BranchWall,     // ereqb > eub
  RatioLow,       // dbi/dhi < 0.3 and ratio > 2
  RatioMid,       // 0.3 <= dbi/dhi <= 0.8 and ratio > 2.6 - 2 dbi/dhi
  RatioHigh,      // dbi/dhi >= 0.8 and ratio > 1
  RingDiameter,   // d/D > 0.8
  RingPressure,   // p > 7 MPa
  RingTemp,       // Td > 250
  RingAllowable,  // 10 p > pallow
  RingStress,     // fpl <= p/2
  RingThk,        // trmin > eus
  RingOd,         // drmin > Dre
  Range,
};

enum class EnStage { Wall, Dims, Areas, Summary, Sif, Done };

struct EnResult {
  EnStop stop = EnStop::None;
  QString message;
  QStringList among;  // a Range stop: as B313Result::among
  EnStage reached = EnStage::Wall;
  bool ring = false;
  double p = 0;  // MPa
  double ereqs = 0, ereqb = 0, eus = 0, eub = 0;
  bool wallsShown = false;  // the four wall values computed
  bool dimsShown = false;   // dbi/dhi and the wall ratio computed
  bool areasShown = false;  // the six areas and the four balance terms computed
  double dhi = 0, dbi = 0, ratio = 0;
  bool ratioShown = false;   // the second dbidbh/thickratio captions (step 16)
  bool pallowKnown = false;  // with a ring and Td <= 250
  double pallow = 0;         // bar G
  bool lengths = false;      // ls, lb, Lh computed
  double ls = 0, lb = 0, Lh = 0;
  double Aps = 0, Afs = 0, Afpl = 0, Apphi = 0, Apb = 0, Afb = 0;
  double Fs = 0, Fb = 0, Ps = 0, Pb = 0, Wr = 0;
  bool ringSized = false;    // trmin (and perhaps drmin) computed
  bool drminKnown = false;
  double trmin = 0, drmin = 0;
  double Dr = 0;  // the ring diameter as typed, mm
  bool headerShort = false, branchShort = false;  // Fs < Ps, Fb < Pb
  double iou = 0, iiu = 0, ior = 0, iir = 0, iob = 0, iib = 0, iorb = 0, iirb = 0;
  bool lateral = true;
};
EnResult cencalc(const Input& in);

}  // namespace branch
