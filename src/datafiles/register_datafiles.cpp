// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "datafiles/filemanager.h"
#include "kit/ui/forms.h"

void registerDatafilesWindows() {
  kit::Forms::registerFactory(QString::fromLatin1(Filemanager::kName), [] { return new Filemanager; });
}
