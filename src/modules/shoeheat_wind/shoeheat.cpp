#include "modules/shoeheat_wind/shoeheat.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <vector>

#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "modules/shoeheat_wind/shoeheatcaptionscalc.h"
#include "modules/shoeheat_wind/windowparts.h"

namespace shoeheat_wind {

const std::array<ShoeField, 14> kShoeFields = {{
    {"pipeod", "Label1", "Pipe Outside Diameter", "Label34"},
    {"Pipewt", "Label2", "Pipe wall thickness", "Label35"},
    {"Insulthk", "Label3", "Insulation thickness.", "Label36"},
    {"Shoelen", "Label4", "Shoe Length", "Label37"},
    {"Platebw", "Label47", "Base PlateWidth            Bw", "Label48"},
    {"Shoeht", "Label5", " Height to B.O.P.              L", "Label38"},
    {"Pltthk", "Label6", "Plate thk.                          P", "Label39"},
    {"Pltwdth", "Label11", "Dimn.                                W", "Label40"},
    {"pltpw", "Label28", "Web Plate Thk.               Pw", "Label41"},
    {"Pltk", "Label7", "Plate Thermal Conductivity", "Label42"},
    {"plth1", "Label18", "Convection coefficient, insul.", "Label43"},
    {"pltho", "Label12", "Convection coefficient, in air", "Label44"},
    {"Pipetemp", "Label9", "Pipe Wall Temperature", "Label45"},
    {"Ambtemp", "Label10", "Ambient Temperature", "Label46"},
}};

const std::array<ShoeResultRow, 4> kShoeResults = {{
    {"Label29", "Conductive height", "Label30", "Label49"},
    {"Label31", "Conductive area", "Label32", "Label50"},
    {"Label8", "Temp. at end of insulation", "Label19", "Label51"},
    {"Label15", "Temp. at shoe base plate", "Label21", "Label52"},
}};

}  // namespace shoeheat_wind

namespace {

using kit::Face;
using kit::Kind;
using shoeheat_wind::kShoeFields;

const char* const kTitle1 = "Project Description:";
const char* const kTitle2 = "Calculation details:";
constexpr int kInputYellow = 0x80FFFF;  // 0x00BBGGRR
constexpr double kFirstRow = 3420, kRowStep = 360;
const char* const kPlotTip = "See Help for typical values";

}  // namespace

Shoeheat::Shoeheat() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("PIPE SUPPORT SHOE HEAT TRANSFER"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11970);
  setHeightTwips(8685);
  buildControls();
  buildPlot();
  connectHandlers();
  declareRanges(false);
}

// The fields' kinds in the units their captions show. The pipe's diameter and
// wall are in inches in both systems.
void Shoeheat::declareRanges(bool si) {
  using Q = kit::Quantity;
  using U = kit::Unit;
  const U len = si ? U::Mm : U::In;
  const U deg = si ? U::DegC : U::DegF;
  // The pipe's outside diameter, in inches in both systems: from NPS 1/2
  // (0.84 in.) up to NPS 96.
  kit::setFieldRange(pipeod, {Q::None, U::In, U::In, {0.5, shoeheat_wind::kShoeMaxOd, false, false}});
  kit::setFieldRange(Pipewt, {Q::PipeWallThickness, U::In, U::In});
  kit::setFieldRange(Insulthk, {Q::LayerThickness, len, len});
  for (QLineEdit* f : {Shoelen, Platebw, Shoeht}) kit::setFieldRange(f, {Q::ShoeDimension, len, len});
  for (QLineEdit* f : {Pltthk, pltpw}) kit::setFieldRange(f, {Q::ShoePlateThickness, len, len});
  kit::setFieldRange(Pltwdth, {Q::Length, len, len});
  kit::setFieldRange(Pipetemp, {Q::MetalTemperature, deg, deg});
  // Ambient air: the coldest on record (-89 C) to air around hot plant
  // (about 70 C); 90 deg F typed ten times over (900 deg F) is refused.
  kit::setFieldRange(Ambtemp, {Q::None, deg, deg, si ? kit::Band{-90, 80, false, false} : kit::Band{-130, 176, false, false}});
  // Each band is stated in W/m.K or W/m2.K and converted by the unit
  // table's factors (1 W/m.K = 0.5779 Btu/(hr.ft.degF), 1 Btu/(hr.ft2.degF)
  // = 5.678 W/m2.K), those the calculation and the units switch use.
  const U k = si ? U::WPerMK : U::BtuPerHrFtF, h = si ? U::WPerM2K : U::BtuPerHrFt2F;
  const auto band = [](double lo, double hi, U u) { return kit::Band{kit::fromBase(lo, u), kit::fromBase(hi, u), false, false}; };
  // Shoe plate metals: from titanium alloys (6.7 W/m.K) and nickel alloys
  // (10 to 15) through stainless (16) and carbon steels (36 to 54) to
  // aluminium (205 to 237) and copper (401). Carbon steel typed a tenth
  // (4.3) or ten times over (433) is refused.
  kit::setFieldRange(Pltk, {Q::None, k, k, band(5, 410, k)});
  // The coefficient in the insulation: 1 to 3 W/m2.K (Help), 0 where the
  // insulation passes no heat; 2.8 typed ten times over (28) is refused.
  kit::setFieldRange(plth1, {Q::None, h, h, band(0, 20, h)});
  // In air: still air under a plate facing down (below 1 W/m2.K) to forced
  // convection in a gale (a few hundred); no convection in air passes
  // 1000 W/m2.K.
  kit::setFieldRange(pltho, {Q::None, h, h, band(0, 1000, h)});
  for (QLineEdit* f : {titl1, titl2}) kit::setFieldRange(f, {Q::Text});
}

