// The display going away (a logout, a remote display dropped) with a
// message, a question, a file dialog or a print open: the program ends as it
// does with nothing open, by the window system's exit, not by a signal or a
// sanitizer report, and leaves no copy of a report spooled for the printer
// behind, a refused print's message or PDF file dialog open included. Each case runs this test program again as a child on an Xvfb of
// its own, shows what the case names, and kills that Xvfb once it shows.
#include <gtest/gtest.h>
#include <signal.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <functional>
#include <iostream>
#include <list>
#include <map>
#include <memory>

#include "app/formmain.h"
#include "app/messagebox.h"
#include "app/pdffiledialog.h"
#include "app/reportpage.h"
#include "kit/pageprinter.h"
#include "kit/printservice.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/msgbox.h"
#include "fakeprintservice.h"
#include "privatecups.h"
#include "testkit.h"

namespace {

constexpr const char* kShowVar = "KARVELL_DISPLAY_LOST_SHOW";
constexpr const char* kReadyVar = "KARVELL_DISPLAY_LOST_READY";
// The print service's process, which the child holds once the report is
// drawn (SIGSTOP): the report then waits to be sent.
constexpr const char* kServicePidVar = "KARVELL_DISPLAY_LOST_SERVICE_PID";

// What shows while a print waits for its service, by case.
QString busyWords(const QString& what) {
  if (what == QLatin1String("printer look-up")) return QStringLiteral("looking for the default printer");
  if (what == QLatin1String("print waiting")) return QStringLiteral("sending it to the printer");
  return {};
}

// The busy window of a print shows `words`.
bool printWaitShows(const QString& words) {
  for (const QWidget* w : QApplication::topLevelWidgets())
    if (const auto* l = qobject_cast<const QLabel*>(w);
        l && l->objectName() == QLatin1String("printbusy") && l->isVisible() && l->text().contains(words))
      return true;
  return false;
}

// Where this test runs as the child: shows what the parent asked for on the
// display it was given, writes the ready file once it shows, and waits. The
// Xvfb going away ends the process from inside the wait.
TEST(DisplayLostChild, ShowsWhatItIsAskedAndWaits) {
  const QString what = qEnvironmentVariable(kShowVar);
  if (what.isEmpty()) GTEST_SKIP() << "run by DisplayLost as a child";
  const QString ready = qEnvironmentVariable(kReadyVar);
  app::mainMenu()->show();
  // A window with a list, as a module's: a wait holds the selection of the
  // lists it covers.
  QListWidget list;
  list.addItems({QStringLiteral("A"), QStringLiteral("B")});
  list.setCurrentRow(1);
  list.show();
  // Ready once the window waited on shows over the menu (for "none": the
  // menu itself).
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    bool up = what == QLatin1String("none") && app::mainMenu()->isVisible();
    if (const QString busy = busyWords(what); !busy.isEmpty()) up = printWaitShows(busy);
    else
      for (const QWidget* w : QApplication::topLevelWidgets())
        up = up || (w != app::mainMenu() && w != &list && w->isVisible() &&
                    w->objectName() != QLatin1String("printbusy"));
    if (!up) return;
    QFile f(ready);
    if (f.open(QIODevice::WriteOnly)) f.close();
    poll.stop();
  });
  poll.start();
  kit::setMsgBoxHandler(nullptr);
  if (what == QLatin1String("refusal")) {
    // The refusal of a key: the first wait of the run is this modal window.
    app::showEntryRefusal(QStringLiteral("A refusal open as the display goes."), nullptr);
    QEventLoop().exec();
  } else if (what == QLatin1String("message")) {
    kit::msgBox(QStringLiteral("A message open as the display goes."), kit::MsgButtons::Ok, kit::MsgIcon::Exclamation);
  } else if (what == QLatin1String("question")) {
    app::askQuestion(QString::fromLatin1(app::kQuitQuestion));
  } else if (what == QLatin1String("file dialog")) {
    const kit::HandlerWait wait;
    app::PdfFileDialog dialog(QStringLiteral("Save the report as a PDF file"), testkit::tempDir() + QStringLiteral("/r.pdf"));
    dialog.exec();
  } else if (what.startsWith(QLatin1String("refused print"))) {
    // A report the printer refused: its message, then its PDF file dialog,
    // open as the display goes (the message answered at once for the
    // dialog).
    kit::PagePrinter::setPdfOverride({});
    auto service = std::make_shared<testkit::FakePrintService>();
    service->job = {false, 0, QStringLiteral("Rejecting Jobs")};
    kit::setPrintService(service);
    app::installPdfChooser();
    if (what.endsWith(QLatin1String("file dialog")))
      kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
    app::runReport([&] {
      app::startReportPage(QStringLiteral("Report refused as the display goes"));
      kit::printer().page().print(QStringLiteral("Body of the report"));
      app::endReportPage();
    });
  } else if (!busyWords(what).isEmpty()) {
    // A report for the machine's print service (CUPS_SERVER names the
    // test's own), waited for as long as it takes.
    kit::PagePrinter::setPdfOverride({});
    kit::setPrintService(kit::systemPrintService());
    kit::PagePrinter::setServiceWait(600000);
    const qint64 service = qEnvironmentVariableIntValue(kServicePidVar);
    app::runReport([&] {
      app::startReportPage(QStringLiteral("Report waiting as the display goes"));
      kit::printer().page().print(QStringLiteral("Body of the report"));
      if (service > 0) ::kill(static_cast<pid_t>(service), SIGSTOP);
      app::endReportPage();
    });
  } else {
    QEventLoop().exec();
  }
  ADD_FAILURE() << "the wait ended with the display still there";
}

