#include "modules/loops/loopsetupcalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/loops/loopsolvercaptionscalc.h"

namespace loops {
namespace {

using kit::Format;
using kit::generalText;
using kit::Val;
using namespace kit::units;

// The 45 degree leg's sin 45 as the sliding length and the bend checks keep it.
constexpr double kSin45 = 0.7071;

// Above 10^6 a weight or force takes the scientific pattern.
QString bigOrOne(double v) { return std::abs(v) <= 1000000 ? Format(v, " #.0") : Format(v, " 0.#### e+##"); }

double r15(double v) { return Val(generalText(v)); }

// A typed value beyond any pipe (1e308 pasted into a box): refused with the
// fatal message and the cursor in its box before it reaches a formula, where
// it would overflow silently (a density to no weight), pass a verdict
// (SA 1.25E+308, nothing overstressed) or trip a check that names the wrong
// fault (an outside diameter of 1e308 "less than 1D").
constexpr double kLargestEntry = 1e15;
bool outOfRange(double v) { return !std::isfinite(v) || std::abs(v) >= kLargestEntry; }

// A 45 degree set-over loop's leg 2 (c sqrt 2 long) and leg 3 (d) join a
// 90 and a 45 degree elbow, which take R and R tan 22.5 of them: c from
// (1 + tan 22.5) R / sqrt 2 = R, d from (1 + tan 22.5) R = sqrt 2 R.
constexpr double kSetOverLegRadii = 1.4142135623730951;

bool allFinite(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

}  // namespace

bool strictNumber(const QString& text, double* value) {
  // The whole text a number; blanks may stand around it and after its sign,
  // as the displacement patterns write them ("- 85.0392").
  QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+'))) t = t.left(1) + t.mid(1).trimmed();
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  if (value) *value = v;
  return true;
}

Refusal essentialData(const LoopEntry& e) {
  const bool z = e.shape == Shape::Z;
  struct Test {
    bool refused;
    const char* focus;
    const char* reason;
  };
  const auto refusal = [](const Test& s) {
    // A disabled box takes no cursor and is named by no message.
    if (!*s.focus) return Refusal{QString::fromLatin1(kFatal), QString()};
    return Refusal{QString::fromLatin1(s.reason), QString::fromLatin1(s.focus), true};
  };
  const double D = Val(e.india), t = Val(e.inwall);
  // Stage 1: essential data, each refusal naming its box and why. The Z
  // offset's end displacements are checked here too: the solver needs
  // numbers for the ends. A value out of range is refused in its box's place
  // in the order.
  const auto check = [](const QString& text, bool refused, const char* focus, const char* reason) {
    // "1e999" reads as 0 by Val but is a number beyond double range.
    if (outOfRange(Val(text)) || std::isinf(text.trimmed().toDouble())) return Test{true, focus, kBeyondAnyPipe};
    return Test{refused, focus, reason};
  };
  // B31.3 302.3.5(d): f from 0.15 (the most cycles) to 1.2; a missing f
  // (0 or less) is refused here, any other f outside the band by the range
  // table, which states the band.
  const Test stage1[] = {
      check(e.india, D <= 0, "india", kNeedPositive),
      check(e.inwall, t <= 0, "inwall", kNeedPositive),
      check(e.inemod, Val(e.inemod) <= 0, "inemod", kNeedPositive),
      {Val(e.inpois) <= 0, "", ""},
      {Val(e.inpois) > 0.5, "", ""},
      check(e.scin, Val(e.scin) <= 0, "scin", kNeedPositive),
      check(e.SHin, Val(e.SHin) <= 0, "SHin", kNeedPositive),
      check(e.fcin, Val(e.fcin) <= 0, "fcin", kNeedPositive),
      {e.basetemp.isEmpty(), "basetemp", kNeedEntry},
      {e.Optemp.isEmpty(), "Optemp", kNeedEntry},
      {e.Material.isEmpty(), "Material", kNeedEntry},
      check(e.expansion, Val(e.expansion) == 0, "expansion", kNeedNonZero),
      check(e.infric, Val(e.infric) < 0, "infric", kNeedZeroOrMore),
      check(e.inrad, Val(e.inrad) <= 0, "inrad", kNeedPositive),
      check(e.indima, Val(e.indima) <= 0, "indima", kNeedPositive),
      check(e.indimb, Val(e.indimb) <= 0, "indimb", kNeedPositive),
      check(e.indimc, Val(e.indimc) <= 0, "indimc", kNeedPositive),
  };
  for (const Test& s : stage1)
    if (s.refused) return refusal(s);
  if (z) {
    static const char* const names[6] = {"dxa", "dya", "dza", "dxb", "dyb", "dzb"};
    for (int i = 0; i < 6; ++i) {
      double v = 0;
      if (!strictNumber(i < 3 ? e.dA[i] : e.dB[i - 3], &v))
        return refusal({true, names[i], kNeedNumber});
      if (outOfRange(v)) return refusal({true, names[i], kBeyondAnyPipe});
    }
  } else {
    const Test loops[] = {
        check(e.pwgt, Val(e.pwgt) < 0, "pwgt", kNeedZeroOrMore),
        check(e.fwgt, Val(e.fwgt) < 0, "fwgt", kNeedZeroOrMore),
        check(e.iwgt, Val(e.iwgt) < 0, "iwgt", kNeedZeroOrMore),
        check(e.cwgt, Val(e.cwgt) < 0, "cwgt", kNeedZeroOrMore),
        check(e.ithk, Val(e.ithk) < 0, "ithk", kNeedZeroOrMore),
        check(e.cthk, Val(e.cthk) < 0, "cthk", kNeedZeroOrMore),
        check(e.indimd, Val(e.indimd) <= 0, "indimd", kNeedPositive),
        e.shape != Shape::Flat ? check(e.indime, Val(e.indime) <= 0, "indime", kNeedPositive)
                               : Test{false, "indime", ""},
    };
    for (const Test& s : loops)
      if (s.refused) return refusal(s);
  }
  return {};
}

Refusal errorchecker(const LoopEntry& e) {
  if (Refusal r = essentialData(e); !r.ok()) return r;
  const double D = Val(e.india);

  // Stage 2, once the window has held every box to its band (a diameter of
  // 1e-300 is refused by its own band, not as a wall too thick for it): the
  // wall against the diameter (t >= D/2 leaves no bore), then the legs
  // against the bend radius, in mm.
  if (Val(e.inwall) >= D / 2)
    return {QString::fromLatin1(kNeedBore), QStringLiteral("inwall"), true, {"inwall", "india"}};
  const double Lf = e.si ? kMmPerM : kInPerFt * kMmPerIn;
  const double Rf = e.si ? 1.0 : kMmPerIn;
  const double r = Rf * Val(e.inrad), Dm = Rf * D;
  const double b = Lf * Val(e.indimb), c = Lf * Val(e.indimc);
  const double d = Lf * Val(e.indimd), ee = Lf * Val(e.indime);
  if (r < Dm) return {QStringLiteral("Bend radius is less than 1D"), QStringLiteral("inrad"), false, {"inrad", "india"}};
  struct Leg {
    bool refused;
    const char* focus;
    QString message;
  };
  const char* const bAlone = "Length 'b' is less than bend radius alone.";
  const char* const cTwo = "Length 'c' is less than two bend radii.";
  std::vector<Leg> tests;
  switch (e.shape) {
    case Shape::Z:
      // Each end leg holds one 90 degree elbow's tangent (R), the middle
      // leg two; every run is judged on the true arcs as well (looparcscalc).
      tests = {{Lf * Val(e.indima) < r, "indima", "Length 'a' is less than bend radius alone."},
               {b < 2 * r, "indimb", "Length 'b' is less than two bend radii."},
               {c < r, "indimc", "Length 'c' is less than bend radius alone."}};
      break;
    case Shape::Flat:
      tests = {{b < r, "indimb", bAlone},
               {c < 2 * r, "indimc", cTwo},
               {d < r, "indimd", "Half-length 'd' is less than one bend radii."}};
      break;
    case Shape::SixEll:
      tests = {{b < r, "indimb", bAlone},
               {c < 2 * r, "indimc", cTwo},
               {d < 2 * r, "indimd", "Length 'd' is less than two bend radii."},
               {ee < r, "indime", "Half-length 'e' is less than one bend radii."}};
      break;
    case Shape::Set45:
      tests = {{b < r, "indimb", bAlone},
               {c < r, "indimc", "Length 'c' is less than bend radius alone."},
               {d < kSetOverLegRadii * r, "indimd", "Length 'd' is less than 1.4142 bend radii."},
               {ee < r, "indime", "Half-length 'e' is less than one bend radii."}};
      break;
  }
  for (const Leg& l : tests)
    if (l.refused)
      return {l.message, QString::fromLatin1(l.focus), false,
              {QString::fromLatin1(l.focus), QStringLiteral("inrad")}};
  return {};
}

void clearResults(kit::CaptionSheet& s) {
  for (int n = 1; n <= 6; ++n)
    for (const char* p : {"start", "mid", "end"}) s.set(kLoopin3, QStringLiteral("b%1%2").arg(n).arg(p), " ");
  for (const char* l : {"arcstr", "dtnote", "relA"}) s.set(kLoopin3, l, "");
  for (const char* l : {"mids", "fxa", "fya", "fza", "fxb", "fyb", "fzb", "mxa", "mya", "mza", "mxb", "myb", "mzb"})
    s.set(kLoopin3, l, " ");
}

SetupResult setup(const LoopEntry& e) {
  SetupResult out;
  kit::CaptionSheet& s = out.sheet;
  // A value beyond double precision (1e308 typed somewhere) is never shown:
  // the run is refused with the essential-data message.
  bool infinite = false;
  auto fmt = [&](double v, const char* pattern) {
    if (!std::isfinite(v)) infinite = true;
    return std::isfinite(v) ? Format(v, QString::fromLatin1(pattern)) : QString();
  };
  auto gen = [&](double v) {
    if (!std::isfinite(v)) infinite = true;
    return std::isfinite(v) ? generalText(v) : QString();
  };
  auto big = [&](double v) { return std::isfinite(v) ? bigOrOne(v) : fmt(v, ""); };
  const bool si = e.si;
  // getvariables / getweights: the section in inches whatever the units.
  const double a = Val(e.indima), b = Val(e.indimb), c = Val(e.indimc), d = Val(e.indimd), ee = Val(e.indime);
  const double eps = Val(e.expansion);
  double D = Val(e.india), t = Val(e.inwall), di = D - 2 * t, R = Val(e.inrad);
  if (si) {
    t /= kMmPerIn;
    D /= kMmPerIn;
    di /= kMmPerIn;
    R /= kMmPerIn;
  }
  out.A = kPi / 4 * (D * D - di * di);
  out.Af = kPi / 4 * di * di;
  out.I = kPi / 64 * (std::pow(D, 4) - std::pow(di, 4));
  out.Z = out.I / (D / 2);
  if (si && D > 0) {
    if (out.A > 0) out.A *= kMmPerIn * kMmPerIn;
    if (out.Af > 0) out.Af *= kMmPerIn * kMmPerIn;
  }
  s.set(kPipeloop, "pmodulus", gen(out.Z));
  const Section section = sectionOf(D, t, R);
  out.h = section.h;
  out.sifi = section.sifi;
  out.sifo = section.sifo;
  s.set(kPipeloop, "sifi", fmt(out.sifi, "#.0000"));
  s.set(kPipeloop, "sifo", fmt(out.sifo, "#.0000"));

  // Weights per length: kg/m from kg/m3 x mm2 x 10^-6, lb/ft from lb/ft3 x in2 / 144.
  const double pwgt = Val(e.pwgt), fwgt = Val(e.fwgt), iwgt = Val(e.iwgt), cwgt = Val(e.cwgt);
  const double ithk = Val(e.ithk), cthk = Val(e.cthk);
  const double Do = si ? kMmPerIn * D : D;
  const double per = si ? 1.0 / kMm2PerM2 : 1.0 / kIn2PerFt2;
  const double Di = Do + 2 * ithk, Dc = Do + 2 * ithk + 2 * cthk;
  // A weight beyond double range is refused, never read back from its text as 0.
  auto weight = [&](double w) {
    if (!std::isfinite(w)) infinite = true;
    return std::isfinite(w) ? r15(w) : 0.0;
  };
  if (pwgt > 0) out.pw = weight(pwgt * out.A * per);
  if (fwgt > 0) out.fw = weight(fwgt * out.Af * per);
  if (iwgt > 0 && ithk > 0) out.iw = weight(iwgt * kPi / 4 * (Di * Di - Do * Do) * per);
  if (cwgt > 0 && cthk > 0) out.cw = weight(cwgt * kPi / 4 * (Dc * Dc - Di * Di) * per);
  out.net = out.pw + out.fw + out.iw + out.cw;
  const QString netwgt = big(out.net);
  s.set(kLoopin3, "netwgt", netwgt);
  s.set(kPipeloop, "pwgtout", fmt(out.pw, " #####.##"));
  s.set(kPipeloop, "fwgtout", fmt(out.fw, " #####.##"));
  s.set(kPipeloop, "iwgtout", fmt(out.iw, " #####.##"));
  s.set(kPipeloop, "cwgtout", fmt(out.cw, " #####.##"));

  // dofriction: against the growth, on the net weight unrounded.
  const double gravfac = si ? kNPerKgf : 1.0;
  const double sign = eps < 0 ? 1 : -1;
  switch (e.shape) {
    case Shape::SixEll: out.L = a + b + c + d / 2; break;
    case Shape::Set45: out.L = a + b + (d + c / kSin45) / 2; break;
    case Shape::Flat: out.L = a + b + c / 2; break;
    case Shape::Z: out.L = 0; break;
  }
  out.F = e.shape == Shape::Z ? 0 : gravfac * Val(e.infric) * out.net * sign * out.L;
  const QString fric = big(out.F);
  s.set(kLoopin3, "fric", fric);
  // doexpansion: guided run growth in mm (SI) or in (English).
  const double expfac = si ? kMmPerM : kInPerFt;
  // getallows: B31.3 302.3.5 (1a).
  out.SA = Val(e.fcin) * (1.25 * Val(e.scin) + 0.25 * Val(e.SHin));
  const QString allstr = gen(out.SA);
  s.set(kPipeloop, "allstr", allstr);
  s.set(kLoopin3, "allstr", allstr);

  // loadloopin2: the solver's fixed units.
  const double lenfac = si ? 1.0 : kMPerFt;
  const double dispfac = si ? 1.0 : kMmPerIn;
  SolverInput& in = out.solver;
  const QString w2 = kLoopin2;
  const QString ecin = gen(si ? Val(e.inemod) * kPsiPerMpa / kPsiPerMsi : Val(e.inemod));
  s.set(w2, "ecin", ecin);
  s.set(w2, "EHin", ecin);
  s.set(w2, "Poisin", gen(Val(e.inpois)));
  s.set(w2, "exrin", gen(1000 * eps));
  const double sec = si ? kMmPerIn : 1.0;
  s.set(w2, "diain", gen(Val(e.india) / sec));
  s.set(w2, "wtin", gen(Val(e.inwall) / sec));
  s.set(w2, "bendrad", gen(Val(e.inrad) / sec));
  for (const char* l : {"Label10", "Label11", "Label12"}) s.set(kLoopin3, l, si ? "MPa" : "psi");
  s.show(kLoopin3, "Labeld");

  // Legs in m and the bends, by shape.
  std::array<std::array<double, 3>, 7> leg{};
  int bends = 0;
  switch (e.shape) {
    case Shape::SixEll:
    case Shape::Set45: {
      const bool s45 = e.shape == Shape::Set45;
      leg[0] = {b, 0, 0};
      leg[1] = {0, c, s45 ? -c : 0};
      leg[2] = {0, 0, -d};
      leg[3] = {2 * ee, 0, 0};
      leg[4] = {0, 0, d};
      leg[5] = {0, -c, s45 ? c : 0};
      leg[6] = {b, 0, 0};
      bends = 6;
      break;
    }
    case Shape::Flat:
      leg[0] = {b, 0, 0};
      leg[1] = {0, 0, -c};
      leg[2] = {2 * d, 0, 0};
      leg[3] = {0, 0, c};
      leg[4] = {b, 0, 0};
      bends = 4;
      break;
    case Shape::Z:
      leg[0] = {a, 0, 0};
      leg[1] = {0, 0, -b};
      leg[2] = {c, 0, 0};
      bends = 2;
      break;
  }
  static const char* const axes[3] = {"xin", "yin", "zin"};
  const QString radText = gen(Val(e.inrad) / sec);
  for (int n = 0; n < 7; ++n) {
    for (int k = 0; k < 3; ++k) {
      const QString text = leg[n][k] == 0 ? QStringLiteral("0") : gen(leg[n][k] * lenfac);
      s.set(w2, QStringLiteral("%1%2").arg(QLatin1String(axes[k])).arg(n + 1), text);
      in.leg[n][k] = Val(text);
    }
    const QString rad = n < bends ? radText : QStringLiteral("0");
    s.set(w2, QStringLiteral("bendrad%1").arg(n + 1), rad);
    in.nodeRad[n] = Val(rad);
  }

  // Results layout and the row names.
  // (The stress frame's height, 4095 or 2655 twips, follows the shape in the window.)
  const bool loop = e.shape != Shape::Z;
  static const char* const rowLabels[9] = {"Labela", "Labelb", "Labelc", "Labeld", "Labele",
                                           "Labelf", "Labelg", "Labelh", "Labeli"};
  for (int i = 0; i < 9; ++i)
    if (const char* name = rowName(e.shape, i)) s.set(kLoopin3, rowLabels[i], name);
  // The Z offset's shorter stress frame cuts rows e to i off: hidden, so
  // that their captions of an earlier loop are neither heard nor under the
  // pointer; a loop shows them again.
  for (const char* cut : {"Labele", "mids", "Labelf", "b4start", "b4mid", "b4end", "Labelg", "b5start", "b5mid",
                          "b5end", "Labelh", "b6start", "b6mid", "b6end", "Labeli", "strB"})
    s.show(kLoopin3, cut, loop);
  if (e.shape == Shape::Flat) s.hide(kLoopin3, {"Labeld", "Labelf"});
  s.show(kLoopin3, "Frendforces", loop);
  s.show(kLoopin3, "frendloads", !loop);
  s.show(kLoopin3, "Frdispls", !loop);

  // End displacements (mm for the solver).
  static const char* const dn[6] = {"dxa", "dya", "dza", "dxb", "dyb", "dzb"};
  if (!loop) {
    for (int i = 0; i < 6; ++i) {
      const QString& typed = i < 3 ? e.dA[i] : e.dB[i - 3];
      double v = 0;
      strictNumber(typed, &v);  // checked at stage 1
      (i < 3 ? in.dA[i] : in.dB[i - 3]) = v * dispfac;
      s.set(w2, dn[i], gen(v * dispfac));
      s.set(kLoopin3, dn[i], typed);
    }
  } else {
    const QString dxa = fmt(dispfac * a * expfac * eps, " #.0000");
    const QString dxb = fmt(-dispfac * a * expfac * eps, " #.0000");
    s.set(w2, "dxa", dxa);
    s.set(w2, "dxb", dxb);
    for (const char* n : {"dya", "dza", "dyb", "dzb"}) s.set(w2, n, "0");
    in.dA = {Val(dxa), 0, 0};
    in.dB = {Val(dxb), 0, 0};
    s.set(kLoopin3, "expguide", fmt(a * expfac * eps, " #.0"));
    s.set(kLoopin3, "expelbow", fmt((a + b) * expfac * eps, " #.0"));
  }

  // What the solver reads: the boxes of the solver window as written (the
  // solver window's Execute reads them so), the SIFs and the friction
  // unrounded (their captions show four decimals and one).
  in.ec = in.eh = Val(ecin);
  in.exrin = Val(s.text(w2, "exrin"));
  in.dia = Val(s.text(w2, "diain"));
  in.wall = Val(s.text(w2, "wtin"));
  in.bendrad = Val(radText);
  in.shape = e.shape;
  in.si = si;
  in.Z = Val(s.text(kPipeloop, "pmodulus"));
  in.sifi = out.sifi;
  in.sifo = out.sifo;
  in.SA = Val(allstr);
  in.fric = out.F;

  if (infinite) out.fatal = QString::fromLatin1(kFatal);
  if (!allFinite({out.A, out.Af, out.I, out.Z, out.h, out.sifi, out.sifo, out.net, out.F, out.SA, in.ec, in.dia,
                  in.wall, in.bendrad, in.exrin, in.dA[0], in.dB[0]}))
    out.fatal = QString::fromLatin1(kFatal);
  for (const auto& l : in.leg)
    for (double v : l)
      if (!std::isfinite(v)) out.fatal = QString::fromLatin1(kFatal);
  return out;
}

RunResult execute(const LoopEntry& e) {
  RunResult r;
  r.refusal = errorchecker(e);
  if (!r.refusal.ok()) return r;
  r.setup = setup(e);
  if (!r.setup.fatal.isEmpty()) {
    r.refusal = {r.setup.fatal, QString()};
    return r;
  }
  r.solved = stresscalc(r.setup.solver);
  if (!r.solved.fatal.isEmpty()) {
    // Inputs that passed the checks but have no finite solution (values far
    // beyond any pipe): the essential-data message, nothing shown.
    r.refusal = {QString::fromLatin1(kFatal), QString()};
    return r;
  }
  clearResults(r.sheet);
  const kit::CaptionSheet solverSheet = solverCaptions(r.solved, e.si);
  for (const kit::CaptionSheet* part : {static_cast<const kit::CaptionSheet*>(&r.setup.sheet), &solverSheet})
    for (const QString& w : part->windows()) {
      const auto& labels = part->window(w);
      for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        const kit::Caption& c = it.value();
        if (c.hasText) r.sheet.set(w, it.key(), c.text);
        if (c.color >= 0) r.sheet.color(w, it.key(), c.color);
        if (!c.failing.isEmpty()) r.sheet.check(w, it.key(), true, c.color, c.failing);
        if (c.visible >= 0) r.sheet.show(w, it.key(), c.visible == 1);
        if (c.top >= 0) r.sheet.top(w, it.key(), c.top);
      }
    }
  return r;
}

}  // namespace loops
