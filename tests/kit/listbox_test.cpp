// The single-choice list box: when its Click runs and which row a handler
// reads, for every way a user reaches a row; the keys that only browse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QScrollBar>
#include <QStyle>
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
    window->resize(200, 340);
    list = new kit::ListBox(window.get());
    list->setGeometry(0, 0, 200, 300);
    for (const char* r : {"first", "second", "third", "fourth", "fifth"}) list->addItem(QString::fromLatin1(r));
    other = new QLineEdit(window.get());
    other->setGeometry(0, 310, 200, 25);
    // The handler records the row it reads when it runs.
    QObject::connect(list, &kit::ListBox::Click, list, [this] { seen << list->text(); });
    QObject::connect(list, &kit::ListBox::pickChanged, list, [this] { ++changes; });
    window->show();
  }
  // The row the list marks and shows as selected.
  int selectedRow() const {
    const QList<QListWidgetItem*> s = list->selectedItems();
    return s.isEmpty() ? -1 : list->row(s.first());
  }
  std::unique_ptr<QWidget> window;
  kit::ListBox* list = nullptr;
  QLineEdit* other = nullptr;
  QStringList seen;
  int changes = 0;
};

struct Action {
  const char* name;
  std::function<void(kit::ListBox*)> act;
  QStringList seen;  // rows the handler read, one per Click
  int picked;        // listIndex() afterwards
  int selected;      // the row shown selected (and current) afterwards
};

class ListBoxActions : public ListBoxTest, public testing::WithParamInterface<Action> {};

TEST_P(ListBoxActions, HandlerRunsOnlyOnAPickAndReadsThePickedRow) {
  GetParam().act(list);
  EXPECT_EQ(seen, GetParam().seen);
  EXPECT_EQ(list->listIndex(), GetParam().picked);
  EXPECT_EQ(list->text(), GetParam().picked < 0 ? QString() : list->item(GetParam().picked)->text());
  EXPECT_EQ(selectedRow(), GetParam().selected);
  // What is shown selected is the row a screen reader is on.
  if (GetParam().selected >= 0) EXPECT_EQ(list->currentRow(), GetParam().selected);
}

void keys(kit::ListBox* l, std::initializer_list<Qt::Key> ks, Qt::KeyboardModifiers m = {}) {
  for (Qt::Key k : ks) QTest::keyClick(l, k, m);
}

