/*
 * Runs the external-pressure window: it lays out the controls, reads the boxes into an Entered,
 * hands that with the chosen Options to calculate(), and shows the Result as captions, messages, a
 * section plot and step windows. Execute and Continue both end in runCalculation, which either
 * refuses the input or passes the Result to showResult. With user factors a run can stop and wait,
 * awaited_ holding the box to be typed until Continue or a change of another input ends the wait.
 * A changed input closes the results through clearresults, unless quiet_ is set while the program
 * itself fills the controls. runSheets_ keeps the caption sheets of the last run, so that a step
 * window loaded later can still be filled.
 */
#include "modules/external/vaccol1.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QHash>
#include <cmath>
#include <utility>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/focusorder.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/unitswitch.h"
#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/external/externalcaptionscalc.h"
#include "modules/external/externalwindows.h"

using kit::Kind;
using namespace external;

namespace {

constexpr int kYellow = 0x00FFFF;       // RGB 255, 255, 0: a factor awaited
constexpr int kCyan = 0xFFFF00;         // the Execute button
constexpr int kResult = 0xFFFFC0;       // result cells
constexpr int kNoteYellow = 0x80FFFF;   // "User Defined Materals:" frame

// The colour constants are held as 0x00BBGGRR, so the lowest byte is red. kCyan, 0xFFFF00, gives
// red 0x00, green 0xFF and blue 0xFF; read as 0xRRGGBB it would come out yellow.
QColor colour(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Changes the Window colour in the widget's own palette. The fill flag is needed as well: a label
// or frame does not paint its Window colour by itself. restoreBack undoes both.
void paintBack(QWidget* w, int c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, colour(c));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// Takes the colour from the style's standard palette, not from what the widget had before
// paintBack. A widget built with a back colour of its own would therefore not get that one back,
// so use the pair on plainly coloured widgets.
void restoreBack(QWidget* w) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, w->style()->standardPalette().color(QPalette::Window));
  w->setPalette(p);
  w->setAutoFillBackground(false);
}

// A field holds a number when it holds a digit; "", ".", "-" hold none.
bool holdsNumber(const QLineEdit* f) {
  // Static, so the pattern is built once and not at each call. A typed "0" counts as a number,
  // which is how entered() tells a zero from an empty temperature or factor box.
  static const QRegularExpression digit(QStringLiteral("[0-9]"));
  return f->text().contains(digit);
}

double val(const QLineEdit* f) { return kit::Val(f->text()); }

kit::MsgIcon msgIcon(Icon i) {
  switch (i) {
    case Icon::Information: return kit::MsgIcon::Information;
    case Icon::Exclamation: return kit::MsgIcon::Exclamation;
    case Icon::Critical: return kit::MsgIcon::Critical;
  }
  // The switch has no default, so a compiler can warn when an Icon is added and not handled here.
  // This return serves a value outside the listed ones.
  return kit::MsgIcon::Information;
}

// The calculation's refusal, the cursor in the field it names: of fields
// weighed against each other, the one typed last.
void refuse(const QWidget* window, const Result& r) {
  // The window is passed in so that the field can be found by name: r.among lists the fields in
  // conflict, r.focus the one the calculation names, and r.fatal is the text to be said.
  const kit::FieldRefusal named = kit::conflictRefusal(window, r.among, r.focus, r.fatal, true, kit::Wording::Message);
  // The cursor is placed before the message opens, the same order runCalculation uses for a field
  // out of its range.
  kit::focusRefused(named);
  kit::msgBox(named.message, kit::MsgButtons::Ok, msgIcon(r.icon), r.title);
}

// The windows that close together with this one and whenever it is resized. The list is wider than
// that of unloadCompanions, which drops just the step windows of a run and leaves the notes, the
// help, the calculator and the file manager open.
const char* const kCompanions[] = {"Calculator", "vaccollnotes", "sectionhelp", "diaga", "diagb", "stiff",
                                   "Filemanager"};

}  // namespace

// The order is fixed: buildControls fills the control pointers that connectHandlers and
// declareRanges then use. The ranges start as English, and unitHandler and runCalculation declare
// them again for the system in force.
vaccol1::vaccol1() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("External Pressure /  Vacuum"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(13680);
  setHeightTwips(9000);
  buildControls();
  connectHandlers();
  declareRanges(Units::English);
}

// Each field's kind in the unit its caption shows under the unit system
// (Custom mixes mm, bar and MPa with 10^6 psi and deg F).
void vaccol1::declareRanges(Units u) {
  using Q = kit::Quantity;
  using U = kit::Unit;
  // Lengths, pressure and stress ask whether the system is English, so Custom shares the metric
  // units there. Modulus and temperature ask whether it is SI, so Custom keeps the English ones.
  // Custom thus comes out as Mm, Bar and MPa with Msi and DegF.
  const bool eng = u == Units::English;
  const U len = eng ? U::In : U::Mm;
  const U modulus = u == Units::SI ? U::MPaE : U::Msi;
  const U temp = u == Units::SI ? U::DegC : U::DegF;
  const U pres = eng ? U::Psi : U::Bar;
  const U stress = eng ? U::Psi_S : U::MPa;
  // The same unit is given for both the si and the eng side of the range, because the choice
  // between systems has been made above. unitHandler relies on this: it reads the si side back as
  // the unit a box is in, under whichever system was declared.
  auto set = [](QLineEdit* f, Q q, U unit) { kit::setFieldRange(f, {q, unit, unit}); };
  // The pipe (penstocks to about 12 m are designed against buckling), its
  // wall, the length between stiffeners (any run; L/Do above 50 reads as 50)
  // and the ring stiffener's section.
  set(Text1, Q::ExternalPipeDiameter, len);
  set(Text3, Q::PipeWallThickness, len);
  set(Text2, Q::Length, len);
  for (QLineEdit* f : {userx, usery, lx2in, lx3in, lx4in, ly2in, ly3in, ly4in}) set(f, Q::StiffenerDimension, len);
  // The corrosion allowance; the mill tolerance as a length keeps the
  // allowance row (12.5 % of a heavy wall).
  set(ca, Q::CorrosionAllowance, len);
  set(tol, Q::Allowance, len);
  set(Text6, Q::Modulus, modulus);
  set(Text5, Q::MetalTemperature, temp);
  set(extpresin, Q::PipeExternalPressure, pres);
  set(Text7, Q::AllowableStress, stress);
  set(Text8, Q::Stress, stress);
  set(usera, Q::StiffenerArea, eng ? U::In2 : U::Mm2);
  // A ring's own moment of inertia: up to 1e11 mm4 (240,000 in.4), a section
  // far past any pipe stiffener; plausibility.
  const double mm4PerIn4 = std::pow(kit::units::kMmPerIn, 4);
  // The limit is one physical size in both units. 25.4 to the fourth power is about 416,231 mm4
  // per in.4, so 1e11 mm4 becomes about 240,251 in.4 when the box is in inches.
  const U i4 = eng ? U::In4 : U::Mm4;
  kit::setFieldRange(useri, {.si = i4, .eng = i4, .own = {0, eng ? 1e11 / mm4PerIn4 : 1e11, false, false}});
  // Fig. G reads A up to 0.1 (UG-28(c)(2) Step 1 takes 0.10 above it).
  kit::setFieldRange(Text9, {.own = {0, 0.1, true, false}});
  // Factor B is read in psi from the material chart in every unit system.
  // II-D Subpart 3 charts B as half the stress at strain A on the
  // material's stress-strain curve, from about 50 psi (aluminium's elastic
  // line at A = 0.00001) to the plateaus of the quenched and tempered steels
  // of 100 ksi yield; half their tensile strength (115 to 135 ksi) stays
  // below 70,000 psi. 10,000 psi typed ten times over is refused.
  kit::setFieldRange(Text10, {Q::AllowableStress, U::Psi_S, U::Psi_S, {0, 70000, true, false}});
  for (QLineEdit* f : {Text11, Text12, Text13}) kit::setFieldRange(f, {Q::Text});
  // The chart number of the hidden transfer frame: CS-2, HA-1 or HA-2.
  kit::setFieldRange(Text4, {.own = {1, 3, false, false}});
}

