#pragma once
// Required wall thickness of pipe: ASME B31.3 (2012) para 304.1.2 straight
// and 304.2.1 bends, ASME B31.1 (2012) para 104.1 and (2010) 102.4.5 bends,
// ASME B31.4 (2009) para 404.1.1, ASME B31.8 (2010) para 841.11, and ASME
// B31.3 (2012) Chapter IX para K304.1.2 with the cyclic stress of K304.8.3.
// One pipe, one bend or a run of up to 18 standard sizes; corrosion
// allowance and mill under-tolerance added; the next standard wall from the
// standard pipe walls. Works in inches, psi and percent.
#include <QList>
#include <QString>

#include "kit/inputranges.h"
#include "kit/refusalreasons.h"
#include "modules/wallthk/walltablecalc.h"

namespace wallthk {

enum class Code { None, B311, B313, B313ChIX, B314, B318 };

// The options of the window that shape a case.
struct Choice {
  Code code = Code::None;
  bool si = false;            // Optsi: cells in mm, bar G and MPa (odin in inches but under Chapter IX)
  bool elbow = false;         // Optell: a bend (B31.1, B31.3)
  bool severalSizes = false;  // Optmanysize: a run of sizes (B31.1, B31.3 straight pipe)
  int firstIndex = 0;         // Label59: first size of the run, 1 to kSizes; 0 not chosen
  int lastIndex = 0;          // Label60: last size of the run
  bool minusBasis = false;    // Optminus: Chapter IX diameter term D - 2.c0 (else D + 2.c0)
  bool sta1155 = false;       // Optsta1155: Chapter IX factor sta = 1.155 (else 1.0)
};

// The values of the ten input cells as typed (leading number of each text,
// 0 when empty), in the window's units.
struct Cells {
  double tempin = 0, presin = 0, odin = 0, strin = 0, efacin = 0;
  double wfacin = 0, yfacin = 0, tolin = 0, corin = 0, radin = 0;
};

// The case in working units.
struct Input {
  Choice choice;
  double P = 0;    // internal design pressure (Chapter IX: sustained), psi
  double D = 0;    // B31.1/B31.3 straight: nominal size; bend, B31.4, B31.8, Chapter IX: outside diameter; in.
  double S = 0;    // allowable stress; B31.4, B31.8: specified minimum yield strength; Ch. IX: allowable sustained stress; psi
  double E = 0;    // joint efficiency, longitudinal joint factor; -
  double W = 0;    // B31.3 weld joint strength reduction factor W; B31.4 design factor F; B31.8 location factor F; -
  double Y = 0;    // coefficient Y (B31.1, B31.3); B31.8 temperature derating factor T; -
  double tol = 0;  // mill under-tolerance (Chapter IX: manufacturing wall thickness tolerance), %
  double c = 0;    // corrosion allowance, in.
  double R = 0;    // bend radius, in.
  double c0 = 0;   // Chapter IX external wall tolerance, in.
  double c1 = 0;   // Chapter IX internal wall tolerance, in.
  double Pf = 0;   // Chapter IX fluctuating internal pressure, psi
  double Sa = 0;   // Chapter IX allowable stress intensity, psi (checked and reported only)
  double temp = 0; // design temperature as entered (deg C or deg F); B31.1: whether the y of Do/tm < 6 applies
};

// The cells to working units: lengths / 25.4 and pressures x 14.5038
// (bar), stresses x 145.038 (MPa) in SI. Outside Chapter IX odin is in
// inches in both systems; under Chapter IX the cells carry D, c0, c1, ca,
// tol, P, Pf, S, Sa in the order tempin ... corin.
Input toWorking(const Cells& cells, const Choice& choice);

// Messages of the input checks, and of the size range.
// A cell left empty, or less than zero where the formula needs it positive
// (kM1) or not negative (kM1Zero): reasons, which the window prefixes with
// the cell's name (kit::ownRefusal).
inline constexpr const char* kM1 = kit::reasons::kAboveZero;
inline constexpr const char* kM1Zero = kit::reasons::kZeroOrMore;
// Chapter IX with D - 2.c0: the external tolerance leaves no diameter.
inline constexpr const char* kM1NoDiameter = "must be less than half the outside diameter D: D - 2 c0 leaves no pipe.";
inline constexpr const char* kM2 = "Fatal Error - Bend radius is less than 1 x OD";
// The factors are held to the bands of the range table (kit/inputranges.h:
// joint efficiency E 0.45 to 1, W 0.5 to 1, Y 0 to 0.7, B31.4 F to 0.72,
// B31.8 F to 0.80 and T 0.5 to 1, each with its clause there): a factor
// past its band is refused as a reason the window names the cell before,
// with the band the cell holds (outOfBand).
QString outOfBand(kit::Quantity q);
// A mill tolerance of 100 % or more leaves no wall: a reason, named by the
// window as the other refusals are.
inline constexpr const char* kTolerance = "the mill tolerance must be less than 100 %.";
// B31.3 304.1.2(a): eq. (3a) holds for t < D/6; at or past it, and for
// P/SE > 0.385, 304.1.2(b) asks for special consideration of theory of
// failure, fatigue and thermal stress. For t >= D/6 Table 304.1.1 takes
// Y = (d + 2c)/(D + d + 2c). B31.1 Table 104.1.2(A) Note: for Do/tm < 6
// (tm = t + A) y = d/(d + Do) for ferritic and austenitic steels at 900 F and
// below, not the y of the table; above 900 F the table's y, the one typed,
// holds for any wall. Either Y is used unless the typed Y gives the thicker
// wall (CodeY). B31.4 402.3: the hoop stress equation may not
// apply to pipe of D/t below 20; B31.8's thin-wall equation of 841.11 is
// held to the same. The words a value past a limit is heard with:
inline constexpr const char* kNotNormal = "not a normal result";
// A pipe or bend whose pressure thickness or minimum wall (with allowances
// and mill tolerance) reaches half its outside diameter has no bore: refused
// naming the cell to mend, with these words in the reason.
inline constexpr const char* kNoPipe = "no pipe carries this pressure at this allowable stress";
inline constexpr const char* kLeavesNoBore = "leaves no bore";
inline constexpr const char* kOutOfRange = "Fatal Error - Value out of range: no wall thickness can be calculated.";
inline constexpr const char* kNonStandard = "Nominal pipe diameter is a non-standard size.";
// What is done with a diameter that is no standard size: the note the window
// and the report show ("2.7 is not a nominal size of ASME B36.10M or
// B36.19M: it is taken as the outside diameter, 2.7 in."), and Execute's
// notice, kNonStandard with the note. The number typed, in inches in both
// unit systems.
QString nonStandardNote(double typedInches);
QString nonStandardNotice(double typedInches);
inline constexpr const char* kRangeTooLarge = "Size range is too large. Limit (for printing) is 18 values";
inline constexpr const char* kRangeIllogical = "Illogical choice range limit of values";
inline constexpr int kMaxRows = 18;

// A refused input: the message and the cell that takes the focus (empty:
// none). An empty message: the case can be calculated.
struct Check {
  QString message;
  QString focus;
  bool reason = false;  // message is a reason (kM1, kM1Zero, kM1NoDiameter): the window names the cell
  // Two cells weighed against each other (a bend radius not above the
  // diameter, a c0 that leaves no diameter, a Y above its table at the
  // temperature): every cell's band is held first, so a slip in either is
  // named by its band.
  bool weighs = false;
  bool ok() const { return message.isEmpty(); }
};

// The fatal input checks of the chosen code, first failure wins.
Check errorcheck(const Input& in);

// The size range chosen in the two lists (indices 1 to kSizes, as Label59 and
// Label60 hold them): the count shown in Label136 and the notice, if any.
// The lists keep the choice whatever it says.
struct RangeCheck {
  int nsizes = 0;
  QString message;  // kRangeTooLarge, kRangeIllogical or empty
};
RangeCheck checkrange(int firstIndex, int lastIndex);

// B31.1 Table 104.1.2(A) Note: y = d/(d + Do) for Do/tm < 6 holds for
// ferritic and austenitic steels at 900 F (482 deg C) and below.
inline constexpr double kB311CodeYMaxDegF = 900;
// The design temperature as the notes and refusals state it ("901 Deg.
// F"). errorcheck holds the typed Y of B31.1 and B31.3 to the largest its
// table (tables/pipedata/ycoefficientcalc.h: B31.1 Table 104.1.2(A), B31.3
// Table 304.1.1) gives any material at it, in the window's unit; a smaller
// Y is taken.
QString temperatureText(const Input& in);
// The design temperature in deg F.
double designDegF(const Input& in);
// A B31.1 design above 900 F: the typed y is kept past Do/tm = 6.
bool b311AboveCodeYTemperature(const Input& in);

// The coefficient Y of a B31.1 or B31.3 wall past the edge where its code
// defines Y for the wall: B31.3 304.1.1 for t >= D/6, Y = (d + 2c)/(D + d +
// 2c); B31.1 Table 104.1.2(A) for Do/tm < 6, y = d/(d + Do), at 900 F and
// below. d is the bore the wall leaves at its least, D - 2 (t + c). Solved
// with the wall it gives.
struct CodeY {
  bool defined = false;  // the wall with the typed Y is at or past the edge
  bool used = false;     // the code's Y gave the thicker wall, and is the one taken
  double y = 0;          // the code's Y at the wall it gives
};

// A thickness with its allowances: docatol.
struct Wall {
  double t = 0;      // pressure design thickness, in. (barethk)
  double thkca = 0;  // t + allowances, in.
  double tm = 0;     // minimum wall incl. allowances and mill tolerance, in. (minwall)
  CodeY y;           // B31.1, B31.3: the Y the code defines for this wall, if any
};
Wall docatol(double t, double allowances, double tolPct);

// Pressure design thickness, in.: B31.3 eq. (3a) with the bend factor I of
// 304.2.1 (I = 1 straight); B31.1 eq. (7) without W; with the typed Y.
double b313thk(const Input& in, double D, double I);
// The same with the Y its code defines past the edge (CodeY), solved for
// the wall: the root of t = P D / (2 (S E W / I + P Y(t))) with the bore
// it leaves; D/2 (B31.1: D/2 - c) where no wall holds the pressure.
double codeYThickness(const Input& in, double D, double I);
// The Y of CodeY at a pressure design thickness t, in.
double codeY(const Input& in, double D, double t);
// The wall of B31.1 or B31.3 with its allowances: with the typed Y, or past
// the edge with the code's Y where that gives the thicker wall.
Wall b31Wall(const Input& in, double D, double I);
// Bend factors of B31.3 eq. (3d)/(3e): x = 4R/D, I = (x - 1)/(x - 2) at the
// intrados, (x + 1)/(x + 2) at the extrados.
double intradosFactor(double R, double D);
double extradosFactor(double R, double D);

struct SizeRow {
  int index = 0;   // 1 to kSizes
  double nps = 0;  // in.
  double od = 0;   // in.
  Wall wall;
  StdWall std;
  // Past the equation's range (B31.3 t >= D/6, B31.1 t + c >= Do/6; the Y
  // taken is wall.y), and a minimum wall that leaves no bore (t or tm >=
  // D/2): the row says so in place of its standard wall.
  bool beyondSixth = false;
  bool noBore = false;
  // A minimum wall that leaves a bore of micrometres (under 0.1 mm): the row
  // is marked as no normal result and says the bore.
  bool scantBore = false;
  double bore = 0;  // D - 2 tm, in.
};

enum class Case { None, Pipe, Bend, Range, ChapterIX };

struct Result {
  QString fatal;    // refused input (M1 to M4, range, out of range): nothing below is set
  QString focus;    // the cell to mend; empty: none
  bool fatalIsReason = false;  // fatal is a reason: the window names the focus cell before it
  QString notice;   // nonStandardNotice: shown, and the calculation goes on
  // The note of an equation used past its range (B31.3 t >= D/6 or P/SE >
  // 0.385; B31.1 t + c >= Do/6; B31.4 and B31.8 D/t < 20), with the values
  // that put it there and, in B31.1 and B31.3, the Y taken; and, in any code,
  // of a minimum wall that leaves a bore of micrometres; empty within them.
  // The results it covers are not normal results.
  QString special;
  // The results the note covers: the one pipe or bend, or (a run) every row
  // when P/SE > 0.385 holds for all of them.
  bool beyondRange = false;
  Case kind = Case::None;
  // Pipe (B31.1, B31.3 one size, B31.4, B31.8) and Chapter IX: t, t + c
  // (Chapter IX: + c0 + c1), tm (Chapter IX: tn).
  Wall pipe;
  // B31.1/B31.3 one straight size: the nearest standard wall.
  bool hasStdWall = false;
  bool standardSize = false;  // false: not a standard NPS, D taken as outside diameter
  double od = 0;              // outside diameter used, in.
  StdWall std;
  // Bend: intrados, centre line, extrados.
  double intrafac = 0, extrafac = 0;
  Wall bend[3];
  // Size run, up to 18 rows.
  QList<SizeRow> rows;
  // Chapter IX: factor, sign of the diameter term, cyclic stress (psi).
  double sta = 0;
  double sfat = 0;

  bool ok() const { return fatal.isEmpty(); }
  // A calculation wrote results (Print may follow); false when refused or no code is chosen.
  bool hasResults() const { return ok() && kind != Case::None; }
};

// Execute: the checks, then the calculation of the chosen code
// (b311calc/b313calc, b314calc, b318calc, b313chIXcalc).
Result execute(const Input& in);

}  // namespace wallthk
