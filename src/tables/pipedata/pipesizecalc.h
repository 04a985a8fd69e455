#pragma once
// The nominal pipe sizes of ASME B36.10M (and B36.19M, which shares their
// outside diameters) with their outside diameters: the one table every window
// reads to turn a nominal size into a diameter. Inches throughout; in SI a
// window shows the diameter times 25.4.
#include <QString>
#include <span>

namespace pipesize {

// NPS 1/8 to 12, 14 to 48 by 2, 52 to 80 by 4: every size B36.10M lists.
inline constexpr int kSizes = 44;

struct Size {
  double nps;  // nominal pipe size, in.
  double od;   // outside diameter, in.
};

// The sizes, smallest first; the index of a size is its place here plus one.
std::span<const Size> sizes();

// The index (1 to kSizes) whose NPS equals nps exactly; 0 when nps is no
// nominal size (2.7, 50, 0).
int indexOf(double nps);

// The outside diameter of a nominal size, in.; 0 when nps is no nominal size.
double outsideDiameter(double nps);

// A number typed where a nominal size is asked for, in.: the standard
// outside diameter of a nominal size, or, when the number is no nominal size,
// the number itself taken as the outside diameter.
struct Diameter {
  double od = 0;          // in.
  bool standard = false;  // the number is a nominal size
};
Diameter diameterOf(double typed);

// What a window says of a number that is no nominal size: "2.7 is not a
// nominal size of ASME B36.10M or B36.19M: it is taken as the outside
// diameter, 68.58 mm." The outside diameter as the window shows it, with its
// unit ("68.58 mm", "2.7 in.").
QString notNominalText(double typed, const QString& odShown);

}  // namespace pipesize
