#include "modules/acoustic/acousticcaptionscalc.h"

#include <algorithm>
#include <iterator>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace acoustic {

namespace {

QString cell(const char* stem, int row) { return QString::fromLatin1(stem) + QString::number(row); }

// The width of a column's cells.
double columnTwips(const char* stem) {
  for (size_t c = 0; c < std::size(kColumns); ++c)
    if (QLatin1String(kColumns[c]) == QLatin1String(stem)) return kColumnTwips[c];
  Q_ASSERT(false);
  return 0;
}

// A Mach number, "#0.000", in a box of `twips` (framed or not); below 1 it never shows
// 1.000, which would read as the choking the note beside it does not report.
QString machText(double mach, double twips, bool framed) {
  const QString pattern = QStringLiteral("#0.000");
  return kit::againstStatedBounds(mach, kit::formatted(pattern), {{1.0, kit::Fails::AtOrAbove}},
                                  kit::roomFor(kit::drawnIn(mach, twips, framed), pattern));
}

// The excess over the sound power limit, "#.00"; an action is never shown
// beside an excess of .00.
QString excessText(double excess) {
  const QString pattern = QStringLiteral("#.00");
  return kit::againstStatedBounds(excess, kit::formatted(pattern), {{0.0, kit::Fails::Above}},
                                  kit::roomFor(kit::drawnIn(excess, columnTwips("overdb")), pattern));
}

}  // namespace

kit::CaptionSheet acousticCaptions(const Result& r) {
  kit::CaptionSheet s;
  if (!r.fatal.isEmpty()) return s;
  const QString in = QString::fromLatin1(kInputWindow);
  const QString tab = QString::fromLatin1(kTableWindow);

  // A fresh table: every cell "0.0", velocities and limits black.
  for (const char* stem : kColumns)
    for (int row = 0; row <= kSections; ++row) s.set(tab, cell(stem, row), QStringLiteral("0.0"));
  for (int row = 0; row <= kSections; ++row) {
    s.color(tab, cell("m", row), kit::kBlack);
    s.color(tab, cell("ml", row), kit::kBlack);
  }

  const QString sspl0 = kit::Format(r.sourcepwl(), QStringLiteral("#.00"));
  s.set(in, QStringLiteral("sspl0"), sspl0);
  // spl0 is the caption of sspl0 formatted again: the same digits with a
  // leading zero below 1.
  s.set(tab, QStringLiteral("spl0"), kit::Format(kit::Val(sspl0), QStringLiteral("#0.00")));
  s.set(in, QStringLiteral("d1c"), kit::generalText(r.rows[0].diaM * kit::units::kMmPerM));
  s.set(in, QStringLiteral("m0"), machText(r.rows[0].mach, kSourceMachTwips, true));

  for (int k = 0; k <= r.sectioncount; ++k) {
    const Row& row = r.rows[k];
    if (k > 0) s.set(tab, cell("spl", k), kit::Format(row.pwl, QStringLiteral("#0.00")));
    if (row.over) {
      s.set(tab, cell("overdb", k), excessText(row.excess));
      s.set(tab, cell("act", k), QStringLiteral("Action ") + row.act);
      // The length is held as "#0.0" text and then shown with "#.00".
      s.set(tab, cell("ds", k),
            row.act == 'E' ? QStringLiteral("N/A")
                           : kit::Format(kit::Val(kit::Format(row.length, QStringLiteral("#0.0"))),
                                         QStringLiteral("#.00")));
    } else {
      s.set(tab, cell("act", k), QStringLiteral("None"));
    }
    // A velocity and its limit, "#0.0": a velocity over the limit by less
    // than a shown digit takes, with its limit, the decimals that show it above.
    const QString speed = QStringLiteral("#0.0");
    const int room = std::min(kit::roomFor(kit::drawnIn(row.velocity, columnTwips("m")), speed),
                              kit::roomFor(kit::drawnIn(row.vellimit, columnTwips("ml")), speed));
    const kit::ShownCheck velocity = kit::showCheck({row.velocity, row.vellimit, row.fast}, speed, room);
    s.set(tab, cell("m", k), velocity.value);
    s.set(tab, cell("ms", k), machText(row.mach, columnTwips("ms"), false));
    s.set(tab, cell("ml", k), velocity.limit);
    if (row.fast) {
      s.check(tab, cell("m", k), true, kit::kBlue, QStringLiteral("over velocity limit"));
      s.check(tab, cell("ml", k), true, kit::kBlue, QStringLiteral("exceeded"));
    }
  }

  for (int k = 0; k <= kSections; ++k)
    s.set(tab, cell(kChokeNote, k), k <= r.sectioncount && r.rows[k].chokes ? QString::fromLatin1(kChokes) : QString());

  s.set(in, QStringLiteral("Label17"), r.spExceeded ? QString::fromLatin1(kSpExceeded) : QString());
  s.set(in, QStringLiteral("Label18"), r.aboveGraph ? QString::fromLatin1(kAboveGraph) : QString());
  s.set(in, QStringLiteral("Label19"), r.belowGraph ? QString::fromLatin1(kBelowGraph) : QString());

  s.show(tab, QStringLiteral("Frame1"), r.modify);
  s.show(tab, QStringLiteral("Frame2"), r.redesign);
  s.show(tab, QStringLiteral("Frame3"), r.overmach);
  s.show(tab, QStringLiteral("Label27"), !r.overmach);  // seen exactly while Frame3 is hidden
  s.set(tab, QStringLiteral("Label15"), QString::fromLatin1(r.spExceeded ? kSpFailed : kSpComplied));
  s.set(tab, QStringLiteral("Label14"), QString::fromLatin1(r.overmach ? kVelFailed : kVelComplied));
  s.set(tab, QStringLiteral("overmach"), r.overmach ? QStringLiteral("yes") : QString());
  return s;
}

}  // namespace acoustic
