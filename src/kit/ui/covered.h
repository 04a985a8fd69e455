#pragma once
// What a panel shown over part of its window hides is hidden from a screen
// reader too. A control that paints its whole rectangle (a filled frame, a
// picture) stacked above another, as a later sibling of it or of a frame it
// stands in, hides what lies under it:
// - the pointer reaches what is on top: Qt's own search takes, at each
//   level, the first control made where it points, so over a panel shown on
//   top of the output tables it would reach a table's label beneath;
// - a control hidden whole under such panels is not showing: reviewing the
//   window, a screen reader reads it no more than a hidden one, and it is
//   told when a panel covers it or uncovers it again.
// Where nothing filled lies on top, the pointer keeps Qt's choice: a caption
// drawn over an empty frame made before it shows through, and the frame
// stays under the pointer (the walk tells such a window to move the caption).
#include <QPoint>

class QAccessibleInterface;
class QWidget;

namespace kit {

// Whether a control paints its whole rectangle, hiding what lies under it.
bool paintsWhole(const QWidget* w);

// The shown control stacked above w that hides it at a point (global
// coordinates): the topmost that paints its whole rectangle; nullptr where
// w shows there.
QWidget* coverAt(const QWidget* w, const QPoint& global);

// Whether w shows nowhere for the controls stacked above it.
bool coveredWhole(const QWidget* w);

// What a listening screen reader was last told of w: that it went under a
// panel shown over it (covered whole, not showing), or not.
bool toldCovered(const QWidget* w);

// The child of a control that a screen reader's pointer reaches at a point
// (global coordinates): the first made there, unless a control that paints
// its whole rectangle, stacked above it, lies there. Where such a control
// lies over the control itself (reached by a parent that takes the first
// made), the pointer goes on into that one.
QAccessibleInterface* childOnTop(const QAccessibleInterface* parent, int x, int y);

// Installs the rule above for windows and frames, and the telling of
// controls covered and uncovered. Each window runs it as it is made.
void describeStackingToScreenReaders();

}  // namespace kit
