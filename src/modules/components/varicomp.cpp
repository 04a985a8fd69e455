#include "modules/components/varicomp.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/reportpage.h"
#include "datafiles/filemanager.h"
#include "kit/ui/celltext.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/canvas.h"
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
#include "kit/val.h"
#include "modules/components/componentscaptionscalc.h"
#include "modules/components/componentspictures.h"
#include "tables/pipedata/pipedata.h"

using kit::Kind;
using components::Component;

namespace {

constexpr int kCyan = 0xFFFF00;   // RGB 0, 255, 255
constexpr int kGrey = 0xC0C0C0;   // RGB 192, 192, 192
constexpr int kWhite = 0xFFFFFF;

const char* const kTitle1 = "Project / Description:";
const char* const kTitle2 = "Calculation Details:";

// The 36 input fields in the order Clear empties them.
const char* const kFieldNames[36] = {
    "dhin",   "thin",   "ehin",   "shin",   "tolhin", "pin",    "win",       "bradin",    "bangin",
    "mitrin", "ttin",   "etin",   "stin",   "toltin", "dsin",   "tsin",      "esin",      "ssin",
    "tolsin", "cain",   "lentin", "largei", "largea", "largey", "smalli",    "smalla",    "smally",
    "largedist", "smalldist", "conedist", "ymodl", "ymodt", "ymods", "ringstr", "ringmod", "axforces"};

void setBack(QWidget* w, int bgr, QPalette::ColorRole role) {
  QPalette p = w->palette();
  p.setColor(role, kit::colourOf(bgr));
  w->setPalette(p);
}

void setButtonFace(QPushButton* b, int bgr) {
  if (bgr < 0) {
    b->setPalette(QPalette());
    b->setAutoFillBackground(false);
    return;
  }
  setBack(b, bgr, QPalette::Button);
  b->setAutoFillBackground(true);
}

kit::CanvasDrawing fitted(void (*draw)(kit::Canvas&), double w, double h) {
  return [draw, w, h](kit::Canvas& c) {
    c.setScale(0, 0, w, h);
    draw(c);
  };
}

const char* code(Component c) {
  switch (c) {
    case Component::Blind: return "blind";
    case Component::Cap: return "cap";
    case Component::Mitre: return "mitre";
    case Component::Red: return "red";
    case Component::None: break;
  }
  return "";
}

}  // namespace

// ---- Varicomp ---------------------------------------------------------------------

Varicomp::Varicomp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Various Large Component Design - Internal Pressure"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12000);
  setHeightTwips(8750);
  buildControls();
  connectHandlers();
  declareRanges();
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
}

void Varicomp::declareRanges() {
  using Q = kit::Quantity;
  using U = kit::Unit;
  const bool si = !opteng->value();
  const Component c = component();
  const kit::FieldRange length{Q::Length, U::Mm, U::In}, allowance{Q::Allowance, U::Mm, U::In};
  const kit::FieldRange percent{.quantity = Q::MillTolerance, .adviceBelow = kit::kToleranceInPercent};
  // The rings' and the ends' moduli are typed in MPa x 10^3 (GPa) or psi x 10^6.
  const kit::FieldRange modulus{Q::Modulus, U::GPa, U::Msi};
  const auto band = [](double lo, double hi, bool loOpen) { return kit::Band{lo, hi, loOpen, false}; };
  const auto set = [](std::initializer_list<QLineEdit*> fields, const kit::FieldRange& r) {
    for (QLineEdit* f : fields) kit::setFieldRange(f, r);
  };
  set({largey, smally, largedist, smalldist, conedist}, length);
  // Walls as a conical reducer's and its cylinders' (thin ducts to
  // heavy-wall reactors, at most 1 m), the cone's length as a conical
  // reducer's (at most 30 m): a wall or length typed a thousand times over
  // is refused.
  set({thin, ttin, tsin}, {Q::ConeWall, U::Mm, U::In});
  set({lentin}, {Q::ConeDimension, U::Mm, U::In});
  // Diameters of caps, mitres and reducers: NPS 1/2 to the largest vessels
  // and penstocks; a mitre's radius as any bend's.
  const kit::FieldRange diameter{Q::ComponentDiameter, U::Mm, U::In};
  set({dhin, dsin}, diameter);
  set({bradin}, {Q::BendRadius, U::Mm, U::In});
  // B31.3 302.3.3/302.3.4, VIII-1 UW-12: a quality or joint factor is at most 1.
  set({ehin, etin, esin}, {Q::Efficiency});
  // The allowables of the shell, cone, small end and ring.
  set({shin, stin, ssin, ringstr}, {Q::AllowableStress, U::MPa, U::Psi_S});
  // B31.3 302.3.5(e): W from 0.5 to 1.0.
  set({win}, {Q::WeldReduction});
  // 304.5.3, UG-32, 304.2.3 and Appendix 1 are all for internal pressure.
  // K306.3 permits no mitre in high pressure piping, which starts where
  // B16.5 Class 2500 ends (6,250 psig, 431 bar, at the most): a mitre's
  // pressure typed ten times over (or a thousand) is refused.
  kit::FieldRange pressure{Q::InternalPressure, U::Bar, U::Psi};
  if (c == Component::Mitre) pressure.own = band(0, si ? 431 : 6250, false);
  set({pin}, pressure);
  set({cain}, allowance);
  // A blind's tolhin holds the gasket diameter Dg.
  set({tolhin}, c == Component::Blind ? diameter : Option4->value() ? percent : allowance);
  set({toltin}, Option6->value() ? percent : allowance);
  set({tolsin}, Option1->value() ? percent : allowance);
  set({mitrin}, {Q::Count});
  set({ymodl, ymodt, ymods, ringmod}, modulus);
  // A stiffener ring's section: from a 25 x 6 mm bar (150 mm2) to the ring
  // girders of the largest columns and penstocks (about 1 m by 100 mm,
  // 1e5 mm2); 2e5 mm2 (310 in2) is past any, so a section typed a thousand
  // times over is refused.
  kit::FieldRange ringArea{Q::Area, U::Mm2, U::In2};
  ringArea.own = band(0, si ? 2.0e5 : 310, false);
  set({largea, smalla}, ringArea);
  // Plausibility: a ring's second moment of area up to 10 m4 (2.4e7 in4);
  // no stiffener of a piping reducer comes near.
  kit::FieldRange inertia{.si = U::Mm4, .eng = U::In4};
  inertia.own = band(0, si ? 1.0e13 : 2.4e7, false);
  set({largei, smalli}, inertia);
  // Appendix 1-5's axial load per length of circumference, pressure
  // excluded, up to 8 kN per mm (45,700 lbf/in.) either way: the dead
  // weight and seismic moment (0.3 g) of the largest columns and reactors,
  // 2,000 to 3,000 t on 5 to 10 m, come to about 6 kN/mm at their base
  // (W / (pi D) + 4 M / (pi D^2)), less at a cone higher up.
  kit::FieldRange load{.si = U::NPerMm, .eng = U::LbfPerIn};
  load.own = si ? kit::Band{-8.0e3, 8.0e3, false, false} : kit::Band{-4.57e4, 4.57e4, false, false};
  set({axforces}, load);
  // bangin holds the reducer's large-end axial load, else the mitre angle.
  // B31.3 304.2.3 with 306.3.2/306.3.3: the change of direction at a joint,
  // alpha = 2 theta, is at most 90 deg (45 deg outside Category D), so
  // theta is at most 45 deg; at theta = 0 there is no mitre and eq. (5)
  // divides by tan theta. The CEN draft's 6.2.3 takes the same equations.
  kit::FieldRange theta;
  theta.own = band(0, 45, true);
  set({bangin}, c == Component::Red ? load : theta);
}

QLabel* Varicomp::label(const char* name) const { return kit::control<QLabel>(this, name); }

