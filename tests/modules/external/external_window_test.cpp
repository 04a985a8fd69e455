// The external pressure window driven as a user drives it: typed inputs to
// shown captions for the golden cases, the refused inputs, the user-factor
// passes with Continue, the heavy wall, the test data set and closing.
#include "kit/ui/accessible.h"
#include "external_window_fixture.h"
#include "fieldrangecheck.h"
#include "sliptable.h"

#include <QApplication>
#include <QFontMetrics>
#include <QResizeEvent>
#include <functional>
#include <map>
#include <QTimer>
#include <QTest>
#include <QMessageBox>

#include "datafiles/filemanager.h"
#include "kit/val.h"

namespace {

using kit::MsgAnswer;
using kit::MsgIcon;

const char* const kLdoNote = "Note: L/Do >=50. Limit 50 substituted.";

TEST_F(ExternalWindow, StartsInTheMenuUnitsWithNoResult) {
  open("si");
  EXPECT_EQ(w->windowTitle(), "External Pressure /  Vacuum");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optstdab"));
  EXPECT_TRUE(chosen("Option1"));
  EXPECT_TRUE(chosen("Optnostiff"));
  EXPECT_EQ(lbl("Label38"), "mm.");
  EXPECT_EQ(lbl("Label47"), "MPa");
  EXPECT_EQ(lbl("Label48"), "deg. C.");
  EXPECT_EQ(text("Text1"), "0");
  EXPECT_EQ(text("Text11"), "Project / Description:");
  EXPECT_EQ(lbl("Label79"), "File name");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
  EXPECT_FALSE(shown("extpresin"));
  EXPECT_EQ(kit::control<QPushButton>(w, "Command1")->text(), "Calculate Allowable External Pressure");
  // Every field is named by its prompt.
  EXPECT_EQ(field("Text1")->accessibleName(), "Outside Diameter        Do:");
  EXPECT_EQ(field("useri")->accessibleName(), "Sect. Moment of Inertia    I:");
  EXPECT_EQ(field("Text9")->accessibleName(), "Factor A:");
}

TEST_F(ExternalWindow, GoldenPlainPipeFromTypedInputs) {
  open("eng");
  plainPipe();
  click("Command1");
  ASSERT_EQ(texts(), std::vector<QString>{kLdoNote});
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help ");
  EXPECT_EQ(lbl("Label6"), "96.");
  EXPECT_EQ(lbl("Label98"), "50.");
  EXPECT_EQ(lbl("Label4"), ".119e-3");
  EXPECT_EQ(lbl("Label96"), "1584.3");
  EXPECT_EQ(lbl("Label106"), "22.004");
  EXPECT_EQ(lbl("Label68"), "1.517");
  EXPECT_EQ(lbl("Label84"), "Factors A and B from charts. ");
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_TRUE(shown("Label66"));
  EXPECT_TRUE(enabled("printbutton"));
  EXPECT_EQ(w->calcdone(), "yes");
  EXPECT_EQ(w->ldolimit(), 50);
  // The interpolation windows carry the steps.
  kit::Form* a = kit::Forms::find(QStringLiteral("diaga"));
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(kit::control<QLabel>(a, "Label23")->text(), ".119e-3");
  kit::Form* b = kit::Forms::find(QStringLiteral("diagb"));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(kit::control<QLabel>(b, "Label93")->text(), "1584.3");
  // A point heard under the heading of its row, as shown.
  auto* point = kit::control<QLabel>(b, "Label76");
  EXPECT_EQ(kit::heardText(point), "Interpolation points Factor B " + point->text().trimmed());
  point = kit::control<QLabel>(a, "Label263");
  EXPECT_EQ(kit::heardText(point), "factor A " + point->text().trimmed());
  // Any change forgets the result.
  type("Text5", "501");
  EXPECT_EQ(w->calcdone(), "");
  EXPECT_FALSE(enabled("printbutton"));
  testkit::expectHeardAndLegible();
}

// A screen reader running before Execute is told the allowable pressure and
// then the chart note at each Execute: here that the lowest curve stood in.
TEST_F(ExternalWindow, BelowChartTemperatureReadsTheLowestCurve) {
  // Mend: Do 20, t 1, L 1000, 100 deg F on CS-2 (lowest curve 300 deg F).
  open("eng");
  typeAll({{"Text1", "20"}, {"Text3", "1"}, {"Text2", "1000"}, {"Text6", "29"}, {"Text5", "100"}});
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click("Command1"); },
                               {QStringLiteral("Maximum Allowable External Pressure 1060. psi"),
                                QStringLiteral("Maximum Allowable External Pressure 73.084 bar"),
                                QStringLiteral("Below chart temp. Lowest curve used")});
  EXPECT_EQ(texts(), (std::vector<QString>(2, "Temperature below chart range: lowest temperature curve used.")));
  EXPECT_EQ(lbl("Label98"), "50.");  // L/Do of exactly 50 is not limited: no note
  EXPECT_EQ(lbl("Label4"), ".275e-2");
  EXPECT_EQ(lbl("Label96"), "15900.");
  EXPECT_EQ(lbl("Label106"), "1060.");
  EXPECT_EQ(lbl("Label84"), "Below chart temp. Lowest curve used ");
  // Clear empties the note: the reader, which holds its words, is told.
  reader.readAll();
  reader.sent();
  reader.renamed();
  click("Command19");
  EXPECT_EQ(lbl("Label84"), "");
  EXPECT_EQ(reader.renamed(), QStringList{QStringLiteral("Label84")});
  testkit::expectFewEvents(reader.sent());
}

TEST_F(ExternalWindow, HeavyWallAsksForStressesThenComputes) {
  open("eng");
  heavyWallWithRing();
  click("Command1");
  // UG-28(c)(2): no stiffener for Do/t below 10.
  EXPECT_TRUE(chosen("Optnostiff"));
  EXPECT_FALSE(enabled("Frame4"));
  EXPECT_TRUE(shown("Frame1"));
  EXPECT_FALSE(shown("standardframe"));
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "( Do / t ) <10 .....Max allowable stress and yield stress are required.");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
  typeAll({{"Text7", "20000"}, {"Text8", "30000"}});
  testkit::resetMessages();
  click("Command1");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("Label4"), ".898e-1");
  EXPECT_EQ(lbl("Label96"), "16900.");
  EXPECT_EQ(lbl("Label106"), "9055.744");
  EXPECT_TRUE(w->heavywall());
  EXPECT_TRUE(enabled("printbutton"));
}

