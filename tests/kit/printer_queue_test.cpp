// The page printer in front of a print service: a report goes to the default
// printer as one job on the set-up file's paper; a missing default, a service
// that is down, a queue that refuses and a service that stalls each end in
// the PDF offer naming what is true, and the event loop runs while the
// service is waited for.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "fakeprintservice.h"
#include "kit/pageprinter.h"
#include "pressduringwait.h"
#include "testkit.h"
#include "tinyfs.h"

namespace printerqueue {

using State = kit::PrinterLookup::State;

// The document the service was sent, as a file.
QString sentFile(const QByteArray& pdf) {
  const QString path = testkit::tempDir() + QStringLiteral("/sent.pdf");
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly) || f.write(pdf) != pdf.size()) return {};
  return path;
}

// The printer path: no PDF override, a fake service, and a PDF offer that
// records what it was told and answers `answer`.
class PrinterQueue : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOverride_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    pdf_ = testkit::tempDir() + QStringLiteral("/offered.pdf");
    QFile::remove(pdf_);
    kit::PagePrinter::setPdfOffer([this](const kit::PdfOffer& o) {
      offers.push_back(o);
      return answer;
    });
    kit::PagePrinter::setBusyView([this](const QString& what) { busy.push_back(what); });
    kit::PagePrinter::setServiceWait(600);
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::printer().setPaper(kit::Paper::A4);
    kit::PagePrinter::setPdfOverride(savedOverride_);
    kit::PagePrinter::setPdfChooser({});
    kit::PagePrinter::setBusyView({});
    kit::PagePrinter::setServiceWait(5000);
  }
  // Prints one line; endDoc's answer, or the PrintError's text.
  QString printOne(const QString& name, const QString& line) {
    kit::PagePrinter& pr = kit::printer();
    pr.setDocumentName(name);
    try {
      pr.page().print(line);
      return pr.endDoc();
    } catch (const kit::PrintError& e) {
      return QStringLiteral("error: ") + QString::fromStdString(e.what());
    }
  }

  testkit::FakePrintService::Use service;
  std::vector<kit::PdfOffer> offers;
  std::vector<QString> busy;
  QString answer;  // the file the offer answers, empty: cancelled
  QString pdf_;
  QString savedOverride_;
};

// ---- a default printer that takes the job ----

struct PaperCase {
  const char* name;
  kit::Paper paper;
  double widthPt, heightPt;
  std::optional<QMarginsF> printerMargins;  // points; none: a quarter inch all round
};
void PrintTo(const PaperCase& c, std::ostream* os) { *os << c.name; }

class PrinterPaper : public PrinterQueue, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PrinterPaper, OneJobToTheDefaultPrinterOnTheSetUpPaperWithinItsMargins) {
  const PaperCase& c = GetParam();
  service->lookup.margins = c.printerMargins;
  kit::PagePrinter& pr = kit::printer();
  pr.setPaper(c.paper);
  pr.setDocumentName(QStringLiteral("Wall thickness"));
  const double w = pr.scaleWidth(), h = pr.scaleHeight();
  pr.page().print(QStringLiteral("sent to the queue"));
  EXPECT_EQ(pr.endDoc(), QString());  // no file: it went to the printer
  EXPECT_TRUE(pr.lastOutput().isEmpty());
  EXPECT_FALSE(pr.isPrinting());

  EXPECT_EQ(service->lookups, 1);
  EXPECT_EQ(service->submits, 1);
  EXPECT_EQ(service->sentPrinter, QStringLiteral("Office"));
  EXPECT_EQ(service->sentTitle, QStringLiteral("Wall thickness"));
  EXPECT_EQ(service->sentPaper, c.paper);
  EXPECT_TRUE(offers.empty());
  EXPECT_TRUE(testkit::pdfText(sentFile(service->sentPdf)).contains(QStringLiteral("sent to the queue")));
  const QSizeF s = testkit::pdfPageSize(sentFile(service->sentPdf));
  EXPECT_NEAR(s.width(), c.widthPt, 1.0);
  EXPECT_NEAR(s.height(), c.heightPt, 1.0);
  // The printable area is the paper less the printer's edges, 20 twips a
  // point, to the device pixel (1.2 twips at 1200 dpi).
  const QMarginsF m = c.printerMargins.value_or(QMarginsF(18, 18, 18, 18));
  EXPECT_NEAR(w, (s.width() - m.left() - m.right()) * 20, 1.2);
  EXPECT_NEAR(h, (s.height() - m.top() - m.bottom()) * 20, 1.2);
}

