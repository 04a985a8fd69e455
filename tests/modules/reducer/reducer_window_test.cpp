// The conical reducer windows through real input: loading in each unit
// system, typing and the entry check, Execute of the golden case to the shown
// captions, refusals, the missing-coefficient run, Print availability, unit
// and tolerance switches, CLEAR, the help notes and the quit question.
#include "app/valuedisplay.h"
#include "kit/ui/accessible.h"
#include "fillwalk.h"
#include "layoutcheck.h"
#include "reducer_window_fixture.h"
#include "fieldrangecheck.h"
#include "sliptable.h"
#include "modules/reducer/reducercaptionscalc.h"

#include <QApplication>
#include <functional>
#include <map>
#include <vector>

namespace {

const char* const kNoDiameter = "Fatal Error - Large End Outside Diameter D: enter a value greater than 0.";

TEST_F(ReducerWindow, LoadsInSiWithEmptyFieldsAndSiUnitsPictures) {
  open("si");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optpercent"));
  for (const char* n : {"Label17", "Label31", "Label32", "Label33", "Label34", "Label35", "Label42"})
    EXPECT_EQ(lbl(n), "mm.") << n;
  EXPECT_EQ(lbl("Label18"), "bar G.");
  EXPECT_EQ(lbl("Label36"), "bar G.");
  EXPECT_EQ(lbl("Label37"), "MPa.");
  EXPECT_EQ(lbl("Label27"), "N.");
  EXPECT_EQ(lbl("Label28"), "N.m.");
  EXPECT_EQ(lbl("Label22"), "%");
  EXPECT_EQ(kit::control<kit::OptionButton>(w, "Optlentol")->text(), "mm.");
  EXPECT_EQ(text("LDoin"), "");
  EXPECT_EQ(text("titl1"), "Project  / Description:");
  EXPECT_EQ(lbl("Filename"), "Filename: ");
  EXPECT_FALSE(shown("Commprint"));
  EXPECT_EQ(field("Pextin")->toolTip(), "Do NOT include a minus sign.");
  EXPECT_EQ(field("LDoin")->accessibleName(), "Large End Outside Diameter   D");
  testkit::savePng(w, QStringLiteral("reducer_input_si"));
}

TEST_F(ReducerWindow, EnglishThenSiThenEnglishRelabelsPictures) {
  open("eng");
  EXPECT_EQ(lbl("Label17"), "in.");
  EXPECT_EQ(lbl("Label23"), "psi.");
  EXPECT_EQ(lbl("Label19"), "lb.ft");
  choose("Optsi");
  choose("Optlentol");
  EXPECT_EQ(lbl("Label22"), "mm.");
  // The tolerance stays a length, now in inches.
  choose("Opteng");
  EXPECT_TRUE(chosen("Optlentol"));
  EXPECT_EQ(lbl("Label22"), "in.");
  choose("Optpercent");
  EXPECT_EQ(lbl("Label22"), "%");
  EXPECT_EQ(kit::control<kit::OptionButton>(w, "Optlentol")->text(), "in.");
  EXPECT_EQ(out("Label4"), "Half Apex Angle                  (deg.)");
  EXPECT_EQ(out("Label1"), "Min wall thk., large cylinder (in.)");
  choose("Optlentol");
  EXPECT_EQ(lbl("Label22"), "in.");
  choose("Optpercent");
  EXPECT_EQ(lbl("Label22"), "%");
  testkit::savePng(w, QStringLiteral("reducer_input_eng"));
}

// A units switch on a filled window converts every field instead of standing
// 1524 mm as 1524 in. (60 in.; 20 bar is 290.076 psi, 100000 N.m 73746.3
// lbf.ft); the percentage tolerance, Poisson's ratio and the titles stay, and
// the results close. Switched back, the window holds what was typed.
TEST_F(ReducerWindow, AUnitsSwitchConvertsEveryFieldNeverRelabelsIt) {
  open("si");
  r1();
  type("titl1", "Line 60-P-1001");
  click("Commexec");
  ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
  QStringList typed;
  for (QLineEdit* f : w->Frameinput->findChildren<QLineEdit*>()) typed << f->text();
  choose("Opteng");
  EXPECT_EQ(text("LDoin"), "60");
  EXPECT_TRUE(testkit::showsValue(text("Pintin"), 20 * 14.5038)) << text("Pintin").toStdString();
  EXPECT_TRUE(testkit::showsValue(text("MLin"), 100000 / 1.356)) << text("MLin").toStdString();
  EXPECT_EQ(text("TOLin"), "12.5");
  EXPECT_EQ(text("Poisin"), "0.3");
  EXPECT_EQ(text("titl1"), "Line 60-P-1001");
  EXPECT_FALSE(kit::Forms::find<Redout>()->isVisible());
  EXPECT_FALSE(shown("Commprint"));
  choose("Optsi");
  QStringList back;
  for (QLineEdit* f : w->Frameinput->findChildren<QLineEdit*>()) back << f->text();
  EXPECT_EQ(back, typed);
  EXPECT_EQ(lbl("Label17"), "mm.");
  EXPECT_TRUE(testkit::messages().empty());
}

// Changes of kind and of units one after another, nothing typed between,
// work from the value typed, not from the digits each step shows: 12.5 % of
// 0.375 in. walls taken as a length, switched to SI (9.525 mm walls) and
// taken back to "%" is 12.5 as typed, never 12.4999; the length shown in
// inches comes back as it showed.
TEST_F(ReducerWindow, AToleranceTakenThroughKindsAndUnitsComesBackAsTyped) {
  struct Path {
    std::vector<const char*> choices;
    const char* back;  // the option whose first showing the last must match
  };
  const Path paths[] = {
      {{"Optlentol", "Optsi", "Optpercent"}, "Optpercent"},
      {{"Optlentol", "Optsi", "Opteng", "Optpercent"}, "Optpercent"},
      {{"Optlentol", "Optsi", "Optpercent", "Opteng", "Optlentol"}, "Optlentol"},
      {{"Optlentol", "Optsi", "Optpercent", "Optlentol", "Opteng"}, "Optlentol"},
  };
  for (const Path& p : paths) {
    SCOPED_TRACE(std::string(p.choices.back()) + " after " + std::to_string(p.choices.size()) + " choices");
    open("eng");
    typeAll({{"Lwtin", "0.375"}, {"Swtin", "0.375"}, {"Cwtin", "0.375"}, {"TOLin", "12.5"}});
    std::map<std::string, QString> first{{"Optpercent", text("TOLin")}};
    for (const char* c : p.choices) {
      choose(c);
      first.emplace(c, text("TOLin"));
    }
    EXPECT_EQ(text("TOLin"), first.at(p.back));
    EXPECT_NE(text("TOLin"), "");
    EXPECT_TRUE(testkit::messages().empty());
    TearDown();
  }
}

// The tolerance's kind option never relabels it. On walls all of 20 mm,
// 12.5 % is 2.5 mm exactly (20 x 12.5 / 100): the length option converts
// it, and the run gives the same results to the digit (the walls 20 x 0.875
// - 3 = 20 - (3 + 2.5) = 14.5 mm); back to "%", 12.5 as typed. On walls of
// 20 and 16 mm no one length is the percentage of both: the box is emptied
// with the word naming it, as is a length taken back to "%" then.
TEST_F(ReducerWindow, TheToleranceKindConvertsByTheWallsOrEmptiesWithAWord) {
  open("si");
  r1();
  click("Commexec");
  const auto results = [] {
    QStringList r;
    for (const QString& n : reducer::redoutResultLabels())
      r << kit::control<QLabel>(kit::Forms::find<Redout>(), n.toLatin1().constData())->text();
    return r;
  };
  const QStringList inPercent = results();
  ASSERT_FALSE(inPercent.join(QString()).trimmed().isEmpty());
  testkit::resetMessages();
  choose("Optlentol");
  EXPECT_EQ(text("TOLin"), "2.5");
  EXPECT_EQ(lbl("Label22"), "mm.");
  EXPECT_TRUE(testkit::messages().empty());
  click("Commexec");
  EXPECT_EQ(results(), inPercent);
  choose("Optpercent");
  EXPECT_EQ(text("TOLin"), "12.5");
  EXPECT_TRUE(testkit::messages().empty());

  type("Cwtin", "16");
  choose("Optlentol");
  EXPECT_EQ(text("TOLin"), "");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Tolerance tol is now a length (mm). No exact factor converts the 12.5 typed as a percentage of the "
            "wall: it has been emptied. Type it as a length (mm).");
  type("TOLin", "1.5");
  testkit::resetMessages();
  choose("Optpercent");
  EXPECT_EQ(text("TOLin"), "");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.startsWith("Tolerance tol is now a percentage of the wall."))
      << testkit::messages()[0].text.toStdString();
  EXPECT_FALSE(kit::Forms::find<Redout>()->isVisible());
}

