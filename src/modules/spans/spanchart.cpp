// The span window: span chart rows, common properties, sloping line inputs
// and its results panel. No arithmetic here: Execute reads the fields into
// spans::Entered, runs spancalc and shows spancaptionscalc's sheets.
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "datafiles/filemanager.h"
#include "kit/format.h"
#include "kit/pageprinter.h"
#include "kit/ui/accessible.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "modules/spans/spancaptionscalc.h"
#include "modules/spans/spanwindows.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;
using namespace spans;

namespace {

// The three input frames start hidden or disabled and so spell out their own looks; this one
// serves the frames that can be used from the start. Controls placed inside a bold frame mostly
// ask for Face::Plain themselves.
const kit::Look kBoldFrame{.bold = kit::Face::Bold};

// Field ranges in the window's units: SI mm, kg/m3, MPa; English in., lb/ft3,
// psi and 10^6 psi.
// Densities held to their materials' real ranges: pipe of metal or plastic,
// contents, insulation and cladding (0: none).
constexpr kit::FieldRange kPipeDensity{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kFluidDensity{Quantity::FluidDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kInsulationDensity{Quantity::InsulationDensity, Unit::KgM3, Unit::LbFt3};
constexpr kit::FieldRange kCladdingDensity{Quantity::CladdingDensity, Unit::KgM3, Unit::LbFt3};
// One range serves both the contact length and the contact width, so a change here moves the
// limits of dimlin and dimbin together.
constexpr kit::FieldRange kSupport{Quantity::SupportDimension, Unit::Mm, Unit::In};
// For slpdo, where a diameter is required: unlike kRowDiameter it does not set zeroIsNone, because
// a sloping line has no unused rows that a zero could stand for.
constexpr kit::FieldRange kDiameter{Quantity::PipeDiameter, Unit::Mm, Unit::In};
// A size row's diameter, 0 where the rows end (an empty row's nominal size
// gives 0).
constexpr kit::FieldRange kRowDiameter{.quantity = Quantity::PipeDiameter, .si = Unit::Mm, .eng = Unit::In,
                                       .zeroIsNone = true};
// Shared by the chart's wall boxes and the sloping line's slwt. It does not set zeroIsNone either,
// so a zero wall is not declared to mean an empty entry as a zero row diameter is.
constexpr kit::FieldRange kWall{Quantity::PipeWallThickness, Unit::Mm, Unit::In};
// The modulus band starts at 250 MPa, above which every pipe metal's modulus
// typed in GPa lies: a plastic's long-term (creep) modulus below it cannot be
// told from that slip, so the refusal says why and where such spans come from.
constexpr kit::FieldRange kModulus{
    .quantity = Quantity::ModulusWithPlastics,
    .si = Unit::MPaE,
    .eng = Unit::Msi,
    .adviceBelow = "A plastic's long-term (creep) modulus below 250 MPa (0.036 x 10^6 psi), such as "
                   "polyethylene's at 50 years (about 100 to 200 MPa), is outside what this window takes: it "
                   "cannot be told from a metal's modulus in GPa typed as MPa. Take such a pipe's support spacing "
                   "from its maker's tables."};

// The common inputs of Frame3, top to bottom: field, caption label, caption,
// unit label (nullptr for the free-text names) and the field's range.
struct CommonRow {
  // Name given to the edit box. The caption label uses the same name as its prompts value, which
  // ties the two together, so both follow a rename made here.
  const char* field;
  const char* label;
  const char* caption;
  // A null pointer does two things in buildControls: no unit label is made, and the box becomes
  // 1095 twips wide instead of 855.
  const char* unit;
  kit::FieldRange range;
};
// The order is binding. A row's index sets its height in Frame3 and also picks the member pointer
// from the commons array in buildControls, which lists the same seventeen fields in the same
// order. A row added, removed or moved here needs the same change there, or a member would point
// at another row's box.
const CommonRow kCommonRows[] = {
    {"pipspec", "Label1", "Pipe Spec. Name", nullptr, {Quantity::Text}},
    {"pipename", "Label28", "Pipe description", nullptr, {Quantity::Text}},
    {"pipedensin", "Label26", "Pipe Density", "Label27", kPipeDensity},
    {"corin", "Label15", "Corrosion Allw.", "Label11", {Quantity::Allowance, Unit::Mm, Unit::In}},
    {"tolin", "Label14", "Tolerance:", "Label2",
     {.quantity = Quantity::MillTolerance, .adviceBelow = kit::kToleranceInPercent}},
    {"stressin", "Label16", "Allowable Stress Sh:", "Label12", {Quantity::AllowableStress, Unit::MPa, Unit::Psi_S}},
    {"modin", "Label17", "Young's Modulus Eh:", "Label13", kModulus},
    {"liqdensin", "Label24", "Fluid Density", "Label25", kFluidDensity},
    {"insulname", "Label8", "Insulation Type", nullptr, {Quantity::Text}},
    {"insuldensin", "Label4", "Insulation Density:", "Label6", kInsulationDensity},
    {"insulthkin", "Label5", "Insulation Thickness:", "Label7", {Quantity::LayerThickness, Unit::Mm, Unit::In}},
    {"cladname", "Label29", "Cladding Type", nullptr, {Quantity::Text}},
    {"claddensin", "Label31", "Cladding Density:", "Label32", kCladdingDensity},
    {"cladthkin", "Label30", "Cladding Thickness:", "Label33", {Quantity::CladdingThickness, Unit::Mm, Unit::In}},
    {"dimlin", "Label19", "Suppt. Contact Length", "Label22", kSupport},
    {"dimbin", "Label20", "Suppt. Contact Width", "Label23", kSupport},
    {"deflin", "Label18", "Max Mid-span Defl.", "Label21", {Quantity::Deflection, Unit::Mm, Unit::In}},
};

// Unit captions: label, English, SI.
struct UnitCaption {
  const char* label;
  // English stands before SI here, the reverse of the order in FieldRange, so entries cannot be
  // copied across from one kind of table to the other without swapping them.
  const char* eng;
  const char* si;
};
// unitHandler walks this table and looks up the labels by name from the window, so an entry must
// name a label that buildControls makes. The tolerance is a percentage in both systems and has the
// same text twice. The nominal size units, Label39 and Label44, are left out because they read
// "in." in both systems.
const UnitCaption kUnitCaptions[] = {
    {"Label2", "%", "%"},
    {"Label6", "lb/ft3", "kg/m3"},  {"Label32", "lb/ft3", "kg/m3"}, {"Label25", "lb/ft3", "kg/m3"},
    {"Label27", "lb/ft3", "kg/m3"}, {"Label7", "in.", "mm"},        {"Label33", "in.", "mm"},
    {"Label11", "in.", "mm"},       {"Label12", "psi.", "MPa"},     {"Label13", "*10^6 psi.", "MPa"},
    {"Label21", "in.", "mm"},       {"Label22", "in.", "mm"},       {"Label23", "in.", "mm"},
    {"Label40", "in.", "mm"},       {"Label41", "in.", "mm"},       {"Label42", "in.", "mm"},
    {"Label43", "in.", "mm"},       {"Label47", "in.", "mm"},       {"Label48", "in.", "mm"},
    {"Label50", "ft. per 100ft.", "m per 100m"}, {"Label83", "ft. per 100ft.", "m per 100m"},
    {"Label85", "ft. per 100ft.", "m per 100m"}, {"Label53", "in.", "mm"},
    {"Label82", "ft.", "m"},        {"Label84", "ft.", "m"},        {"Label87", "lb/ft.", "kg/m"},
    {"Label88", "lb/ft.", "kg/m"},
};

// Frame8's check labels: caption label, caption, value label.
const char* const kCheckLabels[][3] = {
    {"Label58", "ikel", "Label59"},          {"Label60", "ekel", "Label61"},
    {"Label62", "wgt p ft", "Label63"},      {"Label64", "wgt pi ft", "Label65"},
    {"Label70", "spanps ft", "Label71"},     {"Label72", "spanpis ft", "Label73"},
    {"Label74", "spanpf ft", "Label75"},     {"Label76", "spanpif ft", "Label77"},
};

}  // namespace

// The order matters: connectHandlers uses the member pointers that buildControls fills in, and the
// unit system callback reads Optsi through si(). The callback asks at the time it is called, so it
// follows a later switch of units without being declared again.
spanchart::spanchart() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Pipe Span Calculation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11880);
  setHeightTwips(8184);
  buildControls();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return si(); });
}

