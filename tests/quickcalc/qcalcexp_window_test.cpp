// The thermal expansion window through real input: typed temperatures, a
// clicked material, Execute; its messages; the hand-back to fake callers for
// every tag; the closing rules.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/qcalcexpcalc.h"
#include "realkeys.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// Callers as their windows hold the hand-back's fields.
class FakeSkirt : public kit::Form {
 public:
  static constexpr const char* kName = "qcalcskirt";
  FakeSkirt() : kit::Form(QString::fromLatin1(kName)) {
    kit::build(this, {{"Label15", kit::Kind::Label, "yes", 0, 0, 600, 300, {}, &Label15},
                      {"Label16", kit::Kind::Label, "", 0, 300, 600, 300, {}, &Label16},
                      {"Label17", kit::Kind::Label, "", 0, 600, 600, 300, {}, &Label17},
                      {"Label18", kit::Kind::Label, "waiting", 0, 900, 600, 300, {}, &Label18},
                      {"heighth", kit::Kind::Field, "2500", 0, 1200, 600, 300, {}, &heighth},
                      // The temperatures it asked for, SI: ambient and average.
                      {"ambt", kit::Kind::Field, "20", 0, 1500, 600, 300, {}},
                      {"Label12", kit::Kind::Label, "400", 0, 1800, 600, 300, {}}});
    kit::declareUnitSystem(this, [] { return true; });
  }
  QLabel *Label15, *Label16, *Label17, *Label18;
  QLineEdit* heighth;
};

class FakeJacket : public kit::Form {
 public:
  static constexpr const char* kName = "jacketpipe";
  FakeJacket() : kit::Form(QString::fromLatin1(kName)) {
    kit::build(this, {{"Label30", kit::Kind::Label, "", 0, 0, 600, 300, {}, &Label30},
                      {"exratejin", kit::Kind::Field, "", 0, 300, 600, 300, {}, &exratejin},
                      {"exratecin", kit::Kind::Field, "", 0, 600, 600, 300, {}, &exratecin},
                      {"Frame5", kit::Kind::Frame, "", 0, 900, 600, 300, {}, &Frame5},
                      // The temperatures it asks with, English.
                      {"ambtempin", kit::Kind::Field, "70", 0, 1200, 600, 300, {}},
                      {"tempjin", kit::Kind::Field, "-100", 0, 1500, 600, 300, {}},
                      {"tempcin", kit::Kind::Field, "500", 0, 1800, 600, 300, {}}});
    kit::declareUnitSystem(this, [] { return false; });
  }
  QLabel* Label30;
  QLineEdit *exratejin, *exratecin;
  QWidget* Frame5;
};

class FakeLoop : public kit::Form {
 public:
  static constexpr const char* kName = "Pipeloop";
  FakeLoop() : kit::Form(QString::fromLatin1(kName)) {
    kit::build(this, {{"Material", kit::Kind::Label, "", 0, 0, 600, 300, {}, &Material},
                      {"expansion", kit::Kind::Field, "", 0, 300, 600, 300, {}, &expansion},
                      // The temperatures it asks with, English.
                      {"basetemp", kit::Kind::Field, "70", 0, 600, 600, 300, {}},
                      {"Optemp", kit::Kind::Field, "500", 0, 900, 600, 300, {}}});
    kit::declareUnitSystem(this, [] { return false; });
  }
  QLabel* Material;
  QLineEdit* expansion;
};

class QcalcexpWindow : public testing::Test {
 protected:
  qcalcexp* open(const char* units, const char* from = " ") {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    app::mainMenu()->setExpfrom(QString::fromLatin1(from));
    w = kit::form<qcalcexp>();
    w->show();
    testkit::resetMessages();
    return w;
  }
  // What a user does: type both temperatures, click a material, Execute.
  void run(const char* base, const char* design, int materialRow = 0) {
    testkit::type(w->basetemp, QString::fromLatin1(base));
    testkit::type(w->destemp, QString::fromLatin1(design));
    if (materialRow >= 0) testkit::clickRow(w->matlist, materialRow);
    testkit::click(w->Execute);
  }
  std::vector<QString> texts() const {
    std::vector<QString> out;
    for (const auto& m : testkit::messages()) out.push_back(m.text);
    return out;
  }
  qcalcexp* w = nullptr;
};

