// The turbine and compressor windows driven as a user drives them: the three
// analysis bases, units, nozzle count, Execute's checks, the equivalent
// diameter step, the results and the diagnostics.
#include <QAccessible>

#include "kit/ui/accessible.h"
#include "turbines_golden.h"
#include "turbines_window_fixture.h"
#include "fieldrangecheck.h"
#include "fillwalk.h"
#include "sliptable.h"

namespace {

TEST_F(TurbineWindow, EachBasisOpensWithItsTitleAndFactor) {
  struct Case {
    const char* button;
    const char* title;
    const char* factor;
    bool editable;
    const char* noteStart;
  };
  const Case cases[] = {
      {"Command8", "NEMA SM-23 (2002 Edition.)", "", true, "For two nozzle machines"},
      {"Command7", "API 617 7th Edition.", "1.85", false, "Resultant force and moment"},
      {"Command6", "API 611 5th Edition.", "1", false, "API 611 requires application"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(open("eng", c.button), nullptr);
    EXPECT_EQ(w->windowTitle(), "Rotating Equipment Nozzle Loads");
    EXPECT_EQ(lbl("Label2"), c.title);
    EXPECT_EQ(w->nemafac->text(), c.factor);
    EXPECT_EQ(w->nemafac->isEnabled(), c.editable);
    EXPECT_TRUE(lbl("Label29").startsWith(c.noteStart));
    EXPECT_TRUE(w->Opteng->isChecked());
    for (kit::OptionButton* o : {w->Opt2noz, w->Opt3noz, w->Opt4noz, w->Optshaftx, w->Optshaftz})
      EXPECT_FALSE(o->isChecked());
    EXPECT_TRUE(w->Picture2->isVisibleTo(w));
    EXPECT_FALSE(w->Picture3->isVisibleTo(w));
    EXPECT_FALSE(w->Cmdprint->isEnabled());
    EXPECT_EQ(field("noz3fx")->text(), "0");
    EXPECT_EQ(field("nbnoz3")->text(), "");
    TearDown();
  }
}

TEST_F(TurbineWindow, UnitsCountAndAccessibleNames) {
  open("si");
  EXPECT_TRUE(w->Optsi->isChecked());
  EXPECT_EQ(lbl("Label15"), "mm.");
  EXPECT_EQ(lbl("Label18"), "N.");
  EXPECT_EQ(lbl("Label23"), "Nm.");
  EXPECT_EQ(field("noz2fy")->accessibleName(), "Nozzle 2 Force Y");
  EXPECT_EQ(field("nbnoz1")->accessibleName(), "Nozzle 1 N.B. (in.)");
  EXPECT_EQ(w->nemafac->accessibleName(), "Allowable loads  x");
  // Each box of a nozzle row is heard with the unit under its column's
  // heading over the rows' frames; refusals keep naming it without.
  const std::pair<const char*, const char*> heard[] = {{"noz1vx", "Nozzle 1 Vector X mm."},
                                                       {"noz3vz", "Nozzle 3 Vector Z mm."},
                                                       {"noz2fy", "Nozzle 2 Force Y N."},
                                                       {"noz4mz", "Nozzle 4 Moment Z Nm."},
                                                       {"nbnoz1", "Nozzle 1 N.B. (in.)"}};
  for (auto [f, said] : heard) EXPECT_EQ(kit::heardText(field(f)).toStdString(), said) << f;
  type("calcnamenoz4", "Extraction");
  type("nbnoz4", "8");
  type("noz4fx", "55");
  choose("Opt2noz");
  EXPECT_EQ(lbl("lblnoz"), "2");
  EXPECT_FALSE(w->Frame3->isVisibleTo(w));
  EXPECT_FALSE(w->Frame4->isVisibleTo(w));
  choose("Opt4noz");
  EXPECT_TRUE(w->Frame4->isVisibleTo(w));
  EXPECT_EQ(field("calcnamenoz4")->text(), "");
  EXPECT_EQ(field("nbnoz4")->text(), "");
  EXPECT_EQ(field("noz4fx")->text(), "0");
  // A unit switch converts the loads (12 Nm = 8.84956 lb.ft at the moment
  // table's 1.356 Nm per lb.ft); the data point and nozzle count stand.
  type("noz1mx", "12");
  type("balpt", "BP-1");
  choose("Opteng");
  EXPECT_EQ(lbl("Label15"), "in.");
  EXPECT_EQ(lbl("Label21"), "lb.ft.");
  EXPECT_TRUE(kit::heardText(field("noz1mx")).startsWith("Nozzle 1 Moment X")) << kit::heardText(field("noz1mx")).toStdString();
  EXPECT_TRUE(kit::heardText(field("noz1mx")).endsWith("lb.ft."));
  EXPECT_TRUE(testkit::showsValue(field("noz1mx")->text(), 12 / 1.356)) << field("noz1mx")->text().toStdString();
  EXPECT_EQ(w->balpt->text(), "BP-1");
  EXPECT_TRUE(w->Opt4noz->isChecked());
  choose("Optshaftz");
  EXPECT_TRUE(w->Picture3->isVisibleTo(w));
  EXPECT_FALSE(w->Picture2->isVisibleTo(w));
}

TEST_F(TurbineWindow, GoldenN1ThroughTheWindow) {
  open("eng");
  n1();
  click("Cmddcalc");
  EXPECT_TRUE(texts().empty());
  ASSERT_NE(outWin(), nullptr);
  EXPECT_TRUE(outWin()->isVisible());
  EXPECT_EQ(outWin()->windowTitle(), "NEMA SM-23 Output");
  EXPECT_TRUE(outShown("Frame11"));
  EXPECT_FALSE(outShown("Frame1"));
  EXPECT_FALSE(outShown("lblfail4"));
  EXPECT_EQ(out("calcdc"), " 10.4721");
  EXPECT_FALSE(w->Cmdprint->isEnabled());  // nothing to print before Continue
  testkit::click(outWin()->Cmddocalc);
  for (auto [n, t] : turbines_golden::kN1) EXPECT_EQ(out(n), t) << n;
  const std::pair<const char*, const char*> want[] = {
      {"Label33", " 10.4721"}, {"Label60", " 1.000"}, {"Label34", "fc = 1.00"},
      {"Label61", "mc = 1.00"}, {"Label29", "lbf."},     {"Label41", "lb.ft"}};
  for (auto [n, t] : want) EXPECT_EQ(out(n), t) << n;
  for (const char* n : {"lblfail1", "lblfail2", "lblfail3", "lblfail4"}) {
    EXPECT_TRUE(outShown(n)) << n;
    EXPECT_EQ(outColour(n), kit::kBlue) << n;
  }
  for (const char* f : {"Frame1", "Frame2", "Frame4", "Frame5"}) EXPECT_TRUE(outShown(f)) << f;
  EXPECT_FALSE(outShown("Frame6"));
  EXPECT_FALSE(outShown("Frame11"));
  EXPECT_FALSE(outShown("Label54"));
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  EXPECT_EQ(w->dcequivtr->text(), "");
  // Clicking between the windows keeps the results on view.
  testkit::activate(w);
  testkit::activate(outWin());
  EXPECT_TRUE(outShown("Frame1"));
  EXPECT_TRUE(outShown("lblfail4"));
  // Modify / Print hides the window and keeps its captions.
  testkit::click(outWin()->Cmdinput);
  EXPECT_FALSE(outWin()->isVisible());
  EXPECT_EQ(out("combres"), " 1137.3");
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  testkit::expectHeardAndLegible();
}

TEST_F(TurbineWindow, GoldenN1InSiAndApi617) {
  open("si", "Command7");
  n1(true);
  EXPECT_EQ(w->nemafac->text(), "1.85");
  run();
  EXPECT_EQ(out("Label60"), " 1.850");
  EXPECT_EQ(out("Label34"), "fc = 4.448");
  EXPECT_EQ(out("Label29"), "N");
  // API 617: every limit 1.85 times the NEMA one; SI V and C as in English.
  EXPECT_EQ(out("frmr31"), " 289.7");
  EXPECT_EQ(out("combres"), " 1137.3");
  EXPECT_EQ(out("allresfx"), " 4308.7");
  EXPECT_EQ(out("comballw"), " 2421.7");
  EXPECT_TRUE(outShown("Label54"));
  EXPECT_EQ(out("resfr"), " 2887.4");
  EXPECT_EQ(out("resmomimp"), " 976.2");  // SI couples: 976.238 lb.ft (calc test)
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE ACCEPTABLE.");
}

// Dc is a diameter in inches, shown as the evaluation uses it: nozzles of 14
// and 4 in. give Dc = (sqrt(212) + 18)/3 = 10.853407, once shown 10.85 and
// 10.850; the combined limit 125 Dc = 1356.7 lbf (hand/n1_sm23.py, "14/4").
TEST_F(TurbineWindow, DcShownInInchesAsUsed) {
  open("eng");
  n1();
  type("nbnoz1", "14");
  type("nbnoz2", "4");
  click("Cmddcalc");
  EXPECT_EQ(out("calcdc"), " 10.8534");
  EXPECT_EQ(out("Label31"), "in.");
  EXPECT_EQ(out("Label37"), "in.");
  EXPECT_EQ(kit::heardText(outWin()->calcdc), "Calculated equivalent area Dc 10.8534 in.");
  testkit::click(outWin()->Cmddocalc);
  EXPECT_EQ(out("Label33"), " 10.8534");
  EXPECT_EQ(out("comballw"), " 1356.7");
}

// A user Dc is kept for the bores it was typed for: a bore changed, the next
// Execute offers none, says so once, and the run takes the calculated Dc of
// the new bores (6 and 10 in.: sqrt(36 + 100) = 11.6619, above 9 in. taken
// as (18 + 11.6619) / 3 = 9.8873).
TEST_F(TurbineWindow, AUserDcIsVoidedWithAWordWhenABoreChanges) {
  open("eng");
  n1();
  run("11");
  EXPECT_EQ(out("Label33"), " 11.0000");
  type("nbnoz2", "10");
  testkit::resetMessages();
  click("Cmddcalc");
  EXPECT_EQ(outWin()->dcequiv->text(), "");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].contains("typed for other nozzle bores")) << texts()[0].toStdString();
  testkit::click(outWin()->Cmddocalc);
  EXPECT_EQ(out("Label33"), " 9.8873");
  testkit::resetMessages();
  click("Cmddcalc");
  EXPECT_TRUE(texts().empty());
}

