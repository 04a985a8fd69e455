#include "modules/clamp/clampconnin.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "kit/canvas.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/legiblecolours.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "kit/val.h"
#include "modules/clamp/clampcaptionscalc.h"
#include "modules/clamp/clampsketches.h"
#include "modules/clamp/clampwindows.h"
#include "tables/pipedata/pipedata.h"

using kit::Kind;

namespace {

constexpr int kCyan = 0xFFFF00;   // derived cells, 0x00BBGGRR
constexpr int kWhite = 0xFFFFFF;
constexpr int kGreyBack = 0x808080;

// The inputs' kinds in the window's units (SI | English).
using kit::Quantity;
using kit::Unit;
// Hub, clamp and gasket dimensions of clamp connectors up to NPS 60.
const kit::FieldRange kLen{Quantity::ClampDimension, Unit::Mm, Unit::In};
const kit::FieldRange kGasketThickness{Quantity::ClampGasketThickness, Unit::Mm, Unit::In};
const kit::FieldRange kBoltDiameter{Quantity::ClampBoltDiameter, Unit::Mm, Unit::In};
const kit::FieldRange kAllow{Quantity::Allowance, Unit::Mm, Unit::In};
// The hub, clamp and bolt allowables at assembly and operation.
const kit::FieldRange kStress{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S};
const kit::FieldRange kArea{Quantity::ClampBoltArea, Unit::Mm2, Unit::In2};
// Appendix 24 design load: the internal design pressure.
const kit::FieldRange kPrs{Quantity::InternalPressure, Unit::Bar, Unit::Psi};
const kit::FieldRange kMoment{Quantity::ComponentMoment, Unit::KNm, Unit::LbfFt};
const kit::FieldRange kForce{Quantity::ComponentForce, Unit::KN, Unit::Lbf};
// The hub taper phi is at most 40 deg (the calculation's own limit, below),
// and the friction angle mu must lie below phi.
const kit::FieldRange kAngle{.si = Unit::Deg, .eng = Unit::Deg, .own = {0, 40, false, false}};
// VIII-1 Table 2-5.1 gives gasket factors m up to 6.5; 10 is a plausibility
// band. m = 0 is asked about, not refused.
const kit::FieldRange kGaskm{.own = {0, 10, false, false}};
// The gasket seating stress y (VIII-1 Table 2-5.1, up to 26,000 psi) may be
// 0 (asked about, not refused).
const kit::FieldRange kGasky{Quantity::GasketStress, Unit::MPa, Unit::Psi_S};

const kit::Look kPrompt{.align = Qt::AlignRight | Qt::AlignVCenter};
const kit::Look kDerived{.align = Qt::AlignCenter, .back = kWhite, .shape = QFrame::Box};

void paint(QWidget* w, int bgr) {
  QPalette p = w->palette();
  const QColor c = kit::colourOf(bgr);
  p.setColor(QPalette::Base, c);
  p.setColor(QPalette::Window, c);
  // A derived cell is disabled but must stay readable.
  p.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
  p.setColor(QPalette::Disabled, QPalette::WindowText, Qt::black);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

bool isPartial(const QString& t) {
  return t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("-") || t == QLatin1String("-.");
}

// What a click into a field marks on the sketches and which tab shows them.
struct Mark {
  const char* field;
  const char* labels[2];
  int tab;
};
constexpr Mark kMarks[] = {
    {"hubdo", {"dimdp"}, 1},   {"huba", {"dima"}, 1},     {"hubb", {"dimb"}, 1},
    {"hubn", {"dimn"}, 1},     {"hubt", {"dimt"}, 1},     {"hubh", {"dimh"}, 1},
    {"hubhn", {"dimhn"}, 1},   {"hubg0", {"dimg0"}, 1},   {"hubg1", {"dimg1"}, 1},
    {"hubg2", {"dimg2"}, 1},   {"hubphi", {"dimphi"}, 1}, {"hubmu", {}, 1},
    {"hubsa", {}, 1},          {"hubso", {}, 1},          {"hubca", {}, 1},
    {"clpbc", {"dimbc"}, 2},   {"clpla", {"dimLa"}, 2},   {"clpct", {"dimct"}, 2},
    {"clpcw", {"dimcw"}, 2},   {"clplh", {"dimlh"}, 2},   {"clpci", {"dimci", "dimci2"}, 2},
    {"clplc", {"dimlc"}, 2},   {"clpsa", {}, 2},          {"clpso", {}, 2},
    {"boltbd", {}, 0},         {"boltab", {}, 0},         {"boltsa", {}, 0},
    {"boltso", {}, 0},         {"gaskod", {"dimdo"}, 1},  {"gaskid", {"dimdi"}, 1},
    {"gasky", {}, 1},          {"gaskm", {}, 1},          {"gasktg", {"Label20"}, 1},
};

// The fields whose change recomputes the derived dimensions (B too: g1 and g0
// follow it under "Dims from hub ID (B)").
constexpr const char* kDimsFields[] = {"hubdo", "huba", "hubb", "hubn", "hubg0", "clpbc",
                                       "clpct", "clplh", "clpci", "clplc"};

// The dimension labels on the sketches: name, caption, picture, place (twips).
struct DimLabel {
  const char* name;
  const char* caption;
  int picture;  // 1 pichub, 2 picclm
  int left, top;
};
constexpr DimLabel kDimLabels[] = {
    {"dimdp", "D", 1, 240, 1960},       {"dima", "A", 1, 2060, 620},        {"dimb", "B", 1, 240, 2330},
    {"dimn", "N", 1, 860, 1300},        {"dimt", "T", 1, 1860, 440},        {"dimh", "h", 1, 860, 1560},
    {"dimhn", "hn", 1, 1260, 1100},     {"dimg0", "g0", 1, 460, 2000},      {"dimg1", "g1", 1, 1380, 1800},
    {"dimg2", "g2", 1, 1760, 1100},     {"dimphi", "angle phi", 1, 1040, 700},
    {"dimalpha", " angle alpha", 1, 20, 1060}, {"Label20", "tg", 1, 2200, 2300},
    {"dimdi", "Di", 1, 2400, 2000},     {"dimdo", "Do", 1, 2400, 1380},
    {"dimlh", "Lh", 2, 1860, 20},       {"dimLa", "La", 2, 1180, 760},      {"dimbc", "Bc", 2, 2380, 1240},
    {"dimci2", "Ci/2", 2, 1780, 1880},  {"dimcg", "Cg", 2, 3560, 1800},     {"dimci", "Ci", 2, 600, 2500},
    {"dimlc", "lc", 2, 2700, 1140},     {"dimct", "Ct", 2, 4400, 640},      {"dimcw", "Cw", 2, 3560, 120},
};

}  // namespace

clampconnin::clampconnin() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Clamp Connector to ASME VIII Div. 1 Appendix 24"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11892);
  setHeightTwips(8208);
  buildControls();
  buildSketches();
  connectHandlers();
  kit::declareUnitSystem(this, [this] { return si(); });
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, kit::colourOf(kGreyBack));
  setPalette(pal);
}

