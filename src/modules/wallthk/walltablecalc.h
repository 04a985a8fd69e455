#pragma once
// The 38 nominal pipe sizes the wall thickness window offers (0.5 in. to
// 80 in.) with their outside diameters and standard walls, the nearest
// standard wall not thinner than a minimum wall, and the rows of the two size
// range lists. Inches throughout.
#include <QString>
#include <QStringList>

namespace wallthk {

inline constexpr int kSizes = 38;  // size index 1 to 38

// One standard wall of a size: its thickness and its designation as the
// window shows it ("Sch 40(s)", "STD", "0.172 in.", " Sch 5s").
struct StdWall {
  bool match = false;  // false: no wall of the size is thick enough
  double wall = 0;     // in.
  QString name;        // "no match" when !match
};

// NPS and outside diameter of size index 1..38 (0 outside that range).
double sizeNps(int index);
double sizeOd(int index);
// The index whose NPS equals nps exactly, 0 when nps is not a standard size.
int sizeIndex(double nps);
// The standard walls of size index 1..38, thinnest first (empty outside that range).
const QList<StdWall>& sizeWalls(int index);

// The first standard wall of the size nomsize (in.) that is at least minwall
// (in.) thick; among walls of equal thickness the first listed. A size that
// is not one of the 38 keys, or a minwall above the heaviest wall, answers
// "no match".
StdWall pipesort(double nomsize, double minwall);

// The 38 rows of the size range lists, index 1 first: 27 characters each,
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

}  // namespace wallthk
