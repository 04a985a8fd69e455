// The pressure component window through real input: component choice and
// layout, the golden cases from typed inputs to shown captions, refusals,
// what clears the results, and the windows looked at in both unit systems.
#include "memoryprobe.h"
#include "varicomp_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QScreen>
#include <functional>

#include "kit/format.h"
#include "kit/ui/captions.h"
#include "kit/ui/placement.h"
#include "kit/val.h"

#include "modules/components/componentscalc.h"
#include "modules/components/componentscaptionscalc.h"
#include "sliptable.h"

namespace {

using namespace components;

TEST_F(VaricompWindow, OpensWithNoComponentPictures) {
  open("si");
  EXPECT_EQ(w->windowTitle(), "Various Large Component Design - Internal Pressure");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optasme"));
  EXPECT_FALSE(enabled("Optcen"));
  EXPECT_FALSE(shown("Cmdred"));
  EXPECT_FALSE(shown("Framecommon"));
  EXPECT_FALSE(enabled("Command7"));
  EXPECT_FALSE(enabled("Command6"));
  EXPECT_FALSE(enabled("Frame5"));
  EXPECT_EQ(lbl("filename"), "filename");
  EXPECT_EQ(text("titl1"), "Project / Description:");
  EXPECT_TRUE(chosen("Option8"));
  testkit::savePng(w, QStringLiteral("varicomp_empty_si"));
}

struct Layout {
  const char* button;
  const char* units;
  const char* title;
  const char* label6;
  bool win, bradin, bangin, tolerance;
  const char* sketch;
};

class VaricompLayout : public VaricompWindow, public testing::WithParamInterface<Layout> {};

TEST_P(VaricompLayout, ComponentLayoutPictures) {
  const Layout& l = GetParam();
  open(l.units);
  click(l.button);
  EXPECT_EQ(lbl("Label62"), l.title);
  EXPECT_EQ(lbl("Label6"), l.label6);
  EXPECT_EQ(shown("win"), l.win);
  EXPECT_EQ(shown("bradin"), l.bradin);
  EXPECT_EQ(shown("bangin"), l.bangin);
  EXPECT_EQ(enabled("Frame5"), l.tolerance);
  EXPECT_TRUE(shown(l.sketch));
  EXPECT_TRUE(enabled("Command7"));
  EXPECT_TRUE(shown("Framecommon"));
  EXPECT_FALSE(shown("Framered"));
  // The chosen button is cyan.
  EXPECT_EQ(kit::control<QPushButton>(w, l.button)->palette().color(QPalette::Button), QColor(0, 255, 255));
  if (l.tolerance) {
    click("Command10");
    EXPECT_EQ(kit::control<QPushButton>(w, "Command10")->text(), "ok");
  }
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString() << "";
  testkit::savePng(w, QStringLiteral("varicomp_%1_%2").arg(QString::fromLatin1(l.button), QString::fromLatin1(l.units)));
}

INSTANTIATE_TEST_SUITE_P(
    Components, VaricompLayout,
    testing::Values(
        Layout{"cmdblind", "si", "Line Blind (trapped between flanges) to ASME B31.3 (2012) Section 304.5.3.",
               "Gasket        Dia.   Dg:", true, false, false, false, "Picb313blind"},
        Layout{"cmdblind", "eng", "Line Blind (trapped between flanges) to ASME B31.3 (2012) Section 304.5.3.",
               "Gasket        Dia.   Dg:", true, false, false, false, "Picb313blind"},
        Layout{"Cmdcap", "si", "Elliptical Cap to ASME VIII Div. 1 (2013)  Section UG-32(d) (Pres. on concave side).",
               "Tolerance", false, false, false, true, "Picb313cap"},
        Layout{"Cmdcap", "eng", "Elliptical Cap to ASME VIII Div. 1 (2013)  Section UG-32(d) (Pres. on concave side).",
               "Tolerance", false, false, false, true, "Picb313cap"},
        Layout{"cmdmitre", "si", "Mitre Elbow to ASME B31.3 (2012) Section 304.2.3 (Internal Pres.)", "Tolerance",
               true, true, true, true, "Picb313mitre"},
        Layout{"cmdmitre", "eng", "Mitre Elbow to ASME B31.3 (2012) Section 304.2.3 (Internal Pres.)", "Tolerance",
               true, true, true, true, "Picb313mitre"}),
    [](const auto& i) { return std::string(i.param.button) + "_" + i.param.units; });

TEST_F(VaricompWindow, GoldenMitreFromTypedInputsPictures) {
  open("si");
  goldenMitre();
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  kit::Form* o = kit::Forms::find<b313mitreout>();
  ASSERT_TRUE(o && o->isVisible());
  const std::pair<const char*, const char*> rows[] = {
      {"Label11", " 6.83"},  {"Label13", " 398.30"}, {"Label14", " 300.24"}, {"Label15", " 14.65"},
      {"Label16", " 25.85"}, {"Label17", " 9.75"},   {"Label18", " 14.65"},  {"Label33", " 187.50"},
      {"Label19", " 0.075"}, {"Label20", " 535.90"}, {"Label27", " 380.69"}, {"Label28", " 5.060"},
      {"Label32", "App. D - wide spaced"}, {"Label29", kAcceptable}, {"Label4", "mm."}, {"Label2", "bar G."}};
  for (const auto& [l, v] : rows) EXPECT_EQ(out("b313mitreout", l), v) << l;
  EXPECT_TRUE(enabled("Command6"));
  EXPECT_TRUE(testkit::cutOffLabels(o).isEmpty()) << testkit::cutOffLabels(o).join(", ").toStdString();
  testkit::savePng(o, QStringLiteral("varicomp_b313mitreout_si"));
  testkit::click(kit::control<QPushButton>(o, "Command1"));
  EXPECT_FALSE(o->isVisible());
  EXPECT_TRUE(shown("Frame8"));
  EXPECT_EQ(lbl("Label67"), " 14.65");
  EXPECT_EQ(lbl("Label82"), " 5.060");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("varicomp_mitre_summary_si"));
  // A keystroke clears the results and closes the results window.
  type("mitrin", "2");
  EXPECT_FALSE(shown("Frame8"));
  EXPECT_FALSE(enabled("Command6"));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("b313mitreout")));
  testkit::expectHeardAndLegible();
}

