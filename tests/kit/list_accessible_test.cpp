// What an assistive tool is given of a list, tree or table
// (kit/ui/listaccessible.h): every question Qt's bridge asks, out of range
// and of empty lists, is answered, and the real rows stay what Qt gives.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTextEdit>
#include <QListView>
#include <QListWidget>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "kit/ui/controls.h"
#include "kit/ui/fieldaccessible.h"
#include "kit/ui/listaccessible.h"
#include "listquestions.h"

namespace {

QStringList words(int n) {
  QStringList w;
  for (int i = 0; i < n; ++i) w << QStringLiteral("row %1").arg(i);
  return w;
}

// One kind of list, tree or table, made with n rows in a window of its own.
struct ViewKind {
  const char* name;
  std::function<QAbstractItemView*(QWidget* window, int rows)> make;
};

void fillTree(QTreeWidget* t, int rows) {
  t->setColumnCount(2);
  t->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size")});
  for (int i = 0; i < rows; ++i) {
    auto* item = new QTreeWidgetItem(t, {QStringLiteral("folder %1").arg(i), QStringLiteral("%1").arg(i)});
    // Every other row has rows inside, the first of them shown.
    if (i % 2 == 0) {
      new QTreeWidgetItem(item, {QStringLiteral("file %1").arg(i), QString()});
      item->setExpanded(i == 0);
    }
  }
}

const ViewKind kKinds[] = {
    {"QListWidget",
     [](QWidget* w, int rows) {
       auto* l = new QListWidget(w);
       l->addItems(words(rows));
       return l;
     }},
    {"ListBox",
     [](QWidget* w, int rows) {
       auto* l = new kit::ListBox(w);
       l->addItems(words(rows));
       return l;
     }},
    {"QListViewOverAModel",
     [](QWidget* w, int rows) {
       auto* l = new QListView(w);
       l->setModel(new QStringListModel(words(rows), l));
       return l;
     }},
    // A list showing the rows under one row of its model (as a file list
    // shows one folder of the file system).
    {"QListViewUnderARoot",
     [](QWidget* w, int rows) {
       auto* l = new QListView(w);
       auto* m = new QStandardItemModel(l);
       for (const char* top : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"})
         m->appendRow(new QStandardItem(QString::fromLatin1(top)));
       for (const QString& r : words(rows)) m->item(1)->appendRow(new QStandardItem(r));
       l->setModel(m);
       l->setRootIndex(m->index(1, 0));
       return l;
     }},
    {"QTreeWidget",
     [](QWidget* w, int rows) {
       auto* t = new QTreeWidget(w);
       fillTree(t, rows);
       return t;
     }},
    {"QTableWidget",
     [](QWidget* w, int rows) {
       auto* t = new QTableWidget(rows, 3, w);
       for (int r = 0; r < rows; ++r)
         for (int c = 0; c < 3; ++c) t->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1.%2").arg(r).arg(c)));
       return t;
     }},
    {"QTableViewWithoutColumns",
     [](QWidget* w, int rows) {
       auto* t = new QTableView(w);
       t->setModel(new QStandardItemModel(rows, 0, t));
       return t;
     }},
    {"ComboBoxList",
     [](QWidget* w, int rows) {
       auto* c = new QComboBox(w);
       c->addItems(words(rows));
       return c->view();
     }},
};

class ListQuestions : public testing::TestWithParam<ViewKind> {
 protected:
  void SetUp() override { kit::describeListsToScreenReaders(); }
};

// Every question, of the list empty and with rows, as it shows and after it
// was refilled with fewer rows (a reader holding a row near the old end asks
// for it again).
TEST_P(ListQuestions, EveryQuestionAnsweredEmptyFullAndRefilledShorter) {
  for (int rows : {0, 1, 9}) {
    SCOPED_TRACE(rows);
    QWidget window;
    QAbstractItemView* view = GetParam().make(&window, rows);
    window.show();
    const QStringList wrong = testkit::unansweredListQuestions(view);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QLatin1Char('\n')).toStdString();
  }
  QWidget window;
  QAbstractItemView* view = GetParam().make(&window, 9);
  window.show();
  QAccessibleTableInterface* table = QAccessible::queryAccessibleInterface(view)->tableInterface();
  const int rows = table->rowCount();
  ASSERT_GT(rows, 0);
  // The last row's cell is met, then the rows go.
  table->cellAt(rows - 1, 0);
  view->model()->removeRows(0, view->model()->rowCount(view->rootIndex()) - 2, view->rootIndex());
  EXPECT_TRUE(testkit::unansweredListQuestions(view).isEmpty());
  QAccessibleInterface* gone = table->cellAt(rows - 1, 0);
  ASSERT_NE(gone, nullptr);
  ASSERT_NE(gone->tableCellInterface(), nullptr);
  EXPECT_EQ(gone->tableCellInterface()->rowExtent(), 0);
  EXPECT_FALSE(gone->tableCellInterface()->isSelected());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ListQuestions, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<ViewKind>& i) { return std::string(i.param.name); });

