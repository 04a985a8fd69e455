#pragma once
// The line of the loop solver as its true centre line: straight legs and
// circular elbows (arcs of the common bend radius from tangent point to
// tangent point), solved as a frame by the unit-load method (Castigliano).
// End B is held; the anchor's loads on the line at end A, a moment C and a
// force F, are the unknowns; the moment at r is M(r) = C - r x F and the
// complementary energy U = 1/2 integral of M . K M ds with
//   K = [k (I - t t^T) + (1 + nu) t t^T] / (E I),
// k = 1 on straight pipe and the ASME B31.3 Appendix D flexibility factor
// k = 1.65 / h (h = t R / r2^2), not less than 1 (Table D300 Note (2)), in
// bending on an elbow, torsion
// (1 + nu) / (E I) = 1 / (G J), nu = 0.3. dU/dC = 0 (no rotation of A against
// B) and dU/dF = dA - dB + eps (r_B - r_A) give C and F; a release of end A's
// moments solves F alone with C = 0. The arcs are integrated by three-point
// Gauss-Legendre quadrature on 64 sub-arcs each, the legs exactly.
//
// The true arcs are the model of record: they give the verdict, the
// governing stress (the peak along the line, arcPeak) and the end loads. The
// chord model of the solver, which replaces each elbow by its chord, is
// solved beside them for its stress table.
#include <QString>
#include <array>

#include "modules/loops/loopsolvercalc.h"

namespace loops {

using Vec3 = std::array<double, 3>;

// The loads of the line on anchor A (the solver's sign): F_A in lbf, M_A in
// in.lbf, solved at Eh. ok false when the system has no solution.
struct ArcLoads {
  bool ok = false;
  Vec3 F{}, M{};
};
ArcLoads arcLoads(const SolverInput& in);

// The Appendix D flexibility factor of the elbows of a pipe D x t with bend
// radius R (in): k = 1.65 / h, h = t R / r2^2, not less than 1 (B31.3 Table
// D300 Note (2)); 1 with no bend radius.
double elbowFlexibility(double D, double t, double R);

// The governing displacement stress range of the true arcs' loads along the
// whole line: B31.3 319.4.4 S = sqrt((ii Mi)^2 + (io Mo)^2 + Mt^2) / Z at Ec
// (the stress pass's SIFs, section and units), its peak over both ends, every
// mitred corner and every point of every elbow. Along a straight leg the
// moment is linear, so its stress (SIFs of 1, never more than an elbow's at
// the same point) peaks at the leg's ends: an anchor, a mitred corner or an
// elbow's tangent point. On an elbow the moment turns against the elbow's
// own axes as the centre line turns: sampled every quarter degree, the
// largest sample refined to 1e-9 rad.
struct ArcPeak {
  double S = 0;       // psi (English) or MPa (SI)
  int node = 0;       // 0: end A; the leg count: end B; else the corner (1-based) of the elbow or mitre
  double along = -1;  // on an elbow, the fraction of its arc from its start tangent; -1 elsewhere
};
ArcPeak arcPeak(const SolverInput& in, const ArcLoads& loads);

// The number of legs of a typed line: legs 1 and 2 always, then up to the
// first leg of no length (as the solver's walk counts them).
int legCount(const SolverInput& in);

// A leg shorter than the straight pipe the elbows at its ends take, R tan(a/2)
// at each bent end: no pair of elbows can share it, in any model. Empty when
// every leg holds its elbows; else why, with the leg's number in `leg` and
// the least length in m in `least`.
QString shortLeg(const SolverInput& in, int* leg = nullptr, double* least = nullptr);

// ASME B31.3 Table D300 Note (1): its flexibility and stress intensification
// factors are demonstrated for D / T of 100 or less.
inline constexpr double kTableD300MostDOverT = 100;

// The chord model's stress table is said to differ from the true arcs where
// its governing stress lies more than a tenth from theirs, either way.
inline constexpr double kChordMargin = 0.10;

}  // namespace loops