INSTANTIATE_TEST_SUITE_P(
    Papers, PrinterPaper,
    ::testing::Values(PaperCase{"A4", kit::Paper::A4, 595.28, 841.89, QMarginsF(12, 12, 12, 12)},
                      PaperCase{"Letter", kit::Paper::Letter, 612, 792, QMarginsF(18, 9, 27, 36)},
                      PaperCase{"QuartoNoMargins", kit::Paper::Quarto, 609.45, 779.53, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- no printer to use: the PDF offer says why ----

struct LookupCase {
  const char* name;
  State state;
  const char* serviceWords;
  const char* title;
  const char* reason;
  bool failed;
};
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.name; }

class NoPrinterToUse : public PrinterQueue, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(NoPrinterToUse, OfferNamesWhatIsTrueAndCancelGivesTheReason) {
  const LookupCase& c = GetParam();
  service->lookup = {c.state, c.state == State::Refusing ? QStringLiteral("Office") : QString(),
                     QString::fromUtf8(c.serviceWords), std::nullopt};
  const QString cancelled = printOne(QStringLiteral("Pipe spans"), QStringLiteral("never printed"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].document, QStringLiteral("Pipe spans"));
  EXPECT_EQ(offers[0].title, QString::fromUtf8(c.title));
  EXPECT_EQ(offers[0].reason, QString::fromUtf8(c.reason));
  EXPECT_EQ(offers[0].failed, c.failed);
  EXPECT_EQ(cancelled, QStringLiteral("error: ") + QString::fromUtf8(c.reason) +
                           QStringLiteral(" Printing cancelled: no file was chosen for the report."));
  EXPECT_FALSE(kit::printer().isPrinting());

  // A file chosen: the report is written there and nothing goes to a queue.
  answer = pdf_;
  EXPECT_EQ(printOne(QStringLiteral("Pipe spans"), QStringLiteral("into the file")), pdf_);
  EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("into the file")));
  EXPECT_EQ(service->submits, 0);
}

INSTANTIATE_TEST_SUITE_P(
    States, NoPrinterToUse,
    ::testing::Values(
        LookupCase{"NoPrinter", State::NoPrinter, "", "No printer is installed",
                   "No printer is installed on this computer.", false},
        LookupCase{"NoDefault", State::NoDefault, "", "No default printer is set", "No default printer is set.",
                   false},
        LookupCase{"ServiceDown", State::ServiceDown, "Connection refused", "The print service is not running",
                   "The print service is not running (Connection refused).", false},
        LookupCase{"BuiltWithoutPrinting", State::NotBuilt, "", "This program was built without printing",
                   "This program was built without printing.", false},
        LookupCase{"QueueRejects", State::Refusing, "Rejecting Jobs",
                   "The printer \"Office\" did not accept the report",
                   "The printer \"Office\" did not accept the report: it is not accepting jobs (Rejecting Jobs).",
                   true}),
    [](const auto& info) { return std::string(info.param.name); });

#ifndef KARVELL_HAVE_CUPS
// Configured with KARVELL_PRINTING=OFF: the machine's print service is the
// one that cannot print, and every Print says so.
TEST_F(PrinterQueue, BuildWithoutPrintingOffersEveryReportSayingSo) {
  kit::setPrintService(kit::systemPrintService());
  EXPECT_FALSE(kit::PagePrinter::systemPrinterAvailable());
  printOne(QStringLiteral("Pipe spans"), QStringLiteral("never printed"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].title, QStringLiteral("This program was built without printing"));
  EXPECT_EQ(offers[0].reason, QStringLiteral("This program was built without printing."));
  EXPECT_FALSE(offers[0].failed);
}
#endif

// ---- a job the printer does not take ----

