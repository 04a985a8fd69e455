#include "modules/jacketed/jacketpipe.h"
#include "kit/ui/accessible.h"
#include "kit/ui/unitswitch.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/captionsheet.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/ui/iconbuttons.h"
#include "kit/ui/placement.h"
#include "modules/jacketed/jacketcaptionscalc.h"
#include "modules/jacketed/jackethelp.h"
#include "modules/jacketed/jktpipeout.h"

namespace {

using kit::Kind;
using kit::Quantity;
using kit::Unit;

constexpr double kFieldW = 900, kFieldH = 285;
const kit::Look kHeading{.bold = kit::Face::Bold, .align = Qt::AlignCenter};

// The inputs' kinds in the window's units (SI | English).
const kit::FieldRange kText{Quantity::Text};
// Jacket and core diameters, their walls and the closure plate, the
// insulation and the cladding, each held to its real range.
const kit::FieldRange kDiameter{Quantity::JacketedDiameter, Unit::Mm, Unit::In};
const kit::FieldRange kWall{Quantity::PipeWallThickness, Unit::Mm, Unit::In};
const kit::FieldRange kAllowance{Quantity::CorrosionAllowance, Unit::Mm, Unit::In};
// The pipes' materials, their contents, the insulation and the cladding,
// each held to its real range (0: none).
const kit::FieldRange kDensity{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3};
const kit::FieldRange kContentsDensity{Quantity::FluidDensity, Unit::KgM3, Unit::LbFt3};
// The pipes' design temperatures (metallic pipe) and the ambient they are
// built at, from which their expansion counts.
const kit::FieldRange kTemperature{Quantity::MetalTemperature, Unit::DegC, Unit::DegF};
const kit::FieldRange kAmbient{Quantity::AmbientTemperature, Unit::DegC, Unit::DegF};
// Mean thermal expansion rate per degree (per deg C or per deg F): metals lie
// near 1e-5 and plastics below 2e-4 per deg C; a rate of 1e-3 per degree
// (plausibility) is a slipped exponent. A negative rate is the lookup's for a
// cooled pipe and passes.
const kit::FieldRange kExpansionRate{.own = {-1.0e-3, 1.0e-3, false, false}};

// Poisson's ratio of the closure plate's metal: from cast iron (0.21)
// through steels (0.27-0.30), titanium and aluminium (0.33) to lead (0.44);
// 0.5 bounds any isotropic plate. A tenth (0.03) is refused.
const kit::FieldRange kPoisson{.own = {0.2, 0.5, false, false}};

// A grid row: caption and unit label at the left, then one field per column
// (nullptr where the row has no field in that column).
struct GridRow {
  const char* caption;
  const char* captionName;
  const char* unit;
  double y;
  std::initializer_list<std::pair<const char*, QLineEdit**>> cells;
  kit::FieldRange range;  // the row's kind of input, in the window's units
};

void grid(QWidget* frame, const std::vector<const char*>& headings, const std::vector<double>& columns,
          std::initializer_list<GridRow> rows) {
  for (const GridRow& r : rows) {
    kit::build(frame, {{r.captionName, Kind::Label, r.caption, 120, r.y, 1300, kFieldH},
                       {r.unit, Kind::Label, "", 1440, r.y, 700, kFieldH}});
    size_t col = 0;
    for (const auto& [name, slot] : r.cells) {
      if (name) {
        auto* f = kit::build<QLineEdit>(frame, {name, Kind::Field, "", columns[col], r.y, kFieldW, kFieldH,
                                                {.range = r.range}});
        *slot = f;
        // A grid cell is named by its row and its column.
        kit::setAccessibleWords(f, QString::fromLatin1(r.caption).trimmed() + QLatin1Char(' ') +
                             QString::fromLatin1(headings[col]));
      }
      ++col;
    }
  }
}

}  // namespace

jacketpipe::jacketpipe() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Jacketed Pipe Input"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11970);
  setHeightTwips(8675);
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return Optsi->isChecked(); });
}

