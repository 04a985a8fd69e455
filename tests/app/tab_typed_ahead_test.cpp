// A Tab typed as a window opens, before it can be read, in each kind of
// window the program shows over another: in a window that asks nothing (a
// form of fields or lists with a default button) it moves the focus as
// typed, and Shift+Tab moves it back; in a question it moves nothing, so
// the button a Return pressed once the question is read presses is the one
// the question showed with the focus. The keys come as the window system
// delivers them, on its clock (set here).
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "app/messagebox.h"
#include "app/messagebox_form.h"
#include "app/pdffiledialog.h"
#include "app/printdata.h"
#include "app/setupfile.h"
#include "datafiles/filemanager.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/msgbox.h"
#include "pressduringwait.h"
#include "shellfixture.h"

namespace tabtypedahead {

class TabTypedAhead : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    static ulong base = 30'000'000;
    base += 100'000;
    shownAt_ = base;
    kit::setWindowSystemClock([this] { return quint64(shownAt_); });
  }
  void TearDown() override {
    kit::setWindowSystemClock({});
    ShellTest::TearDown();
  }
  // Tab (Shift+Tab where `back`) pressed and let go `ms` after the window
  // was on the screen.
  void tab(QWidget* w, long ms, bool back = false) {
    const Qt::Key key = back ? Qt::Key_Backtab : Qt::Key_Tab;
    const Qt::KeyboardModifiers mods = back ? Qt::ShiftModifier : Qt::NoModifier;
    testkit::keyAsWindowSystem(w, QEvent::KeyPress, key, ulong(long(shownAt_) + ms), false, mods);
    testkit::keyAsWindowSystem(w, QEvent::KeyRelease, key, ulong(long(shownAt_) + ms + 5), false, mods);
  }
  ulong shownAt_ = 0;
};

TEST_F(TabTypedAhead, MovesTheFocusOnlyInAWindowThatAsksNothing) {
  app::mainMenu()->setUserdir(dir_);
  QPushButton print;  // the module's Print the title window serves
  std::unique_ptr<QWidget> owned;
  const struct {
    const char* name;
    std::function<QWidget*()> open;  // shows the window, the focus where it opens
    bool asksNothing;
  } windows[] = {
      {"print_titles", [&] { return Printdata::open(QStringLiteral("pipedata"), &print); }, true},
      {"file_manager_save", [] { return Filemanager::open(QStringLiteral("psv"), true); }, true},
      {"file_manager_read", [] { return Filemanager::open(QStringLiteral("psv"), false); }, true},
      {"set_up",
       [] {
         auto* s = kit::form<setupfile>();
         s->show();
         return s;
       },
       true},
      {"pdf_offer",
       [&] {
         owned = std::make_unique<app::PdfFileDialog>(QStringLiteral("Save the report"), QStringLiteral("report.pdf"));
         owned->show();
         return owned.get();
       },
       true},
      {"quit_question",
       [] {
         auto* q = kit::form<messagebox>();
         q->setMessage(QString::fromLatin1(app::kQuitQuestion));
         q->setIcontype(QStringLiteral("ques"));
         q->action();
         q->show();
         q->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
         return q;
       },
       false},
      {"replace_question",
       [&] {
         owned = kit::makeMsgBox({QStringLiteral("The file \"a.psv\" already exists. Do you want to replace it?"),
                                  kit::kMsgTitle, kit::MsgButtons::YesNo, kit::MsgIcon::Question, true});
         owned->show();
         return owned.get();
       },
       false},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(w.name);
    QWidget* window = w.open();
    ASSERT_NE(window, nullptr);
    testkit::activate(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* opensOn = window->focusWidget();
    ASSERT_NE(opensOn, nullptr);
    tab(window, 20);
    QWidget* after = window->focusWidget();
    if (!w.asksNothing) {
      EXPECT_EQ(after, opensOn) << after->objectName().toStdString();
    } else {
      EXPECT_NE(after, opensOn) << opensOn->objectName().toStdString();
      tab(window, 40, true);
      EXPECT_EQ(window->focusWidget(), opensOn) << window->focusWidget()->objectName().toStdString();
    }
    EXPECT_TRUE(window->isVisible());
    window->hide();
    owned.reset();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    shownAt_ += 10'000;
  }
}

}  // namespace tabtypedahead
