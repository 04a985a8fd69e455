/*
 * Turns a thermal expansion result into display text without touching a widget. One function fills
 * a caption sheet with the results and wording, another fills one with the cleared text of the
 * same result fields, and two more format single figures. Nothing is kept between calls, so the
 * caller decides when a sheet is applied.
 */
#include "quickcalc/qcalcexpcaptionscalc.h"

#include "kit/format.h"
#include "kit/val.h"

namespace quickcalc {
namespace {
// Built during static initialisation, so the two caption functions must not be called from another
// source file's static initialiser, where W may not be constructed yet.
const QString W = QString::fromLatin1(kQcalcexp);

void setNum(kit::CaptionSheet& s, const char* label, double v) {
  s.set(W, QString::fromLatin1(label), kit::generalText(v));
}
}  // namespace

kit::CaptionSheet qcalcexpCaptions(const ExpEntry& e, const ExpResult& r) {
  kit::CaptionSheet s;
  s.set(W, QStringLiteral("cdestemp"), e.si ? kit::generalText(r.cdestemp) : e.destemp);
  s.set(W, QStringLiteral("cbasetemp"), e.si ? kit::generalText(r.cbasetemp) : e.basetemp);
  setNum(s, "TL", r.design.TL);
  setNum(s, "TU", r.design.TU);
  setNum(s, "explo", r.design.EL);
  setNum(s, "exphi", r.design.EH);
  setNum(s, "TLB", r.base.TL);
  setNum(s, "TUB", r.base.TU);
  setNum(s, "explob", r.base.EL);
  setNum(s, "exphib", r.base.EH);
  s.set(W, QStringLiteral("result"), kit::Format(r.result, QStringLiteral(" #.000")));
  s.set(W, QStringLiteral("resultb"), kit::Format(r.resultb, QStringLiteral(" #.000")));
  s.set(W, QStringLiteral("linexp"), kit::Format(r.linexp, QStringLiteral("0.####e+##")));
  s.set(W, QStringLiteral("netexp"), kit::Format(r.netexp, QStringLiteral("#.0000")));
  s.set(W, QStringLiteral("unitexptext"), kit::Format(r.rate, QStringLiteral(" 0.#####e+##")));
  const QString lin = r.contraction ? QStringLiteral("Lin. Thermal Contraction") : QStringLiteral("Lin. Thermal Expansion");
  s.set(W, QStringLiteral("Label7"), lin);
  s.set(W, QStringLiteral("Label9"), lin);
  s.set(W, QStringLiteral("Label12"),
        r.contraction ? QStringLiteral("Unit Thermal Contraction") : QStringLiteral("Unit Thermal Expansion"));
  return s;
}

kit::CaptionSheet qcalcexpClearedCaptions() {
  kit::CaptionSheet s;
  s.set(W, QStringLiteral("cdestemp"), QStringLiteral("0"));
  s.set(W, QStringLiteral("cbasetemp"), QStringLiteral("0"));
  // Together with the two temperatures above, these are the result fields qcalcexpCaptions writes.
  // A field added there needs its name here too, or this sheet leaves its old value standing.
  for (const char* l : {"netexp", "linexp", "unitexptext", "TL", "TU", "explo", "exphi", "TLB", "TUB", "explob",
                        "exphib", "result", "resultb"})
    s.set(W, QString::fromLatin1(l), QStringLiteral("0.0"));
  return s;
}

QString qcalcexpJacketRate(const ExpResult& r) { return kit::Format(r.meanCoefficient, QStringLiteral(" 0.#####e+##")); }

// The product is in the unit of the typed height: a strain of 0.002 on "500" gives 1.00.
QString qcalcexpSkirtExpansion(double strain, const QString& heightText) {
  return kit::Format(strain * kit::Val(heightText), QStringLiteral(" #0.00"));
}

}  // namespace quickcalc