// The mitre results open beside the window, level with its top: the inputs
// and the sketch stay in view.
TEST_F(VaricompWindow, MitreResultsOpenBesideTheInputsElseOverThemOnTheScreen) {
  open("si");
  goldenMitre();
  click("Command7");
  kit::Form* o = kit::Forms::find<b313mitreout>();
  ASSERT_TRUE(o && o->isVisible());
  const QRect results = o->frameGeometry(), in = w->frameGeometry();
  const QRect screen = w->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(results)) << "off the screen";
  EXPECT_EQ(results.topLeft(), kit::resultsPlace(in, results.size(), screen));
  if (!results.intersects(in))
    EXPECT_EQ(results.top(), in.top()) << "beside, top edges level";
  // Continue, change nothing, Execute again: the window opens where it was.
  testkit::click(kit::control<QPushButton>(o, "Command1"));
  click("Command7");
  EXPECT_EQ(kit::Forms::find<b313mitreout>()->frameGeometry(), results);
}

// Where the results window goes on screens of different sizes (frames in
// pixels; the results window 442 x 299): beside on the side that holds it,
// else over the inputs but inside the screen (a fall-back to the right cut
// off the SIF column and Continue at 1280 x 1024).
TEST(MitreResultsPlace, BesideOnTheSideThatHoldsItElseOverOnScreen) {
  struct C {
    const char* name;
    QRect screen, owner;
    QPoint want;
  };
  const QSize results(442, 299);
  const C cases[] = {
      {"wide screen, window centred: right", {0, 0, 1920, 1040}, {560, 200, 800, 600}, {1360, 200}},
      {"window near the right edge: left", {0, 0, 1920, 1040}, {1100, 100, 800, 600}, {658, 100}},
      {"second screen: right, on that screen", {1920, 0, 1920, 1080}, {2480, 50, 800, 600}, {3280, 50}},
      {"no room either side: over, on the screen", {0, 0, 1366, 728}, {283, 60, 800, 600}, {315, 92}},
      {"1280 x 1024, window centred: over", {0, 0, 1280, 1024}, {240, 212, 800, 600}, {272, 244}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    const QPoint at = kit::resultsPlace(c.owner, results, c.screen);
    EXPECT_EQ(at, c.want);
    EXPECT_TRUE(c.screen.contains(QRect(at, results)));
  }
}

TEST_F(VaricompWindow, MitreStopStillPrintsEnglishPictures) {
  open("eng");
  click("cmdmitre");
  typeAll({{"pin", "150"}, {"dhin", "24"}, {"thin", "0.375"}, {"tolhin", "12.5"}, {"cain", "0.0625"},
           {"ehin", "1"}, {"shin", "20000"}, {"win", "1"}, {"bangin", "30"}, {"bradin", "60"}, {"mitrin", "2"}});
  click("Command7");
  EXPECT_EQ(out("b313mitreout", "Label29"), kStopped);
  EXPECT_EQ(out("b313mitreout", "Label30"), kMultipleAngle);
  EXPECT_EQ(out("b313mitreout", "Label4"), "in.");
  EXPECT_EQ(out("b313mitreout", "Label2"), "psi.");
  EXPECT_TRUE(enabled("Command6"));
  EXPECT_TRUE(testkit::cutOffLabels(kit::Forms::find<b313mitreout>()).isEmpty())
      << testkit::cutOffLabels(kit::Forms::find<b313mitreout>()).join(", ").toStdString();
  testkit::savePng(kit::Forms::find<b313mitreout>(), QStringLiteral("varicomp_b313mitreout_stop_eng"));
}

TEST_F(VaricompWindow, GoldenBlindAndCapInTheWindowPictures) {
  open("si");
  goldenBlind();
  click("Command7");
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label40"), " 21.430");
  EXPECT_EQ(lbl("Label42"), "mm.");
  EXPECT_EQ(lbl("Label39"), kBlindNote);
  EXPECT_TRUE(enabled("Command6"));
  goldenCap();
  EXPECT_FALSE(shown("Frame6"));
  click("Command7");
  EXPECT_TRUE(shown("Frame2"));
  EXPECT_EQ(lbl("Label45"), " 304.790");
  EXPECT_EQ(lbl("Label52"), " 274.311");
  EXPECT_EQ(lbl("Label53"), " 51.814");
  EXPECT_EQ(lbl("Label54"), " 8.591");
  EXPECT_EQ(lbl("Label55"), "mm.");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("varicomp_cap_results_si"));
  // A change of the tolerance option clears the results.
  click("Command10");
  testkit::click(w->Option5);
  EXPECT_EQ(lbl("Label13"), "mm.");
  EXPECT_FALSE(shown("Frame2"));
  EXPECT_FALSE(enabled("Command6"));
}

