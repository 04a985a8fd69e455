// Pieces of the flange module whose report is not in this version say so in
// plain words before anything is printed.
#include <QFile>
#include <QPushButton>

#include "kit/pageprinter.h"
#include "kit/ui/picturebox.h"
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

// The matching blind window shows the drawing of the mating flange's facing,
// one picture at a time, each drawn (not a caption standing in for it).
TEST_F(Unfinished, MatchingBlindDrawsTheFacingWithPictures) {
  const struct { const char *worked, *facing, *picture; } facings[] = {
      {"GoldenWeldNeck", "Optrfflat", "Picrf"}, {"GoldenWeldNeck", "Optrtj", "Picrtj"}, {"FlatPlate", "Optflatf", "Picff"}};
  QList<QImage> drawn;
  for (const auto& [worked, facing, picture] : facings) {
    enter(hand::byName(worked), "Optasme", facing);
    kit::Form* out = execute();
    for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
    ASSERT_TRUE(out) << facing;
    testkit::click(button("asmeout1", "Command3"));
    kit::Form* b = kit::Forms::find(QStringLiteral("blindflange"));
    ASSERT_TRUE(b && b->isVisible()) << facing;
    for (const char* p : {"Picff", "Picrf", "Picrtj"}) {
      auto* box = b->findChild<kit::PictureBox*>(QString::fromLatin1(p));
      ASSERT_TRUE(box) << p;
      EXPECT_EQ(box->isVisible(), std::strcmp(p, picture) == 0) << facing << " " << p;
      EXPECT_TRUE(box->drawing()) << p;
    }
    testkit::savePng(b, QStringLiteral("blindflange_") + QString::fromLatin1(facing));
    drawn << b->findChild<kit::PictureBox*>(QString::fromLatin1(picture))->image();
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
  ASSERT_EQ(drawn.size(), 3);
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_NE(drawn[0], drawn[2]);
}

}  // namespace