// Builds from the outside in: the frames come first, because their pointers are the parents for
// the later build calls. Frame2 and Frame5 have the same rectangle and both start hidden; the two
// action buttons show one and hide the other. No signal is connected yet, so setting texts and
// checked options here runs none of this window's handlers.
void spanchart::buildControls() {
  kit::build(this, {
      {"Frame1", Kind::Frame, "Select units", 120, 120, 1575, 855, kBoldFrame, &Frame1},
      {"Frame4", Kind::Frame, "Select action", 120, 1080, 1575, 1695, kBoldFrame, &Frame4},
      {"Frame6", Kind::Frame, "End Conditions", 120, 2880, 1575, 2055, kBoldFrame, &Frame6},
      {"Frame7", Kind::Frame, "Sloping Line", 120, 5040, 1575, 1815, {.bold = kit::Face::Bold, .hidden = true},
       &Frame7},
      {"Frame3", Kind::Frame, "Common Properties", 1800, 120, 3975, 7815,
       {.bold = kit::Face::Bold, .disabled = true}, &Frame3},
      {"Frame2", Kind::Frame, "Span Chart Pipe Sizes", 5880, 1440, 5895, 5655,
       {.bold = kit::Face::Bold, .hidden = true}, &Frame2},
      {"Frame5", Kind::Frame, "Pocket Free Sloping Line", 5880, 1440, 5895, 5655,
       {.bold = kit::Face::Bold, .hidden = true}, &Frame5},
      {"titl1", Kind::Field, "Project  / Description", 5880, 240, 5895, 285,
       {.accessible = "Project title", .range = {Quantity::Text}},
       &titl1},
      {"titl2", Kind::Field, "Calculation Details", 5880, 600, 5895, 285,
       {.accessible = "Calculation details", .range = {Quantity::Text}},
       &titl2},
      {"filename", Kind::Label, "File name", 5880, 960, 5895, 255, {.accessible = "File name"}, &filename},
      {"calctype", Kind::Label, "calctype", 5880, 7440, 300, 255, {.accessible = "Calculation kind", .hidden = true},
       &calctype},
      {"Comexec", Kind::Button, "Execute", 6240, 7440, 855, 495, {}, &Comexec},
      {"Command4", Kind::Button, "", 7440, 7440, 735, 495, {.accessible = "Help", .tip = "Help"}, &Command4},
      {"Command5", Kind::Button, "", 8280, 7440, 735, 495, {.accessible = "Calculator", .tip = "Calculator"},
       &Command5},
      {"Command6", Kind::Button, "", 9120, 7440, 735, 495, {.accessible = "Open file", .tip = "Open file"},
       &Command6},
      {"Command7", Kind::Button, "", 9960, 7440, 735, 495, {.accessible = "Save file", .tip = "Save file"},
       &Command7},
      {"Clear", Kind::Button, "Clear", 10800, 7440, 735, 495, {}, &Clear},
  });
  Command4->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  Command5->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Command6->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command7->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  for (QPushButton* b : {Command4, Command5, Command6, Command7}) b->setIconSize(QSize(32, 32));

  const kit::Look plain{.bold = kit::Face::Plain};
  // The options take the frame's whole inner width, so that "Metric (SI)"
  // keeps room beside its mark in a wider face than Arial's.
  kit::build(Frame1, {
      {"Optsi", Kind::Option, "Metric (SI)", 60, 240, 1455, 255, plain, &Optsi},
      {"Opteng", Kind::Option, "English", 60, 500, 1455, 255, plain, &Opteng},
  });
  kit::build(Frame4, {
      {"Command2", Kind::Button, "Create Span Chart", 120, 360, 1335, 495, {.bold = kit::Face::Plain, .wrap = true},
       &Command2},
      {"Command3", Kind::Button, "Pocket Free Sloping Line", 120, 1080, 1335, 495,
       {.bold = kit::Face::Plain, .wrap = true}, &Command3},
  });
  // The captions wrap inside their design widths, as the option and button
  // captions did on the design; the accessible names keep the one-line text.
  auto wrapAs = [](QAbstractButton* b, const char* lines) {
    // The name must be taken before the text is replaced. Taken afterwards, it would be the broken
    // version, "Create Span\nChart", instead of the caption on one line.
    b->setAccessibleName(b->text());
    b->setText(QString::fromLatin1(lines));
  };
  wrapAs(Command2, "Create Span\nChart");
  wrapAs(Command3, "Pocket Free\nSloping Line");
  // "See Help" below the frame's top border (the frame's title takes 18 px).
  kit::build(Frame6, {
      {"Label3", Kind::Label, "See Help", 240, 330, 1095, 255, {.bold = kit::Face::Bold}, &Label3},
      {"Optsim", Kind::Option, "Simply supported", 120, 600, 1395, 435, plain, &Optsim},
      {"Optkel", Kind::Option, "Kellogg Section 8", 120, 1020, 1395, 435, {.bold = kit::Face::Plain, .checked = true},
       &Optkel},
      {"Optfix", Kind::Option, "Fixed ends", 120, 1560, 1395, 375, plain, &Optfix},
  });
  // Option1 starts checked, so the first press of Command3 shows the cells for finding a required
  // slope, with the user's own slope hidden.
  kit::build(Frame7, {
      {"Option1", Kind::Option, "Find required slope for calc'd spans", 120, 300, 1395, 615,
       {.bold = kit::Face::Plain, .wrap = true, .checked = true}, &Option1},
      {"Option2", Kind::Option, "Find maximum span for user defined slope", 120, 960, 1395, 615,
       {.bold = kit::Face::Plain, .wrap = true}, &Option2},
  });

  // Optfix is left as it is, since its caption is short enough for one line.
  wrapAs(Optsim, "Simply\nsupported");
  wrapAs(Optkel, "Kellogg\nSection 8");
  wrapAs(Option1, "Find required\nslope for calc'd\nspans");
  wrapAs(Option2, "Find maximum\nspan for user\ndefined slope");

  // Common properties.
  kit::RowList c;
  // Runs parallel to kCommonRows, entry for entry: slot i receives the box made from row i. The
  // compiler does not notice a mismatch, because the slots have one type.
  QLineEdit** commons[] = {&pipspec, &pipename, &pipedensin, &corin, &tolin, &stressin, &modin, &liqdensin, &insulname,
                           &insuldensin, &insulthkin, &cladname, &claddensin, &cladthkin, &dimlin, &dimbin, &deflin};
  for (const CommonRow& r : kCommonRows) {
    // The distance from the start of the table gives the row number, which serves both for the
    // height and for the commons slot. For corin the index is 3, so the top is 360 + 420 x 3 =
    // 1620. The last row, index 16, ends at 7080 + 285 = 7365, inside the frame's height of 7815.
    const int i = static_cast<int>(&r - kCommonRows);
    const double top = 360 + 420.0 * i;
    c.add(r.label, Kind::Label, r.caption, 120, top, 1995, 285, {.prompts = r.field, .bold = kit::Face::Plain});
    // With a unit the box ends at 2160 + 855 = 3015, short of the unit label at 3120. Without one
    // it may run on to 3255.
    c.add(r.field, Kind::Field, "", 2160, top, r.unit ? 855 : 1095, 285, {.bold = kit::Face::Plain, .range = r.range},
          {}, commons[i]);
    // The unit label is named after its caption with the colon and outer blanks taken off, so
    // "Tolerance:" gives "Tolerance unit". Without that name a bare "%" or "mm" would not tell
    // which row it belongs to.
    if (r.unit)
      c.add(r.unit, Kind::Label, "", 3120, top, 795, 285, {.bold = kit::Face::Plain},
            QString::fromLatin1(r.caption).remove(QLatin1Char(':')).trimmed() + QStringLiteral(" unit"));
  }
  c.build(Frame3);

  // Size rows: rows 1-10 on the left, 11-20 on the right.
  kit::RowList s;
  const kit::Look head{.bold = kit::Face::Plain, .align = Qt::AlignCenter, .wrap = true};
  // The two halves share their heights and differ by 2880 twips in x. The first column is written
  // as 240 + x - 120, which is 120 on the left and 3000 on the right, the same left edge as the
  // Pin boxes below it.
  for (int half = 0; half < 2; ++half) {
    const double x = half ? 2880 : 0;
    s.add(half ? "Label35" : "Label9", Kind::Label, "Nom. Pipe", 240 + x - 120, 360, 640, 465, head);
    s.add(half ? "Label37" : "Label10", Kind::Label, "Pipe OD", 960 + x, 360, 735, 465, head);
    s.add(half ? "Label38" : "Label34", Kind::Label, "Pipe WT", 2040 + x, 360, 615, 465, head);
    s.add(half ? "Label44" : "Label39", Kind::Label, "in.", 240 + x - 120, 840, 640, 255, head,
          half ? "Nominal size unit, rows 11 to 20" : "Nominal size unit, rows 1 to 10");
    s.add(half ? "Label42" : "Label40", Kind::Label, "", 960 + x, 840, 735, 255, head,
          half ? "Pipe OD unit, rows 11 to 20" : "Pipe OD unit, rows 1 to 10");
    s.add(half ? "Label43" : "Label41", Kind::Label, "", 2040 + x, 840, 615, 255, head,
          half ? "Pipe WT unit, rows 11 to 20" : "Pipe WT unit, rows 1 to 10");
  }
  // The arrays count from 0 but the control names and spoken names count from 1. For k = 12 the
  // box is Pin13, in the right half at x = 2880, with its top at 1200 + 360 x 2 = 1920. Code that
  // finds a box by name must add the 1.
  for (int k = 0; k < kRows; ++k) {
    const double x = k < 10 ? 0 : 2880;
    const double top = 1200 + 360.0 * (k % 10);
    const QString n = QString::number(k + 1);
    const kit::Look f{.bold = kit::Face::Plain, .range = kWall};
    // The nominal size is in inches in both unit systems, held to the pipe
    // sizes (NPS 1/8 to the largest mains); its box is as wide as its
    // heading, so a typed size such as "8.625" shows whole.
    s.add("Pin" + n, Kind::Field, "", 120 + x, top, 640, 285,
          {.bold = kit::Face::Plain,
           .range = {.quantity = Quantity::PipeDiameter, .si = Unit::In, .eng = Unit::In, .zeroIsNone = true}},
          "Row " + n + " Nom. Pipe",
          &Pin[k]);
    s.add("Din" + n, Kind::Field, "", 960 + x, top, 735, 285, {.bold = kit::Face::Plain, .range = kRowDiameter},
          "Row " + n + " Pipe OD", &Din[k]);
    s.add("Tin" + n, Kind::Field, "", 2040 + x, top, 615, 285, f, "Row " + n + " Pipe WT", &Tin[k]);
  }
  // Under the rows: the rows whose Nom. Pipe is no nominal size, its number
  // taken as the outside diameter.
  s.add("sizenote", Kind::Label, "", 120, 4740, 5655, 240,
        {.pointSize = 7, .bold = kit::Face::Plain, .hidden = true}, {}, &sizenote);
  s.add("Label36", Kind::Label, "Load NOMINAL pipe sizes and COMMON walls: (See Help)", 240, 4980, 4095, 465,
        {.bold = kit::Face::Plain, .wrap = true});
  s.add("Command1", Kind::Button, "Nominal", 4440, 5040, 1095, 375, {.bold = kit::Face::Plain}, {}, &Command1);
  s.build(Frame2);

  // Sloping line inputs and the results panel.
  kit::build(Frame5, {
      {"Label45", Kind::Label, "Pipe Outside Diameter: ", 120, 360, 1755, 285, {.prompts = "slpdo", .bold = kit::Face::Plain}},
      {"slpdo", Kind::Field, "", 1920, 360, 735, 285, {.bold = kit::Face::Plain, .range = kDiameter}, &slpdo},
      {"Label47", Kind::Label, "", 2760, 360, 1335, 285, {.accessible = "Pipe Outside Diameter unit", .bold = kit::Face::Plain}},
      {"Label46", Kind::Label, "Wall Thickness:", 120, 720, 1755, 285, {.prompts = "slwt", .bold = kit::Face::Plain}},
      {"slwt", Kind::Field, "", 1920, 720, 735, 285, {.bold = kit::Face::Plain, .range = kWall}, &slwt},
      {"Label48", Kind::Label, "", 2760, 720, 1335, 285, {.accessible = "Wall Thickness unit", .bold = kit::Face::Plain}},
      {"Label49", Kind::Label, "User Specified Slope:", 120, 1080, 1755, 285,
       {.prompts = "slope", .bold = kit::Face::Plain, .hidden = true}},
      // A fall per 100 of run: plausibility, from 0 up to a 45 degree line.
      {"slope", Kind::Field, "", 1920, 1080, 735, 285,
       {.bold = kit::Face::Plain, .hidden = true, .range = {Quantity::Fraction, Unit::None, Unit::None, {0, 100, true, false}}},
       &slope},
      {"Label50", Kind::Label, "", 2760, 1080, 1335, 285,
       {.accessible = "User Specified Slope unit", .bold = kit::Face::Plain, .hidden = true}},
      {"Frame9", Kind::Frame, "Required Slope for Max Allowed Spans:", 0, 1560, 5895, 4095,
       {.bold = kit::Face::Bold, .hidden = true}, &Frame9},
  });
  // Right aligned for the three single values at the top of the panel; the spans and slopes
  // further down are built with looks of their own. heardAs joins a value to the labels that give
  // its meaning, so those label names must stay in step with the controls listed here.
  const kit::Look v{.bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter};
  kit::build(Frame9, {
      {"Label51", Kind::Label, "Minimum wall thk.", 120, 360, 1695, 255, {.prompts = "slwtmin", .bold = kit::Face::Plain}},
      {"slwtmin", Kind::Label, "", 1920, 360, 735, 255, kit::heardAs(v, {.row = "Label51", .unit = "Label53"})},
      {"Label53", Kind::Label, "", 2760, 360, 570, 255, {.accessible = "Minimum wall unit", .bold = kit::Face::Plain}},
      {"Label52", Kind::Label, "Pipe Only Weight", 120, 720, 1695, 255, {.prompts = "Label68", .bold = kit::Face::Plain}},
      {"Label68", Kind::Label, "", 1920, 720, 735, 255, kit::heardAs(v, {.row = "Label52", .unit = "Label87"})},
      {"Label87", Kind::Label, "", 2760, 720, 615, 255, {.accessible = "Pipe Only Weight unit", .bold = kit::Face::Plain}},
      {"Label86", Kind::Label, "Insulation Weight", 120, 1080, 1695, 255, {.prompts = "Label69", .bold = kit::Face::Plain}},
      {"Label69", Kind::Label, "", 1920, 1080, 735, 255, kit::heardAs(v, {.row = "Label86", .unit = "Label88"})},
      {"Label88", Kind::Label, "", 2760, 1080, 615, 255, {.accessible = "Insulation Weight unit", .bold = kit::Face::Plain}},
      {"Label89", Kind::Label, "Required Slope Data:", 240, 1560, 1335, 615, {.bold = kit::Face::Plain, .wrap = true}},
      {"Label56", Kind::Label, "Simply Supported", 1800, 1560, 1695, 255, {.bold = kit::Face::Plain}},
      {"Label57", Kind::Label, "    Fixed    Ends", 3840, 1560, 1815, 255, {.bold = kit::Face::Plain}},
      {"Label78", Kind::Label, "Max Span", 1800, 1920, 855, 255, {.bold = kit::Face::Plain}},
      {"Label79", Kind::Label, "Slope", 2760, 1920, 615, 255, {.bold = kit::Face::Plain}},
      {"Label80", Kind::Label, "Max Span", 3840, 1920, 735, 255, {.bold = kit::Face::Plain}},
      {"Label81", Kind::Label, "Slope", 4920, 1920, 735, 255, {.bold = kit::Face::Plain}},
      {"Label82", Kind::Label, "", 1875, 2280, 585, 195, {.accessible = "Simply supported span unit", .bold = kit::Face::Plain}},
      {"Label84", Kind::Label, "", 3915, 2280, 585, 195, {.accessible = "Fixed ends span unit", .bold = kit::Face::Plain}},
      {"Label83", Kind::Label, "", 2640, 2280, 975, 255, {.accessible = "Simply supported slope unit", .bold = kit::Face::Plain}},
      {"Label85", Kind::Label, "", 4800, 2280, 975, 255, {.accessible = "Fixed ends slope unit", .bold = kit::Face::Plain}},
      {"Label54", Kind::Label, "Pipe Only:", 240, 2760, 1335, 255, {.bold = kit::Face::Plain}},
      {"Label55", Kind::Label, "Pipe + Insulation:", 240, 3120, 1335, 255, {.bold = kit::Face::Plain}},
      {"slspanpos", Kind::Label, "", 1800, 2760, 855, 255,
       kit::heardAs({.accessible = "Pipe Only: Simply Supported Max Span", .bold = kit::Face::Plain},
                    {.row = "Label54", .group = "Label56", .column = "Label78", .unit = "Label82"})},
      {"slspanpis", Kind::Label, "", 1800, 3120, 855, 255,
       kit::heardAs({.accessible = "Pipe + Insulation: Simply Supported Max Span", .bold = kit::Face::Plain},
                    {.row = "Label55", .group = "Label56", .column = "Label78", .unit = "Label82"})},
      {"slpos", Kind::Label, "", 2760, 2760, 735, 255,
       kit::heardAs({.accessible = "Pipe Only: Simply Supported Slope", .bold = kit::Face::Plain},
                    {.row = "Label54", .group = "Label56", .column = "Label79", .unit = "Label83"})},
      {"slpis", Kind::Label, "", 2760, 3120, 735, 255,
       kit::heardAs({.accessible = "Pipe + Insulation: Simply Supported Slope", .bold = kit::Face::Plain},
                    {.row = "Label55", .group = "Label56", .column = "Label79", .unit = "Label83"})},
      {"slspanpof", Kind::Label, "", 3840, 2760, 975, 255,
       kit::heardAs({.accessible = "Pipe Only: Fixed Ends Max Span", .bold = kit::Face::Plain},
                    {.row = "Label54", .group = "Label57", .column = "Label80", .unit = "Label84"})},
      {"slspanpif", Kind::Label, "", 3840, 3120, 975, 255,
       kit::heardAs({.accessible = "Pipe + Insulation: Fixed Ends Max Span", .bold = kit::Face::Plain},
                    {.row = "Label55", .group = "Label57", .column = "Label80", .unit = "Label84"})},
      {"slpof", Kind::Label, "", 4920, 2760, 735, 255,
       kit::heardAs({.accessible = "Pipe Only: Fixed Ends Slope", .bold = kit::Face::Plain},
                    {.row = "Label54", .group = "Label57", .column = "Label81", .unit = "Label85"})},
      {"slpif", Kind::Label, "", 4920, 3120, 735, 255,
       kit::heardAs({.accessible = "Pipe + Insulation: Fixed Ends Slope", .bold = kit::Face::Plain},
                    {.row = "Label55", .group = "Label57", .column = "Label81", .unit = "Label85"})},
      {"Label90", Kind::Label, kWarning, 720, 3600, 4155, 255, {.bold = kit::Face::Plain, .fore = kit::kRed, .hidden = true},
       &Label90},
      {"hardcopyslope", Kind::Button, "", 4920, 3480, 735, 495, {.accessible = "Print", .tip = "Print"}, &hardcopyslope},
  });
  hardcopyslope->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  // The run's answer, shown in place and told at each Execute: the line with
  // its insulation, its spans and slopes.
  for (const char* r : {"slspanpis", "slpis", "slspanpif", "slpif"}) kit::tellAsItAppears(kit::control<QLabel>(this, r));
  // Said as it appears: spans on a defined slope may pass the normal span.
  kit::tellAsItAppears(Label90);

  // Working values of the sloping line, never shown.
  kit::build(this, {{"Frame8", Kind::Frame, "", 0, 0, 2000, 2000, {.hidden = true}, &Frame8}});
  // These labels have no member pointers: they are reached by the names in kCheckLabels, which
  // therefore must not change on one side alone. A pair shares one line, the caption at 0 and the
  // value at 960, with 240 twips between lines. Label66 and Label67 follow at 1920, which is 240 x
  // 8, the first line below the eight pairs.
  kit::RowList w;
  for (int i = 0; i < 8; ++i) {
    w.add(kCheckLabels[i][0], Kind::Label, kCheckLabels[i][1], 0, 240.0 * i, 900, 255);
    w.add(kCheckLabels[i][2], Kind::Label, "", 960, 240.0 * i, 900, 255, {}, kCheckLabels[i][1]);
  }
  w.add("Label66", Kind::Label, "wgt p n/mm", 0, 1920, 900, 255);
  w.add("Label67", Kind::Label, "wgt pi n/mm", 960, 1920, 900, 255);
  w.build(Frame8);
}

