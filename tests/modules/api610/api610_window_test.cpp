// The pump nozzle load windows driven as a user drives them.
#include <QAccessible>
#include <cmath>

#include <functional>

#include "api610_window_fixture.h"
#include "fieldrangecheck.h"
#include "layoutcheck.h"
#include "sliptable.h"
#include "kit/twips.h"
#include "kit/ui/celltext.h"
#include "kit/ui/messagewindow.h"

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
  // Named by the edition whose Table 5 the allowables come from.
  EXPECT_EQ(outWin()->windowTitle(), "API 610 (11th Ed.) Results");
  const std::pair<const char*, const char*> want[] = {
      {"fxalls", " 1400."}, {"myalls", " 1740."}, {"fzalld", " 800."}, {"lblfrs", " 1288.4"},
      {"lblmrs", " 2773.1"}, {"Label33", " 1.65"}, {"Label34", " 2.08"}, {"Label36", "Exceeded !!"},
      {"lblfrca", " 1432.7"}, {"lblmyca", " -275."}, {"lblmrca", " 3228.4"}, {"Label51", " 5460."},
      {"Label27", "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE."}, {"Label18", "lbf."}};
  for (auto [n, t] : want) EXPECT_EQ(out(n), t) << n;
  EXPECT_EQ(outColour("Label34"), 0xFF0000);
  EXPECT_EQ(outColour("Label33"), 0x0000FF);
  EXPECT_FALSE(kit::control<QWidget>(outWin(), "Frame4")->isVisibleTo(outWin()));
  // An entry after the run: the next refused Execute shows no old verdict.
  const QString fxsuc = kit::control<QLineEdit>(w, "fxsuc")->text();
  type("fxsuc", "abc");
  EXPECT_EQ(texts().back(), "Invalid Data Entry - Suction Nozzle Force X (-22482014 <= value <= 22482014 lbf).");
  EXPECT_EQ(kit::control<QLineEdit>(w, "fxsuc")->text(), fxsuc);
  type("sucnb", "");
  testkit::resetMessages();
  click("Cmdcalc");
  EXPECT_EQ(texts().front(), "Fatal Error - Suction nozzle size is not defined.");
  EXPECT_FALSE(outWin()->isVisible());
  EXPECT_EQ(out("Label27"), "");
  EXPECT_EQ(w->focusWidget(), kit::control<QWidget>(w, "sucnb"));
  testkit::expectHeardAndLegible();
}

// A screen reader running before Execute is told the verdict as the results
// window shows, at each Execute, and with the first results the note on how
// the title lines print, which stays on view after.
TEST_F(PumpWindow, TheVerdictIsSaidAtEachExecute) {
  const QString verdict = QStringLiteral("Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE.");
  open("eng");
  a2();
  testkit::ScreenReader reader(w);
  const auto told = [&reader] { return reader.told().join(QLatin1Char('|')).toStdString(); };
  click("Cmdcalc");
  EXPECT_EQ(told(), (verdict + QStringLiteral(" Title lines added before printing. Click on 'Print' to add."))
                        .toStdString());
  click("Cmdcalc");
  EXPECT_EQ(told(), verdict.toStdString());
  EXPECT_TRUE(texts().empty());
}

// On a display the results window Execute opens is drawn a moment after the
// input window writes its note (once the display exposes it): the failing
// verdict is said all the same before the note, in one breath, once the
// results are drawn.
TEST_F(PumpWindow, TheFailingVerdictComesBeforeTheNoteOnResultsDrawnLater) {
  struct ResultsDrawnLater : QObject {
    bool held = true;
    bool eventFilter(QObject* o, QEvent* e) override {
      return held && e->type() == QEvent::Paint && o->isWidgetType() &&
             static_cast<QWidget*>(o)->window()->objectName() == QLatin1String(apipumpout::kName);
    }
  } later;
  open("eng");
  a2();
  testkit::ScreenReader reader(w);
  qApp->installEventFilter(&later);
  click("Cmdcalc");
  ASSERT_NE(outWin(), nullptr);
  EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(), "") << "said before the results were drawn";
  later.held = false;
  qApp->removeEventFilter(&later);
  outWin()->update();
  EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(),
            "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE. Title lines added before printing. "
            "Click on 'Print' to add.");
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

