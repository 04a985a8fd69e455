#include "modules/loops/loopin3.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/messagebox.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/units.h"
#include "kit/ui/control.h"
#include "kit/ui/celltext.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/iconbuttons.h"
#include "kit/ui/captions.h"
#include "kit/ui/picturebox.h"
#include "modules/loops/loopdrawings.h"
#include "modules/loops/loopreport.h"
#include "modules/loops/loopsetupcalc.h"
#include "modules/loops/loopsolvercaptionscalc.h"
#include "modules/loops/pipeloop.h"

using kit::Kind;

namespace {
constexpr int kBlue = 0xFF0000;  // 0x00BBGGRR
constexpr const char* kHeadFont = "MS Sans Serif";
// The stress table's top line (twips, in its frame), under the rows of SA,
// the verdict and the true arcs' governing stress.
constexpr double kTableTop = 1440;

void blueLine(QWidget* parent, double l, double t, double w, double h) {
  kit::build(parent, {"", Kind::Box, "", l, t, w, h, {.back = kBlue, .opaque = true}});
}
}  // namespace

Loopin3::Loopin3() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Expansion Loop Results"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(12015);
  setHeightTwips(8760);
  buildControls();
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
  connect(Hardcopy, &QPushButton::clicked, this, &Loopin3::Hardcopy_Click);
  // A value a hair past its limit shows the digits that say so, wider than
  // its box's pattern: set smaller or widened, never cut.
  kit::fitCaptions(this);
}

