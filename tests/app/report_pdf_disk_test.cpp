// A report printed to PDF where the file cannot be written (a full disk, a
// read-only folder or file): the user is told which file and why, an earlier
// report of that name keeps every byte, a new name is not made, and no
// temporary file is left. The report is the pipe weight report, printed as
// a user prints it: Print, a title typed, Print.
#include <gtest/gtest.h>

#include <algorithm>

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

  // A print that failed: one message naming the report, the file and the
  // cause, and saying what became of the file.
  void expectRefused(const QString& pdf, const QString& cause, bool earlier) {
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(),
              QStringLiteral("The report \"%1\" was not printed.\nThe report could not be written to \"%2\" (%3). %4")
                  .arg(kReportTitle, pdf, cause,
                       earlier ? QStringLiteral("The earlier file of that name is unchanged.")
                               : QStringLiteral("No file was made."))
                  .toStdString());
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  }

  // Printing again over `old` and to a new name beside it both fail with
  // `cause`; the folder holds what it held, `old` every byte of it.
  void expectBothRefused(const QString& dir, const QString& old, const QString& cause) {
    const QByteArray before = testkit::readBytes(old);
    const std::string entries = testkit::folderEntries(dir);
    print(old, QStringLiteral("Second issue"));
    expectRefused(old, cause, true);
    EXPECT_EQ(testkit::readBytes(old), before);
    const QString fresh = dir + QStringLiteral("/new report.pdf");
    print(fresh, QStringLiteral("Second issue"));
    expectRefused(fresh, cause, false);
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
  const auto box = kit::makeMsgBox(testkit::messages()[0]);
  box->show();
  box->adjustSize();
  testkit::savePng(box.get(), QStringLiteral("report_pdf_full_disk_message"));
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
  expectRefused(pdf, QStringLiteral("the file is read-only"), true);
  EXPECT_EQ(testkit::readBytes(pdf), before);
  EXPECT_EQ(testkit::folderEntries(dir), "pipe weights.pdf");
}

}  // namespace
