#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <string>

#include "app/formmain.h"
#include "app/printdata.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/appearing.h"
#include "kit/ui/filelists.h"
#include "kit/ui/filepathlabel.h"
#include "kit/ui/freshkeys.h"
#include "pressduringwait.h"
#include "realkeys.h"
#include "testkit.h"
#include "testmodule.h"
#include "tinyfs.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

// A character composed of keys typed as a window opens: its keys, between
// "t", "1" and "x", and the field's text.
struct Composed {
  const char* name;
  const char* keys[3];
  const char* expected;
};
const Composed kDeadAcute{"dead acute", {"dead_acute", "e", nullptr}, "t1\u00e9x"};
const Composed kComposeKey{"compose key", {"Multi_key", "o", "o"}, "t1\u00b0x"};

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
    testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), name);
    testkit::click(ctl<QPushButton>(fm, "Command1"));
  }
  // The module shown and active, the focus on a Save button that opens the
  // File Manager.
  QPushButton* focusSave() {
    if (!save_) {
      save_ = new QPushButton(QStringLiteral("Save"), m);
      QObject::connect(save_, &QPushButton::clicked, m, [] { Filemanager::open(QStringLiteral("tst"), true); });
    }
    m->show();
    testkit::activate(m);
    EXPECT_TRUE(QTest::qWaitForWindowActive(m));
    save_->setFocus();
    return save_;
  }
  // The window a key on one of the module's buttons opens.
  enum class Opens { FileManager, PrintTitles };
  void composedAsAWindowOpens(Opens window, std::initializer_list<Composed> sequences,
                              std::initializer_list<const char*> paces);
  // The File Manager Save opened, made active as a window manager makes it,
  // the focus on the name (null where it did not open).
  Filemanager* activeFm() {
    auto* fm = kit::Forms::find<Filemanager>();
    if (!fm || !fm->isVisible()) {
      ADD_FAILURE() << "the File Manager did not open";
      return nullptr;
    }
    testkit::activate(fm);
    EXPECT_TRUE(QTest::qWaitForWindowActive(fm));
    EXPECT_TRUE(ctl<QLineEdit>(fm, "Filenameonly")->hasFocus());
    return fm;
  }
  // The row of the directory list that stands for a directory.
  static int dirRow(kit::DirListBox* d, const QString& path) {
    for (int i = 0; i < d->count(); ++i)
      if (d->item(i)->data(Qt::UserRole).toString() == path) return i;
    ADD_FAILURE() << "no row for " << path.toStdString();
    return -1;
  }
  QString lastMessage() const {
    return testkit::messages().empty() ? QString() : testkit::messages().back().text;
  }

  QString dir;
  Testmodule* m = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* print_ = nullptr;
};

TEST_F(FilemanagerTest, SaveListReadBackAndCancelWithPictures) {
  Filemanager* fm = openFm(true);
  EXPECT_EQ(fm->windowTitle(), QStringLiteral("Karvell File Manager - Save"));
  EXPECT_EQ(ctl<QLabel>(fm, "lblinstr")->text(), QStringLiteral("Enter file name. The file type is NOT required."));
  EXPECT_TRUE(ctl<QLabel>(fm, "lblmode")->isHidden());
  EXPECT_EQ(ctl<QLabel>(fm, "source")->text(), QStringLiteral("tst"));
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  EXPECT_EQ(name->text(), QStringLiteral("Filenameonly"));
  testkit::type(name, QStringLiteral("job1"));
  const QString p = dir + QStringLiteral("/job1.tst");
  EXPECT_EQ(fm->fullname(), p);
  testkit::savePng(fm, QStringLiteral("filemanager_save"));
  testkit::click(ctl<QPushButton>(fm, "Command1"));
  EXPECT_FALSE(fmLoaded());
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(kit::filePathShown(m->filename), p);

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
  testkit::click(ctl<QPushButton>(fm, "Command2"));
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("changed"));

  fm = openFm(false);
  testkit::clickRow(ctl<kit::FileListBox>(fm, "File1"), 0);
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_TRUE(m->Opteng->value());
  EXPECT_EQ(kit::filePathShown(m->filename), p);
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

// A name pasted from another program (a cell of a table, a line of a
// document) is one line: its breaks and tabs a space between its words,
// the break it ends with gone, no file named with a control character.
TEST_F(FilemanagerTest, PastedNameIsSavedAsOneLine) {
  m->show();
  Filemanager* fm = openFm(true);
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  testkit::activate(fm);
  name->setFocus();
  QApplication::clipboard()->setText(QString::fromUtf16(u"P-101\tcase\u000b1\r\n"));
  QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(name->text(), QStringLiteral("P-101 case 1"));
  testkit::click(ctl<QPushButton>(fm, "Command1"));
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("P-101 case 1.tst")});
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
  // Answered only by a key pressed after it shows; No by default.
  EXPECT_TRUE(testkit::messages().back().replacesFile);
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

// Y, Alt+Y, Return or Space pressed with the Return that saves over an
// existing file, on a real X server: let go at once, or held across the
// replace question until it has shown and the key has repeated there. The
// question stays up, answering nothing, until a key pressed once it can be
// read answers it (Escape: No). The file keeps its bytes and the File
// Manager stays for another name.
TEST_F(FilemanagerTest, RealHeldKeyLeavesTheReplaceQuestionUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  saveAs(QStringLiteral("same"));
  const QString p = dir + QStringLiteral("/same.tst");
  const QByteArray before = testkit::readBytes(p);
  ASSERT_FALSE(before.isEmpty());
  m->Text1->setText(QStringLiteral("99"));
  kit::setMsgBoxHandler({});
  const QString question = QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(p);
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    Filemanager* fm = openFm(true);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm));
    auto* name = ctl<QLineEdit>(fm, "Filenameonly");
    testkit::type(name, QStringLiteral("same"));
    ASSERT_TRUE(name->hasFocus());
    ASSERT_TRUE(testkit::waitUntilReadable(fm));
    QByteArray whileUp;
    const testkit::QuestionRun run = testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"),
                                                              [&] { whileUp = testkit::readBytes(p); });
    testkit::expectAnsweredNothing(run, k, question);
    EXPECT_EQ(whileUp, before);
    EXPECT_EQ(testkit::readBytes(p), before);
    EXPECT_TRUE(fmLoaded());
    kit::Forms::unload(QStringLiteral("Filemanager"));
    testkit::flushDeletes();
  }
}

