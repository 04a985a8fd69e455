#include "flange/calc/asmeflangecalc.h"

#include <cmath>

#include "flange/calc/boltspacingcalc.h"
#include "flange/calc/rigiditycalc.h"
#include "flange/calc/shapefactorcalc.h"
#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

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

bool percentageCheck(CaptionSheet& s, const QString& w, const QString& stress, const QString& allow, const QString& pct) {
  const double q = s.val(w, stress) / s.val(w, allow);
  s.set(w, pct, kit::Format(100 * q, "###.#"));
  if (s.val(w, pct) > 100) {
    s.color(w, stress, kRed);
    s.color(w, allow, kRed);
    s.color(w, pct, kRed);
    return false;
  }
  return true;
}

namespace {

const char* const kLengthPat = " ####.##";
const char* const kSci = " 0.##### e+##";
const char* const kStress = " ######.###";

QString F(double v, const char* pat) { return kit::Format(v, QString::fromLatin1(pat)); }

// Operating moment from the three loads and their arms (Appendix 2-6,
// Appendix Y-6): Mo = HD hD + HG hG + HT hT, lbf.in.
void operatingMoments(FlangeState& s) {
  s.MD = s.HD * s.hD;
  s.MT = s.HT * s.hT;
  s.MG = s.HG * s.hG;
  s.Mo = s.MD + s.MG + s.MT;
}

struct Run {
  const FlangeInput& in;
  UnitFactors u;
  FlangeResult r;
  FlangeState& s = r.s;
  CaptionSheet& c = r.sheet;
  bool failed = false;
  bool warn = false;
  explicit Run(const FlangeInput& i) : in(i), u(UnitFactors::of(i.si)) {}

  bool fatal(const QString& why) {
    r.fatal = QStringLiteral("Fatal Error - ") + why;
    return false;
  }
  void verdict() {
    c.show(Win::Out1, "lblottstr");
    if (failed) {
      c.color(Win::Out1, "lblottstr", kRed);
      c.set(Win::Out1, "lblottstr", "Joint  is over-stressed !!");
    } else {
      c.color(Win::Out1, "lblottstr", kBlue);
      c.set(Win::Out1, "lblottstr", "Stresses within limits");
    }
    r.pass = !failed;
    r.warning = warn;
  }
  void check(const char* w, const char* stress, const char* allow, const char* pct) {
    if (!percentageCheck(c, w, stress, allow, pct)) failed = true;
  }
  void warnFlag(const char* flag) {
    warn = true;
    c.set(Win::Warn, flag, "y");
  }
  void blindData(const QString& face) {
    auto g = [](double v) { return kit::generalText(v); };
    c.set(Win::Blind, "flthk", g(in.t));
    c.set(Win::Blind, "pres", g(in.P));
    c.set(Win::Blind, "dimc", g(in.C));
    c.set(Win::Blind, "sh", g(in.Sfo));
    c.set(Win::Blind, "sc", g(in.Sfa));
    c.set(Win::Blind, "face", face);
    c.set(Win::Blind, "dimg", g(s.G));
    c.set(Win::Blind, "wop", g(s.Wm1));
    c.set(Win::Blind, "watm", g(s.W));
    c.set(Win::Blind, "hg", g(s.hG));
    c.set(Win::Blind, "corrall", g(in.c));
    c.set(Win::Blind, "units", in.si ? "si" : "eng");
  }
  double equivalentPressure() const {
    return 16 * in.Mext / (kPi * s.G * s.G * s.G) + 4 * in.Fext / (kPi * s.G * s.G);
  }
  void pressures() {
    s.Pe = equivalentPressure();
    if (s.Pe > in.P / 2 && in.loadCase != LoadCase::Pressure) warnFlag("lblwarn3");
    s.Pd = in.loadCase == LoadCase::Pressure ? in.P : in.P + s.Pe;
  }
  void allowables() {
    if (in.loadCase == LoadCase::Combined) {
      s.allowAtm = s.allowOp = 0.8 * (1.25 * in.Sfa + 0.25 * in.Sfo);
    } else {
      s.allowAtm = in.Sfa;
      s.allowOp = in.Sfo;
    }
  }

  // Moment arms, end forces and moment components (intermediate data).
  void armsAndMoments() {
    const double kL = u.kL, kF = u.kF;
    c.set(Win::Out2, "lblhhd", F(s.hD * kL, kLengthPat));
    c.set(Win::Out2, "lblhhg", F(s.hG * kL, kLengthPat));
    c.set(Win::Out2, "lblhht", F(s.hT * kL, kLengthPat));
    c.set(Win::Out2, "lblhd", F(s.HD * kF, kSci));
    c.set(Win::Out2, "lblhg", F(s.HG * kF, kSci));
    c.set(Win::Out2, "lblht", F(s.HT * kF, kSci));
    c.set(Win::Out2, "lblhdhd", F(s.MD * kF * kL, kSci));
    c.set(Win::Out2, "lblhghg", F(s.MG * kF * kL, kSci));
    c.set(Win::Out2, "lblhtht", F(s.MT * kF * kL, kSci));
  }

