// The state a window keeps outside the boxes a person sees, walked over
// every window of the manifests that runs a case from its boxes.
//
// Hidden boxes: each design choice that hides or locks boxes the window
// showed. The window is filled as a user fills it (a worked case, or each
// box a value inside its band), the choice made, the boxes it shows filled,
// the case run; then the boxes it hid are given other values (what an
// earlier design leaves in them) and the case run again. No figure,
// caption, colour, picture or message of any window the run fills may
// change: a box hidden for the design takes no part in it.
//
// Windows opened from a run: the case run, every window its results open
// (intermediate data, warnings, graphs, print, value displays) opened; then
// an input changed, which closes the results. Every window opened from them
// has closed with them: none is left reading a run that is gone.
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <iostream>
#include <functional>
#include <map>
#include <set>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "kit/inputranges.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "testkit.h"

namespace hiddenwalk {

bool usable(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

bool isUnitOption(const QObject* b) {
  return b->objectName().compare(QStringLiteral("optsi"), Qt::CaseInsensitive) == 0 ||
         b->objectName().compare(QStringLiteral("opteng"), Qt::CaseInsensitive) == 0;
}

// Values inside the field's band in the system shown, round ones first,
// then a third and a half of the way up it; the `nth` that fits.
QString valueInBand(const kit::FieldRange& r, bool si, int nth = 0) {
  QStringList fits;
  for (const char* v : {"12.5", "3.5", "150", "0.35", "1500", "45000", "0.05", "0.8", "-20", "27", "7.5"})
    if (kit::inRange(r, QString::fromLatin1(v).toDouble(), si)) fits << QString::fromLatin1(v);
  const kit::Band b = kit::bandIn(r, si);
  for (double at : {0.37, 0.5, 0.1, 0.9}) {
    const double v = b.lo + (std::min(b.hi, b.lo + 1e6) - b.lo) * at;
    const QString t = QString::number(v, 'g', 4);
    if (std::isfinite(v) && kit::inRange(r, t.toDouble(), si) && !fits.contains(t)) fits << t;
  }
  if (fits.isEmpty() && b.zeroTaken) fits << QStringLiteral("0");
  return fits.value(std::min<qsizetype>(nth, fits.size() - 1));
}

std::vector<QLineEdit*> fillable(QWidget* window) {
  std::vector<QLineEdit*> out;
  for (QLineEdit* f : window->findChildren<QLineEdit*>())
    if (usable(f) && !f->isReadOnly() && kit::fieldRange(f).checked() &&
        kit::fieldRange(f).quantity != kit::Quantity::Text)
      out.push_back(f);
  return out;
}

bool si(QWidget* window) { return kit::unitSystemOf(window).value_or(false); }

// Every box the window shows and the case left without a value (empty or
// 0), as a user fills it: a value inside its band.
void typeEveryBox(QWidget* window) {
  for (QLineEdit* f : fillable(window)) {
    if (!usable(f) || kit::Val(f->text()) != 0) continue;  // greyed by an earlier box, or filled
    const QString v = valueInBand(kit::fieldRange(f), si(window));
    if (!v.isEmpty() && f->text() != v) testkit::type(f, v);
  }
}

QString caption(const QAbstractButton* b) { return b->text().remove(QLatin1Char('&')).trimmed(); }

// How a user reaches a window's design choices: the unit system it opens
// in, a worked case where the window asks a first choice before its boxes
// open or a box's band alone makes no case ("name=value" typed, "name"
// clicked), the button that runs its case where its caption does not say
// so, and choices that take more than one click (a type and its facing) or
// are buttons.
struct Way {
  const char* window;
  const char* units;
  std::vector<const char*> entry;
  const char* run = nullptr;
  std::vector<const char*> choices = {};  // "a+b": a, then b
  // Buttons of the window itself that open a window showing its run (where
  // the results show in the window, not in one of their own).
  std::vector<const char*> companions = {};
};
const std::vector<Way>& ways() {
  static const std::vector<Way> w = {
      // A weld neck to ASME VIII-1 with a raised face, SI.
      {"Flangeinput1", "si",
       {"Commuser", "Optwn", "Optrfflat", "Texta=584.2", "Textb=304.8", "Textc=508", "Textg0=12.7", "Textg1=25.4",
        "Textl=76.2", "Texth=63.5", "Textt=69.85", "Textrf=1.5875", "Textca=1.5875", "Textfd=381", "Textgdi=330.2",
        "Textgdo=368.3", "Textm=3", "Texty=68.95", "Textnb=16", "Textbd=28.575", "Textba=469.68", "Textbhd=31.75",
        "Textp=20.68", "Textmo=6.78", "Textfo=8.9", "Textfc=137.9", "Textfh=120.66", "textbc=172.37",
        "Textbh=172.37", "Texte=192.36", "Textec=202.7"},
       "Commandexec",
       {"Optflatpl+Optflatf", "Optflatpl+Optfullf", "Optflatf", "Optfullf", "Optrtj", "Opt5500", "Optcen",
        "Optasme2"}},
      {"wallthkin", "eng",
       {"Opt313", "presin=500", "odin=2", "strin=20000", "efacin=1", "wfacin=1", "yfacin=0.4", "tolin=12.5",
        "corin=0"},
       "Command5"},
      {"Varicomp", "si",
       {"cmdmitre", "pin=10", "dhin=610", "thin=9.52", "tolhin=12.5", "cain=1.5", "ehin=1", "shin=138", "win=1",
        "bangin=15", "bradin=1000", "mitrin=3"},
       "Command7",
       {"cmdblind", "Cmdcap"}},
      {"vaccol1", "eng",
       {"Optstandard", "Text1=24", "Text3=0.375", "ca=0", "tol=0", "Text2=60", "Text6=27.0", "Text5=500",
        "extpresin=15", "useri=3", "usera=2", "usery=2", "userx=0.5"},
       "Command1",
       {},
       {"Command2", "Command4", "Command3"}},
      {"jacketpipe", "si", {}, "Command15"},
      // The golden clamp connector, its hub dimensions from the bore.
      {"clampconnin", "eng",
       {"Optderdims", "Optcomb", "hubdo=6.625", "huba=9.125", "hubb=5.625", "hubn=7.625", "hubt=1.25", "hubh=1.5",
        "hubhn=0.75", "hubca=0.0625", "hubmu=5", "hubphi=20", "hubsa=20000", "hubso=18800", "clpbc=7.25",
        "clpcw=3.5", "clpci=8.625", "clplh=1.5", "clplc=0.5", "clpct=1.0", "clpsa=20000", "clpso=18800",
        "boltbd=0.875", "boltab=0.419", "boltsa=25000", "boltso=25000", "gaskod=7.125", "gaskid=6.0",
        "gasky=10000", "gaskm=3", "gasktg=0.125", "prs=1000", "mb=2000", "fa=1000"},
       "Command1"},
      // The API 610 pump A2 in local axes.
      {"Eqptloads", "eng",
       {"Option11", "Option1", "sucnb=6", "disnb=4", "vecsucx=-10", "fxsuc=900", "fysuc=-700", "fzsuc=600",
        "mxsuc=2000", "mysuc=-1200", "mzsuc=1500", "vecdisy=4", "vecdisz=-15", "fxdis=500", "fydis=400",
        "fzdis=-650", "mxdis=1500", "mydis=800", "mzdis=-1100"},
       "Cmdcalc"},
      // The trunnion's golden case 1 (pipe, full penetration, defined moments).
      {"ArtY5000", "si",
       {"pdoin=273.1", "tpin=9.27", "cain=1.5", "mtpin=12.5", "prin=20", "prmaxin=22", "scpin=138", "shpin=130",
        "sypin=220", "ffacin=1.0", "tdoin=168.3", "ttin=3.40", "sctin=138", "shtin=130", "sytin=220", "q1sin=1500",
        "q2sin=1000", "wsin=6000", "mnsin=400", "mlsin=300", "mtsin=100", "q1oin=2000", "q2oin=800", "woin=1500",
        "mnoin=600", "mloin=500", "mtoin=100", "q1ein=1500", "q2ein=2500", "wein=1000", "mnein=900", "mlein=1200",
        "mtein=200", "mnstin=200", "mlstin=150", "q1min=4000", "q2min=3500", "wmin=8500", "mnmin=1700",
        "mlmin=1800", "mtmin=400"},
       "Commexec"},
      // The conical reducer R1.
      {"Reducer", "si",
       {"LDoin=1524", "Lwtin=20", "Sdoin=1016", "Swtin=20", "LCin=800", "CAin=3", "TOLin=12.5", "Pintin=20",
        "Pextin=1", "EHin=186000", "SAin=184", "SHin=170", "YSambin=260", "YStin=225", "UTSambin=485", "Efacin=1",
        "Poisin=0.3", "FAin=-50000", "MLin=100000", "MTin=20000", "Cwtin=20"},
       "Commexec"},
      {"spanchart", "si",
       {"Command3", "pipedensin=7850", "corin=1.5", "tolin=12.5", "stressin=138", "modin=203000", "liqdensin=1000",
        "insuldensin=140", "insulthkin=50", "claddensin=2700", "cladthkin=0.5", "dimlin=100", "dimbin=50",
        "deflin=2.5", "slpdo=168.3", "slwt=7.11"},
       "Comexec",
       {"Command2"}},
      {"PumpEN5199", "si",
       {"Optsteel", "Option1", "pump1a1b2:picked", "Optglobal", "Optshaftx", "nbs=150", "nbd=100", "Ec=200000",
        "Eh=186000", "glfxs=-2500", "glfys=-3000", "glfzs=1500", "glmxs=1200", "glmys=900", "glmzs=-1700",
        "glfxd=1000", "glfyd=-2000", "glfzd=800", "glmxd=500", "glmyd=700", "glmzd=-600"},
       "Comexecute"},
      {"teedesign", "si",
       {"dhin=219.1", "tnhin=8.18", "yhin=0.4", "EHin=1", "SHin=137.9", "tolhin=12.5", "dbin=168.3", "tnbin=7.11",
        "ybin=0.4", "ebin=1", "sbin=137.9", "tolbin=12.5", "pin=60", "cain=1.5", "betain=75", "lwbin=7.1", "win=1",
        "Optring", "drin=280", "trin=8", "lwrin=6", "srin=137.9"},
       "Cmdcalc"},
      {"Supports", "si",
       {"pipedo=323.85", "Pipewt=17.48", "pipeca=1.5", "pres=15", "allstr=138", "trundo=168.3", "trunwt=7.11",
        "trunlen=600", "ffl=20000", "ffc=12000", "ffa=4000", "tr=0", "lw=5"},
       "Cmdcalc"},
      {"PSV", "si",
       {"Txtoutpipe=168.3", "Txtoutwall=7.11", "Text5=100", "Text3=10", "Text11=1", "Text4=10000", "Text6=28",
        "Text12=1.4", "Text7=1000", "Text14=2", "Optuserorif", "Text8=1186"},
       "Cmdcalc"},
      {"Acousticfatigue", "si",
       {"P1=100", "P2=5", "T1=60", "T2=50", "W=60", "m=20", "kc=1.3", "d1=200", "L1=10", "d2=300", "L2=20", "D3=400",
        "L3=40", "Optnon"},
       "Command1"},
  };
  return w;
}
const Way* wayOf(const QString& window) {
  for (const Way& w : ways())
    if (window == QLatin1String(w.window)) return &w;
  return nullptr;
}

// A step as a user takes it: a value typed ("name=value"), a click on the
// control, or on the middle of a picture ("name:picked").
void take(QWidget* window, const QString& step) {
  if (const qsizetype eq = step.indexOf(QLatin1Char('=')); eq > 0) {
    if (auto* e = window->findChild<QLineEdit*>(step.left(eq)); usable(e)) testkit::type(e, step.mid(eq + 1));
    return;
  }
  const QString name = step.section(QLatin1Char(':'), 0, 0);
  auto* c = window->findChild<QWidget*>(name);
  if (!usable(c)) return;
  if (step.endsWith(QLatin1String(":picked")))
    QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
  else
    testkit::click(c);
  QApplication::processEvents();
}

QPushButton* runButton(QWidget* window, bool onlyUsable = true) {
  static const QRegularExpression run(QStringLiteral("^(execute|calculate|continue)$"),
                                      QRegularExpression::CaseInsensitiveOption);
  const Way* way = wayOf(window->objectName());
  for (QPushButton* b : window->findChildren<QPushButton*>())
    if ((way && way->run ? b->objectName() == QLatin1String(way->run) : run.match(caption(b)).hasMatch()) &&
        (!onlyUsable || usable(b)))
      return b;
  return nullptr;
}

// The design choices a window offers once reached: its options and check
// boxes but the unit system, and those its way names.
std::vector<QString> choices(QWidget* window) {
  std::vector<QString> out;
  if (const Way* way = wayOf(window->objectName()))
    for (const char* c : way->choices) out.push_back(QString::fromLatin1(c));
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    const bool choice = qobject_cast<kit::OptionButton*>(b) || qobject_cast<kit::CheckBox*>(b);
    if (choice && usable(b) && !isUnitOption(b) && !(qobject_cast<kit::OptionButton*>(b) && b->isChecked()))
      out.push_back(b->objectName());
  }
  return out;
}

// The window loaded afresh and reached as a user reaches its choices.
kit::Form* reach(const QString& window) {
  kit::Forms::unload(window);
  testkit::flushDeletes();
  kit::Form* f = kit::Forms::load(window);
  if (!f) return nullptr;
  f->show();
  QApplication::processEvents();
  if (const Way* way = wayOf(window))
    for (const char* step : way->entry) take(f, QString::fromLatin1(step));
  return f;
}

QString pictureOf(QWidget* w) {
  const QImage i = w->grab().toImage();
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(i.constBits(), i.sizeInBytes()), QCryptographicHash::Md5).toHex());
}

