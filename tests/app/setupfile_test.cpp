// The set-up editor: what it shows from the file, what OK saves (file and
// main menu), and its fall-back to the menu's settings.
#include <QAbstractButton>
#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QTest>

#include "app/setupfile.h"
#include "kit/twips.h"
#include "kit/ui/controls.h"
#include "kit/ui/filelists.h"
#include "pressduringwait.h"
#include "realkeys.h"
#include "shellfixture.h"
#include "tinyfs.h"

namespace {

class SetupEditorTest : public ShellTest {
 protected:
  // The menu started on a file with the given units and paper and a data
  // directory "data" inside the current directory (with a folder "other").
  formmain* startMenu(const QString& units = QStringLiteral("eng"), const QString& paper = QStringLiteral("letter")) {
    QDir().mkpath(QStringLiteral("data/other"));
    record = app::SetupRecord::defaults(QDir::currentPath());
    record.userdir = QDir::current().filePath(QStringLiteral("data"));
    record.units = units;
    record.pagetype = paper;
    record.reserved[3] = kit::SeqValue::fromString(QStringLiteral("kept"));
    record.trailing[1] = kit::SeqValue::fromEmpty();
    writeSetup(app::menuSetupBytes(record, 150, 0));
    formmain* m = app::mainMenu();
    EXPECT_TRUE(testkit::messages().empty());
    return m;
  }
  // The main menu's "Set-up File" button.
  setupfile* open() {
    formmain* m = app::mainMenu();
    m->show();
    testkit::click(part(m, "Comsetup"));
    return kit::Forms::find<setupfile>();
  }
  bool chosen(const char* option) { return part<kit::OptionButton>(editor(), option)->value(); }
  QString caption(const char* name) { return part<QLabel>(editor(), name)->text(); }
  setupfile* editor() { return kit::Forms::find<setupfile>(); }
  void click(const char* name) { testkit::click(part(editor(), name)); }
  // A double click on the directory's row of the directory list.
  void browseTo(const QString& path) {
    auto* d = part<kit::DirListBox>(editor(), "Dir1");
    for (int i = 0; i < d->count(); ++i)
      if (d->item(i)->data(Qt::UserRole).toString() == path) return testkit::doubleClickRow(d, i);
    ADD_FAILURE() << "no row for " << path.toStdString();
  }

  app::SetupRecord record;
};

TEST_F(SetupEditorTest, ShowsTheStoredChoices) {
  formmain* m = startMenu();
  setupfile* e = open();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowTitle(), "Karvell Setup File");
  EXPECT_TRUE(chosen("Opteng"));
  EXPECT_FALSE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optyank"));
  EXPECT_EQ(caption("pagetype"), "Letter");
  EXPECT_EQ(caption("lbldatafiles"), record.userdir);
  EXPECT_EQ(caption("Lblunits"), "eng");
  EXPECT_EQ(caption("lblversion"), "Version 4.00");
  EXPECT_EQ(caption("userdir"), m->userdir());
  EXPECT_EQ(part<kit::DirListBox>(e, "Dir1")->path(), record.userdir);
  EXPECT_EQ(e->pos(), m->pos() + QPoint(kit::twipsToPixelsX(2500), kit::twipsToPixelsY(2000)));
}

// Every note shows whole, not clipped at its top and bottom by the layout,
// in both faces of the fonts-liberation package (the narrow proportional one
// the tests use, and the wide monospaced one), with a data directory whose
// path runs over several lines.
TEST_F(SetupEditorTest, NotesShowWholeInEitherFaceWithPictures) {
  for (const char* face : {"Liberation Sans", "Liberation Mono"}) {
    SCOPED_TRACE(face);
    const testkit::ScopedAppFont font{QString::fromLatin1(face)};
    startMenu();
    const QString folder = QDir::current().filePath(QStringLiteral("data/a folder for the plant's flange and valve cases"));
    const QString deep = folder + QStringLiteral("/another level of it");
    QDir().mkpath(deep);
    setupfile* e = open();
    ASSERT_NE(e, nullptr);
    browseTo(folder);
    browseTo(deep);
    click("Comdriveok");
    QApplication::processEvents();
    ASSERT_EQ(caption("lbldatafiles"), deep);
    for (QLabel* l : e->findChildren<QLabel*>()) {
      if (!l->isVisible() || !l->wordWrap() || l->text().isEmpty()) continue;
      SCOPED_TRACE(l->objectName().toStdString());
      EXPECT_GE(l->height(), l->heightForWidth(l->width()));
    }
    EXPECT_TRUE(testkit::unreadableCaptions(e).isEmpty()) << testkit::unreadableCaptions(e).join('\n').toStdString();
    testkit::savePng(e, QStringLiteral("setupfile_notes_%1").arg(QString::fromLatin1(face).section(' ', 1)));
    kit::Forms::unload(e);
    testkit::flushDeletes();
  }
}