// Wires edits so that shown results cannot outlive their inputs. Numeric boxes go to fieldChanged,
// which closes the results panel and checks the entry; text boxes only close the panel. A nominal
// size goes to nominalChanged, which writes the row's diameter, and that write raises the
// diameter's own signal in turn. These connections react to changes made by code as well as by the
// user, since textChanged is emitted for both.
void spanchart::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Optsi, &OB::Click, this, &spanchart::Optsi_Click);
  connect(Opteng, &OB::Click, this, &spanchart::Opteng_Click);
  connect(Optsim, &OB::Click, this, &spanchart::Optsim_Click);
  connect(Optkel, &OB::Click, this, &spanchart::Optkel_Click);
  connect(Optfix, &OB::Click, this, &spanchart::Optfix_Click);
  connect(Option1, &OB::Click, this, &spanchart::Option1_Click);
  connect(Option2, &OB::Click, this, &spanchart::Option2_Click);
  // A new numeric input belongs in this list as well as in entered() and clear_Click(). Left out
  // here, it could be edited while the results panel still showed numbers worked from its old
  // value.
  for (QLineEdit* f : {pipedensin, corin, tolin, stressin, modin, liqdensin, insuldensin, insulthkin, claddensin,
                       cladthkin, dimlin, dimbin, deflin, slpdo, slwt, slope})
    connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  // The names are printed beside the results: a change leaves them no longer
  // the run's.
  for (QLineEdit* f : {pipspec, pipename, insulname, cladname})
    connect(f, &QLineEdit::textChanged, this, &spanchart::killvals);
  for (int k = 0; k < kRows; ++k) {
    // The row number is captured by value, as it must be: the loop variable is gone by the time a
    // signal arrives.
    connect(Pin[k], &QLineEdit::textChanged, this, [this, k] { nominalChanged(k); });
    // Runs for a typed diameter and also when nominalChanged fills one in. The note compares the
    // size with the diameter, so a change in either box has to refresh it.
    connect(Din[k], &QLineEdit::textChanged, this, [this, k] {
      fieldChanged(Din[k]);
      showSizeNote();
    });
    connect(Tin[k], &QLineEdit::textChanged, this, [this, k] { fieldChanged(Tin[k]); });
  }
  // findChildren returns the boxes that exist at this moment, so this must come after
  // buildControls; a box made later would not be watched. The order of typing matters to refuse(),
  // which names the field typed last among conflicting ones.
  kit::watchTyping(this, findChildren<QLineEdit*>());
  connect(Command1, &QPushButton::clicked, this, &spanchart::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &spanchart::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &spanchart::Command3_Click);
  connect(Comexec, &QPushButton::clicked, this, &spanchart::Comexec_Click);
  connect(Clear, &QPushButton::clicked, this, &spanchart::clear_Click);
  connect(Command4, &QPushButton::clicked, this, [] {
    kit::Form* h = kit::Forms::load<Spanhelp>();
    h->show();
    h->raise();
  });
  connect(Command5, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  // Clearing comes first. Done after the open, it could wipe values that had just been loaded.
  connect(Command6, &QPushButton::clicked, this, [this] {
    clear_Click();
    Filemanager::open(QStringLiteral("spn"), false);
  });
  connect(Command7, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("spn"), true); });
  connect(hardcopyslope, &QPushButton::clicked, this, [this] { app::runReport(app::PrintedRun(hardcopyslope), [this] { printSlope(); }); });
  kit::closeResultsOnChoice(this, [this] { killvals(); });
}

