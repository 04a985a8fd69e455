/*
 * Runs the slug flow window. Execute reads six fields, hands them to the slug calculation and
 * shows the three forces, or reports why the entry was refused. Changing one of those fields calls
 * killresults, which resets the forces and clears executed_, the flag that printing depends on. A
 * unit change first gives the velocity field its new range and units, then converts the fields,
 * and the two public wrappers finish by rewriting the unit captions. The bend and formula drawings
 * serve both the window and the printed page.
 */
#include "quickcalc/qcalcslug.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "kit/ui/appearing.h"
#include "kit/ui/unitswitch.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/units.h"
#include "kit/val.h"
#include "quickcalc/qcalcslugcalc.h"
#include "quickcalc/quickplace.h"
#include "quickcalc/quickrange.h"
#include "quickcalc/quickreport.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;
using quickcalc::kLength;

namespace {
// A slug travels at about the speed of the gas or steam behind it: two-phase
// lines held to API RP 14E's erosional velocity (near 30 m/s at a mixture of
// 16 kg/m3), steam mains at 25 to 60 m/s, worked cases at 10 to 15 m/s.
// 100 m/s (328 ft/s) bounds them, so a real slug typed ten times over past
// it (140 m/s for 14) or in mm/s is refused; 100 m/s, a slug carried at a
// blowdown line's gas velocity, is taken.
kit::FieldRange velocityRange(bool si) {
  // Both sides get the same unit because the limits below are numbers in that one unit. The range
  // therefore fits a single system, and units() has to install a new one at each change.
  const Unit u = si ? Unit::MPerS : Unit::FtPerS;
  // The two flags say whether the lower and the upper bound are excluded: here 0 is refused and
  // the upper limit itself is accepted.
  return {.si = u, .eng = u, .own = {0, si ? 100.0 : 100.0 * kit::units::kFtPerM, true, false}};
}
// A bend turns the flow by more than 0 and at most 180 deg (a return bend).
const kit::FieldRange kBendAngle{.si = Unit::Deg, .eng = Unit::Deg, .own = {0, 180, true, false}};
// The dynamic amplification factor lies between 1 and 2 (the window's own
// limits, as its tip says).
const kit::FieldRange kDaf{.own = {1, 2, false, false}};
// The drawings fill backgrounds of these sizes, and the report prints its copies at the same
// sizes.
constexpr double kBendW = 3735, kBendH = 1695;    // twips
constexpr double kFormW = 2415, kFormH = 1335;

}  // namespace

