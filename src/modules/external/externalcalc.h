#pragma once
// Pipe under external pressure to ASME VIII Div 1: allowable pressure of a
// plain cylinder, UG-28(c)(1) (Do/t >= 10) and UG-28(c)(2) (Do/t < 10), and the
// required moment of inertia of a stiffening ring, UG-29, with Factor A from
// the geometric chart (Fig. G) and Factor B from a material chart (CS-2, HA-1,
// HA-2) of ASME II Part D Subpart 3, or both factors from the user.
//
// Everything runs in English units: lengths in inches, areas in in^2,
// inertias in in^4, pressures, stresses and moduli in psi, temperatures in
// deg F. The window's entered values are converted by getinputs().
#include <QList>
#include <QString>
#include <QStringList>

namespace external {

enum class Units { English, SI, Custom };
enum class Stiffener { None, Standard, User };
enum class Icon { Information, Exclamation, Critical };
enum class Pass { Execute, Continue };

// Message titles: the input check uses the plain title, the module's own notes,
// warnings and chart lookups the one with the trailing blank.
inline constexpr const char* kTitle = "Karvell Help";
inline constexpr const char* kTitleModule = "Karvell Help ";

inline constexpr const char* kIncomplete = "Essential input data is incomplete.  Please check.";
// Reasons: the window names the refused field before them (kit::namedRefusal).
inline constexpr const char* kAboveAbsoluteZero = "enter a temperature above absolute zero.";
inline constexpr const char* kNameMissing = "enter the name the chart factors are for.";
inline constexpr const char* kRingNoArea = "the ring's rectangles have no area: enter their sizes.";
// Conflicts of several fields (Check::bandsFirst): reasons the window names
// the field before, once each field is within its band.
// The allowance and the tolerance take the whole wall: named by the larger.
inline constexpr const char* kWallError =
    "wall thickness error { t - ( tol + ca ) } <= 0: the allowance and the tolerance take the whole wall.";
// A corroded wall of half the diameter or more leaves no bore: UG-28 has no
// cylinder to work on (Do/t < 2 would give a negative Pa2).
inline constexpr const char* kWallTooThick =
    "wall thickness error { t - ( tol + ca ) } >= Do / 2: the wall must be less than half the outside diameter.";
// A value whose working-unit form, or a result, does not fit a double.
inline constexpr const char* kOutOfRange = "Input value out of range.  Please check.";
// The allowable pressure shown is below this, psi: larger is refused as out of range.
inline constexpr double kPaMaxPsi = 1e6;
inline constexpr const char* kRequiredData = "Required data not entered !";
inline constexpr const char* kLdoNote = "Note: L/Do >=50. Limit 50 substituted.";
inline constexpr const char* kATooLow =
    "Can't find A: L/Do ratio out of range. Ref ASME II Table G .... too low";
inline constexpr const char* kATooHigh =
    "Can't find A: L/Do ratio out of range. Ref ASME II Table G ...too high";
inline constexpr const char* kDotOver1000 = "Do/t out of range greater than 1000";
inline constexpr const char* kBATooHigh =
    "Can't find B: Factor A out of range .... too high. Consider user input .";
inline constexpr const char* kTempTooHigh = "Can't find B: Temperature too high.";
inline constexpr const char* kBAboveLimit = "Can't find Factor A. Factor B is above graph limit.";
inline constexpr const char* kTempBelowNote =
    "Temperature below chart range: lowest temperature curve used.";
inline constexpr const char* kHeavyStresses =
    "( Do / t ) <10 .....Max allowable stress and yield stress are required.";
inline constexpr const char* kAtmWarning =
    "WARNING  -   ALLOWABLE EXTERNAL PRESSURE IS CLOSE TO, OR BELOW ATMOSPHERIC PRESSURE. "
    "This may indicate that a thicker wall or reinforcement is required. ";

struct Message {
  QString text;
  Icon icon = Icon::Information;
  QString title = kTitleModule;
};

// The window's options.
struct Options {
  Units units = Units::English;            // Opteng, Optsi, Optcus
  int chart = 1;                           // Text4: 1 CS-2, 2 HA-1, 3 HA-2
  bool userFactors = false;                // Optuserab (else Optstdab)
  Stiffener stiffener = Stiffener::None;   // Optnostiff, Optstandard, Optcustom
  bool includeWall = true;                 // Optincludewall (else Optexcludewall)
};

// The fields as entered, in the window's units (the number reading of each
// text; an empty field reads 0). Lengths in. (English) or mm (SI, Custom).
struct Entered {
  double Do = 0;         // Text1, outside diameter
  double t = 0;          // Text3, nominal wall
  double ca = 0;         // ca, corrosion allowance
  double tol = 0;        // tol, wall tolerance
  double L = 0;          // Text2, element length (ring spacing)
  double E = 0;          // Text6, modulus at temperature: 10^6 psi (English, Custom), MPa (SI)
  double T = 0;          // Text5, design temperature: deg F (English, Custom), deg C (SI)
  bool tempEmpty = false;  // Text5 holds no number
  double Pex = 0;        // extpresin, external pressure: psi (English), bar (SI, Custom)
  double S = 0;          // Text7, allowable stress: psi (English), MPa (SI, Custom)
  double Sy = 0;         // Text8, yield stress: psi (English), MPa (SI, Custom)
  double I = 0;          // useri, standard section inertia: in.^4 or mm^4
  double A = 0;          // usera, standard section net area: in.^2 or mm^2
  double ybar = 0;       // usery, wall to the section's neutral axis
  double w = 0;          // userx, section width at the wall
  double x2 = 0, x3 = 0, x4 = 0;  // lx2in, lx3in, lx4in: widths of user areas 2-4
  double y2 = 0, y3 = 0, y4 = 0;  // ly2in, ly3in, ly4in: heights of user areas 2-4
  double factA = 0;      // Text9, user Factor A
  bool factAEmpty = true;
  double factB = 0;      // Text10, user Factor B, psi
  bool factBEmpty = true;
  bool nameEmpty = true;  // Text13, material name
};

// Factors from the window's units into the working units: multiply an entered
// value by its factor (temperature: divide by tempDiv, then add tempAdd).
struct UnitFactors {
  double len = 1;      // lenfac: Do, t, ca, tol, L
  double stlen = 1;    // stlenfac: stiffener dimensions
  double inert = 1;    // inertfac
  double area = 1;     // areafac
  double pres = 1;     // presfac: P.ex
  double tempDiv = 1;  // tempdiv: 5/9 for deg C
  double tempAdd = 0;  // tempadd
  double modulus = 1;  // E into psi
  double stress = 1;   // heavy-wall stresses into psi
};
UnitFactors unitFactors(Units u);

// Working inputs in English units.
struct Input {
  Options opt;
  double Do = 0;      // in.
  double tnom = 0;    // nominal wall, in.
  double ca = 0;      // in.
  double tol = 0;     // in.
  double L = 0;       // element length, in.
  double E = 0;       // psi
  double T = 0;       // deg F
  double P = 0;       // external pressure, psi
  double S = 0;       // allowable stress, psi
  double Sy = 0;      // yield stress, psi
  double Is = 0;      // standard section inertia, in^4
  double As = 0;      // standard section area, in^2
  double ys = 0;      // standard section y-bar, in.
  double w = 0;       // standard section width at the wall, in.
  double x2 = 0, x3 = 0, x4 = 0, y2 = 0, y3 = 0, y4 = 0;  // user areas, in.
  double factA = 0;   // user Factor A
  double factB = 0;   // user Factor B, psi
  bool factAGiven = false;
  bool factBGiven = false;
};
Input getinputs(const Entered& e, const Options& o);

// Outcome of the input check: empty fatal when the inputs are complete.
struct Check {
  QString fatal;
  QString focus;  // control that gets the focus; empty for none
  Icon icon = Icon::Critical;
  QString title = kTitle;
  // A conflict of several fields (the wall and its allowances), or a value
  // past what the working units carry: the window holds each field to its
  // band before it names focus, so a slipped value is refused by its band.
  bool bandsFirst = false;
  // The fields of a conflict, focus first: the window names the one typed
  // last (a diameter just typed, not the wall it leaves too thick).
  QStringList among = {};
};
Check errorcheck(const Entered& e, const Options& o);

// The entered Do/t below 4 that the allowable-stress entry tests (nominal wall,
// no allowance, no unit conversion): the window then forces stiffener None.
bool heavyStressEntry(double enteredDo, double enteredT);

// Linear interpolation of the lookups at x between (x1, y1) and (x2, y2),
// extrapolating outside; y2 when the two x are equal.
double interpolate(double x1, double y1, double x2, double y2, double x);

// --- Factor A from Fig. G -------------------------------------------------

struct CurveStepA {
  bool tried = false;   // the curve's Do/t was reached
  bool done = false;    // the lookup on the curve completed
  double dot = 0;       // Do/t of the curve
  int n = 0;
  double ldo[21] = {};  // the curve's points (0 past n)
  double a[21] = {};
  double xLo = 0, aLo = 0, xHi = 0, aHi = 0;  // bracketing points
  double aCurve = 0;    // A on the curve at L/Do
};

struct FactorALookup {
  double dotrat = 0, ldorat = 0;
  bool ok = false;
  QString errmsg;       // the lookup's message when it failed
  CurveStepA lower, upper;
  double A = 0;
};
// UG-28(c)(1) step 2: Factor A at Do/t (4 to 1000) and L/Do (<= 50).
FactorALookup getfactora(double dotrat, double ldorat);

// --- Factor B from a material chart ----------------------------------------

enum class BNote {
  None,            // read between the curves of the temperature's band
  BelowChartTemp,  // below the chart's lowest temperature: lowest curve used
  Elastic,         // left of the material line: Young's modulus used
};

struct CurveStepB {
  bool done = false;
  double tempF = 0;     // curve temperature, deg F
  int n = 0;
  double a[13] = {};    // the curve's points (0 past n)
  double b[13] = {};
  double aLo = 0, bLo = 0, aHi = 0, bHi = 0;  // bracketing points
  double value = 0;     // B (from A) or A (from B) on the curve
};

struct FactorBLookup {
  bool aFromB = false;  // direction: A from B (UG-29) or B from A (UG-28)
  double given = 0;     // A, or B in psi
  double tempF = 0;
  double charttmin = 0; // chart's lowest temperature, deg F
  bool ok = false;
  QString errmsg;
  BNote note = BNote::None;
  CurveStepB t1, t2;    // the curves below and above the temperature
  double value = 0;     // B in psi, or A
};
// Factor B at A and T; left of the material line B = A E / 2.
FactorBLookup factorBFromA(int chart, double A, double tempF, double E);
// Factor A at B and T; left of the material line A = 2 B / E (UG-29).
FactorBLookup factorAFromB(int chart, double B, double tempF, double E);

// --- Stiffening ring section and its scale plot -----------------------------

struct Element {
  double x = 0;         // width along the pipe axis, in.
  double y = 0;         // radial height, in.
  double a = 0;         // area, in^2
  double ybar = 0;      // centroid above the base line, in.
  double transfer = 0;  // a (NA - ybar)^2, in^4
  double I = 0;         // own inertia x y^3 / 12, in^4
};

struct Section {
  bool standard = false;  // standard section (el[1] is then the section)
  // el[0] the wall strip; el[1..3] user areas 2-4, or el[1] the standard section
  Element el[4];
  double totalArea = 0;   // in^2
  double NA = 0;          // neutral axis above the base line, in.
  double Iavail = 0;      // in^4
  double As = 0;          // ring area of UG-29, in^2 (never the wall strip)
};
// The composite section of ring and wall strip (1.1 sqrt(Do t) wide).
Section buildSection(const Input& in, double tcorr);

struct PlotRect { double left = 0, top = 0, width = 0, height = 0; };
struct PlotLine { double x1 = 0, y1 = 0, x2 = 0, y2 = 0; };

// The user section drawn to scale inside the 4095 x 5415 twip picture; every
// position in twips from the picture's top-left corner, y downward.
struct SectionPlot {
  double s = 0;            // twips per inch: 3500 / larger of height and widest element
  double base = 0;         // y of the base line
  PlotRect shape[4];       // Shape1 (wall) to Shape4
  bool areaShown[4] = {};  // label and leader of each element (Label13/Line9 ... Label19/Line12)
  double labelLeft = 3300; // Label13, Label14, Label15, Label19
  double labelTop[4] = {};
  PlotLine leader[4];      // Line9 to Line12
  PlotLine barX, barY;     // Line5 (horizontal arm), Line6 (vertical arm)
  PlotLine tickY, tickX;   // Line7 (top of the vertical arm), Line8 (end of the horizontal arm)
  double xLabelLeft = 0, xLabelTop = 0;  // Label23 "x"
  double yLabelLeft = 0, yLabelTop = 0;  // Label31 " y"
  bool english = true;     // scale caption in inches or mm
  bool frame10Shown = false;  // the "Diagram:" note while user Factor A is awaited
};
SectionPlot plotstiffener(const Section& sec, const Options& o, bool awaitingA);

// --- Execute / Continue ------------------------------------------------------

struct Result {
  // Stop: the input check's message, a failed lookup, a missing heavy-wall
  // stress, Continue without the awaited factor, or a value out of range.
  QString fatal;
  QString focus;
  bool bandsFirst = false;  // the input check's refusal comes after the bands (Check::bandsFirst)
  QStringList among;        // the fields of a conflict (Check::among)
  Icon icon = Icon::Critical;
  QString title = kTitle;
  QList<Message> notes;   // shown before the stop, in order (L/Do note, chart note, warning)

