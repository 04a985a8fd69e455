/*
 * Runs the window that takes six pipe and lining values and shows the equivalent modulus of the
 * two together. The constructor builds the controls, then wires them; formLoad clears the fields
 * and picks the unit system. Execute reads the fields into a RefractoryEntry, passes it with si_
 * to refractoryExecute, and shows the outcome through a caption sheet or a refusal message.
 * Results may stay in view only while they match the inputs, so an edited input, a clear or a unit
 * switch leads to killvals. A free function at the end draws the cross-section for Picture1.
 */
#include "modules/jacketed/refractory.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "kit/ui/iconbuttons.h"
#include "modules/jacketed/refractorycalc.h"
#include "modules/jacketed/refractorycaptionscalc.h"

namespace {

using kit::Kind;
using kit::Quantity;
using kit::Unit;

// The inputs' kinds in the window's units (SI | English): refractory-lined
// pipe and ducts to about 4 m, their walls, and the lining.
const kit::Look kDiameter{.range = {Quantity::PipeDiameter, Unit::Mm, Unit::In}};
const kit::Look kWall{.range = {Quantity::PipeWallThickness, Unit::Mm, Unit::In}};
const kit::Look kLining{.range = {Quantity::LiningThickness, Unit::Mm, Unit::In}};

constexpr int kValueBlue = kit::kBlue;
const kit::Look kValue{.fore = kValueBlue, .shape = QFrame::Panel, .shadow = QFrame::Sunken};

}  // namespace

// buildControls has to come first, because connectHandlers uses the pointers it fills. The unit
// system is declared as a lambda that reads si_ at each call, so it follows later switches; si_
// starts false, which is English.
Refractory::Refractory() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Equivalent Refractory Stiffness"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11820);
  setHeightTwips(8136);
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return si_; });
}