void Varicomp::buildControls() {
  const kit::Look bold{.bold = kit::Face::Bold};
  kit::build(this, {
      {"Label135", Kind::Label, "Select the component to design:", 240, 120, 3600, 255, bold},
      {"cmdblind", Kind::Button, "Line Blind", 240, 400, 1095, 375, {}, &cmdblind},
      {"Cmdcap", Kind::Button, "End Cap", 1440, 400, 1095, 375, {}, &Cmdcap},
      {"cmdmitre", Kind::Button, "Mitre Bend", 2640, 400, 1095, 375, {}, &cmdmitre},
      {"Cmdred", Kind::Button, "Reducer", 240, 400, 1095, 375,
       {.tip = "See stand-alone program", .hidden = true, .disabled = true}, &Cmdred},
      {"Frame3", Kind::Frame, "Design Code", 240, 840, 2055, 855, {}, &Frame3},
      {"Frame1", Kind::Frame, "Units", 2400, 840, 1500, 855, {}, &Frame1},
      {"Label62", Kind::Label, "", 240, 1800, 7080, 495, {.accessible = "Component title", .bold = kit::Face::Bold,
                                                          .wrap = true}, &Label62},
      {"activebutton", Kind::Label, "", 0, 0, 100, 100, {.hidden = true}, &activebutton},
      {"comptype", Kind::Label, "comptype", 0, 0, 100, 100, {.hidden = true}, &comptype},
      {"Framecommon", Kind::Frame, "Input Data", 240, 2400, 3135, 4860, {.hidden = true}, &Framecommon},
      {"Framered", Kind::Frame, "", 3480, 2400, 3840, 4860, {.hidden = true}, &Framered},
      {"Frame10", Kind::Frame, "Reinforcement", 5640, 120, 1695, 975, {.hidden = true}, &Frame10},
      {"Frame5", Kind::Frame, "Tolerance", 3960, 120, 1635, 975, {.disabled = true}, &Frame5},
      {"filename", Kind::Label, "filename", 240, 7320, 7080, 255, {.accessible = "File name"}, &filename},
      {"titl1", Kind::Field, kTitle1, 240, 7680, 5175, 285,
       {.accessible = "Report title line 1", .range = {kit::Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, kTitle2, 240, 8040, 5175, 285,
       {.accessible = "Report title line 2", .range = {kit::Quantity::Text}}, &titl2},
      {"Command7", Kind::Button, "Execute", 5640, 7680, 1095, 615, {.disabled = true}, &Command7},
      {"Command6", Kind::Button, "", 6840, 7680, 615, 615,
       {.accessible = "Print", .tip = "Print a hard copy", .disabled = true}, &Command6},
      {"Command4", Kind::Button, "", 7560, 7680, 615, 615, {.accessible = "Read file", .tip = "Read file"},
       &Command4},
      {"Command5", Kind::Button, "", 8280, 7680, 615, 615, {.accessible = "Save file", .tip = "Save file"},
       &Command5},
      {"calc", Kind::Button, "", 9000, 7680, 615, 615, {.accessible = "Calculator"}, &calc},
      {"Command2", Kind::Button, "Clear", 9720, 7680, 1095, 615, {}, &Command2},
  });
  Command6->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  Command4->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  Command5->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  calc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));

  kit::build(Frame3, {
      {"Optasme", Kind::Option, "ASME VIIII / B31.3", 120, 240, 1875, 255, {.checked = true}, &Optasme},
      {"Optcen", Kind::Option, "BS EN 13480", 120, 540, 1875, 255, {.disabled = true}, &Optcen},
  });
  kit::build(Frame1, {
      {"Optsi", Kind::Option, "SI Units", 90, 240, 1380, 255, {.checked = true}, &Optsi},
      {"opteng", Kind::Option, "English Units", 90, 540, 1380, 255, {}, &opteng},
  });
  kit::build(Frame10, {
      {"Option2", Kind::Option, "Yes", 120, 240, 615, 255, {.accessible = "Reinforcement Yes", .checked = true},
       &Option2},
      {"Option8", Kind::Option, "No", 120, 540, 615, 255, {.accessible = "Reinforcement No"}, &Option8},
      {"Cmdrf", Kind::Button, "Show", 840, 360, 735, 375, {.accessible = "Stiffener details"}, &Cmdrf},
  });
  kit::build(Frame5, {
      {"Label29", Kind::Label, "Select (dimension) ", 60, 240, 1500, 255},
      {"Command10", Kind::Button, "Change", 120, 540, 735, 330, {.accessible = "Tolerance Change"}, &Command10},
      {"Label31", Kind::Label, "or (%)", 900, 600, 555, 255},
      {"Frametolbig", Kind::Frame, "Frame2", 120, 960, 1335, 975, {}, &Frametolbig},
      {"Frame4", Kind::Frame, "", 120, 2040, 1335, 975, {}, &Frame4},
      {"Frame7", Kind::Frame, "", 120, 3120, 1335, 975, {}, &Frame7},
  });
  kit::build(Frametolbig, {
      {"Option4", Kind::Option, "%", 120, 240, 1095, 255, {.accessible = "Tolerance in percent", .checked = true},
       &Option4},
      {"Option5", Kind::Option, "mm.", 120, 600, 1095, 255, {.accessible = "Tolerance as a length"}, &Option5},
  });
  kit::build(Frame4, {
      {"Option6", Kind::Option, "%", 120, 240, 1095, 255,
       {.accessible = "Taper tolerance in percent", .checked = true}, &Option6},
      {"Option7", Kind::Option, "mm.", 120, 600, 1095, 255, {.accessible = "Taper tolerance as a length"}, &Option7},
  });
  kit::build(Frame7, {
      {"Option1", Kind::Option, "%", 120, 240, 1095, 255,
       {.accessible = "Small end tolerance in percent", .checked = true}, &Option1},
      {"Option3", Kind::Option, "mm.", 120, 600, 1095, 255,
       {.accessible = "Small end tolerance as a length"}, &Option3},
  });

  // Framecommon: caption, field, unit per row.
  struct In {
    const char *label, *caption, *field, *unit;
    double top;
    QLineEdit** slot;
  };
  const In common[] = {
      {"Label2", "Pipe Outside Dia.   D:", "dhin", "label10", 480, &dhin},
      {"Label3", "Wall Thickness       t:", "thin", "Label9", 840, &thin},
      {"Label4", "Quality Factor          E:", "ehin", nullptr, 1560, &ehin},
      {"Label5", "Allowable Stress      S:", "shin", "Label12", 1920, &shin},
      {"Label6", "Tolerance           tolh:", "tolhin", "Label13", 2280, &tolhin},
      {"Label138", "Weld Creep factor  W", "win", nullptr, 2640, &win},
      {"Label7", "Design Pressure      P:", "pin", "Label14", 3000, &pin},
      {"Label46", "Corrosion Allw.      ca:", "cain", "Label47", 3360, &cain},
      {"Label21", "Bend radius            R:", "bradin", "Label22", 3720, &bradin},
      {"Label8", "Bend Angle       theta:", "bangin", "Label15", 4080, &bangin},
      {"Label16", "No. of Mitre Cuts", "mitrin", nullptr, 4440, &mitrin},
  };
  kit::RowList c;
  c.add("Label1", Kind::Label, "Large End:", 120, 200, 1695, 255, {.bold = kit::Face::Bold, .hidden = true});
  for (const In& r : common) {
    c.add(r.label, Kind::Label, r.caption, 120, r.top, 1800, 255, {.prompts = r.field});
    c.add(r.field, Kind::Field, "", 1860, r.top - 30, 700, 285, {}, {}, r.slot);
    if (r.unit)
      c.add(r.unit, Kind::Label, "", 2600, r.top, 500, 255, {},
            QString::fromLatin1(r.caption).simplified() + QStringLiteral(" unit"));
  }
  c.add("Command8", Kind::Button, "Standard", 1860, 1180, 800, 300, {.accessible = "Standard pipe"}, {},
        &Command8);
  c.build(Framecommon);

  const In taper[] = {
      {"Label18", "Thk.", "ttin", "Label30", 480, &ttin},
      {"Label48", "Len. ", "lentin", "Label49", 840, &lentin},
      {"Label20", "Etpr:", "etin", nullptr, 1200, &etin},
      {"Label24", "Stpr:", "stin", "Label32", 1560, &stin},
      {"Label26", "tolt:", "toltin", "Label33", 1920, &toltin},
  };
  const In small[] = {
      {"Label19", "Ds:", "dsin", "Label34", 480, &dsin},
      {"Label28", "ts:", "tsin", "Label35", 840, &tsin},
      {"Label23", "Es:", "esin", nullptr, 1560, &esin},
      {"Label25", "Ss:", "ssin", "Label37", 1920, &ssin},
      {"Label27", "tols:", "tolsin", "Label38", 2280, &tolsin},
  };
  const In lower[] = {
      {"Label68", "Young's Mod.:  Large", "ymodl", "Label73", 2760, &ymodl},
      {"Label85", "Taper:", "ymodt", "Label83", 3060, &ymodt},
      {"Label86", "Small:", "ymods", "Label84", 3360, &ymods},
      {"Label87", "Axial Load, Small End", "axforces", "Label88", 3720, &axforces},
  };
  kit::RowList r;
  r.add("Label11", Kind::Label, "Taper Portion:", 120, 200, 1695, 255, {.bold = kit::Face::Bold});
  r.add("Label17", Kind::Label, "Small End:", 1980, 200, 1695, 255, {.bold = kit::Face::Bold});
  auto rows = [&r](const In* in, int n, double left, double capW, const char* prefix) {
    for (int i = 0; i < n; ++i) {
      const In& x = in[i];
      r.add(x.label, Kind::Label, x.caption, left, x.top, capW, 255, {.prompts = x.field});
      // "Thk." alone does not say which end: the column heading goes first.
      r.add(x.field, Kind::Field, "", left + capW, x.top - 30, 735, 285, {},
            QString::fromLatin1(prefix) + QString::fromLatin1(x.caption).simplified(), x.slot);
      if (x.unit)
        r.add(x.unit, Kind::Label, "", left + capW + 780, x.top, 1000 - 375, 255, {},
              QString::fromLatin1(prefix) + QString::fromLatin1(x.caption).simplified() + QStringLiteral(" unit"));
    }
  };
  rows(taper, 5, 120, 480, "Taper ");
  rows(small, 5, 1980, 420, "Small end ");
  for (const In& x : lower) {
    r.add(x.label, Kind::Label, x.caption, 120, x.top, 1800, 255, {.prompts = x.field});
    r.add(x.field, Kind::Field, "", 1980, x.top - 30, 735, 285, {}, {}, x.slot);
    r.add(x.unit, Kind::Label, "", 2760, x.top, 1000, 255, {},
          QString::fromLatin1(x.caption).simplified() + QStringLiteral(" unit"));
  }
  r.add("Command9", Kind::Button, "Standard", 2400, 1180, 800, 300, {.accessible = "Standard pipe, small end"}, {},
        &Command9);
  r.add("Label136", Kind::Label, "Axial load is per unit length of pipe wall. Tensile is +ve", 120, 4080, 3600,
        495, {.wrap = true});
  r.build(Framered);
  // Stiffener details over the input frames.
  kit::build(this, {{"Frame11", Kind::Frame, "Stiffener details", 1680, 1980, 7335, 5235, {.opaque = true, .hidden = true},
                     &Frame11}});
  const kit::Look off{.disabled = true};
  kit::build(Frame11, {
      {"Label89", Kind::Label, "Stiffener Rings:", 120, 240, 1600, 255, bold},
      {"Label92", Kind::Label, "Inertia", 1800, 240, 855, 255, off},
      {"Label94", Kind::Label, "Area", 2760, 240, 855, 255},
      {"Label96", Kind::Label, "Neutral axis     'y' dim.", 3720, 240, 1695, 255, off},
      {"Label93", Kind::Label, "", 1800, 480, 855, 255, {.accessible = "Inertia unit", .disabled = true}},
      {"Label95", Kind::Label, "", 2760, 480, 855, 255, {.accessible = "Area unit"}},
      {"Label97", Kind::Label, "", 3720, 480, 855, 255, {.accessible = "Neutral axis unit", .disabled = true}},
      {"Label90", Kind::Label, "Large end:", 120, 780, 1600, 255},
      {"largei", Kind::Field, "", 1800, 750, 855, 285, {.accessible = "Large end Inertia", .disabled = true},
       &largei},
      {"largea", Kind::Field, "", 2760, 750, 855, 285, {.accessible = "Large end Area"}, &largea},
      {"largey", Kind::Field, "", 3720, 750, 855, 285, {.accessible = "Large end Neutral axis", .disabled = true},
       &largey},
      {"Label91", Kind::Label, "Small End:", 120, 1140, 1600, 255},
      {"smalli", Kind::Field, "", 1800, 1110, 855, 285, {.accessible = "Small end Inertia", .disabled = true},
       &smalli},
      {"smalla", Kind::Field, "", 2760, 1110, 855, 285, {.accessible = "Small end Area"}, &smalla},
      {"smally", Kind::Field, "", 3720, 1110, 855, 285, {.accessible = "Small end Neutral axis", .disabled = true},
       &smally},
      {"Label98", Kind::Label, "Dist. from weld to stiffener:  Large end:", 120, 1560, 2980, 255,
       {.prompts = "largedist", .disabled = true}},
      {"largedist", Kind::Field, "", 3180, 1530, 735, 285, {.disabled = true}, &largedist},
      {"Label100", Kind::Label, "", 3960, 1560, 555, 255, {.accessible = "Large end distance unit"}},
      {"Label99", Kind::Label, "Small end:", 2220, 1920, 880, 255, {.prompts = "smalldist", .disabled = true}},
      {"smalldist", Kind::Field, "", 3180, 1890, 735, 285, {.disabled = true}, &smalldist},
      {"Label101", Kind::Label, "", 3960, 1920, 555, 255, {.accessible = "Small end distance unit"}},
      {"Label102", Kind::Label, "Max. distance to stiffener along cone:", 120, 2280, 2980, 255,
       {.prompts = "conedist", .disabled = true}},
      {"conedist", Kind::Field, "", 3180, 2250, 735, 285, {.disabled = true}, &conedist},
      {"Label103", Kind::Label, "", 3960, 2280, 555, 255, {.accessible = "Cone distance unit"}},
      {"Label104", Kind::Label, "(Measured along cone surface)", 120, 2520, 2980, 255},
      {"Label106", Kind::Label, "Reinforcing ring: Allowable stress:", 120, 2880, 2980, 255, {.prompts = "ringstr"}},
      {"ringstr", Kind::Field, "", 3180, 2850, 735, 285, {}, &ringstr},
      {"Label108", Kind::Label, "", 3960, 2880, 1000, 255, {.accessible = "Ring allowable stress unit"}},
      {"Label107", Kind::Label, "Young's Modulus:", 120, 3240, 2980, 255, {.prompts = "ringmod"}},
      {"ringmod", Kind::Field, "", 3180, 3210, 735, 285, {}, &ringmod},
      {"Label109", Kind::Label, "", 3960, 3240, 1000, 255, {.accessible = "Ring modulus unit"}},
      {"Picstiffener", Kind::Picture, "", 5520, 240, components::kStiffenerW, components::kStiffenerH,
       {.accessible = "Stiffener section sketch", .back = kWhite, .shape = QFrame::Box}, &Picstiffener},
      {"Frame12", Kind::Frame, "Factor: 1 - (delta/alpha)", 120, 3600, 3480, 735, {}, &Frame12},
      {"Command11", Kind::Button, "Hide This", 4200, 3840, 1095, 375, {}, &Command11},
      {"Label111", Kind::Label,
       "Note !!!     Fields not currently accessible are not required for internal pressure.\nThese fields are "
       "reserved for external pressure calculations, to be added at a later issue of Karvell.",
       120, 4380, 5295, 780, {.wrap = true}},
  });
  Picstiffener->setDrawing(fitted(&components::drawStiffener, components::kStiffenerW, components::kStiffenerH));
  kit::build(Frame12, {
      {"Option10", Kind::Option, "Include", 120, 240, 975, 255, {.checked = true}, &Option10},
      {"Option9", Kind::Option, "Exclude", 1080, 240, 945, 255, {}, &Option9},
      {"Label110", Kind::Label, "Refer to Help File ", 2040, 240, 1400, 255},
  });

  // Sketches, one shown at a time.
  auto sketch = [this](const char* name, const char* accessible, kit::CanvasDrawing d) {
    auto* p = kit::build<kit::PictureBox>(this, {name, Kind::Picture, "", 7440, 720, components::kSketchWidth,
                                                 components::kSketchHeight,
                                                 {.accessible = accessible, .back = kWhite, .shape = QFrame::Box,
                                                  .hidden = true}});
    p->setDrawing(std::move(d));
    return p;
  };
  using components::kSketchHeight;
  using components::kSketchWidth;
  Picb313blind = sketch("Picb313blind", "Line blind sketch", fitted(&components::drawBlind, kSketchWidth, kSketchHeight));
  Picb313cap = sketch("Picb313cap", "Elliptical cap sketch", fitted(&components::drawCap, kSketchWidth, kSketchHeight));
  Picb313mitre = sketch("Picb313mitre", "Mitre bend sketch", [](kit::Canvas& c) {
    c.setScale(0, 0, kSketchWidth, kSketchHeight);
    components::drawMitre(c, false);
  });
  Piccenmitre = sketch("Piccenmitre", "CEN mitre bend sketch", [](kit::Canvas& c) {
    c.setScale(0, 0, kSketchWidth, kSketchHeight);
    components::drawMitre(c, true);
  });
  picb313red = sketch("picb313red", "Reducer sketch", fitted(&components::drawReducer, kSketchWidth, kSketchHeight));

  // In-window results.
  kit::build(this, {
      {"Frame6", Kind::Frame, "Results - Blind", 7440, 4680, 4335, 2535, {.hidden = true}, &Frame6},
      // Taller than the other results frames by the cap's range note.
      {"Frame2", Kind::Frame, "Results - Cap", 7440, 4680, 4335, 2895, {.hidden = true}, &Frame2},
      {"Frame8", Kind::Frame, "Results Summary - Mitre ", 7440, 4680, 4335, 2535, {.hidden = true}, &Frame8},
  });
  kit::build(Frame6, {
      {"Label39", Kind::Label, "", 120, 300, 4095, 255, {.accessible = "Blind note"}},
      {"Picture3", Kind::Picture, "", 600, 840, components::kBlindBoxW, components::kBlindBoxH,
       {.accessible = "Blind results", .back = kWhite, .shape = QFrame::Box}, &Picture3},
  });
  Picture3->setDrawing(fitted(&components::drawBlindFormula, components::kBlindBoxW, components::kBlindBoxH));
  kit::build(Picture3, {
      {"Label36", Kind::Label, "", 120, 780, 1700, 255, {.accessible = "Minimum thickness caption", .back = kWhite}},
      {"Label40", Kind::Label, "", 1860, 780, 735, 255,
       {.back = kWhite, .heard = {.row = "Label36", .unit = "Label42"}}},
      {"Label42", Kind::Label, "", 2640, 780, 435, 255, {.accessible = "Minimum thickness unit", .back = kWhite}},
  });
  kit::build(Frame2, {
      {"Label41", Kind::Label, "", 120, 300, 4095, 255, {.accessible = "Cap note"}},
      {"Picture1", Kind::Picture, "", 240, 600, components::kCapBox1W, components::kCapBox1H,
       {.accessible = "Cap radii", .back = kWhite, .shape = QFrame::Box}, &Picture1},
      {"Picture2", Kind::Picture, "", 240, 1440, components::kCapBox2W, components::kCapBox2H,
       {.accessible = "Cap thickness", .back = kWhite, .shape = QFrame::Box}, &Picture2},
      {"capnote", Kind::Label, "", 120, 2460, 4095, 390, {.accessible = "Cap range note", .wrap = true, .hidden = true}},
  });
  Picture1->setDrawing(fitted(&components::drawCapRows, components::kCapBox1W, components::kCapBox1H));
  Picture2->setDrawing(fitted(&components::drawCapFormula, components::kCapBox2W, components::kCapBox2H));
  const kit::Look onWhite{.back = kWhite};
  kit::build(Picture1, {
      {"Label59", Kind::Label, "Inside dia.", 60, 0, 1100, 245, onWhite},
      {"Label60", Kind::Label, "Spherical rad.", 60, 245, 1100, 245, onWhite},
      {"Label61", Kind::Label, "Knuckle rad.", 60, 490, 1100, 245, onWhite},
      {"Label50", Kind::Label, "=", 2280, 0, 150, 245, onWhite},
      {"Label43", Kind::Label, "=", 2280, 245, 150, 245, onWhite},
      {"Label44", Kind::Label, "=", 2280, 490, 150, 245, onWhite},
      {"Label45", Kind::Label, "", 2460, 0, 855, 245,
       {.accessible = "Inside dia.", .back = kWhite, .heard = {.row = "Label59", .unit = "Label55"}}},
      {"Label52", Kind::Label, "", 2460, 245, 855, 245,
       {.accessible = "Spherical rad.", .back = kWhite, .heard = {.row = "Label60", .unit = "Label56"}}},
      {"Label53", Kind::Label, "", 2460, 490, 855, 245,
       {.accessible = "Knuckle rad.", .back = kWhite, .heard = {.row = "Label61", .unit = "Label57"}}},
      {"Label55", Kind::Label, "", 3360, 0, 555, 245, {.accessible = "Inside dia. unit", .back = kWhite}},
      {"Label56", Kind::Label, "", 3360, 245, 555, 245, {.accessible = "Spherical rad. unit", .back = kWhite}},
      {"Label57", Kind::Label, "", 3360, 490, 555, 245, {.accessible = "Knuckle rad. unit", .back = kWhite}},
  });
  kit::build(Picture2, {
      {"Label51", Kind::Label, "tmin =", 120, 660, 735, 255, onWhite},
      {"Label54", Kind::Label, "", 900, 660, 855, 255,
       {.accessible = "tmin", .back = kWhite, .heard = {.row = "Label51", .unit = "Label58"}}},
      {"Label58", Kind::Label, "", 1800, 660, 555, 255, {.accessible = "tmin unit", .back = kWhite}},
  });
  struct Sum {
    const char *cap, *value, *unit;
    const char* name;
    double top;
  };
  kit::RowList s;
  s.add("Label69", Kind::Label, "", 120, 240, 4095, 450, {.wrap = true}, "Verdict");
  s.add("Label70", Kind::Label, "", 120, 690, 4095, 255, {.wrap = true}, "Stop message");
  const Sum sums[] = {{"Label63", "Label67", "Label71", "Max Allowable Pressure", 960},
                      {"Label64", "Label74", "Label77", "Minimum wall thk.", 1200},
                      {"Label65", "Label75", "Label78", "Minimum rad. R1", 1440},
                      {"Label66", "Label76", "Label79", "Third geometry row", 1680}};
  for (const Sum& x : sums) {
    const QString n = QString::fromLatin1(x.name);
    s.add(x.cap, Kind::Label, "", 120, x.top, 1900, 255, {}, n + QStringLiteral(" caption"));
    s.add(x.value, Kind::Label, "", 2040, x.top, components::kSummaryValueTwips, 255,
          {.heard = {.row = x.cap, .unit = x.unit}}, n);
    s.add(x.unit, Kind::Label, "", 2940, x.top, 700, 255, {}, n + QStringLiteral(" unit"));
  }
  s.add("Label72", Kind::Label, "Stress Intens. Factors:", 120, 1980, 1900, 255, bold);
  s.add("Label80", Kind::Label, "", 2040, 1980, 2175, 255, {.heard = {.row = "Label72", .unit = ""}}, "Spacing");
  s.add("Label81", Kind::Label, "", 120, 2220, 1900, 255, {}, "Stress intensification caption");
  s.add("Label82", Kind::Label, "", 2040, 2220, 855, 255, {.heard = {.row = "Label81", .unit = ""}},
        "Stress intensification factor");
  s.build(Frame8);
  // Said as they appear: the mitre's verdict or stop, and the notes on the
  // blind and the cap.
  for (const char* v : {"Label69", "Label70"})
    kit::tellAsItAppears(kit::control<QLabel>(Frame8, v), kit::Told::Verdict);
  for (const char* n : {"Label39", "Label41", "capnote"}) kit::tellAsItAppears(kit::control<QLabel>(this, n));
  // The blind's answer, its minimum thickness, told with its caption and unit.
  kit::tellAsItAppears(kit::control<QLabel>(Picture3, "Label40"));
}

