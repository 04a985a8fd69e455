// A report that cannot go to the printer, as the user meets it: a message
// naming the report and the printer's or service's reason where the printer
// failed, then the save-file question titled with what is true; a window
// over the program while the print service keeps the report waiting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAccessible>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QTreeView>
#include <QHeaderView>
#include <algorithm>
#include <vector>
#include <functional>
#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QDeadlineTimer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "app/formmain.h"
#include "app/mainhelp.h"
#include "app/printdata.h"
#include "app/reportpage.h"
#include "fakeprintservice.h"
#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "kit/ui/appearing.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/handlerwait.h"
#include "pressduringwait.h"
#include "realkeys.h"
#include "testkit.h"
#include "tinyfs.h"

namespace printoffer {

using State = kit::PrinterLookup::State;

class PrintOffer : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    kit::PagePrinter::setServiceWait(600);
    pdf_ = testkit::tempDir() + QStringLiteral("/chosen");  // the offer adds ".pdf"
    QFile::remove(pdf_ + QStringLiteral(".pdf"));
    app::installPdfChooser([this](const QString& caption, const QString& suggested) {
      captions.push_back(caption);
      suggestions.push_back(suggested);
      return answer;
    });
  }
  void TearDown() override {
    kit::printer().killDoc();
    kit::PagePrinter::setPdfOverride(saved_);
    kit::PagePrinter::setPdfChooser({});
    kit::PagePrinter::setBusyView({});
    kit::PagePrinter::setServiceWait(5000);
  }
  bool report(const QString& title) {
    return app::runReport([&] {
      app::startReportPage(title);
      kit::printer().page().print(QStringLiteral("Body of the report"));
      app::endReportPage();
    });
  }
  // The service holds the job's submission until the test releases it, then
  // takes the job or refuses it.
  static void stallJob(testkit::FakePrintService::Use& service, bool taken) {
    service->stallSubmit = true;
    if (!taken) service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  }
  // The pump window's Print prints a one-page report titled "Pump report".
  static void setPumpReport() {
    Printdata::setReport(QStringLiteral("apipump"), [] {
      app::startReportPage(QStringLiteral("Pump report"));
      kit::printer().page().print(QStringLiteral("Body of the report"));
      app::endReportPage();
    });
  }
  QStringList messageTexts() const {
    QStringList t;
    for (const kit::MsgRequest& m : testkit::messages()) t << m.text;
    return t;
  }

  testkit::FakePrintService::Use service;
  QStringList captions, suggestions;
  QString answer;
  QString pdf_, saved_;
};

TEST_F(PrintOffer, RefusedJobNamesTheReportAndTheReasonThenSavesThePdf) {
  service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Flange Hard Copy")));
  const QString reason =
      QStringLiteral("The printer \"Office\" did not accept the report (Destination \"Office\" is not accepting jobs).");
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The report \"Flange Hard Copy\" was not printed.\n") + reason +
                                        QStringLiteral("\nIt can be saved as a PDF file instead.")});
  EXPECT_EQ(captions, QStringList{QStringLiteral(
                          "The printer \"Office\" did not accept the report: save the report as a PDF file")});
  ASSERT_EQ(suggestions.size(), 1);
  EXPECT_TRUE(suggestions[0].endsWith(QStringLiteral("Flange Hard Copy.pdf")));
  const QString text = testkit::pdfText(pdf_ + QStringLiteral(".pdf"));
  EXPECT_TRUE(text.contains(QStringLiteral("Flange Hard Copy")));
  EXPECT_TRUE(text.contains(QStringLiteral("Body of the report")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

TEST_F(PrintOffer, RefusedAndNotSavedEndsInTheReportsMessageWithTheReason) {
  service->lookup = {State::Refusing, QStringLiteral("Office"), QStringLiteral("Rejecting Jobs"), std::nullopt};
  EXPECT_FALSE(report(QStringLiteral("PSV Forces")));
  const QString reason =
      QStringLiteral("The printer \"Office\" did not accept the report: it is not accepting jobs (Rejecting Jobs).");
  EXPECT_EQ(messageTexts(),
            (QStringList{QStringLiteral("The report \"PSV Forces\" was not printed.\n") + reason +
                             QStringLiteral("\nIt can be saved as a PDF file instead."),
                         QStringLiteral("The report \"PSV Forces\" was not printed.\n") + reason +
                             QStringLiteral(" Printing cancelled: no file was chosen for the report.")}));
  EXPECT_EQ(service->submits, 0);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

TEST_F(PrintOffer, ServiceStoppedMidJobNamesTheReportAndTheCauseThenSavesThePdf) {
  service->job = {false, 3, QStringLiteral("while the report was being sent as job 3; it is held and will not print"),
                  true};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Loop report")));
  EXPECT_EQ(messageTexts(),
            QStringList{QStringLiteral("The report \"Loop report\" was not printed.\nThe print service stopped answering "
                                       "(while the report was being sent as job 3; it is held and will not print).\n"
                                       "It can be saved as a PDF file instead.")});
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service stopped answering: save the report as a PDF file")});
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

// The service stopped answering once the job was released: whether it
// printed is not known, and the user is told so, before the offer and after
// it is declined, never that the report was not printed.
TEST_F(PrintOffer, JobThatMayHavePrintedIsNeverCalledNotPrinted) {
  const QString what = QStringLiteral(
      "as job 4 was released to the printer; it may have printed, may still print once the print service answers "
      "again, or may stay held in the queue: look at the printer and at job 4 in the print queue (the desktop's "
      "printer settings, or \"lpstat -o\"; \"cancel 4\" cancels it) before printing the PDF");
  const QString reason = QStringLiteral("The print service stopped answering (") + what + QStringLiteral(").");
  service->job = {false, 4, what, true, true};
  EXPECT_FALSE(report(QStringLiteral("Span report")));
  EXPECT_EQ(messageTexts(),
            (QStringList{QStringLiteral("The report \"Span report\" may have printed.\n") + reason +
                             QStringLiteral("\nIt can be saved as a PDF file instead."),
                         QStringLiteral("The report \"Span report\" may have printed.\n") + reason +
                             QStringLiteral(" No file was chosen for the PDF.")}));
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service stopped answering: save the report as a PDF file")});

  testkit::resetMessages();
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Span report")));
  EXPECT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

// The service's answer to the release came too late, or was an error, but
// asked, it says the job went to the printer: printed, with a word of how
// the release was answered (the error in the service's words) and of what it
// said, and no PDF offered.
TEST_F(PrintOffer, JobTheServiceSaysItTookLateOrWithAnErrorIsPrintedWithItsState) {
  const struct {
    QString releaseError;
    QString notice;
  } cases[] = {
      {{},
       QStringLiteral("The print service did not answer in time, but the report \"Wind report\" reached the printer "
                      "\"Office\": job 5 is still printing.")},
      {QStringLiteral("Unable to write job control file"),
       QStringLiteral("The print service answered the release of the report \"Wind report\" with an error (Unable "
                      "to write job control file), but the report reached the printer \"Office\": job 5 is still "
                      "printing.")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.releaseError.toStdString());
    testkit::resetMessages();
    service->job = {true, 5, QStringLiteral("job 5 is still printing"), false, false, c.releaseError};
    EXPECT_TRUE(report(QStringLiteral("Wind report")));
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(), c.notice.toStdString());
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Information);
    EXPECT_TRUE(captions.isEmpty());
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
  }
}

// A build without printing says so in the save dialog's title and in the
// message of a declined offer, never that the print service is not running.
TEST_F(PrintOffer, BuiltWithoutPrintingSaysSo) {
  service->lookup = {State::NotBuilt, {}, {}, std::nullopt};
  EXPECT_FALSE(report(QStringLiteral("Clamp report")));
  EXPECT_EQ(captions, QStringList{QStringLiteral("This program was built without printing: save the report as a PDF file")});
  EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("The report \"Clamp report\" was not printed.\nThis program "
                                                       "was built without printing. Printing cancelled: no file was "
                                                       "chosen for the report.")});
  EXPECT_EQ(service->submits, 0);
}

TEST_F(PrintOffer, NoDefaultPrinterAsksForTheFileWithoutAFailureMessage) {
  service->lookup = {State::NoDefault, {}, {}, std::nullopt};
  answer = pdf_;
  EXPECT_TRUE(report(QStringLiteral("Tee report")));
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(captions, QStringList{QStringLiteral("No default printer is set: save the report as a PDF file")});
  EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
}

TEST_F(PrintOffer, StalledServiceShowsItIsBusyAndTheMenuRepaintsPictures) {
  service->stallLookup = true;
  formmain* menu = app::mainMenu();
  menu->show();
  QString busyText;
  bool busyShown = false, menuGrabbed = false;
  // Caught as it shows, whenever the wait puts it up on a busy machine.
  struct BusyWatch : QObject {
    std::function<void(QWidget*)> seen;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Show && o->objectName() == QLatin1String("printbusy")) seen(static_cast<QWidget*>(o));
      return false;
    }
  } watch;
  watch.seen = [&](QWidget* w) {
    busyShown = true;
    busyText = static_cast<QLabel*>(w)->text();
    testkit::savePng(w, QStringLiteral("print_busy_window"));
    menuGrabbed = !menu->grab().isNull();
  };
  qApp->installEventFilter(&watch);
  EXPECT_FALSE(report(QStringLiteral("Support report")));
  qApp->removeEventFilter(&watch);
  EXPECT_TRUE(busyShown);
  EXPECT_EQ(busyText, QStringLiteral("Printing \"Support report\": looking for the default printer..."));
  EXPECT_TRUE(menuGrabbed);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QLatin1String("printbusy")) << "the busy window is gone";
  ASSERT_EQ(testkit::messages().size(), 2u);
  EXPECT_EQ(testkit::messages()[0].text,
            QStringLiteral("The report \"Support report\" was not printed.\nThe print service does not answer.\n"
                           "It can be saved as a PDF file instead."));
  EXPECT_EQ(captions, QStringList{QStringLiteral("The print service does not answer: save the report as a PDF file")});
  EXPECT_TRUE(menu->isVisible());
}


