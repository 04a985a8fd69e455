/*
 * Turns a finished clamp calculation into label texts, colours and visibility for the input,
 * output and auxiliary windows. One part fixes the unit captions from the SI flag; another
 * converts the inch-pound results to display units and formats them. The typed allowables are
 * expanded into nine per case, and judged gathers these with the unrounded stresses, areas and
 * ratios. From that bundle checkallows gives the stress and bolting verdict and graphicalCheck the
 * chart range verdict. Both write again some labels that clampCaptions has already filled, with
 * digits chosen to agree with the verdict, so their sheets belong after its sheet.
 */
#include "modules/clamp/clampcaptionscalc.h"

#include <algorithm>

#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace clamp {

namespace {

QString L(const char* s) { return QString::fromLatin1(s); }

// One caption with its text in each unit system; the label name is looked up in the window given
// to unitSheet, since names such as Label53 occur in more than one window.
struct UnitRow {
  const char* label;
  const char* si;
  const char* eng;
};

kit::CaptionSheet unitSheet(const char* window, std::initializer_list<UnitRow> rows, bool si) {
  kit::CaptionSheet s;
  for (const UnitRow& row : rows) s.set(L(window), L(row.label), L(si ? row.si : row.eng));
  return s;
}

constexpr int kAllowColour = kit::kBlack;  // the allowables' design colour
constexpr int kRatioColour = kit::kBlack;

// The patterns of the checked pairs: stresses and their allowables, the bolt
// areas (with a leading 0 and to 0.001 in2, 0.1 mm2: a bolt of 1/2 in. has a
// root area of 0.14 in2, and a required area of 0.0196 in2 would read ".02"
// to 0.01, ".0" to 0.1), the chart ratios.
const QString kStressPattern = QStringLiteral("#0.###");
// Allowables keep three fixed decimals while stresses drop trailing zeros, so 138 reads "138.000"
// as an allowable but "138." as a stress.
const QString kAllowPattern = QStringLiteral("#.000");
QString boltAreaPattern(bool si) { return si ? QStringLiteral(" #0.0") : QStringLiteral(" #0.000"); }
const QString kRatioPattern = QStringLiteral(" #0.###");

}  // namespace

kit::CaptionSheet inUnitCaptions(bool si) {
  // Label85 and Label28 are the masters; dounits copies them down.
  return unitSheet(kInWindow,
                   {{"Label85", "mm", "in."},     {"Label23", "mm", "in."},      {"Label28", "MPa", "psi"},
                    {"Label67", "mm2", "in2"},    {"Label80", "bar G", "psi"},   {"Label81", "kN.m", "lb.ft."},
                    {"Label83", "kN", "lb"},      {"Label22", "mm", "in."},      {"Label49", "mm", "in."},
                    {"Label53", "mm", "in."},     {"Label66", "mm", "in."},      {"Label75", "mm", "in."},
                    {"Label3", "mm", "in."},      {"Label29", "MPa", "psi"},     {"Label58", "MPa", "psi"},
                    {"Label59", "MPa", "psi"},    {"Label69", "MPa", "psi"},     {"Label70", "MPa", "psi"},
                    {"Label77", "MPa", "psi"}},
                   si);
}

// These units must agree with the factors in clampCaptions: forces come out in N and moments in
// Nmm here, although the input window takes kN and kN.m.
kit::CaptionSheet outUnitCaptions(bool si) {
  return unitSheet(kOutWindow,
                   {{"Label108", "mm", "in."},    {"Label109", "barG.", "psi"}, {"Label110", "N.", "lbf."},
                    {"Label111", "mm2.", "in2."}, {"Label112", "Nmm.", "lb.in."}, {"Label113", "N.", "lbf"},
                    {"Label121", "mm", "in."},
                    {"Label51", "MPa", "psi"},    {"Label52", "MPa", "psi"},
                    {"Label53", "MPa", "psi"},    {"Label54", "MPa", "psi"}},
                   si);
}