// A user Dc is a diameter in inches in both systems, as its step says: a
// units switch converts the vectors and loads and leaves the kept 9 in.
// as typed; the run in SI offers 9 in. and takes it as 9 in. (combined
// allowable 125 x 9 x 1 = 1125 against Fc + Mc/2 = 1284.7: not acceptable),
// never 228.6 "in." (28575, acceptable). Back in English, 9 in. again.
TEST_F(TurbineWindow, AUserDcStaysInInchesThroughAUnitsSwitch) {
  open("eng");
  choose("Opt2noz");
  choose("Optshaftx");
  type("nemafac", "1");
  typeAll({{"nbnoz1", "4"}, {"nbnoz2", "8"}, {"noz1vx", "-20"}, {"noz1vy", "15"}, {"noz1vz", "0"},
           {"noz1fx", "150"}, {"noz1fy", "-400"}, {"noz1fz", "90"}, {"noz1mx", "250"}, {"noz1my", "100"},
           {"noz1mz", "-300"}, {"noz2fx", "-120"}, {"noz2fy", "-500"}, {"noz2fz", "300"}, {"noz2mx", "400"},
           {"noz2my", "-200"}, {"noz2mz", "650"}});
  run("9");
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE NOT ACCEPTABLE.");
  EXPECT_EQ(out("combres"), " 1284.7");
  EXPECT_EQ(out("comballw"), " 1125.");
  for (const char* units : {"Optsi", "Opteng"}) {
    testkit::resetMessages();
    choose(units);
    EXPECT_TRUE(texts().empty()) << units;
    EXPECT_EQ(w->dcequivtr->text(), "9") << units;
    click("Cmddcalc");
    ASSERT_NE(outWin(), nullptr);
    EXPECT_EQ(outWin()->dcequiv->text(), "9") << units;
    EXPECT_EQ(out("Label37"), "in.");
    testkit::click(outWin()->Cmddocalc);
    EXPECT_EQ(out("Label33"), " 9.0000") << units;
    EXPECT_EQ(out("comballw"), " 1125.") << units;
    EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE NOT ACCEPTABLE.") << units;
  }
}