// What a run shows: every caption, its colour and every picture of every
// window on view, every box but the design window's own inputs, and what
// the run said.
using Shown = std::map<std::string, std::string>;
Shown shown(const std::set<const QLineEdit*>& inputs) {
  Shown out;
  const auto put = [&out](const QString& k, const QString& v) { out[k.toStdString()] = v.toStdString(); };
  // Every window the run fills, those it leaves hidden till asked for
  // (intermediate data) too.
  for (kit::Form* f : kit::Forms::loaded()) {
    if (qobject_cast<formmain*>(f)) continue;
    const QString w = f->objectName() + QLatin1Char('.');
    for (QLabel* l : f->findChildren<QLabel*>())
      if (l->isVisibleTo(f))
        put(w + l->objectName(), l->text() + QStringLiteral(" ink=") + l->palette().color(l->foregroundRole()).name());
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      if (e->isVisibleTo(f) && !inputs.count(e)) put(w + e->objectName() + QStringLiteral(" (box)"), e->text());
    for (kit::PictureBox* p : f->findChildren<kit::PictureBox*>())
      if (p->isVisibleTo(f)) put(w + p->objectName() + QStringLiteral(" (picture)"), pictureOf(p));
  }
  QStringList said;
  for (const auto& m : testkit::messages()) said << m.text;
  put(QStringLiteral("(said)"), said.join(QLatin1String(" | ")));
  return out;
}

