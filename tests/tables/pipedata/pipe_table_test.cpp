/*
 * Checks the built-in pipe table and the reader that turns one row of text into a name, outside
 * diameter and wall. The rows come as two runs joined in order, and the tests pin the join, then
 * parse each row and compare it with an independent split on blanks. Hand-picked rows and an empty
 * string cover the irregular layouts.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tables/pipedata/pipetablecalc.h"

namespace {

QStringList allRows() { return pipetable::firstRun() + pipetable::secondRun(); }

TEST(PipeTable, TwoRunsInTableOrder) {
  const QStringList rows = allRows();
  // ASSERT, not EXPECT, on the sizes: the fixed indexes below would run past a shorter list. The
  // first run ends at 490, so row 491 opens the second, and 491 + 252 = 743.
  ASSERT_EQ(pipetable::firstRun().size(), 491);
  ASSERT_EQ(rows.size(), 743);
  EXPECT_EQ(rows[0], "1 in.    Sch 5s           1.315       .065");
  EXPECT_EQ(rows[490], "34 in.   1.250 in.      34.000      1.250");
  EXPECT_EQ(rows[491], "36 in.   0.250 in.      36.000      .250");
  EXPECT_EQ(rows[742], "80 in.   1.250 in.      80.000      1.250");
  // A set drops repeats, so an equal count means no two rows share the same text.
  EXPECT_EQ(QSet<QString>(rows.begin(), rows.end()).size(), 743);
}

// Every row, read by its columns, gives back the diameter and wall it shows:
// the last blank-separated field is the wall, the one before it the diameter.
TEST(PipeTable, EveryRowReadsBackItsOwnDiameterAndWall) {
  static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9.() ]+$"));
  for (const QString& row : allRows()) {
    SCOPED_TRACE(row.toStdString());
    const QStringList f = row.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(f.size(), 4);
    const pipetable::PipeRow r = pipetable::readRow(row);
    EXPECT_DOUBLE_EQ(r.od, f[f.size() - 2].toDouble());
    EXPECT_DOUBLE_EQ(r.wall, f.last().toDouble());
    // Row lengths differ and the diameter starts at varying columns (26 for 1 in. Sch 5s, 24 for
    // 28 in. Sch 10); only the name has a fixed place, the first 19 characters, trailing blanks
    // kept.
    EXPECT_GE(row.size(), 40);
    EXPECT_LE(row.size(), 44);
    EXPECT_TRUE(allowed.match(row).hasMatch());
    EXPECT_EQ(row, row.trimmed());
    EXPECT_EQ(row.mid(18, 2), "  ");
    EXPECT_EQ(r.name, row.left(19));
    // An explicit-wall name states the wall of its row.
    const QString name = row.mid(9, 10).trimmed();
    if (name.endsWith(QLatin1String("in."))) EXPECT_DOUBLE_EQ(name.chopped(3).toDouble(), r.wall);
  }
}

TEST(PipeTable, RowsThatNeedCare) {
  struct Case { const char* row; double od; double wall; const char* name; };
  const Case cases[] = {
      {"3 in.    Sch 5s           3.5          .083", 3.5, 0.083, "3 in.    Sch 5s    "},
      {"8 in.    1.000 in.        8.625       1.000", 8.625, 1.0, "8 in.    1.000 in. "},
      {"24 in.   1.438in.      24.000       1.438", 24.0, 1.438, "24 in.   1.438in.  "},
      {"5 in.    XXS               5.563       .750", 5.563, 0.75, "5 in.    XXS       "},
      // ASME B36.10: 28 in. Sch 10 is 0.312 in.
      {"28 in.   Sch 10         28.000      .312", 28.0, 0.312, "28 in.   Sch 10    "},
  };
  const QStringList rows = allRows();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    ASSERT_TRUE(rows.contains(QString::fromLatin1(c.row)));
    const auto r = pipetable::readRow(QString::fromLatin1(c.row));
    EXPECT_DOUBLE_EQ(r.od, c.od);
    EXPECT_DOUBLE_EQ(r.wall, c.wall);
    EXPECT_EQ(r.name, QString::fromLatin1(c.name));
  }
  EXPECT_EQ(QString("8 in.    1.000 in.        8.625       1.000").right(7), "  1.000");
  // The match is on whole text, spacing included.
  EXPECT_FALSE(rows.contains("28 in.   Sch 10         28.000      .281"));
  // Both start outside the expected range, 0.065 to 2.5, so the first row replaces them.
  double thinnest = 9, thickest = 0;
  for (const auto& row : rows) {
    thinnest = std::min(thinnest, pipetable::readRow(row).wall);
    thickest = std::max(thickest, pipetable::readRow(row).wall);
  }
  EXPECT_DOUBLE_EQ(thinnest, 0.065);
  EXPECT_DOUBLE_EQ(thickest, 2.5);
  const auto none = pipetable::readRow(QString());
  EXPECT_EQ(none.name, "");
  EXPECT_EQ(none.od, 0);
  EXPECT_EQ(none.wall, 0);
}

}  // namespace
