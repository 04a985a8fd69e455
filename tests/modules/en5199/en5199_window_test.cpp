// The EN ISO 5199 window driven as a user drives it: opening, selection,
// axes, the golden case of Annex B, input and nozzle size refusals, the
// mended behaviours, and pictures of the window and the 13 diagrams.
#include <QGroupBox>
#include <QRegularExpression>

#include "app/formmain.h"
#include "kit/ui/accessible.h"
#include "kit/ui/celltext.h"
#include "datafiles/filemanager.h"
#include "en5199_window_fixture.h"
#include "fieldrangecheck.h"
#include "layoutcheck.h"
#include "pressduringwait.h"
#include "sliptable.h"

namespace {

using En5199 = En5199Window;

TEST_F(En5199, OpensFromTheMenuWithDefaults) {
  QWidget* menu = app::mainMenu();
  app::mainMenu()->setUnits(QStringLiteral("si"));
  menu->show();
  testkit::click(kit::control<QWidget>(menu, "Command17"));
  testkit::click(kit::control<QWidget>(menu, "Command31"));
  w = kit::Forms::find<PumpEN5199>();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), " EN 5199 -  PUMP NOZZLE LOADS");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_FALSE(w->Frame7->isEnabled());
  for (const char* n : {"glfxs", "glmzd", "nbs", "nbd", "dps", "dpd", "Ec", "Eh"}) EXPECT_EQ(text(n), "0") << n;
  EXPECT_EQ(text("loadfactor"), "1.0");
  EXPECT_EQ(text("titl1"), "Project Description:");
  EXPECT_EQ(text("titl2"), "Calculation details:");
  EXPECT_EQ(lbl("filename"), "Filename:");
  EXPECT_FALSE(enabled("Comexecute"));
  EXPECT_FALSE(enabled("Commprint"));
  EXPECT_FALSE(w->Frameselaxis->isEnabled());
  EXPECT_EQ(lbl("Label15"), "N");
  EXPECT_EQ(lbl("Label18"), "Nm");
  // Closing, answered OK, makes the menu usable again.
  EXPECT_FALSE(kit::control<QWidget>(menu, "Command17")->isEnabled());
  w->close();
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<PumpEN5199>(), nullptr);
  EXPECT_TRUE(kit::control<QWidget>(menu, "Command17")->isEnabled());
  menu->hide();
}

TEST_F(En5199, GoldenAnnexBCaseOnTheWindow) {
  open();
  golden();
  EXPECT_EQ(lbl("lblpumptype"), "1B");
  const std::pair<const char*, const char*> local[] = {{"lcfxs", "-2500"}, {"lcfys", "1500"}, {"lcfzs", "-3000"},
                                                       {"lcmxs", "1200"},  {"lcmys", "-1700"}, {"lcmzs", "900"}};
  for (auto [n, v] : local) EXPECT_EQ(lbl(n), v) << n;
  click("Comexecute");
  EXPECT_TRUE(testkit::messages().empty());
  const std::pair<const char*, const char*> captions[] = {
      {"allowfxs", "3255."}, {"allowfys", "2930."}, {"allowfzs", "2637."}, {"allsumfs", "5110."},
      {"allowmxs", "1628."}, {"allowmys", "1139."}, {"allowmzs", "1335."}, {"allsumms", "2376."},
      {"sucfr", "4183."},    {"sucmr", "2267."},    {"allowfxd", "1953."}, {"allowfyd", "1758."},
      {"allowfzd", "2181."}, {"allsumfd", "3418."}, {"allowmxd", "1139."}, {"allowmyd", "814."},
      {"allowmzd", "944."},  {"allsummd", "1693."}, {"disfr", "2375."},    {"dismr", "1049."},
      {"lblpumptypefinal", "1B"}, {"minnoz", "25"}, {"maxnoz", "200"}};
  for (auto [n, v] : captions) EXPECT_EQ(lbl(n), v) << n;
  for (const char* n : {"lcfzs", "allowfzs", "lcmys", "allowmys"}) EXPECT_TRUE(red(n)) << n;
  for (const char* n : {"lcfxs", "allowfxs", "allowmxs", "sucfr", "lcfzd", "allowfzd"}) EXPECT_FALSE(red(n)) << n;
  EXPECT_TRUE(shown("LblnozloadS"));
  EXPECT_EQ(lbl("LblnozloadS"), "INITIAL CHECK: SUCTION NOZZLE OVERLOADED");
  EXPECT_FALSE(shown("LblnozloadD"));
  EXPECT_TRUE(shown("B44CHECK"));
  EXPECT_EQ(lbl("B44CHECK"), "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)");
  EXPECT_TRUE(shown("Frame4"));
  EXPECT_TRUE(enabled("Commprint"));
  // White on the red ground of the failing verdicts, black on the red of
  // the loads over: each 4.5:1 at least on the pixels.
  EXPECT_TRUE(red("allowfzs"));
  EXPECT_TRUE(testkit::faintColours(w).isEmpty()) << testkit::faintColours(w).join('\n').toStdString();
  // Any later entry takes the results, not the local loads.
  type("glfxs", "-2400");
  EXPECT_EQ(lbl("allowfxs"), "");
  EXPECT_EQ(lbl("lcfxs"), "-2400");
  EXPECT_FALSE(red("lcfzs"));
  EXPECT_FALSE(enabled("Commprint"));
  EXPECT_FALSE(shown("Frame4"));
  testkit::expectHeardAndLegible();
}

