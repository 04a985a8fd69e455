/*
 * Turns the results of the blind, cap, mitre and reducer calculations into caption sheets: which
 * label of which window gets which text, colour and visibility. Each builder starts an empty
 * kit::CaptionSheet, fills it from the result it is given and returns it, so the builders share no
 * changing state. No strength rule is worked out here; the flags in the result decide the colours
 * and notes, and the code chooses wording and decimals to agree with them. The fatal refusal of a
 * blind, cap or reducer result is not read, so the caller has to deal with it before asking for
 * captions. A mitre result carries its own stage and stop message, and both finished and stopped
 * runs are shown.
 */
#include "modules/components/componentscaptionscalc.h"

#include <QMap>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace components {

namespace {

// Reads the bytes as Latin-1, one character each, so a literal passed here must not hold UTF-8
// sequences for characters outside ASCII.
QString L(const char* s) { return QString::fromLatin1(s); }

// Used for ratios as well as lengths: the reducer's P/SE values go through the same three decimals
// as its walls.
const QString k3 = QStringLiteral(" ##0.000");

}  // namespace

// Takes tmin as it stands: a refused result still holds the default 0, which would be printed like
// a real thickness.
kit::CaptionSheet blindCaptions(const BlindResult& r, bool si) {
  kit::CaptionSheet s;
  const QString w = L(kVaricomp);
  s.set(w, QStringLiteral("Label39"), L(kBlindNote));
  s.show(w, QStringLiteral("Picture3"));
  s.set(w, QStringLiteral("Label36"), QStringLiteral("Minimum thk.   t(min) ="));
  s.set(w, QStringLiteral("Label40"), kit::Format(r.tmin, k3));
  s.set(w, QStringLiteral("Label42"), si ? QStringLiteral("mm.") : QStringLiteral("in."));
  s.show(w, QStringLiteral("Frame6"));
  return s;
}

// A CEN result blanks the four values and keeps only its note; an ASME result fills them and may
// add a range warning, both as a mark on the tmin label and as text in capnote.
kit::CaptionSheet capCaptions(const CapResult& r) {
  kit::CaptionSheet s;
  const QString w = L(kVaricomp);
  const char* const values[] = {"Label45", "Label52", "Label53", "Label54"};
  if (r.cen) {
    // The CEN draft's head rules are not in the program: no values stand.
    for (const char* v : values) s.set(w, L(v), QString());
    s.set(w, QStringLiteral("Label41"), L(kCenCapNote));
  } else {
    // Paired with the label list by index, so the two arrays must keep the same order: Label45
    // takes Di, Label52 R, Label53 r and Label54 tmin. A bore of 200 gives 200, 180 and 34 for the
    // first three.
    const double nums[] = {r.Di, r.R, r.r, r.tmin};
    for (int i = 0; i < 4; ++i) s.set(w, L(values[i]), kit::Format(nums[i], k3));
    s.set(w, QStringLiteral("Label41"), L(kAsmeCapNote));
  }
  // Red past UG-32(d)'s range, or past where a thin head's formula holds,
  // back to black at the next run inside them.
  const bool thick = !r.cen && (r.pastSixth || r.pastPse);
  // Called on every run, with the flag false as well, because that is what takes the mark off
  // again. When both conditions hold, the thin-head wording wins over the UG-32(d) one, the same
  // precedence as in capRangeNote.
  s.check(w, QStringLiteral("Label54"), r.belowUG32d || thick, kit::kBlack,
          L(thick ? kCapPastThinHead : kCapPastRange));
  const QString note = capRangeNote(r);
  // An empty note writes no text and only hides the label, so wording from an earlier run cannot
  // stay in view.
  if (!note.isEmpty()) s.set(w, QStringLiteral("capnote"), note);
  s.show(w, QStringLiteral("capnote"), !note.isEmpty());
  s.show(w, QStringLiteral("Frame2"));
  return s;
}

