#pragma once
// Clamp connector (two hubs, a two-segment clamp with two bolts per lug and a
// gasket) to ASME VIII Div 1 (2013) Appendix 24: the derived dimensions the
// input window fills in as the engineer types, the input checks run before
// every calculation, and the calculation itself (geometry, gasket and the
// equivalent pressure of the external loads, bolt loads and areas, hub
// moments with the Appendix 2 shape factor f, stresses S1 to S9 for the
// assembly and the operating case). Works in inch-pound units.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace clamp {

// The input window's pi, not the full double value; the calculation uses it.
inline constexpr double kPi = 3.141592754;

// ---- derived dimensions -------------------------------------------------

enum class Basis { None, MatchPipe, FromBore };

// The values getdims reads, in the window's units (mm or in.).
struct DimsEntry {
  Basis basis = Basis::None;
  double D = 0, A = 0, B = 0, N = 0, g0 = 0;  // hubdo, huba, hubb, hubn, hubg0
  double Ci = 0, lc = 0, Ct = 0, Lh = 0, Bc = 0;  // clpci, clplc, clpct, clplh, clpbc
};

// The texts getdims writes. Under MatchPipe it writes hubb (and leaves
// hubg0); otherwise hubg0 (and leaves hubb). An empty text empties the cell.
// Beside each text its unrounded value, in the window's unit: the
// calculation takes these, not the captions rounded to 2 or 3 decimals.
struct Dims {
  QString hubb, hubg0, hubg1, hubg2;
  QString clpla;  // " #0.00", or "0.0" when the lug inputs are not all positive
  std::optional<double> b, g0, g1, g2, la;
};
Dims getdims(const DimsEntry& e);

// ---- inputs as entered ---------------------------------------------------

// Every field as the window holds it (the leading number of its text), in the
// window's units: SI mm, mm2, MPa, bar G, kN.m, kN; English in., in2, psi,
// psi, lb.ft, lb. Angles in degrees. The derived dimensions (g1, g2, La,
// and B or g0 by the basis) are getdims' unrounded values.
struct ClampEntry {
  Basis basis = Basis::None;  // which of B and g0 the window derives
  bool si = false;
  bool combined = false;  // "Combined": Mb and Fa enter as an equivalent pressure
  bool addequiv = false;  // the assembly case uses Pd as well
  double hubdo = 0, huba = 0, hubb = 0, hubn = 0, hubt = 0, hubh = 0, hubhn = 0;
  double hubg0 = 0, hubg1 = 0, hubg2 = 0, hubca = 0, hubmu = 0, hubphi = 0;
  double hubsa = 0, hubso = 0;
  double clpbc = 0, clpcw = 0, clpci = 0, clpla = 0, clplh = 0, clplc = 0, clpct = 0;
  double clpsa = 0, clpso = 0;
  double boltbd = 0, boltab = 0, boltn = 0, boltsa = 0, boltso = 0;
  double gaskod = 0, gaskid = 0, gasky = 0, gaskm = 0, gasktg = 0;
  double prs = 0, mb = 0, fa = 0;
  // The field the user typed last (""): of the hub's diameters out of their
  // order, the one typed last is named where it alone breaks the order.
  QString lastTyped;
};

// ---- input checks ---------------------------------------------------------

// One thing a check does, in order: a failure (error box, the run stops), a
// question (OK / Cancel; Cancel stops the run) or the revision of phi to "5".
struct CheckStep {
  enum class Kind { Fail, Question, RevisePhi };
  Kind kind = Kind::Fail;
  QString text;
  QString focus;  // field that takes the cursor first ("" for none)
  // A failure weighing these fields against each other (the gasket against
  // the hub, phi against mu), focus first: the window names the one of them
  // typed last, focus where none was typed (a file read).
  QStringList among = {};
};

// Missing data and minimum sizes; ends with its first failure (a question
// may come before it). A derived cell is never named: the hub's diameters
// are held in their order (bore B < pipe D <= neck N <= outside A, the hub
// wall g0 = (D - B)/2 at least 0.01 mm) before anything derived from them
// is weighed, and the one typed value out of that order is named.
std::vector<CheckStep> errorcheck(const ClampEntry& e);
// Geometry consistency, allowables in order, bolt size; phi below 5 degrees
// is revised to 5 (the later checks see 5). Ends with its first failure.
std::vector<CheckStep> validcheck(const ClampEntry& e);

// ---- the calculation ------------------------------------------------------

// Working inputs, inch-pound, corroded where Appendix 24 says so.
struct ClampInput {
  bool si = false;
  bool combined = false;
  bool addequiv = false;
  double ca = 0;        // corrosion allowance, in.
  double A = 0;         // hub outside diameter, in.
  double B = 0;         // hub bore, corroded (B + 2 ca), in.
  double N = 0;         // hub neck diameter, in.
  double T = 0;         // hub shoulder thickness, in.
  double h = 0;         // hub taper length, in.
  double hn = 0;        // hub neck length, corroded, in.
  double g0 = 0;        // hub wall at the small end, corroded, in.
  double g1 = 0;        // hub neck thickness, corroded, in.
  double g2 = 0;        // hub shoulder depth, in.
  double muDeg = 0;     // friction angle, degrees
  double phiDeg = 0;    // shoulder angle, degrees
  double Bc = 0;        // bolt circle radius, in.
  double Cw = 0;        // clamp width, in.
  double Ci = 0;        // clamp inside diameter, in.
  double La = 0;        // lug moment arm, in.
  double Lh = 0;        // lug height, in.
  double lc = 0;        // clamp lip length, in.
  double Ct = 0;        // clamp thickness, in.
  double Bd = 0;        // bolt diameter, in.
  double Ab = 0;        // root area of one bolt, in2
  double n = 0;         // bolts per lug
  double SAbolt = 0;    // bolt allowable, assembly, psi
  double SObolt = 0;    // bolt allowable, operating, psi
  double gOD = 0;       // gasket outside diameter, in.
  double gID = 0;       // gasket inside diameter, in.
  double y = 0;         // gasket seating stress, psi
  double m = 0;         // gasket factor
  double tg = 0;        // gasket thickness, in.
  double P = 0;         // design pressure, psi
  double Mb = 0;        // external bending moment, lbf.in
  double Fa = 0;        // external axial force, lbf
};
ClampInput clampInput(const ClampEntry& e);

