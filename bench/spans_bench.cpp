// Pipe spans: a twenty-row span run and a sloping line run with their captions.
#include <benchmark/benchmark.h>

#include "modules/spans/spancalc.h"
#include "modules/spans/spancaptionscalc.h"

namespace {
spans::Entered golden() {
  spans::Entered e;
  e.pipedens = 7850, e.corr = 1.5, e.tol = 12.5, e.stress = 138, e.modulus = 203000;
  e.liqdens = 1000, e.insuldens = 140, e.insulthk = 50, e.claddens = 2700, e.cladthk = 0.5;
  e.diml = 100, e.dimb = 50, e.defl = 2.5;
  // Each row gets a different pipe, growing by 40 in diameter and 0.3 in wall: k = 0 gives 60.3 by
  // 4, k = 19 gives 820.3 by 9.7.
  for (int k = 0; k < spans::kRows; ++k) {
    e.od[k] = 60.3 + 40.0 * k;
    e.wall[k] = 4 + 0.3 * k;
  }
  e.slpdo = 168.3, e.slwt = 7.11;
  return e;
}
}  // namespace

static void BM_SpanChartTwentyRows(benchmark::State& state) {
  const spans::Entered e = golden();
  for (auto _ : state) {
    spans::Chart c = spans::dospancalc(e);
    kit::CaptionSheet s;
    // Captions are made for the last row only, so c.rows must be at least 1.
    spans::spanoutCaptions(s, c.row[c.rows - 1]);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SpanChartTwentyRows);

static void BM_SlopingLine(benchmark::State& state) {
  spans::Entered e = golden();
  // Set on this benchmark's own copy from golden(), so the chart run keeps the default.
  e.slopeline = true;
  for (auto _ : state) {
    kit::CaptionSheet s = spans::slopeCaptions(spans::doslopecalc(e), true);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SlopingLine);
