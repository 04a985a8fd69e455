/*
 * Builds the trunnion input window and its results, help and limit-failure windows, and draws the
 * sketches. Commexec_Click carries a case through: the boxes are read into a TrunnionEntry,
 * checked and calculated, and the captions made from the result go to the limits window or to the
 * results window. Controls are created from tables and found again by name, so those names tie the
 * tables to the caption sheets and to the report. Changing a numeric box or an option calls
 * staleResults, which drops the results and disables Print until a new Execute and the results
 * window's button bring it back.
 */
#include "modules/trunnion/trunnionwindows.h"
#include "kit/ui/accessible.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/iconbuttons.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "modules/trunnion/trunnioncaptionscalc.h"
#include "tables/pipedata/pipedata.h"

namespace {

using kit::Kind;
using kit::Quantity;
using kit::Unit;
using namespace trunnion;

// Field ranges in the window's units: SI mm, bar g, MPa, N, N.m; English in,
// psi, psi, lb, lb.ft.
constexpr kit::FieldRange kDiameter{Quantity::PipeDiameter, Unit::Mm, Unit::In};
constexpr kit::FieldRange kWall{Quantity::PipeWallThickness, Unit::Mm, Unit::In};
// A percentage reads the same in both unit systems, so no units are given here, and kUnits shows %
// on both sides for these fields.
constexpr kit::FieldRange kTolerance{.quantity = Quantity::MillTolerance, .adviceBelow = kit::kToleranceInPercent};
// Y-5000 and NC-3652 take the pressure inside the run pipe: 0 upward.
constexpr kit::FieldRange kPressure{Quantity::InternalPressure, Unit::Bar, Unit::Psi};
// Cold and hot allowables in the allowable row; the yield at temperature in
// the strength row.
constexpr kit::FieldRange kAllowable{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S};
constexpr kit::FieldRange kStress{Quantity::MaterialStrength, Unit::MPa, Unit::Psi_S};
constexpr kit::FieldRange kForce{Quantity::TrunnionForce, Unit::N, Unit::Lbf};
constexpr kit::FieldRange kMoment{Quantity::TrunnionMoment, Unit::Nm, Unit::LbfFt};

// The arrays sized kSets share one index with the second index of loads, and those sized
// kComponents share the first. Reordering one means reordering its companions, or tips, names and
// rows drift apart.
constexpr const char* kSetCaption[kSets] = {"Sustained", "Occasional", "Expansion", "Settlement", "Max Loading"};
constexpr const char* kSetTip[kSets] = {"Weight and all other sustained loads", "Loads such as wind or seismic",
                                        "Expansion and displacement loads", nullptr,
                                        "Max loading under all combined conditions"};
constexpr const char* kSetSuffix[kSets] = {"s", "o", "e", "st", "m"};
constexpr const char* kCompPrefix[kComponents] = {"q1", "q2", "w", "mn", "ml", "mt"};
constexpr const char* kCompCaption[kComponents] = {"Q1", "Q2", "W", "MN", "ML", "MT"};
constexpr const char* kCompTip[kComponents] = {"Transverse shear force", "Longitudinal shear force",
                                               "Direct axial load", "Normal plane moment",
                                               "Longitudinal plane moment", "Torsional moment"};
// The report looks these heading and unit labels up by the same names when it prints the load
// table.
constexpr const char* kCompHeading[kComponents] = {"Label44", "Label51", "Label53", "Label55", "Label57", "Label61"};
constexpr const char* kCompUnit[kComponents] = {"Label17", "Label50", "Label52", "Label54", "Label56", "Label60"};
// Rows are 360 apart and fields 285 high. The last row ends at 2040 + 285 = 2325, inside the
// frame's height of 2532.
constexpr int kRowTop[kSets] = {600, 960, 1320, 1680, 2040};
// Widths of Frame7 without and with the moments. Framemoms starts at 3840 and is 2532 wide, which
// gives 6372; the last force field ends at 1200 + 2 x 840 + 780 = 3660, so 3852 holds the forces.
constexpr int kForcesWide = 3852, kAllWide = 6372;

// Unit label, SI text, English text.
struct UnitText {
  const char *label, *si, *eng;
};
// Unit labels are built blank and get their text from this table through nameunits. A unit label
// added to the window needs a row here, and a name listed here must exist in the input window. The
// results window uses some of the same names for other things, so the table does not fit it.
constexpr UnitText kUnits[] = {
    {"Label21", "mm.", "in."},    {"Label22", "mm.", "in."},    {"Label23", "mm.", "in."},
    {"Label24", "%", "%"},        {"Label25", "barG", "lb/in2"}, {"Label26", "barG", "lb/in2"},
    {"Label27", "MPa", "lb/in2"}, {"Label13", "MPa", "lb/in2"}, {"Label14", "MPa.", "lb/in2"},
    {"Label37", "mm.", "in."},    {"Label29", "mm.", "in."},    {"Label30", "mm.", "in."},
    {"Label35", "mm.", "in."},    {"Label31", "%", "%"},        {"Label32", "MPa", "lb/in2"},
    {"Label33", "MPa", "lb/in2"}, {"Label34", "MPa", "lb/in2"}, {"Label12", "mm", "in."},
    {"Label17", "N.", "lb."},     {"Label50", "N.", "lb."},     {"Label52", "N.", "lb."},
    {"Label54", "Nm", "lb.ft"},   {"Label56", "Nm", "lb.ft"},   {"Label60", "Nm", "lb.ft"},
};

// Builds the control name of a load from its two indexes: c = 0, s = 0 gives q1sin, and c = 3, s =
// 3 gives mnstin.
QString loadName(int c, int s) {
  return QString::fromLatin1(kCompPrefix[c]) + QString::fromLatin1(kSetSuffix[s]) + QStringLiteral("in");
}

void centre(kit::Form* f, int width, int height) {
  f->setWidthTwips(width);
  f->setHeightTwips(height);
  kit::centreOnMenu(f);
}

}  // namespace

// ---------------------------------------------------------------- ArtY5000

ArtY5000::ArtY5000() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Trunnions to ASME III Y-5000, Case N-392-3 and TR-107453"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12015);
  setHeightTwips(9192);
  // The controls come first, because connectHandlers connects through the pointers that
  // buildControls fills.
  buildControls();
  connectHandlers();
  // Passed as a function, so the unit system is read from the option when it is asked for and not
  // fixed at construction.
  kit::declareUnitSystem(this, [this] { return Optsi->isChecked(); });
}

