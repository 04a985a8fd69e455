#include "flange/calc/asmeflangecalc.h"

#include <algorithm>
#include <cmath>

#include "flange/calc/designboxescalc.h"
#include "flange/calc/rigiditycalc.h"
#include "flange/calc/shapefactorcalc.h"
#include "kit/units.h"

namespace flange {

UnitFactors UnitFactors::of(bool si) {
  namespace u = kit::units;
  if (!si) return {};
  return {u::kMmPerIn, u::kPsiPerMpa, u::kNPerLbf, u::kNmPerLbfFt, u::kPsiPerBar};
}

FlangeInput workingInput(const std::function<double(const char*)>& cell, FlangeInput in) {
  const UnitFactors u = UnitFactors::of(in.si);
  const double kL = u.kL, kS = u.kS;
  const double modulus = kit::units::modulusFactor(in.si);  // cell in GPa or psi x 10^6
  in.E = cell("Texte") * modulus;
  in.Ec = cell("Textec") * modulus;
  in.Eb = cell("Texteb") * modulus;
  in.A = cell("Texta") / kL;
  in.Bu = cell("Textb") / kL;
  in.C = cell("Textc") / kL;
  in.g0u = cell("Textg0") / kL;
  in.g1u = cell("Textg1") / kL;
  in.h = cell("Texth") / kL;
  in.t = cell("Textt") / kL;
  in.FD = cell("Textfd") / kL;
  in.c = cell("Textca") / kL;
  in.w = cell("Textw") / kL;
  in.Gr = cell("Textg") / kL;
  in.m = cell("Textm");
  in.y = cell("Texty") * kS;
  in.Sa = cell("textbc") * kS;
  in.Sb = cell("Textbh") * kS;
  in.Sfa = cell("Textfc") * kS;
  in.Sfo = cell("Textfh") * kS;
  in.P = cell("Textp") * u.kP;
  // Moment cell in lbf.ft or kN.m, held in lbf.in; force cell in lbf or kN.
  in.Mext = std::fabs(cell("Textmo")) * kit::units::momentFactor(in.si);
  in.Fext = in.si ? kit::units::kNPerKn * cell("Textfo") / u.kF : cell("Textfo");
  in.n = cell("Textnb");
  in.ar = cell("Textba") / (kL * kL);
  in.db = cell("Textbd") / kL;
  in.D = cell("Textbhd") / kL;
  in.Go = (in.facing == Facing::RingJoint) ? 0.0 : cell("Textgdo") / kL;
  in.Gi = cell("Textgdi") / kL;
  return in;
}

double pd5500LargeDiameterFactor(double Bmm) {
  if (Bmm <= 1000) return 1.0;
  if (Bmm < 2000) return (2.0 / 3.0) * (1 + Bmm / 2000);
  return 4.0 / 3.0;
}

double effectiveGasketWidth(double b0) { return b0 <= 0.25 ? b0 : 0.5 * std::sqrt(b0); }

double externalLoadPressure(double Mext, double Fext, double G) {
  return 16 * std::fabs(Mext) / (kPi * G * G * G) + 4 * Fext / (kPi * G * G);
}

double designPressure(LoadCase c, double P, double Pe) {
  return c == LoadCase::Pressure ? P : P + std::max(0.0, Pe);
}

namespace {

// G is the mean contact diameter while b0 <= 1/4 in., else the outer contact less 2b.
GasketContact withReaction(GasketContact g) {
  g.b = effectiveGasketWidth(g.b0);
  g.G = g.b0 <= 0.25 ? (g.outer + g.inner) / 2 : g.outer - 2 * g.b;
  return g;
}

}  // namespace

namespace {
QString boltCountRefusal(double n) {
  if (n <= kMaxBolts && n == std::floor(n)) return {};
  return QStringLiteral("Number of bolts must be a whole number from 4 to %1.").arg(kMaxBolts);
}
}  // namespace

QString gasketBoltingRefusal(const FlangeInput& in, double b0, double G) {
  if (!(b0 > 0)) return QStringLiteral("Gasket seating width b0 is zero or negative: check the gasket diameters.");
  if (!(G > 0)) return QStringLiteral("Gasket reaction diameter G is zero or negative.");
  if (!(in.Sa > 0) || !(in.Sb > 0)) return QStringLiteral("Bolt allowable stresses must be greater than zero.");
  if (!(in.n > 0) || !(in.ar > 0))
    return QStringLiteral("Number of bolts and bolt root area must be greater than zero.");
  return boltCountRefusal(in.n);
}

void momentArms(bool integral, double R, double g1, double B, double C, double G, double& hD, double& hG,
                double& hT) {
  hG = 0.5 * (C - G);
  if (integral) {
    hD = R + 0.5 * g1;
    hT = 0.5 * (R + g1 + hG);
  } else {
    hD = (C - B) / 2;
    hT = (hD + hG) / 2;
  }
}

GasketContact flatGasket(double outer, double inner) { return withReaction({outer, inner, (outer - inner) / 4}); }

GasketContact ringJointGasket(double Gr, double w) { return withReaction({Gr + w, Gr - w, w / 8}); }

namespace {

double hubAngleOf(double taper) { return std::atan(taper) * kit::units::kDegPerRad; }

// Every number a run may show, finite: an input at the edge of the number
// range (a pressure of 1e308) overflows somewhere on the way.
bool finite(const FlangeState& s, const BoltSpacing& b) {
  for (double v : {
    s.B, s.g0, s.g1, s.taper, s.hubAngle, s.Gc, s.Gi, s.b0, s.b, s.G, s.N, s.Pe, s.Pd, s.SL, s.Wm1, s.Wm2, s.Hp,
    s.H, s.Am1, s.Am2, s.Am, s.Ab, s.W, s.HD, s.HG, s.HT, s.R, s.hD, s.hG, s.hT, s.MD, s.MG, s.MT, s.Mo, s.Matm,
    s.h0, s.hh0, s.K, s.g1g0, s.T, s.U, s.Y, s.Z, s.F, s.V, s.f, s.fInit, s.e, s.d, s.alpha, s.beta, s.gamma,
    s.delta, s.lambda, s.J, s.Jatm, s.multiplier, s.Cf, s.kLarge, s.SHatm, s.SRatm, s.STatm, s.SHop, s.SRop,
    s.STop, s.SHSRatm, s.SHSTatm, s.SHSRop, s.SHSTop, s.SBatm, s.SBop, s.Sfa, s.Sfo, s.allowAtm, s.allowOp,
    s.hubAllowAtm, s.hubAllowOp, s.axialAllow, s.hC, s.AR, s.rB, s.B1, s.Fdash, s.betaY, s.alphaY, s.JS, s.JP,
    s.MS, s.EthetaB, s.HC, s.rE, s.l, s.sigmaB, s.sigmaI, s.SRB, s.SRC, s.ST, s.SH, s.Scomb,
           b.bsmax, b.actual, b.limit, b.bsc, b.multiplier})
    if (!std::isfinite(v)) return false;
  return true;
}

struct Calc {
  const FlangeInput& in;
  FlangeCalc r;
  FlangeState& s = r.s;
  explicit Calc(const FlangeInput& i) : in(i) {}