void jacketpipe::buildControls() {
  kit::build(this, {
      {"Frame1", Kind::Frame, "Selected Units", 240, 120, 1575, 855, {}, &Frame1},
      {"titl1", Kind::Field, "", 1920, 120, 4455, 315, {.accessible = "Title line 1", .range = kText}, &titl1},
      {"titl2", Kind::Field, "", 1920, 480, 4455, 315, {.accessible = "Title line 2", .range = kText}, &titl2},
      {"filename", Kind::Label, kNoFile, 1920, 840, 4455, 255,
       {.accessible = "File name", .shape = QFrame::Box}, &filename},
      {"Picture1", Kind::Picture, "", 6720, 240, 4815, 3375, {.accessible = "Section of the jacketed pipe"}, &Picture1},
      {"Frame2", Kind::Frame, "1. Compound Stiffness and Weight", 240, 1200, 6135, 2415, {}, &Frame2},
      {"Frame4", Kind::Frame, "2. Axial force, Stress and Buckling Calculation", 240, 3720, 6135, 3975, {}, &Frame4},
      {"Frame3", Kind::Frame, "3. Closure Plate Stresses", 6720, 3720, 4815, 2535, {}, &Frame3},
      {"Command15", Kind::Button, "Execute All", 6420, 7080, 960, 615, {}, &Command15},
      {"Command4", Kind::Button, "Main", 7440, 7080, 780, 615, {}, &Command4},
      {"Command19", Kind::Button, "", 8280, 7080, 780, 615, {}, &Command19},
      {"Command13", Kind::Button, "", 9120, 7080, 780, 615, {}, &Command13},
      {"Command14", Kind::Button, "", 9960, 7080, 780, 615, {}, &Command14},
      {"Command10", Kind::Button, "CLEAR", 10800, 7080, 780, 615, {}, &Command10},
      {"Frame5", Kind::Frame, "Expansion Data", 240, 2880, 1815, 1095, {.back = 0x80FFFF, .hidden = true}, &Frame5},
      {"errorcheck1", Kind::Label, "none", 0, 0, 600, 200, {.hidden = true}, &errorcheck1},
      {"errorcheck2", Kind::Label, "none", 0, 0, 600, 200, {.hidden = true}, &errorcheck2},
      {"errorcheck3", Kind::Label, "none", 0, 0, 600, 200, {.hidden = true}, &errorcheck3},
      {"Label30", Kind::Label, "", 0, 0, 600, 200, {.hidden = true}, &Label30},
  });
  kit::build(Frame1, {
      {"Opteng", Kind::Option, "English", 120, 240, 1335, 255, {}, &Opteng},
      {"Optsi", Kind::Option, "Metric (SI)", 120, 540, 1335, 255, {}, &Optsi},
  });
  kit::build(Frame5, {
      {"Label101", Kind::Label, "", 120, 300, 1575, 240, {.bold = kit::Face::Bold, .back = 0x80FFFF}, &Label101},
      {"Label102", Kind::Label, "Select material then press 'Execute'", 120, 560, 1575, 450,
       {.wrap = true, .back = 0x80FFFF}, &Label102},
  });

  // Section 1: jacket, core, insulation and cladding columns.
  const std::vector<const char*> heads1{"Jacket Pipe", "Core Pipe", "Insulation", "Cladding"};
  const std::vector<double> cols1{2160, 3240, 4200, 5160};
  const char* headNames1[] = {"Label2", "Label1", "Label21", "Label22"};
  for (size_t i = 0; i < heads1.size(); ++i)
    kit::build(Frame2, {{headNames1[i], Kind::Label, heads1[i], cols1[i] - 60, 240, kFieldW + 120, 255, kHeading}});
  grid(Frame2, heads1, cols1,
       {{"Outside Diameter", "Label3", "Label7", 540, {{"jdoin", &jdoin}, {"cdoin", &cdoin}}, kDiameter},
        {"Nom. Thickness", "Label4", "Label8", 900,
         {{"jthkin", &jthkin}, {"cthkin", &cthkin}, {"ithkin", &ithkin}, {"clthkin", &clthkin}}, kWall},
        {"Material density", "Label5", "Label9", 1260,
         {{"jdenin", &jdenin}, {"cdenin", &cdenin}, {"idenin", &idenin}, {"cldenin", &cldenin}}, kDensity},
        {"Contents Density", "Label6", "Label10", 1620, {{"jcondenin", &jcondenin}, {"ccondenin", &ccondenin}},
         kContentsDensity}});
  kit::setFieldRange(ithkin, {Quantity::LayerThickness, Unit::Mm, Unit::In});
  kit::setFieldRange(clthkin, {Quantity::CladdingThickness, Unit::Mm, Unit::In});
  kit::setFieldRange(idenin, {Quantity::InsulationDensity, Unit::KgM3, Unit::LbFt3});
  kit::setFieldRange(cldenin, {Quantity::CladdingDensity, Unit::KgM3, Unit::LbFt3});
  kit::build(Frame2, {
      {"Command1", Kind::Button, "Execute 1", 120, 1980, 1200, 345, {}, &Command1},
      {"Command2", Kind::Button, "", 1440, 1980, 480, 345, {}, &Command2},
  });

  // Section 2: jacket and core columns; the expansion rates wider, framed
  // with the buttons that fetch them.
  const std::vector<const char*> heads2{"Jacket", "Core"};
  const std::vector<double> cols2{2160, 3240};
  const char* headNames2[] = {"Label47", "Label48"};
  for (size_t i = 0; i < heads2.size(); ++i)
    kit::build(Frame4, {{headNames2[i], Kind::Label, heads2[i], cols2[i], 240, kFieldW, 255, kHeading}});
  grid(Frame4, heads2, cols2,
       {{"Elastic Mod.", "Label37", "Label42", 480, {{"emodjin", &emodjin}, {"emodcin", &emodcin}},
         {Quantity::Modulus, Unit::MPaE, Unit::PsiE}},
        // The annulus and core pressures load the walls and the closure plate
        // from inside only.
        {"Pressure", "Label12", "Label18", 800, {{"presinj", &presinj}, {"presinc", &presinc}},
         {Quantity::JacketedPressure, Unit::Bar, Unit::Psi}},
        {"Corrosion Allw.", "Label38", "Label43", 1120, {{"cajin", &cajin}, {"cacin", &cacin}}, kAllowance},
        {"Mill Tolerance", "Label39", "Label44", 1440, {{"toljin", &toljin}, {"tolcin", &tolcin}},
         {.quantity = Quantity::MillTolerance, .adviceBelow = kit::kToleranceInPercent}},
        {"Temperature", "Label35", "Label40", 1760, {{"tempjin", &tempjin}, {"tempcin", &tempcin}}, kTemperature}});
  kit::build(Frame4, {
      {"Shape1", Kind::Box, "", 45, 2160, 4155, 840, {.fore = kit::kBlue, .shape = QFrame::Box}},
      {"Label36", Kind::Label, "Expansion ", 120, 2220, 880, kFieldH},
      {"Label41", Kind::Label, "", 120, 2460, 1850, 240, {.pointSize = 7}},
      {"exratejin", Kind::Field, "", 2000, 2280, 1020, kFieldH,
       {.accessible = "Expansion Jacket", .tip = "Enter manually (in form of 1.2505e-5) or read from data base",
        .range = kExpansionRate},
       &exratejin},
      {"exratecin", Kind::Field, "", 3120, 2280, 1020, kFieldH,
       {.accessible = "Expansion Core", .tip = "Enter manually (in form of 1.2505e-5) or read from data base",
        .range = kExpansionRate},
       &exratecin},
      {"Label16", Kind::Label, "Read from data base (Click)", 120, 2700, 1950, 255, {.pointSize = 7}},
      {"Command8", Kind::Button, "Jacket", 2160, 2620, kFieldW, 330, {}, &Command8},
      {"Command9", Kind::Button, "Core", 3240, 2620, kFieldW, 330, {}, &Command9},
  });
  grid(Frame4, heads2, cols2, {{"Ambient temp.", "Label45", "Label46", 3120, {{"ambtempin", &ambtempin}}, kAmbient}});
  // The expansion rates' unit shows under their caption, left of the boxes.
  for (QLineEdit* f : {exratejin, exratecin}) kit::setUnitShownBy(f, kit::control<QLabel>(Frame4, "Label41"));
  kit::build(Frame4, {
      {"Command5", Kind::Button, "Execute 1 and 2", 120, 3480, 1500, 375, {}, &Command5},
      {"Command6", Kind::Button, "", 1740, 3480, 480, 375, {}, &Command6},
  });

  // Section 3: the closure plate.
  kit::build(Frame3, {
      {"Label11", Kind::Label, "Nom. Plate thk.   t", 120, 360, 1800, kFieldH, {.prompts = "plthkin"}},
      {"plthkin", Kind::Field, "", 1980, 360, kFieldW, kFieldH, {.range = kWall}, &plthkin},
      {"Label17", Kind::Label, "", 2940, 360, 700, kFieldH},
      {"Label13", Kind::Label, "Poisson's Ratio", 120, 720, 1800, kFieldH, {.prompts = "Poisin"}},
      {"Poisin", Kind::Field, "", 1980, 720, kFieldW, kFieldH, {.range = kPoisson}, &Poisin},
      {"Label14", Kind::Label, "Corrosion Allw.", 120, 1080, 1800, kFieldH, {.prompts = "plcain"}},
      {"plcain", Kind::Field, "", 1980, 1080, kFieldW, kFieldH, {.range = kAllowance}, &plcain},
      {"Label20", Kind::Label, "", 2940, 1080, 700, kFieldH},
      {"Label15", Kind::Label,
       "This part of the calculation assumes a flat closure plate. Many  alternatives are available such as a "
       "reducing flange. ", 120, 1440, 3960, 600, {.wrap = true}},
      {"Command16", Kind::Button, "", 4200, 1980, 480, 375, {}, &Command16},
  });

  // A ratio under the plate's thickness: it has no unit.
  kit::setNoUnit(Poisin);
  for (QPushButton* b : {Command2, Command6, Command16}) kit::makeIconButton(b, kit::Icon::Help);
  kit::setAccessibleWords(Command2, QStringLiteral("Help: compound stiffness and weight"));
  kit::setAccessibleWords(Command6, QStringLiteral("Help: axial force, stress and buckling"));
  kit::setAccessibleWords(Command16, QStringLiteral("Help: closure plate stresses"));
  kit::makeIconButton(Command19, kit::Icon::Calculator);
  kit::makeIconButton(Command13, kit::Icon::Open);
  kit::makeIconButton(Command14, kit::Icon::Save);
  Command13->setToolTip(QStringLiteral("Read from file"));
  // The tip says the button's name, so a screen reader does not say "save to" twice.
  Command14->setToolTip(QStringLiteral("Save to a data file"));
  Picture1->setDrawing([](kit::Canvas& c) { jacketed::drawJacketSection(c, 4815, 3375); });
}

