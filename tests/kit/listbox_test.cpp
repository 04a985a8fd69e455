// The single-choice list box: when its Click runs and which row a handler
// reads, for every way a user reaches a row.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "kit/ui/controls.h"
#include "testkit.h"

namespace {

class ListBoxTest : public testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<QWidget>();
    window->resize(200, 300);
    list = new kit::ListBox(window.get());
    list->setGeometry(0, 0, 200, 300);
    for (const char* r : {"first", "second", "third"}) list->addItem(QString::fromLatin1(r));
    // The handler records the row it reads when it runs.
    QObject::connect(list, &kit::ListBox::Click, list, [this] { seen << list->text(); });
    window->show();
  }
  std::unique_ptr<QWidget> window;
  kit::ListBox* list = nullptr;
  QStringList seen;
};

struct Action {
  const char* name;
  std::function<void(kit::ListBox*)> act;
  QStringList seen;  // rows the handler read, one per Click
  int chosen;        // the selected row afterwards
};

class ListBoxActions : public ListBoxTest, public testing::WithParamInterface<Action> {};

TEST_P(ListBoxActions, HandlerRunsOnceAndReadsTheChosenRow) {
  GetParam().act(list);
  EXPECT_EQ(seen, GetParam().seen);
  EXPECT_EQ(list->listIndex(), GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    UserAndCode, ListBoxActions,
    testing::Values(
        Action{"click", [](kit::ListBox* l) { testkit::clickRow(l, 1); }, {"second"}, 1},
        Action{"click_the_chosen_row_again",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 2);
                 testkit::clickRow(l, 2);
               },
               {"third", "third"}, 2},
        Action{"double_click", [](kit::ListBox* l) { testkit::doubleClickRow(l, 0); }, {"first"}, 0},
        Action{"arrow_keys",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 QTest::keyClick(l, Qt::Key_Down);
                 QTest::keyClick(l, Qt::Key_Down);
                 QTest::keyClick(l, Qt::Key_Up);
               },
               {"first", "second", "third", "second"}, 1},
        // Ctrl+click and Ctrl+Space would clear the choice: it stays, and the click is a click.
        Action{"ctrl_click_keeps_the_choice",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 1);
                 testkit::clickRow(l, 1, Qt::ControlModifier);
                 QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
               },
               {"second", "second"}, 1},
        Action{"right_click_chooses_nothing",
               [](kit::ListBox* l) {
                 QTest::mouseClick(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->item(1)).center());
               },
               {}, -1},
        Action{"click_below_the_rows",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->viewport()->height() - 5));
               },
               {"first"}, 0},
        Action{"code_selects_a_row", [](kit::ListBox* l) { l->setCurrentRow(2); }, {"third"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Tabbing into the list marks a row as current without choosing it.
TEST_F(ListBoxTest, FocusAloneChoosesNothing) {
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  list->clearFocus();
  list->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(list->currentRow(), 0);  // the view marks its first row
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(list->listIndex(), -1);
  EXPECT_EQ(list->text(), "");
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(seen, QStringList{list->item(list->currentRow())->text()});
}

// A refill leaves no row chosen and runs nothing.
TEST_F(ListBoxTest, ClearingRunsNothing) {
  testkit::clickRow(list, 1);
  list->clear();
  list->addItem(QStringLiteral("new"));
  EXPECT_EQ(seen, QStringList{"second"});
  EXPECT_EQ(list->listIndex(), -1);
}

}  // namespace

namespace {

// A fixed-column row wider than its list (the columns the program cuts out
// when the row is picked lie beyond the edge) is heard as it shows: the
// columns inside the list, apart, and nothing of the hidden ones.
TEST(ListBoxHeard, ARowIsHeardAsItShowsItsColumnsApart) {
  QWidget window;
  window.resize(400, 200);
  auto* list = new kit::ListBox(&window);
  list->setGeometry(0, 0, 120, 200);
  const QString row = QStringLiteral("1/2   150   3.50") + QString(60, QLatin1Char(' ')) + QStringLiteral("9999.99 8888.88");
  list->addItem(row);
  window.show();
  QApplication::processEvents();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(a, nullptr);
  QString heard;
  for (int i = 0; i < a->childCount(); ++i)
    if (a->child(i)->text(QAccessible::Name).startsWith(QStringLiteral("1/2"))) heard = a->child(i)->text(QAccessible::Name);
  EXPECT_EQ(heard.toStdString(), "1/2, 150, 3.50");
  // Rows added while the list shows are heard the same way; the row's text
  // (what a pick reads) is untouched.
  list->addItem(QStringLiteral("3/4   300   4.62") + QString(60, QLatin1Char(' ')) + QStringLiteral("7777.77"));
  EXPECT_EQ(list->item(1)->data(Qt::AccessibleTextRole).toString().toStdString(), "3/4, 300, 4.62");
  EXPECT_EQ(list->item(0)->text(), row);
}

}  // namespace
