// What a screen reader hears of values, frames and windows: a number with
// what it is and its unit in its name, read from the captions around it as
// they show now and never from a cell the calculation writes; units by whole
// words wherever a heading shows them; a frame by its own caption; Escape
// closing a window that holds nothing typed.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/ui/captions.h"
#include "kit/ui/builder.h"
#include "kit/twips.h"
#include "kit/ui/control.h"
#include "kit/ui/covered.h"
#include "kit/ui/fold.h"
#include "kit/ui/forms.h"
#include "testkit.h"

namespace {

using kit::Kind;

constexpr const char* kName = "a11yprobe";

class HeardProbe : public kit::Form {
 public:
  HeardProbe() : kit::Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Probe"));
    resize(700, 400);
  }
};

// What a screen reader speaks of a label: its name.
QString heardAs(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a ? a->text(QAccessible::Name) : QString();
}

QLabel* valueLabel(QWidget* window, const char* name) { return kit::control<QLabel>(window, name); }

TEST(ValueWords, NumbersAndUnitsAsTheyShow) {
  struct Case {
    const char* text;
    bool number, unit;
  } const cases[] = {
      {" 9.7596", true, false},  {"-12", true, false},      {"1.5E+04", true, false}, {" 3.525 e+3", true, false},
      {"85 %", true, false},     {".266", true, false},     {"12,500.5", true, false}, {"0.00", true, false},
      {"mm", false, true},       {"(in.)", false, true},    {"Bar G.", false, true},  {"N/mm2", false, true},
      {"lb.ft", false, true},    {"in.4", false, true},     {"deg C.", false, true},  {"MPa.", false, true},
      {"N", false, true},        {"A", false, false},       {"C", false, false},      {"Hub Stress", false, false},
      {"b0 =", false, false},    {"not in table", false, false}, {"OK", false, false}, {"", false, false},
      {"4.3.11.4c", false, false}, {"1e308x", false, false},
      {"bar A", false, true},    {"psi A", false, true},    {"bar G", false, true},   {"(psi A)", false, true},
      {"Nozzle", false, false},  {"min.", false, true},     {"A4 (weld)", false, false}, {"N.mm", false, true},
      // The units the windows show beside, over or left of their values.
      {"deg. F", false, true},   {"deg. F.", false, true},  {"deg.C", false, true},   {"°C", false, true},
      {"deg R", false, true},    {"Deg.", false, true},     {"°", false, true},       {"m per 100m", false, true},
      {"mm. per 100m.", false, true}, {"ft. per 100ft.", false, true}, {"in. per 100 ft.", false, true},
      {"in. per in.", false, true}, {"per °F", false, true}, {"per deg. C.", false, true}, {"mm/mm/°C", false, true},
      {"mm/mm/deg C", false, true}, {"in/in/°F", false, true}, {"in/in/deg.F", false, true}, {"1/°C", false, true},
      {"kg/m3", false, true},    {"kg/m3.", false, true},   {"lb/ft3.", false, true}, {"lb/in3", false, true},
      {"lbf.ft", false, true},   {"ft.lbf", false, true},   {"in.lbf", false, true},  {"lbf.in.", false, true},
      {"N.m", false, true},      {"kN.m", false, true},     {"Nmm.", false, true},    {"kN", false, true},
      {"%", false, true},        {"(%)", false, true},      {"m/s", false, true},     {"ft/s", false, true},
      {"m/sec.", false, true},   {"ft3/sec.", false, true}, {"ft.3/sec", false, true}, {"m2/s", false, true},
      {"Pa", false, true},       {"psi", false, true},      {"psi. G.", false, true}, {"barg", false, true},
      {"kg/s", false, true},     {"kg /s", false, true},    {"lb/hr.", false, true},  {"kg/hr.", false, true},
      {"Hz", false, true},       {"dB", false, true},       {"deg", false, true},     {"(mm.^4)", false, true},
      {"in.^4", false, true},    {"mm^4", false, true},     {"in2.", false, true},    {"mm²", false, true},
      {"10^6 psi", false, true}, {"psi x 10^6", false, true}, {"MPa x 10^3", false, true}, {"MPa.x 10^3", false, true},
      {"W/m.K", false, true},    {"W/m2.K", false, true},   {"Btu / hr.ft.deg F.", false, true},
      {"Btu / hr.ft2.deg F.", false, true}, {"psi               psi", false, true},
      // Words and names that are no unit: a dimension, a bolt, a value shown
      // with its unit, a heading, a prompt.
      {"g0", false, false},      {"g1", false, false},      {"g2", false, false},     {"M10", false, false},
      {"M24", false, false},     {"N 1", false, false},     {"0.344 in.", false, false}, {"2 in. to scale", false, false},
      {"1.0in. nb", false, false}, {"Slope", false, false}, {"Data", false, false},   {"Data Point", false, false},
      {"Required Slope Data:", false, false}, {"SE, ksi", false, false}, {"Dimns mm.", false, false},
      {"or (%)", false, false},  {"Temp at skirt top", false, false}, {"Min. size", false, false},
      {"Average temp", false, false}, {"1B", false, false},  {"Dimn D1", false, false}, {"per", false, false},
      {"10^6", false, false},    {"G", false, false},       {"H =", false, false},    {"In-Line Pump", false, false},
      {"MN", false, false},      {"ML", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(kit::showsNumber(QString::fromUtf8(c.text)), c.number);
    EXPECT_EQ(kit::looksLikeUnit(QString::fromUtf8(c.text)), c.unit);
  }
}

// A results table as the windows lay them out: row captions, one heading
// label over several columns, a unit row under it, values; a prompt with its
// value and a unit beside it; a caption over two labels side by side.
class ValueTable : public ::testing::Test {
 protected:
  void SetUp() override {
    kit::build(&w, {
        {"Frame2", Kind::Frame, "Calculated Results:", 0, 0, 9000, 5000},
        {"Label61", Kind::Label, "Bolt-up:        Allw.            %Allw. ", 1560, 360, 0, 255,
         {.in = "Frame2", .toText = true}},
        {"Label74", Kind::Label, " psi               psi", 1560, 600, 0, 255, {.in = "Frame2", .toText = true}},
        {"Label46", Kind::Label, "Hub Stress", 120, 960, 1400, 255, {.in = "Frame2"}},
        {"Label47", Kind::Label, "Radial Stress", 120, 1200, 1400, 255, {.in = "Frame2"}},
        {"Label8", Kind::Label, "Axial Stress", 120, 1560, 1400, 255, {.in = "Frame2"}},
        {"Label52", Kind::Label, "(at g0 end)", 1560, 1560, 1300, 255, {.in = "Frame2"}},
        {"lblaxstr", Kind::Label, "", 4080, 1560, 840, 255, {.in = "Frame2"}},
        {"Label3", Kind::Label, "G  =", 120, 2000, 0, 255, {.in = "Frame2", .toText = true}},
        {"Lblggas", Kind::Label, "", 600, 2000, 1080, 255, {.in = "Frame2"}},
        {"Label62", Kind::Label, "", 1700, 2000, 500, 255, {.in = "Frame2"}},
        {"Label99", Kind::Label, "Pipe Inertia Ip", 120, 2400, 1500, 255, {.in = "Frame2", .prompts = "Label9"}},
        {"Label9", Kind::Label, "", 1700, 2400, 1000, 255, {.in = "Frame2"}},
        {"Label10", Kind::Label, "cm4", 2800, 2400, 500, 255, {.in = "Frame2"}},
        {"sig", Kind::Label, "σ", 1860, 2800, 150, 240, {.in = "Frame2"}},
        {"cp", Kind::Label, "Cp", 2010, 2800, 400, 240, {.in = "Frame2"}},
        {"Label160", Kind::Label, "At hanger loc.", 120, 3040, 1400, 240, {.in = "Frame2"}},
        {"Label142", Kind::Label, "", 1560, 3040, 960, 240, {.in = "Frame2"}},
        {"Label141", Kind::Label, "", 2580, 3040, 960, 240, {.in = "Frame2"}},
        {"Label170", Kind::Label, "", 6000, 3600, 900, 240, {.in = "Frame2"}},
        {"Label171", Kind::Label, "", 7100, 3600, 900, 240, {.in = "Frame2", .accessible = "Sum of areas"}},
    });
    const char* cells[][3] = {{"lblshatm", "Lblhallc", "Label64"}, {"lblsratm", "Lblrallc", "Label65"}};
    const double cols[] = {1560, 2400, 3360}, widths[] = {840, 900, 700}, tops[] = {960, 1200};
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 3; ++c)
        kit::build(control<QWidget>("Frame2"), {cells[r][c], Kind::Label, "", cols[c], tops[r], widths[c], 255});
    for (const char* n : {"lblshatm", "Lblhallc", "lblsratm", "Lblrallc", "lblaxstr", "Lblggas", "Label9", "Label142",
                          "Label141", "Label170", "Label171"})
      valueLabel(&w, n)->setText(QStringLiteral(" 9.7596"));
    valueLabel(&w, "Label64")->setText(QStringLiteral("85 %"));
    valueLabel(&w, "Label65")->setText(QStringLiteral("101 %"));
    w.show();
  }
  template <class T>
  T* control(const char* name) { return kit::control<T>(&w, name); }
  HeardProbe w;
};

