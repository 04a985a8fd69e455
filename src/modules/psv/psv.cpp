/*
 * Runs one input window that works out reaction forces for a relief valve or rupture disc in four
 * cases. The checked case and unit options decide which rows show, which ranges apply and how the
 * typed text is read. Execute gathers the boxes into one entry, passes it through three checks,
 * hands it to the calculation for the case and applies the returned caption sheet to the form.
 * Each edit of a numeric box closes the results, so forces never stand beside inputs they were not
 * computed from. Some state lives in widgets: hidden labels hold picked values, and disabled pipe
 * boxes mark a picked pipe.
 */
#include "modules/psv/psv.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <vector>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "datafiles/filemanager.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/twips.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "modules/psv/psvcaptionscalc.h"
#include "modules/psv/psvhelp.h"
#include "modules/psv/psvpictures.h"
#include "tables/pipedata/pipedata.h"

using kit::Kind;

namespace {

constexpr int kGrey = 0xC0C0C0;
// API RP 520 Part II: where the flow at the exit of an open pipe is choked,
// the static pressure there lies above atmospheric and F3 = Pd Ad adds to
// the reaction; 0 is only right for an exit that is not choked.
constexpr const char* kPdOpenTip =
    "Pd: static pressure at the exit of the outlet pipe, gauge. Above atmospheric when the exit flow is choked "
    "(API RP 520 Part II); 0 drops F3.";
constexpr const char* kPdClosedTip = "Pd: pressure downstream of the valve, gauge.";
constexpr int kRedText = 0x0000C0;

// The input boxes (twips): wide enough at 8 points for nine characters, the
// largest flow taken with a decimal in kg/h ("7200000.5") or in figures in
// lb/hr. ("15873200"); the units beside them.
constexpr double kBoxLeft = 2640, kBoxWidth = 915, kUnitLeft = kBoxLeft + kBoxWidth + 45;

// One input row of Framein: prompt, box and unit label, moved and shown as one.
struct InputRow {
  // Names instead of pointers, because the table is constexpr while the widgets exist only after
  // buildControls; caseLayout looks them up by these names.
  const char* box;
  const char* prompt;
  const char* promptText;
  const char* unit;  // nullptr: no unit
  // Twips, and only the place at build time. The last three rows would overlap there (3600 + 285
  // reaches past 3840), but caseLayout gives each shown row a top of its own.
  int designTop;
};
// The order is shared with the boxes array in buildControls and with CaseLayout::top: Text11 is
// index 2 in all three. A row added or moved here has to be added or moved there too.
constexpr InputRow kRows[] = {
    {"Text5", "Label5", "Relief Temperature                      T:", "Label15", 240},
    {"Text3", "Label3", "Set Pressure                                P:", "Label13", 600},
    {"Text11", "Label21", "Downstream Pressure                Pd: ", "Label27", 960},
    {"Text4", "Label4", "Required Mass Flow Rate      W:  ", "Label14", 1320},
    {"Text6", "Label6", "Molecular Weight                        M:", nullptr, 1680},
    {"Text12", "Label22", "Ratio of Specific Heats  kc=Cp/Cv:", nullptr, 2040},
    {"Text7", "Label7", "Required Orifice Area                  Ar:", "Label17", 2400},
    {"Text8", "Label8", "Actual orifice Area                      Aa: ", "Label18", 2760},
    {"Text14", "Label24", "Dynamic Amplification Factor    daf: ", nullptr, 3120},
    {"Text13", "Label23", "Carrier Inside Diameter             CDi:", "Label29", 3600},
    {"Text15", "Label25", "Liquid Density:                        Rho:", "Label31", 3840},
    {"Text16", "Label26", "Required Volume Flow Rate:     Qr:", "Label32", 4080},
};

// Rows shown per case and their tops (0: hidden).
struct CaseLayout {
  // Shown in the calctype label when the case is laid out.
  const char* title;
  // The length has to follow kRows: caseLayout indexes this array up to the size of kRows, so a
  // thirteenth row without a longer array would read past its end.
  int top[12];  // in kRows order
  int frameHeight;
};
// Indexed by case number less one: open gas, closed gas, liquid, rupture disc. For a liquid, index
// 10 is 240 and index 11 is 1320, so density and volume flow take the places that temperature and
// mass flow have for a gas.
constexpr CaseLayout kCases[4] = {
    {"Based on API RP 520", {240, 600, 960, 1320, 1680, 2040, 2400, 2760, 3120, 0, 0, 0}, 3495},
    {"Based on API RP 520", {240, 600, 960, 1320, 1680, 2040, 2400, 2760, 3120, 0, 0, 0}, 3495},
    {"Calc. based on Mass Momentum theory", {0, 600, 960, 0, 0, 0, 2400, 2760, 3120, 0, 240, 1320}, 3495},
    {"RUPTURE DISC ", {0, 600, 0, 0, 0, 960, 0, 0, 1680, 240, 0, 0}, 2415},
};

// The title fields carry their prompt as their text, so clearing the form means putting these
// texts back. They repeat the texts given in buildControls; change both together.
const char* const kTitleTexts[][2] = {
    {"Txttitl1", "Project / Description:"}, {"Txttagno", "PSV Tag No.:"},
    {"Txtdatashtno", "PSV Data Sht. No.:"},  {"txtisono", "Stress Isometric No.:"},
    {"Txtpsvrev", "Rev."},                   {"Txtdatashtrev", "Rev."},
    {"Txtisorev", "Rev."},
};

// A picture heard by what it shows: an equation as its formula, a sketch or
// a group of equations by the words given.
kit::PictureBox* picture(QWidget* parent, const char* name, double l, double t, double w, double h,
                         kit::CanvasDrawing draw, bool hidden, const QString& words) {
  auto* p = kit::build<kit::PictureBox>(parent, {name, Kind::Picture, "", l, t, w, h, {.hidden = hidden}});
  kit::setAccessibleWords(p, words);
  // An empty drawing is passed for pictures that only serve as the parent of equation pictures.
  p->setDrawing(std::move(draw));
  return p;
}

// The key is captured by value, because the drawing is kept by the picture and runs long after
// this call has returned.
kit::CanvasDrawing equation(const QString& key) {
  return [key](kit::Canvas& c) {
    // The scale is set to the area's own size in twips before drawing, so equation coordinates are
    // in the same unit as the layout.
    c.setScale(0, 0, c.areaTwips().width(), c.areaTwips().height());
    psv::drawEquation(c, key);
  };
}

// An equation picture, heard as its formula.
kit::PictureBox* equationPicture(QWidget* parent, const char* name, double l, double t, double w, double h,
                                 const char* key, bool hidden = false) {
  // One key gives both the drawing and the spoken formula, so the two cannot come to name
  // different equations.
  const QString k = QString::fromLatin1(key);
  return picture(parent, name, l, t, w, h, equation(k), hidden, psv::equationText(k));
}

}  // namespace

