// The clamp connector windows through a user's input: start-up in the menu's
// units, the golden joint typed and executed to the verdict, the input checks
// one Execute each, the entry check and the friction-angle floor, derived
// dimensions, the sketch marks, the help window and the quit question.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QTabWidget>

#include "clamp_fixture.h"
#include "kit/format.h"
#include "kit/ui/accessible.h"
#include "kit/ui/builder.h"
#include "kit/val.h"
#include "modules/clamp/clampcalc.h"
#include "kit/twips.h"
#include "fillwalk.h"
#include "sliptable.h"
#include "tables/pipedata/pipedata.h"

namespace {

using namespace clamptest;

struct LoadCase {
  const char* mode;
  bool si;
  QStringList units;  // Label85, Label28, Label67, Label80, Label81, Label83, Label49, Label77
};

class ClampLoad : public ClampWindow, public testing::WithParamInterface<LoadCase> {};

TEST_P(ClampLoad, StartsClearInTheMenuUnitsWithInputsLocked) {
  const LoadCase& c = GetParam();
  open(c.mode);
  EXPECT_EQ(w->Optsi->isChecked(), c.si);
  EXPECT_EQ(w->Opteng->isChecked(), !c.si);
  QStringList units;
  for (QLabel* l : {w->Label85, w->Label28, w->Label67, w->Label80, w->Label81, w->Label83, w->Label49, w->Label77})
    units << l->text();
  EXPECT_EQ(units, c.units);
  EXPECT_EQ(w->windowTitle(), "Clamp Connector to ASME VIII Div. 1 Appendix 24");
  EXPECT_NEAR(w->widthTwips(), 11892, kit::twipsPerPixelX());
  EXPECT_NEAR(w->leftTwips(), 7000 - 11892 / 2, kit::twipsPerPixelX());
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_FALSE(w->Frameinput1->isEnabled());
  EXPECT_FALSE(w->Frame2->isEnabled());
  EXPECT_FALSE(w->Frame3->isEnabled());
  EXPECT_TRUE(w->Optprs->isChecked());
  EXPECT_EQ(w->titline1->text(), "Project / Description:");
  EXPECT_EQ(w->hubmu->text(), "5");
  EXPECT_EQ(w->boltn->text(), "2");
  EXPECT_EQ(w->SSTab1->currentIndex(), 0);
  EXPECT_EQ(w->SSTab1->tabText(1), "Hub && Gasket");
  EXPECT_EQ(w->hubca->accessibleName(), "Corrosion allowance        ca =");
  EXPECT_EQ(w->hubg1->accessibleDescription(), "g1 =");
  EXPECT_EQ(w->Comopenfile->accessibleName(), "Read file");
}

INSTANTIATE_TEST_SUITE_P(Modes, ClampLoad,
                         testing::Values(LoadCase{"eng", false, {"in.", "psi", "in2", "psi", "lb.ft.", "lb", "in.", "psi"}},
                                         LoadCase{"si", true, {"mm", "MPa", "mm2", "bar G", "kN.m", "kN", "mm", "MPa"}}),
                         [](const auto& i) { return std::string(i.param.mode); });

// The hand-calculated joint typed in English: every shown figure, the
// allowables and the verdict after Execute returns.
TEST_F(ClampWindow, GoldenJointTypedShowsTheHandCalculationAndItsVerdict) {
  golden(false);
  EXPECT_EQ(w->hubg0->text(), " 0.500");
  EXPECT_EQ(w->hubg1->text(), " 1.000");
  EXPECT_EQ(w->clpla->text(), " 1.63");
  execute();
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_NE(results(), nullptr);
  EXPECT_TRUE(results()->isVisible());
  const std::pair<const char*, const char*> shown[] = {
      {"Label84", " 8.875"},     {"Label85", " 6.595"},    {"Label87", " 455.466"},  {"Label103", " 2.03452 e+4"},
      {"Label11", "11324.276"},  {"Label16", "22485.554"}, {"Label31", "5799.204"},  {"Label32", "3636.76"},
      {"Label35", "21911.149"},  {"Label39", "14023.136"}, {"Label100", " 0.580"},   {"Label101", " 0.838"},
      {"Label21", "30000.000"},  {"Label49", "30080.000"}, {"Label51", "psi"},       {"Label113", "lbf"},
      {"Label110", "lbf."},      {"stressok", "Stresses Acceptable"}};
  for (const auto& [label, text] : shown) EXPECT_EQ(out(label), text) << label;
  EXPECT_EQ(aux("alpha"), " 18.43");
  EXPECT_EQ(aux("gg0"), " 2.143");
  EXPECT_EQ(aux("Label19"), "lb.in.");
  EXPECT_EQ(aux("Label13"), "psi");
  EXPECT_FALSE(results()->Label133->isVisible());
  EXPECT_FALSE(results()->Frame9->isVisible());
  EXPECT_EQ(testkit::cutOffLabels(results()), QStringList{});

  click(results()->Command4);  // More results
  auto* a = kit::Forms::find<clampconnaux>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isVisible());
  EXPECT_NEAR(a->widthTwips(), 5670, kit::twipsPerPixelX());
  EXPECT_EQ(testkit::cutOffLabels(a), QStringList{});
  // The intermediate data beyond the right edge is written, and neither
  // seen nor heard.
  EXPECT_EQ(testkit::showingUnseen(a), QStringList{});
  EXPECT_FALSE(a->Frame3->isVisible());
  EXPECT_FALSE(aux("ih").trimmed().isEmpty());
  click(a->Command2);  // OK hides, keeps the values
  EXPECT_FALSE(a->isVisible());
  EXPECT_EQ(aux("alpha"), " 18.43");

  click(results()->Command2);  // Print opens the printed output window
  ASSERT_NE(kit::Forms::find<clamprint>(), nullptr);
  EXPECT_TRUE(kit::Forms::find<clamprint>()->isVisible());
  click(results()->Command3);  // Return to Input closes all three
  testkit::flushDeletes();
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(kit::Forms::find<clampconnaux>(), nullptr);
  EXPECT_EQ(kit::Forms::find<clamprint>(), nullptr);
  testkit::expectHeardAndLegible();
}

// The English golden joint executed, then switched to SI: each box holds its
// value by the unit table's factors (6.625 in. = 168.275 mm, 20000 psi /
// 145.038 = 137.894897 MPa, 1000 psi / 14.5038 = 68.9474483 bar, 0.419 sq.in.
// = 270.32204 sq.mm, 2000 lbf.ft x 1.356 = 2.712 kN.m, 1000 lbf x 4.448 =
// 4.448 kN), the angles and m stand, g1
// is worked again ((193.675 - 142.875) / 2 = 25.4 mm) and the results close.
// Switched back, the boxes show what was typed.
TEST_F(ClampWindow, AUnitsSwitchConvertsTheJointAndClosesItsResults) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr) << messageTexts().join('\n').toStdString();
  testkit::resetMessages();
  click(w->Optsi);
  testkit::flushDeletes();
  EXPECT_EQ(results(), nullptr);
  EXPECT_TRUE(testkit::messages().empty()) << messageTexts().join('\n').toStdString();
  const struct {
    const char* field;
    double si;
  } kConverted[] = {{"hubdo", 168.275},      {"hubca", 1.5875},      {"hubsa", 137.89489651},
                    {"prs", 68.947448255},    {"boltab", 270.32204},  {"mb", 2.712},
                    {"fa", 4.448},            {"hubmu", 5},           {"hubphi", 20},
                    {"gaskm", 3},             {"gasky", 68.947448255}};
  for (const auto& c : kConverted)
    EXPECT_TRUE(testkit::showsValue(field(c.field)->text(), c.si)) << c.field << " " << field(c.field)->text().toStdString();
  EXPECT_NEAR(kit::Val(w->hubg1->text()), 25.4, 5e-4);
  EXPECT_TRUE(w->Optderdims->isChecked());
  EXPECT_TRUE(w->Optcomb->isChecked());
  click(w->Opteng);
  for (const auto& [name, typed] : kEnglishTyped) EXPECT_EQ(field(name)->text(), QString::fromLatin1(typed)) << name;
}

