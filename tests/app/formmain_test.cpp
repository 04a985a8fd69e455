// The main menu: reading and writing the set-up file at start-up and at each
// module launch, launching the module rows, handing the menu back, the drive
// warning and the rotating-equipment sub-menu.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>

#include "app/mainhelp.h"
#include "app/menulayout.h"
#include "app/messagebox.h"
#include "app/moduletable.h"
#include "app/setupfile.h"
#include "app/standin.h"
#include "kit/format.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/volumes.h"
#include "shellfixture.h"
#include "kit/ui/controls.h"

#include <sys/stat.h>

namespace {

using app::ModuleRow;

const char* const kNoSetup =
    "No setup file found. a DEFAULT file will be generated in the current directory. Use 'Set-up' from the "
    "main menu to alter the settings if required.";

// As the set-up editor writes it: 28 values, reserved values of every kind,
// an empty one last on line 2, Top 300 twips.
const QByteArray kEditorFile =
    "\"/opt/karvell\",\"/home/eng/data\",\"eng\",\"quarto\"\r\n"
    "\"abc\",1.50,,#FALSE#,0,0,0,\r\n"
    "0,0,0,0,0,0,0,-7\r\n"
    "0,0.25E+3,300,0,\"x\",0,,\"Version 4.00\"\r\n";

class MenuTest : public ShellTest {
 protected:
  formmain* menu() { return app::mainMenu(); }
  // A damaged set-up file beside the backup of an earlier one; the backup's path.
  QString writeDamagedBesideAnEarlierBackup() {
    writeSetup(damaged);
    const QString bak = QDir::current().filePath(QStringLiteral("kvsetup.kv2.bak"));
    QFile old(bak);
    EXPECT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("earlier backup");
    return bak;
  }
  const QByteArray damaged = "\"a\",\"b\"\r\n";
  void click(const char* name) {
    auto* b = part<QAbstractButton>(menu(), name);
    ASSERT_NE(b, nullptr);
    b->click();
  }
  bool held() {
    return shows(part(menu(), "frameprog")) && !shows(part(menu(), "Frame1")) &&
           !part(menu(), "Frame1")->isEnabled() && !part(menu(), "Frame2")->isEnabled() &&
           !part(menu(), "Command21")->isEnabled() && !part(menu(), "Comsetup")->isEnabled();
  }
  bool idle() {
    return !shows(part(menu(), "frameprog")) && shows(part(menu(), "Frame1")) && shows(part(menu(), "Frame2")) &&
           part(menu(), "Frame1")->isEnabled() && part(menu(), "Command21")->isEnabled() &&
           part(menu(), "Comsetup")->isEnabled();
  }
};

TEST_F(MenuTest, StartWithoutSetupFileWritesTheDefaultFile) {
  formmain* m = menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  const kit::MsgRequest& msg = testkit::messages()[0];
  EXPECT_EQ(msg.text, kNoSetup);
  EXPECT_EQ(msg.title, "Karvell Help");
  EXPECT_EQ(msg.icon, kit::MsgIcon::Critical);
  EXPECT_EQ(msg.buttons, kit::MsgButtons::Ok);
  EXPECT_EQ(setupBytes(), defaultFile(QDir::currentPath()));
  EXPECT_EQ(m->userdir(), QDir::currentPath());
  EXPECT_EQ(m->installdir(), QDir::currentPath());
  EXPECT_EQ(m->units(), "si");
  EXPECT_EQ(m->pagetype(), "a4");
  EXPECT_EQ(m->progversion(), "4.00");
  EXPECT_EQ(part<QLabel>(m, "Labelverno")->text(), "Version 4.00");
  EXPECT_EQ(m->windowTitle(), "Karvell  Main Menu");
  EXPECT_FALSE(shows(part(m, "Frame3")));  // the data directory is the current one
  EXPECT_TRUE(idle());
  double x = 0, y = 0;
  EXPECT_FALSE(m->recordedCentre(x, y));
  EXPECT_EQ(m->horcentre(), "horcentre");
}

TEST_F(MenuTest, SizesItselfToTheScreenWithinTheCaps) {
  const app::MenuLayout want = app::menuLayout(kit::screenWidthTwips(), kit::screenHeightTwips());
  EXPECT_EQ(menu()->width(), kit::twipsToPixelsX(want.width));
  EXPECT_EQ(menu()->height(), kit::twipsToPixelsY(want.height));
  EXPECT_EQ(part(menu(), "Frame1")->y(), kit::twipsToPixelsY(want.frame1Top));
}

struct DamagedFile {
  const char* what;
  QByteArray bytes;
};

class DamagedMenuTest : public MenuTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedMenuTest, KeepsTheDamagedFileAndSaysSo) {
  writeSetup(GetParam().bytes);
  menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  const QString text = testkit::messages()[0].text;
  EXPECT_TRUE(text.contains(QLatin1String("damaged"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("kvsetup.kv2.bak"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("No setup file found")));
  EXPECT_EQ(readFile(QDir::current().filePath(QStringLiteral("kvsetup.kv2.bak"))), GetParam().bytes);
  EXPECT_EQ(setupBytes(), defaultFile(QDir::currentPath()));
  EXPECT_EQ(menu()->units(), "si");
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedMenuTest,
    ::testing::Values(DamagedFile{"short", "\"a\",\"b\",\"si\",\"a4\"\r\n0,0\r\n"},
                      DamagedFile{"top_not_a_number",
                                  "\"a\",\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
                                  "0,0,\"top\",0,0,0,0\r\n"},
                      DamagedFile{"binary", QByteArray("\x00\x01\x02\xff", 4)},
                      // 40 commas: 41 empty values where the texts belong.
                      DamagedFile{"commas", QByteArray(40, ',')},
                      // Far larger than a set-up file: refused before it is read.
                      DamagedFile{"oversized", QByteArray(200 * 1024, ',')},
                      // Codes no module or report knows.
                      DamagedFile{"units_metric",
                                  "\"a\",\"b\",\"metric\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
                                  "0,0,0,0,0,0,0\r\n"},
                      DamagedFile{"paper_a3",
                                  "\"a\",\"b\",\"eng\",\"a3\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
                                  "0,0,0,0,0,0,0\r\n"},
                      // A double quote inside the data directory would cut it there.
                      DamagedFile{"quote_in_path",
                                  "\"a\",\"/tmp/a\"b\",\"si\",\"a4\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n"
                                  "0,0,0,0,0,0,0\r\n"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuTest, ReadsTheEditorsFileAndRewritesItInItsOwnLayout) {
  writeSetup(kEditorFile);
  formmain* m = menu();
  // The stored data directory does not exist here: said once, naming it.
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("\"/home/eng/data\" named in the set-up file")))
      << testkit::messages()[0].text.toStdString();
  EXPECT_EQ(m->installdir(), "/opt/karvell");
  EXPECT_EQ(m->userdir(), "/home/eng/data");
  EXPECT_EQ(m->units(), "eng");
  EXPECT_EQ(m->pagetype(), "quarto");
  EXPECT_EQ(m->topTwips(), 300);
  EXPECT_EQ(m->leftTwips(), 0);
  app::registerStandIn(QStringLiteral("Supports"));
  click("Command1");
  // 27 values on lines of 4, 10, 6 and 7; every reserved value as read.
  EXPECT_EQ(setupBytes(), QByteArray("\"/opt/karvell\",\"/home/eng/data\",\"eng\",\"quarto\"\r\n"
                                     "\"abc\",1.50,,#FALSE#,0,0,0,,0,0\r\n"
                                     "0,0,0,0,0,-7\r\n"
                                     "0,0.25E+3,300,0,\"x\",0,\r\n"));
}

TEST_F(MenuTest, ModuleLaunchWritesTheCaptionsBackAndClampsTheMenuOntoTheScreen) {
  formmain* m = menu();
  m->setUnits(QStringLiteral("eng"));
  m->move(-40, -20);
  app::registerStandIn(QStringLiteral("Supports"));
  click("Command1");
  EXPECT_EQ(m->pos(), QPoint(0, 0));
  const app::SetupRead back = app::readSetupFile(setupPath());
  ASSERT_EQ(back.status, app::SetupRead::Status::Ok);
  EXPECT_EQ(back.record.units, "eng");
  EXPECT_EQ(back.record.top, 0);
  EXPECT_EQ(back.record.left, 0);
  // The centre is recorded after the move: Left + Width / 2, Top + Height / 2.
  EXPECT_EQ(m->horcentre(), kit::generalTextSingle(static_cast<float>(m->widthTwips() / 2)));
  EXPECT_EQ(m->vertcentre(), kit::generalTextSingle(static_cast<float>(m->heightTwips() / 2)));
}

TEST_F(MenuTest, StoredPositionBeyondTheScreenIsBroughtBack) {
  QByteArray file = defaultFile(QDir::currentPath());
  file.replace("0,0,0,0,0,0,0\r\n", "0,0,900000,40000,0,0,0\r\n");
  writeSetup(file);
  formmain* m = menu();
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_GE(m->leftTwips(), 0);
  EXPECT_LE(m->leftTwips() + m->widthTwips(), std::max(kit::screenWidthTwips(), m->widthTwips()));
  EXPECT_LE(m->topTwips() + m->heightTwips(), std::max(kit::screenHeightTwips(), m->heightTwips()));
}

TEST_F(MenuTest, UnwritableDirectoryGetsOneMessageAndSettingsStayInMemory) {
  // Nothing can be created in /proc, whoever runs the test.
  QDir::setCurrent(QStringLiteral("/proc"));
  formmain* m = menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  const QString text = testkit::messages()[0].text;
  EXPECT_TRUE(text.contains(QLatin1String("none can be written"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("for this run only"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String("will be generated")));
  EXPECT_EQ(m->userdir(), "/proc");
  EXPECT_EQ(m->units(), "si");
  app::registerStandIn(QStringLiteral("Supports"));
  click("Command1");
  EXPECT_EQ(testkit::messages().size(), 1u);  // no second message at the next write
  EXPECT_EQ(m->currentprog(), "Pipe supports local stress");
}

// Units and paper codes no module knows: the message, the backup, the
// defaults, and a module then opens in SI units with its unit captions.
TEST_F(MenuTest, UnknownUnitsAndPaperCodesGiveDefaultsAndModulesOpenInSi) {
  const QByteArray bad =
      "\"a\",\"b\",\"metric\",\"a3\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0\r\n0,0,0,0,0,0,0\r\n";
  writeSetup(bad);
  formmain* m = menu();
  m->show();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("\"metric\""))) << testkit::messages()[0].text.toStdString();
  EXPECT_EQ(readFile(QDir::current().filePath(QStringLiteral("kvsetup.kv2.bak"))), bad);
  EXPECT_EQ(setupBytes(), defaultFile(QDir::currentPath()));
  EXPECT_EQ(m->units(), "si");
  EXPECT_EQ(m->pagetype(), "a4");
  testkit::click(part(m, "Command33"));
  kit::Form* refractory = kit::Forms::find(QStringLiteral("Refractory"));
  ASSERT_NE(refractory, nullptr);
  EXPECT_TRUE(part<kit::OptionButton>(refractory, "Optsi")->value());
  EXPECT_FALSE(part<kit::OptionButton>(refractory, "Opteng")->value());
  EXPECT_FALSE(part<QLabel>(refractory, "Label7")->text().trimmed().isEmpty());  // the diameter's unit
}

// A FIFO in the file's place would block the start: it is never opened, but
// moved aside as the backup and replaced by the default file.
TEST_F(MenuTest, SetupFileThatIsAFifoIsDamagedAndMovedAside) {
  ASSERT_EQ(::mkfifo(setupPath().toLocal8Bit().constData(), 0600), 0);
  formmain* m = menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  const QString text = testkit::messages()[0].text;
  EXPECT_TRUE(text.contains(QLatin1String("not a regular file"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("kept as kvsetup.kv2.bak"))) << text.toStdString();
  const QFileInfo bak(QDir::current().filePath(QStringLiteral("kvsetup.kv2.bak")));
  EXPECT_TRUE(bak.exists());
  EXPECT_FALSE(bak.isFile());
  EXPECT_EQ(setupBytes(), defaultFile(QDir::currentPath()));
  EXPECT_EQ(m->units(), "si");
}

TEST_F(MenuTest, DeviceOrDirectoryInTheFilesPlaceIsDamaged) {
  EXPECT_EQ(app::readSetupFile(QStringLiteral("/dev/null")).status, app::SetupRead::Status::Damaged);
  EXPECT_TRUE(app::readSetupFile(QStringLiteral("/dev/null")).notRegular);
  EXPECT_EQ(app::readSetupFile(QDir::currentPath()).status, app::SetupRead::Status::Damaged);
}

// A data directory the file manager could not use is said once at start,
// naming it; a good one says nothing.
TEST_F(MenuTest, UnusableDataDirectoryIsSaidOnceAtStart) {
  struct Case {
    const char* what;
    QString dir;
    const char* why;
  };
  testkit::writeBytes(QDir::current().filePath(QStringLiteral("plain")), "x");
  QDir().mkpath(QStringLiteral("good"));
  const Case cases[] = {{"missing", QDir::current().filePath(QStringLiteral("gone")), "does not exist"},
                        {"file", QDir::current().filePath(QStringLiteral("plain")), "is not a directory"},
                        {"good", QDir::current().filePath(QStringLiteral("good")), nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app::SetupRecord r = app::SetupRecord::defaults(QDir::currentPath());
    r.userdir = c.dir;
    writeSetup(app::menuSetupBytes(r, 0, 0));
    testkit::resetMessages();
    formmain* m = menu();
    if (!c.why) {
      EXPECT_TRUE(testkit::messages().empty());
    } else {
      ASSERT_EQ(testkit::messages().size(), 1u);
      const QString text = testkit::messages()[0].text;
      EXPECT_TRUE(text.contains(c.dir)) << text.toStdString();
      EXPECT_TRUE(text.contains(QLatin1String(c.why))) << text.toStdString();
      EXPECT_EQ(m->userdir(), c.dir);  // kept: the user may plug the drive back in
    }
    app::registerStandIn(QStringLiteral("Supports"));
    click("Command1");
    EXPECT_EQ(testkit::messages().size(), c.why ? 1u : 0u);  // not again at a launch
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A damaged file replaces an earlier backup in one step, and the copy's
// working name is gone afterwards.
TEST_F(MenuTest, DamagedFileReplacesAnEarlierBackup) {
  const QString bak = writeDamagedBesideAnEarlierBackup();
  menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("kept as kvsetup.kv2.bak")));
  EXPECT_EQ(readFile(bak), damaged);
  EXPECT_FALSE(QFile::exists(bak + QStringLiteral(".new")));
  EXPECT_EQ(setupBytes(), defaultFile(QDir::currentPath()));
}

// A damaged file that cannot be backed up is left as it is: the earlier
// backup survives and no module launch overwrites the damaged file.
TEST_F(MenuTest, DamagedFileThatCannotBeBackedUpIsNeverOverwritten) {
  const QString bak = writeDamagedBesideAnEarlierBackup();
  // The copy's new name is taken by a folder, so the copy fails.
  ASSERT_TRUE(QDir::current().mkdir(QStringLiteral("kvsetup.kv2.bak.new")));
  formmain* m = menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("left as it is")));
  EXPECT_EQ(readFile(bak), QByteArray("earlier backup"));
  app::registerStandIn(QStringLiteral("Supports"));
  click("Command1");
  EXPECT_EQ(setupBytes(), damaged);
  EXPECT_EQ(m->units(), "si");
  QDir::current().rmdir(QStringLiteral("kvsetup.kv2.bak.new"));
}

// A working directory the file's code page cannot hold is never stored as
// question marks, nor one with a double quote cut at the quote: the settings
// keep it in memory, with one message.
class OddDirectoryMenuTest : public MenuTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(OddDirectoryMenuTest, DirectoryTheFileCannotHoldStaysInMemory) {
  const QString here = QDir::current().filePath(QString::fromUtf8(GetParam()));
  ASSERT_TRUE(QDir().mkpath(here));
  QDir::setCurrent(here);
  formmain* m = menu();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(here)) << testkit::messages()[0].text.toStdString();
  EXPECT_EQ(m->userdir(), QDir::toNativeSeparators(here));
  EXPECT_FALSE(QFile::exists(QDir(here).filePath(QStringLiteral("kvsetup.kv2"))));
}

INSTANTIATE_TEST_SUITE_P(Names, OddDirectoryMenuTest, ::testing::Values("проект", "a\"b"),
                         [](const auto& info) { return std::string(info.index == 0 ? "NonLatin" : "Quote"); });

// Every row: the menu is held, the module window opens by name, currentprog
// holds the title (before the load or after the show, by the row), and
// closing the module hands the menu back.
TEST_F(MenuTest, EveryRowLaunchesItsModuleAndGetsTheMenuBack) {
  formmain* m = menu();
  for (const ModuleRow& row : app::moduleRows())
    if (row.window) app::registerStandIn(QString::fromLatin1(row.window));
  for (const ModuleRow& row : app::moduleRows()) {
    if (!row.window) continue;
    SCOPED_TRACE(row.button);
    testkit::resetMessages();
    if (row.column == ModuleRow::Column::Rotating) {
      click("Command17");
      EXPECT_TRUE(shows(part(m, "Framerotate")));
    }
    const QString before = m->currentprog();
    click(row.button);
    EXPECT_TRUE(held());
    EXPECT_FALSE(shows(part(m, "Framerotate")));
    EXPECT_EQ(m->currentprog(), row.title);
    EXPECT_EQ(part<QLabel>(m, "currentprog")->text(), row.title);
    auto* module = qobject_cast<ModuleStandIn*>(kit::Forms::find(QString::fromLatin1(row.window)));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(module->isVisible());
    EXPECT_EQ(module->windowTitle(), row.title);
    EXPECT_EQ(module->currentprogAtLoad(), row.order == ModuleRow::Order::First ? QString::fromLatin1(row.title) : before);
    if (row.source) EXPECT_EQ(part<QLabel>(module, "source")->text(), row.source);
    // The module centres itself on the recorded centre.
    double x = 0, y = 0;
    ASSERT_TRUE(m->recordedCentre(x, y));
    EXPECT_NEAR(module->leftTwips() + module->widthTwips() / 2, x, 2 * kit::twipsPerPixelX());
    EXPECT_NEAR(module->topTwips() + module->heightTwips() / 2, y, 2 * kit::twipsPerPixelY());
    module->close();
    EXPECT_EQ(testkit::messages().size(), row.asksQuit ? 1u : 0u);
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(row.window)));
    EXPECT_TRUE(idle());
    EXPECT_EQ(m->expfrom(), " ");
    testkit::flushDeletes();
  }
}

