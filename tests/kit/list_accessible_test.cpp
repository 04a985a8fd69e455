// What an assistive tool is given of a list, tree or table
// (kit/ui/listaccessible.h): every question Qt's bridge asks, out of range
// and of empty lists, is answered, and the real rows stay what Qt gives.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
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

#include "kit/ui/controls.h"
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

}  // namespace
