#include "modules/shoeheat_wind/en1991.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/val.h"
#include "modules/shoeheat_wind/windcaptionscalc.h"
#include "modules/shoeheat_wind/windowparts.h"

namespace shoeheat_wind {

const std::array<WindField, 14> kWindFields = {{
    {"vbmap", "Basic wind speed (Ref. Fig. NA-1)", "m/s", "In the range of 20 to 35 m/s in UK territory"},
    {"A", "Altitude above sea level", "m", "Read from authorised data"},
    {"Z", "Height above ground (Ref. Fig 6.1 or 7.4)", "m", "Read from authorised data"},
    {"z01", "Terrain category (Ref. Table 4.1)              z0", "m", "See Help"},
    {"zmin1", "Zmin", "m", "See Help"},
    {"km1", "Distance to shore (Ref NA.2.11 for UK)", "km", "Read from authorised data"},
    {"crz1", "Roughness factor (from Fig NA-3 for UK)  cr(z)", "", "From Code, ranges from approx 0.75 to 1.8"},
    {"Izflat1", "Basic turbulence factor                          I(z)flat", "",
     "From Code, ranges from approx 0.07 to 0.2"},
    {"kit1", "Town or built up terrain factor                     kIT", "",
     "From Code, ranges from approx 1.0 to 1.8"},
    {"rho1", "Air density                                                  rho", "kg/m3",
     "Commonly taken as 1.226 kg/m3"},
    {"cez1", "Exposure factor   (Fig. NA-7)                    ce(z)", "", "From Code, ranges from approx 1.5 to 4.2"},
    {"b1", "Pipe or Insulation O.D.", "mm", nullptr},
    {"mu1", "Kinematic viscosity of air                            mu", "m2/s", "Commonly taken as 0.000015 m2/s"},
    {"k1", "Equivalent roughness     (Table 7.13)          k", "", "From Code"},
}};

const std::array<WindField, 5> kWindResults = {{
    {"Label57", "Peak velocity at height ze                         vze", "m/s", nullptr},
    {"qpzf1", "Peak velocity pressure                              qpz ", "N/m2", nullptr},
    {"Label55", "Reynold's Number                                       Re ", "", nullptr},
    {"cfobox", "Force coefficient                           Cf0  (factor)", "", nullptr},
    {"webox", "Calculated Wind Pressure                            we:", "N/m2", nullptr},
}};

}  // namespace shoeheat_wind

