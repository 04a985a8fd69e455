/*
 * Lists flange and bolt materials as fixed-column text rows in psi, and turns a picked row back
 * into MPa values. flangeRows and boltRows walk their tables, write four rows per material and
 * share row for the layout, which differs between the lists in its columns. readMaterialRow works
 * on the text alone, so it has to be told which list the row came from, and its cuts must fit the
 * column constants.
 */
#include "flange/en1591/materialtablescalc.h"

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

#include <iterator>

namespace en1591 {
namespace {

// One material at the four temperatures: a value with slashes gives the
// 20/100/200/300 deg C values, a single value holds for all four.
struct Group {
  const char* name;
  // The cold values sc and ec are single entries throughout both tables, so they repeat in the
  // four rows of a material while sh and eh follow the temperature.
  const char* sc;  // psi
  const char* sh;  // psi
  const char* ec;  // 10^6 psi
  const char* eh;  // 10^6 psi
};

// Same order as the slash lists: index i picks the label here and the value in at.
constexpr const char* kTemps[4] = {"20", "100", "200", "300"};

// The order matters beyond display, because flangeRows puts the column names after the group at
// index 3.
constexpr Group kFlange[] = {
    {"Carbon Stl. A350 LF1", "20000", "20000/18228/17240/15192", "29.5", "29.5/28.74/27.748/26.868"},
    {"Carbon Stl. A350 LF2", "23300", "23300/21828/20656/18248", "29.5", "29.5/28.74/27.748/26.868"},
    {"Carbon Stl. A105/A181", "23300", "23300/21828/20656/18248", "29.5", "29.5/28.74/27.748/26.868"},
    {"Carbon Stl. A234 WPB", "20000", "20000/20000/20000/17748", "29.5", "29.5/28.74/27.748/26.868"},
    {"St. Steel A182 F304L", "16700", "16700/16700/15872/14224", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A403 WP316L", "16700", "16700/16700/15872/14224", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A182 F321", "20000", "20000/20000/20000/18580", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A182 F321H", "20000", "20000/20000/20000/18580", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A403 WP321", "20000", "20000/20000/20000/18580", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A403 WP321H", "20000", "20000/20000/20000/18580", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A182 F304", "20000", "20000/20000/18804/16708", "28.3", "28.3/27.528/26.54/25.44"},
    {"St. Steel A182 S32760", "36300", "36300/35720/34032/34000", "28.5", "28.5/28.428/27.348/26.268"},
};

// Bolting. Some hot values repeat the cold ones (B7M Eh at 200 deg C, the
// B8 and B8C Sh at 200 and 300 deg C): kept as the table gives them.
constexpr Group kBolt[] = {
    {"Carbon Stl. A193 B7 >=2.5in. <=4in.", "23000", "23000", "29.7", "29.7/28.94/27.948/26.868"},
    {"Carbon Stl. A193 B7M <=4in", "20000", "20000", "29.7", "29.7/28.94/28.94/26.868"},
    {"Carbon Stl. A193 B7M <=2.5in.", "20000", "20000", "29.7", "29.7/28.94/28.94/26.868"},
    {"Carbon Stl. A193 B7 >2.5in.<=4in.", "23000", "23000", "29.7", "29.7/28.94/27.948/26.868"},
    {"Carbon Stl. A193 B7 <=2.5in.", "25000", "25000", "29.7", "29.7/28.94/27.948/26.868"},
    {"Carbon Stl. A320 L7 <=2.5in.", "25000", "25000", "29.7", "29.7/28.94/27.948/26.868"},
    {"Stainless 316 A193 B8M Cl.2 <=1.5in.", "18880", "18880", "28.3", "28.3/27.52/26.54/25.44"},
    {"Stainless 316 A320 B8M Cl.2 <=1.5in.", "18880", "18880", "28.3", "28.3/27.52/26.54/25.44"},
    {"Stainless 304 A193 B8  Cl.2 <=1.5in.", "18880", "18800/16652/18800/18800", "28.3", "28.3/27.52/26.54/25.44"},
    {"Stainless 304 A320 B8  Cl.2 <=1.5in.", "18880", "18800/16652/18800/18800", "28.3", "28.3/27.52/26.54/25.44"},
    {"Stainless 321 A193 B8C  Cl.2 <=1.5in.", "18880", "18880/16652/18800/18800", "28.3", "28.3/27.52/26.54/25.44"},
    {"Stainless 321 A320 B8C  Cl.2 <=1.5in.", "18880", "18880/16652/18800/18800", "28.3", "28.3/27.52/26.54/25.44"},
};

QString at(const char* values, int i) {
  const QStringList v = QString::fromLatin1(values).split(QLatin1Char('/'));
  // The index is not checked, so a list with slashes must hold four entries:
  // "29.5/28.74/27.748/26.868" with i = 2 gives "27.748".
  return v.size() == 1 ? v[0] : v[i];
}

// The four numbers start at these 1-based columns; a row is blank up to the first.
struct Columns {
  int sc, sh, ec, eh;
};
// readMaterialRow cuts from one or two columns before these positions. Moving a column here means
// moving its cut there.
constexpr Columns kFlangeColumns{45, 57, 73, 89};
constexpr Columns kBoltColumns{61, 73, 89, 105};

QString row(const QString& label, const Columns& c, const QString& sc, const QString& sh, const QString& ec,
            const QString& eh) {
  // Each part is padded to the distance to the next column: with sc at 45 and sh at 57, sc takes
  // 12 characters. Nothing is truncated, so a label longer than c.sc - 1 would shift all four
  // numbers.
  return label.leftJustified(c.sc - 1, QLatin1Char(' ')) + sc.leftJustified(c.sh - c.sc, QLatin1Char(' ')) +
         sh.leftJustified(c.ec - c.sh, QLatin1Char(' ')) + ec.leftJustified(c.eh - c.ec, QLatin1Char(' ')) + eh;
}

QStringList flangeRows() {
  QStringList rows;
  const int n = int(std::size(kFlange));
  for (int g = 0; g < n; ++g) {
    const Group& m = kFlange[g];
    for (int i = 0; i < 4; ++i) {
      const QString label = QStringLiteral("%1 at %2 deg C").arg(QString::fromLatin1(m.name), QLatin1String(kTemps[i]));
      rows << row(label, kFlangeColumns, at(m.sc, i), at(m.sh, i), at(m.ec, i), at(m.eh, i));
    }
    // No separator follows the last material: 12 materials give 48 rows and 11 separators, 59 in
    // all.
    if (g + 1 == n) break;
    // The fourth separator names the columns; the others are empty.
    rows << (g == 3 ? QString(63, QLatin1Char(' ')) + QStringLiteral("sc") + QString(10, QLatin1Char(' ')) +
                          QStringLiteral("sh") + QString(14, QLatin1Char(' ')) + QStringLiteral("ec") +
                          QString(14, QLatin1Char(' ')) + QStringLiteral("eh")
                    : QString());
  }
  return rows;
}

QStringList boltRows() {
  QStringList rows;
  const int n = int(std::size(kBolt));
  for (int g = 0; g < n; ++g) {
    const Group& m = kBolt[g];
    const bool stainless321 = QLatin1String(m.name).startsWith(QLatin1String("Stainless 321"));
    for (int i = 0; i < 4; ++i) {
      // The table names the 20 deg C row of the B7M <=2.5in. group L7M.
      const QString name = g == 2 && i == 0 ? QStringLiteral("Carbon Stl. A320 L7M <=2.5in.")
                                            : QString::fromLatin1(m.name);
      // Name in columns 1-37, "at" in 39-40, temperature right-aligned in 42-44, "deg C" in 46-50.
      const QString label = name.leftJustified(37, QLatin1Char(' ')) + QStringLiteral(" at ") +
                            QLatin1String(kTemps[i]).toString().rightJustified(3, QLatin1Char(' ')) +
                            QStringLiteral(" deg C");
      // A copy, so that the shift below stays with a single row.
      Columns c = kBoltColumns;
      // Moves Eh one column to the right on the 20 deg C row of the two Stainless 321 groups.
      // "28.3" then fills columns 106 to 109, still inside the bolt cut of 104 to 111.
      if (stainless321 && i == 0) c.eh = 106;
      rows << row(label, c, at(m.sc, i), at(m.sh, i), at(m.ec, i), at(m.eh, i));
    }
    if (g + 1 < n) rows << QString();
  }
  return rows;
}

}  // namespace

QStringList materialRows(MaterialList list) { return list == MaterialList::Flange ? flangeRows() : boltRows(); }

// A separator row reads as zeros, the one with column names too, because its cuts hold blanks or
// letters and no digits.
MaterialPick readMaterialRow(MaterialList list, const QString& r) {
  // (start, length) of each cut, 1-based: Sc, Sh, Ec, Eh.
  const int flange[4][2] = {{44, 8}, {55, 8}, {71, 8}, {88, 8}};
  const int bolt[4][2] = {{60, 8}, {72, 8}, {88, 8}, {104, 8}};
  const auto& cuts = list == MaterialList::Flange ? flange : bolt;
  // Captures the cuts by reference and is used up within this call. The - 1 turns the 1-based
  // start into the zero-based one of mid.
  auto value = [&r, &cuts](int i) { return kit::Val(r.mid(cuts[i][0] - 1, cuts[i][1])); };
  using kit::units::kPsiPerMpa;
  using kit::units::kPsiPerMsi;
  MaterialPick p;
  // Stresses go straight from psi to MPa: 20000 psi becomes about 137.9.
  p.sc = kit::Format(value(0) / kPsiPerMpa, QStringLiteral("#.00"));
  p.sh = kit::Format(value(1) / kPsiPerMpa, QStringLiteral("#.00"));
  // Moduli are in millions of psi, so they are first scaled up to psi: 29.5 becomes about 203395
  // MPa.
  p.ec = kit::Format(value(2) * kPsiPerMsi / kPsiPerMpa, QStringLiteral("#.000"));
  p.eh = kit::Format(value(3) * kPsiPerMsi / kPsiPerMpa, QStringLiteral("#.000"));
  return p;
}

}  // namespace en1591