// Frames are built before their contents, since the later build calls use them as parents.
// Positions inside a frame count from that frame's corner, in twips. The pointer at the end of an
// entry receives the new control, and the rest of the class relies on those pointers.
void ArtY5000::buildControls() {
  // Picwithtrun, Picturepipe and Pictureelbow occupy the same place, so no more than one may show
  // at a time. cleardiagrams hides the three before a handler shows the one it needs.
  kit::build(this, {
      // Wide enough for "SI Units" and "Full Pen." beside their option marks.
      {"Frame4", Kind::Frame, "Units", 120, 120, 1140, 852, {}, &Frame4},
      {"Frame3", Kind::Frame, "Location", 1320, 120, 972, 852, {}, &Frame3},
      {"Frame2", Kind::Frame, "Weld Data", 2400, 120, 1200, 852, {}, &Frame2},
      {"Frame6", Kind::Frame, "Moments", 3660, 120, 1140, 852, {}, &Frame6},
      {"Frame5", Kind::Frame, "Service Level", 5040, 120, 1452, 1332,
       {.tip = "This choice affects allowable stresses."}, &Frame5},
      {"titleline1", Kind::Field, "Project:", 6600, 120, 5280, 315,
       {.accessible = "Title line 1", .range = {Quantity::Text}}, &titleline1},
      {"titleline2", Kind::Field, "Calculation Details:", 6600, 540, 5280, 315,
       {.accessible = "Title line 2", .range = {Quantity::Text}}, &titleline2},
      {"filename", Kind::Label, "filename", 6600, 960, 5280, 555, {.accessible = "File name", .wrap = true},
       &filename},
      {"Framepipeprops", Kind::Frame, "Pipe / Elbow Properties", 120, 1080, 4452, 4212, {}, &Framepipeprops},
      {"Frame1", Kind::Frame, "Trunnion Data", 120, 5400, 4452, 3252, {}, &Frame1},
      {"Frame7", Kind::Frame, "Imposed Forces", 5040, 1680, kAllWide, 2532, {.tip = "See Help file"}, &Frame7},
      // Under the load table, while a load reads negative.
      {"signnote", Kind::Label, trunnion::kLoadsBySize, 5040, 4230, kAllWide, 200,
       {.pointSize = 7, .bold = kit::Face::Bold, .hidden = true}, &signnote},
      {"Picwithtrun", Kind::Picture, "", 5040, 4440, 3600, 3000, {.accessible = "Trunnion with its length to the centre line"}, &Picwithtrun},
      {"Picturepipe", Kind::Picture, "", 5040, 4440, 3600, 3000, {.accessible = "Pipe trunnion", .hidden = true}, &Picturepipe},
      {"Pictureelbow", Kind::Picture, "", 5040, 4440, 3600, 3000, {.accessible = "Elbow trunnion", .hidden = true}, &Pictureelbow},
      {"smallpic", Kind::Picture, "", 8760, 4440, 1800, 1500, {.accessible = "Report sketch", .hidden = true}, &smallpic},
      {"Commexec", Kind::Button, "Execute", 5040, 7560, 900, 615, {}, &Commexec},
      {"Commprint", Kind::Button, "", 6000, 7560, 660, 615, {.accessible = "Print", .disabled = true}, &Commprint},
      {"Commsave", Kind::Button, "", 6720, 7560, 660, 615, {.accessible = "Save"}, &Commsave},
      {"Commopen", Kind::Button, "", 7440, 7560, 660, 615, {.accessible = "Open"}, &Commopen},
      {"Command3", Kind::Button, "", 8160, 7560, 660, 615, {.accessible = "Calculator"}, &Command3},
      {"Command1", Kind::Button, "", 8880, 7560, 660, 615, {.accessible = "Help"}, &Command1},
      {"Commclear", Kind::Button, "Clear", 9600, 7560, 700, 615, {}, &Commclear},
  });
  // Print, Save, Open, calculator and Help are picture buttons.
  kit::makeIconButton(Commprint, kit::Icon::Print, "Print");
  kit::makeIconButton(Commsave, kit::Icon::Save, "Save");
  kit::makeIconButton(Commopen, kit::Icon::Open, "Open");
  kit::makeIconButton(Command3, kit::Icon::Calculator, "Calculator");
  kit::makeIconButton(Command1, kit::Icon::Help, "Help");
  // The starting choices are SI, pipe, fillet, calculated moments and normal level. Every group
  // thus has a choice from the start, and namevariables does not meet Location::None or
  // Level::None in a newly built window.
  kit::build(Frame4, {
      {"Opteng", Kind::Option, "English", 120, 240, 980, 255, {}, &Opteng},
      {"Optsi", Kind::Option, "SI Units", 120, 540, 980, 255, {.checked = true}, &Optsi},
  });
  kit::build(Frame3, {
      {"Optpipe", Kind::Option, "Pipe", 120, 240, 780, 255, {.checked = true}, &Optpipe},
      {"Optell", Kind::Option, "Elbow", 120, 540, 780, 255, {}, &Optell},
  });
  kit::build(Frame2, {
      {"Optfullpen", Kind::Option, "Full Pen.", 120, 240, 1040, 255, {}, &Optfullpen},
      {"Optfillet", Kind::Option, "FIllet", 120, 540, 1040, 255, {.tip = "Fillet or Partial Pen.", .checked = true},
       &Optfillet},
  });
  kit::build(Frame6, {
      {"Optcalc", Kind::Option, "Calc'd", 120, 240, 980, 255, {.tip = "Refer to th HELP file.", .checked = true},
       &Optcalc},
      {"Optdefine", Kind::Option, "Define", 120, 540, 980, 255, {.tip = "Refer to th HELP file."}, &Optdefine},
  });
  kit::build(Frame5, {
      {"Optnor", Kind::Option, "Normal", 120, 240, 1200, 255, {.checked = true}, &Optnor},
      {"Optupset", Kind::Option, "Upset", 120, 510, 1200, 255, {}, &Optupset},
      {"Optemerg", Kind::Option, "Emergency", 120, 780, 1200, 255, {}, &Optemerg},
      {"Optfault", Kind::Option, "Faulted", 120, 1050, 1200, 255, {}, &Optfault},
  });

  // Input rows: caption (its runs of blanks line the symbols up), field, unit.
  struct InRow {
    // An empty captionName marks a caption that is not looked up again; those that are hidden,
    // shown or rewritten later have a name. A null unit means a number without dimension, and slot
    // is the member that receives the field.
    const char *caption, *captionName, *field, *unit;
    QLineEdit** slot;
    const char* tip;
    kit::FieldRange range;
  };
  // Lays the rows out from 300 downward in steps of 330, so the eleventh pipe row lands at 300 +
  // 10 x 330 = 3600. Adding a row moves the later ones down, but the button below the rows has a
  // fixed position and must be moved by hand.
  const auto rows = [](QWidget* frame, std::initializer_list<InRow> list, QLabel** named[][2]) {
    kit::RowList r;
    int top = 300;
    for (const InRow& row : list) {
      // Ties the caption to its field. The report later prints the field's accessible name as the
      // prompt.
      kit::Look cap{.prompts = row.field, .tip = row.tip};
      r.add(QString::fromLatin1(row.captionName), Kind::Label, QString::fromLatin1(row.caption), 120, top, 2100,
            285, cap);
      r.add(QString::fromLatin1(row.field), Kind::Field, QStringLiteral("0"), 2280, top, 1200, 285,
            {.tip = row.tip, .range = row.range}, {}, row.slot);
      if (row.unit) r.add(QString::fromLatin1(row.unit), Kind::Label, QString(), 3560, top, 800, 285);
      top += 330;
    }
    r.build(frame);
    (void)named;
  };
  // The bend radius comes last, so hiding it for a pipe leaves no hole between the other rows.
  rows(Framepipeprops,
       {{"Outside Diameter  PDo:", "", "pdoin", "Label21", &pdoin, nullptr, kDiameter},
        {"Nominal Wall              tP:", "", "tpin", "Label22", &tpin, nullptr, kWall},
        {"Internal Corrosion     ca:", "", "cain", "Label23", &cain, nullptr, {Quantity::Allowance, Unit::Mm, Unit::In}},
        {"Mill Tolerance       MTP:", "", "mtpin", "Label24", &mtpin, nullptr, kTolerance},
        {"Design Pressure     PR:", "", "prin", "Label25", &prin, nullptr, kPressure},
        {"Max. Op. Pres.  PRmax:", "", "prmaxin", "Label26", &prmaxin, nullptr, kPressure},
        {"Cold Allw. Stress    ScP:", "", "scpin", "Label27", &scpin, nullptr, kAllowable},
        {"Hot Allw Stress       ShP:", "", "shpin", "Label13", &shpin, nullptr, kAllowable},
        {"Yield Str. at Temp  SyP:", "", "sypin", "Label14", &sypin, nullptr, kStress},
        {"Stress  Red. Factor       f:", "", "ffacin", nullptr, &ffacin,
         "Stress range reduction factor (ref. ASME B31.1 / B31.3)", {Quantity::StressRangeFactor}},
        {"Bend Radius          Brad:", "Label36", "Bradin", "Label37", &Bradin, nullptr, {Quantity::BendRadius, Unit::Mm, Unit::In}}},
       nullptr);
  kit::build(Framepipeprops, {{"Commstdpipe", Kind::Button, "Standard Pipe Size", 1200, 3840, 2040, 315, {}, &Commstdpipe}});
  // Tlen and the fillet weld size are hidden when the case does not use them, which is why their
  // captions have names. The weld caption carries its unit in its own text, so nameunits rewrites
  // it on a change of units.
  rows(Frame1,
       {{"Outside Diameter  TDo:", "", "tdoin", "Label29", &tdoin, nullptr, kDiameter},
        {"Nominal Wall              tT:", "", "ttin", "Label30", &ttin, nullptr, kWall},
        {"Length to C.L.         Tlen:", "Label16", "Tlenin", "Label35", &Tlenin, nullptr, {Quantity::SupportLength, Unit::Mm, Unit::In}},
        {"Mill Tolerance        MTt:", "", "mttin", "Label31", &mttin, nullptr, kTolerance},
        {"Cold Allw Stress    ScT:", "", "sctin", "Label32", &sctin, nullptr, kAllowable},
        {"Hot Allw Stress       ShT:", "", "shtin", "Label33", &shtin, nullptr, kAllowable},
        {"Yield Str. at Temp SyT:", "", "sytin", "Label34", &sytin, nullptr, kStress},
        {"Fillet Weld Size (mm.)", "Label42", "fwsin", "Label12", &fwsin,
         "Fillet weld leg length (throat = leg x cos 45)", {Quantity::AttachmentWeldLeg, Unit::Mm, Unit::In}}},
       nullptr);
  kit::build(Frame1, {{"Commstdtrun", Kind::Button, "Standard Trun. Size", 1200, 2940, 2040, 255, {}, &Commstdtrun}});
  // Looked up only now, because the labels exist once both sets of rows are built. The option
  // handlers hide and show them through these members.
  Label12 = kit::control<QLabel>(this, "Label12");
  Label16 = kit::control<QLabel>(this, "Label16");
  Label35 = kit::control<QLabel>(this, "Label35");
  Label36 = kit::control<QLabel>(this, "Label36");
  Label37 = kit::control<QLabel>(this, "Label37");
  Label42 = kit::control<QLabel>(this, "Label42");

  // Load table: row captions, then per column a heading, its unit and five fields.
  kit::build(Frame7, {{"Framemoms", Kind::Frame, "Moments", 3840, 0, 2532, 2520, {}, &Framemoms}});
  kit::RowList t;
  for (int s = 0; s < kSets; ++s)
    t.add(QString(), Kind::Label, QString::fromLatin1(kSetCaption[s]), 120, kRowTop[s], 1040, 285,
          {.tip = kSetTip[s]});
  t.build(Frame7);
  // The three moment columns go into Framemoms, which lies inside Frame7, so hiding that one frame
  // takes them away together. Offsets start again there: component 1 stands at 1200 + 840 = 2040
  // in Frame7, component 4 at 840 + 60 = 900 in Framemoms.
  for (int c = 0; c < kComponents; ++c) {
    const bool moment = c >= MN;
    QWidget* parent = moment ? static_cast<QWidget*>(Framemoms) : Frame7;
    const int left = moment ? (c - MN) * 840 + 60 : 1200 + c * 840;
    kit::RowList col;
    col.add(QString::fromLatin1(kCompHeading[c]), Kind::Label, QString::fromLatin1(kCompCaption[c]), left, 300, 300,
            255, {.tip = kCompTip[c], .bold = kit::Face::Bold});
    col.add(QString::fromLatin1(kCompUnit[c]), Kind::Label, QString(), left + 330, 300, 450, 255);
    // A load field has no caption label of its own, so its spoken name is put together from row
    // and column, for example "Sustained Q1". The moment columns take the moment band, the others
    // the force band.
    for (int s = 0; s < kSets; ++s)
      col.add(loadName(c, s), Kind::Field, QStringLiteral("0"), left, kRowTop[s], 780, 285,
              {.tip = s == MaxLoad ? "See Help file" : nullptr, .range = moment ? kMoment : kForce},
              QString::fromLatin1(kSetCaption[s]) + QLatin1Char(' ') + QString::fromLatin1(kCompCaption[c]),
              &loads[c][s]);
    col.build(parent);
  }

  // The size given to drawSketch equals the control's size in twips, so the sketch fills the
  // picture. The two must be changed together; smallpic is the half-size case, 1800 by 1500.
  Picwithtrun->setDrawing([](kit::Canvas& c) { drawSketch(c, Sketch::WithLength, 3600, 3000); });
  Picturepipe->setDrawing([](kit::Canvas& c) { drawSketch(c, Sketch::Pipe, 3600, 3000); });
  Pictureelbow->setDrawing([](kit::Canvas& c) { drawSketch(c, Sketch::Elbow, 3600, 3000); });
  smallpic->setDrawing([](kit::Canvas& c) { drawSketch(c, Sketch::Pipe, 1800, 1500); });
}

