#include "flange/calc/boltspacingcalc.h"

#include <cmath>


namespace flange {

namespace {
constexpr double kPi = 3.141592654;
}  // namespace

BoltSpacing boltSpacing(bool applied, double kL, double a, double t, double m, double n, double C) {
  BoltSpacing b;
  if (!applied) return b;
  b.applied = true;
  b.bsmax = kL * (2 * a + 6 * t / (m + 0.5));
  b.actual = kL * C * kPi / n;
  b.limit = kL * t + 2 * kL * a;
  // The ratio is taken in inches so it is the same number in both unit systems.
  const double actualIn = C * kPi / n, limitIn = t + 2 * a;
  b.bsc = actualIn > limitIn ? std::sqrt(actualIn / limitIn) : 1.0;
  if (b.bsc < 1) b.bsc = 1;
  b.multiplier = b.bsc;
  return b;
}

}  // namespace flange
