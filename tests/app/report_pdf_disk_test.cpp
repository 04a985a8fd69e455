// A report printed to PDF where the file cannot be written (a full disk, a
// read-only folder or file): the user is told which file and why, an earlier
// report of that name keeps every byte, a new name is not made, and no
// temporary file is left. The report is the pipe weight report, printed as
// a user prints it: Print, a title typed, Print.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "app/formmain.h"
#include "app/printdata.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/pipetablecalc.h"
#include "testkit.h"
#include "tinyfs.h"

namespace {

const QString kReportTitle = QStringLiteral("WEIGHT OF PIPE, CONTENTS, INSULATION AND CLADDING.");

class ReportPdfOnDisk : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = kit::PagePrinter::pdfOverride(); }
  void TearDown() override { kit::PagePrinter::setPdfOverride(saved_); }

  // The report of 6 in. STD steel pipe with `title` as its first title line.
  void print(const QString& pdf, const QString& title) {
    kit::PagePrinter::setPdfOverride(pdf);
    testkit::resetMessages();
    app::mainMenu()->setUnits(QStringLiteral("si"));
    auto* w = kit::form<pipedata>();
    w->show();
    const QStringList rows = pipetable::firstRun() + pipetable::secondRun();
    const auto row = std::find_if(rows.begin(), rows.end(), [](const QString& r) { return r.startsWith("6 in.    STD"); });
    ASSERT_NE(row, rows.end());
    testkit::clickRow(w->pipelist, static_cast<int>(row - rows.begin()));
    testkit::type(w->pwgt, QStringLiteral("7850"));
    testkit::click(w->cmdprint);
    auto* titles = kit::Forms::find<Printdata>();
    ASSERT_NE(titles, nullptr);
    testkit::type(titles->Txttitl1(), title);
    testkit::click(kit::control<QPushButton>(titles, "Command1"));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printcontrol")));
  }

  // A print that goes through: no message, and the file holds the report.
  void printWell(const QString& pdf, const QString& title) {
    print(pdf, title);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
    testkit::expectInOrder(testkit::pdfText(pdf), {kReportTitle, title, "PIPE NAME: 6 in. STD",
                                                   "Pipe Only 7850 7.112 28.27", "End of Calculation"});
  }

  // What a refused print says became of the name it was given.
  enum class Left { EarlierFile, NoFile, NotAFile };

  // A print that failed: one message naming the report, the file and the
  // cause, and saying what became of the file.
  void expectRefused(const QString& pdf, const QString& cause, Left left) {
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(),
              QStringLiteral("The report \"%1\" was not printed.\nThe report could not be written to \"%2\" (%3). %4")
                  .arg(kReportTitle, pdf, cause,
                       left == Left::EarlierFile ? QStringLiteral("The earlier file of that name is unchanged.")
                       : left == Left::NoFile    ? QStringLiteral("No file was made.")
                                                 : QStringLiteral("Nothing was changed."))
                  .toStdString());
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  }

  // Printing again over `old` and to a new name beside it both fail with
  // `cause`; the folder holds what it held, `old` every byte of it.
  void expectBothRefused(const QString& dir, const QString& old, const QString& cause) {
    const QByteArray before = testkit::readBytes(old);
    const std::string entries = testkit::folderEntries(dir);
    print(old, QStringLiteral("Second issue"));
    expectRefused(old, cause, Left::EarlierFile);
    EXPECT_EQ(testkit::readBytes(old), before);
    const QString fresh = dir + QStringLiteral("/new report.pdf");
    print(fresh, QStringLiteral("Second issue"));
    expectRefused(fresh, cause, Left::NoFile);
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(testkit::folderEntries(dir), entries);
  }

  QString saved_;
};

