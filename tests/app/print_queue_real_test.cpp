// A report sent to a real print service (cupsd of the test's own) whose
// printer takes jobs but does not print them: a queue stopped before the
// report or while it is drawn, a queue whose printer program is missing, a
// printer program that fails as it starts (a printer switched off) under
// either error policy. The user is told the report was not printed and why,
// in the printer's words, and is offered the PDF; no job is left waiting in
// the queue. A job is followed after the print has returned, until it ends,
// so what fails once the printer has the job is told then. A queue that
// prints takes the report without a word; one still printing as the program
// quits is left to the service, and the quit says so.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTest>
#include <functional>

#include "app/reportpage.h"
#include "kit/pageprinter.h"
#include "kit/printservice.h"
#include "privatecups.h"
#include "testkit.h"

namespace printqueue {

class RealQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    if (kit::systemPrintService()->findDefault(kit::Paper::A4).state == kit::PrinterLookup::State::NotBuilt)
      GTEST_SKIP() << "built without printing";
    cups_ = std::make_unique<testkit::PrivateCups>();
    if (!cups_->running()) GTEST_SKIP() << cups_->why().toStdString();
    savedServer_ = qgetenv("CUPS_SERVER");
    qputenv("CUPS_SERVER", QFile::encodeName(cups_->socketPath()));
    kit::setPrintService(kit::systemPrintService());
    saved_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    pdf_ = testkit::tempDir() + QStringLiteral("/offered");  // the offer adds ".pdf"
    app::installPdfChooser([this](const QString& caption, const QString&) {
      captions << caption;
      return pdf_;
    });
    watchInterval_ = kit::PagePrinter::jobWatchInterval();
    kit::PagePrinter::setJobWatchInterval(20);
  }
  void TearDown() override {
    if (!cups_ || !cups_->running()) return;
    kit::printer().killDoc();
    kit::printer().forgetJobs();
    kit::PagePrinter::setJobWatchInterval(watchInterval_);
    kit::setPrintService(kit::noPrintService());
    kit::PagePrinter::setPdfOverride(saved_);
    kit::PagePrinter::setPdfChooser({});
    if (savedServer_.isNull()) qunsetenv("CUPS_SERVER");
    else qputenv("CUPS_SERVER", savedServer_);
  }
  // One page titled `title`; `drawn` runs once it is drawn, before it is sent.
  bool report(const QString& title, const std::function<void()>& drawn = {}) {
    return app::runReport([&] {
      app::startReportPage(title);
      kit::printer().page().print(QStringLiteral("Body of the report"));
      if (drawn) drawn();
      app::endReportPage();
    });
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const kit::MsgRequest& m : testkit::messages()) t << m.text;
    return t;
  }
  // What is said once it is said (the job is followed after the print).
  QStringList toldOnce() const {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messageTexts().isEmpty(); }, 60000)) << "nothing was said";
    return messageTexts();
  }
  // Not printed, said so with the printer's words, the PDF offered and
  // saved, and no job left waiting.
  void expectNotPrinting(const QString& report, const QString& why,
                         const QString& title = QStringLiteral("is not printing")) {
    const QStringList said = toldOnce();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    const QString head = QStringLiteral("The report \"%1\" was not printed.\nThe printer \"Office\" %2").arg(report, title);
    EXPECT_TRUE(said[0].startsWith(head)) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(why)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(".\nIt can be saved as a PDF file instead."))) << said[0].toStdString();
    EXPECT_EQ(captions, QStringList{QStringLiteral("The printer \"Office\" %1: save the report as a PDF file").arg(title)});
    EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
    EXPECT_EQ(cups_->jobsNotDone(), QStringList());
  }

  // A report to a printer whose program fails as it starts, under the error
  // policy `policy`: nothing is said while the program starts (the job is
  // printing), then what it said as it failed.
  void expectFailureAsItStarts(const QString& policy, const QString& title) {
    cups_->useFailingPrinterProgram(policy);
    EXPECT_TRUE(report(QStringLiteral("Wall Thickness 25-A")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return cups_->printerProgramStarted(); }, 60000));
    EXPECT_EQ(messageTexts(), QStringList());
    EXPECT_EQ(cups_->jobsNotDone().size(), 1);
    cups_->failPrinter();
    expectNotPrinting(QStringLiteral("Wall Thickness 25-A"), QStringLiteral("Unable to connect to printer: host is down"),
                      title);
  }

  std::unique_ptr<testkit::PrivateCups> cups_;
  int watchInterval_ = 0;
  QStringList captions;
  QString pdf_, saved_;
  QByteArray savedServer_;
};

