#include "flange/input/flangeinput1.h"

#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "app/formmain.h"
#include "app/messagebox.h"
#include "app/valuedisplay.h"
#include "datafiles/filemanager.h"
#include "flange/input/flangesketch.h"
#include "kit/ui/menulink.h"
#include "kit/ui/twipsgeometry.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/msgbox.h"
#include "kit/val.h"
#include "kit/ui/celltext.h"
#include "kit/units.h"

namespace {

using kit::placeTwips;

constexpr quint32 kYellow = 0xFFFF;
constexpr quint32 kButtonFace = 0x8000000F;
constexpr quint32 kFrameInitial = 0x8000000A;


std::map<QString, Flangeinput1::Procedure>& procedures() {
  static std::map<QString, Flangeinput1::Procedure> p;
  return p;
}

// Sets a caption of a label of another window, found by name.
void setFormLabel(kit::Form* f, const char* name, const QString& text) {
  if (!f) return;
  if (auto* l = f->findChild<QLabel*>(QString::fromLatin1(name))) l->setText(text);
}

}  // namespace

// ---- dispatch ----

void Flangeinput1::registerProcedure(const QString& name, Procedure p) { procedures()[name] = std::move(p); }
bool Flangeinput1::hasProcedure(const QString& name) { return procedures().count(name) > 0; }

QString Flangeinput1::dispatchFor(const QString& code, const QString& type, const QString& facing) {
  struct Row {
    const char* first;
    const char* second;
    const char* procedure;
  };
  // First match wins: a full face goes to the full-face calculation of its
  // code whatever the type; under Div 2 the type decides, except a flat face.
  static const Row rows[] = {
      {"Optfullf", "Optasme", "calcasmefullf"}, {"Optfullf", "Opt5500", "calc5500fullf"},
      {"Optfullf", "Optcen", "calccenfullf"},   {"Optwn", "Optasme", "calcasmewnrf"},
      {"Optso", "Optasme", "calcasmesorf"},     {"Optwn", "Opt5500", "calcasmewnrf"},
      {"Optso", "Opt5500", "calcasmesorf"},     {"Optflatpl", "Optasme", "calcasmeflat"},
      {"Optwn", "Optasme2", "calcasme2"},       {"Optso", "Optasme2", "calcasme2"},
      {"Optflatf", "Optasme2", "calcasme2"},    {"Optwn", "Optcen", "calccenwnrf"},
      {"Optso", "Optcen", "calccensorf"},
  };
  // Execute opens only once a type and a facing are chosen; a case without
  // either (a damaged data file) runs nothing.
  if (type.isEmpty() || facing.isEmpty()) return {};
  auto isChosen = [&](const char* o) {
    const QString s = QString::fromLatin1(o);
    return s == code || s == type || s == facing;
  };
  for (const Row& r : rows)
    if (isChosen(r.first) && isChosen(r.second)) return QString::fromLatin1(r.procedure);
  return {};
}

void Flangeinput1::runProcedure(const QString& name) {
  called_.append(name);
  auto it = procedures().find(name);
  if (it != procedures().end()) {
    it->second(*this);
    return;
  }
  // A calculation not in the program yet: it still checks the input as every
  // one does, then says plainly that nothing was calculated.
  validinput();
  if (proceed_ != QLatin1String("no"))
    app::showMessage(QStringLiteral("This flange calculation is not available in this version of the program: no results were calculated."));
}

void Flangeinput1::Commandexec_Click() {
  proceed_.clear();
  warning_.clear();
  if (cell(QStringLiteral("Textca"))->text().isEmpty()) cell(QStringLiteral("Textca"))->setText(QStringLiteral("0"));
  if (cell(QStringLiteral("Textl"))->text().isEmpty()) cell(QStringLiteral("Textl"))->setText(QStringLiteral("0"));
  const QString name = dispatchFor(chosenCode(), chosenType(), chosenFacing());
  if (!name.isEmpty()) runProcedure(name);
}

// ---- construction ----

Flangeinput1::Flangeinput1() : kit::Form(QString::fromLatin1(kName)) {
  buildWindow();
  kit::showTextStart(this);
  kit::fitCaptions(this);
}

