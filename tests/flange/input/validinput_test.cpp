// The check before every flange calculation: one bad input per heading, the
// exact message, the cell that gets the cursor, no results window; the two
// questions; and the mended checks (corroded bore, R, cold modulus, negative
// pressure).
#include "flange_fixture.h"

#include <QApplication>
#include <tuple>

#include "kit/ui/fieldranges.h"

namespace {

using kit::MsgAnswer;

// One row is the sound weld neck with a few cells changed and the single message that must stop
// it.
struct BadInput {
  const char* name;
  const char* facing;
  // Applied in order over the filled case. For a cell with a band, an empty text leads to the
  // "enter ..." wording and a number outside the band to "value out of range".
  std::vector<std::pair<const char*, const char*>> edits;  // cell, text (English units)
  const char* message;
  // Rows where two entered values clash, such as g0 > g1, use the empty form, since no one cell is
  // at fault.
  const char* focus;  // "" = no cursor move
  // Kept last so that rows for pressure alone can leave it out.
  const char* load = "Optponly";
};

class Validation : public FlangeWindow, public testing::WithParamInterface<BadInput> {};

// The facing goes in with the base case and the load choice after it; the edits come last so that
// nothing filled in earlier overwrites them.
TEST_P(Validation, StopsWithItsMessageAndRunsNoCalculation) {
  const BadInput& c = GetParam();
  open("eng");
  userWeldNeck(c.facing);
  choose(c.load);
  for (const auto& [cellName, t] : c.edits) put(cellName, QString::fromLatin1(t));
  // Drops whatever filling the cells may have raised, so the count below covers Execute alone.
  testkit::resetMessages();
  w->show();
  click("Commandexec");
  // One procedure is on the list even for a refused case. The stop shows in proceed() being "no"
  // and in asmeout1 not being loaded.
  ASSERT_EQ(w->calledProcedures().size(), 1);
  EXPECT_EQ(w->proceed(), "no");
  // Exactly one message: a bad input must not set off a second one from a later check. It is an
  // ASSERT because the lines below index the first entry.
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], QString::fromLatin1(c.message));
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  // focusWidget() gives the child that last took the focus within the window, so this does not
  // need the window to be active.
  if (*c.focus) EXPECT_EQ(w->focusWidget(), cell(c.focus)) << c.focus;
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
}

