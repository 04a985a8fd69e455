#pragma once
// Building blocks the pipe data and SIF windows share: coloured backgrounds,
// captions and the numeric entry check.
#include <QColor>
#include <QString>

#include "kit/ui/twipsgeometry.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace formparts {

// Background of a label (Window) or a text box (Base).
void paint(QWidget* w, const QColor& c);

using kit::named;

QLabel* caption(const QString& text, QWidget* parent, double l, double t, double w, double h);
QLabel* note(const QString& text, QWidget* parent, double l, double t, double w, double h);

// The partial entries "", ".", "-" and "-." pass while typing; other text
// that is not a finite number (letters, "nan", "inf", "1e999") is refused with "Invalid Data Entry" (and, when
// negatives are refused, a negative number with "Invalid (-ve) Data Entry")
// and the box is emptied.
void checkEntry(QLineEdit* box, bool refuseNegative);

}  // namespace formparts
