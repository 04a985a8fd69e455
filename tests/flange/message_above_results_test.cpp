// The EN 13445-3 note on choosing the code after an Execute: the code change
// closes the results window first (its verdict belongs to the other code), so
// the note never opens hidden under it; it opens over the design window and
// above it, with or without a window manager.
#include <QAccessible>
#include <QAccessibleActionInterface>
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

// Execute pressed while the note waits (a screen reader's press on the
// button, which the note's modality does not stop) runs nothing: no results
// come up behind the note, which stays the active window, whether the results
// were on view before or not.
class NoteAboveResults : public MessageAboveResults, public testing::WithParamInterface<bool> {};

TEST_P(NoteAboveResults, ExecutePressedBehindTheNoteRunsNothing) {
  const bool resultsBefore = GetParam();
  enter(hand::byName("GoldenWeldNeckSI"));
  if (resultsBefore) {
    QPointer<kit::Form> out = execute();
    ASSERT_TRUE(out && out->isVisible());
    out->raise();
  }
  testkit::resetMessages();
  QStringList order;  // the results' and the note's shows and raises, as they happen
  struct Recorder : QObject {
    QStringList* order;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() != QEvent::Show && e->type() != QEvent::ZOrderChange) return false;
      const QString what = e->type() == QEvent::Show ? QStringLiteral(" shown") : QStringLiteral(" raised");
      if (qobject_cast<QMessageBox*>(o)) *order << QStringLiteral("note") + what;
      else if (o->objectName() == QLatin1String("asmeout1")) *order << QStringLiteral("results") + what;
      return false;
    }
  } recorder;
  recorder.order = &order;
  qApp->installEventFilter(&recorder);
  kit::setMsgBoxHandler(nullptr);
  bool pressed = false, resultsUp = false, noteActive = false, noteLast = false;
  QString text;
  int tries = 0;
  std::function<void()> look = [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // Up, and raised as it opened.
    if (!box || !order.contains(QStringLiteral("note raised"))) {
      if (++tries < 200) QTimer::singleShot(10, look);
      return;
    }
    if (!pressed) {
      pressed = true;
      QAccessibleInterface* exec = QAccessible::queryAccessibleInterface(w->button(QStringLiteral("Commandexec")));
      ASSERT_TRUE(exec && exec->actionInterface());
      exec->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
      QTimer::singleShot(400, look);  // where the press's click would have landed
      return;
    }
    kit::Form* out = kit::Forms::find(QStringLiteral("asmeout1"));
    resultsUp = out && out->isVisible();
    noteActive = QApplication::activeWindow() == box;
    noteLast = !order.isEmpty() && order.back() == QLatin1String("note raised") &&
               !order.contains(QStringLiteral("results shown"));
    text = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  };
  QTimer::singleShot(0, look);
  click("Optcen");
  qApp->removeEventFilter(&recorder);
  EXPECT_EQ(text, "Flange design to BS EN 13445-3 applied here is similar to PD 5500 section 3.8. ");
  EXPECT_FALSE(resultsUp);
  EXPECT_TRUE(noteActive);
  EXPECT_TRUE(noteLast) << order.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_TRUE(w->chosen("Optcen"));
}

INSTANTIATE_TEST_SUITE_P(ResultsOnViewBefore, NoteAboveResults, testing::Bool());

}  // namespace