// The event loop runs while the print service is waited for, so a window can
// be unloaded meanwhile (by a timer's handler); the window that printed is destroyed only once the printing handler
// has resumed and returned, never under it.
TEST_F(PrintOffer, WindowUnloadedWhileTheServiceIsWaitedForIsDestroyedOnlyAfterThePrintReturns) {
  service->stallSubmit = true;
  QPointer<kit::Form> w = kit::Forms::load<mainhelp>();
  w->show();
  // Unloaded once the job is being sent, from the event loop that waits for it.
  bool unloaded = false;
  QTimer watch;
  watch.setInterval(5);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (unloaded || service->submits == 0 || !w) return;
    kit::Forms::unload(w.data());
    unloaded = true;
  });
  watch.start();
  // Printed from a handler, as a click on Print runs it.
  bool aliveAfterPrint = false, printed = false;
  QTimer::singleShot(0, [&] {
    report(QStringLiteral("Unloaded meanwhile"));
    aliveAfterPrint = !w.isNull();
    printed = true;
  });
  for (QDeadlineTimer until(10000); !printed && !until.hasExpired();) QTest::qWait(10);
  ASSERT_TRUE(printed);
  watch.stop();
  EXPECT_TRUE(unloaded);
  EXPECT_TRUE(aliveAfterPrint);
  EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(mainhelp::kName)));
  for (int i = 0; i < 5 && w; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(w.isNull());
}

