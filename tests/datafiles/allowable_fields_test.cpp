// Every field that holds a code allowable stress, in every window, takes the
// allowables the code tables list, up to the top of its tables (380 MPa,
// 55.1 ksi, for pipe, VIII-1, EN and bolting; 480 MPa, 69.6 ksi, for VIII-2's
// vessel parts), and refuses a creep-range allowable (60 MPa, 8,700 psi)
// typed ten times over; the fields that hold a yield or tensile strength
// take Alloy 718's 185 ksi (1,276 MPa) and refuse a flange yield of 150 MPa
// typed 1,500; B31.3 Chapter IX's allowable and line pipe's yield hold their
// own rows. Each window is opened in the unit system under test and its
// options clicked where the option decides what the field holds.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <vector>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

struct StressField {
  const char* window;
  std::vector<const char*> clicks;  // options clicked before the field is read
  const char* field;
};
void PrintTo(const StressField& f, std::ostream* os) { *os << f.window << " " << f.field; }
std::string caseName(const testing::TestParamInfo<StressField>& i) {
  std::string n = std::string(i.param.window) + "_" + i.param.field;
  for (const char* o : i.param.clicks) n += std::string("_") + o;
  return n;
}

// Typed values in the field's own unit (MPa or psi).
struct Typed {
  const char* mpa;
  const char* psi;
};

