#include "modules/loops/loopin2.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "app/messagebox.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/celltext.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/val.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/loopsetupcalc.h"
#include "modules/loops/loopsolvercaptionscalc.h"
#include "modules/loops/pipeloop.h"

using kit::Kind;
using kit::Quantity;
using kit::Unit;

namespace {
constexpr int kPaleCyan = 0xFFFFC0;  // 0x00BBGGRR
constexpr int kYellow = 0x00FFFF;
constexpr int kWhite = 0xFFFFFF;
constexpr int kBlueText = 0xFF0000;

// The solver's fixed units whatever the units option: moduli 10^6 psi,
// sizes and radii in., legs m, end displacements mm.
constexpr kit::FieldRange kModulus{Quantity::Modulus, Unit::Msi, Unit::Msi};
constexpr kit::FieldRange kWall{Quantity::PipeWallThickness, Unit::In, Unit::In};
constexpr kit::FieldRange kDiameter{Quantity::PipeDiameter, Unit::In, Unit::In};
// A bend radius, 0 at a node with no elbow.
constexpr kit::FieldRange kBendRadius{Quantity::BendRadius, Unit::In, Unit::In};
// The node numbers name the table's rows: nodes 1 to 7.
constexpr kit::FieldRange kNode{Quantity::Count, Unit::None, Unit::None, {1, 7, false, false}};
constexpr kit::FieldRange kLeg{Quantity::Offset, Unit::M, Unit::M};
// The end displacements are held by the solver's own strict check
// (strictNumber), which takes the displacement pattern's "- 85.0392" as the
// number it is: declared as text here so the entry check leaves them to it.
constexpr kit::FieldRange kEndMm{Quantity::Text};
// 1000 x the thermal strain: the input window's plausibility band of
// +-0.03 mm/mm as mm per m.
constexpr kit::FieldRange kExpansionRate{Quantity::Fraction, Unit::None, Unit::None, {-30, 30, false, false}};
}  // namespace

loopin2::loopin2() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Loopin2"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(pal);
  setWidthTwips(15240);
  setHeightTwips(11016);
  buildControls();
  connect(Command1, &QPushButton::clicked, this, &loopin2::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
  connect(Command4, &QPushButton::clicked, this, [] {
    auto* w = kit::form<Loopin3>();
    w->show();
    w->raise();
  });
  // "Clear" and "Dummy vals" have no action.
  // A typed value or "Mom rel end A ?" changed after a run: the end loads,
  // node stresses and the results window belong to other inputs and close
  // until the next Execute. Only the user's edits count: the input window's
  // Execute writes these boxes before it applies its own run.
  for (QLineEdit* b : findChildren<QLineEdit*>())
    connect(b, &QLineEdit::textEdited, this, &loopin2::userEdit);
  // The solver's boxes take their numbers as the input window writes them;
  // a minus sign typed where a box's band holds no negative value is refused
  // at its key, naming the box.
  for (QLineEdit* b : findChildren<QLineEdit*>())
    connect(b, &QLineEdit::textChanged, this, [b] { app::checkSignOnly(b); });
  // The solver's numbers are written to 15 significant digits ("72.007874015748"
  // in. for a 1829 mm pipe): a box shows its number from the first digit.
  kit::showFittedNumbers(this);
  kit::closeResultsOnChoice(this, [this] { userEdit(); });
}

void loopin2::userEdit() {
  edited_ = true;
  closeResults();
}

void loopin2::closeResults() {
  if (auto* results = kit::Forms::find<Loopin3>()) results->hide();
  emptyOutputs();
}

void loopin2::emptyOutputs() {
  for (const QString& name : shown_)
    if (auto* l = findChild<QLabel*>(name)) l->clear();
  shown_.clear();
}

