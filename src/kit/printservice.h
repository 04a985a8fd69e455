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
  };
  State state = State::NoPrinter;
  QString printer;  // the default printer's name (Ready, Refusing)
  QString reason;   // the service's or the printer's own words, may be empty
  // The edge of the paper the printer cannot reach, in points; none known:
  // a quarter inch all round.
  std::optional<QMarginsF> margins;
};

// What became of a report sent to a printer.
struct JobResult {
  bool taken = false;
  int jobId = 0;
  QString reason;  // why it was not taken, in the service's words
};

class PrintService {
 public:
  virtual ~PrintService() = default;
  // The default printer, with its margins on `paper`.
  virtual PrinterLookup findDefault(Paper paper) = 0;
  // Sends the PDF file `pdfPath` to `printer` as one job named `title` on
  // `paper`. `abandoned` turns true when the program has stopped waiting: a
  // job made after that is cancelled, as the user was told it was not printed.
  virtual JobResult submit(const QString& printer, const QString& pdfPath, const QString& title,
                           Paper paper, const std::atomic_bool& abandoned) = 0;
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
