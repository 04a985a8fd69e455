// Print in the PSV window with a printer that does not take the report: the
// user hears which report and why, and the results window stays as it was,
// ready to print again or to save the PDF.
//
// With KARVELL_REAL_PRINTER set (scripts/cups-print-check.sh sets it), the
// last test prints through the machine's own print service instead and
// expects what that variable names: "printed", "noprinter", "nodefault",
// "refused", "stalled", "diesatcreate", "diesatsend", "stalledatsend" or
// "lostrelease".
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QTest>
#include <iostream>
#include <map>

#include "app/reportpage.h"
#include "fakeprintservice.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "modules/psv/psv.h"
#include "testkit.h"

namespace psvprinter {

const QString kReport = QStringLiteral("PSV AND RUPTURE DISC REACTION FORCE CALCULATION");

class PsvPrinter : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = kit::PagePrinter::pdfOverride();
    kit::PagePrinter::setPdfOverride({});
    app::installPdfChooser([this](const QString& caption, const QString&) {
      captions << caption;
      return answer;
    });
  }
  void TearDown() override {
    kit::PagePrinter::setPdfOverride(saved_);
    kit::PagePrinter::setPdfChooser({});
    kit::PagePrinter::setBusyView({});
    kit::PagePrinter::setServiceWait(5000);
  }
  void type(QLineEdit* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(text));
  }
  // An open gas discharge in SI units, calculated.
  void calculated() {
    w = kit::form<PSV>();
    w->show();
    QTest::mouseClick(w->Optsi, Qt::LeftButton, {}, QPoint(6, w->Optsi->height() / 2));
    for (auto [box, v] : {std::pair{w->Txtoutpipe, "168.3"}, {w->Txtoutwall, "7.11"}, {w->Text5, "100"},
                          {w->Text3, "10"}, {w->Text11, "1"}, {w->Text4, "10000"}, {w->Text6, "28"},
                          {w->Text12, "1.4"}, {w->Text7, "1000"}, {w->Text14, "2"}})
      type(box, v);
    QComboBox* b = w->orificebox;
    b->setFocus();
    while (b->currentIndex() < b->findText(QStringLiteral("K"), Qt::MatchStartsWith)) QTest::keyClick(b, Qt::Key_Down);
    QTest::mouseClick(w->Cmdcalc, Qt::LeftButton);
    ASSERT_TRUE(w->Cmdprint->isEnabled());
  }
  // Every caption of the window, by name.
  std::map<QString, QString> captionsShown() const {
    std::map<QString, QString> m;
    for (const QLabel* l : w->findChildren<QLabel*>()) m[l->objectName()] = l->text();
    return m;
  }

  PSV* w = nullptr;
  QStringList captions;
  QString answer;
  QString saved_;
};

TEST_F(PsvPrinter, RefusedReportIsNamedWithTheReasonAndTheResultsStay) {
  testkit::FakePrintService::Use service;
  service->job = {false, 0, QStringLiteral("Destination \"Office\" is not accepting jobs.")};
  calculated();
  const auto before = captionsShown();
  QTest::mouseClick(w->Cmdprint, Qt::LeftButton);

  ASSERT_EQ(testkit::messages().size(), 2u);
  for (const kit::MsgRequest& m : testkit::messages()) {
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("The report \"") + kReport + QStringLiteral("\" was not printed.")))
        << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("Destination \"Office\" is not accepting jobs"))) << m.text.toStdString();
  }
  EXPECT_EQ(captions, QStringList{QStringLiteral(
                          "The printer \"Office\" did not accept the report: save the report as a PDF file")});
  EXPECT_EQ(kit::Forms::find(QStringLiteral("PSV")), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  EXPECT_EQ(captionsShown(), before);

  // Print again, and save the PDF this time.
  testkit::resetMessages();
  answer = testkit::tempDir() + QStringLiteral("/psv-saved.pdf");
  QTest::mouseClick(w->Cmdprint, Qt::LeftButton);
  EXPECT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::pdfText(answer).contains(QStringLiteral("F1 = 1187.14 N.")));
  EXPECT_EQ(service->submits, 2);
}

// The machine's own print service, for the script that runs a private cupsd.
TEST_F(PsvPrinter, ThroughTheMachinesPrintService) {
  const QString expect = qEnvironmentVariable("KARVELL_REAL_PRINTER");
  if (expect.isEmpty()) GTEST_SKIP() << "KARVELL_REAL_PRINTER is not set";
  kit::setPrintService(kit::systemPrintService());
  calculated();
  QTest::mouseClick(w->Cmdprint, Qt::LeftButton);
  // The service runs on a while after the program gave up: the program, still
  // running, cancels the job it held.
  if (expect == QLatin1String("stalledatsend")) QTest::qWait(8000);
  kit::setPrintService(kit::noPrintService());
  QStringList texts;
  for (const kit::MsgRequest& m : testkit::messages()) texts << m.text;
  std::cout << "messages: " << texts.join(QStringLiteral(" | ")).toStdString() << "\n"
            << "offers: " << captions.join(QStringLiteral(" | ")).toStdString() << std::endl;
  if (expect == QLatin1String("printed")) {
    EXPECT_TRUE(texts.isEmpty());
    EXPECT_TRUE(captions.isEmpty());
    return;
  }
  // The answer to the release lost: printed, and the user told what the
  // service says of the job.
  if (expect == QLatin1String("lostrelease")) {
    EXPECT_TRUE(captions.isEmpty());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith(QStringLiteral("The print service did not answer in time, but the report \"") +
                                    kReport + QStringLiteral("\" reached the printer \"KarvellPDF\": job ")))
        << texts[0].toStdString();
    return;
  }
  // What the PDF offer says, and whether a message names the report first.
  const std::map<QString, std::pair<QString, bool>> outcomes = {
      {QStringLiteral("noprinter"), {QStringLiteral("No printer is installed"), false}},
      {QStringLiteral("nodefault"), {QStringLiteral("No default printer is set"), false}},
      {QStringLiteral("refused"), {QStringLiteral("did not accept the report"), true}},
      {QStringLiteral("stalled"), {QStringLiteral("The print service does not answer"), true}},
      {QStringLiteral("diesatcreate"), {QStringLiteral("The print service stopped answering"), true}},
      {QStringLiteral("diesatsend"), {QStringLiteral("The print service stopped answering"), true}},
      {QStringLiteral("stalledatsend"), {QStringLiteral("The print service does not answer"), true}},
  };
  ASSERT_TRUE(outcomes.count(expect)) << expect.toStdString();
  const auto& [why, message] = outcomes.at(expect);
  ASSERT_EQ(captions.size(), 1);
  EXPECT_TRUE(captions[0].contains(why)) << captions[0].toStdString();
  // Cancelled: the report's message names the reason.
  ASSERT_EQ(texts.size(), message ? 2 : 1);
  for (const QString& t : texts) {
    EXPECT_TRUE(t.startsWith(QStringLiteral("The report \"") + kReport + QStringLiteral("\" was not printed.")));
    EXPECT_TRUE(t.contains(why)) << t.toStdString();
  }
  EXPECT_TRUE(w->isVisible());
}

}  // namespace psvprinter