void loopin2::buildControls() {
  kit::build(this, {{"", Kind::Label, "Input data", 120, 120, 2500, 255, {.bold = kit::Face::Bold}}});
  struct In {
    const char* name;
    const char* caption;
    const char* text;
    QLineEdit** slot;
    kit::FieldRange range;
  };
  const In inputs[] = {
      {"ecin", "Ec (10^6 psi)", "", &ecin, kModulus},
      {"EHin", "Eh (10^6 psi)", "", &EHin, kModulus},
      {"Poisin", "Poisson's ratio", "", &Poisin, {Quantity::PoissonRatio}},
      {"exrin", "Exp rate (mm/m)", "", &exrin, kExpansionRate},
      {"diain", "Diameter (in)", "", &diain, kDiameter},
      {"wtin", "Wall thk (in)", "", &wtin, kWall},
      {"bendrad", "Bend rad (in)", "bendrad", &bendrad, kBendRadius},
  };
  for (int i = 0; i < 7; ++i) {
    const double top = 480 + 360.0 * i;
    kit::build(this, {
        {"", Kind::Label, inputs[i].caption, 120, top + 30, 1560, 255, {.prompts = inputs[i].name}},
        {inputs[i].name, Kind::Field, inputs[i].text, 1680, top, 1095, 285, {.range = inputs[i].range},
         inputs[i].slot},
    });
  }
  Checkmom = kit::build<kit::CheckBox>(this, {"Checkmom", Kind::Check, "Mom rel end A ?", 120, 3120, 2655, 285});

  // Node table.
  const double colX[5] = {3960, 4440, 5400, 6360, 7320};
  kit::build(this, {
      {"", Kind::Label, "Node", colX[0], 240, 450, 255},
      {"", Kind::Label, "X dir", colX[1], 240, 900, 255},
      {"", Kind::Label, "Y dir", colX[2], 240, 900, 255},
      {"", Kind::Label, "Z dir (m)", colX[3], 240, 900, 255},
      {"", Kind::Label, "Bend rad.(in)", colX[4], 240, 1100, 255},
  });
  kit::RowList nodes;
  for (int n = 1; n <= 7; ++n) {
    const double top = 480 + 360.0 * (n - 1);
    const QString row = QStringLiteral("To node %1").arg(n);
    nodes.add(QString(), Kind::Label, row, 3000, top + 30, 900, 255);
    nodes.add(QStringLiteral("n%1").arg(n), Kind::Field, QString::number(n), colX[0], top, 420, 285,
              {.range = kNode}, QStringLiteral("%1 Node").arg(row));
    nodes.add(QStringLiteral("xin%1").arg(n), Kind::Field, "0", colX[1], top, 900, 285, {.range = kLeg},
              row + " X dir (m)", &xin[n - 1]);
    nodes.add(QStringLiteral("yin%1").arg(n), Kind::Field, "0", colX[2], top, 900, 285, {.range = kLeg},
              row + " Y dir (m)", &yin[n - 1]);
    nodes.add(QStringLiteral("zin%1").arg(n), Kind::Field, "0", colX[3], top, 900, 285, {.range = kLeg},
              row + " Z dir (m)", &zin[n - 1]);
    nodes.add(QStringLiteral("bendrad%1").arg(n), Kind::Field, "0", colX[4], top, 900, 285, {.range = kBendRadius},
              row + " Bend rad.(in)", &bendradN[n - 1]);
  }
  // The heading's "(m)" is the unit of the three leg columns; the end
  // displacements in the rows under them are millimetres (their range says
  // so), so they are not named with it.
  QLineEdit** disp[2][3] = {{&dxa, &dya, &dza}, {&dxb, &dyb, &dzb}};
  const char* dnames[2][3] = {{"dxa", "dya", "dza"}, {"dxb", "dyb", "dzb"}};
  for (int e = 0; e < 2; ++e) {
    const double top = 480 + 360.0 * (7 + e);
    const QString row = e == 0 ? QStringLiteral("Displ. end A") : QStringLiteral("Displ. end B");
    nodes.add(QString(), Kind::Label, row, 3000, top + 30, 1300, 255);
    for (int k = 0; k < 3; ++k)
      nodes.add(QString::fromLatin1(dnames[e][k]), Kind::Field, "0", colX[1 + k], top, 900, 285, {.range = kEndMm},
                row + (k == 0 ? " X dir" : k == 1 ? " Y dir" : " Z dir"), disp[e][k]);
  }
  nodes.build(this);

  // The walk: node counter, elbow angles beside the rows of nodes 2 to 6, end B.
  kit::build(this, {
      {"nodehead", Kind::Label, "Node no.", 8400, 240, 800, 255},
      {"thisnode", Kind::Label, "Node no.", 9240, 240, 800, 255, {.accessible = "Node no.", .heard = {.row = "nodehead"}},
       &thisnode},
      {"Label38", Kind::Label, "Label38", 8400, 870, 1000, 255, {.accessible = "Elbow angle node 1"}},
      {"Label39", Kind::Label, "Label39", 8400, 1230, 1000, 255, {.accessible = "Elbow angle node 2"}},
      {"Label40", Kind::Label, "Label40", 8400, 1590, 1000, 255, {.accessible = "Elbow angle node 3"}},
      {"Label41", Kind::Label, "Label41", 8400, 1950, 1000, 255, {.accessible = "Elbow angle node 4"}},
      {"Label54", Kind::Label, "Label54", 8400, 2310, 1000, 255,
       {.accessible = "Elbow angle node 5", .fore = 0x0000FF, .back = kWhite}},
      {"", Kind::Label, "X dir.", colX[1], 3720, 900, 255},
      {"", Kind::Label, "Y dir.", colX[2], 3720, 900, 255},
      {"", Kind::Label, "Z dir.", colX[3], 3720, 900, 255},
      {"xcoord", Kind::Label, "xcoord", colX[1], 3960, 900, 255, {.accessible = "End B X dir."}, &xcoord},
      {"ycoord", Kind::Label, "ycoord", colX[2], 3960, 900, 255, {.accessible = "End B Y dir."}, &ycoord},
      {"zcoord", Kind::Label, "zcoord", colX[3], 3960, 900, 255, {.accessible = "End B Z dir."}, &zcoord},
  });

  // Output block.
  kit::build(this, {
      {"", Kind::Label, "Output", 120, 4320, 1000, 255, {.bold = kit::Face::Bold}},
      // The end loads shown are the model of record's; the node stresses and
      // the registers are the chord model's working.
      {"outmodel", Kind::Label, loops::kOutModel, 1080, 4320, 7200, 255},
  });
  const char* heads[7] = {"Force X", "Force Y", "Force Z", "Moment X", "Moment Y", "Moment Z", "Stresses:"};
  const char* headNames[7] = {"outhead1", "outhead2", "outhead3", "outhead4", "outhead5", "outhead6", "outhead7"};
  const char* rowNames[9] = {"outrow1", "outrow2", "outrow3", "outrow4", "outrow5", "outrow6", "outrow7", "outrow8",
                             "outrow9"};
  kit::RowList out;
  for (int j = 0; j < 7; ++j)
    out.add(QString::fromLatin1(headNames[j]), Kind::Label, QString::fromLatin1(heads[j]), 1080 + 1200.0 * j, 4560,
            1150, 255);
  const char* rows[9] = {"End A", "End B", "Node 1", "Node 2", "Node 3", "Node 4", "Node 5", "Node 6", "Node 7"};
  const char* loads[2][6] = {{"fxa", "fya", "fza", "mxa", "mya", "mza"}, {"fxb", "fyb", "fzb", "mxb", "myb", "mzb"}};
  const char* stresses[9] = {"sa", "sb", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};
  for (int r = 0; r < 9; ++r) {
    const double top = 4800 + 270.0 * r;
    const QString row = QString::fromLatin1(rows[r]);
    out.add(QString::fromLatin1(rowNames[r]), Kind::Label, row, 120, top, 900, 255);
    // Each load and stress heard by its row and column; the view shows no
    // unit, and they are heard with none.
    if (r < 2)
      for (int j = 0; j < 6; ++j)
        out.add(QString::fromLatin1(loads[r][j]), Kind::Label, QString::fromLatin1(loads[r][j]), 1080 + 1200.0 * j, top,
                1150, 255, {.heard = {.row = rowNames[r], .column = headNames[j]}},
                row + " " + QString::fromLatin1(heads[j]));
    out.add(QString::fromLatin1(stresses[r]), Kind::Label, QString::fromLatin1(stresses[r]), 1080 + 1200.0 * 6, top,
            1150, 255, {.heard = {.row = rowNames[r], .column = headNames[6]}}, row + " Stresses");
  }
  out.build(this);
  kit::build(this, {
      {"Label103", Kind::Label, "Label103", 10080, 4800, 1300, 255, {.accessible = "Elbow of the last node"}, &Label103},
      {"Label65", Kind::Label, "Label65", 10080, 5100, 1600, 255, {.accessible = "Last elbow SIF"}, &Label65},
      {"Label85", Kind::Label, "Label85", 10080, 5400, 1300, 255, {.accessible = "Run state"}, &Label85},
      {"ottflag", Kind::Label, "", 10080, 5700, 600, 255, {.accessible = "Over-stress mark", .hidden = true}, &ottflag},
  });
  // Labels no procedure writes.
  kit::build(this, {
      {"", Kind::Label, "stack X", 10080, 6000, 700, 255},
      {"lblstkx", Kind::Label, "stack X", 10800, 6000, 700, 255},
      {"", Kind::Label, "stack Y", 10080, 6270, 700, 255},
      {"lblstky", Kind::Label, "stack Y", 10800, 6270, 700, 255},
      {"", Kind::Label, "stack Z", 11760, 6000, 700, 255},
      {"lblstkz", Kind::Label, "stack Z", 12600, 6000, 700, 255},
      {"", Kind::Label, "stack T", 11760, 6270, 700, 255},
      {"lblstkt", Kind::Label, "stack T", 12600, 6270, 700, 255},
      {"", Kind::Label, "indsto", 10080, 6540, 700, 255},
      {"Label97", Kind::Label, "Label97", 10800, 6540, 700, 255},
      {"", Kind::Label, "retsto", 11760, 6540, 700, 255},
      {"Label98", Kind::Label, "Label98", 12600, 6540, 700, 255},
      {"Label64", Kind::Label, "Label64", 11760, 4800, 700, 255},
      {"Label66", Kind::Label, "totalels", 11760, 5100, 700, 255},
      {"Label67", Kind::Label, "Label67", 11760, 5400, 700, 255},
      {"Label68", Kind::Label, "Label68", 12600, 4800, 700, 255},
      {"Label101", Kind::Label, "Label101", 12600, 5100, 700, 255},
      {"Label104", Kind::Label, "Label104", 12600, 5400, 700, 255, {.fore = kBlueText}},
      {"Label78", Kind::Label, "Label78", 10080, 6810, 700, 255},
      {"Label37", Kind::Label, "stress", 10800, 6810, 700, 255},
  });

  // Register grid: six columns by tens digit, ten rows by units digit, each
  // cell as wide as " #.0000" of any register below 10^14 in size: a
  // loop's ("-242878687.2100") whole, never cut at its last digits.
  constexpr double kRegPitch = 2400, kRegWidth = 2040;
  kit::RowList grid;
  // Its headings show the tens and the units of a register's number.
  for (int c = 0; c < 6; ++c)
    grid.add(QStringLiteral("regcol%1").arg(c), Kind::Label, QStringLiteral("%1").arg(c * 10, 2, 10, QLatin1Char('0')),
             600 + kRegPitch * c, 7260, kRegWidth, 240, {.align = Qt::AlignCenter, .back = kYellow},
             QStringLiteral("Register column"));
  for (int r = 0; r < 10; ++r)
    grid.add(QStringLiteral("regrow%1").arg(r), Kind::Label, QString::number(r), 240, 7530 + 300.0 * r, 300, 240,
             {.align = Qt::AlignCenter, .back = kYellow}, QStringLiteral("Register row"));
  for (int n = 0; n < 60; ++n) {
    const QString name = QStringLiteral("store%1").arg(n, 2, 10, QLatin1Char('0'));
    grid.add(name, Kind::Label, name, 600 + kRegPitch * (n / 10), 7530 + 300.0 * (n % 10), kRegWidth, 240,
             {.back = kPaleCyan}, QStringLiteral("Register %1").arg(n, 2, 10, QLatin1Char('0')), &store[n]);
  }
  const std::pair<int, const char*> markers[] = {{50, "I"}, {51, "Z"}, {43, "Exp"}, {38, " Do"}, {39, "Wt"}, {53, "node"}};
  for (const auto& [n, text] : markers)
    grid.add(QString(), Kind::Label, QString::fromLatin1(text), 600 + kRegPitch * (n / 10) + kRegWidth + 10,
             7530 + 300.0 * (n % 10),
             n == 53 ? 450 : 340, 240);
  // The registers and their headings, the elbow angles, the last SIF and end
  // B's place (under headings that do not say end B) stand by no caption
  // that says what they are: heard by the view's words for them ("Register
  // 04", "End B X dir."), with no unit, as the view shows none.
  const QWidgetList made = grid.build(this);
  for (qsizetype i = 0; i < 6 + 10 + 60; ++i) kit::declareHeard(made.at(i), {});
  for (const char* n : {"Label38", "Label39", "Label40", "Label41", "Label54", "xcoord", "ycoord", "zcoord", "Label65"})
    kit::declareHeard(findChild<QLabel*>(QString::fromLatin1(n)), {});

  kit::build(this, {
      {"Command3", Kind::Button, "Clear", 13800, 480, 1215, 495, {}, &Command3},
      {"Command4", Kind::Button, "Loop in 3", 13800, 1080, 1215, 495, {}, &Command4},
      {"Command2", Kind::Button, "Hide me", 13800, 1680, 1215, 495, {}, &Command2},
      {"Dummy", Kind::Button, "Dummy vals", 13800, 2280, 1215, 495, {}, &Dummy},
      {"Command1", Kind::Button, "Execute", 13800, 2880, 1215, 495, {}, &Command1},
  });
}

