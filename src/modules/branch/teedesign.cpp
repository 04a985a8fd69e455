#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/printdata.h"
#include "datafiles/filemanager.h"
#include "kit/ui/appearing.h"
#include "kit/ui/boxmeaning.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/fold.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/refusalreasons.h"
#include "kit/ui/unitswitch.h"
#include "kit/val.h"
#include "modules/branch/branchcaptionscalc.h"
#include "modules/branch/branchwindows.h"
#include "tables/pipedata/pipedata.h"

using kit::Kind;
using namespace branch;

namespace {

constexpr int kHelpGrey = 0x404040;  // RGB 64, 64, 64
constexpr int kWhite = 0xFFFFFF;

// The 22 fields in the order Clear empties them (and the data file holds them).
const char* const kFieldOrder[] = {"dhin", "tnhin", "yhin", "EHin", "SHin",  "tolhin", "dbin",  "tnbin",
                                   "ybin", "ebin",  "sbin", "tolbin", "pin", "cain",   "betain", "lwbin",
                                   "drin", "trin",  "srin", "lwrin", "tdin", "win"};

const char* const kKilled[] = {"Label40", "Label42", "Label43", "Label41", "Label45",
                               "Label46", "Label47", "Label44", "Label49", "Label48"};

const kit::Look kValueLook{.shape = QFrame::Panel, .shadow = QFrame::Sunken};

using Q = kit::Quantity;
using U = kit::Unit;
// The header's and branch's walls as any pipe's: from tube walls to heavy
// forgings; a wall of 1e-300 is named by its band, not as a D/T no caption
// shows.
const kit::FieldRange kWall{Q::PipeWallThickness, U::Mm, U::In};
// The header's and branch's outside diameters as any pipe's; the ring's as a
// large component's (at most twice the branch).
const kit::FieldRange kPipeOd{Q::PipeDiameter, U::Mm, U::In};
const kit::FieldRange kRingOd{Q::ComponentDiameter, U::Mm, U::In};
// The ring's thickness and the fillet weld legs.
const kit::FieldRange kWeldOrPad{Q::TeeWeldOrPad, U::Mm, U::In};
// Sh, Sb and Sr are code allowables (B31.3 Table A-1).
const kit::FieldRange kStress{Q::AllowableStress, U::MPa, U::Psi_S};
const kit::FieldRange kAllowance{Q::Allowance, U::Mm, U::In};
// B31.3 304.3: the area replacement rules are for internal pressure.
const kit::FieldRange kPressure{Q::InternalPressure, U::Bar, U::Psi};
// The design temperature is typed in deg C in both unit systems; its
// refusal says the band in deg F too, the unit of the English window's other
// fields (-273.15 deg C is -459.67 deg F, 2000 deg C 3632 deg F).
constexpr const char* kTdInDegC = "Td is typed in deg C in both unit systems: -459.67 to 3632 deg F.";
const kit::FieldRange kTemperature{.quantity = Q::Temperature,
                                   .si = U::DegC,
                                   .eng = U::DegC,
                                   .adviceBelow = kTdInDegC,
                                   .adviceAbove = kTdInDegC};
const kit::FieldRange kAngle{Q::Angle, U::Deg, U::Deg};
// B31.3 302.3.3/302.3.4: Eh and Eb at most 1.
const kit::FieldRange kEfficiency{Q::Efficiency};
// B31.3 302.3.5(e): W from 0.5 to 1.0.
const kit::FieldRange kWeldReduction{Q::WeldReduction};

}  // namespace

teedesign::teedesign() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Tee Design"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  buildControls();
  connectHandlers();
  declareRanges();
  kit::declareUnitSystem(this, [this] { return !Opteng->value(); });
}

void teedesign::declareRanges() {
  // B31.3 Table 304.1.1: y at most 0.7; the EN draft's field holds the
  // joint coefficient z, at most 1 (EN 13480-3 4.5).
  const kit::FieldRange y = Optcen->value() ? kEfficiency : kit::FieldRange{Q::CoefficientY};
  kit::setFieldRange(yhin, y);
  kit::setFieldRange(ybin, y);
}

