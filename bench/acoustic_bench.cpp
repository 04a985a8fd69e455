// The acoustic fatigue golden case: EXECUTE from the typed fields to captions.
#include <benchmark/benchmark.h>

#include "modules/acoustic/acousticcalc.h"
#include "modules/acoustic/acousticcaptionscalc.h"

static void BM_AcousticExecuteGolden(benchmark::State& state) {
  const acoustic::Entry e{"100", "5", "60", "50", "60", "20", "1.3", "200", "300", "400", "0", "0",
                          "10",  "20", "40", "0", "0"};
  for (auto _ : state) {
    kit::CaptionSheet s = acoustic::acousticCaptions(acoustic::execute(e, false));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_AcousticExecuteGolden);
