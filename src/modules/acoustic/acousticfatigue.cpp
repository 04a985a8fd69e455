#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include "app/entrycheck.h"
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
#include "kit/ui/lasttyped.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/ui/placement.h"
#include "modules/acoustic/acousticcaptionscalc.h"
#include "modules/acoustic/acousticwindows.h"

namespace {

using kit::Kind;

constexpr int kLightCyan = 0xFFFF80;  // RGB 128, 255, 255
constexpr int kNoteRed = 0x0000FF;

const kit::Look kBold{.bold = kit::Face::Bold};

QColor colourOf(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

}  // namespace

Acousticfatigue::Acousticfatigue() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral(" Acoustic Fatigue Prediction - Input"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  chart_ = acoustic::dograph();
  buildControls();
  connectHandlers();
}

void Acousticfatigue::buildControls() {
  QGroupBox *source = nullptr, *pipe = nullptr;
  const kit::Row top[] = {
      {"Frame1", Kind::Frame, "Noise Source Input Data", 240, 120, 4095, 4575, kBold, &source},
      {"Frame2", Kind::Frame, "Downstream Pipe Data", 240, 4920, 4095, 3015, kBold, &pipe},
      {"Label20", Kind::Label, "File name:", 4680, 120, 800, 255, {}},
      {"filename", Kind::Label, "", 5520, 120, 5775, 255, {.accessible = "File name"}, &filename},
      {"titl1", Kind::Field, "Project:", 4680, 440, 6615, 285,
       {.accessible = "Project title", .range = {kit::Quantity::Text}}, &titl1},
      {"titl2", Kind::Field, "Description:", 4680, 800, 6615, 285,
       {.accessible = "Description title", .range = {kit::Quantity::Text}}, &titl2},
      {"graph1", Kind::Picture, "", 4560, 1560, 6855, 5655,
       {.accessible = "Design limits for acoustically induced vibration"}, &graph1},
      {"Command1", Kind::Button, "EXECUTE", 4560, 7440, 975, 495, {}, &Command1},
      {"Comrec", Kind::Button, "RESULTS TABLE", 5640, 7440, 2175, 495, {.back = kLightCyan}, &Comrec},
      {"Command6", Kind::Button, "Print", 7920, 7440, 615, 495, {.accessible = "Print", .tip = "Print"},
       &Command6},
      {"Command3", Kind::Button, "Open", 8640, 7440, 615, 495, {.accessible = "Read file", .tip = "Read file"},
       &Command3},
      {"Command4", Kind::Button, "Save", 9360, 7440, 615, 495, {.accessible = "Save file", .tip = "Save file"},
       &Command4},
      {"Command5", Kind::Button, "?", 10080, 7440, 615, 495, {.accessible = "Help", .tip = "Help"}, &Command5},
      {"Command2", Kind::Button, "Clear", 10800, 7440, 615, 495, {}, &Command2},
  };
  kit::build(this, top);

  const kit::Look plain{.bold = kit::Face::Plain};
  // SI only: each field's unit is the same under both unit systems.
  using Q = kit::Quantity;
  using U = kit::Unit;
  auto field = [](const char* name, double top, QLineEdit** slot, kit::FieldRange range) {
    return kit::Row{name, Kind::Field, "0", 3000, top, 855, 285, {.bold = kit::Face::Plain, .range = range}, slot};
  };
  // The gas let down through one device: its temperature and flow.
  const kit::FieldRange pressure{Q::Pressure, U::Bar, U::Bar}, temperature{Q::ReliefTemperature, U::DegC, U::DegC};
  const kit::Row noise[] = {
      {"Label1", Kind::Label, "Pressure (bar G)", 120, 300, 1300, 285, plain},
      {"Label2", Kind::Label, "Upstream       P1", 1440, 300, 1440, 285, {.prompts = "P1", .bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter}},
      field("P1", 300, &P1, pressure),
      {"Label3", Kind::Label, "Downstream  P2", 1440, 650, 1440, 285, {.prompts = "P2", .bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter}},
      field("P2", 650, &P2, pressure),
      {"Label4", Kind::Label, "Temperature (C)", 120, 1000, 1300, 285, plain},
      {"Label5", Kind::Label, "Upstream       T1", 1440, 1000, 1440, 285, {.prompts = "T1", .bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter}},
      field("T1", 1000, &T1, temperature),
      {"Label6", Kind::Label, "Downstream  T2", 1440, 1350, 1440, 285, {.prompts = "T2", .bold = kit::Face::Plain, .align = Qt::AlignRight | Qt::AlignVCenter}},
      field("T2", 1350, &T2, temperature),
      {"Label7", Kind::Label, "Flowrate (kg /s)                           W", 120, 1700, 2760, 285, {.prompts = "W", .bold = kit::Face::Plain}},
      field("W", 1700, &W, {Q::ReliefMassFlow, U::KgS, U::KgS}),
      {"Label8", Kind::Label, "Mol. weight                                  m", 120, 2040, 2760, 285, {.prompts = "m", .bold = kit::Face::Plain}},
      field("m", 2040, &m, {Q::MolecularWeight}),
      {"Label9", Kind::Label, "Ratio Cp / Cv                              kc", 120, 2400, 2760, 285, {.prompts = "kc", .bold = kit::Face::Plain}},
      field("kc", 2400, &kc, {Q::RatioSpecificHeat}),
      {"Label10", Kind::Label, "Bore (inside dia.) at source (mm) D1", 120, 2760, 2760, 285, {.prompts = "d1", .bold = kit::Face::Plain}},
      field("d1", 2760, &d1, {Q::Length, U::Mm, U::Mm}),
      {"Label11", Kind::Label, "Service:", 120, 3180, 700, 255, plain},
      {"Optcon", Kind::Option, "Continuous ( >12 hours, e.g.  BDV)", 840, 3120, 3135, 285, {.bold = kit::Face::Plain, .checked = true}, &Optcon},
      {"Optnon", Kind::Option, "Non-Continuous ( <12 hours,  PSV)", 840, 3420, 3135, 285, {.bold = kit::Face::Plain}, &Optnon},
      {"Label12", Kind::Label, "Source Sound Power       (dB)", 120, 3840, 2760, 285, {.prompts = "sspl0", .bold = kit::Face::Plain}},
      {"sspl0", Kind::Label, "0", 3000, 3840, 855, 285,
       {.bold = kit::Face::Plain, .align = Qt::AlignCenter, .shape = QFrame::Box,
        .heard = {.row = "Label12", .unit = "Label12"}},
       &sspl0},
      {"Label13", Kind::Label, "Mach Speed at Source       m:", 120, 4200, 2760, 285, {.prompts = "m0", .bold = kit::Face::Plain}},
      {"m0", Kind::Label, "0", 3000, 4200, acoustic::kSourceMachTwips, 285,
       {.bold = kit::Face::Plain, .align = Qt::AlignCenter, .shape = QFrame::Box, .heard = {.row = "Label13"}}, &m0},
  };
  kit::build(source, noise);
  // Each pair's unit shows once, in the caption left of its two rows
  // ("Pressure (bar G)", "Temperature (C)").
  for (QLineEdit* p : {P1, P2}) kit::setUnitShownBy(p, kit::control<QLabel>(source, "Label1"));
  for (QLineEdit* t : {T1, T2}) kit::setUnitShownBy(t, kit::control<QLabel>(source, "Label4"));

  const kit::Row downstream[] = {
      // Row k is section k, from point k-1 (the source for 1) to point k.
      {"Label14", Kind::Label, "Section", 240, 360, 700, 285, plain},
      {"Label15", Kind::Label, "Element Length", 900, 360, 1200, 285, plain},
      {"Label16", Kind::Label, "Pipe Bore", 2160, 360, 1000, 285, plain},
      {"Label21", Kind::Label, "   (m)             (mm, inside dia.)", 900, 720, 2400, 285, plain},
  };
  kit::build(pipe, downstream);
  QLineEdit** lens[] = {&L1, &L2, &L3, &L4, &L5};
  QLineEdit** dias[] = {nullptr, &d2, &D3, &D4, &D5};
  const char* lenNames[] = {"L1", "L2", "L3", "L4", "L5"};
  const char* diaNames[] = {"d1c", "d2", "D3", "D4", "D5"};
  // Each length and bore cell as wide as the source's fields: "202.72" and
  // "999.75" whole, never cut to "02.72".
  constexpr double kCellWidth = 855;
  for (int k = 0; k < 5; ++k) {
    const double top = 1080 + 360.0 * k;
    const QByteArray num = QByteArray::number(k + 1);
    const QByteArray lenAcc = num + " Element Length", diaAcc = num + " Pipe Bore (inside dia.)";
    // The section's number, heard under its heading ("Section 2").
    const QByteArray section = "lblsection" + num;
    kit::build(pipe, kit::Row{section.constData(), Kind::Label, num.constData(), 360, top, 300, 285,
                              kit::heardAs(plain, {.row = "Label14"})});
    kit::build(pipe, kit::Row{lenNames[k], Kind::Field, "0", 1080, top, kCellWidth, 285,
                              {.accessible = lenAcc.constData(), .bold = kit::Face::Plain,
                               .range = {Q::Length, U::M, U::M}},
                              lens[k]});
    if (k == 0)
      kit::build(pipe, kit::Row{"d1c", Kind::Label, "0", 2160, top, kCellWidth, 285,
                                {.accessible = diaAcc.constData(), .bold = kit::Face::Plain,
                                 .align = Qt::AlignCenter, .shape = QFrame::Box,
                                 .heard = {.row = "Label14", .group = section.constData(), .column = "Label16",
                                           .unit = "Label21#1"}},
                                &d1c});
    else
      kit::build(pipe, kit::Row{diaNames[k], Kind::Field, "0", 2160, top, kCellWidth, 285,
                                {.accessible = diaAcc.constData(), .bold = kit::Face::Plain,
                                 .range = {Q::Length, U::Mm, U::Mm}},
                                dias[k]});
  }

  // The chart notes lie on the chart, in red.
  const kit::Row notes[] = {
      {"Label17", Kind::Label, "", 3300, 1300, 2400, 255,
       {.accessible = "Sound power limit note", .bold = kit::Face::Bold, .fore = kNoteRed}, &Label17},
      {"Label18", Kind::Label, "", 600, 700, 5500, 255,
       {.accessible = "Above graph note", .bold = kit::Face::Bold, .fore = kNoteRed}, &Label18},
      {"Label19", Kind::Label, "", 2400, 4700, 3600, 255,
       {.accessible = "Below graph note", .bold = kit::Face::Bold, .fore = kNoteRed}, &Label19},
  };
  kit::build(graph1, notes);
  // Said as they appear: the sound power limit exceeded, then where the
  // chart could not place a result.
  kit::tellAsItAppears(Label17, kit::Told::Verdict);
  for (QLabel* n : {Label18, Label19}) kit::tellAsItAppears(n);
  graph1->setBackColor(Qt::white);
  graph1->setDrawing([this](kit::Canvas& c) { drawChart(c, chart_, marks_); });
}

QList<QLineEdit*> Acousticfatigue::inputFields() const {
  return {P1, P2, T1, T2, W, m, kc, d1, d2, D3, D4, D5, L1, L2, L3, L4, L5};
}

void Acousticfatigue::connectHandlers() {
  for (QLineEdit* f : inputFields())
    connect(f, &QLineEdit::textChanged, this, [this, f] {
      killvals();
      app::checknumber(f);
    });
  kit::watchTyping(this, inputFields());
  kit::closeResultsOnChoice(this, [this] { killvals(); });
  connect(Command1, &QPushButton::clicked, this, &Acousticfatigue::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &Acousticfatigue::Command2_Click);
  // What reading clears is the record's, so Open then Cancel loses nothing.
  connect(Command3, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("afp"), false); });
  connect(Command4, &QPushButton::clicked, this, [] { Filemanager::open(QStringLiteral("afp"), true); });
  connect(Command5, &QPushButton::clicked, this, [] {
    acfathelp* h = kit::form<acfathelp>();
    h->show();
    h->raise();
  });
  connect(Command6, &QPushButton::clicked, this, [this] { app::runReport(app::PrintedRun(Command6), [this] { Hardcopy(); }); });
  connect(Comrec, &QPushButton::clicked, this, [this] {
    Acousticfatigue2* t = kit::form<Acousticfatigue2>();
    if (!t->isVisible()) kit::placeResults(t, this);
    t->show();
    t->raise();
  });
}

