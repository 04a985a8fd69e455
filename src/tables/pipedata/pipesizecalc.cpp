/*
 * Looks up a nominal pipe size in one fixed table and gives its outside diameter in inches. The
 * other lookups go through indexOf, whose result is one-based so that 0 can mean "not found".
 */
#include "tables/pipedata/pipesizecalc.h"

#include <array>

#include "kit/format.h"

namespace pipesize {
namespace {

// ASME B36.10M-2004 Table 1, outside diameter in inches by NPS (B36.19M-2004
// Table 1 gives the same diameters for NPS 1/8 to 30). From NPS 14 up the
// outside diameter is the nominal size.
constexpr std::array<Size, kSizes> kTable = {{
    {0.125, 0.405}, {0.25, 0.54},  {0.375, 0.675}, {0.5, 0.84},   {0.75, 1.05},  {1, 1.315},     {1.25, 1.66},
    {1.5, 1.9},     {2, 2.375},    {2.5, 2.875},   {3, 3.5},      {3.5, 4.0},    {4, 4.5},       {5, 5.563},
    {6, 6.625},     {8, 8.625},    {10, 10.75},    {12, 12.75},   {14, 14},      {16, 16},       {18, 18},
    {20, 20},       {22, 22},      {24, 24},       {26, 26},      {28, 28},      {30, 30},       {32, 32},
    {34, 34},       {36, 36},      {38, 38},       {40, 40},      {42, 42},      {44, 44},       {46, 46},
    {48, 48},       {52, 52},      {56, 56},       {60, 60},      {64, 64},      {68, 68},       {72, 72},
    {76, 76},       {80, 80},
}};

}  // namespace

std::span<const Size> sizes() { return kTable; }

// The exact comparison works because each nominal size is a multiple of 1/8 and so held exactly in
// binary. NPS 6 is the fifteenth row, so it returns 15, and callers read kTable[14].
int indexOf(double nps) {
  for (int i = 0; i < kSizes; ++i)
    if (kTable[i].nps == nps) return i + 1;
  return 0;
}

double outsideDiameter(double nps) {
  const int i = indexOf(nps);
  return i > 0 ? kTable[i - 1].od : 0.0;
}

Diameter diameterOf(double typed) {
  const int i = indexOf(typed);
  return i > 0 ? Diameter{kTable[i - 1].od, true} : Diameter{typed, false};
}

QString notNominalText(double typed, const QString& odShown) {
  return QStringLiteral("%1 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, %2%3")
      .arg(kit::generalText(typed), odShown, odShown.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
}

}  // namespace pipesize