TEST_F(ReducerWindow, PartialEntriesPassLettersAreRefusedAtTheirKey) {
  open("eng");
  // A force may be negative; an outside diameter may not (its minus sign is
  // refused at its key, naming the field).
  for (const char* t : {"-", ".", "-."}) {
    type("FAin", QString::fromLatin1(t));
    EXPECT_EQ(text("FAin"), t);
  }
  type("LDoin", ".");
  EXPECT_EQ(text("LDoin"), ".");
  EXPECT_TRUE(testkit::messages().empty());
  type("LDoin", "-");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text, "Invalid (-ve) Data Entry - Large End Outside Diameter D (0.0393701 <= value <= 1181.1 in.).");
  EXPECT_EQ(text("LDoin"), ".");  // what it held before the key
  testkit::resetMessages();
  type("LDoin", "12a");
  EXPECT_EQ(text("LDoin"), "12");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text,
            "Invalid Data Entry - Large End Outside Diameter D (0.0393701 <= value <= 1181.1 in.).");
}

TEST_F(ReducerWindow, GoldenR1FromTypedInputsToShownCaptionsPictures) {
  open("si");
  r1();
  click("Commexec");
  EXPECT_TRUE(testkit::messages().empty());
  Redout* o = kit::Forms::find<Redout>();
  ASSERT_TRUE(o && o->isVisible());
  EXPECT_EQ(out("Label23"), "531.000");
  EXPECT_EQ(out("Label21"), "8.846");
  EXPECT_EQ(out("Label22"), "5.840");
  EXPECT_EQ(out("Label26"), "9.281");
  EXPECT_EQ(out("Label24"), "17.615");
  EXPECT_EQ(out("Label30"), "95.604");
  EXPECT_EQ(out("Label32"), "334.585");
  EXPECT_EQ(out("Label33"), "51.552");
  EXPECT_EQ(out("Label38"), "-3.964");
  EXPECT_EQ(out("Label66"), "-0.158");
  EXPECT_EQ(out("Fxalim"), "134.973");
  EXPECT_EQ(out("Fxasigsm"), "56.887");
  EXPECT_EQ(out("Label54"), "OK");
  EXPECT_EQ(out("finalstress"), "GEOMETRY AND STRESS LIMITS COMPLIED WITH.");
  // Heard in the units the window shows in SI: a wall or length by its row
  // caption as it reads now, in the unit ending it ("(mm.)"), a stress with
  // the unit of its block standing beside the columns, a ratio by its own
  // caption alone.
  struct Heard {
    const char *label, *said;
  } const heard[] = {
      {"Label21", "Min wall thk., large cylinder Required 8.846 mm."},
      {"Label22", "Min wall thk., small cylinder Required 5.840 mm."},
      {"Label26", "Min wall thk., cone Required 9.281 mm."},
      {"Label32", "Min Cone Length Required 334.585 mm."},
      // The limit shown in the Required column beside it is read with its row.
      {"Label24", "Half Apex Angle max 60 Actual 17.615 deg."},
      {"Label33", "RL / tl ratio 20 <= RL/tl <= 500 51.552"},
      {"Label35", "tc / tl ratio 1 <= tc / tl <= 2 1.000"},
      {"Label30", "Combined stress sigma Actual 95.604 MPa"},
      {"Label23", "Primary+Sec. Stress Limit sPs 531.000 MPa"},
  };
  for (const Heard& h : heard) {
    SCOPED_TRACE(h.label);
    EXPECT_EQ(kit::heardText(kit::control<QLabel>(o, h.label)).toStdString(), h.said);
  }
  EXPECT_TRUE(shown("Commprint"));
  // The resultant captions and their group title fit whole.
  EXPECT_TRUE(layoutcheck::fits(kit::control<QGroupBox>(o, "Frame3")));
  for (const char* n : {"Label17", "Label18", "Label19", "Label20", "Label43", "Label44", "Label45", "Label46"})
    EXPECT_TRUE(layoutcheck::fits(kit::control<QLabel>(o, n)));
  testkit::savePng(o, QStringLiteral("reducer_redout_si"));
  testkit::click(o->Command1);
  redout1* l = kit::Forms::find<redout1>();
  ASSERT_TRUE(l && l->isVisible());
  EXPECT_EQ(local("Label78"), "-199.429");
  EXPECT_EQ(local("Label78ok"), "OK");
  EXPECT_EQ(local("Label103"), "-7.708");
  EXPECT_EQ(local("stall5"), "531.000");
  // Each local stress is heard by its table's title, its row and its column,
  // never by the "OK" beside the cell before it, in the title's unit.
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(l, "Label78")),
            "Internal Pressure + external loads, Local Stresses sigma sb neg - sigma sm neg Cyl. Large End -199.429 MPa");
  testkit::expectHeardAndLegible();
  testkit::savePng(l, QStringLiteral("reducer_redout1_si"));
  // The value displays are filled, not shown.
  EXPECT_EQ(kit::control<QLabel>(kit::Forms::find(QStringLiteral("check")), "Label57")->text(), "Fxa ");
  EXPECT_FALSE(kit::Forms::find(QStringLiteral("check"))->isVisible());
  // Return buttons only hide.
  testkit::click(l->Command1);
  EXPECT_FALSE(l->isVisible());
  testkit::click(o->Commreturn);
  EXPECT_FALSE(o->isVisible());
  EXPECT_EQ(out("Label23"), "531.000");
  testkit::expectHeardAndLegible();
}

