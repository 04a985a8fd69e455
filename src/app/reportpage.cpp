#include "app/reportpage.h"

#include <QAbstractButton>
#include <QDir>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <cmath>
#include <limits>

#include "app/formmain.h"
#include "app/pdffiledialog.h"
#include "app/printcontrol.h"
#include "app/printdata.h"
#include "app/printheader.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/msgbox.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"

namespace app {
namespace {
// Runtime error numbers and descriptions the picture message names.
constexpr int kOverflow = 6;
constexpr int kInvalidPicture = 481;

// The first line of a message about a report that did not reach the
// printer, or may have.
QString notPrinted(const QString& report, bool mayHavePrinted) {
  return (mayHavePrinted ? QStringLiteral("The report \"%1\" may have printed.")
                         : QStringLiteral("The report \"%1\" was not printed."))
      .arg(report);
}

void pictureFailed(int number, const char* description) {
  kit::msgBox(QStringLiteral("PrintPicture failed") + QString::number(number) +
              QString::fromLatin1(description));
}

// A single-precision value, or false when the text's number does not fit one.
bool toSingle(double v, float& out) {
  if (!std::isfinite(v) || std::abs(v) > std::numeric_limits<float>::max()) return false;
  out = static_cast<float>(v);
  return true;
}
}  // namespace

int picturePosition(const QString& xText, const QString& yText, float& x, float& y) {
  int failed = 0;
  x = y = 0;
  if (!toSingle(kit::Val(xText), x)) ++failed;
  // y passes through a 16-bit integer, rounded half to even.
  const double ry = std::nearbyint(kit::Val(yText));
  if (ry >= -32768 && ry <= 32767) y = static_cast<float>(ry);
  else ++failed;
  return failed;
}

void printpicture(kit::PagePrinter& target, const kit::PictureBox& picture) {
  printcontrol* pc = kit::form<printcontrol>();
  float x = 0, y = 0;
  const int failed = picturePosition(pc->printposx()->text(), pc->printposy()->text(), x, y);
  for (int i = 0; i < failed; ++i) pictureFailed(kOverflow, "Overflow");
  if (picture.isEmpty()) {
    pictureFailed(kInvalidPicture, "Invalid picture");
    return;
  }
  if (!picture.picture().isNull()) target.drawImage(x, y, picture.picture());
  if (picture.drawing())
    target.drawPicture(x, y, picture.widthTwips(), picture.heightTwips(), picture.drawing());
}

double startReportPage(const QString& title) {
  mainMenu()->setProgname(title);
  return kit::form<printheader>()->prfac();
}

void endReportPage() {
  kit::printer().endDoc();
  kit::Forms::unload(QString::fromLatin1(printheader::kName));
}

const char* const kRunClosed =
    "The results this print was asked for are closed: nothing was printed. Execute again to print.";

// Follows the Print button from the press: greyed or hidden once is enough.
class PrintedRun::Watch : public QObject {
 public:
  Watch(QAbstractButton* b, kit::Form* window) : QObject(b), button_(b), window_(window) {
    b->installEventFilter(this);
  }
  // Greyed or hidden since, or now.
  bool taken() const { return taken_ || !button_->isEnabled() || !button_->isVisibleTo(window_); }

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    // Hidden by the program: itself, its frame or its window (a window
    // minimised hides it by the window system's word, and takes nothing).
    const bool hidden = e->type() == QEvent::HideToParent || (e->type() == QEvent::Hide && !e->spontaneous());
    if (hidden || (e->type() == QEvent::EnabledChange && !button_->isEnabled())) taken_ = true;
    return false;
  }

 private:
  QAbstractButton* button_;
  kit::Form* window_;
  bool taken_ = false;
};

namespace {
kit::Form* formOf(QWidget* w) {
  for (; w; w = w->parentWidget())
    if (auto* f = qobject_cast<kit::Form*>(w)) return f;
  return nullptr;
}
}  // namespace

PrintedRun::PrintedRun(QAbstractButton* print, std::function<bool()> shown) : shown_(std::move(shown)) {
  kit::Form* window = print ? formOf(print) : nullptr;
  if (!window) return;
  run_ = window->runShown();
  // Pressed while out of use (a question before the print let a change in):
  // nothing stands.
  if (!print->isEnabled() || !print->isVisibleTo(window)) run_ = {};
  else watch_ = new Watch(print, window);
}

PrintedRun::PrintedRun(const kit::Run& run) : run_(run) {}

PrintedRun::PrintedRun(std::function<bool()> stands) : byRun_(false), shown_(std::move(stands)) {}

PrintedRun::~PrintedRun() { delete watch_.data(); }

bool PrintedRun::live() const {
  if ((byRun_ && !run_.live()) || (shown_ && !shown_())) return false;
  if (!watch_) return true;
  return !watch_->taken();
}

