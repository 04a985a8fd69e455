// The range table: every row's band refused just outside and taken just
// inside, typed in an SI and in an English unit; the field-level check through
// the builder's declared range.
#include <QGroupBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "kit/inputranges.h"
#include "kit/ui/builder.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/lasttyped.h"

namespace {

using kit::Dimension;
using kit::FieldRange;
using kit::Quantity;
using kit::Unit;

// The units a field of each dimension is typed in, SI and English.
std::pair<Unit, Unit> unitsOf(Dimension d) {
  switch (d) {
    case Dimension::Length: return {Unit::Mm, Unit::In};
    case Dimension::Pressure: return {Unit::Bar, Unit::Psi};
    case Dimension::Stress: return {Unit::MPa, Unit::Psi_S};
    case Dimension::Modulus: return {Unit::GPa, Unit::Msi};
    case Dimension::Temperature: return {Unit::DegC, Unit::DegF};
    case Dimension::Density: return {Unit::KgM3, Unit::LbFt3};
    case Dimension::Viscosity: return {Unit::M2s, Unit::Ft2s};
    case Dimension::Force: return {Unit::N, Unit::Lbf};
    case Dimension::Moment: return {Unit::Nm, Unit::LbfFt};
    case Dimension::MassFlow: return {Unit::KgH, Unit::LbH};
    case Dimension::Area: return {Unit::Mm2, Unit::In2};
    case Dimension::Angle: return {Unit::Deg, Unit::Deg};
    case Dimension::Mass: return {Unit::Kg, Unit::Lb};
    case Dimension::Velocity: return {Unit::MPerS, Unit::MPerS};
    case Dimension::Conductivity: return {Unit::WPerMK, Unit::BtuPerHrFtF};
    case Dimension::FilmCoefficient: return {Unit::WPerM2K, Unit::BtuPerHrFt2F};
    case Dimension::None: break;
  }
  return {Unit::None, Unit::None};
}

QString text(double v) { return QString::number(v, 'g', 17); }

TEST(InputRanges, EveryRowRefusedJustOutsideAndTakenJustInsideInBothUnitSystems) {
  for (const kit::RangeRow& row : kit::rangeTable()) {
    if (row.quantity == Quantity::None || row.quantity == Quantity::Text) continue;
    const auto [si, eng] = unitsOf(row.dimension);
    const FieldRange f{row.quantity, si, eng};
    for (bool inSi : {true, false}) {
      SCOPED_TRACE(testing::Message() << "row " << static_cast<int>(row.quantity) << (inSi ? " SI" : " English"));
      const kit::Band b = kit::bandIn(f, inSi);
      const double step = 1e-6 * std::max({1.0, std::fabs(b.lo), std::fabs(b.hi)});
      const QString name = QStringLiteral("Field X");
      EXPECT_TRUE(kit::rangeRefusal(f, text(b.lo - step), inSi, name).has_value());
      EXPECT_TRUE(kit::rangeRefusal(f, text(b.hi + step), inSi, name).has_value());
      EXPECT_FALSE(kit::rangeRefusal(f, text(b.lo + step), inSi, name).has_value());
      EXPECT_FALSE(kit::rangeRefusal(f, text(b.hi - step), inSi, name).has_value());
      EXPECT_EQ(kit::rangeRefusal(f, text(b.lo), inSi, name).has_value(), b.loOpen);
      EXPECT_EQ(kit::rangeRefusal(f, text(b.hi), inSi, name).has_value(), b.hiOpen);
      const auto message = kit::rangeRefusal(f, QStringLiteral("1e308"), inSi, name);
      ASSERT_TRUE(message.has_value());
      EXPECT_TRUE(message->startsWith(QStringLiteral("Fatal Error - Field X: value out of range ("))) << message->toStdString();
    }
  }
}

TEST(InputRanges, CodeBoundsAndMessagesInTheFieldsUnit) {
  struct Case {
    FieldRange f;
    bool si;
    const char* text;
    const char* message;  // "" where the value is taken
  };
  const Case cases[] = {
      // B31.3 302.3.4: E = 1 is the top; 10 is refused. VIII-1 Table UW-12
      // goes down to 0.45; a tenth of 1 is refused.
      {{Quantity::Efficiency}, true, "1", ""},
      {{Quantity::Efficiency}, true, "0.45", ""},
      {{Quantity::Efficiency}, true, "10", "Fatal Error - E: value out of range (0.45 <= value <= 1)."},
      {{Quantity::Efficiency}, true, "0.1", "Fatal Error - E: value out of range (0.45 <= value <= 1)."},
      {{Quantity::Efficiency}, true, "0", "Fatal Error - E: value out of range (0.45 <= value <= 1)."},
      {{Quantity::DesignFactorF}, false, "0.8", ""},
      {{Quantity::DesignFactorF}, false, "0.4", ""},
      {{Quantity::DesignFactorF}, false, "1.5", "Fatal Error - E: value out of range (0.3 <= value <= 0.8)."},
      {{Quantity::DesignFactorF}, false, "0.072", "Fatal Error - E: value out of range (0.3 <= value <= 0.8)."},
      {{Quantity::StressRangeFactor}, true, "1.2", ""},
      {{Quantity::StressRangeFactor}, true, "3", "Fatal Error - E: value out of range (0.15 <= value <= 1.2)."},
      // Absolute zero in each unit system.
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, true, "-273.15", ""},
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, true, "-274",
       "Fatal Error - E: value out of range (-273.15 <= value <= 2000 deg C)."},
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, false, "-459.67", ""},
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, false, "-460",
       "Fatal Error - E: value out of range (-459.67 <= value <= 3632 deg F)."},
      // Full vacuum: -1.01325 bar g, -14.696 psig.
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, false, "-14.69", ""},
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, false, "-300",
       "Fatal Error - E: value out of range (-14.696 <= value <= 145038 psi)."},
      // A steel modulus typed ten times over, a tenth, or in GPa where the
      // field is in MPa; magnesium, aluminium and titanium are metals.
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, true, "2000",
       "Fatal Error - E: value out of range (45 <= value <= 450 GPa)."},
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, true, "20.3",
       "Fatal Error - E: value out of range (45 <= value <= 450 GPa)."},
      {{Quantity::Modulus, Unit::MPaE, Unit::Msi}, true, "203",
       "Fatal Error - E: value out of range (45000 <= value <= 450000 MPa)."},
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, true, "45", ""},
      {{Quantity::Modulus, Unit::MPaE, Unit::Msi}, true, "69000", ""},
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, false, "29", ""},
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, false, "16", ""},
      // Where plastic pipe is served: polyethylene and GRP taken, every pipe
      // metal's GPa value typed into the MPa field refused.
      {{Quantity::ModulusWithPlastics, Unit::MPaE, Unit::Msi}, true, "800", ""},
      {{Quantity::ModulusWithPlastics, Unit::MPaE, Unit::Msi}, true, "20300", ""},
      {{Quantity::ModulusWithPlastics, Unit::MPaE, Unit::Msi}, true, "216",
       "Fatal Error - E: value out of range (250 <= value <= 450000 MPa)."},
      {{Quantity::ModulusWithPlastics, Unit::MPaE, Unit::Msi}, true, "69",
       "Fatal Error - E: value out of range (250 <= value <= 450000 MPa)."},
      // Densities held to their materials' ranges; 0 stands for none.
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "7.85",
       "Fatal Error - E: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "785",
       "Fatal Error - E: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "78500",
       "Fatal Error - E: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "0", ""},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "940", ""},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, false, "490", ""},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, false, "49",
       "Fatal Error - E: value out of range (0, or 56.1852 <= value <= 1248.55 lb/ft3)."},
      {{Quantity::InsulationDensity, Unit::KgM3, Unit::LbFt3}, true, "0.14",
       "Fatal Error - E: value out of range (0, or 10 <= value <= 2500 kg/m3)."},
      {{Quantity::CladdingDensity, Unit::KgM3, Unit::LbFt3}, true, "2.7",
       "Fatal Error - E: value out of range (0, or 900 <= value <= 12000 kg/m3)."},
      {{Quantity::FluidDensity, Unit::KgM3, Unit::LbFt3}, true, "1", ""},
      {{Quantity::LiquidDensity, Unit::KgM3, Unit::LbFt3}, true, "71", ""},
      {{Quantity::LiquidDensity, Unit::KgM3, Unit::LbFt3}, true, "13.6",
       "Fatal Error - E: value out of range (50 <= value <= 14000 kg/m3)."},
      // An expansion coefficient per deg C typed in units of 1e-6.
      {{Quantity::ExpansionCoefficient}, true, "1.2e-5", ""},
      {{Quantity::ExpansionCoefficient}, true, "12", "Fatal Error - E: value out of range (0 <= value <= 0.001)."},
      // Partial entries and letters are not numbers, said with the band the
      // field takes; empty is left to the module's missing-data check.
      {{Quantity::Efficiency}, true, "6e", "Fatal Error - E: \"6e\" is not a number (0.45 <= value <= 1)."},
      {{Quantity::Efficiency}, true, "-", "Fatal Error - E: \"-\" is not a number (0.45 <= value <= 1)."},
      {{Quantity::Efficiency}, true, "nan", "Fatal Error - E: \"nan\" is not a number (0.45 <= value <= 1)."},
      {{Quantity::PipeDiameter, Unit::Mm, Unit::In}, false, "1,5",
       "Fatal Error - E: \"1,5\" is not a number (0.0393701 <= value <= 196.85 in.)."},
      {{Quantity::Efficiency}, true, "", ""},
      // A band of the field's own replaces its kind's.
      {{Quantity::Angle, Unit::Deg, Unit::Deg, {0, 90, false, true}}, true, "90",
       "Fatal Error - E: value out of range (0 <= value < 90 deg)."},
      // A field's advice follows the refusal on its own side of the band only.
      {{.quantity = Quantity::Angle, .si = Unit::Deg, .eng = Unit::Deg, .own = {10, 90, false, false},
        .adviceBelow = "Low.", .adviceAbove = "High."},
       true, "5", "Fatal Error - E: value out of range (10 <= value <= 90 deg). Low."},
      {{.quantity = Quantity::Angle, .si = Unit::Deg, .eng = Unit::Deg, .own = {10, 90, false, false},
        .adviceBelow = "Low.", .adviceAbove = "High."},
       true, "95", "Fatal Error - E: value out of range (10 <= value <= 90 deg). High."},
      {{.quantity = Quantity::Angle, .si = Unit::Deg, .eng = Unit::Deg, .own = {10, 90, false, false},
        .adviceAbove = "High."},
       true, "5", "Fatal Error - E: value out of range (10 <= value <= 90 deg)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = kit::rangeRefusal(c.f, QString::fromLatin1(c.text), c.si, QStringLiteral("E"));
    EXPECT_EQ(m.value_or(QString()).toStdString(), c.message);
  }
}