TEST_F(ClampWindow, GoldenJointTypedInSiAgreesAndShowsSiUnits) {
  golden(true);
  execute();
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(out("stressok"), "Stresses Acceptable");
  EXPECT_NEAR(kit::Val(out("Label11")), 11324.276 / 145.038, 0.005 * 78.08);
  EXPECT_NEAR(kit::Val(out("Label39")), 14023.136 / 145.038, 0.005 * 96.69);
  EXPECT_EQ(out("Label51"), "MPa");
  EXPECT_EQ(out("Label112"), "Nmm.");
  EXPECT_EQ(aux("Label19"), "Nmm.");
  EXPECT_EQ(aux("Label13"), "barG.");
}

// A short lug (2 in. hubs, pressure only): La = 2.4839 - sqrt(2.3^2 - 0.31^2)
// = 0.20489 in. shows as " 0.20", and S8 = 3 Wasm La / (Cw Lh^2) with the
// unrounded La is 20,214 psi, over the clamp allowable of 20,000 psi (with La
// read back as 0.20 it would be 19,732 and pass). Hand calculation:
// tests/modules/clamp/hand/clamp_golden.py, "Short lug".
class ShortLug : public ClampWindow {
 protected:
  void typeShortLug() {
    open("eng");
    click(w->Optderdims);
    typeAll({{"hubdo", "2.375"}, {"huba", "3.6"},    {"hubb", "2.067"},   {"hubn", "2.9"},     {"hubt", "0.5"},
             {"hubh", "0.6"},    {"hubhn", "0.4"},   {"hubca", "0"},      {"hubmu", "5"},      {"hubphi", "15"},
             {"hubsa", "20000"}, {"hubso", "20000"}, {"clpbc", "2.4839"}, {"clpcw", "1.2"},    {"clpci", "3.3"},
             {"clplh", "0.31"},  {"clplc", "0.25"},  {"clpct", "0.4"},    {"clpsa", "20000"},  {"clpso", "20000"},
             {"boltbd", "0.5"},  {"boltab", "0.1419"}, {"boltsa", "25000"}, {"boltso", "25000"}, {"gaskod", "2.5"},
             {"gaskid", "2.1"},  {"gasky", "2500"},  {"gaskm", "2"},      {"gasktg", "0.0625"}, {"prs", "600"}});
  }
};

TEST_F(ShortLug, IsJudgedOnTheUnroundedLugLength) {
  typeShortLug();
  EXPECT_EQ(w->clpla->text(), " 0.20");
  execute();
  EXPECT_EQ(messageTexts(), QStringList{});
  ASSERT_NE(results(), nullptr);
  const std::pair<const char*, const char*> shown[] = {
      {"Label11", "24571.758"}, {"Label15", "25011.362"}, {"Label16", "24079.259"}, {"Label17", "15903.139"},
      {"Label18", "20214.247"}, {"Label19", "10067.466"}, {"Label38", "2530.597"},
      // Am 0.0196 in2 and n Ab 0.2838 in2 to 0.001 in2, with a leading 0.
      {"Label100", " 0.020"},   {"Label101", " 0.284"},     {"stressok", "Over-stressed."}};
  for (const auto& [label, text] : shown) EXPECT_EQ(out(label), text) << label;
  EXPECT_EQ(testkit::lettersSaid(results()->findChild<QLabel*>("Label18")), kit::kRed);
}

// The same joint over-stressed on the grey results window: "Over-stressed."
// and the clamp stress over its allowable read at least 4.5:1 on the window's
// pixels (pure red there was 1.0:1), still red; the values that pass still
// blue. The colour each says stays the sheet's.
TEST_F(ShortLug, OverStressedReadsOnTheGreyResultsWithPictures) {
  typeShortLug();
  execute();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(out("stressok"), "Over-stressed.");
  EXPECT_TRUE(testkit::faintColours(results()).isEmpty()) << testkit::faintColours(results()).join('\n').toStdString();
  for (const char* l : {"stressok", "Label18"}) {
    auto* label = kit::control<QLabel>(results(), l);
    EXPECT_EQ(testkit::lettersSaid(label), kit::kRed) << l;
    const QColor shown = label->palette().color(QPalette::WindowText);
    EXPECT_GT(shown.red(), 3 * std::max(shown.green(), shown.blue())) << l << " " << shown.name().toStdString();
  }
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(results(), "Label19")), kit::kBlue);
  testkit::savePng(results(), QStringLiteral("clamp_out_overstressed"));
  testkit::expectHeardAndLegible();
}

// Each column of fields shows its unit beside its first field only; every
// field under it is heard in that unit, as its prompt and the unit (Orca says
// the field's label, then "text"), in either unit system; a gasket's m has
// none.
TEST_F(ClampWindow, EveryFieldIsHeardInTheUnitItsColumnShows) {
  open("eng");
  click(w->Optderdims);
  for (const bool si : {false, true}) {
    SCOPED_TRACE(si ? "si" : "eng");
    if (si) click(w->Optsi);
    const QString len = si ? QStringLiteral("mm") : QStringLiteral("in.");
    const QString stress = si ? QStringLiteral("MPa") : QStringLiteral("psi");
    const std::pair<QLineEdit*, QString> heard[] = {
        {w->hubdo, "D = " + len},        {w->huba, "A = " + len},
        {w->hubb, "B = " + len},         {w->hubt, "T = " + len},
        {w->hubhn, "hn = " + len},       {w->hubg0, "g0 = " + len},
        {w->hubca, "Corrosion allowance ca = " + len}, {w->hubphi, "phi = deg."},
        {w->clpcw, "Cw = " + len},       {w->clplc, "lc = " + len},
        {w->gaskid, "Gasket ID = " + len}, {w->hubso, "SO hub = " + stress},
        {w->gaskm, "Gasket 'm' ="}};
    for (const auto& [f, said] : heard) EXPECT_EQ(kit::heardText(f), said) << f->objectName().toStdString();
    EXPECT_TRUE(testkit::unheardControls(w).isEmpty()) << testkit::unheardControls(w).join('\n').toStdString();
  }
}

// Heavier loads overload the bolts; the verdict of a re-run follows the new
// inputs, and a refused run leaves no results window behind.
TEST_F(ClampWindow, VerdictFollowsEachRunAndRefusalsLeaveNoResults) {
  golden(false);
  type("mb", "5000");
  type("fa", "2000");
  execute();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(out("stressok"), "Over-stressed.");
  EXPECT_TRUE(results()->Label133->isVisible());
  EXPECT_TRUE(results()->Label114->isVisible());
  type("mb", "2000");
  type("fa", "1000");
  execute();
  EXPECT_EQ(out("stressok"), "Stresses Acceptable");
  EXPECT_FALSE(results()->Label133->isVisible());
  type("hubh", "0.49");  // alpha beyond 45 deg.
  execute();
  testkit::flushDeletes();
  EXPECT_EQ(messageTexts(), QStringList{"Fatal Error - Max allowable angle alpha = 45 deg.  Check entries for B, N and h. "});
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(w->focusWidget(), field("hubh"));  // the cursor waits in h
}

