// The program's own start (the same code as main()), ending as soon as the
// start-up window has painted.
#include <QApplication>
#include <cstdio>

#include "app/v4starter.h"
#include "shown.h"
#include "start_karvell.h"

int main(int argc, char** argv) {
  QApplication a(argc, argv);
  startKarvell();
  auto* starter = kit::Forms::find<v4starter>();
  if (!starter || !starter->isVisible()) {
    std::fprintf(stderr, "the start-up window is not shown\n");
    return 2;
  }
  new QuitWhenShown(starter);
  return QApplication::exec();
}
