#pragma once
// The piece of a text a screen reader asks for by offset: the character,
// word, sentence or line before, at or after it (what AT-SPI's
// GetTextBeforeOffset, GetTextAtOffset and GetTextAfterOffset answer). Qt
// 6.4's own answer loops for ever where the text starts with a sign or a
// blank ("(in.)", "%", "-900" asked for the word at 0) or is asked at its end
// ("Filename:" asked for the sentence at 9): the program stops answering and
// every window goes silent. This one always returns.
//
// The pieces are Qt's: a character is a grapheme; the words and the runs of
// signs and blanks between them are pieces of their own ("(", "in", ".)");
// sentences as Unicode cuts them; lines at each line feed, which ends its
// line. The text's start and end always cut.
// - At: the piece holding the offset; at the text's end, the last piece (a
//   character: nothing).
// - Before: the piece ending where the piece holding the offset starts (at
//   the end: the last piece).
// - After: the piece starting after the offset.
// Nothing to give (an empty text, an offset outside it, nothing before the
// first piece or after the last): an empty text and -1 for both offsets, as
// Qt answers a question it cannot.
#include <QAccessible>
#include <QString>

namespace kit {

enum class TextSide { Before, At, After };

QString textAround(const QString& text, int offset, QAccessible::TextBoundaryType type, TextSide side, int* start,
                   int* end);

}  // namespace kit