// Factor B is read in psi from the material chart in every unit system: in
// SI as in English, the window shows "psi" beside it and it is heard so.
TEST_F(ExternalWindow, FactorBShowsAndIsHeardInPsiInEitherUnitSystem) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    open(units);
    if (QByteArray(units) == "si")
      typeAll({{"Text1", "610"}, {"Text3", "9.53"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "6000"},
               {"Text6", "186000"}, {"Text5", "260"}});
    else
      plainPipe();
    click("Command1");
    const QString b = lbl("Label96");
    EXPECT_GT(kit::Val(b), 0);
    EXPECT_TRUE(shown("lblbunit"));
    EXPECT_EQ(lbl("lblbunit"), "psi");
    EXPECT_EQ(kit::heardText(kit::control<QLabel>(w, "Label96")), "Factor B " + b + " psi");
    EXPECT_TRUE(testkit::unheardControls(w).isEmpty()) << testkit::unheardControls(w).join('\n').toStdString();
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(ExternalWindow, GoldenStandardStiffener) {
  open("eng");
  standardRing();
  EXPECT_EQ(kit::control<QPushButton>(w, "Command1")->text(),
            "Calculate Required Moment of Inertia in Wall and Stiffener");
  // A screen reader running before Execute is told, at each Execute, the
  // wall's part in the inertia under the results, then the chart note.
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click("Command1"); },
                               {QStringLiteral("Results Acceptable"), QStringLiteral("Pipe wall stiffness INCLUDED."),
                                QStringLiteral("Factors A and B from charts.")});
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("Label96"), "661.22");
  EXPECT_EQ(lbl("Label4"), ".50211e-4");
  EXPECT_EQ(lbl("Label28"), "6.6727");
  EXPECT_EQ(lbl("Label29"), ".065");
  EXPECT_EQ(lbl("Label62"), "Pipe wall stiffness INCLUDED.");
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(w, "Label29")), kit::kBlue);
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_TRUE(enabled("printbutton"));
  kit::Form* s = kit::Forms::find(QStringLiteral("stiff"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(kit::control<QLabel>(s, "Label37")->text(), "1.24");
  EXPECT_EQ(kit::control<QLabel>(s, "Label40")->text(), "2.38");
  // Cells are heard by their section, row and column heads, never by a cell beside.
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(s, "Label37")), "STANDARD SECTION Pipe wall Area 1.24 in.2");
  // The dimensions x and y of each area in the unit under their headings.
  // The unit row stands past the user stiffener's heading, apart from them.
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(s, "Label11")), "USER DEFINED STIFFENER Area 1 x 0 in.");
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(s, "Label15")), "USER DEFINED STIFFENER Area 1 y 0 in.");
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(s, "Label16")), "USER DEFINED STIFFENER Area 2 y 0 in.");
  s->show();
  EXPECT_TRUE(testkit::unheardControls(s).isEmpty()) << testkit::unheardControls(s).join('\n').toStdString();
}

TEST_F(ExternalWindow, UserStiffenerDrawsThePlot) {
  open("eng");
  userRing();
  click("Command1");
  EXPECT_EQ(lbl("Label28"), "16.1336");
  EXPECT_TRUE(shown("Picuserplot"));
  EXPECT_FALSE(shown("picuserplot2"));
  EXPECT_TRUE(w->lastResult().hasPlot);
}

// UG-29(a) for a user ring bar, pipe wall excluded (hand/ug29_bar.py): the
// verdict in the report's words under the inertia pair, red where the ring
// falls short and heard with the pair, the required inertia heard "not met";
// said with the notes at each Execute, the failing verdict first.
struct RingVerdict {
  const char* bar;  // y2, in.
  const char *available, *required, *verdict;
  bool fails;
};

class ExternalRingVerdict : public ExternalWindow, public testing::WithParamInterface<RingVerdict> {};

TEST_P(ExternalRingVerdict, SaidInWordsSeenAndHeardPictures) {
  const RingVerdict& c = GetParam();
  open("eng");
  choose("Optcustom");
  click("Command15");
  choose("Optexcludewall");
  click("Command16");
  typeAll({{"Text1", "30"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "29"},
           {"Text5", "300"}, {"extpresin", "2"}, {"lx2in", "0.25"}, {"ly2in", c.bar}, {"lx3in", "0"},
           {"ly3in", "0"}, {"lx4in", "0"}, {"ly4in", "0"}});
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click("Command1"); },
                               {QString::fromLatin1(c.verdict), QStringLiteral("Pipe wall stiffness EXCLUDED."),
                                QStringLiteral("Left of material line. Young's mod. used")});
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("Label28"), c.available);
  EXPECT_EQ(lbl("Label29"), c.required);
  auto* verdict = kit::control<QLabel>(w, "lblinertiaverdict");
  EXPECT_TRUE(verdict->isVisible());
  EXPECT_EQ(verdict->text(), c.verdict);
  const int ink = c.fails ? kit::kRed : kit::kBlue;
  EXPECT_EQ(testkit::lettersSaid(verdict), ink);
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(w, "Label29")), ink);
  EXPECT_EQ(kit::heardText(verdict), c.verdict);
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(w, "Label29")),
            QStringLiteral("Moment of Inertia Required %1 in.^4%2").arg(c.required, c.fails ? " not met" : ""));
  // The unit shows once, after the required inertia: the available one is in it too.
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(w, "Label28")),
            QStringLiteral("Moment of Inertia Available %1 in.^4").arg(c.available));
  EXPECT_TRUE(testkit::faintColours(w).isEmpty()) << testkit::faintColours(w).join('\n').toStdString();
  EXPECT_TRUE(testkit::unheardControls(w).isEmpty()) << testkit::unheardControls(w).join('\n').toStdString();
  testkit::savePng(w, QStringLiteral("external_ring_verdict_%1").arg(c.fails ? "short" : "enough"));

  // Another pipe wall option closes the pair and its verdict.
  click("Command15");
  choose("Optincludewall");
  click("Command16");
  EXPECT_FALSE(verdict->isVisible());
  EXPECT_FALSE(shown("Frame6"));
  // No stiffener: an allowable pressure, and no ring verdict.
  choose("Optnostiff");
  type("Text1", "30");
  type("Text3", "0.25");
  type("Text2", "60");
  click("Command1");
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_FALSE(verdict->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    UserBar, ExternalRingVerdict,
    testing::Values(RingVerdict{"0.75", ".00879", ".01197",
                                "Results NOT Acceptable. Attention to reinforcement is required.", true},
                    RingVerdict{"0.85", ".0128", ".012", "Results Acceptable", false}),
    [](const testing::TestParamInfo<RingVerdict>& i) { return std::string(i.param.fails ? "Short" : "Enough"); });

struct Refusal {
  const char* name;
  std::vector<std::pair<const char*, const char*>> typed;  // after the golden plain pipe
  const char* stiffener;
  const char* message;
  const char* focus;  // "" when no field takes the focus
};

class ExternalRefusal : public ExternalWindow, public testing::WithParamInterface<Refusal> {};

TEST_P(ExternalRefusal, MessageFocusAndNoResult) {
  const Refusal& c = GetParam();
  open("eng");
  if (*c.stiffener) choose(c.stiffener);
  plainPipe();
  for (const auto& [n, v] : c.typed) paste(n, QString::fromLatin1(v));
  testkit::resetMessages();
  click("Command1");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), QString::fromLatin1(c.message));
  if (*c.focus) EXPECT_EQ(focusName(), QString::fromLatin1(c.focus));
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
  EXPECT_EQ(w->calcdone(), "");
}

