#include "modules/wallthk/walltablecalc.h"

#include <array>
#include <cmath>

#include "kit/format.h"
#include "kit/val.h"
#include "tables/pipedata/pipetablecalc.h"

namespace wallthk {
namespace {

// Nominal pipe sizes of the size lists, in.: no 2.5 or 3.5 in., steps of
// 4 in. above 48 in.
constexpr std::array<double, kSizes> kNps = {
    0.5, 0.75, 1,  1.5, 2,  3,  4,  5,  6,  8,  10, 12, 14, 16, 18, 20, 22, 24, 26,
    28,  30,   32, 34,  36, 38, 40, 42, 44, 46, 48, 52, 56, 60, 64, 68, 72, 76, 80};

struct Size {
  double od = 0;
  QList<StdWall> walls;
};

// The two small-bore sizes the standard pipe table does not carry
// (ASME B36.10 and B36.19): outside diameter and walls, named as the window
// names them, each with one leading blank.
struct SmallWall {
  double wall;
  const char* name;
};
constexpr SmallWall kHalfInch[] = {{0.065, " Sch 5s"}, {0.083, " Sch 10s"},     {0.095, " 0.095"},
                                   {0.109, " Sch 40s/STD"}, {0.147, " Sch 80s/XS"}, {0.188, " 0.188"},
                                   {0.294, " XXS"}};
constexpr SmallWall kThreeQuarterInch[] = {{0.065, " Sch 5s"}, {0.083, " Sch 10s"},     {0.095, " 0.095"},
                                           {0.113, " Sch 40s/STD"}, {0.154, " Sch 80s/XS"}, {0.219, " 0.219"},
                                           {0.308, " XXS"}};

template <std::size_t N>
Size smallSize(double od, const SmallWall (&walls)[N]) {
  Size s;
  s.od = od;
  for (const SmallWall& w : walls) s.walls.append({true, w.wall, QString::fromLatin1(w.name)});
  return s;
}

// Sizes 1 in. to 80 in. come from the standard pipe table, whose rows stand
// thinnest wall first within a size; a row's name holds the size in
// characters 1 to 9 and the wall's designation in characters 10 to 19.
std::array<Size, kSizes> build() {
  std::array<Size, kSizes> t;
  t[0] = smallSize(0.84, kHalfInch);
  t[1] = smallSize(1.05, kThreeQuarterInch);
  for (const QStringList* run : {&pipetable::firstRun(), &pipetable::secondRun()}) {
    for (const QString& text : *run) {
      const pipetable::PipeRow row = pipetable::readRow(text);
      const int index = sizeIndex(kit::Val(row.name.left(9)));
      if (index < 3) continue;
      Size& s = t[index - 1];
      s.od = row.od;
      QString name = row.name.mid(9).trimmed();
      // At 1 in. the window's names begin with a blank, as at 0.5 and 0.75 in.
      if (index == 3) name.prepend(u' ');
      s.walls.append({true, row.wall, name});
    }
  }
  return t;
}

const std::array<Size, kSizes>& table() {
  static const std::array<Size, kSizes> t = build();
  return t;
}

}  // namespace

int sizeIndex(double nps) {
  for (int i = 0; i < kSizes; ++i)
    if (kNps[i] == nps) return i + 1;
  return 0;
}

double sizeNps(int index) { return index >= 1 && index <= kSizes ? kNps[index - 1] : 0.0; }

double sizeOd(int index) { return index >= 1 && index <= kSizes ? table()[index - 1].od : 0.0; }

const QList<StdWall>& sizeWalls(int index) {
  static const QList<StdWall> kNone;
  return index >= 1 && index <= kSizes ? table()[index - 1].walls : kNone;
}

StdWall pipesort(double nomsize, double minwall) {
  for (const StdWall& w : sizeWalls(sizeIndex(nomsize)))
    if (w.wall >= minwall) return w;
  return {false, 0.0, QStringLiteral("no match")};
}

QStringList pipesizelist() {
  QStringList rows;
  rows.reserve(kSizes);
  for (int i = 1; i <= kSizes; ++i)
    rows.append((kit::generalText(kNps[i - 1]) + QStringLiteral("in nb.")).leftJustified(19) +
                QString::number(i).leftJustified(8));
  return rows;
}

SizeEnd readSizeRow(const QString& row) {
  SizeEnd e;
  e.name = row.left(15);
  e.indexText = row.mid(15, 10);
  e.index = sizeIndexOf(e.indexText);
  return e;
}

int sizeIndexOf(const QString& caption) {
  const double v = kit::Val(caption);
  // Far beyond the 38 rows (a damaged file): 0, as for no choice.
  return std::fabs(v) < 1e9 ? static_cast<int>(std::lround(v)) : 0;
}

}  // namespace wallthk
