#pragma once
// Centrifugal pump nozzle loads to API 610 (11th ed.) Annex F: the piping
// loads on the suction and discharge nozzles turned into the pump's local
// axes, checked against Table 5 (or user allowables) times Fn by F.1.2 (a)
// components, (b) resultants at each nozzle and (c) the loads carried to the
// pump centre; a vertical in-line pump carried by its piping is checked
// instead by the principal stress of each nozzle (F.2).
//
// Working units are the window's: English lbf, lb.ft, in.; SI N, N.m, mm.
// Nominal sizes, pipe diameters and walls are inches in both systems.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace api610 {

inline constexpr const char* kTitle = "Karvell Help";
// The user allowables' OK when the pump window no longer holds the case
// Execute asked them for.
inline constexpr const char* kCaseChanged =
    "The pump window has changed since Execute asked for these allowables: nothing was evaluated. Press Execute "
    "to evaluate the pump window as it stands now.";

// Pump arrangement: Option1 to Option5 of the input window.
enum class Arrangement { None = 0, FrontTop = 1, SideSide = 2, TopTop = 3, InlineFixed = 4, InlinePipe = 5 };
// Nozzle position of Table 5.
enum class Position { Top, Side, End };

struct Triple {
  double x = 0, y = 0, z = 0;
};
// One nozzle's entries: offset vector nozzle -> pump centre (in. or mm),
// forces (lbf or N), moments (lb.ft or N.m).
struct NozzleLoads {
  Triple vec, f, m;
};
struct PumpLoads {
  NozzleLoads suc, dis;
};

// ---- Global to local axes -------------------------------------------------
// Local Z is up in every arrangement; global Y is up.
struct Orientation {
  bool localAxes = false;                     // Option11: entries already local
  Arrangement arr = Arrangement::None;        // None is taken as FrontTop
  bool xPlane = false;                        // Option6 (else Z plane, Option7)
  bool positive = false;                      // Option8 (else negative, Option9)
};
// "posx", "negx", "posz" or "negz": the global direction on the chosen button.
QString orientationCode(const Orientation& o);
// Rotation 1 to 4 for the arrangement and code (proper rotations only).
int rotation(const Orientation& o);
Triple rotate(int rotation, const Triple& g);
PumpLoads translocal(const Orientation& o, const PumpLoads& entered);

// ---- Table 5 ---------------------------------------------------------------
struct Table5Row {
  int nps;            // nominal size, in. (its outside diameter from the one size table)
  double wall;        // Sch 40 wall, in.
  int top[3];         // FX, FY, FZ of a top nozzle, lbf
  int side[3];        // of a side nozzle
  int end[3];         // of an end nozzle
  int fr;             // resultant force, every position, lbf
  int m[3];           // MX, MY, MZ, lb.ft
  int mr;             // resultant moment, lb.ft
};
// The row of a nominal size compared as a number (3, 3.0); nullptr when the
// size is not one of 2, 3, 4, 6, 8, 10, 12, 14, 16.
const Table5Row* table5Row(double nps);
std::optional<Position> suctionPosition(Arrangement a);
std::optional<Position> dischargePosition(Arrangement a);

// Allowables in one unit set: forces and FR (lbf or N), moments and MR
// (lb.ft or N.m).
struct AllowSet {
  double fx = 0, fy = 0, fz = 0, fr = 0, mx = 0, my = 0, mz = 0, mr = 0;
};
struct NozzleAllow {
  AllowSet eng;       // English, or the user's values in the window's units
  AllowSet si;        // SI, or the user's values unconverted
  double od = 0;      // equivalent pipe OD, in. (F.2 only)
  double wall = 0;    // equivalent pipe wall, in. (F.2 only)
  const AllowSet& in(bool siUnits) const { return siUnits ? si : eng; }
};
// Table 5 values of a listed size at a position; SI by exactly 4.448 N/lbf and
// 1.356 N.m/lb.ft. The pipe OD and wall come with the row.
NozzleAllow tableAllowables(const Table5Row& row, Position p);
// User allowables typed in the window's units (all > 0, checked by the user
// allowables window); FR and MR rounded to whole numbers, a half to the even
// neighbour, and held wide so that large SI values keep their size.
struct UserAllow {
  double fx = 0, fy = 0, fz = 0, fr = 0, mx = 0, my = 0, mz = 0, mr = 0;  // lbf, lb.ft or N, N.m
  double od = 0, wall = 0;                                               // in.
};
NozzleAllow userAllowables(const UserAllow& u);
double roundHalfEven(double v);