// A screen reader running before Execute is told, at each Execute, the
// verdicts as the results window opens or is written again, the failing
// ones first, then the warning that a ratio lies off the chart of 'f'; once,
// though the window checks its results again as it becomes active.
TEST_F(ClampWindow, VerdictsAndTheChartWarningAreSaidAtEachExecute) {
  const QString offChart = QStringLiteral(
      "Graphical Limits exceeded. Value of 'f' has been calculated from equations in ASME VIII, beyond the limits "
      "defined graphically. Results should be examined carefully.");
  const struct {
    const char* what;
    Typed edits;
    QStringList said;
  } cases[] = {
      {"golden joint", {}, {"Stresses Acceptable"}},
      {"moment and force over", {{"mb", "5000"}, {"fa", "2000"}}, {"Over-stressed.", "Bolt overloaded"}},
      {"h/h0 off the chart", {{"mb", "2000"}, {"fa", "1000"}, {"hubh", "2.2"}}, {"Stresses Acceptable", offChart}},
  };
  golden(false);
  testkit::ScreenReader reader(w);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    typeAll(c.edits);
    testkit::expectToldAtEachRun(reader, [this] { execute(); }, c.said);
  }
}

// One Execute per row, from the golden joint (or a fresh window), the
// messages in order.
struct CheckCase {
  const char* name;
  const char* units;  // "" a fresh English window with only the edits typed
  Typed edits;
  QStringList messages;
  bool runs;
  const char* focus;  // field that holds the focus afterwards ("" not checked)
};

class ClampChecks : public ClampWindow, public testing::WithParamInterface<CheckCase> {};

TEST_P(ClampChecks, OneExecute) {
  const CheckCase& c = GetParam();
  if (*c.units) {
    golden(QLatin1String(c.units) == QLatin1String("si"));
  } else {
    open("eng");
  }
  typeAll(c.edits);
  execute();
  testkit::flushDeletes();
  EXPECT_EQ(messageTexts().join('\n').toStdString(), c.messages.join('\n').toStdString());
  EXPECT_EQ(results() != nullptr, c.runs);
  if (*c.focus) EXPECT_EQ(QApplication::focusWidget(), field(c.focus));
}

const QString kAllow = "enter the allowable stress (1 or more).";

