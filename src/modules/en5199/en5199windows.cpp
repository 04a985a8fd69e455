/*
 * Builds and runs the window that takes a pump's type, nozzle sizes and loads, and shows the loads
 * in local axes beside their allowables, red where exceeded. A session runs in steps: material and
 * pump class, a click on a diagram that confirms the type, an axis system (with a shaft direction
 * for global axes), nozzle DNs and loads, then Execute. Much of the state lives in widgets: hidden
 * labels hold the confirmed drawing and type, and a red ground marks an overload, which the report
 * reads back. Typing a DN, a load, a modulus or the load factor goes through fieldChanged, which
 * wipes the results and the DN limits, so Execute derives the limits afresh before it checks the
 * sizes and calculates.
 */
#include "modules/en5199/en5199windows.h"

#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "datafiles/filemanager.h"
#include "kit/captionsheet.h"
#include "kit/ui/celltext.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/format.h"
#include "kit/val.h"

using kit::Kind;
using namespace en5199;

namespace {

// Nozzle DN in mm (Table B.3 runs to DN 600 at most).
// Tables B.1 and B.2 give the basic loads of DN 25 to DN 600 only.
const kit::FieldRange kDn{kit::Quantity::NozzleBore, kit::Unit::Mm, kit::Unit::Mm, {25, 600, false, false}};
const kit::FieldRange kModulus{kit::Quantity::Modulus, kit::Unit::MPaE, kit::Unit::MPaE};

// Colours are packed with red in the low byte and blue in the third, so 0x0000FF is pure red and
// 0xFFFF00 is cyan. kRed is more than a look: isRed compares against it to tell which cells
// failed, so a cell marked with another shade would no longer count as over.
constexpr int kRed = 0x0000FF;     // RGB 255, 0, 0
constexpr int kCyan = 0xFFFF00;    // RGB 0, 255, 255: global axis entry
constexpr int kYellow = 0x00FFFF;  // RGB 255, 255, 0: local axis entry

void ground(QWidget* w, int bgr) { kit::setGroundColour(w, bgr); }

// Back to the system colours (button face for a label, window for a field).
void unground(QWidget* w) {
  // A ground of -1 takes the place of a packed colour and means that the widget has none of its
  // own.
  kit::setGroundColour(w, -1);
  w->setPalette(QPalette());
  // A label marked as failing also carries a text that says so, which has to go with the red. The
  // cast gives null for a line edit, so entry fields skip this step.
  if (auto* l = qobject_cast<QLabel*>(w)) kit::setFailing(l, QString());
}

// Highlighted text on red, or window text on cyan: the verdict labels, the
// red in the shade white reads on.
void verdictLook(QLabel* l, bool acceptable) {
  const QColor letters =
      QApplication::palette().color(acceptable ? QPalette::WindowText : QPalette::HighlightedText);
  // The letter colour is packed in the same order as the grounds: red in the low byte, green
  // shifted by 8, blue by 16. White letters (255, 255, 255) give 0xFFFFFF.
  kit::setGroundColour(l, acceptable ? kCyan : kRed, letters.red() | letters.green() << 8 | letters.blue() << 16);
}

void uncheck(kit::OptionButton* o) { o->setValue(false); }

// The six suction components come first, then the six discharge ones, each as three forces and
// three moments. Nozzle n (0 suction, 1 discharge) and component k give index n * 6 + k, the same
// index as in loads and locals.
const char* const kLocalNames[12] = {"lcfxs", "lcfys", "lcfzs", "lcmxs", "lcmys", "lcmzs",
                                     "lcfxd", "lcfyd", "lcfzd", "lcmxd", "lcmyd", "lcmzd"};
// Eight to a nozzle, because the resultants are included: the force resultant is fourth and the
// moment resultant eighth. Column c of nozzle n is n * 8 + c, so the discharge mY is 8 + 5 = 13,
// "allowmyd".
const char* const kAllowNames[16] = {"allowfxs", "allowfys", "allowfzs", "allsumfs", "allowmxs", "allowmys",
                                     "allowmzs", "allsumms", "allowfxd", "allowfyd", "allowfzd", "allsumfd",
                                     "allowmxd", "allowmyd", "allowmzd", "allsummd"};
// Index n * 2 for a nozzle's force resultant and one more for its moment resultant.
const char* const kResultNames[4] = {"sucfr", "sucmr", "disfr", "dismr"};
// Columns of the load grid: fx fy fz resF mx my mz resM.
constexpr double kColLeft[8] = {120, 840, 1560, 2280, 3000, 3720, 4440, 5160};
// Wide enough for kCellChars characters ("-999999", "999999.") at 8 point.
constexpr double kCellWidth = 700;
const char* const kHeads[8] = {"f X", "fY", "fZ", "res.F", "mX", "mY", "mZ", "res.M"};
// Diagram places (Top, Left).
constexpr double kPlace[4][2] = {{1200, 3000}, {1200, 6340}, {4200, 3000}, {4200, 6340}};

}  // namespace

// The controls must exist before connectHandlers runs, since it connects through the member
// pointers that buildControls fills in. The caption and number fitting follows for the same
// reason. The starting values and the hidden or disabled state of the steps are set again by
// formLoad.
PumpEN5199::PumpEN5199() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral(" EN 5199 -  PUMP NOZZLE LOADS"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11970);
  setHeightTwips(9090);
  buildControls();
  connectHandlers();
  // An allowable beside a load a hair from it shows the digits that place
  // the load, wider than its cell's: set smaller or widened, never cut.
  kit::fitCaptions(this);
  // A load typed longer than its box is read from its first digit, never
  // from its tail, once it is not being edited.
  kit::showFittedNumbers(this);
}