void clampconnin::buildControls() {
  kit::build(this, {
      {"Label17", Kind::Label, "Clamp connector design and analysis", 120, 120, 4815, 375,
       {.pointSize = 12, .bold = kit::Face::Bold, .align = Qt::AlignCenter, .opaque = true, .shape = QFrame::Box}, &Label17},
      {"Frame1", Kind::Frame, "Select Units", 120, 720, 1335, 975, {.bold = kit::Face::Bold}, &Frame1},
      {"Frame5", Kind::Frame, "Get Dimensions From:", 2520, 720, 2415, 975, {.bold = kit::Face::Bold}, &Frame5},
      {"titline1", Kind::Field, "Project / description:", 120, 1770, 4815, 285, {.accessible = "Project / description", .range = {kit::Quantity::Text}}, &titline1},
      {"titline2", Kind::Field, "Calculation details:", 120, 2115, 4815, 285, {.accessible = "Calculation details", .range = {kit::Quantity::Text}}, &titline2},
      {"Label2", Kind::Label, "File name:", 120, 2445, 840, 255, {.prompts = "filename", .fore = kWhite}, &Label2},
      // Two lines down to the tabs: a long file name whole under its folder
      // (kit/ui/filepathlabel.h).
      {"filename", Kind::Label, kNoFile, 960, 2445, 3975, 420,
       {.align = Qt::AlignLeft | Qt::AlignVCenter, .wrap = true, .opaque = true, .shape = QFrame::Box}, &filename},
      {"Frameinput1", Kind::Frame, "Hub Input Data", 5040, 120, 6735, 2175, {.bold = kit::Face::Bold}, &Frameinput1},
      {"Frame2", Kind::Frame, "Clamp Input data", 5040, 2480, 6735, 1695, {.bold = kit::Face::Bold}, &Frame2},
      {"Frame3", Kind::Frame, "Bolt and Gasket Data", 5040, 4320, 6735, 2055, {.bold = kit::Face::Bold}, &Frame3},
      {"Frame7", Kind::Frame, "Info.", 120, 6480, 2775, 1575, {.bold = kit::Face::Bold}, &Frame7},
      {"Frame6", Kind::Frame, "Design Loads", 3000, 6480, 1935, 975, {.bold = kit::Face::Bold}, &Frame6},
      {"Frame4", Kind::Frame, "Load Data", 5040, 6480, 6735, 1035, {.bold = kit::Face::Bold}, &Frame4},
      {"Command1", Kind::Button, "Execute", 7440, 7600, 735, 495, {.disabled = true}, &Command1},
      {"Comhelp", Kind::Button, "", 8280, 7600, 615, 495, {.accessible = "Help", .tip = "Help"}, &Comhelp},
      {"Comopenfile", Kind::Button, "", 9000, 7600, 615, 495, {.accessible = "Read file", .tip = "Read file"}, &Comopenfile},
      {"comsave", Kind::Button, "", 9720, 7600, 615, 495, {.accessible = "Save file", .tip = "Save file"}, &comsave},
      {"Comgetcalc", Kind::Button, "", 10440, 7600, 615, 495, {.accessible = "Calculator", .tip = "Calculator"}, &Comgetcalc},
      {"Comclear", Kind::Button, "Clear", 11160, 7600, 615, 495, {}, &Comclear},
      {"gotdata", Kind::Label, "gotdata", 0, 0, 100, 100, {.hidden = true}, &gotdata},
      {"lsfromout", Kind::Label, "lsfromout", 0, 0, 100, 100, {.hidden = true}, &lsfromout},
  });
  kit::build(Frame1, {
      {"Optsi", Kind::Option, "Metric (SI)", 120, 300, 1150, 285, {.bold = kit::Face::Plain}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 600, 1150, 285, {.bold = kit::Face::Plain}, &Opteng},
  });
  kit::build(Frame5, {
      {"Optmatpipe", Kind::Option, "Hub dims to match pipe", 120, 300, 2200, 285,
       {.tip = "Base dimensions on standard pipe  data. Changing this selection will clear geometry input.",
        .bold = kit::Face::Plain}, &Optmatpipe},
      {"Optderdims", Kind::Option, "Dims from hub ID (B)", 120, 600, 2200, 285,
       {.tip = "Derived dimensions will be based on pipe inside diameter. Changing this selection will clear "
               "geometry input.",
        .bold = kit::Face::Plain}, &Optderdims},
  });
  kit::build(Frame6, {
      {"Optprs", Kind::Option, "Pressure only", 120, 300, 1700, 285, {.bold = kit::Face::Plain, .checked = true}, &Optprs},
      {"Optcomb", Kind::Option, "Combined", 120, 600, 1700, 285, {.bold = kit::Face::Plain}, &Optcomb},
  });
  kit::build(Frame7, {
      {"addequiv", Kind::Check, "", 120, 300, 255, 255,
       {.accessible = "Include equiv.  press. in all bolt and stress calcs. (See Help File)"}, &addequiv},
      {"Label25", Kind::Label, "Include equiv.  press. in all bolt and stress calcs. (See Help File)", 420, 240, 2280, 600,
       {.bold = kit::Face::Plain, .wrap = true}, &Label25},
      {"Label15", Kind::Label, "", 120, 1020, 255, 255, {.accessible = "Derived cell colour", .back = kCyan, .shape = QFrame::Box}, &Label15},
      {"Label18", Kind::Label, "Denotes value in cell derived from other data", 420, 900, 2280, 540,
       {.bold = kit::Face::Plain, .wrap = true}, &Label18},
  });

  // Hub: D, A, B, N, T on the left; h, hn, g0, g1, g2, ca in the middle;
  // mu, phi, SA hub, SO hub on the right. Rows 320 twips apart.
  const kit::Look plain{.bold = kit::Face::Plain};
  const auto F = [](const kit::FieldRange& range) { return kit::Look{.bold = kit::Face::Plain, .range = range}; };
  const auto P = [](const char* target) {
    kit::Look l = kPrompt;
    l.bold = kit::Face::Plain;
    l.prompts = target;
    return l;
  };
  const kit::Look derived = [] {
    kit::Look l = kDerived;
    l.bold = kit::Face::Plain;
    return l;
  }();
  kit::build(Frameinput1, {
      {"Do", Kind::Label, "D =", 120, 280, 600, 285, P("hubdo")},
      {"hubdo", Kind::Field, "", 780, 280, 735, 285, F(kLen), &hubdo},
      {"Label85", Kind::Label, "", 1560, 280, 420, 285, plain, &Label85},
      {"", Kind::Label, "A = ", 120, 600, 600, 285, P("huba")},
      {"huba", Kind::Field, "", 780, 600, 735, 285, F(kLen), &huba},
      {"", Kind::Label, "B =", 120, 920, 600, 285, P("hubb")},
      {"hubb", Kind::Field, "", 780, 920, 735, 285, F(kLen), &hubb},
      {"", Kind::Label, "N =", 120, 1240, 600, 285, P("hubn")},
      {"hubn", Kind::Field, "", 780, 1240, 735, 285, F(kLen), &hubn},
      {"", Kind::Label, "T =", 120, 1560, 600, 285, P("hubt")},
      {"hubt", Kind::Field, "", 780, 1560, 735, 285, F(kLen), &hubt},
      {"", Kind::Label, "h =", 2040, 280, 540, 285, P("hubh")},
      {"hubh", Kind::Field, "", 2640, 280, 735, 285, F(kLen), &hubh},
      {"Label22", Kind::Label, "", 3420, 280, 420, 285, plain, &Label22},
      {"", Kind::Label, "hn =", 2040, 600, 540, 285, P("hubhn")},
      {"hubhn", Kind::Field, "", 2640, 600, 735, 285, F(kLen), &hubhn},
      {"", Kind::Label, "g0 =", 2040, 920, 540, 285, P("hubg0")},
      {"hubg0", Kind::Field, "", 2640, 920, 735, 285, F(kLen), &hubg0},
      {"lblhubg1", Kind::Label, "g1 =", 2040, 1240, 540, 285, P("hubg1")},
      {"hubg1", Kind::Label, "", 2640, 1240, 735, 285, kit::heardAs(derived, {.row = "lblhubg1", .unit = "Label22"}),
       &hubg1},
      {"lblhubg2", Kind::Label, "g2 =", 2040, 1560, 540, 285, P("hubg2")},
      {"hubg2", Kind::Label, "", 2640, 1560, 735, 285, kit::heardAs(derived, {.row = "lblhubg2", .unit = "Label22"}),
       &hubg2},
      {"", Kind::Label, "Corrosion allowance        ca =", 120, 1880, 2460, 285, P("hubca")},
      {"hubca", Kind::Field, "", 2640, 1880, 735, 285, F(kAllow), &hubca},
      {"", Kind::Label, "mu =", 3960, 280, 900, 285, P("hubmu")},
      {"hubmu", Kind::Field, "", 4920, 280, 735, 285, F(kAngle), &hubmu},
      {"Label26", Kind::Label, "deg.", 5700, 280, 540, 285, plain, &Label26},
      {"", Kind::Label, "phi =", 3960, 600, 900, 285, P("hubphi")},
      {"hubphi", Kind::Field, "", 4920, 600, 735, 285, F(kAngle), &hubphi},
      {"", Kind::Label, "SA hub =", 3960, 920, 900, 285, P("hubsa")},
      {"hubsa", Kind::Field, "", 4920, 920, 735, 285, F(kStress), &hubsa},
      {"Label28", Kind::Label, "", 5700, 920, 540, 285, plain, &Label28},
      {"", Kind::Label, "SO hub =", 3960, 1240, 900, 285, P("hubso")},
      {"hubso", Kind::Field, "", 4920, 1240, 735, 285, F(kStress), &hubso},
      {"Label29", Kind::Label, "", 5700, 1240, 540, 285, plain, &Label29},
  });
  kit::build(Frame2, {
      {"", Kind::Label, "Bc =", 120, 280, 600, 285, P("clpbc")},
      {"clpbc", Kind::Field, "", 780, 280, 735, 285, F(kLen), &clpbc},
      {"Label49", Kind::Label, "", 1560, 280, 420, 285, plain, &Label49},
      {"", Kind::Label, "Cw =", 120, 600, 600, 285, P("clpcw")},
      {"clpcw", Kind::Field, "", 780, 600, 735, 285, F(kLen), &clpcw},
      {"", Kind::Label, "Ci =", 120, 920, 600, 285, P("clpci")},
      {"clpci", Kind::Field, "", 780, 920, 735, 285, F(kLen), &clpci},
      {"", Kind::Label, "La =", 2040, 280, 540, 285, P("clpla")},
      {"clpla", Kind::Field, "", 2640, 280, 735, 285, {.bold = kit::Face::Plain, .disabled = true, .range = kLen}, &clpla},
      {"Label53", Kind::Label, "", 3420, 280, 420, 285, plain, &Label53},
      {"", Kind::Label, "Lh =", 2040, 600, 540, 285, P("clplh")},
      {"clplh", Kind::Field, "", 2640, 600, 735, 285, F(kLen), &clplh},
      {"", Kind::Label, " lc =", 2040, 920, 540, 285, P("clplc")},
      {"clplc", Kind::Field, "", 2640, 920, 735, 285, F(kLen), &clplc},
      {"", Kind::Label, "Ct =", 3960, 280, 900, 285, P("clpct")},
      {"clpct", Kind::Field, "", 4920, 280, 735, 285, F(kLen), &clpct},
      {"Label3", Kind::Label, "", 5700, 280, 540, 285, plain, &Label3},
      {"", Kind::Label, "SA clamp=", 3960, 600, 900, 285, P("clpsa")},
      {"clpsa", Kind::Field, "", 4920, 600, 735, 285, F(kStress), &clpsa},
      {"Label58", Kind::Label, "", 5700, 600, 540, 285, plain, &Label58},
      {"", Kind::Label, "SO clamp=", 3960, 920, 900, 285, P("clpso")},
      {"clpso", Kind::Field, "", 4920, 920, 735, 285, F(kStress), &clpso},
      {"Label59", Kind::Label, "", 5700, 920, 540, 285, plain, &Label59},
  });
  kit::build(Frame3, {
      {"", Kind::Label, "Bolt Dia. Bd =", 120, 240, 1320, 285, P("boltbd")},
      {"boltbd", Kind::Field, "", 1500, 240, 735, 285, F(kBoltDiameter), &boltbd},
      {"Label66", Kind::Label, "", 2280, 240, 540, 285, plain, &Label66},
      {"", Kind::Label, "Bolt Area Ab =", 120, 560, 1320, 285, P("boltab")},
      {"boltab", Kind::Field, "", 1500, 560, 735, 285, F(kArea), &boltab},
      {"Label67", Kind::Label, "", 2280, 560, 540, 285, plain, &Label67},
      {"", Kind::Label, "Bolts per lug =", 120, 880, 1320, 285,
       {.prompts = "boltn", .bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter, .disabled = true}},
      {"boltn", Kind::Field, "2", 1500, 880, 735, 285, {.bold = kit::Face::Plain, .disabled = true, .range = {kit::Quantity::Count}}, &boltn},
      {"", Kind::Label, "SA bolt = ", 120, 1200, 1320, 285, P("boltsa")},
      {"boltsa", Kind::Field, "", 1500, 1200, 735, 285, F(kStress), &boltsa},
      {"Label69", Kind::Label, "", 2280, 1200, 540, 285, plain, &Label69},
      {"", Kind::Label, "SO bolt =", 120, 1520, 1320, 285, P("boltso")},
      {"boltso", Kind::Field, "", 1500, 1520, 735, 285, F(kStress), &boltso},
      {"Label70", Kind::Label, "", 2280, 1520, 540, 285, plain, &Label70},
      {"", Kind::Label, "Gasket OD = ", 3240, 240, 1200, 285, P("gaskod")},
      {"gaskod", Kind::Field, "", 4500, 240, 735, 285, F(kLen), &gaskod},
      {"Label75", Kind::Label, "", 5280, 240, 540, 285, plain, &Label75},
      {"", Kind::Label, "Gasket ID = ", 3240, 560, 1200, 285, P("gaskid")},
      {"gaskid", Kind::Field, "", 4500, 560, 735, 285, F(kLen), &gaskid},
      {"", Kind::Label, "Gasket 'y' =", 3240, 880, 1200, 285, P("gasky")},
      {"gasky", Kind::Field, "", 4500, 880, 735, 285, F(kGasky), &gasky},
      {"Label77", Kind::Label, "", 5280, 880, 540, 285, plain, &Label77},
      {"", Kind::Label, "Gasket 'm' =", 3240, 1200, 1200, 285, P("gaskm")},
      {"gaskm", Kind::Field, "", 4500, 1200, 735, 285, F(kGaskm), &gaskm},
      {"", Kind::Label, "thk.       tg=", 3240, 1520, 1200, 285, P("gasktg")},
      {"gasktg", Kind::Field, "", 4500, 1520, 735, 285, F(kGasketThickness), &gasktg},
      {"Label23", Kind::Label, "", 5280, 1520, 540, 285, plain, &Label23},
  });
  kit::build(Frame4, {
      {"", Kind::Label, "Internal Pressure  P =", 30, 300, 1620, 285, P("prs")},
      {"prs", Kind::Field, "", 1680, 300, 735, 285, F(kPrs), &prs},
      {"Label80", Kind::Label, "", 2460, 300, 540, 285, plain, &Label80},
      {"", Kind::Label, "Bending moment Mb = ", 3000, 300, 1860, 285, P("mb")},
      {"mb", Kind::Field, "", 4920, 300, 615, 285, F(kMoment), &mb},
      {"Label81", Kind::Label, "", 5580, 300, 720, 285, plain, &Label81},
      {"", Kind::Label, "Axial force           Fa = ", 3000, 620, 1860, 285, P("fa")},
      {"fa", Kind::Field, "", 4920, 620, 615, 285, F(kForce), &fa},
      {"Label83", Kind::Label, "", 5580, 620, 720, 285, plain, &Label83},
      // Under the pressure, beside the loads: how their signs are taken.
      {"lblsigns", Kind::Label, clamp::kSignsRule, 60, 590, 2880, 390, {.bold = kit::Face::Plain, .wrap = true}},
  });

  for (QLineEdit* f : {hubdo, huba, hubb, hubn, hubt, hubh, hubhn, hubg0, hubca, hubmu, hubphi, hubsa, hubso,
                       clpbc, clpcw, clpci, clpla, clplh, clplc, clpct, clpsa, clpso, boltbd, boltab, boltsa,
                       boltso, gaskod, gaskid, gasky, gaskm, gasktg, prs, mb, fa}) {
    f->setAlignment(Qt::AlignCenter);
    fields_.push_back(f);
  }
  titline1->setAlignment(Qt::AlignCenter);
  titline2->setAlignment(Qt::AlignCenter);
  // The lug spacing revised on the results window, kept for the next run's
  // drawing: a length in the window's units, as its box there.
  kit::declareKept(lsfromout, {kit::Quantity::ClampDimension, kit::Unit::Mm, kit::Unit::In},
                   QStringLiteral("Revised lug spacing Ls"));
  boltn->setAlignment(Qt::AlignCenter);
  // Each column of fields shows its unit once, beside its first field: every
  // field under it is heard in that unit ("B = mm").
  const std::pair<QList<QWidget*>, QLabel*> columns[] = {
      {{huba, hubb, hubn, hubt}, Label85}, {{hubhn, hubg0, hubca}, Label22},
      {{hubphi}, Label26},                 {{clpcw, clpci}, Label49},
      {{clplh, clplc}, Label53},           {{gaskid}, Label75}};
  for (const auto& [fields, unit] : columns)
    for (QWidget* f : fields) kit::setUnitShownBy(f, unit);
  Comhelp->setIcon(style()->standardIcon(QStyle::SP_MessageBoxQuestion));
  Comopenfile->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  comsave->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  Comgetcalc->setIcon(style()->standardIcon(QStyle::SP_ComputerIcon));
  Frame3->setAcceptDrops(true);
}

