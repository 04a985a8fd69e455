// The pump nozzle load windows driven as a user drives them.
#include <cmath>

#include "api610_window_fixture.h"

namespace {

TEST_F(PumpWindow, OpensGlobalWithUnitsAndDisabledNozzles) {
  open("si");
  EXPECT_TRUE(w->Optsi->isChecked());
  EXPECT_EQ(lbl("Label28"), "mm.");
  EXPECT_EQ(lbl("Label31"), "N.");
  EXPECT_EQ(lbl("Label34"), "Nm.");
  EXPECT_TRUE(w->Option10->isChecked());
  EXPECT_FALSE(w->Frame1->isEnabled());
  EXPECT_FALSE(w->Frame6->isEnabled());
  EXPECT_FALSE(w->Frame9->isVisibleTo(w));
  EXPECT_FALSE(w->Command1->isEnabled());
  EXPECT_EQ(w->apifac->text(), "2.00");
  choose("Opteng");
  EXPECT_EQ(lbl("Label28"), "in.");
  EXPECT_EQ(lbl("Label36"), "lb.ft.");
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->accessibleName(), "Suction Nozzle Force X");
}

TEST_F(PumpWindow, GoldenA2ThroughTheWindow) {
  open("eng");
  a2();
  EXPECT_EQ(lbl("suclocfy"), "-700");
  click("Cmdcalc");
  EXPECT_TRUE(texts().empty());
  ASSERT_NE(outWin(), nullptr);
  EXPECT_TRUE(outWin()->isVisible());
  const std::pair<const char*, const char*> want[] = {
      {"fxalls", " 1400."}, {"myalls", " 1740."}, {"fzalld", " 800."}, {"lblfrs", " 1288.4"},
      {"lblmrs", " 2773.1"}, {"Label33", " 1.65"}, {"Label34", " 2.08"}, {"Label36", "Exceeded !!"},
      {"lblfrca", " 1432.7"}, {"lblmyca", "- 275."}, {"lblmrca", " 3228.4"}, {"Label51", " 5460."},
      {"Label27", "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE."}, {"Label18", "lbf."}};
  for (auto [n, t] : want) EXPECT_EQ(out(n), t) << n;
  EXPECT_EQ(outColour("Label34"), 0xFF0000);
  EXPECT_EQ(outColour("Label33"), 0x0000FF);
  EXPECT_FALSE(kit::control<QWidget>(outWin(), "Frame4")->isVisibleTo(outWin()));
  // An entry after the run: the next refused Execute shows no old verdict.
  type("fxsuc", "abc");
  EXPECT_EQ(texts().back(), "Invalid Data Entry");
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "");
  type("sucnb", "");
  testkit::resetMessages();
  click("Cmdcalc");
  EXPECT_EQ(texts().front(), "Fatal Error - Suction nozzle size is not defined.");
  EXPECT_FALSE(outWin()->isVisible());
  EXPECT_EQ(out("Label27"), "");
  EXPECT_EQ(w->focusWidget(), kit::control<QWidget>(w, "sucnb"));
}

TEST_F(PumpWindow, GlobalOrientationDrivesLocalLabels) {
  open("eng");
  choose("Option2");
  EXPECT_TRUE(w->Frame6->isEnabled());
  EXPECT_TRUE(w->Picsideside->isVisibleTo(w));
  EXPECT_FALSE(w->Picfrontsuct->isVisibleTo(w));
  choose("Option6");
  EXPECT_EQ(w->Option8->text(), "+ Z");
  EXPECT_EQ(lbl("suclocfx"), "0");
  EXPECT_FALSE(w->Frame1->isEnabled());
  choose("Option8");
  EXPECT_TRUE(w->Frame1->isEnabled());
  type("fxsuc", "100");
  type("fysuc", "-50");
  type("fzsuc", "30");
  EXPECT_EQ(lbl("suclocfx"), "100");
  EXPECT_EQ(lbl("suclocfy"), "-30");
  EXPECT_EQ(lbl("suclocfz"), "-50");
  type("sucnb", "4");
  type("disnb", "4");
  type("mzdis", "5");
  // A new arrangement leaves the entries, drops the orientation.
  choose("Option5");
  EXPECT_EQ(w->apifac->text(), "0");
  EXPECT_FALSE(w->apifac->isEnabled());
  EXPECT_FALSE(w->Frame1->isEnabled());
  EXPECT_FALSE(w->Frame9->isVisibleTo(w));
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "100");
  // Execute with the orientation incomplete stops at test 7.
  click("Cmdcalc");
  EXPECT_EQ(texts().back(),
            "Fatal Error - Nozzle or shaft orientation has not been defined. This may result from changing the "
            "specified pump type.");
  // Switching axis systems empties the loads; Clear returns to global.
  choose("Option11");
  EXPECT_TRUE(w->Frame1->isEnabled());
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "");
  click("Cmdclear");
  EXPECT_TRUE(w->Option10->isChecked());
  EXPECT_FALSE(w->Frame1->isEnabled());
  EXPECT_EQ(kit::control<QLineEdit>(w, "sucnb")->text(), "");
}

TEST_F(PumpWindow, LocalAxesWithoutArrangementIsRefused) {
  open("eng");
  choose("Option11");
  type("sucnb", "4");
  type("disnb", "4");
  type("fxsuc", "10");
  type("fxdis", "10");
  type("vecsucx", "10");
  click("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Fatal Error - Pump type has not been selected.");
  EXPECT_EQ(outWin(), nullptr);
}