namespace {

using kit::Face;
using kit::Kind;
using shoeheat_wind::kWindFields;

const char* const kTitle1 = "Project  / Description:";
const char* const kTitle2 = "Calculation Details:";
constexpr double kFieldW = 975, kFieldH = 285;
constexpr int kInputYellow = 0x80FFFF;  // 0x00BBGGRR

using Q = kit::Quantity;
using U = kit::Unit;
constexpr kit::FieldRange own(double lo, double hi, U unit = U::None) {
  return {Q::None, unit, unit, {lo, hi, true, false}};
}
// A band closed at both ends.
constexpr kit::FieldRange within(double lo, double hi, U unit = U::None) {
  return {Q::None, unit, unit, {lo, hi, false, false}};
}
// The inputs' bands in kWindFields order: the values real sites have and the
// ranges of the figures the factors are read from, so that a reading a tenth
// or ten times of real is refused by name.
const kit::FieldRange kWindRanges[14] = {
    // vb,map: no wind map gives a basic wind below 10 m/s (the UK map runs
    // from 20 to 35 m/s); the strongest of any map stay below 80 m/s.
    within(10, 80, U::MPerS),
    // UK NA.2.5 c_alt = 1 + 0.001 A is for sites below about 1,500 m (the
    // UK's highest ground is 1,345 m); 0 at sea level. A site above it takes
    // its altitude in the basic velocity: with A = 0, c_alt is 1.
    {.quantity = Q::None,
     .si = U::M,
     .eng = U::M,
     .own = {0, 1500, false, false},
     .adviceAbove = "The altitude factor c_alt = 1 + 0.001 A is the UK National Annex's (NA.2.5), for sites "
                    "up to 1,500 m. For a site outside it, enter as vb,map the basic wind velocity already "
                    "corrected for the site's altitude (by the site's own national annex or wind data) and "
                    "A = 0."},
    // z: EN 1991-1-4 1.1(2) is for works up to 200 m high; 20 m typed a
    // thousand times over (20 km) or a pipe at 600 m is refused.
    own(0, 200, U::M),
    // z0 and zmin: Table 4.1, categories 0 to IV (0.003 to 1 m, 1 to 10 m);
    // a length typed in mm (50 for 0.05 m) or ten times over is refused.
    within(0.003, 1, U::M),
    within(1, 10, U::M),
    {Q::None, U::Km, U::Km, {0, 1000, false, false}},   // distance to shore, km, 0 on the shore (NA.2.11 figures end at 100 km)
    within(0.5, 2),                     // cr(z): about 0.75 to 1.8 on Fig. NA.3
    within(0.03, 0.5),                  // I(z)flat: about 0.07 to 0.2 on Fig. NA.5
    within(0.5, 2),                     // kIT: about 1.0 to 1.8 on Fig. NA.6
    // Air density: 1.226 kg/m3 at sea level, about 0.7 at 5,000 m and 1.5 at
    // -40 C.
    within(0.5, 2, U::KgM3),
    // ce(z): about 1.5 to 4.2 on Fig. NA.7; Fig. 4.2 from about 1.2
    // (category IV at zmin) to about 4.9 (category 0 at 200 m). A tenth of
    // any (0.12 to 0.49) or ten times over (12 and more) is refused.
    within(0.5, 6),
    own(0, 10000, U::Mm),               // b: a 10 m stack or duct at most
    // Air: 9.2e-6 m2/s at -50 C to 1.8e-5 at 50 C at sea level, about 2.1e-5
    // at 1,500 m. A tenth (1.5e-6) or ten times (1.5e-4) of 1.5e-5 is
    // refused, and so is the value in mm2/s or cSt (15).
    within(5e-6, 5e-5, U::M2s),
    // k: Table 7.13 from glass (0.0015 mm) to brickwork (3 mm) and rust;
    // 0.05 mm typed a thousand times over (50 mm) or in m is refused.
    within(0.001, 10, U::Mm),
};

}  // namespace

EN1991::EN1991() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("EN 1991 -1-4"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11844);
  setHeightTwips(8172);
  buildControls();
  connectHandlers();
}