// A text no number reads from, refused as it is typed or pasted, is named
// with the field's band in the unit system the window is in, the reason after
// it where one is given; where the unit system is not known, a band the two
// systems state alike is stated once, any other in both.
TEST(InputRanges, EntryRefusalNamesTheFieldAndItsBand) {
  struct Case {
    FieldRange f;
    std::optional<bool> si;
    const char* reason;
    const char* message;
  };
  const FieldRange diameter{Quantity::PipeDiameter, Unit::Mm, Unit::In};
  const Case cases[] = {
      {diameter, true, "", "Invalid Data Entry - E (1 <= value <= 5000 mm)."},
      {diameter, false, "", "Invalid Data Entry - E (0.0393701 <= value <= 196.85 in.)."},
      {diameter, std::nullopt, "",
       "Invalid Data Entry - E (1 <= value <= 5000 mm, or 0.0393701 <= value <= 196.85 in.)."},
      {{Quantity::Efficiency}, std::nullopt, "", "Invalid Data Entry - E (0.45 <= value <= 1)."},
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, true, "a number holds no blank.",
       "Invalid Data Entry - E (-1.01325 <= value <= 10000 bar): a number holds no blank."},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "",
       "Invalid Data Entry - E (0, or 900 <= value <= 20000 kg/m3)."},
      // A band of the field's own, in its one unit.
      {{Quantity::Angle, Unit::Deg, Unit::Deg, {0, 90, false, true}}, false, "",
       "Invalid Data Entry - E (0 <= value < 90 deg)."},
      // A field of no declared band is named alone.
      {{}, true, "", "Invalid Data Entry - E."},
      {{}, true, "a number holds no blank.", "Invalid Data Entry - E: a number holds no blank."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(kit::entryRefusal(c.f, c.si, QStringLiteral("E"), QString::fromLatin1(c.reason)).toStdString(),
              c.message);
  }
}