void loopin2::clearinput() {
  for (QLineEdit* b : {ecin, EHin, Poisin, exrin, diain, wtin, bendrad}) b->setText(QStringLiteral("0"));
  for (QLineEdit** col : {xin, yin, zin, bendradN})
    for (int n = 0; n < 7; ++n) col[n]->setText(QStringLiteral("0"));
  for (QLineEdit* b : {dxa, dya, dza, dxb, dyb, dzb}) b->setText(QStringLiteral("0"));
}

QString loopin2::solverInput(loops::SolverInput& in, QString& badBox) const {
  auto v = [](const QLineEdit* b) { return kit::Val(b->text()); };
  in.ec = v(ecin);
  in.eh = v(EHin);
  in.exrin = v(exrin);
  in.dia = v(diain);
  in.wall = v(wtin);
  in.bendrad = v(bendrad);
  for (int n = 0; n < 7; ++n) {
    in.leg[n] = {v(xin[n]), v(yin[n]), v(zin[n])};
    in.nodeRad[n] = v(bendradN[n]);
  }
  const QLineEdit* d[6] = {dxa, dya, dza, dxb, dyb, dzb};
  for (int i = 0; i < 6; ++i) {
    double x = 0;
    if (!loops::strictNumber(d[i]->text(), &x)) {
      badBox = d[i]->objectName();
      return QStringLiteral("The end displacement %1 is not a number (mm).").arg(badBox);
    }
    (i < 3 ? in.dA[i] : in.dB[i - 3]) = x;
  }
  // A release of end A is a developer run's own: the loop window's runs are
  // of its inputs alone (its data file holds no such option), fixed at both
  // ends.
  in.checkmom = edited_ && Checkmom->value() == 1;
  // The section this window solves is the one its stress pass takes.
  const loops::Section section = loops::sectionOf(in.dia, in.wall, in.bendrad);
  in.Z = section.Z;
  in.sifi = section.sifi;
  in.sifo = section.sifo;
  // The shape, units, SA and friction of the input window's last run: none that
  // stands beside its inputs as they are, no verdict.
  const Pipeloop* p = kit::Forms::find<Pipeloop>();
  if (!p || !p->stressPassInput(in))
    return QStringLiteral("The pipe loop window has no run of its inputs as they stand: press its Execute first "
                          "(the stress pass takes that run's shape, units and allowable SA).");
  return {};
}