  bool fatal(const QString& why) {
    r.fatal = QStringLiteral("Fatal Error - ") + why;
    return false;
  }

  // Every flange is calculated corroded (Appendix 2-1(b), Y-3): the bore B
  // grows by 2c and a hub, integral or loose, loses c on g0 and g1. A flat
  // plate has no hub thicknesses to corrode.
  // EN 13445-3 11.5 works on the same corroded dimensions.
  void corrodedDimensions() {
    const bool hub = in.type != FlangeType::FlatPlate;
    s.B = in.Bu + 2 * in.c;
    s.g0 = hub ? in.g0u - in.c : in.g0u;
    s.g1 = hub ? in.g1u - in.c : in.g1u;
  }

  // Equivalent pressure of the external moment and force on the gasket
  // diameter, and the design pressure.
  void pressures() {
    s.Pe = externalLoadPressure(in.Mext, in.Fext, s.G);
    r.pressureHigh = s.Pe > in.P / 2 && in.loadCase != LoadCase::Pressure;
    s.Pd = designPressure(in.loadCase, in.P, s.Pe);
  }

  // Gasket load Hp and end force H (2-5(c)); the external loads count in them
  // only when asked.
  void gasketLoads() {
    const double sp = in.extInGasketLoad ? s.Pd : in.P;
    s.Hp = 2 * s.b * kPi * s.G * in.m * sp;
    s.H = (kPi / 4) * s.G * s.G * sp;
  }