TEST_F(MenuTest, RowButtonsAreNamedForScreenReaders) {
  formmain* m = menu();
  for (const ModuleRow& row : app::moduleRows()) {
    SCOPED_TRACE(row.button);
    auto* b = part<QAbstractButton>(m, row.button);
    ASSERT_NE(b, nullptr);
    const QString title = QString::fromLatin1(row.titleText).simplified();
    // Heard with the module it opens (its title label, or the tip of a picture
    // button) and its caption (a picture button has none).
    const QString heard = kit::heardText(b);
    EXPECT_TRUE(heard.contains(b->text().remove(QLatin1Char('&')).simplified()) && heard.startsWith(title))
        << heard.toStdString();
    if (!row.hidden) EXPECT_EQ(b->toolTip(), title);
    EXPECT_EQ(part<QLabel>(m, row.titleLabel)->text(), row.titleText);
    if (row.descLabel) EXPECT_EQ(part<QLabel>(m, row.descLabel)->text(), row.descText);
    if (row.column != ModuleRow::Column::Rotating) EXPECT_EQ(shows(b), !row.hidden);
  }
  EXPECT_FALSE(shows(part(m, "Command15")));
  EXPECT_FALSE(part(m, "Command15")->isEnabled());
}

// While a module runs, the help button is disabled and its picture is faded:
// it does not look as if a click would open anything.
TEST_F(MenuTest, DisabledHelpButtonLooksDisabled) {
  formmain* m = menu();
  m->show();
  auto* help = part<QAbstractButton>(m, "Command21");
  const QImage on = help->grab().toImage();
  testkit::click(part(m, "Command4"));  // pipe properties: the module runs, the menu holds
  ASSERT_TRUE(held());
  const QImage off = help->grab().toImage();
  const auto darkness = [](const QImage& img) {
    double sum = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) sum += 255 - qGray(img.pixel(x, y));
    return sum;
  };
  EXPECT_LT(darkness(off), 0.75 * darkness(on));
}