TEST_F(SetupEditorTest, OkSavesTheEditorsLayoutAndTheMenusCaptions) {
  formmain* m = startMenu();
  open();
  click("Optsi");
  click("Optquarto");
  EXPECT_EQ(caption("pagetype"), "Quarto");
  const QString other = QDir::current().filePath(QStringLiteral("data/other"));
  browseTo(other);
  EXPECT_EQ(caption("userdir"), other);
  click("Comdriveok");
  EXPECT_EQ(caption("lbldatafiles"), other);
  testkit::resetMessages();
  click("Commok");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Are you sure you want save any changes to your set-up file ? ");
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Setup File");
  EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::YesNo);
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Question);
  // It replaces the set-up file: answered only by a key pressed after it
  // shows, No by default.
  EXPECT_TRUE(testkit::messages()[0].replacesFile);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
  EXPECT_EQ(m->units(), "si");
  EXPECT_EQ(m->pagetype(), "quarto");
  EXPECT_EQ(m->userdir(), other);
  const QByteArray cwd = QDir::currentPath().toLatin1();
  const QByteArray top = QByteArray::number(qRound(m->topTwips()));
  EXPECT_EQ(setupBytes(), "\"" + cwd + "\",\"" + other.toLatin1() + "\",\"si\",\"quarto\"\r\n"
                          "0,0,0,\"kept\",0,0,0,0\r\n"
                          "0,0,0,0,0,0,0,0\r\n"
                          "0,0," + top + ",0,0,,0,\"Version 4.00\"\r\n");
}

TEST_F(SetupEditorTest, BrowsingWithoutApplyKeepsTheOldDirectory) {
  formmain* m = startMenu();
  open();
  browseTo(QDir::current().filePath(QStringLiteral("data/other")));
  click("Commok");
  EXPECT_EQ(m->userdir(), record.userdir);
  EXPECT_EQ(app::readSetupFile(setupPath()).record.userdir, record.userdir);
}

// Enter after a click on an option saves (after the question); Escape cancels.
TEST_F(SetupEditorTest, EnterSavesAndEscapeCancels) {
  formmain* m = startMenu();
  const QByteArray before = setupBytes();
  open();
  click("Optsi");
  testkit::pressKey(editor(), Qt::Key_Escape);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
  EXPECT_EQ(setupBytes(), before);
  testkit::flushDeletes();
  open();
  click("Optsi");
  testkit::resetMessages();
  testkit::pressKey(editor(), Qt::Key_Return);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(m->units(), "si");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
}

// Y, Alt+Y, Return or Space pressed with the Return on "OK - Use This
// Setup", on a real X server, let go at once or held across the question
// whether to save the set-up: the question stays up, answering nothing, until
// a key pressed once it can be read answers it (Escape: No). The set-up file
// keeps its bytes, the menu its units, and the editor stays.
TEST_F(SetupEditorTest, RealHeldKeyLeavesTheSaveQuestionUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  formmain* m = startMenu();
  const QByteArray before = setupBytes();
  open();
  click("Optsi");
  kit::setMsgBoxHandler({});
  const QString question = QStringLiteral("Are you sure you want save any changes to your set-up file ? ");
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    testkit::activate(editor());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor()));
    part(editor(), "Commok")->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(editor()));
    QByteArray whileUp;
    const testkit::QuestionRun run = testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"),
                                                              [&] { whileUp = setupBytes(); });
    testkit::expectAnsweredNothing(run, k, question);
    EXPECT_EQ(whileUp, before);
    EXPECT_EQ(setupBytes(), before);
    EXPECT_EQ(m->units(), "eng");
    ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
  }
  testkit::resetMessages();
}