PSV::PSV() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("PSV and Rupture Disc Force Calculation"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  // Greyed prompts stay readable on the grey window.
  pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
  pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
  setPalette(pal);
  // The controls come first: connecting handlers and declaring ranges both go through the member
  // pointers set here, and declareRanges also reads the case and unit options.
  buildControls();
  connectHandlers();
  declareRanges();
  // Passed as a function, so the answer comes from the option at the moment of asking and not from
  // the state at construction.
  kit::declareUnitSystem(this, [this] { return si(); });
}

// The ranges depend on both the units and the case, so this runs again from caseLayout and once
// more at Execute. A unit switch reaches it through the handler of the checked case.
void PSV::declareRanges() {
  using Q = kit::Quantity;
  using U = kit::Unit;
  // Shared quantities are given with both units, but a band of a field's own is a pair of plain
  // numbers and has to be chosen here. The orifice area shows it: 1 to 100,000 mm2 divided by
  // 645.16 is about 0.0015 to 155 in2.
  const bool metric = si();
  const auto set = [](std::initializer_list<QLineEdit*> fields, const kit::FieldRange& r) {
    for (QLineEdit* f : fields) kit::setFieldRange(f, r);
  };
  // A band of the field's own, in the unit it is typed in (named in the message).
  const auto own = [](double lo, double hi, bool loOpen, U si = U::None, U eng = U::None) {
    // No shared quantity applies, so the limits come from the band set on the next line. With
    // loOpen true the lower limit itself is left out: a disc diameter of 0 is refused, while a daf
    // of exactly 1 is taken.
    kit::FieldRange r{Q::None, si, eng};
    r.own = {lo, hi, loOpen, false};
    return r;
  };
  set({Txttitl1, Txttagno, Txtdatashtno, txtisono, Txtpsvrev, Txtdatashtrev, Txtisorev}, {Q::Text});
  set({Text5}, {Q::ReliefTemperature, U::DegC, U::DegF});
  // The set pressure: a gauge pressure above 0 (a valve set at or below
  // atmospheric relieves nothing).
  set({Text3}, {Q::SetPressure, U::Bar, U::Psi});
  // Pd: the static pressure at the exit of an open pipe is at least
  // atmospheric (API RP 520 Part II); a closed system's down to full vacuum.
  if (currentCase() == psv::Case::OpenGas)
    set({Text11}, {Q::InternalPressure, U::Bar, U::Psi});
  else
    set({Text11}, {Q::Pressure, U::Bar, U::Psi});
  set({Text4}, {Q::ReliefMassFlow, U::KgH, U::LbH});
  set({Text6}, {Q::MolecularWeight});
  set({Text12}, {Q::RatioSpecificHeat});
  // Plausibility: the largest standard orifice (letter T) is 16,774 mm2
  // (26 in2); no relief valve reaches six times it, 100,000 mm2 (155 in2).
  // The least, 1 mm2 (0.0015 in2), lies below the smallest valve's bore
  // (about 20 mm2 for 1/2 in. valves; API orifice D is 71 mm2): an area of
  // 1e-300 mm2 is refused by name, not left to overflow the forces.
  set({Text7, Text8}, metric ? own(1, 1.0e5, false, U::Mm2, U::In2) : own(0.0015, 155, false, U::Mm2, U::In2));
  // A suddenly applied load on an undamped single-degree system is at most
  // doubled (API RP 520 Part II: daf from 1.1 to 2.0); below 1 the load
  // would be cut.
  set({Text14}, own(1, 2, false));
  set({Txtinpipe, Txtoutpipe}, {Q::ReliefPipeDiameter, U::Mm, U::In});
  set({Txtinwall, Txtoutwall}, {Q::ReliefPipeWall, U::Mm, U::In});
  // Plausibility: rupture discs from 1/4 in. (6 mm) to 48 in. low-pressure
  // discs (1,219 mm); 1,300 mm (51.18 in.) refuses a 4 in. disc typed a
  // thousand times over.
  set({Text13}, metric ? own(0, 1300, true, U::Mm, U::In) : own(0, 51.18, true, U::Mm, U::In));
  // A liquid: its specific gravity typed for the density (1.0 for
  // 1,000 kg/m3) is refused.
  set({Text15}, {Q::LiquidDensity, U::KgM3, U::LbFt3});
  // Plausibility: a T orifice (16,774 mm2) passes about 2.4 m3/s of water at
  // 100 bar; 10 m3/s (353.1 ft3/s) refuses 0.05 m3/s typed a thousand times
  // over and takes every relief valve's liquid flow.
  set({Text16}, metric ? own(0, 10, true) : own(0, 353.1, true));
}

// For labels reached by name, such as the prompts and units listed in kRows.
QLabel* PSV::label(const char* name) const { return kit::control<QLabel>(this, name); }

