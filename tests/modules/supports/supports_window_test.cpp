// The pipe support window driven through the real input path: the golden
// cases typed in and executed, the refused entries and their messages, the
// kind, unit, support-point and mill-tolerance handlers, Clear, quit.
#include <QAccessible>
#include <QFocusEvent>
#include <QListWidget>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "modules/supports/stackcalc.h"

#include "kit/ui/accessible.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "pressduringwait.h"
#include "sliptable.h"
#include "modules/supports/supportscaptionscalc.h"
#include "supports_fixture.h"

namespace {


TEST_F(SupportWindow, LoadsEmptyForTheTrunnionInTheMenuUnits) {
  open("si");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Opttrun"));
  EXPECT_EQ(w->windowTitle(), "Pipe Support Stress Calculation");
  EXPECT_EQ(text("pipedo"), "");
  EXPECT_EQ(text("dima"), "0.0");
  EXPECT_EQ(text("vertfor"), "");
  EXPECT_EQ(lbl("Label80"), "RING STIFFENER PLATES NOT DEFINED.");
  EXPECT_TRUE(shown("Label57"));
  EXPECT_EQ(lbl("Label15"), "mm.");
  EXPECT_EQ(lbl("Label25"), "bar G.");
  EXPECT_FALSE(printable());
  EXPECT_FALSE(shown("Framelocal"));
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_EQ(box("pipedo")->accessibleName(), "Parent Pipe Outside dia.   Dp:");
  // Lw is the fillet weld's leg, as the sketch shows it.
  EXPECT_EQ(box("lw")->accessibleName(), "Attachment weld leg   Lw:");
  EXPECT_EQ(kit::control<QWidget>(w, "Label143")->accessibleDescription(), "At hanger loc. σCb");
}

TEST_F(SupportWindow, GoldenTrunnionTypedInShowsItsResults) {
  open("si");
  enter(trunnionSi());
  press("Cmdcalc");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_TRUE(shown("Framelocal"));
  EXPECT_FALSE(shown("Frameglobal"));
  EXPECT_EQ(lbl("corrpip"), " 7.77");
  EXPECT_EQ(lbl("calcsl"), " 123.03");
  EXPECT_EQ(lbl("calcsc"), " 184.54");
  EXPECT_EQ(lbl("slcom"), " 148.49");
  EXPECT_EQ(lbl("sccom"), " 227.57");
  EXPECT_EQ(lbl("salcom"), " 180.");
  EXPECT_EQ(colour("slcom"), kit::kBlue);
  EXPECT_EQ(colour("sccom"), kit::kRed);
  EXPECT_EQ(colour("salcom"), kit::kRed);
  EXPECT_EQ(lbl("lblsummary1"), "Local stress excessive.");
  EXPECT_EQ(lbl("lblsummary2"), "Global stress acceptable.");
  EXPECT_FALSE(shown("legwarn"));
  EXPECT_TRUE(printable());
  EXPECT_EQ(lbl("bracknum"), "4");  // supplied by Execute
  press("Cmdglobal");
  EXPECT_TRUE(shown("Frameglobal"));
  EXPECT_FALSE(shown("Framelocal"));
  EXPECT_EQ(lbl("secmod"), " 5.268 e+4");
  EXPECT_EQ(lbl("trstr"), " 47.46");
  EXPECT_EQ(lbl("shstr"), " 6.56");
  press("Cmdlocal");
  EXPECT_TRUE(shown("Framelocal"));
  // The value display holds the intermediate values in calculation units.
  press("Cmdcalc");
  auto* d = kit::Forms::find(QStringLiteral("check"));
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(kit::control<QLabel>(d, "Label5")->text(), "shal");
  EXPECT_EQ(kit::control<QLabel>(d, "Label25")->text(), "180");
}

// Under full vacuum the pressure stresses show with their sign, and the
// combined stresses add them by size (hand/trunnion_golden.py): the captions
// say "|SLP|" and "|SCP|", so " -.88" beside a sum that grew by .88 reads true.
TEST_F(SupportWindow, VacuumCombinedStressCaptionsSayTheSizeIsAddedPictures) {
  open("si");
  Entries vacuum = trunnionSi();
  for (auto& [n, v] : vacuum)
    if (QString::fromLatin1(n) == QLatin1String("pres")) v = "-1";
  enter(vacuum);
  press("Cmdcalc");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("calcslp"), " -.88");
  EXPECT_EQ(lbl("calcscp"), " -1.76");
  EXPECT_EQ(lbl("Label48"), "SL + SA + |SLP| =");
  EXPECT_EQ(lbl("slcom"), " 131.8");
  EXPECT_EQ(lbl("Label49"), "SC + SA + |SCP| =");
  EXPECT_EQ(lbl("sccom"), " 194.19");
  EXPECT_EQ(colour("sccom"), kit::kRed);  // 194.19 > 1.5 Sh = 180
  EXPECT_TRUE(crowdedResults().isEmpty()) << crowdedResults().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("supports_trunnion_vacuum"));
  testkit::expectHeardAndLegible();
}

// A trunnion whose bending and weld shear pass while its weld, bent by
// Fs.Lt, does not (hand/trunnion_weld.py): the resultant row and the weld
// allowable turn red, are heard failing, and the global verdict says so; a
// larger leg typed in passes.
TEST_F(SupportWindow, WeldOverItsResultantFailsTheGlobalVerdictPictures) {
  open("si");
  enter({{"pipedo", "323.85"}, {"Pipewt", "17.48"}, {"pipeca", "1.5"}, {"pres", "15"}, {"allstr", "138"},
         {"trundo", "168.3"}, {"trunwt", "7.11"}, {"trunlen", "600"}, {"ffl", "20000"}, {"ffc", "12000"},
         {"ffa", "4000"}, {"tr", "0"}, {"lw", "5"}});
  press("Cmdcalc");
  ASSERT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("lblsummary2"), "Global stress excessive.");
  EXPECT_EQ(colour("lblsummary2"), kit::kRed);
  press("Cmdglobal");
  EXPECT_EQ(lbl("trstr"), " 100.51");
  EXPECT_EQ(colour("trstr"), kit::kBlue);
  EXPECT_EQ(lbl("shstr"), " 12.48");
  EXPECT_EQ(colour("shstr"), kit::kBlue);
  EXPECT_EQ(lbl("weldmod"), " 7.865 e+4");
  EXPECT_EQ(lbl("weldstr"), " 180.5");
  for (const char* l : {"Label166", "weldstr", "Label167", "shrallw"}) EXPECT_EQ(colour(l), kit::kRed) << l;
  auto heard = [this](const char* n) { return kit::heardText(kit::control<QLabel>(w, n)); };
  EXPECT_EQ(heard("weldstr"), "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr 180.5 MPa. over allowable");
  EXPECT_EQ(heard("weldmod"), "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw 7.865 e+4 mm3.");
  EXPECT_TRUE(crowdedResults().isEmpty()) << crowdedResults().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("supports_trunnion_weld_over"));
  testkit::expectHeardAndLegible();

  // 8 mm, which the ring on the throat's mid radius passed, is over too.
  type("lw", "8");
  press("Cmdcalc");
  EXPECT_EQ(lbl("lblsummary2"), "Global stress excessive.");
  press("Cmdglobal");
  EXPECT_EQ(lbl("weldstr"), " 112.81");
  type("lw", "9");
  press("Cmdcalc");
  EXPECT_EQ(lbl("lblsummary2"), "Global stress acceptable.");
  press("Cmdglobal");
  EXPECT_EQ(lbl("weldstr"), " 100.28");
  for (const char* l : {"weldstr", "shrallw"}) EXPECT_EQ(colour(l), kit::kBlue) << l;
  EXPECT_EQ(heard("weldstr"), "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr 100.28 MPa.");
}

