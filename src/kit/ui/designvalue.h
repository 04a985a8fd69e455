#pragma once
// A box's part in the design a window's options choose: a box the window
// hides or locks because the design has no use for it (a flat plate's hub,
// a facing's other gasket diameters) takes no part in any figure, drawing,
// weight, caption, page or data file of that design, whatever it still
// holds from an earlier design. Declared once on the box, read by every one
// who takes the box's value for a run (the window's own run, its drawings
// and report, the data file writer).
#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace kit {

// `takesPart` tells whether the box is part of the design chosen now; where
// it is not, the box reads as `absent` (what the design has in its place).
void declareTakesPart(QLineEdit* box, std::function<bool()> takesPart, const QString& absent = QStringLiteral("0"));

// Whether the box is part of the design chosen (a box declaring nothing is).
bool takesPart(const QLineEdit* box);

// The box's text as the design reads it: as typed where it takes part, else
// what the design has in its place.
QString designText(const QLineEdit* box);

// Empties every box under `window` that is declared, shows (locked or not)
// and takes no part in the design chosen now: a box the design has no use
// for reads blank, as in a window opened anew, never what an earlier design
// left in it. A box hidden outright is left as it is: nothing shows it, and
// it reads as its absent value all the same. Run after each choice that
// changes the design.
void emptyBoxesOutOfDesign(QWidget* window);

}  // namespace kit
