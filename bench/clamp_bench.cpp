// The clamp connector golden joint: the derived dimensions and the input
// checks as the window runs them on every edit and Execute, and Execute's
// calculation with its captions.
#include <benchmark/benchmark.h>

#include "../tests/modules/clamp/clamp_golden.h"
#include "modules/clamp/clampcaptionscalc.h"

static void BM_ClampGetdimsAndChecks(benchmark::State& state) {
  const clamp::ClampEntry e = clamptest::goldenEntry(false);
  const clamp::DimsEntry d{clamp::Basis::FromBore, e.hubdo, e.huba, e.hubb, e.hubn, 0,
                           e.clpci, e.clplc, e.clpct, e.clplh, e.clpbc};
  for (auto _ : state) {
    benchmark::DoNotOptimize(clamp::getdims(d));
    benchmark::DoNotOptimize(clamp::errorcheck(e));
    benchmark::DoNotOptimize(clamp::validcheck(e));
  }
}
BENCHMARK(BM_ClampGetdimsAndChecks);

static void BM_ClampExecuteGolden(benchmark::State& state) {
  const clamp::ClampEntry e = clamptest::goldenEntry(false);
  for (auto _ : state) {
    const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(e));
    kit::CaptionSheet s = clamp::clampCaptions(r, {});
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ClampExecuteGolden);
