// Every window that shows its results in place (not in a results window of
// its own), a worked case typed in: a screen reader listening before Execute
// is told the window's verdict or note at each Execute, the first and the
// next alike, though its words stay; and a Tab reaching any box of the window
// then says the box, short: what it is, its value and unit, not the texts
// around it.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "modules/shoeheat_wind/en1991.h"
#include "modules/shoeheat_wind/shoeheat.h"
#include "testkit.h"
#include "windowwalk.h"

namespace {

QString latin(const char* s) { return QString::fromLatin1(s); }

// One step of a case as a user takes it: "name=value" types the value into
// the field, "name" clicks the button or option.
using Steps = std::vector<std::string>;

struct InPlace {
  const char* window;
  const char* units;  // the main menu's unit system the window opens in
  Steps steps;
  const char* execute;  // the button that runs the case
  const char* said;     // words of the verdict or note told
  const char* openedBy = nullptr;  // "<window>.<button>" that opens it, where not the main menu
  const char* expfrom = " ";       // the main menu's mailbox of who opened a table window
  // What opens the window where a window of results hands it over (the
  // flange's matching blind).
  std::function<void()> before = {};
  // A standing note the run shows too, told after the result.
  const char* noteAfter = nullptr;
};

// The flange results of a worked case, read from its data file and executed
// as a user does, then "Matching Blind".
void flangeBlind() {
  const app::DataFileSpec* flg = app::findDataFile(QStringLiteral("flg"));
  ASSERT_NE(flg, nullptr);
  kit::Form* input = kit::Forms::load(latin(flg->window));
  input->show();
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("flg")),
                                  latin(KARVELL_TEST_DATA) + QStringLiteral("/si_asme_rtj.flg")),
            QString());
  testkit::click(kit::control<QAbstractButton>(input, "Commandexec"));
  kit::Form* results = kit::Forms::find(QStringLiteral("asmeout1"));
  ASSERT_NE(results, nullptr);
  testkit::click(kit::control<QAbstractButton>(results, "Command3"));
}

Steps fields(const std::vector<std::string>& names, const std::vector<const char*>& values) {
  Steps s;
  for (size_t i = 0; i < names.size(); ++i)
    if (values[i]) s.push_back(names[i] + '=' + values[i]);
  return s;
}

template <class Fields>
std::vector<std::string> namesOf(const Fields& f) {
  std::vector<std::string> out;
  for (const auto& x : f) out.emplace_back(x.name);
  return out;
}

