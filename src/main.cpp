#include <QApplication>

#include "start_karvell.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  startKarvell();
  return QApplication::exec();
}
