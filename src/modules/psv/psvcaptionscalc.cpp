/*
 * Turns the results of the force calculations into caption sheets: the texts of named controls of
 * the PSV window and which frames, rows and pictures are shown. Each builder starts from an empty
 * sheet and returns it, so no widget is touched here. The four result builders return that sheet
 * still empty when the result carries a fatal message. The gas, liquid and rupture sheets leave
 * the sonic display as it is, so the reset sheet has to be applied before a new run.
 */
#include "modules/psv/psvcaptionscalc.h"

#include <cmath>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace psv {

namespace {

const QString kW = QString::fromLatin1(kPsvWindow);

void set(kit::CaptionSheet& s, const char* label, const QString& text) {
  s.set(kW, QString::fromLatin1(label), text);
}
void show(kit::CaptionSheet& s, std::initializer_list<const char*> labels, bool on) {
  for (const char* l : labels) s.show(kW, QString::fromLatin1(l), on);
}

QString oneDecimal(double v) { return kit::Format(v, QStringLiteral(" #.0")); }
QString threeDecimals(double v) { return kit::Format(v, QStringLiteral(" #.000")); }

// The sonic display's open-case rows.
constexpr std::initializer_list<const char*> kOpenMachRows = {"Label73", "Label74", "Label75", "Label76",
                                                               "Label77", "Label78", "Label79"};

// The note of an actual orifice smaller than the required one.
void orificeNote(kit::CaptionSheet& s, const QString& note) {
  set(s, "Lblorifnote", note);
  show(s, {"Lblorifnote"}, !note.isEmpty());
}

}  // namespace

// The upper limit is exclusive: 100000 itself keeps the fixed pattern, 100001 takes the exponent
// one. The lower test uses the magnitude, so -0.003 also reads 0.00, without a sign.
QString forceCaption(double f) {
  if (f > 100000) return kit::Format(f, QStringLiteral(" 0.#### e+##"));
  // " ######.##" writes a force that rounds to 0 as a bare "."
  if (std::fabs(f) < 0.005) return QStringLiteral(" 0.00");
  return kit::Format(f, QStringLiteral(" ######.##"));
}

kit::CaptionSheet gasCaptions(const GasResult& r) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  // Set on each valid run, empty or not, so a note from an earlier run cannot stay.
  orificeNote(s, r.orificeNote);
  set(s, "Lblf1go", forceCaption(r.F1));
  set(s, "Lblf2go", forceCaption(r.F2));
  if (r.open) set(s, "Lblf3go", forceCaption(r.F3));
  set(s, "Lblf4go", forceCaption(r.F4));
  set(s, "Lblf5go", forceCaption(r.F5));
  if (r.open) set(s, "Lblf1f3go", forceCaption(r.F1F3));
  if (r.open) set(s, "Lblfdgo", forceCaption(r.Fd));
  show(s, {"Framerup", "Frameliq"}, false);
  show(s, {"Framego"}, true);
  show(s, {"Label35", "Lblf3go", "Label39", "Imagef3", "Label36", "Lblf1f3go", "Label44", "Label82", "Lblfdgo",
           "Label83", "Imagefd"},
       r.open);
  // Both pictures of a pair follow the same flag, so a change of units leaves none of the other
  // system visible.
  show(s, {"Imagef1met", "Imagef2met"}, r.si);
  show(s, {"Imagef1eng", "Imagef2eng"}, !r.si);
  set(s, "Label72", r.open ? QStringLiteral("For open system: F4= F5= 2Fm")
                           : QStringLiteral("For closed system: F4= F5= 2Fm"));
  // Written in both directions: a run below sonic speed takes away the frame of an earlier
  // warning.
  show(s, {"machframe"}, r.machWarning);
  set(s, "domach", r.machWarning ? QStringLiteral("yes") : QStringLiteral("no"));
  // The exit pressure force still adds to the force of sonic flow: F3 = 500 and Fm = 1200 give
  // 500.0 and 1700.0 in these rows.
  if (r.open) {
    set(s, "Label75", oneDecimal(r.F3));
    set(s, "Label78", oneDecimal(r.F3 + r.Fm));
  }
  show(s, kOpenMachRows, r.open);
  return s;
}