TEST_F(PrinterQueue, RefusedJobIsOfferedAsThePdfAlreadyDrawn) {
  service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  const QString want =
      QStringLiteral("The printer \"Office\" did not accept the report (Destination \"Office\" is not accepting jobs).");
  EXPECT_EQ(printOne(QStringLiteral("Flange report"), QStringLiteral("refused line")),
            QStringLiteral("error: ") + want + QStringLiteral(" Printing cancelled: no file was chosen for the report."));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_TRUE(offers[0].failed);
  EXPECT_EQ(offers[0].document, QStringLiteral("Flange report"));
  EXPECT_EQ(offers[0].title, QStringLiteral("The printer \"Office\" did not accept the report"));
  EXPECT_EQ(offers[0].reason, want);
  EXPECT_FALSE(kit::printer().isPrinting());
  EXPECT_FALSE(QFile::exists(pdf_));

  // Saved instead: the same pages, drawn once, in the chosen file.
  answer = pdf_;
  EXPECT_EQ(printOne(QStringLiteral("Flange report"), QStringLiteral("saved line")), pdf_);
  EXPECT_EQ(kit::printer().lastOutput(), pdf_);
  EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("saved line")));
  EXPECT_EQ(service->submits, 2);
}

// A report printed while another waits for the service (from a timer: the
// event loop runs meanwhile) makes its own spooled file and cannot remove or
// reuse the waiting one's: both are sent, both refused, and each is offered
// and saved with its own pages.
TEST_F(PrinterQueue, ReportPrintedWhileAnotherIsSentKeepsToItsOwnSpooledFile) {
  service->stallSubmit = true;
  service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  kit::PagePrinter::setServiceWait(5000);
  const QString dir = testkit::tempDir();
  kit::PagePrinter::setPdfOffer([&](const kit::PdfOffer& o) {
    offers.push_back(o);
    return dir + QLatin1Char('/') + o.document + QStringLiteral(".pdf");
  });
  QString inner;
  QTimer::singleShot(50, [&] {
    QTimer::singleShot(300, [&] { service->release(); });
    inner = printOne(QStringLiteral("Inner"), QStringLiteral("inner line"));
  });
  const QString outer = printOne(QStringLiteral("Outer"), QStringLiteral("outer line"));
  EXPECT_EQ(inner, dir + QStringLiteral("/Inner.pdf"));
  EXPECT_EQ(outer, dir + QStringLiteral("/Outer.pdf"));
  EXPECT_EQ(service->submits, 2);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].document, QStringLiteral("Inner"));
  EXPECT_EQ(offers[1].document, QStringLiteral("Outer"));
  const QString outerText = testkit::pdfText(outer), innerText = testkit::pdfText(inner);
  EXPECT_TRUE(outerText.contains(QStringLiteral("outer line")));
  EXPECT_FALSE(outerText.contains(QStringLiteral("inner line")));
  EXPECT_TRUE(innerText.contains(QStringLiteral("inner line")));
  EXPECT_FALSE(kit::printer().isPrinting());
}

// ---- a service that stalls ----

// A shown window that counts its paints.
class Counting : public QWidget {
 public:
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).fillRect(rect(), Qt::white);
  }
};

struct StallCase {
  const char* name;
  bool atLookup;  // else at the job's submission
  const char* busyText;
};
void PrintTo(const StallCase& c, std::ostream* os) { *os << c.name; }

class StalledService : public PrinterQueue, public ::testing::WithParamInterface<StallCase> {};

