// The jacketed pipe windows through a user's input: the hand-calculated
// cases typed and executed, refused inputs through the window (one message a
// press, no later stage), field handling, units, Return to Input, help, the
// quit question and the menu row.
#include "jacket_fixture.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"

#include <QTest>
#include <span>

#include "pressduringwait.h"
#include "sliptable.h"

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
  // A screen reader listening is sent few events by Execute (told()).
  testkit::ScreenReader reader(w);
  click(chainButton(c.stages));
  reader.told();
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

// The SI worked case: each box of the input grids is heard with the unit
// its row shows left of the boxes (the rates' under their caption); in the
// results, the thermal axial forces in the heading's N, the corroded plate
// rows' bending in the N/mm2 of the unit row, and an intermediate value by
// its own caption only.
TEST_F(JacketWindow, EveryGridBoxAndResultIsHeardInTheUnitShownForIt) {
  const jackethand::Case c = jackethand::cases().front();
  ASSERT_TRUE(c.si);
  open("si");
  typeCase(c);
  click(chainButton(c.stages));
  ASSERT_TRUE(out->isVisible());
  const struct {
    QWidget* window;
    const char *control, *said;
  } heard[] = {
      {w, "jdoin", "Outside Diameter Jacket Pipe mm"},
      {w, "clthkin", "Nom. Thickness Cladding mm"},
      {w, "idenin", "Material density Insulation kg/m3"},
      {w, "ccondenin", "Contents Density Core Pipe kg/m3"},
      {w, "emodcin", "Elastic Mod. Core MPa"},
      {w, "presinj", "Pressure Jacket bar G"},
      {w, "tolcin", "Mill Tolerance Core %"},
      {w, "tempjin", "Temperature Jacket deg.C"},
      {w, "exratecin", "Expansion Core mm/mm/deg C"},
      {w, "ambtempin", "Ambient temp. Jacket deg.C"},
  };
  for (const auto& h : heard)
    EXPECT_EQ(kit::heardText(kit::control<QWidget>(h.window, h.control)).toStdString(), h.said) << h.control;
  // Every one of the 25 boxes says a unit its row or caption shows.
  int boxes = 0;
  for (QLineEdit* f : w->numericFields()) {
    if (f->parentWidget() == w->Frame3) continue;
    const QString said = kit::heardText(f);
    EXPECT_TRUE(said.endsWith(QLatin1String(" mm")) || said.endsWith(QLatin1String(" kg/m3")) ||
                said.endsWith(QLatin1String(" MPa")) || said.endsWith(QLatin1String(" bar G")) ||
                said.endsWith(QLatin1String(" %")) || said.endsWith(QLatin1String(" deg.C")) ||
                said.endsWith(QLatin1String(" mm/mm/deg C")))
        << f->objectName().toStdString() << ": " << said.toStdString();
    ++boxes;
  }
  EXPECT_EQ(boxes, 25);
  const auto heardOut = [this](const char* label) { return kit::heardText(out->label(label)).toStdString(); };
  // Under "Thermal Axial Forces: (N)".
  EXPECT_EQ(heardOut("Label77"), "Max Wall Thk. (New) " + shown("Label77").trimmed().toStdString() + " N");
  EXPECT_EQ(heardOut("Label76"), "Min wall ( corroded) " + shown("Label76").trimmed().toStdString() + " N");
  // The corroded rows, under their own caption, in the unit row's N/mm2.
  for (const char* l : {"Label145", "Label146", "Label149", "Label154"})
    EXPECT_TRUE(QString::fromStdString(heardOut(l)).endsWith(QLatin1String(" N/mm2"))) << l << ": " << heardOut(l);
  // An intermediate value of the auxiliary panel beside its caption, not
  // the next column's.
  EXPECT_EQ(heardOut("Label117"), "L9a " + shown("Label117").trimmed().toStdString());
  EXPECT_EQ(heardOut("Label89"), "mrb1j " + shown("Label89").trimmed().toStdString());
  testkit::expectHeardAndLegible();
}

// Refused through the window: one message a press, the cursor where it
// belongs, no stage after the one that refused.
struct RefusedCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;  // over the golden case
  int chain;           // 1, 2 or 3 (Execute 1, 1 and 2, All)
  std::string message;
  const char* focus;
  int stagesShown;     // result frames left visible
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