TEST_F(QcalcexpWindow, LoadsInTheMenuUnitsWithTheNineGroupsWithPictures) {
  open("si");
  EXPECT_EQ(w->windowTitle(), "Thermal Expansion");
  EXPECT_TRUE(w->Optsi->value());
  EXPECT_FALSE(w->Opteng->value());
  EXPECT_EQ(w->Label5->text(), "Deg. C.");
  EXPECT_EQ(w->Label8->text(), "mm. per 100m.");
  ASSERT_EQ(w->matlist->count(), 9);
  EXPECT_TRUE(w->matlist->item(6)->text().startsWith("25Cr-20Ni Stainless Steel"));
  EXPECT_EQ(w->matlist->listIndex(), -1);
  EXPECT_EQ(w->basetemp->text(), "0.0");
  EXPECT_EQ(w->destemp->accessibleName(), "DesignTemperature");
  EXPECT_EQ(w->basetemp->accessibleName(), "Base Temperature");
  testkit::savePng(w, "qcalcexp_si_loaded");
}

TEST_F(QcalcexpWindow, GoldenLookupsFromTypedInputWithPictures) {
  struct Case {
    const char* units;
    const char *base, *design, *netexp, *linexp, *rate, *label7;
  };
  const Case cases[] = {
      {"si", "20", "250", "289.0333", "2.8903e-3", " 1.25667e-5", "Lin. Thermal Expansion"},
      {"eng", "70", "500", "3.6200", "3.0167e-3", " 7.0155e-6", "Lin. Thermal Expansion"},
      {"eng", "70", "-100", "-1.1500", "-9.5833e-4", " -5.63725e-6", "Lin. Thermal Contraction"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    open(c.units);
    run(c.base, c.design);
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(w->netexp->text(), c.netexp);
    EXPECT_EQ(w->linexp->text(), c.linexp);
    EXPECT_EQ(w->unitexptext->text(), c.rate);
    EXPECT_EQ(w->Label7->text(), c.label7);
    // Heard as shown: the caption beside each value ("Contraction" for a
    // contraction), the value, its unit.
    const auto shown = [](const QLabel* l) { return l->text().simplified(); };
    EXPECT_EQ(kit::heardText(w->netexp).toStdString(),
              (shown(w->Label7) + QLatin1Char(' ') + c.netexp + QLatin1Char(' ') + shown(w->Label8)).toStdString());
    EXPECT_EQ(kit::heardText(w->linexp).toStdString(),
              (shown(w->Label9) + QLatin1Char(' ') + c.linexp + QLatin1Char(' ') + shown(w->Label10)).toStdString());
    EXPECT_TRUE(w->isVisible());  // no caller: the results stay on screen
    if (QString::fromLatin1(c.units) == "si") {
      EXPECT_EQ(w->result->text(), " 3.454");
      EXPECT_EQ(w->resultb->text(), " -.014");
      testkit::savePng(w, "qcalcexp_si_result");
    } else if (QString::fromLatin1(c.design) == "-100") {
      testkit::savePng(w, "qcalcexp_eng_contraction");
    }
    kit::Forms::unloadAll();
  }
  testkit::expectHeardAndLegible();
}

TEST_F(QcalcexpWindow, MessagesThroughTheWindow) {
  struct Case {
    const char *base, *design;
    int row;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {"70", "70.0", -1, "No temperature gradient."},
      {"70", "500", -1, "Material type not defined."},
      {"", "500", 0, "Temperature not entered."},
      {"-", "500", 0, "Temperature not entered."},
      {"70", "1401", 0, "Fatal Error - DesignTemperature: value out of range (-325 <= value <= 1400 deg F)."},
      {"70", "1400", 0, ""},
      {"0", "500", 6, "Fatal Error - Base Temperature: value out of range (70 <= value <= 1400 deg F)."},
      {"100", "500", 0, ""},
      {"101", "500", 0, "The base temperature is high. Are you sure it is correct ?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.base << " -> " << c.design);
    open("eng");
    run(c.base, c.design, c.row);
    const auto t = texts();
    if (*c.message) {
      ASSERT_EQ(t.size(), 1u);
      EXPECT_EQ(t[0], c.message);
      EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
      EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
    } else {
      EXPECT_TRUE(t.empty());
    }
    kit::Forms::unloadAll();
  }
}

// Keys on a real X server over the question "The base temperature is high.
// Are you sure it is correct ?": Y, Alt+Y, Return or Space pressed with the
// Return on Execute, let go at once or held across it, answer nothing; a key
// pressed once it can be read answers it (Escape: Cancel, nothing calculated).
TEST_F(QcalcexpWindow, RealHeldKeyLeavesTheHighBaseTemperatureQuestionUp) {
  if (const QString why = testkit::realKeysMissing(); !why.isEmpty()) GTEST_SKIP() << why.toStdString();
  open("eng");
  testkit::type(w->basetemp, QStringLiteral("101"));
  testkit::type(w->destemp, QStringLiteral("500"));
  testkit::clickRow(w->matlist, 0);
  kit::setMsgBoxHandler({});
  for (const testkit::KeyOverQuestion& k : testkit::answeringKeys()) {
    SCOPED_TRACE(testkit::describe(k));
    testkit::activate(w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->Execute->setFocus();
    ASSERT_TRUE(testkit::waitUntilReadable(w));
    const testkit::QuestionRun run = testkit::keyOverQuestion(QStringLiteral("Return"), {}, k, QStringLiteral("Escape"));
    testkit::expectAnsweredNothing(run, k, QString::fromLatin1(quickcalc::kExpBaseHigh));
    // As Execute clears it before asking: nothing calculated.
    EXPECT_EQ(w->linexp->text(), "0.0");
  }
  testkit::resetMessages();
}

// A temperature outside its material's table is refused naming the field
// and the table's band in the unit typed; both printed limits typed back are
// taken, and a refusal leaves no result showing (no "0.0", nothing stale).
TEST_F(QcalcexpWindow, TemperatureRefusalsNameTheFieldAndTheMaterialsBand) {
  struct Case {
    const char* units;
    int row;  // material
    const char *base, *design, *message, *low, *high;
  };
  const Case cases[] = {
      // Carbon steel -325 to 1400 F, headed -198 and 760 C in deg C: each
      // heading taken to half a degree, as the headings are rounded.
      {"si", 0, "20", "761", "Fatal Error - DesignTemperature: value out of range (-198.5 <= value <= 760.5 deg C).",
       "-198.5", "760.5"},
      {"si", 0, "-199", "100",
       "Fatal Error - Base Temperature: value out of range (-198.5 <= value <= 760.5 deg C).", "-198.5", "760.5"},
      // Austenitic stainless to 1500 F (816 C), aluminium to 600 F (316 C).
      {"si", 4, "20", "817", "Fatal Error - DesignTemperature: value out of range (-198.5 <= value <= 816.5 deg C).",
       "-198.5", "816.5"},
      {"eng", 8, "70", "601", "Fatal Error - DesignTemperature: value out of range (-325 <= value <= 600 deg F).", "-325",
       "600"},
      // The band of the range table's row is wider (-273.15 to 2000 C): the table's own holds.
      {"si", 7, "20", "-273.15",
       "Fatal Error - DesignTemperature: value out of range (-198.5 <= value <= 538.5 deg C).", "-198.5",
       "538.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    open(c.units);
    run("20", "250", c.row);  // results showing
    ASSERT_TRUE(texts().empty());
    ASSERT_NE(w->linexp->text(), "0.0");
    testkit::resetMessages();
    run(c.base, c.design, -1);
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], c.message);
    const bool design = QString::fromLatin1(c.message).contains("DesignTemperature");
    EXPECT_EQ(w->focusWidget(), design ? w->destemp : w->basetemp);
    for (QWidget* shown : std::initializer_list<QWidget*>{w->netexp, w->linexp})
      EXPECT_EQ(qobject_cast<QLabel*>(shown)->text(), "") << shown->objectName().toStdString();
    EXPECT_EQ(w->unitexptext->text(), "");
    // The printed limits typed back: taken (the base question answered OK).
    for (const char* limit : {c.low, c.high}) {
      testkit::resetMessages();
      if (design) run(c.base[0] == '-' ? "20" : c.base, limit, -1);
      else run(limit, "250", -1);
      for (const QString& t : texts()) EXPECT_FALSE(t.startsWith("Fatal Error")) << limit << ": " << t.toStdString();
    }
    kit::Forms::unloadAll();
  }
}

// The window opens with the cursor in DesignTemperature, its "0.0" selected:
// "350" typed at once is 350 deg C, not "0.0350". From 0 C (32 F) in carbon
// steel, B31.3 Table C-1 in. per 100 ft: at 662 F 5.11 + 12/25 x (5.37 -
// 5.11) = 5.2348, at 32 F -0.32 + 7/25 x (-0.14 + 0.32) = -0.2696; 5.5044 /
// 1200 x 100000 = 458.70 mm per 100 m. A temperature refused puts the
// cursor back in its field, selected, so the next number typed replaces it.
TEST_F(QcalcexpWindow, OpensOnTheDesignTemperatureSelectedSoTypingReplacesItWithPictures) {
  open("si");
  ASSERT_TRUE(QTest::qWaitFor([this] { return w->destemp->hasFocus(); }, 10000));
  EXPECT_EQ(w->destemp->selectedText(), "0.0");
  testkit::savePng(w, "qcalcexp_opens_selected");
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("350"));
  EXPECT_EQ(w->destemp->text(), "350");
  testkit::clickRow(w->matlist, 0);
  testkit::click(w->Execute);
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(w->netexp->text(), "458.7000");

  run("0", "761");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("Fatal Error - DesignTemperature"));
  ASSERT_TRUE(QTest::qWaitFor([this] { return w->destemp->hasFocus(); }, 10000));
  EXPECT_EQ(w->destemp->selectedText(), "761");
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("350"));
  EXPECT_EQ(w->destemp->text(), "350");
}

