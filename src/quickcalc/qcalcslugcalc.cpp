#include "quickcalc/qcalcslugcalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"
#include "quickcalc/quickrefusalcalc.h"

namespace quickcalc {

using namespace kit::units;

SlugResult qcalcslugCalc(const SlugEntry& e, bool english) {
  SlugResult r;
  const double len = english ? kMmPerIn : 1.0;
  const double vel = english ? 1.0 / kFtPerMSlug : 1.0;
  const double den = english ? kKgm3PerLbft3Slug : 1.0;
  const double Do = e.Do * len, t = e.t * len, V = e.V * vel, rho = e.rho * den;
  if (Do <= 0) return inputError<SlugResult>("Pipe outside dia. <= 0", "Text2");
  if (t <= 0) return inputError<SlugResult>("Pipe wall thk <= 0", "Text3");
  if (2 * t > Do) return conflictError<SlugResult>(kit::reasons::kWallInsideDiameter, {"Text3", "Text2"});
  if (V <= 0) return inputError<SlugResult>("Velocity <= 0", "Text4");
  // A density of zero or less would give no force or reversed forces.
  if (rho <= 0) return inputError<SlugResult>("Density <= 0", "Text5");
  if (e.a <= 0) return inputError<SlugResult>("Bend angle <= 0", "Text6");
  if (e.d < 1) return inputError<SlugResult>("D.A.F. < 1", "Text7");
  if (e.d > 2) return inputError<SlugResult>("D.A.F. > 2", "Text7");
  constexpr double pi = 3.1415927;
  const double di = Do / kMmPerM - 2 * (t / kMmPerM);  // m
  const double A = (pi / 4) * di * di;                  // m2
  const double rad = pi * (2 * e.a) / 360;
  r.Fx = (1 - std::cos(rad)) * V * V * A * rho * e.d;
  r.Fy = std::sin(rad) * V * V * A * rho * (-e.d);
  r.Fr = std::pow(r.Fx * r.Fx + r.Fy * r.Fy, 0.5);
  if (!std::isfinite(r.Fx) || !std::isfinite(r.Fy) || !std::isfinite(r.Fr)) return inputError<SlugResult>(kTooLarge, "Text2");
  return r;
}

kit::CaptionSheet qcalcslugCaptions(const SlugResult& r, bool english) {
  kit::CaptionSheet s;
  const double f = english ? kNPerLbf : kMmPerM;  // N per lbf, N per kN
  const QString pat = english ? QStringLiteral("#.0") : QStringLiteral("#.00");
  const QString W = QStringLiteral("qcalcslug");
  // The force captions are 1000 twips wide: eleven characters at 8 point. A
  // force of inputs in range but too wide for them (a 1 km pipe at 1000 m/s)
  // shows in exponent form.
  const auto force = [&](double v) { return kit::FormatWithin(v / f, pat, 11, QStringLiteral("0.0000e+00")); };
  s.set(W, QStringLiteral("Label16"), force(r.Fx));
  s.set(W, QStringLiteral("Label17"), force(r.Fy));
  s.set(W, QStringLiteral("Label18"), force(r.Fr));
  return s;
}

}  // namespace quickcalc