void Varicomp::connectHandlers() {
  using OB = kit::OptionButton;
  connect(cmdblind, &QPushButton::clicked, this, &Varicomp::cmdblind_Click);
  connect(Cmdcap, &QPushButton::clicked, this, &Varicomp::Cmdcap_Click);
  connect(cmdmitre, &QPushButton::clicked, this, &Varicomp::cmdmitre_Click);
  connect(Cmdred, &QPushButton::clicked, this, &Varicomp::Cmdred_Click);
  connect(Command2, &QPushButton::clicked, this, &Varicomp::Command2_Click);
  connect(Command7, &QPushButton::clicked, this, &Varicomp::Command7_Click);
  connect(Command6, &QPushButton::clicked, this, &Varicomp::Command6_Click);
  connect(Command4, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("vrs"), false); });
  connect(Command5, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("vrs"), true); });
  connect(Command8, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("varicomplrg")); });
  connect(Command9, &QPushButton::clicked, this, [] { pipedata::openPicker(QStringLiteral("varicompsml")); });
  connect(calc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
  connect(Optasme, &OB::Click, this, &Varicomp::Optasme_Click);
  connect(Optcen, &OB::Click, this, &Varicomp::Optcen_Click);
  connect(Optsi, &OB::Click, this, &Varicomp::Optsi_Click);
  connect(opteng, &OB::Click, this, &Varicomp::Opteng_Click);
  connect(Option1, &OB::Click, this, &Varicomp::Option1_Click);
  connect(Option3, &OB::Click, this, &Varicomp::Option3_Click);
  connect(Option4, &OB::Click, this, &Varicomp::Option4_Click);
  connect(Option5, &OB::Click, this, &Varicomp::Option5_Click);
  connect(Option6, &OB::Click, this, &Varicomp::Option6_Click);
  connect(Option7, &OB::Click, this, &Varicomp::Option7_Click);
  connect(Option2, &OB::Click, this, &Varicomp::Option2_Click);
  connect(Option8, &OB::Click, this, &Varicomp::Option8_Click);
  connect(Command10, &QPushButton::clicked, this, &Varicomp::Command10_Click);
  connect(Cmdrf, &QPushButton::clicked, this, &Varicomp::Cmdrf_Click);
  connect(Command11, &QPushButton::clicked, this, &Varicomp::Cmdrf_Click);
  for (QLineEdit* f : fieldList())
    connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
  // Each tolerance is a percentage of its wall or a length, as its options
  // say. The mitre's and the reducer's come off the wall beside them; the
  // cap's percentage is of the head it gives, which no typed wall states.
  // A blind's tolhin holds its gasket diameter, which its options leave.
  const kit::FieldRange length{kit::Quantity::Allowance, kit::Unit::Mm, kit::Unit::In};
  const auto wall = [this](QLineEdit* t) { return QList<double>{kit::Val(t->text())}; };
  kit::declareTolerance(
      tolhin, Option4, Option5, length,
      [this, wall] { return component() == Component::Cap ? QList<double>{} : wall(thin); },
      [this] { return component() != Component::Blind; });
  kit::declareTolerance(toltin, Option6, Option7, length, [wall, this] { return wall(ttin); });
  kit::declareTolerance(tolsin, Option1, Option3, length, [wall, this] { return wall(tsin); });
  const std::vector<QLineEdit*> fields = fieldList();
  kit::watchTyping(this, QList<QLineEdit*>(fields.begin(), fields.end()));
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

std::vector<QLineEdit*> Varicomp::fieldList() const {
  return {dhin,  thin,   ehin,   shin,   tolhin, pin,    win,    bradin, bangin,    mitrin,    ttin,     etin,
          stin,  toltin, dsin,   tsin,   esin,   ssin,   tolsin, cain,   lentin,    largei,    largea,   largey,
          smalli, smalla, smally, largedist, smalldist, conedist, ymodl, ymodt, ymods, ringstr, ringmod, axforces};
}

void Varicomp::formLoad() {
  setWidthTwips(12000);
  setHeightTwips(8750);
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) {
    Optsi->setValue(true);
    Optsi_Click();
  } else if (units == QLatin1String("eng")) {
    opteng->setValue(true);
    Opteng_Click();
  }
  killvals();
  if (Optsi->value() || opteng->value()) kit::setBoxesUnitSystem(this, Optsi->value());
  Framecommon->hide();
  Framered->hide();
  Frame8->hide();
  Frame5->setEnabled(false);
  kit::foldFrame(Frame5, kit::twipsToPixelsY(975));
  changepic();
  killresults();
  Option8->setValue(true);
  Frame10->hide();
  Command7->setEnabled(false);
  Frame1->setEnabled(true);
}