  bool inputsRead = false;  // getinputs ran: the ratios are valid
  Input in;
  double tcorr = 0;       // t - (ca + tol), in.
  double dotrat = 0;      // Do/t
  double ldorat = 0;      // L/Do, 50 at most
  bool ldoLimited = false;
  bool heavyWall = false; // Do/t < 10
  bool dotBelow4 = false;
  bool forcedNone = false;  // heavy wall with a stiffener chosen: stiffener None selected
  Stiffener stiffener = Stiffener::None;  // the type calculated

  FactorALookup fa;  bool faRun = false;
  FactorBLookup fb;  bool fbRun = false;

  bool hasA = false;  double A = 0;   // Factor A as used
  // UG-28(c)(2) Step 1: A above 0.10 (off the top of Fig. G) is taken as 0.10.
  bool aBeyondChart = false;
  bool hasB = false;  double B = 0;   // Factor B as used, psi
  QString awaiting;   // "Text9" or "Text10" while a user factor is awaited

  // Plain pipe (UG-28(c))
  bool hasPa = false;
  double Pa = 0;          // psi
  bool elasticPa = false; // Pa = 2AE/(3 Do/t)
  bool atmWarning = false;
  double twoS = 0, s09Sy = 0, Sused = 0, Pa1 = 0, Pa2 = 0;  // heavy wall, psi

  // Stiffening ring (UG-29)
  bool hasSection = false;
  Section sec;
  bool hasPlot = false;
  SectionPlot plot;
  bool hasBring = false;
  double Bring = 0;       // 0.75 P Do / (t + As/L), psi
  bool hasInertia = false;
  double divisor = 0;     // 10.9 ring and shell, 14 ring alone
  double Ireq = 0;        // in^4

  bool shown() const { return fatal.isEmpty() && awaiting.isEmpty() && (hasPa || hasInertia); }
};

// Execute (Pass::Execute empties the user factors first) or Continue.
Result calculate(const Entered& e, const Options& o, Pass pass);

}  // namespace external