struct Outcome {
  QStringList walked, amiss;
};

// One choice of one window: filled, chosen, filled, run; the boxes the
// choice hid given other values, run again.
void walkChoice(const QString& window, const QString& choice, Outcome& o) {
  kit::Form* f = reach(window);
  ASSERT_NE(f, nullptr);
  typeEveryBox(f);
  const std::vector<QLineEdit*> before = fillable(f);
  for (const QString& step : choice.split(QLatin1Char('+'))) {
    if (!usable(f->findChild<QWidget*>(step.section(QLatin1Char(':'), 0, 0)))) return;
    take(f, step);
  }
  std::vector<QPointer<QLineEdit>> hidden;
  for (QLineEdit* e : before)
    if (!usable(e) && !e->text().trimmed().isEmpty()) hidden.emplace_back(e);
  if (hidden.empty()) return;
  typeEveryBox(f);
  QPushButton* run = runButton(f);
  if (!run) return;
  std::set<const QLineEdit*> inputs;
  for (QLineEdit* e : f->findChildren<QLineEdit*>()) inputs.insert(e);
  testkit::resetMessages();
  testkit::click(run);
  QApplication::processEvents();
  const Shown first = shown(inputs);
  const QString said = testkit::messages().empty() ? QString() : testkit::messages().front().text.left(90);
  // What an earlier design leaves in them.
  QStringList names;
  for (const QPointer<QLineEdit>& e : hidden) {
    if (!e) continue;
    names << e->objectName();
    const QString now = e->text();
    QString other = valueInBand(kit::fieldRange(e), si(f), 1);
    if (other == now || other.isEmpty()) other = valueInBand(kit::fieldRange(e), si(f), 2);
    if (other == now || other.isEmpty()) other = QString::number(kit::Val(now) * 1.5 + 1, 'g', 6);
    e->setText(other);
  }
  if (!usable(run)) run = runButton(f);
  if (!run) return;
  testkit::resetMessages();
  testkit::click(run);
  QApplication::processEvents();
  const Shown second = shown(inputs);
  const QString tag = window + QLatin1Char('[') + choice + QStringLiteral("] hides ") + names.join(QLatin1Char(',')) +
                      (said.isEmpty() ? QString() : QStringLiteral(" (the run said: ") + said + QLatin1Char(')'));
  o.walked << tag;
  QStringList changed;
  for (const auto& [k, v] : second) {
    const auto was = first.find(k);
    if (was == first.end() || was->second != v)
      changed << QString::fromStdString(k) + QStringLiteral(": ") +
                     QString::fromStdString(was == first.end() ? std::string("(not shown)") : was->second) +
                     QStringLiteral(" -> ") + QString::fromStdString(v);
  }
  for (const auto& [k, v] : first)
    if (!second.count(k)) changed << QString::fromStdString(k) + QStringLiteral(": no longer shown");
  if (!changed.isEmpty()) o.amiss << tag + QStringLiteral(":\n    ") + changed.join(QStringLiteral("\n    "));
}

