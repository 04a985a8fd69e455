// The flange window driven by keys alone: the set-up panel takes the focus
// and gives it back, and a design basis button that locks itself hands the
// focus on to the next control in order.
#include "flange_fixture.h"

#include <QMap>
#include <QTest>

namespace {

class FlangeKeys : public FlangeWindow {
 protected:
  QString focused() const { return w->focusWidget() ? w->focusWidget()->objectName() : QStringLiteral("(nothing)"); }
  bool tabTo(const char* name) { return testkit::tabTo(w, name); }
  // The controls Tab reaches from the focus, n times, by name.
  QString tabs(int n, Qt::Key key = Qt::Key_Tab) {
    QStringList out;
    for (int i = 0; i < n; ++i) {
      testkit::pressKey(w, key);
      out << focused();
    }
    return out.join(QLatin1Char(' '));
  }
  QMap<QString, Qt::FocusPolicy> policies() const {
    QMap<QString, Qt::FocusPolicy> m;
    for (QWidget* x : w->findChildren<QWidget*>())
      if (!x->objectName().isEmpty()) m.insert(x->objectName(), x->focusPolicy());
    return m;
  }
  // A standard weld neck, raised face, its cells open, the picker closed.
  void openStandardCase() {
    open("eng");
    takeStandardNps4();
    kit::Forms::unload(QStringLiteral("flangeb165"));
    choose("Optwn");
    choose("Optrfflat");
    w->show();
    testkit::activate(w);
  }
};

// The cells whose prompts the set-up panel lies over (L down to E. cold).
constexpr const char* kUnderPanel[] = {"Textl", "Texth", "Textt", "Textrf", "Textca", "Texte", "Textec"};

TEST_F(FlangeKeys, SetUpPanelHoldsTheFocusUntilItsOkPictures) {
  openStandardCase();
  const auto before = policies();
  ASSERT_TRUE(tabTo("Commandsetup"));
  testkit::pressKey(w, Qt::Key_Space);
  ASSERT_TRUE(shown("Frame8"));
  EXPECT_EQ(focused(), "Checkbsc");
  testkit::savePng(w, QStringLiteral("flange_setup_panel_focused"));
  // Round its three check boxes and OK, both ways; nothing else comes up.
  EXPECT_EQ(tabs(5), "Checkext Checklockstd Command2 Checkbsc Checkext");
  EXPECT_EQ(tabs(3, Qt::Key_Backtab), "Checkbsc Command2 Checklockstd");
  for (const char* c : kUnderPanel) EXPECT_FALSE(cell(c)->focusPolicy() & Qt::TabFocus) << c;
  // Space on a box ticks it and leaves the focus there.
  testkit::pressKey(w, Qt::Key_Backtab);
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_EQ(w->checkBox(QStringLiteral("Checkext"))->value(), 0);
  EXPECT_EQ(focused(), "Checkext");
  ASSERT_TRUE(tabTo("Command2"));

  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_FALSE(shown("Frame8"));
  EXPECT_EQ(focused(), "Commandsetup");
  EXPECT_EQ(policies(), before);
  // A round of the window reaches the cells again, those open to typing.
  const QStringList round = tabs(80).split(QLatin1Char(' '));
  for (const char* c : kUnderPanel)
    if (cell(c)->isEnabled()) EXPECT_TRUE(round.contains(QLatin1String(c))) << c;
  EXPECT_FALSE(round.contains(QStringLiteral("Checkbsc")));
}

TEST_F(FlangeKeys, SetUpPanelOfASlipOnPassesOverItsLockedBox) {
  open("eng");
  click("Commuser");
  choose("Optso");
  choose("Optrfflat");
  w->show();
  testkit::activate(w);
  ASSERT_TRUE(tabTo("Commandsetup"));
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_EQ(focused(), "Checkbsc");
  // The slip-on locks "Lock geometry cells": Tab passes over it.
  EXPECT_EQ(tabs(3), "Checkext Command2 Checkbsc");
  ASSERT_TRUE(tabTo("Command2"));
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_EQ(focused(), "Commandsetup");
  EXPECT_TRUE(tabTo("Textca"));
}

// "Standard" and "User Design" lock the design basis frame they sit in: the
// focus goes on to the next control in order, the chosen analysis code.
class DesignBasisByKeys : public FlangeKeys, public testing::WithParamInterface<const char*> {};

TEST_P(DesignBasisByKeys, FocusGoesOnToTheAnalysisCode) {
  open("eng");
  w->show();
  testkit::activate(w);
  ASSERT_TRUE(tabTo(GetParam()));
  testkit::pressKey(w, Qt::Key_Space);
  EXPECT_TRUE(locked("Frame7"));
  EXPECT_EQ(focused(), "Optasme");
  QWidget* now = w->focusWidget();
  ASSERT_NE(now, nullptr);
  EXPECT_TRUE(now->isVisible() && now->isEnabled());
  // The next Tab carries on from there: the flange type the step opened.
  testkit::pressKey(w, Qt::Key_Tab);
  EXPECT_EQ(focused(), "Optwn");
  kit::Forms::unload(QStringLiteral("flangeb165"));
}

INSTANTIATE_TEST_SUITE_P(Flange, DesignBasisByKeys, testing::Values("Commuser", "Commstd"));

}  // namespace