// Every row title is bold and reads whole in its label, the long wall
// thickness title too.
TEST_F(MenuTest, RowTitlesAreBoldAndReadInFull) {
  formmain* m = menu();
  for (const ModuleRow& row : app::moduleRows()) {
    if (row.hidden || row.column == ModuleRow::Column::Rotating) continue;
    SCOPED_TRACE(row.button);
    auto* t = part<QLabel>(m, row.titleLabel);
    EXPECT_TRUE(t->font().bold());
    EXPECT_GE(t->font().pointSizeF(), 7);
    EXPECT_LE(t->heightForWidth(t->width()), t->height());
  }
}

struct QuitCase {
  kit::MsgAnswer answer;
  bool closes;
};

class QuitQuestionTest : public MenuTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitQuestionTest, ModuleAsksBeforeItClosesAndHandsTheMenuBack) {
  formmain* m = menu();
  app::registerStandIn(QStringLiteral("teedesign"));
  click("Command3");
  testkit::resetMessages();
  testkit::answerNext(GetParam().answer);
  kit::Forms::find(QStringLiteral("teedesign"))->close();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, app::kQuitQuestion);
  EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::OkCancel);
  EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("teedesign")), !GetParam().closes);
  EXPECT_EQ(idle(), GetParam().closes);
  EXPECT_EQ(held(), !GetParam().closes);
  EXPECT_EQ(m->runningModule().isEmpty(), GetParam().closes);
}