TEST_F(SupportWindow, EnglishTrunnionShowsTheWeldLegWarningUntilTheNextChange) {
  open("eng");
  enter(trunnionEng());
  EXPECT_FALSE(shown("Label57"));  // a pad is given
  press("Cmdcalc");
  EXPECT_EQ(lbl("calcffl"), " 1509.02");
  EXPECT_EQ(lbl("sccom"), " 23926.93");  // the pressure on the pipe wall alone
  EXPECT_EQ(lbl("Label62"), "(lbf/in.)");
  // The 5/16 in. leg stands on the 1/4 in. pad, whose edge weld is no check
  // of this window.
  EXPECT_TRUE(shown("legwarn"));
  EXPECT_EQ(lbl("legwarn"), supports::kLegOverPad);
  EXPECT_TRUE(shown("padweld"));
  // A keystroke makes the results stale: hidden, print off, local captions "0".
  type("ffa", "801");
  EXPECT_FALSE(shown("legwarn"));
  EXPECT_FALSE(shown("Framelocal"));
  EXPECT_FALSE(printable());
  EXPECT_EQ(lbl("calcsl"), "0");
  EXPECT_EQ(lbl("trstr"), " 10454.07");  // the global captions keep the last run
  EXPECT_FALSE(enabled("Cmdglobal"));
}

TEST_F(SupportWindow, GoldenRiserWithAndWithoutRings) {
  open("eng");
  choose("Optstack");
  EXPECT_EQ(text("trundo"), "0.0");
  EXPECT_EQ(lbl("Label13"), "Hot   YIELD   stress  Sy: ");
  enter(riserEng());
  choose("Option4");
  EXPECT_EQ(lbl("bracknum"), "4");
  press("Cmdcalc");
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label143"), " 1.0816 e+5");
  EXPECT_EQ(lbl("Label155"), " 5.7252 e+4");
  EXPECT_EQ(lbl("Label114"), " 2. e+4");
  EXPECT_EQ(lbl("Label115"), "0.00");
  EXPECT_EQ(lbl("Label162"), "One or more calculated stresses is excessive.");
  EXPECT_EQ(colour("Label143"), kit::kRed);
  EXPECT_EQ(colour("Label142"), kit::kBlue);
  type("thk2", "0.5");
  EXPECT_EQ(lbl("Label80"), "RING STIFFENER PLATES NOT DEFINED.");
  EXPECT_FALSE(shown("Frame6"));
  EXPECT_EQ(lbl("Label155"), "");
  type("dimc", "4");
  EXPECT_EQ(lbl("Label80"), "DESIGN INCLUDES RING STIFFENER PLATES");
  press("Cmdcalc");
  EXPECT_EQ(lbl("Label155"), " 1.3361 e+3");
  EXPECT_EQ(lbl("Label111"), " 2. e+0");
  EXPECT_EQ(lbl("Label162"), "All calculated stresses are acceptable.");
  EXPECT_EQ(colour("Label143"), kit::kBlue);
  EXPECT_EQ(colour("Label162"), kit::kBlue);
  // Back to the trunnion: the riser load stays, the riser dimensions reset.
  choose("Opttrun");
  EXPECT_EQ(text("vertfor"), "20000");
  EXPECT_EQ(text("dima"), "0.0");
  EXPECT_FALSE(shown("Frame6"));
}