  // Operating bolt load without moment, Wm1 = H + Hp at the design pressure.
  double operatingBoltLoad() const {
    return (kPi / 4) * s.G * s.G * s.Pd + 2 * s.b * kPi * s.G * in.m * s.Pd;
  }

  // End forces HD, HT, the moment arms (2-3, Table 2-6; Appendix Y-6) and
  // the operating moment Mo = HD hD + HG hG + HT hT. HG and, for an integral
  // hub, R are set by the caller.
  void endForcesAndMoments(bool integral) {
    s.HD = (kPi / 4) * s.B * s.B * s.Pd;
    s.HT = (kPi / 4) * s.G * s.G * s.Pd - s.HD;
    momentArms(integral, s.R, s.g1, s.B, in.C, s.G, s.hD, s.hG, s.hT);
    s.MD = s.HD * s.hD;
    s.MT = s.HT * s.hT;
    s.MG = s.HG * s.hG;
    s.Mo = s.MD + s.MG + s.MT;
  }

  // Ring allowables at bolt-up and operating; under combined thermal and
  // sustained loads both rise to 0.8 (1.25 Sfa + 0.25 Sfo).
  void allowables(double Sfa, double Sfo) {
    s.Sfa = Sfa;
    s.Sfo = Sfo;
    if (in.loadCase == LoadCase::Combined) {
      s.allowAtm = s.allowOp = 0.8 * (1.25 * Sfa + 0.25 * Sfo);
    } else {
      s.allowAtm = Sfa;
      s.allowOp = Sfo;
    }
    s.hubAllowAtm = 1.5 * Sfa;
    s.hubAllowOp = 1.5 * Sfo;
    s.axialAllow = Sfo / 2;
  }

  // A bolt count beyond any flange, or a fraction, has no calculation (the
  // input check refuses it first; this keeps a direct call as safe).
  bool wholeBoltCount() {
    const QString why = boltCountRefusal(in.n);
    return why.isEmpty() || fatal(why);
  }

  // EN 13445-3 has no bolt spacing correction: its pitch factor cF takes its place.
  BoltSpacing spacing() const {
    return boltSpacing(in.boltSpacingCorrection && in.code != DesignCode::En13445, UnitFactors::of(in.si).kL, in.db, in.t, in.m, in.n, in.C);
  }