TEST_F(ValueTable, EachValueIsHeardByItsRowColumnAndUnit) {
  struct Case {
    const char* value;
    const char* said;
  } const cases[] = {
      {"lblshatm", "Hub Stress Bolt-up 9.7596 psi"},
      {"Lblhallc", "Hub Stress Bolt-up Allw. 9.7596 psi"},
      {"Label64", "Hub Stress Bolt-up %Allw. 85 %"},
      {"lblsratm", "Radial Stress Bolt-up 9.7596 psi"},
      {"Lblrallc", "Radial Stress Bolt-up Allw. 9.7596 psi"},
      // A caption and its note to the left read together.
      {"lblaxstr", "Axial Stress (at g0 end) 9.7596"},
      // A prompt is said without the "=" that leads to its value.
      {"Lblggas", "G 9.7596"},
      {"Label9", "Pipe Inertia Ip 9.7596 cm4"},
      // A heading set as two labels side by side reads as one.
      {"Label142", "At hanger loc. σCp 9.7596"},
      // Nothing around it: the window's own words, else the value alone.
      {"Label171", "Sum of areas 9.7596"},
      {"Label170", "9.7596"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(heardAs(valueLabel(&w, c.value)), QString::fromUtf8(c.said));
    EXPECT_EQ(kit::heardText(valueLabel(&w, c.value)), QString::fromUtf8(c.said));
  }
  // Said in the name, so nothing is left for the description.
  EXPECT_EQ(QAccessible::queryAccessibleInterface(valueLabel(&w, "Label9"))->text(QAccessible::Description), "");
}

TEST_F(ValueTable, TheNameFollowsTheUnitAndCaptionsShownNow) {
  // The unit label of a value beside its prompt is written after Execute.
  EXPECT_EQ(heardAs(valueLabel(&w, "Lblggas")), QStringLiteral("G 9.7596"));
  valueLabel(&w, "Label62")->setText(QStringLiteral("in."));
  EXPECT_EQ(heardAs(valueLabel(&w, "Lblggas")), QStringLiteral("G 9.7596 in."));
  valueLabel(&w, "Label62")->setText(QStringLiteral("mm"));
  EXPECT_EQ(heardAs(valueLabel(&w, "Lblggas")), QStringLiteral("G 9.7596 mm"));
  valueLabel(&w, "Label74")->setText(QStringLiteral(" MPa               MPa"));
  EXPECT_EQ(heardAs(valueLabel(&w, "Lblhallc")), QStringLiteral("Hub Stress Bolt-up Allw. 9.7596 MPa"));
  valueLabel(&w, "Label99")->setText(QStringLiteral("Pipe Modulus Zp"));
  valueLabel(&w, "Label10")->setText(QStringLiteral("cm3"));
  EXPECT_EQ(heardAs(valueLabel(&w, "Label9")), QStringLiteral("Pipe Modulus Zp 9.7596 cm3"));
  valueLabel(&w, "Label9")->setText(QStringLiteral("12.5"));
  EXPECT_EQ(heardAs(valueLabel(&w, "Label9")), QStringLiteral("Pipe Modulus Zp 12.5 cm3"));
  // A label that does not show a number is heard as it shows, with what the
  // window gave it.
  valueLabel(&w, "Label171")->setText(QStringLiteral("not in table"));
  EXPECT_EQ(heardAs(valueLabel(&w, "Label171")), QStringLiteral("not in table Sum of areas"));
  // A hidden caption is not read.
  valueLabel(&w, "Label46")->hide();
  EXPECT_EQ(heardAs(valueLabel(&w, "lblshatm")), QStringLiteral("Bolt-up 9.7596 MPa"));
}

// Only captions say what a value is: a cell the calculation writes ("OK",
// "*FAIL*", "N/A", "not in table", ".", a number, even after it shows words)
// is nobody's caption, and the window's own words for a value win over what
// stands beside it.
TEST(ResultCellsHeard, NeverTakenForAnotherValuesCaption) {
  HeardProbe w;
  kit::build(&w, {
      {"Label47", Kind::Label, "sigma sm pos", 120, 600, 3300, 225},
      {"Label3", Kind::Label, "Cyl. Large End", 3480, 300, 1500, 255},
      {"Label31", Kind::Label, "Cone Large End", 5040, 300, 1500, 255},
      {"v1", Kind::Label, "", 3480, 600, 960, 225},
      {"ok1", Kind::Label, "", 4470, 600, 540, 225},
      {"v2", Kind::Label, "", 5040, 600, 960, 225},
      {"ok2", Kind::Label, "", 6030, 600, 540, 225},
      {"own", Kind::Label, "", 5040, 1200, 960, 225, {.accessible = "Internal sigma sm pos Cone Large End"}},
      {"mark", Kind::Label, "", 4470, 1200, 540, 225},
      {"Label9", Kind::Label, "", 6600, 1800, 1200, 225},
      {"after", Kind::Label, "", 7800, 1800, 960, 225},
      {"Label10", Kind::Label, "A4 (weld)", 120, 2400, 1200, 225},
      {"a4", Kind::Label, "", 1320, 2400, 960, 225},
  });
  kit::CaptionSheet sheet;
  for (const char* v : {"v1", "v2", "own", "a4"}) sheet.set(QStringLiteral("a11yprobe"), QLatin1String(v), QStringLiteral("-199.429"));
  sheet.set(QStringLiteral("a11yprobe"), QStringLiteral("after"), QStringLiteral("0.141"));
  sheet.set(QStringLiteral("a11yprobe"), QStringLiteral("Label9"), QStringLiteral("12.5"));
  w.show();
  kit::applyCaptions(&w, sheet);
  // What the cells the calculation writes show.
  for (const char* mark : {"OK", "*FAIL*", "N/A", "not in table", "."}) {
    SCOPED_TRACE(mark);
    kit::CaptionSheet marks;
    for (const char* m : {"ok1", "ok2", "mark", "Label9"})
      marks.set(QStringLiteral("a11yprobe"), QLatin1String(m), QString::fromUtf8(mark));
    kit::applyCaptions(&w, marks);
    // A value is heard failing by the mark beside it that says so, in its
    // words alone; read line by line, value and mark are each heard once.
    const QString failing = QLatin1String(mark) == QLatin1String("*FAIL*") ? QStringLiteral(" FAIL") : QString();
    EXPECT_EQ(heardAs(valueLabel(&w, "v1")), "sigma sm pos Cyl. Large End -199.429" + failing);
    // The second value of the row, past the mark beside the first.
    EXPECT_EQ(heardAs(valueLabel(&w, "v2")), "sigma sm pos Cone Large End -199.429" + failing);
    EXPECT_EQ(kit::reviewedText(valueLabel(&w, "v1")), "-199.429");
    EXPECT_EQ(kit::reviewedText(valueLabel(&w, "ok1")), QString::fromUtf8(mark));
    // The window's own words, beside a mark.
    EXPECT_EQ(heardAs(valueLabel(&w, "own")), "Internal sigma sm pos Cone Large End -199.429");
    // "Label9" showed 12.5 before: a result cell, whatever it shows now.
    EXPECT_EQ(heardAs(valueLabel(&w, "after")), "0.141");
    EXPECT_EQ(heardAs(valueLabel(&w, "a4")), "A4 (weld) -199.429");
    const QStringList unheard = testkit::unheardControls(&w);
    EXPECT_TRUE(unheard.filter("said with the result").isEmpty()) << unheard.join('\n').toStdString();
  }
}

// A value is heard failing, pointing at it, by the first cell its row shows
// to its right past any unit, where that cell says the check fails: the
// reader hears what a person sees on the row, not a bare number. A caption
// in words or a passing mark there says nothing more; words the window gave
// the failure stand alone; a value right of its mark is not judged by it.
TEST(FailingValuesHeard, ByTheVerdictBesideThem) {
  struct Row {
    const char* what;
    const char* right;  // "": nothing to the value's right
    const char* unit;   // between value and mark, "": none
    const char* failingWords;
    const char* said;
  };
  const Row rows[] = {
      {"a failing mark", "FAIL", "", "", "Stress 212.4 FAIL"},
      {"marks around it", "*FAIL*", "", "", "Stress 212.4 FAIL"},
      {"past a unit", "NOT OK", "psi", "", "Stress 212.4 psi NOT OK"},
      {"a passing mark", "OK", "", "", "Stress 212.4"},
      {"a caption in words", "Failure mode", "", "", "Stress 212.4"},
      {"the window's own words", "*FAIL*", "", "over allowable", "Stress 212.4 over allowable"},
      {"nothing", "", "", "", "Stress 212.4"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    HeardProbe w;
    kit::build(&w, {
        {"Label1", Kind::Label, "Stress", 120, 300, 1000, 255},
        {"value", Kind::Label, "", 1200, 300, 900, 255},
        {"unit", Kind::Label, r.unit, 2160, 300, 500, 255},
        {"mark", Kind::Label, "", 2700, 300, 1200, 255},
        // A value right of the row's mark.
        {"after", Kind::Label, "", 4000, 300, 900, 255},
    });
    kit::CaptionSheet run;
    run.set(kName, "value", "212.4");
    run.set(kName, "mark", QString::fromLatin1(r.right));
    run.set(kName, "after", "3.5");
    if (*r.failingWords) run.judgedBeside(kName, "value", true, QString::fromLatin1(r.failingWords));
    w.show();
    kit::applyCaptions(&w, run, kName);
    EXPECT_EQ(heardAs(valueLabel(&w, "value")), QString::fromLatin1(r.said));
    EXPECT_EQ(kit::reviewedText(valueLabel(&w, "value")), "212.4");
    EXPECT_FALSE(heardAs(valueLabel(&w, "after")).contains(QLatin1String("FAIL")));
  }
}

// Units heard wherever they show, by whole words, kept apart from the words
// before them: one layout per case, the value's name as a screen reader
// speaks it.
TEST(UnitsHeard, WhereverTheWindowShowsThem) {
  struct Case {
    const char* what;
    std::vector<kit::Row> rows;  // under a probe window; the value is "v"
    const char* frame;           // the title of the frame the rows stand in
    const char* said;
  };
  const auto label = [](const char* name, const char* caption, double left, double top, double width,
                        kit::Look look = {}) {
    look.in = "Frame1";
    return kit::Row{name, Kind::Label, caption, left, top, width, 255, look};
  };
  const Case cases[] = {
      {"unit beside the heading over the rows",
       {label("h", "Approx. Clearance", 2280, 120, 1425), label("u", "(mm.)", 3720, 120, 480),
        label("p1", "Nut to nut:", 2280, 360, 855, {.prompts = "v1"}), label("v1", "12.5", 3480, 360, 615),
        label("p", "Nut to hub (g1)", 2280, 600, 1095, {.prompts = "v"}), label("v", "0.52", 3480, 600, 615)},
       "Drawing", "Nut to hub (g1) 0.52 mm."},
      {"unit in the heading's own words",
       {label("h", "Moment of Inertia: (in4)", 240, 120, 2500), label("p", "Jacket Ij", 240, 480, 1200, {.prompts = "v"}),
        label("v", "1942.3", 1560, 480, 1000)},
       "Properties", "Jacket Ij 1942.3 in4"},
      {"unit after the heading's colon",
       {label("h", "Y-5300 Component Moments:", 120, 120, 2300), label("u", "N.mm", 2440, 120, 600),
        label("p", "MC", 120, 420, 1300, {.prompts = "v"}), label("v", "1513274.595", 1440, 420, 1500)},
       "Full penetration", "MC 1513274.595 N.mm"},
      {"unit in the frame's title",
       {label("c", "sigma sm pos", 120, 300, 2000), label("v", "-199.429", 2200, 300, 960),
        label("v2", "-7.708", 3300, 300, 960)},
       "Internal Pressure, Local Stresses (MPa):", "sigma sm pos -199.429 MPa"},
      {"in. is not said in min.",
       {label("p", "Thk. min.", 120, 300, 1200, {.prompts = "v"}), label("v", "0.500", 1400, 300, 800),
        label("u", "in.", 2300, 300, 500)},
       "Shell", "Thk. min. 0.500 in."},
      {"N is not said in Nozzle",
       {label("p", "Nozzle load", 120, 300, 1200, {.prompts = "v"}), label("v", "1200", 1400, 300, 800),
        label("u", "N", 2300, 300, 500)},
       "Loads", "Nozzle load 1200 N"},
      {"absolute pressure",
       {label("p", "Critical pressure", 120, 300, 1500, {.prompts = "v"}), label("v", "1.89", 1700, 300, 800),
        label("u", "bar A", 2600, 300, 700)},
       "Relief", "Critical pressure 1.89 bar A"},
      {"absolute pressure in psi",
       {label("p", "Critical pressure", 120, 300, 1500, {.prompts = "v"}), label("v", "27.4", 1700, 300, 800),
        label("u", "psi A", 2600, 300, 700)},
       "Relief", "Critical pressure 27.4 psi A"},
      {"gauge pressure",
       {label("p", "Internal Pressure", 120, 300, 1500, {.prompts = "v"}), label("v", "19.6", 1700, 300, 800),
        label("u", "bar G", 2600, 300, 700)},
       "Design", "Internal Pressure 19.6 bar G"},
      {"one unit after a heading, left of the value's column",
       {label("h", "Dimensions:", 90, 120, 1100), label("u", "(in.)", 1240, 120, 700),
        label("p", "Pipe radius R =", 90, 480, 1650, {.prompts = "v"}), label("v", "4.31", 1740, 480, 800),
        label("p2", "Trunnion radius r =", 90, 720, 1650, {.prompts = "v2"}), label("v2", "2.19", 1740, 720, 800)},
       "Local stresses", "Pipe radius R 4.31 in."},
      {"one unit in a heading row, beside the columns",
       {label("h", "Combined Stresses:", 120, 120, 2900), label("a", "Actual", 3060, 120, 960),
        label("l", "Allowed", 4080, 120, 960), label("u", "psi", 5100, 120, 720), label("c", "sigma sm", 120, 480, 2900),
        label("v", "56.887", 3060, 480, 960), label("v2", "170.000", 4080, 480, 960)},
       "Global Stresses", "sigma sm Actual 56.887 psi"},
      {"a heading and the unit touching it",
       {label("n", "Node", 120, 300, 700), label("s", "Start", 1200, 300, 600), label("u", "MPa", 1800, 300, 500),
        label("e", "End", 2600, 300, 450), label("c", "Node 3", 120, 660, 700), label("v", "148.49", 1080, 660, 1300),
        label("v2", "12.2", 2520, 660, 1300)},
       "Element stresses", "Node 3 Start 148.49 MPa"},
      {"a heading under an upper heading",
       {label("b", "ASME B31.3 App. D:", 2160, 480, 2200), label("bi", "sifi", 2160, 840, 900, {.align = Qt::AlignCenter}),
        label("bo", "sifo", 3240, 840, 900, {.align = Qt::AlignCenter}), label("c", "Codeti for <90 deg.:", 4680, 480, 2000),
        label("ci", "sifi", 4440, 840, 900, {.align = Qt::AlignCenter}),
        label("co", "sifo", 5640, 840, 900, {.align = Qt::AlignCenter}), label("r", "Unreinforced", 120, 1320, 2000),
        label("v0", "4.159", 2280, 1320, 900), label("v1", "3.456", 3360, 1320, 900), label("v", "4.011", 4560, 1320, 900),
        label("v3", "3.125", 5760, 1320, 900)},
       "Stress Intensification Factors", "Unreinforced Codeti for <90 deg. sifi 4.011"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeardProbe w;
    kit::build(&w, kit::Row{"Frame1", Kind::Frame, c.frame, 0, 0, 9000, 2000});
    kit::build(&w, std::span<const kit::Row>(c.rows.data(), c.rows.size()));
    w.show();
    EXPECT_EQ(heardAs(valueLabel(&w, "v")), QString::fromUtf8(c.said));
    EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
  }
}

// Both ways a screen reader reads a window. Line by line it says each
// object's text as the screen shows it, so a value line is heard once: the
// prompt, the value, the unit. Pointing at a value it says what the value
// is, the value and its unit, once: the prompt beside it is no label of it.
TEST(TwoReadings, LineByLineAsShownAndEachValueOnceWithWhatItIsAndItsUnit) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Relief", 0, 0, 9000, 2400},
      {"Label1", Kind::Label, "Critical pres. Cp =", 120, 360, 1500, 255, {.in = "Frame1", .prompts = "Label2"}},
      {"Label2", Kind::Label, "", 1700, 360, 900, 255, {.in = "Frame1"}},
      {"Label3", Kind::Label, "bar A", 2700, 360, 600, 255, {.in = "Frame1"}},
      {"Label4", Kind::Label, "Bolt-up:        Allw.", 1700, 840, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label5", Kind::Label, "Hub Stress", 120, 1200, 1500, 255, {.in = "Frame1"}},
      {"Label6", Kind::Label, "", 1700, 1200, 900, 255, {.in = "Frame1"}},
      {"Label7", Kind::Label, "", 2700, 1200, 900, 255, {.in = "Frame1"}},
      {"Label8", Kind::Label, "psi", 3700, 1200, 500, 255, {.in = "Frame1"}},
  });
  kit::CaptionSheet sheet;
  sheet.set(QStringLiteral("a11yprobe"), QStringLiteral("Label2"), QStringLiteral("5.811"));
  sheet.set(QStringLiteral("a11yprobe"), QStringLiteral("Label6"), QStringLiteral("14365.51"));
  sheet.set(QStringLiteral("a11yprobe"), QStringLiteral("Label7"), QStringLiteral("30000."));
  w.show();
  kit::applyCaptions(&w, sheet);
  const QList<QStringList> lines = testkit::flatReview(&w);
  EXPECT_EQ(lines, (QList<QStringList>{{"Relief"},
                                       {"Critical pres. Cp =", "5.811", "bar A"},
                                       {"Bolt-up: Allw."},
                                       {"Hub Stress", "14365.51", "30000.", "psi"}}))
      << lines.size();
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label2")), "Critical pres. Cp 5.811 bar A");
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label6")), "Hub Stress Bolt-up 14365.51");
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label7")), "Hub Stress Bolt-up Allw. 30000. psi");
  // The prompt is heard as it shows.
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label1")), "Critical pres. Cp =");
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
}

// A value declared where the window builds it (kit::Heard) is heard by the
// labels it names as they read now, wherever they stand: the flat-plate
// flange's headings drawn as four labels, the "%Allw." of each group apart
// from the group's name, heard under the group their first part names (read
// by where they stand, the bolt-up percentage was heard under "Design"); a
// unit ending a caption, in brackets ending a heading, first in brackets
// before words ("(mm, inside dia.)"), ending a note; none where the
// declaration names none, though a unit shows beside; a frame's caption
// where only it tells two rows apart; a comparison ending a caption kept.
TEST(DeclaredHeard, ByTheLabelsTheWindowNamesAsTheyReadNow) {
  HeardProbe w;
  const auto in = [](const char* row, const char* group, const char* column, const char* unit) {
    return kit::Look{.in = "Frame1", .heard = {.row = row, .group = group, .column = column, .unit = unit}};
  };
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Calculated Results", 0, 0, 9000, 3600},
      {"Label123", Kind::Label, "Bolt-up:            Allw:      ", 1560, 480, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label124", Kind::Label, "%Allw.", 3360, 480, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label125", Kind::Label, "Design:          Allw.", 4080, 480, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label128", Kind::Label, "%Allw.", 5880, 480, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label7", Kind::Label, "Flange ring:", 120, 1320, 1300, 255, {.in = "Frame1"}},
      {"Label19", Kind::Label, "17500.", 2400, 1320, 900, 255, in("Label7", "Label123#0", "Label123#1", "")},
      {"Label20", Kind::Label, "94.6", 3360, 1320, 900, 255, in("Label7", "Label123#0", "Label124", "")},
      {"Label23", Kind::Label, "109.7", 5880, 1320, 700, 255, in("Label7", "Label125#0", "Label128", "")},
      {"Label53", Kind::Label, "Meridional Stress   sigma sm  (psi)", 120, 1800, 3780, 255, {.in = "Frame1"}},
      {"Fxa", Kind::Label, "6149.124", 3930, 1800, 795, 255, in("Label53", nullptr, nullptr, "Label53")},
      {"Head", Kind::Label, "Allowable Load     (English Units)", 5000, 1800, 2000, 480, {.in = "Frame1", .wrap = true}},
      {"Allw", Kind::Label, "2877.8", 5000, 2400, 1100, 255, {.in = "Frame1", .accessible = "Nozzle 1 Allowable", .heard = {.unit = "Head"}}},
      {"Unit", Kind::Label, "mm", 6200, 2400, 500, 255, {.in = "Frame1"}},
      {"Label2", Kind::Label, "E. hot", 80, 3000, 520, 255, {.in = "Frame1", .prompts = "Texte"}},
      {"Texte", Kind::Field, "27.0", 600, 3000, 735, 285, {.in = "Frame1", .heard = {.unit = "Label9"}}},
      {"Label8", Kind::Label, "***", 1440, 3000, 420, 255, {.in = "Frame1"}},
      {"Label9", Kind::Label, "*** Units are psi x 10^6", 3000, 3000, 2400, 255, {.in = "Frame1"}},
      {"Label16", Kind::Label, "Pipe Bore", 120, 3300, 900, 255, {.in = "Frame1"}},
      {"Label21", Kind::Label, "   (m)             (mm, inside dia.)", 1100, 3300, 2400, 255, {.in = "Frame1"}},
      {"d1c", Kind::Label, "200", 3600, 3300, 700, 255, in("Label16", nullptr, nullptr, "Label21#1")},
      // Two alike rows told apart only by their frames' captions; a limit
      // after the comparison its caption ends with.
      {"Frame2", Kind::Frame, "Para F1.2.b:", 0, 3700, 9000, 900},
      {"Label79", Kind::Label, "Factor Fn =", 120, 240, 900, 255, {.in = "Frame2"}},
      {"Label81", Kind::Label, "1.00", 1020, 240, 600, 255, {.in = "Frame2", .heard = {.row = "Frame2", .column = "Label79"}}},
      {"f122f1", Kind::Label, "F1 = (FRSa / 1.5 FRSt4)   <=", 120, 540, 3000, 255, {.in = "Frame2"}},
      {"Label30", Kind::Label, "2.0", 3300, 540, 600, 255, {.in = "Frame2", .heard = {.row = "f122f1"}}},
  });
  w.show();
  const auto heard = [&w](const char* n) { return kit::heardText(kit::control<QWidget>(&w, n)).toStdString(); };
  EXPECT_EQ(heard("Label19"), "Flange ring Bolt-up Allw 17500.");
  EXPECT_EQ(heard("Label20"), "Flange ring Bolt-up %Allw. 94.6");
  EXPECT_EQ(heard("Label23"), "Flange ring Design %Allw. 109.7");
  EXPECT_EQ(heard("Fxa"), "Meridional Stress sigma sm 6149.124 psi");
  EXPECT_EQ(heard("Allw"), "Nozzle 1 Allowable 2877.8 English Units");
  EXPECT_EQ(heard("Texte"), "E. hot psi x 10^6");
  EXPECT_EQ(heard("d1c"), "Pipe Bore 200 mm");
  EXPECT_EQ(heard("Label81"), "Para F1.2.b Factor Fn 1.00");
  EXPECT_EQ(heard("Label30"), "F1 = (FRSa / 1.5 FRSt4) <= 2.0");
  // The captions as they read now; a label hidden says nothing.
  kit::control<QLabel>(&w, "Label53")->setText(QStringLiteral("Meridional Stress   sigma sm  (MPa)"));
  kit::control<QLabel>(&w, "Label9")->setText(QStringLiteral("*** Units are GPa"));
  kit::control<QLabel>(&w, "Label7")->hide();
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(heard("Fxa"), "Meridional Stress sigma sm 6149.124 MPa");
  EXPECT_EQ(heard("Texte"), "E. hot GPa");
  EXPECT_EQ(heard("Label20"), "Bolt-up %Allw. 94.6");
  EXPECT_TRUE(testkit::valuesHeardAmiss(&w).isEmpty()) << testkit::valuesHeardAmiss(&w).join('\n').toStdString();
}