TEST_F(TurbineWindow, UserDcAndDiagnostics) {
  open("eng");
  n1();
  // Loads that overload the directional Mx: the diagnostics open.
  type("noz2mx", "3000");
  click("Cmddcalc");
  testkit::type(outWin()->dcequiv, "11");
  testkit::click(outWin()->Cmddocalc);
  EXPECT_EQ(out("calcdc"), "11");
  EXPECT_EQ(out("Label33"), " 11.0000");
  EXPECT_EQ(out("allresmx"), " 2750.");
  EXPECT_EQ(outColour("allresmx"), kit::kRed);
  EXPECT_EQ(outColour("resmx"), kit::kRed);
  EXPECT_EQ(outColour("lblfail2"), kit::kRed);
  EXPECT_EQ(outColour("lblfail1"), kit::kBlue);  // nozzle 2 at 1526.1 of 1555.6
  EXPECT_EQ(outColour("lblfail3"), kit::kRed);
  EXPECT_EQ(out("lblfail4"), "SUMMARY - LOADS ARE NOT ACCEPTABLE.");
  EXPECT_EQ(w->dcequivtr->text(), "11");
  ASSERT_TRUE(outShown("Frame6"));
  testkit::click(outWin()->diag);
  EXPECT_TRUE(outShown("Frame7"));
  EXPECT_EQ(out("Label75"), " 3208.3");
  EXPECT_EQ(out("Label81"), "All values are lb.ft.");
  EXPECT_EQ(out("ottdyfz1"), " 133.3");
  EXPECT_EQ(out("lblmmx2"), "3000");
  EXPECT_EQ(outColour("Label75"), kit::kRed);
  // Each diagnostic is heard with its row and column and the note's unit,
  // never with the "." a cell beside it shows.
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(outWin(), "ottdyfz1")), "N 1 dY.FZ 133.3 lb.ft.");
  EXPECT_TRUE(testkit::unheardControls(outWin()).isEmpty()) << testkit::unheardControls(outWin()).join('\n').toStdString();
  testkit::click(outWin()->cmdquit);
  EXPECT_FALSE(outShown("Frame7"));
  // Modify / Print, then Execute again: the user Dc is still offered.
  testkit::click(outWin()->Cmdinput);
  click("Cmddcalc");
  EXPECT_EQ(outWin()->dcequiv->text(), "11");
  EXPECT_FALSE(outShown("Frame1"));  // the new run starts from the step
  // A Dc below 0 or past four nozzles of 200 in. (-3, 1e308) is refused by
  // its band, naming it; blanked again, the run takes and shows the
  // calculated Dc, not the refused one.
  for (const char* bad : {"-3", "1e308"}) {
    testkit::resetMessages();
    testkit::type(outWin()->dcequiv, bad);
    testkit::click(outWin()->Cmddocalc);
    EXPECT_EQ(texts(), std::vector<QString>{"Fatal Error - User entered value Dc: value out of range (0 <= value <= 400 in.)."}) << bad;
    EXPECT_TRUE(outShown("Frame11"));
    EXPECT_EQ(outWin()->focusWidget(), outWin()->dcequiv);
  }
  EXPECT_EQ(out("calcdc"), " 10.4721");
  testkit::type(outWin()->dcequiv, "");
  testkit::click(outWin()->Cmddocalc);
  EXPECT_EQ(out("calcdc"), " 10.4721");
  EXPECT_EQ(out("Label33"), " 10.4721");
  EXPECT_EQ(out("comballw"), " 1309.");
}