// The golden case executed: every load box and every cell of the load
// table is heard with what it is and the unit shown over its column ("N"
// and "Nm" under the headings, outside the suction and discharge frames),
// once; and the whole window holds to the rule.
TEST_F(En5199, EveryLoadAndAllowableIsHeardWithTheUnitOverItsColumn) {
  open();
  golden();
  click("Comexecute");
  const struct {
    const char *control, *said;
  } heard[] = {
      {"glfxs", "Suction Load f X N"},       {"glmzd", "Discharge Load mZ Nm"},
      {"lcfxs", "Suction Local axis loads f X -2500 N"},
      {"allowfxs", "Suction Allowable loads f X 3255. N"},
      {"allsumfs", "Suction Allowable loads res.F 5110. N"},
      {"sucmr", "Suction Local axis loads res.M 2267. Nm"},
      {"allowmyd", "Discharge Allowable loads mY 814. Nm"},
  };
  for (const auto& h : heard)
    EXPECT_EQ(kit::heardText(kit::control<QWidget>(w, h.control)).toStdString(), h.said) << h.control;
  // Each of the 12 boxes and 32 cells says its unit once.
  int cells = 0;
  for (QWidget* c : w->findChildren<QWidget*>()) {
    const QString name = c->objectName();
    if (!c->isVisible() || !(name.startsWith("gl") || name.startsWith("lc") || name.startsWith("allow") ||
                              name.startsWith("allsum") || name.endsWith("fr") || name.endsWith("mr")))
      continue;
    // A value over its allowable says so after its unit.
    QString said = kit::heardText(c);
    said.remove(QRegularExpression(QStringLiteral(" (over allowable|exceeded)$")));
    const bool moment = said.endsWith(QLatin1String(" Nm"));
    EXPECT_TRUE(moment || said.endsWith(QLatin1String(" N"))) << name.toStdString() << ": " << said.toStdString();
    EXPECT_EQ(said.count(moment ? QStringLiteral(" Nm") : QStringLiteral(" N")), 1) << said.toStdString();
    ++cells;
  }
  EXPECT_EQ(cells, 12 + 32);
  testkit::expectHeardAndLegible();
}

// A screen reader running before Execute is told the verdicts at each
// Execute as they appear in the window: the nozzle checks, or why no loads
// are allowed.
TEST_F(En5199, VerdictsAreSaidAtEachExecute) {
  const struct {
    const char* what;
    const char* suction;  // DN typed over the golden one
    QStringList said;
  } cases[] = {
      {"golden", "150",
       {"INITIAL CHECK: SUCTION NOZZLE OVERLOADED", "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)"}},
      {"DN above the pump's range", "250", {"NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE"}},
      {"DN of no standard", "160", {"NOZZLE IS NON-STANDARD. NO ALLOWABLE LOADS"}},
  };
  open();
  golden();
  testkit::ScreenReader reader(w);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    type("nbs", QString::fromLatin1(c.suction));
    testkit::expectToldAtEachRun(reader, [this] { click("Comexecute"); }, c.said);
  }
  EXPECT_TRUE(testkit::messages().empty());
}

