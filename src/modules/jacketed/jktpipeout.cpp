/*
 * Lays out the jacketed pipe's results window and draws its two diagrams of the core moving
 * against the jacket. Nothing is calculated here: the input window runs the calculation and
 * applies caption sheets to this window, and labels without a member pointer are reached by object
 * name, so those names must match the sheets. The constructor builds the frames, fills them and
 * only then connects the buttons. Input and results windows find each other through the form
 * registry; returning to the input hides this window instead of unloading it.
 */
#include "modules/jacketed/jktpipeout.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "kit/canvas.h"
#include "kit/ui/accessible.h"
#include "kit/captionsheet.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/menulink.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/ui/iconbuttons.h"
#include "modules/jacketed/jacketpipe.h"

namespace {

using kit::Kind;

// Marks frame titles and headings. In the frames covered by the font pass at the end of
// buildControls a label stays bold only if its name is also in the list there.
const kit::Look kBold{.bold = kit::Face::Bold};
const kit::Look kValue{.fore = kit::kBlue};

// One row of a results frame: caption, value (showing its own name until it
// is written), unit label; a row without one is in the unit its group's
// heading shows (`shared`).
struct Line {
  // Apart from captionText these are object names, not texts. The value's name also serves as its
  // first text, and a null unit means that the row gets no unit label of its own.
  const char *caption, *captionText, *value, *unit;
  double y;
  const char* shared = nullptr;
};

// Places each row from left to right: the value starts where the caption ends, and the unit
// follows 60 twips after the value. For "Equiv. Diameter" with x 240, captionW 1300 and valueW
// 900, the value starts at 1540 and the unit at 2500; with unitW 600 it ends at 3100, short of the
// dividing line at 3360.
void rows(QWidget* frame, std::initializer_list<Line> lines, double x, double captionW, double valueW,
          double unitW = 900) {
  for (const Line& l : lines) {
    // The spoken unit is the row's own label if it has one, else the shared heading's, else an
    // empty name. It is passed as a name because the row's own unit label is built only in the
    // next step.
    kit::build(frame, {{l.caption, Kind::Label, l.captionText, x, l.y, captionW, 240, {.prompts = l.value}},
                       {l.value, Kind::Label, l.value, x + captionW, l.y, valueW, 240,
                        kit::heardAs(kValue, {.row = l.caption, .unit = l.unit ? l.unit : l.shared ? l.shared : ""})}});
    // Starts empty; its text depends on the unit system and comes from outside this window.
    if (l.unit) kit::build(frame, {{l.unit, Kind::Label, "", x + captionW + valueW + 60, l.y, unitW, 240}});
  }
}

}  // namespace

// buildControls has to run before the connections: it fills in the pointers to the buttons and to
// Frame3 that they use.
jktpipeout::jktpipeout() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Jacketed Pipe Output"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(11970);
  setHeightTwips(9345);
  buildControls();
  connect(Command1, &QPushButton::clicked, this, &jktpipeout::Command1_Click);
  connect(Command2, &QPushButton::clicked, Frame3, &QWidget::show);
  connect(Command3, &QPushButton::clicked, Frame3, &QWidget::hide);
  connect(Command4, &QPushButton::clicked, this, &jktpipeout::Hardcopy);
}

