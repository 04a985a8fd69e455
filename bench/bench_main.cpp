// Benchmarks run headless, like the tests.
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "kit/ui/msgbox.h"
#include "register_windows.h"
#include "window_execute.h"

// Prepares one process for the whole benchmark run, with windows registered before the benchmarks
// that use them, and the benchmarks registered before they are run.
int main(int argc, char** argv) {
  // Must precede QApplication, which picks its platform plugin during construction.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication a(argc, argv);
  QTemporaryDir work;
  QDir::setCurrent(work.path());
  registerAllWindows();
  // Answers at once, since nobody is there to click a box away.
  kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
  registerWindowExecuteBenchmarks();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
