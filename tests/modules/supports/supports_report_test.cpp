// The pipe support report printed to PDF through Print and the print-title
// dialog after Execute, read back in print order, in both kinds and both unit
// systems; each page kept as a PNG.
#include "app/printdata.h"
#include "kit/pageprinter.h"
#include "supports_fixture.h"

namespace {

using testkit::expectInOrder;

struct Report {
  const char* name;
  const char* units;
  bool stack;
  const char* points;
  std::vector<std::pair<const char*, const char*>> entries;
  QStringList lines;
  QStringList absent;
};
void PrintTo(const Report& r, std::ostream* os) { *os << r.name; }

class Printed : public SupportWindow, public testing::WithParamInterface<Report> {};

TEST_P(Printed, PageShowsTheCaseInOrderPictures) {
  const Report& r = GetParam();
  open(r.units);
  if (r.stack) choose("Optstack");
  enter(r.entries);
  if (r.points) choose(r.points);
  press("Cmdcalc");
  ASSERT_TRUE(printable());
  press("Command3");
  auto* d = kit::Forms::find<Printdata>();
  ASSERT_NE(d, nullptr);
  d->Txttitl1()->setText(QStringLiteral("Unit 7 steam header"));
  QTest::mouseClick(kit::control<QPushButton>(d, "Command1"), Qt::LeftButton);
  const QString pdf = kit::printer().lastOutput();
  ASSERT_FALSE(pdf.isEmpty());
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
  EXPECT_EQ(lbl("title1"), "Unit 7 steam header");
  const QString text = testkit::pdfText(pdf, true);
  QStringList want = {QStringLiteral("KARVELL - Piping Engineering, Design and Analysis")};
  want << (r.stack ? QStringLiteral("RISER OR STACK TYPE SUPPORT STRESS CALCULATION")
                   : QStringLiteral("PIPE SUPPORT TRUNNION STRESS CALCULATION"))
       << QStringLiteral("Unit 7 steam header") << QStringLiteral("Calculation Details:")
       << QStringLiteral("INPUT DATA:") << r.lines << QStringLiteral("End of Calculation");
  expectInOrder(text, want);
  EXPECT_EQ(text.count(QStringLiteral("End of Calculation")), 1);
  // Never saved: no file name, not the label's placeholder.
  EXPECT_FALSE(text.contains(QStringLiteral("File N"), Qt::CaseInsensitive)) << text.toStdString();
  for (const QString& a : r.absent) EXPECT_FALSE(text.contains(a)) << a.toStdString();
  testkit::savePdfPage(pdf, QStringLiteral("supports_report_") + QString::fromLatin1(r.name), 80);
}

INSTANTIATE_TEST_SUITE_P(
    Supports, Printed,
    testing::Values(
        Report{"TrunnionSi", "si", false, nullptr,
               {{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "20"}, {"allstr", "120"},
                {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
                {"ffa", "3000"}, {"tr", "0.0"}, {"lw", "6"}},
               {"PARENT PIPE:", "Outside Diameter", "Dp", "273.05 mm.", "TRUNNION:", "Dt", "114.3 mm.",
                "Design Pressure", "20 bar G.", "Hot Allowable Stress", "120 MPa.", "APPLIED LOADS:", "8000 N.",
                "DETAILS:", "Reinforcing Pad Thk", "Tr", "0.0 mm.", "Weld Leg", "Lw", "6 mm.", "CALCULATED RESULTS:",
                "GLOBAL STRESS:",
                "TRUNNION BENDING STRESS:", "SHEAR STRESS IN FILLET WELD:", "Applied force Fs = 10000. N.",
                "Section mod. Zt = 5.268 e+4 mm3.", "Asw = 0.707 pi Dt Lw", "Metal area At = 2047.83 mm2.",
                "Asw = 1523.45 mm2.", "Bending stress Sbt = Fs . Lt / Zt", "Sbt = 47.46 MPa.",
                "FA / At = 1.46 MPa.", "Sw = 6.56 MPa.", "Sbt + FA/At = 48.92 MPa.", "(0.8 Sh) = 96. MPa.",
                "Sh = 120. MPa.", "Shear area is approximated", "COMBINED STRESS IN FILLET WELD:",
                "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw = 4.353 e+4 mm3.",
                "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 59.76 MPa.", "LOCAL STRESS:", "Dimensions:", "Line loads:",
                "Pipe radius R = 136.53 (mm.)", "FFl = FL.Lt/(pi.r^2) FFl = 194.92 (N/mm.)",
                "Corr. pipe + pad thk. Tc = 7.77 (mm.)", "SCP = P.R/(Tc-Tr) SCP = 35.14 (MPa.)",
                "fac = (R^0.5) / (Tc^1.5)", "SLP = P.R/2(Tc-Tr) SLP = 17.57 (MPa.)", "SL = 1.17 FFl .fac SL= 123.03 (MPa.)",
                "Combined local stresses:", "SC = 2.34 FFc .fac SC= 184.54 (MPa.)",
                "SL + SA + |SLP| = 148.49 MPa.", "SC + SA + |SCP| = 227.57 MPa.", "Allowable local stress: (1.5 Sh)",
                "SAL = 180. MPa.", "SUMMARY:", "REINFORCING PAD NOT SPECIFIED.", "Local stress excessive.",
                "Global stress acceptable."},
               {"Warning !!!"}},
        // The weld's resultant over 0.8 Sh while bending and shear alone pass
        // (hand/trunnion_weld.py): the global verdict is excessive.
        Report{"TrunnionWeldOverSi", "si", false, nullptr,
               {{"pipedo", "323.85"}, {"Pipewt", "17.48"}, {"pipeca", "1.5"}, {"pres", "15"}, {"allstr", "138"},
                {"trundo", "168.3"}, {"trunwt", "7.11"}, {"trunlen", "600"}, {"ffl", "20000"}, {"ffc", "12000"},
                {"ffa", "4000"}, {"tr", "0"}, {"lw", "5"}},
               {"Sbt = 100.51 MPa.", "Sw = 12.48 MPa.", "(0.8 Sh) = 110.4 MPa.", "COMBINED STRESS IN FILLET WELD:",
                "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw = 7.865 e+4 mm3.",
                "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 180.5 MPa.", "LOCAL STRESS:", "SUMMARY:",
                "Global stress excessive."},
               {"Global stress acceptable."}},
        // Full vacuum: the pressure stresses printed with their sign, the
        // captions of the combined stresses say their size is added.
        Report{"TrunnionVacuumSi", "si", false, nullptr,
               {{"pipedo", "273.05"}, {"Pipewt", "9.27"}, {"pipeca", "1.5"}, {"pres", "-1"}, {"allstr", "120"},
                {"trundo", "114.3"}, {"trunwt", "6.02"}, {"trunlen", "250"}, {"ffl", "8000"}, {"ffc", "6000"},
                {"ffa", "3000"}, {"tr", "0.0"}, {"lw", "6"}},
               {"Design Pressure", "-1 bar G.", "LOCAL STRESS:", "SCP = P.R/(Tc-Tr) SCP = -1.76 (MPa.)",
                "SLP = P.R/2(Tc-Tr) SLP = -.88 (MPa.)", "Combined local stresses:", "SL + SA + |SLP| = 131.8 MPa.",
                "SC + SA + |SCP| = 194.19 MPa.", "SAL = 180. MPa.", "Local stress excessive."},
               {"SL + SA + SLP", "SC + SA + SCP"}},
        Report{"TrunnionEng", "eng", false, nullptr,
               {{"pipedo", "10.75"}, {"Pipewt", "0.365"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"},
                {"pres", "300"}, {"allstr", "20000"}, {"trundo", "4.5"}, {"trunwt", "0.237"}, {"trunmt", "12.5"},
                {"trunlen", "12"}, {"ffl", "2000"}, {"ffc", "1500"}, {"ffa", "800"}, {"tr", "0.25"},
                {"lw", "0.3125"}},
               {"10.75 in.", "4.5 in.", "300 psi. G.", "20000 psi.", "2000 lbf.", "0.25 in.",
                "Applied force Fs = 2500. lbf.", "Zw = pi r^2 a, r = Dt/2, a = 0.7071 Lw Zw = 3.514 e+0 in3.",
                "Swr = ((Fs.Lt/Zw + FA/Asw)^2 + Sw^2)^0.5 Swr = 8828.43 psi.",
                "FFl = FL.Lt/(pi.r^2) FFl = 1509.02 (lbf/in.)",
                "REINFORCING PAD SPECIFIED. PAD EDGE WELD NOT CHECKED.",
                "Warning !!! Weld leg length is greater than the pad thickness.",
                "Local stress acceptable.", "Global stress acceptable."},
               {"NOT SPECIFIED"}},
        Report{"RiserEng", "eng", true, "Option4",
               {{"pipedo", "12.75"}, {"Pipewt", "0.375"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"},
                {"pres", "150"}, {"allstr", "30000"}, {"dima", "6"}, {"dimb", "10"}, {"thk1", "0.5"},
                {"vertfor", "20000"}},
               {"PARENT PIPE:", "12.75 in.", "Hot Yield Stress", "Sy", "30000 psi.", "SUPPORT DATA:",
                "No.of Support Points:", "4", "Dimn. pipe wall to support point A:", "6 in.", "20000 lbf.",
                "CALCULATED RESULTS:", "Local data:", "Min. Pipe Wall Radius:", "6.24 in.",
                "Min. Pipe Wall Thk.:", ".266 in.", "Factors:", "k1h", "k1m", "k2h", "k2m", ".5", ".707", ".136",
                "-.071", "Stiffening Ring / Wall:", "Sum A (in.2)", "Sum Iq (in.4)", "Pipe Wall: 0.00 0.00 0.00 0.00",
                "Summed Values: 0.00 0.00 0.00", "Component Stress:", "σCp", "σCt", "σCb", "Allowable", "(psi)",
                "At Hanger Location: 3.525 e+3 2.8201 e+3 1.0816 e+5 2. e+4",
                "At Mid Point: 3.525 e+3 3.9877 e+3 -5.6465 e+4 2. e+4",
                "Tmax on the worst edge and face: whichever way Fv acts, one edge (or ring) is pulled, so each "
                "stress adds by its size.",
                "Max Shear Stress: Tmax = 0.5 (|σCp| + |σCt| + |σCb|)", "Tmax = 5.7252 e+4 psi",
                "Talw = 1. e+4 psi", "SUMMARY:", "RING STIFFENER PLATES NOT DEFINED.",
                "EXCESSIVE STRESS AT HANGER LOCATION.", "EXCESSIVE STRESS AT MID-POINT LOCATION.",
                "EXCESSIVE COMBINED MAX SHEAR STRESS."},
               {"ACCEPTABLE", "Hot Allowable Stress", "acts upward"}},
        // A negative load is taken by its size, and the page says it acts upward.
        Report{"RiserEngUpward", "eng", true, "Option4",
               {{"pipedo", "12.75"}, {"Pipewt", "0.375"}, {"pipeca", "0.0625"}, {"pipemt", "12.5"},
                {"pres", "150"}, {"allstr", "30000"}, {"dima", "6"}, {"dimb", "10"}, {"thk1", "0.5"},
                {"vertfor", "-20000"}},
               {"Hot Yield Stress", "Sy", "30000 psi.", "Net vertical load on all points Fv:", "-20000 lbf.",
                "Fv is negative: the load acts upward.", "CALCULATED RESULTS:", "SUMMARY:"},
               {"Hot Allowable Stress"}},
        // The signed-load case under the uplift: the pulled lower edge,
        // 0.5 (34.772 + 8.819 + 126.06) over (1/3) Sy.
        Report{"RiserSiUplift", "si", true, "Option6",
               {{"pipedo", "323.9"}, {"Pipewt", "9.53"}, {"pipeca", "1.5"}, {"pipemt", "12.5"}, {"pres", "15"},
                {"allstr", "220"}, {"dima", "150"}, {"dimb", "250"}, {"thk1", "10"}, {"vertfor", "-35"}},
               {"-35 kN.", "Fv is negative: the load acts upward.",
                "At Hanger Location: 3.4772 e+1 -8.8188 e+0 -1.2606 e+2 1.4667 e+2", "worst edge",
                "Max Shear Stress: Tmax = 0.5 (|σCp| + |σCt| + |σCb|)", "Tmax = 8.4824 e+1 MPa", "Talw = 7.3333 e+1 MPa",
                "SUMMARY:", "RING STIFFENER PLATES NOT DEFINED.", "EXCESSIVE COMBINED MAX SHEAR STRESS."},
               {"ACCEPTABLE", "EXCESSIVE STRESS AT", "-5.0052 e+1", "7.6005 e+1"}},
        Report{"RiserSi", "si", true, "Option6",
               {{"pipedo", "323.85"}, {"Pipewt", "9.525"}, {"pipeca", "1.5875"}, {"pipemt", "12.5"},
                {"pres", "10"}, {"allstr", "200"}, {"dima", "150"}, {"dimb", "250"}, {"dimc", "100"},
                {"thk1", "10"}, {"thk2", "12"}, {"vertfor", "90"}},
               {"323.85 mm.", "10 bar G.", "200 MPa.", "No.of Support Points:", "6", "90 kN.",
                "Min. Pipe Wall Radius:", "158.55 mm.", "Min. Pipe Wall Thk.:", "6.75 mm.", ".866", "1", ".089",
                "-.045", "Sum A (mm2)", "Sum Ix (mm4)", "Pipe Wall: 3.0163 e+2 3.1181 e+4 3.2232 e+6 1.1442 e+3",
                "Pipe Ring: 1.2 e+3 6. e+4 3. e+6 1. e+6", "Summed Values: 1.5016 e+3 9.1181 e+4 7.2244 e+6",
                "(MPa)", "At Hanger Location: 4.7204 e+0 5.1906 e+0 4.5692 e+0 1.3333 e+2",
                "Tmax = 7.2401 e+0 MPa", "Talw = 6.6667 e+1 MPa", "DESIGN INCLUDES RING STIFFENER PLATES",
                "Calculated Stresses are ACCEPTABLE."},
               {"EXCESSIVE", "Hot Allowable Stress", "acts upward"}}));

}  // namespace