kit::CaptionSheet auxUnitCaptions(bool si) {
  return unitSheet(kAuxWindow,
                   {{"Label17", "mm2", "in2"},
                    {"Label4", "N.", "lbf"},
                    {"Label20", "N.", "lbf"},
                    {"Label15", "Nmm.", "lb.in."},
                    {"Label19", "Nmm.", "lb.in."},
                    {"Label13", "barG.", "psi"},
                    // Cg, the clamp gap (Appendix 24), a length.
                    {"Label46", "mm", "in."}},
                   si);
}

// Fills the output and auxiliary windows from one result. A fatal result yields an empty sheet, so
// no numbers from a stopped calculation are written.
kit::CaptionSheet clampCaptions(const ClampResult& r, const AllowTexts& allow) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  using namespace kit::units;
  const bool si = r.si;
  // Shown = held (inch-pound) times these.
  const double len = lengthFactor(si);
  const double area = si ? kMm2PerIn2 : 1.0;
  const double stress = 1.0 / stressFactor(si);
  // Pressure has its own factor because in SI it is shown in bar G while stresses are in MPa.
  const double pressure = 1.0 / pressureFactor(si);
  const double force = forceFactor(si);
  const double moment = si ? kNmmPerLbfIn : 1.0;
  // Second moments of area scale with the fourth power of length: at 25.4 mm to the inch, 1 in4
  // becomes about 416231 mm4. In English units the factor stays 1.
  const double inertia = std::pow(len, 4);

  const QString out = L(kOutWindow), aux = L(kAuxWindow);
  const QString sci5 = QStringLiteral(" 0.##### e+##"), sci4 = QStringLiteral(" 0.#### e+##");
  const QString f3 = QStringLiteral(" #.000"), f2 = QStringLiteral(" #.00");
  const auto put = [&s](const QString& w, const char* label, double v, const QString& pattern) {
    s.set(w, L(label), kit::Format(v, pattern));
  };
  // Writes a value to the output window with no unit factor and no display pattern, for labels
  // that other code reads as numbers rather than the engineer.
  const auto plain = [&s, &out](const char* label, double v) { s.set(out, L(label), kit::generalText(v)); };

  // Allowables as typed, for setallows.
  s.set(out, QStringLiteral("sha"), allow.hubsa);
  s.set(out, QStringLiteral("sho"), allow.hubso);
  s.set(out, QStringLiteral("sca"), allow.clpsa);
  s.set(out, QStringLiteral("sco"), allow.clpso);
  // The bolt allowables travel with the others, but setallows takes only the four hub and clamp
  // texts.
  s.set(out, QStringLiteral("sba"), allow.boltsa);
  s.set(out, QStringLiteral("sbo"), allow.boltso);

  // Transfer labels for the drawings and the report: plain inches.
  const ClampInput& in = r.in;
  // These stay in inches even when the windows show SI, so no factor may be applied. The entry phi
  // is an angle in radians, and B, hn, g0 and g1 are the corroded values.
  const std::pair<const char*, double> dims[] = {
      {"dima", in.A},   {"dimb", in.B},   {"dimn", in.N},   {"dimh", in.h},   {"dimhn", in.hn},
      {"dimg0", in.g0}, {"dimg1", in.g1}, {"dimg2", in.g2}, {"dimt", in.T},   {"dimtg", in.tg},
      {"dimci", in.Ci}, {"dimct", in.Ct}, {"dimlc", in.lc}, {"dimcw", in.Cw}, {"dimbc", in.Bc},
      {"dimbd", in.Bd}, {"dimla", in.La}, {"dimlh", in.Lh}, {"gdo", in.gOD},  {"gdi", in.gID},
      {"dimc", r.C},    {"phi", r.phi},   {"dimcg", r.Cg},  {"dimg", r.G}};
  for (const auto& [label, v] : dims) plain(label, v);

  // Geometry, gasket, pressures.
  put(out, "Label84", r.C * len, f3);
  put(aux, "ccg", r.Cg * len, f2);
  put(aux, "dima1", r.A1 * area, f2);
  put(aux, "dima2", r.A2 * area, f2);
  put(aux, "dima3", r.A3 * area, f2);
  put(aux, "dimac", r.AC * area, f2);
  put(aux, "dimx", r.X * len, f2);
  put(out, "Label83", r.b * len, f3);
  put(out, "Label85", r.G * len, f3);
  put(out, "Label86", r.in.P * pressure, f3);
  put(out, "Label87", r.Peq * pressure, f3);
  put(out, "Label88", r.Pd * pressure, f3);
  put(aux, "iprs", r.Pasm * pressure, sci5);
  put(aux, "hbar", r.hbar * len, f2);
  put(aux, "gbar", r.gbar * len, f2);
  put(aux, "ih", r.Ih * inertia, sci5);
  put(aux, "ic", r.Ic * inertia, sci5);

  // Bolting.
  const LoadSet& a = r.set[kAssembly];
  // Where a quantity exists for both load sets, the operating value goes to the output window and
  // the assembly value to the auxiliary one.
  const LoadSet& o = r.set[kOperating];
  put(aux, "h", a.H * force, sci5);
  put(out, "Label89", o.H * force, sci5);
  put(aux, "hp", a.Hp * force, sci5);
  put(out, "Label90", o.Hp * force, sci5);
  put(out, "Label91", r.Hm * force, sci5);
  put(aux, "wm1", a.Wm1 * force, sci5);
  put(out, "Label92", o.Wm1 * force, sci5);
  // Wm2 and Am2 are held once for both cases, not per load set, so the same value appears in both
  // windows.
  put(aux, "wm2", r.Wm2 * force, sci5);
  put(out, "Label93", r.Wm2 * force, sci5);
  put(out, "Label94", o.Wm3 * force, sci5);
  put(aux, "wm3", a.Wm3 * force, sci5);
  put(aux, "wasm", a.Wasm * force, sci5);
  put(out, "Label95", r.Wop * force, sci5);
  put(out, "Label96", o.Wasm * force, sci5);
  const QString boltArea = boltAreaPattern(si);
  put(out, "Label97", o.Am1 * area, boltArea);
  put(out, "Label98", r.Am2 * area, boltArea);
  put(out, "Label99", o.Am3 * area, boltArea);
  put(out, "Label100", o.Am * area, boltArea);
  put(out, "Label101", r.nAb * area, boltArea);
  put(aux, "am1", a.Am1 * area, boltArea);
  put(aux, "am2", r.Am2 * area, boltArea);
  put(aux, "am3", a.Am3 * area, boltArea);

  // Moments, hub factors.
  put(out, "Label102", o.Masm * moment, sci5);
  put(aux, "masm", a.Masm * moment, sci5);
  const std::pair<const char*, double> moments[] = {{"md", r.MD}, {"mg", r.MG}, {"mt", r.MT},
                                                    {"mf", r.MF}, {"mp", r.MP}, {"mr", r.MR}};
  for (const auto& [label, v] : moments) put(aux, label, v * moment, sci4);
  put(out, "Label103", r.Mop * moment, sci5);
  put(out, "Label104", o.MH * moment, sci5);
  put(aux, "mhasm", a.MH * moment, sci5);
  put(out, "Label105", r.MHop * moment, sci5);
  put(out, "Label106", o.Q * force, sci5);
  put(aux, "qasm", a.Q * force, sci5);
  put(out, "Label107", r.Qop * force, sci5);
  s.set(out, QStringLiteral("limok"), r.limok ? QStringLiteral("yes") : QStringLiteral("no"));
  put(out, "gg0", r.gg0, kRatioPattern);
  put(out, "hh0", r.hh0, kRatioPattern);
  put(aux, "gg0", r.gg0, f3);
  put(aux, "hh0", r.hh0, f3);
  // fff is the factor the stresses use and ffact the one calculated: a calculated 0.85 shows as
  // .850 in ffact while fff shows 1.000, as f is never taken below 1.
  put(aux, "fff", r.f, f3);
  put(aux, "ffact", r.fRaw, f3);
  // Already in degrees, unlike phi and mu in the result, so it needs no conversion.
  put(aux, "alpha", r.alpha, QStringLiteral(" #0.00"));

  // Stresses, last.
  for (int k = 0; k < 9; ++k) {
    // S1 to S9 land on Label11 to Label19 for assembly and Label31 to Label39 for operating.
    // checkallows relies on the same numbering.
    s.set(out, QStringLiteral("Label%1").arg(11 + k), kit::Format(r.S[kAssembly][k] * stress, kStressPattern));
    s.set(out, QStringLiteral("Label%1").arg(31 + k), kit::Format(r.S[kOperating][k] * stress, kStressPattern));
  }
  return s;
}