// Print pressed again through the accessibility interface while the report
// waits for a slow print service (a screen reader's "activate": the mouse and
// the keys are held back), and Cancel with it: neither runs. The report is
// sent once, from its own spooled file, and printed or, refused, offered once
// and saved; its spooled file is gone afterwards.
TEST_F(PrintOffer, PrintPressedAgainWhileTheReportWaitsRunsNothing) {
  const struct {
    const char* what;
    bool taken;
  } cases[] = {{"the printer takes the report", true}, {"the printer refuses the report", false}};
  const QString spoolDir = testkit::tempDir() + QStringLiteral("/spool");
  QDir().mkpath(spoolDir);
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(spoolDir));
  kit::PagePrinter::setServiceWait(5000);
  setPumpReport();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::FakePrintService::Use slow;
    stallJob(slow, c.taken);
    testkit::resetMessages();
    captions.clear();
    answer = pdf_;
    QFile::remove(pdf_ + QStringLiteral(".pdf"));
    QPushButton modulePrint;
    Printdata* d = Printdata::open(QStringLiteral("apipump"), &modulePrint);
    auto* print = kit::control<QPushButton>(d, "Command1");
    auto* cancel = kit::control<QPushButton>(d, "Command2");
    // Pressed once the report is being sent; the service answers after the
    // presses' clicks would have landed.
    bool pressed = false;
    QStringList spooledWhileSent;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (pressed || slow->submits == 0) return;
      pressed = true;
      testkit::pressAccessibly(print);
      testkit::pressAccessibly(cancel);
      QTimer::singleShot(400, [&] {
        spooledWhileSent = QDir(spoolDir).entryList(QDir::Files);
        slow->release();
      });
    });
    watch.start();
    testkit::click(print);
    watch.stop();
    QTest::qWait(300);  // any click still on its way
    EXPECT_TRUE(pressed);
    EXPECT_EQ(slow->lookups, 1);
    EXPECT_EQ(slow->submits, 1);
    EXPECT_TRUE(slow->sentPdf.startsWith("%PDF"));
    EXPECT_EQ(spooledWhileSent.size(), 1) << spooledWhileSent.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(QDir(spoolDir).isEmpty());
    for (const QString& m : messageTexts()) EXPECT_FALSE(m.contains(QStringLiteral("No such file"))) << m.toStdString();
    if (c.taken) {
      EXPECT_TRUE(testkit::messages().empty());
      EXPECT_TRUE(captions.isEmpty());
      EXPECT_FALSE(QFile::exists(pdf_ + QStringLiteral(".pdf")));
    } else {
      EXPECT_EQ(messageTexts().size(), 1);
      EXPECT_EQ(captions.size(), 1);
      EXPECT_TRUE(testkit::pdfText(pdf_ + QStringLiteral(".pdf")).contains(QStringLiteral("Body of the report")));
    }
    EXPECT_FALSE(kit::HandlerWait::open());
    EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Printdata"))) << "Cancel ran";
    kit::Forms::unload(QStringLiteral("Printdata"));
    testkit::flushDeletes();
  }
  Printdata::setReport(QStringLiteral("apipump"), {});
  if (tmpBefore.isNull()) qunsetenv("TMPDIR");
  else qputenv("TMPDIR", tmpBefore);
}

// The PDF offer's own dialog as a user meets it, driven by a poll that
// answers what shows: the dialog gets a name typed and Return (once), a
// message box is answered Yes or OK after a moment (after `behind` has run
// while it waits), and a dialog still up once a name was given is cancelled.
struct DialogScript {
  QString name;                                   // typed into the dialog, in its folder
  QString picture;                                // the dialog's PNG, when named
  std::function<void(QFileDialog*)> behind;       // run while a box waits over the dialog
  QStringList boxes;                              // every box that showed
  QStringList answered;                           // the boxes the script answered
  QString offered;                                // the file name the dialog offered
  QString folder;                                 // the dialog's folder
  bool typed = false, cancelled = false;

  void run(const std::function<void()>& report) {
    kit::setMsgBoxHandler({});
    QPointer<QFileDialog> dialog;
    QPointer<QMessageBox> box;
    QElapsedTimer boxSince;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
        if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible() && b != box) {
          box = b;
          boxSince.start();
          boxes << b->text();
          if (dialog && dialog->isVisible() && behind) behind(dialog);
        }
      }
      if (box && box->isVisible()) {
        if (boxSince.elapsed() < 400) return;
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes) yes = box->button(QMessageBox::Ok);
        answered << box->text();
        box.clear();
        QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
        return;
      }
      if (!dialog || !dialog->isVisible()) return;
      auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      if (!typed) {
        typed = true;
        offered = edit->text();
        folder = dialog->directory().path();
        if (!picture.isEmpty()) testkit::savePng(dialog, picture);
        if (name.isEmpty()) return;  // cancelled on the next round
        testkit::type(edit, name);
        // Out of the poll: Return waits in a question, if one is asked, and
        // the poll answers it.
        QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
      } else if (!cancelled) {
        cancelled = true;
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
      }
    });
    poll.start();
    report();
    poll.stop();
    testkit::resetMessages();
  }
};

class PdfDialog : public PrintOffer {
 protected:
  void SetUp() override {
    PrintOffer::SetUp();
    app::installPdfChooser();
    service->lookup = {State::NoDefault, {}, {}, std::nullopt};
    dir_ = testkit::tempDir() + QStringLiteral("/pdfdialog");
    QDir(dir_).removeRecursively();
    QDir().mkpath(dir_);
    userdir_ = app::mainMenu()->userdir();
    app::mainMenu()->setUserdir(dir_);
  }
  void TearDown() override {
    kit::listenAsScreenReader(nullptr);
    app::mainMenu()->setUserdir(userdir_);
    PrintOffer::TearDown();
  }
  // Prints "Tee report" and, as the dialog shows, does `act` in it (the
  // questions it asks are answered by the tests' handler); a dialog still up
  // afterwards is cancelled. Returns whether the report was printed.
  bool inDialog(const std::function<void(QFileDialog*)>& act) {
    bool done = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible() && !done) {
          done = true;
          poll.stop();
          testkit::activate(d);
          act(d);
          if (d->isVisible()) testkit::click(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
        }
    });
    poll.start();
    const bool printed = report(QStringLiteral("Tee report"));
    EXPECT_TRUE(done) << "the dialog did not show";
    return printed;
  }
  static QLineEdit* nameBox(QFileDialog* d) { return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }
  // The file list as it shows: the details, or the plain list.
  static QAbstractItemView* fileList(QFileDialog* d) {
    return d->findChild<QAbstractItemView*>(d->viewMode() == QFileDialog::Detail ? QStringLiteral("treeView")
                                                                                  : QStringLiteral("listView"));
  }
  // A name typed into the name box and Return, as the keyboard delivers
  // them once the dialog can be read.
  static void typeName(QFileDialog* d, const QString& name) {
    QTRY_VERIFY_WITH_TIMEOUT(kit::takesKeysNow(d), 10000);
    testkit::type(nameBox(d), QString());
    testkit::typeAsWindowSystem(d, name, Qt::Key_Return);
  }
  QString dir_, userdir_;
};

// What a screen reader was last told had the focus, by the kit.
QString& focusHeard() {
  static QString heard;
  return heard;
}
void hearFocus(QAccessibleEvent* e) {
  if (e->type() == QAccessible::Focus && e->accessibleInterface())
    focusHeard() = e->accessibleInterface()->text(QAccessible::Name);
}

