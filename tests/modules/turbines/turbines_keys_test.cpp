// The equivalent-diameter step of the NEMA results driven by keys: Continue
// hides its frame as it is pressed. Refused, the frame is back and so is the
// focus, on Continue; taken, the focus goes on to the next control in order.
#include "turbines_window_fixture.h"

namespace {

class TurbineKeys : public TurbineWindow {
 protected:
  // By name, readable in a failure.
  static std::string focusName() {
    QWidget* f = outWin()->focusWidget();
    return f ? f->objectName().toStdString() : "(nothing)";
  }
  static bool tabTo(const char* name) { return testkit::tabTo(outWin(), name); }
  static void typeDc(const char* v) {
    ASSERT_TRUE(tabTo("dcequiv"));
    testkit::pressKey(outWin(), Qt::Key_A, Qt::ControlModifier);
    if (*v) QTest::keyClicks(outWin()->focusWidget(), QString::fromLatin1(v));
    else testkit::pressKey(outWin(), Qt::Key_Delete);
  }
};

TEST_F(TurbineKeys, ContinueBySpaceKeepsTheFocusInSight) {
  open("eng");
  n1();
  click("Cmddcalc");
  ASSERT_NE(outWin(), nullptr);
  testkit::activate(outWin());
  typeDc("1e308");
  ASSERT_TRUE(tabTo("Cmddocalc"));
  testkit::resetMessages();
  testkit::pressKey(outWin(), Qt::Key_Space);
  // Refused by its band: the cursor goes into the field, in sight.
  EXPECT_EQ(texts(), std::vector<QString>{"Fatal Error - User entered value Dc: value out of range (0 <= value <= 400 in.)."});
  EXPECT_TRUE(outShown("Frame11"));
  EXPECT_EQ(focusName(), "dcequiv");
  typeDc("");
  ASSERT_TRUE(tabTo("Cmddocalc"));
  testkit::pressKey(outWin(), Qt::Key_Space);
  EXPECT_FALSE(outShown("Frame11"));
  EXPECT_EQ(out("Label33"), " 10.4721");
  // The one Tab stop the results then show.
  EXPECT_EQ(focusName(), "Cmdinput");
}

}  // namespace
