// The recommendations table and the help page of the acoustic fatigue window.
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "kit/canvas.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "modules/acoustic/acousticcaptionscalc.h"
#include "modules/acoustic/acousticwindows.h"

namespace {

using kit::Kind;

constexpr int kCyan = 0xFFFF00;  // RGB 0, 255, 255
constexpr int kNoteRed = 0x0000FF;

// The choke notes stand beside their rows, right of the table's border.
constexpr double kNoteLeft = 9450, kNoteWidth = 1500;
// 9450 + 1500 + 90 = 11040 twips: the notes' right edge and a small margin. formLoad sizes the
// window with it, so moving or widening the notes widens the window too.
constexpr double kClientWidth = kNoteLeft + kNoteWidth + 90;

}  // namespace

// Builds the window from the outside in: the fixed labels, frames and button, then the ruled
// lines, then the table cells row by row, and last the text inside the three frames. The captions
// that depend on a run are placeholders here; acousticCaptions addresses those widgets by name, so
// a widget renamed here has to be renamed there as well.
Acousticfatigue2::Acousticfatigue2() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Acoustic Fatigue Recommendations"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  const kit::Look head{.align = Qt::AlignHCenter | Qt::AlignTop, .wrap = true};  // headings 240 to 840
  const kit::Look bold{.bold = kit::Face::Bold};
  const kit::Look banner{.bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true, .back = kCyan};
  // Text inside the bold frames asks for the plain face itself, because Qt hands a parent's font
  // down to its children.
  const kit::Look text{.bold = kit::Face::Plain, .wrap = true};
  QLabel* summary = nullptr;
  const kit::Row rows[] = {
      {"Label1", Kind::Label, "Pipe Section:", 360, 360, 1200, 285, {}},
      {"Label17", Kind::Label, "Sound Power Level (dB)", 1680, 240, 1080, 585, head},
      {"Label7", Kind::Label, "Db's over Design Limit", 2880, 240, 960, 585, head},
      {"Label9", Kind::Label, "Recommended Action Code", 3840, 240, 1440, 585, head},
      {"Label10", Kind::Label, "Downstream Length Applied (m)", 5400, 240, 1200, 585, head},
      {"Label13", Kind::Label, "Velocity (m/s)", 6720, 240, 840, 585, head},
      {"Label16", Kind::Label, "Mach No.", 7680, 240, 840, 585, head},
      {"Label11", Kind::Label, "Velocity Limit (M/S)", 8640, 240, 720, 585, head},
      {"Label24", Kind::Label, "RECOMMENDED ACTION - SOUND POWER LEVEL", 2280, 3240, 2295, 495, banner},
      {"Label25", Kind::Label, "RECOMMENDED ACTION - FLUID VELOCITY", 6840, 3240, 2415, 495, banner},
      {"Label27", Kind::Label, "Fluid velocities acceptable", 7080, 4560, 1935, 255, {}, &Label27},
      {"Frame1", Kind::Frame, "Modify, Action Code A to D:", 960, 3960, 4815, 1815, bold, &Frame1},
      {"Frame2", Kind::Frame, "Re-Design, Action Code E:", 960, 6120, 4815, 1455, bold, &Frame2},
      {"Frame3", Kind::Frame, "Re-Design", 6840, 3960, 2415, 1815, bold, &Frame3},
      {"Label12", Kind::Label, "Summary:", 6840, 6120, 2295, 255, {.bold = kit::Face::Bold, .back = kCyan}, &summary},
      {"Label15", Kind::Label, "Label15", 6840, 6480, 2370, 555, {.accessible = "Sound power verdict", .wrap = true},
       &Label15},
      {"Label14", Kind::Label, "Label14", 6840, 7080, 2370, 555, {.accessible = "Fluid velocity verdict", .wrap = true},
       &Label14},
      {"overmach", Kind::Label, "", 0, 0, 15, 15, {.accessible = "Velocity over limit", .hidden = true}, &overmach},
      {"Command1", Kind::Button, "Return", 9600, 7320, 855, 495, {}, &Command1},
  };
  // Fills the member pointers named at the end of the rows. The calls below on Label15, Label14
  // and the three frames depend on it, so it has to come first.
  kit::build(this, rows);
  // Said as they appear (a run with the table open writes them again).
  for (QLabel* v : {Label15, Label14}) kit::tellAsItAppears(v, kit::Told::Verdict);

  // The table's rules: border, heading line, row lines, column lines; the
  // line at 6600 splits the area under the table in two halves.
  const kit::Look rule{.fore = 0, .shape = QFrame::HLine};
  // A box of 15 twips serves as a line: rules are 15 high, posts 15 wide.
  const kit::Look post{.fore = 0, .shape = QFrame::VLine};
  // From 840 to 3000 the rules are 360 apart and enclose six rows. The cells use the same step,
  // starting at 960, so row k's text begins 120 below its upper rule: row 5 at 2760, between 2640
  // and 3000.
  for (double y : {120.0, 840.0, 1200.0, 1560.0, 1920.0, 2280.0, 2640.0, 3000.0, 7800.0})
    kit::build(this, kit::Row{"", Kind::Box, "", 120, y, 9240, 15, rule});
  kit::build(this, kit::Row{"", Kind::Box, "", 6600, 6000, 2760, 15, rule});
  for (double x : {120.0, 9360.0}) kit::build(this, kit::Row{"", Kind::Box, "", x, 120, 15, 7680, post});
  // These posts stop at 3000, the last row's lower rule, while the one at 6600 below runs on to
  // 7800. That one also parts the downstream length from the velocity, so it is missing from this
  // list.
  for (double x : {1680.0, 2760.0, 3840.0, 5280.0, 7560.0, 8520.0})
    kit::build(this, kit::Row{"", Kind::Box, "", x, 120, 15, 2880, post});
  kit::build(this, kit::Row{"", Kind::Box, "", 6600, 120, 15, 7680, post});

  // Names of the row labels from the source down to section 5. The numbers are not in sequence, so
  // the position in the array, not the number, ties a label to its row; kRowCaptions is read with
  // the same index.
  static const char* const kRowNames[] = {"Label8", "Label2", "Label3", "Label4", "Label5", "Label6"};
  using acoustic::kRowCaptions;
  static const char* const kHeads[] = {"Sound Power Level (dB)", "Db's over Design Limit",
                                       "Recommended Action Code", "Downstream Length Applied (m)",
                                       "Velocity (m/s)", "Mach No.", "Velocity Limit (M/S)"};
  // The heading labels over the columns; a unit ends four of them, the
  // others' values (a Mach number, a code) have none.
  static const char* const kHeadNames[] = {"Label17", "Label7", "Label9", "Label10", "Label13", "Label16", "Label11"};
  static const bool kHeadHasUnit[] = {true, false, false, true, true, false, true};
  // The velocity and its limit start further left than the other cells, so
  // that seven characters fit in their columns: 12038.4 m/s past a choked
  // device, a limit shown with the decimals that set a failing velocity apart
  // (313.419).
  const double lefts[] = {2070, 3000, 4440, 5790, 6900, 7920, 8640};
  // Row 0 is the source, hence the inclusive bound: kSections + 1 rows, matching the cells that
  // acousticCaptions writes.
  for (int k = 0; k <= acoustic::kSections; ++k) {
    const double top = 960 + 360.0 * k;
    // Where the row's gas reaches Mach 1, a note beside it, said with the
    // row's name as it appears.
    const QByteArray note = QByteArray(acoustic::kChokeNote) + QByteArray::number(k);
    QLabel* choke = nullptr;
    // Starts empty and stays so until a caption sheet puts the choke text into it. The pointer
    // comes back through the last field and is needed by the next call.
    kit::build(this, kit::Row{note.constData(), Kind::Label, "", kNoteLeft, top, kNoteWidth, 255,
                              {.bold = kit::Face::Plain, .fore = kNoteRed}, &choke});
    kit::tellAsItAppears(choke);
    kit::build(this, kit::Row{kRowNames[k], Kind::Label, kRowCaptions[k], 240, top, 1400, 255,
                              {.prompts = note.constData()}});
    // The 7 is the number of columns: kColumns, kColumnTwips, kHeads, kHeadNames, kHeadHasUnit and
    // lefts are all read with c, so a new column needs an entry in each of them, in the same
    // place.
    for (int c = 0; c < 7; ++c) {
      // Stem and row number form the cell's name, such as spl0 or ml5. The byte arrays are named
      // locals because the row holds only their character pointers, which must stay valid until
      // build returns.
      const QByteArray name = QByteArray(acoustic::kColumns[c]) + QByteArray::number(k);
      const QByteArray acc = QByteArray(kRowCaptions[k]) + ' ' + kHeads[c];
      // The width comes from the array that acousticCaptions uses to decide how many decimals fit,
      // so cell and digits stay in step. The velocity cell ends at 6900 + 645 = 7545, just short
      // of the post at 7560.
      kit::build(this, kit::Row{name.constData(), Kind::Label, name.constData(), lefts[c], top,
                                acoustic::kColumnTwips[c], 255,
                                {.accessible = acc.constData(),
                                 .heard = {.row = kRowNames[k],
                                           .column = kHeadNames[c],
                                           .unit = kHeadHasUnit[c] ? kHeadNames[c] : nullptr}}});
    }
  }

  // Positions count from the frame's corner: 120 + 4575 leaves 120 of its 4815 width. Label18 and
  // Label19 here are fixed text; the notes of the same names that acousticCaptions writes belong
  // to the input window.
  const kit::Row modify[] = {
      {"Label18", Kind::Label, "Remove or brace all vents, drains etc.", 120, 240, 4575, 255, text},
      {"Label19", Kind::Label, "Action Codes A, B and C: Minimum wall thickness recommended is 12.7mm (0.5\")", 120,
       480, 4575, 435, text},
      {"Label22", Kind::Label, "Action Code D: Minimum wall thickness recommended is 19.1mm (0.75\")", 120, 960, 4575,
       435, text},
      {"Label23", Kind::Label, "Apply at least to recommended downstream length.", 120, 1440, 4575, 255, text},
  };
  kit::build(Frame1, modify);
  const kit::Row redesign[] = {
      {"Label20", Kind::Label, "System as currently designed is not acceptable and is prone to failure.", 120, 360,
       4575, 435, text},
      {"Label21", Kind::Label, "Flow rates, pipe size and valve type should be further considered.", 120, 840, 4575,
       435, text},
  };
  kit::build(Frame2, redesign);
  kit::build(Frame3, kit::Row{"Label26", Kind::Label,
                              "Revise the design with larger pipe size to reduce velocity to within allowed limits.",
                              120, 360, 2175, 855, text});
  // The re-design text covers "Fluid velocities acceptable" while it shows.
  Frame3->setAutoFillBackground(true);
  // Frame3 spans 6840 to 9255 across and 3960 to 5775 down, which encloses Label27. Raising it
  // puts it on top whatever the order of the rows above.
  Frame3->raise();
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

