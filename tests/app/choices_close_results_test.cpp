// A verdict never outlives a change of option. Each module that shows results
// is opened from its main-menu row, a worked case is typed and executed, and
// then each option, check box, list and drop-down list of its input window
// that a user can reach is changed in turn, by a mouse click on it (a row of
// a list) or the arrow keys (a drop-down list), on a fresh run each time: no
// results window may stay on view, no verdict may stay in the window, and
// Print is out of use until the next Execute. A data file read after a run
// sets the choices from code: the verdict goes then too, and Execute still
// shows the results of the case read. The same holds for a digit typed into
// each numeric field and for Clear; a results window closed from its title
// bar takes Print with it unless its results stay loaded for the report, and
// the input window closed takes its results and their Print.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <map>
#include <set>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/choicewatch.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/shoeheat_wind/shoeheat.h"
#include "testkit.h"
#include "printtitles.h"
#include "kit/ui/fieldranges.h"
#include "../modules/clamp/clamp_golden.h"

// A named namespace: the unity build puts this file beside others.
namespace choicestest {

using Typed = std::vector<std::pair<const char*, const char*>>;

// What a user does in the module's window, by control names.
class User {
 public:
  explicit User(kit::Form* w) : w_(w) {}
  kit::Form* window() const { return w_; }
  void type(const char* field, const char* text) const {
    testkit::type(kit::control<QLineEdit>(w_, field), QString::fromLatin1(text));
  }
  void typeAll(const Typed& t) const {
    for (const auto& [f, v] : t) type(f, v);
  }
  void click(const char* control) const { testkit::click(kit::control<QWidget>(w_, control)); }
  // A button of another window the run opens (a Continue or OK step).
  static void clickIn(const char* window, const char* control) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    ASSERT_NE(f, nullptr) << window;
    testkit::click(kit::control<QWidget>(f, control));
  }

 private:
  kit::Form* w_;
};

struct Module {
  const char* window;  // the input window, opened through its menu row
  const char* source;  // the menu row's basis tag, where several rows open the window
  const char* units;
  std::function<void(const User&)> enter;    // the worked case's options and entries
  std::function<void(const User&)> execute;  // Execute and the steps to its verdict
  const char* print;                     // Print: "<button>" of the window, or "<window>/<button>"
  std::vector<const char*> results;      // windows whose showing is a verdict
  std::vector<const char*> shown;        // the window's result frames and labels
};

void PrintTo(const Module& m, std::ostream* os) { *os << m.window << (m.source ? m.source : ""); }

// Execute alone.
std::function<void(const User&)> press(const char* button) {
  return [button](const User& u) { u.click(button); };
}

