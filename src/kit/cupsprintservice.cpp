#include "kit/cupsprintservice.h"

#include <QFile>
#include <QStringList>
#include <cups/cups.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

namespace kit {
namespace {
using Clock = std::chrono::steady_clock;

// A connection never waits for ever: the program stops waiting after a few
// seconds, and a worker still blocked in libcups gives up at its own
// deadline. Until a job is released it is held, and its submission waits
// long, so that a job the service makes after the program stopped waiting is
// still seen and cancelled. Once the job is released the program waits for
// the service's word, which must then come soon (the service's answer wait).
constexpr int kConnectMs = 3000;
constexpr auto kLookupDeadline = std::chrono::minutes(1);
constexpr auto kSubmitDeadline = std::chrono::minutes(10);

struct Wait {
  Clock::time_point deadline;
};

int keepWaiting(http_t*, void* data) { return Clock::now() < static_cast<Wait*>(data)->deadline; }

class Connection {
 public:
  // `server`: a host name or a local socket's path; empty: the client's own.
  Connection(const QByteArray& server, Clock::duration patience) : wait_{Clock::now() + patience} {
    http_ = httpConnect2(server.isEmpty() ? cupsServer() : server.constData(), ippPort(), nullptr, AF_UNSPEC,
                         cupsEncryption(), 1, kConnectMs, nullptr);
    if (http_) httpSetTimeout(http_, 1.0, &keepWaiting, &wait_);
  }
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* get() const { return http_; }
  void close() {
    if (http_) httpClose(http_);
    http_ = nullptr;
  }
  void setPatience(Clock::duration patience) { wait_.deadline = Clock::now() + patience; }

 private:
  Wait wait_;
  http_t* http_ = nullptr;
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()).trimmed(); }

QString option(const cups_dest_t& d, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, d.num_options, d.options));
}

// The printer as the service tells it now: its state, its state's reasons
// and its own message ("Rejecting Jobs", the text given to cupsreject -r or
// cupsdisable -r, or the service's "File ... not available"), which the list
// of destinations does not carry.
struct PrinterNow {
  ipp_pstate_t state = IPP_PSTATE_IDLE;  // idle when the service does not say
  QStringList reasons;                   // "none" left out
  QString message;
  bool stopped() const { return state == IPP_PSTATE_STOPPED; }
  // It takes jobs it cannot print: its queue lacks a program it needs (the
  // one that drives the printer among them), or the printer reports an
  // error (RFC 8011 5.4.12: a reason ending "-error" stops the printer).
  bool cannotPrint() const {
    return std::any_of(reasons.begin(), reasons.end(), [](const QString& r) {
      return r == QLatin1String("cups-missing-filter-warning") || r.endsWith(QLatin1String("-error"));
    });
  }
  // Its message, else its reasons.
  QString words() const { return message.isEmpty() ? reasons.join(QStringLiteral(", ")) : message; }
};

PrinterNow printerNow(http_t* http, const char* printer) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", printer);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const kWanted[] = {"printer-state", "printer-state-reasons", "printer-state-message"};
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, kWanted);
  ipp_t* response = cupsDoRequest(http, request, "/");
  PrinterNow now;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-state", IPP_TAG_ENUM) : nullptr)
    now.state = static_cast<ipp_pstate_t>(ippGetInteger(a, 0));
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-state-reasons", IPP_TAG_KEYWORD) : nullptr)
    for (int i = 0; i < ippGetCount(a); ++i)
      if (const QString r = QString::fromUtf8(ippGetString(a, i, nullptr)).trimmed();
          !r.isEmpty() && r != QLatin1String("none"))
        now.reasons << r;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT) : nullptr)
    now.message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
  ippDelete(response);
  return now;
}

// The printable margins of the paper in points (hundredths of a millimetre
// from CUPS), or none when the printer does not say.
std::optional<QMarginsF> paperMargins(http_t* http, cups_dest_t* dest, Paper paper) {
  cups_dinfo_t* info = cupsCopyDestInfo(http, dest);
  if (!info) return std::nullopt;
  cups_size_t size{};
  const bool found = cupsGetDestMediaByName(http, dest, info, mediaName(paper), CUPS_MEDIA_FLAGS_DEFAULT, &size);
  cupsFreeDestInfo(info);
  if (!found) return std::nullopt;
  constexpr double kPointsPerHundredthMm = 72.0 / 2540.0;
  return QMarginsF(size.left * kPointsPerHundredthMm, size.top * kPointsPerHundredthMm,
                   size.right * kPointsPerHundredthMm, size.bottom * kPointsPerHundredthMm);
}

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