namespace {
// The print's run, asked by the page printer for as long as the report runs.
class RunChecked {
 public:
  explicit RunChecked(const PrintedRun* run) {
    kit::printer().setRunCheck(run ? std::function<bool()>([run] { return run->live(); })
                                   : std::function<bool()>());
  }
  ~RunChecked() { kit::printer().setRunCheck({}); }
  RunChecked(const RunChecked&) = delete;
  RunChecked& operator=(const RunChecked&) = delete;
};

bool reportRun(const PrintedRun* run, const std::function<void()>& report) {
  const RunChecked checked(run);
  try {
    if (run && !run->live()) throw kit::PrintError::runClosed();
    report();
    return true;
  } catch (const kit::PrintError& e) {
    kit::printer().killDoc();
    for (const char* name : {printcontrol::kName, printheader::kName, Printdata::kName})
      kit::Forms::unload(QString::fromLatin1(name));
    if (e.isRunClosed())
      kit::msgBox(QString::fromLatin1(kRunClosed), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    else
      kit::msgBox(notPrinted(mainMenu()->progname(), e.mayHavePrinted()) + QLatin1Char('\n') +
                      QString::fromStdString(e.what()),
                  kit::MsgButtons::Ok, kit::MsgIcon::Critical);
    return false;
  }
}
}  // namespace

bool runReport(const PrintedRun& run, const std::function<void()>& report) { return reportRun(&run, report); }
bool runReport(const std::function<void()>& report) { return reportRun(nullptr, report); }

void tellJobsLeft() {
  const QStringList left = kit::printer().jobsFollowed();
  if (left.isEmpty()) return;
  kit::msgBox(QStringLiteral("Reports sent to the printer have not finished printing: %1. They are left with the "
                             "print service, which goes on with them once the program has closed; the desktop's "
                             "printer settings, or \"lpstat -o\", show them.")
                  .arg(left.join(QStringLiteral("; "))),
              kit::MsgButtons::Ok, kit::MsgIcon::Information);
  kit::printer().forgetJobs();
}

QString defaultPdfPath(const QString& title) {
  QString module = mainMenu()->currentprog().simplified();
  // The mailbox's own caption stands until a module has run.
  if (module == QLatin1String("currentprog")) module.clear();
  return defaultPdfPath(module, title);
}

QString defaultPdfPath(const QString& module, const QString& title) {
  QString dir = mainMenu()->userdir();
  if (!QDir(dir).exists()) dir = QDir::homePath();
  const auto clean = [](const QString& words) {
    QString s = words.simplified();
    for (QChar& c : s)
      if (QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    // A title that ends a sentence would give "name..pdf".
    while (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s;
  };
  // The module, then the report's title; the module once only where the
  // title already names it.
  QString name = clean(title);
  const QString m = clean(module);
  if (!m.isEmpty() && !name.contains(m, Qt::CaseInsensitive))
    name = name.isEmpty() ? m : m + QStringLiteral(" - ") + name;
  if (name.isEmpty()) name = QStringLiteral("report");
  return QDir(dir).filePath(name + QStringLiteral(".pdf"));
}

void installPdfChooser() {
  installPdfChooser([](const QString& caption, const QString& suggested) {
    const kit::HandlerWait wait;
    PdfFileDialog dialog(caption, suggested);
    return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QString();
  });
}

void installPdfChooser(SaveQuestion ask) {
  kit::PagePrinter::setPdfOffer([ask = std::move(ask)](const kit::PdfOffer& offer) {
    const QString report = offer.document.isEmpty() ? mainMenu()->progname() : offer.document;
    if (offer.failed)
      kit::msgBox(notPrinted(report, offer.mayHavePrinted) + QLatin1Char('\n') + offer.reason +
                      QStringLiteral("\nIt can be saved as a PDF file instead."),
                  kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
    return pdfTarget(ask(offer.title + QStringLiteral(": save the report as a PDF file"), defaultPdfPath(report)));
  });
  kit::PagePrinter::setJobNotice(
      [](const QString& text) { kit::msgBox(text, kit::MsgButtons::Ok, kit::MsgIcon::Information); });
  kit::PagePrinter::setWaitHold([] { return std::make_shared<kit::HandlerWait>(); });
  // A job that failed after the print returned is told once no other wait
  // is open (a message, a file dialog, another print).
  kit::PagePrinter::setTellWhen([] { return !kit::HandlerWait::open(); });
  // A small window over the one that printed, for as long as the print
  // service keeps the report waiting.
  auto shown = std::make_shared<std::unique_ptr<QLabel>>();
  kit::PagePrinter::setBusyView([shown](const QString& what) {
    shown->reset();
    if (what.isEmpty()) return;
    auto box = std::make_unique<QLabel>(what);
    box->setObjectName(QStringLiteral("printbusy"));
    box->setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint);
    box->setWindowTitle(QStringLiteral("Printing"));
    box->setAccessibleName(what);
    box->setMargin(16);
    box->adjustSize();
    if (const QWidget* over = QApplication::activeWindow())
      box->move(over->geometry().center() - box->rect().center());
    box->show();
    *shown = std::move(box);
  });
}

void printLine(kit::Canvas& c, double y, double scale, std::initializer_list<ReportItem> items) {
  c.setCurrentY(y * scale);
  printHere(c, items);
}

double printWrapped(kit::Canvas& c, double y, double scale, int column, const QString& text, double width,
                    double step) {
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && c.textWidth(longer) > width * scale) {
      printLine(c, y, scale, {{column, line}});
      y += step;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty()) {
    printLine(c, y, scale, {{column, line}});
    y += step;
  }
  return y;
}

void printHere(kit::Canvas& c, std::initializer_list<ReportItem> items) {
  c.setCurrentX(0);
  for (const ReportItem& i : items) {
    if (i.column > 0) c.tab(i.column);
    c.printText(i.text);
  }
  c.newLine();
}

void reportFont(kit::Canvas& c, double points, bool bold) {
  c.setFontName(QStringLiteral("Arial"));
  c.setFontSize(points);
  c.setFontBold(bold);
}

}  // namespace app