// A screen reader running before Execute is told each verdict and the weld
// leg warning as they appear beside the results, at each Execute, the
// failing verdict first (the global one stands right of the local one); an
// edit that hides them says nothing.
TEST_F(SupportWindow, VerdictsAndTheWeldLegWarningAreSaidAtEachExecute) {
  const Entries weldOver{{"pipedo", "323.85"}, {"Pipewt", "17.48"}, {"pipeca", "1.5"}, {"pres", "15"},
                         {"allstr", "138"},    {"trundo", "168.3"}, {"trunwt", "7.11"}, {"trunlen", "600"},
                         {"ffl", "20000"},     {"ffc", "12000"},    {"ffa", "4000"},    {"tr", "0"},
                         {"lw", "5"}};
  const struct {
    const char* what;
    const char* units;
    bool riser;
    Entries entries;
    QStringList said;
  } cases[] = {
      {"SI trunnion, local stress over", "si", false, trunnionSi(),
       {"Local stress excessive.", "Global stress acceptable."}},
      {"SI trunnion, its weld over", "si", false, weldOver, {"Global stress excessive.", "Local stress acceptable."}},
      {"English trunnion, weld leg past its pad", "eng", false, trunnionEng(),
       {"Local stress acceptable.", "Global stress acceptable.", supports::kPadEdgeNotChecked,
        "Warning !!! Weld leg length is greater than the pad thickness.", supports::kPadWeldNotChecked}},
      {"English riser", "eng", true, riserEng(), {"One or more calculated stresses is excessive."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.units);
    if (c.riser) choose("Optstack");
    enter(c.entries);
    if (c.riser) choose("Option4");
    testkit::ScreenReader reader(w);
    reader.told();  // what the typing showed
    testkit::expectToldAtEachRun(reader, [this] { press("Cmdcalc"); }, c.said);
    EXPECT_TRUE(testkit::messages().empty());
    type("pres", "10");
    EXPECT_TRUE(reader.told().isEmpty());
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// A negative Fv is taken by its size (the same stresses in magnitude) and the
// window says that it acts upward while the box holds it.
TEST_F(SupportWindow, NegativeRiserLoadIsSaidToActUpwardPictures) {
  open("eng");
  choose("Optstack");
  enter(riserEng());
  choose("Option4");
  EXPECT_FALSE(shown("upwardnote"));
  press("Cmdcalc");
  const QString hanger = lbl("Label143");
  type("vertfor", "-20000");
  EXPECT_TRUE(shown("upwardnote"));
  EXPECT_EQ(lbl("upwardnote"), "Fv is negative: the load acts upward.");
  // Heard as it reads.
  QLabel* note = kit::control<QLabel>(w, "upwardnote");
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(note)->text(QAccessible::Name).contains(note->text()));
  press("Cmdcalc");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_TRUE(shown("Frame6"));
  EXPECT_TRUE(shown("upwardnote"));
  // Every ring stress changes sign; the minus stands against the digits.
  EXPECT_EQ(lbl("Label143"), QStringLiteral(" -") + hanger.trimmed());
  EXPECT_EQ(lbl("Label162"), "One or more calculated stresses is excessive.");
  // The failing verdict and values read on the grey window (WCAG 1.4.3).
  EXPECT_EQ(colour("Label162"), kit::kRed);
  EXPECT_TRUE(testkit::faintColours(w).isEmpty()) << testkit::faintColours(w).join('\n').toStdString();
  testkit::savePng(w, QStringLiteral("supports_riser_upward_eng"));
  EXPECT_TRUE(testkit::unreadableCaptions(w).isEmpty()) << testkit::unreadableCaptions(w).join(", ").toStdString();
  type("vertfor", "20000");
  EXPECT_FALSE(shown("upwardnote"));
  type("vertfor", "-1");
  press("Cmdclear");
  EXPECT_FALSE(shown("upwardnote"));
}

TEST_F(SupportWindow, RiserWithoutPointsIsRefusedWithoutFocus) {
  open("si");
  choose("Optstack");
  enter(riserSi());
  press("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Number of support points is not defined.");
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_FALSE(shown("Frame6"));
  choose("Option6");
  press("Cmdcalc");
  EXPECT_EQ(lbl("Label158"), " 6.6667 e+1");
  // Clear deselects the options but keeps the count; Execute is refused again.
  press("Cmdclear");
  EXPECT_EQ(lbl("bracknum"), "6");
  enter(riserSi());
  testkit::resetMessages();
  press("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Number of support points is not defined.");
}

// The trunnion takes the pipe's hot allowable Sh, the riser its hot yield
// Sy: no factor makes the one the other, so a value typed for one kind is
// emptied with the word when the other is chosen, never taken as it.
TEST_F(SupportWindow, AnAllowableTypedForTheTrunnionIsNeverTakenAsTheRisersYield) {
  open("si");
  type("allstr", "138");
  testkit::resetMessages();
  choose("Optstack");
  EXPECT_EQ(text("allstr"), "");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0],
            "Hot YIELD stress Sy is now a hot yield stress Sy (MPa). No exact factor converts the 138 typed as a hot "
            "allowable stress Sh (MPa): it has been emptied. Type it as a hot yield stress Sy (MPa).");
  type("allstr", "250");
  testkit::resetMessages();
  choose("Opttrun");
  EXPECT_EQ(text("allstr"), "");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("Hot allowable stress Sh is now a hot allowable stress Sh (MPa).")) << texts()[0].toStdString();
}

// Converted by exact factors (323.85 mm = 12.75 in, 150 mm = 5.90551 in,
// 200 MPa = 29,007.6 psi at the stress table's 145.038 psi/MPa), never
// relabelled; the titles, kind and count stand.
TEST_F(SupportWindow, UnitsChangeConvertsInputsAndKeepsTitlesKindTickAndCount) {
  open("si");
  choose("Optstack");
  enter(riserSi());
  choose("Option8");
  kit::control<QLabel>(w, "title1")->setText(QStringLiteral("Unit 4"));
  choose("Opteng");
  EXPECT_EQ(text("pipedo"), "12.75");
  EXPECT_EQ(text("dima"), "5.90551");
  EXPECT_EQ(text("allstr"), "29007.6");
  EXPECT_EQ(text("trundo"), "0");
  EXPECT_EQ(lbl("title1"), "Unit 4");
  EXPECT_TRUE(chosen("Optstack"));
  EXPECT_TRUE(chosen("Option8"));
  EXPECT_EQ(lbl("bracknum"), "8");
  EXPECT_EQ(lbl("Label100"), "lbf.");
  EXPECT_EQ(lbl("Label108"), "(psi)");
}

TEST_F(SupportWindow, UntickingMillToleranceEmptiesAndDisablesBoth) {
  open("si");
  type("pipemt", "12.5");
  type("trunmt", "10");
  choose("Check1");
  EXPECT_EQ(text("pipemt"), "");
  EXPECT_EQ(text("trunmt"), "");
  EXPECT_FALSE(enabled("pipemt"));
  EXPECT_FALSE(enabled("Label21"));
  choose("Check1");
  EXPECT_TRUE(enabled("trunmt"));
  EXPECT_EQ(text("trunmt"), "");
}

// Every kind of entry a user can type ends in a message or a result, never a
// hang and never Inf or NaN on screen.
struct Entry {
  const char* box;
  const char* typed;
  const char* message;  // "" : a result
  const char* focus;  // "": a result out of range, no box to blame
};
void PrintTo(const Entry& e, std::ostream* os) { *os << e.box << " = '" << e.typed << "'"; }

class TrunnionEntry : public SupportWindow, public testing::WithParamInterface<Entry> {};

TEST_P(TrunnionEntry, EndsInAMessageOrAResult) {
  const Entry& e = GetParam();
  open("eng");
  enter(trunnionEng());
  testkit::resetMessages();
  type(e.box, QString::fromLatin1(e.typed));
  const bool letters = QString::fromLatin1(e.typed).contains(QLatin1Char('x'));
  if (letters) {
    ASSERT_FALSE(texts().empty());
    // Named with the band the box takes.
    const QString named = QStringLiteral("Invalid Data Entry - %1 (").arg(kit::fieldCaption(box(e.box)));
    EXPECT_TRUE(texts()[0].startsWith(named) && texts()[0].endsWith(QLatin1String(").")))
        << texts()[0].toStdString();
    EXPECT_EQ(text(e.box), QString::fromLatin1(e.typed).section(QLatin1Char('x'), 0, 0));
  }
  testkit::resetMessages();
  press("Cmdcalc");
  if (*e.message) {
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], e.message);
    if (*e.focus) EXPECT_EQ(focused(), e.focus);
    EXPECT_FALSE(printable());
  } else {
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(printable());
  }
  expectNoInfOrNaN();
}