// English limits are the SI ones converted: 1 to 380 MPa reads 145.038 to 55114.4 psi. Some rows
// change more than the cell under test to keep other checks quiet: fullface_od enters a bolt
// modulus, which a full face gasket needs, and fd_corroded brings the gasket to 4.1 / 4.25 so that
// it stays inside the face of 4.3, which B + 2 x 0.2 then exceeds. With zero pressure the message
// depends on the load choice: Optponly asks for a pressure, Optpw for a pressure, force or moment.
INSTANTIATE_TEST_SUITE_P(
    Headings, Validation,
    testing::Values(
        BadInput{"allowable", "Optrfflat", {{"Textfh", ""}},
                 "Fatal Error - Allowable stress not entered: enter Flange allowable stress, operating (145.038 <= value <= "
                 "55114.4 psi).",
                 "Textfh"},
        BadInput{"allowable_bolt", "Optrfflat", {{"Textbh", "0.5"}},
                 "Fatal Error - Bolt allowable stress, operating: value out of range (145.038 <= value <= 55114.4 psi).",
                 "Textbh"},
        BadInput{"fullface_od", "Optfullf", {{"Textgdo", "9.5"}, {"Texteb", "29.7"}},
                 "Fatal Error - Full face gasket OD exceeds flange OD", "Textgdo"},
        BadInput{"body", "Optrfflat", {{"Textc", "0.05"}},
                 "Fatal Error - Flange body geometry data incomplete: C: value out of range (0.1 <= value <= 393.7 in.).",
                 "Textc"},
        BadInput{"gasket", "Optrfflat", {{"Textgdi", ""}},
                 "Fatal Error - Gasket data incomplete: enter Ins Dia. Di (0.1 <= value <= 393.7 in.).", "Textgdi"},
        BadInput{"gasket_rtj", "Optrtj", {{"Textw", "0.005"}},
                 "Fatal Error - Gasket data incomplete: Width W: value out of range (0.118111 <= value <= 1.9685 in.).",
                 "Textw"},
        BadInput{"hub", "Optrfflat", {{"Textg1", ""}},
                 "Fatal Error - Flange body geometry data incomplete: enter g1 (0.0393701 <= value <= 29.5275 in.).",
                 "Textg1"},
        BadInput{"rf", "Optrfsw", {{"Textrf", "0"}},
                 "Fatal Error - Flange body geometry data incomplete: rf: value out of range (0.0393701 <= value <= "
                 "2.95275 in.).",
                 "Textrf"},
        BadInput{"modulus", "Optrfflat", {{"Textec", ""}},
                 "Fatal Error - Young's modulus for flange body not entered: enter E. cold (6.52671 <= value <= "
                 "65.2671 x 10^6 psi).",
                 "Textec"},
        BadInput{"bolt_modulus", "Optfullf", {{"Texteb", "0"}},
                 "Fatal Error - E. Mod. (bolt): value out of range (6.52671 <= value <= 65.2671 x 10^6 psi).", "Texteb"},
        BadInput{"bolting", "Optrfflat", {{"Textnb", "3"}},
                 "Fatal Error - Bolting data incomplete: No. of Bolts: value out of range (4 <= value <= 400).",
                 "Textnb"},
        BadInput{"no_pressure", "Optrfflat", {{"Textp", "0"}},
                 "Fatal Error - No loads entered. A pressure load must be entered.", "Textp"},
        BadInput{"no_loads", "Optrfflat", {{"Textp", "0"}, {"Textmo", "0"}, {"Textfo", "0"}},
                 "Fatal Error - No loads entered. A pressure load, or a force or moment must be entered.", "Textmo",
                 "Optpw"},
        BadInput{"external", "Optrfflat", {{"Textmo", "0"}, {"Textfo", ""}},
                 "Fatal Error - Load data incomplete. Analysis including external loads has been selected. Either "
                 "force or moment may be zero, but not both.",
                 "Textmo", "Optcomb"},
        BadInput{"negative_ca", "Optrfflat", {{"Textca", "-0.1"}},
                 "Fatal Error - Corrosion allowance must not be negative.", "Textca"},
        BadInput{"negative_pressure", "Optrfflat", {{"Textp", "-5"}},
                 "Fatal Error - Design pressure must not be negative.", "Textp"},
        BadInput{"gasket_di_do", "Optrfflat", {{"Textgdi", "6.88"}}, "Gasket Di >= Do", ""},
        BadInput{"gasket_overruns", "Optrfflat", {{"Textgdo", "7.2"}}, "Gasket Do over-runs bolts.", ""},
        BadInput{"g0_g1", "Optrfflat", {{"Textg0", "0.7"}}, "Incompatible geometry detected - g0 > g1", ""},
        BadInput{"ca_g0", "Optrfflat", {{"Textca", "0.237"}},
                 "Incompatible geometry detected - corrosion allowance > g0", ""},
        BadInput{"fd_bolts", "Optrfflat", {{"Textfd", "7"}}, "Incompatible geometry detected - Face dia FD over-runs bolts.",
                 ""},
        BadInput{"fd_corroded", "Optrfflat", {{"Textfd", "4.3"}, {"Textgdi", "4.1"}, {"Textgdo", "4.25"}, {"Textca", "0.2"}},
                 "Incompatible geometry detected - Face dia FD < corroded bore B + 2 ca.", ""},
        BadInput{"ring_g", "Optrtj", {{"Textg", "6.5"}},
                 "Incompatible geometry detected - Face dia. FD < Gasket ring dia. G.", ""},
        BadInput{"bolt_hole", "Optrfflat", {{"Textbhd", "0.6"}},
                 "Incompatible geometry detected - Bold dia. > bolt hole dia.", ""},
        BadInput{"r_positive", "Optrfflat", {{"Textg1", "1.74"}},
                 "Incompatible geometry detected - R = (C - B)/2 - g1 must be greater than 0.", ""}),
    [](const auto& i) { return std::string(i.param.name); });