class StressFields : public testing::TestWithParam<StressField> {
 protected:
  void TearDown() override {
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // The field's verdicts on each typed value, opened in the unit system.
  std::vector<bool> taken(bool si, std::initializer_list<Typed> values) {
    const StressField& p = GetParam();
    app::mainMenu()->setUnits(si ? QStringLiteral("si") : QStringLiteral("eng"));
    kit::Form* w = kit::Forms::load(QString::fromLatin1(p.window));
    EXPECT_NE(w, nullptr);
    if (!w) return {};
    w->show();
    for (const char* o : p.clicks) testkit::click(kit::control<QWidget>(w, o));
    auto* f = kit::control<QLineEdit>(w, p.field);
    const kit::FieldRange r = kit::fieldRange(f);
    const kit::Unit unit = si ? r.si : r.eng;
    EXPECT_TRUE(unit == kit::Unit::MPa || unit == kit::Unit::Psi_S);
    std::vector<bool> out;
    for (const Typed& v : values) {
      const QString text = QString::fromLatin1(unit == kit::Unit::MPa ? v.mpa : v.psi);
      out.push_back(!kit::rangeRefusal(r, text, si, kit::fieldCaption(f)).has_value());
    }
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    return out;
  }
};

class Allowables : public StressFields {};

// The pipe, piping, VIII-1, EN and bolting allowables: EN 13480-3's super
// duplex (333 MPa, 48.3 ksi), 5 ksi and the row's top are taken; VIII-2's
// SA-723 Class 2 (56.3 ksi), 60 MPa or 8,700 psi typed ten times over, and
// 0 are refused.
TEST_P(Allowables, TakeTheTablesTopAndRefuseACreepRangeAllowableTenTimesOver) {
  for (bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const std::vector<bool> got = taken(si, {{"333", "48300"},
                                             {"34.5", "5000"},
                                             {"380", "55114"},
                                             {"388", "56300"},
                                             {"600", "87000"},
                                             {"0", "0"}});
    EXPECT_EQ(got, (std::vector<bool>{true, true, true, false, false, false}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, Allowables,
    testing::Values(StressField{"Supports", {}, "allstr"}, StressField{"ArtY5000", {}, "scpin"},
                    StressField{"ArtY5000", {}, "shpin"}, StressField{"ArtY5000", {}, "sctin"},
                    StressField{"ArtY5000", {}, "shtin"}, StressField{"teedesign", {}, "SHin"},
                    StressField{"teedesign", {}, "sbin"}, StressField{"teedesign", {}, "srin"},
                    StressField{"Varicomp", {}, "shin"}, StressField{"Varicomp", {}, "stin"},
                    StressField{"Varicomp", {}, "ssin"}, StressField{"Varicomp", {}, "ringstr"},
                    StressField{"Pipeloop", {}, "scin"}, StressField{"Pipeloop", {}, "SHin"},
                    StressField{"Flangeinput1", {"Optasme"}, "Textfc"},
                    StressField{"Flangeinput1", {"Optasme"}, "Textfh"},
                    StressField{"Flangeinput1", {"Optasme2", "Optasme"}, "Textfh"},
                    StressField{"Flangeinput1", {}, "textbc"}, StressField{"Flangeinput1", {}, "Textbh"},
                    StressField{"Flangeinput1", {"Optasme2"}, "textbc"},
                    StressField{"blindflange", {}, "Text1"}, StressField{"blindflange", {}, "Text2"},
                    StressField{"EN15912body", {}, "Textff0"}, StressField{"EN15912body", {}, "Textff1"},
                    StressField{"EN15912bolts", {}, "Textfb0"}, StressField{"EN15912bolts", {}, "Textfb1"},
                    StressField{"clampconnin", {}, "hubsa"}, StressField{"clampconnin", {}, "hubso"},
                    StressField{"clampconnin", {}, "clpsa"}, StressField{"clampconnin", {}, "clpso"},
                    StressField{"clampconnin", {}, "boltsa"}, StressField{"clampconnin", {}, "boltso"},
                    StressField{"wallthkin", {"Opt311"}, "strin"}, StressField{"wallthkin", {"Opt313"}, "strin"},
                    StressField{"vaccol1", {}, "Text7"}, StressField{"spanchart", {}, "stressin"}),
    caseName);

class VesselAllowables : public StressFields {};

// VIII-2's allowables (Tables 5A and 5B, ST/2.4): SA-723 Class 2 (56.3 ksi)
// and 155 ksi forgings (64.6 ksi, 445 MPa) are taken; 60 MPa or 8,700 psi
// typed ten times over is refused. The flange design window's flange
// allowables follow the code chosen.
TEST_P(VesselAllowables, TakeVIII2sForgingsAndRefuseACreepRangeAllowableTenTimesOver) {
  for (bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const std::vector<bool> got =
        taken(si, {{"388", "56300"}, {"445", "64600"}, {"34.5", "5000"}, {"600", "87000"}, {"0", "0"}});
    EXPECT_EQ(got, (std::vector<bool>{true, true, true, false, false}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, VesselAllowables,
                         testing::Values(StressField{"Reducer", {}, "SAin"}, StressField{"Reducer", {}, "SHin"},
                                         StressField{"Flangeinput1", {"Optasme2"}, "Textfc"},
                                         StressField{"Flangeinput1", {"Optasme2"}, "Textfh"}),
                         caseName);

class FactorB : public StressFields {};

// The external pressure window's Factor B (psi, read from a material chart)
// keeps its own band, 0 < B <= 70,000 psi: 60 ksi and 5 ksi are taken, 600 ksi
// is refused.
TEST_P(FactorB, TakesTheChartsAndRefusesTenTimesOver) {
  const std::vector<bool> got = taken(false, {{"", "60000"}, {"", "5000"}, {"", "600000"}});
  EXPECT_EQ(got, (std::vector<bool>{true, true, false}));
}

INSTANTIATE_TEST_SUITE_P(External, FactorB, testing::Values(StressField{"vaccol1", {}, "Text10"}), caseName);

// B31.3 Chapter IX: S = 2/3 of the yield (K302.3.2). Forgings of Table K-1
// yield near 150 ksi: S = 100,000 psi (689.5 MPa) is calculated, where the
// general allowable row stops at 380 MPa (55,114 psi); 116 ksi, 800 MPa, is
// the Chapter IX row's top.
TEST(ChapterIXAllowable, TakesTwoThirdsOfTheStrongestForgingsYield) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  kit::Form* w = kit::Forms::load(QStringLiteral("wallthkin"));
  ASSERT_NE(w, nullptr);
  w->show();
  testkit::click(kit::control<QWidget>(w, "Opt313chIX"));
  auto* f = kit::control<QLineEdit>(w, "tolin");
  const kit::FieldRange r = kit::fieldRange(f);
  // From austenitic stainless near its top temperature (about 10 ksi) to
  // 116 ksi; a tenth of a real allowable (2,000 psi for 20 ksi) is refused.
  for (const char* s : {"10000", "60000", "93300", "100000", "116030"})
    EXPECT_FALSE(kit::rangeRefusal(r, QString::fromLatin1(s), false, QStringLiteral("S")).has_value()) << s;
  EXPECT_TRUE(kit::rangeRefusal(r, QStringLiteral("2000"), false, QStringLiteral("S")).has_value());
  EXPECT_EQ(kit::rangeRefusal(r, QStringLiteral("200000"), false, kit::fieldCaption(f)).value_or(QString()).toStdString(),
            "Fatal Error - Allowable Sustained Stress: value out of range (7251.9 <= value <= 116030 psi).");
  kit::Forms::unloadAll();
  testkit::flushDeletes();
}

class Strengths : public StressFields {};

// A yield or tensile strength is no allowable: 1,100 MPa (160 ksi, a quenched
// and tempered steel's yield) and Alloy 718's 185 ksi (1,276 MPa) are taken;
// past 1,300 MPa (150 MPa typed 1,500, 21,750 psi typed 217,500) it is
// refused.
TEST_P(Strengths, KeepTheStrengthBand) {
  for (bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const std::vector<bool> got = taken(
        si, {{"1100", "160000"}, {"1276", "185000"}, {"34.5", "5000"}, {"1500", "217500"}, {"2001", "300000"}});
    EXPECT_EQ(got, (std::vector<bool>{true, true, true, false, false}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryWindow, Strengths,
    testing::Values(StressField{"Supports", {"Optstack"}, "allstr"}, StressField{"ArtY5000", {}, "sypin"},
                    StressField{"ArtY5000", {}, "sytin"}, StressField{"Reducer", {}, "YSambin"},
                    StressField{"Reducer", {}, "YStin"}, StressField{"Reducer", {}, "UTSambin"},
                    StressField{"vaccol1", {}, "Text8"}, StressField{"qcalcflg", {}, "Text6"}),
    caseName);

class LinePipeYields : public StressFields {};

// B31.4 and B31.8 take the specified minimum yield of steel line pipe: API 5L
// A25 (25 ksi) to X120 (120 ksi) are taken; a tenth of X52 (5,200 psi) and a
// bolting steel's 160 ksi are no line pipe's.
TEST_P(LinePipeYields, TakeA25ToX120) {
  for (bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    const std::vector<bool> got = taken(si, {{"172.4", "25000"}, {"827", "120000"}, {"35.9", "5200"}, {"1100", "160000"}});
    EXPECT_EQ(got, (std::vector<bool>{true, true, false, false}));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, LinePipeYields,
                         testing::Values(StressField{"wallthkin", {"Opt314"}, "strin"},
                                         StressField{"wallthkin", {"Opt318"}, "strin"}),
                         caseName);

}  // namespace