void Shoeheat::buildControls() {
  QLineEdit** inputSlots[14] = {&pipeod, &Pipewt,  &Insulthk, &Shoelen, &Platebw, &Shoeht,   &Pltthk,
                                &Pltwdth, &pltpw, &Pltk,     &plth1,   &pltho,   &Pipetemp, &Ambtemp};
  std::vector<kit::Row> rows = {
      {"Frame1", Kind::Frame, "Select Units", 120, 120, 1560, 840, {}, &Frame1},
      {"Frame3", Kind::Frame, "SelectType", 120, 2280, 4920, 1000, {}, &Frame3},
  };
  for (size_t i = 0; i < kShoeFields.size(); ++i) {
    const auto& f = kShoeFields[i];
    const double top = kFirstRow + kRowStep * static_cast<double>(i);
    const bool tip = i >= 9 && i <= 11;  // k, hi, ho
    rows.push_back({f.label, Kind::Label, f.caption, 120, top + 30, 2400, 255, {.prompts = f.name}});
    rows.push_back({f.name, Kind::Field, "", 2580, top, 800, 285,
                    {.tip = tip ? kPlotTip : nullptr, .back = kInputYellow}, inputSlots[i]});
    rows.push_back({f.unit, Kind::Label, "", 3440, top + 30, 1640, 255});
  }
  rows.push_back({"Frame2", Kind::Frame, "Results", 5160, 6240, 6375, 1215, {.hidden = true}, &Frame2});
  rows.push_back({"Frame5", Kind::Frame, "", 5160, 6240, 6375, 1215, {}, &Frame5});
  rows.push_back({"Command2", Kind::Button, "Execute", 5160, 7560, 1000, 600, {}, &Command2});
  rows.push_back({"Command11", Kind::Button, "", 6240, 7560, 600, 600, {}, &Command11});
  rows.push_back({"Command12", Kind::Button, "", 6920, 7560, 600, 600, {}, &Command12});
  rows.push_back({"Command15", Kind::Button, "", 7600, 7560, 600, 600, {.disabled = true}, &Command15});
  rows.push_back({"Command10", Kind::Button, "Show Title", 8280, 7560, 1200, 600, {}, &Command10});
  rows.push_back({"Command13", Kind::Button, "", 9560, 7560, 600, 600, {}, &Command13});
  rows.push_back({"Command4", Kind::Button, "", 10240, 7560, 600, 600, {}, &Command4});
  rows.push_back({"Command14", Kind::Button, "Clear", 10920, 7560, 615, 600, {}, &Command14});
  kit::build(this, rows);

  kit::build(Frame1, {
      {"Opteng", Kind::Option, "English ", 120, 240, 1320, 255, {}, &Opteng},
      {"Optsi", Kind::Option, "Metric (SI)", 120, 520, 1320, 255, {}, &Optsi},
  });
  kit::build(Frame3, {
      {"Option1", Kind::Option, "2 axial plates", 120, 260, 2100, 255, {}, &Option1},
      {"Option2", Kind::Option, "Single plate or Tee", 2400, 260, 2400, 255, {.checked = true}, &Option2},
      {"Option3", Kind::Option, "2 axial plates + web plate", 120, 620, 2800, 255, {}, &Option3},
  });

  // The three sketches, one over another; the chosen type's shows.
  const struct {
    const char* name;
    kit::PictureBox** slot;
    shoeheat_wind::ShoeType type;
    const char* seen;
  } sketches[] = {
      {"Picture1", &Picture1, shoeheat_wind::ShoeType::TwoAxialPlates, "Sketch: 2 axial plates"},
      {"Picture2", &Picture2, shoeheat_wind::ShoeType::SinglePlateOrTee, "Sketch: single plate or tee"},
      {"Picture3", &Picture3, shoeheat_wind::ShoeType::TwoAxialPlatesWeb, "Sketch: 2 axial plates + web plate"},
  };
  for (const auto& s : sketches) {
    *s.slot = kit::build<kit::PictureBox>(
        this, {s.name, Kind::Picture, "", 1800, 120, shoeheat_wind::kSketchWidth, shoeheat_wind::kSketchHeight,
               {.accessible = s.seen}});
    const shoeheat_wind::ShoeType type = s.type;
    (*s.slot)->setDrawing([type](kit::Canvas& c) { shoeheat_wind::drawShoeSketch(c, type); });
  }

  // The results frame and the title frame share one place.
  std::vector<kit::Row> results;
  QLabel** values[] = {&Label30, &Label32, &Label19, &Label21};
  for (size_t i = 0; i < shoeheat_wind::kShoeResults.size(); ++i) {
    const auto& r = shoeheat_wind::kShoeResults[i];
    const double top = 240 + 240 * static_cast<double>(i);
    results.push_back({r.label, Kind::Label, r.caption, 240, top, 2800, 240, {.prompts = r.value}});
    results.push_back({r.value, Kind::Label, "", 3120, top, 1300, 240,
                       kit::heardAs({.align = Qt::AlignRight | Qt::AlignVCenter}, {.row = r.label, .unit = r.unit}),
                       values[i]});
    results.push_back({r.unit, Kind::Label, "", 4560, top, 1200, 240});
  }
  kit::build(Frame2, results);
  // The run's answer, shown in place and told at each Execute: the
  // temperatures along the shoe.
  for (QLabel* r : {Label19, Label21}) kit::tellAsItAppears(r);
  kit::build(Frame5, {
      {"titl1", Kind::Field, kTitle1, 120, 200, 6100, 285, {.accessible = "Title line 1"}, &titl1},
      {"titl2", Kind::Field, kTitle2, 120, 540, 6100, 285, {.accessible = "Title line 2"}, &titl2},
      {"filename", Kind::Label, "Filename", 120, 880, 6100, 255, {.accessible = "File name"}, &filename},
  });

  using shoeheat_wind::pictureButton;
  pictureButton(Command11, QStyle::SP_DialogOpenButton, "Open");
  pictureButton(Command12, QStyle::SP_DialogSaveButton, "Save");
  pictureButton(Command15, QStyle::SP_FileDialogDetailedView, "Print");
  pictureButton(Command13, QStyle::SP_ComputerIcon, "Calculator");
  pictureButton(Command4, QStyle::SP_DialogHelpButton, "Help");
}

