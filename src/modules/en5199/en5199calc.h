#pragma once
// EN ISO 5199:2002 Annex B pump nozzle loads: the basic allowables by DN
// (Table B.3 layout: A, B, C forces by nozzle position), the pump type
// coefficients of Tables B.1/B.2 with the direct moment rules, the DN limits
// of each type, the global-to-local copy of the loads, the allowables and
// resultants as the window writes them ("#.") and the assessment of
// para. B.4 (initial check, B.4.4 1.4 x check and combined check).
// Forces in N, moments in N.m, DN in mm; SI only.
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace en5199 {

// The seven pump classes of the window (Option1 .. Option7), 0 for none.
enum class PumpClass { None = 0, FrontTop, SideTop, SideSide, DischargeOnly, SuctionDischarge, InlinePipe, InlineBase };
enum class Position { Top, Side, End };

inline constexpr std::array<int, 18> kStandardDn = {25,  32,  40,  50,  65,  80,  100, 125, 150,
                                                    200, 250, 300, 350, 400, 450, 500, 550, 600};

// A DN compared as a number with the eighteen sizes (100.0 is standard).
bool isStandardDn(double dn);

// Basic allowables of one nozzle: Fx, Fy, Fz, sum F, Mx, My, Mz, sum M.
struct Basic {
  double fx = 0, fy = 0, fz = 0, sumf = 0, mx = 0, my = 0, mz = 0, summ = 0;
};
// The row of a standard DN mapped to the nozzle position; nothing for any
// other size (no interpolation).
std::optional<Basic> basicValues(int dn, Position p);

// Pump type coefficients (Tables B.1 and B.2). The direct rules subtract
// 500 N.m from the basic moment before the coefficient.
struct Factors {
  double force = 0;       // Fx, Fy, Fz, sum F
  double moment = 0;      // Mx, My, Mz, sum M; 0 where a direct rule applies
  double directSumM = 0;  // 5A, 5B: sum M only
  double directMx = 0, directMy = 0, directMz = 0;  // 12A-15B, 17A, 17B: components only
};
// Zeros for a code outside the table ("", "Invalid", another letter case).
Factors factors(const QString& code, const Basic& b);

// DN limits of a type code as getmaxmin sets them (the rows of lower limit
// 25 hold 0, raised to 25 afterwards). Nothing for "", "1A", "2", "Invalid".
struct DnRange {
  double min;
  int max;
};
std::optional<DnRange> dnLimits(const QString& code);
// The cast-iron type of the 1A/1B/2 drawing: "2" once either nozzle is
// larger than DN 200, else "1A".
QString castIronType(double nbs, double nbd);

// The thirteen pump type diagrams.
struct Diagram {
  const char* name;
  PumpClass cls;
  int place;          // 1 .. 4
  const char* steel;  // code with cast steel
  const char* iron;   // code with cast iron ("" for the 1A-or-2 drawing)
  const char* tip;
  const char* caption;  // what the drawing names
};
extern const std::array<Diagram, 13> kDiagrams;
const Diagram* diagram(const QString& name);

// Caption of a class option and the nozzle positions of its class.
const char* classCaption(PumpClass c);
bool hasSuction(PumpClass c);
std::optional<Position> suctionPosition(PumpClass c);
Position dischargePosition(PumpClass c);
bool horizontal(PumpClass c);

// The twelve load texts in the order fx fy fz mx my mz (suction), then the
// same for the discharge nozzle.
using Loads = std::array<QString, 12>;
inline constexpr std::array<const char*, 12> kLoadFields = {"glfxs", "glfys", "glfzs", "glmxs", "glmys", "glmzs",
                                                            "glfxd", "glfyd", "glfzd", "glmxd", "glmyd", "glmzd"};
enum class Axes { None, Global, Local };
// doaxes: the local texts from the entries, unchanged (signs kept). Nothing
// copied (nullopt) with no class or no axis system.
std::optional<Loads> toLocal(PumpClass c, Axes axes, bool shaftX, const Loads& entries);

// "#." of the window: a whole number with a point ("473.", "." for 0).
QString caption(double v);
// The eight allowable captions of one nozzle: Fx Fy Fz sumF Mx My Mz sumM,
// "" where the type's moment rule gives none.
std::array<QString, 8> allowables(const Basic& b, const Factors& f, double loadFactor, double eratio);
// The same allowables unrounded; none where the caption is empty.
std::array<std::optional<double>, 8> allowableValues(const Basic& b, const Factors& f, double loadFactor,
                                                     double eratio);
// Resultant ((x^2 + y^2) + z^2)^0.5 of three texts (a text with no number
// reads 0); empty when it lies beyond the range of numbers.
QString resultant(const QString& x, const QString& y, const QString& z);

// errorchecker: the first failing input, its message and the field to focus.
struct Refusal {
  bool ok = true;
  QString message;
  QString focus;
  // Fields weighed against each other (the hot modulus against the cold),
  // focus first: the window names the one of them typed last, focus where
  // none was typed (a file read).
  QStringList among = {};
};
inline constexpr const char* kEssential = "Fatal Error -  Essential input data is missing or invalid.";
// A reason the window names the field before (kit::namedRefusal).
inline constexpr const char* kTooLarge = "the value is too large to calculate with.";
inline constexpr const char* kRatioHigh = "Fatal Error -  Ratio of Young's moduli Eh / Ec is > 1.0";
inline constexpr const char* kRatioLow = "Fatal Error -  Ratio of Young's moduli Eh / Ec is < 0.5";
// A result cell of the window shows this many characters at its own font
// ("-999999", "999999."): a load longer than that is rounded to the
// decimals it holds, never refused for its length.
inline constexpr int kCellChars = 7;
// A load as its result cell shows it: the number (never the text typed:
// "1e3" is "1000"), with as many of its decimals as the cell's kCellChars
// characters hold, rounded, no trailing zeros ("-1234.56" is "-1234.6",
// "-12345.6" "-12346"); a whole part longer than the cell whole. With
// `more`, at least that many decimals, zeros kept: the digits that show on
// which side of its allowable a load lies ("4500.00").
QString loadCaption(double v, int more = 0);
struct Inputs {
  QString ec, eh, nbs, nbd, loadfactor;
  bool dischargeOnly = false;
};
// A load factor of 0 or less is refused: every allowable would be 0.
Refusal errorchecker(const Inputs& in);

// One nozzle of the assessment: the local loads as typed, the resultants and
// the eight allowable captions.
struct Nozzle {
  std::array<QString, 6> local;  // fx fy fz mx my mz, as typed
  QString fr, mr;
  std::array<QString, 8> allow;  // Fx Fy Fz sumF Mx My Mz sumM
  // The resultants and allowables unrounded, when known: the verdicts are
  // decided on these, not on their "#." captions (a load 0.4 N over its
  // allowable fails though both show alike).
  bool exact = false;
  double frValue = 0, mrValue = 0;
  std::array<double, 8> allowValue{};
};
inline constexpr const char* kAcceptable = "NOZZLE LOADS ACCEPTABLE";
inline constexpr const char* kSucOver = "INITIAL CHECK: SUCTION NOZZLE OVERLOADED";
inline constexpr const char* kDisOver = "INITIAL CHECK: DISCHARGE NOZZLE OVERLOADED";
inline constexpr const char* kB44Ok = "Para. B.4.4 LIMITS ARE COMPLIED WITH.";
inline constexpr const char* kB44Individual = "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)";
inline constexpr const char* kB44Combined = "COMBINED FORCES AND MOMENTS EXCEED para. B.4.4 LIMITS";
struct Assessment {
  // Per nozzle (0 suction, 1 discharge), per quantity in the allowable order
  // Fx Fy Fz sumF Mx My Mz sumM: over its allowable in the initial check.
  std::array<std::array<bool, 8>, 2> over{};
  bool sucOver = false, disOver = false;
  bool sucB44 = false, disB44 = false;  // para. B.4.4 failed
  bool individual = false;              // failed on the 1.4 x check
  std::array<std::optional<double>, 2> combined;  // ratio, when the combined check was made
  QString sucLabel, disLabel, b44Label;
  bool sucShown = false, disShown = false, b44Shown = true;
  bool acceptable = false;  // sucLabel holds the acceptance (window text on cyan)
};
// The suction nozzle is left out (nullptr) for the discharge-only class.
// Loads count by magnitude (Annex B: loads act in either sense).
Assessment assess(const Nozzle* suction, const Nozzle& discharge);

// The whole of Execute's calculation from the window's texts.
struct Job {
  PumpClass cls = PumpClass::None;
  QString type;  // lblpumptype
  Inputs in;
  Loads entries;  // the load boxes as typed
  Loads local;    // the same texts in the local axes (toLocal): the loads checked, unrounded
};
struct Result {
  Refusal refusal;
  std::array<QString, 8> sucAllow, disAllow;
  QString sucfr, sucmr, disfr, dismr;
  Loads local;  // the local loads as their cells show them beside their allowables
  Assessment a;
};
Result docalc(const Job& r);

}  // namespace en5199