void Loopin3::buildControls() {
  const kit::Look head{.family = kHeadFont, .pointSize = 7.8, .bold = kit::Face::Bold};
  kit::build(this, {
      {"frstresses", Kind::Frame, "Element Stresses, chord model", 240, 360, 5535, 4335, head, &frstresses},
      {"Frdispls", Kind::Frame, "Imposed Displacements", 240, 3360, 5535, 1335, head, &Frdispls},
      // Titled, so that its values are heard under their heading.
      {"Frendforces", Kind::Frame, "End Loads and Displacements", 240, 4800, 7815, 2415, head, &Frendforces},
      {"frendloads", Kind::Frame, "End Forces and Moments (true arcs)", 240, 4800, 8175, 2175, head, &frendloads},
      {"Label44", Kind::Label, "Three stress locations are calculated for each elbow", 6120, 360, 4335, 375,
       {.align = Qt::AlignCenter, .wrap = true, .shape = QFrame::Box}},
      // The notes on the run (D/t past Table D300, the chord model apart from
      // the arcs) beside the end loads, clear of the drawing.
      {"dtnote", Kind::Label, "", 8640, 4860, 3135, 2235, {.align = Qt::AlignLeft | Qt::AlignTop, .wrap = true}, &dtnote},
      {"relA", Kind::Label, "", 240, 7230, 8600, 210, {}, &relA},
      {"Picloop", Kind::Picture, "", 6120, 1200, 5355, 3255, {.accessible = "Loop drawing"}, &Picloop},
      {"Picaxis", Kind::Picture, "", 10560, 360, 855, 735, {.accessible = "Axes"}, &Picaxis},
      {"Hardcopy", Kind::Button, "", 9120, 7320, 975, 615, {.accessible = "Print", .tip = "Print"}, &Hardcopy},
      {"Command1", Kind::Button, "Return to Input", 10200, 7320, 1335, 615, {}, &Command1},
  });
  kit::makeIconButton(Hardcopy, kit::Icon::Print);
  Picloop->setBackColor(Qt::white);
  Picaxis->setBackColor(Qt::white);
  kit::tellAsItAppears(dtnote);
  kit::tellAsItAppears(relA);
  Picloop->setDrawing([this](kit::Canvas& c) { loops::drawLoop(c, shape_); });
  Picaxis->setDrawing([](kit::Canvas& c) { loops::drawAxes(c); });

  // The element stress table.
  const kit::Look bold{.family = kHeadFont, .pointSize = 7.8, .bold = kit::Face::Bold};
  const kit::Look value{.align = Qt::AlignCenter};
  kit::build(frstresses, {
      {"Label6", Kind::Label, "Allowable Stress Range SA =", 1000, 360, 2350, 255, {.prompts = "allstr"}},
      {"allstr", Kind::Label, "", 3360, 360, 900, 255, kit::heardAs({}, {.row = "Label6", .unit = "Label42"}), &allstr},
      {"Label42", Kind::Label, "", 4320, 360, 600, 255, {.accessible = "SA unit"}},
      {"Label43", Kind::Label, "Overstressed points:", 1000, 720, 1750, 255, {.prompts = "ottflag"}},
      {"ottflag", Kind::Label, "", 2760, 720, 1300, 255, {.shape = QFrame::Box}, &ottflag},
      {"Label4", Kind::Label, "Node", 240, kTableTop + 120, 700, 255, bold},
      {"Label7", Kind::Label, "Start", 1200, kTableTop + 120, 600, 255, bold},
      {"Label10", Kind::Label, "", 1800, kTableTop + 120, 500, 255, {.accessible = "Start unit"}},
      {"Label8", Kind::Label, "Midpoint", 2520, kTableTop + 120, 800, 255, bold},
      {"Label11", Kind::Label, "", 3360, kTableTop + 120, 500, 255, {.accessible = "Midpoint unit"}},
      {"Label9", Kind::Label, "End", 4200, kTableTop + 120, 450, 255, bold},
      {"Label12", Kind::Label, "", 4680, kTableTop + 120, 500, 255, {.accessible = "End unit"}},
  });
  // The true arcs' governing stress (the verdict's other half) under the
  // note, between it and the table's heading line: two lines for its place
  // between the table's points and its verdict ("264.574 MPa, Node 3, 98 %
  // along its elbow, over SA").
  kit::build(frstresses, {
      {"Label45", Kind::Label, "True arcs, governing:", 1000, 975, 1750, 225, {.prompts = "arcstr"}},
      {"arcstr", Kind::Label, "", 2760, 975, 2700, 420, {.align = Qt::AlignLeft | Qt::AlignTop, .wrap = true}, &arcstr},
  });
  // Said as it appears, with its prompt: whether points are over-stressed.
  kit::tellAsItAppears(ottflag, kit::Told::Verdict);
  kit::tellAsItAppears(arcstr, kit::Told::Verdict);
  blueLine(frstresses, 0, kTableTop, 5520, 15);
  blueLine(frstresses, 0, kTableTop + 360, 5520, 15);
  blueLine(frstresses, 960, 240, 15, kTableTop + 2400);
  blueLine(frstresses, 2400, kTableTop, 15, 2640);
  blueLine(frstresses, 3960, kTableTop, 15, 2640);
  struct Row {
    const char* node;
    const char *start, *mid, *end;
  };
  const Row rows[9] = {{"Labela", "strA", nullptr, nullptr},         {"Labelb", "b1start", "b1mid", "b1end"},
                       {"Labelc", "b2start", "b2mid", "b2end"},      {"Labeld", "b3start", "b3mid", "b3end"},
                       {"Labele", nullptr, "mids", nullptr},         {"Labelf", "b4start", "b4mid", "b4end"},
                       {"Labelg", "b5start", "b5mid", "b5end"},      {"Labelh", "b6start", "b6mid", "b6end"},
                       {"Labeli", nullptr, nullptr, "strB"}};
  kit::RowList table;
  for (int i = 0; i < 9; ++i) {
    const double top = kTableTop + 480 + 240.0 * i;
    const Row& r = rows[i];
    table.add(QString::fromLatin1(r.node), Kind::Label, QString(), 240, top, 700, 240, {},
              QStringLiteral("Row %1 node").arg(QChar('a' + i)));
    const char* cells[3] = {r.start, r.mid, r.end};
    const double lefts[3] = {1080, 2520, 4080};
    // A stress is heard by the node its row shows, an elbow's by its column's
    // heading too, and the unit over its column ("Node 3 Start 148.49 MPa").
    const char* heads[3] = {"Label7", "Label8", "Label9"};
    const char* units[3] = {"Label10", "Label11", "Label12"};
    const bool elbow = r.start && r.mid && r.end;
    for (int k = 0; k < 3; ++k)
      if (cells[k])
        table.add(QString::fromLatin1(cells[k]), Kind::Label, QString(), lefts[k], top, loops::kStressCellTwips, 240,
                  kit::heardAs(value, {.row = r.node, .column = elbow ? heads[k] : nullptr, .unit = units[k]}));
  }
  table.build(frstresses);

  // End loads and displacements of the loops.
  const kit::Look blueValue{.fore = kBlue};
  kit::build(Frendforces, {
      {"Label36", Kind::Label, "End Loads (true arcs):", 240, 240, 2400, 255, bold},
      {"Label37", Kind::Label, "Displacements:", 4320, 240, 1500, 255, bold},
      {"Label5", Kind::Label, "Weight and Friction", 240, 600, 1750, 255, {.prompts = "fric"}},
      {"fric", Kind::Label, "", 2040, 600, 1150, 255, kit::heardAs(blueValue, {.row = "Label5", .unit = "Label15"}), &fric},
      {"Label15", Kind::Label, "", 3240, 600, 600, 255, {.accessible = "Friction unit"}},
      {"Label13", Kind::Label, "Thermal expansion", 240, 960, 1750, 255, {.prompts = "thermal"}},
      {"thermal", Kind::Label, "", 2040, 960, 1150, 255, kit::heardAs(blueValue, {.row = "Label13", .unit = "Label16"}), &thermal},
      {"Label16", Kind::Label, "", 3240, 960, 600, 255, {.accessible = "Thermal unit"}},
      {"Label14", Kind::Label, "Net Axial load at End A", 240, 1320, 1750, 255, {.prompts = "netforce"}},
      {"netforce", Kind::Label, "", 2040, 1320, 1150, 255, kit::heardAs(blueValue, {.row = "Label14", .unit = "Label33"}), &netforce},
      {"Label33", Kind::Label, "", 3240, 1320, 600, 255, {.accessible = "Net load unit"}},
      {"Label35", Kind::Label, "End B loads are equal and opposite. ", 240, 1680, 3600, 255},
      {"Label2", Kind::Label, "Wgt / unit length (ref.)", 240, 2040, 1750, 255, {.prompts = "netwgt"}},
      {"netwgt", Kind::Label, "", 2040, 2040, 1150, 255, kit::heardAs(blueValue, {.row = "Label2", .unit = "Label34"}), &netwgt},
      {"Label34", Kind::Label, "", 3240, 2040, 600, 255, {.accessible = "Weight unit"}},
      {"Label38", Kind::Label, "At guide, Node 2:", 4320, 600, 1600, 255, {.prompts = "expguide"}},
      {"expguide", Kind::Label, "", 6000, 600, 1150, 255, kit::heardAs(blueValue, {.row = "Label38", .unit = "Label40"}), &expguide},
      {"Label40", Kind::Label, "", 7200, 600, 500, 255, {.accessible = "Guide displacement unit"}},
      {"Label39", Kind::Label, "At elbow, Node 3:", 4320, 960, 1600, 255, {.prompts = "expelbow"}},
      {"expelbow", Kind::Label, "", 6000, 960, 1150, 255, kit::heardAs(blueValue, {.row = "Label39", .unit = "Label41"}), &expelbow},
      {"Label41", Kind::Label, "", 7200, 960, 500, 255, {.accessible = "Elbow displacement unit"}},
  });
  blueLine(Frendforces, 3960, 360, 15, 1920);

  // End forces and moments of the Z offset.
  kit::RowList loads;
  const char* heads[6] = {"Fx", "Fy", "Fz", "Mx", "My", "Mz"};
  const char* headNames[6] = {"Label19", "Label20", "Label21", "Label25", "Label26", "Label27"};
  const double headLeft[6] = {1440, 2520, 3600, 4800, 6240, 7440};
  const double valLeft[6] = {1080, 2280, 3480, 4680, 5880, 7080};
  for (int j = 0; j < 6; ++j)
    loads.add(QString::fromLatin1(headNames[j]), Kind::Label, QString::fromLatin1(heads[j]), headLeft[j], 480, 500, 255,
              bold);
  loads.add("Label28", Kind::Label, QString(), 2520, 720, 500, 255, {}, "Force unit");
  loads.add("Label32", Kind::Label, QString(), 6120, 720, 600, 255, {}, "Moment unit");
  const char* ends[2] = {"End A", "End B"};
  const char* endNames[2] = {"Label17", "Label18"};
  // Each end's forces heard under the one force unit over the row, its
  // moments under the moment unit.
  const char* vals[2][6] = {{"fxa", "fya", "fza", "mxa", "mya", "mza"}, {"fxb", "fyb", "fzb", "mxb", "myb", "mzb"}};
  for (int e = 0; e < 2; ++e) {
    const double top = 1080 + 360.0 * e;
    loads.add(QString::fromLatin1(endNames[e]), Kind::Label, QString::fromLatin1(ends[e]), 240, top, 800, 255);
    for (int j = 0; j < 6; ++j)
      loads.add(QString::fromLatin1(vals[e][j]), Kind::Label, QString(), valLeft[j], top, 1150, 255,
                kit::heardAs(blueValue, {.row = endNames[e], .column = headNames[j], .unit = j < 3 ? "Label28" : "Label32"}));
  }
  loads.build(frendloads);

  // Imposed displacements of the Z offset.
  kit::RowList disp;
  const char* dh[3] = {"dX", "dY", "dZ"};
  const char* dhNames[3] = {"Label48", "Label51", "Label52"};
  const double dhLeft[3] = {1560, 2640, 3720};
  const double dvLeft[3] = {1320, 2400, 3480};
  for (int k = 0; k < 3; ++k)
    disp.add(QString::fromLatin1(dhNames[k]), Kind::Label, QString::fromLatin1(dh[k]), dhLeft[k], 240, 400, 255, bold);
  disp.add("Label53", Kind::Label, QString(), 4200, 240, 500, 255, {}, "Displacement unit");
  const char* dEnd[2] = {"Label46", "Label47"};
  const char* dv[2][3] = {{"dxa", "dya", "dza"}, {"dxb", "dyb", "dzb"}};
  for (int e = 0; e < 2; ++e) {
    const double top = 600 + 360.0 * e;
    disp.add(QString::fromLatin1(dEnd[e]), Kind::Label, QString::fromLatin1(ends[e]), 240, top, 800, 255);
    for (int k = 0; k < 3; ++k)
      disp.add(QString::fromLatin1(dv[e][k]), Kind::Label, QString(), dvLeft[k], top, 1000, 255,
               kit::heardAs(blueValue, {.row = dEnd[e], .column = dhNames[k], .unit = "Label53"}));
  }
  disp.build(Frdispls);

  // The frames carry the bold heading face; their contents take the window's
  // own font except the column headings.
  static const char* const headings[] = {"Label4", "Label7", "Label8", "Label9", "Label36", "Label37", "Label19",
                                         "Label20", "Label21", "Label25", "Label26", "Label27", "Label48", "Label51",
                                         "Label52"};
  for (QGroupBox* f : {frstresses, Frdispls, Frendforces, frendloads})
    for (QLabel* l : f->findChildren<QLabel*>()) {
      bool head = false;
      for (const char* h : headings) head = head || l->objectName() == QLatin1String(h);
      if (!head) l->setFont(font());
    }
}

