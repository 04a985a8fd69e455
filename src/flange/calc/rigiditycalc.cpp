/*
 * Evaluates both rigidity formulas as plain quotients, so callers must supply nonzero moduli and
 * dimensions and K above 1.
 */
#include "flange/calc/rigiditycalc.h"

#include <cmath>

namespace flange {

double rigidityHub(double V, double M, double lambda, double E, double g0, double h0, double kFactor) {
  return 52.14 * V * M / (lambda * E * g0 * g0 * kFactor * h0);
}

double rigidityFlat(double M, double E, double t, double K) {
  return 109.4 * M / (E * t * t * t * std::log(K) * kRigidityLoose);
}

}  // namespace flange