// Tab into the file list is heard as the file with the focus, after the
// list's own name; the pages that hold the list are said as nothing. The
// row is made current only: the name box keeps the name offered.
TEST_F(PdfDialog, TabIntoTheFileListIsHeardAsTheFileWithTheFocus) {
  testkit::writeBytes(dir_ + QStringLiteral("/a.pdf"), "a");
  testkit::writeBytes(dir_ + QStringLiteral("/b.pdf"), "b");
  kit::listenAsScreenReader(&hearFocus);
  focusHeard().clear();
  QString current, focusChild, name;
  QAccessible::Role pages = QAccessible::NoRole;
  inDialog([&](QFileDialog* d) {
    QAbstractItemView* list = fileList(d);
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) == 2; }, 5000));
    ASSERT_TRUE(testkit::tabTo(d, list));
    QTest::qWait(20);
    current = list->currentIndex().data().toString();
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list); a && a->focusChild())
      focusChild = a->focusChild()->text(QAccessible::Name);
    name = nameBox(d)->text();
    pages = QAccessible::queryAccessibleInterface(d->findChild<QWidget*>(QStringLiteral("stackedWidget")))->role();
  });
  EXPECT_TRUE(current == QLatin1String("a.pdf") || current == QLatin1String("b.pdf")) << current.toStdString();
  EXPECT_EQ(focusHeard(), current);
  EXPECT_EQ(focusChild, current);
  EXPECT_EQ(name, QStringLiteral("Tee report.pdf"));
  EXPECT_EQ(pages, QAccessible::Pane);
}

// A name the report cannot be saved under is refused in the dialog, naming
// the file and why, before any question of replacing it; the dialog stays
// for another name (cancelled here) and nothing is written: a name in a
// folder that does not exist, a read-only PDF, a name longer than the folder
// takes, a read-only folder.
TEST_F(PdfDialog, NamesThatCannotBeSavedAreRefusedInTheDialog) {
  const QString locked = dir_ + QStringLiteral("/locked.pdf");
  testkit::writeBytes(locked, "earlier report");
  ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
  testkit::TinyFs readOnly(1 << 20);
  const bool mounted = readOnly.mounted() && readOnly.setReadOnly(true);
  struct Case {
    QString typed, path, why;
  };
  std::vector<Case> cases = {
      {QStringLiteral("nofolder/x.pdf"), dir_ + QStringLiteral("/nofolder/x.pdf"),
       QStringLiteral("the folder \"%1/nofolder\" does not exist").arg(dir_)},
      {QStringLiteral("locked"), locked, QStringLiteral("the file is read-only")},
  };
  if (::pathconf(QFile::encodeName(dir_).constData(), _PC_NAME_MAX) == 255)
    cases.push_back({QString(296, QLatin1Char('r')), dir_ + QLatin1Char('/') + QString(296, QLatin1Char('r')) + ".pdf",
                     QStringLiteral("the name is 300 bytes long, and the folder takes names of 255 bytes at most")});
  if (mounted)
    cases.push_back({readOnly.file(QStringLiteral("x.pdf")), readOnly.file(QStringLiteral("x.pdf")),
                     QStringLiteral("the folder \"%1\" cannot be written (Read-only file system)").arg(readOnly.path())});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    testkit::resetMessages();
    bool stayed = false;
    EXPECT_FALSE(inDialog([&](QFileDialog* d) {
      typeName(d, c.typed);
      stayed = d->isVisible();
    }));
    EXPECT_TRUE(stayed);
    ASSERT_FALSE(testkit::messages().empty());
    EXPECT_EQ(testkit::messages()[0].text.toStdString(),
              QStringLiteral("The report cannot be saved as \"%1\" (%2). Choose another name.").arg(c.path, c.why).toStdString());
  }
  EXPECT_EQ(testkit::folderEntries(dir_), "locked.pdf");
  EXPECT_EQ(testkit::readBytes(locked), QByteArray("earlier report"));
  if (!mounted) GTEST_SKIP() << "read-only folder not tried: " << readOnly.why().toStdString();
}

// A name typed over the offered one from the moment the dialog shows
// arrives whole: Return, once the dialog can be read, saves the report
// under it.
TEST_F(PdfDialog, ANameTypedAsTheDialogOpensIsSavedWhole) {
  QString typed;
  EXPECT_TRUE(inDialog([&](QFileDialog* d) {
    testkit::typeAsWindowSystem(d, QStringLiteral("typeahead1"));
    typed = nameBox(d)->text();
    QTRY_VERIFY_WITH_TIMEOUT(kit::takesKeysNow(d), 10000);
    testkit::typeAsWindowSystem(d, QString(), Qt::Key_Return);
  }));
  EXPECT_EQ(typed, QStringLiteral("typeahead1"));
  EXPECT_EQ(testkit::folderEntries(dir_), "typeahead1.pdf");
}

// Blanks typed around the name are not part of it: "trail.pdf " is saved
// as trail.pdf, not "trail.pdf .pdf".
TEST_F(PdfDialog, BlanksAroundTheNameAreDropped) {
  for (const char* typed : {"trail.pdf ", "  trail  "}) {
    SCOPED_TRACE(typed);
    QFile::remove(dir_ + QStringLiteral("/trail.pdf"));
    EXPECT_TRUE(inDialog([&](QFileDialog* d) { typeName(d, QString::fromLatin1(typed)); }));
    EXPECT_EQ(testkit::folderEntries(dir_), "trail.pdf");
  }
}

// A folder entered by typing its name and Return: the dialog is as at its
// start there (the name offered in the name box) and the next Escape closes
// it (the report then is not printed).
TEST_F(PdfDialog, EscapeAfterEnteringAFolderByItsNameCloses) {
  QDir().mkpath(dir_ + QStringLiteral("/sub"));
  QString folder, name;
  bool closed = false;
  EXPECT_FALSE(inDialog([&](QFileDialog* d) {
    typeName(d, QStringLiteral("sub"));
    QTest::qWait(50);
    folder = d->directory().path();
    name = nameBox(d)->text();
    testkit::typeAsWindowSystem(d, QString(), Qt::Key_Escape);
    QTest::qWait(50);
    closed = !d->isVisible();
  }));
  EXPECT_EQ(folder, dir_ + QStringLiteral("/sub"));
  EXPECT_EQ(name, QStringLiteral("Tee report.pdf"));
  EXPECT_TRUE(closed);
}

