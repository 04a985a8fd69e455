// The CUPS print service against a fake IPP service on a local socket that
// answers as the real one does and dies at a chosen step: a report is taken
// only when the service confirmed its job; a service that stops answering
// while the job is made, while its document is sent or as it is released is
// told as such, with the PDF offer, and leaves no job that can print; a job
// the program gave up on is cancelled while still held; a job whose release
// answer was lost or late is asked for, and one the service says went to the
// printer is printed and left alone.
#ifdef KARVELL_HAVE_CUPS
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTest>
#include <cups/cups.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "kit/cupsprintservice.h"
#include "kit/pageprinter.h"
#include "testkit.h"

namespace cupsjob {

// One queue, "Office". The service dies at `dieAt` (once): it drops the
// connection without a word and, unless it `restarts`, listens no more; a
// restarted one listens again at once with the jobs it had. Its answer to a
// release may also be lost while the service runs on (releaseAnswer).
class FakeIppService {
 public:
  struct Job {
    int id = 0;
    bool madeHeld = false;  // made with job-hold-until=indefinite
    bool held = false;
    bool released = false;
    bool releasing = false;  // released, though its state does not show it yet
    bool cancelled = false;
    bool documentWhole = false;
    QByteArray document;
    QString media;
    // What a printer could print, now or once the service runs again.
    bool printable() const { return !cancelled && !held && documentWhole; }
  };

  FakeIppService(ipp_op_t dieAt, bool restarts) : dieAt_(dieAt), restarts_(restarts) {
    static std::atomic_int serial{0};
    path_ = QDir::tempPath() + QStringLiteral("/karvell-ipp-%1-%2.sock").arg(getpid()).arg(++serial);
    listen_ = socket(AF_LOCAL, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_LOCAL;
    const QByteArray p = QFile::encodeName(path_);
    std::strncpy(a.sun_path, p.constData(), sizeof a.sun_path - 1);
    ::unlink(p.constData());
    if (bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(listen_, 8) != 0) stopListening();
    thread_ = std::thread([this] { run(); });
  }
  ~FakeIppService() {
    stop_ = true;
    thread_.join();
    stopListening();
  }
  FakeIppService(const FakeIppService&) = delete;
  FakeIppService& operator=(const FakeIppService&) = delete;

  QString socketPath() const { return path_; }
  std::vector<Job> jobs() const {
    const std::lock_guard<std::mutex> lock(m_);
    return jobs_;
  }
  std::vector<ipp_op_t> operations() const {
    const std::lock_guard<std::mutex> lock(m_);
    return ops_;
  }

  QString rejecting;                  // Create-Job is refused with these words
  std::atomic_int documentAnswerMs{0};  // the answer to Send-Document waits this long

  // The first release takes effect, and then its answer is
  enum class ReleaseAnswer {
    Given,
    Lost,   // never sent: the connection is dropped at once
    Late,   // held back until the program has given up and hung up
    Error,  // an error, though the release took effect
  };
  std::atomic<ReleaseAnswer> releaseAnswer{ReleaseAnswer::Given};
  // A released job's state: processing, or already pending or completed.
  std::atomic<ipp_jstate_t> releasedState{IPP_JSTATE_PROCESSING};
  // The release shows only after one more answer about the job's state
  // (which still says held), as on a busy service.
  std::atomic_bool releaseShowsLate{false};

 private:
  void stopListening() {
    if (listen_ < 0) return;
    ::close(listen_);
    listen_ = -1;
    ::unlink(QFile::encodeName(path_).constData());
  }

  void run() {
    while (!stop_ && listen_ >= 0) {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      http_t* http = httpAcceptConnection(listen_, 1);
      if (!http) continue;
      serve(http);
      httpClose(http);
      if (died_ && !restarts_) stopListening();
    }
  }

  // Requests on one connection until the client closes it or the service dies.
  void serve(http_t* http) {
    while (!stop_) {
      if (!httpWait(http, 50)) continue;
      char resource[1024];
      if (httpReadRequest(http, resource, sizeof resource) != HTTP_STATE_POST) return;
      http_status_t fields;
      while ((fields = httpUpdate(http)) == HTTP_STATUS_CONTINUE) {
      }
      if (fields != HTTP_STATUS_OK) return;
      if (httpGetExpect(http) == HTTP_STATUS_CONTINUE && httpWriteResponse(http, HTTP_STATUS_CONTINUE) < 0) return;
      ipp_t* request = ippNew();
      for (ipp_state_t s; (s = ippRead(http, request)) != IPP_STATE_DATA;)
        if (s == IPP_STATE_ERROR) return ippDelete(request);
      const ipp_op_t op = ippGetOperation(request);
      {
        const std::lock_guard<std::mutex> lock(m_);
        ops_.push_back(op);
      }
      if (op == dieAt_ && !died_) {
        died_ = true;
        // A document is cut off after its first bytes.
        char some[512];
        if (op == IPP_OP_SEND_DOCUMENT) httpRead2(http, some, sizeof some);
        return ippDelete(request);
      }
      ipp_t* response = answer(http, request, op);
      ippDelete(request);
      const bool withheld = releaseAnswer == ReleaseAnswer::Lost || releaseAnswer == ReleaseAnswer::Late;
      if (op == IPP_OP_RELEASE_JOB && withheld && !releaseAnswerWithheld_) {
        releaseAnswerWithheld_ = true;
        ippDelete(response);
        if (releaseAnswer == ReleaseAnswer::Late) {
          // Until the program hangs up: nothing more comes from it.
          pollfd p{httpGetFd(http), POLLIN, 0};
          poll(&p, 1, 30000);
        }
        return;
      }
      httpClearFields(http);
      httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
      httpSetLength(http, ippLength(response));
      bool written = httpWriteResponse(http, HTTP_STATUS_OK) == 0;
      for (ipp_state_t s; written && (s = ippWrite(http, response)) != IPP_STATE_DATA;) written = s != IPP_STATE_ERROR;
      ippDelete(response);
      if (!written) return;
    }
  }

  static int jobIdOf(ipp_t* request) {
    if (ipp_attribute_t* a = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER)) return ippGetInteger(a, 0);
    if (ipp_attribute_t* a = ippFindAttribute(request, "job-uri", IPP_TAG_URI)) {
      const QString uri = QString::fromUtf8(ippGetString(a, 0, nullptr));
      return uri.section(QLatin1Char('/'), -1).toInt();
    }
    return 0;
  }

