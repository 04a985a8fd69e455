#pragma once
// A trunnion welded to a run pipe or an elbow under sustained, occasional,
// expansion, settlement and maximum loads: ASME III App. Y-5000 (Y-5410 local
// stresses, Y-5420 fillet weld), NC-3652/3653 pipe stresses, Code Case
// N-392-3 stress indices for the run pipe and EPRI TR-107453 for the elbow.
// The run pipe is taken on its minimum wall (mill tolerance and corrosion
// off), which gives higher stresses than the Code's nominal wall.
// Works in the entered system: SI N, mm, N.mm, MPa; English lb, in, lb.in, psi.
#include <QString>
#include <QStringList>
#include <array>

namespace trunnion {

enum class Location { None, Pipe, Elbow };
enum class Weld { FullPen, Fillet };
enum class Moments { Defined, Calculated };
enum class Level { None, Normal, Upset, Emergency, Faulted };

// Load components and sets, in the window's order.
enum Component { Q1, Q2, W, MN, ML, MT, kComponents };
enum LoadSet { Sustained, Occasional, Expansion, Settlement, MaxLoad, kSets };

// The inputs as entered (the leading number of each field), window units:
// SI mm, bar g, MPa, N, N.m; English in, psi, psi, lb, lb.ft.
struct TrunnionEntry {
  double pdo = 0, tp = 0, ca = 0;  // pipe/elbow OD, nominal wall, corrosion, mm|in
  double mtp = 0;                  // pipe mill tolerance, %
  double pr = 0, prmax = 0;        // design and max operating pressure, bar g|psi
  double scp = 0, shp = 0, syp = 0;  // pipe cold/hot allowable, yield, MPa|psi
  double ffac = 0;                 // stress range reduction factor f, -
  double tdo = 0, tt = 0;          // trunnion OD and nominal wall, mm|in
  double mtt = 0;                  // trunnion mill tolerance, % (not used by the check)
  double sct = 0, sht = 0, syt = 0;  // trunnion cold/hot allowable, yield, MPa|psi
  double fws = 0;                  // fillet weld leg, mm|in
  double Tlen = 0;                 // load to pipe/elbow centre line, mm|in
  double Brad = 0;                 // elbow bend radius, mm|in
  // [component][set]: forces N|lb, moments N.m|lb.ft
  std::array<std::array<double, kSets>, kComponents> load{};
  bool si = true;
  Location loc = Location::Pipe;
  Weld weld = Weld::FullPen;
  Moments moments = Moments::Defined;
  Level level = Level::Normal;
};

// Y-5200 (pipe) and TR-107453 sect. 7.1 (elbow) ranges of the geometry
// factors; both bounds allowed.
struct Range {
  double lo, hi;
  bool in(double v) const { return v >= lo && v <= hi; }
};
struct FactorRanges {
  Range beta, gamma, Tor;
};
FactorRanges factorRanges(Location loc);

// One assessed stress against its allowed value.
struct Check {
  double stress = 0;
  double allowed = 0;
  bool fail() const { return stress > allowed; }  // equal passes
};

enum CheckRow { SSL, SOL, SEMC, SEMD, STE, SNTSrow, Shear, kChecks };

struct TrunnionResult {
  QString fatal;  // input refusal: the message box text
  QString focus;  // field that takes the cursor after a refusal ("" none)
  QStringList among;  // fields a refusal weighs against each other, focus first (Refusal::among)
  bool limitFail = false;  // beta/gamma/Tor outside the location's range
  bool si = true;
  Location loc = Location::Pipe;
  Weld weld = Weld::FullPen;
  Level level = Level::Normal;

  double tcalc = 0;  // lever arm to the pipe/elbow surface (calculated moments), mm|in
  // run pipe on its minimum wall
  double ptmin = 0, Ap = 0, Ip = 0, zp = 0;
  double beta = 0, gamma = 0, Tor = 0;
  // trunnion
  double At = 0, It = 0, Zt = 0, abar = 0, jbar = 0;
  // fillet weld
  double Wtt = 0, Zwl = 0, Zwn = 0, Zwt = 0, kwc = 0, Mwc = 0, Aw = 0;
  // stress indices: attachment, elbow, pipe, combined
  double CWatt = 0, CLatt = 0, CNatt55 = 0, CNatt1 = 0;
  double CWell = 0, CLell = 0, CNell = 0, CTell = 0, CTatt = 0;
  double CWpip = 0, CLpip = 0, CNpip55 = 0, CNpip1 = 0;
  double CW = 0, CL = 0, CN = 0, CT = 0;
  double BT = 0;
  double SMT = 0, SNT = 0, SPT = 0, SNTS = 0;
  double rdash = 0, hflex = 0, b1 = 0, B2 = 0;
  double SA = 0, Scmin = 0, Shmin = 0, Symin = 0, Shfactor = 0, Syfactor = 0;
  double MA = 0, MB = 0, MC = 0, MD = 0;
  double q1s = 0, q2s = 0, mts = 0;  // sustained loads as used (N|lb, N.mm|lb.in)
  double pr = 0, pdo = 0;            // as used: MPa|psi, mm|in
  std::array<Check, kChecks> checks{};
  Check eq7, eq8;  // Y-5420 weld equations (fillet only)
  bool acceptable = false;  // all nine checks (seven for a full penetration weld)
};

// The Execute checks, in order; the first failure with its focus field.
// trunnionExecute also refuses what the arithmetic cannot take, once the
// window has held every field to its band: a pipe wall its tolerance and
// allowance take whole, a calculated lever arm of 0 or less, a pipe or
// trunnion wall of half its diameter or more.
struct Refusal {
  QString fatal;
  QString focus;
  // The fields weighed against each other (a wall of half its diameter),
  // focus first: the window names the one of them typed last, focus where
  // none was typed (a file read).
  QStringList among = {};
  bool ok() const { return fatal.isEmpty(); }
};
Refusal errorchecker(const TrunnionEntry& e);

// Lever arm from the load to the outside of the pipe or elbow, mm|in.
double leverArm(const TrunnionEntry& e);

// Execute: check, convert, calculate. A result with `fatal` set or with
// `limitFail` carries no stresses.
TrunnionResult trunnionExecute(TrunnionEntry e);

inline const char* const kMissing = "Fatal Error -  Essential input data is missing or invalid.";
// Reasons: the window names the refused field before them (kit::namedRefusal).
inline const char* const kTooLarge = "the value is too large to calculate with.";
inline const char* const kNoLeverArm = "the trunnion must reach beyond the pipe (its lever arm is 0 or less).";
// An elbow's bend radius is at least its outside radius: a smaller one (a
// tenth of a real radius) puts the bend's inner side past its centre.
inline const char* const kBendInsidePipe = "the bend radius must be greater than half the outside diameter.";
inline const char* const kNoLocation = "Fatal Error -  PIPE or elbow type trunnion was not selected.";
inline const char* const kNoLevel = "Fatal Error -  SERVICE TYPE was not selected.";
inline const char* const kThinWall =
    "Fatal Error -  PIPE wall thickness is inadequate for tolerance and corrosion allowance.";
inline const char* const kNoWeld = "Fatal Error -  Fillet weld type selected but no weld data provided.";
inline const char* const kNoBend = "Fatal Error -  Elbow trunnion selected but no bend radius provided.";

}  // namespace trunnion
