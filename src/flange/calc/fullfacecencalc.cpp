#include "flange/calc/fullfacecencalc.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace flange {

namespace {

constexpr double kStrip = 5.0 / 25.4;  // 2b'' = 5 mm, the gasket strip at the bolt hole edge, in.

struct Loads {
  double H = 0, HD = 0, HG = 0, HT = 0, MD = 0, MG = 0, MT = 0, MR = 0, HR = 0;
};

struct Run {
  const FlangeInput& in;
  FullFaceCalc r;
  FullFaceState& s = r.s;
  const bool en;
  explicit Run(const FlangeInput& i) : in(i), en(i.code == DesignCode::En13445) {}

  bool fatal(const QString& why) {
    r.fatal = QStringLiteral("Fatal Error - ") + why;
    return false;
  }

  // Loads, arms and moments at the pressure q. The arms of HD and HT are
  // those of PD 5500 3.8.3 for both codes (hub face to bolt circle, and the
  // middle of the band from the bore to the bolt hole edge less 2b'').
  Loads loadsAt(double q) const {
    Loads l;
    if (s.metal) {
      l.H = (kPi / 4) * s.G * s.G * q;
    } else {
      l.H = (kPi / 4) * (in.C - in.D) * (in.C - in.D) * q;
      l.HG = 2 * kPi * kStrip * s.G * in.m * q;
    }
    l.HD = (kPi / 4) * s.B * s.B * q;
    l.HT = l.H - l.HD;
    l.MD = l.HD * s.hD;
    l.MT = l.HT * s.hT;
    l.MG = l.HG * s.hG;
    l.MR = l.MD + l.MG + l.MT;
    l.HR = l.MR / s.hR;
    return l;
  }