// Unloading the table also calls killvals on the input window. The lookup can give null when that
// window is not there, and then nothing is done.
void Acousticfatigue2::formUnload() {
  if (auto* in = kit::Forms::find<Acousticfatigue>()) in->killvals();
}

// The width takes in the choke notes right of the table's border at 9360, and the height leaves
// 180 below the lowest rule at 7800. Size comes before centring, which depends on it.
void Acousticfatigue2::formLoad() {
  setWidthTwips(kClientWidth);
  setHeightTwips(7980);
  kit::centreOnMenu(this);
}

// Fixed text apart from the equation, which is painted through a drawing function handed to
// Picture1 instead of being stored as an image.
acfathelp::acfathelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Acoustic Fatigue Help"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  const kit::Look note{.wrap = true};
  const kit::Row rows[] = {
      {"Label1", Kind::Label,
       "This procedure is based on the work of Carruci and Mueller and relates to sound power generated by pressure "
       "reducing valves in piping service.",
       120, 120, 6255, 495, note},
      {"Label2", Kind::Label,
       "The procedure is relevant to continuous service such as blow-down valves and compressor recycle systems, and "
       "intermittent service such as PSV's.",
       120, 720, 6255, 495, note},
      {"Label4", Kind::Label,
       "The method was originally presented in an ASME paper no. 82-WA/PVP-8, and has been further refined by "
       "various oil producing companies based on experience.",
       120, 1320, 6255, 495, note},
      {"Label3", Kind::Label,
       "The method is intended to be a guide only and not a definitive statement. It limits both sound power level "
       "and fluid velocity for gas service.",
       120, 1920, 6255, 495, note},
      {"Label5", Kind::Label, "The basic equation for sound power level (metric units) is:", 120, 2640, 4215, 255,
       note},
      // Set as text, the equation needs more width than the bitmap's box.
      {"Picture1", Kind::Picture, "", 1020, 3120, 4500, 612, {.accessible = "Sound power level equation"},
       &Picture1},
      {"Command1", Kind::Button, "OK", 5520, 4080, 855, 495, {}, &Command1},
  };
  kit::build(this, rows);
  Picture1->setBackColor(Qt::white);
  Picture1->setDrawing(&acfathelp::drawEquation);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

