// The one units switch: a box declaring a unit of each system converts by
// the unit table's factors, to the digits its band's limits are printed
// with, one no factor converts empties with one word naming it, a box of no
// unit stays; a value kept in a label goes through it as a box does; results
// close once, and a call for the system the boxes are in changes nothing.
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "kit/ui/fieldranges.h"
#include "kit/ui/unitswitch.h"
#include "testkit.h"

namespace {

using kit::Quantity;
using kit::Unit;

struct Boxes {
  QWidget window;
  QLineEdit* add(const char* name, const kit::FieldRange& r, const char* text) {
    auto* b = new QLineEdit(QString::fromLatin1(text), &window);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(name));
    kit::setFieldRange(b, r);
    return b;
  }
};

TEST(UnitSwitch, ConvertsEmptiesWithAWordAndKeeps) {
  testkit::resetMessages();
  Boxes w;
  QLineEdit* dia = w.add("Dia", {Quantity::Length, Unit::Mm, Unit::In}, "114.3");
  QLineEdit* temp = w.add("Temp", {Quantity::Temperature, Unit::DegC, Unit::DegF}, "-40");
  QLineEdit* stress = w.add("Stress", {Quantity::Stress, Unit::MPa, Unit::Psi_S}, "138");
  QLineEdit* k = w.add("Conductivity", {Quantity::None, Unit::WPerMK, Unit::BtuPerHrFtF, {0, 1000, false, false}}, "45");
  QLineEdit* inertia = w.add("Inertia", {Quantity::None, Unit::Mm4, Unit::In4, {0, 1e13, false, false}}, "8e6");
  QLineEdit* factor = w.add("Factor", {Quantity::Factor, Unit::None, Unit::None}, "1.15");
  QLineEdit* slip = w.add("Slip", {Quantity::Length, Unit::Mm, Unit::In}, "6e");
  QLineEdit* blank = w.add("Blank", {Quantity::Length, Unit::Mm, Unit::In}, "");
  int closed = 0;
  const kit::UnitSwitch how{.closeResults = [&] { ++closed; }};

  // The first call names the system the window opened in: nothing moves.
  EXPECT_FALSE(kit::boxesUnitSystem(&w.window).has_value());
  kit::switchUnits(&w.window, true, how);
  EXPECT_EQ(dia->text(), "114.3");

  const kit::UnitSwitchOutcome out = kit::switchUnits(&w.window, false, how);
  EXPECT_TRUE(out.switched);
  EXPECT_EQ(dia->text(), "4.5");
  EXPECT_EQ(temp->text(), "-40");  // -40 C is -40 F
  EXPECT_EQ(stress->text(), "20015.2");  // 138 x 145.038 = 20015.244, to six digits
  EXPECT_EQ(k->text(), "26.0055");        // 45 x 0.5779
  EXPECT_EQ(inertia->text(), "");
  EXPECT_EQ(factor->text(), "1.15");
  EXPECT_EQ(slip->text(), "6e");  // left for the entry check to refuse
  EXPECT_EQ(blank->text(), "");
  EXPECT_EQ(out.emptied, QList<QLineEdit*>{inertia});
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "The units are now English. No factor converts this value typed in the other units: Inertia has "
            "been emptied. Type it in English units.");
  EXPECT_EQ(closed, 2);

  // The same system again (a push repeated as a window opens): nothing runs.
  EXPECT_FALSE(kit::switchUnits(&w.window, false, how).switched);
  EXPECT_EQ(closed, 2);

  // Back: the typed values return as typed.
  kit::switchUnits(&w.window, true, how);
  EXPECT_EQ(dia->text(), "114.3");
  EXPECT_EQ(stress->text(), "138");
  EXPECT_EQ(temp->text(), "-40");
  EXPECT_EQ(k->text(), "45");
}

// 3 mm is 0.118110236220472 in., shown 0.11811: switched back and forth it
// stays 3 mm, never 2.99999 or 3.00001; a value typed meanwhile converts
// from what was typed.
TEST(UnitSwitch, BackAndForthKeepsTheValueTyped) {
  Boxes w;
  QLineEdit* ca = w.add("CA", {Quantity::Allowance, Unit::Mm, Unit::In}, "3");
  kit::setBoxesUnitSystem(&w.window, true);
  for (int i = 0; i < 3; ++i) {
    kit::switchUnits(&w.window, false);
    EXPECT_EQ(ca->text(), "0.11811");
    kit::switchUnits(&w.window, true);
    EXPECT_EQ(ca->text(), "3");
  }
  kit::switchUnits(&w.window, false);
  ca->setText(QStringLiteral("0.125"));
  kit::switchUnits(&w.window, true);
  EXPECT_EQ(ca->text(), "3.175");
}

// A magnitude field states only the chosen system's unit in its range: it
// converts by its kind's units all the same (1000 N.m is 737.463 lbf.ft).
TEST(UnitSwitch, AMagnitudeFieldConvertsByItsKind) {
  testkit::resetMessages();
  Boxes w;
  QLineEdit* moment = w.add("Moment", {}, "1000");
  kit::setMagnitudeRange(moment, {Quantity::Moment, Unit::Nm, Unit::LbfFt}, true);
  kit::setBoxesUnitSystem(&w.window, true);
  kit::switchUnits(&w.window, false);
  EXPECT_EQ(moment->text(), "737.463");
  EXPECT_TRUE(testkit::messages().empty());
}