  bool calculate();
};

bool Run::calculate() {
  if (en && !in.si) {
    r.fatal = QStringLiteral("CEN Code allows only metric units");
    return false;
  }
  if (in.c < 0) return fatal("Corrosion allowance must not be negative.");
  // Every type is calculated corroded (PD 5500 3.8.1, EN 13445-3 11.4): the
  // bore grows by 2c and a hub, integral or loose, loses c; a flat plate has
  // no hub to corrode.
  const bool hub = in.type != FlangeType::FlatPlate;
  s.B = in.Bu + 2 * in.c;
  s.g0 = hub ? in.g0u - in.c : in.g0u;
  s.g1 = hub ? in.g1u - in.c : in.g1u;
  // One rule for caption, flag and model: a gasket ending at or inside the
  // bolt circle leaves the faces in metal contact at the outer edge.
  s.metal = in.Go <= in.C;
  // PD 5500 3.8.3 / EN 13445-3 11.5: flange allowables reduced for bores above 1000 mm.
  s.kf = pd5500LargeDiameterFactor(s.B * kit::units::kMmPerIn);
  s.Sfg = in.Sfa / s.kf;
  s.Sfo = in.Sfo / s.kf;
  s.hubAngle = in.h > 0 ? kit::units::kDegPerRad * std::atan((s.g1 - s.g0) / in.h) : 0.0;
  r.hubSlopeHigh = s.hubAngle > 18.43;

  if (s.metal) {
    s.b0 = (in.Go - in.Gi) / 4;
    s.b = effectiveGasketWidth(s.b0);
    s.G = s.b0 <= 0.25 ? (in.Go + in.Gi) / 2 : in.Go - 2 * s.b;
    s.hD = (in.C - s.B - s.g1) / 2;
    s.hT = (2 * in.C - s.G - s.B) / 4;
    s.hG = 0;
    s.hR = (in.A - in.C) / 2;
    if (!(s.hR > 0))
      return fatal("Flange outside diameter A must exceed the bolt circle C: the edge reaction has no arm (hR = 0).");
  } else {
    s.Gin = in.Gi > s.B ? in.Gi : s.B;
    s.Gout = in.A < in.Go ? in.A : in.Go;
    s.b0d = (s.Gout - in.C) < (in.C - s.Gin) ? s.Gout - in.C : in.C - s.Gin;
    if (s.b0d < 0) return fatal("The gasket does not reach across the bolt circle: b0' is negative.");
    s.bdMm = 4 * std::sqrt(kit::units::kMmPerIn * s.b0d);
    s.G = in.C - (in.D + kStrip);
    s.hD = (in.C - s.B - s.g1) / 2;
    s.hG = (in.D + kStrip) / 2;
    s.hT = (in.C - s.B + in.D + kStrip) / 4;
    s.hR = (s.Gout - in.C + in.D) / 4;
    if (!(s.hR > 0)) return fatal("The gasket does not reach beyond the bolt circle: the edge reaction has no arm (hR = 0).");
  }
  if (!(s.G > 0)) return fatal("Gasket reaction diameter G is zero or negative.");
  if (!(in.n >= 1) || !(in.ar > 0)) return fatal("Number of bolts and bolt root area must be greater than zero.");
  if (in.n > kMaxBolts || in.n != std::floor(in.n))
    return fatal(QStringLiteral("Number of bolts must be a whole number from 4 to %1.").arg(kMaxBolts));
  const double ligament = kPi * in.C - in.n * in.D;
  if (!(ligament > 0)) return fatal("Bolt holes fill the bolt circle (n dh >= pi C): the thickness has no value.");
  if (!(in.Sa > 0) || !(in.Sb > 0) || !(s.Sfo > 0)) return fatal("Allowable stress not entered.");

  // Equivalent pressure of the external moment and force on G, and the design pressure.
  s.Pe = externalLoadPressure(in.Mext, in.Fext, s.G);
  r.pressureHigh = s.Pe > in.P / 2 && in.loadCase != LoadCase::Pressure;
  s.Pd = designPressure(in.loadCase, in.P, s.Pe);

  // The gasket and end loads carry the external loads only when asked.
  const Loads l = loadsAt(in.extInGasketLoad ? s.Pd : in.P);
  s.H = l.H;
  s.HD = l.HD;
  s.HG = l.HG;
  s.HT = l.HT;
  s.MD = l.MD;
  s.MG = l.MG;
  s.MT = l.MT;
  s.MR = l.MR;
  s.HR = l.HR;
  // Operating bolt load: PD 5500 from the loads above; EN 13445-3 at the
  // design pressure whatever the check box, as its narrow-face flanges do.
  const Loads op = en ? loadsAt(s.Pd) : l;
  s.Wo = op.H + op.HG + op.HR;
  s.Amo = s.Wo / in.Sb;
  s.Ab = in.n * in.ar;
  if (s.metal) {
    s.Am = s.Amo;
  } else {
    s.Wgs = kPi * in.C * (s.bdMm / kit::units::kMmPerIn) * in.y;
    s.Amg = s.Wgs / in.Sa;
    s.Am = s.Amo > s.Amg ? s.Amo : s.Amg;
  }
  r.boltAreaShort = !(s.Ab >= s.Am);
  // A moment reversed by a compressive axial load needs the same thickness.
  s.tp = std::sqrt(6 * std::fabs(s.MR) / (s.Sfo * ligament));
  if (!s.metal) {
    const double uL = UnitFactors::of(in.si).kL;
    if (en) {
      s.pitch = in.C * std::sin(kPi / in.n);  // chord between bolt centres
      s.smax = 2 * in.D * uL + 6 * in.t * uL / (in.m + 0.5);
    } else {
      if (!(in.E > 0)) return fatal("Young's modulus for flange body not entered");
      s.pitch = kPi * in.C / in.n;  // arc between bolt centres
      s.ts = (in.m + 0.5) * (s.pitch - 2 * in.db) / (6 * std::pow(in.E / kit::units::kPsiPerMpa / 200000, 0.25));
    }
  }
  for (double v : {s.G, s.Pe, s.Pd, s.H, s.HD, s.HG, s.HT, s.MR, s.HR, s.Wo, s.Wgs, s.Am, s.tp, s.pitch, s.ts,
                   s.smax, s.bdMm})
    if (!std::isfinite(v)) return fatal("The input gives results too large to calculate. Check the values entered.");
  return true;
}

QString F(double v, const char* pat) { return kit::Format(v, QString::fromLatin1(pat)); }

const char* const kSci = " 0.##### e+##";
const char* const kLen = " ####.##";
const char* const kArea = " #####.##";

struct Writer {
  const FlangeInput& in;
  const FullFaceCalc& calc;
  const FullFaceState& s;
  const UnitFactors u;
  const bool en;
  FlangeResult r;
  CaptionSheet& c = r.sheet;
  bool failed = false;