// The "Moment Over-load Diagnostics" panel shown over the output tables
// hides them from the screen reader as from sight: a pointer query, as a
// screen reader makes it from the window down, reaches each shown label of
// the panel at its centre and no label beneath; a label beneath it whole is
// not showing, and Tab reaches nothing beneath. Hidden again, the tables are
// under the pointer once more. NEMA SM-23 and API 617 alike.
TEST_F(TurbineWindow, DiagnosticsPanelOverTheTablesHidesThemFromThePointer) {
  auto centre = [](QWidget* w) { return w->mapToGlobal(w->rect().center()); };
  for (const char* basis : {"Command8", "Command7"}) {
    SCOPED_TRACE(basis);
    open("eng", basis);
    n1();
    type("noz2mx", "6000");  // Mx over its limit at fn 1.85 too
    run();
    ASSERT_TRUE(outShown("Frame6"));
    nemaout* o = outWin();
    QLabel* under = kit::control<QLabel>(o, "Lblf2r");  // "Nozzle 2 Resultant Force", beneath the panel
    EXPECT_EQ(testkit::underPointer(o, centre(under)), under);
    testkit::click(o->diag);
    ASSERT_TRUE(outShown("Frame7"));
    const QRect panel(o->Frame7->mapToGlobal(QPoint(0, 0)), o->Frame7->size());
    int shown = 0;
    for (QLabel* l : o->Frame7->findChildren<QLabel*>()) {
      if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
      ++shown;
      const QObject* reached = testkit::underPointer(o, centre(l));
      EXPECT_EQ(reached, l) << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" reaches "
                            << (reached ? reached->objectName().toStdString() : "nothing");
    }
    EXPECT_GT(shown, 50);
    int beneath = 0;
    for (QLabel* l : o->findChildren<QLabel*>()) {
      if (o->Frame7->isAncestorOf(l) || !l->isVisible() || !panel.contains(centre(l))) continue;
      ++beneath;
      EXPECT_NE(testkit::underPointer(o, centre(l)), l) << l->objectName().toStdString() << " " << l->text().toStdString();
      const QRect r(l->mapToGlobal(QPoint(0, 0)), l->size());
      if (panel.contains(r)) {
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(l)->state().invisible) << l->objectName().toStdString();
      }
    }
    EXPECT_GT(beneath, 30);
    for (const char* f : {"Frame4", "Lblf2r", "Label24", "Label3"})
      EXPECT_TRUE(QAccessible::queryAccessibleInterface(kit::control<QWidget>(o, f))->state().invisible) << f;
    // Tab goes round what shows: never under the panel.
    for (int i = 0; i < 12; ++i) {
      testkit::pressKey(o, Qt::Key_Tab);
      const QWidget* f = o->focusWidget();
      ASSERT_NE(f, nullptr);
      EXPECT_TRUE(o->Frame7->isAncestorOf(f) || !panel.intersects(QRect(f->mapToGlobal(QPoint(0, 0)), f->size())))
          << f->objectName().toStdString();
    }
    testkit::expectHeardAndLegible();
    testkit::click(o->cmdquit);
    EXPECT_FALSE(outShown("Frame7"));
    EXPECT_EQ(testkit::underPointer(o, centre(under)), under);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(under)->state().invisible);
    TearDown();
  }
}