void teedesign::buildControls() {
  kit::build(this, {
      {"Frame1", Kind::Frame, "Units", 120, 120, 1215, 975, {}, &Frame1},
      {"Frame7", Kind::Frame, "Design Code", 1440, 120, 1455, 975, {}, &Frame7},
      {"Frame6", Kind::Frame, "Reinforcing Ring", 4680, 120, 1695, 975, {}, &Frame6},
      // 120 twips wider than designed: at Arial 8 the weld column's unit
      // ("deg C.") reaches the frame's edge.
      {"Frameinput", Kind::Frame, "Input Data", 120, 1200, 6375, 4920, {}, &Frameinput},
      {"framering", Kind::Frame, "Reinforcing Ring", 120, 6200, 6375, 1335, {.hidden = true}, &framering},
      // Built after the input frame: expanded, it reaches down over it.
      {"Frame3", Kind::Frame, "Tolerances", 3000, 120, 1575, 975, {}, &Frame3},
      {"Label35", Kind::Label, "TEE Ref. ASME B31.3 Section 304.3 (2012)", 6600, 120, 5175, 495,
       {.accessible = "Code reference", .pointSize = 10, .bold = kit::Face::Bold}, &Label35},
      {"filename", Kind::Label, "Filename", 6600, 840, 5175, 255, {.accessible = "File name"}, &filename},
      {"Picture1", Kind::Picture, "", 6600, 1320, 5175, 3375,
       {.accessible = "ASME B31.3 branch sketch", .back = kWhite, .shape = QFrame::Box}, &Picture1},
      {"Picture2", Kind::Picture, "", 6600, 1320, 5175, 3375,
       {.accessible = "EN 13480 branch sketch", .back = kWhite, .shape = QFrame::Box, .hidden = true}, &Picture2},
      {"Frameresults", Kind::Frame, "Results Summary (from previous calculation)", 6600, 5040, 5175, 2175, {},
       &Frameresults},
      {"Frame2", Kind::Frame, "transfer", 0, 0, 100, 100, {.hidden = true}, &Frame2},
      {"Cmdcalc", Kind::Button, "Execute", 6720, 7400, 855, 495, {}, &Cmdcalc},
      {"Cmdprint", Kind::Button, "", 7680, 7400, 615, 495,
       {.accessible = "Print", .tip = "Print a hard copy", .disabled = true}, &Cmdprint},
      {"calc", Kind::Button, "", 8400, 7400, 615, 495, {.accessible = "Calculator", .tip = "Calculator"}, &calc},
      {"Cmdread", Kind::Button, "", 9100, 7400, 615, 495, {.accessible = "Read file", .tip = "Read file"}, &Cmdread},
      {"Cmdsave", Kind::Button, "", 9770, 7400, 615, 495, {.accessible = "Save file", .tip = "Save file"}, &Cmdsave},
      {"Command2", Kind::Button, "", 10420, 7400, 555, 495, {.accessible = "Help file", .tip = "Help file"},
       &Command2},
      {"Cmdclear", Kind::Button, "Clear", 11040, 7400, 855, 495, {}, &Cmdclear},
      {"Framehelp", Kind::Frame, "Karvell Help", 2520, 1920, 6375, 4695,
       {.fore = kWhite, .back = kHelpGrey, .hidden = true}, &Framehelp},
  });
  Cmdprint->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Cmdread->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Cmdsave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Command2->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  Picture1->setDrawing(&teedesign::drawB313Sketch);
  Picture2->setDrawing(&teedesign::drawEnSketch);

  kit::build(Frame1, {
      {"Optsi", Kind::Option, "SI Units", 120, 300, 1000, 255, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 600, 1000, 255, {}, &Opteng},
  });
  kit::build(Frame7, {
      {"Optb313", Kind::Option, "ASME B31.3", 100, 300, 1340, 255, {.checked = true}, &Optb313},
      {"Optcen", Kind::Option, "BS EN 13480", 100, 600, 1340, 255, {.disabled = true}, &Optcen},
  });
  kit::build(Frame6, {
      {"Optnoring", Kind::Option, "Not Specified", 120, 300, 1450, 255, {.checked = true}, &Optnoring},
      {"Optring", Kind::Option, "Specified", 120, 600, 1450, 255, {}, &Optring},
  });
  kit::build(Frame3, {
      {"Label56", Kind::Label, "Select (dimension)", 80, 240, 1460, 220},
      {"Label57", Kind::Label, "or  (%).", 80, 480, 700, 220},
      {"Command4", Kind::Button, "Change", 800, 460, 700, 375, {}, &Command4},
      {"Frame4", Kind::Frame, "Header ", 120, 1000, 1335, 900, {}, &Frame4},
      {"Frame5", Kind::Frame, "Branch ", 120, 1960, 1335, 900, {}, &Frame5},
      {"Command3", Kind::Button, "ok", 480, 2900, 615, 300, {}, &Command3},
  });
  kit::build(Frame4, {
      {"opthdrdim", Kind::Option, "mm.", 120, 260, 1100, 255, {.accessible = "Header tolerance as a length"},
       &opthdrdim},
      {"opthdrpct", Kind::Option, "%", 120, 560, 1100, 255,
       {.accessible = "Header tolerance in percent", .checked = true}, &opthdrpct},
  });
  kit::build(Frame5, {
      {"optbrdim", Kind::Option, "mm.", 120, 260, 1100, 255, {.accessible = "Branch tolerance as a length"},
       &optbrdim},
      {"optbrpct", Kind::Option, "%", 120, 560, 1100, 255,
       {.accessible = "Branch tolerance in percent", .checked = true}, &optbrpct},
  });

  // Input rows: prompt, field, unit label, each as the window's design places them.
  struct In {
    const char *field, *prompt, *caption, *unit, *unitCaption;
    double promptLeft, promptWidth, fieldLeft, top;
    QLineEdit** slot;
    const char* tip;
    // The y factors change kind with the code (declareRanges), the
    // tolerances with their options (declared with them).
    kit::FieldRange range = {};
  };
  const In header[] = {
      {"dhin", "Label2", "Outside Dia.                 Dh:", "Label15", "mm.", 120, 2100, 2280, 600, &dhin, nullptr, kPipeOd},
      {"tnhin", "Label3", "Nom. Wall Thk.            Th:", "Label16", "mm.", 120, 2100, 2280, 960, &tnhin, nullptr, kWall},
      {"yhin", "Label4", "Factor   y                       yh:", "Label54", "", 120, 2100, 2280, 1920, &yhin, nullptr},
      {"EHin", "Label5", "Factor E                        Eh:", nullptr, nullptr, 120, 2100, 2280, 2280, &EHin, nullptr, kEfficiency},
      {"SHin", "Label6", "Alllowable Stress           Sh:", "Label19", "MPa.", 120, 2100, 2280, 2640, &SHin, nullptr, kStress},
      {"tolhin", "Label7", "Tolerance                 tol(h):", "Label20", "%", 120, 2100, 2280, 3000, &tolhin, nullptr},
      {"dbin", "Label27", "Db:", "Label17", "mm.", 3720, 780, 4560, 600, &dbin, nullptr, kPipeOd},
      {"tnbin", "Label28", "       Tb:", "Label18", "mm.", 3720, 780, 4560, 960, &tnbin, nullptr, kWall},
      {"ybin", "Label29", "yb:", nullptr, nullptr, 3720, 780, 4560, 1920, &ybin, nullptr},
      {"ebin", "Label30", "Eb:", nullptr, nullptr, 3720, 780, 4560, 2280, &ebin, nullptr, kEfficiency},
      {"sbin", "Label31", "Sb:", "Label38", "MPa.", 3720, 780, 4560, 2640, &sbin, nullptr, kStress},
      {"tolbin", "Label32", " tol(b):", "Label39", "%", 3720, 780, 4560, 3000, &tolbin, nullptr},
      {"pin", "Label33", "Internal Pressure            P:", "Label34", "bar G.", 60, 1970, 2040, 3600, &pin, nullptr, kPressure},
      {"cain", "Label8", "Corrosion Allowance    ca:", "Label21", "mm.", 60, 1970, 2040, 4080, &cain, nullptr, kAllowance},
      {"betain", "Label9", "Branch Angle            beta:", "Label22", "Deg.", 60, 1970, 2040, 4440, &betain, nullptr, kAngle},
      {"lwbin", "Label14", "Branch Weld Leg      Lwb:", "Label25", "mm.", 3240, 1900, 5160, 3600, &lwbin,
       "B31.3: Min = lesser of 8.5mm (.354\") or nominal branch thk.", kWeldOrPad},
      {"tdin", "Label59", "Design Temperature    Td:", "Label58", "deg C.", 3240, 1900, 5160, 4080, &tdin, nullptr, kTemperature},
      {"win", "Label61", "Weld Factor                  W", nullptr, nullptr, 3240, 1900, 5160, 4440, &win, nullptr, kWeldReduction},
  };
  kit::RowList rows;
  rows.add("Label1", Kind::Label, "HEADER:", 120, 300, 1200, 255, {.bold = kit::Face::Bold});
  rows.add("Label13", Kind::Label, "BRANCH:", 3720, 300, 1200, 255, {.bold = kit::Face::Bold});
  for (const In& in : header) {
    // The common data's fields (pressure, allowance, angle) are narrower than
    // the pipes' so that their unit ("bar G.") ends clear of the "Branch Weld
    // Leg" prompt beside it; the weld column's fields narrower still.
    const double width = in.fieldLeft >= 5160 ? 555 : in.fieldLeft == 2040 ? 615 : 735;
    rows.add(in.prompt, Kind::Label, in.caption, in.promptLeft, in.top, in.promptWidth, 255,
             {.prompts = in.field});
    rows.add(in.field, Kind::Field, "", in.fieldLeft, in.top, width, 285, {.tip = in.tip, .range = in.range}, {},
             in.slot);
    if (in.unit)
      rows.add(in.unit, Kind::Label, in.unitCaption, in.fieldLeft + width + 25, in.top, 560, 255, {},
               QString::fromLatin1(in.caption).remove(QLatin1Char(':')).simplified() + QStringLiteral(" unit"));
  }
  rows.add("Cmdstdhdr", Kind::Button, "Standard", 2280, 1360, 855, 375, {.accessible = "Standard header pipe"}, {},
           &Cmdstdhdr);
  rows.add("cmdstdbr", Kind::Button, "Standard ", 4560, 1360, 855, 375, {.accessible = "Standard branch pipe"}, {},
           &cmdstdbr);
  rows.build(Frameinput);

  kit::RowList ring;
  const In ringRows[] = {
      {"drin", "Label10", "Ring Diameter       Dr:", "Label23", "mm.", 120, 1600, 1800, 360, &drin, nullptr, kRingOd},
      {"trin", "Label11", "Min. Ring Thk.      Tr:", "Label24", "mm.", 120, 1600, 1800, 840, &trin,
       "Minimum dimn. is required excluding tolerance and corrosion.", kWeldOrPad},
      {"lwrin", "Label12", "Ring Weld Leg   Lwr:", "Label26", "mm.", 3240, 1600, 4920, 360, &lwrin,
       "B31.3: Min = 0.7071Tr", kWeldOrPad},
      {"srin", "Label36", "Allowable  Stress  Sr:", "Label37", "MPa.", 3240, 1600, 4920, 840, &srin, nullptr, kStress},
  };
  for (const In& in : ringRows) {
    ring.add(in.prompt, Kind::Label, in.caption, in.promptLeft, in.top, in.promptWidth, 255, {.prompts = in.field});
    ring.add(in.field, Kind::Field, "", in.fieldLeft, in.top, 735, 285, {.tip = in.tip, .range = in.range}, {},
             in.slot);
    ring.add(in.unit, Kind::Label, in.unitCaption, in.fieldLeft + 760, in.top, 520, 255, {},
             QString::fromLatin1(in.caption).remove(QLatin1Char(':')).simplified() + QStringLiteral(" unit"));
  }
  ring.build(framering);
  // The weld factor comes last in the tab order, after the ring.
  QWidget::setTabOrder(srin, win);

  // Results summary: three ring rows, the heading and the message lines.
  kit::build(Frameresults, {
      // The ring's three results, each heard by the caption the run writes
      // beside it (no unit shows with them).
      {"Label40", Kind::Label, "", 120, 260, 2940, 220, {.accessible = "Ring row 1"}, &Label40},
      {"Label41", Kind::Label, "", 3120, 260, 1900, 220, kit::heardAs({}, {.row = "Label40", .unit = ""}), &Label41},
      {"Label42", Kind::Label, "", 120, 480, 2940, 220, {.accessible = "Ring row 2"}, &Label42},
      {"Label45", Kind::Label, "", 3120, 480, 1900, 220, kit::heardAs({}, {.row = "Label42", .unit = ""}), &Label45},
      {"Label43", Kind::Label, "", 120, 700, 2940, 220, {.accessible = "Ring row 3"}, &Label43},
      {"Label46", Kind::Label, "", 3120, 700, 1900, 220, kit::heardAs({}, {.row = "Label43", .unit = ""}), &Label46},
      {"Label44", Kind::Label, "", 120, 940, 2400, 220, {.accessible = "Errors and warnings", .bold = kit::Face::Bold},
       &Label44},
      {"Label50", Kind::Label, "", 2640, 940, 2400, 220, {.accessible = "Calculation state"}, &Label50},
      // The two message lines take two lines of text each ("Insufficient
      // Reinforcement area. Increase wall or add / increase ring.").
      {"Label49", Kind::Label, "", 120, 1150, 4900, 220, {.accessible = "Fatal error"}, &Label49},
      {"Label47", Kind::Label, "", 120, 1370, 4900, 380, {.accessible = "Verdict", .wrap = true}, &Label47},
      {"Label48", Kind::Label, "", 120, 1750, 4900, 400, {.accessible = "Warning", .wrap = true}, &Label48},
  });
  // Said as they appear: the stop or the verdict, then the warning (said
  // once with the results window's words they copy).
  for (QLabel* v : {Label49, Label50, Label47}) kit::tellAsItAppears(v, kit::Told::Verdict);
  kit::tellAsItAppears(Label48);
  kit::build(Frame2, {
      {"title1", Kind::Label, "Project / Description:", 0, 0, 100, 50, {}, &title1},
      {"title2", Kind::Label, "Calculation Details", 0, 50, 100, 50, {}, &title2},
  });

  const kit::Look note{.wrap = true, .fore = kWhite};
  kit::build(Framehelp, {
      {"Label60", Kind::Label,
       "Weld leg length is used in preference to weld throat dimension. leg = throat / .7071", 120, 300, 6135, 400,
       note},
      {"Label55", Kind::Label,
       "The program assumes that the attaching weld between reinforcing ring and header is a fillet weld. This is "
       "reflected in the minimum dimension criteria.",
       120, 720, 6135, 420, note},
      {"Label53", Kind::Label,
       "Stress intensification factors from ASME B31.3 Appendix D and CEN Appendix E apply only to branch "
       "connections at 90 deg. to the header. Further factors between 1.5 and 2.5 are then commonly applied to a "
       "lateral connection. Karvell does not add any factor to B31.3 or CEN s.i.f. values. Instead the method "
       "from the French National Piping Code (Codeti 91, table C3.2.6) is presented. This is similar to ASME "
       "B31.3 / CEN but includes a factor (sin a)^3/2 in the s.i.f.o. equation denominator, where 'a' is the "
       "lateral angle. This effectively raises the s.i.f. as the angle reduces from 90 to 45 degrees. ",
       120, 1160, 6135, 1500, note},
      {"Label52", Kind::Label,
       "Minimum allowed ring proportions and required ring area are calculated including the effects of a lower "
       "allowable stress for the ring than the pipe, if this is the case. A higher allowable stress for the ring  "
       "than the pipe will not be considered.",
       120, 2700, 6135, 640, note},
      {"Label51", Kind::Label,
       "When calculating required ring area, the existing area considered includes A2, A3 and weld areas (if "
       "defined). ",
       120, 3380, 6135, 420, note},
      {"Command1", Kind::Button, "OK", 2880, 4080, 735, 375, {}, &Command1},
  });
}