// A box the window lists to empty goes with the word whatever it declares;
// one it lists to keep stays.
TEST(UnitSwitch, ListedBoxesAreEmptiedOrKept) {
  testkit::resetMessages();
  Boxes w;
  QLineEdit* emptied = w.add("Allowable", {Quantity::Force, Unit::N, Unit::Lbf}, "4448");
  QLineEdit* kept = w.add("Bore", {Quantity::Length, Unit::In, Unit::Mm}, "6");
  kit::setBoxesUnitSystem(&w.window, true);
  kit::switchUnits(&w.window, false, {.empty = {emptied}, .keep = {kept}});
  EXPECT_EQ(emptied->text(), "");
  EXPECT_EQ(kept->text(), "6");
  EXPECT_EQ(testkit::messages().size(), 1u);
}

// A converted value shows the six digits a band's limits are printed with,
// 8.6259842519685 in. as 8.62598; a value at a closed limit of its band
// keeps the digits that hold it inside (1,000,000 mm is 39370.0787 in.,
// shown 39370.0787, never 39370.1 past the band).
TEST(UnitSwitch, ConvertedValuesShowTheDigitsOfTheBand) {
  Boxes w;
  QLineEdit* od = w.add("OD", {Quantity::Length, Unit::Mm, Unit::In}, "219.1");
  QLineEdit* top = w.add("Top", {Quantity::Length, Unit::Mm, Unit::In}, "1000000");  // the band's top
  kit::setBoxesUnitSystem(&w.window, true);
  kit::switchUnits(&w.window, false);
  EXPECT_EQ(od->text(), "8.62598");
  EXPECT_EQ(top->text(), "39370.0787");
  kit::switchUnits(&w.window, true);
  EXPECT_EQ(od->text(), "219.1");
  EXPECT_EQ(top->text(), "1000000");
  // 23,300 psi is 160.64755443401 MPa: shown 160.648.
  Boxes e;
  QLineEdit* stress = e.add("Stress", {Quantity::Stress, Unit::MPa, Unit::Psi_S}, "23300");
  kit::setBoxesUnitSystem(&e.window, false);
  kit::switchUnits(&e.window, true);
  EXPECT_EQ(stress->text(), "160.648");
}

// A value a window keeps in a label for a later run, declared with its box's
// units, converts with the boxes (or stays where both systems state one
// unit) and comes back as typed; none converts it twice.
TEST(UnitSwitch, AKeptValueGoesThroughAsItsBoxDoes) {
  testkit::resetMessages();
  Boxes w;
  auto* force = new QLabel(QStringLiteral("150"), &w.window);
  auto* dc = new QLabel(QStringLiteral("9"), &w.window);
  auto* none = new QLabel(QStringLiteral("dcequivtr"), &w.window);
  kit::declareKept(force, {Quantity::Force, Unit::N, Unit::Lbf}, QStringLiteral("Suction FX allowable"));
  kit::declareKept(dc, {Quantity::None, Unit::In, Unit::In, {0, 400, false, false}}, QStringLiteral("User Dc"));
  kit::declareKept(none, {Quantity::None, Unit::In, Unit::In, {0, 400, false, false}}, QStringLiteral("User Dc"));
  kit::setBoxesUnitSystem(&w.window, false);
  const kit::UnitSwitchOutcome out = kit::switchUnits(&w.window, true);
  EXPECT_EQ(force->text(), "667.2");
  EXPECT_EQ(dc->text(), "9");
  EXPECT_EQ(none->text(), "dcequivtr");
  EXPECT_EQ(out.keptConverted, QList<QLabel*>{force});
  kit::switchUnits(&w.window, false);
  EXPECT_EQ(force->text(), "150");
  EXPECT_TRUE(testkit::messages().empty());
}

// Names holding commas, listed in one message, each in quotes.
TEST(UnitSwitch, EmptiedNamesHoldingCommasReadAsOne) {
  EXPECT_EQ(kit::listedNames({QStringLiteral("Plate k, conductivity")}), "Plate k, conductivity");
  EXPECT_EQ(kit::listedNames({QStringLiteral("Plate k, conductivity"), QStringLiteral("hi, inside"),
                              QStringLiteral("ho")}),
            "\"Plate k, conductivity\", \"hi, inside\" and \"ho\"");
  testkit::resetMessages();
  Boxes w;
  w.add("k, W", {Quantity::None, Unit::Mm4, Unit::In4, {0, 1e13, false, false}}, "8e6");
  w.add("Z, S", {Quantity::None, Unit::Mm4, Unit::In4, {0, 1e13, false, false}}, "9e6");
  kit::setBoxesUnitSystem(&w.window, true);
  kit::switchUnits(&w.window, false);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains("\"k, W\" and \"Z, S\" have been emptied"))
      << testkit::messages()[0].text.toStdString();
}

}  // namespace
