#pragma once
// A frame folded to a height clips away what lies below it. What it clips is
// hidden, so that neither Tab nor a screen reader reaches what no one sees,
// and shown again when the frame opens over it; a control the window itself
// hid stays hidden.
class QWidget;

namespace kit {

// Sets the frame's height in pixels and hides or shows its controls by
// whether (at least half of) each lies within it.
void foldFrame(QWidget* frame, int height);

}  // namespace kit
