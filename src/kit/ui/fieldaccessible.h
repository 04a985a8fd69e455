#pragma once
// What a screen reader is given of a typed field (QLineEdit), by one rule for
// every window:
// - its text is one run of attributes, start to end. A reader that splits a
//   line into runs to pick its voice (Orca 43 does, as a field takes the
//   focus) hears the whole number: Qt 6.4 reports a field's run at an offset
//   as empty, which Orca joins into a line one character short ("10" for
//   100, "2160" for 21600);
// - Tab into a field the builder makes selects its text once a listening
//   screen reader has been told of the focus, so the number is heard once,
//   with the field (makeField);
// - a read-only field (a result the program writes) takes no text through
//   the accessibility interface: it offers no editable text, and a value set
//   through it is refused, so a report prints what was computed;
// - a hidden field (itself, or a frame it stands in), a greyed one, or one
//   in a window a waiting handler covers takes no text, caret, selection nor
//   focus through the interface: the keys and the pointer could not reach
//   it (kit/ui/handlerwait.h; a greyed allowable took 7 before its 1.85);
// - every offset an assistive tool gives (a text, a caret, a selection, an
//   edit) is checked against the text before anything is built of it: one
//   outside 0 to the text's length, or a range ending before it starts, is
//   refused at once, the text unchanged (Qt padded the text with blanks to
//   the offset, 4 GB of them for 2147483647); so is an edit the field would
//   cut short (longer than its longest text) or its validator refuses, and
//   no text-changed event is sent. Over the accessibility bus an edit is
//   answered by what became of it (kit/ui/bridgeguard.h), where Qt 6.4's
//   bridge answered every one "done".
// Everything else (name, labels, role, states, text by word or line) is
// what Qt gives a field. A text view (QTextEdit, QPlainTextEdit: a message's
// text too long for a label) is Qt's, its offsets checked first alike, its
// text by offset answered as a label's; a read-only one offers no editable
// text (Qt's took an assistive tool's edit of a message's text), and a
// hidden or greyed one takes nothing, as a field.

class QLineEdit;
class QString;
class QWidget;

namespace kit {

// Installs the rule above; a second call does nothing. Every window runs it
// as it is made.
void describeFieldsToScreenReaders();

// A typed field as the builder makes it, by the rule above.
QLineEdit* makeField(const QString& text, QWidget* parent);

}  // namespace kit
