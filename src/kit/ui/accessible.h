#pragma once
// What a screen reader hears of a control, by one rule for every window.
// A screen reader speaks a label's accessible name and the labels it is
// labelled by, never its description, so a label's name says it all:
// - a label showing a value is heard as what it is, the value as it shows and
//   its unit: "Hub Stress Bolt-up 14365.51 psi", "Pipe Inertia Ip 731.94 cm4";
//   what it is comes from its prompt, else the window's own words for it,
//   else the captions beside and over it, never from a cell the calculation
//   writes ("OK", "N/A", a number); the name follows every new caption; it
//   is labelled by the frame it stands in (never said before it), so a
//   reader summing up the frame as it enters it leaves the value out;
// - any other label is heard as the text it shows: a unit as it shows
//   ("in."), being part of the value beside it, a verdict with the window's
//   words for it after; a blank label says nothing, and neither does a line
//   or a box drawn round other controls; none of them is under the pointer;
// - a button, option button, check box or frame with a caption is heard as its
//   caption; the window's words describe it ("%": "Tolerance in percent");
//   one without a caption (an icon button) or captioned by a mark ("?",
//   "↗") is named by them ("Help");
// - a field, list or picture is named by the window's words or, else, by its
//   prompt; where two fields of a window would be heard alike, the later one
//   carries its frame's caption first ("Trunnion Data Mill Tolerance:").
#include <QString>

class QLabel;
class QWidget;

