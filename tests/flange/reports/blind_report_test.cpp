// The matching blind flange on paper: the blind window's Print runs "Copy
// Plots and Text" of the mating flange, and page 2 carries the flange's
// input rows, the blind's rows as its window shows them and the drawing of
// its facing, with its footer "Page 2 of 2". Driven through the windows as a user does.
#include <QFile>
#include <functional>
#include <QLabel>
#include <QLineEdit>

#include "../design_window_fixture.h"
#include "flange/reports/blindreport.h"
#include "kit/formattext.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/picturebox.h"
#include "report_fixture.h"

namespace {

class BlindReport : public flangeui_test::DesignWindow {
 protected:
  void SetUp() override { QFile::remove(kit::PagePrinter::pdfOverride()); }
  void TearDown() override {
    if (auto* out = button("asmeout1", "Command1")) testkit::click(out);
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
  // The worked case entered and executed, the matching blind opened and
  // executed; its Print button.
  QPushButton* blindReady(const char* worked, const char* code, const char* facing) {
    enter(hand::byName(worked), code, facing);
    if (!execute()) return nullptr;
    testkit::click(button("asmeout1", "Command3"));
    testkit::click(button("blindflange", "Command2"));
    return button("blindflange", "Command3");
  }
  static QString blindCaption(const char* name) {
    QWidget* c = kit::control(kit::Forms::find(QStringLiteral("blindflange")), name);
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    return qobject_cast<QLabel*>(c)->text();
  }
};

struct BlindCase {
  const char *name, *worked, *code, *facing, *faceType;
};

class BlindReportPages : public BlindReport, public testing::WithParamInterface<BlindCase> {};

TEST_P(BlindReportPages, PageTwoHoldsTheFlangeAndTheBlindWithPictures) {
  const BlindCase& c = GetParam();
  QPushButton* print = blindReady(c.worked, c.code, c.facing);
  ASSERT_TRUE(print && print->isEnabled()) << c.name;
  testkit::resetMessages();
  testkit::click(print);
  testkit::flushDeletes();
  for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
  const QString pdf = kit::PagePrinter::pdfOverride();
  ASSERT_TRUE(QFile::exists(pdf));
  testkit::savePdfPages(pdf, QStringLiteral("blind_report_") + QString::fromLatin1(c.name), 60);
  const QStringList p = rep::pages(pdf);
  ASSERT_EQ(p.size(), 2);
  rep::expectInOrder(p[0], {"INTERMEDIATE DESIGN DATA:", "End", "Page 1 of 2"});
  const bool pd = std::strcmp(c.code, "Opt5500") == 0;
  QStringList rows = {"FLANGE GEOMETRY:", "BOLTING:", "GASKET DATA:", "ALLOWABLE STRESSES:", "____",
                      pd ? "MATCHING BLIND DESIGNED TO PD 5500"
                         : "MATCHING BLIND DESIGNED TO ASME VIII Div. 1 Section UG-34",
                      "REFERENCE DATA FROM MATING FLANGE:"};
  rows << blindCaption("Label10") + blindCaption("Label17") + QStringLiteral(" ") + blindCaption("Label24")
       << QStringLiteral("Face Type: ") + QString::fromLatin1(c.faceType)
       << blindCaption("Label15") + blindCaption("Label22") + QStringLiteral(" ") + blindCaption("Label28")
       << QStringLiteral("SPECIFIC DATA FOR FLANGE:")
       << blindCaption("Label33") + blindCaption("Text1") + QStringLiteral(" ") + blindCaption("Label37")
       << QStringLiteral("RESULTS:")
       << QStringLiteral("Mating Flange") + blindCaption("Label47") + QStringLiteral(" ") + blindCaption("Label48") +
              QStringLiteral(" (for reference)");
  if (!pd) rows << QStringLiteral("t (amb) =") + blindCaption("ambthk") << QStringLiteral("t (oper) =");
  rows << QStringLiteral("t (design) =") + blindCaption("Label58") + QStringLiteral(" ") + blindCaption("Label59") +
              QStringLiteral(" (overall thk.)")
       << QStringLiteral("tmin =") + blindCaption("Label61") + QStringLiteral(" ") + blindCaption("Label62") +
              QStringLiteral(" (at ring / undercut)")
       << QStringLiteral("Page 2 of 2");
  rep::expectInOrder(p[1], rows);
  const QString two = rep::squeeze(p[1]);
  EXPECT_EQ(two.count(QStringLiteral("Page 2 of 2")), 1);
  for (const char* absent : {"INTERMEDIATE DESIGN DATA:", "Page 1", "End"})
    EXPECT_FALSE(two.contains(QString::fromLatin1(absent))) << absent;
  if (pd)
    for (const char* absent : {"t (amb)", "t (oper)", "Joint Efficiency", "UG-34"})
      EXPECT_FALSE(two.contains(QString::fromLatin1(absent))) << absent;
  else
    EXPECT_TRUE(two.contains(QStringLiteral("Joint Efficiency 1.0")));
  EXPECT_FALSE(kit::printer().isPrinting());
}

INSTANTIATE_TEST_SUITE_P(
    Blind, BlindReportPages,
    testing::Values(BlindCase{"RaisedFace", "GoldenWeldNeck", "Optasme", "Optrfflat", "Raised Face"},
                    BlindCase{"SpiralWound", "GoldenWeldNeck", "Optasme", "Optrfsw", "Raised Face"},
                    BlindCase{"RingJoint", "GoldenWeldNeck", "Optasme", "Optrtj", "Ring Type Joint"},
                    BlindCase{"FlatFace", "FlatPlate", "Optasme", "Optflatf", "Flat Face"},
                    BlindCase{"Pd5500", "GoldenWeldNeck", "Opt5500", "Optrfflat", "Raised Face"}),
    [](const testing::TestParamInfo<BlindCase>& i) { return std::string(i.param.name); });

// An input change after Execute closes the flange results and the matching
// blind with them, its Print gone; the flange's Execute and the blind's
// Execute bring it back, and a change of the blind's own input takes it out
// of use.
TEST_F(BlindReport, PrintGoesWithAnInputChangeUntilBothExecutes) {
  QPushButton* print = blindReady("GoldenWeldNeck", "Optasme", "Optrfflat");
  ASSERT_TRUE(print && print->isEnabled());
  type("Textp", QStringLiteral("310"));
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("blindflange"));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_EQ(w->cell(QStringLiteral("Textp"))->text(), QStringLiteral("310"));
  ASSERT_TRUE(execute());
  testkit::click(button("asmeout1", "Command3"));
  testkit::click(button("blindflange", "Command2"));
  print = button("blindflange", "Command3");
  EXPECT_TRUE(print->isEnabled());
  testkit::type(kit::control<QLineEdit>(kit::Forms::find(QStringLiteral("blindflange")), "Text3"),
                QStringLiteral("0.1"));
  EXPECT_FALSE(print->isEnabled());
}

// The joint efficiency E (UG-34) is the blind's own: typed for one flange it
// stays while that flange comes back (Return, then Matching Blind again; or
// the flange executed again, nothing changed; the other cells start from the
// flange again) and starts from 1.0 for another flange, whether the flange
// changed by a cell or by its code, with a word where the code takes an E.
TEST_F(BlindReport, TypedJointEfficiencyStaysWithItsFlangeOnly) {
  QPushButton* print = blindReady("GoldenWeldNeck", "Optasme", "Optrfflat");
  ASSERT_TRUE(print && print->isEnabled());
  kit::Form* blind = kit::Forms::find(QStringLiteral("blindflange"));
  auto* e = kit::control<QLineEdit>(blind, "Text4");
  const QString one = blindCaption("Label58");
  testkit::type(e, QStringLiteral("0.85"));
  testkit::type(kit::control<QLineEdit>(blind, "Text1"), QStringLiteral("15000"));
  testkit::click(button("blindflange", "Command2"));
  const QString welded = blindCaption("Label58");
  EXPECT_GT(kit::Val(welded), kit::Val(one));
  testkit::click(button("blindflange", "Command1"));
  ASSERT_FALSE(blind->isVisible());

  testkit::click(button("asmeout1", "Command3"));
  ASSERT_TRUE(blind->isVisible());
  EXPECT_EQ(e->text(), QStringLiteral("0.85"));
  EXPECT_NE(blindCaption("Text1"), QStringLiteral("15000"));  // the flange's allowable again
  testkit::type(kit::control<QLineEdit>(blind, "Text1"), QStringLiteral("15000"));
  testkit::click(button("blindflange", "Command2"));
  EXPECT_EQ(blindCaption("Label58"), welded);

  // Execute of the same flange, nothing changed: the blind window went with
  // the results and comes back with the E typed, without a word.
  testkit::click(button("blindflange", "Command1"));
  testkit::resetMessages();
  ASSERT_TRUE(execute());
  const kit::Form* left = kit::Forms::find(QStringLiteral("blindflange"));
  EXPECT_FALSE(left && left->isVisible());
  testkit::click(button("asmeout1", "Command3"));
  blind = kit::Forms::find(QStringLiteral("blindflange"));
  ASSERT_TRUE(blind && blind->isVisible());
  e = kit::control<QLineEdit>(blind, "Text4");
  EXPECT_EQ(e->text(), QStringLiteral("0.85"));
  EXPECT_TRUE(testkit::messages().empty());
  testkit::type(kit::control<QLineEdit>(blind, "Text1"), QStringLiteral("15000"));
  testkit::click(button("blindflange", "Command2"));
  // UG-34 with the reference data shown (G 13.888 in., W 2.12393e5 lbf, hG
  // 3.056 in.) at bolting-up: t = G sqrt(1.9 W hG / (S E G^3)) + ca = 13.888
  // sqrt(1.9 x 212393 x 3.056 / (15000 x 0.85 x 13.888^3)) + 0.0625 = 2.70
  // in., over the operating 2.05 in.
  EXPECT_EQ(blindCaption("Label58"), QStringLiteral(" 2.70"));
  EXPECT_EQ(blindCaption("Label58"), welded);
  testkit::click(button("blindflange", "Command3"));
  testkit::flushDeletes();
  const QStringList pages = rep::pages(kit::PagePrinter::pdfOverride());
  ASSERT_EQ(pages.size(), 2);
  rep::expectInOrder(pages[1], {"Joint Efficiency 0.85", QStringLiteral("t (design) =") + welded});

  const struct {
    const char* what;
    std::function<void()> change;
    bool asme;
  } others[] = {
      {"a cell", [this] { type("Textp", QStringLiteral("310")); }, true},
      {"the code", [this] { click("Opt5500"); }, false},
  };
  for (const auto& o : others) {
    SCOPED_TRACE(o.what);
    o.change();
    ASSERT_TRUE(execute());
    testkit::resetMessages();
    testkit::click(button("asmeout1", "Command3"));
    blind = kit::Forms::find(QStringLiteral("blindflange"));
    ASSERT_TRUE(blind && blind->isVisible());
    e = kit::control<QLineEdit>(blind, "Text4");
    EXPECT_EQ(e->text(), QStringLiteral("1.0"));
    EXPECT_EQ(e->isEnabled(), o.asme);
    if (o.asme) {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages().front().text.toStdString(),
                "The joint efficiency E typed for the flange handed over before, 0.85, is not taken for this "
                "flange: E is 1.0 again. Type the blind's E before Execute.");
      testkit::type(e, QStringLiteral("0.7"));
    } else {
      EXPECT_TRUE(testkit::messages().empty());  // PD 5500 takes no E
    }
  }
}

