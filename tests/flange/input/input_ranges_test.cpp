// Every numeric cell of the flange design window held to its band of the one
// range table at Execute, through the real input path: the value typed (an
// exponent pasted), Execute clicked; the refusal names the cell, puts the
// cursor in it and leaves no results window.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <tuple>

#include "../cen/cen_case.h"
#include "../design_window_fixture.h"
#include "../div2/div2_case.h"
#include "flange_fixture.h"
#include "kit/ui/fieldranges.h"
#include "sliptable.h"

namespace {

class InputRanges : public FlangeWindow {
 protected:
  // The hand-checked NPS 4 class 150 weld neck, "Pressure" load case, under
  // the code clicked, the window on screen.
  void nps4(const char* units, const char* code) {
    open(units);
    asmePressureCase();
    // The same materials in SI units (GPa, MPa).
    if (QString::fromLatin1(units) == QLatin1String("si"))
      for (auto [c, v] : {std::pair{"Texte", "192.4"}, {"Textec", "202.7"}, {"Texty", "25.51"}, {"textbc", "172.4"},
                          {"Textbh", "172.4"}, {"Textfc", "137.9"}, {"Textfh", "120.7"}})
        put(c, QString::fromLatin1(v));
    w->show();
    testkit::click(w->option(QString::fromLatin1(code)));
    testkit::resetMessages();
  }
  // Typed key by key, an exponent too ("1e" stands on the way to "1e300").
  void enter(const char* cellName, const QString& entry) {
    QLineEdit* e = cell(cellName);
    testkit::type(e, entry);
    ASSERT_EQ(e->text(), entry);
  }
  void execute() {
    testkit::resetMessages();
    testkit::click(w->button(QStringLiteral("Commandexec")));
  }
  void expectRefused(const char* cellName, const QString& message) {
    ASSERT_EQ(texts().size(), 1u) << (texts().empty() ? std::string("no message") : texts()[0].toStdString());
    EXPECT_EQ(texts()[0].toStdString(), message.toStdString());
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(w->focusWidget(), cell(cellName));
    EXPECT_EQ(w->proceed(), "no");
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  }
};

struct Refusal {
  const char* units;
  const char* cell;
  const char* entry;
  const char* message;
};

// Values found accepted before (M, F, m, y of 1e300; L of 1e308 or -1; t of
// 1e308), each under VIII-1 and VIII-2, refused in the field's own unit.
// Bands: moment and force 1e9 N.m and N, m 0 or 0.5 to 7.5, y 200 MPa,
// lengths L and h 2 m, thickness t 3 mm to 1.5 m (the table's unit factors
// give 737463126 lbf.ft, 224820143 lbf, 29007.6 psi, 78.7401 in.).
class RangeRefusal : public InputRanges,
                     public testing::WithParamInterface<std::tuple<Refusal, const char*>> {};

TEST_P(RangeRefusal, NamesTheCellWithItsBandAndShowsNoResults) {
  const auto& [r, code] = GetParam();
  nps4(r.units, code);
  enter(r.cell, QString::fromLatin1(r.entry));
  execute();
  expectRefused(r.cell, QString::fromLatin1(r.message));
}

const Refusal kRefusals[] = {
    {"eng", "Textmo", "1e300", "Fatal Error - Moment: value out of range (-737463126 <= value <= 737463126 lbf.ft)."},
    {"eng", "Textfo", "-1e300",
     "Fatal Error - Axial Force: value out of range (-224820143 <= value <= 224820143 lbf)."},
    {"eng", "Textm", "1e300", "Fatal Error - Factor m: value out of range (0, or 0.5 <= value <= 7.5)."},
    {"eng", "Texty", "1e300", "Fatal Error - Factor y: value out of range (0 <= value <= 29007.6 psi)."},
    {"eng", "Textl", "1e308", "Fatal Error - L: value out of range (0 <= value <= 78.7401 in.)."},
    {"eng", "Textl", "-1", "Fatal Error - L: value out of range (0 <= value <= 78.7401 in.)."},
    {"eng", "Textt", "1e308", "Fatal Error - t: value out of range (0.118111 <= value <= 59.0551 in.)."},
    {"si", "Textmo", "1e300", "Fatal Error - Moment: value out of range (-1000000 <= value <= 1000000 kN.m)."},
    {"si", "Texty", "1e300", "Fatal Error - Factor y: value out of range (0 <= value <= 200 MPa)."},
    {"si", "Texte", "2000", "Fatal Error - E. hot: value out of range (45 <= value <= 450 GPa)."},
};
INSTANTIATE_TEST_SUITE_P(Flange, RangeRefusal,
                         testing::Combine(testing::ValuesIn(kRefusals), testing::Values("Optasme", "Optasme2")),
                         [](const auto& i) { return std::to_string(i.index); });

// An absurd or negative allowance is refused by a message naming it: below
// zero by its own check (cursor in ca), above its band (1/2 in.) by the
// band; within the band, one above the hub (0.237 in.) by the geometry check.
TEST_F(InputRanges, AbsurdAllowanceIsRefusedNamingIt) {
  const std::pair<const char*, const char*> rows[] = {
      {"-1", "Fatal Error - Corrosion allowance must not be negative."},
      {"0.5", "Incompatible geometry detected - corrosion allowance > g0"},
      {"1e300", "Fatal Error - ca: value out of range (0 <= value <= 0.511811 in.)."}};
  for (const auto& [typed, message] : rows) {
    SCOPED_TRACE(typed);
    nps4("eng", "Optasme");
    enter("Textca", QString::fromLatin1(typed));
    execute();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0].toStdString(), message);
    EXPECT_EQ(w->proceed(), "no");
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  }
}

