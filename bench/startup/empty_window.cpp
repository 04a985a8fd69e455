// The reference: an empty Qt Widgets window of the start-up window's size.
#include <QApplication>
#include <QWidget>

#include "shown.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  QWidget w;
  w.resize(440, 320);
  new QuitWhenShown(&w);
  w.show();
  return QApplication::exec();
}
