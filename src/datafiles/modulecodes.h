#pragma once
#include <QString>
#include <span>

namespace datafiles {

// Every module code, which is also the extension of the module's data files.
// The window and file-name label are where the record lives; the counts and
// lines are those of the module's record, checked when the record is
// registered.
struct ModuleCode {
  const char* code;       // "flg"; compared exactly, lower case
  const char* window;     // the module window (the en2 record spans its panels too)
  const char* fileLabel;  // label showing the path last saved or loaded
  int written;            // values the writer puts in a file
  int read;               // values the reader takes (the first ones)
  int lines;              // lines of a file
};

std::span<const ModuleCode> moduleCodes();
const ModuleCode* findModuleCode(const QString& code);

}  // namespace datafiles
