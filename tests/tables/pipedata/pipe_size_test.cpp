// The one size table against ASME B36.10M, and every lookup of the program
// that turns a nominal size into a diameter against it: the wall thickness
// sizes, the span rows, the B16.9 fitting diameters, the API 610 nozzle
// pipe, and the diameters the standard pipe, flange and fitting rows print.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/format.h"
#include "kit/val.h"
#include "modules/api610/api610calc.h"
#include "modules/spans/spancalc.h"
#include "modules/wallthk/walltablecalc.h"
#include "tables/pipedata/pipesizecalc.h"
#include "tables/pipedata/pipetablecalc.h"
#include "tables/standard/stdtablescalc.h"

namespace {

// ASME B36.10M-2004 Table 1: NPS, outside diameter in inches and in mm (the
// metric column rounds to 0.1 mm up to NPS 16 and to whole mm above).
struct B3610 {
  const char* nps;  // as the standard writes it
  double inches, od, mm;
};
constexpr B3610 kB3610[] = {
    {"1/8", 0.125, 0.405, 10.3},      {"1/4", 0.25, 0.540, 13.7},     {"3/8", 0.375, 0.675, 17.1},
    {"1/2", 0.5, 0.840, 21.3},        {"3/4", 0.75, 1.050, 26.7},     {"1", 1, 1.315, 33.4},
    {"1-1/4", 1.25, 1.660, 42.2},     {"1-1/2", 1.5, 1.900, 48.3},    {"2", 2, 2.375, 60.3},
    {"2-1/2", 2.5, 2.875, 73.0},      {"3", 3, 3.500, 88.9},          {"3-1/2", 3.5, 4.000, 101.6},
    {"4", 4, 4.500, 114.3},           {"5", 5, 5.563, 141.3},         {"6", 6, 6.625, 168.3},
    {"8", 8, 8.625, 219.1},           {"10", 10, 10.750, 273.0},      {"12", 12, 12.750, 323.8},
    {"14", 14, 14.000, 355.6},        {"16", 16, 16.000, 406.4},      {"18", 18, 18.000, 457},
    {"20", 20, 20.000, 508},          {"22", 22, 22.000, 559},        {"24", 24, 24.000, 610},
    {"26", 26, 26.000, 660},          {"28", 28, 28.000, 711},        {"30", 30, 30.000, 762},
    {"32", 32, 32.000, 813},          {"34", 34, 34.000, 864},        {"36", 36, 36.000, 914},
    {"38", 38, 38.000, 965},          {"40", 40, 40.000, 1016},       {"42", 42, 42.000, 1067},
    {"44", 44, 44.000, 1118},         {"46", 46, 46.000, 1168},       {"48", 48, 48.000, 1219},
    {"52", 52, 52.000, 1321},         {"56", 56, 56.000, 1422},       {"60", 60, 60.000, 1524},
    {"64", 64, 64.000, 1626},         {"68", 68, 68.000, 1727},       {"72", 72, 72.000, 1829},
    {"76", 76, 76.000, 1930},         {"80", 80, 80.000, 2032},
};

TEST(PipeSize, EveryB3610Size) {
  ASSERT_EQ(std::size(kB3610), std::size_t(pipesize::kSizes));
  ASSERT_EQ(pipesize::sizes().size(), std::size_t(pipesize::kSizes));
  for (int i = 0; i < pipesize::kSizes; ++i) {
    const B3610& b = kB3610[i];
    SCOPED_TRACE(b.nps);
    EXPECT_EQ(pipesize::sizes()[i].nps, b.inches);
    EXPECT_EQ(pipesize::indexOf(b.inches), i + 1);
    EXPECT_EQ(pipesize::outsideDiameter(b.inches), b.od);
    // The SI windows show inches x 25.4: within B36.10M's own rounding (NPS
    // 10, 273.05 mm, stands as 273.0 in the 2004 edition and 273.1 later).
    EXPECT_NEAR(pipesize::outsideDiameter(b.inches) * 25.4, b.mm, b.mm < 410 ? 0.0501 : 0.5);
    const pipesize::Diameter d = pipesize::diameterOf(b.inches);
    EXPECT_TRUE(d.standard);
    EXPECT_EQ(d.od, b.od);
  }
  // No NPS 50 in B36.10M, nor 2.7: the number is taken as the diameter.
  for (double n : {2.7, 50.0, 0.0, 0.1, 7.0, 100.0}) {
    EXPECT_EQ(pipesize::indexOf(n), 0) << n;
    EXPECT_EQ(pipesize::outsideDiameter(n), 0) << n;
    EXPECT_FALSE(pipesize::diameterOf(n).standard) << n;
    EXPECT_EQ(pipesize::diameterOf(n).od, n) << n;
  }
  EXPECT_EQ(pipesize::notNominalText(2.7, QStringLiteral("68.58 mm")),
            "2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, 68.58 mm.");
  EXPECT_EQ(pipesize::notNominalText(2.7, QStringLiteral("2.7 in.")),
            "2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, 2.7 in.");
}

// Every window that turns a nominal size into a diameter gives B36.10M's.
TEST(PipeSize, EveryLookupGivesTheB3610Diameter) {
  ASSERT_EQ(wallthk::kSizes, pipesize::kSizes);
  for (int i = 0; i < pipesize::kSizes; ++i) {
    const B3610& b = kB3610[i];
    SCOPED_TRACE(b.nps);
    // Wall thickness: the size lists and the one-size lookup.
    EXPECT_EQ(wallthk::sizeNps(i + 1), b.inches);
    EXPECT_EQ(wallthk::sizeOd(i + 1), b.od);
    EXPECT_EQ(wallthk::sizeIndex(b.inches), i + 1);
    // Span rows, the size as typed in its shortest form and with a trailing zero.
    const QString typed = kit::generalText(b.inches);
    EXPECT_EQ(spans::getnominal(typed), b.od) << typed.toStdString();
    EXPECT_EQ(spans::getnominal(typed + (typed.contains(u'.') ? "0" : ".0")), b.od);
    // B16.9 fittings.
    EXPECT_EQ(stdtables::fittingOd(b.inches), b.od);
  }
  // API 610 Table 5 nozzles: the pipe of each size.
  for (double nps : {2, 3, 4, 6, 8, 10, 12, 14, 16}) {
    const api610::Table5Row* row = api610::table5Row(nps);
    ASSERT_NE(row, nullptr) << nps;
    EXPECT_EQ(api610::tableAllowables(*row, api610::Position::Top).od, pipesize::outsideDiameter(nps)) << nps;
  }
}

// The diameters the built-in rows print beside their nominal sizes agree with
// the table: the standard pipe list, the B16.5 and B16.47 flanges' pipe
// diameter, the B16.9 fittings' large-end diameter.
TEST(PipeSize, RowsOfTheStandardTablesAgree) {
  int pipes = 0;
  for (const QStringList* run : {&pipetable::firstRun(), &pipetable::secondRun()}) {
    for (const QString& text : *run) {
      const pipetable::PipeRow row = pipetable::readRow(text);
      const double nps = kit::Val(row.name.left(9));
      ASSERT_GT(pipesize::indexOf(nps), 0) << text.toStdString();
      EXPECT_EQ(row.od, pipesize::outsideDiameter(nps)) << text.toStdString();
      ++pipes;
    }
  }
  EXPECT_EQ(pipes, pipetable::kRows);
  int flanges = 0;
  for (auto t : {stdtables::FlangeTable::B165, stdtables::FlangeTable::B1647A, stdtables::FlangeTable::B1647B}) {
    const stdtables::Window* bore = nullptr;
    const stdtables::Window* dia = nullptr;
    for (const stdtables::Window& w : stdtables::flangeWindows(t)) {
      if (QLatin1String(w.box) == QLatin1String("Textnombore")) bore = &w;
      if (QLatin1String(w.box) == QLatin1String("Textpipedia")) dia = &w;
    }
    ASSERT_TRUE(bore && dia);
    for (const stdtables::FixedRow& r : stdtables::flangeRows(t)) {
      if (stdtables::isBlankRow(r.text)) continue;
      const double nps = kit::Val(stdtables::cut(r.text, *bore));
      if (pipesize::indexOf(nps) == 0) continue;
      EXPECT_NEAR(kit::Val(stdtables::cut(r.text, *dia)), pipesize::outsideDiameter(nps), 0.0051) << r.text;
      ++flanges;
    }
  }
  EXPECT_GT(flanges, 200);
  for (auto rows : {stdtables::singleRows(), stdtables::fitRows()}) {
    for (const stdtables::FixedRow& r : rows) {
      const QStringList f = QString::fromLatin1(r.text).split(u' ', Qt::SkipEmptyParts);
      EXPECT_EQ(f.last().toDouble(), pipesize::outsideDiameter(f.first().toDouble())) << r.text;
    }
  }
}

}  // namespace
