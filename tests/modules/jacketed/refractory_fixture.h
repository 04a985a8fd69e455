#pragma once
// The refractory lining window as a user meets it: opened from the main menu
// in a unit system, driven by key clicks into its fields and mouse clicks on
// its buttons.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "entry.h"
#include "kit/ui/controls.h"
#include "modules/jacketed/refractory.h"
#include "testkit.h"

namespace refractorytest {

// The six inputs as typed: PDo, Pwt, Ep, Rwt, Rwgt, Rarm.
using Typed = std::array<const char*, 6>;
inline constexpr Typed kEnglish{"10.75", "0.365", "29.5", "2", "125", "700"};
inline constexpr Typed kSi{"273.05", "9.271", "203000", "50.8", "2002", "4.826"};

class RefractoryWindow : public testing::Test {
 protected:
  Refractory* open(const char* units) {
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    w = kit::form<Refractory>();
    w->show();
    return w;
  }
  QList<QLineEdit*> inputs() const { return {w->pdoin, w->pwtin, w->Epin, w->rwtin, w->rwgtin, w->rarmin}; }
  static void click(QWidget* b) { testkit::click(b); }
  static void type(QLineEdit* f, const QString& text) { testkit::type(f, text); }
  static void paste(QLineEdit* f, const QString& text) { jacketedtest::paste(f, text); }
  static void enter(QLineEdit* f, const QString& text) { jacketedtest::enter(f, text); }
  void typeAll(const Typed& t) {
    const auto fields = inputs();
    for (int i = 0; i < 6; ++i) enter(fields[i], QString::fromLatin1(t[i]));
  }
  // The value captions Ip, Ir, Er, Eq and the ratio.
  QStringList results() const {
    return {w->Label14->text(), w->Label15->text(), w->Label21->text(), w->Label25->text(), w->Label28->text()};
  }
  QStringList typedTexts() const {
    QStringList t;
    for (QLineEdit* f : inputs()) t << f->text();
    return t;
  }
  QStringList unitCaptions() const {
    QStringList t;
    for (QLabel* l : {w->Label7, w->Label8, w->Label19, w->Label9, w->Label10, w->Label11, w->Label16, w->Label17,
                      w->Label22, w->Label26})
      t << l->text();
    return t;
  }
  bool resultsShown() const { return w->Frameresults->isVisible() || w->Commprint->isVisible(); }
  static QStringList messageTexts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }

  Refractory* w = nullptr;
};

inline const QStringList kEnglishUnits{"in.",  "in.", "x 10^6 lb/in2", "in.",    "lb/ft3",
                                       "lb/in2", "in4", "in4",          "lb/in2", "lb/in2"};
inline const QStringList kSiUnits{"mm.", "mm.", "MPa", "mm.", "kg/m3", "MPa", "mm4", "mm4", "MPa", "MPa"};

}  // namespace refractorytest