void clampconnin::buildSketches() {
  SSTab1 = kit::adopt(new QTabWidget(this), {"SSTab1", Kind::Own, "", 120, 2880, 4815, 3495,
                                              {.accessible = "Sketches"}});
  const auto page = [this](const char* name, const char* caption, const char* accessible,
                           kit::CanvasDrawing draw) {
    auto* holder = new QWidget;
    holder->setAutoFillBackground(true);
    SSTab1->addTab(holder, QString::fromLatin1(caption));
    auto* p = kit::build<kit::PictureBox>(holder, {name, Kind::Picture, "", 0, 0, 4755, 3075,
                                                    {.accessible = accessible}});
    p->setDrawing(std::move(draw));
    return p;
  };
  Image1 = page("Image1", "Schematic", "Schematic of the clamp connector", [](kit::Canvas& c) { clamp::drawSchematic(c); });
  pichub = page("pichub", "Hub && Gasket", "Hub and gasket sketch", [](kit::Canvas& c) { clamp::drawHubSketch(c); });
  picclm = page("picclm", "Clamp", "Clamp sketch", [this](kit::Canvas& c) { clamp::drawClampSketch(c, pi_); });
  for (const DimLabel& d : kDimLabels) {
    QWidget* parent = d.picture == 1 ? static_cast<QWidget*>(pichub) : picclm;
    auto* l = kit::build<QLabel>(parent, {d.name, Kind::Label, d.caption, double(d.left), double(d.top), 0, 0,
                                          {.toText = true}});
    dimLabels_.push_back(l);
  }
}

