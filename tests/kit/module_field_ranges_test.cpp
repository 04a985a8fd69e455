// Every field of the tee, pressure component, PSV and acoustic fatigue
// windows declares its range (a kind of input, or words), so Execute holds
// each typed value to its band and none is left unchecked.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

class FieldRangesDeclared : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override {
    kit::Forms::unload(QString::fromLatin1(GetParam()));
    testkit::flushDeletes();
  }
};

TEST_P(FieldRangesDeclared, EveryFieldOfTheWindow) {
  kit::Form* f = kit::Forms::load(QString::fromLatin1(GetParam()));
  ASSERT_NE(f, nullptr);
  for (const QLineEdit* e : f->findChildren<QLineEdit*>())
    EXPECT_TRUE(kit::fieldRange(e).declared()) << e->objectName().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Windows, FieldRangesDeclared,
                         ::testing::Values("teedesign", "b313out", "centout", "Varicomp", "b313mitreout",
                                           "cenmitreout", "b313redout", "PSV", "psvhelp", "Acousticfatigue",
                                           "Acousticfatigue2", "acfathelp"));

}  // namespace