// Creates the controls from tables, each row ending with the member pointer it fills. The outer
// frames come first because the later tables use them as parents. Names matter as well as
// pointers: the data file record and kit::control look controls up by name, so a renamed control
// has to be renamed there too.
void PumpEN5199::buildControls() {
  const kit::Look box{.align = Qt::AlignCenter, .shape = QFrame::Box};
  const kit::Look bold{.bold = kit::Face::Bold};
  kit::build(this, {
      {"Frame7", Kind::Frame, "Units", 120, 120, 1335, 855, {.disabled = true}, &Frame7},
      {"Frame6", Kind::Frame, "Material", 1560, 120, 1335, 855, {}, &Frame6},
      {"Frame1", Kind::Frame, "Select Pump Type", 120, 1080, 2775, 3855, {}, &Frame1},
      {"Frameselaxis", Kind::Frame, "Select Global or Local Axis", 120, 5040, 2775, 975, {.disabled = true},
       &Frameselaxis},
      {"frameglobal", Kind::Frame, "Global Axis Orientation", 120, 6240, 2775, 1815, {.hidden = true},
       &frameglobal},
      {"Picfinal", Kind::Picture, "", 3120, 240, 3135, 2895,
       {.accessible = "Confirmed pump type diagram", .hidden = true}, &Picfinal},
      {"titl1", Kind::Field, "", 6480, 240, 4935, 285, {.accessible = "Title line 1", .range = {kit::Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "", 6480, 600, 4935, 285, {.accessible = "Title line 2", .range = {kit::Quantity::Text}}, &titl2},
      {"filename", Kind::Label, "Filename:", 6480, 960, 4935, 255,
       {.accessible = "File name", .shape = QFrame::Box}, &filename},
      {"Frame4", Kind::Frame, "Nozzle Limits", 6480, 1560, 5055, 1575, {.hidden = true}, &Frame4},
      {"Framenozdata", Kind::Frame, "Nozzle Data", 3120, 3240, 2415, 3255, {.hidden = true}, &Framenozdata},
      {"Frameinput", Kind::Frame, "Load Data", 5640, 3240, 5895, 3255, {.hidden = true, .disabled = true},
       &Frameinput},
      {"Frame3", Kind::Frame, "Pump Body Data", 3120, 6600, 2415, 1455, {.hidden = true}, &Frame3},
      {"Lblnozsize", Kind::Label, "", 5640, 6600, 5895, 255,
       {.accessible = "Nozzle size message", .align = Qt::AlignCenter, .back = kRed, .shape = QFrame::Box,
        .hidden = true},
       &Lblnozsize},
      {"LblnozloadS", Kind::Label, "", 5640, 6960, 5775, 255,
       {.accessible = "Suction verdict", .align = Qt::AlignCenter, .back = kRed, .shape = QFrame::Box,
        .hidden = true},
       &LblnozloadS},
      {"LblnozloadD", Kind::Label, "", 5640, 7200, 5775, 255,
       {.accessible = "Discharge verdict", .align = Qt::AlignCenter, .back = kRed, .shape = QFrame::Box,
        .hidden = true},
       &LblnozloadD},
      {"B44CHECK", Kind::Label, "", 5640, 7440, 5775, 255,
       {.accessible = "Para. B.4.4 verdict", .align = Qt::AlignCenter, .back = kRed, .shape = QFrame::Box,
        .hidden = true},
       &B44CHECK},
      {"Command5", Kind::Button, "", 5640, 7920, 735, 495, {.accessible = "Help", .tip = "Help"}, &Command5},
      {"Comexecute", Kind::Button, "Execute", 6480, 7920, 735, 495, {.disabled = true}, &Comexecute},
      {"Commprint", Kind::Button, "", 7320, 7920, 735, 495,
       {.accessible = "Print", .tip = "Print", .disabled = true}, &Commprint},
      {"Command2", Kind::Button, "", 8160, 7920, 735, 495,
       {.accessible = "Open data file", .tip = "Open data file"}, &Command2},
      {"Command3", Kind::Button, "", 9000, 7920, 735, 495,
       {.accessible = "Save data file", .tip = "Save data file"}, &Command3},
      {"Command6", Kind::Button, "", 9840, 7920, 735, 495, {.accessible = "Calculator", .tip = "Calculator"},
       &Command6},
      {"Command1", Kind::Button, "Clear", 10680, 7920, 735, 495, {}, &Command1},
  });
  Command5->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  Commprint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command2->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command3->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command6->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  // The verdict labels' text: highlighted text on their red.
  for (QLabel* l : {Lblnozsize, LblnozloadS, LblnozloadD, B44CHECK}) {
    // Red is only the starting look. docalc sets the ground of the three load verdicts again from
    // each assessment.
    verdictLook(l, false);
    // Said as they appear.
    kit::tellAsItAppears(l, kit::Told::Verdict);
  }

  kit::build(Frame7, {
      {"Optsi", Kind::Option, "Metric (SI)", 120, 240, 1150, 285, {}, &Optsi},
      {"Label25", Kind::Label, "Metric only.", 120, 540, 1150, 255},
  });
  kit::build(Frame6, {
      {"Optsteel", Kind::Option, "Cast steel", 120, 240, 1150, 285, {}, &Optsteel},
      {"Optiron", Kind::Option, "Cast Iron", 120, 540, 1150, 285, {}, &Optiron},
  });
  kit::build(Frame1, {
      {"Label2", Kind::Label, "Shaft Axis Horizontal ", 120, 300, 2500, 255, bold},
      {"Option1", Kind::Option, "Front Suction, Top Discharge", 60, 580, 2660, 285, {}, &classes[0]},
      {"Option2", Kind::Option, "Side Suction, Top Discharge", 60, 880, 2660, 285, {}, &classes[1]},
      {"Option3", Kind::Option, "Side Suction, Side Discharge", 60, 1180, 2660, 285, {}, &classes[2]},
      {"Label3", Kind::Label, "Shaft Axis Vertical", 120, 1600, 2500, 255, bold},
      {"Option4", Kind::Option, "Discharge Nozzle Only", 60, 1880, 2660, 285, {}, &classes[3]},
      {"Label1", Kind::Label, "(Submerged suction)", 520, 2160, 2100, 255},
      {"Option5", Kind::Option, "Suction and Discharge Nozzle", 60, 2440, 2660, 285, {}, &classes[4]},
      {"Label4", Kind::Label, "In-Line Pump", 120, 2860, 2500, 255, bold},
      {"Option6", Kind::Option, "Supported by Pipe", 60, 3140, 2660, 285, {}, &classes[5]},
      {"Option7", Kind::Option, "Supported by Base Plate", 60, 3440, 2660, 285, {}, &classes[6]},
  });
  kit::build(Frameselaxis, {
      {"Optglobal", Kind::Option, "Global Axis System ", 120, 300, 2500, 285, {}, &Optglobal},
      {"Optlocal", Kind::Option, "Local (EN 5199) Axis System", 120, 600, 2500, 285, {}, &Optlocal},
  });
  kit::build(frameglobal, {
      {"Picture1", Kind::Picture, "", 120, 360, 975, 975, {.accessible = "Global axes", .back = 0xFFFFFF},
       &Picture1},
      {"Label21", Kind::Label, "Global Axis", 120, 1400, 975, 255, {.align = Qt::AlignCenter, .back = kCyan}},
      {"Frameaxis", Kind::Frame, "Shaft Axis", 1320, 240, 1335, 1095, {}, &Frameaxis},
  });
  Picture1->setDrawing(&PumpEN5199::drawGlobalAxes);
  kit::build(Frameaxis, {
      {"Optshaftx", Kind::Option, "X -direction", 60, 360, 1240, 285, {}, &Optshaftx},
      {"Optshaftz", Kind::Option, "Z -direction", 60, 720, 1240, 285, {}, &Optshaftz},
  });

  // The thirteen diagrams, on the window itself over the other frames.
  for (std::size_t i = 0; i < kDiagrams.size(); ++i) {
    // The drawing lambda below keeps a reference to this table entry, not a copy, so the entries
    // of kDiagrams must live as long as the picture boxes. The box goes into diagrams at the same
    // index i, which lets a clicked box be traced back to its entry.
    const Diagram& d = kDiagrams[i];
    // Places count from 1 and kPlace holds Top before Left, while a control row takes left first,
    // hence index [1] before [0]. Place 3 gives left 3000 and top 4200.
    auto* p = kit::build<kit::PictureBox>(
        this, {d.name, Kind::Picture, "", kPlace[d.place - 1][1], kPlace[d.place - 1][0], 3135, 2895,
               {.accessible = d.caption, .tip = d.tip, .hidden = true}});
    p->setDrawing([&d](kit::Canvas& c) { drawDiagram(c, d); });
    // A press on a diagram reaches the window through eventFilter, which turns it into
    // diagramClick.
    p->installEventFilter(this);
    diagrams[i] = p;
  }
  kit::build(this, {
      {"Lbllimits", Kind::Label,
       "HOLD MOUSE OVER DIAGRAM FOR NOZZLE SIZE LIMITS AND CLICK ON DIAGRAM TO CONFIRM SELECTION", 3240, 240,
       2775, 855, {.align = Qt::AlignCenter, .wrap = true, .back = kYellow, .shape = QFrame::Box, .hidden = true},
       &Lbllimits},
  });

  kit::build(Frame4, {
      {"Label46", Kind::Label, "Pump type (ref. Table B1 and B2)", 120, 360, 2900, 255, {.prompts = "lblpumptypefinal"}},
      {"lblpumptypefinal", Kind::Label, "", 3120, 330, 1200, 285, box, &lblpumptypefinal},
      {"Label47", Kind::Label, "Size range: Min:", 120, 900, 1500, 255, {.prompts = "minnoz"}},
      {"minnoz", Kind::Label, "", 1680, 870, 800, 285, kit::heardAs(box, {.row = "Label47"}), &minnoz},
      {"Label48", Kind::Label, "Max:", 2640, 900, 480, 255, {.prompts = "maxnoz"}},
      {"maxnoz", Kind::Label, "", 3120, 870, 800, 285, kit::heardAs(box, {.row = "Label48"}), &maxnoz},
  });

  kit::build(Framenozdata, {
      {"Label7", Kind::Label, "Data Point", 1000, 240, 660, 480, {.align = Qt::AlignCenter, .wrap = true}},
      {"Label8", Kind::Label, "Nozzle dia (DN)", 1680, 240, 660, 480, {.align = Qt::AlignCenter, .wrap = true}},
      {"Label5", Kind::Label, "Suction", 120, 870, 860, 255, {}, &Label5},
      {"dps", Kind::Field, "", 1080, 840, 540, 285, {.accessible = "Suction Data Point", .range = {kit::Quantity::Text}}, &dps},
      {"nbs", Kind::Field, "", 1680, 840, 600, 285, {.accessible = "Suction Nozzle dia (DN)", .range = kDn}, &nbs},
      {"Label49", Kind::Label, "Local axis loads:", 120, 1200, 2200, 255, {}, &Label49},
      {"Label50", Kind::Label, "Allowable loads:", 120, 1560, 2200, 255, {}, &Label50},
      {"Label6", Kind::Label, "Discharge", 120, 2190, 860, 255},
      {"dpd", Kind::Field, "", 1080, 2160, 540, 285, {.accessible = "Discharge Data Point", .range = {kit::Quantity::Text}}, &dpd},
      {"nbd", Kind::Field, "", 1680, 2160, 600, 285, {.accessible = "Discharge Nozzle dia (DN)", .range = kDn}, &nbd},
      {"Label51", Kind::Label, "Local axis loads:", 120, 2520, 2200, 255},
      {"Label52", Kind::Label, "Allowable loads:", 120, 2880, 2200, 255},
      {"Lblnbwarn", Kind::Label, "Note:  You must specify nozzle dia. DN (mm)  before entering loads.", 120, 2520,
       2175, 645,
       {.align = Qt::AlignCenter, .wrap = true, .fore = 0xFF0000, .back = kYellow, .shape = QFrame::Box},
       &Lblnbwarn},
  });

  kit::RowList heads;
  const char* headNames[8] = {"Label9", "Label10", "Label11", "Label53", "Label12", "Label13", "Label14", "Label54"};
  const char* unitNames[8] = {"Label15", "Label16", "Label17", "Label55", "Label18", "Label19", "Label20", "Label56"};
  // The two resultant columns, 3 and 7, get their fixed units here. The other six unit labels
  // start blank and are filled by the Click handler of Optsi.
  for (int c = 0; c < 8; ++c) {
    heads.add(headNames[c], Kind::Label, kHeads[c], kColLeft[c], 210, kCellWidth, 210, {.align = Qt::AlignCenter});
    heads.add(unitNames[c], Kind::Label, c == 3 ? "N" : c == 7 ? "Nm" : "", kColLeft[c], 405, kCellWidth, 210,
              {.align = Qt::AlignCenter}, QString::fromLatin1(kHeads[c]) + QStringLiteral(" unit"));
  }
  heads.add("Framesuc", Kind::Frame, "Suction", 0, 600, 5895, 1335, {}, {}, &Framesuc);
  heads.add("Framedis", Kind::Frame, "Discharge", 0, 1920, 5895, 1335, {}, {}, &Framedis);
  heads.build(Frameinput);
  const kit::Look cell{.align = Qt::AlignCenter, .shape = QFrame::Box};
  // Each result by its nozzle and row captions left of the table ("Suction",
  // "Local axis loads:"), under its column's heading and unit.
  const char* const sideOf[2] = {"Label5", "Label6"};
  const char* const rowOf[2][2] = {{"Label49", "Label50"}, {"Label51", "Label52"}};
  for (int n = 0; n < 2; ++n) {
    const QString side = n == 0 ? QStringLiteral("Suction") : QStringLiteral("Discharge");
    const kit::Look local = kit::heardAs(cell, {.row = sideOf[n], .group = rowOf[n][0]});
    const kit::Look allowed = kit::heardAs(cell, {.row = sideOf[n], .group = rowOf[n][1]});
    // Takes the look by value, so each cell gets its own column heading and unit while the shared
    // row look stays unchanged.
    auto under = [&](kit::Look l, int c) {
      l.heard.column = headNames[c];
      l.heard.unit = unitNames[c];
      return l;
    };
    kit::RowList r;
    for (int c = 0; c < 8; ++c) {
      const QString head = QString::fromLatin1(kHeads[c]);
      const bool resultant = c == 3 || c == 7;
      // Skips the force resultant in column 3, so columns 4 to 6 become components 3 to 5. For the
      // discharge mY, n = 1 and c = 5 give k = 4, and thus loads[10], locals[10] and allow[13]. In
      // the resultant columns k is not used.
      const int k = c < 3 ? c : c - 1;  // component index 0 .. 5
      if (!resultant) {
        r.add(kLoadFields[n * 6 + k], Kind::Field, "", kColLeft[c], 240, kCellWidth, 285,
              {.back = kCyan,
               .range = k < 3 ? kit::FieldRange{kit::Quantity::NozzleForce, kit::Unit::N, kit::Unit::N}
                              : kit::FieldRange{kit::Quantity::NozzleMoment, kit::Unit::Nm, kit::Unit::Nm}},
              side + QStringLiteral(" Load ") + head, &loads[n * 6 + k]);
        r.add(kLocalNames[n * 6 + k], Kind::Label, "", kColLeft[c], 600, kCellWidth, 255, under(local, c),
              side + QStringLiteral(" Local axis loads: ") + head, &locals[n * 6 + k]);
      } else {
        // The comparison counts as 0 or 1, so column 3 takes the force resultant and column 7 the
        // moment one: for discharge, indexes 2 and 3.
        r.add(kResultNames[n * 2 + (c == 7)], Kind::Label, "", kColLeft[c], 600, kCellWidth, 255, under(local, c),
              side + QStringLiteral(" Local axis loads: ") + head, &resultants[n * 2 + (c == 7)]);
      }
      r.add(kAllowNames[n * 8 + c], Kind::Label, "", kColLeft[c], 960, kCellWidth, 255, under(allowed, c),
            side + QStringLiteral(" Allowable loads: ") + head, &allow[n * 8 + c]);
    }
    r.build(n == 0 ? Framesuc : Framedis);
  }

  kit::build(Frame3, {
      {"Label26", Kind::Label, "Cold E Mod.", 120, 300, 900, 255, {.prompts = "Ec"}},
      {"Ec", Kind::Field, "", 1040, 270, 840, 285, {.range = kModulus}, &Ec},
      {"Label28", Kind::Label, "MPa", 1920, 300, 420, 255},
      {"Label27", Kind::Label, "Hot E Mod.", 120, 660, 900, 255, {.prompts = "Eh"}},
      {"Eh", Kind::Field, "", 1040, 630, 840, 285, {.range = kModulus}, &Eh},
      {"Label29", Kind::Label, "MPa", 1920, 660, 420, 255},
      {"Label57", Kind::Label, "Load Factor", 120, 1020, 900, 255, {.prompts = "loadfactor"}},
      // Tables B.1/B.2 allowables times a factor agreed with the owner and
      // vendor.
      {"loadfactor", Kind::Field, "", 1040, 990, 840, 285, {.range = {kit::Quantity::NozzleLoadFactor}}, &loadfactor},
  });

  // Besides the help text this frame holds the labels that carry the window's state. lblpumptype,
  // lblpumptypetemp and picid are written to and read from the data file by name, so they are
  // needed even though the user does not see them.
  kit::build(this, {{"Frame2", Kind::Frame, "Karvell Help", 4080, 1920, 4095, 4695, {.opaque = true, .hidden = true}, &Frame2}});
  kit::build(Frame2, {
      {"Label31", Kind::Label,
       "If a load factor other than 1.0 is applied, all allowable loads will be directly increased or reduced "
       "by this value.",
       120, 300, 3855, 720, {.wrap = true}},
      {"Label33", Kind::Label,
       "Basic allowable values in Tables 5 are relevant to pumps with a baseplate of 'standard construction'. "
       "The load factor value may be used to represent a stronger or weaker design.",
       120, 1080, 3855, 900, {.wrap = true}},
      {"Label34", Kind::Label,
       "Table B6 (vertical pumps)  Notes warn that coefficients relate to a maximum working pressure of 20 bar. "
       "For much lower pressures which justify a light construction, coefficients must be reduced in direct "
       "proportion to the pressure, with a minimum limit of 0.2",
       120, 2040, 3855, 1260, {.wrap = true}},
      {"Label32", Kind::Label,
       "An increase above the standard allowable loads according to the Code must be agreed with the plant "
       "owner and the pump vendor.",
       120, 3360, 3855, 720, {.wrap = true}},
      {"Command4", Kind::Button, "Hide me", 1560, 4140, 975, 375, {}, &Command4},
      // State labels, below the frame's visible area.
      {"lblpumptype", Kind::Label, "", 120, 5000, 600, 255, {.hidden = true}, &lblpumptype},
      {"lblpumptypetemp", Kind::Label, "", 720, 5000, 600, 255, {.hidden = true}, &lblpumptypetemp},
      {"picid", Kind::Label, "", 1320, 5000, 600, 255, {.hidden = true}, &picid},
      {"Label22", Kind::Label, "", 1920, 5000, 600, 255, {.hidden = true}, &Label22},
      {"Label24", Kind::Label, "", 2520, 5000, 600, 255, {.hidden = true}, &Label24},
      {"Label23", Kind::Label, "", 3120, 5000, 600, 255, {.hidden = true}, &Label23},
  });
}

// Ties the controls to their handlers. QLineEdit sends textChanged for setText as well as for
// typing, so code that fills a field, such as killvals or a data file load, also runs fieldChanged
// when the text differs from what was there.
void PumpEN5199::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Optsi, &OB::Click, this, [this] {
    for (const char* n : {"Label15", "Label16", "Label17"}) kit::control<QLabel>(Frameinput, n)->setText("N");
    for (const char* n : {"Label18", "Label19", "Label20"}) kit::control<QLabel>(Frameinput, n)->setText("Nm");
  });
  // The option at index i stands for PumpClass i + 1, the same mapping that pumpClass uses to read
  // the choice back. The order of the options in Frame1 must therefore follow the enum.
  for (int i = 0; i < 7; ++i)
    connect(classes[i], &OB::Click, this, [this, i] { classClick(PumpClass(i + 1)); });
  connect(Optglobal, &OB::Click, this, &PumpEN5199::Optglobal_Click);
  connect(Optlocal, &OB::Click, this, &PumpEN5199::Optlocal_Click);
  connect(Optshaftx, &OB::Click, this, &PumpEN5199::shaftClick);
  connect(Optshaftz, &OB::Click, this, &PumpEN5199::shaftClick);
  for (QLineEdit* f : loads) connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  for (QLineEdit* f : {nbs, nbd, Ec, Eh, loadfactor})
    connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  kit::watchTyping(this, {nbs, nbd, Ec, Eh, loadfactor});
  connect(Comexecute, &QPushButton::clicked, this, &PumpEN5199::Comexecute_Click);
  connect(Command1, &QPushButton::clicked, this, &PumpEN5199::Command1_Click);
  connect(Commprint, &QPushButton::clicked, this, [this] { app::runReport(app::PrintedRun(Commprint), [this] { Hardcopy(); }); });
  // The old job is cleared before the file manager opens, so its values are gone even if no file
  // is then chosen. The second argument tells opening (false) from saving (true).
  connect(Command2, &QPushButton::clicked, this, [this] {
    killvals();
    Filemanager::open(QStringLiteral("enp"), false);
  });
  connect(Command3, &QPushButton::clicked, this, [this] {
    Filemanager::open(QStringLiteral("enp"), true);
    // The limits and the input state are worked out again from the present type and sizes after
    // the save call returns.
    getmaxmin();
    dodatainput();
  });
  connect(Command5, &QPushButton::clicked, this, [this] {
    Frame2->show();
    Frame2->raise();
  });
  connect(Command4, &QPushButton::clicked, Frame2, &QWidget::hide);
  connect(Command6, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

// Puts the window in its starting state: no pump class, no material, zero entries, and the later
// steps hidden or disabled. Frameselaxis stays disabled until plotconfirmed opens it, and the
// load, nozzle and body data frames wait for an axis choice.
void PumpEN5199::formLoad() {
  clearplots();
  killvals();
  setWidthTwips(11970);
  setHeightTwips(9090);
  kit::centreOnMenu(this);
  Optsi->setValue(true);
  // Metric is the single unit choice, so its frame is shown but cannot be changed.
  Frame7->setEnabled(false);
  uncheck(Optsteel);
  uncheck(Optiron);
  Frameinput->hide();
  Frame3->hide();
  Comexecute->setEnabled(false);
  Framenozdata->hide();
  Frameinput->setEnabled(false);
  frameglobal->hide();
  Frameselaxis->setEnabled(false);
  clearbuttons();
  Picfinal->hide();
  Frame2->hide();
  kit::moveTwips(Lblnbwarn, 120, 2520);
  showDnNote(true);
}

// Answering no returns false and keeps the window with its entries. The helper windows are
// unloaded and the menu buttons released only after a yes, so a refused close disturbs nothing.
bool PumpEN5199::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "printheader"}) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// ---- entries and clearing ---------------------------------------------------

