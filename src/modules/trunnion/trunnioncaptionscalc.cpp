/*
 * Turns one finished trunnion result into caption texts, colours and visibility for three windows.
 * A refused result gives an empty sheet and a range failure gives the limit window alone;
 * otherwise the value display is filled first and the results window is added to the same sheet.
 * Pass and fail are not decided again here: stresses, allowed values and verdicts come from the
 * result, and the formatting only chooses enough digits for the shown numbers to agree with them.
 * The unit captions are built separately and depend on nothing but the unit system.
 */
#include "modules/trunnion/trunnioncaptionscalc.h"

#include <QStringList>
#include <cmath>
#include <initializer_list>
#include <tuple>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace trunnion {

namespace {
const QString kFix = QStringLiteral("#0.000");
const QString kSci = QStringLiteral(" 0.#### e+##");

// A caption sheet tied to one window name, so the helpers need only a label. It holds its own copy
// of the sheet: what is written here reaches the caller only when `s` is assigned back or
// returned.
struct Sheet {
  kit::CaptionSheet s;
  QString w;
  void set(const char* label, const char* text) {
    s.set(w, QString::fromLatin1(label), QString::fromLatin1(text));
  }
  void num(const char* label, double v, const QString& pat = kFix) {
    s.set(w, QString::fromLatin1(label), kit::Format(v, pat));
  }
  // name label n gets its text, label n + 20 the value
  void pair(int n, const char* text, double v) {
    // For example pair(9, ...) writes the name to Label9 and the value to Label29. A new pair must
    // keep both numbers clear of the others in the window.
    s.set(w, QStringLiteral("Label%1").arg(n), QString::fromLatin1(text));
    s.set(w, QStringLiteral("Label%1").arg(n + 20), kit::Format(v, kFix));
  }
  // Text and colour come from the same flag, so they cannot disagree.
  void status(const char* label, bool fail) {
    set(label, fail ? "*FAIL*" : "OK");
    s.color(w, QString::fromLatin1(label), fail ? kit::kRed : kit::kBlack);
  }
};

const char* levelCaption(Level l) {
  switch (l) {
    case Level::Upset: return "Upset (B)";
    case Level::Emergency: return "Emergency (C)";
    case Level::Faulted: return "Faulted (D)";
    default: return "Normal (A)";
  }
}

// A stress beside its allowed stress, both "#0.000" in boxes of `twips`
// (one past a box's width in exponent form).
kit::ShownCheck shownCheck(const Check& c, int twips) {
  // Stress and allowed value share one width and one formatter, so decimals added to part them
  // appear on both. The verdict is handed over from the unrounded numbers rather than read back
  // from the texts.
  const int widest = kit::charsIn(twips);
  const kit::Boxed boxes[] = {{c.stress, widest}, {c.allowed, widest}};
  const kit::ShowWith show = kit::formattedWithin(kFix, widest, kSci);
  return kit::showCheck({c.stress, c.allowed, c.fail()}, show, show, kit::roomFor(boxes, kFix, kSci));
}

// A geometry factor beside the range line of the limit window: one outside
// its range by a hair takes the decimals that show it outside. A ratio far
// past its limit (gamma of a wall of 1e-300) is shown in exponent form, never
// as hundreds of digits.
QString shownFactor(double v, const Range& range) {
  // Written as a negated "less than" so that a NaN, for which every comparison is false, takes
  // this exit together with infinities and sizes from 1e6 up. The range tests below then see only
  // ordinary numbers.
  if (!(std::fabs(v) < 1e6)) return kit::Format(v, kSci);
  if (range.in(v)) return kit::Format(v, kFix);
  // The value is neither NaN nor in range here, so not above means below: a beta of 0.2999999 is
  // held to the lower bound 0.3 and marked as failing below it.
  const bool above = v > range.hi;
  const kit::Check c{v, above ? range.hi : range.lo, true, above ? kit::Fails::Above : kit::Fails::Below};
  const kit::Boxed box[] = {{v, kit::charsIn(kFactorCellTwips)}};
  // The limit ignores the requested decimals because the window already prints it as fixed text.
  // Only the factor gains digits, and only its text is returned.
  const kit::ShowWith stated = [](double x, int) { return kit::generalText(x); };
  return kit::showCheck(c, kit::formatted(kFix), stated, kit::roomFor(box, kFix)).value;
}

void fatalWindow(const TrunnionResult& r, kit::CaptionSheet& s) {
  Sheet f{{}, QString::fromLatin1(kFatal)};
  const bool elbow = r.loc == Location::Elbow;
  // These range texts are typed out, while the numbers that shape the factors' digits come from
  // factorRanges. A changed range has to be changed in both places.
  f.set("Label1", elbow ? "TR-107453 Section 7.1 Limits Exceeded:" : "Art. Y-5200 Limits Exceeded:");
  f.set("Label2", elbow ? "0.3 <= Beta <= 0.8" : "0.3 <= Beta <= 1.0");
  f.set("Label3", elbow ? "10.0 <= Gamma <= 30.0" : "4.0 <= Gamma <= 50.0");
  f.set("Label4", elbow ? "0.2 <= Tor <= 2.00" : "0.2 <= Tor <= 1.00");
  const FactorRanges ranges = factorRanges(r.loc);
  // All three factors are shown, including those within range, so the reader can see which one
  // broke the limits. The first element is spelled as a tuple because the loop takes its element
  // type from it; the braced ones are converted to that type.
  for (auto [label, v, range] : {std::tuple{"beta", r.beta, ranges.beta}, {"gamma", r.gamma, ranges.gamma},
                                 {"tor", r.Tor, ranges.Tor}})
    f.s.set(f.w, QString::fromLatin1(label), shownFactor(v, range));
  s = f.s;
}

void valueDisplay(const TrunnionResult& r, kit::CaptionSheet& s) {
  Sheet c{{}, QString::fromLatin1(kCheck)};
  // Fills the grid with placeholders first. The pairs below overwrite those that apply, so on a
  // pipe Label5 to Label8 keep "Elbow", and on an elbow Label1 to Label4 keep "Pipe".
  for (int n = 1; n <= 12; ++n)
    c.s.set(c.w, QStringLiteral("Label%1").arg(n),
            QString::fromLatin1(n <= 4 ? "Pipe" : n <= 8 ? "Elbow" : "Att"));
  // Has to come before the pairs: it covers their value cells 29 to 32 and also Label42 to
  // Label48, which later receive names. Run afterwards, it would wipe them to "0".
  for (int n = 21; n <= 50; ++n) c.s.set(c.w, QStringLiteral("Label%1").arg(n), QStringLiteral("0"));
  c.pair(9, "CWatt", r.CWatt);
  c.pair(10, "CLatt", r.CLatt);
  c.pair(11, "CNatt<=.55", r.CNatt55);
  c.pair(12, "CNatt>.55", r.CNatt1);
  const bool elbow = r.loc == Location::Elbow;
  if (elbow) {
    c.pair(5, "CWell", r.CWell);
    c.pair(6, "CLell", r.CLell);
    c.pair(7, "CNell", r.CNell);
    c.pair(8, "CTell", r.CTell);
  } else {
    c.pair(1, "CWpip", r.CWpip);
    c.pair(2, "CLpip", r.CLpip);
    c.pair(3, "CNpip<=.55", r.CNpip55);
    c.pair(4, "CNpip>.55", r.CNpip1);
  }
  c.pair(81, "q1s ", r.q1s);
  c.pair(82, "abar ", r.abar);
  c.pair(83, "q2s ", r.q2s);
  c.pair(84, "BT ", r.BT);
  c.pair(85, "mts ", r.mts);
  c.pair(86, "jbar ", r.jbar);
  // Written for an elbow only; on a pipe these labels get no caption from this sheet.
  if (elbow) {
    c.pair(51, "rdash ", r.rdash);
    c.pair(52, "hflex ", r.hflex);
    c.pair(53, "CWatt", r.CWatt);
    c.pair(54, "CWell", r.CWell);
    c.pair(55, "CW", r.CW);
    c.pair(56, "CLell", r.CLell);
    c.pair(57, "CLatt", r.CLatt);
    c.pair(58, "CL", r.CL);
    c.pair(93, "CNatt55", r.CNatt55);
    c.pair(94, "CNatt1", r.CNatt1);
    c.pair(95, "CNell", r.CNell);
    c.pair(96, "CN", r.CN);
    c.pair(97, "CTell", r.CTell);
    c.pair(98, "CTatt", r.CTatt);
    c.pair(99, "CT", r.CT);
  }
  // This figure and the next are worked out here because the result has no field for them. With b1
  // 0.5, pr 10 MPa, pdo 200 mm and ptmin 5 mm the pressure term is 0.5 * 10 * 200 / 10 = 100 MPa.
  // Both divide by pipe properties, so they need a fully calculated result.
  c.pair(42, "(b1 * pr * pdo / (2 * ptmin)", r.b1 * r.pr * r.pdo / (2 * r.ptmin));
  c.pair(43, "(B2 * MA / zp) ", r.B2 * r.MA / r.zp);
  c.pair(44, "smt ", r.SMT);
  c.pair(45, "b1 ", r.b1);
  c.pair(46, "pr ", r.pr);
  c.pair(47, "pdo ", r.pdo);
  c.pair(48, "ptmin ", r.ptmin);
  s = c.s;
}
}  // namespace

