/*
 * Builds the pressure elongation window, takes five inputs and shows a strain and the elongation
 * of 100 ft or 100 m of pipe. The constructor lays out the controls and connects them; a change in
 * an input box is checked and sets the results back to 0.0. engunits and siunits go through units,
 * which records the system in si_ and converts the boxes, before they write the unit captions.
 * Command1_Click reads the boxes, passes them with si_ and the diameter basis to the calculation,
 * and then either refuses the input or shows the captions that come back.
 */
#include "quickcalc/qcalcelong.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "kit/ui/appearing.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "quickcalc/qcalcelongcalc.h"
#include "quickcalc/quickplace.h"
#include "quickcalc/quickrange.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;
using quickcalc::kLength;

namespace {
// Poisson's ratio: metals 0.26 to 0.35, PVC about 0.38. The calculation's
// own check takes 0.2 < nu < 0.4 ("Poisson's Ratio <= 0.2", ">= 0.4"), and
// the band states the same, so a tenth of a real ratio (0.03) is refused
// naming the field whichever check meets it first. Polyethylene and
// polypropylene (0.42 to 0.46) lie beyond the window's limit.
const kit::FieldRange kPoisson{.own = {0.2, 0.4, true, true}};
}  // namespace

qcalcelong::qcalcelong() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pressure Elongation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(5652);  // a little wider than designed so that no caption is cut
  setHeightTwips(5124);
  // The function reads si_ each time it is asked, so a later unit switch is seen without declaring
  // the system again.
  kit::declareUnitSystem(this, [this] { return si_; });
  const kit::Look res{.align = Qt::AlignRight | Qt::AlignVCenter, .back = 0xFFFFC0, .shape = QFrame::Panel,
                      .shadow = QFrame::Sunken};
  // Entries ending in a member's address fill that pointer, so the loops and connections below
  // must come after this call. Unit labels such as Label8 show their own names until engunits or
  // siunits writes the real text.
  kit::build(this, {
      {"Label1", Kind::Label,
       "This program calculates the axial pressure extension of a straight, uniform pipe subjected to internal "
       "pressure. It is assumed that longitudinal pressure stress may be simplified to (Pd/4t)",
       360, 120, 4800, 855, {.wrap = true}},
      {"Frame1", Kind::Frame, "Base calc. on:", 360, 1080, 1575, 855, {}, &Frame1},
      {"Label2", Kind::Label, "Outside Diameter  Do", 2040, 1080, 1755, 300, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "", 3840, 1080, 795, 300, {.range = quickcalc::kPipeDiameter}, &Text1},
      {"Label8", Kind::Label, "Label8", 4680, 1080, 900, 300, {}, &Label8},
      {"Label3", Kind::Label, "Wall Thickness       t", 2040, 1440, 1755, 300, {.prompts = "Text2"}},
      {"Text2", Kind::Field, "", 3840, 1440, 795, 300, {.range = kLength}, &Text2},
      {"Label9", Kind::Label, "Label9", 4680, 1440, 900, 300, {}, &Label9},
      {"Label4", Kind::Label, "Young's Modulus    E", 2040, 1800, 1755, 300, {.prompts = "Text3"}},
      {"Text3", Kind::Field, "", 3840, 1800, 795, 300, {.range = {Quantity::ModulusWithPlastics, Unit::MPaE, Unit::Msi}}, &Text3},
      {"Label10", Kind::Label, "Label10", 4680, 1800, 900, 300, {}, &Label10},
      {"Label5", Kind::Label, "Poisson's Ratio \u03BD", 2040, 2180, 1755, 300, {.prompts = "Text4"}},
      {"Text4", Kind::Field, "", 3840, 2180, 795, 300, {.range = kPoisson}, &Text4},
      {"Label6", Kind::Label, "Internal Pressure    P", 2040, 2540, 1755, 300, {.prompts = "Text5"}},
      {"Text5", Kind::Field, "", 3840, 2540, 795, 300, {.range = {Quantity::InternalPressure, Unit::Bar, Unit::Psi}}, &Text5},
      {"Label11", Kind::Label, "Label11", 4680, 2540, 900, 300, {}, &Label11},
      {"Picture1", Kind::Label, "\u03B5 = (P\u00B7d / (2\u00B7t\u00B7E)) \u00B7 (1/2 \u2212 \u03BD)", 360, 3000,
       4800, 240, {.accessible = "Strain formula"}},
      {"Label14", Kind::Label, "Strain \u03B5 =", 360, 3360, 1575, 300, {}},
      {"Label15", Kind::Label, "0.0", 2040, 3360, 1515, 300,
       kit::heardAs({.accessible = "Strain"}, {.row = "Label14", .unit = "Label16"}), &Label15},
      {"Label16", Kind::Label, "Label16", 3600, 3360, 900, 300, {}, &Label16},
      {"Label17", Kind::Label, "Label17", 360, 3840, 3195, 300, {.wrap = true}, &Label17},
      {"Label18", Kind::Label, "0.0", 3840, 3840, 795, 300,
       kit::heardAs({.accessible = "Elongation"}, {.unit = "Label19"}), &Label18},
      {"Label19", Kind::Label, "Label19", 4680, 3840, 900, 300, {}, &Label19},
      {"Command1", Kind::Button, "Execute", 4440, 4560, 1095, 435, {}, &Command1},
  });
  for (QLabel* l : {Label15, Label18}) {
    l->setAlignment(res.align);
    l->setFrameShape(res.shape);
    l->setFrameShadow(res.shadow);
  }
  // Built into Frame1, which therefore has to exist already. The window starts on the inside
  // diameter.
  kit::build(Frame1, {
      {"Option1", Kind::Option, "Outside dia.", 120, 240, 1335, 255, {}, &Option1},
      {"Option2", Kind::Option, "Inside dia.", 120, 540, 1335, 255, {.checked = true}, &Option2},
  });
  // The run's answer, shown in place and told at each Execute.
  kit::tellAsItAppears(kit::control<QLabel>(this, "Label18"));
  // textChanged also fires when code changes the text, not only on typing. A result therefore
  // never stays on show beside an input that has changed since.
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      app::checknumber(f);
      killresults();
    });
  kit::watchTyping(this, {Text1, Text2, Text3, Text4, Text5});
  kit::closeResultsOnChoice(this, [this] { killresults(); });
  connect(Command1, &QPushButton::clicked, this, &qcalcelong::Command1_Click);
}

