// What a screen reader meets in every window of the manifests and the
// program's own windows, as each opens:
// - a key typed into any field tells the reader no value: an edit runs
//   nothing, and a result it clears is no result (Thermal Expansion told
//   "Lin. Thermal Expansion 0.0 mm. per 100m. ..." after every key, Pipe
//   Data "Net Weight 0 kg/m"); a note it shows beside the field (the
//   trunnion pad's "PAD EDGE WELD NOT CHECKED") is told;
// - walking down from the window, the reader reaches no hidden control: a
//   hidden one is no one's child, in a tab set as in a frame (the clamp's
//   hidden sketch pages listed their 24 dimension labels, its tab list two
//   scroll buttons hidden where every tab fits).
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <functional>

#include "kit/ui/accessible.h"
#include "kit/ui/forms.h"
#include "testkit.h"
#include "windowwalk.h"

namespace readerwalks {

QString named(const QObject* o) {
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

// Each field that a person can type into, as the window opens.
QList<QLineEdit*> typedInto(kit::Form* f) {
  QList<QLineEdit*> out;
  for (QLineEdit* e : f->findChildren<QLineEdit*>())
    if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->focusPolicy() != Qt::NoFocus) out << e;
  return out;
}

// The values a reader was told, each as its label is heard, in `words`.
QStringList valuesIn(const QString& words) {
  QStringList out;
  for (kit::Form* w : kit::Forms::loaded())
    for (QLabel* l : w->isVisible() ? w->findChildren<QLabel*>() : QList<QLabel*>{})
      if (l->isVisible() && kit::showsValue(l))
        if (const QString heard = kit::heardName(l); !heard.isEmpty() && words.contains(heard)) out << heard;
  return out;
}

// A digit typed over each field's text in turn: the values the reader was
// told meanwhile, "<window>/<field>: <value as heard>" each.
QStringList toldAtKeys(kit::Form* f) {
  QStringList told;
  testkit::ScreenReader reader(f);
  // What the window showed as it opened is not the keys'.
  reader.told();
  for (QLineEdit* e : typedInto(f)) {
    if (!e->isVisible() || !e->isEnabled() || !f->isVisible()) continue;
    testkit::type(e, QStringLiteral("1"));
    for (const QString& words : reader.told())
      for (const QString& value : valuesIn(words)) told << f->objectName() + QLatin1Char('/') + named(e) + ": " + value;
  }
  testkit::resetMessages();
  return told;
}

// The hidden controls a reader reaches walking down from the window, each
// as "<window>/<parent> lists <control>". A list's rows and cells are not
// walked: they are no controls; nor is a drop-down list's own list, which
// every toolkit gives a reader as its child, shown as it drops down.
QStringList hiddenReached(kit::Form* f) {
  QStringList found;
  const std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* a, int depth) {
    if (depth > 40 || a->tableInterface() || a->role() == QAccessible::List || a->role() == QAccessible::Tree ||
        a->role() == QAccessible::ComboBox)
      return;
    for (int i = 0; i < a->childCount(); ++i) {
      QAccessibleInterface* c = a->child(i);
      if (!c || !c->isValid()) continue;
      const QObject* o = c->object();
      if (o && o->isWidgetType() && !static_cast<const QWidget*>(o)->isVisible()) {
        found << f->objectName() + QLatin1Char('/') + (a->object() ? named(a->object()) : QStringLiteral("?")) +
                     " lists " + named(o);
        continue;
      }
      walk(c, depth + 1);
    }
  };
  if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f)) walk(a, 0);
  return found;
}

TEST(ReaderWalks, AKeyTypedIntoAnyFieldTellsNoValue) {
  QStringList told;
  testkit::walkModuleWindows([&told](kit::Form* f) { told << toldAtKeys(f); });
  testkit::walkOwnWindows([&told](kit::Form* f) { told << toldAtKeys(f); });
  EXPECT_EQ(told.join(QLatin1Char('\n')).toStdString(), "");
}

TEST(ReaderWalks, NoHiddenControlIsAChild) {
  QStringList found;
  testkit::walkModuleWindows([&found](kit::Form* f) { found << hiddenReached(f); });
  testkit::walkOwnWindows([&found](kit::Form* f) { found << hiddenReached(f); });
  EXPECT_EQ(found.join(QLatin1Char('\n')).toStdString(), "");
}

}  // namespace readerwalks