QLineEdit* Flangeinput1::cell(const QString& name) const { return qobject_cast<QLineEdit*>(ctl_.value(name)); }
kit::OptionButton* Flangeinput1::option(const QString& name) const {
  return qobject_cast<kit::OptionButton*>(ctl_.value(name));
}
kit::CheckBox* Flangeinput1::checkBox(const QString& name) const { return qobject_cast<kit::CheckBox*>(ctl_.value(name)); }
QLabel* Flangeinput1::label(const QString& name) const {
  if (auto* l = qobject_cast<QLabel*>(ctl_.value(name))) return l;
  return inpic_ ? inpic_->label(name) : nullptr;
}
QGroupBox* Flangeinput1::frame(const QString& name) const { return qobject_cast<QGroupBox*>(ctl_.value(name)); }
QPushButton* Flangeinput1::button(const QString& name) const { return qobject_cast<QPushButton*>(ctl_.value(name)); }
bool Flangeinput1::chosen(const QString& optionName) const {
  auto* o = option(optionName);
  return o && o->value();
}
double Flangeinput1::cellVal(const QString& name) const { return kit::Val(cell(name)->text()); }
QString Flangeinput1::lbl(const QString& name) const { return label(name)->text(); }
void Flangeinput1::setLbl(const QString& name, const QString& text) { label(name)->setText(text); }

namespace {
QString firstChosen(const Flangeinput1& w, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (w.chosen(QString::fromLatin1(n))) return QString::fromLatin1(n);
  return {};
}
}  // namespace

QString Flangeinput1::chosenCode() const { return firstChosen(*this, {"Optasme", "Optasme2", "Opt5500", "Optcen"}); }
QString Flangeinput1::chosenType() const { return firstChosen(*this, {"Optwn", "Optso", "Optlap", "Optflatpl"}); }
QString Flangeinput1::chosenFacing() const {
  return firstChosen(*this, {"Optrfflat", "Optrfsw", "Optrtj", "Optflatf", "Optfullf"});
}
double Flangeinput1::lengthFactor() const { return kit::units::lengthFactor(chosen(QStringLiteral("Optsi"))); }

quint32 Flangeinput1::backColor(const QWidget* w) { return w->property("backColor").toUInt(); }

void Flangeinput1::setBack(QWidget* w, quint32 c) {
  if (!w) return;
  w->setProperty("backColor", c);
  QColor col;
  switch (c) {
    case 0x8000000F: col = QColor(240, 240, 240); break;
    case 0x80000005: col = QColor(255, 255, 255); break;
    case 0x8000000A: col = QColor(212, 208, 200); break;
    default: col = QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
  }
  QPalette pal = w->palette();
  if (qobject_cast<QLineEdit*>(w)) {
    pal.setColor(QPalette::Base, col);
  } else {
    pal.setColor(QPalette::Window, col);
    pal.setColor(QPalette::Button, col);
    w->setAutoFillBackground(true);
  }
  w->setPalette(pal);
}