void clampconnin::connectHandlers() {
  connect(Optsi, &kit::OptionButton::Click, this, &clampconnin::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &clampconnin::Opteng_Click);
  connect(Optderdims, &kit::OptionButton::Click, this, &clampconnin::Optderdims_Click);
  connect(Optmatpipe, &kit::OptionButton::Click, this, &clampconnin::Optmatpipe_Click);
  for (QLineEdit* f : fields_) {
    connect(f, &QLineEdit::textChanged, this, [this, f] { fieldChanged(f); });
    f->installEventFilter(this);
  }
  kit::watchTyping(this, QList<QLineEdit*>(fields_.begin(), fields_.end()));
  // The load case and the equivalent pressure choice are inputs too.
  kit::closeResultsOnChoice(this, [this] { closeResults(); });
  // The friction angle's 5 degree floor applies once its entry is finished,
  // so "12" can be typed digit by digit.
  connect(hubmu, &QLineEdit::editingFinished, this, &clampconnin::floorMu);
  for (QWidget* w : {static_cast<QWidget*>(hubg1), static_cast<QWidget*>(hubg2),
                     static_cast<QWidget*>(Frameinput1), static_cast<QWidget*>(Frame2),
                     static_cast<QWidget*>(Frame3)})
    w->installEventFilter(this);
  connect(Command1, &QPushButton::clicked, this, &clampconnin::Command1_Click);
  connect(Comclear, &QPushButton::clicked, this, &clampconnin::Comclear_Click);
  connect(Comhelp, &QPushButton::clicked, this, [] {
    auto* h = kit::form<clamphelp>();
    h->show();
    h->raise();
  });
  connect(Comopenfile, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("clm"), false); });
  connect(comsave, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("clm"), true); });
  connect(Comgetcalc, &QPushButton::clicked, this, [this] { kit::showCalculatorBeside(this); });
}