  bool narrowEntry();
  bool hubChart(HubKind kind, HubFactors& hub);
  bool hubSolver();
  bool flatPlate();
  bool fullFace();
  bool fullFaceEntry();
  bool fullFaceFactors();
  bool fullFaceStresses();
};

// Appendix 2 gasket, loads, bolting and moments of the narrow-face flanges.
bool Calc::narrowEntry() {
  const bool wn = in.type == FlangeType::WeldNeck;
  const bool flat = in.type == FlangeType::FlatPlate;
  const bool en = in.code == DesignCode::En13445;
  if (en && !in.si) {
    r.fatal = QStringLiteral("CEN Code allows only metric units");
    return false;
  }
  if (en && in.c < 0) return fatal("Corrosion allowance must not be negative.");
  corrodedDimensions();
  // A bore as wide as the flange (A = B + 2c) would pass K = A/B > 1 by the
  // rounding of the unit conversion: equal within 1e-9 is equal.
  if (en && !(in.A > s.B * (1 + 1e-9))) return fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1).");
  if (!flat) {
    if (!(in.h > 0)) return fatal("Hub length h must be greater than zero.");
    s.taper = (s.g1 - s.g0) / in.h;
    s.hubAngle = (wn || s.taper > 0) ? hubAngleOf(s.taper) : 0.0;
    // EN 13445-3 flags the angle shown above 18.43 degrees.
    r.hubSlopeHigh = wn && (en ? s.hubAngle > 18.43 : s.taper > 1.0 / 3.0);
    r.hubAngleHigh = !wn && s.hubAngle > 7.0;
  }
  // A raised face narrower than the gasket limits its contact to the face;
  // a flat face is the flange's whole face, out to A (it has no FD).
  const double face = boxTakesPart(DesignChoice::of(in), QStringLiteral("Textfd")) ? in.FD : in.A;
  const GasketContact g = flat                               ? flatGasket(in.Go, in.Gi)
                          : in.facing == Facing::RingJoint   ? ringJointGasket(in.Gr, in.w)
                                                             : flatGasket(in.Go >= face ? face : in.Go, in.Gi);
  s.Gc = g.outer;
  s.Gi = g.inner;
  s.b0 = g.b0;
  s.b = g.b;
  s.G = g.G;
  if (const QString why = gasketBoltingRefusal(in, s.b0, s.G); !why.isEmpty()) return fatal(why);
  if (!(s.B > 0)) return fatal("Bore B must be greater than zero.");
  pressures();
  if (wn) {
    if (!(s.g0 > 0)) return fatal("Corroded hub thickness g0 must be greater than zero.");
    s.SL = in.P * s.B / (4 * s.g0);
  }
  s.Wm2 = kPi * s.b * s.G * in.y;
  gasketLoads();
  s.Wm1 = operatingBoltLoad();
  s.Am1 = s.Wm1 / in.Sb;
  s.Am2 = s.Wm2 / in.Sa;
  s.Am = s.Am1 >= s.Am2 ? s.Am1 : s.Am2;
  s.Ab = in.n * in.ar;
  s.W = 0.5 * in.Sa * (s.Am + s.Ab);
  r.boltAreaShort = !(s.Ab >= s.Am);
  s.HG = flat ? s.Wm1 - s.H : s.Hp;
  if (wn) s.R = (in.C - s.B) / 2 - s.g1;
  endForcesAndMoments(wn);
  s.Matm = s.W * s.hG;
  return true;
}

// K, g1/g0, h/h0 and their chart limits, the shape factors of K and the hub
// factors of Table 2-7.1.
bool Calc::hubChart(HubKind kind, HubFactors& hub) {
  if (!(s.B * s.g0 > 0)) return fatal("Hub thickness g0 and bore B must be greater than zero.");
  s.h0 = std::sqrt(s.B * s.g0);
  s.hh0 = in.h / s.h0;
  s.K = in.A / s.B;
  s.g1g0 = s.g1 / s.g0;
  if (!(s.K > 1)) return fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1).");
  const bool outK = s.K < 1.02 || s.K > 5;
  const bool outG = s.g1g0 < 1 || s.g1g0 > 5;
  const bool outH = s.hh0 < 0 || s.hh0 > 1.3;
  r.chartLimits = outK || outG || outH;
  const ShapeFactors sf = shapeFactors(s.K);
  if (!sf.ok) return fatal("Shape factors T, U, Y, Z cannot be calculated: K = A/B is too large. Check the outside diameter and the bore.");
  s.T = sf.T;
  s.U = sf.U;
  s.Y = sf.Y;
  s.Z = sf.Z;
  hub = hubFactors(kind, s.g1g0, s.hh0);
  if (!hub.ok) return fatal("Hub factors F, V, f have no value for these hub proportions (zero denominator in Table 2-7.1).");
  return true;
}