// The service's answer to one request. No answer at all (the connection was
// lost, the service died or stalled past the deadline) is told as such: the
// library's own text is then an errno's, "Success" as often as not.
struct Answer {
  bool answered = false;
  ipp_status_t status = IPP_STATUS_ERROR_INTERNAL;
  QString words;  // the service's status message, or the library's text
  Response response{nullptr, &ippDelete};
  bool ok() const { return answered && status <= IPP_STATUS_OK_EVENTS_COMPLETE; }
};

Answer answerOf(ipp_t* response) {
  Answer a;
  a.response.reset(response);
  if (!response) {
    // An HTTP refusal (not authorized, forbidden, bad request) is the
    // service's answer; an internal error is the library's: no answer came.
    a.status = cupsLastError();
    a.answered = a.status > IPP_STATUS_OK_EVENTS_COMPLETE && a.status != IPP_STATUS_ERROR_INTERNAL &&
                 a.status != IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
    a.words = lastError();
    return a;
  }
  a.answered = true;
  a.status = ippGetStatusCode(response);
  if (ipp_attribute_t* m = ippFindAttribute(response, "status-message", IPP_TAG_TEXT))
    a.words = QString::fromUtf8(ippGetString(m, 0, nullptr)).trimmed();
  if (a.words.isEmpty()) a.words = QString::fromUtf8(ippErrorString(a.status));
  return a;
}

// A request to `printer`, about its job `job` where one is named, as the
// job's owner.
ipp_t* request(ipp_op_t op, const QByteArray& printer, int job = 0) {
  ipp_t* r = ippNewRequest(op);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   printer.constData());
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  if (job) ippAddInteger(r, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return r;
}

Answer ask(http_t* http, ipp_t* r, const char* resource) { return answerOf(cupsDoRequest(http, r, resource)); }

// Sends the PDF file as the job's one and last document.
Answer sendDocument(http_t* http, const QByteArray& printer, int job, const QString& pdfPath,
                    const QByteArray& resource) {
  QFile file(pdfPath);
  if (!file.open(QIODevice::ReadOnly)) {
    Answer a;
    a.answered = true;
    a.words = QStringLiteral("the report could not be read: %1").arg(file.errorString());
    return a;
  }
  ipp_t* r = request(IPP_OP_SEND_DOCUMENT, printer, job);
  ippAddString(r, IPP_TAG_OPERATION, IPP_TAG_MIMETYPE, "document-format", nullptr, "application/pdf");
  ippAddBoolean(r, IPP_TAG_OPERATION, "last-document", 1);
  http_status_t status = cupsSendRequest(http, r, resource.constData(), CUPS_LENGTH_VARIABLE);
  ippDelete(r);
  char buffer[32768];
  qint64 n = 0;
  while (status == HTTP_STATUS_CONTINUE && (n = file.read(buffer, sizeof buffer)) > 0)
    status = cupsWriteRequestData(http, buffer, static_cast<size_t>(n));
  // An early answer (HTTP OK) is read as any other.
  Answer a = answerOf(status == HTTP_STATUS_CONTINUE || status == HTTP_STATUS_OK
                          ? cupsGetResponse(http, resource.constData())
                          : nullptr);
  if (n < 0 && a.answered) {
    a.status = IPP_STATUS_ERROR_DOCUMENT_ACCESS;
    a.words = QStringLiteral("the report could not be read: %1").arg(file.errorString());
  }
  return a;
}

// The job's state, and the printer's message about it; 0 when the answer
// does not say.
ipp_jstate_t jobState(const Answer& a, QString& message) {
  if (!a.ok()) return static_cast<ipp_jstate_t>(0);
  if (ipp_attribute_t* m = ippFindAttribute(a.response.get(), "job-printer-state-message", IPP_TAG_TEXT))
    message = QString::fromUtf8(ippGetString(m, 0, nullptr)).trimmed();
  ipp_attribute_t* s = ippFindAttribute(a.response.get(), "job-state", IPP_TAG_ENUM);
  return s ? static_cast<ipp_jstate_t>(ippGetInteger(s, 0)) : static_cast<ipp_jstate_t>(0);
}

