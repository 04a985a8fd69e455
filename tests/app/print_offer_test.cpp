// A report that cannot go to the printer, as the user meets it: a message
// naming the report and the printer's or service's reason where the printer
// failed, then the save-file question titled with what is true; a window
// over the program while the print service keeps the report waiting.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/formmain.h"
#include "app/mainhelp.h"
#include "app/printdata.h"
#include "app/reportpage.h"
#include "fakeprintservice.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/handlerwait.h"
#include "pressduringwait.h"
#include "testkit.h"

namespace printoffer {

using State = kit::PrinterLookup::State;

class PrintOffer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    kit::PagePrinter::setServiceWait(600);
    pdf_ = testkit::tempDir() + QStringLiteral("/chosen");  // the offer adds ".pdf"
    QFile::remove(pdf_ + QStringLiteral(".pdf"));
    app::installPdfChooser([this](const QString& caption, const QString& suggested) {
      captions.push_back(caption);
      suggestions.push_back(suggested);
      return answer;
    });
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::PagePrinter::setPdfOverride(saved_);
    kit::PagePrinter::setPdfChooser({});
    kit::PagePrinter::setBusyView({});
    kit::PagePrinter::setServiceWait(5000);
  }
  bool report(const QString& title) {
    return app::runReport([&] {
      app::startReportPage(title);
      kit::printer().page().print(QStringLiteral("Body of the report"));
      app::endReportPage();
    });
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const kit::MsgRequest& m : testkit::messages()) t << m.text;
    return t;
  }

  testkit::FakePrintService::Use service;
  QStringList captions, suggestions;
  QString answer;
  QString pdf_, saved_;
};