// Builds from the outside in: the first call creates the frames and stores their pointers, and the
// later calls use those pointers as parents. A new frame has to be in the first list, or built
// before its own contents. Positions inside a frame are counted from that frame.
void vaccol1::buildControls() {
  const kit::Look bold{.bold = kit::Face::Bold};
  const kit::Look result{.align = Qt::AlignCenter, .back = kResult, .shape = QFrame::Panel,
                         .shadow = QFrame::Sunken};
  // Several items share one place on purpose, and the handlers decide which is seen. Frame10,
  // picuserplot2, Picuserplot and Frame12 start at the same corner; so do Frame8 and Frame5,
  // Frame6 and Frame9, and standardframe, customframe and Frame1. When you show one of a group,
  // hide the others or raise it.
  kit::build(this, {
      {"Frame7", Kind::Frame, "Input Data", 120, 120, 4455, 5775, {}, &Frame7},
      {"Label34", Kind::Label, "ASME VIII Div. 1 UG-28 and UG-29", 4680, 120, 4095, 300,
       {.pointSize = 10, .bold = kit::Face::Bold, .align = Qt::AlignCenter}, &Label34},
      {"Frame11", Kind::Frame, "Select Units", 4680, 480, 4095, 1095, {}, &Frame11},
      {"Frame10", Kind::Frame, "Diagram:", 4680, 1680, 4095, 5415, {}, &Frame10},
      {"picuserplot2", Kind::Picture, "", 4680, 1680, 4095, 5415,
       {.accessible = "Typical standard section stiffeners", .hidden = true}, &picuserplot2},
      {"Picuserplot", Kind::Picture, "", 4680, 1680, 4095, 5415,
       {.accessible = "User Defined Section - Scale Plot", .hidden = true}, &Picuserplot},
      {"Frame12", Kind::Frame, "Stiffener Set-up", 4680, 1680, 4095, 3255, {.hidden = true}, &Frame12},
      {"Frame8", Kind::Frame, "Select Chart:", 9360, 120, 4095, 1455, {}, &Frame8},
      {"Frame5", Kind::Frame, "Material Chart:", 9360, 120, 4095, 1455, {.hidden = true}, &Frame5},
      {"Frame4", Kind::Frame, "Stiffener Type:", 9360, 1680, 4095, 1215, {}, &Frame4},
      {"Frame3", Kind::Frame, "Intermediate Data:", 9360, 3000, 4095, 855, {}, &Frame3},
      {"Frame6", Kind::Frame, "Output Data", 9360, 3960, 4095, 3255, {.hidden = true}, &Frame6},
      {"Frame9", Kind::Frame, "User Defined Materals:", 9360, 3960, 4095, 2175,
       {.back = kNoteYellow, .hidden = true}, &Frame9},
      {"standardframe", Kind::Frame, "Standard Section Stiffener", 120, 6000, 4455, 2055, {.hidden = true},
       &standardframe},
      {"customframe", Kind::Frame, "User Designed Stiffener", 120, 6000, 4455, 2055, {.hidden = true},
       &customframe},
      {"Frame1", Kind::Frame, "D / t less than 10 only:", 120, 6000, 4455, 1215, {.hidden = true}, &Frame1},
      {"Label79", Kind::Label, "File name", 4680, 7200, 4575, 255, {.accessible = "File name"}, &Label79},
      {"Label84", Kind::Label, "", 9360, 7320, 4095, 255, {.accessible = "Chart note", .fore = 0x800000},
       &Label84},
      {"Text11", Kind::Field, "Project / Description:", 120, 8160, 4455, 315,
       {.accessible = "Project / Description"}, &Text11},
      {"Text12", Kind::Field, "Calculation Details:", 120, 8520, 4455, 315,
       {.accessible = "Calculation Details"}, &Text12},
      {"Command19", Kind::Button, "Clear", 4680, 7560, 1095, 495, {}, &Command19},
      {"Command1", Kind::Button, "Calculate Allowable External Pressure", 4680, 8160, 4575, 675,
       {.back = kCyan}, &Command1},
      {"Commreadfile", Kind::Button, "", 9360, 8160, 735, 675, {.accessible = "Read file", .tip = "Read file"},
       &Commreadfile},
      {"Command20", Kind::Button, "", 10200, 8160, 735, 675, {.accessible = "Save file", .tip = "Save file"},
       &Command20},
      {"printbutton", Kind::Button, "", 11040, 8160, 735, 675,
       {.accessible = "Print a hard copy", .tip = "Print a hard copy", .disabled = true}, &printbutton},
      {"calc", Kind::Button, "", 11880, 8160, 735, 675, {.accessible = "Calculator", .tip = "Calculator"},
       &calc},
      {"Command6", Kind::Button, "", 12720, 8160, 735, 675, {.accessible = "Notes", .tip = "Notes"},
       &Command6},
      {"Frame2", Kind::Frame, "transfer file", 7440, 7560, 1815, 555, {.hidden = true}, &Frame2},
  });
  // These buttons are built with an empty caption, so the icon is what they show. The accessible
  // name and the tip given in the list above carry the words.
  Commreadfile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command20->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  printbutton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Command6->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));

  // Main inputs: prompt, field, unit caption.
  QLabel *Label38, *Label39, *Label44, *Label45, *Label46, *Label47, *Label48;
  kit::build(Frame7, {
      {"Label1", Kind::Label, "Outside Diameter        Do:", 120, 300, 2055, 300, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "0", 2220, 300, 1215, 300, {}, &Text1},
      {"Label38", Kind::Label, "in.", 3480, 300, 900, 300, {}, &Label38},
      {"Label5", Kind::Label, "Wall Thickness              t:", 120, 660, 2055, 300, {.prompts = "Text3"}},
      {"Text3", Kind::Field, "0", 2220, 660, 1215, 300, {}, &Text3},
      {"Label39", Kind::Label, "in.", 3480, 660, 900, 300, {}, &Label39},
      {"Label30", Kind::Label, "Corrosion Allow.        ca:", 120, 1020, 2055, 300, {.prompts = "ca"}},
      {"ca", Kind::Field, "0", 2220, 1020, 1215, 300, {}, &ca},
      {"Label44", Kind::Label, "in.", 3480, 1020, 900, 300, {}, &Label44},
      {"Label40", Kind::Label, "Tolerance                   tol:", 120, 1380, 2055, 300, {.prompts = "tol"}},
      {"tol", Kind::Field, "0", 2220, 1380, 1215, 300, {}, &tol},
      {"Label45", Kind::Label, "in.", 3480, 1380, 900, 300, {}, &Label45},
      {"Label2", Kind::Label, "Element Length            L:", 120, 1740, 2055, 300, {.prompts = "Text2"}},
      {"Text2", Kind::Field, "0", 2220, 1740, 1215, 300, {}, &Text2},
      {"Label46", Kind::Label, "in.", 3480, 1740, 900, 300, {}, &Label46},
      {"Label107", Kind::Label, "Young's Mod. (hot)     E :", 120, 2100, 2055, 300, {.prompts = "Text6"}},
      {"Text6", Kind::Field, "0", 2220, 2100, 1215, 300, {}, &Text6},
      {"Label47", Kind::Label, "10^6 psi", 3480, 2100, 900, 300, {}, &Label47},
      {"Label91", Kind::Label, "Temperature               T:", 120, 2460, 2055, 300, {.prompts = "Text5"}},
      {"Text5", Kind::Field, "0", 2220, 2460, 1215, 300, {}, &Text5},
      {"Label48", Kind::Label, "deg. F.", 3480, 2460, 900, 300, {}, &Label48},
      {"Label37", Kind::Label, "External Pressure  P.ex:", 120, 2820, 2055, 300, {.prompts = "extpresin"},
       &Label37},
      {"extpresin", Kind::Field, "0", 2220, 2820, 1215, 300, {}, &extpresin},
      {"Label49", Kind::Label, "psi", 3480, 2820, 900, 300, {}, &Label49},
      {"Label41", Kind::Label, "(P.ex is entered only when reinforced)", 120, 3150, 4215, 255,
       {.pointSize = 7}, &Label41},
      {"Label36", Kind::Label, "Material Data Source", 120, 3600, 4215, 300, bold, &Label36},
      {"Optstdab", Kind::Option, "Use System Data", 240, 3960, 3975, 300, {.checked = true}, &Optstdab},
      {"Optuserab", Kind::Option, "User Defined A && B", 240, 4320, 3975, 300, {}, &Optuserab},
  });
  // In a Qt button text a single "&" marks a shortcut letter, and "&&" shows one ampersand. The
  // text is set directly on the button here, so the option reads "User Defined A & B".
  Optuserab->setText(QStringLiteral("User Defined A && B"));
  // None of these is marked as checked. Until one is chosen, options() takes the system as
  // English, because it looks for SI and Custom and falls back to English.
  kit::build(Frame11, {
      {"Opteng", Kind::Option, "English", 240, 300, 1215, 300, {}, &Opteng},
      {"Optsi", Kind::Option, "SI (Metric)", 1500, 300, 1335, 300, {}, &Optsi},
      {"Optcus", Kind::Option, "Custom ", 2880, 300, 1095, 300, {}, &Optcus},
  });
  kit::build(Frame10, {
      {"Label24", Kind::Label,
       "Plot shown only when a User Defined Stiffener has been calculated or a Standard Section is selected.",
       240, 2160, 3615, 900, {.align = Qt::AlignCenter, .wrap = true}, &Label24},
  });
  kit::build(picuserplot2, {
      {"Label71", Kind::Label, " TYPICAL STANDARD SECTION STIFFENERS", 120, 120, 3855, 300,
       {.tip = "Fill in a test data set", .bold = kit::Face::Bold}, &Label71},
  });
  // A label has no clicked signal, so its mouse events are routed through eventFilter, which calls
  // Label71_Click. The pointing hand is the visible hint that it can be pressed.
  Label71->installEventFilter(this);
  Label71->setCursor(Qt::PointingHandCursor);
  // The standard sections are the same at every paint. The user plot is drawn from result_ and
  // sheet_ as they stand at the moment of painting, which is why its lambda captures this and why
  // showResult calls update() after storing a new result.
  picuserplot2->setDrawing([](kit::Canvas& c) { drawStandardSections(c, false); });
  Picuserplot->setDrawing([this](kit::Canvas& c) { drawUserPlot(c, false); });

  kit::build(Frame12, {
      {"Label63", Kind::Label, "The pipe wall strip 1.1 x sqrt(Do t) wide may be counted in the ring's moment of "
       "inertia (UG-29 I's, divisor 10.9) or left out (Is, divisor 14).", 120, 300, 3855, 900,
       {.wrap = true}},
      {"Label64", Kind::Label, "The wall thickness in the ring's Factor B is the corroded wall in both cases.",
       120, 1200, 3855, 600, {.wrap = true}},
      {"Label65", Kind::Label, "Choose, then press OK.", 120, 1800, 3855, 300, {}},
      {"Optincludewall", Kind::Option, "Include Pipe Wall", 240, 2160, 2415, 300, {.checked = true},
       &Optincludewall},
      {"Optexcludewall", Kind::Option, "Exclude Pipe Wall", 240, 2520, 2415, 300, {}, &Optexcludewall},
      {"Command16", Kind::Button, "OK", 2880, 2640, 975, 435, {}, &Command16},
  });
  kit::build(Frame8, {
      {"Option1", Kind::Option, "Chart CS-2", 240, 300, 2295, 300, {.checked = true}, &Option1},
      {"Option2", Kind::Option, "Chart HA-1", 240, 660, 2295, 300, {}, &Option2},
      {"Option3", Kind::Option, "Chart HA-2", 240, 1020, 2295, 300, {}, &Option3},
      {"Command10", Kind::Button, "Help", 2880, 600, 975, 435, {}, &Command10},
  });
  kit::build(Frame5, {
      {"Label35", Kind::Label, "Name", 120, 300, 1095, 300, {.prompts = "Text13"}, &Label35},
      {"Text13", Kind::Field, "", 1260, 300, 1575, 300, {}, &Text13},
      {"Label32", Kind::Label, "Factor A:", 120, 660, 1095, 300, {.prompts = "Text9"}, &Label32},
      {"Text9", Kind::Field, "0", 1260, 660, 1575, 300, {}, &Text9},
      {"Label33", Kind::Label, "Factor B:", 120, 1020, 1095, 300, {.prompts = "Text10"}, &Label33},
      {"Text10", Kind::Field, "0", 1260, 1020, 1575, 300, {}, &Text10},
      {"Command7", Kind::Button, "Help", 2940, 600, 975, 435, {}, &Command7},
  });
  kit::build(Frame4, {
      {"Optnostiff", Kind::Option, "None", 240, 300, 1095, 300, {.checked = true}, &Optnostiff},
      {"Optcustom", Kind::Option, "User ", 1380, 300, 1095, 300, {}, &Optcustom},
      {"Optstandard", Kind::Option, "Standard ", 2520, 300, 1335, 300, {}, &Optstandard},
      {"Command11", Kind::Button, "Help", 240, 660, 1095, 435, {}, &Command11},
      {"Command15", Kind::Button, "Set-up", 1500, 660, 1095, 435, {}, &Command15},
  });
  // Command3 starts disabled because the window starts with no stiffener, and there are then no
  // stiffener parts to list. stiffenerLayout opens and closes it with the choice of stiffener.
  kit::build(Frame3, {
      {"Command2", Kind::Button, "A", 240, 300, 735, 435, {.accessible = "Factor A Interpolation ",
                                                             .tip = "Factor A Interpolation "}, &Command2},
      {"Command4", Kind::Button, "B", 1080, 300, 735, 435, {.accessible = "Factor B Interpolation ",
                                                             .tip = "Factor B Interpolation "}, &Command4},
      {"Command3", Kind::Button, "S", 1920, 300, 735, 435, {.accessible = "Stiffener component ",
                                                             .tip = "Stiffener component ", .disabled = true},
       &Command3},
  });
  // Each result heard by the caption left of it or over it and the unit
  // shown after it; the ratios and Factor A show none.
  kit::build(Frame6, {
      {"Label99", Kind::Label, "Ratio  Do/t", 120, 300, 1455, 255, {.prompts = "Label6"}, &Label99},
      {"Label6", Kind::Label, "0", 1680, 300, 1335, 255, kit::heardAs(result, {.row = "Label99"}), &Label6},
      {"Label104", Kind::Label, "Ratio  L/Do", 120, 600, 1455, 255, {.prompts = "Label98"}, &Label104},
      {"Label98", Kind::Label, "0", 1680, 600, 1335, 255, kit::heardAs(result, {.row = "Label104"}), &Label98},
      {"Label9", Kind::Label, "Factor A ", 120, 900, 1455, 255, {.prompts = "Label4"}, &Label9},
      {"Label4", Kind::Label, "0", 1680, 900, 1335, 255, kit::heardAs(result, {.row = "Label9"}), &Label4},
      {"Label95", Kind::Label, "Factor B", 120, 1200, 1455, 255, {.prompts = "Label96"}, &Label95},
      {"Label96", Kind::Label, "0", 1680, 1200, 1335, 255, kit::heardAs(result, {.row = "Label95", .unit = "lblbunit"}),
       &Label96},
      // Factor B is read in psi from the material chart in every unit system.
      {"lblbunit", Kind::Label, "psi", 3060, 1200, 495, 255, {}, &lblbunit},
      {"Label105", Kind::Label, "Maximum Allowable External Pressure:", 620, 2000, 3255, 255,
       {.prompts = "Label106"}, &Label105},
      // Wide enough for "999999.999", the widest allowable pressure accepted.
      {"Label106", Kind::Label, "", 120, 2520, 1375, 255, kit::heardAs(result, {.row = "Label105", .unit = "Label66"}),
       &Label106},
      {"Label66", Kind::Label, "psi", 1520, 2520, 495, 255, {.hidden = true}, &Label66},
      // The same pressure in bar, under the prompt of the one above.
      {"Label68", Kind::Label, "", 120, 2820, 1375, 255,
       {.align = Qt::AlignCenter, .back = kResult, .shape = QFrame::Panel, .shadow = QFrame::Sunken,
        .heard = {.row = "Label105", .unit = "Label67"}},
       &Label68},
      {"Label67", Kind::Label, "bar", 1520, 2800, 495, 255, {.hidden = true}, &Label67},
      {"Label26", Kind::Label, "Moment of Inertia:", 120, 1440, 1815, 255, {.hidden = true}, &Label26},
      {"Label25", Kind::Label, "Available", 720, 1680, 855, 255, {.prompts = "Label28", .hidden = true},
       &Label25},
      {"Label27", Kind::Label, "Required", 1680, 1680, 855, 255, {.prompts = "Label29", .hidden = true},
       &Label27},
      // The pair under the moment of inertia's caption, each by its own
      // heading, in the unit shown once after the required one.
      {"Label28", Kind::Label, "0", 720, 1920, external::kInertiaTwips, 255,
       {.align = Qt::AlignCenter, .back = kResult, .shape = QFrame::Panel, .shadow = QFrame::Sunken, .hidden = true,
        .heard = {.row = "Label26", .column = "Label25", .unit = "Label69"}},
       &Label28},
      {"Label29", Kind::Label, "0", 1680, 1920, external::kInertiaTwips, 255,
       {.align = Qt::AlignCenter, .back = kResult, .shape = QFrame::Panel, .shadow = QFrame::Sunken, .hidden = true,
        .heard = {.row = "Label26", .column = "Label27", .unit = "Label69"}},
       &Label29},
      {"Label69", Kind::Label, "(in.^4)", 2640, 1920, 855, 255, {.hidden = true}, &Label69},
      {"Label62", Kind::Label, "", 120, 2280, 3855, 255, {.accessible = "Pipe wall note", .hidden = true},
       &Label62},
      {external::kInertiaVerdict, Kind::Label, "", 120, 2580, 3855, 495,
       {.bold = kit::Face::Bold, .align = Qt::AlignCenter, .wrap = true, .hidden = true}, &lblinertiaverdict},
  });
  kit::build(Frame9, {
      {"Label78", Kind::Label, "Read the factor asked for from the ASME II Subpart 3 chart of the material,",
       120, 300, 3855, 450, {.wrap = true}},
      {"Label77", Kind::Label, "type it into the yellow box of the Material Chart panel,", 120, 780, 3855, 450,
       {.wrap = true}},
      {"Label76", Kind::Label, "then press Continue.", 120, 1260, 3855, 300, {}},
      {"Continue", Kind::Button, "Continue", 2760, 1620, 1095, 435, {}, &Continue},
  });
  // Said as they appear: the chart note and the pipe wall's part in the
  // inertia; the factor a run waits for, and where to type it.
  for (QLabel* n : {Label84, Label62}) kit::tellAsItAppears(n);
  // The chart note below the chart's lowest curve says what the run's
  // message tells: the message says it, once.
  kit::saidByMessage(Label84, QString::fromLatin1(external::kNoteBelowChart), QString::fromLatin1(external::kTempBelowNote));
  kit::tellAsItAppears(lblinertiaverdict, kit::Told::Verdict);
  // The answer of the allowable pressure's mode, told at each Execute as the
  // stiffener's verdict is, before any note: the pressure in the units
  // shown, and in bar beside it.
  for (QLabel* p : {Label106, Label68}) kit::tellAsItAppears(p, kit::Told::Verdict);
  // These labels have no member pointer, so they are looked up by name inside Frame9. The names
  // must stay the same as in the list above.
  for (const char* n : {"Label78", "Label77", "Label76"}) kit::tellAsItAppears(kit::control<QLabel>(Frame9, n));
  kit::build(standardframe, {
      {"Label111", Kind::Label, "Sect. Moment of Inertia    I:", 120, 300, 2055, 300, {.prompts = "useri"}},
      {"useri", Kind::Field, "0", 2220, 300, 1215, 300, {}, &useri},
      {"Label52", Kind::Label, "in.4", 3480, 300, 855, 300, {}},
      {"Label110", Kind::Label, "Sect. Nett Area              A:", 120, 660, 2055, 300, {.prompts = "usera"}},
      {"usera", Kind::Field, "0", 2220, 660, 1215, 300, {}, &usera},
      {"Label53", Kind::Label, "in.2", 3480, 660, 855, 300, {}},
      {"Label112", Kind::Label, "Wall to neutral axis  y-bar:", 120, 1020, 2055, 300, {.prompts = "usery"}},
      {"usery", Kind::Field, "0", 2220, 1020, 1215, 300, {}, &usery},
      {"Label54", Kind::Label, "in.", 3480, 1020, 855, 300, {}},
      {"Label113", Kind::Label, "Width at pipe wall         w:", 120, 1380, 2055, 300, {.prompts = "userx"}},
      {"userx", Kind::Field, "0", 2220, 1380, 1215, 300, {}, &userx},
      {"Label55", Kind::Label, "in.", 3480, 1380, 855, 300, {}},
  });
  // Boxes are given for areas 2 to 4 only. Area 1 is the pipe wall, as drawUserPlot labels it, and
  // has no dimensions to type here.
  kit::build(customframe, {
      {"Label114", Kind::Label, "Dim. x4", 120, 300, 735, 300, {.prompts = "lx4in"}},
      {"lx4in", Kind::Field, "0", 900, 300, 855, 300, {}, &lx4in},
      {"Label56", Kind::Label, "in.", 1800, 300, 495, 300, {}},
      {"Label115", Kind::Label, "Dim. y4", 2280, 300, 735, 300, {.prompts = "ly4in"}},
      {"ly4in", Kind::Field, "0", 3000, 300, 855, 300, {}, &ly4in},
      {"Label59", Kind::Label, "in.", 3900, 300, 495, 300, {}},
      {"Label116", Kind::Label, "Dim. x3", 120, 660, 735, 300, {.prompts = "lx3in"}},
      {"lx3in", Kind::Field, "0", 900, 660, 855, 300, {}, &lx3in},
      {"Label57", Kind::Label, "in.", 1800, 660, 495, 300, {}},
      {"Label117", Kind::Label, "Dim. y3", 2280, 660, 735, 300, {.prompts = "ly3in"}},
      {"ly3in", Kind::Field, "0", 3000, 660, 855, 300, {}, &ly3in},
      {"Label60", Kind::Label, "in.", 3900, 660, 495, 300, {}},
      {"Label118", Kind::Label, "Dim. x2", 120, 1020, 735, 300, {.prompts = "lx2in"}},
      {"lx2in", Kind::Field, "0", 900, 1020, 855, 300, {}, &lx2in},
      {"Label58", Kind::Label, "in.", 1800, 1020, 495, 300, {}},
      {"Label119", Kind::Label, "Dim. y2", 2280, 1020, 735, 300, {.prompts = "ly2in"}},
      {"ly2in", Kind::Field, "0", 3000, 1020, 855, 300, {}, &ly2in},
      {"Label61", Kind::Label, "in.", 3900, 1020, 495, 300, {}},
      {"Command8", Kind::Button, "Help", 3000, 1500, 975, 435, {}, &Command8},
  });
  kit::build(Frame1, {
      {"Label120", Kind::Label, "Allw. Stress", 120, 300, 1335, 300, {.prompts = "Text7"}},
      {"Text7", Kind::Field, "0", 1500, 300, 1215, 300, {}, &Text7},
      {"Label50", Kind::Label, "psi", 2820, 300, 855, 300, {}},
      {"Label121", Kind::Label, "Yield Stress", 120, 660, 1335, 300, {.prompts = "Text8"}},
      {"Text8", Kind::Field, "0", 1500, 660, 1215, 300, {}, &Text8},
      {"Label51", Kind::Label, "psi", 2820, 660, 855, 300, {}},
  });
  // This frame is built hidden, and its controls carry state rather than text for the user. Text4
  // holds the chart number that options() reads, and showResult writes the other three after a
  // run.
  kit::build(Frame2, {
      {"Text4", Kind::Field, " 1", 120, 240, 400, 255, {.accessible = "Chart number"}, &Text4},
      {"fatalflagrc", Kind::Label, "", 600, 240, 300, 255, {}, &fatalflagrc},
      {"Label123", Kind::Label, "0", 960, 240, 300, 255, {}, &Label123},
      {"Label11", Kind::Label, "", 1320, 240, 400, 255, {}, &Label11},
  });
}