  // Appendix 2 gasket, loads, bolting and moments of the narrow-face flanges.
  bool narrowEntry();
  bool hubSolver();
  bool chartLimitsAndFactors(HubKind kind, HubFactors& hub);
};

bool Run::narrowEntry() {
  const bool wn = in.type == FlangeType::WeldNeck;
  const bool flat = in.type == FlangeType::FlatPlate;
  if (wn) {
    s.B = in.Bu + 2 * in.c;
    s.g0 = in.g0u - in.c;
    s.g1 = in.g1u - in.c;
  } else {
    s.B = in.Bu;
    s.g0 = in.g0u;
    s.g1 = in.g1u;
  }
  if (!flat) {
    if (!(in.h > 0)) return fatal("Hub length h must be greater than zero.");
    s.taper = (s.g1 - s.g0) / in.h;
    s.hubAngle = (wn || s.taper > 0) ? std::atan(s.taper) * kit::units::kDegPerRad : 0.0;
  }
  s.Gi = in.Gi;
  if (flat) {
    s.Gc = in.Go;
    s.b0 = (s.Gc - s.Gi) / 4;
  } else if (in.facing == Facing::RingJoint) {
    s.b0 = in.w / 8;
    s.Gc = in.Gr + in.w;
    s.Gi = in.Gr - in.w;
  } else {
    s.Gc = in.Go >= in.FD ? in.FD : in.Go;
    s.b0 = (s.Gc - s.Gi) / 4;
  }
  if (!(s.b0 > 0)) return fatal("Gasket seating width b0 is zero or negative: check the gasket diameters.");
  s.b = s.b0 <= 0.25 ? s.b0 : 0.5 * std::sqrt(s.b0);
  s.G = s.b0 <= 0.25 ? (s.Gc + s.Gi) / 2 : s.Gc - 2 * s.b;
  if (!(s.G > 0)) return fatal("Gasket reaction diameter G is zero or negative.");
  if (!(in.Sa > 0) || !(in.Sb > 0)) return fatal("Bolt allowable stresses must be greater than zero.");
  if (!(in.n > 0) || !(in.ar > 0)) return fatal("Number of bolts and bolt root area must be greater than zero.");
  if (!(s.B > 0)) return fatal("Bore B must be greater than zero.");
  pressures();
  if (wn) {
    if (!(s.g0 > 0)) return fatal("Corroded hub thickness g0 must be greater than zero.");
    s.SL = in.P * s.B / (4 * s.g0);
  }
  s.Wm2 = kPi * s.b * s.G * in.y;
  const double sp = in.extInGasketLoad ? s.Pd : in.P;
  s.Hp = 2 * s.b * kPi * s.G * in.m * sp;
  s.H = (kPi / 4) * s.G * s.G * sp;
  s.Wm1 = (kPi / 4) * s.G * s.G * s.Pd + 2 * s.b * kPi * s.G * in.m * s.Pd;
  s.Am1 = s.Wm1 / in.Sb;
  s.Am2 = s.Wm2 / in.Sa;
  s.Am = s.Am1 >= s.Am2 ? s.Am1 : s.Am2;
  s.Ab = in.n * in.ar;
  s.W = 0.5 * in.Sa * (s.Am + s.Ab);
  s.HD = (kPi / 4) * s.B * s.B * s.Pd;
  s.HG = flat ? s.Wm1 - s.H : s.Hp;
  s.HT = (kPi / 4) * s.G * s.G * s.Pd - s.HD;
  s.hG = 0.5 * (in.C - s.G);
  if (wn) {
    s.R = (in.C - s.B) / 2 - s.g1;
    s.hD = s.R + 0.5 * s.g1;
    s.hT = 0.5 * (s.R + s.g1 + s.hG);
  } else {
    s.hD = (in.C - s.B) / 2;
    s.hT = (s.hD + s.hG) / 2;
  }
  operatingMoments(s);
  s.Matm = s.W * s.hG;

  const double kL = u.kL, kF = u.kF, kL2 = kL * kL;
  c.set(Win::Out1, "lblb0gas", F(s.b0 * kL, " ##.####"));
  c.set(Win::Out1, "lblbgas", F(s.b * kL, " ##.####"));
  c.set(Win::Out1, "Lblggas", F(s.G * kL, kLengthPat));
  if (!flat) {
    c.set(Win::Out2, "lblhan", F(s.hubAngle, " ##.##"));
    if (wn && s.taper > 1.0 / 3.0) c.set(Win::Out2, "Label107", "Hub slope exceeds 1 in 3");
    if (!wn && s.hubAngle > 7.0) c.set(Win::Out2, "Label107", "Hub angle exceeds 7 deg.");
  }
  c.set(Win::Out1, "lblpe", F(s.Pe / u.kP, " ####0.0#"));
  c.set(Win::Out1, "lblp", F(s.Pd / u.kP, " ####0.0#"));
  c.set(Win::Out1, "Lblpp", F(in.P / u.kP, " ####0.0#"));
  if (wn) c.set(Win::Out1, "lblaxstr", F(s.SL / u.kS, " #0.###"));
  c.set(Win::Out1, "lblhp", F(s.Hp * kF, kSci));
  c.set(Win::Out1, "lblh", F(s.H * kF, kSci));
  c.set(Win::Out1, "lblwm1", F(s.Wm1 * kF, kSci));
  c.set(Win::Out1, "lblwm2", F(s.Wm2 * kF, kSci));
  c.set(Win::Out1, "lblam1", F(s.Am1 * kL2, " #####.##"));
  c.set(Win::Out1, "lblam2", F(s.Am2 * kL2, " #####.##"));
  c.set(Win::Out1, "lblam", F(s.Am * kL2, " #####.##"));
  c.set(Win::Out1, "lblab", F(s.Ab * kL2, " #####.##"));
  c.set(Win::Out1, "lblw", F(s.W * kF, kSci));
  if (s.Ab >= s.Am) {
    c.color(Win::Out1, "boltstatus", kBlue);
    c.set(Win::Out1, "boltstatus", "Bolt area adaquate, Ab>=Am");
  } else {
    c.color(Win::Out1, "boltstatus", kRed);
    c.color(Win::Out1, "lblam", kRed);
    c.color(Win::Out1, "lblab", kRed);
    c.set(Win::Out1, "boltstatus", "Bolt area NOT adaquate, Ab<Am");
    failed = true;
  }
  armsAndMoments();
  c.set(Win::Out1, "lblmatm", F(s.Matm * kF * kL, kSci));
  c.set(Win::Out1, "lblmop", F(s.Mo * kF * kL, kSci));
  c.hide(Win::Out2, "Command2");
  return true;
}

bool Run::chartLimitsAndFactors(HubKind kind, HubFactors& hub) {
  if (!(s.B * s.g0 > 0)) return fatal("Hub thickness g0 and bore B must be greater than zero.");
  s.h0 = std::sqrt(s.B * s.g0);
  s.hh0 = in.h / s.h0;
  s.K = in.A / s.B;
  s.g1g0 = s.g1 / s.g0;
  if (!(s.K > 1)) return fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1).");
  c.set(Win::Out2, "lblhardcopywarn", QString());
  const bool outK = s.K < 1.02 || s.K > 5;
  const bool outG = s.g1g0 < 1 || s.g1g0 > 5;
  const bool outH = s.hh0 < 0 || s.hh0 > 1.3;
  if (outK || outG || outH) {
    warnFlag("lblwarn1");
    c.set(Win::Out2, "lblhardcopywarn", "y");
  }
  c.set(Win::Out2, "lblk", F(s.K, " ###.###"));
  c.set(Win::Out2, "lblg1g0", F(s.g1g0, " ###.###"));
  c.set(Win::Out2, "lblhh0", F(s.hh0, " ###.###"));
  c.set(Win::Out2, "lblh0", F(s.h0 * u.kL, " ###.###"));
  const ShapeFactors sf = shapeFactors(s.K);
  if (!sf.ok) return fatal("Shape factors T, U, Y, Z have no value for K = A/B <= 1.");
  s.T = sf.T;
  s.U = sf.U;
  s.Y = sf.Y;
  s.Z = sf.Z;
  c.set(Win::Out2, "lblts", F(s.T, " ##.#####"));
  c.set(Win::Out2, "lblus", F(s.U, " ##.#####"));
  c.set(Win::Out2, "lblys", F(s.Y, " ##.#####"));
  c.set(Win::Out2, "lblzs", F(s.Z, " ##.#####"));
  hub = hubFactors(kind, s.g1g0, s.hh0);
  if (!hub.ok) return fatal("Hub factors F, V, f have no value for these hub proportions (zero denominator in Table 2-7.1).");
  return true;
}