void PumpEN5199::fieldChanged(QLineEdit* f) {
  // The red a DN field may carry judged the old size. Load fields are left alone here because
  // their cyan or yellow ground tells which axis system is being typed.
  if (f == nbs || f == nbd) unground(f);
  app::checknumber(f);
  killresults();
  Lblnozsize->hide();
  // A DN can open the load entry, settle a cast-iron type and change the limits, so it goes
  // through dodatainput. A load only needs its local cells worked out again. The moduli and the
  // load factor affect nothing but the results, which are already cleared by this point.
  if (f == nbs || f == nbd) dodatainput();
  else if (f != Ec && f != Eh && f != loadfactor) doaxes();
}

// Resets the entries, titles, file name and type labels but leaves the option buttons as they are.
// Each field whose text changes runs fieldChanged on the way, so results are cleared and local
// loads recomputed several times during this call.
void PumpEN5199::killvals() {
  for (QLineEdit* f : loads) f->setText(QStringLiteral("0"));
  Ec->setText(QStringLiteral("0"));
  Eh->setText(QStringLiteral("0"));
  for (QLabel* l : locals) l->setText(QStringLiteral("0"));
  for (QLineEdit* f : {dps, dpd, nbs, nbd}) f->setText(QStringLiteral("0"));
  picid->clear();
  titl1->setText(QStringLiteral("Project Description:"));
  titl2->setText(QStringLiteral("Calculation details:"));
  kit::showFileCaption(filename, QStringLiteral("Filename:"));
  for (QLabel* l : {lblpumptypetemp, lblpumptype, lblpumptypefinal}) l->clear();
  loadfactor->setText(QStringLiteral("1.0"));
  // Zero means that no limits are set. This has to follow the field resets, because a changed nbs
  // or nbd runs dodatainput, which raises a zero dnmin_ to 25.
  dnmin_ = 0;
  dnmax_ = 0;
  stdnozzle_.clear();
  nozoutofrange_.clear();
  result_ = {};
}