// A minus sign typed where the band holds no negative value is refused at
// once, naming the field and its band in the unit system's unit; a signed
// band (loads, gauge pressure to full vacuum, temperature) keeps it.
TEST(InputRanges, SignRefusedWhereTheBandHoldsNoNegativeValue) {
  struct Case {
    FieldRange f;
    bool si;
    const char* text;
    const char* message;  // "" where the sign stands
  };
  const FieldRange length{Quantity::Length, Unit::Mm, Unit::In};
  const Case cases[] = {
      {length, true, "-", "Invalid (-ve) Data Entry - E (0 <= value <= 1000000 mm)."},
      {length, false, " -1", "Invalid (-ve) Data Entry - E (0 <= value <= 39370 in.)."},
      {{Quantity::Allowance, Unit::Mm, Unit::In}, true, "-.", "Invalid (-ve) Data Entry - E (0 <= value <= 25 mm)."},
      {{Quantity::Efficiency}, true, "-0.5", "Invalid (-ve) Data Entry - E (0.45 <= value <= 1)."},
      {{Quantity::MaterialDensity, Unit::KgM3, Unit::LbFt3}, true, "-",
       "Invalid (-ve) Data Entry - E (0, or 900 <= value <= 20000 kg/m3)."},
      {length, true, "12", ""},
      {length, true, "", ""},
      {length, true, "1e-5", ""},
      {{Quantity::Force, Unit::N, Unit::Lbf}, false, "-1500", ""},
      {{Quantity::Moment, Unit::Nm, Unit::LbfFt}, true, "-", ""},
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, false, "-14.696", ""},
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, true, "-40", ""},
      {{Quantity::Text}, true, "-", ""},
      // A signed zero, as a stress program or a spreadsheet writes one, is
      // the 0 a band takes (no mill tolerance, no allowance); where the band
      // holds no 0 its sign is refused as any other.
      {{Quantity::MillTolerance}, true, "-0", ""},
      {{Quantity::MillTolerance}, false, "-0.00", ""},
      {{Quantity::MillTolerance}, true, " -0e3", ""},
      {{Quantity::MillTolerance}, true, "-0.5", "Invalid (-ve) Data Entry - E (0, or 0.25 <= value <= 50)."},
      {{Quantity::Allowance, Unit::Mm, Unit::In}, false, "-0", ""},
      {{Quantity::Efficiency}, true, "-0", "Invalid (-ve) Data Entry - E (0.45 <= value <= 1)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = kit::signRefusal(c.f, QString::fromLatin1(c.text), c.si, QStringLiteral("E"));
    EXPECT_EQ(m.value_or(QString()).toStdString(), c.message);
  }
  // The key check that does not know the unit system alike.
  const std::pair<const char*, bool> unknownSystem[] = {{"-0", false}, {"-0.0", false}, {"-", true}, {"-1", true}};
  for (const auto& [text, refused] : unknownSystem) {
    SCOPED_TRACE(text);
    EXPECT_EQ(kit::signRefusal({Quantity::MillTolerance}, QString::fromLatin1(text), QStringLiteral("E")).has_value(),
              refused);
  }
}