// Appendix 2-7 flange factors and the hub, radial and tangential stresses at
// bolt-up (Matm) and operating (Mo).
bool Calc::hubSolver() {
  const bool wn = in.type == FlangeType::WeldNeck;
  HubFactors hub;
  if (!hubChart(wn ? HubKind::Integral : HubKind::Loose, hub)) return false;
  s.F = hub.F;
  s.V = hub.V;
  s.f = hub.f;
  if (!(in.t > 0)) return fatal("Flange thickness t must be greater than zero.");
  s.e = s.F / s.h0;
  s.d = (s.U / s.V) * s.h0 * s.g0 * s.g0;
  s.alpha = in.t * s.e + 1;
  // The radial stress factor: VIII-1 2-7 writes SR = (1.33 t e + 1) M0/(lambda t^2 B);
  // PD 5500 3.8.3 and EN 13445-3 11.5 write 4/3.
  s.beta = (in.code == DesignCode::AsmeDiv1 ? 1.33 : 4.0 / 3.0) * in.t * s.e + 1;
  s.gamma = s.alpha / s.T;
  s.delta = in.t * in.t * in.t / s.d;
  s.lambda = s.gamma + s.delta;
  if (!std::isfinite(s.lambda))
    return fatal("The input gives results too large to calculate. Check the values entered.");
  if (!(s.lambda != 0)) return fatal("Flange factor lambda is zero: the stresses have no value.");

  // Rigidity index, Appendix 2-14: integral 0.3, loose 0.2 with VL.
  const double kr = wn ? kRigidityIntegral : kRigidityLoose;
  if (in.type == FlangeType::WeldNeck || in.type == FlangeType::SlipOn) {
    if (!(in.E > 0)) return fatal("Young's modulus for flange body not entered");
    s.J = rigidityHub(s.V, s.Mo, s.lambda, in.E, s.g0, s.h0, kr);
    r.hasJ = true;
    // The bolt-up index takes the cold modulus, which only the ASME design
    // has (PD 5500 and EN 13445-3 have no rigidity index at bolt-up).
    if (in.code == DesignCode::AsmeDiv1) {
      if (!(in.Ec > 0)) return fatal("Young's modulus for flange body (cold) not entered");
      s.Jatm = rigidityHub(s.V, s.Matm, s.lambda, in.Ec, s.g0, s.h0, kr);
      r.hasJatm = true;
    }
    r.rigidityHigh = s.J > 1.0 || (r.hasJatm && s.Jatm > 1.0);
  }

  r.spacing = spacing();
  s.multiplier = r.spacing.multiplier;
  if (in.code == DesignCode::Pd5500 || in.code == DesignCode::En13445) {
    // Bolt pitch correction factor on the moments (PD 5500 3.8.3, EN 13445-3
    // 11.5.4: cF), never below 1; the bolt stresses are not scaled.
    s.Cf = std::sqrt((kPi * in.C / in.n) / (2 * in.db + 6 * in.t / (in.m + 0.5)));
    if (s.Cf < 1) s.Cf = 1;
    s.multiplier = s.Cf;
  }

  const double t2 = in.t * in.t, g12 = s.g1 * s.g1;
  auto stresses = [&](double M, double& SH, double& SR, double& ST) {
    const double Mp = M * s.multiplier / s.B;
    SH = s.f * Mp / (s.lambda * g12);
    SR = s.beta * Mp / (s.lambda * t2);
    ST = s.Y * Mp / t2 - s.Z * SR;
  };
  if (!(g12 > 0)) return fatal("Hub thickness g1 must be greater than zero.");
  stresses(s.Matm, s.SHatm, s.SRatm, s.STatm);
  stresses(s.Mo, s.SHop, s.SRop, s.STop);
  s.SHSRatm = (s.SHatm + s.SRatm) / 2;
  s.SHSTatm = (s.SHatm + s.STatm) / 2;
  s.SHSRop = (s.SHop + s.SRop) / 2;
  s.SHSTop = (s.SHop + s.STop) / 2;
  s.SBatm = s.Wm2 / s.Ab;
  s.SBop = s.Wm1 / s.Ab;

  // PD 5500 3.8.3 and EN 13445-3: flange allowables reduced for bores above 1000 mm.
  s.kLarge = in.code == DesignCode::Pd5500 || in.code == DesignCode::En13445 ? pd5500LargeDiameterFactor(s.B * kit::units::kMmPerIn) : 1.0;
  const double Sfa = in.Sfa / s.kLarge, Sfo = in.Sfo / s.kLarge;
  if (!(Sfa > 0) || !(Sfo > 0)) return fatal("Flange allowable stresses must be greater than zero.");
  allowables(Sfa, Sfo);
  return true;
}

// Loose flange without hub (flat plate): Y of K, tangential stress
// ST = Y M / (t^2 B), 2-7.
bool Calc::flatPlate() {
  if (!narrowEntry()) return false;
  s.K = s.B > 0 ? in.A / s.B : 0;
  if (!(s.K > 1)) return fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1).");
  if (!(in.t > 0)) return fatal("Flange thickness t must be greater than zero.");
  if (!(in.E > 0)) return fatal("Young's modulus for flange body not entered");
  const ShapeFactors sf = shapeFactors(s.K);
  if (!sf.ok) return fatal("Shape factors T, U, Y, Z cannot be calculated: K = A/B is too large. Check the outside diameter and the bore.");
  s.Y = sf.Y;
  // The bolt spacing correction, when applied, factors the moments as it does
  // for hub flanges (the note on the intermediate data window says so).
  r.spacing = spacing();
  s.multiplier = r.spacing.multiplier;
  const double tt = in.t * in.t * s.B;
  s.STatm = s.Y * s.Matm * s.multiplier / tt;
  s.STop = s.Y * s.Mo * s.multiplier / tt;
  s.SBatm = s.Wm2 / s.Ab;
  s.SBop = s.Wm1 / s.Ab;
  allowables(in.Sfa, in.Sfo);
  // 2-14 applies to both conditions: operating (Mo, E hot) and gasket
  // seating (Matm, E cold).
  if (!(in.Ec > 0)) return fatal("Young's modulus for flange body (cold) not entered");
  s.J = rigidityFlat(s.Mo, in.E, in.t, s.K);
  s.Jatm = rigidityFlat(s.Matm, in.Ec, in.t, s.K);
  r.hasJ = r.hasJatm = true;
  r.rigidityHigh = s.J > 1.0 || s.Jatm > 1.0;
  return true;
}

