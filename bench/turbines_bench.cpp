// The turbine nozzle golden case N1: Execute's checks and Dc, then Continue's
// evaluation to result captions.
#include <benchmark/benchmark.h>

#include "modules/turbines/turbinescalc.h"
#include "modules/turbines/turbinescaptionscalc.h"

static void BM_TurbinesN1(benchmark::State& state) {
  using namespace turbines;
  Input in;
  in.count = 2;
  in.shaft = Shaft::X;
  in.fn = 1.0;
  in.noz[0] = {6, {-30, -20, 10}, {100, -150, 80}, {200, 120, -150}};
  in.noz[1] = {12, {0, 0, 0}, {-200, -400, 250}, {600, -300, 400}};
  const Entered e{2, {6, 12, 0, 0}, 1.0, Shaft::X};
  for (auto _ : state) {
    Refusal r = errorcheck(e);
    in.dc = calcequivdia({in.noz[0].nb, in.noz[1].nb, 0, 0}).dc;
    kit::CaptionSheet s = captions(calcnema(in));
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_TurbinesN1);
