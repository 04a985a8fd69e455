// Execute of the pipe shoe and wind load modules on their golden cases:
// checks, calculation (with the 100 curve points) and captions.
#include <benchmark/benchmark.h>

#include "modules/shoeheat_wind/shoeheatcaptionscalc.h"
#include "modules/shoeheat_wind/windcaptionscalc.h"

static void BM_ShoeTwoAxialPlatesGolden(benchmark::State& state) {
  shoeheat_wind::ShoeEntries e;
  e.type = shoeheat_wind::ShoeType::TwoAxialPlates;
  e.pipeod = 12.75; e.Pipewt = 0.406; e.Insulthk = 5; e.Shoelen = 14; e.Platebw = 9; e.Shoeht = 10;
  e.Pltthk = 0.375; e.Pltwdth = 8; e.Pltk = 25; e.plth1 = 0.5; e.pltho = 3; e.Pipetemp = 750; e.Ambtemp = 90;
  for (auto _ : state) {
    const shoeheat_wind::ShoeResult r = shoeheat_wind::execute(e);
    kit::CaptionSheet s = shoeheat_wind::shoeheatCaptions(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ShoeTwoAxialPlatesGolden);

static void BM_WindGolden(benchmark::State& state) {
  shoeheat_wind::WindInput in;
  in.vbmap = 22; in.A = 100; in.z = 20; in.z0 = 0.05; in.zmin = 2; in.km = 10; in.crz = 1;
  in.Izflat = 0.15; in.kIT = 1; in.rho = 1.226; in.cez = 2; in.b = 219.1; in.nu = 0.000015; in.k = 0.05;
  for (auto _ : state) {
    const shoeheat_wind::WindResult r = shoeheat_wind::execute(in);
    kit::CaptionSheet s = shoeheat_wind::windCaptions(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_WindGolden);
