#pragma once
// A flange design window opened as the main menu opens it, with helpers to
// walk through the steps the way a user does.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "datafiles/filemanager.h"
#include "flange/input/flangeinput1.h"
#include "flange/input/flangesketch.h"
#include "kit/ui/controls.h"
#include "kit/ui/filelists.h"
#include "kit/ui/forms.h"
#include "testkit.h"

// Readable QString values in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class FlangeWindow : public testing::Test {
 protected:
  Flangeinput1* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<Flangeinput1>();
    return w;
  }
  // A user-design weld neck, RF flat, in English units, shown and active:
  // its cells take typed keys.
  void openForTyping() {
    open("eng");
    click("Commuser");
    choose("Optwn");
    choose("Optrfflat");
    w->show();
    testkit::activate(w);
  }
  QLineEdit* cell(const char* n) const { return w->cell(QString::fromLatin1(n)); }
  QString text(const char* n) const { return cell(n)->text(); }
  void put(const char* n, const QString& t) { cell(n)->setText(t); }
  void choose(const char* o) { w->option(QString::fromLatin1(o))->setValue(true); }
  bool chosen(const char* o) const { return w->chosen(QString::fromLatin1(o)); }
  void click(const char* b) { w->button(QString::fromLatin1(b))->click(); }
  QString lbl(const char* n) const { return w->label(QString::fromLatin1(n))->text(); }
  bool locked(const char* n) const {
    QWidget* x = w->findChild<QWidget*>(QString::fromLatin1(n));
    if (!x) x = w->label(QString::fromLatin1(n));
    return !x->isEnabledTo(x->parentWidget());
  }
  bool shown(const char* n) const {
    QWidget* x = w->findChild<QWidget*>(QString::fromLatin1(n));
    return x && !x->isHidden();
  }
  quint32 back(const char* n) const { return Flangeinput1::backColor(w->findChild<QWidget*>(QString::fromLatin1(n))); }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const auto& m : testkit::messages()) out.push_back(m.text);
    return out;
  }

  // A user-design weld neck, RF flat, NPS 4 class 150 sizes, in the window's
  // units (SI cells are the English values times 25.4, stresses x 6.894757e-3).
  void userWeldNeck(const char* facing = "Optrfflat") {
    click("Commuser");
    choose("Optwn");
    choose(facing);
    const bool si = chosen("Optsi");
    auto len = [&](double in) { return QString::number(si ? in * 25.4 : in, 'g', 12); };
    for (auto [c, v] : {std::pair{"Texta", 9.0}, {"Textb", 4.026}, {"Textc", 7.5}, {"Textpdo", 4.5},
                        {"Textg0", 0.237}, {"Textg1", 0.642}, {"Textl", 0.4318501}, {"Texth", 1.6281499},
                        {"Textt", 0.88}, {"Textrf", 0.06}, {"Textgdi", 4.5}, {"Textgdo", 6.88}, {"Textfd", 6.19},
                        {"Textbd", 0.625}, {"Textbhd", 0.75}})
      if (!locked(c)) put(c, len(v));  // the facing keeps its locked cells empty
    if (QString::fromLatin1(facing) == QLatin1String("Optrtj")) {
      put("Textg", len(4.875));
      put("Textw", len(0.3125));
    }
    put("Textca", QStringLiteral("0"));
    put("Textnb", QStringLiteral("8"));
    put("Textba", si ? QStringLiteral("130.3") : QStringLiteral("0.202"));
    put("Textp", si ? QStringLiteral("19.6") : QStringLiteral("285"));
  }

  // userWeldNeck under ASME VIII Div 1, "Pressure" load case, with the
  // materials and gasket of the hand-checked Execute case; the external
  // moment and force cells get mo and fo.
  void asmePressureCase(const char* mo = "0", const char* fo = "0") {
    userWeldNeck();
    choose("Optasme");
    choose("Optponly");
    for (auto [c, v] : {std::pair{"Texte", "27.9"}, {"Textec", "29.4"}, {"Textm", "2.75"}, {"Texty", "3700"},
                        {"textbc", "25000"}, {"Textbh", "25000"}, {"Textfc", "20000"}, {"Textfh", "17500"},
                        {"Textmo", mo}, {"Textfo", fo}})
      put(c, QString::fromLatin1(v));
  }

  // The standard flange picker's hand-over of ASME B16.5 NPS 4 class 150
  // (class 600 with rate "600"), in the window's units.
  void takeStandardNps4(const char* rate = "150") {
    click("Commstd");
    const bool si = chosen("Optsi");
    const double f = si ? 25.4 : 1;
    const bool high = QString::fromLatin1(rate) == QLatin1String("600");
    auto len = [&](double in) { return QString::number(in * f, 'g', 12); };
    put("Texta", len(high ? 10.75 : 9));
    put("Textc", len(high ? 8.5 : 7.5));
    put("Textbd", len(high ? 0.875 : 0.625));
    put("Textbhd", len(high ? 1 : 0.75));
    put("Textnb", QStringLiteral("8"));
    put("Textba", si ? QStringLiteral("130.3") : QStringLiteral("0.202"));
    auto tr = [&](const char* n, const QString& t) { w->label(QString::fromLatin1(n))->setText(t); };
    tr("lbltrcodis", QStringLiteral("165"));
    tr("lbltrrate", QString::fromLatin1(rate));
    tr("lbltrpipeod", QStringLiteral("4.5"));
    tr("lbltrthlwn", len(high ? 4.12 : 3));
    tr("lbltrthlso", len(high ? 2.12 : 1.31));
    tr("lbltrdimt", len(high ? 1.38 : 0.94));
    tr("lbltrdimg1", len(high ? 5.75 : 5.31));
    tr("lbltrdimrfrtj", len(0.25));
    tr("lbltrdimfdrf", len(6.19));
    tr("lbltrdimfdrtj", len(6.19));
    tr("lbltrdimg", len(4.875));
    tr("lbltrdimw", len(0.3125));
    tr("lbltrflgasid", len(4.5));
    tr("lbltrflgasod", len(6.88));
    tr("lbltrswgasid", len(4.5));
    tr("lbltrswgasod", len(5.875));
    tr("lbltrbso", len(4.57));
    tr("temp1", QStringLiteral("b165"));
    w->label(QStringLiteral("Label28"))->setText(QStringLiteral("ASME B16.5"));
    w->label(QStringLiteral("Label29"))->setText(QString::fromLatin1(rate) + QStringLiteral(" #"));
    w->label(QStringLiteral("Label30"))->setText(QStringLiteral("4 in. nominal"));
    w->basistotype();
  }

  // Open, then the one file of the user's folder clicked in the file manager.
  void openTheOnlyFile() {
    QPushButton* b = w->button(QStringLiteral("Command4"));
    QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    auto* fm = kit::Forms::find<Filemanager>();
    ASSERT_NE(fm, nullptr);
    fm->formActivate();
    auto* files = fm->findChild<kit::FileListBox*>(QStringLiteral("File1"));
    ASSERT_EQ(files->count(), 1);
    testkit::clickRow(files, 0);
    testkit::flushDeletes();
  }

  Flangeinput1* w = nullptr;
};
