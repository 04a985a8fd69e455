// The golden mitre bend (B31.3, SI): the calculation with its captions, and
// the window's Execute from filled fields to the shown results window.
#include <benchmark/benchmark.h>

#include <QLineEdit>

#include "kit/ui/forms.h"
#include "modules/components/componentscalc.h"
#include "modules/components/componentscaptionscalc.h"
#include "modules/components/varicomp.h"

namespace {
// Times one mitre bend in two ways: the bare calculation with its captions, and the same numbers
// run through the window by a click handler. Comparing the two shows what the window adds.
components::Entered goldenMitre() {
  components::Entered e;
  e.component = components::Component::Mitre;
  e.si = true, e.P = 10, e.D = 610, e.t = 9.52, e.tol = 12.5, e.tolPercent = true, e.c = 1.5, e.E = 1;
  e.S = 138, e.W = 1, e.theta = 15, e.R1 = 1000, e.N = 3;
  return e;
}
}  // namespace

static void BM_MitreGoldenCalculationAndCaptions(benchmark::State& state) {
  const components::Entered e = goldenMitre();
  for (auto _ : state) {
    kit::CaptionSheet s = components::mitreCaptions(components::calcmitre(e));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_MitreGoldenCalculationAndCaptions);

static void BM_MitreGoldenExecute(benchmark::State& state) {
  auto* w = kit::Forms::load<Varicomp>();
  w->cmdmitre_Click();
  // The same eleven numbers as in goldenMitre, in the same order; change both together or the two
  // timings no longer describe one case. The si and tolPercent flags have no counterpart here.
  const std::pair<QLineEdit*, const char*> fields[] = {
      {w->pin, "10"},   {w->dhin, "610"}, {w->thin, "9.52"}, {w->tolhin, "12.5"}, {w->cain, "1.5"},   {w->ehin, "1"},
      {w->shin, "138"}, {w->win, "1"},    {w->bangin, "15"}, {w->bradin, "1000"}, {w->mitrin, "3"}};
  for (const auto& [f, v] : fields) f->setText(QString::fromLatin1(v));
  // The fields are filled once and stay filled, so typing is not part of the measured time.
  for (auto _ : state) w->Command7_Click();
  kit::Forms::unloadAll();
}
BENCHMARK(BM_MitreGoldenExecute)->Unit(benchmark::kMicrosecond);
