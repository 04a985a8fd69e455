// Every window that opens with the cursor in a field has the field's text
// selected, so that keys typed at once replace it: the module windows of
// every manifest (the quick calculations and the pickers among them) and the
// program's own windows (the calculator, the file manager, Print Data, the
// set-up).
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>

#include "kit/ui/forms.h"
#include "testkit.h"
#include "windowwalk.h"

namespace {

// The window as it opens, activated (a panel its main window showed as it
// loaded is shown already, and activated as a window manager does when the
// user comes to it): the field holding the cursor (if any) shows all its text
// selected, and "7" typed at once is all it holds. Returns whether the window
// opened on a field.
bool expectOpeningFieldSelected(kit::Form* f) {
  if (QApplication::activeWindow() != f) testkit::activate(f);
  if (!QTest::qWaitFor([f] { return QApplication::activeWindow() == f; }, 10000)) {
    ADD_FAILURE() << "the window did not become the active one";
    return false;
  }
  auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!field || field->isReadOnly()) return false;
  SCOPED_TRACE(field->objectName().toStdString());
  EXPECT_EQ(field->selectedText(), field->text());
  QTest::keyClicks(field, QStringLiteral("7"));
  EXPECT_EQ(field->text(), QStringLiteral("7"));
  return true;
}

TEST(OpeningSelectionWalk, EveryWindowOpeningOnAFieldSelectsIt) {
  QSet<QString> onField;
  const auto look = [&](kit::Form* f) {
    testkit::resetMessages();
    if (expectOpeningFieldSelected(f)) onField.insert(f->objectName());
  };
  testkit::walkModuleWindows(look);
  testkit::walkOwnWindows(look);
  testkit::resetMessages();
  // The walk met the windows it is for: the thermal expansion and the flange
  // moments open on their first field, Print Data on its first title.
  for (const char* w : {"qcalcexp", "qcalcflg", "Printdata"})
    EXPECT_TRUE(onField.contains(QString::fromLatin1(w))) << w << " did not open on a field";
}

// Clear pressed from the keyboard (Tab to it, Space) in every module window
// that has one: where the cursor then stands in a field holding text, all of
// it is selected, so a key typed at once replaces it.
TEST(OpeningSelectionWalk, ClearLeavesTheCursorOnAFieldSelected) {
  int cleared = 0;
  testkit::walkModuleWindows([&](kit::Form* f) {
    QPushButton* clear = nullptr;
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->text().compare(QStringLiteral("Clear"), Qt::CaseInsensitive) == 0 && b->isVisibleTo(f) && b->isEnabled())
        clear = b;
    if (!clear) return;
    testkit::resetMessages();
    if (QApplication::activeWindow() != f) testkit::activate(f);
    if (!testkit::tabTo(f, clear)) return;
    testkit::pressKey(f, Qt::Key_Space);
    testkit::resetMessages();
    ++cleared;
    auto* field = qobject_cast<QLineEdit*>(f->focusWidget());
    if (!field || field->isReadOnly() || !field->isVisible()) return;
    SCOPED_TRACE(field->objectName().toStdString());
    EXPECT_EQ(field->selectedText(), field->text());
  });
  EXPECT_GT(cleared, 0);
}

}  // namespace