// The 49 boxes are 17 single values, 6 x 5 = 30 loads, then Tlenin and Bradin. The list drives
// clearing, change watching and typing watching, so a new numeric box belongs here, with the array
// size raised to match. Before buildControls has run the pointers are not set.
std::array<QLineEdit*, 49> ArtY5000::numericFields() const {
  std::array<QLineEdit*, 49> f{pdoin, tpin, cain, mtpin, prin, prmaxin, scpin, shpin, sypin,
                               tdoin, ttin, mttin, sctin, shtin, sytin, ffacin, fwsin};
  // The first free place after the 17 listed above; the loads fill 17 to 46, and Tlenin and Bradin
  // take 47 and 48.
  size_t k = 17;
  for (int c = 0; c < kComponents; ++c)
    for (int s = 0; s < kSets; ++s) f[k++] = loads[c][s];
  f[k++] = Tlenin;
  f[k++] = Bradin;
  return f;
}

void ArtY5000::connectHandlers() {
  const std::pair<kit::OptionButton*, void (ArtY5000::*)()> options[] = {
      {Optpipe, &ArtY5000::Optpipe_Click},   {Optell, &ArtY5000::Optell_Click},
      {Optfillet, &ArtY5000::Optfillet_Click}, {Optfullpen, &ArtY5000::Optfullpen_Click},
      {Optnor, &ArtY5000::Optnor_Click},     {Optupset, &ArtY5000::Optupset_Click},
      {Optemerg, &ArtY5000::Optemerg_Click}, {Optfault, &ArtY5000::Optfault_Click},
      {Optsi, &ArtY5000::Optsi_Click},       {Opteng, &ArtY5000::Opteng_Click},
      {Optcalc, &ArtY5000::Optcalc_Click},   {Optdefine, &ArtY5000::Optdefine_Click},
  };
  for (const auto& [option, handler] : options) connect(option, &kit::OptionButton::Click, this, handler);
  // Any change of a numeric input: the results no longer belong to the inputs.
  // A minus sign stands in a load (its band is signed; the calculation takes
  // the magnitude) and is refused at its key, naming the field and its band,
  // wherever the band holds no negative value.
  for (QLineEdit* field : numericFields())
    connect(field, &QLineEdit::textChanged, this, [this, field] {
      // textChanged also fires when code sets a new text, so clearing, a unit switch and the
      // zeroing of the moments close the results just as typing does.
      staleResults();
      app::checkUnsignedNumber(field, Optsi->isChecked());
    });
  // A second connection for the loads alone. It looks at the whole table each time, so the note
  // stays up while another load is still negative.
  for (const auto& column : loads)
    for (QLineEdit* field : column)
      connect(field, &QLineEdit::textChanged, this, [this] { signnote->setVisible(loadTypedNegative()); });
  // numericFields returns a new array on each call, so one copy is kept here for begin and end to
  // belong to the same array.
  const auto fields = numericFields();
  kit::watchTyping(this, QList<QLineEdit*>(fields.begin(), fields.end()));
  connect(Commexec, &QPushButton::clicked, this, &ArtY5000::Commexec_Click);
  connect(Commclear, &QPushButton::clicked, this, &ArtY5000::Commclear_Click);
  connect(Commprint, &QPushButton::clicked, this, &ArtY5000::Hardcopy);
  connect(Command3, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Command1, &QPushButton::clicked, this, [] {
    auto* h = kit::Forms::load<y5000help>();
    h->show();
    h->raise();
  });
  // The second argument tells the two uses of the file window apart: true to save, false to open.
  connect(Commsave, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("ytr"), true); });
  // Clears first, so the boxes already stand at zero and the old results are gone when the file
  // window opens, whether or not a file is then chosen.
  connect(Commopen, &QPushButton::clicked, this, [this] {
    Commclear_Click();
    Filemanager::open(QStringLiteral("ytr"), false);
  });
  // Both size buttons open the same picker; the key passed says whether it was opened for the pipe
  // or for the trunnion.
  connect(Commstdpipe, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("Y5000pipe")); });
  connect(Commstdtrun, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("Y5000trun")); });
  kit::closeResultsOnChoice(this, [this] { staleResults(); });
}