// Full vacuum is -1.01325 bar g = -14.696 psig (14.5038 psi per bar). It is
// typed rounded, -14.7 psig or -1.0133 bar g, and the message prints it to
// six digits: each of these is full vacuum, and a calculation reads it no
// lower than full vacuum. Beyond the 0.1 % grace a value is refused.
TEST(InputRanges, FullVacuumAsTypedOrPrintedIsTakenInBothUnitSystems) {
  const FieldRange f{Quantity::Pressure, Unit::Bar, Unit::Psi};
  const struct {
    bool si;
    const char* text;
    bool taken;
  } cases[] = {
      {false, "-14.7", true},    {false, "-14.696", true}, {false, "-14.69597535", true},
      {false, "-14.71", true},   {false, "-14.72", false}, {false, "-15", false},
      {true, "-1.01325", true},  {true, "-1.0133", true},  {true, "-1.014", true},
      {true, "-1.015", false},   {true, "-1.1", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = kit::rangeRefusal(f, QString::fromLatin1(c.text), c.si, QStringLiteral("P"));
    EXPECT_EQ(!m.has_value(), c.taken);
  }
  // The limit the refusal prints is itself taken.
  const auto psi = kit::rangeRefusal(f, QStringLiteral("-15"), false, QStringLiteral("P"));
  ASSERT_TRUE(psi.has_value());
  EXPECT_EQ(psi->toStdString(), "Fatal Error - P: value out of range (-14.696 <= value <= 145038 psi).");
  const auto bar = kit::rangeRefusal(f, QStringLiteral("-1.1"), true, QStringLiteral("P"));
  ASSERT_TRUE(bar.has_value());
  EXPECT_EQ(bar->toStdString(), "Fatal Error - P: value out of range (-1.01325 <= value <= 10000 bar).");
  // What a calculation reads: never below full vacuum, anything above as typed.
  EXPECT_DOUBLE_EQ(kit::atLeastFullVacuum(-14.7, Unit::Psi), -1.01325 * 14.5038);
  EXPECT_DOUBLE_EQ(kit::atLeastFullVacuum(-1.0133, Unit::Bar), -1.01325);
  EXPECT_DOUBLE_EQ(kit::atLeastFullVacuum(-101.33, Unit::KPa), -101.325);
  EXPECT_DOUBLE_EQ(kit::atLeastFullVacuum(-14.69, Unit::Psi), -14.69);
  EXPECT_DOUBLE_EQ(kit::atLeastFullVacuum(0, Unit::Bar), 0);
  // A band of a field's own has no grace: its lower limit is exact.
  const FieldRange own{.own = {0.15, 1.2, false, false}};
  EXPECT_TRUE(kit::rangeRefusal(own, QStringLiteral("0.1499"), true, QStringLiteral("f")).has_value());
}

// Every limit a refusal prints, typed back, is taken where the band holds it
// (a closed limit) and refused where it does not (an open one), for every
// kind in every unit its dimension is typed in. The printed limit lies within
// its last printed digit of the true limit, so rounding inwards never admits
// nor shuts out a value meaningfully.
TEST(InputRanges, EveryPrintedLimitTypedBackIsTakenInEveryUnit) {
  // A band where 0 stands for none prints "0, or " before its real values.
  const QRegularExpression shape(QStringLiteral("^(?:0, or )?(\\S+) (<=?) value (<=?) (\\S+)"));
  for (const kit::RangeRow& row : kit::rangeTable()) {
    if (row.quantity == Quantity::None || row.quantity == Quantity::Text) continue;
    for (int u = 0; u <= static_cast<int>(Unit::LbfPerIn); ++u) {
      const Unit unit = static_cast<Unit>(u);
      if (kit::dimensionOf(unit) != row.dimension) continue;
      const FieldRange f{row.quantity, unit, unit};
      const QString band = kit::bandText(f, true);
      SCOPED_TRACE(band.toStdString());
      const auto m = shape.match(band);
      ASSERT_TRUE(m.hasMatch());
      const kit::Band b = kit::bandIn(f, true);
      const struct {
        QString printed;
        bool closed;
        double limit;
      } limits[] = {{m.captured(1), m.captured(2) == QLatin1String("<="), b.lo},
                    {m.captured(4), m.captured(3) == QLatin1String("<="), b.hi}};
      for (const auto& l : limits) {
        EXPECT_EQ(kit::rangeRefusal(f, l.printed, true, QStringLiteral("X")).has_value(), !l.closed)
            << l.printed.toStdString();
        EXPECT_NEAR(l.printed.toDouble(), l.limit, 1e-5 * std::fabs(l.limit) + 1e-12) << l.printed.toStdString();
      }
    }
  }
}

// A band holds what it prints: "0 < value" takes every positive value, the
// smallest a user may type (1e-300) too, and a band with a least value above
// 0 refuses it. A diameter, wall, strength, allowable, set pressure or
// factor has such a least value, so that 1e-300 is refused naming its field
// rather than left to a calculation to blame on another field.
TEST(InputRanges, TheBandPrintedIsTheBandHeldDownToTheSmallestValue) {
  const QRegularExpression lower(QStringLiteral("^(0, or )?(\\S+) (<=?) value"));
  for (const kit::RangeRow& row : kit::rangeTable()) {
    if (row.quantity == Quantity::None || row.quantity == Quantity::Text) continue;
    const auto [si, eng] = unitsOf(row.dimension);
    const FieldRange f{row.quantity, si, eng};
    for (bool inSi : {true, false}) {
      const QString band = kit::bandText(f, inSi);
      SCOPED_TRACE(band.toStdString());
      const auto m = lower.match(band);
      ASSERT_TRUE(m.hasMatch());
      const double lo = m.captured(2).toDouble();
      const bool closed = m.captured(3) == QLatin1String("<=");
      EXPECT_EQ(kit::inRange(f, 1e-300, inSi), closed ? 1e-300 >= lo : 1e-300 > lo);
    }
  }
  // A field's own band "0 < value": the old tolerance refused values below
  // 1e-12 of its top (1e-300, 3e-11 of a 100 top).
  const FieldRange slope{.quantity = Quantity::Fraction, .own = {0, 100, true, false}};
  for (const char* tiny : {"1e-300", "3e-11"}) EXPECT_FALSE(kit::rangeRefusal(slope, QString::fromLatin1(tiny), true, "X"));
  EXPECT_TRUE(kit::rangeRefusal(slope, QStringLiteral("0"), true, QStringLiteral("X")));
  const struct {
    Quantity kind;
    Unit unit;
    const char* band;
  } least[] = {
      {Quantity::PipeDiameter, Unit::Mm, "1 <= value <= 5000 mm"},
      {Quantity::PipeWallThickness, Unit::Mm, "0.1 <= value <= 200 mm"},
      {Quantity::PipeWallThickness, Unit::In, "0.00393701 <= value <= 7.87401 in."},
      {Quantity::AllowableStress, Unit::MPa, "1 <= value <= 380 MPa"},
      {Quantity::AllowableStress, Unit::Psi_S, "145.038 <= value <= 55114.4 psi"},
      {Quantity::Stress, Unit::MPa, "1 <= value <= 1300 MPa"},
      {Quantity::SetPressure, Unit::Bar, "0.001 <= value <= 7000 bar"},
      {Quantity::SupportLength, Unit::Mm, "0, or 1 <= value <= 10000 mm"},
      {Quantity::Factor, Unit::None, "0.01 <= value <= 100"},
  };
  for (const auto& l : least) {
    const FieldRange f{l.kind, l.unit, l.unit};
    SCOPED_TRACE(l.band);
    EXPECT_EQ(kit::bandText(f, true).toStdString(), l.band);
    const auto refused = kit::rangeRefusal(f, QStringLiteral("1e-300"), true, QStringLiteral("Field X"));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->toStdString(), "Fatal Error - Field X: value out of range (" + std::string(l.band) + ").");
  }
  // 0 standing for none in a field of a kind that starts above it (a span
  // chart's row diameter where the rows end).
  const FieldRange row{.quantity = Quantity::PipeDiameter, .si = Unit::Mm, .eng = Unit::In, .zeroIsNone = true};
  EXPECT_EQ(kit::bandText(row, true).toStdString(), "0, or 1 <= value <= 5000 mm");
  EXPECT_FALSE(kit::rangeRefusal(row, QStringLiteral("0"), true, QStringLiteral("X")));
  EXPECT_TRUE(kit::rangeRefusal(row, QStringLiteral("1e-300"), true, QStringLiteral("X")));
}

