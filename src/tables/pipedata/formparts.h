#pragma once
// What the pipe data and SIF windows share beyond their rows: recolouring a
// control and the numeric entry check.
#include <QColor>
#include <QString>

class QLineEdit;
class QWidget;

namespace formparts {

// Background of a label (Window) or a text box (Base).
void paint(QWidget* w, const QColor& c);

// The start of a finite number stands while typing; a key that no number
// can follow from (letters, "nan", "inf", "1e999") is refused with "Invalid
// Data Entry" naming the box and its band (and, when negatives are refused, a
// minus sign with "Invalid (-ve) Data Entry") as app::refuseEntry does: the
// box goes back to what it held before the key and the message takes the
// keyboard until answered.
void checkEntry(QLineEdit* box, bool refuseNegative);

}  // namespace formparts