TEST_F(ReducerWindow, EnglishWindowShowsPsiPictures) {
  open("eng");
  typeAll({{"LDoin", "60"}, {"Lwtin", "0.75"}, {"Sdoin", "40"}, {"Swtin", "0.75"}, {"Cwtin", "0.75"},
           {"LCin", "30"}, {"CAin", "0.125"}, {"TOLin", "12.5"}, {"Pintin", "290"}, {"Pextin", "15"},
           {"EHin", "27000000"}, {"SAin", "26700"}, {"SHin", "24600"}, {"YSambin", "38000"}, {"YStin", "32600"},
           {"UTSambin", "70000"}, {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "0"}, {"MLin", "0"}, {"MTin", "0"}});
  click("Commexec");
  EXPECT_EQ(out("Label23"), "76950.000");  // 1.5 (26700 + 24600) psi
  EXPECT_EQ(out("Label16"), "0.531");      // 0.75 x 0.875 - 0.125 in.
  EXPECT_EQ(out("Label10"), "Combined stress  sigma   (psi)");
  testkit::savePng(kit::Forms::find<Redout>(), QStringLiteral("reducer_redout_eng"));
  testkit::click(kit::Forms::find<Redout>()->Command1);
  testkit::savePng(kit::Forms::find<redout1>(), QStringLiteral("reducer_redout1_eng"));
}

// Refusals through the window: the message, the focus, nothing calculated.
struct WindowRefusal {
  const char* name;
  const char* field;
  QString value;
  const char* focus;
  const char* message = kNoDiameter;
};

class ReducerWindowRefusal : public ReducerWindow, public testing::WithParamInterface<WindowRefusal> {};

TEST_P(ReducerWindowRefusal, MessageFocusAndBlankResults) {
  open("si");
  r1();
  click("Commexec");
  ASSERT_EQ(out("Label23"), "531.000");
  testkit::resetMessages();
  type(GetParam().field, GetParam().value);
  click("Commexec");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, GetParam().message);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(focusName(), GetParam().focus);
  // Every Execute first blanks both results windows.
  EXPECT_EQ(out("Label23"), "");
  EXPECT_EQ(local("Label78"), "");
  EXPECT_FALSE(shown("Commprint"));
}

