#pragma once
// The external pressure window opened as the main menu opens it, with the
// steps a user takes: typing into fields, clicking options and buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/external/vaccol1.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ExternalWindow : public testing::Test {
 protected:
  vaccol1* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<vaccol1>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return field(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  // Types into a field as a user does: select what is there, type over it.
  void type(const char* n, const QString& t) {
    QLineEdit* f = field(n);
    f->setFocus();
    f->selectAll();
    if (t.isEmpty())
      QTest::keyClick(f, Qt::Key_Backspace);
    else
      QTest::keyClicks(f, t);
  }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [n, v] : values) type(n, QString::fromLatin1(v));
  }
  void click(const char* b) {
    auto* btn = kit::control<QPushButton>(w, b);
    ASSERT_TRUE(btn->isEnabled() && btn->isVisibleTo(w)) << b;
    QTest::mouseClick(btn, Qt::LeftButton);
  }
  void choose(const char* o) {
    auto* opt = kit::control<kit::OptionButton>(w, o);
    QTest::mouseClick(opt, Qt::LeftButton, {}, QPoint(8, opt->height() / 2));
  }
  bool chosen(const char* o) const { return kit::control<kit::OptionButton>(w, o)->isChecked(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  bool enabled(const char* n) const { return kit::control<QWidget>(w, n)->isEnabledTo(w); }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const auto& m : testkit::messages()) out.push_back(m.text);
    return out;
  }
  // The control that has (or, while the window is not active, will get) the focus.
  QString focusName() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QString();
  }
  // Pastes a whole text over a field's contents, as a user pastes a value.
  void paste(const char* n, const QString& t) {
    QApplication::clipboard()->setText(t);
    QLineEdit* f = field(n);
    f->setFocus();
    f->selectAll();
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  }

  // Golden inputs, English units.
  void plainPipe() {
    typeAll({{"Text1", "24"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "1500"}, {"Text6", "27.0"},
             {"Text5", "500"}});
  }
  // The golden plain pipe with the user's factors "SA-106 B", B = 10000:
  // Execute, then Continue with factor B typed.
  void userFactorsRun() {
    choose("Optuserab");
    plainPipe();
    type("Text13", "SA-106 B");
    click("Command1");
    type("Text10", "10000");
    click("Continue");
  }
  void standardRing() {
    choose("Optstandard");
    typeAll({{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "27.0"},
             {"Text5", "500"}, {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"}, {"usery", "2"},
             {"userx", "0.5"}});
  }
  void userRing() {
    choose("Optcustom");
    typeAll({{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "27.0"},
             {"Text5", "500"}, {"extpresin", "15"}, {"lx2in", "0.5"}, {"ly2in", "4"}, {"lx3in", "3"},
             {"ly3in", "0.5"}, {"lx4in", "0"}, {"ly4in", "0"}});
  }
  // The heavy wall (Do/t 3.5) entered with a standard ring, which Execute drops.
  void heavyWallWithRing() {
    choose("Optstandard");
    typeAll({{"Text1", "3.5"}, {"Text3", "1.0"}, {"Text2", "35"}, {"Text6", "27.0"}, {"Text5", "500"},
             {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"}, {"usery", "2"}, {"userx", "0.5"}});
  }

  vaccol1* w = nullptr;
};
