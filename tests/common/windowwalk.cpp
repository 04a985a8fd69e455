/*
 * Loads, shows and hands windows to a callback, either module by module or one at a time for those
 * in no manifest. Both walks run the event loop before the callback, and flush deletions after
 * unloading.
 */
#include "windowwalk.h"

#include <QApplication>
#include <QSet>
#include <gtest/gtest.h>
#include <string>

#include "app/modulemanifest.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace testkit {

void walkModuleWindows(const std::function<void(kit::Form*)>& look,
                       const std::function<void(const char* first)>& opening) {
  for (const app::ModuleSpec& m : app::modules()) {
    if (opening && !m.windows.empty()) opening(m.windows.front().name);
    for (const app::WindowFactory& w : m.windows) {
      SCOPED_TRACE(std::string(m.name) + " " + w.name);
      kit::Form* f = kit::Forms::load(QString::fromLatin1(w.name));
      // Ends the whole walk, leaving this module's earlier windows loaded.
      ASSERT_NE(f, nullptr);
      f->show();
      QApplication::processEvents();
      look(f);
      f->hide();
    }
    kit::Forms::unloadAll();
    flushDeletes();
  }
}

int walkOwnWindows(const std::function<void(kit::Form*)>& look) {
  QSet<QString> listed;
  for (const app::ModuleSpec& m : app::modules())
    for (const app::WindowFactory& w : m.windows) listed.insert(QString::fromLatin1(w.name));
  const kit::Forms::FactoryMap all = kit::Forms::factoryMap();
  int walked = 0;
  for (auto it = all.begin(); it != all.end(); ++it) {
    if (listed.contains(it.key())) continue;
    SCOPED_TRACE(it.key().toStdString());
    kit::Form* f = kit::Forms::load(it.key());
    // A fatal assertion cannot be used in a function that returns a value, so a window that fails
    // to load is reported, skipped and left uncounted.
    EXPECT_NE(f, nullptr);
    if (!f) continue;
    f->show();
    QApplication::processEvents();
    look(f);
    kit::Forms::unloadAll();
    flushDeletes();
    ++walked;
  }
  return walked;
}

}  // namespace testkit