// A tolerance's kind option converts it by the wall it comes off, or empties
// it with the word: the mitre's 12.5 % of its 9.52 mm wall is 1.19 mm, the
// run the same to the digit, and back to "%" 12.5 as typed; the cap's
// percentage is of the head it gives, which no typed wall states: emptied,
// said, never stood as 12.5 mm.
TEST_F(VaricompWindow, ATolerancesKindConvertsByItsWallOrEmptiesWithAWord) {
  open("si");
  goldenMitre();
  click("Command7");
  auto* mitre = kit::Forms::find<b313mitreout>();
  ASSERT_TRUE(mitre && mitre->isVisible());
  const auto shownOut = [] {
    QStringList t;
    for (const QLabel* l : kit::Forms::find<b313mitreout>()->findChildren<QLabel*>()) t << l->text();
    return t;
  };
  const QStringList inPercent = shownOut();
  testkit::resetMessages();
  click("Command10");
  testkit::click(w->Option5);
  EXPECT_EQ(text("tolhin"), "1.19");
  EXPECT_EQ(lbl("Label13"), "mm.");
  EXPECT_TRUE(testkit::messages().empty());
  click("Command7");
  EXPECT_EQ(shownOut(), inPercent);
  testkit::click(w->Option4);
  EXPECT_EQ(text("tolhin"), "12.5");
  EXPECT_EQ(lbl("Label13"), "%");

  goldenCap();
  testkit::resetMessages();
  click("Command10");
  testkit::click(w->Option5);
  EXPECT_EQ(text("tolhin"), "");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Tolerance is now a length (mm). No exact factor converts the 12.5 typed as a percentage of the wall: it "
            "has been emptied. Type it as a length (mm).");
}

// A cap's mill tolerance copied as a signed zero ("-0") or with a minus
// typed before its 0 is no tolerance: it stands, and the cap's least wall is
// that of 0 % (hand/components_hand.py: 7.517 mm, 8.591 at 12.5 %), where
// it was refused as "Invalid (-ve) Data Entry".
TEST_F(VaricompWindow, ASignedZeroToleranceIsNoTolerance) {
  open("si");
  goldenCap();
  testkit::resetMessages();
  testkit::paste(field("tolhin"), QStringLiteral("-0"));
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(text("tolhin"), "-0");
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("Label54"), " 7.517");
  type("tolhin", "0");
  QTest::keyClick(field("tolhin"), Qt::Key_Home);
  QTest::keyClick(field("tolhin"), Qt::Key_Minus);
  EXPECT_TRUE(testkit::messages().empty());
  click("Command7");
  EXPECT_EQ(lbl("Label54"), " 7.517");
}

// A screen reader running before Execute is told, at each Execute, the
// verdict of the mitre as its results window opens and as the open window is
// written again, the stop before its reason, a blind's minimum thickness
// before its note and the note of a cap in this window; the mitre's summary as Continue shows it here.
TEST_F(VaricompWindow, VerdictsAndNotesAreSaidAtEachExecute) {
  const QString acceptable = QString::fromLatin1(kAcceptable);
  const struct {
    const char* what;
    std::function<void()> golden;
    const char* radius;  // the mitre's bend radius typed over the golden one
    QStringList said;
  } cases[] = {
      {"mitre", [this] { goldenMitre(); }, nullptr, {acceptable}},
      {"mitre below R1min", [this] { goldenMitre(); }, "320",
       {QString::fromLatin1(kStopped), QString::fromLatin1(kRadiusLow)}},
      // The blind's answer before its note.
      {"blind", [this] { goldenBlind(); }, nullptr,
       {QStringLiteral("Minimum thk. t(min) 21.430 mm. ") + QString::fromLatin1(kBlindNote)}},
      {"cap", [this] { goldenCap(); }, nullptr, {QString::fromLatin1(kAsmeCapNote)}},
  };
  open("si");
  testkit::ScreenReader reader(w);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.golden();
    if (c.radius) type("bradin", c.radius);
    EXPECT_TRUE(reader.told().isEmpty());
    testkit::expectToldAtEachRun(reader, [this] { click("Command7"); }, c.said);
    EXPECT_TRUE(testkit::messages().empty());
  }
  goldenMitre();
  click("Command7");
  reader.told();
  testkit::click(kit::control<QPushButton>(kit::Forms::find<b313mitreout>(), "Command1"));
  ASSERT_TRUE(shown("Frame8"));
  EXPECT_EQ(reader.told(), QStringList{acceptable});
}

TEST_F(VaricompWindow, ChoosingAComponentEmptiesTheInputs) {
  open("si");
  goldenCap();
  type("titl1", "Line 7");
  click("cmdmitre");
  EXPECT_EQ(text("dhin"), "");
  EXPECT_EQ(text("titl1"), "Project / Description:");
  // Switching units converts them (610 mm / 25.4) and keeps the titles.
  type("dhin", "610");
  type("titl1", "Line 8");
  testkit::click(w->opteng);
  EXPECT_EQ(text("dhin"), "24.0157");
  EXPECT_EQ(text("titl1"), "Line 8");
  EXPECT_EQ(lbl("label10"), "in.");
  EXPECT_EQ(lbl("Label14"), "psi");
}

TEST_F(VaricompWindow, ExecuteWithNoComponentLeavesPrintOff) {
  open("si");
  w->Command7->setEnabled(true);  // as a Save leaves it
  click("Command7");
  EXPECT_FALSE(enabled("Command6"));
  EXPECT_TRUE(testkit::messages().empty());
}

// Refusals through the window: message and focus, no result, Print off.
struct Refused {
  const char* name;
  const char* component;
  const char* field;
  QString value;
  const char* message;
  const char* focus;
  bool atKey = false;  // a minus sign the band holds no room for: refused as it is typed
};

class VaricompRefusal : public VaricompWindow, public testing::WithParamInterface<Refused> {};

// A tolerance in percent under 1 % (a plate's 0.3 mm on a 60 mm wall) is
// taken: the cap's tmin = (tr + c) / 0.995 = 7.555 mm (hand/components_hand.py).
TEST_F(VaricompWindow, AToleranceUnderOnePercentIsTaken) {
  open("si");
  goldenCap();
  type("tolhin", "0.5");
  testkit::resetMessages();
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("Label54"), " 7.555");
}

