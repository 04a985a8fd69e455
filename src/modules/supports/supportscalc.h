#pragma once
// The pipe support window's inputs: the numbers of its 21 boxes as typed, the
// reading into the working units of the chosen support kind (Getvals) and the
// input checks that refuse a case before any calculation (errorchecker).
// The trunnion works in mm, N and MPa, the riser or stack support in inches,
// lbf and psi, whatever units the window shows.
#include <QString>
#include <QStringList>

namespace supports {

enum class Kind { Trunnion, Stack };

// The leading number of each box (empty reads 0), in the window's units:
// lengths mm or in., pressure bar G or psi G, stresses MPa or psi, trunnion
// loads N or lbf, the riser load kN or lbf, mill tolerances per cent.
struct Boxes {
  double pipedo = 0, Pipewt = 0, pipeca = 0, pipemt = 0, pres = 0, allstr = 0;
  double trundo = 0, trunwt = 0, trunmt = 0, trunlen = 0, ffl = 0, ffc = 0, ffa = 0, tr = 0, lw = 0;
  double dima = 0, dimb = 0, dimc = 0, thk1 = 0, thk2 = 0, vertfor = 0;
};

// What else of the window shapes a case.
struct Choice {
  Kind kind = Kind::Trunnion;
  bool si = false;           // Optsi chosen (else English units)
  bool pointChosen = false;  // one of Option2 ... Option8 is chosen
  bool rings = false;        // Label101 "yes": ring stiffener plates present
  int points = 0;            // the number in bracknum
};

// The trunnion case in mm, N and N/mm2.
struct TrunnionInput {
  double Dp = 0;   // pipe outside diameter, mm
  double Tp = 0;   // pipe nominal wall, mm
  double CA = 0;   // corrosion allowance, mm
  double P = 0;    // design pressure, N/mm2
  double Sh = 0;   // hot allowable stress, N/mm2
  double Dt = 0;   // trunnion outside diameter, mm
  double Tt = 0;   // trunnion nominal wall, mm
  double Lt = 0;   // trunnion length (lever arm of FL and FC), mm
  double FL = 0;   // longitudinal load, N
  double FC = 0;   // circumferential load, N
  double FA = 0;   // axial load, N
  double Tr = 0;   // reinforcing pad thickness, mm
  double Lw = 0;   // fillet weld leg, mm
  double mp = 0;   // pipe mill tolerance, %
  double mt = 0;   // trunnion mill tolerance, %
  bool si = false; // shown in SI
};

// The riser or stack support case in inches, lbf and psi.
struct StackInput {
  double D = 0;          // pipe outside diameter, in.
  double t = 0;          // pipe nominal wall, in.
  double c = 0;          // corrosion allowance, in.
  double m = 0;          // mill tolerance, %
  double P = 0;          // design pressure, psi
  double Sy = 0;         // hot yield stress, psi (value display only)
  double SyEntered = 0;  // hot yield stress as typed, MPa or psi: the allowables use it
  double T1 = 0;         // vertical plate thickness, in. (value display only)
  double T2 = 0;         // stiffener ring thickness, in.
  double A = 0;          // pipe wall to support point, in.
  double B = 0;          // vertical plate height, in.
  double C = 0;          // ring radial width, in.
  double Fv = 0;         // net vertical load on all points, lbf
  int n = 0;             // support points
  bool rings = false;    // ring stiffener plates present
  bool si = false;       // shown in SI
};

// Getvals for each kind.
TrunnionInput trunnionInput(const Boxes& b, bool si);
StackInput stackInput(const Boxes& b, const Choice& c);

inline constexpr const char* kFatal = "Fatal Error -  Essential input data is missing or invalid.";
// Reasons: the window names the refused box before them (kit::namedRefusal).
inline constexpr const char* kToleranceBelow100 = "the mill tolerance must be less than 100 %.";
inline constexpr const char* kAllowanceLeavesNoWall =
    "the corrosion allowance must be less than the pipe wall left after its mill tolerance.";
inline constexpr const char* kWallBelowAllowance =
    "the wall left after its mill tolerance must be greater than the corrosion allowance.";
inline constexpr const char* kTooLarge = "the value is too large to calculate with.";
inline constexpr const char* kLargerTrunnion = "Trunnion is a larger diameter than the pipe !!!";
inline constexpr const char* kNoPoints = "Number of support points is not defined.";

// A refused case: the message and the box that takes the focus (empty: none).
struct Check {
  QString message;
  QString focus;
  // Refused for how these boxes stand to each other (a wall of half the
  // diameter, a wall the allowance takes), focus first: the window holds
  // every box to its band first, so that a slipped value is named by its own
  // band, then names the one of them typed last (focus where none was).
  QStringList among = {};
  bool conflict() const { return !among.isEmpty(); }
  bool ok() const { return message.isEmpty(); }
};

// A result must stay finite in every unit it is shown in (the largest
// display factor is 25.4^4 = 416231); a larger one is refused with kFatal.
inline constexpr double kDisplayHeadroom = 1.0e6;

// errorchecker: the first failing test wins. Besides the missing and negative
// entries it refuses what has no sound stress: a pipe or trunnion wall of half
// its diameter or more, a trunnion mill tolerance of 100 % or more, a
// corroded pipe wall of zero or less, a negative ring plate while rings
// count as present, and entries whose working value overflows.
Check errorchecker(const Boxes& b, const Choice& c);

}  // namespace supports
