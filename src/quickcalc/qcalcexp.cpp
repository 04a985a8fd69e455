#include "quickcalc/qcalcexp.h"
#include "kit/ui/appearing.h"
#include "kit/ui/accessible.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/entrycheck.h"
#include "app/formmain.h"
#include "kit/ui/builder.h"
#include "kit/ui/captions.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/menulink.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/unitswitch.h"
#include "quickcalc/qcalcexpcaptionscalc.h"
#include "quickcalc/quickrange.h"

using kit::Kind;
using namespace quickcalc;

namespace {
constexpr int kResultBack = 0xFFFFC0;

// A caller window by name, when it is loaded.
kit::Form* caller(const char* name) { return kit::Forms::find(QString::fromLatin1(name)); }

QString labelText(kit::Form* w, const char* name) {
  return w ? kit::control<QLabel>(w, name)->text() : QString();
}

void exclaim(const QString& text) { kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Exclamation); }

// Each caller of the hand-back, by its `expfrom` tag: its window, the boxes
// holding the base and design temperatures it asked for, and how the user
// asks again from it.
struct ExpCaller {
  const char* tag;
  const char* window;
  const char* base;
  const char* design;
  const char* title;
  const char* button;
  bool strain;  // takes the strain, of no unit (the jacketed pipe takes a rate per degree)
};
constexpr ExpCaller kCallers[] = {
    {"qcalcskirt", "qcalcskirt", "ambt", "Label12", "Vessel Skirt Expansion", "Get data", true},
    {"jacket", "jacketpipe", "ambtempin", "tempjin", "Jacketed Pipe", "Jacket", false},
    {"core", "jacketpipe", "ambtempin", "tempcin", "Jacketed Pipe", "Core", false},
    {"pipeloop", "Pipeloop", "basetemp", "Optemp", "Pipe Loop", "Get Expansion", true},
};

const ExpCaller* callerFor(const QString& tag) {
  for (const ExpCaller& c : kCallers)
    if (tag == QLatin1String(c.tag)) return &c;
  return nullptr;
}
}  // namespace

