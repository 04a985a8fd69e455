/*
 * Runs the vessel skirt window in two stages. Execute reads the fields, computes the average
 * temperature and unlocks Get data, which opens the expansion lookup filled with the ambient and
 * that average. Editing a field, choosing the insulation or changing units goes through
 * killresults, which resets the results and locks the second stage and printing again. Some state
 * lives in labels: Label10 holds the K that Execute reads, and Label15 records that a lookup was
 * asked for. The report is written from the same fields and labels.
 */
#include "quickcalc/qcalcskirt.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/printcontrol.h"
#include "app/reportpage.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcskirtcalc.h"
#include "quickcalc/quickplace.h"
#include "quickcalc/quickrange.h"
#include "quickcalc/quickreport.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;

namespace {
// In twips; the window's picture, the drawing's white background and the printed copy all take
// their size from these.
constexpr double kSketchW = 2175, kSketchH = 2415;
// Each range gives a quantity, then its SI unit, then its English unit.
const kit::FieldRange kAmbient{Quantity::AmbientTemperature, Unit::DegC, Unit::DegF};
// The skirt top is at the temperature of the vessel's metal above it.
const kit::FieldRange kMetal{Quantity::MetalTemperature, Unit::DegC, Unit::DegF};
const kit::FieldRange kHeight{Quantity::SkirtHeight, Unit::Mm, Unit::In};
const kit::FieldRange kWall{Quantity::SkirtWall, Unit::Mm, Unit::In};

}  // namespace