// Text11 and Text12, the free description lines, are in neither of the lists of boxes below, so
// typing in them does not run the handlers that close the results. A new input box must be added
// to one of the lists, or old results would stay beside its new value.
void vaccol1::connectHandlers() {
  using OB = kit::OptionButton;
  connect(Opteng, &OB::Click, this, &vaccol1::Opteng_Click);
  connect(Optsi, &OB::Click, this, &vaccol1::Optsi_Click);
  connect(Optcus, &OB::Click, this, &vaccol1::Optcus_Click);
  connect(Optnostiff, &OB::Click, this, &vaccol1::optnostiff_Click);
  connect(Optstandard, &OB::Click, this, &vaccol1::optstandard_Click);
  connect(Optcustom, &OB::Click, this, &vaccol1::optcustom_Click);
  connect(Optstdab, &OB::Click, this, &vaccol1::Optstdab_Click);
  connect(Optuserab, &OB::Click, this, &vaccol1::Optuserab_Click);
  connect(Option1, &OB::Click, this, &vaccol1::Option1_Click);
  connect(Option2, &OB::Click, this, &vaccol1::Option2_Click);
  connect(Option3, &OB::Click, this, &vaccol1::Option3_Click);
  // The pipe wall's part changes the available inertia: the pair, its note
  // and its verdict go.
  for (OB* o : {Optincludewall, Optexcludewall})
    connect(o, &OB::Click, this, [this] {
      // clearresults does not touch these two labels, so they are hidden here before it runs.
      Label62->hide();
      lblinertiaverdict->hide();
      clearresults();
    });
  const QList<QLineEdit*> fields = {Text1, Text2, Text3, Text5, Text6, Text7, Text8, Text9, Text10, ca, tol,
                                    extpresin, lx2in, lx3in, lx4in, ly2in, ly3in, ly4in, usera, useri, userx, usery};
  // textChanged is sent for setText and clear as well as for typing. Code that fills boxes
  // therefore runs fieldChanged too, and has to set quiet_ if the results are to survive it.
  for (QLineEdit* f : fields) connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  kit::watchTyping(this, fields);
  // The chart number and the name of the user's factors (printed beside
  // them): no number check, but the results are no longer the run's.
  for (QLineEdit* f : {Text4, Text13})
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      // While quiet_ is set the change comes from the program, such as a run writing its own
      // captions, and must not wipe the results being shown.
      if (quiet_) return;
      clearresults();
      // The name printed beside the user factors is typed with them.
      if (f == Text4) endWait();
    });
  connect(Command1, &QPushButton::clicked, this, &vaccol1::Command1_Click);
  connect(Continue, &QPushButton::clicked, this, &vaccol1::Continue_Click);
  connect(Command19, &QPushButton::clicked, this, &vaccol1::Command19_Click);
  connect(Command15, &QPushButton::clicked, this, [this] {
    clearresults();
    Frame12->show();
  });
  // OK has nothing to store. Each wall option acts when it is clicked, and options() reads the
  // buttons directly at the next run.
  connect(Command16, &QPushButton::clicked, Frame12, &QWidget::hide);
  auto showForm = [](const char* name) {
    kit::Form* f = kit::Forms::load(QString::fromLatin1(name));
    f->show();
    f->raise();
  };
  // The step windows go through stepWindow and not plain load: a window that has to be made anew
  // is filled there with the last run's captions. The notes and help windows do not depend on a
  // run, so showForm just loads them.
  auto showStep = [this](const char* name) {
    kit::Form* f = stepWindow(name);
    f->show();
    f->raise();
  };
  connect(Command2, &QPushButton::clicked, this, [showStep] { showStep(kDiagA); });
  connect(Command4, &QPushButton::clicked, this, [showStep] { showStep(kDiagB); });
  connect(Command3, &QPushButton::clicked, this, [showStep] { showStep(kStiff); });
  connect(Command6, &QPushButton::clicked, this, [showForm] { showForm("vaccollnotes"); });
  connect(Command8, &QPushButton::clicked, this, [showForm] { showForm("sectionhelp"); });
  auto help = [](const char* text) {
    kit::msgBox(QString::fromLatin1(text), kit::MsgButtons::Ok, kit::MsgIcon::Information,
                QString::fromLatin1(kTitleModule));
  };
  connect(Command7, &QPushButton::clicked, this, [help] {
    help("If un-stiffened, Factor A is geometry dependent and will be calculated by the program. The User must "
         "enter the relevant value for Factor B from ASME II subpart 3 materials charts. Similarly if stiffened, "
         "factor B will be calculated and Factor A must be entered by the User. ");
  });
  connect(Command10, &QPushButton::clicked, this, [help] {
    help("Three commonly used charts from ASME section 2 subpart 3 have been pre-coded. These charts are: CS-2, "
         "for carbon steel with a mimimum yield strength of 30ksi (207 MPa), HA-1 for Austenitic (18-8) type 304 "
         "stainlness steel, HA-2 for Austenitic type 316, 321 and up to 25 Chrome amongst others. Refer to User "
         "Defined Data for other materials. ");
  });
  connect(Command11, &QPushButton::clicked, this, [help] {
    help("If 'None' (no stiffener) is selected, a maximum allowable pressure will be calculated. If a design of a "
         "stiffener is specified, a value for external pressure must be given, and a minumum required moment of "
         "inertia for the stiffener will be calculated and compared with that available. ");
  });
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Commreadfile, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("exp"), false); });
  connect(Command20, &QPushButton::clicked, this, [this] {
    // A saved file never holds user factors: they belong to one chart reading.
    if (Optuserab->value()) {
      // Clearing a box that holds text fires fieldChanged, so the results on show are closed as
      // well before the file manager opens.
      Text9->clear();
      Text10->clear();
    }
    Filemanager::open(QStringLiteral("exp"), true);
  });
  connect(printbutton, &QPushButton::clicked, this, [this] { app::runReport(app::PrintedRun(printbutton), [this] { Hardcopy(); }); });
  kit::closeResultsOnChoice(this, [this] {
    if (quiet_) return;
    clearresults();
    endWait();
  });
}