TEST_F(QcalcexpWindow, BaseQuestionCancelLeavesResultsClearedOkGoesOn) {
  open("eng");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  run("101", "500");
  EXPECT_EQ(w->linexp->text(), "0.0");
  testkit::answerNext(kit::MsgAnswer::Ok);
  testkit::click(w->Execute);
  EXPECT_EQ(w->result->text(), " 3.620");
  EXPECT_NE(w->linexp->text(), "0.0");
}

// The deg C headings of a table's last row (1,500 F as 816 C, 1,000 F as
// 538 C, 600 F as 316 C) read that row, as the code table prints them; from
// 20 C (68 F) B31.3 Table C-1 in. per 100 ft, hand/expansion.py: austenitic
// 18.47 + 0.021, 3.5 Ni 8.41 + 0.015, aluminium 9.03 + 0.028, / 1200 x
// 100,000 mm per 100 m.
TEST_F(QcalcexpWindow, DegCHeadingsOfTheLastRowReadThatRow) {
  struct Case {
    int row;
    const char *design, *netexp;
  };
  const Case cases[] = {{4, "816", "1540.9167"}, {7, "538", "702.0833"}, {8, "316", "754.8333"},
                        // Half a degree either side of the heading is the heading.
                        {4, "816.5", "1540.9167"}, {4, "815.6", "1540.9167"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.design);
    open("si");
    run("20", c.design, c.row);
    EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
    EXPECT_EQ(w->netexp->text(), c.netexp);
    kit::Forms::unloadAll();
  }
}