// Builds the outer controls first, then the contents of the two frames, then connects the signals.
// The closing units() call writes to the labels, so it has to stay after the builds that set their
// pointers.
qcalcskirt::qcalcskirt() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Vessel Skirt Expansion"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(5388);
  setHeightTwips(5100);
  // The lambda reads english_ each time it is called, so it gives the current system and not the
  // one at construction.
  kit::declareUnitSystem(this, [this] { return !english_; });
  const kit::Look res{.align = Qt::AlignRight | Qt::AlignVCenter, .back = 0xFFFFC0, .shape = QFrame::Panel,
                      .shadow = QFrame::Sunken};
  kit::build(this, {
      {"Label1", Kind::Label, "Ambient temp", 120, 120, 1275, 300, {.prompts = "ambt"}, &Label1},
      {"ambt", Kind::Field, "0", 1440, 120, 675, 300, {.range = kAmbient}, &ambt},
      {"Label6", Kind::Label, "", 2160, 120, 800, 300, {}, &Label6},
      {"Label2", Kind::Label, "Temp at skirt top", 120, 480, 1275, 300, {.prompts = "temptop"}, &Label2},
      {"temptop", Kind::Field, "0", 1440, 480, 675, 300, {.range = kMetal}, &temptop},
      {"Label7", Kind::Label, "", 2160, 480, 800, 300, {}, &Label7},
      {"Label3", Kind::Label, "Height       h", 120, 855, 1275, 300, {.prompts = "heighth"}, &Label3},
      {"heighth", Kind::Field, "0", 1440, 855, 675, 300, {.range = kHeight}, &heighth},
      {"Label8", Kind::Label, "", 2160, 855, 800, 300, {}, &Label8},
      {"Label4", Kind::Label, "Wall thk.    t", 120, 1260, 1275, 300, {.prompts = "thk"}, &Label4},
      {"thk", Kind::Field, "0", 1440, 1260, 675, 300, {.range = kWall}, &thk},
      {"Label9", Kind::Label, "", 2160, 1260, 800, 300, {}, &Label9},
      {"Label14", Kind::Label, "Insulation   K", 120, 1920, 1035, 300, {}, &Label14},
      {"Line", Kind::Box, "", 1200, 1680, 1080, 720, {.shape = QFrame::Box}},
      {"Option1", Kind::Option, "None", 1250, 1740, 975, 255, {.accessible = "Insulation None"}, &Option1},
      {"Option2", Kind::Option, "Firebrick", 1250, 2040, 975, 255, {.accessible = "Insulation Firebrick"},
       &Option2},
      {"Label10", Kind::Label, "", 2400, 1920, 500, 300,
       kit::heardAs({.accessible = "Insulation K"}, {.row = "Label14", .unit = ""}), &Label10},
      {"Picture1", Kind::Picture, "", 3000, 120, kSketchW, kSketchH, {.accessible = "Skirt sketch"}, &Picture1},
      {"Frame2", Kind::Frame, "Calculate average  skirt temp", 120, 2640, 5175, 735, {}, &Frame2},
      {"Frame1", Kind::Frame, "Get resulting skirt expansion", 120, 3480, 5175, 1095, {.disabled = true},
       &Frame1},
      {"Label15", Kind::Label, "", 120, 4680, 600, 300, {.hidden = true}, &Label15},
      {"Command2", Kind::Button, "", 4560, 4680, 735, 375,
       {.accessible = "Print", .tip = "Print", .disabled = true}, &Command2},
  });
  // Frame2 here and Frame1 below are the parents, so both builds must follow the one that creates
  // the frames.
  kit::build(Frame2, {
      {"Command1", Kind::Button, "Execute", 120, 270, 1095, 375, {}, &Command1},
      {"Label11", Kind::Label, "Average temp", 1560, 330, 1200, 300, {}, &Label11},
      {"Label12", Kind::Label, "0.0", 2880, 330, 1000, 300,
       kit::heardAs({.accessible = "Average temp"}, {.row = "Label11", .unit = "Label13"}), &Label12},
      {"Label13", Kind::Label, "", 3960, 330, 900, 300, {}, &Label13},
  });
  kit::build(Frame1, {
      {"Command3", Kind::Button, "Get data", 120, 270, 1095, 375, {}, &Command3},
      {"Label21", Kind::Label, "Expansion rate:", 1320, 270, 1560, 300, {}},
      {"Label16", Kind::Label, "0.0", 2940, 270, 940, 300,
       kit::heardAs({.accessible = "Expansion rate"}, {.row = "Label21", .unit = "Label5"}), &Label16},
      {"Label5", Kind::Label, "", 3960, 270, 900, 300, {}, &Label5},
      {"Label20", Kind::Label, "Net Skirt Expansion:", 1320, 630, 1560, 300, {}, &Label20},
      {"Label17", Kind::Label, "0.0", 2940, 630, 940, 300,
       kit::heardAs({.accessible = "Net Skirt Expansion"}, {.row = "Label20", .unit = "Label19"}), &Label17},
      {"Label19", Kind::Label, "", 3960, 630, 900, 300, {}, &Label19},
      {"Label18", Kind::Label, "Select matl., Press Execute.", 120, 660, 1140, 400,
       {.wrap = true, .back = 0x00FFFF, .hidden = true}, &Label18},
  });
  // The run's answer, shown in place and told at each Execute.
  for (const char* r : {"Label12", "Label16", "Label17"}) kit::tellAsItAppears(kit::control<QLabel>(this, r));
  // Each result's unit shows in the label to its right ("deg C.", "mm/mm.", "mm.").
  kit::setUnitShownBy(Label12, Label13);
  kit::setUnitShownBy(Label16, Label5);
  kit::setUnitShownBy(Label17, Label19);
  for (QLabel* l : {Label12, Label16, Label17}) {
    l->setAlignment(res.align);
    l->setFrameShape(res.shape);
    l->setFrameShadow(res.shadow);
    // A QLabel inside another widget does not paint its own background by default; without this
    // the Window colour set below would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xFF));
    l->setPalette(p);
  }
  Command2->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Picture1->setDrawing([](kit::Canvas& c) { drawSketch(c); });

  kit::watchTyping(this, {ambt, temptop, heighth, thk});
  // textChanged fires for setText as well as for typing, so a value written by code also clears
  // the results.
  for (QLineEdit* f : {ambt, temptop, heighth, thk})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      killresults();
      app::checknumber(f);
    });
  // Label10 is both the K shown and the K that Execute reads back. It starts empty, and
  // qcalcskirtCalc refuses a K below 1, so one of the two options must be clicked before a run can
  // succeed.
  connect(Option1, &kit::OptionButton::Click, this, [this] {
    Label10->setText(QStringLiteral("1.6"));
    killresults();
  });
  connect(Option2, &kit::OptionButton::Click, this, [this] {
    Label10->setText(QStringLiteral("1.0"));
    killresults();
  });
  connect(Command1, &QPushButton::clicked, this, &qcalcskirt::Command1_Click);
  connect(Command3, &QPushButton::clicked, this, &qcalcskirt::Command3_Click);
  connect(Command2, &QPushButton::clicked, this, &qcalcskirt::Hardcopy);
  // Until a push names a system (none reaches the window while the menu has
  // no unit option chosen) Execute computes in SI: its captions say so, so
  // that no value stands beside a blank or a control's name.
  units(!english_);
}

void qcalcskirt::formLoad() {
  quickcalc::placeFromMenu(this, 2200, 850);
  killresults();
}

// Returns the window to its state before Execute. It writes to labels and buttons but to no entry
// field, so calling it from a textChanged handler cannot set off another one. The insulation
// choice and its K in Label10 are kept.
void qcalcskirt::killresults() {
  for (QLabel* l : {Label12, Label16, Label17}) l->setText(QStringLiteral("0.0"));
  Command2->setEnabled(false);
  Command3->setEnabled(false);
  Label15->setText(QString());
  Label18->hide();
  Frame1->setEnabled(false);
  executed_ = false;
}

