// Pressure elongation: golden cases from hand/elongation.py caption for
// caption, the seven checks, the strain pattern switch, and the window driven
// from the menu's units push with typed input.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "kit/val.h"
#include "app/formmain.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcelong.h"
#include "quickcalc/qcalcelongcalc.h"
#include "quickcalc/varicalcs.h"
#include "sliptable.h"
#include "fillwalk.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using quickcalc::ElongEntry;

TEST(Elongation, GoldenCasesCaptionForCaption) {
  struct Case {
    ElongEntry e;
    bool si, outside;
    const char *strain, *elong;
  };
  const Case cases[] = {
      {{323.9, 9.53, 200000, 0.3, 100}, true, false, ".16e-3", " 15.994"},
      {{1219, 35, 200000, 0.3, 500}, true, false, ".821e-3", " 82.071"},
      {{1219, 35, 200000, 0.3, 500}, true, true, ".871e-3", " 87.071"},
      {{47.992, 1.37795, 29.0076, 0.3, 7251.9}, false, false, ".821e-3", " .985"},
      {{47.992, 1.37795, 29.0076, 0.3, 7251.9}, false, true, ".871e-3", " 1.045"},
      {{100, 50, 200000, 0.3, 100}, true, false, ".e+0", " .000"},  // wall exactly Do/2 passes: d = 0
      // thin wall: e = 0.2 x 1000 x 2.5 / (2 x 1 x 200000) = 0.00125, five decimals above 0.001
      {{1002, 1, 200000, 0.3, 25}, true, false, " .00125", " 125.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.e.Do << " x " << c.e.t << (c.outside ? " outside" : " inside"));
    const auto r = quickcalc::qcalcelongCalc(quickcalc::elongInput(c.e, c.si, c.outside));
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const auto s = quickcalc::qcalcelongCaptions(r);
    EXPECT_EQ(s.text("qcalcelong", "Label15"), c.strain);
    EXPECT_EQ(s.text("qcalcelong", "Label18"), c.elong);
  }
}

TEST(Elongation, ChecksInOrderWithTheirField) {
  struct Case {
    ElongEntry e;
    const char *message, *focus;
  };
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, "Pipe outside dia. <= 0", "Text1"},
      {{-10, 1, 200000, 0.3, 10}, "Pipe outside dia. <= 0", "Text1"},
      {{100, 0, 200000, 0.3, 10}, "Pipe wall thk <= 0", "Text2"},
      {{100, 50.01, 200000, 0.3, 10}, "the wall must be less than half the outside diameter.", "Text2"},
      {{100, 5, 0, 0.3, 10}, "Young's Modulus <= 0", "Text3"},
      {{100, 5, 200000, 0.2, 10}, "Poisson's Ratio <= 0.2", "Text4"},
      {{100, 5, 200000, 0.4, 10}, "Poisson's Ratio >= 0.4", "Text4"},
      {{100, 5, 200000, 0.3, 0}, "Pressure <= 0", "Text5"},
      {{1e308, 1e307, 1e-300, 0.3, 1e308}, "Values too large", "Text1"},
  };
  for (const Case& c : cases) {
    const auto r = quickcalc::qcalcelongCalc(quickcalc::elongInput(c.e, true, false));
    EXPECT_EQ(r.fatal, QStringLiteral("Input error detected - ") + c.message);
    EXPECT_EQ(r.focus, c.focus);
  }
}