// Shows the nine allowables of each case, Label21 to Label29 for assembly and Label41 to Label49
// for operating. The typed texts are already in the window's units, so nothing is converted.
kit::CaptionSheet setallows(const QString& sha, const QString& sho, const QString& sca, const QString& sco) {
  kit::CaptionSheet s;
  const QString out = L(kOutWindow);
  const auto asmAllow = allowables(kit::Val(sha), kit::Val(sca));
  const auto opAllow = allowables(kit::Val(sho), kit::Val(sco));
  for (int k = 0; k < 9; ++k) {
    s.set(out, QStringLiteral("Label%1").arg(21 + k), kit::Format(asmAllow[k], kAllowPattern));
    s.set(out, QStringLiteral("Label%1").arg(41 + k), kit::Format(opAllow[k], kAllowPattern));
  }
  return s;
}

// Collects unrounded values for the two checks, so that no verdict depends on a caption's
// rounding.
Judged judged(const ClampResult& r, const AllowTexts& allow) {
  Judged j;
  // Stresses are brought to the unit of the typed allowables before comparison: 20000 psi becomes
  // about 137.9 MPa, which passes against a typed 138 but would look far over if left in psi.
  const double stress = 1.0 / kit::units::stressFactor(r.si);
  for (int k = 0; k < 9; ++k) {
    j.asmStress[k] = r.S[kAssembly][k] * stress;
    j.opStress[k] = r.S[kOperating][k] * stress;
  }
  j.asmAllow = allowables(kit::Val(allow.hubsa), kit::Val(allow.clpsa));
  j.opAllow = allowables(kit::Val(allow.hubso), kit::Val(allow.clpso));
  // Areas stay in square inches here; checkallows converts them for display only. The required
  // area is the operating set's, as in Label100.
  j.Am = r.set[kOperating].Am;
  j.nAb = r.nAb;
  j.si = r.si;
  j.gg0 = r.gg0;
  j.hh0 = r.hh0;
  return j;
}