// The windows that run a case, module by module, each reached with the
// module's earlier windows loaded as it opens beside them; `look` runs with
// the window reached (and may load it again), then the module's windows
// are unloaded.
void walkRunningWindows(const std::function<void(const QString& window, kit::Form* reached,
                                                 const std::function<void()>& openEarlier)>& look) {
  for (const app::ModuleSpec& m : app::modules()) {
    for (size_t i = 0; i < m.windows.size(); ++i) {
      const QString name = QString::fromLatin1(m.windows[i].name);
      SCOPED_TRACE(name.toStdString());
      const Way* way = wayOf(name);
      app::mainMenu()->setUnits(QString::fromLatin1(way ? way->units : "si"));
      const auto openEarlier = [&] {
        for (size_t j = 0; j < i; ++j) kit::Forms::load(QString::fromLatin1(m.windows[j].name));
      };
      openEarlier();
      kit::Form* f = reach(name);
      ASSERT_NE(f, nullptr);
      if (!fillable(f).empty() && runButton(f, false)) look(name, f, openEarlier);
      kit::Forms::unloadAll();
      testkit::flushDeletes();
    }
  }
}

TEST(HiddenBoxesWalk, NoBoxHiddenForTheDesignTakesPartInWhatTheRunShows) {
  Outcome o;
  walkRunningWindows([&](const QString& name, kit::Form* f, const std::function<void()>& openEarlier) {
    for (const QString& c : choices(f)) {
      SCOPED_TRACE(c.toStdString());
      ASSERT_NO_FATAL_FAILURE(walkChoice(name, c, o));
      kit::Forms::unloadAll();
      testkit::flushDeletes();
      openEarlier();
    }
  });
  std::cout << "  walked:\n    " << o.walked.join(QStringLiteral("\n    ")).toStdString() << "\n";
  EXPECT_FALSE(o.walked.isEmpty());
  EXPECT_TRUE(o.amiss.isEmpty()) << o.amiss.join(QLatin1Char('\n')).toStdString();
}