// A push converts the typed skirt into the system pushed and clears the
// results, so that no temperature stands under the other system's unit; the
// lookup asked for the old skirt closes with them.
void qcalcskirt::units(bool si) {
  // Set before switchUnits, so that the declared unit system already answers with the new one
  // during the switch.
  english_ = !si;
  // The expansion lookup its Get data opened works the old units' skirt:
  // it closes with the results it would have filled.
  const bool asked = Label15->text() == QLatin1String("yes");
  // The request mark has to be read before this call: killresults empties Label15, so a test made
  // afterwards would find no request and leave the lookup open.
  kit::switchUnits(this, si, {.closeResults = [this, asked] {
                     killresults();
                     if (asked) kit::Forms::unload(QStringLiteral("qcalcexp"));
                   }});
  for (QLabel* l : {Label6, Label7, Label13}) l->setText(si ? QStringLiteral("deg C.") : QStringLiteral("deg F."));
  for (QLabel* l : {Label8, Label9, Label19}) l->setText(si ? QStringLiteral("mm.") : QStringLiteral("in."));
  Label5->setText(si ? QStringLiteral("mm/mm.") : QStringLiteral("in/in."));
  // Clears the results here as well, without relying on switchUnits having called closeResults.
  killresults();
}

void qcalcskirt::engunits() { units(false); }
void qcalcskirt::siunits() { units(true); }