// Brings the window to its starting state. The units chosen on the menu are applied first, then
// the boxes are emptied and the unit system is declared for them. At the end both input frames and
// the slope options are hidden and the common properties disabled, so the user has to pick an
// action before typing into them.
void spanchart::formLoad() {
  kit::Forms::load<Spanhelp>();
  kit::Forms::load<spanout>();
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  // Text other than "si" or "eng" leaves the pointer null; then neither option is touched and no
  // unit system is set for the boxes.
  kit::OptionButton* o = units == QLatin1String("si") ? Optsi : units == QLatin1String("eng") ? Opteng : nullptr;
  // An option that is already on would not change by being set on again, so its Click is raised by
  // hand to make the handler run. One that is off is simply switched on.
  if (o && o->value()) {
    emit o->Click();
  } else if (o) {
    o->setValue(true);
  }
  clear_Click();
  if (o) kit::setBoxesUnitSystem(this, o == Optsi);
  Frame2->hide();
  Frame5->hide();
  Frame7->hide();
  Frame3->setEnabled(false);
}

// Returning false refuses the close. The question is asked before anything is unloaded, so after a
// "no" the helper windows are still there.
bool spanchart::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "Spanhelp", "printheader"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// Asks the metric option alone, so the window counts as English whenever Optsi is off, even if
// Opteng is not on either.
bool spanchart::si() const { return Optsi->value(); }