void Flangeinput1::buildWindow() {
  setWindowTitle(QStringLiteral("Flange Design and Analysis"));
  resize(kit::twipsToPixelsX(11892), kit::twipsToPixelsY(8208));
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  auto reg = [this](QWidget* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    ctl_.insert(w->objectName(), w);
    return w;
  };
  auto mkFrame = [&](const char* name, const char* caption, double l, double t, double w, double h) {
    auto* f = new QGroupBox(QString::fromLatin1(caption), this);
    reg(f, name);
    placeTwips(f, l, t, w, h);
    setBack(f, kFrameInitial);
    return f;
  };
  auto mkOpt = [&](QWidget* parent, const char* name, const char* caption, double top) {
    auto* o = new kit::OptionButton(QString::fromLatin1(caption), parent);
    reg(o, name);
    placeTwips(o, 100, top, 1300, 255);
    setBack(o, kFrameInitial);
    return o;
  };
  auto mkButton = [&](QWidget* parent, const char* name, const char* caption, double l, double t, double w,
                      double h) {
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    reg(b, name);
    placeTwips(b, l, t, w, h);
    return b;
  };

  QGroupBox* f1 = mkFrame("Frame1", "Select Units", 120, 120, 1455, 855);
  mkOpt(f1, "Opteng", "English ", 260);
  mkOpt(f1, "Optsi", "Metric (SI)", 540);
  QGroupBox* f7 = mkFrame("Frame7", "Design Basis", 120, 1080, 1455, 975);
  mkButton(f7, "Commstd", "Standard", 120, 240, 1215, 315);
  mkButton(f7, "Commuser", "User Design", 120, 600, 1215, 315);
  QGroupBox* f2 = mkFrame("Frame2", "Analysis Code", 120, 2280, 1455, 1455);
  mkOpt(f2, "Optasme", "ASME VIII-1", 260);
  mkOpt(f2, "Optasme2", "ASME VIII-2", 540);
  mkOpt(f2, "Opt5500", "PD 5500", 820);
  mkOpt(f2, "Optcen", "EN 13445", 1100);
  QGroupBox* f3 = mkFrame("Frame3", "Flange Type", 120, 3840, 1455, 1335);
  mkOpt(f3, "Optwn", "Weld Neck", 260);
  mkOpt(f3, "Optso", "Slip-on", 520);
  mkOpt(f3, "Optlap", "Lap Joint", 780);
  mkOpt(f3, "Optflatpl", "Flat Plate", 1040);
  QGroupBox* f4 = mkFrame("Frame4", "Facing type", 120, 5280, 1455, 1575);
  mkOpt(f4, "Optrfflat", "RF - Flat", 260);
  mkOpt(f4, "Optrfsw", "R F Spiral ", 520);
  mkOpt(f4, "Optrtj", "R. T. J.", 780);
  mkOpt(f4, "Optflatf", "Flat Face", 1040);
  mkOpt(f4, "Optfullf", "Full Face", 1300);
  QGroupBox* f6 = mkFrame("Frame6", "Design Loads", 120, 6960, 1455, 1095);
  mkOpt(f6, "Optponly", "Pressure", 260);
  mkOpt(f6, "Optpw", "Pres. + Wgt.", 520);
  mkOpt(f6, "Optcomb", "Combined ", 780);
  option(QStringLiteral("Optasme"))->setValue(true);
  option(QStringLiteral("Optponly"))->setValue(true);

  // Geometry diagram with its hidden state labels and the through-hub length.
  inpic_ = new flange::FlangeSketch(this, this);
  ctl_.insert(QStringLiteral("inpic"), inpic_);
  placeTwips(inpic_, 1800, 1200, 5415, 6375);
  auto mkLabel = [&](QWidget* parent, const char* name, const QString& caption, double l, double t, double w,
                     double h) {
    auto* lb = new QLabel(caption, parent);
    reg(lb, name);
    placeTwips(lb, l, t, w, h);
    return lb;
  };
  QLabel* title = mkLabel(inpic_, "Label1", QStringLiteral("Geometry Diagram"), 0, 0, 1815, 240);
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  for (auto [name, top] : {std::pair{"Label28", 240}, {"Label29", 480}, {"Label30", 720}})
    mkLabel(inpic_, name, QString(), 0, top, 2700, 240);
  for (auto [name, top] : {std::pair{"Label11", 6360}, {"Label12", 6360}, {"Label13", 6360}, {"Label14", 6360}})
    mkLabel(inpic_, name, QString::fromLatin1(name), 120, top, 600, 240)->hide();
  QLabel* thlNote = mkLabel(inpic_, "Labelthlcomm", QStringLiteral("THL is the sum of L + h + t + rf (as appropriate)"),
                            120, 6060, 3375, 240);
  QFont noteFont = thlNote->font();
  noteFont.setPointSize(7);
  thlNote->setFont(noteFont);
  mkLabel(inpic_, "Labeldimthl", QStringLiteral("THL"), 3720, 6060, 420, 240);
  mkLabel(inpic_, "Label45", QString(), 5040, 6060, 360, 240);
  auto* thl = new QLineEdit(inpic_);
  reg(thl, "Textthl");
  placeTwips(thl, 4200, 6000, 735, 285);
  thl->setEnabled(false);

  auto* t1 = new QLineEdit(QStringLiteral("Project / Description"), this);
  reg(t1, "Texttitl1");
  placeTwips(t1, 1800, 120, 5415, 285);
  auto* t2 = new QLineEdit(QStringLiteral("Calculation Details"), this);
  reg(t2, "Texttitl2");
  placeTwips(t2, 1800, 480, 5415, 285);
  mkLabel(this, "Label7", QStringLiteral("File name:"), 1800, 850, 800, 255);
  mkLabel(this, "filename", QString(), 2640, 850, 4575, 255);
  auto* def = new QLineEdit(QStringLiteral("    Default value only"), this);
  reg(def, "Textdef");
  placeTwips(def, 1800, 7710, 1815, 285);
  def->setEnabled(false);
  setBack(def, 0xFFFF00);

  QGroupBox* f5 = mkFrame("Frame5", "Input Data", 7440, 120, 4335, 7335);
  buildCells();
  Q_UNUSED(f5);

  // Settings panel and the transfer holder.
  QGroupBox* f8 = mkFrame("Frame8", "Set-up File", 1920, 4560, 5415, 2535);
  setBack(f8, 0xFF0000);
  {
    QPalette pal = f8->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    f8->setPalette(pal);
  }
  auto mkCheck = [&](const char* name, const QString& caption, double top, int value) {
    auto* c = new kit::CheckBox(caption, f8);
    reg(c, name);
    placeTwips(c, 120, top, 5175, 480);
    c->setCheckState(value ? Qt::Checked : Qt::Unchecked);
    c->setToolTip(caption);
    return c;
  };
  mkCheck("Checkbsc",
          QStringLiteral("If checked, Bolt Spacing Correction Factor Bsc and limit Bsmax will be applied in all "
                         "relevant ASME calculation cases.  Default is NOT considered.          (New for Version 4)"),
          300, 0);
  mkCheck("Checkext",
          QStringLiteral("If checked, include equivalent pressure due to external loads in all pressure equations "
                         "(a conservative approach). If unchecked, equivalent pressure will be excluded from gasket "
                         "seating loads."),
          900, 1);
  mkCheck("Checklockstd", QStringLiteral("Lock geometry cells for standard flange dimensions"), 1500, 1);
  mkButton(f8, "Command2", "OK", 4560, 2040, 735, 375);
  f8->hide();

  QGroupBox* f9 = mkFrame("Frame9", "Transfer file", 2520, 2400, 4575, 4695);
  int row = 0;
  for (const char* n : {"lbltrcodis", "lbltrrate", "lbltrpipeod", "lbltrapiminbore", "lbltrapibtype", "lbltrbso",
                        "lbltrthlwn", "lbltrthlso", "lbltrdimt", "lbltrdimg1", "lbltrdimrfrtj", "lbltrdimfdrf",
                        "lbltrdimfdrtj", "lbltrdimg", "lbltrdimw", "lbltrflgasid", "lbltrflgasod", "lbltrswgasid",
                        "lbltrswgasod", "lbltrnombore", "lbltrapirxw", "temp1", "temp2", "gotstdone"})
    mkLabel(f9, n, QString::fromLatin1(n), 120, 240 + 180 * row++, 2000, 180);
  f9->hide();

  // Bottom row of buttons.
  mkButton(this, "Command1", "Refresh", 5520, 7680, 735, 375);
  mkButton(this, "Commandsetup", "Set-up", 6360, 7680, 855, 375)
      ->setToolTip(QStringLiteral("Set Bolt Spacing Correction useage and geometry operation here."));
  mkButton(this, "Commandexec", "Execute", 7440, 7560, 975, 540)->setToolTip(QStringLiteral("Execute"));
  mkButton(this, "Command5", "?", 8520, 7560, 495, 540)->setToolTip(QStringLiteral("Help"));
  mkButton(this, "calc", "Calc", 9120, 7560, 615, 540)->setToolTip(QStringLiteral("Calculator"));
  mkButton(this, "Command4", "Open", 9840, 7560, 495, 540)->setToolTip(QStringLiteral("Read from file"));
  mkButton(this, "Command7", "Save", 10440, 7560, 495, 540)->setToolTip(QStringLiteral("Save to file"));
  mkButton(this, "Command3", "Clear ", 11040, 7560, 735, 540);

  // Handlers, connected once every control holds its design value.
  auto onClick = [this](const char* name, void (Flangeinput1::*h)()) {
    connect(button(QString::fromLatin1(name)), &QPushButton::clicked, this, h);
  };
  onClick("Commandexec", &Flangeinput1::Commandexec_Click);
  onClick("Commstd", &Flangeinput1::Commstd_Click);
  onClick("Commuser", &Flangeinput1::Commuser_Click);
  onClick("Command3", &Flangeinput1::Command3_Click);
  onClick("Command4", &Flangeinput1::Command4_Click);
  onClick("Command7", &Flangeinput1::Command7_Click);
  onClick("Commandsetup", &Flangeinput1::Commandsetup_Click);
  onClick("Command2", &Flangeinput1::Command2_Click);
  onClick("Command1", &Flangeinput1::Command1_Click);
  onClick("Command5", &Flangeinput1::Command5_Click);
  onClick("calc", &Flangeinput1::calc_Click);
  connect(checkBox(QStringLiteral("Checklockstd")), &kit::CheckBox::Click, this, &Flangeinput1::Checklockstd_Click);
  const std::pair<const char*, void (Flangeinput1::*)()> opts[] = {
      {"Optsi", &Flangeinput1::Optsi_Click},         {"Opteng", &Flangeinput1::Opteng_Click},
      {"Optasme", &Flangeinput1::Optasme_Click},     {"Optasme2", &Flangeinput1::Optasme2_Click},
      {"Opt5500", &Flangeinput1::Opt5500_Click},     {"Optcen", &Flangeinput1::Optcen_Click},
      {"Optwn", &Flangeinput1::Optwn_Click},         {"Optso", &Flangeinput1::Optso_Click},
      {"Optlap", &Flangeinput1::Optlap_Click},       {"Optflatpl", &Flangeinput1::Optflatpl_Click},
      {"Optrfflat", &Flangeinput1::Optrfflat_Click}, {"Optrfsw", &Flangeinput1::Optrfsw_Click},
      {"Optrtj", &Flangeinput1::Optrtj_Click},       {"Optflatf", &Flangeinput1::Optflatf_Click},
      {"Optfullf", &Flangeinput1::Optfullf_Click},
  };
  for (const auto& [name, h] : opts) connect(option(QString::fromLatin1(name)), &kit::OptionButton::Click, this, h);
}