TEST_P(VaricompRefusal, MessageAndFocus) {
  const Refused& r = GetParam();
  open("si");
  if (QString::fromLatin1(r.component) == "blind") goldenBlind();
  if (QString::fromLatin1(r.component) == "cap") goldenCap();
  if (QString::fromLatin1(r.component) == "mitre") goldenMitre();
  click("Command7");
  ASSERT_TRUE(enabled("Command6"));
  testkit::resetMessages();
  type(r.field, r.value);
  if (r.atKey) {
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, r.message);
    EXPECT_FALSE(text(r.field).startsWith('-'));
    return;
  }
  click("Command7");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, r.message);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(focusName(), r.focus);
  EXPECT_FALSE(enabled("Command6"));
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_FALSE(shown("Frame2"));
  EXPECT_EQ(kit::Forms::find<b313mitreout>(), nullptr);
}

const QString kHuge = "1" + QString(308, '0');
const char* const kInternalOnly =
    "Fatal Error - Design Pressure P: enter an internal pressure greater than 0 (this calculation is for internal "
    "pressure only).";
const char* const kWeld = "Fatal Error - Weld Creep factor W: enter a weld factor W from 0.5 to 1.0.";
const char* const kWeldBand = "Fatal Error - Weld Creep factor W: value out of range (0.5 <= value <= 1).";
const char* const kNegativeCa = "Invalid (-ve) Data Entry - Corrosion Allw. ca (0 <= value <= 25 mm).";
const char* const kPressureBand = "Fatal Error - Design Pressure P: value out of range (0 <= value <= 10000 bar).";
const char* const kAllowanceBand = "Fatal Error - Corrosion Allw. ca: value out of range (0 <= value <= 25 mm).";
// B31.3 306.3.2/306.3.3: alpha = 2 theta at most 90 deg.
const char* const kTolInPercent =
    "Fatal Error - Tolerance: value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: 12.5 % is "
    "typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.";
const char* const kThetaBand = "Fatal Error - Bend Angle theta: value out of range (0 < value <= 45).";