// Hides the panel and nothing more. The labels keep their old texts and chart_ keeps its rows, so
// a hidden panel must not be read as an empty one.
void spanchart::killvals() { Frame9->hide(); }

// The panel is closed before the check, so it goes even when the entry turns out not to be a
// usable number.
void spanchart::fieldChanged(QLineEdit* box) {
  killvals();
  app::checknumber(box);
}

// Derives the row's outside diameter from its nominal size. The text is read after checknumber has
// run, because the check may alter what was typed, and the diameter must match what is left in the
// box.
void spanchart::nominalChanged(int k) {
  killvals();
  app::checknumber(Pin[k]);
  // A size erased, or refused as it was typed, leaves its row's diameter
  // empty: a "0" there would stand for a size.
  const QString pin = Pin[k]->text();
  // The looked-up size is in inches and inchfac brings it to the window's unit. This overwrites a
  // diameter typed by hand; to keep an odd diameter, the user types it after the nominal size.
  Din[k]->setText(pin.trimmed().isEmpty() ? QString()
                                          : kit::generalText(getnominal(pin) * factors(si()).inchfac));
  // Needed although a new diameter refreshes the note too: when the diameter's text comes out the
  // same as before, Qt emits no textChanged for it, yet the note may have to change with the new
  // nominal size.
  showSizeNote();
}