// The control for the table above: the weld neck without edits raises nothing, and an empty
// proceed() is the value that lets a calculation go on.
TEST_F(FlangeWindow, SoundCaseAsksNothingAndProceeds) {
  open("eng");
  userWeldNeck();
  click("Commandexec");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->proceed(), "");
}

// The circle 3.9 is less than the bore 4, and the message comes without the "Fatal Error" or
// "Incompatible geometry detected" that opens many of the others.
TEST_F(FlangeWindow, FlatPlateCircleCheckHasNoHeading) {
  open("eng");
  userWeldNeck();
  choose("Optflatpl");
  choose("Optflatf");
  // Gasket 3.8 / 3.85 clears the bore less 0.2 and C - db + 0.2 = 3.85
  // (1/4 in. bolts, the smallest the bolt band takes being M5).
  for (auto [c, v] : {std::pair{"Texta", "9"}, {"Textb", "4"}, {"Textc", "3.9"}, {"Textt", "1"}, {"Textbd", "0.25"},
                      {"Textbhd", "0.3125"}, {"Textgdo", "3.85"}, {"Textgdi", "3.8"}})
    put(c, QString::fromLatin1(v));
  testkit::resetMessages();
  // Calls the check alone, without Execute. Only the first message is compared, so further ones
  // may follow it.
  w->validinput();
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(texts()[0], "C (bolt circle) < B (inside dia.).");
}

// The counterpart of the modulus row in the table: the same blank cell, which stops the
// calculation there, must pass here right through to the results window.
TEST_F(FlangeWindow, ColdModulusIsNotAskedForUnderEn13445) {
  open("si");
  userWeldNeck();
  choose("Optcen");
  // Blanked after the case is filled and the code chosen, so neither step can put a value back.
  put("Textec", QString());
  testkit::resetMessages();
  click("Commandexec");
  EXPECT_EQ(w->calledProcedures(), QStringList{"calccenwnrf"});
  // No input message: the EN 13445-3 weld neck is calculated without it.
  for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(w->proceed(), "");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
  // Other tests require that asmeout1 is not loaded, so the results window opened here must not
  // outlive this one.
  kit::Forms::unload(QStringLiteral("asmeout1"));
}

TEST_F(FlangeWindow, En13445InEnglishStopsAtTheCodeCheck) {
  open("si");
  userWeldNeck();
  choose("Optcen");
  // The units are switched last: the case is filled and the code chosen while still in SI, and
  // only then does the forbidden pair of code and units arise.
  w->option("Opteng")->setValue(true);
  // The same case in English units: all lengths as typed are far too big in
  // inches, but read as inches they are still consistent.
  testkit::resetMessages();
  w->validinput();
  // The refusal must be the only message, with no range or geometry complaint about the odd sizes
  // beside it.
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "CEN Code allows only metric units");
}

TEST_F(FlangeWindow, QuestionsOnBoltCountAndZeroGasketFactors) {
  open("eng");
  userWeldNeck();
  put("Textnb", QStringLiteral("6"));
  put("Textm", QStringLiteral("0"));
  testkit::resetMessages();
  // Answers are queued before the click and used in the order of the questions: Cancel for the
  // bolt count, OK for the gasket factors.
  testkit::answerNext(MsgAnswer::Cancel);
  testkit::answerNext(MsgAnswer::Ok);
  click("Commandexec");
  // The second question is asked even though the first was cancelled.
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0],
            "Number of bolts is not a multiple of four. Do you want to continue with the calculation (OK)or return to "
            "input (Cancel) ?");
  EXPECT_EQ(texts()[1],
            "Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an error. Do you "
            "want to continue with the calculation (OK) or return to input (Cancel) ? ");
  EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::OkCancel);
  // One Cancel is enough: the OK given to the later question does not lift the "no".
  EXPECT_EQ(w->proceed(), "no");
  // The second run has no queued answers, and the questions are then answered so that the
  // calculation goes on. Both are asked again, and the "no" of the first run does not stick.
  testkit::resetMessages();
  click("Commandexec");
  EXPECT_EQ(texts().size(), 2u);
  EXPECT_EQ(w->proceed(), "");
}

}  // namespace