// A load its range refuses (1e308 typed) has no local copy: the copy stays
// empty, never "1E+308", while it is typed and after Execute refuses it, in
// local and in global axes; mended, the copy follows it again.
TEST_F(PumpWindow, ARefusedLoadLeavesItsLocalCopyEmptyPictures) {
  const auto noHugeCopy = [this] {
    for (QLabel* l : w->Frame1->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("E+")) << l->objectName().toStdString();
    for (QLabel* l : w->Frame2->findChildren<QLabel*>()) EXPECT_FALSE(l->text().contains("E+")) << l->objectName().toStdString();
  };
  open("eng");
  a2();
  type("fysuc", "1e308");
  EXPECT_EQ(lbl("suclocfy"), "");
  EXPECT_EQ(lbl("suclocfx"), "900");
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].endsWith(" lbf).")) << texts()[0].toStdString();
  EXPECT_EQ(w->focusWidget(), kit::control<QWidget>(w, "fysuc"));
  EXPECT_EQ(lbl("suclocfy"), "");
  noHugeCopy();
  type("fysuc", "-700");
  EXPECT_EQ(lbl("suclocfy"), "-700");

  // Global axes, side suction, "+ Z": global FY lands in local FZ.
  click("Cmdclear");
  choose("Option2");
  choose("Option6");
  choose("Option8");
  type("fxsuc", "100");
  type("fysuc", "1e308");
  EXPECT_EQ(lbl("suclocfx"), "100");
  EXPECT_EQ(lbl("suclocfz"), "");
  type("sucnb", "4");
  type("disnb", "4");
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(lbl("suclocfz"), "");
  noHugeCopy();
  testkit::savePng(w, QStringLiteral("api610_refused_load_copy"));
  type("fysuc", "-50");
  EXPECT_EQ(lbl("suclocfz"), "-50");
}

// Loads typed longer than their boxes, in English units: taken, copied to
// the local axes and the results as numbers, each shown whole; the boxes,
// not being edited, show them from their sign and first digits.
TEST_F(PumpWindow, LongLoadsInEnglishUnitsAreTakenAndShownWholePictures) {
  open("eng");
  a2();
  const std::pair<const char*, const char*> typed[] = {{"fxsuc", "-1234.5678"}, {"mysuc", "-12345.678"},
                                                       {"fzdis", "650.00045"}};
  for (auto [n, t] : typed) type(n, t);
  click("Cmdcalc");
  EXPECT_TRUE(texts().empty());
  ASSERT_NE(outWin(), nullptr);
  EXPECT_EQ(lbl("suclocfx"), "-1234.5678");
  EXPECT_EQ(lbl("suclocmy"), "-12345.678");
  EXPECT_EQ(lbl("dislocfz"), "650.00045");
  EXPECT_EQ(out("lblfxs"), "-1234.5678");
  EXPECT_EQ(out("lblmys"), "-12345.678");
  w->grab();
  outWin()->grab();
  for (auto [n, t] : typed) {
    auto* f = kit::control<QLineEdit>(w, n);
    EXPECT_EQ(f->text(), t);
    EXPECT_TRUE(kit::shownCellText(f).startsWith(QString::fromLatin1(t).left(4))) << n;
  }
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(", ").toStdString();
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty())
      << testkit::cutOffLabels(outWin()).join(", ").toStdString();
  testkit::savePng(w, QStringLiteral("api610_long_loads_eng"));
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
  // A screen reader running meanwhile is told, once the user-allowables
  // window Execute clicked opens holds the focus, its explanation (with the
  // sizes it asks about) and then the note on the title lines Execute
  // showed; then, as the results show, the F.2 verdict and each nozzle's
  // note on its FY.
  testkit::ScreenReader reader(w);
  executeF2("5", "4");
  EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(),
            "A nozzle size has been entered for which allowable loads are not available in API 610. Please enter "
            "User Defined allowables agreed with the Equipment Vendor in the matrix below. Note that all values must "
            "be entered (and must be positive). Loads must be basic figures comparable with API 610 table 2-1A and "
            "2-1B. A factor will be applied to these loads (default = 2), as defined in the input, for all except "
            "in-line pump supported by pipe. Suction nominal size 5 (in). Discharge nominal size 4 (in). Title lines "
            "added before printing. Click on 'Print' to add.");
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
  // Of the two weighed against each other, the one typed last takes the
  // cursor: the OD typed after the wall.
  typeU("nssucod", "4.5");
  testkit::click(u->Command1);
  EXPECT_EQ(texts().back(), "Error - Suction nozzle equivalent WT. must be less than OD/2. ");
  EXPECT_EQ(u->focusWidget(), kit::control<QWidget>(u, "nssucod"));
  typeU("nssucwt", "0.237");
  testkit::click(u->Command1);
  EXPECT_EQ(reader.told().join(QLatin1Char('|')).toStdString(),
            "Nozzle loads are acceptable. Relative to the LOCAL axis, Suction Nozzle: Sign of FY is positive, thus "
            "the force is tensile at the nozzle. Discharge Nozzle: Relative to the LOCAL axis, Sign of FY is "
            "negative, thus the force is tensile at the nozzle.");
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

