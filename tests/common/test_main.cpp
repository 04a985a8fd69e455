// Test main: a headless application with a fixed locale and name, every
// window factory registered, the working directory in a fresh temporary
// folder holding a default set-up file (it lives in the current directory),
// no message box ever waiting for a click, reports printed to a PDF file there, and every
// window unloaded after each test.
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "kit/pageprinter.h"
#include "app/setuprecord.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "register_windows.h"
#include "testkit.h"

namespace {
class Cleanup : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { testkit::resetMessages(); }
  void OnTestEnd(const testing::TestInfo&) override {
    kit::printer().killDoc();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    testkit::resetMessages();
  }
};
}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QLocale::setDefault(QLocale::c());
  QApplication a(argc, argv);
  QApplication::setApplicationName(QStringLiteral("karvell-tests"));
  QApplication::setQuitOnLastWindowClosed(false);
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  // As an installed program finds it: a set-up file with the default values,
  // so a test that loads the main menu starts without the default-file message.
  kit::writeFileAtomically(QStringLiteral("kvsetup.kv2"),
                           app::menuSetupBytes(app::SetupRecord::defaults(work.path()), 0, 0));
  // Reports never reach a real printer or a file dialog in a test.
  kit::PagePrinter::setPdfOverride(work.path() + QStringLiteral("/printed.pdf"));
  registerAllWindows();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Cleanup);
  return RUN_ALL_TESTS();
}