// The gasket's effective width b and reaction diameter G, in. (App. 2 Table
// 2-5.2: b = b0 up to 0.25 in., else 0.5 sqrt(b0)), from its OD and ID, in.
struct GasketReaction {
  double b = 0, G = 0;
};
GasketReaction gasketReaction(double gOD, double gID);
// The external loads as an equivalent pressure, psi: 16 |Mb|/(pi G^3) +
// 4 Fa/(pi G^2), Mb in lbf.in, Fa in lbf (+ tension, - compression across
// the joint), G in in. A moment opens one side of the joint whichever way it
// turns: it is taken by its size. A compression that outweighs the moment
// gives a negative Peq, which the design pressure does not take (dothecalc).
double equivalentPressure(double Mb, double Fa, double G);

// What the moment and axial force of an entry do under "Combined", which
// never takes the design pressure below the pressure and so asks at least
// as much of the joint as "Pressure only": add an equivalent pressure, leave
// the design pressure at the pressure (a compression outweighing the
// moment, or no gasket to weigh them by), or nothing, as there are none.
enum class HeldLoads { Add, Held, None };
HeldLoads heldLoads(const ClampEntry& e);

// One load set: the assembly set (assembly pressure) or the operating set (Pd).
struct LoadSet {
  double p = 0;                  // pressure of the set, psi
  double H = 0, Hp = 0;          // end force, gasket load, lbf
  double Wm1 = 0, Wm3 = 0;       // bolt loads, lbf
  double Am1 = 0, Am3 = 0, Am = 0;  // required bolt areas, in2
  double Wasm = 0;               // assembly bolt load, lbf
  double Masm = 0;               // assembly moment, lbf.in
  double MH = 0;                 // hub moment Z Masm, lbf.in
  double Q = 0;                  // hub shear, lbf
};

enum : int { kAssembly = 0, kOperating = 1 };

struct ClampResult {
  QString fatal;  // empty when the results are valid
  QString focus;      // field that takes the cursor after fatal ("" none)
  QStringList among;  // fields fatal weighs against each other, focus first (CheckStep::among)
  bool si = false;
  // Geometry, gasket, pressures (Part one of the calculation).
  double alpha = 0;              // hub taper angle, degrees
  double phi = 0, mu = 0;        // radians
  double C = 0, Cg = 0;          // reaction circle, clamp gap, in.
  double A1 = 0, A2 = 0, A3 = 0, AC = 0;  // clamp section areas, in2
  double X = 0;                  // clamp section centroid, in.
  double lm = 0, e = 0;          // lip moment arm, lug offset, in.
  double b = 0, G = 0;           // effective gasket width, reaction diameter, in.
  // Peq as the loads give it (negative where a compression outweighs the
  // moment); Pd = P + Peq, never below P; the assembly pressure.
  double Peq = 0, Pd = 0, Pasm = 0;  // psi
  double T1 = 0, hbar = 0, gbar = 0;  // in.
  double Ih = 0, Ic = 0;         // in4
  // Bolting.
  double nAb = 0;                // bolt area provided per lug, in2
  double Hm = 0, Wm2 = 0, Am2 = 0;
  double Wop = 0;
  std::array<LoadSet, 2> set{};  // kAssembly, kOperating
  // Moments and hub factors.
  double HD = 0, hD = 0, HG = 0, hG = 0, HT = 0, hT = 0;
  double MD = 0, MG = 0, MT = 0, MF = 0, MP = 0, MR = 0, Mop = 0;
  double Z = 0, MHop = 0, Qop = 0;
  double gg0 = 0, hh0 = 0;       // g1/g0, h/h0
  bool limok = true;             // both ratios within the Appendix 2 chart range
  double fRaw = 0, f = 1;        // f as calculated, f as used (at least 1)
  // Stresses S1..S9, psi: S[kAssembly][0] is S1 at assembly.
  std::array<std::array<double, 9>, 2> S{};
  // Transfer values for the drawings, inches (B, hn, g0, g1 corroded).
  ClampInput in;
};

ClampResult dothecalc(const ClampInput& in);

inline const char* const kAlphaStop =
    "Fatal Error - Max allowable angle alpha = 45 deg.  Check entries for B, N and h. ";
inline const char* const kGapStop = "Fatal Error - Clamp gap Cg exceeds clamp width Cw";
inline const char* const kCalcFailed = "Fatal Error - Clamp calculation failed.";

// ---- allowables (Table 24-8) ----------------------------------------------

// The nine allowables of one case from the hub and clamp allowables: 1.5 S,
// S, 0.8 S, 0.8 S for the hub, 1.5 S, 1.5 S, 0.8 S, S for the clamp, bearing
// 1.6 times the smaller of the two.
std::array<double, 9> allowables(double hub, double clamp);

}  // namespace clamp