void teedesign::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Optb313, &OB::Click, this, &teedesign::Optb313_Click);
  connect(Optcen, &OB::Click, this, &teedesign::Optcen_Click);
  connect(Optsi, &OB::Click, this, &teedesign::Optsi_Click);
  connect(Opteng, &OB::Click, this, &teedesign::Opteng_Click);
  connect(opthdrdim, &OB::Click, this, &teedesign::opthdrdim_Click);
  connect(opthdrpct, &OB::Click, this, &teedesign::opthdrpct_Click);
  connect(optbrdim, &OB::Click, this, &teedesign::optbrdim_Click);
  connect(optbrpct, &OB::Click, this, &teedesign::optbrpct_Click);
  connect(Optring, &OB::Click, this, &teedesign::Optring_Click);
  connect(Optnoring, &OB::Click, this, &teedesign::Optnoring_Click);
  // A tolerance is a percentage of its pipe's nominal wall or a length: a
  // choice of the other kind converts it by that wall, or empties it with
  // the word.
  const auto wall = [](const QLineEdit* t) { return [t] { return QList<double>{kit::Val(t->text())}; }; };
  kit::declareTolerance(tolhin, opthdrpct, opthdrdim, kAllowance, wall(tnhin));
  kit::declareTolerance(tolbin, optbrpct, optbrdim, kAllowance, wall(tnbin));
  QList<QLineEdit*> typed;
  for (const char* n : kFieldOrder) {
    QLineEdit* f = field(QString::fromLatin1(n));
    connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
    typed << f;
  }
  kit::watchTyping(this, typed);
  connect(Cmdcalc, &QPushButton::clicked, this, &teedesign::Cmdcalc_Click);
  connect(Cmdclear, &QPushButton::clicked, this, &teedesign::Cmdclear_Click);
  connect(Cmdprint, &QPushButton::clicked, this, [this] { Printdata::open(QStringLiteral("teedesign"), Cmdprint); });
  connect(Cmdread, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("tee"), false); });
  connect(Cmdsave, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("tee"), true); });
  connect(Cmdstdhdr, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("teeheader")); });
  connect(cmdstdbr, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("teebranch")); });
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Command2, &QPushButton::clicked, this, [this] {
    kit::moveTwips(Framehelp, 2520, 1920);
    Framehelp->show();
    Framehelp->raise();
  });
  connect(Command1, &QPushButton::clicked, Framehelp, &QWidget::hide);
  // Folded, the tolerance frame hides the header and branch choices it clips.
  connect(Command4, &QPushButton::clicked, this, [this] {
    kit::foldFrame(Frame3, kit::twipsToPixelsY(3255));
    Frame3->raise();
  });
  connect(Command3, &QPushButton::clicked, this, [this] { kit::foldFrame(Frame3, kit::twipsToPixelsY(975)); });
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