// Creates the widgets parents first, since each frame is the parent handed to a later build call.
// The control names matter as much as the pointers: captions, the pipe picker and the lookups in
// this file go by name.
void PSV::buildControls() {
  // The address at the end of a row is where the new widget's pointer is stored, so the frames can
  // be used as parents as soon as this call returns.
  kit::build(this, {
      {"Framechoose", Kind::Frame, "Calculation Basis", 360, 120, 2655, 1815, {}, &Framechoose},
      {"calctype", Kind::Label, "", 3360, 120, 2055, 615, {.bold = kit::Face::Bold, .wrap = true}, &calctype},
      {"Frame3", Kind::Frame, "Units", 3360, 960, 2055, 975, {}, &Frame3},
      {"Txttitl1", Kind::Field, "Project / Description:", 5760, 120, 5655, 285, {.accessible = "Project / Description"}, &Txttitl1},
      {"Txttagno", Kind::Field, "PSV Tag No.:", 5760, 480, 4695, 285, {.accessible = "PSV Tag No."}, &Txttagno},
      {"Txtpsvrev", Kind::Field, "Rev.", 10560, 480, 855, 285, {.accessible = "PSV Tag Rev."}, &Txtpsvrev},
      {"Txtdatashtno", Kind::Field, "PSV Data Sht. No.:", 5760, 840, 4695, 285, {.accessible = "PSV Data Sht. No."}, &Txtdatashtno},
      {"Txtdatashtrev", Kind::Field, "Rev.", 10560, 840, 855, 285, {.accessible = "PSV Data Sht. Rev."}, &Txtdatashtrev},
      {"txtisono", Kind::Field, "Stress Isometric No.:", 5760, 1200, 4695, 285, {.accessible = "Stress Isometric No."}, &txtisono},
      {"Txtisorev", Kind::Field, "Rev.", 10560, 1200, 855, 285, {.accessible = "Stress Isometric Rev."}, &Txtisorev},
      {"Frame1", Kind::Frame, "Orifice ", 360, 2040, 2055, 855, {}, &Frame1},
      {"Frameorifsize", Kind::Frame, "Standard Orifice Size", 2760, 2040, 2655, 855, {}, &Frameorifsize},
      {"Frameoutpipe", Kind::Frame, "Outlet Pipe", 360, 3000, 5055, 975, {}, &Frameoutpipe},
      {"Frameinpipe", Kind::Frame, "Inlet Pipe", 360, 3000, 5055, 975, {.hidden = true}, &Frameinpipe},
      {"Framein", Kind::Frame, "Input Data", 360, 4080, 5055, 3495, {}, &Framein},
      {"Frame4", Kind::Frame, "frametransfer", 0, 0, 100, 100, {.hidden = true}, &Frame4},
      {"Cmdcalc", Kind::Button, "Execute", 5760, 7380, 1095, 495, {}, &Cmdcalc},
      {"Cmdprint", Kind::Button, "Print", 6960, 7380, 735, 495, {.tip = "Print a hard copy", .disabled = true}, &Cmdprint},
      {"calc", Kind::Button, "Calc.", 7800, 7380, 615, 495, {.tip = "Calculator"}, &calc},
      {"Cmdread", Kind::Button, "Read", 8520, 7380, 615, 495, {.tip = "Read file"}, &Cmdread},
      {"Cmdsave", Kind::Button, "Save", 9240, 7380, 615, 495, {.tip = "Save file"}, &Cmdsave},
      {"Command1", Kind::Button, "Help", 9960, 7380, 615, 495, {.tip = "Help"}, &Command1},
      {"Cmdclear", Kind::Button, "Clear", 10680, 7380, 735, 495, {}, &Cmdclear},
      {"lblfilename", Kind::Label, "File name:", 360, 7680, 5055, 255, {.accessible = "File name"}, &lblfilename},
      // Under the whole window: an actual orifice smaller than the required one.
      {"Lblorifnote", Kind::Label, "", 360, 7980, 11055, 255, {.fore = kRedText, .hidden = true}, &Lblorifnote},
  });
  // Said as it appears: the forces are those of the actual orifice.
  kit::tellAsItAppears(Lblorifnote);
  // The first option starts checked, which agrees with the fallback in currentCase and with the
  // one sketch that is built visible.
  kit::build(Framechoose, {
      {"Option1", Kind::Option, "Gas or vapour, with open pipe", 60, 300, 2560, 300, {.pointSize = 7.5, .checked = true}, &Option1},
      {"Option2", Kind::Option, "Gas or vapour, closed system", 60, 660, 2560, 300, {.pointSize = 7.5}, &Option2},
      {"Option3", Kind::Option, "Liquid, to closed system", 60, 1020, 2560, 300, {.pointSize = 7.5}, &Option3},
      {"Option4", Kind::Option, "Rupture disc,  gas or vapour", 60, 1380, 2560, 300, {.pointSize = 7.5}, &Option4},
  });
  // Neither option is checked as built. Until one is, si() returns false and the English ranges
  // apply.
  kit::build(Frame3, {
      {"Optsi", Kind::Option, "Metric (SI)", 120, 300, 1800, 300, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 120, 600, 1800, 300, {}, &Opteng},
  });
  // Standard size is checked from the start; formLoad then runs its handler to lock the area box
  // to match.
  kit::build(Frame1, {
      {"Optstdorif", Kind::Option, "Standard Size", 120, 240, 1800, 270, {.checked = true}, &Optstdorif},
      {"Optuserorif", Kind::Option, "User Defined", 120, 540, 1800, 270, {}, &Optuserorif},
  });
  kit::build(Frameorifsize, {{"Label28", Kind::Label, "Label        (in.2)       (mm2)", 120, 220, 2400, 255}});
  // The box is built empty; formLoad fills it from the orifice table.
  orificebox = kit::adopt(new QComboBox(Frameorifsize),
                          {"orificebox", Kind::Own, "", 120, 480, 2415, 315, {.accessible = "Standard Orifice Size"}});
  kit::build(Frameoutpipe, {
      {"Label9", Kind::Label, "Outlet Pipe Outside diameter    Do:", 60, 270, 2560, 255, {.prompts = "Txtoutpipe", .pointSize = 7}},
      {"Txtoutpipe", Kind::Field, "", kBoxLeft, 240, kBoxWidth, 285, {}, &Txtoutpipe},
      {"Label19", Kind::Label, "", kUnitLeft, 270, 420, 255},
      {"Label10", Kind::Label, "Outlet Pipe Wall Thickness         t : ", 60, 630, 2560, 255, {.prompts = "Txtoutwall", .pointSize = 7}},
      {"Txtoutwall", Kind::Field, "", kBoxLeft, 600, kBoxWidth, 285, {}, &Txtoutwall},
      {"Label20", Kind::Label, "", kUnitLeft, 630, 420, 255},
      {"Cmdoutpipe", Kind::Button, "Std. Pipe", 4020, 200, 915, 330, {.accessible = "Outlet Std. Pipe"}, &Cmdoutpipe},
      {"Cancelout", Kind::Button, "Cancel", 4020, 570, 915, 330, {.accessible = "Outlet Cancel"}, &Cancelout},
  });
  // This frame covers the same rectangle as the outlet frame, so at most one of them may show.
  // caseLayout shows the outlet frame for an open pipe, this one for a liquid, and neither for the
  // other two cases.
  kit::build(Frameinpipe, {
      {"Label1", Kind::Label, "Inlet Pipe Outside diameter       Do:", 60, 270, 2560, 255, {.prompts = "Txtinpipe", .pointSize = 7}},
      {"Txtinpipe", Kind::Field, "", kBoxLeft, 240, kBoxWidth, 285, {}, &Txtinpipe},
      {"Label11", Kind::Label, "", kUnitLeft, 270, 420, 255},
      {"Label2", Kind::Label, "Inlet Pipe Wall Thickness           t :", 60, 630, 2560, 255, {.prompts = "Txtinwall", .pointSize = 7}},
      {"Txtinwall", Kind::Field, "", kBoxLeft, 600, kBoxWidth, 285, {}, &Txtinwall},
      {"Label12", Kind::Label, "", kUnitLeft, 630, 420, 255},
      {"Cmdinpipe", Kind::Button, "Std. Pipe", 4020, 200, 915, 330, {.accessible = "Inlet Std. Pipe"}, &Cmdinpipe},
      {"cancelin", Kind::Button, "Cancel", 4020, 570, 915, 330, {.accessible = "Inlet Cancel"}, &cancelin},
  });
  // Member pointers in kRows order; the loop pairs the two by index, so a wrong order here would
  // tie a box to another row's prompt.
  QLineEdit** boxes[] = {&Text5, &Text3, &Text11, &Text4, &Text6, &Text12, &Text7, &Text8, &Text14, &Text13, &Text15, &Text16};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const InputRow& r = kRows[i];
    std::vector<kit::Row> row = {
        {r.prompt, Kind::Label, r.promptText, 60, r.designTop + 30.0, 2560, 255, {.prompts = r.box, .pointSize = 7}},
        {r.box, Kind::Field, "", kBoxLeft, double(r.designTop), kBoxWidth, 285, {}, boxes[i]},
    };
    // Molecular weight, specific heat ratio and amplification factor are pure numbers here and get
    // no unit label, which is why the row list has a variable length.
    if (r.unit) row.push_back({r.unit, Kind::Label, "", kUnitLeft, r.designTop + 30.0, 540, 255});
    kit::build(Framein, row);
  }
  // The loop stores pointers for the boxes only. The orifice options need this prompt and its unit
  // as well, to grey them together with the box.
  Label8 = label("Label8");
  Label18 = label("Label18");
  // The orifice caption and letter have a fixed top of 2790, which is the 2760 of the actual area
  // row plus the 30 that labels sit lower. They need no moving, because that row has the same top
  // in the three cases that show it. The hidden labels after them hold state as text.
  kit::build(Framein, {
      {"Label16", Kind::Label, "Orifice", kUnitLeft + 540, 2790, 540, 255, {}, &Label16},
      {"Lblsize", Kind::Label, "", kUnitLeft + 1080, 2790, 360, 255, {.accessible = "Orifice letter", .bold = kit::Face::Bold}, &Lblsize},
      {"domach", Kind::Label, "", 0, 0, 10, 10, {.hidden = true}, &domach},
      {"Label81", Kind::Label, "Label81", 0, 0, 10, 10, {.hidden = true}, &Label81},
      {"Label43", Kind::Label, "", 0, 0, 10, 10, {.hidden = true}, &Label43},
  });
  // Hidden holding places. The orifice list leaves its letter and both area texts here, and the
  // pipe picker is registered in the module's manifest with the names of the six pipe labels, so
  // renaming one means changing it there too.
  kit::build(Frame4, {
      {"orilabel", Kind::Label, "", 0, 0, 10, 10, {}, &orilabel},
      {"inorif", Kind::Label, "", 0, 0, 10, 10, {}, &inorif},
      {"mmorif", Kind::Label, "", 0, 0, 10, 10, {}, &mmorif},
      {"getinpipe", Kind::Label, "", 0, 0, 10, 10, {}, &getinpipe},
      {"getinwall", Kind::Label, "", 0, 0, 10, 10, {}, &getinwall},
      {"getoutpipe", Kind::Label, "", 0, 0, 10, 10, {}, &getoutpipe},
      {"getoutwall", Kind::Label, "", 0, 0, 10, 10, {}, &getoutwall},
      {"inpipename", Kind::Label, "", 0, 0, 10, 10, {}, &inpipename},
      {"outpipename", Kind::Label, "", 0, 0, 10, 10, {}, &outpipename},
  });

  // Case sketches.
  const char* sketches[] = {"Picopen", "picclosed", "Picliq", "Picrup"};
  const char* sketchWords[] = {"Force locations, gas or vapour with open pipe",
                               "Force locations, gas or vapour to a closed system",
                               "Force locations, liquid to a closed system", "Force location, rupture disc"};
  kit::PictureBox** sketchSlots[] = {&Picopen, &picclosed, &Picliq, &Picrup};
  // Case numbers start at 1, hence k + 1 for the sketch drawn. The index is captured by value
  // because drawing happens after the loop has ended, and only the first sketch starts visible,
  // matching the checked option.
  for (int k = 0; k < 4; ++k)
    *sketchSlots[k] = picture(this, sketches[k], 6360, 1560, 4455, 2295,
                              [k](kit::Canvas& c) { psv::drawSketch(c, k + 1); }, k > 0,
                              QString::fromLatin1(sketchWords[k]));

  // Gas results.
  Framego = kit::build<QGroupBox>(this, {"Framego", Kind::Frame, "Calculated Results", 5760, 3960, 5655, 3360, {.hidden = true}});
  // Has no drawing of its own; it holds the equation pictures, which hide and show with it.
  auto* Picgas = picture(Framego, "Picgas", 120, 240, 3360, 2880, {}, false, QStringLiteral("Gas force equations"));
  // Metric and English versions share one place, so just one of each pair should be on view. The
  // name serves as both control name and equation key.
  for (const char* n : {"Imagef1met", "Imagef1eng"}) equationPicture(Picgas, n, 0, 0, 3360, 660, n);
  for (const char* n : {"Imagef2met", "Imagef2eng"}) equationPicture(Picgas, n, 0, 720, 3360, 840, n);
  // F3, F4, F5 and, in the open case, the dynamic design force Fd below
  // the F1 and F2 equations, right of the Mach warning.
  equationPicture(Picgas, "Imagef3", 2040, 1620, 1300, 300, "f3");
  equationPicture(Picgas, "Imagef4", 2040, 1920, 1300, 300, "f4");
  equationPicture(Picgas, "Imagef5", 2040, 2220, 1300, 300, "f5");
  equationPicture(Picgas, "Imagefd", 2040, 2520, 1300, 300, "fd");
  // Prompt and unit are named besides the value so that a screen reader can give the value with
  // its row and its unit; slot receives the pointer to the value label.
  struct ResultRow {
    const char *prompt, *text, *value, *unit;
    QLabel** slot;
  };
  const ResultRow gasRows[] = {
      {"Label33", "F1 = ", "Lblf1go", "Label37", &Lblf1go},   {"Label34", "F2 =", "Lblf2go", "Label38", &Lblf2go},
      {"Label35", "F3 =", "Lblf3go", "Label39", &Lblf3go},    {"Label42", "F4 =", "Lblf4go", "Label40", &Lblf4go},
      {"Label30", "F5 =", "Lblf5go", "Label41", &Lblf5go},    {"Label36", "F1+F3 =", "Lblf1f3go", "Label44", &Lblf1f3go},
      {"Label82", "Fd =", "Lblfdgo", "Label83", &Lblfdgo},
  };
  // Stacks the rows 360 twips apart. The seventh gas row has i = 6 and lands at 240 + 6 * 360 =
  // 2400, inside the 3360 of its frame.
  auto resultRows = [](QWidget* parent, const ResultRow* rows, int n, double left, double top) {
    for (int i = 0; i < n; ++i) {
      const ResultRow& r = rows[i];
      const double y = top + 360.0 * i;
      kit::build(parent, {
          {r.prompt, Kind::Label, r.text, left, y, 620, 255, {.prompts = r.value}},
          {r.value, Kind::Label, "", left + 620, y, 1060, 255,
           kit::heardAs({.shape = QFrame::Panel, .shadow = QFrame::Sunken}, {.row = r.prompt, .unit = r.unit}), r.slot},
          {r.unit, Kind::Label, "", left + 1700, y, 380, 255},
      });
    }
  };
  // The count is typed by hand because the array is passed as a pointer. A row added to gasRows
  // stays unbuilt until this number is raised.
  resultRows(Framego, gasRows, 7, 3540, 240);
  // Its right edge is at 120 + 1980 = 2100, just left of the small equations, which start at 120 +
  // 2040 = 2160 in the same frame. As a child of the gas frame it also disappears with it.
  machframe = kit::build<QGroupBox>(Framego, {"machframe", Kind::Frame, "Warning !!", 120, 1810, 1980, 1540, {.fore = kRedText, .hidden = true}});
  kit::build(machframe, {
      {"Label49", Kind::Label, "These API loads result from a theoretical velocity which exceeds Mach speed.", 60, 230, 1860, 500,
       {.pointSize = 7, .wrap = true, .fore = kRedText}},
      {"Label52", Kind::Label, "Click here to re-calculate force due to limit velocity of Mach speed in orifice.", 60, 740, 1860, 520,
       {.pointSize = 7, .wrap = true, .fore = 0x000000}},
      {"calcmach", Kind::Button, "Mach", 60, 1270, 900, 240, {}, &calcmach},
      {"hidemach", Kind::Button, "Hide", 1000, 1270, 900, 240, {}, &hidemach},
  });
  // Said as it appears: the loads rest on a velocity above Mach speed.
  kit::tellAsItAppears(kit::control<QLabel>(machframe, "Label49"));

  // Liquid results.
  Frameliq = kit::build<QGroupBox>(this, {"Frameliq", Kind::Frame, "Calculated Results", 5760, 3960, 5655, 3360, {.hidden = true}});
  auto* Picliquid = picture(Frameliq, "Picliquid", 120, 240, 3360, 2880, {}, false, QStringLiteral("Liquid force equations"));
  // The metric picture starts visible and the English one hidden on the same spot; the same holds
  // for the two area equations below.
  equationPicture(Picliquid, "Imageliqf1met", 120, 120, 3180, 840, "liqmet");
  equationPicture(Picliquid, "Imageliqf1eng", 120, 120, 3180, 840, "liqeng", true);
  equationPicture(Picliquid, "Image3", 120, 1080, 3180, 400, "qa");
  equationPicture(Picliquid, "Image4", 120, 1560, 3180, 400, "f4");
  equationPicture(Picliquid, "Imageapmet", 120, 2040, 3180, 600, "apmet");
  equationPicture(Picliquid, "Imageapeng", 120, 2040, 3180, 600, "apeng", true);
  const ResultRow liqRows[] = {{"Label45", "F1 = ", "lblf1lc", "Label47", &lblf1lc},
                               {"Label46", "F4 =", "lblf4lc", "Label48", &lblf4lc}};
  resultRows(Frameliq, liqRows, 2, 3540, 240);

  // Rupture disc results.
  Framerup = kit::build<QGroupBox>(this, {"Framerup", Kind::Frame, "Calculated Results", 5760, 4080, 5655, 3180, {.hidden = true}});
  // Here the whole picture exists once per unit system, so a change of units needs to swap only
  // the two holders; that is why the area equation is built in both.
  auto* Picrupsi = picture(Framerup, "Picrupsi", 120, 240, 3360, 1200, {}, false, QStringLiteral("Rupture disc force equations"));
  equationPicture(Picrupsi, "Image6", 0, 0, 3360, 500, "ac");
  equationPicture(Picrupsi, "Image5", 0, 560, 3360, 500, "rupsi");
  auto* Picrupeng = picture(Framerup, "Picrupeng", 120, 240, 3360, 1200, {}, true, QStringLiteral("Rupture disc force equations"));
  equationPicture(Picrupeng, "Image2", 0, 0, 3360, 500, "ac");
  equationPicture(Picrupeng, "Image1", 0, 560, 3360, 500, "rupeng");
  const ResultRow rupRows[] = {{"Label50", "F = ", "Lblfrup", "Label51", &Lblfrup}};
  resultRows(Framerup, rupRows, 1, 3540, 240);
  // The run's answer, shown in place and told at each Execute: the reaction
  // force at the discharge, of the gas, liquid or rupture disc.
  for (QLabel* f : {Lblf1go, lblf1lc, Lblfrup}) kit::tellAsItAppears(f);

  // Forces limited by sonic flow.
  Picmach = picture(this, "Picmach", 5760, 3960, 5655, 3360, {}, true, QStringLiteral("Forces limited by mach speed"));
  // A child of Picmach, so showing, hiding or raising that picture carries these rows with it.
  // Picmach covers the same rectangle as the gas results frame.
  framemachres = kit::build<QGroupBox>(Picmach, {"framemachres", Kind::Frame, "Forces limited by mach speed in orifice:", 60, 60, 5535, 3240});
  // Unlike ResultRow this has no pointer slot: the value labels are reached by name.
  struct MachRow {
    const char *prompt, *text, *value, *unit;
    double left, top;
  };
  const MachRow machRows[] = {
      {"Label53", "Critical pres.     Cp  =", "Label55", "Label57", 120, 300},
      {"Label54", "Density at Cp         =", "Label56", "Label58", 120, 600},
      {"Label59", "API calc. velocity   =", "Label61", "Label63", 120, 900},
      {"Label60", "Mach velocity Mcv=      =", "Label62", "Label64", 120, 1200},
      {"Label65", "Force at Mcv  Fm=", "Label66", "Label69", 120, 1500},
      {"Label67", "2 Fm =", "Label68", "Label70", 120, 1800},
      {"Label74", "F3 =", "Label75", "Label76", 120, 2100},
      {"Label77", "F1 + F3 =", "Label78", "Label79", 120, 2400},
  };
  // The value starts at 2220 and the unit at 3360 from the row's left, so kMachValueTwips has to
  // stay within 1140 or a value would run under its unit.
  for (const MachRow& r : machRows)
    kit::build(framemachres, {
        {r.prompt, Kind::Label, r.text, r.left, r.top, 2200, 255, {.prompts = r.value}},
        {r.value, Kind::Label, "0.0", r.left + 2220, r.top, psv::kMachValueTwips, 255,
         kit::heardAs({.shape = QFrame::Panel, .shadow = QFrame::Sunken}, {.row = r.prompt, .unit = r.unit})},
        {r.unit, Kind::Label, "", r.left + 3360, r.top, 700, 255},
    });
  kit::build(framemachres, {
      {"Label73", Kind::Label, "F1 = Fm", 4320, 2100, 1140, 255},
      {"Label72", Kind::Label, "", 120, 2700, 5300, 255, {.accessible = "Note"}, &Label72},
      {"Label71", Kind::Label, "Refer to Help File for equations used", 120, 2960, 5300, 255},
  });

  // The title fields are left out because they hold free text. These are the same sixteen boxes
  // that connectHandlers ties to numericChanged; keep the two lists in step.
  for (QLineEdit* b : {Text3, Text4, Text5, Text6, Text7, Text8, Text11, Text12, Text13, Text14, Text15, Text16,
                       Txtinpipe, Txtinwall, Txtoutpipe, Txtoutwall})
    b->setProperty("numeric", true);
}

