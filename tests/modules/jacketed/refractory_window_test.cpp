// The refractory lining window through a user's input: load in the menu's
// units, the golden cases typed and executed, refused inputs, the entry
// check, the unit switch and Clear, help, the quit question and the menu row.
#include "refractory_fixture.h"
#include "kit/val.h"

#include <span>

#include "kit/twips.h"
#include "fillwalk.h"
#include "sliptable.h"
#include "kit/ui/forms.h"
#include "pressduringwait.h"

namespace {

using namespace refractorytest;

struct LoadCase {
  const char* mode;
  bool eng, si;
  QStringList units;
};

class RefractoryLoad : public RefractoryWindow, public testing::WithParamInterface<LoadCase> {};

TEST_P(RefractoryLoad, StartsClearInTheMenuUnitsCentredOnTheMenu) {
  const LoadCase& c = GetParam();
  open(c.mode);
  EXPECT_EQ(w->Opteng->isChecked(), c.eng);
  EXPECT_EQ(w->Optsi->isChecked(), c.si);
  EXPECT_EQ(unitCaptions(), c.units);
  EXPECT_EQ(typedTexts(), QStringList(6, QString()));
  EXPECT_EQ(w->titl1->text(), "Project  / Description:");
  EXPECT_EQ(w->titl2->text(), "Calculation Details:");
  EXPECT_EQ(w->Filename->text(), " ");
  EXPECT_FALSE(resultsShown());
  EXPECT_FALSE(w->Framehelp->isVisible());
  EXPECT_EQ(w->windowTitle(), "Equivalent Refractory Stiffness");
  EXPECT_NEAR(w->widthTwips(), 11820, kit::twipsPerPixelX());
  EXPECT_NEAR(w->heightTwips(), 8136, kit::twipsPerPixelY());
  EXPECT_NEAR(w->leftTwips(), 7000 - 11820 / 2, kit::twipsPerPixelX());
  EXPECT_NEAR(w->topTwips(), 5000 - 8136 / 2, kit::twipsPerPixelY());
  // What a person sees names each field.
  EXPECT_EQ(w->pdoin->accessibleName(), "Pipe Outside Diameter                PDo");
  EXPECT_EQ(w->rarmin->accessibleName(), "Average Rupture Modulus     Rarm");
  EXPECT_EQ(w->Label25->accessibleDescription(), "Equivalent Modulus                     Eq");
  EXPECT_EQ(w->Commprint->accessibleName(), "Print");
}

INSTANTIATE_TEST_SUITE_P(Modes, RefractoryLoad,
                         testing::Values(LoadCase{"eng", true, false, kEnglishUnits},
                                         LoadCase{"si", false, true, kSiUnits},
                                         LoadCase{"other", false, false, QStringList(10, QString())}),
                         [](const auto& i) { return std::string(i.param.mode); });

// The hand-calculated golden cases (hand/refractory_golden.py), typed.
struct GoldenCase {
  const char* name;
  const char* mode;
  Typed typed;
  QStringList shown;
};

class RefractoryTyped : public RefractoryWindow, public testing::WithParamInterface<GoldenCase> {};

TEST_P(RefractoryTyped, ExecuteShowsTheHandCalculationAndAKeystrokeHidesItPictures) {
  const GoldenCase& c = GetParam();
  open(c.mode);
  typeAll(c.typed);
  // A screen reader listening is sent few events by Execute (told()).
  testkit::ScreenReader reader(w);
  click(w->Commexec);
  reader.told();
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(results(), c.shown);
  EXPECT_TRUE(w->Frameresults->isVisible());
  EXPECT_TRUE(w->Commprint->isVisible());
  EXPECT_GE(w->Label28->text().toDouble(), 1.0);  // the lining only adds stiffness
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
  testkit::savePng(w, QStringLiteral("refractory_%1_results").arg(QString::fromLatin1(c.name)));
  click(w->Commhelp);
  EXPECT_TRUE(w->Framehelp->isVisible());
  testkit::savePng(w, QStringLiteral("refractory_%1_help").arg(QString::fromLatin1(c.name)));
  click(w->Command2);
  EXPECT_FALSE(w->Framehelp->isVisible());
  EXPECT_TRUE(w->Frameresults->isVisible());  // help does not touch the results

  // Any keystroke in any input hides the results and the print button.
  for (QLineEdit* f : inputs()) {
    click(w->Commexec);
    ASSERT_TRUE(resultsShown());
    f->setFocus();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_Backspace);
    EXPECT_FALSE(w->Frameresults->isVisible()) << f->objectName().toStdString();
    EXPECT_FALSE(w->Commprint->isVisible()) << f->objectName().toStdString();
    QTest::keyClick(f, QString::fromLatin1(c.typed[inputs().indexOf(f)]).back().toLatin1());
  }
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefractoryTyped,
    testing::Values(GoldenCase{"english", "eng", kEnglish,
                               {"1.6073E+02", "4.3034E+02", "1.22019E+06", "3.27669E+07", "1.11"}},
                    GoldenCase{"si", "si", kSi, {"6.6903E+07", "1.7912E+08", "8.41069E+03", "2.25518E+05", "1.11"}}),
    [](const auto& i) { return std::string(i.param.name); });

