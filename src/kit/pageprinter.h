#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "kit/canvas.h"
#include "kit/printservice.h"

class QBuffer;
class QPagedPaintDevice;
class QPainter;
class QTimer;

namespace kit {

class AtomicFile;

// The printer service failed (no printer, printer refused the job, PDF file
// not written). The current document is abandoned before this is thrown.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  PrintError(const QString& what, bool mayHavePrinted)
      : std::runtime_error(what.toStdString()), mayHavePrinted_(mayHavePrinted) {}
  // The run the document was asked for closed before it was drawn or sent
  // (PagePrinter::setRunCheck): nothing was made.
  static PrintError runClosed() {
    PrintError e(QStringLiteral("the run printed has closed"), false);
    e.runClosed_ = true;
    return e;
  }
  // The report may have printed all the same: its job was released to the
  // printer, and the service stopped answering before it said what became
  // of it.
  bool mayHavePrinted() const { return mayHavePrinted_; }
  bool isRunClosed() const { return runClosed_; }

 private:
  bool mayHavePrinted_ = false;
  bool runClosed_ = false;
};

// Why a report is offered as a PDF file instead of being printed.
struct PdfOffer {
  QString document;  // the report's name
  QString title;     // what is true, in a few words: "No default printer is set"
  QString reason;    // the same as a sentence, with the printer's or service's words
  // The printer was there but the report did not get through (refused, no
  // answer): the user is told so before being asked for a file.
  bool failed = false;
  // Failed, but the job may have printed (PrintError::mayHavePrinted).
  bool mayHavePrinted = false;
};

// The page printer every report prints on: one portrait document at a time,
// on the system's default printer or into a PDF file. Positions are twips
// from the top-left corner of the printable area (the page canvas's default
// scale). The document starts with the first output and is sent by endDoc().
// A PDF file is written as every file is (kit/atomicfile.h): to a temporary
// file beside it, renamed over it only when the whole document was written,
// so a failed report leaves an earlier file of that name as it was.
// A report for the printer is drawn in memory as a PDF document on the
// printer's paper and margins and sent as one job by endDoc(), with no
// dialog, through a copy in the temporary folder that lives only while the
// job is sent. The printer is looked up at the first output and the job sent
// at the end through the print service (kit/printservice.h), each on a
// worker thread while the event loop runs (repaints, timers, screen readers;
// no user input, no window closed), for at most serviceWait() (for longer
// only once the service is letting the printer have the job: its word is
// then awaited). When there is no default printer, the service is down, does
// not answer or stops answering, or the printer refuses the job, the report
// is offered as a PDF file (the PDF offer); a report is printed only when the
// service confirmed its job, or, its answer lost, said when asked that the
// job was waiting, printing or printed.
//
// Every wait of a document (the printer looked up, the PDF file's name
// asked) comes at its first output, before anything is drawn; the run
// check, where one is set, is asked right after, so a run closed during a
// wait makes no page (PrintError::runClosed), and again before the document
// is sent or written, as a message shown while it is drawn (a picture that
// failed) is a wait too. Drawing itself waits for nothing.
//
// A job the printer took is followed after the print has returned, without
// holding any window, every jobWatchInterval() until it completes, is
// aborted or cancelled, or its queue stops (the job is then cancelled); a job
// that failed so is told in the printer's words, naming the report, and the
// report, kept in memory meanwhile, offered as a PDF file.
class PagePrinter {
 public:
  PagePrinter();
  ~PagePrinter();
  PagePrinter(const PagePrinter&) = delete;
  PagePrinter& operator=(const PagePrinter&) = delete;

