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

// The golden EN 13445-3 weld neck (SI entries converted as the design
// window reads them): Execute's calculation, input to every caption.
static void BM_EnWeldNeckGolden(benchmark::State& state) {
  namespace u = kit::units;
  flange::FlangeInput in;
  in.si = true;
  in.code = flange::DesignCode::En13445;
  in.A = 515 / u::kMmPerIn; in.Bu = 307.9 / u::kMmPerIn; in.C = 450 / u::kMmPerIn;
  in.g0u = 8 / u::kMmPerIn; in.g1u = 18 / u::kMmPerIn; in.h = 50 / u::kMmPerIn; in.t = 48 / u::kMmPerIn;
  in.c = 1.5 / u::kMmPerIn; in.FD = 410 / u::kMmPerIn; in.Go = 385 / u::kMmPerIn; in.Gi = 325 / u::kMmPerIn;
  in.m = 2.75; in.y = 25.5 * u::kPsiPerMpa;
  in.Sa = 147 * u::kPsiPerMpa; in.Sb = 138 * u::kPsiPerMpa; in.Sfa = 166 * u::kPsiPerMpa; in.Sfo = 133 * u::kPsiPerMpa;
  in.P = 40 * u::kPsiPerBar; in.n = 16; in.ar = 519 / (u::kMmPerIn * u::kMmPerIn); in.db = 30 / u::kMmPerIn;
  in.D = 33 / u::kMmPerIn; in.E = 191 * u::kPsiPerGpa;
  for (auto _ : state) {
    flange::FlangeResult r = flange::calccenwnrf(in);
    benchmark::DoNotOptimize(r.pass);
  }
}
BENCHMARK(BM_EnWeldNeckGolden);
