#pragma once
// The text within a rectangle (AT-SPI Text GetBoundedRanges, asked by
// screen readers and inspectors of every label and field) is answered: none.
// Debian's Qt 6.4 bridge answers it with an empty list of ranges whose type
// it never made known to D-Bus, so the reply was never sent and the asker
// waited out its time-out; the type is made known as the first window is
// made.

namespace kit {

// Installs the rule above; a second call does nothing. Every window runs it
// as it is made.
void answerBoundedRanges();

}  // namespace kit
