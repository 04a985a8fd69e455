// The flange design window's messages as a screen reader meets them after a
// click on Execute: a refusal holds the focus while it shows and the cursor
// goes to the field it names once it is answered; the "Non-Mandatory
// Warnings" window opened by a run takes the focus over the results.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "design_window_fixture.h"
#include "pressduringwait.h"

namespace flangefocus {

class FlangeFocus : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    unloadAll();
  }
};

// A band refusal of a clicked Execute holds the focus while it shows; the
// cursor is in the field once it is answered.
TEST_F(FlangeFocus, RefusalHoldsTheFocusThenTheFieldHasIt) {
  enter(hand::byName("FlatPlateSeating"));
  type("Textm", QStringLiteral("1e300"));
  testkit::activate(w);
  const QString box = testkit::expectRefusalFocus(button("Flangeinput1", "Commandexec"), w->cell(QStringLiteral("Textm")));
  EXPECT_TRUE(box.startsWith(QStringLiteral("Fatal Error - Factor m: value out of range"))) << box.toStdString();
}

// The warnings of a run (the rigidity index over 1.0 of a flat plate at
// gasket seating) open over its results as the active window, their OK
// holding the focus, so a screen reader reads them as they open.
TEST_F(FlangeFocus, WarningsWindowTakesTheFocusOverTheResults) {
  enter(hand::byName("FlatPlateSeating"));
  testkit::activate(w);
  click("Commandexec");
  QTest::qWait(50);
  kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
  kit::Form* out = kit::Forms::find(QStringLiteral("asmeout1"));
  ASSERT_TRUE(warn && warn->isVisible() && out && out->isVisible());
  EXPECT_EQ(QApplication::activeWindow(), warn);
  EXPECT_EQ(QApplication::focusWidget(), button("nonmand", "Command1"));
}

}  // namespace flangefocus