qcalcexp::qcalcexp() : kit::Form(QString::fromLatin1(kName)) {
  setWindowTitle(QStringLiteral("Thermal Expansion"));
  setFont(QFont(QStringLiteral("Arial"), 8));
  setWidthTwips(6120);
  setHeightTwips(6600);
  kit::declareUnitSystem(this, [this] { return Optsi->value(); });
  const kit::Look res{.align = Qt::AlignRight | Qt::AlignVCenter, .back = kResultBack, .shape = QFrame::Panel,
                      .shadow = QFrame::Sunken};
  kit::build(this, {
      {"Label3", Kind::Label,
       "Enter the Base Temperature, from which expansion (or contraction) will originate.  Enter the Design "
       "Temperature for which the expansion rate is required. Select the required material from the list "
       "below.  Values are taken from ASME B31.3.",
       120, 120, 5880, 900, {.wrap = true}, &Label3},
      {"Frame1", Kind::Frame, "Units", 120, 1080, 5880, 555, {}, &Frame1},
      {"Label2", Kind::Label, "DesignTemperature", 120, 1740, 2400, 300, {.prompts = "destemp"}},
      {"destemp", Kind::Field, "", 2580, 1740, 1500, 300, {.range = quickcalc::kTemperature}, &destemp},
      {"Label5", Kind::Label, "Deg. F.", 4140, 1740, 1800, 300, {}, &Label5},
      {"Label1", Kind::Label, "Base Temperature", 120, 2100, 2400, 300, {.prompts = "basetemp"}},
      {"basetemp", Kind::Field, "", 2580, 2100, 1500, 300, {.range = quickcalc::kTemperature}, &basetemp},
      {"Label4", Kind::Label, "Deg. F.", 4140, 2100, 1800, 300, {}, &Label4},
      {"matlist", Kind::List, "", 120, 2520, 5880, 2100, {.accessible = "Material"}, &matlist},
      {"Label7", Kind::Label, "Lin.Thermal Expansion ", 120, 4740, 2400, 300, {.prompts = "netexp"}, &Label7},
      {"netexp", Kind::Label, "", 2580, 4740, 1500, 300, kit::heardAs(res, {.row = "Label7", .unit = "Label8"}), &netexp},
      {"Label8", Kind::Label, "in. per 100 ft.", 4140, 4740, 1800, 300, {}, &Label8},
      {"Label9", Kind::Label, "Lin.Thermal Expansion", 120, 5100, 2400, 300, {.prompts = "linexp"}, &Label9},
      {"linexp", Kind::Label, "", 2580, 5100, 1500, 300, kit::heardAs(res, {.row = "Label9", .unit = "Label10"}), &linexp},
      {"Label10", Kind::Label, "in. per in.", 4140, 5100, 1800, 300, {}, &Label10},
      {"Label12", Kind::Label, "Unit Thermal Expansion", 120, 5460, 2400, 300, {.prompts = "unitexptext"},
       &Label12},
      {"unitexptext", Kind::Field, "", 2580, 5460, 1500, 300, {.range = {kit::Quantity::Text}}, &unitexptext},
      {"Label14", Kind::Label, "per deg. F.", 4140, 5460, 1800, 300, {}, &Label14},
      {"Execute", Kind::Button, "Execute", 2580, 5880, 1500, 495, {}, &Execute},
      {"Frame2", Kind::Frame, "interpolation data", 0, 0, 600, 600, {.hidden = true}, &Frame2},
  });
  kit::build(Frame1, {
      {"Optsi", Kind::Option, "SI Units", 240, 240, 1800, 255, {}, &Optsi},
      {"Opteng", Kind::Option, "English", 2400, 240, 1800, 255, {}, &Opteng},
  });
  kit::build(Frame2, {
      {"cdestemp", Kind::Label, "", 0, 0, 60, 60, {}, &cdestemp},
      {"cbasetemp", Kind::Label, "", 0, 0, 60, 60, {}, &cbasetemp},
      {"TL", Kind::Label, "", 0, 0, 60, 60, {}, &TL},
      {"TU", Kind::Label, "", 0, 0, 60, 60, {}, &TU},
      {"explo", Kind::Label, "", 0, 0, 60, 60, {}, &explo},
      {"exphi", Kind::Label, "", 0, 0, 60, 60, {}, &exphi},
      {"TLB", Kind::Label, "", 0, 0, 60, 60, {}, &TLB},
      {"TUB", Kind::Label, "", 0, 0, 60, 60, {}, &TUB},
      {"explob", Kind::Label, "", 0, 0, 60, 60, {}, &explob},
      {"exphib", Kind::Label, "", 0, 0, 60, 60, {}, &exphib},
      {"result", Kind::Label, "", 0, 0, 60, 60, {}, &result},
      {"resultb", Kind::Label, "", 0, 0, 60, 60, {}, &resultb},
  });
  // The run's answer, shown in place and told at each Execute.
  for (const char* r : {"netexp", "linexp"}) kit::tellAsItAppears(kit::control<QLabel>(this, r));
  // Heard with the unit beside it, "per 100" the length too.
  kit::setUnitShownBy(netexp, Label8);
  // A result the lookup writes, read-only: a field of text as far as the
  // entry check goes.
  unitexptext->setReadOnly(true);
  matlist->setFont(QFont(QStringLiteral("Courier New"), 8));

  connect(destemp, &QLineEdit::textChanged, this, [this] { fieldChanged(destemp); });
  connect(basetemp, &QLineEdit::textChanged, this, [this] { fieldChanged(basetemp); });
  connect(matlist, &kit::ListBox::Click, this, [this] {
    code_ = matlistCode(matlist->text());
    temperatureBands();
    killresults();
  });
  connect(Optsi, &kit::OptionButton::Click, this, &qcalcexp::Optsi_Click);
  connect(Opteng, &kit::OptionButton::Click, this, &qcalcexp::Opteng_Click);
  connect(Execute, &QPushButton::clicked, this, &qcalcexp::Execute_Click);
  kit::closeResultsOnChoice(this, [this] { killresults(); });
}

void qcalcexp::formLoad() {
  kit::centreOnMenu(this);
  const QString units = kit::menuMailbox("units");
  if (units == QLatin1String("si")) Optsi->setValue(true);
  else if (units == QLatin1String("eng")) Opteng->setValue(true);
  matlister();
  killdata();
  code_ = 0;
  temperatureBands();
}

void qcalcexp::matlister() {
  for (const auto& m : expMaterials()) matlist->addItem(matlistItem(m));
}

