#pragma once
// The tee design window opened as the main menu opens it, driven as a user
// drives it: typing into fields, clicking options and buttons.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/formmain.h"
#include "branch_testing.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/branch/branchwindows.h"
#include "testkit.h"

class TeeWindow : public testing::Test {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    for (const char* n : {"teedesign", "b313out", "centout", "Filemanager", "Printdata", "pipedata", "Calculator"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    testkit::flushDeletes();
  }
  teedesign* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<teedesign>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  QString text(const char* n) const { return field(n)->text(); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static QString b313(const char* n) { return kit::control<QLabel>(kit::Forms::find<b313out>(), n)->text(); }
  static QString cen(const char* n) { return kit::control<QLabel>(kit::Forms::find<centout>(), n)->text(); }
  void type(const char* n, const QString& t) { testkit::type(field(n), t); }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [n, v] : values) type(n, QString::fromLatin1(v));
  }
  void click(const char* b) { testkit::click(kit::control<QWidget>(w, b)); }
  void choose(const char* o) { testkit::click(kit::control<kit::OptionButton>(w, o)); }
  bool chosen(const char* o) const { return kit::control<kit::OptionButton>(w, o)->isChecked(); }
  bool shown(const char* n) const { return kit::control<QWidget>(w, n)->isVisibleTo(w); }
  bool enabled(const char* n) const { return kit::control<QWidget>(w, n)->isEnabled(); }
  QString focusName() const {
    QWidget* f = w->focusWidget();
    return f ? f->objectName() : QString();
  }
  std::vector<QString> texts() const {
    std::vector<QString> m;
    for (const auto& x : testkit::messages()) m.push_back(x.text);
    return m;
  }
  // The worked B31.3 example, SI, with its ring.
  void golden(bool ring = true) {
    typeAll({{"dhin", "219.1"}, {"tnhin", "8.18"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "137.9"},
             {"tolhin", "12.5"}, {"dbin", "168.3"}, {"tnbin", "7.11"}, {"ybin", "0.4"}, {"ebin", "1"},
             {"sbin", "137.9"}, {"tolbin", "12.5"}, {"pin", "60"}, {"cain", "1.5"}, {"betain", "75"},
             {"lwbin", "7.1"}, {"win", "1"}});
    if (ring) {
      choose("Optring");
      typeAll({{"drin", "280"}, {"trin", "8"}, {"lwrin", "6"}, {"srin", "137.9"}});
    }
  }

  teedesign* w = nullptr;
};