// Takes down everything an Execute has produced, leaving the entries and the confirmed type. It
// also zeroes the DN limits, so code that needs them afterwards must call getmaxmin or dodatainput
// first, as Comexecute_Click does.
void PumpEN5199::killresults() {
  for (QLabel* l : allow) l->clear();
  for (QLabel* l : resultants) l->clear();
  for (QLabel* l : locals) unground(l);
  for (QLabel* l : resultants) unground(l);
  for (QLabel* l : allow) unground(l);
  Lblnozsize->hide();
  LblnozloadD->hide();
  LblnozloadS->hide();
  dnmin_ = 0;
  dnmax_ = 0;
  minnoz->clear();
  maxnoz->clear();
  Frame4->hide();
  kit::moveTwips(Lblnbwarn, 120, 2520);
  showDnNote(true);
  // The report prints from the text and the red grounds of the cells just cleared, so it may not
  // run until a new calculation has filled them.
  Commprint->setEnabled(false);
  // No empty verdict band until an Execute has something to say.
  B44CHECK->clear();
  B44CHECK->hide();
  result_ = {};
  // The local loads without the digits a run gave them beside their
  // allowables.
  doaxes();
}

void PumpEN5199::Command1_Click() {
  clearplots();
  clearbuttons();
  for (kit::OptionButton* o : {Optsteel, Optiron, Optglobal, Optlocal, Optshaftx, Optshaftz}) uncheck(o);
  lblpumptype->clear();
  lblpumptypefinal->clear();
  Frameinput->hide();
  Frame3->hide();
  Comexecute->setEnabled(false);
  Framenozdata->hide();
  frameglobal->hide();
  Frameselaxis->setEnabled(false);
  // plotconfirmed locks the material once a type is confirmed, because the type depends on it.
  // Clearing the job lets the material be chosen again.
  Frame6->setEnabled(true);
  killvals();
}

