#pragma once
// The wall thickness window opened as the main menu opens it, driven the way
// a user drives it: mouse clicks on options, buttons and list rows, key
// clicks into the cells.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/wallthk/walltablecalc.h"
#include "modules/wallthk/wallthkin.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class WallWindow : public testing::Test {
 protected:
  wallthkin* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<wallthkin>();
    w->show();
    return w;
  }
  QLineEdit* cell(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return cell(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  bool chosen(const char* n) const { return kit::control<kit::OptionButton>(w, n)->value(); }
  // A click on the option's round mark.
  void choose(const char* n) {
    auto* o = kit::control<kit::OptionButton>(w, n);
    QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
  }
  void press(const char* n) {
    auto* b = kit::control<QPushButton>(w, n);
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  }
  // Select the cell's text and type over it (an empty text deletes it).
  void type(const char* n, const QString& t) {
    QLineEdit* e = cell(n);
    QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    if (t.isEmpty())
      QTest::keyClick(e, Qt::Key_Delete);
    else
      QTest::keyClicks(e, t);
  }
  // The row of a size list that names the size nps (in.).
  void pickSize(const char* list, double nps) {
    const int index = wallthk::sizeIndex(nps);
    ASSERT_GT(index, 0) << nps;
    auto* l = kit::control<QListWidget>(w, list);
    QListWidgetItem* item = l->item(index - 1);
    l->scrollToItem(item);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(item).center());
  }
  // A case as a user enters it: options in order, typed cells, then the
  // first and last size of a run by their NPS (0: none).
  using Cells = std::vector<std::pair<const char*, const char*>>;
  void enter(const std::vector<const char*>& options, const Cells& cells, double first = 0, double last = 0) {
    for (const char* o : options) choose(o);
    for (const auto& [c, v] : cells) type(c, QString::fromLatin1(v));
    if (first) {
      pickSize("Listmin", first);
      pickSize("Listmax", last);
    }
  }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const auto& m : testkit::messages()) out.push_back(m.text);
    return out;
  }
  bool printable() const { return kit::control<QPushButton>(w, "Command11")->isEnabled(); }
  QString focused() const { return w->focusWidget() ? w->focusWidget()->objectName() : QString(); }

  wallthkin* w = nullptr;
};
