#include "modules/wallthk/walltablecalc.h"

#include <array>
#include <cmath>
#include <vector>

#include "kit/format.h"
#include "kit/val.h"
#include "tables/pipedata/pipesizecalc.h"
#include "tables/pipedata/pipetablecalc.h"

namespace wallthk {
namespace {

// The sizes of the size lists are the nominal sizes of the one size table
// (pipesize), every ASME B36.10M size from NPS 1/8 to 80; the list index of
// a size is its place there. Files saved while the lists held 38 sizes (no
// 1/8, 1/4, 3/8, 1-1/4, 2-1/2 or 3-1/2) are read by the size's name
// (savedSizeEnd).
static_assert(kSizes == pipesize::kSizes);

struct Size {
  QList<StdWall> walls;
};

// The sizes the standard pipe table does not carry: their schedule and
// weight walls, in., named as the window names them (at 1 in. and below each
// name begins with one blank).
// Source: ASME B36.10M-2004 Table 1 (Sch 10 to 160, STD, XS, XXS) and ASME
// B36.19M-2004 Table 1 (5S, 10S, 40S, 80S). A stainless wall equal to a
// carbon-steel one is named as the window's neighbouring sizes name it
// ("Sch 10s"; "Sch 40s/STD" up to 3/4 in., "Sch 40(s)" and "STD" above).
// NPS 1/8 to 3/8 have no 5S, Sch 160 or XXS; NPS 3-1/2 has no Sch 160 or
// XXS in B36.10M. The 1/2 and 3/4 in. lists keep the window's names of old:
// their Sch 30 and Sch 160 walls go by the thickness (" 0.095").
struct SmallWall {
  double wall;
  const char* name;
};
struct SmallSize {
  double nps;
  std::vector<SmallWall> walls;
};
std::vector<SmallSize> smallSizes() {
  return {
    {0.125, {{0.049, " Sch 10s"}, {0.057, " Sch 30"}, {0.068, " Sch 40s/STD"}, {0.095, " Sch 80s/XS"}}},
    {0.25, {{0.065, " Sch 10s"}, {0.073, " Sch 30"}, {0.088, " Sch 40s/STD"}, {0.119, " Sch 80s/XS"}}},
    {0.375, {{0.065, " Sch 10s"}, {0.073, " Sch 30"}, {0.091, " Sch 40s/STD"}, {0.126, " Sch 80s/XS"}}},
    {0.5,
     {{0.065, " Sch 5s"}, {0.083, " Sch 10s"}, {0.095, " 0.095"}, {0.109, " Sch 40s/STD"}, {0.147, " Sch 80s/XS"},
      {0.188, " 0.188"}, {0.294, " XXS"}}},
    {0.75,
     {{0.065, " Sch 5s"}, {0.083, " Sch 10s"}, {0.095, " 0.095"}, {0.113, " Sch 40s/STD"}, {0.154, " Sch 80s/XS"},
      {0.219, " 0.219"}, {0.308, " XXS"}}},
    {1.25,
     {{0.065, "Sch 5s"}, {0.109, "Sch 10s"}, {0.117, "Sch 30"}, {0.140, "Sch 40(s)"}, {0.140, "STD"},
      {0.191, "Sch 80(s)"}, {0.191, "XS"}, {0.250, "Sch 160"}, {0.382, "XXS"}}},
    {2.5,
     {{0.083, "Sch 5s"}, {0.120, "Sch 10s"}, {0.188, "Sch 30"}, {0.203, "Sch 40(s)"}, {0.203, "STD"},
      {0.276, "Sch 80(s)"}, {0.276, "XS"}, {0.375, "Sch 160"}, {0.552, "XXS"}}},
    {3.5,
     {{0.083, "Sch 5s"}, {0.120, "Sch 10s"}, {0.188, "Sch 30"}, {0.226, "Sch 40(s)"}, {0.226, "STD"},
      {0.318, "Sch 80(s)"}, {0.318, "XS"}}},
  };
}

// The other sizes, 1 in. to 80 in., come from the standard pipe table,
// whose rows stand thinnest wall first within a size; a row's name holds
// the size in characters 1 to 9 and the wall's designation in characters 10
// to 19.
std::array<Size, kSizes> build() {
  std::array<Size, kSizes> t;
  for (const SmallSize& small : smallSizes()) {
    Size& s = t[sizeIndex(small.nps) - 1];
    for (const SmallWall& w : small.walls) s.walls.append({true, w.wall, QString::fromLatin1(w.name)});
  }
  for (const QStringList* run : {&pipetable::firstRun(), &pipetable::secondRun()}) {
    for (const QString& text : *run) {
      const pipetable::PipeRow row = pipetable::readRow(text);
      const double nps = kit::Val(row.name.left(9));
      const int index = sizeIndex(nps);
      if (index == 0) continue;
      Size& s = t[index - 1];
      QString name = row.name.mid(9).trimmed();
      // At 1 in. the window's names begin with a blank, as at 0.5 and 0.75 in.
      if (nps == 1) name.prepend(u' ');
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

int sizeIndex(double nps) { return pipesize::indexOf(nps); }

double sizeNps(int index) { return index >= 1 && index <= kSizes ? pipesize::sizes()[index - 1].nps : 0.0; }

double sizeOd(int index) { return index >= 1 && index <= kSizes ? pipesize::sizes()[index - 1].od : 0.0; }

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
    rows.append((kit::generalText(sizeNps(i)) + QStringLiteral("in nb.")).leftJustified(19) +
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
  // Far beyond the table (a damaged file): 0, as for no choice.
  return std::fabs(v) < 1e9 ? static_cast<int>(std::lround(v)) : 0;
}

SizeEnd savedSizeEnd(const QString& caption) {
  for (const QString& row : pipesizelist()) {
    const SizeEnd e = readSizeRow(row);
    if (e.name.trimmed() == caption.trimmed()) return e;
  }
  return {caption, QStringLiteral("0"), 0};
}

}  // namespace wallthk
