/*
 * Works out flexibility and stress intensification factors for bends and branch connections from
 * plain numbers, and keeps no state between calls. bendComputable guards bend, which calls
 * pressureFactors when stiffening is asked for; tee calls reinforcedTeeH for the padded stub-in.
 * checkTees compares a crotch radius and thickness with their limits, and teeLimitTexts turns the
 * same limits into text in the window's length unit.
 */
#include "tables/pipedata/sifactorcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace sif {

bool bendComputable(const BendInput& in) {
  // Written as a negated conjunction so that a NaN dimension fails too.
  if (!(in.od > 0 && in.wall > 0 && in.radius > 0 && 2 * in.wall < in.od)) return false;
  return !in.pressure || in.modulus_psi > 0;
}

PressureFactors pressureFactors(double p, double e, double r2, double t, double r) {
  PressureFactors x;
  x.xk = 1 + 6 * (p / e) * std::pow(r2 / t, 7.0 / 3.0) * std::pow(r / r2, 1.0 / 3.0);
  x.xi = 1 + 3.25 * (p / e) * std::pow(r2 / t, 5.0 / 2.0) * std::pow(r / r2, 2.0 / 3.0);
  return x;
}

BendResult bend(const BendInput& in) {
  BendResult b;
  const double t = in.wall, r = in.radius;
  b.r2 = (in.od - t) / 2;
  b.h = t * r / (b.r2 * b.r2);
  const double h23 = std::pow(b.h, 2.0 / 3.0);
  b.k = 1.65 / b.h;
  b.ii = 0.9 / h23;
  b.io = 0.75 / h23;
  // Note 4: one flanged end c1 = h^(1/6), both ends h^(1/3), never above 1.
  if (in.ends == FlangedEnds::One) b.c1 = std::min(1.0, std::pow(b.h, 1.0 / 6.0));
  if (in.ends == FlangedEnds::Both) b.c1 = std::min(1.0, std::pow(b.h, 1.0 / 3.0));
  if (in.pressure) b.xp = pressureFactors(in.pressure_psi, in.modulus_psi, b.r2, t, r);
  // With h = 0.125 and both ends flanged, c1 is 0.5 and k is 13.2; without pressure xp stays at 1,
  // so kf comes to 6.6.
  b.kf = std::max(1.0, b.c1 * b.k / b.xp.xk);
  b.iif = std::max(1.0, b.c1 * b.ii / b.xp.xi);
  b.iof = std::max(1.0, b.c1 * b.io / b.xp.xi);
  return b;
}

TeeResult tee(Tee type, double t, double r2, double tp, double rx) {
  TeeResult r;
  switch (type) {
    case Tee::WeldingTee:
    case Tee::ContourInsert: r.h = 3.1 * t / r2; break;
    case Tee::StubIn: r.h = t / r2; break;
    case Tee::ReinforcedStubIn: r.h = reinforcedTeeH(t, r2, tp); break;
    case Tee::IntegralReinf: r.h = 3.3 * t / r2; break;
    case Tee::Extruded:
      if (!(rx > 0)) return r;  // no crotch radius, no factors
      r.h = (1 + rx / r2) * t / r2;
      break;
  }
  // h = 0.125 gives io = 3.6 and ii = 0.75 x 3.6 + 0.25 = 2.95. The two reach 1 at the same h,
  // since 0.75 + 0.25 = 1.
  r.io = 0.9 / std::pow(r.h, 2.0 / 3.0);
  r.ii = type == Tee::IntegralReinf ? r.io : 0.75 * r.io + 0.25;
  r.io = std::max(1.0, r.io);
  r.ii = std::max(1.0, r.ii);
  return r;
}

double reinforcedTeeH(double t, double r2, double tr) {
  if (tr > 1.5 * t) return 4.05 * t / r2;
  return std::pow(t + tr / 2, 2.5) / (std::pow(t, 1.5) * r2);
}

TeeChecks checkTees(double db, double tc, double rx, double t) {
  TeeChecks c;
  const QString ok = QStringLiteral("Checked - OK"), over = QStringLiteral("Exceeds Limits");
  // The comparison needs all three measurements, but the limits below are filled in either way.
  // The two Tc tests are opposites, so a tee that passes b169 exceeds the extruded limits and the
  // reverse.
  if (db > 0 && rx > 0 && tc > 0) {
    c.b169 = (rx >= 0.125 * db && tc >= 1.5 * t) ? ok : over;
    c.contour = c.b169;
    c.extruded = (rx >= 0.05 * db && tc < 1.5 * t) ? ok : over;
  } else {
    c.b169 = c.contour = c.extruded = QStringLiteral("Not checked");
  }
  c.db125 = 0.125 * db;
  c.db05 = 0.05 * db;
  c.tc15 = 1.5 * t;
  return c;
}

TeeLimitTexts teeLimitTexts(const TeeChecks& c, double rx, double tc, double lengthFactor) {
  const QString pattern = QStringLiteral("#0.##");
  const kit::ShowWith limit = kit::formatted(pattern);
  const kit::ShowWith typed = [](double v, int) { return kit::generalText(v); };
  // rx or Tc as typed (in inches here) against a limit: a value under it fails.
  const auto shown = [&](double value, double inches) {
    const kit::Check check{lengthFactor * value, lengthFactor * inches, value < inches, kit::Fails::Below, false,
                           kit::Moves::Limit};
    const int room = kit::roomFor(kit::drawnIn(lengthFactor * inches, kTeeLimitTwips, true), pattern);
    return kit::showCheck(check, typed, limit, room).limit;
  };
  return {shown(rx, c.db125), shown(rx, c.db05), shown(tc, c.tc15)};
}

}  // namespace sif