// The rows themselves are Qt's: a list is a list, a tree a tree and a table a
// table, named as the window names them, their cells children of theirs
// whose parent is the list a reader holds, and a row chosen through the
// interface is chosen.
TEST(ListAccessible, RealRowsAsQtGivesThem) {
  kit::describeListsToScreenReaders();
  QWidget window;
  auto* list = new QListWidget(&window);
  list->addItems(words(3));
  list->setAccessibleName(QStringLiteral("Material"));
  auto* tree = new QTreeWidget(&window);
  fillTree(tree, 3);
  auto* table = new QTableWidget(2, 2, &window);
  window.show();
  const struct {
    QAbstractItemView* view;
    QAccessible::Role role, cell;
  } cases[] = {{list, QAccessible::List, QAccessible::ListItem},
               {tree, QAccessible::Tree, QAccessible::TreeItem},
               {table, QAccessible::Table, QAccessible::Cell}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view->metaObject()->className());
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.view);
    EXPECT_EQ(a->role(), c.role);
    QAccessibleInterface* cell = a->tableInterface()->cellAt(1, 0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), c.cell);
    EXPECT_EQ(cell->parent(), a);
    EXPECT_EQ(a->child(a->indexOfChild(cell))->text(QAccessible::Name), cell->text(QAccessible::Name));
  }
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
  EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Material"));
  EXPECT_EQ(a->tableInterface()->cellAt(2, 0)->text(QAccessible::Name), QStringLiteral("row 2"));
  EXPECT_TRUE(a->tableInterface()->selectRow(1));
  EXPECT_EQ(list->currentRow() == 1 || list->item(1)->isSelected(), true);
  EXPECT_TRUE(a->tableInterface()->isRowSelected(1));
  EXPECT_EQ(a->tableInterface()->selectedCells().value(0), a->tableInterface()->cellAt(1, 0));
}

// The placeholder lives as long as the list's accessible object: dropped with
// the list, and with the object when it is made anew (as a frame swapped in
// place makes its controls), after which the new object answers as well.
TEST(ListAccessible, MissingCellGoesWithTheList) {
  kit::describeListsToScreenReaders();
  auto window = std::make_unique<QWidget>();
  auto* list = new QListWidget(window.get());
  list->addItems(words(2));
  window->show();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
  const QAccessible::Id listId = QAccessible::uniqueId(a);
  QAccessibleInterface* missing = a->tableInterface()->cellAt(5, 0);
  QAccessibleInterface* cell = a->tableInterface()->cellAt(1, 0);
  ASSERT_TRUE(missing && cell);
  const QAccessible::Id missingId = QAccessible::uniqueId(missing), cellId = QAccessible::uniqueId(cell);

  QAccessible::deleteAccessibleInterface(listId);
  EXPECT_EQ(QAccessible::accessibleInterface(missingId), nullptr);
  EXPECT_EQ(QAccessible::accessibleInterface(cellId), nullptr);
  QAccessibleInterface* anew = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(anew, nullptr);
  EXPECT_TRUE(testkit::unansweredListQuestions(list).isEmpty());
  QAccessibleInterface* anewMissing = anew->tableInterface()->cellAt(-1, 0);
  ASSERT_NE(anewMissing, nullptr);
  const QAccessible::Id anewMissingId = QAccessible::uniqueId(anewMissing);

  window.reset();
  EXPECT_EQ(QAccessible::accessibleInterface(anewMissingId), nullptr);
}