// Returns an empty string when there is nothing to warn of, which capCaptions uses to hide the
// label. The thin-head limits are tested first and return at once, so the Appendix 1-4(f) note
// appears only for a head inside them.
QString capRangeNote(const CapResult& r) {
  if (r.cen) return {};
  if (r.pastSixth || r.pastPse) {
    // Each limit with the decimals that keep it on its side.
    QStringList past;
    // Three decimals are the starting point; more are added when rounding would contradict the
    // stated comparison. A P/SE of 0.3852 would otherwise read "0.385 > 0.385".
    const kit::ShowWith three = kit::formatted(QStringLiteral("0.000"));
    // Equality already counts here, unlike the P/SE limit below: with D 114.3 the limit is 19.05,
    // and a tr of exactly 19.05 is past it. The bound kind passed on must match the sign in the
    // text.
    if (r.pastSixth)
      past << QStringLiteral("tr %1 >= D/6 = %2")
                  .arg(kit::againstStatedBounds(r.tr, three, {{r.sixthD, kit::Fails::AtOrAbove}}, kit::kMostMoreDecimals),
                       kit::Format(r.sixthD, QStringLiteral("0.000")));
    if (r.pastPse)
      past << QStringLiteral("P/SE %1 > 0.385")
                  .arg(kit::againstStatedBounds(r.pse, three, {{kThinHeadMostPse, kit::Fails::Above}},
                                                kit::kMostMoreDecimals));
    // With both limits passed the two findings are joined by a comma and share one closing
    // explanation.
    return past.join(QStringLiteral(", ")) + QStringLiteral(": ") + QString::fromLatin1(kCapPastThinHead) +
           QLatin1Char('.');
  }
  if (!r.belowUG32d) return {};
  // The ratio with the decimals that keep it on its side of 0.002.
  const QString tsL = kit::againstStatedBounds(r.tsL, kit::formatted(QStringLiteral("0.0000")),
                                               {{kUG32dLeastTsL, kit::Fails::Below}}, kit::kMostMoreDecimals);
  QString note = QStringLiteral("ts/L %1 < 0.002: App. 1-4(f) must also be met; not checked").arg(tsL);
  // Nesting this under belowUG32d loses nothing: L/ts above 2000 means ts/L below 0.0005, which is
  // already under 0.002.
  if (r.beyond14f) {
    // The result stores ts/L, so the reciprocal is taken for the text: 0.0004 is shown as 2500.
    // The flag guards the division, since this line is reached only for a ratio past the limit.
    const QString Lts = kit::againstStatedBounds(1 / r.tsL, kit::formatted(QStringLiteral("#0")),
                                                 {{k14fMostLts, kit::Fails::Above}}, kit::kMostMoreDecimals);
    return note + QStringLiteral(", and it holds only to L/t 2000 (here %1).").arg(Lts);
  }
  return note + QStringLiteral(" (it needs the yield strength).");
}

