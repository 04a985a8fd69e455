// The trunnion's global checks typed into the window and printed, each
// against its hand value (hand/trunnion_golden.py, trunnion_weld.py,
// shown_apart.py): the weld as a line round the trunnion's outside, the
// trunnion's bending plus its direct stress FA/At, the digits that show a
// failure by a hair, the weld leg held to the member it stands on and the
// note that the pad's edge weld is not checked. Windows and pages kept as
// PNG.
#include "app/printdata.h"
#include "kit/pageprinter.h"
#include "kit/ui/accessible.h"
#include "modules/supports/supportscaptionscalc.h"
#include "supports_fixture.h"

namespace {

using testkit::expectInOrder;
using Texts = std::vector<std::pair<const char*, const char*>>;

struct Case {
  const char* name;
  const char* units;
  Texts entries;
  Texts local;    // values of the local frame, as shown
  Texts global;   // values of the global frame, as shown
  std::vector<const char*> red;  // the failing rows' values, then allowables
  const char* localVerdict;
  const char* globalVerdict;
  const char* legwarn;  // "" none
  bool pad;
  QStringList printed;  // report lines, in order
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class TrunnionChecks : public SupportWindow, public testing::WithParamInterface<Case> {};

TEST_P(TrunnionChecks, TypedInTheyShowAndPrintTheirHandValuesPictures) {
  const Case& c = GetParam();
  const QString tag = QString::fromLatin1(c.name);
  open(c.units);
  enter(c.entries);
  EXPECT_EQ(shown("padweld"), c.pad);
  EXPECT_EQ(shown("Label57"), !c.pad);
  press("Cmdcalc");
  ASSERT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
  for (const auto& [label, text] : c.local) EXPECT_EQ(lbl(label), text) << label;
  EXPECT_EQ(lbl("lblsummary1"), c.localVerdict);
  EXPECT_EQ(lbl("lblsummary2"), c.globalVerdict);
  EXPECT_EQ(shown("legwarn"), *c.legwarn != 0);
  if (*c.legwarn) EXPECT_EQ(lbl("legwarn"), c.legwarn);
  EXPECT_TRUE(crowdedResults().isEmpty()) << crowdedResults().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("supports_checks_local_") + tag);
  press("Cmdglobal");
  for (const auto& [label, text] : c.global) EXPECT_EQ(lbl(label), text) << label;
  // A red stress is heard "over allowable", its red allowable "exceeded".
  for (const char* label : c.red) {
    EXPECT_EQ(colour(label), kit::kRed) << label;
    const bool allowable = QByteArray(label).endsWith("allw");
    EXPECT_TRUE(kit::heardText(kit::control<QLabel>(w, label))
                    .endsWith(QLatin1String(allowable ? "exceeded" : "over allowable")))
        << label;
  }
  EXPECT_TRUE(crowdedResults().isEmpty()) << crowdedResults().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("supports_checks_global_") + tag);
  testkit::expectHeardAndLegible();

  press("Command3");
  auto* d = kit::Forms::find<Printdata>();
  ASSERT_NE(d, nullptr);
  QTest::mouseClick(kit::control<QPushButton>(d, "Command1"), Qt::LeftButton);
  const QString pdf = kit::printer().lastOutput();
  ASSERT_FALSE(pdf.isEmpty());
  const QString text = testkit::pdfText(pdf, true);
  expectInOrder(text, c.printed);
  EXPECT_EQ(text.count(QStringLiteral("End of Calculation")), 1);
  testkit::savePdfPage(pdf, QStringLiteral("supports_checks_report_") + tag, 80);
}

const char* const kGlobalOver = "Global stress excessive.";
const char* const kGlobalOk = "Global stress acceptable.";
const char* const kLocalOk = "Local stress acceptable.";
const char* const kPadNote = "REINFORCING PAD SPECIFIED. PAD EDGE WELD NOT CHECKED.";