// Return held on a module's Save (a slow hand): the File Manager opens under
// the key with the offered name, where Return saves; the key's repeats and
// release save nothing. Pressed again once the File Manager can be read,
// Return saves. The keys come as the window system delivers them, on its
// clock (set here).
TEST_F(FilemanagerTest, AReturnHeldOnSaveSavesNothingUntilPressedAgain) {
  const ulong shown = 7'000'000;
  kit::setWindowSystemClock([] { return quint64(7'000'000); });
  focusSave();
  testkit::keyAsWindowSystem(m, QEvent::KeyPress, Qt::Key_Return, shown - 300);
  Filemanager* fm = activeFm();
  ASSERT_NE(fm, nullptr);
  for (ulong ms : {400, 440, 480}) {
    testkit::keyAsWindowSystem(fm, QEvent::KeyRelease, Qt::Key_Return, shown + ms, true);
    testkit::keyAsWindowSystem(fm, QEvent::KeyPress, Qt::Key_Return, shown + ms, true);
  }
  testkit::keyAsWindowSystem(fm, QEvent::KeyRelease, Qt::Key_Return, shown + 500);
  EXPECT_EQ(testkit::folderEntries(dir), "");
  EXPECT_TRUE(fmLoaded());
  testkit::keyAsWindowSystem(fm, QEvent::KeyPress, Qt::Key_Return, shown + 800);
  EXPECT_EQ(testkit::folderEntries(dir), "Filenameonly.tst");
  EXPECT_FALSE(fmLoaded());
  kit::setWindowSystemClock({});
}

// Space on a module's Save, then a name and Return typed from the moment
// the File Manager shows, a key every 20 ms: the name arrives whole over the
// offered one; the Return, typed before the window could be read, saves
// nothing, then or later. Pressed once it can be read, Return saves under the
// whole name. The keys come as the window system delivers them, on its clock
// (set here).
TEST_F(FilemanagerTest, ANameTypedAsTheFileManagerOpensIsSavedWhole) {
  const ulong shown = 7'100'000;
  kit::setWindowSystemClock([] { return quint64(7'100'000); });
  focusSave();
  testkit::keyAsWindowSystem(m, QEvent::KeyPress, Qt::Key_Space, shown - 100);
  testkit::keyAsWindowSystem(m, QEvent::KeyRelease, Qt::Key_Space, shown - 40);
  Filemanager* fm = activeFm();
  ASSERT_NE(fm, nullptr);
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  const ulong end = testkit::typeStampedAsWindowSystem(fm, QStringLiteral("kvheld"), shown, 20);
  ASSERT_LT(end, shown + kit::kReadingMs);
  testkit::keyAsWindowSystem(fm, QEvent::KeyPress, Qt::Key_Return, end);
  testkit::keyAsWindowSystem(fm, QEvent::KeyRelease, Qt::Key_Return, end + 10);
  EXPECT_EQ(name->text(), QStringLiteral("kvheld"));
  QCoreApplication::processEvents();
  EXPECT_EQ(testkit::folderEntries(dir), "");
  EXPECT_TRUE(fmLoaded());
  testkit::keyAsWindowSystem(fm, QEvent::KeyPress, Qt::Key_Return, shown + 800);
  EXPECT_EQ(testkit::folderEntries(dir), "kvheld.tst");
  EXPECT_FALSE(fmLoaded());
  kit::setWindowSystemClock({});
}

// The same with real keys on an X server: a name typed the moment the File
// Manager has the keyboard, a key every 20 ms, arrives whole; Return once it
// can be read saves under it.
TEST_F(FilemanagerTest, RealTypedNameAsTheFileManagerOpensIsSavedWhole) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  focusSave();
  ASSERT_TRUE(testkit::waitUntilReadable(m));
  ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("space")}));
  QTRY_VERIFY_WITH_TIMEOUT(kit::Forms::find<Filemanager>(), 60000);
  Filemanager* fm = activeFm();
  ASSERT_NE(fm, nullptr);
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  ASSERT_TRUE(testkit::xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                                QStringLiteral("kvheld")}));
  testkit::deliverWhatTheServerSent();
  EXPECT_EQ(name->text(), QStringLiteral("kvheld"));
  ASSERT_TRUE(testkit::waitUntilReadable(fm));
  ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
  QTRY_VERIFY_WITH_TIMEOUT(!fmLoaded(), 60000);
  EXPECT_EQ(testkit::folderEntries(dir), "kvheld.tst");
}

