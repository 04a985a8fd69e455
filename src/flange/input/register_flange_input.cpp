// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "flange/input/flangeinput1.h"
#include "flange/input/flghelpfile.h"
#include "flange/input/flgrecord.h"
#include "kit/ui/forms.h"

void registerFlangeInputWindows() {
  kit::Forms::registerFactory(QString::fromLatin1(Flangeinput1::kName), [] { return new Flangeinput1; });
  kit::Forms::registerFactory(QString::fromLatin1(flghelpfile::kName), [] { return new flghelpfile; });
  kit::Forms::registerFactory(QString::fromLatin1(boltdata::kName), [] { return new boltdata; });
  flange::registerFlgRecord();
}