// A mill tolerance typed as a fraction of its percent.
const char* const kPipeTolFraction =
    "Fatal Error - Mill Tolerance: value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: "
    "12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.";
const char* const kTrunnionTolFraction =
    "Fatal Error - Trunnion Data Mill Tolerance: value out of range (0, or 0.25 <= value <= 50). The tolerance is "
    "in percent: 12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.";

INSTANTIATE_TEST_SUITE_P(
    Table, TrunnionEntry,
    testing::Values(Entry{"pipedo", "1x", "Trunnion is a larger diameter than the pipe !!!", "pipedo"}, Entry{"pipedo", "", "Fatal Error - Parent Pipe Outside dia. Dp: enter a value greater than 0.", "pipedo"},
                    Entry{"pipedo", "0", "Fatal Error - Parent Pipe Outside dia. Dp: enter a value greater than 0.", "pipedo"},
                    // A minus sign is refused at its key: the case runs as it stood.
                    Entry{"pipedo", "-10", "", ""},
                    // Too large to calculate with, and far past the band: the
                    // band says what the box takes.
                    Entry{"pipedo", "1e308", "Fatal Error - Parent Pipe Outside dia. Dp: value out of range (0.0393701 <= value <= 196.85 in.).", "pipedo"},
                    Entry{"Pipewt", "5.375", "Fatal Error - Wall thk. Tp: the wall must be less than half the outside diameter.", "Pipewt"},
                    Entry{"pipeca", "-1", "", ""}, Entry{"pipeca", "0.6", "Fatal Error - Corrosion Allowance: the corrosion allowance must be less than the pipe wall left after its mill tolerance.", "pipeca"},
                    // Past the bands: refused naming the box, the cursor in it.
                    Entry{"allstr", "1e308",
                          "Fatal Error - Hot allowable stress Sh: value out of range (145.038 <= value <= 55114.4 psi).",
                          "allstr"},
                    // Sh is a code allowable: typed ten times over (200,000
                    // for 20,000 psi) it turned "Local stress excessive."
                    // into "acceptable"; 48.3 ksi, 5 ksi and the printed
                    // top are calculated.
                    Entry{"allstr", "200000",
                          "Fatal Error - Hot allowable stress Sh: value out of range (145.038 <= value <= 55114.4 psi).",
                          "allstr"},
                    Entry{"allstr", "55114.4", "", ""}, Entry{"allstr", "48300", "", ""},
                    Entry{"allstr", "5000", "", ""},
                    // Below full vacuum; a vacuum itself is a case.
                    Entry{"pres", "-300",
                          "Fatal Error - Design Pressure P: value out of range (-14.696 <= value <= 101526 psi).",
                          "pres"},
                    Entry{"pres", "-14.6", "", ""},
                    Entry{"pres", "1e308",
                          "Fatal Error - Design Pressure P: value out of range (-14.696 <= value <= 101526 psi).",
                          "pres"},
                    Entry{"trunwt", "2.25", "Fatal Error - Wall thk. Tt: the wall must be less than half the outside diameter.", "trunwt"},
                    Entry{"trunmt", "100", "Fatal Error - Trunnion Data Mill Tolerance: the mill tolerance must be less than 100 %.", "trunmt"},
                    // A load is a magnitude: its minus sign is refused at its key.
                    Entry{"ffl", "-1", "", ""},
                    Entry{"ffc", "3e9",
                          "Fatal Error - Circumferential FC: value out of range (0 <= value <= 449640 lbf).", "ffc"},
                    // 100 % of the wall is named as the tolerance, not as the allowance.
                    Entry{"pipemt", "100", "Fatal Error - Mill Tolerance: the mill tolerance must be less than 100 %.",
                          "pipemt"},
                    Entry{"ffl", "1e308", "Fatal Error - Applied Loads: Longitudinal FL: value out of range (0 <= value <= 449640 lbf).", "ffl"},
                    // The weld checks are of the attachment weld: its band
                    // holds no "0: none", and 0 is refused as missing.
                    Entry{"lw", "0", "Fatal Error - Attachment weld leg Lw: enter a value greater than 0.", "lw"},
                    Entry{"lw", "0.05", "Fatal Error - Attachment weld leg Lw: value out of range (0.0787402 <= value <= 1.9685 in.).", "lw"},
                    Entry{"lw", "1e308", "Fatal Error - Attachment weld leg Lw: value out of range (0.0787402 <= value <= 1.9685 in.).", "lw"},
                    // Mill tolerances are in percent: a fraction typed for
                    // one (0.125 for 12.5 %, 0.2 for 20 %) is refused saying
                    // so; 0 is none, and whole percents and a plate pipe's
                    // under 1 % are taken.
                    Entry{"pipemt", "0.125", kPipeTolFraction, "pipemt"},
                    Entry{"trunmt", "0.125", kTrunnionTolFraction, "trunmt"},
                    Entry{"pipemt", "0.2", kPipeTolFraction, "pipemt"},
                    Entry{"pipemt", "0", "", ""}, Entry{"pipemt", "8", "", ""}, Entry{"trunmt", "0", "", ""},
                    Entry{"pipemt", "0.5", "", ""}, Entry{"trunmt", "0.75", "", ""},
                    Entry{"trunmt", "10", "", ""},
                    Entry{"trundo", "10.76", "Trunnion is a larger diameter than the pipe !!!", "trundo"},
                    Entry{"trundo", "10.75", "", ""}, Entry{"tr", "", "", ""}));

class RiserEntry : public SupportWindow, public testing::WithParamInterface<Entry> {};

TEST_P(RiserEntry, EndsInAMessageOrAResult) {
  const Entry& e = GetParam();
  open("si");
  choose("Optstack");
  enter(riserSi());
  choose("Option4");
  type(e.box, QString::fromLatin1(e.typed));
  testkit::resetMessages();
  press("Cmdcalc");
  if (*e.message) {
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], e.message);
    if (*e.focus) EXPECT_EQ(focused(), e.focus);
    EXPECT_FALSE(shown("Frame6"));
  } else {
    EXPECT_TRUE(texts().empty());
    EXPECT_TRUE(shown("Frame6"));
  }
  expectNoInfOrNaN();
}