INSTANTIATE_TEST_SUITE_P(
    Table, VaricompRefusal,
    testing::Values(Refused{"blind_empty_E", "blind", "ehin", "", "Fatal Error - Joint Eff. factor E: enter a value greater than 0.", "ehin"},
                    Refused{"blind_zero_P", "blind", "pin", "0", kInternalOnly, "pin"},
                    Refused{"blind_minus_S", "blind", "shin", "-", "Invalid (-ve) Data Entry - Allowable Stress S (1 <= value <= 380 MPa).", "shin", true},
                    Refused{"blind_empty_Dg", "blind", "tolhin", "", "Fatal Error - Gasket Dia. Dg: enter a value greater than 0.", "tolhin"},
                    // Values no design has are refused by their band, first.
                    Refused{"blind_W_049", "blind", "win", "0.49", kWeldBand, "win"},
                    Refused{"blind_W_empty", "blind", "win", "", kWeld, "win"},
                    Refused{"blind_negative_ca", "blind", "cain", "-1", kNegativeCa, "cain", true},
                    Refused{"cap_negative_ca", "cap", "cain", "-0.5", kNegativeCa, "cain", true},
                    Refused{"cap_negative_t", "cap", "thin", "-2", "Invalid (-ve) Data Entry - Wall Thickness t (0.1 <= value <= 1000 mm).", "thin", true},
                    Refused{"cap_thick_wall", "cap", "thin", "170", "Fatal Error - Wall Thickness t: the wall must be less than half the outside diameter.", "thin"},
                    Refused{"cap_tol_100", "cap", "tolhin", "100",
                            "Fatal Error - Tolerance: value out of range (0, or 0.25 <= value <= 50).", "tolhin"},
                    // The tolerance is in percent: a fraction typed for it is told so.
                    Refused{"cap_tol_fraction", "cap", "tolhin", "0.125", kTolInPercent, "tolhin"},
                    Refused{"mitre_tol_fraction", "mitre", "tolhin", "0.125", kTolInPercent, "tolhin"},
                    // Huge entries are held to their bands before any sum: a
                    // thickness too large to show whole (" 1165631..." cut off)
                    // never comes to be.
                    Refused{"cap_huge_P", "cap", "pin", kHuge, kPressureBand, "pin"},
                    Refused{"blind_huge_P", "blind", "pin", kHuge, kPressureBand, "pin"},
                    Refused{"blind_P_1e12", "blind", "pin", "1000000000000", kPressureBand, "pin"},
                    Refused{"blind_huge_Dg", "blind", "tolhin", kHuge,
                            "Fatal Error - Gasket Dia. Dg: value out of range (1 <= value <= 50000 mm).", "tolhin"},
                    Refused{"blind_huge_ca", "blind", "cain", kHuge, kAllowanceBand, "cain"},
                    Refused{"blind_tiny_S", "blind", "shin", "0.0000000000000000000001",
                            "Fatal Error - Allowable Stress S: value out of range (1 <= value <= 380 MPa).", "shin"},
                    Refused{"cap_huge_D", "cap", "dhin", kHuge,
                            "Fatal Error - Pipe Outside Dia. D: value out of range (1 <= value <= 50000 mm).", "dhin"},
                    Refused{"cap_huge_ca", "cap", "cain", kHuge, kAllowanceBand, "cain"},
                    // E = 10 gave a blind of half the thickness; a huge S left
                    // it at its corrosion allowance.
                    Refused{"blind_E_10", "blind", "ehin", "10",
                            "Fatal Error - Joint Eff. factor E: value out of range (0.45 <= value <= 1).", "ehin"},
                    Refused{"blind_huge_S", "blind", "shin", "1000000",
                            "Fatal Error - Allowable Stress S: value out of range (1 <= value <= 380 MPa).", "shin"},
                    // theta = 179 or 359 showed "Acceptable" with a negative
                    // minimum radius.
                    Refused{"mitre_theta_179", "mitre", "bangin", "179", kThetaBand, "bangin"},
                    Refused{"mitre_theta_359", "mitre", "bangin", "359", kThetaBand, "bangin"},
                    Refused{"mitre_cuts_5000", "mitre", "mitrin", "5000",
                            "Fatal Error - No. of Mitre Cuts: value out of range (1 <= value <= 1000).", "mitrin"},
                    Refused{"mitre_empty_D", "mitre", "dhin", "", "Fatal Error - Pipe Outside Dia. D: enter a value greater than 0.", "dhin"},
                    Refused{"mitre_half_cut", "mitre", "mitrin", "0.5", "Fatal Error - No. of Mitre Cuts: value out of range (1 <= value <= 1000).", "mitrin"},
                    Refused{"mitre_negative_ca", "mitre", "cain", "-1", kNegativeCa, "cain", true},
                    Refused{"mitre_W_101", "mitre", "win", "1.01", kWeldBand, "win"},
                    Refused{"mitre_wall_half_D", "mitre", "thin", "305", "Fatal Error - Wall Thickness t: the wall must be less than half the outside diameter.", "thin"},
                    // Of two fields weighed against each other the one typed
                    // last is named; a diameter no part has is named by its band.
                    Refused{"cap_D_under_wall", "cap", "dhin", "15", "Fatal Error - Pipe Outside Dia. D: the wall must be less than half the outside diameter.", "dhin"},
                    Refused{"mitre_D_over_radius", "mitre", "dhin", "2100", "Fatal Error - Pipe Outside Dia. D: the bend radius must be at least half the outside diameter.", "dhin"},
                    Refused{"mitre_radius_under_D", "mitre", "bradin", "300", "Fatal Error - Bend radius R: the bend radius must be at least half the outside diameter.", "bradin"},
                    Refused{"cap_tiny_D", "cap", "dhin", "1e-300", "Fatal Error - Pipe Outside Dia. D: value out of range (1 <= value <= 50000 mm).", "dhin"},
                    Refused{"mitre_tiny_D", "mitre", "dhin", "1e-300", "Fatal Error - Pipe Outside Dia. D: value out of range (1 <= value <= 50000 mm).", "dhin"},
                    Refused{"blind_tiny_Dg", "blind", "tolhin", "1e-300", "Fatal Error - Gasket Dia. Dg: value out of range (1 <= value <= 50000 mm).", "tolhin"},
                    Refused{"cap_tiny_wall", "cap", "thin", "1e-300", "Fatal Error - Wall Thickness t: value out of range (0.1 <= value <= 1000 mm).", "thin"}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(VaricompWindow, LettersSayInvalidAndLeaveTheField) {
  open("si");
  goldenMitre();
  click("Command7");
  testkit::resetMessages();
  const QString before = text("dhin");
  type("dhin", "abc");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Pipe Outside Dia. D (1 <= value <= 50000 mm).");
  EXPECT_EQ(text("dhin"), before);
  EXPECT_FALSE(enabled("Command6"));
}

TEST_F(VaricompWindow, HugeBlindIsRefusedNotInf) {
  open("si");
  goldenBlind();
  type("tolhin", kHuge);
  type("pin", "100000");
  click("Command7");
  ASSERT_EQ(testkit::messages().size(), 1u);
  // Refused at the entry check, naming Dg and its band, before any sum.
  EXPECT_EQ(testkit::messages()[0].text,
            "Fatal Error - Gasket Dia. Dg: value out of range (1 <= value <= 50000 mm).");
  EXPECT_EQ(focusName(), "tolhin");
  EXPECT_FALSE(shown("Frame6"));
}

// A thickness of four integer digits still shows whole: Dg 9000 mm at
// 400 bar G, 9000 sqrt(3 x 40 / (16 x 138)) + 2 x 1.5 = 2101.136 mm.
TEST_F(VaricompWindow, LargeBlindStillShowsWhole) {
  open("si");
  goldenBlind();
  typeAll({{"tolhin", "9000"}, {"pin", "400"}});
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label40"), " 2101.136");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
}

// A 20 m cap was refused as too large to show under the old four-digit
// limit; its captions hold it whole. By hand (UG-32(d), corroded bore
// 19,986.94 mm): t = 4 x 19,986.94 / (276 - 0.8) = 290.508 mm,
// tmin = (290.508 + 3) / 0.875 = 335.438 mm.
TEST_F(VaricompWindow, LargeCapStillShowsWhole) {
  open("si");
  goldenCap();
  type("dhin", "20000");
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("Label45"), " 19980.940");
  EXPECT_EQ(lbl("Label52"), " 17982.846");
  EXPECT_EQ(lbl("Label53"), " 3396.760");
  EXPECT_EQ(lbl("Label54"), " 335.438");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
}

TEST_F(VaricompWindow, HugeMitreInputsEndInAResultNeverInfNanOrCutOff) {
  open("si");
  goldenMitre();
  for (const char* f : {"bradin", "dhin", "thin", "shin", "pin", "cain", "bangin"}) {
    for (const QString& v : {kHuge, QStringLiteral("1000000000000")}) {
      goldenMitre();
      type(f, v);
      click("Command7");
      kit::Form* o = kit::Forms::find<b313mitreout>();
      if (!o) continue;  // refused with a message
      for (QLabel* l : o->findChildren<QLabel*>()) {
        EXPECT_FALSE(l->text().contains("inf", Qt::CaseInsensitive)) << f << " " << l->objectName().toStdString();
        EXPECT_FALSE(l->text().contains("nan", Qt::CaseInsensitive)) << f << " " << l->objectName().toStdString();
      }
      EXPECT_TRUE(testkit::cutOffLabels(o).isEmpty())
          << f << "=" << v.left(8).toStdString() << ": " << testkit::cutOffLabels(o).join(", ").toStdString();
    }
  }
  // A bend radius of 1e12 mm lies outside the length band: refused, naming R.
  goldenMitre();
  type("bradin", QStringLiteral("1000000000000"));
  testkit::resetMessages();
  click("Command7");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text,
            "Fatal Error - Bend radius R: value out of range (0 <= value <= 50000 mm).");
  EXPECT_EQ(kit::Forms::find<b313mitreout>(), nullptr);
  // A cut of 0.001 deg needs a radius over 1 km: the results stop with the
  // module's message.
  goldenMitre();
  type("bangin", QStringLiteral("0.001"));
  click("Command7");
  EXPECT_EQ(out("b313mitreout", "Label29"), kStopped);
  EXPECT_EQ(out("b313mitreout", "Label30"), kTooLarge);
}