void EN1991::buildControls() {
  // Input rows: the left column under four section captions, the right column
  // under the fifth. Each row: caption, field, unit caption.
  struct Place {
    double top;
    bool right;
  };
  const Place places[14] = {{1620, false}, {1980, false}, {2340, false}, {3060, false}, {3540, false},
                            {3900, false}, {4260, false}, {4980, false}, {5460, false}, {6300, false},
                            {6660, false}, {1620, true},  {1980, true},  {2340, true}};
  QLineEdit** inputSlots[14] = {&vbmap, &A, &Z, &z01, &zmin1, &km1, &crz1, &Izflat1, &kit1, &rho1, &cez1, &b1, &mu1, &k1};
  std::vector<kit::Row> rows = {
      {"Frame1", Kind::Frame, "Copyright Note:", 480, 120, 5295, 975, {}, &Frame1},
      {"titl1", Kind::Field, kTitle1, 6000, 120, 5415, 285, {.accessible = "Title line 1", .range = {Q::Text}}, &titl1},
      {"titl2", Kind::Field, kTitle2, 6000, 480, 5415, 285, {.accessible = "Title line 2", .range = {Q::Text}}, &titl2},
      {"filename", Kind::Label, " ", 6000, 840, 5415, 285, {.accessible = "File name"}, &filename},
      {"Label32", Kind::Label, "Basic Wind Velocity", 480, 1320, 3400, 255, {.bold = Face::Bold}},
      {"Label33", Kind::Label, "Mean wind and roughness", 480, 2760, 3400, 255, {.bold = Face::Bold}},
      {"Label29", Kind::Label, "See HELP                                             ", 480, 3300, 3400, 225,
       {.pointSize = 7}},
      {"Label34", Kind::Label, "Wind turbulence", 480, 4680, 3400, 255, {.bold = Face::Bold}},
      {"Label36", Kind::Label, "(Ref. Fig NA.5 for UK)", 480, 5220, 3400, 225, {.pointSize = 7}},
      {"Label37", Kind::Label, "(Ref Fig NA.6 for UK)", 480, 5700, 3400, 225, {.pointSize = 7}},
      {"Label35", Kind::Label, "Peak velocity pressure", 480, 6000, 3400, 255, {.bold = Face::Bold}},
      {"Label42", Kind::Label, "Wind pressure on surfaces", 6000, 1320, 3400, 255, {.bold = Face::Bold}},
  };
  for (size_t i = 0; i < kWindFields.size(); ++i) {
    const auto& f = kWindFields[i];
    const double cap = places[i].right ? 6000 : 480;
    const double fld = places[i].right ? 9480 : 3960;
    const double unit = places[i].right ? 10680 : 5040;
    rows.push_back({"", Kind::Label, f.caption, cap, places[i].top + 30, fld - cap - 60, 255, {.prompts = f.name}});
    rows.push_back({f.name, Kind::Field, "0", fld, places[i].top, kFieldW, kFieldH,
                    {.tip = f.tip, .back = kInputYellow, .range = kWindRanges[i]}, inputSlots[i]});
    if (*f.unit) rows.push_back({"", Kind::Label, f.unit, unit, places[i].top + 30, 700, 255});
  }
  // Taller than its first design by the rows of the Reynolds and k/b notes.
  rows.push_back({"Frameresult", Kind::Frame, "Output Data", 5760, 2760, 5655, 3435, {.hidden = true}, &Frameresult});
  rows.push_back({"Frame2", Kind::Frame, "Application Note", 6120, 6240, 5295, 1575, {}, &Frame2});
  // The button row stands over the lower edge of the application note.
  rows.push_back({"Execute", Kind::Button, "Execute", 6000, 7320, 1095, 615, {}, &Execute});
  rows.push_back({"Commprint", Kind::Button, "", 7200, 7320, 735, 615, {.hidden = true}, &Commprint});
  rows.push_back({"Commread", Kind::Button, "", 8040, 7320, 615, 615, {}, &Commread});
  rows.push_back({"Commsave", Kind::Button, "", 8760, 7320, 615, 615, {}, &Commsave});
  rows.push_back({"help", Kind::Button, "", 9480, 7320, 615, 615, {}, &help});
  rows.push_back({"Commcalc", Kind::Button, "", 10200, 7320, 615, 615, {}, &Commcalc});
  rows.push_back({"Clear", Kind::Button, "Clear", 10920, 7320, 735, 615, {}, &Clear});
  rows.push_back({"Framehelp", Kind::Frame, "EN 1991 Help", 3240, 840, 5055, 5295, {.hidden = true}, &Framehelp});
  kit::build(this, rows);
  // A factor under the air density's kg/m3: it has no unit.
  kit::setNoUnit(cez1);

  kit::build(Frame1, {{"Label1", Kind::Label,
                       "Since copyright law prevents reproduction of diagrams from the EN1991 Code, you will need  a "
                       "copy of the Code to read essential information from diagrams therein.",
                       120, 240, 5055, 675, {.wrap = true}}});
  kit::build(Frame2, {
      {"Label23", Kind::Label,
       "This calculation is intended to simplify the EN 1991 Code and is specifically aimed at piping systems. It "
       "should not be applied to other shapes such as buildings.",
       120, 240, 5055, 600, {.wrap = true}},
      {"Command1", Kind::Button, "Hide me", 120, 840, 975, 255, {}, &Command1},
  });
  // Output rows 480 twips apart, the wind pressure row bold and lower.
  QLabel** values[] = {&Label57, &qpzf1, &Label55, &cfobox, &webox};
  const double tops[] = {480, 960, 1440, 1920, 2520};
  // Each value heard by its caption and the unit after it, none where none shows.
  const char* const captions[] = {"vzecaption", "qpzcaption", "recaption", "cf0caption", "wecaption"};
  const char* const units[] = {"vzeunit", "qpzunit", "reunit", "cf0unit", "weunit"};
  std::vector<kit::Row> out;
  for (size_t i = 0; i < shoeheat_wind::kWindResults.size(); ++i) {
    const auto& r = shoeheat_wind::kWindResults[i];
    const Face bold = i == 4 ? Face::Bold : Face::Inherit;
    // The bold caption's run of blanks is wider than its place at 8 points.
    const double points = i == 4 ? 7.5 : 0;
    out.push_back({captions[i], Kind::Label, r.caption, 240, tops[i] + 30, 3450, 255,
                   {.prompts = r.name, .pointSize = points, .bold = bold}});
    out.push_back({r.name, Kind::Label, "0", 3720, tops[i], 1095, 285,
                   kit::heardAs({.bold = bold, .shape = QFrame::Panel, .shadow = QFrame::Sunken},
                                {.row = captions[i], .unit = *r.unit ? units[i] : ""}),
                   values[i]});
    if (*r.unit) out.push_back({units[i], Kind::Label, r.unit, 4920, tops[i] + 30, 600, 255, {.bold = bold}});
  }
  // Says when Re lies outside Fig. 7.28 and which cf0 was taken instead.
  out.push_back({"renote", Kind::Label, "", 240, 2880, 5295, 255, {}, &renote});
  // Says when k/b lies below the smoothest curve of Fig. 7.28.
  out.push_back({"kbnote", Kind::Label, "", 240, 3120, 5295, 255, {}, &kbnote});
  kit::build(Frameresult, out);
  // The run's answer, shown in place and told at each Execute: the wind
  // pressure on the pipe.
  kit::tellAsItAppears(webox);
  // Said as they appear: the figure's bounds the run went past.
  kit::tellAsItAppears(renote);
  kit::tellAsItAppears(kbnote);
  struct HelpLine {
    double top;
    const char* text;
  };
  const HelpLine helpLines[] = {
      {360, "Ref. Fig. NA.1, Basic wind speed in the UK varies from 22  m/s in central England to 31 m/s in "
            "Shetland Islands."},
      {960, "Where factors in UK and general versions of the EN1991 Code differ, the most onerous is used in "
            "default values."},
      {1560, "Wind directional factor (Cdir) is set to 1.0"},
      {1800, "Season factor       (Cseason) is set to 1.0"},
      {2040, "Orography factor           (c0z) is set to 1.0"},
      {2520, "End effect factor (para 7.9.1) is set to 1.0"},
      {2760, "External pressure factors Cp0 and CpE (para 7.9.1) are set to 1.0"},
      {3120, "Terrain categories:                           z0 (m)  zmin (m)"},
      {3360, "0   Sea or coastal                                              0.003         1.0"},
      {3600, " I  Lakes or flat with negligable obsacles           0.01           1.0"},
      {3840, "II  Low vegetation, isolated obstacles               0.05            2.0"},
      {4080, "III Regular cover, buildings, villages, forest       0.3              5.0"},
      {4320, "IV Min 15% buildings, avg height >15m             1.0             10.0"},
  };
  std::vector<kit::Row> helpRows;
  for (const HelpLine& h : helpLines) {
    const bool twoLines = h.top < 1500;
    const bool header = h.top == 3120;
    helpRows.push_back({"", Kind::Label, h.text, 120, h.top, 4815, twoLines ? 480.0 : 240.0,
                        {.bold = header ? Face::Bold : Face::Inherit, .wrap = twoLines}});
  }
  helpRows.push_back({"Command2", Kind::Button, "Hide me", 120, 4800, 1095, 375, {}, &Command2});
  helpRows.push_back({"hidehelp", Kind::Button, "Hide Me", 3840, 4800, 1095, 375, {}, &hidehelp});
  kit::build(Framehelp, helpRows);
  Framehelp->setAutoFillBackground(true);

  using shoeheat_wind::pictureButton;
  pictureButton(Commprint, QStyle::SP_FileDialogDetailedView, "Print");
  pictureButton(Commread, QStyle::SP_DialogOpenButton, "Open");
  pictureButton(Commsave, QStyle::SP_DialogSaveButton, "Save");
  pictureButton(help, QStyle::SP_DialogHelpButton, "Help");
  pictureButton(Commcalc, QStyle::SP_ComputerIcon, "Calculator");
  for (QPushButton* b : {Execute, Commprint, Commread, Commsave, help, Commcalc, Clear}) b->raise();
  Framehelp->raise();
}