// A refused Execute after a good one closes the results it no longer matches.
TEST_F(InputRanges, RefusalClosesTheEarlierResults) {
  nps4("eng", "Optasme");
  execute();
  ASSERT_TRUE(texts().empty()) << texts()[0].toStdString();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  enter("Textm", QStringLiteral("11"));
  execute();
  expectRefused("Textm", QStringLiteral("Fatal Error - Factor m: value out of range (0, or 0.5 <= value <= 7.5)."));
}

// The allowables are checked first among the window's own messages, and the
// message states the limit the program holds them to: the range table's
// allowable row, 380 MPa (55114.4 psi) under VIII-1 and VIII-2's own row,
// 480 MPa (69618.2 psi), under VIII-2; not a million. A creep-range
// allowable typed ten times over (87,000 psi, 600 MPa) is refused by both.
TEST_F(InputRanges, AnAllowableAboveItsBandIsRefusedWithTheRealLimit) {
  // The lower limit is the allowable rows' own, 1 MPa (145.038 psi), above
  // the window's own check of 1 psi.
  const std::tuple<const char*, const char*, const char*, const char*> rows[] = {
      {"eng", "Optasme", "1000000", "145.038 <= value <= 55114.4 psi"},
      {"eng", "Optasme", "55115", "145.038 <= value <= 55114.4 psi"},
      {"eng", "Optasme", "87000", "145.038 <= value <= 55114.4 psi"},
      {"si", "Optasme", "1000000", "1 <= value <= 380 MPa"},
      {"si", "Optasme", "381", "1 <= value <= 380 MPa"},
      {"si", "Optasme", "600", "1 <= value <= 380 MPa"},
      {"eng", "Optasme2", "87000", "145.038 <= value <= 69618.2 psi"},
      {"si", "Optasme2", "600", "1 <= value <= 480 MPa"}};
  for (const auto& [units, code, typed, limit] : rows) {
    SCOPED_TRACE(testing::Message() << units << " " << code << " " << typed);
    nps4(units, code);
    enter("Textfh", QString::fromLatin1(typed));
    execute();
    expectRefused("Textfh", QStringLiteral("Fatal Error - Flange allowable stress, operating: value out of range "
                                           "(%1).")
                                .arg(QString::fromLatin1(limit)));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// The flange's allowables follow the code chosen: a VIII-2 forging's
// allowable (SA-723 Class 2, 135 ksi / 2.4 = 56.3 ksi, 388 MPa) is taken
// under VIII-2 and refused naming the cell once VIII-1 (whose tables stop
// below 55 ksi) is chosen instead; chosen again, VIII-2 takes it.
TEST_F(InputRanges, TheFlangeAllowablesFollowTheCodeChosen) {
  nps4("si", "Optasme2");
  enter("Textfh", QStringLiteral("388"));
  EXPECT_FALSE(kit::checkFieldRange(cell("Textfh"), true).has_value());
  execute();
  for (const QString& m : texts()) EXPECT_FALSE(m.contains(QStringLiteral("out of range"))) << m.toStdString();
  testkit::click(w->option(QStringLiteral("Optasme")));
  execute();
  expectRefused("Textfh", QStringLiteral("Fatal Error - Flange allowable stress, operating: value out of range "
                                         "(1 <= value <= 380 MPa)."));
  testkit::click(w->option(QStringLiteral("Optasme2")));
  EXPECT_FALSE(kit::checkFieldRange(cell("Textfh"), true).has_value());
}

// THL is the sum of L, h, t and rf. A length its range refuses (1e308) has no
// sum: THL stays empty, never "1E+308", as it is typed and after Execute
// refuses it; mended, THL is the sum again.
TEST_F(InputRanges, ThlShowsNoSumOfARefusedLengthPictures) {
  nps4("eng", "Optasme");
  const QString good = cell("Textthl")->text();
  ASSERT_FALSE(good.isEmpty());
  const QString l = cell("Textl")->text();
  enter("Textl", QStringLiteral("1e308"));
  EXPECT_EQ(cell("Textthl")->text(), "");
  execute();
  expectRefused("Textl", QStringLiteral("Fatal Error - L: value out of range (0 <= value <= 78.7401 in.)."));
  EXPECT_EQ(cell("Textthl")->text(), "");
  testkit::savePng(w, QStringLiteral("flange_thl_after_refusal"));
  enter("Textl", l);
  EXPECT_EQ(cell("Textthl")->text(), good);
}

// Every numeric cell of the design window declares its kind; the titles
// declare words.
TEST_F(InputRanges, EveryCellDeclaresItsRange) {
  open("eng");
  for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
    const kit::FieldRange r = kit::fieldRange(e);
    EXPECT_TRUE(r.declared()) << e->objectName().toStdString();
    const bool words = e->objectName().startsWith(QLatin1String("Texttitl")) || e->objectName() == "Textdef";
    EXPECT_EQ(r.quantity == kit::Quantity::Text, words) << e->objectName().toStdString();
  }
}

}  // namespace

