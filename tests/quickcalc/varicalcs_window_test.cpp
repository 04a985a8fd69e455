// The quick-calculation menu: launched from the main menu, its units push
// reaching every quick window (the lookup's option chosen with its captions),
// the buttons, the calculator placement and the close cascade.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/formmain.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "quickcalc/qcalcexp.h"
#include "quickcalc/varicalcs.h"
#include "testkit.h"

namespace {

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The two pointers start null for each test. launch() sets both, while a test that must prepare
// the main menu first sets menu itself and may leave w null.
class VaricalcsWindow : public testing::Test {
 protected:
  // Launched as a user does: the main menu's quick-calculation button.
  Varicalcs* launch(const char* units) {
    // The units go in before the click, because loading the quick menu pushes the main menu's
    // units on to the quick windows.
    menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->show();
    testkit::click(kit::control<QWidget>(menu, "Command23"));
    // Looked up rather than created here, so a button that opened nothing shows up as a null w.
    w = kit::Forms::find<Varicalcs>();
    return w;
  }
  // Reads the unit caption of the flange window, which may be loaded but hidden. Call it only
  // after a push has loaded that window.
  static QString flgUnits() {
    return kit::control<QLabel>(kit::Forms::find(QStringLiteral("qcalcflg")), "Label19")->text();
  }
  formmain* menu = nullptr;
  Varicalcs* w = nullptr;
};

TEST_F(VaricalcsWindow, LoadingPushesTheMenuUnitsIntoEveryQuickWindowWithPictures) {
  launch("si");
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Various Quick Calculations");
  EXPECT_TRUE(w->Optsi->value());
  EXPECT_FALSE(w->Opteng->value());
  // At 15 twips to the pixel, 500 twips is 33.3 pixels, so a window placed on whole pixels cannot
  // match exactly.
  EXPECT_NEAR(w->leftTwips(), menu->leftTwips() + 500, 15);  // one pixel
  EXPECT_NEAR(w->topTwips(), menu->topTwips() + 500, 15);
  // Loaded by the push, hidden.
  auto* exp = kit::Forms::find<qcalcexp>();
  ASSERT_NE(exp, nullptr);
  EXPECT_FALSE(exp->isVisible());
  EXPECT_TRUE(exp->Optsi->value());
  EXPECT_EQ(exp->Label5->text(), "Deg. C.");
  EXPECT_EQ(flgUnits(), "N.m.");
  testkit::savePng(w, "varicalcs_si");
}

TEST_F(VaricalcsWindow, PushChoosesTheLookupsOptionSoCaptionsAndConversionAgree) {
  // The lookup was left in SI; the push to English must also make it convert as F.
  menu = app::mainMenu();
  menu->setUnits("si");
  // Loaded before the quick menu, so the push has to change a window that already exists and
  // already holds SI.
  auto* exp = kit::form<qcalcexp>();
  ASSERT_TRUE(exp->Optsi->value());
  launch("si");
  testkit::click(w->Opteng);
  EXPECT_TRUE(exp->Opteng->value());
  EXPECT_FALSE(exp->Optsi->value());
  EXPECT_EQ(exp->Label5->text(), "Deg. F.");
  EXPECT_EQ(flgUnits(), "lb.ft.");
  exp->show();
  testkit::type(exp->basetemp, "70");
  testkit::type(exp->destemp, "500");
  testkit::clickRow(exp->matlist, 0);
  testkit::click(exp->Execute);
  EXPECT_EQ(exp->linexp->text(), "3.0167e-3");  // looked up as 500 F, not 500 C
  // Back to SI: the lookup follows, its entries converted (500 F is 260 C)
  // and its expansion cleared.
  testkit::click(w->Optsi);
  EXPECT_TRUE(exp->Optsi->value());
  EXPECT_EQ(exp->Label14->text(), "per deg. C.");
  // (500 - 32) x 5/9 = 260 exactly, so the converted text carries no decimals.
  EXPECT_EQ(exp->destemp->text(), "260");
  EXPECT_EQ(exp->linexp->text(), "0.0");
}

// The main menu says English, so the SI captions can come only from the handler called directly:
// its push must outlast the units taken on loading.
TEST_F(VaricalcsWindow, PipeLoopPushOnAnUnloadedMenuEndsInSi) {
  menu = app::mainMenu();
  menu->setUnits("eng");
  kit::form<Varicalcs>()->Optsi_Click();
  auto* exp = kit::Forms::find<qcalcexp>();
  ASSERT_NE(exp, nullptr);
  EXPECT_TRUE(exp->Optsi->value());
  EXPECT_EQ(exp->Label8->text(), "mm. per 100m.");
  EXPECT_EQ(flgUnits(), "N.m.");
}

TEST_F(VaricalcsWindow, ButtonsOpenTheirWindows) {
  launch("eng");
  testkit::click(w->Command4);
  ASSERT_TRUE(kit::Forms::isLoaded("qcalcinter"));
  EXPECT_TRUE(kit::Forms::find("qcalcinter")->isVisible());
  testkit::click(w->Command7);
  kit::Form* flg = kit::Forms::find("qcalcflg");
  ASSERT_NE(flg, nullptr);
  EXPECT_TRUE(flg->isVisible());
  // The flange window keeps the name of its opener in this label.
  EXPECT_EQ(kit::control<QLabel>(flg, "source")->text(), "varicalcs");
  for (QPushButton* b : {w->Command2, w->Command3, w->Command6}) {
    testkit::click(b);
  }
  // Checked after all three clicks, so a window that vanished when the next one opened would fail
  // here.
  for (const char* n : {"qcalcskirt", "qcalcslug", "qcalcelong"}) {
    ASSERT_TRUE(kit::Forms::isLoaded(n)) << n;
    EXPECT_TRUE(kit::Forms::find(n)->isVisible()) << n;
  }
}

TEST_F(VaricalcsWindow, CalculatorSitsAThousandTwipsInAndStaysWhenShown) {
  launch("eng");
  testkit::click(w->Command1);
  kit::Form* calc = kit::Forms::find("Calculator");
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->isVisible());
  EXPECT_NEAR(calc->leftTwips(), w->leftTwips() + 1000, 15);
  EXPECT_NEAR(calc->topTwips(), w->topTwips() + 1000, 15);
  // A move of 600 twips is 40 pixels, far beyond the tolerance below, so a second click that
  // placed the window again would be caught.
  calc->setLeftTwips(calc->leftTwips() + 600);
  // Read back rather than computed, since the position may have been rounded to a pixel.
  const double left = calc->leftTwips();
  testkit::click(w->Command1);
  EXPECT_NEAR(calc->leftTwips(), left, 15);
}

