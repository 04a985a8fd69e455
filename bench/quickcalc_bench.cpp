// The thermal expansion lookup's Execute for the golden case (carbon steel,
// SI, 20 -> 250 C): checks, the two bracket searches, the rounding chain and
// the captions.
#include <benchmark/benchmark.h>

#include "quickcalc/qcalcexpcaptionscalc.h"
#include "quickcalc/qcalcexpcalc.h"

static void BM_ExpansionLookupExecute(benchmark::State& state) {
  const quickcalc::ExpEntry e{QStringLiteral("250"), QStringLiteral("20"), true, 100};
  for (auto _ : state) {
    auto ref = quickcalc::expPrecheck(e);
    benchmark::DoNotOptimize(ref);
    const bool asks = quickcalc::expBaseHigh(e);
    benchmark::DoNotOptimize(asks);
    const auto r = quickcalc::expCalc(e);
    auto sheet = quickcalc::qcalcexpCaptions(e, r);
    benchmark::DoNotOptimize(sheet);
  }
}
BENCHMARK(BM_ExpansionLookupExecute);
