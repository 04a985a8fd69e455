#pragma once
// Flexibility and stress intensification factors of bends and branch
// connections, ASME B31.3 Appendix D (Table D300). Lengths in inches,
// pressure and modulus in psi.
#include <QString>

namespace sif {

enum class FlangedEnds { None, One, Both };

struct BendInput {
  double od = 0;    // D
  double wall = 0;  // T (nominal wall)
  double radius = 0;  // R, bend radius
  FlangedEnds ends = FlangedEnds::None;
  bool pressure = false;  // apply pressure stiffening (note 5)
  double pressure_psi = 0;
  double modulus_psi = 0;
};

struct PressureFactors {
  double xk = 1;
  double xi = 1;
};

struct BendResult {
  double r2 = 0;  // mean radius (D - T) / 2
  double h = 0, k = 0, ii = 0, io = 0;       // uncorrected
  double c1 = 1;                             // flanged-end factor
  PressureFactors xp;                        // pressure stiffening
  double kf = 0, iif = 0, iof = 0;           // corrected, each at least 1
};

// The geometry the factors need: D > 0, R > 0 and 0 < T < D / 2; with
// pressure stiffening also E > 0.
bool bendComputable(const BendInput& in);

// Precondition: bendComputable(in).
BendResult bend(const BendInput& in);
PressureFactors pressureFactors(double p, double e, double r2, double t, double r);

enum class Tee { WeldingTee = 1, StubIn, ReinforcedStubIn, IntegralReinf, ContourInsert, Extruded };

struct TeeResult {
  double h = 0, ii = 0, io = 0;
};

// T and r2 of the run pipe; tp pad thickness (reinforced stub-in), rx crotch
// radius (extruded tee). Precondition: t > 0, r2 > 0. The tee design window
// takes its fabricated-tee factors (StubIn without a ring, ReinforcedStubIn
// with one) from here too, so both windows show the same factors.
TeeResult tee(Tee type, double t, double r2, double tp = 0, double rx = 0);

// Table D300, reinforced fabricated tee with pad or saddle:
// h = (T + Tr/2)^2.5 / (T^1.5 r2); a pad thicker than 1.5 T stiffens no
// further, h = 4.05 T / r2 (the same value at Tr = 1.5 T, 1.75^2.5 = 4.051).
// Tr = 0 gives the unreinforced tee's T / r2.
double reinforcedTeeH(double t, double r2, double tr);

struct TeeChecks {
  QString b169, contour, extruded;  // "Checked - OK", "Exceeds Limits" or "Not checked"
  double db125 = 0, db05 = 0, tc15 = 0;  // in.
};
TeeChecks checkTees(double db, double tc, double rx, double t);

// The three limits as the window shows them ("#0.##", in the window's length
// unit, lengthFactor per inch) beside the rx and Tc typed: each with the
// decimals that show on which side of it the typed value lies (0.125 Db of
// 1.078125 in. is no "1.08" beside an rx of 1.078 that falls short of it),
// as far as its framed box (kTeeLimitTwips) holds them; past them one unit of its
// last decimal past the value typed.
inline constexpr double kTeeLimitTwips = 800;
struct TeeLimitTexts {
  QString db125, db05, tc15;
};
TeeLimitTexts teeLimitTexts(const TeeChecks& c, double rx, double tc, double lengthFactor);

}  // namespace sif
