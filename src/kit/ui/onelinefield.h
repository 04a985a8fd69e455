#pragma once
// A typed field holds one line of characters that show. Text copied from
// another program brings what a one-line field cannot show and a data file
// cannot hold: a word processor's manual line break (U+000B) and page break
// (U+000C), a paragraph's CR LF, tabs of a table's cells, and characters
// that show nothing (NUL, U+001F, DEL, the C1 controls). However the text
// arrives (typed, pasted with Ctrl+V or the context menu, dropped, an input
// method's, an assistive tool's setText, insertText or replaceText, or set by
// the program), a field built by kit::build keeps it as oneLineText gives it,
// so what it shows is what a data file, the set-up file and a report hold.
#include <QString>

class QLineEdit;

namespace kit {

// Each run of line breaks and tabs (TAB, LF, VT, FF, CR, NEL, U+2028,
// U+2029) becomes one space between the words it parts, and goes where it
// starts or ends the text (the break a copied paragraph ends with); every
// other control character is left out. With cursor, the cursor's place in
// text is moved to its place in the result.
QString oneLineText(const QString& text, int* cursor = nullptr);

// Holds the field to oneLineText, by every way its text can change.
void keepOneLine(QLineEdit* field);

}  // namespace kit
