/*
 * Lays out the results window of a flange design run, fits it to one case and opens the windows
 * that hang on it. The constructor builds the controls once; formLoad then puts the position and
 * the starting visibility right at each load, and arrange chooses one of three result frames,
 * hides rows that don't apply, writes the units and draws the flange. The numbers themselves are
 * not computed here: the value labels start blank and are found by name. What belongs to a single
 * run sits in run_, which the button handlers read instead of asking the controls. Windows opened
 * from here are tied to the run shown, so they close with it.
 */
#include "flange/results/asmeout1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/printheader.h"
#include "app/valuedisplay.h"
#include "flange/calc/designboxescalc.h"
#include "flange/input/flangeinput1.h"
#include "flange/reports/copyplots.h"
#include "flange/results/altmomentshandin.h"
#include "flange/results/asmeout2.h"
#include "flange/results/blindflange.h"
#include "flange/results/drawingpage.h"
#include "flange/results/resultlayout.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/celltext.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/twipsgeometry.h"

using namespace flangeui;
using flange::DesignCode;
using flange::Facing;
using flange::FlangeType;

// The texts stand in member order (length, pressure, area), as the struct is filled as an
// aggregate; swapping two would compile and mislabel results. arrange puts the length beside b0, b
// and G, the pressure beside P, Pe and Pd, and the area beside the four bolt areas. Forces and
// moments have no entry here, since arrange takes their units straight from the SI flag.
FlangeUnitTexts FlangeUnitTexts::defaults(bool si) {
  if (si) return {"mm", "Bar G.", "mm2"};
  return {"in.", "psi", "in2."};
}