void PSV::connectHandlers() {
  // These boxes form the pairs that can contradict each other: diameter with wall, set pressure
  // with downstream pressure. passes uses the order of typing to name the one changed last.
  kit::watchTyping(this, {Txtinpipe, Txtinwall, Txtoutpipe, Txtoutwall, Text3, Text11});
  connect(Option1, &kit::OptionButton::Click, this, &PSV::Option1_Click);
  connect(Option2, &kit::OptionButton::Click, this, &PSV::Option2_Click);
  connect(Option3, &kit::OptionButton::Click, this, &PSV::Option3_Click);
  connect(Option4, &kit::OptionButton::Click, this, &PSV::Option4_Click);
  connect(Optsi, &kit::OptionButton::Click, this, &PSV::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &PSV::Opteng_Click);
  connect(Optstdorif, &kit::OptionButton::Click, this, &PSV::Optstdorif_Click);
  connect(Optuserorif, &kit::OptionButton::Click, this, &PSV::Optuserorif_Click);
  // The activated signal comes only from a choice by the user, and also when the same row is
  // picked again. Resetting the index in formLoad therefore fills nothing in, and a size can be
  // picked anew after its area was cleared.
  connect(orificebox, &QComboBox::activated, this, &PSV::orificebox_Click);
  connect(Cmdcalc, &QPushButton::clicked, this, &PSV::Cmdcalc_Click);
  connect(Cmdprint, &QPushButton::clicked, this, &PSV::psvhardcopy);
  connect(calc, &QPushButton::clicked, this, &PSV::calc_Click);
  connect(Cmdread, &QPushButton::clicked, this, &PSV::Cmdread_Click);
  connect(Cmdsave, &QPushButton::clicked, this, &PSV::Cmdsave_Click);
  connect(Command1, &QPushButton::clicked, this, &PSV::Command1_Click);
  connect(Cmdclear, &QPushButton::clicked, this, &PSV::Cmdclear_Click);
  connect(calcmach, &QPushButton::clicked, this, &PSV::calcmach_Click);
  connect(hidemach, &QPushButton::clicked, this, &PSV::hidemach_Click);
  connect(Cmdinpipe, &QPushButton::clicked, this, &PSV::Cmdinpipe_Click);
  connect(Cmdoutpipe, &QPushButton::clicked, this, &PSV::Cmdoutpipe_Click);
  connect(cancelin, &QPushButton::clicked, this, &PSV::cancelin_Click);
  connect(Cancelout, &QPushButton::clicked, this, &PSV::Cancelout_Click);
  // textChanged also fires when the program sets or clears a text, so a picked pipe, a chosen
  // orifice and a unit conversion close old results just as typing does.
  for (QLineEdit* b : {Text3, Text4, Text5, Text6, Text7, Text8, Text11, Text12, Text13, Text14, Text15, Text16,
                       Txtinpipe, Txtinwall, Txtoutpipe, Txtoutwall})
    connect(b, &QLineEdit::textChanged, this, [this, b] { numericChanged(b); });
  // Changing an option makes the shown forces as stale as editing a number would.
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

// Brings the form to its starting state in a fixed order: texts cleared, size set, units taken
// from the menu, case laid out, orifice list filled and the area box locked.
void PSV::formLoad() {
  Cmdclear_Click();
  setWidthTwips(12000);
  setHeightTwips(8550);
  kit::centreOnMenu(this);
  // Any answer other than the two tested below leaves the unit options as they are.
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  if (units == QLatin1String("eng")) Opteng->setValue(true);
  kit::setBoxesUnitSystem(this, si());
  // Comes after the units are set, because laying out the case declares ranges that depend on
  // them.
  Option1_Click();
  // orificelist
  orificebox->addItems(psv::orificeRows());
  // Qt selects the first row when items are added to an empty box. Without this a size would
  // appear chosen while the area box is still empty.
  orificebox->setCurrentIndex(-1);
  // Runs after the case layout, because it shows the orifice letter according to whether the area
  // row is shown.
  Optstdorif_Click();
}

// Returning false keeps the window open. The question is asked whatever the reason for closing.
bool PSV::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) return false;
  return true;
}