bool vaccol1::eventFilter(QObject* watched, QEvent* e) {
  // Acts on the release of the left button. Returning true ends the event here; everything else
  // goes on to the base class.
  if (watched == Label71 && e->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
    Label71_Click();
    return true;
  }
  return kit::Form::eventFilter(watched, e);
}

// ---- start-up, closing, companions --------------------------------------------

void vaccol1::formLoad() {
  // Clear runs first, to bring every numeric box and the step windows to a known state. The frames
  // are then hidden and the option handlers called, so the layout they set is the one that stands.
  Command19_Click();
  calcdone_.clear();
  Label66->hide();
  Label67->hide();
  kit::centreOnMenu(this);
  loadCompanions();
  for (QWidget* w : {static_cast<QWidget*>(Frame12), static_cast<QWidget*>(Frame1),
                     static_cast<QWidget*>(Frame6), static_cast<QWidget*>(Picuserplot),
                     static_cast<QWidget*>(picuserplot2), static_cast<QWidget*>(customframe),
                     static_cast<QWidget*>(standardframe)})
    w->hide();
  // The handlers are called directly to bring the frames in line with the options checked at
  // build: system data, the first chart and no stiffener. They also undo part of Clear's work: the
  // stresses, the factors, the external pressure and the stiffener boxes, just set to "0", end up
  // empty.
  Optstdab_Click();
  Option1_Click();
  optnostiff_Click();
  // The menu passes the unit system on as "si" or "eng". With any other value no option is touched
  // here, and options() reads English if neither SI nor Custom is set.
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si"))
    Optsi->setValue(true);
  else if (units == QLatin1String("eng"))
    Opteng->setValue(true);
}