void Acousticfatigue::formLoad() {
  // Outer 11700 x 8500 twips: the client area is the design's.
  setWidthTwips(11580);
  setHeightTwips(8100);
  kit::centreOnMenu(this);
  kit::form<acfathelp>();  // loaded hidden; it places itself beside this window
  zerovals();
  for (QLabel* l : {Label17, Label18, Label19}) l->clear();
  clearplot();
  Comrec->hide();
  Command6->setEnabled(false);
}

bool Acousticfatigue::queryUnload(CloseReason) {
  // No question: the window closes and takes its companions with it.
  for (const char* companion : {"Calculator", "Filemanager", Acousticfatigue2::kName, acfathelp::kName})
    kit::Forms::unload(QString::fromLatin1(companion));
  kit::menuFreeAllButtons();
  return true;
}

acoustic::Entry Acousticfatigue::entry() const {
  return {P1->text(), P2->text(), T1->text(), T2->text(), W->text(), m->text(), kc->text(), d1->text(), d2->text(),
          D3->text(), D4->text(), D5->text(), L1->text(), L2->text(), L3->text(), L4->text(), L5->text()};
}

void Acousticfatigue::Command1_Click() {
  // A refused run leaves no result of earlier inputs on view.
  const auto refuse = [this](QLineEdit* field, const QString& message) {
    killvals();
    kit::focusAfterMessage(field);
    kit::msgBox(message, kit::MsgButtons::Ok, kit::MsgIcon::Critical, QStringLiteral("Help"));
  };
  // The own checks name the field and the reason of the formula. A conflict
  // of two fields may come of either slipped past its band (an upstream
  // pressure of -100 bar G): each is held to its band first, then the one
  // typed last is named.
  if (const acoustic::Check c = acoustic::errorcheck(entry()); !c.ok()) {
    const kit::FieldRefusal r = kit::conflictRefusal(this, c.among, c.focus, c.message, true);
    refuse(r.field, r.message);
    return;
  }
  // A molecular weight or flow of 1e-300 passes the checks above and gives
  // a level of thousands of dB: each field is held to its band.
  if (const auto refused = kit::checkFieldRanges(this, true)) {
    refuse(refused->field, refused->message);
    return;
  }
  const acoustic::Result r = acoustic::execute(entry(), Optcon->value());
  if (!r.fatal.isEmpty()) {
    // A flow the source bore cannot pass names the one of the flow, the
    // bore and P1 typed last (the mass flow where none was), and the cursor
    // goes there.
    const kit::FieldRefusal named = kit::conflictRefusal(this, r.among, r.focus, r.fatal, true);
    refuse(named.field, named.message);
    return;
  }
  // The whole table is written afresh (every cell, colour, frame and
  // verdict), and print is enabled only once the chain is complete.
  const kit::CaptionSheet sheet = acoustic::acousticCaptions(r);
  Acousticfatigue2* table = kit::form<Acousticfatigue2>();
  kit::applyCaptions(table, sheet, QString::fromLatin1(acoustic::kTableWindow));
  kit::applyCaptions(this, sheet, QString::fromLatin1(acoustic::kInputWindow));
  Comrec->show();
  marks_ = acoustic::plotpoints(chart_, r);
  graph1->update();
  Command6->setEnabled(true);
}

