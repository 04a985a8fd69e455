#pragma once
// The system's print service as the page printer sees it: which printer a
// report goes to, and whether a finished report was taken. Both calls talk to
// a service that may be slow, stalled or gone; the page printer runs them on a
// worker thread and stops waiting after a few seconds, so an implementation
// may block for as long as the service takes.
#include <QMarginsF>
#include <QString>
#include <atomic>
#include <memory>
#include <optional>

namespace kit {

enum class Paper { A4, Letter, Quarto };

// The default printer, as the service knows it.
struct PrinterLookup {
  enum class State {
    Ready,         // a default printer that accepts jobs
    NoPrinter,     // the service knows no printer at all
    NoDefault,     // printers, but none is the default
    ServiceDown,   // no print service to ask (not running, not installed)
    NotAnswering,  // the service did not answer in time
    Refusing,      // the default printer does not accept jobs
    // The default printer accepts jobs but does not print them: they wait in
    // its queue, unseen, until someone sees to the printer.
    Stopped,       // stopped (paused, or stopped by an error)
    CannotPrint,   // its queue lacks the program that drives it, or it reports an error
    NotBuilt,      // the program was built without printing (KARVELL_PRINTING=OFF)
  };
  State state = State::NoPrinter;
  QString printer;  // the default printer's name (Ready, Refusing, Stopped, CannotPrint)
  QString reason;   // the service's or the printer's own words, may be empty
  // The edge of the paper the printer cannot reach, in points; none known:
  // a quarter inch all round.
  std::optional<QMarginsF> margins;
};

// What became of a report sent to a printer. Taken only when the service
// confirmed the job: it was made, its whole document received, and it was
// released to the printer; or, its answer to the release lost or an error,
// it said when asked that the job was completed, printing or waiting to
// print.
struct JobResult {
  bool taken = false;
  int jobId = 0;
  // Not taken: why, in the service's words. Taken after a lost answer: what
  // the service then said of the job ("job 3 is completed"); empty when it
  // answered in time.
  QString reason;
  // The service stopped answering part way (it died, or stalled past the
  // worker's deadline); the reason says at which step and what became of
  // the job.
  bool stopped = false;
  // Not taken, yet it may have printed: the service stopped answering once
  // the job's release was sent, and could not be asked what became of it.
  bool mayHavePrinted = false;
  // Taken, though the service answered its release with an error: the
  // service's words (the reason says what it then said of the job).
  QString releaseError = {};
  // Not taken: the job was held by a printer that does not print (stopped,
  // or unable to start it) and was cancelled; the reason says why, in the
  // printer's words.
  bool notPrinting = false;
};

// What a job the printer took has come to, as the service tells it now.
struct JobProgress {
  enum class State {
    Unknown,   // the service did not answer: asked again later
    Waiting,   // waiting for its turn, or held
    Printing,  // the printer's program has it (it may still fail as it starts)
    Printed,   // completed
    // Not printed: aborted or cancelled by the printer or someone else, or
    // held by a printer that stopped (the job is then cancelled); `reason`
    // says so in the printer's words.
    Failed,
  };
  State state = State::Unknown;
  QString reason;
  // Failed: the printer held the job without printing it, and it was
  // cancelled.
  bool notPrinting = false;
};

// The program's wait for a call to the print service, shared with the worker
// thread that makes it. The program gives up after serviceWait(); a job sent
// meanwhile is held by the service, and the worker lets the printer have it
// only through commit(), so that a report the user was told was not printed
// cannot print.
class ServiceWait {
 public:
  // The worker, before the step that lets a job print: true when the program
  // still waits, and from now on it waits for this call's outcome however
  // long that takes; false when it has given up (the job must be cancelled).
  bool commit() { return settle(State::Committed); }
  // The program, when its wait is over: false when the worker has committed.
  bool giveUp() { return settle(State::GivenUp); }
  bool givenUp() const { return state_ == State::GivenUp; }

 private:
  enum class State { Waiting, Committed, GivenUp };
  bool settle(State to) {
    State from = State::Waiting;
    return state_.compare_exchange_strong(from, to) || from == to;
  }
  std::atomic<State> state_{State::Waiting};
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The default printer, with its margins on `paper`.
  virtual PrinterLookup findDefault(Paper paper) = 0;
  // Sends the PDF file `pdfPath` to `printer` as one job named `title` on
  // `paper`, held until `wait.commit()` says the program still waits; a job
  // the program gave up on is cancelled, as the user was told it was not
  // printed. A job whose release may have reached the service is cancelled
  // only while the service says it is still held.
  virtual JobResult submit(const QString& printer, const QString& pdfPath, const QString& title,
                           Paper paper, ServiceWait& wait) = 0;
  // Job `job` of `printer`, taken by submit, as it stands now. A job its
  // printer holds without printing it (the queue stopped, or the job
  // stopped as its program failed) is cancelled and told as failed, so it
  // cannot print once the user is told it was not. A service that keeps no
  // jobs has printed it.
  virtual JobProgress followJob(const QString& printer, int job) {
    (void)printer, (void)job;
    return {JobProgress::State::Printed, {}};
  }
};

// The service the page printer uses: CUPS where the build has it, otherwise
// one that knows no printer. Tests put their own in its place.
std::shared_ptr<PrintService> printService();
void setPrintService(std::shared_ptr<PrintService> service);
std::shared_ptr<PrintService> systemPrintService();
// A service that knows no printer: every report is offered as a PDF file.
std::shared_ptr<PrintService> noPrintService();

// The media name of a paper in the print service's terms (PWG 5101.1).
const char* mediaName(Paper paper);

}  // namespace kit