// Buttons of a results window that close it, print, or hand its run back.
bool opensAWindow(const QPushButton* b) {
  static const QRegularExpression not_(
      QStringLiteral("^(ok|cancel|return.*|hide.*|close|continue|hard ?copy.*|copy.*|clear|unload me|\\?|)$"),
      QRegularExpression::CaseInsensitiveOption);
  return !not_.match(caption(b)).hasMatch();
}

std::set<kit::Form*> shownForms() {
  std::set<kit::Form*> out;
  for (kit::Form* f : kit::Forms::loaded())
    if (f->isVisible()) out.insert(f);
  return out;
}

// A run of the window and every window its results open (and theirs).
struct Opened {
  std::vector<QPointer<kit::Form>> results, companions;
  std::vector<QPointer<QPushButton>> openers;  // the button that opened each companion
  QStringList resultNames, companionNames;
};
Opened runAndOpen(const QString& name, kit::Form* f) {
  Opened o;
  typeEveryBox(f);
  const std::set<kit::Form*> before = shownForms();
  QPushButton* run = runButton(f);
  if (!run) return o;
  testkit::resetMessages();
  testkit::click(run);
  QApplication::processEvents();
  for (kit::Form* r : shownForms())
    if (!before.count(r)) o.results.emplace_back(r), o.resultNames << r->objectName();
  std::set<QString> seen;
  for (kit::Form* c : shownForms()) seen.insert(c->objectName());
  std::vector<QPointer<kit::Form>> from(o.results.begin(), o.results.end());
  // The window's own buttons that open a window of its run, first.
  const Way* way = wayOf(name);
  const auto ownCompanion = [way](const QPushButton* b) {
    return way && std::any_of(way->companions.begin(), way->companions.end(),
                              [b](const char* c) { return b->objectName() == QLatin1String(c); });
  };
  if (way && !way->companions.empty()) {
    from.insert(from.begin(), f);
    if (o.results.empty()) o.results.emplace_back(f), o.resultNames << name + QStringLiteral(" (in place)");
  }
  for (size_t k = 0; k < from.size(); ++k) {
    if (!from[k]) continue;
    QList<QPointer<QPushButton>> buttons;
    for (QPushButton* b : from[k]->findChildren<QPushButton*>())
      if (from[k] != f || ownCompanion(b)) buttons << b;
    for (const QPointer<QPushButton>& b : buttons) {
      if (!b || !usable(b) || !opensAWindow(b)) continue;
      testkit::click(b);
      QApplication::processEvents();
      for (kit::Form* c : shownForms())
        if (!seen.count(c->objectName())) {
          seen.insert(c->objectName());
          o.companions.emplace_back(c);
          o.openers.push_back(b);
          o.companionNames << c->objectName();
          if (from.size() < 12) from.emplace_back(c);
        }
    }
  }
  return o;
}

