/*
 * Runs a small window that interpolates between two rows of a table. Execute reads the five fields
 * into an entry, has qcalcinterCalc work it out, and then shows either the formatted answer or a
 * refusal. Editing a field puts the output back to 0.0, so an answer on show belongs to the
 * numbers beside it. Loading places the window and empties the fields.
 */
#include "quickcalc/qcalcinter.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "kit/ui/appearing.h"
#include "kit/ui/control.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "quickcalc/qcalcintercalc.h"
#include "quickcalc/quickplace.h"
#include "quickcalc/quickrange.h"

using kit::Kind;

namespace {
// The interpolation takes any number a table gives: plausibility band
// +/-1e15, so that no input runs its output past what the caption shows.
const kit::FieldRange kAnyNumber{.own = {-1.0e15, 1.0e15, false, false}};
// These values give the named colours only with blue in the high byte and red in the low byte:
// 0x80FFFF is full red and green with half blue. Keep that order when adding a colour.
constexpr int kYellow = 0x80FFFF;
constexpr int kCyan = 0xFFFFC0;
constexpr int kGrey = 0xC0C0C0;
}  // namespace

qcalcinter::qcalcinter() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Interpolation of Values"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(6000);
  setHeightTwips(5400);
  const kit::Look out{.align = Qt::AlignCenter, .back = kCyan, .shape = QFrame::Panel, .shadow = QFrame::Sunken};
  // The frames are built first because the two later builds use Frame2 and Frame1 as parents.
  // Positions there count from the frame, so a field at 900 in Frame1 stands at 3900 in the
  // window.
  kit::build(this, {
      {"Label1", Kind::Label,
       "This small program is intended to be used to interpolate values from tables such as ASME B31.3 "
       "allowable stresses, to obtain a value for stress at a particular temperature falling between given "
       "values.",
       120, 120, 5760, 660, {.wrap = true}},
      {"Frame2", Kind::Frame, "Example:", 120, 840, 5760, 2055, {.back = kGrey}, &Frame2},
      {"Frame1", Kind::Frame, "Interpolate", 120, 3000, 5760, 2160, {}, &Frame1},
  });
  // The example stands where the matching fields stand below: each number
  // by its column's caption, a temperature in the "deg F" over the
  // temperatures, a stress in the ksi of "SE, ksi".
  constexpr kit::Look centred{.align = Qt::AlignCenter};
  // Fixed text, not calculated: 730 lies 30/50 of the way from 700 to 750, so the stress is 16.5 -
  // 0.6 * 3.5 = 14.4. Change one number and the others must be reworked by hand.
  kit::build(Frame2, {
      {"", Kind::Label, ".ASME B31.3 Table A-1, A106 Gr. B at 730 deg F:", 120, 240, 5520, 255, {}},
      {"exuser", Kind::Label, "User value", 120, 600, 1215, 255, {}},
      {"exuserval", Kind::Label, "730", 120, 900, 1215, 300, kit::heardAs(centred, {.row = "exuser", .unit = "exdegf"})},
      {"exinterp", Kind::Label, "Interpolate from table A-1:", 1560, 600, 2535, 255, {}},
      {"exdegf", Kind::Label, "deg F", 1560, 900, 1215, 255, centred},
      {"exse", Kind::Label, "SE, ksi", 2880, 900, 1215, 255, centred},
      {"extlo", Kind::Label, "700", 1560, 1200, 1215, 300, kit::heardAs(centred, {.row = "exinterp", .unit = "exdegf"})},
      {"exselo", Kind::Label, "16.5", 2880, 1200, 1215, 300, kit::heardAs(centred, {.row = "exinterp", .unit = "exse"})},
      {"exthi", Kind::Label, "750", 1560, 1560, 1215, 300, kit::heardAs(centred, {.row = "exinterp", .unit = "exdegf"})},
      {"exsehi", Kind::Label, "13.0", 2880, 1560, 1215, 300, kit::heardAs(centred, {.row = "exinterp", .unit = "exse"})},
      {"exout", Kind::Label, "Output:", 4320, 600, 1215, 255, {}},
      {"exoutval", Kind::Label, "14.4", 4320, 900, 1215, 300, kit::heardAs(centred, {.row = "exout", .unit = "exse"})},
  });
  // The field numbers run down the columns, not along the rows: Text2 and Text3 are the two
  // arguments, Text4 and Text5 the values at them. A table row is therefore Text2 with Text4, or
  // Text3 with Text5.
  kit::build(Frame1, {
      {"Label3", Kind::Label, "Input:", 120, 300, 1215, 255, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "", 120, 900, 1215, 300, {.back = kYellow, .range = kAnyNumber}, &Text1},
      {"Label4", Kind::Label, "   Interpolate between:", 1560, 300, 2535, 255, {}},
      {"Text2", Kind::Field, "", 1560, 900, 1215, 300,
       {.accessible = "Interpolate between: first argument", .back = kYellow, .range = kAnyNumber}, &Text2},
      {"Text4", Kind::Field, "", 2880, 900, 1215, 300,
       {.accessible = "Interpolate between: value at the first argument", .back = kCyan, .range = kAnyNumber}, &Text4},
      {"Text3", Kind::Field, "", 1560, 1260, 1215, 300,
       {.accessible = "Interpolate between: second argument", .back = kYellow, .range = kAnyNumber}, &Text3},
      {"Text5", Kind::Field, "", 2880, 1260, 1215, 300,
       {.accessible = "Interpolate between: value at the second argument", .back = kCyan, .range = kAnyNumber}, &Text5},
      {"Label5", Kind::Label, "Output:", 4320, 300, 1215, 255, {}},
      // Any table's value: no unit.
      {"Label2", Kind::Label, "0.0", 4320, 900, 1215, 300,
       kit::heardAs({.accessible = "Output", .back = kCyan}, {.row = "Label5", .unit = ""}), &Label2},
      {"Command1", Kind::Button, "Execute", 4320, 1440, 1215, 495, {}, &Command1},
  });
  // The run's answer, shown in place and told at each Execute.
  kit::tellAsItAppears(kit::control<QLabel>(this, "Label2"));
  // Set here because the look passed for Label2 gives only its accessible name and back colour; it
  // has to follow the build that fills the pointer.
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setFrameShape(QFrame::Panel);
  Label2->setFrameShadow(QFrame::Sunken);
  // textChanged also fires when code changes the text, so cleardata resets the output through this
  // same path.
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      app::checknumber(f);
      killresults();
    });
  connect(Command1, &QPushButton::clicked, this, &qcalcinter::Command1_Click);
}

