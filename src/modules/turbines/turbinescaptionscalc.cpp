#include "modules/turbines/turbinescaptionscalc.h"

#include <algorithm>

#include "kit/format.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace turbines {

namespace {

const char* const kW = kNemaout;
const char* const kDiagStem[9] = {"ottdyfz", "ottdzfy", "ottmx", "ottdxfz", "ottdzfx",
                                  "ottmy",   "ottdxfy", "ottdyfx", "ottmz"};
const char* const kSumCells[6] = {"resfx", "resfy", "resfz", "resmx", "resmy", "resmz"};
const char* const kLimitCells[6] = {"allresfx", "allresfy", "allresfz", "allresmx", "allresmy", "allresmz"};

QString n(const char* stem, int k) { return QString::fromLatin1(stem) + QString::number(k); }

}  // namespace

QString loadText(double v, const QString& pattern, int more) {
  QString p = kit::withMoreDecimals(pattern, more);
  const QString t = kit::Format(v, p);
  if (kit::Val(t) != 0) return t;
  // Zero: the units place written, as "#0." would write it.
  const qsizetype point = p.indexOf(QLatin1Char('.'));
  if (point > 0 && p[point - 1] == QLatin1Char('#')) p[point - 1] = QLatin1Char('0');
  return kit::Format(0.0, p);
}

QString diagCell(int i, int k) { return n(kDiagStem[i], k); }

QString momentCell(int axis, int k) {
  const char* stems[3] = {"lblmmx", "lblmmy", "lblmmz"};
  return n(stems[axis], k);
}

kit::CaptionSheet clearott() {
  kit::CaptionSheet s;
  for (int k = 1; k <= 4; ++k)
    for (int i = 0; i < 9; ++i) s.set(kW, diagCell(i, k), QString());
  for (int k = 1; k <= 4; ++k)
    for (int a = 0; a < 3; ++a) s.set(kW, momentCell(a, k), QString());
  return s;
}

kit::CaptionSheet startOfRun(bool si) {
  kit::CaptionSheet s;
  s.set(kW, "Label29", si ? "N" : "lbf.");
  s.set(kW, "Label39", si ? "N" : "lbf.");
  s.set(kW, "Label40", si ? "N" : "lbf.");
  s.set(kW, "Label30", si ? "Nm" : "lb.ft.");
  s.set(kW, "Label41", si ? "Nm" : "lb.ft");
  s.set(kW, "Label44", si ? "Nm" : "lb.ft");
  s.set(kW, "Label34", si ? "fc = 4.448" : "fc = 1.00");
  s.set(kW, "Label61", si ? "mc = 1.356" : "mc = 1.00");
  s.hide(kW, {"Frame1", "Frame2", "Frame4", "Frame5", "Frame6", "Frame7", "lblfail1", "lblfail2", "lblfail3",
              "lblfail4", "lblfnnote", "lblfnshare"});
  return s;
}