// A table's title is named like a label: its words before the row's and the
// unit ending it after the value, as it reads now. A row named by its first
// cell says nothing where that cell shows what the value shows (a run's
// unused rows of noughts): the value is heard once.
TEST(DeclaredHeard, ByItsTableTitleAndByARowCellUnlessItShowsTheValue) {
  HeardProbe w;
  const auto cell = [](const kit::Heard& h) { return kit::Look{.in = "Frame1", .heard = h}; };
  kit::build(&w, {
      {"Frame1", Kind::Frame, "External Pressure, Local Stresses (psi):", 0, 0, 9000, 3600},
      {"Label118", Kind::Label, "sigma sm pos", 120, 600, 2000, 255, {.in = "Frame1"}},
      {"Label92", Kind::Label, "Large End Cyl.", 2200, 300, 1500, 255, {.in = "Frame1"}},
      {"Label122", Kind::Label, "-7.241", 2200, 600, 960, 255,
       cell({.row = "Frame1", .group = "Label118", .column = "Label92", .unit = "Frame1"})},
      {"Nb", Kind::Label, "Pipe n.b.   (in.)", 120, 1500, 1000, 255, {.in = "Frame1"}},
      {"Head", Kind::Label, "Nearest standard wall", 2200, 1500, 1500, 255, {.in = "Frame1"}},
      {"Unit", Kind::Label, "(mm)", 2200, 1800, 1000, 255, {.in = "Frame1"}},
      {"Size", Kind::Label, "0", 120, 2100, 1000, 255, cell({.column = "Nb", .unit = "Nb"})},
      {"Wall", Kind::Label, "0", 2200, 2100, 1000, 255,
       cell({.row = "Nb", .group = "Size", .column = "Head", .unit = "Unit"})},
  });
  w.show();
  const auto heard = [&w](const char* n) { return kit::heardText(kit::control<QWidget>(&w, n)).toStdString(); };
  EXPECT_EQ(heard("Label122"), "External Pressure, Local Stresses sigma sm pos Large End Cyl. -7.241 psi");
  EXPECT_EQ(heard("Size"), "Pipe n.b. 0 in.");
  EXPECT_EQ(heard("Wall"), "Pipe n.b. Nearest standard wall 0 mm");
  EXPECT_TRUE(testkit::valuesHeardAmiss(&w).isEmpty()) << testkit::valuesHeardAmiss(&w).join('\n').toStdString();
  kit::control<QGroupBox>(&w, "Frame1")->setTitle(QStringLiteral("External Pressure, Local Stresses (MPa):"));
  kit::control<QLabel>(&w, "Size")->setText(QStringLiteral("2.5"));
  kit::control<QLabel>(&w, "Wall")->setText(QStringLiteral("7.010"));
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(heard("Label122"), "External Pressure, Local Stresses sigma sm pos Large End Cyl. -7.241 MPa");
  EXPECT_EQ(heard("Wall"), "Pipe n.b. 2.5 Nearest standard wall 7.010 mm");
  EXPECT_TRUE(testkit::valuesHeardAmiss(&w).isEmpty()) << testkit::valuesHeardAmiss(&w).join('\n').toStdString();
}

