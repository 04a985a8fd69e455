// Every field a user can type into, in every window of every manifest,
// declares its kind in the one range table, so no new field can go
// unchecked; and each declared unit measures its kind in both unit systems.
#include <QApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "app/modulemanifest.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

TEST(FieldRangesWalk, EveryTypableFieldOfEveryWindowDeclaresItsRange) {
  for (const app::ModuleSpec& m : app::modules()) {
    for (const app::WindowFactory& w : m.windows) {
      SCOPED_TRACE(std::string(m.name) + " " + w.name);
      kit::Form* f = kit::Forms::load(QString::fromLatin1(w.name));
      ASSERT_NE(f, nullptr);
      QStringList undeclared;
      for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
        if (e->isReadOnly()) continue;
        const kit::FieldRange r = kit::fieldRange(e);
        if (!r.declared()) {
          undeclared << e->objectName();
          continue;
        }
        if (!r.checked()) continue;
        // A unit that does not measure the field's kind fails here.
        for (bool si : {true, false}) {
          const kit::Band b = kit::bandIn(r, si);
          EXPECT_LE(b.lo, b.hi) << e->objectName().toStdString();
        }
      }
      EXPECT_TRUE(undeclared.isEmpty()) << undeclared.join(QLatin1Char(' ')).toStdString();
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Every limit a field's refusal prints, typed back into that field, is taken
// where the band holds it ("<=") and refused where it does not ("<"), in
// both unit systems: an English limit rounded outwards to six digits
// ("39370.1 in.") was printed and then refused.
TEST(FieldRangesWalk, EveryPrintedLimitOfEveryFieldTypedBackIsTaken) {
  // A band where 0 stands for none prints "0, or " before its real values.
  const QRegularExpression shape(QStringLiteral("^(?:0, or )?(\\S+) (<=?) value (<=?) (\\S+)"));
  for (const app::ModuleSpec& m : app::modules()) {
    for (const app::WindowFactory& w : m.windows) {
      SCOPED_TRACE(std::string(m.name) + " " + w.name);
      kit::Form* f = kit::Forms::load(QString::fromLatin1(w.name));
      ASSERT_NE(f, nullptr);
      for (QLineEdit* e : f->findChildren<QLineEdit*>()) {
        const kit::FieldRange r = kit::fieldRange(e);
        if (!r.checked()) continue;
        for (bool si : {true, false}) {
          const QString band = kit::bandText(r, si);
          const auto match = shape.match(band);
          ASSERT_TRUE(match.hasMatch()) << band.toStdString();
          const std::pair<int, int> limits[] = {{1, 2}, {4, 3}};
          for (const auto& [number, sign] : limits) {
            const bool closed = match.captured(sign) == QLatin1String("<=");
            const auto refusal = kit::rangeRefusal(r, match.captured(number), si, kit::fieldCaption(e));
            EXPECT_EQ(refusal.has_value(), !closed)
                << e->objectName().toStdString() << " " << band.toStdString() << (si ? " SI" : " English");
          }
        }
      }
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace
