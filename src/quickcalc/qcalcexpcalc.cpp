#include "quickcalc/qcalcexpcalc.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

#include "kit/format.h"
#include "kit/inputranges.h"
#include "kit/units.h"
#include "kit/val.h"

namespace quickcalc {
namespace {

using kit::units::kDegFAtZeroC;
using kit::units::kDegFPerDegC;

constexpr std::array<ExpMaterial, 9> kMaterials{{
    {"Carbon Steel", 100, ExpTable::carbonsteel, -325, 1400, "Carbon Steel"},
    {"Moly Steel", 200, ExpTable::carbonsteel, -325, 1400, "Moly Steel"},
    {"Low Chrome to 3Cr-Mo", 300, ExpTable::carbonsteel, -325, 1400, "Low Chrome to 3Cr-Mo"},
    {"5Cr-Mo thru 9Cr -Mo Steel", 400, ExpTable::cr5and9, -325, 1400, "5Cr-Mo thru 9Cr-Mo "},
    {"Austenitic Stainless", 500, ExpTable::austen, -325, 1500, "Austenitic St. Stl"},
    {"12Cr, 17Cr and 27Cr Steel", 600, ExpTable::hichrome, -325, 1400, "12Cr, 17Cr and 27Cr "},
    {"25Cr-20Ni Stainless Steel", 700, ExpTable::chrome25, 70, 1400, "25Cr-20Ni St. Steel "},
    {"3.5% Ni Steel", 800, ExpTable::Nickel35, -325, 1000, "3.5% Ni Steel "},
    {"Aluminium", 900, ExpTable::aluminium, -325, 600, "Aluminium"},
}};

// Strain per (in. per 100 ft): 100 ft of 12 in.
constexpr double kInPer100Ft = 100 * kit::units::kInPerFt;
constexpr double kMmPer100M = 100 * kit::units::kMmPerM;

bool holdsNumber(const QString& s) {
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  return s.contains(digit);
}

// deg F of an entry: SI converted and written as a plain number; English as typed.
double toF(const QString& text, bool si) {
  if (!si) return kit::Val(text);
  const double f = kit::Val(text) * kDegFPerDegC + kDegFAtZeroC;
  // Beyond double range (1e308 C) the text would not read back: keep the
  // infinity, which the range check refuses.
  return std::isfinite(f) ? kit::Val(kit::generalText(f)) : f;
}

// deg F at which the material's table is read: a deg C entry at the deg C
// heading of the table's first or last row is that row's.
double tableF(const QString& text, bool si, const ExpMaterial& m) {
  if (si)
    for (double endF : {m.lowerF, m.upperF})
      if (kit::units::atDegCHeading(kit::Val(text), kit::units::degCHeading(endF))) return endF;
  return toF(text, si);
}

}  // namespace

std::span<const ExpMaterial> expMaterials() { return kMaterials; }

const ExpMaterial* expMaterial(int code) {
  for (const auto& m : kMaterials)
    if (m.code == code) return &m;
  return nullptr;
}

QString matlistItem(const ExpMaterial& m) {
  return QString::fromLatin1(m.name).leftJustified(47, QLatin1Char(' '), true) + QString::number(m.code);
}

int matlistCode(const QString& item) { return static_cast<int>(kit::Val(item.mid(39))); }

double expUnitFactor(bool si) { return si ? kMmPer100M : kInPer100Ft; }

ExpRefusal expPrecheck(const ExpEntry& e) {
  // 0 is a temperature; "", "-", "." are not (they would read as 0).
  if (!holdsNumber(e.destemp)) return {QString::fromLatin1(kExpNotEntered), QStringLiteral("destemp")};
  if (!holdsNumber(e.basetemp)) return {QString::fromLatin1(kExpNotEntered), QStringLiteral("basetemp")};
  if (kit::Val(e.basetemp) == kit::Val(e.destemp)) return {QString::fromLatin1(kExpNoGradient), QString()};
  if (e.code < 100 || e.code > 900 || !expMaterial(e.code))
    return {QString::fromLatin1(kExpNoMaterial), QString()};
  return {};
}

kit::FieldRange expTemperatureRange(const ExpMaterial& m, bool si) {
  // In deg C the table's end rows are their deg C headings (1,500 F is
  // 816 C), each taken to within half a degree as the headings round.
  using kit::units::degCHeading, kit::units::kDegCHeadingRounding;
  const kit::Band b = si ? kit::Band{degCHeading(m.lowerF) - kDegCHeadingRounding,
                                     degCHeading(m.upperF) + kDegCHeadingRounding, false, false}
                         : kit::Band{m.lowerF, m.upperF, false, false};
  return {kit::Quantity::Temperature, kit::Unit::DegC, kit::Unit::DegF, b};
}

bool expBaseHigh(const ExpEntry& e) { return toF(e.basetemp, e.si) > 100; }

ExpResult expCalc(const ExpEntry& e) {
  ExpResult r;
  r.unitFactor = expUnitFactor(e.si);
  r.cdestemp = toF(e.destemp, e.si);
  r.cbasetemp = toF(e.basetemp, e.si);
  const ExpMaterial* m = expMaterial(e.code);
  if (!m) {
    r.fatal = QString::fromLatin1(kExpNoMaterial);
    return r;
  }
  r.shortName = QString::fromLatin1(m->shortName);
  // A deg C temperature at the deg C heading of the table's first or last
  // row is that row's (816 C is the 1,500 F row, not 1,500.8 F beyond it).
  r.cdestemp = tableF(e.destemp, e.si, *m);
  r.cbasetemp = tableF(e.basetemp, e.si, *m);
  // Design first, then base; a bound itself passes.
  for (double t : {r.cdestemp, r.cbasetemp}) {
    if (t > m->upperF) r.fatal = QString::fromLatin1(kExpAbove);
    else if (t < m->lowerF) r.fatal = QString::fromLatin1(kExpBelow);
    if (!r.fatal.isEmpty()) return r;
  }
  r.design = findBracket(m->table, r.cdestemp);
  r.base = findBracket(m->table, r.cbasetemp);
  // Each value from the unrounded ones before it: the captions round, the
  // strain, the expansion and the rate never take a rounded one.
  r.result = interpolate(r.design, r.cdestemp);
  r.resultb = interpolate(r.base, r.cbasetemp);
  r.D = r.result - r.resultb;
  r.linexp = r.D / kInPer100Ft;
  r.netexp = r.linexp * r.unitFactor;
  r.contraction = r.netexp < 0;
  const double dT = kit::Val(e.destemp) - kit::Val(e.basetemp);
  r.rate = r.D >= 0 ? r.linexp / dT : -r.linexp / dT;
  r.meanCoefficient = r.linexp / dT;
  return r;
}

QString expHandBackRefusal(const ExpEntry& worked, const ExpCallerHolds& caller, const QString& callerTitle,
                           const QString& button) {
  // Compared as the numbers the calculations read: "100" and "100.0" are one.
  if (caller.si == worked.si && kit::Val(caller.basetemp) == kit::Val(worked.basetemp) &&
      kit::Val(caller.destemp) == kit::Val(worked.destemp))
    return {};
  if (caller.si != worked.si && caller.unitFree) {
    // The conversion leaves a last-bit difference from the value typed (20 C
    // is 68.00000000000001 F): equal to twelve digits is the same temperature.
    const auto same = [&](const QString& held, const QString& shown) {
      const kit::Unit from = caller.si ? kit::Unit::DegC : kit::Unit::DegF;
      const kit::Unit to = worked.si ? kit::Unit::DegC : kit::Unit::DegF;
      const double v = kit::fromBase(kit::toBase(kit::Val(held), from), to), w = kit::Val(shown);
      return std::fabs(v - w) <= 1e-12 * std::max(1.0, std::fabs(w));
    };
    if (same(caller.basetemp, worked.basetemp) && same(caller.destemp, worked.destemp)) return {};
  }
  const auto span = [](const QString& from, const QString& to, bool si) {
    return QStringLiteral("%1 to %2 %3")
        .arg(kit::generalText(kit::Val(from)), kit::generalText(kit::Val(to)),
             si ? QStringLiteral("deg. C") : QStringLiteral("deg. F"));
  };
  return QStringLiteral("Nothing was handed back: this expansion is worked from %1, but the %2 window now holds %3. "
                        "Press its %4 button to ask again.")
      .arg(span(worked.basetemp, worked.destemp, worked.si), callerTitle,
           span(caller.basetemp, caller.destemp, caller.si), button);
}

}  // namespace quickcalc
