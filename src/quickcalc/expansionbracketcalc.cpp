/*
 * Finds the pair of table points around a temperature and interpolates linearly between them to
 * get the expansion.
 */
#include "quickcalc/expansiontablescalc.h"

namespace quickcalc {

ExpBracket findBracket(ExpTable t, double tempF) {
  const auto pts = expansionPoints(t);
  ExpBracket b;
  // Written as i + 1 because size() - 1 would wrap round on an empty table.
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const bool last = i + 2 == pts.size();
    const double lo = pts[i].tempF, hi = pts[i + 1].tempF;
    if (tempF >= lo && (tempF < hi || (last && tempF <= hi))) {
      b.found = true;
      b.TL = lo;
      b.TU = hi;
      b.EL = pts[i].expansion;
      b.EH = pts[i + 1].expansion;
      return b;
    }
  }
  return b;
}

double interpolate(const ExpBracket& b, double tempF) {
  if (b.TU == b.TL) return b.EH;
  return b.EH - (b.EH - b.EL) * (b.TU - tempF) / (b.TU - b.TL);
}

}  // namespace quickcalc