void Shoeheat::buildPlot() {
  graph1 = kit::build<kit::PictureBox>(this, {"graph1", Kind::Picture, "", 5160, 120, shoeheat_wind::kPlotWidth,
                                              shoeheat_wind::kPlotHeight, {.accessible = "Temperature plot"}});
  graph1->setBackColor(palette().color(QPalette::Button));
  graph1->setDrawing([this](kit::Canvas& c) { shoeheat_wind::drawShoePlot(c, plot_ ? &*plot_ : nullptr); });
  // The tick labels, axis titles and title stand over the plot area.
  const shoeheat_wind::ShoePlotFrame f = shoeheat_wind::shoePlotFrame();
  std::vector<kit::Row> rows;
  static const char* const vNames[11] = {"v00", "v01", "v02", "v03", "v04", "v05",
                                         "v06", "v07", "v08", "v09", "v10"};
  static const char* const hNames[11] = {"h00", "h01", "h02", "h03", "h04", "h05",
                                         "h06", "h07", "h08", "h09", "h10"};
  // Each tick is heard in its own axis's unit (the first height tick stands
  // under the temperature axis's "deg.C"): a temperature tick with its axis,
  // which shows only its unit; a height tick by its axis's title.
  for (int i = 0; i <= 10; ++i) {
    rows.push_back({vNames[i], Kind::Label, "", f.v[i].left, f.v[i].top, 330, 195,
                    kit::heardAs({.accessible = "Vertical axis", .pointSize = 7,
                                  .align = Qt::AlignRight | Qt::AlignVCenter},
                                 {.unit = "Vaxisname"}),
                    &v[static_cast<size_t>(i)]});
    rows.push_back({hNames[i], Kind::Label, "", f.h[i].left, f.h[i].top, 421, 195,
                    kit::heardAs({.accessible = "Horizontal axis", .pointSize = 7, .align = Qt::AlignCenter},
                                 {.row = "haxisname", .unit = "haxisname"}),
                    &h[static_cast<size_t>(i)]});
  }
  rows.push_back({"Vaxisname", Kind::Label, "", f.vaxisname.left, f.vaxisname.top, 600, 195, {.pointSize = 7},
                  &Vaxisname});
  // Right-aligned to end under the height axis, however long its unit.
  rows.push_back({"haxisname", Kind::Label, "", 2800, f.haxisname.top, 3500, 240,
                  {.align = Qt::AlignRight | Qt::AlignVCenter}, &haxisname});
  rows.push_back({"Label33", Kind::Label, "   ", 2500, f.titleTop, 0, 0,
                  {.bold = Face::Bold, .hidden = true, .toText = true}, &Label33});
  kit::build(graph1, rows);
}

