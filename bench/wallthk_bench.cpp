// Wall thickness Execute, input cells to captions: the B31.3 NPS 4 golden
// case and an 18-size run (2 in. to 32 in.) with its nearest standard walls.
#include <benchmark/benchmark.h>

#include "modules/wallthk/wallthkcaptionscalc.h"

namespace {

constexpr wallthk::Cells kNps4 = {.presin = 500, .odin = 4, .strin = 20000, .efacin = 1, .wfacin = 1,
                                  .yfacin = 0.4, .tolin = 12.5, .corin = 0.0625};

void run(benchmark::State& state, const wallthk::Choice& choice) {
  for (auto _ : state) {
    const wallthk::Input in = wallthk::toWorking(kNps4, choice);
    const kit::CaptionSheet s = wallthk::captions(in, wallthk::execute(in));
    benchmark::DoNotOptimize(s.windows());
  }
}

void BM_WallthkB313Golden(benchmark::State& state) { run(state, {.code = wallthk::Code::B313}); }
void BM_WallthkRun18(benchmark::State& state) {
  run(state, {.code = wallthk::Code::B313, .severalSizes = true, .firstIndex = 5, .lastIndex = 22});
}

}  // namespace

BENCHMARK(BM_WallthkB313Golden);
BENCHMARK(BM_WallthkRun18);