struct AnswerCase {
  const char* what;
  const char* button;
  kit::MsgAnswer answer;
  bool staysOpen;
};

class SetupEditorCloseTest : public SetupEditorTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SetupEditorCloseTest, NothingIsSaved) {
  formmain* m = startMenu();
  const QByteArray before = setupBytes();
  open();
  click("Optsi");
  testkit::answerNext(GetParam().answer);
  click(GetParam().button);
  EXPECT_EQ(setupBytes(), before);
  EXPECT_EQ(m->units(), "eng");
  EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("setupfile")), GetParam().staysOpen);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SetupEditorCloseTest,
                         ::testing::Values(AnswerCase{"ok_answered_no", "Commok", kit::MsgAnswer::No, true},
                                           AnswerCase{"cancel", "Command1", kit::MsgAnswer::Yes, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// A paper code no report knows marks the file damaged at start: the editor
// then shows the default paper chosen, and OK writes a code every reader knows.
TEST_F(SetupEditorTest, UnknownPaperCodeIsReplacedByTheDefault) {
  QDir().mkpath(QStringLiteral("data"));
  record = app::SetupRecord::defaults(QDir::currentPath());
  record.pagetype = QStringLiteral("tabloid");
  writeSetup(app::menuSetupBytes(record, 0, 0));
  app::mainMenu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("\"tabloid\""))) << testkit::messages()[0].text.toStdString();
  open();
  EXPECT_TRUE(chosen("Opta4"));
  EXPECT_EQ(caption("pagetype"), "A4");
  click("Commok");
  EXPECT_EQ(app::readSetupFile(setupPath()).record.pagetype, "a4");
}

struct FallbackCase {
  const char* what;
  bool remove;
  QByteArray bytes;
};

class SetupEditorFallbackTest : public SetupEditorTest, public ::testing::WithParamInterface<FallbackCase> {};

// The file removed or cut short while the program runs: the editor shows, and
// saves, what the main menu holds.
TEST_P(SetupEditorFallbackTest, UsesTheMenusSettings) {
  formmain* m = startMenu();
  m->setPagetype(QStringLiteral("a4"));
  if (GetParam().remove) QFile::remove(setupPath());
  else writeSetup(GetParam().bytes);
  testkit::resetMessages();
  open();
  EXPECT_TRUE(editor()->isVisible());
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_TRUE(chosen("Opteng"));
  EXPECT_TRUE(chosen("Opta4"));
  EXPECT_EQ(caption("lbldatafiles"), record.userdir);
  click("Commok");
  const app::SetupRead back = app::readSetupFile(setupPath());
  ASSERT_EQ(back.status, app::SetupRead::Status::Ok);
  EXPECT_EQ(back.record.units, "eng");
  EXPECT_EQ(back.record.pagetype, "a4");
  EXPECT_EQ(back.record.reserved, record.reserved);  // the menu's reserved values
}

