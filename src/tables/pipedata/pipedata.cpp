/*
 * Shows standard or typed pipe sizes, works out their section properties and weights, prints them,
 * and also serves as a picker handing a pipe to another window. An empty wherefrom label means the
 * window stands on its own; otherwise it holds the caller's tag, and viewsetting holds the layout.
 * A picked row or the Continue button leads to dothecalc(), which fills the sect members, and then
 * to getweights(), which reads them, so that order has to hold. sectod and sectwall are in inches
 * whatever unit is shown. Editing a box clears the results that depended on it.
 */
#include "tables/pipedata/pipedata.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <QSignalBlocker>
#include <QStyle>
#include <optional>

#include "app/modulemanifest.h"
#include "app/reportpage.h"
#include "app/printdata.h"
#include "kit/canvas.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/refusalreasons.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "tables/pipedata/formparts.h"
#include "kit/ui/menulink.h"
#include "tables/pipedata/pipetablecalc.h"
#include "tables/pipedata/sif_window.h"
#include "tables/standard/compdims.h"
#include "kit/ui/celltext.h"
#include "kit/units.h"

namespace {

// The default band of the input() helper in buildControls(); the typed wall thickness uses it,
// while the other boxes name a band of their own.
const kit::FieldRange kLength{kit::Quantity::Length, kit::Unit::Mm, kit::Unit::In};
// The weights' densities, each held to its material's real range (0: none).
constexpr kit::FieldRange density(kit::Quantity q) { return {q, kit::Unit::KgM3, kit::Unit::LbFt3}; }

using namespace formparts;

// With blue in the high byte, 0x80FFFF is red FF, green FF, blue 80, and 0xFFFFC0 is red C0, green
// FF, blue FF.
constexpr int kInputYellow = 0x80FFFF, kResultCyan = 0xFFFFC0;  // 0x00BBGGRR
constexpr double kCaptionBar = 420;  // twips

// Takes the colour from the style's standard palette, not from the widget's own, because paint()
// has already changed the widget's palette and asking it would give back the input or result
// colour.
void grey(QWidget* w) { paint(w, w->style()->standardPalette().color(QPalette::Button)); }

// The caller's window lives in a higher area: its fields and procedures are
// reached by the names its picker target gives.
bool isSi(kit::Form* f) { return kit::control<QAbstractButton>(f, "Optsi")->isChecked(); }

template <class W>
W* member(kit::Form* f, const char* name) {
  return kit::control<W>(f, name);
}

void run(kit::Form* f, const char* procedure) { kit::callProcedure(f, procedure); }

// Where each caller of the picker takes the picked pipe: its manifest's
// diameter and wall cells (the fittings window takes no wall) and, for the
// safety valve, the label of the pipe's name.
struct PickTarget {
  // Only the tag is held as a string of its own. The other members are pointers borrowed from the
  // registered picker target, and wall and name are null when the target lists fewer fields.
  QString tag;
  const char* form;
  const char* dia;
  const char* wall;
  const char* name;
};

// Gives nothing for a tag without a registered target or for a target without fields;
// watchCaller() then watches no window and handOver() returns at once. Fields are taken by
// position: diameter, wall, name. A target listing one field yields that diameter and two null
// pointers.
std::optional<PickTarget> targetFor(const QString& tag) {
  const app::PickerTarget* t = app::findPickerTarget(app::kPipePicker, tag);
  if (!t || t->fields.empty()) return std::nullopt;
  const auto field = [t](size_t i) { return t->fields.size() > i ? t->fields[i] : nullptr; };
  return PickTarget{tag, t->window, field(0), field(1), field(2)};
}

const QString kNoSection = QStringLiteral(
    "No valid pipe section to print: select a standard pipe, or enter a diameter and a wall "
    "thickness of less than half the diameter.");

}  // namespace

// The order matters: buildControls() fills the member pointers that connectHandlers()
// dereferences, and the unit system is read from Optsi, which must exist by then. Connecting last
// also means that setting up the controls runs none of the handlers.
pipedata::pipedata() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pipe Data"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return Optsi->isChecked(); });
}