// The blind's allowables are code allowables: 200,000 psi (20,000 typed ten
// times over) gave half the thickness; it is refused naming the field, the
// cursor in it and no thickness shown, as is a creep-range 8,700 psi typed
// 87,000; VIII-1's 52.9 ksi (Alloy 718 at ST/3.5) and 5 ksi are calculated.
TEST_F(BlindReport, AllowableTenTimesOverIsRefusedNamingTheField) {
  QPushButton* print = blindReady("GoldenWeldNeck", "Optasme", "Optrfflat");
  ASSERT_TRUE(print && print->isEnabled());
  kit::Form* blind = kit::Forms::find(QStringLiteral("blindflange"));
  const struct {
    const char* field;
    const char* text;
    const char* message;
  } cases[] = {
      {"Text1", "200000", "Fatal Error - Allw. Stress, Amb.: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"Text2", "175000", "Fatal Error - Allw. Stress, Oper.: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"Text2", "87000", "Fatal Error - Allw. Stress, Oper.: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"Text1", "52900", ""},
      {"Text2", "5000", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.text);
    testkit::type(kit::control<QLineEdit>(blind, "Text1"), QStringLiteral("20000"));
    testkit::type(kit::control<QLineEdit>(blind, "Text2"), QStringLiteral("17500"));
    auto* field = kit::control<QLineEdit>(blind, c.field);
    testkit::type(field, QString::fromLatin1(c.text));
    testkit::resetMessages();
    testkit::click(button("blindflange", "Command2"));
    if (*c.message) {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages()[0].text.toStdString(), c.message);
      EXPECT_EQ(blind->focusWidget(), field);
      EXPECT_EQ(blindCaption("Label58"), QStringLiteral("0"));
    } else {
      EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
      EXPECT_NE(blindCaption("Label58"), QStringLiteral("0"));
    }
  }
}