INSTANTIATE_TEST_SUITE_P(
    External, ExternalRefusal,
    testing::Values(
        Refusal{"DoEmpty", {{"Text1", ""}}, "", "Fatal Error - Outside Diameter Do: enter a value greater than 0.", "Text1"},
        Refusal{"WallZero", {{"Text3", "0"}}, "", "Fatal Error - Wall Thickness t: enter a value greater than 0.", "Text3"},
        Refusal{"LengthZero", {{"Text2", "0"}}, "", "Fatal Error - Element Length L: enter a value greater than 0.", "Text2"},
        Refusal{"ModulusEmpty", {{"Text6", ""}}, "", "Fatal Error - Young's Mod. (hot) E: enter a value greater than 0.", "Text6"},
        Refusal{"TemperatureEmpty", {{"Text5", ""}}, "", "Fatal Error - Temperature T: enter a temperature above absolute zero.", "Text5"},
        Refusal{"TemperatureBelowAbsoluteZero", {{"Text5", "-500"}}, "", "Fatal Error - Temperature T: enter a temperature above absolute zero.", "Text5"},
        // Fields weighed against each other: the one typed last is named
        // (else the larger of allowance and tolerance, or the wall).
        Refusal{"CorrodedWallZero", {{"tol", "0.1"}, {"ca", "0.15"}}, "",
                "Fatal Error - Corrosion Allow. ca: wall thickness error { t - ( tol + ca ) } <= 0: the allowance "
                "and the tolerance take the whole wall.", "ca"},
        Refusal{"CorrodedWallZeroByTheTolerance", {{"ca", "0.15"}, {"tol", "0.1"}}, "",
                "Fatal Error - Tolerance tol: wall thickness error { t - ( tol + ca ) } <= 0: the allowance "
                "and the tolerance take the whole wall.", "tol"},
        Refusal{"WallOfHalfTheDiameter", {{"Text1", "10"}, {"Text3", "5.5"}, {"tol", "0.25"}}, "",
                "Fatal Error - Wall Thickness t: wall thickness error { t - ( tol + ca ) } >= Do / 2: the wall must "
                "be less than half the outside diameter.", "Text3"},
        Refusal{"DiameterUnderTheWall", {{"Text1", "0.5"}}, "",
                "Fatal Error - Outside Diameter Do: wall thickness error { t - ( tol + ca ) } >= Do / 2: the wall "
                "must be less than half the outside diameter.", "Text1"},
        // A diameter no pipe has is named by its band, not blamed on the wall.
        Refusal{"DiameterTiny", {{"Text1", "1e-300"}}, "",
                "Fatal Error - Outside Diameter Do: value out of range (0.0393701 <= value <= 590.551 in.).", "Text1"},
        // Past what psi can hold: named by its band, not "Input value out of range".
        Refusal{"ModulusOverflow", {{"Text6", "1e308"}}, "",
                "Fatal Error - Young's Mod. (hot) E: value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).", "Text6"},
        Refusal{"TemperatureOverflow", {{"Text5", "1e308"}}, "",
                "Fatal Error - Temperature T: value out of range (-459.67 <= value <= 2012 deg F).", "Text5"},
        Refusal{"StiffenerWithoutPressure", {}, "Optstandard", "Fatal Error - External Pressure P.ex: enter the external pressure as a value greater than 0.", "extpresin"},
        Refusal{"StandardWithoutYbar",
                {{"extpresin", "15"}, {"useri", "3"}, {"usera", "2"}, {"usery", ""}, {"userx", "0.5"}},
                "Optstandard", "Fatal Error - Wall to neutral axis y-bar: enter a value greater than 0.", "usery"},
        Refusal{"ShortElementAboveTheChart", {{"Text2", "1"}}, "",
                "Can't find A: L/Do ratio out of range. Ref ASME II Table G .... too low", ""},
        Refusal{"AboveChartTemperature", {{"Text5", "950"}}, "",
                "Can't find B: Temperature too high. The highest curve of chart CS-2 is 900 deg F (482 deg C).", ""}),
    [](const testing::TestParamInfo<Refusal>& i) { return i.param.name; });

TEST_F(ExternalWindow, DoTOf10KeepsTheStiffener) {
  open("eng");
  standardRing();
  typeAll({{"Text1", "10"}, {"Text3", "1"}, {"Text2", "20"}});
  click("Command1");
  EXPECT_TRUE(chosen("Optstandard"));
  EXPECT_TRUE(enabled("Frame4"));
  EXPECT_FALSE(shown("Frame1"));
  EXPECT_TRUE(shown("standardframe"));
  EXPECT_EQ(lbl("Label6"), "10.");
}

TEST_F(ExternalWindow, StressEntryBelowDoT4DropsTheStiffener) {
  open("eng");
  choose("Optcustom");
  typeAll({{"Text1", "10"}, {"Text3", "3"}});
  type("Text7", "20000");
  EXPECT_TRUE(chosen("Optnostiff"));
  EXPECT_FALSE(enabled("Frame4"));
  click("Command19");
  EXPECT_TRUE(enabled("Frame4"));
}

TEST_F(ExternalWindow, UserSectionWithoutWallOrAreaIsRefused) {
  open("eng");
  choose("Optcustom");
  click("Command15");
  choose("Optexcludewall");
  click("Command16");
  plainPipe();
  type("extpresin", "15");
  for (const char* d : {"lx2in", "ly2in", "lx3in", "ly3in", "lx4in", "ly4in"}) type(d, "");
  testkit::resetMessages();
  click("Command1");
  EXPECT_EQ(texts(), std::vector<QString>{"Fatal Error - Dim. x2: the ring's rectangles have no area: enter their sizes."});
  EXPECT_EQ(focusName(), "lx2in");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(shown("Picuserplot"));
}

TEST_F(ExternalWindow, LettersAreRefusedAtTheirKey) {
  open("eng");
  type("Text1", "12x");
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - Outside Diameter Do (0.0393701 <= value <= 590.551 in.)."});
  EXPECT_EQ(text("Text1"), "12");
  testkit::resetMessages();
  const QString text3 = text("Text3");
  paste("Text3", "nan");
  EXPECT_EQ(texts(), std::vector<QString>{"Invalid Data Entry - Wall Thickness t (0.00393701 <= value <= 7.87401 in.)."});
  EXPECT_EQ(text("Text3"), text3);
  // Partial entries pass while typing.
  testkit::resetMessages();
  type("Text5", "-.");
  EXPECT_TRUE(texts().empty());
}

TEST_F(ExternalWindow, ZeroAndNegativeTemperaturesAreDesignTemperatures) {
  open("si");
  typeAll({{"Text1", "609.6"}, {"Text3", "6.35"}, {"Text2", "38100"}, {"Text6", "186000"}, {"Text5", "-20"}});
  click("Command1");
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_NE(lbl("Label106"), "");
  type("Text5", "0");
  click("Command1");
  EXPECT_TRUE(shown("Frame6"));
}