// ---- Execute's input checks -----------------------------------------------
struct Entered {
  QString sucnb, disnb;       // nominal sizes as typed
  double apifac = 0;          // Fn, its leading number
  PumpLoads loads;            // entries as typed (global or local axes)
  bool frame1 = false;        // suction group enabled
  bool frame2 = false;        // discharge group enabled
  Arrangement arr = Arrangement::None;
};
struct Refusal {
  bool ok = true;
  QString message;
  QString focus;              // field that takes the cursor ("" for none)
};
// The seven tests in order, then the arrangement (the evaluation needs one to
// place the nozzles in Table 5).
Refusal errorcheck(const Entered& e);
bool isTableSize(double nps);

// ---- Evaluation --------------------------------------------------------------
struct Input {
  bool si = false;
  Arrangement arr = Arrangement::FrontTop;
  double fn = 2.0;            // Fn, the factor on the allowables
  PumpLoads local;            // loads and vectors in local axes, window units
  NozzleAllow suc, dis;       // allowables of each nozzle
};

// F.2 working values of one nozzle.
struct PrincipalStress {
  double fy = 0;              // local FY, window force unit (sign note)
  double Do = 0, Di = 0;      // mm or in.
  double sigma = 0, tau = 0, sp = 0;  // MPa or psi; sigma where FY and the bending add, FY by size
  bool pass = true;
};

struct Result {
  QString fatal;              // empty when the numbers are valid
  bool si = false;
  Arrangement arr = Arrangement::FrontTop;
  double fn = 0;
  NozzleAllow suc, dis;
  PumpLoads local;
  // F.1.2 (a)
  double FRSa = 0, MRSa = 0, FRDa = 0, MRDa = 0;
  // Fn x allowable, unrounded as the check takes it, in the order suction
  // FX, FY, FZ, MX, MY, MZ, then discharge the same.
  std::array<double, 12> allow{};
  // Pass of each component in the same order.
  std::array<bool, 12> compPass{};
  bool failcomp = false;
  // F.1.2 (b), (c); run for every arrangement but InlinePipe
  bool f1Run = false;
  double F1 = 0, F2 = 0, F3 = 0, F4 = 0, F5 = 0;
  double FRCa = 0, MYCa = 0, MRCa = 0;
  Triple Fc, Mc;
  bool passF1 = true, passF2 = true, passF3 = true, passF4 = true, passF5 = true;
  bool failcomb = false;
  bool fnNote = false;        // all passed with Fn above the default 2.00
  // F.2; run for InlinePipe only
  bool f2Run = false;
  std::array<PrincipalStress, 2> ps{};  // suction, discharge
  double f2Allow = 0;         // 41 MPa or 5950 psi
  bool f2pass = true;
  bool accepted() const { return f2Run ? f2pass : !failcomp && !failcomb; }
};
Result calcapipump(const Input& in);

inline constexpr const char* kAllowPattern = " #####.#";

}  // namespace api610

namespace api610 {

// ---- User allowables window, OK ---------------------------------------------
// The twenty fields as typed, read by their leading number (empty is 0).
struct UserEntry {
  bool needed = false;        // this nozzle's size is outside Table 5
  UserAllow values;           // window units; OD and wall in.
};
// Allowable forces, then moments, suction before discharge (exclamation icon,
// no focus); under the pipe-borne in-line pump the equivalent pipe OD and
// wall of each nozzle that needs them, and a wall below OD/2 so that the bore
// exists (stop icon, focus on the field).
struct UserRefusal {
  bool ok = true;
  QString message;
  QString focus;
  bool critical = false;      // stop icon (else exclamation)
  // A wall weighed against its OD: the window names the one of them typed
  // last, focus where none was.
  QStringList among = {};
};
UserRefusal checkUserAllowables(const UserEntry& suc, const UserEntry& dis, bool pipeBorne);

}  // namespace api610