// The blind window shows the drawing of the mating flange's facing, one
// picture at a time, each drawn; the page prints the same drawing.
TEST_F(BlindReport, WindowDrawsTheFacingWithPictures) {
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
      EXPECT_NEAR(box->widthTwips(), 3975, 30) << p;
    }
    testkit::savePng(b, QStringLiteral("blindflange_") + QString::fromLatin1(facing));
    auto* shown = b->findChild<kit::PictureBox*>(QString::fromLatin1(picture));
    testkit::savePng(shown, QStringLiteral("blind_picture_") + QString::fromLatin1(picture));
    drawn << shown->image();
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
  ASSERT_EQ(drawn.size(), 3);
  EXPECT_NE(drawn[0], drawn[1]);
  EXPECT_NE(drawn[1], drawn[2]);
  EXPECT_NE(drawn[0], drawn[2]);
}

// A full-face flange printed from the windows: the report reads the design
// window and the Appendix Y captions; the empty imposed-load cells are
// filled with "0.0" and the results stay current (Print stays in use).
TEST_F(BlindReport, FullFaceReportFromTheWindowsFillsEmptyLoadsWithPictures) {
  enter(hand::byName("FullFaceWeldNeck"));
  type("Textfo", QString());
  ASSERT_TRUE(execute());
  QPushButton* print = button("asmeout1", "Command4");
  ASSERT_TRUE(print && print->isEnabled());
  testkit::resetMessages();
  testkit::click(print);
  auto* p = kit::Forms::find(QStringLiteral("copyplots"));
  ASSERT_TRUE(p && p->isVisible());
  testkit::click(p->findChild<QPushButton*>(QStringLiteral("Command1")));
  testkit::flushDeletes();
  EXPECT_TRUE(testkit::messages().empty());
  const QString pdf = kit::PagePrinter::pdfOverride();
  ASSERT_TRUE(QFile::exists(pdf));
  testkit::savePdfPages(pdf, QStringLiteral("fullface_from_windows"), 60);
  const QString shown = kit::control<QLabel>(kit::Forms::find(QStringLiteral("asmeout1")), "lblshop")->text();
  rep::expectInOrder(rep::pages(pdf).value(0),
                     {"FLANGE DESIGN TO ASME VIII Div. 1 Appendix Y (2013)", "Weld neck, Full face, Category:",
                      "Ax. Force = 0.0 lbf.", "STRESSES:",
                      QStringLiteral("Hub Stress ") + kit::FormatText(shown, QStringLiteral(" ######.0")), "End",
                      "Page 1 of 1"});
  EXPECT_EQ(w->cell(QStringLiteral("Textfo"))->text(), QStringLiteral("0.0"));
  EXPECT_TRUE(print->isEnabled());
}

// The page takes the picture of the facing option: ring joint, either raised
// face, flat face.
TEST(BlindReportPicture, ChosenByTheFacingOption) {
  const std::pair<const char*, const char*> cases[] = {
      {"Optrtj", "Picrtj"}, {"Optrfflat", "Picrf"}, {"Optrfsw", "Picrf"}, {"Optflatf", "Picff"}};
  for (const auto& [facing, picture] : cases) {
    flange::SheetSource src;
    src.options = {QString::fromLatin1(facing), QStringLiteral("Optasme")};
    QStringList asked;
    flange::printblind([](const QString& n) { return n; }, src, [&](const QString& n) {
      asked << n;
      return nullptr;
    });
    EXPECT_EQ(asked, QStringList{QString::fromLatin1(picture)}) << facing;
    EXPECT_FALSE(kit::printer().isPrinting());
  }
}

}  // namespace
