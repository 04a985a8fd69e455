// The tee design golden cases: the input checks, the calculation and the
// captions, from the entered values, for ASME B31.3 and the EN 13480-3 draft.
#include <benchmark/benchmark.h>

#include "modules/branch/branchcalc.h"
#include "modules/branch/branchcaptionscalc.h"

namespace {

// Times the tee design for two codes, each from a fixed set of entered values. The values are
// filled once outside the loop; each iteration then runs the input check, converts the entries
// with toInput, calculates and builds the captions.
branch::Entered b313Golden() {
  branch::Entered e;
  e.dh = 219.1, e.tnh = 8.18, e.yh = 0.4, e.eh = 1, e.sh = 137.9, e.tolh = 12.5;
  e.db = 168.3, e.tnb = 7.11, e.yb = 0.4, e.eb = 1, e.sb = 137.9, e.tolb = 12.5;
  e.p = 60, e.ca = 1.5, e.beta = 75, e.lwb = 7.1, e.w = 1;
  e.ring = true, e.dr = 280, e.tr = 8, e.lwr = 6, e.sr = 137.9;
  return e;
}

branch::Entered enGolden() {
  branch::Entered e;
  // Set explicitly here, while b313Golden leaves the code at the default of Entered.
  e.code = branch::Code::EN;
  e.dh = 406.4, e.tnh = 9.53, e.yh = 1, e.sh = 130, e.tolh = 12.5;
  e.db = 273.1, e.tnb = 7.9, e.yb = 1, e.sb = 130, e.tolb = 12.5;
  e.p = 15, e.ca = 1, e.beta = 75, e.lwb = 7, e.td = 100;
  e.ring = true, e.dr = 420, e.tr = 9, e.lwr = 6, e.sr = 130;
  return e;
}

}  // namespace

static void BM_TeeB313ExecuteGolden(benchmark::State& state) {
  const branch::Entered e = b313Golden();
  for (auto _ : state) {
    // The verdict does not gate the calculation: entries that fail the check would still be
    // calculated and timed.
    const bool ok = branch::errorchecker(e).ok;
    kit::CaptionSheet s = branch::b313Captions(branch::b313calc(branch::toInput(e)));
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TeeB313ExecuteGolden);

static void BM_TeeEnExecuteGolden(benchmark::State& state) {
  const branch::Entered e = enGolden();
  for (auto _ : state) {
    const bool ok = branch::errorchecker(e).ok;
    kit::CaptionSheet s = branch::centCaptions(branch::cencalc(branch::toInput(e)));
    // Keeps the check in the measurement; its result is otherwise unused, so the optimizer could
    // drop work it can see through.
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TeeEnExecuteGolden);
