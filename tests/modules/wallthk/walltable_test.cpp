// The nearest standard wall (ASME B36.10 / B36.19) of the 38 sizes, and the
// rows of the size range lists.
#include <gtest/gtest.h>

#include <ostream>

#include "modules/wallthk/walltablecalc.h"

namespace {

struct SortCase {
  double nps, minwall;
  bool match;
  double wall;
  const char* name;
};
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.nps << " in., minwall " << c.minwall; }

class Pipesort : public testing::TestWithParam<SortCase> {};

TEST_P(Pipesort, ThinnestStandardWallNotThinnerThanMinwall) {
  const SortCase& c = GetParam();
  const wallthk::StdWall w = wallthk::pipesort(c.nps, c.minwall);
  EXPECT_EQ(w.match, c.match);
  EXPECT_DOUBLE_EQ(w.wall, c.wall);
  EXPECT_EQ(w.name.toStdString(), std::string(c.name));
}

INSTANTIATE_TEST_SUITE_P(
    Wallthk, Pipesort,
    testing::Values(SortCase{2, 0.154, true, 0.154, "Sch 40(s)"},  // equal to minwall is accepted
                    SortCase{2, 0.150, true, 0.154, "Sch 40(s)"},  // first of two names of one wall
                    SortCase{2, 0.16, true, 0.172, "0.172 in."},
                    SortCase{14, 0.36, true, 0.375, "STD"},
                    SortCase{10, 0.45, true, 0.5, "Sch 60"},
                    SortCase{10, 0.8, true, 0.812, ".812 in."},
                    SortCase{10, 1.0, true, 1.0, "Sch 140"},
                    SortCase{12, 1.0, true, 1.0, "Sch 120"},
                    SortCase{20, 0.375, true, 0.375, "Sch 20"},
                    SortCase{0.5, 0.05, true, 0.065, " Sch 5s"},
                    SortCase{0.5, 0.09, true, 0.095, " 0.095"},
                    SortCase{0.75, 0, true, 0.065, " Sch 5s"},
                    SortCase{0.75, 0.2, true, 0.219, " 0.219"},
                    SortCase{1, 0.13, true, 0.133, " Sch 40(s)"},
                    SortCase{36, 0.27, true, 0.281, "0.281 in."},
                    SortCase{24, 1.4, true, 1.438, "1.438in."},
                    SortCase{14, 2.4, true, 2.5, "2.500 in."},
                    SortCase{5, 0.13, true, 0.134, "Sch 10s"},  // ASME B36.19 NPS 5 Sch 10s
                    SortCase{5, 0.14, true, 0.156, "0.156 in."},
                    SortCase{80, 1.3, false, 0, "no match"},
                    SortCase{0.5, 0.3, false, 0, "no match"},
                    SortCase{2.5, 0.1, false, 0, "no match"}),  // not one of the 38 sizes
    [](const testing::TestParamInfo<SortCase>& i) {
      return QStringLiteral("NPS%1_min%2_%3")
          .arg(i.param.nps)
          .arg(i.param.minwall)
          .arg(i.index)
          .replace(u'.', u'p')
          .toStdString();
    });

TEST(WallTable, SizesAndOutsideDiameters) {
  EXPECT_EQ(wallthk::sizeIndex(0.5), 1);
  EXPECT_EQ(wallthk::sizeIndex(0.75), 2);
  EXPECT_EQ(wallthk::sizeIndex(48), 30);
  EXPECT_EQ(wallthk::sizeIndex(52), 31);
  EXPECT_EQ(wallthk::sizeIndex(80), 38);
  for (double notASize : {0.0, 2.5, 3.5, 50.0, 4.0000001}) EXPECT_EQ(wallthk::sizeIndex(notASize), 0) << notASize;
  const double od[] = {0.84, 1.05, 1.315, 1.9, 2.375, 3.5, 4.5, 5.563, 6.625, 8.625, 10.75, 12.75};
  for (int i = 1; i <= 12; ++i) EXPECT_DOUBLE_EQ(wallthk::sizeOd(i), od[i - 1]) << i;
  for (int i = 13; i <= wallthk::kSizes; ++i) EXPECT_DOUBLE_EQ(wallthk::sizeOd(i), wallthk::sizeNps(i)) << i;
  EXPECT_EQ(wallthk::sizeOd(0), 0.0);
  EXPECT_EQ(wallthk::sizeOd(39), 0.0);
}

// pipesort takes the first wall that is thick enough, so each size's list
// must run thinnest first; every size has walls.
TEST(WallTable, EverySizeListsItsWallsThinnestFirst) {
  for (int i = 1; i <= wallthk::kSizes; ++i) {
    const QList<wallthk::StdWall>& walls = wallthk::sizeWalls(i);
    ASSERT_GE(walls.size(), 7) << wallthk::sizeNps(i);
    for (int k = 1; k < walls.size(); ++k) EXPECT_LE(walls[k - 1].wall, walls[k].wall) << wallthk::sizeNps(i);
  }
  EXPECT_EQ(wallthk::sizeWalls(1).size(), 7);
  EXPECT_EQ(wallthk::sizeWalls(8).size(), 17);  // NPS 5 with its 0.134 in. Sch 10s
  EXPECT_EQ(wallthk::sizeWalls(16).size(), 34);  // NPS 20
}

TEST(WallTable, SizeRangeRows) {
  const QStringList rows = wallthk::pipesizelist();
  ASSERT_EQ(rows.size(), 38);
  for (const QString& r : rows) EXPECT_EQ(r.size(), 27) << r.toStdString();
  EXPECT_EQ(rows[0], QStringLiteral("0.5in nb.          1       "));
  EXPECT_EQ(rows[1], QStringLiteral("0.75in nb.         2       "));
  EXPECT_EQ(rows[37], QStringLiteral("80in nb.           38      "));
  const wallthk::SizeEnd first = wallthk::readSizeRow(rows[0]);
  EXPECT_EQ(first.name, QStringLiteral("0.5in nb.      "));
  EXPECT_EQ(first.indexText, QStringLiteral("    1     "));
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(wallthk::readSizeRow(rows[37]).index, 38);
  EXPECT_EQ(wallthk::sizeIndexOf(QStringLiteral("    22    ")), 22);
  EXPECT_EQ(wallthk::sizeIndexOf(QString()), 0);
  EXPECT_EQ(wallthk::sizeIndexOf(QStringLiteral("1e300")), 0);
}

}  // namespace
