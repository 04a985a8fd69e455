/*
 * Evaluates the loads on a pump's suction and discharge nozzles through three windows: the input,
 * the results and the one asking for user allowables. Typed loads and vectors are turned at each
 * change into a local-axis copy, and the evaluation reads that copy. Execute checks the input,
 * then either evaluates at once or, for a nozzle size outside the table, opens the allowables
 * window, whose OK leads back to calcapipump. Hidden labels on the input window keep the user
 * allowables and the "yes" flags between windows. An input change empties the results and disables
 * Print, so a verdict stands only beside the input it came from.
 */
#include "modules/api610/api610windows.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <limits>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/printdata.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/celltext.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/messagewindow.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "modules/api610/api610captionscalc.h"
#include "modules/api610/eqphelp.h"

using kit::Kind;
using namespace api610;

namespace {

// Colours are written with blue in the high byte and red in the low one, so 0xFFFF00 is cyan and
// 0x00FFFF yellow. Reading them as RRGGBB swaps the two.
constexpr int kCyan = 0xFFFF00;       // RGB 0, 255, 255: global axis entry
constexpr int kYellow = 0x00FFFF;     // RGB 255, 255, 0: local axis entry
constexpr int kLightGrey = 0xC0C0C0;  // orientation complete

// Sets both palette roles because labels paint their background with Window and line edits with
// Base. A plain label fills its background only with autoFillBackground on.
void ground(QWidget* w, int c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, kit::colourOf(c));
  p.setColor(QPalette::Base, kit::colourOf(c));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Columns of the nozzle rows (twips from the group's left) and their headings.
constexpr double kColLeft[12] = {120, 1260, 2220, 3000, 3840, 4680, 5640, 6480, 7320, 8280, 9120, 9960};
// The load columns from index 3 on are at least 840 twips apart, so a box of 800 leaves a gap of
// 40 or more; the last one ends at 9960 + 800 = 10760 in a group 11760 wide.
constexpr double kColWidth = 800;
const char* const kHeadings[12] = {"Stress Calc.", "Data Point.", "NB (in.)", "Vector X", "Vector Y", "Vector Z",
                                   "Force X",      "Force Y",     "Force Z",  "Moment X", "Moment Y", "Moment Z"};
// Order of the 18 entries on screen (vector, force, moment) as indices into
// api610::kEntryFields (force, moment, vector).
constexpr int kScreenOrder[9] = {6, 7, 8, 0, 1, 2, 3, 4, 5};

// The order here is a contract shared with kUserFields, the fields of apioutrange and calcapipump:
// 0 to 7 suction loads, 8 to 15 discharge loads, 16 and 17 the suction pipe, 18 and 19 the
// discharge pipe. Values are copied between the windows by index alone, so an entry moved in one
// list must move in all of them.
const char* const kTransfer[20] = {"userinsfx", "userinsfy", "userinsfz", "userinsfr", "userinsmx", "userinsmy",
                                   "userinsmz", "userinsmr", "userindfx", "userindfy", "userindfz", "userindfr",
                                   "userindmx", "userindmy", "userindmz", "userindmr", "nssucodtr", "nssucwttr",
                                   "nsdisodtr", "nsdiswttr"};
// The boxes of the allowables window, index for index the partners of kTransfer.
const char* const kUserFields[20] = {"userfxalls", "userfyalls", "userfzalls", "userfralls", "usermxalls",
                                     "usermyalls", "usermzalls", "usermralls", "userfxalld", "userfyalld",
                                     "userfzalld", "userfralld", "usermxalld", "usermyalld", "usermzalld",
                                     "usermralld", "nssucod",    "nssucwt",    "nsdisod",    "nsdiswt"};
// The resultant comes fourth, after its three components, so index 3 is FR and index 7 is MR. The
// tests "below 4 is a force" in this code rest on that.
const char* const kUserHeads[8] = {"FX", "FY", "FZ", "FR", "MX", "MY", "MZ", "MR"};

using Q = kit::Quantity;
using U = kit::Unit;
// Each range names the quantity, then its SI unit and its English unit; the unit system in force
// picks between them.
const kit::FieldRange kForce{Q::NozzleForce, U::N, U::Lbf};
const kit::FieldRange kMoment{Q::NozzleMoment, U::Nm, U::LbfFt};
// Nozzle sizes and the equivalent pipe are in inches in both systems.
const kit::FieldRange kInches{Q::Length, U::In, U::In};
const kit::FieldRange kBore{Q::NozzleBore, U::In, U::In};
// The pipe of a nozzle's size (F.2): its outside diameter as any pipe's.
const kit::FieldRange kPipeOd{Q::PipeDiameter, U::In, U::In};

// Refused by the range table: the message, the cursor in the field.
bool refusedRanges(const QWidget* w, bool si) {
  // Returns true when a field was refused and the user has been told, so a caller simply stops.
  // The cursor is put in the field before the message box opens.
  const auto refused = kit::checkFieldRanges(w, si);
  if (!refused) return false;
  kit::focusRefused(*refused);
  kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
  return true;
}

// A sheet can carry captions for several windows. Nothing is applied when it has none for this
// one.
void applyTo(kit::Form* w, const kit::CaptionSheet& s, const char* name) {
  if (s.windows().contains(QString::fromLatin1(name))) kit::applyCaptions(w, s, QString::fromLatin1(name));
}

void applyCheck(const kit::CaptionSheet& s) {
  if (!s.windows().contains(QString::fromLatin1(kCheck))) return;
  const auto& labels = s.window(QString::fromLatin1(kCheck));
  // The part of the key after its first five characters is the number of the line to set:
  // "Label12" gives 12.
  for (auto it = labels.begin(); it != labels.end(); ++it) check::set(it.key().mid(5).toInt(), it.value().text);
}

}  // namespace

// ---- Eqptloads -------------------------------------------------------------

Eqptloads::Eqptloads() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Rotating Equipment Nozzle Loads"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12000);
  setHeightTwips(8550);
  // The controls come first because connectHandlers works through the member pointers that the
  // build fills in. Values set while building are not heard by the handlers, as none is connected
  // yet.
  buildControls();
  connectHandlers();
  // The system is asked for each time it is needed and not stored. With neither option chosen the
  // answer is false, the same as for English.
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
  // A load typed longer than its box is read from its first digit, never
  // from its tail, once it is not being edited; its local copy is set
  // smaller or widened, never cut.
  kit::showFittedNumbers(this);
  kit::fitCaptions(this);
}

