#pragma once
// The EN ISO 5199 window opened as the main menu opens it, driven as a user
// drives it: material, class, a click on a diagram, axes, then typing.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "kit/ui/picturebox.h"
#include "modules/en5199/en5199windows.h"
#include "windowfixture.h"

class En5199Window : public testkit::WindowFixture<PumpEN5199> {
 protected:
  En5199Window() : WindowFixture({"PumpEN5199", "Calculator", "Filemanager", "messagebox"}) {}
  PumpEN5199* open() { return WindowFixture::open("si"); }
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  bool red(const char* n) const { return PumpEN5199::isRed(kit::control<QLabel>(w, n)); }
  void pick(const char* diagram, Qt::MouseButton b = Qt::LeftButton) {
    auto* p = kit::control<kit::PictureBox>(w, diagram);
    ASSERT_TRUE(p->isVisible()) << diagram;
    QTest::mouseClick(p, b, {}, p->rect().center());
  }
  // Material, class and diagram, global axes with the shaft along X or local.
  void select(const char* material, const char* cls, const char* diagram, bool global = true) {
    choose(material);
    choose(cls);
    pick(diagram);
    if (global) {
      choose("Optglobal");
      choose("Optshaftx");
    } else {
      choose("Optlocal");
    }
  }
  void golden() {
    select("Optsteel", "Option1", "pump1a1b2");
    typeAll({{"nbs", "150"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "186000"}, {"glfxs", "-2500"},
             {"glfys", "-3000"}, {"glfzs", "1500"}, {"glmxs", "1200"}, {"glmys", "900"}, {"glmzs", "-1700"},
             {"glfxd", "1000"}, {"glfyd", "-2000"}, {"glfzd", "800"}, {"glmxd", "500"}, {"glmyd", "700"},
             {"glmzd", "-600"}});
  }
};
