#include "flange/en1591/en1591help.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "flange/input/flghelpfile.h"
#include "kit/ui/builder.h"
#include "kit/ui/controls.h"
#include "kit/ui/menulink.h"

using kit::Kind;

namespace {

struct Tab {
  const char* caption;
  std::initializer_list<const char*> notes;
};

const Tab kTabs[] = {
    {"General",
     {"EN 1591 and EN 13445 Annex G flange design methods are essentially the same. There are some differences in "
      "equations which may be due to errors or out of step editing. Where this is the case, the most onerous equation "
      "set is applied.",
      "All calculations are made in the corroded condition.",
      "The model used is stiffness based, including all elements of the flage assembly. In addition, stress limits "
      "are addressed. This is unlike the ASME VIII, PD 5500 etc method, which limits purely on a stress basis.",
      "The current analysis version assumes that connected flanges are essentially the same. Blind flanges and "
      "connections to rigid equipment will be added at a later date.",
      "The help file entitled 'Quick Start' gives step by step instructions in order to carry out an analysis of a "
      "standard weld neck type flange, making maximum use of the data bases employed in this software. Screen "
      "printing this is recommended.",
      "Weight of nuts, bolts and flange body is based on carbon steel."}},
    {"Dimensions",
     {"Area of flange ring, 'AF' is calculated including raised face if any, but does not consider loss of material "
      "due to an RTJ type ring groove, or bolt holes.",
      "If shell thickness 'es' is not entered, the calculation will assume that es = e1.",
      "If set to zero, the pressurised internal length 'ep' will be considered equal to flange ring thk. 'ef'.",
      "The value of   FG1min is based on the absolute (regardless of sign) maximum values for forces."}},
    {"Friction",
     {"Friction affects all bolting that is tightened with a wrench or torque wrench. This applies to the thread, and "
      "the area below the nut. Some form of lubrication is recommended.",
      "Friction factors that may be used:",
      "smooth, lubricate surfaces:   mu = 0.1 to 0.15\navrage (normal) conditions    mu = 0.15 to 0.25\nrough, dry "
      "surfaces               mu = 0.2 to 0.35"}},
    {"Quick Start",
     {"Select the required flange size and rating. Define the flange and gasket type.  Click on the flange body "
      "button to get to the input data spreadsheet.",
      "Most data cells will be completed by extraction from the data base. Complete the geometry by defining hub "
      "small end thickness (usually connected pipe wall). Note that when the small end thickness (e1) is entered, "
      "other related dimensions are updated.",
      "Click on the 'Materials data' button and defined the flange and bolt materials from the list provided, at the "
      "correct design temperature. Apply and close the material data base.",
      "Click on the 'Expansion data' button, define base and design temperatures, and select material for the flange "
      "body. 5.\tPress 'Execute' then copy the 'Unit Thermal Expansion' figure given. Paste this into the flange body "
      "spreadsheet., then define the flange body temperature itself.",
      "Click on the 'Bolts' spreadsheet and defined data source, e.g., standard metric, then defined the bolt size to "
      "suit the nominal diameter given from standard flange data. Also define whether  studbolts or shank bolts will "
      "be used. Select the appropriate bolt-up method. And define expansion coefficient and temperature as above. "
      "Bolt temperature is commonly less than flange temperature.",
      "Move to the 'Gasket' spreadsheet and select 'EN1591' as the data source, then choose the relevant type of "
      "gasket. Define the thickness if flat type. Define the expansion coefficient as above. If not available, use "
      "carbon steel with the same temperature as the flange body.",
      "Move to the 'Loads' spreadsheet and set the Design and Test' pressures and external loads if required.",
      "Now would be a good time to save your data.",
      "Press 'Execute' to carry out error checking and the analysis."}},
    {"Data Bases",
     {"Dimensional data from ASME B16.5, ASME B16.47A and ASME B16.47B is available.",
      "Materials properties from ASME B31.3 for common flange and bolt materials is available.",
      "Thermal expansion properties for common materials is available.",
      "Gasket data from EN 1591 Table G9 is available."}},
    {"Lap Joint",
     {"Terminology of lap joint flanges is varied. The assembly may be termed a 'Van Stone' or loose ring, or backing "
      "ring flange for instance.",
      "Geometry of these flanges is not currently included in the dimensional data bases. Consequently the user is "
      "advised to build up a library of commonly used sizes, for a given project.",
      "Currently calculations do not include the effects of variation in radius  r1.",
      "Weight of nuts, bolts and loose flange are based on carbon steel. Weight of the stub pipe is excluded.",
      "Refer to the Notes section on calculation of flange and loose backing ring rotations.",
      "The user is cautioned that this type flanged joint has a poor record in cyclic service."}},
    {"Rotation",
     {"Rotation of the integral flange ring due to bolt, gasket and pressure interaction over the whole body is "
      "calculated and used to derive the approximate edge clearance gap. A linear deflection is assumed over the span "
      "from gasket effective reaction diameter to the flange outside diameter.",
      "Rotation lap or backing ring flanges is similarly calculated utilising the respective stiffness of stub and "
      "backing ring. The compound effect of both is used to estimate the edge gap.   ",
      "Deflections of the lap joint stub face and backing ring are based on the effective gasket reaction diameter "
      "d7, which may vary dependent upon load case.The value of d7 is obtained by iteration of d7 between d7min and "
      "d7max, and finding the lowest average (phiF) and (phiL) load ratio for each load case."}},
    {"Load Limits",
     {"A lower value of bolt load limit of 0.3 is recommended. A value below this figure suggests that the bolt "
      "number or nett area is excessively large."}},
    {"Blank Flanges",
     {"Caclulation of blank or blind flange thickness and its effect on a connected flange will be added at a later "
      "date."}},
    {"Not used", {}},
};

}  // namespace

