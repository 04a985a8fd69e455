// Every value every module window shows, heard as a screen reader speaks it
// through QAccessible (testkit::valuesHeardAmiss): with words saying what it
// is, the value once and the unit shown beside it, over its column or left of
// its row, and no other unit after it. A window with worked cases of its
// module's tests runs them in turn, typed in as a user types them, and
// Execute is pressed (a module's first window with none presses Execute on
// its opening defaults); each result and every window of the module after
// are looked at as they show.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <map>
#include <vector>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "testkit.h"
#include "windowwalk.h"
#include "workedcases.h"

namespace {

using testkit::Case;
using testkit::HeardAs;

// Values the screen shows with no unit beside, over or left of them, in a
// table whose other values show one: heard with none after them.
const std::vector<std::pair<const char*, const char*>>& unitless() {
  static const std::vector<std::pair<const char*, const char*>> all = {
      {"apipumpout", "Label13"}, {"apipumpout", "Label14"},  // the allowables' factor Fn
      {"qcalcskirt", "Label10"},                             // the insulation's factor K, under the fields' units
  };
  return all;
}

QStringList heardWithAUnit(kit::Form* f) {
  QStringList bad;
  for (const auto& [window, label] : unitless()) {
    if (f->objectName() != QLatin1String(window)) continue;
    auto* l = kit::control<QLabel>(f, label);
    const QString shown = l->text().simplified(), heard = kit::heardText(l);
    if (!l->isVisible() || shown.isEmpty()) bad << QStringLiteral("%1/%2 shows nothing").arg(f->objectName(), label);
    else if (kit::looksLikeUnit(heard.mid(heard.indexOf(shown) + shown.size()).simplified().section(QLatin1Char(' '), 0, 0)))
      bad << QStringLiteral("%1/%2 shows \"%3\" with no unit, heard \"%4\"").arg(f->objectName(), label, shown, heard);
  }
  return bad;
}

// The case's values and fields heard as it says.
void expectHeardAs(kit::Form* f, const Case* c) {
  if (!c) return;
  for (const HeardAs& h : c->heard) {
    const QString path = QString::fromLatin1(h.control);
    kit::Form* w = path.contains(QLatin1Char('/')) ? kit::Forms::find(path.section(QLatin1Char('/'), 0, 0)) : f;
    ASSERT_NE(w, nullptr) << h.control;
    QWidget* c = kit::control<QWidget>(w, path.section(QLatin1Char('/'), -1).toLatin1().constData());
    ASSERT_NE(c, nullptr) << h.control;
    EXPECT_TRUE(c->isVisible()) << h.control;
    const QString words = QString::fromUtf8(h.words), unit = QString::fromLatin1(h.unit);
    const QString heard = kit::heardText(c);
    if (auto* l = qobject_cast<QLabel*>(c)) {
      const QString want = QStringList{words, l->text().simplified(), unit}.join(QLatin1Char(' ')).simplified();
      EXPECT_TRUE(heard == want || heard.startsWith(want + QLatin1Char(' ')))
          << h.control << " heard \"" << heard.toStdString() << "\", not \"" << want.toStdString() << "\"";
    } else {
      EXPECT_EQ(heard, (QStringList{words, unit}.join(QLatin1Char(' ')).simplified())) << h.control;
    }
  }
}

// Every window says what each value is heard as where it is built.
void expectEveryValueHeard(kit::Form* w) {
  const QStringList found = testkit::valuesHeardAmiss(w) + heardWithAUnit(w) + testkit::undeclaredValues(w);
  EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(HeardValuesWalk, EveryValueWithItsPromptAndTheUnitShownAfterAWorkedCase) {
  QString first;
  testkit::walkModuleWindows(
      [&](kit::Form* f) {
        const auto [from, to] = testkit::workedCases().equal_range(f->objectName());
        if (f->objectName() != first && from == to) return expectEveryValueHeard(f);
        std::vector<const Case*> worked;
        for (auto it = from; it != to; ++it) worked.push_back(&it->second);
        if (worked.empty()) worked.push_back(nullptr);
        for (size_t i = 0; i < worked.size(); ++i) {
          SCOPED_TRACE("case " + std::to_string(i + 1));
          testkit::runCase(f, worked[i]);
          expectHeardAs(f, worked[i]);
          // The window, and the program's own windows the case opened (a
          // check's display), which no module walk shows.
          expectEveryValueHeard(f);
          for (kit::Form* o : kit::Forms::loaded())
            if (o != f && o->isVisible() && (i + 1 < worked.size() || !testkit::listedWindows().contains(o->objectName())))
              expectEveryValueHeard(o);
        }
      },
      // Each module in the units of its case, as its menu opens it.
      [&](const char* window) {
        first = QString::fromLatin1(window);
        const auto c = testkit::workedCases().find(first);
        app::mainMenu()->setUnits(QString::fromLatin1(c == testkit::workedCases().end() ? "si" : c->second.units));
      });
}

}  // namespace
