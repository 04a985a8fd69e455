#include "kit/pageprinter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "kit/atomicfile.h"
#include "kit/twips.h"
#include "kit/units.h"
#include "kit/userinput.h"

namespace kit {
namespace {
QString& overridePath() {
  static QString p;
  return p;
}
PagePrinter::PdfOfferChooser& chooser() {
  static PagePrinter::PdfOfferChooser c;
  return c;
}
PagePrinter::BusyView& busyView() {
  static PagePrinter::BusyView v;
  return v;
}
PagePrinter::WaitHold& installedHold() {
  static PagePrinter::WaitHold h;
  return h;
}
PagePrinter::JobNotice& jobNotice() {
  static PagePrinter::JobNotice n;
  return n;
}
PagePrinter::TellWhen& tellWhen() {
  static PagePrinter::TellWhen w;
  return w;
}
int& watchMs() {
  // A printer's program that fails does so within seconds of starting.
  static int ms = 1000;
  return ms;
}
int& waitMs() {
  // A print service answers in well under a second; one that takes longer
  // than this is reported as not answering.
  static int ms = 5000;
  return ms;
}
// A wait shorter than this shows only the busy cursor.
constexpr int kBusyViewAfterMs = 200;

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

// While the print service is waited for, no window closes: the handler that
// printed is still running. Where no wait hold refuses the user's clicks and
// keys, this refuses them all, shortcuts with them: input held back would be
// delivered once the wait ends (a Return typed meanwhile would answer the
// message that follows, a second click on Print print again).
class WaitGuard : public QObject {
 public:
  explicit WaitGuard(bool refuseInput) : refuseInput_(refuseInput) {}

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (refuseInput_ && (isUserInput(e->type()) || e->type() == QEvent::Shortcut)) return true;
    if (e->type() != QEvent::Close) return false;
    e->ignore();
    return true;
  }

 private:
  bool refuseInput_;
};

// The display lost ends the program by exit() from inside whatever wait is
// open (the window system's connection does so). With a print open, exit()
// would run the destructors of every static object while a worker still
// talks to the print service through them, and the copy spooled for the
// printer, owned by the wait's caller on its stack, would stay in the
// temporary folder. So while a wait is open or a worker runs, a handler run
// first by exit() (registered as each wait starts, it runs before the
// destructors of everything made until then) removes the spooled copies and
// ends the process at once, with exit's status.
int openWaits = 0;                 // the main thread's waits
std::atomic_int runningCalls{0};   // workers not yet returned, waited for or not
// The spooled copies by file name, as the exit handler removes them; never
// destroyed, so they outlive exit's destructors.
std::vector<std::string>& spooledFiles() {
  static auto* s = new std::vector<std::string>;
  return *s;
}

void endWithPrintOpen(int status, void*) {
  if (openWaits == 0 && runningCalls == 0) return;
  for (const std::string& f : spooledFiles()) ::unlink(f.c_str());
  std::fflush(nullptr);
  std::_Exit(status);
}

void guardExitDuringWait() {
#ifdef __GLIBC__
  on_exit(endWithPrintOpen, nullptr);
#endif
}

// A report's copy for the printer in the temporary folder, listed for the
// exit handler while it exists.
class SpoolFile : public QTemporaryFile {
 public:
  SpoolFile() : QTemporaryFile(QDir::tempPath() + QStringLiteral("/karvell-print-XXXXXX.pdf")) {}
  ~SpoolFile() override {
    if (name_.empty()) return;
    std::vector<std::string>& files = spooledFiles();
    files.erase(std::remove(files.begin(), files.end(), name_), files.end());
  }
  // Made and filled with `bytes`; false with errorString() saying why (a
  // full disk, "File too large" past the file-size limit).
  bool create(const QByteArray& bytes) {
    if (!open()) return false;
    name_ = QFile::encodeName(fileName()).toStdString();
    spooledFiles().push_back(name_);
    errno = 0;
    if (write(bytes) == bytes.size() && flush()) return true;
    // The write's cause, where Qt's own text has none for it.
    if (error() == NoError || errorString() == QLatin1String("Unknown error"))
      setErrorString(QString::fromLocal8Bit(std::strerror(errno ? errno : EIO)));
    return false;
  }

