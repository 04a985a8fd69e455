#include "modules/acoustic/acousticcaptionscalc.h"

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

namespace acoustic {

namespace {

QString cell(const char* stem, int row) { return QString::fromLatin1(stem) + QString::number(row); }

// Enough decimals to tell any two doubles below 1e5 apart.
constexpr int kMostDecimals = 15;

// v with `decimals` places after a lead pattern ("#0" as in "#0.0", "#" as
// in "#.00").
QString fixed(double v, const char* lead, int decimals) {
  return kit::Format(v, QString::fromLatin1(lead) + QLatin1Char('.') + QString(decimals, QLatin1Char('0')));
}

// The fewest decimals, from `decimals` up, at which `apart` holds.
template <class Apart>
int decimalsWhere(int decimals, Apart apart) {
  while (decimals < kMostDecimals && !apart(decimals)) ++decimals;
  return decimals;
}

// A velocity and its limit, "#0.0": a velocity over the limit by less than
// a shown digit takes, with its limit, the decimals that show it above.
int velocityDecimals(const Row& row) {
  if (!row.fast) return 1;
  return decimalsWhere(1, [&row](int d) {
    return kit::Val(fixed(row.velocity, "#0", d)) > kit::Val(fixed(row.vellimit, "#0", d));
  });
}

// A Mach number, "#0.000"; below 1 it never shows 1.000, which would read
// as the choking the note beside it does not report.
QString machText(double mach) {
  const auto belowOne = [mach](int d) { return !(mach < 1.0) || kit::Val(fixed(mach, "#0", d)) < 1.0; };
  return fixed(mach, "#0", decimalsWhere(3, belowOne));
}

// The excess over the sound power limit, "#.00"; an action is never shown
// beside an excess of .00.
QString excessText(double excess) {
  return fixed(excess, "#", decimalsWhere(2, [excess](int d) { return kit::Val(fixed(excess, "#", d)) > 0; }));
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
  s.set(in, QStringLiteral("m0"), machText(r.rows[0].mach));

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
    const int places = velocityDecimals(row);
    s.set(tab, cell("m", k), fixed(row.velocity, "#0", places));
    s.set(tab, cell("ms", k), machText(row.mach));
    s.set(tab, cell("ml", k), fixed(row.vellimit, "#0", places));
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
