// The user-factor pass driven by keys: Continue hides its frame as it is
// pressed. Refused, the focus is on the factor box to type into; taken, the
// focus goes on to the next control in Tab order, never nowhere.
#include "external_window_fixture.h"

namespace {

class ExternalKeys : public ExternalWindow {
 protected:
  bool tabTo(const char* name) { return testkit::tabTo(w, name); }
};

TEST_F(ExternalKeys, ContinueBySpaceLeavesTheFocusWhereTheNextKeyBelongs) {
  open("eng");
  testkit::activate(w);
  choose("Optuserab");
  plainPipe();
  type("Text13", "SA-106 B");
  click("Command1");
  ASSERT_TRUE(shown("Frame9"));
  // Factor B still empty: refused, the frame stays and the box takes the keys.
  ASSERT_TRUE(tabTo("Continue"));
  testkit::resetMessages();
  testkit::pressKey(w, Qt::Key_Space);
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Required data not entered !");
  EXPECT_TRUE(shown("Frame9"));
  EXPECT_EQ(focusName(), "Text10");
  testkit::pressKey(w, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->focusWidget(), QStringLiteral("10000"));
  ASSERT_TRUE(tabTo("Continue"));
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_FALSE(shown("Frame9"));
  EXPECT_TRUE(shown("Frame6"));
  // The Tab stop after Continue: the title line below the window's fields.
  EXPECT_EQ(focusName(), "Text11");
}

}  // namespace
