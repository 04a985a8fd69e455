// The trunnion's result frames driven by keys alone: "Global" and "Local"
// swap their frames in place and hand the focus to each other, so a second
// press swaps back and none runs Execute.
#include "supports_fixture.h"

namespace {

class SupportKeys : public SupportWindow {
 protected:
  bool tabTo(const char* name) { return testkit::tabTo(w, name); }
  // Each box reached by Tab, its text selected and typed over.
  void typeByKeys(const Entries& entries) {
    for (const auto& [n, v] : entries) {
      ASSERT_TRUE(tabTo(n)) << n;
      testkit::pressKey(w, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(w->focusWidget(), QString::fromLatin1(v));
    }
  }
  void expectFocusShowing() const {
    QWidget* now = w->focusWidget();
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(now->isVisible() && now->isEnabled()) << focused().toStdString();
  }
};

TEST_F(SupportKeys, GlobalAndLocalHandTheFocusToEachOtherAndRunNoExecute) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
    SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
    open("eng");
    testkit::activate(w);
    typeByKeys(trunnionEng());
    ASSERT_TRUE(tabTo("Cmdcalc"));
    testkit::pressKey(w, key);
    ASSERT_TRUE(testkit::messages().empty());
    ASSERT_TRUE(shown("Framelocal"));
    // Execute fills the value display; gone, it comes back only with another run.
    kit::Forms::unload(QStringLiteral("check"));

    ASSERT_TRUE(tabTo("Cmdglobal"));
    testkit::pressKey(w, key);
    EXPECT_TRUE(shown("Frameglobal"));
    EXPECT_FALSE(shown("Framelocal"));
    EXPECT_EQ(focused(), "Cmdlocal");
    expectFocusShowing();

    testkit::pressKey(w, key);
    EXPECT_TRUE(shown("Framelocal"));
    EXPECT_FALSE(shown("Frameglobal"));
    EXPECT_EQ(focused(), "Cmdglobal");
    expectFocusShowing();

    testkit::pressKey(w, key);
    EXPECT_TRUE(shown("Frameglobal"));
    EXPECT_EQ(focused(), "Cmdlocal");
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("check")));
    EXPECT_TRUE(testkit::messages().empty());
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

}  // namespace