// A note naming its values' unit in words gives the unit a value is said
// with: spelt out ("inches" is "in."), ending the note's sentence ("mm.":
// the stop is the sentence's), ending the words in brackets; a unit ending
// a note as it stands ("Dimns mm.") is said so; a note naming none gives none.
TEST(DeclaredHeard, ByTheUnitANoteNamesInWords) {
  HeardProbe w;
  kit::build(&w, {
      {"Note", Kind::Label, "", 120, 60, 3000, 255},
      {"Cap", Kind::Label, "Swing ck", 120, 600, 1500, 255},
      {"Value", Kind::Label, "5", 1700, 600, 600, 255, {.heard = {.row = "Cap", .unit = "Note"}}},
  });
  w.show();
  const struct {
    const char* note;
    const char* heard;
  } cases[] = {
      {"Dimensions in inches", "Swing ck 5 in."},
      {"Dimensions in mm.", "Swing ck 5 mm"},
      {"Dimensions in millimetres", "Swing ck 5 mm"},
      {"(Dimns. in.)", "Swing ck 5 in."},
      {"Dimns mm.", "Swing ck 5 mm."},
      {"Allowable Load (English Units)", "Swing ck 5 English Units"},
      {"Dimensions in order", "Swing ck 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    kit::control<QLabel>(&w, "Note")->setText(QString::fromLatin1(c.note));
    kit::settleAccessibleNames(&w);
    EXPECT_EQ(kit::heardText(kit::control<QWidget>(&w, "Value")).toStdString(), c.heard);
    EXPECT_TRUE(testkit::valuesHeardAmiss(&w).isEmpty()) << testkit::valuesHeardAmiss(&w).join('\n').toStdString();
  }
}

// A value shown with its unit in one label ("0.344 in.") is heard with its
// prompt; a button captioned by a mark ("?") is named by the window's words.
TEST(DeclaredHeard, AValueWithItsUnitByItsPromptAndAMarkButtonByItsWords) {
  HeardProbe w;
  kit::build(&w, {
      {"Label12", Kind::Label, "Nearest standard wall schedule or thk (in.)", 120, 300, 2295, 420,
       {.prompts = "Label140", .wrap = true}},
      {"Label140", Kind::Label, "0.344 in.", 2460, 300, 855, 285},
      {"Command6", Kind::Button, "?", 120, 1000, 735, 615, {.accessible = "Help", .tip = "Help"}},
  });
  w.show();
  EXPECT_EQ(heardAs(kit::control<QWidget>(&w, "Label140")), "Nearest standard wall schedule or thk (in.) 0.344 in.");
  EXPECT_EQ(heardAs(kit::control<QWidget>(&w, "Command6")), "Help");
}

// A heading led by its group's name ("Design:  Allw.  % Allw.") names each
// column after it with the group; a heading of columns each ending in a
// colon ("limit values:  actual:") names each column alone.
TEST(HeadingGroups, AColumnIsHeardWithItsGroupNotWithTheColumnBeforeIt) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Checks", 0, 0, 9000, 2400},
      {"Label1", Kind::Label, "Design:        Allw.", 1560, 360, 0, 255, {.in = "Frame1", .toText = true}},
      {"Label2", Kind::Label, "Hub Stress", 120, 720, 1400, 255, {.in = "Frame1"}},
      {"Label3", Kind::Label, "", 1560, 720, 840, 255, {.in = "Frame1"}},
      {"Label4", Kind::Label, "", 2600, 720, 840, 255, {.in = "Frame1"}},
      {"Label5", Kind::Label, "limit values:  actual:", 1560, 1200, 0, 255,
       {.in = "Frame1", .toText = true}},
      {"Label6", Kind::Label, "K", 120, 1560, 1400, 255, {.in = "Frame1"}},
      {"Label7", Kind::Label, "", 1560, 1560, 840, 255, {.in = "Frame1"}},
      {"Label8", Kind::Label, "", 2900, 1560, 840, 255, {.in = "Frame1"}},
  });
  kit::CaptionSheet sheet;
  for (const char* v : {"Label3", "Label4", "Label7", "Label8"})
    sheet.set(QStringLiteral("a11yprobe"), QString::fromLatin1(v), QStringLiteral("1.02"));
  w.show();
  kit::applyCaptions(&w, sheet);
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label3")), "Hub Stress Design 1.02");
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label4")), "Hub Stress Design Allw. 1.02");
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label7")), "K limit values 1.02");
  EXPECT_EQ(kit::heardText(valueLabel(&w, "Label8")).toStdString(), "K actual 1.02");
}

// What counts as said twice: a word group said again at once, or a group of
// two words or more said again anywhere after, unless a caption the reading
// comes from shows it as often.
TEST(SaidTwice, RepeatsTheScreenDoesNotShow) {
  struct Case {
    const char* heard;
    QStringList shown;
    const char* twice;
  } const cases[] = {
      {"P = P 285.0 psi psi", {"P =", "psi"}, "p"},
      {"b0 = b0 .4225 in. in.", {"b0 =", "in."}, "b0"},
      {"Critical pres. Cp = Critical pres. Cp 5.811 bar A", {"Critical pres. Cp ="}, "critical"},
      {"Hub Stress Hub Stress Bolt-up 14365.51 psi Hub Stress Allw. 30000. psi", {"Hub Stress"}, "hub"},
      {"Moment of Inertia (in4) 1942.3 Moment of Inertia", {"Moment of Inertia: (in4)"}, "moment of"},
      // As the screen shows them.
      {"psi psi", {"psi psi"}, ""},
      {"sifi sifo sifi sifo", {"sifi sifo sifi sifo"}, ""},
      {"tc / tl ratio 1 <= tc / tl <= 2 Required 1.52", {"tc / tl ratio 1 <= tc / tl <= 2"}, ""},
      // A number said twice says nothing twice; words apart, one word, are no repeat.
      {"Cp 5.811 5.811", {}, ""},
      {"Hub Stress Allw. 30000. psi", {}, ""},
      {"SCP = P.R/(Tc-Tr) SCP 35.14 MPa.", {"SCP = P.R/(Tc-Tr) SCP ="}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heard);
    const QString found = testkit::wordGroupSaidTwice(QString::fromUtf8(c.heard), c.shown);
    if (*c.twice) EXPECT_TRUE(found.startsWith(QString::fromUtf8(c.twice))) << found.toStdString();
    else EXPECT_EQ(found, QString());
  }
}

// A fault the walk finds: a value heard by words that say what its prompt
// says already, a mark heard by words it does not show, a control's name.
TEST(WalkChecks, WordsSaidTwiceAndControlNamesAreFound) {
  HeardProbe w;
  kit::build(&w, {
      {"Label1", Kind::Label, "Rate", 120, 300, 800, 255, {.prompts = "Text1"}},
      {"Label9", Kind::Label, "Rate", 2200, 300, 800, 255, {.hidden = true}},
      {"Text1", Kind::Field, "", 1000, 300, 1000, 285},
      {"Label2", Kind::Label, "P", 120, 800, 300, 255},
      {"Label3", Kind::Label, "=", 420, 800, 200, 255},
      {"Label4", Kind::Label, "Unreinforced", 120, 1300, 1200, 255},
      {"usifib", Kind::Label, "", 1400, 1300, 900, 255, {.accessible = "Unreinforced usifib"}},
  });
  // A second, hidden prompt still tied to the field: the field is labelled by both.
  kit::control<QLabel>(&w, "Label9")->setBuddy(kit::control<QWidget>(&w, "Text1"));
  kit::control<QLabel>(&w, "Label3")->setAccessibleName(QStringLiteral("P"));
  // Read only: a results window, read line by line.
  kit::control<QLineEdit>(&w, "Text1")->setReadOnly(true);
  valueLabel(&w, "usifib")->setText(QStringLiteral("4.159"));
  w.show();
  const QStringList twice = testkit::saidTwiceInWindow(&w);
  EXPECT_EQ(twice.filter("Text1 heard \"Rate Rate\"").size(), 1) << twice.join('\n').toStdString();
  EXPECT_EQ(twice.filter("line heard \"P P\"").size(), 1) << twice.join('\n').toStdString();
  const QStringList names = testkit::controlNamesHeard(&w);
  EXPECT_EQ(names.size(), 1) << names.join('\n').toStdString();
  EXPECT_EQ(names.filter("\"usifib\" is a control's name").size(), 1) << names.join('\n').toStdString();
  // A label still showing its own control name is heard as nothing at all.
  valueLabel(&w, "usifib")->setText(QStringLiteral("usifib"));
  valueLabel(&w, "usifib")->setAccessibleDescription(QString());
  EXPECT_EQ(kit::reviewedText(valueLabel(&w, "usifib")), "");
  EXPECT_TRUE(testkit::controlNamesHeard(&w).isEmpty()) << testkit::controlNamesHeard(&w).join('\n').toStdString();
}

