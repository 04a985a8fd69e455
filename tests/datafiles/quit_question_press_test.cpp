// Every module window that asks the quit question as it closes, with every
// button it shows pressed through the accessibility interface while that
// question waits (voice control and switch access reach buttons the
// question blocks for the mouse): no press runs, so no box but the question
// opens, the quit answered OK closes the window, and no window is destroyed
// under a handler still waiting.
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/messagebox.h"
#include "app/modulemanifest.h"
#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace {

// The windows the main menu opens.
std::vector<const char*> menuWindows() {
  std::vector<const char*> out;
  for (const app::ModuleSpec& m : app::modules())
    for (const app::ModuleRow& r : m.menuRows)
      if (r.window && std::find_if(out.begin(), out.end(), [&](const char* w) { return QByteArray(w) == r.window; }) ==
                          out.end())
        out.push_back(r.window);
  return out;
}

// Whether closing the window asks the quit question (answered Cancel: it stays).
bool asksToQuit(kit::Form* f) {
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  f->close();
  for (const kit::MsgRequest& r : testkit::messages())
    if (r.text == QLatin1String(app::kQuitQuestion)) return true;
  return false;
}

TEST(QuitQuestionPress, EveryButtonPressedWhileTheQuitQuestionWaits) {
  int asking = 0;
  for (const char* name : menuWindows()) {
    SCOPED_TRACE(name);
    kit::Form* f = kit::Forms::load(QString::fromLatin1(name));
    ASSERT_NE(f, nullptr);
    f->show();
    QApplication::processEvents();
    if (!asksToQuit(f)) {
      kit::Forms::unloadAll();
      testkit::flushDeletes();
      continue;
    }
    ++asking;
    ASSERT_TRUE(kit::Forms::find(QString::fromLatin1(name)) == f) << "Cancel kept the window";
    QList<QAbstractButton*> buttons;
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->isVisibleTo(f) && b->isEnabled()) buttons.append(b);
    const testkit::WaitedPress run = testkit::pressDuringWait([f] { f->close(); }, buttons);
    EXPECT_TRUE(run.pressed);
    EXPECT_EQ(run.waiting, QLatin1String(app::kQuitQuestion));
    EXPECT_EQ(run.answered, QStringList{QLatin1String(app::kQuitQuestion)});
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(name))) << run.answered.join(" / ").toStdString();
    EXPECT_FALSE(kit::HandlerWait::open());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  EXPECT_GT(asking, 0) << "no window asked the quit question";
}

}  // namespace
