#pragma once
// The 44 nominal pipe sizes the wall thickness window offers (every ASME
// B36.10M size, NPS 1/8 to 80) with their outside diameters and standard
// walls, the nearest standard wall not thinner than a minimum wall, and the
// rows of the two size range lists. Inches throughout.
#include <QString>
#include <QStringList>

namespace wallthk {

inline constexpr int kSizes = 44;  // size index 1 to 44, smallest size first

// One standard wall of a size: its thickness and its designation as the
// window shows it ("Sch 40(s)", "STD", "0.172 in.", " Sch 5s").
struct StdWall {
  bool match = false;  // false: no wall of the size is thick enough
  double wall = 0;     // in.
  QString name;        // "no match" when !match
};

// NPS and outside diameter of size index 1..kSizes (0 outside that range).
double sizeNps(int index);
double sizeOd(int index);
// The index whose NPS equals nps exactly, 0 when nps is not a standard size.
int sizeIndex(double nps);
// The standard walls of size index 1..kSizes, thinnest first (empty outside that range).
const QList<StdWall>& sizeWalls(int index);

// The first standard wall of the size nomsize (in.) that is at least minwall
// (in.) thick; among walls of equal thickness the first listed. A size that
// is not one of the keys, or a minwall above the heaviest wall, answers
// "no match".
StdWall pipesort(double nomsize, double minwall);

// The rows of the size range lists, index 1 first: 27 characters each,
// the size caption ("0.5in nb.") in columns 1 to 19 and the index from
// column 20.
QStringList pipesizelist();

// A chosen size range row as the list click handlers read it: the size
// caption (columns 1 to 15), the index text with its blanks (columns 16 to
// 25) and its value.
struct SizeEnd {
  QString name;
  QString indexText;
  int index = 0;
};
SizeEnd readSizeRow(const QString& row);

// The size index a caption holds (Label59, Label60): its numeric value
// rounded to a whole number.
int sizeIndexOf(const QString& caption);

// A size range end as a data file saved it (Label57 / Label58 with Label59
// / Label60), found again by its size caption: the index it has in this
// table, whatever index the file holds (files saved before NPS 1/8, 1/4,
// 3/8, 1-1/4, 2-1/2 and 3-1/2 were added number the sizes from 0.5 in. as 1).
// A caption that names no size gives index 0 and the index text "0", as for
// no choice.
SizeEnd savedSizeEnd(const QString& caption);

}  // namespace wallthk
