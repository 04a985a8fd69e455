#include "kit/pageprinter.h"

#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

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
  pdfPath_.clear();
  throw PrintError(what.toStdString());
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
  auto w = std::make_unique<QPdfWriter>(path);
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
  // The PDF writer opens its file only as painting begins, and a file it cannot
  // open would first be logged by Qt as a painter failure: try it here.
  const auto writable = [](const QString& path) { return QFile(path).open(QIODevice::WriteOnly); };
  painter_ = std::make_unique<QPainter>();
  if ((!pdfPath_.isEmpty() && !writable(pdfPath_)) || !painter_->begin(device_.get())) {
    fail(pdfPath_.isEmpty()
             ? QStringLiteral("The printer could not start the report.")
             : QStringLiteral("The report could not be written to %1.").arg(pdfPath_));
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
  const auto* printerDevice = dynamic_cast<QPrinter*>(device_.get());
  if (!ended || (printerDevice && printerDevice->printerState() == QPrinter::Error))
    fail(QStringLiteral("The printer did not accept the report."));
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
  if (!pdfPath_.isEmpty()) QFile::remove(pdfPath_);
  painter_.reset();
  device_.reset();
  pdfPath_.clear();
}

PagePrinter& printer() {
  static PagePrinter p;
  return p;
}

}  // namespace kit