// What became of a job, as the service tells it.
enum class Fate {
  Waiting,    // pending: it prints when the printer comes to it
  Printing,   // processing (or stopped part way with the printer)
  Printed,    // completed
  Held,       // held: it cannot print until someone releases it
  Cancelled,  // cancelled by this program just now
  Ended,      // cancelled or aborted by the service or someone else
  Unknown,    // the service did not say
};
struct JobFate {
  Fate fate = Fate::Unknown;
  QString words;  // for Ended: "job 3 was aborted", with the printer's message
};

JobFate fateOf(const Answer& a, int job) {
  QString message;
  const ipp_jstate_t state = jobState(a, message);
  switch (state) {
    case IPP_JSTATE_PENDING: return {Fate::Waiting};
    case IPP_JSTATE_HELD: return {Fate::Held};
    case IPP_JSTATE_PROCESSING:
    case IPP_JSTATE_STOPPED: return {Fate::Printing};
    case IPP_JSTATE_COMPLETED: return {Fate::Printed};
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: {
      QString why = (state == IPP_JSTATE_ABORTED ? QStringLiteral("job %1 was aborted")
                                                 : QStringLiteral("job %1 was cancelled"))
                        .arg(job);
      if (!message.isEmpty()) why += QStringLiteral(": ") + message;
      return {Fate::Ended, why};
    }
    default: break;
  }
  return {};
}

JobFate askFate(http_t* http, const QByteArray& printer, int job) {
  return fateOf(ask(http, request(IPP_OP_GET_JOB_ATTRIBUTES, printer, job), "/"), job);
}

// The fate of a job the program lost track of (an answer lost, or one it
// cannot go on from), on the connection `http` (none: the service is gone).
// A job never released (`released` false) is held, and is cancelled at once;
// one whose release may have reached the service is cancelled only while
// the service says it is still held: it may be printing, or printed. A
// cancel the service refuses (the job was released meanwhile, and may have
// completed) is followed by the job's state, never read as the service
// being gone.
JobFate settle(http_t* http, const QByteArray& printer, int job, bool released) {
  if (!http) return {released ? Fate::Unknown : Fate::Held};
  if (released) {
    const JobFate now = askFate(http, printer, job);
    if (now.fate != Fate::Held) return now;
  }
  const Answer cancel = ask(http, request(IPP_OP_CANCEL_JOB, printer, job), "/jobs/");
  if (cancel.ok()) return {Fate::Cancelled};
  // Held when last seen, and the service gone since: it cannot print.
  if (!cancel.answered) return {Fate::Held};
  const JobFate after = askFate(http, printer, job);
  return after.fate == Fate::Unknown && !released ? JobFate{Fate::Held} : after;
}

// How a step of a job went wrong: the service stopped answering (`when`
// names the step), or it answered with an error (`when` is its words).
enum class Lost { NoAnswer, ErrorAnswer };

// What the user is told of a job the program lost track of `when` and then
// settled.
JobResult told(int job, QString when, const JobFate& f, bool stopped, Lost how = Lost::NoAnswer) {
  when = when.trimmed();
  while (when.endsWith(QLatin1Char('.'))) when.chop(1);
  const auto taken = [&](const char* state) {
    return JobResult{true, job, QString::fromLatin1(state).arg(job), false, false,
                     how == Lost::ErrorAnswer ? when : QString()};
  };
  QString what;
  switch (f.fate) {
    case Fate::Printed: return taken("job %1 is completed");
    case Fate::Printing: return taken("job %1 is still printing");
    case Fate::Waiting: return taken("job %1 is waiting to print");
    case Fate::Cancelled: what = QStringLiteral("the job was cancelled"); break;
    case Fate::Held: what = QStringLiteral("it is held and will not print"); break;
    case Fate::Ended: what = f.words; break;
    // The service keeps the job: the release taken, it prints once the
    // service runs again, unless it is cancelled in the queue; the release
    // lost, it stays held there.
    case Fate::Unknown:
      what = QStringLiteral("it may have printed, may still print once the print service answers again, or may "
                            "stay held in the queue: look at the printer and at job %1 in the print queue (the "
                            "desktop's printer settings, or \"lpstat -o\"; \"cancel %1\" cancels it) before "
                            "printing the PDF")
                 .arg(job);
      break;
  }
  return {false, job, when + QStringLiteral("; ") + what, stopped, f.fate == Fate::Unknown};
}

