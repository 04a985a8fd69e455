#pragma once
// What a screen reader hears of a control, by one rule for every window:
// - a label is heard as the text it shows; the words a window gives it (what
//   the value stands for, its prompt) are its accessible description, so a
//   value label reads "731.94" with "Pipe Inertia Ip" beside it, and its name
//   follows every new caption;
// - a button, option button, check box or frame with a caption is heard as its
//   caption; the window's words describe it ("%": "Tolerance in percent");
//   one without a caption (an icon button) is named by them;
// - a field, list or picture is named by the window's words or, else, by its
//   prompt; where two fields of a window would be heard alike, the later one
//   carries its frame's caption first ("Trunnion Data Mill Tolerance:").
#include <QString>

class QLabel;
class QWidget;

namespace kit {

// Gives a control the window's words for it, by the rule above.
void setAccessibleWords(QWidget* w, const QString& words);

// Makes prompt the buddy of target and, by the rule above, what names it
// (a field) or describes it (a value label).
void tiePrompt(QLabel* prompt, QWidget* target);

// Names every field of the window by its prompt as the prompt reads now,
// with the frame's caption first where two would be heard alike. The builder,
// the caption writer and every window's show run it; a window that re-captions
// prompts in its own code runs it after.
void settleAccessibleNames(QWidget* window);

// What a screen reader hears of a control: its accessible name and, after a
// space, its description where it has one.
QString heardText(QWidget* w);

// A label showing a number ("9.7596", "-12", "1.5E+04", "85 %").
bool showsNumber(const QString& text);
// A label showing a unit of measure ("mm", "(in.)", "Bar G.", "N/mm2", "lb.ft").
bool looksLikeUnit(const QString& text);

// What a value label is, as a person reads it beside the value when asked:
// its prompt (the label whose buddy it is), else the captions to its left on
// its row and, where the row holds other values, the column heading over it
// (the part of a shared heading drawn over it); then the unit shown beside
// it, to its right or under the heading: "Hub Stress Allw., psi". Where
// nothing around says what it is, the window's own words. Empty for a label
// that does not show a number.
QString valueDescription(const QLabel* value);

// The unit of a value shown elsewhere than beside it (a grid under one
// "Dimensions in inches" note): said after what the value is where no unit
// stands beside it. Empty clears it.
void setShownUnit(QLabel* value, const QString& unit);

// Makes every label's description the above when a screen reader asks for
// it, so it follows the captions and unit system the window shows now. Each
// window runs it as it is made.
void describeValuesToScreenReaders();

}  // namespace kit