// The details show each column whole: the size, the type and the date
// modified as wide as what they show and their headings.
TEST_F(PdfDialog, DetailColumnsShowTheirTextWholePictures) {
  testkit::writeBytes(dir_ + QStringLiteral("/Tee report with a long name for the list.pdf"), "earlier report");
  QStringList cut;
  inDialog([&](QFileDialog* d) {
    d->setViewMode(QFileDialog::Detail);
    auto* tree = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return tree->model()->rowCount(tree->rootIndex()) == 1; }, 5000));
    QTest::qWait(50);
    QHeaderView* h = tree->header();
    for (int c = 1; c < h->count(); ++c)
      if (std::max(static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(c), h->sectionSizeHint(c)) > h->sectionSize(c))
        cut << tree->model()->headerData(c, Qt::Horizontal).toString();
    testkit::savePng(d, QStringLiteral("pdf_dialog_details"));
  });
  EXPECT_EQ(cut.join(QStringLiteral(", ")).toStdString(), "");
}

// Behind the dialog's "already exists" question neither its "Create New
// Folder" nor its Save runs, pressed through the accessibility interface:
// no folder is made, no second question stacks, and after Yes the report is
// in the file confirmed, replacing the earlier one.
TEST_F(PdfDialog, NothingRunsBehindTheReplaceQuestionAndTheFileConfirmedIsWrittenPictures) {
  const QString existing = dir_ + QStringLiteral("/existing.pdf");
  testkit::writeBytes(existing, "earlier report");
  DialogScript script;
  script.name = QStringLiteral("existing.pdf");
  script.picture = QStringLiteral("pdf_offer_dialog");
  script.behind = [](QFileDialog* d) {
    // No is the question's default: a stray Return keeps the earlier file.
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::No));
    testkit::savePng(QApplication::activeModalWidget(), QStringLiteral("pdf_offer_replace_question"));
    testkit::pressAccessibly(d->findChild<QToolButton*>(QStringLiteral("newFolderButton")));
    testkit::pressAccessibly(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save));
  };
  script.run([this] { EXPECT_TRUE(report(QStringLiteral("Tee report"))); });
  EXPECT_EQ(script.offered, QStringLiteral("Tee report.pdf"));
  EXPECT_EQ(script.folder, dir_);
  EXPECT_EQ(script.boxes.join(" | ").toStdString(), "existing.pdf already exists.\nDo you want to replace it?");
  EXPECT_EQ(testkit::folderEntries(dir_), "existing.pdf");
  EXPECT_TRUE(testkit::pdfText(existing).contains(QStringLiteral("Body of the report")));
  EXPECT_FALSE(kit::HandlerWait::open());
}

// What the dialog shows under its "already exists" question, as read back.
struct DialogState {
  QString name, folder;
  QStringList listed, side;  // the rows selected in the file list and the sidebar
  QString lookIn;             // the look-in list's folder
  bool lookInOpen = false;

  static QStringList selected(const QAbstractItemView* v) {
    QStringList rows;
    for (const QModelIndex& i : v->selectionModel()->selectedIndexes())
      if (i.column() == 0) rows << i.data().toString();
    rows.sort();
    return rows;
  }
  static DialogState of(QFileDialog* d) {
    auto* lookIn = d->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    return {d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), d->directory().path(),
            selected(d->findChild<QAbstractItemView*>(QStringLiteral("listView"))),
            selected(d->findChild<QAbstractItemView*>(QStringLiteral("sidebar"))), lookIn->currentText(),
            lookIn->view()->isVisible()};
  }
  std::string text() const {
    return QStringLiteral("name %1, folder %2, listed [%3], side [%4], look in %5%6")
        .arg(name, folder, listed.join(QLatin1Char(',')), side.join(QLatin1Char(',')), lookIn,
             lookInOpen ? QStringLiteral(" open") : QString())
        .toStdString();
  }
};

// Behind the dialog's "already exists" question nothing in the dialog can be
// chosen or written through the accessibility interface, as a screen reader,
// voice control or any automation would: the confirmed file's row unselected
// by its own toggle, another file's row selected through the list's table, a
// place of the sidebar, a folder of the look-in list, the look-in list
// opened, a name written into the name box. The dialog shows what it showed,
// its name box never changed, and after Yes the report is in the file
// confirmed; the other file is untouched.
TEST_F(PdfDialog, NothingChosenOrWrittenThroughTheAccessibilityInterfaceBehindTheReplaceQuestion) {
  const QString existing = dir_ + QStringLiteral("/existing.pdf");
  const QString other = dir_ + QStringLiteral("/other.pdf");
  testkit::writeBytes(existing, "earlier report");
  testkit::writeBytes(other, "another report");
  DialogState before, after;
  QStringList lookInRows{QStringLiteral("not read")};
  int nameChanges = 0;
  QStringList missing;  // what the accessibility interface did not offer
  DialogScript script;
  script.name = QStringLiteral("existing.pdf");
  script.behind = [&](QFileDialog* d) {
    before = DialogState::of(d);
    auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QObject::connect(name, &QLineEdit::textChanged, d, [&] { ++nameChanges; });
    const auto table = [&](QWidget* w, const char* what) -> QAccessibleTableInterface* {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
      if (!a || !a->tableInterface()) missing << QLatin1String(what);
      return a ? a->tableInterface() : nullptr;
    };
    // The file list as it shows (details, or the plain list).
    auto* list = d->findChild<QAbstractItemView*>(
        d->viewMode() == QFileDialog::Detail ? QStringLiteral("treeView") : QStringLiteral("listView"));
    ASSERT_TRUE(list->isVisible());
    // The confirmed file's row: its toggle unselects it.
    QAccessibleInterface* confirmed = nullptr;
    QAccessibleInterface* listAccessible = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; !confirmed && i < listAccessible->childCount(); ++i)
      if (QAccessibleInterface* c = listAccessible->child(i); c && c->text(QAccessible::Name) == "existing.pdf")
        confirmed = c;
    if (confirmed && confirmed->actionInterface())
      confirmed->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    else missing << QStringLiteral("the confirmed file's toggle");
    const QModelIndexList others = list->model()->match(list->model()->index(0, 0, list->rootIndex()),
                                                        Qt::DisplayRole, QStringLiteral("other.pdf"), 1,
                                                        Qt::MatchExactly);
    if (QAccessibleTableInterface* t = table(list, "the file list's table"); t && !others.isEmpty())
      t->selectRow(others.first().row());
    if (QAccessibleTableInterface* t = table(d->findChild<QAbstractItemView*>(QStringLiteral("sidebar")), "the sidebar's table"))
      t->selectRow(0);
    // The look-in list's row selected, then the list dropped down (the
    // drop-down marks the folder shown: read before).
    auto* lookIn = d->findChild<QComboBox*>(QStringLiteral("lookInCombo"));
    QAccessibleInterface* lookInAccessible = QAccessible::queryAccessibleInterface(lookIn);
    QAccessibleInterface* lookInList = lookInAccessible ? lookInAccessible->child(0) : nullptr;
    if (lookInList && lookInList->tableInterface() && lookInList->object() == lookIn->view())
      lookInList->tableInterface()->selectRow(0);
    else missing << QStringLiteral("the look-in list's table");
    lookInRows = DialogState::selected(lookIn->view());
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(lookIn); a && a->actionInterface())
      a->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    else missing << QStringLiteral("the look-in list's drop-down");
    if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(name); a && a->editableTextInterface())
      a->editableTextInterface()->insertText(0, QStringLiteral("zz"));
    else missing << QStringLiteral("the name box's text");
    // Read back once anything the presses started has run, the question still up.
    QTimer::singleShot(200, d, [&, d] { after = DialogState::of(d); });
  };
  script.run([this] { EXPECT_TRUE(report(QStringLiteral("Tee report"))); });
  EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
  EXPECT_EQ(script.boxes.join(" | ").toStdString(), "existing.pdf already exists.\nDo you want to replace it?");
  EXPECT_EQ(before.listed, QStringList{QStringLiteral("existing.pdf")});
  EXPECT_EQ(after.text(), before.text());
  EXPECT_EQ(lookInRows.join(QLatin1Char(',')).toStdString(), "");
  EXPECT_EQ(nameChanges, 0);
  EXPECT_TRUE(testkit::pdfText(existing).contains(QStringLiteral("Body of the report")));
  QFile kept(other);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("another report"));
  EXPECT_FALSE(kit::HandlerWait::open());
}

