// One Execute in every module window that has one (each window of
// app::modules() showing a button captioned Execute, so a new module is
// measured too), on a worked case of the module's tests typed in first: the
// program's own CPU (this thread's) from the click to the results shown,
// laid out and painted once, the results window's construction included.
// Before each Execute the case's last value is typed again, as a user
// changes a value and executes again. A window with no case below presses
// Execute on its opening defaults.
//   BM_WindowExecute/<window>  time: thread CPU per Execute (mean)
//   cpu_ms    the median Execute        frames  the median over 16 ms
//   paints    paint events an Execute caused (0: nothing painted)
//   shown     1 where the Execute showed values a label had not shown
//   notes     messages an Execute raised (answered at once)
//
// Measured (Release, offscreen, a shared 8-core machine): see
// docs/building-and-testing.md, "An Execute's CPU".
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QCheckBox>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "window_execute.h"
#include "valuesshown.h"

namespace {

// A window's worked case: its units, then steps separated by ";": "control=text" types (or, in a list, clicks
// that row; in a drop-down list, takes the entry starting with it),
// "control" clicks; "<window>/<control>" is in another window of the module.
// The last step is the Execute measured.
struct Worked {
  const char* window;
  const char* units;
  const char* steps;
};

// The worked cases of the module tests, one a window (the values walk runs
// them all).
const Worked kWorked[] = {
    {"Eqptloads", "eng",
     "Opteng; Option11; Option1; sucnb=6; disnb=4; vecsucx=-10; fxsuc=900; fysuc=-700; fzsuc=600; mxsuc=2000;"
     "mysuc=-1200; mzsuc=1500; vecdisy=4; vecdisz=-15; fxdis=500; fydis=400; fzdis=-650; mxdis=1500;"
     "mydis=800; mzdis=-1100; Cmdcalc"},
    {"compressor", "si",
     "Optsi; Opt2noz; Optshaftx; nemafac=1.00; calcnamenoz1=Exhaust; dpnoz1=100; nbnoz1=6; calcnamenoz2=Inlet;"
     "dpnoz2=200; nbnoz2=12; noz1vx=-30; noz1vy=-20; noz1vz=10; noz1fx=1000; noz1fy=-1500; noz1fz=800;"
     "noz1mx=200; noz1my=120; noz1mz=-150; noz2fx=-2000; noz2fy=-4000; noz2fz=2500; noz2mx=600; noz2my=-300;"
     "noz2mz=400; Cmddcalc"},
    {"PumpEN5199", "si",
     "Optsteel; Option1; pump1a1b2; Optglobal; Optshaftx; nbs=150; nbd=100; Ec=200000; Eh=186000; glfxs=-2500;"
     "glfys=-3000; glfzs=1500; glmxs=1200; glmys=900; glmzs=-1700; glfxd=1000; glfyd=-2000; glfzd=800;"
     "glmxd=500; glmyd=700; glmzd=-600; Comexecute"},
    {"Pipeloop", "eng",
     "Opt90loop; india=8.625; inwall=0.322; inemod=29.5; scin=20000; SHin=20000; fcin=1.0; basetemp=70;"
     "Optemp=230; Material=Carbon steel; expansion=0.00186; infric=0.3; inrad=12; indima=150; indimb=10;"
     "indimc=6; indimd=15; indime=8; pwgt=490; fwgt=62.4; iwgt=11; ithk=2; cwgt=169; cthk=0.04; Command4"},
    {"spanchart", "si",
     "Command3; pipedensin=7850; corin=1.5; tolin=12.5; stressin=138; modin=203000; liqdensin=1000;"
     "insuldensin=140; insulthkin=50; claddensin=2700; cladthkin=0.5; dimlin=100; dimbin=50; deflin=2.5;"
     "slpdo=168.3; slwt=7.11; Comexec"},
    {"jacketpipe", "si",
     "jdoin=219.1; cdoin=168.3; jthkin=8.18; cthkin=7.11; ithkin=50; clthkin=0.8; jdenin=7850; cdenin=7850;"
     "idenin=130; cldenin=2700; jcondenin=5; ccondenin=900; emodjin=193000; emodcin=195000; presinj=10;"
     "presinc=16; cajin=1.5; cacin=3.0; toljin=12.5; tolcin=12.5; tempjin=180; tempcin=150; ambtempin=20;"
     "plthkin=16; Poisin=0.3; plcain=1.5; exratejin=1.212e-05; exratecin=1.18715e-05; Command15"},
    {"teedesign", "si",
     "dhin=219.1; tnhin=8.18; yhin=0.4; EHin=1; SHin=137.9; tolhin=12.5; dbin=168.3; tnbin=7.11; ybin=0.4;"
     "ebin=1; sbin=137.9; tolbin=12.5; pin=60; cain=1.5; betain=75; lwbin=7.1; win=1; Optring; drin=280;"
     "trin=8; lwrin=6; srin=137.9; Cmdcalc"},
    {"Varicomp", "si",
     "cmdmitre; pin=10; dhin=610; thin=9.52; tolhin=12.5; cain=1.5; ehin=1; shin=138; win=1; bangin=15;"
     "bradin=1000; mitrin=3; Command7"},
    {"Reducer", "si",
     "LDoin=1524; Lwtin=20; Sdoin=1016; Swtin=20; LCin=800; CAin=3; TOLin=12.5; Pintin=20; Pextin=1;"
     "EHin=186000; SAin=184; SHin=170; YSambin=260; YStin=225; UTSambin=485; Efacin=1; Poisin=0.3;"
     "FAin=-50000; MLin=100000; MTin=20000; Cwtin=20; Commexec"},
    {"ArtY5000", "si",
     "Optdefine; Optfullpen; pdoin=273.1; tpin=9.27; cain=1.5; mtpin=12.5; prin=20; prmaxin=22; scpin=138;"
     "shpin=130; sypin=220; ffacin=1.0; tdoin=168.3; ttin=3.40; sctin=138; shtin=130; sytin=220; q1sin=1500;"
     "q2sin=1000; wsin=6000; mnsin=400; mlsin=300; mtsin=100; q1oin=2000; q2oin=800; woin=1500; mnoin=600;"
     "mloin=500; mtoin=100; q1ein=1500; q2ein=2500; wein=1000; mnein=900; mlein=1200; mtein=200; mnstin=200;"
     "mlstin=150; q1min=4000; q2min=3500; wmin=8500; mnmin=1700; mlmin=1800; mtmin=400; Commexec"},
    {"clampconnin", "si",
     "Optderdims; Optcomb; hubdo=168.275; huba=231.775; hubb=142.875; hubn=193.675; hubt=31.75; hubh=38.1;"
     "hubhn=19.05; hubca=1.5875; hubmu=5; hubphi=20; hubsa=137.895; hubso=129.621; clpbc=184.15; clpcw=88.9;"
     "clpci=219.075; clplh=38.1; clplc=12.7; clpct=25.4; clpsa=137.895; clpso=129.621; boltbd=22.225;"
     "boltab=270.322; boltsa=172.368; boltso=172.368; gaskod=180.975; gaskid=152.4; gasky=68.9474; gaskm=3;"
     "gasktg=3.175; prs=68.9474; mb=2.71164; fa=4.44822; Command1"},
    {"vaccol1", "eng",
     "Optstandard; Text1=24; Text3=0.375; ca=0; tol=0; Text2=60; Text6=27.0; Text5=500; extpresin=15; useri=3;"
     "usera=2; usery=2; userx=0.5; Command1"},
    {"PSV", "si",
     "Optsi; Txtoutpipe=168.3; Txtoutwall=7.11; Text5=100; Text3=10; Text11=1; Text4=10000; Text6=28;"
     "Text12=1.4; Text7=1000; orificebox=K; Text14=2; Cmdcalc"},
    {"Acousticfatigue", "si",
     "P1=100; P2=5; T1=60; T2=50; W=60; m=20; kc=1.3; d1=200; L1=10; d2=300; L2=20; D3=400; L3=40; Optnon;"
     "Command1"},
    {"Supports", "si",
     "Optstack; pipedo=323.85; Pipewt=9.525; pipeca=1.5875; pres=10; allstr=200; dima=150; dimb=250; thk1=10;"
     "thk2=12; dimc=100; vertfor=90; Option4; Cmdcalc"},
    {"Shoeheat", "eng",
     "Opteng; Option3; pipeod=12.75; Pipewt=0.406; Insulthk=5; Shoelen=14; Platebw=9; Shoeht=10; Pltthk=0.375;"
     "Pltwdth=8; pltpw=0.5; Pltk=25; plth1=0.5; pltho=3; Pipetemp=750; Ambtemp=90; Command2"},
    {"EN1991", "si",
     "vbmap=22; A=100; Z=20; z01=0.05; zmin1=2; km1=10; crz1=1; Izflat1=0.15; kit1=1; rho1=1.226; cez1=2;"
     "b1=219.1; mu1=0.000015; k1=0.05; Execute"},
    {"Refractory", "si", "pdoin=273.05; pwtin=9.271; Epin=203000; rwtin=50.8; rwgtin=2002; rarmin=4.826; Commexec"},
    {"wallthkin", "si",
     "Opt313; Optell; presin=40; odin=10; strin=137.9; efacin=1; wfacin=1; yfacin=0.4; tolin=12.5; corin=3;"
     "radin=381; Command5"},
    {"pipedata", "si",
     "pipelist=40; pwgt=7850; fwgt=1000; iwgt=140; ithk=50; cwgt=2700; cthk=1; Cmdcalcwgt"},
    // The flat plate to VIII-1 whose ring fails at design.
    {"Flangeinput1", "eng",
     "Command3; Commuser; Optflatpl; Optflatf; Optasme; Optponly; Texta=26.5; Textb=12.75; Textc=22.5;"
     "Textt=5.898; Texte=27.0; Textec=29.4; Textgdi=13.75; Textgdo=15.75; Textm=3; Texty=10000; Textnb=16;"
     "Textbd=2; Textba=2.30; Textbhd=2.125; Textp=2500; Textfc=17500; Textfh=17500; textbc=19200;"
     "Textbh=19200; Commandexec"},
    {"qcalcinter", "si", "Text1=730; Text2=700; Text3=750; Text4=16.5; Text5=13.0; Command1"},
    {"qcalcelong", "si", "Text1=323.9; Text2=9.53; Text3=200000; Text4=0.3; Text5=100; Command1"},
    {"qcalcskirt", "si", "Varicalcs/Optsi; ambt=20; temptop=400; heighth=2500; thk=12; Option1; Command1"},
    {"qcalcslug", "si", "Text1=L-101; Text2=219.1; Text3=8.18; Text4=10; Text5=1000; Text6=45; Command1"},
    {"qcalcflg", "si", "Text1=269.875; Text2=194.84; Text3=12; Text4=215.9; Text5=5.1; Text6=248; Command1"},
    {"qcalcexp", "si", "Optsi; basetemp=20; destemp=200; matlist=0; Execute"},
};

const Worked* workedFor(const QString& window) {
  for (const Worked& w : kWorked)
    if (window == QLatin1String(w.window)) return &w;
  return nullptr;
}

QWidget* controlOf(kit::Form* f, const QString& path) {
  if (path.contains(QLatin1Char('/'))) f = kit::Forms::load(path.section(QLatin1Char('/'), 0, 0));
  if (!f) return nullptr;
  if (!f->isVisible()) {
    f->show();
    QApplication::processEvents();
  }
  return kit::control<QWidget>(f, path.section(QLatin1Char('/'), -1).toLatin1().constData());
}

void press(QWidget* b) {
  QPoint at = b->rect().center();
  // An option or check box takes a click on its mark.
  if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    at = b->style()
             ->subElementRect(qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonIndicator
                                                             : QStyle::SE_CheckBoxIndicator,
                              &opt, b)
             .center();
  }
  QTest::mouseClick(b, Qt::LeftButton, {}, at);
}