// Every refusal: its message, no results, Print stays off.
TEST_F(En5199, BadInputGivesItsMessageAndNoResults) {
  struct Case {
    const char* field;
    const char* entry;
    const char* message;  // a message box, or nullptr for the nozzle size label
    const char* focus;
    const char* sizeMessage;
  };
  const Case cases[] = {
      // Letters are refused at their key (the field keeps its value): left empty.
      // A minus sign is refused at its key, naming the field (no modulus or
      // load factor is negative); a value of 0 by Execute, named.
      {"Eh", "", "Fatal Error - Hot E Mod.: enter a value greater than 0.", "Eh", nullptr},
      {"Ec", "", "Fatal Error - Cold E Mod.: enter a value greater than 0.", "Ec", nullptr},
      // 0 lies below every metal's modulus and every agreed factor: refused by
      // the band, first.
      {"Eh", "0", "Fatal Error - Hot E Mod.: value out of range (45000 <= value <= 450000 MPa).", "Eh", nullptr},
      {"loadfactor", "0", "Fatal Error - Load Factor: value out of range (0.3 <= value <= 5).", "loadfactor", nullptr},
      {"loadfactor", "0.0", "Fatal Error - Load Factor: value out of range (0.3 <= value <= 5).", "loadfactor",
       nullptr},
      // Of the two moduli weighed against each other, the one typed last
      // takes the cursor: the slip is most likely in the value just typed.
      {"Eh", "210000", "Fatal Error -  Ratio of Young's moduli Eh / Ec is > 1.0", "Eh", nullptr},
      {"Eh", "90000", "Fatal Error -  Ratio of Young's moduli Eh / Ec is < 0.5", "Eh", nullptr},
      {"Ec", "180000", "Fatal Error -  Ratio of Young's moduli Eh / Ec is > 1.0", "Ec", nullptr},
      {"Ec", "400000", "Fatal Error -  Ratio of Young's moduli Eh / Ec is < 0.5", "Ec", nullptr},
      {"nbd", "", nullptr, "", "NOZZLE IS NON-STANDARD. NO ALLOWABLE LOADS"},
      {"nbs", "175", nullptr, "", "NOZZLE IS NON-STANDARD. NO ALLOWABLE LOADS"},
      {"nbd", "100.5", nullptr, "", "NOZZLE IS NON-STANDARD. NO ALLOWABLE LOADS"},
      {"nbs", "250", nullptr, "", "NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE "},
      // Past Tables B.1/B.2 (DN 25 to 600): refused by the size's band.
      {"nbd", "1e308", "Fatal Error - Discharge Nozzle dia (DN): value out of range (25 <= value <= 600 mm).", "nbd",
       nullptr},
  };
  open();
  golden();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.entry);
    type("Ec", "200000");
    type("Eh", "186000");
    type("loadfactor", "1.0");
    type("nbs", "150");
    type("nbd", "100");
    type(c.field, QString::fromLatin1(c.entry));
    testkit::resetMessages();
    click("Comexecute");
    if (c.message) {
      ASSERT_EQ(texts().size(), 1u);
      EXPECT_EQ(texts()[0], QString::fromLatin1(c.message));
      EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
      EXPECT_EQ(focusName(), c.focus);
    } else {
      EXPECT_TRUE(texts().empty());
      EXPECT_TRUE(shown("Lblnozsize"));
      EXPECT_EQ(lbl("Lblnozsize"), QString::fromLatin1(c.sizeMessage));
      EXPECT_TRUE(PumpEN5199::isRed(kit::control<QLabel>(w, "Lblnozsize")));
      EXPECT_TRUE(w->palette().color(QPalette::Base) != field(c.field)->palette().color(QPalette::Base));
    }
    EXPECT_EQ(lbl("allowfxs"), "");
    EXPECT_EQ(lbl("sucfr"), "");
    EXPECT_FALSE(shown("LblnozloadS"));
    EXPECT_FALSE(enabled("Commprint"));
  }
  // Editing a size box the check painted red gives it its normal ground.
  type("nbd", "100");
  type("nbs", "175");
  click("Comexecute");
  EXPECT_NE(field("nbs")->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
  type("nbs", "150");
  EXPECT_EQ(field("nbs")->palette().color(QPalette::Base), w->palette().color(QPalette::Base));
  // "abc" itself: the entry check's message, and the box keeps its value.
  testkit::resetMessages();
  const QString eh = text("Eh");
  type("Eh", "abc");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0], "Invalid Data Entry - Hot E Mod. (45000 <= value <= 450000 MPa).");
  EXPECT_EQ(text("Eh"), eh);
}