// Opens 1500 twips below and 2500 to the right of the acoustic fatigue window's corner, or centred
// on the menu when that window is not found.
void acfathelp::formLoad() {
  setWidthTwips(6540);
  setHeightTwips(4680);
  // Beside the acoustic fatigue window, which has centred itself already.
  if (kit::Form* main = kit::Forms::find(QString::fromLatin1(Acousticfatigue::kName))) {
    setTopTwips(main->topTwips() + 1500);
    setLeftTwips(main->leftTwips() + 2500);
  } else {
    kit::centreOnMenu(this);
  }
}

// Prints the pieces one after another, each starting at the x where the one before ended, while y
// is set afresh for each piece. A raised piece therefore cannot shift the baseline of the next.
void acfathelp::drawEquation(kit::Canvas& c) {
  // PWL0 := 10 log [ (dP / P1)^3.6 . W^2 . (T1 / m)^1.2 ] + 126.1, set with
  // raised exponents.
  struct Piece {
    const char* text;
    bool raised;
  };
  static const Piece pieces[] = {
      {"PWL", false}, {"0", false}, {" := 10 log [ (\u0394P / P1)", false}, {"3.6", true}, {" \u00B7 W", false},
      {"2", true},    {" \u00B7 (T1 / m)", false}, {"1.2", true},  {" ] + 126.1", false},
  };
  const double base = 240, raise = 110;
  c.moveTo(60, base);
  for (const Piece& p : pieces) {
    // The subscript is recognised by its text: a piece that is exactly "0" is set small and 90
    // twips lower. The zero inside "10 log" is part of a longer piece and stays on the baseline.
    const bool sub = QByteArray(p.text) == "0";
    c.setFont(QStringLiteral("Times New Roman"), p.raised || sub ? 7 : 9);
    const double x = c.currentX();
    c.moveTo(x, p.raised ? base - raise : sub ? base + 90 : base);
    // Read as UTF-8 because the pieces contain a delta and a middle dot, which Latin-1 decoding
    // would break into separate characters.
    c.printText(QString::fromUtf8(p.text));
  }
}