TEST_F(PrintOffer, RefusedJobNamesTheReportAndTheReasonThenSavesThePdf) {
  service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Flange Hard Copy")));
  const QString reason =
      QStringLiteral("The printer \"Office\" did not accept the report (Destination \"Office\" is not accepting jobs).");
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The report \"Flange Hard Copy\" was not printed.\n") + reason +
                                        QStringLiteral("\nIt can be saved as a PDF file instead.")});
  EXPECT_EQ(captions, QStringList{QStringLiteral(
                          "The printer \"Office\" did not accept the report: save the report as a PDF file")});
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_TRUE(suggestions[0].endsWith(QStringLiteral("Flange Hard Copy.pdf")));
  const QString text = testkit::pdfText(pdf_ + QStringLiteral(".pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("Flange Hard Copy")));
  EXPECT_TRUE(text.contains(QStringLiteral("Body of the report")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

TEST_F(PrintOffer, RefusedAndNotSavedEndsInTheReportsMessageWithTheReason) {
  service->lookup = {State::Refusing, QStringLiteral("Office"), QStringLiteral("Rejecting Jobs"), std::nullopt};
  EXPECT_FALSE(report(QStringLiteral("PSV Forces")));
  const QString reason =
      QStringLiteral("The printer \"Office\" did not accept the report: it is not accepting jobs (Rejecting Jobs).");
  EXPECT_EQ(messageTexts(),
            (QStringList{QStringLiteral("The report \"PSV Forces\" was not printed.\n") + reason +
                             QStringLiteral("\nIt can be saved as a PDF file instead."),
                         QStringLiteral("The report \"PSV Forces\" was not printed.\n") + reason +
                             QStringLiteral(" Printing cancelled: no file was chosen for the report.")}));
  EXPECT_EQ(service->submits, 0);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

TEST_F(PrintOffer, ServiceStoppedMidJobNamesTheReportAndTheCauseThenSavesThePdf) {
  service->job = {false, 3, QStringLiteral("while the report was being sent as job 3; it is held and will not print"),
                  true};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Loop report")));
  EXPECT_EQ(messageTexts(),
            QStringList{QStringLiteral("The report \"Loop report\" was not printed.\nThe print service stopped answering "
                                       "(while the report was being sent as job 3; it is held and will not print).\n"
                                       "It can be saved as a PDF file instead.")});
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service stopped answering: save the report as a PDF file")});
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

// The service stopped answering once the job was released: whether it
// printed is not known, and the user is told so, before the offer and after
// it is declined, never that the report was not printed.
TEST_F(PrintOffer, JobThatMayHavePrintedIsNeverCalledNotPrinted) {
  const QString reason = QStringLiteral(
      "The print service stopped answering (as job 4 was released to the printer; it may have printed: look at the "
      "printer before printing the PDF).");
  service->job = {false, 4,
                  QStringLiteral("as job 4 was released to the printer; it may have printed: look at the printer "
                                 "before printing the PDF"),
                  true, true};
  EXPECT_FALSE(report(QStringLiteral("Span report")));
  EXPECT_EQ(messageTexts(),
            (QStringList{QStringLiteral("The report \"Span report\" may have printed.\n") + reason +
                             QStringLiteral("\nIt can be saved as a PDF file instead."),
                         QStringLiteral("The report \"Span report\" may have printed.\n") + reason +
                             QStringLiteral(" No file was chosen for the PDF.")}));
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service stopped answering: save the report as a PDF file")});

  testkit::resetMessages();
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Span report")));
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

// The service's answer came too late, but asked, it says the job went to the
// printer: printed, with a word of what it said, and no PDF offered.
TEST_F(PrintOffer, JobTheServiceSaysItTookLateIsPrintedWithItsState) {
  service->job = {true, 5, QStringLiteral("job 5 is still printing")};
  EXPECT_TRUE(report(QStringLiteral("Wind report")));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            QStringLiteral("The print service did not answer in time, but the report \"Wind report\" reached the "
                           "printer \"Office\": job 5 is still printing."));
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Information);
  EXPECT_TRUE(captions.isEmpty());
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

// A build without printing says so in the save dialog's title and in the
// message of a declined offer, never that the print service is not running.
TEST_F(PrintOffer, BuiltWithoutPrintingSaysSo) {
  service->lookup = {State::NotBuilt, {}, {}, std::nullopt};
  EXPECT_FALSE(report(QStringLiteral("Clamp report")));
  EXPECT_EQ(captions, QStringList{QStringLiteral("This program was built without printing: save the report as a PDF file")});
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The report \"Clamp report\" was not printed.\nThis program "
                                                       "was built without printing. Printing cancelled: no file was "
                                                       "chosen for the report.")});
  EXPECT_EQ(service->submits, 0);
}

TEST_F(PrintOffer, NoDefaultPrinterAsksForTheFileWithoutAFailureMessage) {
  service->lookup = {State::NoDefault, {}, {}, std::nullopt};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Tee report")));
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(captions, QStringList{QStringLiteral("No default printer is set: save the report as a PDF file")});
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

TEST_F(PrintOffer, StalledServiceShowsItIsBusyAndTheMenuRepaintsPictures) {
  service->stallLookup = true;
  formmain* menu = app::mainMenu();
  menu->show();
  QString busyText;
  bool busyShown = false, menuGrabbed = false;
  QTimer::singleShot(400, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == QLatin1String("printbusy") && w->isVisible()) {
        busyShown = true;
        busyText = static_cast<QLabel*>(w)->text();
        testkit::savePng(w, QStringLiteral("print_busy_window"));
      }
    menuGrabbed = !menu->grab().isNull();
  });
  EXPECT_FALSE(report(QStringLiteral("Support report")));
  EXPECT_TRUE(busyShown);
  EXPECT_EQ(busyText, QStringLiteral("Printing \"Support report\": looking for the default printer..."));
  EXPECT_TRUE(menuGrabbed);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QLatin1String("printbusy")) << "the busy window is gone";
  ASSERT_EQ(testkit::messages().size(), 2u);
  EXPECT_EQ(testkit::messages()[0].text,
            QStringLiteral("The report \"Support report\" was not printed.\nThe print service does not answer.\n"
                           "It can be saved as a PDF file instead."));
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service does not answer: save the report as a PDF file")});
  EXPECT_TRUE(menu->isVisible());
}


// The event loop runs while the print service is waited for, so a window can
// be unloaded meanwhile (by a timer's handler); the window that printed is destroyed only once the printing handler
// has resumed and returned, never under it.
TEST_F(PrintOffer, WindowUnloadedWhileTheServiceIsWaitedForIsDestroyedOnlyAfterThePrintReturns) {
  service->stallSubmit = true;
  QPointer<kit::Form> w = kit::Forms::load<mainhelp>();
  w->show();
  // Unloaded once the job is being sent, from the event loop that waits for it.
  bool unloaded = false;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (unloaded || service->submits == 0 || !w) return;
    kit::Forms::unload(w.data());
    unloaded = true;
  });
  watch.start();
  // Printed from a handler, as a click on Print runs it.
  bool aliveAfterPrint = false, printed = false;
  QTimer::singleShot(0, [&] {
    report(QStringLiteral("Unloaded meanwhile"));
    aliveAfterPrint = !w.isNull();
    printed = true;
  });
  for (QDeadlineTimer until(10000); !printed && !until.hasExpired();) QTest::qWait(10);
  ASSERT_TRUE(printed);
  watch.stop();
  EXPECT_TRUE(unloaded);
  EXPECT_TRUE(aliveAfterPrint);
  EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(mainhelp::kName)));
  for (int i = 0; i < 5 && w; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

// Print pressed again through the accessibility interface while the report
// waits for a slow print service (a screen reader's "activate": the mouse and
// the keys are held back), and Cancel with it: neither runs. The report is
// sent once, from its own spooled file, and printed or, refused, offered once
// and saved; its spooled file is gone afterwards.
TEST_F(PrintOffer, PrintPressedAgainWhileTheReportWaitsRunsNothing) {
  const struct {
    const char* what;
    bool taken;
  } cases[] = {{"the printer takes the report", true}, {"the printer refuses the report", false}};
  const QString spoolDir = testkit::tempDir() + QStringLiteral("/spool");
  QDir().mkpath(spoolDir);
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(spoolDir));
  kit::PagePrinter::setServiceWait(5000);
  Printdata::setReport(QStringLiteral("apipump"), [] {
    app::startReportPage(QStringLiteral("Pump report"));
    kit::printer().page().print(QStringLiteral("Body of the report"));
    app::endReportPage();
  });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::FakePrintService::Use slow;
    slow->stallSubmit = true;
    if (!c.taken) slow->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
    testkit::resetMessages();
    captions.clear();
    answer = pdf_;
    QFile::remove(pdf_ + QStringLiteral(".pdf"));
    Printdata* d = Printdata::open(QStringLiteral("apipump"));
    auto* print = kit::control<QPushButton>(d, "Command1");
    auto* cancel = kit::control<QPushButton>(d, "Command2");
    // Pressed once the report is being sent; the service answers after the
    // presses' clicks would have landed.
    bool pressed = false;
    QStringList spooledWhileSent;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (pressed || slow->submits == 0) return;
      pressed = true;
      testkit::pressAccessibly(print);
      testkit::pressAccessibly(cancel);
      QTimer::singleShot(400, [&] {
        spooledWhileSent = QDir(spoolDir).entryList(QDir::Files);
        slow->release();
      });
    });
    watch.start();
    testkit::click(print);
    watch.stop();
    QTest::qWait(300);  // any click still on its way
    EXPECT_TRUE(pressed);
    EXPECT_EQ(slow->lookups, 1);
    EXPECT_EQ(slow->submits, 1);
    EXPECT_TRUE(slow->sentPdf.startsWith("%PDF"));
    EXPECT_EQ(spooledWhileSent.size(), 1) << spooledWhileSent.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(QDir(spoolDir).isEmpty());
    for (const QString& m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("No such file"))) << m.toStdString();
    if (c.taken) {
      EXPECT_TRUE(testkit::messages().empty());
      EXPECT_TRUE(captions.isEmpty());
      EXPECT_FALSE(QFile::exists(pdf_ + QStringLiteral(".pdf")));
    } else {
      EXPECT_EQ(messageTexts().size(), 1);
      EXPECT_EQ(captions.size(), 1);
      EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
    }
    EXPECT_FALSE(kit::HandlerWait::open());
    EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Printdata"))) << "Cancel ran";
    kit::Forms::unload(QStringLiteral("Printdata"));
    testkit::flushDeletes();
  }
  Printdata::setReport(QStringLiteral("apipump"), {});
  if (tmpBefore.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", tmpBefore);
}

}  // namespace printoffer