QLineEdit* teedesign::field(const QString& name) const { return kit::control<QLineEdit>(this, name); }

void teedesign::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  if (units == QLatin1String("eng")) Opteng->setValue(true);
  Cmdclear_Click();
  kit::setBoxesUnitSystem(this, !Opteng->value());
  kit::moveTwips(framering, 120, 6200);
  Optnoring_Click();
  Optb313_Click();
  Cmdprint->setEnabled(false);
  Framehelp->hide();
  kit::foldFrame(Frame3, kit::twipsToPixelsY(975));
}

bool teedesign::queryUnload(CloseReason) { return app::askQuestion(QString::fromLatin1(app::kQuitQuestion)); }

void teedesign::formUnload() {
  unloadCompanions();
  kit::menuFreeAllButtons();
}

void teedesign::unloadCompanions() {
  for (const char* n : {"Calculator", "Filemanager", "b313out", "centout"}) kit::Forms::unload(QString::fromLatin1(n));
}

// Resizing, minimising and restoring close the results windows, the
// calculator and the file manager.
void teedesign::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  unloadCompanions();
}

void teedesign::changeEvent(QEvent* e) {
  kit::Form::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) unloadCompanions();
}

void teedesign::fieldChanged(QLineEdit* f) {
  app::checknumber(f);
  killresults();
  if (f == EHin) kit::moveTwips(framering, 120, 6200);
}

