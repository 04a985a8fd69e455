// "Copy Plots and Text" for the golden ASME VIII Div 1 weld neck: both
// report passes and the key diagrams, printed to one two-page PDF.
#include <QDir>
#include <benchmark/benchmark.h>
#include <cstring>

#include "flange/reports/copyplots.h"
#include "kit/format.h"
#include "kit/pageprinter.h"

// Times the printing of two flange reports to PDF through the copyplots window. Each benchmark
// fills a SheetSource once, points the printer at a file in the current directory, then loads the
// window, hands it the source and clicks a print command in each iteration. The first source holds
// calculated captions, the second fixed ones, so no flange calculation is timed in either loop.
static void BM_WeldNeckReportTwoPages(benchmark::State& state) {
  // The golden case's cells as typed in the design window (English units).
  const std::pair<const char*, double> cells[] = {
      {"Texta", 23}, {"Textb", 12}, {"Textc", 20}, {"Textg0", 0.5}, {"Textg1", 1}, {"Texth", 2.5},
      {"Textt", 2.75}, {"Textfd", 15}, {"Textca", 0.0625}, {"Textm", 3}, {"Texty", 10000},
      {"textbc", 25000}, {"Textbh", 25000}, {"Textfc", 20000}, {"Textfh", 17500}, {"Textp", 300},
      {"Textmo", 5000}, {"Textfo", 2000}, {"Textnb", 16}, {"Textba", 0.728}, {"Textbd", 1.125},
      {"Textbhd", 1.25}, {"Textgdo", 14.5}, {"Textgdi", 13}, {"Texte", 27.9}, {"Textec", 29.4}};
  // Carries only the load case; the dimensions and stresses come from the cells through the lookup
  // below.
  flange::FlangeInput options;
  options.loadCase = flange::LoadCase::PressureWeight;
  const flange::FlangeInput in = flange::workingInput(
      [&](const char* name) {
        // Compares the characters, not the pointers, as equal literals need not share an address.
        // Asked for "Textg0" it gives 0.5; a name not in the list, such as "Texteb", gives 0.
        for (const auto& [n, v] : cells)
          if (std::strcmp(n, name) == 0) return v;
        return 0.0;
      },
      options);
  auto src = std::make_shared<flange::SheetSource>();
  src->setCase(in);
  // Calculated from the same input that setCase received, so the captions and the case agree.
  src->sheet = flange::calcasmewnrf(in).sheet;
  for (const auto& [name, v] : cells) src->texts[QString::fromLatin1(name)] = kit::generalText(v);
  // The path is the same for every iteration, so repeated runs do not pile up files.
  kit::PagePrinter::setPdfOverride(QDir::current().filePath(QStringLiteral("weldneck.pdf")));
  for (auto _ : state) {
    auto* w = kit::Forms::load<copyplots>();
    w->setSource(src);
    w->Command2_Click();
  }
  // The override outlives this function, so it is replaced to keep later printing out of
  // weldneck.pdf.
  kit::PagePrinter::setPdfOverride(QString());
}
BENCHMARK(BM_WeldNeckReportTwoPages)->Unit(benchmark::kMillisecond);

// "Hard Copy Text" of the golden PD 5500 full-face slip-on (SI), printed to
// PDF from the captions its calculation leaves on the results windows.
static void BM_Pd5500FullFaceReport(benchmark::State& state) {
  // Shared ownership lets every iteration hand the same source to the window without rebuilding
  // it.
  auto src = std::make_shared<flange::SheetSource>();
  src->options = {QStringLiteral("Optso"), QStringLiteral("Optfullf"), QStringLiteral("Opt5500"),
                  QStringLiteral("Optponly"), QStringLiteral("Optsi")};
  const std::pair<const char*, const char*> cells[] = {
      {"Texta", "340"}, {"Textb", "222"}, {"Textc", "295"}, {"Textt", "24"}, {"Textnb", "8"}, {"Textbd", "20"},
      {"Textbhd", "22"}, {"Textba", "245"}, {"Textgdo", "340"}, {"Textgdi", "222"}, {"Textm", "1"}, {"Texty", "7"},
      {"Textp", "10"}, {"Textfc", "130"}, {"textbc", "170"}, {"Textfh", "120"}, {"Textbh", "160"},
      {"Texte", "200"}, {"Texteb", "200"}};
  for (const auto& [n, v] : cells) src->texts[QString::fromLatin1(n)] = QString::fromLatin1(v);
  // Fixed texts, leading spaces included: a change in the calculation does not reach this report
  // until they are edited by hand.
  const std::pair<const char*, const char*> out1[] = {
      {"Label39", "full"}, {"lblp", " 10.00"}, {"lblbgas", " 26.83"}, {"Lblggas", " 268.00"},
      {"lblmop", "1980910"}, {"Lbltp", " 11.486"}, {"Label89", "mm."}, {"Lblbspc", " 115.85"},
      {"Label90", "mm."}, {"Lblts", " 31.603"}, {"Label91", "mm."}, {"lblottstr", "Joint  is over-stressed !!"}};
  // Keyed first by the results window's name, then by the caption's name.
  for (const auto& [n, v] : out1) src->extra[QStringLiteral("asmeout1")][QString::fromLatin1(n)] = QString::fromLatin1(v);
  kit::PagePrinter::setPdfOverride(QDir::current().filePath(QStringLiteral("pd5500_fullface.pdf")));
  for (auto _ : state) {
    auto* w = kit::Forms::load<copyplots>();
    w->setSource(src);
    w->Command1_Click();
  }
  kit::PagePrinter::setPdfOverride(QString());
}
BENCHMARK(BM_Pd5500FullFaceReport)->Unit(benchmark::kMillisecond);