  Writer(const FlangeInput& i, const FullFaceCalc& k)
      : in(i), calc(k), s(k.s), u(UnitFactors::of(i.si)), en(i.code == DesignCode::En13445) {
    r.fatal = k.fatal;
    r.found.peOverHalfP = s.Pe > in.P / 2;
  }

  void o1(const char* l, const QString& t) { c.set(Win::Out1, l, t); }
  void o2(const char* l, const QString& t) { c.set(Win::Out2, l, t); }
  // A failed check: its captions red and the verdict shown as over-stressed.
  // A required value the design does not meet is heard "not met".
  void red(std::initializer_list<const char*> labels) {
    for (const char* l : labels) c.check(Win::Out1, l, true, kBlue, QStringLiteral("not met"));
    c.show(Win::Out1, "lblottstr");
    c.color(Win::Out1, "lblottstr", kRed);
    o1("lblottstr", "Joint  is over-stressed !!");
    failed = true;
  }

  void layout() {
    o1("Label38", en ? "CEN Full Face Analysis" : "BS5500 Full Face Analysis");
    c.hide(Win::Out1, {"Label86", "Label28", "Label88", "Label77", "Label78", "lblmatm", "rigds", "Label41"});
    c.hide(Win::Out2, {"Command2", "Label32", "Label33", "Label34", "Label35", "Label36", "Label37", "Label38",
                       "Label94", "Label95", "Label96", "Label97", "Label39", "Label40", "Label42", "Label45",
                       "Label93", "Label92", "lblts", "lblus", "lblys", "lblzs", "lblffi", "lblvvi", "lblfff",
                       "lblk", "lblg1g0", "lblh0", "lblhh0", "Label108", "Label41", "lblpcf"});
    hideBoltSpacingGroup(c);
    o1("gaskettype", s.metal ? "Calculation assumes full face with metal-metal contact at outer edge."
                             : "Calculation assumes full face with gasket, NOT metal-metal contact.");
    o1("Label39", s.metal ? "metal" : "full");
    o2("lblhan", hubAngleCaption(s.hubAngle));
    if (calc.hubSlopeHigh) o2("Label107", "Hub slope exceeds 1 in 3");
  }

  void pressures() {
    o1("lblpe", equivalentPressure(s.Pe / u.kP, in.P / u.kP, r.found.peOverHalfP));
    o1("lblp", F(s.Pd / u.kP, " ####0.0#"));
    o1("Lblpp", F(in.P / u.kP, " ####0.0#"));
  }

  // Captions both models write: the thickness, the arms, forces and moments
  // (the third row holds the edge reaction or the gasket load), bolting and tp.
  void common(double arm3, double force3) {
    const double kL = u.kL, kF = u.kF, kL2 = kL * kL;
    o1("Label45", F(in.t * kL, kLen));
    o2("lblhhd", F(s.hD * kL, kLen));
    o2("lblhhg", F(arm3 * kL, kLen));
    o2("lblhht", F(s.hT * kL, kLen));
    o2("lblhd", F(s.HD * kF, kSci));
    o2("lblhg", F(force3 * kF, kSci));
    o2("lblht", F(s.HT * kF, kSci));
    o2("lblhdhd", F(s.MD * kF * kL, kSci));
    o2("lblhtht", F(s.MT * kF * kL, kSci));
    o1("lblmop", F(s.MR * kF * kL, kSci));
    o1("lblhp", F(s.hR * kL, kLen));
    o1("lblwm1", F(s.Wo * kF, kSci));
    o1("lblw", F(s.H * kF, kSci));
    o1("lblam1", F(s.Amo * kL2, kArea));
    o1("lblam", F(s.Am * kL2, kArea));
    o1("lblab", F(s.Ab * kL2, kArea));
    o1("Lbltp", F(s.tp * kL, " ####.###"));
    o1("Label11", "hR = ");
    o1("Label17", "H = ");
  }