// The strain is elastic: a wall so thin that the hoop stress P d / 2t passes
// the range table's top stress (1300 MPa, 188549 psi) is refused naming the
// wall, in the window's units; at 1297 MPa (hand/elongation.py) the result
// shows, the elongation too wide for its box in exponent form.
TEST(Elongation, AWallPastAnyPipeMetalIsRefusedNamingTheWall) {
  struct Case {
    ElongEntry e;
    bool si;
    const char* limit;  // "" when calculated
  };
  const Case cases[] = {
      {{323.9, 1e-300, 200000, 0.3, 100}, true, "1300 MPa"},
      {{12.75, 1e-300, 29, 0.3, 1450}, false, "188549 psi"},
      // 1000 x 1 mm at 26.1 bar: 998 x 2.61 / 2 = 1302.4 MPa.
      {{1000, 1, 100, 0.21, 26.1}, true, "1300 MPa"},
      {{1000, 1, 100, 0.21, 26}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.e.t << " " << c.e.P);
    const auto r = quickcalc::qcalcelongCalc(quickcalc::elongInput(c.e, c.si, false));
    if (*c.limit == 0) {
      ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
      EXPECT_FALSE(r.overstressed);
      const auto s = quickcalc::qcalcelongCaptions(r);
      EXPECT_EQ(s.text("qcalcelong", "Label15"), " 3.76246");
      EXPECT_EQ(s.text("qcalcelong", "Label18"), " 3.76e+05");  // 376246 mm
      continue;
    }
    EXPECT_EQ(r.fatal, QStringLiteral("Input error detected - Wall Thickness t too thin: the hoop stress P.d/2t "
                                      "exceeds %1, more than any pipe metal carries")
                           .arg(QString::fromLatin1(c.limit)));
    EXPECT_EQ(r.focus, "Text2");
    EXPECT_TRUE(r.overstressed);
  }
}

class ElongWindow : public testing::Test {
 protected:
  void open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    menu = kit::form<Varicalcs>();
    menu->show();
    testkit::click(menu->Command6);
    w = kit::Forms::find<qcalcelong>();
    ASSERT_NE(w, nullptr);
    testkit::resetMessages();
  }
  void typeAll(const char* a, const char* b, const char* c, const char* d, const char* e) {
    testkit::type(w->Text1, a);
    testkit::type(w->Text2, b);
    testkit::type(w->Text3, c);
    testkit::type(w->Text4, d);
    testkit::type(w->Text5, e);
  }
  Varicalcs* menu = nullptr;
  qcalcelong* w = nullptr;
};

TEST_F(ElongWindow, SiGoldenFromTypedInputThenOptionClearsWithPictures) {
  open("si");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Label11->text(), "bar G");
  EXPECT_TRUE(w->Option2->value());
  typeAll("323.9", "9.53", "200000", "0.3", "100");
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label18->text(), " 15.994");
  EXPECT_EQ(w->Label15->text(), ".16e-3");
  testkit::savePng(w, "qcalcelong_si");
  testkit::click(w->Option1);
  EXPECT_EQ(w->Label18->text(), "0.0");
  testkit::expectHeardAndLegible();
}

// The push converts the typed pipe (47.992 in. x 25.4 = 1218.9968 mm,
// 7251.9 psi / 14.5038 = 500 bar) and clears the elongation.
TEST_F(ElongWindow, EnglishGoldenAndAPushConvertsTheWindowWithPictures) {
  open("eng");
  EXPECT_EQ(w->Label10->text(), "10^6 psi");
  typeAll("47.992", "1.37795", "29.0076", "0.3", "7251.9");
  testkit::click(w->Command1);
  EXPECT_EQ(w->Label18->text(), " .985");
  testkit::savePng(w, "qcalcelong_eng");
  testkit::click(menu->Optsi);
  EXPECT_TRUE(testkit::showsValue(w->Text1->text(), 1218.9968)) << w->Text1->text().toStdString();
  EXPECT_TRUE(testkit::showsValue(w->Text5->text(), 500)) << w->Text5->text().toStdString();
  EXPECT_EQ(w->Text4->text(), "0.3");
  EXPECT_EQ(w->Label18->text(), "0.0");
  EXPECT_EQ(w->Label17->text(), "Elongation of a 100m length of pipe         = ");
}