// Drops the axis system and the shaft direction together, since the shaft direction has a meaning
// only with global axes.
void PumpEN5199::killgloballocal() {
  uncheck(Optglobal);
  uncheck(Optlocal);
  frameglobal->hide();
  uncheck(Optshaftx);
  uncheck(Optshaftz);
}

// Reached when a diagram is clicked with no material chosen. The diagrams stay on the window, so
// the user can pick a material and click the same diagram again.
void PumpEN5199::getmaterial() {
  lblpumptype->clear();
  app::showMessage(QStringLiteral("Material is not defined. Please select cast steel or cast iron."));
}

// ---- pump type selection ----------------------------------------------------

PumpClass PumpEN5199::pumpClass() const {
  // The first checked option decides, and None is returned while no class is chosen.
  for (int i = 0; i < 7; ++i)
    if (classes[i]->value()) return PumpClass(i + 1);
  return PumpClass::None;
}

bool PumpEN5199::presentSuction() const { return hasSuction(pumpClass()); }

// Starts the type selection over for class c: shows the diagrams of that class, forgets the
// earlier type and axis choices, and shows or hides the suction row. Because it unchecks the axis
// options, a data file load has to run it before it puts the axis system and shaft direction back,
// which is the order the record keeps.
void PumpEN5199::classClick(PumpClass c) {
  clearplots();
  for (std::size_t i = 0; i < kDiagrams.size(); ++i) {
    if (kDiagrams[i].cls != c) continue;
    const double* place = kPlace[kDiagrams[i].place - 1];
    // kPlace holds Top then Left while moveTwips takes left first, hence the swapped indexes.
    kit::moveTwips(diagrams[i], place[1], place[0]);
    diagrams[i]->show();
    diagrams[i]->raise();
  }
  Lbllimits->show();
  Lbllimits->raise();
  lblpumptype->clear();
  // The 1A-or-2 marker stands only for a confirmed cast-iron 1A/1B/2 drawing.
  lblpumptypetemp->clear();
  Frameaxis->setTitle(QString::fromLatin1(horizontal(c) ? "Shaft Axis" : "Nozzle Axis"));
  // The axis choice opens again in plotconfirmed, once a diagram of the new class is confirmed
  // with a material.
  Frameselaxis->setEnabled(false);
  killgloballocal();
  const bool suction = hasSuction(c);
  // The element type is spelled out because the list mixes frames, labels and fields, and a plain
  // braced list of different pointer types would not compile in a range for.
  for (QWidget* w : std::initializer_list<QWidget*>{Framesuc, Label5, Label49, Label50, dps, nbs})
    w->setVisible(suction);
}