namespace {

// A stop on a cell with a floor, typed by keys: the message names the cell
// and the band it takes, in the units of the case.
struct NamedStop {
  const char* name;
  const char* units;
  const char* facing;
  const char* cell;
  // Sent as key presses, not set as text; empty leaves the cell blank.
  const char* typed;
  const char* message;
};

class NamedStops : public FlangeWindow, public testing::WithParamInterface<NamedStop> {
 protected:
  // The NPS 4 weld neck under ASME VIII-1, pressure only, with materials in
  // the case's units (SI: GPa and MPa).
  void soundCase(const NamedStop& c) {
    // Order matters: the case is filled first, then code and load are chosen, and the material
    // values go in last, over whatever the base case put there.
    open(c.units);
    userWeldNeck(c.facing);
    choose("Optasme");
    choose("Optponly");
    // Read from the window after it is filled, so the column chosen below follows the units really
    // in force.
    const bool si = chosen("Optsi");
    // Each entry is cell, English value, SI value for the same material: 25000 psi is 172 MPa, and
    // 27.9 x 10^6 psi is 192 GPa. The gasket factor m has no unit, so it is 2.75 in both. Force
    // and moment are zero because the load is pressure only.
    for (auto [cellName, eng, metric] :
         {std::tuple{"Texte", "27.9", "192"}, {"Textec", "29.4", "203"}, {"Textm", "2.75", "2.75"},
          {"Texty", "3700", "25.5"}, {"textbc", "25000", "172"}, {"Textbh", "25000", "172"},
          {"Textfc", "20000", "138"}, {"Textfh", "17500", "121"}, {"Textmo", "0", "0"}, {"Textfo", "0", "0"}})
      put(cellName, QString::fromLatin1(si ? metric : eng));
    w->show();
    testkit::activate(w);
  }
  // Types the text over the cell, presses Execute and returns the messages of that press alone;
  // anything raised during the typing is dropped by the reset. It can be called again on the same
  // window, as the limit loop below does.
  std::vector<QString> executeWith(const char* cellName, const QString& text) {
    testkit::type(cell(cellName), text);
    testkit::resetMessages();
    click("Commandexec");
    return texts();
  }
  // Whether a message refuses the cell (names it as a stop or a range refusal does).
  static bool refuses(const QString& message, const QString& caption) {
    // The caption is matched together with what follows it, because captions can be a single
    // letter: for A, "enter A (" is found in "enter A (40 <= value" but not in "enter Allowable".
    return message.contains(caption + QStringLiteral(": value out of range")) ||
           message.contains(QStringLiteral("enter ") + caption + QStringLiteral(" ("));
  }
};

// Runs in two halves: the bad entry must be refused with the exact text, then the limits are read
// out of that text and tried as input. A message whose limits do not agree with the check
// therefore fails even if its wording is as expected.
TEST_P(NamedStops, NameTheCellAndTheBandItTakes) {
  const NamedStop& c = GetParam();
  soundCase(c);
  const auto refused = executeWith(c.cell, QString::fromLatin1(c.typed));
  ASSERT_FALSE(refused.empty());
  // Only the first message is compared; others may follow it.
  EXPECT_EQ(refused[0], QString::fromLatin1(c.message));
  EXPECT_EQ(w->focusWidget(), cell(c.cell));
  EXPECT_EQ(w->proceed(), "no");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
  // Both printed limits, typed back, pass the cell's check.
  const QString m = refused[0];
  // The last bracket opens the band. An earlier one may belong to a caption, as in "E. Mod.
  // (bolt)".
  const int open = m.lastIndexOf(QLatin1Char('('));
  // "40 <= value <= 10000 mm)." splits into 40, <=, value, <=, 10000 and "mm).", so the limits are
  // pieces 0 and 4.
  const QStringList band = m.mid(open + 1).split(QLatin1Char(' '));
  // The bolt count has no unit and gives exactly five pieces, the last being "400)."; that is why
  // the closing characters are removed from piece 4 below.
  ASSERT_GE(band.size(), 5) << m.toStdString();
  const QString caption = kit::fieldCaption(cell(c.cell));
  // The limits are inclusive, so both must be accepted as printed. A floor must not be rounded
  // down in the message: 3 mm is 0.1181102 in., so 0.11811 typed back would fall short of it,
  // while 0.118111, as in the ring width message, does not.
  for (const QString& limit : {band[0], QString(band[4]).remove(QStringLiteral(")."))}) {
    SCOPED_TRACE(limit.toStdString());
    // Other messages are allowed here, since an outside diameter of 40 mm may well clash with the
    // rest of the flange. Only a refusal naming this cell fails.
    for (const QString& t : executeWith(c.cell, limit)) EXPECT_FALSE(refuses(t, caption)) << t.toStdString();
  }
}

// The three rows for A show the forms a refusal takes: blank gives the geometry heading with
// "enter A", 0 the same heading with "value out of range", and 20000, above the band, the range
// text without the heading. The values are typed into a case otherwise complete in the row's
// units, so the first message is about the cell under test.
INSTANTIATE_TEST_SUITE_P(
    Cells, NamedStops,
    testing::Values(
        NamedStop{"si_outside_blank", "si", "Optrfflat", "Texta", "",
                  "Fatal Error - Flange body geometry data incomplete: enter A (40 <= value <= 10000 mm)."},
        NamedStop{"si_outside_zero", "si", "Optrfflat", "Texta", "0",
                  "Fatal Error - Flange body geometry data incomplete: A: value out of range (40 <= value <= 10000 "
                  "mm)."},
        NamedStop{"si_outside_above_band", "si", "Optrfflat", "Texta", "20000",
                  "Fatal Error - A: value out of range (40 <= value <= 10000 mm)."},
        NamedStop{"si_thickness_below_floor", "si", "Optrfflat", "Textt", "2",
                  "Fatal Error - Flange body geometry data incomplete: t: value out of range (3 <= value <= 1500 "
                  "mm)."},
        NamedStop{"si_gasket_od_zero", "si", "Optrfflat", "Textgdo", "0",
                  "Fatal Error - Gasket data incomplete: Out. Dia. Do: value out of range (2.54 <= value <= 10000 mm)."},
        NamedStop{"si_hub_small_end", "si", "Optrfflat", "Textg0", "0.1",
                  "Fatal Error - Flange body geometry data incomplete: g0: value out of range (1 <= value <= 750 "
                  "mm)."},
        // A typed 0 is entered: refused as out of range, not as "not entered".
        NamedStop{"si_allowable_zero", "si", "Optrfflat", "Textfc", "0",
                  "Fatal Error - Flange allowable stress, ambient: value out of range (1 <= value <= 380 "
                  "MPa)."},
        NamedStop{"si_allowable_blank", "si", "Optrfflat", "Textfh", "",
                  "Fatal Error - Allowable stress not entered: enter Flange allowable stress, operating (1 <= "
                  "value <= 380 MPa)."},
        NamedStop{"si_allowable_above_band", "si", "Optrfflat", "textbc", "5000",
                  "Fatal Error - Bolt allowable stress, ambient: value out of range (1 <= value <= 380 MPa)."},
        NamedStop{"si_modulus_zero", "si", "Optrfflat", "Texte", "0",
                  "Fatal Error - E. hot: value out of range (45 <= value <= 450 GPa)."},
        NamedStop{"si_modulus_blank", "si", "Optrfflat", "Texte", "",
                  "Fatal Error - Young's modulus for flange body not entered: enter E. hot (45 <= value <= 450 GPa)."},
        NamedStop{"si_bolt_area", "si", "Optrfflat", "Textba", "5",
                  "Fatal Error - Bolting data incomplete: Bolt Area: value out of range (10 <= value <= 20000 "
                  "mm2)."},
        NamedStop{"si_bolt_count", "si", "Optrfflat", "Textnb", "2",
                  "Fatal Error - Bolting data incomplete: No. of Bolts: value out of range (4 <= value <= 400)."},
        NamedStop{"eng_ring_width_blank", "eng", "Optrtj", "Textw", "",
                  "Fatal Error - Gasket data incomplete: enter Width W (0.118111 <= value <= 1.9685 in.)."},
        NamedStop{"eng_bolt_hole", "eng", "Optrfflat", "Textbhd", "0.05",
                  "Fatal Error - Bolting data incomplete: Hole Dia.: value out of range (0.196851 <= value <= 6.88976 "
                  "in.)."}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
