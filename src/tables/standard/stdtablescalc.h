#pragma once
// Reading the built-in standard tables: the character windows of each row
// kind, the ring-joint ring cross-sections and the fitting pipe diameters.
#include <QString>
#include <span>

#include "tables/standard/standardrowscalc.h"

namespace stdtables {

enum class FlangeTable { B165, B1647A, B1647B, Api };

// One character window of a row: 1-based first column and length, the picker
// box it fills and the source column that holds its value.
struct Window {
  const char* box;
  int first;
  int len;
  const char* caption;  // the picker's label for the box; names a missing value
};

std::span<const Window> flangeWindows(FlangeTable t);
std::span<const FixedRow> flangeRows(FlangeTable t);
std::span<const char* const> flangeColumns(FlangeTable t);

// The text of a window, blanks included; shorter or empty past the row's end.
QString cut(const char* row, int first, int len);
QString cut(const char* row, const Window& w);
// A blank separator row between class or rating groups.
bool isBlankRow(const char* row);
// True when the row's value for the named source column is not held by the
// built-in table (the window is blank, but the value is not 0).
bool isEmptyCell(quint64 emptyMask, std::span<const char* const> columns, const char* column);

// Ring-joint ring cross-section by ring number (ASME B16.20 / API 6A R rings),
// inches: C flat width of the octagonal ring, B oval height (0: octagonal
// only), H octagonal height.
struct RingDims {
  double c = 0, b = 0, h = 0;
};
// false when the number is not one of the 91 rings 15 to 105.
bool ringDims(double ringNo, RingDims& out);
int ringCount();

// Pipe outside diameter (in.) by nominal size for the B16.9 fitting lookup,
// from the one size table (pipesize); 0 for a number that is no nominal size.
double fittingOd(double nps);

// Valve row windows: size (13, 6), class (22, 7) and the 32 dimension fields.
Window valveSizeWindow();
Window valveClassWindow();
std::span<const Window> valveFieldWindows();  // [0] is field 1
// Field n (1..32) is highlighted for the class (ASME B16.10 column applies).
bool valveFieldHighlighted(int field, int pressureClass);

}  // namespace stdtables