  static void fail(ipp_t* response, ipp_status_t status, const char* words) {
    ippSetStatusCode(response, status);
    ippAddString(response, IPP_TAG_OPERATION, IPP_TAG_TEXT, "status-message", nullptr, words);
  }

  ipp_t* answer(http_t* http, ipp_t* request, ipp_op_t op) {
    ipp_t* response = ippNewResponse(request);
    ippSetStatusCode(response, IPP_STATUS_OK);
    QByteArray document;
    if (op == IPP_OP_SEND_DOCUMENT) {
      char buffer[8192];
      for (ssize_t n; (n = httpRead2(http, buffer, sizeof buffer)) > 0;) document.append(buffer, n);
      if (documentAnswerMs) std::this_thread::sleep_for(std::chrono::milliseconds(documentAnswerMs));
    }
    const std::lock_guard<std::mutex> lock(m_);
    if (op == IPP_OP_CREATE_JOB) {
      if (!rejecting.isEmpty()) {
        fail(response, IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS, rejecting.toUtf8().constData());
        return response;
      }
      Job job;
      job.id = static_cast<int>(jobs_.size()) + 1;
      ipp_attribute_t* hold = ippFindAttribute(request, "job-hold-until", IPP_TAG_ZERO);
      job.madeHeld = job.held = hold && !std::strcmp(ippGetString(hold, 0, nullptr), "indefinite");
      if (ipp_attribute_t* media = ippFindAttribute(request, "media", IPP_TAG_ZERO))
        job.media = QString::fromUtf8(ippGetString(media, 0, nullptr));
      jobs_.push_back(job);
      ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_INTEGER, "job-id", job.id);
      ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state",
                    job.held ? IPP_JSTATE_HELD : IPP_JSTATE_PENDING);
      return response;
    }
    const int id = jobIdOf(request);
    if (id < 1 || id > static_cast<int>(jobs_.size())) {
      fail(response, IPP_STATUS_ERROR_NOT_FOUND, "Job does not exist.");
      return response;
    }
    Job& job = jobs_[id - 1];
    switch (op) {
      case IPP_OP_SEND_DOCUMENT:
        job.document = document;
        job.documentWhole = true;
        break;
      case IPP_OP_RELEASE_JOB:
        if (!job.held || job.cancelled || job.releasing) fail(response, IPP_STATUS_ERROR_NOT_POSSIBLE, "Job is not held.");
        else if (releaseShowsLate) job.releasing = true;
        else job.held = false, job.released = true;
        if (releaseAnswer == ReleaseAnswer::Error)
          fail(response, IPP_STATUS_ERROR_INTERNAL, "Unable to write job control file.");
        break;
      case IPP_OP_CANCEL_JOB:
        // As the real service: a job that has ended cannot be cancelled.
        if (job.released && releasedState == IPP_JSTATE_COMPLETED)
          fail(response, IPP_STATUS_ERROR_NOT_POSSIBLE,
               QStringLiteral("Job #%1 is already completed - can't cancel.").arg(id).toUtf8().constData());
        else job.cancelled = true;
        break;
      case IPP_OP_GET_JOB_ATTRIBUTES:
        ippAddInteger(response, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state",
                      job.cancelled ? IPP_JSTATE_CANCELED
                      : job.held    ? IPP_JSTATE_HELD
                                    : releasedState.load());
        if (job.releasing) job.releasing = job.held = false, job.released = true;
        break;
      default: fail(response, IPP_STATUS_ERROR_OPERATION_NOT_SUPPORTED, "Not supported."); break;
    }
    return response;
  }

  ipp_op_t dieAt_;
  bool restarts_;
  QString path_;
  int listen_ = -1;
  std::atomic_bool stop_{false};
  std::atomic_bool died_{false};
  bool releaseAnswerWithheld_ = false;
  mutable std::mutex m_;
  std::vector<Job> jobs_;
  std::vector<ipp_op_t> ops_;
  std::thread thread_;
};

