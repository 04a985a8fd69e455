/*
 * Keeps one list of module manifests for the whole program and answers lookups from it.
 * Registration stores a manifest before running its hooks. The find functions scan in registration
 * order and return the first match, or nullptr; the result points into the list itself, so it must
 * not be kept across a later registration.
 */
#include "app/modulemanifest.h"

#include <cstring>

#include "kit/ui/forms.h"

namespace app {
namespace {
// A local static is built on first use, so a module can register even during static
// initialisation.
std::vector<ModuleSpec>& registry() {
  static std::vector<ModuleSpec> r;
  return r;
}
int& generation() {
  static int g = 0;
  return g;
}
}  // namespace

void registerModule(ModuleSpec spec) {
  Q_ASSERT_X(spec.name, "registerModule", "a module has a name");
  for (const WindowFactory& w : spec.windows)
    kit::Forms::registerFactory(QString::fromLatin1(w.name), w.make);
  auto& r = registry();
  // Replacements count too, so moduleRows() rebuilds its rows even when the number of modules
  // stays the same.
  ++generation();
  auto it = std::find_if(r.begin(), r.end(),
                         [&](const ModuleSpec& m) { return std::strcmp(m.name, spec.name) == 0; });
  // A replaced manifest keeps its place in the list, and so its turn in the lookups.
  const ModuleSpec* stored = it != r.end() ? &(*it = std::move(spec)) : &r.emplace_back(std::move(spec));
  // The record frame checks a record against the counts above, so the
  // manifest is in the registry first.
  for (const DataFileSpec& d : stored->dataFiles)
    if (d.registerRecord) d.registerRecord();
  if (stored->setUp) stored->setUp();
}

const std::vector<ModuleSpec>& modules() { return registry(); }
int registrations() { return generation(); }

const ModuleSpec* findModule(const char* name) {
  for (const ModuleSpec& m : registry())
    if (std::strcmp(m.name, name) == 0) return &m;
  return nullptr;
}

const DataFileSpec* findDataFile(const QString& code) {
  for (const ModuleSpec& m : registry())
    for (const DataFileSpec& d : m.dataFiles)
      if (code == QLatin1String(d.code)) return &d;
  return nullptr;
}

const PrintTitleSpec* findPrintTitle(const QString& tag) {
  for (const ModuleSpec& m : registry())
    for (const PrintTitleSpec& p : m.printTitles)
      if (tag == QLatin1String(p.tag)) return &p;
  return nullptr;
}

// Picker and tag must both match, so the two pickers can use the same tag.
const PickerTarget* findPickerTarget(const char* picker, const QString& tag) {
  for (const ModuleSpec& m : registry())
    for (const PickerTarget& t : m.pickerTargets)
      if (std::strcmp(t.picker, picker) == 0 && tag == QLatin1String(t.tag)) return &t;
  return nullptr;
}

}  // namespace app
