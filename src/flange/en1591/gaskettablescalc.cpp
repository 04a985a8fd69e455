/*
 * Expands compact per-material gasket data into fixed-column text rows for a list, and reads the
 * numbers back out of a row the user has picked. A group's temperature list decides how many rows
 * it yields, and the row index selects the matching entry from its other lists. gasketTableRows
 * picks the table and adds the separators, while row lays the fields out at the columns in
 * kStarts. readGasketRow knows nothing of the groups: it cuts by position, so its columns and
 * those of kStarts have to change together.
 */
#include "flange/en1591/gaskettablescalc.h"

#include <QList>

#include "kit/format.h"
#include "kit/val.h"

namespace en1591 {
namespace {

// One material: temperatures and per-temperature values separated by '/';
// a single value holds for every temperature.
struct Group {
  // Keep this within 25 characters. row pads it to 26, and the temperature cut in readGasketRow
  // begins at column 26, so a 26th character would land in front of the number.
  const char* desc;
  // The number of entries here sets the number of rows of the material. The other lists need
  // either one entry or just as many, in the same order.
  const char* temps;
  const char* q0min;
  const char* qmaxT;
  const char* eT;
  const char* k1;
  const char* mI;
  const char* gcT;
  const char* e0;
  const char* gc0;
  // Held apart from qmaxT because it need not equal that list's first entry: "Graphite on alloy
  // stl" starts at 100 deg C with 390, while its value here is 400.
  const char* qmax0;
};

// ENV 1591-2 Table 1: non-metallic flat and with metal insert. The expanded
// graphite rows carry E = 1 as the source table gives them.
constexpr Group kTable1[] = {
    {"Rubber only", "0/100/150", "0.5", "28/18/12", "200", "10", "0.9", "0.9", "200", "0.9", "28"},
    {"PTFE only", "0/100/200", "10", "50/35/20", "600/500/400", "20", "1.3", "0.9/0.7/0.5", "600", "0.9", "50"},
    {"Expanded PTFE", "0/100/200", "12", "150", "500/1500/2500", "40/35/30", "1.3", "1.0/0.9/0.8", "500", "1.0",
     "150"},
    {"Exp. graphite, no insert", "0/100/200/300", "10", "100/100/95/90", "1", "26", "1.3", "1.0", "1.0", "1.0", "100"},
    {"Exp.graphite+perf.metal", "0/100/200/300", "15", "150/145/140/130", "1", "31", "1.3", "1.0", "1.0", "1.0",
     "150"},
    {"Exp.graphite+adh. metal", "0/100/200/300", "10", "100/90/80/70", "1", "33", "1.3", "1.0", "1.0", "0.9", "100"},
    {"Exp.graphite, laminated", "0/100/200/300", "15", "270/250/230/210", "1", "33", "1.3", "1.0", "1.0", "1.0",
     "270"},
    {"Fibre w/ binder <1mm", "0/100/200", "40", "100/90/70", "500", "20", "1.6", "0", "500", "0.0", "100"},
    {"Fibre w/ binder >=1mm", "0/100/200", "35", "80/70/60", "500", "20", "1.6", "0", "500", "0.0", "80"},
};
// Table 2: grooved, soft layer both sides.
constexpr Group kTable2[] = {
    {"PTFE on soft steel", "0/100/200/300", "10", "350/330/290/250", "16000", "0", "1.3", "0.9/0.8/0.7/0.6", "16000",
     "0.9", "350"},
    {"PTFE on st. steel", "0/100/200/300", "10", "500/480/450/420", "16000", "0", "1.3", "0.9/0.8/0.7/0.6", "16000",
     "0.9", "500"},
    {"Graphite on soft stl", "0/100/200/300", "15", "350/330/290/250", "16000", "0", "1.3", "1.0", "16000", "1.0",
     "350"},
    {"Graphite on alloy stl", "100/200/300/400/500", "15", "390/360/320/270/220", "16000", "0", "1.3",
     "1.0/1.0/1.0/0.9/0.8", "16000", "1.0", "400"},
    {"Graphite on st. stl", "0/100/200/300/400/500", "15", "500/480/450/420/390/350", "16000", "0", "1.3",
     "1.0/1.0/1.0/1.0/0.9/0.8", "16000", "1.0", "500"},
    {"Silver on st. steel", "0/100/200/300/400/500/600", "125", "600/570/540/500/460/400/250", "20000", "0", "1.3",
     "1.0/1.0/1.0/1.0/1.0/0.9/0.8", "20000", "1.0", "600"},
};
// Table 3: spiral wound with soft filler.
constexpr Group kTable3[] = {
    {"PTFE filler, one ring", "0/100/200/300", "20", "110/100/90/80", "6000", "0", "1.6", "0.9/0.8/0.7/0.6", "6000",
     "0.9", "110"},
    {"PTFE filler, two rings", "0/100/200/300", "20", "180/170/160/150", "6000", "0", "1.6", "0.9/0.8/0.7/0.6", "6000",
     "0.9", "180"},
    {"Graphite fill, 1 ring", "0/100/200/300/400", "20", "110/110/100/90/80", "8000", "0", "1.6", "1.0/1.0/1.0/1.0/0.9",
     "8000", "1.0", "110"},
    {"Graphite fill, 2 rings", "0/100/200/300/400", "50", "300/280/250/220/180", "10000", "0", "1.6",
     "1.0/1.0/1.0/1.0/0.9", "10000", "1.0", "300"},
};
// Table 4: solid metal section.
constexpr Group kTable4[] = {
    {"Soft aluminium", "0/100/200/300", "50", "100/85/60/20", "70000/65000/60000/50000", "0", "2.0", "1.0/0.9/0.8/0.7",
     "70000", "1.0", "100"},
    {"Copper or brass", "0/100/200/300/400", "100", "210/190/155/110/50", "115000/110000/105000/95000/85000", "0", "2.0",
     "1.0/1.0/1.0/0.9/0.7", "115000", "1.0", "210"},
    {"Soft iron", "0/100/200/300/400/500", "175", "380/340/280/220/160/100",
     "210000/205000/195000/185000/175000/165000", "0", "2.0", "1.0/1.0/1.0/1.0/0.9/0.7", "210000", "1.0", "380"},
    {"Steel (soft)", "0/100/200/300/400/500", "200", "440/410/360/300/220/140",
     "210000/205000/195000/185000/175000/165000", "0", "2.0", "1.0/1.0/1.0/1.0/0.9/0.7", "210000", "1.0", "440"},
    {"Steel,lo-al heat resist.", "0/100/200/300/400/500", "225", "495/490/460/420/370/310",
     "210000/205000/195000/185000/175000/165000", "0", "2.0", "1.0/1.0/1.0/1.0/1.0/0.9", "210000", "1.0", "495"},
    {"Stainless Steel", "0/100/200/300/400/500/600", "250", "550/525/495/460/425/370/300",
     "200000/195000/188000/180000/170000/160000/150000", "0", "2.0", "1.0/1.0/1.0/1.0/0.9/0.8/0.7", "200000", "1.0",
     "550"},
    {"St. Stl. heat resist.", "0/100/300/400/500", "300", "660/630/560/510/360", "210000/205000/194000/188000/170000",
     "0", "2.0", "1.0/1.0/1.0/1.0/0.8", "210000", "1.0", "660"},
};
// Table 5: covered metal jacketed (E = 1.0 as the source table gives it).
constexpr Group kTable5[] = {
    {"Soft iron jkt + graphite", "0/100/200/300/400/500", "20", "300", "1.0", "48", "1.3", "1.0", "1.0", "1.0", "300"},
    {"Steel jkt + graphite", "0/100/200/300/400/500", "20", "300", "1.0", "48", "1.3", "1.0", "1.0", "1.0", "300"},
    {"lo alloy stl. + graphite", "0/100/200/300/400/500", "20", "300", "1.0", "48", "1.3", "1.0", "1.0", "1.0", "300"},
    {"st. stl. + graphite", "0/100/200/300/400/500", "20", "300", "1.0", "48", "1.3", "1.0", "1.0", "1.0", "300"},
    {"St. Stl. + PTFE filler", "0/100/200/300", "10", "150", "1.0", "69", "1.3", "1.0/0.9/0.8/0.7", "1.0", "1.0", "150"},
    {"Nickel alloy jkt + PTFE", "0/100/200/300", "10", "150", "1.0", "69", "1.3", "1.0/0.9/0.8/0.7", "1.0", "1.0",
     "150"},
};
// Table 6: metal jacketed.
constexpr Group kTable6[] = {
    {"Aluminium+graphite filler", "0/100/200/300", "50", "135/120/90/60", "500/800/1100/1400", "25", "1.6", "1.0", "500",
     "1.0", "135"},
    {"Copper + graphite filler", "0/100/200/300/400", "60", "150/140/130/120/100", "600/900/1200/1500/1800", "25", "1.8",
     "1.0", "600", "1.0", "150"},
    {"Brass + graphite filler", "0/100/200/300/400", "60", "150/140/130/120/100", "600/900/1200/1500/1800", "25", "1.8",
     "1.0", "600", "1.0", "150"},
    {"soft iron + graphite", "0/100/200/300/400/500", "80", "180/170/160/150/140/120",
     "800/1100/1400/1700/2000/2300", "25", "2.0", "1.0", "800", "1.0", "180"},
    {"Steel + graphite", "0/100/200/300/400/500", "80", "180/170/160/150/140/120", "800/1100/1400/1700/2000/2300", "25",
     "2.0", "1.0", "800", "1.0", "180"},
    {"lo alloy stl.+ graphite", "0/100/200/300/400/500", "100", "250/240/220/200/180/140",
     "800/1100/1400/1700/2000/2300", "25", "2.2", "1.0", "800", "1.0", "250"},
    {"chrome steel + graphite", "0/100/200/300/400/500", "100", "250/240/220/200/180/140",
     "800/1100/1400/1700/2000/2300", "25", "2.2", "1.0", "800", "1.0", "250"},
};

// Picks entry i of a slash-separated list: "28/18/12" with i = 1 gives "18", while "0.5" gives
// "0.5" whatever i is.
QString at(const char* cell, int i) {
  const QStringList v = QString::fromLatin1(cell).split(QLatin1Char('/'));
  // value(i) yields an empty string past the end, so a list shorter than the temperatures leaves a
  // blank field instead of an out-of-range access.
  return v.size() == 1 ? v[0] : v.value(i);
}

// Columns (1-based) where the fields start: temperature, Q0min, QmaxT, ET,
// K1, mI, gCT, Q0min again, E0, gC0, Qmax0.
constexpr int kStarts[] = {28, 48, 56, 68, 84, 92, 104, 116, 128, 140, 148};

QString row(const Group& g, int i, const QString& desc) {
  // The order has to match kStarts entry for entry. q0min stands here twice because the row shows
  // it again at column 116.
  const QString values[] = {at(g.temps, i), at(g.q0min, i), at(g.qmaxT, i), at(g.eT, i), at(g.k1, i),
                            at(g.mI, i),    at(g.gcT, i),   at(g.q0min, i), at(g.e0, i), at(g.gc0, i),
                            at(g.qmax0, i)};
  // The last argument cuts a longer text to 26 characters, so the first field can start at column
  // 28 whatever the description holds.
  QString r = desc.leftJustified(26, QLatin1Char(' '), true);
  // Padding to one less than the start column puts the value right on it: the row is filled to 27
  // characters and the temperature begins at 28. This padding does not truncate, so a value
  // running into the next field would push the rest to the right, off the reader's cuts.
  for (int f = 0; f < 11; ++f) r = r.leftJustified(kStarts[f] - 1, QLatin1Char(' ')) + values[f];
  return r;
}

}  // namespace

// Table 1, for example, has nine materials with 31 rows between them and a separator after each,
// 40 rows in all.
QStringList gasketTableRows(int table) {
  struct T {
    const Group* groups;
    int count;
    // True where a blank row follows the last material too, not just between materials.
    bool lastSeparator;
  };
  const T tables[6] = {{kTable1, int(std::size(kTable1)), true},  {kTable2, int(std::size(kTable2)), false},
                       {kTable3, int(std::size(kTable3)), false}, {kTable4, int(std::size(kTable4)), true},
                       {kTable5, int(std::size(kTable5)), true},  {kTable6, int(std::size(kTable6)), false}};
  QStringList rows;
  // Any other number gives an empty list, and the test has to come before table - 1 is used as an
  // index.
  if (table < 1 || table > 6) return rows;
  const T& t = tables[table - 1];
  for (int g = 0; g < t.count; ++g) {
    const Group& grp = t.groups[g];
    // "0/100/150" gives three rows, "0/100/200/300" four.
    const int n = int(QString::fromLatin1(grp.temps).split(QLatin1Char('/')).size());
    for (int i = 0; i < n; ++i) {
      QString desc = QString::fromLatin1(grp.desc);
      // The table's own spelling of the first row of this group.
      if (table == 6 && i == 0 && desc == QLatin1String("Steel + graphite")) desc = QStringLiteral("steel + graphite");
      rows << row(grp, i, desc);
    }
    // In table 6 the separator after the fifth group is two blanks instead of one. readGasketRow
    // trims before it tests, so both kinds are recognised.
    if (g + 1 < t.count || t.lastSeparator)
      rows << (table == 6 && g == 4 ? QStringLiteral("  ") : QStringLiteral(" "));
  }
  return rows;
}

GasketPick readGasketRow(const QString& r) {
  // start is 1-based and mid counts from 0. The cut goes through a number, so the padding drops
  // out and the field shows the number's own text, not the characters of the row.
  auto cut = [&r](int start, int len) { return kit::generalText(kit::Val(r.mid(start - 1, len))); };
  GasketPick p;
  // The cuts open one to three columns ahead of the fields: the temperature starts at 28 and is
  // cut from 26 to 31. The repeated q0min at column 116 is not read.
  p.tg = cut(26, 6);
  p.q0min = cut(47, 7);
  p.qmax1 = cut(55, 7);
  // A six-digit value such as 210000 fills columns 68 to 73, inside this cut of 66 to 74.
  p.e1 = cut(66, 9);
  p.k1 = cut(81, 7);
  p.mi = cut(89, 8);
  p.gc1 = cut(102, 7);
  p.e0 = cut(126, 10);
  p.gc0 = cut(138, 7);
  p.qmax0 = cut(147, 8);
  p.desc = r.left(26);
  // The number fields are filled for a separator row as well, so a caller has to look at this flag
  // before using them.
  p.separator = r.trimmed().isEmpty();
  return p;
}

}  // namespace en1591