INSTANTIATE_TEST_SUITE_P(
    Table, RiserEntry,
    testing::Values(Entry{"dima", "", "Fatal Error - Dimn. pipe wall to support point A: enter a value greater than 0.", "dima"},
                    Entry{"dimb", "-1", "", ""},
                    Entry{"thk1", "0", "Fatal Error - Thickness of Vertical Plate T1: enter a value greater than 0.", "thk1"},
                    // The minus sign is refused at its key and the digits after
                    // it land after the 100 mm and 12 mm standing there: a
                    // 100.1 m ring or a 1.2 m plate no riser has.
                    Entry{"dimc", "-100", "Fatal Error - Radial Width of ring C: value out of range (0, or 1 <= value <= 10000 mm).",
                          "dimc"},
                    Entry{"thk2", "-12",
                          "Fatal Error - Thickness of each stiffener ring T2: value out of range (0, or 3 <= value <= 300 mm).",
                          "thk2"},
                    // Typed last, a real allowance is named, with the wall it leaves too thin.
                    Entry{"pipeca", "9", "Fatal Error - Corrosion Allowance: the wall left after its mill tolerance must be greater than the corrosion allowance.", "pipeca"},
                    // The wall typed a tenth (0.9525 for 9.525 mm) is named, not the allowance.
                    Entry{"Pipewt", "0.9525", "Fatal Error - Wall thk. Tp: the wall left after its mill tolerance must be greater than the corrosion allowance.", "Pipewt"},
                    // An allowance past any real one (1.5875 mm typed ten times over) is named.
                    Entry{"pipeca", "15.875", "Fatal Error - Corrosion Allowance: the corrosion allowance must be less than the pipe wall left after its mill tolerance.", "pipeca"},
                    Entry{"vertfor", "1e308", "Fatal Error - Net vertical load on all points Fv: value out of range (-10000 <= value <= 10000 kN).", "vertfor"}, Entry{"vertfor", "-90", "", ""},
                    Entry{"vertfor", "0", "", ""}, Entry{"pres", "", "", ""},
                    Entry{"pipemt", "150", "Fatal Error - Mill Tolerance: the mill tolerance must be less than 100 %.",
                          "pipemt"},
                    Entry{"dima", "1e308",
                          "Fatal Error - Dimn. pipe wall to support point A: value out of range (0, or 1 <= value <= "
                          "10000 mm).",
                          "dima"},
                    Entry{"pres", "1e300",
                          "Fatal Error - Design Pressure P: value out of range (-1.01325 <= value <= 7000 bar).",
                          "pres"},
                    Entry{"pres", "-1", "", ""},
                    // The riser's box holds the yield Sy, a strength: a
                    // quenched and tempered plate's 1,100 MPa is calculated.
                    Entry{"allstr", "1100", "", ""},
                    Entry{"allstr", "1301",
                          "Fatal Error - Hot YIELD stress Sy: value out of range (1 <= value <= 1300 MPa).", "allstr"},
                    // 200 MPa typed ten times over.
                    Entry{"allstr", "2000",
                          "Fatal Error - Hot YIELD stress Sy: value out of range (1 <= value <= 1300 MPa).", "allstr"}));

// Of boxes weighed against each other, the one typed last is named and takes
// the cursor, in either order: the slip is most likely in the value just
// typed (a diameter of 0.6 in. typed after its wall is the diameter's slip).
TEST_F(SupportWindow, AConflictNamesTheBoxTypedLast) {
  const char* noBore = ": the wall must be less than half the outside diameter.";
  const char* noWall = ": the wall left after its mill tolerance must be greater than the corrosion allowance.";
  const std::string larger = "Trunnion is a larger diameter than the pipe !!!";
  const struct {
    const char* kind;  // over the golden English trunnion or riser
    Entries typed;     // in this order
    std::string message;
    const char* focus;
  } cases[] = {
      {"Opttrun", {{"Pipewt", "0.365"}, {"pipedo", "0.6"}}, std::string("Fatal Error - Parent Pipe Outside dia. Dp") + noBore,
       "pipedo"},
      {"Opttrun", {{"pipedo", "0.6"}, {"Pipewt", "0.365"}}, std::string("Fatal Error - Wall thk. Tp") + noBore, "Pipewt"},
      {"Opttrun", {{"trundo", "9"}, {"pipedo", "8.625"}}, larger, "pipedo"},
      {"Opttrun", {{"pipedo", "8.625"}, {"trundo", "9"}}, larger, "trundo"},
      {"Opttrun", {{"trunwt", "2.25"}, {"trundo", "4.4"}}, std::string("Fatal Error - Trunnion: Outside dia. Dt") + noBore,
       "trundo"},
      {"Opttrun", {{"trundo", "4.4"}, {"trunwt", "2.25"}}, std::string("Fatal Error - Wall thk. Tt") + noBore, "trunwt"},
      {"Optstack", {{"pipeca", "0.33"}, {"Pipewt", "0.375"}}, std::string("Fatal Error - Wall thk. Tp") + noWall, "Pipewt"},
      {"Optstack", {{"Pipewt", "0.375"}, {"pipeca", "0.33"}}, std::string("Fatal Error - Corrosion Allowance") + noWall,
       "pipeca"},
      {"Optstack", {{"pipeca", "0.33"}, {"pipemt", "12.5"}}, std::string("Fatal Error - Mill Tolerance") + noWall, "pipemt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.back().first);
    open("eng");
    const bool riser = QLatin1String(c.kind) == QLatin1String("Optstack");
    if (riser) choose("Optstack");
    enter(riser ? riserEng() : trunnionEng());
    if (riser) choose("Option4");
    enter(c.typed);
    // Execute, the message read and answered, the cursor in the box.
    testkit::activate(w);
    EXPECT_EQ(testkit::expectRefusalFocus(kit::control<QPushButton>(w, "Cmdcalc"), box(c.focus)).toStdString(),
              c.message);
    EXPECT_FALSE(printable());
    kit::Forms::unload(w);
    testkit::flushDeletes();
    testkit::resetMessages();
  }
}

// The trunnion loads are magnitudes: a minus sign typed into one is refused
// at its key naming the box and the band it takes, from 0, in the units in
// force; Execute states the same band.
TEST_F(SupportWindow, TrunnionLoadsPrintTheBandFromZeroTheyTake) {
  struct Case {
    const char *units, *box, *key, *execute;
  };
  const Case cases[] = {
      {"eng", "ffl", "Invalid (-ve) Data Entry - Applied Loads: Longitudinal FL (0 <= value <= 449640 lbf).",
       "Fatal Error - Applied Loads: Longitudinal FL: value out of range (0 <= value <= 449640 lbf)."},
      {"si", "ffa", "Invalid (-ve) Data Entry - Axial (direct) FA (0 <= value <= 2000000 N).",
       "Fatal Error - Axial (direct) FA: value out of range (0 <= value <= 2000000 N)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    open(c.units);
    enter(QString::fromLatin1(c.units) == "si" ? trunnionSi() : trunnionEng());
    const QString before = text(c.box);
    testkit::resetMessages();
    type(c.box, QStringLiteral("-"));
    ASSERT_FALSE(texts().empty());
    EXPECT_EQ(texts()[0], c.key);
    EXPECT_EQ(text(c.box), before);
    type(c.box, QStringLiteral("2e9"));
    testkit::resetMessages();
    press("Cmdcalc");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], c.execute);
    EXPECT_EQ(focused(), c.box);
    EXPECT_FALSE(printable());
    expectNoInfOrNaN();
    kit::Forms::unloadAll();
  }
}