TEST_F(VaricompWindow, ClearEmptiesAndHidesEverything) {
  open("si");
  goldenBlind();
  click("Command7");
  click("Command2");
  EXPECT_EQ(text("tolhin"), "");
  EXPECT_EQ(lbl("filename"), "");
  EXPECT_EQ(lbl("Label62"), "");
  EXPECT_FALSE(shown("Framecommon"));
  EXPECT_FALSE(shown("Picb313blind"));
  EXPECT_FALSE(enabled("Command7"));
  EXPECT_FALSE(enabled("Command6"));
}

// The Line Blind chosen, English units, the worked blind typed and executed,
// Clear and SI units again, cycle after cycle, each shown: nothing kept
// grows. The chosen component's cyan face, given and taken off at each
// cycle, left the style's pictures of it under a new palette each time
// (about 8 kB a cycle).
TEST_F(VaricompWindow, BlindExecutedAndClearedAgainKeepsLittle) {
  open("si");
  // The event loop runs between a user's clicks, and the window is drawn.
  const auto shownAgain = [this] {
    QApplication::processEvents();
    w->grab();
  };
  const testkit::Kept kept = testkit::keptOver(10, 200, [&] {
    click("cmdblind");
    shownAgain();
    choose("opteng");
    typeAll({{"pin", "150"}, {"shin", "20000"}, {"ehin", "1"}, {"win", "1"}, {"tolhin", "4"}, {"cain", "0.0625"}});
    click("Command7");
    ASSERT_TRUE(shown("Frame6")) << "Execute refused";
    shownAgain();
    click("Command2");
    shownAgain();
    choose("Optsi");
    shownAgain();
  });
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_LE(kept.objects, 10) << kept.survivors.join(QLatin1Char('\n')).toStdString();
  EXPECT_LT(kept.bytes, 200 * 512L) << kept.bytes << " bytes more after 200 cycles";
}

}  // namespace

namespace {

TEST_F(VaricompWindow, StandardPipeFillsTheLargeEndInMillimetres) {
  open("si");
  goldenCap();
  click("Command7");
  click("Command8");
  auto* picker = kit::Forms::find(QStringLiteral("pipedata"));
  ASSERT_NE(picker, nullptr);
  auto* list = kit::control<QListWidget>(picker, "pipelist");
  int row = -1;
  for (int i = 0; i < list->count() && row < 0; ++i)
    if (kit::Val(list->item(i)->text().mid(20, 12)) == 12.75 && kit::Val(list->item(i)->text().right(7)) == 0.375)
      row = i;
  ASSERT_GE(row, 0);
  testkit::clickRow(list, row);
  EXPECT_DOUBLE_EQ(kit::Val(text("dhin")), 323.85);
  EXPECT_DOUBLE_EQ(kit::Val(text("thin")), 9.525);
  EXPECT_FALSE(shown("Frame2"));
  EXPECT_FALSE(enabled("Command6"));
}

TEST_F(VaricompWindow, QuitAsksAndOkUnloadsTheResultsWindows) {
  open("si");
  goldenMitre();
  click("Command7");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  testkit::flushDeletes();
  ASSERT_TRUE(kit::Forms::isLoaded("Varicomp"));
  EXPECT_EQ(testkit::messages().back().text, "Are you sure you want to quit ?   All unsaved data will be lost.");
  EXPECT_EQ(text("dhin"), "610");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("Varicomp"));
  EXPECT_FALSE(kit::Forms::isLoaded("b313mitreout"));
}

TEST_F(VaricompWindow, CalculatorBesideUntilTheWindowIsResized) {
  open("si");
  goldenMitre();
  click("Command7");
  click("calc");
  ASSERT_TRUE(kit::Forms::isLoaded("Calculator"));
  w->resize(w->width() + 20, w->height());
  EXPECT_FALSE(kit::Forms::isLoaded("Calculator"));
  EXPECT_FALSE(kit::Forms::isLoaded("b313mitreout"));
}

TEST_F(VaricompWindow, AStopAfterACompleteRunShowsNoOldFactors) {
  open("si");
  goldenMitre();
  click("Command7");
  ASSERT_EQ(out("b313mitreout", "Label28"), " 5.060");
  // Execute again without a change: the window is written whole.
  click("Command7");
  // Below R1min (398.30 mm), not below half the diameter (305 mm).
  type("bradin", "320");
  click("Command7");
  EXPECT_EQ(out("b313mitreout", "Label28"), "");
  EXPECT_EQ(out("b313mitreout", "Label30"), kRadiusLow);
  EXPECT_FALSE(kit::control<QWidget>(kit::Forms::find<b313mitreout>(), "Frame3")->isVisibleTo(
      kit::Forms::find<b313mitreout>()));
  EXPECT_EQ(lbl("Label82"), "N/A");
  EXPECT_TRUE(enabled("Command6"));
}

