// Pieces of the flange module whose report is not in this version say so in
// plain words before anything is printed.
#include <QFile>
#include <QPushButton>

#include "kit/pageprinter.h"
#include "design_window_fixture.h"

namespace {

class Unfinished : public flangeui_test::DesignWindow {
 protected:
  void SetUp() override { QFile::remove(kit::PagePrinter::pdfOverride()); }
  // The one message shown, checked for plain words.
  static void expectOnePlainMessage(const char* saying) {
    ASSERT_EQ(testkit::messages().size(), 1u);
    const QString t = testkit::messages()[0].text;
    EXPECT_TRUE(t.contains(QString::fromLatin1(saying))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("nothing was printed"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("hardcopy"), Qt::CaseInsensitive)) << t.toStdString();
  }
  static void expectNothingPrinted() {
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("copyplots")));
    EXPECT_FALSE(kit::printer().isPrinting());
    EXPECT_FALSE(QFile::exists(kit::PagePrinter::pdfOverride()));
  }
};

TEST_F(Unfinished, FullFacePrintSaysSoBeforeThePrintOptions) {
  for (const char* name : {"FullFaceWeldNeck", "FullFaceFlatPlate"}) {
    enter(hand::byName(name));
    ASSERT_TRUE(execute()) << name;
    testkit::resetMessages();
    testkit::click(button("asmeout1", "Command4"));
    expectOnePlainMessage("full-face");
    expectNothingPrinted();
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

TEST_F(Unfinished, MatchingBlindPrintSaysSoBeforeAnythingIsPrinted) {
  enter(hand::byName("GoldenWeldNeck"));
  ASSERT_TRUE(execute());
  testkit::click(button("asmeout1", "Command3"));
  testkit::click(button("blindflange", "Command2"));
  QPushButton* print = button("blindflange", "Command3");
  ASSERT_TRUE(print && print->isEnabled());
  testkit::resetMessages();
  testkit::click(print);
  testkit::flushDeletes();
  expectOnePlainMessage("matching blind flange");
  expectNothingPrinted();
}

}  // namespace