// Windows opened from the run that still show, or are kept hidden where
// the button that opened them would show them again beside other inputs.
QStringList leftOpen(const QString& name, const Opened& o, const QString& how) {
  QStringList amiss;
  for (size_t i = 0; i < o.companions.size(); ++i) {
    const QPointer<kit::Form>& c = o.companions[i];
    if (!c || !kit::Forms::loaded().contains(c.data())) continue;
    if (c->isVisible())
      amiss << name + QStringLiteral(": ") + c->objectName() + QStringLiteral(" still shows once ") + how;
    else if (usable(o.openers[i]))
      amiss << name + QStringLiteral(": ") + c->objectName() + QStringLiteral(" is kept hidden once ") + how +
                   QStringLiteral(", and \"") + caption(o.openers[i]) + QStringLiteral("\" shows it again");
  }
  return amiss;
}

TEST(CompanionsWalk, EveryWindowOpenedFromResultsClosesWithThem) {
  QStringList walked, amiss;
  walkRunningWindows([&](const QString& name, kit::Form* f, const std::function<void()>& openEarlier) {
    // An input changed: the results close, and every window opened from them.
    Opened o = runAndOpen(name, f);
    if (o.results.empty()) return;
    std::vector<QLineEdit*> boxes = fillable(f);
    if (boxes.empty()) return;
    QLineEdit* box = boxes.front();
    testkit::type(box, QString::number(kit::Val(box->text()) * 1.01 + 0.01, 'g', 6));
    QApplication::processEvents();
    testkit::flushDeletes();
    walked << name + QStringLiteral(": results ") + o.resultNames.join(QLatin1Char(',')) +
                  QStringLiteral("; opened from them: ") +
                  (o.companionNames.isEmpty() ? QStringLiteral("none") : o.companionNames.join(QLatin1Char(',')));
    bool resultsStand = false;
    for (const QPointer<kit::Form>& r : o.results)
      resultsStand = resultsStand || (r && r != f && r->isVisible() && kit::Forms::loaded().contains(r.data()));
    if (resultsStand) {
      walked.last() += QStringLiteral(" (the results stay beside the change)");
      return;
    }
    amiss += leftOpen(name, o, QStringLiteral("an input changed"));
    // Each results window closed (or parked) as any code may close it:
    // every window opened from it goes with it.
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    openEarlier();
    kit::Form* again = reach(name);
    ASSERT_NE(again, nullptr);
    o = runAndOpen(name, again);
    bool unloaded = false;
    for (const QPointer<kit::Form>& r : o.results)
      if (r && r != again) kit::Forms::unload(r), unloaded = true;
    testkit::flushDeletes();
    if (unloaded) amiss += leftOpen(name, o, QStringLiteral("its results window was unloaded"));
  });
  std::cout << "  walked:\n    " << walked.join(QStringLiteral("\n    ")).toStdString() << "\n";
  EXPECT_FALSE(walked.isEmpty());
  EXPECT_TRUE(amiss.isEmpty()) << amiss.join(QLatin1Char('\n')).toStdString();
}

}  // namespace hiddenwalk
