// "Copy Plots and Text" for the golden ASME VIII Div 1 weld neck: both
// report passes and the key diagrams, printed to one two-page PDF.
#include <QDir>
#include <benchmark/benchmark.h>

#include "flange/reports/copyplots.h"
#include "kit/format.h"
#include "kit/pageprinter.h"

static void BM_WeldNeckReportTwoPages(benchmark::State& state) {
  flange::FlangeInput in;
  in.loadCase = flange::LoadCase::PressureWeight;
  in.A = 23; in.Bu = 12; in.C = 20; in.g0u = 0.5; in.g1u = 1.0; in.h = 2.5; in.t = 2.75;
  in.FD = 15; in.c = 0.0625; in.Go = 14.5; in.Gi = 13; in.m = 3; in.y = 10000;
  in.Sa = in.Sb = 25000; in.Sfa = 20000; in.Sfo = 17500; in.P = 300;
  in.Mext = 5000 * 12.0; in.Fext = 2000; in.n = 16; in.ar = 0.728; in.db = 1.125;
  in.E = 27.9e6; in.Ec = 29.4e6;
  auto src = std::make_shared<flange::SheetSource>();
  src->setCase(in);
  src->sheet = flange::calcasmewnrf(in).sheet;
  const std::pair<const char*, double> cells[] = {
      {"Texta", 23}, {"Textb", 12}, {"Textc", 20}, {"Textg0", 0.5}, {"Textg1", 1}, {"Texth", 2.5},
      {"Textt", 2.75}, {"Textfd", 15}, {"Textca", 0.0625}, {"Textm", 3}, {"Texty", 10000},
      {"textbc", 25000}, {"Textbh", 25000}, {"Textfc", 20000}, {"Textfh", 17500}, {"Textp", 300},
      {"Textmo", 5000}, {"Textfo", 2000}, {"Textnb", 16}, {"Textba", 0.728}, {"Textbd", 1.125},
      {"Textbhd", 1.25}, {"Textgdo", 14.5}, {"Textgdi", 13}, {"Texte", 27.9}, {"Textec", 29.4}};
  for (const auto& [name, v] : cells) src->texts[QString::fromLatin1(name)] = kit::generalText(v);
  kit::PagePrinter::setPdfOverride(QDir::current().filePath(QStringLiteral("weldneck.pdf")));
  for (auto _ : state) {
    auto* w = kit::Forms::load<copyplots>();
    w->setSource(src);
    w->Command2_Click();
  }
  kit::PagePrinter::setPdfOverride(QString());
}
BENCHMARK(BM_WeldNeckReportTwoPages)->Unit(benchmark::kMillisecond);