// A name that stands for a pipe or a folder is refused by name before any
// question of replacing it; the dialog stays for another name (cancelled
// here) and nothing under the name changes. A name typed without ".pdf" is
// asked about as the file it is written to.
TEST_F(PdfDialog, PipeOrFolderRefusedBeforeAnyQuestion) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(dir_ + QStringLiteral("/pipe.pdf")).constData(), 0600), 0);
  QDir().mkpath(dir_ + QStringLiteral("/folder.pdf"));
  testkit::writeBytes(dir_ + QStringLiteral("/old.pdf"), "earlier report");
  const struct {
    const char* typed;
    QStringList boxes;
  } cases[] = {
      {"pipe",
       {QStringLiteral("The report cannot be saved as \"%1/pipe.pdf\" (it is a named pipe (FIFO), not a regular "
                       "file). Choose another name."),
        QStringLiteral("The report \"Tee report\" was not printed.\nNo default printer is set. Printing cancelled: "
                       "no file was chosen for the report.")}},
      {"folder",
       {QStringLiteral("The report cannot be saved as \"%1/folder.pdf\" (it is a folder, not a regular file). Choose "
                       "another name."),
        QStringLiteral("The report \"Tee report\" was not printed.\nNo default printer is set. Printing cancelled: "
                       "no file was chosen for the report.")}},
      {"old", {QStringLiteral("old.pdf already exists.\nDo you want to replace it?")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    DialogScript script;
    script.name = QLatin1String(c.typed);
    script.run([this] { report(QStringLiteral("Tee report")); });
    QStringList want;
    for (const QString& b : c.boxes) want << (b.contains(QLatin1String("%1")) ? b.arg(dir_) : b);
    EXPECT_EQ(script.boxes.join(" | ").toStdString(), want.join(" | ").toStdString());
  }
  EXPECT_EQ(testkit::folderEntries(dir_), "folder.pdf | old.pdf | pipe.pdf");
  EXPECT_TRUE(QDir(dir_ + QStringLiteral("/folder.pdf")).isEmpty());
  EXPECT_TRUE(testkit::pdfText(dir_ + QStringLiteral("/old.pdf")).contains(QStringLiteral("Body of the report")));
}

// Y, Alt+Y, Return or Space pressed with the Return that names an existing
// PDF in the dialog, on a real X server: let go at once, or held across the
// replace question until it has shown and the key has repeated there. The
// question stays up, answering nothing, until a key pressed once it can be
// read answers it (Escape: No); the dialog stays for another name (cancelled
// at the end) and the earlier PDF keeps its bytes.
TEST_F(PdfDialog, RealHeldKeyLeavesTheReplaceQuestionUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  const QString existing = dir_ + QStringLiteral("/existing.pdf");
  testkit::writeBytes(existing, "earlier report");
  kit::setMsgBoxHandler({});
  const QString question = QStringLiteral("existing.pdf already exists.\nDo you want to replace it?");
  bool allRan = false;
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QFileDialog* dialog = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) dialog = d;
    if (!dialog) return;
    poll.stop();
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    ASSERT_TRUE(testkit::waitUntilReadable(dialog));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
      SCOPED_TRACE(testkit::describe(k));
      testkit::type(name, QStringLiteral("existing.pdf"));
      ASSERT_TRUE(name->hasFocus());
      QByteArray whileUp;
      const testkit::QuestionRun run = testkit::keyOverQuestion(
          QStringLiteral("Return"), {}, k, QStringLiteral("Escape"), [&] { whileUp = testkit::readBytes(existing); });
      testkit::expectAnsweredNothing(run, k, question);
      EXPECT_EQ(whileUp, QByteArray("earlier report"));
      ASSERT_TRUE(dialog->isVisible());
      dialog->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    }
    allRan = true;
    // What follows is answered by the tests' handler.
    testkit::resetMessages();
    testkit::click(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel));
  });
  poll.start();
  EXPECT_FALSE(report(QStringLiteral("Tee report")));
  poll.stop();
  EXPECT_TRUE(allRan);
  EXPECT_EQ(testkit::readBytes(existing), QByteArray("earlier report"));
  EXPECT_EQ(testkit::folderEntries(dir_), "existing.pdf");
}

// A module window as the print title dialog serves it: its Print opens the
// dialog, whose Print prints.
class PrintingWindow : public kit::Form {
 public:
  static constexpr const char* kName = "printingwindow";
  PrintingWindow() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Pump"));
    resize(300, 200);
    print = new QPushButton(QStringLiteral("Print"), this);
    print->setGeometry(100, 80, 100, 40);
    note = new QLineEdit(this);
    note->setGeometry(100, 20, 100, 24);
    connect(print, &QPushButton::clicked, this, [this] {
      ++prints;
      Printdata::open(QStringLiteral("apipump"), print);
    });
  }
  QPushButton* print;
  QLineEdit* note;
  int prints = 0;
};