void EN1991::connectHandlers() {
  shoeheat_wind::checkOnChange(this, {vbmap, A, Z, z01, zmin1, km1, crz1, Izflat1, kit1, rho1, cez1, b1, mu1, k1},
                               [this] { killresults(); });
  connect(Execute, &QPushButton::clicked, this, &EN1991::Execute_Click);
  connect(Clear, &QPushButton::clicked, this, &EN1991::Clear_Click);
  connect(help, &QPushButton::clicked, this, &EN1991::help_Click);
  connect(Command2, &QPushButton::clicked, Framehelp, &QWidget::hide);
  connect(hidehelp, &QPushButton::clicked, Framehelp, &QWidget::hide);
  connect(Command1, &QPushButton::clicked, Frame2, &QWidget::hide);
  connect(Commcalc, &QPushButton::clicked, this, &EN1991::Commcalc_Click);
  connect(Commprint, &QPushButton::clicked, this, &EN1991::Commprint_Click);
  connect(Commread, &QPushButton::clicked, this, &EN1991::Commread_Click);
  connect(Commsave, &QPushButton::clicked, this, &EN1991::Commsave_Click);
}

void EN1991::formLoad() {
  kit::centreOnMenu(this);
  Framehelp->hide();
  kit::moveTwips(Framehelp, 3240, 840);
  Clear_Click();
}