namespace {

using kit::Kind;

// Controls the calculation writes by name through its caption sheet; the
// window keeps as members only what its own procedures use.
void buildFrame1(QWidget* f) {
  // Each load heard by its prompt and the unit label after it.
  constexpr kit::Look kBoldHeading{.bold = kit::Face::Bold, .fore = kHeadingBlue, .toText = true};
  // Positions are twips from the frame's corner, given as left, top, width and height. The unit
  // labels are created blank because the units are known only when arrange runs. Values are tied
  // to their prompt and unit by label name, so renaming a label means changing the strings that
  // refer to it as well; the compiler finds no mismatch.
  kit::build(f, {
      {"Label56", Kind::Label, "      Bolting ", 1920, 0, 0, 255, kBoldHeading},
      {"Label57", Kind::Label, "Applied Moments:", 2280, 1920, 0, 255, kBoldHeading},
      {"Label1", Kind::Label, "b0 =", 120, 240, 0, 255, kText},
      {"lblb0gas", Kind::Label, "", 480, 240, 1080, 255, kit::heardAs(kPlain, {.row = "Label1", .unit = "Label55"})},
      {"Label55", Kind::Label, "", 1560, 240, 0, 255, kText},
      {"Label2", Kind::Label, "b   =", 120, 480, 0, 255, kText},
      {"lblbgas", Kind::Label, "", 480, 480, 1080, 255, kit::heardAs(kPlain, {.row = "Label2", .unit = "Label60"})},
      {"Label60", Kind::Label, "", 1560, 480, 0, 255, kText},
      {"Label3", Kind::Label, "G  =", 120, 720, 0, 255, kText},
      {"Lblggas", Kind::Label, "", 480, 720, 1080, 255, kit::heardAs(kPlain, {.row = "Label3", .unit = "Label62"})},
      {"Label62", Kind::Label, "", 1560, 720, 0, 255, kText},
      {"Label99", Kind::Label, "P   =", 120, 960, 0, 255, kText},
      {"Lblpp", Kind::Label, "", 480, 960, 1080, 255, kit::heardAs(kPlain, {.row = "Label99", .unit = "Label100"})},
      {"Label100", Kind::Label, "", 1560, 960, 0, 255, kText},
      {"Label5", Kind::Label, "Pe =", 120, 1200, 0, 255, kText},
      {"lblpe", Kind::Label, "", 480, 1200, 1080, 255, kit::heardAs(kPlain, {.row = "Label5", .unit = "Label63"})},
      {"Label63", Kind::Label, "", 1560, 1200, 0, 255, kText},
      {"Label6", Kind::Label, "Pd =", 120, 1440, 0, 255, kText},
      {"lblp", Kind::Label, "", 480, 1440, 1080, 255, kit::heardAs(kPlain, {.row = "Label6", .unit = "Label76"})},
      {"Label76", Kind::Label, "", 1560, 1440, 0, 255, kText},
      {"Label11", Kind::Label, "HP=", 120, 1920, 0, 255, kText},
      {"lblhp", Kind::Label, "", 720, 1920, 1200, 255, kit::heardAs(kPlain, {.row = "Label11", .unit = "Label77"})},
      {"Label77", Kind::Label, "", 1920, 1920, 0, 255, kText},
      {"Label12", Kind::Label, "H  =", 120, 2160, 0, 255, kText},
      {"lblh", Kind::Label, "", 720, 2160, 1200, 255, kit::heardAs(kPlain, {.row = "Label12", .unit = "Label78"})},
      {"Label78", Kind::Label, "", 1920, 2160, 0, 255, kText},
      {"Label10", Kind::Label, "Wm1 =", 120, 2400, 0, 255, kText},
      {"lblwm1", Kind::Label, "", 720, 2400, 1200, 255, kit::heardAs(kPlain, {.row = "Label10", .unit = "Label79"})},
      {"Label79", Kind::Label, "", 1920, 2400, 0, 255, kText},
      {"Label9", Kind::Label, "Wm2 =", 120, 2640, 0, 255, kText},
      {"lblwm2", Kind::Label, "", 720, 2640, 1200, 255, kit::heardAs(kPlain, {.row = "Label9", .unit = "Label80"})},
      {"Label80", Kind::Label, "", 1920, 2640, 0, 255, kText},
      {"Label17", Kind::Label, "W =", 120, 2880, 0, 255, kText},
      {"lblw", Kind::Label, "", 720, 2880, 1200, 255, kit::heardAs(kPlain, {.row = "Label17", .unit = "Label86"})},
      {"Label86", Kind::Label, "", 1920, 2880, 0, 255, kText},
      {"Label13", Kind::Label, "Am1 =", 2280, 240, 0, 255, kText},
      {"lblam1", Kind::Label, "", 2880, 240, 1080, 255, kit::heardAs(kPlain, {.row = "Label13", .unit = "Label82"})},
      {"Label82", Kind::Label, "", 3960, 240, 0, 255, kText},
      {"Label14", Kind::Label, "Am2 =", 2280, 480, 0, 255, kText},
      {"lblam2", Kind::Label, "", 2880, 480, 1080, 255, kit::heardAs(kPlain, {.row = "Label14", .unit = "Label83"})},
      {"Label83", Kind::Label, "", 3960, 480, 0, 255, kText},
      {"Label15", Kind::Label, "Am =", 2280, 720, 0, 255, kText},
      {"lblam", Kind::Label, "", 2880, 720, 1080, 255, kit::heardAs(kPlain, {.row = "Label15", .unit = "Label84"})},
      {"Label84", Kind::Label, "", 3960, 720, 0, 255, kText},
      {"Label16", Kind::Label, "Ab =", 2280, 960, 0, 255, kText},
      {"lblab", Kind::Label, "", 2880, 960, 1080, 255, kit::heardAs(kPlain, {.row = "Label16", .unit = "Label85"})},
      {"Label85", Kind::Label, "", 3960, 960, 0, 255, kText},
      {"Label27", Kind::Label, "M.op =", 2280, 2160, 0, 255, kText},
      {"lblmop", Kind::Label, "", 2880, 2160, 1200, 255, kit::heardAs(kPlain, {.row = "Label27", .unit = "Label87"})},
      {"Label87", Kind::Label, "", 4080, 2160, 0, 255, kText},
      {"Label28", Kind::Label, "M.atm =", 2280, 2400, 0, 255, kText},
      {"lblmatm", Kind::Label, "", 2880, 2400, 1200, 255, kit::heardAs(kPlain, {.row = "Label28", .unit = "Label88"})},
      {"Label88", Kind::Label, "", 4080, 2400, 0, 255, kText},
      {"boltstatus", Kind::Label, "Bolt status", 2280, 1200, 2052, 420, kHeadingWrapped},
      {"Lblspacingsatus", Kind::Label, "", 2280, 1660, 2172, 255, kPlain},
      {"Label44", Kind::Label, "Rigidity Index oper.:", 2280, 2640, 0, 255, kText},
      {"Label98", Kind::Label, "", 3840, 2640, 700, 255, kit::heardAs(kPlain, {.row = "Label44", .unit = ""})},
      {"Label41", Kind::Label, "               seat.", 2280, 2880, 0, 255, kText},
      // "seat." stands under "Rigidity Index oper.:", which says what it is.
      {"rigds", Kind::Label, "", 3840, 2880, 700, 255,
       kit::heardAs({.accessible = "Rigidity Index seat.", .bold = kit::Face::Plain}, {.unit = ""})},
  });
}

// A row of six results of a stress table beside its caption, each heard by
// the caption, its column's group and column, and unit.
void buildValueRow(QWidget* f, const char* caption, const std::array<const char*, 6>& cells, double top,
                   const double (&cols)[6], const double (&widths)[6], const kit::Heard (&columns)[6]) {
  // A copy of the column's description is taken and given the row caption, so one columns array
  // serves all the rows of a table. Index i must mean the same column in cells, cols, widths and
  // columns: with i = 4 in the hub row, Lblhallh goes to 4920 twips and is heard as the design
  // allowable.
  for (int i = 0; i < 6; ++i) {
    kit::Heard h = columns[i];
    h.row = caption;
    kit::build(f, {cells[i], Kind::Label, "", cols[i], top, widths[i], 255, kit::heardAs(kPlain, h)});
  }
}

// Fills the stress table, shared by several flange types. It is always built whole; arrange later
// hides the rows a case has no use for.
void buildFrame2(QWidget* f) {
  // One label carries three column titles, kept over their columns by the blanks between them, and
  // the table below refers to its parts as #0, #1 and #2. Label74 and Label75 work likewise with
  // two units, which arrange writes as one text. Editing the blanks here shifts titles against the
  // values beneath them.
  kit::build(f, {
      {"Label54", Kind::Label, "Stress Category", 120, 360, 1335, 400, kHeadingWrapped},
      {"Label61", Kind::Label, "Bolt-up:        Allw.            %Allw. ", 1560, 360, 0, 255, kHeading},
      {"Label59", Kind::Label, "Design:        Allw.             % Allw.", 4080, 360, 0, 255, kHeading},
      {"Label74", Kind::Label, "", 1560, 600, 0, 255, kText},
      {"Label75", Kind::Label, "", 4080, 600, 0, 255, kText},
  });
  // The stress table: a row caption, then bolt-up value, allowable, % and the
  // same three at design.
  // Each value heard by its row, the group of its column (the first part of
  // the bolt-up or design heading) and its column, in the unit over it.
  const kit::Heard columns[6] = {{.group = "Label61#0", .unit = "Label74#0"},
                                 {.group = "Label61#0", .column = "Label61#1", .unit = "Label74#1"},
                                 {.group = "Label61#0", .column = "Label61#2", .unit = ""},
                                 {.group = "Label59#0", .unit = "Label75#0"},
                                 {.group = "Label59#0", .column = "Label59#1", .unit = "Label75#1"},
                                 {.group = "Label59#0", .column = "Label59#2", .unit = ""}};
  // The six names in c follow the column order used below: bolt-up value, allowable, percentage,
  // then the same three for design. A name put in the wrong place would show a right number under
  // a wrong heading.
  struct R { const char *name, *text, *c[6]; double top; };
  const R rows[] = {
      {"Label46", "Hub Stress", {"lblshatm", "Lblhallc", "Label64", "lblshop", "Lblhallh", "Label69"}, 960},
      {"Label47", "Radial Stress", {"lblsratm", "Lblrallc", "Label65", "lblsrop", "Lblrallh", "Label70"}, 1200},
      {"Label48", "Tangent. Stress", {"lblstatm", "Lbltallc", "Label66", "lblstrp", "Lbltallh", "Label71"}, 1440},
      {"Label49", "Hub + Radial", {"lblshsratm", "Lblhrallc", "Label67", "lblshsrop", "Lblhrallh", "Label72"}, 1680},
      {"Label50", "Hub + Tangent", {"lblshstatm", "Lblhtallc", "Label68", "lblshstop", "Lblhtallh", "Label73"}, 1920},
      {"Label31", "Bolts", {"Lblsbatm", "Lblsballatm", "Label53", "Lblsbop", "Lblsballop", "Label58"}, 2160}};
  // Left edges and widths in twips, paired by index. They leave no overlap: 1560 + 840 ends at
  // 2400 where the allowable starts, 2400 + 900 ends at 3300 before 3360, and the last column ends
  // at 5880 + 700 = 6580, inside the frame's 6615.
  const double cols[] = {1560, 2400, 3360, 4080, 4920, 5880};
  const double widths[] = {840, 900, 700, 840, 900, 700};
  // std::to_array copies the row's plain array into the std::array that buildValueRow takes, which
  // fixes the count at six when compiling.
  for (const R& r : rows) {
    kit::build(f, {r.name, Kind::Label, r.text, 120, r.top, 1400, 255, kHeadingSized});
    buildValueRow(f, r.name, std::to_array(r.c), r.top, cols, widths, columns);
  }
  // These values reuse the left edges and widths of the three design columns (4080, 4920, 5880),
  // so they stand under the design heading. The note takes the bolt-up side instead and ends at
  // 1560 + 2480 = 4040, just before the first value. arrange switches the whole row on or off.
  kit::build(f, {
      {"Label8", Kind::Label, "Axial Stress", 120, 2520, 1400, 255, kHeadingSized},
      {"Label52", Kind::Label, "(Pressure at g0 end: Not Code req't.)", 1560, 2520, 2480, 400, kWrapped},
      // The axial stress has design values only: each heard by its row, the
      // note that it is no code requirement, and its design column.
      {"lblaxstr", Kind::Label, "", 4080, 2520, 840, 255,
       kit::heardAs(kPlain, {.row = "Label8", .group = "Label52", .column = "Label59#0", .unit = "Label75#0"})},
      {"axall", Kind::Label, "", 4920, 2520, 900, 255,
       kit::heardAs(kPlain, {.row = "Label8", .group = "Label52", .column = "Label59#1", .unit = "Label75#1"})},
      {"Label51", Kind::Label, "", 5880, 2520, 700, 255,
       kit::heardAs(kPlain, {.row = "Label8", .group = "Label52", .column = "Label59#2", .unit = ""})},
  });
}

// Fills the smaller table shown for a flat plate outside ASME Division 2: one row for the flange
// ring and one for the bolts.
void buildFrame3(QWidget* f) {
  // The headings are split over four labels here, so the percentage columns refer to Label124 and
  // Label128 as a whole, while value and allowable still share a label and are told apart by part
  // number.
  kit::build(f, {
      {"Label122", Kind::Label, "Stress", 480, 480, 0, 255, kHeading},
      {"Label123", Kind::Label, "Bolt-up:            Allw:      ", 1560, 480, 0, 255, kHeading},
      {"Label124", Kind::Label, "%Allw.", 3360, 480, 0, 255, kHeading},
      {"Label125", Kind::Label, "Design:          Allw.", 4080, 480, 0, 255, kHeading},
      {"Label128", Kind::Label, "%Allw.", 5880, 480, 0, 255, kHeading},
      {"Label7", Kind::Label, "Flange ring:", 120, 1320, 1300, 255, kHeadingSized},
      {"Label24", Kind::Label, "Bolts:", 120, 1680, 1300, 255, kHeadingSized},
  });
  // The flat plate's two rows under headings drawn as four labels: each
  // value heard by its row, the group its heading starts with and its column
  // (no unit shows over them).
  const kit::Heard columns[6] = {{.group = "Label123#0", .unit = ""},
                                 {.group = "Label123#0", .column = "Label123#1", .unit = ""},
                                 {.group = "Label123#0", .column = "Label124", .unit = ""},
                                 {.group = "Label125#0", .unit = ""},
                                 {.group = "Label125#0", .column = "Label125#1", .unit = ""},
                                 {.group = "Label125#0", .column = "Label128", .unit = ""}};
  // The last column is narrower than the others because of the frame's edge: 5880 + 900 would end
  // at 6780, beyond the width of 6615, while 5880 + 700 ends at 6580.
  const double cols[] = {1440, 2400, 3360, 4080, 4920, 5880};
  const double widths[] = {900, 900, 900, 900, 900, 700};
  buildValueRow(f, "Label7", {"Label18", "Label19", "Label20", "Label21", "Label22", "Label23"}, 1320, cols, widths,
                columns);
  // The numbering jumps from Label26 to Label32, so the column follows from the place in this list
  // and not from the number in the name. Label24 is the caption of the row and no value.
  buildValueRow(f, "Label24", {"Label25", "Label26", "Label32", "Label33", "Label34", "Label35"}, 1680, cols, widths,
                columns);
}

// Fills the thickness table, which arrange shows for full-face flanges to PD 5500 or EN 13445 in
// place of a stress table. Its four unit labels stay blank until arrange reaches that case.
void buildFrame4(QWidget* f) {
  // Shape5 is a framed label listed ahead of the rows it surrounds, as Qt stacks later siblings on
  // top of earlier ones. It spans 1320 to 2895 twips down, which takes in the rows from 1560 to
  // 2400 but leaves the thickness from the input at 840 outside.
  kit::build(f, {
      {"gaskettype", Kind::Label, "", 840, 300, 5535, 480, {.bold = kit::Face::Plain, .wrap = true}},
      {"Label43", Kind::Label, "Specified Thickness from input:           t =", 480, 840, 0, 255, kText},
      {"Label45", Kind::Label, "", 4200, 840, 1000, 255, kPlain},
      {"Label81", Kind::Label, "", 5400, 840, 0, 255, kText},
      {"Shape5", Kind::Label, "", 480, 1320, 5535, 1575, {.shape = QFrame::Box}},
      {"Label36", Kind::Label, "Thickness Required for Pressure:        tp =", 600, 1560, 0, 255, kText},
      {"Lbltp", Kind::Label, "", 4200, 1560, 1000, 255, kPlain},
      {"Label89", Kind::Label, "", 5400, 1560, 0, 255, kText},
      {"Label42", Kind::Label, "Bolt spacing =", 600, 2040, 0, 255, kText},
      {"Lblbspc", Kind::Label, "", 4200, 2040, 1000, 255, kPlain},
      {"Label90", Kind::Label, "", 5400, 2040, 0, 255, kText},
      {"Label37", Kind::Label, "Thickness Required by Bolt Spacing:  ts =", 600, 2400, 0, 255, kText},
      {"Lblts", Kind::Label, "", 4200, 2400, 1000, 255, kPlain},
      {"Label91", Kind::Label, "", 5400, 2400, 0, 255, kText},
  });
}

// Finds a label of the form by the name it was built with. The same name can stand for something
// else in another window, so the form passed matters as much as the name.
QLabel* lbl(kit::Form* f, const char* n) { return kit::control<QLabel>(f, n); }

// Sets visibility both ways, so a single call with a condition can hide a row or bring it back.
// Showing a label inside a hidden frame doesn't show the frame; in Qt the label just appears once
// its frame does.
void showNamed(kit::Form* f, std::initializer_list<const char*> names, bool on) {
  for (const char* n : names) kit::control(f, n)->setVisible(on);
}

}  // namespace