// ---- slips of the worked cases ----

namespace {

// The lowest and highest value a real bolted flange joint has in each cell,
// in the base unit of its kind (mm, mm2, MPa, GPa, bar, N.m, N; a count),
// with the designs at either end. A slip of a worked value (a tenth, ten or
// a thousand times) that lies between them is a real design and must be
// taken; one outside is refused naming the cell.
struct FlangeSlipReal {
  const char* cell;
  double lo, hi;
  const char* real;
  // How the window's own refusals name the cell ("Design pressure must not
  // be negative.", "No loads entered. A pressure load must be entered.").
  const char* named = nullptr;
};
const FlangeSlipReal kFlangeSlipReals[] = {
    {"Texta", 40, 7000, "A: the smallest bolted flanges (NPS 1/2 Class 150 89 mm, compact flanges less) to body flanges of about 6.5 m"},
    {"Textb", 6, 7000, "B: the bore of NPS 1/2 Class 2500 (6.4 mm) to body flanges of about 6 m"},
    {"Textc", 25, 7000, "C: bolt circles of small instrument flanges to body flanges of about 6.3 m"},
    {"Textpdo", 10, 7000, "PDo: NPS 1/8 (10.3 mm) to vessel shells of about 6 m"},
    {"Textgdi", 10, 7000, "gasket Di: NPS 1/4 gaskets to body flange gaskets of about 6 m"},
    {"Textgdo", 20, 7000, "gasket Do: NPS 1/2 spiral wound rings (32 mm) to full-face gaskets of 6.5 m"},
    {"Textg", 34, 7000, "ring pitch diameter: R11 (34.1 mm) to the largest rings"},
    {"Textfd", 25, 7000, "face diameter: NPS 1/2 raised face (35 mm) to body flanges of about 6.3 m"},
    {"Textg0", 1.2, 500, "g0: NPS 1/8 Sch 10S wall (1.24 mm) to hydroprocessing reactor hubs (about 450 mm)"},
    {"Textg1", 1.2, 500, "g1: NPS 1/8 Sch 10S wall (1.24 mm) to hydroprocessing reactor hubs (about 450 mm)"},
    {"Textt", 3, 1000, "t: plate ring flanges of low-pressure ducts (3 mm) to high-pressure body flanges (about 1 m)"},
    {"Texth", 3, 1000, "h: a slip-on's short hub (3 mm) to the hubs of large body flanges (about 1 m)"},
    {"Textl", 0, 1000, "L: none to long weld necks and nozzle necks (about 1 m)"},
    {"Textrf", 1.5, 60, "rf: 1/16 in. raised face (1.6 mm) to a lap joint's lap (NPS 24 Sch 160, 59.5 mm, the same cell)"},
    {"Textw", 6, 35, "ring width: R11 (1/4 in.) to the widest R and BX rings (about 1-3/8 in.)"},
    {"Textca", 0, 12.7, "ca: none to 1/2 in. (erosive and slurry service)", "Corrosion allowance"},
    {"Textm", 0.5, 6.5, "m: 0.50 (soft elastomers) to 6.50 (stainless ring joints), VIII-1 Table 2-5.1",
     "Gasket factor m"},
    {"Texty", 0, 179, "y: 0 to 26,000 psi (179 MPa, stainless ring joints), VIII-1 Table 2-5.1",
     "Gasket seating stress y"},
    {"Textnb", 4, 200, "bolts: 4 to about 200 (body flanges of about 6.5 m)"},
    {"Textbd", 6, 152, "bolt: M6 to the 6 in. tensioned studs of large high-pressure body flanges"},
    {"Textbhd", 6, 160, "hole: M6 clearance to that of a 6 in. stud"},
    {"Textba", 17, 16000, "root area: M6 (17.9 mm2) to a 6 in. stud (about 15,800 mm2)"},
    {"Textfc", 2, 480, "allowable: creep-range values near 815 C (2 MPa) to VIII-2's 64.6 ksi (445 MPa)"},
    {"Textfh", 2, 480, "allowable: creep-range values near 815 C (2 MPa) to VIII-2's 64.6 ksi (445 MPa)"},
    {"textbc", 2, 380, "bolt allowable: creep-range values near 815 C to SY/3 of SA-540 B24 (50 ksi, 345 MPa)"},
    {"Textbh", 2, 380, "bolt allowable: creep-range values near 815 C to SY/3 of SA-540 B24 (50 ksi, 345 MPa)"},
    {"Texte", 45, 411, "E: magnesium (45 GPa) to tungsten (411 GPa); steels near 815 C about 140"},
    {"Textec", 45, 411, "E: magnesium (45 GPa) to tungsten (411 GPa)"},
    {"Texteb", 45, 411, "E: titanium and nickel alloy bolts to steels (about 210 GPa)"},
    {"Textp", 0, 1379, "P: 0 to API 6A 20,000 psi (1,379 bar); Class 2500 about 430 bar", "pressure"},
    {"Textmo", 0, 2.0e8, "M: none to the wind moment of a tall column at a body flange (about 2e8 N.m)", "moment"},
    {"Textfo", 0, 1.5e8, "F: none to the end load of the largest high-pressure joints (about 1.5e8 N)"},
};

// A worked case as typed: the options clicked, then the cells in order.
struct FlangeSlipCase {
  const char* name;
  bool si;
  const char* code;
  const char* type;
  const char* facing;
  const char* load;  // nullptr: the code fixes it
  std::vector<std::pair<std::string, double>> cells;
};

void PrintTo(const FlangeSlipCase& k, std::ostream* os) { *os << k.name << " " << k.code << " " << k.facing; }

std::vector<std::pair<std::string, double>> flangeSlipCells(const hand::Case& k) {
  std::vector<std::pair<std::string, double>> out;
  for (const hand::Cell& c : k.cells) out.emplace_back(c.name, c.value);
  return out;
}
template <class Map>
std::vector<std::pair<std::string, double>> flangeSlipCells(const Map& m) {
  return {m.begin(), m.end()};
}

FlangeSlipCase flangeSlipHand(const char* name, const char* code, const char* facing = nullptr) {
  const hand::Case& k = hand::byName(name);
  const std::string t = k.type;
  return {name,
          k.si,
          code,
          t == "wn" ? "Optwn" : t == "so" ? "Optso" : "Optflatpl",
          facing ? facing : k.fullFace ? "Optfullf" : t == "flat" ? "Optflatf" : "Optrfflat",
          k.load == 'p' ? "Optponly" : k.load == 'c' ? "Optcomb" : "Optpw",
          flangeSlipCells(k)};
}

std::vector<FlangeSlipCase> flangeSlipCases() {
  return {
      // VIII-1 Appendix 2, "Pres. + Wgt." (moment and force open).
      flangeSlipHand("GoldenWeldNeck", "Optasme"),
      flangeSlipHand("GoldenWeldNeckSI", "Optasme"),
      // The ring joint shows its ring diameter and width.
      flangeSlipHand("GoldenWeldNeck", "Optasme", "Optrtj"),
      flangeSlipHand("GoldenWeldNeckSI", "Optasme", "Optrtj"),
      // Full face (Appendix Y): the bolt modulus.
      flangeSlipHand("FullFaceWeldNeck", "Optasme"),
      flangeSlipHand("FullFaceWeldNeckSI", "Optasme"),
      // The blind (flat plate): no hub.
      flangeSlipHand("FlatPlate", "Optasme"),
      flangeSlipHand("FlatPlateSI", "Optasme"),
      // PD 5500 in English units (no cold modulus).
      flangeSlipHand("GoldenWeldNeck", "Opt5500"),
      // VIII-2 4.16 (pressure only).
      {"Div2WeldNeck", false, "Optasme2", "Optwn", "Optrfflat", nullptr, flangeSlipCells(div2::golden())},
      {"Div2SlipOnSI", true, "Optasme2", "Optso", "Optrfflat", nullptr, flangeSlipCells(div2::slipOnCorrodedSi())},
      // EN 13445-3 clause 11 and PD 5500 3.8 (SI only for EN 13445-3).
      {"CenWeldNeck", true, "Optcen", "Optwn", "Optrfflat", "Optponly", flangeSlipCells(cen::goldenWeldNeck())},
      {"CenFullFace", true, "Optcen", "Optso", "Optfullf", "Optponly", flangeSlipCells(cen::goldenFullFace())},
      {"Pd5500WeldNeckSI", true, "Opt5500", "Optwn", "Optrfflat", "Optponly", flangeSlipCells(cen::goldenWeldNeck())},
  };
}

class FlangeSlips : public flangeui_test::DesignWindow, public testing::WithParamInterface<FlangeSlipCase> {
 protected:
  void TearDown() override { unloadAll(); }
  // The case typed whole into a new window: options, cells, and the cells
  // the worked cases leave out.
  void enterWhole(const FlangeSlipCase& k) {
    unloadAll();
    open(k.si);
    click("Commuser");
    for (const char* o : {k.type, k.facing, k.code, k.load})
      if (o) click(o);
    for (const auto& [name, v] : k.cells)
      if (w->findChild<QLineEdit*>(QString::fromStdString(name)) && reachable(name.c_str()))
        type(name.c_str(), kit::generalText(v));
    fillLeftOut(k.si);
    typed.clear();
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (e->isVisibleTo(w) && e->isEnabled()) typed.emplace_back(e, e->text());
  }
  // The worked case again: the cells a slip changed typed back, after the
  // results of a value taken are closed (the design window stays, so the
  // slip check keeps reading the window it was given).
  void typeWorked(const FlangeSlipCase& k) {
    if (!w || !kit::Forms::isLoaded(QStringLiteral("Flangeinput1"))) return enterWhole(k);
    if (kit::Forms::isLoaded(QStringLiteral("asmeout1"))) {
      kit::Forms::unload(QStringLiteral("asmeout1"));
      testkit::flushDeletes();
    }
    for (const auto& [e, text] : typed)
      if (e->text() != text) testkit::type(e, text);
  }
  // A row for each cell the case fills, at the slips that land on a real design.
  std::vector<testkit::SlipRow> rows() const {
    std::vector<testkit::SlipRow> out;
    for (const auto& [e, text] : typed) {
      const kit::FieldRange r = kit::fieldRange(e);
      const double worked = kit::Val(text);
      if (!r.checked() || worked == 0) continue;
      for (const FlangeSlipReal& real : kFlangeSlipReals) {
        if (e->objectName() != QLatin1String(real.cell)) continue;
        unsigned at = testkit::kNowhere;
        for (auto [bit, factor] : {std::pair{testkit::kTenth, 0.1}, {testkit::kTenTimes, 10.0},
                                   {testkit::kThousandTimes, 1000.0}}) {
          const double v = std::fabs(kit::toBase(worked * factor, GetParam().si ? r.si : r.eng));
          if (v >= real.lo * (1 - 1e-9) && v <= real.hi * (1 + 1e-9)) at |= bit;
        }
        out.push_back({real.cell, at, real.real, real.named});
      }
    }
    return out;
  }
  std::vector<std::pair<QLineEdit*, QString>> typed;
};

// Every numeric cell of each worked case typed at a tenth, ten times and a
// thousand times its value: where no real flange joint lies the slip is
// refused naming the cell, the cursor in it; where one does, the cell's band
// takes it.
TEST_P(FlangeSlips, SlipsOfTheWorkedCaseAreRefusedWhereNoRealDesignLies) {
  const FlangeSlipCase& k = GetParam();
  typeWorked(k);
  const std::vector<testkit::SlipRow> slipRows = rows();
  testkit::checkSlips({w, k.si, [this, &k] { typeWorked(k); },
                       [this] { click("Commandexec"); }},
                      slipRows);
}
INSTANTIATE_TEST_SUITE_P(Flange, FlangeSlips, testing::ValuesIn(flangeSlipCases()),
                         [](const auto& i) {
                           std::string s = std::string(i.param.name) + i.param.code + i.param.facing;
                           return s;
                         });

}  // namespace