bool Run::hubSolver() {
  const bool wn = in.type == FlangeType::WeldNeck;
  HubFactors hub;
  if (!chartLimitsAndFactors(wn ? HubKind::Integral : HubKind::Loose, hub)) return false;
  s.F = hub.F;
  s.V = hub.V;
  s.f = hub.f;
  c.set(Win::Out2, "lblffi", F(s.F, " ##.#####"));
  c.set(Win::Out2, "lblvvi", F(s.V, " ##.#####"));
  c.set(Win::Out2, "lblfff", F(s.f, " ##.#####"));
  if (!(in.t > 0)) return fatal("Flange thickness t must be greater than zero.");
  s.e = s.F / s.h0;
  s.d = (s.U / s.V) * s.h0 * s.g0 * s.g0;
  s.alpha = in.t * s.e + 1;
  s.beta = (4.0 / 3.0) * in.t * s.e + 1;
  s.gamma = s.alpha / s.T;
  s.delta = in.t * in.t * in.t / s.d;
  s.lambda = s.gamma + s.delta;
  if (!(s.lambda != 0) || !std::isfinite(s.lambda)) return fatal("Flange factor lambda is zero: the stresses have no value.");

  // Rigidity index, Appendix 2-14: integral 0.3, loose 0.2 with VL.
  const double kr = wn ? kRigidityIntegral : kRigidityLoose;
  if (in.type == FlangeType::WeldNeck || in.type == FlangeType::SlipOn) {
    if (!(in.E > 0)) return fatal("Young's modulus for flange body not entered");
    s.J = rigidityHub(s.V, s.Mo, s.lambda, in.E, s.g0, s.h0, kr);
    c.set(Win::Out1, "Label98", F(s.J, " #0.###"));
    if (s.J > 1.0) warnFlag("lblwarn2");
    if (in.code != DesignCode::En13445) {
      if (!(in.Ec > 0)) return fatal("Young's modulus for flange body (cold) not entered");
      s.Jatm = rigidityHub(s.V, s.Matm, s.lambda, in.Ec, s.g0, s.h0, kr);
      c.set(Win::Out1, "rigds", F(s.Jatm, " #0.###"));
      if (s.Jatm > 1.0) warnFlag("lblwarn2");
    }
  }
  c.set(Win::Out2, "lbleee", F(s.e / u.kL, " 0.####e+##"));
  c.set(Win::Out2, "lblddd", F(s.d * u.kL * u.kL * u.kL, " 0.####e+##"));
  c.set(Win::Out2, "lblbet", F(s.beta, " 0.####e+##"));
  c.set(Win::Out2, "lbllam", F(s.lambda, " 0.####e+##"));

  s.multiplier = writeBoltSpacing(c, in.boltSpacingCorrection, in.si, in.db, in.t, in.m, in.n, in.C, failed);
  if (in.code == DesignCode::Pd5500) {
    s.Cf = std::sqrt((kPi * in.C / in.n) / (2 * in.db + 6 * in.t / (in.m + 0.5)));
    if (s.Cf < 1) s.Cf = 1;
    s.multiplier = s.Cf;
    c.set(Win::Out2, "lblpcf", F(s.Cf, " #.###"));
    c.set(Win::Check, "Label1", "PCF");
    c.set(Win::Check, "Label21", kit::generalText(s.Cf));
  }
  c.set(Win::Check, "Label9", "At Div 1 stress calc");
  c.set(Win::Check, "Label10", "bsc");
  c.set(Win::Check, "Label30", c.text(Win::Out2, "Lblbsc"));
  c.set(Win::Check, "Label11", "PCF");
  c.set(Win::Check, "Label31", kit::generalText(s.multiplier));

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
  const double kS = u.kS;
  c.set(Win::Out1, "lblshatm", F(s.SHatm / kS, kStress));
  c.set(Win::Out1, "lblsratm", F(s.SRatm / kS, kStress));
  c.set(Win::Out1, "lblstatm", F(s.STatm / kS, kStress));
  c.set(Win::Out1, "lblshsratm", F((s.SHatm + s.SRatm) / 2 / kS, kStress));
  c.set(Win::Out1, "lblshstatm", F((s.SHatm + s.STatm) / 2 / kS, kStress));
  c.set(Win::Out1, "Lblsbatm", F(s.Wm2 / s.Ab / kS, kStress));
  c.set(Win::Out1, "lblshop", F(s.SHop / kS, kStress));
  c.set(Win::Out1, "lblsrop", F(s.SRop / kS, kStress));
  c.set(Win::Out1, "lblstrp", F(s.STop / kS, kStress));
  c.set(Win::Out1, "lblshsrop", F((s.SHop + s.SRop) / 2 / kS, kStress));
  c.set(Win::Out1, "lblshstop", F((s.SHop + s.STop) / 2 / kS, kStress));
  c.set(Win::Out1, "Lblsbop", F(s.Wm1 / s.Ab / kS, kStress));

  // PD 5500 3.8.3: flange allowables reduced for bores above 1000 mm.
  double Sfa = in.Sfa, Sfo = in.Sfo;
  s.kLarge = in.code == DesignCode::Pd5500 ? pd5500LargeDiameterFactor(s.B * kit::units::kMmPerIn) : 1.0;
  Sfa /= s.kLarge;
  Sfo /= s.kLarge;
  if (!(Sfa > 0) || !(Sfo > 0)) return fatal("Flange allowable stresses must be greater than zero.");
  c.set(Win::Out1, "Lblhallc", F(1.5 * Sfa / kS, kStress));
  c.set(Win::Out1, "Lblhallh", F(1.5 * Sfo / kS, kStress));
  c.set(Win::Out1, "Lblsballatm", F(in.Sa / kS, kStress));
  c.set(Win::Out1, "Lblsballop", F(in.Sb / kS, kStress));
  c.set(Win::Out1, "axall", F(Sfo / 2 / kS, kStress));
  if (in.loadCase == LoadCase::Combined) {
    s.allowAtm = s.allowOp = 0.8 * (1.25 * Sfa + 0.25 * Sfo);
  } else {
    s.allowAtm = Sfa;
    s.allowOp = Sfo;
  }
  for (const char* l : {"Lblrallc", "Lbltallc", "Lblhrallc", "Lblhtallc"}) c.set(Win::Out1, l, F(s.allowAtm / kS, kStress));
  for (const char* l : {"Lblrallh", "Lbltallh", "Lblhrallh", "Lblhtallh"}) c.set(Win::Out1, l, F(s.allowOp / kS, kStress));
  for (const char* l : {"Lblhallc", "Lblrallc", "Lblsballatm", "Lblsballop", "Lblhallh", "Lblrallh"})
    if (c.val(Win::Out1, l) == 0) return fatal("An allowable stress shows as zero: the percentage of allowable has no value.");
  check(Win::Out1, "lblshatm", "Lblhallc", "Label64");
  check(Win::Out1, "lblsratm", "Lblrallc", "Label65");
  check(Win::Out1, "lblstatm", "Lbltallc", "Label66");
  check(Win::Out1, "lblshsratm", "Lblhrallc", "Label67");
  check(Win::Out1, "lblshstatm", "Lblhtallc", "Label68");
  check(Win::Out1, "Lblsbatm", "Lblsballatm", "Label53");
  check(Win::Out1, "lblshop", "Lblhallh", "Label69");
  check(Win::Out1, "lblsrop", "Lblrallh", "Label70");
  check(Win::Out1, "lblstrp", "Lbltallh", "Label71");
  check(Win::Out1, "lblshsrop", "Lblhrallh", "Label72");
  check(Win::Out1, "lblshstop", "Lblhtallh", "Label73");
  check(Win::Out1, "Lblsbop", "Lblsballop", "Label58");
  if (wn) {
    if (c.val(Win::Out1, "axall") == 0) return fatal("The axial stress allowable shows as zero.");
    percentageCheck(c, Win::Out1, "lblaxstr", "axall", "Label51");  // colours only: not a code check
  }
  verdict();
  if (in.code == DesignCode::Pd5500 || in.code == DesignCode::En13445) hideBoltSpacingGroup(c);
  return true;
}