bool Varicomp::queryUnload(CloseReason) {
  const bool quit = app::askQuestion(QString::fromLatin1(app::kQuitQuestion));
  return quit;
}

void Varicomp::formUnload() {
  for (const char* n : {"Calculator", "b313mitreout", "cenmitreout", "b313redout", "Redhelp", "Filemanager"})
    kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
}

void Varicomp::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  for (const char* n : {"Calculator", "b313mitreout", "cenmitreout", "Redhelp", "Filemanager"})
    if (kit::Forms::isLoaded(QString::fromLatin1(n))) kit::Forms::unload(QString::fromLatin1(n));
}

Component Varicomp::component() const {
  const QString a = activebutton->text();
  if (a == QLatin1String("blind")) return Component::Blind;
  if (a == QLatin1String("cap")) return Component::Cap;
  if (a == QLatin1String("mitre")) return Component::Mitre;
  if (a == QLatin1String("red")) return Component::Red;
  return Component::None;
}

components::Entered Varicomp::entered() const {
  auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  components::Entered e;
  e.component = component();
  e.si = Optsi->value();
  e.cen = !Optasme->value();
  e.tolPercent = Option4->value();
  e.toltPercent = Option6->value();
  e.tolsPercent = Option1->value();
  e.reinforced = Option2->value();
  e.D = v(dhin), e.t = v(thin), e.E = v(ehin), e.S = v(shin), e.tol = v(tolhin), e.W = v(win), e.P = v(pin);
  e.c = v(cain), e.R1 = v(bradin), e.theta = v(bangin), e.N = v(mitrin);
  e.tt = v(ttin), e.lent = v(lentin), e.Et = v(etin), e.St = v(stin), e.tolt = v(toltin);
  e.Ds = v(dsin), e.ts = v(tsin), e.Es = v(esin), e.Ss = v(ssin), e.tols = v(tolsin);
  e.largei = v(largei), e.largea = v(largea), e.largey = v(largey), e.smalli = v(smalli), e.smalla = v(smalla);
  e.smally = v(smally), e.largedist = v(largedist), e.smalldist = v(smalldist), e.conedist = v(conedist);
  e.ringstr = v(ringstr), e.ringmod = v(ringmod);
  return e;
}