TEST_F(TurbineWindow, TwoNozzleRunAfterFourLeavesNozzles3And4Out) {
  open("eng");
  choose("Opt4noz");
  choose("Optshaftz");
  typeAll({{"nemafac", "1"}, {"nbnoz1", "12"}, {"nbnoz2", "10"}, {"nbnoz3", "8"}, {"nbnoz4", "6"},
           {"noz3mx", "50"}, {"noz4vx", "12"}, {"noz4fy", "100"}});
  click("Cmddcalc");
  EXPECT_EQ(out("calcdc"), " 12.1824");
  testkit::click(outWin()->Cmddocalc);
  EXPECT_EQ(out("lblmmz4"), "-100");
  EXPECT_EQ(out("lblmmx3"), "50");
  EXPECT_EQ(out("Label46"), "Fx <= 100.Dc.fn.fc");
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  choose("Opt2noz");  // clears rows 3 and 4: results closed, Print off
  EXPECT_EQ(outWin(), nullptr);
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  run();
  // Three nozzles chosen with row 4 already empty: the results still go.
  choose("Opt3noz");
  EXPECT_EQ(outWin(), nullptr);
  choose("Opt2noz");
  run();
  EXPECT_EQ(out("lblmmx3"), "0");
  EXPECT_EQ(out("lblmmz4"), "0");
  EXPECT_EQ(out("Lblf3r"), "");
  EXPECT_EQ(out("ottmx3"), "");
}

TEST_F(TurbineWindow, BadInputGetsItsMessageAndNoResults) {
  open("eng");
  // After opening: no count, then no shaft.
  click("Cmddcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(testkit::messages().back().text, "Number of nozzles not selected.");
  EXPECT_EQ(testkit::messages().back().icon, kit::MsgIcon::Critical);
  EXPECT_EQ(testkit::messages().back().title, "Karvell Help");
  EXPECT_EQ(outWin(), nullptr);
  struct Case {
    const char* field;
    const char* text;
    const char* message;
  };
  n1();
  run();
  ASSERT_TRUE(w->Cmdprint->isEnabled());
  const Case cases[] = {
      {"nemafac", "0", "NEMA factor not entered.."},
      {"nemafac", "0.0", "NEMA factor not entered.."},
      {"nemafac", "", "NEMA factor not entered.."},
      {"nbnoz2", "", "Nozzle 2 nominal bore not entered."},
      {"nbnoz1", "0", "Nozzle 1 nominal bore not entered."},  // a minus sign is refused at its key
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString keep = field(c.field)->text();
    type(c.field, c.text);
    testkit::resetMessages();
    click("Cmddcalc");
    EXPECT_EQ(texts(), std::vector<QString>{QString::fromLatin1(c.message)});
    EXPECT_EQ(w->focusWidget(), field(c.field));
    EXPECT_EQ(outWin(), nullptr);
    EXPECT_FALSE(w->Cmdprint->isEnabled());
    testkit::type(field(c.field), keep);
  }
  // A failed Execute closes results still on view.
  run();
  ASSERT_NE(outWin(), nullptr);
  testkit::type(w->nemafac, "0");
  EXPECT_FALSE(w->Cmdprint->isEnabled());  // the factor no longer matches the results
  testkit::resetMessages();
  click("Cmddcalc");
  EXPECT_EQ(outWin(), nullptr);
  // "12a" in a force field: message, the letter refused.
  testkit::resetMessages();
  type("noz1fx", "12a");
  EXPECT_EQ(texts().back(), "Invalid Data Entry - Nozzle 1 Force X (-22482014 <= value <= 22482014 lbf).");
  EXPECT_EQ(field("noz1fx")->text(), "12");
  // Clear: no shaft, no count.
  click("Cmdclear");
  testkit::type(w->nemafac, "1");
  choose("Opt2noz");
  typeAll({{"nbnoz1", "6"}, {"nbnoz2", "6"}});
  testkit::resetMessages();
  click("Cmddcalc");
  EXPECT_EQ(texts(), std::vector<QString>{"Shaft direction not selected."});
  // 1e200 loads: refused at Continue by their bands, the first in window
  // order named with its band and the cursor in it (never "Input values too
  // large to evaluate."), nothing infinite on screen.
  choose("Optshaftx");
  // Typed as digits (an exponent is no partial entry): 1 and 200 zeros.
  const QByteArray huge = "1" + QByteArray(200, '0');
  typeAll({{"noz1fx", huge.constData()}, {"noz1vy", huge.constData()}});
  testkit::resetMessages();
  run();
  EXPECT_EQ(texts(), std::vector<QString>{
                         "Fatal Error - Nozzle 1 Vector Y: value out of range (-1181.1 <= value <= 1181.1 in.)."});
  EXPECT_EQ(w->focusWidget(), field("noz1vy"));
  // The load alone: named in its own field with its band.
  type("noz1vy", "0");
  testkit::resetMessages();
  run();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0].toStdString(),
            "Fatal Error - Nozzle 1 Force X: value out of range (-22482014 <= value <= 22482014 lbf).");
  EXPECT_EQ(w->focusWidget(), field("noz1fx"));
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  EXPECT_FALSE(out("Lblf1r").contains("inf", Qt::CaseInsensitive));
  // A bore whose square overflows: refused at Execute by its band, naming
  // the field, no infinite Dc shown.
  type("noz1fx", "0");
  type("noz1vy", "0");
  type("nbnoz1", huge.constData());
  testkit::resetMessages();
  click("Cmddcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("Fatal Error - Nozzle 1 ")) << texts()[0].toStdString();
  EXPECT_TRUE(texts()[0].endsWith(": value out of range (1 <= value <= 200 in.).")) << texts()[0].toStdString();
  EXPECT_EQ(outWin(), nullptr);
  EXPECT_FALSE(w->Cmdprint->isEnabled());
}