// Fills the sonic display except Label75 and Label78, which gasCaptions writes, so the gas sheet
// has to be applied first.
kit::CaptionSheet machCaptions(const GasResult& r) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  // The mach results cover the gas results whole: what they cover is
  // neither heard nor a Tab stop until the next Execute shows it again.
  show(s, {"Picmach"}, true);
  show(s, {"Framego"}, false);
  set(s, "Label55", threeDecimals(r.Cp));
  set(s, "Label56", threeDecimals(r.rhoc));
  // The API velocity over Mach speed is why these forces are shown: a
  // velocity a hair over takes the digits that show it over, as far as its
  // box holds them.
  const QString pattern = QStringLiteral(" #.0");
  const kit::Boxed boxes[] = {kit::drawnIn(r.vapi, kMachValueTwips, true), kit::drawnIn(r.Mcv, kMachValueTwips, true)};
  // At one decimal, 340.04 against 340.01 would read 340.0 against 340.0 although machWarning is
  // true. The check therefore gets the unrounded pair together with the verdict.
  const kit::ShownCheck v = kit::showCheck({r.vapi, r.Mcv, r.machWarning}, pattern, kit::roomFor(boxes, pattern));
  set(s, "Label61", v.value);
  set(s, "Label62", v.limit);
  set(s, "Label66", oneDecimal(r.Fm));
  set(s, "Label68", oneDecimal(2 * r.Fm));
  return s;
}

kit::CaptionSheet liquidCaptions(const LiquidResult& r) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  orificeNote(s, r.orificeNote);
  set(s, "lblf1lc", forceCaption(r.F1));
  set(s, "lblf4lc", forceCaption(r.F4));
  show(s, {"Imageliqf1met", "Imageapmet"}, r.si);
  show(s, {"Imageliqf1eng", "Imageapeng"}, !r.si);
  show(s, {"Framego", "Framerup"}, false);
  show(s, {"Frameliq"}, true);
  return s;
}

kit::CaptionSheet ruptureCaptions(const RuptureResult& r) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  // A rupture result carries no orifice note; the empty text clears and hides one left by a valve
  // case.
  orificeNote(s, QString());
  set(s, "Lblfrup", forceCaption(r.F));
  show(s, {"Picrupsi"}, r.si);
  show(s, {"Picrupeng"}, !r.si);
  show(s, {"Framego", "Frameliq"}, false);
  show(s, {"Framerup"}, true);
  return s;
}

kit::CaptionSheet killresultsCaptions() {
  kit::CaptionSheet s;
  set(s, "domach", QString());
  show(s, {"Framego", "Picmach", "Frameliq", "Framerup", "Lblorifnote"}, false);
  for (const char* l : {"Label66", "Label68", "Label75", "Label78", "Label55", "Label56", "Label61", "Label62"})
    set(s, l, QStringLiteral("0.0"));
  for (const char* l : {"Lblf1go", "Lblf2go", "Lblf3go", "Lblf4go", "Lblf5go", "Lblf1f3go", "Lblfdgo", "lblf1lc",
                        "lblf4lc", "Lblfrup", "Lblorifnote"})
    set(s, l, QString());
  return s;
}

// Changes label texts only; no entered or calculated value is converted.
kit::CaptionSheet unitCaptions(bool si) {
  struct Row {
    const char* si;
    const char* eng;
    std::initializer_list<const char*> labels;
  };
  // The braced label lists live as long as this array. A Row copied out of the function would
  // point to a list that is gone.
  const Row rows[] = {
      {"deg.C", "deg.F", {"Label15"}},
      {"bar G", "psig", {"Label13", "Label27"}},
      {"kg/hr.", "lb/hr.", {"Label14"}},
      {"mm2.", "in.2.", {"Label17", "Label18"}},
      {"mm.", "in.", {"Label29", "Label11", "Label12", "Label19", "Label20"}},
      {"kg/m3", "lb/ft3", {"Label31", "Label58"}},
      {"m3/sec", "ft.3/sec", {"Label32"}},
      {"bar A", "psi A", {"Label57"}},
      {"m/sec", "ft/sec", {"Label63", "Label64"}},
      {"N.", "lbf.",
       {"Label37", "Label38", "Label39", "Label40", "Label41", "Label44", "Label47", "Label48", "Label51",
        "Label69", "Label70", "Label76", "Label79", "Label83"}},
  };
  kit::CaptionSheet s;
  for (const Row& row : rows)
    for (const char* l : row.labels) set(s, l, QString::fromLatin1(si ? row.si : row.eng));
  return s;
}

}  // namespace psv