// One step as a user takes it; false where its control is missing.
bool act(kit::Form* f, const QString& step) {
  const QString path = step.section(QLatin1Char('='), 0, 0).trimmed();
  const bool typed = step.contains(QLatin1Char('='));
  const QString text = step.section(QLatin1Char('='), 1);
  QWidget* c = controlOf(f, path);
  if (!c) return false;
  if (!typed) {
    press(c);
    return true;
  }
  if (auto* list = qobject_cast<QAbstractItemView*>(c)) {
    const QModelIndex i = list->model()->index(text.toInt(), 0, list->rootIndex());
    list->scrollTo(i);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, (list->visualRect(i) & list->viewport()->rect()).center());
    return true;
  }
  if (auto* box = qobject_cast<QComboBox*>(c)) {
    const int want = box->findText(text, Qt::MatchStartsWith);
    if (want < 0) return false;
    box->setFocus();
    while (box->currentIndex() < want) QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > want) QTest::keyClick(box, Qt::Key_Up);
    return true;
  }
  auto* e = qobject_cast<QLineEdit*>(c);
  if (!e) return false;
  e->setFocus();
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  // Text with an exponent or a word is pasted: a checked field refuses it key by key.
  if (text.contains(QLatin1Char('e')) || text.contains(QLatin1Char(' '))) {
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  } else {
    QTest::keyClicks(e, text);
  }
  return true;
}