// Creates the controls and fills the member pointers given as the last value of a row. The outer
// groups are built first since the later calls use them as parents. The object names matter as
// much as the pointers: the data file record, the captions and the report find controls by name.
void Eqptloads::buildControls() {
  kit::build(this, {
      {"Label40", Kind::Label, "API 610 (11th EDITION)", 120, 60, 3000, 300, {.bold = kit::Face::Bold}},
      {"Frame4", Kind::Frame, "Units", 120, 420, 2400, 900, {}, &Frame4},
      {"Frame10", Kind::Frame, "Loads and Vectors are", 120, 1380, 2400, 1140, {}, &Frame10},
      {"Globalnote", Kind::Label,
       "Shaft axis and nozzle direction must be defined before vector and load entries are allowed.", 120, 2580,
       2400, 600, {.wrap = true, .back = kCyan}, &Globalnote},
      {"Frame5", Kind::Frame, "Select Pump Type", 2640, 60, 5400, 3060, {}, &Frame5},
      {"Frame6", Kind::Frame, "Orientate the pump in the", 8160, 60, 3720, 1860, {.disabled = true}, &Frame6},
      {"Frame9", Kind::Frame, "", 8160, 1980, 3720, 1140, {.hidden = true}, &Frame9},
      {"Frame3", Kind::Frame, "", 120, 3180, 11760, 660, {}, &Frame3},
      {"Frame1", Kind::Frame, "Suction Nozzle", 120, 3900, 11760, 960, {.disabled = true}, &Frame1},
      {"Frame2", Kind::Frame, "Discharge Nozzle", 120, 4920, 11760, 960, {.disabled = true}, &Frame2},
      {"Frame8", Kind::Frame, "API Factor 'Fn'", 120, 6000, 3000, 900, {}, &Frame8},
      {"Label17", Kind::Label, "Title lines added before printing. Click on 'Print' to add.", 3360, 6060, 4200,
       480, {.wrap = true, .fore = 0xFFFFFF, .back = 0x808080, .hidden = true}, &Label17},
      {"lblfilename", Kind::Label, "", 3360, 6600, 8400, 255, {.accessible = "File name"}, &lblfilename},
      {"Cmdcalc", Kind::Button, "Execute", 3360, 7260, 1200, 540, {}, &Cmdcalc},
      {"calc", Kind::Button, "", 4680, 7260, 600, 540, {.accessible = "Calculator", .tip = "Calculator"}, &calc},
      {"Command1", Kind::Button, "", 5400, 7260, 600, 540,
       {.accessible = "Print", .tip = "Print a hard copy", .disabled = true}, &Command1},
      {"Cmdread", Kind::Button, "", 6120, 7260, 600, 540,
       {.accessible = "Read from file", .tip = "Read from file"}, &Cmdread},
      {"Cmdsave", Kind::Button, "", 6840, 7260, 600, 540, {.accessible = "Save to file", .tip = "Save to file"},
       &Cmdsave},
      {"Command2", Kind::Button, "", 7560, 7260, 600, 540, {.accessible = "Help", .tip = "Help"}, &Command2},
      {"Cmdclear", Kind::Button, "Clear", 8280, 7260, 1200, 540, {}, &Cmdclear},
      {"Frame11", Kind::Frame, "tranfile", 0, 0, 100, 100, {.hidden = true}, &Frame11},
  });
  // Said as it appears with the first results: how the title lines print.
  kit::tellAsItAppears(Label17);
  // Icons come from the current Qt style. These buttons have no caption, so their accessible name
  // and tip are what says what they do.
  Command1->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Cmdread->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Cmdsave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

  kit::build(Frame4, {
      {"Optsi", Kind::Option, "Metric (SI)", 120, 240, 2100, 285, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 540, 2100, 285, {}, &Opteng},
  });
  // Global entry is the initial choice, and formLoad sets up the window to match it.
  kit::build(Frame10, {
      {"Label38", Kind::Label, "entered using: ", 120, 240, 2100, 255},
      {"Option10", Kind::Option, "Global Axis System", 120, 500, 2100, 285, {.checked = true}, &Option10},
      {"Option11", Kind::Option, "Local Axis System", 120, 800, 2100, 285, {}, &Option11},
  });
  kit::build(Frame5, {
      {"Option1", Kind::Option, "Front Suction, Top Discharge", 120, 240, 2640, 285, {}, &Option1},
      {"Option2", Kind::Option, "Side Suction, Side Discharge", 120, 540, 2640, 285, {}, &Option2},
      {"Option3", Kind::Option, "Top Suction, Top Discharge", 120, 840, 2640, 285, {}, &Option3},
      {"Option4", Kind::Option, "Vertical In-line, Fixed Base", 120, 1140, 2640, 285, {}, &Option4},
      {"Option5", Kind::Option, "Vertical In-line, Support by Pipe", 120, 1440, 2640, 285, {}, &Option5},
      {"Label1", Kind::Label, "Vectors are input FROM the nozzle centre TO the pump centre", 120, 1860, 2640, 420,
       {.wrap = true, .back = kCyan}, &Label1},
      {"Label15", Kind::Label, "Diagram shows local axis system in accord with API 610 ", 120, 2400, 2640, 420,
       {.wrap = true, .back = kYellow}, &Label15},
      {"Picfrontsuct", Kind::Picture, "", 2880, 240, 2400, 2700,
       {.accessible = "Front suction, top discharge diagram", .back = kLightGrey, .hidden = true}, &Picfrontsuct},
      {"Picsideside", Kind::Picture, "", 2880, 240, 2400, 2700,
       {.accessible = "Side suction, side discharge diagram", .back = kLightGrey, .hidden = true}, &Picsideside},
      {"Pictoptop", Kind::Picture, "", 2880, 240, 2400, 2700,
       {.accessible = "Top suction, top discharge diagram", .back = kLightGrey, .hidden = true}, &Pictoptop},
      {"Picvertfixed", Kind::Picture, "", 2880, 240, 2400, 2700,
       {.accessible = "Vertical in-line, fixed base diagram", .back = kLightGrey, .hidden = true}, &Picvertfixed},
      {"Picvertpipe", Kind::Picture, "", 2880, 240, 2400, 2700,
       {.accessible = "Vertical in-line, support by pipe diagram", .back = kLightGrey, .hidden = true},
       &Picvertpipe},
  });
  const std::pair<kit::PictureBox*, Arrangement> pics[] = {
      {Picfrontsuct, Arrangement::FrontTop}, {Picsideside, Arrangement::SideSide}, {Pictoptop, Arrangement::TopTop},
      {Picvertfixed, Arrangement::InlineFixed}, {Picvertpipe, Arrangement::InlinePipe}};
  // The arrangement is captured by value, as the list it is read from ends with this function
  // while the drawing is called later.
  for (auto [p, a] : pics) p->setDrawing([a](kit::Canvas& c) { drawArrangement(c, a); });

  kit::build(Frame6, {
      // The caption ends short of the inner group beside it.
      {"Label41", Kind::Label, "Global Axis System:", 120, 240, 1500, 255, {}, &Label41},
      {"Picture1", Kind::Picture, "", 120, 520, 975, 865,
       {.accessible = "Global axis diagram", .back = 0xFFFFFF}, &Picture1},
      {"Label14", Kind::Label, " Global Axis", 120, 1440, 975, 255, {.back = kCyan}, &Label14},
      {"Frame7", Kind::Frame, "Relative to Global Axis:", 1680, 240, 1980, 1440, {}, &Frame7},
  });
  Picture1->setDrawing(&Eqptloads::drawGlobalAxes);
  kit::build(Frame7, {
      {"Label16", Kind::Label, " Shaft Axis is:", 120, 240, 1620, 255, {}, &Label16},
      {"Option6", Kind::Option, "In 'X' plane", 120, 600, 1620, 285, {}, &Option6},
      {"Option7", Kind::Option, "In 'Z' plane", 120, 960, 1620, 285, {}, &Option7},
  });
  // The group starts disabled: its cyan caption keeps dark text then, not the
  // style's pale disabled text, which vanishes on cyan.
  QPalette axis = Label14->palette();
  // Only the disabled colour group is changed, so the caption keeps its normal text colour once a
  // pump type enables the group.
  axis.setColor(QPalette::Disabled, QPalette::WindowText, QColor(64, 64, 64));
  Label14->setPalette(axis);
  // These captions change with the choices: arrangementClick writes Label39 and Label37,
  // planeClick the two directions.
  kit::build(Frame9, {
      {"Label39", Kind::Label, "", 120, 240, 1500, 255, {}, &Label39},
      {"Label37", Kind::Label, "", 120, 480, 1500, 255, {}, &Label37},
      {"Option8", Kind::Option, "+  X", 1680, 240, 1000, 255, {.accessible = "Positive direction"}, &Option8},
      {"Option9", Kind::Option, "--  X", 1680, 480, 1000, 255, {.accessible = "Negative direction"}, &Option9},
  });

  kit::RowList heads;
  // The headings stand in their own group but line up with the fields below, because Frame3,
  // Frame1 and Frame2 share the same left edge and width.
  for (int i = 0; i < 12; ++i) heads.add(QString(), Kind::Label, kHeadings[i], kColLeft[i], 120, kColWidth + 100, 255);
  // The unit labels in screen order: three for the vector, three for the forces, three for the
  // moments. units() fills them by the same order.
  const char* const unitLabels[9] = {"Label28", "Label29", "Label30", "Label31", "Label32",
                                     "Label33", "Label34", "Label35", "Label36"};
  for (int i = 0; i < 9; ++i)
    heads.add(unitLabels[i], Kind::Label, "", kColLeft[3 + i], 380, kColWidth, 255, {},
              QString::fromLatin1(kHeadings[3 + i]) + QStringLiteral(" unit"));
  heads.build(Frame3);

  // Addresses of the member pointers, so that one loop can build both nozzles and still set each
  // named member.
  QLineEdit** idFields[2][3] = {{&suciso, &sucdp, &sucnb}, {&disiso, &disdp, &disnb}};
  const char* const idNames[2][3] = {{"suciso", "sucdp", "sucnb"}, {"disiso", "disdp", "disnb"}};
  for (int n = 0; n < 2; ++n) {
    QGroupBox* g = n == 0 ? Frame1 : Frame2;
    const QString row = n == 0 ? QStringLiteral("Suction Nozzle") : QStringLiteral("Discharge Nozzle");
    kit::RowList r;
    for (int c = 0; c < 3; ++c)
      r.add(idNames[n][c], Kind::Field, c == 2 ? "0" : "", kColLeft[c], 240, c == 2 ? 700 : 1000, 285,
            {.range = c == 2 ? kBore : kit::FieldRange{Q::Text}},
            row + QLatin1Char(' ') + QString::fromLatin1(kHeadings[c]), idFields[n][c]);
    // k counts columns on the screen, i is the place in storage. For the discharge nozzle's first
    // load column, n = 1 and k = 0 give i = 9 + 6 = 15, the X part of its vector.
    for (int k = 0; k < 9; ++k) {
      const int i = n * 9 + kScreenOrder[k];
      // Forces, moments, then the vector to the pump centre (a signed length).
      const int kind = (i % 9) / 3;
      // The range follows from the storage index: for i = 15, (15 % 9) / 3 = 2, a vector length,
      // where 0 would be a force and 1 a moment.
      r.add(kEntryFields[i], Kind::Field, "", kColLeft[3 + k], 240, kColWidth, 285,
            {.range = kind == 0 ? kForce : kind == 1 ? kMoment : kit::FieldRange{Q::MachineOffset, U::Mm, U::In}},
            row + QLatin1Char(' ') + QString::fromLatin1(kHeadings[3 + k]), &entries[i]);
      // The local copy under its entry: heard by its nozzle's frame and its
      // column's heading (the window's words: no label names the frame), in
      // the unit under the heading.
      r.add(kLocalLabels[i], Kind::Label, "", kColLeft[3 + k], 580, kColWidth, 255,
            kit::heardAs({.align = Qt::AlignCenter, .shape = QFrame::Panel, .shadow = QFrame::Sunken},
                         {.unit = unitLabels[k]}),
            row + QStringLiteral(" local ") + QString::fromLatin1(kHeadings[3 + k]), &locals[i]);
    }
    r.build(g);
  }
  kit::build(Frame8, {
      // Annex F takes Fn = 2 (twice Table 5).
      {"apifac", Kind::Field, "2.00", 120, 300, 800, 285,
       {.accessible = "API Factor 'Fn'", .range = {Q::NozzleLoadFactor}}, &apifac},
      {"labelfac", Kind::Label, "Applied to all limits (default =2)", 1020, 240, 1900, 500, {.wrap = true}},
  });
  // These labels are never shown, as their group is hidden. They hold values as text so that the
  // data file can read and write them by name like any other control.
  kit::RowList t;
  t.add("titl1tr", Kind::Label, "Project / Description:", 0, 0, 50, 50, {}, {}, &titl1tr);
  t.add("titl2tr", Kind::Label, "Calculation Details:", 0, 0, 50, 50, {}, {}, &titl2tr);
  for (int i = 0; i < 20; ++i) t.add(kTransfer[i], Kind::Label, "0", 0, 0, 50, 50, {}, {}, &transfer[i]);
  t.add("defsucallws", Kind::Label, "defsucallws", 0, 0, 50, 50, {}, {}, &defsucallws);
  t.add("defdisallws", Kind::Label, "defdisallws", 0, 0, 50, 50, {}, {}, &defdisallws);
  t.build(Frame11);
  // The user allowables and the equivalent pipes, kept while their window
  // is closed: each declared as its box there (the loads in the window's
  // units, the pipes in inches in both systems).
  for (int i = 0; i < 20; ++i) {
    // From 16 on the even entries are outside diameters and the odd ones wall thicknesses. Below
    // that, the place within the nozzle's eight decides: i = 13 gives 13 % 8 = 5, a moment, and
    // the name "Discharge Nozzle MY allowable".
    const kit::FieldRange range = i >= 16 ? (i % 2 ? kInches : kPipeOd) : i % 8 < 4 ? kForce : kMoment;
    const QString name = i >= 16 ? QStringLiteral("%1 Pipe %2").arg(i < 18 ? QStringLiteral("Suction") : QStringLiteral("Discharge"),
                                                                      i % 2 ? QStringLiteral("W.T") : QStringLiteral("O.D."))
                                  : QStringLiteral("%1 Nozzle %2 allowable")
                                        .arg(i < 8 ? QStringLiteral("Suction") : QStringLiteral("Discharge"),
                                             QString::fromLatin1(kUserHeads[i % 8]));
    kit::declareKept(transfer[i], range, name);
  }
}

