#include "modules/loops/pipeloop.h"

#include <QGroupBox>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/ui/accessible.h"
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
#include "kit/ui/placement.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/units.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "modules/loops/loopdrawings.h"
#include "modules/loops/loopin2.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/loopsolvercaptionscalc.h"
#include "tables/pipedata/pipedata.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;
using loops::Shape;

namespace {

constexpr const char* kDeveloperCode = "804726";

// One unit caption in both systems.
struct UnitCaption {
  const char* window;
  const char* label;
  const char* si;
  const char* eng;
};
constexpr UnitCaption kUnits[] = {
    {"Pipeloop", "Label18", "mm", "in"},         {"Pipeloop", "Label19", "mm", "in"},
    {"Pipeloop", "Label20", "MPa", "10^6 psi"},  {"Pipeloop", "Label36", "MPa", "psi"},
    {"Pipeloop", "Label38", "MPa", "psi"},       {"Pipeloop", "Label22", "deg. C", "deg. F"},
    {"Pipeloop", "Label23", "deg. C", "deg. F"}, {"Pipeloop", "Label24", "mm/mm", "in/in"},
    {"Pipeloop", "Label21", "mm", "in"},         {"Pipeloop", "Label25", "m", "ft"},
    {"Pipeloop", "Label26", "m", "ft"},          {"Pipeloop", "Label27", "m", "ft"},
    {"Pipeloop", "Label28", "m", "ft"},          {"Pipeloop", "Label29", "m", "ft"},
    {"Pipeloop", "Label56", "kg/m3", "lb/ft3"},  {"Pipeloop", "Label58", "mm", "in"},
    {"Pipeloop", "Label34", "mm", "in"},         {"Loopin3", "Label34", "kg/m", "lb/ft"},
    {"Loopin3", "Label15", "N", "lbf"},          {"Loopin3", "Label16", "N", "lbf"},
    {"Loopin3", "Label33", "N", "lbf"},          {"Loopin3", "Label28", "N", "lbf"},
    {"Loopin3", "Label40", "mm", "in"},          {"Loopin3", "Label41", "mm", "in"},
    {"Loopin3", "Label53", "mm", "in"},          {"Loopin3", "Label42", "MPa", "psi"},
    {"Loopin3", "Label32", "Nm", "lb.ft"},
};

// A prompted input row: prompt label, box, unit label and the box's range.
struct InputRow {
  const char* prompt;
  const char* caption;
  const char* box;
  const char* unit;  // nullptr: none
  QLineEdit** slot;
  kit::FieldRange range;
};

constexpr kit::FieldRange kLegMFt{Quantity::Length, Unit::M, Unit::Ft};
// Sc and Sh: code allowables (B31.3 Table A-1).
constexpr kit::FieldRange kStressMpaPsi{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S};
constexpr kit::FieldRange kTemperature{Quantity::MetalTemperature, Unit::DegC, Unit::DegF};
// The weights table's densities, each held to its material's real range (0: none).
constexpr kit::FieldRange kPipeDensity{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kFluidDensity{Quantity::FluidDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kInsulationDensity{Quantity::InsulationDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kCladdingDensity{Quantity::CladdingDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kPoisson{Quantity::PoissonRatio};
// An anchor's movement (kMaxAnchorMoveMm); the band follows the units option.
constexpr kit::FieldRange displacementRange(bool si) {
  const double top = si ? loops::kMaxAnchorMoveMm : loops::kMaxAnchorMoveMm / kit::units::kMmPerIn;
  return {Quantity::Offset, Unit::Mm, Unit::In, {-top, top, false, false}};
}
constexpr kit::FieldRange kDisplacement = displacementRange(true);
// Plausibility: the thermal strain from the base to the operating temperature
// (mm/mm or in/in, the same number in both systems). Austenitic steel at
// 800 C grows about 0.015 and cryogenic service shrinks about 0.004: nothing
// reaches 0.03 either way, and a slipped exponent (1e14) is refused.
constexpr kit::FieldRange kStrain{Quantity::Fraction, Unit::None, Unit::None, {-0.03, 0.03, false, false}};

}  // namespace

Pipeloop::Pipeloop() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pipe Loop Stresses and Loads"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return si(); });
}

void Pipeloop::buildControls() {
  kit::build(this, {
      {"Frame1", Kind::Frame, "Units", 120, 120, 1335, 855, {}, &Frame1},
      {"Frame2", Kind::Frame, "Geometry", 120, 1200, 1455, 2415, {}, &Frame2},
      {"filename", Kind::Label, "filename", 1680, 120, 4335, 255, {.accessible = "File name"}, &filename},
      {"titl1", Kind::Field, "Project  / Description", 6240, 120, 4455, 285,
       {.accessible = "Project / Description", .range = {Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "Calculation Details", 6240, 480, 4455, 285,
       {.accessible = "Calculation Details", .range = {Quantity::Text}}, &titl2},
      {"Picture1", Kind::Picture, "", 10920, 120, 855, 735, {.accessible = "Axes"}, &Picture1},
      {"Frame3", Kind::Frame, "Input Data", 1680, 480, 4335, 4815, {}, &Frame3},
      {"Frdims", Kind::Frame, "Dimensions", 6240, 4680, 5535, 2775, {}, &Frdims},
      {"Frweights", Kind::Frame, "Weights", 1680, 5400, 4335, 2055, {}, &Frweights},
      {"Frdispls", Kind::Frame, "End Displacements", 1680, 5400, 4335, 2055, {.hidden = true}, &Frdispls},
      {"Command1", Kind::Button, "L   2", 6240, 7680, 495, 495, {.accessible = "Developer view", .hidden = true}, &Command1},
      {"Command4", Kind::Button, "Execute", 7080, 7680, 855, 495, {}, &Command4},
      {"Command3", Kind::Button, "Calc.", 8040, 7680, 615, 495, {.accessible = "Calculator", .tip = "Calculator"}, &Command3},
      {"Command2", Kind::Button, "Help", 8760, 7680, 615, 495, {.tip = "Help"}, &Command2},
      {"Command5", Kind::Button, "Open", 9480, 7680, 615, 495, {.tip = "Open a data file"}, &Command5},
      {"Command6", Kind::Button, "Save", 10200, 7680, 615, 495, {.tip = "Save a data file"}, &Command6},
      {"Command7", Kind::Button, "Clear", 10920, 7680, 855, 495, {}, &Command7},
  });
  kit::build(Frame1, {
      {"Optsi", Kind::Option, "Metric", 120, 240, 1100, 285, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 540, 1100, 285, {}, &Opteng},
  });
  kit::build(Frame2, {
      {"Opt90loop", Kind::Option, "6 Ell. Loop", 60, 300, 1380, 400, {.pointSize = 7}, &Opt90loop},
      {"Opt45loop", Kind::Option, "45 set-over loop", 60, 780, 1380, 400, {.pointSize = 7}, &Opt45loop},
      {"Optflatloop", Kind::Option, "Flat Loop", 60, 1260, 1380, 400, {.pointSize = 7}, &Optflatloop},
      {"Optzloop", Kind::Option, "Z- Offset", 60, 1740, 1380, 400, {.pointSize = 7}, &Optzloop},
  });

  // Input data: prompt, box at 1560, unit at 2520.
  const InputRow rows[] = {
      {"Label2", "Outside Dia.", "india", "Label18", &india, {Quantity::PipeDiameter, Unit::Mm, Unit::In}},
      {"Label3", "Wall thk.", "inwall", "Label19", &inwall, {Quantity::PipeWallThickness, Unit::Mm, Unit::In}},
      // Young's modulus typed in MPa (SI) or 10^6 psi (English); B31.3 loops
      // of metallic pipe, so a modulus in GPa (203 for 203,000) is refused.
      {"Label4", "Young's mod. ", "inemod", "Label20", &inemod, {Quantity::Modulus, Unit::MPaE, Unit::Msi}},
      {"Label5", "Poisson's ratio", "inpois", nullptr, &inpois, kPoisson},
      {"Label16", "Allow. Stress, Cold", "scin", "Label36", &scin, kStressMpaPsi},
      {"Label35", "Allow. Stress, Hot", "SHin", "Label38", &SHin, kStressMpaPsi},
      {"Label8", "Base temp.", "basetemp", "Label22", &basetemp, kTemperature},
      {"Label9", "Oper. Temp", "Optemp", "Label23", &Optemp, kTemperature},
      {"Label6", "Material", "Material", nullptr, &Material, {Quantity::Text}},
      {"Label7", "Expansion", "expansion", "Label24", &expansion, kStrain},
      {"Label37", "Suppt Friction", "infric", "Label55", &infric, {Quantity::FrictionCoefficient}},
  };
  for (int i = 0; i < int(std::size(rows)); ++i) {
    const InputRow& r = rows[i];
    const double top = 300 + 390.0 * i + (i >= 6 ? 120 : 0) + (i >= 10 ? 120 : 0);
    const bool wide = QLatin1String(r.box) == QLatin1String("Material");
    kit::build(Frame3, {
        {r.prompt, Kind::Label, r.caption, 120, top + 30, 1420, 255, {.prompts = r.box}},
        {r.box, Kind::Field, "", 1560, top, wide ? 2640.0 : 855.0, 285, {.range = r.range}, r.slot},
    });
    if (r.unit)
      kit::build(Frame3, {{r.unit, Kind::Label, QLatin1String(r.box) == QLatin1String("infric") ? "Coeff." : "",
                            2520, top + 30, 700, 255, {.accessible = "unit"}}});
  }
  inpois->setEnabled(false);
  kit::build(Frame3, {
      {"Label39", Kind::Label, "f =", 3240, 2280, 300, 255, {.prompts = "fcin"}},
      // B31.3 302.3.5(d): 0.15 <= f <= 1.2.
      {"fcin", Kind::Field, "", 3600, 2250, 600, 285, {.range = {Quantity::StressRangeFactor}}, &fcin},
      {"Command8", Kind::Button, "Std. Pipe Size", 3180, 300, 1095, 615,
       {.tip = "Select a standard diameter and wall thicknees from data base", .pointSize = 7}, &Command8},
      {"Command9", Kind::Button, "Get Expansion", 3180, 2760, 1095, 615,
       {.tip = "Enter the base and oper. temperatures here, then get expansion from the material data base",
        .pointSize = 7},
       &Command9},
      {"", Kind::Box, "", 60, 2640, 4215, 15, {.shape = QFrame::HLine}},
      {"", Kind::Box, "", 60, 4320, 4215, 15, {.shape = QFrame::HLine}},
  });

  const InputRow dims[] = {
      {"Label11", "a (1 to 2)", "indima", "Label25", &indima, kLegMFt},
      {"Label12", "b (2 to 3)", "indimb", "Label26", &indimb, kLegMFt},
      {"Label13", "c (3 to 4)", "indimc", "Label27", &indimc, kLegMFt},
      {"Label14", "d (4 to 5)", "indimd", "Label28", &indimd, kLegMFt},
      {"Label15", "e (5 to 6)", "indime", "Label29", &indime, kLegMFt},
      {"Label17", "Bend radius", "inrad", "Label21", &inrad, {Quantity::BendRadius, Unit::Mm, Unit::In}},
  };
  for (int i = 0; i < 6; ++i) {
    const InputRow& d = dims[i];
    const double top = 300 + 390.0 * i;
    kit::build(Frdims, {
        {d.prompt, Kind::Label, d.caption, 1320, top + 30, 1150, 255, {.prompts = d.box}},
        {d.box, Kind::Field, "", 2520, top, 855, 285, {.range = d.range}, d.slot},
        {d.unit, Kind::Label, "", 3480, top + 30, 600, 255, {.accessible = "unit"}},
    });
  }
  indima->setToolTip(QStringLiteral("'a@ is the primary expansion length."));

  kit::build(Frweights, {
      {"Label57", Kind::Label, "Mass", 1320, 300, 600, 255},
      {"Label56", Kind::Label, "", 1920, 300, 700, 255, {.accessible = "Mass unit"}},
      {"Label64", Kind::Label, "Thk.", 2760, 300, 450, 255},
      {"Label58", Kind::Label, "", 3240, 300, 500, 255, {.accessible = "Thickness unit"}},
      {"Label62", Kind::Label, "Pipe", 120, 630, 1150, 255},
      {"pwgt", Kind::Field, "", 1320, 600, 1000, 285, {.accessible = "Pipe Mass", .range = kPipeDensity}, &pwgt},
      // The wall typed above, shown as the pipe's thickness in the weights' table.
      {"Label63", Kind::Label, "", 2760, 630, 900, 255,
       {.accessible = "Pipe Thk.", .heard = {.row = "Label62", .column = "Label64", .unit = "Label58"}}, &Label63},
      {"Label59", Kind::Label, "Fluid", 120, 1020, 1150, 255},
      {"fwgt", Kind::Field, "", 1320, 990, 1000, 285, {.accessible = "Fluid Mass", .range = kFluidDensity}, &fwgt},
      {"Label60", Kind::Label, "Insulation", 120, 1410, 1150, 255},
      {"iwgt", Kind::Field, "", 1320, 1380, 1000, 285, {.accessible = "Insulation Mass", .range = kInsulationDensity}, &iwgt},
      {"ithk", Kind::Field, "", 2760, 1380, 900, 285, {.accessible = "Insulation Thk.", .range = {Quantity::LayerThickness, Unit::Mm, Unit::In}}, &ithk},
      {"Label61", Kind::Label, "Cladding", 120, 1800, 1150, 255},
      {"cwgt", Kind::Field, "", 1320, 1770, 1000, 285, {.accessible = "Cladding Mass", .range = kCladdingDensity}, &cwgt},
      {"cthk", Kind::Field, "", 2760, 1770, 900, 285, {.accessible = "Cladding Thk.", .range = {Quantity::CladdingThickness, Unit::Mm, Unit::In}}, &cthk},
  });
  kit::build(Frdispls, {
      {"Label30", Kind::Label, "dX", 1320, 360, 600, 255},
      {"Label31", Kind::Label, "dY", 2280, 360, 600, 255},
      {"Label32", Kind::Label, "dZ", 3240, 360, 500, 255},
      {"Label34", Kind::Label, "", 3720, 360, 500, 255, {.accessible = "Displacement unit"}},
      {"Label40", Kind::Label, "Anchor A", 120, 750, 1150, 255},
      {"dxa", Kind::Field, "", 1320, 720, 855, 285, {.accessible = "Anchor A dX", .range = kDisplacement}, &dxa},
      {"dya", Kind::Field, "", 2280, 720, 855, 285, {.accessible = "Anchor A dY", .range = kDisplacement}, &dya},
      {"dza", Kind::Field, "", 3240, 720, 855, 285, {.accessible = "Anchor A dZ", .range = kDisplacement}, &dza},
      {"Label41", Kind::Label, "Anchor B", 120, 1140, 1150, 255},
      {"dxb", Kind::Field, "", 1320, 1110, 855, 285, {.accessible = "Anchor B dX", .range = kDisplacement}, &dxb},
      {"dyb", Kind::Field, "", 2280, 1110, 855, 285, {.accessible = "Anchor B dY", .range = kDisplacement}, &dyb},
      {"dzb", Kind::Field, "", 3240, 1110, 855, 285, {.accessible = "Anchor B dZ", .range = kDisplacement}, &dzb},
  });

  // The displacements' unit shows once, at the end of the dX dY dZ headings.
  for (QLineEdit* d : {dxa, dya, dza, dxb, dyb, dzb}) kit::setUnitShownBy(d, kit::control<QLabel>(Frdispls, "Label34"));

  struct Pic {
    const char* name;
    Shape shape;
    kit::PictureBox** slot;
  };
  const Pic pics[] = {{"pic90loop", Shape::SixEll, &pic90loop},
                      {"Pic45loop", Shape::Set45, &Pic45loop},
                      {"Picflatloop", Shape::Flat, &Picflatloop},
                      {"Piczloop", Shape::Z, &Piczloop}};
  for (const Pic& p : pics) {
    *p.slot = kit::build<kit::PictureBox>(this, {p.name, Kind::Picture, "", 6240, 1080, 5535, 3375,
                                                 {.accessible = "Loop drawing", .hidden = true}});
    (*p.slot)->setBackColor(Qt::white);
    const Shape s = p.shape;
    (*p.slot)->setDrawing([s](kit::Canvas& c) { loops::drawLoop(c, s); });
  }
  Picture1->setBackColor(Qt::white);
  Picture1->setDrawing([](kit::Canvas& c) { loops::drawAxes(c); });

  // The set-up's hidden value labels.
  kit::build(this, {
      {"pmodulus", Kind::Label, "0", 0, 0, 10, 10, {.hidden = true}, &pmodulus},
      {"sifi", Kind::Label, "", 0, 0, 10, 10, {.hidden = true}, &sifi},
      {"sifo", Kind::Label, "", 0, 0, 10, 10, {.hidden = true}, &sifo},
      {"pwgtout", Kind::Label, "0", 0, 0, 10, 10, {.hidden = true}, &pwgtout},
      {"fwgtout", Kind::Label, "0", 0, 0, 10, 10, {.hidden = true}, &fwgtout},
      {"iwgtout", Kind::Label, "0", 0, 0, 10, 10, {.hidden = true}, &iwgtout},
      {"cwgtout", Kind::Label, "0", 0, 0, 10, 10, {.hidden = true}, &cwgtout},
      {"allstr", Kind::Label, "", 0, 0, 10, 10, {.hidden = true}, &allstr},
  });
}

void Pipeloop::connectHandlers() {
  connect(Opt90loop, &kit::OptionButton::Click, this, &Pipeloop::Opt90loop_Click);
  connect(Opt45loop, &kit::OptionButton::Click, this, &Pipeloop::Opt45loop_Click);
  connect(Optflatloop, &kit::OptionButton::Click, this, &Pipeloop::Optflatloop_Click);
  connect(Optzloop, &kit::OptionButton::Click, this, &Pipeloop::Optzloop_Click);
  connect(Optsi, &kit::OptionButton::Click, this, &Pipeloop::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &Pipeloop::Opteng_Click);
  connect(Command4, &QPushButton::clicked, this, &Pipeloop::Command4_Click);
  connect(Command7, &QPushButton::clicked, this, &Pipeloop::Command7_Click);
  connect(Command1, &QPushButton::clicked, this, &Pipeloop::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Pipeloop::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &Pipeloop::Command3_Click);
  connect(Command5, &QPushButton::clicked, this, &Pipeloop::Command5_Click);
  connect(Command6, &QPushButton::clicked, this, &Pipeloop::Command6_Click);
  connect(Command8, &QPushButton::clicked, this, &Pipeloop::Command8_Click);
  connect(Command9, &QPushButton::clicked, this, &Pipeloop::Command9_Click);
  // The numeric entry check on change (the allowable stresses and f too, as
  // every other window checks its numbers); the wall is copied to the weights
  // table, and a new temperature or material asks for the expansion again.
  const QList<QLineEdit*> numbers{india, inwall, inemod, inpois, scin,  SHin,   fcin,   basetemp, Optemp, infric, inrad,
                                   indima, indimb, indimc, indimd, indime, pwgt, fwgt, iwgt,     ithk,   cwgt,   cthk};
  for (QLineEdit* b : numbers)
    connect(b, &QLineEdit::textChanged, this, [this, b] {
      app::checknumber(b);
      if (b == inwall) showWall();
      if ((b == basetemp || b == Optemp) && !switchingUnits_) expansion->setText(QStringLiteral(" "));
    });
  kit::watchTyping(this, numbers);
  connect(Material, &QLineEdit::textChanged, this, [this] { expansion->setText(QStringLiteral(" ")); });
  // The expansion is typed ("1.2e-3") or handed back by the lookup: held to
  // the same entry check at its key.
  connect(expansion, &QLineEdit::textChanged, this, [this] { app::checknumber(expansion); });
  kit::watchTyping(this, {expansion});
  // A changed input leaves the results window showing a run of other inputs:
  // it closes until the next Execute. The title lines are no input of the
  // line: the page prints them as they stand when Print is pressed.
  const auto stale = [this] {
    changed_ = true;
    if (auto* results = kit::Forms::find<Loopin3>()) results->hide();
  };
  for (QLineEdit* b : findChildren<QLineEdit*>())
    if (b != titl1 && b != titl2) connect(b, &QLineEdit::textChanged, this, stale);
  kit::closeResultsOnChoice(this, stale);
}

void Pipeloop::formLoad() {
  setWidthTwips(12015);
  setHeightTwips(8760);
  kit::centreOnMenu(this);
  kit::form<loopin2>();
  auto* results = kit::form<Loopin3>();
  results->setWidthTwips(widthTwips());
  results->setHeightTwips(heightTwips());
  placeResults();
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  if (units == QLatin1String("eng")) Opteng->setValue(true);
  if (!Optsi->isChecked() && !Opteng->isChecked()) Opteng->setValue(true);
  clearinput();
  kit::setBoxesUnitSystem(this, si());
  Opt90loop->setValue(true);
  Opt90loop_Click();
  if (kit::menuMailbox("devcode") == QLatin1String(kDeveloperCode)) Command1->show();
  changed_ = false;
}

bool Pipeloop::queryUnload(CloseReason) { return app::askQuestion(QString::fromLatin1(app::kQuitQuestion)); }

void Pipeloop::formUnload() {
  for (const char* n : {"pipeloophelp", "Calculator", "Filemanager", "loopin2", "Loopin3", "qcalcexp"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
}

namespace loops {
ResultsPlace resultsPlace(double left, double top, double width, double resultsWidth, double screenRight) {
  constexpr double kCascade = 480;  // twips, about a title bar and a half
  if (left + width + resultsWidth <= screenRight) return {left + width, top};
  return {std::max(left + kCascade, screenRight - resultsWidth), top + kCascade};
}
}  // namespace loops

void Pipeloop::placeResults() {
  kit::placeResults(kit::form<Loopin3>(), this);
}

bool Pipeloop::si() const { return Optsi->isChecked(); }

// The weights table shows the wall as typed while it lies in its band: a wall
// Execute refuses (1e308) is never shown there as though it were taken.
void Pipeloop::showWall() { Label63->setText(kit::checkFieldRange(inwall, si()) ? QString() : inwall->text()); }

Shape Pipeloop::shape() const {
  if (Opt45loop->isChecked()) return Shape::Set45;
  if (Optflatloop->isChecked()) return Shape::Flat;
  if (Optzloop->isChecked()) return Shape::Z;
  return Shape::SixEll;
}

loops::LoopEntry Pipeloop::entry() const {
  loops::LoopEntry e;
  e.si = si();
  e.shape = shape();
  e.india = india->text(), e.inwall = inwall->text(), e.inemod = inemod->text(), e.inpois = inpois->text();
  e.scin = scin->text(), e.SHin = SHin->text(), e.fcin = fcin->text();
  e.basetemp = basetemp->text(), e.Optemp = Optemp->text(), e.Material = Material->text();
  e.expansion = expansion->text(), e.infric = infric->text(), e.inrad = inrad->text();
  e.indima = indima->text(), e.indimb = indimb->text(), e.indimc = indimc->text();
  e.indimd = indimd->text(), e.indime = indime->text();
  e.pwgt = pwgt->text(), e.fwgt = fwgt->text(), e.iwgt = iwgt->text(), e.cwgt = cwgt->text();
  e.ithk = ithk->text(), e.cthk = cthk->text();
  e.dA = {dxa->text(), dya->text(), dza->text()};
  e.dB = {dxb->text(), dyb->text(), dzb->text()};
  return e;
}

bool Pipeloop::stressPassInput(loops::SolverInput& in) const {
  if (!ran_ || changed_) return false;
  in.shape = runShape_;
  in.si = runSi_;
  in.SA = kit::Val(allstr->text());
  in.fric = runFriction_;
  return true;
}

void Pipeloop::hidepics() {
  for (kit::PictureBox* p : {pic90loop, Pic45loop, Picflatloop, Piczloop}) p->hide();
}

void Pipeloop::shapeLayout(Shape s) {
  hidepics();
  (s == Shape::SixEll ? pic90loop : s == Shape::Set45 ? Pic45loop : s == Shape::Flat ? Picflatloop : Piczloop)->show();
  const bool rowD = s != Shape::Z, rowE = s == Shape::SixEll || s == Shape::Set45;
  for (const char* n : {"Label14", "Label28"}) kit::control<QWidget>(this, n)->setVisible(rowD);
  indimd->setVisible(rowD);
  if (!rowD) indimd->setText(QStringLiteral("0"));
  for (const char* n : {"Label15", "Label29"}) kit::control<QWidget>(this, n)->setVisible(rowE);
  indime->setVisible(rowE);
  if (!rowE) indime->setText(QStringLiteral("0"));
  if (s == Shape::Z) {
    Frweights->hide();
    for (QLineEdit* b : {pwgt, cwgt, iwgt, fwgt, cthk, ithk}) b->setText(QStringLiteral("0"));
    Frdispls->show();
  } else {
    Frweights->show();
    Frdims->show();
    Frdispls->hide();
    cleardispls();
  }
}

void Pipeloop::Opt90loop_Click() { shapeLayout(Shape::SixEll); }
void Pipeloop::Opt45loop_Click() { shapeLayout(Shape::Set45); }
void Pipeloop::Optflatloop_Click() { shapeLayout(Shape::Flat); }
void Pipeloop::Optzloop_Click() { shapeLayout(Shape::Z); }

void Pipeloop::cleardispls() {
  for (QLineEdit* b : {dxa, dya, dza, dxb, dyb, dzb}) b->setText(QStringLiteral("0"));
}

// A switch converts every box (a number is never relabelled) and closes the
// results worked in the other units.
void Pipeloop::unitCaptions(bool toSi) {
  for (QLineEdit* b : {dxa, dya, dza, dxb, dyb, dzb}) kit::setFieldRange(b, displacementRange(toSi));
  switchingUnits_ = true;
  kit::switchUnits(this, toSi, {.closeResults = [] {
                     if (auto* results = kit::Forms::find<Loopin3>()) results->hide();
                   }});
  switchingUnits_ = false;
  kit::CaptionSheet s;
  for (const UnitCaption& u : kUnits) s.set(u.window, u.label, toSi ? u.si : u.eng);
  kit::applyCaptions(this, s, QString::fromLatin1(kName));
  kit::applyCaptions(kit::form<Loopin3>(), s, QString::fromLatin1(Loopin3::kName));
}
void Pipeloop::Optsi_Click() { unitCaptions(true); }
void Pipeloop::Opteng_Click() { unitCaptions(false); }

void Pipeloop::clearinput() {
  titl1->setText(QStringLiteral("Project  / Description"));
  titl2->setText(QStringLiteral("Calculation Details"));
  for (QLineEdit* b : {india, inwall, inemod}) b->setText(QStringLiteral("0"));
  inpois->setText(kit::generalText(loops::kPoissonRatio));
  for (QLineEdit* b : {inrad, basetemp, Optemp}) b->setText(QStringLiteral("0"));
  Material->clear();
  for (QLineEdit* b : {expansion, infric, pwgt, fwgt, iwgt, cwgt, ithk, cthk, indima, indimb, indimc, indimd, indime,
                       SHin, scin})
    b->setText(QStringLiteral("0"));
  fcin->setText(QStringLiteral("1.0"));
  for (QLabel* l : {pwgtout, fwgtout, iwgtout, cwgtout, pmodulus}) l->setText(QStringLiteral("0"));
  Frame1->setEnabled(true);
  cleardispls();
}

// A cleared window is a new line: no file of the last one is named beside it
// or on its page.
void Pipeloop::Command7_Click() {
  clearinput();
  kit::showFileCaption(filename, QStringLiteral("filename"));
}

void Pipeloop::Command4_Click() {
  errorFlag_.clear();
  auto* results = kit::form<Loopin3>();
  // Refused: the results of an earlier run no longer stand beside these inputs.
  const auto refuse = [&](const QString& message) {
    results->hide();
    kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(loops::kHelpTitle));
    errorFlag_ = QStringLiteral("yes");
  };
  const loops::LoopEntry e = entry();
  // The loop's essential-data checks first (their messages stand), then
  // every box held to its band, then the legs against the bend radius (in
  // the run), so that a slipped diameter or radius is refused in its box.
  if (loops::essentialData(e).ok()) {
    if (const auto range = kit::checkFieldRanges(this, si())) {
      kit::focusRefused(*range);
      return refuse(range->message);
    }
  }
  const loops::RunResult r = loops::execute(e);
  // A number beyond any pipe is refused with the band its box takes, as
  // every value out of its band is.
  if (r.refusal.message == QLatin1String(loops::kBeyondAnyPipe))
    if (auto* box = findChild<QLineEdit*>(r.refusal.focus))
      if (const auto band = kit::checkFieldRange(box, si())) {
        kit::focusControl(this, r.refusal.focus);
        return refuse(band->message);
      }
  if (!r.refusal.ok()) {
    // Of boxes weighed against each other (the wall against the diameter, a
    // leg against the bend radius) the one typed last is named: the slip is
    // most likely in the value just typed.
    const kit::FieldRefusal named =
        kit::conflictRefusal(this, r.refusal.among, r.refusal.focus, r.refusal.message, si(),
                             r.refusal.reason ? kit::Wording::Reason : kit::Wording::Message);
    kit::focusRefused(named);
    return refuse(named.message);
  }
  auto* solver = kit::form<loopin2>();
  // A line typed in the developer view is the developer's own: asked before
  // this run's boxes replace it, kept on No (its outputs of an earlier run
  // emptied: they no longer stand beside anything shown).
  const bool replace =
      !solver->ownInputs() ||
      kit::msgBox(QStringLiteral("The developer view holds inputs typed there. Replace them with this run's?"),
                  kit::MsgButtons::YesNo, kit::MsgIcon::Question, QString::fromLatin1(loops::kHelpTitle)) ==
          kit::MsgAnswer::Yes;
  results->clearinput();
  kit::applyCaptions(this, r.sheet, QString::fromLatin1(kName));
  if (replace) {
    solver->clearinput();
    kit::applyCaptions(solver, r.sheet, QString::fromLatin1(loopin2::kName));
    solver->noteShown(r.sheet);
    solver->takeWindowInputs();
  } else {
    solver->emptyOutputs();
  }
  kit::applyCaptions(results, r.sheet, QString::fromLatin1(Loopin3::kName));
  ran_ = true;
  runShape_ = shape();
  runSi_ = si();
  runFriction_ = r.setup.F;
  results->layoutFor(shape());
  results->takeRun(r.solved);
  if (!results->isVisible()) placeResults();
  results->show();
  results->raise();
  changed_ = false;
}

void Pipeloop::Command1_Click() {
  auto* w = kit::form<loopin2>();
  w->show();
  w->raise();
}

void Pipeloop::Command2_Click() {
  auto* h = kit::form<pipeloophelp>();
  h->show();
  h->raise();
}

void Pipeloop::Command3_Click() { kit::showCalculatorBeside(this); }

// The inputs are cleared once a good file is read (the record's aboutToLoad),
// so Open then Cancel loses nothing.
void Pipeloop::Command5_Click() { Filemanager::open(QStringLiteral("plp"), false); }
void Pipeloop::Command6_Click() { Filemanager::open(QStringLiteral("plp"), true); }

void Pipeloop::Command8_Click() { pipedata::openPicker(QStringLiteral("pipeloop")); }

void Pipeloop::Command9_Click() {
  kit::setMenuMailbox("expfrom", QStringLiteral("pipeloop"));
  // The quick calculations live above this module: reached by name.
  if (kit::Forms::hasFactory(QStringLiteral("Varicalcs"))) {
    kit::Form* menu = kit::Forms::load(QStringLiteral("Varicalcs"));
    kit::callProcedure(menu, si() ? "Optsi_Click" : "Opteng_Click");
  }
  if (!kit::Forms::hasFactory(QStringLiteral("qcalcexp"))) return;
  kit::Form* lookup = kit::Forms::load(QStringLiteral("qcalcexp"));
  kit::control<QLineEdit>(lookup, "basetemp")->setText(basetemp->text());
  kit::control<QLineEdit>(lookup, "destemp")->setText(Optemp->text());
  lookup->show();
  lookup->raise();
}

// ---- help ----

pipeloophelp::pipeloophelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pipe Loop Help"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(7200);
  setHeightTwips(6240);
  const char* notes[] = {
      "This calculation employs a stiffness matrix solution and results will normally compare well with other finite "
      "element based software.",
      "Loops and straight runs are assumed to be symmetrical.",
      "Straight runs of pipe approaching the loop are assumed to be adequately guided, such that rotation through the "
      "close guide is negligable. ",
      "Pressure elongation is not considered, but may be included as an equivalent thermal change.",
      "Stresses are calculated in acordance with ASME B31.3 including App. D.",
      "When calculating friction reaction component weights, bend radii are ignored.",
  };
  const char* operation[] = {
      "Data bases may be accessed to obtain pipe diameter and wall thickness. Just press the button, or enter data "
      "manually.",
      "Expansion may be obtained from a data base. Just enter the base and operating temps then press the 'expansion' "
      "button. Now define the material and press 'Execute'. The material and expansion coefficient will be returned. "
      "All data may otherwise be entered manually.",
  };
  kit::RowList rows;
  rows.add("Label1", Kind::Label, "NOTES:", 240, 120, 3000, 255, {.bold = kit::Face::Bold});
  double top = 420;
  for (int i = 0; i < 6; ++i) {
    const double h = i == 0 || i == 2 || i == 3 ? 480 : 300;
    rows.add(QStringLiteral("Note%1").arg(i + 1), Kind::Label, QString::fromLatin1(notes[i]), 360, top, 6600, h,
             {.wrap = true});
    top += h + 60;
  }
  top += 120;
  rows.add("Label2", Kind::Label, "OPERATION:", 240, top, 3000, 255, {.bold = kit::Face::Bold});
  top += 300;
  for (int i = 0; i < 2; ++i) {
    const double h = i == 0 ? 480 : 900;
    rows.add(QStringLiteral("Operation%1").arg(i + 1), Kind::Label, QString::fromLatin1(operation[i]), 360, top, 6600,
             h, {.wrap = true});
    top += h + 60;
  }
  rows.add("Command1", Kind::Button, "OK", 6120, 5520, 855, 435, {}, QString(), &Command1);
  rows.build(this);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void pipeloophelp::formLoad() { kit::centreOnMenu(this); }