kit::CaptionSheet trunnionCaptions(const TrunnionResult& r) {
  kit::CaptionSheet out;
  // Both early exits must stay ahead of the value display: such a result carries no stresses, and
  // the wall and modulus used there as divisors may still be at their default of 0.
  if (!r.fatal.isEmpty()) return out;
  if (r.limitFail) {
    fatalWindow(r, out);
    return out;
  }
  valueDisplay(r, out);
  // Starts from a copy of the value display's captions, so the returned sheet carries both
  // windows. valueDisplay replaces the whole sheet it is given and therefore has to run before
  // this.
  Sheet o{out, QString::fromLatin1(kOut)};
  const bool fillet = r.weld == Weld::Fillet;
  // The two flags are opposites and both are written, so exactly one weld frame is left visible
  // whatever was shown before.
  o.s.show(o.w, QStringLiteral("Framefullpen"), !fillet);
  o.s.show(o.w, QStringLiteral("Framefillet"), fillet);
  o.set("lblservicelevel", levelCaption(r.level));
  o.set("lbltitle", r.loc == Location::Elbow ? kElbowTitle : kPipeTitle);

  struct Prop {
    const char *name, *text, *value;
    double v;
    bool sci;
  };
  const Prop props[] = {
      {"Label3", "Min.Pipe Wall Thk:", "Label23", r.ptmin, false},
      {"Label4", "Pipe Area Ap:", "Label24", r.Ap, false},
      {"Label5", "Pipe Modulus Zp:", "Label25", r.zp, false},
      {"Label6", "Pipe Inertia Ip:", "Label26", r.Ip, true},
      {"Label7", "Trunnion Area At:", "Label27", r.At, false},
      {"Label8", "Trunnion Modulus Zt:", "Label28", r.Zt, false},
      {"Label9", "Trunnion Inertia It:", "Label29", r.It, true},
      {"Label10", "Factor Beta", "Label30", r.beta, false},
      {"Label11", "Factor Gamma", "Label31", r.gamma, false},
      {"Label12", "Factor Tor", "Label32", r.Tor, false},
      {"Label19", "Stress SMT:", "Label39", r.SMT, false},
      {"Label20", "Stress SNT:", "Label40", r.SNT, false},
      {"Label41", "Stress SPT:", "Label61", r.SPT, false},
      {"Label43", "Min. Cold Allw. Stress", "Label63", r.Scmin, false},
      {"Label44", "Min. Hot Allw. Stress", "Label64", r.Shmin, false},
      {"Label45", "Min. Yield Stress", "Label65", r.Symin, false},
      {"Label46", "Factor Applied to Sh:", "Label66", r.Shfactor, false},
      {"Label47", "Factor Applied to Sy:", "Label67", r.Syfactor, false},
      {"Label48", "Stress Limit Sh:", "Label68", r.Shmin, false},
      {"Label49", "Stress Limit Sy:", "Label69", r.Symin, false},
      {"Label50", "Moment MA:", "Label70", r.MA, false},
      {"Label51", "Moment MB:", "Label71", r.MB, false},
      {"Label52", "Moment MC:", "Label72", r.MC, false},
      {"Label53", "Moment MD:", "Label73", r.MD, false},
  };
  for (const Prop& p : props) {
    o.set(p.name, p.text);
    o.num(p.value, p.v, p.sci ? kSci : kFix);
  }
  struct Row {
    const char *name, *text, *value, *allowed, *status;
  };
  // Indexed by CheckRow, so the rows must keep the order of that enum. A check added there needs a
  // row here, since the array would otherwise be padded with null pointers.
  static constexpr Row rows[kChecks] = {
      {"Label54", "SSL:", "Label74", "Label115", "Label118"},
      {"Label55", "SOL:", "Label75", "Label116", "Label119"},
      {"Label56", "SE(MC):", "Label76", "Label101", "Label81"},
      {"Label57", "SE(MD):", "Label77", "Label102", "Label82"},
      {"Label58", "STE:", "Label78", "Label103", "Label83"},
      {"Label59", "SNTS:", "Label79", "Label104", "Label84"},
      {"Label60", "Shear:", "Label80", "Label105", "Label85"},
  };
  // Each failed check with the shown value and allowed stress that decide it.
  QStringList failedHidden;
  for (int k = 0; k < kChecks; ++k) {
    const Check& c = r.checks[k];
    const kit::ShownCheck t = shownCheck(c, kTableCellTwips);
    o.set(rows[k].name, rows[k].text);
    o.s.set(o.w, QString::fromLatin1(rows[k].value), t.value);
    o.s.set(o.w, QString::fromLatin1(rows[k].allowed), t.limit);
    o.status(rows[k].status, c.fail());
    // Reuses the texts just put in the table, so the warning quotes the same digits. The list is
    // built for either weld type but used only for a fillet.
    if (c.fail()) failedHidden << QStringLiteral("%1 %2 > %3").arg(QString::fromLatin1(rows[k].text), t.value, t.limit);
  }
  if (fillet) {
    // The weld properties and equations go out for a fillet weld only.
    o.num("Label89", r.Wtt);
    o.num("Label90", r.Zwl, kSci);
    o.num("Label91", r.Zwn, kSci);
    o.num("Label96", r.Zwt, kSci);
    o.num("Label106", r.Mwc);
    o.num("Label107", r.Aw);
    for (auto [eq, value, allowed, status] : {std::tuple{&r.eq7, "Label34", "Label17", "Label125"},
                                              {&r.eq8, "Label35", "Label18", "Label127"}}) {
      const kit::ShownCheck t = shownCheck(*eq, kWeldCellTwips);
      o.s.set(o.w, QString::fromLatin1(value), t.value);
      o.s.set(o.w, QString::fromLatin1(allowed), t.limit);
      o.status(status, eq->fail());
    }
  }
  // Taken from the result's overall verdict, which for a fillet also covers the two weld
  // equations. The design can thus be refused while the list of failed table rows is empty.
  o.set("lblwarn1", r.acceptable ? "DESIGN IS ACCEPTABLE." : "DESIGN IS NOT ACCEPTABLE.");
  o.s.color(o.w, QStringLiteral("lblwarn1"), r.acceptable ? kit::kBlack : kit::kRed);
  // With a fillet weld the Y-5410 table is hidden, yet it still decides the
  // verdict: name what failed under it.
  if (fillet && !failedHidden.isEmpty()) {
    o.s.set(o.w, QStringLiteral("lblwarn2"),
            QStringLiteral("Failed Y-5410 checks (%1):  ").arg(QLatin1String(r.si ? "MPa" : "lb/in2")) +
                failedHidden.join(QLatin1String(kFailedSeparator)));
    o.s.color(o.w, QStringLiteral("lblwarn2"), kit::kRed);
    o.s.show(o.w, QStringLiteral("lblwarn2"));
  } else {
    // Clears and hides the line so that a warning from an earlier run does not remain. No list is
    // needed here: a full penetration weld shows the table itself, and failed weld equations carry
    // their own status cells.
    o.s.set(o.w, QStringLiteral("lblwarn2"), QString());
    o.s.hide(o.w, QStringLiteral("lblwarn2"));
  }
  return o.s;
}

