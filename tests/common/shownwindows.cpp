/*
 * Turns each loaded window into sorted key and text pairs, so that two sessions can be compared as
 * plain strings. A test takes shownWindows() of the windows filled again, calls newSession(),
 * fills them afresh, takes a second snapshot and hands both to expectShownAlike(). The first
 * snapshot has to be taken before newSession(), as it reads live widgets; its strings outlast
 * them. inputsOf() lets the test check that both sessions were given the same input.
 */
#include "shownwindows.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QCryptographicHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/accessible.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace testkit {

namespace {

// A control's marks but those counting what the session did (the order
// windows were stacked in, the thing done when a label was last said).
QString marksOf(const QWidget* w) {
  QStringList out;
  for (const QByteArray& n : w->dynamicPropertyNames()) {
    if (n == "kitStackedAt" || n == "kit_saidAt") continue;
    const QVariant v = w->property(n.constData());
    // QVariant::toString() gives an empty string for a list of several strings, so lists are
    // joined here by hand.
    out << QString::fromLatin1(n) + "=" +
               (v.typeId() == QMetaType::QStringList ? v.toStringList().join('|') : v.toString());
  }
  // Qt names dynamic properties in the order they were first set; sorted, the same marks set in
  // another order compare equal.
  out.sort();
  return out.join(';');
}

// The hash stands for the window's pixels, its child widgets drawn in: one differing pixel changes
// it, but it can't tell where.
QString pictureOf(QWidget* w) {
  const QImage i = w->grab().toImage();
  return QString::fromLatin1(
      QCryptographicHash::hash(QByteArrayView(i.constBits(), i.sizeInBytes()), QCryptographicHash::Md5).toHex());
}

}  // namespace

ShownWindows shownWindows(const QStringList& leftOut) {
  ShownWindows out;
  const auto put = [&out](const QString& key, const QString& state) { out[key.toStdString()] = state.toStdString(); };
  for (kit::Form* f : kit::Forms::loaded()) {
    const QString win = f->objectName();
    if (leftOut.contains(win) || qobject_cast<formmain*>(f)) continue;
    // The control the window gives the focus to as it is activated.
    const QWidget* focus = f->focusWidget();
    put(win, QStringLiteral("shown=%1 %2x%3 picture=%4 focus=%5")
                 .arg(f->isVisible())
                 .arg(f->width())
                 .arg(f->height())
                 .arg(pictureOf(f), focus ? focus->objectName() : QStringLiteral("(none)")));
    // Every control, those without a name by their turn among them.
    std::map<QString, int> turn;
    // The turn counts from 0 for each name within a window: two nameless controls of Form1 become
    // "Form1.#0" and "Form1.#1". isVisibleTo(f) leaves the window's own state out, so controls of
    // a hidden window still compare.
    for (QWidget* c : f->findChildren<QWidget*>()) {
      const QRect g = c->geometry();
      put(win + "." + c->objectName() + "#" + QString::number(turn[c->objectName()]++),
          QStringLiteral("%1 shown=%2 enabled=%3 at=%4,%5 %6x%7 font=%8 back=%9 tip=[%10] marks=[%11] said=[%12]")
              .arg(QString::fromLatin1(c->metaObject()->className()))
              .arg(c->isVisibleTo(f))
              .arg(c->isEnabled())
              .arg(g.x())
              .arg(g.y())
              .arg(g.width())
              .arg(g.height())
              .arg(c->font().toString(), c->palette().color(c->backgroundRole()).name(), c->toolTip(), marksOf(c),
                   kit::heardText(c)));
    }
    // A label has a second entry here, without the "#0", so it doesn't replace the one made above.
    for (QLabel* l : f->findChildren<QLabel*>()) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
      const QRect g = l->geometry();
      put(win + "." + l->objectName(),
          QStringLiteral("[%1] shown=%2 fore=%3 at=%4,%5 %6x%7 failing=%8 heard=[%9]")
              .arg(l->text())
              .arg(l->isVisibleTo(f))
              .arg(l->palette().color(l->foregroundRole()).name())
              .arg(g.x())
              .arg(g.y())
              .arg(g.width())
              .arg(g.height())
              .arg(l->property("failing").toString(), a ? a->text(QAccessible::Name) : QString()));
    }
    // QLineEdit::setText() clears the modified flag and the undo history, so these tell text set
    // by the program from text typed.
    for (QLineEdit* e : f->findChildren<QLineEdit*>())
      put(win + "." + e->objectName() + " (field)",
          QStringLiteral("[%1] modified=%2 undo=%3 cursor=%4 selected=[%5]")
              .arg(e->text())
              .arg(e->isModified())
              .arg(e->isUndoAvailable())
              .arg(e->cursorPosition())
              .arg(e->selectedText()));
    for (QPushButton* b : f->findChildren<QPushButton*>())
      put(win + "." + b->objectName(), QStringLiteral("enabled=%1 shown=%2").arg(b->isEnabled()).arg(b->isVisibleTo(f)));
  }
  return out;
}

void newSession() {
  kit::Forms::unloadAll();
  flushDeletes();
}

// Fields come first, then checkable buttons, such as "Text1=5" and "Check1 on"; plain push buttons
// hold no input and are passed over.
QStringList inputsOf(const QWidget* window) {
  QStringList out;
  for (QLineEdit* e : window->findChildren<QLineEdit*>()) out << e->objectName() + "=" + e->text();
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
    if (b->isCheckable()) out << b->objectName() + (b->isChecked() ? " on" : " off");
  return out;
}

void expectShownAlike(const ShownWindows& kept, const ShownWindows& fresh) {
  for (const auto& [control, state] : fresh) {
    const auto k = kept.find(control);
    EXPECT_EQ(k == kept.end() ? "(not there)" : k->second, state) << control;
  }
  // The first loop can't see a key that only `kept` has; this one looks for those alone, as
  // differing states are reported already.
  for (const auto& [control, state] : kept)
    EXPECT_TRUE(fresh.contains(control)) << control << " is left over from the first case: " << state;
}

}  // namespace testkit
