// Window factories of this area, registered by name so that lower areas
// (the main menu, the file manager) can load them without depending on them.
#include "kit/ui/forms.h"
#include "tables/standard/compdims.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/valvedims.h"

void registerStandardTablesWindows() {
  kit::Forms::registerFactory(QString::fromLatin1(flangeb165::kName), [] { return new flangeb165; });
  kit::Forms::registerFactory(QString::fromLatin1(compdims::kName), [] { return new compdims; });
  kit::Forms::registerFactory(QString::fromLatin1(comdimphelp::kName), [] { return new comdimphelp; });
  kit::Forms::registerFactory(QString::fromLatin1(valvedims::kName), [] { return new valvedims; });
}