const char* const kDims =
    "the core pipe does not fit inside the jacket: the jacket's bore (its outside diameter less twice its wall) must "
    "be larger than the core's outside diameter.";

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
  // A stage's own check marks it refused; a refusal by a field's band runs no
  // stage at all.
  const bool band = c.message.find("value out of range") != std::string::npos;
  EXPECT_EQ(w->sectionFlag(c.stagesShown + 1), band ? "none" : "no");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JacketRefusedTyped,
    testing::Values(
        RefusedCase{"empty_jacket_diameter", {{"jdoin", ""}}, 3,
                    "Fatal Error - Outside Diameter Jacket Pipe: enter a value greater than 0.", "jdoin", 0},
        RefusedCase{"zero_metal_density", {{"cdenin", "0"}}, 1,
                    "Fatal Error - Material density Core Pipe: enter a value greater than 0.", "cdenin", 0},
        // A conflict of several fields names the one typed last.
        RefusedCase{"jacket_equals_core", {{"jdoin", "168.3"}}, 3,
                    "Fatal Error - Outside Diameter Jacket Pipe: " + std::string(kDims), "jdoin", 0},
        RefusedCase{"core_larger_than_bore", {{"cdoin", "205"}}, 2,
                    "Fatal Error - Outside Diameter Core Pipe: " + std::string(kDims), "cdoin", 0},
        RefusedCase{"jacket_wall_half_its_diameter", {{"jthkin", "109.55"}}, 1,
                    "Fatal Error - Nom. Thickness Jacket Pipe: the wall must be less than half the outside diameter.",
                    "jthkin", 0},
        // Too thin for any plate (and for its stresses to be numbers): refused
        // by its band.
        RefusedCase{"plate_too_thin_to_calculate", {{"plthkin", "1e-160"}, {"plcain", "0"}}, 3,
                    "Fatal Error - Nom. Plate thk. t: value out of range (0.1 <= value <= 200 mm).", "plthkin", 0},
        RefusedCase{"zero_modulus", {{"emodcin", "0"}}, 2, "Fatal Error - Elastic Mod. Core: enter a value greater than 0.", "emodcin", 1},
        RefusedCase{"negative_mill_tolerance", {{"toljin", "-1"}}, 3,
                    "Fatal Error - Mill Tolerance Jacket: enter a value of 0 or more.", "toljin", 1},
        RefusedCase{"rate_zero", {{"exratecin", "0"}}, 3, "Fatal Error - Expansion Core: enter a value other than 0.", "exratecin", 1},
        // No external-pressure check: a vacuum jacket is refused, and the message
        // says why.
        RefusedCase{"vacuum_jacket", {{"presinj", "-1"}}, 3,
                    "Fatal Error - Pressure Jacket: a vacuum jacket (a pressure below 0) is outside what this module "
                    "checks: it does no external-pressure check.", "presinj", 1},
        RefusedCase{"jacket_wall_consumed", {{"cajin", "8"}}, 2,
                    "Fatal Error - Corrosion Allw. Jacket: the mill tolerance and the corrosion allowance take the "
                    "whole jacket wall (inadequate jacket wall thickness).", "cajin", 1},
        RefusedCase{"plate_zero", {{"plthkin", "0"}}, 3, "Fatal Error - Nom. Plate thk. t: enter a value greater than 0.", "plthkin", 2},
        RefusedCase{"poisson_zero", {{"Poisin", "0"}}, 3, "Fatal Error - Poisson's Ratio: enter a value greater than 0.",
                    "Poisin", 2},
        RefusedCase{"plate_not_thicker_than_allowance", {{"plthkin", "1.5"}}, 3,
                    "Fatal Error - Nom. Plate thk. t: the plate thickness must be greater than its corrosion "
                    "allowance.", "plthkin", 2}),
    [](const auto& i) { return std::string(i.param.name); });

