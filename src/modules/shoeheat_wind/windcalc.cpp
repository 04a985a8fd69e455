#include "modules/shoeheat_wind/windcalc.h"

#include <algorithm>
#include <cmath>

#include "kit/units.h"

namespace shoeheat_wind {
namespace {

// UK NA.2.5: c_alt = 1 + 0.001 A, reduced by (10/z)^0.2 above 10 m.
constexpr double kAltPerM = 0.001;
constexpr double kAltRefHeight = 10;
// EN 1991-1-4 Fig. 7.28 holds two expressions and reads the larger: the
// roughness one, cf0 = 1.2 + 0.18 log10(10 k / b) / (1 + 0.4 log10(Re / 1e6)),
// and the drag crisis of a smooth cylinder, cf0 = 0.11 / (Re / 1e6)^1.4 held
// within 0.4 <= cf0 <= 1.2. The roughness expression alone falls towards 0 for
// smooth surfaces near Re 1e5 to 3e5, where the figure stays at 1.2 or on
// the crisis curve.
constexpr double kReRef = 1e6;
constexpr double kCf0CrisisMin = 0.4;

double fig728(double Re, double k, double b) {
  const double kb = std::max(k / b, kKbFigMin);
  const double rough = 1.2 + 0.18 * std::log10(10 * kb) / (1 + 0.4 * std::log10(Re / kReRef));
  const double crisis = std::clamp(0.11 / std::pow(Re / kReRef, 1.4), kCf0CrisisMin, kCf0Subcritical);
  return std::max(rough, crisis);
}

}  // namespace

WindCheck errorchecker(const WindInput& in) {
  struct Field {
    double v;
    const char* name;
    bool zeroOk;
  };
  const Field fields[] = {{in.vbmap, "vbmap", false}, {in.A, "A", true},          {in.z, "Z", false},
                          {in.z0, "z01", false},      {in.zmin, "zmin1", false},  {in.km, "km1", true},
                          {in.crz, "crz1", false},    {in.Izflat, "Izflat1", false}, {in.kIT, "kit1", false},
                          {in.rho, "rho1", false},    {in.cez, "cez1", false},    {in.b, "b1", false},
                          {in.nu, "mu1", false},      {in.k, "k1", false}};
  for (const Field& f : fields) {
    const bool usable = std::isfinite(f.v) && (f.zeroOk ? f.v >= 0 : f.v > 0);
    if (!usable) return {QString::fromLatin1(f.zeroOk ? kWindNegative : kWindMissing), QString::fromLatin1(f.name)};
  }
  return {};
}

WindResult windcalc(const WindInput& in) {
  WindResult r;
  r.calt = in.z <= kAltRefHeight ? 1 + kAltPerM * in.A
                                 : 1 + kAltPerM * in.A * std::pow(kAltRefHeight / in.z, 0.2);
  r.vb0 = r.calt * in.vbmap;
  r.vb = r.vb0;
  r.vm = in.crz * r.vb;
  r.Iv = in.kIT * in.Izflat;
  // (4.8) qp = (1 + 7 Iv) 1/2 rho vm^2
  r.qp = (1 + 7 * r.Iv) * 0.5 * in.rho * (r.vm * r.vm);
  r.qb = 0.5 * in.rho * (r.vb * r.vb);
  r.ceCalc = r.qp / r.qb;
  r.ce = r.ceCalc >= in.cez ? r.ceCalc : in.cez;
  r.qpze = r.qb * r.ce;
  r.vze = std::sqrt(2 * r.qpze / in.rho);
  r.Re = in.b * r.vze / (kit::units::kMmPerM * in.nu);
  // Below the figure the fit runs away (at Re 3162 its denominator is 0):
  // it is not extrapolated there. Above it the expression holds on
  // (EN 1991-1-4 sets no upper limit on Re; cf0 rises with Re towards 1.2):
  // holding Re at 1e7 would lower cf0, by 1.7 % at 1.3e7 and 11 % at 1e8.
  if (r.Re < kReFigMin) {
    r.cf0 = kCf0Subcritical;
    r.reNote = QString::fromLatin1(kWindReBelow);
  } else {
    r.cf0 = fig728(r.Re, in.k, in.b);
    if (r.Re > kReFigMax) r.reNote = QString::fromLatin1(kWindReAbove);
  }
  // Subcritical flow (1.2) reads no roughness curve.
  if (r.Re >= kReFigMin && in.k / in.b < kKbFigMin) r.kbNote = QString::fromLatin1(kWindKbBelow);
  r.we = r.F * r.qpze * r.cf0;

  const double all[] = {r.calt, r.vb, r.vm, r.Iv, r.qp, r.qb, r.ceCalc, r.ce, r.qpze, r.vze, r.Re, r.cf0, r.we};
  // Each shown result within its caption: at most ten digits before the
  // decimals ("#.0" of Re, "#.0" of qp, "#.00" of we, "#.000" of vze).
  const bool fits = r.Re < 1e10 && r.qpze < 1e10 && r.we < 1e9 && r.vze < 1e7;
  for (double v : all)
    if (!std::isfinite(v) || !fits) {
      WindResult refused;
      refused.fatal = QString::fromLatin1(kWindOutOfRange);
      return refused;
    }
  return r;
}

WindResult execute(const WindInput& in) {
  const WindCheck c = errorchecker(in);
  if (!c.ok()) {
    WindResult r;
    r.fatal = c.message;
    r.focus = c.focus;
    return r;
  }
  return windcalc(in);
}

}  // namespace shoeheat_wind