// Every module whose menu row opens a window that shows results.
const std::vector<Module>& modules() {
  static const std::vector<Module> all = {
      {"Eqptloads", nullptr, "eng",
       [](const User& u) {
         // A vertical in-line pump, global axes, suction axis in X, + X.
         u.click("Option4");
         u.click("Option6");
         u.click("Option8");
         u.typeAll({{"sucnb", "6"}, {"disnb", "4"}, {"fxsuc", "1300"}, {"fxdis", "100"},
                    {"vecsucx", "-10"}});
       },
       press("Cmdcalc"),
       "Command1", {"apipumpout"}, {}},
      {"compressor", "nema", "eng",
       [](const User& u) {
         u.click("Opt2noz");
         u.click("Optshaftx");
         u.typeAll({{"nemafac", "1.00"}, {"nbnoz1", "4"}, {"nbnoz2", "10"}, {"noz2mx", "1500"}});
       },
       [](const User& u) {
         u.click("Cmddcalc");
         User::clickIn("nemaout", "Cmddocalc");
       },
       "Cmdprint", {"nemaout"}, {}},
      {"teedesign", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"},
                    {"tolhin", "12.5"}, {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"},
                    {"sbin", "137.9"}, {"tolbin", "12.5"}, {"pin", "60"}, {"cain", "1.5"}, {"betain", "75"},
                    {"lwbin", "7.1"}, {"win", "1"}});
         u.click("Optring");
         u.typeAll({{"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}});
       },
       press("Cmdcalc"),
       "Cmdprint", {"b313out", "centout"}, {"Label47"}},
      {"Supports", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "120"},
                    {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
                    {"ffa", "3000"}, {"tr", "0"}, {"lw", "6"}});
       },
       press("Cmdcalc"),
       "Command3", {}, {"Framelocal", "Frameglobal", "Frame6", "lblsummary1", "lblsummary2"}},
      {"ArtY5000", nullptr, "si",
       [](const User& u) {
         u.click("Optdefine");
         u.click("Optfullpen");
         u.typeAll({{"pdoin", "273.1"}, {"tpin", "9.27"},  {"cain", "1.5"},   {"mtpin", "12.5"}, {"prin", "20"},
                    {"prmaxin", "22"},  {"scpin", "138"},  {"shpin", "130"},  {"sypin", "220"},  {"ffacin", "1.0"},
                    {"tdoin", "168.3"}, {"ttin", "3.40"},  {"sctin", "138"},  {"shtin", "130"},  {"sytin", "220"},
                    {"q1sin", "1500"},  {"q2sin", "1000"}, {"wsin", "6000"},  {"mnsin", "400"},  {"mlsin", "300"},
                    {"mtsin", "100"},   {"q1oin", "2000"}, {"q2oin", "800"},  {"woin", "1500"},  {"mnoin", "600"},
                    {"mloin", "500"},   {"mtoin", "100"},  {"q1ein", "1500"}, {"q2ein", "2500"}, {"wein", "1000"},
                    {"mnein", "900"},   {"mlein", "1200"}, {"mtein", "200"},  {"mnstin", "200"}, {"mlstin", "150"},
                    {"q1min", "4000"},  {"q2min", "3500"}, {"wmin", "8500"},  {"mnmin", "1700"}, {"mlmin", "1800"},
                    {"mtmin", "400"}});
       },
       [](const User& u) {
         u.click("Commexec");
         // Back to the inputs: Print comes into use.
         User::clickIn("Y5000out", "Command1");
       },
       "Commprint", {"Y5000out", "y5000fatal"}, {}},
      {"Reducer", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
                    {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
                    {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
                    {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"},
                    {"Cwtin", "20"}});
       },
       press("Commexec"),
       "Commprint", {"Redout", "redout1"}, {}},
      {"wallthkin", nullptr, "eng",
       [](const User& u) {
         u.click("Opt313");
         u.typeAll({{"presin", "500"}, {"odin", "4"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
                    {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}});
       },
       press("Command5"),
       "Command11", {}, {"Frame4", "Frame7", "Frame8"}},
      {"Acousticfatigue", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"P1", "100"}, {"P2", "5"}, {"T1", "60"}, {"T2", "30"}, {"W", "60"}, {"m", "20"},
                    {"kc", "1.3"}, {"d1", "200"}, {"L1", "10"}, {"d2", "300"}, {"L2", "20"}, {"D3", "400"},
                    {"L3", "40"}});
         u.click("Optnon");
       },
       [](const User& u) {
         u.click("Command1");
         u.click("Comrec");
       },
       "Command6", {"Acousticfatigue2"}, {"Comrec", "Label17", "Label18", "Label19"}},
      {"Refractory", nullptr, "eng",
       [](const User& u) {
         u.typeAll({{"pdoin", "10.75"}, {"pwtin", "0.365"}, {"Epin", "29.5"}, {"rwtin", "2"}, {"rwgtin", "125"},
                    {"rarmin", "700"}});
       },
       press("Commexec"),
       "Commprint", {}, {"Frameresults"}},
      {"PSV", nullptr, "si",
       [](const User& u) {
         u.typeAll({{"Txtoutpipe", "168.3"}, {"Txtoutwall", "7.11"}, {"Text5", "100"}, {"Text3", "10"},
                    {"Text11", "1"}, {"Text4", "10000"}, {"Text6", "28"}, {"Text12", "1.4"}, {"Text7", "1000"}});
         // The orifice row by its letter, picked with the arrow keys.
         auto* orifice = kit::control<QComboBox>(u.window(), "orificebox");
         orifice->setFocus();
         const int k = orifice->findText(QStringLiteral("K"), Qt::MatchStartsWith);
         while (orifice->currentIndex() < k) QTest::keyClick(orifice, Qt::Key_Down);
         u.type("Text14", "2");
       },
       press("Cmdcalc"),
       "Cmdprint", {}, {"Framego", "Frameliq", "Framerup", "Picmach"}},
      {"clampconnin", nullptr, "eng",
       [](const User& u) {
         u.click("Optderdims");
         u.click("Optcomb");
         // Each entry finished with Enter, as the clamp window's own tests type.
         for (const auto& [f, v] : clamptest::kEnglishTyped) {
           u.type(f, v);
           QTest::keyClick(kit::control<QLineEdit>(u.window(), f), Qt::Key_Return);
         }
       },
       press("Command1"),
       "clampconnout/Command2", {"clampconnout", "clampconnaux", "clamprint"}, {}},
      {"Varicomp", nullptr, "si",
       [](const User& u) {
         u.click("cmdmitre");
         u.typeAll({{"pin", "10"}, {"dhin", "610"}, {"thin", "9.52"}, {"tolhin", "12.5"}, {"cain", "1.5"},
                    {"ehin", "1"}, {"shin", "138"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "1000"},
                    {"mitrin", "3"}});
       },
       press("Command7"),
       "Command6", {"b313mitreout", "cenmitreout", "b313redout"}, {}},
      {"PumpEN5199", nullptr, "si",
       [](const User& u) {
         u.click("Optsteel");
         u.click("Option1");
         auto* diagram = kit::control<QWidget>(u.window(), "pump1a1b2");
         QTest::mouseClick(diagram, Qt::LeftButton, {}, diagram->rect().center());
         u.click("Optglobal");
         u.click("Optshaftx");
         u.typeAll({{"nbs", "150"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "186000"}, {"glfxs", "-2500"},
                    {"glfys", "-3000"}, {"glfzs", "1500"}, {"glmxs", "1200"}, {"glmys", "900"}, {"glmzs", "-1700"},
                    {"glfxd", "1000"}, {"glfyd", "-2000"}, {"glfzd", "800"}, {"glmxd", "500"}, {"glmyd", "700"},
                    {"glmzd", "-600"}});
       },
       press("Comexecute"),
       "Commprint", {}, {"allowfxs", "allsumfs"}},
      {"vaccol1", nullptr, "eng",
       [](const User& u) {
         u.click("Optstandard");
         u.typeAll({{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"},
                    {"Text6", "27.0"}, {"Text5", "500"}, {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"},
                    {"usery", "2"}, {"userx", "0.5"}});
       },
       press("Command1"),
       "printbutton", {"diaga", "diagb", "stiff"}, {"Frame6"}},
      {"Pipeloop", nullptr, "eng",
       [](const User& u) {
         u.click("Opt90loop");
         u.typeAll({{"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"},
                    {"SHin", "20000"}, {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"},
                    {"Material", "Carbon steel"}, {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"},
                    {"indima", "150"}, {"indimb", "10"}, {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"},
                    {"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"}, {"ithk", "2"}, {"cwgt", "169"},
                    {"cthk", "0.04"}});
       },
       press("Command4"),
       "Loopin3/Hardcopy", {"Loopin3"}, {}},
      {"jacketpipe", nullptr, "eng",
       [](const User& u) {
         u.typeAll({{"jdoin", "24"}, {"cdoin", "20"}, {"jthkin", "0.375"}, {"cthkin", "0.375"}, {"ithkin", "4"},
                    {"clthkin", "0.25"}, {"jdenin", "490"}, {"cdenin", "512"}, {"idenin", "9.4"},
                    {"cldenin", "500"}, {"jcondenin", "12.5"}, {"ccondenin", "111.7"}});
       },
       press("Command1"),
       "jktpipeout/Command4", {"jktpipeout"}, {}},
      {"Shoeheat", nullptr, "eng",
       [](const User& u) {
         u.click("Option2");
         const char* const typed[14] = {"12.75", "0.406", "5", "14", "9",  "10",  "0.375",
                                        nullptr, nullptr, "25", "0.5", "3", "750", "90"};
         for (size_t i = 0; i < shoeheat_wind::kShoeFields.size(); ++i)
           if (typed[i]) u.type(shoeheat_wind::kShoeFields[i].name, typed[i]);
       },
       press("Command2"),
       "Command15", {}, {"Frame2"}},
      {"Flangeinput1", nullptr, "eng",
       [](const User& u) {
         // The ASME VIII-1 weld neck worked case, a user design.
         for (const char* c : {"Commuser", "Optwn", "Optrfflat", "Optasme", "Optpw"}) u.click(c);
         u.typeAll({{"Texta", "23"}, {"Textb", "12"}, {"Textc", "20"}, {"Textg0", "0.5"},
                    {"Textg1", "1"}, {"Textl", "3"}, {"Texth", "2.5"}, {"Textt", "2.75"}, {"Textrf", "0.0625"},
                    {"Textfd", "15"}, {"Textca", "0.0625"}, {"Textgdi", "13"}, {"Textgdo", "14.5"}, {"Textm", "3"},
                    {"Texty", "10000"}, {"Textnb", "16"}, {"Textbd", "1.125"}, {"Textba", "0.728"},
                    {"Textbhd", "1.25"}, {"Textp", "300"}, {"Textmo", "5000"}, {"Textfo", "2000"},
                    {"Textfc", "20000"}, {"Textfh", "17500"}, {"textbc", "25000"}, {"Textbh", "25000"},
                    {"Texte", "27.9"}, {"Textec", "29.4"}});
       },
       [](const User& u) {
         u.click("Commandexec");
         // The windows hung on the results: intermediate data and the
         // matching blind, calculated.
         User::clickIn("asmeout1", "Command2");
         User::clickIn("asmeout1", "Command3");
         User::clickIn("blindflange", "Command2");
       },
       "asmeout1/Command4", {"asmeout1", "asmeout2", "blindflange", "nonmand"}, {}},
      {"spanchart", nullptr, "si",
       [](const User& u) {
         u.click("Command3");  // the pocket-free sloping line
         u.typeAll({{"pipedensin", "7850"}, {"corin", "1.5"}, {"tolin", "12.5"}, {"stressin", "138"},
                    {"modin", "203000"}, {"liqdensin", "1000"}, {"insuldensin", "140"}, {"insulthkin", "50"},
                    {"claddensin", "2700"}, {"cladthkin", "0.5"}, {"dimlin", "100"}, {"dimbin", "50"},
                    {"deflin", "2.5"}, {"slpdo", "168.3"}, {"slwt", "7.11"}});
       },
       press("Comexec"),
       "hardcopyslope", {}, {"Frame9"}},
  };
  return all;
}

// Windows of the menu rows that the table leaves out, and why.
const std::map<std::string, const char*>& notInTable() {
  static const std::map<std::string, const char*> m = {
      {"EN1991", "no choice control: every input is typed"},
      {"EN15912main", "its Execute loads the value windows and computes no verdict"},
      {"pipedata", "a look-up table of pipe sizes, no verdict"},
      {"compdims", "a look-up table of component dimensions, no verdict"},
      {"valvedims", "a look-up table of valve dimensions, no verdict"},
      {"Varicalcs", "a menu of quick calculations, not a calculation"},
      {"qcalcexp", "its result sits beside its inputs and is cleared by every choice (its own window test)"},
  };
  return m;
}

// The table and the manifests agree: every window a menu row opens that shows
// results is in the table, or named above with its reason.
TEST(ChoicesCloseResultsTable, CoversEveryModuleMenuWindow) {
  std::set<std::string> inTable;
  for (const Module& m : modules()) inTable.insert(m.window);
  QStringList missing;
  for (const app::ModuleSpec& spec : app::modules()) {
    for (const app::ModuleRow& r : spec.menuRows)
      if (r.window && !inTable.count(r.window) && !notInTable().count(r.window))
        missing << QStringLiteral("%1 (%2)").arg(QString::fromLatin1(r.window), QString::fromLatin1(spec.name));
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// What is left of the last run: each results window on view, each result
// frame or label of the window showing, Print in use.
QStringList verdictLeft(const Module& m, kit::Form* w) {
  QStringList left;
  for (const char* r : m.results)
    if (kit::Form* f = kit::Forms::find(QString::fromLatin1(r)); f && f->isVisible())
      left << QStringLiteral("results window %1").arg(QString::fromLatin1(r));
  for (const char* s : m.shown) {
    QWidget* c = kit::control<QWidget>(w, s);
    const auto* l = qobject_cast<QLabel*>(c);
    if (c->isVisibleTo(w) && (!l || !l->text().trimmed().isEmpty()))
      left << QStringLiteral("%1 showing").arg(QString::fromLatin1(s));
  }
  const QString print = QString::fromLatin1(m.print);
  kit::Form* holder = print.contains(QLatin1Char('/')) ? kit::Forms::find(print.section(QLatin1Char('/'), 0, 0)) : w;
  if (holder) {
    auto* b = kit::control<QPushButton>(holder, print.section(QLatin1Char('/'), -1).toLatin1().constData());
    if (b->isVisible() && b->isEnabled()) left << QStringLiteral("Print in use");
  }
  return left;
}

const app::ModuleRow* menuRow(const Module& m) {
  for (const app::ModuleSpec& spec : app::modules())
    for (const app::ModuleRow& r : spec.menuRows)
      if (r.window && QByteArray(r.window) == m.window &&
          (!m.source || (r.source && QByteArray(r.source) == m.source)))
        return &r;
  return nullptr;
}

class ChoicesCloseResults : public testing::TestWithParam<Module> {
 protected:
  void TearDown() override { closeAll(); }
  static void closeAll() {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // The window opened from its menu row, the worked case run: its verdict
  // stands and Print is in use.
  kit::Form* openAndRun() {
    const Module& m = GetParam();
    closeAll();
    const app::ModuleRow* row = menuRow(m);
    EXPECT_NE(row, nullptr) << "no menu row opens " << m.window;
    if (!row) return nullptr;
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(m.units));
    menu->show();
    // The row's button, as the menu test opens each module.
    kit::control<QAbstractButton>(menu, row->button)->click();
    kit::Form* w = kit::Forms::find(QString::fromLatin1(m.window));
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    testkit::activate(w);
    m.enter(User(w));
    return execute(w);
  }
  // Execute: no message, and Print in use.
  kit::Form* execute(kit::Form* w) {
    const Module& m = GetParam();
    testkit::resetMessages();
    m.execute(User(w));
    QCoreApplication::processEvents();
    const bool quiet = testkit::messages().empty();
    EXPECT_TRUE(quiet) << testkit::messages().front().text.toStdString();
    const QStringList left = verdictLeft(m, w);
    const bool printable = left.contains(QStringLiteral("Print in use"));
    EXPECT_TRUE(printable) << left.join(", ").toStdString();
    return quiet && printable ? w : nullptr;
  }
};

// The change a user makes to a choice: a click on an option not chosen, on a
// check box or on another row of a list; the next entry of a drop-down list
// chosen with the arrow keys. False when the user cannot reach it or there is
// no other choice to make.
bool change(QWidget* c) {
  if (!c->isVisible() || !c->isEnabled()) return false;
  if (auto* o = qobject_cast<QAbstractButton*>(c)) {
    if (qobject_cast<kit::OptionButton*>(c) && o->isChecked()) return false;
    testkit::click(o);
    return true;
  }
  if (auto* box = qobject_cast<QComboBox*>(c)) {
    if (box->count() < 2) return false;
    box->setFocus();
    QTest::keyClick(box, box->currentIndex() + 1 < box->count() ? Qt::Key_Down : Qt::Key_Up);
    return true;
  }
  if (auto* list = qobject_cast<QListWidget*>(c)) {
    if (list->count() < 2) return false;
    const QModelIndexList sel = list->selectionModel()->selectedRows();
    testkit::clickRow(list, sel.isEmpty() ? 0 : (sel.first().row() + 1) % list->count());
    return true;
  }
  return false;
}

TEST_P(ChoicesCloseResults, EachChoiceChangedAfterExecuteLeavesNoVerdict) {
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  const int count = int(kit::resultChoices(w).size());
  ASSERT_GT(count, 0);
  int changed = 0;
  for (int i = 0; i < count; ++i) {
    w = openAndRun();
    ASSERT_NE(w, nullptr);
    QWidget* c = kit::resultChoices(w).value(i);
    ASSERT_NE(c, nullptr);
    const QString name = c->objectName() + QStringLiteral(" \"") +
                         (qobject_cast<QAbstractButton*>(c) ? qobject_cast<QAbstractButton*>(c)->text() : QString()) +
                         QLatin1Char('"');
    SCOPED_TRACE(name.toStdString());
    if (!change(c)) continue;
    ++changed;
    QCoreApplication::processEvents();
    const QStringList left = verdictLeft(GetParam(), w);
    EXPECT_TRUE(left.isEmpty()) << "left after " << name.toStdString() << ": " << left.join(", ").toStdString();
  }
  EXPECT_GT(changed, 0) << "no choice could be changed after the worked case";
}

const app::DataFileSpec* dataFileOf(const char* window) {
  for (const app::ModuleSpec& spec : app::modules())
    for (const app::DataFileSpec& d : spec.dataFiles)
      if (QByteArray(d.window) == window && d.registerRecord) return &d;
  return nullptr;
}

// Reading a data file sets the window's options from code: the verdict goes
// with them, and Execute then runs the case read, its results on view.
TEST_P(ChoicesCloseResults, ADataFileReadAfterExecuteLeavesNoVerdictAndExecuteRunsIt) {
  const app::DataFileSpec* d = dataFileOf(GetParam().window);
  if (!d) GTEST_SKIP() << "the module keeps no data file";
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  const datafiles::Record* r = datafiles::findRecord(QString::fromLatin1(d->code));
  ASSERT_NE(r, nullptr);
  const QByteArray name = QByteArray("case.") + d->code;
  const QString path = testkit::saveRecordFile(*r, name.constData());
  ASSERT_EQ(datafiles::loadRecord(*r, path), QString());
  QCoreApplication::processEvents();
  const QStringList left = verdictLeft(GetParam(), w);
  EXPECT_TRUE(left.isEmpty()) << "left after the file was read: " << left.join(", ").toStdString();
  EXPECT_NE(execute(w), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modules, ChoicesCloseResults, testing::ValuesIn(modules()),
                         [](const testing::TestParamInfo<Module>& i) {
                           return std::string(i.param.window) + (i.param.source ? i.param.source : "");
                         });

}  // namespace choicestest

namespace choicestest {

// Windows that stay with Print in use once a change of the kind named has
// closed them, because what Print prints does not come from them.
const std::map<std::string, const char*>& printWithoutTheWindow() {
  static const std::map<std::string, const char*> m = {
      {"b313out", "the tee report prints the last complete Execute's result, kept by the input window"},
      {"centout", "the tee report prints the last complete Execute's result, kept by the input window"},
      {"blindflange", "the flange report prints the matching blind only while its window is loaded"},
  };
  return m;
}

// A numeric field typed into after Execute: one more digit at its end.
TEST_P(ChoicesCloseResults, EachNumericFieldTypedAfterExecuteLeavesNoVerdict) {
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  QList<QByteArray> fields;
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    const kit::Quantity q = kit::fieldRange(e).quantity;
    if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && q != kit::Quantity::None && q != kit::Quantity::Text)
      fields << e->objectName().toLatin1();
  }
  ASSERT_FALSE(fields.isEmpty());
  QStringList stale;
  for (const QByteArray& name : fields) {
    w = openAndRun();
    ASSERT_NE(w, nullptr);
    auto* f = kit::control<QLineEdit>(w, name.constData());
    if (!f->isVisible() || !f->isEnabled()) continue;  // the worked case hid it
    f->setFocus();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    QCoreApplication::processEvents();
    if (const QStringList left = verdictLeft(GetParam(), w); !left.isEmpty())
      stale << QString::fromLatin1(name) + QStringLiteral(": ") + left.join(", ");
  }
  EXPECT_TRUE(stale.isEmpty()) << stale.join("\n").toStdString();
}

// A title or description typed after Execute is no input of the verdict:
// the results, the windows opened from them and Print all stand, and the
// page prints the title as it stands when Print is pressed.
TEST_P(ChoicesCloseResults, ATitleTypedAfterExecuteClosesNothing) {
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  QList<QByteArray> titles;
  for (QLineEdit* e : w->findChildren<QLineEdit*>())
    if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && kit::fieldRange(e).quantity == kit::Quantity::Text &&
        e->objectName().contains(QLatin1String("titl"), Qt::CaseInsensitive))
      titles << e->objectName().toLatin1();
  if (titles.isEmpty()) GTEST_SKIP() << "the window has no title box (its print asks for the titles)";
  const QStringList before = verdictLeft(GetParam(), w);
  for (const QByteArray& name : titles) {
    auto* f = kit::control<QLineEdit>(w, name.constData());
    f->setFocus();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClicks(f, QStringLiteral(" rev. B"));
    QCoreApplication::processEvents();
    EXPECT_EQ(verdictLeft(GetParam(), w), before) << "after a title typed into " << name.constData();
  }
}

TEST_P(ChoicesCloseResults, ClearAfterExecuteLeavesNoVerdict) {
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  QPushButton* clear = nullptr;
  for (QPushButton* b : w->findChildren<QPushButton*>())
    if (b->isVisible() && b->text().trimmed().compare(QLatin1String("Clear"), Qt::CaseInsensitive) == 0) clear = b;
  if (!clear) GTEST_SKIP() << "the window has no Clear";
  testkit::click(clear);
  QCoreApplication::processEvents();
  const QStringList left = verdictLeft(GetParam(), w);
  EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

// A results window closed from its title bar either stays loaded (hidden,
// its results kept for the report) or takes Print with it: a report read
// from a window loaded again would print it empty.
TEST_P(ChoicesCloseResults, AResultsWindowClosedTakesPrintOrKeepsItsResults) {
  int closed = 0;
  for (const char* r : GetParam().results) {
    kit::Form* w = openAndRun();
    ASSERT_NE(w, nullptr);
    kit::Form* f = kit::Forms::find(QString::fromLatin1(r));
    if (!f || !f->isVisible()) continue;
    SCOPED_TRACE(r);
    ++closed;
    testkit::closeFromTitleBar(f);
    QCoreApplication::processEvents();
    if (kit::Forms::isLoaded(QString::fromLatin1(r)) || printWithoutTheWindow().count(r)) continue;
    const QStringList left = verdictLeft(GetParam(), w);
    EXPECT_FALSE(left.contains(QStringLiteral("Print in use"))) << left.join(", ").toStdString();
  }
  if (!closed) GTEST_SKIP() << "no results window on view after Execute";
}

// The input window closed from its title bar (its quit question answered
// Yes) takes its results windows and the Print of a results window with it.
TEST_P(ChoicesCloseResults, ClosingTheWindowTakesItsResultsAndPrint) {
  const Module& m = GetParam();
  kit::Form* w = openAndRun();
  ASSERT_NE(w, nullptr);
  testkit::closeFromTitleBar(w);
  QCoreApplication::processEvents();
  EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(m.window)));
  QStringList left;
  for (const char* r : m.results)
    if (kit::Form* f = kit::Forms::find(QString::fromLatin1(r)); f && f->isVisible()) left << r;
  const QString print = QString::fromLatin1(m.print);
  if (print.contains(QLatin1Char('/')))
    if (kit::Form* h = kit::Forms::find(print.section(QLatin1Char('/'), 0, 0)); h && h->isVisible()) left << print;
  if (QByteArray(m.window) == "jacketpipe") {
    // Its results window stays by design; its Print then prints nothing and
    // says why.
    ASSERT_EQ(left, QStringList({"jktpipeout", "jktpipeout/Command4"}));
    testkit::resetMessages();
    User::clickIn("jktpipeout", "Command4");
    ASSERT_EQ(testkit::messages().size(), 1U);
    EXPECT_EQ(testkit::messages()[0].text, QStringLiteral("Execute the calculation before printing."));
    return;
  }
  EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

}  // namespace choicestest
