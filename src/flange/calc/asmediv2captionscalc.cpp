#include "flange/calc/asmediv2captionscalc.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "kit/format.h"

namespace flange {

namespace {

QString F(double v, const char* pat) { return kit::Format(v, QString::fromLatin1(pat)); }

const char* const kLoad = " 0.##### e+##";
const char* const kMoment = " 0.#### e+##";
const char* const kFactor = " ##.#####";
const char* const kRatio = " ###.###";
const char* const kSmall = " 0.####e+##";
const char* const kArea = " #####.##";
const char* const kArm = " ####.##";
const char* const kStressPat = " #.###";
const char* const kAllowPat = " ######.###";
const char* const kIndex = " #0.###";
// What a caption of a quantity the case does not compute shows.
const char* const kNotComputed = "0.0";

struct Cap {
  const char* label;
  double value;
  const char* pattern;
};

void put(CaptionSheet& c, const char* w, std::initializer_list<Cap> caps) {
  for (const Cap& k : caps) c.set(w, k.label, F(k.value, k.pattern));
}

// The Div 2 view of the results windows, laid out for Div 1: its own
// symbols, and the rows it has no value for hidden.
void relabel(CaptionSheet& c, const FlangeInput& in) {
  const char* o1 = Win::Out1;
  const char* o2 = Win::Out2;
  c.set(o1, "Label10", "Wo =");
  c.set(o1, "Label9", "Wgs=");
  c.set(o1, "Label17", "Wg =");
  c.set(o1, "Label27", "Mo =");
  c.set(o1, "Label28", "Mg =");
  c.hide(o1, {"Label99", "Lblpp", "Label100", "Label11", "lblhp", "Label12", "lblh", "Label77", "Label78"});
  c.hide(o2, {"Label42", "lblbet", "Label108", "lblpcf", "Label106", "Label7", "lblhan", "Label81", "Label41"});
  c.set(o2, "Label95", "Xg =");
  c.set(o2, "Label96", "Xh =");
  c.set(o2, "Label45", "L  =");
  c.set(o1, "Label38", kDiv2Title);
  c.hide(o2, "Command2");
  c.set(o1, "Label5", "Moe ");
  c.set(o1, "Label63", in.si ? "Nmm " : "lbf.in");
}

struct Row {
  const char* stress;
  double psi;
  const char* allow;
  double allowPsi;
  const char* pct;
};

}  // namespace

FlangeResult asmeDiv2Captions(const FlangeInput& in, const Div2Calc& calc) {
  FlangeResult r;
  r.fatal = calc.fatal;
  if (!r.fatal.isEmpty()) return r;
  CaptionSheet& c = r.sheet;
  const Div2State& s = calc.s;
  const UnitFactors u = UnitFactors::of(in.si);
  r.found.J = s.J;
  r.found.Jseat = s.Jg;
  r.found.K = s.K, r.found.g1g0 = s.Xg, r.found.hh0 = s.Xh;
  const double kL = u.kL, kF = u.kF, kS = u.kS, kL2 = kL * kL;
  const char* o1 = Win::Out1;
  const char* o2 = Win::Out2;

  // Warnings window: the Xh limit is a Div 2 road; its "within limits" line
  // is not shown for a flat-face joint.
  c.show(Win::Warn, "Label24", in.facing != Facing::FlatFace);
  relabel(c, in);

  // Loads, bolt areas and the bolt-area verdict.
  put(c, o1, {{"lblb0gas", s.b0 * kL, " ##.####"}, {"lblbgas", s.b * kL, " ##.####"}, {"Lblggas", s.G * kL, kArm},
              {"lblp", in.P / u.kP, " ####0.0#"}, {"lblaxstr", s.Sax / kS, " #0.###"}, {"lblwm1", s.Wo * kF, kLoad},
              {"lblwm2", s.Wgs * kF, kLoad}, {"lblam1", s.Amo * kL2, kArea}, {"lblam2", s.Amg * kL2, kArea},
              {"lblw", s.Wg * kF, kLoad}});
  boltAreaCaptions(c, o1, s.Am * kL2, s.Ab * kL2, calc.boltAreaShort, QString::fromLatin1(kArea));
  bool failed = calc.boltAreaShort;
  c.color(o1, "boltstatus", failed ? kRed : kBlue);
  c.set(o1, "boltstatus", failed ? kBoltAreaShort : kBoltAreaAdequate);
  if (failed) boltAreaShort(c, o1);

  // Arms, forces, ratios and moments.
  put(c, o2, {{"lblhhd", s.hD * kL, kArm}, {"lblhhg", s.hG * kL, kArm}, {"lblhht", s.hT * kL, kArm},
              {"lblhd", s.HD * kF, kLoad}, {"lblhg", s.HG * kF, kLoad}, {"lblht", s.HT * kF, kLoad},
              {"lblk", s.K, kRatio}});
  if (calc.hub)
    put(c, o2, {{"lblg1g0", s.Xg, kRatio}, {"lblhh0", s.Xh, kRatio}, {"lblh0", s.h0 * kL, kRatio}});
  put(c, o2, {{"lblhdhd", s.MD * kF * kL, kLoad}, {"lblhghg", s.MG * kF * kL, kLoad},
              {"lblhtht", s.MT * kF * kL, kLoad}});
  put(c, o1, {{"lblmatm", s.Mg * kF * kL, kMoment}, {"lblmop", s.Mo * kF * kL, kMoment},
              {"lblpe", s.Moe * kF * kL, kMoment}});

  // Rigidity and the chart-limit warning.
  // Each with the decimals that put it on its side of the warning's limits
  // (1.0; Xh 0.1 and 2).
  const auto stated = [](double v, const char* pat, std::initializer_list<kit::StatedBound> bounds, double twips) {
    const QString pattern = QString::fromLatin1(pat);
    return kit::againstStatedBounds(v, kit::formatted(pattern), bounds,
                                    kit::roomFor(kit::drawnIn(v, twips), pattern));
  };
  const auto index = [&](double J) { return stated(J, kIndex, {{1.0, kit::Fails::Above}}, Box::Index); };
  c.set(o1, "Label98", index(s.J));
  c.set(o1, "rigds", index(s.Jg));
  c.set(o2, "lblhardcopywarn", calc.xhLimit ? QStringLiteral("y") : QString());
  if (calc.hub)
    c.set(Win::Warn, "Label30",
          QStringLiteral("Xh = ") + stated(s.Xh, " #.000", {{0.1, kit::Fails::Below}, {2, kit::Fails::Above}}, Box::Xh));
  if (calc.xhLimit) c.set(Win::Warn, "lblwarn1", "y");
  if (calc.rigidityHigh) c.set(Win::Warn, "lblwarn2", "y");
  // The warnings window shows the larger index whenever it is shown.
  if (calc.warning()) c.set(Win::Warn, "Label16", index(s.J > s.Jg ? s.J : s.Jg));

  // Bolt spacing: a spacing beyond the maximum is its own finding on its
  // status line, as for Div 1; Bsc is in the stresses.
  r.found.spacingAdequate = writeBoltSpacing(c, in.si, calc.spacing);
  if (calc.hub) {
    put(c, o2, {{"lbleee", s.e / kL, kSmall}, {"lblddd", s.d * kL2 * kL, kSmall}, {"lbllam", s.L, kSmall}});
  } else {
    for (const char* l : {"lblg1g0", "lblhh0", "lblh0", "lbleee", "lblddd", "lbllam"}) c.set(o2, l, kNotComputed);
    // The flat plate's view has no hub ratio row.
    if (in.type == FlangeType::FlatPlate) c.hide(o2, "lblhh0");
  }
  c.set(Win::Check, "Label9", "At Div 2 stress calc");
  c.set(Win::Check, "Label10", "bsc");
  c.set(Win::Check, "Label30", c.text(o2, "Lblbsc"));
  c.set(Win::Check, "Label11", "PCF");
  c.set(Win::Check, "Label31", kit::generalText(s.Bsc));

  // Factors.
  c.set(o2, "lblys", F(s.Y, kFactor));
  if (calc.hub) {
    put(c, o2, {{"lblts", s.T, kFactor}, {"lblus", s.U, kFactor}, {"lblzs", s.Z, kFactor}, {"lblffi", s.F, kFactor},
                {"lblvvi", s.V, kFactor}, {"lblfff", s.f, kFactor}});
  } else {
    for (const char* l : {"lblts", "lblus", "lblzs", "lblffi", "lblvvi", "lblfff"}) c.set(o2, l, kNotComputed);
    c.show(o2, "Label34");
    c.show(o2, "lblys");
  }

  // Stresses with their allowables, the flange stresses floored at "0.0"
  // (compressive or rounding to nothing), the bolt stresses as they are.
  const Row rows[] = {
      {"lblshatm", s.SHg, "Lblhallc", 1.5 * in.Sfa, "Label64"}, {"lblsratm", s.SRg, "Lblrallc", in.Sfa, "Label65"},
      {"lblstatm", s.STg, "Lbltallc", in.Sfa, "Label66"},       {"lblshsratm", s.SHRg, "Lblhrallc", in.Sfa, "Label67"},
      {"lblshstatm", s.SHTg, "Lblhtallc", in.Sfa, "Label68"},   {"Lblsbatm", s.Sbgact, "Lblsballatm", in.Sa, "Label53"},
      {"lblshop", s.SHo, "Lblhallh", 1.5 * in.Sfo, "Label69"},  {"lblsrop", s.SRo, "Lblrallh", in.Sfo, "Label70"},
      {"lblstrp", s.STo, "Lbltallh", in.Sfo, "Label71"},        {"lblshsrop", s.SHRo, "Lblhrallh", in.Sfo, "Label72"},
      {"lblshstop", s.SHTo, "Lblhtallh", in.Sfo, "Label73"},    {"Lblsbop", s.Sboact, "Lblsballop", in.Sb, "Label58"},
  };
  for (const Row& w : rows) {
    c.set(o1, w.stress, F(w.psi / kS, kStressPat));
    const bool bolts = QLatin1String(w.stress).startsWith(QLatin1String("Lblsb"));
    if (!bolts && c.val(o1, w.stress) < 0.001) c.set(o1, w.stress, kNotComputed);
  }
  for (const Row& w : rows) c.set(o1, w.allow, F(w.allowPsi / kS, kAllowPat));
  c.set(o1, "axall", F(in.Sfo / (2 * kS), kAllowPat));
  for (const Row& w : rows)
    if (c.val(o1, w.allow) == 0) {
      // An allowable that shows as zero leaves the percentage without value.
      r.fatal = QStringLiteral("Fatal Error - An allowable stress shows as zero: the percentage of allowable has no value.");
      c.clear();
      return r;
    }
  for (const Row& w : rows) {
    // A stress floored at "0.0" is within any allowable that shows.
    if (!percentageCheck(c, o1, w.stress, w.allow, w.pct, w.psi / kS, w.allowPsi / kS, QString::fromLatin1(kStressPat),
                         QString::fromLatin1(kAllowPat)))
      failed = true;
  }
  // The axial pressure stress is not a code check: its row turns red, the
  // verdict stays.
  if (in.type == FlangeType::WeldNeck) {
    if (c.val(o1, "axall") == 0) {
      r.fatal = QStringLiteral("Fatal Error - The axial stress allowable shows as zero.");
      c.clear();
      return r;
    }
    percentageCheck(c, o1, "lblaxstr", "axall", "Label51", s.Sax / kS, in.Sfo / (2 * kS), QStringLiteral(" #0.###"),
                    QString::fromLatin1(kAllowPat));
  }

  c.show(o1, "lblottstr");
  c.color(o1, "lblottstr", failed ? kRed : kBlue);
  c.set(o1, "lblottstr", failed ? "Joint  is over-stressed !!" : "Stresses within limits");
  r.pass = !failed;
  r.warning = calc.warning();
  return r;
}

FlangeResult calcasme2(const FlangeInput& in) { return asmeDiv2Captions(in, asmeDiv2Calc(in)); }

}  // namespace flange