void vaccol1::loadCompanions() {
  // stepWindow returns a loaded window unchanged, so calling this again costs no results. For the
  // same reason the unit captions are applied to stiff once more below: one that was already
  // loaded would otherwise keep its earlier units.
  for (const char* n : {kDiagA, kDiagB, kStiff}) stepWindow(n);
  kit::CaptionSheet s;
  unitCaptions(options().units, s);
  if (kit::Form* st = kit::Forms::find(QStringLiteral("stiff"))) kit::applyCaptions(st, s, QString::fromLatin1(kStiff));
}

kit::Form* vaccol1::stepWindow(const char* name) {
  const QString window = QString::fromLatin1(name);
  // Has to be asked before load, which makes the window loaded. A window that was already there
  // holds its captions and is returned as it is.
  const bool fresh = !kit::Forms::isLoaded(window);
  kit::Form* f = kit::Forms::load(window);
  if (!fresh || !f) return f;
  // The old value is kept and put back at the end, so a call made while quiet_ is already set does
  // not switch it off too early.
  const bool wasQuiet = std::exchange(quiet_, true);
  // The stiff window gets the units of the present options first, and the run's sheets after them,
  // so that where both name the same caption the run's text stands.
  if (window == QLatin1String(kStiff)) {
    kit::CaptionSheet units;
    unitCaptions(options().units, units);
    kit::applyCaptions(f, units, window);
  }
  // The sheets are replayed in the order in which they were applied, which leaves a window loaded
  // late with the same captions as one that was open during the run.
  for (const kit::CaptionSheet& s : runSheets_) kit::applyCaptions(f, s, window);
  quiet_ = wasQuiet;
  return f;
}

// Drops the windows that show the steps of a run. They come back through stepWindow, empty if
// runSheets_ has been cleared and filled if it has not.
void vaccol1::unloadCompanions() {
  for (const char* n : {"diaga", "diagb", "stiff"}) kit::Forms::unload(QString::fromLatin1(n));
}

// Returning false keeps the window open. The companions are unloaded and the menu's buttons freed
// only after the user has agreed, so a refusal changes nothing.
bool vaccol1::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : kCompanions) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}

// Qt may also send a resize event when a window is first shown, so the step windows loaded by
// formLoad can be gone by the time the user sees this one. That does no harm: the buttons load
// them through stepWindow, and applySheet passes over those it does not find.
void vaccol1::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  for (const char* n : kCompanions) kit::Forms::unload(QString::fromLatin1(n));
}

// ---- field and option handlers ----------------------------------------------

void vaccol1::fieldChanged(QLineEdit* box) {
  // quiet_ holds back the closing of results and of the wait, but not the number check and the
  // heavy-wall rule below, which run for changes made by the program too.
  if (!quiet_) {
    clearresults();
    // The stresses a D/t under 10 asks for beside the factor are typed
    // during the wait, as the factor is: they end it no more than it does.
    const bool askedFor = !Frame1->isHidden() && (box == Text7 || box == Text8);
    // Typing the awaited factor must not end the wait, or endWait would clear the box under the
    // user's hands at the first key. A change of any other box handled here, apart from the two
    // stresses, means the factor was asked for other inputs.
    if (box != awaited_ && !askedFor) endWait();
  }
  app::checknumber(box);
  if (box == Text7 && heavyStressEntry(val(Text1), val(Text3))) {
    // Do/t below 4 as entered: UG-28(c)(2) alone applies, no stiffener.
    Optnostiff->setValue(true);
    // The stiffener choice stays closed until runCalculation or zeroNumbers enables the frame
    // again. With Do 3.5 and t 1 the ratio is 3.5, below 4, so typing an allowable stress would
    // bring the window here.
    Frame4->setEnabled(false);
  }
}

void vaccol1::clearresults() {
  // The run's mark and its sheets go before the step windows are unloaded. If runSheets_ were
  // kept, pressing "A", "B" or "S" would fill a fresh window with the steps of a run that no
  // longer matches the inputs.
  calcdone_.clear();
  runSheets_.clear();
  printbutton->setEnabled(false);
  // The interpolation and stiffener windows show the steps of the last run:
  // they go with it (hidden, "A", "B" or "S" would show them again beside
  // other inputs) and are made anew, empty, until the next run fills them.
  unloadCompanions();
  // The output of a ring run (its required inertia, pallow_ 0) goes too when
  // the stiffener is set to None after it.
  if (Optnostiff->value() && pallow_ == 0 && Frame6->isHidden()) return;
  // Reached when something may be on show or a stiffener is chosen. Frame10 comes back in the
  // place of the plot, and the cells return to the texts they were built with: "0" for ratios,
  // factors and inertias, empty for the two pressures.
  Picuserplot->hide();
  Frame6->hide();
  Frame10->show();
  for (QLabel* l : {Label4, Label96, Label6, Label98, Label28, Label29}) l->setText(QStringLiteral("0"));
  Label106->clear();
  Label68->clear();
  pallow_ = 0;
  Label66->hide();
  Label67->hide();
}

// A switch converts every box between the units its caption shows under the
// old and the new system, Custom's included (mm, bar and MPa with 10^6 psi
// and deg F: each unit stated, so each box has its factor); factors A and B
// are pure or in psi under every system and stand. The results and the
// factor awaited for the old run close.
void vaccol1::unitHandler(Units u) {
  // Declares the ranges for a system just to read each box's unit back from them, so the units are
  // stated in one place, declareRanges. The call has a lasting effect: the ranges stay as declared
  // by the last call.
  const auto unitsUnder = [this](Units system) {
    declareRanges(system);
    QHash<const QLineEdit*, kit::Unit> units;
    for (const QLineEdit* box : findChildren<QLineEdit*>()) units.insert(box, kit::fieldRange(box).si);
    return units;
  };
  // The order of the two counts. The first initialiser is finished before the second starts, so
  // the ranges left in force are those of the new system u.
  const QHash<const QLineEdit*, kit::Unit> from = unitsUnder(boxUnits_), to = unitsUnder(u);
  // boxUnits_ records the unit system the numbers in the boxes are in. Choosing the system already
  // in use converts nothing here and just sets the captions again.
  const Units was = std::exchange(boxUnits_, u);
  if (was != u)
    kit::switchUnitsBetween(
        this,
        [&](const QLineEdit* box) -> std::optional<std::pair<kit::Unit, kit::Unit>> {
          // Each box gets its own pair of units. From English to Custom, Text1 has the pair In and
          // Mm, so 6.625 becomes 168.275, while Text6 has Msi on both sides and its number stands.
          if (!from.contains(box)) return std::nullopt;
          return std::pair{from.value(box), to.value(box)};
        },
        u == Units::SI ? QStringLiteral("SI") : u == Units::Custom ? QStringLiteral("Custom") : QStringLiteral("English"),
        {.closeResults = [this] {
          clearresults();
          endWait();
        }});
  // The captions are changed after the numbers, so that each box and the unit beside it agree when
  // the handler ends. The stiff window is captioned only if it is loaded; otherwise stepWindow
  // does it on loading.
  kit::CaptionSheet s;
  unitCaptions(u, s);
  kit::applyCaptions(this, s, QString::fromLatin1(kMain));
  if (kit::Form* st = kit::Forms::find(QStringLiteral("stiff"))) kit::applyCaptions(st, s, QString::fromLatin1(kStiff));
}