// The band a key's refusal states is the one Execute holds: the chosen
// material's, in the units chosen.
TEST_F(QcalcexpWindow, KeyRefusalStatesTheMaterialsBand) {
  open("si");
  testkit::clickRow(w->matlist, 8);  // aluminium, to 600 F
  testkit::type(w->destemp, QStringLiteral("12a"));
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Invalid Data Entry - DesignTemperature (-198.5 <= value <= 316.5 deg C).");
  testkit::click(w->Opteng);
  testkit::resetMessages();
  testkit::type(w->basetemp, QStringLiteral("7x"));
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Invalid Data Entry - Base Temperature (-325 <= value <= 600 deg F).");
}

TEST_F(QcalcexpWindow, LettersAreRefusedAtTheirKey) {
  open("eng");
  testkit::type(w->destemp, QStringLiteral("12a"));
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Invalid Data Entry - DesignTemperature (-459.67 <= value <= 3632 deg F).");
  EXPECT_EQ(w->destemp->text(), "12");
}

// A units switch converts the temperatures (70 / 500 F is 21.11 / 260 C)
// and clears the expansion.
TEST_F(QcalcexpWindow, UnitOptionConvertsAndMaterialClickKeepsTemperatures) {
  open("eng");
  run("70", "500");
  testkit::clickRow(w->matlist, 4);
  EXPECT_EQ(w->destemp->text(), "500");
  EXPECT_EQ(w->linexp->text(), "0.0");
  run("70", "500");
  testkit::click(w->Optsi);
  EXPECT_EQ(w->linexp->text(), "0.0");
  EXPECT_EQ(w->destemp->text(), "260");
  EXPECT_EQ(w->basetemp->text(), "21.1111");
  EXPECT_EQ(w->Label14->text(), "per deg. C.");
}