// Ties each input to what it makes out of date. Load entries also renew the local copies; the
// other fields only take back the results.
void Eqptloads::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Optsi, &OB::Click, this, [this] { units(true); });
  connect(Opteng, &OB::Click, this, [this] { units(false); });
  const std::pair<OB*, Arrangement> arrs[] = {{Option1, Arrangement::FrontTop}, {Option2, Arrangement::SideSide},
                                              {Option3, Arrangement::TopTop}, {Option4, Arrangement::InlineFixed},
                                              {Option5, Arrangement::InlinePipe}};
  // Each option passes its own arrangement, captured by value, so the handler does not have to ask
  // which one was clicked.
  for (auto [o, a] : arrs) connect(o, &OB::Click, this, [this, a] { arrangementClick(a); });
  connect(Option6, &OB::Click, this, &Eqptloads::planeClick);
  connect(Option7, &OB::Click, this, &Eqptloads::planeClick);
  connect(Option8, &OB::Click, this, &Eqptloads::directionClick);
  connect(Option9, &OB::Click, this, &Eqptloads::directionClick);
  connect(Option10, &OB::Click, this, &Eqptloads::globalClick);
  connect(Option11, &OB::Click, this, &Eqptloads::localClick);
  for (QLineEdit* f : entries) connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f, true); });
  // The nozzle sizes choose the allowables but play no part in the change of axes, so the local
  // copies are left as they are.
  for (QLineEdit* f : {sucnb, disnb}) connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f, false); });
  // The stress isometric and data point of each nozzle print beside the
  // results: a change takes them, and Print, as any other entry does.
  for (QLineEdit* f : {suciso, sucdp, disiso, disdp})
    connect(f, &QLineEdit::textChanged, this, [this] {
      resetResults();
      Label17->hide();
    });
  // The factor too: a verdict belongs to the Fn it was computed with.
  connect(apifac, &QLineEdit::textChanged, this, [this] {
    inputChanged();
    app::checknumber(apifac);
  });
  connect(Cmdcalc, &QPushButton::clicked, this, &Eqptloads::Cmdcalc_Click);
  connect(Cmdclear, &QPushButton::clicked, this, &Eqptloads::Cmdclear_Click);
  connect(Command1, &QPushButton::clicked, this, [this] { Printdata::open(QStringLiteral("apipump"), Command1); });
  // The window is emptied before the file window opens, so reading starts from cleared fields,
  // global axes and unlocked units.
  connect(Cmdread, &QPushButton::clicked, this, [this] {
    Cmdclear_Click();
    Filemanager::open(QStringLiteral("eqp"), false);
  });
  connect(Cmdsave, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("eqp"), true); });
  connect(Command2, &QPushButton::clicked, this, [] {
    auto* h = kit::Forms::load<eqphelp>();
    h->show();
    h->raise();
  });
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  // Arrangement, axes, plane and direction: each is read by the local-axis
  // transform the evaluation runs on.
  kit::closeResultsOnChoice(this, [this] { inputChanged(); });
}

// The menu passes the unit system by its mailbox; any other text there leaves both options as they
// are. The window then starts in global axes with no orientation chosen and its loads empty.
void Eqptloads::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
  const QString u = kit::menuMailbox("units");
  if (u == QLatin1String("si")) Optsi->setValue(true);
  else if (u == QLatin1String("eng")) Opteng->setValue(true);
  Frame6->setEnabled(false);
  Frame9->hide();
  setglobal();
  globalClick();
}

// Returning false keeps the window open. The other windows are closed and the menu buttons freed
// only after the user has agreed to leave.
bool Eqptloads::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  unloadOthers();
  kit::menuFreeAllButtons();
  return true;
}

// Unloading the results window leads through its formUnload to resetResults, so Print is disabled
// along the way.
void Eqptloads::unloadOthers() {
  for (const char* n : {"Calculator", "Filemanager", "apioutrange", "apipumpout"})
    kit::Forms::unload(QString::fromLatin1(n));
}

void Eqptloads::resizeEvent(QResizeEvent* e) {
  // The base class handles the new size first, then the windows that belong to the old state are
  // closed.
  kit::Form::resizeEvent(e);
  // The results belong to the window as it was; Print goes with them.
  if (kit::Forms::isLoaded(QString::fromLatin1(apipumpout::kName))) Command1->setEnabled(false);
  // The allowables typed for the case are kept, as over an input change:
  // the next Execute offers them again.
  closeAllowables();
  // This unloads the allowables window too, without keeping its boxes, which is why
  // closeAllowables has to run before it.
  unloadOthers();
}

// A switch never relabels a number: the loads, the vectors and the user
// allowables (all in the window's system) convert; the sizes, the equivalent
// pipes (inches in both systems) and Fn stay.
void Eqptloads::units(bool si) {
  // The results window takes its unit captions from these options each time it
  // is activated: results of the other unit system must not stand under them.
  // The allowables window closes first, what was typed in it kept in the
  // old units, so that the switch converts it with the rest.
  closeAllowables();
  // The conversion changes the fields' numbers, and the callback closes the results computed from
  // the old ones.
  kit::switchUnits(this, si, {.closeResults = [this] { inputChanged(); }});
  // The labels are in screen order: index 0 to 2 take the length unit, 3 to 5 the force unit, 6 to
  // 8 the moment unit.
  const char* v = si ? "mm." : "in.";
  const char* f = si ? "N." : "lbf.";
  const char* m = si ? "Nm." : "lb.ft.";
  const char* const names[9] = {"Label28", "Label29", "Label30", "Label31", "Label32",
                                "Label33", "Label34", "Label35", "Label36"};
  for (int i = 0; i < 9; ++i)
    kit::control<QLabel>(Frame3, names[i])->setText(QString::fromLatin1(i < 3 ? v : i < 6 ? f : m));
}

// Common handler for typed numbers. load is true for the eighteen forces, moments and vector
// parts, whose local copies must follow. translocal writes labels and not entries, so it does not
// call this again.
void Eqptloads::fieldChanged(QLineEdit* f, bool load) {
  app::checknumber(f);
  // Every entry, valid or not, takes the right to print the last results,
  // and the results window its verdicts.
  inputChanged();
  if (load) translocal();
}

// Withdraws all that rests on the old input: the results, the Print button, the note on title
// lines and an open allowables window, whose boxes are kept.
void Eqptloads::inputChanged() {
  resetResults();
  Label17->hide();
  closeAllowables();
}

// Closes the allowables window but keeps what was typed. A hidden window is left alone: after OK
// its boxes are already copied and calcapipump still has to read them, and after Cancel they are
// meant to be dropped. The copy must come before the unload, which ends the fields.
void Eqptloads::closeAllowables() {
  auto* u = kit::Forms::find<apioutrange>();
  if (!u || u->isHidden()) return;
  // Typed for the case before the change, they come back, to be checked
  // again, when Execute opens the window for the new one.
  for (int i = 0; i < 20; ++i) transfer[i]->setText(u->fields[i]->text());
  kit::Forms::unload(u);
}

// One text that stands for the whole case: loads, sizes, factor, allowable flags and options.
// Execute stores it and the OK of the allowables window compares it, so a changed case is noticed
// whichever input changed. A new input that affects the result must be added here. Titles,
// isometric and data point are left out, as they do not enter the calculation.
QString Eqptloads::caseKey() const {
  QStringList k;
  for (const QLineEdit* f : entries) k << f->text();
  k << sucnb->text() << disnb->text() << apifac->text() << defsucallws->text() << defdisallws->text();
  for (const kit::OptionButton* o : {Optsi, Opteng, Option1, Option2, Option3, Option4, Option5, Option6, Option7,
                                     Option8, Option9, Option10, Option11})
    k << QString::number(o->value());
  // The separator is a control character, so that neighbouring values cannot run together: "1" and
  // "23" give a different key from "12" and "3".
  return k.join(QLatin1Char('\x1f'));
}