// A field is heard by its prompt and the unit shown beside it, as the
// prompt is said when the field takes the focus; the line reads as shown.
TEST(FieldsHeard, WithTheUnitShownBesideThem) {
  HeardProbe w;
  kit::build(&w, {
      {"Label1", Kind::Label, "Internal Pressure P:", 120, 300, 1600, 255, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "300", 1800, 300, 1000, 285},
      {"Label2", Kind::Label, "psi", 2880, 300, 500, 255},
      {"Label3", Kind::Label, "Thk. (in.):", 120, 800, 1600, 255, {.prompts = "Text2"}},
      {"Text2", Kind::Field, "0.5", 1800, 800, 1000, 285},
      {"Label4", Kind::Label, "in.", 2880, 800, 500, 255},
      {"Label5", Kind::Label, "Node:", 120, 1300, 1600, 255, {.prompts = "Text3"}},
      {"Text3", Kind::Field, "3", 1800, 1300, 1000, 285},
      // Far off on the row: another field's unit.
      {"Label6", Kind::Label, "mm", 6000, 1300, 500, 255},
  });
  w.show();
  const auto field = [&](const char* n) { return kit::control<QWidget>(&w, n); };
  EXPECT_EQ(kit::heardText(field("Text1")), "Internal Pressure P: psi");
  // A unit the prompt says already is not said twice.
  EXPECT_EQ(kit::heardText(field("Text2")), "Thk. (in.):");
  EXPECT_EQ(kit::heardText(field("Text3")), "Node:");
  EXPECT_EQ(testkit::flatReview(&w).first(), (QStringList{"Internal Pressure P:", "300", "psi"}));
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
}

// A field the window names by its own words, with no prompt, is heard with
// the unit beside it; its name, which a refusal says, stays the window's words.
TEST(FieldsHeard, NamedByTheWindowWithTheUnitBesideThem) {
  HeardProbe w;
  kit::build(&w, {
      {"Text1", Kind::Field, "25000", 1800, 300, 1000, 285, {.accessible = "Bolt allowable stress, ambient"}},
      {"Label1", Kind::Label, "psi", 2880, 300, 500, 255},
      {"Text2", Kind::Field, "0.5", 1800, 800, 1000, 285, {.accessible = "Gasket width (in.)"}},
      {"Label2", Kind::Label, "in.", 2880, 800, 500, 255},
  });
  w.show();
  QLineEdit* stress = kit::control<QLineEdit>(&w, "Text1");
  EXPECT_EQ(kit::heardText(stress), "Bolt allowable stress, ambient psi");
  EXPECT_EQ(stress->accessibleName(), "Bolt allowable stress, ambient");
  // A unit the window's words say already is not said twice.
  EXPECT_EQ(kit::heardText(kit::control<QWidget>(&w, "Text2")), "Gasket width (in.)");
  // The unit follows the system shown.
  kit::control<QLabel>(&w, "Label1")->setText(QStringLiteral("MPa"));
  EXPECT_EQ(kit::heardText(stress), "Bolt allowable stress, ambient MPa");
  EXPECT_EQ(testkit::flatReview(&w).first(), (QStringList{"25000", "MPa"}));
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
}

// A field whose unit shows once, in the heading over its column with the
// column's words (setUnitShownBy): heard by its prompt and that unit alone,
// in the system shown.
TEST(FieldsHeard, InTheUnitOfTheHeadingOverTheirColumn) {
  HeardProbe w;
  kit::build(&w, {
      {"Label1", Kind::Label, "Dens.  (kg/m3)", 960, 300, 800, 400, {.wrap = true}},
      {"Label2", Kind::Label, "Pipe:", 100, 720, 850, 315, {.prompts = "Text1"}},
      {"Text1", Kind::Field, "7850", 960, 720, 780, 315},
  });
  kit::setUnitShownBy(kit::control<QWidget>(&w, "Text1"), kit::control<QLabel>(&w, "Label1"));
  w.show();
  QWidget* density = kit::control<QWidget>(&w, "Text1");
  EXPECT_EQ(kit::heardText(density), "Pipe: kg/m3");
  kit::control<QLabel>(&w, "Label1")->setText(QStringLiteral("Dens. (lb/ft3)"));
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(kit::heardText(density), "Pipe: lb/ft3");
  EXPECT_TRUE(testkit::valuesHeardAmiss(&w).isEmpty()) << testkit::valuesHeardAmiss(&w).join('\n').toStdString();
}

// The pointer resting on a frame's empty space, or a Tab entering it: the
// screen reader reads the labels in it related to nothing. A value is
// labelled by the frame it stands in, so it is heard where it shows, not
// before the box a Tab brings the focus to; a caption said in the names of
// the values and verdicts beside it labels them, so it is not read again
// before them; a note and a verdict are read.
TEST(FrameSummary, EachCaptionOnceWithItsValues) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Stresses", 0, 0, 9000, 3000},
      {"Label1", Kind::Label, "Combined membrane stress", 120, 360, 2800, 255, {.in = "Frame1"}},
      {"Label2", Kind::Label, "", 3000, 360, 900, 255, {.in = "Frame1"}},
      {"Label3", Kind::Label, "psi", 4000, 360, 500, 255, {.in = "Frame1"}},
      {"Label4", Kind::Label, "Longitudinal bending stress", 120, 840, 2800, 255, {.in = "Frame1"}},
      {"Label5", Kind::Label, "", 3000, 840, 900, 255, {.in = "Frame1"}},
      {"Label6", Kind::Label, "psi", 4000, 840, 500, 255, {.in = "Frame1"}},
      {"Label7", Kind::Label, "", 4600, 840, 900, 255, {.in = "Frame1"}},
      {"Label8", Kind::Label, "Allowables at design temperature", 120, 1320, 4000, 255, {.in = "Frame1"}},
      // A box in the frame with a value the window names by a heading's words.
      {"Shape1", Kind::Box, "", 120, 1800, 4000, 900, {.in = "Frame1", .shape = QFrame::Box}},
      {"Label9", Kind::Label, "Bending allowable stress", 5000, 2000, 3000, 255, {.in = "Frame1"}},
      {"Label10", Kind::Label, "", 240, 300, 900, 255, {.in = "Shape1", .accessible = "Bending allowable stress"}},
  });
  kit::control<QLabel>(&w, "Label2")->setText(QStringLiteral("14365.51"));
  kit::control<QLabel>(&w, "Label5")->setText(QStringLiteral("9870.2"));
  kit::control<QLabel>(&w, "Label7")->setText(QStringLiteral("OK"));
  kit::control<QLabel>(&w, "Label10")->setText(QStringLiteral("OK"));
  w.show();
  QWidget* frame = kit::control<QWidget>(&w, "Frame1");
  const QStringList summary = testkit::frameSummary(frame);
  EXPECT_EQ(summary, (QStringList{"Longitudinal bending stress OK", "Allowables at design temperature",
                                  "Bending allowable stress", "OK Bending allowable stress"}))
      << summary.join('|').toStdString();
  // Each value is heard as before where it shows, its frame not said again.
  EXPECT_EQ(kit::heardText(kit::control<QWidget>(&w, "Label2")), "Combined membrane stress 14365.51 psi");
  kit::control<QLabel>(&w, "Label10")->setText(QStringLiteral("20000."));
  EXPECT_EQ(kit::heardText(kit::control<QWidget>(&w, "Label10")), "Bending allowable stress 20000.");
  EXPECT_FALSE(testkit::frameSummary(frame).contains("Bending allowable stress 20000."));
  kit::control<QLabel>(&w, "Label10")->setText(QStringLiteral("OK"));
  // The heading beside the box is no caption of the verdict in it: said twice.
  const QStringList twice = testkit::saidTwiceInFrames(&w);
  ASSERT_EQ(twice.size(), 1) << twice.join('\n').toStdString();
  EXPECT_TRUE(twice.front().contains("\"Bending allowable stress\" again")) << twice.front().toStdString();
  kit::control<QLabel>(&w, "Label9")->hide();
  EXPECT_TRUE(testkit::saidTwiceInFrames(&w).isEmpty()) << testkit::saidTwiceInFrames(&w).join('\n').toStdString();
}