kit::CaptionSheet checkallows(const Judged& j) {
  kit::CaptionSheet s;
  const QString out = L(kOutWindow);
  bool over = false;
  // Judges one stress and rewrites both its captions. It also raises the shared flag over, so one
  // failure among the eighteen rows decides the overall verdict. A stress equal to its allowable
  // passes.
  const auto row = [&](double stress, double allow, int stressLabel, int allowLabel) {
    const QString st = QStringLiteral("Label%1").arg(stressLabel), al = QStringLiteral("Label%1").arg(allowLabel);
    // Table 24-8, on the unrounded values, shown with the digits that read
    // so, as far as the table's cells hold them.
    const bool fails = allow < stress;
    // Both captions get the same limit on digits, so the tighter of the two cells sets it.
    const int room = std::min(kit::roomFor(kit::drawnIn(stress, kStressCellTwips), kStressPattern),
                              kit::roomFor(kit::drawnIn(allow, kStressCellTwips), kAllowPattern));
    const kit::ShownCheck t =
        kit::showCheck({stress, allow, fails}, kit::formatted(kStressPattern), kit::formatted(kAllowPattern), room);
    s.set(out, st, t.value);
    s.set(out, al, t.limit);
    s.check(out, st, fails);
    s.check(out, al, fails, kAllowColour, QStringLiteral("exceeded"));
    over = over || fails;
  };
  for (int k = 0; k < 9; ++k) row(j.asmStress[k], j.asmAllow[k], 11 + k, 21 + k);
  for (int k = 0; k < 9; ++k) row(j.opStress[k], j.opAllow[k], 31 + k, 41 + k);

  // Bolting is judged on the unrounded areas: a rounded caption may hide a
  // shortfall in one unit system and show it in the other.
  const bool boltShort = j.nAb < j.Am;
  const double area = j.si ? kit::units::kMm2PerIn2 : 1.0;
  const kit::Boxed boltBoxes[] = {kit::drawnIn(j.nAb * area, kBoltValueTwips), kit::drawnIn(j.Am * area, kBoltValueTwips)};
  // Here the value fails by falling below its limit, the reverse of the stress rows: the area
  // provided is the value and the area required is the limit.
  const kit::ShownCheck bolts = kit::showCheck({j.nAb * area, j.Am * area, boltShort, kit::Fails::Below},
                                               boltAreaPattern(j.si), kit::roomFor(boltBoxes, boltAreaPattern(j.si)));
  s.set(out, L("Label100"), bolts.limit);
  s.set(out, L("Label101"), bolts.value);
  s.check(out, L("Label100"), boltShort, kit::kBlue, QStringLiteral("not met"));
  s.check(out, L("Label101"), boltShort, kit::kBlue, QStringLiteral("short of required"));
  // Set on a pass as well as on a failure, so the shortage labels follow the current verdict.
  for (const char* label : {"Label114", "Label115", "Label133"}) s.show(out, L(label), boltShort);
  over = over || boltShort;

  // The text means over-stressed only when it is "yes"; otherwise the label holds its own name,
  // not "no", so a reader must test for "yes".
  s.set(out, QStringLiteral("ottchk"), over ? QStringLiteral("yes") : QStringLiteral("ottchk"));
  s.set(out, QStringLiteral("stressok"), over ? QStringLiteral("Over-stressed.") : QStringLiteral("Stresses Acceptable"));
  s.color(out, QStringLiteral("stressok"), over ? kit::kRed : kit::kBlue);
  return s;
}