// A suction size outside the tables (NB 20 in.): Execute opens the
// "Non-Standard Nozzle" window, an alert whose explanation a screen reader
// says as it opens, never its title and a button alone. Opened by Space on
// Execute, its opening says it, and the note on the title lines Execute
// showed follows; opened by a click, the explanation is told, with that
// note, once the window holds the focus (kit/ui/messagewindow.h).
TEST_F(PumpWindow, NonStandardNozzleSaysItsExplanationAsItOpens) {
  const QString explanation = QStringLiteral(
      "A nozzle size has been entered for which allowable loads are not available in API 610. Please enter User "
      "Defined allowables agreed with the Equipment Vendor in the matrix below.");
  const QString note = QStringLiteral("Title lines added before printing. Click on 'Print' to add.");
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "Space on Execute" : "Execute clicked");
    open("eng");
    testkit::ScreenReader reader(w);
    choose("Option11");
    choose("Option1");
    for (auto [n, t] : {std::pair{"sucnb", "20"}, {"disnb", "4"}, {"fxsuc", "100"}, {"fxdis", "100"}, {"vecsucx", "-10"}})
      type(n, t);
    if (byKey) {
      w->Cmdcalc->setFocus();
      QTest::keyClick(w->Cmdcalc, Qt::Key_Space);
    } else {
      click("Cmdcalc");
    }
    auto* u = kit::Forms::find<apioutrange>();
    ASSERT_TRUE(u && u->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([u] { return u->isActiveWindow(); }));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(u)->role(), QAccessible::AlertMessage);
    const QString heard = kit::heardOnOpening(u).simplified();
    EXPECT_TRUE(heard.startsWith(QStringLiteral("Non-Standard Nozzle ") + explanation)) << heard.toStdString();
    const QString told = reader.told().join(QLatin1Char('|'));
    if (byKey) {
      EXPECT_EQ(told, note);
    } else {
      EXPECT_TRUE(told.startsWith(explanation)) << told.toStdString();
      EXPECT_TRUE(told.endsWith(note)) << told.toStdString();
    }
    TearDown();
  }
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