INSTANTIATE_TEST_SUITE_P(Table, ReducerWindowRefusal,
                         testing::Values(WindowRefusal{"empty_D", "LDoin", "", "LDoin"},
                                         WindowRefusal{"point_only", "Lwtin", ".", "Lwtin",
                                                       "Fatal Error - Large End Wall Thickness TL: \".\" is not a number (0.1 <= value <= 1000 mm)."},
                                         WindowRefusal{"zero_wall", "Lwtin", "0", "Lwtin",
                                                       "Fatal Error - Large End Wall Thickness TL: value out of range (0.1 <= value <= 1000 mm)."},
                                         WindowRefusal{"nu_half", "Poisin", "0.5", "Poisin",
                                                       "Fatal Error - Poisson's Ratio nu: value out of range (0.2 <= value < 0.5)."},
                                         // Fields weighed against each other: the one
                                         // typed last is named, the reason says which.
                                         WindowRefusal{"wall_eaten", "CAin", "18", "CAin",
                                                       "Fatal Error - Corrosion Allowance ca: the large end wall TL is used up by the tolerance and corrosion allowance."},
                                         WindowRefusal{"wall_typed_thin", "Lwtin", "3", "Lwtin",
                                                       "Fatal Error - Large End Wall Thickness TL: the large end wall TL is used up by the tolerance and corrosion allowance."},
                                         WindowRefusal{"cone_wall_typed_thin", "Cwtin", "3", "Cwtin",
                                                       "Fatal Error - Cone Wall Thickness TC: the cone wall TC is used up by the tolerance and corrosion allowance."},
                                         WindowRefusal{"small_end_larger", "Sdoin", "1600", "Sdoin",
                                                       "Fatal Error - Small End Outside Diameter Ds: the small end OD Ds must be less than the large end OD D."},
                                         WindowRefusal{"large_end_smaller", "LDoin", "1000", "LDoin",
                                                       "Fatal Error - Large End Outside Diameter D: the small end OD Ds must be less than the large end OD D."},
                                         // A value no reducer has is named by its band,
                                         // not blamed on a wall or the allowance, nor
                                         // refused as input missing.
                                         WindowRefusal{"tiny_large_end", "LDoin", "1e-300", "LDoin",
                                                       "Fatal Error - Large End Outside Diameter D: value out of range (1 <= value <= 30000 mm)."},
                                         WindowRefusal{"tiny_small_end", "Sdoin", "1e-300", "Sdoin",
                                                       "Fatal Error - Small End Outside Diameter Ds: value out of range (1 <= value <= 30000 mm)."},
                                         WindowRefusal{"tiny_wall", "Swtin", "1e-300", "Swtin",
                                                       "Fatal Error - Small End Wall Thickness TS: value out of range (0.1 <= value <= 1000 mm)."},
                                         WindowRefusal{"tiny_cone_wall", "Cwtin", "1e-300", "Cwtin",
                                                       "Fatal Error - Cone Wall Thickness TC: value out of range (0.1 <= value <= 1000 mm)."},
                                         WindowRefusal{"tiny_cone_length", "LCin", "1e-300", "LCin",
                                                       "Fatal Error - Cone Length Along Axis LC: value out of range (1 <= value <= 30000 mm)."},
                                         // A fraction typed for a percent tolerance.
                                         WindowRefusal{"tolerance_fraction", "TOLin", "0.125", "TOLin",
                                                       "Fatal Error - Tolerance tol: value out of range (0, or 0.25 "
                                                       "<= value <= 50). The tolerance is in percent: 12.5 % is "
                                                       "typed 12.5, not 0.125; a tolerance under 0.25 % is typed "
                                                       "0.25, on the safe side."},
                                         // Held to its band before the formulas see it.
                                         WindowRefusal{"huge", "EHin", "1" + QString(308, '0'), "EHin",
                                                       "Fatal Error - Hot Young's Modulus Eh: value out of range (45000 <= value <= 450000 MPa)."}),
                         [](const auto& i) { return std::string(i.param.name); });

// A minus sign typed into ML or MT is refused at its key, naming the field
// and the band it takes in the units in force; the digits typed after it stand.
TEST_F(ReducerWindow, MomentMinusSignIsRefusedAtItsKeyWithItsBand) {
  struct Case {
    const char *units, *field, *message;
  };
  const Case cases[] = {
      {"si", "MLin", "Invalid (-ve) Data Entry - Net Longitudinal Moment ML (0 <= value <= 50000000 N.m)."},
      {"eng", "MTin", "Invalid (-ve) Data Entry - Torsional Moment MT (0 <= value <= 36873156 lbf.ft)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    open(c.units);
    testkit::resetMessages();
    type(c.field, QStringLiteral("-5"));
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(field(c.field)->text(), "5");
    TearDown();
  }
}

TEST_F(ReducerWindow, AllEmptyFocusesTheFirstField) {
  open("eng");
  click("Commexec");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, kNoDiameter);
  EXPECT_EQ(focusName(), "LDoin");
}

TEST_F(ReducerWindow, ThickConeReportsMissingCoefficients) {
  open("si");
  r1("25");
  click("Commexec");
  ASSERT_EQ(testkit::messages().size(), 1u);
  const QString m = testkit::messages()[0].text;
  EXPECT_TRUE(m.contains("Table 4.3.3: coefficients for n = 1.25 not available (large end n = 1.302)."));
  EXPECT_TRUE(m.contains("Table 4.3.5"));
  EXPECT_TRUE(m.contains("Table 4.3.6"));
  EXPECT_FALSE(m.contains("Table 4.3.4"));
  EXPECT_EQ(out("finalstress"), "JUNCTION CHECKS NOT MADE - COEFFICIENTS MISSING");
  EXPECT_EQ(out("Label37"), "");
  EXPECT_EQ(out("Label39"), "-0.444");
  EXPECT_EQ(out("Label23"), "531.000");
  EXPECT_EQ(local("Label78"), "");
  EXPECT_FALSE(shown("Commprint"));
}

TEST_F(ReducerWindow, PrintFollowsTheLastExecute) {
  open("si");
  r1();
  click("Commexec");
  ASSERT_TRUE(shown("Commprint"));
  type("titl1", "Line 60-P-1001");
  EXPECT_TRUE(shown("Commprint"));
  type("MTin", "20001");
  EXPECT_FALSE(shown("Commprint"));
  click("Commexec");
  ASSERT_TRUE(shown("Commprint"));
  // A unit switch: the shown numbers belonged to the other system; the
  // typed ones convert.
  choose("Opteng");
  EXPECT_FALSE(shown("Commprint"));
  EXPECT_EQ(out("Label23"), "");
  EXPECT_EQ(out("finalstress"), "");
  EXPECT_EQ(local("Label67"), "");
  EXPECT_EQ(text("LDoin"), "60");  // 1524 mm
}

TEST_F(ReducerWindow, ClearEmptiesEverythingButTheUnits) {
  open("si");
  r1();
  choose("Optlentol");
  type("titl2", "x");
  click("Commexec");
  click("Commclear");
  for (const char* n : {"LDoin", "Lwtin", "Cwtin", "TOLin", "MTin"}) EXPECT_EQ(text(n), "") << n;
  EXPECT_EQ(text("titl1"), "Project  / Description:");
  EXPECT_EQ(text("titl2"), "Calculation Details:");
  EXPECT_EQ(lbl("Filename"), "Filename: ");
  EXPECT_TRUE(chosen("Optpercent"));
  EXPECT_EQ(lbl("Label22"), "%");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_FALSE(shown("Commprint"));
}

