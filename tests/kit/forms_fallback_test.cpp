#include <gtest/gtest.h>

#include "kit/ui/forms.h"

namespace {

class Made : public kit::Form {
 public:
  explicit Made(const QString& how) : kit::Form(QStringLiteral("x")), how(how) {}
  QString how;
};

// A window loaded by name with a fallback: the registered factory wins; with
// none registered the fallback makes it, once, and registers nothing.
TEST(FormsFallbackTest, FallbackOnlyWithoutAFactory) {
  const QString name = QStringLiteral("fallbackprobe");
  int made = 0;
  const kit::Forms::Factory fallback = [&made] {
    ++made;
    return new Made(QStringLiteral("fallback"));
  };
  auto* f = static_cast<Made*>(kit::Forms::load(name, fallback));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->how, "fallback");
  EXPECT_EQ(f->objectName(), name);
  EXPECT_EQ(kit::Forms::find(name), f);
  EXPECT_EQ(kit::Forms::load(name, fallback), f);
  EXPECT_EQ(made, 1);
  EXPECT_FALSE(kit::Forms::hasFactory(name));
  kit::Forms::unload(f);

  kit::Forms::registerFactory(name, [] { return new Made(QStringLiteral("factory")); });
  auto* g = static_cast<Made*>(kit::Forms::load(name, fallback));
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->how, "factory");
  EXPECT_EQ(made, 1);
}

// The set of factories taken whole and put back whole: a factory replaced or
// added meanwhile is gone, and the original makes the window again (the test
// main does this after every test).
TEST(FormsFallbackTest, FactorySetPutBackWhole) {
  const QString name = QStringLiteral("snapshotprobe"), added = QStringLiteral("addedprobe");
  kit::Forms::registerFactory(name, [] { return new Made(QStringLiteral("original")); });
  const kit::Forms::FactoryMap saved = kit::Forms::factoryMap();
  kit::Forms::registerFactory(name, [] { return new Made(QStringLiteral("replaced")); });
  kit::Forms::registerFactory(added, [] { return new Made(QStringLiteral("added")); });
  kit::Forms::setFactoryMap(saved);
  EXPECT_FALSE(kit::Forms::hasFactory(added));
  auto* f = static_cast<Made*>(kit::Forms::load(name));
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->how, "original");
}

}  // namespace