// The limits a user met refused after typing them: each English limit now
// printed inwards, the SI limits exactly as before.
TEST(InputRanges, LimitsPrintedInwardsInEnglishAndExactInSi) {
  const struct {
    FieldRange f;
    bool si;
    const char* band;
  } cases[] = {
      {{Quantity::Length, Unit::Mm, Unit::In}, false, "0 <= value <= 39370 in."},
      {{Quantity::Length, Unit::Mm, Unit::In}, true, "0 <= value <= 1000000 mm"},
      {{Quantity::Allowance, Unit::Mm, Unit::In}, false, "0 <= value <= 0.984251 in."},
      {{Quantity::Allowance, Unit::Mm, Unit::In}, true, "0 <= value <= 25 mm"},
      {{Quantity::FlangeDimension, Unit::Mm, Unit::In}, false, "0 <= value <= 393.7 in."},
      {{Quantity::Density, Unit::KgM3, Unit::LbFt3}, false, "0 <= value <= 1560.69 lb/ft3"},
      {{Quantity::Density, Unit::KgM3, Unit::LbFt3}, true, "0 <= value <= 25000 kg/m3"},
      // 1e9 N / 4.448 = 224,820,143.9 lbf; 1e9 N.m / 1.356 = 737,463,126.8 lbf.ft.
      {{Quantity::Force, Unit::N, Unit::Lbf}, false, "-224820143 <= value <= 224820143 lbf"},
      {{Quantity::Moment, Unit::Nm, Unit::LbfFt}, false, "-737463126 <= value <= 737463126 lbf.ft"},
      // 1e-6 and 1e5 kg/s in lb/h (0.45359237 kg per lb): 0.0079366414 and
      // 793,664,143.9. The bottom's nearest six digits lie within the band's
      // tolerance (1e-12 of its top), so it is taken as printed.
      {{Quantity::MassFlow, Unit::KgS, Unit::LbH}, false, "0.00793665 <= value <= 793664143 lb/h"},
      // Full vacuum is taken rounded (the 0.1 % grace): printed to the nearest.
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, false, "-14.696 <= value <= 145038 psi"},
      // 380 MPa x 145.038 = 55,114.44 psi; 480 MPa = 69,618.24 psi;
      // 1,300 MPa = 188,549.4 psi; 800 MPa = 116,030.4 psi.
      {{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S}, false, "145.038 <= value <= 55114.4 psi"},
      {{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S}, true, "1 <= value <= 380 MPa"},
      {{Quantity::VesselAllowable, Unit::MPa, Unit::Psi_S}, false, "145.038 <= value <= 69618.2 psi"},
      {{Quantity::Stress, Unit::MPa, Unit::Psi_S}, false, "145.038 <= value <= 188549 psi"},
      {{Quantity::ChapterIXAllowable, Unit::MPa, Unit::Psi_S}, false, "7251.9 <= value <= 116030 psi"},
      // A band of a field's own, in inches (the loop anchor's 1,000 mm).
      {{Quantity::Offset, Unit::Mm, Unit::In, {-1000 / 25.4, 1000 / 25.4, false, false}}, false,
       "-39.37 <= value <= 39.37 in."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kit::bandText(c.f, c.si).toStdString(), c.band);
  }
  const FieldRange flange{Quantity::FlangeDimension, Unit::Mm, Unit::In};
  EXPECT_EQ(kit::limitText(flange, false, true).toStdString(), "393.7 in.");
  EXPECT_EQ(kit::limitText(flange, true, true).toStdString(), "10000 mm");
}