// Fills two windows at once: the mitre results window w, chosen by code, and the summary v in
// Varicomp. Fixed captions come first, then values as far as r.stage and the has-flags allow. A
// complete run returns early; any other falls through to the stop path at the end.
kit::CaptionSheet mitreCaptions(const MitreResult& r) {
  kit::CaptionSheet s;
  const QString w = L(r.cen ? kCenmitreout : kB313mitreout);
  const QString v = L(kVaricomp);
  // Writes to the results window only and leaves the shown map alone; text that the summary copies
  // must go through put instead.
  auto set = [&](const char* n, const QString& t) { s.set(w, L(n), t); };
  const QString len = r.si ? QStringLiteral("mm.") : QStringLiteral("in.");
  const QString pres = r.si ? QStringLiteral("bar G.") : QStringLiteral("psi.");
  // A run starts from the window as loaded: every value label empty.
  for (const char* n : {"Label11", "Label13", "Label14", "Label33", "Label15", "Label16", "Label17", "Label19",
                        "Label20", "Label27", "Label28"})
    set(n, QString());
  set("Label32", QStringLiteral("Label32"));
  for (const char* n : {"Label4", "Label21", "Label22", "Label34"}) set(n, len);
  for (const char* n : {"Label23", "Label24", "Label25", "Label2"}) set(n, pres);
  // What a freshly loaded window shows in the labels the mirror reads.
  QMap<QString, QString> shown = {{"Label29", ""}, {"Label30", ""}, {"Label8", "Max Allowable Pressure"},
                                  {"Label18", ""}, {"Label2", pres}, {"Label1", "Minimum wall thk."},
                                  {"Label3", "Minimum rad. R1"}, {"r2", ""}, {"Label11", ""},
                                  {"Label13", ""}, {"Label14", ""}, {"Label4", len},
                                  {"Label21", len}, {"Label22", len}, {"Label32", "Label32"},
                                  {"Label31", "sifi and sifo:"}, {"Label28", ""}};
  // Sets the label and records its text in shown, from which the summary is copied. Using set for
  // a mirrored label would leave the summary with the older text.
  auto put = [&](const char* n, const QString& t) {
    set(n, t);
    shown[L(n)] = t;
  };
  if (r.cen) {
    put("Label5", QStringLiteral("Allow. pres.    6.2.3.3-1"));
    put("Label6", QStringLiteral("Allow. pres.    6.2.3.3-2"));
    put("Label7", QStringLiteral("Allow. pres.    6.2.3.4-1"));
    put("r2", QStringLiteral("Mean Dia.    Dm:"));
  } else {
    put("Label26", QStringLiteral("r2( 1 + tan (theta)"));
    put("r2", QStringLiteral("Mid wall rad. r2"));
    put("Label5", QStringLiteral("Allow. pressure, eq. 4a"));
    put("Label6", QStringLiteral("Allow. pressure, eq. 4b"));
    put("Label7", QStringLiteral("Allow. pressure, eq. 4c"));
  }
  put("Label29", L(kAcceptable));
  put("Label30", QString());
  put("Label18", QString());
  // Puts the normal colour back before any verdict, so red from an earlier stopped or failed run
  // is not carried over; the failure branches below then colour over it.
  for (const char* n : {"Label29", "Label30", "Label13", "Label18"}) s.color(w, L(n), kit::kBlue);
  for (const char* n : {"Label63", "Label67", "Label71", "Label69", "Label70"}) s.color(v, L(n), kit::kBlue);
  // Varicomp's summary label <- results label.
  static const std::pair<const char*, const char*> mirror[] = {
      {"Label69", "Label29"}, {"Label70", "Label30"}, {"Label63", "Label8"},  {"Label67", "Label18"},
      {"Label71", "Label2"},  {"Label64", "Label1"},  {"Label65", "Label3"},  {"Label66", "r2"},
      {"Label74", "Label11"}, {"Label75", "Label13"}, {"Label76", "Label14"}, {"Label77", "Label4"},
      {"Label78", "Label21"}, {"Label79", "Label22"}, {"Label80", "Label32"}, {"Label81", "Label31"},
      {"Label82", "Label28"}};
  // Copies what shown holds at the moment of the call, so values put later need another copy. A
  // label absent from the map gives an empty string.
  auto mirrorAll = [&] {
    for (const auto& [to, from] : mirror) s.set(v, L(to), shown.value(L(from)));
  };
  // This first copy gives the summary its captions, units and empty values, and must follow the
  // puts above, which choose the r2 caption by code. A stopped run refreshes only some of these
  // afterwards.
  mirrorAll();

  // The stages are cumulative: each frame stays visible at every later stage, so Complete shows
  // all three and Opened none.
  const bool geometry = r.stage != MitreStage::Opened;
  const bool pressures = r.stage == MitreStage::Pressures || r.stage == MitreStage::Complete;
  const bool complete = r.stage == MitreStage::Complete;
  s.show(w, QStringLiteral("Frame1"), geometry);
  s.show(w, QStringLiteral("Frame2"), pressures);
  s.show(w, QStringLiteral("Frame3"), complete);
  if (geometry) put("Label11", kit::Format(r.wall, QStringLiteral(" ##0.00")));
  // The minimum radius and the allowable pressure beside the typed R1 and P
  // they are held against, with the digits that show a shortfall a hair
  // short as one (R1min 500.004 is no " 500.00" beside R1 500, "not met").
  // Each is shown in the mitre window and in Varicomp's summary: its digits
  // are what the narrower box holds; past them the computed number reads one
  // unit of its last decimal past the typed one.
  const kit::ShowWith typed = [](double v, int) { return kit::generalText(v); };
  const auto room = [](double v, const QString& pattern) {
    return kit::roomFor(kit::drawnIn(v, kSummaryValueTwips), pattern);
  };
  const QString radius = QStringLiteral(" ###0.00"), pressure = QStringLiteral(" ##0.00");
  // R1 is the checked value and R1min the limit. R1 is printed as typed, so it is the limit whose
  // digits may change, and the limit text is the part used.
  if (r.hasR1min)
    put("Label13", kit::showCheck({r.R1, r.R1min, r.radiusRed, kit::Fails::Below, false, kit::Moves::Limit}, typed,
                                  kit::formatted(radius), room(r.R1min, radius))
                       .limit);
  // Only the failing case is marked; a passing run keeps the blue set above.
  if (r.radiusRed) s.check(w, QStringLiteral("Label13"), true, kit::kBlue, QStringLiteral("not met"));
  if (r.hasR2) put("Label14", kit::Format(r.r2, QStringLiteral(" ###0.00")));
  if (pressures) {
    put("Label15", kit::Format(r.p1, QStringLiteral(" ##0.00")));
    put("Label16", kit::Format(r.p2, QStringLiteral(" ##0.00")));
    put("Label17", kit::Format(r.p3, QStringLiteral(" ##0.00")));
  }
  // The roles are the reverse of the radius check: the computed Pmax is the value and the typed P
  // the limit, so the value text is used. With P 10 and Pmax 9.998, two decimals would print 10.00
  // and hide the shortfall.
  if (r.hasPmax)
    put("Label18", kit::showCheck({r.Pmax, r.P, r.pressureRed, kit::Fails::Below}, kit::formatted(pressure), typed,
                                  room(r.Pmax, pressure))
                       .value);
  if (r.pressureRed) {
    const QString below = QStringLiteral("below design pressure");
    s.check(w, QStringLiteral("Label18"), true, kit::kBlue, below);
    // Marks the whole summary line, since Label63 holds its caption, Label67 the pressure and
    // Label71 the unit.
    for (const char* n : {"Label63", "Label67", "Label71"}) s.check(v, L(n), true, kit::kBlue, below);
  }
  if (complete) {
    put("Label33", kit::Format(r.M, QStringLiteral(" ##0.00")));
    const char* spacing = r.cen ? (r.wide ? "Annex E-wide spaced" : "Annex E-close spaced")
                                : (r.wide ? "App. D - wide spaced" : "App. D - close spaced");
    put("Label32", L(spacing));
    put("Label19", kit::Format(r.h, QStringLiteral(" #0.000")));
    put("Label20", kit::Format(r.s, QStringLiteral(" ###0.00")));
    // The CEN draft has no spacing limit B.
    put("Label27", r.cen ? QString() : kit::Format(r.B, QStringLiteral(" ###0.00")));
    put("Label28", kit::Format(r.i, QStringLiteral(" #0.000")));
    // The second copy has to come after the last put, so that the summary gets every computed
    // value; returning here keeps the stop texts below out of a finished run.
    mirrorAll();
    return s;
  }
  // The stop path.
  s.set(v, QStringLiteral("Label80"), QStringLiteral(" "));
  // Label82 stands for the stress intensification factor, which a stopped run never shows. Label80
  // is overwritten just above because the first copy gave it the placeholder text "Label32".
  s.set(v, QStringLiteral("Label82"), QStringLiteral("N/A"));
  s.color(w, QStringLiteral("Label29"), kit::kRed);
  s.color(w, QStringLiteral("Label30"), kit::kRed);
  // Going through put also records the text in shown, which the copies below rely on.
  put("Label29", L(kStopped));
  put("Label30", r.stop);
  s.color(v, QStringLiteral("Label69"), kit::kRed);
  s.color(v, QStringLiteral("Label70"), kit::kRed);
  // Only the stop heading, its message, the minimum radius and the allowable pressure are copied
  // again. The wall and r2 stay empty in the summary even when the results window shows them.
  for (const auto& [to, from] : {std::pair{"Label69", "Label29"}, std::pair{"Label70", "Label30"},
                                 std::pair{"Label75", "Label13"}, std::pair{"Label67", "Label18"}})
    s.set(v, L(to), shown.value(L(from)));
  return s;
}