void teedesign::killresults() {
  // A results window shows a verdict on the inputs it was computed from:
  // once one changes, it closes with the summary.
  for (const char* n : {b313out::kName, centout::kName}) kit::Forms::unload(QString::fromLatin1(n));
  for (const char* l : kKilled) kit::control<QLabel>(Frameresults, l)->clear();
  Cmdprint->setEnabled(false);
  b313_.reset();
  cen_.reset();
}

void teedesign::Cmdclear_Click() {
  for (const char* n : kFieldOrder) field(QString::fromLatin1(n))->clear();
  title1->setText(QStringLiteral("Project / Description:"));
  title2->setText(QStringLiteral("Calculation Details"));
  kit::showFileCaption(filename, QStringLiteral(" "));
  killresults();
  Optsi->setEnabled(true);
  Opteng->setEnabled(true);
  Optnoring->setValue(true);
}

void teedesign::Optb313_Click() {
  killresults();
  Frame1->setEnabled(true);
  Frameinput->resize(Frameinput->width(), kit::twipsToPixelsY(4920));
  kit::applyCaptions(this, codeCaptions(Code::B313), QString::fromLatin1(kTeedesign));
  Cmdprint->setEnabled(false);
}

void teedesign::Optcen_Click() {
  killresults();
  Frameinput->resize(Frameinput->width(), kit::twipsToPixelsY(5295));
  Picture1->hide();
  Picture2->show();
  if (Opteng->value()) {
    kit::msgBox(QString::fromLatin1(kCenSiOnly), kit::MsgButtons::Ok, kit::MsgIcon::Critical,
                QString::fromLatin1(kTitle));
    Cmdclear_Click();
  }
  Frame1->setEnabled(false);
  Optsi->setValue(true);
  kit::applyCaptions(this, codeCaptions(Code::EN), QString::fromLatin1(kTeedesign));
  Cmdprint->setEnabled(false);
}