TEST_F(En5199, DiagramNeedsAMaterialAndAnyButtonConfirms) {
  open();
  choose("Option3");
  EXPECT_TRUE(shown("pump6a6b"));
  EXPECT_TRUE(shown("Lbllimits"));
  EXPECT_EQ(w->Frameaxis->title(), "Shaft Axis");
  pick("pump6a6b");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Material is not defined. Please select cast steel or cast iron.");
  EXPECT_TRUE(shown("pump6a6b"));
  EXPECT_FALSE(w->Frameselaxis->isEnabled());
  choose("Optiron");
  pick("pump6a6b", Qt::RightButton);
  EXPECT_EQ(lbl("lblpumptype"), "6A");
  EXPECT_EQ(lbl("picid"), "pump6a6b");
  EXPECT_TRUE(shown("Picfinal"));
  EXPECT_FALSE(shown("pump6a6b"));
  EXPECT_FALSE(w->Frame6->isEnabled());
  EXPECT_TRUE(w->Frameselaxis->isEnabled());
  EXPECT_EQ(lbl("Label24"), "600");
  // A new class keeps the material locked and picid.
  choose("Option5");
  EXPECT_EQ(w->Frameaxis->title(), "Nozzle Axis");
  EXPECT_EQ(lbl("lblpumptype"), "");
  EXPECT_EQ(lbl("picid"), "pump6a6b");
  EXPECT_FALSE(w->Frame6->isEnabled());
  click("Command1");
  EXPECT_TRUE(w->Frame6->isEnabled());
  EXPECT_FALSE(chosen("Optiron"));
  EXPECT_FALSE(chosen("Option5"));
}

// Cast iron on the 1A/1B/2 drawing is 1A or 2 by the nozzle sizes; any
// other class or drawing takes the marker away.
TEST_F(En5199, CastIronOneAOrTwoAndItsMarker) {
  open();
  select("Optiron", "Option1", "pump1a1b2");
  EXPECT_EQ(lbl("lblpumptype"), "");
  EXPECT_EQ(lbl("lblpumptypetemp"), "1Aor2");
  typeAll({{"nbs", "150"}, {"nbd", "250"}});
  EXPECT_EQ(lbl("lblpumptype"), "2");
  EXPECT_EQ(lbl("maxnoz"), "500");
  type("nbd", "200");
  EXPECT_EQ(lbl("lblpumptype"), "1A");
  EXPECT_EQ(lbl("maxnoz"), "200");
  typeAll({{"Ec", "200000"}, {"Eh", "200000"}, {"glfxs", "100"}});
  click("Comexecute");
  EXPECT_EQ(lbl("lblpumptypefinal"), "1A");
  EXPECT_EQ(lbl("LblnozloadS"), "NOZZLE LOADS ACCEPTABLE");
  EXPECT_FALSE(shown("B44CHECK"));
  // A later cast-iron 4A pump is not turned into 1A or 2.
  choose("Option2");
  EXPECT_EQ(lbl("lblpumptypetemp"), "");
  choose("Option1");
  EXPECT_EQ(lbl("lblpumptypetemp"), "");
  pick("pump4a4b");
  choose("Optlocal");
  type("nbs", "100");
  EXPECT_EQ(lbl("lblpumptype"), "4A");
}

// The discharge-only class: loads open on the discharge size alone, also in
// the local system; the 12A example at DN 100.
TEST_F(En5199, DischargeOnlyLocalOpensOnTheDischargeSize) {
  open();
  select("Optsteel", "Option4", "pump12a12b", false);
  EXPECT_FALSE(shown("nbs"));
  EXPECT_FALSE(w->Frameinput->isEnabled());
  EXPECT_EQ(lbl("lblpumptype"), "12B");
  click("Command1");
  select("Optiron", "Option4", "pump12a12b", false);
  typeAll({{"nbd", "100"}});
  EXPECT_TRUE(w->Frameinput->isEnabled());
  typeAll({{"Ec", "200000"}, {"Eh", "200000"}, {"glfyd", "-1300"}});
  click("Comexecute");
  const std::pair<const char*, const char*> captions[] = {
      {"allowfxd", "1125."}, {"allowfyd", "1256."}, {"allowfzd", "1013."}, {"allsumfd", "1969."},
      {"allowmxd", "625."},  {"allowmyd", "375."},  {"allowmzd", "475."},  {"allsummd", ""},
      {"allowfxs", ""},      {"disfr", "1300."}};
  for (auto [n, v] : captions) EXPECT_EQ(lbl(n), v) << n;
  EXPECT_TRUE(red("lcfyd"));
  EXPECT_EQ(lbl("LblnozloadD"), "INITIAL CHECK: DISCHARGE NOZZLE OVERLOADED");
  EXPECT_FALSE(shown("LblnozloadS"));
  EXPECT_EQ(lbl("B44CHECK"), "Para. B.4.4 LIMITS ARE COMPLIED WITH.");
  // The range ends of type 12A pass; DN 25 is below its 40.
  for (const char* dn : {"40", "350"}) {
    type("nbd", QString::fromLatin1(dn));
    click("Comexecute");
    EXPECT_FALSE(shown("Lblnozsize")) << dn;
    EXPECT_TRUE(enabled("Commprint")) << dn;
  }
  // Outside the range.
  type("nbd", "25");
  click("Comexecute");
  EXPECT_EQ(lbl("Lblnozsize"), "NOZZLE SIZE IS OUTSIDE ALLOWABLE RANGE ");
  EXPECT_EQ(lbl("minnoz"), "40");
  EXPECT_TRUE(shown("Frame4"));
}