void Shoeheat::connectHandlers() {
  shoeheat_wind::checkOnChange(this, {pipeod, Pipewt, Insulthk, Shoelen, Platebw, Shoeht, Pltthk, Pltwdth, pltpw,
                                      Pltk, plth1, pltho, Pipetemp, Ambtemp},
                               [this] { killvals(); });
  connect(Optsi, &kit::OptionButton::Click, this, &Shoeheat::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &Shoeheat::Opteng_Click);
  connect(Option1, &kit::OptionButton::Click, this, &Shoeheat::Option1_Click);
  connect(Option2, &kit::OptionButton::Click, this, &Shoeheat::Option2_Click);
  connect(Option3, &kit::OptionButton::Click, this, &Shoeheat::Option3_Click);
  connect(Command2, &QPushButton::clicked, this, &Shoeheat::Command2_Click);
  connect(Command11, &QPushButton::clicked, this, &Shoeheat::Command11_Click);
  connect(Command12, &QPushButton::clicked, this, &Shoeheat::Command12_Click);
  connect(Command13, &QPushButton::clicked, this, &Shoeheat::Command13_Click);
  connect(Command4, &QPushButton::clicked, this, &Shoeheat::Command4_Click);
  connect(Command15, &QPushButton::clicked, this, &Shoeheat::Command15_Click);
  connect(Command10, &QPushButton::clicked, this, &Shoeheat::Command10_Click);
  connect(Command14, &QPushButton::clicked, this, &Shoeheat::Command14_Click);
  kit::closeResultsOnChoice(this, [this] { killvals(); });
}

void Shoeheat::formLoad() {
  Command15->setEnabled(false);
  Frame2->hide();
  Frame5->show();
  kit::centreOnMenu(this);
  const QString mode = kit::menuMailbox("units");
  if (mode == QLatin1String("si")) Optsi->setValue(true);
  else if (mode == QLatin1String("eng")) Opteng->setValue(true);
  else Opteng->setValue(true);  // no units recorded: English, so the factors are never unset
  kit::setBoxesUnitSystem(this, Optsi->value());
  Option2_Click();
}

QLineEdit* Shoeheat::field(const char* name) const { return kit::control<QLineEdit>(this, name); }

shoeheat_wind::ShoeType Shoeheat::shoeType() const {
  using shoeheat_wind::ShoeType;
  if (Option1->isChecked()) return ShoeType::TwoAxialPlates;
  if (Option3->isChecked()) return ShoeType::TwoAxialPlatesWeb;
  return ShoeType::SinglePlateOrTee;
}

