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

// The partial entries "", ".", "-" and "-." pass while typing; other text
// that is not a finite number (letters, "nan", "inf", "1e999") is refused with "Invalid Data Entry" (and, when
// negatives are refused, a negative number with "Invalid (-ve) Data Entry")
// and the box is emptied, then the message shows in the program's own dialog,
// not waited for.
void checkEntry(QLineEdit* box, bool refuseNegative);

}  // namespace formparts