INSTANTIATE_TEST_SUITE_P(
    Rows, ClampChecks,
    testing::Values(
        // One refusal per Execute: the first check that stops the run is the
        // only one heard.
        CheckCase{"OnlyPressure", "", {{"prs", "1000"}}, {"Fatal Error - SA hub: " + kAllow}, false, ""},
        CheckCase{"AllowableHalf", "eng", {{"boltso", "0.5"}}, {"Fatal Error - SO bolt: " + kAllow}, false, "boltso"},
        // 1 psi passes the window's own check, and is refused by the band of
        // code allowables, which no allowable of a few psi lies in.
        CheckCase{"AllowableOne", "eng", {{"boltso", "1"}},
                  {"Fatal Error - SO bolt: value out of range (145.038 <= value <= 55114.4 psi)."}, false, "boltso"},
        CheckCase{"SiCtBelow", "si", {{"clpct", "6.3"}},
                  {"Fatal Error - Minimum thk. of clamp Ct is 0.25in. (6.35mm)"}, false, "clpct"},
        CheckCase{"SiCtAtMinimum", "si", {{"clpct", "6.35"}}, {}, true, ""},
        CheckCase{"SiHnBelowHalfG1", "si", {{"hubdo", "160"}, {"hubn", "162.875"}, {"hubt", "35"}, {"hubhn", "6"}},
                  {"Fatal Error - Minimum length of hn is greater of 0.25in. or 0.5g1 "}, false, "hubhn"},
        CheckCase{"SiHnAtMinimum", "si", {{"hubdo", "160"}, {"hubn", "162.875"}, {"hubt", "35"}, {"hubhn", "6.35"}},
                  {}, true, ""},
        // Of fields weighed against each other, the one typed last takes the
        // cursor, in either order: a bore typed after the neck length makes
        // g1 too long for hn, a shoulder T typed after the clamp's width
        // closes the gap, a friction angle mu typed after phi passes it.
        CheckCase{"SiBoreTypedLastAgainstHn", "si", {{"hubb", "100"}},
                  {"Fatal Error - Minimum length of hn is greater of 0.25in. or 0.5g1 "}, false, "hubb"},
        CheckCase{"SiHnTypedLastAgainstTheBore", "si", {{"hubb", "100"}, {"hubhn", "19.05"}},
                  {"Fatal Error - Minimum length of hn is greater of 0.25in. or 0.5g1 "}, false, "hubhn"},
        CheckCase{"SiShoulderTypedLastAgainstCw", "si", {{"hubt", "50"}},
                  {"Fatal Error - Clamp gap Cg exceeds clamp width Cw"}, false, "hubt"},
        CheckCase{"SiCwTypedLastAgainstTheShoulder", "si", {{"hubt", "50"}, {"clpcw", "88.9"}},
                  {"Fatal Error - Clamp gap Cg exceeds clamp width Cw"}, false, "clpcw"},
        CheckCase{"SiMuTypedLastAgainstPhi", "si", {{"hubmu", "20"}},
                  {"Fatal Error - Angle phi must be greater than angle mu."}, false, "hubmu"},
        CheckCase{"SiPhiTypedLastAgainstMu", "si", {{"hubmu", "20"}, {"hubphi", "20"}},
                  {"Fatal Error - Angle phi must be greater than angle mu."}, false, "hubphi"},
        CheckCase{"SiGasketTypedLastAgainstTheHub", "si", {{"gaskod", "240"}},
                  {"Gasket OD exceeds hub outside dia."}, false, "gaskod"},
        CheckCase{"SiHubTypedLastAgainstTheGasket", "si", {{"gaskod", "240"}, {"huba", "231.775"}},
                  {"Gasket OD exceeds hub outside dia."}, false, "huba"},
        // Of the hub's diameters out of order, the one typed last where it
        // alone breaks the order: the bore typed after a pipe diameter a
        // tenth of real is named, not the pipe diameter.
        CheckCase{"BoreTypedLastBelowAPipeDiameterATenth", "eng", {{"hubdo", "0.6625"}, {"hubb", "5.625"}},
                  {"Fatal Error - B: the bore must be less than the pipe diameter D, so that the hub wall g0 = (D - B)/2 is "
                   "at least 0.01 mm (0.0004 in.)."},
                  false, "hubb"},
        CheckCase{"PipeDiameterTypedLastAboveTheNeck", "eng", {{"hubn", "6"}, {"hubdo", "6.625"}},
                  {"Fatal Error - D: the pipe diameter must be at most the neck N."}, false, "hubdo"},
        CheckCase{"NeckTypedLastBelowThePipeDiameter", "eng", {{"hubn", "6"}},
                  {"Fatal Error - N: the neck must be at least the pipe diameter D."}, false, "hubn"},
        CheckCase{"PhiForty", "eng", {{"hubphi", "40"}}, {}, true, ""},
        CheckCase{"PhiBeyondForty", "eng", {{"hubphi", "40.01"}}, {"Fatal Error - Max allowable angle phi = 40 deg."},
                  false, "hubphi"},
        CheckCase{"PhiThree", "eng", {{"hubphi", "3"}},
                  {"Minimum design angle for 'Phi' is 5 deg, even if there is no slope. This will be revised in input "
                   "data prior to execution. ",
                   "Fatal Error - Angle phi must be greater than angle mu."},
                  false, "hubphi"},
        CheckCase{"PhiNotANumber", "eng", {{"hubphi", "."}}, {"Fatal Error - phi: enter a value of at least 0.01."},
                  false, "hubphi"},
        // A hub diameter slipped out of the hub's order B < D <= N <= A is
        // named itself, never the cell g0 = (D - B)/2 or g2 = (A - N)/2
        // derived from it, nor a field it pushed past its limit (T, hn, Ci).
        CheckCase{"PipeDiameterATenth", "eng", {{"hubdo", "0.6625"}},
                  {"Fatal Error - D: the pipe diameter must be greater than the bore B, so that the hub wall g0 = "
                   "(D - B)/2 is at least 0.01 mm (0.0004 in.)."},
                  false, "hubdo"},
        CheckCase{"SiPipeDiameterBelowTheBore", "si", {{"hubdo", "142.88"}},
                  {"Fatal Error - D: the pipe diameter must be greater than the bore B, so that the hub wall g0 = "
                   "(D - B)/2 is at least 0.01 mm (0.0004 in.)."},
                  false, "hubdo"},
        CheckCase{"PipeDiameterTenTimes", "eng", {{"hubdo", "66.25"}},
                  {"Fatal Error - D: the pipe diameter must be at most the neck N."}, false, "hubdo"},
        // A bore typed equal to the pipe diameter (the pipe's outside
        // diameter typed as the bore): the bore is named, the field to change.
        CheckCase{"BoreTypedAsThePipeDiameter", "eng", {{"hubb", "6.625"}},
                  {"Fatal Error - B: the bore must be less than the pipe diameter D, so that the hub wall g0 = (D - B)/2 is "
                   "at least 0.01 mm (0.0004 in.)."},
                  false, "hubb"},
        CheckCase{"SiBoreTypedAsThePipeDiameter", "si", {{"hubb", "168.275"}},
                  {"Fatal Error - B: the bore must be less than the pipe diameter D, so that the hub wall g0 = (D - B)/2 is "
                   "at least 0.01 mm (0.0004 in.)."},
                  false, "hubb"},
        CheckCase{"BoreTenTimes", "eng", {{"hubb", "56.25"}},
                  {"Fatal Error - B: the bore must be less than the pipe diameter D, so that the hub wall g0 = (D - B)/2 is "
                   "at least 0.01 mm (0.0004 in.)."},
                  false, "hubb"},
        CheckCase{"NeckATenth", "eng", {{"hubn", "0.7625"}},
                  {"Fatal Error - N: the neck must be at least the pipe diameter D."}, false, "hubn"},
        CheckCase{"NeckTenTimes", "eng", {{"hubn", "76.25"}},
                  {"Fatal Error - N: the neck must be at most the hub's outside diameter A."}, false, "hubn"},
        CheckCase{"HubATenth", "eng", {{"huba", "0.9125"}},
                  {"Fatal Error - A: the hub's outside diameter must be at least the neck N."}, false, "huba"},
        CheckCase{"GasketFactorZeroAsksThenRuns", "eng", {{"gaskm", "0"}},
                  {"Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an error. "
                   "Do you want to continue with the calculation (OK) or return to input (Cancel) ? "},
                  true, ""},
        CheckCase{"HubSoAboveSa", "eng", {{"hubsa", "1000"}, {"hubso", "1500"}},
                  {"Allw. hub Stress Sa < Allw Stress So"}, false, ""},
        CheckCase{"GasketOdEqualsId", "eng", {{"gaskod", "6.0"}}, {"Gasket ID and OD are not compatible."}, false, ""},
        CheckCase{"SiBoltBelow", "si", {{"boltbd", "12"}}, {"Minimum bolt diameter is 12.7mm"}, false, ""},
        CheckCase{"EnglishBoltAtMinimum", "eng", {{"boltbd", "0.5"}}, {}, true, ""},
        CheckCase{"ALipReach", "eng", {{"huba", "9.625"}}, {}, true, ""},
        CheckCase{"AEqualsCi", "eng", {{"huba", "8.625"}}, {"Clamp Ci > hub A dimn"}, false, ""},
        // A minus sign is refused at its key (the field keeps its value, named
        // in that message): Execute runs on the case.
        CheckCase{"CorrosionNegative", "eng", {{"hubca", "-0.1"}}, {}, true, ""},
        CheckCase{"CorrosionEqualsG0", "eng", {{"hubca", "0.5"}}, {"Hub corrosion allowance exceeds thk. g0"}, false,
                  ""},
        // A hub corroded through: g0 = (273.05 - 247.65)/2 is 12.7 mm, which
        // binary arithmetic makes 12.700000000000003; ca = 12.7 leaves no wall.
        CheckCase{"SiCorrodedThrough", "si",
                  {{"hubdo", "273.05"}, {"hubb", "247.65"}, {"hubn", "290"}, {"huba", "300"}, {"clpci", "295"},
                   {"hubca", "12.7"}},
                  {"Hub corrosion allowance exceeds thk. g0"}, false, "hubca"},
        // g2 = (9.3 - 7.3)/2 is 1.0000000000000004 in binary: T = 1.0 equals it.
        CheckCase{"ShoulderEqualsDerivedG2", "eng", {{"huba", "9.3"}, {"hubn", "7.3"}, {"hubt", "1.0"}}, {}, true, ""},
        CheckCase{"ShoulderBelowDerivedG2", "eng", {{"huba", "9.3"}, {"hubn", "7.3"}, {"hubt", "0.99"}},
                  {"Fatal Error - dimn. g2 must not exceed T."}, false, "hubt"},
        CheckCase{"LugHeightAtReach", "eng", {{"clplh", "5.8125"}},
                  {"Fatal Error - Lug height Lh must be less than Ci/2 + lc + Ct."}, false, "clplh"},
        CheckCase{"LugLengthNotPositive", "eng", {{"clpbc", "5.0"}},
                  {"Fatal Error - Lug length La must be greater than 0."}, false, "clpbc"},
        // Past the own checks, each field is held to its range, named in the message.
        CheckCase{"AllowableOf1e30", "eng", {{"hubsa", "1000000000000000000000000000000"}},
                  {"Fatal Error - SA hub: value out of range (145.038 <= value <= 55114.4 psi)."}, false, "hubsa"},
        CheckCase{"SiAllowableSlipped", "si", {{"clpsa", "13789.5"}, {"clpso", "129.621"}},
                  {"Fatal Error - SA clamp: value out of range (1 <= value <= 380 MPa)."}, false, "clpsa"},
        CheckCase{"SiAllowableAtTop", "si", {{"boltsa", "380"}}, {}, true, ""},
        CheckCase{"NegativePressure", "eng", {{"prs", "-10"}}, {}, true, ""},
        CheckCase{"GasketFactorPastTable", "eng", {{"gaskm", "65"}},
                  {"Fatal Error - Gasket 'm': value out of range (0 <= value <= 10)."}, false, "gaskm"},
        CheckCase{"GasketStressZeroAsksThenRuns", "si", {{"gasky", "0"}},
                  {"Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an error. "
                   "Do you want to continue with the calculation (OK) or return to input (Cancel) ? "},
                  true, ""},
        CheckCase{"SiGasketStressSlipped", "si", {{"gasky", "6894.74"}},
                  {"Fatal Error - Gasket 'y': value out of range (0 <= value <= 400 MPa)."}, false, "gasky"},
        CheckCase{"MomentOf1e12", "eng", {{"mb", "1000000000000"}},
                  {"Fatal Error - Bending moment Mb: value out of range (-7374631 <= value <= 7374631 lbf.ft)."},
                  false, "mb"},
        CheckCase{"SiAxialForceOf1e9kN", "si", {{"fa", "-1000000000"}},
                  {"Fatal Error - Axial force Fa: value out of range (-10000 <= value <= 10000 kN)."}, false, "fa"}),
    [](const auto& i) { return std::string(i.param.name); });

