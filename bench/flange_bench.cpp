// One ASME VIII Div 1 weld-neck calculation, the golden case of the flange
// tests: input to every caption and the verdict.
#include <benchmark/benchmark.h>

#include "flange/calc/flangecaptionscalc.h"
#include "kit/units.h"

static void BM_WeldNeckGolden(benchmark::State& state) {
  flange::FlangeInput in;
  in.loadCase = flange::LoadCase::PressureWeight;
  in.A = 23; in.Bu = 12; in.C = 20; in.g0u = 0.5; in.g1u = 1.0; in.h = 2.5; in.t = 2.75;
  in.FD = 15; in.c = 0.0625; in.Go = 14.5; in.Gi = 13; in.m = 3; in.y = 10000;
  in.Sa = in.Sb = 25000; in.Sfa = 20000; in.Sfo = 17500; in.P = 300;
  in.Mext = 5000 * kit::units::kInPerFt; in.Fext = 2000; in.n = 16; in.ar = 0.728; in.db = 1.125;
  in.E = 27.9e6; in.Ec = 29.4e6;
  for (auto _ : state) {
    flange::FlangeResult r = flange::calcasmewnrf(in);
    benchmark::DoNotOptimize(r.pass);
  }
}
BENCHMARK(BM_WeldNeckGolden);
