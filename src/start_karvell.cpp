/*
 * Sets up the application, installs the keyboard and click rules, and registers the windows before
 * startProgram(), which needs them to be found by name.
 */
#include "start_karvell.h"

#include <QApplication>

#include "app/startup.h"
#include "kit/atomicfile.h"
#include "kit/ui/closingclick.h"
#include "kit/ui/freshkeys.h"
#include "kit/ui/keyboardrules.h"
#include "register_windows.h"

void startKarvell() {
  QApplication::setApplicationName(QStringLiteral("Karvell"));
  QApplication::setQuitOnLastWindowClosed(true);
  kit::ignoreWriteSignals();
  kit::installKeyboardRules();
  kit::installClosingClickRule();
  kit::installFreshKeysRule();
  registerAllWindows();
  app::startProgram();
}