// Builds the frames before their contents and connects the signals last. The unit labels stay
// blank after construction; engunits or siunits writes them.
qcalcslug::qcalcslug() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Slug Flow Forces"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(5412);
  setHeightTwips(5124);
  // Reads english_ at each call, so the answer follows later unit changes.
  kit::declareUnitSystem(this, [this] { return !english_; });
  kit::build(this, {
      {"Picture1", Kind::Picture, "", 720, 0, 3855, kBendH, {.accessible = "Bend sketch"}, &Picture1},
      {"Frame2", Kind::Frame, "Input Data", 120, 1800, 2655, 2175, {}, &Frame2},
      {"Picture2", Kind::Picture, "", 2880, 1800, kFormW, kFormH, {.accessible = "Formulas"}, &Picture2},
      {"Picture2W", Kind::Picture, "", 2880, 1800, kFormW, kFormH, {.accessible = "Formulas", .hidden = true},
       &Picture2W},
      {"Frame1", Kind::Frame, "Results", 2880, 3240, 2415, 1335, {}, &Frame1},
      {"Label23", Kind::Label,
       "Slug is assumed to fill the bend and to be of constant density.  Calculation is based on momentum. Fr "
       "is the resultant force ",
       120, 4080, 2655, 855, {.wrap = true, .back = 0xC0FFFF}, &Label23},
      {"Command2", Kind::Button, "Standard", 2640, 4680, 855, 375, {}, &Command2},
      {"Command3", Kind::Button, "", 3600, 4680, 735, 375, {.accessible = "Print", .tip = "Print"}, &Command3},
      {"Command1", Kind::Button, "Execute", 4440, 4680, 855, 375, {}, &Command1},
  });
  kit::build(Frame2, {
      {"Label1", Kind::Label, "Line No.", 120, 285, 1140, 240, {.prompts = "Text1"}, &Label1},
      {"Text1", Kind::Field, "", 1260, 240, 1335, 285, {.range = {Quantity::Text}}, &Text1},
      {"Label2", Kind::Label, "Pipe Out. Dia.", 120, 645, 1140, 240, {.prompts = "Text2"}, &Label2},
      {"Text2", Kind::Field, "", 1260, 600, 615, 240, {.range = quickcalc::kPipeDiameter}, &Text2},
      {"Label8", Kind::Label, "", 1980, 645, 640, 240, {}, &Label8},
      {"Label3", Kind::Label, "Actual wall thk.", 120, 885, 1140, 240, {.prompts = "Text3"}, &Label3},
      {"Text3", Kind::Field, "", 1260, 840, 615, 240, {.range = kLength}, &Text3},
      {"Label9", Kind::Label, "", 1980, 885, 640, 240, {}, &Label9},
      {"Label4", Kind::Label, "Velocity        V", 120, 1125, 1140, 240, {.prompts = "Text4"}, &Label4},
      {"Text4", Kind::Field, "", 1260, 1080, 615, 240, {.range = velocityRange(true)}, &Text4},
      {"Label10", Kind::Label, "", 1980, 1125, 640, 240, {}, &Label10},
      {"Label5", Kind::Label, "Density  \u03C1", 120, 1365, 1140, 240, {.prompts = "Text5"}},
      {"Text5", Kind::Field, "", 1260, 1320, 615, 240, {.range = {Quantity::LiquidDensity, Unit::KgM3, Unit::LbFt3}}, &Text5},
      {"Label11", Kind::Label, "", 1980, 1365, 640, 240, {}, &Label11},
      {"Label6", Kind::Label, "Angle          'a'", 120, 1605, 1140, 240, {.prompts = "Text6"}, &Label6},
      {"Text6", Kind::Field, "", 1260, 1560, 615, 240, {.range = kBendAngle}, &Text6},
      {"Label12", Kind::Label, "Deg.", 1980, 1605, 640, 240, {}, &Label12},
      {"Label7", Kind::Label, "D.A.F          'd'", 120, 1845, 1140, 240, {.prompts = "Text7"}, &Label7},
      {"Text7", Kind::Field, "", 1260, 1800, 615, 240, {.tip = "Dynamic Amplification Factor ( 1 <= DAF <= 2)", .range = kDaf},
       &Text7},
  });
  // These names are used as strings too: heardAs refers to the caption and unit labels by name,
  // and the loop below looks up the force labels the same way. A renamed label has to be changed
  // in each place.
  kit::build(Frame1, {
      {"Label13", Kind::Label, "Fx =", 120, 300, 500, 255, {}, &Label13},
      {"Label16", Kind::Label, "0.0", 660, 300, 1000, 255,
       kit::heardAs({.accessible = "Fx", .align = Qt::AlignRight}, {.row = "Label13", .unit = "Label19"}), &Label16},
      {"Label19", Kind::Label, "", 1740, 300, 600, 255, {}, &Label19},
      {"Label14", Kind::Label, "Fy =", 120, 660, 500, 255, {}, &Label14},
      {"Label17", Kind::Label, "0.0", 660, 660, 1000, 255,
       kit::heardAs({.accessible = "Fy", .align = Qt::AlignRight}, {.row = "Label14", .unit = "Label20"}), &Label17},
      {"Label20", Kind::Label, "", 1740, 660, 600, 255, {}, &Label20},
      {"Label15", Kind::Label, "Fr =", 120, 1020, 500, 255, {}, &Label15},
      {"Label18", Kind::Label, "0.0", 660, 1020, 1000, 255,
       kit::heardAs({.accessible = "Fr", .align = Qt::AlignRight}, {.row = "Label15", .unit = "Label21"}), &Label18},
      {"Label21", Kind::Label, "", 1740, 1020, 600, 255, {}, &Label21},
  });
  // The run's answer, shown in place and told at each Execute.
  for (const char* r : {"Label16", "Label17", "Label18"}) kit::tellAsItAppears(kit::control<QLabel>(this, r));
  Command3->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Picture1->setDrawing([](kit::Canvas& c) { drawBend(c); });
  // Picture2 and Picture2W cover the same rectangle with the same formulas, one on grey and one on
  // white. The white one is built hidden, and formLoad brings it to the front.
  Picture2->setDrawing([](kit::Canvas& c) { drawFormulas(c, true); });
  Picture2W->setDrawing([](kit::Canvas& c) { drawFormulas(c, false); });
  // Text1 is left out because the line number takes no part in the forces: editing it keeps the
  // results and the permission to print.
  for (QLineEdit* f : {Text2, Text3, Text4, Text5, Text6, Text7})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      killresults();
      app::checknumber(f);
    });
  kit::watchTyping(this, {Text2, Text3, Text4, Text5, Text6, Text7});
  connect(Command1, &QPushButton::clicked, this, &qcalcslug::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &qcalcslug::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &qcalcslug::Command3_Click);
}