TEST_P(StalledService, WindowsAnswerWhileWaitingThenNoAnswerIsReported) {
  const StallCase& c = GetParam();
  (c.atLookup ? service->stallLookup : service->stallSubmit) = true;
  Counting window;
  window.resize(200, 100);
  window.show();
  const int paintsBefore = window.paints;
  bool timerRan = false, stillOpen = false;
  int paintsDuring = 0;
  QTimer::singleShot(20, [&] {
    timerRan = true;
    window.update();
    // A close asked for meanwhile is refused: the handler that printed
    // still runs.
    window.close();
    stillOpen = window.isVisible();
  });
  QTimer::singleShot(300, [&] { paintsDuring = window.paints; });

  const QString got = printOne(QStringLiteral("Stall report"), QStringLiteral("waiting"));
  EXPECT_TRUE(timerRan);
  EXPECT_TRUE(stillOpen);
  EXPECT_GT(paintsDuring, paintsBefore);
  EXPECT_TRUE(window.isVisible());
  // The busy view came and went.
  ASSERT_EQ(busy.size(), 2u);
  EXPECT_EQ(busy[0], QString::fromUtf8(c.busyText));
  EXPECT_EQ(busy[1], QString());

  ASSERT_EQ(offers.size(), 1u);
  EXPECT_TRUE(offers[0].failed);
  EXPECT_EQ(offers[0].title, QStringLiteral("The print service does not answer"));
  EXPECT_TRUE(offers[0].reason.startsWith(QStringLiteral("The print service does not answer")));
  EXPECT_TRUE(got.contains(QStringLiteral("The print service does not answer")));
  EXPECT_FALSE(kit::printer().isPrinting());

  if (!c.atLookup) {
    // The service answers at last: it is told the program gave up, so the
    // job it made is cancelled, as the user was told it was not printed.
    service->release();
    for (int i = 0; i < 500 && !service->submitReturned; ++i) QTest::qWait(10);
    ASSERT_TRUE(service->submitReturned);
    EXPECT_TRUE(service->abandonedWhenAnswered);
    EXPECT_TRUE(service->cancelled);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Where, StalledService,
    ::testing::Values(StallCase{"AtLookup", true, "Printing \"Stall report\": looking for the default printer..."},
                      StallCase{"AtSubmission", false, "Printing \"Stall report\": sending it to the printer \"Office\"..."}),
    [](const auto& info) { return std::string(info.param.name); });

// The service let the printer have the job just before the program's wait
// ran out: the program waits for its word, and a job confirmed late is
// printed, neither offered nor called lost.
TEST_F(PrinterQueue, JobReleasedAsTheWaitEndsIsWaitedForAndPrinted) {
  service->stallAfterCommit = true;
  QTimer::singleShot(1200, [&] { service->release(); });  // twice the wait
  EXPECT_EQ(printOne(QStringLiteral("Late answer"), QStringLiteral("printed late")), QString());
  EXPECT_TRUE(offers.empty());
  EXPECT_TRUE(service->submitReturned);
  EXPECT_FALSE(service->cancelled);
}

// With no wait hold installed (the page printer on its own), keys typed and
// a click made while the service is waited for, queued as a real keyboard's
// and mouse's are, are refused as the wait's event loop meets them: none is
// held back to land once the report is printed.
TEST_F(PrinterQueue, InputDuringTheWaitWithNoHoldIsRefusedNotDeliveredAfterIt) {
  const kit::PagePrinter::WaitHold hold = kit::PagePrinter::waitHold();
  kit::PagePrinter::setWaitHold({});
  service->stallSubmit = true;
  QWidget window;
  window.setGeometry(40, 40, 300, 120);
  auto* field = new QLineEdit(&window);
  field->setGeometry(10, 10, 150, 24);
  auto* button = new QPushButton(QStringLiteral("Again"), &window);
  button->setGeometry(10, 50, 100, 30);
  int returns = 0, clicks = 0;
  QObject::connect(field, &QLineEdit::returnPressed, [&] { ++returns; });
  QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  testkit::activate(&window);
  field->setFocus();
  bool typed = false;
  QTimer watch;
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (typed || service->submits == 0) return;
    typed = true;
    testkit::typeAsWindowSystem(&window, QStringLiteral("zz"), Qt::Key_Return, testkit::Delivery::Queued);
    testkit::clickAsWindowSystem(button, testkit::Delivery::Queued);
    QTimer::singleShot(200, [&] { service->release(); });
  });
  watch.start();
  EXPECT_EQ(printOne(QStringLiteral("Held report"), QStringLiteral("printed")), QString());
  watch.stop();
  QTest::qWait(200);
  kit::PagePrinter::setWaitHold(hold);
  EXPECT_TRUE(typed);
  EXPECT_EQ(service->submits, 1);
  EXPECT_EQ(field->text().toStdString(), "");
  EXPECT_EQ(returns, 0);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(offers.empty());
}

// ---- the run a document prints ----