// The default printer "Office" is found; the job goes through the CUPS
// print service to the fake.
class OfficeThroughCups : public kit::PrintService {
 public:
  explicit OfficeThroughCups(const QString& socket, std::chrono::milliseconds answerWait = std::chrono::seconds(10))
      : cups_(kit::makeCupsPrintService(socket, answerWait)) {}
  kit::PrinterLookup findDefault(kit::Paper) override {
    return {kit::PrinterLookup::State::Ready, QStringLiteral("Office"), {}, std::nullopt};
  }
  kit::JobResult submit(const QString& printer, const QString& pdfPath, const QString& title, kit::Paper paper,
                        kit::ServiceWait& wait) override {
    return cups_->submit(printer, pdfPath, title, paper, wait);
  }
  kit::JobProgress followJob(const QString& printer, int job) override { return cups_->followJob(printer, job); }

 private:
  std::shared_ptr<kit::PrintService> cups_;
};

class CupsJob : public ::testing::Test {
 protected:
  void SetUp() override {
    savedOverride_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    pdf_ = testkit::tempDir() + QStringLiteral("/cups-offered.pdf");
    QFile::remove(pdf_);
    kit::PagePrinter::setPdfOffer([this](const kit::PdfOffer& o) {
      offers.push_back(o);
      return answer;
    });
    kit::PagePrinter::setServiceWait(2000);
    kit::PagePrinter::setJobNotice([this](const QString& text) { notices.push_back(text); });
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::setPrintService(kit::noPrintService());
    kit::PagePrinter::setPdfOverride(savedOverride_);
    kit::PagePrinter::setPdfChooser({});
    kit::PagePrinter::setServiceWait(5000);
    kit::PagePrinter::setJobNotice({});
  }
  // Prints one line through the service; endDoc's answer, or the
  // PrintError's text.
  QString printThrough(FakeIppService& service, const QString& line) {
    kit::setPrintService(std::make_shared<OfficeThroughCups>(service.socketPath(), answerWait));
    kit::PagePrinter& pr = kit::printer();
    pr.setDocumentName(QStringLiteral("Pipe spans"));
    try {
      pr.page().print(line);
      return pr.endDoc();
    } catch (const kit::PrintError& e) {
      return QStringLiteral("error: ") + QString::fromStdString(e.what());
    }
  }