// What a label is heard as is worked out once per change of its window and
// kept between a screen reader's questions: asked again after each change a
// window makes, a label is heard as the window shows it now, and a caption
// labels the values that say it now, never as before. Each step asks the
// names and relation sets first, so that they are held when the change comes.
TEST(HeardAfterChanges, NeverAnOldNameOrRelation) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Results", 0, 0, 6000, 3000},
      {"Frame2", Kind::Frame, "Other", 6100, 0, 3000, 3000},
      {"Label1", Kind::Label, "Hub Stress", 120, 360, 1400, 255, {.in = "Frame1"}},
      {"Value1", Kind::Label, "", 1560, 360, 900, 255, {.in = "Frame1"}},
      {"Unit1", Kind::Label, "psi", 2500, 360, 500, 255, {.in = "Frame1"}},
      {"Label2", Kind::Label, "Radial Stress", 120, 840, 1400, 255, {.in = "Frame1"}},
      {"Value2", Kind::Label, "", 1560, 840, 900, 255, {.in = "Frame1"}},
      {"Unit2", Kind::Label, "MPa", 4000, 2400, 500, 255, {.in = "Frame1"}},
      {"Prompt3", Kind::Label, "Pipe Inertia Ip", 120, 1320, 1400, 255, {.in = "Frame1"}},
      {"Value3", Kind::Label, "", 4000, 1800, 900, 255, {.in = "Frame1"}},
      {"Value4", Kind::Label, "", 120, 360, 900, 255, {.in = "Frame2"}},
  });
  const auto label = [&w](const char* name) { return kit::control<QLabel>(&w, name); };
  label("Value1")->setText(QStringLiteral("14365.51"));
  label("Value2")->setText(QStringLiteral("12.5"));
  label("Value3")->setText(QStringLiteral("731.94"));
  label("Value4")->setText(QStringLiteral("9.75"));
  w.show();
  // The names of the labels a label labels, as a reader reads them.
  const auto labelled = [](QLabel* l) {
    QStringList names;
    for (const auto& [other, relation] : QAccessible::queryAccessibleInterface(l)->relations(QAccessible::Labelled))
      names << other->object()->objectName();
    return names;
  };
  struct Step {
    const char* change;
    std::function<void()> make;
    const char* value1;
    const char* value2;
    const char* value3;
    const char* value4;
    QStringList label1Labels;
  };
  auto* frame1 = kit::control<QGroupBox>(&w, "Frame1");
  auto* frame2 = kit::control<QGroupBox>(&w, "Frame2");
  QFont captionFont;
  QPoint captionAt;
  const Step steps[] = {
      {"as shown", [] {}, "Hub Stress 14365.51 psi", "Radial Stress 12.5", "731.94", "9.75", {"Value1"}},
      {"a value written", [&] { label("Value1")->setText(QStringLiteral("15000.2")); },
       "Hub Stress 15000.2 psi", "Radial Stress 12.5", "731.94", "9.75", {"Value1"}},
      {"a unit hidden", [&] { label("Unit1")->hide(); },
       "Hub Stress 15000.2", "Radial Stress 12.5", "731.94", "9.75", {"Value1"}},
      {"a unit moved beside a value", [&] { label("Unit2")->move(label("Unit1")->x(), label("Value2")->y()); },
       "Hub Stress 15000.2", "Radial Stress 12.5 MPa", "731.94", "9.75", {"Value1"}},
      {"a caption written", [&] { label("Label1")->setText(QStringLiteral("Hoop Stress")); },
       "Hoop Stress 15000.2", "Radial Stress 12.5 MPa", "731.94", "9.75", {"Value1"}},
      {"a value hidden", [&] { label("Value1")->hide(); },
       "Hoop Stress 15000.2", "Radial Stress 12.5 MPa", "731.94", "9.75", {}},
      {"a value shown again", [&] { label("Value1")->show(); },
       "Hoop Stress 15000.2", "Radial Stress 12.5 MPa", "731.94", "9.75", {"Value1"}},
      {"a prompt tied to a value", [&] { kit::tiePrompt(label("Prompt3"), label("Value3")); },
       "Hoop Stress 15000.2", "Radial Stress 12.5 MPa", "Pipe Inertia Ip 731.94", "9.75", {"Value1"}},
      {"a value marked failing", [&] { kit::setFailing(label("Value1"), QStringLiteral("over allowable")); },
       "Hoop Stress 15000.2 over allowable", "Radial Stress 12.5 MPa", "Pipe Inertia Ip 731.94", "9.75",
       {"Value1"}},
      {"a unit shown apart", [&] { kit::setShownUnit(label("Value3"), QStringLiteral("cm4")); },
       "Hoop Stress 15000.2 over allowable", "Radial Stress 12.5 MPa", "Pipe Inertia Ip 731.94 cm4", "9.75",
       {"Value1"}},
      {"the window's words given", [&] { label("Value4")->setAccessibleName(QStringLiteral("Sum of areas")); },
       "Hoop Stress 15000.2 over allowable", "Radial Stress 12.5 MPa", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75", {"Value1"}},
      {"a unit in the frame's title", [&] { frame2->setTitle(QStringLiteral("Areas (in2)")); },
       "Hoop Stress 15000.2 over allowable", "Radial Stress 12.5 MPa", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75 in2", {"Value1"}},
      {"a unit moved to another frame", [&] { label("Unit2")->setParent(frame2); label("Unit2")->show(); },
       "Hoop Stress 15000.2 over allowable", "Radial Stress 12.5", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75 in2", {"Value1"}},
      {"a caption deleted", [&] { delete label("Label2"); },
       "Hoop Stress 15000.2 over allowable", "12.5", "Pipe Inertia Ip 731.94 cm4", "Sum of areas 9.75 in2",
       {"Value1"}},
      {"a caption made", [&] {
         auto* l = kit::build<QLabel>(frame1, {"Label5", Kind::Label, "Axial Stress", 120, 840, 1400, 255});
         l->show();
       },
       "Hoop Stress 15000.2 over allowable", "Axial Stress 12.5", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75 in2", {"Value1"}},
      // Its words grown by a larger font over the value beside it: no longer
      // its caption, and its caption again in the font it had.
      {"a caption's font enlarged", [&] {
         captionFont = label("Label5")->font();
         QFont f = captionFont;
         f.setPointSizeF(f.pointSizeF() * 3);
         label("Label5")->setFont(f);
       },
       "Hoop Stress 15000.2 over allowable", "12.5", "Pipe Inertia Ip 731.94 cm4", "Sum of areas 9.75 in2",
       {"Value1"}},
      {"a caption's font as it was", [&] { label("Label5")->setFont(captionFont); },
       "Hoop Stress 15000.2 over allowable", "Axial Stress 12.5", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75 in2", {"Value1"}},
      // Moved off the value's row and back: a caption only where it stands now.
      {"a caption moved off its row", [&] {
         captionAt = label("Label5")->pos();
         label("Label5")->move(captionAt + QPoint(0, 120));
       },
       "Hoop Stress 15000.2 over allowable", "12.5", "Pipe Inertia Ip 731.94 cm4", "Sum of areas 9.75 in2",
       {"Value1"}},
      {"a caption moved back", [&] { label("Label5")->move(captionAt); },
       "Hoop Stress 15000.2 over allowable", "Axial Stress 12.5", "Pipe Inertia Ip 731.94 cm4",
       "Sum of areas 9.75 in2", {"Value1"}},
      // Its words pushed by a margin over the value beside it: no longer its caption.
      {"a caption's margin widened", [&] { label("Label5")->setContentsMargins(70, 0, 0, 0); },
       "Hoop Stress 15000.2 over allowable", "12.5", "Pipe Inertia Ip 731.94 cm4", "Sum of areas 9.75 in2",
       {"Value1"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.change);
    // Asked first: what the reader holds as the change comes.
    for (const char* n : {"Value1", "Value2", "Value3", "Value4"}) heardAs(label(n));
    labelled(label("Label1"));
    s.make();
    EXPECT_EQ(heardAs(label("Value1")), QString::fromUtf8(s.value1));
    EXPECT_EQ(heardAs(label("Value2")), QString::fromUtf8(s.value2));
    EXPECT_EQ(heardAs(label("Value3")), QString::fromUtf8(s.value3));
    EXPECT_EQ(heardAs(label("Value4")), QString::fromUtf8(s.value4));
    EXPECT_EQ(labelled(label("Label1")), s.label1Labels);
  }
}

// What a label shows (words, a verdict, a unit, a number) is read once per
// change of its window, like its name: rewritten from words to a verdict or
// a unit, a label is heard as it reads now, by its row's caption or as the
// unit shown, never as the words it showed before.
TEST(HeardAfterChanges, WhatALabelShowsFollowsItsText) {
  HeardProbe w;
  kit::build(&w, {
      {"Label1", Kind::Label, "Hub check", 120, 360, 1400, 255},
      {"Label2", Kind::Label, "pending", 1600, 360, 900, 255},
      {"Label3", Kind::Label, "Radial Stress", 120, 840, 1400, 255},
      {"Label4", Kind::Label, "", 1600, 840, 900, 255},
      {"Label5", Kind::Label, "see note", 2600, 840, 500, 255},
  });
  auto* verdict = kit::control<QLabel>(&w, "Label2");
  auto* unit = kit::control<QLabel>(&w, "Label5");
  kit::control<QLabel>(&w, "Label4")->setText(QStringLiteral("12.5"));
  w.show();
  const auto heardBoth = [&] { return QStringList{heardAs(verdict), heardAs(kit::control<QLabel>(&w, "Label4"))}; };
  EXPECT_EQ(heardBoth(), (QStringList{"pending", "Radial Stress 12.5"}));
  verdict->setText(QStringLiteral("OK"));
  unit->setText(QStringLiteral("MPa"));
  EXPECT_EQ(heardBoth(), (QStringList{"Hub check OK", "Radial Stress 12.5 MPa"}));
  verdict->setText(QStringLiteral("pending"));
  unit->setText(QStringLiteral("see note"));
  EXPECT_EQ(heardBoth(), (QStringList{"pending", "Radial Stress 12.5"}));
}

// A reader asks a window, a frame and a plain box their children one by one
// by index: each gives the controls it holds that show, as Qt lists them,
// after every control made, shown, hidden, deleted, made a window or made a
// control again.
TEST(ChildrenAsked, FollowEveryControlMadeDeletedOrMadeAWindow) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Results", 0, 0, 6000, 3000},
      {"Label1", Kind::Label, "Hub Stress", 120, 360, 1400, 255, {.in = "Frame1"}},
      {"Label2", Kind::Label, "Radial Stress", 120, 840, 1400, 255, {.in = "Frame1"}},
      {"Text1", Kind::Field, "", 6100, 300, 1000, 285, {.accessible = "Pressure"}},
  });
  auto* box = new QFrame(&w);
  box->setObjectName(QStringLiteral("Box1"));
  box->setGeometry(500, 250, 100, 40);
  auto* inBox = new QLabel(QStringLiteral("psi"), box);
  w.show();
  auto* frame = kit::control<QGroupBox>(&w, "Frame1");
  // The children as Qt lists them, those that show: the controls held that
  // are not windows.
  const auto held = [](QWidget* parent) {
    QList<QObject*> out;
    for (QObject* o : parent->children())
      if (o->isWidgetType() && !static_cast<QWidget*>(o)->isWindow() && static_cast<QWidget*>(o)->isVisible()) out << o;
    return out;
  };
  // The children as a reader asks them, each found again by its index.
  const auto asked = [](QWidget* parent) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(parent);
    QList<QObject*> out;
    for (int i = 0; i < a->childCount(); ++i) {
      QAccessibleInterface* c = a->child(i);
      EXPECT_EQ(a->indexOfChild(c), i);
      out << (c ? c->object() : nullptr);
    }
    return out;
  };
  QLabel* made = nullptr;
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"as built", [] {}},
      {"a label made in the frame",
       [&] { made = kit::build<QLabel>(frame, {"Label3", Kind::Label, "Axial", 120, 1320, 1400, 255}); }},
      {"the label made shown", [&] { made->show(); }},
      {"a label hidden", [&] { kit::control<QLabel>(&w, "Label2")->hide(); }},
      {"the frame hidden", [&] { frame->hide(); }},
      {"the frame shown again", [&] { frame->show(); }},
      {"the label shown again", [&] { kit::control<QLabel>(&w, "Label2")->show(); }},
      {"a label deleted", [&] { delete kit::control<QLabel>(&w, "Label1"); }},
      {"a label made a window", [&] { made->setWindowFlags(Qt::Window); }},
      {"the window made a label again", [&] { made->setWindowFlags(Qt::Widget); }},
      {"a field made in the window", [&] { (new QLineEdit(&w))->show(); }},
      {"the box's label moved to the window", [&] {
         inBox->setParent(&w);
         inBox->show();
       }},
  };
  for (const auto& [change, make] : steps) {
    SCOPED_TRACE(change);
    for (QWidget* p : {static_cast<QWidget*>(&w), static_cast<QWidget*>(frame), static_cast<QWidget*>(box)}) asked(p);
    make();
    for (QWidget* p : {static_cast<QWidget*>(&w), static_cast<QWidget*>(frame), static_cast<QWidget*>(box)}) {
      SCOPED_TRACE(p->objectName().toStdString());
      EXPECT_EQ(asked(p), held(p));
    }
  }
}

