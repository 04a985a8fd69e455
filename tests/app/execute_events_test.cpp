// What one Execute tells a screen reader, in every module: a run of each
// module window, typed and clicked as a user does with a reader listening on
// the accessibility bus, sends it few enough events that the reader takes
// them all, and among them the notification of the run's verdicts and notes.
#include <QLineEdit>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

using TypedIn = std::vector<std::pair<const char*, const char*>>;

struct ExecuteRun {
  const char* name;
  const char* window;
  const char* units;                // "si" or "eng", as the main menu opens the window
  std::vector<const char*> clicks;  // options that set the case up
  TypedIn fill;
  const char* execute;
  const char* said;  // the notification of each Execute
  // An input typed anew before the third Execute, and what it says then.
  const char* retyped;
  const char* to;
  const char* saidThen;
};

const ExecuteRun kRuns[] = {
    {"LoopsFlat", "Pipeloop", "eng", {"Optflatloop"},
     {{"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"}, {"SHin", "20000"},
      {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"}, {"Material", "Carbon steel"},
      {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "150"}, {"indimb", "10"},
      {"indimc", "15"}, {"indimd", "8"}, {"pwgt", "490"}, {"fwgt", "62.4"}, {"iwgt", "11"}, {"ithk", "2"},
      {"cwgt", "169"}, {"cthk", "0.04"}},
     "Command4", "Overstressed points: none. True arcs, governing: 27857. psi, Node 4 End", "scin", "15200",
     "Overstressed points: highlighted. True arcs, governing: 27857. psi, Node 4 End, over SA"},
    {"ExternalBelowChart", "vaccol1", "eng", {},
     {{"Text1", "20"}, {"Text3", "1"}, {"Text2", "1000"}, {"Text6", "29"}, {"Text5", "100"}},
     "Command1",
     "Maximum Allowable External Pressure 1060. psi Maximum Allowable External Pressure 73.084 bar Below chart temp. "
     "Lowest curve used",
     "Text5", "90",
     "Maximum Allowable External Pressure 1060. psi Maximum Allowable External Pressure 73.084 bar Below chart temp. "
     "Lowest curve used"},
    {"ReducerR1", "Reducer", "si", {},
     {{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"}, {"CAin", "3"},
      {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"}, {"SAin", "184"}, {"SHin", "170"},
      {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"}, {"Efacin", "1"}, {"Poisin", "0.3"},
      {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"}, {"Cwtin", "20"}},
     "Commexec", "GEOMETRY AND STRESS LIMITS COMPLIED WITH.", "Pintin", "21", "GEOMETRY AND STRESS LIMITS COMPLIED WITH."},
    {"TeeRingNotRequired", "teedesign", "si", {},
     {{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"}, {"tolhin", "12.5"},
      {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"}, {"sbin", "137.9"}, {"tolbin", "12.5"},
      {"pin", "5"}, {"cain", "1.5"}, {"betain", "75"}, {"lwbin", "7.1"}, {"win", "1"}},
     "Cmdcalc", "Ring not required for pressure reinforcement. Dh/Tnh and Db / Dh within limits", "pin", "6",
     "Ring not required for pressure reinforcement. Dh/Tnh and Db / Dh within limits"},
};

class ExecuteHeard : public testing::TestWithParam<ExecuteRun> {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
};

TEST_P(ExecuteHeard, FewEventsAndTheVerdictSaid) {
  const ExecuteRun& r = GetParam();
  app::mainMenu()->setUnits(QString::fromLatin1(r.units));
  kit::Form* w = kit::Forms::load(QString::fromLatin1(r.window));
  ASSERT_NE(w, nullptr) << r.window;
  w->show();
  testkit::activate(w);
  for (const char* b : r.clicks) testkit::click(kit::control<QWidget>(w, b));
  for (const auto& [n, v] : r.fill) testkit::type(kit::control<QLineEdit>(w, n), QString::fromLatin1(v));
  testkit::BusListener bus;
  // The reader has read the windows line by line: it holds every name (a
  // real one on a display reads for itself: scripts/listen_orca.sh).
  const bool readsItself = qEnvironmentVariableIntValue("KARVELL_LISTEN_SECONDS") > 0;
  const auto review = [&bus, readsItself] {
    for (kit::Form* f : kit::Forms::loaded())
      if (f->isVisible() && !readsItself) bus.review(f);
  };
  review();
  bus.take();
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE(run);
    if (run == 3) testkit::type(kit::control<QLineEdit>(w, r.retyped), QString::fromLatin1(r.to));
    bus.take();
    testkit::resetMessages();
    testkit::click(kit::control<QWidget>(w, r.execute));
    testkit::expectFewEvents(bus.take(), QString::fromLatin1(run == 3 ? r.saidThen : r.said));
    review();
  }
  // Held on view where a screen reader listens (scripts/listen_orca.sh).
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(ModuleWindows, ExecuteHeard, testing::ValuesIn(kRuns),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
