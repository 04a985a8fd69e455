// The jacketed pipe and refractory lining golden cases: input to captions.
#include <benchmark/benchmark.h>

#include "modules/jacketed/refractorycalc.h"
#include "modules/jacketed/refractorycaptionscalc.h"

static void BM_RefractoryEnglishGolden(benchmark::State& state) {
  const jacketed::RefractoryEntry e{10.75, 0.365, 29.5, 2, 125, 700};
  for (auto _ : state) {
    kit::CaptionSheet s = jacketed::refractoryCaptions(jacketed::refractoryExecute(e, false));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_RefractoryEnglishGolden);