// Copies the texts row by row, so that the note and message functions compare plain strings by
// index and need no widgets. Empty rows stay in place as empty strings, which keeps index k the
// same row in both arrays.
std::array<QString, kRows> spanchart::rowTexts(const std::array<QLineEdit*, kRows>& fields) const {
  std::array<QString, kRows> t;
  for (int k = 0; k < kRows; ++k) t[k] = fields[k]->text();
  return t;
}

// Called on edits, so it speaks through a label under the rows and not through a message box that
// would interrupt typing. An empty note hides the label.
void spanchart::showSizeNote() {
  if (!sizenote) return;
  const QString note = sizeNote(rowTexts(Pin), rowTexts(Din), si());
  sizenote->setText(note);
  sizenote->setVisible(!note.isEmpty());
}

// The message box counterpart of the note, for a moment when the rows are complete. It reports
// differences and leaves the boxes as they are.
void spanchart::tellDiametersOfOtherSizes() {
  const QString differs = diameterDiffersMessage(rowTexts(Pin), rowTexts(Din), si());
  if (!differs.isEmpty())
    kit::msgBox(differs, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QString::fromLatin1(kTitle));
}

// Loads sizes and walls but no diameters: setting a Pin text raises nominalChanged, which fills in
// the diameter beside it. The wall table is in inches, so it is multiplied by inchfac, while the
// nominal size is written as it stands because that column is in inches in both systems.
void spanchart::Command1_Click() {
  const double inchfac = factors(si()).inchfac;
  for (int k = 0; k < kRows; ++k) {
    Pin[k]->setText(QString::fromLatin1(kNominalRows[k].pin));
    Tin[k]->setText(kit::Format(kNominalRows[k].wall * inchfac, "#.000"));
  }
}