QList<QLineEdit*> jacketpipe::numericFields() const {
  return {jdoin,  cdoin,  jthkin, cthkin, ithkin,  clthkin, jdenin,  cdenin,    idenin,    cldenin,
          jcondenin, ccondenin, emodjin, emodcin, cajin, cacin,   toljin,  tolcin,    tempjin,   tempcin,
          exratejin, exratecin, ambtempin, presinj, presinc, plthkin, Poisin, plcain};
}

void jacketpipe::connectHandlers() {
  connect(Optsi, &kit::OptionButton::Click, this, &jacketpipe::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &jacketpipe::Opteng_Click);
  // The results on view no longer belong to the inputs: their window
  // closes and the report waits for the next Execute.
  const auto stale = [this] {
    setSectionFlags(QStringLiteral("none"));
    if (auto* out = kit::Forms::find<jktpipeout>()) out->hide();
  };
  for (QLineEdit* f : numericFields())
    connect(f, &QLineEdit::textChanged, this, [this, f, stale] {
      app::checknumber(f);
      // A new temperature voids the rate of the same pipe.
      if (f == tempjin && !switchingUnits_) exratejin->setText(QStringLiteral(" "));
      if (f == tempcin && !switchingUnits_) exratecin->setText(QStringLiteral(" "));
      stale();
    });
  // Both rates are mean coefficients from the ambient: a new ambient voids
  // them. Only an edit of the user's: the file reader writes the ambient
  // after the rates it reads, and the clearing zeroes the rates itself.
  connect(ambtempin, &QLineEdit::textEdited, this, [this] {
    for (QLineEdit* rate : {exratejin, exratecin}) rate->setText(QStringLiteral(" "));
  });
  kit::closeResultsOnChoice(this, stale);
  kit::watchTyping(this, numericFields());
  connect(Command1, &QPushButton::clicked, this, &jacketpipe::Command1_Click);
  connect(Command5, &QPushButton::clicked, this, &jacketpipe::Command5_Click);
  connect(Command15, &QPushButton::clicked, this, &jacketpipe::Command15_Click);
  connect(Command8, &QPushButton::clicked, this, &jacketpipe::Command8_Click);
  connect(Command9, &QPushButton::clicked, this, &jacketpipe::Command9_Click);
  connect(Command10, &QPushButton::clicked, this, &jacketpipe::clearinput);
  connect(Command13, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("jkt"), false); });
  connect(Command14, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("jkt"), true); });
  connect(Command19, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Command4, &QPushButton::clicked, this, [] { kit::form<jktmainhelp>()->show(); });
  connect(Command2, &QPushButton::clicked, this, [] { kit::form<jktstiffhelp>()->show(); });
  connect(Command6, &QPushButton::clicked, this, [] { kit::form<jktaxialhelp>()->show(); });
  connect(Command16, &QPushButton::clicked, this, [] { kit::form<jktstresshelp>()->show(); });
}