void qcalcslug::formLoad() {
  quickcalc::placeFromMenu(this, 2700, 1200);
  // The defaults (90 deg, DAF 2.0) before any units push converts them.
  cleardata();
  Picture2W->show();
  // Picture2 stays visible underneath, so showing the white copy is not enough to settle which of
  // the two is seen.
  Picture2W->raise();
}

// Resets the forces and withdraws the permission to print. It writes to labels alone, so the
// textChanged handlers can call it without setting off further changes.
void qcalcslug::killresults() {
  for (QLabel* l : {Label16, Label17, Label18}) l->setText(QStringLiteral("0.0"));
  executed_ = false;
}

// Restores the starting entries. The angle and the amplification factor read the same in both unit
// systems, so their defaults need no conversion.
void qcalcslug::cleardata() {
  Text1->setText(QStringLiteral("  "));
  for (QLineEdit* f : {Text2, Text3, Text4, Text5}) f->setText(QStringLiteral("0.0"));
  Text6->setText(QStringLiteral("90.0"));
  Text7->setText(QStringLiteral("2.0"));
  // A setText that changes nothing emits no textChanged, so this call makes sure the forces are
  // reset even when the boxes already held the defaults.
  killresults();
}

// A push converts every box typed (the velocity between m/s and ft/s) and
// clears the forces worked in the old units.
void qcalcslug::units(bool si) {
  // Set first, so that the declared unit system already gives the new answer while the fields are
  // being converted.
  english_ = !si;
  kit::setFieldRange(Text4, velocityRange(si));
  // The range just set names one unit for both systems and so describes no conversion. This pair
  // supplies it, and must be in place before switchUnits: 10 m/s then becomes about 32.8 ft/s.
  kit::rememberKindUnits(Text4, {.si = Unit::MPerS, .eng = Unit::FtPerS});
  kit::switchUnits(this, si, {.closeResults = [this] { killresults(); }});
}

// Converts the values first and then writes the captions. units() leaves the captions alone, so
// calling it without one of these two wrappers would put converted numbers beside the old units.
void qcalcslug::engunits() {
  units(false);
  Label8->setText(QStringLiteral("in."));
  Label9->setText(QStringLiteral("in."));
  Label10->setText(QStringLiteral("ft/sec."));
  Label11->setText(QStringLiteral("lb/ft3."));
  for (QLabel* l : {Label19, Label20, Label21}) l->setText(QStringLiteral("lbf."));
}

// Sets the same labels as engunits, so no caption of the other system is left behind; a unit label
// added to one needs adding to both.
void qcalcslug::siunits() {
  units(true);
  Label8->setText(QStringLiteral("mm."));
  Label9->setText(QStringLiteral("mm."));
  Label10->setText(QStringLiteral("m/sec."));
  Label11->setText(QStringLiteral("kg/m3."));
  for (QLabel* l : {Label19, Label20, Label21}) l->setText(QStringLiteral("kN."));
}

