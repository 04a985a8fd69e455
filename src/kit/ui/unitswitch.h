#pragma once
// The one units switch of every window with a units option or a units push.
// A box holds a number in the unit its range declares for the system chosen
// (kit::FieldRange, declared where the window is built): when the system
// changes, every such box is converted by the unit table's exact factors, or
// emptied with a word where no factor converts it (a conductivity typed in
// W/m.K), and every result, companion and picker of the old units closes.
// A relabelled box would state a design the person never typed.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <utility>

#include "kit/inputranges.h"

class QLabel;
class QLineEdit;
class QWidget;

namespace kit {

struct UnitSwitch {
  // Results shown in the old units: cleared or closed (the window's own
  // clearing procedure), run once the boxes hold the new system's values.
  std::function<void()> closeResults;
  // Companions, pickers and lookups opened for the old units: unloaded by
  // their window names.
  QStringList companions;
  // Boxes emptied with the word whatever they declare: a value typed for one
  // system that the other states differently (a per-system band of its own).
  QList<QLineEdit*> empty;
  // Boxes left as typed although they declare two units.
  QList<QLineEdit*> keep;
};

struct UnitSwitchOutcome {
  bool switched = false;  // false: the boxes already were in that system
  QList<QLineEdit*> converted;
  QList<QLineEdit*> emptied;  // said in one message
  QList<QLabel*> keptConverted;
  QList<QLabel*> keptEmptied;  // said in the same message
};

// A value the window keeps outside its boxes for a later run: what the
// person typed in an earlier step or another window, held in a hidden label
// (a user Dc kept for the nozzle bores it was typed for, user allowables kept
// while their window is closed). Declared with its units under each system
// and the words that name it, it goes through the switch as a box does:
// converted by the unit table's factors (left where both systems state one
// unit), or emptied with the word naming it. No window converts it by code
// of its own.
void declareKept(QLabel* kept, const FieldRange& range, const QString& caption);
// What a kept label declares, if it does.
std::optional<FieldRange> keptRange(const QLabel* kept);
// The words a kept label is named by in a message.
QString keptCaption(const QLabel* kept);

// The boxes of `window` go to the system `si` (true: SI). A converted value
// is written to the digits its band's limits are printed with
// (kit::bandDigitsText), never to a double's fifteen; switched back, a box
// still showing what the switch wrote shows again the value typed. The window's boxes
// are known to be in the system of the last call (none before the first:
// the first call records the system and converts nothing, as a window is
// built or loaded empty). A call naming the system the boxes are in changes
// nothing and runs nothing. Boxes empty or holding no number are left.
UnitSwitchOutcome switchUnits(QWidget* window, bool si, const UnitSwitch& how = {});

// A window whose option offers more than two systems (a custom mix): each
// box goes between the two units `units` gives it (from, to), converted by
// exact factors or emptied with the word naming `system` where none converts
// (units of two quantities, or none stated); a box given no units, or one
// unit twice, is left. The caller keeps which system the boxes are in.
using BoxUnits = std::function<std::optional<std::pair<Unit, Unit>>(const QLineEdit*)>;
UnitSwitchOutcome switchUnitsBetween(QWidget* window, const BoxUnits& units, const QString& system,
                                     const UnitSwitch& how = {});

// The system switchUnits last put the window's boxes in, if any call did.
std::optional<bool> boxesUnitSystem(const QWidget* window);
// Tells the switch the boxes are in `si` now without converting them: a data
// file read (its values are in the system it names) or a Clear.
void setBoxesUnitSystem(QWidget* window, bool si);

// The units a box is typed in under SI and under English: its range's, or
// those of a magnitude field's kind (kit::setMagnitudeRange, whose range
// states only the system chosen), which setMagnitudeRange remembers here.
std::pair<Unit, Unit> systemUnits(const QLineEdit* box);
void rememberKindUnits(QLineEdit* box, const FieldRange& kind);

// What a conversion wrote in a box is held with the exact value it stands
// for, so that conversions one after another (a tolerance taken from a
// percentage to a length, switched to SI and taken back) work from the
// exact value, never from the digits shown, and come back to the value as
// typed where the person changed nothing.
//
// A change of the box's meaning wrote `shown` for the exact `exact`, in
// `unit`: a later switch converts from `exact`, and back in `unit` shows
// `shown` again.
void noteConverted(QLineEdit* box, const QString& shown, double exact, Unit unit);
// The exact value behind the box's text in the unit shown now, while the box
// shows what the last conversion wrote; none once the person typed in it.
std::optional<double> convertedValue(const QLineEdit* box);

// The value of a box in unit `from` written in unit `to` by the unit table's
// factors, to 15 significant digits (114.3 mm as "4.5"); empty when the two
// do not measure one quantity or the text is no number.
QString convertedText(const QString& text, Unit from, Unit to);

// The names of boxes as a message lists them: one as it is, more each in
// double quotes ("Plate k, conductivity", "hi" and "ho"), so that a name
// holding a comma reads as one.
QString listedNames(const QStringList& names);

}  // namespace kit