// ---- opening, closing, resizing ----

void Flangeinput1::formLoad() {
  formmain* menu = app::mainMenu();
  double x = 0, y = 0;
  if (menu->recordedCentre(x, y)) centreOnTwips(x, y);
  clearflange();
  typeChosen_.clear();
  facingChosen_.clear();
  if (menu->units() == QLatin1String("si"))
    option(QStringLiteral("Optsi"))->setValue(true);
  else if (menu->units() == QLatin1String("eng"))
    option(QStringLiteral("Opteng"))->setValue(true);
  option(QStringLiteral("Optlap"))->setEnabled(false);
  setVisibleNames({QStringLiteral("Label65"), QStringLiteral("Texteb"), QStringLiteral("Label66")}, false);
  setEnabledNames({QStringLiteral("Frame4"), QStringLiteral("Frame5"), QStringLiteral("Commandexec")}, false);
  frame(QStringLiteral("Frame8"))->setEnabled(true);
  frame(QStringLiteral("Frame8"))->hide();
  frame(QStringLiteral("Frame3"))->setEnabled(false);
  frame(QStringLiteral("Frame9"))->hide();
  setVisibleNames({QStringLiteral("Label29"), QStringLiteral("Label30")}, false);
  setLbl(QStringLiteral("Label13"), QString());
  placeTwips(inpic_, 1800, 1200, 5415, 6375);
  cell(QStringLiteral("Textdef"))->hide();
  frame(QStringLiteral("Frame7"))->setEnabled(true);
  setBack(frame(QStringLiteral("Frame7")), kYellow);
  setVisibleNames({QStringLiteral("Label67"), QStringLiteral("Label68"), QStringLiteral("Textec")}, true);
  kit::form<check>();
}