TEST_F(En5199, GlobalAxesWithoutDirectionAndSwitching) {
  open();
  choose("Optsteel");
  choose("Option1");
  pick("pump4a4b");
  choose("Optglobal");
  EXPECT_TRUE(shown("frameglobal"));
  EXPECT_FALSE(shown("Frameinput"));
  EXPECT_FALSE(enabled("Comexecute"));
  choose("Optshaftz");
  type("glfxs", "1200");
  type("glfzs", "-800");
  EXPECT_EQ(lbl("lcfys"), "1200");
  EXPECT_EQ(lbl("lcfxs"), "-800");
  choose("Optshaftx");
  EXPECT_EQ(lbl("lcfxs"), "1200");
  EXPECT_EQ(lbl("lcfys"), "-800");
  choose("Optlocal");
  EXPECT_FALSE(shown("frameglobal"));
  EXPECT_EQ(lbl("lcfzs"), "-800");
  EXPECT_EQ(field("glfxs")->palette().color(QPalette::Base), QColor(255, 255, 0));
}

TEST_F(En5199, HelpFrameAndCalculator) {
  open();
  click("Command5");
  EXPECT_TRUE(shown("Frame2"));
  click("Command4");
  EXPECT_FALSE(shown("Frame2"));
  click("Command6");
  ASSERT_NE(kit::Forms::find(QStringLiteral("Calculator")), nullptr);
}

TEST_F(En5199, WindowStagesPictures) {
  open();
  testkit::savePng(w, QStringLiteral("en5199_opened"));
  choose("Optsteel");
  choose("Option4");
  testkit::savePng(w, QStringLiteral("en5199_class4"));
  click("Command1");
  select("Optiron", "Option4", "pump11a11b", false);
  type("nbd", "300");
  testkit::savePng(w, QStringLiteral("en5199_confirmed_local"));
  click("Command1");
  golden();
  testkit::savePng(w, QStringLiteral("en5199_entered"));
  click("Comexecute");
  click("Command5");
  testkit::savePng(w, QStringLiteral("en5199_help"));
  click("Command4");
  testkit::savePng(w, QStringLiteral("en5199_golden"));
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join('\n').toStdString();
  EXPECT_TRUE(testkit::unreadableCaptions(w).isEmpty()) << testkit::unreadableCaptions(w).join('\n').toStdString();
}

// No verdict band, empty and red, before an Execute has something to say.
TEST_F(En5199, NoEmptyVerdictBandBeforeExecute) {
  open();
  for (const char* n : {"Lblnozsize", "LblnozloadS", "LblnozloadD", "B44CHECK"}) EXPECT_FALSE(shown(n)) << n;
  golden();
  for (const char* n : {"Lblnozsize", "LblnozloadS", "LblnozloadD", "B44CHECK"}) EXPECT_FALSE(shown(n)) << n;
  click("Comexecute");
  EXPECT_TRUE(shown("B44CHECK"));
  // An edit takes the results and their verdicts away again.
  type("glfxs", "-2400");
  EXPECT_FALSE(shown("B44CHECK"));
  click("Command1");
  EXPECT_FALSE(shown("B44CHECK"));
}

// Execute pressed by a screen reader (its press clicks about 100 ms later, as
// Qt animates it) with Global chosen straight after, which greys Execute
// until a shaft axis is given: the click lands on a greyed Execute and runs
// nothing, then or later (Qt ran it, and a verdict showed for global loads
// taken with no shaft axis). With the shaft along X, pressed the same way,
// Execute runs.
TEST_F(En5199, ExecutePressedThenGreyedByGlobalGivesNoVerdict) {
  open();
  golden();
  choose("Optlocal");
  ASSERT_TRUE(enabled("Comexecute"));
  auto* execute = kit::control<QPushButton>(w, "Comexecute");
  testkit::pressAccessibly(execute);
  choose("Optglobal");
  EXPECT_FALSE(enabled("Comexecute"));
  testkit::pastAPressLanding();
  for (const char* n : {"Lblnozsize", "LblnozloadS", "LblnozloadD", "B44CHECK", "Frame4"}) EXPECT_FALSE(shown(n)) << n;
  EXPECT_EQ(lbl("allowfxs"), "");
  EXPECT_FALSE(enabled("Commprint"));
  EXPECT_TRUE(testkit::messages().empty());

  choose("Optshaftx");
  ASSERT_TRUE(enabled("Comexecute"));
  testkit::pressAccessibly(execute);
  EXPECT_TRUE(QTest::qWaitFor([this] { return shown("LblnozloadS"); }, 60000));
  EXPECT_EQ(lbl("LblnozloadS"), "INITIAL CHECK: SUCTION NOZZLE OVERLOADED");
  EXPECT_TRUE(enabled("Commprint"));
}

