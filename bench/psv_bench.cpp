// The safety-valve open gas golden case: check, forces, sonic check and captions.
#include <benchmark/benchmark.h>

#include "modules/psv/psvcalc.h"
#include "modules/psv/psvcaptionscalc.h"

static void BM_PsvOpenGasGolden(benchmark::State& state) {
  psv::PsvEntry e;
  e.P = 10; e.W = 10000; e.T = 100; e.M = 28; e.kc = 1.4; e.Ar = 1000; e.Aa = 1186; e.Pd = 1; e.daf = 2;
  e.outDo = 168.3; e.outT = 7.11;
  for (auto _ : state) {
    psv::Refusal r = psv::errorchecker(psv::Case::OpenGas, e, true);
    const psv::GasResult g = psv::calcgas(e, true, true);
    kit::CaptionSheet s = psv::gasCaptions(g);
    kit::CaptionSheet m = psv::machCaptions(g);
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_PsvOpenGasGolden);
