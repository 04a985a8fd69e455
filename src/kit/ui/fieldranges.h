#pragma once
// A field's range, declared where the field is declared (its builder row's
// look, or set by the window where one field serves several inputs), and the
// entry check that holds every field of a window to its range before a
// calculation runs: the first field out of its band (or holding a text that
// is not a whole number, such as "6e") is refused with a message naming it.
#include <QLineEdit>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "kit/inputranges.h"

Q_DECLARE_METATYPE(kit::FieldRange)

namespace kit {

void setFieldRange(QLineEdit* field, const FieldRange& range);
// A field of a signed kind (a force, a moment) whose calculation takes only
// its magnitude, 0 or more: its band from 0 to the kind's top, in the unit of
// the unit system chosen, so that the key check and Execute print the band the
// field takes. The window declares it again when the units change.
void setMagnitudeRange(QLineEdit* field, const FieldRange& kind, bool si);
// The range the field declares; an undeclared one has quantity None.
FieldRange fieldRange(const QLineEdit* field);
// The field as a message names it: its prompt (accessible name) without the
// trailing colon, else its defined name.
QString fieldCaption(const QLineEdit* field);

// The unit system a window's fields are typed in, as its Execute reads it
// (true: SI): a refusal made as a key is typed states a field's band in it.
// A window declares it once, as it is made; one whose fields state their
// bands alike in both systems need not.
void declareUnitSystem(QWidget* window, std::function<bool()> si);
// The unit system the nearest window round the field declared, if any did.
std::optional<bool> unitSystemOf(const QWidget* field);

// The refusal of a text no number reads from in the field (kit::entryRefusal),
// its band in the unit system its window declared.
QString entryRefusal(const QLineEdit* field, const QString& reason = {});

struct FieldRefusal {
  QString message;
  QLineEdit* field = nullptr;
};

// The first field of the window, in the window's order, that is showing and
// enabled and whose text its declared range refuses.
std::optional<FieldRefusal> checkFieldRanges(const QWidget* window, bool si);

// The first of the named fields of the window (in the order named) whose
// text its declared range refuses: the fields of a conflict (a wall of half
// its diameter), each held to its band before the conflict is named.
std::optional<FieldRefusal> checkFieldRanges(const QWidget* window, const QStringList& names, bool si);

// The check for one field (shown or not).
std::optional<FieldRefusal> checkFieldRange(QLineEdit* field, bool si);

// A minus sign in a field whose band holds no negative value (signRefusal).
std::optional<FieldRefusal> checkFieldSign(QLineEdit* field, bool si);
// The same refusal as a key check makes it: the band in the unit system the
// field's window declared, as every other refusal of the field states it;
// where none is declared, as kit::signRefusal states it for both.
std::optional<QString> signRefusal(const QLineEdit* field);

// How a module's refusal reads: a reason the field's name always goes before
// (ownRefusal, "Cp/Cv of a gas is greater than 1." among them), or a check's
// message that is named only where it is a reason (namedRefusal).
enum class Wording { Reason, Message };

// A refusal of the field `first`, or a conflict of the named fields `among`
// (a wall of half its diameter, a pressure not below the modulus): the first
// of `among` whose band refuses its text is named by its band; else the one
// the user typed last (kit::conflictField), or `first`, is named in the text
// as `wording` says and takes the cursor. With `among` empty it is the
// refusal of `first` alone.
FieldRefusal conflictRefusal(const QWidget* window, const QStringList& among, const QString& first,
                             const QString& text, bool si, Wording wording = Wording::Reason);

// A module's own refusal of a field (a reason of its clause or formula, not
// its band), named as the range refusal names it: "Fatal Error - Relief
// Temperature T: <reason>". The field is found by its defined name on the
// window; an empty name gives the reason alone.
QString ownRefusal(const QWidget* window, const QString& fieldName, const QString& reason);
// A module check's message as shown: a reason (kit/refusalreasons.h: it
// starts in lower case) with a field to name is named as ownRefusal names
// it; any other message stands whole.
QString namedRefusal(const QWidget* window, const QString& fieldName, const QString& message);

// Puts the cursor in the refused field, its text selected, so the user
// mends it where the message points: once the message about it is answered
// (kit::focusAfterMessage).
void focusRefused(const FieldRefusal& r);

}  // namespace kit