INSTANTIATE_TEST_SUITE_P(
    UserAndCode, ListBoxActions,
    testing::Values(
        Action{"click", [](kit::ListBox* l) { testkit::clickRow(l, 1); }, {"second"}, 1, 1},
        Action{"click_the_chosen_row_again",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 2);
                 testkit::clickRow(l, 2);
               },
               {"third", "third"}, 2, 2},
        Action{"double_click", [](kit::ListBox* l) { testkit::doubleClickRow(l, 0); }, {"first"}, 0, 0},
        Action{"arrows_browse",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 keys(l, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up});
               },
               {"first"}, 0, 1},
        Action{"page_home_end_browse",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 1);
                 keys(l, {Qt::Key_End, Qt::Key_Home, Qt::Key_PageDown});
               },
               {"second"}, 1, 4},
        Action{"typing_a_rows_letters_browses",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 QTest::keyClicks(l, QStringLiteral("th"));
               },
               {"first"}, 0, 2},
        Action{"return_picks_the_browsed_row",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 keys(l, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
               },
               {"first", "fourth"}, 3, 3},
        Action{"keypad_enter_picks",
               [](kit::ListBox* l) {
                 keys(l, {Qt::Key_Down, Qt::Key_Down});
                 QTest::keyClick(l, Qt::Key_Enter, Qt::KeypadModifier);
               },
               {"second"}, 1, 1},
        Action{"enter_on_the_picked_row_picks_it_again",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 2);
                 keys(l, {Qt::Key_Return});
               },
               {"third", "third"}, 2, 2},
        // A space may belong to the letters typed ("1 in."): it picks nothing.
        Action{"space_marks_the_row_only",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 keys(l, {Qt::Key_Down, Qt::Key_Space});
               },
               {"first"}, 0, 1},
        Action{"a_click_picks_the_browsed_row",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 keys(l, {Qt::Key_Down});
                 testkit::clickRow(l, 1);
               },
               {"first", "second"}, 1, 1},
        Action{"escape_goes_back_to_the_picked_row",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 3);
                 keys(l, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Escape});
               },
               {"fourth"}, 3, 3},
        Action{"escape_with_nothing_picked_selects_nothing",
               [](kit::ListBox* l) { keys(l, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Escape}); }, {}, -1, -1},
        // Ctrl+click and Ctrl+Space would clear the choice: it stays, and the click is a click.
        Action{"ctrl_click_keeps_the_choice",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 1);
                 testkit::clickRow(l, 1, Qt::ControlModifier);
                 QTest::keyClick(l, Qt::Key_Space, Qt::ControlModifier);
               },
               {"second", "second"}, 1, 1},
        Action{"right_click_chooses_nothing",
               [](kit::ListBox* l) {
                 QTest::mouseClick(l->viewport(), Qt::RightButton, {}, l->visualItemRect(l->item(1)).center());
               },
               {}, -1, -1},
        Action{"click_below_the_rows",
               [](kit::ListBox* l) {
                 testkit::clickRow(l, 0);
                 QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, QPoint(10, l->viewport()->height() - 5));
               },
               {"first"}, 0, 0},
        Action{"code_selects_a_row", [](kit::ListBox* l) { l->setCurrentRow(2); }, {"third"}, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Tabbing into the list marks a row as current without choosing it; Space
// selects it and picks nothing yet; Enter picks it.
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
  EXPECT_EQ(selectedRow(), 0);
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(list->listIndex(), -1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(seen, QStringList{"first"});
}

// Leaving the list for another control puts the selection back on the picked
// row: what shows selected is what the window works with.
TEST_F(ListBoxTest, LeavingTheListAfterBrowsingShowsThePickedRow) {
  testkit::activate(window.get());
  testkit::clickRow(list, 1);
  QTest::keyClick(list, Qt::Key_Down);
  QTest::keyClick(list, Qt::Key_Down);
  ASSERT_EQ(selectedRow(), 3);
  QTest::keyClick(list, Qt::Key_Tab);
  ASSERT_TRUE(other->hasFocus());
  EXPECT_EQ(selectedRow(), 1);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(seen, QStringList{"second"});
  EXPECT_EQ(changes, 1);
}

// The row the arrows reach is the one a screen reader announces: the list's
// focus child, selected, heard by its text, while nothing is picked.
TEST_F(ListBoxTest, TheBrowsedRowIsHeard) {
  testkit::activate(window.get());
  list->setFocus(Qt::TabFocusReason);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
  ASSERT_NE(a, nullptr);
  for (int row : {1, 2}) {
    QTest::keyClick(list, Qt::Key_Down);
    QAccessibleInterface* focus = a->focusChild();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->text(QAccessible::Name), list->item(row)->text());
    EXPECT_TRUE(focus->state().focused);
    EXPECT_TRUE(focus->state().selected);
    EXPECT_EQ(selectedRow(), row);
  }
  EXPECT_TRUE(seen.isEmpty());
  EXPECT_EQ(list->listIndex(), -1);
}

// A refill leaves no row chosen and runs nothing; the picked row is gone.
TEST_F(ListBoxTest, ClearingRunsNothing) {
  testkit::clickRow(list, 1);
  list->clear();
  list->addItem(QStringLiteral("new"));
  EXPECT_EQ(seen, QStringList{"second"});
  EXPECT_EQ(list->listIndex(), -1);
  EXPECT_EQ(changes, 2);
}

}  // namespace