// Space on a module's Save and "t", "1", a dead acute, "e", "x" typed
// straight after it, 0 or 30 ms apart, before the File Manager has the
// keyboard: the accent arrives on its letter, in its place, in the name box
// ("t1\u00e9x", not "t1ex" nor "\u00e9t1x"), with a screen reader's
// stand-in listening at once or slower than the keys come, or none.
// Escape once it can be read closes the File Manager. Under an input method
// (IBus) the keys held as the window opens go through the method as they
// leave the hold, so it composes them on their letter there too, the
// compose key's "o", "o" making the degree sign, in the File Manager's name
// and in the print title window's first title alike.
void FilemanagerTest::composedAsAWindowOpens(Opens window, std::initializer_list<Composed> sequences,
                                             std::initializer_list<const char*> paces) {
  testkit::DeadKeysOnTheKeyboard deadKeys;
  ASSERT_TRUE(deadKeys.put()) << "no spare key code on the X server's keyboard";
  if (const QString why = testkit::keyListenerAsAsked(); !why.isEmpty()) FAIL() << why.toStdString();
  for (const Composed& sequence : sequences)
    for (const char* gap : {"0", "30"})
      for (const char* pace : paces) {
        if (*pace && !testkit::keyListenerAsked()) continue;
        SCOPED_TRACE(std::string(sequence.name) + ", keys " + gap + " ms apart" +
                     (*pace ? std::string(", listener ") + pace : ""));
        testkit::setKeyListenerPace(QString::fromLatin1(pace));
        QPushButton* opener = focusSave();
        if (window == Opens::PrintTitles) {
          if (!print_) {
            print_ = new QPushButton(QStringLiteral("Print"), m);
            QObject::connect(print_, &QPushButton::clicked, m,
                             [this] { Printdata::open(QStringLiteral("supports"), print_); });
          }
          print_->show();
          print_->setFocus();
          opener = print_;
        }
        ASSERT_TRUE(opener->hasFocus());
        ASSERT_TRUE(testkit::waitUntilReadable(m));
        QStringList keys{QStringLiteral("key"), QStringLiteral("--delay"), QString::fromLatin1(gap),
                         QStringLiteral("space"), QStringLiteral("t"), QStringLiteral("1")};
        for (const char* k : sequence.keys)
          if (k) keys << QString::fromLatin1(k);
        keys << QStringLiteral("x");
        ASSERT_TRUE(testkit::xdotool(keys));
        kit::Form* opened = nullptr;
        QLineEdit* field = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
              if (window == Opens::FileManager) {
                auto* fm = kit::Forms::find<Filemanager>();
                opened = fm;
                field = fm ? ctl<QLineEdit>(fm, "Filenameonly") : nullptr;
              } else {
                auto* d = kit::Forms::find<Printdata>();
                opened = d;
                field = d ? d->Txttitl1() : nullptr;
              }
              return opened && opened->isActiveWindow();
            },
            60000));
        testkit::deliverWhatTheServerSent();
        // The last key typed has come: the field's text (the print title
        // window's offered one selected) replaced.
        ASSERT_TRUE(QTest::qWaitFor([&] { return field->text().endsWith(QLatin1Char('x')); }, 60000))
            << field->text().toStdString();
        EXPECT_EQ(field->text().toStdString(), sequence.expected);
        testkit::setKeyListenerPace({});
        ASSERT_TRUE(testkit::waitUntilReadable(opened));
        if (window == Opens::FileManager) {
          ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
          ASSERT_TRUE(QTest::qWaitFor([&] { return !fmLoaded(); }, 60000));
        } else {
          kit::Forms::unload(opened);
          testkit::flushDeletes();
        }
      }
}

TEST_F(FilemanagerTest, RealTypedAnAccentTypedAsTheFileManagerOpensArrivesOnItsLetter) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  composedAsAWindowOpens(Opens::FileManager, {kDeadAcute}, {"", "150"});
}

TEST_F(FilemanagerTest, RealUnderWmAnAccentTypedAsTheFileManagerOpensArrivesOnItsLetter) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  if (!testkit::underWindowManager()) GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)";
  composedAsAWindowOpens(Opens::FileManager, {kDeadAcute}, {"", "150"});
}

// Under IBus's keyboard engine (scripts/on-xvfb.sh with KARVELL_XVFB_IM=ibus)
// with no listener, and with one answering at once, in 60 ms and in 150 ms
// (slower than the keys come).
#define NEEDS_AN_INPUT_METHOD()                                                                            \
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString(); \
  if (qEnvironmentVariable("QT_IM_MODULE") != QLatin1String("ibus"))                                        \
  GTEST_SKIP() << "needs an input method (KARVELL_XVFB_IM=ibus)"

TEST_F(FilemanagerTest, RealUnderAnInputMethodAccentsTypedAsTheFileManagerOpensArriveOnTheirLetter) {
  NEEDS_AN_INPUT_METHOD();
  composedAsAWindowOpens(Opens::FileManager, {kDeadAcute, kComposeKey}, {"", "60", "150"});
}

TEST_F(FilemanagerTest, RealUnderAnInputMethodAccentsTypedAsThePrintTitlesOpenArriveOnTheirLetter) {
  NEEDS_AN_INPUT_METHOD();
  composedAsAWindowOpens(Opens::PrintTitles, {kDeadAcute, kComposeKey}, {"", "60", "150"});
}

// Under a window manager, Space on a module's Save and a name typed straight
// after it, from 0 ms on, before the File Manager is active (the keys reach
// the module's window until then): the name arrives whole in the File
// Manager's name box, and Return once it can be read saves under it. So it
// does with the name's first letter pressed before Space is let go (a fast
// typist's rollover): "psv3001" is not saved as "sv3001".
TEST_F(FilemanagerTest, RealUnderWmANameTypedWithTheSpaceOnSaveIsSavedWhole) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  if (!testkit::underWindowManager()) GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)";
  const struct {
    const char* name;
    const char* gap;  // ms between the keys of the name
    int rolledMs;     // < 0: typed after Space; else its first letter pressed so long before Space is let go
  } ways[] = {
      {"keys_from_0_ms", "0", -1},
      {"keys_at_30_ms", "30", -1},
      {"first_letter_rolled_over_space_0_ms", "0", 0},
      {"first_letter_rolled_over_space_40_ms", "0", 40},
  };
  QStringList saved;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const QString name = QStringLiteral("psv300%1-outlet").arg(saved.size() + 1);
    focusSave();
    ASSERT_TRUE(testkit::waitUntilReadable(m));
    QStringList keys;
    if (way.rolledMs < 0)
      keys << QStringLiteral("key") << QStringLiteral("space") << QStringLiteral("type") << QStringLiteral("--delay")
           << QString::fromLatin1(way.gap) << name;
    else
      keys << testkit::rolledOver(QStringLiteral("space"), name.left(1), way.rolledMs) << QStringLiteral("type")
           << QStringLiteral("--delay") << QString::fromLatin1(way.gap) << name.mid(1);
    ASSERT_TRUE(testkit::xdotool(keys));
    Filemanager* fm = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (fm = kit::Forms::find<Filemanager>()) && fm->isActiveWindow(); }, 60000));
    testkit::deliverWhatTheServerSent();
    EXPECT_EQ(ctl<QLineEdit>(fm, "Filenameonly")->text(), name);
    ASSERT_TRUE(testkit::waitUntilReadable(fm));
    ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("Return")}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fmLoaded(); }, 60000));
    saved << name + QStringLiteral(".tst");
    EXPECT_EQ(testkit::folderEntries(dir), saved.join(QStringLiteral(" | ")).toStdString());
  }
}