void vaccol1::Opteng_Click() { unitHandler(Units::English); }
void vaccol1::Optsi_Click() { unitHandler(Units::SI); }
void vaccol1::Optcus_Click() { unitHandler(Units::Custom); }

// Setting Text4 already closes the results and ends a wait, but only if the number really changes.
// The call at the end covers a click on the chart that is already chosen. The stresses are
// emptied, so they have to be given again for the new chart.
void vaccol1::chartHandler(const char* number) {
  Text4->setText(QString::fromLatin1(number));
  Text7->clear();
  Text8->clear();
  clearresults();
}

void vaccol1::Option1_Click() { chartHandler("1"); }
void vaccol1::Option2_Click() { chartHandler("2"); }
void vaccol1::Option3_Click() { chartHandler("3"); }

// Swaps the user's material panel for the chart panel and opens the "A" and "B" buttons;
// Optuserab_Click does the reverse. Neither empties the factor boxes: Execute does that at the
// start of each run.
void vaccol1::Optstdab_Click() {
  Frame8->show();
  Frame5->hide();
  Command2->setEnabled(true);
  Command4->setEnabled(true);
  clearresults();
  Text7->clear();
  Text8->clear();
}

void vaccol1::Optuserab_Click() {
  Frame5->show();
  Frame8->hide();
  Command2->setEnabled(false);
  Command4->setEnabled(false);
  clearresults();
  Text7->clear();
  Text8->clear();
}

// Sets up everything that depends on the stiffener choice. For a user section both the sketch of
// standard sections and, once clearresults has run, the old plot are gone; the new plot appears
// after a run that yields one.
void vaccol1::stiffenerLayout(Stiffener s) {
  calcdone_.clear();
  const bool none = s == Stiffener::None;
  standardframe->setVisible(s == Stiffener::Standard);
  customframe->setVisible(s == Stiffener::User);
  if (none) {
    Picuserplot->hide();
    picuserplot2->hide();
    Frame10->show();
  } else if (s == Stiffener::Standard) {
    Picuserplot->hide();
    picuserplot2->show();
    picuserplot2->raise();
  } else {
    picuserplot2->hide();
  }
  Command3->setEnabled(!none);
  for (QWidget* w : {static_cast<QWidget*>(Label37), static_cast<QWidget*>(Label41),
                     static_cast<QWidget*>(Label49), static_cast<QWidget*>(extpresin)})
    w->setVisible(!none);
  if (none) extpresin->clear();
  // Just one factor can be typed. Without a stiffener Factor A follows from the geometry and B is
  // read from the chart, so Text10 is open; with a stiffener it is the other way round and Text9
  // is open. runCalculation picks the box to check by the same rule.
  Label32->setEnabled(!none);
  Text9->setEnabled(!none);
  Text9->clear();
  Label33->setEnabled(none);
  Text10->setEnabled(none);
  Text10->clear();
  // The two kinds of run share Frame6: the allowable pressure is shown without a stiffener, the
  // available and required inertia with one.
  for (QWidget* w : {static_cast<QWidget*>(Label105), static_cast<QWidget*>(Label106),
                     static_cast<QWidget*>(Label68)})
    w->setVisible(none);
  for (QWidget* w : {static_cast<QWidget*>(Label25), static_cast<QWidget*>(Label26),
                     static_cast<QWidget*>(Label27), static_cast<QWidget*>(Label28),
                     static_cast<QWidget*>(Label29), static_cast<QWidget*>(Label69)})
    w->setVisible(!none);
  if (none) {
    Label62->hide();
    lblinertiaverdict->hide();
  }
  Command1->setText(none ? QStringLiteral("Calculate Allowable External Pressure")
                         : QStringLiteral("Calculate Required Moment of Inertia in Wall and Stiffener"));
  clearresults();
}

// Empties the boxes of both stiffener types, while the other two handlers empty just those of the
// type not chosen. Numbers of a hidden panel therefore do not reach entered().
void vaccol1::optnostiff_Click() {
  stiffenerLayout(Stiffener::None);
  killuserdims();
  killstddims();
}

void vaccol1::optstandard_Click() {
  stiffenerLayout(Stiffener::Standard);
  killuserdims();
}

void vaccol1::optcustom_Click() {
  stiffenerLayout(Stiffener::User);
  killstddims();
}

void vaccol1::killuserdims() {
  for (QLineEdit* f : {lx2in, lx3in, lx4in, ly2in, ly3in, ly4in}) f->clear();
}

void vaccol1::killstddims() {
  for (QLineEdit* f : {useri, usera, usery, userx}) f->clear();
}

// ---- Clear and the test data set ------------------------------------------------

void vaccol1::Command19_Click() {
  // The step windows are dropped here and made anew by loadCompanions near the end. The handlers
  // fired by the changed boxes in between would unload them again, so loading has to follow the
  // last of those changes.
  unloadCompanions();
  Label84->clear();
  Picuserplot->hide();
  picuserplot2->hide();
  // Reading a file closes the unit options until Clear. Both the frame and, further down, the
  // single options are opened again here.
  Frame11->setEnabled(true);
  // Must come before the boxes are set. With awaited_ still in place, the first changed box would
  // run endWait, which disables Text9 and Text10, and Clear would leave both factors closed.
  awaited_ = nullptr;
  Frame9->hide();
  highlightFactors(false);
  zeroNumbers();
  Text11->setText(QStringLiteral("Project / Description:"));
  Text12->setText(QStringLiteral("Calculation Details:"));
  kit::showFileCaption(Label79, QStringLiteral("File name"));
  for (QLineEdit* f : {extpresin, lx2in, lx3in, lx4in, ly2in, ly3in, ly4in, usera, useri, usery, userx, Text9,
                       Text10})
    f->setText(QStringLiteral("0"));
  Text13->clear();
  for (kit::OptionButton* o : {Opteng, Optcus, Optsi}) o->setEnabled(true);
  loadCompanions();
  // The standard-section drawing comes back with its stiffener option.
  if (Optstandard->value()) picuserplot2->show();
}

// Also lifts the heavy-wall state: the stress panel goes, the stiffener choice opens again and
// both flags are reset.
void vaccol1::zeroNumbers() {
  Frame1->hide();
  Frame4->setEnabled(true);
  // Text1 and Text3 have to come before Text7. A change of Text7 tests the entered Do/t, and an
  // old ratio below 4 would close the stiffener frame that was just opened.
  for (QLineEdit* f : {Text1, Text3, ca, tol, Text2, Text5, Text6, Text7, Text8}) f->setText(QStringLiteral("0"));
  heavywall_ = false;
  dotbelow4_ = false;
}

void vaccol1::Label71_Click() {
  // Holds values for both stiffener types and both factors, so the set can be used with any
  // stiffener option; the options themselves are left alone. The numbers go in as they stand,
  // whichever unit system is chosen. setText also fills a disabled box, so the factor that is not
  // open gets its value too.
  const std::pair<QLineEdit*, const char*> data[] = {
      {Text1, "168.275"}, {Text3, "0.3125"}, {ca, "0"},      {tol, "0"},       {Text2, "39"},
      {Text6, "24.9"},    {Text5, "700"},    {extpresin, "15"}, {Text9, "0.003"}, {Text10, "3600"},
      {Text13, "dummy"},  {lx2in, "2"},      {lx3in, "0.5"},  {lx4in, "3"},     {ly2in, "0.5"},
      {ly3in, "3"},       {ly4in, "0.5"},    {usera, "10"},   {useri, "6"},     {usery, "2.323"},
      {userx, "0.1"}};
  for (const auto& [f, v] : data) f->setText(QString::fromLatin1(v));
}

// ---- Execute and Continue ---------------------------------------------------------

Options vaccol1::options() const {
  // Each choice has a fallback for when no button is set: English units, no stiffener, and the
  // pipe wall included, since the test is for the Exclude button not being set.
  Options o;
  o.units = Optsi->value() ? Units::SI : Optcus->value() ? Units::Custom : Units::English;
  o.chart = qRound(kit::Val(Text4->text()));
  o.userFactors = Optuserab->value();
  o.stiffener = Optstandard->value() ? Stiffener::Standard
                : Optcustom->value() ? Stiffener::User
                                     : Stiffener::None;
  o.includeWall = !Optexcludewall->value();
  return o;
}