// Brings the window to its starting state. The units come first, because the unit labels are blank
// until nameunits has run; the location comes last, because its handler settles the bend radius
// row and the sketch.
void ArtY5000::formLoad() {
  kit::centreOnMenu(this);
  // The menu's choice of units; any text other than "eng", an empty one included, gives SI.
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("eng")) {
    Opteng->setValue(true);
    Opteng_Click();
  } else {
    Optsi->setValue(true);
    Optsi_Click();
  }
  Commclear_Click();
  Optpipe_Click();
}

// Returning false keeps the window open when the question is answered with no. Otherwise the
// windows opened from this one are unloaded with it, so that none stays behind without its inputs.
bool ArtY5000::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "Y5000out", "y5000help", "y5000fatal"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// Keeps the rule that results on show belong to the inputs on show. It turns Print off and closes
// the results, the limits window and the value displays, and calling it again when nothing is open
// changes nothing further in this window.
void ArtY5000::staleResults() {
  Commprint->setEnabled(false);
  kit::Forms::unload(QString::fromLatin1(Y5000out::kName));
  // The limits verdict belongs to the inputs it was found on, too.
  kit::Forms::unload(QString::fromLatin1(y5000fatal::kName));
  ValueDisplay::closeAll();
}

// Changes the words only; converting the numbers is left to switchUnits. The results window's
// button calls it as well.
void ArtY5000::nameunits() {
  const bool si = Optsi->isChecked();
  for (const UnitText& u : kUnits)
    kit::control<QLabel>(this, u.label)->setText(QString::fromLatin1(si ? u.si : u.eng));
  Label42->setText(si ? QStringLiteral("Fillet Weld Size (mm.)") : QStringLiteral("Fillet Weld Size (in.)"));
  // The accessible name of fwsin repeats the unit, and the report prints that name as the prompt,
  // so it has to follow the caption.
  kit::setAccessibleWords(fwsin, Label42->text());
}

// A switch converts every box and closes the results of the other units;
// the titles and options stand.
void ArtY5000::setUnits(bool si) {
  // Runs even when the units stay as they were, which formLoad relies on to fill the blank unit
  // labels the first time.
  nameunits();
  kit::switchUnits(this, si, {.closeResults = [this] { staleResults(); }});
}

void ArtY5000::Optsi_Click() { setUnits(true); }
void ArtY5000::Opteng_Click() { setUnits(false); }

// Sets the numeric boxes to zero and the title lines to their starting texts; options, units and
// file name stay. formLoad and the Open button use it too.
void ArtY5000::Commclear_Click() {
  for (QLineEdit* f : numericFields()) f->setText(QStringLiteral("0"));
  titleline1->setText(QStringLiteral("Project:"));
  titleline2->setText(QStringLiteral("Calculation Details:"));
  // Needed although the boxes report their own changes: when they already read 0, setting them to
  // 0 signals nothing, and a change of title alone does not close the results.
  staleResults();
}

// Leaves no sketch showing, so the caller has to show one afterwards.
void ArtY5000::cleardiagrams() {
  for (QWidget* p : {static_cast<QWidget*>(Pictureelbow), static_cast<QWidget*>(Picturepipe),
                     static_cast<QWidget*>(Picwithtrun)})
    p->hide();
}

// Shared end of the two location handlers. The sketch depends on the location and on the moments
// option, so the handler of the current moments option is run again to choose it. With calculated
// moments that also sets the moment loads to zero again.
void ArtY5000::locationSteps() {
  cleardiagrams();
  if (Optcalc->isChecked()) Optcalc_Click();
  if (Optdefine->isChecked()) Optdefine_Click();
  staleResults();
}

// Hiding the bend radius does not clear it: namevariables still reads its text, and switching back
// to the elbow shows the old value.
void ArtY5000::Optpipe_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Label36), static_cast<QWidget*>(Bradin), static_cast<QWidget*>(Label37)})
    w->hide();
  locationSteps();
}

void ArtY5000::Optell_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Label36), static_cast<QWidget*>(Bradin), static_cast<QWidget*>(Label37)})
    w->show();
  locationSteps();
}

// With calculated moments the user gives forces and the length Tlen, so the moment columns go,
// Frame7 narrows to the forces and the Tlen row appears.
void ArtY5000::Optcalc_Click() {
  Framemoms->hide();
  kit::placeTwips(Frame7, 5040, 1680, kForcesWide, 2532);
  for (QWidget* w : {static_cast<QWidget*>(Label16), static_cast<QWidget*>(Tlenin), static_cast<QWidget*>(Label35)})
    w->show();
  cleardiagrams();
  Picwithtrun->show();
  // The hidden boxes are still read by namevariables, so moments typed earlier must not stay in
  // them. They are lost: going back to Define starts from 0.
  for (int c : {MN, ML, MT})
    for (QLineEdit* f : loads[c]) f->setText(QStringLiteral("0"));
}

// The reverse of Optcalc_Click: the moments are typed, so Tlen is hidden, though its value is
// kept. The sketch is then chosen by location, where Optcalc_Click uses one sketch for both.
void ArtY5000::Optdefine_Click() {
  Framemoms->show();
  for (QWidget* w : {static_cast<QWidget*>(Label16), static_cast<QWidget*>(Tlenin), static_cast<QWidget*>(Label35)})
    w->hide();
  kit::placeTwips(Frame7, 5040, 1680, kAllWide, 2532);
  cleardiagrams();
  if (Optpipe->isChecked()) Picturepipe->show();
  if (Optell->isChecked()) Pictureelbow->show();
}

// The weld size applies to a fillet weld only. Optfullpen_Click hides the row but keeps its
// number, and the weld type in the entry tells the calculation which case it has.
void ArtY5000::Optfillet_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(Label42), static_cast<QWidget*>(fwsin)})
    w->show();
  staleResults();
}