// Empties the inputs and goes back to the Kellogg end condition. The results panel is not hidden
// by name: emptying a box that held text emits textChanged, and the handler closes the panel. The
// common properties are disabled again until an action is chosen, while the kind of run in
// calctype and the unit option are left alone.
void spanchart::clear_Click() {
  titl1->setText(QStringLiteral("Project  / Description"));
  titl2->setText(QStringLiteral("Calculation Details"));
  for (auto* group : {&Pin, &Din, &Tin}) {
    for (QLineEdit* f : *group) f->clear();
  }
  for (QLineEdit* f : {pipspec, pipename, pipedensin, corin, tolin, stressin, modin, liqdensin, insulname,
                       insuldensin, insulthkin, cladname, claddensin, cladthkin, dimlin, dimbin, deflin})
    f->clear();
  Optkel->setValue(true);
  for (QLineEdit* f : {slpdo, slwt, slope}) f->clear();
  Label90->hide();
  Frame4->setEnabled(true);
  Frame3->setEnabled(false);
}

// A switch converts every box, closes the spans worked in the old units and
// keeps the titles, the kind of run and its end condition.
void spanchart::unitHandler(bool si) {
  kit::switchUnits(this, si, {.closeResults = [this] { killvals(); }});
  // Only the unit captions are changed here; the numbers in the boxes have been converted by
  // switchUnits just before, so caption and value change in the same call.
  for (const UnitCaption& u : kUnitCaptions)
    kit::control<QLabel>(this, u.label)->setText(QString::fromLatin1(si ? u.si : u.eng));
}

void spanchart::Command2_Click() {
  Frame2->show();
  Frame5->hide();
  Frame6->setEnabled(true);
  Frame7->hide();
  Label3->setEnabled(true);
  Optsim->setValue(false);
  Optkel->setValue(true);
  Optfix->setValue(false);
  // This hidden label is the window's record of which run was chosen. Comexec_Click and entered()
  // compare it with the exact words "spanchart" and "slopeline", so the spelling has to agree in
  // all of these places.
  calctype->setText(QStringLiteral("spanchart"));
  Frame3->setEnabled(true);
}

// Switches the window to the sloping line. The end conditions are turned off and disabled because
// this run reports simply supported and fixed ends side by side, so there is no single one to
// choose.
void spanchart::Command3_Click() {
  Frame5->show();
  Frame2->hide();
  Frame6->setEnabled(false);
  Frame7->show();
  Label3->setEnabled(false);
  for (kit::OptionButton* o : {Optsim, Optkel, Optfix}) o->setValue(false);
  calctype->setText(QStringLiteral("slopeline"));
  // The cells shown follow the slope option chosen, so that Execute never
  // works from a field the user cannot see.
  if (Option2->value()) {
    Option2_Click();
  } else {
    Option1_Click();
  }
  Frame3->setEnabled(true);
}

// Swaps two sets of cells: with a user defined slope the slope box appears and the contact and
// deflection cells go, otherwise the reverse. Hiding does not empty a box and entered() still
// reads them all, so the calculation has to go by the option2 flag and not by which numbers are
// present. The panel is closed because its results belong to the other option.
void spanchart::showSlopeCells(bool option2) {
  for (const char* n : {"Label18", "Label19", "Label20", "dimlin", "dimbin", "deflin", "Label21", "Label22", "Label23"})
    kit::control<QWidget>(Frame3, n)->setVisible(!option2);
  for (const char* n : {"Label49", "slope", "Label50"}) kit::control<QWidget>(Frame5, n)->setVisible(option2);
  killvals();
}

void spanchart::Option1_Click() { showSlopeCells(false); }

void spanchart::Option2_Click() {
  Frame5->show();
  Frame2->hide();
  showSlopeCells(true);
}

// Takes one snapshot of the window for the calculations, which therefore need no widgets. The
// numbers stay in the units shown, and e.si goes with them to say which those are. Boxes of the
// run not chosen are read too, so slopeline and option2 tell the calculation which values count.
Entered spanchart::entered() const {
  auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  Entered e;
  e.si = si();
  e.pipedens = v(pipedensin), e.corr = v(corin), e.tol = v(tolin), e.stress = v(stressin), e.modulus = v(modin);
  e.liqdens = v(liqdensin), e.insuldens = v(insuldensin), e.insulthk = v(insulthkin), e.claddens = v(claddensin);
  e.cladthk = v(cladthkin), e.diml = v(dimlin), e.dimb = v(dimbin), e.defl = v(deflin);
  for (int k = 0; k < kRows; ++k) e.od[k] = v(Din[k]), e.wall[k] = v(Tin[k]);
  e.slpdo = v(slpdo), e.slwt = v(slwt), e.slope = v(slope);
  // Anything but the exact word "slopeline" counts as a span chart. That is harmless for Execute,
  // which has already turned away other texts.
  e.slopeline = calctype->text() == QLatin1String("slopeline");
  e.option2 = Option2->value();
  // Kellogg is what remains when neither of the others is on. That covers the sloping line as
  // well, since Command3_Click turns the three options off.
  e.end = Optfix->value() ? End::Fixed : Optsim->value() ? End::Simple : End::Kellogg;
  return e;
}