std::vector<InPlace> cases() {
  const Steps spanCommon = {"pipedensin=7850", "corin=1.5", "tolin=12.5", "stressin=138", "modin=203000",
                            "liqdensin=1000", "insuldensin=140", "insulthkin=50", "claddensin=2700",
                            "cladthkin=0.5", "dimlin=100", "dimbin=50", "deflin=2.5"};
  Steps span = {"Command3"};
  span.insert(span.end(), spanCommon.begin(), spanCommon.end());
  span.insert(span.end(), {"slpdo=168.3", "slwt=7.11"});
  Steps shoe = {"Option2"};
  const Steps shoeFields = fields(namesOf(shoeheat_wind::kShoeFields),
                                  {"12.75", "0.406", "5", "14", "9", "10", "0.375", nullptr, nullptr, "25", "0.5",
                                   "3", "750", "90"});
  shoe.insert(shoe.end(), shoeFields.begin(), shoeFields.end());
  return {
      {"wallthkin", "eng",
       {"Opt313", "presin=500", "odin=2", "strin=20000", "efacin=1", "wfacin=1", "yfacin=0.4", "tolin=12.5",
        "corin=0"},
       "Command5", "Nearest standard wall"},
      // An elbow, B31.3 and B31.1: the wall to order at each of its lines.
      {"wallthkin", "si",
       {"Opt313", "Optell", "presin=40", "odin=10", "strin=137.9", "efacin=1", "wfacin=1", "yfacin=0.4",
        "tolin=12.5", "corin=3", "radin=381"},
       "Command5", "Intrados Min wall incl. corr. and tol."},
      {"wallthkin", "eng",
       {"Opt311", "Optell", "presin=600", "odin=10", "strin=20000", "efacin=1", "yfacin=0.4",
        "tolin=12.5", "corin=0.125", "radin=15"},
       "Command5", "Extrados Min wall incl. corr. and tol."},
      {"Shoeheat", "eng", shoe, "Command2", "Temp. at shoe base plate"},
      {"EN1991", "si",
       fields(namesOf(shoeheat_wind::kWindFields),
              {"22", "100", "20", "0.05", "2", "10", "1", "0.15", "1", "1.226", "2", "219.1", "0.000015", "0.05"}),
       "Execute", "Calculated Wind Pressure"},
      {"spanchart", "si", span, "Comexec", "Fixed Ends Slope 0.093 m per 100m"},
      {"PumpEN5199", "si",
       {"Optsteel", "Option1", "pump1a1b2:picked", "Optglobal", "Optshaftx", "nbs=150", "nbd=100", "Ec=200000",
        "Eh=186000", "glfxs=-2500", "glfys=-3000", "glfzs=1500", "glmxs=1200", "glmys=900", "glmzs=-1700",
        "glfxd=1000", "glfyd=-2000", "glfzd=800", "glmxd=500", "glmyd=700", "glmzd=-600"},
       "Comexecute", "SUCTION NOZZLE OVERLOADED"},
      {"vaccol1", "eng",
       {"Optstandard", "Text1=24", "Text3=0.375", "ca=0", "tol=0", "Text2=60", "Text6=27.0", "Text5=500",
        "extpresin=15", "useri=3", "usera=2", "usery=2", "userx=0.5"},
       "Command1", "Results Acceptable"},
      {"Refractory", "eng",
       {"pdoin=10.75", "pwtin=0.365", "Epin=29.5", "rwtin=2", "rwgtin=125", "rarmin=700"}, "Commexec", "Equivalent Modulus"},
      {"teedesign", "si",
       {"dhin=219.1", "tnhin=8.18", "yhin=0.4", "EHin=1", "SHin=137.9", "tolhin=12.5", "dbin=168.3", "tnbin=7.11",
        "ybin=0.4", "ebin=1", "sbin=137.9", "tolbin=12.5", "pin=60", "cain=1.5", "betain=75", "lwbin=7.1", "win=1",
        "Optring", "drin=280", "trin=8", "lwrin=6", "srin=137.9"},
       "Cmdcalc", "Reinforcement is acceptable."},
      {"Varicomp", "si",
       {"cmdmitre", "pin=10", "dhin=610", "thin=9.52", "tolhin=12.5", "cain=1.5", "ehin=1", "shin=138", "win=1",
        "bangin=15", "bradin=1000", "mitrin=3"},
       "Command7", "Acceptable"},
      // The line blind: its minimum thickness before the note that stands
      // with it.
      {"Varicomp", "eng",
       {"cmdblind", "pin=600", "shin=20000", "ehin=1", "win=1", "tolhin=10", "cain=0.0625"},
       "Command7", "Minimum thk. t(min)", nullptr, " ", {}, "BOTH sides"},
      {"Supports", "si",
       {"pipedo=323.85", "Pipewt=17.48", "pipeca=1.5", "pres=15", "allstr=138", "trundo=168.3", "trunwt=7.11",
        "trunlen=600", "ffl=20000", "ffc=12000", "ffa=4000", "tr=0", "lw=5"},
       "Cmdcalc", "Global stress excessive."},
      {"qcalcelong", "si", {"Text1=323.9", "Text2=9.53", "Text3=200000", "Text4=0.3", "Text5=100"}, "Command1", "Elongation",
       "Varicalcs.Command6"},
      {"qcalcflg", "si",
       {"Text1=269.875", "Text2=194.84", "Text3=12", "Text4=215.9", "Text5=5.1", "Text6=248"}, "Command1", "Mfd"},
      {"qcalcinter", "si", {"Text1=730", "Text2=700", "Text3=750", "Text4=16.5", "Text5=13.0"}, "Command1", "Output"},
      {"qcalcskirt", "si", {"ambt=20", "temptop=400", "heighth=2500", "thk=12", "Option1"}, "Command1", "Average temp"},
      {"qcalcslug", "si", {"Text1=L-101", "Text2=219.1", "Text3=8.18", "Text4=10", "Text5=1000", "Text6=45"},
       "Command1", "Fr", "Varicalcs.Command3"},
      {"qcalcexp", "si", {"basetemp=20", "destemp=300", "matlist:row0"}, "Execute", "Thermal Expansion"},
      {"PSV", "si",
       {"Optsi", "Txtoutpipe=168.3", "Txtoutwall=7.11", "Text5=100", "Text3=10", "Text11=1", "Text4=10000",
        "Text6=28", "Text12=1.4", "Text7=1000", "Text14=2", "Optuserorif", "Text8=1186"},
       "Cmdcalc", "F1"},
      {"pipedata", "eng",
       {"pipelist:row40", "pwgt=490", "fwgt=62.4", "iwgt=15", "ithk=2", "cwgt=168.5", "cthk=0.04"}, "Cmdcalcwgt",
       "Net Weight", nullptr, "module running"},
      {"blindflange", "si", {"Text1=138", "Text2=138"}, "Command2", "t (design)", nullptr, " ", flangeBlind},
      {"Acousticfatigue", "si",
       {"P1=100", "P2=5", "T1=60", "T2=50", "W=60", "m=20", "kc=1.3", "d1=200", "L1=10", "d2=300", "L2=20",
        "D3=400", "L3=40", "Optnon"},
       "Command1", "SP Limit Exceeded"},
  };
}