TEST_F(ReportPdfOnDisk, FullDiskKeepsTheEarlierReportWithPictures) {
  testkit::TinyFs fs(2 * 1024 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  const QString pdf = fs.file(QStringLiteral("pipe weights.pdf"));
  printWell(pdf, QStringLiteral("First issue"));
  testkit::savePdfPage(pdf, QStringLiteral("report_pdf_on_tiny_disk"), 60);
  ASSERT_TRUE(fs.fill());
  expectBothRefused(fs.path(), pdf, QStringLiteral("No space left on device"));
  // The message as the user meets it.
  ASSERT_EQ(testkit::messages().size(), 1u);
  {
    // Shown, the box holds the program until it goes.
    const auto box = kit::makeMsgBox(testkit::messages()[0]);
    box->show();
    box->adjustSize();
    testkit::savePng(box.get(), QStringLiteral("report_pdf_full_disk_message"));
  }
  EXPECT_EQ(testkit::folderEntries(fs.path()), "filler | pipe weights.pdf");
  // With room again the report replaces the earlier one.
  fs.freeSpace();
  printWell(pdf, QStringLiteral("Second issue"));
  EXPECT_FALSE(testkit::pdfText(pdf).contains(QStringLiteral("First issue")));
  EXPECT_EQ(testkit::folderEntries(fs.path()), "pipe weights.pdf");
}

// Read-only for the super-user too (the tests run as root in CI).
TEST_F(ReportPdfOnDisk, ReadOnlyFolderKeepsTheEarlierReport) {
  testkit::TinyFs fs(2 * 1024 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  const QString pdf = fs.file(QStringLiteral("pipe weights.pdf"));
  printWell(pdf, QStringLiteral("First issue"));
  ASSERT_TRUE(fs.setReadOnly(true));
  expectBothRefused(fs.path(), pdf, QStringLiteral("Read-only file system"));
  ASSERT_TRUE(fs.setReadOnly(false));
  EXPECT_EQ(testkit::folderEntries(fs.path()), "pipe weights.pdf");
}

// Without a filesystem of its own, a file size limit below the report's
// size fails the writes part way, as a nearly full disk does, on any machine.
TEST_F(ReportPdfOnDisk, WriteFailureKeepsTheEarlierReport) {
  const QString dir = testkit::tempDir();
  const QString pdf = dir + QStringLiteral("/pipe weights.pdf");
  printWell(pdf, QStringLiteral("First issue"));
  ASSERT_GT(QFileInfo(pdf).size(), 4096);
  {
    testkit::FileSizeLimit limit(4096);
    expectBothRefused(dir, pdf, QStringLiteral("File too large"));
  }
  printWell(pdf, QStringLiteral("Second issue"));
}

// A report file marked read-only is left as it is, and is not opened for
// writing (which would empty it) on the way to finding that out.
TEST_F(ReportPdfOnDisk, ReadOnlyReportIsNotReplaced) {
  const QString dir = testkit::tempDir();
  const QString pdf = dir + QStringLiteral("/pipe weights.pdf");
  printWell(pdf, QStringLiteral("First issue"));
  const QByteArray before = testkit::readBytes(pdf);
  ASSERT_TRUE(QFile::setPermissions(pdf, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther));
  print(pdf, QStringLiteral("Second issue"));
  expectRefused(pdf, QStringLiteral("the file is read-only"), Left::EarlierFile);
  EXPECT_EQ(testkit::readBytes(pdf), before);
  EXPECT_EQ(testkit::folderEntries(dir), "pipe weights.pdf");
}

// A report printed over a name that is a symbolic link (a report kept in a
// shared folder) is written to the file the link names: the link stays, and
// a dangling link gets its file made.
TEST_F(ReportPdfOnDisk, ReportOverALinkedNameWritesTheFileItNames) {
  const QString dir = testkit::tempDir();
  const QString shared = testkit::tempDir();
  printWell(shared + QStringLiteral("/pipe weights.pdf"), QStringLiteral("First issue"));
  for (const char* name : {"pipe weights.pdf", "not yet.pdf"}) {
    SCOPED_TRACE(name);
    const QString target = shared + QStringLiteral("/") + QString::fromLatin1(name);
    const QString link = dir + QStringLiteral("/") + QString::fromLatin1(name);
    ASSERT_TRUE(QFile::link(target, link));
    printWell(link, QStringLiteral("Second issue"));
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), target);
    EXPECT_TRUE(testkit::readBytes(target).trimmed().endsWith("%%EOF"));
    EXPECT_FALSE(testkit::pdfText(target).contains(QStringLiteral("First issue")));
  }
  EXPECT_EQ(testkit::folderEntries(shared), "not yet.pdf | pipe weights.pdf");
  EXPECT_EQ(testkit::folderEntries(dir), "not yet.pdf | pipe weights.pdf");
}