 private:
  std::string name_;
};

// Runs `call` on a worker thread and keeps the event loop running, user input
// refused (by the wait hold, or here where none is installed), until it
// returns or serviceWait() has passed; none in that case. The worker is left
// to finish on its own, its wait given up; a worker that committed first (a
// job being released to the printer) is waited for.
template <class R>
std::optional<R> awaitService(const QString& busyText, std::function<R(ServiceWait&)> call) {
  struct Shared {
    std::mutex m;
    std::optional<R> result;
    std::atomic_bool done{false};
    ServiceWait wait;
  };
  auto shared = std::make_shared<Shared>();
  guardExitDuringWait();
  struct Open {
    Open() { ++openWaits; }
    ~Open() { --openWaits; }
  } const open;
  ++runningCalls;
  std::thread([shared, call = std::move(call)] {
    R r = call(shared->wait);
    {
      const std::lock_guard<std::mutex> lock(shared->m);
      shared->result = std::move(r);
    }
    shared->done = true;
    --runningCalls;
  }).detach();

  QElapsedTimer clock;
  clock.start();
  const auto over = [&] { return shared->done || (clock.hasExpired(waitMs()) && shared->wait.giveUp()); };
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    const std::shared_ptr<void> held = installedHold() ? installedHold()() : nullptr;
    QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    WaitGuard guard(!held);
    QCoreApplication::instance()->installEventFilter(&guard);
    bool shown = false;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (over()) return loop.quit();
      if (!shown && busyView() && clock.hasExpired(kBusyViewAfterMs)) {
        shown = true;
        busyView()(busyText);
      }
    });
    poll.start();
    // Input comes now and is refused, never held back (ExcludeUserInputEvents)
    // to land after the wait.
    loop.exec();
    if (shown) busyView()(QString());
    QGuiApplication::restoreOverrideCursor();
  } else {
    while (!over()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (shared->wait.givenUp()) return std::nullopt;
  const std::lock_guard<std::mutex> lock(shared->m);
  return std::move(shared->result);
}

// "<head> (<detail>)." with the detail's own full stop dropped.
QString sentence(const QString& head, QString detail) {
  detail = detail.trimmed();
  while (detail.endsWith(QLatin1Char('.'))) detail.chop(1);
  return detail.isEmpty() ? head + QLatin1Char('.') : head + QStringLiteral(" (") + detail + QStringLiteral(").");
}

const QString kNoAnswer = QStringLiteral("The print service does not answer");

// A printer that takes jobs and holds them without printing them.
QString notPrintingTitle(const QString& printer) {
  return QStringLiteral("The printer \"%1\" is not printing").arg(printer);
}

PrinterLookup lookUpPrinter(const QString& document, Paper paper) {
  std::shared_ptr<PrintService> service = printService();
  const auto found = awaitService<PrinterLookup>(
      QStringLiteral("Printing \"%1\": looking for the default printer...").arg(document),
      [service, paper](ServiceWait&) { return service->findDefault(paper); });
  if (found) return *found;
  return {PrinterLookup::State::NotAnswering, {}, {}, std::nullopt};
}

// Why the report goes to a PDF file when the lookup found no printer to use.
PdfOffer offerFor(const QString& document, const PrinterLookup& found) {
  using State = PrinterLookup::State;
  PdfOffer o;
  o.document = document;
  switch (found.state) {
    case State::Ready:
    case State::NoPrinter: o.title = QStringLiteral("No printer is installed"); break;
    case State::NoDefault: o.title = QStringLiteral("No default printer is set"); break;
    case State::ServiceDown: o.title = QStringLiteral("The print service is not running"); break;
    case State::NotBuilt: o.title = QStringLiteral("This program was built without printing"); break;
    case State::NotAnswering:
      o.title = kNoAnswer;
      o.failed = true;
      break;
    case State::Refusing:
      o.title = QStringLiteral("The printer \"%1\" did not accept the report").arg(found.printer);
      o.reason = sentence(o.title + QStringLiteral(": it is not accepting jobs"), found.reason);
      o.failed = true;
      break;
    case State::Stopped:
    case State::CannotPrint:
      o.title = notPrintingTitle(found.printer);
      o.reason = sentence(o.title + (found.state == State::Stopped ? QStringLiteral(": it is stopped")
                                                                   : QStringLiteral(": it cannot print")),
                          found.reason);
      o.failed = true;
      break;
  }
  if (found.state == State::NoPrinter) o.reason = QStringLiteral("No printer is installed on this computer.");
  else if (o.reason.isEmpty()) o.reason = sentence(o.title, found.reason);
  return o;
}
}  // namespace

