#include "tables/pipedata/pipesectioncalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

namespace pipesection {
namespace {
constexpr double kMm = kit::units::kMmPerIn;

// A weight as the window holds it: written as text, read back as a number.
double asShown(double v) { return kit::Val(kit::generalText(v)); }
}  // namespace

bool isPipe(double od, double wall) { return od > 0 && wall > 0 && od > 2 * wall; }

Section sectionProperties(double od, double id, bool si) {
  Section s;
  s.od = od;
  s.id = id;
  s.area = (od * od - id * id) * kPi / 4;
  s.flow = id * id * kPi / 4;
  s.inertia = (od * od * od * od - id * id * id * id) * kPi / 64;
  s.modulus = od > 0 ? s.inertia / (od / 2) : 0;
  if (si && od > 0) {
    if (s.inertia > 0) s.inertia *= kMm * kMm * kMm * kMm;
    if (s.modulus > 0) s.modulus *= kMm * kMm * kMm;
    if (s.area > 0) s.area *= kMm * kMm;
    if (s.flow > 0) s.flow *= kMm * kMm;
  }
  // inf - inf gives NaN for I and Z; a section shown as "NaN" or "Inf" is
  // worse than none.
  if (!std::isfinite(s.area) || !std::isfinite(s.flow) || !std::isfinite(s.inertia) ||
      !std::isfinite(s.modulus)) {
    s.area = s.flow = s.inertia = s.modulus = 0;
    s.fatal = QString::fromLatin1(kSectionTooLarge);
  }
  return s;
}

QString propertyText(double v) {
  return v > 1e6 ? kit::Format(v, QStringLiteral(" 0.#### e+##"))
                 : kit::Format(v, QStringLiteral(" #######.##"));
}

Weights pipeWeights(const WeightInput& in, double od, double area, double flow, bool si) {
  Weights w;
  // mm2 x kg/m3 x 1e-6 = kg/m; in2 x lb/ft3 / 144 = lb/ft.
  const double k = si ? 1e-6 : 1.0 / 144.0;
  const double dout = si ? kMm * od : od;
  double pipe = 0, fluid = 0, insul = 0, clad = 0;
  if (in.pipeDensity > 0) pipe = asShown(area * in.pipeDensity * k);
  if (in.fluidDensity > 0) fluid = asShown(flow * in.fluidDensity * k);
  w.insulod = dout + 2 * in.insulThk;
  const double insulRing = (w.insulod * w.insulod - dout * dout) * kPi / 4 * k;
  if (in.insulThk > 0 && in.insulDensity > 0) insul = asShown(in.insulDensity * insulRing);
  w.cladod = dout + 2 * in.insulThk + 2 * in.cladThk;
  if (in.cladThk > 0 && in.cladDensity > 0)
    clad = asShown(in.cladDensity * (w.cladod * w.cladod - w.insulod * w.insulod) * kPi / 4 * k);
  // The insulation density that alone weighs as much as insulation and cladding.
  if (in.insulDensity > 0 && in.insulThk > 0 && in.cladDensity > 0 && in.cladThk > 0)
    w.eqdensity = (insul + clad) / insulRing;
  // An overflowing weight reads back from its text "inf" as 0: a weight of 0
  // would be a wrong number, so none is given.
  const double net = pipe + fluid + insul + clad;
  if (!std::isfinite(net) || !std::isfinite(w.insulod) || !std::isfinite(w.cladod) ||
      !std::isfinite(w.eqdensity) || !std::isfinite(area * in.pipeDensity * k) ||
      !std::isfinite(flow * in.fluidDensity * k) || !std::isfinite(in.insulDensity * insulRing) ||
      !std::isfinite(in.cladDensity * (w.cladod * w.cladod - w.insulod * w.insulod))) {
    Weights none;
    none.fatal = QString::fromLatin1(kWeightsTooLarge);
    return none;
  }
  w.pipe = kit::generalText(pipe);
  w.fluid = kit::generalText(fluid);
  w.insul = kit::generalText(insul);
  w.clad = kit::generalText(clad);
  w.net = kit::generalText(net);
  return w;
}

QString weightText(double v) { return kit::Format(v, QStringLiteral(" #####.##")); }

QString largeWeightText(double v) {
  return v > 1e6 ? kit::Format(v, QStringLiteral(" 0.#### e+##")) : weightText(v);
}

QString densityText(double v) { return kit::Format(v, QStringLiteral("####.##")); }

}  // namespace pipesection
