// Every hidden or greyed control of every window, as it opens, takes no
// action and no edit from an assistive tool (tests/common/heldcontrols.h):
// the keys and the pointer cannot reach it. A greyed allowable took "7" before
// its 1.85, a hidden OK wrote a file.
#include <QSet>
#include <gtest/gtest.h>

#include "heldcontrols.h"
#include "kit/ui/forms.h"
#include "windowwalk.h"

namespace {

void expectHeld(kit::Form* f, QSet<QString>* asked) {
  int n = 0;
  EXPECT_EQ(testkit::heldControlsTook(f, &n).join(QLatin1Char('\n')).toStdString(), "");
  if (n > 0) asked->insert(f->objectName());
}

TEST(HeldControlsWalk, EveryModuleWindowAsItOpens) {
  QSet<QString> asked;
  testkit::walkModuleWindows([&asked](kit::Form* f) { expectHeld(f, &asked); });
  // The windows the held controls were met in: the turbines' greyed
  // allowables and the supports' hidden fields among them.
  for (const char* w : {"compressor", "Supports"})
    EXPECT_TRUE(asked.contains(QString::fromLatin1(w))) << w;
}

TEST(HeldControlsWalk, TheProgramsOwnWindows) {
  QSet<QString> asked;
  EXPECT_GT(testkit::walkOwnWindows([&asked](kit::Form* f) { expectHeld(f, &asked); }), 0);
}

}  // namespace
