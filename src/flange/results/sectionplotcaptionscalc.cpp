/*
 * Formats three values of a section plot into an asmeout2 caption sheet; the stud length alone is
 * scaled by unit, the weights go in as `p` holds them.
 */
#include "flange/results/sectionplotcaptionscalc.h"

#include "kit/format.h"
#include "kit/units.h"

namespace flange {

kit::CaptionSheet sectionPlotCaptions(const SectionPlot& p, bool si) {
  kit::CaptionSheet sheet;
  const QString w = QStringLiteral("asmeout2");
  sheet.set(w, QStringLiteral("Label115"), kit::Format(kit::units::lengthFactor(si) * p.studLength, "####.##"));
  sheet.set(w, QStringLiteral("Label116"), kit::Format(p.flangeWeight, "####.#"));
  sheet.set(w, QStringLiteral("Label117"), kit::Format(p.boltWeight, "####.#"));
  return sheet;
}

}  // namespace flange
