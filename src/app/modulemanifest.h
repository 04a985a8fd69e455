#pragma once
// One manifest per module: everything the shared parts of the program need to
// know of a module, registered once from the module's own folder. The main
// menu, the file manager, the print-title dialog and the pipe and standard
// flange pickers read these manifests; nothing else lists modules.
//
//   void registerPsvModule() {
//     app::ModuleSpec m;
//     m.name = "psv";
//     m.windows = {app::window<PSV>(), app::window<psvhelp>()};
//     m.menuRows = {{...Command2 row...}};
//     m.dataFiles = {{"psv", "PSV", "lblfilename", 44, 44, 3, &registerPsvRecord}};
//     m.pickerTargets = {{kPipePicker, "psvinlet", "PSV", {"getinpipe", "getinwall"}}};
//     app::registerModule(std::move(m));
//   }
#include <QString>
#include <functional>
#include <vector>

#include "app/moduletable.h"

namespace kit {
class Form;
}

namespace app {

// A window of the module, made on first use through the window registry.
struct WindowFactory {
  const char* name;
  std::function<kit::Form*()> make;
};

template <class T>
WindowFactory window() {
  return {T::kName, [] { return static_cast<kit::Form*>(new T); }};
}

// The module's data file: its code (also the extension), the window whose
// file-name label shows the path, and the counts of its record. The record
// itself is registered with the file frame by `registerRecord` (nullptr while
// the module's record is not in the program).
struct DataFileSpec {
  const char* code;       // "flg"; compared exactly, lower case
  const char* window;     // the module window (the en2 record spans its panels too)
  const char* fileLabel;  // label showing the path last saved or loaded
  int written;            // values the writer puts in a file
  int read;               // values the reader takes (the first ones)
  int lines;              // lines of a file
  std::function<void()> registerRecord;
};

// A module that prints through the print-title dialog: the tag it writes into
// the dialog's `source`, its title labels and its report routine (a slot or
// Q_INVOKABLE of the window, run when no routine is registered in code).
struct PrintTitleSpec {
  const char* tag;
  const char* window;
  const char* line1;  // nullptr: the module has no title labels
  const char* line2;
  const char* report;
};

inline constexpr const char* kPipePicker = "pipedata";
inline constexpr const char* kFlangePicker = "flangeb165";

// A caller of a picker: the tag it writes into the picker and the window and
// controls the picker writes its answer into. For the pipe picker the fields
// are the diameter and the wall cells, in that order.
struct PickerTarget {
  const char* picker;  // kPipePicker or kFlangePicker
  const char* tag;
  const char* window;
  std::vector<const char*> fields;
};

struct ModuleSpec {
  const char* name = nullptr;  // the module's folder, "flange", "psv"
  std::vector<WindowFactory> windows;
  std::vector<ModuleRow> menuRows;
  std::vector<DataFileSpec> dataFiles;
  std::vector<PrintTitleSpec> printTitles;
  std::vector<PickerTarget> pickerTargets;
  // Anything else the module hands to the shared parts when it is registered
  // (report routines of the printed-output window, procedures run by name).
  std::function<void()> setUp;
};

// Registers the module's windows with the window registry, then its record
// and set-up. Registering a module of the same name again replaces it.
void registerModule(ModuleSpec spec);
const std::vector<ModuleSpec>& modules();
// How many registrations there have been (for caches of what manifests give).
int registrations();

const ModuleSpec* findModule(const char* name);
const DataFileSpec* findDataFile(const QString& code);
const PrintTitleSpec* findPrintTitle(const QString& tag);
const PickerTarget* findPickerTarget(const char* picker, const QString& tag);

}  // namespace app