  void metal() {
    const double kL = u.kL;
    if (en) o1("Label36", "Thickness Required for Pressure:       t(e)=");
    c.hide(Win::Out1, {"Label9", "Label14", "Label80", "Label83", "lblam2", "lblwm2", "Label90", "Label91", "Label37",
                       "Label42", "Lblts", "Lblbspc"});
    c.hide(Win::Out2, {"Label25", "lblhghg"});
    // The outline closes under the rows the metal model keeps.
    c.height(Win::Out1, "Shape5", 855);
    pressures();
    o1("Lblggas", F(s.G * kL, kLen));
    o1("lblb0gas", F(s.b0 * kL, " ##.####"));
    o1("lblbgas", F(s.b * kL, " ##.####"));
    o2("Label18", "hr = ");
    o2("Label22", "HR = ");
    common(s.hR, s.HR);
    o1("lblh", F(s.H * u.kF, kSci));
  }

  void gasket() {
    const double kL = u.kL, kF = u.kF;
    o1("lblb0gas", F(s.b0d * kL, " ##.####"));
    o1("lblbgas", F(s.bdMm / kit::units::kMmPerIn * kL, " ##.####"));
    o1("Label1", "b0' = ");
    o1("Label2", "b' = ");
    o1("Lblggas", F(s.G * kL, kLen));
    pressures();
    o1("Label12", "HR = ");
    if (en) {
      o1("Label9", "W.amb=");
      o1("Label10", "W.op=");
      o1("Label27", "MR =");
    }
    common(s.hG, s.HG);
    o1("lblh", F(s.HR * kF, kSci));
    o1("Lblbspc", F(s.pitch * kL, kLen));
    o2("lblhghg", F(s.MG * kF * kL, kSci));
    if (en) {
      o1("Label37", "Max allowable bolt spacing:");
      o1("Lblts", F(s.smax, " ####.###"));
    } else {
      o1("Lblts", F(s.ts * kL, " ####.###"));
    }
    o1("lblwm2", F(s.Wgs * kF, kSci));
    o1("lblam2", F(s.Amg * u.kL * u.kL, kArea));
  }