// Closes the helper windows that can be opened from here, so they do not outlive the form, and
// then releases the menu's buttons.
void PSV::formUnload() {
  for (const char* n : {"Calculator", "Filemanager", "psvhelp"}) kit::Forms::unload(QString::fromLatin1(n));
  kit::menuFreeAllButtons();
}

void PSV::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  // The calculator is placed beside this window, so a change of size would leave it in the wrong
  // place; it is closed and can be opened again with its button.
  if (kit::Forms::isLoaded(QStringLiteral("Calculator"))) kit::Forms::unload(QStringLiteral("Calculator"));
}

bool PSV::si() const { return Optsi->isChecked(); }

// The open pipe case is the fallback and its option is not tested, so the caller gets a valid case
// even if no option is checked.
psv::Case PSV::currentCase() const {
  if (Option2->isChecked()) return psv::Case::ClosedGas;
  if (Option3->isChecked()) return psv::Case::Liquid;
  if (Option4->isChecked()) return psv::Case::Rupture;
  return psv::Case::OpenGas;
}

// Takes the numbers as typed, in the units that e.si states, and without checking them. Boxes of
// hidden rows are read too, so the calculation must use only what its case needs.
psv::PsvEntry PSV::entry() const {
  auto v = [](const QLineEdit* b) { return kit::Val(b->text()); };
  psv::PsvEntry e;
  e.si = si();
  // A temperature of 0 is a real value, so an empty box is reported separately and not left to
  // look like a typed 0.
  e.noT = Text5->text().trimmed().isEmpty();
  e.T = v(Text5), e.P = v(Text3), e.Pd = v(Text11), e.W = v(Text4), e.M = v(Text6), e.kc = v(Text12);
  e.Ar = v(Text7), e.Aa = v(Text8), e.daf = v(Text14), e.CDi = v(Text13), e.Rho = v(Text15), e.Qr = v(Text16);
  e.inDo = v(Txtinpipe), e.inT = v(Txtinwall), e.outDo = v(Txtoutpipe), e.outT = v(Txtoutwall);
  return e;
}

