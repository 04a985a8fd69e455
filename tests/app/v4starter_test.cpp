// The start-up window: its two choices.
#include <QApplication>

#include "app/v4starter.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "shellfixture.h"

namespace {

class StarterTest : public ShellTest {
 protected:
  v4starter* starter() {
    auto* s = kit::form<v4starter>();
    s->show();
    return s;
  }
  void choose(v4starter* s, const char* option) { part<kit::OptionButton>(s, option)->setValue(true); }
};

TEST_F(StarterTest, CentredAboveTheMiddleOfTheScreen) {
  v4starter* s = starter();
  EXPECT_EQ(s->windowTitle(), "Karvell Version 4.00");
  EXPECT_EQ(part<QLabel>(s, "Label1")->text(), "KARVELL Version 4");
  EXPECT_EQ(part<QLabel>(s, "Label6")->text(),
            "Karvell requires input data numerics to be in standard decimal format, e.g. 123456.789");
  EXPECT_NEAR(s->leftTwips(), (kit::screenWidthTwips() - s->widthTwips()) / 2, kit::twipsPerPixelX());
  EXPECT_NEAR(s->topTwips(), (kit::screenHeightTwips() - s->heightTwips()) / 2 - 250, kit::twipsPerPixelY());
}

// A keyboard user sees where Space would act before any key: the focused
// choice is marked as the window opens.
TEST_F(StarterTest, OpensWithTheFocusedChoiceMarkedPictures) {
  v4starter* s = starter();
  QApplication::processEvents();
  EXPECT_EQ(testkit::focusUnseen(s), QStringList());
  EXPECT_TRUE(qobject_cast<kit::OptionButton*>(s->focusWidget()));
  testkit::savePng(s, "start_focus_marked");
}

TEST_F(StarterTest, NotNowEndsBeforeTheMenuOrTheSetupFileIsTouched) {
  choose(starter(), "Option1");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("v4starter")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("formmain")));
  EXPECT_FALSE(QFile::exists(setupPath()));
  EXPECT_TRUE(testkit::messages().empty());
}

TEST_F(StarterTest, CheckOutOpensTheMenuAndUnloadsItself) {
  choose(starter(), "Option2");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("v4starter")));
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("formmain")));
  EXPECT_TRUE(app::mainMenu()->isVisible());
  EXPECT_TRUE(QFile::exists(setupPath()));
}

// Return on the focused choice acts as a click on it: a keyboard user gets
// from the start screen to the menu, or ends the program, without Space.
TEST_F(StarterTest, ReturnOnTheFocusedChoiceTakesIt) {
  for (const char* option : {"Option2", "Option1"}) {
    SCOPED_TRACE(option);
    v4starter* s = starter();
    // Tab reaches the pair at one choice; the arrows go to the other.
    QApplication::processEvents();
    for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up})
      if (s->focusWidget() != part<kit::OptionButton>(s, option)) testkit::pressKey(s, arrow);
    ASSERT_EQ(s->focusWidget(), part<kit::OptionButton>(s, option));
    testkit::pressKey(s, Qt::Key_Return);
    testkit::flushDeletes();
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("v4starter")));
    EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("formmain")), std::string(option) == "Option2");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
