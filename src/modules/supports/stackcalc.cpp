#include "modules/supports/stackcalc.h"

#include <cmath>
#include <initializer_list>

#include "kit/format.h"
#include "kit/units.h"

namespace supports {

namespace {
// The maximum shear 0.5 (|sCp| + |sCt| + |sCb|) at a location. The bracket's
// moment reaches the wall as a couple: its radial line load pulls the wall
// outward at one edge of the bracket and pushes it inward at the other (with
// rings, H' pulls one ring and pushes the other), and the sign of Fv only
// chooses which edge. The ring's bending sCb is tension on one face and
// compression on the other. So one edge carries its hoop force and one face
// of it its bending in tension, adding to a pressure's hoop stress, and the
// other edge and face both in compression, adding to a vacuum's: the worst
// face carries all three by their sizes, whichever way the load acts.
double maxShear(double sCp, double sCt, double sCb) {
  return (std::fabs(sCp) + std::fabs(sCt) + std::fabs(sCb)) / 2;
}
}  // namespace

std::optional<RingCoefficients> ringCoefficients(int n) {
  switch (n) {
    case 2: return RingCoefficients{0, 0.5, 0.318, -0.182};
    case 3: return RingCoefficients{0.289, 0.577, 0.188, -0.1};
    case 4: return RingCoefficients{0.5, 0.707, 0.136, -0.071};
    case 6: return RingCoefficients{0.866, 1, 0.089, -0.045};
    case 8: return RingCoefficients{1.207, 1.306, 0.065, -0.033};
    default: return std::nullopt;
  }
}

StackResult stackcalc(const StackInput& in, const RingCoefficients& previous) {
  StackResult o;
  o.Talw = 0.333333 * in.SyEntered;
  o.allow = 0.666667 * in.SyEntered;
  o.tw = in.m > 0 ? in.t - in.t * in.m / 100 : in.t;
  o.tc = o.tw - in.c;
  o.rm = (in.D - o.tc) / 2;
  o.k = ringCoefficients(in.n).value_or(previous);
  const RingCoefficients& k = o.k;

  o.sh = in.P * o.rm / o.tc;
  o.sl = o.sh / 2;
  o.M = in.Fv * in.A / in.n;
  o.L = std::sqrt(o.rm * o.tc) / 2;
  if (o.L > 12 * o.tc) o.L = 12 * o.tc;
  o.H = 6 * o.M / ((2 * o.L + in.B) * (o.L + in.B));

  // The pipe wall alone as a ring, per inch of height.
  o.Nh = o.H * k.k1h;
  o.Nm = o.H * k.k1m;
  o.Mh = o.rm * o.H * k.k2h;
  o.Mm = o.rm * o.H * k.k2m;
  o.Z = std::pow(o.tc, 2) / 6;
  o.sth = o.Nh / o.tc;
  o.stm = o.Nm / o.tc;
  o.sbh = o.Mh / o.Z;
  o.sbm = o.Mm / o.Z;
  o.Th = maxShear(o.sh, o.sth, o.sbh);
  o.Tm = maxShear(o.sh, o.stm, o.sbm);
  o.hanger = {o.sh, o.sth, o.sbh, o.Th};
  o.mid = {o.sh, o.stm, o.sbm, o.Tm};

  if (in.rings) {
    // Rings and wall as one section; y radially from the ring's outer edge,
    // the wall from C to C + tc, the pipe's mean radius as the ring radius.
    RingSection s;
    s.w = in.T2 + 2 * o.L;
    s.As = o.tc * s.w;
    s.ys = o.tc / 2 + in.C;
    s.Asys = s.As * s.ys;
    s.Asys2 = s.As * std::pow(s.ys, 2);
    s.Is = s.w * std::pow(o.tc, 3) / 12;
    s.Ar = in.T2 * in.C;
    s.yr = in.C / 2;
    s.Aryr = s.Ar * s.yr;
    s.Aryr2 = s.Ar * std::pow(s.yr, 2);
    s.Ir = in.T2 * std::pow(in.C, 3) / 12;
    s.SumA = s.Ar + s.As;
    s.SumM = s.Aryr + s.Asys;
    s.SumI = s.Ir + s.Aryr2 + s.Is + s.Asys2;
    s.Ina = s.SumI - std::pow(s.SumM, 2) / s.SumA;
    s.ybar = s.SumM / s.SumA;
    s.Hp = (in.Fv / in.n) * in.A / in.B;
    s.Nh = k.k1h * s.Hp;
    s.Nm = k.k1m * s.Hp;
    s.Mh = o.rm * s.Hp * k.k2h;
    s.Mm = o.rm * s.Hp * k.k2m;
    const double sCp = o.sh * s.As / s.SumA;
    o.hanger = {sCp, s.Nh / s.SumA, s.Mh * s.ybar / s.Ina, 0};
    o.mid = {sCp, s.Nm / s.SumA, s.Mm * s.ybar / s.Ina, 0};
    o.hanger.T = maxShear(o.hanger.sCp, o.hanger.sCt, o.hanger.sCb);
    o.mid.T = maxShear(o.mid.sCp, o.mid.sCt, o.mid.sCb);
    s.hangerSum = 2 * o.hanger.T;
    s.Th = o.hanger.T;
    s.midSum = 2 * o.mid.T;
    s.Tm = o.mid.T;
    o.ring = s;
  }
  o.Tmax = o.mid.T > o.hanger.T ? o.mid.T : o.hanger.T;

  // Checks in the unit shown: MPa under SI (the allowables are in the unit
  // of entry), psi otherwise.
  const double shown = in.si ? kit::units::kPsiPerMpa : 1.0;
  const double h[3] = {o.hanger.sCp, o.hanger.sCt, o.hanger.sCb};
  const double m[3] = {o.mid.sCp, o.mid.sCt, o.mid.sCb};
  for (int i = 0; i < 3; ++i) {
    o.hangerFails[i] = std::abs(h[i] / shown) > o.allow;
    o.midFails[i] = std::abs(m[i] / shown) > o.allow;
    o.hangerflag = o.hangerflag || o.hangerFails[i];
    o.midflag = o.midflag || o.midFails[i];
  }
  o.shearflag = o.Tmax / shown > o.Talw;

  for (double v : {o.rm, o.tc, o.sh, o.M, o.L, o.H, h[0], h[1], h[2], m[0], m[1], m[2], o.Tmax, o.Talw, o.allow})
    if (!std::isfinite(v * kDisplayHeadroom)) o.fatal = QString::fromLatin1(kFatal);
  if (o.ring)
    for (double v : {o.ring->As, o.ring->Asys, o.ring->Asys2, o.ring->Is, o.ring->Ar, o.ring->Aryr, o.ring->Aryr2,
                     o.ring->Ir, o.ring->SumA, o.ring->SumM, o.ring->SumI})
      if (!std::isfinite(v * kDisplayHeadroom)) o.fatal = QString::fromLatin1(kFatal);
  return o;
}

QStringList tempcalc(const StackInput& in, const StackResult& r, const std::optional<RingSection>& lastRing) {
  auto t = [](double v) { return kit::generalText(v); };
  QStringList out;
  for (double v : {in.D, r.tw, in.c, in.T1, in.T2, in.A, in.B, in.C, in.Fv, in.P, in.Sy, r.rm, r.tc, r.sh, r.sl,
                   r.M, r.L, r.H, r.k.k1h, r.k.k1m, r.k.k2h, r.k.k2m, r.Nh, r.Mh, r.Nm, r.Mm, r.tc, r.Z, r.sth,
                   r.stm, r.sbh, r.sbm, r.Th, r.Tm})
    out << t(v);
  // Labels 35 to 52: the ring section of the last run with rings.
  const RingSection* s = lastRing ? &*lastRing : nullptr;
  auto ring = [&](double RingSection::*field, bool number) {
    return s ? t(s->*field) : (number ? QStringLiteral("0") : QString());
  };
  for (auto [f, number] : {std::pair{&RingSection::As, false}, {&RingSection::ys, false},
                           {&RingSection::Asys, false}, {&RingSection::Asys2, false}, {&RingSection::Is, false},
                           {&RingSection::Ar, false}, {&RingSection::yr, true}, {&RingSection::Aryr, false},
                           {&RingSection::Aryr2, false}, {&RingSection::Ir, true}, {&RingSection::SumA, false},
                           {&RingSection::SumM, false}, {&RingSection::SumI, false}, {&RingSection::Ina, false},
                           {&RingSection::ybar, false}, {&RingSection::Hp, false}, {&RingSection::Nh, false},
                           {&RingSection::Nm, false}})
    out << ring(f, number);
  out << t(r.hanger.sCt) << t(r.mid.sCt);
  out << ring(&RingSection::Mh, true) << ring(&RingSection::Mm, false);
  out << t(r.hanger.sCb) << t(r.mid.sCb) << t(r.hanger.sCp);
  for (auto f : {&RingSection::hangerSum, &RingSection::Th, &RingSection::midSum, &RingSection::Tm})
    out << ring(f, false);
  return out;
}

}  // namespace supports
