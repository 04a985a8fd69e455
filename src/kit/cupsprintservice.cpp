#include "kit/cupsprintservice.h"

#include <QFile>
#include <cups/cups.h>

#include <chrono>

namespace kit {
namespace {
using Clock = std::chrono::steady_clock;

// A connection never waits for ever: the program stops waiting after a few
// seconds, and a worker still blocked in libcups gives up at its own
// deadline. A job's submission waits longer, so that a job the service makes
// after the program stopped waiting is still seen and cancelled.
constexpr int kConnectMs = 3000;
constexpr auto kLookupDeadline = std::chrono::minutes(1);
constexpr auto kSubmitDeadline = std::chrono::minutes(10);

struct Wait {
  Clock::time_point deadline;
};

int keepWaiting(http_t*, void* data) { return Clock::now() < static_cast<Wait*>(data)->deadline; }

class Connection {
 public:
  explicit Connection(Clock::duration patience) : wait_{Clock::now() + patience} {
    http_ = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, kConnectMs,
                         nullptr);
    if (http_) httpSetTimeout(http_, 1.0, &keepWaiting, &wait_);
  }
  ~Connection() {
    if (http_) httpClose(http_);
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  http_t* get() const { return http_; }

 private:
  Wait wait_;
  http_t* http_ = nullptr;
};

QString lastError() { return QString::fromUtf8(cupsLastErrorString()).trimmed(); }

QString option(const cups_dest_t& d, const char* name) {
  return QString::fromUtf8(cupsGetOption(name, d.num_options, d.options));
}

// The printer's own message ("Rejecting Jobs", the text given to
// cupsreject -r), which the list of destinations does not carry.
QString printerMessage(http_t* http, const char* printer) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s", printer);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-state-message");
  ipp_t* response = cupsDoRequest(http, request, "/");
  QString message;
  if (ipp_attribute_t* a = response ? ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT) : nullptr)
    message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
  ippDelete(response);
  return message;
}

// Why a printer is as it is: its message, else its state reasons other
// than "none".
QString printerReason(http_t* http, const cups_dest_t& d) {
  const QString message = printerMessage(http, d.name);
  if (!message.isEmpty()) return message;
  const QString reasons = option(d, "printer-state-reasons").trimmed();
  return reasons == QLatin1String("none") ? QString() : reasons;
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

// The job's state right after submission: 0 when the service does not say.
ipp_jstate_t jobState(http_t* http, int job, QString& message) {
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", job);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  ipp_t* response = cupsDoRequest(http, request, "/");
  if (!response) return static_cast<ipp_jstate_t>(0);
  ipp_jstate_t state = static_cast<ipp_jstate_t>(0);
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-state", IPP_TAG_ENUM))
    state = static_cast<ipp_jstate_t>(ippGetInteger(a, 0));
  if (ipp_attribute_t* a = ippFindAttribute(response, "job-printer-state-message", IPP_TAG_TEXT))
    message = QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed();
  ippDelete(response);
  return state;
}

class CupsPrintService : public PrintService {
 public:
  PrinterLookup findDefault(Paper paper) override {
    using State = PrinterLookup::State;
    Connection c(kLookupDeadline);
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
      // A queue that rejects jobs (cupsreject) says so here; a stopped one
      // (cupsdisable) still takes the job and holds it.
      const bool accepting = option(*d, "printer-is-accepting-jobs") != QLatin1String("false");
      r.state = accepting ? State::Ready : State::Refusing;
      if (accepting) r.margins = paperMargins(c.get(), d, paper);
      else r.reason = printerReason(c.get(), *d);
    }
    cupsFreeDests(n, dests);
    return r;
  }

  JobResult submit(const QString& printer, const QString& pdfPath, const QString& title, Paper paper,
                   const std::atomic_bool& abandoned) override {
    Connection c(kSubmitDeadline);
    if (!c.get()) return {false, 0, lastError()};
    const QByteArray name = printer.toUtf8();
    cups_option_t* options = nullptr;
    // The paper of the set-up file, whatever the queue's default.
    const int count = cupsAddOption("media", mediaName(paper), 0, &options);
    const int job = cupsPrintFile2(c.get(), name.constData(), QFile::encodeName(pdfPath).constData(),
                                   title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // server-error-not-accepting-jobs and its kin: no job was made.
    if (job == 0) return {false, 0, lastError()};
    if (abandoned) {
      cupsCancelJob2(c.get(), name.constData(), job, 0);
      return {false, job, QStringLiteral("no answer in time; the job was cancelled")};
    }
    QString message;
    const ipp_jstate_t state = jobState(c.get(), job, message);
    if (state == IPP_JSTATE_CANCELED || state == IPP_JSTATE_ABORTED) {
      QString why = state == IPP_JSTATE_CANCELED ? QStringLiteral("job %1 was cancelled")
                                                 : QStringLiteral("job %1 was aborted");
      why = why.arg(job);
      if (!message.isEmpty()) why += QStringLiteral(": ") + message;
      return {false, job, why};
    }
    return {true, job, {}};
  }
};
}  // namespace

std::shared_ptr<PrintService> makeCupsPrintService() { return std::make_shared<CupsPrintService>(); }

}  // namespace kit