TEST_F(RealQueue, QueueThatPrintsTakesTheReportWithoutAWord) {
  EXPECT_TRUE(report(QStringLiteral("Printed report")));
  // Followed to its end: completed, and nothing said.
  ASSERT_TRUE(QTest::qWaitFor([&] { return kit::printer().jobsFollowed().isEmpty(); }, 60000));
  EXPECT_EQ(cups_->jobsNotDone(), QStringList());
  EXPECT_EQ(messageTexts(), QStringList());
  EXPECT_EQ(captions, QStringList());
}

// The printer switched off: its program connects, waits, fails. Under
// abort-job the job is aborted; under stop-printer (the service's default)
// the queue stops with the job in it again, and the job is cancelled.
TEST_F(RealQueue, PrinterProgramFailingAsItStartsAbortingTheJobIsSaid) {
  expectFailureAsItStarts(QStringLiteral("abort-job"), QStringLiteral("did not print the report"));
}

TEST_F(RealQueue, PrinterProgramFailingAsItStartsStoppingTheQueueIsSaidAndTheJobCancelled) {
  expectFailureAsItStarts(QStringLiteral("stop-printer"), QStringLiteral("is not printing"));
  EXPECT_TRUE(messageTexts().value(0).contains(QStringLiteral(" was cancelled."))) << messageTexts().value(0).toStdString();
}

// The program quits while its job is printing: the job stays with the
// service, and the quit says so.
TEST_F(RealQueue, JobStillPrintingAtQuitIsLeftWithTheServiceAndSaid) {
  cups_->useFailingPrinterProgram(QStringLiteral("abort-job"));
  EXPECT_TRUE(report(QStringLiteral("Left report")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return cups_->printerProgramStarted(); }, 60000));
  app::tellJobsLeft();
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("Reports sent to the printer have not finished printing: the report "
                                                "\"Left report\", job ")))
      << said[0].toStdString();
  EXPECT_TRUE(said[0].contains(QStringLiteral("They are left with the print service"))) << said[0].toStdString();
  EXPECT_EQ(kit::printer().jobsFollowed(), QStringList());
  EXPECT_EQ(cups_->jobsNotDone().size(), 1);
  cups_->failPrinter();
}

// Stopped before the report: found so as the printer is looked up; no job is
// made.
TEST_F(RealQueue, StoppedQueueIsSaidAndThePdfOffered) {
  cups_->stopQueue(QStringLiteral("Paused for the check"));
  EXPECT_TRUE(report(QStringLiteral("Stopped report")));
  expectNotPrinting(QStringLiteral("Stopped report"), QStringLiteral("it is stopped (Paused for the check)."));
}

// Stopped while the report is drawn: the job, released, waits in the stopped
// queue; it is cancelled.
TEST_F(RealQueue, QueueStoppedWhileTheReportIsDrawnIsSaidAndTheJobCancelled) {
  EXPECT_TRUE(report(QStringLiteral("Late stop"), [&] { cups_->stopQueue(QStringLiteral("Paused meanwhile")); }));
  expectNotPrinting(QStringLiteral("Late stop"), QStringLiteral("it is stopped (Paused meanwhile); job "));
  EXPECT_TRUE(messageTexts().value(0).contains(QStringLiteral(" was cancelled."))) << messageTexts().value(0).toStdString();
}

// The queue's printer program gone (its package removed): the first report's
// job stops as it starts and is cancelled; the next is refused as the printer
// is looked up, by the service's words.
TEST_F(RealQueue, QueueWithoutItsPrinterProgramIsSaidAndThePdfOffered) {
  cups_->removePrinterProgram();
  EXPECT_TRUE(report(QStringLiteral("First report")));
  expectNotPrinting(QStringLiteral("First report"), QStringLiteral("it stopped the report as it started"));
  EXPECT_TRUE(messageTexts().value(0).contains(QStringLiteral(" was cancelled."))) << messageTexts().value(0).toStdString();

  testkit::resetMessages();
  captions.clear();
  QFile::remove(pdf_ + QStringLiteral(".pdf"));
  EXPECT_TRUE(report(QStringLiteral("Next report")));
  // Refused as it is looked up: said before the print returns.
  expectNotPrinting(QStringLiteral("Next report"), QStringLiteral("it cannot print (File \""));
  EXPECT_TRUE(messageTexts().value(0).contains(QStringLiteral("not available"))) << messageTexts().value(0).toStdString();
}

}  // namespace printqueue