// The slips of the worked mitre, blind and cap (SI) and of an English mitre:
// every numeric field at a tenth, ten times and a thousand times its worked
// value, Execute pressed.
const testkit::SlipRow kVaricompMitreSlips[] = {
    {"pin", testkit::kTenth | testkit::kTenTimes, "1 bar, 100 bar; no mitre above Class 2500 (K306.3)"},
    {"dhin", testkit::kTenth | testkit::kTenTimes, "61 mm; 6.1 m penstocks; no mitre is 610 m across"},
    {"thin", testkit::kTenth | testkit::kTenTimes, "0.95 mm duct; 95 mm heavy wall; 9.5 m is over half the diameter"},
    {"tolhin", testkit::kTenth, "1.25 %; a tolerance of 125 % takes more than the wall"},
    {"cain", testkit::kTenth | testkit::kTenTimes, "0.15 mm; 15 mm"},
    {"ehin", testkit::kNowhere, "E 0.45 to 1"},
    {"shin", testkit::kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
    {"win", testkit::kNowhere, "W 0.5 to 1"},
    {"bangin", testkit::kTenth, "1.5 deg; theta at most 45 deg"},
    {"bradin", testkit::kTenTimes, "10 m; a tenth is less than half the diameter; 1 km is past any bend"},
    {"mitrin", testkit::kTenTimes, "30 cuts of a long segmented bend; 0.3 is not a count"},
};

TEST_F(VaricompWindow, SlipsOfTheSiMitreAreRefusedWhereNoRealDesignLies) {
  open("si");
  testkit::checkSlips({w, true, [this] { goldenMitre(); }, [this] { click("Command7"); }}, kVaricompMitreSlips);
}

TEST_F(VaricompWindow, SlipsOfTheEnglishMitreAreRefusedWhereNoRealDesignLies) {
  open("eng");
  const auto typeWorked = [this] {
    click("cmdmitre");
    typeAll({{"pin", "150"}, {"dhin", "24"}, {"thin", "0.375"}, {"tolhin", "12.5"}, {"cain", "0.0625"},
             {"ehin", "1"}, {"shin", "20000"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "40"}, {"mitrin", "3"}});
  };
  testkit::checkSlips({w, false, typeWorked, [this] { click("Command7"); }}, kVaricompMitreSlips);
}

// The English mitre (24 x 0.375 in., 150 psi) with a creep-range allowable,
// S = 8,700 psi: its maximum pressure falls below the design pressure; typed
// 87,000 psi it read "Acceptable". S ten times over is refused naming the
// field (no table lists an allowable above 55 ksi); its tenth, 870 psi, is a
// real allowable near 1,500 deg F and is taken.
TEST_F(VaricompWindow, ACreepRangeAllowableOfTheMitreTypedTenTimesOverIsRefused) {
  open("eng");
  const auto typeWorked = [this] {
    click("cmdmitre");
    typeAll({{"pin", "150"}, {"dhin", "24"}, {"thin", "0.375"}, {"tolhin", "12.5"}, {"cain", "0.0625"},
             {"ehin", "1"}, {"shin", "8700"}, {"win", "1"}, {"bangin", "15"}, {"bradin", "40"}, {"mitrin", "3"}});
  };
  typeWorked();
  testkit::resetMessages();
  click("Command7");
  ASSERT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
  EXPECT_LT(kit::Val(out("b313mitreout", "Label18")), 150) << out("b313mitreout", "Label18").toStdString();
  std::vector<testkit::SlipRow> rows(std::begin(kVaricompMitreSlips), std::end(kVaricompMitreSlips));
  for (testkit::SlipRow& r : rows)
    if (QLatin1String(r.field) == QLatin1String("shin"))
      r = {"shin", testkit::kTenth, "870 psi near 1,500 deg F; no allowable of 87,000 psi"};
  testkit::checkSlips({w, false, typeWorked, [this] { click("Command7"); }}, rows);
}

TEST_F(VaricompWindow, SlipsOfTheSiBlindAndCapAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  const SlipRow blind[] = {
      {"pin", kTenth | kTenTimes, "4 bar, 400 bar (class 2500 cold); no blind holds 40,000 bar"},
      {"shin", kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
      {"ehin", kNowhere, "E 0.45 to 1"},
      {"win", kNowhere, "W 0.5 to 1"},
      {"tolhin", kTenth | kTenTimes, "25 mm; 2.5 m; no blind is 250 m across"},
      {"cain", kTenth | kTenTimes, "0.15 mm; 15 mm"},
  };
  open("si");
  checkSlips({w, true, [this] { goldenBlind(); }, [this] { click("Command7"); }}, blind);
  const SlipRow cap[] = {
      {"dhin", kTenth | kTenTimes, "32 mm; 3.2 m vessels; no vessel is 324 m across"},
      {"thin", kTenth | kTenTimes, "0.95 mm; 95 mm"},
      {"ehin", kNowhere, "E 0.45 to 1"},
      {"shin", kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
      {"pin", kTenth | kTenTimes, "4 bar, 400 bar; no cap holds 40,000 bar"},
      {"cain", kTenth, "0.3 mm; no allowance is 30 mm"},
      {"tolhin", kTenth, "1.25 %; 125 % takes more than the wall"},
  };
  checkSlips({w, true, [this] { goldenCap(); }, [this] { click("Command7"); }}, cap);
}

// The tightened diameters, radius and wall still take the real extremes:
// NPS 1/2, a 25 m sphere's head, a 20 m cap, a 40D field bend of NPS 48.
TEST_F(VaricompWindow, RealExtremesOfTheComponentBandsAreTaken) {
  open("si");
  goldenMitre();
  // A wall as a heavy-wall reactor's (350 mm).
  for (const auto& [f, v] : {std::pair{"dhin", "21.3"}, std::pair{"dhin", "25000"}, std::pair{"bradin", "49000"},
                             std::pair{"thin", "350"}}) {
    SCOPED_TRACE(std::string(f) + " " + v);
    type(f, QString::fromLatin1(v));
    EXPECT_FALSE(kit::checkFieldRange(field(f), true).has_value());
  }
  // A mitre at Class 2500's top (431 bar; 6,250 psig in English units).
  type("pin", QStringLiteral("431"));
  EXPECT_FALSE(kit::checkFieldRange(field("pin"), true).has_value());
  goldenBlind();
  type("tolhin", QStringLiteral("4000"));
  const auto dg = kit::checkFieldRange(field("tolhin"), true);
  EXPECT_FALSE(dg.has_value()) << dg->message.toStdString();
}

}  // namespace

// A valid design is never "too large to show": a 2.375 x 0.436 in. single
// mitre at S = 30,000 psi has allowable pressures above 10,000 psi. By hand
// (304.2.3): Tc = 0.436 x 0.875 = 0.3815, r2 = 0.9695, K = S Tc / r2 =
// 11,805.1; (4a) K Tc / (Tc + 0.643 tan 22.5 sqrt(r2 Tc)) = 8,286.68;
// (4b) K (R1 - r2) / (R1 - r2/2) = 10,537.68; (4c) 6,467.13 psi.
TEST_F(VaricompWindow, EnglishMitreAbove10000PsiShowsWhole) {
  open("eng");
  click("cmdmitre");
  typeAll({{"pin", "1000"}, {"dhin", "2.375"}, {"thin", "0.436"}, {"tolhin", "12.5"}, {"cain", "0"},
           {"ehin", "1"}, {"shin", "30000"}, {"win", "1"}, {"bangin", "22.5"}, {"bradin", "5"}, {"mitrin", "1"}});
  click("Command7");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(out("b313mitreout", "Label29"), kAcceptable);
  EXPECT_EQ(out("b313mitreout", "Label15"), " 8286.68");
  EXPECT_EQ(out("b313mitreout", "Label16"), " 10537.68");
  EXPECT_EQ(out("b313mitreout", "Label17"), " 6467.13");
  EXPECT_EQ(out("b313mitreout", "Label18"), " 8286.68");
  EXPECT_TRUE(testkit::cutOffLabels(kit::Forms::find<b313mitreout>()).isEmpty())
      << testkit::cutOffLabels(kit::Forms::find<b313mitreout>()).join(", ").toStdString();
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
}

// The "too large to show" limits follow the captions and the unit system:
// a value just below each limit shows whole in its label, on the results
// window and in the input window's summary.
TEST_F(VaricompWindow, ValuesJustBelowTheShownLimitsFitTheirLabels) {
  open("si");
  for (const bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    choose(si ? "Optsi" : "opteng");
    click("cmdmitre");
    components::MitreResult r;
    r.si = si;
    r.stage = components::MitreStage::Complete;
    r.hasR1min = r.hasR2 = r.hasPmax = true;
    const double length = components::shownLimit(components::Shown::Length, si) - 0.01;
    const double pressure = components::shownLimit(components::Shown::Pressure, si) - 0.01;
    const double ratio = components::shownLimit(components::Shown::Ratio, si) - 0.001;
    r.wall = r.R1min = r.r2 = r.s = r.B = r.M = length;
    r.p1 = r.p2 = r.p3 = r.Pmax = pressure;
    r.h = r.i = ratio;
    auto* o = kit::Forms::load<b313mitreout>();
    o->show();
    const kit::CaptionSheet s = components::mitreCaptions(r);
    kit::applyCaptions(o, s, o->objectName());
    kit::applyCaptions(w, s, QString::fromLatin1(components::kVaricomp));
    EXPECT_TRUE(testkit::cutOffLabels(o).isEmpty()) << testkit::cutOffLabels(o).join(", ").toStdString();
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  }
}

namespace {

using namespace components;

// The golden mitre with a design pressure typed a hair over its maximum
// allowable pressure: refused, and the maximum shown with the digits that put
// it under the pressure typed (" 14.65" beside a design pressure of 14.65...
// and "below design pressure" before).
TEST_F(VaricompWindow, ADesignPressureAHairOverPmaxShowsTheDigitsThatFailIt) {
  open("si");
  components::Entered e;
  e.component = components::Component::Mitre;
  e.si = true, e.P = 10, e.D = 610, e.t = 9.52, e.tol = 12.5, e.tolPercent = true, e.c = 1.5, e.E = 1;
  e.S = 138, e.W = 1, e.theta = 15, e.R1 = 1000, e.N = 3;
  const double pmax = components::calcmitre(e).Pmax;
  goldenMitre();
  const QByteArray p = kit::generalText(pmax * (1 + 1e-10)).toLatin1();
  typeAll({{"pin", p.constData()}});
  click("Command7");
  kit::Form* o = kit::Forms::find<b313mitreout>();
  ASSERT_TRUE(o && o->isVisible());
  const QString shown = out("b313mitreout", "Label18");
  EXPECT_LT(kit::Val(shown), kit::Val(QString::fromLatin1(p))) << shown.toStdString();
  EXPECT_EQ(out("b313mitreout", "Label30"), components::kPressureLow);
  EXPECT_TRUE(testkit::cutOffLabels(o).isEmpty()) << testkit::cutOffLabels(o).join(", ").toStdString();
}

}  // namespace