// Code allowables have their own rows, ending where the tables end: the
// pipe, VIII-1, EN and bolting row takes EN 13480's super duplex (333 MPa,
// 48.3 ksi) and refuses VIII-2's forgings (56.3 ksi), which VIII-2's row
// takes; a creep-range allowable of 60 MPa or 8,700 psi typed ten times over
// is refused by both, where a strength of the same number is taken. A
// strength past Alloy 718's 185 ksi (1,276 MPa) is refused: 150 MPa typed
// 1,500. Chapter IX's row takes 2/3 of a 150 ksi yield.
TEST(InputRanges, AllowablesRefusedTenTimesOverWhereStrengthsAreTaken) {
  const FieldRange allowable{Quantity::AllowableStress, Unit::MPa, Unit::Psi_S};
  const FieldRange vessel{Quantity::VesselAllowable, Unit::MPa, Unit::Psi_S};
  const FieldRange strength{Quantity::Stress, Unit::MPa, Unit::Psi_S};
  const FieldRange metal{Quantity::MaterialStrength, Unit::MPa, Unit::Psi_S};
  const FieldRange chapterIX{Quantity::ChapterIXAllowable, Unit::MPa, Unit::Psi_S};
  const struct {
    FieldRange f;
    bool si;
    const char* text;
    bool taken;
  } cases[] = {
      {allowable, false, "5000", true},      {allowable, false, "48300", true},
      {allowable, false, "55114", true},     {allowable, false, "56300", false},
      {allowable, false, "87000", false},    {allowable, true, "34.5", true},
      {allowable, true, "333", true},        {allowable, true, "380", true},
      {allowable, true, "380.1", false},     {allowable, true, "600", false},
      {allowable, true, "0", false},
      {vessel, false, "56300", true},        {vessel, false, "64600", true},
      {vessel, false, "70000", false},       {vessel, false, "87000", false},
      {vessel, true, "480", true},           {vessel, true, "600", false},
      {strength, false, "87000", true},      {strength, true, "600", true},
      {strength, false, "185000", true},     {strength, true, "1276", true},
      {strength, true, "1500", false},       {strength, false, "200000", false},
      {metal, true, "1276", true},           {metal, true, "1400", false},
      {chapterIX, false, "100000", true},    {chapterIX, false, "93300", true},
      {chapterIX, true, "689.5", true},      {chapterIX, false, "600000", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(!kit::rangeRefusal(c.f, QString::fromLatin1(c.text), c.si, QStringLiteral("S")).has_value(), c.taken);
  }
  EXPECT_EQ(kit::rangeRefusal(allowable, QStringLiteral("87000"), false, QStringLiteral("Allowable S"))
                .value_or(QString())
                .toStdString(),
            "Fatal Error - Allowable S: value out of range (145.038 <= value <= 55114.4 psi).");
}

TEST(InputRanges, WindowCheckNamesTheFirstShowingFieldByItsPrompt) {
  QWidget w;
  QLineEdit *hidden = nullptr, *e = nullptr, *s = nullptr;
  kit::build(&w, {
      {"Texthid", kit::Kind::Field, "", 0, 0, 600, 300, {.hidden = true, .range = {Quantity::Efficiency}}, &hidden},
      {"", kit::Kind::Label, "Joint Eff. factor E:", 0, 400, 1500, 300, {.prompts = "Texte"}},
      {"Texte", kit::Kind::Field, "", 1600, 400, 600, 300, {.range = {Quantity::Efficiency}}, &e},
      {"Texts", kit::Kind::Field, "", 1600, 800, 600, 300,
       {.accessible = "Allowable S", .range = {Quantity::Stress, Unit::MPa, Unit::Psi_S}}, &s},
  });
  hidden->setText(QStringLiteral("10"));  // not part of the case: never refused
  e->setText(QStringLiteral("1"));
  s->setText(QStringLiteral("180000"));
  auto r = kit::checkFieldRanges(&w, false);  // 180,000 psi: below 1,300 MPa
  EXPECT_FALSE(r.has_value());
  r = kit::checkFieldRanges(&w, true);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->field, s);
  EXPECT_EQ(r->message.toStdString(), "Fatal Error - Allowable S: value out of range (1 <= value <= 1300 MPa).");
  e->setText(QStringLiteral("10"));
  r = kit::checkFieldRanges(&w, true);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->field, e);
  EXPECT_EQ(r->message.toStdString(), "Fatal Error - Joint Eff. factor E: value out of range (0.45 <= value <= 1).");
}

