// The flange window's life: quit question, resize, Clear, the lock box,
// save mode and load mode.
#include "flange_fixture.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace {

using kit::MsgAnswer;

TEST_F(FlangeWindow, QuitCancelKeepsEverythingOkUnloadsCompanions) {
  open("eng");
  userWeldNeck();
  w->show();  // its first display closes results windows, as any resize
  kit::Forms::load(QStringLiteral("asmeout1"));
  testkit::resetMessages();
  testkit::answerNext(MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Are you sure you want to quit ?   All unsaved data will be lost.");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Flangeinput1")));
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
  EXPECT_EQ(text("Texta"), "9");
  EXPECT_TRUE(w->sketch()->shows(QStringLiteral("plotweldneck")));
  w->close();  // answered OK
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Flangeinput1")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
}

TEST_F(FlangeWindow, ResizeClosesResultsAndRedraws) {
  open("eng");
  userWeldNeck();
  w->show();
  kit::Forms::load(QStringLiteral("asmeout1"));
  kit::Forms::load(QStringLiteral("asmeout2"));
  w->sketch()->refresh();
  w->resize(w->width() + 10, w->height());
  QResizeEvent e(w->size(), w->size());
  QCoreApplication::sendEvent(w, &e);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout2")));
  EXPECT_TRUE(w->sketch()->shows(QStringLiteral("plotweldneck")));
}

TEST_F(FlangeWindow, ClearStartsANewCaseFromTheUnits) {
  open("eng");
  userWeldNeck();
  choose("Optcomb");
  click("Command3");
  EXPECT_EQ(w->chosenType(), "");
  EXPECT_EQ(w->chosenFacing(), "");
  EXPECT_TRUE(chosen("Optponly"));
  EXPECT_TRUE(chosen("Optasme"));
  EXPECT_EQ(text("Texta"), "");
  EXPECT_EQ(lbl("Label11"), "");
  EXPECT_EQ(back("Frame1"), 0x8000000Fu);  // greyframes after resetchoice
  EXPECT_FALSE(locked("Frame1"));
  EXPECT_FALSE(locked("Commstd"));
  EXPECT_TRUE(locked("Frame3"));
  EXPECT_TRUE(locked("Optlap"));
  EXPECT_EQ(back("Texta"), 0x8000000Fu);
  EXPECT_EQ(text("Texttitl1"), "Project / Description");
}

TEST_F(FlangeWindow, LockBoxLocksGeometryAndUnlocksByFacing) {
  open("eng");
  takeStandardNps4();
  choose("Optwn");
  choose("Optrtj");
  EXPECT_TRUE(locked("Textt"));
  EXPECT_TRUE(locked("Textl"));
  EXPECT_TRUE(locked("Textthl"));
  EXPECT_FALSE(locked("Textg0"));
  EXPECT_FALSE(locked("Textca"));
  w->setCheck("Checklockstd", 0);
  EXPECT_FALSE(locked("Textg"));
  EXPECT_FALSE(locked("Textw"));
  EXPECT_TRUE(locked("Textgdi"));  // left as they were
  EXPECT_FALSE(locked("Textl"));
  EXPECT_TRUE(locked("Textthl"));  // never unlocked
}

TEST_F(FlangeWindow, UserDesignInANewWindowClearsNothingAndSaveModeKeepsCells) {
  open("eng");
  put("Textp", "100");
  click("Commuser");
  EXPECT_EQ(text("Textp"), "100");  // the save-mode flag still holds its design caption
  choose("Optwn");  // a user type choice empties the cells
  EXPECT_EQ(text("Textp"), "");
  choose("Optrfflat");
  put("Texta", "9");
  w->label("Label14")->setText("write");
  choose("Optso");
  EXPECT_EQ(text("Texta"), "9");
}

TEST_F(FlangeWindow, StandardDuringALoadedCaseOpensNoPicker) {
  open("eng");
  w->label("Label13")->setText("read");
  w->setCheck("Checklockstd", 0);
  click("Commstd");
  EXPECT_EQ(w->checkBox("Checklockstd")->value(), 1);
  EXPECT_FALSE(kit::Forms::find(QStringLiteral("flangeb165"))->isVisible());
  EXPECT_EQ(lbl("Label11"), "Label11");
  EXPECT_EQ(lbl("temp2"), "Label11");
  EXPECT_EQ(back("Frame3"), 0xFFFFu);
}

TEST_F(FlangeWindow, StandardTypeBeforeAPickAsksForTheDataSet) {
  open("eng");
  click("Commstd");
  testkit::resetMessages();
  choose("Optwn");
  ASSERT_FALSE(texts().empty());
  EXPECT_TRUE(texts()[0].startsWith("A standard flange design was requested and no database or data set has been identified."));
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_TRUE(kit::Forms::find(QStringLiteral("flangeb165"))->isVisible());
  EXPECT_TRUE(locked("Frame4"));
}

}  // namespace
