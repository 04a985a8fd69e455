#pragma once
// The built-in standard pipe table: fixed-column text rows (ASME B36.10,
// B36.19 and API 5L sizes 1 in. to 80 in.), shown unchanged in the pipe list
// and cut by character columns when a row is picked.
#include <QString>
#include <QStringList>

namespace pipetable {

constexpr int kFirstRunRows = 491;   // 1 in. to 34 in.
constexpr int kSecondRunRows = 252;  // 36 in. to 80 in.
constexpr int kRows = kFirstRunRows + kSecondRunRows;

// The two runs, always used together and in this order.
const QStringList& firstRun();
const QStringList& secondRun();

struct PipeRow {
  QString name;     // first 19 characters, trailing blanks kept
  double od = 0;    // outside diameter, in.: characters 21 to 32
  double wall = 0;  // wall thickness, in.: the last 7 characters
};

// Cuts a row (an empty text, as for no selection, gives an empty name and zeros).
PipeRow readRow(const QString& row);

}  // namespace pipetable
