// Signed external loads on a clamp connector, as a stress program's output
// gives them: the moment opens one side of the joint whichever way it turns
// (taken by its size), a compressive axial force relieves the pressure's end
// load but never takes the design pressure below the pressure. Hand values:
// tests/modules/clamp/hand/clamp_signs.py (10 in. hubs, "Dims from hub ID
// (B)", "Combined", 40 bar; S6 at operating held to 1.5 x 130 = 195 MPa, or
// 1.5 x 18,850 = 28,275 psi). Each case through the calculation and its
// captions, through the window as typed, through a saved file read back and
// through the printed report.
#include <QFile>

#include "clamp_fixture.h"
#include "datafiles/record.h"
#include "modules/clamp/clampcaptionscalc.h"

namespace {

using namespace clamptest;

// The joint of the hand file as typed, SI and English, loads apart.
const Typed kSignsSi{
    {"hubdo", "273.05"}, {"huba", "355.6"},  {"hubb", "247.65"}, {"hubn", "298.45"}, {"hubt", "38.1"},
    {"hubh", "50.8"},    {"hubhn", "25.4"},  {"hubca", "1.5"},   {"hubmu", "5"},      {"hubphi", "20"},
    {"hubsa", "138"},    {"hubso", "130"},   {"clpbc", "280"},   {"clpcw", "110"},    {"clpci", "330"},
    {"clplh", "50"},     {"clplc", "18"},    {"clpct", "36"},    {"clpsa", "138"},    {"clpso", "130"},
    {"boltbd", "31.75"}, {"boltab", "625"},  {"boltsa", "172"},  {"boltso", "172"},   {"gaskod", "290"},
    {"gaskid", "262"},   {"gasky", "69"},    {"gaskm", "3"},     {"gasktg", "3.2"},   {"prs", "40"}};
const Typed kSignsEnglish{
    {"hubdo", "10.75"},  {"huba", "14"},     {"hubb", "9.75"},   {"hubn", "11.75"},   {"hubt", "1.5"},
    {"hubh", "2"},       {"hubhn", "1"},     {"hubca", "0.06"},  {"hubmu", "5"},      {"hubphi", "20"},
    {"hubsa", "20000"},  {"hubso", "18850"}, {"clpbc", "11"},    {"clpcw", "4.33"},   {"clpci", "13"},
    {"clplh", "1.97"},   {"clplc", "0.71"},  {"clpct", "1.42"},  {"clpsa", "20000"},  {"clpso", "18850"},
    {"boltbd", "1.25"},  {"boltab", "0.969"}, {"boltsa", "25000"}, {"boltso", "25000"}, {"gaskod", "11.42"},
    {"gaskid", "10.31"}, {"gasky", "10000"}, {"gaskm", "3"},     {"gasktg", "0.125"}, {"prs", "580"}};

struct SignedCase {
  const char* name;
  bool si;
  const char* mb;  // kN.m or lb.ft, as typed
  const char* fa;  // kN or lb
  // By hand: Peq and Pd (" #.000", bar G or psi: a negative Peq reads
  // " -1.804"), S6 at operating ("#0.###", MPa or psi) and the verdict.
  const char* peq;
  const char* pd;
  const char* s6;
  const char* verdict;
};

void PrintTo(const SignedCase& c, std::ostream* os) { *os << c.name; }

const char* const kOver = "Over-stressed.";
const char* const kFine = "Stresses Acceptable";

const SignedCase kCases[] = {
    {"si_moment_plus", true, "20", "30", " 53.089", " 93.089", "217.948", kOver},
    {"si_moment_minus", true, "-20", "30", " 53.089", " 93.089", "217.948", kOver},
    {"si_force_minus", true, "20", "-30", " 43.108", " 83.108", "194.581", kFine},
    {"si_both_minus", true, "-20", "-30", " 43.108", " 83.108", "194.581", kFine},
    {"si_force_outweighs", true, "20", "-300", " -1.804", " 40.000", "93.652", kFine},
    {"si_force_alone_minus", true, "0", "-30", " -4.990", " 40.000", "93.652", kFine},
    {"si_no_loads", true, "0", "0", " .000", " 40.000", "93.652", kFine},
    {"eng_moment_plus", false, "14750", "6750", " 769.816", " 1349.816", "31294.755", kOver},
    {"eng_moment_minus", false, "-14750", "6750", " 769.816", " 1349.816", "31294.755", kOver},
    {"eng_force_minus", false, "14750", "-6750", " 624.961", " 1204.961", "27936.385", kFine},
    {"eng_force_outweighs", false, "14750", "-67500", " -26.883", " 580.000", "13446.989", kFine},
};

// The entry as the window hands it over, derived cells unrounded.
clamp::ClampEntry entryOf(const SignedCase& c) {
  clamp::ClampEntry e;
  e.basis = clamp::Basis::FromBore;
  e.si = c.si;
  e.combined = true;
  const auto put = [&e](const char* name, double v) {
    const std::pair<const char*, double*> fields[] = {
        {"hubdo", &e.hubdo},   {"huba", &e.huba},     {"hubb", &e.hubb},     {"hubn", &e.hubn},
        {"hubt", &e.hubt},     {"hubh", &e.hubh},     {"hubhn", &e.hubhn},   {"hubca", &e.hubca},
        {"hubmu", &e.hubmu},   {"hubphi", &e.hubphi}, {"hubsa", &e.hubsa},   {"hubso", &e.hubso},
        {"clpbc", &e.clpbc},   {"clpcw", &e.clpcw},   {"clpci", &e.clpci},   {"clplh", &e.clplh},
        {"clplc", &e.clplc},   {"clpct", &e.clpct},   {"clpsa", &e.clpsa},   {"clpso", &e.clpso},
        {"boltbd", &e.boltbd}, {"boltab", &e.boltab}, {"boltsa", &e.boltsa}, {"boltso", &e.boltso},
        {"gaskod", &e.gaskod}, {"gaskid", &e.gaskid}, {"gasky", &e.gasky},   {"gaskm", &e.gaskm},
        {"gasktg", &e.gasktg}, {"prs", &e.prs}};
    for (const auto& [n, p] : fields)
      if (std::string_view(n) == name) *p = v;
  };
  for (const auto& [name, text] : c.si ? kSignsSi : kSignsEnglish) put(name, kit::Val(QString::fromLatin1(text)));
  e.boltn = 2;
  e.mb = kit::Val(QString::fromLatin1(c.mb));
  e.fa = kit::Val(QString::fromLatin1(c.fa));
  const clamp::Dims d = clamp::getdims({clamp::Basis::FromBore, e.hubdo, e.huba, e.hubb, e.hubn, 0, e.clpci,
                                        e.clplc, e.clpct, e.clplh, e.clpbc});
  e.hubg0 = d.g0.value_or(0), e.hubg1 = d.g1.value_or(0), e.hubg2 = d.g2.value_or(0);
  e.clpla = d.la.value_or(0);
  return e;
}


class ClampSignsCalc : public testing::TestWithParam<SignedCase> {};

TEST_P(ClampSignsCalc, PeqPdStressAndVerdictAsByHand) {
  const SignedCase& c = GetParam();
  const clamp::ClampEntry e = entryOf(c);
  const clamp::ClampResult r = clamp::dothecalc(clamp::clampInput(e));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const clamp::AllowTexts allow{c.si ? "138" : "20000", c.si ? "130" : "18850", c.si ? "138" : "20000",
                                c.si ? "130" : "18850", c.si ? "172" : "25000", c.si ? "172" : "25000"};
  const kit::CaptionSheet s = clamp::clampCaptions(r, allow);
  EXPECT_EQ(s.text(kOut, "Label87").toStdString(), c.peq);
  EXPECT_EQ(s.text(kOut, "Label88").toStdString(), c.pd);
  EXPECT_EQ(s.text(kOut, "Label36").toStdString(), c.s6);
  EXPECT_EQ(clamp::checkallows(clamp::judged(r, allow)).text(kOut, "stressok").toStdString(), c.verdict);
  // Never below the pressure alone: every operating stress at least the
  // unloaded joint's.
  clamp::ClampEntry unloaded = e;
  unloaded.mb = unloaded.fa = 0;
  const clamp::ClampResult p = clamp::dothecalc(clamp::clampInput(unloaded));
  EXPECT_GE(r.Pd, r.in.P);
  for (int k = 0; k < 9; ++k) EXPECT_GE(r.S[clamp::kOperating][k], p.S[clamp::kOperating][k]) << "S" << k + 1;
  // The assembly pressure with the equivalent pressure in all calculations.
  clamp::ClampEntry all = e;
  all.addequiv = true;
  const clamp::ClampResult withAll = clamp::dothecalc(clamp::clampInput(all));
  EXPECT_EQ(withAll.Pasm, withAll.Pd);
  for (int k = 0; k < 9; ++k) EXPECT_GE(withAll.S[clamp::kAssembly][k], p.S[clamp::kAssembly][k]) << "S" << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampSignsCalc, testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

// The window as a user types the loads: keys into the fields, Execute
// clicked; then the same joint saved, cleared, read back through the file
// manager and run again; then printed, the rule beside the loads.
class ClampSignsWindow : public ClampWindow, public testing::WithParamInterface<SignedCase> {
 protected:
  void expectShown(const SignedCase& c) {
    ASSERT_NE(results(), nullptr);
    EXPECT_EQ(out("Label87").toStdString(), c.peq);
    EXPECT_EQ(out("Label88").toStdString(), c.pd);
    EXPECT_EQ(out("Label36").toStdString(), c.s6);
    EXPECT_EQ(out("stressok").toStdString(), c.verdict);
  }
};

TEST_P(ClampSignsWindow, TypedSavedReadAndPrintedAlikePictures) {
  const SignedCase& c = GetParam();
  open(c.si ? "si" : "eng");
  click(w->Optderdims);
  click(w->Optcomb);
  typeAll(c.si ? kSignsSi : kSignsEnglish);
  type("mb", c.mb);
  type("fa", c.fa);
  // The rule stands beside the loads before any run.
  EXPECT_EQ(kit::control<QLabel>(w, "lblsigns")->text(), QString::fromLatin1(clamp::kSignsRule));
  execute();
  expectShown(c);
  if (c.verdict == kFine && QByteArray(c.fa).toDouble() < -100)
    testkit::savePng(results(), QStringLiteral("clamp_signs_%1").arg(c.name));

  const QString path = testkit::tempDir() + QStringLiteral("/signs.clm");
  ASSERT_TRUE(datafiles::saveRecord(*datafiles::findRecord("clm"), path).ok);
  EXPECT_TRUE(testkit::readBytes(path).contains(QByteArray("\"") + c.mb + "\",\"" + c.fa + "\""));
  click(w->Comclear);
  testkit::readThroughFileManager(w->Comopenfile, path);
  EXPECT_EQ(w->mb->text(), QString::fromLatin1(c.mb));
  EXPECT_EQ(w->fa->text(), QString::fromLatin1(c.fa));
  EXPECT_TRUE(w->Optcomb->isChecked());
  execute();
  expectShown(c);

  const QString t = print((std::string("clamp_signs_") + c.name).c_str()).simplified();
  EXPECT_TRUE(t.contains(QStringLiteral("Longit. Moment = %1 ").arg(c.mb))) << t.toStdString();
  // The page's own spacing: "Peq= " before the caption " 53.089" or " -1.804".
  EXPECT_TRUE(t.contains(QStringLiteral("Peq= %1 barG").arg(c.peq).simplified()) ||
              t.contains(QStringLiteral("Peq= %1 psi").arg(c.peq).simplified()))
      << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("Pd = %1 ").arg(c.pd).simplified())) << t.toStdString();
  EXPECT_TRUE(t.contains(QStringLiteral("SUMMARY: ") + c.verdict)) << t.toStdString();
  // The rule's words, line by line beside the loads, in order after the
  // axial force.
  const QString after = t.mid(t.indexOf(QStringLiteral("Axial force =")));
  qsizetype at = 0;
  for (const QString& word : QString::fromLatin1(clamp::kSignsRule).split(QLatin1Char(' '))) {
    at = after.indexOf(word, at);
    ASSERT_GE(at, 0) << word.toStdString() << " in " << t.toStdString();
    at += word.size();
  }
  if (QByteArray(c.fa).toDouble() < -100) testkit::savePdfPage(pdf, QStringLiteral("clamp_signs_report_%1").arg(c.name), 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, ClampSignsWindow,
                         testing::Values(kCases[0], kCases[1], kCases[2], kCases[4], kCases[6], kCases[8],
                                         kCases[10]),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
