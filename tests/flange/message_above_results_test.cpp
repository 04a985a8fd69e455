// The EN 13445-3 note on choosing the code after an Execute: the code change
// closes the results window first (its verdict belongs to the other code), so
// the note never opens hidden under it; it opens over the design window and
// above it, with or without a window manager.
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

#include "design_window_fixture.h"

namespace {

class MessageAboveResults : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override {
    testkit::resetMessages();  // the test kit answers the boxes again
    for (const char* n : {"asmeout1", "asmeout2", "nonmand", "Flangeinput1", "check"})
      kit::Forms::unload(QString::fromLatin1(n));
    testkit::flushDeletes();
  }
};

TEST_F(MessageAboveResults, En13445NoteOpensAboveTheDesignWindowWithTheResultsClosed) {
  enter(hand::byName("GoldenWeldNeckSI"));
  testkit::resetMessages();
  QPointer<kit::Form> out = execute();
  ASSERT_TRUE(out && out->isVisible());
  ASSERT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
  out->raise();  // the results window over the design window, as after Execute

  // The real box this time, looked at while it waits, then answered by Enter.
  kit::setMsgBoxHandler(nullptr);
  bool resultsUp = true, onTop = false, visible = false, overDesign = false, boxAbove = false;
  QString text;
  int tries = 0;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
      if (++tries < 100) QTimer::singleShot(10, look);  // not up yet: look again
      return;
    }
    resultsUp = out && out->isVisible();
    onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    visible = box->isVisible();
    // Where the box and the design window share the screen, the box is the
    // window on top.
    const QRect common = box->frameGeometry() & w->frameGeometry();
    overDesign = !common.isEmpty();
    boxAbove = QApplication::topLevelAt(common.center()) == box;
    text = box->text().remove(QChar(0x200B));
    QTest::keyClick(box, Qt::Key_Return);
  };
  QTimer::singleShot(0, look);
  click("Optcen");
  EXPECT_EQ(text, "Flange design to BS EN 13445-3 applied here is similar to PD 5500 section 3.8. ");
  EXPECT_FALSE(resultsUp);
  EXPECT_TRUE(onTop);
  EXPECT_TRUE(visible);
  EXPECT_TRUE(overDesign);
  EXPECT_TRUE(boxAbove);
  EXPECT_TRUE(w->chosen("Optcen"));
  EXPECT_FALSE(out && out->isVisible());
}

}  // namespace
