#include "modules/jacketed/refractorycalc.h"

#include <cmath>
#include <utility>

#include "kit/refusalreasons.h"
#include "kit/units.h"

namespace jacketed {

namespace {
constexpr double kPi = 3.1415927;  // the window's pi, not the full double value
}

RefractoryFactors refractoryFactors(bool si) {
  using namespace kit::units;
  if (si)
    return {kPsiPerMpa, 1.0 / kMmPerIn, 1.0 / kKgm3PerLbft3, kPsiPerMpa, 1.0 / kPsiPerMpa};
  return {kPsiPerMsi, 1.0, 1.0, 1.0, 1.0};
}

RefractoryInput refractoryInput(const RefractoryEntry& e, bool si) {
  const RefractoryFactors f = refractoryFactors(si);
  RefractoryInput in;
  in.PDo = e.pdoin * f.lenfac;
  in.Pwt = e.pwtin * f.lenfac;
  in.Ep = e.Epin * f.modfac;
  in.Rwt = e.rwtin * f.lenfac;
  in.Rwgt = e.rwgtin * f.denfac;
  in.Rarm = e.rarmin * f.rupfac;
  in.lenfac = f.lenfac;
  in.outfac = f.outfac;
  return in;
}

Refusal errorchecker(const RefractoryEntry& e) {
  const std::pair<double, const char*> fields[] = {
      {e.pdoin, "pdoin"}, {e.pwtin, "pwtin"},   {e.Epin, "Epin"},
      {e.rwtin, "rwtin"}, {e.rwgtin, "rwgtin"}, {e.rarmin, "rarmin"}};
  for (const auto& [v, name] : fields)
    if (!(v > 0)) return {QString::fromLatin1(kit::reasons::kAboveZero), QString::fromLatin1(name), true};
  // Conflicts of several fields: the window names the one typed last.
  if (!(e.pdoin / 2 > e.pwtin)) return conflict(kRefractoryPipe, {"pwtin", "pdoin"});
  if (!((e.pdoin - 2 * e.pwtin) / 2 > e.rwtin)) return conflict(kRefractoryLining, {"rwtin", "pdoin", "pwtin"});
  return {};
}

RefractoryResult dothecalc(const RefractoryInput& in) {
  RefractoryResult r;
  r.outfac = in.outfac;
  r.Rdo = in.PDo - 2 * in.Pwt;
  r.Rdi = r.Rdo - 2 * in.Rwt;
  // Second moments of area in the entered length unit: pi/64 (Do^4 - Di^4).
  const double d4 = std::pow(in.PDo / in.lenfac, 4);
  const double o4 = std::pow(r.Rdo / in.lenfac, 4);
  const double i4 = std::pow(r.Rdi / in.lenfac, 4);
  r.Ip = kPi / 64 * (d4 - o4);
  r.Ir = kPi / 64 * (o4 - i4);
  // ACI 318: Ec = 33 wc^1.5 sqrt(f'c), psi with wc in lb/ft3.
  const double w15 = std::pow(in.Rwgt, 1.5);
  r.Er = 33 * w15 * std::pow(in.Rarm, 0.5);
  // Composite EI over the pipe section alone; the inertia unit cancels.
  r.Eq = (in.Ep * r.Ip + r.Er * r.Ir) / r.Ip;
  r.ratio = r.Eq / in.Ep;

  // A value the captions cannot show: name the input that took it there (a
  // diameter too large or too small for its fourth power, a wall too thin to
  // leave any pipe inertia, a density, strength or modulus beyond double range).
  const auto bad = [](double v) { return !std::isfinite(v); };
  const char* culprit = nullptr;
  if (bad(d4) || !(d4 > 0))
    culprit = "pdoin";
  else if (bad(r.Ip) || !(r.Ip > 0))
    culprit = "pwtin";
  else if (bad(r.Ir))
    culprit = "rwtin";
  else if (bad(w15))
    culprit = "rwgtin";
  else if (bad(r.Er) || bad(r.Er * r.Ir))
    culprit = "rarmin";
  else if (bad(in.Ep * r.Ip) || bad(r.Eq) || bad(r.ratio) || bad(r.Eq * r.outfac))
    culprit = "Epin";
  if (culprit) {
    RefractoryResult refused;
    refused.fatal = QString::fromLatin1(kRefractoryRange);
    refused.focus = QString::fromLatin1(culprit);
    return refused;
  }
  return r;
}

bool outsideAciDensities(double entered, bool si) {
  return si ? entered < kAciLeastKgm3 || entered > kAciMostKgm3
            : entered < kAciLeastLbft3 || entered > kAciMostLbft3;
}

RefractoryResult refractoryExecute(const RefractoryEntry& e, bool si) {
  const Refusal check = errorchecker(e);
  if (!check.ok()) {
    RefractoryResult r;
    r.fatal = check.fatal;
    r.focus = check.focus;
    r.among = check.among;
    return r;
  }
  RefractoryResult r = dothecalc(refractoryInput(e, si));
  // Finite but beyond its box: a ratio of moduli of 1e150 is no lining any
  // pipe carries. The cursor goes to the entry furthest from 1 in decades.
  if (r.fatal.isEmpty() && !(r.ratio <= kRefractoryLargestRatio)) {
    const std::pair<double, const char*> fields[] = {
        {e.pdoin, "pdoin"}, {e.pwtin, "pwtin"},   {e.Epin, "Epin"},
        {e.rwtin, "rwtin"}, {e.rwgtin, "rwgtin"}, {e.rarmin, "rarmin"}};
    const char* focus = "";
    double worst = -1;
    for (const auto& [v, name] : fields)
      if (const double decades = std::fabs(std::log10(v)); decades > worst) {
        worst = decades;
        focus = name;
      }
    RefractoryResult refused;
    refused.fatal = QString::fromLatin1(kRefractoryRange);
    refused.focus = QString::fromLatin1(focus);
    return refused;
  }
  r.outsideAci = r.fatal.isEmpty() && outsideAciDensities(e.rwgtin, si);
  r.si = si;
  return r;
}

}  // namespace jacketed