asmeout1::asmeout1() : kit::Form(QString::fromLatin1(kName)) {
  flangeui::useWindowFont(this);
  setWindowTitle("Flange Design Results");
  setFixedSize(kit::twipsToPixelsX(12000), kit::twipsToPixelsY(8580));
  // Frame2, Frame3 and Frame4 have the same size because they take turns in one place. Frame3 and
  // Frame4 are built lower down, reaching past the window's height of 8580 twips, and rely on
  // formLoad to move them over Frame2.
  kit::build(this, {
      {"Frame1", Kind::Frame, "Load Data                 ", 240, 240, 4575, 3132, kFrame, &Frame1},
      {"Frame2", Kind::Frame, "Calculated Results:", 5040, 240, 6615, 3135, kFrame, &Frame2},
      {"Frame3", Kind::Frame, "Calculated Results", 1080, 7320, 6615, 3135, kFrame, &Frame3},
      {"Frame4", Kind::Frame, "Calculated Results:", 2760, 7080, 6615, 3135, kFrame, &Frame4},
  });
  // The frame pointers are set by the build call above through the addresses in its list, so the
  // frames can be filled only after it.
  buildFrame1(Frame1);
  buildFrame2(Frame2);
  buildFrame3(Frame3);
  buildFrame4(Frame4);
  constexpr kit::Look kPicture{.opaque = true, .shape = QFrame::Box};
  // The buttons that need a handler store their pointer in a member, for the connections below and
  // for arrange, which enables or disables two of them. The over-stress verdict is built in red
  // with its text already in place; formLoad hides it, so showing the label is all it takes to
  // give the verdict.
  kit::build(this, {
      {"outpic1", Kind::Label, "", 240, 3600, 4605, 4245, kPicture},
      {"outpic2", Kind::Label, "", 5040, 3600, 4245, 4245, kPicture},
      {"lblottstr", Kind::Label, "Joint  is over-stressed !!", 9480, 3720, 2055, 255,
       {.bold = kit::Face::Plain, .fore = flange::kRed}},
      {"Label30", Kind::Label,
       "Click on Intermediate Data for approx weights for flange and bolts, based on input geometry. ", 9480, 4200,
       2055, 855, {.bold = kit::Face::Plain, .wrap = true, .fore = 0xE0E0E0, .back = 0x808080}},
      {"Command5", Kind::Button, "Show check", 9840, 5040, 1455, 255, {.bold = kit::Face::Plain, .hidden = true}},
      {"Command4", Kind::Button, "PRINT", 9840, 5400, 1455, 375, kPlain, &Command4},
      {"comaltmom", Kind::Button, "Alt. External loads", 9840, 5880, 1455, 375,
       {.tip = "Compare allowable loads with other methods ", .bold = kit::Face::Plain}, &comaltmom},
      {"Command2", Kind::Button, "Intermediate Data", 9840, 6360, 1455, 375,
       {.tip = "Weights, shape factors, component moments and other results", .bold = kit::Face::Plain}, &Command2},
      {"Command3", Kind::Button, "Matching Blind", 9840, 6840, 1455, 375, kPlain, &Command3},
      {"Command1", Kind::Button, "Return to Input", 9840, 7320, 1455, 375, kPlain, &Command1},
      // Mailboxes: the report's page-2 source and page number, and two flags.
      {"Label38", Kind::Label, "", 240, 7920, 0, 255, {.bold = kit::Face::Plain, .hidden = true, .toText = true}},
      {"Label39", Kind::Label, "", 7080, 7920, 0, 255, {.bold = kit::Face::Plain, .hidden = true, .toText = true}},
      {"p2source", Kind::Label, "", 240, 7920, 0, 255, {.bold = kit::Face::Plain, .hidden = true, .toText = true},
       &p2source},
      {"pagenum", Kind::Label, "", 240, 7920, 0, 255, {.bold = kit::Face::Plain, .hidden = true, .toText = true},
       &pagenum},
  });
  // A palette made from a single colour in Qt also uses it for the window background, so the
  // picture labels, built opaque, get a white ground for the drawings.
  for (const char* n : {"outpic1", "outpic2"}) lbl(this, n)->setPalette(QPalette(Qt::white));
  // Said as they appear: the joint's stresses, its bolt area and spacing.
  for (const char* v : {"lblottstr", "boltstatus", "Lblspacingsatus"})
    kit::tellAsItAppears(lbl(this, v), kit::Told::Verdict);
  connect(Command4, &QPushButton::clicked, this, &asmeout1::Command4_Click);
  connect(comaltmom, &QPushButton::clicked, this, &asmeout1::comaltmom_Click);
  connect(Command2, &QPushButton::clicked, this, &asmeout1::Command2_Click);
  connect(Command3, &QPushButton::clicked, this, &asmeout1::Command3_Click);
  connect(Command1, &QPushButton::clicked, this, &asmeout1::Command1_Click);
  kit::fitCaptions(this);
  // Made anew at each Execute it cost about 4 ms of the run's 11.
  keepForLoadingAgain();
}

