#include "kit/ui/stablepalettes.h"

#include <QHash>
#include <QList>

namespace kit {
namespace {

// The colours and styles of every brush of every group, folded.
size_t colourKey(const QPalette& p) {
  size_t h = 0;
  for (int g = 0; g < QPalette::NColorGroups; ++g)
    for (int r = 0; r < QPalette::NColorRoles; ++r) {
      const QBrush& b = p.brush(QPalette::ColorGroup(g), QPalette::ColorRole(r));
      h = qHashMulti(h, quint64(b.color().rgba64()), int(b.style()));
    }
  return h;
}

// A window sets a handful of colours; a program changing them without end
// starts the table again rather than keep them all.
constexpr qsizetype kMostPalettes = 512;

}  // namespace

QPalette stablePalette(const QPalette& p) {
  static QHash<size_t, QList<QPalette>> met;
  static qsizetype count = 0;
  const size_t key = colourKey(p);
  QList<QPalette>& same = met[key];
  for (const QPalette& q : same)
    if (q == p && q.resolveMask() == p.resolveMask()) {
      // The group a control is drawn in (disabled, inactive) is the
      // control's own, not the first one met with these colours'; the
      // cache key does not change with it.
      QPalette drawn = q;
      drawn.setCurrentColorGroup(p.currentColorGroup());
      return drawn;
    }
  if (count >= kMostPalettes) {
    met.clear();
    count = 0;
    return p;
  }
  ++count;
  same.append(p);
  return p;
}

}  // namespace kit