TEST_F(TurbineWindow, NameAndNumberEditsCloseResultsAndHelpOpensTheCard) {
  open("eng");
  n1();
  // A name, the balance point node (both printed beside the results) or a
  // number changed closes the results and Print.
  for (auto [f, t] : {std::pair{"calcnamenoz1", "Renamed"}, {"balpt", "BP 7"}, {"noz2vy", "5"}}) {
    SCOPED_TRACE(f);
    run();
    ASSERT_TRUE(w->Cmdprint->isEnabled());
    type(f, t);
    EXPECT_EQ(outWin(), nullptr);
    EXPECT_FALSE(w->Cmdprint->isEnabled());
  }
  click("Command3");
  kit::Form* h = kit::Forms::find(QStringLiteral("eqphelp"));
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  click("calc");
  kit::Form* calculator = kit::Forms::find(QStringLiteral("Calculator"));
  ASSERT_NE(calculator, nullptr);
  EXPECT_TRUE(calculator->isVisible());
}

// The basis is set when the menu opens the window, not only when the window
// becomes active: shown without ever being activated, every basis has its
// title and locked factor, and keeps them through unit switches and Clear.
TEST_F(TurbineWindow, BasisStandsWithoutActivationThroughUnitsAndClear) {
  struct Case {
    const char* button;
    const char* title;
    const char* factor;
    bool editable;
  };
  const Case cases[] = {
      {"Command7", "API 617 7th Edition.", "1.85", false},
      {"Command6", "API 611 5th Edition.", "1", false},
      {"Command8", "NEMA SM-23 (2002 Edition.)", "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_NE(open("eng", c.button, false), nullptr);
    ASSERT_FALSE(w->isActiveWindow());
    const auto expectBasis = [&](const char* when) {
      SCOPED_TRACE(when);
      EXPECT_EQ(lbl("Label2"), c.title);
      EXPECT_EQ(w->nemafac->text(), c.factor);
      EXPECT_EQ(w->nemafac->isEnabled(), c.editable);
    };
    expectBasis("opened");
    choose("Optsi");
    expectBasis("switched to SI");
    EXPECT_EQ(lbl("Label15"), "mm.");
    choose("Opteng");
    expectBasis("switched back to English");
    n1();
    click("Cmdclear");
    expectBasis("cleared");
    TearDown();
  }
  // API 617 in SI runs straight away: the factor is there, no "not entered".
  open("si", "Command7", false);
  choose("Opteng");
  choose("Optsi");
  n1(true);
  run();
  EXPECT_EQ(texts(), std::vector<QString>{});
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  EXPECT_EQ(w->lastResult().fatal, QString());
}

TEST_F(TurbineWindow, ResizeClosesResultsAndPrint) {
  open("eng");
  n1();
  run();
  ASSERT_TRUE(w->Cmdprint->isEnabled());
  w->resize(w->width() + 40, w->height());
  EXPECT_EQ(outWin(), nullptr);
  EXPECT_FALSE(w->Cmdprint->isEnabled());
}

TEST_F(TurbineWindow, WindowsLookRightPictures) {
  open("eng");
  n1();
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  EXPECT_TRUE(testkit::unreadableCaptions(w).isEmpty()) << testkit::unreadableCaptions(w).join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("turbines_compressor_eng"));
  click("Cmddcalc");
  testkit::savePng(outWin(), QStringLiteral("turbines_nemaout_step"));
  type("noz2mx", "3000");
  run("11");
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
  testkit::savePng(outWin(), QStringLiteral("turbines_nemaout_results"));
  testkit::click(outWin()->diag);
  // The resultant cells hold full-precision text ("208.333333333333").
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
  testkit::savePng(outWin(), QStringLiteral("turbines_nemaout_frame7"));
  TearDown();
  open("si", "Command7");
  n1(true);
  run();
  testkit::savePng(w, QStringLiteral("turbines_compressor_si_617"));
  testkit::savePng(outWin(), QStringLiteral("turbines_nemaout_si"));
}

}  // namespace