Entered vaccol1::entered() const {
  // The numbers are passed as typed, in the units of the system that options() reports, so the two
  // belong together in one call. Nothing is checked or converted here.
  Entered e;
  e.Do = val(Text1);
  e.t = val(Text3);
  e.ca = val(ca);
  e.tol = val(tol);
  e.L = val(Text2);
  e.E = val(Text6);
  e.T = val(Text5);
  // val alone cannot tell an empty box from a typed 0, and 0 is a possible temperature. The flag
  // passes that difference on, as factAEmpty and factBEmpty do for the factors.
  e.tempEmpty = !holdsNumber(Text5);
  e.Pex = val(extpresin);
  e.S = val(Text7);
  e.Sy = val(Text8);
  e.I = val(useri);
  e.A = val(usera);
  e.ybar = val(usery);
  e.w = val(userx);
  e.x2 = val(lx2in);
  e.x3 = val(lx3in);
  e.x4 = val(lx4in);
  e.y2 = val(ly2in);
  e.y3 = val(ly3in);
  e.y4 = val(ly4in);
  e.factA = val(Text9);
  e.factAEmpty = !holdsNumber(Text9);
  e.factB = val(Text10);
  e.factBEmpty = !holdsNumber(Text10);
  e.nameEmpty = Text13->text().trimmed().isEmpty();
  return e;
}

void vaccol1::highlightFactors(bool on) {
  for (QWidget* w : {static_cast<QWidget*>(Frame5), static_cast<QWidget*>(Label32),
                     static_cast<QWidget*>(Label33), static_cast<QWidget*>(Label35)}) {
    // Switching off where nothing was lit is harmless: it sets the style's default colour again.
    // Callers therefore need not keep track of the state.
    if (on)
      paintBack(w, kYellow);
    else
      restoreBack(w);
  }
}

// Opens a wait. The box is enabled first because Continue and endWait leave it disabled. f must
// point to one of the factor boxes, as it is used without a check.
void vaccol1::awaitFactor(QLineEdit* f) {
  f->setEnabled(true);
  highlightFactors(true);
  Frame9->show();
  awaited_ = f;
}

void vaccol1::endWait() {
  // Without a wait nothing happens, so factors typed outside one are kept and their boxes stay as
  // stiffenerLayout left them.
  if (!awaited_) return;
  // Has to be set to null before the boxes are cleared: each clear() can run fieldChanged, which
  // calls endWait again, and the test above then stops that second call.
  awaited_ = nullptr;
  Frame9->hide();
  highlightFactors(false);
  for (QLineEdit* f : {Text9, Text10}) {
    f->clear();
    f->setEnabled(false);
  }
}

void vaccol1::Command1_Click() {
  // Starts from nothing: the steps, sheets and flags of the last run go. Emptying Text9 and Text10
  // makes factAEmpty and factBEmpty true in entered(), so a run with user factors cannot pick up a
  // number from an earlier one.
  ldolimit_ = 0;
  unloadCompanions();
  runSheets_.clear();
  fatalflagrc->clear();
  Text9->clear();
  Text10->clear();
  heavywall_ = false;
  runCalculation(Pass::Execute);
}

void vaccol1::Continue_Click() {
  // The frame, this button with it, hides; a run that asks for the next
  // factor shows it again.
  const kit::PassFocusOn passOn(this);
  // The wait is closed step by step here and not through endWait, which would empty Text9 and
  // Text10 just before the calculation reads them.
  awaited_ = nullptr;
  Text9->setEnabled(false);
  Text10->setEnabled(false);
  highlightFactors(false);
  Frame9->hide();
  runCalculation(Pass::Continue);
}

void vaccol1::runCalculation(Pass pass) {
  Frame4->setEnabled(true);
  // The calculation runs before the range check because its Result decides which refusal is said
  // first. When the ranges refuse a field after that, the Result is dropped without being shown.
  const Result r = calculate(entered(), options(), pass);
  declareRanges(options().units);
  // A field out of its band is named by the band before any refusal that
  // names no field (a wall the allowances take, Do/t past the charts, a
  // temperature above the chart), a conflict of several fields (a wall its
  // allowances take), a value past the working units (a modulus of 1e308 MPa
  // in psi) or a result out of range; the calculation's checks of one field
  // (missing, negative) stand first.
  const bool bandsFirst = r.inputsRead || r.focus.isEmpty() || r.bandsFirst;
  auto refused = bandsFirst ? kit::checkFieldRanges(this, true) : std::nullopt;
  // Continue disables the factor box as it runs, so the walk above passes it
  // by: the factor read from the chart is held to its band here (Fig. G's A
  // to 0.1, a chart's B), and refused it is open to be typed again.
  const bool userPass = pass == Pass::Continue && Optuserab->value();
  // This is the box the user has just filled in. For a ring with Factor A typed as 0.2, Text9 is
  // checked, 0.2 lies above the limit of 0.1, and the box is refused and opened again for another
  // try.
  QLineEdit* factor = Optnostiff->value() ? Text10 : Text9;
  if (!refused && bandsFirst && userPass) refused = kit::checkFieldRange(factor, true);
  if (refused) {
    calcdone_.clear();
    Frame6->hide();
    printbutton->setEnabled(false);
    // Opening the box comes before the focus call, because a disabled widget cannot take the
    // cursor.
    if (userPass && refused->field == factor) awaitFactor(factor);
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QString::fromLatin1(kTitleModule));
    return;
  }
  if (!r.inputsRead) {
    // The input check (or a wall no ratio can be formed on) stopped it: no result.
    calcdone_.clear();
    Frame6->hide();
    printbutton->setEnabled(false);
    refuse(this, r);
    // The factor can still be typed and Continue pressed again.
    if (userPass) awaitFactor(factor);
    return;
  }
  Frame12->hide();
  Frame3->show();
  // Has to precede loadCompanions and showResult. The change of option can run stiffenerLayout and
  // with it clearresults, which would unload the step windows and wipe the output if it came
  // later.
  if (r.forcedNone) Optnostiff->setValue(true);
  // applySheet fills just the step windows it finds loaded, so they are brought back before the
  // result is shown.
  loadCompanions();
  showResult(r);
}

void vaccol1::applySheet(const kit::CaptionSheet& s) {
  // The sheet is stored first, so a step window loaded after the run gets it from stepWindow.
  runSheets_.push_back(s);
  // A sheet that changes a box would otherwise fire fieldChanged, and clearresults would throw
  // away the sheet just stored together with the results being written.
  quiet_ = true;
  kit::applyCaptions(this, s, QString::fromLatin1(kMain));
  for (const char* n : {kDiagA, kDiagB, kStiff})
    if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) kit::applyCaptions(f, s, QString::fromLatin1(n));
  quiet_ = false;
}

void vaccol1::showResult(const Result& r) {
  // Kept as a member because drawUserPlot reads it at every repaint, long after this call has
  // ended.
  result_ = r;
  heavywall_ = r.heavyWall;
  dotbelow4_ = r.dotBelow4;
  // Holds 50 when the length ratio was cut to the limit, and 0 when it was used as it was. With L
  // 600 and Do 10 the ratio of 60 is read as 50.
  ldolimit_ = r.ldoLimited ? 50 : 0;
  // A heavy wall takes no stiffener, so both stiffener panels go and the choice is closed.
  // runCalculation opens the frame again at the start of the next run.
  if (r.heavyWall) {
    standardframe->hide();
    customframe->hide();
    Frame4->setEnabled(false);
  }
  Label123->setText(r.stiffener == Stiffener::None ? QStringLiteral("0") : QStringLiteral("1"));
  if (r.hasBring) Label11->setText(kit::generalText(r.Bring));
  // The flag marks one case alone: a lookup of A from B that was made and failed. A failed lookup
  // of B leaves it empty, as does a run without a lookup.
  const bool lookupFailed = r.fbRun && !r.fb.ok && r.fb.aFromB;
  fatalflagrc->setText(lookupFailed ? QStringLiteral("y") : QString());

  const kit::CaptionSheet s = captions(r);
  // sheet_ stays for the plot, which takes from it which labels and leader lines are visible and
  // the text at its foot.
  sheet_ = s;
  applySheet(s);

  // The notes follow the captions, so the figures they speak of are already in place, and they
  // come before any refusal.
  for (const Message& m : r.notes) kit::msgBox(m.text, kit::MsgButtons::Ok, msgIcon(m.icon), m.title);
  if (!r.awaiting.isEmpty()) {
    // r.awaiting is the name of a control, not a caption, so it must match a name given in
    // buildControls. The box is enabled by awaitFactor before the cursor is sent to it.
    QLineEdit* f = kit::control<QLineEdit>(this, r.awaiting);
    awaitFactor(f);
    // Behind a refusal that follows, once it is answered.
    if (r.fatal.isEmpty()) kit::putCursorIn(f);
    else kit::focusAfterMessage(f);
  } else {
    highlightFactors(false);
  }
  if (!r.fatal.isEmpty()) {
    refuse(this, r);
  }
  // The plot does not depend on r.shown(): a run that has the section but still waits for a factor
  // can draw it. raise() is needed because other pictures lie in the same place, and update()
  // because show() does not repaint a picture that is already visible.
  if (r.hasPlot) {
    picuserplot2->hide();
    Picuserplot->show();
    Picuserplot->raise();
    Picuserplot->update();
  }
  // A result, and printing, only where Pa or the inertia check was computed.
  if (r.shown()) {
    // A ring run has no allowable pressure and leaves 0 here even though its results are on show.
    // That is why clearresults looks at Frame6 as well as at pallow_ before it decides there is
    // nothing to clear.
    pallow_ = r.hasPa ? r.Pa : 0;
    calcdone_ = QStringLiteral("yes");
    Frame6->show();
    printbutton->setEnabled(true);
  } else {
    pallow_ = 0;
    calcdone_.clear();
    Frame6->hide();
    printbutton->setEnabled(false);
  }
}