namespace {

// The real extremes each tightened band must still take, typed into the
// golden weld neck (VIII-1) with the facing that shows the cell: no range
// refusal or own check names the cell (a geometry message about the rest of
// the golden flange may follow; it names no cell).
struct FlangeRealExtreme {
  bool si;
  const char* facing;
  const char* cell;
  const char* value;
  const char* design;
};
const FlangeRealExtreme kFlangeRealExtremes[] = {
    {false, "Optrfflat", "Texta", "3.5", "NPS 1/2 Class 150 (B16.5)"},
    {false, "Optrfflat", "Texta", "73", "NPS 60 Class 150 (B16.47 Series A)"},
    {true, "Optrfflat", "Texta", "6500", "a vessel body flange of 6.5 m"},
    {false, "Optrfflat", "Textb", "0.252", "NPS 1/2 Class 2500 XXS bore"},
    {false, "Optrfflat", "Textc", "2.38", "NPS 1/2 Class 150 bolt circle"},
    {false, "Optrfflat", "Textg0", "0.049", "NPS 1/8 Schedule 10S wall"},
    {true, "Optrfflat", "Textg0", "300", "hydroprocessing reactor shell"},
    {true, "Optrfflat", "Textg1", "450", "hydroprocessing reactor hub"},
    {true, "Optrfflat", "Textt", "3", "plate ring flange of a low-pressure duct"},
    {true, "Optrfflat", "Textt", "1000", "high-pressure body flange"},
    {false, "Optrfflat", "Texth", "0.25", "short slip-on hub"},
    {true, "Optrfflat", "Texth", "1000", "hub of a large body flange"},
    {false, "Optrfflat", "Textl", "12", "long weld neck (B16.5 LWN)"},
    {false, "Optrfflat", "Textrf", "0.0625", "Class 150 raised face"},
    {false, "Optrfflat", "Textrf", "0.25", "Class 2500 raised face"},
    {true, "Optrfflat", "Textrf", "59.5", "lap of an NPS 24 Schedule 160 stub end"},
    {false, "Optrtj", "Textw", "0.25", "R11 ring"},
    {false, "Optrtj", "Textw", "1.375", "widest R and BX rings"},
    {true, "Optrfflat", "Textbd", "6", "M6 bolts"},
    {false, "Optrfflat", "Textbd", "6", "6 in. tensioned studs"},
    {false, "Optrfflat", "Textbhd", "6.25", "hole of a 6 in. stud"},
    {true, "Optrfflat", "Textba", "17.9", "M6 root area"},
    {false, "Optrfflat", "Textba", "24.5", "6 in. stud root area"},
    {false, "Optrfflat", "Textca", "0.5", "erosive slurry service"},
    {false, "Optrfflat", "Textm", "0", "self-energizing gasket"},
    {false, "Optrfflat", "Textm", "0.5", "soft elastomer"},
    {false, "Optrfflat", "Textm", "6.5", "stainless ring joint"},
    {false, "Optrfflat", "Texty", "26000", "stainless ring joint"},
    {true, "Optrfflat", "Texty", "179", "stainless ring joint"},
    {false, "Optrfflat", "Textnb", "200", "body flange of 6.5 m"},
    {false, "Optrfflat", "Textp", "6170", "Class 2500 at 100 F"},
    {false, "Optrfflat", "Textp", "20000", "API 6A 20,000 psi"},
    {true, "Optrfflat", "Textp", "1379", "API 6A 20,000 psi"},
    {false, "Optrfflat", "Textfh", "1900", "nickel alloy near 815 C (creep range)"},
    {true, "Optrfflat", "Textbh", "255", "Alloy 718 bolting"},
    {false, "Optrfflat", "textbc", "50000", "SA-540 B24 Class 1 bolting at SY/3"},
    {true, "Optrfflat", "Textfh", "365", "Alloy 718 forging at ST/3.5"},
    {false, "Optrfflat", "Texte", "15.5", "titanium Grade 2"},
    {true, "Optrfflat", "Texte", "140", "nickel alloy at 815 C"},
    {false, "Optrfflat", "Textec", "10", "aluminium alloy"},
    {true, "Optrfflat", "Textec", "209", "austenitic stainless at -196 C"},
    {false, "Optfullf", "Texteb", "15.5", "titanium bolts"},
};

void PrintTo(const FlangeRealExtreme& x, std::ostream* os) { *os << x.cell << " " << x.value << " (" << x.design << ")"; }

class FlangeExtremes : public flangeui_test::DesignWindow, public testing::WithParamInterface<FlangeRealExtreme> {
 protected:
  void TearDown() override { unloadAll(); }
};

TEST_P(FlangeExtremes, RealDesignIsTakenByItsCell) {
  const FlangeRealExtreme& x = GetParam();
  const bool fullFace = QLatin1String(x.facing) == QLatin1String("Optfullf");
  enter(hand::byName(fullFace ? (x.si ? "FullFaceWeldNeckSI" : "FullFaceWeldNeck")
                              : (x.si ? "GoldenWeldNeckSI" : "GoldenWeldNeck")),
        "Optasme", x.facing);
  QLineEdit* e = w->cell(QString::fromLatin1(x.cell));
  ASSERT_TRUE(reachable(x.cell));
  testkit::type(e, QString::fromLatin1(x.value));
  EXPECT_FALSE(kit::checkFieldRange(e, x.si).has_value());
  testkit::resetMessages();
  execute();
  const QString name = kit::fieldCaption(e);
  for (const auto& m : testkit::messages())
    EXPECT_FALSE(m.text.contains(name + QStringLiteral(": ")) || m.text.contains(QStringLiteral("enter ") + name) ||
                 m.text.contains(QStringLiteral("Hub length h is too large")))
        << m.text.toStdString();
}
INSTANTIATE_TEST_SUITE_P(Flange, FlangeExtremes, testing::ValuesIn(kFlangeRealExtremes), [](const auto& i) {
  return std::string(i.param.cell) + (i.param.si ? "Si" : "Eng") + std::to_string(i.index);
});

}  // namespace