namespace {

TEST_F(TurbineWindow, QuitAsksAndClosesTheResultsWithIt) {
  open("eng");
  n1();
  run();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_NE(outWin(), nullptr);
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  EXPECT_EQ(outWin(), nullptr);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("compressor")));
  w = nullptr;
}

}  // namespace

namespace {

// Loads, vectors, bores and the factor held to their bands once the
// evaluation's own checks pass: the message names the field, the cursor
// goes to it, no results show.
TEST_F(TurbineWindow, OutOfBandEntriesAreRefusedWithNoResults) {
  struct Case {
    const char* field;
    const char* value;
    const char* band;
  };
  const Case cases[] = {
      {"noz2fy", "-300000000", " lbf)."},
      {"noz1vx", "-50000", "(-1181.1 <= value <= 1181.1 in.)."},
      {"nemafac", "18.5", "(0.3 <= value <= 5)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    open("eng");
    n1();
    type(c.field, c.value);
    testkit::resetMessages();
    run();
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].endsWith(QString::fromLatin1(c.band))) << texts()[0].toStdString();
    EXPECT_EQ(w->focusWidget(), kit::control<QWidget>(w, c.field));
    EXPECT_FALSE(w->Cmdprint->isEnabled());
    EXPECT_FALSE(kit::control<QWidget>(outWin(), "Frame1")->isVisibleTo(outWin()));
    TearDown();
  }
}

// A factor changed after the run closes the results: their verdicts were
// computed with the old one.
TEST_F(TurbineWindow, FactorChangedAfterTheRunClosesTheResults) {
  open("eng");
  n1();
  run();
  ASSERT_TRUE(outWin() && outWin()->isVisible());
  type("nemafac", "1.50");
  EXPECT_EQ(outWin(), nullptr);
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

// A nozzle bore typed x1000 (12,000 in. for 12) turned "NOT ACCEPTABLE"
// into "ACCEPTABLE": refused at Execute, naming the field, before Dc is
// shown, in the NEMA SM-23 and API 617 windows. Typed x10 (120 in.) it may
// be a real turbine exhaust and is taken: Dc 46.05 (hand/n1_sm23.py).
TEST_F(TurbineWindow, BoreTypedThousandfoldRefusedTenfoldTaken) {
  for (const char* basis : {"Command8", "Command7"}) {
    SCOPED_TRACE(basis);
    open("eng", basis);
    n1();
    type("nbnoz2", "12000");
    testkit::resetMessages();
    click("Cmddcalc");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].contains(QStringLiteral("Nozzle 2"))) << texts()[0].toStdString();
    EXPECT_TRUE(texts()[0].endsWith(QStringLiteral(": value out of range (1 <= value <= 200 in.).")))
        << texts()[0].toStdString();
    EXPECT_EQ(w->focusWidget(), field("nbnoz2"));
    EXPECT_TRUE(outWin() == nullptr || !outWin()->isVisible());
    EXPECT_FALSE(w->Cmdprint->isEnabled());
    type("nbnoz2", "120");
    testkit::resetMessages();
    run();
    EXPECT_TRUE(texts().empty());
    EXPECT_EQ(out("calcdc"), " 46.0500");
    EXPECT_TRUE(outShown("lblfail4"));
    TearDown();
  }
}

// The slips of golden N1: every numeric field at a tenth, ten times and a
// thousand times its worked value. Execute, then Continue on the Dc step.
void turbineSlipExecute() {
  testkit::click(kit::control<QWidget>(kit::Forms::find<compressor>(), "Cmddcalc"));
  if (nemaout* o = kit::Forms::find<nemaout>(); o && o->isVisible()) testkit::click(o->Cmddocalc);
}