namespace kit {

// What a value (a label a run writes) or a field is heard as, declared where
// the window builds it, beside it in its rows (kit::Look::heard): the labels
// whose words say its row, its column's group and its column, and the label
// showing its unit, each by its defined name (a label of the value's
// container, else of its window, else a frame it stands in, by its title:
// "Local Stresses (MPa):"). "Label61#1" takes the second of the
// headings one label draws apart by wide spaces ("Bolt-up:   Allw.   %Allw."
// reads "Allw."). A value so declared is heard by those labels as they read
// now, and only by them: "Flange ring Bolt-up %Allw. 94.6", its unit the
// one its unit label shows ("(psi)" ending a caption, "*** Units are GPa"),
// none where it names none. A label hidden says nothing. What a window draws
// without declaring is read from where its labels stand (readBeside).
struct Heard {
  const char* row = nullptr;
  const char* group = nullptr;
  const char* column = nullptr;
  const char* unit = nullptr;
  bool declared() const { return row || group || column || unit; }
};
// Declares it for a control made at run time; the builder does it for a row.
void declareHeard(QWidget* value, const Heard& heard);

// Gives a control the window's words for it, by the rule above.
void setAccessibleWords(QWidget* w, const QString& words);

// Makes prompt the buddy of target and, by the rule above, what names it
// (a field) or says what it is (a value label).
void tiePrompt(QLabel* prompt, QWidget* target);

// Names every field of the window by its prompt as the prompt reads now,
// with the frame's caption first where two would be heard alike. The builder,
// the caption writer and every window's show run it; a window that re-captions
// prompts in its own code runs it after.
void settleAccessibleNames(QWidget* window);

// What a screen reader says pointing at a control or as it takes the focus:
// the labels it is labelled by (not a frame it stands in), then its name
// where that says more; a field only its labels, else its name; a control
// that takes the focus its description after. Nothing is dropped, so a word
// said twice is heard twice.
QString heardText(QWidget* w);
// What a screen reader says of a control reviewing the window line by line:
// its text where it has one with a word in it (a label's as it shows, a
// field's contents), else its name.
QString reviewedText(QWidget* w);

// A label showing a value: a number ("14365.51", "85 %") and no picture.
bool showsValue(const QLabel* l);
// A label's text as a person reads it: rich text as plain, its spaces
// simplified; nothing for a picture, or for a label still showing its
// control name.
QString shownWords(const QLabel* l);
// The accessible name of a label by the rule above; its text, read line by
// line, is what it shows.
QString heardName(const QLabel* l);
// What a value label is and its unit, as its name says them around the
// value ("Hub Stress Bolt-up psi"); empty for a label that shows no value.
QString valueWords(const QLabel* value);

// A caption writer sets a label's text: a number marks the label as a cell
// the calculation writes, never a caption of another value, whatever it
// shows later ("N/A").
void noteCaption(QLabel* l);
// Tells a listening screen reader of each label of the window whose name it
// was given and that reads otherwise now (a caption beside a value changes
// what the value is heard as), once the event loop runs.
void announceNames(QWidget* window);
// Whether a screen reader was given a name of the label that reads otherwise
// now: told so, it holds none until it asks again.
bool takeChangedName(QLabel* l);
// The same, the label left as it is.
bool holdsAnOldName(const QLabel* l);
// Whether a screen reader was given a name of the label before its text was
// last written (QLabel::clear tells no one).
bool rewrittenSinceNamed(const QLabel* l);
// A label made anew to a screen reader: it holds no name of it.
void forgetGivenName(QLabel* l);
// A label of a window put back as made (Form::keepForLoadingAgain): nothing
// it showed before marks it (a number shown makes it a result cell) and a
// reader holds no name of it.
void forgetWhatItShowed(QLabel* l);

// A caption as it reads: "&OK" is "OK", "&&" an ampersand.
QString captionAsRead(const QString& caption);

// A label showing a number ("9.7596", "-12", "1.5E+04", "85 %").
bool showsNumber(const QString& text);
// A label showing a unit of measure ("mm", "(in.)", "Bar G.", "N/mm2", "lb.ft").
bool looksLikeUnit(const QString& text);

// The unit of a value shown elsewhere than beside it (a grid under one
// "Dimensions in inches" note, a plot's tick under its axis title): said
// after what the value is, before any unit a label near it shows. Empty
// clears it.
void setShownUnit(QLabel* value, const QString& unit);
// The unit a person reads for a box (a field, or a value label) in a grid:
// the one the window gives it (setUnitShownBy), else the unit shown beside
// it, else its row's unit cell left of the row's boxes ("Outside Diameter"
// "mm" [ ] [ ]), else the unit over its column, in its frame or, for a frame
// holding one row of a table, over the frames ("N" under "f X" over the
// suction row's frame). Empty where it has none (setNoUnit).
QString unitOfBox(const QWidget* box);
// A field's name as a screen reader is given it where no prompt labels the
// field: the window's words and the unit of the box ("Row 1 Pipe OD mm"),
// unless the words say it. A field's own name (refusals, reports) stays.
QString namedWithUnit(const QWidget* box, const QString& name);

// A value that has no unit (a Mach number, a ratio) in a table whose other
// columns have one: heard with none, whatever unit a heading beside its own
// shows ("Mach No." beside "Velocity Limit (M/S)"); a field that has none
// (a Poisson's ratio) under fields that show theirs.
void setNoUnit(QWidget* value);
bool hasNoUnit(const QWidget* value);
// The unit of a value or field in a group of rows whose unit shows once,
// beside the group's first value ("hD = 2.06 in." over "hG = 2.06", "D ="
// [273.05] "mm" over "A =" [355.6]) or beside the last value of its row
// ("Available" [12.5] "Required" [10.2] "(in.^4)"), or a plot's ticks under
// their axis's unit: the value, or the field's prompt, is heard in the unit
// that label shows now, before any unit a label near it shows.
void setUnitShownBy(QWidget* value, const QLabel* unit);

// A value shown as failing its check (in red, or by a status cell beside it
// showing "*FAIL*" in red) is heard with words saying so after its unit:
// "Node b Start 212.40 MPa over allowable". Empty words: it passes, and says
// nothing more. A caption sheet's check sets them with the colour
// (CaptionSheet::check), or alone (CaptionSheet::judgedBeside). A value
// given no words whose row shows its verdict in the first cell to its right
// ("15573.9524" then "FAIL") is heard with that verdict after its unit.
void setFailing(QLabel* value, const QString& words);
QString failingWords(const QLabel* value);

// Makes every label's name the above when a screen reader asks for it, so
// it follows the captions and unit system the window shows now. Each window
// runs it as it is made.
void describeValuesToScreenReaders();

}  // namespace kit