// Why the printer holds a job without printing it, in its words; empty when
// it does not: the job stopped (the queue could not run the program that
// drives the printer), or the queue stopped (paused, or stopped by its error
// policy as the printer's program failed: the job waits in it again).
QString heldWithoutPrinting(http_t* http, const QByteArray& printer, ipp_jstate_t state, const QString& message) {
  const auto byWords = [](const char* what, const QString& words) {
    return words.isEmpty() ? QString::fromLatin1(what)
                           : QStringLiteral("%1 (%2)").arg(QString::fromLatin1(what), words);
  };
  if (state == IPP_JSTATE_STOPPED) {
    const PrinterNow now = printerNow(http, printer.constData());
    return byWords("it stopped the report as it started", message.isEmpty() ? now.words() : message);
  }
  if (state != IPP_JSTATE_PENDING && state != IPP_JSTATE_PROCESSING && state != IPP_JSTATE_HELD) return {};
  if (const PrinterNow now = printerNow(http, printer.constData()); now.stopped())
    return byWords("it is stopped", now.words());
  return {};
}

class CupsPrintService : public PrintService {
 public:
  CupsPrintService(QByteArray server, std::chrono::milliseconds answerWait)
      : server_(std::move(server)), answerWait_(answerWait) {}

  PrinterLookup findDefault(Paper paper) override {
    using State = PrinterLookup::State;
    Connection c(server_, kLookupDeadline);
    if (!c.get()) return {State::ServiceDown, {}, lastError(), std::nullopt};
    cups_dest_t* dests = nullptr;
    const int n = cupsGetDests2(c.get(), &dests);
    PrinterLookup r;
    if (n == 0) {
      // A service with no printer answers client-error-not-found ("No
      // destinations added."); any other error is the service failing.
      const ipp_status_t e = cupsLastError();
      if (e > IPP_STATUS_OK_EVENTS_COMPLETE && e != IPP_STATUS_ERROR_NOT_FOUND)
        r = {State::ServiceDown, {}, lastError(), {}};
      else
        r.state = State::NoPrinter;
    } else if (cups_dest_t* d = cupsGetDest(nullptr, nullptr, n, dests); !d) {
      r.state = State::NoDefault;
    } else {
      r.printer = QString::fromUtf8(d->name);
      // A queue that rejects jobs (cupsreject) says so here. A stopped one
      // (cupsdisable, or stopped by an error) and one that cannot print
      // still take a job, and hold it unseen: none is used.
      const bool accepting = option(*d, "printer-is-accepting-jobs") != QLatin1String("false");
      const PrinterNow now = printerNow(c.get(), d->name);
      r.state = !accepting          ? State::Refusing
                : now.stopped()     ? State::Stopped
                : now.cannotPrint() ? State::CannotPrint
                                    : State::Ready;
      if (r.state == State::Ready) r.margins = paperMargins(c.get(), d, paper);
      else r.reason = now.words();
    }
    cupsFreeDests(n, dests);
    return r;
  }