// Appendix Y: full-face flange with metal-to-metal contact outside the bolt
// circle. Category 1 integral (weld neck), 2 loose with hub (slip-on), 3
// loose without hub (flat plate).
bool Calc::fullFace() { return fullFaceEntry() && fullFaceFactors() && fullFaceStresses(); }

// Gasket, hC, rB, loads and moment arms (Y-5, Y-6).
bool Calc::fullFaceEntry() {
  s.category = in.type == FlangeType::SlipOn ? 2 : in.type == FlangeType::FlatPlate ? 3 : 1;
  const bool cat1 = s.category == 1;
  corrodedDimensions();
  if (in.h > 0) {
    s.taper = (s.g1 - s.g0) / in.h;
    s.hubAngle = hubAngleOf(s.taper);
    r.hubSlopeHigh = s.taper > 1.0 / 3.0;
  }
  s.Gc = in.Go;
  s.Gi = in.Gi;
  s.G = (in.Go + in.Gi) / 2;
  s.N = (in.Go - in.Gi) / 2;
  if (!(s.N > 0)) return fatal("Gasket outside diameter must exceed the inside diameter.");
  if (!(s.G > 0)) return fatal("Gasket reaction diameter G is zero or negative.");
  pressures();
  if (cat1) {
    if (!(s.g0 > 0)) return fatal("Corroded hub thickness g0 must be greater than zero.");
    s.SL = in.P * s.B / (4 * s.g0);
  }
  s.hC = in.Go > in.C ? (in.Go - in.C) / 2 : (in.A - in.C) / 2;
  if (!(s.hC > 0)) return fatal("Moment arm hC is zero: the outside diameter (or gasket) must extend beyond the bolt circle.");
  // Category 1 keeps its entered hub thicknesses in R, F' and the SH ratio as
  // it always has; the loose categories use their corroded hub throughout.
  s.R = (in.C - s.B) / 2 - (cat1 ? in.g1u : s.g1);
  if (!(in.C > 0) || !(in.n > 0)) return fatal("Bolt circle and number of bolts must be greater than zero.");
  if (!wholeBoltCount()) return false;
  s.AR = in.n * in.D / (kPi * in.C);
  if (!(s.AR < 1) || !(kPi * in.C - in.n * in.D > 0))
    return fatal("Bolt holes fill the bolt circle (n D >= pi C): factor rB has no value.");
  s.rB = (1 / in.n) * (4 / std::sqrt(1 - s.AR * s.AR) * std::atan(std::sqrt((1 + s.AR) / (1 - s.AR))) - kPi - 2 * s.AR);
  s.b0 = s.N / 2;
  s.b = effectiveGasketWidth(s.b0);
  gasketLoads();
  s.HG = s.Hp;
  endForcesAndMoments(cat1);
  s.Ab = in.n * in.ar;
  return true;
}

// Hub factors, B1, F' and the flange factors JS, JP; the moment MS at the
// bolt circle and the operating bolt load (Y-6).
bool Calc::fullFaceFactors() {
  const bool cat1 = s.category == 1, cat3 = s.category == 3;
  if (!(in.t > 0)) return fatal("Flange thickness t must be greater than zero.");
  if (!cat3) {
    HubFactors hub;
    if (!hubChart(cat1 ? HubKind::Integral : HubKind::Loose, hub)) return false;
    s.F = hub.F;
    s.V = hub.V;
    s.fInit = hub.fRaw;
    // Appendix Y keeps the computed f of a loose hub; it decides B1 and is not used in SH.
    s.f = cat1 ? hub.f : hub.fRaw;
    // Y-3: B1 = B + g1 for a loose flange and for an integral one with f < 1;
    // B + g0 only for an integral flange with f >= 1.
    s.B1 = (!cat1 || s.fInit < 1) ? s.B + s.g1 : s.B + s.g0;
    if (in.h == 0) s.B1 = s.B;
    r.spacing = spacing();
    s.multiplier = r.spacing.multiplier;
    const double g0F = cat1 ? in.g0u : s.g0;
    s.Fdash = g0F * g0F * (s.h0 + s.F * in.t) / s.V;
  } else {
    s.B1 = s.B;
    s.Fdash = 0;
  }
  if (!(s.B1 > 0)) return fatal("Bore B1 must be greater than zero.");
  s.betaY = (in.C + s.B1) / (2 * s.B1);
  s.alphaY = (in.A + in.C) / (2 * s.B1);
  const double t3 = in.t * in.t * in.t;
  s.JS = (1 / s.B1) * (2 * s.hD / s.betaY + s.hC / s.alphaY) + kPi * s.rB;
  s.JP = (1 / s.B1) * (s.hD / s.betaY + s.hC / s.alphaY) + kPi * s.rB;
  const double denMS = t3 + s.JS * s.Fdash;
  if (!(denMS != 0)) return fatal("Appendix Y moment MS has no value (t^3 + JS F' = 0).");
  s.MS = -s.JP * s.Fdash * s.Mo / denMS;
  s.EthetaB = 5.46 * (s.JS * s.MS + s.JP * s.Mo) / (kPi * t3);
  s.HC = (s.Mo + s.MS) / s.hC;
  s.Wm1 = operatingBoltLoad() + (s.Mo + s.MS) / s.hC;
  return true;
}