// A refusal of a clicked Execute opens holding the focus, so a screen reader
// reads it whole, and puts the cursor in the field once answered: a stage's
// own check's and a band's.
TEST_F(JacketWindow, RefusalHoldsTheFocusThenTheFieldHasIt) {
  open("si");
  for (const auto& [name, typed] : {std::pair{"emodcin", "0"}, std::pair{"cdenin", "78500"}}) {
    SCOPED_TRACE(name);
    typeCase(jackethand::cases().front());
    enter(field(name), QString::fromLatin1(typed));
    testkit::activate(w);
    const QString box = testkit::expectRefusalFocus(w->Command15, field(name));
    EXPECT_TRUE(box.startsWith(QStringLiteral("Fatal Error - "))) << box.toStdString();
  }
}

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
  // A new ambient voids the rates: typed again, the ambient alone is judged.
  retypeVoidedRates(w, c.si ? all.front() : all.back());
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
                  "Fatal Error - Outside Diameter Jacket Pipe: value out of range (0 <= value <= 1600 mm)."},
        RangeCase{"english_insulation_past_600mm", false, "ithkin", "40", 1,
                  "Fatal Error - Nom. Thickness Insulation: value out of range (0, or 0.0393701 <= value <= 23.622 in.)."},
        RangeCase{"density_slipped", true, "cdenin", "78500", 1,
                  "Fatal Error - Material density Core Pipe: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
        RangeCase{"ambient_minus_1e200", true, "ambtempin", "-1e200", 2,
                  "Fatal Error - Ambient temp. Jacket: value out of range (-90 <= value <= 90 deg C)."},
        // A Siberian site; absolute zero is no ambient.
        RangeCase{"ambient_siberian", true, "ambtempin", "-70", 2, ""},
        RangeCase{"ambient_absolute_zero", true, "ambtempin", "-273.15", 2,
                  "Fatal Error - Ambient temp. Jacket: value out of range (-90 <= value <= 90 deg C)."},
        RangeCase{"modulus_times_1000", true, "emodjin", "203000000", 2,
                  "Fatal Error - Elastic Mod. Jacket: value out of range (45000 <= value <= 450000 MPa)."},
        RangeCase{"modulus_of_stage_not_run", true, "emodjin", "203000000", 1, ""},
        RangeCase{"rate_slipped_exponent", true, "exratecin", "1.2e-2", 2,
                  "Fatal Error - Expansion Core: value out of range (-0.001 <= value <= 0.001)."},
        RangeCase{"rate_not_a_number", true, "exratejin", "6e", 3, "Fatal Error - Expansion Jacket: \"6e\" is not a number (-0.001 <= value <= 0.001)."},
        RangeCase{"poisson_above_half", true, "Poisin", "0.6", 3,
                  "Fatal Error - Poisson's Ratio: value out of range (0.2 <= value <= 0.5)."},
        RangeCase{"english_below_absolute_zero", false, "ambtempin", "-500", 2,
                  "Fatal Error - Ambient temp. Jacket: value out of range (-130 <= value <= 194 deg F)."},
        // An LDPE tubular reactor's core near 3,500 bar is taken; the top of
        // the pressure row (10,000 bar) is no jacketed line's.
        RangeCase{"english_pressure_ldpe_reactor", false, "presinc", "50000", 3, ""},
        RangeCase{"english_pressure_at_row_top", false, "presinc", "145037.7", 3,
                  "Fatal Error - Pressure Core: value out of range (0 <= value <= 72519 psi)."},
        // The mill tolerances are in percent: a fraction typed for one is
        // told so; 0 is none and whole percents are taken.
        RangeCase{"jacket_tolerance_fraction", true, "toljin", "0.125", 3,
                  "Fatal Error - Mill Tolerance Jacket: value out of range (0, or 0.25 <= value <= 50). The "
                  "tolerance is in percent: 12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed "
                  "0.25, on the safe side."},
        RangeCase{"core_tolerance_fraction", false, "tolcin", "0.125", 3,
                  "Fatal Error - Mill Tolerance Core: value out of range (0, or 0.25 <= value <= 50). The tolerance "
                  "is in percent: 12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the "
                  "safe side."},
        RangeCase{"jacket_tolerance_none", true, "toljin", "0", 3, ""},
        RangeCase{"jacket_tolerance_plate", true, "toljin", "0.5", 3, ""},
        RangeCase{"core_tolerance_8", true, "tolcin", "8", 3, ""},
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
        {"jdoin", si ? "1600" : "62.99"}, {"cdoin", si ? "1100" : "43"}, {"jthkin", si ? "200" : "7.87"},
        {"cthkin", si ? "200" : "7.87"},   {"ithkin", si ? "600" : "23.62"}, {"clthkin", si ? "25" : "0.98"},
        {"jdenin", si ? "20000" : "1248"},   {"cdenin", si ? "20000" : "1248"},   {"idenin", si ? "2500" : "156"},
        {"cldenin", si ? "12000" : "749"},   {"jcondenin", si ? "14000" : "873"}, {"ccondenin", si ? "14000" : "873"},
        {"emodjin", si ? "450000" : "65000000"}, {"emodcin", si ? "45000" : "6526710"},
        {"presinj", si ? "5000" : "72500"}, {"presinc", si ? "5000" : "72500"},
        {"cajin", si ? "13" : "0.51"}, {"cacin", si ? "13" : "0.51"}, {"toljin", "12.5"}, {"tolcin", "12.5"},
        {"tempjin", si ? "1100" : "2012"}, {"tempcin", si ? "-273.15" : "-459.67"}, {"ambtempin", "20"},
        {"exratejin", "0.001"}, {"exratecin", "-0.001"},
        {"plthkin", si ? "200" : "7.87"}, {"Poisin", "0.5"}, {"plcain", si ? "13" : "0.51"}};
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
  EXPECT_EQ(messageTexts(), QStringList{"Invalid Data Entry - Nom. Thickness Insulation (0, or 1 <= value <= 600 mm)."});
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
  EXPECT_EQ(field("jdoin")->text(), "609.6");  // 24 in. x 25.4
  EXPECT_EQ(w->titl1->text(), "Line 4");
  EXPECT_EQ(w->findChild<QLabel*>("Label18")->text(), "bar G");
  EXPECT_EQ(shown("Label101"), "kg/m");
  // A temperature converts (200 C = 392 F); its rate per deg. C is emptied
  // with the one word that names it, a rate of 0 stands.
  enter(field("tempjin"), "200");
  enter(field("exratejin"), "1.2505e-5");
  testkit::resetMessages();
  click(w->Opteng);
  EXPECT_EQ(field("tempjin")->text(), "392");
  EXPECT_EQ(field("exratejin")->text(), "");
  EXPECT_EQ(field("exratecin")->text(), "0");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains("Expansion Jacket")) << testkit::messages()[0].text.toStdString();
  EXPECT_FALSE(testkit::messages()[0].text.contains("Expansion Core"));
  click(w->Optsi);
  EXPECT_EQ(field("tempjin")->text(), "200");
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