EN1591notes::EN1591notes() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("EN 1591 / EN 13445 Notes"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  QGroupBox *Frame3 = nullptr, *Frame1 = nullptr, *Frame4 = nullptr;
  SSTab1 = kit::adopt(new QTabWidget(this), {"SSTab1", Kind::Own, "", 120, 120, 7095, 6495,
                                             {.accessible = "EN 1591 notes"}});
  for (const Tab& t : kTabs) {
    auto* page = new QWidget;
    auto* lay = new QVBoxLayout(page);
    for (const char* note : t.notes) {
      auto* l = new QLabel(QString::fromLatin1(note), page);
      l->setWordWrap(true);
      lay->addWidget(l);
    }
    if (QLatin1String(t.caption) == QLatin1String("General")) {
      auto* extra = new QGroupBox(QStringLiteral("Extra Help"), page);
      extra->setObjectName(QStringLiteral("Frame2"));
      auto* el = new QVBoxLayout(extra);
      auto* text = new QLabel(
          QStringLiteral("Click to access gasket, bolt and other data from ASME VIII and PD 5500 Flange Design Help "
                         "file"),
          extra);
      text->setWordWrap(true);
      Command2 = new QPushButton(QStringLiteral("Help"), extra);
      Command2->setObjectName(QStringLiteral("Command2"));
      el->addWidget(text);
      el->addWidget(Command2, 0, Qt::AlignLeft);
      lay->addWidget(extra);
    }
    lay->addStretch();
    SSTab1->addTab(page, QString::fromLatin1(t.caption));
  }
  kit::build(this, {
      {"Command1", Kind::Button, "OK", 6360, 6720, 855, 495, {}, &Command1},
      {"Frame3", Kind::Frame, "Input error check", 120, 7440, 2175, 615, {}, &Frame3},
      {"Optdoerror", Kind::Option, "Enable", 120, 240, 960, 255, {.in = "Frame3", .checked = true}, &Optdoerror},
      {"Optnoerror", Kind::Option, "Disable", 1080, 240, 1020, 255, {.in = "Frame3"}, &Optnoerror},
      {"Frame1", Kind::Frame, "Execution error code traps", 2520, 7440, 2175, 615, {}, &Frame1},
      {"optEnable", Kind::Option, "Enable ", 120, 240, 960, 255, {.in = "Frame1", .checked = true}, &optEnable},
      {"optdisable", Kind::Option, "Disable ", 1080, 240, 1020, 255, {.in = "Frame1"}, &optdisable},
      {"Frame4", Kind::Frame, "Show iteration steps", 4800, 7440, 2415, 615, {}, &Frame4},
      {"Optshow", Kind::Option, "Show", 120, 240, 900, 255, {.in = "Frame4"}, &Optshow},
      {"Opthide", Kind::Option, "Hide", 1080, 240, 900, 255, {.in = "Frame4", .checked = true}, &Opthide},
  });
  setWidthTwips(7404);
  setHeightTwips(8412);
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
  connect(Command2, &QPushButton::clicked, this, [] {
    auto* h = kit::form<flghelpfile>();
    h->setFrom(QStringLiteral("en1"));
    h->show();
    h->raise();
  });
}

void EN1591notes::formLoad() {
  kit::centreOnMenu(this);
  optdisable->setValue(true);
}

EN1591factorchelp::EN1591factorchelp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Karvell Help"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  kit::build(this, {
      {"Label1", Kind::Label, "DEFINITION OF FACTOR C", 840, 360, 2655, 255,
       {.align = Qt::AlignCenter, .back = 0xFFFF80, .shape = QFrame::Box}},
      {"Label2", Kind::Label,
       "Factor C affects the calculation of load limit ratios for bolts and takes account of torque applied.", 120,
       960, 4215, 495, {.wrap = true}},
      {"Label3", Kind::Label,
       "C = 1.00        If small plastic deformations of the bolt are acceptable, as would be the case with a ductile "
       "material with a specified elongation to rupture of at least 10%.",
       120, 1680, 4215, 735, {.wrap = true}},
      {"Label4", Kind::Label,
       "C = 1.333     If strictly elastic behaviour is required, as would be the case with for instance, strain "
       "hardened bolts.",
       120, 2640, 4095, 615, {.wrap = true}},
      {"Label5", Kind::Label,
       "C = 0.00      If the bolts are assembled without torque, such as by hydraulic tensioning.", 120, 3600, 4215,
       495, {.wrap = true}},
      {"Command1", Kind::Button, "OK", 3600, 4080, 615, 495, {}, &Command1},
  });
  setWidthTwips(4404);
  setHeightTwips(4692);
  connect(Command1, &QPushButton::clicked, this, &QWidget::close);
}

void EN1591factorchelp::formLoad() { kit::centreOnMenu(this); }
