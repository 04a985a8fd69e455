#include "modules/turbines/turbinescalc.h"

#include <cmath>

#include "kit/units.h"

namespace turbines {

namespace {

constexpr double kF = kit::units::kNPerLbf;       // N per lbf
constexpr double kM = kit::units::kNmPerLbfFt;    // N.m per lb.ft

bool finite(double v) { return std::isfinite(v); }

}  // namespace

Refusal errorcheck(const Entered& e) {
  if (e.count < 2 || e.count > 4) return {false, QStringLiteral("Number of nozzles not selected.")};
  for (int k = 0; k < e.count; ++k)
    if (!(e.nb[k] > 0))
      return {false, QStringLiteral("Nozzle %1 nominal bore not entered.").arg(k + 1), QStringLiteral("nbnoz%1").arg(k + 1)};
  if (!(e.fn > 0)) return {false, QStringLiteral("NEMA factor not entered.."), QStringLiteral("nemafac")};
  if (e.shaft == Shaft::None) return {false, QStringLiteral("Shaft direction not selected.")};
  return {};
}

EquivDia calcequivdia(const std::array<double, 4>& bores) {
  EquivDia d;
  double s = 0;
  for (double b : bores) s += b * b;
  // The constants as the method states them (0.785398 and 1.27324), not pi/4.
  d.area = 0.785398 * s;
  d.deq = std::sqrt(1.27324 * d.area);
  d.dc = d.deq > 9 ? (d.deq + 18) / 3 : d.deq;
  return d;
}

double equivalentDe(double nb) { return nb > 8 ? (16 + nb) / 3 : nb; }

Result calcnema(const Input& in) {
  Result r;
  r.si = in.si;
  r.count = in.count;
  r.shaft = in.shaft;
  r.fn = in.fn;
  r.fnCode = in.fnCode;
  r.dc = in.dc;
  // Vector x force gives in.lbf or N.mm: L brings it to lb.ft or N.m.
  const double L = in.si ? 1000 : 12;
  const double fc = in.si ? kF : 1, mc = in.si ? kM : 1;
  std::array<double, 6> sum{};
  for (int k = 0; k < in.count && k < 4; ++k) {
    const Nozzle& n = in.noz[k];
    NozzleResult& o = r.noz[k];
    // Moments at the balance point: M + (F x V)/L, the face seen from the
    // balance point being at -V.
    const double dyfz = -(n.v.y * n.f.z) / L, dzfy = (n.v.z * n.f.y) / L;
    const double dxfz = (n.v.x * n.f.z) / L, dzfx = -(n.v.z * n.f.x) / L;
    const double dxfy = -(n.v.x * n.f.y) / L, dyfx = (n.v.y * n.f.x) / L;
    o.diag = {dyfz, dzfy, n.m.x, dxfz, dzfx, n.m.y, dxfy, dyfx, n.m.z};
    r.mb[k] = {n.m.x + (n.v.z * n.f.y - n.v.y * n.f.z) / L, n.m.y + (n.v.x * n.f.z - n.v.z * n.f.x) / L,
               n.m.z + (n.v.y * n.f.x - n.v.x * n.f.y) / L};
    // 8.4.6.1: FR + MR/3 <= (500/3) De fn, in lbf and lb.ft.
    o.fr = std::sqrt(n.f.x * n.f.x + n.f.y * n.f.y + n.f.z * n.f.z);
    o.mr = std::sqrt(n.m.x * n.m.x + n.m.y * n.m.y + n.m.z * n.m.z);
    o.de = equivalentDe(n.nb);
    o.allow = (500.0 / 3.0) * o.de * in.fn;
    o.v = in.si ? o.fr / kF + o.mr / (kM * 3) : o.fr + o.mr / 3;
    o.pass = !(std::fabs(o.v) > o.allow);
    if (!o.pass) r.failnozz = true;
    sum[0] += n.f.x;
    sum[1] += n.f.y;
    sum[2] += n.f.z;
    sum[3] += r.mb[k].x;
    sum[4] += r.mb[k].y;
    sum[5] += r.mb[k].z;
  }
  // 8.4.6.2 directional limits: the shaft axis takes 50 (force) and 250
  // (moment), the other horizontal axis 100 and 125, the vertical 125.
  const double dfn = in.dc * in.fn;
  const bool z = in.shaft == Shaft::Z;
  r.limit = {(z ? 100 : 50) * fc * dfn, 125 * fc * dfn, (z ? 50 : 100) * fc * dfn,
             (z ? 125 : 250) * mc * dfn, 125 * mc * dfn, (z ? 250 : 125) * mc * dfn};
  r.sum = sum;
  for (int i = 0; i < 6; ++i) {
    r.dirPass[i] = !(std::fabs(sum[i]) > r.limit[i]);
    if (!r.dirPass[i]) r.faildir = true;
  }
  r.frc = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
  r.mrc = std::sqrt(sum[3] * sum[3] + sum[4] * sum[4] + sum[5] * sum[5]);
  // Combined: Fc + Mc/2 <= 125 Dc fn, in lbf (2.712 = 2 x 1.356 as held).
  if (in.si) {
    r.frcEng = r.frc / kF;
    r.mrcEng = r.mrc / kM;
    r.c = r.frc / kF + r.mrc / 2.712;
  } else {
    r.frcEng = r.frc;
    r.mrcEng = r.mrc;
    r.c = r.frc + r.mrc / 2;
  }
  r.ac = 125 * in.dc * in.fn;
  r.failcombres = std::fabs(r.c) > r.ac;
  r.fnNote = !r.failany() && in.fn > in.fnCode;
  // The same loads against the code's own limits: every allowable above is
  // proportional to fn, so each is taken again with fnCode in its place.
  auto share = [&](double load, double limitAtFn) {
    return limitAtFn > 0 ? std::fabs(load) / (limitAtFn / in.fn * in.fnCode) : 0.0;
  };
  r.combinedOfCode = share(r.c, r.ac);
  for (int k = 0; k < in.count && k < 4; ++k)
    if (const double s = share(r.noz[k].v, r.noz[k].allow); s > r.otherOfCode) {
      r.otherOfCode = s;
      r.otherCheck = k;
    }
  for (int i = 0; i < 6; ++i)
    if (const double s = share(r.sum[i], r.limit[i]); s > r.otherOfCode) {
      r.otherOfCode = s;
      r.otherCheck = 4 + i;
    }

  // Inputs near the top of the number range overflow the squares and
  // products: refuse them rather than show infinities.
  bool ok = finite(r.frc) && finite(r.mrc) && finite(r.c) && finite(r.ac);
  for (double v : r.limit) ok = ok && finite(v);
  for (int k = 0; k < in.count && k < 4; ++k) {
    const NozzleResult& o = r.noz[k];
    ok = ok && finite(o.fr) && finite(o.mr) && finite(o.v) && finite(o.allow) && finite(r.mb[k].x) &&
         finite(r.mb[k].y) && finite(r.mb[k].z);
    for (double v : o.diag) ok = ok && finite(v);
  }
  if (!ok) r.fatal = QString::fromLatin1(kTooLarge);
  return r;
}

}  // namespace turbines
