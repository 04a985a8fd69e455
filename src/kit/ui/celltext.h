#pragma once
#include <QString>
class QLineEdit;
class QWidget;

namespace kit {

// A cell narrower than its number shows the number's first digits whenever it
// is not being edited (after a value is set from code and when it loses
// focus), and carries its whole text as tooltip, so no entered or given value
// is read from its tail.
void showTextStart(QLineEdit* cell);
// The same for every cell under root that exists now.
void showTextStart(QWidget* root);

// A cell too narrow for the number it holds draws the number, whenever it is
// not being edited, from its first character with as many decimals as fit
// (a sign is never hidden). The text, and so the value read from the cell,
// stays whole; the tooltip shows it. For every cell under root that exists now.
void showFittedNumbers(QWidget* root);
// What such a cell shows: its text when it fits, else the number rounded to
// fit.
QString shownCellText(const QLineEdit* cell);

}  // namespace kit

namespace kit {

// Captions placed at fixed positions whose text is wider than the label (now
// or whenever their text changes; checked when drawn):
// wrapped where the label is tall enough, otherwise set in a font just small
// enough to fit, never below 7 points; a caption that does not fit even then
// is widened (one line, within its parent where there is room) or, when it
// wraps, made taller. Text is never changed; a caption whose text changes is
// fitted again from its own size and place.
// Labels managed by a layout size themselves and are left alone.
void fitCaptions(QWidget* root);

}  // namespace kit