// Builds the frames first, because each later block needs its frame as parent, and sets the fonts
// last, because that pass reaches only controls that already exist. A position inside a frame
// counts from that frame's corner, not the window's.
void jktpipeout::buildControls() {
  // Picture1 and Picture2 take the same rectangle, so a change of place or size must be made to
  // both, and again in formLoad, which repeats the position.
  kit::build(this, {
      {"Frame1", Kind::Frame, "Compound Stiffness and Weight", 120, 120, 6855, 3255, kBold, &Frame1},
      {"Frame2", Kind::Frame, "Axial force, Stress and Buckling", 120, 3480, 6855, 3975, kBold, &Frame2},
      {"Frame4", Kind::Frame, "Stresses in Flat Closure Plate", 7080, 3480, 4575, 3075, kBold, &Frame4},
      {"Frame5", Kind::Frame, "Auxiliary Data", 7080, 6660, 4575, 1335, kBold, &Frame5},
      {"Frame3", Kind::Frame, "Auxiliary data", 120, 7560, 7695, 6615, {.hidden = true}, &Frame3},
      {"Picture1", Kind::Picture, "", 7680, 120, 3375, 2775, {.accessible = "Relative expansion, core moving out"}, &Picture1},
      {"Picture2", Kind::Picture, "", 7680, 120, 3375, 2775, {.accessible = "Relative expansion, core moving in"}, &Picture2},
      {"Label157", Kind::Label, "Relative Expansion Diagram", 7680, 3000, 3375, 255, {.align = Qt::AlignCenter}, &Label157},
      {"Command2", Kind::Button, "Show Auxiliary", 8280, 8100, 855, 615, {.hidden = true}, &Command2},
      {"Command4", Kind::Button, "", 9600, 8100, 855, 615, {}, &Command4},
      {"Command1", Kind::Button, "Return to Input", 10560, 8100, 1215, 615, {}, &Command1},
  });
  kit::makeIconButton(Command4, kit::Icon::Print);
  // The size passed to the drawing repeats the picture's width and height from the table above;
  // change them together or the diagram no longer fills its box. The flag must agree with the
  // accessible text: true is the core moving out, in Picture1.
  Picture1->setDrawing([](kit::Canvas& c) { jacketed::drawRelativeExpansion(c, true, 3375, 2775); });
  Picture2->setDrawing([](kit::Canvas& c) { jacketed::drawRelativeExpansion(c, false, 3375, 2775); });

  // Section 1: inertias left, areas right; the stress-analysis and supports
  // values below the line.
  kit::build(Frame1, {
      {"Label46", Kind::Label, "Moment of Inertia:", 240, 300, 1500, 240, kBold},
      {"Label97", Kind::Label, "", 1800, 300, 900, 240},
      {"Label86", Kind::Label, "Area:", 3480, 300, 800, 240, kBold},
      {"Label100", Kind::Label, "", 4320, 300, 900, 240},
      {"Line2", Kind::Box, "", 3360, 360, 0, 2640, {.shape = QFrame::VLine}},
      {"Line1", Kind::Box, "", 240, 1800, 6120, 0, {.shape = QFrame::HLine}},
      {"Label87", Kind::Label, "For stress analysis input:", 240, 1920, 3000, 240, kBold},
      {"Label90", Kind::Label, "For supports design:", 3480, 1920, 3000, 240, kBold},
      {"Label119", Kind::Label, "(Weight per unit length)", 3480, 2940, 3000, 240},
  });
  // The inertias have one unit, shown once beside their heading in Label97, so the rows name it as
  // shared and get no unit labels.
  rows(Frame1, {{"Label11", "Jacket      Ij", "Label14", nullptr, 600, "Label97"},
                {"Label12", "Core        Ic", "Label15", nullptr, 900, "Label97"},
                {"Label13", "Combined  I", "Label16", nullptr, 1200, "Label97"}},
       240, 1100, 1500);
  rows(Frame1, {{"Label19", "Jacket area", "Label23", nullptr, 600, "Label100"},
                {"Label20", "Core area", "Label24", nullptr, 900, "Label100"},
                {"Label25", "Insulation area", "Label27", nullptr, 1200, "Label100"},
                {"Label26", "Cladding area", "Label28", nullptr, 1500, "Label100"}},
       3480, 1300, 1300);
  // These quantities differ in unit from row to row, so each row has its own unit label. They sit
  // below the horizontal line at 1800.
  rows(Frame1, {{"Label42", "Equiv. Diameter", "Label45", "Label108", 2280},
                {"Label17", "Equivalent wall", "Label18", "Label109", 2580}},
       240, 1300, 900, 600);
  rows(Frame1, {{"Label33", "Equiv density", "Label34", "Label118", 2280},
                {"Label31", "Total wgt.", "Label32", "Label101", 2580}},
       3480, 1300, 1000, 700);

  // Section 2: core forces and stresses left, pressure, buckling and
  // combined stresses right.
  kit::build(Frame2, {
      {"Label127", Kind::Label, "Axial Thermal  Stresses:", 240, 300, 2000, 240, kBold},
      {"Label128", Kind::Label, "", 2280, 300, 900, 240},
      {"Label124", Kind::Label, "Thermal Axial Forces:", 240, 1620, 2000, 240, kBold},
      {"Label125", Kind::Label, "", 2280, 1620, 900, 240},
      {"Label156", Kind::Label, "Core pipe thermal  loads are shown, jacket loads are equal and opposite.", 240, 2640,
       3000, 600, {.align = Qt::AlignCenter, .wrap = true, .back = 0xFFFF00}},
      {"Label168", Kind::Label, "Axial Pressure Stresses:", 3480, 300, 2260, 240, kBold},
      {"Label169", Kind::Label, "", 5760, 300, 900, 240},
      {"Label129", Kind::Label, "Critical Buckling Lengths:", 3480, 1140, 2260, 240, kBold},
      {"Label130", Kind::Label, "", 5760, 1140, 900, 240},
      // Under the buckling lengths, the range their Euler model holds in;
      // the combined stresses below it.
      {"bucklenote", Kind::Label, "", 3480, 2400, 3255, 660, {.accessible = "Buckling range note", .wrap = true,
                                                              .hidden = true}},
      {"Label126", Kind::Label, "Combined Axial Stresses:", 3480, 3060, 2260, 240, kBold},
      {"Label170", Kind::Label, "", 5760, 3060, 900, 240},
  });
  // No member holds the note, so it is looked up by name, which works only once the build above
  // has created it.
  kit::tellAsItAppears(kit::control<QLabel>(Frame2, "bucklenote"));
  // The thermal axial forces under their heading, in the unit beside it.
  rows(Frame2, {{"Label80", "Jacket Axial Stress (New)", "Label91", nullptr, 600, "Label128"},
                {"Label70", "Jacket Axial Stress (Corr.)", "Label78", nullptr, 840, "Label128"},
                {"Label81", "Core Axial Stress (New)", "Label92", nullptr, 1080, "Label128"},
                {"Label71", "Core Axial Stress (Corr.)", "Label79", nullptr, 1320, "Label128"},
                {"Label69", "Max Wall Thk. (New)", "Label77", nullptr, 1920, "Label125"},
                {"Label68", "Min wall ( corroded)", "Label76", nullptr, 2160, "Label125"}},
       240, 2040, 1000);
  // One call covers three groups, each pointing at the unit beside its own heading: pressure
  // stresses, buckling lengths and combined stresses. The jump in y from 2160 to 3360 leaves room
  // for the buckling note, which runs from 2400 to 3060, and for the heading that starts at 3060.
  rows(Frame2, {{"Label158", "Core Axial Pres. Stress", "Label163", nullptr, 600, "Label169"},
                {"Label159", "Jacket Axial Pres. Stress", "Label164", nullptr, 840, "Label169"},
                {"Label83", "Jacket (New)", "Label94", nullptr, 1440, "Label130"},
                {"Label82", "Jacket (Corroded)", "Label93", nullptr, 1680, "Label130"},
                {"Label85", "Core    (New)", "Label96", nullptr, 1920, "Label130"},
                {"Label84", "Core (Corroded)", "Label95", nullptr, 2160, "Label130"},
                {"Label160", "Jacket Longitudinal Stress", "Label165", nullptr, 3360, "Label170"},
                {"Label161", "Core Longitudinal Stress", "Label166", nullptr, 3600, "Label170"}},
       3480, 2040, 1100);

  // Section 3: three columns of plate stresses.
  kit::build(Frame4, {
      {"Label138", Kind::Label, "Annular Bending", 1920, 240, 860, 400, {.align = Qt::AlignCenter, .wrap = true}},
      {"Label137", Kind::Label, "Pressure", 2820, 240, 860, 400, {.align = Qt::AlignCenter}},
      {"Label133", Kind::Label, "Combined", 3660, 240, 860, 400, {.align = Qt::AlignCenter}},
      {"Label131", Kind::Label, "New Pipe and Plate:", 120, 720, 1800, 240, kBold},
      {"Label140", Kind::Label, "", 1920, 720, 860, 240, {.align = Qt::AlignCenter}},
      {"Label141", Kind::Label, "", 2820, 720, 860, 240, {.align = Qt::AlignCenter}},
      {"Label142", Kind::Label, "", 3660, 720, 860, 240, {.align = Qt::AlignCenter}},
      {"Label132", Kind::Label, "Corroded Pipe and Plate:", 120, 1560, 2400, 240, kBold},
      // Under the stresses, where the plate is too thick for the thin-plate
      // formulas they come from.
      {"platenote", Kind::Label, "", 120, 2400, 4335, 600, {.accessible = "Plate range note", .wrap = true,
                                                            .hidden = true}},
  });
  kit::tellAsItAppears(kit::control<QLabel>(Frame4, "platenote"));
  // Each plate stress heard by the pipe state its rows stand under (new or
  // corroded), its row's edge, its column and the unit row under the
  // headings, which holds for the corroded rows too.
  const struct {
    // `state` names the heading label the row stands under, which tells the new "Jacket / Outer
    // edge" from the corroded one when it is read aloud. bend, pres and comb are the value labels
    // of the three columns.
    const char *caption, *text, *state, *bend, *pres, *comb;
    double y;
  } plate[] = {{"Label134", "Jacket / Outer edge", "Label131", "Label143", "Label147", "Label151", 1000},
               {"Label135", "Core / Inner edge:", "Label131", "Label144", "Label148", "Label152", 1260},
               {"Label136", "Jacket / Outer edge:", "Label132", "Label145", "Label149", "Label153", 1840},
               {"Label139", "Core / Inner edge:", "Label132", "Label146", "Label150", "Label154", 2100}};
  // Like kValue but centred, since these values stand under centred column headings.
  const kit::Look stress{.align = Qt::AlignCenter, .fore = kit::kBlue};
  // The three x positions and the width 860 repeat those of the headings and unit labels above, so
  // a column has to be moved in all of these places.
  for (const auto& p : plate)
    kit::build(Frame4,
               {{p.caption, Kind::Label, p.text, 120, p.y, 1800, 240, {.prompts = p.bend}},
                {p.bend, Kind::Label, p.bend, 1920, p.y, 860, 240,
                 kit::heardAs(stress, {.row = p.state, .group = p.caption, .column = "Label138", .unit = "Label140"})},
                {p.pres, Kind::Label, p.pres, 2820, p.y, 860, 240,
                 kit::heardAs(stress, {.row = p.state, .group = p.caption, .column = "Label137", .unit = "Label141"})},
                {p.comb, Kind::Label, p.comb, 3660, p.y, 860, 240,
                 kit::heardAs(stress, {.row = p.state, .group = p.caption, .column = "Label133", .unit = "Label142"})}});

  rows(Frame5, {{"Label48", "Jacket Expansion Rate", "Label56", "Label120", 300},
                {"Label49", "Core Expansion Rate", "Label57", "Label121", 540},
                {"Label50", "Jacket Min. Thickness", "Label58", "Label122", 780},
                {"Label51", "Core Min. Thickness", "Label59", "Label123", 1020}},
       120, 2100, 1100, 800);

  // The auxiliary panel: intermediate values under their formula names.
  kit::build(Frame3, {
      {"Label155", Kind::Label, "Axial force, Stress and Buckling", 1080, 2400, 4000, 240, kBold},
      {"Label41", Kind::Label, "Plate stress data", 120, 4080, 4000, 240, kBold},
      {"coredirnew", Kind::Label, "", 4800, 5760, 1600, 240},
      {"coredircor", Kind::Label, "", 4800, 6120, 1600, 240},
      {"Command3", Kind::Button, "Hide me", 3480, 5880, 855, 495, {}, &Command3},
  });
  const struct {
    // `name` is the object name of the caption label, `text` what it shows.
    const char *name, *text, *value;
    // x is the left edge of the caption and vx that of the value. Both are given because the
    // distance varies: 960 twips for jktmini (1080 to 2040), but 1200 for "Jacket Min. Area" (3240
    // to 4440).
    double x, vx, y;
  } aux[] = {
      {"Label64", "jktmini", "Label72", 1080, 2040, 2760},   {"Label52", "Jacket Min. Area", "Label60", 3240, 4440, 2760},
      {"Label65", "jktmaxi", "Label73", 1080, 2040, 3000},   {"Label53", "Core Min. Area", "Label61", 3240, 4440, 3000},
      {"Label66", "cormini", "Label74", 1080, 2040, 3240},   {"Label54", "jktmaxarea", "Label62", 3240, 4440, 3240},
      {"Label67", "cormaxi", "Label75", 1080, 2040, 3480},   {"Label55", "cormaxarea", "Label63", 3240, 4440, 3480},
      {"Label1", "win", "Label21", 120, 840, 4440},          {"Label8", "L6b", "Label37", 1920, 2640, 4440},
      {"Label10", "mra1f", "Label39", 3480, 4080, 4440},     {"Label98", "mra2f", "Label106", 4920, 5640, 4440},
      {"Label2", "wout", "Label22", 120, 840, 4800},         {"Label9", "L9b", "Label38", 1920, 2640, 4800},
      {"Label40", "mrb1f", "Label47", 3480, 4080, 4800},     {"Label99", "mrb2f", "Label107", 4920, 5640, 4800},
      {"Label3", "c5", "Label29", 120, 840, 5160},           {"Label114", "L6a", "Label116", 1920, 2640, 5160},
      {"Label43", "mra1j", "Label88", 3480, 4080, 5160},     {"Label102", "mra2j", "Label110", 4920, 5640, 5160},
      {"Label5", "c6", "Label30", 120, 840, 5520},           {"Label115", "L9a", "Label117", 1920, 2640, 5520},
      {"Label44", "mrb1j", "Label89", 3480, 4080, 5520},     {"Label105", "mrb2j", "Label111", 4920, 5640, 5520},
      {"Label6", "c8", "Label35", 120, 840, 5880},           {"Label104", "L14", "Label112", 1920, 2640, 5880},
      {"Label7", "c9", "Label36", 120, 840, 6240},           {"Label103", "L17", "Label113", 1920, 2640, 6240},
  };
  // rows() does not fit here: it starts the value exactly where the caption ends, while these
  // columns have their own value positions.
  for (const auto& a : aux)
    kit::build(Frame3, {{a.name, Kind::Label, a.text, a.x, a.y, 700, 240},
                        {a.value, Kind::Label, a.value, a.vx, a.y, 800, 240, kValue}});

  // The frames' captions are bold, their contents plain but for the headings.
  static const QStringList headings{"Label46", "Label86",  "Label87",  "Label90",  "Label127", "Label124",
                                    "Label168", "Label129", "Label126", "Label131", "Label132"};
  // Frame3 is left out, so its contents keep the fonts they were built with. In the other four
  // frames this pass replaces the whole font of every child, including any size or weight given in
  // the tables above.
  for (QGroupBox* f : {Frame1, Frame2, Frame4, Frame5})
    for (QWidget* child : f->findChildren<QWidget*>()) {
      // Copied from the window, not from the child or its frame, so the frame's bold does not
      // carry over to the contents.
      QFont plain = font();
      plain.setBold(headings.contains(child->objectName()));
      child->setFont(plain);
    }
}

