#include <QCoreApplication>
#include <QEvent>
#include <benchmark/benchmark.h>

#include "app/formmain.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"

// Constructing the main menu (every module row, its pictures, the set-up
// file read or written) and showing it, offscreen.
static void BM_MainMenuConstructAndShow(benchmark::State& state) {
  for (auto _ : state) {
    formmain* m = app::mainMenu();
    m->show();
    kit::doEvents();
    kit::Forms::unload(m);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}
BENCHMARK(BM_MainMenuConstructAndShow)->Unit(benchmark::kMillisecond);
