// The check before every flange calculation: one bad input per heading, the
// exact message, the cell that gets the cursor, no results window; the two
// questions; and the mended checks (corroded bore, R, cold modulus, negative
// pressure).
#include "flange_fixture.h"

#include <QApplication>

namespace {

using kit::MsgAnswer;

struct BadInput {
  const char* name;
  const char* facing;
  std::vector<std::pair<const char*, const char*>> edits;  // cell, text (English units)
  const char* message;
  const char* focus;  // "" = no cursor move
  const char* load = "Optponly";
};

class Validation : public FlangeWindow, public testing::WithParamInterface<BadInput> {};

TEST_P(Validation, StopsWithItsMessageAndRunsNoCalculation) {
  const BadInput& c = GetParam();
  open("eng");
  userWeldNeck(c.facing);
  choose(c.load);
  for (const auto& [cellName, t] : c.edits) put(cellName, QString::fromLatin1(t));
  testkit::resetMessages();
  w->show();
  click("Commandexec");
  ASSERT_EQ(w->calledProcedures().size(), 1);
  EXPECT_EQ(w->proceed(), "no");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], QString::fromLatin1(c.message));
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  if (*c.focus) EXPECT_EQ(w->focusWidget(), cell(c.focus)) << c.focus;
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
}

INSTANTIATE_TEST_SUITE_P(
    Headings, Validation,
    testing::Values(
        BadInput{"allowable", "Optrfflat", {{"Textfh", ""}}, "Fatal Error - Allowable stress not entered.", "Textfh"},
        BadInput{"allowable_bolt", "Optrfflat", {{"Textbh", "0.5"}}, "Fatal Error - Allowable stress not entered.",
                 "Textbh"},
        BadInput{"fullface_od", "Optfullf", {{"Textgdo", "9.5"}, {"Texteb", "29.7"}},
                 "Fatal Error - Full face gasket OD exceeds flange OD", "Textgdo"},
        BadInput{"body", "Optrfflat", {{"Textc", "0.05"}}, "Fatal Error - Flange body geometry data incomplete",
                 "Textc"},
        BadInput{"gasket", "Optrfflat", {{"Textgdi", ""}}, "Fatal Error - Gasket data incomplete", "Textgdi"},
        BadInput{"gasket_rtj", "Optrtj", {{"Textw", "0.005"}}, "Fatal Error - Gasket data incomplete", "Textw"},
        BadInput{"hub", "Optrfflat", {{"Textg1", ""}}, "Fatal Error - Flange body geometry data incomplete", "Textg1"},
        BadInput{"rf", "Optrfsw", {{"Textrf", "0"}}, "Fatal Error - Flange body geometry data incomplete", "Textrf"},
        BadInput{"modulus", "Optrfflat", {{"Textec", ""}}, "Fatal Error - Young's modulus for flange body not entered",
                 "Textec"},
        BadInput{"bolt_modulus", "Optfullf", {{"Texteb", "0"}}, "Fatal Error - Young's modulus for bolts not entered.",
                 "Texteb"},
        BadInput{"bolting", "Optrfflat", {{"Textnb", "3"}}, "Fatal Error - Bolting data incomplete", "Textnb"},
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

TEST_F(FlangeWindow, SoundCaseAsksNothingAndProceeds) {
  open("eng");
  userWeldNeck();
  click("Commandexec");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->proceed(), "");
}

TEST_F(FlangeWindow, FlatPlateCircleCheckHasNoHeading) {
  open("eng");
  userWeldNeck();
  choose("Optflatpl");
  choose("Optflatf");
  // Gasket 3.85 / 3.95 clears the bore less 0.2 and C - db + 0.2 = 4.0.
  for (auto [c, v] : {std::pair{"Texta", "9"}, {"Textb", "4"}, {"Textc", "3.9"}, {"Textt", "1"}, {"Textbd", "0.1"},
                      {"Textbhd", "0.2"}, {"Textgdo", "3.95"}, {"Textgdi", "3.85"}})
    put(c, QString::fromLatin1(v));
  testkit::resetMessages();
  w->validinput();
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(texts()[0], "C (bolt circle) < B (inside dia.).");
}

TEST_F(FlangeWindow, ColdModulusIsNotAskedForUnderEn13445) {
  open("si");
  userWeldNeck();
  choose("Optcen");
  put("Textec", QString());
  testkit::resetMessages();
  click("Commandexec");
  EXPECT_EQ(w->calledProcedures(), QStringList{"calccenwnrf"});
  // No input message: the EN 13445-3 weld neck is calculated without it.
  for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_EQ(w->proceed(), "");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("asmeout1")));
  kit::Forms::unload(QStringLiteral("asmeout1"));
}

TEST_F(FlangeWindow, En13445InEnglishStopsAtTheCodeCheck) {
  open("si");
  userWeldNeck();
  choose("Optcen");
  w->option("Opteng")->setValue(true);
  // The same case in English units: all lengths as typed are far too big in
  // inches, but read as inches they are still consistent.
  testkit::resetMessages();
  w->validinput();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "CEN Code allows only metric units");
}

TEST_F(FlangeWindow, QuestionsOnBoltCountAndZeroGasketFactors) {
  open("eng");
  userWeldNeck();
  put("Textnb", QStringLiteral("6"));
  put("Textm", QStringLiteral("0"));
  testkit::resetMessages();
  testkit::answerNext(MsgAnswer::Cancel);
  testkit::answerNext(MsgAnswer::Ok);
  click("Commandexec");
  ASSERT_EQ(texts().size(), 2u);
  EXPECT_EQ(texts()[0],
            "Number of bolts is not a multiple of four. Do you want to continue with the calculation (OK)or return to "
            "input (Cancel) ?");
  EXPECT_EQ(texts()[1],
            "Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, but may be an error. Do you "
            "want to continue with the calculation (OK) or return to input (Cancel) ? ");
  EXPECT_EQ(testkit::messages()[0].buttons, kit::MsgButtons::OkCancel);
  EXPECT_EQ(w->proceed(), "no");
  testkit::resetMessages();
  click("Commandexec");
  EXPECT_EQ(texts().size(), 2u);
  EXPECT_EQ(w->proceed(), "");
}

}  // namespace
