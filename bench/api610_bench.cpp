// The pump nozzle golden case A2: entries in local axes to results captions.
#include <benchmark/benchmark.h>

#include "modules/api610/api610calc.h"
#include "modules/api610/api610captionscalc.h"

namespace {
// Times the pump nozzle calculation and its captions for one fixed case. The input is built once
// before the loop, so neither the table lookups for the allowables nor the translation of the
// loads to local axes is measured.
api610::Input a2() {
  using namespace api610;
  Input in;
  in.arr = Arrangement::FrontTop;
  in.fn = 2.0;
  in.suc = tableAllowables(*table5Row(6), Position::End);
  in.dis = tableAllowables(*table5Row(4), Position::Top);
  PumpLoads e;
  e.suc = {{-10, 0, 0}, {900, -700, 600}, {2000, -1200, 1500}};
  e.dis = {{0, 4, -15}, {500, 400, -650}, {1500, 800, -1100}};
  in.local = translocal({true, Arrangement::FrontTop, false, false}, e);
  return in;
}
}  // namespace

static void BM_Api610A2(benchmark::State& state) {
  const api610::Input in = a2();
  for (auto _ : state) {
    // The calculation's result goes straight into the captions, so each iteration measures both
    // together.
    kit::CaptionSheet s = api610::captions(api610::calcapipump(in), false, false);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_Api610A2);