// Expects a case number from 1 to 4 and does not test it. The matching option has to be checked
// already: the ranges declared at the end follow the option buttons, not this number.
void PSV::caseLayout(int caseNo) {
  const CaseLayout& L = kCases[caseNo - 1];
  calctype->setText(QString::fromLatin1(L.title));
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const InputRow& r = kRows[i];
    const int top = L.top[i];
    // The box has to stay second in this array, because the placing below recognises it by that
    // index.
    QWidget* parts[] = {label(r.prompt), kit::control<QLineEdit>(this, r.box),
                        r.unit ? label(r.unit) : nullptr};
    for (QWidget* w : parts) {
      if (!w) continue;
      w->setVisible(top > 0);
      if (top > 0) {
        // Labels sit 30 twips lower than their box so the texts line up. For a rupture disc the
        // amplification factor box goes to 1680 and its prompt to 1710.
        const double t = w == parts[1] ? top : top + 30;
        // Only the height changes; the horizontal place from buildControls is kept.
        w->move(w->x(), kit::twipsToPixelsY(t));
      }
    }
    // The orifice letter and its caption show with the actual area's row,
    // as the orifice options leave them: never beside a user-defined area.
    if (QLatin1String(r.box) == QLatin1String("Text8")) {
      const bool letter = top > 0 && !Optuserorif->isChecked();
      Label16->setVisible(letter);
      Lblsize->setVisible(letter);
    }
  }
  Framein->resize(Framein->width(), kit::twipsToPixelsY(L.frameHeight));
  Frameoutpipe->setVisible(caseNo == 1);
  Frameinpipe->setVisible(caseNo == 3);
  Frame1->setVisible(caseNo != 4);
  // A rupture disc has no orifice to choose. In the other cases the list returns only for a
  // standard size; with a user-defined area it stays hidden, as Optuserorif_Click left it.
  if (caseNo == 4)
    Frameorifsize->hide();
  else if (Optstdorif->isChecked())
    Frameorifsize->show();
  Picopen->setVisible(caseNo == 1);
  picclosed->setVisible(caseNo == 2);
  Picliq->setVisible(caseNo == 3);
  Picrup->setVisible(caseNo == 4);
  // Pd means the exit pressure of an open pipe, the back pressure otherwise.
  Text11->setToolTip(QString::fromLatin1(caseNo == 1 ? kPdOpenTip : kPdClosedTip));
  // Needed at each change of case because the lower limit for Pd differs between an open pipe and
  // the other cases.
  declareRanges();
}