void qcalcslug::Command1_Click() {
  // The values are matched to SlugEntry by position: outside diameter, wall, velocity, density,
  // angle, amplification factor.
  const quickcalc::SlugEntry e{kit::Val(Text2->text()), kit::Val(Text3->text()), kit::Val(Text4->text()),
                               kit::Val(Text5->text()), kit::Val(Text6->text()), kit::Val(Text7->text())};
  const quickcalc::SlugResult r = quickcalc::qcalcslugCalc(e, english_);
  // The calculation runs before the range check, and its verdict decides whether that check is
  // made at all. An entry refused here also loses its forces.
  if (quickcalc::ownChecksPassed(r.fatal) && quickcalc::refusedOutOfRange(this, !english_)) {
    killresults();
    return;
  }
  // Conflicts between fields return here, so the single-field message below does not follow as a
  // second refusal.
  if (!r.among.isEmpty()) return quickcalc::refuseConflict(this, !english_, r);
  if (!r.fatal.isEmpty()) {
    kit::focusControl(this, r.focus);
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  kit::applyCaptions(this, quickcalc::qcalcslugCaptions(r, english_), QString::fromLatin1(kName));
  // Set after the captions are applied, so the flag is true only once the forces are on screen.
  // The next change to one of the six fields clears it again.
  executed_ = true;
}

// Fills in a sample case for the current system. Both lists describe the same pipe and flow: 10 mm
// is 0.3937 in., and 14 m/s is 45.93 ft/s.
void qcalcslug::Command2_Click() {
  const QStringList v = english_ ? QStringList{"9.285", "0.3937", "45.9318", "53.68"}
                                 : QStringList{"235.8412", "10", "14", "860"};
  // The lists run in the order of Text2 to Text5. Line number, angle and amplification factor keep
  // what they hold, and the forces stay reset until Execute is pressed.
  Text2->setText(v[0]);
  Text3->setText(v[1]);
  Text4->setText(v[2]);
  Text5->setText(v[3]);
}

void qcalcslug::drawBend(kit::Canvas& c) {
  c.box(0, 0, kBendW - 1, kBendH - 1, Qt::white, kit::Canvas::Box::Filled);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 8);
  // axes
  c.line(300, 1400, 3300, 1400);
  c.line(300, 1400, 300, 150);
  c.moveTo(3350, 1300);
  c.print(QStringLiteral("x"));
  c.moveTo(250, 0);
  c.print(QStringLiteral("y"));
  // inlet leg along x, bend, outlet leg at angle a
  c.line(500, 1100, 1800, 1100);
  c.line(500, 1300, 1800, 1300);
  // The arcs share one centre, and their radii of 400 and 600 make them start at y 1100 and 1300,
  // where the two inlet lines end.
  c.arc(1800, 700, 400, 4.712, 5.7, 1.0);
  c.arc(1800, 700, 600, 4.712, 5.7, 1.0);
  c.line(2130, 475, 2900, 100);
  c.line(2300, 600, 3050, 250);
  // The arrow runs along y 1200, midway between the inlet walls, and its two barbs meet at the
  // tip, x 1100.
  c.line(600, 1200, 1100, 1200);
  c.line(1000, 1150, 1100, 1200);
  c.line(1000, 1250, 1100, 1200);
  c.moveTo(650, 900);
  c.print(QStringLiteral("Flow"));
  c.moveTo(2700, 700);
  c.print(QStringLiteral("Angle 'a'"));
}

// The flag changes nothing but the background: grey for Picture2, white for Picture2W and the
// printed copy.
void qcalcslug::drawFormulas(kit::Canvas& c, bool grey) {
  c.box(0, 0, kFormW - 1, kFormH - 1, grey ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::white), kit::Canvas::Box::Filled);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 8);
  // These strings are drawn text and compute nothing, so a change to the calculation has to be
  // repeated here by hand. At 90 deg the cosine is 0 and the sine 1: Fx and Fy are then equal in
  // size and opposite in sign, and Fr is about 1.41 times either.
  const QString lines[] = {QStringLiteral("Fx := d\u00B7\u03C1\u00B7A\u00B7V\u00B2\u00B7(1 \u2212 cos(a))"),
                           QStringLiteral("Fy := \u2212d\u00B7\u03C1\u00B7A\u00B7V\u00B2\u00B7sin(a)"),
                           QStringLiteral("Fr := \u221A(Fx\u00B2 + Fy\u00B2)")};
  // The three lines start at 200, 560 and 920, within the height of 1335.
  double y = 200;
  for (const QString& l : lines) {
    c.moveTo(120, y);
    c.print(l);
    y += 360;
  }
}