// Bolt stresses, the radial, tangential and hub stresses and their
// combination (Y-6, Y-7).
bool Calc::fullFaceStresses() {
  const bool cat1 = s.category == 1, cat3 = s.category == 3;
  const double t2 = in.t * in.t, t3 = t2 * in.t;
  if (!(s.Ab > 0)) return fatal("Bolt root area must be greater than zero.");
  s.sigmaB = s.Wm1 / s.Ab;
  if (!(in.Eb > 0)) return fatal("Young's modulus for bolts not entered");
  s.rE = in.E / in.Eb;
  s.l = 2 * in.t + in.D;
  if (!(s.rE > 0)) return fatal("Young's modulus for flange body not entered");
  s.sigmaI = s.sigmaB - 1.159 * s.hC * s.hC * (s.Mo + s.MS) / (s.alphaY * t3 * s.l * s.rE * s.B1);
  s.SRC = 6 * (s.Mo + s.MS) / (t2 * (kPi * in.C - in.n * in.D));
  if (cat3) {
    s.SRB = 0;
    s.ST = in.t * s.EthetaB / s.B1;
    s.SH = 0;
    s.Scomb = 0;
  } else {
    const double hF = s.h0 + s.F * in.t;
    if (!(hF != 0)) return fatal("Appendix Y factor h0 + F t is zero.");
    s.SRB = -(2 * s.F * in.t / hF + 6) * s.MS / (kPi * s.B1 * t2);
    s.ST = in.t * s.EthetaB / s.B1 + (2 * s.F * in.t * s.Z / hF - 1.8) * s.MS / (kPi * s.B1 * t2);
    const double ratio = cat1 ? in.g1u / in.g0u : s.g1 / s.g0;
    s.SH = s.h0 * s.EthetaB / (0.91 * s.B1 * s.V * ratio * ratio);
    if (cat1) s.SH *= s.f;
    // The hub stress pairs with the largest of the radial and tangential stresses.
    double S = s.SRC;
    r.governing = Governing::RadialC;
    if (s.SRB > s.SRC) {
      S = s.SRB;
      r.governing = Governing::RadialB;
    }
    if (s.ST > S) {
      S = s.ST;
      r.governing = Governing::Tangential;
    }
    s.Scomb = (S + s.SH) / 2;
  }
  allowables(in.Sfa, in.Sfo);
  return true;
}

// A refused step has set the fatal text; the result then carries no verdict.
// So has a run whose numbers overflowed: nothing of it is shown.
FlangeCalc checked(Calc& c, bool ran) {
  if (ran && !finite(c.s, c.r.spacing))
    c.fatal("The input gives results too large to calculate. Check the values entered.");
  return std::move(c.r);
}

}  // namespace

FlangeCalc narrowFaceCalc(const FlangeInput& in) {
  Calc c(in);
  return checked(c, c.narrowEntry() && c.hubSolver());
}

FlangeCalc flatPlateCalc(const FlangeInput& in) {
  Calc c(in);
  return checked(c, c.flatPlate());
}

FlangeCalc fullFaceCalc(const FlangeInput& in) {
  Calc c(in);
  return checked(c, c.fullFace());
}

}  // namespace flange
