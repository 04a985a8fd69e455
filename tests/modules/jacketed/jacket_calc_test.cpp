#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "jacketed_hand_expected.h"
#include "modules/jacketed/jacketcalc.h"
#include "modules/jacketed/jacketcaptionscalc.h"

namespace jackethand {
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }
}  // namespace jackethand

namespace {

using jacketed::Chain;
using jacketed::JacketEntry;

const QString kOut = QStringLiteral("jktpipeout");
const QString kIn = QStringLiteral("jacketpipe");

const std::pair<const char*, double JacketEntry::*> kFields[] = {
    {"jdoin", &JacketEntry::jdoin},         {"cdoin", &JacketEntry::cdoin},
    {"jthkin", &JacketEntry::jthkin},       {"cthkin", &JacketEntry::cthkin},
    {"ithkin", &JacketEntry::ithkin},       {"clthkin", &JacketEntry::clthkin},
    {"jdenin", &JacketEntry::jdenin},       {"cdenin", &JacketEntry::cdenin},
    {"idenin", &JacketEntry::idenin},       {"cldenin", &JacketEntry::cldenin},
    {"jcondenin", &JacketEntry::jcondenin}, {"ccondenin", &JacketEntry::ccondenin},
    {"emodjin", &JacketEntry::emodjin},     {"emodcin", &JacketEntry::emodcin},
    {"presinj", &JacketEntry::presinj},     {"presinc", &JacketEntry::presinc},
    {"cajin", &JacketEntry::cajin},         {"cacin", &JacketEntry::cacin},
    {"toljin", &JacketEntry::toljin},       {"tolcin", &JacketEntry::tolcin},
    {"tempjin", &JacketEntry::tempjin},     {"tempcin", &JacketEntry::tempcin},
    {"exratejin", &JacketEntry::exratejin}, {"exratecin", &JacketEntry::exratecin},
    {"ambtempin", &JacketEntry::ambtempin}, {"plthkin", &JacketEntry::plthkin},
    {"Poisin", &JacketEntry::Poisin},       {"plcain", &JacketEntry::plcain},
};

double JacketEntry::*member(const std::string& name) {
  for (const auto& [n, m] : kFields)
    if (name == n) return m;
  ADD_FAILURE() << "no field " << name;
  return &JacketEntry::jdoin;
}

using Edits = std::vector<std::pair<const char*, double>>;

JacketEntry entryOf(const std::vector<jackethand::Field>& fields, const Edits& edits = {}) {
  JacketEntry e;
  for (const auto& f : fields) e.*member(f.name) = f.value;
  for (const auto& [name, v] : edits) e.*member(name) = v;
  return e;
}

// The SI golden case: core 168.3 x 7.11 in jacket 219.1 x 8.18 mm.
JacketEntry golden(const Edits& edits = {}) { return entryOf(jackethand::cases().front().entry, edits); }

Chain chainOf(int stages) {
  return stages == 1 ? Chain::Execute1 : stages == 2 ? Chain::Execute12 : Chain::ExecuteAll;
}

// Every caption written: text present, no infinity or NaN.
void expectShowable(const kit::CaptionSheet& s) {
  for (const QString& w : s.windows())
    for (auto it = s.window(w).cbegin(); it != s.window(w).cend(); ++it) {
      if (!it->hasText) continue;
      const QString t = it->text.toLower();
      EXPECT_FALSE(t.trimmed().isEmpty() || t.contains("inf") || t.contains("nan"))
          << it.key().toStdString() << " " << t.toStdString();
    }
}

// ---- Hand calculations (hand/jacketed_cases.py) ------------------------------

class JacketHand : public testing::TestWithParam<jackethand::Case> {};

TEST_P(JacketHand, CaptionsMatchHandCalculation) {
  const jackethand::Case& c = GetParam();
  const auto r = jacketed::jacketExecute(entryOf(c.entry), c.si, chainOf(c.stages));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(r.stagesDone, c.stages);
  const auto s = jacketed::jacketCaptions(r);
  for (const auto& cap : c.captions) EXPECT_EQ(s.text(kOut, cap.label).toStdString(), cap.text) << cap.label;
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(s.text(kIn, QStringLiteral("errorcheck%1").arg(i + 1)).toStdString(), i < c.stages ? "yes" : "");
  EXPECT_EQ(s.visibleOf(kOut, "Frame1"), 1);
  EXPECT_EQ(s.visibleOf(kOut, "Frame2"), c.stages >= 2 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Frame5"), c.stages >= 2 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Label157"), c.stages >= 2 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Frame4"), c.stages >= 3 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Frame3"), 0);  // the auxiliary panel is never shown
  if (c.stages >= 2) {
    // One picture, chosen by the corroded direction.
    const bool out = s.text(kOut, "coredircor") == "core out cor";
    EXPECT_EQ(s.visibleOf(kOut, "Picture1"), out ? 1 : 0);
    EXPECT_EQ(s.visibleOf(kOut, "Picture2"), out ? 0 : 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, JacketHand, testing::ValuesIn(jackethand::cases()),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- Refusals: one message, its focus, the chain stops there ------------------

struct Refused {
  const char* name;
  Edits edits;
  Chain chain;
  const char* message;
  const char* focus;
  int stage;  // the stage that refuses
};
void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

class JacketRefused : public testing::TestWithParam<Refused> {};

TEST_P(JacketRefused, OneMessageAndNoLaterStage) {
  const Refused& c = GetParam();
  const auto r = jacketed::jacketExecute(golden(c.edits), true, c.chain);
  EXPECT_EQ(r.fatal.toStdString(), c.message);
  EXPECT_EQ(r.focus.toStdString(), c.focus);
  EXPECT_EQ(r.stagesDone, c.stage - 1);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(r.errorcheck[i].toStdString(), i + 1 < c.stage ? "yes" : i + 1 == c.stage ? "no" : "") << i;
  const auto s = jacketed::jacketCaptions(r);
  EXPECT_EQ(s.visibleOf(kOut, "Frame1"), c.stage > 1 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Frame2"), c.stage > 2 ? 1 : 0);
  EXPECT_EQ(s.visibleOf(kOut, "Frame4"), 0);
  EXPECT_EQ(s.has(kOut, "Label14"), c.stage > 1);
  EXPECT_EQ(s.has(kOut, "Label76"), c.stage > 2);
  EXPECT_FALSE(s.has(kOut, "Label151"));
}

const char* const kMissing = jacketed::kJacketMissing;
const char* const kNegative = jacketed::kJacketNegative;
const char* const kRange = jacketed::kJacketRange;
const char* const kDims = jacketed::kJacketDimensions;

INSTANTIATE_TEST_SUITE_P(
    Stage1, JacketRefused,
    testing::Values(
        // Under Execute All: stage 1's message once, nothing of stages 2 and 3.
        Refused{"EmptyJacketDiameter", {{"jdoin", 0}}, Chain::ExecuteAll, kMissing, "jdoin", 1},
        Refused{"ZeroCoreMetalDensity", {{"cdenin", 0}}, Chain::ExecuteAll, kMissing, "cdenin", 1},
        Refused{"NegativeInsulation", {{"ithkin", -1}}, Chain::Execute1, kNegative, "ithkin", 1},
        Refused{"NegativeContents", {{"ccondenin", -900}}, Chain::Execute1, kNegative, "ccondenin", 1},
        Refused{"JacketEqualsCore", {{"jdoin", 168.3}}, Chain::Execute1, kDims, "jdoin", 1},
        // Jacket bore 219.1 - 2 x 8.18 = 202.74: the core must clear it.
        Refused{"CoreLargerThanBore", {{"cdoin", 205}}, Chain::ExecuteAll, kDims, "jthkin", 1},
        Refused{"CoreTouchesBore", {{"cdoin", 202.74}}, Chain::Execute1, kDims, "jthkin", 1},
        Refused{"JacketWallHalfDiameter", {{"jthkin", 109.55}}, Chain::Execute1, jacketed::kNoBore, "jthkin", 1},
        Refused{"CoreWallHalfDiameter", {{"cthkin", 84.15}}, Chain::Execute1, jacketed::kNoBore, "cthkin", 1},
        Refused{"DiameterBeyondRange", {{"jdoin", 1e100}}, Chain::ExecuteAll, kRange, "jdoin", 1}),
    [](const auto& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Stage2, JacketRefused,
    testing::Values(
        Refused{"ZeroCoreModulus", {{"emodcin", 0}}, Chain::Execute12, kMissing, "emodcin", 2},
        Refused{"NegativeMillTolerance", {{"toljin", -1}}, Chain::Execute12, kNegative, "toljin", 2},
        // A new temperature blanks the rate, which reads 0.
        Refused{"BlankCoreRate", {{"exratecin", 0}}, Chain::ExecuteAll, jacketed::kJacketNoRate, "exratecin", 2},
        // Under vacuum a wall takes external pressure, which the module does
        // not check: refused, and the message says so.
        Refused{"NegativeCorePressure", {{"presinc", -1}}, Chain::Execute12, jacketed::kCoreVacuum, "presinc", 2},
        Refused{"VacuumJacket", {{"presinj", -1.01325}}, Chain::Execute12, jacketed::kJacketVacuum, "presinj", 2},
        // 8.18 x 0.875 - 8 < 0 and 7.11 x 0.875 - 7 < 0.
        Refused{"JacketWallConsumed", {{"cajin", 8}}, Chain::Execute12, jacketed::kJacketThin, "cajin", 2},
        Refused{"CoreWallConsumed", {{"cacin", 7}}, Chain::ExecuteAll, jacketed::kCoreThin, "cacin", 2},
        Refused{"TemperatureBeyondRange", {{"tempjin", 1e300}}, Chain::ExecuteAll, kRange, "tempjin", 2}),
    [](const auto& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Stage3, JacketRefused,
    testing::Values(
        // Stages 1 and 2 sound: their frames shown, the plate frame hidden.
        Refused{"ZeroPlate", {{"plthkin", 0}}, Chain::ExecuteAll, kMissing, "plthkin", 3},
        Refused{"ZeroPoisson", {{"Poisin", 0}}, Chain::ExecuteAll, kMissing, "Poisin", 3},
        Refused{"NegativePlateAllowance", {{"plcain", -1}}, Chain::ExecuteAll, kNegative, "plcain", 3},
        Refused{"PlateAllowanceEqualsThickness", {{"plcain", 16}}, Chain::ExecuteAll, jacketed::kPlateThin,
                "plthkin", 3},
        Refused{"PlateTooThinForRange", {{"plthkin", 1e-160}, {"plcain", 0}}, Chain::ExecuteAll, kRange,
                "plthkin", 3}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Accepted edges ------------------------------------------------------------

TEST(JacketChains, EachChainRunsItsStagesOnly) {
  // A stage 2 fault does not concern Execute 1; a stage 3 fault not Execute 1 and 2.
  EXPECT_EQ(jacketed::jacketExecute(golden({{"emodjin", 0}}), true, Chain::Execute1).stagesDone, 1);
  const auto r = jacketed::jacketExecute(golden({{"plthkin", 0}}), true, Chain::Execute12);
  EXPECT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.stagesDone, 2);
  EXPECT_EQ(r.errorcheck[2], QString());
}

TEST(JacketStiffness, NoInsulationCladdingOrContents) {
  const auto r = jacketed::jacketExecute(
      golden({{"ithkin", 0}, {"clthkin", 0}, {"jcondenin", 0}, {"ccondenin", 0}}), true, Chain::Execute1);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.stiff.Dclad, r.stiff.Dj);
  EXPECT_EQ(r.stiff.Wins + r.stiff.Wclad + r.stiff.Wja + r.stiff.Wca, 0);
  const auto s = jacketed::jacketCaptions(r);
  EXPECT_EQ(s.text(kOut, "Label27"), ".0");
  EXPECT_EQ(s.text(kOut, "Label28"), ".0");
  // Only the two steel walls: (5420.3 + 3600.5) mm2 x 7850 kg/m3 = 70.81 kg/m.
  EXPECT_EQ(s.text(kOut, "Label32"), "70.81");
}

// Jacket, core and ambient at one temperature: no lock-in force. The
// buckling rows say so instead of dividing by zero, and the plate carries
// the pressure alone (j cases: combined = |pressure stress|).
TEST(JacketAxial, EqualFreeStrainsCarryNoAxialLoad) {
  const auto r =
      jacketed::jacketExecute(golden({{"tempjin", 20}, {"tempcin", 20}}), true, Chain::ExecuteAll);
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  EXPECT_EQ(r.axial.Fcor, 0);
  EXPECT_EQ(r.axial.Fnew, 0);
  const auto s = jacketed::jacketCaptions(r);
  for (const char* l : {"Label93", "Label94", "Label95", "Label96"})
    EXPECT_EQ(s.text(kOut, l), jacketed::kNoAxialLoad) << l;
  EXPECT_EQ(s.text(kOut, "Label76"), "0.0000E+00");
  EXPECT_EQ(s.text(kOut, "Label143"), ".000");
  // The pressure alone: the outer edge's 2f moment and the inner edge's 2j
  // moment, the larger at each, are both negative.
  EXPECT_EQ(s.text(kOut, "Label151"), s.text(kOut, "Label147").mid(1));
  EXPECT_EQ(s.text(kOut, "Label152"), s.text(kOut, "Label148").mid(1));
  expectShowable(s);
}

// The lengths are Euler's, elastic: each run that shows one says under
// them the least yield (twice the compression, the proportional limit about
// half the yield) they hold for, since the yield is no input. Jacket
// 323.9 x 9.53 on core 219.1 x 8.18, E 200000, 1.2e-5, no pressure, ambient
// 20; hand/buckling_range.py.
TEST(JacketAxial, BucklingLengthsStateTheYieldTheyHoldFor) {
  const Edits issue = {{"jdoin", 323.9},   {"jthkin", 9.53},  {"cdoin", 219.1},    {"cthkin", 8.18},
                       {"emodjin", 2e5},   {"emodcin", 2e5},  {"exratejin", 1.2e-5}, {"exratecin", 1.2e-5},
                       {"presinj", 0},     {"presinc", 0},    {"cajin", 0},        {"cacin", 0},
                       {"toljin", 0},      {"tolcin", 0},     {"ambtempin", 20}};
  const QString note = QStringLiteral(
      "Euler (elastic) lengths: valid only if the %1's yield at temperature is %2 N/mm2 or more (not an input: "
      "not checked).");
  const struct {
    double Tj, Tc;
    const char *jacket, *core, *who, *yield;
  } cases[] = {{250, 60, "12.102", jacketed::kInTension, "jacket", "333.3"},
               {300, 60, "10.768", jacketed::kInTension, "jacket", "421.0"},
               {60, 250, jacketed::kInTension, "6.164", "core", "578.7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Tj);
    Edits edits = issue;
    edits.push_back({"tempjin", c.Tj});
    edits.push_back({"tempcin", c.Tc});
    const auto r = jacketed::jacketExecute(golden(edits), true, Chain::Execute12);
    ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
    const auto s = jacketed::jacketCaptions(r);
    for (const char* l : {"Label93", "Label94"}) EXPECT_EQ(s.text(kOut, l), c.jacket) << l;
    for (const char* l : {"Label95", "Label96"}) EXPECT_EQ(s.text(kOut, l), c.core) << l;
    EXPECT_EQ(s.text(kOut, "bucklenote"), note.arg(QString::fromLatin1(c.who), QString::fromLatin1(c.yield)));
    EXPECT_EQ(s.visibleOf(kOut, "bucklenote"), 1);
  }
  // No lock-in force, no length: no note.
  Edits equal = issue;
  equal.push_back({"tempjin", 20});
  equal.push_back({"tempcin", 20});
  const auto s = jacketed::jacketCaptions(jacketed::jacketExecute(golden(equal), true, Chain::Execute12));
  EXPECT_EQ(s.visibleOf(kOut, "bucklenote"), 0);
}

// Roark's plate formulas hold for a thickness up to about a quarter of the
// least transverse dimension, here the annulus a - b between the walls' mean
// radii: past it the note under the plate stresses names each condition's
// ratio. The golden cases (SI 16 mm on 24.865 mm, English 0.625 in on 0.979
// in), a plate past it new only, corroded only (the corroded annulus the
// narrower) and within it; hand/plate_range.py.
TEST(JacketPlate, PlateTooThickForRoarksFormulasSaysSo) {
  const QString both = QStringLiteral(
      "Plate t/(a-b) %1 new, %2 corroded > 0.25 (a, b the walls' mean radii): Roark's thin-plate formulas do not "
      "hold; the plate stresses are not valid.");
  const QString one = QStringLiteral(
      "Plate t/(a-b) %1 %2 > 0.25 (a, b the walls' mean radii): Roark's thin-plate formulas do not hold; the %2 "
      "plate's stresses are not valid.");
  const jackethand::Case english = jackethand::cases().back();
  ASSERT_FALSE(english.si);
  const struct {
    const char* name;
    JacketEntry entry;
    bool si;
    QString note;
  } cases[] = {
      {"golden SI", golden(), true, both.arg("0.643", "0.600")},
      {"golden English", entryOf(english.entry), false, both.arg("0.638", "0.594")},
      {"new only", golden({{"plthkin", 7}}), true, one.arg("0.282", "new")},
      {"corroded only", golden({{"plthkin", 6.1}, {"plcain", 0}}), true, one.arg("0.252", "corroded")},
      {"thin", golden({{"plthkin", 5}, {"plcain", 0}}), true, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto r = jacketed::jacketExecute(c.entry, c.si, Chain::ExecuteAll);
    ASSERT_EQ(r.stagesDone, 3) << r.fatal.toStdString();
    const auto s = jacketed::jacketCaptions(r);
    EXPECT_EQ(s.visibleOf(kOut, "platenote"), c.note.isEmpty() ? 0 : 1);
    if (!c.note.isEmpty()) EXPECT_EQ(s.text(kOut, "platenote"), c.note);
  }
}

TEST(JacketAxial, NegativeRateIsComputed) {
  const auto r = jacketed::jacketExecute(golden({{"exratejin", -1.212e-5}}), true, Chain::ExecuteAll);
  ASSERT_TRUE(r.fatal.isEmpty());
  EXPECT_EQ(r.stagesDone, 3);
  EXPECT_LT(r.axial.Fcor, 0);  // the jacket shrinks: the core is compressed
  EXPECT_TRUE(r.plate.corroded.jcases == false);
}

// ---- Any input ends in a message or finite captions ----------------------------

TEST(JacketAnyInput, EndsInMessageOrFiniteCaptions) {
  for (bool si : {true, false}) {
    for (const auto& [name, field] : kFields) {
      for (double v : {0.0, -1.0, 1e-308, 1e-30, 1e30, 1e308}) {
        JacketEntry e = golden();
        e.*field = v;
        const auto r = jacketed::jacketExecute(e, si, Chain::ExecuteAll);
        SCOPED_TRACE(testing::Message() << name << " = " << v << (si ? " SI" : " English"));
        EXPECT_EQ(r.fatal.isEmpty(), r.stagesDone == 3);
        expectShowable(jacketed::jacketCaptions(r));
      }
    }
  }
}

TEST(JacketUnits, UnitCaptionsOfBothWindows) {
  struct Row {
    const QString& window;
    const char *label, *si, *eng;
  };
  const Row rows[] = {
      {kIn, "Label7", "mm", "in"},           {kIn, "Label9", "kg/m3", "lb/ft3"},
      {kIn, "Label40", "deg.C", "deg.F"},    {kIn, "Label41", "mm/mm/deg C", "in/in/deg.F"},
      {kIn, "Label42", "MPa", "lb/in2"},     {kIn, "Label43", "mm", "in."},
      {kIn, "Label44", "%", "%"},            {kIn, "Label18", "bar G", "lb/in2"},
      {kIn, "Label20", "mm", "in."},         {kOut, "Label97", "(mm4)", "(in4)"},
      {kOut, "Label100", "(mm2)", "(in2)"},  {kOut, "Label108", "mm", "in."},
      {kOut, "Label118", "kg/m3", "lb/ft3"}, {kOut, "Label101", "kg/m", "lb/ft"},
      {kOut, "Label120", "mm/mm", "in/in"},  {kOut, "Label122", "mm", "in"},
      {kOut, "Label125", "(N)", "(lb)"},     {kOut, "Label128", "(N/mm2)", "(lb/in2)"},
      {kOut, "Label130", "(m)", "(ft.)"},    {kOut, "Label142", "(N/mm2)", "(lb/in2)"},
      {kOut, "Label170", "(N/mm2)", "(lb/in2)"},
  };
  const auto si = jacketed::jacketUnitCaptions(true);
  const auto eng = jacketed::jacketUnitCaptions(false);
  EXPECT_EQ(si.window(kIn).size(), 13);
  EXPECT_EQ(si.window(kOut).size(), 18);
  for (const Row& r : rows) {
    EXPECT_EQ(si.text(r.window, r.label).toStdString(), r.si) << r.label;
    EXPECT_EQ(eng.text(r.window, r.label).toStdString(), r.eng) << r.label;
  }
}

}  // namespace
