// The flange design window: opening, Execute dispatch, options with their
// guidance, unit captions, entry check, defaults, standard geometry fill.
#include "flange_fixture.h"

#include <QScopeGuard>
#include <QClipboard>
#include <QGuiApplication>
#include <QTabWidget>
#include <QTest>

#include "flange/input/flghelpfile.h"
#include "keyrefusal.h"

void registerFlangeModule();

namespace {

using kit::MsgAnswer;

TEST_F(FlangeWindow, OpensOnTheDesignBasisStep) {
  app::mainMenu()->setHorcentre(QStringLiteral("9000"));
  app::mainMenu()->setVertcentre(QStringLiteral("6000"));
  open("si");
  EXPECT_EQ(w->windowTitle(), "Flange Design and Analysis");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optasme"));
  EXPECT_TRUE(chosen("Optponly"));
  EXPECT_EQ(w->chosenType(), "");
  EXPECT_EQ(w->chosenFacing(), "");
  EXPECT_EQ(back("Frame7"), 0xFFFFu);
  EXPECT_TRUE(locked("Frame3"));
  EXPECT_TRUE(locked("Frame4"));
  EXPECT_TRUE(locked("Frame5"));
  EXPECT_TRUE(locked("Commandexec"));
  EXPECT_TRUE(locked("Optlap"));
  EXPECT_FALSE(shown("Texteb"));
  EXPECT_TRUE(shown("Textec"));
  EXPECT_FALSE(shown("Textdef"));
  EXPECT_FALSE(shown("Frame8"));
  EXPECT_EQ(lbl("Label13"), "");
  EXPECT_EQ(lbl("Label11"), "Label11");
  EXPECT_EQ(w->checkBox("Checkbsc")->value(), 0);
  EXPECT_EQ(w->checkBox("Checkext")->value(), 1);
  EXPECT_EQ(w->checkBox("Checklockstd")->value(), 1);
  EXPECT_NEAR(w->leftTwips() + w->widthTwips() / 2, 9000, 30);
}

// ---- Execute dispatch ----

struct DispatchCase {
  const char* code;
  const char* type;
  const char* facing;
  const char* procedure;  // "" = nothing runs
};

class Dispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(Dispatch, FirstMatchingRowNamesTheProcedure) {
  const auto& c = GetParam();
  EXPECT_EQ(Flangeinput1::dispatchFor(c.code, c.type, c.facing), QString::fromLatin1(c.procedure))
      << c.code << " " << c.type << " " << c.facing;
}

INSTANTIATE_TEST_SUITE_P(
    Table, Dispatch,
    testing::Values(
        // Full face goes to its code's full-face calculation whatever the type.
        DispatchCase{"Optasme", "Optwn", "Optfullf", "calcasmefullf"},
        DispatchCase{"Optasme", "Optflatpl", "Optfullf", "calcasmefullf"},
        DispatchCase{"Opt5500", "Optflatpl", "Optfullf", "calc5500fullf"},
        DispatchCase{"Opt5500", "Optso", "Optfullf", "calc5500fullf"},
        DispatchCase{"Optcen", "Optwn", "Optfullf", "calccenfullf"},
        DispatchCase{"Optasme", "Optwn", "Optrfflat", "calcasmewnrf"},
        DispatchCase{"Optasme", "Optwn", "Optrtj", "calcasmewnrf"},
        DispatchCase{"Optasme", "Optso", "Optrfsw", "calcasmesorf"},
        DispatchCase{"Opt5500", "Optwn", "Optflatf", "calcasmewnrf"},
        DispatchCase{"Opt5500", "Optso", "Optrfflat", "calcasmesorf"},
        DispatchCase{"Optasme", "Optflatpl", "Optflatf", "calcasmeflat"},
        // Div 2: the type decides; full face is not looked at.
        DispatchCase{"Optasme2", "Optwn", "Optfullf", "calcasme2"},
        DispatchCase{"Optasme2", "Optso", "Optrtj", "calcasme2"},
        DispatchCase{"Optasme2", "Optlap", "Optflatf", "calcasme2"},
        DispatchCase{"Optasme2", "Optflatpl", "Optflatf", "calcasme2"},
        DispatchCase{"Optcen", "Optwn", "Optrfflat", "calccenwnrf"},
        DispatchCase{"Optcen", "Optso", "Optrfsw", "calccensorf"},
        // Cases without a calculation.
        DispatchCase{"", "Optwn", "Optrfflat", ""}, DispatchCase{"Optasme", "", "Optrfflat", ""},
        DispatchCase{"Optasme", "Optwn", "", ""}, DispatchCase{"Optasme", "Optlap", "Optflatf", ""},
        DispatchCase{"Opt5500", "Optlap", "Optflatf", ""}, DispatchCase{"Optcen", "Optlap", "Optflatf", ""},
        DispatchCase{"Opt5500", "Optflatpl", "Optflatf", ""}, DispatchCase{"Optcen", "Optflatpl", "Optrfflat", ""},
        DispatchCase{"Optasme2", "Optflatpl", "Optfullf", ""},
        // A lap joint from a data file is the VIII-2 loose ring with a flat
        // face only: under a full face it never falls to Appendix Y or PD 5500
        // as another type.
        DispatchCase{"Optasme", "Optlap", "Optfullf", ""}, DispatchCase{"Opt5500", "Optlap", "Optfullf", ""},
        DispatchCase{"Optcen", "Optlap", "Optfullf", ""}, DispatchCase{"Optasme2", "Optlap", "Optrfflat", ""}));

TEST_F(FlangeWindow, ExecuteRunsTheRegisteredProcedureOnceAndFillsEmptyCaAndL) {
  open("eng");
  userWeldNeck();
  put("Textca", QString());
  put("Textl", QString());
  int runs = 0;
  // The real procedures come back however this test ends.
  const auto restore = qScopeGuard([] { registerFlangeModule(); });
  Flangeinput1::registerProcedure(QStringLiteral("calcasmewnrf"), [&](Flangeinput1& f) {
    ++runs;
    EXPECT_EQ(f.proceed(), "");
  });
  click("Commandexec");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(w->calledProcedures(), QStringList{"calcasmewnrf"});
  EXPECT_EQ(text("Textca"), "0");
  EXPECT_EQ(text("Textl"), "0");
}

TEST_F(FlangeWindow, ExecuteWithoutACalculationFillsCaAndLAndSaysWhy) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrfflat");
  w->option("Optasme")->setValue(false);  // no code chosen
  put("Textca", QString());
  click("Commandexec");
  EXPECT_TRUE(w->calledProcedures().isEmpty());
  EXPECT_EQ(text("Textca"), "0");
  EXPECT_EQ(text("Textl"), "0");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("Nothing was calculated. No analysis code is chosen")) << texts()[0].toStdString();
}