// A switch converts every field (a tolerance in the mode it was typed in)
// and closes the results of the other units; titles and ring choice stand.
void teedesign::unitHandler(bool si) {
  kit::switchUnits(this, si, {.closeResults = [this] { killresults(); }});
  kit::applyCaptions(this, unitCaptions(si), QString::fromLatin1(kTeedesign));
  gettols();
}

void teedesign::Optsi_Click() { unitHandler(true); }
void teedesign::Opteng_Click() { unitHandler(false); }

void teedesign::gettols() {
  auto unit = [this](bool length) {
    if (length && !Optsi->value() && !Opteng->value()) return QString();
    return toleranceUnit(Optsi->value(), length);
  };
  kit::control<QLabel>(Frameinput, "Label20")->setText(unit(opthdrdim->value()));
  kit::control<QLabel>(Frameinput, "Label39")->setText(unit(optbrdim->value()));
}

void teedesign::opthdrdim_Click() {
  killresults();
  gettols();
}
void teedesign::opthdrpct_Click() {
  killresults();
  gettols();
}
void teedesign::optbrdim_Click() {
  killresults();
  gettols();
}
void teedesign::optbrpct_Click() {
  killresults();
  gettols();
}

void teedesign::Optring_Click() {
  killresults();
  framering->show();
}