// ---- component choice ----

void Varicomp::cmdblind_Click() { choose(Component::Blind); }
void Varicomp::Cmdcap_Click() { choose(Component::Cap); }
void Varicomp::cmdmitre_Click() { choose(Component::Mitre); }
void Varicomp::Cmdred_Click() { choose(Component::Red); }

void Varicomp::choose(Component c) {
  const bool blind = c == Component::Blind, cap = c == Component::Cap, mitre = c == Component::Mitre,
             red = c == Component::Red;
  activebutton->setText(QString::fromLatin1(code(c)));
  if (!red) comptype->setText(QString::fromLatin1(code(c)));
  Command7->setEnabled(true);
  for (QLineEdit* f : {dhin, thin}) setBack(f, blind ? kGrey : kWhite, QPalette::Base);
  Optcen->setEnabled(false);
  if (blind || red) Optasme->setValue(true);
  Frame10->setVisible(red);
  QLabel* l8 = label("Label8");
  if (mitre) {
    l8->setText(QStringLiteral("Bend Angle       theta:"));
    label("Label15")->setText(QStringLiteral("deg."));
  }
  if (red) l8->setText(QStringLiteral("Axial Load, Large End"));
  if (!loading_) killvals();
  killresults();
  label("Label1")->setVisible(red);
  killtype();
  QPushButton* b = blind ? cmdblind : cap ? Cmdcap : mitre ? cmdmitre : Cmdred;
  setButtonFace(b, kCyan);
  Framecommon->show();
  Framered->setVisible(red);
  // The cap's pipe tolerance is the pipe's, as the mitre's.
  if (mitre || cap) Frametolbig->setTitle(QStringLiteral("Pipe"));
  if (red) {
    Frametolbig->setTitle(QStringLiteral("Large End"));
    Frame4->setTitle(QStringLiteral("Taper"));
    Frame7->setTitle(QStringLiteral("Small End"));
  }
  Frame5->setEnabled(!blind);
  Command10->setText(QStringLiteral("Change"));
  kit::foldFrame(Frame5, kit::twipsToPixelsY(975));
  if (!blind) {
    if (Option4->value()) Option4_Click();
    if (Option5->value()) Option5_Click();
  }
  if (red) {
    if (Option6->value()) Option6_Click();
    if (Option7->value()) Option7_Click();
    if (Option1->value()) Option1_Click();
    if (Option3->value()) Option3_Click();
  }
  QLabel* l6 = label("Label6");
  if (blind) {
    l6->setText(QStringLiteral("Gasket        Dia.   Dg:"));
    label("Label13")->setText(label("Label47")->text());
  } else if (red) {
    l6->setText(QStringLiteral("Tolerance            tolh:"));
    const QString u = Optsi->value() ? QStringLiteral("N/mm.") : QStringLiteral("lbf/in.");
    label("Label15")->setText(u);
    label("Label88")->setText(u);
  } else {
    l6->setText(QStringLiteral("Tolerance"));
  }
  for (const char* n : {"Label2", "label10", "Label3", "Label9"}) label(n)->setEnabled(!blind);
  for (QWidget* w : std::initializer_list<QWidget*>{dhin, thin, Command8}) w->setEnabled(!blind);
  if (!red) {
    label("Label138")->setVisible(blind || mitre);
    win->setVisible(blind || mitre);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{label("Label21"), bradin, label("Label22"), label("Label16"),
                                                    mitrin})
    w->setVisible(mitre);
  for (QWidget* w : std::initializer_list<QWidget*>{label("Label8"), bangin, label("Label15")})
    w->setVisible(mitre || red);
  changepic();
  dotitle();
  // The prompts and frames re-captioned above rename their fields; the
  // fields that change kind with the component (the blind's Dg, the mitre's
  // pressure) take their new bands at once.
  kit::settleAccessibleNames(this);
  declareRanges();
}