// Under a window manager, Space on a module's Read with a Tab pressed before
// Space is let go, and Tab, Down and Return typed at once after it: the
// File Manager opens for reading, on its drive list; the Tabs, which ask
// nothing there, move the focus on as typed to the file list, and Down and
// Return, which would take a file there, take none, for they were typed
// before the File Manager could be read. The module keeps what it holds;
// Escape once it can be read closes the File Manager.
TEST_F(FilemanagerTest, RealUnderWmKeysRolledOverTheSpaceOnReadReadNoFile) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  if (!testkit::underWindowManager()) GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)";
  saveAs(QStringLiteral("kept"));
  m->Text1->setText(QStringLiteral("typed since"));
  auto* read = new QPushButton(QStringLiteral("Read"), m);
  QObject::connect(read, &QPushButton::clicked, m, [] { Filemanager::open(QStringLiteral("tst"), false); });
  m->show();
  testkit::activate(m);
  ASSERT_TRUE(QTest::qWaitForWindowActive(m, 60000));
  read->setFocus();
  ASSERT_TRUE(testkit::waitUntilReadable(m));
  ASSERT_TRUE(testkit::xdotool(testkit::rolledOver(QStringLiteral("space"), QStringLiteral("Tab"), 20) +
                               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("0"),
                                           QStringLiteral("Tab"), QStringLiteral("Down"), QStringLiteral("Return")}));
  Filemanager* fm = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (fm = kit::Forms::find<Filemanager>()) && fm->isActiveWindow(); }, 60000));
  testkit::deliverWhatTheServerSent();
  QCoreApplication::processEvents();
  EXPECT_TRUE(fmLoaded());
  EXPECT_EQ(fm->mode(), QStringLiteral("read"));
  EXPECT_EQ(fm->focusWidget(), ctl<QWidget>(fm, "File1"));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("typed since"));
  ASSERT_TRUE(testkit::waitUntilReadable(fm));
  ASSERT_TRUE(testkit::xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fmLoaded(); }, 60000));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("typed since"));
  delete read;
}

// "Cancel" and "OK" pressed through the accessibility interface while OK
// asks whether to replace the file run nothing: the one question is
// answered, and the answer alone decides what is saved and whether the File
// Manager stays.
TEST_F(FilemanagerTest, PressesWhileReplaceAsksRunNothing) {
  const QString p = dir + QStringLiteral("/same.tst");
  const struct {
    testkit::Reply reply;
    const char* text1;  // Text1 as the file holds it afterwards
    bool stays;         // the File Manager stays open
  } cases[] = {{testkit::Reply::Affirm, "99", false}, {testkit::Reply::Decline, "1", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text1);
    m->Text1->setText(QStringLiteral("1"));
    saveAs(QStringLiteral("same"));
    m->Text1->setText(QStringLiteral("99"));
    Filemanager* fm = openFm(true);
    testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("same"));
    QPointer<Filemanager> alive(fm);
    auto* ok = ctl<QPushButton>(fm, "Command1");
    const testkit::WaitedPress run =
        testkit::pressDuringWait([&] { testkit::click(ok); }, {ctl<QPushButton>(fm, "Command2"), ok}, c.reply);
    QTest::qWait(300);  // a press held back would land now
    EXPECT_TRUE(run.pressed);
    EXPECT_EQ(run.waiting, QStringLiteral("The file \"%1\" already exists. Do you want to replace it?").arg(p));
    EXPECT_EQ(run.answered.size(), 1) << run.answered.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(fmLoaded(), c.stays);
    EXPECT_EQ(!alive.isNull(), c.stays);
    EXPECT_TRUE(testkit::readBytes(p).startsWith(QByteArray("\"") + c.text1 + "\"")) << testkit::readBytes(p).left(20).toStdString();
    kit::Forms::unload(QStringLiteral("Filemanager"));
    // The module's next Save opens the File Manager again.
    EXPECT_NE(openFm(true), nullptr);
    kit::Forms::unload(QStringLiteral("Filemanager"));
  }
}

// OK pressed through the accessibility interface, again and again, while the
// File Manager's own message about that OK waits (a name that is a link to
// itself) stacks no second message.
TEST_F(FilemanagerTest, OkPressedBehindItsOwnMessageStacksNoSecondMessage) {
  const QString p = dir + QStringLiteral("/loop.tst");
  ASSERT_TRUE(QFile::link(p, p));
  Filemanager* fm = openFm(true);
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("loop"));
  auto* ok = ctl<QPushButton>(fm, "Command1");
  const testkit::WaitedPress run = testkit::pressDuringWait([&] { testkit::click(ok); }, {ok, ok, ok});
  QTest::qWait(300);  // a press held back would land now, its message recorded
  EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
  EXPECT_TRUE(run.pressed);
  EXPECT_TRUE(run.waiting.contains(QStringLiteral("loop.tst"))) << run.waiting.toStdString();
  EXPECT_EQ(run.answered.size(), 1) << run.answered.join(QStringLiteral(" / ")).toStdString();
  EXPECT_TRUE(QFileInfo(p).isSymLink());
  kit::Forms::unload(QStringLiteral("Filemanager"));
  testkit::flushDeletes();
}