PagePrinter::PagePrinter() = default;
PagePrinter::~PagePrinter() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
}

void PagePrinter::setPdfOverride(const QString& path) { overridePath() = path; }
QString PagePrinter::pdfOverride() { return overridePath(); }
void PagePrinter::setPdfChooser(PdfChooser c) {
  if (!c) chooser() = {};
  else chooser() = [c = std::move(c)](const PdfOffer& o) { return c(o.document); };
}
void PagePrinter::setPdfOffer(PdfOfferChooser c) { chooser() = std::move(c); }
void PagePrinter::setBusyView(BusyView v) { busyView() = std::move(v); }
void PagePrinter::setWaitHold(WaitHold h) { installedHold() = std::move(h); }
PagePrinter::WaitHold PagePrinter::waitHold() { return installedHold(); }
void PagePrinter::setJobNotice(JobNotice n) { jobNotice() = std::move(n); }
void PagePrinter::setServiceWait(int ms) { waitMs() = ms; }
void PagePrinter::setJobWatchInterval(int ms) { watchMs() = ms; }
int PagePrinter::jobWatchInterval() { return watchMs(); }
void PagePrinter::setTellWhen(TellWhen w) { tellWhen() = std::move(w); }
int PagePrinter::serviceWait() { return waitMs(); }

bool PagePrinter::systemPrinterAvailable() {
  return lookUpPrinter(QString(), Paper::A4).state == PrinterLookup::State::Ready;
}

void PagePrinter::fail(const QString& what, bool mayHavePrinted) {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  device_.reset();
  spool_.reset();
  printerName_.clear();
  pdfFile_.reset();
  pdfPath_.clear();
  throw PrintError(what, mayHavePrinted);
}

namespace {
// A PDF file not written to `path`, and why.
QString pdfNotWritten(const QString& path, const QString& cause) {
  // A pipe, device or folder under the name was refused before anything was
  // written: it is no "earlier file".
  // (QFileInfo::isFile() counts a pipe or a device as a file.)
  const bool there = QFileInfo::exists(path);
  const QString kept = !there                             ? QStringLiteral("No file was made.")
                       : saveTargetFault(path).isEmpty() ? QStringLiteral("The earlier file of that name is unchanged.")
                                                          : QStringLiteral("Nothing was changed.");
  return QStringLiteral("The report could not be written to \"%1\" (%2). %3").arg(path, cause, kept);
}
}  // namespace

void PagePrinter::failPdf(const QString& cause) { fail(pdfNotWritten(pdfPath_, cause)); }

namespace {
std::unique_ptr<QPdfWriter> pdfWriter(QIODevice* into, const QString& title, Paper paper,
                                      const QMarginsF& margins) {
  auto w = std::make_unique<QPdfWriter>(into);
  w->setResolution(kPdfResolution);
  w->setTitle(title);
  w->setCreator(QStringLiteral("Karvell"));
  w->setPageLayout(QPageLayout(pageSize(paper), QPageLayout::Portrait, margins, QPageLayout::Point));
  return w;
}
}  // namespace

QString PagePrinter::askForPdf(const PdfOffer& offer) {
  if (!chooser()) fail(offer.reason, offer.mayHavePrinted);
  const QString path = chooser()(offer);
  if (path.isEmpty() && offer.mayHavePrinted)
    fail(offer.reason + QStringLiteral(" No file was chosen for the PDF."), true);
  if (path.isEmpty()) fail(offer.reason + QStringLiteral(" Printing cancelled: no file was chosen for the report."));
  return path;
}

void PagePrinter::ensureDevice() {
  if (device_) return;
  QString path = overridePath();
  if (path.isEmpty()) {
    const PrinterLookup found = lookUpPrinter(docName_, paper_.value_or(Paper::A4));
    if (found.state == PrinterLookup::State::Ready) {
      startSpool(found);
      return checkRun();
    }
    path = askForPdf(offerFor(docName_, found));
  }
  startPdf(path);
  checkRun();
}

void PagePrinter::checkRun() {
  if (runCheck_ && !runCheck_()) {
    killDoc();
    throw PrintError::runClosed();
  }
}