// Runs in stages, and a refusal at one stage ends the run: first the checks in spanerrorchecker on
// the values as a set, then the range of each field, then the calculation, which may still refuse
// through refuse(). A stage therefore may rely on those before it.
void spanchart::Comexec_Click() {
  const QString kind = calctype->text();
  // The label starts with the text "calctype", which is neither word, so Execute does nothing
  // until one of the two action buttons has been pressed.
  if (kind != QLatin1String("spanchart") && kind != QLatin1String("slopeline")) return;
  const Refusal r = spanerrorchecker(entered());
  if (!r.ok) {
    // The focus is moved before the message box opens, so the cursor is already in the refused
    // field when the box is closed.
    kit::focusControl(this, r.focus);
    kit::msgBox(kit::namedRefusal(this, r.focus, QString::fromLatin1(r.reason)), kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  // Every field of the case held to its band; the sloping line's panel of an
  // earlier run goes.
  if (const auto range = kit::checkFieldRanges(this, si())) {
    killvals();
    kit::focusRefused(*range);
    kit::msgBox(range->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  if (kind == QLatin1String("spanchart")) {
    dospancalc();
  } else {
    doslopecalc();
  }
}

// Used by both runs for faults that show up only while calculating, after the fields have passed
// their separate checks. The field the calculation suggests goes along with the list of those
// involved, for the choice between them.
void spanchart::refuse(const QString& text, const QString& focus, const QStringList& among) {
  // Of fields weighed against each other (a wall against its diameter) the
  // one typed last is named: the slip is most likely in the value just typed.
  const kit::FieldRefusal r = kit::conflictRefusal(this, among, focus, text, si(), kit::Wording::Message);
  kit::focusRefused(r);
  kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
}

void spanchart::dospancalc() {
  // Input and result are kept together in members because printChart takes no arguments and runs
  // after this calculation has ended; the pair must come from the same Execute.
  chartInput_ = entered();
  // The spans:: prefix is required. Inside the class the plain name finds this method, which takes
  // no arguments and hides the function.
  chart_ = spans::dospancalc(chartInput_);
  // Done before the fatal check, so a chart refused partway still leaves its last finished size in
  // spanout. With rows = 3 that is row[2]. With no rows the index would be -1, hence the test;
  // spanout then keeps its earlier labels.
  if (chart_.rows > 0) {
    kit::CaptionSheet s;
    spanoutCaptions(s, chart_.row[chart_.rows - 1]);
    kit::applyCaptions(kit::Forms::load<spanout>(), s, QString::fromLatin1(kSpanout));
  }
  if (!chart_.fatal.isEmpty()) {
    refuse(chart_.fatal, chart_.focus, chart_.among);
    return;
  }
  // As the wall thickness window does: a number that is no nominal size is
  // said to be taken as the outside diameter before the chart goes out.
  const QString taken = sizeMessage(rowTexts(Pin), rowTexts(Din), si());
  if (!taken.isEmpty()) kit::msgBox(taken, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation, QString::fromLatin1(kTitle));
  // The question says where the chart goes: to the printer only where one
  // takes it, else to a PDF file.
  const bool printer = kit::PagePrinter::pdfOverride().isEmpty() && kit::PagePrinter::systemPrinterAvailable();
  // Cancel leaves before printing, but the chart just computed stays in chart_ and its last size
  // stays in spanout.
  if (kit::msgBox(QString::fromLatin1(printer ? kPrintQuestion : kPdfQuestion), kit::MsgButtons::OkCancel,
                  kit::MsgIcon::None, QString::fromLatin1(kTitle)) == kit::MsgAnswer::Cancel)
    return;
  // The chart this Execute computed, for as long as the window shows it.
  app::runReport(app::PrintedRun(runShown()), [this] { printChart(); });
}

// The panel is closed first, so a refusal leaves no earlier slopes on view beside the new inputs.
// On success the captions go to this window, and the last size worked goes to spanout as it does
// for the chart.
void spanchart::doslopecalc() {
  killvals();
  const Slope r = spans::doslopecalc(entered());
  if (!r.fatal.isEmpty()) {
    // The panel stays hidden: its other numbers belong to an earlier run.
    refuse(r.fatal, r.focus, r.among);
    return;
  }
  kit::applyCaptions(this, slopeCaptions(r, si()), QString::fromLatin1(kSpanchart));
  kit::CaptionSheet held;
  spanoutCaptions(held, r.last);
  kit::applyCaptions(kit::Forms::load<spanout>(), held, QString::fromLatin1(kSpanout));
}

// ---- spanout -----------------------------------------------------------------

spanout::spanout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Spanchart output"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11880);
  setHeightTwips(8184);
  kit::RowList r;
  // Pairs a value label with the label that shows its name. The position is that of the value; the
  // name sits 1000 twips to its left and is 960 wide, which leaves a gap of 40. For left = 1080
  // the name starts at 80.
  struct Value {
    const char* value;
    const char* name;
    double left, top;
  };
  const Value top[] = {{"wtmin", "Label1", 1080, 120},     {"wgtpip", "Label2", 1080, 360},
                       {"wgtinsmat", "Label3", 1080, 600}, {"wgtcld", "Label4", 1080, 840},
                       {"wgtcon", "Label5", 1080, 1080},   {"wgtins", "Label6", 1080, 1320},
                       {"wgtnew", "Label7", 1080, 1560},   {"icor", "Label8", 1080, 1800},
                       {"zcor", "Label9", 1080, 2040}};
  for (const Value& v : top) {
    const QString cap = QString::fromLatin1(v.value) + (QLatin1String(v.value) == QLatin1String("wtmin") ? " " : "");
    r.add(v.name, Kind::Label, cap, v.left - 1000, v.top, 960, 255);
    // Each value beside the name the holder shows for it, with no unit.
    r.add(v.value, Kind::Label, "", v.left, v.top, 1005, 255, kit::heardAs({}, {.row = v.name, .unit = ""}), v.value);
  }
  // The sixteen values are named by joining a kind and a case, as in "sb" + "pc" = "sbpc", and
  // captions reach them by that name. Changing a piece here renames a whole row or column of
  // labels.
  const char* const cases[4] = {"p", "pc", "pi", "pic"};
  // Indexed by kind first and case second, the reverse of the loops below. For kind 3 and case 2
  // the caption is Label29; it belongs to "spanpi", at left 9525 and top 4440 + 480 x 2 = 5400.
  const char* const names[4][4] = {{"Label10", "Label11", "Label12", "Label13"},
                                   {"Label14", "Label15", "Label19", "Label18"},
                                   {"Label25", "Label24", "Label16", "Label17"},
                                   {"Label20", "Label21", "Label29", "Label28"}};
  const char* const kinds[4] = {"sb", "def", "ind", "span"};
  const double lefts[4] = {1920, 4560, 7005, 9525};
  for (int i = 0; i < 4; ++i) {
    const double t = 4440 + 480.0 * i;
    for (int j = 0; j < 4; ++j) {
      const QString n = QString::fromLatin1(kinds[j]) + cases[i];
      r.add(names[j][i], Kind::Label, n, lefts[j] - 1000, t, 960, 255);
      r.add(n, Kind::Label, "", lefts[j], t, 1005, 255, kit::heardAs({}, {.row = names[j][i], .unit = ""}), n);
    }
    // One label per case, not per kind, so it is made outside the inner loop. It stands at 10680,
    // just right of the last column, which ends at 9525 + 1005 = 10530.
    const QString m = QStringLiteral("sym") + cases[i];
    r.add(m, Kind::Label, "", 10680, t, 600, 255, {}, m);
  }
  r.add("Command1", Kind::Button, "Hide me", 10560, 7560, 855, 495, {}, {}, &Command1);
  r.build(this);
  // Hides the window without destroying it, so its labels keep the last size calculated.
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}