TEST_F(VaricalcsWindow, ClosingUnloadsTheFamilyAndFreesTheMenu) {
  launch("eng");
  // These two clicks load windows that the units push is not relied on to load, so the close is
  // tested on opened and pushed windows alike.
  testkit::click(w->Command4);
  testkit::click(w->Command1);
  EXPECT_EQ(menu->runningModule(), "Varicalcs");
  w->close();
  // Deferred deletions must run before the windows are looked for.
  testkit::flushDeletes();
  for (const char* n : {"Varicalcs", "qcalcinter", "qcalcexp", "qcalcflg", "Calculator"})
    EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
  EXPECT_EQ(menu->runningModule(), "");
}

TEST_F(VaricalcsWindow, UnloadedHiddenByAnotherModuleLeavesTheMenuHeld) {
  menu = app::mainMenu();
  // Sets the main menu up as held by another module before the quick menu loads, hidden.
  menu->holdallbuttons();
  menu->setExpfrom("jacket");
  kit::form<Varicalcs>();
  kit::Forms::unload(QStringLiteral("Varicalcs"));
  // The cascade still takes the lookup down, but the other module's mark on the main menu must
  // survive it, unlike the running module emptied by an ordinary close.
  EXPECT_FALSE(kit::Forms::isLoaded("qcalcexp"));
  EXPECT_EQ(menu->expfrom(), "jacket");
}

}  // namespace