// Runs at each load, whereas the constructor runs once for a window that is kept. The over-stress
// verdict is hidden again here so that one run's verdict doesn't greet the next. The three result
// frames are laid over one another at 5040, 240, and arrange must then leave one of them visible.
void asmeout1::formLoad() {
  kit::centreOnMenu(this);
  showNamed(this, {"Label38", "lblottstr"}, false);
  for (QWidget* f : {Frame2, Frame3, Frame4}) kit::moveTwips(f, 5040, 240);
}

// Keeps a copy of the case, which flangeCase() and the alternative loads button read later, so
// they see the run's input and not what has since been typed. It then works in order: frame and
// rows, the intermediate data window, the unit texts, the label sizes and last the drawings.
void asmeout1::arrange(const flange::FlangeInput& c, const FlangeUnitTexts& u) {
  run_.flangeCase = c;
  // Decides the rigidity index rows. The operating row is switched here and the seating row
  // further down; both must use this same condition.
  const bool pdOrCen = c.code == DesignCode::Pd5500 || c.code == DesignCode::En13445;
  showNamed(this, {"Label44", "Label98"}, !pdOrCen);
  const bool wn = c.type == FlangeType::WeldNeck, so = c.type == FlangeType::SlipOn;
  const bool flat = c.type == FlangeType::FlatPlate, full = c.facing == Facing::FullFace;
  // Shows the given frame and hides the other two in one step, so a later call fully replaces an
  // earlier choice and two tables never lie visible over each other.
  auto show = [this](QGroupBox* on) {
    for (QGroupBox* f : {Frame2, Frame3, Frame4}) f->setVisible(f == on);
  };
  // Tests in order; a later one overrides an earlier one.
  if (wn && !full) show(Frame2);
  if (so) show(Frame2);
  if (flat) show(Frame3);
  if (full && c.code == DesignCode::AsmeDiv1) show(Frame2);
  // This comes after the flange type tests because the facing outweighs the type here. A full-face
  // slip-on to PD 5500 first gets the stress table from the slip-on test and then the thickness
  // table; a full-face slip-on to ASME Division 1 keeps the stress table.
  const bool thkFrame = full && (c.code == DesignCode::Pd5500 || c.code == DesignCode::En13445);
  if (thkFrame) {
    show(Frame4);
    // These texts depend on the SI flag and not on the captions passed in u. They are set before
    // the loop that resizes labels, which then makes room for them.
    const QString unit = c.si ? "mm." : "in.";
    for (const char* n : {"Label81", "Label89", "Label90", "Label91"}) lbl(this, n)->setText(unit);
  }
  // Replaces the flat plate's own table, chosen a few lines above, with the stress table, so it
  // must stay after that test. Four rows go: hub, radial, hub + radial and hub + tangent, each
  // with its caption and six values, 28 labels in all. The tangential stress and the bolts remain.
  if (flat && c.code == DesignCode::AsmeDiv2) {
    show(Frame2);
    showNamed(this, {"Label46", "Label47", "Label49", "Label50", "lblshatm", "lblsratm", "lblshsratm", "lblshstatm",
                      "lblshop", "lblsrop", "lblshsrop", "lblshstop", "Lblhallc", "Lblrallc", "Lblhrallc", "Lblhtallc",
                      "Lblhallh", "Lblrallh", "Lblhrallh", "Lblhtallh", "Label64", "Label65", "Label67", "Label68",
                      "Label69", "Label70", "Label72", "Label73"},
               false);
  }
  if (c.type == FlangeType::LapJoint) show(Frame2);  // Div 2 lap joint: the stress table it fills
  // A Div 2 case offers neither the matching blind nor the alternative
  // external loads: its calculation hands them nothing.
  const bool div2 = c.code == DesignCode::AsmeDiv2;
  // Enabled state is set in both directions, so a case of another code after a Division 2 one gets
  // its buttons back.
  Command3->setEnabled(!div2);
  comaltmom->setEnabled(!div2);
  // The intermediate data window is prepared with the results but not shown, so that
  // Command2_Click has nothing left to do but show and place it.
  asmeout2* a2 = kit::form<asmeout2>();
  a2->arrange(c, u);
  // auto makes this a std::initializer_list of names, whose strings outlive the calls below, so
  // the one list serves each place that switches the axial stress row.
  const auto axial = {"Label8", "Label52", "lblaxstr", "axall", "Label51"};
  // Weld necks and slip-ons differ in the names of their hub factors and in the axial stress row.
  // Other flange types pass both tests by, leaving the factor captions as they were.
  if (wn) {
    a2->setFactorCaptions("F =", "V =", "f =");
    showNamed(this, axial, true);
  }
  if (so) {
    a2->setFactorCaptions("Fl =", "Vl =", "f  =");
    showNamed(this, axial, false);
  }
  // PD 5500 and EN 13445-3 have no rigidity index: with the operating row
  // hidden, the seating row would stand as an unlabelled "seat." value.
  showNamed(this, {"Label41", "rigds"}, !pdOrCen);
  // Must follow the weld neck test, which has just shown the axial row: a Division 2 weld neck has
  // it shown there and hidden here.
  if (c.code == DesignCode::AsmeDiv2) showNamed(this, axial, false);
  // outputdata: unit captions from the input window's units.
  const QString stressUnits = c.si ? " MPa               MPa" : " psi               psi";
  // Two units in one text, spaced so that one stands over the values and the other over the
  // allowables. The value labels refer to them as parts #0 and #1, so both must be given even
  // though they are equal.
  lbl(this, "Label74")->setText(stressUnits);
  lbl(this, "Label75")->setText(stressUnits);
  for (const char* n : {"Label55", "Label60", "Label62"}) lbl(this, n)->setText(u.length);
  for (const char* n : {"Label63", "Label76", "Label100"}) lbl(this, n)->setText(u.pressure);
  const QString force = c.si ? "N" : "lbf.";
  for (const char* n : {"Label77", "Label78", "Label79", "Label80", "Label86"}) lbl(this, n)->setText(force);
  for (const char* n : {"Label82", "Label83", "Label84", "Label85"}) lbl(this, n)->setText(u.area);
  for (const char* n : {"Label87", "Label88"}) lbl(this, n)->setText(c.si ? "Nmm" : "lb.in.");
  // Comes after the unit texts are set, since a Qt label doesn't grow by itself when its text
  // changes outside a layout. The search goes down into the frames too. Labels without the
  // autosize property keep their built width, which holds the value columns in line.
  for (QLabel* l : findChildren<QLabel*>())
    if (l->property("autosize").toBool()) l->adjustSize();
  // The scale section and quarter end view of the flange as the design window
  // holds it; they also fill asmeout2's stud length and weights.
  run_.drawings.reset();
  // The reset just above comes first so that when no drawing input is to be had, run_.drawings
  // stays empty instead of keeping an earlier run's pictures.
  if (const auto in = flange::drawingInputFromFlangeinput1()) run_.drawings = flange::drawScalePlots(this, *in);
}

