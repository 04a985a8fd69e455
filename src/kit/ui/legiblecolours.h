#pragma once
// Colours that say something, shown so that they can be read: red letters
// (a value or verdict fails), blue ones (it passes), white on a red ground
// (fails), black on cyan (complies). Each is shown in a shade that stands
// out at least 4.5:1 (WCAG 1.4.3, text under 18 pt) from the ground it is
// drawn on, which a red-blind or low-vision engineer reads by its lightness
// alone: pure red on a mid-grey window is 1.0:1, white on pure red 4.0:1.
//
// The meaning stays the colour the window gives (kit::kRed on a caption
// sheet, a design's 0x00BBGGRR), kept with the control and read back by
// lettersColour and groundColour; the shade shown is worked out from the
// ground the control stands on now: the same hue, darker on a light ground,
// lighter on a dark one, as little as reads. Where no shade that still shows
// its hue reads (red or blue on the mid grey of a results window), the
// control's letters stand on a white plate of their own. Greys, white and
// black say nothing and are shown as given.
#include <QColor>

class QWidget;

namespace kit {

// WCAG 2 relative luminance (0 black .. 1 white) and contrast ratio (1 .. 21).
double relativeLuminance(const QColor& c);
double contrastRatio(const QColor& a, const QColor& b);
// WCAG 1.4.3: text under 18 pt (14 pt bold) against its background.
inline constexpr double kLeastTextContrast = 4.5;

// A colour with a hue (red, blue, cyan), not a grey.
bool saysSomething(const QColor& c);

// The shade of `meaning` shown as letters on `ground`: itself where it reads
// (kLeastTextContrast), else the nearest shade of its hue that does. Invalid
// where none that still shows the hue does.
QColor legibleLetters(const QColor& meaning, const QColor& ground);
// The shade of a ground in `meaning` that `letters` read on: itself where
// they do, else the nearest shade of its hue that they do (white on red: a
// darker red). Invalid where none does.
QColor legibleGround(const QColor& meaning, const QColor& letters);

// A control's letters in a colour that says something (0x00BBGGRR), shown
// by the rule above on the ground the control stands on (a field's own
// base); -1 gives it back the letters of the palette it inherits.
void setLettersColour(QWidget* w, int bgr);
// A control filled with a ground that says something (0x00BBGGRR), its
// letters in `letters` (0x00BBGGRR; -1: the palette's), the ground shown in
// the shade they read on; -1 gives it back the ground it inherits, unfilled.
void setGroundColour(QWidget* w, int bgr, int letters = -1);
// The colours set, as given (not the shades shown); -1 where none is.
int lettersColour(const QWidget* w);
int groundColour(const QWidget* w);

// Shows every coloured control of the window in the shade the ground it
// stands on now takes: a window or frame filled after its controls were
// made, a control moved onto another ground. The builder, the caption
// writer and each window's show run it.
void settleColours(QWidget* window);

}  // namespace kit