// The pipe-borne in-line pump with sizes outside the table: user allowables,
// refusals, then the principal stress results.
TEST_F(PumpWindow, UserAllowablesAndF2) {
  open("si");
  choose("Option11");
  choose("Option5");
  type("sucnb", "5");
  type("disnb", "4");
  type("fysuc", "1000");
  type("mxsuc", "1000");
  type("mysuc", "500");
  type("fydis", "-1000");
  type("mxdis", "1000");
  type("mydis", "500");
  click("Cmdcalc");
  auto* u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  EXPECT_TRUE(u->isVisible());
  EXPECT_EQ(w->defsucallws->text(), "yes");
  EXPECT_EQ(w->defdisallws->text(), "ok");
  EXPECT_FALSE(u->Frdis->isVisibleTo(u));
  EXPECT_TRUE(u->Frame1->isVisibleTo(u));
  EXPECT_EQ(kit::control<QLabel>(u, "Label7")->text(), "N.");
  auto typeU = [&](const char* n, const char* t) { testkit::type(kit::control<QLineEdit>(u, n), QString::fromLatin1(t)); };
  for (const char* n : {"userfxalls", "userfyalls", "userfzalls", "userfralls", "usermxalls", "usermyalls",
                        "usermzalls", "usermralls"})
    typeU(n, "5000");
  typeU("userfyalls", "0");
  testkit::click(u->Command1);
  EXPECT_EQ(texts().back(), "Error - A suction allowable force is negative or zero");
  EXPECT_EQ(w->transfer[1]->text(), "0");  // kept as typed before the check
  typeU("userfyalls", "5000");
  typeU("nssucod", "4.5");
  typeU("nssucwt", "2.25");
  testkit::click(u->Command1);
  EXPECT_EQ(texts().back(), "Error - Suction nozzle equivalent WT. must be less than OD/2. ");
  EXPECT_EQ(u->focusWidget(), kit::control<QWidget>(u, "nssucwt"));
  typeU("nssucwt", "0.237");
  testkit::click(u->Command1);
  EXPECT_FALSE(u->isVisible());
  ASSERT_NE(outWin(), nullptr);
  for (auto [n, t] : {std::pair{"sigs", " 19.497"}, std::pair{"taus", " 4.753"}, std::pair{"pstrs", " 20.594"},
                      std::pair{"Label53", " 4.500"}, std::pair{"Label54", " 0.237"},
                      std::pair{"Label27", "Nozzle loads are acceptable."}, std::pair{"Label11", "User Defined Allw. x"},
                      std::pair{"Label12", "Table 5 Allowable x"}})
    EXPECT_EQ(out(n), t) << n;
  EXPECT_TRUE(kit::control<QWidget>(outWin(), "Frame4")->isVisibleTo(outWin()));
  EXPECT_FALSE(kit::control<QWidget>(outWin(), "Frame2")->isVisibleTo(outWin()));
}

// Whatever a user types ends in a message or a result, never Inf or NaN.
TEST_F(PumpWindow, RefusedInputTable) {
  open("eng");
  const char* typed[] = {"abc", "", "-5", "0", "1e308"};
  for (const char* t : typed) {
    testkit::resetMessages();
    a2();
    type("fxsuc", t);
    type("fysuc", t);
    click("Cmdcalc");
    const bool ran = outWin() && outWin()->isVisible();
    EXPECT_TRUE(ran || !texts().empty()) << t;
    if (ran)
      for (const char* n : {"lblfrs", "Label33", "lblfrca", "lblmrca"}) {
        EXPECT_FALSE(out(n).contains("inf", Qt::CaseInsensitive)) << t << n;
        EXPECT_FALSE(out(n).contains("nan", Qt::CaseInsensitive)) << t << n;
      }
    click("Cmdclear");
  }
}

TEST_F(PumpWindow, WindowPictures) {
  open("eng");
  a2();
  testkit::savePng(w, "api610_eqptloads_eng_local");
  click("Cmdclear");
  choose("Optsi");
  choose("Option3");
  choose("Option7");
  choose("Option9");
  testkit::savePng(w, "api610_eqptloads_si_global");
  click("Cmdclear");
  choose("Opteng");
  a2();
  click("Cmdcalc");
  testkit::savePng(outWin(), "api610_apipumpout_f1");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
}

}  // namespace

namespace {

TEST_F(PumpWindow, HelpPicturesOpenOnApi610AndAgainAfterOk) {
  open("eng");
  click("Command2");
  auto* h = kit::Forms::find<eqphelp>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  EXPECT_EQ(h->windowTitle(), "Karvell Help");
  EXPECT_EQ(h->SSTab1->tabText(h->SSTab1->currentIndex()), "API 610");
  EXPECT_EQ(h->SSTab1->count(), 5);
  EXPECT_EQ(kit::control<QLabel>(h, "Label10")->text(),
            "Parts of the calculation require English units are used in results regardless of the input units "
            "selected.");
  h->SSTab1->setCurrentIndex(3);
  testkit::click(h->Command1);
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<eqphelp>(), nullptr);
  click("Command2");
  EXPECT_EQ(kit::Forms::find<eqphelp>()->SSTab1->currentIndex(), 1);
  testkit::savePng(kit::Forms::find<eqphelp>(), "api610_eqphelp");
}

}  // namespace

namespace {

TEST_F(PumpWindow, QuitCancelKeepsOkClosesResults) {
  open("eng");
  a2();
  click("Cmdcalc");
  ASSERT_NE(outWin(), nullptr);
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), "900");
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  for (const char* n : {"Eqptloads", "apipumpout", "apioutrange"})
    EXPECT_EQ(kit::Forms::find(QString::fromLatin1(n)), nullptr) << n;
  w = nullptr;
}

}  // namespace