// The box's band follows what it holds: back from the riser (a yield) to the
// trunnion, Sh is an allowable again and ten times over is refused.
TEST_F(SupportWindow, TheTrunnionAllowableBandReturnsAfterTheRiser) {
  open("eng");
  choose("Optstack");
  choose("Opttrun");
  enter(trunnionEng());
  type("allstr", QStringLiteral("200000"));
  testkit::resetMessages();
  press("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Fatal Error - Hot allowable stress Sh: value out of range (145.038 <= value <= 55114.4 psi).");
  EXPECT_EQ(focused(), "allstr");
  EXPECT_FALSE(printable());
}

TEST_F(SupportWindow, PartialEntriesPassAndLettersAreRefusedAtTheirKey) {
  open("si");
  // The pressure takes a vacuum: its minus sign stands.
  for (const char* partial : {"-", ".", "-."}) {
    type("pres", QString::fromLatin1(partial));
    EXPECT_TRUE(texts().empty()) << partial;
  }
  type("pipedo", QStringLiteral("."));
  EXPECT_TRUE(texts().empty());
  type("pipedo", QStringLiteral("12"));
  QTest::keyClicks(box("pipedo"), QStringLiteral("a"));
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Invalid Data Entry - Parent Pipe Outside dia. Dp (1 <= value <= 5000 mm).");
  EXPECT_EQ(text("pipedo"), "12");
  type("pipedo", QStringLiteral("1e3"));
  EXPECT_EQ(text("pipedo"), "1e3");
}

TEST_F(SupportWindow, QuitAsksAndCancelKeepsEverything) {
  open("si");
  enter(trunnionSi());
  press("Cmdcalc");
  press("calc");
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Are you sure you want to quit ?   All unsaved data will be lost.");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Supports")));
  EXPECT_EQ(text("pipedo"), "273.05");
  EXPECT_TRUE(printable());
  w->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Supports")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
}

}  // namespace

