#pragma once
// The modules' numeric entry check. While a number is typed key by key, its
// partial states stand ("-", ".", "6e", "1.5E-"), so the next key completes
// it; a key that no number can follow from (a letter, a second point, "nan")
// is refused at once: the field goes back to what it held before that key
// ("5O" back to "5", "12.." back to "12.") and "Invalid Data Entry" shows in
// the program's message box, naming the field and its band ("Invalid Data
// Entry - Outside Dia. Dh (0.1 <= value <= 10000 mm).", kit::entryRefusal),
// with the reason where the text looks like a number ("1,5", a "−5" copied
// from a document); the box takes the keyboard until it is answered,
// so no key typed after the bad one lands in the field (the box swallows
// them); answered, it gives the focus back to the field. When the field
// loses focus the whole entry is checked: anything but an empty field or a
// finite decimal number ("6e", "-", "1e999") says the same and empties it.
// So a field never holds a value the user did not type, nor one assembled
// from keys typed after a refused one, and a partial entry never reaches a
// calculation (Execute's range check refuses one still standing, naming the
// field).
#include <QString>
#include <optional>

class QLineEdit;

namespace app {

// What a data file may hold in a numeric box: empty, "-", ".", "-." or a
// finite number (surrounding blanks allowed). Qt Core only.
bool isNumericEntry(const QString& text);
// What a field may hold while a number is typed: empty, or the start of a
// finite number. Qt Core only.
bool isNumberBeingTyped(const QString& text);
// A finished entry: empty, or a finite decimal number. Qt Core only.
bool isFinishedNumber(const QString& text);
// Why a refused text is no number where it looks like one: a dash or minus
// sign other than the keyboard's "-", a decimal comma, a digit other than
// 0 to 9; empty for any other text. Qt Core only.
QString entryReason(const QString& refused);

// What the entry check says of the text the field holds, refused: "Invalid
// Data Entry - <field> (<band>).", with entryReason's reason where it gives one.
QString invalidEntry(const QLineEdit* field);

// The per-change check (run on every change of a numeric field). Its first
// run on a field also sets the field's focus-out check. Returns whether the
// text stood.
bool checknumber(QLineEdit* field);
// The same for a field whose band (its declared range) holds no negative
// value: a minus sign is refused at its key like a letter, with the message
// naming the field and its band in the unit system chosen (si).
bool checkUnsignedNumber(QLineEdit* field, bool si);
// The same, where the window refuses a text that is a number for a reason of
// its own: with `ownRefusal` set, the change is refused with that message.
bool checknumber(QLineEdit* field, const std::optional<QString>& ownRefusal);
// The focus-out check alone, for a window with a per-change check of its own.
// Setting it again does nothing.
void checkNumberOnLeaving(QLineEdit* field);

// For a field that takes no entry check as typed: a minus sign typed where
// its band holds no negative value is still refused at its key, naming the
// field. Text the program or a data file sets is left alone.
void checkSignOnly(QLineEdit* field);

// For a window with a per-change check of its own: the text the field holds
// now passed it (a later refusal goes back to it).
void entryStands(QLineEdit* field);
// For a window with a per-change check of its own: the change just made to
// the field is refused. The field goes back to the text that last stood in
// it, and the message takes the keyboard until it is answered.
void refuseEntry(QLineEdit* field, const QString& message);

}  // namespace app
