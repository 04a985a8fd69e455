// One ASME VIII Div 2 weld-neck calculation, the golden case of the Div 2
// flange tests: input to every caption and the verdict (Execute's work
// without the windows).
#include <benchmark/benchmark.h>

#include "flange/calc/asmediv2captionscalc.h"
#include "kit/units.h"

static void BM_Div2WeldNeckGolden(benchmark::State& state) {
  flange::FlangeInput in;
  in.code = flange::DesignCode::AsmeDiv2;
  in.loadCase = flange::LoadCase::Pressure;
  in.A = 20.5; in.Bu = 11.75; in.C = 17.75; in.g0u = 0.5; in.g1u = 1.5; in.h = 3.12; in.t = 2.0;
  in.FD = 14.75; in.c = 0.0625; in.Go = 14.25; in.Gi = 12.75; in.m = 3; in.y = 10000;
  in.Sa = in.Sb = 25000; in.Sfa = 23300; in.Sfo = 21600; in.P = 600;
  in.Mext = 20000 * kit::units::kInPerFt; in.Fext = 10000; in.n = 16; in.ar = 0.728; in.db = 1.125;
  in.E = 27.3e6; in.Ec = 29.4e6;
  for (auto _ : state) {
    flange::FlangeResult r = flange::calcasme2(in);
    benchmark::DoNotOptimize(r.pass);
  }
}
BENCHMARK(BM_Div2WeldNeckGolden);
