// A screen reader's questions as Orca asks them (bench/listener/listening.h),
// on the largest results panel, the ASME VIII-2 flange results: each label's
// relation set; a Return (Execute) read as Orca reads it; a refusal read as
// Orca reads it. Counters: relation sets asked per iteration ("relsets"),
// their mean, 99th percentile and worst answer in ms, and how many of the
// run's answers took over 1 ms.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <map>

#include "app/formmain.h"
#include "div2_golden.h"
#include "flange/input/flangeinput1.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/msgbox.h"
#include "listener/listening.h"
#include "listener/recorded_calls.h"
#include "psvgolden.h"
#include "modules/loops/loopin3.h"
#include "modules/loops/pipeloop.h"
#include "modules/psv/psv.h"

namespace {

void click(QWidget* w, const char* name) { clickNamed(w, name); }

void unloadFlange() {
  kit::Forms::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frame of the results window that holds the most labels showing.
QWidget* largestPanel(QWidget* window) {
  QWidget* best = nullptr;
  int most = 0;
  for (QWidget* p : window->findChildren<QWidget*>()) {
    int n = 0;
    for (QLabel* l : p->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) n += l->isVisibleTo(window);
    if (n > most) std::tie(best, most) = std::pair{p, n};
  }
  return best;
}

// The VIII-2 results window's largest panel, or null with the benchmark
// stopped where there are no results.
QWidget* resultsPanel(benchmark::State& state) {
  kit::Form* out = kit::Forms::find(QStringLiteral("asmeout1"));
  QWidget* panel = out ? largestPanel(out) : nullptr;
  if (!panel) state.SkipWithError("no VIII-2 results");
  return panel;
}

// An Execute with the other of two pressures, so that every result changes.
void executeAnotherPressure(Flangeinput1* w, int& pressure) {
  typeCell(w, "Textp", (++pressure & 1) ? "650" : "600");
  click(w, "Commandexec");
}

void report(benchmark::State& state, const Listening::Asked& a) {
  state.counters["relsets"] = benchmark::Counter(a.relationSets, benchmark::Counter::kAvgIterations);
  state.counters["relset_mean_ms"] = a.relationSets ? a.relationSetMs / a.relationSets : 0;
  state.counters["relset_worst_ms"] = a.worstRelationSetMs;
  // The worst of thousands swings with the machine's other work: the 99th
  // percentile and the count over a millisecond tell a slow answer from a
  // pre-empted one.
  state.counters["relset_p99_ms"] = a.relationSetQuantileMs(0.99);
  state.counters["relsets_over_1ms"] = a.relationSetsOver(1.0);
}

}  // namespace

// Each showing label of the VIII-2 results' largest panel asked its relation
// set. Arg 0: nothing changes between walks; arg 1: an Execute with another
// pressure rewrites the results before each walk (not timed).
static void BM_Div2PanelRelationSets(benchmark::State& state) {
  Flangeinput1* w = div2Design();
  Listening reader(true, Listening::Asks::AsOrca);
  // Asks the panel's relation sets: its counts are the walk's alone.
  Listening walker(false, Listening::Asks::AsOrca);
  click(w, "Commandexec");
  reader.settle();
  int pressure = 0, labels = 0;
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      executeAnotherPressure(w, pressure);
      reader.settle();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      state.ResumeTiming();
    }
    QWidget* panel = resultsPanel(state);
    if (!panel) break;
    labels = 0;
    for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (l->isVisibleTo(panel->window())) {
        walker.relationSet(QAccessible::queryAccessibleInterface(l));
        ++labels;
      }
  }
  report(state, walker.asked());
  state.counters["labels"] = labels;
  unloadFlange();
}
BENCHMARK(BM_Div2PanelRelationSets)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The design window's Execute (Return) with the results read as Orca reads
// them. Arg 0: no reader; 1: a reader that reads names only; 2: as Orca.
static void BM_Div2ExecuteRead(benchmark::State& state) {
  Flangeinput1* w = div2Design();
  Listening reader(state.range(0) > 0, state.range(0) == 2 ? Listening::Asks::AsOrca : Listening::Asks::Names);
  click(w, "Commandexec");
  reader.settle();
  reader.resetAsked();
  for (auto _ : state) {
    click(w, "Commandexec");
    reader.settle();
    state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  report(state, reader.asked());
  unloadFlange();
}
BENCHMARK(BM_Div2ExecuteRead)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// A refusal (no bolts) read as Orca reads it: the message shown over the
// design window is read, answered, and the cursor comes back to the field.
// Arg 0: no reader; 1: a reader that reads names only; 2: as Orca.
static void BM_Div2RefusalRead(benchmark::State& state) {
  Flangeinput1* w = div2Design();
  Listening reader(state.range(0) > 0, state.range(0) == 2 ? Listening::Asks::AsOrca : Listening::Asks::Names);
  int refusals = 0;
  kit::setMsgBoxHandler([&](const kit::MsgRequest& r) {
    ++refusals;
    auto box = kit::makeMsgBox(r, w);
    box->show();
    reader.settle();
    box->hide();
    return kit::MsgAnswer::Ok;
  });
  typeCell(w, "Textnb", "0");
  click(w, "Commandexec");
  reader.settle();
  reader.resetAsked();
  refusals = 0;
  for (auto _ : state) {
    click(w, "Commandexec");
    reader.settle();
  }
  if (refusals < int(state.iterations())) state.SkipWithError("Execute was not refused");
  report(state, reader.asked());
  kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
  unloadFlange();
}
BENCHMARK(BM_Div2RefusalRead)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The first relation set asked after the results change, on the VIII-2
// results' largest panel: the first showing caption of the panel that no
// prompt ties to a value, asked before any reader has read the change, so
// that its answer works out the name of every value of the panel. Arg 0:
// after an Execute with another pressure (a results window made again);
// arg 1: after one value of the panel rewritten. Neither change is timed.
static void BM_Div2FirstRelationSetAfterChange(benchmark::State& state) {
  Flangeinput1* w = div2Design();
  Listening walker(false, Listening::Asks::AsOrca);
  click(w, "Commandexec");
  QCoreApplication::processEvents();
  int pressure = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (state.range(0) == 0) {
      executeAnotherPressure(w, pressure);
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QWidget* panel = resultsPanel(state);
    if (!panel) break;
    QLabel *caption = nullptr, *value = nullptr;
    for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      if (!l->isVisibleTo(panel->window()) || l->text().trimmed().isEmpty()) continue;
      if (kit::showsValue(l)) value = value ? value : l;
      else if (!l->buddy()) caption = caption ? caption : l;
    }
    if (!caption || !value) {
      state.SkipWithError("no caption and value in the panel");
      break;
    }
    if (state.range(0) == 1) value->setText((++pressure & 1) ? QStringLiteral("1234.5") : QStringLiteral("2345.6"));
    state.ResumeTiming();
    walker.relationSet(QAccessible::queryAccessibleInterface(caption));
  }
  report(state, walker.asked());
  unloadFlange();
}
BENCHMARK(BM_Div2FirstRelationSetAfterChange)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The first relation set asked after each `run` (an Execute with another
// input, not timed) on the largest panel of the window `shown()` gives: its
// first showing caption that no prompt ties to a value.
template <class Run, class Shown>
void firstRelationSetAfterRuns(benchmark::State& state, Run run, Shown shown) {
  Listening walker(false, Listening::Asks::AsOrca);
  int labels = 0;
  for (auto _ : state) {
    state.PauseTiming();
    run();
    QCoreApplication::processEvents();
    QWidget* window = shown();
    QWidget* panel = window ? largestPanel(window) : nullptr;
    QLabel* caption = nullptr;
    labels = 0;
    for (QLabel* l : panel ? panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly) : QList<QLabel*>{}) {
      if (!l->isVisibleTo(window) || l->text().trimmed().isEmpty()) continue;
      ++labels;
      if (!caption && !kit::showsValue(l) && !l->buddy()) caption = l;
    }
    if (!caption) {
      state.SkipWithError("no caption in the results");
      break;
    }
    state.ResumeTiming();
    walker.relationSet(QAccessible::queryAccessibleInterface(caption));
  }
  report(state, walker.asked());
  state.counters["labels"] = labels;
  kit::Forms::unloadAll();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The same on the safety valve window, whose results show in place, after
// each Execute with another set pressure.
static void BM_PsvFirstRelationSetAfterExecute(benchmark::State& state) {
  auto* w = kit::Forms::load<PSV>();
  w->show();
  typePsvGolden(w);
  int pressure = 0;
  firstRelationSetAfterRuns(
      state,
      [&] {
        w->Text3->setText((++pressure & 1) ? QStringLiteral("11") : QStringLiteral("10"));
        w->Cmdcalc->click();
      },
      [w] { return w; });
}
BENCHMARK(BM_PsvFirstRelationSetAfterExecute)->Unit(benchmark::kMillisecond);

// The same on the pipe loop's results window (the golden flat loop, English
// units), after each Execute with another cold allowable.
static void BM_LoopsFirstRelationSetAfterExecute(benchmark::State& state) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<Pipeloop>();
  w->show();
  click(w, "Optflatloop");
  const std::pair<const char*, const char*> typed[] = {
      {"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"}, {"SHin", "20000"},
      {"fcin", "1.0"},    {"basetemp", "70"},  {"Optemp", "230"},  {"Material", "Carbon steel"},
      {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "150"}, {"indimb", "10"},
      {"indimc", "15"},   {"indimd", "8"},     {"pwgt", "490"},    {"fwgt", "62.4"},   {"iwgt", "11"},
      {"ithk", "2"},      {"cwgt", "169"},     {"cthk", "0.04"}};
  for (const auto& [box, text] : typed) kit::control<QLineEdit>(w, box)->setText(QString::fromLatin1(text));
  int allowable = 0;
  firstRelationSetAfterRuns(
      state,
      [&] {
        kit::control<QLineEdit>(w, "scin")->setText((++allowable & 1) ? QStringLiteral("19000") : QStringLiteral("20000"));
        click(w, "Command4");
      },
      [] { return static_cast<QWidget*>(kit::Forms::find<Loopin3>()); });
}
BENCHMARK(BM_LoopsFirstRelationSetAfterExecute)->Unit(benchmark::kMillisecond);

