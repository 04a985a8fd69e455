// The pipe loop window's Execute as a user presses it, with a screen reader
// listening and without: the inputs read from the fields, the calculation,
// the captions of the results window and what the reader is told of them,
// then the reader reading the name of each thing it was told of. Arg 0: no
// reader; arg 1: a reader listening (bench/listener/listening.h).
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "listener/listening.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"

static void BM_LoopsWindowExecuteListened(benchmark::State& state) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<Pipeloop>();
  w->show();
  // The golden six-elbow loop.
  const std::pair<const char*, const char*> typed[] = {
      {"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"}, {"SHin", "20000"},
      {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"}, {"Material", "Carbon steel"},
      {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "150"}, {"indimb", "10"},
      {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"}, {"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"},
      {"ithk", "2"}, {"cwgt", "169"}, {"cthk", "0.04"}};
  w->Opt90loop->click();
  for (const auto& [n, v] : typed) kit::control<QLineEdit>(w, n)->setText(QString::fromLatin1(v));
  Listening reader(state.range(0) == 1);
  w->Command4->click();
  reader.settle();
  int told = 0;
  for (auto _ : state) {
    w->Command4->click();
    told += reader.settle();
  }
  state.counters["told"] = benchmark::Counter(told, benchmark::Counter::kAvgIterations);
  kit::Forms::unloadAll();
}
BENCHMARK(BM_LoopsWindowExecuteListened)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