void ArtY5000::Optfullpen_Click() {
  for (QWidget* w : {static_cast<QWidget*>(Label12), static_cast<QWidget*>(Label42), static_cast<QWidget*>(fwsin)})
    w->hide();
  staleResults();
}

// No control depends on the service level, so the four level handlers have nothing to do but drop
// the results.
void ArtY5000::Optnor_Click() { staleResults(); }
void ArtY5000::Optupset_Click() { staleResults(); }
void ArtY5000::Optemerg_Click() { staleResults(); }
void ArtY5000::Optfault_Click() { staleResults(); }

// Looks through all the loads, moments included, and stops at the first one below zero. It decides
// both the note under the load table and the matching note in the report; a box reading -0 does
// not count, since -0 is not less than 0.
bool ArtY5000::loadTypedNegative() const {
  for (const auto& column : loads)
    for (const QLineEdit* field : column)
      if (kit::Val(field->text()) < 0) return true;
  return false;
}

// Copies the window into one plain entry, so that checks and calculation need no controls. Boxes
// are read whether they are shown or hidden, and loads keep the sign they were typed with.
TrunnionEntry ArtY5000::namevariables() const {
  TrunnionEntry e;
  const auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  e.pdo = v(pdoin), e.tp = v(tpin), e.ca = v(cain), e.mtp = v(mtpin), e.pr = v(prin), e.prmax = v(prmaxin);
  e.scp = v(scpin), e.shp = v(shpin), e.syp = v(sypin), e.tdo = v(tdoin), e.tt = v(ttin), e.mtt = v(mttin);
  e.sct = v(sctin), e.sht = v(shtin), e.syt = v(sytin), e.ffac = v(ffacin), e.fws = v(fwsin);
  for (int c = 0; c < kComponents; ++c)
    for (int s = 0; s < kSets; ++s) e.load[c][s] = v(loads[c][s]);
  e.Tlen = v(Tlenin), e.Brad = v(Bradin);
  e.si = Optsi->isChecked();
  e.loc = Optpipe->isChecked() ? Location::Pipe : Optell->isChecked() ? Location::Elbow : Location::None;
  // Weld and moments have no "none" value: whatever is not fillet counts as full penetration, and
  // whatever is not calculated counts as defined. Location and level do fall back to None.
  e.weld = Optfillet->isChecked() ? Weld::Fillet : Weld::FullPen;
  e.moments = Optcalc->isChecked() ? Moments::Calculated : Moments::Defined;
  e.level = Optnor->isChecked()     ? Level::Normal
            : Optupset->isChecked() ? Level::Upset
            : Optemerg->isChecked() ? Level::Emergency
            : Optfault->isChecked() ? Level::Faulted
                                    : Level::None;
  return e;
}