// A thin hub neck: N = 6.458 in. over B = 5.625 in. gives g1 = 0.4165 in.,
// shown to 3 decimals; S1, S3 and S4 are worked from the unrounded g1
// (tests/modules/clamp/hand/clamp_golden.py, "Thin neck").
TEST_F(ClampWindow, ThinNeckStressesTakeTheUnroundedG1Pictures) {
  golden(false);
  typeAll({{"hubdo", "6.225"}, {"hubn", "6.458"}, {"huba", "8.9"}});
  EXPECT_EQ(w->hubg0->text(), " 0.300");
  EXPECT_EQ(w->hubg2->text(), " 1.221");
  execute();
  ASSERT_NE(results(), nullptr) << messageTexts().join('\n').toStdString();
  const std::pair<const char*, const char*> shown[] = {
      {"Label11", "40352.311"}, {"Label13", "3080.117"}, {"Label14", "4545.849"},
      {"Label31", "26334.115"}, {"Label33", "5781.449"}, {"Label34", "2339.443"}};
  for (const auto& [label, text] : shown) EXPECT_EQ(out(label), text) << label;
  testkit::savePng(w, QStringLiteral("clamp_thin_neck_input"));
  testkit::savePng(results(), QStringLiteral("clamp_thin_neck_results"));
}

// A 1/16 in. gasket and a bolt of 0.0775 in2 (3/8 in. class) are parts, not
// missing data, in English as in SI; a part left at 0 is still missing.
// English hand values: tests/modules/clamp/hand/clamp_golden.py.
const char* const kGasketThickness = "Fatal Error - thk. tg: enter a dimension of at least 0.1 mm (0.004 in.).";
const char* const kBoltArea = "Fatal Error - Bolt Area Ab: enter an area of at least 0.1 mm2 (0.00016 in2).";

struct PartCase {
  const char* name;
  bool si;
  Typed edits;
  const char* message;  // "" runs
  std::vector<std::pair<const char*, const char*>> shown;
};
void PrintTo(const PartCase& c, std::ostream* os) { *os << c.name; }

class ClampParts : public ClampWindow, public testing::WithParamInterface<PartCase> {};