TEST_F(QcalcexpWindow, HandBackToEveryCaller) {
  // Skirt, SI, carbon steel 20 -> 400 C: 752 F in 750..775: 6.16 + 0.27 x 2/25 = 6.1816;
  // D = 6.1816 + 0.014 = 6.1956, strain 5.163e-3, x 2500 mm = 12.9075 mm.
  auto* skirt = kit::form<FakeSkirt>();
  open("si", "qcalcskirt");
  run("20", "400");
  EXPECT_EQ(skirt->Label16->text(), "5.163e-3");
  EXPECT_EQ(skirt->Label17->text(), " 12.91");
  EXPECT_TRUE(skirt->Label18->isHidden());
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(kit::Forms::isLoaded("qcalcexp"));
  kit::Forms::unloadAll();

  // A skirt whose flag is not "yes" gets nothing; the results stay on screen.
  skirt = kit::form<FakeSkirt>();
  skirt->Label15->setText("no");
  open("si", "qcalcskirt");
  run("20", "400");
  EXPECT_EQ(skirt->Label16->text(), "");
  EXPECT_TRUE(w->isVisible());
  kit::Forms::unloadAll();

  // A cooled jacket gets the mean coefficient, positive; the window keeps its signed rate.
  auto* jp = kit::form<FakeJacket>();
  jp->Label30->setText("jacket");
  open("eng", "jacket");
  run("70", "-100");
  EXPECT_EQ(w->unitexptext->text(), " -5.63725e-6");
  EXPECT_EQ(jp->exratejin->text(), " 5.63725e-6");
  EXPECT_EQ(jp->Label30->text(), "done");
  EXPECT_TRUE(jp->Frame5->isHidden());
  EXPECT_FALSE(w->isVisible());
  kit::Forms::unloadAll();

  jp = kit::form<FakeJacket>();
  jp->Label30->setText("core");
  open("eng", "core");
  run("70", "500");
  EXPECT_EQ(jp->exratecin->text(), " 7.0155e-6");
  EXPECT_EQ(jp->exratejin->text(), "");
  kit::Forms::unloadAll();

  auto* loop = kit::form<FakeLoop>();
  open("eng", "pipeloop");
  run("70", "500", 3);
  EXPECT_EQ(loop->Material->text(), "5Cr-Mo thru 9Cr-Mo ");
  EXPECT_EQ(loop->expansion->text(), w->linexp->text());
  EXPECT_FALSE(w->isVisible());
}