FlangeResult narrow(const FlangeInput& in, const char* title) {
  Run run(in);
  run.c.set(Win::Out1, "Label38", title);
  run.c.hide(Win::Out2, {"Label2", "Label3", "Label4", "Label5", "Label6", "Label8", "Label9", "Label10",
                         "lblbsrec", "lblbsact", "Lblbsc"});
  if (!run.narrowEntry()) return run.r;
  if (in.type == FlangeType::WeldNeck) {
    const bool pd = in.code == DesignCode::Pd5500;
    for (const char* l : {"Label108", "Label41", "lblpcf"}) run.c.show(Win::Out2, l, pd);
  }
  run.blindData(in.facing == Facing::FullFace ? "full" : "rf");
  if (!run.hubSolver()) return run.r;
  return run.r;
}

}  // namespace

FlangeResult calcasmewnrf(const FlangeInput& in) {
  FlangeInput i = in;
  i.type = FlangeType::WeldNeck;
  return narrow(i, "ASME VIII WN RF Analysis");
}

FlangeResult calcasmesorf(const FlangeInput& in) {
  FlangeInput i = in;
  i.type = FlangeType::SlipOn;
  return narrow(i, "ASME VIII SO RF analysis");
}

FlangeResult calcasmeflat(const FlangeInput& in) {
  FlangeInput i = in;
  i.type = FlangeType::FlatPlate;
  Run run(i);
  CaptionSheet& c = run.c;
  FlangeState& s = run.s;
  if (!run.narrowEntry()) return run.r;
  s.K = s.B > 0 ? i.A / s.B : 0;
  if (!(s.K > 1)) return run.fatal("Flange outside diameter must exceed the bore (K = A/B must be greater than 1)."), run.r;
  if (!(i.t > 0)) return run.fatal("Flange thickness t must be greater than zero."), run.r;
  if (!(i.E > 0)) return run.fatal("Young's modulus for flange body not entered"), run.r;
  const double lg = std::log(s.K) / std::log(10.0);
  const double q = s.K * s.K * lg / (s.K * s.K - 1);
  s.Y = (0.66845 + 5.71690 * q) / (s.K - 1);
  // The bolt spacing correction, when applied, factors the moments as it does
  // for hub flanges (the note on the intermediate data window says so).
  s.multiplier = writeBoltSpacing(c, i.boltSpacingCorrection, i.si, i.db, i.t, i.m, i.n, i.C, run.failed);
  const double tt = i.t * i.t * s.B;
  const double STa = s.Y * s.Matm * s.multiplier / tt;
  const double STo = s.Y * s.Mo * s.multiplier / tt;
  s.STatm = STa;
  s.STop = STo;
  c.hide(Win::Out2, {"Label108", "Label41", "lblpcf", "lblhh0"});
  c.hide(Win::Out1, {"Label41", "rigds"});
  c.set(Win::Out2, "lblk", F(s.K, " ##.###"));
  c.set(Win::Out2, "lblhh0", F(s.Y, " ##.###"));
  c.set(Win::Out2, "lblpcf", F(s.multiplier, " #.###"));
  c.set(Win::Out1, "Label38", "ASME VIII Flat Plate analysis");
  const double kS = run.u.kS;
  const char* p2 = " ######.##";
  c.set(Win::Out1, "Label18", F(STa / kS, p2));
  c.set(Win::Out1, "Label25", F(s.Wm2 / s.Ab / kS, p2));
  c.set(Win::Out1, "Label21", F(STo / kS, p2));
  c.set(Win::Out1, "Label33", F(s.Wm1 / s.Ab / kS, p2));
  c.set(Win::Out1, "Label26", F(i.Sa / kS, p2));
  c.set(Win::Out1, "Label34", F(i.Sb / kS, p2));
  run.allowables();
  c.set(Win::Out1, "Label19", F(s.allowAtm / kS, p2));
  c.set(Win::Out1, "Label22", F(s.allowOp / kS, p2));
  for (const char* l : {"Label19", "Label22", "Label26", "Label34"})
    if (c.val(Win::Out1, l) == 0) return run.fatal("An allowable stress shows as zero: the percentage of allowable has no value."), run.r;
  run.check(Win::Out1, "Label18", "Label19", "Label20");
  run.check(Win::Out1, "Label21", "Label22", "Label23");
  if (c.val(Win::Out1, "Label25") == 0) {
    c.set(Win::Out1, "Label25", "0.00");
    c.set(Win::Out1, "Label32", "0.00");
  } else {
    run.check(Win::Out1, "Label25", "Label26", "Label32");
  }
  run.check(Win::Out1, "Label33", "Label34", "Label35");
  s.J = rigidityFlat(s.Mo, i.E, i.t, s.K);
  c.set(Win::Out1, "Label98", F(s.J, " ##.###"));
  if (s.J > 1.0) run.warnFlag("lblwarn2");
  run.blindData("rf");
  run.verdict();
  return run.r;
}

