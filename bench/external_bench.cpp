// Execute of the external pressure module for the golden plain pipe: input
// check, Fig. G and CS-2 lookups, Pa, and every caption.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>

#include "kit/ui/forms.h"
#include "modules/external/externalcalc.h"
#include "modules/external/externalcaptionscalc.h"
#include "modules/external/vaccol1.h"

static void BM_ExternalPlainPipeGolden(benchmark::State& state) {
  const external::Entered e{.Do = 24, .t = 0.25, .L = 1500, .E = 27.0, .T = 500};
  const external::Options o;
  for (auto _ : state) {
    const external::Result r = external::calculate(e, o, external::Pass::Execute);
    const kit::CaptionSheet s = external::captions(r);
    benchmark::DoNotOptimize(s.text(external::kMain, "Label106"));
  }
}
BENCHMARK(BM_ExternalPlainPipeGolden);

static void BM_ExternalStandardRingGolden(benchmark::State& state) {
  const external::Entered e{.Do = 24, .t = 0.375, .L = 60, .E = 27.0, .T = 500, .Pex = 15,
                            .I = 3, .A = 2, .ybar = 2, .w = 0.5};
  external::Options o;
  o.stiffener = external::Stiffener::Standard;
  for (auto _ : state) {
    const external::Result r = external::calculate(e, o, external::Pass::Execute);
    const kit::CaptionSheet s = external::captions(r);
    benchmark::DoNotOptimize(s.text(external::kMain, "Label29"));
  }
}
BENCHMARK(BM_ExternalStandardRingGolden);

// The window's Execute for the golden plain pipe: inputs read from the fields,
// the calculation, and the captions written on vaccol1, diaga and diagb.
// Each Execute unloads the companion windows the last one made; their
// deletion, posted, runs between Executes as the event loop runs it between
// two clicks (not timed), so each iteration is one Execute, not one more
// window piled on those before.
static void BM_ExternalWindowExecute(benchmark::State& state) {
  auto* w = kit::Forms::load<vaccol1>();
  const std::pair<QLineEdit*, const char*> fields[] = {{w->Text1, "24"}, {w->Text3, "0.25"}, {w->Text2, "1500"},
                                                       {w->Text6, "27.0"}, {w->Text5, "500"}};
  for (const auto& [f, v] : fields) f->setText(QString::fromLatin1(v));
  for (auto _ : state) {
    w->Command1->click();
    benchmark::DoNotOptimize(w->Label106->text());
    state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["windows"] = double(QApplication::topLevelWidgets().size());
  kit::Forms::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_ExternalWindowExecute);