INSTANTIATE_TEST_SUITE_P(Files, SetupEditorFallbackTest,
                         ::testing::Values(FallbackCase{"missing", true, {}},
                                           FallbackCase{"short", false, "\"x\",\"y\",\"si\"\r\n"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SetupEditorTest, OpeningAgainKeepsTheChoicesAndResetsTheDirectoryLabel) {
  startMenu();
  setupfile* e = open();
  click("Optsi");
  browseTo(QDir::current().filePath(QStringLiteral("data/other")));
  EXPECT_NE(caption("userdir"), record.userdir);
  EXPECT_EQ(open(), e);
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_EQ(caption("userdir"), record.userdir);
}

// A single click only marks a directory: the label follows the list's path,
// which a double click changes.
TEST_F(SetupEditorTest, SingleClickOnADirectoryMovesNothing) {
  startMenu();
  open();
  auto* d = part<kit::DirListBox>(editor(), "Dir1");
  const QString other = QDir::current().filePath(QStringLiteral("data/other"));
  for (int i = 0; i < d->count(); ++i)
    if (d->item(i)->data(Qt::UserRole).toString() == other) testkit::clickRow(d, i);
  EXPECT_EQ(d->path(), record.userdir);
  EXPECT_EQ(caption("userdir"), record.userdir);
  browseTo(other);
  EXPECT_EQ(caption("userdir"), other);
}

// Choosing a drive in the drop-down list takes the directory list to its root.
TEST_F(SetupEditorTest, DriveListTakesTheDirectoryListToTheDrive) {
  startMenu();
  open();
  auto* drives = part<kit::DriveListBox>(editor(), "Drive1");
  const int root = drives->findText(QStringLiteral("/"));
  ASSERT_GE(root, 0);
  if (drives->count() < 2) GTEST_SKIP() << "one volume only: there is no other drive to choose";
  drives->setCurrentIndex(root == 0 ? 1 : 0);  // shows another volume; nothing runs
  testkit::chooseEntry(drives, root);
  EXPECT_EQ(part<kit::DirListBox>(editor(), "Dir1")->path(), QStringLiteral("/"));
  EXPECT_EQ(caption("userdir"), QStringLiteral("/"));
}

TEST_F(SetupEditorTest, MissingDataDirectoryStillOpensTheEditor) {
  startMenu();
  app::mainMenu()->setUserdir(QStringLiteral("/nonexistent/data"));
  setupfile* e = open();
  EXPECT_TRUE(e->isVisible());
  EXPECT_TRUE(chosen("Opteng"));
  EXPECT_EQ(caption("userdir"), "/nonexistent/data");
}

// A data directory the file's code page cannot hold, or one with a double
// quote, is refused at Apply with a message naming it; the directory kept for
// the data files and the saved file stay as they were.
TEST_F(SetupEditorTest, ApplyRefusesADirectoryTheFileCannotHold) {
  startMenu();
  for (const char* name : {"проект", "a\"b"}) {
    const QString odd = QDir::current().filePath(QStringLiteral("data/other/") + QString::fromUtf8(name));
    ASSERT_TRUE(QDir().mkpath(odd));
    open();
    browseTo(QDir::current().filePath(QStringLiteral("data/other")));
    browseTo(odd);
    EXPECT_EQ(caption("userdir"), odd);
    testkit::resetMessages();
    click("Comdriveok");
    ASSERT_EQ(testkit::messages().size(), 1u) << name;
    EXPECT_TRUE(testkit::messages()[0].text.contains(odd)) << testkit::messages()[0].text.toStdString();
    EXPECT_EQ(caption("lbldatafiles"), record.userdir);
    click("Commok");  // "Are you sure ...": answered Yes
    EXPECT_EQ(app::mainMenu()->userdir(), record.userdir);
    EXPECT_EQ(app::readSetupFile(setupPath()).record.userdir, record.userdir);
    testkit::flushDeletes();
  }
}

// Started in a directory the file cannot hold, the settings live in memory
// only: OK in the editor puts the choices in use for the run, says why they
// are not kept, and writes no file with that directory mangled or cut.
TEST_F(SetupEditorTest, OkInADirectoryTheFileCannotHoldWritesNoFile) {
  for (const char* name : {"проект", "a\"b"}) {
    SCOPED_TRACE(name);
    const QString here = QDir(dir_).filePath(QString::fromUtf8(name));
    ASSERT_TRUE(QDir().mkpath(here));
    QDir::setCurrent(here);
    testkit::resetMessages();
    formmain* m = app::mainMenu();
    ASSERT_EQ(testkit::messages().size(), 1u);
    open();
    click("Opteng");
    click("Commok");  // "Are you sure ...": answered Yes
    EXPECT_EQ(m->units(), "eng");
    EXPECT_EQ(m->userdir(), QDir::toNativeSeparators(here));
    EXPECT_FALSE(QFile::exists(setupPath()));
    ASSERT_EQ(testkit::messages().size(), 3u);
    EXPECT_TRUE(testkit::messages()[2].text.contains(here)) << testkit::messages()[2].text.toStdString();
    EXPECT_TRUE(testkit::messages()[2].text.contains(QLatin1String("will not be kept")));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// On a full disk OK says the set-up file cannot be written and why, puts the
// choices in use for the run, and leaves the file as it was with nothing
// beside it.
TEST_F(SetupEditorTest, OkOnAFullDiskKeepsTheFile) {
  testkit::TinyFs fs(256 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  QDir::setCurrent(fs.path());
  formmain* m = startMenu();
  const QByteArray before = setupBytes();
  ASSERT_TRUE(fs.fill());
  open();
  click("Optsi");
  testkit::resetMessages();
  click("Commok");  // "Are you sure ...": answered Yes
  ASSERT_EQ(testkit::messages().size(), 2u);
  EXPECT_EQ(testkit::messages()[1].text.toStdString(),
            QStringLiteral("The set-up file kvsetup.kv2 cannot be written in %1 (No space left on device). The new "
                           "settings are in use for this run but will not be kept for the next start.")
                .arg(fs.path())
                .toStdString());
  EXPECT_EQ(m->units(), "si");
  EXPECT_EQ(setupBytes(), before);
  EXPECT_EQ(testkit::folderEntries(fs.path()), "data | filler | kvsetup.kv2");
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  QDir::setCurrent(dir_);
}

// "Cancel" pressed through the accessibility interface while OK's question
// waits runs nothing: the answer alone decides what is saved, and whether the
// editor stays open.
TEST_F(SetupEditorTest, CancelPressedWhileOkAsksRunsNothing) {
  const struct {
    testkit::Reply reply;
    const char* paper;  // in use and in the file afterwards
    bool stays;         // the editor stays open
  } cases[] = {{testkit::Reply::Affirm, "quarto", false}, {testkit::Reply::Decline, "letter", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.paper);
    formmain* m = startMenu();
    open();
    click("Optquarto");
    QPointer<setupfile> e(editor());
    const testkit::WaitedPress run = testkit::pressDuringWait([this] { click("Commok"); }, part<QAbstractButton>(e, "Command1"), c.reply);
    QTest::qWait(300);  // a press held back would land now
    EXPECT_TRUE(run.pressed);
    EXPECT_EQ(run.waiting.toStdString(), "Are you sure you want save any changes to your set-up file ? ");
    EXPECT_EQ(run.answered.size(), 1);
    EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("setupfile")), c.stays);
    EXPECT_EQ(m->pagetype(), c.paper);
    EXPECT_TRUE(setupBytes().contains(QByteArray("\"") + c.paper + "\"\r\n"));
    testkit::flushDeletes();
    EXPECT_EQ(!e.isNull(), c.stays);
    kit::Forms::unload(QStringLiteral("setupfile"));
    // The menu takes the next press: the editor opens again.
    EXPECT_NE(open(), nullptr);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A set-up file that is a symbolic link (to a shared folder) is saved
// through the link: the link stays, the file it names gets the new choices.
TEST_F(SetupEditorTest, OkSavesThroughALinkedSetupFile) {
  QDir().mkpath(QStringLiteral("shared"));
  ASSERT_TRUE(QFile::link(QStringLiteral("shared/kvsetup.kv2"), QStringLiteral("kvsetup.kv2")));
  formmain* m = startMenu();
  open();
  click("Optquarto");
  click("Commok");  // "Are you sure ...": answered Yes
  EXPECT_EQ(m->pagetype(), "quarto");
  EXPECT_TRUE(QFileInfo(QStringLiteral("kvsetup.kv2")).isSymLink());
  EXPECT_EQ(QFileInfo(QStringLiteral("kvsetup.kv2")).symLinkTarget(), QDir::current().filePath("shared/kvsetup.kv2"));
  EXPECT_TRUE(readFile(QStringLiteral("shared/kvsetup.kv2")).contains("\"quarto\"\r\n"));
  EXPECT_EQ(testkit::folderEntries(QStringLiteral("shared")), "kvsetup.kv2");
}

}  // namespace
