#pragma once
// The clamp connector window as a user meets it: opened from the main menu in
// a unit system, a dimension basis clicked, values typed into the fields,
// Execute clicked; the results window's checks run once Execute returns.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <utility>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/pageprinter.h"
#include "kit/ui/controls.h"
#include "kit/val.h"
#include "kit/ui/forms.h"
#include "modules/clamp/clampconnin.h"
#include "modules/clamp/clamprint.h"
#include "modules/clamp/clampwindows.h"
#include "clamp_golden.h"
#include "testkit.h"

namespace clamptest {

// The same joint in mm, MPa, bar, kN.m and kN.
inline const Typed kSiTyped{
    {"hubdo", "168.275"}, {"huba", "231.775"}, {"hubb", "142.875"}, {"hubn", "193.675"}, {"hubt", "31.75"},
    {"hubh", "38.1"},     {"hubhn", "19.05"},  {"hubca", "1.5875"},  {"hubmu", "5"},       {"hubphi", "20"},
    {"hubsa", "137.895"}, {"hubso", "129.621"}, {"clpbc", "184.15"},  {"clpcw", "88.9"},    {"clpci", "219.075"},
    {"clplh", "38.1"},    {"clplc", "12.7"},   {"clpct", "25.4"},    {"clpsa", "137.895"}, {"clpso", "129.621"},
    {"boltbd", "22.225"}, {"boltab", "270.322"}, {"boltsa", "172.368"}, {"boltso", "172.368"},
    {"gaskod", "180.975"}, {"gaskid", "152.4"}, {"gasky", "68.9474"}, {"gaskm", "3"}, {"gasktg", "3.175"},
    {"prs", "68.9474"},   {"mb", "2.71164"},   {"fa", "4.44822"}};

class ClampWindow : public testing::Test {
 protected:
  clampconnin* open(const char* units) {
    formmain* menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    w = kit::form<clampconnin>();
    w->show();
    return w;
  }
  QLineEdit* field(const char* name) const { return w->findChild<QLineEdit*>(QString::fromLatin1(name)); }
  static void click(QWidget* b) { testkit::click(b); }
  void type(const char* name, const char* text) {
    QLineEdit* f = field(name);
    ASSERT_NE(f, nullptr) << name;
    testkit::type(f, QString::fromLatin1(text));
    QTest::keyClick(f, Qt::Key_Return);
  }
  void typeAll(const Typed& t) {
    for (const auto& [name, text] : t) type(name, text);
  }
  // A whole golden joint: basis, design loads, every field.
  void golden(bool si) {
    open(si ? "si" : "eng");
    click(w->Optderdims);
    click(w->Optcomb);
    typeAll(si ? kSiTyped : kEnglishTyped);
  }
  // Execute, then whatever Execute left queued (the results window's checks).
  void execute() {
    testkit::resetMessages();
    click(w->Command1);
    QCoreApplication::processEvents();
  }
  clampconnout* results() const { return kit::Forms::find<clampconnout>(); }
  static QString out(const char* label) {
    return kit::control<QLabel>(kit::Forms::find<clampconnout>(), label)->text();
  }
  static QString aux(const char* label) {
    return kit::control<QLabel>(kit::Forms::find<clampconnaux>(), label)->text();
  }
  // The results window's Print, then Copy Text: the page's text, its PDF
  // kept as `keep` in pdf.
  QString print(const char* keep) {
    click(results()->Command2);
    auto* p = kit::Forms::find<clamprint>();
    EXPECT_NE(p, nullptr);
    if (!p) return QString();
    click(p->Command2);
    testkit::flushDeletes();
    EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
    // A copy of its own, so a later print cannot overwrite it.
    pdf = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(pdf);
    EXPECT_TRUE(QFile::copy(kit::printer().lastOutput(), pdf));
    return testkit::pdfText(pdf, true);
  }
  static QStringList messageTexts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }

  clampconnin* w = nullptr;
  QString pdf;
};

}  // namespace clamptest