kit::CaptionSheet captions(const Result& r) {
  using kit::Format;
  kit::CaptionSheet s;
  auto put = [&](const QString& l, const QString& t, int colour = -1) {
    s.set(kW, l, t);
    if (colour >= 0) s.color(kW, l, colour);
  };
  // A load and its limit, red when the load is over it (by its size), each
  // with the decimals that show a load a hair over its limit as over it, as
  // far as their boxes (`twips` wide) hold them; past them the load one unit
  // of its last decimal over the limit.
  auto judged = [&](const QString& load, double loadValue, const char* loadPattern, const QString& limit,
                    double limitValue, const char* limitPattern, bool pass, int limitColour, double loadTwips,
                    double limitTwips) {
    const auto shown = [](const char* pattern) {
      return [p = QString::fromLatin1(pattern)](double v, int more) { return loadText(v, p, more); };
    };
    const int room = std::min(kit::roomFor(kit::drawnIn(loadValue, loadTwips), QString::fromLatin1(loadPattern)),
                              kit::roomFor(kit::drawnIn(limitValue, limitTwips), QString::fromLatin1(limitPattern)));
    const kit::ShownCheck t =
        kit::showCheck({loadValue, limitValue, !pass, kit::Fails::Above, true}, shown(loadPattern), shown(limitPattern), room);
    s.set(kW, load, t.value);
    s.check(kW, load, !pass);
    s.set(kW, limit, t.limit);
    s.check(kW, limit, !pass, limitColour, QStringLiteral("exceeded"));
  };
  // 8.4.6.1, nozzles 1 to n; the cells of the others are left as they stand.
  for (int k = 1; k <= r.count; ++k) {
    const NozzleResult& o = r.noz[k - 1];
    put(n("Lblf", k) + QStringLiteral("r"), loadText(o.fr, kBig));
    put(n("Lblm", k) + QStringLiteral("r"), loadText(o.mr, kBig));
    put(n("de", k), Format(o.de, " ###.000"));
    judged(n("frmr3", k), o.v, kBig, n("lblnozzallw", k), o.allow, k == 1 ? "######.#" : kBig, o.pass, kit::kBlack,
           kNozzleLoadTwips, kNozzleAllowTwips);
    for (int i = 0; i < 9; ++i) put(diagCell(i, k), loadText(o.diag[i], kBig));
  }
  for (int k = 1; k <= 4; ++k) {
    const Triple& m = r.mb[k - 1];
    const double v[3] = {m.x, m.y, m.z};
    for (int a = 0; a < 3; ++a) put(momentCell(a, k), kit::generalText(v[a]));
  }
  // 8.4.6.2 directional.
  const bool z = r.shaft == Shaft::Z;
  put("Label46", z ? "Fx <= 100.Dc.fn.fc" : "Fx <= 50.Dc.fn.fc");
  put("Label49", z ? "Fz <= 50.Dc.fn.fc" : "Fz <= 100.Dc.fn.fc");
  put("Label50", z ? "Mx <= 125.Dc.fn.mc" : "Mx <= 250.Dc.fn.mc");
  put("Label52", z ? "Mz <= 250.Dc.fn.mc" : "Mz <= 125.Dc.fn.mc");
  for (int i = 0; i < 6; ++i) {
    judged(kSumCells[i], r.sum[i], kBig, kLimitCells[i], r.limit[i], kAllow, r.dirPass[i], kit::kBlack,
           kDirectionalTwips, kDirectionalTwips);
  }
  // Combined, in English units; SI shows both rows.
  put("resforimp", loadText(r.frcEng, kBig));
  put("resmomimp", loadText(r.mrcEng, kBig));
  if (r.si) {
    put("resfr", loadText(r.frc, kBig));
    put("resmr", loadText(r.mrc, kBig));
  } else {
    put("resfr", QString());
    put("resmr", QString());
  }
  for (const char* l : {"Label54", "Label56"}) s.show(kW, l, r.si);
  for (const char* l : {"resforimp", "resmomimp", "Label55", "Label57"}) s.top(kW, l, r.si ? 1320 : 1080);
  judged("combres", r.c, kAllow, "comballw", r.ac, kAllow, !r.failcombres, kit::kBlue, kCombinedTwips, kCombinedTwips);
  // Verdicts.
  auto verdict = [&](const char* l, bool fail, const char* ok, const char* bad) {
    put(l, QString::fromLatin1(fail ? bad : ok), fail ? kit::kRed : kit::kBlue);
    s.show(kW, l);
  };
  verdict("lblfail1", r.failnozz, "Individual nozzle loads acceptable.", "Individual nozzle(s) overloaded.");
  verdict("lblfail2", r.faildir, "Directional resultants at balance point are acceptable.",
          "Directional resultants at balance point are excessive.");
  verdict("lblfail3", r.failcombres, "Combined resultants at balance point are acceptable.",
          "Combined resultant at balance point is excessive.");
  verdict("lblfail4", r.failany(), "SUMMARY - LOADS ARE ACCEPTABLE.", "SUMMARY - LOADS ARE NOT ACCEPTABLE.");
  put("lblfnnote", r.fnNote ? fnNoteText(r.fnCode) : QString());
  s.show(kW, "lblfnnote", r.fnNote);
  put("lblfnshare", r.fnNote ? fnShareSentences(r).join(QLatin1Char(' ')) : QString());
  s.show(kW, "lblfnshare", r.fnNote);
  // The Nett labels of the diagnostics table follow the moment sums.
  const char* nett[3][2] = {{"Label75", "Label76"}, {"Label77", "Label78"}, {"Label79", "Label80"}};
  for (int a = 0; a < 3; ++a)
    for (const char* l : nett[a]) s.check(kW, l, !r.dirPass[3 + a], kit::kBlack);
  // Results shown; the diagnostics only for an excessive directional resultant.
  for (const char* f : {"Frame1", "Frame2", "Frame4", "Frame5"}) s.show(kW, f);
  s.show(kW, "Frame6", r.faildir);
  return s;
}

QString fnNoteText(double fnCode) {
  return QStringLiteral("The factor 'fn' applied exceeds the Code's own multiple of ") + kit::Format(fnCode, "0.00") +
         QStringLiteral(". Prior to confirming acceptance of these loads, the Vendor's approval (at least for "
                        "the factor 'fn') should be obtained.");
}

QStringList fnShareSentences(const Result& r) {
  auto percent = [](double share) { return kit::Format(100 * share, "0") + QStringLiteral(" %"); };
  QStringList said{QStringLiteral("At the Code's own multiple (fn = ") + kit::Format(r.fnCode, "0.00") +
                   QStringLiteral(") the combined load Fc + (Mc/2) is ") + percent(r.combinedOfCode) +
                   QStringLiteral(" of its limit.")};
  if (r.otherOfCode > 1) {
    static const char* const kDirectional[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
    const QString what = r.otherCheck < 4 ? QStringLiteral("Nozzle %1 FR + (MR/3)").arg(r.otherCheck + 1)
                                          : QStringLiteral("The directional resultant ") +
                                                QLatin1String(kDirectional[r.otherCheck - 4]);
    said << what + QStringLiteral(" is ") + percent(r.otherOfCode) + QStringLiteral(" of its limit.");
  }
  return said;
}

QString reportTitle(const QString& source, const QString& codeTitle) {
  if (source == QLatin1String("api617")) return QStringLiteral("COMPRESSOR NOZZLE LOADS EVALUATION TO ") + codeTitle;
  if (source == QLatin1String("nema")) return QStringLiteral("NOZZLE LOADS EVALUATION TO ") + codeTitle;
  if (source == QLatin1String("api611"))
    return QStringLiteral("STEAM TURBINE NOZZLE LOADS EVALUATION TO ") + codeTitle;
  return QString();
}

}  // namespace turbines