// A refusal made as a key is typed states the band in the unit system the
// window declares, read as the refusal is made (its units option may have
// changed since), for a field in a frame of the window as well.
TEST(InputRanges, EntryRefusalFollowsTheUnitSystemTheWindowDeclares) {
  QWidget w;
  QGroupBox* frame = nullptr;
  QLineEdit *s = nullptr, *e = nullptr;
  kit::build(&w, {
      {"Frame1", kit::Kind::Frame, "Data", 0, 0, 3000, 1500, {}, &frame},
      {"Texts", kit::Kind::Field, "", 1600, 800, 600, 300,
       {.in = "Frame1", .accessible = "Allowable S", .range = {Quantity::Stress, Unit::MPa, Unit::Psi_S}}, &s},
      {"Texte", kit::Kind::Field, "", 1600, 1600, 600, 300,
       {.accessible = "Joint Eff. factor E", .range = {Quantity::Efficiency}}, &e},
  });
  EXPECT_EQ(kit::unitSystemOf(s), std::nullopt);
  EXPECT_EQ(kit::entryRefusal(s).toStdString(),
            "Invalid Data Entry - Allowable S (1 <= value <= 1300 MPa, or 145.038 <= value <= 188549 psi).");
  bool si = true;
  kit::declareUnitSystem(&w, [&si] { return si; });
  EXPECT_EQ(kit::entryRefusal(s).toStdString(), "Invalid Data Entry - Allowable S (1 <= value <= 1300 MPa).");
  si = false;
  EXPECT_EQ(kit::entryRefusal(s, QStringLiteral("a number holds no blank.")).toStdString(),
            "Invalid Data Entry - Allowable S (145.038 <= value <= 188549 psi): a number holds no blank.");
  EXPECT_EQ(kit::entryRefusal(e).toStdString(), "Invalid Data Entry - Joint Eff. factor E (0.45 <= value <= 1).");
}

