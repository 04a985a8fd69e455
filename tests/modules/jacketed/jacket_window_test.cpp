// The jacketed pipe windows through a user's input: the hand-calculated
// cases typed and executed, refused inputs through the window (one message a
// press, no later stage), field handling, units, Return to Input, help, the
// quit question and the menu row.
#include "jacket_fixture.h"

#include <QTest>

#include "modules/jacketed/jackethelp.h"

namespace jackethand {
void PrintTo(const Case& c, std::ostream* os);  // in jacket_calc_test.cpp
}  // namespace jackethand

namespace {

using namespace jacketedtest;

class JacketTyped : public JacketWindow, public testing::WithParamInterface<jackethand::Case> {};

TEST_P(JacketTyped, TypedCaseShowsTheHandCalculationPictures) {
  const jackethand::Case& c = GetParam();
  open(c.si ? "si" : "eng");
  typeCase(c);
  click(chainButton(c.stages));
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_TRUE(out->isVisible());
  for (const auto& cap : c.captions) EXPECT_EQ(shown(cap.label).toStdString(), cap.text) << cap.label;
  const QStringList want = {"yes", c.stages >= 2 ? "yes" : "none", c.stages >= 3 ? "yes" : "none"};
  EXPECT_EQ(flags(), want);
  EXPECT_TRUE(out->Frame1->isVisible());
  EXPECT_EQ(out->Frame2->isVisible(), c.stages >= 2);
  EXPECT_EQ(out->Frame5->isVisible(), c.stages >= 2);
  EXPECT_EQ(out->Frame4->isVisible(), c.stages >= 3);
  EXPECT_FALSE(out->Frame3->isVisible());
  EXPECT_FALSE(out->Command2->isVisible());
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
  EXPECT_EQ(testkit::cutOffLabels(out), QStringList{});
  if (QString::fromLatin1(c.name) == QLatin1String("GoldenSi")) {
    testkit::savePng(w, QStringLiteral("jacketpipe_si"));
    testkit::savePng(out, QStringLiteral("jktpipeout_si"));
  }
  if (!c.si) {
    testkit::savePng(w, QStringLiteral("jacketpipe_eng"));
    testkit::savePng(out, QStringLiteral("jktpipeout_eng"));
  }
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(Cases, JacketTyped, testing::ValuesIn(jackethand::cases()),
                         [](const auto& i) { return std::string(i.param.name); });

// Refused through the window: one message a press, the cursor where it
// belongs, no stage after the one that refused.
struct RefusedCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;  // over the golden case
  int chain;           // 1, 2 or 3 (Execute 1, 1 and 2, All)
  const char* message;
  const char* focus;
  int stagesShown;     // result frames left visible
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const char* const kDims = "Fatal Error - Dimensions are not feasible.";
const char* const kRange = "Fatal Error - Value entered is out of range.";

class JacketRefusedTyped : public JacketWindow, public testing::WithParamInterface<RefusedCase> {};

TEST_P(JacketRefusedTyped, OneMessageFocusAndNoLaterStage) {
  const RefusedCase& c = GetParam();
  open("si");
  typeCase(jackethand::cases().front());
  // A minus sign where the band holds no negative value is refused at its
  // key: such a value comes in as a data file brings it.
  for (const auto& [name, text] : c.typed) {
    if (text[0] == '-') field(name)->setText(QString::fromLatin1(text));
    else enter(field(name), QString::fromLatin1(text));
  }
  w->Command10->setFocus();
  testkit::resetMessages();
  click(chainButton(c.chain));
  ASSERT_EQ(messageTexts().join('\n').toStdString(), c.message);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  ASSERT_NE(w->focusWidget(), nullptr);
  // A refusal that names no field leaves the cursor on the button pressed.
  EXPECT_EQ(w->focusWidget()->objectName(), *c.focus ? QString::fromLatin1(c.focus) : chainButton(c.chain)->objectName());
  EXPECT_EQ(out->isVisible(), c.stagesShown >= 1);
  EXPECT_EQ(out->Frame1->isVisible(), c.stagesShown >= 1);
  EXPECT_EQ(out->Frame2->isVisible(), c.stagesShown >= 2);
  EXPECT_FALSE(out->Frame4->isVisible());
  EXPECT_EQ(w->sectionFlag(c.stagesShown + 1), "no");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JacketRefusedTyped,
    testing::Values(
        RefusedCase{"empty_jacket_diameter", {{"jdoin", ""}}, 3,
                    "Fatal Error - Outside Diameter Jacket Pipe: enter a value greater than 0.", "jdoin", 0},
        RefusedCase{"zero_metal_density", {{"cdenin", "0"}}, 1,
                    "Fatal Error - Material density Core Pipe: enter a value greater than 0.", "cdenin", 0},
        RefusedCase{"jacket_equals_core", {{"jdoin", "168.3"}}, 3, kDims, "", 0},
        RefusedCase{"core_larger_than_bore", {{"cdoin", "205"}}, 2, kDims, "", 0},
        RefusedCase{"zero_modulus", {{"emodcin", "0"}}, 2, "Fatal Error - Elastic Mod. Core: enter a value greater than 0.", "emodcin", 1},
        RefusedCase{"negative_mill_tolerance", {{"toljin", "-1"}}, 3,
                    "Fatal Error - Mill Tolerance Jacket: enter a value of 0 or more.", "toljin", 1},
        RefusedCase{"rate_zero", {{"exratecin", "0"}}, 3, "Fatal Error - Expansion Core: enter a value other than 0.", "exratecin", 1},
        // No external-pressure check: a vacuum jacket is refused, and the message
        // says why.
        RefusedCase{"vacuum_jacket", {{"presinj", "-1"}}, 3,
                    "Fatal Error - Pressure Jacket: a vacuum jacket (a pressure below 0) is outside what this module "
                    "checks: it does no external-pressure check.", "presinj", 1},
        RefusedCase{"jacket_wall_consumed", {{"cajin", "8"}}, 2, "Fatal Error - Inadaquate  jacket wall thickness.", "", 1},
        RefusedCase{"plate_zero", {{"plthkin", "0"}}, 3, "Fatal Error - Nom. Plate thk. t: enter a value greater than 0.", "plthkin", 2},
        RefusedCase{"poisson_zero", {{"Poisin", "0"}}, 3, "Fatal Error - Poisson's Ratio: enter a value greater than 0.",
                    "Poisin", 2},
        RefusedCase{"plate_not_thicker_than_allowance", {{"plcain", "16"}}, 3,
                    "Fatal Error - Plate thickness not greater than its corrosion allowance.", "plthkin", 2}),
    [](const auto& i) { return std::string(i.param.name); });

// Held to the range table through the window: once a stage's own checks
// pass, its section's fields are held to their bands (a slipped digit or
// exponent is refused naming the field, the cursor in it, no results shown);
// a field of a stage the button does not run is not held.
struct RangeCase {
  const char* name;
  bool si;
  const char* field;
  const char* typed;
  int chain;
  const char* message;  // "" when the value is accepted
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class JacketRangeTyped : public JacketWindow, public testing::WithParamInterface<RangeCase> {};

TEST_P(JacketRangeTyped, RefusedNamingTheFieldWithNoResultsOrAccepted) {
  const RangeCase& c = GetParam();
  const std::vector<jackethand::Case> all = jackethand::cases();
  open(c.si ? "si" : "eng");
  typeCase(c.si ? all.front() : all.back());
  click(w->Command15);  // results of the unchanged case on view
  ASSERT_TRUE(out->isVisible());
  enter(field(c.field), QString::fromLatin1(c.typed));
  w->Command10->setFocus();
  testkit::resetMessages();
  click(chainButton(c.chain));
  if (!*c.message) {
    EXPECT_EQ(messageTexts(), QStringList{});
    EXPECT_TRUE(out->isVisible());
    return;
  }
  ASSERT_EQ(messageTexts().join('\n').toStdString(), c.message);
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  ASSERT_NE(w->focusWidget(), nullptr);
  EXPECT_EQ(w->focusWidget()->objectName(), c.field);
  EXPECT_FALSE(out->isVisible());
  EXPECT_EQ(flags(), (QStringList{"none", "none", "none"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JacketRangeTyped,
    testing::Values(
        RangeCase{"jacket_diameter_1e308", true, "jdoin", "1e308", 3,
                  "Fatal Error - Outside Diameter Jacket Pipe: value out of range (0 <= value <= 5000 mm)."},
        RangeCase{"english_insulation_past_1m", false, "ithkin", "40", 1,
                  "Fatal Error - Nom. Thickness Insulation: value out of range (0 <= value <= 39.37 in.)."},
        RangeCase{"density_slipped", true, "cdenin", "78500", 1,
                  "Fatal Error - Material density Core Pipe: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
        RangeCase{"ambient_minus_1e200", true, "ambtempin", "-1e200", 2,
                  "Fatal Error - Ambient temp. Jacket: value out of range (-273.15 <= value <= 2000 deg C)."},
        RangeCase{"ambient_at_absolute_zero", true, "ambtempin", "-273.15", 2, ""},
        RangeCase{"modulus_times_1000", true, "emodjin", "203000000", 2,
                  "Fatal Error - Elastic Mod. Jacket: value out of range (45000 <= value <= 450000 MPa)."},
        RangeCase{"modulus_of_stage_not_run", true, "emodjin", "203000000", 1, ""},
        RangeCase{"rate_slipped_exponent", true, "exratecin", "1.2e-2", 2,
                  "Fatal Error - Expansion Core: value out of range (-0.001 <= value <= 0.001)."},
        RangeCase{"rate_not_a_number", true, "exratejin", "6e", 3, "Fatal Error - Expansion Jacket: \"6e\" is not a number."},
        RangeCase{"poisson_above_half", true, "Poisin", "0.6", 3,
                  "Fatal Error - Poisson's Ratio: value out of range (0 <= value <= 0.5)."},
        RangeCase{"english_below_absolute_zero", false, "ambtempin", "-500", 2,
                  "Fatal Error - Ambient temp. Jacket: value out of range (-459.67 <= value <= 3632 deg F)."},
        RangeCase{"english_pressure_at_top", false, "presinc", "145037.7", 3, ""},
        RangeCase{"english_density_slipped", false, "jdenin", "4900", 1,
                  "Fatal Error - Material density Jacket Pipe: value out of range (0, or 56.1852 <= value <= 1248.55 lb/ft3)."}),
    [](const auto& i) { return std::string(i.param.name); });

// The largest values the ranges accept still show whole in their captions:
// no number wider than its caption, no exponent where a plain number stands.
TEST_F(JacketWindow, BandEdgesShowWholeInTheirCaptionsPictures) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    const bool si = QLatin1String(units) == QLatin1String("si");
    open(units);
    const std::pair<const char*, const char*> typed[] = {
        {"jdoin", si ? "5000" : "196.85"}, {"cdoin", si ? "4500" : "177"}, {"jthkin", si ? "240" : "9.4"},
        {"cthkin", si ? "1000" : "39.37"},   {"ithkin", si ? "1000" : "39.37"}, {"clthkin", si ? "1000" : "39.37"},
        {"jdenin", si ? "20000" : "1248"},   {"cdenin", si ? "20000" : "1248"},   {"idenin", si ? "2500" : "156"},
        {"cldenin", si ? "12000" : "749"},   {"jcondenin", si ? "14000" : "873"}, {"ccondenin", si ? "14000" : "873"},
        {"emodjin", si ? "450000" : "65000000"}, {"emodcin", si ? "45000" : "6526710"},
        {"presinj", si ? "10000" : "145000"}, {"presinc", si ? "10000" : "145000"},
        {"cajin", si ? "1" : "0.98"}, {"cacin", si ? "1" : "0.98"}, {"toljin", "12.5"}, {"tolcin", "12.5"},
        {"tempjin", si ? "2000" : "3632"}, {"tempcin", si ? "-273.15" : "-459.67"},
        {"exratejin", "0.001"}, {"exratecin", "-0.001"}, {"ambtempin", "20"},
        {"plthkin", si ? "1000" : "39.37"}, {"Poisin", "0.5"}, {"plcain", si ? "1" : "0.98"}};
    for (const auto& [name, text] : typed) enter(field(name), QString::fromLatin1(text));
    testkit::resetMessages();
    click(w->Command15);
    EXPECT_EQ(messageTexts(), QStringList{});
    ASSERT_TRUE(out->isVisible());
    EXPECT_EQ(testkit::cutOffLabels(out).join('\n').toStdString(), "");
    testkit::savePng(out, QStringLiteral("jktpipeout_band_edges_%1").arg(QLatin1String(units)));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(JacketWindow, EqualTemperaturesShowNoAxialLoad) {
  open("si");
  typeCase(jackethand::cases().front());
  for (const char* t : {"tempjin", "tempcin", "ambtempin"}) enter(field(t), "20");
  enter(field("exratejin"), "1.212e-5");
  enter(field("exratecin"), "1.18715e-5");
  click(w->Command15);
  EXPECT_EQ(messageTexts(), QStringList{});
  for (const char* l : {"Label93", "Label94", "Label95", "Label96"}) EXPECT_EQ(shown(l), "no axial load") << l;
  for (QLabel* l : out->findChildren<QLabel*>()) {
    const QString t = l->text().toLower();
    EXPECT_FALSE(t.contains("inf") || t.contains("nan")) << l->objectName().toStdString();
  }
}

TEST_F(JacketWindow, FieldsCheckEntriesTemperatureVoidsItsRateAndAnyChangeVoidsTheResults) {
  open("si");
  enter(field("ithkin"), "5x");
  EXPECT_EQ(messageTexts(), QStringList{"Invalid Data Entry"});
  EXPECT_EQ(field("ithkin")->text(), "5");
  EXPECT_EQ(field("jdoin")->text(), "0");
  testkit::resetMessages();
  // The rates take what is typed, exponent included, key by key.
  w->exratejin->setFocus();
  w->exratejin->selectAll();
  QTest::keyClicks(w->exratejin, "1.2505e-5");
  EXPECT_EQ(w->exratejin->text(), "1.2505e-5");
  EXPECT_EQ(messageTexts(), QStringList{});
  enter(field("exratecin"), "1.3e-5");
  enter(field("tempjin"), "200");
  EXPECT_EQ(w->exratejin->text(), " ");
  EXPECT_EQ(w->exratecin->text(), "1.3e-5");

  typeCase(jackethand::cases().front());
  click(w->Command15);
  ASSERT_EQ(flags(), (QStringList{"yes", "yes", "yes"}));
  ASSERT_TRUE(out->isVisible());
  enter(field("plcain"), "2");
  EXPECT_EQ(flags(), (QStringList{"none", "none", "none"}));
  // The results window closes: no result stands for inputs it did not use.
  EXPECT_FALSE(out->isVisible());
}

TEST_F(JacketWindow, StageOneFaultUnderExecuteAllSaysSoOnceAndRunsNoLaterStage) {
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command15);
  ASSERT_TRUE(out->Frame4->isVisible());
  enter(field("jthkin"), "0");
  testkit::resetMessages();
  click(w->Command15);
  EXPECT_EQ(messageTexts().join('\n').toStdString(), "Fatal Error - Nom. Thickness Jacket Pipe: enter a value greater than 0.");
  EXPECT_FALSE(out->Frame1->isVisible());
  EXPECT_FALSE(out->Frame2->isVisible());
  EXPECT_FALSE(out->Frame4->isVisible());
  EXPECT_EQ(flags(), (QStringList{"no", "none", "none"}));
}

TEST_F(JacketWindow, LoadUnitsClearAndUnitSwitch) {
  open("eng");
  EXPECT_TRUE(w->Opteng->isChecked());
  EXPECT_EQ(w->windowTitle(), "Jacketed Pipe Input");
  for (QLineEdit* f : w->numericFields())
    EXPECT_EQ(f->text(), f == w->Poisin ? "0.3" : "0") << f->objectName().toStdString();
  EXPECT_EQ(w->titl1->text(), "Project / Description:");
  EXPECT_EQ(w->filename->text(), "File name");
  EXPECT_EQ(flags(), (QStringList{"none", "none", "none"}));
  EXPECT_EQ(w->findChild<QLabel*>("Label41")->text(), "in/in/deg.F");
  EXPECT_EQ(shown("Label130"), "(ft.)");
  EXPECT_EQ(w->jdoin->accessibleName(), "Outside Diameter Jacket Pipe");
  EXPECT_EQ(w->clthkin->accessibleName(), "Nom. Thickness Cladding");
  // Every kit help window is loaded, hidden.
  for (const char* h : {"jktmainhelp", "jktstiffhelp", "jktaxialhelp", "jktstresshelp"}) {
    ASSERT_TRUE(kit::Forms::isLoaded(h)) << h;
    EXPECT_FALSE(kit::Forms::find(h)->isVisible()) << h;
  }
  enter(field("jdoin"), "24");
  testkit::type(w->titl1, "Line 4");
  click(w->Optsi);
  EXPECT_EQ(field("jdoin")->text(), "0");
  EXPECT_EQ(w->titl1->text(), "Project / Description:");
  EXPECT_EQ(w->findChild<QLabel*>("Label18")->text(), "bar G");
  EXPECT_EQ(shown("Label101"), "kg/m");
  enter(field("jdoin"), "219.1");
  click(w->Command10);
  EXPECT_EQ(field("jdoin")->text(), "0");
  EXPECT_TRUE(w->Optsi->isChecked());
}

TEST_F(JacketWindow, ReturnToInputMarksTheSectionsAndHelpButtonsShowTheirWindowsPictures) {
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command5);
  ASSERT_TRUE(out->isVisible());
  const QString force = shown("Label77");
  click(out->Command1);
  EXPECT_FALSE(out->isVisible());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(flags(), (QStringList{"no out", "no out", "no out"}));
  EXPECT_EQ(shown("Label77"), force);

  const std::pair<QPushButton*, const char*> helps[] = {
      {w->Command4, "jktmainhelp"}, {w->Command2, "jktstiffhelp"}, {w->Command6, "jktaxialhelp"},
      {w->Command16, "jktstresshelp"}};
  for (const auto& [button, name] : helps) {
    SCOPED_TRACE(name);
    click(button);
    auto* help = static_cast<JacketHelp*>(kit::Forms::find(name));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    testkit::savePng(help, QString::fromLatin1(name));
    click(help->Command1);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(kit::Forms::isLoaded(name));
  }
  click(w->Command8);
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_EQ(w->Label101->text(), "Jacket");
  EXPECT_EQ(w->Label30->text(), "jacket");
  EXPECT_EQ(app::mainMenu()->expfrom(), "jacket");
}

TEST_F(JacketWindow, QuitLeavesTheResultsWindowLoaded) {
  open("si");
  typeCase(jackethand::cases().front());
  click(w->Command1);
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(kit::Forms::isLoaded("jacketpipe"));
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("jacketpipe"));
  EXPECT_FALSE(kit::Forms::isLoaded("jktmainhelp"));
  EXPECT_TRUE(kit::Forms::isLoaded("jktpipeout"));
}

TEST_F(JacketWindow, MenuRowOpensTheRealWindow) {
  formmain* menu = app::mainMenu();
  menu->setUnits("si");
  menu->show();
  auto* row = menu->findChild<QAbstractButton*>("Command19");
  ASSERT_NE(row, nullptr);
  click(row);
  auto* opened = kit::Forms::find<jacketpipe>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(opened->Optsi->isChecked());
  EXPECT_EQ(menu->currentprog(), "Jacketed Pipe Design and Analysis");
}

}  // namespace