TEST_F(ExternalWindow, UserFactorsTakeTwoPassesWithContinue) {
  open("eng");
  choose("Optuserab");
  EXPECT_TRUE(shown("Frame5"));
  EXPECT_FALSE(shown("Frame8"));
  EXPECT_FALSE(enabled("Command2"));
  plainPipe();
  type("Text13", "SA-106 B");
  // A screen reader running before Execute is told, as the step appears,
  // what to read from the chart and where to type it, at each Execute.
  const QStringList step{QStringLiteral("Read the factor asked for from the ASME II Subpart 3 chart of the material,"),
                         QStringLiteral("type it into the yellow box of the Material Chart panel,"),
                         QStringLiteral("then press Continue.")};
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click("Command1"); }, step);
  // Factor B is awaited: no result meanwhile.
  EXPECT_TRUE(shown("Frame9"));
  EXPECT_EQ(focusName(), "Text10");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
  EXPECT_EQ(text("Text9"), ".119e-3");
  // Continue with the box still empty says so and still shows nothing.
  testkit::resetMessages();
  click("Continue");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Required data not entered !");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_TRUE(shown("Frame9"));
  EXPECT_TRUE(enabled("Text10"));
  EXPECT_EQ(reader.told(), QStringList{step.join(QLatin1Char(' '))});
  type("Text10", "10000");
  click("Continue");
  // The factors are the user's: no chart note; the allowable pressure is
  // told, in psi and in bar.
  EXPECT_EQ(reader.told(), QStringList{QStringLiteral("Maximum Allowable External Pressure 138.889 psi Maximum "
                                                      "Allowable External Pressure 9.576 bar")});
  EXPECT_FALSE(shown("Frame9"));
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label96"), " 10000");
  EXPECT_EQ(lbl("Label106"), "138.889");  // 4B/(3 Do/t) = 40000/288
  EXPECT_TRUE(enabled("printbutton"));
}

// The name of the user's factors is printed beside them: renaming it after a
// run takes the results and the right to print them away.
TEST_F(ExternalWindow, RenamingTheUserFactorsTakesTheResultsAway) {
  open("eng");
  userFactorsRun();
  ASSERT_TRUE(enabled("printbutton"));
  type("Text13", "SA-53 B");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(enabled("printbutton"));
}

// The Pa boxes hold the widest text "###.###" gives for an accepted Pa
// (below 1e6 psi); 13333.333 showed as "3333.33" in the old box.
TEST_F(ExternalWindow, PressureBoxesHoldTheirWidestValue) {
  open("eng");
  choose("Optuserab");
  typeAll({{"Text1", "10"}, {"Text3", "1"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "100"}, {"Text6", "27.0"},
           {"Text5", "500"}});
  type("Text13", "SA-106 B");
  click("Command1");
  type("Text10", "60000");
  click("Continue");
  EXPECT_EQ(lbl("Label106"), "8000.");  // 4B/(3 Do/t) = 240000/30
  for (const char* name : {"Label106", "Label68"}) {
    QLabel* box = kit::control<QLabel>(w, name);
    const QFontMetrics fm(box->font());
    int widest = 0;
    for (QChar d = u'0'; d <= u'9'; d = QChar(d.unicode() + 1))
      widest = std::max(widest, fm.horizontalAdvance(QString(6, d) + QStringLiteral(".") + QString(3, d)));
    EXPECT_LE(widest, box->contentsRect().width()) << name;
    EXPECT_LE(fm.horizontalAdvance(box->text()), box->contentsRect().width()) << name;
  }
  // A Factor B no chart gives (it would make a million psi): refused naming
  // it, not clipped.
  click("Command1");
  type("Text10", "30000000");
  testkit::resetMessages();
  click("Continue");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Fatal Error - Factor B: value out of range (0 < value <= 70000 psi).");
  EXPECT_EQ(focusName(), "Text10");
  EXPECT_FALSE(shown("Frame6"));
}

// The user's factor is read for the A on view: an input changed during the
// wait ends it (the old A and the factor typed for it emptied, the prompt and
// Continue gone), and Execute checks the inputs again.
TEST_F(ExternalWindow, AnInputChangedDuringTheWaitEndsIt) {
  open("eng");
  choose("Optuserab");
  plainPipe();
  type("Text13", "SA-106 B");
  click("Command1");
  type("Text10", "10000");
  type("Text1", "");  // changed after Execute
  EXPECT_FALSE(shown("Frame9"));
  EXPECT_FALSE(shown("Continue"));
  EXPECT_EQ(text("Text9"), "");
  EXPECT_EQ(text("Text10"), "");
  EXPECT_FALSE(shown("Frame6"));
  testkit::resetMessages();
  click("Command1");
  EXPECT_EQ(texts(), std::vector<QString>{"Fatal Error - Outside Diameter Do: enter a value greater than 0."});
  EXPECT_EQ(focusName(), "Text1");
  EXPECT_FALSE(shown("Frame6"));
}

TEST_F(ExternalWindow, UserFactorsForAStiffenerAskForA) {
  open("eng");
  choose("Optuserab");
  standardRing();
  type("Text13", "SA-106 B");
  click("Command1");
  EXPECT_EQ(text("Text10"), "661.22");
  EXPECT_EQ(focusName(), "Text9");
  EXPECT_FALSE(shown("Frame6"));
  type("Text9", "0.0001");
  click("Continue");
  EXPECT_EQ(lbl("Label4"), ".1e-3");
  EXPECT_EQ(lbl("Label29"), ".129");  // 0.129468 in^4, hand figure
  EXPECT_TRUE(enabled("printbutton"));
}

TEST_F(ExternalWindow, OptionsReshapeTheWindowAndClearKeepsThem) {
  open("eng");
  choose("Optstandard");
  EXPECT_TRUE(shown("standardframe"));
  EXPECT_TRUE(shown("picuserplot2"));
  EXPECT_TRUE(shown("extpresin"));
  EXPECT_TRUE(enabled("Command3"));
  choose("Optcustom");
  EXPECT_TRUE(shown("customframe"));
  EXPECT_FALSE(shown("standardframe"));
  EXPECT_EQ(text("useri"), "");
  type("Text7", "100");
  choose("Option2");
  EXPECT_EQ(text("Text4"), "2");
  EXPECT_EQ(text("Text7"), "");  // another chart empties the stresses
  click("Command15");
  EXPECT_TRUE(shown("Frame12"));
  choose("Optexcludewall");
  click("Command16");
  EXPECT_FALSE(shown("Frame12"));
  choose("Optsi");
  EXPECT_EQ(lbl("Label69"), "(mm.^4)");
  type("Text1", "100");
  click("Command19");
  EXPECT_EQ(text("Text1"), "0");
  EXPECT_TRUE(chosen("Optcustom"));
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Option2"));
  EXPECT_TRUE(chosen("Optexcludewall"));
}

TEST_F(ExternalWindow, TestDataSetFillsTheFields) {
  open("si");
  choose("Optstandard");
  QLabel* l = kit::control<QLabel>(w, "Label71");
  ASSERT_TRUE(l->isVisibleTo(w));
  QTest::mouseClick(l, Qt::LeftButton);
  const std::pair<const char*, const char*> expected[] = {
      {"Text1", "168.275"}, {"Text3", "0.3125"}, {"ca", "0"},    {"tol", "0"},     {"Text2", "39"},
      {"Text6", "24.9"},    {"Text5", "700"},    {"extpresin", "15"}, {"Text9", "0.003"}, {"Text10", "3600"},
      {"Text13", "dummy"},  {"lx2in", "2"},      {"lx3in", "0.5"}, {"lx4in", "3"},    {"ly2in", "0.5"},
      {"ly3in", "3"},       {"ly4in", "0.5"},    {"usera", "10"},  {"useri", "6"},    {"usery", "2.323"},
      {"userx", "0.1"}};
  for (const auto& [n, v] : expected) EXPECT_EQ(text(n), QString::fromLatin1(v)) << n;
}