// The slips of the worked cases: every field typed at a tenth, ten times and
// a thousand times its value; where no real jacketed line lies, Execute All
// refuses it naming the field (its band, or the conflict it makes, named by
// the field typed last), the cursor in it.
void checkJacketSlips(jacketpipe* w, const jackethand::Case& worked, std::span<const testkit::SlipRow> rows) {
  const auto typeWorked = [&] {
    for (QLineEdit* f : jacketedtest::typingOrder(w))
      for (const auto& v : worked.entry)
        if (f->objectName() == QLatin1String(v.name)) enter(f, QString::number(v.value, 'g', 12));
  };
  // A typed temperature or ambient voids the rates: the user types them again.
  const auto execute = [&] {
    jacketedtest::retypeVoidedRates(w, worked);
    testkit::click(w->Command15);
  };
  testkit::checkSlips({w, worked.si, typeWorked, execute}, rows);
}

TEST_F(JacketWindow, SlipsOfTheSiWorkedCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow rows[] = {
      {"jdoin", kNowhere, "21.9 mm cannot hold the 168.3 mm core; 2.2 m: jacketed lines end near NPS 48"},
      {"cdoin", kTenth, "16.8 mm: an NPS 3/8 core (17.1 mm); no jacketed core of 1.7 m"},
      {"jthkin", kTenth, "0.8 mm tube wall; 82 mm leaves a 55 mm bore the core does not fit"},
      {"cthkin", kTenth | kTenTimes, "0.7 mm tube wall; 71 mm heavy wall"},
      {"ithkin", kTenth | kTenTimes, "5 mm; 500 mm cryogenic insulation"},
      {"clthkin", kTenth | kTenTimes, "0.08 mm foil; 8 mm lead sheet"},
      {"jdenin", kNowhere, "pipe materials 900 to 20,000 kg/m3"},
      {"cdenin", kNowhere, "pipe materials 900 to 20,000 kg/m3"},
      {"idenin", kTenth | kTenTimes, "13 kg/m3 glass wool; 1,300 kg/m3 fireproofing"},
      {"cldenin", kNowhere, "cladding 900 to 12,000 kg/m3"},
      {"jcondenin", kTenth | kTenTimes | kThousandTimes,
       "0.5 kg/m3 steam under vacuum; 50 kg/m3 a dense gas; 5,000 kg/m3 within the liquids (to mercury, 13,546)"},
      {"ccondenin", kTenth | kTenTimes, "90 kg/m3 a dense gas; 9,000 kg/m3 liquid metals"},
      {"emodjin", kNowhere, "metals 45 to 450 GPa"},
      {"emodcin", kNowhere, "metals 45 to 450 GPa"},
      {"presinj", kTenth | kTenTimes, "1 bar; 100 bar; no jacketed line at 10,000 bar"},
      {"presinc", kTenth | kTenTimes, "1.6 bar; 160 bar; no jacketed line at 16,000 bar"},
      {"cajin", kTenth, "0.15 mm; no corrosion allowance of 15 mm"},
      {"cacin", kTenth, "0.3 mm; no corrosion allowance of 30 mm"},
      {"toljin", kTenth, "1.25 %; 125 % is more than the wall"},
      {"tolcin", kTenth, "1.25 %; 125 % is more than the wall"},
      {"tempjin", kTenth, "18 C; no metallic pipe runs at 1,800 C"},
      {"tempcin", kTenth, "15 C; no metallic pipe runs at 1,500 C"},
      {"exratejin", kTenth | kTenTimes, "1.2e-6 Invar; 1.2e-4 plastics"},
      {"exratecin", kTenth | kTenTimes, "1.2e-6 Invar; 1.2e-4 plastics"},
      {"ambtempin", kTenth, "2 C; no site's air is at 200 C"},
      {"plthkin", kTenth | kTenTimes, "1.6 mm sheet; 160 mm thick plate"},
      {"Poisin", kNowhere, "metals 0.21 (cast iron) to 0.44 (lead)"},
      {"plcain", kTenth, "0.15 mm; no corrosion allowance of 15 mm"},
  };
  checkJacketSlips(open("si"), jackethand::cases().front(), rows);
}

