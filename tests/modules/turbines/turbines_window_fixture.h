#pragma once
// The turbine and compressor window opened as the main menu opens it (its
// rotating-equipment panel, then "611", "617" or "SM-23"), driven as a user
// drives it.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/captionsheet.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "modules/turbines/turbineswindows.h"
#include "testkit.h"

class TurbineWindow : public testing::Test {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    for (const char* n : {"nemaout", "eqphelp", "Printdata", "compressor", "Calculator", "Filemanager"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    if (formmain* m = app::mainMenu()) m->freeallbuttons();
    testkit::flushDeletes();
  }
  // basis: "Command6" (611), "Command7" (617) or "Command8" (SM-23).
  // activate: make it the active window as a user's click does (its
  // activation handler runs); false: shown only, as without a window manager.
  compressor* open(const char* units, const char* button = "Command8", bool activate = true) {
    formmain* m = app::mainMenu();
    m->setUnits(QString::fromLatin1(units));
    m->show();
    testkit::click(kit::control<QWidget>(m, "Command17"));
    testkit::click(kit::control<QWidget>(m, button));
    w = kit::Forms::find<compressor>();
    if (w && activate) testkit::activate(w);
    return w;
  }
  QLineEdit* field(const char* n) const { return kit::control<QLineEdit>(w, n); }
  void type(const char* n, const char* t) { testkit::type(field(n), QString::fromLatin1(t)); }
  void choose(const char* o) { testkit::click(kit::control<kit::OptionButton>(w, o)); }
  void click(const char* b) { testkit::click(kit::control<QWidget>(w, b)); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static nemaout* outWin() { return kit::Forms::find<nemaout>(); }
  static QString out(const char* n) { return kit::control<QLabel>(outWin(), n)->text(); }
  static int outColour(const char* n) { return testkit::lettersSaid(kit::control<QLabel>(outWin(), n)); }
  static bool outShown(const char* n) { return kit::control<QWidget>(outWin(), n)->isVisibleTo(outWin()); }
  std::vector<QString> texts() const {
    std::vector<QString> m;
    for (const auto& x : testkit::messages()) m.push_back(x.text);
    return m;
  }
  void typeAll(std::initializer_list<std::pair<const char*, const char*>> values) {
    for (const auto& [n, v] : values) type(n, v);
  }
  // Golden N1 in the window's units (SI: the same loads converted).
  void n1(bool si = false) {
    choose("Opt2noz");
    choose("Optshaftx");
    if (w->nemafac->isEnabled()) type("nemafac", "1.00");
    typeAll({{"calcnamenoz1", "Exhaust"}, {"dpnoz1", "100"}, {"nbnoz1", "6"}, {"calcnamenoz2", "Inlet"},
             {"dpnoz2", "200"}, {"nbnoz2", "12"}});
    if (!si)
      typeAll({{"noz1vx", "-30"}, {"noz1vy", "-20"}, {"noz1vz", "10"}, {"noz1fx", "100"}, {"noz1fy", "-150"},
               {"noz1fz", "80"}, {"noz1mx", "200"}, {"noz1my", "120"}, {"noz1mz", "-150"}, {"noz2fx", "-200"},
               {"noz2fy", "-400"}, {"noz2fz", "250"}, {"noz2mx", "600"}, {"noz2my", "-300"}, {"noz2mz", "400"}});
    else
      typeAll({{"noz1vx", "-762"}, {"noz1vy", "-508"}, {"noz1vz", "254"}, {"noz1fx", "444.8"},
               {"noz1fy", "-667.2"}, {"noz1fz", "355.84"}, {"noz1mx", "271.2"}, {"noz1my", "162.72"},
               {"noz1mz", "-203.4"}, {"noz2fx", "-889.6"}, {"noz2fy", "-1779.2"}, {"noz2fz", "1112"},
               {"noz2mx", "813.6"}, {"noz2my", "-406.8"}, {"noz2mz", "542.4"}});
  }
  // Golden N1 with nozzle 1 carrying FX 1000 lbf and MX 500 lb.ft at the
  // balance point alone, both nozzles NPS 20: no Y or Z load anywhere.
  void xLoadsOnly() {
    n1();
    typeAll({{"noz1vx", "0"}, {"noz1vy", "0"}, {"noz1vz", "0"}, {"noz1fx", "1000"}, {"noz1fy", "0"}, {"noz1fz", "0"},
             {"noz1mx", "500"}, {"noz1my", "0"}, {"noz1mz", "0"}, {"noz2fx", "0"}, {"noz2fy", "0"}, {"noz2fz", "0"},
             {"noz2mx", "0"}, {"noz2my", "0"}, {"noz2mz", "0"}, {"nbnoz1", "20"}, {"nbnoz2", "20"}});
  }
  // Execute, then Continue on the equivalent-diameter step.
  void run(const char* userDc = nullptr) {
    click("Cmddcalc");
    ASSERT_NE(outWin(), nullptr);
    if (userDc) testkit::type(outWin()->dcequiv, QString::fromLatin1(userDc));
    testkit::click(outWin()->Cmddocalc);
  }
  compressor* w = nullptr;
};