void clampconnin::formLoad() {
  kit::centreOnMenu(this);
  for (QGroupBox* f : {Frameinput1, Frame2, Frame3}) f->setEnabled(false);
  gotdata->setText(QString());
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si"))
    Optsi->setValue(true);
  else if (units == QLatin1String("eng"))
    Opteng->setValue(true);
  Comclear_Click();
  kit::setBoxesUnitSystem(this, si());
  SSTab1->setCurrentIndex(0);
  Command1->setEnabled(false);
  clpla->setEnabled(false);
}

bool clampconnin::queryUnload(CloseReason) {
  const bool quit = app::askQuestion(QString::fromLatin1(app::kQuitQuestion));
  if (quit) {
    for (const char* n : {"clampconnout", "clampconnaux", "clamprint", "Calculator", "Filemanager", "clamphelp", "flghelpfile"})
      kit::Forms::unload(QString::fromLatin1(n));
    kit::menuFreeAllButtons();
  }
  kit::Forms::unload(QStringLiteral("messagebox"));
  return quit;
}

// Resizing, minimising or restoring the window closes the calculator and the
// file manager beside it.
void clampconnin::closeCompanions() {
  for (const char* n : {"Calculator", "Filemanager"})
    if (kit::Forms::isLoaded(QString::fromLatin1(n))) kit::Forms::unload(QString::fromLatin1(n));
}

