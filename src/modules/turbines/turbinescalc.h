#pragma once
// Steam turbine and compressor nozzle loads to NEMA SM-23 8.4.6: each nozzle
// on its own against (500/3) De fn (8.4.6.1), then all loads carried to the
// balance point and held against the directional limits and the combined
// limit 125 Dc fn (8.4.6.2). API 611 applies the method with fn = 1, API 617
// with fn = 1.85.
//
// Working units are the window's: English in., lbf, lb.ft; SI mm, N, N.m.
// Nominal bores, De and Dc are inches in both systems. The limits of the
// standard are lbf and lb.ft; SI limits go through exactly 4.448 N/lbf and
// 1.356 N.m/lb.ft, and the individual and combined checks are made in
// English units.
#include <QString>
#include <array>

namespace turbines {

inline constexpr const char* kTitle = "Karvell Help";
inline constexpr const char* kTooLarge = "Input values too large to evaluate.";

struct Triple {
  double x = 0, y = 0, z = 0;
};
// One nozzle as entered: nominal bore (in.), vector from the nozzle face
// centre to the balance point (in. or mm), forces (lbf or N), moments
// (lb.ft or N.m).
struct Nozzle {
  double nb = 0;
  Triple v, f, m;
};

enum class Shaft { None, X, Z };

// ---- Execute's input checks -------------------------------------------------
struct Entered {
  int count = 0;                   // 2, 3 or 4; 0 when no count is chosen
  std::array<double, 4> nb{};      // bores, their leading numbers
  double fn = 0;                   // factor, its leading number
  Shaft shaft = Shaft::None;
};
struct Refusal {
  bool ok = true;
  QString message;
  QString focus;  // the field the message is about ("nbnoz1".."nbnoz4", "nemafac"), "" for a choice
};
// The count, the bores of the counted nozzles (> 0), the factor (> 0), then
// the shaft direction; the first failure only.
Refusal errorcheck(const Entered& e);

// ---- Equivalent circular opening (in.) --------------------------------------
struct EquivDia {
  double area = 0;  // 0.785398 sum D^2, in.^2
  double deq = 0;   // (1.27324 A)^0.5
  double dc = 0;    // Deq, or (Deq + 18)/3 above 9
};
EquivDia calcequivdia(const std::array<double, 4>& bores);

// De of one nozzle (8.4.6.1): nb, or (16 + nb)/3 above 8 in.
double equivalentDe(double nb);

// ---- Evaluation ----------------------------------------------------------------
struct Input {
  bool si = false;
  int count = 2;                   // nozzles 1 to count are evaluated
  Shaft shaft = Shaft::X;
  double fn = 1;                   // factor on every limit
  // The code's own multiple: NEMA SM-23 and API 611 1.00, API 617 1.85.
  double fnCode = 1;
  double dc = 0;                   // settled Dc, in.
  std::array<Nozzle, 4> noz{};     // beyond count: zeros
};

struct NozzleResult {
  double fr = 0, mr = 0;           // resultants, window units
  double de = 0;                   // in.
  double allow = 0;                // (500/3) De fn, lbf
  double v = 0;                    // FR + MR/3 in English units
  bool pass = true;
  // Moment diagnostics, window moment unit: dY.FZ, dZ.FY, MX, dX.FZ, dZ.FX,
  // MY, dX.FY, dY.FX, MZ.
  std::array<double, 9> diag{};
};

struct Result {
  QString fatal;                   // empty when every number is finite
  bool si = false;
  int count = 2;
  Shaft shaft = Shaft::X;
  double fn = 0, dc = 0;
  double fnCode = 1;               // the code's own multiple, as Input
  std::array<NozzleResult, 4> noz{};
  std::array<Triple, 4> mb{};      // moments at the balance point; 0 beyond count
  // Directional limits Fx, Fy, Fz, Mx, My, Mz (window units), the sums and
  // the pass of each in the same order.
  std::array<double, 6> limit{};
  std::array<double, 6> sum{};
  std::array<bool, 6> dirPass{};
  double frc = 0, mrc = 0;         // window units
  double frcEng = 0, mrcEng = 0;   // lbf, lb.ft
  double c = 0;                    // Fc + Mc/2, lbf
  double ac = 0;                   // 125 Dc fn, lbf
  bool failnozz = false, faildir = false, failcombres = false;
  // Every check passed with fn above the code's multiple: the loads are
  // acceptable only on a factor the vendor has to agree to.
  bool fnNote = false;
  // Each load against its limit at the code's own multiple fnCode (1 = at
  // the limit), unrounded: the combined resultant, and the highest of the
  // other checks (nozzles 1 to count, then Fx, Fy, Fz, Mx, My, Mz).
  double combinedOfCode = 0;
  double otherOfCode = 0;
  int otherCheck = -1;             // 0..3 nozzle k + 1; 4..9 directional
  bool failany() const { return failnozz || faildir || failcombres; }
};
Result calcnema(const Input& in);

}  // namespace turbines
