#include <QApplication>

#include "app/startup.h"
#include "register_windows.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Karvell"));
  QApplication::setQuitOnLastWindowClosed(true);
  registerAllWindows();
  app::startProgram();
  return QApplication::exec();
}