// ---- options and step guidance ----

TEST_F(FlangeWindow, En13445IsRefusedInEnglishUnits) {
  open("eng");
  choose("Optcen");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Only metric units are allowed in this Code");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(w->chosenCode(), "");
  EXPECT_TRUE(locked("Optflatpl"));
  EXPECT_FALSE(shown("Textec"));
}

TEST_F(FlangeWindow, En13445InSiKeepsItWithTheNote) {
  open("si");
  choose("Optcen");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Flange design to BS EN 13445-3 applied here is similar to PD 5500 section 3.8. ");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Information);
  EXPECT_TRUE(chosen("Optcen"));
  EXPECT_TRUE(locked("Optlap"));
}

TEST_F(FlangeWindow, Div2KeepsFullFaceChosenButLocksItAndTheLoads) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optfullf");
  choose("Optcomb");
  choose("Optasme2");
  EXPECT_TRUE(chosen("Optfullf"));
  EXPECT_TRUE(locked("Optfullf"));
  EXPECT_TRUE(locked("Frame6"));
  EXPECT_TRUE(locked("Checkext"));
  EXPECT_TRUE(chosen("Optponly"));
  EXPECT_FALSE(chosen("Optcomb"));
}

TEST_F(FlangeWindow, TypeThenFacingUnlocksInputAndExecute) {
  open("eng");
  click("Commuser");
  EXPECT_EQ(lbl("Label11"), "User");
  EXPECT_EQ(lbl("Label28"), "User Defined");
  EXPECT_EQ(back("Frame3"), 0xFFFFu);
  EXPECT_TRUE(locked("Frame1"));
  EXPECT_TRUE(locked("Checklockstd"));
  choose("Optwn");
  EXPECT_TRUE(locked("Frame5"));
  EXPECT_TRUE(locked("Commandexec"));
  EXPECT_EQ(back("Frame4"), 0xFFFFu);
  EXPECT_EQ(back("Frame3"), 0x8000000Fu);
  choose("Optrfflat");
  EXPECT_FALSE(locked("Frame5"));
  EXPECT_FALSE(locked("Commandexec"));
  EXPECT_EQ(back("Frame4"), 0x8000000Fu);
  EXPECT_EQ(back("Texta"), 0x80000005u);
  // Another type un-chooses the facing and locks input and Execute again.
  choose("Optso");
  EXPECT_EQ(w->chosenFacing(), "");
  EXPECT_TRUE(locked("Frame5"));
  EXPECT_TRUE(locked("Commandexec"));
  EXPECT_TRUE(locked("Textl"));
  // The slip-on is calculated corroded: its allowance stays open.
  EXPECT_FALSE(locked("Textca"));
}

