#pragma once
// Acoustic fatigue of piping downstream of a pressure-reducing device
// (relief, blow-down or control valve): the sound power level generated at
// the device after Carruci and Mueller (ASME paper 82-WA/PVP-8), its decay
// of 0.06 dB per pipe diameter along up to five downstream sections, the
// design limit of sound power for the pipe diameter with the action codes
// A to E, and the gas velocity of each section against 0.5 c (continuous
// service) or 0.75 c (intermittent service): the source row at the critical
// (choked) pressure and the upstream temperature, the downstream sections at
// the downstream pressure and temperature. A velocity past the limit, past
// the speed of sound too, is a finding, never a refusal; a row whose flow
// chokes at its bore is marked so. Every diameter is a bore (inside
// diameter): the flow areas are pi d^2 / 4. SI only: bar G, deg C, kg/s, mm
// entered; the working values below.
#include <QString>
#include <QStringList>
#include <array>

namespace acoustic {

// The seventeen input fields as typed (the window's texts), each read as
// its leading number.
struct Entry {
  QString P1, P2, T1, T2, W, m, kc, d1, d2, D3, D4, D5, L1, L2, L3, L4, L5;
};

inline constexpr int kSections = 5;  // downstream sections; row 0 is the source

// The case in working units.
struct Input {
  double t1k = 0;        // upstream temperature, K
  double t2k = 0;        // downstream temperature, K
  double p1mpa = 0;      // upstream pressure, bar G / 10 (MPa gauge)
  double p2mpa = 0;      // downstream pressure, bar G / 10 (MPa gauge)
  std::array<double, kSections + 1> dia{};  // [1..5] section bore (inside diameter), m (section 1 = source pipe); [0] unused
  std::array<double, kSections + 1> len{};  // [1..5] section length, m; [0] unused
  double molwt = 0;      // molecular weight, kg/kmol
  double rgas = 0;       // specific gas constant 8314 / molwt, J/(kg K)
  double massflow = 0;   // mass flow rate, kg/s
  double kratio = 0;     // ratio of specific heats cp/cv, -
  bool continuous = true;  // Optcon: continuous service (> 12 h); else intermittent (PSV)
};

// The fields to working values: deg C + 273.15, bar G / 10, mm / 1000; each
// field read as its leading number (empty reads 0).
Input getandsetvals(const Entry& e, bool continuous);

// The reasons of the input check; the window names the field before them
// (kit::ownRefusal): "Fatal Error - Downstream  T2: <reason>".
inline constexpr const char* kT2AboveT1 =
    "the downstream temperature T2 must not be above the upstream temperature T1.";
inline constexpr const char* kP2NotBelowP1 =
    "the downstream pressure P2 must be below the upstream pressure P1 (the sound power takes (P1 - P2) / P1).";
// The source bore d1 is always in use; a downstream section's bore may be 0
// (no section).
inline constexpr const char* kD1Below =
    "the bore (inside diameter) is below 50 mm: the screening starts at 50 mm, where its design limit table starts.";
inline constexpr const char* kDiaBelow =
    "the bore (inside diameter) is below the design limit table, which starts at 50 mm (enter 0 for no section).";
inline constexpr const char* kDiaAbove =
    "the bore (inside diameter) is above 920 mm, where the design-limit chart of this screening ends. Larger pipe "
    "has a lower sound power limit than the chart gives, so entering 920 mm would not be conservative: assess pipe "
    "above 920 mm by another method.";
inline constexpr const char* kAboveAbsoluteZero =
    "the formulas take the absolute temperature, which must be above absolute zero (-273.15 deg C).";
inline constexpr const char* kP2AboveVacuum =
    "the downstream gas needs a pressure above full vacuum (-1 bar G).";
inline constexpr const char* kKcAboveOne = "Cp/Cv of a gas is greater than 1.";
// Inputs that pass the checks but overflow the formulas (1e308 and the like).
inline constexpr const char* kOutOfRange = "Fatal Error - Input data out of range";

// The rows of the results, as the recommendations table names them.
inline constexpr const char* kRowCaptions[] = {"Source",             "Source to Point 1",  "Point 1 to Point 2",
                                               "Point 2 to Point 3", "Point 3 to Point 4", "Point 4 to Point 5"};

inline constexpr double kMinDiaMm = 50.0;   // smallest bore of the design-limit table, mm
inline constexpr double kMaxDiaMm = 920.0;  // largest bore admitted, mm

// A refused input: the reason and the field (by its window name) that it
// is about and that takes the focus. Empty message: the inputs pass.
struct Check {
  QString message;
  QString focus;
  // A conflict of these fields (T2 above T1, P2 not below P1), focus first:
  // either may hold the slip, so the window holds each to its band, then
  // names the one typed last.
  QStringList among = {};
  bool ok() const { return message.isEmpty(); }
};

// The input checks in their order, first failure wins; then the guards
// the formulas need (P1 > 0 bar G, T1 and T2 above absolute zero, P2 above
// -1 bar G, kc > 1). The temperatures are compared as values: T2 enters no
// formula, and an isothermal letdown (T2 = T1) is the usual screening case.
Check errorcheck(const Entry& e);

// Design limit of sound power level, dB, for a pipe diameter in m: linear
// between the table points 0.05 ... 0.9 m; the last interval is extended to
// 0.92 m (157.24 dB), the first below 0.05 m.
double splimit(double diaM);

// Action code for an excess over the limit (dB, > 0): A up to 3, B up to
// 5, C up to 10, D up to 15, E above.
QChar actcode(double excessDb);

// Downstream length applied for an action, m: 50 D for A, 50 D E / 3 for B
// to D (the excess decays at 0.06 dB per diameter); -1 for E ("N/A").
// The caption rounds it to 0.1 m first ("#0.0") and shows it with "#.00".
double dslength(QChar code, double excessDb, double diaM);

// Chart notes: a level above 190 dB or below 145 dB lies off the chart's
// level axis.
bool aboveGraph(double levelDb);
bool belowGraph(double levelDb);

struct Row {
  double pwl = 0;        // sound power level at the row's point, dB
  double diaM = 0;       // pipe bore of the row, m
  double limit = 0;      // design limit for that diameter, dB
  bool over = false;     // level above its limit (strictly)
  double excess = 0;     // level - limit when over, dB
  QChar act;             // 'A'..'E' when over
  double length = 0;     // downstream length applied, m (-1: N/A) when over
  double velocity = 0;   // gas velocity, m/s
  double mach = 0;       // velocity / speed of sound of the row's gas
  double vellimit = 0;   // velocity limit of the row, m/s
  bool fast = false;     // velocity above vellimit (strictly)
  // The flow chokes in this section at this bore. A downstream section
  // carries the gas at P2 and T2 and chokes where it reaches Mach 1. The
  // source row chokes where W reaches chokedFlowFullBore, the most its bore
  // passes choked at P1 and T* = 2 T1 / (k + 1), the limit past which
  // execute refuses W: its velocity, taken at the critical pressure and
  // T1, is the screening's conservative value and passes Mach 1 on flows
  // the bore still passes.
  bool chokes = false;
};

struct Result {
  QString fatal;          // refused input (the reason when focus names its field); nothing below is set
  QString focus;          // field that fatal is about and that takes the focus
  QStringList among = {};  // fields fatal weighs against each other, focus first (Check::among)
  int sectioncount = 0;   // leading run of complete sections, 0..5
  std::array<Row, kSections + 1> rows{};  // [0] source, [k] end of section k; rows > sectioncount unused
  // Source row: the gas at the critical pressure and the upstream temperature.
  double pcrit = 0;       // critical pressure, bar abs
  double rhocrit = 0;     // gas density at pcrit and T1, kg/m3
  double csound = 0;      // speed of sound at T1, m/s
  double wchoked = 0;     // chokedFlowFullBore: the most the source bore passes, kg/s
  // Downstream sections: the gas at P2 and T2.
  double rho2 = 0;        // gas density at P2 (abs) and T2, kg/m3
  double csound2 = 0;     // speed of sound at T2, m/s
  bool aboveGraph = false;   // some level above 190 dB
  bool belowGraph = false;   // some level below 145 dB
  bool spExceeded = false;   // some row over its sound power limit
  bool modify = false;       // some row needs an action A to D (Frame1)
  bool redesign = false;     // some row needs action E (Frame2)
  bool overmach = false;     // some row over the velocity limit (Frame3)
  double sourcepwl() const { return rows[0].pwl; }
};

// Source sound power, dB (gauge pressures: only their ratio enters):
// PWL = 10 log10[((P1 - P2)/P1)^3.6 W^2 (T1/M)^1.2] + 126.1.
double getsoundpower(const Input& in);

// The whole chain on inputs that passed errorcheck: section count, levels,
// limits and actions, velocities.
Result calculate(const Input& in);

// The most mass flow any opening of the source bore passes from P1 and T1,
// kg/s: the bore full open and choked, its throat at P* and
// T* = 2 T1 / (k + 1): W* = A P1abs sqrt(k M / (R T1)) (2/(k+1))^((k+1)/(2(k-1))),
// A = pi d1^2 / 4, d1 the source bore. (It is sqrt((k+1)/2) times the flow
// the source row shows at Mach 1, that row taking the gas at T1 rather than
// T*.)
double chokedFlowFullBore(const Input& in);

// The reason a mass flow above chokedFlowFullBore is refused: it names W,
// the source bore and the most that bore passes (rounded down, so the
// number shown does pass).
QString flowAboveChoked(const Input& in, double wmax);

// errorcheck, then calculate; a result that is not finite is refused too,
// and so is a mass flow no opening of the source bore passes from P1
// (flowAboveChoked, naming the mass flow W). Anything else is a result.
Result execute(const Entry& e, bool continuous);

}  // namespace acoustic