QLineEdit* EN1991::field(const char* name) const { return kit::control<QLineEdit>(this, name); }

bool EN1991::resultsShown() const { return !Frameresult->isHidden(); }

void EN1991::Clear_Click() {
  titl1->setText(QString::fromLatin1(kTitle1));
  titl2->setText(QString::fromLatin1(kTitle2));
  kit::showFileCaption(filename, QStringLiteral(" "));
  for (const auto& f : kWindFields) field(f.name)->setText(QStringLiteral("0"));
  Label55->setText(QStringLiteral("0"));
  Label57->setText(QStringLiteral("0"));
  killresults();
}

void EN1991::killresults() { kit::applyCaptions(this, shoeheat_wind::windClearedCaptions()); }

void EN1991::Execute_Click() {
  using namespace shoeheat_wind;
  // A new calculation never leaves the previous one's results showing.
  killresults();
  WindInput in;
  double* values[] = {&in.vbmap, &in.A, &in.z, &in.z0, &in.zmin, &in.km, &in.crz,
                      &in.Izflat, &in.kIT, &in.rho, &in.cez, &in.b, &in.nu, &in.k};
  for (size_t i = 0; i < kWindFields.size(); ++i) *values[i] = kit::Val(field(kWindFields[i].name)->text());
  // After the input check, before the calculation: an input past its band
  // is named (a viscosity of 1e-300 gave a Reynolds number of 297 digits).
  if (errorchecker(in).ok()) {
    if (const auto refused = kit::checkFieldRanges(this, true)) {
      kit::focusRefused(*refused);
      kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
      return;
    }
  }
  const WindResult r = execute(in);
  if (!r.fatal.isEmpty()) {
    if (!r.focus.isEmpty()) kit::focusAfterMessage(field(r.focus.toLatin1().constData()));
    kit::msgBox(kit::ownRefusal(this, r.focus, r.fatal), kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return;
  }
  kit::applyCaptions(this, windCaptions(r));
}

void EN1991::help_Click() {
  Framehelp->show();
  Framehelp->raise();
}

void EN1991::Commcalc_Click() { kit::showCalculatorBeside(this); }

void EN1991::Commprint_Click() {
  // Print only what the window shows as the results of its inputs.
  if (!resultsShown()) return;
  Hardcopy();
}

// Open: the file manager clears the window once a good file has been chosen
// (the record's aboutToLoad), so Cancel keeps what was typed.
void EN1991::Commread_Click() { Filemanager::open(QStringLiteral("wnd"), false); }

void EN1991::Commsave_Click() { Filemanager::open(QStringLiteral("wnd"), true); }

bool EN1991::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  for (const char* n : {"Calculator", "Filemanager", "printheader"}) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
  return true;
}