INSTANTIATE_TEST_SUITE_P(Answers, QuitQuestionTest,
                         ::testing::Values(QuitCase{kit::MsgAnswer::Ok, true}, QuitCase{kit::MsgAnswer::Cancel, false}));

TEST_P(QuitQuestionTest, ClosingTheMenuFirstAsksTheRunningModule) {
  formmain* m = menu();
  app::registerStandIn(QStringLiteral("Varicomp"));
  click("Command12");
  testkit::resetMessages();
  testkit::answerNext(GetParam().answer);
  m->close();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, app::kQuitQuestion);
  EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("Varicomp")), !GetParam().closes);
  EXPECT_EQ(kit::Forms::isLoaded(QStringLiteral("formmain")), !GetParam().closes);
}

TEST_F(MenuTest, ClosingTheIdleMenuAsksNothingAndDiscardsOtherWindows) {
  formmain* m = menu();
  m->Comsetup_Click();
  testkit::resetMessages();
  m->close();
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_TRUE(kit::Forms::loaded().isEmpty());
}

struct DriveCase {
  const char* what;
  QString userdir;  // "" for the current directory; '@' stands for it
  bool warns;
  QString saved;    // expected drivesaved caption; "" for the current volume
};

class DriveWarningTest : public MenuTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveWarningTest, ComparesTheVolumes) {
  const DriveCase& c = GetParam();
  app::SetupRecord r = app::SetupRecord::defaults(QDir::currentPath());
  if (!c.userdir.isEmpty()) r.userdir = QString(c.userdir).replace(QLatin1Char('@'), QDir::currentPath());
  writeSetup(app::menuSetupBytes(r, 0, 0));
  formmain* m = menu();
  // A data directory that is missing here or cannot be written is said once
  // at start; nothing else is.
  EXPECT_LE(testkit::messages().size(), 1u);
  for (const kit::MsgRequest& msg : testkit::messages())
    EXPECT_TRUE(msg.text.contains(QLatin1String("named in the set-up file"))) << msg.text.toStdString();
  EXPECT_EQ(shows(part(m, "Frame3")), c.warns);
  const QString now = kit::volumeRoot(QDir::currentPath());
  EXPECT_EQ(part<QLabel>(m, "drivenow")->text(), now);
  EXPECT_EQ(part<QLabel>(m, "drivesaved")->text(), c.saved.isEmpty() ? now : c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Dirs, DriveWarningTest,
    ::testing::Values(DriveCase{"current_directory", QString(), false, QString()},
                      DriveCase{"other_folder_same_volume", QStringLiteral("@/missing/deeper"), false, QString()},
                      DriveCase{"other_volume", QStringLiteral("/proc/self"), true, QStringLiteral("/proc")},
                      DriveCase{"drive_letter", QStringLiteral("d:\\data"), true, QStringLiteral("D:")},
                      DriveCase{"network_path", QStringLiteral("\\\\server\\share"), true,
                                QStringLiteral("\\\\")}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(MenuTest, DriveWarningButtons) {
  app::SetupRecord r = app::SetupRecord::defaults(QDir::currentPath());
  r.userdir = QStringLiteral("/proc");
  writeSetup(app::menuSetupBytes(r, 0, 0));
  formmain* m = menu();
  ASSERT_TRUE(shows(part(m, "Frame3")));
  // The buttons sit inside the frame, clear of its edge.
  for (const char* b : {"Command24", "Command27"})
    EXPECT_TRUE(part(m, "Frame3")->contentsRect().contains(part(m, b)->geometry())) << b;
  click("Command24");
  EXPECT_FALSE(shows(part(m, "Frame3")));
  part(m, "Frame3")->show();
  click("Command27");
  EXPECT_FALSE(shows(part(m, "Frame3")));
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("setupfile")));
  EXPECT_TRUE(kit::Forms::find(QStringLiteral("setupfile"))->isVisible());
  EXPECT_TRUE(idle());  // the editor does not hold the menu
}

TEST_F(MenuTest, RotatingEquipmentSubMenuShowsAboveItsRowAndHides) {
  formmain* m = menu();
  QWidget* rotate = part(m, "Framerotate");
  QWidget* row = part(m, "Command17");
  EXPECT_FALSE(shows(rotate));
  click("Command17");
  EXPECT_TRUE(shows(rotate));
  EXPECT_EQ(rotate->parentWidget(), part(m, "Frame1"));
  EXPECT_EQ(rotate->pos(), row->pos() - QPoint(kit::twipsToPixelsX(100), kit::twipsToPixelsY(2300)));
  EXPECT_TRUE(idle());
  click("Command16");
  EXPECT_FALSE(shows(rotate));
}

TEST_F(MenuTest, MouseReleaseRecordsTheCentreWithoutClamping) {
  formmain* m = menu();
  m->move(-30, 10);
  QMouseEvent up(QEvent::MouseButtonRelease, QPointF(5, 5), m->mapToGlobal(QPointF(5, 5)), Qt::LeftButton,
                 Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(m, &up);
  double x = 0, y = 0;
  ASSERT_TRUE(m->recordedCentre(x, y));
  EXPECT_DOUBLE_EQ(x, m->widthTwips() / 2 + kit::pixelsToTwipsX(-30));
  EXPECT_DOUBLE_EQ(y, m->heightTwips() / 2 + kit::pixelsToTwipsY(10));
  EXPECT_EQ(m->pos(), QPoint(-30, 10));
}

// The menu opens with the focus marked, and Return or the keypad's Enter
// presses the button Tab has reached: a push button, a help picture, a
// module row, which hands the focus back to a control that shows when the
// module closes.
TEST_F(MenuTest, ReturnOrKeypadEnterPressesTheFocusedButtonPictures) {
  formmain* m = menu();
  m->show();
  QApplication::processEvents();
  EXPECT_EQ(testkit::focusUnseen(m), QStringList());
  const app::ModuleRow* pipes = app::findModuleRow("Command4");
  ASSERT_NE(pipes, nullptr);
  struct Press {
    const char* button;
    Qt::Key key;
    const char* opens;
  };
  for (const Press& p : {Press{"Comsetup", Qt::Key_Return, setupfile::kName},
                         Press{"Command21", Qt::Key_Enter, mainhelp::kName},
                         Press{"Command4", Qt::Key_Return, pipes->window}}) {
    SCOPED_TRACE(p.button);
    ASSERT_TRUE(testkit::tabTo(m, part(m, p.button)));
    testkit::savePng(m, QStringLiteral("menu_focus_") + QString::fromLatin1(p.button));
    testkit::pressKey(m, p.key, p.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    kit::Form* opened = kit::Forms::find(QString::fromLatin1(p.opens));
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    opened->close();
    testkit::flushDeletes();
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(p.opens)));
    EXPECT_TRUE(idle());
    EXPECT_EQ(testkit::focusUnseen(m), QStringList());
  }
}

TEST_F(MenuTest, MessageDialogIsLoadedHiddenAtEachLaunch) {
  menu();
  app::registerStandIn(QStringLiteral("PSV"));
  click("Command2");
  kit::Form* dialog = kit::Forms::find(QStringLiteral("messagebox"));
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->isVisible());
}

}  // namespace