bool executes(const QAbstractButton* b) {
  return b->isVisible() && b->isEnabled() &&
         kit::captionAsRead(b->text()).simplified().startsWith(QLatin1String("Execute"), Qt::CaseInsensitive);
}

QAbstractButton* executeOf(kit::Form* f) {
  for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
    if (executes(b)) return b;
  return nullptr;
}

void flushDeletes() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}

// Paint events while it lives.
class PaintCount : public QObject {
 public:
  PaintCount() { qApp->installEventFilter(this); }
  ~PaintCount() override { qApp->removeEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) ++paints;
    return false;
  }
};

double threadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// The click and what the event loop does for it at once: windows shown and
// closed, laid out and painted, closed ones deleted. Not inlined, so that
// callgrind can count it alone (--toggle-collect=*executeOnce*).
[[gnu::noinline]] void executeOnce(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  QApplication::processEvents();
}

struct Module {
  QString first;  // the module's first window, opened from the menu
  QString window;
};

void openModule(const Module& m, const Worked* w) {
  kit::Forms::unloadAll();
  flushDeletes();
  app::mainMenu()->setUnits(QString::fromLatin1(w ? w->units : "si"));
  if (m.first != m.window) kit::Forms::load(m.first)->show();
  kit::Form* f = kit::Forms::load(m.window);
  f->show();
  QApplication::processEvents();
}

