// Pictures of the shell's windows for a person to look at
// (build/pictures/*.png).
#include <QAbstractButton>
#include <QFileInfo>

#include "app/messagebox_form.h"
#include "app/setupfile.h"
#include "app/standin.h"
#include "app/v4starter.h"
#include "shellfixture.h"

namespace {

class ShellPictures : public ShellTest {
 protected:
  // The menu as it stands on a 1280 x 960 screen (19200 x 14400 twips), the
  // size it is designed for, whatever the test screen is.
  formmain* designMenu() {
    formmain* m = app::mainMenu();
    m->arrange(19200, 14400);
    m->show();
    return m;
  }
  // savePng checks the picture (size, not one colour); the file must be there.
  static void save(QWidget* w, const char* name) {
    EXPECT_TRUE(QFileInfo::exists(testkit::savePng(w, QString::fromLatin1(name)))) << name;
  }
};

TEST_F(ShellPictures, StartUpWindow) {
  auto* w = kit::form<v4starter>();
  w->show();
  save(w, "shell_v4starter");
}

TEST_F(ShellPictures, MainMenuIdleWithWarningAndSubMenu) {
  formmain* m = designMenu();
  save(m, "shell_menu_idle");
  m->findChild<QWidget*>(QStringLiteral("Frame3"))->show();
  save(m, "shell_menu_drive_warning");
  m->findChild<QWidget*>(QStringLiteral("Frame3"))->hide();
  m->findChild<QAbstractButton*>(QStringLiteral("Command17"))->click();
  save(m, "shell_menu_rotating");
}

TEST_F(ShellPictures, MainMenuWithAModuleRunning) {
  formmain* m = designMenu();
  app::registerStandIn(QStringLiteral("Flangeinput1"));
  m->findChild<QAbstractButton*>(QStringLiteral("Command10"))->click();
  save(m, "shell_menu_running");
  save(kit::Forms::find(QStringLiteral("Flangeinput1")), "shell_standin");
}

TEST_F(ShellPictures, SetupEditorAndMessageDialog) {
  designMenu()->Comsetup_Click();
  save(kit::Forms::find<setupfile>(), "shell_setupfile");
  messagebox* d = kit::form<messagebox>();
  d->setMessage(QStringLiteral("Are you sure you want to quit ?   All unsaved data will be lost."));
  d->setIcontype(QStringLiteral("ques"));
  d->action();
  d->show();
  save(d, "shell_messagebox");
}

}  // namespace