TEST_F(QcalcexpWindow, ClosingRules) {
  // The skirt waiting: the strain as shown goes over ("0.0" before any Execute).
  auto* skirt = kit::form<FakeSkirt>();
  open("si", "qcalcskirt");
  testkit::type(w->basetemp, QStringLiteral("20"));
  testkit::type(w->destemp, QStringLiteral("400"));
  w->close();
  EXPECT_EQ(skirt->Label16->text(), "0.0");
  EXPECT_TRUE(skirt->Label18->isHidden());
  EXPECT_FALSE(kit::Forms::isLoaded("qcalcexp"));
  kit::Forms::unloadAll();

  // The jacket waiting: its frame hides, no rate is written.
  auto* jp = kit::form<FakeJacket>();
  jp->Label30->setText("core");
  open("eng", "core");
  w->close();
  EXPECT_TRUE(jp->Frame5->isHidden());
  EXPECT_EQ(jp->exratecin->text(), "");
  kit::Forms::unloadAll();
}

TEST_F(QcalcexpWindow, ClosingFreesTheMenuOnlyWhenItLaunchedThisWindow) {
  formmain* menu = app::mainMenu();
  menu->show();
  // Launched from the menu's own row.
  testkit::click(kit::control<QWidget>(menu, "Command30"));
  w = kit::Forms::find<qcalcexp>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(menu->runningModule(), "qcalcexp");
  w->close();
  EXPECT_EQ(menu->runningModule(), "");

  // Another module holds the menu: closing the lookup leaves it held.
  menu->holdallbuttons();
  menu->setExpfrom("pipeloop");
  w = kit::form<qcalcexp>();
  w->close();
  EXPECT_EQ(menu->expfrom(), "pipeloop");
}

// The golden lookups (carbon steel, SI 20 to 250 C, English 70 to 500 F)
// typed at a tenth, ten times and a thousand times: a temperature outside
// the material's table (B31.3 Table C-1, -325 to 1400 deg F) is refused
// naming the field; every slip inside it is a real temperature.
TEST_F(QcalcexpWindow, SlipsOfTheGoldenLookupsAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow si[] = {
      {"destemp", kTenth, "25 C; carbon steel's table ends at 760 C"},
      {"basetemp", kTenth | kTenTimes, "2 C; 200 C a hot base; none at 20,000 C"},
  };
  const SlipRow eng[] = {
      {"destemp", kTenth, "50 F; carbon steel's table ends at 1400 F"},
      {"basetemp", kTenth | kTenTimes, "7 F; 700 F a hot base; none at 70,000 F"},
  };
  const struct {
    const char *units, *base, *design;
    std::span<const SlipRow> rows;
  } cases[] = {{"si", "20", "250", si}, {"eng", "70", "500", eng}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    open(c.units);
    const auto typeWorked = [&] {
      testkit::type(w->basetemp, QString::fromLatin1(c.base));
      testkit::type(w->destemp, QString::fromLatin1(c.design));
      testkit::clickRow(w->matlist, 0);
    };
    checkSlips({w, *c.units == 's', typeWorked, [this] { click(w->Execute); }}, c.rows);
    kit::Forms::unloadAll();
  }
}

}  // namespace