// A load factor past its band is refused with its message and the cursor in
// it; the widest values show whole in every result cell.
TEST_F(En5199, ResultCellsShowEveryAcceptedValueWholePictures) {
  open();
  golden();
  struct Case {
    const char* field;
    const char* entry;
    const char* message;
    const char* golden;  // typed back after the refusal
  };
  const Case refused[] = {
      // Past any agreed factor: refused by its band before the cells are filled.
      {"loadfactor", "1000", "Fatal Error - Load Factor: value out of range (0.3 <= value <= 5).", "1.0"},
      {"loadfactor", "100", "Fatal Error - Load Factor: value out of range (0.3 <= value <= 5).", "1.0"},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.entry);
    type(c.field, QString::fromLatin1(c.entry));
    testkit::resetMessages();
    click("Comexecute");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(focusName(), c.field);
    EXPECT_EQ(text(c.field), QString::fromLatin1(c.entry));  // kept as typed
    EXPECT_EQ(lbl("sucfr"), "");
    EXPECT_FALSE(enabled("Commprint"));
    type(c.field, QString::fromLatin1(c.golden));
  }
  // The widest: a load typed longer than its cell, a resultant "10000000."
  // and allowables at the largest load factor, taken and shown whole.
  typeAll({{"glfxs", "-2500.00"}, {"glfyd", "-9999999"}, {"glmzs", "-888888"}, {"loadfactor", "5"}});
  testkit::resetMessages();
  click("Comexecute");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("disfr"), "9999999.");
  EXPECT_EQ(lbl("lcfxs"), "-2500");
  EXPECT_EQ(lbl("lcfzd"), "-9999999");
  w->grab();  // the captions fitted as drawn
  int cells = 0;
  for (QLabel* l : w->Frameinput->findChildren<QLabel*>()) {
    if (!l->frameShape() || l->text().isEmpty()) continue;
    EXPECT_TRUE(layoutcheck::fits(l));
    ++cells;
  }
  EXPECT_GE(cells, 24);
  testkit::savePng(w->Frameinput, QStringLiteral("en5199_widest_values"));
}

