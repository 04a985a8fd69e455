#pragma once
// The trunnion window as a user meets it: opened from the main menu in a unit
// system, driven by key clicks into its fields and mouse clicks on its options
// and buttons.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "modules/trunnion/trunnionwindows.h"
#include "testkit.h"

namespace trunniontest {

// Field name -> text, typed in this order.
using Typed = std::vector<std::pair<const char*, const char*>>;

// Golden case 1: pipe, SI, full penetration, defined moments, Normal.
inline const Typed kCase1{
    {"pdoin", "273.1"}, {"tpin", "9.27"},  {"cain", "1.5"},   {"mtpin", "12.5"}, {"prin", "20"},
    {"prmaxin", "22"},  {"scpin", "138"},  {"shpin", "130"},  {"sypin", "220"},  {"ffacin", "1.0"},
    {"tdoin", "168.3"}, {"ttin", "3.40"},  {"sctin", "138"},  {"shtin", "130"},  {"sytin", "220"},
    {"q1sin", "1500"},  {"q2sin", "1000"}, {"wsin", "6000"},  {"mnsin", "400"},  {"mlsin", "300"},  {"mtsin", "100"},
    {"q1oin", "2000"},  {"q2oin", "800"},  {"woin", "1500"},  {"mnoin", "600"},  {"mloin", "500"},  {"mtoin", "100"},
    {"q1ein", "1500"},  {"q2ein", "2500"}, {"wein", "1000"},  {"mnein", "900"},  {"mlein", "1200"}, {"mtein", "200"},
    {"mnstin", "200"},  {"mlstin", "150"},
    {"q1min", "4000"},  {"q2min", "3500"}, {"wmin", "8500"},  {"mnmin", "1700"}, {"mlmin", "1800"}, {"mtmin", "400"},
};

// Golden case 2: elbow, SI, fillet 6, Tlen 600, Brad 304.8, calculated moments, Upset.
inline const Typed kCase2{
    {"pdoin", "219.1"}, {"tpin", "8.18"},  {"cain", "1.5"},   {"mtpin", "12.5"}, {"prin", "20"},
    {"prmaxin", "22"},  {"scpin", "138"},  {"shpin", "130"},  {"sypin", "220"},  {"ffacin", "1.0"},
    {"Bradin", "304.8"}, {"tdoin", "168.3"}, {"ttin", "3.40"}, {"Tlenin", "600"}, {"sctin", "138"},
    {"shtin", "130"},   {"sytin", "220"},  {"fwsin", "6"},
    {"q1sin", "800"},   {"q2sin", "600"},  {"wsin", "12000"}, {"q1oin", "1000"}, {"q2oin", "800"}, {"woin", "3000"},
    {"q1ein", "600"},   {"q2ein", "1500"}, {"wein", "2000"},  {"q1stin", "100"}, {"q2stin", "100"},
    {"q1min", "2000"},  {"q2min", "2500"}, {"wmin", "17000"},
};

// trunnioncases::english typed (Sy and SyT left to the test): pipe, English,
// full penetration, defined moments, Normal.
inline const Typed kEnglish{
    {"pdoin", "10.75"},  {"tpin", "0.5"},    {"cain", "0.0625"}, {"mtpin", "12.5"}, {"prin", "300"},
    {"prmaxin", "320"},  {"scpin", "20000"}, {"shpin", "18900"}, {"ffacin", "1.0"},
    {"tdoin", "6.625"},  {"ttin", "0.28"},   {"sctin", "20000"}, {"shtin", "18900"},
    {"q1sin", "300"},    {"q2sin", "200"},   {"wsin", "1300"},   {"mnsin", "300"},  {"mlsin", "220"},  {"mtsin", "70"},
    {"q1oin", "450"},    {"q2oin", "180"},   {"woin", "340"},    {"mnoin", "440"},  {"mloin", "370"},  {"mtoin", "70"},
    {"q1ein", "340"},    {"q2ein", "560"},   {"wein", "220"},    {"mnein", "660"},  {"mlein", "880"},  {"mtein", "150"},
    {"mnstin", "150"},   {"mlstin", "110"},
    {"q1min", "1800"},   {"q2min", "1600"},  {"wmin", "3800"},   {"mnmin", "2500"}, {"mlmin", "2700"}, {"mtmin", "600"},
};

class TrunnionWindow : public testing::Test {
 protected:
  ArtY5000* open(const char* units) {
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    w = kit::form<ArtY5000>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* name) const { return kit::control<QLineEdit>(w, name); }
  static void click(QWidget* b) { testkit::click(b); }
  static void type(QLineEdit* f, const QString& text) { testkit::type(f, text); }
  // Pasted whole (Ctrl+V): a text the entry check would cut short key by key.
  static void paste(QLineEdit* f, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    f->setFocus();
    QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  }
  void typeAll(const Typed& t) {
    for (const auto& [name, text] : t) type(field(name), QString::fromLatin1(text));
  }
  static Y5000out* results() { return kit::Forms::find<Y5000out>(); }
  static QString cell(const char* label) {
    Y5000out* o = results();
    return o ? kit::control<QLabel>(o, label)->text() : QStringLiteral("<no results>");
  }
  static QStringList messageTexts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }
  // Case 1 set up and executed.
  void runCase1(const char* units = "si") {
    open(units);
    click(w->Optdefine);
    click(w->Optfullpen);
    typeAll(kCase1);
    click(w->Commexec);
  }
  // Case 2 set up and executed; wmax: the W of Max Loading in place of the
  // case's (60000 takes SNTS over 2 Sy while the weld holds).
  void runCase2(const char* wmax = nullptr) {
    open("si");
    click(w->Optell);
    click(w->Optupset);
    typeAll(kCase2);
    if (wmax) type(field("wmin"), QString::fromLatin1(wmax));
    click(w->Commexec);
  }
  // Loads that fail every check of the hidden Y-5410 table at once.
  void failEveryCheck() {
    for (const char* f : {"wmin", "wsin", "woin", "wein", "q1min", "q2min", "q1sin", "q2ein"})
      type(field(f), QStringLiteral("90000"));
    click(w->Commexec);
  }

  ArtY5000* w = nullptr;
};

}  // namespace trunniontest