TEST_F(FlangeWindow, SlipOnToWeldNeckEmptiesG0AndUserTypeChoiceEmptiesCells) {
  open("eng");
  click("Commuser");
  choose("Optso");
  choose("Optrfflat");
  put("Textg0", QStringLiteral("0.3"));
  put("Texta", QStringLiteral("9"));
  choose("Optwn");
  EXPECT_EQ(text("Textg0"), "");
  EXPECT_EQ(text("Texta"), "");  // user basis: killinput
}

TEST_F(FlangeWindow, LapJointForcesFlatFaceAndFlatPlateLocksRaisedFaces) {
  open("eng");
  click("Commuser");
  w->option("Optlap")->setEnabled(true);  // offered only by a loaded file
  choose("Optlap");
  EXPECT_TRUE(chosen("Optflatf"));
  EXPECT_TRUE(locked("Frame4"));
  EXPECT_EQ(lbl("Labelrf"), "tl");
  choose("Optflatpl");
  EXPECT_TRUE(locked("Optrfflat"));
  EXPECT_TRUE(locked("Optrtj"));
  EXPECT_TRUE(locked("Textg0"));
  EXPECT_FALSE(chosen("Opt5500"));
}

struct MyCase {
  const char* units;
  const char* facing;
  const char* m;
  const char* y;
  bool boltModulus;
};

class FacingDefaults : public FlangeWindow, public testing::WithParamInterface<MyCase> {};