// The orientation group: its caption "Global Axis System:" ends before the
// inner group "Relative to Global Axis:", every caption there fits whole, and
// the cyan " Global Axis" stays readable while the group is disabled.
TEST_F(PumpWindow, OrientationCaptionsFitApartAndReadablePictures) {
  open("eng");
  ASSERT_FALSE(w->Frame6->isEnabled());
  const QPalette p = w->Label14->palette();
  EXPECT_GE(layoutcheck::contrast(p.color(QPalette::Disabled, QPalette::WindowText),
                                  p.color(QPalette::Disabled, QPalette::Window)),
            4.5);
  testkit::savePng(w->Frame6, "api610_orientation_disabled");
  // As drawn: dark text pixels on the cyan, disabled or not.
  const auto darkPixels = [&] {
    const QImage img = w->Label14->grab().toImage();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (qGray(img.pixel(x, y)) < 110) ++n;
    return n;
  };
  EXPECT_GT(darkPixels(), 20);
  const auto expectLayout = [&] {
    for (QWidget* c : std::initializer_list<QWidget*>{w->Label41, w->Label14, w->Frame7, w->Label16, w->Option6,
                                                      w->Option7})
      EXPECT_TRUE(layoutcheck::fits(c));
    for (QWidget* c : std::initializer_list<QWidget*>{w->Label41, w->Picture1, w->Label14})
      EXPECT_TRUE(layoutcheck::apart(c, w->Frame7));
  };
  expectLayout();
  choose("Option3");
  ASSERT_TRUE(w->Frame6->isEnabled());
  EXPECT_GT(darkPixels(), 20);
  expectLayout();
  // In-line pumps name the suction nozzle's axis instead of the shaft.
  choose("Option5");
  EXPECT_EQ(w->Label16->text(), " Suction Nozz. Axis is:");
  expectLayout();
  testkit::savePng(w->Frame6, "api610_orientation_inline");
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

namespace {

// The user-allowables window by nozzle and arrangement: which groups show,
// where the buttons stand and how high the window is (twips).
struct OutrangeCase {
  const char* what;
  const char* arrangement;
  const char* sucnb;
  const char* disnb;
  bool suc, dis, pipe;
  double buttonsTop, height, disTop;
};

class OutrangeLayout : public PumpWindow, public testing::WithParamInterface<OutrangeCase> {};

TEST_P(OutrangeLayout, GroupsButtonsAndHeightWithPictures) {
  const OutrangeCase c = GetParam();
  open("eng");
  executeSizes(c.arrangement, c.sucnb, c.disnb);
  auto* u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  ASSERT_TRUE(u->isVisible());
  EXPECT_EQ(u->Frsuc->isVisibleTo(u), c.suc);
  EXPECT_EQ(u->Frdis->isVisibleTo(u), c.dis);
  EXPECT_EQ(u->Frame1->isVisibleTo(u), c.pipe);
  EXPECT_EQ(u->height(), kit::twipsToPixelsY(c.height));
  EXPECT_EQ(u->Command1->y(), kit::twipsToPixelsY(c.buttonsTop));
  EXPECT_EQ(u->Command2->y(), kit::twipsToPixelsY(c.buttonsTop));
  if (c.dis) EXPECT_EQ(u->Frdis->y(), kit::twipsToPixelsY(c.disTop));
  // Every group shown lies above the buttons; the buttons inside the window.
  for (QWidget* g : {static_cast<QWidget*>(u->Frsuc), static_cast<QWidget*>(u->Frdis),
                     static_cast<QWidget*>(u->Frame1)})
    if (g->isVisibleTo(u)) EXPECT_LE(g->geometry().bottom(), u->Command1->y()) << g->objectName().toStdString();
  EXPECT_LE(u->Command1->geometry().bottom(), u->height());
  EXPECT_EQ(testkit::unreadableCaptions(u), QStringList{});
  std::string name = c.what;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  testkit::savePng(u, QStringLiteral("api610_apioutrange_%1").arg(QString::fromStdString(name)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OutrangeLayout,
    testing::Values(OutrangeCase{"both", "Option1", "5", "3.5", true, true, false, 4800, 5685, 3840},
                    OutrangeCase{"suction", "Option1", "5", "4", true, false, false, 3840, 4740, 0},
                    OutrangeCase{"discharge", "Option2", "6", "5", false, true, false, 3840, 4740, 2880},
                    OutrangeCase{"pipe borne", "Option5", "5", "5", true, true, true, 6120, 6780, 3840}),
    [](const testing::TestParamInfo<OutrangeCase>& i) {
      std::string s = i.param.what;
      for (char& ch : s)
        if (ch == ' ') ch = '_';
      return s;
    });

// A refused OK keeps the entries as typed in the window and in the transfer
// labels; after Cancel the next Execute reopens with those texts, not
// reformatted.
TEST_F(PumpWindow, UserAllowablesStayAsTyped) {
  open("eng");
  executeSizes("Option1", "5", "4");
  auto* u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  const char* typed[8] = {"05000", "5000.50", "5000.0", "0", "2000.", "1200", ".5", "3000"};
  for (int i = 0; i < 8; ++i) testkit::type(u->fields[i], QString::fromLatin1(typed[i]));
  testkit::click(u->Command1);
  EXPECT_EQ(texts().back(), "Error - A suction allowable force is negative or zero");
  EXPECT_TRUE(u->isVisible());
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(u->fields[i]->text(), QString::fromLatin1(typed[i])) << i;
    EXPECT_EQ(w->transfer[i]->text(), QString::fromLatin1(typed[i])) << i;
  }
  testkit::type(u->fields[3], QStringLiteral("4000"));
  testkit::click(u->Command2);  // Cancel: the labels keep what the refused OK wrote
  EXPECT_EQ(w->transfer[3]->text(), "0");
  click("Cmdcalc");
  u = kit::Forms::find<apioutrange>();
  ASSERT_NE(u, nullptr);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(u->fields[i]->text(), QString::fromLatin1(typed[i])) << i;
}

// Allowables typed for a nozzle Table 5 lacks (a 7 in. suction) stand for
// the case whatever closes their window before OK: a resize of the pump
// window as an input change, so the next Execute offers them again.
TEST_F(PumpWindow, UserAllowablesOutliveAResizeAsAnInputChange) {
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"a resize", [this] { w->resize(w->width() + 40, w->height() + 20); }},
      {"an input change", [this] { type("fxsuc", "150"); }},
  };
  for (const auto& [what, close] : closings) {
    SCOPED_TRACE(what);
    open("eng");
    executeSizes("Option1", "7", "4");
    auto* u = kit::Forms::find<apioutrange>();
    ASSERT_TRUE(u && u->isVisible());
    testkit::type(u->fields[0], QStringLiteral("1234"));
    testkit::type(u->fields[1], QStringLiteral("2345"));
    close();
    ASSERT_FALSE(kit::Forms::find<apioutrange>() && kit::Forms::find<apioutrange>()->isVisible());
    click("Cmdcalc");
    u = kit::Forms::find<apioutrange>();
    ASSERT_TRUE(u && u->isVisible());
    EXPECT_EQ(u->fields[0]->text(), "1234");
    EXPECT_EQ(u->fields[1]->text(), "2345");
    TearDown();
  }
}

// The results window arranges itself from the input window each time it is
// activated; a change of units or arrangement takes the results away (they
// would stand under the other system's captions) and Print with them.
TEST_F(PumpWindow, ResultsArrangeOnEveryActivation) {
  open("si");
  executeF2("4", "4");
  ASSERT_NE(outWin(), nullptr);
  auto frame = [](const char* n) { return kit::control<QWidget>(outWin(), n); };
  auto arrangedForF2 = [&] {
    EXPECT_TRUE(frame("Frame4")->isVisibleTo(outWin()));
    EXPECT_EQ(frame("Frame4")->pos(), QPoint(kit::twipsToPixelsX(120), kit::twipsToPixelsY(3600)));
    for (const char* n : {"Frame1", "Frame2", "Frame3"}) EXPECT_FALSE(frame(n)->isVisibleTo(outWin())) << n;
    EXPECT_EQ(out("Label68"), "MPa.");
    EXPECT_EQ(out("Label65"), "in.");
  };
  arrangedForF2();
  testkit::activate(w);
  testkit::activate(outWin());
  arrangedForF2();
  testkit::click(kit::control<QPushButton>(outWin(), "Command1"));  // Continue
  EXPECT_FALSE(outWin()->isVisible());

  // Units changed with the results loaded: they go, Print with them.
  click("Cmdcalc");
  ASSERT_TRUE(outWin()->isVisible()) << (texts().empty() ? QString() : texts().back()).toStdString();
  EXPECT_TRUE(w->Command1->isEnabled());
  choose("Opteng");
  EXPECT_FALSE(outWin()->isVisible());
  EXPECT_EQ(out("sigs"), "");
  EXPECT_FALSE(w->Command1->isEnabled());

  // The next run, another arrangement, the window still loaded: F.1.2 groups.
  click("Cmdclear");
  a2();
  type("apifac", "2.00");  // the pipe-borne pump had set it to 0
  click("Cmdcalc");
  ASSERT_TRUE(outWin()->isVisible()) << (texts().empty() ? QString() : texts().back()).toStdString();
  for (const char* n : {"Frame1", "Frame2", "Frame3"}) EXPECT_TRUE(frame(n)->isVisibleTo(outWin())) << n;
  EXPECT_FALSE(frame("Frame4")->isVisibleTo(outWin()));
  EXPECT_EQ(out("Label18"), "lbf.");
  EXPECT_EQ(out("Label11"), "Table 5 Allowable x");
  testkit::activate(w);
  testkit::activate(outWin());
  EXPECT_FALSE(frame("Frame4")->isVisibleTo(outWin()));
  EXPECT_EQ(out("Label18"), "lbf.");
  choose("Option2");
  EXPECT_FALSE(outWin()->isVisible());
}

}  // namespace

