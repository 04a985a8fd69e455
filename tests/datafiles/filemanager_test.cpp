#include <QApplication>
#include <QDir>
#include <QMouseEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/formmain.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/twips.h"
#include "kit/ui/filelists.h"
#include "testkit.h"
#include "testmodule.h"

namespace {

class FilemanagerTest : public testing::Test {
 protected:
  void SetUp() override {
    testmodule::install();
    dir = testkit::tempDir();
    app::mainMenu()->setUserdir(dir);
    app::mainMenu()->setHorcentre(QStringLiteral("7000"));
    app::mainMenu()->setVertcentre(QStringLiteral("5000"));
    m = kit::form<Testmodule>();
    testmodule::fill(m);
  }

  // A module's Open or Save button, then the window becoming active.
  Filemanager* openFm(bool write) {
    Filemanager* fm = Filemanager::open(QStringLiteral("tst"), write);
    fm->formActivate();
    return fm;
  }
  template <class T>
  T* ctl(Filemanager* fm, const char* name) {
    return fm->findChild<T*>(QString::fromLatin1(name));
  }
  bool fmLoaded() {
    testkit::flushDeletes();
    return kit::Forms::find(QStringLiteral("Filemanager")) != nullptr;
  }
  void saveAs(const QString& name) {
    Filemanager* fm = openFm(true);
    ctl<QLineEdit>(fm, "Filenameonly")->setText(name);
    ctl<QPushButton>(fm, "Command1")->click();
  }
  QString lastMessage() const {
    return testkit::messages().empty() ? QString() : testkit::messages().back().text;
  }

  QString dir;
  Testmodule* m = nullptr;
};

TEST_F(FilemanagerTest, SaveListReadBackAndCancel) {
  Filemanager* fm = openFm(true);
  EXPECT_EQ(fm->windowTitle(), QStringLiteral("Karvell File Manager - Save"));
  EXPECT_EQ(ctl<QLabel>(fm, "lblinstr")->text(), QStringLiteral("Enter file name. The file type is NOT required."));
  EXPECT_TRUE(ctl<QLabel>(fm, "lblmode")->isHidden());
  EXPECT_EQ(ctl<QLabel>(fm, "source")->text(), QStringLiteral("tst"));
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  EXPECT_EQ(name->text(), QStringLiteral("Filenameonly"));
  name->setText(QStringLiteral("job1"));
  const QString p = dir + QStringLiteral("/job1.tst");
  EXPECT_EQ(fm->fullname(), p);
  testkit::savePng(fm, QStringLiteral("filemanager_save"));
  ctl<QPushButton>(fm, "Command1")->click();
  EXPECT_FALSE(fmLoaded());
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(m->filename->text(), p);

  m->Text1->setText(QStringLiteral("changed"));
  m->Optsi->setValue(true);
  fm = openFm(false);
  EXPECT_EQ(fm->windowTitle(), QStringLiteral("Karvell File Manager - Read"));
  EXPECT_EQ(ctl<QLabel>(fm, "lblinstr")->text(), QStringLiteral("Click on required file"));
  EXPECT_TRUE(ctl<QPushButton>(fm, "Command1")->isHidden());
  EXPECT_TRUE(ctl<QLineEdit>(fm, "Filenameonly")->isHidden());
  EXPECT_TRUE(ctl<QLabel>(fm, "Lblfilename")->isHidden());
  EXPECT_TRUE(ctl<QLabel>(fm, "fullname")->isHidden());
  EXPECT_LT(fm->height(), kit::twipsToPixelsY(3765));
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), QStringLiteral("job1.tst"));
  testkit::savePng(fm, QStringLiteral("filemanager_read"));

  // Open followed by Cancel changes nothing.
  ctl<QPushButton>(fm, "Command2")->click();
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("changed"));

  fm = openFm(false);
  ctl<kit::FileListBox>(fm, "File1")->setCurrentRow(0);
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_TRUE(m->Opteng->value());
  EXPECT_EQ(m->filename->text(), p);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
}

TEST_F(FilemanagerTest, CentresOnTheMainMenusRecordedCentre) {
  Filemanager* fm = openFm(true);
  EXPECT_NEAR(fm->leftTwips() + fm->widthTwips() / 2, 7000, 30);
  // The height used is the one before the mode set it: the design height here.
  EXPECT_NEAR(fm->topTwips() + fm->heightTwips() / 2, 5000, 30);
}

TEST_F(FilemanagerTest, TypedExtensionIsNotDoubled) {
  saveAs(QStringLiteral("abc.TST"));
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/abc.tst")));
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/abc.TST.tst")));
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/abc.tst.tst")));
}

