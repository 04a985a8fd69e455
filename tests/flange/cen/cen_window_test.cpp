// EN 13445-3 and PD 5500 full-face cases entered in the flange design window
// as a user does (option clicks, typed cells, Execute), their results and
// warnings windows, and their flg record written and read back.
#include <QGroupBox>
#include <QLabel>
#include <gmock/gmock.h>
#include <tuple>

#include "../design_window_fixture.h"
#include "../window_probe.h"
#include "cen_case.h"
#include "datafiles/record.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/messagewindow.h"
#include "flange/results/asmeout2.h"

namespace {

class CenWindow : public flangeui_test::DesignWindow {
 protected:
  void TearDown() override {
    if (kit::Forms::isLoaded("asmeout1")) testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
  // A case in SI: type, facing, code and load case clicked, the cells typed.
  void enterCen(const cen::Cells& cells, const char* kind, const char* facing, const char* code = "Optcen",
                const char* load = "Optponly") {
    open(true);
    click("Commuser");
    click(kind);
    click(facing);
    click(code);
    click(load);
    for (const auto& [name, v] : cells)
      if (w->findChild<QLineEdit*>(QString::fromStdString(name)) && reachable(name.c_str()))
        type(name.c_str(), kit::generalText(v));
  }
  static QString cap(const char* window, const char* label) { return wintest::label(window, label)->text(); }
  // Every caption of the results windows.
  static QMap<QString, QString> captions() {
    QMap<QString, QString> all;
    for (const char* name : {"asmeout1", "asmeout2"})
      for (QLabel* l : kit::Forms::find(name)->findChildren<QLabel*>())
        all[QString::fromLatin1(name) + "." + l->objectName()] = l->text();
    return all;
  }
};

TEST_F(CenWindow, WeldNeckExecuteShowsTheEnResults) {
  enterCen(cen::goldenWeldNeck(), "Optwn", "Optrfflat");
  testkit::resetMessages();
  ASSERT_TRUE(execute());
  for (const auto& m : testkit::messages()) ADD_FAILURE() << m.text.toStdString();
  EXPECT_TRUE(kit::Forms::find("asmeout1")->isVisible());
  EXPECT_EQ(cap("asmeout1", "lblbgas"), " 9.7596");
  EXPECT_EQ(cap("asmeout1", "lblshstop"), " 144.434");
  EXPECT_EQ(cap("asmeout1", "Label73"), "108.6");
  EXPECT_EQ(cap("asmeout1", "lblottstr"), "Joint  is over-stressed !!");
  EXPECT_EQ(cap("asmeout2", "Label41"), "EN13345-3 cF=");
  EXPECT_EQ(cap("asmeout2", "lblpcf"), " 1.");
  EXPECT_TRUE(wintest::shown("asmeout2", "lblpcf"));
  EXPECT_FALSE(wintest::shown("asmeout1", "rigds"));
  EXPECT_FALSE(wintest::shown("asmeout2", "lblbsrec"));
  EXPECT_FALSE(kit::Forms::isLoaded("nonmand") && kit::Forms::find("nonmand")->isVisible());
  EXPECT_EQ(w->warningFlag(), "");
}

// Pres. + Wgt. with a moment whose Pe exceeds P/2: the warnings window shows
// its external-load frame with both pressures; the flag is the design window's.
TEST_F(CenWindow, EquivalentPressureWarningOpensTheWarningsWindow) {
  enterCen(cen::with(cen::goldenWeldNeck(), {{"Textmo", 25}, {"Textt", 60}}), "Optwn", "Optrfflat", "Optcen",
           "Optpw");
  ASSERT_TRUE(execute());
  kit::Form* warn = kit::Forms::find("nonmand");
  ASSERT_TRUE(warn && warn->isVisible());
  EXPECT_EQ(cap("nonmand", "lblwarn3"), "y");
  EXPECT_TRUE(wintest::shown("nonmand", "Frameext"));
  EXPECT_EQ(cap("nonmand", "Label20"), cap("asmeout1", "Lblpp"));
  EXPECT_EQ(cap("nonmand", "Label21"), cap("asmeout1", "lblpe"));
  EXPECT_EQ(w->warningFlag(), "y");
}

// Under EN 13445-3: chart limits (h/h0 = 150/62.45 above 1.3), and the
// slip-on's rigidity index above 1: J = 1.258 with its allowance of 1.5 mm
// typed (the slip-on is calculated corroded; cen_calc_test.cpp 'EnSlipOn').
TEST_F(CenWindow, ChartAndRigidityWarnings) {
  const cen::Cells slipOn = cen::with(cen::goldenWeldNeck(), {{"Textg0", 12}, {"Textb", 325}, {"Texth", 40}});
  enterCen(cen::with(slipOn, {{"Texth", 150}}), "Optso", "Optrfflat");
  ASSERT_TRUE(execute());
  EXPECT_EQ(cap("nonmand", "lblwarn1"), "y");
  EXPECT_TRUE(wintest::shown("nonmand", "Framegraph"));
  // The warnings window opens by itself: a screen reader says the warning as
  // it opens, not its title alone.
  auto heard = [] { return kit::heardOnOpening(kit::Forms::find(QStringLiteral("nonmand"))).toStdString(); };
  EXPECT_THAT(heard(), testing::StartsWith("Non-Mandatory Warnings Graphical limits of one or more factors has been "
                                           "exceeded."));
  EXPECT_EQ(cap("asmeout2", "lblhardcopywarn"), "y");
  testkit::click(button("asmeout1", "Command1"));
  kit::Forms::unload(QStringLiteral("Flangeinput1"));
  testkit::flushDeletes();
  enterCen(slipOn, "Optso", "Optrfflat");
  ASSERT_TRUE(execute());
  EXPECT_EQ(cap("asmeout1", "Label98"), " 1.258");
  EXPECT_EQ(cap("nonmand", "lblwarn2"), "y");
  EXPECT_TRUE(wintest::shown("nonmand", "Framerigid"));
  EXPECT_THAT(heard(), testing::HasSubstr("If the index should exceed 1.0 then leakage may be expected"));
  EXPECT_THAT(heard(), testing::Not(testing::HasSubstr("Graphical limits")));
  EXPECT_NE(cap("nonmand", "lblwarn1"), "y");
}

TEST_F(CenWindow, FullFaceShowsTheThicknessFrame) {
  for (const char* code : {"Opt5500", "Optcen"}) {
    enterCen(cen::goldenFullFace(), "Optso", "Optfullf", code);
    ASSERT_TRUE(execute()) << code;
    EXPECT_TRUE(wintest::shown("asmeout1", "Frame4"));
    EXPECT_FALSE(wintest::shown("asmeout1", "Frame2"));
    EXPECT_EQ(cap("asmeout1", "Lbltp"), " 11.486");
    EXPECT_EQ(cap("asmeout1", "Lblbspc"), std::string(code) == "Optcen" ? " 112.89" : " 115.85");
    EXPECT_EQ(cap("asmeout1", "Label39"), "full");
    EXPECT_EQ(cap("asmeout1", "lblottstr"), "Joint  is over-stressed !!");
    EXPECT_TRUE(wintest::shown("asmeout1", "lblottstr"));
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// The results outline closes under the rows the metal-contact model keeps
// (855 twips) and is back at its design height for a soft gasket.
TEST_F(CenWindow, MetalContactShortensTheResultsOutline) {
  const cen::Cells metal = cen::with(cen::goldenFullFace(), {{"Textgdo", 270}, {"Textgdi", 230}});
  for (const auto& [code, cells, twips] : {std::tuple{"Opt5500", metal, 855}, std::tuple{"Optcen", metal, 855},
                                           std::tuple{"Optcen", cen::goldenFullFace(), 1575}}) {
    enterCen(cells, "Optso", "Optfullf", code);
    ASSERT_TRUE(execute()) << code;
    EXPECT_EQ(wintest::label("asmeout1", "Shape5")->height(), kit::twipsToPixelsY(twips)) << code << " " << twips;
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// The edge reaction's arm hR, in both full-face layouts (a soft gasket, and
// metal-to-metal contact) of both codes, is heard with its row as shown
// ("hR" is no hour), as the rows around it that show no unit.
TEST_F(CenWindow, EdgeReactionArmIsHeardWithItsRow) {
  const cen::Cells metal = cen::with(cen::goldenFullFace(), {{"Textgdo", 270}, {"Textgdi", 230}});
  for (const auto& [code, cells] : {std::pair{"Opt5500", cen::goldenFullFace()}, std::pair{"Optcen", cen::goldenFullFace()},
                                    std::pair{"Opt5500", metal}, std::pair{"Optcen", metal}}) {
    enterCen(cells, "Optso", "Optfullf", code);
    ASSERT_TRUE(execute()) << code;
    QLabel* hR = wintest::label("asmeout1", "lblhp");
    ASSERT_TRUE(hR->isVisible()) << code;
    EXPECT_EQ(kit::heardText(hR).toStdString(), "hR " + hR->text().trimmed().toStdString()) << code;
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// The flg record of each golden case: the captions after reloading and
// executing again are those of the first run.
TEST_F(CenWindow, RecordRoundTripGivesTheSameCaptions) {
  const struct { const char* name; cen::Cells cells; const char *type, *facing, *code; } cases[] = {
      {"weld neck", cen::goldenWeldNeck(), "Optwn", "Optrfflat", "Optcen"},
      {"pd5500 full face", cen::goldenFullFace(), "Optso", "Optfullf", "Opt5500"},
      {"en full face", cen::goldenFullFace(), "Optso", "Optfullf", "Optcen"}};
  const datafiles::Record* rec = datafiles::findRecord("flg");
  ASSERT_TRUE(rec);
  for (const auto& k : cases) {
    enterCen(k.cells, k.type, k.facing, k.code);
    ASSERT_TRUE(execute()) << k.name;
    const QMap<QString, QString> before = captions();
    testkit::click(button("asmeout1", "Command1"));
    const QString path = testkit::saveRecordFile(*rec, "golden.flg");
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
    open(true);
    ASSERT_EQ(datafiles::loadRecord(*rec, path), QString()) << k.name;
    ASSERT_TRUE(execute()) << k.name;
    EXPECT_EQ(captions(), before) << k.name;
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

// The results windows of the EN cases and the warnings window, looked at.
TEST_F(CenWindow, PicturesOfResultsAndWarnings) {
  enterCen(cen::with(cen::goldenWeldNeck(), {{"Textmo", 25}, {"Textt", 60}, {"Texth", 120}}), "Optwn",
           "Optrfflat", "Optcen", "Optpw");
  ASSERT_TRUE(execute());
  kit::Form* out1 = kit::Forms::find("asmeout1");
  kit::Form* out2 = kit::form<asmeout2>();
  out2->show();
  kit::Form* warn = kit::Forms::find("nonmand");
  ASSERT_TRUE(warn && warn->isVisible());
  for (kit::Form* f : {out1, out2, warn}) {
    EXPECT_EQ(testkit::cutOffLabels(f), QStringList()) << f->objectName().toStdString();
    EXPECT_EQ(testkit::unreadableCaptions(f), QStringList()) << f->objectName().toStdString();
  }
  testkit::savePng(out1, QStringLiteral("cen_weldneck_asmeout1"));
  testkit::savePng(out2, QStringLiteral("cen_weldneck_asmeout2"));
  testkit::savePng(warn, QStringLiteral("cen_nonmand"));
  testkit::click(button("asmeout1", "Command1"));
  kit::Forms::unload(QStringLiteral("Flangeinput1"));
  testkit::flushDeletes();
  const cen::Cells metal = cen::with(cen::goldenFullFace(), {{"Textgdo", 270}, {"Textgdi", 230}});
  for (const auto& [code, cells, name] : {std::tuple{"Opt5500", cen::goldenFullFace(), "gasket"},
                                          std::tuple{"Optcen", cen::goldenFullFace(), "gasket"},
                                          std::tuple{"Optcen", metal, "metal"}}) {
    enterCen(cells, "Optso", "Optfullf", code);
    kit::Form* r = execute();
    ASSERT_TRUE(r);
    EXPECT_EQ(testkit::cutOffLabels(r), QStringList()) << code;
    testkit::savePng(r, QStringLiteral("fullface_asmeout1_") + QString::fromLatin1(code) + "_" + name);
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

}  // namespace