namespace {

// Loads, vectors, sizes and the factor held to their bands through Execute:
// the message names the field, the cursor goes to it, no results show.
TEST_F(PumpWindow, OutOfBandEntriesAreRefusedWithNoResults) {
  struct Case {
    const char* field;
    const char* value;
    const char* band;
  };
  const Case cases[] = {
      {"fxsuc", "300000000", " lbf)."},
      {"mzdis", "800000000", " lbf.ft)."},
      {"vecsucx", "50000", "(-1181.1 <= value <= 1181.1 in.)."},
      {"apifac", "20", "(0.3 <= value <= 5)."},
  };
  open("eng");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    a2();
    click("Cmdcalc");
    ASSERT_TRUE(outWin() && outWin()->isVisible());
    type(c.field, c.value);
    // The entry takes the verdicts away at once.
    EXPECT_FALSE(outWin()->isVisible());
    testkit::resetMessages();
    click("Cmdcalc");
    ASSERT_EQ(texts().size(), 1u);
    EXPECT_TRUE(texts()[0].endsWith(QString::fromLatin1(c.band))) << texts()[0].toStdString();
    EXPECT_EQ(w->focusWidget(), kit::control<QWidget>(w, c.field));
    EXPECT_FALSE(outWin()->isVisible());
    click("Cmdclear");
  }
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

// The slips of golden A2 (English) and of the same pump in SI: every numeric
// field at a tenth, ten times and a thousand times its worked value.
std::vector<testkit::SlipRow> pumpSlipRows() {
  using namespace testkit;
  constexpr unsigned kAll = kTenth | kTenTimes | kThousandTimes;
  // Loads x1000 (about 1e6 N and N.m): real only on a large nozzle, but
  // the band serves every nozzle to 200 in.
  const char* const big = "x1000: a large pump's or machine's nozzle";
  std::vector<SlipRow> rows = {
      {"sucnb", kTenTimes, "60 in.: large vertical pumps; 0.6 in. is below NPS 1", "Suction nozzle size"},
      {"disnb", kTenTimes, "40 in.; 0.4 in. is below NPS 1", "Discharge nozzle size"},
      {"vecsucx", kTenth | kTenTimes, "1 in., 100 in. (2.5 m); no pump is 254 m long"},
      {"vecdisy", kTenth | kTenTimes, "0.4 in., 40 in.; no pump is 100 m long"},
      {"vecdisz", kTenth | kTenTimes, "1.5 in., 150 in.; no pump is 381 m long"},
      {"apifac", kNowhere, "Fn 0.3 to 5: Table 5's 1, Annex F's 2, owners' agreements near 3", "API factor Fn"},
  };
  for (const char* f : {"fxsuc", "fysuc", "fzsuc", "mxsuc", "mysuc", "mzsuc", "fxdis", "fydis", "fzdis", "mxdis",
                        "mydis", "mzdis"})
    rows.push_back({f, kAll, big});
  return rows;
}

TEST_F(PumpWindow, SlipsOfTheEnglishCaseAreRefusedWhereNoRealDesignLies) {
  open("eng");
  const auto rows = pumpSlipRows();
  const auto typeWorked = [this] {
    a2();
    type("apifac", "2.00");
  };
  testkit::checkSlips({w, false, typeWorked, [this] { click("Cmdcalc"); }}, rows);
}

TEST_F(PumpWindow, SlipsOfTheSiCaseAreRefusedWhereNoRealDesignLies) {
  open("si");
  // A2's pump in SI: the sizes stay in inches.
  const auto typeSi = [this] {
    choose("Optsi");
    choose("Option11");
    choose("Option1");
    type("sucnb", "6");
    type("disnb", "4");
    const std::pair<const char*, const char*> v[] = {
        {"vecsucx", "-254"}, {"fxsuc", "4003"}, {"fysuc", "-3114"}, {"fzsuc", "2669"}, {"mxsuc", "2712"},
        {"mysuc", "-1627"}, {"mzsuc", "2034"}, {"vecdisy", "101.6"}, {"vecdisz", "-381"}, {"fxdis", "2224"},
        {"fydis", "1779"}, {"fzdis", "-2891"}, {"mxdis", "2034"}, {"mydis", "1085"}, {"mzdis", "-1491"}};
    for (auto [n, t] : v) type(n, t);
    type("apifac", "2.00");
  };
  const auto rows = pumpSlipRows();
  testkit::checkSlips({w, true, typeSi, [this] { click("Cmdcalc"); }}, rows);
}

// The bands still take the real extremes: NPS 1 and NPS 60 nozzles, Fn 0.5
// and 3, a pump centre 15 m away, loads of 1e7 N and N.m.
TEST_F(PumpWindow, RealExtremesOfTheNozzleBandsAreTaken) {
  struct Extreme {
    const char* field;
    const char* value;
  };
  const Extreme taken[] = {{"sucnb", "1"},       {"disnb", "60"},       {"apifac", "0.5"},
                           {"apifac", "3"},      {"vecsucx", "-15000"}, {"fxsuc", "10000000"},
                           {"mzdis", "-10000000"}};
  open("si");
  choose("Option11");
  choose("Option1");
  for (const Extreme& e : taken) {
    SCOPED_TRACE(std::string(e.field) + " " + e.value);
    type(e.field, e.value);
    EXPECT_FALSE(kit::checkFieldRange(kit::control<QLineEdit>(w, e.field), true).has_value());
  }
}

}  // namespace