  std::vector<kit::PdfOffer> offers;
  std::vector<QString> notices;
  std::chrono::milliseconds answerWait{std::chrono::seconds(10)};  // the service's, once a job is released
  QString answer;  // the file the offer answers, empty: cancelled
  QString pdf_, savedOverride_;
};

TEST_F(CupsJob, PrintedOnlyOnceTheHeldJobHasItsWholeDocumentAndIsReleased) {
  FakeIppService service(IPP_OP_PRINT_JOB, false);  // never dies: the client sends no Print-Job
  EXPECT_EQ(printThrough(service, QStringLiteral("to the printer")), QString());
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(service.operations(),
            (std::vector<ipp_op_t>{IPP_OP_CREATE_JOB, IPP_OP_SEND_DOCUMENT, IPP_OP_RELEASE_JOB}));
  // Then the job is followed, the print returned.
  kit::PagePrinter::setJobWatchInterval(10);
  ASSERT_TRUE(QTest::qWaitFor([&] { return service.operations().size() > 3; }, 30000));
  kit::PagePrinter::setJobWatchInterval(1000);
  EXPECT_EQ(service.operations().at(3), IPP_OP_GET_JOB_ATTRIBUTES);
  const auto jobs = service.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].madeHeld);
  EXPECT_TRUE(jobs[0].released);
  EXPECT_EQ(jobs[0].media, QStringLiteral("iso_a4_210x297mm"));
  const QString sent = testkit::tempDir() + QStringLiteral("/cups-sent.pdf");
  QFile f(sent);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(jobs[0].document);
  f.close();
  EXPECT_TRUE(testkit::pdfText(sent).contains(QStringLiteral("to the printer")));
}

TEST_F(CupsJob, RefusedJobNamesTheQueuesWordsAndMakesNoJob) {
  FakeIppService service(IPP_OP_PRINT_JOB, false);
  service.rejecting = QStringLiteral("Closed for the check");
  const QString got = printThrough(service, QStringLiteral("refused"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].title.toStdString(), "The printer \"Office\" did not accept the report");
  EXPECT_EQ(offers[0].reason.toStdString(), "The printer \"Office\" did not accept the report (Closed for the check).");
  EXPECT_TRUE(got.contains(offers[0].reason)) << got.toStdString();
  EXPECT_TRUE(service.jobs().empty());
}

// ---- the service dies part way ----