// Handles a press of any mouse button on a diagram and returns true so that the event goes no
// further. Other events, such as painting and tooltips, pass on to the base class.
bool PumpEN5199::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress)
    for (std::size_t i = 0; i < diagrams.size(); ++i)
      if (o == diagrams[i]) {
        diagramClick(int(i));
        return true;
      }
  return kit::Form::eventFilter(o, e);
}

// Gives the large picture the same drawing and tooltip as the named diagram; the report later
// prints that drawing. A name not in the table leaves the picture as it was. Making Picfinal
// visible is left to the caller.
void PumpEN5199::showConfirmed(const QString& name) {
  for (std::size_t i = 0; i < kDiagrams.size(); ++i)
    if (name == QLatin1String(kDiagrams[i].name)) {
      Picfinal->setDrawing(diagrams[i]->drawing());
      Picfinal->setToolTip(QString::fromLatin1(kDiagrams[i].tip));
      Picfinal->update();
    }
}

// Turns a clicked diagram and the chosen material into a pump type code. Without a material no
// code is set and plotconfirmed asks for one. The drawing's name goes to picid in either case,
// because the data file restores the diagram from that name.
void PumpEN5199::diagramClick(int index) {
  const Diagram& d = kDiagrams[index];
  picid->setText(QString::fromLatin1(d.name));
  showConfirmed(picid->text());
  lblpumptypetemp->clear();
  if (QLatin1String(d.name) == QLatin1String("pump1a1b2")) {
    // get1a1b2stuff
    if (Optsteel->value()) {
      // Cast steel settles this shared drawing as 1B at once.
      lblpumptype->setText(QStringLiteral("1B"));
      getmaxmin();
    }
    if (Optiron->value()) {
      // With cast iron the drawing alone does not tell 1A from 2. The marker is left here, and
      // dodatainput replaces the blank type once both nozzle sizes are known.
      lblpumptypetemp->setText(QStringLiteral("1Aor2"));
      getmaxmin();
    }
  } else {
    if (Optsteel->value()) {
      lblpumptype->setText(QString::fromLatin1(d.steel));
      getmaxmin();
    }
    if (Optiron->value()) {
      lblpumptype->setText(QString::fromLatin1(d.iron));
      if (d.cls != PumpClass::FrontTop || QLatin1String(d.name) != QLatin1String("pump3")) getmaxmin();
    }
  }
  // This comes last because it hides the diagrams through clearplots, which also zeroes dnmin_ and
  // dnmax_. The type and picid survive that, and Execute derives the limits from them again.
  plotconfirmed();
}

void PumpEN5199::getmaxmin() {
  const QString code = lblpumptype->text();
  if (code == QLatin1String("1B")) {
    // The zero lower limit is a placeholder that becomes 25 further down. A cast-steel 1B thus
    // runs from 25 to 200, unless dnLimits has its own entry for the code, which takes precedence.
    if (Optsteel->value()) dnmin_ = 0, dnmax_ = 200;
    // Only a data file pairs 1B with cast iron; the marker stands only with
    // the 1A/1B/2 drawing.
    if (Optiron->value()) {
      if (picid->text() == QLatin1String("pump1a1b2")) lblpumptypetemp->setText(QStringLiteral("1Aor2"));
      dnmin_ = 0;
    }
  }
  // A code without an entry leaves the limits as they stand, which keeps the values set above for
  // 1B.
  if (const auto r = dnLimits(code)) dnmin_ = r->min, dnmax_ = r->max;
  // The tables start at DN 25, so a lower limit of zero is raised to that size.
  if (dnmin_ == 0) dnmin_ = 25;
  Label22->setText(kit::generalText(dnmin_));
  Label24->setText(QString::number(dnmax_));
}