TEST_F(ReducerWindow, LengthToleranceReadsInTheLengthUnit) {
  open("si");
  r1();
  choose("Optlentol");
  type("TOLin", "2.5");  // 20 - (3 + 2.5) = 14.5 mm, as 12.5 % gives
  click("Commexec");
  EXPECT_EQ(out("Label16"), "14.500");
  EXPECT_EQ(out("Label21"), "8.846");
}

// A tolerance in percent under 1 % is taken: 20 x 0.995 - 3 = 16.9 mm.
TEST_F(ReducerWindow, PercentToleranceUnderOnePercentIsTaken) {
  open("si");
  r1();
  type("TOLin", "0.5");
  testkit::resetMessages();
  click("Commexec");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(out("Label16"), "16.900");
}

// Only a tolerance in percent refuses a fraction: as a length, 0.125 is
// 0.125 mm.
TEST_F(ReducerWindow, LengthToleranceTakesAFractionOfAMillimetre) {
  open("si");
  r1();
  choose("Optlentol");
  type("TOLin", "0.125");
  testkit::resetMessages();
  click("Commexec");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(out("Label16"), "16.875");  // 20 - (3 + 0.125) mm
}

TEST_F(ReducerWindow, HelpNotesOnceAndCloseUnloadsPictures) {
  open("eng");
  click("Commhelp");
  click("Commhelp");
  Redhelp* h = kit::Forms::find<Redhelp>();
  ASSERT_TRUE(h && h->isVisible());
  EXPECT_EQ(h->windowTitle(), "Karvell Help");
  EXPECT_EQ(kit::control<QLabel>(h, "Label3")->text(),
            "All calculations are carried out in the corroded state including tolerance.");
  testkit::savePng(h, QStringLiteral("reducer_redhelp"));
  testkit::click(h->Command1);
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<Redhelp>(), nullptr);
}

TEST_F(ReducerWindow, QuitCancelKeepsOkClosesEverything) {
  open("si");
  r1();
  click("Commexec");
  click("Commhelp");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(text("LDoin"), "1524");
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  for (const char* n : {"Reducer", "Redout", "redout1", "Redhelp", "check", "Check1"})
    EXPECT_EQ(kit::Forms::find(QString::fromLatin1(n)), nullptr) << n;
  w = nullptr;
}

}  // namespace

// Each kind of input held to its band in the unit shown, through Execute:
// the message names the field and its band, the cursor goes to the field and
// no results window shows.
TEST_F(ReducerWindow, OutOfRangeInputsAreRefusedWithNoResults) {
  struct Case {
    const char* units;
    const char* field;
    const char* value;
    const char* band;
  };
  const Case cases[] = {
      // VIII-2 Table 7.2: a weld joint factor is at most 1 (1.5 thinned the small end by a third).
      {"si", "Efacin", "1.5", "(0.45 <= value <= 1)."},
      {"eng", "Efacin", "1.01", "(0.45 <= value <= 1)."},
      // A slipped digit in the hot modulus (186,000 MPa typed as 1,860,000).
      {"si", "EHin", "1860000", "(45000 <= value <= 450000 MPa)."},
      {"eng", "EHin", "300000000", " psi)."},
      {"si", "SHin", "17000", "(1 <= value <= 480 MPa)."},
      {"si", "Pintin", "20000", "(0 <= value <= 10000 bar)."},
      // ML and MT are magnitudes: the band printed is the one taken, from 0.
      {"si", "MLin", "2000000000", "(0 <= value <= 50000000 N.m)."},
      {"eng", "MTin", "800000000", "(0 <= value <= 36873156 lbf.ft)."},
      // Values no double carries through the junction formulas: each named
      // by its band, not "Essential input data is missing or invalid" with
      // the cursor in the large end's diameter.
      {"si", "Cwtin", "1e308", "(0.1 <= value <= 1000 mm)."},
      {"si", "LCin", "1e308", "(1 <= value <= 30000 mm)."},
      {"si", "FAin", "1e308", "(-30000000 <= value <= 30000000 N)."},
      {"eng", "Cwtin", "1e308", "(0.00393701 <= value <= 39.37 in.)."},
      {"eng", "LCin", "1e308", "(0.0393701 <= value <= 1181.1 in.)."},
      {"eng", "FAin", "-1e308", "(-6744604 <= value <= 6744604 lbf)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    open(c.units);
    r1();
    // R1's 3 mm allowance, 186,000 MPa modulus and 1,524 mm large end typed
    // as inches and psi are no real design (a large end of 38.7 m): 1/8 in.,
    // 27 x 10^6 psi, and a large end inside its band, above R1's small end.
    if (QLatin1String(c.units) == QLatin1String("eng"))
      typeAll({{"CAin", "0.125"}, {"EHin", "27000000"}, {"LDoin", "1100"}});
    type(c.field, QString::fromLatin1(c.value));
    testkit::resetMessages();
    click("Commexec");
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_TRUE(testkit::messages().back().text.startsWith(QStringLiteral("Fatal Error - ")));
    EXPECT_TRUE(testkit::messages().back().text.endsWith(QString::fromLatin1(c.band)))
        << testkit::messages().back().text.toStdString();
    EXPECT_EQ(focusName(), c.field);
    EXPECT_FALSE(kit::Forms::find<Redout>()->isVisible());
    EXPECT_EQ(out("finalstress"), "");
    EXPECT_FALSE(shown("Commprint"));
    TearDown();
  }
}

// The tolerance is a percentage or a length as its option says.
TEST_F(ReducerWindow, ToleranceKindFollowsItsOption) {
  open("si");
  EXPECT_EQ(kit::fieldRange(field("TOLin")).quantity, kit::Quantity::MillTolerance);
  choose("Optlentol");
  EXPECT_EQ(kit::fieldRange(field("TOLin")).quantity, kit::Quantity::Allowance);
  choose("Optpercent");
  EXPECT_EQ(kit::fieldRange(field("TOLin")).quantity, kit::Quantity::MillTolerance);
}

// A screen reader running before Execute is told the summary verdict as the
// results window opens and at each Execute that writes it again in the open
// window: limits met, junction checks not made, limits exceeded.
TEST_F(ReducerWindow, TheSummaryVerdictIsSaidAtEachExecute) {
  const struct {
    const char* what;
    const char* cone;      // the cone's wall typed over R1's
    const char* pressure;  // the internal pressure typed over R1's
    const char* said;
  } cases[] = {
      {"R1", "20", "20", reducer::kComplied},
      {"R1 with a thick cone", "25", "20", reducer::kNotMade},
      {"R1 at 90 bar", "20", "90", reducer::kFailed},
  };
  open("si");
  r1();
  testkit::ScreenReader reader(w);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    typeAll({{"Cwtin", c.cone}, {"Pintin", c.pressure}});
    testkit::expectToldAtEachRun(reader, [this] { click("Commexec"); }, {QString::fromLatin1(c.said)});
  }
}

