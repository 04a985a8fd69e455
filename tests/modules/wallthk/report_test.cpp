// The wall thickness reports printed to PDF through the window's Print
// button after Execute, read back in print order; each page kept as a PNG.
#include "wallthk_fixture.h"


#include "kit/pageprinter.h"

namespace {

using Pairs = std::vector<std::pair<const char*, const char*>>;

using testkit::expectInOrder;

struct Report {
  const char* name;
  const char* units;
  std::vector<const char*> options;
  Pairs cells;
  double first = 0, last = 0;  // size run, NPS of its ends (in.)
  QStringList lines;  // in print order
};
void PrintTo(const Report& r, std::ostream* os) { *os << r.name; }

class Printed : public WallWindow, public testing::WithParamInterface<Report> {};

TEST_P(Printed, PageShowsTheCaseInOrderWithPictures) {
  const Report& r = GetParam();
  open(r.units);
  enter(r.options, r.cells, r.first, r.last);
  type("titl1", QStringLiteral("Unit 12 steam"));
  press("Command5");
  ASSERT_TRUE(printable());
  press("Command11");
  const QString pdf = kit::printer().lastOutput();
  ASSERT_FALSE(pdf.isEmpty());
  const QString text = testkit::pdfText(pdf, true);
  QStringList want = {QStringLiteral("KARVELL - Piping Engineering, Design and Analysis")};
  want << r.lines << QStringLiteral("RESULTS EXCLUDE ANY ALLOWANCE FOR THREAD CUTTING.")
       << QStringLiteral("page 1 of 1");
  expectInOrder(text, want);
  EXPECT_EQ(text.count(QStringLiteral("page 1 of 1")), 1);
  // The page as a picture, for a person to look at.
  testkit::savePdfPage(pdf, QStringLiteral("wallthk_report_") + QString::fromLatin1(r.name), 80);
}

const Pairs kRun = {{"presin", "1500"}, {"strin", "15000"}, {"efacin", "1"}, {"wfacin", "1"},
                    {"yfacin", "0.4"},  {"tolin", "12.5"},  {"corin", "0.0625"}};
const Pairs kChIX = {{"tempin", "10.75"}, {"presin", "0.05"}, {"odin", "0.02"},   {"strin", "0.0625"},
                     {"efacin", "12.5"},  {"wfacin", "10000"}, {"yfacin", "5000"}, {"tolin", "20000"},
                     {"corin", "14500"}};

INSTANTIATE_TEST_SUITE_P(
    Wallthk, Printed,
    testing::Values(
        Report{"B311_Straight", "eng", {"Opt311"},
               {{"presin", "1500"}, {"odin", "6"}, {"strin", "15000"}, {"efacin", "1"}, {"yfacin", "0.4"},
                {"tolin", "12.5"}, {"corin", "0.0625"}},
               0, 0,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.1 (2012) para 104.1", "Unit 12 steam",
                "Filename:", "INPUT DATA:", "Straight Pipe", "Material (reference only):", "Reference only",
                "Internal Pressure P", "1500 lb/in2", "Nominal Diameter D", "6 (in.)", "Joint Efficiency E",
                "Basic thickness equation", "Yield factor Y", "0.4", "Tolerance", "12.5 %", "RESULTS:",
                "Bare minimum calculated thk.", "0.319 in", "Min wall including corrosion and tolerance", "0.435 in",
                "Nearest standard wall", "0.500 in", "Nearest standard wall schedule or thk (in.)", "0.500 in."}},
        // A temperature below 0 printed with its sign beside the same walls
        // as at 29 deg C (hand/y_table.py: 4.596 / 8.681 mm).
        Report{"B313_Straight_SI_Minus29C", "si", {"Opt313"},
               {{"tempin", "-29"}, {"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"},
                {"wfacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3"}},
               0, 0,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.3 (2012) para 304.1.2", "INPUT DATA:", "Temperature",
                "-29 Deg. C", "Internal Pressure P", "40 bar G", "Yield factor Y", "0.4", "RESULTS:",
                "Bare minimum calculated thk.", "4.596 mm", "Min wall including corrosion and tolerance", "8.681 mm"}},
        Report{"B313_Elbow_SI", "si", {"Opt313", "Optell"},
               {{"presin", "34.474"}, {"odin", "4.5"}, {"strin", "137.895"}, {"efacin", "1"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "1.5875"}, {"radin", "171.45"}},
               0, 0,
               {"ELBOW WALL THICKNESS CALCULATION TO  ASME B31.3 (2012) para 304.2.1", "INPUT DATA:", "Curved Elbow",
                "34.474 bar G", "Outside Diameter Do", "4.5 (in.)", "Weld Joint factor W", "Bend Radius R",
                "171.45 mm", "RESULTS:", "Dimensions (mm)", "Bare minimum calc'd thk.",
                "Min wall incl. corr. and tol.", "Intrados", "1.764", "3.830", "Centre Line", "1.415", "3.431",
                "Extrados", "1.239", "3.231"}},
        Report{"B314", "eng", {"Opt314"},
               {{"presin", "1000"}, {"odin", "12.75"}, {"strin", "52000"}, {"efacin", "1"}, {"tolin", "12.5"},
                {"corin", "0.05"}},
               0, 0,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.4 (2009) para 404.1.1", "INPUT DATA:",
                "Internal Pressure P", "1000 lb/in2", "Outside Diameter D", "12.75", "Specified Yield Stress Sy",
                "52000", "Tolerance", "Basic thickness equation", "Corrosion Allowance", "0.05 in",
                "Factor F ref 402.3.1 (Default 0.72)", "0.72", "RESULTS:", "0.170 in", "0.252 in"}},
        Report{"B318", "eng", {"Opt318"},
               {{"presin", "1000"}, {"odin", "12.75"}, {"strin", "52000"}, {"efacin", "1"}, {"wfacin", "0.72"},
                {"yfacin", "0.9"}, {"tolin", "12.5"}, {"corin", "0.05"}},
               0, 0,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.8 (2010) para 841.11", "INPUT DATA:",
                "Long. joint factor (841.115A) E", "Location factor (841.114B) F", "Basic thickness equation",
                "Temp derating factor(841.116A) T", "0.9", "RESULTS:", "0.189 in", "0.273 in"}},
        Report{"ChIX_Plus", "eng", {"Opt313chIX", "Optsta1155"}, kChIX, 0, 0,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.3 (2012) Ch. IX, para K304.1.2", "INPUT DATA:",
                "Outside diameter", "10.75 in.", "External Wall Tolerance c0", "0.05 in.",
                "Manufacturing W.T. Tolerance", "12.5 %", "Basic thickness equation", "Sustained Internal Pressure",
                "10000 lb/in2", "Allowable Stress Intensity", "14500 lb/in2",
                "Solution treated austenitic and similar nickel alloys",
                "otherwise sta = 1.0 (ref. equation above).", "Calculation based on:", "sta= 1.155",
                "Bare minimum calculated thk.", "2.380 in", "2.871 in", "Min. Thk. for Fatigue", "2.380 in",
                "Cyclic Fatigue Stress (ref. K304.8.3)", "14599.766 psi", "Allowable stress intensity for an infinite",
                "including austenitic stainless, at moderate temperature."}},
        Report{"ChIX_Minus_SI", "si", {"Opt313chIX", "Optminus"},
               {{"tempin", "273.1"}, {"presin", "1.0"}, {"odin", "0.5"}, {"strin", "1.5"}, {"efacin", "12.5"},
                {"wfacin", "700"}, {"yfacin", "350"}, {"tolin", "140"}, {"corin", "100"}},
               0, 0,
               {"Ch. IX, para K304.1.2", "INPUT DATA:", "273.1 mm", "700 barG", "140 MPa", "Calculation based on:",
                "sta= 1.00", "Cyclic Fatigue Stress (ref. K304.8.3)", "MPa"}},
        // 2 in. to 6 in. passes through 2-1/2 and 3-1/2 in. (hand/size_run.py).
        Report{"B311_Range", "eng", {"Opt311", "Optmanysize"}, kRun, 2, 6,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.1 (2012) para 104.1", "INPUT DATA:", "Straight Pipe",
                "1500 lb/in2", "Basic thickness equation", "Yield factor", "RESULTS:", "Pipe N.B.", "Bare Minimum",
                "Min. wall Including", "Nearest", "Schedule", "(in.)", "Calculated Wall", "Tolerance and Corr.",
                "Std. Wall", "or thk. (in.)", "(in)", "(in)", "in", "2", "0.114", "0.202", "0.218", "Sch 80(s)",
                "2.5", "0.138", "0.229", "0.276", "Sch 80(s)", "3", "0.168", "0.264", "0.281", "0.281 in.", "3.5",
                "0.192", "0.291", "0.318", "Sch 80(s)", "4", "0.216", "6", "0.319", "0.435", "0.500", "0.500 in."}},
        // Every new small-bore row printed in its place (hand/new_sizes.py).
        Report{"B313_Range_SmallBore", "eng", {"Opt313", "Optmanysize"}, kRun, 0.125, 4,
               {"ASME B31.3 (2012) para 304.1.2", "RESULTS:", "0.125", "0.019", "0.094", "0.095", "Sch 80s/XS",
                "0.25", "0.026", "0.101", "0.119", "Sch 80s/XS", "0.375", "0.032", "0.109", "0.126", "Sch 80s/XS",
                "0.5", "0.040", "1.25", "0.080", "0.163", "0.191", "Sch 80(s)", "2.5", "0.138", "3.5", "0.192",
                "0.291", "0.318", "Sch 80(s)", "4", "0.216", "0.319", "0.337", "Sch 80(s)"}},
        Report{"B313_Range_SI", "si", {"Opt313", "Optmanysize"},
               {{"presin", "103.42"}, {"strin", "103.42"}, {"efacin", "1"}, {"wfacin", "1"}, {"yfacin", "0.4"},
                {"tolin", "12.5"}, {"corin", "1.5875"}},
               2, 28,
               {"PIPE WALL THICKNESS CALCULATION TO  ASME B31.3 (2012) para 304.1.2", "Weld Joint factor W",
                "RESULTS:", "(mm)", "(mm)", "(mm)", "2", "2.900", "5.129", "5.537", "Sch 80(s)", "2.5", "3.511",
                "5.827", "7.010", "Sch 80(s)", "28"}},
        // Past the range of eq. (3a) (hand/b31_limits.py), with the code's Y
        // (hand/heavy_walls.py): the size note and the range note follow the results.
        Report{"B313_BeyondEq3a", "eng", {"Opt313"},
               {{"presin", "10000"}, {"odin", "2"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0"}},
               0, 0,
               {"ASME B31.3 (2012) para 304.1.2", "RESULTS:", "Bare minimum calculated thk.", "0.502 in",
                "Min wall including corrosion and tolerance", "0.574 in", "NPS 2: outside diameter 2.375 in.",
                "t = 0.502 in. >= D/6 = 0.396 in. and P/SE = 0.5000 > 0.385: special consideration required (B31.3",
                "304.1.2(b)); not a normal result. The Y of B31.3 304.1.1 for t >= D/6 used: 0.3660."}},
        // P/SE 1 ulp over 0.385 (7700.000000000001 psi, S E 20000): printed
        // past 0.385 as the window shows it, never "0.3850 > 0.385".
        Report{"B313_PseUlpOver", "eng", {"Opt313"},
               {{"tempin", "1000"}, {"presin", "7700.000000000001"}, {"odin", "4"}, {"strin", "20000"},
                {"efacin", "1"}, {"wfacin", "1"}, {"yfacin", "0.7"}, {"tolin", "12.5"}, {"corin", "0"}},
               0, 0,
               {"RESULTS:", "0.682 in", "0.780 in",
                "P/SE = 0.385000000001 > 0.385: special consideration required (B31.3 304.1.2(b)); not a normal "
                "result."}},
        // The y held to its table at 901 F (hand/y_table.py): the y typed,
        // the temperature and the note that names the y used and the
        // table's largest.
        Report{"B311_901F_TableY", "eng", {"Opt311"},
               {{"tempin", "901"}, {"presin", "10000"}, {"odin", "2"}, {"strin", "20000"}, {"efacin", "1"},
                {"yfacin", "0.402"}, {"tolin", "12.5"}, {"corin", "0"}},
               0, 0,
               {"ASME B31.1 (2012) para 104.1", "Temperature", "901 Deg. F", "Yield factor Y", "0.402", "RESULTS:",
                "Bare minimum calculated thk.", "0.494 in", "Min wall including corrosion and tolerance", "0.565 in",
                "Nearest standard wall", "none", "t + A = 0.494 in. >= Do/6 = 0.396 in.: not a normal result. The y",
                "typed, 0.402, used (B31.1 Table 104.1.2(A) gives at most 0.402 at 901 Deg. F): over 900 F the",
                "table's y holds for Do/tm < 6 too."}},
        // A plate pipe's 0.75 % and a minimum wall 1e-4 mm over NPS 10's
        // 8.7376 mm wall, printed as the window shows them (hand/y_table.py).
        Report{"B313_SI_PlateTolerance", "si", {"Opt313"},
               {{"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "0.75"}, {"corin", "3"}},
               0, 0, {"Tolerance", "0.75 %", "RESULTS:", "4.596 mm", "7.654 mm"}},
        Report{"B313_SI_JustOverAWall", "si", {"Opt313"},
               {{"presin", "40"}, {"odin", "10"}, {"strin", "137.9"}, {"efacin", "0.85"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "3.0492664841"}},
               0, 0, {"RESULTS:", "Min wall including corrosion and tolerance", "8.7377 mm", "Nearest standard wall",
                      "9.271 mm"}},
        // A number that is no nominal size: the note under the results.
        Report{"B313_NonStandard", "eng", {"Opt313"},
               {{"presin", "500"}, {"odin", "2.7"}, {"strin", "20000"}, {"efacin", "1"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "0.0625"}},
               0, 0,
               {"Nominal Diameter D", "2.7", "RESULTS:", "0.033 in", "none", "No match",
                "2.7 is not a nominal size of ASME B36.10M or B36.19M: it is taken as the outside diameter, 2.7 in."}},
        // A run from NPS 1/8 with a 6 mm allowance: the sizes with no bore say
        // so in their rows (hand/b31_limits.py).
        Report{"B313_Range_NoBore_SI", "si", {"Opt313", "Optmanysize"},
               {{"presin", "40"}, {"strin", "137.9"}, {"efacin", "0.85"}, {"wfacin", "1"}, {"yfacin", "0.4"},
                {"tolin", "12.5"}, {"corin", "6"}},
               0.125, 0.5,
               {"RESULTS:", "0.125", "0.173", "7.055", "no bore", "tm >= D/2", "0.25", "0.231", "7.121", "no bore",
                "tm >= D/2", "0.375", "0.289", "7.187", "none", "no match", "0.5", "0.359", "7.268", "7.468",
                "XXS"}},
        Report{"B311_Range_BeyondEq7", "eng", {"Opt311", "Optmanysize"},
               {{"presin", "10000"}, {"strin", "20000"}, {"efacin", "1"}, {"yfacin", "0.4"}, {"tolin", "12.5"},
                {"corin", "0"}},
               2, 3,
               // Each row with the y of B31.1 Table 104.1.2(A) (hand/heavy_walls.py).
               {"ASME B31.1 (2012) para 104.1", "RESULTS:", "2", "0.502", "0.574", "t+A >= Do/6", "y 0.3660", "2.5",
                "0.608", "0.694", "t+A >= Do/6", "y 0.3660", "3", "0.740", "0.845", "t+A >= Do/6", "y 0.3660",
                "t+A >= Do/6: y = d/(d + Do) of B31.1 Table 104.1.2(A) where thicker, as shown."}},
        // B31.4 and B31.8 below D/t 20 (hand/heavy_walls.py): the note follows the results.
        Report{"B314_BelowDt20_SI", "si", {"Opt314"},
               {{"presin", "400"}, {"odin", "16"}, {"strin", "359"}, {"efacin", "1"}, {"tolin", "0"}, {"corin", "0"}},
               0, 0,
               {"ASME B31.4 (2009) para 404.1.1", "Outside Diameter D", "16 (in.)", "RESULTS:", "31.445 mm",
                "D/t = 12.9 < 20: the hoop stress equation may not apply below D/t 20 (B31.4 402.3); not a normal",
                "result."}},
        // One size names the outside diameter it was taken with.
        Report{"B313_NPS2half_SI", "si", {"Opt313"},
               {{"presin", "34.474"}, {"odin", "2.5"}, {"strin", "137.895"}, {"efacin", "1"}, {"wfacin", "1"},
                {"yfacin", "0.4"}, {"tolin", "12.5"}, {"corin", "1.5875"}},
               0, 0,
               {"Nominal Diameter D", "2.5 (in.)", "RESULTS:", "NPS 2.5: outside diameter 73.025 mm."}}),
    [](const testing::TestParamInfo<Report>& i) { return std::string(i.param.name); });

}  // namespace