bool Flangeinput1::queryUnload(CloseReason) {
  if (!app::askQuestion(QString::fromLatin1(app::kQuitQuestion))) {
    retrieve();
    return false;
  }
  for (const char* n : {"Calculator", "Filemanager", "asmeout1", "flangeb165", "qcalcflg", "blindflange", "flangegraph"})
    kit::Forms::unload(QString::fromLatin1(n));
  app::mainMenu()->freeallbuttons();
  return true;
}

void Flangeinput1::formUnload() {}

void Flangeinput1::resizeEvent(QResizeEvent* e) {
  kit::Form::resizeEvent(e);
  if (inResize_ || !kit::Forms::find(QString::fromLatin1(kName))) return;
  inResize_ = true;
  for (const char* n : {"Calculator", "Filemanager", "asmeout1", "asmeout2", "flangeb165"})
    kit::Forms::unload(QString::fromLatin1(n));
  retrieve();
  inResize_ = false;
}

// ---- redraw ----

void Flangeinput1::retrieve() {
  using flange::FlangeSketch;
  FlangeSketch& s = *inpic_;
  s.refresh();
  // The flat plate's pipe walls take the redraw's own fill.
  if (chosen(QStringLiteral("Optflatpl")))
    for (int n : {1, 2}) s.shape(n).fillColour = QColor(0, 192, 192);
  for (const char* t : {"Optwn", "Optso", "Optlap", "Optflatpl"})
    if (chosen(QString::fromLatin1(t))) s.typePieces(QString::fromLatin1(t));
  if (chosen(QStringLiteral("Optrfflat")) || chosen(QStringLiteral("Optrfsw"))) {
    s.sketchcolour = FlangeSketch::black();
    s.plotraisedface();
    if (chosen(QStringLiteral("Optrfflat")))
      s.drawflatgas();
    else
      s.drawswgas();
    s.sketchcolour = FlangeSketch::blue();
    s.plotdimfd();
    s.plotrfgasdims();
    s.plotrfdims();
  }
  if (chosen(QStringLiteral("Optrtj"))) {
    s.sketchcolour = FlangeSketch::black();
    s.plotrtjfacing();
    s.drawrtjgas();
    s.sketchcolour = FlangeSketch::blue();
    s.plotdimg();
    s.plotdimfd();
    s.plotrtjgasdims();
    s.plotrfdims();
  }
  if (chosen(QStringLiteral("Optflatf"))) {
    s.drawflatgas();
    s.plotfullface();
    s.sketchcolour = FlangeSketch::blue();
    s.plotrfgasdims();
  }
  if (chosen(QStringLiteral("Optfullf")) && chosen(QStringLiteral("Opt5500"))) s.drawfullgas();
  if (chosen(QStringLiteral("Optfullf"))) {
    s.plotfullface();
    s.sketchcolour = FlangeSketch::blue();
    s.plotffgasdims();
  }
  inputwhite();
}

