// The safety-valve open gas golden case: check, forces, sonic check and
// captions, alone and through the window's Execute.
#include <benchmark/benchmark.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/psv/psv.h"

#include "modules/psv/psvcalc.h"
#include "modules/psv/psvcaptionscalc.h"
#include "psvgolden.h"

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

// The window's Execute for the golden open gas case: inputs read from the
// fields, the check, the forces and the captions written on PSV.
static void BM_PsvWindowExecute(benchmark::State& state) {
  auto* w = kit::Forms::load<PSV>();
  typePsvGolden(w);
  for (auto _ : state) {
    w->Cmdcalc->click();
    benchmark::DoNotOptimize(w->Lblf1go->text());
  }
  kit::Forms::unloadAll();
}
BENCHMARK(BM_PsvWindowExecute);
