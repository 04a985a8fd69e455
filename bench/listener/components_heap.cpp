// The live heap of the pressure component window over many cycles, with or
// without a screen reader listening (bench/listener/listening.h): each cycle
// chooses the Line Blind, English units, types the worked blind (150 psi,
// gasket 4 in., c 0.0625 in., S 20,000 psi, E 1, W 1), presses Execute and
// Clear, and goes back to SI units. Prints the bytes in use (mallinfo2
// uordblks; under AddressSanitizer its count of bytes allocated) and the
// objects alive every `step` cycles, and the bytes and objects a cycle kept
// on average after the first `step` (what is made once); a flat column is
// no leak.
//
//   components_heap [cycles] [step] [off]     (defaults: 1000, 100; "off": no reader)
#include <cstdio>

#include "app/formmain.h"
#include "heap.h"
#include "kit/ui/forms.h"
#include "kit/ui/keyboardrules.h"
#include "listening.h"
#include "modules/components/varicomp.h"

extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

// QObjects made less QObjects destroyed, through Qt's object hooks.
long gObjects = 0;
void added(QObject*) { ++gObjects; }
void removed(QObject*) { --gObjects; }

}  // namespace

int main(int argc, char** argv) {
  const HeapBench bench(argc, argv);
  const int cycles = bench.cycles, step = bench.step;
  const bool listened = bench.listened;
  // As the program starts: its style and keys (kit/ui/keyboardrules.h).
  kit::installKeyboardRules();
  enum { kAddQObject = 3, kRemoveQObject = 4 };
  qtHookData[kAddQObject] = reinterpret_cast<quintptr>(&added);
  qtHookData[kRemoveQObject] = reinterpret_cast<quintptr>(&removed);

  auto* w = kit::form<Varicomp>();
  w->show();
  Listening reader(listened);
  reader.settle();
  std::printf("cycle\tbytes\tobjects\t(%s)\n", listened ? "a reader listening" : "no reader");
  double firstBytes = 0;
  long firstObjects = 0;
  for (int i = 0; i <= cycles; ++i) {
    click(w, "cmdblind");
    reader.settle();
    click(w, "opteng");
    reader.settle();
    fill(w, {{"pin", "150"}, {"shin", "20000"}, {"ehin", "1"}, {"win", "1"}, {"tolhin", "4"}, {"cain", "0.0625"}});
    click(w, "Command7");
    reader.settle();
    click(w, "Command2");
    reader.settle();
    click(w, "Optsi");
    reader.settle();
    if (i % step == 0) {
      const double bytes = liveBytes();
      std::printf("%d\t%.0f\t%ld\n", i, bytes, gObjects);
      std::fflush(stdout);
      if (i == step) firstBytes = bytes, firstObjects = gObjects;
      if (i > step && i == cycles)
        std::printf("kept a cycle after %d: %.0f bytes, %.2f objects\n", step, (bytes - firstBytes) / (i - step),
                    double(gObjects - firstObjects) / (i - step));
    }
  }
  kit::Forms::unloadAll();
  return 0;
}
