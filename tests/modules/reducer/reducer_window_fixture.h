#pragma once
// The conical reducer window opened as the main menu opens it, driven as a
// user drives it: typing into fields, clicking options and buttons.
#include <gtest/gtest.h>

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
#include "modules/reducer/reducerwindows.h"
#include "testkit.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ReducerWindow : public testing::Test {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    for (const char* n : {"Reducer", "Redout", "redout1", "Redhelp", "check", "Check1", "Filemanager"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    testkit::flushDeletes();
  }
  Reducer* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<Reducer>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return field(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static QString out(const char* n) { return kit::control<QLabel>(kit::Forms::find<Redout>(), n)->text(); }
  static QString local(const char* n) { return kit::control<QLabel>(kit::Forms::find<redout1>(), n)->text(); }
  void type(const char* n, const QString& t) { testkit::type(field(n), t); }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [n, v] : values) type(n, QString::fromLatin1(v));
  }
  void click(const char* b) { testkit::click(kit::control<QWidget>(w, b)); }
  void choose(const char* o) { testkit::click(kit::control<kit::OptionButton>(w, o)); }
  bool chosen(const char* o) const { return kit::control<kit::OptionButton>(w, o)->isChecked(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  QString focusName() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QString();
  }
  std::vector<QString> texts() const {
    std::vector<QString> m;
    for (const auto& x : testkit::messages()) m.push_back(x.text);
    return m;
  }
  // Golden case R1 in SI units.
  void r1(const char* tc = "20") {
    typeAll({{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
             {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
             {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
             {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"}});
    type("Cwtin", QString::fromLatin1(tc));
  }

  Reducer* w = nullptr;
};
