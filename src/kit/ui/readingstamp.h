#pragma once
// What a screen reader is answered about a window's labels (a label's name,
// the values a caption labels) is worked out from the window as it stands:
// every label's text, place, size, visibility, alignment, margins, picture
// and buddy, every control's name and accessible words, a frame's title,
// the marks the kit sets on controls (a unit shown apart, a failing check)
// and the fonts. A stamp tells whether any of that has changed since an
// answer was worked out, so the answer is worked out once per change rather
// than at each of the many questions a reader asks (Orca asks every label's
// relation set as a window shows).
//
// What no event tells (a label's text, a buddy, a field's accessible name, a
// geometry set while hidden) is compared at each call, control by control,
// with what it was: cheap reads, no text laid out. What events tell (a
// dynamic property set, a font, a style or a control's margins changed, a
// control added, removed or moved to another parent, the window moved to
// another screen) makes the next call give a new stamp as soon as it
// happens.
#include <QtGlobal>

class QWidget;

namespace kit {

// The stamp of `window` (a top-level widget) as it stands now: the same
// number as the last call gave while nothing of the above has changed since,
// else a number never given before (to this or any other window).
quint64 readingStamp(const QWidget* window);

// Dynamic properties the kit sets as it answers or tells a reader (the name
// a reader was given, the words told of a label): they change nothing a
// label is heard as, so setting them changes no stamp.
void ignoreReadingProperty(const char* name);

}  // namespace kit
