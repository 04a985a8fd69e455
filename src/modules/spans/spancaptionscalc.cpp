/*
 * Turns finished span results into display text. The detail and slope functions fill a caption
 * sheet keyed by window and control name, and chartCells returns the cells of one chart row. Apart
 * from unit conversion and rounding nothing is calculated, so the numbers shown are those of the
 * run passed in.
 */
#include "modules/spans/spancaptionscalc.h"

#include "kit/format.h"
#include "kit/units.h"

namespace spans {

namespace {

// The slope panel's values to 3 decimals; one of accepted but extreme inputs
// too wide for its 735 to 975 twip caption ("78461278.310" was cut off) in
// the scientific pattern instead.
QString F3(double v) {
  const QString t = kit::Format(v, "#0.000");
  // 1234.567 has 8 characters and stays; 12345.678 has 9 and becomes 1.23E+04.
  return t.size() <= 8 ? t : kit::Format(v, "0.00E+00");
}

}  // namespace

// There is no unit switch here: the values go out in the working units of Size, mm and N/mm,
// except the span, which getresults has already put in the window's unit.
void spanoutCaptions(kit::CaptionSheet& s, const Size& z) {
  const QString p4 = QStringLiteral("#.0000");
  s.set(kSpanout, "wtmin", kit::Format(z.tmin, p4));
  s.set(kSpanout, "wgtpip", kit::Format(z.wpipe, p4));
  s.set(kSpanout, "wgtinsmat", kit::Format(z.winsulmat, p4));
  s.set(kSpanout, "wgtcld", kit::Format(z.wclad, p4));
  s.set(kSpanout, "wgtcon", kit::Format(z.wcont, p4));
  s.set(kSpanout, "wgtins", kit::Format(z.winsul, p4));
  s.set(kSpanout, "wgtnew", kit::Format(z.wtotal, p4));
  s.set(kSpanout, "icor", kit::Format(z.icorr, p4));
  s.set(kSpanout, "zcor", kit::Format(z.zcorr, p4));
  // The suffixes follow the case index of Size: index 2 fills sbpi, defpi, indpi, spanpi and
  // sympi. Changing one order without the other would mislabel loads.
  static const char* const kCase[4] = {"p", "pc", "pi", "pic"};
  for (int i = 0; i < 4; ++i) {
    s.set(kSpanout, QStringLiteral("sb%1").arg(kCase[i]), kit::Format(z.ls[i], "#.0"));
    s.set(kSpanout, QStringLiteral("def%1").arg(kCase[i]), kit::Format(z.ld[i], "#.0"));
    s.set(kSpanout, QStringLiteral("ind%1").arg(kCase[i]), kit::Format(z.li[i], "#.0"));
    s.set(kSpanout, QStringLiteral("span%1").arg(kCase[i]), kit::Format(z.span[i], p4));
    s.set(kSpanout, QStringLiteral("sym%1").arg(kCase[i]), QString(QChar(z.mark[i])));
  }
}

QString minWallText(double mm, bool si) { return kit::Format(mm / factors(si).mmfac, "#.000"); }

kit::CaptionSheet slopeCaptions(const Slope& r, bool si) {
  namespace u = kit::units;
  kit::CaptionSheet s;
  const char* W = kSpanchart;
  s.top(W, "Frame9", 1440);
  s.set(W, "slwtmin", minWallText(r.minwall, si));
  // Weights per length arrive in N/mm and are shown in kg/m or lb/ft.
  const double f = si ? u::kKgmPerNmm : u::kLbftPerNmm;
  s.set(W, "Label68", F3(r.wpipe * f));
  s.set(W, "Label69", F3(r.winsul * f));
  // These four keep the slope formula's imperial units in SI as well.
  s.set(W, "Label59", kit::Format(r.I, "#0.00000"));
  s.set(W, "Label61", kit::Format(r.E, "#0.00000E+00"));
  s.set(W, "Label63", kit::Format(r.wp, "#0.00000"));
  s.set(W, "Label65", kit::Format(r.wpi, "#0.00000"));
  s.set(W, "slspanpos", F3(r.spanSimple[0]));
  s.set(W, "slspanpis", F3(r.spanSimple[1]));
  s.set(W, "slspanpof", F3(r.spanFixed[0]));
  s.set(W, "slspanpif", F3(r.spanFixed[1]));
  // Visibility is set in both directions, so a sheet also undoes what a run of the other option
  // left showing.
  const bool slopes = !r.option2;
  for (const char* n : {"Label79", "Label81", "Label83", "Label85", "slpos", "slpis", "slpof", "slpif"}) {
    s.show(W, n, slopes);
  }
  s.show(W, "Label90", r.option2);
  if (slopes) {
    s.set(W, "Frame9", "Required Slope for Max Allowed Spans:");
    s.set(W, "Label89", "Required Slope Data:");
    s.set(W, "slpos", F3(r.slopeSimple[0]));
    s.set(W, "slpis", F3(r.slopeSimple[1]));
    s.set(W, "slpof", F3(r.slopeFixed[0]));
    s.set(W, "slpif", F3(r.slopeFixed[1]));
    // The spans in feet exist only after a required slope run, so the other branch writes no
    // captions for them.
    s.set(W, "Label71", kit::Format(r.Lsimple[0], "#0.00000"));
    s.set(W, "Label73", kit::Format(r.Lsimple[1], "#0.00000"));
    s.set(W, "Label75", kit::Format(r.Lfixed[0], "#0.00000"));
    s.set(W, "Label77", kit::Format(r.Lfixed[1], "#0.00000"));
  } else {
    s.set(W, "Frame9", "Maximum Span for Defined slope:");
    s.set(W, "Label89", "Maximum Span Data:");
  }
  s.show(W, "Frame9");
  return s;
}

QStringList chartCells(const Size& z, double odMm, double wallMm, bool si) {
  const double mmfac = factors(si).mmfac;
  QStringList c{kit::Format(odMm / mmfac, "#.000"), kit::Format(wallMm / mmfac, "#.000")};
  // The columns swap the middle cases: pipe, with insulation, with contents, then all. A
  // stress-governed span of 6.096 reads "6.096  *".
  for (int i : {0, 2, 1, 3}) c << kit::Format(z.span[i], "#.000") + "  " + QChar(z.mark[i]);
  return c;
}

}  // namespace spans
