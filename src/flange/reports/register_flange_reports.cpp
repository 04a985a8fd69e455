// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "flange/reports/copyplots.h"
#include "kit/ui/forms.h"

void registerFlangeReportsWindows() {
  kit::Forms::registerFactory(QString::fromLatin1(copyplots::kName), [] { return new copyplots; });
}
