#pragma once
// The built-in fixed-column tables: standard flanges (ASME B16.5, B16.47
// Series A and B, API 6A 6B/6BX), valve face-to-face (ASME B16.10) and
// butt-welding fittings (ASME B16.9). Each row is one line of text cut by
// fixed character windows; the row texts come from standardrowscalc.cpp,
// generated from data/standard-tables.
#include <QtGlobal>
#include <span>

namespace stdtables {

struct FixedRow {
  const char* text;
  // Bit i set: column i of the table's source columns (xxxColumns()) holds
  // no published value; its window is blank and must not be read as 0.
  quint64 emptyMask;
};

std::span<const FixedRow> b165Rows();     // 106 rows, list Listb165
std::span<const FixedRow> b1647ARows();   // 89 rows, first part of Listb647
std::span<const FixedRow> b1647BRows();   // 107 rows, after Series A
std::span<const FixedRow> apiRows();      // 66 rows, list Listapi
std::span<const FixedRow> valveRows();    // 126 rows, list vlvlist
std::span<const FixedRow> singleRows();   // 28 equal-size fitting rows
std::span<const FixedRow> fitRows();      // 189 reducing fitting rows

std::span<const char* const> b165Columns();
std::span<const char* const> b1647AColumns();
std::span<const char* const> b1647BColumns();
std::span<const char* const> apiColumns();
std::span<const char* const> valveColumns();

}  // namespace stdtables