// Refused inputs: the message once in the plain box, the cursor where it
// belongs, no results, and every input as it was typed.
struct RefusedCase {
  const char* name;
  Typed typed;
  const char* message;
  const char* focus;  // "" when the check names no field
};

const char* const kNoDiameter = "Fatal Error - Pipe Outside Diameter PDo: enter a value greater than 0.";

class RefractoryWindowRefused : public RefractoryWindow, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefractoryWindowRefused, MessageFocusNoResultsInputsKept) {
  const RefusedCase& c = GetParam();
  open("eng");
  typeAll(c.typed);
  w->Commclear->setFocus();
  const QStringList typed = typedTexts();
  testkit::resetMessages();
  click(w->Commexec);
  ASSERT_EQ(testkit::messages().size(), 1u);
  const kit::MsgRequest& m = testkit::messages()[0];
  EXPECT_EQ(m.text.toStdString(), c.message);
  EXPECT_EQ(m.title, "Karvell Help");
  EXPECT_EQ(m.icon, kit::MsgIcon::Critical);
  EXPECT_EQ(m.buttons, kit::MsgButtons::Ok);
  if (*c.focus) {
    ASSERT_NE(w->focusWidget(), nullptr);
    EXPECT_EQ(w->focusWidget()->objectName(), c.focus);
  } else {
    EXPECT_EQ(w->focusWidget(), w->Commexec);
  }
  EXPECT_FALSE(resultsShown());
  EXPECT_EQ(typedTexts(), typed);
  for (const QString& r : results()) EXPECT_FALSE(r.contains("inf", Qt::CaseInsensitive) || r.contains("nan", Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefractoryWindowRefused,
    testing::Values(
        RefusedCase{"all_empty", {"", "", "", "", "", ""}, kNoDiameter, "pdoin"},
        RefusedCase{"zero_rupture", {"10.75", "0.365", "29.5", "2", "125", "0"},
                    "Fatal Error - Average Rupture Modulus Rarm: enter a value greater than 0.", "rarmin"},
        RefusedCase{"zero_modulus", {"10.75", "0.365", "0", "2", "125", "700"},
                    "Fatal Error - Pipe Young's Modulus Ep: enter a value greater than 0.", "Epin"},
        RefusedCase{"partial_entry_reads_zero", {"10.75", ".", "29.5", "2", "125", "700"},
                    "Fatal Error - Pipe Wall Thickness Pwt: enter a value greater than 0.", "pwtin"},
        RefusedCase{"wall_half_the_diameter", {"10", "5", "29.5", "2", "125", "700"},
                    "Fatal Error - Pipe Wall Thickness Pwt: pipe diameter or wall thickness is not feasible: a wall of "
                    "half the outside diameter or more leaves no bore.", "pwtin"},
        RefusedCase{"lining_closes_the_bore", {"10.75", "0.365", "29.5", "5.01", "125", "700"},
                    "Fatal Error - Thickness Rwt: refractory wall thickness is not feasible: a lining of half the "
                    "pipe's bore (PDo - 2 Pwt) or more leaves no bore.", "rwtin"},
        // Past any plausible design: refused naming the field (and never shown as inf).
        RefusedCase{"diameter_1e100", {"1e100", "0.365", "29.5", "2", "125", "700"},
                    "Fatal Error - Pipe Outside Diameter PDo: value out of range (0.0393701 <= value <= 196.85 in.).", "pdoin"},
        RefusedCase{"density_1e300", {"10.75", "0.365", "29.5", "2", "1e300", "700"},
                    "Fatal Error - Weight (density) Rwgt: value out of range (5.61852 <= value <= 218.497 lb/ft3).", "rwgtin"},
        RefusedCase{"modulus_1e308", {"10.75", "0.365", "1e308", "2", "125", "700"},
                    "Fatal Error - Pipe Young's Modulus Ep: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).",
                    "Epin"},
        // A steel modulus typed in psi, not 10^6 psi: a stiffer lining than any.
        RefusedCase{"modulus_in_psi", {"10.75", "0.365", "29500000", "2", "125", "700"},
                    "Fatal Error - Pipe Young's Modulus Ep: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).",
                    "Epin"},
        // A wall of 1e-300 in., thinner than any pipe's: refused by its band.
        RefusedCase{"wall_1e_minus_300", {"10.75", "1e-300", "29.5", "2", "125", "700"},
                    "Fatal Error - Pipe Wall Thickness Pwt: value out of range (0.00393701 <= value <= 7.87401 in.).",
                    "pwtin"},
        // Finite, but a ratio of moduli of about 1e151 its box cannot hold.
        RefusedCase{"rupture_1e308", {"10.75", "0.365", "29.5", "2", "125", "1e308"},
                    "Fatal Error - Average Rupture Modulus Rarm: value out of range (14.5038 <= value <= 14503.8 psi).", "rarmin"}),
    [](const auto& i) { return std::string(i.param.name); });

// A refusal of a clicked Execute opens holding the focus, so a screen reader
// reads it whole, and puts the cursor in the field once answered: its own
// check's and its band's.
TEST_F(RefractoryWindow, RefusalHoldsTheFocusThenTheFieldHasIt) {
  open("eng");
  for (const auto& [typed, f] : {std::pair{Typed{"10.75", "0.365", "29.5", "2", "125", "0"}, w->rarmin},
                                 std::pair{Typed{"10.75", "0.365", "29500000", "2", "125", "700"}, w->Epin}}) {
    SCOPED_TRACE(f->objectName().toStdString());
    typeAll(typed);
    testkit::activate(w);
    const QString box = testkit::expectRefusalFocus(w->Commexec, f);
    EXPECT_TRUE(box.startsWith(QStringLiteral("Fatal Error - "))) << box.toStdString();
  }
}

TEST_F(RefractoryWindow, EntryCheckRefusesLettersAndLetsPartialNumbersStand) {
  open("si");
  const struct {
    const char* typed;
    bool pasted;
    const char* stands;
    bool refused;
  } cases[] = {{"12a", false, "12", true},  {".", false, ".", false},
               {"1e", false, "1e", false},   {"1e5", true, "1e5", false},
               // Refused whole: the field keeps what it held.
               {"1e999", true, "1e5", true}, {"abc", true, "1e5", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    testkit::resetMessages();
    if (c.pasted)
      paste(w->pwtin, QString::fromLatin1(c.typed));
    else
      type(w->pwtin, QString::fromLatin1(c.typed));
    EXPECT_EQ(w->pwtin->text(), c.stands);
    // A refused text says so once, the moment its bad character is typed,
    // naming the field and its band.
    EXPECT_EQ(messageTexts(), c.refused ? QStringList{"Invalid Data Entry - Pipe Wall Thickness Pwt (0.1 <= value <= 200 mm)."}
                                        : QStringList{});
  }
}

// No input of the lining is negative: a minus sign (the case seen: a lining
// of "-5" mm) is refused at its key, naming the field, and the field keeps
// what it held.
TEST_F(RefractoryWindow, MinusSignIsRefusedAtItsKeyNamingTheField) {
  open("si");
  type(w->rwtin, "50.8");
  testkit::resetMessages();
  type(w->rwtin, "-5");
  EXPECT_EQ(messageTexts().join("|").toStdString(), "Invalid (-ve) Data Entry - Thickness Rwt (0 <= value <= 350 mm).");
  EXPECT_FALSE(w->rwtin->text().startsWith('-'));
}

// A units switch converts the typed pipe and lining and closes the results:
// 10.75 x 0.365 in., 29.5 x 10^6 psi (29.5e6 / 145038 GPa = 203394.97 MPa),
// 2 in., 125 lb/ft3 (x 16.01846 = 2002.3075 kg/m3), 700 psi (/ 145.038 =
// 4.82632 MPa). Clear empties the window and keeps the units.
TEST_F(RefractoryWindow, UnitSwitchConvertsClearEmptiesTheWindowButKeepsTheUnits) {
  open("eng");
  typeAll(kEnglish);
  type(w->titl1, "Line 12 riser");
  click(w->Commexec);
  ASSERT_TRUE(resultsShown());
  click(w->Optsi);
  const QStringList converted = typedTexts();
  ASSERT_EQ(converted.size(), 6);
  const double expected[6] = {273.05, 9.271, 203394.97, 50.8, 2002.3075, 4.82632};
  for (int i = 0; i < 6; ++i)
    EXPECT_TRUE(testkit::showsValue(converted[i], expected[i])) << i << " " << converted[i].toStdString();
  EXPECT_EQ(w->titl1->text(), "Line 12 riser");
  EXPECT_EQ(unitCaptions(), kSiUnits);
  EXPECT_FALSE(resultsShown());
  EXPECT_TRUE(testkit::messages().empty());

  // Clear, then new inputs: calculated in the units still chosen (SI).
  typeAll(kSi);
  click(w->Commclear);
  EXPECT_EQ(typedTexts(), QStringList(6, QString()));
  EXPECT_EQ(w->Filename->text(), " ");
  EXPECT_TRUE(w->Optsi->isChecked());
  EXPECT_EQ(unitCaptions(), kSiUnits);
  typeAll(kSi);
  click(w->Commexec);
  EXPECT_EQ(w->Label25->text(), "2.25518E+05");
  click(w->Opteng);
  EXPECT_EQ(unitCaptions(), kEnglishUnits);
  EXPECT_FALSE(resultsShown());
}

TEST_F(RefractoryWindow, QuitQuestionKeepsTheWindowOnCancelAndFreesTheMenuOnOk) {
  open("eng");
  kit::form<formmain>()->holdallbuttons();
  typeAll(kEnglish);
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Are you sure you want to quit ?   All unsaved data will be lost.");
  ASSERT_TRUE(kit::Forms::isLoaded("Refractory"));
  EXPECT_EQ(w->pdoin->text(), "10.75");
  click(w->Commcalc);
  EXPECT_TRUE(kit::Forms::isLoaded("Calculator"));
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("Refractory"));
  EXPECT_FALSE(kit::Forms::isLoaded("Calculator"));
  EXPECT_TRUE(app::mainMenu()->findChild<QWidget*>("Frame2")->isEnabled());
}

// The slips of the golden cases: each input at a tenth, ten times and a
// thousand times its value; where no real lined pipe lies, Execute refuses
// it naming the field (its band, or the wall or lining it makes infeasible,
// named by the field typed last), the cursor in it.
TEST_F(RefractoryWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow si[] = {
      {"pdoin", kTenTimes, "2.7 m FCC flue gas lines; 27 mm leaves no room for a 50.8 mm lining"},
      {"pwtin", kTenth, "0.9 mm tube wall; 92.7 mm leaves an 88 mm bore the 50.8 mm lining closes"},
      {"Epin", kNowhere, "metals 45 to 450 GPa"},
      {"rwtin", kTenth, "5 mm thin lining; no lining of 508 mm"},
      {"rwgtin", kTenth, "200 kg/m3 ceramic fibre; nothing lines a pipe at 20,000 kg/m3"},
      {"rarmin", kTenth | kTenTimes, "0.48 MPa insulating castable; 48 MPa silicon carbide; none at 4,826 MPa"},
  };
  const SlipRow english[] = {
      {"pdoin", kTenTimes, "107.5 in. FCC flue gas lines; 1.075 in. leaves no room for a 2 in. lining"},
      {"pwtin", kTenth, "0.0365 in. tube wall; 3.65 in. leaves a bore the 2 in. lining closes"},
      {"Epin", kNowhere, "metals 6.5 to 65 x 10^6 psi"},
      {"rwtin", kTenth, "0.2 in. thin lining; no lining of 20 in."},
      {"rwgtin", kTenth, "12.5 lb/ft3 ceramic fibre; nothing lines a pipe at 1,250 lb/ft3"},
      {"rarmin", kTenth | kTenTimes, "70 psi insulating castable; 7,000 psi silicon carbide; none at 700,000 psi"},
  };
  for (const bool isSi : {true, false}) {
    SCOPED_TRACE(isSi ? "SI" : "English");
    open(isSi ? "si" : "eng");
    checkSlips({w, isSi, [this, isSi] { typeAll(isSi ? kSi : kEnglish); }, [this] { click(w->Commexec); }},
               isSi ? std::span<const SlipRow>(si) : std::span<const SlipRow>(english));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The bands the slips are held to still take the real lined pipes: a 4 m
// duct with a 300 mm dual-layer lining, an insulating castable and a ceramic
// fibre, a heavy-wall line, in both unit systems.
TEST_F(RefractoryWindow, RealLinedPipesAreTaken) {
  const struct {
    const char* units;
    Typed typed;
  } lined[] = {
      {"si", {"4000", "25", "200000", "300", "2300", "10"}},
      {"si", {"219.1", "8.18", "203000", "25", "400", "0.3"}},
      {"si", {"610", "100", "190000", "50", "96", "0.2"}},
      {"eng", {"60", "0.5", "29", "12", "150", "1500"}},
  };
  for (const auto& l : lined) {
    SCOPED_TRACE(l.typed[0]);
    open(l.units);
    typeAll(l.typed);
    testkit::resetMessages();
    click(w->Commexec);
    EXPECT_EQ(messageTexts(), QStringList{});
    EXPECT_TRUE(resultsShown());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(RefractoryWindow, MenuRowOpensTheRealWindow) {
  formmain* menu = app::mainMenu();
  menu->setUnits("si");
  menu->show();
  auto* row = menu->findChild<QAbstractButton*>("Command33");
  ASSERT_NE(row, nullptr);
  click(row);
  auto* opened = kit::Forms::find<Refractory>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(opened->Optsi->isChecked());
  EXPECT_EQ(menu->currentprog(), "Refractory Lining Stiffness");
}

}  // namespace
