// The trunnion golden case 1 (pipe, SI, full penetration): entry to captions.
#include <benchmark/benchmark.h>

#include "modules/trunnion/trunnioncalc.h"
#include "modules/trunnion/trunnioncaptionscalc.h"

static void BM_TrunnionPipeGolden(benchmark::State& state) {
  using namespace trunnion;
  TrunnionEntry e;
  e.pdo = 273.1, e.tp = 9.27, e.ca = 1.5, e.mtp = 12.5, e.pr = 20, e.prmax = 22;
  e.scp = 138, e.shp = 130, e.syp = 220, e.ffac = 1.0;
  e.tdo = 168.3, e.tt = 3.40, e.sct = 138, e.sht = 130, e.syt = 220;
  const double loads[kSets][kComponents] = {{1500, 1000, 6000, 400, 300, 100},
                                            {2000, 800, 1500, 600, 500, 100},
                                            {1500, 2500, 1000, 900, 1200, 200},
                                            {0, 0, 0, 200, 150, 0},
                                            {4000, 3500, 8500, 1700, 1800, 400}};
  for (int s = 0; s < kSets; ++s)
    for (int c = 0; c < kComponents; ++c) e.load[c][s] = loads[s][c];
  for (auto _ : state) {
    kit::CaptionSheet s = trunnionCaptions(trunnionExecute(e));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TrunnionPipeGolden);