TEST_F(JacketWindow, SlipsOfTheEnglishWorkedCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow rows[] = {
      {"jdoin", kNowhere, "0.86 in. cannot hold the 6.625 in. core; 86 in.: jacketed lines end near NPS 48"},
      {"cdoin", kTenth, "0.66 in.: an NPS 3/8 core (0.675 in.); no jacketed core of 66 in."},
      {"jthkin", kTenth, "0.032 in. tube wall; 3.2 in. leaves a bore the core does not fit"},
      {"cthkin", kTenth | kTenTimes, "0.028 in. tube wall; 2.8 in. heavy wall"},
      {"ithkin", kTenth | kTenTimes, "0.2 in.; 20 in. cryogenic insulation"},
      {"clthkin", kTenth | kTenTimes, "0.0032 in. foil; 0.32 in. lead sheet"},
      {"jdenin", kNowhere, "pipe materials 56 to 1,249 lb/ft3"},
      {"cdenin", kNowhere, "pipe materials 56 to 1,249 lb/ft3"},
      {"idenin", kTenth | kTenTimes, "0.8 lb/ft3 glass wool; 80 lb/ft3 fireproofing"},
      {"cldenin", kNowhere, "cladding 56 to 749 lb/ft3"},
      {"jcondenin", kTenth | kTenTimes | kThousandTimes,
       "0.03 lb/ft3 steam under vacuum; 3 lb/ft3 a dense gas; 300 lb/ft3 within the liquids (to mercury)"},
      {"ccondenin", kTenth | kTenTimes, "5.6 lb/ft3 a dense gas; 560 lb/ft3 liquid metals"},
      {"emodjin", kNowhere, "metals 6.5e6 to 65e6 psi"},
      {"emodcin", kNowhere, "metals 6.5e6 to 65e6 psi"},
      {"presinj", kTenth | kTenTimes, "14.5 psi; 1,450 psi; no jacketed line at 145,000 psi"},
      {"presinc", kTenth | kTenTimes, "23.2 psi; 2,320 psi; no jacketed line at 232,000 psi"},
      {"cajin", kTenth, "0.006 in.; no corrosion allowance of 0.6 in."},
      {"cacin", kTenth, "0.012 in.; no corrosion allowance of 1.2 in."},
      {"toljin", kTenth, "1.25 %; 125 % is more than the wall"},
      {"tolcin", kTenth, "1.25 %; 125 % is more than the wall"},
      {"tempjin", kTenth, "35.6 deg F; no metallic pipe runs at 3,560 deg F"},
      {"tempcin", kTenth, "30.2 deg F; no metallic pipe runs at 3,020 deg F"},
      {"exratejin", kTenth | kTenTimes, "6.7e-7 Invar; 6.7e-5 per deg F plastics"},
      {"exratecin", kTenth | kTenTimes, "6.6e-7 Invar; 6.6e-5 per deg F plastics"},
      {"ambtempin", kTenth, "6.8 deg F a cold site; no site's air is at 680 deg F"},
      {"plthkin", kTenth | kTenTimes, "0.0625 in. sheet; 6.25 in. thick plate"},
      {"Poisin", kNowhere, "metals 0.21 (cast iron) to 0.44 (lead)"},
      {"plcain", kTenth, "0.006 in.; no corrosion allowance of 0.6 in."},
  };
  checkJacketSlips(open("eng"), jackethand::cases().back(), rows);
}