TEST_F(ExternalWindow, HelpButtonsAndWindows) {
  open("eng");
  click("Command11");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help ");
  EXPECT_EQ(testkit::messages()[0].icon, MsgIcon::Information);
  EXPECT_TRUE(texts()[0].startsWith("If 'None' (no stiffener) is selected"));
  click("Command10");
  EXPECT_TRUE(texts()[1].startsWith("Three commonly used charts"));
  click("Command6");
  kit::Form* notes = kit::Forms::find(QStringLiteral("vaccollnotes"));
  ASSERT_NE(notes, nullptr);
  EXPECT_TRUE(notes->isVisible());
  choose("Optcustom");
  click("Command8");
  kit::Form* sec = kit::Forms::find(QStringLiteral("sectionhelp"));
  ASSERT_NE(sec, nullptr);
  EXPECT_EQ(kit::control<QPushButton>(sec, "Command1")->text(), "ok");
  QTest::mouseClick(kit::control<QPushButton>(sec, "Command1"), Qt::LeftButton);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("sectionhelp")));
}

TEST_F(ExternalWindow, QuitCancelKeepsInputsOkClosesEverything) {
  open("eng");
  plainPipe();
  click("Command1");
  click("Command2");
  EXPECT_TRUE(kit::Forms::find(QStringLiteral("diaga"))->isVisible());
  testkit::resetMessages();
  testkit::answerNext(MsgAnswer::Cancel);
  w->close();
  EXPECT_EQ(texts(), std::vector<QString>{"Are you sure you want to quit ?   All unsaved data will be lost."});
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("vaccol1")));
  EXPECT_EQ(text("Text1"), "24");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("vaccol1")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("diaga")));
}

TEST_F(ExternalWindow, PicturesToLookAt) {
  for (const char* units : {"eng", "si"}) {
    open(units);
    standardRing();
    testkit::savePng(w, QStringLiteral("external_vaccol1_standard_%1").arg(QString::fromLatin1(units)));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  open("eng");
  choose("Optcus");
  userRing();
  click("Command1");
  testkit::savePng(w, QStringLiteral("external_vaccol1_user_custom"));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  open("eng");
  choose("Optuserab");
  userRing();
  type("Text13", "SA-36");
  click("Command1");
  testkit::savePng(w, QStringLiteral("external_vaccol1_awaiting_a"));
  kit::Forms::unloadAll();
  testkit::flushDeletes();
  open("eng");
  plainPipe();
  click("Command1");
  testkit::savePng(w, QStringLiteral("external_vaccol1_plain_eng"));
  for (const char* n : {"diaga", "diagb"}) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(n));
    f->show();
    testkit::savePng(f, QStringLiteral("external_%1").arg(QString::fromLatin1(n)));
  }
  standardRing();
  click("Command1");
  click("Command3");
  testkit::savePng(kit::Forms::find(QStringLiteral("stiff")), QStringLiteral("external_stiff"));
  click("Command6");
  testkit::savePng(kit::Forms::find(QStringLiteral("vaccollnotes")), QStringLiteral("external_notes"));
  choose("Optcustom");
  click("Command8");
  testkit::savePng(kit::Forms::find(QStringLiteral("sectionhelp")), QStringLiteral("external_sectionhelp"));
}

}  // namespace

namespace {

TEST_F(ExternalWindow, FileButtonsHandTheModuleToTheFileManager) {
  open("eng");
  plainPipe();
  click("Commreadfile");
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "exp");
  EXPECT_EQ(fm->mode(), "read");
  // Nothing is cleared or locked until a file has been read.
  EXPECT_EQ(text("Text1"), "24");
  EXPECT_TRUE(enabled("Opteng"));
  kit::Forms::unload(fm);
  click("Command20");
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "write");
}

// Every caption of a step window (the Factor A and B interpolations, the
// stiffener table), by label.
std::map<QString, QString> stepsShown(const char* window) {
  std::map<QString, QString> out;
  if (kit::Form* f = kit::Forms::find(QString::fromLatin1(window)))
    for (const QLabel* l : f->findChildren<QLabel*>()) out[l->objectName()] = l->text();
  return out;
}

// A resize unloads the step windows, but the results it leaves standing
// keep their steps: "A", "B" and "S" open them again with the run's figures
// (Factor A .119e-2 beside the results, never "Factor A 0"). With the results
// gone (an input typed), the steps go with them.
TEST_F(ExternalWindow, ResizeUnloadsTheCompanionsAndTheirButtonsShowTheRunAgain) {
  const std::pair<const char*, std::function<void()>> designs[] = {
      {"plain pipe", [this] { plainPipe(); }},
      {"standard ring", [this] { standardRing(); }},
  };
  for (const auto& [design, enter] : designs) {
    SCOPED_TRACE(design);
    open("eng");
    enter();
    click("Command1");
    ASSERT_TRUE(shown("Frame6"));
    const std::pair<const char*, const char*> steps[] = {
        {"diaga", "Command2"}, {"diagb", "Command4"}, {"stiff", "Command3"}};
    std::map<std::string, std::map<QString, QString>> ran;
    for (const auto& [window, button] : steps) ran[window] = stepsShown(window);
    click("Command6");
    w->resize(w->width() + 20, w->height());
    QResizeEvent e(w->size(), w->size());
    QCoreApplication::sendEvent(w, &e);
    testkit::flushDeletes();
    for (const char* n : {"diaga", "diagb", "stiff", "vaccollnotes"})
      EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(n))) << n;
    ASSERT_TRUE(shown("Frame6"));
    for (const auto& [window, button] : steps) {
      if (!enabled(button)) continue;
      click(button);
      EXPECT_EQ(stepsShown(window), ran[window]) << window;
    }
    type("Text2", "1400");
    click("Command2");
    EXPECT_EQ(kit::control<QLabel>(kit::Forms::find(QStringLiteral("diaga")), "Label23")->text(), "0");
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

}  // namespace

