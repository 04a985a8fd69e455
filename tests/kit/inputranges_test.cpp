// The range table: every row's band refused just outside and taken just
// inside, typed in an SI and in an English unit; the field-level check through
// the builder's declared range.
#include <QLineEdit>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>

#include "kit/inputranges.h"
#include "kit/ui/builder.h"
#include "kit/ui/fieldranges.h"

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
      // B31.3 302.3.4: E = 1 is the top; 10 is refused.
      {{Quantity::Efficiency}, true, "1", ""},
      {{Quantity::Efficiency}, true, "10", "Fatal Error - E: value out of range (0 < value <= 1)."},
      {{Quantity::Efficiency}, true, "0", "Fatal Error - E: value out of range (0 < value <= 1)."},
      {{Quantity::DesignFactorF}, false, "0.8", ""},
      {{Quantity::DesignFactorF}, false, "1.5", "Fatal Error - E: value out of range (0 < value <= 0.8)."},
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
      // A steel modulus typed ten times over.
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, true, "2000",
       "Fatal Error - E: value out of range (0.1 <= value <= 450 GPa)."},
      {{Quantity::Modulus, Unit::GPa, Unit::Msi}, false, "29", ""},
      // An expansion coefficient per deg C typed in units of 1e-6.
      {{Quantity::ExpansionCoefficient}, true, "1.2e-5", ""},
      {{Quantity::ExpansionCoefficient}, true, "12", "Fatal Error - E: value out of range (0 <= value <= 0.001)."},
      // Partial entries and letters are not numbers; empty is left to the
      // module's missing-data check.
      {{Quantity::Efficiency}, true, "6e", "Fatal Error - E: \"6e\" is not a number."},
      {{Quantity::Efficiency}, true, "-", "Fatal Error - E: \"-\" is not a number."},
      {{Quantity::Efficiency}, true, "nan", "Fatal Error - E: \"nan\" is not a number."},
      {{Quantity::Efficiency}, true, "", ""},
      // A band of the field's own replaces its kind's.
      {{Quantity::Angle, Unit::Deg, Unit::Deg, {0, 90, false, true}}, true, "90",
       "Fatal Error - E: value out of range (0 <= value < 90 deg)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = kit::rangeRefusal(c.f, QString::fromLatin1(c.text), c.si, QStringLiteral("E"));
    EXPECT_EQ(m.value_or(QString()).toStdString(), c.message);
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
      {length, false, " -1", "Invalid (-ve) Data Entry - E (0 <= value <= 39370.1 in.)."},
      {{Quantity::Allowance, Unit::Mm, Unit::In}, true, "-.", "Invalid (-ve) Data Entry - E (0 <= value <= 100 mm)."},
      {{Quantity::Efficiency}, true, "-0.5", "Invalid (-ve) Data Entry - E (0 < value <= 1)."},
      {length, true, "12", ""},
      {length, true, "", ""},
      {length, true, "1e-5", ""},
      {{Quantity::Force, Unit::N, Unit::Lbf}, false, "-1500", ""},
      {{Quantity::Moment, Unit::Nm, Unit::LbfFt}, true, "-", ""},
      {{Quantity::Pressure, Unit::Bar, Unit::Psi}, false, "-14.696", ""},
      {{Quantity::Temperature, Unit::DegC, Unit::DegF}, true, "-40", ""},
      {{Quantity::Text}, true, "-", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const auto m = kit::signRefusal(c.f, QString::fromLatin1(c.text), c.si, QStringLiteral("E"));
    EXPECT_EQ(m.value_or(QString()).toStdString(), c.message);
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
  s->setText(QStringLiteral("250000"));
  auto r = kit::checkFieldRanges(&w, false);  // 250,000 psi: below 2,000 MPa
  EXPECT_FALSE(r.has_value());
  r = kit::checkFieldRanges(&w, true);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->field, s);
  EXPECT_EQ(r->message.toStdString(), "Fatal Error - Allowable S: value out of range (0 < value <= 2000 MPa).");
  e->setText(QStringLiteral("10"));
  r = kit::checkFieldRanges(&w, true);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->field, e);
  EXPECT_EQ(r->message.toStdString(), "Fatal Error - Joint Eff. factor E: value out of range (0 < value <= 1).");
}

}  // namespace