// A data file that is a symbolic link (a case kept in a shared folder) is
// saved through the link: the link stays and the file it names gets the data.
TEST_F(FilemanagerTest, SavingOverALinkedFileWritesTheFileItNames) {
  const QString shared = testkit::tempDir();
  saveAs(QStringLiteral("case"));
  ASSERT_TRUE(QFile::rename(dir + QStringLiteral("/case.tst"), shared + QStringLiteral("/case.tst")));
  ASSERT_TRUE(QFile::link(shared + QStringLiteral("/case.tst"), dir + QStringLiteral("/case.tst")));
  m->Text1->setText(QStringLiteral("99"));
  saveAs(QStringLiteral("case"));  // "already exists": answered Yes
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("already exists"))) << lastMessage().toStdString();
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(QFileInfo(dir + QStringLiteral("/case.tst")).symLinkTarget(), shared + QStringLiteral("/case.tst"));
  EXPECT_TRUE(testkit::readBytes(shared + QStringLiteral("/case.tst")).startsWith("\"99\""));
  EXPECT_EQ(testkit::folderEntries(shared), "case.tst");
  EXPECT_EQ(testkit::folderEntries(dir), "case.tst");
}

// A name that is (or links to) a named pipe, a device or a folder is refused
// at once, with no question of replacing it, naming the file and what it is;
// so are a link into a missing folder, naming that folder, and a read-only
// file. Nothing changes.
TEST_F(FilemanagerTest, SavingOverAPipeADeviceOrAFolderIsRefusedAtOnce) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe.tst")).constData(), 0644), 0);
  ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("folder.tst")));
  testkit::writeBytes(dir + QStringLiteral("/readonly.tst"), "\"1\"\r\n");
  ASSERT_TRUE(QFile::setPermissions(dir + QStringLiteral("/readonly.tst"),
                                    QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  const struct {
    const char* name;
    const char* linkTo;
    const char* said;  // what the message says it is
  } cases[] = {
      {"pipe", nullptr, "it is a named pipe (FIFO), not a regular file"},
      {"topipe", "pipe.tst", "a named pipe (FIFO), not a regular file"},
      {"tonull", "/dev/null", "it is a link to \"/dev/null\", a character device, not a regular file"},
      {"tofull", "/dev/full", "it is a link to \"/dev/full\", a character device, not a regular file"},
      {"folder", nullptr, "it is a folder, not a regular file"},
      {"intomissing", "missing/case.tst", "/missing/case.tst\", and the folder \""},
      {"readonly", nullptr, "the file is read-only"},
  };
  for (const auto& c : cases)
    if (c.linkTo) ASSERT_TRUE(QFile::link(QString::fromLatin1(c.linkTo), dir + "/" + c.name + ".tst")) << c.name;
  const std::string before = testkit::folderEntries(dir);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::resetMessages();
    saveAs(QString::fromLatin1(c.name));
    ASSERT_EQ(testkit::messages().size(), 1u);
    const QString text = lastMessage();
    EXPECT_TRUE(text.startsWith(QStringLiteral("The file \"%1/%2.tst\" could not be saved (").arg(dir, c.name)))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromLatin1(c.said))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("Nothing was written."))) << text.toStdString();
    EXPECT_TRUE(fmLoaded());
    kit::Forms::unload(QStringLiteral("Filemanager"));
  }
  EXPECT_EQ(testkit::folderEntries(dir), before);
  EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/pipe.tst")).exists() && !QFileInfo(dir + QStringLiteral("/pipe.tst")).isFile());
  EXPECT_EQ(m->filename->text(), QStringLiteral("no file"));
}

// A double click on a file in read mode, the row lying over an option of the
// module window: the first press reads the file and closes the File Manager;
// the rest of the double click, delivered where the window system delivers
// it (to the module window now under the point), chooses nothing there.
TEST_F(FilemanagerTest, DoubleClickedFileReadsItOnceAndNothingBeneath) {
  saveAs(QStringLiteral("job"));  // English chosen, Text1 12.50
  m->Text1->setText(QStringLiteral("changed"));
  m->move(400, 300);
  m->show();
  Filemanager* fm = openFm(false);
  // Activated as it opens (which centres it), before the user moves it.
  testkit::activate(fm);
  testkit::flushDeletes();
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  const QPoint over = m->Optsi->mapToGlobal(QPoint(8, m->Optsi->height() / 2));
  fm->move(fm->pos() + over - testkit::rowCentreGlobal(files, 0));
  ASSERT_EQ(testkit::rowCentreGlobal(files, 0), over);
  m->log.clear();
  testkit::doubleClickAsWindowSystem(fm, over);
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_TRUE(m->Opteng->value());
  EXPECT_FALSE(m->Optsi->value());
  EXPECT_FALSE(m->log.contains(QStringLiteral("Optsi.Click"))) << m->log.join(", ").toStdString();
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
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
  testkit::clickRow(files, 0);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_EQ(kit::filePathShown(m->filename), dir + QStringLiteral("/UPPER.TST"));
}