// The first checked option gives its index plus one, so Option3 yields 3, TopTop. The values of
// the enumeration must therefore keep the order of the buttons, with None at 0.
Arrangement Eqptloads::arrangement() const {
  const kit::OptionButton* opts[] = {Option1, Option2, Option3, Option4, Option5};
  for (int i = 0; i < 5; ++i)
    if (opts[i]->value()) return Arrangement(i + 1);
  return Arrangement::None;
}

void Eqptloads::translocal() {
  // Each local value is one global entry, moved to its local axis and signed:
  // an entry its range refuses (a 1e308 typed) has no local copy to show.
  const bool si = Optsi->value();
  // A refused entry goes in as a NaN, which localCaptions shows as an empty label. The other
  // seventeen values are still converted and shown.
  std::array<double, 18> v{};
  for (int i = 0; i < 18; ++i)
    v[i] = kit::checkFieldRange(entries[i], si) ? std::numeric_limits<double>::quiet_NaN()
                                                : kit::Val(entries[i]->text());
  // The flags are: entered in local axes, the arrangement, the 'X' plane, the positive direction.
  // A pair with nothing chosen reads as false, the same as its second option; the entry groups
  // stay disabled until a direction is chosen.
  const Orientation o{Option11->value(), arrangement(), Option6->value(), Option8->value()};
  kit::applyCaptions(this, localCaptions(api610::translocal(o, unflatten(v))), QString::fromLatin1(kName));
}

// A new pump type changes what plane and direction mean, so the orientation has to be chosen
// again. The typed loads stay, and only their local copies are made anew.
void Eqptloads::arrangementClick(Arrangement a) {
  resetResults();  // the results window arranges itself by this choice
  const bool pipe = a == Arrangement::InlinePipe;
  // The pipe-supported pump takes no factor: the field is set to 0 and locked. Setting the text
  // also runs the factor's change handler.
  if (pipe) apifac->setText(QStringLiteral("0"));
  apifac->setEnabled(!pipe);
  Frame6->setEnabled(true);
  Label1->setVisible(!pipe);
  kit::PictureBox* pics[] = {Picfrontsuct, Picsideside, Pictoptop, Picvertfixed, Picvertpipe};
  // Arrangement values start at 1 and the list at 0, so TopTop, 3, shows pics[2] and hides the
  // others.
  for (int i = 0; i < 5; ++i) pics[i]->setVisible(i + 1 == int(a));
  // Takes back plane and direction and disables the entry groups. The call to enableinput further
  // down must come after it.
  clearaxis();
  Label39->show();
  Label37->show();
  const bool inl = a == Arrangement::InlineFixed || pipe;
  // For an in-line pump the plane option describes the suction nozzle's axis and not the shaft's,
  // hence the other caption.
  Label16->setText(QString::fromLatin1(inl ? " Suction Nozz. Axis is:" : " Shaft Axis is:"));
  Frame9->setTitle(QString::fromLatin1(a == Arrangement::TopTop ? "Vector FROM suct.nozz./shaft "
                                                                : "Vector FROM suction nozzle"));
  Label39->setText(QString::fromLatin1(a == Arrangement::TopTop ? "TO pump centre,"
                                       : inl                    ? "To shaft c.l.:"
                                                                : "TO pump centre:"));
  Label37->setText(a == Arrangement::TopTop ? QStringLiteral("parallel to shaft:") : QString());
  // Local entry needs no orientation, so the groups that clearaxis has just disabled are opened
  // again. In global mode they wait for directionClick.
  if (Option11->value()) enableinput(true);
  clearlocals();
  translocal();
}

// Second step of the orientation. The direction options now belong to another axis, so any earlier
// choice is cleared and entry stays closed until a new one is made.
void Eqptloads::planeClick() {
  enableinput(false);
  Frame9->show();
  // Qt does not let the checked button of an exclusive group be unchecked, so the exclusivity is
  // lifted for the moment and put back after both are cleared.
  Option8->setAutoExclusive(false);
  Option9->setAutoExclusive(false);
  Option8->setChecked(false);
  Option9->setChecked(false);
  Option8->setAutoExclusive(true);
  Option9->setAutoExclusive(true);
  const Arrangement a = arrangement();
  if (a != Arrangement::None) {
    // The side suction pump takes the axis opposite to the shaft plane, the other types the same
    // one. With the shaft in the 'Z' plane, side suction offers "+ X" and "-- X", front suction "+
    // Z" and "-- Z".
    const bool x = a == Arrangement::SideSide ? Option7->value() : Option6->value();
    Option8->setText(QString::fromLatin1(x ? "+ X" : "+ Z"));
    Option9->setText(QString::fromLatin1(x ? "-- X" : "-- Z"));
  }
  // The old local copies no longer fit the new plane. They read 0 until directionClick works them
  // out again from the entries, which are kept.
  killinputloads();
}

// Last step of the orientation: the note turns grey to show that it is complete, the entry groups
// open, and loads already typed get their local copies.
void Eqptloads::directionClick() {
  ground(Globalnote, kLightGrey);
  enableinput(true);
  translocal();
}

// Goes over to global entry. The numbers are cleared because the same figures would mean other
// directions in the other axis system, and the entry groups close until an orientation is chosen.
void Eqptloads::globalClick() {
  ground(Label1, kCyan);
  ground(Globalnote, kCyan);
  clearvals();
  setglobal();
  clearaxis();
  Label39->show();
  Label37->show();
  Globalnote->show();
}

// Goes over to local entry. No orientation is needed, so entry is open at once and the note asking
// for one is hidden.
void Eqptloads::localClick() {
  ground(Label1, kYellow);
  enableinput(true);
  clearvals();
  setlocal();
  Globalnote->hide();
}

void Eqptloads::setglobal() {
  Frame6->show();
  Frame7->show();
  // The background of the entries tells the axis system in use: cyan for global, yellow for local,
  // matching the captions beside the diagrams.
  for (QLineEdit* f : entries) ground(f, kCyan);
}

void Eqptloads::setlocal() {
  // The three orientation groups have no use in local entry.
  Frame6->hide();
  Frame7->hide();
  Frame9->hide();
  for (QLineEdit* f : entries) ground(f, kYellow);
}

// Puts the orientation back to not chosen: both planes unchecked, direction captions empty and
// their group hidden. Entry and Print are disabled with it. The direction buttons themselves are
// unchecked in planeClick, which has to come next.
void Eqptloads::clearaxis() {
  Command1->setEnabled(false);
  Frame9->hide();
  for (kit::OptionButton* o : {Option6, Option7}) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  Option8->setText(QString());
  Option9->setText(QString());
  enableinput(false);
}

// Besides blocking the fields, the state of these groups is passed on by entered() to errorcheck,
// so it also tells whether entry was open when Execute was pressed.
void Eqptloads::enableinput(bool on) {
  Frame1->setEnabled(on);
  Frame2->setEnabled(on);
}

// Sets the local copies to 0. The typed entries are not touched, whatever the name suggests.
void Eqptloads::killinputloads() {
  for (QLabel* l : locals) l->setText(QStringLiteral("0"));
}

// Empties the local copies, as distinct from killinputloads, which shows zeros.
void Eqptloads::clearlocals() {
  for (QLabel* l : locals) l->clear();
}

// Clearing an entry that held text runs its change handler, which writes the local copies again.
// They are therefore emptied last.
void Eqptloads::clearvals() {
  for (QLineEdit* f : entries) f->clear();
  clearlocals();
}

// Empties the case but keeps the pump type, the factor and the unit system chosen. It is used by
// the Clear button, before a file is picked, and again by the data file record just before
// loading.
void Eqptloads::Cmdclear_Click() {
  resetResults();  // a read sets new allowable flags the results window would show
  closeAllowables();
  clearvals();
  // Exclusivity is lifted around each uncheck for the same reason as in planeClick.
  for (kit::OptionButton* o : {Option6, Option7, Option8, Option9}) {
    o->setAutoExclusive(false);
    o->setChecked(false);
    o->setAutoExclusive(true);
  }
  // Skipped when global entry is already chosen.
  if (!Option10->value()) Option10->setValue(true);
  for (QLineEdit* f : {suciso, sucdp, sucnb, disiso, disdp, disnb}) f->clear();
  // A read locks the units; Clear frees them.
  Optsi->setEnabled(true);
  Opteng->setEnabled(true);
}

// Snapshot of the input for errorcheck. The sizes go as text and the loads as numbers. The loads
// are the typed entries and not the local copies, in contrast to calcapipump.
Entered Eqptloads::entered() const {
  std::array<double, 18> v{};
  for (int i = 0; i < 18; ++i) v[i] = kit::Val(entries[i]->text());
  Entered e;
  e.sucnb = sucnb->text();
  e.disnb = disnb->text();
  e.apifac = kit::Val(apifac->text());
  e.loads = unflatten(v);
  e.frame1 = Frame1->isEnabled();
  e.frame2 = Frame2->isEnabled();
  e.arr = arrangement();
  return e;
}

// A run starts from an empty, hidden results window so that a refused or
// cancelled run never shows an earlier verdict.
void Eqptloads::resetResults() {
  if (auto* out = kit::Forms::find<apipumpout>()) {
    out->hide();
    kit::applyCaptions(out, blankResults(), QString::fromLatin1(kApipumpout));
  }
  // Value displays show single results, so they close together with the results they were opened
  // from.
  ValueDisplay::closeAll();
  Command1->setEnabled(false);
}

