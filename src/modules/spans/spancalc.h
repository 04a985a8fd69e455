#pragma once
// Pipe spans between supports for the pipe's own weight (simply supported,
// Kellogg Section 8 or fixed-end beam), each span the least of three limits:
//   bending:     w L^2 / m = Z Sh/4 (allowable for weight alone: a quarter of Sh)
//   deflection:  c w L^4 / (384 E I) = the allowed mid-span deflection
//   indentation: 0.644 w L sqrt(D tmin/2) / (tmin^2 (l + b)) = 0.67 Sh
// with weights on the nominal wall and I, Z on the minimum wall. And the
// pocket-free sloping line: required slope s = K w L^3 / (E I) per 100 of run,
// K 600 simply supported and 116 fixed ends (E psi, I in4, w lb/ft, L ft), or
// the longest span for a given slope, Lmax = (su E I / (K w))^(1/3).
//
// Working units: mm, kg/m3, MPa, N/mm, mm4, mm3; the window's entered values
// are converted by loaddata().
#include <QList>
#include <QString>
#include <QStringList>

#include "kit/refusalreasons.h"
#include <array>
#include <span>

namespace spans {

inline constexpr const char* kTitle = "Karvell Help";
inline constexpr const char* kFatal = "Fatal Error -  Essential input data is missing or invalid.";
inline constexpr const char* kPrintQuestion = "Results will be routed directly to your printer";
// The same question where no printer takes the report: it goes to a PDF file.
inline constexpr const char* kPdfQuestion = "Results will be saved as a PDF file";

// The module's pi, as the span rules round it.
inline constexpr double kPi = 3.1415927;
inline constexpr int kRows = 20;

enum class End { Simple, Kellogg, Fixed };
// Beam coefficients: deflection c w L^4 / (384 E I), moment w L^2 / m.
struct Coefs {
  double c = 3.8;
  double m = 10;
};
Coefs coefs(End e);

// Window unit factors (the unit options set them).
struct Factors {
  double mmfac = 1;      // window length -> mm
  double inchfac = 1;    // in. -> window length
  double spanfac = 1;    // m -> window span unit (ft. or m)
  double ftfac = 1;      // window span unit -> ft
  double densfac = 1;    // window density -> kg/m3
  double stressfac = 1;  // window stress -> MPa
  double modfac = 1;     // window modulus (MPa, or 10^6 psi) -> MPa
};
Factors factors(bool si);

// The inputs as the window holds them (each field's leading number; empty
// and partial entries read 0), in the window's units: English in., lb/ft3,
// psi, 10^6 psi; SI mm, kg/m3, MPa. Tolerance in % of the nominal wall.
struct Entered {
  bool si = true;
  double pipedens = 0, corr = 0, tol = 0, stress = 0, modulus = 0, liqdens = 0;
  double insuldens = 0, insulthk = 0, claddens = 0, cladthk = 0;
  double diml = 0, dimb = 0, defl = 0;  // support contact length, width; max deflection
  std::array<double, kRows> od{};       // Din1..Din20
  std::array<double, kRows> wall{};     // Tin1..Tin20
  double slpdo = 0, slwt = 0;           // sloping line pipe
  double slope = 0;                     // user slope, per 100 of run
  bool slopeline = false;               // calctype "slopeline"
  bool option2 = false;                 // maximum span for the user slope
  End end = End::Kellogg;
};

// Common properties in working units.
struct Common {
  double pipedens = 0, corall = 0, tolpct = 0, allowstress = 0, modulus = 0, liqdens = 0;  // kg/m3, mm, %, MPa
  double insuldens = 0, insulthk = 0, claddens = 0, cladthk = 0;                         // kg/m3, mm
  double suplength = 0, supwidth = 0, maxdefl = 0;                                       // mm
  std::array<double, kRows> rowod{}, rowwall{};                                          // mm
};
Common loaddata(const Entered& e);

// The first refused field (its name takes the focus); ok when all pass.
struct Refusal {
  bool ok = true;
  QString focus;
  // Why: a reason the window names the field before (kit::namedRefusal).
  const char* reason = kit::reasons::kAboveZero;
};
// The sixteen tests in window order; in sloping-line mode with option2 the
// contact and deflection tests (hidden fields, unused there) are skipped.
// A sloping line's wall of half its outside diameter or more is doslopecalc's
// to refuse (at slwt), once the window has held both to their bands.
Refusal spanerrorchecker(const Entered& e);

// One pipe size. Case index 0..3: pipe only, + contents, + insulation, all.
struct Size {
  double tmin = 0, curid = 0, corid = 0;                                      // mm
  double wpipe = 0, winsulmat = 0, wclad = 0, wcont = 0, winsul = 0, wtotal = 0;  // N/mm
  double icorr = 0, zcorr = 0;                                                // mm4, mm3
  std::array<double, 4> ls{}, ld{}, li{};  // stress, deflection, indentation limits, mm
  std::array<double, 4> span{};            // governing span, window span unit
  std::array<char, 4> mark{};              // '*' stress, '~' deflection, '^' indentation
};
// The governing limit of one case (mm) and its mark: the least of the three;
// deflection wins a tie with stress, indentation a tie with either.
struct Governing {
  double span = 0;
  char mark = '~';
};
Governing govern(double ls, double ld, double li);

// getresults: D, t, tmin in mm.
Size getresults(const Common& c, double D, double t, double tmin, Coefs k, double spanfac);

double minimumWall(const Common& c, double wall);  // mm
// Why a nominal wall leaves no minimum wall, as a reason the window names
// the wall field before (kit::namedRefusal): the minimum wall it leaves and
// the tolerance and allowance that take it, in the window's units, and the
// unit the wall is typed in (a wall typed in inches where the field is in
// mm is ten to fifty times too thin). wall in mm.
QString minimumWallReason(const Common& c, double wall, bool si);

// A span chart run.
struct Chart {
  QString fatal;   // empty when the run reached the print question
  QString focus;   // field of the stop
  QStringList among;  // fields the stop weighs against each other, focus first (the one typed last is named)
  int rows = 0;    // rows calculated (up to the first empty diameter)
  std::array<Size, kRows> row{};
  double tminStop = 0;  // minimum wall of the row that stopped the run, mm
};
Chart dospancalc(const Entered& e);

// A sloping line run.
struct Slope {
  QString fatal;
  QString focus;
  QStringList among;  // fields the stop weighs against each other, focus first (the one typed last is named)
  bool minWallStop = false;   // stopped on tmin <= 0 (panel stays hidden)
  bool option2 = false;
  double minwall = 0;          // mm
  double wpipe = 0, winsul = 0;  // N/mm
  double E = 0, I = 0, wp = 0, wpi = 0;  // psi, in4, lb/ft, lb/ft
  // [pipe only, pipe + insulation]; spans in the window span unit.
  std::array<double, 2> spanSimple{}, spanFixed{}, slopeSimple{}, slopeFixed{};
  std::array<double, 2> Lsimple{}, Lfixed{};  // spans in ft (check labels)
  Size last;  // the last size run of the span rules (fixed ends after an option1 run)
};
Slope doslopecalc(const Entered& e);

// Outside diameter of a nominal size text, in inches: the ASME B36.10M
// diameter of a nominal size (NPS 1/8 to 80, the one size table), else the
// number itself taken as the outside diameter; "" 0.
double getnominal(const QString& nomsize);
// A row whose Nom. Pipe is a number above 0 that is no nominal size and whose
// Pipe OD is that number as getnominal filled it in: the number is taken as
// the outside diameter. A diameter typed over it is the user's own.
bool takenAsDiameter(const QString& pin, const QString& din, bool si);
// The rows (0 to kRows - 1) whose number is taken as the outside diameter,
// from the texts of Pin1.. and Din1..
QList<int> takenRows(std::span<const QString> pin, std::span<const QString> din, bool si);
// What the window's size note says of them in its one line (empty: none;
// "Row 3: Nom. Pipe is not a nominal size: taken as the outside diameter.",
// "Rows 3, 5, 9 and 4 more: ..."), and Execute's message, a line for each:
// "Row 3: 2.7 is not a nominal size of ASME
// B36.10M or B36.19M: it is taken as the outside diameter, 68.58 mm."
QString sizeNote(std::span<const QString> pin, std::span<const QString> din, bool si);
QString sizeMessage(std::span<const QString> pin, std::span<const QString> din, bool si);

// Rows whose Nom. Pipe is a nominal size and whose Pipe OD differs from
// that size's (by more than its last shown digit: 0.1 %), as a file saved
// before gives them (NPS 2.5 with the 63.5 mm once used for it): a line for
// each, "Row 1: Pipe OD 63.5 mm is not the outside diameter of Nom. Pipe 2.5,
// 73.025 mm (ASME B36.10M): the chart takes 63.5 mm."; empty: none.
QString diameterDiffersMessage(std::span<const QString> pin, std::span<const QString> din, bool si);

// The "Nominal" loader: size text and common wall (in.) of each row.
struct NominalRow {
  const char* pin;
  double wall;
};
extern const std::array<NominalRow, kRows> kNominalRows;

}  // namespace spans