// The views whose accessible object the program puts over Qt's own: lists,
// trees, tables and text views, made in a window of their own.
std::vector<QWidget*> wrappedViews(QWidget* window) {
  std::vector<QWidget*> views;
  for (const ViewKind& k : kKinds) views.push_back(k.make(window, 3));
  auto* view = new QTextEdit(window);
  view->setPlainText(QStringLiteral("Cannot write /home/x/case.sup:\nthe folder is not there."));
  view->setReadOnly(true);
  views.push_back(view);
  views.push_back(new QPlainTextEdit(QStringLiteral("Line 7 revamp"), window));
  return views;
}

// Qt's own object under `view` beside the program's `over`, found by what
// it stands for: the cache keeps both.
QAccessible::Id qtsOwnId(QWidget* view, QAccessibleInterface* over) {
  const QAccessible::Id overId = QAccessible::uniqueId(over);
  for (QAccessible::Id id = overId - 1; id + 64 > overId; --id) {
    QAccessibleInterface* a = QAccessible::accessibleInterface(id);
    if (a && a != over && a->object() == view) return id;
  }
  return 0;
}

// As the cache empties at the end of the run it may drop Qt's object first
// and then ask the program's for its widget: the program's answers without
// reaching through to the object already freed, and is dropped cleanly.
TEST(ListAccessible, QtsObjectDroppedFirstAsTheCacheEmpties) {
  kit::describeListsToScreenReaders();
  kit::describeFieldsToScreenReaders();
  QWidget window;
  const std::vector<QWidget*> views = wrappedViews(&window);
  window.show();
  for (QWidget* view : views) {
    SCOPED_TRACE(view->metaObject()->className());
    QAccessibleInterface* over = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(over, nullptr);
    const QAccessible::Id overId = QAccessible::uniqueId(over);
    const QAccessible::Id qtId = qtsOwnId(view, over);
    ASSERT_NE(qtId, 0u) << "Qt's own object is not beside the program's";
    QAccessible::deleteAccessibleInterface(qtId);
    // What the cache asks as it drops an object with no widget given.
    EXPECT_EQ(over->object(), nullptr);
    EXPECT_FALSE(over->isValid());
    EXPECT_EQ(over->childCount(), 0);
    EXPECT_EQ(over->tableInterface(), nullptr);
    EXPECT_EQ(over->textInterface(), nullptr);
    QAccessible::deleteAccessibleInterface(overId);
    EXPECT_EQ(QAccessible::accessibleInterface(overId), nullptr);
    // Asked again, the view has a whole object anew.
    QAccessibleInterface* anew = QAccessible::queryAccessibleInterface(view);
    ASSERT_NE(anew, nullptr);
    EXPECT_EQ(anew->object(), view);
  }
}

// Run in a process of its own by the test below: the views, read as a
// screen reader reads them, are still there when the program ends.
TEST(ListAccessible, ViewsLeftForTheEndOfTheRun) {
  if (qEnvironmentVariable("KARVELL_VIEWS_AT_QUIT") != QLatin1String("1"))
    GTEST_SKIP() << "run by QuitCleanWithViewsRead only";
  kit::describeListsToScreenReaders();
  kit::describeFieldsToScreenReaders();
  // Never deleted: the program ends with them, as it ends with the windows
  // a person left open. Enough of them that the cache meets both orders.
  for (int i = 0; i < 8; ++i) {
    auto* window = new QWidget;
    for (QWidget* view : wrappedViews(window)) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
      ASSERT_NE(a, nullptr);
      if (QAccessibleTableInterface* t = a->tableInterface()) t->cellAt(0, 0);
      if (QAccessibleTextInterface* t = a->textInterface()) t->text(0, t->characterCount());
    }
    window->show();
  }
}

// The program ends cleanly, with no fault and no sanitizer report, whatever
// order Qt's cache drops the accessible objects in at the end of the run.
TEST(ListAccessible, QuitCleanWithViewsRead) {
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("KARVELL_VIEWS_AT_QUIT"), QStringLiteral("1"));
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ListAccessible.ViewsLeftForTheEndOfTheRun")});
  ASSERT_TRUE(child.waitForStarted(-1));
  ASSERT_TRUE(child.waitForFinished(-1));
  const QString said = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << said.right(3000).toStdString();
  EXPECT_EQ(child.exitCode(), 0) << said.right(3000).toStdString();
  EXPECT_TRUE(said.contains(QLatin1String("[  PASSED  ] 1 test"))) << said.right(3000).toStdString();
}

}  // namespace