void PSV::Option1_Click() {
  killresults();
  caseLayout(1);
}
void PSV::Option2_Click() {
  // The outlet frame is hidden in this case but entry() reads its boxes regardless, so old outlet
  // sizes are removed here.
  Txtoutpipe->clear();
  Txtoutwall->clear();
  killresults();
  caseLayout(2);
}
void PSV::Option3_Click() {
  killresults();
  caseLayout(3);
}
void PSV::Option4_Click() {
  killresults();
  caseLayout(4);
}

void PSV::Optsi_Click() { unitsChanged(true); }
void PSV::Opteng_Click() { unitsChanged(false); }

// A change of units converts the typed inputs; a picked pipe and a standard
// orifice are stated again from their tables in the new units (the rounded
// text shown would convert to a size no table holds).
void PSV::unitsChanged(bool toSi) {
  kit::applyCaptions(this, psv::unitCaptions(toSi), QString::fromLatin1(kName));
  // Disabled boxes are the only mark of a picked pipe: the picker buttons disable them and Cancel
  // enables them again.
  const bool inPicked = !Txtinpipe->isEnabled(), outPicked = !Txtoutpipe->isEnabled();
  // The letter is filled only when a row of the list is chosen, so a standard option without a
  // letter means there is no area to restate.
  const bool orifice = Optstdorif->isChecked() && !Lblsize->text().isEmpty();
  kit::UnitSwitch how{.closeResults = [this] { killresults(); }};
  // Boxes in the keep list are left out of the conversion, and their text is written afresh below
  // from the stored table values.
  if (inPicked) how.keep << Txtinpipe << Txtinwall;
  if (outPicked) how.keep << Txtoutpipe << Txtoutwall;
  if (orifice) how.keep << Text8;
  kit::switchUnits(this, toSi, how);
  // These handlers choose the unit through si() and not through toSi, so the unit option must
  // already be checked when this function runs.
  if (inPicked) getinpipe_Click(), getinwall_Click();
  if (outPicked) getoutpipe_Click(), getoutwall_Click();
  // Both texts were stored when the size was picked, so switching back and forth returns the same
  // figures and rounding cannot build up.
  if (orifice) Text8->setText(toSi ? mmorif->text() : inorif->text());
  // Running the handler of the checked case again lays it out anew and, through caseLayout,
  // declares the ranges in the new units.
  if (Option1->isChecked()) Option1_Click();
  else if (Option2->isChecked()) Option2_Click();
  else if (Option3->isChecked()) Option3_Click();
  else if (Option4->isChecked()) Option4_Click();
}

// Empties and locks the area box, so that with this option the area comes from the list and not
// from typing. A size has to be picked again after each switch to it.
void PSV::Optstdorif_Click() {
  Text8->clear();
  Text8->setEnabled(false);
  Label8->setEnabled(false);
  Label18->setEnabled(false);
  if (!Option4->isChecked()) Frameorifsize->show();
  // isVisibleTo asks whether the box would show once its frame does. isVisible would be false
  // while the form is still loading and not yet on screen, and the caption would be lost.
  Label16->setVisible(Text8->isVisibleTo(Framein));
  Lblsize->clear();
  Lblsize->setVisible(Text8->isVisibleTo(Framein));
}

void PSV::Optuserorif_Click() {
  Text8->setEnabled(true);
  // The area left from the table is dropped, so that it cannot pass for one the user entered.
  Text8->clear();
  Label8->setEnabled(true);
  Label18->setEnabled(true);
  Frameorifsize->hide();
  Label16->hide();
  Lblsize->hide();
  Lblsize->clear();
}

// Reads the chosen row's text back into a letter and two area texts and stores all three, so a
// later change of units can restate the size without converting it.
void PSV::orificebox_Click(int row) {
  // Qt gives -1 for no selection, and there is no row to read then.
  if (row < 0 || row >= orificebox->count()) return;
  const psv::OrificePick p = psv::orificePick(orificebox->itemText(row));
  orilabel->setText(p.letter);
  inorif->setText(p.inText);
  mmorif->setText(p.mmText);
  // Setting the text fires numericChanged, so choosing another size also closes the results of the
  // last run.
  Text8->setText(si() ? mmorif->text() : inorif->text());
  Lblsize->setText(orilabel->text());
}

// Runs after each change of a numeric box, whether typed or set by the program.
void PSV::numericChanged(QLineEdit* box) {
  // Once a pipe box has content or is edited, its picker button is locked until Cancel, so a typed
  // size and a picked one do not mix.
  if (box == Txtinpipe || box == Txtinwall) Cmdinpipe->setEnabled(false);
  if (box == Txtoutpipe || box == Txtoutwall) Cmdoutpipe->setEnabled(false);
  killresults();
  app::checknumber(box);
}

// Puts the form back to showing no results and locks Print, which only a completed run unlocks
// again.
void PSV::killresults() {
  kit::applyCaptions(this, psv::killresultsCaptions(), QString::fromLatin1(kName));
  Cmdprint->setEnabled(false);
}

// Empties the numeric boxes and the orifice letter but leaves the title fields as they are, unlike
// Cmdclear_Click.
void PSV::killinput() {
  for (QLineEdit* b : {Txtinpipe, Txtinwall, Txtoutpipe, Txtoutwall, Text7, Text8, Text5, Text3, Text11, Text4,
                       Text14, Text6, Text12, Text13, Text15, Text16})
    b->clear();
  Lblsize->clear();
  Cmdprint->setEnabled(false);
}

void PSV::Cmdclear_Click() {
  Optsi->setEnabled(true);
  Opteng->setEnabled(true);
  Lblsize->clear();
  for (QLineEdit* b : {Text5, Text3, Text11, Text4, Text6, Text12, Text7, Text8, Text14, Text13, Text15, Text16,
                       Txtinpipe, Txtoutpipe, Txtinwall, Txtoutwall})
    b->clear();
  // The title fields return to their prompts and not to empty text.
  for (const auto& t : kTitleTexts) kit::control<QLineEdit>(this, t[0])->setText(QString::fromLatin1(t[1]));
  // The hidden domach label is emptied with the force values, so no state of an earlier run stays
  // behind.
  for (QLabel* l : {Lblf1go, Lblf2go, Lblf3go, Lblf4go, Lblf5go, Lblf1f3go, Lblfdgo, domach}) l->clear();
}

// Besides answering, this shows the message and moves the focus when the entry is refused, because
// the result goes through passes.
bool PSV::errorchecker() { return passes(psv::errorchecker(currentCase(), entry(), Optstdorif->isChecked())); }

