// Test main: a headless application with a fixed locale, name and font, the
// program's keyboard rules and focus mark, every window factory registered, the working directory in a fresh temporary
// folder holding a default set-up file (it lives in the current directory),
// no message box ever waiting for a click, reports printed to a PDF file there, and every
// window unloaded and the program's own window factories put back after each test.
// A Qt warning or critical message fails the running test.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdio>
#include <string>

#include "kit/atomicfile.h"
#include "kit/pageprinter.h"
#include "app/setuprecord.h"
#include "kit/ui/forms.h"
#include "kit/ui/closingclick.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/keyboardrules.h"
#include "kit/ui/msgbox.h"
#include "register_windows.h"
#include "testkit.h"

// Under the sanitizer build: no leak report at exit. Qt, fontconfig and the
// platform plugin keep caches for the life of the process that the leak
// checker would report in every test; memory growth of our own code is
// tested by repeating a module's cycle.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1:halt_on_error=1"; }
#endif

namespace {

QtMessageHandler qtHandler = nullptr;
int warningsOutsideTests = 0;

// The offscreen platform has no window manager and no keyboard: it leaves
// three window requests to Qt's base platform window, which says it cannot do
// them. Under a real display the same calls raise the window, pass its size
// limits on, and let a drop-down list's popup take the keyboard.
bool offscreenCannot(const QString& msg) {
  return QGuiApplication::platformName() == QLatin1String("offscreen") &&
         (msg == QLatin1String("This plugin does not support raise()") ||
          msg == QLatin1String("This plugin does not support propagateSizeHints()") ||
          msg == QLatin1String("This plugin does not support grabbing the keyboard"));
}

void failOnQtWarning(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtFatalMsg) return qtHandler(type, ctx, msg);
  if (offscreenCannot(msg)) return;
  // A screen reader listening on a display (scripts/listen_orca.sh) answers
  // a key Qt hands it later than Qt waits for; Qt then delivers the key
  // itself and says so.
  if (qEnvironmentVariableIntValue("KARVELL_LISTEN_SECONDS") > 0 && msg.startsWith(QLatin1String("QSpiApplication::keyEventError")))
    return;
  std::string text = std::string(type == QtWarningMsg ? "Qt warning" : "Qt critical");
  if (ctx.category && std::string(ctx.category) != "default") text += std::string(" (") + ctx.category + ")";
  text += ": " + msg.toStdString();
  if (ctx.function) text += std::string("\n  in ") + ctx.function;
  if (!testing::UnitTest::GetInstance()->current_test_info()) {
    // Start-up, suite set-up or the end of the run: no test to fail, so the
    // run's exit status carries it.
    ++warningsOutsideTests;
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  if (ctx.file) ADD_FAILURE_AT(ctx.file, ctx.line) << text;
  else ADD_FAILURE() << text;
}

class Cleanup : public testing::EmptyTestEventListener {
 public:
  explicit Cleanup(kit::Forms::FactoryMap factories) : factories_(std::move(factories)) {}

 private:
  void OnTestStart(const testing::TestInfo&) override {
    testkit::resetMessages();
    testkit::resetPictures();
  }
  // End events reach this listener before the result printer, so a failure
  // raised here is the test's own.
  void OnTestEnd(const testing::TestInfo& t) override {
    kit::printer().killDoc();
    kit::printer().forgetJobs();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    testkit::resetMessages();
    kit::Forms::setFactoryMap(factories_);
    if (!t.result()->Skipped()) testkit::checkPicturesMatchTheName();
  }
  kit::Forms::FactoryMap factories_;
};

// A screen reader listening on a display (scripts/listen_orca.sh) meets a
// window as a user does who keeps it running: each window is on view a while
// before the test's first key in it and before each click, so the reader has
// met it as it stood before Execute and has caught up with the typing a test
// does faster than anyone (Orca drops much of what it is told while it lags).
// The while: until the listener says the reader has fallen quiet, where
// KARVELL_LISTEN_HANDSHAKE names a folder (the test makes "waiting" there and
// goes on once "go" shows, two minutes at most), else KARVELL_LISTEN_BEFORE
// seconds (6 unless set). The test's own keys
// (made up here: no key code) go straight to their control: the reader's
// keyboard hook holds every key until the event loop runs, which a test typing
// on does not let it do, so the typing would land after the clicks that
// follow it.
class ListenedApplication : public QApplication {
 public:
  ListenedApplication(int& argc, char** argv)
      : QApplication(argc, argv), listening_(qEnvironmentVariableIntValue("KARVELL_LISTEN_SECONDS") > 0) {
    bool set = false;
    const int before = qEnvironmentVariableIntValue("KARVELL_LISTEN_BEFORE", &set);
    before_ = set ? before : 6;
  }