namespace {

// Each field held to the band of its kind in the unit of the chosen system,
// once the calculation's own checks pass: the message names the field, the
// cursor goes to it and no result shows.
TEST_F(ExternalWindow, OutOfBandInputsAreRefusedWithNoResult) {
  struct Case {
    const char* units;
    const char* field;
    const char* value;
    const char* band;
  };
  const Case cases[] = {
      // 27.0 typed as 270 (10^6 psi): ten times the external pressure allowed.
      {"eng", "Text6", "270", "(6.52671 <= value <= 65.2671 x 10^6 psi)."},
      {"si", "Text6", "1860000", "(45000 <= value <= 450000 MPa)."},
      {"eng", "Text2", "100000", "(0 <= value <= 39370 in.)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    open(c.units);
    if (QString::fromLatin1(c.units) == QLatin1String("si"))
      typeAll({{"Text1", "609.6"}, {"Text3", "6.35"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "38100"},
               {"Text6", "186000"}, {"Text5", "260"}});
    else
      plainPipe();
    type(c.field, QString::fromLatin1(c.value));
    testkit::resetMessages();
    click("Command1");
    ASSERT_FALSE(texts().empty());
    EXPECT_TRUE(texts().back().endsWith(QString::fromLatin1(c.band))) << texts().back().toStdString();
    EXPECT_EQ(focusName(), c.field);
    EXPECT_FALSE(shown("Frame6"));
    EXPECT_FALSE(enabled("printbutton"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The slips of the worked cases (plain pipe in both unit systems, the
// standard and the user ring, the heavy wall's stresses): each field typed
// at a tenth, ten times and a thousand times its value; where no real design
// lies, Execute refuses it naming the field, the cursor in it.
struct ExternalSlipCase {
  const char* name;
  const char* units;
  const char* stiffener;  // "" for none
  std::vector<std::pair<const char*, const char*>> typed;
  std::vector<testkit::SlipRow> rows;
  bool heavyWall = false;  // a first Execute asks for the stresses
};

TEST_F(ExternalWindow, SlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow modulus{"Text6", kNowhere, "metals 45 to 450 GPa"};
  const SlipRow temperatureF{"Text5", kTenth, "50 deg F; no metallic pipe runs at 5,000 deg F"};
  const std::vector<std::pair<const char*, const char*>> ring = {
      {"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "27.0"},
      {"Text5", "500"}, {"extpresin", "15"}};
  const std::vector<SlipRow> ringRows = {
      {"Text1", kTenth | kTenTimes, "2.4 in. NPS 2; 240 in. a large penstock; none of 24,000 in."},
      {"Text3", kTenth | kTenTimes, "0.0375 in. tube wall; 3.75 in. heavy wall"},
      {"Text2", kTenth | kTenTimes, "6 in.; 600 in."},
      modulus,
      temperatureF,
      {"extpresin", kTenth | kTenTimes, "1.5 psi partial vacuum; 150 psi subsea; none at 15,000 psi"}};
  auto withRing = [&](std::vector<SlipRow> more) {
    std::vector<SlipRow> rows = ringRows;
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
  };
  auto typedRing = [&](std::vector<std::pair<const char*, const char*>> more) {
    auto t = ring;
    t.insert(t.end(), more.begin(), more.end());
    return t;
  };
  const ExternalSlipCase cases[] = {
      {"plain_english", "eng", "",
       {{"Text1", "24"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "1500"}, {"Text6", "27.0"},
        {"Text5", "500"}},
       {{"Text1", kTenth | kTenTimes, "2.4 in. NPS 2; 240 in. a large penstock; none of 24,000 in."},
        {"Text3", kTenth | kTenTimes, "0.025 in. tube wall; 2.5 in. heavy wall"},
        {"Text2", kTenth | kTenTimes, "150 in.; 15,000 in. an unstiffened run (L/Do above 50 reads as 50)"},
        modulus,
        temperatureF}},
      {"plain_si", "si", "",
       {{"Text1", "609.6"}, {"Text3", "6.35"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "38100"}, {"Text6", "186000"},
        {"Text5", "260"}},
       {{"Text1", kTenth | kTenTimes, "61 mm NPS 2; 6.1 m a large penstock; none of 610 m"},
        {"Text3", kTenth | kTenTimes, "0.6 mm tube wall; 63.5 mm heavy wall"},
        {"Text2", kTenth | kTenTimes, "3.8 m; 381 m an unstiffened run; none of 38 km"},
        modulus,
        {"Text5", kTenth, "26 C; no metallic pipe runs at 2,600 C"}}},
      {"standard_ring_english", "eng", "Optstandard",
       typedRing({{"useri", "3"}, {"usera", "2"}, {"usery", "2"}, {"userx", "0.5"}}),
       withRing({{"useri", kTenth | kTenTimes | kThousandTimes, "0.3 in.4 flat bar; 30 in.4; 3,000 in.4 girders"},
                 {"usera", kTenth | kTenTimes, "0.2 in.2; 20 in.2; no ring section of 2,000 in.2"},
                 {"usery", kTenth | kTenTimes, "0.2 in.; 20 in. deep girder; none of 2,000 in."},
                 {"userx", kTenth | kTenTimes, "0.05 in. sheet ring; 5 in.; none of 500 in."}})},
      {"user_ring_english", "eng", "Optcustom",
       typedRing({{"lx2in", "0.5"}, {"ly2in", "4"}, {"lx3in", "3"}, {"ly3in", "0.5"}, {"lx4in", "0"}, {"ly4in", "0"}}),
       withRing({{"lx2in", kTenth | kTenTimes, "0.05 in.; 5 in.; none of 500 in."},
                 {"ly2in", kTenth | kTenTimes, "0.4 in.; 40 in. girder web; none of 4,000 in."},
                 {"lx3in", kTenth | kTenTimes, "0.3 in.; 30 in. flange; none of 3,000 in."},
                 {"ly3in", kTenth | kTenTimes, "0.05 in.; 5 in.; none of 500 in."}})},
      {"heavy_wall_english", "eng", "",
       {{"Text1", "3.5"}, {"Text3", "1.0"}, {"Text2", "35"}, {"Text6", "27.0"}, {"Text5", "500"},
        {"Text7", "20000"}, {"Text8", "30000"}},
       {{"Text1", kTenth | kTenTimes, "0.35 in. tube; 35 in."},
        {"Text3", kTenth, "0.1 in.; 10 in. is more than half the diameter"},
        {"Text2", kTenth | kTenTimes | kThousandTimes, "3.5 in.; 350 in.; 35,000 in. (889 m) a run read as L/Do 50"},
        modulus,
        temperatureF,
        {"Text7", kTenth, "2,000 psi creep-range allowable; no allowable of 200,000 psi"},
        {"Text8", kTenth, "3,000 psi: annealed aluminium yields 2,500 psi; no yield of 300,000 psi"}},
       true},
  };
  for (const ExternalSlipCase& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.units);
    if (*c.stiffener) choose(c.stiffener);
    const auto typeWorked = [&] {
      for (const auto& [n, v] : c.typed)
        if (field(n)->isVisibleTo(w)) type(n, QString::fromLatin1(v));
    };
    if (c.heavyWall) {
      typeWorked();
      click("Command1");  // Do/t below 10: the stresses are asked for
      ASSERT_TRUE(shown("Frame1"));
    }
    checkSlips({w, true, typeWorked, [this] { click("Command1"); }}, c.rows);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The slips of the user-factor cases, two passes: Execute, then the factor
// read from the material chart typed and Continue (Factor B of the plain
// pipe, Factor A of the standard ring's hand figure and of the user ring's
// report). Each field is slipped after the factor is typed; Continue (for the
// factor) or Execute (for any other field, whose slip ends the wait) refuses
// a slip naming the field, the cursor in it.
struct ExternalUserFactorSlipCase {
  const char* name;
  const char* units;
  const char* stiffener;  // "" for none
  std::vector<std::pair<const char*, const char*>> typed;
  const char* factor;  // the box Execute leaves awaiting: Text10 (B) or Text9 (A)
  const char* factorValue;
  std::vector<testkit::SlipRow> rows;
};

TEST_F(ExternalWindow, UserFactorSlipsOfTheWorkedCasesAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow modulus{"Text6", kNowhere, "metals 45 to 450 GPa"};
  const SlipRow temperatureF{"Text5", kTenth, "50 deg F; no metallic pipe runs at 5,000 deg F"};
  const SlipRow diameter{"Text1", kTenth | kTenTimes, "2.4 in. NPS 2; 240 in. a large penstock; none of 24,000 in."};
  const SlipRow ringWall{"Text3", kTenth | kTenTimes, "0.0375 in. tube wall; 3.75 in. heavy wall"};
  const SlipRow ringLength{"Text2", kTenth | kTenTimes, "6 in.; 600 in."};
  const ExternalUserFactorSlipCase cases[] = {
      {"factor_B_plain_english", "eng", "",
       {{"Text1", "24"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "1500"}, {"Text6", "27.0"},
        {"Text5", "500"}, {"Text13", "SA-106 B"}},
       "Text10", "10000",
       {diameter,
        {"Text3", kTenth | kTenTimes, "0.025 in. tube wall; 2.5 in. heavy wall"},
        {"Text2", kTenth | kTenTimes, "150 in.; 15,000 in. an unstiffened run (L/Do above 50 reads as 50)"},
        modulus,
        temperatureF,
        {"Text10", kTenth,
         "1,000 psi on a chart's elastic line (B = A E / 2); no chart reads 100,000 psi, B being half a stress "
         "below the tensile strength"}}},
      {"factor_A_standard_ring_english", "eng", "Optstandard",
       {{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "27.0"},
        {"Text5", "500"}, {"extpresin", "15"}, {"useri", "3"}, {"usera", "2"}, {"usery", "2"}, {"userx", "0.5"},
        {"Text13", "SA-106 B"}},
       "Text9", "0.0001",
       {diameter, ringWall, ringLength, modulus, temperatureF,
        {"extpresin", kTenth | kTenTimes, "1.5 psi partial vacuum; 150 psi subsea; none at 15,000 psi"},
        {"useri", kTenth | kTenTimes | kThousandTimes, "0.3 in.4 flat bar; 30 in.4; 3,000 in.4 girders"},
        {"usera", kTenth | kTenTimes, "0.2 in.2; 20 in.2; no ring section of 2,000 in.2"},
        {"usery", kTenth | kTenTimes, "0.2 in.; 20 in. deep girder; none of 2,000 in."},
        {"userx", kTenth | kTenTimes, "0.05 in. sheet ring; 5 in.; none of 500 in."},
        {"Text9", kTenth | kTenTimes | kThousandTimes,
         "0.00001, the charts' lowest A; 0.001; 0.1, the top of Fig. G (UG-28(c)(2) takes 0.10 above it)"}}},
      {"factor_A_user_ring_english", "eng", "Optcustom",
       {{"Text1", "24"}, {"Text3", "0.375"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "60"}, {"Text6", "27.0"},
        {"Text5", "500"}, {"extpresin", "150"}, {"lx2in", "0.5"}, {"ly2in", "4"}, {"lx3in", "3"},
        {"ly3in", "0.5"}, {"lx4in", "0"}, {"ly4in", "0"}, {"Text13", "SA-36"}},
       "Text9", "0.02",
       {diameter, ringWall, ringLength, modulus, temperatureF,
        {"extpresin", kTenth | kTenTimes, "15 psi full vacuum; 1,500 psi a subsea line near 1,000 m"},
        {"lx2in", kTenth | kTenTimes, "0.05 in.; 5 in.; none of 500 in."},
        {"ly2in", kTenth | kTenTimes, "0.4 in.; 40 in. girder web; none of 4,000 in."},
        {"lx3in", kTenth | kTenTimes, "0.3 in.; 30 in. flange; none of 3,000 in."},
        {"ly3in", kTenth | kTenTimes, "0.05 in.; 5 in.; none of 500 in."},
        {"Text9", kTenth, "0.002; Fig. G ends at A = 0.1, none of 0.2"}}},
  };
  for (const ExternalUserFactorSlipCase& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.units);
    choose("Optuserab");
    if (*c.stiffener) choose(c.stiffener);
    const auto typeWorked = [&] {
      for (const auto& [n, v] : c.typed) type(n, QString::fromLatin1(v));
      click("Command1");
      ASSERT_TRUE(shown("Frame9"));
      ASSERT_EQ(focusName(), c.factor);
      type(c.factor, QString::fromLatin1(c.factorValue));
    };
    // A slip of the factor is checked by Continue; a slip of any other field
    // ends the wait, and Execute checks it.
    const auto run = [this] { click(shown("Frame9") ? "Continue" : "Command1"); };
    checkSlips({w, QLatin1String(c.units) == QLatin1String("si"), typeWorked, run}, c.rows);
    // The worked case itself goes through.
    typeWorked();
    testkit::resetMessages();
    click("Continue");
    for (const QString& m : texts()) EXPECT_FALSE(m.startsWith(QLatin1String("Fatal"))) << m.toStdString();
    EXPECT_TRUE(shown("Frame6"));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The bands the slips are held to still take the real extremes: full vacuum
// on an NPS 60 line and on a 12 m penstock, a subsea line at 3,500 m, a heavy
// ring girder, cryogenic and hot pipe.
TEST_F(ExternalWindow, RealExtremesAreStillTaken) {
  const struct {
    const char* name;
    const char* units;
    const char* stiffener;
    std::vector<std::pair<const char*, const char*>> typed;
  } extremes[] = {
      {"nps60_full_vacuum", "eng", "",
       {{"Text1", "60"}, {"Text3", "0.75"}, {"Text2", "600"}, {"Text6", "27.0"}, {"Text5", "300"}}},
      {"penstock_12m", "si", "",
       {{"Text1", "12400"}, {"Text3", "60"}, {"Text2", "3000"}, {"Text6", "200000"}, {"Text5", "20"}}},
      {"subsea_3500m", "si", "",
       {{"Text1", "609.6"}, {"Text3", "25.4"}, {"Text2", "12000"}, {"Text6", "200000"}, {"Text5", "4"}}},
      {"cryogenic_jacket_core", "si", "",
       {{"Text1", "168.3"}, {"Text3", "7.11"}, {"ca", "1.5"}, {"tol", "0.89"}, {"Text2", "6000"},
        {"Text6", "200000"}, {"Text5", "-196"}}},
  };
  for (const auto& x : extremes) {
    SCOPED_TRACE(x.name);
    open(x.units);
    if (*x.stiffener) choose(x.stiffener);
    for (const auto& [n, v] : x.typed) paste(n, QString::fromLatin1(v));
    testkit::resetMessages();
    click("Command1");
    for (const QString& m : texts()) EXPECT_FALSE(m.contains(QLatin1String("out of range"))) << m.toStdString();
    EXPECT_TRUE(shown("Frame6")) << (texts().empty() ? std::string() : texts().back().toStdString());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // The chart factors typed by the user: Factor B from aluminium's elastic
  // line at the lowest A (about 50 psi) to a quenched and tempered steel's
  // plateau (60,000 psi); Factor A from the charts' lowest 0.00001 to Fig.
  // G's top 0.1.
  for (const char* units : {"eng", "si"}) {
    open(units);
    choose("Optuserab");
    const bool si = QLatin1String(units) == QLatin1String("si");
    for (const char* b : {"50", "60000"}) {
      type("Text10", QString::fromLatin1(b));
      EXPECT_FALSE(kit::checkFieldRange(field("Text10"), si).has_value()) << b;
    }
    choose("Optstandard");
    for (const char* a : {"0.00001", "0.1"}) {
      type("Text9", QString::fromLatin1(a));
      EXPECT_FALSE(kit::checkFieldRange(field("Text9"), si).has_value()) << a;
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // The pressure on a ring: full vacuum, a subsea line at 3,500 m.
  for (const char* units : {"eng", "si"}) {
    open(units);
    choose("Optstandard");
    const bool si = QLatin1String(units) == QLatin1String("si");
    for (const char* p : {si ? "1.01325" : "14.7", si ? "360" : "5220"}) {
      type("extpresin", QString::fromLatin1(p));
      EXPECT_FALSE(kit::checkFieldRange(field("extpresin"), true).has_value()) << p;
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The interpolation windows show the steps of the last run: an input changed
// after it closes them with the result.
TEST_F(ExternalWindow, AnInputChangedAfterExecuteClosesTheStepWindows) {
  open("eng");
  plainPipe();
  click("Command1");
  click("Command2");
  click("Command4");
  kit::Form* a = kit::Forms::find(QStringLiteral("diaga"));
  kit::Form* b = kit::Forms::find(QStringLiteral("diagb"));
  ASSERT_TRUE(a && a->isVisible() && b && b->isVisible());
  type("Text6", "28.0");
  EXPECT_FALSE(a->isVisible());
  EXPECT_FALSE(b->isVisible());
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

// With the message shown as a user sees it, the note under the factors
// ("Below chart temp. Lowest curve used") says what the message says: a
// screen reader hears the fact once per Execute, from the message, in SI
// and English units.
TEST_F(ExternalWindow, BelowChartTemperatureIsHeardOncePerExecute) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    open(units);
    if (QLatin1String(units) == QLatin1String("eng"))
      typeAll({{"Text1", "20"}, {"Text3", "1"}, {"Text2", "1000"}, {"Text6", "29"}, {"Text5", "100"}});
    else
      typeAll({{"Text1", "508"}, {"Text3", "25.4"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "25400"}, {"Text6", "195000"},
               {"Text5", "20"}});
    kit::setMsgBoxHandler(nullptr);
    testkit::BusListener bus;
    for (int run = 1; run <= 2; ++run) {
      SCOPED_TRACE(run);
      bus.take();
      QStringList boxes, told;
      bool answered = false;
      std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || QApplication::activeWindow() != box || !box->isAncestorOf(QApplication::focusWidget())) {
          QTimer::singleShot(10, w, answer);
          return;
        }
        QTimer::singleShot(10, box, [&, box] {
          boxes << box->text();
          QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
          answered = true;
        });
      };
      QTimer::singleShot(0, w, answer);
      click("Command1");
      ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
      for (const auto& s : bus.take())
        if (!s.told.isEmpty()) told << s.told;
      EXPECT_EQ(lbl("Label84"), "Below chart temp. Lowest curve used ");
      EXPECT_EQ(boxes, QStringList{QString::fromLatin1(kTempBelowNote)});
      EXPECT_FALSE(told.join(QLatin1Char('|')).contains(QLatin1String("Below chart"))) << told.join(QLatin1Char('|')).toStdString();
    }
    testkit::resetMessages();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// HA-1's highest curve typed in deg C (hand/top_curve.py): 648.9 C (1,200 F
// to a tenth) and 649 C (the curve's deg C heading) read the 1,200 F curve,
// B 4514.1 psi; 649.6 C is past the chart and the refusal names its highest
// curve in deg C. In English 1,200 F is read and 1,200.1 F refused in deg F.
TEST_F(ExternalWindow, ChartTopCurveTypedInEitherUnit) {
  // Types T, presses Execute and gives the messages it showed.
  const auto executeAt = [this](const char* t) {
    type("Text5", QString::fromLatin1(t));
    testkit::resetMessages();
    click("Command1");
    return texts();
  };
  const auto refusal = [](const char* limit) {
    return std::vector<QString>{
        QStringLiteral("Can't find B: Temperature too high. The highest curve of chart HA-1 is %1.").arg(QLatin1String(limit))};
  };
  open("si");
  typeAll({{"Text4", "2"}, {"Text1", "609.6"}, {"Text3", "6.35"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "609.6"},
           {"Text6", "154000"}});
  for (const char* t : {"648.9", "649"}) {
    EXPECT_EQ(executeAt(t), std::vector<QString>{}) << t;
    ASSERT_TRUE(shown("Frame6")) << t;
    EXPECT_EQ(lbl("Label4"), ".143e-2") << t;
    EXPECT_EQ(lbl("Label96"), "4514.1") << t;
    EXPECT_EQ(lbl("Label106"), "62.696") << t;
    EXPECT_EQ(lbl("Label68"), "4.323") << t;
  }
  EXPECT_EQ(executeAt("649.6"), refusal("649 deg C (1200 deg F)"));
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_EQ(text("Text5"), "649.6");
  kit::Forms::unload(w);
  testkit::flushDeletes();
  open("eng");
  typeAll({{"Text4", "2"}, {"Text1", "24"}, {"Text3", "0.25"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "24"},
           {"Text6", "22.4"}});
  EXPECT_EQ(executeAt("1200"), std::vector<QString>{});
  ASSERT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label96"), "4514.1");
  EXPECT_EQ(executeAt("1200.1"), refusal("1200 deg F (649 deg C)"));
  EXPECT_FALSE(shown("Frame6"));
}

// Do/t 3: UG-28(c)(2) A = 1.1 / 9 = 0.122, past Fig. G: shown as such (it
// read ".1e+0"), 0.10 used. 148.8889 C is 300 F, the lowest CS-2 curve: no
// "below chart" note (the rounded divisor made it 299.998 F).
TEST_F(ExternalWindow, FactorAPastTheChartAndTheLowestCurveTemperature) {
  open("eng");
  typeAll({{"Text1", "3"}, {"Text3", "1"}, {"Text2", "30"}, {"Text6", "27.0"}, {"Text5", "500"}});
  click("Command1");
  typeAll({{"Text7", "20000"}, {"Text8", "30000"}});
  testkit::resetMessages();
  click("Command1");
  ASSERT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label4"), "beyond chart");
  EXPECT_EQ(lbl("Label106"), "10799.663");
  kit::Forms::unload(w);
  testkit::flushDeletes();
  open("si");
  typeAll({{"Text1", "508"}, {"Text3", "25.4"}, {"ca", "0"}, {"tol", "0"}, {"Text2", "25400"},
           {"Text6", "195000"}, {"Text5", "148.8889"}});
  testkit::resetMessages();
  click("Command1");
  for (const QString& m : texts()) EXPECT_NE(m, kTempBelowNote);
  EXPECT_NE(lbl("Label84"), "Below chart temp. Lowest curve used ");
}

}  // namespace
