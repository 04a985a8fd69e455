#pragma once
// The pump nozzle load window opened as the main menu opens it, driven as a
// user drives it.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "app/valuedisplay.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "modules/api610/api610windows.h"
#include "modules/api610/eqphelp.h"
#include "testkit.h"

class PumpWindow : public testing::Test {
 protected:
  void TearDown() override {
    testkit::resetMessages();
    for (const char* n : {"apioutrange", "apipumpout", "eqphelp", "Printdata", "Eqptloads", "check", "Calculator", "Filemanager"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(n))) {
        f->hide();
        kit::Forms::unload(f);
      }
    testkit::flushDeletes();
  }
  Eqptloads* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<Eqptloads>();
    w->show();
    return w;
  }
  void type(const char* n, const char* t) { testkit::type(kit::control<QLineEdit>(w, n), QString::fromLatin1(t)); }
  void choose(const char* o) { testkit::click(kit::control<kit::OptionButton>(w, o)); }
  void click(const char* b) { testkit::click(kit::control<QWidget>(w, b)); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static apipumpout* outWin() { return kit::Forms::find<apipumpout>(); }
  static QString out(const char* n) { return kit::control<QLabel>(outWin(), n)->text(); }
  // 0xRRGGBB.
  static int outColour(const char* n) {
    const int bgr = testkit::lettersSaid(kit::control<QLabel>(outWin(), n));
    return (bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF);
  }
  std::vector<QString> texts() const {
    std::vector<QString> m;
    for (const auto& x : testkit::messages()) m.push_back(x.text);
    return m;
  }
  // Golden A2 typed in local axes.
  void a2() {
    choose("Opteng");
    choose("Option11");
    choose("Option1");
    type("sucnb", "6");
    type("disnb", "4");
    const std::pair<const char*, const char*> v[] = {
        {"vecsucx", "-10"}, {"fxsuc", "900"}, {"fysuc", "-700"}, {"fzsuc", "600"}, {"mxsuc", "2000"},
        {"mysuc", "-1200"}, {"mzsuc", "1500"}, {"vecdisy", "4"}, {"vecdisz", "-15"}, {"fxdis", "500"},
        {"fydis", "400"}, {"fzdis", "-650"}, {"mxdis", "1500"}, {"mydis", "800"}, {"mzdis", "-1100"}};
    for (auto [n, t] : v) type(n, t);
  }
  // The pipe-borne in-line pump of the F.2 case in local axes (FY 1000, MX
  // 1000, MY 500 at each nozzle, discharge FY reversed), then Execute.
  void executeF2(const char* sucnb, const char* disnb) {
    choose("Option11");
    choose("Option5");
    type("sucnb", sucnb);
    type("disnb", disnb);
    for (auto [n, t] : {std::pair{"fysuc", "1000"}, std::pair{"mxsuc", "1000"}, std::pair{"mysuc", "500"},
                        std::pair{"fydis", "-1000"}, std::pair{"mxdis", "1000"}, std::pair{"mydis", "500"}})
      type(n, t);
    click("Cmdcalc");
  }
  // Local axes, an arrangement and two nozzle sizes, with loads and a vector
  // just enough for Execute's checks, then Execute.
  void executeSizes(const char* arrangement, const char* sucnb, const char* disnb) {
    choose("Option11");
    choose(arrangement);
    type("sucnb", sucnb);
    type("disnb", disnb);
    type("fxsuc", "100");
    type("fxdis", "100");
    type("vecsucx", "-10");
    click("Cmdcalc");
  }
  Eqptloads* w = nullptr;
};

