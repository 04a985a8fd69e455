/*
 * Joins the data file entries of the modules into one list, copied anew at each call, and looks up
 * single codes.
 */
#include "datafiles/modulecodes.h"

namespace datafiles {

std::vector<ModuleCode> moduleCodes() {
  std::vector<ModuleCode> codes;
  for (const app::ModuleSpec& m : app::modules())
    codes.insert(codes.end(), m.dataFiles.begin(), m.dataFiles.end());
  return codes;
}

const ModuleCode* findModuleCode(const QString& code) { return app::findDataFile(code); }

}  // namespace datafiles