// ---- Clear, entry check and the results ----

void Varicomp::Command2_Click() {
  killresults();
  Label62->setText(QString());
  kit::Forms::unload(QStringLiteral("b313redout"));
  killvals();
  killtype();
  kit::showFileCaption(filename, QString());
  activebutton->setText(QString());
  comptype->setText(QString());
  changepic();
  for (QWidget* w : std::initializer_list<QWidget*>{Framecommon, Framered, Frame10, Frame11, Frame2}) w->hide();
  Optsi->setEnabled(true);
  opteng->setEnabled(true);
  Command7->setEnabled(false);
  Frame1->setEnabled(true);
}

void Varicomp::fieldChanged(QLineEdit* box) {
  killresults();
  app::checknumber(box);
  Command6->setEnabled(false);
}

void Varicomp::changepic() {
  for (kit::PictureBox* p : {Picb313blind, picb313red, Picb313mitre, Piccenmitre, Picture3, Picb313cap}) p->hide();
  const bool asme = Optasme->value();
  switch (component()) {
    case Component::Mitre: (asme ? Picb313mitre : Piccenmitre)->show(); break;
    case Component::Blind: Picb313blind->show(); break;
    case Component::Cap: if (asme) Picb313cap->show(); break;
    case Component::Red: if (asme) picb313red->show(); break;
    case Component::None: break;
  }
}

void Varicomp::killvals() {
  for (QLineEdit* f : fieldList()) f->setText(QString());
  titl1->setText(QString::fromLatin1(kTitle1));
  titl2->setText(QString::fromLatin1(kTitle2));
}

void Varicomp::killresults() {
  Frame8->hide();
  Frame6->hide();
  Frame2->hide();
  // A results window shows a verdict on the inputs it was computed from:
  // once one changes, it closes.
  for (const char* n : {"b313mitreout", "cenmitreout", "b313redout"}) kit::Forms::unload(QString::fromLatin1(n));
  Command6->setEnabled(false);
}

void Varicomp::killtype() {
  for (QPushButton* b : {cmdblind, Cmdcap, cmdmitre, Cmdred}) setButtonFace(b, -1);
}

// ---- Execute and Print ----