// Execute. The order is: drop old results, check the input, find out for which nozzles the table
// has no row, then evaluate or ask for allowables. In the second case this function ends with the
// window open, and the OK button there carries on.
void Eqptloads::Cmdcalc_Click() {
  // What was typed in the allowables window comes back with it below.
  closeAllowables();
  // closeAllowables leaves a hidden window loaded. Unloading it here means the one opened below is
  // set up for the present case.
  kit::Forms::unload(QString::fromLatin1(apioutrange::kName));
  resetResults();
  // "yes" is the one value that means user allowables; any other text means the table. Both flags
  // are reset at each run, so a size changed back to a table size does not keep its old flag.
  defsucallws->setText(QStringLiteral("ok"));
  defdisallws->setText(QStringLiteral("ok"));
  // Missing or contradictory input is refused first, then values outside their range. Either way
  // the run ends with the results still empty and Print disabled.
  const Refusal r = errorcheck(entered());
  if (!r.ok) {
    if (!r.focus.isEmpty()) kit::focusControl(this, r.focus);
    kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  if (refusedRanges(this, Optsi->value())) return;
  Label17->show();
  // The two nozzles are judged separately, so one can use the table while the other uses typed
  // allowables.
  if (!isTableSize(kit::Val(sucnb->text()))) defsucallws->setText(QStringLiteral("yes"));
  if (!isTableSize(kit::Val(disnb->text()))) defdisallws->setText(QStringLiteral("yes"));
  if (defsucallws->text() != QLatin1String("yes") && defdisallws->text() != QLatin1String("yes")) {
    calcapipump();
    return;
  }
  // Taken after the flags are set, since they are part of the key. Taken earlier, it would not
  // match the key that OK computes.
  allowablesFor_ = caseKey();
  auto* w = kit::Forms::load<apioutrange>();
  // Filled after loading, because loading sets up the boxes and their ranges. This copies all
  // twenty values, the four pipe dimensions included, whereas arrange fills just the sixteen
  // loads.
  for (int i = 0; i < 20; ++i) w->fields[i]->setText(transfer[i]->text());
  w->show();
  w->raise();
}

// Evaluates the case and shows the results. It is reached from Execute when both sizes are in the
// table, or from the OK of the allowables window once its values have passed. It expects the flags
// to be set and the local copies to be current.
void Eqptloads::calcapipump() {
  // Gives empty title lines their default wording.
  if (titl1tr->text().isEmpty()) titl1tr->setText(QStringLiteral("Project / Description:"));
  if (titl2tr->text().isEmpty()) titl2tr->setText(QStringLiteral("Calculation Details:"));
  Input in;
  in.si = Optsi->value();
  in.arr = arrangement();
  in.fn = kit::Val(apifac->text());
  std::array<double, 18> v{};
  // The evaluation runs on the local copies as shown and not on the typed entries, so it sees the
  // loads after the change of axes.
  for (int i = 0; i < 18; ++i) v[i] = kit::Val(locals[i]->text());
  in.local = unflatten(v);
  const bool userSuc = defsucallws->text() == QLatin1String("yes");
  const bool userDis = defdisallws->text() == QLatin1String("yes");
  // first is the nozzle's first load box, od its pipe diameter box with the wall right after it.
  // Suction uses 0 and 16, discharge 8 and 18; the discharge wall is thus box 19.
  auto user = [](const apioutrange* w, int first, int od) {
    UserAllow u;
    auto f = [w](int i) { return kit::Val(w->fields[i]->text()); };
    u = {f(first), f(first + 1), f(first + 2), f(first + 3), f(first + 4), f(first + 5), f(first + 6),
         f(first + 7), f(od), f(od + 1)};
    return userAllowables(u);
  };
  // Null when both nozzles use the table, as Execute has then unloaded the window. After OK it is
  // hidden but still loaded, and its boxes can be read.
  const apioutrange* w = kit::Forms::find<apioutrange>();
  // Finds the allowables of one nozzle from the source its flag names. The result is empty when
  // that source is not there: no window for a user nozzle, no table row for the size, or no
  // position for the pump type.
  auto nozzle = [&](bool userNeeded, const QLineEdit* nb, bool suction) -> std::optional<NozzleAllow> {
    if (userNeeded) {
      if (!w) return std::nullopt;
      return user(w, suction ? 0 : 8, suction ? 16 : 18);
    }
    const Table5Row* row = table5Row(kit::Val(nb->text()));
    // The table's values depend on where the nozzle sits on the pump as well as on its size; the
    // arrangement gives that place separately for suction and discharge.
    const auto pos = suction ? suctionPosition(in.arr) : dischargePosition(in.arr);
    if (!row || !pos) return std::nullopt;
    return tableAllowables(*row, *pos);
  };
  const auto s = nozzle(userSuc, sucnb, true);
  const auto d = nozzle(userDis, disnb, false);
  // Without allowables for both nozzles there is nothing to compare with, so no partial result is
  // shown.
  if (!s || !d) {
    kit::msgBox(QString::fromLatin1(kCaseChanged), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation,
                QString::fromLatin1(kTitle));
    return;
  }
  in.suc = *s;
  in.dis = *d;
  // Kept as a member because the report reads the pass flags and the Fn note from it later.
  result_ = api610::calcapipump(in);
  // The results window was emptied at Execute and stays so. Print is not enabled on this path.
  if (!result_.fatal.isEmpty()) {
    kit::msgBox(result_.fatal, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  const kit::CaptionSheet sheet = captions(result_, userSuc, userDis);
  auto* out = kit::Forms::load<apipumpout>();
  applyTo(out, sheet, kApipumpout);
  // The check window must be loaded before its lines are set, although it is shown only on request
  // from the results window.
  kit::Forms::load<check>();
  applyCheck(sheet);
  // Arranges groups, units and row titles for this case before the window appears.
  out->formActivate();
  if (!out->isVisible()) kit::placeResults(out, this);
  out->show();
  out->raise();
  // Print only once an evaluation stands on the results window.
  Command1->setEnabled(true);
}

// Local axes of each arrangement (API 610 Figures F.1 to F.5): Z up; front
// and top suction pumps X along the shaft, side-suction and in-line pumps Y
// along the suction nozzle. Drawn in a 2400 x 2700 twip box.
void Eqptloads::drawArrangement(kit::Canvas& c, Arrangement a) {
  // The drawing keeps to the upper part of its box: on the report the box
  // reaches down to the diagram captions.
  c.setScale(0, 0, 2400, 3200);
  // From here on coordinates are in the scale set above, with y growing downwards: subtracting
  // from y moves up.
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7);
  auto text = [&c](double x, double y, const QString& t) {
    c.moveTo(x, y);
    c.printText(t);
  };
  // Draws the local axes from one origin: Z straight up, the first named axis horizontal, the
  // second one slanted to suggest depth. The sign of dx1 sets the side and the place of the
  // letter: from x = 1200 with dx1 = -500 the line ends at 700 and the letter starts at 540.
  auto axes = [&](double x, double y, const char* h1, double dx1, const char* h2, double dx2, double dy2) {
    c.line(x, y, x, y - 420, Qt::blue);  // Z up
    text(x - 40, y - 640, QStringLiteral("Z"));
    c.line(x, y, x + dx1, y, Qt::blue);
    text(x + dx1 + (dx1 > 0 ? 40 : -160), y - 100, QString::fromLatin1(h1));
    c.line(x, y, x + dx2, y + dy2, Qt::blue);
    text(x + dx2 - 60, y + dy2 + 20, QString::fromLatin1(h2));
  };
  const bool inl = a == Arrangement::InlineFixed || a == Arrangement::InlinePipe;
  // In-line pumps have suction and discharge on one pipe line. The other three types share a
  // casing with a shaft and differ in where the suction nozzle sits.
  if (inl) {
    // Casing on the pipe line, motor above.
    c.box(900, 900, 1500, 1900);
    c.box(1000, 300, 1400, 900);
    c.line(200, 1600, 900, 1600);
    c.line(200, 1800, 900, 1800);
    c.line(1500, 1600, 2200, 1600);
    c.line(1500, 1800, 2200, 1800);
    text(150, 1350, QStringLiteral("Suction"));
    text(1700, 1350, QStringLiteral("Discharge"));
    axes(1200, 2350, "Y", -500, "X", 260, 260);
    // The filled plate under the casing and the caption are what tells the fixed base from the
    // pipe-supported pump in the drawing.
    if (a == Arrangement::InlineFixed) c.box(800, 1900, 1600, 2000, kit::Canvas::Box::Filled);
    text(150, 2500, QString::fromLatin1(a == Arrangement::InlinePipe ? "Support by pipe" : "Fixed base"));
  } else {
    // Casing, shaft to the right, baseplate.
    c.circle(1000, 1300, 450);
    c.line(1450, 1300, 2200, 1300);
    c.line(300, 2000, 2200, 2000);
    c.circle(1000, 1300, 30, Qt::red);
    text(1050, 1350, QStringLiteral("Pump centre"));
    // The suction box goes to the left of the casing for front suction, under it for side suction,
    // and above it, left of the discharge, for top suction.
    if (a == Arrangement::FrontTop) {
      c.box(150, 1200, 550, 1400);
      text(120, 1000, QStringLiteral("Suction"));
    } else if (a == Arrangement::SideSide) {
      c.box(900, 1750, 1100, 1950);
      text(700, 2050, QStringLiteral("Suction (side)"));
    } else {
      c.box(650, 550, 850, 850);
      text(420, 350, QStringLiteral("Suction"));
    }
    // The discharge is drawn at the same place for the three types with a casing.
    c.box(1150, 550, 1350, 850);
    text(1200, 350, QStringLiteral("Discharge"));
    // Side suction has X to the right and Y slanting up to the left; front and top suction have X
    // to the left and Y slanting up to the right.
    if (a == Arrangement::SideSide) axes(300, 2500, "X", 450, "Y", -200, -220);
    else axes(300, 2500, "X", -250, "Y", 300, -250);
  }
}

void Eqptloads::drawGlobalAxes(kit::Canvas& c) {
  // The scale equals the picture's size in twips, so one unit of the drawing is one twip on the
  // window.
  c.setScale(0, 0, 975, 865);
  c.setForeColor(Qt::black);
  c.setFont(QStringLiteral("Arial"), 7);
  const double x = 420, y = 520;
  // Y points up, X to the right, and Z towards the viewer, down to the left.
  c.line(x, y, x, y - 330);
  c.line(x, y, x + 330, y);
  c.line(x, y, x - 220, y + 150);
  auto text = [&c](double tx, double ty, const char* t) {
    c.moveTo(tx, ty);
    c.printText(QString::fromLatin1(t));
  };
  text(x - 40, y - 520, "Y");
  text(x + 360, y - 100, "X");
  text(x - 380, y - 20, "Z");
}

// ---- apipumpout --------------------------------------------------------------

apipumpout::apipumpout() : kit::Form(QString::fromLatin1(kName)) {
  // The allowables are those of API 610 11th edition Table 5.
  setWindowTitle(QStringLiteral("API 610 (11th Ed.) Results"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12000);
  setHeightTwips(8550);
  // Blue, not red: the high byte of a colour is its blue part.
  const kit::Look blue{.fore = 0xFF0000};
  // Frame4 starts at the same place as Frame1 and hidden; the arrangement decides which groups
  // show. The verdict and note labels start hidden and empty.
  kit::build(this, {
      {"Label15", Kind::Label, "   API 610 PUMP LOADS IN LOCAL COORDINATES ", 120, 60, 6000, 300,
       {.bold = kit::Face::Bold}},
      {"Frame1", Kind::Frame, "Para. F.1.2.a:", 120, 420, 11760, 3060, {}, &Frame1},
      {"Frame2", Kind::Frame, "Para F1.2.b:", 120, 3600, 11760, 1260, {}, &Frame2},
      {"Frame3", Kind::Frame, "Para F1.2 c:", 120, 4920, 11760, 1320, {}, &Frame3},
      {"Frame4", Kind::Frame, "Para F.2", 120, 420, 11760, 2400, {.hidden = true}, &Frame4},
      {"Label26", Kind::Label, "", 120, 6300, 11700, 255, {.fore = 0xFF0000, .hidden = true}},
      {"Label27", Kind::Label, "", 120, 6600, 11700, 255, {.fore = 0xFF0000, .hidden = true}},
      {"Label83", Kind::Label, "", 120, 6900, 7800, 720,
       {.wrap = true, .fore = 0xFF0000, .shape = QFrame::Box, .hidden = true}},
      {"Frame5", Kind::Frame, "Modify  / Print", 8040, 6900, 3840, 1500, {}, &Frame5},
  });
  // The columns run FX, FY, FZ, FR, MX, MY, MZ, MR. The label numbers do not follow that order, so
  // the position in these lists and not the number tells the column.
  const char* heads[8] = {"Label3", "Label4", "Label5", "Label9", "Label6", "Label7", "Label8", "Label10"};
  const char* headText[8] = {"FX", "FY", "FZ", "FR", "MX", "MY", "MZ", "MR"};
  const char* unitL[8] = {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23", "Label24", "Label25"};
  // Each row is a nozzle's loads or its allowables. The null entries are FR and MR, which have no
  // allowable cell of their own; the loop skips them.
  const char* rows[4][8] = {
      {"lblfxs", "lblfys", "lblfzs", "lblfrs", "lblmxs", "lblmys", "lblmzs", "lblmrs"},
      {"fxalls", "fyalls", "fzalls", nullptr, "mxalls", "myalls", "mzalls", nullptr},
      {"lblfxd", "lblfyd", "lblfzd", "lblfrd", "lblmxd", "lblmyd", "lblmzd", "lblmrd"},
      {"fxalld", "fyalld", "fzalld", nullptr, "mxalld", "myalld", "mzalld", nullptr}};
  const char* rowNames[4] = {"Suction load", "Suction allowable", "Discharge load", "Discharge allowable"};
  // Each row by its nozzle's caption and its own ("Suction: Input loads in
  // API axis"), each cell under its column's heading and unit.
  const char* nozzleOf[4] = {"label1", "label1", "Label2", "Label2"};
  const char* rowOf[4] = {"Label16", "Label11", "Label17", "Label12"};
  kit::RowList r;
  r.add("apinote1", Kind::Label, "", 120, 240, 3000, 700, {.wrap = true});
  r.add("label1", Kind::Label, "Suction:", 120, 1200, 900, 255, {.bold = kit::Face::Bold});
  r.add("Label16", Kind::Label, "Input loads in API axis", 1020, 1200, 2100, 255);
  r.add("Label11", Kind::Label, "Table 5 Allowable x", 1020, 1500, 1700, 255);
  r.add("Label13", Kind::Label, "", 2700, 1500, 420, 255, kit::heardAs({}, {.row = "label1", .column = "Label11"}),
        QStringLiteral("Suction factor"));
  r.add("Label2", Kind::Label, "Discharge:", 120, 2100, 900, 255, {.bold = kit::Face::Bold});
  r.add("Label17", Kind::Label, "  Input loads in API axis", 1020, 2100, 2100, 255);
  r.add("Label12", Kind::Label, "Table 5 Allowable x", 1020, 2400, 1700, 255);
  r.add("Label14", Kind::Label, "", 2700, 2400, 420, 255, kit::heardAs({}, {.row = "Label2", .column = "Label12"}),
        QStringLiteral("Discharge factor"));
  for (int c = 0; c < 8; ++c) {
    // Columns are 1050 twips apart: the last starts at 3240 + 7 * 1050 = 10590 and ends at 11590,
    // inside the group's 11760.
    const double x = 3240 + c * 1050;
    r.add(heads[c], Kind::Label, headText[c], x, 300, 1000, 255, {.align = Qt::AlignCenter});
    r.add(unitL[c], Kind::Label, "", x, 600, 1000, 255, {.align = Qt::AlignCenter},
          QString::fromLatin1(headText[c]) + QStringLiteral(" unit"));
    const double tops[4] = {1200, 1500, 2100, 2400};
    for (int k = 0; k < 4; ++k)
      if (rows[k][c])
        r.add(rows[k][c], Kind::Label, "", x, tops[k], api610::kLoadCellTwips, 255,
              kit::heardAs({.align = Qt::AlignRight, .fore = 0xFF0000},
                           {.row = nozzleOf[k], .group = rowOf[k], .column = heads[c], .unit = unitL[c]}),
              QString::fromLatin1(rowNames[k]) + QLatin1Char(' ') + QString::fromLatin1(headText[c]));
  }
  r.build(Frame1);
  kit::build(Frame2, {
      {"Label79", Kind::Label, "Factor Fn =", 120, 240, 900, 255},
      {"Label81", Kind::Label, "", 1020, 240, 600, 255,
       kit::heardAs({.accessible = "F.1.2.b factor Fn"}, {.row = "Frame2", .column = "Label79"})},
      {"f122f1", Kind::Label, "F1 = (FRSa / 1.5 FRSt4) + (MRSa / 1.5 MRSt4)   <=", 120, 540, 4200, 255},
      {"Label30", Kind::Label, "", 4320, 540, api610::kRatioLimitTwips, 255,
       kit::heardAs({.accessible = "F1 limit"}, {.row = "f122f1"})},
      {"f122f2", Kind::Label, "F2 = (FRDa / 1.5 FRDt4) + (MRDa / 1.5 MRDt4)   <=", 120, 840, 4200, 255},
      {"Label31", Kind::Label, "", 4320, 840, api610::kRatioLimitTwips, 255,
       kit::heardAs({.accessible = "F2 limit"}, {.row = "f122f2"})},
      {"Label29", Kind::Label, "F1 =", 5400, 540, 500, 255, blue},
      {"Label33", Kind::Label, "", 5900, 540, api610::kRatioTwips, 255,
       kit::heardAs({.accessible = "F1", .fore = 0xFF0000}, {.row = "Label29"})},
      {"Label35", Kind::Label, "", 6800, 540, 2000, 255, {.accessible = "F1 status", .fore = 0xFF0000}},
      {"Label32", Kind::Label, "F2 =", 5400, 840, 500, 255, blue},
      {"Label34", Kind::Label, "", 5900, 840, api610::kRatioTwips, 255,
       kit::heardAs({.accessible = "F2", .fore = 0xFF0000}, {.row = "Label32"})},
      {"Label36", Kind::Label, "", 6800, 840, 2000, 255, {.accessible = "F2 status", .fore = 0xFF0000}},
  });
  kit::RowList c3;
  c3.add("Label80", Kind::Label, "Factor Fn =", 120, 240, 900, 255);
  c3.add("Label82", Kind::Label, "", 1020, 240, 600, 255, kit::heardAs({}, {.row = "Frame3", .column = "Label80"}),
         QStringLiteral("F.1.2.c factor Fn"));
  // Per line: the label of the formula, its text, then caption and value of the limit, then
  // caption and value of the sum compared with it. The status labels are listed separately below.
  const char* lines[3][6] = {
      {"Label39", " F3 = 0.75 Fn (FRSt4 +FRDt4)       >    FRCa       ", "Label42", "Label49", "Label28", "lblfrca"},
      {"Label40", " F4 = Fn (MYSt4 + MYDt4)       >    MYCa", "Label43", "Label50", "Label38", "lblmyca"},
      {"Label41", " F5 = 0.75 Fn (MRSt4 + MRDt4)     >   MRCa", "Label44", "Label51", "Label45", "lblmrca"}};
  const char* capts[3][2] = {{"F3 = ", "FRCa = "}, {"F4 =", "MYCa ="}, {"F5 =", "MRCa ="}};
  const char* status[3] = {"Label46", "Label47", "Label48"};
  for (int i = 0; i < 3; ++i) {
    // The lines fall at 540, 780 and 1020. The last ends at 1260, just inside the group's height
    // of 1320.
    const double y = 540 + i * 240;
    c3.add(lines[i][0], Kind::Label, lines[i][1], 120, y, 3600, 240);
    c3.add(lines[i][2], Kind::Label, capts[i][0], 3840, y, 500, 240, blue);
    // Each sum by its caption beside it, with no unit, as it shows.
    c3.add(lines[i][3], Kind::Label, "", 4340, y, api610::kCombinedCellTwips, 240,
           kit::heardAs(blue, {.row = lines[i][2]}),
           QString::fromLatin1(capts[i][0]).trimmed());
    c3.add(lines[i][4], Kind::Label, capts[i][1], 5520, y, 700, 240, blue);
    c3.add(lines[i][5], Kind::Label, "", 6220, y, api610::kCombinedCellTwips, 240,
           kit::heardAs(blue, {.row = lines[i][4]}),
           QString::fromLatin1(capts[i][1]).trimmed());
    c3.add(status[i], Kind::Label, "", 7440, y, 2000, 240, blue,
           QString::fromLatin1(capts[i][0]).trimmed() + QStringLiteral(" status"));
  }
  c3.build(Frame3);
  kit::RowList f4;
  f4.add("Label75", Kind::Label, "Principal Stresses:", 120, 240, 2000, 255, {.bold = kit::Face::Bold});
  // Heading label, its text and the label of its unit for each column. The status column has no
  // unit, hence the null.
  const char* colH[7][3] = {{"Label63", "Nozzle OD.", "Label65"}, {"Label64", "Equiv. WT.", "Label66"},
                            {"Label67", "Sigma", "Label68"},      {"Label69", "Tau", "Label70"},
                            {"Label71", "Principal Stress", "Label72"}, {"Label61", "Allowable Stress", "Label62"},
                            {"Label77", "Status", nullptr}};
  const char* sucRow[7] = {"Label53", "Label54", "sigs", "taus", "pstrs", "Label59", "Label73"};
  const char* disRow[7] = {"Label55", "Label56", "sigd", "taud", "pstrd", "Label60", "Label74"};
  for (int k = 0; k < 7; ++k) {
    // The seventh column starts at 2040 + 6 * 1380 = 10320 and ends at 11660, so it still fits in
    // the group.
    const double x = 2040 + k * 1380;
    f4.add(colH[k][0], Kind::Label, colH[k][1], x, 540, 1340, 255, {.align = Qt::AlignCenter});
    if (colH[k][2])
      f4.add(colH[k][2], Kind::Label, "", x, 800, 1340, 255, {.align = Qt::AlignCenter},
             QString::fromLatin1(colH[k][1]) + QStringLiteral(" unit"));
    // The colour value is the same blue as in the other result cells, whatever the variable is
    // called.
    const kit::Look red{.align = Qt::AlignCenter, .fore = 0xFF0000};
    f4.add(sucRow[k], Kind::Label, "", x, 1100, api610::kStressCellTwips, 255,
           kit::heardAs(red, {.row = "Label37", .column = colH[k][0], .unit = colH[k][2]}),
           QStringLiteral("Suction nozzle ") + QString::fromLatin1(colH[k][1]));
    f4.add(disRow[k], Kind::Label, "", x, 1400, api610::kStressCellTwips, 255,
           kit::heardAs(red, {.row = "Label52", .column = colH[k][0], .unit = colH[k][2]}),
           QStringLiteral("Discharge nozzle ") + QString::fromLatin1(colH[k][1]));
  }
  // The row captions that the cells above refer to by name; they are added to the same list before
  // it is built.
  f4.add("Label37", Kind::Label, "Suction nozzle:", 120, 1100, 1800, 255);
  f4.add("Label52", Kind::Label, "Discharge nozzle:", 120, 1400, 1800, 255);
  f4.add("Label76", Kind::Label, "Notes:", 120, 1740, 700, 255);
  f4.add("Label57", Kind::Label, "", 840, 1740, 10800, 255, {}, QStringLiteral("Suction note"));
  f4.add("Label58", Kind::Label, "", 840, 2010, 10800, 255, {}, QStringLiteral("Discharge note"));
  f4.build(Frame4);
  // Said as they appear: the verdicts, then the note on a factor above the
  // code's default and the notes on each nozzle's FY.
  for (const char* v : {"Label26", "Label27"}) kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  for (const char* n : {"Label83", "Label57", "Label58"}) kit::tellAsItAppears(kit::control<QLabel>(this, n));
  kit::build(Frame5, {
      {"commCheck", Kind::Button, "Show Check", 120, 300, 1500, 420, {}, &commCheck},
      {"Command1", Kind::Button, "Continue", 1800, 300, 1500, 420, {}, &Command1},
      {"Label78", Kind::Label,
       "Return to Input to modify or print results.   Note that title lines are added immediately prior to "
       "printing ",
       120, 780, 3600, 660, {.wrap = true}},
  });
  // Continue hides the window and does not unload it. The captions have to survive, as the report
  // prints from them.
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
  connect(commCheck, &QPushButton::clicked, this, [] {
    auto* c = kit::Forms::load<check>();
    c->show();
    c->raise();
  });
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's pattern: set smaller or widened, never cut.
  kit::fitCaptions(this);
}

void apipumpout::formLoad() { kit::centreOnMenu(this); }

// Closing the results takes back the right to print them. The input window is looked up and not
// loaded, so closing the results never opens it.
void apipumpout::formUnload() {
  if (auto* in = kit::Forms::find<Eqptloads>()) in->resetResults();
}

// Arranges the window by the options and flags of the input window as they are now. The figures
// themselves are not touched. Without an input window there is nothing to arrange by.
void apipumpout::formActivate() {
  const Eqptloads* in = kit::Forms::find<Eqptloads>();
  if (!in) return;
  const Arrangement arr = in->arrangement();
  applyTo(this,
          arrangement(in->Optsi->value(), arr, in->defsucallws->text() == QLatin1String("yes"),
                      in->defdisallws->text() == QLatin1String("yes")),
          kApipumpout);
  // The F.2 group takes the place of the F.1.2.b group.
  if (arr == Arrangement::InlinePipe) kit::moveTwips(Frame4, 120, 3600);
}

// ---- apioutrange -------------------------------------------------------------

namespace {
// Window heights, twips: both nozzle groups (the design), one nozzle group, and
// the pipe-borne in-line pump with its equivalent-pipe group under them.
constexpr double kOutrangeFull = 5685, kOutrangeOne = 4740, kOutrangePipe = 6780;
}  // namespace

apioutrange::apioutrange() : kit::Form(QString::fromLatin1(kName)) {
  // Opens by itself at Execute to explain why it asks for allowables: heard
  // as an alert, its explanation said as it opens.
  kit::tellsOnOpening(this);
  // Follows the unit option of the input window; without that window the answer is English.
  kit::declareUnitSystem(this, [] {
    const auto* in = kit::Forms::find<Eqptloads>();
    return in && in->Optsi->value();
  });
  setWindowTitle(QStringLiteral("Non-Standard Nozzle "));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(10200);
  setHeightTwips(kOutrangeFull);
  kit::build(this, {
      // The note's second paragraph starts on a line of its own (the 217
      // blanks of the caption push it there).
      {"Label17", Kind::Label,
       "A nozzle size has been entered for which allowable loads are not available in API 610.              "
       "Please enter User Defined allowables agreed with the Equipment Vendor in the matrix below.      Note that "
       "all values must be entered (and must be positive).\n"
       "Loads must be basic figures comparable with API 610 table 2-1A and 2-1B. A factor will be applied to "
       "these loads (default = 2), as defined in the input, for all except in-line pump supported by pipe.",
       120, 60, 9960, 1800, {.align = Qt::AlignLeft | Qt::AlignTop, .wrap = true}},
      {"Frame3", Kind::Frame, "API 610 LOCAL COORDINATE SYSTEM", 120, 1980, 9960, 780, {}, &Frame3},
      {"Frsuc", Kind::Frame, "Suction Nozzle", 120, 2880, 9960, 780, {}, &Frsuc},
      {"Frdis", Kind::Frame, "Discharge Nozzle", 120, 3840, 9960, 780, {}, &Frdis},
      {"Frame1", Kind::Frame, "Non-standard Pipe Size:", 120, 4800, 9960, 1200, {}, &Frame1},
      {"Command2", Kind::Button, "Cancel", 6840, 6120, 1500, 480, {}, &Command2},
      {"Command1", Kind::Button, "OK", 8520, 6120, 1500, 480, {}, &Command1},
  });
  // Heading and unit labels by column, in the order of kUserHeads. The numbers jump because FR and
  // MR use labels 13 to 16.
  const char* headL[8] = {"Label1", "Label2", "Label3", "Label13", "Label4", "Label5", "Label6", "Label14"};
  const char* unitL[8] = {"Label7", "Label8", "Label9", "Label15", "Label10", "Label11", "Label12", "Label16"};
  // Headings, suction and discharge are filled in one pass with the same x, so the three groups
  // line up column by column.
  kit::RowList h, s, d;
  for (int c = 0; c < 8; ++c) {
    const double x = 240 + c * 1200;
    h.add(headL[c], Kind::Label, kUserHeads[c], x, 240, 1000, 240, {.align = Qt::AlignCenter});
    h.add(unitL[c], Kind::Label, "", x, 480, 1000, 240, {.align = Qt::AlignCenter},
          QString::fromLatin1(kUserHeads[c]) + QStringLiteral(" unit"));
    const kit::FieldRange range = c < 4 ? kForce : kMoment;
    s.add(kUserFields[c], Kind::Field, "", x, 300, 1000, 285, {.range = range},
          QStringLiteral("Suction Nozzle ") + QString::fromLatin1(kUserHeads[c]), &fields[c]);
    // The discharge fields follow the eight suction ones: its FX is field 8 and its MR field 15.
    d.add(kUserFields[8 + c], Kind::Field, "", x, 300, 1000, 285, {.range = range},
          QStringLiteral("Discharge Nozzle ") + QString::fromLatin1(kUserHeads[c]), &fields[8 + c]);
  }
  h.build(Frame3);
  s.build(Frsuc);
  d.build(Frdis);
  kit::RowList p;
  p.add("Label28", Kind::Label, "Nominal", 1500, 240, 1000, 240);
  p.add("Label20", Kind::Label, "Pipe O.D.", 3000, 240, 1200, 240);
  p.add("Label21", Kind::Label, "Pipe W.T", 5000, 240, 1200, 240);
  // Per nozzle: caption label and text, nominal size label and its unit, unit labels of diameter
  // and wall, then the two entry fields. The boxes are placed by position in this list and not in
  // the order written.
  const char* rowL[2][8] = {{"Label24", "Suction:", "Label18", "Label29", "Label22", "Label23", "nssucod", "nssucwt"},
                            {"Label25", "Discharge:", "Label19", "Label30", "Label26", "Label27", "nsdisod", "nsdiswt"}};
  for (int n = 0; n < 2; ++n) {
    const double y = 540 + n * 320;
    // The spoken name drops the colon: "Suction:" becomes "Suction".
    const QString row = QString::fromLatin1(rowL[n][1]).chopped(1);
    p.add(rowL[n][0], Kind::Label, rowL[n][1], 120, y, 1300, 255);
    p.add(rowL[n][2], Kind::Label, "", 1500, y, 700, 255, {}, row + QStringLiteral(" nominal size"));
    p.add(rowL[n][3], Kind::Label, "(in).", 2200, y, 600, 255);
    // Diameter and wall alternate: suction takes fields 16 and 17, discharge 18 and 19, as in
    // kTransfer.
    p.add(rowL[n][6], Kind::Field, "", 3000, y, 1000, 285, {.range = kPipeOd}, row + QStringLiteral(" Pipe O.D."),
          &fields[16 + 2 * n]);
    p.add(rowL[n][4], Kind::Label, "(in.)", 4050, y, 600, 255);
    p.add(rowL[n][7], Kind::Field, "", 5000, y, 1000, 285, {.range = kInches}, row + QStringLiteral(" Pipe W.T"),
          &fields[17 + 2 * n]);
    p.add(rowL[n][5], Kind::Label, "(in.)", 6050, y, 600, 255);
  }
  p.build(Frame1);
  for (QLineEdit* f : fields) connect(f, &QLineEdit::textChanged, this, [f] { app::checknumber(f); });
  // Keeps track of what was typed last. Command1_Click relies on it to name the right field when a
  // diameter and a wall contradict each other.
  kit::watchTyping(this, QList<QLineEdit*>(fields.begin(), fields.end()));
  connect(Command1, &QPushButton::clicked, this, &apioutrange::Command1_Click);
  // Cancel only hides the window. Its boxes are not copied back, and no evaluation runs.
  connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void apioutrange::formLoad() {
  // Sets the height, so it has to run before the window is centred.
  arrange();
  kit::centreOnMenu(this);
}

// Shapes the window for the case Execute found, read from the input window's flags and pump type:
// which nozzle groups show, the equivalent pipe group, the units and ranges of the boxes and the
// kept loads.
void apioutrange::arrange() {
  auto* in = kit::Forms::load<Eqptloads>();
  const bool pipe = in->Option5->value();
  const bool suc = in->defsucallws->text() == QLatin1String("yes");
  const bool dis = in->defdisallws->text() == QLatin1String("yes");
  const char* sucDims[] = {"Label22", "Label23", "Label24", "nssucod", "nssucwt"};
  const char* disDims[] = {"Label25", "Label26", "Label27", "nsdisod", "nsdiswt"};
  // Within the pipe group, the entry boxes of a nozzle that uses the table are hidden, as nothing
  // is asked for it.
  for (const char* n : sucDims) kit::control<QWidget>(Frame1, n)->setVisible(suc);
  for (const char* n : disDims) kit::control<QWidget>(Frame1, n)->setVisible(dis);
  Frame1->setVisible(pipe);
  // The buttons follow the last group shown; the window ends under them.
  Frsuc->setVisible(suc);
  Frdis->setVisible(dis);
  // A lone discharge group moves up to the suction group's place, so the layout for one nozzle is
  // the same whichever it is.
  if (!suc && dis) kit::moveTwips(Frdis, 120, 2880);
  // The starting values are the layout with the pipe group, which ends at 4800 + 1200 = 6000, so
  // the buttons at 6120 clear it. With two nozzle groups the last ends at 4620 and the buttons go
  // to 4800; with one it ends at 3660 and they go to 3840.
  double buttons = 6120, h = kOutrangePipe;
  if (pipe) {
    // The nominal sizes are shown for reference beside the equivalent pipe and cannot be edited
    // here.
    kit::control<QLabel>(Frame1, "Label18")->setText(in->sucnb->text());
    kit::control<QLabel>(Frame1, "Label19")->setText(in->disnb->text());
  } else if (suc && dis) {
    buttons = 4800, h = kOutrangeFull;
  } else {
    buttons = 3840, h = kOutrangeOne;
  }
  setHeightTwips(h);
  kit::moveTwips(Command2, 6840, buttons);
  kit::moveTwips(Command1, 8520, buttons);
  const bool si = in->Optsi->value();
  const char* unitL[8] = {"Label7", "Label8", "Label9", "Label15", "Label10", "Label11", "Label12", "Label16"};
  for (int c = 0; c < 8; ++c)
    kit::control<QLabel>(Frame3, unitL[c])->setText(QString::fromLatin1(c < 4 ? (si ? "N." : "lbf.") : (si ? "Nm." : "lb.ft.")));
  // A user allowable is a load's size, above 0, in the pump window's units:
  // every refusal of a box states that one band.
  for (int i = 0; i < 16; ++i) {
    // The place within the nozzle's eight picks the kind: field 11 gives 11 % 8 = 3, FR, a force.
    // Both unit slots of the new range then get the one unit in force, so the band reads the same
    // whichever slot is used.
    const kit::FieldRange& kind = i % 8 < 4 ? kForce : kMoment;
    const kit::Unit u = si ? kind.si : kind.eng;
    kit::setFieldRange(fields[i], {kind.quantity, u, u, {0, kit::bandIn(kind, si).hi, true, false}});
  }
  for (int i = 0; i < 16; ++i) fields[i]->setText(in->transfer[i]->text());  // loadvals
}

// OK: copies the boxes back, makes sure that the case is still the one asked for, checks the
// values and only then evaluates. The copy comes first, so that what was typed is kept even when a
// later step refuses it.
void apioutrange::Command1_Click() {
  auto* in = kit::Forms::load<Eqptloads>();
  for (int i = 0; i < 20; ++i) in->transfer[i]->setText(fields[i]->text());
  // The allowables were asked for the case Execute found: never evaluated
  // with another one's sizes, loads or units.
  if (in->caseKey() != in->allowablesOpenedFor()) {
    kit::msgBox(QString::fromLatin1(kCaseChanged), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation,
                QString::fromLatin1(kTitle));
    hide();
    return;
  }
  auto v = [this](int i) { return kit::Val(fields[i]->text()); };
  // Uses the same numbering of boxes as calcapipump: eight loads from first, then diameter and
  // wall from od. needed tells the check whether this nozzle takes user values.
  auto entry = [&](bool needed, int first, int od) {
    return UserEntry{needed, {v(first), v(first + 1), v(first + 2), v(first + 3), v(first + 4), v(first + 5),
                              v(first + 6), v(first + 7), v(od), v(od + 1)}};
  };
  // The last argument tells whether the pump is supported by its pipe, the type for which this
  // window also asks for the equivalent pipe.
  const UserRefusal r = checkUserAllowables(entry(in->defsucallws->text() == QLatin1String("yes"), 0, 16),
                                            entry(in->defdisallws->text() == QLatin1String("yes"), 8, 18),
                                            in->Option5->value());
  if (!r.ok) {
    // A wall against its OD names the one typed last, each held to its band
    // first: the slip is most likely in the value just typed.
    const kit::FieldRefusal named =
        kit::conflictRefusal(this, r.among, r.focus, r.message, in->Optsi->value(), kit::Wording::Message);
    kit::focusRefused(named);
    kit::msgBox(named.message, kit::MsgButtons::Ok, r.critical ? kit::MsgIcon::Critical : kit::MsgIcon::Exclamation,
                QString::fromLatin1(kTitle));
    return;
  }
  // Each box is then held to the range that arrange gave it, in the input window's units.
  if (refusedRanges(this, in->Optsi->value())) return;
  // Hidden and not unloaded, because calcapipump reads the allowables from this window's fields.
  hide();
  in->calcapipump();
}