void qcalcslug::Command3_Click() {
  // Only forces calculated from the inputs on screen may be printed.
  if (!executed_) {
    kit::msgBox(QString::fromLatin1(quickcalc::kSlugPrintFirst), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return;
  }
  // The first lambda reads executed_ when it is called, so it also reports forces that were
  // cleared after the click.
  app::runReport(app::PrintedRun(Command3, [this] { return executed_; }), [this] { printReport(); });
}

// Copies the text of the fields and labels as it stands on screen, so the printed values carry the
// same rounding and units. Captions go in column 15 and values in column 37.
void qcalcslug::printReport() {
  const double s = app::startReportPage(QStringLiteral("FORCES DUE TO LIQUID SLUG FLOW AT AN ELBOW"));
  kit::PagePrinter& printer = kit::printer();
  kit::Canvas& c = printer.page();
  const QString sp = QStringLiteral(" ");
  c.setFontSize(10);
  c.setFontBold(true);
  quickcalc::reportLine(c, 4500, s, {{11, QStringLiteral("INPUT DATA:")}});
  c.setFontSize(8);
  c.setFontBold(false);
  quickcalc::reportLine(c, 4800, s, {{15, Label1->text()}, {37, Text1->text()}});
  quickcalc::reportLine(c, 5100, s, {{15, Label2->text()}, {37, Text2->text() + sp + Label8->text()}});
  quickcalc::reportLine(c, 5400, s, {{15, Label3->text()}, {37, Text3->text() + sp + Label9->text()}});
  quickcalc::reportLine(c, 5700, s, {{15, Label4->text()}, {37, Text4->text() + sp + Label10->text()}});
  // Label5 was built without a member pointer, so its caption is written out here, with the Greek
  // letter spelled as rho.
  quickcalc::reportLine(c, 6000, s, {{15, QStringLiteral("Density (rho)")}, {37, Text5->text() + sp + Label11->text()}});
  quickcalc::reportLine(c, 6300, s, {{15, Label6->text()}, {37, Text6->text() + sp + Label12->text()}});
  quickcalc::reportLine(c, 6600, s, {{15, Label7->text()}, {37, Text7->text()}});
  quickcalc::reportLine(c, 6900, s, {{15, QString(98, QLatin1Char('_'))}});
  c.setFontSize(10);
  c.setFontBold(true);
  quickcalc::reportLine(c, 7300, s, {{11, QStringLiteral("CALCULATED RESULTS:")}});
  c.setFontSize(8);
  c.setFontBold(false);
  // The jump from the heading at 7300 to 8600 leaves room for the formulas, which are printed
  // below at 7300.
  quickcalc::reportLine(c, 8600, s, {{15, Label13->text()}, {37, Label16->text() + sp + Label19->text()}});
  quickcalc::reportLine(c, 8900, s, {{15, Label14->text()}, {37, Label17->text() + sp + Label20->text()}});
  quickcalc::reportLine(c, 9200, s, {{15, Label15->text()}, {37, Label18->text() + sp + Label21->text()}});
  quickcalc::reportLine(c, 9500, s, {{15, Label23->text()}});
  quickcalc::reportLine(c, 9800, s, {{15, QStringLiteral("End")}});
  // The bend starts at 2300 and is 1695 high, so it ends above the input data at 4500. Both
  // pictures have to be drawn before the page is ended.
  quickcalc::printPictureAt(printer, 2500 * s, 2300 * s, kBendW, kBendH, [](kit::Canvas& pc) { drawBend(pc); });
  quickcalc::printPictureAt(printer, 3750 * s, 7300 * s, kFormW, kFormH, [](kit::Canvas& pc) { drawFormulas(pc, false); });
  app::endReportPage();
}
