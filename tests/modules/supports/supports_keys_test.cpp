// The trunnion's result frames driven by keys alone: "Global" swaps its
// frame for the global one and hands the focus on to the next control in
// order, so a second Space does not run Execute.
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

TEST_F(SupportKeys, GlobalBySpaceFocusesLocalAndASecondSpaceRunsNoExecute) {
  open("eng");
  testkit::activate(w);
  typeByKeys(trunnionEng());
  ASSERT_TRUE(tabTo("Cmdcalc"));
  testkit::pressKey(w, Qt::Key_Space);
  ASSERT_TRUE(testkit::messages().empty());
  ASSERT_TRUE(shown("Framelocal"));
  // Execute fills the value display; gone, it comes back only with another run.
  kit::Forms::unload(QStringLiteral("check"));

  ASSERT_TRUE(tabTo("Cmdglobal"));
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_TRUE(shown("Frameglobal"));
  EXPECT_FALSE(shown("Framelocal"));
  EXPECT_EQ(focused(), "Cmdlocal");
  expectFocusShowing();

  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_TRUE(shown("Framelocal"));
  EXPECT_FALSE(shown("Frameglobal"));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("check")));
  EXPECT_TRUE(testkit::messages().empty());
  expectFocusShowing();
}

}  // namespace
