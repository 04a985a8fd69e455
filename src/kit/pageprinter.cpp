#include "kit/pageprinter.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

#include "kit/atomicfile.h"
#include "kit/twips.h"
#include "kit/units.h"

namespace kit {
namespace {
QString& overridePath() {
  static QString p;
  return p;
}
PagePrinter::PdfChooser& chooser() {
  static PagePrinter::PdfChooser c;
  return c;
}

QPageSize pageSize(Paper p) {
  switch (p) {
    case Paper::Letter: return QPageSize(QPageSize::Letter);
    case Paper::Quarto: return QPageSize(QPageSize::Quarto);  // 215 x 275 mm
    case Paper::A4: break;
  }
  return QPageSize(QPageSize::A4);
}

// A PDF has no unprintable edge; a quarter inch all round stands for the
// edge a laser printer cannot reach, so the page scale is that of a printer.
constexpr double kPdfMarginPoints = 18.0;
constexpr int kPdfResolution = 1200;
constexpr double kDefaultFontPoints = 10.0;
}  // namespace

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

void PagePrinter::setPdfOverride(const QString& path) { overridePath() = path; }
QString PagePrinter::pdfOverride() { return overridePath(); }
void PagePrinter::setPdfChooser(PdfChooser c) { chooser() = std::move(c); }

bool PagePrinter::systemPrinterAvailable() { return !QPrinterInfo::defaultPrinter().isNull(); }

void PagePrinter::fail(const QString& what) {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  device_.reset();
  pdfFile_.reset();
  pdfPath_.clear();
  throw PrintError(what.toStdString());
}

void PagePrinter::failPdf(const QString& cause) {
  const QString kept = QFileInfo::exists(pdfPath_) ? QStringLiteral("The earlier file of that name is unchanged.")
                                                    : QStringLiteral("No file was made.");
  fail(QStringLiteral("The report could not be written to \"%1\" (%2). %3").arg(pdfPath_, cause, kept));
}

void PagePrinter::ensureDevice() {
  if (device_) return;
  QString path = overridePath();
  if (path.isEmpty() && systemPrinterAvailable()) {
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setDocName(docName_);
    p->setPageOrientation(QPageLayout::Portrait);
    if (paper_) p->setPageSize(pageSize(*paper_));
    device_ = std::move(p);
    return;
  }
  if (path.isEmpty()) {
    if (!chooser()) fail(QStringLiteral("No printer is installed on this computer."));
    path = chooser()(docName_);
    if (path.isEmpty()) fail(QStringLiteral("Printing cancelled: no file was chosen for the report."));
  }
  pdfFile_ = std::make_unique<AtomicFile>(path);
  auto w = std::make_unique<QPdfWriter>(pdfFile_->device());
  w->setResolution(kPdfResolution);
  w->setTitle(docName_);
  w->setCreator(QStringLiteral("Karvell"));
  w->setPageLayout(QPageLayout(pageSize(paper_.value_or(Paper::A4)), QPageLayout::Portrait,
                               QMarginsF(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints,
                                         kPdfMarginPoints),
                               QPageLayout::Point));
  pdfPath_ = path;
  device_ = std::move(w);
}

double PagePrinter::scaleWidth() {
  ensureDevice();
  return device_->width() * kTwipsPerInch / device_->logicalDpiX();
}

double PagePrinter::scaleHeight() {
  ensureDevice();
  return device_->height() * kTwipsPerInch / device_->logicalDpiY();
}

Canvas& PagePrinter::page() {
  if (canvas_) return *canvas_;
  ensureDevice();
  const QRectF area(0, 0, scaleWidth(), scaleHeight());
  // The PDF writer writes into a device opened for it; a folder that cannot
  // take the file or a read-only file ends the report here.
  if (pdfFile_ && !pdfFile_->open()) failPdf(pdfFile_->errorString());
  painter_ = std::make_unique<QPainter>();
  if (!painter_->begin(device_.get())) {
    if (pdfFile_) failPdf(QStringLiteral("the PDF writer could not start"));
    fail(QStringLiteral("The printer could not start the report."));
  }
  canvas_ = std::make_unique<Canvas>(*painter_, area);
  canvas_->setFont(QStringLiteral("Arial"), kDefaultFontPoints);
  return *canvas_;
}

void PagePrinter::drawImage(double x, double y, const QImage& image) {
  Canvas& c = page();
  if (image.isNull()) return;
  const auto dpi = [](int dpm) {
    const int d = qRound(dpm * kit::units::kMPerIn);
    return d > 0 ? d : 96;
  };
  const QPointF at = c.toDevice(x, y);
  const double dev = painter_->device()->logicalDpiX();
  const QSizeF size(twipsToDevice(image.width() * kTwipsPerInch / dpi(image.dotsPerMeterX()), dev),
                    twipsToDevice(image.height() * kTwipsPerInch / dpi(image.dotsPerMeterY()),
                                  painter_->device()->logicalDpiY()));
  painter_->drawImage(QRectF(at, size), image);
}

void PagePrinter::drawPicture(double x, double y, double widthTwips, double heightTwips,
                              const CanvasDrawing& draw) {
  Canvas& c = page();
  const QPointF at = c.toDevice(x, y);
  const QRectF area(at.x() * kTwipsPerInch / painter_->device()->logicalDpiX(),
                    at.y() * kTwipsPerInch / painter_->device()->logicalDpiY(), widthTwips,
                    heightTwips);
  Canvas pic(*painter_, area);
  draw(pic);
}

void PagePrinter::newPage() {
  Canvas& c = page();
  if (!device_->newPage()) fail(QStringLiteral("The printer could not start a new page."));
  c.moveTo(0, 0);
}

QString PagePrinter::endDoc() {
  if (!canvas_) return {};
  canvas_.reset();
  const bool ended = painter_->end();
  if (pdfFile_) {
    // The PDF writer neither checks its writes nor reports them: the file
    // must hold a whole document, ending with the end-of-file marker, before
    // it replaces anything.
    if (!pdfFile_->good()) failPdf(pdfFile_->errorString());
    if (!ended || pdfFile_->written() == 0 || !pdfFile_->tail().trimmed().endsWith("%%EOF"))
      failPdf(QStringLiteral("the PDF writer did not finish the document"));
    painter_.reset();
    device_.reset();
    if (!pdfFile_->commit()) failPdf(pdfFile_->errorString());
    pdfFile_.reset();
  } else {
    const auto* printerDevice = dynamic_cast<QPrinter*>(device_.get());
    if (!ended || (printerDevice && printerDevice->printerState() == QPrinter::Error))
      fail(QStringLiteral("The printer did not accept the report."));
  }
  painter_.reset();
  device_.reset();
  lastOutput_ = pdfPath_;
  pdfPath_.clear();
  return lastOutput_;
}

void PagePrinter::killDoc() {
  canvas_.reset();
  if (auto* p = dynamic_cast<QPrinter*>(device_.get())) p->abort();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  device_.reset();
  pdfFile_.reset();
  pdfPath_.clear();
}

PagePrinter& printer() {
  static PagePrinter p;
  return p;
}

}  // namespace kit
