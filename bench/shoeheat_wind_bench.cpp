// Execute of the pipe shoe and wind load modules on their golden cases:
// checks, calculation (with the 100 curve points) and captions.
#include <benchmark/benchmark.h>

#include "modules/shoeheat_wind/shoeheatcaptionscalc.h"
#include "modules/shoeheat_wind/windcaptionscalc.h"

// Calls the calculation and caption functions directly with numbers, so no window, text parsing or
// plotting enters the time; BM_ShoeheatWindowExecute adds those.
static void BM_ShoeTwoAxialPlatesGolden(benchmark::State& state) {
  shoeheat_wind::ShoeEntries e;
  e.type = shoeheat_wind::ShoeType::TwoAxialPlates;
  e.pipeod = 12.75; e.Pipewt = 0.406; e.Insulthk = 5; e.Shoelen = 14; e.Platebw = 9; e.Shoeht = 10;
  e.Pltthk = 0.375; e.Pltwdth = 8; e.Pltk = 25; e.plth1 = 0.5; e.pltho = 3; e.Pipetemp = 750; e.Ambtemp = 90;
  for (auto _ : state) {
    const shoeheat_wind::ShoeResult r = shoeheat_wind::execute(e);
    kit::CaptionSheet s = shoeheat_wind::shoeheatCaptions(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_ShoeTwoAxialPlatesGolden);

static void BM_WindGolden(benchmark::State& state) {
  shoeheat_wind::WindInput in;
  in.vbmap = 22; in.A = 100; in.z = 20; in.z0 = 0.05; in.zmin = 2; in.km = 10; in.crz = 1;
  in.Izflat = 0.15; in.kIT = 1; in.rho = 1.226; in.cez = 2; in.b = 219.1; in.nu = 0.000015; in.k = 0.05;
  for (auto _ : state) {
    const shoeheat_wind::WindResult r = shoeheat_wind::execute(in);
    kit::CaptionSheet s = shoeheat_wind::windCaptions(r);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_WindGolden);

// The same through the windows: fields read, calculation, captions applied
// and (for the shoe) the plot's model handed to its picture box.
#include <QLineEdit>

#include "kit/ui/controls.h"
#include "modules/shoeheat_wind/en1991.h"
#include "modules/shoeheat_wind/shoeheat.h"

static void BM_ShoeheatWindowExecute(benchmark::State& state) {
  auto* w = kit::form<Shoeheat>();
  w->Opteng->setValue(true);
  w->Option1->setValue(true);
  // Paired by index with kShoeFields, so the order must follow that table and the list must be no
  // shorter than it: there are 14 values, and index 0 puts 12.75 in the first field. The ninth,
  // 0.0, has no counterpart among the members set in BM_ShoeTwoAxialPlatesGolden.
  const char* values[] = {"12.75", "0.406", "5", "14", "9", "10", "0.375", "8", "0.0", "25", "0.5", "3", "750", "90"};
  for (size_t i = 0; i < shoeheat_wind::kShoeFields.size(); ++i)
    w->field(shoeheat_wind::kShoeFields[i].name)->setText(QString::fromLatin1(values[i]));
  for (auto _ : state) {
    // The handler is called directly, which leaves the button's own click handling out of the
    // time.
    w->Command2_Click();
    benchmark::DoNotOptimize(w->plot());
  }
  kit::Forms::unload(w);
}
BENCHMARK(BM_ShoeheatWindowExecute);

static void BM_EN1991WindowExecute(benchmark::State& state) {
  auto* w = kit::form<EN1991>();
  // The same 14 numbers, in the same order, as BM_WindGolden assigns to its input. They are
  // matched to kWindFields by position, so a field added to or moved in that table needs the same
  // change here.
  const char* values[] = {"22", "100", "20", "0.05", "2", "10", "1", "0.15", "1", "1.226", "2", "219.1", "0.000015", "0.05"};
  for (size_t i = 0; i < shoeheat_wind::kWindFields.size(); ++i)
    w->field(shoeheat_wind::kWindFields[i].name)->setText(QString::fromLatin1(values[i]));
  for (auto _ : state) {
    w->Execute_Click();
    benchmark::DoNotOptimize(w->resultsShown());
  }
  // One window serves all iterations and is unloaded after the loop, so neither its loading nor
  // the typing is timed.
  kit::Forms::unload(w);
}
BENCHMARK(BM_EN1991WindowExecute);