void clampconnin::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  closeCompanions();
}

void clampconnin::changeEvent(QEvent* e) {
  kit::Form::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) closeCompanions();
}

bool clampconnin::si() const { return Optsi->isChecked(); }

// A switch converts every box, the derived ones by the same factors (worked
// again from half-converted dimensions they would be neither); g1 and g2 are
// worked again from the converted dimensions. The results of the other units
// close; the titles, basis and load option stand.
void clampconnin::setUnits(bool toSi) {
  switchingUnits_ = true;
  kit::switchUnits(this, toSi, {.closeResults = [this] { closeResults(); }});
  switchingUnits_ = false;
  kit::applyCaptions(this, clamp::inUnitCaptions(toSi), QString::fromLatin1(kName));
  if (basis() == clamp::Basis::None) return;
  const clamp::Dims r = derivedDims();
  hubg1->setText(r.hubg1);
  hubg2->setText(r.hubg2);
}

void clampconnin::Optsi_Click() { setUnits(true); }
void clampconnin::Opteng_Click() { setUnits(false); }

void clampconnin::Comclear_Click() {
  closeResults();
  SSTab1->setCurrentIndex(0);
  titline1->setText(QStringLiteral("Project / Description:"));
  titline2->setText(QStringLiteral("Calculation details:"));
  kit::showFileCaption(filename, QString::fromLatin1(kNoFile));
  Optmatpipe->setValue(false);
  Optderdims->setValue(false);
  Optprs->setValue(true);
  Command1->setEnabled(false);
  gotdata->setText(QString());
  for (QLineEdit* f : fields_) f->setText(f == hubmu ? QStringLiteral("5") : QString());
  hubg1->clear();
  hubg2->clear();
  boltn->setText(QStringLiteral("2"));
  lsfromout->setText(QString());
  for (QLineEdit* f : {hubb, hubg0}) {
    f->setEnabled(true);
    paint(f, kWhite);
  }
  Frame1->setEnabled(true);
  addequiv->setValue(0);
  Frame5->setEnabled(true);
}

void clampconnin::cleardims() {
  // Choosing a basis is no entry: the friction angle's " 5" coming back does
  // not make Execute available.
  const bool executable = Command1->isEnabled();
  for (QLineEdit* f : {hubdo, huba, hubb, hubn, hubt, hubh, hubhn, hubg0}) f->setText(QString());
  hubg1->clear();
  hubg2->clear();
  hubmu->setText(QString());
  floorMu();
  clpbc->setText(QString());
  clpci->setText(QString());
  Command1->setEnabled(executable);
}

void clampconnin::floorMu() {
  if (kit::Val(hubmu->text()) < 5) hubmu->setText(QStringLiteral(" 5"));
}

void clampconnin::Optderdims_Click() {
  hubb->setEnabled(true);
  paint(hubb, kWhite);
  for (QWidget* w : {static_cast<QWidget*>(hubg0), static_cast<QWidget*>(hubg1), static_cast<QWidget*>(hubg2)}) {
    w->setEnabled(false);
    paint(w, kCyan);
  }
  SSTab1->setCurrentIndex(1);
  for (QGroupBox* f : {Frameinput1, Frame2, Frame3}) f->setEnabled(true);
  cleardims();
}