// The run closed during a wait of the print, or while its page was drawn: no
// page is made, nothing is sent, and PrintError says the run closed. The
// same print with the run standing goes through.
struct RunCase {
  const char* name;
  bool printer;      // a default printer; else the PDF file's name is asked
  const char* when;  // "wait": during the look-up or the question; "drawn": as the page is drawn
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

class RunClosed : public PrinterQueue, public ::testing::WithParamInterface<RunCase> {};

TEST_P(RunClosed, NoPageIsMadeAndTheErrorSaysSo) {
  const RunCase& c = GetParam();
  if (!c.printer) service->lookup = {State::NoPrinter, {}, {}, std::nullopt};
  answer = pdf_;
  bool live = true;
  const bool duringWait = QByteArray(c.when) == "wait";
  if (duringWait && c.printer) {
    service->stallLookup = true;
    QTimer::singleShot(0, [&] {
      live = false;
      service->release();
    });
  } else if (duringWait) {
    kit::PagePrinter::setPdfOffer([&](const kit::PdfOffer&) {
      live = false;
      return pdf_;
    });
  }
  kit::PagePrinter& pr = kit::printer();
  pr.setRunCheck([&] { return live; });
  bool closed = false;
  try {
    pr.setDocumentName(QStringLiteral("Flange"));
    pr.page().print(QStringLiteral("Tangent. Stress 31411.1"));
    if (!duringWait) live = false;
    pr.endDoc();
  } catch (const kit::PrintError& e) {
    closed = e.isRunClosed();
  }
  pr.setRunCheck({});
  EXPECT_TRUE(closed);
  EXPECT_FALSE(pr.isPrinting());
  EXPECT_FALSE(QFile::exists(pdf_));
  EXPECT_EQ(service->submits, 0);
}

INSTANTIATE_TEST_SUITE_P(Waits, RunClosed,
                         ::testing::Values(RunCase{"DuringThePdfName", false, "wait"},
                                           RunCase{"DuringThePrinterLookUp", true, "wait"},
                                           RunCase{"WhileDrawnForThePdf", false, "drawn"},
                                           RunCase{"WhileDrawnForThePrinter", true, "drawn"}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- a job followed once the print has returned ----

using Progress = kit::JobProgress;
using JState = kit::JobProgress::State;

class FollowedJob : public PrinterQueue {
 protected:
  void SetUp() override {
    PrinterQueue::SetUp();
    kit::PagePrinter::setJobWatchInterval(5);
    kit::PagePrinter::setJobNotice([this](const QString& t) { notices << t; });
    answer = pdf_;
  }
  void TearDown() override {
    kit::printer().forgetJobs();
    kit::PagePrinter::setJobWatchInterval(1000);
    kit::PagePrinter::setJobNotice({});
    kit::PagePrinter::setTellWhen({});
    PrinterQueue::TearDown();
  }
  bool followedToItsEnd() {
    return QTest::qWaitFor([] { return kit::printer().jobsFollowed().isEmpty(); }, 10000);
  }
  QStringList notices;
};

// A job that fails once the printer's program has it (aborted, or held by a
// queue that stopped) is told in the printer's words, naming the report,
// and the report offered as the PDF already drawn; one printing, then
// printed, is not told.
TEST_F(FollowedJob, FailureAfterThePrintReturnedIsToldAndThePdfOffered) {
  const struct {
    const char* name;
    Progress failed;
    QString title, reason;
  } cases[] = {
      {"aborted", {JState::Failed, QStringLiteral("job 7 was aborted: Unable to connect to printer: host is down")},
       QStringLiteral("The printer \"Office\" did not print the report"),
       QStringLiteral("The printer \"Office\" did not print the report (job 7 was aborted: Unable to connect to "
                      "printer: host is down).")},
      {"queue stopped",
       {JState::Failed, QStringLiteral("it is stopped (Unable to connect to printer: host is down); job 7 was cancelled"),
        true},
       QStringLiteral("The printer \"Office\" is not printing"),
       QStringLiteral("The printer \"Office\" is not printing: it is stopped (Unable to connect to printer: host is "
                      "down); job 7 was cancelled.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    offers.clear();
    QFile::remove(pdf_);
    // Waiting, printing (its program starting), then the failure.
    service->progress = {{JState::Waiting, {}}, {JState::Printing, {}}, {JState::Printing, {}}, c.failed};
    service->follows = 0;
    EXPECT_EQ(printOne(QStringLiteral("Wall Thickness 25-A"), QStringLiteral("t = 0.337 in")), QString());
    EXPECT_TRUE(offers.empty()) << "told before the job failed";
    ASSERT_TRUE(followedToItsEnd());
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].document, QStringLiteral("Wall Thickness 25-A"));
    EXPECT_EQ(offers[0].title, c.title);
    EXPECT_EQ(offers[0].reason, c.reason);
    EXPECT_TRUE(offers[0].failed);
    EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("t = 0.337 in")));
    EXPECT_GE(service->follows, 4);
  }
  EXPECT_TRUE(notices.isEmpty()) << notices.join('|').toStdString();
}

TEST_F(FollowedJob, PrintingThenPrintedIsNotTold) {
  service->progress = {{JState::Unknown, {}}, {JState::Printing, {}}, {JState::Printing, {}}, {JState::Printed, {}}};
  EXPECT_EQ(printOne(QStringLiteral("Wall Thickness 25-A"), QStringLiteral("t = 0.337 in")), QString());
  ASSERT_TRUE(followedToItsEnd());
  EXPECT_GE(service->follows, 4);
  EXPECT_TRUE(offers.empty());
  EXPECT_TRUE(notices.isEmpty());
}

// A failure waits for no other wait to be open (a message, another print's
// question) before it is told; meanwhile the job is listed as followed.
TEST_F(FollowedJob, FailureIsToldOnceNoOtherWaitIsOpen) {
  bool otherWaitOpen = true;
  int asked = 0;
  kit::PagePrinter::setTellWhen([&] {
    ++asked;
    return !otherWaitOpen;
  });
  service->progress = {{JState::Failed, QStringLiteral("job 7 was aborted")}};
  EXPECT_EQ(printOne(QStringLiteral("Held back"), QStringLiteral("line")), QString());
  const QStringList failed{QStringLiteral("the report \"Held back\", job 7 on the printer \"Office\" (not printed)")};
  ASSERT_TRUE(QTest::qWaitFor([&] { return kit::printer().jobsFollowed() == failed; }, 10000));
  // The watch asks again and again, and still nothing is said.
  const int before = asked;
  ASSERT_TRUE(QTest::qWaitFor([&] { return asked >= before + 5; }, 10000));
  EXPECT_TRUE(offers.empty());
  otherWaitOpen = false;
  ASSERT_TRUE(followedToItsEnd());
  EXPECT_EQ(offers.size(), 1u);
}

// A job the service keeps waiting is listed until the watch is stopped; the
// service keeps it.
TEST_F(FollowedJob, WaitingJobIsListedUntilForgotten) {
  service->progress = {{JState::Waiting, {}}};
  EXPECT_EQ(printOne(QStringLiteral("Queued"), QStringLiteral("line")), QString());
  ASSERT_TRUE(QTest::qWaitFor([&] { return service->follows >= 2; }, 10000));
  EXPECT_EQ(kit::printer().jobsFollowed(),
            QStringList{QStringLiteral("the report \"Queued\", job 7 on the printer \"Office\" (waiting to print)")});
  kit::printer().forgetJobs();
  EXPECT_TRUE(kit::printer().jobsFollowed().isEmpty());
  EXPECT_TRUE(offers.empty());
}

// ---- the copy for the printer ----

// The copy for the printer cannot be written (past the file-size limit):
// the cause is said and the report, drawn already, offered as a PDF file;
// no copy is left in the temporary folder.
TEST_F(PrinterQueue, CopyForThePrinterPastTheFileSizeLimitSaysWhyAndOffersThePdf) {
  const QString spoolDir = testkit::tempDir() + QStringLiteral("/spool");
  QDir().mkpath(spoolDir);
  const QByteArray savedTmp = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(spoolDir));
  QString result;
  {
    testkit::FileSizeLimit limit(16 * 1024);
    kit::PagePrinter& pr = kit::printer();
    pr.setDocumentName(QStringLiteral("Big report"));
    pr.page().print(QStringLiteral("first line"));
    // Past 16 KiB however the PDF writer compresses.
    QImage noise(600, 600, QImage::Format_RGB32);
    for (int y = 0; y < noise.height(); ++y)
      for (int x = 0; x < noise.width(); ++x) noise.setPixel(x, y, qRgb((x * 7919 + y * 104729) % 251, (x * y) % 253, (x ^ y) % 255));
    pr.drawImage(0, 1000, noise);
    try {
      result = pr.endDoc();
    } catch (const kit::PrintError& e) {
      result = QStringLiteral("error: ") + QString::fromStdString(e.what());
    }
  }
  if (savedTmp.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", savedTmp);
  ASSERT_EQ(offers.size(), 1u) << result.toStdString();
  EXPECT_EQ(offers[0].title, QStringLiteral("The report could not be prepared for the printer"));
  EXPECT_EQ(offers[0].reason, QStringLiteral("The report could not be prepared for the printer (File too large)."));
  EXPECT_TRUE(offers[0].failed);
  EXPECT_EQ(service->submits, 0);
  EXPECT_EQ(testkit::folderEntries(spoolDir), "");
}

}  // namespace printerqueue
