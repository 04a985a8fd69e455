// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "kit/ui/forms.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/sif_window.h"

void registerPipeDataWindows() {
  kit::Forms::registerFactory(QString::fromLatin1(pipedata::kName), [] { return new pipedata; });
  kit::Forms::registerFactory(QString::fromLatin1(Sifcalc::kName), [] { return new Sifcalc; });
}
