#pragma once
// The span window opened as the main menu opens it, driven as a user drives
// it: typing into fields, clicking options and buttons.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/formmain.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/spans/spanwindows.h"
#include "testkit.h"
#include "windowfixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class SpanWindow : public testkit::WindowFixture<spanchart> {
 protected:
  SpanWindow() : WindowFixture({"spanchart", "spanout", "Spanhelp", "Filemanager", "Calculator"}) {}
  QString lbl(const char* n) const {
    QWidget* c = kit::control<QWidget>(w, n);
    if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
    return c->property("text").toString();
  }
  // 1e308 as it can be typed key by key ("1e" alone is refused as it is typed).
  static QString huge() { return QStringLiteral("1") + QString(308, QLatin1Char('0')); }
  static QString out(const char* n) { return kit::control<QLabel>(kit::Forms::find<spanout>(), n)->text(); }
  // The golden common properties in SI.
  void common() {
    typeAll({{"pipedensin", "7850"}, {"corin", "1.5"}, {"tolin", "12.5"}, {"stressin", "138"},
             {"modin", "203000"}, {"liqdensin", "1000"}, {"insuldensin", "140"}, {"insulthkin", "50"},
             {"claddensin", "2700"}, {"cladthkin", "0.5"}, {"dimlin", "100"}, {"dimbin", "50"}, {"deflin", "2.5"}});
  }
  // The golden SI span chart row (168.3 x 7.11 mm), its window in chart mode.
  void openGoldenChartRow() {
    open("si");
    click("Command2");
    common();
    typeAll({{"Din1", "168.3"}, {"Tin1", "7.11"}});
  }
  // The golden SI sloping line (168.3 x 7.11 mm), its window in sloping-line mode.
  void openGoldenSlopingLine() {
    open("si");
    click("Command3");
    goldenSlopingLine();
  }
  void goldenSlopingLine() {
    common();
    typeAll({{"slpdo", "168.3"}, {"slwt", "7.11"}});
  }
  // The golden common properties in English units.
  void commonEnglish() {
    typeAll({{"pipedensin", "490"}, {"corin", "0.0625"}, {"tolin", "12.5"}, {"stressin", "20000"},
             {"modin", "29.5"}, {"liqdensin", "62.4"}, {"insuldensin", "8.74"}, {"insulthkin", "2"},
             {"claddensin", "168.6"}, {"cladthkin", "0.02"}, {"dimlin", "4"}, {"dimbin", "2"}, {"deflin", "0.1"}});
  }
  // The report last printed: its text, with the PDF kept and its pages as PNG.
  static QString printed(const char* keep) {
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    return testkit::pdfText(copy, true);
  }
};

using testkit::expectInOrder;