INSTANTIATE_TEST_SUITE_P(
    Hand, TrunnionChecks,
    testing::Values(
        // NPS 1 XXS on NPS 4: the weld line's Zw = pi r^2 a gives 121.78 MPa
        // over 110.4 (the ring on the throat's mid radius gave 96.04). Its
        // 6 mm leg stands on the 10 mm pad: no warning.
        Case{"SmallSi", "si",
             {{"pipedo", "114.3"}, {"Pipewt", "8.56"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "138"},
              {"trundo", "33.4"}, {"trunwt", "9.09"}, {"trunlen", "300"}, {"ffl", "1200"}, {"ffc", "900"},
              {"ffa", "300"}, {"tr", "10"}, {"lw", "6"}},
             {{"sccom", " 94.09"}, {"salcom", " 207."}},
             {{"secmod", " 3.5 e+3"}, {"trarea", " 694.22"}, {"trstr", " 128.56"}, {"traxial", " .43"},
              {"trtotal", " 128.99"}, {"trallw", " 138."}, {"shstr", " 3.37"}, {"shrallw", " 110.4"},
              {"weldmod", " 3.717 e+3"}, {"weldstr", " 121.78"}},
             {"weldstr"}, kLocalOk, kGlobalOver, "", true,
             {"Sbt + FA/At = 128.99 MPa.", "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw = 3.717 e+3 mm3.",
              "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 121.78 MPa.", kPadNote, kLocalOk, kGlobalOver}},
        // NPS 3/4 XXS on 3.5 in.: 17,701.76 psi over 16,000 (the ring gave
        // 13,977.65).
        Case{"SmallEng", "eng",
             {{"pipedo", "3.5"}, {"Pipewt", "0.3"}, {"pipeca", "0.05"}, {"pres", "600"}, {"allstr", "20000"},
              {"trundo", "1.05"}, {"trunwt", "0.308"}, {"trunlen", "6"}, {"ffl", "285"}, {"ffc", "180"},
              {"ffa", "30"}, {"tr", "0.25"}, {"lw", "0.1875"}},
             {{"sccom", " 15179.34"}, {"salcom", " 30000."}},
             {{"trarea", " .72"}, {"trstr", " 18330.08"}, {"traxial", " 41.78"}, {"trtotal", " 18371.86"},
              {"trallw", " 20000."}, {"shrallw", " 16000."}, {"weldmod", " 1.148 e-1"}, {"weldstr", " 17701.76"}},
             {"weldstr"}, kLocalOk, kGlobalOver, "", true,
             {"Metal area At = .72 in2.", "Sbt + FA/At = 18371.86 psi.", "(0.8 Sh) = 16000. psi.",
              "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw = 1.148 e-1 in3.",
              "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 17701.76 psi.", kPadNote, kGlobalOver}},
        // A dummy leg's trunnion, NPS 4 Sch 40 on NPS 12, FA 80 kN: bending
        // 113.90 passes alone; with 80,000 / 2,047.83 = 39.07 it is 152.97
        // over Sh 138.
        Case{"DummyLegSi", "si",
             {{"pipedo", "323.85"}, {"Pipewt", "10.31"}, {"pipeca", "1.5"}, {"pres", "10"}, {"allstr", "138"},
              {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "300"}, {"ffl", "16000"}, {"ffc", "12000"},
              {"ffa", "80000"}, {"tr", "12"}, {"lw", "12"}},
             {{"slcom", " 134.82"}, {"sccom", " 180.69"}, {"salcom", " 207."}},
             {{"trarea", " 2047.83"}, {"trstr", " 113.9"}, {"traxial", " 39.07"}, {"trtotal", " 152.97"},
              {"trallw", " 138."}, {"weldstr", " 95.4"}},
             {"trtotal", "trallw"}, kLocalOk, kGlobalOver, "", true,
             {"Metal area At = 2047.83 mm2.", "Sbt = 113.9 MPa.", "FA / At = 39.07 MPa.",
              "Sbt + FA/At = 152.97 MPa.", "Allowable bending stress:", "Sh = 138. MPa.", kGlobalOver}},
        // The NPS 12 trunnion's weld with an 8.1747 mm leg: Swr 110.40070
        // against 110.4, shown " 110.401" beside " 110.4".
        Case{"WeldByAHairSi", "si",
             {{"pipedo", "323.85"}, {"Pipewt", "17.48"}, {"pipeca", "1.5"}, {"pres", "15"}, {"allstr", "138"},
              {"trundo", "168.3"}, {"trunwt", "7.11"}, {"trunlen", "600"}, {"ffl", "20000"}, {"ffc", "12000"},
              {"ffa", "4000"}, {"tr", "0"}, {"lw", "8.1747"}},
             {},
             {{"shstr", " 7.632"}, {"weldstr", " 110.401"}, {"shrallw", " 110.4"}},
             {"weldstr", "shrallw"}, kLocalOk, kGlobalOver, "", false,
             {"Sw = 7.632 MPa.", "(0.8 Sh) = 110.4 MPa.",
              "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 110.401 MPa.", "REINFORCING PAD NOT SPECIFIED.",
              kGlobalOver}},
        // The English golden with Sh 15,951.2888 psi: SC + SA + |SCP|
        // 23,926.93334 against 1.5 Sh = 23,926.9332.
        Case{"LocalByAHairEng", "eng",
             {{"pipedo", "10.75"}, {"Pipewt", "0.365"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"}, {"pres", "300"},
              {"allstr", "15951.2888"}, {"trundo", "4.5"}, {"trunwt", "0.237"}, {"trunmt", "12.5"},
              {"trunlen", "12"}, {"ffl", "2000"}, {"ffc", "1500"}, {"ffa", "800"}, {"tr", "0.25"},
              {"lw", "0.3125"}},
             {{"slcom", " 15117.1215"}, {"sccom", " 23926.9333"}, {"salcom", " 23926.9332"}},
             {},
             {}, "Local stress excessive.", kGlobalOk, supports::kLegOverPad, true,
             {"SL + SA + |SLP| = 15117.1215 psi.", "SC + SA + |SCP| = 23926.9333 psi.", "SAL = 23926.9332 psi.",
              kPadNote, supports::kLegOverPad, "Local stress excessive."}},
        // A 5/16 in. leg on a 3/8 in. wall less 1/16 in., no pad: equal, no
        // warning (the conversion to mm had made it "greater").
        Case{"LegEqualToTheWallEng", "eng",
             {{"pipedo", "10.75"}, {"Pipewt", "0.375"}, {"pipeca", "0.0625"}, {"pres", "300"},
              {"allstr", "20000"}, {"trundo", "4.5"}, {"trunwt", "0.237"}, {"trunlen", "12"}, {"ffl", "2000"},
              {"ffc", "1500"}, {"ffa", "800"}, {"tr", "0"}, {"lw", "0.3125"}},
             {{"sccom", " 41619.46"}, {"salcom", " 30000."}}, {}, {}, "Local stress excessive.", kGlobalOk, "", false,
             {"REINFORCING PAD NOT SPECIFIED.", "Local stress excessive.", kGlobalOk}}));

}  // namespace
