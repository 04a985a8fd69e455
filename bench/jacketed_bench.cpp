// The jacketed pipe and refractory lining golden cases: input to captions.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/jacketed/jacketpipe.h"
#include "modules/jacketed/refractory.h"

#include "modules/jacketed/jacketcaptionscalc.h"
#include "modules/jacketed/refractorycalc.h"
#include "modules/jacketed/refractorycaptionscalc.h"

// Times the refractory lining and the jacketed pipe, each once as a plain calculation with
// captions and once through its window. The window versions type the same numbers as the plain
// ones and click the execute button, with the typing done before the loop. Each pair must
// therefore be changed together to stay comparable.
static void BM_RefractoryEnglishGolden(benchmark::State& state) {
  const jacketed::RefractoryEntry e{10.75, 0.365, 29.5, 2, 125, 700};
  for (auto _ : state) {
    // The flag is false with these English values and true with the SI values of the jacketed
    // pipe.
    kit::CaptionSheet s = jacketed::refractoryCaptions(jacketed::refractoryExecute(e, false));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_RefractoryEnglishGolden);

// Execute on the window: read the fields, calculate, write the captions.
static void BM_RefractoryWindowExecute(benchmark::State& state) {
  auto* w = kit::form<Refractory>();
  w->Opteng->setValue(true);
  const char* typed[] = {"10.75", "0.365", "29.5", "2", "125", "700"};
  QLineEdit* fields[] = {w->pdoin, w->pwtin, w->Epin, w->rwtin, w->rwgtin, w->rarmin};
  // The two arrays pair up by position, and the bound is written out: a new field needs an entry
  // in both and a higher bound.
  for (int i = 0; i < 6; ++i) fields[i]->setText(QString::fromLatin1(typed[i]));
  for (auto _ : state) w->Commexec->click();
  kit::Forms::unload(w);
}
BENCHMARK(BM_RefractoryWindowExecute);

static void BM_JacketExecuteAllGolden(benchmark::State& state) {
  jacketed::JacketEntry e;
  // The same 28 values are typed in the window benchmark, but in another order: here diameter and
  // thickness alternate, there both diameters (219.1, 168.3) come before both thicknesses (8.18,
  // 7.11).
  e.jdoin = 219.1; e.jthkin = 8.18; e.cdoin = 168.3; e.cthkin = 7.11;
  e.ithkin = 50; e.clthkin = 0.8; e.jdenin = e.cdenin = 7850; e.idenin = 130; e.cldenin = 2700;
  e.jcondenin = 5; e.ccondenin = 900;
  e.exratejin = 1.212e-5; e.exratecin = 1.18715e-5; e.tempjin = 180; e.tempcin = 150; e.ambtempin = 20;
  e.emodjin = 193000; e.emodcin = 195000; e.cajin = 1.5; e.cacin = 3.0; e.toljin = e.tolcin = 12.5;
  e.presinj = 10; e.presinc = 16; e.plthkin = 16; e.Poisin = 0.3; e.plcain = 1.5;
  for (auto _ : state) {
    kit::CaptionSheet s = jacketed::jacketCaptions(jacketed::jacketExecute(e, true, jacketed::Chain::ExecuteAll));
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_JacketExecuteAllGolden);

// "Execute All" on the window: the golden case typed, the three stages, the
// captions of both windows.
static void BM_JacketWindowExecuteAll(benchmark::State& state) {
  auto* w = kit::form<jacketpipe>();
  w->Optsi->setValue(true);
  const char* typed[] = {"219.1", "168.3", "8.18", "7.11", "50",     "0.8",      "7850",       "7850", "130", "2700",
                         "5",     "900",   "193000", "195000", "1.5", "3.0",     "12.5",       "12.5", "180", "150",
                         "1.212e-5", "1.18715e-5", "20", "10",   "16",     "16",       "0.3",        "1.5"};
  // The order of this list decides which field gets which text, so reordering it would silently
  // change the case.
  const QList<QLineEdit*> fields = w->numericFields();
  // The bound is the size of the list, not of typed, so the list must not hold more than the 28
  // texts.
  for (int i = 0; i < fields.size(); ++i) fields[i]->setText(QString::fromLatin1(typed[i]));
  for (auto _ : state) w->Command15->click();
  kit::Forms::unloadAll();
}
BENCHMARK(BM_JacketWindowExecuteAll);
