#include "flange/calc/designboxescalc.h"
#include "flange/calc/asmediv2calc.h"

#include <cmath>


namespace flange {

Div2HubFits div2IntegralFits(double Xg, double Xh) {
  const double Lg = std::log(Xg), Lh = std::log(Xh);
  Div2HubFits r;
  r.F = 0.897697 - 0.297012 * Lg + 9.5257e-3 * Lh + 0.123586 * Lg * Lg + 0.035858 * Lh * Lh -
        0.194422 * Lg * Lh - 0.0181259 * Lg * Lg * Lg + 0.012936 * Lh * Lh * Lh + 0.0273791 * Lg * Lg * Lh -
        0.0377693 * Lg * Lh * Lh;
  const double g2 = Xg * Xg, g3 = g2 * Xg, h2 = Xh * Xh, h3 = h2 * Xh;
  if (Xh <= 0.5) {
    r.V = 0.500244 + 0.227914 / Xg - 1.87071 * Xh - 0.34441 / g2 + 2.49189 * h2 + 0.873446 * Xh / Xg +
          0.189953 / g3 - 1.06082 * h3 - 1.4997 * h2 / Xg + 0.719413 * Xh / g2;
  } else {
    r.V = 0.0144868 - 0.135977 / Xg - 0.0461919 / Xh + 0.560718 / g2 + 0.0529829 / h2 + 0.244313 / (Xg * Xh) +
          0.113929 / g3 - 0.00928265 / h3 - 0.0266293 / (Xg * h2) - 0.217008 / (g2 * Xh);
  }
  r.f = (0.0927779 - 0.0336633 * Xg + 0.964176 * g2 + 0.0566286 * Xh + 0.347074 * h2 - 4.18699 * h3) /
        (1 - 5.96093e-3 * Xg + 1.62904 * Xh + 3.49329 * h2 + 1.39052 * h3);
  return r;
}

Div2HubFits div2LooseFits(double Xg, double Xh) {
  const double Lg = std::log(Xg), Lh = std::log(Xh);
  Div2HubFits r;
  r.F = (0.941074 + 0.176139 * Lg - 0.188556 * Lh + 0.069847 * Lg * Lg + 0.523798 * Lh * Lh - 0.513894 * Lg * Lh) /
        (1 + 0.379392 * Lg + 0.18452 * Lh - 0.00605208 * Lg * Lg - 0.00358934 * Lh * Lh + 0.110179 * Lg * Lh);
  const double g2 = Xg * Xg, g3 = g2 * Xg, h2 = Xh * Xh, h3 = h2 * Xh, sg = std::sqrt(Xg);
  if (Xh <= 0.25) {
    // Table 4.16.5 gives VL below Xh = 0.25 as the exponential of this
    // polynomial; it then joins the next range and the closed form of VL.
    r.V = std::exp(6.57683 - 0.115516 * Xg + 1.39499 * sg * Lg + 0.30734 * Lg * Lg - 8.30849 * sg + 2.62307 * Lg +
                   0.239498 * Xh * Lh - 2.96125 * Lh + 7.035052e-4 / Xh);
  } else if (Xh <= 0.5) {
    r.V = 1.56323 - 1.80696 * Lg - 1.33458 / Xh + 0.276415 * Lg * Lg + 0.417135 / h2 + 1.39511 * Lg / Xh +
          0.0137129 * Lg * Lg * Lg + 0.0943597 / h3 - 0.402096 * Lg / h2 - 0.101619 * Lg * Lg / Xh;
  } else if (Xh <= 1.0) {
    r.V = -0.0213643 - 0.0763597 / Xg + 0.10299 / Xh + 0.725776 / g2 - 0.160603 / h2 - 0.0918061 / (Xg * Xh) +
          0.472277 / g3 + 0.087353 / h3 + 0.527487 / (Xg * h2) - 0.980209 / (g2 * Xh);
  } else {
    r.V = 7.96687e-3 - 0.220518 / Xg + 0.0602652 / Xh + 0.619818 / g2 - 0.223212 / h2 + 0.42192 / (Xg * Xh) +
          0.0950195 / g3 + 0.209813 / h3 - 0.158821 / (Xg * h2) - 0.242056 / (g2 * Xh);
  }
  r.f = 1;
  return r;
}

namespace {

// Torsion constant of a rectangle, long side a, short side b (the 4.16.7
// polar moment of inertia), with the end coefficient k of its kind: 0.21
// and 1/12 for the flange ring, 0.105 and 1/192 for the hub.
double torsion(double a, double b, double k, double n) {
  const double q = b / a;
  return a * b * b * b * (1.0 / 3.0 - k * q * (1 - (1.0 / n) * q * q * q * q));
}

struct Run {
  const FlangeInput& in;
  Div2Calc r;
  Div2State& s = r.s;
  const bool wn, so, ring, flatPlate;
  explicit Run(const FlangeInput& i)
      : in(i),
        wn(i.type == FlangeType::WeldNeck),
        so(i.type == FlangeType::SlipOn),
        ring(i.type == FlangeType::LapJoint || i.type == FlangeType::FlatPlate),
        flatPlate(i.type == FlangeType::FlatPlate) {
    r.hub = !ring;
  }

