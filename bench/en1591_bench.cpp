// The EN 1591 data file: a saved joint read and applied to the main window
// and its five panels (Execute computes nothing, so the read is the work).
#include <benchmark/benchmark.h>

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include "datafiles/record.h"
#include "flange/en1591/en1591.h"
#include "kit/ui/forms.h"

static void BM_En1591ReadJoint(benchmark::State& state) {
  const datafiles::Record* rec = datafiles::findRecord(QStringLiteral("en2"));
  auto* m = kit::form<EN15912main>();
  auto* body = kit::Forms::find<EN15912body>();
  m->Optuser_Click();
  body->Textd4->setText(QStringLiteral("279.4"));
  body->Texte1->setText(QStringLiteral("7.11"));
  kit::Forms::find<EN15912loads>()->Textp1->setText(QStringLiteral("19.6"));
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("joint.en2"));
  if (!rec || !datafiles::saveRecord(*rec, path).ok) {
    state.SkipWithError("no en2 record");
    return;
  }
  for (auto _ : state) {
    const QString err = datafiles::loadRecord(*rec, path);
    benchmark::DoNotOptimize(err);
  }
  kit::Forms::unloadAll();
}
BENCHMARK(BM_En1591ReadJoint)->Unit(benchmark::kMillisecond);