  // The checks compare the unrounded numbers: a thickness a hair below the
  // required one fails even where both show the same.
  void checks() {
    const bool ok = !calc.boltAreaShort;
    c.color(Win::Out1, "boltstatus", ok ? kBlue : kRed);
    o1("boltstatus", ok ? kBoltAreaAdequate : kBoltAreaShort);
    if (!ok) {
      red({});
      boltAreaShort(c, Win::Out1);
    }
    boltAreaCaptions(c, Win::Out1, s.Am * u.kL * u.kL, s.Ab * u.kL * u.kL, calc.boltAreaShort, QString::fromLatin1(kArea));
    const double kL = u.kL;
    const QString lenPattern = QString::fromLatin1(kLen), thkPattern = QStringLiteral(" ####.###");
    const kit::ShowWith len = kit::formatted(lenPattern), thk = kit::formatted(thkPattern);
    const auto room = [](double v, const QString& pattern) {
      return kit::roomFor(kit::drawnIn(v, Box::Thickness), pattern);
    };
    // The thickness typed beside the thicknesses required of it (tp; PD
    // 5500's ts too), all three with the decimals that show a thickness a
    // hair short as short, as far as their boxes hold them; past them the
    // required thickness one unit of its last decimal over the one typed.
    std::vector<kit::Check> onThickness{{in.t * kL, s.tp * kL, in.t < s.tp, kit::Fails::Below, false, kit::Moves::Limit}};
    if (!s.metal && !en)
      onThickness.push_back({in.t * kL, s.ts * kL, in.t < s.ts, kit::Fails::Below, false, kit::Moves::Limit});
    int thicknessRoom = room(in.t * kL, lenPattern);
    for (const kit::Check& t : onThickness) thicknessRoom = std::min(thicknessRoom, room(t.limit, thkPattern));
    const int more = kit::moreDecimalsFor(onThickness, len, thk, thicknessRoom);
    const QString typed = len(in.t * kL, more);
    o1("Label45", typed);
    o1("Lbltp", kit::limitBeside(onThickness[0], kit::Val(typed), thk, more));
    if (onThickness.size() > 1) o1("Lblts", kit::limitBeside(onThickness[1], kit::Val(typed), thk, more));
    r.found.belowTp = in.t < s.tp;
    if (r.found.belowTp) red({"Lbltp", "Label36", "Label89"});
    if (!s.metal) {
      // EN 13445-3: the bolt pitch against its maximum (shown in the
      // display unit); PD 5500: the thickness against ts.
      const bool over = en ? s.pitch * u.kL > s.smax : in.t < s.ts;
      (en ? r.found.pitchOver : r.found.belowTs) = over;
      if (en) {
        const kit::ShownCheck p = kit::showCheck({s.pitch * kL, s.smax, over}, len, thk,
                                                 std::min(room(s.pitch * kL, lenPattern), room(s.smax, thkPattern)));
        o1("Lblbspc", p.value);
        o1("Lblts", p.limit);
      }
      if (over) red({"Lblts", "Label37", "Label91"});
    }
    if (!failed) {
      c.color(Win::Out1, "lblottstr", kBlue);
      o1("lblottstr", "Stresses within limits");
      c.show(Win::Out1, "lblottstr");
    }
    if (calc.pressureHigh) c.set(Win::Warn, "lblwarn3", "y");
  }

  // PD 5500 metal contact: what the matching blind window takes over (the
  // window refuses full-face flanges; no gasket seating load or arm exists here).
  void blindData() {
    auto g = [](double v) { return kit::generalText(v); };
    c.set(Win::Blind, "flthk", g(in.t));
    c.set(Win::Blind, "pres", g(in.P));
    c.set(Win::Blind, "dimc", g(in.C));
    c.set(Win::Blind, "sh", g(s.Sfo));
    c.set(Win::Blind, "sc", g(s.Sfg));
    c.set(Win::Blind, "face", "full");
    c.set(Win::Blind, "dimg", g(s.G));
    c.set(Win::Blind, "wop", g(s.Wo));
    c.set(Win::Blind, "watm", "0");
    c.set(Win::Blind, "hg", "0");
    c.set(Win::Blind, "corrall", g(in.c));
    c.set(Win::Blind, "units", in.si ? "si" : "eng");
  }

  FlangeResult write() {
    if (!r.fatal.isEmpty()) return r;
    layout();
    if (s.metal) metal();
    else gasket();
    checks();
    if (s.metal && !en) blindData();
    r.pass = !failed;
    r.warning = calc.pressureHigh;
    return r;
  }
};

}  // namespace

FullFaceCalc fullFaceCenCalc(const FlangeInput& in) {
  Run run(in);
  run.calculate();
  return std::move(run.r);
}

FlangeResult calc5500fullf(const FlangeInput& in) {
  FlangeInput i = in;
  i.code = DesignCode::Pd5500;
  i.facing = Facing::FullFace;
  return Writer(i, fullFaceCenCalc(i)).write();
}

FlangeResult calccenfullf(const FlangeInput& in) {
  FlangeInput i = in;
  i.code = DesignCode::En13445;
  i.facing = Facing::FullFace;
  return Writer(i, fullFaceCenCalc(i)).write();
}

}  // namespace flange