// A switch converts the lengths, temperatures, the conductivity and the
// coefficients; the pipe stays in inches. The bands are then the new
// system's.
void Shoeheat::units(bool si) {
  killvals();
  using U = kit::Unit;
  const auto both = [](QLineEdit* f, U siUnit, U engUnit) {
    kit::setFieldRange(f, {kit::fieldRange(f).quantity, siUnit, engUnit});
  };
  for (QLineEdit* f : {Insulthk, Shoelen, Platebw, Shoeht, Pltthk, pltpw, Pltwdth}) both(f, U::Mm, U::In);
  for (QLineEdit* f : {Pipetemp, Ambtemp}) both(f, U::DegC, U::DegF);
  both(Pltk, U::WPerMK, U::BtuPerHrFtF);
  for (QLineEdit* f : {plth1, pltho}) both(f, U::WPerM2K, U::BtuPerHrFt2F);
  kit::switchUnits(this, si, {.closeResults = [this] { killvals(); }});
  declareRanges(si);
  kit::applyCaptions(this, shoeheat_wind::shoeheatUnitCaptions(si));
  for (QLabel* t : h) kit::setShownUnit(t, si ? QStringLiteral("mm.") : QStringLiteral("in."));
}

void Shoeheat::Optsi_Click() { units(true); }
void Shoeheat::Opteng_Click() { units(false); }

// The chosen type's sketch shows; the W and Pw rows are enabled where the
// type has those plates, and read "0.0" where it has not.
void Shoeheat::shoeType(kit::PictureBox* sketch, bool w, bool pw) {
  for (kit::PictureBox* p : {Picture1, Picture2, Picture3}) p->setVisible(p == sketch);
  const auto row = [this](const char* caption, const char* unit, QLineEdit* f, bool on) {
    kit::control<QLabel>(this, caption)->setEnabled(on);
    kit::control<QLabel>(this, unit)->setEnabled(on);
    if (!on) f->setText(QStringLiteral("0.0"));
    f->setEnabled(on);
  };
  row("Label11", "Label40", Pltwdth, w);
  row("Label28", "Label41", pltpw, pw);
  killvals();
}

void Shoeheat::Option1_Click() { shoeType(Picture1, true, false); }
void Shoeheat::Option2_Click() { shoeType(Picture2, false, false); }
void Shoeheat::Option3_Click() { shoeType(Picture3, true, true); }

void Shoeheat::clearplot() {
  plot_.reset();
  kit::applyCaptions(this, shoeheat_wind::shoeheatClearedCaptions());
  graph1->update();
}

void Shoeheat::killvals() {
  clearplot();
  Frame2->hide();
  Frame5->show();
  Command15->setEnabled(false);
}

void Shoeheat::killinput() {
  titl1->setText(QString::fromLatin1(kTitle1));
  titl2->setText(QString::fromLatin1(kTitle2));
  for (QLineEdit* f : {pipeod, Pipewt, Insulthk, Shoelen, Shoeht, Pltwdth, Pltthk, Pltk, plth1, pltho, Pipetemp,
                       Ambtemp, pltpw, Platebw})
    f->clear();
}