TEST_F(ElongWindow, RefusalKeepsResultsAndShowsTheCriticalBox) {
  open("si");
  typeAll("323.9", "9.53", "200000", "0.3", "100");
  testkit::click(w->Command1);
  testkit::type(w->Text4, "0.4");
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Input error detected - Poisson's Ratio >= 0.4");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(w->Label18->text(), "0.0");  // cleared by the edit, not by the refusal
  testkit::type(w->Text1, "12a");
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Outside Diameter Do (1 <= value <= 5000 mm).");
  EXPECT_EQ(w->Text1->text(), "12");
}

// A wall of 1e-300 mm once showed a strain of 303 digits with no message.
// Typed, it is refused naming the wall, the cursor in it, no result shown;
// a wall that the fields' ranges refuse is named by its range first.
TEST_F(ElongWindow, AWallOf1eMinus300IsRefusedNotShown) {
  open("si");
  typeAll("323.9", "1e-300", "200000", "0.3", "100");
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Input error detected - Wall Thickness t too thin: the hoop stress P.d/2t exceeds 1300 MPa, more than "
            "any pipe metal carries");
  EXPECT_EQ(w->focusWidget(), w->Text2);
  EXPECT_EQ(w->Label15->text(), "0.0");
  EXPECT_EQ(w->Label18->text(), "0.0");
  testkit::resetMessages();
  testkit::type(w->Text5, "1e300");
  testkit::click(w->Command1);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.startsWith("Fatal Error - ")) << testkit::messages()[0].text.toStdString();
  EXPECT_EQ(w->focusWidget(), w->Text5);
  // Mended, the wall gives its strain.
  testkit::resetMessages();
  testkit::type(w->Text2, "9.53");
  testkit::type(w->Text5, "100");
  testkit::click(w->Command1);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Label18->text(), " 15.994");
}

// The diameter and the wall weighed against each other: a diameter no pipe
// has is named by its band, not blamed on the wall; else the one of the two
// typed last is named, the cursor in it, and no result is shown.
TEST_F(ElongWindow, ADiameterAndAWallThatLeaveNoBoreNameTheOneTypedLast) {
  struct Case {
    const char* units;
    QLineEdit* qcalcelong::*field;
    const char *typed, *message;
  };
  const Case cases[] = {
      {"si", &qcalcelong::Text1, "1e-300",
       "Fatal Error - Outside Diameter Do: value out of range (1 <= value <= 5000 mm)."},
      {"eng", &qcalcelong::Text1, "1e-300",
       "Fatal Error - Outside Diameter Do: value out of range (0.0393701 <= value <= 196.85 in.)."},
      {"si", &qcalcelong::Text1, "15",
       "Input error detected - Outside Diameter Do: the wall must be less than half the outside diameter."},
      {"si", &qcalcelong::Text2, "200",
       "Input error detected - Wall Thickness t: the wall must be less than half the outside diameter."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.units) + " " + c.typed);
    open(c.units);
    if (*c.units == 's') typeAll("323.9", "9.53", "200000", "0.3", "100");
    else typeAll("47.992", "1.37795", "29.0076", "0.3", "7251.9");
    testkit::click(w->Command1);
    ASSERT_TRUE(testkit::messages().empty());
    testkit::type(w->*c.field, QString::fromLatin1(c.typed));
    testkit::click(w->Command1);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    EXPECT_EQ(w->Label18->text(), "0.0");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// Near the edge of the stresses a pipe metal carries (1297 MPa on a 250 MPa
// plastic), the elongation of 150498 mm shows whole in exponent form.
TEST_F(ElongWindow, AnElongationWiderThanItsBoxShowsInExponentFormPictures) {
  open("si");
  // E at the floor of the band that serves plastic pipe, 250 MPa.
  typeAll("1000", "1", "250", "0.21", "26");
  testkit::click(w->Command1);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Label15->text(), " 1.50498");
  EXPECT_EQ(w->Label18->text(), " 1.50e+05");
  EXPECT_LE(w->Label18->fontMetrics().horizontalAdvance(w->Label18->text()), w->Label18->contentsRect().width());
  testkit::savePng(w, "qcalcelong_exponent");
}

