// The pipe loop's Execute calculation for the golden six-elbow loop: checks,
// set-up, flexibility solution, stress pass and captions; and the solver with
// its stress pass alone (a direct 6 x 6 solve, no iteration).
#include <benchmark/benchmark.h>

#include "modules/loops/loopsetupcalc.h"
#include "modules/loops/loopsolvercalc.h"

namespace {
loops::LoopEntry golden() {
  loops::LoopEntry e;
  e.shape = loops::Shape::SixEll;
  e.india = "8.625", e.inwall = "0.322", e.inemod = "29.5", e.inpois = "0.3";
  e.scin = "20000", e.SHin = "20000", e.fcin = "1.0";
  e.basetemp = "70", e.Optemp = "230", e.Material = "Carbon steel", e.expansion = "0.00186";
  e.infric = "0.3", e.inrad = "12";
  e.indima = "150", e.indimb = "10", e.indimc = "6", e.indimd = "15", e.indime = "8";
  e.pwgt = "490", e.fwgt = "62.4", e.iwgt = "11", e.ithk = "2", e.cwgt = "169", e.cthk = "0.04";
  e.dA = e.dB = {"0", "0", "0"};
  return e;
}
}  // namespace

static void BM_LoopsExecuteGolden(benchmark::State& state) {
  const loops::LoopEntry e = golden();
  for (auto _ : state) {
    loops::RunResult r = loops::execute(e);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoopsExecuteGolden);

static void BM_LoopsStresscalcSixElbow(benchmark::State& state) {
  const loops::SolverInput in = loops::setup(golden()).solver;
  for (auto _ : state) {
    loops::SolverResult r = loops::stresscalc(in);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_LoopsStresscalcSixElbow);