// The results windows belong to the inputs they were computed from.
TEST_F(ReducerWindow, AnInputChangedAfterExecuteClosesTheResults) {
  open("si");
  r1();
  click("Commexec");
  ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
  EXPECT_EQ(out("finalstress"), "GEOMETRY AND STRESS LIMITS COMPLIED WITH.");
  testkit::click(kit::control<QWidget>(kit::Forms::find<Redout>(), "Command1"));
  ASSERT_TRUE(kit::Forms::find<redout1>()->isVisible());
  type("Efacin", "0.7");
  EXPECT_FALSE(kit::Forms::find<Redout>()->isVisible());
  EXPECT_FALSE(kit::Forms::find<redout1>()->isVisible());
  EXPECT_EQ(out("finalstress"), "");
  click("Commexec");
  EXPECT_TRUE(kit::Forms::find<Redout>()->isVisible());
  choose("Optlentol");
  EXPECT_FALSE(kit::Forms::find<Redout>()->isVisible());
}

TEST_F(ReducerWindow, EveryFieldDeclaresItsRange) {
  open("si");
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

namespace {

// Every result label of both results windows shows its text whole (a pixel
// of slack, as the window's own check allows).
void expectEveryResultFits() {
  const std::pair<kit::Form*, QStringList> windows[] = {
      {kit::Forms::find<Redout>(), reducer::redoutResultLabels()},
      {kit::Forms::find<redout1>(), reducer::redout1ResultLabels()}};
  for (const auto& [f, names] : windows)
    for (const QString& n : names) {
      const auto* l = kit::control<QLabel>(f, n.toLatin1().constData());
      EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width() + 1)
          << n.toStdString() << " " << l->text().toStdString();
    }
}

// Inputs each within their bands whose results are wider than their boxes
// show those results in exponent form, never cut and never refused.
TEST_F(ReducerWindow, ResultsWiderThanTheirBoxesShowInExponentForm) {
  open("si");
  r1();
  typeAll({{"LDoin", "30000"}, {"Sdoin", "20000"}, {"LCin", "16000"}, {"Pintin", "9000"}});
  click("Commexec");
  EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().back().text.toStdString();
  ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
  EXPECT_TRUE(out("Label21").contains("E+")) << out("Label21").toStdString();
  EXPECT_EQ(out("finalstress"), reducer::kFailed);
  expectEveryResultFits();
}

// English, 96 in. to 72 in. with Sh typed 15573.95228 psi (hand/r1.py
// english96): the small-end cylinder's sigma theta m pos, 15573.952287 psi,
// is over Sh by 7.1e-6 psi. The run shows its FAIL beside Sh, one unit of
// the last decimal the ten-character boxes hold past it; nothing is refused
// as too large to show.
TEST_F(ReducerWindow, AStressAHairOverShShowsItsFailNotARefusal) {
  open("eng");
  typeAll({{"LDoin", "96"}, {"Lwtin", "0.75"}, {"Sdoin", "72"}, {"Swtin", "0.75"}, {"Cwtin", "0.75"},
           {"LCin", "40"}, {"CAin", "0.125"}, {"TOLin", "0"}, {"Pintin", "150"}, {"Pextin", "5"},
           {"EHin", "27000000"}, {"SAin", "20000"}, {"SHin", "15573.95228"}, {"YSambin", "30000"},
           {"YStin", "26000"}, {"UTSambin", "60000"}, {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "20000"},
           {"MLin", "50000"}, {"MTin", "0"}});
  testkit::resetMessages();
  click("Commexec");
  EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().back().text.toStdString();
  ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
  EXPECT_EQ(out("finalstress"), reducer::kFailed);
  testkit::click(kit::Forms::find<Redout>()->Command1);
  ASSERT_TRUE(kit::Forms::find<redout1>()->isVisible());
  const reducer::LocalRow& row = reducer::kInternalRows[2];  // sigma theta m pos, small-end cylinder
  EXPECT_EQ(local(row.value[2]), "15573.9524");
  EXPECT_EQ(local(row.mark[2]), "FAIL");
  EXPECT_EQ(local("stall1"), "15573.9523");
  expectEveryResultFits();
  // Pointing at the stress it is heard failing, by the FAIL beside it; the
  // large-end cylinder's, marked OK, is heard plainly. Read line by line,
  // the stress and its FAIL are each heard once.
  kit::Form* stresses = kit::Forms::find<redout1>();
  const auto cell = [stresses](const char* n) { return kit::control<QLabel>(stresses, n); };
  EXPECT_TRUE(kit::heardText(cell(row.value[2])).endsWith(QLatin1String("15573.9524 psi FAIL")))
      << kit::heardText(cell(row.value[2])).toStdString();
  EXPECT_EQ(local(row.mark[0]), "OK");
  EXPECT_FALSE(kit::heardText(cell(row.value[0])).contains(QLatin1String("FAIL")))
      << kit::heardText(cell(row.value[0])).toStdString();
  EXPECT_EQ(kit::reviewedText(cell(row.value[2])), "15573.9524");
  EXPECT_EQ(kit::reviewedText(cell(row.mark[2])), "FAIL");
}

// Strongly over-stressed English designs (hand/overload.py: 60 in. to 42 in.
// with 0.75 in. walls, at 3000 and 6170 psi) give the verdict a milder
// overload (1000 psi) gives; a number too wide for its box (sigma sm in the
// compressive check's narrow box) shows in exponent form.
TEST_F(ReducerWindow, StronglyOverstressedDesignsGiveTheFailedVerdictPictures) {
  struct Case {
    const char* P;
    const char *sthm, *ssm, *ssmNarrow, *sigma, *tLreq;
  };
  const Case cases[] = {
      {"1000", "57676.329", "28333.495", "28333.495", "50382.822", "1.223"},
      {"3000", "173028.986", "85000.484", "85000.484", "151148.467", "3.822"},
      {"6170", "355862.948", "174817.663", "1.75E+05", "310862.013", "8.401"},
  };
  open("eng");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.P);
    typeAll({{"LDoin", "60"}, {"Lwtin", "0.75"}, {"Sdoin", "42"}, {"Swtin", "0.75"}, {"Cwtin", "0.75"},
             {"LCin", "36"}, {"CAin", "0.125"}, {"TOLin", "12.5"}, {"Pintin", c.P}, {"Pextin", "15"},
             {"EHin", "27000000"}, {"SAin", "26700"}, {"SHin", "24600"}, {"YSambin", "38000"}, {"YStin", "32600"},
             {"UTSambin", "70000"}, {"Efacin", "1"}, {"Poisin", "0.3"}, {"FAin", "0"}, {"MLin", "0"}, {"MTin", "0"}});
    testkit::resetMessages();
    click("Commexec");
    EXPECT_TRUE(testkit::messages().empty()) << testkit::messages().back().text.toStdString();
    ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
    EXPECT_EQ(out("finalstress"), reducer::kFailed);
    EXPECT_EQ(out("Label27"), c.sthm);
    EXPECT_EQ(out("Label28"), c.ssm);
    EXPECT_EQ(out("Fxasigsm"), c.ssmNarrow);
    EXPECT_EQ(out("Label30"), c.sigma);
    EXPECT_EQ(out("cstress"), "FAIL");
    EXPECT_EQ(out("Label21"), c.tLreq);
    EXPECT_EQ(out("lrgwall"), "FAIL");
    // The wall and the stress heard failing by their row's FAIL.
    for (const char* value : {"Label16", "Label30"}) {
      const QString heard = kit::heardText(kit::control<QLabel>(kit::Forms::find<Redout>(), value));
      EXPECT_TRUE(heard.endsWith(QLatin1String(" FAIL"))) << value << ": " << heard.toStdString();
    }
    EXPECT_TRUE(shown("Commprint"));
    expectEveryResultFits();
  }
  testkit::savePng(kit::Forms::find<Redout>(), QStringLiteral("reducer_redout_overload_eng"));
  testkit::click(kit::Forms::find<Redout>()->Command1);
  testkit::savePng(kit::Forms::find<redout1>(), QStringLiteral("reducer_redout1_overload_eng"));
}