void PagePrinter::startPdf(const QString& path) {
  pdfFile_ = std::make_unique<AtomicFile>(path);
  const QMarginsF margins(kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints, kPdfMarginPoints);
  device_ = pdfWriter(pdfFile_->device(), docName_, paper_.value_or(Paper::A4), margins);
  pdfPath_ = path;
}

void PagePrinter::startSpool(const PrinterLookup& found) {
  spool_ = std::make_unique<QBuffer>();
  spool_->open(QIODevice::WriteOnly);
  printerName_ = found.printer;
  const double edge = kPdfMarginPoints;
  device_ = pdfWriter(spool_.get(), docName_, paper_.value_or(Paper::A4),
                      found.margins.value_or(QMarginsF(edge, edge, edge, edge)));
}

bool PagePrinter::sendSpool(const QByteArray& pdf, const QString& printer, PdfOffer& offer) {
  const QString title = docName_;
  offer.document = title;
  offer.failed = true;
  // The copy the print service reads, there only while the job is sent: no
  // message or question comes before it is gone.
  SpoolFile spool;
  if (!spool.create(pdf)) {
    offer.title = QStringLiteral("The report could not be prepared for the printer");
    offer.reason = sentence(offer.title, spool.errorString());
    return false;
  }
  std::shared_ptr<PrintService> service = printService();
  const QString file = spool.fileName();
  const Paper paper = paper_.value_or(Paper::A4);
  const auto job = awaitService<JobResult>(
      QStringLiteral("Printing \"%1\": sending it to the printer \"%2\"...").arg(title, printer),
      [=](ServiceWait& wait) { return service->submit(printer, file, title, paper, wait); });
  spool.remove();
  if (job && job->taken) {
    if (!job->reason.isEmpty() && jobNotice())
      jobNotice()((job->releaseError.isEmpty()
                       ? QStringLiteral("The print service did not answer in time, but the report \"%1\" reached the "
                                        "printer \"%2\": %3.")
                             .arg(title, printer, job->reason)
                       : QStringLiteral("The print service answered the release of the report \"%1\" with an error "
                                        "(%4), but the report reached the printer \"%2\": %3.")
                             .arg(title, printer, job->reason, job->releaseError)));
    follow(printer, job->jobId, pdf);
    return true;
  }
  offer.mayHavePrinted = job && job->mayHavePrinted;
  if (!job) {
    offer.title = kNoAnswer;
    offer.reason = sentence(kNoAnswer, QStringLiteral("the report was not sent to the printer \"%1\"").arg(printer));
  } else if (job->notPrinting) {
    offer.title = notPrintingTitle(printer);
    offer.reason = offer.title + QStringLiteral(": ") + job->reason + QLatin1Char('.');
  } else {
    offer.title = job->stopped ? QStringLiteral("The print service stopped answering")
                               : QStringLiteral("The printer \"%1\" did not accept the report").arg(printer);
    offer.reason = sentence(offer.title, job->reason);
  }
  return false;
}

void PagePrinter::offerPdf(const QByteArray& pdf, const PdfOffer& offer) {
  const QString path = askForPdf(offer);
  pdfPath_ = path;
  QString error;
  if (!writeFileAtomically(path, pdf, &error)) failPdf(error);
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
  // A message shown while the page was drawn (a picture that failed) is a
  // wait: the run may have closed in it.
  checkRun();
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
    // The printer's document: whole, then sent; a report the printer did not
    // take is offered as a PDF file, drawn already. Nothing run while the
    // service is waited for (another report included) can reach it.
    painter_.reset();
    device_.reset();
    const std::unique_ptr<QBuffer> spool = std::move(spool_);
    const QString printer = std::exchange(printerName_, QString());
    if (!ended || spool->data().isEmpty())
      fail(QStringLiteral("The report could not be prepared for the printer (the PDF writer did not finish it)."));
    PdfOffer offer;
    if (!sendSpool(spool->data(), printer, offer)) offerPdf(spool->data(), offer);
  }
  painter_.reset();
  device_.reset();
  lastOutput_ = pdfPath_;
  pdfPath_.clear();
  return lastOutput_;
}

void PagePrinter::killDoc() {
  canvas_.reset();
  if (painter_ && painter_->isActive()) painter_->end();
  painter_.reset();
  device_.reset();
  spool_.reset();
  printerName_.clear();
  pdfFile_.reset();
  pdfPath_.clear();
}

