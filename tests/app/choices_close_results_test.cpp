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
#include "workedmodules.h"
#include "kit/ui/fieldranges.h"
#include "../modules/clamp/clamp_golden.h"

// A named namespace: the unity build puts this file beside others.
namespace choicestest {

using testkit::worked::menuRow;
using testkit::worked::Module;
using testkit::worked::modules;
using testkit::worked::User;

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