namespace {

// A standard size picked for the pipe (SI: mm) and for the trunnion (English:
// inches) lands in its two boxes and makes any results stale.
TEST_F(SupportWindow, PickedSizesLandInTheirBoxesInTheUnitsInForce) {
  auto pickRow = [](double od, double wall) {
    auto* picker = kit::Forms::find(QStringLiteral("pipedata"));
    ASSERT_NE(picker, nullptr);
    auto* list = kit::control<QListWidget>(picker, "pipelist");
    for (int i = 0; i < list->count(); ++i) {
      const QString row = list->item(i)->text();
      if (kit::Val(row.mid(20, 12)) == od && kit::Val(row.right(7)) == wall) {
        testkit::clickRow(list, i);
        return;
      }
    }
    FAIL() << "no standard pipe " << od << " x " << wall;
  };
  open("si");
  enter(trunnionSi());
  press("Cmdcalc");
  ASSERT_TRUE(printable());
  press("Command1");
  pickRow(10.75, 0.365);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_DOUBLE_EQ(kit::Val(text("pipedo")), 273.05);
  EXPECT_DOUBLE_EQ(kit::Val(text("Pipewt")), 9.271);
  EXPECT_FALSE(printable());
  choose("Opteng");
  press("Command2");
  pickRow(4.5, 0.237);
  EXPECT_DOUBLE_EQ(kit::Val(text("trundo")), 4.5);
  EXPECT_DOUBLE_EQ(kit::Val(text("trunwt")), 0.237);
}

// A double click on a row of the pipe picker lying over "Stack Support":
// the first press takes the row and closes the picker; the rest of the
// double click, delivered where the window system delivers it (to the
// support window now under the point), chooses nothing there and the
// trunnion values typed stay.
TEST_F(SupportWindow, DoubleClickedPipeRowOverStackSupportTakesTheRowOnly) {
  open("eng");
  enter({{"trundo", "4.5"}, {"trunwt", "0.237"}, {"trunlen", "10"}, {"ffl", "1000"}});
  press("Command1");
  auto* picker = kit::Forms::find(QStringLiteral("pipedata"));
  ASSERT_NE(picker, nullptr);
  auto* list = kit::control<QListWidget>(picker, "pipelist");
  auto* stack = kit::control<QWidget>(w, "Optstack");
  const QPoint over = stack->mapToGlobal(QPoint(8, stack->height() / 2));
  // The picker moved so that the fourth row (NPS 1 STD) lies over the option.
  picker->move(picker->pos() + over - testkit::rowCentreGlobal(list, 3));
  ASSERT_EQ(testkit::rowCentreGlobal(list, 3), over);
  testkit::doubleClickAsWindowSystem(picker, over);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  // ASME B36.10M: NPS 1 STD is 1.315 in. outside, 0.133 in. wall.
  EXPECT_EQ(text("pipedo"), "1.315");
  EXPECT_EQ(text("Pipewt"), "0.133");
  EXPECT_TRUE(chosen("Opttrun"));
  EXPECT_FALSE(chosen("Optstack"));
  EXPECT_EQ((QStringList{text("trundo"), text("trunwt"), text("trunlen"), text("ffl")}),
            (QStringList{"4.5", "0.237", "10", "1000"}));
}

// Resizing the window closes the calculator and the file manager.
TEST_F(SupportWindow, ResizeClosesCalculatorAndFileManager) {
  open("si");
  press("calc");
  press("calc");  // a second press while it shows does nothing
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  press("Cmdread");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Filemanager")));
  w->resize(w->width() - 40, w->height() - 40);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Filemanager")));
  press("calc");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  w->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
}

// Every numeric box of the golden trunnions and risers typed at a tenth, ten
// times and a thousand times its worked value: where no real support has the
// value Execute refuses it naming the box; where one has it the band takes it.
using testkit::kNowhere;
using testkit::kTenth;
using testkit::kTenTimes;
using testkit::kThousandTimes;
const testkit::SlipRow kSupportPipeSlipRows[] = {
    {"pipedo", kTenth | kTenTimes, "27 mm NPS 3/4; 2.7 m large-bore pipe; no pipe of 273 m"},
    {"Pipewt", kTenth | kTenTimes, "0.9 mm thin tube; 93 mm heavy wall; 9.3 m is more than half the diameter"},
    {"pipeca", kTenth, "0.15 mm; 15 mm is no corrosion allowance of a real design"},
    {"pipemt", kTenth, "1.25 % plate tolerance; 125 % is more than the wall"},
    {"pres", kTenth | kTenTimes, "2 bar; 200 bar; no design at 20,000 bar"},
};
const testkit::SlipRow kSupportTrunnionSlipRows[] = {
    {"allstr", kTenth, "12 MPa: allowables in the creep range"},
    {"trundo", kTenth | kTenTimes, "11 mm a NPS 1/4 stub; 1.1 m large-bore trunnions; 114 m is larger than the pipe", "Trunnion is a larger diameter"},
    {"trunwt", kTenth | kTenTimes, "0.6 mm thin tube; 60 mm heavy wall"},
    {"trunmt", kTenth, "1.25 %; 125 % is more than the wall"},
    {"trunlen", kTenth | kTenTimes, "25 mm stubs; 2.5 m dummy legs; no trunnion of 250 m"},
    {"ffl", kTenth | kTenTimes, "800 N; 80 kN; 8 MN is more than any trunnion carries"},
    {"ffc", kTenth | kTenTimes, "600 N; 60 kN; 6 MN is more than any trunnion carries"},
    {"ffa", kTenth | kTenTimes, "300 N; 30 kN; 3 MN is more than any trunnion carries"},
    {"tr", kTenTimes, "2.5 in. pads of heavy-wall pipe; no pad of 0.025 in."},
    {"lw", kNowhere, "fillet weld legs 3 to 50 mm"},
};
const testkit::SlipRow kSupportRiserSlipRows[] = {
    {"allstr", kTenth, "20 MPa (3 ksi): annealed aluminium near 200 C; no plate yields at 2,000 MPa"},
    {"dima", kTenth | kTenTimes, "15 mm; 1.5 m brackets of large stacks; none at 150 m"},
    {"dimb", kTenth | kTenTimes, "25 mm; 2.5 m plates; none at 250 m"},
    {"dimc", kTenth | kTenTimes, "10 mm; 1 m rings; none at 100 m"},
    {"thk1", kTenTimes, "100 mm plates; no support plate of 1 mm"},
    {"thk2", kTenTimes, "120 mm rings; no ring of 1.2 mm"},
    {"vertfor", kTenth | kTenTimes, "9 kN; 900 kN stacks; 90 MN is more than any stack weighs"},
};

struct SupportSlipCase {
  const char* name;
  const char* units;
  bool riser;
};

class SupportSlips : public SupportWindow, public testing::WithParamInterface<SupportSlipCase> {};

TEST_P(SupportSlips, SlipsOfTheGoldenSupportAreRefusedWhereNoRealDesignLies) {
  const SupportSlipCase& c = GetParam();
  const bool si = QLatin1String(c.units) == QLatin1String("si");
  open(c.units);
  if (c.riser) {
    choose("Optstack");
    choose("Option4");
  }
  const Entries worked = c.riser ? (si ? riserSi() : riserEng()) : (si ? trunnionSi() : trunnionEng());
  std::vector<testkit::SlipRow> rows(std::begin(kSupportPipeSlipRows), std::end(kSupportPipeSlipRows));
  if (c.riser)
    rows.insert(rows.end(), std::begin(kSupportRiserSlipRows), std::end(kSupportRiserSlipRows));
  else
    rows.insert(rows.end(), std::begin(kSupportTrunnionSlipRows), std::end(kSupportTrunnionSlipRows));
  // Only the boxes the worked case fills.
  std::erase_if(rows, [&worked](const testkit::SlipRow& r) {
    return std::none_of(worked.begin(), worked.end(), [&r](const auto& e) {
      return QLatin1String(e.first) == QLatin1String(r.field) && kit::Val(QString::fromLatin1(e.second)) != 0;
    });
  });
  {
    const testkit::SlipCase slips{w, si, [this, &worked] { enter(worked); }, [this] { press("Cmdcalc"); }};
    testkit::checkSlips(slips, rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SupportSlips,
                         testing::Values(SupportSlipCase{"trunnion_si", "si", false},
                                         SupportSlipCase{"trunnion_english", "eng", false},
                                         SupportSlipCase{"riser_si", "si", true},
                                         SupportSlipCase{"riser_english", "eng", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The English golden trunnion with a creep-range hot allowable, Sh =
// 8,700 psi: "Local stress excessive."; typed 87,000 psi it read
// "acceptable.". Sh ten times over is refused naming the box (no table lists
// an allowable above 55 ksi); its tenth, 870 psi, is a real allowable near
// 1,500 deg F and is taken.
TEST_F(SupportWindow, ACreepRangeAllowableTypedTenTimesOverIsRefused) {
  open("eng");
  Entries worked = trunnionEng();
  for (auto& [box, value] : worked)
    if (QLatin1String(box) == QLatin1String("allstr")) value = "8700";
  enter(worked);
  testkit::resetMessages();
  press("Cmdcalc");
  EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(lbl("lblsummary1"), "Local stress excessive.");
  std::vector<testkit::SlipRow> rows(std::begin(kSupportPipeSlipRows), std::end(kSupportPipeSlipRows));
  rows.insert(rows.end(), std::begin(kSupportTrunnionSlipRows), std::end(kSupportTrunnionSlipRows));
  for (testkit::SlipRow& r : rows)
    if (QLatin1String(r.field) == QLatin1String("allstr"))
      r = {"allstr", kTenth, "870 psi: allowables near 1,500 deg F; no allowable of 87,000 psi"};
  std::erase_if(rows, [&worked](const testkit::SlipRow& r) {
    return std::none_of(worked.begin(), worked.end(), [&r](const auto& e) {
      return QLatin1String(e.first) == QLatin1String(r.field) && kit::Val(QString::fromLatin1(e.second)) != 0;
    });
  });
  {
    const testkit::SlipCase slips{w, false, [this, &worked] { enter(worked); }, [this] { press("Cmdcalc"); }};
    testkit::checkSlips(slips, rows);
  }
}

// The real extremes the tightened bands still take.
struct SupportExtreme {
  const char* units;
  bool riser;
  const char* box;
  const char* text;
  const char* what;
};
const SupportExtreme kSupportExtremes[] = {
    {"eng", false, "pipedo", "60", "NPS 60"},
    {"si", false, "pipedo", "4000", "a 4 m water main"},
    {"eng", false, "trundo", "48", "an NPS 48 trunnion"},
    {"si", false, "trunlen", "6000", "a 6 m dummy leg"},
    {"eng", false, "tr", "0.125", "a 1/8 in. pad"},
    {"si", false, "tr", "0", "no pad"},
    {"si", false, "lw", "3", "the smallest fillet"},
    {"eng", false, "lw", "1", "a 1 in. leg"},
    {"eng", false, "ffl", "330000", "1.47 MN on an NPS 48 riser's base trunnion"},
    {"si", false, "allstr", "333", "EN 13480-3 f of super duplex tube"},
    {"eng", false, "allstr", "40000", "B31.3 Table A-1's Alloy 625"},
    {"si", false, "ffa", "2000000", "2 MN"},
    {"si", true, "allstr", "827", "X120 line pipe"},
    {"eng", true, "allstr", "150000", "Alloy 718 (1,034 MPa)"},
    {"si", true, "allstr", "20", "annealed aluminium near 200 C"},
    {"si", true, "thk1", "3.175", "1/8 in. plate"},
    {"si", true, "thk2", "150", "a ring of the largest stacks"},
    {"si", true, "dimc", "2500", "a large stack's ring"},
    {"si", true, "vertfor", "-9800", "1,000 t lifting"},
    {"eng", true, "vertfor", "2200000", "1,000 t"},
};

TEST_F(SupportWindow, TightenedBandsTakeTheRealExtremes) {
  for (const SupportExtreme& x : kSupportExtremes) {
    SCOPED_TRACE(std::string(x.units) + " " + x.box + " = " + x.text + " (" + x.what + ")");
    open(x.units);
    choose(QLatin1String(x.units) == QLatin1String("si") ? "Optsi" : "Opteng");
    choose(x.riser ? "Optstack" : "Opttrun");
    type(x.box, QString::fromLatin1(x.text));
    const auto refused = kit::checkFieldRange(box(x.box), QLatin1String(x.units) == QLatin1String("si"));
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
}

}  // namespace
// Inputs at the ends of their bands are accepted, and what they give fits its
// caption: a value too wide for the fixed pattern takes a shorter scientific
// one (trunnion stresses of 123031812617.9, riser stresses of
// " -1.9835 e+18" were cut off).
TEST_F(SupportWindow, ExtremeAcceptedInputsFitTheirCaptions) {
  const Entries trunnion[] = {
      {{"pres", "7000"}, {"ffl", "2000000"}, {"ffc", "2000000"}, {"ffa", "2000000"},
       {"trunlen", "10000"}, {"lw", "2"}},
      {{"pipedo", "5000"}, {"Pipewt", "0.1"}, {"pipeca", "0"}, {"pres", "7000"}, {"trundo", "1000"},
       {"trunwt", "0.1"}, {"ffl", "2000000"}, {"trunlen", "10000"}, {"lw", "2"}},
  };
  const Entries riser[] = {
      {{"pres", "7000"}, {"vertfor", "10000"}, {"dima", "10000"}, {"dimb", "1"}, {"thk2", "3"}},
      {{"pipedo", "5000"}, {"Pipewt", "0.1"}, {"pipeca", "0"}, {"pres", "-1"}, {"vertfor", "-10000"},
       {"dima", "10000"}, {"dimb", "1"}},
  };
  auto run = [this](bool stack, const Entries& extreme) {
    open("si");
    if (stack) choose("Optstack");
    enter(stack ? riserSi() : trunnionSi());
    if (stack) choose("Option2");
    enter(extreme);
    testkit::resetMessages();
    press("Cmdcalc");
    EXPECT_TRUE(texts().empty()) << (texts().empty() ? std::string() : texts()[0].toStdString());
    EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    if (!stack) {
      press("Cmdglobal");
      EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
    }
    expectNoInfOrNaN();
    TearDown();
  };
  for (const Entries& e : trunnion) run(false, e);
  for (const Entries& e : riser) run(true, e);
}

namespace {

// The riser of the worked case loaded so that its largest ring stress is a
// hair over 2/3 Sy: red, and the row shows the digits that put it over, whole
// in its caption.
TEST_F(SupportWindow, ARiserStressAHairOverItsAllowableShowsTheDigitsThatFailItPictures) {
  open("si");
  choose("Optstack");
  enter(riserSi());
  type("pres", "0");
  choose("Option4");
  const auto largest = [this] {
    const supports::StackResult r = supports::stackcalc(supports::stackInput(w->boxes(), w->choice()));
    double m = 0;
    for (double v : {r.hanger.sCt, r.hanger.sCb, r.mid.sCt, r.mid.sCb}) m = std::max(m, std::abs(v));
    return m / kit::units::kPsiPerMpa;
  };
  // The ring stresses grow with Fv: scale it to put the largest 1e-9 over.
  const double allow = 0.666667 * 200;
  const QByteArray fv = kit::generalText(90 * allow / largest() * (1 + 1e-9)).toLatin1();
  type("vertfor", fv.constData());
  press("Cmdcalc");
  ASSERT_TRUE(texts().empty()) << texts()[0].toStdString();
  ASSERT_TRUE(shown("Frame6"));
  EXPECT_EQ(lbl("Label162"), "One or more calculated stresses is excessive.");
  const double shownAllow = kit::Val(lbl("Label114"));
  bool over = false;
  for (const char* l : {"Label141", "Label143", "Label145", "Label146"}) {
    const QString t = lbl(l);
    over = over || std::abs(kit::Val(t)) > std::max(shownAllow, kit::Val(lbl("Label147")));
  }
  EXPECT_TRUE(over) << lbl("Label141").toStdString() << " " << lbl("Label143").toStdString() << " "
                    << lbl("Label114").toStdString();
  // Wider than the box's four decimals: fitted as the window is drawn.
  w->grab();
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("supports_riser_hair_over"));
}

}  // namespace