void clampconnin::Optmatpipe_Click() {
  hubb->setEnabled(false);
  paint(hubb, kCyan);
  SSTab1->setCurrentIndex(1);
  for (QGroupBox* f : {Frameinput1, Frame2, Frame3}) f->setEnabled(true);
  cleardims();
  if (gotdata->text().isEmpty()) pipedata::openPicker(QStringLiteral("clampconnin"));
}

clamp::Basis clampconnin::basis() const {
  return Optmatpipe->isChecked()   ? clamp::Basis::MatchPipe
         : Optderdims->isChecked() ? clamp::Basis::FromBore
                                   : clamp::Basis::None;
}

clamp::Dims clampconnin::derivedDims() const {
  clamp::DimsEntry d;
  d.basis = basis();
  // A dimension beyond its range derives nothing (it reads as missing): a
  // slipped exponent would fill the derived cells with hundreds of digits.
  const auto v = [this](QLineEdit* f) { return kit::checkFieldRange(f, si()) ? 0.0 : kit::Val(f->text()); };
  d.D = v(hubdo);
  d.A = v(huba);
  d.B = v(hubb);
  d.N = v(hubn);
  d.g0 = v(hubg0);
  d.Ci = v(clpci);
  d.lc = v(clplc);
  d.Ct = v(clpct);
  d.Lh = v(clplh);
  d.Bc = v(clpbc);
  return clamp::getdims(d);
}

void clampconnin::getdims() {
  const bool matchPipe = Optmatpipe->isChecked();
  const clamp::Dims r = derivedDims();
  if (matchPipe) {
    hubg1->setText(r.hubg1);
    hubg2->setText(r.hubg2);
    hubb->setText(r.hubb);
  } else {
    hubg2->setText(r.hubg2);
    hubg1->setText(r.hubg1);
    hubg0->setText(r.hubg0);
  }
  clpla->setText(r.clpla);
  Frame5->setEnabled(false);
}

// Results of other inputs no longer stand: their windows close (the report
// with them) when an input they were computed from changes.
void clampconnin::closeResults() {
  for (const char* n : {clampconnout::kName, clampconnaux::kName, "clamprint"})
    kit::Forms::unload(QString::fromLatin1(n));
  ValueDisplay::closeAll();
}

void clampconnin::fieldChanged(QLineEdit* field) {
  closeResults();
  const QString typed = field->text();
  app::checknumber(field);
  if (!isPartial(typed)) Command1->setEnabled(true);
  if (switchingUnits_) return;
  for (const char* name : kDimsFields)
    if (field->objectName() == QLatin1String(name)) {
      getdims();
      break;
    }
}

QLabel* clampconnin::dimLabel(const char* name) const {
  for (QLabel* l : dimLabels_)
    if (l->objectName() == QLatin1String(name)) return l;
  return kit::control<QLabel>(this, name);
}

void clampconnin::highlight() {
  for (QLabel* l : dimLabels_) {
    l->setFrameShape(QFrame::NoFrame);
    kit::setLettersColour(l, -1);
    l->setPalette(QPalette());
  }
}

bool clampconnin::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const QString name = watched->objectName();
    if (watched == Frameinput1 || watched == Frame2 || watched == Frame3) {
      SSTab1->setCurrentIndex(watched == Frameinput1 ? 1 : watched == Frame2 ? 2 : 0);
    } else {
      for (const Mark& m : kMarks) {
        if (name != QLatin1String(m.field)) continue;
        highlight();
        for (const char* label : m.labels) {
          if (!label) continue;
          QLabel* l = dimLabel(label);
          l->setFrameShape(QFrame::Box);
          kit::setLettersColour(l, kit::kRed);
        }
        SSTab1->setCurrentIndex(m.tab);
        break;
      }
    }
  } else if (e->type() == QEvent::Drop && watched == Frame3) {
    SSTab1->setCurrentIndex(0);
  } else if (e->type() == QEvent::DragEnter && watched == Frame3) {
    e->accept();
  }
  return kit::Form::eventFilter(watched, e);
}

clamp::ClampEntry clampconnin::entry() const {
  const auto v = [](const QLineEdit* f) { return kit::Val(f->text()); };
  clamp::ClampEntry e;
  e.basis = basis();
  e.si = Optsi->isChecked();
  e.combined = Optcomb->isChecked();
  e.addequiv = addequiv->value() == 1;
  e.hubdo = v(hubdo), e.huba = v(huba), e.hubb = v(hubb), e.hubn = v(hubn), e.hubt = v(hubt);
  e.hubh = v(hubh), e.hubhn = v(hubhn), e.hubg0 = v(hubg0);
  e.hubg1 = kit::Val(hubg1->text()), e.hubg2 = kit::Val(hubg2->text());
  // The derived hub dimensions enter unrounded: the cells show them to 2 or
  // 3 decimals, and g1 = 0.4165 in. read back as 0.417 would put S1, S3 and
  // S4 up to 0.2 % low.
  const clamp::Dims d = derivedDims();
  if (d.b) e.hubb = *d.b;
  if (d.g0) e.hubg0 = *d.g0;
  if (d.g1) e.hubg1 = *d.g1;
  if (d.g2) e.hubg2 = *d.g2;
  e.hubca = v(hubca), e.hubmu = v(hubmu), e.hubphi = v(hubphi), e.hubsa = v(hubsa), e.hubso = v(hubso);
  e.clpbc = v(clpbc), e.clpcw = v(clpcw), e.clpci = v(clpci), e.clplh = v(clplh);
  // La likewise: its cell shows 0.01, and S8 is proportional to it.
  e.clpla = d.la ? *d.la : v(clpla);
  e.clplc = v(clplc), e.clpct = v(clpct), e.clpsa = v(clpsa), e.clpso = v(clpso);
  e.boltbd = v(boltbd), e.boltab = v(boltab), e.boltn = v(boltn), e.boltsa = v(boltsa), e.boltso = v(boltso);
  e.gaskod = v(gaskod), e.gaskid = v(gaskid), e.gasky = v(gasky), e.gaskm = v(gaskm), e.gasktg = v(gasktg);
  e.prs = v(prs), e.mb = v(mb), e.fa = v(fa);
  e.lastTyped = kit::lastTypedField(this);
  return e;
}