TEST_P(FacingDefaults, GasketFactorsModuliAndAllowables) {
  const auto& c = GetParam();
  open(c.units);
  click("Commuser");
  choose("Optwn");
  put("Texte", QStringLiteral("1"));  // replaced by the defaults
  choose(c.facing);
  EXPECT_EQ(text("Textm"), c.m);
  EXPECT_EQ(text("Texty"), c.y);
  const bool si = QString::fromLatin1(c.units) == QLatin1String("si");
  const std::vector<std::pair<const char*, const char*>> expect =
      si ? std::vector<std::pair<const char*, const char*>>{{"Texte", "199.95"}, {"Textec", "199.95"},
                                                             {"Texteb", "204.77"}, {"Textfc", "137.895"},
                                                             {"Textfh", "137.895"}, {"textbc", "172.37"},
                                                             {"Textbh", "172.37"}}
         : std::vector<std::pair<const char*, const char*>>{{"Texte", "29"}, {"Textec", "29"}, {"Texteb", "29.7"},
                                                             {"Textfc", "20000"}, {"Textfh", "20000"},
                                                             {"textbc", "25000"}, {"Textbh", "25000"}};
  for (const auto& [cellName, v] : expect) {
    EXPECT_EQ(text(cellName), v) << cellName;
    EXPECT_EQ(back(cellName), 0xFFFF00u) << cellName;
  }
  EXPECT_EQ(back("Textm"), 0xFFFF00u);
  EXPECT_TRUE(shown("Textdef"));
  EXPECT_EQ(shown("Texteb"), c.boltModulus);
  // The first edit hides the legend and whitens the cell edited.
  put("Textfc", QStringLiteral("15000"));
  EXPECT_FALSE(shown("Textdef"));
  EXPECT_EQ(back("Textfc"), 0xFFFFFFu);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FacingDefaults,
    testing::Values(MyCase{"eng", "Optrfflat", "2.75", "3700", false}, MyCase{"si", "Optrfflat", "2.75", "25.51", false},
                    MyCase{"eng", "Optrfsw", "3", "10000", false}, MyCase{"si", "Optrfsw", "3", "68.95", false},
                    MyCase{"eng", "Optrtj", "6.5", "26000", false}, MyCase{"si", "Optrtj", "6.5", "179.26", false},
                    MyCase{"eng", "Optflatf", "2.75", "3700", false}, MyCase{"si", "Optflatf", "2.75", "25.51", false},
                    MyCase{"eng", "Optfullf", "0", "0", true}, MyCase{"si", "Optfullf", "0", "0", true}));

TEST_F(FlangeWindow, FacingCellStates) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrtj");
  EXPECT_FALSE(locked("Textg"));
  EXPECT_TRUE(locked("Textgdi"));
  choose("Optfullf");
  EXPECT_TRUE(locked("Textg"));
  EXPECT_FALSE(locked("Textgdi"));
  EXPECT_TRUE(locked("Textfd"));
  EXPECT_TRUE(locked("Checkbsc"));
  EXPECT_EQ(w->checkBox("Checkbsc")->value(), 0);
}

// ---- unit captions ----

// The captions follow the units, and a value typed converts with them: 12
// bar G is 12 x 14.5038 psi, never 12 psi relabelled.
TEST_F(FlangeWindow, UnitCaptionsFollowTheUnitsAndTypedValuesConvert) {
  open("si");
  put("Textp", QStringLiteral("12"));
  const std::vector<std::tuple<const char*, const char*, const char*>> caps = {
      {"Label35", "mm", "in."},      {"Label45", "mm", "in."},      {"Label53", "mm", "in."},
      {"Label54", "MPa", "psi"},     {"Label61", "MPa", "psi"},     {"Label55", "Bar G.", "psi"},
      {"Label62", "kNm", "lb.ft"},   {"Label63", "kN", "lbf"},      {"Label64", "mm2", "in2."},
      {"Label8", "***", "***"},      {"Label9", "*** Units are GPa", "*** Units are psi x 10^6"}};
  for (const auto& [l, si, eng] : caps) EXPECT_EQ(lbl(l), si) << l;
  choose("Opteng");
  for (const auto& [l, si, eng] : caps) EXPECT_EQ(lbl(l), eng) << l;
  EXPECT_EQ(text("Textp"), "174.046");  // 12 bar x 14.5038, to six digits
}

// ---- numeric entry check ----

// While typed, a start of a number stands ("1e" so that "1e5" can follow).
TEST(EntryCheck, AcceptedAndRefusedTexts) {
  for (const char* ok : {"", ".", "-", "-.", "-.5", "5.", ".5", "12", "+4", " 3.5 ", "1e5", "-2.5E-3", "0", "1e",
                         "1.5E-", "-6e+"})
    EXPECT_TRUE(Flangeinput1::numericEntry(QString::fromLatin1(ok))) << ok;
  for (const char* bad : {"+", "abc", "12a", "1,5", "1.2.3", "e5", "6ee", "--1", "$5", "1e999", "-1e999", "nan", "inf"})
    EXPECT_FALSE(Flangeinput1::numericEntry(QString::fromLatin1(bad))) << bad;
}