// ---- buttons ----

void Flangeinput1::datafound() {
  if (lbl(QStringLiteral("Label11")) != QLatin1String("Standard") || cellVal(QStringLiteral("Texta")) != 0) return;
  kit::msgBox(QStringLiteral("A standard flange design was requested and no database or data set has been "
                             "identified. Please select a database, then rating and size. To abort the database "
                             "extraction process, press Clear. This will re-start the input process."),
              kit::MsgButtons::Ok, kit::MsgIcon::Critical);
  Commstd_Click();
}

void Flangeinput1::Commstd_Click() {
  kit::Form* picker = kit::Forms::load(QStringLiteral("flangeb165"));
  setFormLabel(picker, "wherefrom", QStringLiteral("flange"));
  setLbl(QStringLiteral("gotstdone"), QStringLiteral("no"));
  setCheck(QStringLiteral("Checklockstd"), 1);
  setVisibleNames({QStringLiteral("Label28"), QStringLiteral("Label29"), QStringLiteral("Label30")}, true);
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    setLbl(QStringLiteral("Label11"), QStringLiteral("Standard"));
    clearflange();
    killchoice();
    killinput();
    frame(QStringLiteral("Frame3"))->setEnabled(true);
    setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7"), QStringLiteral("Commuser")}, false);
    if (picker) {
      setFormLabel(picker, "Label25",
                   chosen(QStringLiteral("Opteng")) ? QStringLiteral("E")
                                                    : (chosen(QStringLiteral("Optsi")) ? QStringLiteral("M") : QString()));
      picker->show();
    }
    retrieve();
  }
  setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  setLbl(QStringLiteral("temp2"), lbl(QStringLiteral("Label11")));
  basistotype();
  retrieve();
}