void Refractory::buildControls() {
  // The frames must be built in this first call, because the calls below use Frame1, Frameinput,
  // Frameresults and Framehelp as parents. The object names matter as much as the pointers:
  // caption sheets, the data file record and the prompts refer to controls by these strings.
  kit::build(this, {
      {"Frame1", Kind::Frame, "Select Units", 240, 120, 1575, 1095, {}, &Frame1},
      {"titl1", Kind::Field, "", 1920, 240, 4560, 375, {.accessible = "Title line 1", .range = {Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "", 1920, 720, 4560, 375, {.accessible = "Title line 2", .range = {Quantity::Text}}, &titl2},
      {"Filename", Kind::Label, " ", 6720, 240, 4860, 855, {.accessible = "File name", .wrap = true}, &Filename},
      {"Frameinput", Kind::Frame, "Input Data", 240, 1320, 6135, 3180, {}, &Frameinput},
      {"Picture1", Kind::Picture, "", 6720, 1320, 4860, 5640, {.accessible = "Section of pipe and lining"}, &Picture1},
      {"Frameresults", Kind::Frame, "Results", 240, 4680, 6135, 3300, {.hidden = true}, &Frameresults},
      {"Commexec", Kind::Button, "Execute", 6480, 7200, 900, 615, {}, &Commexec},
      {"Commprint", Kind::Button, "", 7440, 7200, 660, 615, {.hidden = true}, &Commprint},
      {"Commwrite", Kind::Button, "", 8160, 7200, 660, 615, {}, &Commwrite},
      {"Commread", Kind::Button, "", 8880, 7200, 660, 615, {}, &Commread},
      {"Commhelp", Kind::Button, "", 9600, 7200, 660, 615, {}, &Commhelp},
      {"Commcalc", Kind::Button, "", 10320, 7200, 660, 615, {}, &Commcalc},
      {"Commclear", Kind::Button, "Clear", 11040, 7200, 700, 615, {}, &Commclear},
      {"Framehelp", Kind::Frame, "Refractory Stiffness - Help", 3120, 1080, 5895, 4560,
       {.back = 0xE0FFFF, .hidden = true}, &Framehelp},
  });
  kit::build(Frame1, {
      {"Opteng", Kind::Option, "English Units", 120, 300, 1335, 285, {}, &Opteng},
      {"Optsi", Kind::Option, "SI Units", 120, 660, 1335, 285, {}, &Optsi},
  });

  // Input rows: caption (its runs of blanks line the symbols up), field, unit.
  kit::build(Frameinput, {
      {"Label1", Kind::Label, "Pipe Outside Diameter                PDo", 120, 360, 3000, 315, {.prompts = "pdoin"}, &Label1},
      {"pdoin", Kind::Field, "", 3240, 360, 1335, 315, kDiameter, &pdoin},
      {"Label7", Kind::Label, "", 4680, 360, 1335, 315, {}, &Label7},
      {"Label2", Kind::Label, "Pipe Wall Thickness                   Pwt", 120, 750, 3000, 315, {.prompts = "pwtin"}, &Label2},
      {"pwtin", Kind::Field, "", 3240, 750, 1335, 315, kWall, &pwtin},
      {"Label8", Kind::Label, "", 4680, 750, 1335, 315, {}, &Label8},
      {"Label18", Kind::Label, "Pipe Young's Modulus                 Ep", 120, 1140, 3000, 315, {.prompts = "Epin"}, &Label18},
      {"Epin", Kind::Field, "", 3240, 1140, 1335, 315, {.range = {Quantity::Modulus, Unit::MPaE, Unit::Msi}}, &Epin},
      {"Label19", Kind::Label, "", 4680, 1140, 1335, 315, {}, &Label19},
      {"Label3", Kind::Label, "Refractory Lining: ", 120, 1560, 3000, 315, {.bold = kit::Face::Bold}, &Label3},
      {"Label6", Kind::Label, "Thickness                              Rwt", 360, 1920, 2760, 315, {.prompts = "rwtin"}, &Label6},
      {"rwtin", Kind::Field, "", 3240, 1920, 1335, 315, kLining, &rwtin},
      {"Label9", Kind::Label, "", 4680, 1920, 1335, 315, {}, &Label9},
      {"Label4", Kind::Label, "Weight (density)                     Rwgt", 360, 2310, 2760, 315, {.prompts = "rwgtin"}, &Label4},
      {"rwgtin", Kind::Field, "", 3240, 2310, 1335, 315, {.range = {Quantity::RefractoryDensity, Unit::KgM3, Unit::LbFt3}}, &rwgtin},
      {"Label10", Kind::Label, "", 4680, 2310, 1335, 315, {}, &Label10},
      {"Label5", Kind::Label, "Average Rupture Modulus     Rarm", 360, 2700, 2760, 315, {.prompts = "rarmin"}, &Label5},
      {"rarmin", Kind::Field, "", 3240, 2700, 1335, 315, {.range = {Quantity::RuptureModulus, Unit::MPa, Unit::Psi_S}}, &rarmin},
      {"Label11", Kind::Label, "", 4680, 2700, 1335, 315, {}, &Label11},
  });

  const kit::Look value = kValue;
  kit::build(Frameresults, {
      {"Label12", Kind::Label, "Pipe Inertia                                  Ip", 120, 330, 3000, 315, {.prompts = "Label14"}, &Label12},
      {"Label14", Kind::Label, "", 3240, 330, 1335, 315, kit::heardAs(value, {.row = "Label12", .unit = "Label16"}), &Label14},
      {"Label16", Kind::Label, "", 4680, 330, 1335, 315, {}, &Label16},
      {"Label13", Kind::Label, "Refractory Inertia                         Ir", 120, 690, 3000, 315, {.prompts = "Label15"}, &Label13},
      {"Label15", Kind::Label, "", 3240, 690, 1335, 315, kit::heardAs(value, {.row = "Label13", .unit = "Label17"}), &Label15},
      {"Label17", Kind::Label, "", 4680, 690, 1335, 315, {}, &Label17},
      {"Label20", Kind::Label, "Refractory Modulus                     Er", 120, 1050, 3000, 315, {.prompts = "Label21"}, &Label20},
      {"Label21", Kind::Label, "", 3240, 1050, 1335, 315, kit::heardAs(value, {.row = "Label20", .unit = "Label22"}), &Label21},
      {"Label22", Kind::Label, "", 4680, 1050, 1335, 315, {}, &Label22},
      // Under Er, the densities its ACI 318 relation is stated for.
      {"acinote", Kind::Label, "", 120, 1385, 5895, 255, {.accessible = "Refractory modulus range note", .hidden = true}},
      // The box round the equivalent modulus and the ratio.
      {"Shape1", Kind::Box, "", 60, 1680, 6015, 1560, {.shape = QFrame::Box}},
      {"Label23", Kind::Label, "Equivalent Modulus                     Eq", 120, 1750, 3000, 285, {.prompts = "Label25"}, &Label23},
      {"Label24", Kind::Label, "(Pipe + Refractory)", 120, 2020, 3000, 285, {}, &Label24},
      {"Label25", Kind::Label, "", 3240, 1870, 1335, 315, kit::heardAs(value, {.row = "Label23", .unit = "Label26"}), &Label25},
      {"Label26", Kind::Label, "", 4680, 1870, 1335, 315, {}, &Label26},
      {"Label27", Kind::Label, "Ratio of Moduli: Equivalent  / Pipe Only:", 120, 2610, 3000, 315, {.prompts = "Label28"}, &Label27},
      {"Label28", Kind::Label, "", 3240, 2610, 1335, 315, kit::heardAs(value, {.row = "Label27"}), &Label28},
  });
  // The run's answer, shown in place and told at each Execute: the
  // equivalent modulus and its ratio to the pipe's.
  for (QLabel* r : {Label25, Label28}) kit::tellAsItAppears(r);

  kit::build(Framehelp, {
      {"Label29", Kind::Label,
       "An equivalent Young's modulus value is calculated. This may be used directly in onward piping stress "
       "calculations, replacing the value for pipe alone.", 240, 360, 5415, 780, {.wrap = true}},
      {"Label30", Kind::Label,
       "The real pipe wall thickness may be used in stress calculations. There is no need to increase to "
       "represent pipe + refractory.", 240, 1260, 5415, 780, {.wrap = true}},
      {"Label31", Kind::Label, "The calculation is similar to Peng's method.", 240, 2160, 5415, 500, {.wrap = true}},
      {"Label32", Kind::Label,
       "Equivalent stiffness is based on elasticity of concrete and calculated in accordance with the "
       "American Concrete Institute method.", 240, 2760, 5415, 780, {.wrap = true}},
      {"Label33", Kind::Label,
       "It will be necessary to include the weight of refractory in a piping stress calculation.", 240, 3660,
       5415, 780, {.wrap = true}},
      {"Command2", Kind::Button, "Hide Me", 2220, 3900, 1455, 420, {}, &Command2},
  });

  // acinote has no member pointer, so it is fetched by its object name, the same string
  // refractoryCaptions uses to fill and show it.
  kit::tellAsItAppears(kit::control<QLabel>(Frameresults, "acinote"));
  kit::makeIconButton(Commprint, kit::Icon::Print);
  kit::makeIconButton(Commwrite, kit::Icon::Save);
  kit::makeIconButton(Commread, kit::Icon::Open);
  kit::makeIconButton(Commhelp, kit::Icon::Help);
  kit::makeIconButton(Commcalc, kit::Icon::Calculator);
  // 4860 by 5640 repeats the width and height Picture1 is built with; change them together, or the
  // section no longer fits its box.
  Picture1->setDrawing([](kit::Canvas& c) { jacketed::drawLiningSection(c, 4860, 5640); });
}

void Refractory::connectHandlers() {
  connect(Opteng, &kit::OptionButton::Click, this, &Refractory::Opteng_Click);
  connect(Optsi, &kit::OptionButton::Click, this, &Refractory::Optsi_Click);
  // A change of any input: the results no longer belong to the inputs, then
  // the numeric entry check on what was typed.
  for (QLineEdit* field : {pdoin, pwtin, Epin, rwtin, rwgtin, rarmin})
    connect(field, &QLineEdit::textChanged, this, [this, field] {
      // textChanged also fires when code sets the text, so clearing a filled field or loading a
      // file passes through here as well as typing. The two titles are not connected: they do not
      // enter the calculation, and editing them leaves the results in view.
      killvals();
      app::checknumber(field);
    });
  kit::watchTyping(this, {pdoin, pwtin, Epin, rwtin, rwgtin, rarmin});
  connect(Commexec, &QPushButton::clicked, this, &Refractory::Commexec_Click);
  connect(Commclear, &QPushButton::clicked, this, &Refractory::Commclear_Click);
  connect(Commprint, &QPushButton::clicked, this, &Refractory::Hardcopy);
  connect(Commcalc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Commhelp, &QPushButton::clicked, Framehelp, &QWidget::show);
  connect(Command2, &QPushButton::clicked, Framehelp, &QWidget::hide);
  connect(Commread, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("rfr"), false); });
  connect(Commwrite, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("rfr"), true); });
  kit::closeResultsOnChoice(this, [this] { killvals(); });
}