void Varicomp::Command7_Click() {
  // Every run starts from empty results; the mitre window of the code stays
  // loaded and is written whole.
  const components::Entered e = entered();
  Frame8->hide();
  Frame6->hide();
  Frame2->hide();
  Command6->setEnabled(false);
  const bool keepMitre = e.component == Component::Mitre;
  if (!keepMitre || e.cen) kit::Forms::unload(QStringLiteral("b313mitreout"));
  if (!keepMitre || !e.cen) kit::Forms::unload(QStringLiteral("cenmitreout"));
  if (e.component == Component::Red) Frame11->hide();
  // Every field within its band first, so that a slipped value is named in
  // its own field (a mitre of 610 m, not a bend radius too small for it).
  declareRanges();
  // The stiffener frame's fields take part while a reinforced reducer is
  // entered, whether its frame is showing or not.
  auto refused = kit::checkFieldRanges(this, e.si);
  if (!refused && e.component == Component::Red && e.reinforced) refused = kit::checkFieldRanges(Frame11, e.si);
  if (refused) {
    killresults();
    if (refused->field->parentWidget() == Frame11) {
      Frame11->show();
      Frame11->raise();
      Cmdrf->setText(QStringLiteral("Hide"));
    }
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Help"));
    return;
  }
  const components::Refusal r = components::errorcheck(e);
  auto refuse = [this, si = e.si](const components::Refusal& f) {
    // Of fields weighed against each other, the one typed last is named.
    const kit::FieldRefusal c = kit::conflictRefusal(this, f.among, f.focus, f.message, si, kit::Wording::Message);
    kit::focusRefused(c);
    kit::msgBox(c.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Karvell Help"));
  };
  if (!r.ok()) {
    kit::Forms::unload(QStringLiteral("b313mitreout"));
    kit::Forms::unload(QStringLiteral("cenmitreout"));
    if (r.stiffener) {
      Frame11->show();
      Frame11->raise();
      Cmdrf->setText(QStringLiteral("Hide"));
    }
    refuse(r);
    return;
  }
  const QString vari = QString::fromLatin1(components::kVaricomp);
  switch (e.component) {
    case Component::None:
      return;
    case Component::Blind: {
      const components::BlindResult b = components::calcblind(e);
      if (!b.fatal.ok()) return refuse(b.fatal);
      kit::applyCaptions(this, components::blindCaptions(b, e.si), vari);
      break;
    }
    case Component::Cap: {
      const components::CapResult c = components::calccap(e);
      if (!c.fatal.ok()) return refuse(c.fatal);
      kit::applyCaptions(this, components::capCaptions(c), vari);
      break;
    }
    case Component::Mitre: {
      kit::Form* out = e.cen ? static_cast<kit::Form*>(kit::Forms::load<cenmitreout>())
                             : static_cast<kit::Form*>(kit::Forms::load<b313mitreout>());
      out->show();
      out->raise();
      const kit::CaptionSheet s = components::mitreCaptions(components::calcmitre(e));
      kit::applyCaptions(out, s, out->objectName());
      kit::applyCaptions(this, s, vari);
      break;
    }
    case Component::Red: {
      if (e.reinforced) Cmdrf->setText(QStringLiteral("Show"));
      const components::RedResult d = components::calcb313red(e);
      if (!d.fatal.ok()) return refuse(d.fatal);
      Cmdrf->setText(QStringLiteral("Show"));
      b313redout* out = kit::Forms::load<b313redout>();
      kit::applyCaptions(out, components::redCaptions(d, e.si), QString::fromLatin1(b313redout::kName));
      if (!e.cen) {
        out->show();
        out->raise();
      }
      break;
    }
  }
  Command6->setEnabled(true);
}

void Varicomp::Command6_Click() {
  switch (component()) {
    case Component::Mitre: app::runReport(app::PrintedRun(Command6), [this] { hardcopymitre(); }); break;
    case Component::Blind: app::runReport(app::PrintedRun(Command6), [this] { hardcopyblind(); }); break;
    case Component::Cap: app::runReport(app::PrintedRun(Command6), [this] { hardcopycap(); }); break;
    case Component::Red: app::runReport(app::PrintedRun(Command6), [this] { hardcopyred(); }); break;
    case Component::None: break;
  }
}

// ---- captions and options ----

void Varicomp::dotitle() {
  kit::applyCaptions(this, components::titleCaptions(component(), !Optasme->value()),
                     QString::fromLatin1(components::kVaricomp));
}

void Varicomp::Optasme_Click() {
  opteng->setEnabled(true);
  changepic();
  killresults();
  dotitle();
}

void Varicomp::Optcen_Click() {
  // The CEN draft works in SI units only.
  opteng->setEnabled(false);
  Optsi->setValue(true);
  changepic();
  killresults();
  dotitle();
}

void Varicomp::unitHandler(bool si) {
  components::UnitState u{component(), Option5->value(), Option7->value(), Option3->value()};
  kit::applyCaptions(this, components::unitCaptions(si, u), QString::fromLatin1(components::kVaricomp));
  // Every box converts by the kind the component and its options give it;
  // the titles stand, the results close.
  declareRanges();
  kit::switchUnits(this, si, {.closeResults = [this] { killresults(); }});
}

void Varicomp::Optsi_Click() { unitHandler(true); }
void Varicomp::Opteng_Click() { unitHandler(false); }

// A tolerance option rewrites its unit label (its box converts or empties
// by its declaration); the shown results belong to the other mode, so they
// go.
// For a blind tolhin holds the gasket diameter: its unit stays a length
// whatever the tolerance option a data file sets.
void Varicomp::Option4_Click() {
  label("Label13")->setText(component() == Component::Blind ? label("Label47")->text() : QStringLiteral("%"));
  killresults();
}
void Varicomp::Option5_Click() {
  label("Label13")->setText(component() == Component::Blind ? label("Label47")->text() : Option5->text());
  killresults();
}
void Varicomp::Option6_Click() {
  label("Label33")->setText(QStringLiteral("%"));
  killresults();
}
void Varicomp::Option7_Click() {
  label("Label33")->setText(Option7->text());
  killresults();
}
void Varicomp::Option1_Click() {
  label("Label38")->setText(QStringLiteral("%"));
  killresults();
}
void Varicomp::Option3_Click() {
  label("Label38")->setText(Option3->text());
  killresults();
}

void Varicomp::Command10_Click() {
  if (Command10->text() == QLatin1String("ok")) {
    Command10->setText(QStringLiteral("Change"));
    kit::foldFrame(Frame5, kit::twipsToPixelsY(975));
    return;
  }
  if (Command10->text() == QLatin1String("Change")) Command10->setText(QStringLiteral("ok"));
  double h = -1;
  switch (component()) {
    case Component::Red: h = 4260; break;
    case Component::Mitre:
    case Component::Cap: h = 2025; break;
    case Component::Blind: h = 975; break;
    case Component::None: break;
  }
  if (h > 0) kit::foldFrame(Frame5, kit::twipsToPixelsY(h));
  Frame5->raise();
}

void Varicomp::Option2_Click() {
  killresults();
  Cmdrf->setEnabled(true);
  Cmdrf->setText(QStringLiteral("Show"));
  Cmdrf_Click();
}

void Varicomp::Option8_Click() {
  killresults();
  Frame11->hide();
  Cmdrf->setEnabled(false);
  for (QLineEdit* f : {largei, largea, largey, smalli, smalla, smally, largedist, smalldist, conedist, ringstr,
                       ringmod})
    f->setText(QString());
}

void Varicomp::Cmdrf_Click() {
  if (Cmdrf->text() == QLatin1String("Show")) {
    Frame11->show();
    Frame11->raise();
    Cmdrf->setText(QStringLiteral("Hide"));
  } else if (Cmdrf->text() == QLatin1String("Hide")) {
    Frame11->hide();
    Cmdrf->setText(QStringLiteral("Show"));
  }
}

// ---- results windows ----------------------------------------------------------------

MitreOut::MitreOut(const char* name, bool cen) : kit::Form(QString::fromLatin1(name)), cen_(cen) {
  setWindowTitle(cen ? QStringLiteral("CEN Mitre Elbow - Results") : QStringLiteral("B313 Mitre Elbow - Results"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  // 300 twips wider than designed: the value labels hold six integer
  // digits, a pressure of 580,000 psi or a length of 1 km.
  setWidthTwips(6936);
  setHeightTwips(cen ? 4476 : 4488);
  const kit::Look bold{.bold = kit::Face::Bold};
  QGroupBox *f1 = nullptr, *f2 = nullptr, *f3 = nullptr;
  kit::build(this, {
      {"Frame1", Kind::Frame, "Geometry", 120, 120, 3555, 1695, bold, &f1},
      {"Frame3", Kind::Frame, "Stress Intensification Factors", 3780, 120, 3015, 1695, bold, &f3},
      {"Frame2", Kind::Frame, "Pressure Calculation:", 120, 1920, 3555, 1695, bold, &f2},
      {"Label29", Kind::Label, "", 120, 3690, 6696, 255, {.accessible = "Verdict"}},
      {"Label30", Kind::Label, "", 120, 4020, 5520, 255, {.accessible = "Stop message"}},
      {"Command1", Kind::Button, "Continue", 5700, 3960, 1095, 375, {}, &Command1},
  });
  // Said as they appear: the verdict, or the stop and its reason.
  for (const char* v : {"Label29", "Label30"}) kit::tellAsItAppears(kit::control<QLabel>(this, v), kit::Told::Verdict);
  const kit::Look plain{.bold = kit::Face::Plain};
  struct Row {
    const char *cap, *text, *value, *unit;
    double top;
  };
  const Row geometry[] = {{"Label1", "Minimum wall thk.", "Label11", "Label4", 240},
                          {"Label3", "Minimum rad. R1", "Label13", "Label21", 600},
                          {"r2", cen ? "" : "Mid wall rad. r2", "Label14", "Label22", 960},
                          {"Label12", "Min. end length M:", "Label33", "Label34", 1320}};
  const char* const names[] = {"Minimum wall thk.", "Minimum rad. R1", "Mid wall rad. or mean dia.",
                               "Min. end length M"};
  kit::RowList g;
  for (int i = 0; i < 4; ++i) {
    const Row& r = geometry[i];
    const QString n = QString::fromLatin1(names[i]);
    g.add(r.cap, Kind::Label, r.text, 120, r.top, 1500, 255, plain);
    g.add(r.value, Kind::Label, "", 1640, r.top, 1000, 255, kit::heardAs(plain, {.row = r.cap, .unit = r.unit}), n);
    g.add(r.unit, Kind::Label, r.unit, 2660, r.top, 500, 255, plain, n + QStringLiteral(" unit"));
  }
  g.build(f1);
  const Row pressure[] = {{"Label5", cen ? "" : "Allow. pressure, eq. 4a", "Label15", "Label23", 240},
                          {"Label6", cen ? "Allow. pres.    6.2.3.3-2" : "Allow. pressure, eq. 4b", "Label16",
                           "Label24", 600},
                          {"Label7", cen ? "Allow. pres.    6.2.3.4-1" : "Allow. pressure, eq. 4c", "Label17",
                           "Label25", 960},
                          {"Label8", "Max Allowable Pressure", "Label18", "Label2", 1320}};
  const char* const pnames[] = {"Allowable pressure 1", "Allowable pressure 2", "Allowable pressure 3",
                                "Max Allowable Pressure"};
  kit::RowList p;
  for (int i = 0; i < 4; ++i) {
    const Row& r = pressure[i];
    const QString n = QString::fromLatin1(pnames[i]);
    p.add(r.cap, Kind::Label, r.text, 120, r.top, 1900, 255, plain);
    p.add(r.value, Kind::Label, "", 2040, r.top, 915, 255, kit::heardAs(plain, {.row = r.cap, .unit = r.unit}), n);
    p.add(r.unit, Kind::Label, r.unit, 2960, r.top, 495, 255, plain, n + QStringLiteral(" unit"));
  }
  p.build(f2);
  kit::RowList s;
  s.add("Label32", Kind::Label, "Label32", 240, 240, 2655, 255, plain, "Spacing");
  const Row sif[] = {{"Label9", "flexibility factor h:", "Label19", nullptr, 480},
                     {"Label10", "Element length s:", "Label20", nullptr, 720},
                     {"Label26", cen ? "" : "r2( 1 + tan (theta)", "Label27", nullptr, 960},
                     {"Label31", "sifi and sifo:", "Label28", nullptr, 1320}};
  const char* const snames[] = {"flexibility factor h", "Element length s", "Spacing limit B", "sifi and sifo"};
  for (int i = 0; i < 4; ++i) {
    s.add(sif[i].cap, Kind::Label, sif[i].text, 360, sif[i].top, 1335, 255, plain);
    // Factors and the lengths beside them shown with no unit: heard with none.
    s.add(sif[i].value, Kind::Label, "", 1800, sif[i].top, 1095, 255, kit::heardAs(plain, {.row = sif[i].cap}),
          QString::fromLatin1(snames[i]));
  }
  s.build(f3);
  connect(Command1, &QPushButton::clicked, this, [this] {
    hide();
    if (Varicomp* v = kit::Forms::find<Varicomp>()) v->Frame8->show();
  });
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's pattern: set smaller or widened, never cut.
  kit::fitCaptions(this);
}

void MitreOut::formUnload() {
  if (Varicomp* v = kit::Forms::find<Varicomp>()) v->killresults();
}

void MitreOut::formLoad() {
  const Varicomp* v = kit::Forms::find<Varicomp>();
  // Beside the pressure component window where the screen holds it: centred
  // on the menu it would lie over the inputs and the sketch the results are
  // read against.
  if (v && v->isVisible())
    kit::placeResults(this, v);
  else
    kit::centreOnMenu(this);
  const bool si = !v || v->Optsi->value();
  for (const char* n : {"Label4", "Label21", "Label22", "Label34"})
    kit::control<QLabel>(this, n)->setText(si ? QStringLiteral("mm.") : QStringLiteral("in."));
  for (const char* n : {"Label23", "Label24", "Label25", "Label2"})
    kit::control<QLabel>(this, n)->setText(si ? QStringLiteral("bar G.") : QStringLiteral("psi."));
}

b313redout::b313redout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("ASME VIII Div 1 Reducer - Results "));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11196);
  setHeightTwips(6156);
  const kit::Look bold{.bold = kit::Face::Bold};
  QGroupBox *f1 = nullptr, *f2 = nullptr, *f3 = nullptr;
  kit::build(this, {
      {"Frame1", Kind::Frame, "Wall Thickness:", 120, 240, 5295, 2415, bold, &f1},
      {"Frame2", Kind::Frame, "Geometry Factors:", 120, 2880, 5295, 2415, bold, &f2},
      {"Frame3", Kind::Frame, "Area Required / Available:", 5640, 240, 5415, 3855, bold, &f3},
      {"Label37", Kind::Label, "Label37", 5640, 4320, 5415, 255, {.accessible = "Summary line 1", .wrap = true}},
      {"Label38", Kind::Label, "Label38", 5640, 4800, 5415, 510, {.accessible = "Summary line 2", .wrap = true}},
      {"Command1", Kind::Button, "return", 9960, 5520, 1095, 375, {}, &Command1},
  });
  // Said as they appear: the junction check the results leave out, and a
  // cone past 1-4(e)'s angle.
  for (const char* n : {"Label37", "Label38"}) kit::tellAsItAppears(kit::control<QLabel>(this, n));
  const kit::Look plain{.bold = kit::Face::Plain};
  auto value = [](kit::RowList& r, const char* n, double x, double y, double w, const QString& acc) {
    r.add(n, Kind::Label, n, x, y, w, 255, {.bold = kit::Face::Plain}, acc);
  };
  kit::RowList a;
  a.add("Label64", Kind::Label, "Required:", 2400, 480, 1200, 255, plain);
  a.add("Label63", Kind::Label, "Available:", 3960, 480, 1200, 255, plain);
  struct W {
    const char *cap, *text, *req, *runit, *avail, *aunit;
    double top;
  };
  const W walls[] = {{"Label2", "Min. wall, large end cyl.:", "Label18", "Label33", "Label22", "Label6", 840},
                     {"Label3", "Min. wall, small end cyl: ", "Label19", "Label34", "Label24", "Label7", 1200},
                     {"Label4", "Min. wall, large end cone:", "Label20", "Label35", "Label23", "Label8", 1600},
                     {"Label5", "Min. wall, small end cone:", "Label21", "Label36", nullptr, nullptr, 1920}};
  for (const W& w : walls) {
    const QString n = QString::fromLatin1(w.text).simplified();
    a.add(w.cap, Kind::Label, w.text, 240, w.top, 2000, 255, plain);
    value(a, w.req, 2280, w.top, 720, n + QStringLiteral(" Required"));
    value(a, w.runit, 3000, w.top, 600, n + QStringLiteral(" Required unit"));
    if (w.avail) {
      const double top = w.top == 1600 ? 1740 : w.top;
      value(a, w.avail, 3840, top, 800, n + QStringLiteral(" Available"));
      value(a, w.aunit, 4680, top, 555, n + QStringLiteral(" Available unit"));
    }
  }
  a.build(f1);
  kit::RowList g;
  g.add("Label1", Kind::Label, "Cone angle alpha:", 240, 270, 1400, 255, plain);
  value(g, "Label17", 1680, 270, 600, QStringLiteral("Cone angle alpha"));
  g.add("Label50", Kind::Label, "Deg.", 2280, 270, 500, 255, plain);
  g.add("Label39", Kind::Label, "Large End", 2520, 720, 1200, 255, plain);
  g.add("Label49", Kind::Label, "Small End", 3840, 720, 1200, 255, plain);
  struct G {
    const char *cap, *text, *l, *s;
    double top;
  };
  const G geo[] = {{"Label10", "Ratio P/SE:", "Label26", "Label41", 1200},
                   {"Label9", "Reinforc. angle 'Delta'", "Label25", "Label42", 1560},
                   {"Label11", "Factor 'k':", "Label27", "Label43", 1920}};
  for (const G& x : geo) {
    const QString n = QString::fromLatin1(x.text).simplified();
    g.add(x.cap, Kind::Label, x.text, 240, x.top, 2200, 255, plain);
    value(g, x.l, 2520, x.top, 1200, n + QStringLiteral(" Large End"));
    value(g, x.s, 3960, x.top, 1200, n + QStringLiteral(" Small End"));
  }
  g.build(f2);
  kit::RowList r;
  r.add("Label51", Kind::Label, "Large End", 2400, 480, 1200, 255, plain);
  r.add("Label52", Kind::Label, "Small End", 3840, 480, 1200, 255, plain);
  struct A {
    const char *cap, *text, *l, *lu, *s, *su;
    double top;
  };
  const A areas[] = {{"Label71", "Required / Not Required:", "Label69", nullptr, "Label40", nullptr, 840},
                     {"Label12", "Required area:", "Label28", "Label55", "Label44", "Label61", 1440},
                     {"Label13", "Available in walls:", "Label29", "Label56", "Label45", "Label62", 1920},
                     {"Label14", "Available in ring :", "Label30", "Label57", "Label46", "Label65", 2400},
                     {"Label15", "Net Area available:", "Label31", "Label58", "Label47", "Label66", 2880},
                     {"Label16", "Status:", "Label32", nullptr, "Label48", nullptr, 3360}};
  for (const A& x : areas) {
    const QString n = QString::fromLatin1(x.text).simplified();
    r.add(x.cap, Kind::Label, x.text, 240, x.top, 2100, 255, plain);
    value(r, x.l, 2400, x.top, 840, n + QStringLiteral(" Large End"));
    if (x.lu) value(r, x.lu, 3240, x.top, 555, n + QStringLiteral(" Large End unit"));
    value(r, x.s, 3840, x.top, 840, n + QStringLiteral(" Small End"));
    if (x.su) value(r, x.su, 4800, x.top, 555, n + QStringLiteral(" Small End unit"));
  }
  r.add("Label53", Kind::Label, "(due to alpha / delta ratio)", 240, 1080, 2400, 255, plain);
  r.build(f3);
  connect(Command1, &QPushButton::clicked, this, [this] {
    hide();
    if (Varicomp* v = kit::Forms::find<Varicomp>()) v->show();
  });
}

void b313redout::formUnload() {
  if (Varicomp* v = kit::Forms::find<Varicomp>()) v->killresults();
}

void b313redout::formLoad() {
  const Varicomp* v = kit::Forms::find<Varicomp>();
  if (v && v->isVisible())
    kit::placeResults(this, v);
  else
    kit::centreOnMenu(this);
  if (!v) return;
  const QString len = kit::control<QLabel>(v, "label10")->text();
  for (const char* n : {"Label6", "Label7", "Label8", "Label33", "Label34", "Label35", "Label36"})
    kit::control<QLabel>(this, n)->setText(len);
  const QString area = kit::control<QLabel>(v, "Label95")->text();
  for (const char* n : {"Label55", "Label56", "Label57", "Label58", "Label61", "Label62", "Label65", "Label66"})
    kit::control<QLabel>(this, n)->setText(area);
}