TEST_F(FilemanagerTest, DamagedFileIsRefusedAndTheWindowStaysOpen) {
  QFile f(dir + QStringLiteral("/bad.tst"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("\"only\",\"two\"\r\n");
  f.close();
  m->filename->setText(QStringLiteral("earlier"));
  Filemanager* fm = openFm(false);
  testkit::clickRow(ctl<kit::FileListBox>(fm, "File1"), 0);
  EXPECT_TRUE(fmLoaded());
  EXPECT_TRUE(lastMessage().contains(dir + QStringLiteral("/bad.tst"))) << lastMessage().toStdString();
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
  EXPECT_EQ(kit::filePathShown(m->filename), QStringLiteral("earlier"));
  EXPECT_EQ(ctl<QLabel>(fm, "lblinstr")->text(), QStringLiteral("Click on required file"));
}

// Read hides OK and the name: an assistive tool pressing the hidden OK, or
// writing the hidden name first, reaches nothing the keys and the pointer
// could not, so a Read never writes. It wrote the window's unsaved design
// over the file whose read had just been refused (after the replace
// question), or under the design name with no question.
TEST_F(FilemanagerTest, ReadsHiddenOkAndNameTakeNothingFromAnAssistiveTool) {
  const QByteArray damaged("\"only\",\"two\"\r\n");
  testkit::writeBytes(dir + QStringLiteral("/bad.tst"), damaged);
  m->Text1->setText(QStringLiteral("unsaved"));
  Filemanager* fm = openFm(false);
  auto* ok = ctl<QPushButton>(fm, "Command1");
  auto* name = ctl<QLineEdit>(fm, "Filenameonly");
  ASSERT_TRUE(ok->isHidden() && name->isHidden());
  const QString before = name->text();
  QAccessibleInterface* nameA11y = QAccessible::queryAccessibleInterface(name);
  ASSERT_TRUE(nameA11y && nameA11y->editableTextInterface());
  nameA11y->editableTextInterface()->replaceText(0, nameA11y->textInterface()->characterCount(), QStringLiteral("new"));
  EXPECT_EQ(name->text(), before);

  QAccessibleActionInterface* press = QAccessible::queryAccessibleInterface(ok)->actionInterface();
  ASSERT_TRUE(press);
  QSignalSpy pressed(ok, &QPushButton::pressed);
  press->doAction(QAccessibleActionInterface::pressAction());
  // A press started is down at once and lands later: none was started.
  EXPECT_TRUE(pressed.isEmpty() && !ok->isDown());

  // The file whose read is refused names the hidden OK's file.
  testkit::clickRow(ctl<kit::FileListBox>(fm, "File1"), 0);
  ASSERT_TRUE(fmLoaded());
  ASSERT_EQ(name->text(), QStringLiteral("bad"));
  testkit::resetMessages();
  press->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_TRUE(pressed.isEmpty() && !ok->isDown());
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_EQ(testkit::readBytes(dir + QStringLiteral("/bad.tst")), damaged);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{QStringLiteral("bad.tst")});
  EXPECT_TRUE(fmLoaded());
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

// The window is made anew at each opening: a data folder that cannot be
// listed is warned of at the first only.
TEST_F(FilemanagerTest, MissingDataDirectoryIsWarnedOfOnceNotAtEveryOpening) {
  const QString gone = dir + QStringLiteral("/gone");
  app::mainMenu()->setUserdir(gone);
  for (int opening = 1; opening <= 3; ++opening) {
    SCOPED_TRACE(opening);
    Filemanager* fm = openFm(opening % 2 == 0);
    testkit::click(ctl<QPushButton>(fm, "Command2"));
    ASSERT_FALSE(fmLoaded());
    EXPECT_EQ(testkit::messages().size(), 1u);
  }
}

// A name whose bytes are not UTF-8 (another program's encoding) is listed,
// with U+FFFD for the byte, and said to be shown not as typed; picked, it
// says why it cannot be read, names it, and changes nothing.
TEST_F(FilemanagerTest, NameThatIsNotUtf8IsListedAndSaysWhyItCannotBeRead) {
  saveAs(QStringLiteral("good"));
  const QByteArray latin1 = QFile::encodeName(dir) + "/caf\xe9.tst";
  const int fd = ::open(latin1.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  m->Text1->setText(QStringLiteral("unsaved"));
  testkit::resetMessages();
  for (bool write : {false, true}) {
    SCOPED_TRACE(write ? "Save" : "Read");
    Filemanager* fm = openFm(write);
    auto* files = ctl<kit::FileListBox>(fm, "File1");
    ASSERT_EQ(files->count(), 2);
    const QString shown = QStringLiteral("caf\uFFFD.tst");
    EXPECT_EQ(files->item(0)->text(), shown);
    EXPECT_EQ(files->item(0)->toolTip(), kit::notShownAsTyped());
    EXPECT_EQ(files->item(0)->data(Qt::AccessibleDescriptionRole).toString(), kit::notShownAsTyped());
    EXPECT_TRUE(files->item(1)->toolTip().isEmpty());
    testkit::clickRow(files, 0);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The file \"%1/%2\" is shown not as typed").arg(dir, shown)))
        << lastMessage().toStdString();
    EXPECT_EQ(m->Text1->text(), QStringLiteral("unsaved"));
    EXPECT_TRUE(fmLoaded());
    testkit::click(ctl<QPushButton>(fm, "Command2"));
    testkit::resetMessages();
  }
  // Qt's own removal of the folder cannot see it either.
  EXPECT_EQ(::unlink(latin1.constData()), 0);
}

// A single click or the arrow keys only mark a directory; a double click or
// Enter moves there, and the file list follows.
TEST_F(FilemanagerTest, DirectoryListMovesOnDoubleClickOrEnter) {
  QDir(dir).mkdir(QStringLiteral("sub"));
  QDir(dir).mkdir(QStringLiteral("two"));
  Filemanager* fm = openFm(true);
  auto* d = ctl<kit::DirListBox>(fm, "Dir1");
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  const QString sub = dir + QStringLiteral("/sub");
  testkit::clickRow(d, dirRow(d, sub));
  EXPECT_EQ(d->path(), dir);
  testkit::doubleClickRow(d, dirRow(d, sub));
  EXPECT_EQ(d->path(), sub);
  EXPECT_EQ(files->path(), sub);
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("n"));
  EXPECT_EQ(fm->fullname(), dir + QStringLiteral("/sub/n.tst"));
  EXPECT_FALSE(d->setPath(dir + QStringLiteral("/missing")));
  EXPECT_EQ(d->path(), sub);
  // Up to the parent with the keyboard: the row above "sub" is its directory.
  testkit::clickRow(d, dirRow(d, sub));
  QTest::keyClick(d, Qt::Key_Up);
  EXPECT_EQ(d->path(), sub);
  QTest::keyClick(d, Qt::Key_Return);
  EXPECT_EQ(d->path(), dir);
  EXPECT_EQ(files->path(), dir);
  testkit::doubleClickRow(d, dirRow(d, dir + QStringLiteral("/two")));
  EXPECT_EQ(files->path(), dir + QStringLiteral("/two"));
  EXPECT_EQ(kit::joinPath(QStringLiteral("/"), QStringLiteral("a.tst")), QStringLiteral("/a.tst"));
  // Coming back to the window returns the list to the data directory.
  fm->formActivate();
  EXPECT_EQ(d->path(), dir);
}

