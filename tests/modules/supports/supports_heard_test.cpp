// The support window as a screen reader reads it: the two "Mill Tolerance:"
// fields apart, and each result heard as its prompt, its number and its
// unit in its name (what the screen reader speaks), before and after Execute
// and after Clear; every trunnion result in either unit system heard with
// the unit its row or its group's heading shows, once.
#include <QAccessible>
#include <QGroupBox>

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
  // Clear closes the results: the value leaves the screen.
  press("Cmdclear");
  EXPECT_FALSE(scp->isVisible());
  testkit::expectHeardAndLegible();
}

// Each trunnion value and the label showing its unit: beside it, or once
// after the heading of its group ("Dimensions: (in.)" over R, r and Tc).
const std::pair<const char*, const char*> kTrunnionUnits[] = {
    {"piper", "Label61"},   {"trunr", "Label61"},    {"corrpip", "Label61"}, {"calcscp", "Label63"},
    {"calcslp", "Label63"}, {"calcffl", "Label62"},  {"calcffc", "Label62"}, {"calcffa", "Label62"},
    {"calcsl", "Label64"},  {"calcsc", "Label64"},   {"calcsa", "Label64"},  {"slcom", "Label70"},
    {"sccom", "Label71"},   {"salcom", "Label74"},   {"shforce", "Label86"}, {"secmod", "Label87"},
    {"trstr", "Label88"},   {"trallw", "Label89"},   {"sharea", "Label90"},  {"shstr", "Label91"},
    {"shrallw", "Label92"}, {"weldmod", "Label165"}, {"weldstr", "Label167"}, {"trarea", "Label169"},
    {"traxial", "Label171"}, {"trtotal", "Label173"}};

TEST_F(SupportWindow, EveryTrunnionResultIsHeardWithTheUnitShownForIt) {
  open("si");
  for (const bool si : {true, false}) {
    SCOPED_TRACE(si ? "SI" : "English");
    if (!si) choose("Opteng");
    enter(si ? trunnionSi() : trunnionEng());
    press("Cmdcalc");
    ASSERT_TRUE(testkit::messages().empty());
    for (const char* button : {"Cmdglobal", "Cmdlocal"}) {
      QStringList checked;
      for (const auto& [value, unit] : kTrunnionUnits) {
        auto* v = kit::control<QLabel>(w, value);
        if (!v->isVisible()) continue;
        QString shown = kit::control<QLabel>(w, unit)->text().simplified();
        if (shown.startsWith(QLatin1Char('('))) shown = shown.mid(1, shown.size() - 2);
        const QString heard = heardName(v);
        EXPECT_TRUE(heard.contains(v->text().simplified() + QLatin1Char(' ') + shown)) << value << ": " << heard.toStdString();
        EXPECT_EQ(heard.count(shown), 1) << value << ": " << heard.toStdString();
        checked << QString::fromLatin1(value);
      }
      // No value of the frame shown is left out of the table.
      for (const char* frame : {"Framelocal", "Frameglobal"})
        for (QLabel* l : kit::control<QGroupBox>(w, frame)->findChildren<QLabel*>())
          if (l->isVisible() && kit::showsValue(l)) EXPECT_TRUE(checked.contains(l->objectName())) << l->objectName().toStdString();
      EXPECT_FALSE(checked.isEmpty());
      press(button);
    }
  }
}

}  // namespace
