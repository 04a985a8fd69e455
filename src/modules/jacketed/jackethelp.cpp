/*
 * Builds the four help windows of the jacketed pipe module on one shared base. The base
 * constructor sets title, font and size, stacks one wrapped label for each paragraph it is given
 * and ends with an OK button. The derived constructors only pass their name, caption, size and
 * paragraphs, so a change of layout belongs in the base and a change of wording in the class
 * concerned. The wording describes how the calculation behaves and has to change with it.
 */
#include "modules/jacketed/jackethelp.h"

#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "kit/twips.h"
#include "kit/ui/builder.h"
#include "kit/ui/menulink.h"

JacketHelp::JacketHelp(const char* name, const char* caption, double widthTwips, double heightTwips,
                       std::initializer_list<Text> texts)
    : kit::Form(QString::fromLatin1(name)) {
  setWindowTitle(QString::fromLatin1(caption));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(widthTwips);
  setHeightTwips(heightTwips);
  auto* lay = new QVBoxLayout(this);
  // There are 1440 twips to the inch, so the gap is a sixteenth of an inch, or 6 pixels at 96 dots
  // per inch.
  lay->setSpacing(kit::twipsToPixelsY(90));
  int n = 0;
  for (const Text& t : texts) {
    // Labels are numbered from 1 in paragraph order, so inserting a paragraph renames the ones
    // after it. The local array hides the constructor's name parameter and keeps the characters
    // alive while the label is built.
    const QByteArray name = "Label" + QByteArray::number(++n);
    auto* l = kit::build<QLabel>(this, {name.constData(), kit::Kind::Label, t.text, 0, 0, 0, 0,
                                        {.bold = t.heading ? kit::Face::Bold : kit::Face::Inherit, .wrap = true,
                                         .laidOut = true}});
    // A quarter of an inch, set as a margin of the label so that wrapped lines are indented along
    // with the first.
    if (t.indented) l->setContentsMargins(kit::twipsToPixelsX(360), 0, 0, 0);
    lay->addWidget(l);
  }
  // The stretch takes up the spare height, which keeps the button at the bottom when the text is
  // short.
  lay->addStretch();
  Command1 = kit::build<QPushButton>(this, {"Command1", kit::Kind::Button, "OK", 0, 0, 0, 0, {.laidOut = true}});
  // The row is created without a parent and is taken over by the main layout in addLayout. Its
  // leading stretch pushes the button to the right edge.
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(Command1);
  lay->addLayout(row);
  // Hiding keeps the window and its labels in existence, so it can be shown again without being
  // rebuilt.
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

// Centring is kept apart from the constructor, which sets the size but no position.
void JacketHelp::formLoad() { kit::centreOnMenu(this); }

// The first two paragraphs match stage 1, which uses nominal walls and can run alone as
// Chain::Execute1. The last one matters because the module does no external-pressure check: jacket
// pressure acts on the outside of the core, and the user has to verify that separately.
jktmainhelp::jktmainhelp()
    : JacketHelp(kName, "Karvell Help - Jacketed Pipe", 6216, 4824,
                 {{"Calculations under 'Compound Stiffness and Weight' are based on nominal wall excluding corrosion "
                   "allowance."},
                  {"Compound stiffness and weight calculations may be executed independently, avoiding inputting data "
                   "for aixial force evaluation."},
                  {"Stiffness data must be entered in addition to material properties in order to calculate axial "
                   "forces and stresses."},
                  {"External corrosion of the core pipe is not considered. If this is significant it may be added to "
                   "the internal corrosion allowance of the core pipe."},
                  {"NOTE !", false, true},
                  {"In a steam heated jacket system, the highest temperatures and consequently the largest expansion "
                   "will normally occur when started up with steam only, prior to flowing of the product in the core."},
                  {"It is essential to check out the collapse pressure of core pipe under jacket design and hydrotest "
                   "cases. Karvell's computation in accordance with ASME VIII Div. 1, section UG-28 may be applied"}}) {}

// The three equivalent values work only as a set: the wall gives the right inertia at the jacket's
// diameter, and the density puts the full weight on that pipe's metal area. For example, 100 kg/m
// on 10,000 mm2 needs 10,000 kg/m3. JacketEntry has no field for a support span, so the 3 m
// condition is left to the user.
jktstiffhelp::jktstiffhelp()
    : JacketHelp(kName, "Karvell Help - Compound Stiffness and Weight", 7032, 5004,
                 {{"This section is intended to assist with stress assessment of long runs of jacketed pipe."},
                  {"It avoids the need to model both core and jacket by deriving a compound stiffness and weight."},
                  {"Weight of all piping, contents  and insulation is computed. Stiffness includes both jacket and core "
                   "pipe but excludes stiffness of insulation. "},
                  {"The combined weight in kg/m (lb/ft) run of pipe will be calculated to aid support design. "},
                  {"In addition, values of pipe diameter (equal to the jacket OD), equivalent wall thickness and an "
                   "equivalent density will be provided. These values alone may be input to a stress analysis program "
                   "to simulate all elements of the jacket, core, all contents and all insulation, for instance to "
                   "establish loop sizes or to estimate pump loads without the need for complex coaxial pipe "
                   "modelling."},
                  {"Several conditions must be met to yield reliable results:"},
                  {"The primary interest must be global loads and approximate stresses.", true},
                  {"The wall thickness of the jacket must not be radically different to that of the core pipe.", true},
                  {"Core piping must be internally supported from the jacket at a maximum 3m span.", true}}) {}

// The sign rule here is the one doaxialoutput relies on: a force of -5000 N means a compressed
// core and a jacket in tension. The remark on pressure stress agrees with the buckling rows, which
// take the lock-in force and thermal stress alone.
jktaxialhelp::jktaxialhelp()
    : JacketHelp(kName, "Karvell Help - Axial loads, Stress and Buckling", 5868, 4980,
                 {{"Expansion rate may be entered directly to the spreadsheet or by clicking on 'Jacket' or 'Core' "
                   "buttons, it may be read from the internal data base for common materials. "},
                  {"The value of Young's Modulus used may be that at the operating / design temperature."},
                  {"A negative axial force or stress is compressive."},
                  {"Axial force due to thermal effects is equal and opposite in the jacket and core. The direction of "
                   "axial force given is that in the core pipe."},
                  {"Stresses given are due to axial thermal lock-in and pressure. Each must be added to B31.3 or other "
                   "Code defined stresses."},
                  {"Longitudinal pressure stresses are based on the corroded condition. Core pipe pressure stress "
                   "assumes no assistance from pressure in jacket pipe."},
                  {"Tensile pressure stress is not offset against compressive thermal stress. Thus the worst case for "
                   "buckling is not compromised."},
                  {"Weight stress is excluded here since spans are not known ."}}) {}

// PlateCase holds stresses from the line load and the annulus pressure at the plate's two edges,
// so the weld stress mentioned in the last paragraph is not among the figures shown.
jktstresshelp::jktstresshelp()
    : JacketHelp(kName, "Karvell Help - Plate Stresses", 5448, 3540,
                 {{"Many alternative design are available to close the end of a jacket and core pipe run. Commonly "
                   "used options include slip-on type reducing flange with the bolting pattern of the jacket pipe size "
                   "or a machined concentric reducer."},
                  {"The flat closure plate is the simplest and probably the highest stressed option and is thus "
                   "studied here."},
                  {"Calculations are based on an adaptation of Roark's Formulas for Stress and Strain (6th Edition)."},
                  {"Dependent upon the thermal gradient across rhe plate in the radial direction, a discontinuity "
                   "stress may be raised in the weld to the core or jacket."}}) {}