// Turns the outcome of a check into what the user sees. True means go on; false means the refusal
// has been shown and flag_ holds "no".
bool PSV::passes(const psv::Refusal& r) {
  // Cleared first, so that a refusal from an earlier attempt does not stick after the entry has
  // been corrected.
  flag_.clear();
  if (r.ok()) return true;
  // Cancel empties the pipe boxes and enables them again. That has to precede the focusing below,
  // since a disabled box cannot take the focus.
  if (r.resetPipe == QLatin1String("out")) Cancelout_Click();
  if (r.resetPipe == QLatin1String("in")) cancelin_Click();
  // Of two fields in conflict (a pipe's diameter and wall, the set and the
  // downstream pressure) the one typed last is named: a slip is most likely
  // in the value just typed (a diameter in inches where mm go).
  const kit::FieldRefusal refused = kit::conflictRefusal(this, r.among, r.focus, r.message, si());
  kit::focusRefused(refused);
  kit::msgBox(refused.message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  flag_ = QStringLiteral("no");
  return false;
}

// Checks in three steps, each stopping the run: what the case requires, then each field against
// its range, then fields against each other. Nothing is put on view until the calculation has also
// come back without a fatal message.
void PSV::Cmdcalc_Click() {
  // A failed check must not leave the forces of an earlier run on view.
  killresults();
  if (!errorchecker()) return;
  // Declared again so the limits are sure to match the case and units at this moment.
  declareRanges();
  if (const auto refused = kit::checkFieldRanges(this, si())) {
    kit::focusRefused(*refused);
    kit::msgBox(refused->message, kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    flag_ = QStringLiteral("no");
    return;
  }
  // Comes after the range check, so the comparison between fields works on values that are each
  // acceptable alone.
  if (!passes(psv::conflictchecker(currentCase(), entry()))) return;
  const psv::PsvEntry e = entry();
  kit::CaptionSheet sheet;
  QString fatal, focus;
  switch (currentCase()) {
    case psv::Case::OpenGas:
    case psv::Case::ClosedGas:
      // Kept in a member, unlike the liquid and rupture results, because the Mach button later
      // builds its captions from this same run.
      gas_ = psv::calcgas(e, si(), currentCase() == psv::Case::OpenGas);
      fatal = gas_.fatal, focus = gas_.focus;
      sheet = psv::gasCaptions(gas_);
      break;
    case psv::Case::Liquid: {
      const auto r = psv::calcclosedliq(e, si());
      fatal = r.fatal, focus = r.focus;
      sheet = psv::liquidCaptions(r);
      break;
    }
    case psv::Case::Rupture: {
      const auto r = psv::calcrup(e, si());
      fatal = r.fatal, focus = r.focus;
      sheet = psv::ruptureCaptions(r);
      break;
    }
  }
  // The sheet has not been applied yet, so on a fatal result the form stays as killresults left
  // it, with no forces and Print locked.
  if (!fatal.isEmpty()) {
    if (!focus.isEmpty()) kit::focusAfterMessage(kit::control<QLineEdit>(this, focus));
    kit::msgBox(kit::ownRefusal(this, focus, fatal), kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    flag_ = QStringLiteral("no");
    return;
  }
  kit::applyCaptions(this, sheet, QString::fromLatin1(kName));
  Cmdprint->setEnabled(true);
  // The forces limited by sonic flow start out of sight after each run; the user asks for them
  // with the Mach button.
  Picmach->hide();
}

// Works from the last gas result and does not read the boxes again. Its button sits in the warning
// inside the gas results, so a gas run has come before.
void PSV::calcmach_Click() {
  kit::applyCaptions(this, psv::machCaptions(gas_), QString::fromLatin1(kName));
  // The picture shares its rectangle with the gas results frame and has to lie on top to be seen.
  Picmach->raise();
  // Marks in the hidden label that the Mach button was used; hidemach_Click replaces it with the
  // other word.
  Label81->setText(QStringLiteral("print"));
}

// Hides the warning together with the limited forces, which leaves the gas results beneath them in
// view.
void PSV::hidemach_Click() {
  machframe->hide();
  Picmach->hide();
  Label81->setText(QStringLiteral("warn"));
}

// The boxes are locked before the picker opens. unitsChanged reads that lock as a picked pipe, and
// it stays until Cancel. The key given to the picker has to equal the one in the module's
// manifest.
void PSV::Cmdinpipe_Click() {
  Txtinpipe->setEnabled(false);
  Txtinwall->setEnabled(false);
  pipedata::openPicker(QStringLiteral("psvinlet"));
}

// Works as for the inlet, with the outlet's own key and boxes.
void PSV::Cmdoutpipe_Click() {
  Txtoutpipe->setEnabled(false);
  Txtoutwall->setEnabled(false);
  pipedata::openPicker(QStringLiteral("psvoutlet"));
}

void PSV::cancelin_Click() {
  Txtinpipe->setEnabled(true);
  Txtinwall->setEnabled(true);
  Txtinpipe->clear();
  Txtinwall->clear();
  // Has to come last: clearing a filled box fires numericChanged, which disables this very button.
  Cmdinpipe->setEnabled(true);
}

// Keeps the order of cancelin_Click for the same reason, with the button enabled after the boxes
// are cleared. Also run by passes when a check asks for the outlet pipe to be reset.
void PSV::Cancelout_Click() {
  Txtoutpipe->setEnabled(true);
  Txtoutwall->setEnabled(true);
  Txtoutpipe->clear();
  Txtoutwall->clear();
  Cmdoutpipe->setEnabled(true);
}

// The next four handlers format the figure in a hidden label for the current units and write it to
// its box; the last argument is true for a wall thickness. The label keeps its figure, so they can
// be run again after a change of units.
void PSV::getinpipe_Click() { Txtinpipe->setText(psv::pipeText(kit::Val(getinpipe->text()), si(), false)); }
void PSV::getinwall_Click() { Txtinwall->setText(psv::pipeText(kit::Val(getinwall->text()), si(), true)); }
void PSV::getoutpipe_Click() { Txtoutpipe->setText(psv::pipeText(kit::Val(getoutpipe->text()), si(), false)); }
void PSV::getoutwall_Click() { Txtoutwall->setText(psv::pipeText(kit::Val(getoutwall->text()), si(), true)); }

void PSV::Cmdread_Click() {
  // The clearing runs once a good file has been chosen (the record's
  // aboutToLoad), so Read then Cancel loses nothing.
  Label43->setText(QStringLiteral("read"));
  // The key is the one the manifest registers for this module's data file. The second argument is
  // false for reading and true in Cmdsave_Click.
  Filemanager::open(QStringLiteral("psv"), false);
}

void PSV::Cmdsave_Click() {
  // The hidden label tells reading from writing by its text, so it is set before the file manager
  // opens.
  Label43->setText(QStringLiteral("write"));
  Filemanager::open(QStringLiteral("psv"), true);
}

void PSV::Command1_Click() {
  auto* h = kit::form<psvhelp>();
  h->show();
  // Brings the help to the front if it was already open behind another window.
  h->raise();
}

void PSV::calc_Click() { kit::showCalculatorBeside(this); }