void jacketpipe::formLoad() {
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si"))
    Optsi->setValue(true);
  else if (units == QLatin1String("eng"))
    Opteng->setValue(true);
  kit::centreOnMenu(this);
  kit::moveTwips(Frame5, 240, 2880);
  getunits();
  kit::form<jktstiffhelp>();
  kit::form<jktmainhelp>();
  kit::form<jktaxialhelp>();
  kit::form<jktstresshelp>();
  clearinput();
  if (Optsi->isChecked() || Opteng->isChecked()) kit::setBoxesUnitSystem(this, Optsi->isChecked());
}

bool jacketpipe::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) {
    kit::Forms::unload(QStringLiteral("messagebox"));
    return false;
  }
  // The results window stays loaded.
  for (const char* n : {"Calculator", "Filemanager", "messagebox", "jktstiffhelp", "jktmainhelp", "jktstresshelp",
                        "jktaxialhelp", "qcalcexp", "Varicalcs"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

void jacketpipe::Optsi_Click() { unitsChanged(true); }
void jacketpipe::Opteng_Click() { unitsChanged(false); }

// A switch converts every box; an expansion rate, per degree of the old
// scale and from the old ambient, is emptied with the word (no converted
// temperature voids it unsaid meanwhile); a rate of 0 is 0 on either scale.
// The titles stand, the results close.
void jacketpipe::unitsChanged(bool si) {
  kit::UnitSwitch how{.closeResults = [this] {
    setSectionFlags(QStringLiteral("none"));
    if (auto* out = kit::Forms::find<jktpipeout>()) out->hide();
  }};
  for (QLineEdit* rate : {exratejin, exratecin})
    if (kit::Val(rate->text()) != 0) how.empty << rate;
  switchingUnits_ = true;
  kit::switchUnits(this, si, how);
  switchingUnits_ = false;
  getunits();
}

void jacketpipe::getunits() {
  if (!Optsi->isChecked() && !Opteng->isChecked()) return;
  const kit::CaptionSheet sheet = jacketed::jacketUnitCaptions(Optsi->isChecked());
  kit::applyCaptions(this, sheet, QString::fromLatin1(kName));
  kit::applyCaptions(kit::form<jktpipeout>(), sheet, QString::fromLatin1(jktpipeout::kName));
}

void jacketpipe::clearinput() {
  // Temperatures before rates: a temperature's change blanks its rate.
  for (QLineEdit* f : {jdoin, jthkin, jdenin, jcondenin, cdoin, cthkin, cdenin, ccondenin, ithkin, idenin, clthkin,
                       cldenin, tempjin, tempcin, exratejin, exratecin, emodjin, emodcin, cajin, cacin, toljin, tolcin,
                       ambtempin, plthkin, presinj, presinc})
    f->setText(QStringLiteral("0"));
  Poisin->setText(QStringLiteral("0.3"));
  plcain->setText(QStringLiteral("0"));
  titl1->setText(QStringLiteral("Project / Description:"));
  titl2->setText(QStringLiteral("Calculation Details:"));
  kit::showFileCaption(filename, QString::fromLatin1(kNoFile));
  Frame5->hide();
  setSectionFlags(QStringLiteral("none"));
}

QString jacketpipe::sectionFlag(int section) const {
  const QLabel* flags[] = {errorcheck1, errorcheck2, errorcheck3};
  return flags[section - 1]->text();
}

void jacketpipe::setSectionFlags(const QString& flag) {
  for (QLabel* l : {errorcheck1, errorcheck2, errorcheck3}) l->setText(flag);
}

jacketed::JacketEntry jacketpipe::entry() const {
  const auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  jacketed::JacketEntry e;
  e.jdoin = v(jdoin); e.cdoin = v(cdoin); e.jthkin = v(jthkin); e.cthkin = v(cthkin);
  e.ithkin = v(ithkin); e.clthkin = v(clthkin); e.jdenin = v(jdenin); e.cdenin = v(cdenin);
  e.idenin = v(idenin); e.cldenin = v(cldenin); e.jcondenin = v(jcondenin); e.ccondenin = v(ccondenin);
  e.emodjin = v(emodjin); e.emodcin = v(emodcin); e.presinj = v(presinj); e.presinc = v(presinc);
  e.cajin = v(cajin); e.cacin = v(cacin); e.toljin = v(toljin); e.tolcin = v(tolcin);
  e.tempjin = v(tempjin); e.tempcin = v(tempcin); e.exratejin = v(exratejin); e.exratecin = v(exratecin);
  e.ambtempin = v(ambtempin); e.plthkin = v(plthkin); e.Poisin = v(Poisin); e.plcain = v(plcain);
  return e;
}

// The sections' inputs are held to their ranges in stage order, each once its
// stage's own checks have passed (a stage refused by its own check keeps its
// message; one that only ran out of range is refused naming the field).
std::optional<kit::FieldRefusal> jacketpipe::rangeRefusal(const jacketed::JacketResult& r,
                                                          jacketed::Chain chain) const {
  const int asked = chain == jacketed::Chain::Execute1 ? 1 : chain == jacketed::Chain::Execute12 ? 2 : 3;
  // A conflict of several fields (a wall, a core that does not fit) or a
  // result out of range is refused by a band first where one holds the slip.
  int checked = asked;
  if (!r.fatal.isEmpty())
    checked = r.fatal == QLatin1String(jacketed::kJacketRange) || !r.among.isEmpty() ? r.stagesDone + 1
                                                                                      : r.stagesDone;
  const QGroupBox* sections[] = {Frame2, Frame4, Frame3};
  for (int s = 0; s < checked; ++s)
    if (auto refused = kit::checkFieldRanges(sections[s], Optsi->isChecked())) return refused;
  return std::nullopt;
}

void jacketpipe::runChain(jacketed::Chain chain) {
  const jacketed::JacketResult r = jacketed::jacketExecute(entry(), Optsi->isChecked(), chain);
  if (const auto refused = rangeRefusal(r, chain)) {
    // No result stands for a refused input.
    kit::form<jktpipeout>()->hide();
    setSectionFlags(QStringLiteral("none"));
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  const kit::CaptionSheet sheet = jacketed::jacketCaptions(r);
  auto* out = kit::form<jktpipeout>();
  kit::applyCaptions(out, sheet, QString::fromLatin1(jktpipeout::kName));
  kit::applyCaptions(this, sheet, QString::fromLatin1(kName));
  if (r.stagesDone >= 1) {
    if (!out->isVisible()) kit::placeResults(out, this);
    out->show();
    out->raise();
  }
  if (r.fatal.isEmpty()) return;
  const kit::FieldRefusal refused = kit::conflictRefusal(this, r.among, r.focus, r.fatal, Optsi->isChecked(),
                                                         r.fatalIsReason ? kit::Wording::Reason : kit::Wording::Message);
  kit::focusRefused(refused);
  kit::msgBox(refused.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
}

void jacketpipe::Command1_Click() { runChain(jacketed::Chain::Execute1); }
void jacketpipe::Command5_Click() { runChain(jacketed::Chain::Execute12); }
void jacketpipe::Command15_Click() { runChain(jacketed::Chain::ExecuteAll); }

void jacketpipe::getthermal(const char* pipe, const char* shown, QLineEdit* temperature) {
  kit::setMenuMailbox("expfrom", QString::fromLatin1(pipe));
  Label30->setText(QString::fromLatin1(pipe));
  Frame5->show();
  Label101->setText(QString::fromLatin1(shown));
  // The thermal expansion lookup answers into the rate field of the pipe asked for.
  if (!kit::Forms::hasFactory(QStringLiteral("qcalcexp"))) return;
  kit::Form* lookup = kit::Forms::load(QStringLiteral("qcalcexp"));
  const bool si = Optsi->isChecked();
  // The lookup belongs to the quick calculations, which this module cannot see:
  // its controls and procedures are reached by their names.
  if (Optsi->isChecked() || Opteng->isChecked()) {
    kit::callProcedure(lookup, si ? "Optsi_Click" : "Opteng_Click");
    kit::control<kit::OptionButton>(lookup, si ? "Optsi" : "Opteng")->setValue(true);
  }
  kit::control<QLineEdit>(lookup, "basetemp")->setText(ambtempin->text());
  lookup->show();
  kit::control<QLineEdit>(lookup, "destemp")->setText(temperature->text());
}

void jacketpipe::Command8_Click() { getthermal("jacket", "Jacket", tempjin); }
void jacketpipe::Command9_Click() { getthermal("core", "Core", tempcin); }

namespace jacketed {

void drawJacketSection(kit::Canvas& c, double w, double h) {
  const double cy = h * 0.52, x0 = w * 0.08, x1 = w * 0.92, px0 = w * 0.18, px1 = w * 0.82;
  const double rc = h * 0.12, tc = 70, rj = h * 0.24, tj = 80, ti = h * 0.09, tk = 35;
  const QColor steel(90, 90, 90), ins(250, 230, 150), clad(160, 160, 200), dark(0, 0, 0);
  c.setFillStyle(kit::FillStyle::Solid);
  for (double s : {-1.0, 1.0}) {
    // Cladding and insulation outside the jacket.
    c.setFillColor(clad);
    c.box(px0, cy + s * (rj + ti), px1, cy + s * (rj + ti + tk), dark, kit::Canvas::Box::Outline);
    c.setFillColor(ins);
    c.box(px0, cy + s * rj, px1, cy + s * (rj + ti), dark, kit::Canvas::Box::Outline);
    c.setFillColor(steel);
    c.box(px0, cy + s * (rj - tj), px1, cy + s * rj, dark, kit::Canvas::Box::Outline);  // jacket wall
    c.box(x0, cy + s * (rc - tc), x1, cy + s * rc, dark, kit::Canvas::Box::Outline);    // core wall
    // Annular closure plates at both ends.
    c.box(px0 - 90, cy + s * rc, px0, cy + s * rj, dark, kit::Canvas::Box::Outline);
    c.box(px1, cy + s * rc, px1 + 90, cy + s * rj, dark, kit::Canvas::Box::Outline);
  }
  c.setFillStyle(kit::FillStyle::Transparent);
  // Insulation hatch.
  for (double x = px0 + 120; x < px1 - 60; x += 180)
    for (double s : {-1.0, 1.0}) c.line(x, cy + s * rj, x + 120, cy + s * (rj + ti), QColor(150, 120, 40));
  c.setDrawStyle(Qt::DashDotLine);
  c.line(x0 - 100, cy, x1 + 100, cy, QColor(0, 128, 0));
  c.setDrawStyle(Qt::SolidLine);
  c.setFont(QStringLiteral("Arial"), 7, false);
  c.setForeColor(Qt::black);
  const auto note = [&](const QString& t, double x, double y) {
    c.moveTo(x, y);
    c.printText(t);
  };
  note(QStringLiteral("Core"), x0, cy - rc - 230);
  note(QStringLiteral("Jacket"), w * 0.36, cy - rj + tj + 10);
  note(QStringLiteral("Insulation"), w * 0.36, cy - rj - ti + 10);
  note(QStringLiteral("Cladding"), w * 0.36, cy - rj - ti - tk - 200);
  note(QStringLiteral("Closure plate"), px1 - 200, cy + rj + ti + tk + 60);
}

}  // namespace jacketed