// The module shown and active, the focus on its Print.
PrintingWindow* printFocused() {
  auto* module = kit::form<PrintingWindow>();
  module->show();
  testkit::activate(module);
  EXPECT_TRUE(QTest::qWaitForWindowActive(module));
  module->print->setFocus();
  return module;
}
// The print title window Print opened, made active as a window manager
// makes it (null where it did not open).
Printdata* activeTitles() {
  Printdata* titles = kit::Forms::find<Printdata>();
  if (!titles || !titles->isVisible()) return nullptr;
  testkit::activate(titles);
  EXPECT_TRUE(QTest::qWaitForWindowActive(titles));
  return titles;
}

// The window system's clock stopped at a window's showing, and the pump
// module's report counted, for a test of keys typed as the title window
// opens; both put back however the test ends.
struct StampedTitles {
  explicit StampedTitles(ulong at) {
    kit::setWindowSystemClock([at] { return quint64(at); });
    Printdata::setReport(QStringLiteral("apipump"), [this] { ++reports; });
  }
  ~StampedTitles() {
    Printdata::setReport(QStringLiteral("apipump"), {});
    kit::setWindowSystemClock({});
  }
  int reports = 0;
};

// Return held on a module's Print (a slow hand): the print title window
// opens under the key, where Return prints; the key's repeats and release
// print nothing. Pressed again once the window can be read, Return prints
// once. The keys come as the window system delivers them, on its clock (set
// here).
TEST_F(PrintOffer, AReturnHeldOnPrintPrintsNothingUntilPressedAgain) {
  const ulong shown = 8'000'000;
  StampedTitles stamped(shown);
  const int& reports = stamped.reports;
  PrintingWindow* module = printFocused();
  testkit::keyAsWindowSystem(module, QEvent::KeyPress, Qt::Key_Return, shown - 300);
  QPointer<Printdata> titles = activeTitles();
  ASSERT_TRUE(titles);
  for (ulong ms : {400, 440, 480}) {
    testkit::keyAsWindowSystem(titles, QEvent::KeyRelease, Qt::Key_Return, shown + ms, true);
    testkit::keyAsWindowSystem(titles, QEvent::KeyPress, Qt::Key_Return, shown + ms, true);
  }
  testkit::keyAsWindowSystem(titles, QEvent::KeyRelease, Qt::Key_Return, shown + 500);
  EXPECT_EQ(reports, 0);
  ASSERT_TRUE(titles && titles->isVisible());
  testkit::keyAsWindowSystem(titles, QEvent::KeyPress, Qt::Key_Return, shown + 800);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(module->prints, 1);
}

// Space on a module's Print, then a title typed from the moment the print
// title window shows, a key every 20 ms, and Return with it: the title
// arrives whole in the field that has the focus; the Return, typed before
// the window could be read, prints nothing, then or later. Pressed once the
// window can be read, Return prints once. The keys come as the window system
// delivers them, on its clock (set here).
TEST_F(PrintOffer, ATitleTypedAsTheTitleWindowOpensArrivesWhole) {
  const ulong shown = 8'100'000;
  StampedTitles stamped(shown);
  const int& reports = stamped.reports;
  PrintingWindow* module = printFocused();
  testkit::keyAsWindowSystem(module, QEvent::KeyPress, Qt::Key_Space, shown - 100);
  testkit::keyAsWindowSystem(module, QEvent::KeyRelease, Qt::Key_Space, shown - 40);
  QPointer<Printdata> titles = activeTitles();
  ASSERT_TRUE(titles);
  auto* field = qobject_cast<QLineEdit*>(titles->focusWidget());
  ASSERT_NE(field, nullptr);
  field->clear();
  const ulong end = testkit::typeStampedAsWindowSystem(titles, QStringLiteral("pump 3"), shown, 20);
  ASSERT_LT(end, shown + kit::kReadingMs);
  testkit::keyAsWindowSystem(titles, QEvent::KeyPress, Qt::Key_Return, end);
  testkit::keyAsWindowSystem(titles, QEvent::KeyRelease, Qt::Key_Return, end + 10);
  EXPECT_EQ(field->text(), QStringLiteral("pump 3"));
  QCoreApplication::processEvents();
  EXPECT_EQ(reports, 0);
  ASSERT_TRUE(titles && titles->isVisible());
  testkit::keyAsWindowSystem(titles, QEvent::KeyPress, Qt::Key_Return, shown + 800);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(module->prints, 1);
}