// Shows required and available walls side by side without a pass or fail mark; the only verdict
// made here is the 30 degree limit on the half-apex angle.
kit::CaptionSheet redCaptions(const RedResult& r, bool si) {
  kit::CaptionSheet s;
  const QString w = L(kB313redout);
  auto set = [&](const char* n, const QString& t) { s.set(w, L(n), t); };
  const QString len = si ? QStringLiteral("mm.") : QStringLiteral("in.");
  const QString area = si ? QStringLiteral("mm2.") : QStringLiteral("in2.");
  for (const char* n : {"Label6", "Label7", "Label8", "Label33", "Label34", "Label35", "Label36"}) set(n, len);
  for (const char* n : {"Label55", "Label56", "Label57", "Label58", "Label61", "Label62", "Label65", "Label66"})
    set(n, area);
  set("Label17", kit::Format(r.alpha, QStringLiteral(" #0.000")));
  const std::pair<const char*, double> values[] = {
      {"Label18", r.tLarge},     {"Label19", r.tSmall},     {"Label20", r.tConeLarge},
      {"Label21", r.tConeSmall}, {"Label22", r.availLarge}, {"Label24", r.availSmall},
      {"Label23", r.availCone},  {"Label26", r.pseLarge},   {"Label41", r.pseSmall}};
  for (const auto& [n, x] : values) set(n, kit::Format(x, k3));
  // The Appendix 1-5 rows need Tables 1-5.1 and 1-5.2.
  for (const char* n : {"Label25", "Label42", "Label27", "Label43", "Label69", "Label40", "Label28", "Label29",
                        "Label30", "Label31", "Label32", "Label44", "Label45", "Label46", "Label47", "Label48",
                        "Label38"})
    set(n, QString());
  set("Label37", L(kNoJunctionCheck));
  // Runs with the flag false too, so a later reducer with a smaller angle goes back to black.
  s.check(w, QStringLiteral("Label17"), r.coneBeyond30, kit::kBlack, L(kConePastRange));
  if (r.coneBeyond30) {
    // An angle of 30.0004 would round to 30.000 and contradict the "> 30" in the sentence, so it
    // gets the decimals needed. Label38 is blanked in the loop above, which clears an old warning;
    // this text must therefore be set after it.
    const QString alpha = kit::againstStatedBounds(r.alpha, kit::formatted(QStringLiteral("#0.000")),
                                                   {{kConeMostAlphaDeg, kit::Fails::Above}}, kit::kMostMoreDecimals);
    set("Label38", QStringLiteral("Half-apex angle alpha %1 deg > 30: App. 1-4(e) does not apply; the cone walls "
                                  "need App. 1-5(g) and are not checked.")
                       .arg(alpha));
  }
  return s;
}