struct ChildOnDisplay {
  QString what;
  // Its own temporary folder, where a report for the printer is spooled.
  QString temp;
  std::unique_ptr<QProcess> xvfb = std::make_unique<QProcess>();
  std::unique_ptr<QProcess> child = std::make_unique<QProcess>();
  ChildOnDisplay(const QString& w) : what(w) {}
  QString ready;
  ~ChildOnDisplay() {
    for (QProcess* p : {child.get(), xvfb.get()}) {
      p->kill();
      p->waitForFinished();
    }
  }
};

// Waits for `done` within a generous bound, the event loop running.
bool waitFor(const std::function<bool()>& done, int ms = 120000) {
  for (QDeadlineTimer until(ms); !done();) {
    if (until.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

TEST(DisplayLost, AnyWaitOpenEndsTheProgramAsWithNothingOpen) {
  if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) GTEST_SKIP() << "needs Xvfb";
  std::list<ChildOnDisplay> runs;
  for (const char* what : {"none", "refusal", "message", "question", "file dialog", "refused print message",
                           "refused print file dialog"})
    runs.emplace_back(QString::fromLatin1(what));
  // A print waiting for a real print service of its own, one that holds the
  // report once it is drawn, and one that holds the printer's look-up.
  testkit::PrivateCups sending, lookingUp;
  std::map<QString, const testkit::PrivateCups*> services;
  if (!sending.running() || !lookingUp.running() ||
      kit::systemPrintService()->findDefault(kit::Paper::A4).state == kit::PrinterLookup::State::NotBuilt) {
    std::cerr << "prints not tried: " << sending.why().toStdString() << std::endl;
  } else {
    lookingUp.pause();
    services = {{QStringLiteral("print waiting"), &sending}, {QStringLiteral("printer look-up"), &lookingUp}};
    for (const auto& s : services) runs.emplace_back(s.first);
  }
  // All at once: each on an X server of its own, the first free display.
  for (ChildOnDisplay& r : runs) {
    r.xvfb->start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1024x768x24")});
  }
  for (ChildOnDisplay& r : runs) {
    SCOPED_TRACE(r.what.toStdString());
    // Xvfb writes its display's number once it takes connections.
    ASSERT_TRUE(waitFor([&] { return r.xvfb->canReadLine() || r.xvfb->state() == QProcess::NotRunning; }));
    const QString display = QString::fromLatin1(r.xvfb->readLine()).trimmed();
    ASSERT_FALSE(display.isEmpty()) << r.xvfb->readAllStandardError().toStdString();
    r.ready = testkit::tempDir() + QStringLiteral("/ready-") + QString(r.what).replace(QLatin1Char(' '), QLatin1Char('-'));
    QFile::remove(r.ready);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QLatin1Char(':') + display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("KARVELL_LISTEN_SECONDS"), QStringLiteral("0"));
    env.insert(QString::fromLatin1(kShowVar), r.what);
    env.insert(QString::fromLatin1(kReadyVar), r.ready);
    r.temp = testkit::tempDir() + QStringLiteral("/tmp-") + QString(r.what).replace(QLatin1Char(' '), QLatin1Char('-'));
    QDir().mkpath(r.temp);
    env.insert(QStringLiteral("TMPDIR"), r.temp);
    if (const auto s = services.find(r.what); s != services.end()) {
      const QProcessEnvironment client = s->second->clientEnvironment();
      for (const char* var : {"CUPS_SERVER", "CUPS_SERVERROOT"})
        env.insert(QString::fromLatin1(var), client.value(QString::fromLatin1(var)));
      if (s->second == &sending) env.insert(QString::fromLatin1(kServicePidVar), QString::number(sending.pid()));
    }
    r.child->setProcessEnvironment(env);
    r.child->start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=DisplayLostChild.ShowsWhatItIsAskedAndWaits")});
  }
  for (ChildOnDisplay& r : runs) {
    SCOPED_TRACE(r.what.toStdString());
    ASSERT_TRUE(waitFor([&] { return QFile::exists(r.ready) || r.child->state() == QProcess::NotRunning; }));
    ASSERT_TRUE(QFile::exists(r.ready)) << r.child->readAllStandardError().toStdString();
    r.xvfb->terminate();
  }
  int withNothingOpen = -1;
  for (ChildOnDisplay& r : runs) {
    SCOPED_TRACE(r.what.toStdString());
    ASSERT_TRUE(waitFor([&] { return r.child->state() == QProcess::NotRunning; }));
    r.xvfb->waitForFinished();
    const QString said = QString::fromLocal8Bit(r.child->readAllStandardError());
    EXPECT_EQ(r.child->exitStatus(), QProcess::NormalExit) << said.toStdString();
    EXPECT_FALSE(said.contains(QLatin1String("Sanitizer")) || said.contains(QLatin1String("runtime error")))
        << said.toStdString();
    if (r.what == QLatin1String("none")) withNothingOpen = r.child->exitCode();
    EXPECT_EQ(r.child->exitCode(), withNothingOpen);
    EXPECT_EQ(QDir(r.temp).entryList(QDir::Files | QDir::Hidden).join(QLatin1Char(' ')).toStdString(), "");
  }
}

}  // namespace
