// The window kit's rule for choices: every option, check box, list and
// drop-down list of an input window runs the window's results closer when its
// value changes, by a user's click or key and by code; push buttons and
// fields do not; a second call connects only what was made since.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "kit/ui/choicewatch.h"
#include "kit/ui/controls.h"
#include "testkit.h"

namespace {

class ChoiceWatch : public testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<QWidget>();
    w->resize(400, 400);
    a = new kit::OptionButton(QStringLiteral("A"), w.get());
    b = new kit::OptionButton(QStringLiteral("B"), w.get());
    b->move(0, 30);
    check = new kit::CheckBox(QStringLiteral("Tick"), w.get());
    check->move(0, 60);
    list = new kit::ListBox(w.get());
    list->setGeometry(0, 90, 200, 100);
    list->addItems({QStringLiteral("one"), QStringLiteral("two")});
    combo = new QComboBox(w.get());
    combo->setGeometry(0, 200, 200, 25);
    combo->addItems({QStringLiteral("x"), QStringLiteral("y")});
    button = new QPushButton(QStringLiteral("Go"), w.get());
    button->setGeometry(0, 240, 80, 25);
    field = new QLineEdit(w.get());
    field->setGeometry(0, 280, 80, 25);
    w->show();
    kit::closeResultsOnChoice(w.get(), [this] { ++closed; });
  }
  std::unique_ptr<QWidget> w;
  kit::OptionButton *a = nullptr, *b = nullptr;
  kit::CheckBox* check = nullptr;
  kit::ListBox* list = nullptr;
  QComboBox* combo = nullptr;
  QPushButton* button = nullptr;
  QLineEdit* field = nullptr;
  int closed = 0;
};

TEST_F(ChoiceWatch, TheChoicesAreTheOptionsCheckBoxesListsAndDropDownLists) {
  const QWidgetList choices = kit::resultChoices(w.get());
  EXPECT_EQ(choices.size(), 5);
  for (QWidget* c : std::initializer_list<QWidget*>{a, b, check, list, combo}) EXPECT_TRUE(choices.contains(c));
}

TEST_F(ChoiceWatch, EachUserChangeClosesTheResults) {
  testkit::click(a);
  EXPECT_GE(closed, 1);
  closed = 0;
  testkit::click(b);  // one option off, the other on
  EXPECT_GE(closed, 1);
  closed = 0;
  testkit::click(check);
  EXPECT_EQ(closed, 1);
  closed = 0;
  testkit::clickRow(list, 1);
  EXPECT_EQ(closed, 1);
  closed = 0;
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  EXPECT_EQ(closed, 1);
  closed = 0;
  testkit::click(button);
  testkit::type(field, QStringLiteral("12"));
  EXPECT_EQ(closed, 0);
}

// A list's choice is its picked row: browsing with the arrows leaves the
// results, Enter on another row closes them, Enter on the same row does not.
TEST_F(ChoiceWatch, AListClosesTheResultsOnAPickNotWhileBrowsed) {
  testkit::clickRow(list, 1);
  closed = 0;
  QTest::keyClick(list, Qt::Key_Up);
  EXPECT_EQ(closed, 0);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(closed, 1);
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(closed, 1);
}

// A data file read or another option's handler sets choices from code: the
// results go then too, a check box turned greyed included.
TEST_F(ChoiceWatch, ChangesFromCodeCloseTheResultsToo) {
  const std::function<void()> changes[] = {
      [this] { b->setValue(true); },   [this] { b->setValue(false); }, [this] { check->setValue(2); },
      [this] { check->setValue(0); },  [this] { list->setCurrentRow(0); }, [this] { combo->setCurrentIndex(1); }};
  for (const auto& change : changes) {
    closed = 0;
    change();
    EXPECT_GE(closed, 1);
  }
}

TEST_F(ChoiceWatch, ASecondCallConnectsOnlyTheChoicesMadeSince) {
  auto* later = new kit::CheckBox(QStringLiteral("Later"), w.get());
  later->move(200, 0);
  later->show();
  kit::closeResultsOnChoice(w.get(), [this] { closed += 100; });
  testkit::click(check);
  EXPECT_EQ(closed, 1);
  closed = 0;
  testkit::click(later);
  EXPECT_EQ(closed, 100);
}

}  // namespace