void Flangeinput1::Commuser_Click() {
  commuserDown_ = true;
  setLbl(QStringLiteral("Label11"), QStringLiteral("User"));
  setCheck(QStringLiteral("Checklockstd"), 0);
  checkBox(QStringLiteral("Checklockstd"))->setEnabled(false);
  if (lbl(QStringLiteral("Label13")) != QLatin1String("read")) {
    if (lbl(QStringLiteral("Label14")).isEmpty()) {
      clearflange();
      killchoice();
      killinput();
    }
    button(QStringLiteral("Commstd"))->setEnabled(false);
    frame(QStringLiteral("Frame3"))->setEnabled(true);
    setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7")}, false);
    setLbl(QStringLiteral("Label28"), QStringLiteral("User Defined"));
    label(QStringLiteral("Label28"))->show();
    setVisibleNames({QStringLiteral("Label29"), QStringLiteral("Label30")}, false);
    setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  }
  basistotype();
  commuserDown_ = false;
}

void Flangeinput1::Command3_Click() {
  typeCode_.clear();
  option(QStringLiteral("Optponly"))->setValue(true);
  setEnabledNames({QStringLiteral("Opteng"), QStringLiteral("Optsi")}, true);
  cell(QStringLiteral("Textdef"))->hide();
  setLbl(QStringLiteral("Label14"), QString());
  setLbl(QStringLiteral("Label13"), QString());
  setLbl(QStringLiteral("Label11"), QString());
  clearface();
  killchoice();
  killinput();
  resetchoice();
  setEnabledNames({QStringLiteral("Commstd"), QStringLiteral("Commuser"), QStringLiteral("Frame1")}, true);
  setEnabledNames({QStringLiteral("Frame3"), QStringLiteral("Textthl")}, false);
  setEnabledNames({QStringLiteral("Checkext"), QStringLiteral("Checklockstd"), QStringLiteral("Opt5500")}, true);
  inputgrey();
  greyframes();
  setLbl(QStringLiteral("filename"), QString());
  setVisibleNames({QStringLiteral("Label65"), QStringLiteral("Texteb"), QStringLiteral("Label66")}, false);
  setEnabledNames({QStringLiteral("Opteng"), QStringLiteral("Optsi")}, true);
  option(QStringLiteral("Optlap"))->setEnabled(false);
  setLbl(QStringLiteral("temp1"), QString());
  setLbl(QStringLiteral("temp2"), QString());
  clearflange();
  // The next case starts from the units step, then the design basis again.
  frame(QStringLiteral("Frame7"))->setEnabled(true);
}

void Flangeinput1::Command4_Click() { Filemanager::open(QStringLiteral("flg"), false); }

void Flangeinput1::prepareRead() {
  cell(QStringLiteral("Textdef"))->hide();
  Command3_Click();
  setCheck(QStringLiteral("Checklockstd"), 0);
  setLbl(QStringLiteral("Label13"), QStringLiteral("read"));
  setEnabledNames({QStringLiteral("Frame1"), QStringLiteral("Frame7")}, false);
  setBack(frame(QStringLiteral("Frame7")), kButtonFace);
  setEnabledNames({QStringLiteral("Frame3"), QStringLiteral("Frame4")}, false);
  setEnabledNames({QStringLiteral("Frame2"), QStringLiteral("Frame5"), QStringLiteral("Frame6"),
                   QStringLiteral("Commandexec")},
                  true);
}

void Flangeinput1::finishRead() {
  if (cell(QStringLiteral("Textec"))->text().isEmpty()) cell(QStringLiteral("Textec"))->setText(QStringLiteral("0"));
  frame(QStringLiteral("Frame3"))->setEnabled(false);
  setVisibleNames({QStringLiteral("Label28"), QStringLiteral("Label29"), QStringLiteral("Label30")}, true);
  setEnabledNames({QStringLiteral("Optsi"), QStringLiteral("Opteng")}, false);
}

void Flangeinput1::Command7_Click() {
  setLbl(QStringLiteral("Label14"), QStringLiteral("write"));
  Filemanager::open(QStringLiteral("flg"), true);
}