TEST_F(FilemanagerTest, NamesWithAPathAreRefusedAndTheWindowStays) {
  for (const char* bad : {"../up", "sub/x", "..\\x", "..", "a:b"}) {
    SCOPED_TRACE(bad);
    testkit::resetMessages();
    saveAs(QString::fromLatin1(bad));
    EXPECT_TRUE(fmLoaded());
    EXPECT_TRUE(lastMessage().contains(QStringLiteral("Nothing was saved"))) << lastMessage().toStdString();
  }
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList());
  EXPECT_EQ(m->filename->text(), QStringLiteral("no file"));
}

TEST_F(FilemanagerTest, EmptyNameSavesNothingAndCloses) {
  saveAs(QStringLiteral("  "));
  EXPECT_EQ(lastMessage(), QStringLiteral("No file name entered"));
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList());
}

TEST_F(FilemanagerTest, SavingOverAnExistingFileAsksFirst) {
  saveAs(QStringLiteral("same"));
  const QString p = dir + QStringLiteral("/same.tst");
  QFile f(p);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();
  m->Text1->setText(QStringLiteral("99"));

  testkit::answerNext(kit::MsgAnswer::No);
  saveAs(QStringLiteral("same"));
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("already exists"))) << lastMessage().toStdString();
  EXPECT_TRUE(fmLoaded());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
  f.close();
  kit::Forms::unload(QStringLiteral("Filemanager"));

  saveAs(QStringLiteral("same"));  // answered Yes
  EXPECT_FALSE(fmLoaded());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("\"99\""));
}

TEST_F(FilemanagerTest, ExtensionMatchIgnoresCaseAndTheRealNameIsRead) {
  saveAs(QStringLiteral("lower"));
  QFile::rename(dir + QStringLiteral("/lower.tst"), dir + QStringLiteral("/UPPER.TST"));
  QFile(dir + QStringLiteral("/other.flg")).open(QIODevice::WriteOnly);
  m->Text1->setText(QStringLiteral("changed"));
  Filemanager* fm = openFm(false);
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  ASSERT_EQ(files->count(), 1);
  EXPECT_EQ(files->item(0)->text(), QStringLiteral("UPPER.TST"));
  files->setCurrentRow(0);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_EQ(m->filename->text(), dir + QStringLiteral("/UPPER.TST"));
}

TEST_F(FilemanagerTest, DamagedFileIsRefusedAndTheWindowStaysOpen) {
  QFile f(dir + QStringLiteral("/bad.tst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"only\",\"two\"\r\n");
  f.close();
  m->filename->setText(QStringLiteral("earlier"));
  Filemanager* fm = openFm(false);
  ctl<kit::FileListBox>(fm, "File1")->setCurrentRow(0);
  EXPECT_TRUE(fmLoaded());
  EXPECT_TRUE(lastMessage().contains(dir + QStringLiteral("/bad.tst"))) << lastMessage().toStdString();
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_EQ(m->filename->text(), QStringLiteral("earlier"));
  EXPECT_EQ(ctl<QLabel>(fm, "lblinstr")->text(), QStringLiteral("Click on required file"));
}

TEST_F(FilemanagerTest, MissingDataDirectoryFallsBackWithOneMessage) {
  const QString gone = dir + QStringLiteral("/gone");
  app::mainMenu()->setUserdir(gone);
  Filemanager* fm = openFm(true);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(lastMessage().contains(gone)) << lastMessage().toStdString();
  auto* d = ctl<kit::DirListBox>(fm, "Dir1");
  EXPECT_TRUE(QFileInfo(d->path()).isDir());
  EXPECT_EQ(ctl<kit::FileListBox>(fm, "File1")->path(), d->path());
  fm->formActivate();
  EXPECT_EQ(testkit::messages().size(), 1u);
}

TEST_F(FilemanagerTest, DirectoryAndDriveListsMove) {
  QDir(dir).mkdir(QStringLiteral("sub"));
  Filemanager* fm = openFm(true);
  auto* d = ctl<kit::DirListBox>(fm, "Dir1");
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  ASSERT_TRUE(d->setPath(dir + QStringLiteral("/sub")));
  EXPECT_EQ(files->path(), dir + QStringLiteral("/sub"));
  ctl<QLineEdit>(fm, "Filenameonly")->setText(QStringLiteral("n"));
  EXPECT_EQ(fm->fullname(), dir + QStringLiteral("/sub/n.tst"));
  EXPECT_FALSE(d->setPath(dir + QStringLiteral("/missing")));
  EXPECT_EQ(d->path(), dir + QStringLiteral("/sub"));
  auto* drives = ctl<kit::DriveListBox>(fm, "Drive1");
  EXPECT_GE(drives->findText(QStringLiteral("/")), 0);
  drives->setCurrentIndex(drives->findText(QStringLiteral("/")));
  fm->Drive1_Change();
  EXPECT_EQ(d->path(), QStringLiteral("/"));
  EXPECT_EQ(kit::joinPath(QStringLiteral("/"), QStringLiteral("a.tst")), QStringLiteral("/a.tst"));
  // Coming back to the window returns the list to the data directory.
  fm->formActivate();
  EXPECT_EQ(d->path(), dir);
}

TEST_F(FilemanagerTest, ClickInSaveModeOnlyFillsTheName) {
  saveAs(QStringLiteral("picked"));
  m->Text1->setText(QStringLiteral("keep"));
  Filemanager* fm = openFm(true);
  ctl<kit::FileListBox>(fm, "File1")->setCurrentRow(0);
  EXPECT_EQ(ctl<QLineEdit>(fm, "Filenameonly")->text(), QStringLiteral("picked"));
  EXPECT_EQ(fm->fullname(), dir + QStringLiteral("/picked.tst"));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("keep"));
  EXPECT_TRUE(fmLoaded());
}