// A table drawn as one rich-text label is read row by row, each value after
// its column heading, not as one run of numbers.
TEST(TableLabelHeard, RowByRowWithItsHeadings) {
  HeardProbe w;
  auto* table = kit::build<QLabel>(&w, {"Table6", Kind::Label, "", 120, 120, 5000, 3000});
  table->setTextFormat(Qt::RichText);
  table->setText(QStringLiteral("<p><b>UNC</b></p><table><tr><th>Size</th><th>TPI</th><th>Root in2</th></tr>"
                                "<tr><td>1/2</td><td>13</td><td>0.126</td></tr>"
                                "<tr><td>9/16</td><td>12</td><td>0.162</td></tr></table>"));
  w.show();
  EXPECT_EQ(heardAs(table), "UNC Size 1/2, TPI 13, Root in2 0.126; Size 9/16, TPI 12, Root in2 0.162");
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
}

// Qt names a control inside a frame by the frame's title: a frame in a frame
// was heard by the outer one's caption.
TEST(FramesHeard, EachFrameByItsOwnCaption) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame3", Kind::Frame, "Tolerances", 0, 0, 3000, 3000},
      {"Frame4", Kind::Frame, "Header ", 120, 1000, 1335, 900, {.in = "Frame3"}},
      {"Frame5", Kind::Frame, "&Branch", 120, 1960, 1335, 900, {.in = "Frame3"}},
  });
  w.show();
  const auto name = [&](const char* n) {
    return QAccessible::queryAccessibleInterface(kit::control<QGroupBox>(&w, n))->text(QAccessible::Name);
  };
  EXPECT_EQ(name("Frame3"), "Tolerances");
  EXPECT_EQ(name("Frame4"), "Header");
  EXPECT_EQ(name("Frame5"), "Branch");
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();
  // A frame the window re-captions is heard by its new caption.
  kit::control<QGroupBox>(&w, "Frame4")->setTitle(QStringLiteral("Run"));
  kit::settleAccessibleNames(&w);
  EXPECT_EQ(name("Frame4"), "Run");
}

TEST(WalkChecks, ABareNumberAFrameByAnotherCaptionAndATabStopOutOfSightAreFound) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Outer", 0, 0, 3000, 1500},
      {"Frame2", Kind::Frame, "Inner", 120, 300, 2000, 900, {.in = "Frame1"}},
      {"Label1", Kind::Label, " 9.7596", 120, 300, 900, 255, {.in = "Frame2"}},
      {"Text1", Kind::Field, "", 2400, 300, 2000, 285, {.in = "Frame1", .accessible = "Clipped field"}},
      {"Text2", Kind::Field, "", 20000, 300, 1000, 285, {.accessible = "Outside field"}},
  });
  w.show();
  kit::control<QGroupBox>(&w, "Frame2")->setAccessibleName(QStringLiteral("Outer"));
  const QStringList unheard = testkit::unheardControls(&w);
  EXPECT_TRUE(unheard.filter("Label1").size() == 1 && unheard.filter("Frame2").size() == 1)
      << unheard.join('\n').toStdString();
  const QStringList hidden = testkit::tabStopsOutOfSight(&w);
  EXPECT_EQ(hidden.size(), 2) << hidden.join('\n').toStdString();
  EXPECT_EQ(hidden.filter("Text1").size(), 1);
  EXPECT_EQ(hidden.filter("Text2").size(), 1);
}

// A blank label says nothing, whatever words the window gave it for the text
// to come; filled, it is heard by its text, and blank again, nothing again.
TEST(BlankLabels, SayNothingUntilTheyShowSomething) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Stress Results", 0, 0, 6000, 2400},
      {"Label1", Kind::Label, "", 120, 300, 4000, 255, {.in = "Frame1", .accessible = "Fatal error"}},
      {"Label2", Kind::Label, "Allowable stress", 120, 700, 2000, 255, {.in = "Frame1", .prompts = "Label3"}},
      {"Label3", Kind::Label, "", 2200, 700, 900, 255, {.in = "Frame1"}},
      {"Label4", Kind::Label, "MPa", 3200, 700, 600, 255, {.in = "Frame1"}},
      {"Line1", Kind::Box, "", 0, 1200, 6000, 15, {.in = "Frame1", .shape = QFrame::HLine}},
  });
  QLabel* fatal = valueLabel(&w, "Label1");
  w.show();
  EXPECT_EQ(heardAs(fatal), "");
  EXPECT_EQ(heardAs(valueLabel(&w, "Label3")), "");
  // A line in a frame is not heard by the frame's caption.
  EXPECT_EQ(heardAs(kit::control<QWidget>(&w, "Line1")), "");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(kit::control<QWidget>(&w, "Line1"))->role(), QAccessible::Separator);
  EXPECT_TRUE(testkit::unheardControls(&w).isEmpty()) << testkit::unheardControls(&w).join('\n').toStdString();

  const auto write = [&w](const char* message, const char* value) {
    kit::CaptionSheet run;
    run.set(kName, "Label1", message);
    run.set(kName, "Label3", value);
    kit::applyCaptions(&w, run, kName);
  };
  write("Fatal error detected - calculation stopped.", "137.9");
  EXPECT_EQ(heardAs(fatal), "Fatal error detected - calculation stopped.");
  EXPECT_EQ(heardAs(valueLabel(&w, "Label3")), "Allowable stress 137.9 MPa");
  write("", "");
  EXPECT_EQ(heardAs(fatal), "");
  EXPECT_EQ(heardAs(valueLabel(&w, "Label3")), "");
}

// The walk finds what a screen reader would hear that the screen does not
// show: a line with a name, a label the pointer cannot reach under a frame
// made before it, a red value heard as a plain number, and a value heard
// failing that is not red. A box drawn round a message before it is made
// does not hide it from the pointer (the tee's verdict was heard "frame.").
TEST(WalkChecks, ANamedLineACoveredLabelAndAnUnsaidFailureAreFound) {
  HeardProbe w;
  kit::build(&w, {
      {"Shape1", Kind::Box, "", 0, 0, 6000, 900, {.shape = QFrame::Box}},
      {"Label1", Kind::Label, "Reinforcement is acceptable.", 120, 300, 4000, 255},
      {"Frame1", Kind::Frame, "Areas", 6200, 0, 3000, 1500},
      {"Label6", Kind::Label, "Area A2:", 120, 300, 1000, 255, {.in = "Frame1"}},
      {"Label7", Kind::Label, "Ring not required.", 6400, 900, 2000, 255},
      {"Label2", Kind::Label, "Stress", 120, 1300, 1000, 255, {.prompts = "Label3"}},
      {"Label3", Kind::Label, "", 1200, 1300, 900, 255},
      {"Label4", Kind::Label, "Allowable", 120, 1700, 1000, 255, {.prompts = "Label5"}},
      {"Label5", Kind::Label, "", 1200, 1700, 900, 255},
      {"Line1", Kind::Box, "", 0, 2200, 6000, 15, {.shape = QFrame::HLine}},
      // A box holding its values: the pointer goes into it to them.
      {"Shape2", Kind::Box, "", 0, 2400, 3000, 900, {.accessible = "Weights", .shape = QFrame::Box}},
      {"Label8", Kind::Label, "Flange weight", 120, 300, 1500, 255, {.in = "Shape2"}},
      // A warning frame shown over a picture made before it: the pointer
      // reaches its note.
      {"Pic1", Kind::Picture, "", 3200, 2400, 3000, 1800, {.accessible = "Equations"}},
      {"Frame9", Kind::Frame, "Warning !!", 3400, 3000, 2400, 1000},
      {"Label9", Kind::Label, "Velocity exceeds Mach speed.", 100, 300, 2200, 255, {.in = "Frame9"}},
  });
  kit::control<QWidget>(&w, "Line1")->setAccessibleName(QStringLiteral("Stress Results"));
  kit::CaptionSheet run;
  run.set(kName, "Label3", "212.4");
  run.set(kName, "Label5", "137.9");
  run.color(kName, "Label3", kit::kRed);
  kit::applyCaptions(&w, run, kName);
  kit::setFailing(valueLabel(&w, "Label5"), QStringLiteral("over allowable"));
  w.show();
  const QStringList found = testkit::unheardControls(&w) + testkit::unreachedByPointer(&w);
  EXPECT_EQ(found.filter("Line1 is a line").size(), 1) << found.join('\n').toStdString();
  EXPECT_EQ(found.filter("Label7 shows \"Ring not required.\", the pointer reaches a11yprobe/Frame1").size(), 1)
      << found.join('\n').toStdString();
  EXPECT_EQ(found.filter("Label3 shows \"212.4\" in red").size(), 1) << found.join('\n').toStdString();
  EXPECT_EQ(found.filter("Label5 shows \"137.9\" not red").size(), 1) << found.join('\n').toStdString();
  EXPECT_EQ(found.size(), 4) << found.join('\n').toStdString();

  // Mended: the label clear of the frame, the line unnamed, the failing
  // value declared by its check, the passing one said plainly.
  kit::control<QWidget>(&w, "Label7")->move(kit::twipsToPixelsX(6400), kit::twipsToPixelsY(1700));
  kit::control<QWidget>(&w, "Line1")->setAccessibleName(QString());
  kit::CaptionSheet checked;
  checked.check(kName, "Label3", true);
  checked.check(kName, "Label5", false);
  kit::applyCaptions(&w, checked, kName);
  EXPECT_EQ(heardAs(valueLabel(&w, "Label3")), "Stress 212.4 over allowable");
  EXPECT_EQ(heardAs(valueLabel(&w, "Label5")), "Allowable 137.9");
  const QStringList mended = testkit::unheardControls(&w) + testkit::unreachedByPointer(&w);
  EXPECT_TRUE(mended.isEmpty()) << mended.join('\n').toStdString();
}

