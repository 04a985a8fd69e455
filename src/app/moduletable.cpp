#include "app/moduletable.h"

#include <algorithm>
#include <cstring>

#include "app/modulemanifest.h"

namespace app {

const std::vector<ModuleRow>& moduleRows() {
  // Rebuilt only when a module was registered since, so references into it
  // hold as long as the manifests do.
  static std::vector<ModuleRow> rows;
  static int built = -1;
  if (built == registrations()) return rows;
  built = registrations();
  rows.clear();
  for (const ModuleSpec& m : modules()) rows.insert(rows.end(), m.menuRows.begin(), m.menuRows.end());
  std::stable_sort(rows.begin(), rows.end(), [](const ModuleRow& a, const ModuleRow& b) {
    return a.column != b.column ? a.column < b.column : a.position < b.position;
  });
  return rows;
}

const ModuleRow* findModuleRow(const char* button) {
  for (const ModuleSpec& m : modules())
    for (const ModuleRow& r : m.menuRows)
      if (std::strcmp(r.button, button) == 0) return &r;
  return nullptr;
}

}  // namespace app