// Supplies the title and the four input captions that change with component and code. Only the
// mitre and the reducer look at cen; a blind or a cap gets the same texts either way.
kit::CaptionSheet titleCaptions(Component c, bool cen) {
  kit::CaptionSheet s;
  const QString w = L(kVaricomp);
  struct Row {
    const char *title, *l4, *l2, *l5, *l3;
  };
  // Each case that reaches the end assigns all five members by position: title, then the captions
  // for factor, diameter, stress and wall. A new component must fill the row or return early, or
  // its captions come out empty.
  Row row{};
  switch (c) {
    case Component::None:
      // An empty sheet sets nothing, so with no component chosen no caption is changed.
      return s;
    case Component::Blind:
      row = {"Line Blind (trapped between flanges) to ASME B31.3 (2012) Section 304.5.3.",
             "Joint Eff. factor     E:", "Pipe Outside Dia.  D:", "Allowable Stress      S:",
             "Wall Thickness       t:"};
      break;
    case Component::Mitre:
      row = cen ? Row{"Mitre Elbow to CEN prEN IPMA-3 DRAFT (June 1997)  Section 6.2.3.", "Quality Factor         Z:",
                      "Pipe Outside Dia.  Do:", "Allowable Stress     f:", "Wall Thk.  (T)    e.ord:"}
                : Row{"Mitre Elbow to ASME B31.3 (2012) Section 304.2.3 (Internal Pres.)",
                      "Quality Factor          E:", "Pipe Outside Dia.    D:", "Allowable Stress     S:",
                      "Wall Thickness        t:"};
      break;
    case Component::Red:
      // The CEN reducer gets only a title; returning here keeps the half-filled row from blanking
      // the input captions.
      if (cen) {
        s.set(w, QStringLiteral("Label62"),
              QStringLiteral("Concentric Reducer to CEN prEN IPMA-3 DRAFT (June 1997)  Section 6.2.4."));
        return s;
      }
      row = {"Conc. Reducer to ASME VIII Div. 1 (2013) UG-32 and App. 1-5. (Internal Pres.)",
             "Quality Factor          E:", "Pipe Outside Dia.    D:", "Allowable Stress      S:",
             "Wall Thickness        t:"};
      break;
    case Component::Cap:
      row = {"Elliptical Cap to ASME VIII Div. 1 (2013)  Section UG-32(d) (Pres. on concave side).",
             "Quality Factor          E:", "Pipe Outside Dia.   D:", "Allowable Stress      S:",
             "Wall Thickness       t:"};
      break;
  }
  s.set(w, QStringLiteral("Label62"), L(row.title));
  s.set(w, QStringLiteral("Label4"), L(row.l4));
  s.set(w, QStringLiteral("Label2"), L(row.l2));
  s.set(w, QStringLiteral("Label5"), L(row.l5));
  s.set(w, QStringLiteral("Label3"), L(row.l3));
  return s;
}