void take(kit::Form* w, const std::string& step) {
  const QString s = QString::fromStdString(step);
  if (const qsizetype eq = s.indexOf(QLatin1Char('=')); eq > 0) {
    testkit::type(kit::control<QLineEdit>(w, s.left(eq).toLatin1().constData()), s.mid(eq + 1));
    return;
  }
  if (s.contains(QLatin1String(":row"))) {
    testkit::clickRow(kit::control<QAbstractItemView>(w, s.section(QLatin1Char(':'), 0, 0).toLatin1().constData()),
                      s.section(QLatin1String(":row"), 1).toInt());
    return;
  }
  if (s.endsWith(QLatin1String(":picked"))) {
    QWidget* p = kit::control<QWidget>(w, s.section(QLatin1Char(':'), 0, 0).toLatin1().constData());
    QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
    return;
  }
  testkit::click(kit::control<QWidget>(w, s.toLatin1().constData()));
}

// What a screen reader says as Tab brings the focus to a box (a field or a
// drop-down list), as Orca says it: the frames it enters, each by what labels
// it or else its name, summed up by the labels in it that are related to
// nothing (its text: a note, a heading over options), then the box by its
// labels and name, its description and what it holds.
QString saidOnTab(QWidget* box) {
  QStringList said;
  for (QWidget* p = box->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(p);
    if (!a) continue;
    QStringList labels;
    for (const auto& r : a->relations(QAccessible::Label)) labels << r.first->text(QAccessible::Name);
    QStringList frame{labels.isEmpty() ? a->text(QAccessible::Name) : labels.join(QLatin1Char(' '))};
    frame += testkit::frameSummary(p);
    said.prepend(frame.join(QLatin1Char(' ')).trimmed());
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
  said << kit::heardText(box);
  if (QAccessibleTextInterface* t = a->textInterface()) said << t->text(0, t->characterCount());
  else said << a->text(QAccessible::Value);
  said.removeAll(QString());
  return said.join(QLatin1Char(' '));
}

// The boxes of the window a Tab reaches.
QList<QWidget*> tabBoxes(QWidget* window) {
  QList<QWidget*> out;
  for (QWidget* w : window->findChildren<QWidget*>())
    if ((qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w)) && w->isVisible() && w->isEnabled() &&
        (w->focusPolicy() & Qt::TabFocus))
      out << w;
  return out;
}

// A box is said in under 80 characters, and a note of the frame it stands
// in, said as the Tab enters the frame, in 210 at most; a Tab into EN ISO
// 5199's loads said every value of the frame first, 2,385 in all.
constexpr qsizetype kMostSaidOnTab = 250;