// Marks the ratios g1/g0 and h/h0 that leave the chart. The result does not feed the over-stressed
// verdict of checkallows.
kit::CaptionSheet graphicalCheck(const Judged& j) {
  kit::CaptionSheet s;
  const QString out = L(kOutWindow);
  // The chart's range (the calculation's limok), on the unrounded ratios: a
  // ratio past it colours its caption even where the digits shown round to
  // the limit.
  const bool gOut = j.gg0 < 1.0 || j.gg0 > 5.0;
  // The bounds themselves count as inside: h/h0 of exactly 1.3 is accepted, while 1.3001 is
  // marked.
  const bool hOut = j.hh0 < 0.0 || j.hh0 > 1.3;
  // Each ratio with the digits that put it where it stands against the
  // chart's bounds (5.0004 is no "5." beside "<= 5.0").
  const auto ratio = [&](const char* label, double v, double lo, double hi) {
    s.set(out, L(label),
          kit::againstStatedBounds(v, kit::formatted(kRatioPattern), {{lo, kit::Fails::Below}, {hi, kit::Fails::Above}},
                                   kit::roomFor(kit::drawnIn(v, kRatioCellTwips), kRatioPattern)));
  };
  ratio("gg0", j.gg0, 1.0, 5.0);
  ratio("hh0", j.hh0, 0.0, 1.3);
  const QString outside = QStringLiteral("outside the chart");
  for (const char* label : {"Label126", "gg0"}) s.check(out, L(label), gOut, kRatioColour, outside);
  for (const char* label : {"Label125", "hh0"}) s.check(out, L(label), hOut, kRatioColour, outside);
  // One ratio out of range is enough to show the notice and its frame, while the colouring above
  // marks only the ratio concerned.
  s.show(out, QStringLiteral("Label132"), gOut || hOut);
  s.show(out, QStringLiteral("Frame9"), gOut || hOut);
  return s;
}

}  // namespace clamp