void Acousticfatigue::Command2_Click() {
  zerovals();
  killvals();
}

void Acousticfatigue::zerovals() {
  for (QLineEdit* f : inputFields()) f->setText(QStringLiteral("0"));
  sspl0->setText(QStringLiteral("0"));
  m0->setText(QStringLiteral("0"));
  titl1->setText(QStringLiteral("Project:"));
  titl2->setText(QStringLiteral("Description:"));
  kit::showFileCaption(filename, QString());
  Comrec->hide();
}

void Acousticfatigue::killvals() {
  sspl0->setText(QStringLiteral("0"));
  m0->setText(QStringLiteral("0"));
  d1c->setText(QStringLiteral("0"));
  for (QLabel* l : {Label17, Label18, Label19}) l->clear();
  clearplot();
  Comrec->hide();
  kit::Forms::unload(QString::fromLatin1(Acousticfatigue2::kName));
  Command6->setEnabled(false);
}

void Acousticfatigue::clearplot() {
  marks_ = {};
  graph1->update();
}

void Acousticfatigue::drawChart(kit::Canvas& c, const acoustic::Chart& chart, const acoustic::Marks& marks) {
  for (const acoustic::ChartLine& l : chart.lines)
    if (l.visible) c.line(l.x1, l.y1, l.x2, l.y2, colourOf(l.colour));
  c.setFont(QStringLiteral("Arial"), 8);
  for (const acoustic::ChartLabel& l : chart.labels) {
    c.setForeColor(colourOf(l.colour));
    c.moveTo(l.left, l.top);
    c.printText(l.caption);
  }
  // Marks: purple crosses and circles, magenta lines in the direction of
  // flow, inside the axes only (a level below 145 dB would otherwise run
  // through the diameter labels).
  const QRectF plot = chart.plotArea();
  c.painter().save();
  c.painter().setClipRect(QRectF(c.toDevice(plot.left(), plot.top()), c.toDevice(plot.right(), plot.bottom())),
                          Qt::IntersectClip);
  const QColor purple = colourOf(acoustic::kPurple), magenta = colourOf(acoustic::kMagenta);
  for (qsizetype k = 1; k < marks.points.size(); ++k)
    c.line(marks.points[k - 1].x, marks.points[k - 1].y, marks.points[k].x, marks.points[k].y, magenta);
  for (const acoustic::Mark& p : marks.points) {
    c.line(p.x - acoustic::kMarkArm, p.y, p.x + acoustic::kMarkArm, p.y, purple);
    c.line(p.x, p.y - acoustic::kMarkArm, p.x, p.y + acoustic::kMarkArm, purple);
    c.circle(p.x, p.y, acoustic::kMarkRadius, purple);
  }
  c.painter().restore();
}
