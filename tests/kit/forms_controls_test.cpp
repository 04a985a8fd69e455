#include <gtest/gtest.h>

#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>

#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

class ProbeForm : public kit::Form {
 public:
  static constexpr const char* kName = "probeform";
  ProbeForm() : kit::Form(QString::fromLatin1(kName)) {
    label = new QLabel(QStringLiteral("design"), this);
    a = new kit::OptionButton(QStringLiteral("A"), this);
    b = new kit::OptionButton(QStringLiteral("B"), this);
    check = new kit::CheckBox(QStringLiteral("C"), this);
    text = new QLineEdit(this);
    connect(a, &kit::OptionButton::Click, this, [this] { log += "a"; });
    connect(b, &kit::OptionButton::Click, this, [this] { log += "b"; });
    connect(check, &kit::CheckBox::Click, this, [this] { log += "c"; });
    connect(text, &QLineEdit::textChanged, this, [this] { log += "t"; });
  }
  void formLoad() override { ++loads; }
  bool queryUnload(CloseReason) override { return allowClose; }
  void formUnload() override { ++unloads; }

  QLabel* label;
  kit::OptionButton* a;
  kit::OptionButton* b;
  kit::CheckBox* check;
  QLineEdit* text;
  QString log;
  int loads = 0;
  int unloads = 0;
  bool allowClose = true;
};

TEST(FormsTest, OneInstanceCreatedOnFirstUseAndFreshAfterUnload) {
  auto* f = kit::form<ProbeForm>();
  EXPECT_EQ(f->loads, 1);
  EXPECT_EQ(kit::form<ProbeForm>(), f);  // loading a loaded window does nothing
  EXPECT_EQ(f->loads, 1);
  f->label->setText(QStringLiteral("changed"));
  QPointer<ProbeForm> old = f;
  kit::Forms::unload(f);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("probeform")));
  testkit::flushDeletes();
  EXPECT_TRUE(old.isNull());
  auto* again = kit::form<ProbeForm>();
  EXPECT_EQ(again->label->text(), "design");
}

TEST(FormsTest, QueryUnloadCanKeepTheWindow) {
  auto* f = kit::form<ProbeForm>();
  f->show();
  f->allowClose = false;
  f->close();
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("probeform")));
  EXPECT_EQ(f->unloads, 0);
  f->allowClose = true;
  f->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("probeform")));
}

TEST(FormsTest, FactoryByName) {
  kit::Forms::registerFactory(QStringLiteral("probe2"), [] { return new ProbeForm; });
  auto* f = kit::Forms::load(QStringLiteral("probe2"));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->objectName(), "probe2");
  EXPECT_EQ(kit::Forms::find(QStringLiteral("probe2")), f);
  EXPECT_EQ(kit::Forms::load(QStringLiteral("nothing")), nullptr);
}

TEST(ControlsTest, OptionClickRunsOnlyWhenItBecomesChosen) {
  auto* f = kit::form<ProbeForm>();
  f->a->setValue(true);
  f->a->setValue(true);   // already chosen: nothing
  f->b->setValue(true);   // clears a, runs b
  f->b->setValue(false);  // false runs nothing and leaves none chosen
  EXPECT_EQ(f->log, "ab");
  EXPECT_FALSE(f->a->value());
  EXPECT_FALSE(f->b->value());
  f->a->click();          // a user's click
  EXPECT_EQ(f->log, "aba");
}

TEST(ControlsTest, CheckBoxAndTextRunHandlersWhenSetFromCode) {
  auto* f = kit::form<ProbeForm>();
  f->check->setValue(1);
  EXPECT_EQ(f->check->value(), 1);
  f->check->setValue(2);
  EXPECT_EQ(f->check->value(), 2);
  f->text->setText(QStringLiteral("12"));
  EXPECT_EQ(f->log, "cct");
}

// Each way a check box's value changes runs its handler once: a click, Space,
// a screen reader's toggle, code that sets the state; setValue runs it even
// when the value stays.
TEST(ControlsTest, CheckBoxRunsItsHandlerOnEveryChangeOfValue) {
  auto* f = kit::form<ProbeForm>();
  f->show();
  testkit::click(f->check);
  EXPECT_EQ(f->log, "c");
  f->check->setFocus();
  QTest::keyClick(f->check, Qt::Key_Space);
  EXPECT_EQ(f->check->value(), 0);
  EXPECT_EQ(f->log, "cc");
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f->check);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->actionInterface(), nullptr);
  a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(f->check->value(), 1);
  EXPECT_EQ(f->log, "ccc");
  f->check->setChecked(false);
  EXPECT_EQ(f->log, "cccc");
  f->check->setValue(0);
  EXPECT_EQ(f->log, "ccccc");
  kit::Forms::unload(f);
}

// A screen reader's Toggle on an option does what a click on it does: an
// option not chosen is chosen, its handler run once; the chosen option stays
// chosen, runs no handler, and is clicked as a mouse click on it is (a
// window that lays itself out again on that click hears it).
TEST(ControlsTest, ToggleOnAnOptionActsAsAClick) {
  auto* f = kit::form<ProbeForm>();
  f->show();
  testkit::click(f->a);
  f->log.clear();
  const auto toggle = [](QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(i, nullptr);
    ASSERT_NE(i->actionInterface(), nullptr);
    i->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
  };
  struct Way {
    const char* name;
    std::function<void(kit::OptionButton*)> act;
  };
  const Way ways[] = {{"click", [](kit::OptionButton* o) { testkit::click(o); }},
                      {"toggle", [&toggle](kit::OptionButton* o) { toggle(o); }}};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    f->a->setValue(true);
    f->log.clear();
    QSignalSpy chosenClicked(f->a, &QAbstractButton::clicked), otherClicked(f->b, &QAbstractButton::clicked);
    way.act(f->a);
    EXPECT_TRUE(f->a->value());
    EXPECT_EQ(f->log, "");
    EXPECT_EQ(chosenClicked.count(), 1);
    way.act(f->b);
    EXPECT_TRUE(f->b->value());
    EXPECT_FALSE(f->a->value());
    EXPECT_EQ(f->log, "b");
    EXPECT_EQ(otherClicked.count(), 1);
  }
  kit::Forms::unload(f);
}

// Tab reaches the option group at its chosen option and leaves it next.
TEST(ControlsTest, TabStopsAtTheChosenOptionOnly) {
  auto* f = kit::form<ProbeForm>();
  f->show();
  testkit::click(f->b);
  f->text->setFocus();
  testkit::pressKey(f, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->b);
  testkit::pressKey(f, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), f->check);
  testkit::pressKey(f, Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), f->b);
  EXPECT_EQ(f->a->focusPolicy(), Qt::ClickFocus);
  // With none chosen, Tab stops at each option.
  f->b->setValue(false);
  EXPECT_EQ(f->a->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(f->b->focusPolicy(), Qt::StrongFocus);
  kit::Forms::unload(f);
}

TEST(TwipsTest, FifteenTwipsAPixelAt96Dpi) {
  EXPECT_DOUBLE_EQ(kit::twipsPerPixelX(), 15.0);
  EXPECT_EQ(kit::twipsToPixelsX(1440), 96);
  EXPECT_DOUBLE_EQ(kit::pixelsToTwipsY(10), 150.0);
  EXPECT_GT(kit::screenWidthTwips(), 0.0);
}

}  // namespace