  // The job is made held, its document sent, and only then, if the program
  // still waits, released to the printer: a job given up on before that is
  // cancelled while held, never started by the printer's driver. The report
  // is taken when the service answered the release, or, that answer lost,
  // when it says the job is waiting, printing or printed.
  JobResult submit(const QString& printer, const QString& pdfPath, const QString& title, Paper paper,
                   ServiceWait& wait) override {
    Connection c(server_, kSubmitDeadline);
    if (!c.get()) return {false, 0, lastError(), true};
    const QByteArray name = printer.toUtf8();
    const QByteArray resource = "/printers/" + name;

    ipp_t* create = request(IPP_OP_CREATE_JOB, name);
    ippAddString(create, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.toUtf8().constData());
    cups_option_t* options = nullptr;
    // The paper of the set-up file, whatever the queue's default.
    int count = cupsAddOption("media", mediaName(paper), 0, &options);
    count = cupsAddOption("job-hold-until", "indefinite", count, &options);
    cupsEncodeOptions2(create, count, options, IPP_TAG_OPERATION);
    cupsEncodeOptions2(create, count, options, IPP_TAG_JOB);
    cupsFreeOptions(count, options);
    const Answer made = ask(c.get(), create, resource.constData());
    // A job the service made as it died is held: it cannot print.
    if (!made.answered) return {false, 0, QStringLiteral("as the job was being made; nothing will print"), true};
    ipp_attribute_t* id = made.ok() ? ippFindAttribute(made.response.get(), "job-id", IPP_TAG_INTEGER) : nullptr;
    const int job = id ? ippGetInteger(id, 0) : 0;
    // server-error-not-accepting-jobs and its kin: no job was made.
    if (job == 0) return {false, 0, made.ok() ? QStringLiteral("the print service made no job") : made.words};

    const Answer sent = sendDocument(c.get(), name, job, pdfPath, resource);
    if (!sent.answered)
      return lost(c, name, job, QStringLiteral("while the report was being sent as job %1").arg(job), false);
    if (!sent.ok()) return told(job, sent.words, settle(c.get(), name, job, false), false);

    if (!wait.commit()) return told(job, QStringLiteral("no answer in time"), settle(c.get(), name, job, false), false);
    // From here the program waits for the outcome: the service must answer soon.
    c.setPatience(answerWait_);
    const Answer released = ask(c.get(), request(IPP_OP_RELEASE_JOB, name, job), "/jobs/");
    if (!released.answered)
      return lost(c, name, job, QStringLiteral("as job %1 was released to the printer").arg(job), true);
    if (!released.ok()) return told(job, released.words, settle(c.get(), name, job, true), false, Lost::ErrorAnswer);

    // Released: the job is the printer's, followed from here by followJob
    // until it ends.
    return {true, job, {}};
  }

  // One cancelled or aborted (the printer's program failed as it started,
  // under the abort-job policy; a filter that fails on it) was not printed;
  // one the printer holds without printing it would wait unseen until
  // someone sees to the printer: it is cancelled.
  JobProgress followJob(const QString& printer, int job) override {
    using State = JobProgress::State;
    Connection c(server_, answerWait_);
    if (!c.get()) return {};
    const QByteArray name = printer.toUtf8();
    const Answer a = ask(c.get(), request(IPP_OP_GET_JOB_ATTRIBUTES, name, job), "/");
    // A service that keeps no history of its jobs forgets one once it ends.
    if (a.answered && a.status == IPP_STATUS_ERROR_NOT_FOUND) return {State::Printed, {}};
    QString message;
    const ipp_jstate_t state = jobState(a, message);
    if (state == 0) return {};
    if (state == IPP_JSTATE_COMPLETED) return {State::Printed, {}};
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
      // The job's own message, else the printer's (its program's last words).
      const JobFate f = fateOf(a, job);
      QString words = f.words;
      if (message.isEmpty())
        if (const QString now = printerNow(c.get(), name.constData()).words(); !now.isEmpty())
          words += QStringLiteral(": ") + now;
      return {State::Failed, words};
    }
    const QString held = heldWithoutPrinting(c.get(), name, state, message);
    if (held.isEmpty()) return {state == IPP_JSTATE_PROCESSING ? State::Printing : State::Waiting, {}};
    const Answer cancel = ask(c.get(), request(IPP_OP_CANCEL_JOB, name, job), "/jobs/");
    // Refused: the job moved on meanwhile; asked again next time.
    if (!cancel.ok()) return {};
    JobProgress p{State::Failed, QStringLiteral("%1; job %2 was cancelled").arg(held).arg(job)};
    p.notPrinting = true;
    return p;
  }

 private:
  // The service stopped answering `when` a step of job `job` was made: the
  // job is settled on a new connection, the lost one closed first (a
  // service may finish the lost exchange before it takes the next).
  JobResult lost(Connection& c, const QByteArray& printer, int job, const QString& when, bool released) const {
    c.close();
    Connection again(server_, answerWait_);
    return told(job, when, settle(again.get(), printer, job, released), true);
  }

  QByteArray server_;
  std::chrono::milliseconds answerWait_;
};
}  // namespace

std::shared_ptr<PrintService> makeCupsPrintService(const QString& server, std::chrono::milliseconds answerWait) {
  return std::make_shared<CupsPrintService>(QFile::encodeName(server), answerWait);
}

}  // namespace kit