// The bands tightened above still take the real extremes: NPS 60 jackets,
// LDPE reactor cores near 3,500 bar, cryogenic and 815 C pipe, a Siberian
// and a desert site, titanium and nickel alloy pipe.
TEST_F(JacketWindow, RealExtremesAreStillTaken) {
  struct Extreme {
    const char* name;
    bool si;
    std::vector<std::pair<const char*, const char*>> typed;  // over the worked case
  };
  const Extreme extremes[] = {
      {"nps60_jacket_over_nps54_core", true,
       {{"jdoin", "1524"}, {"cdoin", "1371.6"}, {"jthkin", "25.4"}, {"cthkin", "25.4"}}},
      {"ldpe_reactor_core_3500_bar", true, {{"presinc", "3500"}, {"presinj", "40"}}},
      {"cryogenic_core", true, {{"tempcin", "-196"}, {"exratecin", "1.0e-5"}}},
      {"core_at_815C_nickel_alloy", true,
       {{"tempcin", "815"}, {"exratecin", "1.6e-5"}, {"emodcin", "150000"}, {"cdenin", "8190"}}},
      {"titanium_jacket", true, {{"emodjin", "107000"}, {"jdenin", "4510"}, {"exratejin", "9.2e-6"}}},
      {"siberian_site", true, {{"ambtempin", "-70"}}},
      {"desert_site_english", false, {{"ambtempin", "176"}}},
      {"heavy_walls_english", false, {{"jthkin", "0.875"}, {"cthkin", "0.864"}, {"plthkin", "6"}}},
      {"half_inch_allowance_english", false, {{"cajin", "0.5"}, {"jthkin", "0.875"}}},
  };
  for (const Extreme& e : extremes) {
    SCOPED_TRACE(e.name);
    open(e.si ? "si" : "eng");
    const std::vector<jackethand::Case> all = jackethand::cases();
    typeCase(e.si ? all.front() : all.back());
    for (const auto& [name, text] : e.typed) enter(field(name), QString::fromLatin1(text));
    retypeVoidedRates(w, e.si ? all.front() : all.back());
    testkit::resetMessages();
    click(w->Command15);
    EXPECT_EQ(messageTexts().join('\n').toStdString(), "");
    EXPECT_TRUE(out->isVisible());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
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
