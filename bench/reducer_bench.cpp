// The conical reducer golden case R1: entered values to captions.
#include <benchmark/benchmark.h>

#include "modules/reducer/reducercalc.h"
#include "modules/reducer/reducercaptionscalc.h"

namespace {
reducer::Entered r1() {
  reducer::Entered e;
  e.D = 1524, e.TL = 20, e.Ds = 1016, e.TS = 20, e.TC = 20, e.LC = 800, e.ca = 3, e.tol = 12.5;
  e.intP = 20, e.extP = 1, e.Eh = 186000, e.Sa = 184, e.Sh = 170, e.Ysa = 260, e.Yst = 225;
  e.UTSa = 485, e.E = 1, e.nu = 0.3, e.FL = -50000, e.ML = 100000, e.MT = 20000;
  e.si = true;
  return e;
}
}  // namespace

// The entry is built once before the loop, so the time covers the calculation and the making of
// captions, not the filling of fields.
static void BM_ReducerR1(benchmark::State& state) {
  const reducer::Entered e = r1();
  for (auto _ : state) {
    kit::CaptionSheet s = reducer::captions(reducer::execute(e));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ReducerR1);

// Runs the same execute on the same entry as BM_ReducerR1, so the difference between the two times
// is roughly the cost of the captions.
static void BM_ReducerR1CalculationOnly(benchmark::State& state) {
  const reducer::Entered e = r1();
  for (auto _ : state) {
    reducer::Result r = reducer::execute(e);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_ReducerR1CalculationOnly);