// Under a window manager, with real keys: Space on a module's Print and a
// title typed straight after it, before Print Data is active, arrive whole
// in its first title; Return there once it can be read prints, and a name
// typed straight after that Return, before the PDF offer is active (no
// printer here), arrives whole in the offer's name box: Return once it can
// be read saves the report under it. Keys from 0 ms after the opening key,
// and at 80 ms a key. A fast typist's way too: the first letter of the
// title pressed before Space is let go on Print, "k11", Tab, "r2" typed at
// once (line 1 "k11", line 2 "r2"), and Print Data's Print pressed by Space
// with the first letter of the name rolled over it.
TEST_F(PdfDialog, RealUnderWmATitleAndAPdfNameTypedAsTheirWindowsOpenArriveWhole) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  if (!testkit::underWindowManager()) GTEST_SKIP() << "needs a window manager (KARVELL_XVFB_WM=openbox)";
  kit::setMsgBoxHandler({});
  setPumpReport();
  PrintingWindow* module = printFocused();
  const struct {
    const char* name;
    const char* gap;  // ms between the keys typed after the opening one
    int rolledMs;     // < 0: no key rolled over; else the first key pressed so long before Space is let go
    const char* line1;
    const char* line2;  // after a Tab, where one is typed
    const char* pdf;
  } ways[] = {
      {"keys_from_0_ms", "0", -1, "pump 3", nullptr, "rpt-k11"},
      {"keys_at_80_ms", "80", -1, "pump 3", nullptr, "rpt-k12"},
      {"rolled_over_space_with_a_tab_between_the_titles", "0", 30, "k11", "r2", "rpt-k13"},
  };
  std::string saved;
  for (const auto& way : ways) {
    SCOPED_TRACE(way.name);
    const QString gap = QString::fromLatin1(way.gap);
    const QString line1 = QString::fromLatin1(way.line1);
    const QString name = QString::fromLatin1(way.pdf);
    testkit::activate(module);
    ASSERT_TRUE(QTest::qWaitForWindowActive(module, 60000));
    module->print->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(module));
    QStringList opening;
    if (way.rolledMs < 0) {
      opening << QStringLiteral("key") << QStringLiteral("space") << QStringLiteral("type") << QStringLiteral("--delay")
              << gap << line1;
    } else {
      // Letters and digits by their keys ("type" takes every word after it).
      opening << testkit::rolledOver(QStringLiteral("space"), line1.left(1), way.rolledMs) << QStringLiteral("key")
              << QStringLiteral("--delay") << gap;
      for (QChar c : line1.mid(1)) opening << QString(c);
      opening << QStringLiteral("Tab");
      for (QChar c : QString::fromLatin1(way.line2)) opening << QString(c);
    }
    ASSERT_TRUE(testkit::xdotool(opening));
    Printdata* titles = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (titles = kit::Forms::find<Printdata>()) && titles->isActiveWindow(); },
                                60000));
    testkit::deliverWhatTheServerSent();
    EXPECT_EQ(titles->Txttitl1()->text(), line1);
    if (way.line2) EXPECT_EQ(titles->txttitl2()->text(), QString::fromLatin1(way.line2));
    ASSERT_TRUE(testkit::waitUntilReadable(titles));
    // The offer's wait runs inside the handler of the key that prints: what
    // follows runs from the event loop.
    QStringList printing;
    if (way.rolledMs < 0) {
      printing << QStringLiteral("key") << QStringLiteral("Return") << QStringLiteral("type")
               << QStringLiteral("--delay") << gap << name;
    } else {
      kit::control<QPushButton>(titles, "Command1")->setFocus();
      printing << testkit::rolledOver(QStringLiteral("space"), name.left(1), 20) << QStringLiteral("type")
               << QStringLiteral("--delay") << gap << name.mid(1);
    }
    QString typed;
    QElapsedTimer typedDone;
    QTimer poll;
    poll.setInterval(10);
    QProcess* typing = testkit::startXdotool(printing, &poll);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      QFileDialog* offer = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible()) offer = d;
      if (!offer || !offer->isActiveWindow() || typing->state() != QProcess::NotRunning) return;
      testkit::deliverWhatTheServerSent();
      // The last keys may still be on their way through the key rule (held
      // for the opening, a screen reader's listeners asked of each): the
      // name is read once it is whole, or once it has had long enough.
      if (!typedDone.isValid()) typedDone.start();
      if (nameBox(offer)->text() != name && !typedDone.hasExpired(10000)) return;
      poll.stop();
      typed = nameBox(offer)->text();
      if (!testkit::waitUntilReadable(offer)) ADD_FAILURE() << "the offer never became readable";
      testkit::startXdotool({QStringLiteral("key"), QStringLiteral("Return")}, &poll);
    });
    poll.start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !typed.isEmpty() && module->isActiveWindow(); }, 60000));
    for (QProcess* x : poll.findChildren<QProcess*>())
      EXPECT_TRUE(QTest::qWaitFor([x] { return x->state() == QProcess::NotRunning; }, 60000));
    EXPECT_EQ(typed, name);
    saved += (saved.empty() ? "" : " | ") + name.toStdString() + ".pdf";
    EXPECT_EQ(testkit::folderEntries(dir_), saved);
  }
  EXPECT_EQ(module->prints, 3);
}

// Keys typed into the module's field, Return, and a second click on its
// Print while the print service keeps the report waiting, queued as a real
// keyboard's and mouse's are for the event loop to deliver: the wait takes
// them and refuses them there, and none lands after it, whether a message
// follows (the printer refused: its message stays up until answered, the
// dialog offers the name it offers) or nothing does (the printer took the
// report). One job was sent either way, and nothing was printed twice.
TEST_F(PrintOffer, KeysAndClicksDuringThePrintWaitAreNotReplayed) {
  const QString refused = QStringLiteral(
      "The report \"Pump report\" was not printed.\nThe printer \"Office\" did not accept the report (Destination "
      "\"Office\" is not accepting jobs).");
  const struct {
    const char* what;
    bool taken;
    QString boxes;  // every box that showed, in order
  } cases[] = {
      {"the printer refuses the report", false,
       refused + QStringLiteral("\nIt can be saved as a PDF file instead. | ") + refused +
           QStringLiteral(" Printing cancelled: no file was chosen for the report.")},
      {"the printer takes the report", true, {}},
  };
  kit::PagePrinter::setServiceWait(5000);
  app::installPdfChooser();
  const QString userdir = app::mainMenu()->userdir();
  app::mainMenu()->setUserdir(testkit::tempDir());
  setPumpReport();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::FakePrintService::Use slow;
    stallJob(slow, c.taken);
    auto* module = kit::form<PrintingWindow>();
    module->move(40, 40);
    module->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(module));
    testkit::activate(module);
    testkit::click(module->print);
    QPointer<Printdata> titles = kit::Forms::find<Printdata>();
    ASSERT_TRUE(titles && titles->isVisible());
    // The title dialog hides as it prints; the busy window shows over the
    // window that printed, away from its Print.
    titles->move(module->geometry().right() + 40, 40);
    module->note->setFocus();  // where the keys go once the module is active again
    bool pressed = false;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (pressed || slow->submits == 0) return;
      pressed = true;
      testkit::typeAsWindowSystem(module, QStringLiteral("zz"), Qt::Key_Return, testkit::Delivery::Queued);
      testkit::clickAsWindowSystem(module->print, testkit::Delivery::Queued);
      QTimer::singleShot(300, [&] { slow->release(); });
    });
    watch.start();
    DialogScript script;  // the dialog is cancelled
    script.run([&] { testkit::click(kit::control<QPushButton>(titles, "Command1")); });
    watch.stop();
    QTest::qWait(300);
    EXPECT_TRUE(pressed);
    EXPECT_EQ(slow->submits, 1);
    EXPECT_EQ(module->prints, 1);
    EXPECT_FALSE(titles && titles->isVisible()) << "the second click opened the title dialog again";
    EXPECT_EQ(module->note->text().toStdString(), "");
    EXPECT_EQ(script.offered, c.taken ? QString() : QStringLiteral("Pump report.pdf"));
    EXPECT_EQ(script.boxes.join(" | ").toStdString(), c.boxes.toStdString());
    EXPECT_EQ(script.answered, script.boxes) << "a box was answered by a key typed before it showed";
    EXPECT_FALSE(kit::HandlerWait::open());
    kit::Forms::unload(QStringLiteral("Printdata"));
    kit::Forms::unload(module);
    testkit::flushDeletes();
  }
  Printdata::setReport(QStringLiteral("apipump"), {});
  app::mainMenu()->setUserdir(userdir);
}

}  // namespace printoffer
