// Every field of the windows of the reference tables, the quick calculations,
// the jacketed pipe and refractory lining and the clamp connector declares
// its kind of input (a range from the one table, a band of its own, or words),
// so that no typed value reaches a calculation unchecked.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/modulemanifest.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

TEST(DeclaredRanges, EveryFieldOfTheseModulesDeclaresItsRange) {
  for (const char* module : {"pipedata", "compdims", "valvedims", "quickcalc", "jacketed", "clamp"}) {
    const app::ModuleSpec* m = app::findModule(module);
    ASSERT_NE(m, nullptr) << module;
    for (const app::WindowFactory& w : m->windows) {
      kit::Form* f = kit::Forms::load(QString::fromLatin1(w.name));
      ASSERT_NE(f, nullptr) << w.name;
      for (const QLineEdit* e : f->findChildren<QLineEdit*>())
        EXPECT_TRUE(kit::fieldRange(e).declared()) << module << " " << w.name << " " << e->objectName().toStdString();
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
