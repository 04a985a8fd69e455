// The results windows as the calculations fill them: frames and rows per
// flange case, unit captions, the verdict, the reset on every run, refused
// input, the companion windows' closing, and pictures for a person to check.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "flange/results/asmeout1.h"
#include "flange/results/asmeout2.h"
#include "flange/results/flangeexecute.h"
#include "flange/results/nonmand.h"
#include "flange/results/resultlayout.h"
#include "hand_case.h"
#include "window_probe.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "testkit.h"

using namespace flange;

namespace {

using wintest::field;
using wintest::label;
using wintest::shown;

void present(const hand::Case& k) {
  const FlangeInput in = hand::inputOf(k);
  QStringList missing;
  ASSERT_TRUE(flangeresults::presentResult(in, FlangeUnitTexts::defaults(in.si), hand::run(k), &missing));
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

class EveryCase : public testing::TestWithParam<hand::Case> {};

TEST_P(EveryCase, CaptionsLandOnTheirLabelsWithTheCaseFrame) {
  const hand::Case& k = GetParam();
  present(k);
  for (const hand::Expect& e : k.captions) {
    const char* win = e.win == '1' ? "asmeout1" : e.win == '2' ? "asmeout2" : "asmeout3";
    QLabel* l = label(win, e.label);
    ASSERT_TRUE(l) << e.label;
    EXPECT_EQ(l->text().toStdString(), std::string(e.text)) << e.label;
  }
  const bool flat = std::string(k.type) == "flat";
  EXPECT_EQ(shown("asmeout1", "Frame3"), flat && !k.fullFace);
  EXPECT_EQ(shown("asmeout1", "Frame2"), !flat || k.fullFace);
  EXPECT_FALSE(shown("asmeout1", "Frame4"));
  EXPECT_EQ(shown("asmeout1", "lblaxstr"), std::string(k.type) == "wn");
  EXPECT_EQ(shown("asmeout2", "Command2"), k.fullFace);
  EXPECT_EQ(label("asmeout1", "Label74")->text(), k.si ? " MPa               MPa" : " psi               psi");
  EXPECT_EQ(label("asmeout1", "Label55")->text(), k.si ? "mm" : "in.");
  EXPECT_EQ(label("asmeout1", "Label77")->text(), k.si ? "N" : "lbf.");
  EXPECT_EQ(label("asmeout2", "Label90")->text(), k.si ? "N" : "lbf");
  EXPECT_EQ(label("asmeout1", "Label87")->text(), k.si ? "Nmm" : "lb.in.");
  EXPECT_EQ(label("asmeout2", "Label36")->text(), std::string(k.type) == "so" ? "Fl =" : "F =");
  QLabel* verdict = label("asmeout1", "lblottstr");
  EXPECT_TRUE(shown("asmeout1", "lblottstr"));
  EXPECT_EQ(verdict->text(), k.pass ? "Stresses within limits" : "Joint  is over-stressed !!");
  EXPECT_EQ(flangeui::foreColor(verdict), k.pass ? kBlue : kRed);
  EXPECT_EQ(kit::Forms::isLoaded("nonmand") && !kit::Forms::find("nonmand")->isHidden(), k.warning);
  // The run's reference data for the matching blind lands on the blind's
  // labels once the blind is asked for.
  const kit::CaptionSheet::Labels blind = hand::run(k).sheet.window(Win::Blind);
  if (blind.isEmpty()) return;
  testkit::resetMessages();
  kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->click();
  EXPECT_TRUE(flangeui::applySheet(kit::Forms::find("blindflange"), blind).isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Flange, EveryCase, testing::ValuesIn(hand::cases()),
                         [](const testing::TestParamInfo<hand::Case>& i) { return std::string(i.param.name); });

// PD 5500 and EN 13445-3 have no rigidity index: neither its operating row
// nor the seating one ("seat.") shows, where VIII-1 shows both.
TEST(ResultsWindows, RigidityRowsOnlyUnderAsme) {
  for (const DesignCode code : {DesignCode::AsmeDiv1, DesignCode::Pd5500}) {
    FlangeInput in = hand::inputOf(hand::byName("GoldenWeldNeck"));
    in.code = code;
    ASSERT_TRUE(flangeresults::presentResult(in, FlangeUnitTexts::defaults(in.si), calcasmewnrf(in)));
    const bool asme = code == DesignCode::AsmeDiv1;
    for (const char* l : {"Label44", "Label98", "Label41", "rigds"}) EXPECT_EQ(shown("asmeout1", l), asme) << l;
  }
}

TEST(ResultsWindows, FullFaceLayoutAndPictures) {
  present(hand::byName("FullFaceWeldNeck"));
  EXPECT_FALSE(shown("asmeout1", "lblam"));
  EXPECT_FALSE(shown("asmeout1", "boltstatus"));
  EXPECT_FALSE(shown("asmeout1", "lblshatm"));
  EXPECT_EQ(label("asmeout1", "Label47")->text(), "Rad. Stress at B");
  EXPECT_EQ(label("asmeout1", "lblab")->y(), kit::twipsToPixelsY(240));
  EXPECT_TRUE(shown("asmeout2", "Lblfinit"));
  EXPECT_FALSE(shown("asmeout2", "lblbsrec"));
  EXPECT_EQ(label("asmeout3", "fullcat")->text(), " 1");
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_fullface_wn");
  testkit::savePng(kit::Forms::find("asmeout3"), "asmeout3_fullface_wn");
  present(hand::byName("FullFaceFlatPlate"));
  EXPECT_FALSE(shown("asmeout2", "lblk"));
  EXPECT_EQ(label("asmeout3", "fullcat")->text(), " 3");
  // The flat plate's results table: no hub, radial-at-B or combined rows, and
  // no shown caption in it that is a bare ".".
  for (const char* l : {"Label46", "Label47", "Label50", "lblshop", "lblsrop", "lblshstop"})
    EXPECT_FALSE(shown("asmeout1", l)) << l;
  for (QLabel* l : kit::Forms::find("asmeout1")->findChildren<QLabel*>())
    if (l->isVisibleTo(kit::Forms::find("asmeout1")))
      EXPECT_NE(l->text().trimmed(), ".") << l->objectName().toStdString();
  // A flat plate has no hub: its angle shows 0, not a bare point.
  EXPECT_EQ(label("asmeout2", "lblhan")->text(), " 0.");
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_fullface_flat");
  testkit::savePng(kit::Forms::find("asmeout2"), "asmeout2_fullface_flat");
}

TEST(ResultsWindows, PicturesOfPassingAndFailingWeldNeck) {
  present(hand::byName("GoldenWeldNeck"));
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_golden_pass");
  testkit::savePng(kit::Forms::find("asmeout2"), "asmeout2_golden_pass");
  present(hand::byName("ThinWeldNeckSI"));
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_thin_fail_si");
  testkit::savePng(kit::Forms::find("asmeout2"), "asmeout2_thin_fail_si");
  testkit::savePng(kit::Forms::find("nonmand"), "nonmand_thin_fail_si");
  // Only the bolt spacing fails: its line red, the stress verdict blue.
  present(hand::byName("SpacingOnlyFails"));
  EXPECT_TRUE(shown("asmeout1", "Lblspacingsatus"));
  EXPECT_EQ(flangeui::foreColor(label("asmeout1", "Lblspacingsatus")), kRed);
  EXPECT_EQ(label("asmeout1", "lblottstr")->text(), "Stresses within limits");
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_spacing_only_fails");
  present(hand::byName("FlatPlate"));
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_flat_pass");
  testkit::savePng(kit::Forms::find("asmeout2"), "asmeout2_flat_pass");
}

// The pointer on a weight finds the weight, not a box drawn over it, and the
// box around the weights is heard by their heading, never as a bare "frame".
TEST(ResultsWindows, WeightsUnderThePointerAreTheWeightsWithPictures) {
  present(hand::byName("GoldenWeldNeck"));
  kit::Form* a2 = kit::Forms::find("asmeout2");
  ASSERT_NE(a2, nullptr);
  a2->show();
  QApplication::processEvents();
  QAccessibleInterface* window = QAccessible::queryAccessibleInterface(a2);
  for (const char* weight : {"Label116", "Label117"}) {
    SCOPED_TRACE(weight);
    QLabel* l = label("asmeout2", weight);
    // Written as the section plot writes them: a blank cell says nothing and
    // is nothing to point at.
    l->setText(QStringLiteral(" 41.7"));
    const QPoint at = l->mapToGlobal(l->rect().center());
    QAccessibleInterface* under = window;
    while (QAccessibleInterface* c = under->childAt(at.x(), at.y())) under = c;
    EXPECT_EQ(under->object(), l) << under->object()->objectName().toStdString();
    EXPECT_EQ(under->parent()->text(QAccessible::Name), "Approx. Weights (steel)");
  }
  testkit::savePng(a2, "asmeout2_weights");
}

// 2-14 for a flat plate at gasket seating (hand/cases.py FlatPlateSeating):
// J seat 1.084 beside its caption, the operating .479, and the warning.
TEST(ResultsWindows, FlatPlateShowsTheSeatingRigidityIndexWithPictures) {
  present(hand::byName("FlatPlateSeating"));
  EXPECT_TRUE(shown("asmeout1", "Label41"));
  EXPECT_TRUE(shown("asmeout1", "rigds"));
  EXPECT_EQ(label("asmeout1", "rigds")->text(), " 1.084");
  EXPECT_EQ(label("asmeout1", "Label98")->text(), " .479");
  ASSERT_TRUE(kit::Forms::isLoaded("nonmand"));
  EXPECT_TRUE(kit::Forms::find("nonmand")->isVisible());
  EXPECT_EQ(label("nonmand", "Label16")->text(), " 1.084");
  testkit::savePng(kit::Forms::find("asmeout1"), "asmeout1_flat_seating");
}

// Both rigidity indices are heard with "Rigidity Index": the seating one's
// caption "seat." stands under the operating one's and says no more.
TEST(ResultsWindows, RigidityIndicesAreHeardAsRigidityIndices) {
  present(hand::byName("FlatPlateSeating"));
  EXPECT_EQ(kit::heardText(label("asmeout1", "rigds")), "Rigidity Index seat. 1.084");
  EXPECT_EQ(kit::heardText(label("asmeout1", "Label98")), "Rigidity Index oper. .479");
}

// A stress over its allowable is heard so, with its allowable and
// percentage; a stress within it is heard as a plain value.
TEST(ResultsWindows, OverStressedValuesAreHeardOverAllowable) {
  present(hand::byName("ThinWeldNeckSI"));
  int over = 0, within = 0;
  for (QLabel* l : kit::Forms::find("asmeout1")->findChildren<QLabel*>()) {
    if (!l->isVisible() || !kit::showsNumber(l->text())) continue;
    const bool red = flangeui::foreColor(l) == kRed;
    (red ? over : within)++;
    const QString said = kit::heardText(l);
    const bool saysIt = said.contains("over allowable") || said.contains("exceeded") || said.contains("not met") ||
                        said.contains("short of required");
    EXPECT_EQ(saysIt, red) << l->objectName().toStdString() << ": " << said.toStdString();
  }
  EXPECT_GT(over, 0);
  EXPECT_GT(within, 0);
}

// The bolt-up and design columns each have an allowable and a percentage
// under one heading ("Bolt-up:  Allw.  %Allw."): each is heard with its
// group, no two values of the window alike but for their number ("Hub
// Stress Allw. 180.987 MPa" was the design allowable, and the bolt-up one
// read the same).
TEST(ResultsWindows, BoltUpAndDesignColumnsAreHeardApart) {
  present(hand::byName("ThinWeldNeckSI"));
  QStringList heard;
  QMap<QString, QString> alike;
  for (QLabel* l : kit::Forms::find("asmeout1")->findChildren<QLabel*>()) {
    if (!l->isVisible() || !kit::showsValue(l)) continue;
    const QString name = QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name);
    heard << name;
    QString what = name;
    what.remove(l->text().trimmed());
    what = what.simplified();
    EXPECT_FALSE(alike.contains(what)) << name.toStdString() << " and " << alike.value(what).toStdString();
    alike.insert(what, name);
  }
  for (const char* said : {"Hub Stress Bolt-up 179.071 MPa", "Hub Stress Bolt-up Allw. 206.842 MPa",
                           "Hub Stress Bolt-up %Allw. 86.6", "Hub Stress Design 82.329 MPa",
                           "Hub Stress Design Allw. 180.987 MPa", "Hub Stress Design % Allw. 45.5"})
    EXPECT_TRUE(heard.contains(QString::fromLatin1(said))) << said << "\n" << heard.join('\n').toStdString();
}

TEST(ResultsWindows, EveryRunStartsFromFreshWindows) {
  // A failing run (red (SH+ST)/2, over-stressed, chart-limit and rigidity
  // flags), then a passing one: nothing of the first survives.
  present(hand::byName("ThinWeldNeck"));
  EXPECT_EQ(flangeui::foreColor(label("asmeout1", "lblshstatm")), kRed);
  ASSERT_TRUE(kit::Forms::isLoaded("nonmand"));
  // The matching blind, opened from the results, takes the run's reference data.
  const auto openBlind = [] { kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command3")->click(); };
  openBlind();
  label("blindflange", "wop")->setText("999");
  present(hand::byName("GoldenWeldNeck"));
  EXPECT_EQ(label("asmeout1", "lblottstr")->text(), "Stresses within limits");
  EXPECT_EQ(flangeui::foreColor(label("asmeout1", "lblottstr")), kBlue);
  EXPECT_EQ(flangeui::foreColor(label("asmeout1", "lblshstatm")), -1);
  EXPECT_FALSE(kit::Forms::isLoaded("nonmand"));
  EXPECT_FALSE(kit::Forms::isLoaded("blindflange"));
  openBlind();
  EXPECT_NE(label("blindflange", "wop")->text(), "999");
  EXPECT_FALSE(label("blindflange", "wop")->text().isEmpty());
}

TEST(ResultsWindows, RefusedInputShowsTheFatalMessageAndNoResults) {
  present(hand::byName("GoldenWeldNeck"));
  FlangeInput in = hand::inputOf(hand::byName("GoldenWeldNeck"));
  in.A = in.Bu + 2 * in.c;  // K = 1
  EXPECT_FALSE(flangeresults::presentResult(in, FlangeUnitTexts::defaults(false), calcasmewnrf(in)));
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.startsWith("Fatal Error - "));
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout2"));
}

TEST(ResultsWindows, IntermediateDataClosedFromTitleBarKeepsItsCaptions) {
  present(hand::byName("SlipOn"));
  kit::Form* a2 = kit::Forms::find("asmeout2");
  a2->show();
  a2->close();
  testkit::flushDeletes();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout2"));
  EXPECT_TRUE(a2->isHidden());
  EXPECT_EQ(label("asmeout2", "lblk")->text(), hand::run(hand::byName("SlipOn")).sheet.text(Win::Out2, "lblk"));
  // Never written for an ASME VIII-1 slip-on: blank, not "lblpcf".
  EXPECT_EQ(label("asmeout2", "lblpcf")->text(), "");
}

TEST(ResultsWindows, ReturnToInputUnloadsEverythingOpenedFromTheResults) {
  present(hand::byName("ThinWeldNeck"));
  kit::Forms::find("asmeout1")->findChild<QPushButton*>("Command1")->click();
  for (const char* n : {"asmeout1", "asmeout2", "asmeout3", "nonmand", "blindflange", "qcalcflg"})
    EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
}

}  // namespace