namespace {

// A fixed-column row wider than its list (the columns the program cuts out
// when the row is picked lie beyond the edge) is heard as a person reads it:
// the columns that show whole, apart; a column the edge cuts is not heard,
// since "1.315" cut to "1." reads as another number. The list's right edge
// falls at a place in the row counted in characters of a monospaced font.
class ListBoxHeard : public testing::Test {
 protected:
  // Column texts at characters 0-5, 10-13, 18-23 and 28-32.
  static inline const QString kRow = QStringLiteral("NPS14     150     1.315     0.56");
  void SetUp() override {
    window.resize(600, 300);
    list = new kit::ListBox(&window);
    list->setFont(QFont(QStringLiteral("Liberation Mono"), 10));
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setTextElideMode(Qt::ElideNone);
    list->addItem(kRow);
    window.show();
    QApplication::processEvents();
  }
  // The list sized so that its viewport ends `chars` characters into the
  // row's text (which starts a few pixels inside the viewport).
  void edgeAt(double chars) {
    const int chrome = list->width() - list->viewport()->width();
    const double c = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('0'));
    list->setGeometry(0, 0, chrome + kTextStart + qRound(chars * c), 200);
    QApplication::processEvents();
  }
  // What a screen reader hears of row i, through the list's accessible rows.
  QString heard(int i = 0) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    return a && a->child(i) ? a->child(i)->text(QAccessible::Name) : QStringLiteral("<no row>");
  }
  static constexpr int kTextStart = 3;  // pixels, about where the text starts
  QWidget window;
  kit::ListBox* list = nullptr;
};

TEST_F(ListBoxHeard, TheColumnsThatShowWholeApartAndNoneTheEdgeCuts) {
  const struct {
    double edge;  // characters into the row
    const char* heard;
  } cases[] = {
      {40, "NPS14, 150, 1.315, 0.56"},  // all of it
      {25.5, "NPS14, 150, 1.315"},      // the edge in the blanks after 1.315
      {20.5, "NPS14, 150"},             // 1.315 cut to "1.3": not heard
      {11.5, "NPS14"},                  // 150 cut
      {2.5, "NP"},                      // not even the first column whole: what shows of it
  };
  for (const auto& c : cases) {
    edgeAt(c.edge);
    EXPECT_EQ(heard(), QString::fromLatin1(c.heard)) << c.edge;
  }
  // What a pick reads is the row's text, whole.
  EXPECT_EQ(list->item(0)->text(), kRow);
}

// The vertical scroll bar covers the right of the rows: what lies under it
// is not heard, and is heard again once the bar goes.
TEST_F(ListBoxHeard, WhatTheScrollBarCoversIsNotHeard) {
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  const int bar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
  const double c = QFontMetricsF(list->font()).horizontalAdvance(QLatin1Char('0'));
  // Without the bar the edge lies past 1.315, with it inside 1.315.
  edgeAt(23 + bar / 2.0 / c);
  EXPECT_EQ(heard(), "NPS14, 150, 1.315");
  for (int i = 0; i < 40; ++i) list->addItem(kRow);
  QApplication::processEvents();
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(heard(0), "NPS14, 150");
  EXPECT_EQ(heard(40), "NPS14, 150");
  while (list->count() > 1) delete list->takeItem(1);
  QApplication::processEvents();
  ASSERT_FALSE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(heard(), "NPS14, 150, 1.315");
}

// Rows added or changed while the list shows are heard as they show; a list
// that scrolls sideways shows all of a row, so all of it is heard.
TEST_F(ListBoxHeard, RowsAddedOrChangedAndListsThatScrollSideways) {
  edgeAt(20.5);
  list->addItem(QStringLiteral("NPS16     300     1.500     0.75"));
  EXPECT_EQ(heard(1), "NPS16, 300");
  list->item(0)->setText(QStringLiteral("NPS2      600     2.375     0.22"));
  EXPECT_EQ(heard(0), "NPS2, 600");
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->hide();
  list->show();
  QApplication::processEvents();
  EXPECT_EQ(heard(0), "NPS2, 600, 2.375, 0.22");
}

}  // namespace
