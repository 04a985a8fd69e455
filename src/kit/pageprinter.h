#pragma once
#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "kit/canvas.h"

class QPagedPaintDevice;
class QPainter;

namespace kit {

class AtomicFile;

enum class Paper { A4, Letter, Quarto };

// The printer service failed (no printer, printer refused the job, PDF file
// not written). The current document is abandoned before this is thrown.
class PrintError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The page printer every report prints on: one portrait document at a time,
// on the system's default printer or into a PDF file. Positions are twips
// from the top-left corner of the printable area (the page canvas's default
// scale). The document starts with the first output and is sent by endDoc().
// A PDF file is written as every file is (kit/atomicfile.h): to a temporary
// file beside it, renamed over it only when the whole document was written,
// so a failed report leaves an earlier file of that name as it was.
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
  // Asked for a PDF file name when the machine has no printer; an empty
  // answer cancels the report (PrintError).
  using PdfChooser = std::function<QString(const QString& documentName)>;
  static void setPdfChooser(PdfChooser chooser);
  static bool systemPrinterAvailable();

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
  [[noreturn]] void fail(const QString& what);
  [[noreturn]] void failPdf(const QString& cause);

  QString docName_;
  std::optional<Paper> paper_;
  QString pdfPath_;
  QString lastOutput_;
  std::unique_ptr<AtomicFile> pdfFile_;  // outlives the PDF writer that writes into it
  std::unique_ptr<QPagedPaintDevice> device_;
  std::unique_ptr<QPainter> painter_;
  std::unique_ptr<Canvas> canvas_;
};

// The printer of the run.
PagePrinter& printer();

}  // namespace kit