// Loads typed longer than their cells (the menu in either unit system: the
// window is SI only) are taken as typed and shown as the cells can: type 3,
// DN 150 both nozzles, Eh = Ec, local axes; suction Fy and discharge Fx
// allowables 4500 N (hand/annexb_golden.py). A load a hair over 4500 reads
// one unit past it; "Para. B.4.4 LIMITS ARE COMPLIED WITH." is not on the
// overload red.
TEST_F(En5199, LongLoadsAreTakenAndShownAsTheirCellsCanPictures) {
  const struct {
    const char* field;
    const char* typed;
    const char* local;
    const char* before;  // the cell as typed, before Execute
    const char* shown;
    const char* allowName;
    const char* allow;
    bool over;
    const char* b44;  // nullptr: no B.4.4 verdict (all acceptable)
  } cases[] = {
      {"glfxs", "-1234.56", "lcfxs", "-1234.6", "-1234.6", "allowfxs", "5000.", false, nullptr},
      {"glfzs", "-12345.6", "lcfzs", "-12346", "-12346", "allowfzs", "4050.", true,
       "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)"},
      {"glfxd", "4500.0045", "lcfxd", "4500", "4500.01", "allowfxd", "4500.00", true, "Para. B.4.4 LIMITS ARE COMPLIED WITH."},
      {"glfys", "-4500.0045", "lcfys", "-4500", "-4500.1", "allowfys", "4500.0", true,
       "Para. B.4.4 LIMITS ARE COMPLIED WITH."},
      {"glfxd", "4500", "lcfxd", "4500", "4500", "allowfxd", "4500.", false, nullptr},
      {"glmys", "1e3", "lcmys", "1000", "1000", "allowmys", "1750.", false, nullptr},
  };
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    WindowFixture::open(units);
    select("Optsteel", "Option1", "pump3", false);
    typeAll({{"nbs", "150"}, {"nbd", "150"}, {"Ec", "200000"}, {"Eh", "200000"}});
    for (const auto& c : cases) {
      SCOPED_TRACE(c.typed);
      for (QLineEdit* f : w->loads) testkit::type(f, QStringLiteral("0"));
      type(c.field, QString::fromLatin1(c.typed));
      // Before Execute the cell shows the number, rounded to the cell.
      EXPECT_EQ(lbl(c.local), QString::fromLatin1(c.before));
      testkit::resetMessages();
      click("Comexecute");
      EXPECT_TRUE(texts().empty()) << (texts().empty() ? "" : texts()[0].toStdString());
      EXPECT_EQ(lbl(c.local), QString::fromLatin1(c.shown));
      EXPECT_EQ(lbl(c.allowName), QString::fromLatin1(c.allow));
      EXPECT_EQ(red(c.local), c.over);
      EXPECT_EQ(red(c.allowName), c.over);
      EXPECT_TRUE(enabled("Commprint"));
      // The box keeps the load as typed and, not being edited, shows it from
      // its sign and first digits.
      EXPECT_EQ(text(c.field), QString::fromLatin1(c.typed));
      EXPECT_TRUE(kit::shownCellText(field(c.field)).startsWith(QString::fromLatin1(c.typed).left(4)))
          << kit::shownCellText(field(c.field)).toStdString();
      EXPECT_EQ(shown("B44CHECK"), c.b44 != nullptr);
      if (c.b44) {
        EXPECT_EQ(lbl("B44CHECK"), QString::fromLatin1(c.b44));
        // The words and the ground agree: a limit complied with is not red.
        EXPECT_EQ(red("B44CHECK"), QString::fromLatin1(c.b44) != QLatin1String(en5199::kB44Ok));
      } else {
        EXPECT_EQ(lbl("LblnozloadS"), "NOZZLE LOADS ACCEPTABLE");
        EXPECT_FALSE(red("LblnozloadS"));
      }
      w->grab();  // the captions fitted as drawn
      for (const char* n : {c.local, c.allowName}) EXPECT_TRUE(layoutcheck::fits(kit::control<QLabel>(w, n))) << n;
      if (QLatin1String(c.typed) == QLatin1String("4500.0045") && QLatin1String(units) == QLatin1String("si"))
        testkit::savePng(w, QStringLiteral("en5199_hair_over_complied"));
      // A later entry takes the digits the run gave the load.
      type("Ec", "200000.0");
      EXPECT_EQ(lbl(c.allowName), "");
      EXPECT_EQ(lbl(c.local), QString::fromLatin1(c.before));
      EXPECT_FALSE(red(c.local));
    }
    w->hide();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(En5199, DiagramsPictures) {
  open();
  for (std::size_t i = 0; i < en5199::kDiagrams.size(); ++i) {
    kit::PictureBox* p = w->diagrams[i];
    p->show();
    testkit::savePng(p, QStringLiteral("en5199_") + QString::fromLatin1(en5199::kDiagrams[i].name));
    p->hide();
    EXPECT_EQ(p->toolTip(), QString::fromLatin1(en5199::kDiagrams[i].tip));
  }
}

}  // namespace

namespace {

// Partial entries pass without a message but clear the results; titles and
// data points clear nothing; Save opens the file manager for writing; a
// cancelled close keeps everything.
TEST_F(En5199, EntriesSaveAndCancelledClose) {
  open();
  golden();
  click("Comexecute");
  testkit::resetMessages();
  type("titl1", "Unit 12 feed pump");
  type("dps", "N10");
  EXPECT_TRUE(enabled("Commprint"));
  type("glfxs", "-");
  EXPECT_TRUE(texts().empty());
  EXPECT_EQ(lbl("allowfxs"), "");
  // A partial entry shows the number it reads as.
  EXPECT_EQ(lbl("lcfxs"), "0");
  EXPECT_FALSE(enabled("Commprint"));
  click("Command3");
  Filemanager* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "enp");
  EXPECT_EQ(fm->mode(), "write");
  kit::Forms::unload(fm);
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  testkit::flushDeletes();
  ASSERT_EQ(kit::Forms::find<PumpEN5199>(), w);
  EXPECT_EQ(text("glfxs"), "-");
  EXPECT_EQ(text("titl1"), "Unit 12 feed pump");
}

}  // namespace