  bool notify(QObject* receiver, QEvent* e) override {
    if (!listening_ || !e->spontaneous() || !receiver->isWidgetType()) return QApplication::notify(receiver, e);
    const QEvent::Type t = e->type();
    auto* k = t == QEvent::KeyPress || t == QEvent::KeyRelease ? static_cast<QKeyEvent*>(e) : nullptr;
    const bool madeKey = k && k->nativeScanCode() == 0 && k->nativeVirtualKey() == 0;
    if (t == QEvent::MouseButtonPress) hold(static_cast<QWidget*>(receiver)->window(), receiver->objectName());
    else if (madeKey) holdOnce(static_cast<QWidget*>(receiver)->window());
    if (!madeKey) return QApplication::notify(receiver, e);
    QKeyEvent own(k->type(), k->key(), k->modifiers(), k->text(), k->isAutoRepeat(), k->count());
    const bool done = QApplication::notify(receiver, &own);
    e->setAccepted(own.isAccepted());
    return done;
  }

 private:
  void holdOnce(QWidget* window) {
    if (!window || held_.contains(window)) return;
    hold(window, QStringLiteral("key"));
  }
  // `what`: the control about to be clicked, written into "waiting" for the
  // listener (scripts/listen_events.sh counts what each Execute sends).
  void hold(QWidget* window, const QString& what) {
    if (!window) return;
    if (!held_.contains(window)) {
      held_.insert(window);
      connect(window, &QObject::destroyed, this, [this, window] { held_.remove(window); });
    }
    const QPointer<QWidget> w(window);
    const QString handshake = qEnvironmentVariable("KARVELL_LISTEN_HANDSHAKE");
    const QString waiting = handshake + QStringLiteral("/waiting"), go = handshake + QStringLiteral("/go");
    if (!handshake.isEmpty()) {
      QFile::remove(go);
      QFile f(waiting + QStringLiteral(".new"));
      if (f.open(QIODevice::WriteOnly)) f.write(window->objectName().toUtf8() + '/' + what.toUtf8() + '\n');
      f.close();
      f.rename(waiting);
    }
    const QDeadlineTimer until(handshake.isEmpty() ? before_ * 1000 : 120000);
    while (!until.hasExpired() && w && w->isVisible() && !(!handshake.isEmpty() && QFile::exists(go)))
      processEvents(QEventLoop::AllEvents, 50);
    if (!handshake.isEmpty()) {
      QFile::remove(waiting);
      QFile::remove(go);
    }
  }
  bool listening_;
  int before_ = 0;
  QSet<QWidget*> held_;
};

}  // namespace

int main(int argc, char** argv) {
  // Headless, unless a screen reader listens to the windows on a display
  // (scripts/listen_orca.sh).
  if (qEnvironmentVariableIsEmpty("KARVELL_LISTEN_SECONDS")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qtHandler = qInstallMessageHandler(failOnQtWarning);
  // Qt looks for its per-user runtime folder as the application starts and
  // warns when a bare session (a build machine, a container) has none; the
  // run gets a private one, as a desktop session would give it.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  QLocale::setDefault(QLocale::c());
  // A write the system stops fails with its cause, from before anything is
  // written, as in the program (main.cpp).
  kit::ignoreWriteSignals();
  ListenedApplication a(argc, argv);
  QApplication::setApplicationName(QStringLiteral("karvell-tests"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The windows are looked at in a face of fonts-liberation (scripts/deps.sh
  // installs it) at the platform's size, as a Debian machine with that
  // package shows them, whichever other fonts this machine has: fontconfig
  // would take DejaVu Sans where it is installed, whose wider letters break
  // lines elsewhere.
  const QFont face(QStringLiteral("Liberation Sans"), QApplication::font().pointSize());
  if (QFontInfo(face).family() != face.family()) {
    std::fprintf(stderr, "The tests need the font Liberation Sans: install fonts-liberation (scripts/deps.sh).\n");
    return 1;
  }
  QApplication::setFont(face);
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  // As an installed program finds it: a set-up file with the default values,
  // so a test that loads the main menu starts without the default-file message.
  kit::writeFileAtomically(QStringLiteral("kvsetup.kv2"),
                           app::menuSetupBytes(app::SetupRecord::defaults(work.path()), 0, 0));
  // Reports never reach a real printer or a file dialog in a test.
  kit::PagePrinter::setPdfOverride(work.path() + QStringLiteral("/printed.pdf"));
  // Nor the machine's print service, where a test clears that file.
  kit::setPrintService(kit::noPrintService());
  // The keys and the focus mark as the program has them (start_karvell.cpp).
  kit::installKeyboardRules();
  // A window closing on a click takes the rest of the click along (closingclick.h).
  kit::installClosingClickRule();
  // Only a key pressed once a dialog can be read answers it (freshkeys.h).
  kit::installFreshKeysRule();
  registerAllWindows();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Cleanup(kit::Forms::factoryMap()));
  const int failed = RUN_ALL_TESTS();
  if (warningsOutsideTests > 0) {
    std::fprintf(stderr, "%d Qt warning(s) outside any test\n", warningsOutsideTests);
    return 1;
  }
  return failed;
}
