// A report sent to a real print service (cupsd of the test's own) whose
// printer takes jobs but does not print them: a queue stopped before the
// report or while it is drawn, a queue whose printer program is missing. The
// user is told the report was not printed and why, in the printer's words,
// and is offered the PDF; no job is left waiting in the queue. A queue that
// prints takes the report without a word.
#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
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
  }
  void TearDown() override {
    if (!cups_ || !cups_->running()) return;
    kit::printer().killDoc();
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
  // Not printed, said so with the printer's words, the PDF offered and
  // saved, and no job left waiting.
  void expectNotPrinting(const QString& report, const QString& why) {
    const QStringList said = messageTexts();
    ASSERT_EQ(said.size(), 1) << said.join(QLatin1Char('|')).toStdString();
    const QString head = QStringLiteral("The report \"%1\" was not printed.\nThe printer \"Office\" is not printing: ")
                             .arg(report);
    EXPECT_TRUE(said[0].startsWith(head)) << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(why)) << said[0].toStdString();
    EXPECT_TRUE(said[0].endsWith(QStringLiteral(".\nIt can be saved as a PDF file instead."))) << said[0].toStdString();
    EXPECT_EQ(captions, QStringList{QStringLiteral("The printer \"Office\" is not printing: save the report as a PDF file")});
    EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
    EXPECT_EQ(cups_->jobsNotDone(), QStringList());
  }

  std::unique_ptr<testkit::PrivateCups> cups_;
  QStringList captions;
  QString pdf_, saved_;
  QByteArray savedServer_;
};

TEST_F(RealQueue, QueueThatPrintsTakesTheReportWithoutAWord) {
  EXPECT_TRUE(report(QStringLiteral("Printed report")));
  EXPECT_EQ(messageTexts(), QStringList());
  EXPECT_EQ(captions, QStringList());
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
  expectNotPrinting(QStringLiteral("Next report"), QStringLiteral("it cannot print (File \""));
  EXPECT_TRUE(messageTexts().value(0).contains(QStringLiteral("not available"))) << messageTexts().value(0).toStdString();
}

}  // namespace printqueue
