#pragma once
// The conical reducer window opened as the main menu opens it, driven as a
// user drives it: typing into fields, clicking options and buttons.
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
#include "modules/reducer/reducerwindows.h"
#include "testkit.h"
#include "windowfixture.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class ReducerWindow : public testkit::WindowFixture<Reducer> {
 protected:
  ReducerWindow() : WindowFixture({"Reducer", "Redout", "redout1", "Redhelp", "check", "Check1", "Filemanager"}) {}
  QString lbl(const char* n) const { return kit::control<QLabel>(w, n)->text(); }
  static QString out(const char* n) { return kit::control<QLabel>(kit::Forms::find<Redout>(), n)->text(); }
  static QString local(const char* n) { return kit::control<QLabel>(kit::Forms::find<redout1>(), n)->text(); }
  // Golden case R1 in SI units.
  void r1(const char* tc = "20") {
    typeAll({{"LDoin", "1524"}, {"Lwtin", "20"}, {"Sdoin", "1016"}, {"Swtin", "20"}, {"LCin", "800"},
             {"CAin", "3"}, {"TOLin", "12.5"}, {"Pintin", "20"}, {"Pextin", "1"}, {"EHin", "186000"},
             {"SAin", "184"}, {"SHin", "170"}, {"YSambin", "260"}, {"YStin", "225"}, {"UTSambin", "485"},
             {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "-50000"}, {"MLin", "100000"}, {"MTin", "20000"}});
    type("Cwtin", QString::fromLatin1(tc));
  }
  // Print, a copy of the PDF kept as `keep` and its pages as pictures; the
  // report's text.
  QString print(const char* keep) {
    click("Commprint");
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), copy,
                       QStringLiteral(KARVELL_PICTURES_DIR "/report_") + QString::fromLatin1(keep)});
    return testkit::pdfText(copy, true);
  }
};