// Starts each load with the auxiliary panel closed and both pictures back at their common place.
void jktpipeout::formLoad() {
  kit::centreOnMenu(this);
  Frame3->hide();
  kit::moveTwips(Picture1, 7680, 120);
  kit::moveTwips(Picture2, 7680, 120);
}

// Gives access by object name to the many labels that have no member of their own.
QLabel* jktpipeout::label(const char* name) const { return kit::control<QLabel>(this, name); }

// Hiding keeps the window loaded with its labels as they are. The next Execute that completes a
// stage finds it not visible, so it places it afresh before showing it. All three section flags
// become "no out", unlike the "none" that an edited input sets. If the input window is not loaded,
// this one is just hidden.
void jktpipeout::Command1_Click() {
  hide();
  if (auto* in = kit::Forms::find<jacketpipe>()) {
    in->setSectionFlags(QStringLiteral("no out"));
    in->show();
  }
}

namespace jacketed {

// Positions scale with w and h, but wall thicknesses, the plate's shift and the arrow are fixed in
// twips, so a much smaller picture would distort the sketch. The movement is a symbol: only its
// direction varies, not its length with the results.
void drawRelativeExpansion(kit::Canvas& c, bool coreOut, double w, double h) {
  // Half section at a closure plate: jacket wall above, core wall below the
  // plate's inner edge; the arrow shows the core's movement against the jacket.
  const QColor steel(80, 80, 80), arrow(200, 0, 0);
  // y grows downwards. In the 3375 x 2775 picture the plate stands at x 1856, the underside of the
  // jacket wall at y 832, that of the core wall at 1720 and the centre line at 2359.
  const double plateX = w * 0.55, top = h * 0.15, jacketY = h * 0.30, coreY = h * 0.62, axisY = h * 0.85;
  c.setFillStyle(kit::FillStyle::Solid);
  c.setFillColor(QColor(170, 170, 170));
  c.box(w * 0.08, jacketY - 90, plateX, jacketY, steel, kit::Canvas::Box::Outline);  // jacket wall
  c.box(w * 0.08, coreY - 90, w * 0.92, coreY, steel, kit::Canvas::Box::Outline);    // core wall
  // Reaches from the jacket's outer face to the core's outer face. The jacket wall ends at the
  // plate, while the core wall runs on past it to 0.92 w.
  c.box(plateX, jacketY - 90, plateX + 120, coreY - 90, steel, kit::Canvas::Box::Outline);  // closure plate
  c.setFillStyle(kit::FillStyle::Transparent);
  c.setDrawStyle(Qt::DashDotLine);
  c.line(w * 0.04, axisY, w * 0.96, axisY, QColor(0, 128, 0));
  c.setDrawStyle(Qt::SolidLine);
  // The plate bends: its deflected shape dotted.
  const double shift = coreOut ? 260 : -260;
  c.setDrawStyle(Qt::DotLine);
  // The jacket end stays at the middle of the plate and only the core end shifts: from x 1916 to
  // 2176 when the core moves out, to 1656 when it moves in.
  c.line(plateX + 60, jacketY, plateX + 60 + shift, coreY - 90, arrow);
  c.setDrawStyle(Qt::SolidLine);
  // The arrow lies between the core wall and the centre line, at y 2020 in this picture. From x
  // 1687 it runs to 2287 for out and to 1087 for in.
  const double ay = coreY + 300, x0 = w * 0.5, x1 = x0 + (coreOut ? 600 : -600);
  c.setDrawWidth(2);
  c.line(x0, ay, x1, ay, arrow);
  // Points from the tip back towards the tail, so both strokes of the head trail the movement: for
  // out they go from x 2287 back to 2147.
  const double s = coreOut ? -1 : 1;
  c.line(x1, ay, x1 + s * 140, ay - 70, arrow);
  c.line(x1, ay, x1 + s * 140, ay + 70, arrow);
  // The pen width stays set on the canvas, so it is put back once the arrow is done.
  c.setDrawWidth(1);
  c.setFont(QStringLiteral("Arial"), 8, false);
  c.setForeColor(Qt::black);
  c.moveTo(w * 0.08, top - 100);
  c.printText(QStringLiteral("Jacket"));
  c.moveTo(w * 0.08, coreY - 330);
  c.printText(QStringLiteral("Core"));
  // The sentence takes the arrow's colour to tie the two together.
  c.setForeColor(arrow);
  c.moveTo(w * 0.08, ay + 120);
  c.printText(coreOut ? QStringLiteral("Core moves out relative to jacket")
                      : QStringLiteral("Core moves in relative to jacket"));
}

}  // namespace jacketed
