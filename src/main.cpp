#include <QApplication>

#include "kit/atomicfile.h"
#include "start_karvell.h"

int main(int argc, char** argv) {
  // Before anything is written: the application object may warn on its
  // standard error as it is made, into a file already at its size limit.
  kit::ignoreWriteSignals();
  QApplication a(argc, argv);
  startKarvell();
  return QApplication::exec();
}