void qcalcelong::formLoad() { quickcalc::placeFromMenu(this, 4200, 2250); }

// Emptying a box that held text fires textChanged, so this clears the results as well.
void qcalcelong::killdata() {
  for (QLineEdit* f : {Text1, Text2, Text3, Text4, Text5}) f->setText(QString());
}

// Uses the same "0.0" that the constructor gives both labels, so a cleared window looks like one
// not yet run.
void qcalcelong::killresults() {
  Label15->setText(QStringLiteral("0.0"));
  Label18->setText(QStringLiteral("0.0"));
}

// A push converts every box typed and clears the elongation worked in the
// old units.
void qcalcelong::units(bool si) {
  // Set ahead of the conversion, so that anything asking for the declared unit system during the
  // switch already gets the new one.
  si_ = si;
  kit::switchUnits(this, si, {.closeResults = [this] { killresults(); }});
}

void qcalcelong::engunits() {
  units(false);
  for (QLabel* l : {Label8, Label9, Label19}) l->setText(QStringLiteral("in."));
  Label10->setText(QStringLiteral("10^6 psi"));
  Label11->setText(QStringLiteral("psi"));
  Label16->setText(QStringLiteral("in/in."));
  // The reference length changes with the system, 100 ft here and 100 m in siunits. The two
  // elongations are therefore for different lengths and are not conversions of each other.
  Label17->setText(QStringLiteral("Elongation of a 100ft length of pipe         = "));
}

void qcalcelong::siunits() {
  units(true);
  for (QLabel* l : {Label8, Label9, Label19}) l->setText(QStringLiteral("mm"));
  Label10->setText(QStringLiteral("MPa"));
  Label11->setText(QStringLiteral("bar G"));
  Label16->setText(QStringLiteral("mm/mm"));
  Label17->setText(QStringLiteral("Elongation of a 100m length of pipe         = "));
}

// Runs the calculation first and sorts out refusals afterwards, in a fixed order: range, conflict
// between inputs, then the calculation's own message. Each refusal returns, so the captions are
// written only when none applies.
void qcalcelong::Command1_Click() {
  // The order follows the boxes from the top: diameter, wall, Young's modulus, Poisson's ratio,
  // pressure.
  const quickcalc::ElongEntry e{kit::Val(Text1->text()), kit::Val(Text2->text()), kit::Val(Text3->text()),
                                kit::Val(Text4->text()), kit::Val(Text5->text())};
  // Only Option1 is asked: true takes the outside diameter as the basis, false the inside one.
  const quickcalc::ElongResult r = quickcalc::qcalcelongCalc(quickcalc::elongInput(e, si_, Option1->value()));
  // The range check is called only if the calculation's own checks passed or the pipe is
  // overstressed. Any other failure skips it and is reported further down.
  if ((quickcalc::ownChecksPassed(r.fatal) || r.overstressed) && quickcalc::refusedOutOfRange(this, si_)) {
    killresults();
    return;
  }
  // Tested before the plain message, so a result that names several conflicting inputs is reported
  // as a conflict.
  if (!r.among.isEmpty()) return quickcalc::refuseConflict(this, si_, r);
  if (!r.fatal.isEmpty()) {
    // Puts the user in the box the calculation names; the message follows.
    kit::focusControl(this, r.focus);
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  kit::applyCaptions(this, quickcalc::qcalcelongCaptions(r), QString::fromLatin1(kName));
}