// Builds the window from one table, each row giving name, kind, caption, position and size in
// twips, look, and the member that receives the control. Controls refer to each other by name (the
// frame they stand in, the field a label prompts for, the label holding a unit), so renaming a row
// means changing those references too. Several frame positions are provisional: Frameuserdata and
// Framedatareqd both start at 240, 240 here, and viewset() moves them to 1440 and 2640 down.
void pipedata::buildControls() {
  using kit::Kind;
  constexpr kit::Look kNote{.wrap = true};
  auto in = [](const char* frame, kit::Look look = {}) {
    look.in = frame;
    return look;
  };
  auto note = [](const char* frame) { return kit::Look{.in = frame, .wrap = true}; };
  auto result = [](const char* frame, int back = kit::kNoColour) {
    return kit::Look{.in = frame, .back = back, .shape = QFrame::Panel, .shadow = QFrame::Sunken};
  };
  // A typed input: its kind in the window's units (SI | English).
  auto input = [](const char* frame, const kit::FieldRange& range = kLength) {
    return kit::Look{.in = frame, .back = kInputYellow, .range = range};
  };
  auto prompt = [](const char* frame, const char* field, bool wrap = true) {
    return kit::Look{.in = frame, .prompts = field, .wrap = wrap};
  };
  kit::build(this, {
      {"Frameunits", Kind::Frame, "Units", 240, 1440, 2655, 1095, {}, &Frameunits},
      {"Optsi", Kind::Option, "Metric (SI)", 240, 300, 2200, 300, {.in = "Frameunits", .checked = true}, &Optsi},
      {"Opteng", Kind::Option, "English", 240, 660, 2200, 300, in("Frameunits"), &Opteng},
      {"Frameuserdata", Kind::Frame, "Data Source", 240, 240, 2655, 1095, {}, &Frameuserdata},
      {"Optstd", Kind::Option, "Standard dimensions", 240, 300, 2300, 300, {.in = "Frameuserdata", .checked = true},
       &Optstd},
      {"Optuser", Kind::Option, "User Input Dimensions", 240, 660, 2300, 300, in("Frameuserdata"), &Optuser},
      {"Framedatareqd", Kind::Frame, "Data Required:", 240, 240, 2775, 1095, {}, &Framedatareqd},
      {"Optdims", Kind::Option, "Dimensions only", 120, 240, 2500, 300, in("Framedatareqd"), &Optdims},
      {"Optprops", Kind::Option, "Properties, including inertia, section modulus and weights", 120, 560, 2600, 450,
       {.in = "Framedatareqd", .checked = true}, &Optprops},

      {"Framedata", Kind::Frame, "ANSI B36.10, B36.19 and API 5L Data", 3240, 240, 3855, 2295, {}, &Framedata},
      // Widened below to each row's size, name, diameter and wall in full.
      {"pipelist", Kind::List, "", 120, 240, 2040, 1935, {.in = "Framedata", .accessible = "Standard pipe sizes"},
       &pipelist},
      {"", Kind::Label, "Selected pipe size:", 2250, 240, 1500, 255, note("Framedata")},
      {"lblpipename", Kind::Label, "", 2250, 520, 1500, 300, result("Framedata", kResultCyan), &lblpipename},
      {"", Kind::Label, "Dia.", 2250, 1000, 400, 300, prompt("Framedata", "Lblpipedia")},
      {"Lblpipedia", Kind::Label, "", 2650, 1000, 760, 300, kit::heardAs(result("Framedata", kResultCyan), {.unit = "Label1"}), &Lblpipedia},
      {"Label1", Kind::Label, "", 3440, 1000, 380, 300, note("Framedata"), &Label1},
      {"", Kind::Label, "Wt.", 2250, 1480, 400, 300, prompt("Framedata", "Lblwallthk")},
      {"Lblwallthk", Kind::Label, "", 2650, 1480, 760, 300, kit::heardAs(result("Framedata", kResultCyan), {.unit = "Label2"}), &Lblwallthk},
      {"Label2", Kind::Label, "", 3440, 1480, 380, 300, note("Framedata"), &Label2},

      {"Frameuser", Kind::Frame, "User Input Dimensions", 3240, 2640, 3855, 1095, {}, &Frameuser},
      {"", Kind::Label, "Dia.", 120, 300, 450, 315, prompt("Frameuser", "Txtuserdia")},
      {"Txtuserdia", Kind::Field, "", 600, 300, 1200, 315,
       input("Frameuser", {kit::Quantity::PipeDiameter, kit::Unit::Mm, kit::Unit::In}), &Txtuserdia},
      {"Label7", Kind::Label, "", 1860, 300, 450, 315, note("Frameuser"), &Label7},
      {"", Kind::Label, "Wt.", 120, 700, 450, 315, prompt("Frameuser", "txtuserwt")},
      {"txtuserwt", Kind::Field, "", 600, 700, 1200, 315, input("Frameuser"), &txtuserwt},
      {"Label8", Kind::Label, "", 1860, 700, 450, 315, note("Frameuser"), &Label8},
      {"Cmdcalc", Kind::Button, "Continue", 2520, 360, 1215, 495, in("Frameuser"), &Cmdcalc},

      // The whole title on the frame: a second line inside it would stand on its border.
      {"Frame1", Kind::Frame, "Stress Intensification Factors", 240, 2640, 2655, 1095, {}, &Frame1},
      {"", Kind::Label, "Calculate Code sif's for various fittings", 120, 300, 1500, 600, note("Frame1")},
      {"Command2", Kind::Button, "SIF's", 1680, 360, 855, 495, in("Frame1"), &Command2},

      {"Frameprops", Kind::Frame, "Pipe Properties", 240, 3840, 2655, 2055, {}, &Frameprops},
      {"", Kind::Label, "Pipe Area", 120, 360, 900, 300, prompt("Frameprops", "pipeareaout", false)},
      {"pipeareaout", Kind::Label, "", 1000, 360, 1150, 300, kit::heardAs(result("Frameprops"), {.unit = "Label13"}), &pipeareaout},
      {"Label13", Kind::Label, "", 2190, 360, 450, 300, note("Frameprops"), &Label13},
      {"", Kind::Label, "Flow Area", 120, 780, 900, 300, prompt("Frameprops", "flowareaout", false)},
      {"flowareaout", Kind::Label, "", 1000, 780, 1150, 300, kit::heardAs(result("Frameprops"), {.unit = "Label14"}), &flowareaout},
      {"Label14", Kind::Label, "", 2190, 780, 450, 300, note("Frameprops"), &Label14},
      {"", Kind::Label, "Inertia      I", 120, 1200, 900, 300, prompt("Frameprops", "inertiaout", false)},
      {"inertiaout", Kind::Label, "", 1000, 1200, 1150, 300, kit::heardAs(result("Frameprops"), {.unit = "Label15"}), &inertiaout},
      {"Label15", Kind::Label, "", 2190, 1200, 450, 300, note("Frameprops"), &Label15},
      {"", Kind::Label, "Modulus  Z", 120, 1620, 900, 300, prompt("Frameprops", "modulusout", false)},
      {"modulusout", Kind::Label, "", 1000, 1620, 1150, 300, kit::heardAs(result("Frameprops"), {.unit = "Label16"}), &modulusout},
      {"Label16", Kind::Label, "", 2190, 1620, 450, 300, note("Frameprops"), &Label16},

      // Each weight by its row's caption, in the unit after it.
      {"Framewgts", Kind::Frame, "Pipe Weights", 3240, 3840, 3855, 3015, {}, &Framewgts},
      {"", Kind::Label, "   Density and        Thickness", 960, 200, 1420, 420,
       {.in = "Framewgts", .align = Qt::AlignCenter, .wrap = true, .shape = QFrame::Box}},
      {"Label22", Kind::Label, "", 960, 640, 800, 400, note("Framewgts"), &Label22},
      {"Label23", Kind::Label, "", 1780, 640, 600, 400, note("Framewgts"), &Label23},
      {"lblpipecap", Kind::Label, "Pipe:", 100, 1060, 850, 315, prompt("Framewgts", "pwgt")},
      {"pwgt", Kind::Field, "", 960, 1060, 780, 315,
       {.in = "Framewgts",
        .tip = "Aluminium = 2700 kg/m3 (168.5 lb/ft3).  C. steel = 7850 kg/m3 (490 lb/ft3).  St steel = 8000 kg/m3 "
               "(499 lb/ft3).  Titanium  = 4487 kg/m3 (280.1 lb/ft3)",
        .back = kInputYellow, .range = density(kit::Quantity::MaterialDensity)},
       &pwgt},
      {"pwgtout", Kind::Label, "", 2420, 1060, 880, 315, kit::heardAs(result("Framewgts"), {.row = "lblpipecap", .unit = "Label26"}), &pwgtout},
      {"Label26", Kind::Label, "", 3330, 1060, 500, 315, note("Framewgts"), &Label26},
      {"lblfluidcap", Kind::Label, "Fluid:", 100, 1450, 850, 315, prompt("Framewgts", "fwgt")},
      {"fwgt", Kind::Field, "", 960, 1450, 780, 315, input("Framewgts", density(kit::Quantity::FluidDensity)), &fwgt},
      {"fwgtout", Kind::Label, "", 2420, 1450, 880, 315, kit::heardAs(result("Framewgts"), {.row = "lblfluidcap", .unit = "Label27"}), &fwgtout},
      {"Label27", Kind::Label, "", 3330, 1450, 500, 315, note("Framewgts"), &Label27},
      {"lblinsulcap", Kind::Label, "Insulation:", 100, 1840, 850, 315, prompt("Framewgts", "iwgt")},
      {"iwgt", Kind::Field, "", 960, 1840, 780, 315,
       {.in = "Framewgts",
        .tip = "Calcium silicate = 240 kg/m3 (15 lb/ft3).   Rockwool = 140 kg/m3 (8.7 lb/ft3).  Foam glass = 125 "
               "kg/m3 (7.8 lb/ft3).  Urethane foam = 40 kg/m3 (2.5 lb/ft3).  ",
        .back = kInputYellow, .range = density(kit::Quantity::InsulationDensity)},
       &iwgt},
      {"ithk", Kind::Field, "", 1780, 1840, 600, 315,
       {.in = "Framewgts", .accessible = "Insulation: thickness", .back = kInputYellow,
        .range = {kit::Quantity::LayerThickness, kit::Unit::Mm, kit::Unit::In}},
       &ithk},
      {"iwgtout", Kind::Label, "", 2420, 1840, 880, 315, kit::heardAs(result("Framewgts"), {.row = "lblinsulcap", .unit = "Label28"}), &iwgtout},
      {"Label28", Kind::Label, "", 3330, 1840, 500, 315, note("Framewgts"), &Label28},
      {"lblcladcap", Kind::Label, "Cladding:", 100, 2230, 850, 315, prompt("Framewgts", "cwgt")},
      {"cwgt", Kind::Field, "", 960, 2230, 780, 315,
       {.in = "Framewgts",
        .tip = "Aluminium = 2700 kg/m3 (168.5 lb/ft3).   St steel = 8000 kg/m3 (499 lb/ft3). ",
        .back = kInputYellow, .range = density(kit::Quantity::CladdingDensity)},
       &cwgt},
      {"cthk", Kind::Field, "", 1780, 2230, 600, 315,
       {.in = "Framewgts", .accessible = "Cladding: thickness", .back = kInputYellow,
        .range = {kit::Quantity::CladdingThickness, kit::Unit::Mm, kit::Unit::In}},
       &cthk},
      {"cwgtout", Kind::Label, "", 2420, 2230, 880, 315, kit::heardAs(result("Framewgts"), {.row = "lblcladcap", .unit = "Label29"}), &cwgtout},
      {"Label29", Kind::Label, "", 3330, 2230, 500, 315, note("Framewgts"), &Label29},
      {"lblnetcap", Kind::Label, "Net Weight =", 1300, 2660, 1100, 315, note("Framewgts")},
      {"netwgt", Kind::Label, "", 2420, 2660, 880, 315, kit::heardAs(result("Framewgts"), {.row = "lblnetcap", .unit = "Label30"}), &netwgt},
      {"Label30", Kind::Label, "", 3330, 2660, 500, 315, note("Framewgts"), &Label30},
      {"Cmdcalcwgt", Kind::Button, "Execute", 100, 2620, 1100, 380, in("Framewgts"), &Cmdcalcwgt},

      {"Frameequiv", Kind::Frame, "Equivalent Density", 240, 6000, 2655, 1575, {}, &Frameequiv},
      // Its last heading, set apart by wide spaces, stands over the density;
      // the words before it over the thickness.
      {"lblequivnote", Kind::Label,
       "Use with pipe-stress programs that do not have inputs for cladding mass and thk. ENTER INSUL. THK.        "
       "                            DENSITY:          ",
       120, 200, 2415, 860, {.in = "Frameequiv", .family = "Arial", .pointSize = 7, .wrap = true}},
      {"Label33", Kind::Label, "", 120, 1080, 700, 300, kit::heardAs(result("Frameequiv"), {.row = "lblequivnote#0", .unit = "Label35"}), &Label33},
      {"Label35", Kind::Label, "", 840, 1080, 400, 300, note("Frameequiv"), &Label35},
      {"Label32", Kind::Label, "", 1260, 1080, 800, 300, kit::heardAs(result("Frameequiv"), {.row = "lblequivnote#1", .unit = "Label34"}), &Label32},
      {"Label34", Kind::Label, "", 2080, 1080, 560, 300, note("Frameequiv"), &Label34},

      // The values handed to the SIF window.
      {"Frame2", Kind::Frame, "", 3120, 5280, 1815, 2055, {.hidden = true}, &Frame2},
      {"rempress", Kind::Label, "0.0", 0, 0, 0, 0, {.in = "Frame2", .laidOut = true}, &rempress},
      {"rememod", Kind::Label, "0.0", 0, 0, 0, 0, {.in = "Frame2", .laidOut = true}, &rememod},

      {"Label36", Kind::Label,
       "Intended for use in stress programs that allow data entry for insulation but not cladding, an equivalent "
       "INSULATION ONLY density will be calculated equal to insulation and cladding weight if all relevant fields "
       "are filled under 'Pipe Weights'.",
       240, 6000, 2655, 1455, kNote, &Label36},
      {"cmdprint", Kind::Button, "Add Titles and Print", 3240, 6960, 1575, 640, {}, &cmdprint},
      {"calc", Kind::Button, "", 4920, 6960, 615, 640, {.accessible = "Calculator", .tip = "Calculator"}, &calc},
      {"Label37", Kind::Label, "Calculated weights are quoted in kg/m (lb/ft) run of pipe.", 5640, 6960, 1455, 645,
       kNote, &Label37},
      // Mailboxes: the caller's tag and the layout it asked for.
      {"wherefrom", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &wherefrom},
      {"viewsetting", Kind::Label, "", 0, 0, 0, 0, {.hidden = true, .laidOut = true}, &viewsetting},
  });
  // The densities' unit shows once, in the heading over their column.
  for (QLineEdit* density : {pwgt, fwgt, iwgt, cwgt}) kit::setUnitShownBy(density, Label22);
  // The run's answer, shown in place and told at each Execute of the
  // weights: the net weight.
  kit::tellAsItAppears(netwgt);
  // The rows are plain text, so a fixed-pitch font keeps their columns in line. With neither a
  // horizontal scroll bar nor eliding, the list has to be made wide enough for its longest row,
  // which the measuring below does.
  QFont mono(QStringLiteral("Liberation Mono"));
  mono.setStyleHint(QFont::TypeWriter);
  mono.setPointSizeF(7.5);
  pipelist->setFont(mono);
  pipelist->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pipelist->setTextElideMode(Qt::ElideNone);
  // The list as wide as its longest row with the scroll bar beside it; what
  // stands right of it in its frame moves over by as much.
  const QFontMetrics fm(mono);
  int longest = 0;
  for (const QStringList& run : {pipetable::firstRun(), pipetable::secondRun()})
    for (const QString& row : run) longest = std::max(longest, fm.horizontalAdvance(row));
  // Row text, scroll bar, both frame edges and 8 pixels to spare. The growth is what this exceeds
  // the list's 2040 twips by, never below zero. At 15 twips to the pixel, a need of 200 pixels is
  // 3000 twips, so listGrowth_ becomes 960 and the shift 64 pixels.
  const int needPx = longest + pipelist->verticalScrollBar()->sizeHint().width() + 2 * pipelist->frameWidth() + 8;
  listGrowth_ = std::max(0.0, std::ceil(needPx * kit::twipsPerPixelX()) - 2040);
  const int shift = kit::twipsToPixelsX(listGrowth_);
  // Direct children only: a full search would also return the list's own inner widgets, its
  // viewport and scroll bars, and push them out of place. viewset() adds listGrowth_ again
  // whenever it places Framedata, or the frame would shrink back and cut off the moved labels.
  for (QWidget* c : Framedata->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (c != pipelist) c->move(c->x() + shift, c->y());
  pipelist->resize(pipelist->width() + shift, pipelist->height());
  Framedata->resize(Framedata->width() + shift, Framedata->height());
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
}

// Besides joining buttons to their handlers, this ties each input to the results it affects, so
// that no result stays on screen for a value that has since been edited.
void pipedata::connectHandlers() {
  connect(Optsi, &kit::OptionButton::Click, this, &pipedata::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &pipedata::Opteng_Click);
  connect(Optstd, &kit::OptionButton::Click, this, &pipedata::Optstd_Click);
  connect(Optuser, &kit::OptionButton::Click, this, &pipedata::Optuser_Click);
  connect(Optdims, &kit::OptionButton::Click, this, &pipedata::Optdims_Click);
  connect(Optprops, &kit::OptionButton::Click, this, &pipedata::Optprops_Click);
  connect(pipelist, &kit::ListBox::Click, this, &pipedata::pipelist_Click);
  connect(Cmdcalc, &QPushButton::clicked, this, &pipedata::Cmdcalc_Click);
  connect(Cmdcalcwgt, &QPushButton::clicked, this, &pipedata::Cmdcalcwgt_Click);
  connect(cmdprint, &QPushButton::clicked, this, &pipedata::cmdprint_Click);
  connect(calc, &QPushButton::clicked, this, &pipedata::calc_Click);
  connect(Command2, &QPushButton::clicked, this, &pipedata::Command2_Click);
  // Densities and layer thicknesses affect the weights alone, so the section properties stay. The
  // weights are reset before checkBox(), which may put up a message, so that old weights do not
  // stand behind it.
  for (QLineEdit* box : {pwgt, fwgt, iwgt, cwgt, ithk, cthk})
    connect(box, &QLineEdit::textChanged, this, [this, box] {
      zerowgts();
      checkBox(box);
    });
  kit::watchTyping(this, {Txtuserdia, txtuserwt});
  // A new diameter makes the properties stale as well as the weights. Execute is switched off
  // because getweights() works from the stored sectod, sectarea and sectflow, which still belong
  // to the earlier pipe; Continue switches it on again. The wall thickness below is treated in the
  // same way.
  connect(Txtuserdia, &QLineEdit::textChanged, this, [this] {
    for (QLabel* l : {pipeareaout, flowareaout, inertiaout, modulusout}) l->clear();
    zerowgts();
    Cmdcalcwgt->setEnabled(false);
    checkBox(Txtuserdia);
  });
  connect(txtuserwt, &QLineEdit::textChanged, this, [this] {
    for (QLabel* l : {pipeareaout, flowareaout, inertiaout, modulusout}) l->clear();
    Cmdcalcwgt->setEnabled(false);
    zerowgts();
    checkBox(txtuserwt);
  });
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

// Opens the window as a picker for the caller that the tag names. The tag must be written before
// viewset(), which ends in watchCaller() and looks the caller up by it. viewset() only arranges
// the frames: the rows come from Optstd_Click(), which formLoad() runs while viewsetting is still
// empty.
pipedata* pipedata::openPicker(const QString& tag) {
  auto* w = kit::form<pipedata>();
  w->wherefrom->setText(tag);
  w->viewsetting->setText(QStringLiteral("stdonly"));
  w->viewset();
  w->show();
  w->raise();
  return w;
}

void pipedata::formLoad() {
  // The menu's unit system is taken over where it names one; with any other text the option
  // checked in buildControls(), metric, stands.
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  else if (units == QLatin1String("eng")) Opteng->setValue(true);
  // The members must be zeroed before the handlers below run, since pipelist_Click() and
  // dothecalc() store their values in them.
  setzero();
  Frameequiv->hide();
  if (viewsetting->text().isEmpty()) {
    viewsetting->setText(QStringLiteral("default"));
    viewset();
    // The handlers are called directly to bring the window to its starting state, and the last one
    // decides it. Optdims_Click() sets a height of 4935 twips and hides the properties;
    // Optprops_Click() then sets 8370 and shows them. Optstd_Click() has to come before it,
    // because it fills the list that pipelist_Click() reads.
    Optdims_Click();
    if (Optsi->isChecked()) Optsi_Click();
    else Opteng_Click();
    Optstd_Click();
    Optprops_Click();
    // Hidden last, because viewset() shows this frame. The choice between dimensions and
    // properties can then not be clicked, and Optprops, checked in buildControls(), stays in
    // force.
    Framedatareqd->hide();
  }
  // The bottom row is placed from the final height, so this must follow the handlers that set it.
  // A height of 8370 twips puts the button at 7170.
  cmdprint->move(cmdprint->x(), kit::twipsToPixelsY(heightTwips() - 1200));
  calc->move(calc->x(), cmdprint->y());
  Label37->move(Label37->x(), cmdprint->y());
}

// One list serves both layouts in viewset(), so whatever the picker hides the default layout shows
// again. A control added below the table belongs here too.
QWidgetList pipedata::beyondTheTable() const {
  return {Frame1, cmdprint, calc, Label37};
}

// Arranges the window for the text in viewsetting: "default" for the whole window, "stdonly" for
// the picker, which shows just the table of standard sizes. Any other text leaves the layout as it
// is. The caller is looked up again in every case.
void pipedata::viewset() {
  const QString v = viewsetting->text();
  if (v == QLatin1String("default")) {
    Frameunits->show();
    kit::placeTwips(Frameunits, 240, 240, 2655, 1095);
    Frameuserdata->show();
    kit::placeTwips(Frameuserdata, 240, 1440, 2655, 1095);
    Framedatareqd->show();
    kit::placeTwips(Framedatareqd, 240, 2640, 2655, 1095);
    Framedata->show();
    kit::placeTwips(Framedata, 3240, 240, 3855 + listGrowth_, 2295);
    Frameuser->show();
    kit::placeTwips(Frameuser, 3240, 2640, 3855, 1095);
    kit::placeTwips(Frameprops, 240, 3840, 2655, 2055);
    kit::placeTwips(Framewgts, 3240, 3840, 3855, 3135);
    cmdprint->move(kit::twipsToPixelsX(3240), cmdprint->y());
    for (QWidget* w : beyondTheTable()) w->show();
    // Both frames follow the chosen option, so laying the window out again does not bring back
    // properties that Optdims_Click() had hidden.
    Frameprops->setVisible(Optprops->isChecked());
    Framewgts->setVisible(Optprops->isChecked());
    setHeightTwips(7365);
    setWidthTwips(7450 + listGrowth_);
  } else if (v == QLatin1String("stdonly")) {
    Frameunits->hide();
    Frameuserdata->hide();
    Framedatareqd->hide();
    kit::placeTwips(Framedata, 120, 120, 3855 + listGrowth_, 2295);
    Frameuser->hide();
    Frameequiv->move(Frameequiv->x(), kit::twipsToPixelsY(6720));
    // 3000 twips with the caption bar: the client area shows the table alone;
    // what lies beyond it is hidden, neither heard nor a Tab stop.
    for (QWidget* w : beyondTheTable()) w->hide();
    Frameprops->hide();
    Framewgts->hide();
    // 3000 less the 420 of the caption bar leaves 2580 twips. The table frame ends at 120 + 2295 =
    // 2415, so it fits with 165 to spare. Across, it ends at 120 + 3855 = 3975 of 4230, and
    // listGrowth_ widens frame and window alike.
    setHeightTwips(3000 - kCaptionBar);
    setWidthTwips(4230 + listGrowth_);
  }
  watchCaller();
}

// The picker closes with its caller, so a pick never reaches a closed window.
void pipedata::watchCaller() {
  const std::optional<PickTarget> t = targetFor(wherefrom->text());
  kit::Form* f = t ? kit::Forms::find(QString::fromLatin1(t->form)) : nullptr;
  // The same caller again needs no second connection. For a different one the old connection is
  // cut first; otherwise closing the earlier caller would still unload a picker that now serves
  // another window.
  if (f == caller_) return;
  if (caller_) disconnect(caller_, nullptr, this, nullptr);
  caller_ = f;
  if (f) connect(f, &QObject::destroyed, this, [this] { kit::Forms::unload(this); });
}

void pipedata::writeUnitCaptions(bool si) {
  // Label1 and, further down, Label13 are written first because other labels copy their text;
  // moving a copy above its source would leave it with the former unit.
  Label1->setText(si ? QStringLiteral("mm") : QStringLiteral("in."));
  Label35->setText(Label1->text());
  for (QLabel* l : {Label2, Label7, Label8}) l->setText(Label1->text());
  Label13->setText(si ? QStringLiteral("mm2") : QStringLiteral("in2"));
  Label14->setText(Label13->text());
  Label15->setText(si ? QStringLiteral("mm4") : QStringLiteral("in4"));
  Label16->setText(si ? QStringLiteral("mm3") : QStringLiteral("in3"));
  Label22->setText(si ? QStringLiteral("Dens.  (kg/m3)") : QStringLiteral("Dens. (lb/ft3)"));
  Label23->setText(si ? QStringLiteral("Thk. (mm.)") : QStringLiteral("Thk. (in.)"));
  for (QLabel* l : {Label26, Label27, Label28, Label29, Label30})
    l->setText(si ? QStringLiteral("kg/m") : QStringLiteral("lb/ft."));
  Label34->setText(si ? QStringLiteral("kg/m3") : QStringLiteral("lb/ft3."));
  // The typed pipe and weights convert; the properties, weights and the SIF
  // window (its pipe, captions and factors of the other system) close, and the
  // properties are worked again below from the converted pipe.
  kit::switchUnits(this, si,
                   {.closeResults =
                        [this] {
                          clearvals();
                          zerowgts();
                        },
                    .companions = {QString::fromLatin1(Sifcalc::kName)}});
  // Done here as well, whatever closeResults did, because the handlers are also called directly,
  // as formLoad() does for the unit already chosen. pipelist_Click() then shows the pipe in the
  // new unit: the stored inches are multiplied afresh, so repeated switching adds no rounding to a
  // standard size.
  clearvals();
  zerowgts();
  pipelist_Click();
}

void pipedata::Optsi_Click() { writeUnitCaptions(true); }
void pipedata::Opteng_Click() { writeUnitCaptions(false); }

// Goes over to the standard table: the typed boxes are greyed and emptied, the list is filled
// afresh with nothing selected, and the results are cleared. This is the one place where rows are
// put into the list.
void pipedata::Optstd_Click() {
  grey(Txtuserdia);
  grey(txtuserwt);
  Framedata->setEnabled(true);
  Frameuser->setEnabled(false);
  Framedatareqd->setEnabled(true);
  for (QLabel* l : {lblpipename, Lblpipedia, Lblwallthk}) paint(l, kit::colourOf(kResultCyan));
  Txtuserdia->clear();
  txtuserwt->clear();
  // Must follow the two clear() calls: emptying a box that held text runs its textChanged handler,
  // which switches Execute off.
  Cmdcalcwgt->setEnabled(true);
  pipelist->show();
  {
    // Signals are blocked so that clearing, filling and deselecting do not run pipelist_Click() on
    // a half-filled list. It is called once by hand afterwards, and the clearing after that
    // removes the values it wrote for an empty selection.
    const QSignalBlocker block(pipelist);
    pipelist->clear();
    pipelist->addItems(pipetable::firstRun());
    pipelist->addItems(pipetable::secondRun());
    pipelist->setCurrentRow(-1);
  }
  pipelist_Click();
  clearvals();
  zerowgts();
}

// Goes over to typed dimensions. Optprops is forced on because Cmdcalc_Click() works nothing
// without it, and the frame with that choice is disabled. The list is hidden with its rows still
// in it, which is why pipelist_Click() checks Optuser before reading a selection.
void pipedata::Optuser_Click() {
  Framedata->setEnabled(false);
  Frameuser->setEnabled(true);
  Framedatareqd->setEnabled(false);
  Optprops->setValue(true);
  for (QLabel* l : {lblpipename, Lblpipedia, Lblwallthk}) {
    grey(l);
    l->clear();
  }
  pipelist->hide();
  paint(Txtuserdia, kit::colourOf(kInputYellow));
  paint(txtuserwt, kit::colourOf(kInputYellow));
  clearvals();
  zerowgts();
}

// Resizes and centres the window in the default layout alone, so the option handlers cannot
// stretch a picker beyond its table.
void pipedata::centreAtHeight(double height) {
  if (viewsetting->text() != QLatin1String("default")) return;
  setHeightTwips(height);
  kit::centreOnMenu(this);
}

void pipedata::Optdims_Click() {
  centreAtHeight(4935);
  Frameprops->hide();
  Framewgts->hide();
  clearvals();
}

void pipedata::Optprops_Click() {
  centreAtHeight(8370);
  Frameprops->show();
  Framewgts->show();
  pipelist_Click();
}

// Takes the selected row as the current pipe. On its own the window shows the size and works out
// properties and weights; as a picker it skips that and passes the pipe to the caller. It is also
// called without a click, after a change of units or data source, and then the row may be empty.
void pipedata::pipelist_Click() {
  // The list is hidden with user dimensions; its selection then names no pipe.
  const QString row = Optuser->isChecked() ? QString() : pipelist->text();
  const pipetable::PipeRow r = pipetable::readRow(row);
  lblpipename->setText(r.name);
  if (wherefrom->text().isEmpty()) {
    clearvals();
    zerowgts();
    sectod = r.od;
    sectwall = r.wall;
    // The table is in inches, so the factor is applied to the displayed text only and sectod stays
    // as read: 4.5 in. is shown as 114.3 in metric.
    const double f = kit::units::lengthFactor(!Opteng->isChecked());
    Lblpipedia->setText(kit::generalText(sectod * f));
    Lblwallthk->setText(kit::generalText(sectwall * f));
    if (Optprops->isChecked()) {
      dothecalc();
      Cmdcalcwgt_Click();
    }
  }
  // Set again because clearvals() above blanked the name along with the other labels. The diameter
  // and wall are stored here too, since a picker skips the block above and handOver() needs them.
  lblpipename->setText(r.name);
  sectod = r.od;
  sectwall = r.wall;
  // Has to stay the last step, as handOver() may unload this window. An empty row, as when the
  // list has just been filled, hands nothing over and leaves the picker open.
  if (!row.isEmpty()) handOver();
}

// Writes the picked pipe into the fields the caller's target names, then closes the picker. There
// are three ways: safety valve tags get labels and run the caller's own procedures, "compdims"
// gets a diameter alone, and other tags get two text boxes. Each ends by unloading this window, so
// afterwards only local variables are used.
void pipedata::handOver() {
  const std::optional<PickTarget> t = targetFor(wherefrom->text());
  if (!t) return;
  kit::Form* f = kit::Forms::find(QString::fromLatin1(t->form));
  if (!f || (caller_ && caller_ != f)) {
    // The caller has closed since it opened the picker: nothing to hand back.
    kit::Forms::unload(this);
    return;
  }
  const QString& tag = t->tag;
  // These labels receive inches whatever units the caller shows, since this branch returns before
  // the conversion below. The texts must be in place before the caller's procedures run, the
  // pipe's first and the wall's second.
  if (tag.startsWith(QLatin1String("psv"))) {
    const bool in = tag == QLatin1String("psvinlet");
    member<QLabel>(f, t->name)->setText(lblpipename->text());
    member<QLabel>(f, t->dia)->setText(kit::generalText(sectod));
    member<QLabel>(f, t->wall)->setText(kit::generalText(sectwall));
    run(f, in ? "getinpipe_Click" : "getoutpipe_Click");
    run(f, in ? "getinwall_Click" : "getoutwall_Click");
    f->repaint();
    kit::Forms::unload(this);
    f->show();
    f->raise();
    return;
  }
  // Callers that get this far must have an Optsi button, because it decides the unit of the values
  // they are given.
  const bool si = isSi(f);
  if (si) {
    // Converted in place, which breaks the rule that sectod holds inches; that is acceptable only
    // because every path from here unloads the window.
    sectod *= kit::units::kMmPerIn;
    sectwall *= kit::units::kMmPerIn;
  }
  if (tag == QLatin1String("compdims")) {
    // Shown to its pattern, handed over unrounded for the trunnion lengths.
    const QString shown = kit::Format(sectod, si ? QStringLiteral("#.0") : QStringLiteral("#.000"));
    if (auto* fittings = qobject_cast<compdims*>(f)) fittings->setDimension(QString::fromLatin1(t->dia), sectod, shown);
    else member<QLabel>(f, t->dia)->setText(shown);
    run(f, "redcomps");
  } else {
    // A caller that comes this way must name two text boxes in its target, the diameter first and
    // the wall second.
    member<QLineEdit>(f, t->dia)->setText(kit::generalText(sectod));
    member<QLineEdit>(f, t->wall)->setText(kit::generalText(sectwall));
  }
  kit::Forms::unload(this);
}

// Blanks the pipe's name, size, properties and the values kept for the SIF window. Typed
// dimensions are emptied only while the standard table is in use, so with user dimensions they
// survive a change of units. The sect members are not touched: clearing the labels does not forget
// the section behind them.
void pipedata::clearvals() {
  const bool user = Optuser->isChecked();
  if (user)
    for (QLabel* l : {Lblpipedia, Lblwallthk, lblpipename}) l->clear();
  if (Optstd->isChecked()) {
    Txtuserdia->clear();
    txtuserwt->clear();
  }
  for (QLabel* l : {pipeareaout, flowareaout, inertiaout, modulusout, lblpipename, Lblpipedia,
                    Lblwallthk, rempress, rememod})
    l->clear();
}

// Passing false adds no refusal of negatives by this window; a minus sign is judged by the field's
// own band.
void pipedata::checkBox(QLineEdit* box) { checkEntry(box, false); }

// The frame and the note occupy the same place, at 240, 6000, so exactly one of them is switched
// on at a time.
void pipedata::showEquivalent(bool on) {
  Frameequiv->setVisible(on);
  Label36->setVisible(!on);
}

// Continue, for typed dimensions. A diameter of 100 with a wall of 5 goes on to the range check,
// the properties and the weights. With a wall of 60 there is no bore and refuseNoBore() reports
// it. With a wall of 0 the weights are reset without a message, as the entry is simply not
// complete.
void pipedata::Cmdcalc_Click() {
  Cmdcalcwgt->setEnabled(true);
  if (!Optprops->isChecked()) return;
  const double d = kit::Val(Txtuserdia->text());
  const double t = kit::Val(txtuserwt->text());
  if (pipesection::isPipe(d, t)) {
    if (refusedOutOfRange(Frameuser)) {
      zerowgts();
      for (QLabel* l : {inertiaout, modulusout, pipeareaout, flowareaout}) l->clear();
      return;
    }
    if (dothecalc()) {
      Cmdcalcwgt_Click();
      return;
    }
    // dothecalc() has already cleared the properties, so only the weights are left to reset.
    zerowgts();
    return;
  }
  // No section: no weights either, so nothing of an earlier pipe is shown.
  zerowgts();
  if (d > 0 && t > 0) refuseNoBore();
}

// Called by Continue and by the SIF button once both dimensions are above zero but isPipe()
// rejects them. Both boxes are named in the refusal, since either one may hold the mistyped value.
void pipedata::refuseNoBore() {
  // The cursor goes where the message points.
  const kit::FieldRefusal r =
      kit::conflictRefusal(this, {QStringLiteral("txtuserwt"), QStringLiteral("Txtuserdia")}, QStringLiteral("txtuserwt"),
                           QString::fromLatin1(kit::reasons::kWallInsideDiameter), Optsi->isChecked());
  kit::focusRefused(r);
  kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
}

// The weights worked, by Execute, by Continue for a pipe of the user's own
// or by a pipe picked: told again though they read as before.
void pipedata::Cmdcalcwgt_Click() {
  if (showWeights()) kit::sayAgainWhenDrawn(netwgt);
}

// Returns true only when the weights on screen belong to the present inputs. Each failure has
// already been reported to the user, so callers such as cmdprint_Click() just stop.
bool pipedata::showWeights() {
  // The densities and thicknesses are held to their ranges before any weight
  // is worked: no weight stands for a refused value, and a density of 1e308
  // or an insulation of 1e-300 is named in its own field, not as weights
  // that cannot be calculated.
  if (refusedOutOfRange(Framewgts)) {
    zerowgts();
    return false;
  }
  if (!getweights()) return false;
  // The equivalent density needs both layers, so all four values must be above zero. Nothing has
  // to be hidden otherwise: an edit to any of these boxes runs zerowgts(), which takes the frame
  // away. The thickness shown is the insulation's own, since only the density is adjusted.
  if (kit::Val(iwgt->text()) > 0 && kit::Val(cwgt->text()) > 0 && kit::Val(ithk->text()) > 0 &&
      kit::Val(cthk->text()) > 0) {
    showEquivalent(true);
    Label33->setText(kit::Format(kit::Val(ithk->text()), QStringLiteral(" ###.00")));
  }
  return true;
}

// A report always shows the section of the dimensions on screen.
bool pipedata::sectionForPrint() {
  // A standard pipe is tested by its stored size and needs a selected row; typed dimensions are
  // tested as they stand in the boxes. Each pair shares one unit, inches or the window's.
  const bool ok = Optstd->isChecked()
                      ? !pipelist->text().isEmpty() && pipesection::isPipe(sectod, sectwall)
                      : pipesection::isPipe(kit::Val(Txtuserdia->text()), kit::Val(txtuserwt->text()));
  if (!ok) {
    kit::msgBox(kNoSection, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
    return false;
  }
  // Only typed values need the range check. dothecalc() then renews the section, so the report
  // does not depend on Continue having been pressed after the last edit.
  if (!Optstd->isChecked() && refusedOutOfRange(Frameuser)) return false;
  return dothecalc();
}

void pipedata::cmdprint_Click() {
  // Weights that cannot be calculated are said, and nothing is printed.
  if (!sectionForPrint() || !showWeights()) return;
  Printdata::open(QString::fromLatin1(kName), cmdprint);
}

void pipedata::calc_Click() { kit::showCalculatorBeside(this); }

// Opens the SIF window with the pipe shown here, or explains what is lacking. The size is passed
// as displayed text, in this window's units, which is why a change of units closes that window.
void pipedata::Command2_Click() {
  QString note;
  QLineEdit* missing = nullptr;
  const bool std = Optstd->isChecked();
  if (std) {
    // Written as "not above zero" so that the blank label of an unselected pipe is caught together
    // with a zero.
    if (!(kit::Val(Lblpipedia->text()) > 0)) note = QStringLiteral("Standard pipesize not selected");
  } else if (Optuser->isChecked()) {
    const double d = kit::Val(Txtuserdia->text()), t = kit::Val(txtuserwt->text());
    if (d <= 0) note = QStringLiteral("Pipe diameter not entered"), missing = Txtuserdia;
    else if (t <= 0) note = QStringLiteral("Pipe wall thickness not entered"), missing = txtuserwt;
    else if (!pipesection::isPipe(d, t)) return refuseNoBore();
  }
  if (!note.isEmpty()) {
    if (missing) kit::focusAfterMessage(missing);
    kit::msgBox(note, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
    return;
  }
  if (!std && refusedOutOfRange(Frameuser)) return;
  auto* s = kit::Forms::find<Sifcalc>();
  // Remembered before the window is created, because afterwards the two cases look alike and
  // takePipe() is meant for a window that was already open.
  const bool fresh = !s;
  if (fresh) s = kit::form<Sifcalc>();
  s->Label6->setText(std ? Lblpipedia->text() : Txtuserdia->text());
  s->Label7->setText(std ? Lblwallthk->text() : txtuserwt->text());
  // Open already: the new pipe replaces the old one and the factors follow it.
  if (!fresh) s->takePipe();
  s->show();
  s->raise();
}

// Works out the section of the current pipe, stores it in the sect members and shows it; false
// means no section, with members and labels cleared. Diameters are brought to inches first: typed
// metric values of 100 and 5 give a bore of 90, so d is about 3.937 and id about 3.543. The
// results come back in the displayed unit, as the si argument asks.
bool pipedata::dothecalc() {
  const bool si = Optsi->isChecked();
  double d = 0, id = 0;
  if (!Optstd->isChecked()) {
    d = kit::Val(Txtuserdia->text());
    id = d - 2 * kit::Val(txtuserwt->text());
    if (si) {
      d /= kit::units::kMmPerIn;
      id /= kit::units::kMmPerIn;
    }
    // getweights() reads sectod as the pipe's outside diameter, so a typed pipe has to be stored
    // in inches just like a standard one.
    sectod = d;
  } else {
    d = sectod;
    id = sectod - 2 * sectwall;
  }
  sectid = id;
  // The wall is recovered from diameter and bore, half their difference. A wall of zero or less
  // gives a bore no smaller than the diameter and is passed as 0.
  if (!Optstd->isChecked() && !pipesection::isPipe(d, d > id ? (d - id) / 2 : 0)) {
    // Not a pipe: no properties rather than meaningless ones.
    sectarea = sectflow = sectinertia = sectmodulus = 0;
    for (QLabel* l : {inertiaout, modulusout, pipeareaout, flowareaout}) l->clear();
    return false;
  }
  const pipesection::Section s = pipesection::sectionProperties(d, id, si);
  // Zeroing the members matters as much as blanking the labels, since the weights and the report
  // read the members.
  if (!s.fatal.isEmpty()) {
    sectarea = sectflow = sectinertia = sectmodulus = 0;
    for (QLabel* l : {inertiaout, modulusout, pipeareaout, flowareaout}) l->clear();
    kit::msgBox(s.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
    return false;
  }
  sectarea = s.area;
  sectflow = s.flow;
  sectinertia = s.inertia;
  sectmodulus = s.modulus;
  inertiaout->setText(pipesection::propertyText(sectinertia));
  modulusout->setText(pipesection::propertyText(sectmodulus));
  pipeareaout->setText(pipesection::propertyText(sectarea));
  flowareaout->setText(pipesection::propertyText(sectflow));
  return true;
}

// Works out the weights from the boxes and the section dothecalc() stored last, so that must have
// run for the current pipe. The units are mixed: sectod is in inches, while sectarea and sectflow
// are in the displayed system, as are the densities and thicknesses.
bool pipedata::getweights() {
  for (QLabel* l : {pwgtout, fwgtout, iwgtout, cwgtout}) l->setText(QStringLiteral("0"));
  pipesection::WeightInput in;
  in.pipeDensity = kit::Val(pwgt->text());
  in.fluidDensity = kit::Val(fwgt->text());
  in.insulDensity = kit::Val(iwgt->text());
  in.insulThk = kit::Val(ithk->text());
  in.cladDensity = kit::Val(cwgt->text());
  in.cladThk = kit::Val(cthk->text());
  const pipesection::Weights w = pipesection::pipeWeights(in, sectod, sectarea, sectflow, Optsi->isChecked());
  // On failure the weights are left blank rather than "0", which zerowgts() uses for weights not
  // yet worked, and the equivalent density is dropped so the report cannot print an earlier one.
  if (!w.fatal.isEmpty()) {
    insulod = cladod = eqdensity = 0;
    for (QLabel* l : {pwgtout, fwgtout, iwgtout, cwgtout, netwgt}) l->clear();
    showEquivalent(false);
    kit::msgBox(w.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
    return false;
  }
  insulod = w.insulod;
  cladod = w.cladod;
  eqdensity = w.eqdensity;
  pwgtout->setText(pipesection::weightText(kit::Val(w.pipe)));
  fwgtout->setText(pipesection::largeWeightText(kit::Val(w.fluid)));
  iwgtout->setText(pipesection::weightText(kit::Val(w.insul)));
  cwgtout->setText(pipesection::weightText(kit::Val(w.clad)));
  netwgt->setText(pipesection::largeWeightText(kit::Val(w.net)));
  Label32->setText(pipesection::densityText(eqdensity));
  return true;
}

// Checks the fields of one frame against their bands; true means a value was refused and the user
// has been told. Checking by frame lets Continue judge the pipe's size first, before the densities
// are looked at.
bool pipedata::refusedOutOfRange(const QWidget* frame) {
  const auto r = kit::checkFieldRanges(frame, Optsi->isChecked());
  if (!r) return false;
  kit::focusRefused(*r);
  kit::msgBox(r->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Warning"));
  return true;
}

// Resets the displayed weights and hides the equivalent density. insulod, cladod and eqdensity
// keep their values until getweights() next runs, so they must not be read without running it
// first.
void pipedata::zerowgts() {
  for (QLabel* l : {pwgtout, fwgtout, iwgtout, cwgtout, netwgt}) l->setText(QStringLiteral("0"));
  showEquivalent(false);
}

void pipedata::setzero() {
  sectod = sectwall = sectid = 0;
  sectarea = sectflow = sectinertia = sectmodulus = 0;
  insulod = cladod = eqdensity = 0;
}

void pipedata::unloadCompanions() {
  // Its own title dialog only: a module's, open beside the picker, stays.
  if (auto* titles = kit::Forms::find<Printdata>(); titles && titles->source() == QLatin1String(kName))
    kit::Forms::unload(titles);
  kit::Forms::unload(QStringLiteral("Calculator"));
  kit::Forms::unload(QString::fromLatin1(Sifcalc::kName));
}

// Any change of size closes the companions, including those that viewset() and centreAtHeight()
// cause, so a companion should be opened only after the window has its size.
void pipedata::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  unloadCompanions();
}

void pipedata::changeEvent(QEvent* e) {
  kit::Form::changeEvent(e);
  // Minimising, maximising and restoring arrive as a state change, and minimising need not bring a
  // resize event, so the state is watched as well.
  if (e->type() == QEvent::WindowStateChange) unloadCompanions();
}

void pipedata::formUnload() {
  unloadCompanions();
  // Only a window opened on its own gives the menu back. A picker has a tag in wherefrom, and its
  // caller is still at work when the picker closes.
  if (wherefrom->text().isEmpty()) kit::menuFreeAllButtons();
}


namespace {

// Areas above 1,000,000 go into exponent form to keep the line short, as a large pipe in mm2 can
// need; 1,000,000 itself and anything less is written plainly with up to two decimals.
QString reportArea(double v) {
  return v > 1e6 ? kit::Format(v, QStringLiteral(" 0.####### e+##")) : kit::Format(v, QStringLiteral(" #######.##"));
}

// One report line at y twips (times the page scale): items at tab columns.
void reportLine(kit::Canvas& c, double y, double scale,
                std::initializer_list<std::pair<int, QString>> items) {
  c.setCurrentY(static_cast<float>(y * scale));
  for (const auto& [column, text] : items) {
    c.tab(column);
    c.printText(text);
  }
  c.newLine();
}

// A title line of the print-title dialog ("" once it has gone).
QString titleLine(QLineEdit* (Printdata::*box)() const) {
  const auto* p = kit::Forms::find<Printdata>();
  return p ? (p->*box)()->text() : QString();
}

}  // namespace

// Prints the report once the titles are entered. Section and weights are worked again before the
// page starts, because the properties are printed from the members but the weights from the
// labels, and both must match the dimensions printed above them.
void pipedata::Hardcopy() {
  // The report shows the section of the dimensions on screen, or nothing.
  if (!sectionForPrint()) return;
  Cmdcalcwgt_Click();
  const bool eng = Opteng->isChecked();
  const QString length = eng ? QStringLiteral(" in.") : QStringLiteral(" mm.");
  const QString area = eng ? QStringLiteral(" in2.") : QStringLiteral(" mm2.");
  const QString inertia = eng ? QStringLiteral("in4.") : QStringLiteral("mm4.");
  const QString modulus = eng ? QStringLiteral("in3.") : QStringLiteral("mm3.");
  const QString density = eng ? QStringLiteral("lb/ft3.") : QStringLiteral("kg/m3.");
  const QString weight = eng ? QStringLiteral("lb/ft.") : QStringLiteral("kg/m");
  const bool std = Optstd->isChecked();
  const QString dia = std ? Lblpipedia->text() : Txtuserdia->text();
  const QString wall = std ? Lblwallthk->text() : txtuserwt->text();

  // The report page prints its header as it starts and gives the page scale.
  const double s = app::startReportPage(QStringLiteral("WEIGHT OF PIPE, CONTENTS, INSULATION AND CLADDING."));
  kit::PagePrinter& printer = kit::printer();
  kit::Canvas& c = printer.page();

  reportLine(c, 2000, s, {{20, titleLine(&Printdata::Txttitl1)}});
  reportLine(c, 2300, s, {{20, titleLine(&Printdata::txttitl2)}});
  c.setFontName(QStringLiteral("Arial"));
  c.print(QStringLiteral(" "));
  c.setFontBold(true);
  c.setFontSize(10);
  if (std) reportLine(c, 2700, s, {{40, QStringLiteral("PIPE NAME:              ") + lblpipename->text()}});
  reportLine(c, 3100, s, {{40, QStringLiteral("PIPE DIAMETER:      ") + dia + length}});
  reportLine(c, 3500, s, {{40, QStringLiteral("WALL THICKNESS:  ") + wall + length}});
  c.setFontSize(10);
  c.setFontBold(false);
  const QString rule = QString(15, QLatin1Char(' ')) + QString(86, QLatin1Char('_'));
  // Draws a rule and leaves bold on for the heading that follows, so the text after each heading
  // has to switch it off again.
  auto ruleAt = [&](double y) {
    reportLine(c, y, s, {{1, rule}});
    c.print(QStringLiteral(" "));
    c.setFontBold(true);
  };
  ruleAt(4000);
  reportLine(c, 4500, s, {{12, QStringLiteral("PIPE PROPERTIES:")}});
  c.setFontBold(false);
  reportLine(c, 5000, s, {{42, QStringLiteral("Pipe Area   :") + reportArea(sectarea) + area}});
  reportLine(c, 5300, s, {{42, QStringLiteral("Flow Area  :") + reportArea(sectflow) + area}});
  const QString sci = QStringLiteral(" 0.####### e+##");
  reportLine(c, 5600, s, {{42, QStringLiteral("Inertia I      :") + kit::Format(sectinertia, sci) + QStringLiteral(" ") + inertia}});
  reportLine(c, 5900, s, {{42, QStringLiteral("Modulus Z  :") + kit::Format(sectmodulus, sci) + QStringLiteral(" ") + modulus}});
  ruleAt(6200);
  reportLine(c, 6700, s, {{12, QStringLiteral("WEIGHTS:")}});
  c.setFontBold(false);
  reportLine(c, 7200, s, {{42, QStringLiteral("Density")}, {60, QStringLiteral("Thickness")}, {83, QStringLiteral("Weight")}});
  reportLine(c, 7400, s, {{42, density}, {62, length}, {83, weight}});
  reportLine(c, 7800, s, {{20, QStringLiteral("Pipe Only")}, {42, pwgt->text()}, {62, wall}, {82, pwgtout->text()}});
  reportLine(c, 8100, s, {{20, QStringLiteral("Fluid ")}, {42, fwgt->text()}, {82, fwgtout->text()}});
  reportLine(c, 8400, s, {{20, QStringLiteral("Insulation")}, {42, iwgt->text()}, {62, ithk->text()}, {82, iwgtout->text()}});
  reportLine(c, 8700, s, {{20, QStringLiteral("Cladding")}, {42, cwgt->text()}, {62, cthk->text()}, {82, cwgtout->text()}});
  ruleAt(9000);
  reportLine(c, 9500, s, {{65, QStringLiteral("Net Weight:  ") + netwgt->text() + QStringLiteral(" ") + weight}});
  c.setFontBold(false);
  // The equivalent values take up 10000 to 10800, which moves the closing line from 10000 down to
  // 11100. Without them it follows the net weight directly.
  if (eqdensity > 0) {
    c.print(QStringLiteral(" "));
    reportLine(c, 10000, s, {{20, QStringLiteral("Equivalent properties of INSULATION ONLY equal to cladding + insulation:")}});
    reportLine(c, 10200, s, {{20, QStringLiteral("For use with pipe-stress programs which do not cater for cladding properties.")}});
    reportLine(c, 10500, s, {{42, QStringLiteral("Equivalent Thickness  = ") + ithk->text() + length}});
    reportLine(c, 10800, s, {{42, QStringLiteral("Equivalent Density      = ") + pipesection::densityText(eqdensity) + QStringLiteral(" ") + density}});
    reportLine(c, 11100, s, {{12, QStringLiteral("End of Calculation")}});
    c.print(QStringLiteral(" "));
  } else {
    reportLine(c, 10000, s, {{12, QStringLiteral("End of Calculation")}});
  }
  app::endReportPage();
  // The title lines are read from this dialog while printing, so it may be closed only now.
  kit::Forms::unload(QStringLiteral("Printdata"));
}
