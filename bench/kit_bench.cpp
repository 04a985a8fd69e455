/*
 * Times kit's formatting of a number and its parsing of comma-separated records, on fixed input.
 */
#include <benchmark/benchmark.h>

#include "kit/format.h"
#include "kit/seqfile.h"

static void BM_FormatScientific(benchmark::State& state) {
  double v = 12345.678;
  for (auto _ : state) benchmark::DoNotOptimize(kit::Format(v, QStringLiteral(" 0.#### e+##")));
}
BENCHMARK(BM_FormatScientific);

static void BM_ReadSeqValues(benchmark::State& state) {
  QByteArray b;
  // 18 bytes a record, so each timed pass parses 3,600; building them stays untimed.
  for (int i = 0; i < 200; ++i) b += "\"12.5\",#TRUE#,0,\r\n";
  for (auto _ : state) benchmark::DoNotOptimize(kit::readSeqValues(b));
}
BENCHMARK(BM_ReadSeqValues);