void BM_WindowExecute(benchmark::State& state, const Module& m) {
  const Worked* w = workedFor(m.window);
  openModule(m, w);
  kit::Form* f = kit::Forms::find(m.window);
  QAbstractButton* b = nullptr;
  // The last value typed, typed again before each Execute: a change, which
  // empties or closes the results, so each Execute shows them anew.
  QString retype;
  if (w) {
    const QStringList steps = QString::fromLatin1(w->steps).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < steps.size(); ++i) {
      const QString step = steps[i].trimmed();
      if (!act(f, step)) return state.SkipWithError(("no control " + step).toStdString().c_str());
      if (qobject_cast<QLineEdit*>(controlOf(f, step.section(QLatin1Char('='), 0, 0)))) retype = step;
    }
    b = qobject_cast<QAbstractButton*>(controlOf(f, steps.back().trimmed()));
  } else {
    b = executeOf(f);
  }
  if (!b) return state.SkipWithError("no Execute");
  int notes = 0;
  kit::setMsgBoxHandler([&](const kit::MsgRequest&) {
    ++notes;
    return kit::MsgAnswer::Ok;
  });
  const QStringList before = testkit::valuesShown();
  executeOnce(b);
  const QStringList after = testkit::valuesShown();
  state.counters["shown"] = after != before && after.size() >= before.size() ? 1 : 0;
  notes = 0;
  int paints = 0;
  std::vector<double> cpu;
  for (auto _ : state) {
    if (!retype.isEmpty()) {
      act(f, retype);
      QApplication::processEvents();
    }
    PaintCount painted;
    const double t0 = threadCpuSeconds();
    executeOnce(b);
    const double t = threadCpuSeconds() - t0;
    paints += painted.paints;
    cpu.push_back(t);
    state.SetIterationTime(t);
  }
  std::nth_element(cpu.begin(), cpu.begin() + cpu.size() / 2, cpu.end());
  const double median = cpu[cpu.size() / 2];
  state.counters["cpu_ms"] = median * 1e3;
  state.counters["frames"] = median / 0.016;
  state.counters["paints"] = benchmark::Counter(paints, benchmark::Counter::kAvgIterations);
  state.counters["notes"] = benchmark::Counter(notes, benchmark::Counter::kAvgIterations);
  kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
  kit::Forms::unloadAll();
  flushDeletes();
}

}  // namespace

void registerWindowExecuteBenchmarks() {
  std::vector<Module> found;
  for (const app::ModuleSpec& s : app::modules()) {
    if (s.windows.empty()) continue;
    const QString first = QString::fromLatin1(s.windows.front().name);
    for (const app::WindowFactory& wf : s.windows) {
      const Module m{first, QString::fromLatin1(wf.name)};
      const Worked* w = workedFor(m.window);
      openModule(m, w);
      if (w || executeOf(kit::Forms::find(m.window))) found.push_back(m);
    }
  }
  kit::Forms::unloadAll();
  flushDeletes();
  for (const Module& m : found)
    benchmark::RegisterBenchmark(("BM_WindowExecute/" + m.window).toStdString().c_str(), BM_WindowExecute, m)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}