void Refractory::formLoad() {
  kit::centreOnMenu(this);
  Framehelp->hide();
  kit::moveTwips(Framehelp, 3120, 1080);
  // Clearing before the unit option is chosen leaves the switch no typed numbers to convert.
  Commclear_Click();
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si"))
    Optsi->setValue(true);
  else if (units == QLatin1String("eng"))
    Opteng->setValue(true);
}

// The user's answer is the return value. On yes the helper windows are unloaded and the menu's
// buttons freed; on no they stay. The message box is unloaded either way.
bool Refractory::queryUnload(CloseReason) {
  const bool quit = app::askQuestion(QString::fromLatin1(app::kQuitQuestion));
  if (quit) {
    for (const char* n : {"Calculator", "Filemanager", "printheader"}) kit::Forms::unload(QString::fromLatin1(n));
    kit::menuFreeAllButtons();
  }
  kit::Forms::unload(QStringLiteral("messagebox"));
  return quit;
}

// The typed pipe and lining convert; the results, worked in the other
// units, close, and the window no longer shows the file as it was saved.
void Refractory::setUnits(bool si) {
  // si_ still holds the old system while the fields are converted and changes only at the end, so
  // code that asks for the unit system in between gets the one the numbers were typed in.
  kit::switchUnits(this, si, {.closeResults = [this] {
                     killvals();
                     kit::showFileCaption(Filename, QStringLiteral(" "));
                   }});
  kit::applyCaptions(this, jacketed::refractoryUnitCaptions(si), QString::fromLatin1(kName));
  si_ = si;
}

