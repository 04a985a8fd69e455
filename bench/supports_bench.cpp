// The pipe support golden cases: the trunnion and the riser (with rings),
// each from the typed numbers through the checks, the calculation and the
// captions.
#include <benchmark/benchmark.h>

#include "modules/supports/supportscaptionscalc.h"

static void BM_SupportsTrunnionGolden(benchmark::State& state) {
  supports::Boxes b;
  b.pipedo = 273.05, b.Pipewt = 9.27, b.pipeca = 1.5, b.pres = 20, b.allstr = 120;
  b.trundo = 114.3, b.trunwt = 6.02, b.trunlen = 250, b.ffl = 8000, b.ffc = 6000, b.ffa = 3000, b.lw = 6;
  const supports::Choice c{.kind = supports::Kind::Trunnion, .si = true};
  for (auto _ : state) {
    supports::Check k = supports::errorchecker(b, c);
    const supports::TrunnionResult r = supports::truncalc(supports::trunnionInput(b, c.si));
    kit::CaptionSheet s = supports::trunnionCaptions(r, c.si);
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SupportsTrunnionGolden);

static void BM_SupportsRiserGolden(benchmark::State& state) {
  supports::Boxes b;
  b.pipedo = 12.75, b.Pipewt = 0.375, b.pipeca = 0.0625, b.pipemt = 12.5, b.pres = 150, b.allstr = 30000;
  b.dima = 6, b.dimb = 10, b.thk1 = 0.5, b.thk2 = 0.5, b.dimc = 4, b.vertfor = 20000;
  const supports::Choice c{.kind = supports::Kind::Stack, .pointChosen = true, .rings = true, .points = 4};
  for (auto _ : state) {
    supports::Check k = supports::errorchecker(b, c);
    const supports::StackInput in = supports::stackInput(b, c);
    const supports::StackResult r = supports::stackcalc(in);
    kit::CaptionSheet s = supports::stackCaptions(r, c.si);
    QStringList values = supports::tempcalc(in, r, r.ring);
    benchmark::DoNotOptimize(k);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(values);
  }
}
BENCHMARK(BM_SupportsRiserGolden);