void Flangeinput1::Commandsetup_Click() {
  QGroupBox* f8 = frame(QStringLiteral("Frame8"));
  placeTwips(f8, 2640, 2880, 5415, 2535);
  f8->show();
  f8->raise();
}

void Flangeinput1::Command2_Click() {
  frame(QStringLiteral("Frame8"))->hide();
  retrieve();
}

void Flangeinput1::Command1_Click() { retrieve(); }

void Flangeinput1::Command5_Click() {
  if (kit::Form* help = kit::Forms::load(QStringLiteral("flghelpfile"))) {
    setFormLabel(help, "from", QStringLiteral("flg"));
    help->show();
  }
  retrieve();
}

void Flangeinput1::calc_Click() { kit::showCalculatorBeside(this); }

void Flangeinput1::Checklockstd_Click() {
  if (checkBox(QStringLiteral("Checklockstd"))->value() == 0)
    enablevals();
  else
    disablevals();
}

void Flangeinput1::setCheck(const QString& name, int v) {
  kit::CheckBox* c = checkBox(name);
  if (c->value() != v) c->setValue(v);
}

// ---- resets ----

void Flangeinput1::killchoice() {
  for (const char* n : {"Optwn", "Optso", "Optlap", "Optflatpl", "Optrfflat", "Optrfsw", "Optrtj", "Optflatf",
                        "Optfullf"})
    option(QString::fromLatin1(n))->setValue(false);
}

void Flangeinput1::killinput() {
  if (lbl(QStringLiteral("Label14")) == QLatin1String("write")) return;
  for (const char* n : {"Label28", "Label29", "Label30"}) setLbl(QString::fromLatin1(n), QString());
  for (const char* n : {"Texta", "Textb", "Textc", "Textpdo", "Textg0", "Textg1", "Textl", "Texth", "Textt",
                        "Textrf", "Textca", "Texte", "Textec", "Textgdi", "Textgdo", "Textg", "Textw", "Textm",
                        "Texty", "Textfd", "Textnb", "Textbd", "Textba", "Textbhd", "Textp", "Textmo", "Textfo",
                        "Textfc", "Textfh", "textbc", "Textbh", "Textthl"})
    cell(QString::fromLatin1(n))->setText(QString());
  for (const char* n : {"lbltrcodis", "lbltrrate", "lbltrflgasid", "lbltrflgasod", "lbltrswgasid", "lbltrswgasod",
                        "lbltrdimg1", "lbltrthlso", "lbltrthlwn", "lbltrdimt", "lbltrdimfdrf", "lbltrdimfdrtj",
                        "lbltrdimrfrtj", "lbltrdimg", "lbltrdimw", "lbltrnombore", "lbltrpipeod"})
    setLbl(QString::fromLatin1(n), QString());
  thlNoFacing_ = 0;
}

void Flangeinput1::resetchoice() {
  frame(QStringLiteral("Frame1"))->setEnabled(true);
  for (const char* n : {"Optwn", "Optso", "Optlap", "Optflatpl", "Optasme", "Opt5500", "Optcen", "Optrfflat",
                        "Optrfsw", "Optrtj", "Optflatf", "Optfullf"})
    option(QString::fromLatin1(n))->setEnabled(true);
  setBackNames({QStringLiteral("Frame1"), QStringLiteral("Opteng"), QStringLiteral("Optsi")}, kYellow);
}

void Flangeinput1::setEnabledNames(const QStringList& names, bool on) {
  for (const QString& n : names) {
    QWidget* w = ctl_.value(n);
    if (!w) w = label(n);
    Q_ASSERT_X(w, "setEnabledNames", qPrintable(n));
    if (w) w->setEnabled(on);
  }
}

void Flangeinput1::setVisibleNames(const QStringList& names, bool on) {
  for (const QString& n : names) {
    QWidget* w = ctl_.value(n);
    if (!w) w = label(n);
    Q_ASSERT_X(w, "setVisibleNames", qPrintable(n));
    if (w) w->setVisible(on);
  }
}

void Flangeinput1::setBackNames(const QStringList& names, quint32 colour) {
  for (const QString& n : names) setBack(ctl_.value(n), colour);
}