TEST_F(FlangeWindow, RefusedKeyLeavesWhatWasTypedBeforeItWithTheMessage) {
  openForTyping();
  testkit::resetMessages();
  testkit::type(cell("Texth"), QStringLiteral("12a"));
  EXPECT_EQ(text("Texth"), "12");
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - h (0 <= value <= 78.7401 in.)."});
  // THL follows the cell as it stands.
  EXPECT_NEAR(text("Textthl").toDouble(), w->cellVal("Textl") + 12 + w->cellVal("Textt") + w->cellVal("Textrf"),
              1e-9);
}

// With the program's own message window showing: keys typed after a refused
// key never reach the cell, whose partial number ("6e") stands through the
// message; answered, the focus is back in the cell.
TEST_F(FlangeWindow, KeysAfterARefusedKeyNeverReachTheCell) {
  using keyrefusal::Answer;
  openForTyping();
  keyrefusal::RealMessages real;
  const struct {
    const char *cell, *typed, *kept;
    Answer answer;
    const char* message;  // naming the cell and its band
  } cases[] = {
      {"Texth", "5O8", "5", Answer::Enter, "Invalid Data Entry - h (0 <= value <= 78.7401 in.)."},
      {"Texth", "12..5", "12.", Answer::Escape, "Invalid Data Entry - h (0 <= value <= 78.7401 in.)."},
      {"Textl", "6ex2", "6e", Answer::Enter, "Invalid Data Entry - L (0 <= value <= 78.7401 in.)."},
      {"Textl", "e5", "", Answer::OkClick, "Invalid Data Entry - L (0 <= value <= 78.7401 in.)."},
  };
  for (const auto& c : cases)
    keyrefusal::expectKeysHeldAfterRefusal(cell(c.cell), QString::fromLatin1(c.typed), QString::fromLatin1(c.kept),
                                           QString::fromLatin1(c.message), c.answer);
  // Completed after the message, each cell's number is read whole: L 4 and
  // h 12.4 in THL.
  EXPECT_EQ(text("Textl"), "4");
  EXPECT_EQ(text("Texth"), "12.4");
  EXPECT_NEAR(text("Textthl").toDouble(), 4 + 12.4 + w->cellVal("Textt") + w->cellVal("Textrf"), 1e-6);
}

// A number beyond the double range is refused as typed, not read as 0 and
// later reported as "not entered".
TEST_F(FlangeWindow, OutOfRangeNumberTypedIsRefused) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrfflat");
  testkit::resetMessages();
  QLineEdit* e = w->findChild<QLineEdit*>(QStringLiteral("Texth"));
  e->clear();
  e->setFocus();
  // Pasted whole, or typed key by key ("1e99" stands, its last 9 does not).
  QGuiApplication::clipboard()->setText(QStringLiteral("1e999"));
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(e->text(), "");
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - h (0 <= value <= 78.7401 in.)."});
  testkit::resetMessages();
  QTest::keyClicks(e, QStringLiteral("1e999"));
  EXPECT_EQ(e->text(), "1e99");
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - h (0 <= value <= 78.7401 in.)."});
}

// A number typed key by key into a cell stands through its partial states
// ("6e" on the way to "6e2"); what is left in the cell when the focus moves
// on is checked whole: a partial number is refused and the cell gets back the value it held, never read
// as 6 or 0 by the geometry or Execute.
TEST_F(FlangeWindow, NumberTypedKeyByKeyIsCheckedWholeOnLeaving) {
  const struct {
    const char* typed;
    const char* left;  // the cell's text once the focus has moved on
    bool refused;      // "Invalid Data Entry" said, naming the cell and its band
  } cases[] = {
      {"6e2", "6e2", false},     {"1.5E-3", "1.5E-3", false}, {"-2.5e+1", "-2.5e+1", false},
      {"0.25", "0.25", false},   {"6e", "0.25", true},        {"1.5E-", "0.25", true},
      {"-", "0.25", true},       {".", "0.25", true},         {"6x", "6", true},
  };
  openForTyping();
  QLineEdit* e = cell("Texth");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testkit::resetMessages();
    QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
    ASSERT_TRUE(e->hasFocus());
    QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, QString::fromLatin1(c.typed));
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_FALSE(e->hasFocus());
    EXPECT_EQ(e->text(), QString::fromLatin1(c.left));
    EXPECT_EQ(texts().size(), c.refused ? 1u : 0u);
    if (c.refused && !texts().empty()) EXPECT_EQ(texts()[0], "Invalid Data Entry - h (0 <= value <= 78.7401 in.).");
  }
  // THL follows the whole number typed, not one of its partial states (6).
  testkit::resetMessages();
  put("Textl", QStringLiteral("1"));
  put("Textt", QStringLiteral("2"));
  put("Textrf", QStringLiteral("0"));
  QTest::mouseClick(e, Qt::LeftButton, {}, e->rect().center());
  QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(e, QStringLiteral("6e-1"));
  QTest::keyClick(e, Qt::Key_Tab);
  EXPECT_NEAR(text("Textthl").toDouble(), 3.6, 1e-9);
  EXPECT_TRUE(texts().empty());
}