kit::CaptionSheet trunnionUnitCaptions(bool si) {
  struct Row {
    const char* label;
    const char* eng;
    const char* si;
  };
  // Each row is label, English text, SI text. The moment unit is lb.in or N.mm, the calculation's
  // own, not the lb.ft or N.m in which moments are entered.
  static constexpr Row rows[] = {
      {"Label92", "in.", "mm."},     {"Label93", "in^2", "mm^2"},   {"Label94", "in^3", "mm^3"},
      {"Label95", "in^4", "mm^4"},   {"Label97", "in^2", "mm^2"},   {"Label98", "in^3", "mm^3"},
      {"Label99", "in^4", "mm^4"},   {"Label100", "lb/in2", "MPa"}, {"Label111", "lb/in2", "MPa"},
      {"Label112", "lb/in2", "MPa"}, {"Label113", "lb/in2", "MPa"}, {"Label114", "lb/in2", "MPa"},
      {"Label121", "lb.in", "N.mm"}, {"Label120", "lb/in2", "MPa"}, {"Label117", "lb/in2", "MPa"},
      {"Label37", "lb/in2", "MPa"},  {"Label1", "lb/in2", "MPa"},   {"Label38", "lb/in2", "MPa"},
      {"Label2", "lb/in2", "MPa"},   {"Label108", "in.", "mm."},    {"Label109", "in^3", "mm^3"},
      {"Label110", "in^3", "mm^3"},  {"Label122", "in^3", "mm^3"},  {"Label123", "in.", "mm."},
      {"Label124", "in^2", "mm^2"},
  };
  kit::CaptionSheet s;
  const QString w = QString::fromLatin1(kOut);
  for (const Row& row : rows) s.set(w, QString::fromLatin1(row.label), QString::fromLatin1(si ? row.si : row.eng));
  return s;
}

}  // namespace trunnion