// Every numeric field of the golden reducer typed at a tenth, ten times and a
// thousand times its worked value: where no real cone has the value Execute
// refuses it naming the field; where one has it the band takes it.
using testkit::kNowhere;
using testkit::kTenth;
using testkit::kTenTimes;
using testkit::kThousandTimes;
const testkit::SlipRow kReducerSlipRows[] = {
    {"LDoin", kTenth | kTenTimes, "152 mm NPS 6; 15 m column transitions; no cone 1.5 km across"},
    {"Lwtin", kTenth | kTenTimes, "2 mm; 200 mm heavy-wall reactors; 20 m is more than half the diameter", "Large end wall"},
    {"Sdoin", kTenth | kTenTimes, "102 mm; 10 m column transitions; 1 km is larger than the large end", "Small end OD Ds"},
    {"Swtin", kTenth | kTenTimes, "2 mm; 200 mm heavy-wall reactors; 20 m is more than half the diameter", "Small end wall"},
    {"Cwtin", kTenth | kTenTimes, "2 mm; 200 mm heavy-wall reactors"},
    {"LCin", kTenth | kTenTimes, "80 mm; 8 m column transitions; no cone 800 m long"},
    {"CAin", kTenth, "0.3 mm; 30 mm is no real corrosion allowance and takes the whole wall", "corrosion allowance"},
    {"Pintin", kTenth | kTenTimes, "2 bar; 200 bar; no vessel at 20,000 bar"},
    {"Pextin", kTenth | kTenTimes, "0.1 bar; 10 bar jackets; no vessel cone under 1,000 bar outside"},
    {"EHin", kNowhere, "metals 45 to 450 GPa"},
    {"SAin", kTenth, "18 MPa: allowables of aluminium and the creep range"},
    {"SHin", kTenth, "17 MPa: allowables in the creep range"},
    {"YSambin", kTenth, "26 MPa: annealed aluminium; no metal yields at 2,600 MPa"},
    {"YStin", kTenth, "22 MPa: annealed aluminium at temperature"},
    {"UTSambin", kTenth, "48 MPa: near annealed aluminium's 55 MPa; no metal has 4,850 MPa"},
    {"Efacin", kNowhere, "joint factors 0.45 to 1"},
    {"Poisin", kNowhere, "metals' Poisson's ratios 0.2 to 0.35"},
    {"FAin", kTenth | kTenTimes, "5 kN; 500 kN; 50 MN is more than any cone carries"},
    {"MLin", kTenth | kTenTimes, "10 kN.m; 1 MN.m; 100 MN.m is more than any cone carries"},
    {"MTin", kTenth | kTenTimes | kThousandTimes, "2 kN.m; 200 kN.m; 20 MN.m within the 50 MN.m the band holds for bending and torsion alike"},
};
const std::initializer_list<std::pair<const char*, const char*>> kReducerEnglish{
    {"LDoin", "60"},      {"Lwtin", "0.75"},    {"Sdoin", "40"},      {"Swtin", "0.75"},  {"Cwtin", "0.75"},
    {"LCin", "30"},       {"CAin", "0.125"},    {"TOLin", "12.5"},    {"Pintin", "290"},  {"Pextin", "15"},
    {"EHin", "27000000"}, {"SAin", "26700"},    {"SHin", "24600"},    {"YSambin", "38000"}, {"YStin", "32600"},
    {"UTSambin", "70000"}, {"Efacin", "1"},     {"Poisin", "0.3"},    {"FAin", "-11000"}, {"MLin", "74000"},
    {"MTin", "15000"}};