// A panel shown over part of its window (a filled frame stacked above what
// it lies over) hides that from the screen reader as from sight, at every
// level: the pointer, asking from the window down as a screen reader does,
// reaches what is on top; what lies under panels whole is not showing, and
// the screen reader is told so as the panel shows and told it shows again
// as the panel hides. Where nothing filled lies on top, Qt's choice stands.
TEST(CoveredByAPanel, ThePointerReachesWhatIsOnTopAndWhatLiesUnderWholeIsNotShowing) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame1", Kind::Frame, "Results", 0, 0, 6000, 2600},
      {"Label1", Kind::Label, "Under the panel whole", 120, 300, 1800, 255, {.in = "Frame1"}},
      {"Label2", Kind::Label, "A wide caption under the panel's edge", 120, 900, 5000, 255, {.in = "Frame1"}},
      {"Label3", Kind::Label, "Clear of the panel", 120, 2000, 2000, 255, {.in = "Frame1"}},
      // Inside the frame, a filled note over a caption made before it.
      {"Label4", Kind::Label, "Under the note", 3500, 1760, 1800, 255, {.in = "Frame1"}},
      {"Note1", Kind::Frame, "Note", 3300, 1500, 2500, 900, {.in = "Frame1", .back = 0xFFFFFF}},
      {"Label5", Kind::Label, "Note words", 120, 240, 1800, 255, {.in = "Note1"}},
      {"Panel", Kind::Frame, "Diagnostics", 0, 0, 3000, 1400, {.back = 0x808080, .hidden = true}},
      {"Label6", Kind::Label, "Panel words", 120, 600, 1800, 255, {.in = "Panel"}},
  });
  w.show();
  auto* panel = kit::control<QWidget>(&w, "Panel");
  auto label = [&](const char* n) { return kit::control<QLabel>(&w, n); };
  auto at = [](QWidget* l, int twipsFromLeft) {
    return l->mapToGlobal(QPoint(kit::twipsToPixelsX(twipsFromLeft), l->height() / 2));
  };
  auto centre = [](QWidget* l) { return l->mapToGlobal(l->rect().center()); };
  auto underPointer = [&w](const QPoint& p) { return testkit::underPointer(&w, p); };
  auto showing = [](QWidget* c) { return !QAccessible::queryAccessibleInterface(c)->state().invisible; };
  auto settle = [] { QCoreApplication::processEvents(); };

  // The note in the frame lies over the caption made before it.
  EXPECT_EQ(underPointer(centre(label("Label4"))), label("Label5"));
  EXPECT_FALSE(showing(label("Label4")));
  for (const char* n : {"Label1", "Label2", "Label3", "Label5"}) {
    EXPECT_EQ(underPointer(centre(label(n))), label(n)) << n;
    EXPECT_TRUE(showing(label(n))) << n;
  }

  panel->show();
  settle();
  EXPECT_EQ(underPointer(centre(label("Label6"))), label("Label6"));
  EXPECT_EQ(underPointer(centre(label("Label1"))), panel);
  EXPECT_FALSE(showing(label("Label1")));
  EXPECT_TRUE(kit::toldCovered(label("Label1")));
  // Half under the panel: the pointer reaches it where it shows.
  EXPECT_EQ(underPointer(at(label("Label2"), 1000)), panel);
  EXPECT_EQ(underPointer(at(label("Label2"), 4000)), label("Label2"));
  EXPECT_TRUE(showing(label("Label2")));
  EXPECT_FALSE(kit::toldCovered(label("Label2")));
  EXPECT_EQ(underPointer(centre(label("Label3"))), label("Label3"));
  // The frame shows beside the panel: it is read, under its caption.
  EXPECT_TRUE(showing(kit::control<QWidget>(&w, "Frame1")));
  EXPECT_EQ(heardAs(kit::control<QWidget>(&w, "Frame1")), "Results");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(kit::control<QWidget>(&w, "Frame1"))->role(),
            QAccessible::Grouping);
  const QStringList found = testkit::unreachedByPointer(&w) + testkit::showingUnseen(&w);
  EXPECT_TRUE(found.isEmpty()) << found.join('\n').toStdString();

  panel->hide();
  settle();
  EXPECT_EQ(underPointer(centre(label("Label1"))), label("Label1"));
  EXPECT_TRUE(showing(label("Label1")));
  EXPECT_FALSE(kit::toldCovered(label("Label1")));

  // In a container Qt presents itself (taking the first made where the
  // pointer is), a caption under a panel hands the pointer on to the panel.
  auto* plain = new QWidget(&w);
  plain->setGeometry(kit::twipsToPixelsX(6200), 0, kit::twipsToPixelsX(3000), kit::twipsToPixelsY(2000));
  auto* beneath = new QLabel(QStringLiteral("Beneath the note"), plain);
  beneath->setGeometry(10, 10, 150, 20);
  auto* note = new QGroupBox(QStringLiteral("Late note"), plain);
  note->setAutoFillBackground(true);
  note->setGeometry(0, 0, 190, 60);
  plain->show();
  EXPECT_EQ(underPointer(centre(beneath)), note);
  EXPECT_FALSE(showing(beneath));
}

// A folded frame hides what it clips and shows it again when it opens; a
// control the window hid itself stays hidden.
TEST(FoldFrame, HidesWhatItClipsAndShowsItAgain) {
  HeardProbe w;
  kit::build(&w, {
      {"Frame3", Kind::Frame, "Tolerances", 0, 0, 3000, 3255},
      {"Command4", Kind::Button, "Change", 120, 300, 700, 375, {.in = "Frame3"}},
      {"Frame4", Kind::Frame, "Header", 120, 1000, 1335, 900, {.in = "Frame3"}},
      {"Command3", Kind::Button, "ok", 480, 2900, 615, 300, {.in = "Frame3"}},
      {"Label9", Kind::Label, "Note", 480, 2000, 615, 255, {.in = "Frame3", .hidden = true}},
  });
  w.show();
  auto* frame = kit::control<QGroupBox>(&w, "Frame3");
  const auto shown = [&](const char* n) { return kit::control<QWidget>(&w, n)->isVisible(); };
  kit::foldFrame(frame, kit::twipsToPixelsY(975));
  EXPECT_EQ(frame->height(), kit::twipsToPixelsY(975));
  EXPECT_TRUE(shown("Command4"));
  EXPECT_FALSE(shown("Frame4"));
  EXPECT_FALSE(shown("Command3"));
  EXPECT_TRUE(testkit::tabStopsOutOfSight(&w).isEmpty()) << testkit::tabStopsOutOfSight(&w).join('\n').toStdString();
  kit::foldFrame(frame, kit::twipsToPixelsY(3255));
  EXPECT_TRUE(shown("Frame4"));
  EXPECT_TRUE(shown("Command3"));
  EXPECT_FALSE(shown("Label9"));
}

// Escape closes a window as a dialog where closing loses nothing typed.
TEST(EscapeCloses, AWindowWithoutAFieldToTypeInUnlessItSaysOtherwise) {
  struct Case {
    const char* what;
    bool field, readOnly;
    int says;  // -1: the rule; 0, 1: the window's own
    bool closes;
  } const cases[] = {
      {"help or results", false, false, -1, true},
      {"input window", true, false, -1, false},
      {"read-only display", true, true, -1, true},
      {"main menu", false, false, 0, false},
      {"look-up tool", true, false, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* f = kit::Forms::load(QStringLiteral("a11yescape"), [] { return new kit::Form(QString()); });
    ASSERT_NE(f, nullptr);
    f->resize(300, 200);
    if (c.field) {
      auto* e = kit::build<QLineEdit>(f, {"Text1", Kind::Field, "", 120, 120, 1200, 285, {.accessible = "Field"}});
      e->setReadOnly(c.readOnly);
    }
    if (c.says >= 0) f->setEscapeCloses(c.says == 1);
    f->show();
    testkit::pressKey(f, Qt::Key_Escape);
    testkit::flushDeletes();
    EXPECT_EQ(!kit::Forms::isLoaded(QStringLiteral("a11yescape")), c.closes);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// The unit a person reads for a box (testkit::unitShownFor, which the walk
// of every window holds the heard names to), in each layout the windows show
// a unit in, and what the shared labelling hears of it where it reads the
// layout itself.
TEST(UnitsShown, EachLayoutAUnitShowsIn) {
  HeardProbe w;
  kit::build(&w, {
      // A load grid: each column's caption with its unit beside it.
      {"hq1", Kind::Label, "Q1", 1200, 200, 300, 255},
      {"hq1u", Kind::Label, "N.", 1530, 200, 450, 255},
      {"hmn", Kind::Label, "MN", 2100, 200, 300, 255},
      {"hmnu", Kind::Label, "Nm", 2430, 200, 450, 255},
      {"q1", Kind::Field, "1500", 1200, 500, 780, 285, {.accessible = "Sustained Q1"}},
      {"mn", Kind::Field, "400", 2100, 500, 780, 285, {.accessible = "Sustained MN"}},
      // The unit first in its brackets.
      {"hbore", Kind::Label, "(mm, inside dia.)", 120, 1200, 1500, 255},
      {"bore", Kind::Field, "300", 120, 1500, 900, 285, {.accessible = "2 Pipe Bore"}},
      {"len", Kind::Field, "20", 1100, 1500, 600, 285, {.accessible = "2 Element Length"}},
      // A heading row ending in its columns' one unit.
      {"hdx", Kind::Label, "dX", 3000, 1200, 600, 255},
      {"hdy", Kind::Label, "dY", 3700, 1200, 600, 255},
      {"hdz", Kind::Label, "dZ", 4400, 1200, 400, 255},
      {"hdu", Kind::Label, "in", 4850, 1200, 400, 255},
      {"dx", Kind::Field, "0", 3000, 1500, 650, 285, {.accessible = "Anchor A dX"}},
      {"dy", Kind::Field, "0", 3700, 1500, 650, 285, {.accessible = "Anchor A dY"}},
      // A group caption left of two rows' prompts.
      {"gp", Kind::Label, "Pressure (bar G)", 120, 2200, 1300, 285},
      {"pp1", Kind::Label, "Upstream P1", 1440, 2200, 1400, 285, {.prompts = "p1"}},
      {"p1", Kind::Field, "100", 3000, 2200, 855, 285},
      {"pp2", Kind::Label, "Downstream P2", 1440, 2550, 1400, 285, {.prompts = "p2"}},
      {"p2", Kind::Field, "5", 3000, 2550, 855, 285},
      // A lone value under the unit beside the field above it: no unit.
      {"pt", Kind::Label, "Wall thk. t", 5600, 3200, 1200, 285, {.prompts = "t"}},
      {"t", Kind::Field, "12", 6880, 3200, 700, 285},
      {"tu", Kind::Label, "mm.", 7630, 3200, 500, 285},
      {"pk", Kind::Label, "Insulation K", 5600, 3600, 1200, 285},
      {"k", Kind::Label, "1.6", 7630, 3600, 500, 285, {.accessible = "Insulation K"}},
  });
  w.show();
  enum class Heard { Unit, NoUnit, Declared };  // Declared: the window names the unit's label
  const struct {
    const char* box;
    const char* unit;
    Heard heard;
  } cases[] = {
      {"q1", "N.", Heard::Unit},        {"mn", "Nm", Heard::Unit},       {"bore", "mm", Heard::Unit},
      {"dx", "in", Heard::Declared},    {"dy", "in", Heard::Declared},   {"p1", "bar G", Heard::Declared},
      {"p2", "bar G", Heard::Declared}, {"t", "mm.", Heard::Unit},       {"k", "", Heard::NoUnit},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.box);
    auto* box = kit::control<QWidget>(&w, c.box);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(testkit::unitShownFor(box), QString::fromUtf8(c.unit));
    const QString heard = kit::heardText(box).simplified();
    if (c.heard == Heard::Unit) EXPECT_TRUE(heard.endsWith(QLatin1Char(' ') + QString::fromUtf8(c.unit))) << heard.toStdString();
    if (c.heard == Heard::NoUnit) EXPECT_EQ(heard, QStringLiteral("Insulation K 1.6"));
  }
}

}  // namespace
