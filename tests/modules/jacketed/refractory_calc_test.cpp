/*
 * Checks the stiffness a refractory lining adds to a pipe, from typed entry to the captions shown
 * in the window. The tests pass an entry and a unit flag to refractoryExecute, look at the refusal
 * message and focus it returns, then hand the same result to refractoryCaptions and read the texts
 * and visibility back by label. Worked cases pin exact strings, refused entries must leave no
 * value on show, and a sweep of extreme values accepts either outcome. The unit captions are
 * checked separately, without an entry.
 */
#include <gtest/gtest.h>

#include <limits>

#include "modules/jacketed/refractorycalc.h"
#include "modules/jacketed/refractorycaptionscalc.h"

namespace {

using jacketed::RefractoryEntry;

const QString kWin = QStringLiteral("Refractory");
// The reason the window names the field before.
const QString kMissing = QStringLiteral("enter a value greater than 0.");
// A reason: the window names the field before it.
const QString kRange = QString::fromLatin1(kit::reasons::kBeyondCalculation);
// Taken from the library's constants, so rewording those leaves the tests passing, whereas
// kMissing is spelled out and pins its wording.
const QString kPipe = QString::fromLatin1(jacketed::kRefractoryPipe);
const QString kLining = QString::fromLatin1(jacketed::kRefractoryLining);

// Positional: pdoin, pwtin, Epin, rwtin, rwgtin, rarmin, so reordering the struct would silently
// change every entry here. Epin is in millions of lb/in2 in English units but plain MPa in SI.
// Both entries describe nearly the same pipe: 10.75 in is 273.05 mm.
const RefractoryEntry kEnglish{10.75, 0.365, 29.5, 2, 125, 700};
const RefractoryEntry kSi{273.05, 9.271, 203000, 50.8, 2002, 4.826};

kit::CaptionSheet execute(const RefractoryEntry& e, bool si) {
  return jacketed::refractoryCaptions(jacketed::refractoryExecute(e, si));
}

// Looks only at captions that carry text, so a sheet that merely sets visibility counts as empty.
bool anyValueCaption(const kit::CaptionSheet& s) {
  for (const auto& c : s.window(kWin))
    if (c.hasText) return true;
  return false;
}

// Golden cases: tests/modules/jacketed/hand/refractory_golden.py (ACI 318 Ec
// and the composite EI, worked in each case's own units).
struct Golden {
  const char* name;
  RefractoryEntry e;
  bool si;
  // Expected texts, traced for English: the bore is 10.75 - 2 x 0.365 = 10.02, so ip is pi/64 x
  // (10.75^4 - 10.02^4) = 160.73. The lining's bore is 10.02 - 2 x 2 = 6.02, giving ir 430.34.
  // Then eq is 29.5e6 + 1.22019e6 x 430.34 / 160.73 = 3.27669e7, and ratio is eq / 29.5e6 = 1.11.
  const char *ip, *ir, *er, *eq, *ratio;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Golden;
// otherwise failures print raw bytes.
void PrintTo(const Golden& g, std::ostream* os) { *os << g.name; }

class RefractoryGolden : public testing::TestWithParam<Golden> {};

TEST_P(RefractoryGolden, CaptionsMatchHandCalculation) {
  const Golden& g = GetParam();
  const auto r = jacketed::refractoryExecute(g.e, g.si);
  // ASSERT ends the test here, since a refused entry has no captions worth comparing.
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const auto s = jacketed::refractoryCaptions(r);
  EXPECT_EQ(s.text(kWin, "Label14").toStdString(), g.ip);
  EXPECT_EQ(s.text(kWin, "Label15").toStdString(), g.ir);
  EXPECT_EQ(s.text(kWin, "Label21").toStdString(), g.er);
  EXPECT_EQ(s.text(kWin, "Label25").toStdString(), g.eq);
  EXPECT_EQ(s.text(kWin, "Label28").toStdString(), g.ratio);
  EXPECT_EQ(s.visibleOf(kWin, "Frameresults"), 1);
  EXPECT_EQ(s.visibleOf(kWin, "Commprint"), 1);
}

// ACI 318 (318M) states its modulus for 90 to 160 lb/ft3 (1440 to 2560
// kg/m3), ends included, in the unit the density is typed in.
TEST(RefractoryAci, DensitiesOutsideAciShowTheNote) {
  // Each limit is tried exactly and just beyond it; 800 and 50 lie far below, yet are still
  // calculated rather than refused.
  const struct {
    double density;
    bool si, outside;
  } cases[] = {{1440, true, false}, {1439, true, true},  {2560, true, false}, {2561, true, true},
               {800, true, true},   {90, false, false},  {89.9, false, true}, {160, false, false},
               {161, false, true},  {50, false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.density);
    RefractoryEntry e = c.si ? kSi : kEnglish;
    e.rwgtin = c.density;
    const auto r = jacketed::refractoryExecute(e, c.si);
    ASSERT_TRUE(r.fatal.isEmpty());
    EXPECT_EQ(r.outsideAci, c.outside);
    const auto s = jacketed::refractoryCaptions(r);
    EXPECT_EQ(s.visibleOf(kWin, "acinote"), c.outside ? 1 : 0);
    if (c.outside)
      EXPECT_EQ(s.text(kWin, "acinote"), c.si ? "Er extrapolated: ACI 318 gives Ec for 1440 to 2560 kg/m3 only."
                                              : "Er extrapolated: ACI 318 gives Ec for 90 to 160 lb/ft3 only.");
  }
}

// The lambda supplies the last part of the test name, as in
// Cases/RefractoryGolden.CaptionsMatchHandCalculation/SI, so each name must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefractoryGolden,
    testing::Values(
        Golden{"English", kEnglish, false, "1.6073E+02", "4.3034E+02", "1.22019E+06", "3.27669E+07", "1.11"},
        Golden{"SI", kSi, true, "6.6903E+07", "1.7912E+08", "8.41069E+03", "2.25518E+05", "1.11"}),
    [](const auto& i) { return std::string(i.param.name); });

// Refused inputs: message, focus, no results; the entry itself is never
// touched (the calculation takes it by value).
struct Refused {
  const char* name;
  RefractoryEntry e;
  bool si;
  QString message;
  const char* focus;
};

// Works on its own copy, so the shared base entries stay intact, and calls can be nested to spoil
// two fields at once.
RefractoryEntry with(RefractoryEntry e, double RefractoryEntry::*field, double v) {
  e.*field = v;
  return e;
}

void PrintTo(const Refused& c, std::ostream* os) { *os << c.name; }

// Serves two instantiations, whose prefixes must differ. Inertia grows with the fourth power of
// diameter, so 1e100 leads to 1e400, beyond the double limit of about 1.8e308, while 1e-90 leads
// to 1e-360, which rounds to zero.
class RefractoryRefused : public testing::TestWithParam<Refused> {};

TEST_P(RefractoryRefused, MessageFocusAndNoResults) {
  const Refused& c = GetParam();
  const auto r = jacketed::refractoryExecute(c.e, c.si);
  EXPECT_EQ(r.fatal.toStdString(), c.message.toStdString());
  EXPECT_EQ(r.focus.toStdString(), c.focus);
  const auto s = jacketed::refractoryCaptions(r);
  EXPECT_FALSE(anyValueCaption(s));
  EXPECT_EQ(s.visibleOf(kWin, "Frameresults"), 0);
  EXPECT_EQ(s.visibleOf(kWin, "Commprint"), 0);
}

// Infinity is greater than zero, so it gets past the sign checks and has to be caught as out of
// range.
constexpr double kInf = std::numeric_limits<double>::infinity();

// Where two fields are bad, the earlier one is reported: density before rupture. Halving 10.75 is
// exact in binary, so the wall case leaves a bore of exactly zero and pins equality as refused.
INSTANTIATE_TEST_SUITE_P(
    Checks, RefractoryRefused,
    testing::Values(
        Refused{"AllEmpty", RefractoryEntry{}, false, kMissing, "pdoin"},
        Refused{"NegativeRupture", with(kEnglish, &RefractoryEntry::rarmin, -1), false, kMissing, "rarmin"},
        Refused{"ZeroModulus", with(kEnglish, &RefractoryEntry::Epin, 0), true, kMissing, "Epin"},
        Refused{"ZeroDensityBeforeRupture",
                with(with(kSi, &RefractoryEntry::rwgtin, 0), &RefractoryEntry::rarmin, -1), true, kMissing,
                "rwgtin"},
        Refused{"WallHalfDiameter", with(kEnglish, &RefractoryEntry::pwtin, 10.75 / 2), false, kPipe, "pwtin"},
        Refused{"WallHalfDiameterSi", with(kSi, &RefractoryEntry::pwtin, 273.05 / 2), true, kPipe, "pwtin"},
        // (10.75 - 2 x 0.365) / 2 = 5.01: the lining would close the bore.
        Refused{"LiningClosesBore", with(kEnglish, &RefractoryEntry::rwtin, 5.01), false, kLining, "rwtin"},
        Refused{"LiningBeyondBore", with(kSi, &RefractoryEntry::rwtin, 200), true, kLining, "rwtin"}),
    [](const auto& i) { return std::string(i.param.name); });

// Inputs that pass the sign checks but leave the range of double precision:
// refused with the first message, the cursor in the field that did it.
INSTANTIATE_TEST_SUITE_P(
    Overflow, RefractoryRefused,
    testing::Values(
        Refused{"HugeDiameter", RefractoryEntry{1e100, 0.365, 29.5, 2, 125, 700}, false, kRange, "pdoin"},
        Refused{"InfiniteDiameter", RefractoryEntry{kInf, 0.365, 29.5, 2, 125, 700}, false, kRange, "pdoin"},
        Refused{"TinyDiameter", RefractoryEntry{1e-90, 1e-92, 29.5, 1e-92, 125, 700}, false, kRange, "pdoin"},
        // The wall vanishes against the diameter: no pipe inertia left to divide by.
        Refused{"WallTooThinToCount", RefractoryEntry{1, 1e-20, 29.5, 0.1, 125, 700}, false, kRange, "pwtin"},
        Refused{"HugeModulus", with(kSi, &RefractoryEntry::Epin, 1e308), true, kRange, "Epin"},
        Refused{"TinyModulus", with(kEnglish, &RefractoryEntry::Epin, 1e-310), false, kRange, "Epin"},
        Refused{"HugeDensity", with(kSi, &RefractoryEntry::rwgtin, 1e300), true, kRange, "rwgtin"},
        Refused{"InfiniteRupture", with(kEnglish, &RefractoryEntry::rarmin, kInf), false, kRange, "rarmin"},
        // Finite, but the ratio of moduli (about 1e151) is more than its box shows.
        Refused{"HugeRupture", with(kSi, &RefractoryEntry::rarmin, 1e308), true, kRange, "rarmin"},
        Refused{"HugeRuptureEnglish", with(kEnglish, &RefractoryEntry::rarmin, 1e308), false, kRange, "rarmin"}),
    [](const auto& i) { return std::string(i.param.name); });

// Every field at each awkward value, in both unit systems: a message or
// finite captions, and a ratio never below 1.
TEST(RefractoryAnyInput, EndsInMessageOrFiniteCaptions) {
  // A field added to the entry must be listed here by hand to be swept.
  double RefractoryEntry::*const fields[] = {&RefractoryEntry::pdoin, &RefractoryEntry::pwtin,
                                              &RefractoryEntry::Epin,  &RefractoryEntry::rwtin,
                                              &RefractoryEntry::rwgtin, &RefractoryEntry::rarmin};
  for (bool si : {false, true}) {
    for (auto field : fields) {
      // The first two values fail the sign checks; 1e-308 is already below the smallest normal
      // double, and 1e308 is close to the largest.
      for (double v : {0.0, -1.0, 1e-308, 1e-30, 1e30, 1e308}) {
        const RefractoryEntry e = with(si ? kSi : kEnglish, field, v);
        const auto r = jacketed::refractoryExecute(e, si);
        const auto s = jacketed::refractoryCaptions(r);
        SCOPED_TRACE(testing::Message() << "si " << si << " value " << v);
        if (!r.fatal.isEmpty()) {
          EXPECT_FALSE(anyValueCaption(s));
          continue;
        }
        // The lining's share is added to the pipe's own modulus before dividing by that modulus,
        // so the ratio cannot fall below 1.
        EXPECT_GE(s.val(kWin, "Label28"), 1.0);  // the ratio as shown
        for (const char* l : {"Label14", "Label15", "Label21", "Label25", "Label28"}) {
          // Lower case lets one search catch any spelling of infinity or NaN; an ordinary number
          // such as 1.6073E+02 contains neither word.
          const QString t = s.text(kWin, l).toLower();
          EXPECT_FALSE(t.isEmpty() || t.contains("inf") || t.contains("nan")) << l << " " << t.toStdString();
        }
      }
    }
  }
}

TEST(RefractoryUnits, TenUnitCaptionsPerSystem) {
  struct Row {
    const char *label, *si, *eng;
  };
  // Label19 alone changes scale between systems, matching an entry of 29.5 for 29.5 million
  // lb/in2; the other moduli are in plain lb/in2.
  const Row rows[] = {{"Label7", "mm.", "in."},       {"Label8", "mm.", "in."},
                      {"Label9", "mm.", "in."},       {"Label10", "kg/m3", "lb/ft3"},
                      {"Label11", "MPa", "lb/in2"},   {"Label16", "mm4", "in4"},
                      {"Label17", "mm4", "in4"},      {"Label19", "MPa", "x 10^6 lb/in2"},
                      {"Label22", "MPa", "lb/in2"},   {"Label26", "MPa", "lb/in2"}};
  const auto si = jacketed::refractoryUnitCaptions(true);
  const auto eng = jacketed::refractoryUnitCaptions(false);
  // With ten distinct labels matched below, this count makes an extra caption fail too.
  EXPECT_EQ(si.window(kWin).size(), 10);
  for (const Row& r : rows) {
    EXPECT_EQ(si.text(kWin, r.label).toStdString(), r.si) << r.label;
    EXPECT_EQ(eng.text(kWin, r.label).toStdString(), r.eng) << r.label;
  }
}

}  // namespace