TEST_P(ClampParts, SmallPartsRunAndMissingOnesAreNamed) {
  const PartCase& c = GetParam();
  golden(c.si);
  typeAll(c.edits);
  testkit::answerNext(kit::MsgAnswer::Ok);
  execute();
  testkit::flushDeletes();
  if (*c.message) {
    EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(c.message)});
    EXPECT_EQ(results(), nullptr);
    return;
  }
  for (const QString& m : messageTexts()) EXPECT_FALSE(m.contains("incomplete")) << m.toStdString();
  ASSERT_NE(results(), nullptr);
  for (const auto& [label, text] : c.shown) EXPECT_EQ(out(label), text) << label;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClampParts,
    testing::Values(
        PartCase{"EnglishSixteenthGasket", false, {{"gasktg", "0.0625"}}, "",
                 {{"Label16", "22236.103"}, {"Label17", "4023.957"}, {"Label36", "23983.252"}}},
        PartCase{"EnglishSmallBolt", false, {{"boltab", "0.0775"}}, "",
                 {{"Label11", "5070.323"}, {"Label16", "10067.666"}, {"Label31", "5799.204"}}},
        PartCase{"SiSixteenthGasket", true, {{"gasktg", "1.5875"}}, "", {}},
        PartCase{"SiSmallBolt", true, {{"boltab", "50"}}, "", {}},
        PartCase{"EnglishGasketZero", false, {{"gasktg", "0"}}, kGasketThickness, {}},
        PartCase{"SiBoltAreaZero", true, {{"boltab", "0"}}, kBoltArea, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// Whatever a user puts into a field ends in a message or a result, and no
// caption of either results window shows inf or nan.
TEST_F(ClampWindow, AnyEntryEndsInAMessageOrAFiniteResult) {
  const char* fields[] = {"prs", "mb", "fa", "hubdo", "hubt", "clpcw", "clpct", "boltab", "gasky", "hubca"};
  const char* entries[] = {"-5", "0", "1e308", "", "abc"};
  golden(false);
  for (const char* name : fields) {
    const QString kept = field(name)->text();
    for (const char* entry : entries) {
      SCOPED_TRACE(std::string(name) + " = " + entry);
      testkit::resetMessages();
      // An exponent cannot be typed key by key past the entry check: pasted whole.
      QGuiApplication::clipboard()->setText(QString::fromLatin1(entry));
      field(name)->setFocus();
      QTest::keyClick(field(name), Qt::Key_A, Qt::ControlModifier);
      if (*entry)
        QTest::keyClick(field(name), Qt::Key_V, Qt::ControlModifier);
      else
        QTest::keyClick(field(name), Qt::Key_Delete);
      execute();
      EXPECT_TRUE(!messageTexts().isEmpty() || results()) << "neither a message nor a result";
      for (const char* window : {"clampconnout", "clampconnaux"})
        if (kit::Form* f = kit::Forms::find(QString::fromLatin1(window)))
          for (QLabel* l : f->findChildren<QLabel*>()) {
            EXPECT_FALSE(l->text().contains("inf", Qt::CaseInsensitive)) << l->objectName().toStdString();
            EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << l->objectName().toStdString();
          }
    }
    testkit::type(field(name), kept);
  }
}

TEST_F(ClampWindow, PhiBelowFiveIsRevisedAndTheAnswerDecides) {
  golden(false);
  type("hubmu", "5");
  type("hubphi", "4");
  type("hubmu", "5");
  // With mu 5 the revised phi of 5 cannot exceed mu: a Cancel stops it anyway.
  testkit::answerNext(kit::MsgAnswer::Cancel);
  execute();
  EXPECT_EQ(w->hubphi->text(), "5");
  EXPECT_EQ(messageTexts().size(), 2);
  EXPECT_EQ(results(), nullptr);
}

TEST_F(ClampWindow, LettersAreRefusedAtTheirKeyAndExecuteComesOn) {
  open("eng");
  click(w->Optderdims);
  EXPECT_FALSE(w->Command1->isEnabled());
  testkit::type(w->hubt, QStringLiteral("."));
  EXPECT_FALSE(w->Command1->isEnabled());
  testkit::type(w->hubt, QStringLiteral("x"));
  EXPECT_EQ(messageTexts(), QStringList{"Invalid Data Entry - T (0 <= value <= 196.85 in.)."});
  EXPECT_EQ(w->hubt->text(), ".");
  EXPECT_TRUE(w->Command1->isEnabled());
}

// The 5 degree floor of the friction angle applies when the entry ends.
TEST_F(ClampWindow, FrictionAngleTypesFreelyAndIsFlooredWhenFinished) {
  open("eng");
  click(w->Optderdims);
  type("hubmu", "12");
  EXPECT_EQ(w->hubmu->text(), "12");
  type("hubmu", "3");
  EXPECT_EQ(w->hubmu->text(), " 5");
  testkit::type(w->hubmu, QString());
  QTest::keyClick(w->hubmu, Qt::Key_Return);
  EXPECT_EQ(w->hubmu->text(), " 5");
}

// "Hub dims to match pipe" clicked and 6 in. Sch 40 clicked in the pipe table
// it opens.
void matchSixInchSch40(clampconnin* w) {
  testkit::click(w->Optmatpipe);
  auto* picker = kit::Forms::find<pipedata>();
  ASSERT_NE(picker, nullptr);
  auto* list = kit::control<QListWidget>(picker, "pipelist");
  const auto rows = list->findItems(QStringLiteral("6 in.    Sch 40(s)"), Qt::MatchStartsWith);
  ASSERT_FALSE(rows.isEmpty());
  testkit::clickRow(list, list->row(rows.first()));
}

// "Hub dims to match pipe" derives the bore B = D - 2 g0: a typed wall of
// half the pipe or more is named, not the bore it leaves below nothing.
TEST_F(ClampWindow, AMatchedPipeWallOfHalfItsDiameterIsNamedNotTheBore) {
  open("si");
  matchSixInchSch40(w);
  if (HasFatalFailure()) return;
  click(w->Optcomb);
  for (const auto& t : kSiTyped)
    if (QLatin1String(t.first) != QLatin1String("hubb")) type(t.first, t.second);
  type("hubg0", "90");
  execute();
  EXPECT_EQ(messageTexts(), QStringList{"Fatal Error - g0: the wall must be less than half the outside diameter."});
  EXPECT_EQ(w->focusWidget(), field("hubg0"));
  EXPECT_EQ(results(), nullptr);
}

// Derived dimensions follow the typing; the basis locks after the first.
TEST_F(ClampWindow, DerivedDimensionsFollowTheTypingUnderEitherBasis) {
  // The standard pipe table opens for the hub and hands back D and g0 in
  // the window's units: 6 in. Sch 40 is 6.625 x 0.280 in.
  open("si");
  matchSixInchSch40(w);
  if (HasFatalFailure()) return;
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(w->hubdo->text(), "168.275");
  EXPECT_EQ(w->hubg0->text(), "7.112");
  EXPECT_FALSE(w->hubb->isEnabled());
  typeAll({{"hubdo", "168.3"}, {"hubg0", "7.1"}, {"hubn", "200"}, {"huba", "250"}});
  EXPECT_EQ(w->hubb->text(), " 154.10");
  EXPECT_EQ(w->hubg1->text(), " 22.950");
  EXPECT_EQ(w->hubg2->text(), " 25.000");
  EXPECT_FALSE(w->Frame5->isEnabled());

  click(w->Comclear);
  EXPECT_TRUE(w->Frame5->isEnabled());
  click(w->Optderdims);
  EXPECT_FALSE(w->hubg0->isEnabled());
  typeAll({{"hubdo", "168.3"}, {"hubb", "150"}, {"hubn", "190"}, {"huba", "230"}});
  EXPECT_EQ(w->hubg0->text(), " 9.150");
  EXPECT_EQ(w->hubg1->text(), " 20.000");
  EXPECT_EQ(w->hubg2->text(), " 20.000");
  // B changed after N: g1 and g0 follow it.
  type("hubb", "160");
  EXPECT_EQ(w->hubg0->text(), " 4.150");
  EXPECT_EQ(w->hubg1->text(), " 15.000");
  typeAll({{"clpci", "200"}, {"clplc", "20"}, {"clpct", "25"}, {"clplh", "40"}, {"clpbc", "180"}});
  EXPECT_EQ(w->clpla->text(), " 40.63");
  type("clplh", "145");
  EXPECT_EQ(w->clpla->text(), "0.0");
}

// A dimension beyond its range derives nothing: no derived cell fills with
// the hundreds of digits a slipped exponent would give.
TEST_F(ClampWindow, DimensionOutOfRangeDerivesNothing) {
  open("si");
  click(w->Optderdims);
  typeAll({{"hubdo", "168.3"}, {"hubb", "150"}, {"hubn", "190"}, {"huba", "230"}});
  ASSERT_EQ(w->hubg0->text(), " 9.150");
  QGuiApplication::clipboard()->setText(QStringLiteral("1e308"));
  w->hubdo->setFocus();
  QTest::keyClick(w->hubdo, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(w->hubdo, Qt::Key_V, Qt::ControlModifier);
  for (QLabel* derived : {w->hubg1, w->hubg2}) EXPECT_EQ(derived->text(), "");
  EXPECT_EQ(w->hubg0->text(), "");
  EXPECT_EQ(testkit::clippedFieldTexts(w), QStringList{});
}

// A click into a field marks its dimension on the sketch and shows its tab.
TEST_F(ClampWindow, ClicksMarkTheDimensionAndShowItsTab) {
  open("eng");
  click(w->Optderdims);
  const auto boxed = [this](const char* name) {
    return kit::control<QLabel>(w, name)->frameShape() == QFrame::Box;
  };
  QTest::mouseClick(w->clpci, Qt::LeftButton);
  EXPECT_EQ(w->SSTab1->currentIndex(), 2);
  EXPECT_TRUE(boxed("dimci"));
  EXPECT_TRUE(boxed("dimci2"));
  QTest::mouseClick(w->hubsa, Qt::LeftButton);
  EXPECT_EQ(w->SSTab1->currentIndex(), 1);
  EXPECT_FALSE(boxed("dimci"));
  EXPECT_FALSE(boxed("dimci2"));
  QTest::mouseClick(w->gasktg, Qt::LeftButton);
  EXPECT_TRUE(boxed("Label20"));
  QTest::mouseClick(w->Frame3, Qt::LeftButton, {}, QPoint(5, w->Frame3->height() - 5));
  EXPECT_EQ(w->SSTab1->currentIndex(), 0);
  EXPECT_TRUE(boxed("Label20"));  // frame clicks leave the mark
}

TEST_F(ClampWindow, HelpOpensTheFlangeHelpCardAndOkClosesBoth) {
  open("eng");
  click(w->Comhelp);
  auto* h = kit::Forms::find<clamphelp>();
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(testkit::cutOffLabels(h), QStringList{});
  click(h->Command2);
  kit::Form* card = kit::Forms::find(QStringLiteral("flghelpfile"));
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(kit::control<QLabel>(card, "from")->text(), "clp");
  click(h->Command1);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("clamphelp")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flghelpfile")));
}

TEST_F(ClampWindow, MinimisingClosesTheCalculatorAndTheFileManager) {
  open("eng");
  click(w->Comgetcalc);
  click(w->comsave);
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Filemanager")));
  w->showMinimized();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Filemanager")));
}

// Clear empties the input and closes the results of the old input with
// their companions: no old verdict stays on screen.
TEST_F(ClampWindow, ClearClosesTheResultsWindows) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr);
  EXPECT_EQ(out("stressok"), "Stresses Acceptable");
  click(results()->Command4);  // More results
  ASSERT_NE(kit::Forms::find<clampconnaux>(), nullptr);
  w->activateWindow();
  click(w->Comclear);
  testkit::flushDeletes();
  EXPECT_EQ(results(), nullptr);
  EXPECT_EQ(kit::Forms::find<clampconnaux>(), nullptr);
  EXPECT_EQ(w->hubdo->text(), "");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("clampconnin")));
}

