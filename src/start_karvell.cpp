#include "start_karvell.h"

#include <QApplication>

#include "app/startup.h"
#include "register_windows.h"

void startKarvell() {
  QApplication::setApplicationName(QStringLiteral("Karvell"));
  QApplication::setQuitOnLastWindowClosed(true);
  registerAllWindows();
  app::startProgram();
}