void Loopin3::formLoad() {
  frstresses->move(kit::twipsToPixelsX(240), kit::twipsToPixelsY(360));
  Frdispls->move(kit::twipsToPixelsX(240), kit::twipsToPixelsY(3360));
  Frendforces->move(kit::twipsToPixelsX(240), kit::twipsToPixelsY(4800));
  frendloads->move(kit::twipsToPixelsX(240), kit::twipsToPixelsY(4800));
  Picloop->move(kit::twipsToPixelsX(6120), kit::twipsToPixelsY(1200));
}

void Loopin3::clearinput() {
  kit::CaptionSheet s;
  loops::clearResults(s);
  kit::applyCaptions(this, s, QString::fromLatin1(kName));
}

void Loopin3::layoutFor(loops::Shape shape) {
  shape_ = shape;
  // The Z offset's end B is a straight pipe's stress shown in the third
  // elbow's End column: heard by its node alone, as the other straight nodes.
  kit::declareHeard(kit::control<QLabel>(frstresses, "b3end"),
                    {.row = "Labeld", .column = shape == loops::Shape::Z ? nullptr : "Label9", .unit = "Label12"});
  frstresses->resize(frstresses->width(), kit::twipsToPixelsY(shape == loops::Shape::Z ? 2895 : 4335));
  Picloop->update();
}