// A job the printer took, followed until it ends.
struct PagePrinter::Followed {
  std::shared_ptr<PrintService> service;
  QString printer, title;
  int job = 0;
  QByteArray pdf;  // the report, for the PDF offer should the job fail
  JobProgress now{JobProgress::State::Waiting, {}};
  bool asking = false;
  // The worker's answer, taken up at the next tick.
  std::mutex m;
  std::optional<JobProgress> answer;
};

void PagePrinter::follow(const QString& printer, int job, const QByteArray& pdf) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  auto f = std::make_shared<Followed>();
  f->service = printService();
  f->printer = printer;
  f->title = docName_;
  f->job = job;
  f->pdf = pdf;
  followed_.push_back(std::move(f));
  // A worker may still be asking after a job as the program ends.
  guardExitDuringWait();
  if (!watch_) {
    watch_ = new QTimer(app);
    QObject::connect(watch_, &QTimer::timeout, watch_, [this] { watchTick(); });
    QObject::connect(watch_, &QObject::destroyed, [this] { watch_ = nullptr; });
  }
  watch_->start(watchMs());
}

void PagePrinter::watchTick() {
  // The message and the question of a failed job run the event loop: the
  // ticks meanwhile wait for them.
  if (telling_) return;
  watch_->setInterval(watchMs());
  const bool mayTell =
      !isPrinting() && openWaits == 0 && (!tellWhen() || tellWhen()());
  for (auto it = followed_.begin(); it != followed_.end();) {
    const std::shared_ptr<Followed> f = *it;
    {
      const std::lock_guard<std::mutex> lock(f->m);
      if (f->answer) {
        f->asking = false;
        if (f->answer->state != JobProgress::State::Unknown) f->now = *f->answer;
        f->answer.reset();
      }
    }
    if (f->now.state == JobProgress::State::Printed) {
      it = followed_.erase(it);
      continue;
    }
    if (f->now.state == JobProgress::State::Failed) {
      if (!mayTell) {
        ++it;
        continue;
      }
      followed_.erase(it);
      telling_ = true;
      tellFailed(*f);
      telling_ = false;
      break;  // the list may have changed meanwhile
    }
    if (!f->asking) {
      f->asking = true;
      ++runningCalls;
      std::thread([f] {
        JobProgress p = f->service->followJob(f->printer, f->job);
        {
          const std::lock_guard<std::mutex> lock(f->m);
          f->answer = std::move(p);
        }
        --runningCalls;
      }).detach();
    }
    ++it;
  }
  if (followed_.empty() && watch_) watch_->stop();
}

void PagePrinter::tellFailed(const Followed& f) {
  PdfOffer offer;
  offer.document = f.title;
  offer.failed = true;
  if (f.now.notPrinting) {
    offer.title = notPrintingTitle(f.printer);
    offer.reason = offer.title + QStringLiteral(": ") + f.now.reason + QLatin1Char('.');
  } else {
    offer.title = QStringLiteral("The printer \"%1\" did not print the report").arg(f.printer);
    offer.reason = sentence(offer.title, f.now.reason);
  }
  if (!chooser()) {
    if (jobNotice()) jobNotice()(QStringLiteral("The report \"%1\" was not printed.\n%2").arg(f.title, offer.reason));
    return;
  }
  const QString path = chooser()(offer);
  if (path.isEmpty()) return;
  QString error;
  if (!writeFileAtomically(path, f.pdf, &error) && jobNotice()) jobNotice()(pdfNotWritten(path, error));
}

QStringList PagePrinter::jobsFollowed() const {
  QStringList lines;
  for (const auto& f : followed_) {
    if (f->now.state == JobProgress::State::Printed) continue;
    lines << QStringLiteral("the report \"%1\", job %2 on the printer \"%3\" (%4)")
                 .arg(f->title)
                 .arg(f->job)
                 .arg(f->printer,
                      f->now.state == JobProgress::State::Printing ? QStringLiteral("printing")
                      : f->now.state == JobProgress::State::Failed ? QStringLiteral("not printed")
                                                                   : QStringLiteral("waiting to print"));
  }
  return lines;
}

void PagePrinter::forgetJobs() {
  followed_.clear();
  if (watch_) watch_->stop();
}

PagePrinter& printer() {
  static PagePrinter p;
  return p;
}

}  // namespace kit
