#pragma once
// The six gasket property tables of ENV 1591-2 (Tables 1 to 6) as the gasket
// panel lists them: one fixed-column row per material and temperature,
// separator rows between the materials. Values in MPa, deg C, or none.
#include <QString>
#include <QStringList>

namespace en1591 {

// The rows of table 1..6 in list order, separators included.
QStringList gasketTableRows(int table);

// A picked row read back: the ten values as the fields show them.
struct GasketPick {
  QString desc;  // characters 1 to 26
  QString tg, q0min, qmax1, e1, k1, mi, gc1, e0, gc0, qmax0;
  bool separator = false;  // an all-blank row
};
GasketPick readGasketRow(const QString& row);

}  // namespace en1591