// Choosing a drive in the drop-down list takes the directory list to its root.
TEST_F(FilemanagerTest, DriveListTakesTheDirectoryListToTheDrive) {
  Filemanager* fm = openFm(true);
  auto* drives = ctl<kit::DriveListBox>(fm, "Drive1");
  auto* d = ctl<kit::DirListBox>(fm, "Dir1");
  const int root = drives->findText(QStringLiteral("/"));
  ASSERT_GE(root, 0);
  if (drives->count() < 2) GTEST_SKIP() << "one volume only: there is no other drive to choose";
  // The list shows another volume (nothing runs), then the user chooses "/".
  drives->setCurrentIndex(root == 0 ? 1 : 0);
  EXPECT_EQ(d->path(), dir);
  testkit::chooseEntry(drives, root);
  EXPECT_EQ(drives->drive(), QStringLiteral("/"));
  EXPECT_EQ(d->path(), QStringLiteral("/"));
  EXPECT_EQ(ctl<kit::FileListBox>(fm, "File1")->path(), QStringLiteral("/"));
}

TEST_F(FilemanagerTest, ClickInSaveModeOnlyFillsTheName) {
  saveAs(QStringLiteral("picked"));
  m->Text1->setText(QStringLiteral("7.25"));
  saveAs(QStringLiteral("second"));
  Filemanager* fm = openFm(true);
  testkit::clickRow(ctl<kit::FileListBox>(fm, "File1"), 0);
  EXPECT_EQ(ctl<QLineEdit>(fm, "Filenameonly")->text(), QStringLiteral("picked"));
  EXPECT_EQ(fm->fullname(), dir + QStringLiteral("/picked.tst"));
  // The arrow key only moves to the next file; a double click takes it as a click does.
  QTest::keyClick(ctl<kit::FileListBox>(fm, "File1"), Qt::Key_Down);
  EXPECT_EQ(ctl<QLineEdit>(fm, "Filenameonly")->text(), QStringLiteral("picked"));
  testkit::doubleClickRow(ctl<kit::FileListBox>(fm, "File1"), 1);
  EXPECT_EQ(ctl<QLineEdit>(fm, "Filenameonly")->text(), QStringLiteral("second"));
  EXPECT_EQ(fm->fullname(), dir + QStringLiteral("/second.tst"));
  EXPECT_EQ(m->Text1->text(), QStringLiteral("7.25"));
  EXPECT_TRUE(fmLoaded());
}

// Read mode: the arrow keys browse the files and read nothing over the
// module's values; Enter reads the file browsed to, once.
TEST_F(FilemanagerTest, ArrowsBrowseTheFilesAndEnterReadsOne) {
  saveAs(QStringLiteral("first"));
  m->Text1->setText(QStringLiteral("7.25"));
  saveAs(QStringLiteral("second"));
  m->Text1->setText(QStringLiteral("typed"));
  Filemanager* fm = openFm(false);
  testkit::activate(fm);
  ctl<kit::FileListBox>(fm, "File1")->setFocus(Qt::TabFocusReason);
  testkit::pressKey(fm, Qt::Key_Down);
  testkit::pressKey(fm, Qt::Key_Down);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("typed"));
  EXPECT_TRUE(fmLoaded());
  testkit::pressKey(fm, Qt::Key_Return);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("7.25"));
  EXPECT_EQ(kit::filePathShown(m->filename), dir + QStringLiteral("/second.tst"));
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_FALSE(fmLoaded());
}

TEST_F(FilemanagerTest, OkWithTheDesignNameSavesUnderItAndLabelsTheRealPath) {
  Filemanager* fm = openFm(true);
  EXPECT_EQ(fm->fullname(), QStringLiteral("full file name"));
  testkit::click(ctl<QPushButton>(fm, "Command1"));
  const QString p = dir + QStringLiteral("/Filenameonly.tst");
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(kit::filePathShown(m->filename), p);
}

TEST_F(FilemanagerTest, VanishedDirectoryGetsAMessageAndTheWindowStays) {
  const QString sub = dir + QStringLiteral("/sub");
  QDir(dir).mkdir(QStringLiteral("sub"));
  app::mainMenu()->setUserdir(sub);
  Filemanager* fm = openFm(true);
  QDir(sub).removeRecursively();
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("x"));
  testkit::click(ctl<QPushButton>(fm, "Command1"));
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
  testkit::click(ctl<QPushButton>(fm, "Command2"));
  fm = openFm(false);
  fm->close();
  EXPECT_FALSE(fmLoaded());
  EXPECT_EQ(m->log, (QStringList{"afterOk", "afterCancel", "afterCancel"}));
  datafiles::registerRecord(testmodule::record());
}

}  // namespace

namespace {

TEST_F(FilemanagerTest, ClickingTheSameFileAgainTriesTheReadAgain) {
  saveAs(QStringLiteral("again"));
  const QString p = dir + QStringLiteral("/again.tst");
  QFile::rename(p, p + QStringLiteral(".keep"));
  QFile(p).open(QIODevice::WriteOnly);  // empty for now
  m->Text1->setText(QStringLiteral("changed"));
  Filemanager* fm = openFm(false);
  fm->show();
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  testkit::clickRow(files, 0);
  EXPECT_EQ(testkit::messages().size(), 1u);  // one click, one read
  EXPECT_TRUE(lastMessage().contains(QStringLiteral("empty"))) << lastMessage().toStdString();
  EXPECT_EQ(m->Text1->text(), QStringLiteral("changed"));
  QFile::remove(p);
  QFile::rename(p + QStringLiteral(".keep"), p);
  const auto shown = testkit::messages().size();
  testkit::clickRow(files, 0);
  EXPECT_EQ(testkit::messages().size(), shown);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
}

// Enter in the name box saves; Escape cancels; in read mode Enter on the
// chosen file reads it (again, after a refused read).
TEST_F(FilemanagerTest, EnterSavesOrReadsAndEscapeCancels) {
  Filemanager* fm = openFm(true);
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("keyed"));
  testkit::pressKey(fm, Qt::Key_Return);
  EXPECT_FALSE(fmLoaded());
  const QString p = dir + QStringLiteral("/keyed.tst");
  EXPECT_TRUE(QFile::exists(p));
  EXPECT_EQ(kit::filePathShown(m->filename), p);