void PumpEN5199::plotconfirmed() {
  if (Optiron->value() || Optsteel->value()) {
    // clearplots hides Picfinal along with the diagrams, so the confirmed picture must be shown
    // after it and not before.
    clearplots();
    Picfinal->show();
    Frameinput->setEnabled(false);
    Frameselaxis->setEnabled(true);
    // The type code was derived from this material. Leaving the choice open would let the two
    // disagree.
    Frame6->setEnabled(false);
  } else {
    getmaterial();
  }
}

// Hides the diagrams and every later step, and clears the results and limits. It does not touch
// picid, lblpumptype or the typed values, which is why plotconfirmed can call it after the type
// has been set.
void PumpEN5199::clearplots() {
  for (kit::PictureBox* p : diagrams) p->hide();
  Picfinal->hide();
  Lbllimits->hide();
  Frameinput->hide();
  Frame3->hide();
  Comexecute->setEnabled(false);
  Framenozdata->hide();
  dnmin_ = 0;
  dnmax_ = 0;
  minnoz->clear();
  maxnoz->clear();
  killresults();
}

void PumpEN5199::clearbuttons() {
  for (kit::OptionButton* o : classes) uncheck(o);
}

// ---- axes and data input ----------------------------------------------------

void PumpEN5199::Optglobal_Click() {
  // The first of two steps for global axes. Entries turn cyan and the shaft options appear, but
  // Execute and the load entry wait for a shaft direction.
  killresults();
  frameglobal->show();
  for (QLineEdit* f : loads) ground(f, kCyan);
  Comexecute->setEnabled(false);
  Framenozdata->show();
  showDnNote(true);
  Frameinput->hide();
  Frame3->hide();
  // Both must be unchecked before dodatainput runs. With global axes and no shaft direction it
  // hides Framenozdata again, so the user has to choose the direction before typing anything.
  uncheck(Optshaftx);
  uncheck(Optshaftz);
  dodatainput();
  doaxes();
}

// Local loads need no shaft direction, so nozzle data, loads and body data appear at once and
// Execute is enabled. The load frame may still be disabled from plotconfirmed; dodatainput enables
// it when the nozzle sizes are above zero.
void PumpEN5199::Optlocal_Click() {
  killresults();
  for (QLineEdit* f : loads) ground(f, kYellow);
  frameglobal->hide();
  Framenozdata->show();
  showDnNote(true);
  Frameinput->show();
  Frame3->show();
  Comexecute->setEnabled(true);
  uncheck(Optshaftx);
  uncheck(Optshaftz);
  dodatainput();
  doaxes();
}

// Completes the global axis choice for either shaft option. typedLocal reads the direction, so the
// doaxes call at the end converts any loads already typed to the newly chosen direction.
void PumpEN5199::shaftClick() {
  killresults();
  Frameinput->setEnabled(true);
  Frameinput->show();
  Frame3->show();
  Comexecute->setEnabled(true);
  Framenozdata->show();
  showDnNote(true);
  dodatainput();
  doaxes();
}

// The note and the two discharge captions share one place and are shown in turn. The note covers
// 2520 to 3165 twips from the top, the captions start at 2520 and 2880. Execute takes the note
// away so that the rows of results have their captions.
void PumpEN5199::showDnNote(bool on) {
  Lblnbwarn->setVisible(on);
  for (const char* n : {"Label51", "Label52"}) kit::control<QWidget>(this, n)->setVisible(!on);
}

// Decides from the nozzle sizes whether loads can be entered, settles a cast-iron 1A or 2, and
// refreshes the size range. It is run after each change of DN or axes and again by Execute, so it
// must stand being repeated. Label23 records whether this call found the sizes it needs.
void PumpEN5199::dodatainput() {
  Label23->setText(QStringLiteral("Disabled"));
  if (Optglobal->value() && !Optshaftx->value() && !Optshaftz->value()) {
    Framenozdata->hide();
    Frameinput->hide();
    Frame3->hide();
  }
  const double s = kit::Val(nbs->text()), d = kit::Val(nbd->text());
  if (pumpClass() == PumpClass::DischargeOnly) {
    // The discharge nozzle alone opens the loads of a discharge-only pump.
    if (d > 0) {
      Frameinput->setEnabled(true);
      Label23->setText(QStringLiteral("Enabled"));
    }
  } else if (s > 0 && d > 0) {
    Frameinput->setEnabled(true);
    Label23->setText(QStringLiteral("Enabled"));
    // The marker and cast iron together mean that the type still hangs on the sizes. castIronType
    // picks the code from both DNs, and the limits follow it: type 2 gets 25 to 500, the other 25
    // to 200, the 25 coming from the zero raised below.
    if (Optiron->value() && lblpumptypetemp->text() == QLatin1String("1Aor2")) {
      lblpumptype->setText(castIronType(s, d));
      dnmin_ = 0;
      dnmax_ = lblpumptype->text() == QLatin1String("2") ? 500 : 200;
    }
  }
  if (dnmin_ == 0) dnmin_ = 25;
  Label22->setText(kit::generalText(dnmin_));
  minnoz->setText(Label22->text());
  Label24->setText(QString::number(dnmax_));
  maxnoz->setText(Label24->text());
}

// Gathers the twelve typed loads as text and converts them to local axes. doaxes and docalc both
// call it, so the cells on screen and the calculation start from the same conversion, while only
// the cells are rounded. The result is empty when toLocal gives none, and the callers then leave
// their values alone.
std::optional<Loads> PumpEN5199::typedLocal() const {
  Loads e;
  for (int i = 0; i < 12; ++i) e[i] = loads[i]->text();
  const Axes axes = Optglobal->value() ? Axes::Global : Optlocal->value() ? Axes::Local : Axes::None;
  return toLocal(pumpClass(), axes, Optshaftx->value(), e);
}

void PumpEN5199::doaxes() {
  // Each local cell shows its load as a number ("1e3" typed is "1000"),
  // rounded to what the cell holds; the run takes the typed value.
  if (const auto l = typedLocal())
    for (int i = 0; i < 12; ++i) locals[i]->setText(loadCaption(kit::Val((*l)[i])));
}

// ---- Execute ----------------------------------------------------------------

void PumpEN5199::checknozzlesize() {
  // Marks a DN that is not a standard size in red and sets stdnozzle_ to "no". It never clears
  // that flag itself, so the caller must do so before each run, or one refusal would block all
  // later ones. A pump without suction has its hidden suction DN skipped.
  Lblnozsize->hide();
  unground(nbs);
  unground(nbd);
  for (QLineEdit* f : {nbs, nbd}) {
    if (f == nbs && !presentSuction()) continue;
    if (!isStandardDn(kit::Val(f->text()))) {
      ground(f, kRed);
      stdnozzle_ = QStringLiteral("no");
    }
  }
  if (stdnozzle_ == QLatin1String("no")) {
    Lblnozsize->setText(QStringLiteral("NOZZLE IS NON-STANDARD. NO ALLOWABLE LOADS"));
    Lblnozsize->show();
  }
}