namespace {

// A key pressed and released where the keyboard is, as the window system
// delivers it.
void press(Qt::Key key) {
  QWidget* to = QApplication::focusWidget();
  if (!to) to = QApplication::activeWindow();
  if (!to) return;
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier), up(QEvent::KeyRelease, key, Qt::NoModifier);
  QCoreApplication::sendEvent(to, &down);
  if (QWidget* now = QApplication::focusWidget()) QCoreApplication::sendEvent(now, &up);
}

// The cursor put back in a cell of the design window, the window active.
void cursorTo(Flangeinput1* w, const char* cell) {
  w->activateWindow();
  w->raise();
  if (QLineEdit* e = w->cell(QString::fromLatin1(cell))) e->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
}

}  // namespace

// A Tab (arg 0), an Execute (1) and a refused Execute (2) clicked in the
// VIII-2 design window, each followed by what Orca asked the program after
// the same key (listener/reader_calls.txt, recorded once by
// scripts/record_reader_calls.sh). The CPU column is the program's work with
// the reader asking. Counters per key: "orca" the calls Orca made,
// "asked" the calls asked (each of Orca's, once), of them "nearer" those
// asked of the last object their path reached (the program standing
// otherwise than as recorded) and "gone" those of an object the program no
// longer had (looked up, not found); "told" the events the key sent the
// reader.
static void BM_Div2OrcaCalls(benchmark::State& state) {
  RecordedCalls recorded;
  if (!recorded.load(QStringLiteral(KARVELL_BENCH_DIR "/listener/reader_calls.txt"))) {
    state.SkipWithError("no recorded calls (scripts/record_reader_calls.sh)");
    return;
  }
  const QString action = QStringList{"tab", "execute", "refusal"}.at(int(state.range(0)));
  Flangeinput1* w = div2Design();
  Listening reader(true, Listening::Asks::Nothing);
  RecordedCalls::Asked asked;
  int told = 0, refusals = 0;
  kit::setMsgBoxHandler([&](const kit::MsgRequest& r) {
    ++refusals;
    auto box = kit::makeMsgBox(r, w);
    box->show();
    box->activateWindow();
    told += reader.settle();
    asked += recorded.ask(action, reader.shown());
    box->hide();
    return kit::MsgAnswer::Ok;
  });
  if (action == QLatin1String("refusal")) typeCell(w, "Textbd", "");
  for (auto _ : state) {
    state.PauseTiming();
    // The last run's results closed, as Escape closes them (parked for
    // loading again), before the Execute: as recorded.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<kit::Form*>(top); f && f != w && f->isVisible() && f->escapeCloses()) f->close();
    cursorTo(w, action == QLatin1String("tab") ? "Textnb" : "Textbd");
    reader.settle();
    state.ResumeTiming();
    if (action == QLatin1String("tab")) press(Qt::Key_Tab);
    else click(w, "Commandexec");
    if (action == QLatin1String("refusal")) continue;
    told += reader.settle();
    asked += recorded.ask(action, reader.shown());
    state.PauseTiming();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  if (action == QLatin1String("refusal") && refusals < int(state.iterations()))
    state.SkipWithError("Execute was not refused");
  const auto perKey = benchmark::Counter::kAvgIterations;
  state.counters["orca"] = double(recorded.of(action).size());
  state.counters["asked"] = benchmark::Counter(asked.calls, perKey);
  state.counters["nearer"] = benchmark::Counter(asked.nearer, perKey);
  state.counters["gone"] = benchmark::Counter(asked.gone, perKey);
  state.counters["told"] = benchmark::Counter(told, perKey);
  kit::setMsgBoxHandler([](const kit::MsgRequest&) { return kit::MsgAnswer::Ok; });
  unloadFlange();
}
BENCHMARK(BM_Div2OrcaCalls)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