void qcalcskirt::Command1_Click() {
  // The values are matched to SkirtEntry by position: Tamb, Ttop, h, t, K. All five are doubles,
  // so a swapped pair would still compile.
  const quickcalc::SkirtEntry e{kit::Val(ambt->text()), kit::Val(temptop->text()), kit::Val(heighth->text()),
                                kit::Val(thk->text()), kit::Val(Label10->text())};
  const quickcalc::SkirtResult r = quickcalc::qcalcskirtCalc(e, english_);
  if (quickcalc::ownChecksPassed(r.fatal) && quickcalc::refusedOutOfRange(this, !english_)) {
    killresults();
    return;
  }
  // An ambient beyond its band (1e300) fails the order of the temperatures
  // too: the band names the field it is typed in before the top is blamed;
  // else the one of the two typed last is named.
  if (!r.among.isEmpty()) {
    killresults();
    quickcalc::refuseConflict(this, !english_, r);
    return;
  }
  if (!r.fatal.isEmpty()) {
    kit::focusControl(this, r.focus);
    kit::msgBox(r.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  // For example, 20 and 300 deg C with h 1000, t 10 and K 1.6 give x = 1600 / 3.162 = 506 and an
  // average of 20 + 23408 / 521.5, shown as 64.9.
  kit::applyCaptions(this, quickcalc::qcalcskirtCaptions(r), QString::fromLatin1(kName));
  Command2->setEnabled(true);
  // The button sits inside Frame1, and Qt keeps a child disabled while its parent is. Both
  // therefore have to be enabled here, just as killresults disables both.
  Command3->setEnabled(true);
  Frame1->setEnabled(true);
  executed_ = true;
}

// The caller's side of the thermal expansion hand-back.
void qcalcskirt::Command3_Click() {
  // Leaves this window's name as the asker before the lookup is fetched, so that it is already in
  // place when the lookup is shown.
  kit::setMenuMailbox("expfrom", QStringLiteral("qcalcskirt"));
  Label18->show();
  // Label15 is hidden and serves as a flag: units() closes the lookup when it reads "yes", and
  // killresults empties it.
  Label15->setText(QStringLiteral("yes"));
  auto* exp = kit::form<qcalcexp>();
  // The lookup converts by its option: make it this window's system first
  // (choosing it clears its fields, which are written next).
  kit::OptionButton* opt = english_ ? exp->Opteng : exp->Optsi;
  if (!opt->value()) opt->setValue(true);
  exp->basetemp->setText(ambt->text());
  // Passes the average as displayed, so the lookup works from the value rounded to one decimal,
  // 64.9 and not 64.889.
  exp->destemp->setText(Label12->text());
  exp->show();
}

void qcalcskirt::drawSketch(kit::Canvas& c) {
  // Vessel bottom head, the skirt below it with its height h and wall t, base ring.
  c.box(0, 0, kSketchW - 1, kSketchH - 1, Qt::white, kit::Canvas::Box::Filled);
  c.setForeColor(Qt::black);
  // Centre 1000 and radius 700 put the ends of the head at x 300 and 1700, where the two shell
  // lines come down to y 700.
  c.arc(1000, 700, 700, 3.14159, 6.28318, 0.5);
  c.line(300, 300, 300, 700);
  c.line(1700, 300, 1700, 700);
  // skirt walls
  c.line(420, 800, 420, 2000);
  c.line(520, 800, 520, 2000);
  c.line(1480, 800, 1480, 2000);
  c.line(1580, 800, 1580, 2000);
  c.box(300, 2000, 1700, 2100, kit::Canvas::Box::Outline);
  // h dimension
  c.line(1850, 800, 1850, 2000);
  // The end ticks are at y 800 and 2000, the same as the ends of the wall lines, so h spans the
  // whole skirt.
  c.line(1780, 800, 1920, 800);
  c.line(1780, 2000, 1920, 2000);
  c.setFont(QStringLiteral("Arial"), 9, true, true);
  c.moveTo(1900, 1300);
  c.print(QStringLiteral("h"));
  // t dimension
  c.line(420, 1500, 200, 1500);
  // The two t leaders stop at x 420 and 520, the faces of the left wall, and leave the gap between
  // them as the thickness.
  c.line(520, 1500, 700, 1500);
  c.moveTo(150, 1200);
  c.print(QStringLiteral("t"));
  c.moveTo(700, 2200);
  c.setFont(QStringLiteral("Arial"), 8, false, false);
  c.print(QStringLiteral("Skirt"));
}

void qcalcskirt::Hardcopy() {
  // Only a result calculated from the inputs on screen may be printed.
  if (!executed_) {
    kit::msgBox(QString::fromLatin1(quickcalc::kSkirtPrintFirst), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return;
  }
  // printReport reads the fields and labels when runReport calls it; no copy of them is taken
  // here.
  app::runReport(app::PrintedRun(Command2), [this] { printReport(); });
}

// Takes captions, values and units from the controls themselves, so the page repeats the text on
// screen, including its rounding. Each reportLine call gives a height on the page and then pairs
// of a column and a text, with captions at 55 and values at 77.
void qcalcskirt::printReport() {
  const double s = app::startReportPage(QStringLiteral("VESSEL SKIRT AVERAGE TEMPERATURE AND EXPANSION"));
  kit::PagePrinter& printer = kit::printer();
  kit::Canvas& c = printer.page();
  const QString sp = QStringLiteral(" ");
  c.setFontSize(10);
  c.setFontBold(true);
  quickcalc::reportLine(c, 5500, s, {{11, QStringLiteral("INPUT DATA:")}});
  c.setFontSize(8);
  c.setFontBold(false);
  c.print(sp);
  quickcalc::reportLine(c, 5600, s, {{55, Label1->text()}, {77, ambt->text() + sp + Label6->text()}});
  quickcalc::reportLine(c, 5900, s, {{55, Label2->text()}, {77, temptop->text() + sp + Label7->text()}});
  quickcalc::reportLine(c, 6200, s, {{55, Label3->text()}, {77, heighth->text() + sp + Label8->text()}});
  quickcalc::reportLine(c, 6500, s, {{55, Label4->text()}, {77, thk->text() + sp + Label9->text()}});
  quickcalc::reportLine(c, 6800, s, {{55, Label14->text()}, {77, Label10->text()}});
  quickcalc::reportLine(c, 7200, s, {{15, QString(98, QLatin1Char('_'))}});
  c.setFontSize(10);
  c.setFontBold(true);
  quickcalc::reportLine(c, 7500, s, {{11, QStringLiteral("CALCULATED RESULTS:")}});
  c.setFontSize(8);
  c.setFontBold(false);
  quickcalc::reportLine(c, 8300, s, {{55, Label11->text()}, {77, Label12->text() + sp + Label13->text()}});
  // "0.0" is the text that killresults leaves, so it is taken to mean that no expansion rate has
  // been filled in since the last reset.
  const QString strain =
      Label16->text() == QLatin1String("0.0") ? QStringLiteral("Not defined") : Label16->text();
  quickcalc::reportLine(c, 8600, s, {{55, QStringLiteral("Expansion rate:")}, {77, strain + sp + Label5->text()}});
  quickcalc::reportLine(c, 8900, s, {{55, Label20->text()}, {77, Label17->text() + sp + Label19->text()}});
  quickcalc::reportLine(c, 9200, s, {{15, QStringLiteral("End")}});

  // The sketch is 2415 high and starts at 2300, which keeps it above the first text line at 5500.
  // It must be drawn before the page is ended.
  quickcalc::printPictureAt(printer, 3500 * s, 2300 * s, kSketchW, kSketchH, [](kit::Canvas& sc) { drawSketch(sc); });
  app::endReportPage();
}