void qcalcinter::formLoad() {
  quickcalc::placeFromMenu(this, 3200, 1550);
  cleardata();
  // Fields that are already empty emit no textChanged when cleared, so the output is set here as
  // well rather than left to that signal.
  Label2->setText(QStringLiteral("0.0"));
}

void qcalcinter::cleardata() {
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5}) f->setText(QString());
}

void qcalcinter::killresults() { Label2->setText(QStringLiteral("0.0")); }

void qcalcinter::Command1_Click() {
  const quickcalc::InterEntry e{kit::Val(Text1->text()), kit::Val(Text2->text()), kit::Val(Text3->text()),
                                kit::Val(Text4->text()), kit::Val(Text5->text())};
  const quickcalc::InterResult r = quickcalc::qcalcinterCalc(e);
  // The fields are pure numbers: the unit system does not matter.
  const bool ownPassed = quickcalc::ownChecksPassed(r.fatal) || r.fatal == QLatin1String(quickcalc::kInterTooLarge);
  // A result too large to show also goes through the range check, although it is a fatal one. An
  // input outside its band is then reported first, and the overflow message appears only if every
  // field is within range.
  if (ownPassed && quickcalc::refusedOutOfRange(this, true)) {
    killresults();
    return;
  }
  // The output needs no reset here: the edit that led to this entry has already put it back to
  // 0.0.
  if (!r.fatal.isEmpty()) {
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  kit::applyCaptions(this, quickcalc::qcalcinterCaptions(r), QString::fromLatin1(kName));
}
