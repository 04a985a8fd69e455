// Every label and field of every window answers every text question a
// screen reader asks by offset (tests/common/textquestions.h): as each
// window opens, and with saved flange cases executed so that result labels
// hold values, units and verdicts.
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "app/modulemanifest.h"
#include "app/pdffiledialog.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "kit/ui/picturebox.h"
#include "testkit.h"
#include "textquestions.h"
#include "windowwalk.h"

namespace {

QString fromAscii(const char* s) { return QString::fromLatin1(s); }

void expectEveryTextQuestionAnswered() {
  for (kit::Form* f : kit::Forms::loaded()) {
    if (!f->isVisible()) continue;
    SCOPED_TRACE(f->objectName().toStdString());
    const QStringList bad = testkit::unansweredTextQuestions(f);
    EXPECT_TRUE(bad.isEmpty()) << bad.mid(0, 20).join(QLatin1Char('\n')).toStdString();
  }
}

TEST(TextQuestionsWalk, EveryWindowAsItOpens) {
  testkit::walkModuleWindows([](kit::Form*) { expectEveryTextQuestionAnswered(); });
}

// The program's own windows that no module lists: the main menu, the file
// manager, the set-up, print and message windows, the calculator and help.
TEST(TextQuestionsWalk, TheProgramsOwnWindows) {
  EXPECT_GT(testkit::walkOwnWindows([](kit::Form*) { expectEveryTextQuestionAnswered(); }), 0);
}

TEST(TextQuestionsWalk, FlangeCasesExecuted) {
  const app::DataFileSpec* flg = app::findDataFile(QStringLiteral("flg"));
  ASSERT_NE(flg, nullptr);
  const datafiles::Record* r = datafiles::findRecord(QStringLiteral("flg"));
  ASSERT_NE(r, nullptr);
  for (const char* file : {"english_pd5500_rf_pw.flg", "si_asme_rtj.flg"}) {
    SCOPED_TRACE(file);
    kit::Form* f = kit::Forms::load(fromAscii(flg->window));
    ASSERT_NE(f, nullptr);
    f->show();
    ASSERT_EQ(datafiles::loadRecord(*r, fromAscii(KARVELL_TEST_DATA) + QLatin1Char('/') + fromAscii(file)), QString());
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Execute")))
        testkit::click(b);
    expectEveryTextQuestionAnswered();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The EN ISO 5199 window ready for Execute, as a user leaves it: cast steel,
// front suction and top discharge, the 1A/1B diagram, the loads of the
// Annex B case typed on global axes with the shaft along X, then local axes
// chosen (choosing global axes again greys Execute until a shaft axis is
// given).
void showEn5199ReadyForExecute() {
  kit::Form* f = kit::Forms::load(QStringLiteral("PumpEN5199"));
  ASSERT_NE(f, nullptr);
  f->show();
  for (const char* o : {"Optsteel", "Option1"}) testkit::click(kit::control<kit::OptionButton>(f, o));
  auto* diagram = kit::control<kit::PictureBox>(f, "pump1a1b2");
  QTest::mouseClick(diagram, Qt::LeftButton, {}, diagram->rect().center());
  for (const char* o : {"Optglobal", "Optshaftx"}) testkit::click(kit::control<kit::OptionButton>(f, o));
  const std::pair<const char*, const char*> typed[] = {
      {"nbs", "150"},    {"nbd", "100"},    {"Ec", "200000"}, {"Eh", "186000"}, {"glfxs", "-2500"},
      {"glfys", "-3000"}, {"glfzs", "1500"}, {"glmxs", "1200"}, {"glmys", "900"}, {"glmzs", "-1700"},
      {"glfxd", "1000"}, {"glfyd", "-2000"}, {"glfzd", "800"}, {"glmxd", "500"}, {"glmyd", "700"},
      {"glmzd", "-600"}};
  for (const auto& [n, v] : typed) testkit::type(kit::control<QLineEdit>(f, n), QString::fromLatin1(v));
  testkit::click(kit::control<kit::OptionButton>(f, "Optlocal"));
  EXPECT_TRUE(kit::control<QPushButton>(f, "Comexecute")->isEnabled());
}

// The windows KARVELL_HOLD_WINDOWS names (comma separated), shown and held
// on view (KARVELL_LISTEN_SECONDS) for scripts/atspi-check.sh to ask their
// labels, fields and lists over the accessibility bus, as a screen reader
// does: "pdf" is the PDF file dialog over a folder of reports, "pdf-empty"
// over an empty folder, "Filemanager-read" the file manager as a module's
// Open shows it (its OK and name hidden), "en5199-ready" the EN ISO 5199
// window ready for Execute. Run alone, without it, there is nothing to
// hold.
TEST(TextQuestionsWalk, WindowsHeldForTheBridge) {
  const QString names = qEnvironmentVariable("KARVELL_HOLD_WINDOWS");
  if (names.isEmpty()) GTEST_SKIP() << "held for scripts/atspi-check.sh only";
  QTemporaryDir reports, empty;
  ASSERT_TRUE(reports.isValid() && empty.isValid());
  for (const char* file : {"flange.pdf", "loop.pdf", "supports.pdf"}) {
    QFile f(reports.filePath(fromAscii(file)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  std::vector<std::unique_ptr<app::PdfFileDialog>> dialogs;
  for (QString name : names.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
    name = name.trimmed();
    if (name == QLatin1String("pdf") || name == QLatin1String("pdf-empty")) {
      const QTemporaryDir& dir = name == QLatin1String("pdf") ? reports : empty;
      dialogs.push_back(std::make_unique<app::PdfFileDialog>(QStringLiteral("Report: save the report as a PDF file"),
                                                             dir.filePath(QStringLiteral("report.pdf"))));
      dialogs.back()->show();
      continue;
    }
    if (name == QLatin1String("en5199-ready")) {
      showEn5199ReadyForExecute();
      continue;
    }
    if (name == QLatin1String("Filemanager-read")) {
      Filemanager::open(QStringLiteral("spt"), false);
      continue;
    }
    kit::Form* f = kit::Forms::load(name);
    ASSERT_NE(f, nullptr) << name.toStdString();
    f->show();
  }
  QApplication::processEvents();
  testkit::expectHeardAndLegible();
}

}  // namespace