TEST_F(FilemanagerTest, OkWithTheDesignNameSavesUnderItAndLabelsTheRealPath) {
  Filemanager* fm = openFm(true);
  EXPECT_EQ(fm->fullname(), QStringLiteral("full file name"));
  ctl<QPushButton>(fm, "Command1")->click();
  const QString p = dir + QStringLiteral("/Filenameonly.tst");
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(m->filename->text(), p);
}

TEST_F(FilemanagerTest, VanishedDirectoryGetsAMessageAndTheWindowStays) {
  const QString sub = dir + QStringLiteral("/sub");
  QDir(dir).mkdir(QStringLiteral("sub"));
  app::mainMenu()->setUserdir(sub);
  Filemanager* fm = openFm(true);
  QDir(sub).removeRecursively();
  ctl<QLineEdit>(fm, "Filenameonly")->setText(QStringLiteral("x"));
  ctl<QPushButton>(fm, "Command1")->click();
  ASSERT_FALSE(testkit::messages().empty());
  const QString said = testkit::messages().front().text;
  EXPECT_TRUE(said.contains(sub)) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("Nothing was saved"))) << said.toStdString();
  EXPECT_TRUE(fmLoaded());
  EXPECT_EQ(m->filename->text(), QStringLiteral("no file"));
  // Coming back to the window: the data directory is gone, the list moves up.
  fm->formActivate();
  EXPECT_EQ(ctl<kit::DirListBox>(fm, "Dir1")->path(), dir);
}

TEST_F(FilemanagerTest, OkAndCancelRunTheModulesHooksAndTitleBarCloseIsCancel) {
  datafiles::Record r = testmodule::record();
  r.afterOk = [this] { m->log << QStringLiteral("afterOk"); };
  r.afterCancel = [this] { m->log << QStringLiteral("afterCancel"); };
  datafiles::registerRecord(r);
  saveAs(QStringLiteral("h"));
  Filemanager* fm = openFm(false);
  ctl<QPushButton>(fm, "Command2")->click();
  fm = openFm(false);
  fm->close();
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->log, (QStringList{"afterOk", "afterCancel", "afterCancel"}));
  datafiles::registerRecord(testmodule::record());
}

}  // namespace

namespace {

void clickItem(QListWidget* list, int row) {
  const QPoint at = list->visualItemRect(list->item(row)).center();
  for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &e);
  }
}

TEST_F(FilemanagerTest, ClickingTheSameFileAgainTriesTheReadAgain) {
  saveAs(QStringLiteral("again"));
  const QString p = dir + QStringLiteral("/again.tst");
  QFile::rename(p, p + QStringLiteral(".keep"));
  QFile(p).open(QIODevice::WriteOnly);  // empty for now
  m->Text1->setText(QStringLiteral("changed"));
  Filemanager* fm = openFm(false);
  fm->show();
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  clickItem(files, 0);
  EXPECT_EQ(testkit::messages().size(), 1u);  // one click, one read
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("empty"))) << lastMessage().toStdString();
  EXPECT_EQ(m->Text1->text(), QStringLiteral("changed"));
  QFile::remove(p);
  QFile::rename(p + QStringLiteral(".keep"), p);
  const auto shown = testkit::messages().size();
  clickItem(files, 0);
  EXPECT_EQ(testkit::messages().size(), shown);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
}

TEST_F(FilemanagerTest, ModuleButtonWhileOpenSwitchesTheModeAtTheNextActivation) {
  Filemanager* fm = openFm(true);
  EXPECT_EQ(openFm(false), fm);
  EXPECT_TRUE(ctl<QPushButton>(fm, "Command1")->isHidden());
  EXPECT_EQ(fm->windowTitle(), QStringLiteral("Karvell File Manager - Read"));
  openFm(true);
  EXPECT_FALSE(ctl<QPushButton>(fm, "Command1")->isHidden());
  EXPECT_FALSE(ctl<QLineEdit>(fm, "Filenameonly")->isHidden());
  EXPECT_EQ(fm->height(), kit::twipsToPixelsY(4600 - 285));
}

}  // namespace