// Relabels units only and converts no entered number. Labels whose unit depends on a choice are
// put in the sheet only when that choice calls for it, and otherwise are left out of it.
kit::CaptionSheet unitCaptions(bool si, const UnitState& u) {
  kit::CaptionSheet s;
  const QString w = L(kVaricomp);
  const QString len = si ? QStringLiteral("mm.") : QStringLiteral("in.");
  const QString stress = si ? QStringLiteral("MPa") : QStringLiteral("psi");
  // The scale is part of the unit: 200 under the SI caption means 200 000 MPa. Label73 is set
  // separately below because its SI text has no point after MPa.
  const QString modulus = si ? QStringLiteral("MPa.x 10^3") : QStringLiteral("psi x 10^6");
  auto set = [&](std::initializer_list<const char*> names, const QString& t) {
    for (const char* n : names) s.set(w, L(n), t);
  };
  set({"label10", "Label9", "Label47", "Label22", "Label30", "Label49", "Label34", "Label35", "Option5", "Option7",
       "Option3", "Label42", "Label55", "Label56", "Label57", "Label58", "Label100", "Label101", "Label103",
       "Label97"},
      len);
  set({"Label12", "Label32", "Label37", "Label108"}, stress);
  set({"Label14"}, si ? QStringLiteral("barG.") : QStringLiteral("psi"));
  // A blind takes the length unit whatever option5 says, because its tol entry is the gasket
  // diameter and never a percentage.
  if (u.option5 || u.component == Component::Blind) set({"Label13"}, len);
  if (u.option7) set({"Label33"}, len);
  if (u.option3) set({"Label38"}, len);
  set({"Label93"}, si ? QStringLiteral("mm4.") : QStringLiteral("in4."));
  set({"Label95"}, si ? QStringLiteral("mm2.") : QStringLiteral("in2."));
  set({"Label73"}, si ? QStringLiteral("MPa x 10^3") : QStringLiteral("psi x 10^6"));
  set({"Label83", "Label84", "Label109"}, modulus);
  if (u.component == Component::Mitre) set({"Label15"}, QStringLiteral("deg."));
  // Label15 changes its quantity with the component: the theta entry is the cut angle of a mitre
  // but the large-end axial load of a reducer, a force per unit length.
  if (u.component == Component::Red) set({"Label15", "Label88"}, si ? QStringLiteral("N/mm.") : QStringLiteral("lbf/in."));
  return s;
}

}  // namespace components