// The suction nozzle's principal stress of the F.2 case past its 41 MPa by
// the least the typed loads can put it (the loads scaled to 41 MPa, then FY
// stepped a double at a time) and by 7e-6 MPa: it reads one unit of the last
// decimal its cell holds past "41.0...", never " 41." beside "41.00".
TEST_F(PumpWindow, APrincipalStressAHairOverItsAllowableReadsOverIt) {
  open("si");
  executeF2("4", "4");
  ASSERT_NE(outWin(), nullptr);
  const double base = w->lastResult().ps[0].sp;  // FY 1000, MX 1000, MY 500 N, N.m
  const auto run = [&](double k, double fy) {
    for (auto [n, v] : {std::pair{"fysuc", fy}, std::pair{"mxsuc", 1000 * k}, std::pair{"mysuc", 500 * k}})
      testkit::type(kit::control<QLineEdit>(w, n), QString::number(v, 'g', 17));
    click("Cmdcalc");
    return w->lastResult().ps[0];
  };
  for (double excess : {0.0, 7e-6}) {
    SCOPED_TRACE(excess);
    const double k = (41 + excess) / base;
    double fy = 1000 * k;
    api610::PrincipalStress p = run(k, fy);
    for (int i = 0; i < 200 && !(p.sp > 41 + excess); ++i) p = run(k, fy = std::nextafter(fy, 1e300));
    ASSERT_FALSE(p.pass);
    ASSERT_LT(p.sp - 41, excess + 1e-12);
    EXPECT_EQ(out("pstrs"), excess == 0 ? " 41.0000000001" : " 41.00001");
    EXPECT_EQ(out("Label59"), excess == 0 ? "41.000000000" : "41.0000");
    EXPECT_EQ(out("Label73"), api610::kExceeded);
    EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
  }
}

// A discharge FX a hair over its allowable (2 x 160 lbf = 1423.36 N): the
// allowable shows the digits the failure is read in, in the window and the
// report ("1423.4" beside a load of 1423.37 read as a pass).
TEST_F(PumpWindow, AnAllowableAHairUnderItsLoadShowsTheDigitsThatFailIt) {
  open("si");
  choose("Option11");
  choose("Option1");
  type("sucnb", "2");
  type("disnb", "2");
  type("fxsuc", "100");
  type("fxdis", "1423.37");
  type("vecsucx", "-10");
  click("Cmdcalc");
  ASSERT_NE(outWin(), nullptr);
  EXPECT_EQ(out("lblfxd"), "1423.37");
  EXPECT_EQ(out("fxalld"), " 1423.36");
  EXPECT_EQ(outColour("lblfxd"), 0xFF0000);
  EXPECT_EQ(out("Label26"), "Failed to comply with API 610 Para F1. ");
  outWin()->grab();
  EXPECT_TRUE(testkit::cutOffLabels(outWin()).isEmpty()) << testkit::cutOffLabels(outWin()).join(", ").toStdString();
}
