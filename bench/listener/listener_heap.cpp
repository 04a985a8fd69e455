// The live heap over many runs with a screen reader listening: the pipe loop
// window executed again and again, and the reducer executed with both its
// results windows opened and closed each time (Execute, Local Stress, Return,
// Return to Input). The reader reads the name of each thing it is told of
// (bench/listener/listening.h). Prints the bytes in use (mallinfo2
// uordblks; under AddressSanitizer its count of bytes allocated) every
// `step` cycles; a flat column is no leak.
//
//   listener_heap [cycles] [step] [off]     (defaults: 1000, 100; "off": no reader)
#include <cstdio>

#include "app/formmain.h"
#include "heap.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "listening.h"
#include "modules/loops/pipeloop.h"
#include "modules/reducer/reducerwindows.h"

namespace {
double liveMB() { return liveBytes() / 1e6; }
}  // namespace

int main(int argc, char** argv) {
  const HeapBench bench(argc, argv);
  const int cycles = bench.cycles, step = bench.step;
  const bool listened = bench.listened;

  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* loop = kit::form<Pipeloop>();
  loop->show();
  loop->Opt90loop->click();
  fill(loop, {{"india", "8.625"}, {"inwall", "0.322"}, {"inemod", "29.5"}, {"scin", "20000"}, {"SHin", "20000"},
              {"fcin", "1.0"}, {"basetemp", "70"}, {"Optemp", "230"}, {"Material", "Carbon steel"},
              {"expansion", "0.00186"}, {"infric", "0.3"}, {"inrad", "12"}, {"indima", "150"}, {"indimb", "10"},
              {"indimc", "6"}, {"indimd", "15"}, {"indime", "8"}, {"pwgt", "490"}, {"fwgt", "62.4"},
              {"iwgt", "11"}, {"ithk", "2"}, {"cwgt", "169"}, {"cthk", "0.04"}});
  app::mainMenu()->setUnits(QStringLiteral("si"));
  auto* reducer = kit::form<Reducer>();
  reducer->show();
  fill(reducer, {{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
                 {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
                 {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
                 {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"},
                 {"Cwtin", "20"}});

  Listening reader(listened);
  std::printf("cycle\tloops MB\treducer MB\t(%s)\n", listened ? "a reader listening" : "no reader");
  double loopsMB = 0;
  for (int i = 0; i <= cycles; ++i) {
    loop->Command4->click();
    reader.settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (i % step == 0) loopsMB = liveMB();
    click(reducer, "Commexec");
    reader.settle();
    kit::Form* out = kit::Forms::find(QStringLiteral("Redout"));
    click(out, "Command1");
    reader.settle();
    kit::Form* local = kit::Forms::find(QStringLiteral("redout1"));
    click(local, "Command1");
    reader.settle();
    click(out, "Commreturn");
    reader.settle();
    // A closed window is deleted once the event loop takes its deferred
    // deletion, which processEvents leaves to the loop's next turn: without
    // this the closed results windows pile up in the tool alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (i % step == 0) {
      std::printf("%d\t%.3f\t%.3f\n", i, loopsMB, liveMB());
      std::fflush(stdout);
    }
  }
  kit::Forms::unloadAll();
  return 0;
}