  fm = openFm(true);
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), QStringLiteral("never"));
  testkit::pressKey(fm, Qt::Key_Escape);
  EXPECT_FALSE(fmLoaded());
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/never.tst")));

  QFile::rename(p, p + QStringLiteral(".keep"));
  QFile(p).open(QIODevice::WriteOnly);  // empty for now
  m->Text1->setText(QStringLiteral("changed"));
  fm = openFm(false);
  testkit::activate(fm);
  auto* files = ctl<kit::FileListBox>(fm, "File1");
  testkit::clickRow(files, 0);
  EXPECT_EQ(testkit::messages().size(), 1u);
  QFile::remove(p);
  QFile::rename(p + QStringLiteral(".keep"), p);
  testkit::pressKey(fm, Qt::Key_Return);
  EXPECT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(m->Text1->text(), QStringLiteral("12.50"));
}

// Save by keys alone: the window opens on the name box with its design text
// selected, so a typed name replaces it and Return saves under it; an
// untouched Return still saves under the design text. Open keeps the focus
// on the lists (the name box is hidden there).
TEST_F(FilemanagerTest, SaveByKeysAloneGoesUnderTheTypedName) {
  // A module's Save button, then the window becoming active.
  const auto openAndActivate = [](bool write) {
    Filemanager* fm = Filemanager::open(QStringLiteral("tst"), write);
    testkit::activate(fm);
    return fm;
  };
  Filemanager* fm = openAndActivate(true);
  ASSERT_NE(fm->focusWidget(), nullptr);
  QTest::keyClicks(fm->focusWidget(), QStringLiteral("mydesign"));
  testkit::pressKey(fm, Qt::Key_Return);
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/mydesign.tst")));
  EXPECT_FALSE(QFile::exists(dir + QStringLiteral("/Filenameonly.tst")));
  EXPECT_EQ(kit::filePathShown(m->filename), dir + QStringLiteral("/mydesign.tst"));
  EXPECT_FALSE(fmLoaded());

  fm = openAndActivate(true);
  testkit::pressKey(fm, Qt::Key_Return);
  EXPECT_TRUE(QFile::exists(dir + QStringLiteral("/Filenameonly.tst")));
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();

  fm = openAndActivate(false);
  ASSERT_NE(fm->focusWidget(), nullptr);
  EXPECT_TRUE(fm->focusWidget()->isVisible()) << fm->focusWidget()->objectName().toStdString();
  testkit::pressKey(fm, Qt::Key_Escape);
  EXPECT_FALSE(fmLoaded());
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

// What a screen reader is told of the focus (each Focus event passed on, as
// "<what it names>"), one key at a time.
QStringList& focusTold() {
  static QStringList told;
  return told;
}
void hearFocus(QAccessibleEvent* e) {
  if (e->type() != QAccessible::Focus) return;
  QAccessibleInterface* a = e->accessibleInterface();
  focusTold() << (a ? a->text(QAccessible::Name) : QString());
}

// Tab from the directory list into the file list: the reader is told the
// list, then the file it stands on, last, so that it says the file's name
// (told first, the row is passed over by the list's own focus); once.
TEST_F(FilemanagerTest, TheFileListSaysTheFileItStandsOnAsTheFocusReachesIt) {
  saveAs(QStringLiteral("only-file"));
  for (const bool write : {false, true}) {
    SCOPED_TRACE(write ? "Save" : "Read");
    testkit::BusListener bus;
    kit::listenOnBus(hearFocus);
    Filemanager* fm = openFm(write);
    testkit::activate(fm);
    ASSERT_TRUE(QTest::qWaitForWindowActive(fm));
    ctl<QWidget>(fm, "Dir1")->setFocus(Qt::TabFocusReason);
    focusTold().clear();
    testkit::pressKey(fm, Qt::Key_Tab);
    auto* files = ctl<kit::FileListBox>(fm, "File1");
    ASSERT_TRUE(files->hasFocus());
    EXPECT_EQ(focusTold().join(QStringLiteral(" | ")), QStringLiteral("Data files | only-file.tst"));
    // The row the reader now stands on, asked through the accessibility
    // interface, is the file as the list shows it.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(files);
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), files->item(0)->text());
    kit::listenOnBus(nullptr);
    testkit::pressKey(fm, Qt::Key_Escape);
    ASSERT_FALSE(fmLoaded());
  }
}

// The path a Save goes to, with a name too long for its label: the file's
// name shows whole (the folder shortened), flat review reads it as it shows,
// and the label is heard as the whole path, once.
TEST_F(FilemanagerTest, TheFullFileNameShowsAndIsHeardWithTheFilesName) {
  Filemanager* fm = openFm(true);
  const QString name = QStringLiteral("condensate-return-header-rev-b");
  testkit::type(ctl<QLineEdit>(fm, "Filenameonly"), name);
  auto* label = ctl<QLabel>(fm, "fullname");
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".tst");
  EXPECT_EQ(fm->fullname(), path);
  EXPECT_TRUE(label->text().endsWith(QLatin1Char('/') + name + QStringLiteral(".tst"))) << label->text().toStdString();
  EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << label->text().toStdString();
  EXPECT_EQ(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), path);
  EXPECT_EQ(kit::heardText(label), path);
  QStringList reviewed;
  for (const QStringList& line : testkit::flatReview(fm)) reviewed += line;
  EXPECT_EQ(reviewed.count(label->text()), 1) << reviewed.join(QStringLiteral(" | ")).toStdString();
  EXPECT_FALSE(reviewed.contains(path)) << reviewed.join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
