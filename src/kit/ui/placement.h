#pragma once
// The one placement rule for a results window: beside its input window where
// it fits whole (to the right, else to the left), else over the input window
// (a title bar and a half down and right of its corner, so the input window's
// title still shows), and always inside the available screen, so no caption, column or button of
// the results is ever off the screen.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace kit {

// The top-left corner of a results window's frame of `size`, for an input
// window whose frame is `input`, on a screen whose available area is
// `screen` (all in the same pixels). Beside means at the input window's top,
// moved up only as far as the screen's bottom edge needs. A results window
// larger than the screen keeps its top-left corner (title, first captions)
// on the screen.
QPoint resultsPlace(const QRect& input, const QSize& size, const QRect& screen);

// Moves `results` by that rule beside `input`, on the input window's screen.
// Before the results window first shows, its frame is taken as its size plus
// the input window's frame edges.
void placeResults(QWidget* results, const QWidget* input);

}  // namespace kit