// A conflict of two fields (a wall of half its diameter) and a field's own
// refusal through the same call: a field its band refuses is named by its
// band whichever was typed last; else the one typed last of the conflict,
// else the first; the reason follows the field's prompt, a whole message
// stands as it is.
TEST(InputRanges, ConflictNamesAFieldOutOfBandThenTheOneTypedLast) {
  struct Case {
    const char* what;
    const char* doText;
    const char* typeInto;  // the field typed last ("" for none), by keys
    QStringList among;
    const char* text;
    kit::Wording wording;
    const char* message;
    const char* cursor;  // "" for no field
  };
  const char* wall = "the wall must be less than half the outside diameter.";
  const Case cases[] = {
      {"nothing typed: the first", "100", "", {"Textt", "Textdo"}, wall, kit::Wording::Reason,
       "Fatal Error - Wall thk. t: the wall must be less than half the outside diameter.", "Textt"},
      {"the diameter typed last", "100", "Textdo", {"Textt", "Textdo"}, wall, kit::Wording::Reason,
       "Fatal Error - Pipe O.D. Do: the wall must be less than half the outside diameter.", "Textdo"},
      {"a field outside the conflict typed last", "100", "Textp", {"Textt", "Textdo"}, wall, kit::Wording::Reason,
       "Fatal Error - Wall thk. t: the wall must be less than half the outside diameter.", "Textt"},
      {"a diameter out of band, the wall typed last", "1e-300", "Textt", {"Textt", "Textdo"}, wall,
       kit::Wording::Reason, "Fatal Error - Pipe O.D. Do: value out of range (1 <= value <= 15000 mm).", "Textdo"},
      {"one field's own reason in capitals", "100", "Textdo", {}, "Cp/Cv of a gas is greater than 1.",
       kit::Wording::Reason, "Fatal Error - Wall thk. t: Cp/Cv of a gas is greater than 1.", "Textt"},
      {"a check's whole message", "100", "", {}, "Fatal Error -  Essential input data is missing or invalid.",
       kit::Wording::Message, "Fatal Error -  Essential input data is missing or invalid.", "Textt"},
      {"a check's reason", "100", "", {}, wall, kit::Wording::Message,
       "Fatal Error - Wall thk. t: the wall must be less than half the outside diameter.", "Textt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget w;
    QLineEdit *d = nullptr, *t = nullptr, *p = nullptr;
    kit::build(&w, {
        {"Textdo", kit::Kind::Field, "", 0, 0, 600, 300,
         {.accessible = "Pipe O.D. Do", .range = {Quantity::ExternalPipeDiameter, Unit::Mm, Unit::In}}, &d},
        {"Textt", kit::Kind::Field, "", 0, 400, 600, 300,
         {.accessible = "Wall thk. t", .range = {Quantity::PipeWallThickness, Unit::Mm, Unit::In}}, &t},
        {"Textp", kit::Kind::Field, "", 0, 800, 600, 300, {.accessible = "Pressure P"}, &p},
    });
    kit::watchTyping(&w, {d, t, p});
    d->setText(QString::fromLatin1(c.doText));
    t->setText(QStringLiteral("60"));
    if (*c.typeInto) {
      auto* typed = w.findChild<QLineEdit*>(QString::fromLatin1(c.typeInto));
      const QString keep = typed->text();
      typed->clear();
      QTest::keyClicks(typed, keep.isEmpty() ? QStringLiteral("1") : keep);
    }
    const kit::FieldRefusal r = kit::conflictRefusal(&w, c.among, QStringLiteral("Textt"), QString::fromLatin1(c.text),
                                                     true, c.wording);
    EXPECT_EQ(r.message.toStdString(), c.message);
    EXPECT_EQ(r.field ? r.field->objectName().toStdString() : std::string(), c.cursor);
  }
  // No field to name: the text alone, no cursor.
  QWidget w;
  const kit::FieldRefusal none = kit::conflictRefusal(&w, {}, QString(), QStringLiteral("Value out of range."), true);
  EXPECT_EQ(none.message.toStdString(), "Value out of range.");
  EXPECT_EQ(none.field, nullptr);
}

}  // namespace