void qcalcexp::fieldChanged(QLineEdit* f) {
  app::checknumber(f);
  killresults();
}

void qcalcexp::siunits() {
  Label4->setText(QStringLiteral("Deg. C."));
  Label5->setText(QStringLiteral("Deg. C."));
  Label8->setText(QStringLiteral("mm. per 100m."));
  Label10->setText(QStringLiteral("mm. per mm."));
  Label14->setText(QStringLiteral("per deg. C."));
  switchUnits(true);
}

void qcalcexp::engunits() {
  Label4->setText(QStringLiteral("Deg. F."));
  Label5->setText(QStringLiteral("Deg. F."));
  Label8->setText(QStringLiteral("in. per 100 ft."));
  Label10->setText(QStringLiteral("in. per in."));
  Label14->setText(QStringLiteral("per deg. F."));
  switchUnits(false);
}

// The first system chosen opens the lookup empty; a switch converts the
// temperatures typed and clears the expansion worked in the old units.
void qcalcexp::switchUnits(bool si) {
  if (!kit::boxesUnitSystem(this)) {
    kit::setBoxesUnitSystem(this, si);
    killdata();
    return;
  }
  kit::switchUnits(this, si, {.closeResults = [this] {
                     killresults();
                     for (QLabel* l : {netexp, linexp}) l->setText(QStringLiteral("0.0"));
                     unitexptext->setText(QStringLiteral("0.0"));
                   }});
}

void qcalcexp::Optsi_Click() {
  siunits();
  temperatureBands();
}
void qcalcexp::Opteng_Click() {
  engunits();
  temperatureBands();
}

void qcalcexp::temperatureBands() {
  const ExpMaterial* m = expMaterial(code_);
  const kit::FieldRange band = m ? expTemperatureRange(*m, Optsi->value()) : quickcalc::kTemperature;
  for (QLineEdit* f : {destemp, basetemp}) kit::setFieldRange(f, band);
}

void qcalcexp::killdata() {
  basetemp->setText(QStringLiteral("0.0"));
  destemp->setText(QStringLiteral("0.0"));
  netexp->setText(QStringLiteral("0.0"));
  linexp->setText(QStringLiteral("0.0"));
  unitexptext->setText(QStringLiteral("0.0"));
}

void qcalcexp::killresults() {
  result_ = ExpResult{};
  kit::applyCaptions(this, qcalcexpClearedCaptions(), QString::fromLatin1(kQcalcexp));
}

void qcalcexp::showNoResults() {
  killresults();
  for (QLabel* l : {netexp, linexp}) l->clear();
  unitexptext->clear();
}

void qcalcexp::Execute_Click() {
  const ExpEntry e{destemp->text(), basetemp->text(), Optsi->value(), code_};
  const ExpRefusal ref = expPrecheck(e);
  if (!ref.message.isEmpty()) {
    // Only the material check comes after the results are cleared.
    if (ref.message == QLatin1String(kExpNoMaterial)) showNoResults();
    if (ref.focus == QLatin1String("destemp")) kit::focusAfterMessage(destemp);
    else if (ref.focus == QLatin1String("basetemp")) kit::focusAfterMessage(basetemp);
    exclaim(ref.message);
    return;
  }
  // The temperatures the material's table takes, design first: a refusal
  // names the field and states the table's band in the unit typed, and no
  // result stays showing (a cleared "0.0" would read as no expansion).
  const bool si = Optsi->value();
  const kit::FieldRange table = expTemperatureRange(*expMaterial(code_), si);
  for (QLineEdit* f : {destemp, basetemp})
    if (const auto refusal = kit::rangeRefusal(table, f->text(), si, kit::fieldCaption(f))) {
      showNoResults();
      kit::focusRefused({*refusal, f});
      exclaim(*refusal);
      return;
    }
  if (quickcalc::refusedOutOfRange(this, si)) {
    showNoResults();
    return;
  }
  killresults();
  if (expBaseHigh(e) &&
      kit::msgBox(QString::fromLatin1(kExpBaseHigh), kit::MsgButtons::OkCancel, kit::MsgIcon::Exclamation) !=
          kit::MsgAnswer::Ok)
    return;
  const ExpResult r = expCalc(e);
  if (!r.fatal.isEmpty()) {
    showNoResults();
    exclaim(r.fatal);
    return;
  }
  result_ = r;
  kit::applyCaptions(this, qcalcexpCaptions(e, r), QString::fromLatin1(kQcalcexp));
  handBack();
}