// Prints the drawings arrange kept and doesn't draw from the design window again, so the page
// agrees with the run shown. With no drawings it returns before it touches the printer or the
// print header window.
void asmeout1::scaleplots() {
  if (!run_.drawings) return;
  flange::scaleplots(kit::printer(), *run_.drawings, flange::DrawingPageStart::OpenPage);
  kit::Forms::unload(QString::fromLatin1(printheader::kName));
}

// Closing the window counts as returning to the input, so the same steps run as for the button.
// Returning true lets the close go ahead.
bool asmeout1::queryUnload(CloseReason) {
  Command1_Click();
  return true;
}

// Static and working by window name, so a caller needs no pointer to the results window. The list
// includes the results window itself.
void asmeout1::closeWithCompanions() {
  // Every window opened from the run closes with it (kit::Form::openedFrom);
  // those named here close too, whatever opened them.
  for (const char* n :
       {kName, "nonmand", "copyplots", "asmeout2", "asmeout3", "qcalcflg", "blindflange", "flangegraph"})
    kit::Forms::unload(QString::fromLatin1(n));
  ValueDisplay::closeAll();
}

void asmeout1::Command1_Click() {
  // Command1_Click unloads the window, and queryUnload calls Command1_Click; the flag, set before
  // the unload, ends such a second entry at once.
  if (run_.closing) return;
  run_.closing = true;
  kit::Forms::unload(this);
  // From the unload on, no member is read: closeWithCompanions is static and the design window is
  // looked up by name. Code added below that point should keep to this, as the run's state may be
  // gone.
  closeWithCompanions();
  // qobject_cast gives null for a null pointer or a window of another type, so without a design
  // window the redraw is simply left out.
  if (auto* in = qobject_cast<Flangeinput1*>(kit::Forms::find(QString::fromLatin1(Flangeinput1::kName))))
    in->retrieve();
}