TEST_F(FlangeWindow, UserThlIsTheSumOfLhtRf) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  choose("Optrfflat");
  put("Textl", QStringLiteral("10"));
  put("Texth", QStringLiteral("20"));
  put("Textt", QStringLiteral("30"));
  put("Textrf", QStringLiteral("2"));
  EXPECT_EQ(text("Textthl"), "62");
  put("Textrf", QString());
  EXPECT_EQ(text("Textthl"), "60");
}

// ---- standard geometry in the window ----

TEST_F(FlangeWindow, StandardWeldNeckClass150InBothUnits) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    open(units);
    const double f = QString::fromLatin1(units) == QLatin1String("si") ? 25.4 : 1;
    auto len = [&](double in) { return QString::number(in * f, 'g', 15); };
    takeStandardNps4();
    choose("Optwn");
    put("Textg0", len(0.237));
    choose("Optrfflat");
    EXPECT_EQ(text("Textg0"), len(0.237));
    EXPECT_NEAR(w->cellVal("Textt"), 0.88 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textl"), 0.4318501 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Texth"), 1.6281499 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textb"), 4.026 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textg1"), 0.642 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textpdo"), 4.5 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textrf"), 0.06 * f, 1e-9);
    EXPECT_NEAR(w->cellVal("Textthl"), 3 * f, 1e-9);
    EXPECT_TRUE(locked("Textt"));  // lock box checked
    EXPECT_FALSE(locked("Textg0"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(FlangeWindow, StandardClass600RaisedFaceIsQuarterInch) {
  open("si");
  takeStandardNps4("600");
  choose("Optwn");
  put("Textg0", QStringLiteral("8.5598"));  // 0.337 in.
  choose("Optrfsw");
  EXPECT_EQ(text("Textt"), "35.052");  // table 1.38 in. copied
  EXPECT_NEAR(w->cellVal("Textrf"), 6.35, 1e-9);
  EXPECT_NEAR(w->cellVal("Textthl"), 4.37 * 25.4, 1e-9);
}

TEST_F(FlangeWindow, StandardSlipOnAndFlatPlate) {
  open("eng");
  takeStandardNps4();
  choose("Optso");
  EXPECT_EQ(text("Textl"), "0");
  EXPECT_NEAR(w->cellVal("Texth"), 0.37, 1e-12);
  EXPECT_NEAR(w->cellVal("Textg0"), 0.3245714, 1e-7);
  choose("Optrfflat");
  EXPECT_NEAR(w->cellVal("Textthl"), 1.31, 1e-12);
  // A flat plate derives nothing and keeps the taken-over cells.
  choose("Optflatpl");
  EXPECT_EQ(text("Texta"), "9");
  EXPECT_EQ(text("Textfd"), "");
}

TEST_F(FlangeWindow, G0ChangeAfterFillMovesHubAndKeepsItsOwnText) {
  open("eng");
  takeStandardNps4();
  choose("Optwn");
  put("Textg0", QStringLiteral("0.237"));
  choose("Optrfflat");
  put("Textg1", QStringLiteral("0.642"));  // no change: the flag stays
  put("Textg0", QStringLiteral("0.337"));
  // Each handler works on its own text: g0 keeps what was typed.
  EXPECT_EQ(text("Textg0"), "0.337");
  EXPECT_NEAR(w->cellVal("Textl"), 0.5085801, 1e-12);
  EXPECT_NEAR(w->cellVal("Textb"), 3.826, 1e-12);
  EXPECT_NEAR(w->cellVal("Textg1"), 0.742, 1e-12);  // (5.31 - 3.826)/2
  EXPECT_NEAR(w->cellVal("Textt"), 0.88, 1e-12);
  EXPECT_NEAR(w->cellVal("Textthl"), 3, 1e-12);
}

TEST_F(FlangeWindow, EntryJustAfterAFillIsStillChecked) {
  open("eng");
  takeStandardNps4();
  choose("Optwn");
  put("Textg0", QStringLiteral("0.237"));
  ASSERT_EQ(w->stdFillFlag(), "yes");
  testkit::resetMessages();
  const QString before = text("Textb");
  put("Textb", QStringLiteral("abc"));
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - B (0 <= value <= 393.7 in.)."});
  EXPECT_EQ(text("Textb"), before);
  // The fill flag still keeps the other cells as they were.
  EXPECT_NEAR(w->cellVal("Textg1"), 0.642, 1e-12);
}

// ---- the help card ----

TEST_F(FlangeWindow, HelpCardOpensOnBoltAreasAndItsOkRedrawsWithPictures) {
  open("eng");
  click("Commuser");
  choose("Optwn");
  click("Command5");
  auto* help = kit::Forms::find<flghelpfile>();
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->from(), "flg");
  EXPECT_EQ(help->tabs()->count(), 15);
  EXPECT_EQ(help->tabs()->tabText(help->tabs()->currentIndex()), "Bolt Areas");
  testkit::savePng(help, "flange_help_card");
  help->tabs()->setCurrentIndex(0);
  testkit::savePng(help, "flange_help_card_general");
  help->tabs()->setCurrentIndex(8);
  testkit::savePng(help, "flange_help_card_gaskets");
  help->findChild<QPushButton*>(QStringLiteral("commBoltData"))->click();
  auto* bolts = kit::Forms::find<boltdata>();
  ASSERT_NE(bolts, nullptr);
  EXPECT_FALSE(bolts->findChild<QLabel*>(QStringLiteral("Table6"))->isHidden());
  testkit::savePng(bolts, "flange_bolt_areas");
  w->sketch()->refresh();
  help->Command1_Click();
  EXPECT_TRUE(w->sketch()->shows(QStringLiteral("plotweldneck")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flghelpfile")));
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("boltdata")));
}

TEST(BoltAreas, TableRowsMatchTheStandardExamples) {
  auto* b = kit::form<boltdata>();
  const QString unc = b->findChild<QLabel*>(QStringLiteral("Table6"))->text();
  const QString unf = b->findChild<QLabel*>(QStringLiteral("Table7"))->text();
  const QString met = b->findChild<QLabel*>(QStringLiteral("metric"))->text();
  for (const char* s : {"0.1257", "81.1", "0.1419", "91.5", "10.61", "6845.1", "11.08", "7148.4"})
    EXPECT_TRUE(unc.contains(QString::fromLatin1(s))) << s;
  for (const char* s : {"0.625", "403.2", "0.663", "427.7"}) EXPECT_TRUE(unf.contains(QString::fromLatin1(s))) << s;
  for (const char* s : {"225.2", "7102"}) EXPECT_TRUE(met.contains(QString::fromLatin1(s))) << s;
  b->Commmetric_Click();
  b->Command1_Click();
  b->findChild<QPushButton*>(QStringLiteral("Commtable6"))->click();
  EXPECT_FALSE(b->findChild<QLabel*>(QStringLiteral("Table6"))->isHidden());
  EXPECT_TRUE(b->findChild<QLabel*>(QStringLiteral("metric"))->isHidden());
}

}  // namespace