// Every field of the worked cases (the SI and English golden cases) typed at
// a tenth, ten times and a thousand times: where no real design lies the
// slip is refused naming the field; the window's own refusals name the
// fields in their own words ("Pipe wall thk <= 0", "Poisson's Ratio <= 0.2").
TEST_F(ElongWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow si[] = {
      {"Text1", kTenth | kTenTimes, "32.4 mm: NPS 1 (33.4 mm); 3.2 m water mains; no pipe of 324 m",
       "Pipe outside dia."},
      {"Text2", kTenth | kTenTimes, "0.95 mm tube; 95 mm Chapter IX heavy wall; 9.5 m is more than half Do",
       "Pipe wall thk"},
      {"Text3", kTenth, "20 GPa: GRP (10 to 25 GPa); no material has 2,000 GPa", "Young's Modulus"},
      {"Text4", kNowhere, "the window takes 0.2 < nu < 0.4: metals 0.26 to 0.35, PVC 0.38", "Poisson's Ratio"},
      {"Text5", kTenth | kTenTimes, "10 bar; 1,000 bar Chapter IX; no pipe holds 100,000 bar", "Pressure"},
  };
  const SlipRow eng[] = {
      {"Text1", kTenth, "4.8 in.: NPS 4 to 5; no pipe is 40 ft across", "Pipe outside dia."},
      {"Text2", kTenth | kTenTimes, "0.14 in. tube; 13.8 in. forged heavy wall; 115 ft is more than half Do",
       "Pipe wall thk"},
      {"Text3", kTenth, "2.9 x 10^6 psi: GRP; no material has 290 x 10^6 psi", "Young's Modulus"},
      {"Text4", kNowhere, "the window takes 0.2 < nu < 0.4", "Poisson's Ratio"},
      {"Text5", kTenth | kTenTimes, "725 psi; 72,519 psi (5,000 bar) Chapter IX waterjet tubing; none at 7 million psi",
       "Pressure"},
  };
  const struct {
    const char* units;
    const char* typed[5];
    std::span<const SlipRow> rows;
  } cases[] = {
      {"si", {"323.9", "9.53", "200000", "0.3", "100"}, si},
      {"eng", {"47.992", "1.37795", "29.0076", "0.3", "7251.9"}, eng},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    open(c.units);
    const auto typeWorked = [&] { typeAll(c.typed[0], c.typed[1], c.typed[2], c.typed[3], c.typed[4]); };
    checkSlips({w, *c.units == 's', typeWorked, [this] { click(w->Command1); }}, c.rows);
    kit::Forms::unloadAll();  // the next case's units load afresh
    testkit::flushDeletes();
  }
}

// The band and the window's own check agree on Poisson's ratio, so the
// refusal states what the window takes; PVC's 0.38 and the metals' 0.26 to
// 0.35 are calculated, with plastic pipe's modulus.
TEST_F(ElongWindow, PoissonsRatioBandAgreesWithTheOwnCheckAndPlasticPipeIsTaken) {
  open("si");
  for (const char* nu : {"0.21", "0.26", "0.3", "0.35", "0.38", "0.39"}) {
    SCOPED_TRACE(nu);
    typeAll("110", "10", "3000", nu, "16");  // PVC-U PN 16, 110 x 10 mm
    EXPECT_FALSE(kit::checkFieldRange(w->Text4, true).has_value());
    testkit::resetMessages();
    testkit::click(w->Command1);
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
    EXPECT_NE(w->Label18->text(), "0.0");
  }
  for (const char* nu : {"0.2", "0.4", "0.03", "3"}) {
    SCOPED_TRACE(nu);
    testkit::type(w->Text4, nu);
    const auto refused = kit::checkFieldRange(w->Text4, true);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->message, "Fatal Error - Poisson's Ratio \u03BD: value out of range (0.2 < value < 0.4).");
  }
}

}  // namespace