void vaccol1::readFileFixups() {
  // isHidden tells whether the frame itself was hidden, even while the window is not yet on
  // screen; isVisible would answer false then. If the stress panel is open, the file holds a
  // thick-wall case, and the stiffener choice is closed and set to None.
  if (!Frame1->isHidden()) {
    Frame4->setEnabled(false);
    Optnostiff->setValue(true);
  }
  // A loaded calculation keeps its unit system until Clear.
  for (kit::OptionButton* o : {Optsi, Opteng, Optcus}) o->setEnabled(false);
}

// ---- pictures ------------------------------------------------------------------------

void vaccol1::drawUserPlot(kit::Canvas& c, bool blackOnly) const {
  // Paints nothing until a run has produced a plot. Positions and sizes come ready from
  // result_.plot, and this method adds just the fixed words, the colours and the hatching.
  if (!result_.hasPlot) return;
  const SectionPlot& p = result_.plot;
  const QString plot = QString::fromLatin1(kPlot);
  // A leader line or label is drawn unless the run's sheet answers 0 for it under the plot's name.
  const auto shown = [&](const char* n) { return sheet_.visibleOf(plot, QString::fromLatin1(n)) != 0; };
  const QColor ink = Qt::black;
  c.setFont(QStringLiteral("Arial"), 8);
  c.setForeColor(ink);
  c.setFontBold(true);
  c.moveTo(120, 60);
  c.printText(QStringLiteral("User Defined Section - Scale Plot"));
  c.setFontBold(false);
  static const int fills[4] = {0x0000C0, 0x800080, 0x008000, 0xC00000};  // 0x00BBGGRR
  static const Qt::BrushStyle hatch[4] = {Qt::DiagCrossPattern, Qt::FDiagPattern, Qt::BDiagPattern,
                                          Qt::FDiagPattern};
  for (int k = 0; k < 4; ++k) {
    const PlotRect& r = p.shape[k];
    // An area without width or height is not part of the section, so neither its hatching nor its
    // outline is drawn.
    if (r.width <= 0 || r.height <= 0) continue;
    // In black only, the hatching is left out and the outline alone, in black, marks each area.
    if (!blackOnly) {
      QPainter& pt = c.painter();
      // The canvas shares this painter, so pen and brush are put back afterwards; otherwise the
      // hatching would carry over into what is drawn next.
      pt.save();
      pt.setPen(Qt::NoPen);
      pt.setBrush(QBrush(colour(fills[k]), hatch[k]));
      // The painter works in device units and the plot in the canvas's own, so both corners are
      // converted. c.box below takes the canvas units directly, and the outline falls on the edge
      // of the hatching.
      const QPointF a = c.toDevice(r.left, r.top), b = c.toDevice(r.left + r.width, r.top + r.height);
      pt.drawRect(QRectF(a, b));
      pt.restore();
    }
    c.box(r.left, r.top, r.left + r.width, r.top + r.height, blackOnly ? ink : colour(fills[k]),
          kit::Canvas::Box::Outline);
  }
  // The names, words, leaders and label positions share the index k, so an area added or moved has
  // to change in each of them.
  const char* labels[4] = {"Label13", "Label14", "Label15", "Label19"};
  const char* lines[4] = {"Line9", "Line10", "Line11", "Line12"};
  // "Area 1 (wall)" stands on two lines, within the picture's width.
  const char* words[4][2] = {{"Area 1", "(wall)"}, {"Area 2", ""}, {"Area 3", ""}, {"Area 4", ""}};
  for (int k = 0; k < 4; ++k) {
    // Line and label are decided separately, so an area can have one without the other. The line
    // has to come before the continue below.
    if (shown(lines[k])) c.line(p.leader[k].x1, p.leader[k].y1, p.leader[k].x2, p.leader[k].y2, ink);
    if (!shown(labels[k])) continue;
    c.moveTo(p.labelLeft, p.labelTop[k]);
    c.print(QString::fromLatin1(words[k][0]));
    // Brings the cursor back to the label's left edge after the first word, so that "(wall)"
    // stands under "Area 1". For the other areas the second text is empty.
    c.setCurrentX(p.labelLeft);
    c.printText(QString::fromLatin1(words[k][1]));
  }
  for (const PlotLine& l : {p.barX, p.barY, p.tickY, p.tickX}) c.line(l.x1, l.y1, l.x2, l.y2, ink);
  c.moveTo(p.xLabelLeft, p.xLabelTop);
  c.printText(QStringLiteral("x"));
  c.moveTo(p.yLabelLeft, p.yLabelTop);
  c.printText(QStringLiteral(" y"));
  // The text of Label22 comes from the run's sheet. At 5040 of the picture's height of 5415 it
  // stands near the foot, below the plot.
  c.moveTo(120, 5040);
  c.printText(sheet_.text(plot, QStringLiteral("Label22")));
}

// Uses nothing of the window's state, so it can draw on any canvas. In the window withTitle is
// false, because Label71 on the picture already carries the title; with true the same words are
// drawn in the same corner.
void vaccol1::drawStandardSections(kit::Canvas& c, bool withTitle) {
  // Typical rolled sections on a strip of pipe wall: flat bar, angle, tee and
  // channel, each with its neutral axis and y-bar from the wall.
  c.setFont(QStringLiteral("Arial"), 8);
  c.setForeColor(Qt::black);
  if (withTitle) {
    c.setFontBold(true);
    c.moveTo(120, 120);
    c.printText(QStringLiteral(" TYPICAL STANDARD SECTION STIFFENERS"));
    c.setFontBold(false);
  }
  const QColor ink = Qt::black;
  struct Cell { double x, y; const char* name; };
  // Two columns and two rows, each cell 1500 wide. The columns span 300 to 1800 and 2200 to 3700,
  // inside the picture's 4095. In the first row the wall lies at 900 + 1500 = 2400 and the name at
  // 2600, clear of the second row at 3100; the second row's names, at 4800, clear the note at
  // 5100.
  const Cell cells[4] = {{300, 900, "Flat bar"}, {2200, 900, "Angle"}, {300, 3100, "Tee"}, {2200, 3100, "Channel"}};
  for (int k = 0; k < 4; ++k) {
    const double x = cells[k].x, y = cells[k].y, wall = y + 1500;
    // The pipe wall strip, broken at its ends.
    c.line(x, wall, x + 1500, wall, ink);
    c.line(x, wall + 120, x + 1500, wall + 120, ink);
    const double mid = x + 750;
    // Each section is put together from boxes 120 thick, centred on mid and standing on the wall.
    // For the flat bar mid is 1050, so its box runs from 990 to 1110 and from 1200 down to 2400.
    // The index k follows the order of cells, and the default case is the channel.
    switch (k) {
      case 0: c.box(mid - 60, y + 300, mid + 60, wall, ink, kit::Canvas::Box::Outline); break;
      case 1:
        c.box(mid - 60, y + 300, mid + 60, wall, ink, kit::Canvas::Box::Outline);
        c.box(mid + 60, wall - 120, mid + 500, wall, ink, kit::Canvas::Box::Outline);
        break;
      case 2:
        // The web starts at y + 420, where the flange drawn next ends, so the two boxes meet and
        // do not overlap.
        c.box(mid - 60, y + 420, mid + 60, wall, ink, kit::Canvas::Box::Outline);
        c.box(mid - 450, y + 300, mid + 450, y + 420, ink, kit::Canvas::Box::Outline);
        break;
      default:
        c.box(mid - 60, y + 300, mid + 60, wall, ink, kit::Canvas::Box::Outline);
        c.box(mid + 60, y + 300, mid + 450, y + 420, ink, kit::Canvas::Box::Outline);
        c.box(mid + 60, wall - 120, mid + 450, wall, ink, kit::Canvas::Box::Outline);
        break;
    }
    // y-bar from the wall to the neutral axis.
    const double na = y + 900;
    c.setDrawStyle(Qt::DashLine);
    c.line(x + 100, na, x + 1400, na, ink);
    // The draw style stays in force until it is changed, so it goes back to solid before the y-bar
    // line and the next cell's wall. The y-bar line stands at x + 1450, just past the end of the
    // dashed axis at x + 1400.
    c.setDrawStyle(Qt::SolidLine);
    c.line(x + 1450, na, x + 1450, wall, ink);
    c.moveTo(x, wall + 200);
    c.printText(QString::fromLatin1(cells[k].name));
    c.moveTo(x + 1000, na + 200);
    c.printText(QStringLiteral("y-bar"));
  }
  c.moveTo(240, 5100);
  c.printText(QStringLiteral("w = width at pipe wall; I and A of the section alone."));
}
