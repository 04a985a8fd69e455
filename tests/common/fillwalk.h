#pragma once
// Filling windows as a user fills them, for the walks over every window: a
// value inside each box's band, the run button pressed, the windows a run or
// a units push opens found.
#include <QString>
#include <set>
#include <vector>

#include "kit/inputranges.h"

class QAbstractButton;
class QLineEdit;
class QPushButton;
class QWidget;
namespace kit {
class Form;
}

namespace testkit {

// Showing and enabled.
bool usable(const QWidget* w);
// The window's "Optsi" (si) or "Opteng" option, in any letter case.
QAbstractButton* unitOption(const QWidget* window, bool si);
bool isUnitOption(const QAbstractButton* b);
// A value inside the field's band in the system shown: a round one where
// the band holds one, else a third of the way up it, to four digits. With
// `nth` above 0, moved a little from it (1 + 0.0073 nth times, a count left
// whole) while it stays in the band, so that each box of a walk holds a
// number of its own.
QString valueInBand(const kit::FieldRange& r, bool si, int nth = 0);
// Whether the text reads as a number.
bool isNumber(const QString& t);
// Whether a number shown (a converted value, to the digits its band gives)
// is `value` to the digits it shows: within half a unit of its last digit.
bool showsValue(const QString& shown, double value);
// The unit a box is typed in under the system.
kit::Unit unitIn(const QLineEdit* box, bool si);
// The boxes a user can type a number into: showing, enabled, writable, of
// a declared numeric kind.
std::vector<QLineEdit*> fillable(QWidget* window);
// Each fillable box typed with a value in its band (each its own with
// `distinct`); the boxes typed.
std::set<const QLineEdit*> typeEveryBox(QWidget* window, bool si, bool distinct = false);
// A button's caption without its accelerator mark.
QString captionOf(const QAbstractButton* b);
// "Execute", "Calculate" or "Continue".
bool isRunButton(const QPushButton* b);
QPushButton* buttonCaptioned(QWidget* window, const QString& text);
// The first usable run button of the window, clicked.
void runWindow(QWidget* window);
// The windows on view.
std::vector<kit::Form*> shownForms();
// The windows a units push reaches: a window with a units option and no box
// of its own opens them with its buttons.
std::vector<kit::Form*> pushedWindows(kit::Form* f);
// Each group of options (the exclusive options of one frame) of which none
// is chosen: its first usable option clicked, so that a run has the choices
// it asks for. Unit options are left.
void chooseEveryGroup(QWidget* window);

}  // namespace testkit
