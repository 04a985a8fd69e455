// The clamp connector golden joint: the derived dimensions and the input
// checks as the window runs them on every edit and Execute, Execute's
// calculation with its captions, and its drawings.
#include <benchmark/benchmark.h>

#include "../tests/modules/clamp/clamp_golden.h"
#include <QCoreApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>

#include "kit/canvas.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clamprint.h"
#include "modules/clamp/clampwindows.h"
#include "modules/clamp/clampcaptionscalc.h"
#include "modules/clamp/clampplots.h"

static void BM_ClampGetdimsAndChecks(benchmark::State& state) {
  const clamp::ClampEntry e = clamptest::goldenEntry(false);
  const clamp::DimsEntry d{clamp::Basis::FromBore, e.hubdo, e.huba, e.hubb, e.hubn, 0,
                           e.clpci, e.clplc, e.clpct, e.clplh, e.clpbc};
  for (auto _ : state) {
    benchmark::DoNotOptimize(clamp::getdims(d));
    benchmark::DoNotOptimize(clamp::errorcheck(e));
    benchmark::DoNotOptimize(clamp::validcheck(e));
  }
}
BENCHMARK(BM_ClampGetdimsAndChecks);

static void BM_ClampExecuteGolden(benchmark::State& state) {
  const clamp::ClampEntry e = clamptest::goldenEntry(false);
  for (auto _ : state) {
    const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(e));
    kit::CaptionSheet s = clamp::clampCaptions(r, {});
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ClampExecuteGolden);

// The three drawings and the report page of the golden joint, drawn onto a
// page-sized canvas from the transfer values Execute leaves.
static void BM_ClampDrawingsAndPage(benchmark::State& state) {
  const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(clamptest::goldenEntry(false)));
  const kit::CaptionSheet sheet = clamp::clampCaptions(r, {});
  const QString out = QString::fromLatin1(clamp::kOutWindow);
  const clamp::PlotDims d = clamp::plotDims([&](const char* n) { return sheet.text(out, QString::fromLatin1(n)); });
  QImage page(816, 1056, QImage::Format_RGB32);
  const auto draw = [&] {
    page.fill(Qt::white);
    QPainter painter(&page);
    kit::Canvas c(painter);
    clamp::DrawScale sc;
    const clamp::SectionPlot p1 = clamp::doplot1(d, true, sc);
    const clamp::EndView p2 = clamp::doplot2(d, true, sc);
    const clamp::LugDetail p3 = clamp::doplot3(d, p1.maxdim1, sc, QStringLiteral("0.0"));
    clamp::drawSectionPlot(c, p1);
    clamp::drawEndView(c, p2);
    clamp::drawLugDetail(c, p3);
    clamp::drawHubKey(c);
    clamp::drawClampKey(c);
    benchmark::DoNotOptimize(page.bits());
  };
  // The first drawing loads the fonts and their glyphs: drawn once before
  // the loop, so that a slow first load neither fills the measuring time
  // alone (one iteration timed) nor counts as drawing.
  draw();
  for (auto _ : state) draw();
}
BENCHMARK(BM_ClampDrawingsAndPage)->Unit(benchmark::kMillisecond);

// The whole report of the golden joint, typed into the input window and run
// by Execute, printed to a PDF file (page header, text and key diagrams).
static void BM_ClampReportToPdf(benchmark::State& state) {
  QTemporaryDir dir;
  const QString saved = kit::PagePrinter::pdfOverride();
  kit::PagePrinter::setPdfOverride(dir.filePath(QStringLiteral("clamp.pdf")));
  auto* in = kit::form<clampconnin>();
  in->Opteng->setValue(true);
  in->Optderdims->setValue(true);
  in->Optcomb->setValue(true);
  for (const auto& [name, text] : clamptest::kEnglishTyped) kit::control<QLineEdit>(in, name)->setText(QString::fromLatin1(text));
  in->Command1_Click();
  QCoreApplication::processEvents();
  auto* out = kit::Forms::find<clampconnout>();
  for (auto _ : state) {
    kit::form<clamprint>();
    out->hardcopyclconn();
  }
  kit::Forms::unloadAll();
  kit::PagePrinter::setPdfOverride(saved);
}
BENCHMARK(BM_ClampReportToPdf)->Unit(benchmark::kMillisecond);
