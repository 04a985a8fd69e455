// A report is the run as it stood when Print was pressed, or nothing. Each
// module whose menu row opens a window that shows results runs its worked
// case and prints it through the real Print (and the title or print window
// it opens), once with nothing in the way, for the page the run gives; then
// again with the run closed during each wait of the print: the PDF file's
// name asked, the printer looked up, the report sent. The run is closed by
// the person's own change, one digit more in a field, which takes every
// module's results and its Print, and by a resize of its window, which some
// windows answer by closing their results. A page made must be the run's
// page; where none is made the person is told.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/formmain.h"
#include "app/printdata.h"
#include "app/reportpage.h"
#include "fakeprintservice.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "testkit.h"
#include "workedmodules.h"

// A named namespace: the unity build puts this file beside others.
namespace runclosed {

using testkit::worked::Module;
using testkit::worked::User;

// The wait of a print during which the run is closed.
enum class Wait { PdfName, PrinterLookup, Sending };

// One more digit at the end of the first number the person may type: a
// change of input, which takes the results and their Print.
void typeADigit(kit::Form* w) {
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    const kit::Quantity q = kit::fieldRange(e).quantity;
    if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && q != kit::Quantity::None &&
        q != kit::Quantity::Text) {
      e->end(false);
      e->insert(QStringLiteral("1"));
      return;
    }
  }
  ADD_FAILURE() << "no field to type into in " << w->objectName().toStdString();
}

// The window made wider, as a window manager does when its edge is dragged:
// no modal wait stops it. Some windows close their results with it.
void resize(kit::Form* w) { w->resize(w->width() + 40, w->height()); }

using Change = void (*)(kit::Form*);

class PrintRunClosed : public testing::TestWithParam<Module> {
 protected:
  void SetUp() override { pdfOverride_ = kit::PagePrinter::pdfOverride(); }
  void TearDown() override {
    kit::PagePrinter::setPdfOverride(pdfOverride_);
    kit::PagePrinter::setPdfChooser({});
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }

  // The window opened from its menu row and its worked case executed.
  kit::Form* openAndRun() {
    const Module& m = GetParam();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    testkit::resetMessages();
    const app::ModuleRow* row = testkit::worked::menuRow(m);
    EXPECT_NE(row, nullptr) << "no menu row opens " << m.window;
    if (!row) return nullptr;
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(m.units));
    menu->show();
    kit::control<QAbstractButton>(menu, row->button)->click();
    kit::Form* w = kit::Forms::find(QString::fromLatin1(m.window));
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    testkit::activate(w);
    m.enter(User(w));
    m.execute(User(w));
    QCoreApplication::processEvents();
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
    testkit::resetMessages();
    return w;
  }

  // Print as the person presses it: the module's Print, then the Print of
  // the window it opens for the report (the titles, the printed output).
  void pressPrint(kit::Form* w) {
    const QString print = QString::fromLatin1(GetParam().print);
    kit::Form* holder = print.contains(QLatin1Char('/')) ? kit::Forms::find(print.section(QLatin1Char('/'), 0, 0)) : w;
    ASSERT_NE(holder, nullptr) << print.toStdString();
    testkit::click(kit::control<QPushButton>(holder, print.section(QLatin1Char('/'), -1).toLatin1().constData()));
    for (const auto& [window, button] : {std::pair{Printdata::kName, "Command1"}, std::pair{"copyplots", "Command1"},
                                         std::pair{"clamprint", "Command2"}})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(window)); f && f->isVisible()) {
        testkit::click(kit::control<QPushButton>(f, button));
        break;
      }
    QCoreApplication::processEvents();
  }

  // The page the run gives with nothing in the way.
  QString runsPage() {
    kit::Form* w = openAndRun();
    if (!w) return {};
    const QString pdf = kit::PagePrinter::pdfOverride();
    QFile::remove(pdf);
    pressPrint(w);
    EXPECT_TRUE(QFile::exists(pdf)) << "the run printed nothing";
    return testkit::pdfText(pdf);
  }

  // The page printed with the run closed during `wait` (empty: none).
  QString pageWithRunClosed(Wait wait, Change change) {
    kit::Form* w = openAndRun();
    if (!w) return {};
    const QString pdf = testkit::tempDir() + QStringLiteral("/closed.pdf");
    QFile::remove(pdf);
    kit::PagePrinter::setPdfOverride({});
    testkit::FakePrintService::Use service;
    int asked = 0;
    std::unique_ptr<QTimer> during;
    if (wait == Wait::PdfName) {
      service->lookup = {kit::PrinterLookup::State::NoPrinter, {}, {}, std::nullopt};
      app::installPdfChooser([&](const QString&, const QString&) {
        ++asked;
        change(w);
        return pdf;
      });
    } else {
      (wait == Wait::PrinterLookup ? service->stallLookup : service->stallSubmit) = true;
      // Once the print waits for the service, the person changes the input.
      during = std::make_unique<QTimer>();
      QObject::connect(during.get(), &QTimer::timeout, during.get(), [&] {
        if ((wait == Wait::PrinterLookup ? service->lookups : service->submits) == 0) return;
        during->stop();
        ++asked;
        change(w);
        service->release();
      });
      during->start(5);
      app::installPdfChooser([&](const QString&, const QString&) { return pdf; });
    }
    pressPrint(w);
    EXPECT_EQ(asked, 1) << "the print did not wait there";
    if (wait != Wait::PdfName && service->submits > 0) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return bool(service->submitReturned); }, 10000));
      QFile sent(pdf);
      if (sent.open(QIODevice::WriteOnly)) sent.write(service->sentPdf);
    }
    if (!QFile::exists(pdf)) {
      QStringList said;
      for (const kit::MsgRequest& r : testkit::messages()) said << r.text;
      EXPECT_TRUE(said.contains(QString::fromLatin1(app::kRunClosed))) << said.join('|').toStdString();
      return {};
    }
    return testkit::pdfText(pdf);
  }

  void expectTheRunsPageOrNone(Wait wait) {
    const QString page = runsPage();
    ASSERT_FALSE(page.isEmpty());
    for (const auto& [name, change] : {std::pair{"a digit typed", &typeADigit}, std::pair{"a resize", &resize}}) {
      SCOPED_TRACE(name);
      const QString closed = pageWithRunClosed(wait, change);
      if (!closed.isEmpty()) EXPECT_EQ(closed.toStdString(), page.toStdString()) << "a page that is not the run's";
    }
  }

 private:
  QString pdfOverride_;
};

TEST_P(PrintRunClosed, DuringThePdfFileName) { expectTheRunsPageOrNone(Wait::PdfName); }
TEST_P(PrintRunClosed, DuringThePrinterLookUp) { expectTheRunsPageOrNone(Wait::PrinterLookup); }
TEST_P(PrintRunClosed, WhileTheReportIsSent) { expectTheRunsPageOrNone(Wait::Sending); }

INSTANTIATE_TEST_SUITE_P(Modules, PrintRunClosed, testing::ValuesIn(testkit::worked::modules()),
                         [](const testing::TestParamInfo<Module>& i) {
                           return std::string(i.param.window) + (i.param.source ? i.param.source : "");
                         });

}  // namespace runclosed