void Refractory::Opteng_Click() { setUnits(false); }
void Refractory::Optsi_Click() { setUnits(true); }

void Refractory::Commclear_Click() {
  for (QLineEdit* field : {pdoin, pwtin, rwtin, Epin, rwgtin, rarmin}) field->setText(QString());
  titl1->setText(QStringLiteral("Project  / Description:"));
  titl2->setText(QStringLiteral("Calculation Details:"));
  kit::showFileCaption(Filename, QStringLiteral(" "));
  // Needed although the field handlers call it too: setting an empty field to empty emits no
  // textChanged, so on a form without inputs none of them runs.
  killvals();
}

// Hides the results without erasing them; the old texts stay in the labels until the next valid
// Execute overwrites them and shows the frame again. The print button goes with the frame, so it
// is not offered without results in view.
void Refractory::killvals() {
  Frameresults->hide();
  Commprint->hide();
}

QLineEdit* Refractory::inputNamed(const QString& name) const {
  for (QLineEdit* field : {pdoin, pwtin, Epin, rwtin, rwgtin, rarmin})
    if (field->objectName() == name) return field;
  return nullptr;
}

// Calculates first and judges afterwards: refractoryExecute touches no control, so its result can
// still be dropped when a field proves out of range. The run ends in a range refusal, a valid
// result on view, or a refusal from the calculation itself.
void Refractory::Commexec_Click() {
  // Filled by position, so the order must be that of RefractoryEntry's members; they are all
  // doubles, and a swapped pair would compile and give a wrong answer.
  const jacketed::RefractoryEntry entry{kit::Val(pdoin->text()), kit::Val(pwtin->text()),
                                        kit::Val(Epin->text()),  kit::Val(rwtin->text()),
                                        kit::Val(rwgtin->text()), kit::Val(rarmin->text())};
  const jacketed::RefractoryResult r = jacketed::refractoryExecute(entry, si_);
  // Once the own sign checks pass, every input is held to its range; a
  // conflict of several fields (the wall, the lining) comes after, so that
  // a value outside its band is named by it.
  if (r.fatal.isEmpty() || r.fatal == QLatin1String(jacketed::kRefractoryRange) || !r.among.isEmpty())
    if (const auto refused = kit::checkFieldRanges(Frameinput, si_)) {
      // This path returns before the caption sheet that hides the frame on other refusals, so the
      // hiding is done here.
      killvals();
      kit::focusRefused(*refused);
      kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
      return;
    }
  // Applied before the test for a refusal, because the sheet of a refused result is what hides the
  // frame and the print button.
  kit::applyCaptions(this, jacketed::refractoryCaptions(r), QString::fromLatin1(kName));
  if (r.fatal.isEmpty()) return;
  // Example in SI: 500 outside, 10 wall and 250 lining leave a bore radius of (500 - 20) / 2 =
  // 240, which is not above 250, so among holds rwtin, pdoin and pwtin, and the one typed last is
  // named. A refusal over a single field carries its name in focus.
  const kit::FieldRefusal refused = kit::conflictRefusal(this, r.among, r.focus, r.fatal, si_, kit::Wording::Message);
  kit::focusRefused(refused);
  kit::msgBox(refused.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
}

namespace jacketed {

void drawLiningSection(kit::Canvas& c, double width, double height) {
  // Proportions of a typical lined line: lining about a fifth of the bore.
  const double cx = width / 2, cy = height * 0.42;
  // Each radius is a share of the next one out, so they keep their order at any width. A width of
  // 4860 gives 1458, about 1341 and about 966.
  const double rPipe = width * 0.30, rBore = rPipe * 0.92, rLining = rBore * 0.72;
  const QColor steel(96, 96, 96), lining(200, 170, 120), dim(0, 0, 160);

  c.setFillStyle(kit::FillStyle::Solid);
  // The discs go from largest to smallest, each covering the middle of the one before, so that
  // rings of steel and lining remain. In the reverse order the pipe's disc would hide the others.
  c.setFillColor(steel);
  c.circle(cx, cy, rPipe, Qt::black);
  c.setFillColor(lining);
  c.circle(cx, cy, rBore, Qt::black);
  c.setFillColor(Qt::white);
  c.circle(cx, cy, rLining, Qt::black);
  c.setFillStyle(kit::FillStyle::Transparent);

  // Centre lines.
  c.setDrawStyle(Qt::DashDotLine);
  c.line(cx - rPipe - 240, cy, cx + rPipe + 240, cy, QColor(0, 128, 0));
  c.line(cx, cy - rPipe - 240, cx, cy + rPipe + 240, QColor(0, 128, 0));
  c.setDrawStyle(Qt::SolidLine);

  // Diameters below the section, each with its extension lines and arrows.
  c.setFont(QStringLiteral("Arial"), 8, true);
  const auto diameter = [&](double r, double y, const QString& name) {
    c.line(cx - r, cy + 60, cx - r, y + 60, dim);
    c.line(cx + r, cy + 60, cx + r, y + 60, dim);
    c.line(cx - r, y, cx + r, y, dim);
    // s is the side: tip - s * 120 sets the barbs back towards the centre, so both heads point
    // outwards. With cx = 2430 and r = 966 the left tip is at 1464 and its barbs end at 1584.
    for (double s : {-1.0, 1.0}) {
      const double tip = cx + s * r;
      c.line(tip, y, tip - s * 120, y - 50, dim);
      c.line(tip, y, tip - s * 120, y + 50, dim);
    }
    c.setForeColor(dim);
    c.moveTo(cx - c.textWidth(name) / 2, y - c.textHeight() - 20);
    c.printText(name);
  };
  // Smallest first, so the extension lines of a wider diameter pass outside the narrower dimension
  // lines instead of crossing them. For 4860 by 5640 the three lie near y = 4247, 4727 and 5207,
  // and the last extension lines end near 5267, inside the height.
  diameter(rLining, cy + rPipe + 420, QStringLiteral("Rdi"));
  diameter(rBore, cy + rPipe + 900, QStringLiteral("Rdo"));
  diameter(rPipe, cy + rPipe + 1380, QStringLiteral("Pdo"));

  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 8, false);
  c.moveTo(240, 120);
  c.printText(QStringLiteral("Pipe"));
  // The end point is sqrt(0.75^2 + 0.62^2), about 0.97 of rPipe, from the centre: between the bore
  // at 0.92 and the outside at 1, so the leader ends in the thin steel ring.
  c.line(240 + c.textWidth(QStringLiteral("Pipe")) + 60, 240, cx - rPipe * 0.75, cy - rPipe * 0.62, Qt::black);
  c.moveTo(width - 240 - c.textWidth(QStringLiteral("Refractory")), 120);
  c.printText(QStringLiteral("Refractory"));
  // Here the distance is about 0.85 of rBore, between the lining's inner edge at 0.72 and its
  // outer edge at 1. A change to the radius factors means checking both leaders.
  c.line(width - 300 - c.textWidth(QStringLiteral("Refractory")) / 2, 320, cx + rBore * 0.58, cy - rBore * 0.62,
         Qt::black);
}

}  // namespace jacketed