// Runs one case in stages, each of which may end it: the range check, a fatal message from the
// calculation, the limits window, and at last the results. An early return leaves Print disabled
// and no results window open.
void ArtY5000::Commexec_Click() {
  // Comes first, so that a refused case does not leave the results of the previous one on show.
  staleResults();
  const TrunnionEntry entry = namevariables();
  // The module's own checks first (their messages stand), then every field
  // of the case held to its band.
  if (trunnion::errorchecker(entry).ok()) {
    // Reached only when the module's own checks pass. Otherwise control goes straight on to
    // trunnionExecute, and its fatal text is dealt with below.
    if (const auto range = kit::checkFieldRanges(this, entry.si)) {
      kit::focusRefused(*range);
      kit::msgBox(range->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
      return;
    }
  }
  const TrunnionResult r = trunnionExecute(entry);
  if (!r.fatal.isEmpty()) {
    // Of fields weighed against each other (a wall and its diameter) the one
    // typed last is named: the slip is most likely in the value just typed.
    const kit::FieldRefusal refused =
        kit::conflictRefusal(this, r.among, r.focus, r.fatal, entry.si, kit::Wording::Message);
    kit::focusRefused(refused);
    kit::msgBox(refused.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  // One sheet holds the captions of several windows; each part is taken out by its window name:
  // kFatal, kCheck or kOut.
  const kit::CaptionSheet s = trunnionCaptions(r);
  // A result outside the method's limits shows the limits window in place of the results, and
  // returns before anything is written to the check or results windows.
  if (r.limitFail) {
    auto* f = kit::Forms::load<y5000fatal>();
    kit::applyCaptions(f, s, QString::fromLatin1(kFatal));
    f->show();
    f->raise();
    return;
  }
  // The check window takes numbers, not names: mid(5) drops the five letters of "Label", so
  // Label12 becomes 12.
  for (const auto& [label, cap] : s.window(QString::fromLatin1(kCheck)).asKeyValueRange())
    check::set(label.mid(5).toInt(), cap.text);
  auto* out = kit::Forms::load<Y5000out>();
  kit::control<QGroupBox>(out, "Framepipeprops")
      ->setTitle(Optell->isChecked() ? QStringLiteral("Elbow Properties") : QStringLiteral("Pipe Properties"));
  kit::applyCaptions(out, trunnionUnitCaptions(r.si), QString::fromLatin1(kOut));
  kit::applyCaptions(out, s, QString::fromLatin1(kOut));
  // Placed beside the inputs only when it is not yet on show, so a window the user has moved stays
  // where it is.
  if (!out->isVisible()) kit::placeResults(out, this);
  out->show();
  out->raise();
}

// ---------------------------------------------------------------- Y5000out

Y5000out::Y5000out() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Trunnion Results to ASME III Y-5000"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12015);
  setHeightTwips(8760);
  // Common look of the value cells. Rows copy it and add their own frame and spoken names.
  const kit::Look value{.align = Qt::AlignRight | Qt::AlignVCenter, .fore = kit::kBlue};
  const kit::Look bold{.bold = kit::Face::Bold};
  // Framefillet lies within the area of Framefullpen and starts hidden. It ends at 840 + 4692 =
  // 5532, which leaves 5640 to 6300 for lblwarn2 above the verdict at 6360. With Framefullpen on
  // show that room is taken down to 600 + 5532 = 6132.
  kit::build(this, {
      {"lbltitle", Kind::Label, "", 120, 120, 11700, 315, {.pointSize = 10, .bold = kit::Face::Bold}},
      {"Framepipeprops", Kind::Frame, "Pipe Properties", 120, 600, 3972, 1572},
      {"Frametrunprops", Kind::Frame, "Trunnion Properties", 120, 2640, 3972, 2052},
      {"Framestresslimit", Kind::Frame, "Limit Stresses", 120, 5160, 3972, 2532},
      {"Framefullpen", Kind::Frame, "Full Penetration Weld - Local Stresses:", 4560, 600, 6612, 5532},
      {"Framefillet", Kind::Frame, "Fillet and Partial Penetration - Local Stresses", 5160, 840, 5532, 4692,
       {.hidden = true}},
      {"lblwarn1", Kind::Label, "", 4560, 6360, 7000, 255, {.pointSize = 10, .bold = kit::Face::Bold}},
      // Shown for a fillet weld only, in the room its smaller group leaves
      // above the verdict: up to three lines of failed checks with values.
      {"lblwarn2", Kind::Label, "", 4560, 5640, 7200, 660,
       {.bold = kit::Face::Bold, .wrap = true, .hidden = true}},
      {"lblnote0", Kind::Label, "NOTES:", 4560, 6840, 1000, 240, bold},
      {"lblnote1", Kind::Label, "The method assumes that elbows are short radius 1.0D or long radius 1.5D", 4560,
       7080, 5800, 240},
      {"lblnote2", Kind::Label,
       "In contrast to the Code, all calculations are based on the MINIMUM wall thickness, including corrosion "
       "and tolerance. This is a conservative approach.",
       4560, 7320, 5800, 480, {.wrap = true}},
      {"Command1", Kind::Button, "Input and Print", 10440, 7440, 1092, 612, {}, &Command1},
  });
  // Said as they appear: the verdict and, for a fillet weld, the checks it
  // failed.
  for (const char* v : {"lblwarn1", "lblwarn2"})
    kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  // name cell, value cell, unit cell ("" none), top, group
  struct Cell {
    const char *name, *value, *unit, *in;
    int top;
  };
  // The names are what the caption sheet fills in, so the cells start blank and a renamed label
  // would stay without its text. An empty unit creates no unit label.
  const Cell cells[] = {
      {"Label3", "Label23", "Label92", "Framepipeprops", 300},
      {"Label4", "Label24", "Label93", "Framepipeprops", 600},
      {"Label5", "Label25", "Label94", "Framepipeprops", 900},
      {"Label6", "Label26", "Label95", "Framepipeprops", 1200},
      {"Label7", "Label27", "Label97", "Frametrunprops", 300},
      {"Label8", "Label28", "Label98", "Frametrunprops", 600},
      {"Label9", "Label29", "Label99", "Frametrunprops", 900},
      {"Label10", "Label30", "", "Frametrunprops", 1200},
      {"Label11", "Label31", "", "Frametrunprops", 1500},
      {"Label12", "Label32", "", "Frametrunprops", 1800},
      {"Label43", "Label63", "Label100", "Framestresslimit", 570},
      {"Label44", "Label64", "Label111", "Framestresslimit", 840},
      {"Label45", "Label65", "Label112", "Framestresslimit", 1110},
      {"Label46", "Label66", "", "Framestresslimit", 1380},
      {"Label47", "Label67", "", "Framestresslimit", 1650},
      {"Label48", "Label68", "Label113", "Framestresslimit", 1920},
      {"Label49", "Label69", "Label114", "Framestresslimit", 2190},
  };
  // One list collects the rows of every frame in this window. Each row names its parent in .in,
  // and nothing is created until the build call further down, after the frames exist.
  kit::RowList r;
  for (const Cell& c : cells) {
    r.add(QString::fromLatin1(c.name), Kind::Label, QString(), 120, c.top, 2000, 255, {.in = c.in, .prompts = c.value});
    kit::Look v = kit::heardAs(value, {.row = c.name, .unit = *c.unit ? c.unit : nullptr});
    v.in = c.in;
    r.add(QString::fromLatin1(c.value), Kind::Label, QString(), 2160, c.top, 1100, 255, v);
    if (*c.unit) r.add(QString::fromLatin1(c.unit), Kind::Label, QString(), 3330, c.top, 600, 255, {.in = c.in});
  }
  r.add(QStringLiteral("Llblcase"), Kind::Label, QStringLiteral("Service Level:"), 120, 300, 1200, 255,
        {.in = "Framestresslimit", .bold = kit::Face::Bold});
  r.add(QStringLiteral("lblservicelevel"), Kind::Label, QString(), 1380, 300, 1800, 255,
        {.in = "Framestresslimit", .bold = kit::Face::Bold}, QStringLiteral("Service level"));

  // Full penetration: moments, component stresses, the check table.
  const char* fp = "Framefullpen";
  r.add(QStringLiteral("lblY5300"), Kind::Label, QStringLiteral("Y-5300 Component Moments:"), 120, 300, 2300, 255,
        {.in = fp, .bold = kit::Face::Bold});
  r.add(QStringLiteral("Label121"), Kind::Label, QString(), 2440, 300, 600, 255, {.in = fp});
  r.add(QStringLiteral("lblY5410"), Kind::Label, QStringLiteral("Y-5410(a) Component Stresses:"), 3360, 300, 2500,
        255, {.in = fp, .bold = kit::Face::Bold});
  r.add(QStringLiteral("Label120"), Kind::Label, QString(), 5880, 300, 600, 255, {.in = fp});
  // Name and value pairs, 300 apart from 600 to 1500. They have no unit cells of their own: the
  // unit stands once, in Label121 beside the heading, as Label120 does for the stresses.
  const char* moments[][2] = {{"Label50", "Label70"}, {"Label51", "Label71"}, {"Label52", "Label72"}, {"Label53", "Label73"}};
  for (int k = 0; k < 4; ++k) {
    r.add(QString::fromLatin1(moments[k][0]), Kind::Label, QString(), 120, 600 + k * 300, 1300, 255,
          {.in = fp, .prompts = moments[k][1]});
    // Each moment in the unit after the group's heading.
    kit::Look v = kit::heardAs(value, {.row = moments[k][0], .unit = "Label121"});
    v.in = fp;
    r.add(QString::fromLatin1(moments[k][1]), Kind::Label, QString(), 1440, 600 + k * 300, 1500, 255, v);
  }
  const char* stresses[][2] = {{"Label19", "Label39"}, {"Label20", "Label40"}, {"Label41", "Label61"}};
  for (int k = 0; k < 3; ++k) {
    r.add(QString::fromLatin1(stresses[k][0]), Kind::Label, QString(), 3360, 600 + k * 300, 1300, 255,
          {.in = fp, .prompts = stresses[k][1]});
    kit::Look v = kit::heardAs(value, {.row = stresses[k][0], .unit = "Label120"});
    v.in = fp;
    r.add(QString::fromLatin1(stresses[k][1]), Kind::Label, QString(), 4700, 600 + k * 300, 1500, 255, v);
  }
  // One label serves as the heading of the whole table. Its runs of blanks set the words over
  // their columns, and the allowable cells refer to it by column as lblSTRESSTITLE#4, so a change
  // of wording or spacing affects both.
  r.add(QStringLiteral("lblSTRESSTITLE"), Kind::Label,
        QStringLiteral("Y-5410 (b)     Ref.       Stress Dir.    Value              Allowed"), 120, 1920, 5400, 255,
        {.in = fp, .bold = kit::Face::Bold});
  r.add(QStringLiteral("Label117"), Kind::Label, QString(), 5700, 1920, 700, 255, {.in = fp});
  struct CheckCell {
    const char *refName, *ref, *name, *value, *allowed, *status;
  };
  // The report prints this table from the same names, so a change here must be repeated there. The
  // last row has an empty refName: no reference label is made for it, and its allowable is heard
  // without one.
  const CheckCell checks[] = {
      {"lblnc3652eq8", "NC-3652 eq.8", "Label54", "Label74", "Label115", "Label118"},
      {"lblnc36531eq9", "NC-3653.1 eq. 9", "Label55", "Label75", "Label116", "Label119"},
      {"lblnc36532eq10", "NC-3653.2 eq. 10", "Label56", "Label76", "Label101", "Label81"},
      {"lblnc36532eq10a", "NC-3653.2 eq. 10a", "Label57", "Label77", "Label102", "Label82"},
      {"lblnc36532eq11", "NC-3653.2 eq. 11", "Label58", "Label78", "Label103", "Label83"},
      {"lbl5410c", "Y-5410 (c)", "Label59", "Label79", "Label104", "Label84"},
      {"", "", "Label60", "Label80", "Label105", "Label85"},
  };
  for (int k = 0; k < 7; ++k) {
    const CheckCell& c = checks[k];
    // Rows are 360 apart; the seventh stands at 2280 + 6 x 360 = 4440 and ends at 4695, inside the
    // frame's height of 5532.
    const int top = 2280 + k * 360;
    if (*c.refName)
      r.add(QString::fromLatin1(c.refName), Kind::Label, QString::fromLatin1(c.ref), 120, top, 1500, 255, {.in = fp});
    r.add(QString::fromLatin1(c.name), Kind::Label, QString(), 1680, top, 900, 255, {.in = fp, .prompts = c.value});
    kit::Look v = value;
    v.in = fp;
    // The stress heard by its name, its allowable by the check's reference,
    // the name and the title's column, both in the unit ending the title.
    r.add(QString::fromLatin1(c.value), Kind::Label, QString(), 2640, top, trunnion::kTableCellTwips, 255,
          kit::heardAs(v, {.row = c.name, .unit = "Label117"}));
    r.add(QString::fromLatin1(c.allowed), Kind::Label, QString(), 4000, top, trunnion::kTableCellTwips, 255,
          kit::heardAs(v, {.row = *c.refName ? c.refName : nullptr, .group = c.name, .column = "lblSTRESSTITLE#4",
                           .unit = "Label117"}));
    // A status is heard by its row, as the check's caption reads after Execute.
    r.add(QString::fromLatin1(c.status), Kind::Label, QString(), 5460, top, 900, 255,
          {.in = fp, .bold = kit::Face::Bold});
  }

  // Fillet weld frame.
  const char* ff = "Framefillet";
  struct Fil {
    const char *capName, *caption, *value, *unit, *status;
    bool heading;
  };
  // Empty strings mark what a row lacks. A heading has neither value nor unit, and only the two
  // combined stress rows have a status.
  const Fil fil[] = {
      {"Label126", "Weld Properties:", "", "", "", true},
      {"Label22", "Weld Throat Thickness   Wtt:", "Label89", "Label108", "", false},
      {"Label21", "Weld Modulus - normal   Zwl:", "Label90", "Label109", "", false},
      {"Label33", "Weld Modulus-parallel   Zwn:", "Label91", "Label110", "", false},
      {"Label86", "Weld Torsional Modulus Zwt:", "Label96", "Label122", "", false},
      {"Label87", "Mean Weld Circ.               Mwc:", "Label106", "Label123", "", false},
      {"Label88", "Weld Area                            Aw:", "Label107", "Label124", "", false},
      {"Label13", "Y-5420  Weld Stresses:", "", "", "", true},
      {"Label14", "Combined stresses as equation 7:", "Label34", "Label37", "Label125", false},
      {"Label36", "Allowed Stress (Eq. 7):", "Label17", "Label1", "", false},
      {"Label15", "Combined stresses as equation 8:", "Label35", "Label38", "Label127", false},
      {"Label16", "Allowed Stress (Eq. 8):", "Label18", "Label2", "", false},
  };
  int top = 300;
  for (const Fil& f : fil) {
    r.add(QString::fromLatin1(f.capName), Kind::Label, QString::fromLatin1(f.caption), 120, top, 3000, 255,
          {.in = ff, .prompts = *f.value ? f.value : nullptr, .bold = f.heading ? kit::Face::Bold : kit::Face::Inherit});
    if (*f.value) {
      kit::Look v = kit::heardAs(value, {.row = f.capName, .unit = f.unit});
      v.in = ff;
      r.add(QString::fromLatin1(f.value), Kind::Label, QString(), 3180, top, trunnion::kWeldCellTwips, 255, v);
      r.add(QString::fromLatin1(f.unit), Kind::Label, QString(), 4440, top, 450, 255, {.in = ff});
    }
    if (*f.status)
      r.add(QString::fromLatin1(f.status), Kind::Label, QString(), 4920, top, 540, 255,
            {.in = ff, .bold = kit::Face::Bold}, QStringLiteral("Status ") + QString::fromLatin1(f.caption));
    // The second heading is followed by a wider step than the first. The first stands at 300 and
    // steps 330 to 630; six rows later the second stands at 2610 and steps 420 to 3030, and the
    // last row falls at 4020.
    top += f.heading && top > 300 ? 420 : 330;
  }
  r.build(this);

  // Hides the window instead of unloading it, because Hardcopy reads the captions back from it.
  // find is used so that the input window is not opened again when it has gone.
  connect(Command1, &QPushButton::clicked, this, [this] {
    // Back to the inputs with Print in use; with the input window gone only
    // the results are put away.
    if (auto* in = kit::Forms::find<ArtY5000>()) {
      in->Commprint->setEnabled(true);
      in->nameunits();
    }
    hide();
  });
}

// Puts the three frames at the positions they were built with, then centres the window.
void Y5000out::formLoad() {
  kit::moveTwips(kit::control<QWidget>(this, "Framestresslimit"), 120, 5160);
  kit::moveTwips(kit::control<QWidget>(this, "Framefullpen"), 4560, 600);
  kit::moveTwips(kit::control<QWidget>(this, "Framefillet"), 5160, 840);
  kit::centreOnMenu(this);
}

// ---------------------------------------------------------------- y5000help

y5000help::y5000help() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Help file: Trunnions to ASME III Y-5000, Case N-392-3 and TR-107453"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(9000);
  setHeightTwips(8400);
  // lines is the number of text lines the note needs at the given width; it sets the height, so it
  // must be raised when a text grows.
  struct Note {
    const char *name, *text;
    int lines;
  };
  const Note notes[] = {
      {"note1", "In contrast to the Code, all calculations are based on the MINIMUM wall thickness, including "
                "corrosion and tolerance. This is a conservative approach.", 2},
      {"Label1", "Limitation of allowable expansion / displacement stress  is in accordance with ASME B31.3 para "
                 "302.3.5 and ASME III  para Y-5300. ", 2},
      {"Label2", "Trunnion attachment to pipe must be perpendicular.", 1},
      {"Label3", "'Max Loading' values are the absolute maximum loads occurring simultaneously under any service "
                 "loading condition.", 2},
      {"Label4", "Where differing values for allowable stress and yield stress are given for pipe and attachment, "
                 "the lower values are used in computations.", 2},
      {"Label5", "Loads are considered to act at the pipe wall /attachment intersection.", 1},
      {"Label6", "The method assumes that elbows are short radius 1.0D or long radius 1.5D", 1},
      {"Label7", "Moments may be defined which will normally indicate that the trunnion base is fully welded or "
                 "restrained against all rotations. Alternatively forces only may be specified. Karvell will then "
                 "derive moments from these forces. This would represent the normal design situation where the base "
                 "plate may be restrained against translations but not rotations. ", 4},
      {"Label8", "Forces and moment are always positive sign (absolute value).", 1},
      {"Label9", "There is a conflict in two equations quoted in EPRI TR-107453. Values for CT are calculated "
                 "including a Beta factor with the power (-0.06) in Section 5C. The same equation is repeated in "
                 "Section 7 with a Beta power of (0.158). Karvell assumes that a Beta power value  of (-0.06) is "
                 "correct.", 3},
  };
  kit::RowList r;
  int top = 240;
  for (const Note& n : notes) {
    // A note of two lines is 2 x 240 + 60 = 540 high. With the gap of 120, the note after the
    // first starts at 240 + 540 + 120 = 900.
    const int h = n.lines * 240 + 60;
    r.add(QString::fromLatin1(n.name), Kind::Label, QString::fromLatin1(n.text), 240, top, 8400, h, {.wrap = true});
    top += h + 120;
  }
  r.add(QStringLiteral("Command1"), Kind::Button, QStringLiteral("OK"), 3900, top + 60, 1200, 420, {}, {}, &Command1);
  r.build(this);
  // The final height follows from the notes and replaces the one set above. The ten notes end with
  // top at 6600, so the window becomes 7200 high and the button, which ends at 7080, has 120 below
  // it.
  setHeightTwips(top + 600);
  connect(Command1, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void y5000help::formLoad() { kit::centreOnMenu(this); }

// ---------------------------------------------------------------- y5000fatal

y5000fatal::y5000fatal() : kit::Form(QString::fromLatin1(kName)) {
  // Opens by itself when Execute is refused: heard as an alert, taking the
  // focus from the window that refused.
  kit::tellsOnOpening(this);
  kit::takesFocusOnOpening(this);
  setWindowTitle(QStringLiteral("ASME III Y-5000 FATAL ERROR"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(5400);
  setHeightTwips(2900);
  const kit::Look value{.fore = kit::kBlue};
  // The limits are fixed text. The cells beta, gamma and tor are filled from the kFatal part of
  // the caption sheet before the window is shown, so their names must match those in the sheet.
  kit::build(this, {
      {"Label8", Kind::Label, "FATAL ERROR !", 240, 120, 4800, 285, {.pointSize = 10, .bold = kit::Face::Bold}},
      {"Label1", Kind::Label, "", 240, 480, 4800, 255, {.bold = kit::Face::Bold}},
      {"Label2", Kind::Label, "0.3 <= Beta <= 1.0", 240, 840, 2000, 255},
      {"Label5", Kind::Label, "Beta =", 2400, 840, 900, 255, {.prompts = "beta"}},
      {"beta", Kind::Label, "", 3360, 840, trunnion::kFactorCellTwips, 255, value},
      {"Label3", Kind::Label, "4.0 <= Gamma <= 50.0", 240, 1200, 2000, 255},
      {"Label6", Kind::Label, "Gamma = ", 2400, 1200, 900, 255, {.prompts = "gamma"}},
      {"gamma", Kind::Label, "", 3360, 1200, trunnion::kFactorCellTwips, 255, value},
      {"Label4", Kind::Label, "0.2 <= Tor <= 1.00", 240, 1560, 2000, 255},
      {"Label7", Kind::Label, "Tor =", 2400, 1560, 900, 255, {.prompts = "tor"}},
      {"tor", Kind::Label, "", 3360, 1560, trunnion::kFactorCellTwips, 255, value},
      {"Command1", Kind::Button, "OK", 2100, 2040, 1200, 420, {}, &Command1},
  });
  connect(Command1, &QPushButton::clicked, this, [this] { kit::Forms::unload(this); });
}

void y5000fatal::formLoad() { kit::centreOnMenu(this); }

// ---------------------------------------------------------------- sketches

namespace trunnion {

// Draws one of three sketches for the input window and the report. Main positions are fractions of
// width and height, while arrows, ticks and overhangs have fixed lengths and do not shrink with a
// smaller picture. y grows downward, so "up" is a subtraction. The elbow is drawn first and
// returns; the other two sketches share the code after it.
void drawSketch(kit::Canvas& c, Sketch which, double width, double height) {
  const QColor steel(120, 120, 120), dim(0, 0, 160), load(200, 0, 0);
  const double cx = width * 0.5;
  c.setFont(QStringLiteral("Arial"), 8, true);
  c.setFillStyle(kit::FillStyle::Solid);
  double runTop = 0;
  if (which == Sketch::Elbow) {
    // Elbow seen from the side: a quarter bend, the trunnion on its back.
    const double r = width * 0.30, d = width * 0.14, ox = width * 0.18, oy = height * 0.90;
    c.setFillStyle(kit::FillStyle::Transparent);
    // Two quarter arcs about one centre form the walls of the bend. At a width of 3600, r is 1080
    // and d is 504, so the radii are 1332 and 828; the two lines that follow close the ends.
    c.arc(ox, oy, r + d / 2, 0, 1.5707963, Qt::black);
    c.arc(ox, oy, r - d / 2, 0, 1.5707963, Qt::black);
    c.line(ox + r - d / 2, oy, ox + r + d / 2, oy, Qt::black);
    c.line(ox, oy - r - d / 2, ox, oy - r + d / 2, Qt::black);
    // trunnion at 45 degrees, along the bend's outer normal
    const double a = 0.785398, s = std::sin(a), co = std::cos(a);
    // The point on the outer wall where the trunnion starts. At 3600 by 3000 the centre is (648,
    // 2700) and the point lies 1332 x 0.707 = 942 to the right and above, at about (1590, 1758).
    const double bx = ox + (r + d / 2) * co, by = oy - (r + d / 2) * s;
    const double tw = d * 0.35, len = width * 0.30;
    // The sides run along (co, -s) and are shifted by tw at right angles to it, one to either
    // side. The third line closes the far end; the end at the pipe stays open against the bend.
    c.line(bx - tw * s, by - tw * co, bx - tw * s + len * co, by - tw * co - len * s, steel);
    c.line(bx + tw * s, by + tw * co, bx + tw * s + len * co, by + tw * co - len * s, steel);
    c.line(bx - tw * s + len * co, by - tw * co - len * s, bx + tw * s + len * co, by + tw * co - len * s, steel);
    c.setForeColor(Qt::black);
    c.moveTo(width * 0.05, height * 0.05);
    c.printText(QStringLiteral("Elbow trunnion"));
    return;
  }
  // Run pipe as a circle in section, trunnion standing on top.
  const double rp = width * 0.16, cy = height * 0.70;
  c.setFillColor(QColor(220, 220, 220));
  c.circle(cx, cy, rp, Qt::black);
  c.setFillStyle(kit::FillStyle::Transparent);
  runTop = cy - rp;
  const double tw = width * 0.07, top = height * 0.18;
  c.setFillColor(steel);
  // The box reaches 20 past the crown of the pipe, so the two outlines overlap there. At 3600 by
  // 3000 the crown is at 2100 - 576 = 1524 and the box runs from 540 to 1544.
  c.box(cx - tw, top, cx + tw, runTop + 20, Qt::black, kit::Canvas::Box::Outline);
  // centre lines
  c.setDrawStyle(Qt::DashDotLine);
  c.line(cx - rp - 200, cy, cx + rp + 200, cy, QColor(0, 128, 0));
  c.line(cx, top - 150, cx, cy + rp + 150, QColor(0, 128, 0));
  // Back to solid lines, or the arrows and dimension lines would come out dash-dotted.
  c.setDrawStyle(Qt::SolidLine);
  // loads at the trunnion end
  c.line(cx + tw, top + 60, cx + tw + 500, top + 60, load);
  // The two strokes of the arrow head go back 100 from the tip and 40 to either side.
  c.line(cx + tw + 500, top + 60, cx + tw + 400, top + 20, load);
  c.line(cx + tw + 500, top + 60, cx + tw + 400, top + 100, load);
  c.setForeColor(load);
  c.moveTo(cx + tw + 540, top - 40);
  c.printText(QStringLiteral("Q"));
  c.line(cx, top - 300, cx, top, load);
  c.moveTo(cx + 60, top - 380);
  c.printText(QStringLiteral("W"));
  if (which == Sketch::WithLength) {
    const double x = cx - tw - 300;
    // Tlen is measured from the trunnion's end to the centre line of the pipe, not to its wall:
    // 540 to 2100 in a picture 3000 high.
    c.line(x, top, x, cy, dim);
    c.line(x - 80, top, x + 80, top, dim);
    c.line(x - 80, cy, x + 80, cy, dim);
    c.setForeColor(dim);
    // The width of the text is subtracted, so the word ends 80 to the left of the dimension line
    // whatever the font's width.
    c.moveTo(x - 40 - c.textWidth(QStringLiteral("Tlen")) - 40, (top + cy) / 2 - 100);
    c.printText(QStringLiteral("Tlen"));
  }
  // The colour is still that of the loads or of the dimension at this point, so it is set back for
  // the caption.
  c.setForeColor(Qt::black);
  c.moveTo(width * 0.05, height * 0.05);
  c.printText(which == Sketch::WithLength ? QStringLiteral("Forces only") : QStringLiteral("Pipe trunnion"));
}

}  // namespace trunnion