FlangeResult calcasmefullf(const FlangeInput& in) {
  Run run(in);
  CaptionSheet& c = run.c;
  FlangeState& s = run.s;
  const UnitFactors& u = run.u;
  const FlangeType type = in.type == FlangeType::SlipOn ? FlangeType::SlipOn
                          : in.type == FlangeType::FlatPlate ? FlangeType::FlatPlate
                                                             : FlangeType::WeldNeck;
  s.category = type == FlangeType::WeldNeck ? 1 : type == FlangeType::SlipOn ? 2 : 3;
  const bool cat3 = s.category == 3;
  c.set(Win::Out1, "Label38", "ASME VIII Full Face Analysis");
  c.set(Win::Out3, "fullcat", kit::Str(s.category));
  c.show(Win::Out2, "Command2");
  c.hide(Win::Out1, {"Label13", "Label14", "Label15", "Label82", "Label83", "Label84", "lblam1", "lblam2", "lblam",
                     "Label9", "lblwm2", "Label80", "Label17", "lblw", "Label86", "Label28", "lblmatm", "Label88",
                     "Label44", "Label98", "boltstatus"});
  for (const char* l : {"Label16", "Label85", "lblab"}) c.top(Win::Out1, l, 240);
  c.hide(Win::Out1, {"lblshatm", "lblsratm", "lblstatm", "lblshsratm", "lblshstatm", "Lblhallc", "Lblrallc",
                     "Lbltallc", "Lblhrallc", "Lblhtallc", "Label64", "Label65", "Label66", "Label67", "Label68"});
  c.set(Win::Out1, "Label47", "Rad. Stress at B");
  c.set(Win::Out1, "Label48", "Rad. Stress at C");
  c.set(Win::Out1, "Label49", "Tangent Stress");
  // A seating rigidity is not computed for Appendix Y: its pair is hidden rather than left unwritten.
  c.hide(Win::Out1, {"Label41", "rigds"});

  if (s.category == 1) {
    s.B = in.Bu + 2 * in.c;
    s.g0 = in.g0u - in.c;
    s.g1 = in.g1u - in.c;
  } else {
    s.B = in.Bu;
    s.g0 = in.g0u;
    s.g1 = in.g1u;
  }
  if (in.h > 0) {
    s.taper = (s.g1 - s.g0) / in.h;
    s.hubAngle = kit::units::kDegPerRad * std::atan(s.taper);
  }
  s.Gc = in.Go;
  s.Gi = in.Gi;
  s.G = (in.Go + in.Gi) / 2;
  s.N = (in.Go - in.Gi) / 2;
  if (!(s.N > 0)) return run.fatal("Gasket outside diameter must exceed the inside diameter."), run.r;
  if (!(s.G > 0)) return run.fatal("Gasket reaction diameter G is zero or negative."), run.r;
  run.pressures();
  c.set(Win::Out1, "Lblggas", F(s.G * u.kL, kLengthPat));
  c.set(Win::Out2, "lblhan", F(s.hubAngle, " ##.##"));
  if (in.h > 0 && s.taper > 1.0 / 3.0) c.set(Win::Out2, "Label107", "Hub slope exceeds 1 in 3");
  c.set(Win::Out1, "lblpe", F(s.Pe / u.kP, " ####0.0#"));
  c.set(Win::Out1, "lblp", F(s.Pd / u.kP, " ####0.0#"));
  c.set(Win::Out1, "Lblpp", F(in.P / u.kP, " ####0.0#"));
  if (type == FlangeType::WeldNeck) {
    if (!(s.g0 > 0)) return run.fatal("Corroded hub thickness g0 must be greater than zero."), run.r;
    s.SL = in.P * s.B / (4 * s.g0);
  }
  s.hC = in.Go > in.C ? (in.Go - in.C) / 2 : (in.A - in.C) / 2;
  if (!(s.hC > 0)) return run.fatal("Moment arm hC is zero: the outside diameter (or gasket) must extend beyond the bolt circle."), run.r;
  s.R = (in.C - s.B) / 2 - in.g1u;
  if (!(in.C > 0) || !(in.n > 0)) return run.fatal("Bolt circle and number of bolts must be greater than zero."), run.r;
  s.AR = in.n * in.D / (kPi * in.C);
  if (!(s.AR < 1) || !(kPi * in.C - in.n * in.D > 0))
    return run.fatal("Bolt holes fill the bolt circle (n D >= pi C): factor rB has no value."), run.r;
  s.rB = (1 / in.n) * (4 / std::sqrt(1 - s.AR * s.AR) * std::atan(std::sqrt((1 + s.AR) / (1 - s.AR))) - kPi - 2 * s.AR);
  c.set(Win::Out3, "lbllithc", F(s.hC * u.kL, " ###.####"));
  c.set(Win::Out3, "lblr", F(s.R * u.kL, " ###.####"));
  c.set(Win::Out3, "lblar", F(s.AR, " ###.####"));
  c.set(Win::Out3, "lblrb", F(s.rB, " ###.####"));
  s.b0 = s.N / 2;
  s.b = s.b0 <= 0.25 ? s.b0 : 0.5 * std::sqrt(s.b0);
  const double sp = in.extInGasketLoad ? s.Pd : in.P;
  s.Hp = 2 * kPi * s.b * s.G * in.m * sp;
  s.H = (kPi / 4) * s.G * s.G * sp;
  c.set(Win::Out1, "lblb0gas", F(s.b0 * u.kL, " ##.####"));
  c.set(Win::Out1, "lblbgas", F(s.b * u.kL, " ##.####"));
  c.set(Win::Out1, "lblhp", F(s.Hp * u.kF, kSci));
  c.set(Win::Out1, "lblh", F(s.H * u.kF, kSci));
  s.HD = (kPi / 4) * s.B * s.B * s.Pd;
  s.HT = (kPi / 4) * s.G * s.G * s.Pd - s.HD;
  s.HG = s.Hp;
  s.hG = (in.C - s.G) / 2;
  if (s.category == 1) {
    s.hD = s.R + s.g1 / 2;
    s.hT = (s.R + s.g1 + s.hG) / 2;
  } else {
    s.hD = (in.C - s.B) / 2;
    s.hT = (s.hD + s.hG) / 2;
  }
  operatingMoments(s);
  s.Ab = in.n * in.ar;
  const double kL = u.kL, kF = u.kF;
  c.set(Win::Out1, "lblab", F(s.Ab * kL * kL, " #####.##"));
  run.armsAndMoments();
  c.set(Win::Out1, "lblmop", F(s.Mo * kF * kL, kSci));

  if (!(in.t > 0)) return run.fatal("Flange thickness t must be greater than zero."), run.r;
  if (!cat3) {
    HubFactors hub;
    if (!run.chartLimitsAndFactors(type == FlangeType::WeldNeck ? HubKind::Integral : HubKind::Loose, hub)) return run.r;
    s.F = hub.F;
    s.V = hub.V;
    s.fInit = hub.fRaw;
    // Appendix Y keeps the computed f of a loose hub; it decides B1 and is not used in SH.
    s.f = type == FlangeType::WeldNeck ? hub.f : hub.fRaw;
    c.show(Win::Out2, "Label1");
    c.show(Win::Out2, "Lblfinit");
    c.set(Win::Out2, "Lblfinit", F(s.fInit, " ##.###"));
    s.B1 = s.fInit < 1 ? s.B + s.g1 : s.B + s.g0;
    if (in.h == 0) s.B1 = s.B;
    c.set(Win::Out2, "lblffi", F(s.F, " ##.#####"));
    c.set(Win::Out2, "lblvvi", F(s.V, " ##.#####"));
    c.set(Win::Out2, "lblfff", F(s.f, " ##.#####"));
    bool spacingFailed = false;
    s.multiplier = writeBoltSpacing(c, in.boltSpacingCorrection, in.si, in.db, in.t, in.m, in.n, in.C, spacingFailed);
    if (spacingFailed) run.failed = true;
    if (s.multiplier < 1) s.multiplier = 1;
    c.set(Win::Out2, "lblpcf", F(s.multiplier, " #.###"));
    s.Fdash = in.g0u * in.g0u * (s.h0 + s.F * in.t) / s.V;
  } else {
    s.B1 = in.Bu;
    s.Fdash = 0;
  }
  if (!(s.B1 > 0)) return run.fatal("Bore B1 must be greater than zero."), run.r;
  s.betaY = (in.C + s.B1) / (2 * s.B1);
  s.alphaY = (in.A + in.C) / (2 * s.B1);
  c.set(Win::Out3, "lblb1", F(s.B1 * kL, " ####.####"));
  c.set(Win::Out3, "lblc", F(in.C * kL, " ####.####"));
  c.set(Win::Out3, "lblbeta", F(s.betaY, " ###.####"));
  c.set(Win::Out3, "lbllita", F(s.alphaY, " ###.####"));
  const double t3 = in.t * in.t * in.t;
  s.JS = (1 / s.B1) * (2 * s.hD / s.betaY + s.hC / s.alphaY) + kPi * s.rB;
  s.JP = (1 / s.B1) * (s.hD / s.betaY + s.hC / s.alphaY) + kPi * s.rB;
  const double denMS = t3 + s.JS * s.Fdash;
  if (!(denMS != 0)) return run.fatal("Appendix Y moment MS has no value (t^3 + JS F' = 0)."), run.r;
  s.MS = -s.JP * s.Fdash * s.Mo / denMS;
  s.EthetaB = 5.46 * (s.JS * s.MS + s.JP * s.Mo) / (kPi * t3);
  s.HC = (s.Mo + s.MS) / s.hC;
  c.set(Win::Out3, "lblfdash", F(s.Fdash * kL * kL * kL, " ###.#####"));
  c.set(Win::Out3, "lbljs", F(s.JS, kSci));
  c.set(Win::Out3, "lbljp", F(s.JP, kSci));
  c.set(Win::Out3, "lblms", F(s.MS * kL * kF, kSci));
  c.set(Win::Out3, "lbletb", F(s.EthetaB / u.kS, kSci));
  c.set(Win::Out3, "lblhc", F(s.HC * kF, kSci));
  s.Wm1 = 2 * kPi * s.b * s.G * in.m * s.Pd + (kPi / 4) * s.G * s.G * s.Pd + (s.Mo + s.MS) / s.hC;
  if (!(s.Ab > 0)) return run.fatal("Bolt root area must be greater than zero."), run.r;
  s.sigmaB = s.Wm1 / s.Ab;
  c.set(Win::Out1, "lblwm1", F(s.Wm1 * kF, kSci));
  if (!(in.Eb > 0)) return run.fatal("Young's modulus for bolts not entered"), run.r;
  s.rE = in.E / in.Eb;
  s.l = 2 * in.t + in.D;
  c.set(Win::Out3, "lblre", F(s.rE, kSci));
  c.set(Win::Out3, "lbllll", F(s.l * kL, kSci));
  if (!(s.rE > 0)) return run.fatal("Young's modulus for flange body not entered"), run.r;
  s.sigmaI = s.sigmaB - 1.159 * s.hC * s.hC * (s.Mo + s.MS) / (s.alphaY * t3 * s.l * s.rE * s.B1);
  const double t2 = in.t * in.t;
  s.SRC = 6 * (s.Mo + s.MS) / (t2 * (kPi * in.C - in.n * in.D));
  if (cat3) {
    s.SRB = 0;
    s.ST = in.t * s.EthetaB / s.B1;
    s.SH = 0;
    s.Scomb = 0;
  } else {
    const double hF = s.h0 + s.F * in.t;
    if (!(hF != 0)) return run.fatal("Appendix Y factor h0 + F t is zero."), run.r;
    s.SRB = -(2 * s.F * in.t / hF + 6) * s.MS / (kPi * s.B1 * t2);
    s.ST = in.t * s.EthetaB / s.B1 + (2 * s.F * in.t * s.Z / hF - 1.8) * s.MS / (kPi * s.B1 * t2);
    const double ratio = in.g1u / in.g0u;
    s.SH = s.h0 * s.EthetaB / (0.91 * s.B1 * s.V * ratio * ratio);
    if (type == FlangeType::WeldNeck) s.SH *= s.f;
    double S = s.SRC;
    QString name = "Hub + Radial C";
    if (s.SRB > s.SRC) {
      S = s.SRB;
      name = "Hub + Radial B";
    }
    if (s.ST > S) {
      S = s.ST;
      name = "Hub + Tangent.";
    }
    s.Scomb = (S + s.SH) / 2;
    c.set(Win::Out1, "Label50", name);
  }
  run.allowables();
  const double kS = u.kS;
  for (const char* l : {"Lblrallc", "Lbltallc", "Lblhrallc", "Lblhtallc"}) c.set(Win::Out1, l, F(s.allowAtm / kS, kStress));
  for (const char* l : {"Lblrallh", "Lbltallh", "Lblhrallh", "Lblhtallh"}) c.set(Win::Out1, l, F(s.allowOp / kS, kStress));
  if (type == FlangeType::WeldNeck) {
    c.set(Win::Out1, "lblaxstr", F(s.SL / kS, kStress));
    c.set(Win::Out1, "axall", F(in.Sfo / (2 * kS), kStress));
  } else {
    c.hide(Win::Out1, {"Label8", "Label51", "Label52", "lblaxstr", "axall"});
  }
  c.set(Win::Out1, "Lblsbatm", F(s.sigmaI / kS, kStress));
  c.set(Win::Out1, "Lblsballatm", F(in.Sa / kS, kStress));
  c.set(Win::Out1, "Lblsbop", F(s.sigmaB / kS, kStress));
  c.set(Win::Out1, "Lblsballop", F(in.Sb / kS, kStress));
  c.set(Win::Out1, "Lblhallc", F(1.5 * in.Sfa / kS, kStress));
  c.set(Win::Out1, "Lblhallh", F(1.5 * in.Sfo / kS, kStress));
  c.set(Win::Out1, "lblshop", F(s.SH / kS, kStress));
  c.set(Win::Out1, "lblsrop", F(s.SRB / kS, kStress));
  c.set(Win::Out1, "lblstrp", F(s.SRC / kS, kStress));
  c.set(Win::Out1, "lblshsrop", F(s.ST / kS, kStress));
  c.set(Win::Out1, "lblshstop", F(s.Scomb / kS, kStress));
  for (const char* l : {"Lblsballatm", "Lblsballop", "Lblhrallh", "Lbltallh", "Lblhallh", "Lblrallh", "Lblhtallh"})
    if (c.val(Win::Out1, l) == 0) return run.fatal("An allowable stress shows as zero: the percentage of allowable has no value."), run.r;
  run.check(Win::Out1, "Lblsbatm", "Lblsballatm", "Label53");
  run.check(Win::Out1, "lblshsrop", "Lblhrallh", "Label72");
  run.check(Win::Out1, "lblstrp", "Lbltallh", "Label71");
  run.check(Win::Out1, "Lblsbop", "Lblsballop", "Label58");
  if (cat3) {
    c.hide(Win::Out1, {"Label46", "Label47", "Label50", "Label69", "Label70", "Label73", "Lblhallh", "Lblrallh", "Lblhtallh"});
    c.hide(Win::Out2, {"lblk", "lblpcf", "lblhh0", "Label94", "Label96", "Label41", "Label108"});
  } else {
    run.check(Win::Out1, "lblshop", "Lblhallh", "Label69");
    run.check(Win::Out1, "lblsrop", "Lblrallh", "Label70");
    run.check(Win::Out1, "lblshstop", "Lblhtallh", "Label73");
    if (type == FlangeType::WeldNeck) {
      if (c.val(Win::Out1, "axall") == 0) return run.fatal("The axial stress allowable shows as zero."), run.r;
      percentageCheck(c, Win::Out1, "lblaxstr", "axall", "Label51");
    }
  }
  run.verdict();
  // No bolt-up design load W is computed for a full-face flange (the matching
  // blind refuses full face); it is handed over as 0, never as an earlier run's value.
  run.blindData("full");
  c.set(Win::Blind, "sh", QStringLiteral(" ") + kit::generalText(in.Sfo));
  hideBoltSpacingGroup(c);
  c.hide(Win::Out2, {"Label108", "Label41", "lblpcf"});
  return run.r;
}

}  // namespace flange
