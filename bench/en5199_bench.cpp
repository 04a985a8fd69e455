// The EN ISO 5199 golden case: Execute's calculation from the window's texts
// to the allowable captions and the Annex B verdicts.
#include <benchmark/benchmark.h>

#include "modules/en5199/en5199calc.h"

static void BM_En5199Golden(benchmark::State& state) {
  using namespace en5199;
  Job r;
  r.cls = PumpClass::FrontTop;
  r.type = QStringLiteral("1B");
  r.in = {"200000", "186000", "150", "100", "1.0", false};
  const char* e[12] = {"-2500", "-3000", "1500", "1200", "900", "-1700", "1000", "-2000", "800", "500", "700", "-600"};
  for (int i = 0; i < 12; ++i) r.entries[i] = QString::fromLatin1(e[i]);
  for (auto _ : state) {
    r.local = *toLocal(r.cls, Axes::Global, true, r.entries);
    Result res = docalc(r);
    benchmark::DoNotOptimize(res);
  }
}
BENCHMARK(BM_En5199Golden);