struct DeathCase {
  const char* name;
  ipp_op_t dieAt;
  bool restarts;
  const char* reason;  // the PDF offer's reason
  size_t jobs;         // the jobs the service has after
  bool mayHavePrinted = false;
};
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class ServiceDies : public CupsJob, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(ServiceDies, ToldWithTheCauseOfferedAsPdfAndNothingLeftToPrint) {
  const DeathCase& c = GetParam();
  FakeIppService service(c.dieAt, c.restarts);
  const QString got = printThrough(service, QStringLiteral("lost line"));

  ASSERT_EQ(offers.size(), 1u);
  EXPECT_TRUE(offers[0].failed);
  EXPECT_EQ(offers[0].document, QStringLiteral("Pipe spans"));
  EXPECT_EQ(offers[0].title.toStdString(), "The print service stopped answering");
  EXPECT_EQ(offers[0].reason.toStdString(), c.reason);
  EXPECT_EQ(offers[0].mayHavePrinted, c.mayHavePrinted);
  EXPECT_EQ(got.toStdString(), "error: " + offers[0].reason.toStdString() +
                                   (c.mayHavePrinted ? " No file was chosen for the PDF."
                                                     : " Printing cancelled: no file was chosen for the report."));
  EXPECT_FALSE(kit::printer().isPrinting());
  // Nothing a printer could print, now or once the service runs again.
  const auto jobs = service.jobs();
  EXPECT_EQ(jobs.size(), c.jobs);
  for (const auto& job : jobs) {
    EXPECT_TRUE(job.madeHeld);
    EXPECT_FALSE(job.printable()) << "job " << job.id;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ServiceDies,
    ::testing::Values(
        DeathCase{"AsTheJobIsMade", IPP_OP_CREATE_JOB, false,
                  "The print service stopped answering (as the job was being made; nothing will print).", 0},
        DeathCase{"WhileTheDocumentIsSent", IPP_OP_SEND_DOCUMENT, false,
                  "The print service stopped answering (while the report was being sent as job 1; it is held and "
                  "will not print).",
                  1},
        DeathCase{"WhileTheDocumentIsSentThenRestarted", IPP_OP_SEND_DOCUMENT, true,
                  "The print service stopped answering (while the report was being sent as job 1; the job was "
                  "cancelled).",
                  1},
        // Whether the release reached it is unknown, and nobody can be
        // asked: the user is told so.
        DeathCase{"AsTheJobIsReleased", IPP_OP_RELEASE_JOB, false,
                  "The print service stopped answering (as job 1 was released to the printer; it may have printed, "
                  "may still print once the print service answers again, or may stay held in the queue: look at "
                  "the printer and at job 1 in the print queue (the desktop's printer settings, or \"lpstat -o\"; "
                  "\"cancel 1\" cancels it) before printing the PDF).",
                  1, true},
        // Asked once it runs again, the service says the job is still held.
        DeathCase{"AsTheJobIsReleasedThenRestarted", IPP_OP_RELEASE_JOB, true,
                  "The print service stopped answering (as job 1 was released to the printer; the job was "
                  "cancelled).",
                  1}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the answer to the release lost or an error: the service is asked what became of the job ----

struct LostReleaseCase {
  const char* name;
  FakeIppService::ReleaseAnswer answer;
  ipp_jstate_t releasedState;
  bool showsLate;  // the service still says held when first asked
  const char* notice;
  std::vector<ipp_op_t> operations;
};
void PrintTo(const LostReleaseCase& c, std::ostream* os) { *os << c.name; }

class ReleaseAnswerLost : public CupsJob, public ::testing::WithParamInterface<LostReleaseCase> {};

// The job went to the printer: the report is printed, nothing is offered
// and the job is left to print; the user hears what the service says of it.
TEST_P(ReleaseAnswerLost, JobTheServiceSaysWentToThePrinterIsPrintedAndLeftAlone) {
  const LostReleaseCase& c = GetParam();
  FakeIppService service(IPP_OP_PRINT_JOB, false);
  service.releaseAnswer = c.answer;
  service.releasedState = c.releasedState;
  service.releaseShowsLate = c.showsLate;
  answerWait = std::chrono::milliseconds(300);
  EXPECT_EQ(printThrough(service, QStringLiteral("printed all the same")), QString());
  EXPECT_TRUE(offers.empty());
  EXPECT_EQ(notices, std::vector<QString>{QString::fromUtf8(c.notice)});
  const auto jobs = service.jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].released);
  EXPECT_FALSE(jobs[0].cancelled);
  EXPECT_EQ(service.operations(), c.operations);
}

constexpr ipp_op_t kCreate = IPP_OP_CREATE_JOB, kSend = IPP_OP_SEND_DOCUMENT, kRelease = IPP_OP_RELEASE_JOB,
                   kState = IPP_OP_GET_JOB_ATTRIBUTES, kCancel = IPP_OP_CANCEL_JOB;
INSTANTIATE_TEST_SUITE_P(
    States, ReleaseAnswerLost,
    ::testing::Values(
        LostReleaseCase{"LostAfterTheJobCompleted", FakeIppService::ReleaseAnswer::Lost, IPP_JSTATE_COMPLETED, false,
                        "The print service did not answer in time, but the report \"Pipe spans\" reached the printer "
                        "\"Office\": job 1 is completed.",
                        {kCreate, kSend, kRelease, kState}},
        LostReleaseCase{"LateWhileTheJobPrints", FakeIppService::ReleaseAnswer::Late, IPP_JSTATE_PROCESSING, false,
                        "The print service did not answer in time, but the report \"Pipe spans\" reached the printer "
                        "\"Office\": job 1 is still printing.",
                        {kCreate, kSend, kRelease, kState}},
        LostReleaseCase{"LostWhileTheJobWaits", FakeIppService::ReleaseAnswer::Lost, IPP_JSTATE_PENDING, false,
                        "The print service did not answer in time, but the report \"Pipe spans\" reached the printer "
                        "\"Office\": job 1 is waiting to print.",
                        {kCreate, kSend, kRelease, kState}},
        // Seen held, so cancelled; the cancel is refused as the job has
        // completed meanwhile, which the service then says.
        LostReleaseCase{"CancelRefusedAsTheJobCompleted", FakeIppService::ReleaseAnswer::Lost, IPP_JSTATE_COMPLETED,
                        true,
                        "The print service did not answer in time, but the report \"Pipe spans\" reached the printer "
                        "\"Office\": job 1 is completed.",
                        {kCreate, kSend, kRelease, kState, kCancel, kState}},
        // The release answered with an error, though it took effect: told
        // as the error it was, in the service's words, not as a timeout.
        LostReleaseCase{"AnsweredWithAnErrorWhileTheJobPrints", FakeIppService::ReleaseAnswer::Error,
                        IPP_JSTATE_PROCESSING, false,
                        "The print service answered the release of the report \"Pipe spans\" with an error (Unable to "
                        "write job control file), but the report reached the printer \"Office\": job 1 is still "
                        "printing.",
                        {kCreate, kSend, kRelease, kState}}),
    [](const auto& info) { return std::string(info.param.name); });

// The offered PDF holds the report drawn for the printer.
TEST_F(CupsJob, ReportLostWhileSentIsSavedAsThePdfOffered) {
  FakeIppService service(IPP_OP_SEND_DOCUMENT, false);
  answer = pdf_;
  EXPECT_EQ(printThrough(service, QStringLiteral("saved instead")), pdf_);
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_TRUE(testkit::pdfText(pdf_).contains(QStringLiteral("saved instead")));
}

// The program stops waiting while the document is taken: the user is told
// it was not printed, and the job, held all along, is cancelled, never
// released to the printer.
TEST_F(CupsJob, JobGivenUpOnIsCancelledWhileHeld) {
  FakeIppService service(IPP_OP_PRINT_JOB, false);
  service.documentAnswerMs = 1200;
  kit::PagePrinter::setServiceWait(300);
  const QString got = printThrough(service, QStringLiteral("too slow"));
  ASSERT_EQ(offers.size(), 1u);
  EXPECT_EQ(offers[0].title.toStdString(), "The print service does not answer");
  EXPECT_TRUE(got.contains(QStringLiteral("The print service does not answer"))) << got.toStdString();
  std::vector<FakeIppService::Job> jobs;
  for (QDeadlineTimer until(5000); !until.hasExpired(); QTest::qWait(20)) {
    jobs = service.jobs();
    if (jobs.size() == 1 && jobs[0].cancelled) break;
  }
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_TRUE(jobs[0].cancelled);
  EXPECT_FALSE(jobs[0].released);
  const auto ops = service.operations();
  EXPECT_EQ(std::count(ops.begin(), ops.end(), IPP_OP_RELEASE_JOB), 0);
}

}  // namespace cupsjob
#endif