void teedesign::Optnoring_Click() {
  killresults();
  framering->hide();
  for (QLineEdit* f : {drin, trin, srin, lwrin}) f->clear();
}

Entered teedesign::entered() const {
  auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  Entered e;
  e.dh = v(dhin), e.tnh = v(tnhin), e.yh = v(yhin), e.eh = v(EHin), e.sh = v(SHin), e.tolh = v(tolhin);
  e.db = v(dbin), e.tnb = v(tnbin), e.yb = v(ybin), e.eb = v(ebin), e.sb = v(sbin), e.tolb = v(tolbin);
  e.p = v(pin), e.ca = v(cain), e.beta = v(betain), e.lwb = v(lwbin), e.td = v(tdin), e.w = v(win);
  e.dr = v(drin), e.tr = v(trin), e.lwr = v(lwrin), e.sr = v(srin);
  e.code = Optcen->value() ? Code::EN : Code::B313;
  e.si = !Opteng->value();
  e.ring = Optring->value();
  e.tolhLength = opthdrdim->value();
  e.tolbLength = optbrdim->value();
  e.yhEmpty = yhin->text().trimmed().isEmpty();
  e.ybEmpty = ybin->text().trimmed().isEmpty();
  e.tdEmpty = tdin->text().trimmed().isEmpty();
  return e;
}

