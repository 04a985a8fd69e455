#include "tables/pipedata/ycoefficientcalc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "kit/format.h"
#include "kit/units.h"

namespace ytable {
namespace {

constexpr double kNone = std::numeric_limits<double>::quiet_NaN();  // a blank cell

struct Column {
  double degF, degC;
};

struct Row {
  const char* material;
  double y[8];
};

struct Source {
  std::span<const Column> columns;
  std::span<const Row> rows;
};

// ASME B31.1 (2012) Table 104.1.2(A), Values of y: 900 F (482 C) and below,
// 950 (510), 1000 (538), 1050 (566), 1100 (593), 1150 (621), 1200 (649),
// 1250 F (677 C) and above. General Note (a): cast iron and nonferrous
// materials not listed take y = 0 (below every row). General Note (b), y =
// d/(d + Do) for Do/tm < 6 at 900 F and below, is the wall thickness
// calculation's own.
constexpr Column kB311Columns[] = {{900, 482},  {950, 510},  {1000, 538}, {1050, 566},
                                   {1100, 593}, {1150, 621}, {1200, 649}, {1250, 677}};
constexpr Row kB311Rows[] = {
    {"ferritic steels", {0.4, 0.5, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7}},
    {"austenitic steels", {0.4, 0.4, 0.4, 0.4, 0.5, 0.7, 0.7, 0.7}},
    {"nickel alloys UNS N06617, N08800, N08810, N08825", {0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.5, 0.7}},
};

// ASME B31.3 (2012) Table 304.1.1, Values of Coefficient Y for t < D/6:
// 482 C (900 F) and below, 510 (950), 538 (1000), 566 (1050), 593 (1100),
// 621 C (1150 F) and above. Cast iron is listed at 482 C and below only.
// For t >= D/6 Y = (d + 2c)/(D + d + 2c), the wall thickness calculation's
// own.
constexpr Column kB313Columns[] = {{900, 482}, {950, 510}, {1000, 538}, {1050, 566}, {1100, 593}, {1150, 621}};
constexpr Row kB313Rows[] = {
    {"ferritic steels", {0.4, 0.5, 0.7, 0.7, 0.7, 0.7}},
    {"austenitic steels", {0.4, 0.4, 0.4, 0.4, 0.5, 0.7}},
    {"other ductile metals", {0.4, 0.4, 0.4, 0.4, 0.4, 0.4}},
    {"cast iron", {0.0, kNone, kNone, kNone, kNone, kNone}},
};

// Each deg C heading is its deg F column as kit::units::degCHeading prints it.
constexpr bool headingsRounded(std::span<const Column> columns) {
  for (const Column& c : columns)
    if (c.degC != kit::units::degCHeading(c.degF)) return false;
  return true;
}
static_assert(headingsRounded(kB311Columns) && headingsRounded(kB313Columns));

Source source(Table t) {
  if (t == Table::B311) return {kB311Columns, kB311Rows};
  return {kB313Columns, kB313Rows};
}

// One material's y at a temperature; NaN where its row is blank there.
double rowY(const Source& s, const Row& row, double temperature, bool degC) {
  const auto at = [&](std::size_t k) { return degC ? s.columns[k].degC : s.columns[k].degF; };
  const std::size_t last = s.columns.size() - 1;
  // The deg C headings are the deg F columns converted and rounded to the
  // degree (1000 F = 537.78 C, printed 538): 1,000 F typed as 537.8 C reads
  // the 538 column's y, as 538 does.
  if (degC)
    for (std::size_t k = 0; k <= last; ++k)
      if (kit::units::atDegCHeading(temperature, at(k))) return row.y[k];
  if (!(temperature > at(0))) return row.y[0];
  if (temperature >= at(last)) return row.y[last];
  std::size_t k = 0;
  while (!(temperature <= at(k + 1))) ++k;
  const double lo = row.y[k], hi = row.y[k + 1];
  return lo + (hi - lo) * (temperature - at(k)) / (at(k + 1) - at(k));
}

// The rounding a typed figure of the shown digits may carry.
constexpr double kTypedSlack = 1e-9;

}  // namespace

QString name(Table t) {
  return t == Table::B311 ? QStringLiteral("B31.1 Table 104.1.2(A)") : QStringLiteral("B31.3 Table 304.1.1");
}

double largest(Table t, double temperature, bool degC) {
  const Source s = source(t);
  double most = 0;
  for (const Row& row : s.rows) {
    const double y = rowY(s, row, temperature, degC);
    if (!std::isnan(y)) most = std::max(most, y);
  }
  return most;
}

bool aboveTable(Table t, double y, double temperature, bool degC) {
  return y > largest(t, temperature, degC) + kTypedSlack;
}

QString largestText(Table t, double temperature, bool degC) {
  const double down = std::floor(largest(t, temperature, degC) * 1e4 + kTypedSlack) / 1e4;
  return kit::generalText(down);
}

QString aboveTableReason(Table t, double temperature, bool degC, const QString& at) {
  const QString y = t == Table::B311 ? QStringLiteral("y") : QStringLiteral("Y");
  return QStringLiteral("at %1 %2 gives no material a %3 above %4: type the table's %3 for the pipe's material (a "
                        "smaller %3 gives a thicker wall and is taken).")
      .arg(at, name(t), y, largestText(t, temperature, degC));
}

}  // namespace ytable
