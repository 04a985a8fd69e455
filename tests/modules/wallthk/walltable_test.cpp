// The nearest standard wall (ASME B36.10M / B36.19M) of the 44 sizes, and
// the rows of the size range lists.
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
                    SortCase{2.7, 0.1, false, 0, "no match"},  // not a size
                    // The sizes added: B36.10M Table 1 and B36.19M Table 1.
                    SortCase{0.125, 0, true, 0.049, " Sch 10s"},
                    SortCase{0.125, 0.05, true, 0.057, " Sch 30"},
                    SortCase{0.125, 0.096, false, 0, "no match"},
                    SortCase{0.25, 0.08, true, 0.088, " Sch 40s/STD"},
                    SortCase{0.375, 0.1, true, 0.126, " Sch 80s/XS"},
                    SortCase{1.25, 0.1, true, 0.109, "Sch 10s"},
                    SortCase{1.25, 0.13, true, 0.14, "Sch 40(s)"},
                    SortCase{1.25, 0.3, true, 0.382, "XXS"},
                    SortCase{2.5, 0.15, true, 0.188, "Sch 30"},
                    SortCase{2.5, 0.2, true, 0.203, "Sch 40(s)"},
                    SortCase{2.5, 0.553, false, 0, "no match"},
                    SortCase{3.5, 0.3, true, 0.318, "Sch 80(s)"},
                    SortCase{3.5, 0.32, false, 0, "no match"}),
    [](const testing::TestParamInfo<SortCase>& i) {
      return QStringLiteral("NPS%1_min%2_%3")
          .arg(i.param.nps)
          .arg(i.param.minwall)
          .arg(i.index)
          .replace(u'.', u'p')
          .toStdString();
    });

// Every B36.10M size from NPS 1/8 to 80, smallest first, with its outside
// diameter (B36.10M Table 1: 10.3, 13.7, 17.1, 21.3, 26.7, 33.4, 42.2, 48.3,
// 60.3, 73.0, 88.9, 101.6, 114.3, 141.3, 168.3, 219.1, 273.0 and 323.8 mm up
// to NPS 12; from NPS 14 the outside diameter is the NPS).
TEST(WallTable, SizesAndOutsideDiameters) {
  const double nps[] = {0.125, 0.25, 0.375, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 5, 6, 8, 10, 12};
  const double od[] = {0.405, 0.54,  0.675, 0.84,  1.05,  1.315, 1.66,  1.9,    2.375,
                       2.875, 3.5,   4.0,   4.5,   5.563, 6.625, 8.625, 10.75,  12.75};
  const double odMm[] = {10.3, 13.7, 17.1, 21.3, 26.7, 33.4,  42.2,  48.3,  60.3,
                         73.0, 88.9, 101.6, 114.3, 141.3, 168.3, 219.1, 273.0, 323.8};
  for (int i = 1; i <= 18; ++i) {
    EXPECT_EQ(wallthk::sizeIndex(nps[i - 1]), i) << nps[i - 1];
    EXPECT_DOUBLE_EQ(wallthk::sizeOd(i), od[i - 1]) << i;
    EXPECT_NEAR(wallthk::sizeOd(i) * 25.4, odMm[i - 1], 0.051) << i;
  }
  for (int i = 19; i <= wallthk::kSizes; ++i) {
    EXPECT_DOUBLE_EQ(wallthk::sizeOd(i), wallthk::sizeNps(i)) << i;
    EXPECT_GT(wallthk::sizeNps(i), wallthk::sizeNps(i - 1)) << i;
  }
  EXPECT_EQ(wallthk::sizeIndex(14), 19);
  EXPECT_EQ(wallthk::sizeIndex(48), 36);
  EXPECT_EQ(wallthk::sizeIndex(52), 37);
  EXPECT_EQ(wallthk::sizeIndex(80), wallthk::kSizes);
  for (double notASize : {0.0, 0.1, 2.7, 4.0000001, 50.0, 84.0}) EXPECT_EQ(wallthk::sizeIndex(notASize), 0) << notASize;
  EXPECT_EQ(wallthk::sizeOd(0), 0.0);
  EXPECT_EQ(wallthk::sizeOd(wallthk::kSizes + 1), 0.0);
}

// pipesort takes the first wall that is thick enough, so each size's list
// must run thinnest first; every size has walls.
TEST(WallTable, EverySizeListsItsWallsThinnestFirst) {
  for (int i = 1; i <= wallthk::kSizes; ++i) {
    const QList<wallthk::StdWall>& walls = wallthk::sizeWalls(i);
    ASSERT_GE(walls.size(), 4) << wallthk::sizeNps(i);
    for (int k = 1; k < walls.size(); ++k) EXPECT_LE(walls[k - 1].wall, walls[k].wall) << wallthk::sizeNps(i);
  }
  const std::pair<double, int> counts[] = {{0.125, 4}, {0.25, 4}, {0.375, 4}, {0.5, 7}, {1.25, 9},
                                           {2.5, 9},   {3.5, 7},  {5, 17},    {20, 34}};
  for (const auto& [nps, n] : counts) EXPECT_EQ(wallthk::sizeWalls(wallthk::sizeIndex(nps)).size(), n) << nps;
}

TEST(WallTable, SizeRangeRows) {
  const QStringList rows = wallthk::pipesizelist();
  ASSERT_EQ(rows.size(), wallthk::kSizes);
  for (const QString& r : rows) EXPECT_EQ(r.size(), 27) << r.toStdString();
  EXPECT_EQ(rows[0], QStringLiteral("0.125in nb.        1       "));
  EXPECT_EQ(rows[3], QStringLiteral("0.5in nb.          4       "));
  EXPECT_EQ(rows[6], QStringLiteral("1.25in nb.         7       "));
  EXPECT_EQ(rows[43], QStringLiteral("80in nb.           44      "));
  const wallthk::SizeEnd first = wallthk::readSizeRow(rows[0]);
  EXPECT_EQ(first.name, QStringLiteral("0.125in nb.    "));
  EXPECT_EQ(first.indexText, QStringLiteral("    1     "));
  EXPECT_EQ(first.index, 1);
  EXPECT_EQ(wallthk::readSizeRow(rows[43]).index, 44);
  EXPECT_EQ(wallthk::sizeIndexOf(QStringLiteral("    22    ")), 22);
  EXPECT_EQ(wallthk::sizeIndexOf(QString()), 0);
  EXPECT_EQ(wallthk::sizeIndexOf(QStringLiteral("1e300")), 0);
}

// A saved range end is found by its size caption, whatever index the file
// holds; a caption that names no size is no choice.
TEST(WallTable, SavedSizeEndsByTheirCaption) {
  struct C {
    const char* caption;
    int index;
    const char* indexText;
  };
  const C cases[] = {{"0.5in nb.      ", 4, "    4     "},  {"2in nb.        ", 9, "    9     "},
                     {"2in nb.", 9, "    9     "},           {"32in nb.       ", 28, "    28    "},
                     {"80in nb.       ", 44, "    44    "},  {"0.125in nb.    ", 1, "    1     "},
                     {"min size", 0, "0"},                    {"", 0, "0"},
                     {"2.7in nb.      ", 0, "0"}};
  for (const C& c : cases) {
    const wallthk::SizeEnd e = wallthk::savedSizeEnd(QString::fromLatin1(c.caption));
    EXPECT_EQ(e.index, c.index) << c.caption;
    EXPECT_EQ(e.indexText.toStdString(), c.indexText) << c.caption;
  }
}

}  // namespace
