#pragma once
#include <QString>
#include <vector>

#include "app/modulemanifest.h"

namespace datafiles {

// Every module code, which is also the extension of the module's data files,
// as the modules' manifests give them. The window and file-name label are
// where the record lives; the counts and lines are those of the module's
// record, checked when the record is registered.
using ModuleCode = app::DataFileSpec;

std::vector<ModuleCode> moduleCodes();
const ModuleCode* findModuleCode(const QString& code);

}  // namespace datafiles