void Loopin3::Hardcopy_Click() {
  auto* p = kit::Forms::find<Pipeloop>();
  if (p && p->inputsChangedSinceRun()) {
    app::showMessage(QStringLiteral("Inputs have changed since the last Execute - press Execute before printing."));
    return;
  }
  loops::printReport(this, p);
}

void Loopin3::takeRun(const loops::SolverResult& r, const std::optional<loops::SolverInput>& developer) {
  developer_ = developer;
  chordSolved_ = r.chordSolved;
  setWindowTitle(developer ? QStringLiteral("Expansion Loop Results - developer view run")
                           : QStringLiteral("Expansion Loop Results"));
  if (developer) {
    // The end displacements solved, in the display units (mm, or in. to
    // four decimals).
    const char* const names[6] = {"dxa", "dya", "dza", "dxb", "dyb", "dzb"};
    for (int i = 0; i < 6; ++i) {
      const double mm = i < 3 ? developer->dA[i] : developer->dB[i - 3];
      kit::control<QLabel>(this, names[i])
          ->setText(developer->si ? kit::generalText(mm) : kit::Format(mm / kit::units::kMmPerIn, "0.0000"));
    }
    for (QLabel* l : {expguide, expelbow}) l->clear();
  }
  // clearinput blanked the elbow captions: they read within SA until written.
  // A chord model with no solution blanks strA and strB too.
  for (auto it = over_.begin(); it != over_.end(); ++it)
    if (!r.chordSolved || (it.key() != QLatin1String("strA") && it.key() != QLatin1String("strB"))) it.value() = false;
  for (const loops::PointStress& p : r.points) over_[QString::fromLatin1(p.caption)] = p.over;
}