namespace {

// A slipped digit in both moduli keeps their ratio and was taken: each is held
// to the modulus band once the module's own checks pass, the cursor in it and
// no results.
TEST_F(En5199, ModuliAndLoadsOutOfBandAreRefused) {
  open();
  golden();
  struct Case {
    std::vector<std::pair<const char*, const char*>> typed;
    const char* field;
    const char* message;
  };
  const Case cases[] = {
      {{{"Ec", "2000000"}, {"Eh", "1860000"}}, "Ec", "Fatal Error - Cold E Mod.: value out of range (45000 <= value <= 450000 MPa)."},
      {{{"loadfactor", "12"}}, "loadfactor", "Fatal Error - Load Factor: value out of range (0.3 <= value <= 5)."},
  };
  for (const Case& c : cases) {
    for (const auto& [f, v] : c.typed) type(f, QString::fromLatin1(v));
    testkit::resetMessages();
    click("Comexecute");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_EQ(texts()[0], QString::fromLatin1(c.message));
    EXPECT_EQ(focusName(), c.field);
    EXPECT_EQ(lbl("allowfxs"), "");
    EXPECT_FALSE(shown("LblnozloadS"));
    EXPECT_FALSE(enabled("Commprint"));
    typeAll({{"Ec", "200000"}, {"Eh", "186000"}, {"loadfactor", "1.0"}});
  }
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

// The slips of the Annex B golden case (SI only): every numeric field at a
// tenth, ten times and a thousand times its worked value.
TEST_F(En5199, SlipsOfTheGoldenCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  constexpr unsigned kAll = kTenth | kTenTimes | kThousandTimes;
  // Loads x1000 (about 1e6 N and N.m): real only on a large nozzle, but the
  // load band serves every rotating-equipment nozzle.
  const char* const big = "x1000: a large machine's nozzle";
  std::vector<SlipRow> rows = {
      {"nbs", kNowhere, "Tables B.1/B.2: DN 25 to DN 600"},
      {"nbd", kNowhere, "Tables B.1/B.2: DN 25 to DN 600"},
      {"Ec", kNowhere, "pump casing metals 45 to 450 GPa"},
      {"Eh", kNowhere, "pump casing metals 45 to 450 GPa"},
      {"loadfactor", kNowhere, "0.3 to 5: reductions of vertical pumps to agreements near 3"},
  };
  for (const char* f : {"glfxs", "glfys", "glfzs", "glmxs", "glmys", "glmzs", "glfxd", "glfyd", "glfzd", "glmxd",
                        "glmyd", "glmzd"})
    rows.push_back({f, kAll, big});
  open();
  golden();
  // The material, class and diagram stay chosen: the values typed again.
  const auto typeWorked = [this] {
    typeAll({{"nbs", "150"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "186000"}, {"loadfactor", "1.0"},
             {"glfxs", "-2500"}, {"glfys", "-3000"}, {"glfzs", "1500"}, {"glmxs", "1200"}, {"glmys", "900"},
             {"glmzs", "-1700"}, {"glfxd", "1000"}, {"glfyd", "-2000"}, {"glfzd", "800"}, {"glmxd", "500"},
             {"glmyd", "700"}, {"glmzd", "-600"}});
  };
  checkSlips({w, true, typeWorked, [this] { click("Comexecute"); }}, rows);
}

// The DN band takes every size of the tables, and the load factor the real
// extremes: a half for a weaker casing, three times by agreement.
TEST_F(En5199, RealExtremesOfTheNozzleBandsAreTaken) {
  open();
  golden();
  for (const auto& [f, v] : {std::pair{"nbs", "25"}, std::pair{"nbd", "600"}, std::pair{"loadfactor", "0.5"},
                             std::pair{"loadfactor", "3"}, std::pair{"glfxs", "10000000"}}) {
    SCOPED_TRACE(std::string(f) + " " + v);
    type(f, QString::fromLatin1(v));
    EXPECT_FALSE(kit::checkFieldRange(field(f), true).has_value());
  }
}

}  // namespace

namespace {

// The golden pump at a load factor of 1.0001 (suction FX allowable 3255.3255
// N) with the suction FX typed 3255.2 N, within it: the allowable shows the
// digits that put the load under it (no "3255." beside 3255.2 and no red).
TEST_F(En5199, AnAllowableBesideALoadAHairUnderShowsTheDigitsThatPlaceIt) {
  open();
  golden();
  typeAll({{"loadfactor", "1.0001"}, {"glfxs", "-3255.2"}});
  click("Comexecute");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("lcfxs"), "-3255.2");
  EXPECT_EQ(lbl("allowfxs"), "3255.3");
  EXPECT_FALSE(red("lcfxs"));
  w->grab();
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
}

}  // namespace