  bool fatal(const QString& why) {
    r.fatal = QStringLiteral("Fatal Error - ") + why;
    return false;
  }

  bool entry();
  bool factors();
  bool moments();
  bool stresses();
  bool finite() const;
};

// Corrosion, gasket, bolt loads and areas, end forces and moment arms.
bool Run::entry() {
  if (in.c < 0) return fatal("Corrosion allowance must not be negative.");
  // Every flange is calculated on its corroded dimensions (4.16.6, as
  // Appendix 2-1(b) in Div 1): the bore B grows by 2c and a hub, integral
  // or loose, loses c on g0 and g1. A flat plate has no hub to corrode.
  s.c = in.c;
  s.B = in.Bu + 2 * s.c;
  s.g0 = flatPlate ? in.g0u : in.g0u - s.c;
  s.g1 = flatPlate ? in.g1u : in.g1u - s.c;
  if (!(s.B > 0)) return fatal("Bore B must be greater than zero.");
  if (in.facing == Facing::RingJoint) {
    s.b0 = in.w / 8;
    s.b = effectiveGasketWidth(s.b0);
    s.G = in.Gr;
  } else {
    // A flat plate's face is its gasket; a gasket wider than the face
    // bears on the face only. A flat face is the flange's whole face, out
    // to A (it has no FD; a lap joint's FD is its lap's).
    const double FD = flatPlate                                                      ? in.Go
                      : boxTakesPart(DesignChoice::of(in), QStringLiteral("Textfd")) ? in.FD
                                                                                     : in.A;
    const double Gco = in.Go >= FD ? FD : in.Go;
    s.b0 = (Gco - in.Gi) / 4;
    s.b = effectiveGasketWidth(s.b0);
    s.G = Gco - 2 * s.b;
  }
  if (const QString why = gasketBoltingRefusal(in, s.b0, s.G); !why.isEmpty()) return fatal(why);
  // A compressive axial force does not relieve the joint: it counts as 0.
  s.FA = in.Fext > 0 ? in.Fext : 0.0;
  s.ME = in.Mext;
  const double P = in.P;
  s.Hp = 2 * kPi * s.b * s.G * in.m * P;
  s.H = (kPi / 4) * s.G * s.G * P;
  s.Wo = s.Hp + s.H;
  s.Wgs = kPi * s.b * s.G * in.y;
  s.Amo = (s.Wo + s.FA + 4 * s.ME / s.G) / in.Sb;
  s.Amg = s.Wgs / in.Sa;
  s.Am = s.Amo >= s.Amg ? s.Amo : s.Amg;
  s.Ab = in.n * in.ar;
  s.Wg = 0.5 * in.Sa * (s.Am + s.Ab);
  r.boltAreaShort = !(s.Ab >= s.Am);
  s.HD = (kPi / 4) * s.B * s.B * P;
  s.HT = s.H - s.HD;
  s.HG = s.Wo - s.H;
  // The weld-neck arms hD = ((C - B) - g1)/2, hT = ((C - B)/2 + hG)/2; a
  // weld neck on the Flat Face facing takes the flat-face arms.
  momentArms(wn && in.facing != Facing::FlatFace, (in.C - s.B) / 2 - s.g1, s.g1, s.B, in.C, s.G, s.hD, s.hG, s.hT);
  s.MD = s.HD * s.hD;
  s.MT = s.HT * s.hT;
  s.MG = s.HG * s.hG;
  if (wn) {
    if (!(s.g0 > 0)) return fatal("Corroded hub thickness g0 must be greater than zero.");
    s.Sax = P * s.B / (4 * s.g0);  // longitudinal pressure stress at the small end of the hub
  }
  return true;
}

// K and its factors; for a flange with hub Xg, Xh, the curve-fitted F, V, f
// and e, d, L; the section properties I and Ip.
bool Run::factors() {
  s.K = in.A / s.B;
  if (!(s.K > 1) || !(std::log(s.K) > 0))
    return fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1).");
  if (!(in.t > 0)) return fatal("Flange thickness t must be greater than zero.");
  const double K2 = s.K * s.K, lgK = std::log(s.K) / std::log(10.0);
  s.Y = (1 / (s.K - 1)) * (0.66845 + 5.7169 * K2 * lgK / (K2 - 1));
  const double ar = (in.A - s.B) / 2, t = in.t;
  if (ring) {
    s.KR = 0.2;
    s.I = s.B * t * t * t * std::log(s.K) / 6;
    s.Ip = torsion(ar, t, 0.21, 12);
    return true;
  }
  const double KT = K2 * (1 + 8.55246 * lgK) - 1;
  s.T = KT / ((1.0472 + 1.9448 * K2) * (s.K - 1));
  s.U = KT / (1.36136 * (K2 - 1) * (s.K - 1));
  s.Z = (K2 + 1) / (K2 - 1);
  if (!(s.g0 > 0) || !(s.g1 > 0))
    return fatal(s.c > 0 ? QStringLiteral("Corroded hub thicknesses g0 and g1 must be greater than zero.")
                         : QStringLiteral("Hub thicknesses g0 and g1 must be greater than zero."));
  if (!(in.h > 0)) return fatal("Hub length h must be greater than zero.");
  s.h0 = std::sqrt(s.B * s.g0);
  s.Xg = s.g1 / s.g0;
  s.Xh = in.h / s.h0;
  r.xhLimit = s.Xh < 0.1 || s.Xh > 2;
  if (wn) {
    const Div2HubFits k = div2IntegralFits(s.Xg, s.Xh);
    s.F = k.F;
    s.V = k.V;
    s.fFit = k.f;
    // The hub stress correction factor is never below 1 (Table 4.16.4).
    s.f = k.f > 1 ? k.f : 1.0;
    s.KR = 0.3;
  } else {
    const Div2HubFits k = div2LooseFits(s.Xg, s.Xh);
    s.F = k.F;
    s.V = k.V;
    s.f = s.fFit = 1;
    s.KR = 0.2;  // loose flange
  }
  if (!(s.V != 0) || !(s.U != 0)) return fatal("Flange factor V or d is zero: the stresses have no value.");
  s.e = s.F / s.h0;
  s.d = (s.U / s.V) * s.h0 * s.g0 * s.g0;
  s.L = (t * s.e + 1) / s.T + t * t * t / s.d;
  if (!(s.L != 0) || !std::isfinite(s.L)) return fatal("Flange factor L is zero: the stresses have no value.");
  s.I = 0.0874 * s.L * s.g0 * s.g0 * s.h0 * s.B / s.V;
  const double gm = (s.g0 + s.g1) / 2, h = in.h;
  double a1 = ar, b1 = t, a2 = h, b2 = gm;
  if (t < gm) {
    a1 = h + t;
    b1 = gm;
    a2 = ar - gm;
    b2 = t;
  }
  if (!(a1 > 0) || !(b1 > 0) || !(a2 > 0) || !(b2 > 0))
    return fatal("The flange section has a side of zero or less for its torsion constant: check A, B, t, h, g0 and g1.");
  s.Ip = torsion(a1, b1, 0.21, 12) + torsion(a2, b2, 0.105, 192);
  return true;
}

// The moment of the external loads on the flange (4.16.7), the operating
// and gasket seating moments, and the rigidity indices (4.16.9).
bool Run::moments() {
  if (!(in.C - 2 * s.hD != 0) || !(0.3846 * s.Ip + s.I != 0))
    return fatal("The external moment on the flange has no value: check the bolt circle and the bore.");
  s.Moe = 4 * s.ME * (s.I / (0.3846 * s.Ip + s.I)) * (s.hD / (in.C - 2 * s.hD)) + s.FA * s.hD;
  s.Mo = std::fabs(s.MD + s.MG + s.MT + s.Moe);
  s.Mg = s.Wg * (in.C - s.G) / 2;
  if (!(in.E > 0) || !(in.Ec > 0)) return fatal("Young's modulus for flange body not entered");
  if (ring) {
    const double den = in.t * in.t * in.t * s.KR * std::log(s.K);
    s.J = 109.4 * s.Mo / (in.E * den);
    s.Jg = 109.4 * s.Mg / (in.Ec * den);
  } else {
    const double den = s.L * s.g0 * s.g0 * s.KR * s.h0;
    s.J = 52.14 * s.V * s.Mo / (in.E * den);
    s.Jg = 52.14 * s.V * s.Mg / (in.Ec * den);
  }
  r.rigidityHigh = s.J > 1 || s.Jg > 1.0;
  return true;
}

// Flange stresses (4.16.8) times the bolt spacing correction, bolt stresses.
bool Run::stresses() {
  r.spacing = boltSpacing(in.boltSpacingCorrection, UnitFactors::of(in.si).kL, in.db, in.t, in.m, in.n, in.C);
  // The stresses take Bsc unrounded (Lblbsc shows it to three decimals).
  s.Bsc = r.spacing.applied ? r.spacing.multiplier : 1.0;
  const double t2B = in.t * in.t * s.B;
  if (ring) {
    s.STg = s.Y * s.Mg * s.Bsc / t2B;
    s.STo = s.Y * s.Mo * s.Bsc / t2B;
  } else {
    const double Lg12B = s.L * s.g1 * s.g1 * s.B, radial = 1.33 * in.t * s.e + 1;
    auto at = [&](double M, double& SH, double& SR, double& ST, double& SHR, double& SHT) {
      SH = s.f * M * s.Bsc / Lg12B;
      SR = radial * M * s.Bsc / (s.L * t2B);
      ST = s.Y * M * s.Bsc / t2B - s.Z * SR;
      SHR = 0.5 * (SH + SR);
      SHT = 0.5 * (SH + ST);
    };
    at(s.Mg, s.SHg, s.SRg, s.STg, s.SHRg, s.SHTg);
    at(s.Mo, s.SHo, s.SRo, s.STo, s.SHRo, s.SHTo);
  }
  s.Sbgact = s.Wgs / s.Ab;
  s.Sboact = (s.Wo + s.FA + 4 * s.ME / s.G) / s.Ab;
  return true;
}

bool Run::finite() const {
  for (double v :
       {s.B, s.g0, s.g1, s.b0, s.b, s.G, s.FA, s.ME, s.Hp, s.H, s.Wo, s.Wgs, s.Amo, s.Amg, s.Am, s.Ab, s.Wg, s.HD,
        s.HT, s.HG, s.hD, s.hG, s.hT, s.MD, s.MT, s.MG, s.K, s.h0, s.Xg, s.Xh, s.T, s.U, s.Y, s.Z, s.F, s.V, s.f,
        s.fFit, s.e, s.d, s.L, s.I, s.Ip, s.Moe, s.Mo, s.Mg, s.KR, s.J, s.Jg, s.Bsc, s.SHg, s.SRg, s.STg, s.SHRg,
        s.SHTg, s.SHo, s.SRo, s.STo, s.SHRo, s.SHTo, s.Sbgact, s.Sboact, s.Sax, r.spacing.bsmax, r.spacing.actual,
        r.spacing.limit, r.spacing.bsc})
    if (!std::isfinite(v)) return false;
  return true;
}

}  // namespace

Div2Calc asmeDiv2Calc(const FlangeInput& in) {
  Run run(in);
  const bool ran = run.entry() && run.factors() && run.moments() && run.stresses();
  // An input at the edge of the number range overflows somewhere on the
  // way: nothing of such a run is shown.
  if (ran && !run.finite()) run.fatal("The input gives results too large to calculate. Check the values entered.");
  return std::move(run.r);
}

}  // namespace flange