// Asks isHidden and not isVisible because in Qt a frame counts as invisible while its window isn't
// shown, whereas isHidden reports what arrange set on the frame itself. Frame2 is the fallback if
// all three are hidden.
QWidget* asmeout1::resultsTable() const {
  for (QGroupBox* f : {Frame2, Frame3, Frame4})
    if (!f->isHidden()) return f;
  return Frame2;
}

// Beside the results, never over the stresses they are read against.
void asmeout1::Command2_Click() {
  // The window was already arranged for this case by arrange. The rectangle passed to placeBeside
  // is that of the frame now in use, so the area to keep clear follows the case.
  asmeout2* data = kit::form<asmeout2>();
  data->show();
  flangeui::placeBeside(data, this, {flangeui::screenRect(resultsTable())});
}

// Hands over the run and not just this window, as the blind needs the case and reference data kept
// with it. arrange disables the button for Division 2 cases.
void asmeout1::Command3_Click() { blindflange::handOver(runShown()); }

void asmeout1::Command4_Click() {
  // A case without a printed report is told so before the print options.
  const QString refusal = flange::printRefusal(flange::CaseOptions::of(flange::WindowSource(runShown())));
  // An empty text means the case can be printed; any other text is the reason shown to the user,
  // and the print window is then not opened.
  if (!refusal.isEmpty()) {
    kit::msgBox(refusal, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return;
  }
  // Written before the print window opens, so the report finds the source of its second page in
  // place when printing starts.
  p2source->setText("copyplots");
  copyplots::openFor(runShown())->show();
}

void asmeout1::comaltmom_Click() {
  // The case's boxes as its design reads them, in the units of the run.
  auto* in = qobject_cast<Flangeinput1*>(kit::Forms::find(QString::fromLatin1(Flangeinput1::kName)));
  // The pointer is captured by value and may be null; cells then read as empty text, so the
  // hand-over needs no check of its own for a missing design window.
  auto cell = [in](const char* name) { return in ? in->designText(QString::fromLatin1(name)) : QString(); };
  // A flat or full face has no face diameter: its gasket is bounded by
  // nothing but its own outside diameter.
  const bool faceDiameter = flange::boxTakesPart(flange::DesignChoice::of(run_.flangeCase), QStringLiteral("Textfd"));
  // Null means that no window opened and the user has already been told, so there is nothing to
  // tie to the run. Otherwise openedFrom makes the window close with these results.
  if (kit::Form* q = altMomentsHandIn(cell, run_.flangeCase.si, run_.flangeCase.facing == Facing::RingJoint,
                                      faceDiameter))
    q->openedFrom(runShown());
}