bool loopin2::stresscalc() {
  loops::SolverInput in;
  QString bad;
  if (const QString refusal = solverInput(in, bad); !refusal.isEmpty()) {
    if (!bad.isEmpty()) kit::focusControl(this, bad);
    app::showMessage(refusal);
    return false;
  }
  // The solver's units do not follow the units option: the bands are theirs.
  if (const auto range = kit::checkFieldRanges(this, true)) {
    kit::focusRefused(*range);
    app::showMessage(range->message);
    return false;
  }
  QString lineFocus;
  if (const QString fault = loops::lineFault(in, lineFocus); !fault.isEmpty()) {
    kit::focusControl(this, lineFocus);
    app::showMessage(kit::namedRefusal(this, lineFocus, fault));
    return false;
  }
  const loops::SolverResult r = loops::stresscalc(in);
  if (!r.fatal.isEmpty()) {
    if (!r.focus.isEmpty()) kit::focusControl(this, r.focus);
    app::showMessage(kit::namedRefusal(this, r.focus, r.fatal));
    return false;
  }
  const kit::CaptionSheet sheet = loops::solverCaptions(r, in.si);
  kit::applyCaptions(this, sheet, QString::fromLatin1(kName));
  noteShown(sheet);
  auto* results = kit::form<Loopin3>();
  kit::applyCaptions(results, sheet, QString::fromLatin1(Loopin3::kName));
  // Edited here: a run of this window's own inputs, which the results
  // window and its page show beside its stresses.
  results->takeRun(r, edited_ ? std::optional<loops::SolverInput>(in) : std::nullopt);
  return true;
}

void loopin2::Command1_Click() { stresscalc(); }

void loopin2::noteShown(const kit::CaptionSheet& sheet) {
  shown_.clear();
  const auto& labels = sheet.window(QString::fromLatin1(kName));
  // The words on whose the outputs are stay: they say what a run writes.
  for (auto it = labels.begin(); it != labels.end(); ++it)
    if (findChild<QLabel*>(it.key()) && it.key() != QLatin1String("outmodel")) shown_ << it.key();
}