// The loads of a worked case typed x1000 (about 1e6 N and N.m) are real on a
// large machine's nozzle (a rigid first layout on a 120 in. exhaust); their
// band stops at what the largest nozzle's pipe carries before it yields.
const testkit::SlipRow kTurbineLoadRows[] = {
    {"noz1fx", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz1fy", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz1fz", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz1mx", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz1my", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz1mz", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2fx", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2fy", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2fz", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2mx", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2my", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
    {"noz2mz", testkit::kTenth | testkit::kTenTimes | testkit::kThousandTimes, "a thousand times: a large machine"},
};

std::vector<testkit::SlipRow> turbineSlipRows(bool nema) {
  using namespace testkit;
  std::vector<SlipRow> rows = {
      {"nbnoz1", kTenTimes, "60 in.; 0.6 in. is below NPS 1; 6,000 in. is past any nozzle", "nominal bore"},
      {"nbnoz2", kTenth | kTenTimes, "1.2 in.: a small turbine's NPS 1-1/4; 120 in.: a large exhaust",
       "nominal bore"},
      {"noz1vx", kTenth | kTenTimes, "3 in., 300 in. (7.6 m): a large casing; no machine is 762 m long"},
      {"noz1vy", kTenth | kTenTimes, "2 in., 200 in.; no machine is 508 m long"},
      {"noz1vz", kTenth | kTenTimes, "1 in., 100 in.; no machine is 254 m long"},
  };
  rows.insert(rows.end(), std::begin(kTurbineLoadRows), std::end(kTurbineLoadRows));
  if (nema)
    rows.push_back({"nemafac", kNowhere, "fn 0.3 to 5: the code's 1.00 to vendors' agreements near 3", "NEMA factor"});
  return rows;
}

TEST_F(TurbineWindow, SlipsOfTheEnglishNemaCaseAreRefusedWhereNoRealDesignLies) {
  open("eng");
  const auto rows = turbineSlipRows(true);
  {
    const testkit::SlipCase slips{w, false, [this] { n1(false); }, [] { turbineSlipExecute(); }};
    testkit::checkSlips(slips, rows);
  }
}

TEST_F(TurbineWindow, SlipsOfTheSiApi617CaseAreRefusedWhereNoRealDesignLies) {
  open("si", "Command7");
  const auto rows = turbineSlipRows(false);
  {
    const testkit::SlipCase slips{w, true, [this] { n1(true); }, [] { turbineSlipExecute(); }};
    testkit::checkSlips(slips, rows);
  }
}

// The tightened bands still take the real extremes: NPS 1 and a 120 in.
// exhaust, a factor of 0.5 and API 617's 1.85 and three times NEMA, a
// balance point 15 m away, and loads of 1e7 N and N.m.
TEST_F(TurbineWindow, RealExtremesOfTheNozzleBandsAreTaken) {
  struct Extreme {
    const char* field;
    const char* value;
  };
  const Extreme taken[] = {{"nbnoz1", "1"},       {"nbnoz2", "120"},        {"nbnoz2", "200"},
                           {"nemafac", "0.5"},    {"nemafac", "1.85"},      {"nemafac", "3"},
                           {"noz1vx", "-15000"},  {"noz1vz", "30000"},      {"noz1fx", "-10000000"},
                           {"noz2mz", "10000000"}};
  open("si");
  for (const Extreme& e : taken) {
    SCOPED_TRACE(std::string(e.field) + " " + e.value);
    n1(true);
    type(e.field, e.value);
    testkit::resetMessages();
    run();
    for (const QString& m : texts())
      EXPECT_FALSE(m.contains(kit::fieldCaption(field(e.field)))) << m.toStdString();
    EXPECT_FALSE(kit::checkFieldRange(field(e.field), true).has_value());
  }
  // A typed Dc: four 120 in. nozzles combine to 240 in.; 0 leaves Dc
  // calculated; 24,000 in. is refused naming it.
  n1(true);
  click("Cmddcalc");
  ASSERT_NE(outWin(), nullptr);
  for (const char* dc : {"240", "0", "9"}) {
    testkit::type(outWin()->dcequiv, QString::fromLatin1(dc));
    EXPECT_FALSE(kit::checkFieldRange(outWin()->dcequiv, true).has_value()) << dc;
  }
  testkit::type(outWin()->dcequiv, QStringLiteral("24000"));
  testkit::resetMessages();
  testkit::click(outWin()->Cmddocalc);
  ASSERT_FALSE(texts().empty());
  EXPECT_TRUE(texts().back().endsWith(": value out of range (0 <= value <= 400 in.).")) << texts().back().toStdString();
  EXPECT_EQ(outWin()->focusWidget(), outWin()->dcequiv);
}

}  // namespace

// The combined resultant a hair over its limit (C = 1000 + 500/2 = 1250 lbf
// against 125 Dc fn = 1249.9875 lbf at Dc 9.9999): the limit shows the digits
// that fail it, never " 1250." beside " 1250." and "excessive".
TEST_F(TurbineWindow, CombinedResultantAHairOverItsLimitShowsTheDigitsThatFailIt) {
  open("eng");
  xLoadsOnly();
  run("9.9999");
  EXPECT_EQ(out("combres"), " 1250.");
  EXPECT_EQ(out("comballw"), " 1249.99");
  EXPECT_EQ(outColour("comballw"), kit::kRed);
  EXPECT_EQ(out("lblfail3"), "Combined resultant at balance point is excessive.");
  outWin()->grab();
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
}