// A report name that is (or links to) a named pipe, a device or a folder is
// refused, naming what it is, and stays what it was: nothing is written
// into it or put in its place.
TEST_F(ReportPdfOnDisk, ReportOverAPipeADeviceOrAFolderIsRefused) {
  const QString dir = testkit::tempDir();
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir + QStringLiteral("/pipe.pdf")).constData(), 0644), 0);
  ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("folder.pdf")));
  ASSERT_TRUE(QFile::link(QStringLiteral("pipe.pdf"), dir + QStringLiteral("/topipe.pdf")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), dir + QStringLiteral("/tonull.pdf")));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), dir + QStringLiteral("/tofull.pdf")));
  const std::string entries = testkit::folderEntries(dir);
  const struct {
    const char* name;
    QString cause;
  } cases[] = {
      {"pipe.pdf", QStringLiteral("it is a named pipe (FIFO), not a regular file")},
      {"topipe.pdf", QStringLiteral("it is a link to \"%1/pipe.pdf\", a named pipe (FIFO), not a regular file").arg(dir)},
      {"tonull.pdf", QStringLiteral("it is a link to \"/dev/null\", a character device, not a regular file")},
      {"tofull.pdf", QStringLiteral("it is a link to \"/dev/full\", a character device, not a regular file")},
      {"folder.pdf", QStringLiteral("it is a folder, not a regular file")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString pdf = dir + QStringLiteral("/") + QString::fromLatin1(c.name);
    print(pdf, QStringLiteral("First issue"));
    expectRefused(pdf, c.cause, Left::NotAFile);
  }
  EXPECT_EQ(testkit::folderEntries(dir), entries);
  EXPECT_EQ(testkit::folderEntries(dir + QStringLiteral("/folder.pdf")), "");
  EXPECT_TRUE(QFileInfo(dir + QStringLiteral("/pipe.pdf")).exists() && !QFileInfo(dir + QStringLiteral("/pipe.pdf")).isFile());
}

// A link into a folder that takes no file: the message names the name the
// user gave and the cause, and the linked report keeps every byte.
TEST_F(ReportPdfOnDisk, LinkIntoAReadOnlyFolderKeepsTheEarlierReport) {
  testkit::TinyFs fs(2 * 1024 * 1024);
  if (!fs.mounted()) GTEST_SKIP() << fs.why().toStdString();
  const QString target = fs.file(QStringLiteral("pipe weights.pdf"));
  printWell(target, QStringLiteral("First issue"));
  const QByteArray before = testkit::readBytes(target);
  ASSERT_TRUE(fs.setReadOnly(true));
  const QString link = testkit::tempDir() + QStringLiteral("/pipe weights.pdf");
  ASSERT_TRUE(QFile::link(target, link));
  print(link, QStringLiteral("Second issue"));
  expectRefused(link, QStringLiteral("Read-only file system"), Left::EarlierFile);
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  ASSERT_TRUE(fs.setReadOnly(false));
  EXPECT_EQ(testkit::readBytes(target), before);
  EXPECT_EQ(testkit::folderEntries(fs.path()), "pipe weights.pdf");
}

}  // namespace
