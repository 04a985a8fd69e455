#pragma once
// The line of the loop solver as its true centre line: straight legs and
// circular elbows (arcs of the common bend radius from tangent point to
// tangent point), solved as a frame by the unit-load method (Castigliano).
// End B is held; the anchor's loads on the line at end A, a moment C and a
// force F, are the unknowns; the moment at r is M(r) = C - r x F and the
// complementary energy U = 1/2 integral of M . K M ds with
//   K = [k (I - t t^T) + (1 + nu) t t^T] / (E I),
// k = 1 on straight pipe and the ASME B31.3 Appendix D flexibility factor
// k = 1.65 / h (h = t R / r2^2) in bending on an elbow, torsion
// (1 + nu) / (E I) = 1 / (G J), nu = 0.3. dU/dC = 0 (no rotation of A against
// B) and dU/dF = dA - dB + eps (r_B - r_A) give C and F; a release of end A's
// moments solves F alone with C = 0. The arcs are integrated by three-point
// Gauss-Legendre quadrature on 64 sub-arcs each, the legs exactly.
//
// The chord model of the solver replaces each elbow by its chord; short legs
// beside flexible (thin, tight) elbows make it read below the arcs. Every
// run solves both and judges by the larger governing stress.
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

// The chord model's governing stress measured at most 1.5 times the arcs'
// on lines with straight pipe beside their bends (hand/range_sweep.py);
// past this it is no model of the line.
inline constexpr double kChordMostOfArcs = 1.6;

}  // namespace loops
