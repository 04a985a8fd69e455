/*
 * Times a whole report run, from runReport to the ended page, with the PDF path pointed into a
 * temporary directory.
 */
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/reportpage.h"
#include "kit/pageprinter.h"

// One report page: the header through printheader, to a PDF file.
static void BM_PrintHeaderPageToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString saved = kit::PagePrinter::pdfOverride();
  kit::PagePrinter::setPdfOverride(dir.filePath(QStringLiteral("header.pdf")));
  for (auto _ : state) {
    app::runReport([] {
      app::startReportPage(QStringLiteral("Pipe span calculation"));
      app::endReportPage();
    });
  }
  // The override is static state, so the earlier path goes back before other benchmarks print.
  kit::PagePrinter::setPdfOverride(saved);
}
BENCHMARK(BM_PrintHeaderPageToPdf)->Unit(benchmark::kMillisecond);
