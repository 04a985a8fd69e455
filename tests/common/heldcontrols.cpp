#include "heldcontrols.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTextEdit>
#include <QWidget>
#include <memory>

namespace testkit {
namespace {

bool isControl(const QWidget* w) {
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         (qobject_cast<const QGroupBox*>(w) && static_cast<const QGroupBox*>(w)->isCheckable());
}

// What a control shows a person or a handler could see change.
struct Seen {
  bool down = false, checked = false, focused = false, listOpen = false;
  QString text;
  int caret = -1;
  QModelIndexList selected;
  bool operator==(const Seen&) const = default;
};

Seen seen(QWidget* w, QAccessibleInterface* a) {
  Seen s;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) s = {b->isDown(), b->isChecked()};
  if (auto* g = qobject_cast<QGroupBox*>(w)) s.checked = g->isChecked();
  if (auto* c = qobject_cast<QComboBox*>(w)) s.listOpen = c->view() && c->view()->isVisible();
  if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->selectionModel())
    s.selected = v->selectionModel()->selectedIndexes();
  if (QAccessibleTextInterface* t = a->textInterface()) {
    s.text = t->text(0, t->characterCount());
    s.caret = t->cursorPosition();
  }
  s.focused = w->window()->focusWidget() == w;
  return s;
}

}  // namespace

QStringList heldControlTook(QWidget* w) {
  QStringList took;
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  if (!a) return took;
  // A press runs at once (a tool button's click) or starts a click that
  // lands later (a push button's): either is pressed first.
  std::unique_ptr<QSignalSpy> pressed;
  if (auto* b = qobject_cast<QAbstractButton*>(w)) pressed = std::make_unique<QSignalSpy>(b, &QAbstractButton::pressed);
  const Seen before = seen(w, a);
  const auto check = [&](const QString& what) {
    const Seen after = seen(w, a);
    const bool wasPressed = pressed && !pressed->isEmpty();
    if (after == before && !wasPressed) return;
    took << QStringLiteral("%1 left \"%2\" caret %3%4%5%6%7")
                .arg(what, after.text.left(40))
                .arg(after.caret)
                .arg(after.down || wasPressed ? QStringLiteral(", pressed") : QString(),
                     after.checked != before.checked ? QStringLiteral(", toggled") : QString(),
                     after.focused != before.focused ? QStringLiteral(", focused") : QString(),
                     after.listOpen ? QStringLiteral(", its list open") : QString());
    if (auto* c = qobject_cast<QComboBox*>(w); c && after.listOpen) c->hidePopup();
    if (pressed) pressed->clear();
  };

  // Every action by name, listed or not: a greyed control lists none, but
  // its interface is asked by name all the same.
  if (QAccessibleActionInterface* act = a->actionInterface()) {
    QStringList names = act->actionNames();
    for (const QString& n : {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction(),
                             QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::setFocusAction()})
      if (!names.contains(n)) names << n;
    for (const QString& n : names) {
      act->doAction(n);
      check(n);
    }
  }
  if (QAccessibleTextInterface* t = a->textInterface()) {
    const int n = t->characterCount();
    t->setCursorPosition(t->cursorPosition() == 0 ? n : 0);
    check(QStringLiteral("caret"));
    t->setSelection(0, 0, n);
    check(QStringLiteral("selection"));
  }
  a->setText(QAccessible::Value, QStringLiteral("7"));
  check(QStringLiteral("value set"));
  if (QAccessibleEditableTextInterface* e = a->editableTextInterface()) {
    const int n = a->textInterface() ? a->textInterface()->characterCount() : 0;
    e->insertText(0, QStringLiteral("7"));
    check(QStringLiteral("insert"));
    e->replaceText(0, n, QStringLiteral("7"));
    check(QStringLiteral("replace"));
    e->deleteText(0, n);
    check(QStringLiteral("delete"));
  }
  if (QAccessibleTableInterface* t = a->tableInterface(); t && t->rowCount() > 0) {
    for (int row : {0, t->rowCount() - 1}) {
      if (t->isRowSelected(row) ? t->unselectRow(row) : t->selectRow(row)) took << QStringLiteral("row answered chosen");
      check(QStringLiteral("row %1 chosen").arg(row));
    }
  }
  return took;
}

QStringList heldControlsTook(QWidget* window, int* asked) {
  QStringList took;
  int n = 0;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!isControl(w) || (w->isVisible() && w->isEnabled())) continue;
    // A spin box's or drop-down's own parts are asked through it.
    if (qobject_cast<QComboBox*>(w->parentWidget())) continue;
    ++n;
    const QString name = w->objectName().isEmpty() ? w->accessibleName() : w->objectName();
    for (const QString& t : heldControlTook(w)) took << name + QStringLiteral(": ") + t;
  }
  if (asked) *asked = n;
  return took;
}

}  // namespace testkit