// An empty tolerance or corrosion allowance is written as "0" before the
// calculation reads it.
void teedesign::zeroBlank(QLineEdit* f) {
  if (kit::Val(f->text()) == 0) f->setText(QStringLiteral("0"));
}

void teedesign::Cmdcalc_Click() {
  // Every field within its band first, so that a slipped value is named in
  // its own field (a branch of 168 m, not a header smaller than it).
  declareRanges();
  if (const auto refused = kit::checkFieldRanges(this, !Opteng->value())) {
    killresults();
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
    return;
  }
  // The results of an earlier run are not those of the inputs refused:
  // close their window, as Clear does, so no verdict stays up beside them.
  // Of fields weighed against each other (a branch larger than its header)
  // the one typed last takes the cursor and is named where the message is a
  // reason: the slip is most likely in the value just typed. A ring field of
  // a hidden ring frame (a file with contradictory entries) cannot take the
  // focus; the message still stops the run.
  const auto refuse = [this](const QStringList& among, const QString& focus, const QString& message,
                             kit::Wording wording) {
    killresults();
    const kit::FieldRefusal r = kit::conflictRefusal(this, among, focus, message, !Opteng->value(), wording);
    kit::focusRefused(r);
    kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitle));
  };
  const Refusal refusal = errorchecker(entered());
  if (!refusal.ok) return refuse(refusal.among, refusal.focus, refusal.message, kit::Wording::Message);
  // Values each within its band that together leave a result no caption
  // shows (a ring a hair wider than the branch's footprint) are refused
  // naming the field the step works from that was typed last.
  const auto beyond = [&](const QStringList& among) {
    refuse(among, among.value(0), QString::fromLatin1(kit::reasons::kBeyondCalculation), kit::Wording::Reason);
  };
  for (QLineEdit* f : {tolhin, tolbin, cain}) zeroBlank(f);
  const Input in = toInput(entered());
  if (Optb313->value()) {
    const B313Result r = b313calc(in);
    if (r.stop == B313Stop::Range) return beyond(r.among);
    const kit::CaptionSheet s = b313Captions(r);
    auto* out = kit::Forms::load<b313out>();
    kit::applyCaptions(out, s, QString::fromLatin1(kB313out));
    kit::applyCaptions(this, s, QString::fromLatin1(kTeedesign));
    if (!out->isVisible()) kit::placeResults(out, this);
    out->show();
    out->raise();
    const bool done = r.stop == B313Stop::None;
    Cmdprint->setEnabled(done);
    if (done) b313_ = r;
  }
  if (Optcen->value()) {
    const EnResult r = cencalc(in);
    if (r.stop == EnStop::Range) return beyond(r.among);
    const kit::CaptionSheet s = centCaptions(r);
    auto* out = kit::Forms::load<centout>();
    kit::applyCaptions(out, s, QString::fromLatin1(kCentout));
    kit::applyCaptions(this, s, QString::fromLatin1(kTeedesign));
    if (!out->isVisible()) kit::placeResults(out, this);
    out->show();
    out->raise();
    const bool done = r.stop == EnStop::None;
    Cmdprint->setEnabled(done);
    if (done) cen_ = r;
  }
}

void teedesign::Hardcopy() { printReport(); }