  // Routing for the whole run. A PDF override sends every document to that
  // file without asking anything (tests, benchmarks, batch runs).
  static void setPdfOverride(const QString& path);
  static QString pdfOverride();
  // Asked for a PDF file name when the report cannot go to a printer; an
  // empty answer cancels the report (PrintError naming the reason).
  using PdfChooser = std::function<QString(const QString& documentName)>;
  static void setPdfChooser(PdfChooser chooser);
  using PdfOfferChooser = std::function<QString(const PdfOffer& offer)>;
  static void setPdfOffer(PdfOfferChooser chooser);
  static bool systemPrinterAvailable();
  // Shown while the print service is waited for: called with what is awaited
  // once the wait lasts, then with an empty text when it ends.
  using BusyView = std::function<void(const QString& what)>;
  static void setBusyView(BusyView view);
  // Held for as long as the print service is waited for: the event loop runs
  // meanwhile, so the windows layer runs no handler of a window open before
  // the wait (a second Print pressed through the accessibility interface)
  // and defers the destruction of any window unloaded in that time until the
  // printing handler has resumed. The hold refuses the user's clicks and keys
  // to those windows as they come; with no hold installed every click, key
  // and shortcut is refused while the wait lasts. None is delivered after it.
  using WaitHold = std::function<std::shared_ptr<void>()>;
  static void setWaitHold(WaitHold hold);
  static WaitHold waitHold();
  // Told, once the wait is over, what the print service said of a job whose
  // answer came too late or was lost, when it then said the job was
  // completed, printing or waiting to print: the report went to the printer.
  using JobNotice = std::function<void(const QString& text)>;
  static void setJobNotice(JobNotice notice);
  // How long each question to the print service may take, in milliseconds.
  static void setServiceWait(int ms);
  static int serviceWait();
  // How often a job the printer took is asked after, in milliseconds.
  static void setJobWatchInterval(int ms);
  static int jobWatchInterval();
  // Whether a job that failed may be told now (no wait of another window
  // open); none installed: always.
  using TellWhen = std::function<bool()>;
  static void setTellWhen(TellWhen when);

  // The run the next documents print: true while it still stands as it did
  // when Print was pressed. Asked once the printer or file is settled,
  // before anything is drawn, and before the document is sent or written;
  // a run gone then ends the document with PrintError::runClosed. Empty:
  // no check.
  void setRunCheck(std::function<bool()> live) { runCheck_ = std::move(live); }

  // Jobs the printer took that are still followed: one line each ("the
  // report "X", job 3 on the printer "Office", waiting to print").
  QStringList jobsFollowed() const;
  // Stops following every job; the service keeps them.
  void forgetJobs();

  // Settings for the next document (ignored while a document is printing).
  void setDocumentName(const QString& name) { docName_ = name; }
  QString documentName() const { return docName_; }
  void setPaper(Paper p) { paper_ = p; }
  std::optional<Paper> paper() const { return paper_; }

  bool isPrinting() const { return canvas_ != nullptr; }
  // The page canvas: text, lines and boxes in twips. Starts the document.
  Canvas& page();
  // Printable size in twips (scale width and height of the page).
  double scaleWidth();
  double scaleHeight();

  // A picture at its own size (its resolution, 96 dpi when it has none) with
  // its top-left corner at (x, y) in the page canvas's units.
  void drawImage(double x, double y, const QImage& image);
  // A canvas drawing at true size: the area widthTwips x heightTwips whose
  // top-left corner is at (x, y) in the page canvas's units.
  void drawPicture(double x, double y, double widthTwips, double heightTwips,
                   const CanvasDrawing& draw);

  void newPage();
  // Sends the document; returns the PDF file written (empty for a printer).
  QString endDoc();
  // Abandons the document without sending it (a PDF file is left as it was).
  void killDoc();
  // The PDF file of the last document sent (empty for a printer).
  QString lastOutput() const { return lastOutput_; }

 private:
  void ensureDevice();
  void checkRun();
  void startPdf(const QString& path);
  void startSpool(const PrinterLookup& found);
  // Sends the document `pdf` to `printer` through a copy in the temporary
  // folder; false when the printer did not take it (`offer` says why).
  bool sendSpool(const QByteArray& pdf, const QString& printer, PdfOffer& offer);
  // Offers the document `pdf` as a PDF file for `offer`'s reason.
  void offerPdf(const QByteArray& pdf, const PdfOffer& offer);
  struct Followed;
  void follow(const QString& printer, int job, const QByteArray& pdf);
  void watchTick();
  void tellFailed(const Followed& f);
  // The file the user chose for the offer, or PrintError naming the reason.
  QString askForPdf(const PdfOffer& offer);
  [[noreturn]] void fail(const QString& what, bool mayHavePrinted = false);
  [[noreturn]] void failPdf(const QString& cause);

  QString docName_;
  std::optional<Paper> paper_;
  QString pdfPath_;
  QString lastOutput_;
  QString printerName_;            // the printer the document drawn in memory goes to
  std::unique_ptr<QBuffer> spool_;  // a printer's document, outlives its writer
  std::function<bool()> runCheck_;
  std::vector<std::shared_ptr<Followed>> followed_;
  QTimer* watch_ = nullptr;  // owned by the application
  bool telling_ = false;
  std::unique_ptr<AtomicFile> pdfFile_;  // outlives the PDF writer that writes into it
  std::unique_ptr<QPagedPaintDevice> device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
};

// The printer of the run.
PagePrinter& printer();

}  // namespace kit