void Shoeheat::Command2_Click() {
  using namespace shoeheat_wind;
  // A new calculation never leaves the previous one's results or plot showing.
  killvals();
  ShoeEntries e;
  e.si = Optsi->isChecked();
  e.type = shoeType();
  const auto val = [this](QLineEdit* f) { return kit::Val(f->text()); };
  e.pipeod = val(pipeod);
  e.Pipewt = val(Pipewt);
  e.Insulthk = val(Insulthk);
  e.Shoelen = val(Shoelen);
  e.Platebw = val(Platebw);
  e.Shoeht = val(Shoeht);
  e.Pltthk = val(Pltthk);
  e.Pltwdth = val(Pltwdth);
  e.pltpw = val(pltpw);
  e.Pltk = val(Pltk);
  e.plth1 = val(plth1);
  e.pltho = val(pltho);
  e.Pipetemp = val(Pipetemp);
  e.Ambtemp = val(Ambtemp);
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  e.PipetempEmpty = !Pipetemp->text().contains(digit);
  e.AmbtempEmpty = !Ambtemp->text().contains(digit);
  // Each field's own checks, then every field within its band, then the
  // fields against each other, then the calculation: a value no shoe has
  // (1e308, a 1 in. shoe height) is refused by name before it is computed
  // with or blamed on another field.
  // Of fields weighed against each other (the wall against the diameter)
  // the one typed last is named: the slip is most likely in the value just
  // typed.
  const auto refuse = [this, si = e.si](const QString& focus, const QString& message, const QStringList& among = {}) {
    const kit::FieldRefusal r = kit::conflictRefusal(this, among, focus, message, si, kit::Wording::Message);
    kit::focusRefused(r);
    kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  };
  if (const ShoeCheck c = checkFields(e); !c.ok()) return refuse(c.focus, c.message);
  if (const auto refused = kit::checkFieldRanges(this, e.si)) {
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  if (const ShoeCheck c = checkRelations(e); !c.ok()) return refuse(c.focus, c.message, c.among);
  const ShoeResult r = docalc(Getvals(e));
  if (!r.fatal.isEmpty()) return refuse(r.focus, r.fatal);
  kit::applyCaptions(this, shoeheatCaptions(r));
  if (r.plot.titleLeft >= 0) Label33->move(kit::twipsToPixelsX(r.plot.titleLeft), Label33->y());
  plot_ = r.plot;
  graph1->update();
  Command15->setEnabled(true);
}

// Open: the file manager clears the window once a good file has been chosen
// (the record's aboutToLoad), so Cancel keeps what was typed.
void Shoeheat::Command11_Click() { Filemanager::open(QStringLiteral("sho"), false); }
void Shoeheat::Command12_Click() { Filemanager::open(QStringLiteral("sho"), true); }
void Shoeheat::Command13_Click() { kit::showCalculatorBeside(this); }

void Shoeheat::Command4_Click() {
  auto* help = kit::form<Shoeheathelp>();
  help->show();
  help->raise();
}

void Shoeheat::Command15_Click() {
  // Print only the results of the inputs on screen.
  if (!plot_) return;
  Hardcopy();
}

void Shoeheat::Command10_Click() {
  Frame5->show();
  Frame5->raise();
}

void Shoeheat::Command14_Click() {
  killvals();
  killinput();
}

bool Shoeheat::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "printheader", "Shoeheathelp"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// ---- help window ----

Shoeheathelp::Shoeheathelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Help"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(7200);
  setHeightTwips(7600);
  const struct {
    const char* name;
    const char* text;
    double top, height;
    bool bold;
  } lines[] = {
      {"Label1", "PIPE SHOE HEAT TRANSFER", 120, 300, true},
      {"Label4", "ASSUMPTIONS:", 480, 255, true},
      {"Label3", "Shoe and baseplate are assumed to be the same material.", 780, 255, false},
      {"Label5", "Baseplate and vertical shoe plates are the same axial length. ", 1040, 255, false},
      {"Label2",
       "Free convection assumes that still air surrounds the support shoe, i.e., no assistance in cooling effect "
       "considered. This is the conservative case.",
       1300, 480, false},
      {"Label6", "Conductive height of a shoe with two axial plates is calculated at the plate centre.", 1800, 480,
       false},
      {"Label7", "Conductive height of a shoe with two axial plates and a web plate is averaged over the three plates.",
       2300, 480, false},
      {"Label9", "NOTES:", 2880, 255, true},
      {"Label19",
       "The principles outlined in ASTM C 680-04 and the methods of a published piping and pipeline assessment "
       "guide are applied in this computation.",
       3180, 480, false},
      {"Label8", "Axis values will be set for each calculation to maximise plot dimensions.", 3680, 255, false},
      {"Label10", "Temperature distribution in the base plate is not currently addressed in the calculation", 3940,
       255, false},
      {"Label11",
       "Values for thermal conductivity and convection coefficients can be readily obtained from textbooks on "
       "Thermodynamics or authorised sources on the Internet.",
       4200, 480, false},
      {"Label12", "Typical values of thermal conductivity,  W/mK             Note: 1 W/mK = 0.5779 Btu/(hr.ft.degF)",
       4780, 480, true},
      {"Label13", "Carbon steel: 36 to 54", 5260, 255, false},
      {"Label14", "Stainless steel: 16.3", 5500, 255, false},
      {"Label15", "Aluminium: 205 to 237", 5740, 255, false},
      {"Label16",
       "Typical values of convection coefficient,  W/m2.K      Note: 1 W/(m^2.K) = 0.1761 Btu/(hr.ft^2.degF)",
       6060, 480, true},
      {"Label17", "In still air: 10 to 100", 6540, 255, false},
      {"Label18", "In insulation: 1 to 3", 6780, 255, false},
  };
  std::vector<kit::Row> rows;
  for (const auto& l : lines)
    rows.push_back({l.name, Kind::Label, l.text, 240, l.top, 6720, l.height,
                    {.bold = l.bold ? Face::Bold : Face::Inherit, .wrap = l.height > 300}});
  rows.push_back({"Command1", Kind::Button, "OK", 6000, 7080, 960, 400, {}, &Command1});
  kit::build(this, rows);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

void Shoeheathelp::formLoad() { kit::centreOnMenu(this); }
