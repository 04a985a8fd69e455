#pragma once
// The file side of a module record, without any window: what each value of a
// record must be, and the check that a file's bytes hold such a record before
// anything of it is applied. Qt Core only, so the reader can be fuzzed on its own.
#include <QByteArray>
#include <QString>
#include <vector>

#include "kit/seqfile.h"

namespace datafiles {

// What a value of a record is, as written and as it must be read back.
enum class ValueKind {
  Text,        // "..." : a text field's text or a label's caption
  Truth,       // #TRUE# / #FALSE#: an option, a visibility, a pressed state
  CheckState,  // 0, 1 or 2: a check box
  Number,      // any bare number: spare values, numeric window variables
  NumberText,  // "..." : a numeric field's text: empty, a partial entry ("-", ".") or a finite number
  TextOrSpare, // "..." : a text field's text, where files written before it hold a spare number
};

struct RecordLayout {
  std::vector<ValueKind> kinds;  // every value the writer puts in a file, in file order
  int readCount = 0;             // the reader takes the first readCount of them
};

// A file no data file is larger than; anything bigger is refused unread.
constexpr qsizetype kMaxRecordBytes = 256 * 1024;

struct RecordCheck {
  std::vector<kit::SeqValue> values;  // the first readCount values, when the file checked out
  QString problem;                    // otherwise what is wrong, as a clause for the user's message
                                      // (with the line and the value it found there)
  // The values (numbered from 1) whose text held a control character, each
  // read as a space (see checkRecord).
  std::vector<int> controlsAsSpaces;
  bool ok() const { return problem.isEmpty(); }
};

// Reads the whole record and checks the count and kind of every value it
// reads. Values after the first readCount are ignored, as the reader never
// takes them.
//
// A control character other than TAB, LF and CR (NUL to U+0008, U+000B,
// U+000C, U+000E to U+001F, DEL) outside a text in double quotes makes the
// file binary data. Inside one it is what an earlier version saved of a
// text pasted into a field (a word processor's manual line break): the
// text is read with a space for it, before its kind is checked.
RecordCheck checkRecord(const QByteArray& bytes, const RecordLayout& layout);

// A double quote would end a text early in the file; it is stored as an
// apostrophe instead. Returns true when something was replaced.
bool makeQuoteFree(QString& text);
// A control character that makes a file binary data (see checkRecord) is
// stored as a space; TAB, LF and CR are kept. Returns true when something
// was replaced.
bool makeControlFree(QString& text);

QString kindName(ValueKind k);

}  // namespace datafiles