TEST_F(ClampWindow, QuitCancelKeepsEverythingOkUnloadsTheResultsToo) {
  golden(false);
  execute();
  ASSERT_NE(results(), nullptr);
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("clampconnin")));
  EXPECT_EQ(w->hubdo->text(), "6.625");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("clampconnin")));
  EXPECT_EQ(results(), nullptr);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("clampconnaux")));
}

// The windows to look at, in both unit systems.
TEST_F(ClampWindow, WindowsInBothUnitSystemsPictures) {
  for (bool si : {false, true}) {
    const QString u = si ? QStringLiteral("si") : QStringLiteral("eng");
    golden(si);
    EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
    QTest::mouseClick(w->hubphi, Qt::LeftButton);
    testkit::savePng(w, "clampconnin_" + u + "_hub");
    QTest::mouseClick(w->clpci, Qt::LeftButton);
    testkit::savePng(w, "clampconnin_" + u + "_clamp");
    QTest::mouseClick(w->Frame3, Qt::LeftButton, {}, QPoint(5, w->Frame3->height() - 5));
    testkit::savePng(w, "clampconnin_" + u + "_schematic");
    execute();
    ASSERT_NE(results(), nullptr);
    testkit::savePng(results(), "clampconnout_" + u);
    click(results()->Command4);
    testkit::savePng(kit::Forms::find<clampconnaux>(), "clampconnaux_" + u);
    results()->Frame9->show();
    testkit::savePng(results(), "clampconnout_" + u + "_warning");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  open("eng");
  click(w->Comhelp);
  testkit::savePng(kit::Forms::find<clamphelp>(), "clamphelp");
}

// Load data, bolting, moments and shear, and the assembly data behind "More
// results", show each group's unit once, beside its first row: every value
// of a group is heard with that unit, once, in either unit system.
class ClampGroupUnits : public ClampWindow, public testing::WithParamInterface<bool> {};

TEST_P(ClampGroupUnits, EveryValueOfAGroupHeardWithItsUnitOnce) {
  golden(GetParam());
  execute();
  ASSERT_NE(results(), nullptr);
  click(results()->Command4);  // More results
  auto* more = kit::Forms::find<clampconnaux>();
  ASSERT_TRUE(more && more->isVisible());
  const struct Group {
    kit::Form* window;
    const char* unit;
    std::vector<std::pair<const char*, const char*>> values;  // label, what it is
  } groups[] = {
      {results(), "Label108", {{"Label83", "b"}, {"Label84", "C"}, {"Label85", "G"}}},
      {results(), "Label109", {{"Label86", "P"}, {"Label87", "Peq"}, {"Label88", "Pd"}}},
      {results(), "Label110", {{"Label89", "H"}, {"Label90", "Hp"}, {"Label91", "Hm"}, {"Label92", "Wm1"},
                               {"Label93", "Wm2"}, {"Label94", "Wm3"}, {"Label95", "Wop"}, {"Label96", "Wasm"}}},
      {results(), "Label111", {{"Label97", "Am1"}, {"Label98", "Am2"}, {"Label99", "Am3"}, {"Label100", "Am"},
                               {"Label101", "Ab"}}},
      {results(), "Label112", {{"Label102", "Masm"}, {"Label103", "Mop"}, {"Label104", "MHasm"}, {"Label105", "MHop"}}},
      {results(), "Label113", {{"Label106", "Qasm"}, {"Label107", "Qop"}}},
      {more, "Label17", {{"am1", "Am1 (a)"}, {"am2", "Am2 (a)"}, {"am3", "Am3 (a)"}}},
      {more, "Label4", {{"h", "H (a)"}, {"hp", "Hp (a)"}, {"wm1", "Wm1 (a)"}, {"wm2", "Wm2 (a)"},
                        {"wm3", "Wm3 (a)"}, {"wasm", "Wasm (a)"}}},
      {more, "Label15", {{"masm", "masm (a)"}, {"mhasm", "mhasm (a)"}}},
      {more, "Label19", {{"md", "MD"}, {"mg", "MG"}, {"mt", "MT"}, {"mf", "MF"}, {"mp", "MP"}, {"mr", "MR"}}},
      // The clamp gap, a length, shows and is heard with its unit.
      {more, "Label46", {{"ccg", "Cg"}}},
  };
  for (const Group& g : groups) {
    const QString unit = kit::control<QLabel>(g.window, g.unit)->text().trimmed();
    ASSERT_FALSE(unit.isEmpty()) << g.unit;
    for (const auto& [label, what] : g.values) {
      SCOPED_TRACE(label);
      QLabel* value = kit::control<QLabel>(g.window, label);
      const QString shown = value->text().trimmed();
      ASSERT_TRUE(kit::showsNumber(shown)) << shown.toStdString();
      EXPECT_EQ(kit::heardText(value).toStdString(),
                QStringLiteral("%1 %2 %3").arg(QLatin1String(what), shown, unit).toStdString());
    }
  }
  for (kit::Form* f : {static_cast<kit::Form*>(results()), static_cast<kit::Form*>(more)})
    EXPECT_EQ(testkit::unheardControls(f), QStringList{}) << f->objectName().toStdString();
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(Systems, ClampGroupUnits, testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "si" : "english"); });

// Every numeric field of the golden joint typed at a tenth, ten times and a
// thousand times its worked value: where no real clamp connector has the
// value Execute refuses it naming the field, where one has it the band takes
// it. The same rows hold for the joint in inches and psi and in mm and MPa.
const testkit::SlipRow kClampSlipRows[] = {
    {"hubdo", testkit::kTenth | testkit::kTenTimes, "0.66 in. NPS 3/8; 66 in. large-bore hubs; no hub of 168 m"},
    {"huba", testkit::kTenth | testkit::kTenTimes, "0.9 in. small-bore hubs; 91 in. NPS 60 hubs"},
    {"hubb", testkit::kTenth | testkit::kTenTimes, "0.56 in. and 56 in. bores"},
    {"hubn", testkit::kTenth | testkit::kTenTimes, "0.76 in. and 76 in. necks"},
    {"hubt", testkit::kTenth | testkit::kTenTimes, "0.125 in. small hubs; 12.5 in. NPS 60 class 2500 hubs"},
    {"hubh", testkit::kTenth | testkit::kTenTimes, "0.15 in. and 15 in. hubs"},
    {"hubhn", testkit::kTenTimes, "7.5 in.; 0.075 in. is below App. 24's 0.25 in. minimum"},
    {"hubca", testkit::kTenth, "0.006 in.; 0.625 in. takes the whole 0.5 in. wall g0", "corrosion allowance"},
    {"hubmu", testkit::kTenth, "0.5 deg, floored to the 5 deg minimum; no taper of 50 deg"},
    {"hubphi", testkit::kTenth, "2 deg, revised to the 5 deg minimum; App. 24 allows at most 40 deg"},
    {"hubsa", testkit::kTenth, "2 ksi (13.8 MPa): allowables in the creep range"},
    {"hubso", testkit::kTenth, "1.9 ksi: allowables in the creep range", "So"},
    {"clpbc", testkit::kTenth | testkit::kTenTimes, "0.7 in. small clamps; 72 in. NPS 60 clamps"},
    {"clpcw", testkit::kTenth | testkit::kTenTimes, "0.35 in. and 35 in. clamp widths"},
    {"clpci", testkit::kTenth | testkit::kTenTimes, "0.86 in. and 86 in. clamp bores"},
    {"clplh", testkit::kTenth | testkit::kTenTimes, "0.15 in. and 15 in. lugs"},
    {"clplc", testkit::kTenth | testkit::kTenTimes, "0.05 in. and 5 in. lips"},
    {"clpct", testkit::kTenTimes, "10 in.; 0.1 in. is below App. 24's 0.25 in. minimum"},
    {"clpsa", testkit::kTenth, "2 ksi: allowables in the creep range"},
    {"clpso", testkit::kTenth, "1.9 ksi: allowables in the creep range", "So"},
    {"boltbd", testkit::kNowhere, "App. 24 bolts from 0.5 in. to about 4 in.", "Minimum bolt diameter"},
    {"boltab", testkit::kTenTimes, "4.2 in2 a 2.5 in. bolt; below a 0.5 in. bolt's 0.126 in2 none"},
    {"boltsa", testkit::kTenth, "2.5 ksi: bolting allowables in the creep range"},
    {"boltso", testkit::kTenth, "2.5 ksi: bolting allowables in the creep range", "So"},
    {"gaskod", testkit::kTenth | testkit::kTenTimes, "0.7 in. and 71 in. gaskets"},
    {"gaskid", testkit::kTenth | testkit::kTenTimes, "0.6 in. and 60 in. gaskets"},
    {"gasky", testkit::kTenth, "1,000 psi soft gaskets; VIII-1 Table 2-5.1 y at most 26,000 psi"},
    {"gaskm", testkit::kTenth, "0.3 elastomers; VIII-1 Table 2-5.1 m at most 6.5"},
    {"gasktg", testkit::kTenth | testkit::kTenTimes, "0.0125 in. foil; 1.25 in. ring joints and lens rings"},
    {"prs", testkit::kTenth | testkit::kTenTimes, "100 psi; 10,000 psi high-pressure hubs"},
    {"mb", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "200 lb.ft to 2e6 lb.ft on NPS 60 hubs"},
    {"fa", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "100 lb to 1e6 lb on NPS 60 hubs"},
};

