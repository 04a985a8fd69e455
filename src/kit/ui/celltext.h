#pragma once
#include <QString>
class QLabel;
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
// or whenever their text changes; checked when drawn), fitted in the first of
// these ways that keeps the text clear of everything drawn beside it (the
// other captions' text as drawn, fields, buttons, pictures, lines, frames)
// and inside its frame:
// - wrapped in its own box, where the box is tall enough;
// - widened on one line into the free space beside it, away from its
//   alignment first (a value right-aligned under its column grows to the
//   left), moving its aligned edge only as far as the free space needs;
// - the two again in a font half a point smaller each time, never below 7
//   points;
// - wrapped over more lines into the free space below or above it, from its
//   own size down to 7 points.
// A caption with no free space for any of them (a window whose layout has no
// room for it) is set at 7 points and made taller (wrapped) or wider (one
// line) within its frame, whatever it then covers. Text is never changed; a
// caption whose text changes is fitted again from its own size and place.
// Labels managed by a layout size themselves and are left alone.
void fitCaptions(QWidget* root);
// The same for one label, from when it is next drawn: every label a caption
// sheet writes (kit::applyCaptions).
void fitWhenDrawn(QLabel* label);

}  // namespace kit
