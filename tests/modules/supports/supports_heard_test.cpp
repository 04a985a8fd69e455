// The support window as a screen reader reads it: the two "Mill Tolerance:"
// fields apart, and each result heard as its prompt, its number and its
// unit in its name (what the screen reader speaks), before and after Execute
// and after Clear.
#include <QAccessible>

#include "kit/ui/accessible.h"
#include "supports_fixture.h"

namespace {

QString heardName(QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); }

TEST_F(SupportWindow, TwoMillTolerancesAndEveryResultAreHeardAsShownPictures) {
  open("si");
  EXPECT_EQ(heardName(box("pipemt")), "Mill Tolerance:");
  EXPECT_EQ(heardName(box("trunmt")), "Trunnion Data Mill Tolerance:");
  auto* unit = kit::control<QLabel>(w, "Label15");
  EXPECT_EQ(heardName(unit), "mm.");
  enter(trunnionSi());
  press("Cmdcalc");
  ASSERT_TRUE(testkit::messages().empty());
  // Every result label in the window reads its value, its prompt in its name.
  int values = 0;
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
    EXPECT_TRUE(kit::heardText(l).simplified().contains(l->text().simplified()))
        << l->objectName().toStdString() << " heard as " << kit::heardText(l).toStdString();
    if (kit::showsValue(l) && heardName(l).size() > l->text().simplified().size()) ++values;
  }
  EXPECT_GT(values, 0);
  auto* scp = kit::control<QLabel>(w, "calcscp");
  EXPECT_EQ(heardName(scp), "SCP = P.R/(Tc-Tr) SCP 35.14 MPa.");
  testkit::savePng(w, QStringLiteral("supports_heard_trunnion"));
  testkit::expectHeardAndLegible();
  // Clear: the value goes, the prompt stays beside what is shown.
  press("Cmdclear");
  EXPECT_EQ(heardName(scp), "SCP = P.R/(Tc-Tr) SCP " + scp->text().trimmed() + " MPa.");
  testkit::expectHeardAndLegible();
}

}  // namespace