void PumpEN5199::checknozlimits() {
  nozoutofrange_.clear();
  // Earlier red can be dropped here because a run with a non-standard size stops before this
  // check.
  unground(nbs);
  unground(nbd);
  minnoz->setText(kit::generalText(dnmin_));
  maxnoz->setText(QString::number(dnmax_));
  for (QLineEdit* f : {nbs, nbd}) {
    if (f == nbs && !presentSuction()) continue;
    const double dn = kit::Val(f->text());
    // Both limits are allowed sizes. With a range of 25 to 200, DN 200 passes and DN 250 turns
    // red, and Frame4 then shows the range.
    if (dn < dnmin_ || dn > dnmax_) {
      nozoutofrange_ = QStringLiteral("yes");
      ground(f, kRed);
    }
  }
  if (nozoutofrange_ == QLatin1String("yes")) {
    Frame4->show();
    Lblnozsize->setText(QStringLiteral("NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE "));
    Lblnozsize->show();
  }
}

// Runs the checks in order, and each refusal ends the run before anything is calculated: field
// ranges, standard sizes, then the range for the pump type. The type and limits are settled
// between the last two, because the range depends on them.
void PumpEN5199::Comexecute_Click() {
  ground(Lblnozsize, kRed);
  verdictLook(Lblnozsize, false);
  showDnNote(false);
  stdnozzle_.clear();
  // A run starts without verdicts: a refused one leaves none of an earlier
  // run, and each shown is said again.
  for (QLabel* v : {LblnozloadS, LblnozloadD, B44CHECK}) v->hide();
  // Every field within its band first, so that the field a slip is in is
  // named: a DN outside Tables B.1/B.2 (DN 1500 typed for 150) before the
  // sizes are looked up, a modulus a tenth of real before the ratio of the
  // two moduli blames the cold one.
  if (const auto refused = kit::checkFieldRanges(this, true)) {
    Lblnozsize->hide();
    Frame4->hide();
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Help"));
    return;
  }
  checknozzlesize();
  if (stdnozzle_ == QLatin1String("no")) return;
  lblpumptypefinal->setText(lblpumptype->text());
  // Any change of entry has zeroed the limits, so they are rebuilt here. dodatainput must follow,
  // since for a marked cast-iron pump it may change the type and then sets limits that replace
  // these.
  getmaxmin();
  dodatainput();
  // A cast-iron 1A or 2 is settled by the data input step.
  lblpumptypefinal->setText(lblpumptype->text());
  checknozlimits();
  if (nozoutofrange_ == QLatin1String("yes")) return;
  Frame4->show();
  docalc();
}

// Collects the job from the window, hands it to the calculation and writes the outcome back. On a
// refusal it returns before result_ or any cell is touched, and leaves the print button as it was.
void PumpEN5199::docalc() {
  Job r;
  r.cls = pumpClass();
  r.type = lblpumptype->text();
  r.in = {Ec->text(), Eh->text(), nbs->text(), nbd->text(), loadfactor->text(), !presentSuction()};
  for (int i = 0; i < 12; ++i) r.entries[i] = loads[i]->text();
  // The loads as typed, never their rounded cells.
  if (const auto l = typedLocal()) r.local = *l;
  // The namespace is needed: inside this class a bare docalc would name this method and not the
  // calculation.
  const Result res = en5199::docalc(r);
  if (!res.refusal.ok) {
    // Of the two moduli weighed against each other the one typed last is
    // named: the slip is most likely in the value just typed.
    const kit::FieldRefusal named = kit::conflictRefusal(this, res.refusal.among, res.refusal.focus,
                                                         res.refusal.message, true, kit::Wording::Message);
    kit::focusRefused(named);
    kit::msgBox(named.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Help"));
    return;
  }
  result_ = res;
  const bool suction = presentSuction();
  for (int q = 0; q < 8; ++q) {
    // For a pump without suction the suction cells are left blank, as killresults cleared them
    // when the class was chosen.
    if (suction) allow[q]->setText(res.sucAllow[q]);
    allow[8 + q]->setText(res.disAllow[q]);
  }
  if (suction) {
    resultants[0]->setText(res.sucfr);
    resultants[1]->setText(res.sucmr);
  }
  resultants[2]->setText(res.disfr);
  resultants[3]->setText(res.dismr);
  for (int i = 0; i < 12; ++i) locals[i]->setText(res.local[i]);
  // Red marks: the load (or resultant) and its allowable.
  const Assessment& a = res.a;
  for (int n = 0; n < 2; ++n)
    for (int q = 0; q < 8; ++q) {
      if (!a.over[n][q]) continue;
      // q counts the eight columns with the resultants, while locals has six to a nozzle without
      // them. For discharge, q = 5 marks locals[10] and q = 7 marks resultants[3].
      QLabel* load = q == 3 ? resultants[n * 2] : q == 7 ? resultants[n * 2 + 1] : locals[n * 6 + (q < 3 ? q : q - 1)];
      ground(load, kRed);
      // The allowable's red is what the report reads to print "-OVER-" and to choose its closing
      // verdict, so it has to be set along with the load's.
      ground(allow[n * 8 + q], kRed);
      kit::setFailing(load, QString::fromLatin1(kit::kOverAllowable));
      kit::setFailing(allow[n * 8 + q], QStringLiteral("exceeded"));
    }
  LblnozloadS->setText(a.sucLabel);
  LblnozloadD->setText(a.disLabel);
  B44CHECK->setText(a.b44Label);
  // The suction label turns cyan when the loads are acceptable, while the discharge label stays
  // red whenever it is shown.
  verdictLook(LblnozloadS, a.acceptable);
  verdictLook(LblnozloadD, false);
  // Para. B.4.4 complied with is no overload: not on the overload red.
  verdictLook(B44CHECK, !a.sucB44 && !a.disB44);
  LblnozloadS->setVisible(a.sucShown);
  LblnozloadD->setVisible(a.disShown);
  B44CHECK->setVisible(a.b44Shown);
  // Print goes with a completed calculation only.
  Commprint->setEnabled(true);
}

// Lets Hardcopy recover the status of each allowable from its ground colour. The test is for exact
// equality with kRed.
bool PumpEN5199::isRed(const QLabel* l) {
  return kit::groundColour(l) == kRed;
}