class ClampSlips : public ClampWindow, public testing::WithParamInterface<bool> {};

TEST_P(ClampSlips, SlipsOfTheGoldenJointAreRefusedWhereNoRealDesignLies) {
  const bool si = GetParam();
  open(si ? "si" : "eng");
  const auto worked = [this, si] {
    click(w->Comclear);
    click(w->Optderdims);
    click(w->Optcomb);
    typeAll(si ? kSiTyped : kEnglishTyped);
  };
  testkit::checkSlips({w, si, worked, [this] { execute(); }}, kClampSlipRows);
}

INSTANTIATE_TEST_SUITE_P(Systems, ClampSlips, testing::Bool(),
                         [](const auto& i) { return std::string(i.param ? "si" : "english"); });

// "Hub dims to match pipe": D and g0 come from the pipe table (6 in. Sch 40)
// and g0 is typed, B derived.
// In three parts of its fields, so that each test stays short on a busy
// machine.
class ClampJointSlips : public ClampWindow, public testing::WithParamInterface<std::size_t> {};

TEST_P(ClampJointSlips, SlipsOfTheJointMatchedToPipeAreRefusedWhereNoRealDesignLies) {
  open("si");
  const auto worked = [this] {
    click(w->Comclear);
    matchSixInchSch40(w);
    click(w->Optcomb);
    // The pipe's bore, 154.05 mm, is larger than the golden gasket's: a
    // 155 mm gasket ID.
    Typed typed;
    for (const auto& t : kSiTyped)
      if (QLatin1String(t.first) != QLatin1String("hubb"))
        typed.push_back(QLatin1String(t.first) == QLatin1String("gaskid") ? std::pair{t.first, "155"} : t);
    typeAll(typed);
  };
  std::vector<testkit::SlipRow> rows;
  for (const testkit::SlipRow& r : kClampSlipRows)
    if (QLatin1String(r.field) != QLatin1String("hubb")) rows.push_back(r);
  rows.push_back({"hubg0", testkit::kTenth | testkit::kTenTimes, "0.7 mm tube; 71 mm heavy wall"});
  testkit::checkSlips({w, true, worked, [this] { execute(); }}, rows, {GetParam(), 3});
}

INSTANTIATE_TEST_SUITE_P(Parts, ClampJointSlips, testing::Range<std::size_t>(0, 3),
                         [](const auto& i) { return "part" + std::to_string(i.param + 1); });

// The real extremes the tightened bands still take, typed into the golden
// joint's fields.
struct ClampExtreme {
  const char* field;
  bool si;
  const char* text;
  const char* what;
};
const ClampExtreme kClampExtremes[] = {
    {"hubdo", false, "60", "NPS 60 pipe"},
    {"huba", false, "90", "an NPS 60 hub"},
    {"clpbc", true, "2000", "an NPS 60 clamp's bolt circle"},
    {"hubdo", true, "10.3", "NPS 1/8"},
    {"gasktg", false, "1.38", "a large ring joint"},
    {"gasktg", true, "0.8", "a sheet gasket"},
    {"boltbd", false, "4", "4 in. studs"},
    {"boltbd", true, "12.7", "App. 24's smallest bolt"},
    {"boltab", false, "0.0775", "a 3/8 in. class bolt"},
    {"boltab", false, "24", "a 6 in. bolt"},
    {"gasky", false, "26000", "VIII-1 Table 2-5.1's highest y"},
    {"gasky", true, "0", "no seating stress (asked about)"},
    {"prs", false, "6170", "class 2500 cold"},
    {"mb", true, "10000", "10 MN.m"},
    {"fa", false, "2200000", "1,000 t"},
};

TEST_F(ClampWindow, TightenedBandsTakeTheRealExtremes) {
  open("si");
  for (const bool si : {true, false}) {
    click(w->Comclear);
    click(si ? w->Optsi : w->Opteng);
    click(w->Optderdims);
    typeAll(si ? kSiTyped : kEnglishTyped);
    for (const ClampExtreme& x : kClampExtremes) {
      if (x.si != si) continue;
      SCOPED_TRACE(std::string(x.field) + " = " + x.text + " (" + x.what + ")");
      testkit::type(field(x.field), QString::fromLatin1(x.text));
      const auto refused = kit::checkFieldRange(field(x.field), si);
      EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
    }
  }
}

}  // namespace

namespace {

using namespace clamptest;

// The golden joint with the hub's operating allowable typed a hair under what
// its longitudinal hub stress S1 needs (1.5 So a few parts in 10^10 below
// S1): over, red, and shown with the digits that say so.
TEST_F(ClampWindow, AStressAHairOverItsAllowableShowsTheDigitsThatFailIt) {
  golden(false);
  const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(w->entry()));
  ASSERT_TRUE(r.fatal.isEmpty());
  const double s1 = r.S[clamp::kOperating][0];
  const QByteArray so = kit::generalText(s1 / 1.5 * (1 - 3e-10)).toLatin1();
  typeAll({{"hubso", so.constData()}});
  execute();
  ASSERT_NE(results(), nullptr) << messageTexts().join('\n').toStdString();
  const QString stress = out("Label31"), allow = out("Label41");
  EXPECT_GT(kit::Val(stress), kit::Val(allow)) << stress.toStdString() << " " << allow.toStdString();
  EXPECT_NE(stress, QStringLiteral("5799.204"));
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(results(), "Label31")), kit::kRed);
  EXPECT_EQ(out("stressok"), "Over-stressed.");
  results()->grab();
  EXPECT_EQ(testkit::cutOffLabels(results()), QStringList{});
}

}  // namespace