// The boxes of the window a Tab reaches said longer than that.
// Or says a value of a frame it enters (heard where the value shows, and
// the frame's values, all said first, drown the box).
QStringList saidLongOnTab(QWidget* window) {
  QStringList bad;
  for (QWidget* b : tabBoxes(window)) {
    if (const QString said = saidOnTab(b); said.size() > kMostSaidOnTab)
      bad << QStringLiteral("%1/%2 said in %3 characters: \"%4...\"")
                 .arg(window->objectName(), b->objectName())
                 .arg(said.size())
                 .arg(said.left(kMostSaidOnTab));
    for (QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget()) {
      const QStringList summary = testkit::frameSummary(p);
      for (QLabel* v : p->findChildren<QLabel*>())
        if (v->isVisible() && kit::showsValue(v) && summary.contains(kit::heardText(v)))
          bad << QStringLiteral("%1/%2 says %3 \"%4\" entering %5")
                     .arg(window->objectName(), b->objectName(), v->objectName(), kit::heardText(v), p->objectName());
    }
  }
  return bad;
}

// The window of a case, opened as a user opens it, the case taken.
kit::Form* openCase(const InPlace& c) {
  app::mainMenu()->setUnits(latin(c.units));
  app::mainMenu()->setExpfrom(latin(c.expfrom));
  if (c.before) {
    c.before();
    if (testing::Test::HasFatalFailure()) return nullptr;
  }
  if (c.openedBy) {
    const QString by = latin(c.openedBy);
    kit::Form* opener = kit::Forms::load(by.section(QLatin1Char('.'), 0, 0));
    EXPECT_NE(opener, nullptr);
    if (!opener) return nullptr;
    opener->show();
    testkit::click(kit::control<QWidget>(opener, by.section(QLatin1Char('.'), 1).toLatin1().constData()));
  }
  kit::Form* w = kit::Forms::load(latin(c.window));
  EXPECT_NE(w, nullptr);
  if (!w) return nullptr;
  w->show();
  testkit::resetMessages();
  for (const std::string& s : c.steps) take(w, s);
  return w;
}

// Every box of every module window as it opens, said short as a Tab reaches
// it.
TEST(ToldAtExecuteWalk, EveryBoxOfEveryWindowIsSaidShortAsTheTabReachesIt) {
  int boxes = 0;
  testkit::walkModuleWindows([&boxes](kit::Form* f) {
    boxes += int(tabBoxes(f).size());
    const QStringList bad = saidLongOnTab(f);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
  });
  EXPECT_GT(boxes, 0);
}

TEST(ToldAtExecuteWalk, EveryWindowShowingResultsInPlaceSaysThemAtEachExecute) {
  for (const InPlace& c : cases()) {
    SCOPED_TRACE(c.window);
    kit::Form* w = openCase(c);
    if (!w) return;
    testkit::ScreenReader reader(w);
    reader.told();  // what the typing showed
    auto* execute = kit::control<QAbstractButton>(w, c.execute);
    // Pressed with the pointer, then by a screen reader's press action (it
    // clicks a moment later): the first and the next Execute alike.
    for (const bool pointer : {true, false}) {
      SCOPED_TRACE(pointer ? "clicked" : "pressed by the reader");
      if (pointer) {
        testkit::click(execute);
      } else {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(execute);
        ASSERT_TRUE(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      }
      QStringList told = reader.told();
      QTest::qWaitFor([&] { return !(told += reader.told()).isEmpty(); });
      EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().back().text.toStdString();
      // One breath carrying the verdict or note.
      EXPECT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(!told.isEmpty() && told.front().contains(latin(c.said))) << told.join(QLatin1Char('|')).toStdString();
      if (c.noteAfter && !told.isEmpty())
        EXPECT_LT(told.front().indexOf(latin(c.said)), told.front().indexOf(latin(c.noteAfter)))
            << told.front().toStdString();
    }
    // And each box of the windows on view, results shown, said short as a
    // Tab reaches it.
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible()) {
        const QStringList bad = saidLongOnTab(t);
        EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
      }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