// Why the answer on view may not go to the caller: it was worked for other
// temperatures or another unit system than the caller holds now (either
// window edited, or the caller's units switched, since it asked). Empty when
// it may.
QString qcalcexp::handBackRefusal(const char* tag) const {
  const ExpCaller* c = callerFor(QString::fromLatin1(tag));
  kit::Form* w = c ? caller(c->window) : nullptr;
  if (!w) return QStringLiteral("Nothing was handed back: the window that asked has closed.");
  const ExpCallerHolds holds{kit::control(w, c->base)->property("text").toString(),
                             kit::control(w, c->design)->property("text").toString(),
                             kit::unitSystemOf(w).value_or(false), c->strain};
  const ExpEntry shown{destemp->text(), basetemp->text(), Optsi->value(), code_};
  return expHandBackRefusal(shown, holds, QString::fromLatin1(c->title), QString::fromLatin1(c->button));
}

void qcalcexp::skirtHandBack() {
  kit::Form* skirt = caller("qcalcskirt");
  kit::control<QLabel>(skirt, "Label16")->setText(linexp->text());
  kit::control<QLabel>(skirt, "Label17")
      ->setText(qcalcexpSkirtExpansion(result_.linexp, kit::control<QLineEdit>(skirt, "heighth")->text()));
  kit::control<QWidget>(skirt, "Label18")->hide();
}

// The thermal expansion hand-back: the caller named by the main menu's
// `expfrom` receives the result as shown here, and this window steps aside.
void qcalcexp::handBack() {
  const QString from = kit::menuMailbox("expfrom");
  if (!callerFor(from)) return;
  // The skirt cleared the results it asked for (a value typed there since):
  // nothing goes back, and the user is told.
  if (from == QLatin1String("qcalcskirt") && caller("qcalcskirt") &&
      labelText(caller("qcalcskirt"), "Label15") != QLatin1String("yes")) {
    exclaim(QString::fromLatin1(kExpSkirtNoLongerAsks));
    return;
  }
  // A caller only ever receives an answer for the inputs it holds.
  if (const QString refusal = handBackRefusal(from.toLatin1().constData()); !refusal.isEmpty()) {
    exclaim(refusal);
    return;
  }
  if (from == QLatin1String("qcalcskirt")) {
    skirtHandBack();
    hide();
  } else if (from == QLatin1String("jacket") || from == QLatin1String("core")) {
    kit::Form* jp = caller("jacketpipe");
    if (!jp) return;
    // The jacketed pipe takes the mean coefficient strain/dT, positive for a
    // cooled metal as for a heated one.
    kit::control<QLineEdit>(jp, from == QLatin1String("jacket") ? "exratejin" : "exratecin")
        ->setText(qcalcexpJacketRate(result_));
    kit::control<QLabel>(jp, "Label30")->setText(QStringLiteral("done"));
    kit::control<QWidget>(jp, "Frame5")->hide();
    hide();
  } else if (from == QLatin1String("pipeloop")) {
    kit::Form* loop = caller("Pipeloop");
    if (!loop) return;
    kit::control(loop, "Material")->setProperty("text", result_.shortName);
    kit::control(loop, "expansion")->setProperty("text", linexp->text());
    hide();
  }
}

bool qcalcexp::queryUnload(CloseReason) {
  kit::Form* skirt = caller("qcalcskirt");
  kit::Form* jp = caller("jacketpipe");
  const QString jflag = labelText(jp, "Label30");
  if (labelText(skirt, "Label15") == QLatin1String("yes")) {
    // The strain on view goes back only while it stands for the skirt's
    // temperatures; else the skirt keeps what it shows.
    if (handBackRefusal("qcalcskirt").isEmpty()) skirtHandBack();
    else kit::control<QWidget>(skirt, "Label18")->hide();
    hide();
  } else if (jflag == QLatin1String("jacket") || jflag == QLatin1String("core")) {
    kit::control<QWidget>(jp, "Frame5")->hide();
  } else {
    // The menu is ours to free only when it launched this window as its module,
    // never while another module (quick calculations, pipe loop) holds it.
    auto* menu = kit::Forms::find<formmain>();
    if (menu && menu->runningModule() == QLatin1String(kName)) menu->freeallbuttons();
  }
  return true;
}