void clampconnin::runChecks(const std::vector<clamp::CheckStep>& steps) {
  using Kind = clamp::CheckStep::Kind;
  for (const clamp::CheckStep& s : steps) {
    if (s.kind == Kind::RevisePhi) {
      hubphi->setText(s.text);
      continue;
    }
    if (s.kind == Kind::Question) {
      kit::focusControl(this, s.focus);
      if (kit::msgBox(s.text, kit::MsgButtons::OkCancel, kit::MsgIcon::Exclamation) == kit::MsgAnswer::Cancel)
        proceed_ = QStringLiteral("no");
    } else {
      refuse(s.text, s.focus, s.among);
      proceed_ = QStringLiteral("no");
    }
    // The user mends one thing at a time: once the run is stopped, no later
    // check speaks.
    if (proceed_ == QLatin1String("no")) return;
  }
}

void clampconnin::refuse(const QString& text, const QString& focus, const QStringList& among) {
  // Of fields weighed against each other the one typed last is named: the
  // slip is most likely in the value just typed. A cell the basis derives
  // (shown, not typed) is weighed through the fields it comes from.
  QStringList typed;
  for (const QString& n : among)
    if (kit::control<QLineEdit>(this, n)->isEnabled()) typed << n;
  const kit::FieldRefusal r = kit::conflictRefusal(this, typed, focus, text, si(), kit::Wording::Message);
  kit::focusRefused(r);
  kit::msgBox(r.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
}

void clampconnin::Command1_Click() {
  floorMu();
  // A new run starts with no results on screen: a refused or stopped run
  // must not leave the last run's verdict standing.
  kit::Forms::unload(QString::fromLatin1(clampconnout::kName));
  kit::Forms::unload(QString::fromLatin1(clampconnaux::kName));
  proceed_.clear();
  // A dimension the derived cells are computed from derives nothing beyond
  // its band (derivedDims): it is refused by its own name before the cells it
  // left empty are asked for.
  for (const char* name : kDimsFields) {
    auto* f = kit::control<QLineEdit>(this, name);
    if (!f->isEnabled()) continue;
    if (const auto refused = kit::checkFieldRange(f, si())) {
      kit::focusRefused(*refused);
      kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
      return;
    }
  }
  // One refusal per Execute: a run errorcheck stops (or its question's
  // Cancel) goes no further, so validcheck says nothing after it.
  runChecks(clamp::errorcheck(entry()));
  if (proceed_ == QLatin1String("no")) return;
  // Once every part is entered, every input is held to its range before the
  // parts are judged against each other: a dimension slipped a thousand
  // times over is refused by its own name, not as the hub it no longer fits.
  if (const auto refused = kit::checkFieldRanges(this, si())) {
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  runChecks(clamp::validcheck(entry()));
  if (proceed_ == QLatin1String("no")) return;

  const clamp::ClampEntry e = entry();
  const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(e));
  if (!r.fatal.isEmpty()) {
    // The cursor waits where the stop is mended: the hub length h sets the
    // taper alpha from g1 - g0, the clamp width Cw bounds the gap Cg; of the
    // fields a stop weighs, the one typed last.
    refuse(r.fatal, r.focus, r.among);
    return;
  }
  auto* aux = kit::form<clampconnaux>();
  auto* out = kit::form<clampconnout>();
  // The intermediate results go with the results they were filled with.
  aux->openedFrom(out->runShown());
  const clamp::AllowTexts allow{hubsa->text(), hubso->text(), clpsa->text(),
                                clpso->text(), boltsa->text(), boltso->text()};
  const kit::CaptionSheet sheet = clamp::clampCaptions(r, allow);
  kit::applyCaptions(out, sheet, QString::fromLatin1(clampconnout::kName));
  kit::applyCaptions(aux, sheet, QString::fromLatin1(clampconnaux::kName));
  out->setJudged(clamp::judged(r, allow));
  runInputs_ = inputTexts();
  if (!out->isVisible()) kit::placeResults(out, this);
  out->show();
  out->raise();
  // The results window's checks run once Execute has finished, whatever
  // order the window system activates the windows in.
  QTimer::singleShot(0, out, &clampconnout::settleRun);
}

QStringList clampconnin::inputTexts() const {
  QStringList t;
  for (const QLineEdit* f : fields_) t << f->text();
  t << hubg1->text() << hubg2->text() << boltn->text();
  for (const QAbstractButton* b : {static_cast<const QAbstractButton*>(Optsi), static_cast<const QAbstractButton*>(Optprs),
                                   static_cast<const QAbstractButton*>(Optcomb)})
    t << (b->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  t << QString::number(addequiv->value());
  return t;
}

void clampconnin::prepareLoad() {
  Comclear_Click();
  gotdata->setText(QStringLiteral("yes"));
  getdims();
}