struct ReducerSlipCase {
  const char* name;
  const char* units;
  bool lengthTolerance;
};

// Each case in two halves of its fields, so that each test stays short on a
// busy machine.
class ReducerSlips : public ReducerWindow,
                     public testing::WithParamInterface<std::tuple<ReducerSlipCase, std::size_t>> {};

TEST_P(ReducerSlips, SlipsOfTheGoldenReducerAreRefusedWhereNoRealDesignLies) {
  const ReducerSlipCase& c = std::get<0>(GetParam());
  const bool si = QLatin1String(c.units) == QLatin1String("si");
  open(c.units);
  if (c.lengthTolerance) choose("Optlentol");
  std::vector<testkit::SlipRow> rows(std::begin(kReducerSlipRows), std::end(kReducerSlipRows));
  // 12.5 % of the wall; as a length 2.5 mm, whose ten times is a Chapter IX
  // wall's 12.5 %.
  rows.push_back(c.lengthTolerance ? testkit::SlipRow{"TOLin", kTenth | kTenTimes, "0.25 mm; 25 mm of a 200 mm wall", "tolerance"}
                                   : testkit::SlipRow{"TOLin", kTenth, "1.25 %; 125 % is more than the wall", "tolerance"});
  const auto worked = [this, &c, si] {
    if (si)
      r1();
    else
      typeAll(kReducerEnglish);
    if (c.lengthTolerance) type("TOLin", QStringLiteral("2.5"));
  };
  testkit::checkSlips({w, si, worked, [this] { click("Commexec"); }}, rows, {std::get<1>(GetParam()), 2});
}

INSTANTIATE_TEST_SUITE_P(Cases, ReducerSlips,
                         testing::Combine(testing::Values(ReducerSlipCase{"si", "si", false},
                                                          ReducerSlipCase{"english", "eng", false},
                                                          ReducerSlipCase{"length_tolerance_si", "si", true}),
                                          testing::Range<std::size_t>(0, 2)),
                         [](const auto& i) {
                           return std::string(std::get<0>(i.param).name) + "_part" +
                                  std::to_string(std::get<1>(i.param) + 1);
                         });

// The real extremes the tightened bands still take.
struct ReducerExtreme {
  const char* units;
  const char* field;
  const char* text;
  const char* what;
};
const ReducerExtreme kReducerExtremes[] = {
    {"si", "LDoin", "15000", "a column 15 m across"},
    {"eng", "Sdoin", "60", "NPS 60"},
    {"si", "LCin", "8000", "a long column transition"},
    {"si", "Lwtin", "350", "a heavy-wall reactor"},
    {"eng", "Cwtin", "0.08", "a 2 mm duct"},
    {"si", "Pextin", "1.01325", "full vacuum"},
    {"eng", "Pextin", "14.7", "full vacuum"},
    {"si", "Pextin", "100", "a high-pressure jacket"},
    {"si", "UTSambin", "1275", "Alloy 718"},
    {"si", "SHin", "445", "VIII-2 Table 5A: a 155 ksi forging at ST/2.4"},
    {"eng", "SAin", "56300", "VIII-2 Table 5A: SA-723 Class 2 at ST/2.4"},
    {"eng", "YSambin", "120000", "X120"},
    {"si", "YStin", "20", "annealed aluminium near 200 C"},
    {"si", "Poisin", "0.21", "grey cast iron"},
    {"si", "Poisin", "0.34", "titanium and aluminium"},
    {"si", "FAin", "-30000000", "3,000 t of column"},
    {"eng", "MLin", "36000000", "a tall column's wind moment, 49 MN.m"},
};

TEST_F(ReducerWindow, TightenedBandsTakeTheRealExtremes) {
  for (const ReducerExtreme& x : kReducerExtremes) {
    SCOPED_TRACE(std::string(x.units) + " " + x.field + " = " + x.text + " (" + x.what + ")");
    open(x.units);
    choose(QLatin1String(x.units) == QLatin1String("si") ? "Optsi" : "Opteng");
    type(x.field, QString::fromLatin1(x.text));
    const auto refused = kit::checkFieldRange(field(x.field), QLatin1String(x.units) == QLatin1String("si"));
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
}

}  // namespace

namespace {

// The value displays hold the last run's intermediate figures (alpha, the
// bending pairs): an edit, a units or tolerance switch closes them with the
// results windows, wherever they were shown from.
TEST_F(ReducerWindow, AnEditOrASwitchClosesTheValueDisplays) {
  struct Change {
    const char* name;
    std::function<void()> make;
  };
  const Change changes[] = {
      {"a diameter typed", [this] { type("LDoin", "1600"); }},
      {"a moment typed", [this] { type("MLin", "90000"); }},
      {"the units", [this] { choose("Opteng"); }},
      {"the tolerance as a length", [this] { choose("Optlentol"); }},
      {"Clear", [this] { click("Commclear"); }},
  };
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    open("si");
    r1();
    click("Commexec");
    ASSERT_TRUE(kit::Forms::find<Redout>()->isVisible());
    ValueDisplay* shown[] = {kit::Forms::find<check>(), kit::Forms::find<Check1>()};
    for (ValueDisplay* d : shown) {
      ASSERT_NE(d, nullptr);
      d->show();
    }
    ASSERT_EQ(kit::Forms::find<check>()->caption(1), "alpha");
    c.make();
    EXPECT_EQ(kit::Forms::find<check>(), nullptr);
    EXPECT_EQ(kit::Forms::find<Check1>(), nullptr);
    TearDown();
  }
}

}  // namespace
