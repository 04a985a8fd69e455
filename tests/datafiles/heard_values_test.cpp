// A result value as a screen reader speaks it through QAccessible, from its
// name (never its description): what it is (prompt, or row caption and column
// heading), the value as shown and its unit, in a flange results window, the
// SIF window and the valve window after a worked case.
#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/formmain.h"
#include "app/modulemanifest.h"
#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/forms.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/sif_window.h"
#include "tables/standard/valvedims.h"
#include "testkit.h"

namespace {

// The name says what the value is, the value as shown and its unit; the
// description, which a screen reader does not speak, repeats nothing.
void expectHeard(QWidget* window, const char* label, const QString& said) {
  SCOPED_TRACE(label);
  QLabel* l = kit::control<QLabel>(window, label);
  ASSERT_NE(l, nullptr);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), said);
  EXPECT_EQ(kit::heardText(l).toStdString(), said.toStdString());
  EXPECT_EQ(a->text(QAccessible::Description), QString());
}

class HeardValues : public ::testing::Test {
 protected:
  void TearDown() override {
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
  // The PD 5500 case in English units read and executed: its results window.
  static kit::Form* executedFlangeCase() {
    const app::DataFileSpec* flg = app::findDataFile(QStringLiteral("flg"));
    EXPECT_NE(flg, nullptr);
    if (!flg) return nullptr;
    kit::Form* f = kit::Forms::load(QString::fromLatin1(flg->window));
    f->show();
    EXPECT_EQ(datafiles::loadRecord(*datafiles::findRecord(QStringLiteral("flg")),
                                    QStringLiteral(KARVELL_TEST_DATA "/english_pd5500_rf_pw.flg")),
              QString());
    for (QPushButton* b : f->findChildren<QPushButton*>())
      if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Execute")))
        testkit::click(b);
    kit::Form* out = kit::Forms::find(QStringLiteral("asmeout1"));
    EXPECT_TRUE(out && out->isVisible());
    return out && out->isVisible() ? out : nullptr;
  }
};

// The PD 5500 case in English units: a hub stress in the stress table, a
// gasket width beside its prompt, the moment after its unit changed. Its
// -300 lbf outweighs its 12.5 lb.ft (Pe -7.95 psi): the operating moment is
// the pressure's, 285 psi (tests/flange/hand/cases.py: Mo 18069.34 lb.in.).
TEST_F(HeardValues, AFlangeResultByItsRowColumnAndUnit) {
  kit::Form* out = executedFlangeCase();
  ASSERT_NE(out, nullptr);
  expectHeard(out, "lblshatm", QStringLiteral("Hub Stress Bolt-up 14365.51 psi"));
  expectHeard(out, "Label64", QStringLiteral("Hub Stress Bolt-up %Allw. 47.9"));
  expectHeard(out, "lblb0gas", QStringLiteral("b0 .4225 in."));
  expectHeard(out, "lblmop", QStringLiteral("M.op 1.80693 e+4 lb.in."));
}

// The intermediate data of the same case, opened from the results: each
// group of arms, forces and moments shows its unit beside its first row
// only, and every row of the group is heard in it.
TEST_F(HeardValues, EveryRowOfAFlangeDataGroupWithTheGroupsUnit) {
  kit::Form* out = executedFlangeCase();
  ASSERT_NE(out, nullptr);
  testkit::click(kit::control<QPushButton>(out, "Command2"));
  kit::Form* data = kit::Forms::find(QStringLiteral("asmeout2"));
  ASSERT_TRUE(data && data->isVisible());
  const struct {
    const char *label, *what, *unit;
  } rows[] = {
      {"lblhhd", "hD", "in."},  {"lblhhg", "hG", "in."},          {"lblhht", "hT", "in."},
      {"lblhd", "HD", "lbf"},   {"lblhg", "HG", "lbf"},           {"lblht", "HT", "lbf"},
      {"lblhdhd", "hDHD", "lb.in."}, {"lblhghg", "hGHG", "lb.in."}, {"lblhtht", "hTHT", "lb.in."},
  };
  for (const auto& r : rows) {
    const QString shown = kit::control<QLabel>(data, r.label)->text().trimmed();
    ASSERT_TRUE(kit::showsNumber(shown)) << r.label << " " << shown.toStdString();
    expectHeard(data, r.label, QStringLiteral("%1 %2 %3").arg(QLatin1String(r.what), shown, QLatin1String(r.unit)));
  }
  // A ratio under the groups has no unit.
  expectHeard(data, "lblk", QStringLiteral("K %1").arg(kit::control<QLabel>(data, "lblk")->text().trimmed()));
  EXPECT_TRUE(testkit::unheardControls(data).isEmpty()) << testkit::unheardControls(data).join('\n').toStdString();
}

// 3 in. pipe in English units: the bend radius beside its prompt and unit,
// a flexibility factor under its column heading.
TEST_F(HeardValues, ASifAndTheBendRadiusByTheirPromptAndUnit) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* pd = kit::form<pipedata>();
  pd->show();
  testkit::clickRow(pd->pipelist, 40);
  testkit::click(pd->Command2);
  auto* s = kit::Forms::find<Sifcalc>();
  ASSERT_TRUE(s && s->isVisible());
  expectHeard(s, "Label6", QStringLiteral("Diameter 3.5 in."));
  expectHeard(s, "bendrad", QStringLiteral("Bend radius 5.25 in."));
  expectHeard(s, "b313k", QStringLiteral("Flex factor k App. D calc. 3.923"));
  expectHeard(s, "tee2i", QStringLiteral("In-plane SIFi Stub-in 2.860"));
}

// NPS 1 class 150: a grid dimension by its caption, with the unit the note
// over the grid names, in each unit system.
TEST_F(HeardValues, AValveDimensionByItsCaptionAndTheGridsUnit) {
  app::mainMenu()->setUnits(QStringLiteral("eng"));
  auto* w = kit::form<valvedims>();
  w->show();
  testkit::clickRow(w->vlvlist(), 0);
  expectHeard(w, "Label37", QStringLiteral("GA-VA flg'd solid wdg, dbl disk 5 in."));
  // Pipe size and rating are no lengths.
  expectHeard(w, "Label70", QStringLiteral("Flange rating 150"));
  testkit::click(w->findChild<QWidget*>(QStringLiteral("Optsi")));
  expectHeard(w, "Label37", QStringLiteral("GA-VA flg'd solid wdg, dbl disk 127.0 mm"));
  // No value is heard with the words of a cell that shows "not in table".
  EXPECT_TRUE(testkit::unheardControls(w).isEmpty()) << testkit::unheardControls(w).join('\n').toStdString();
  // A sketch's captions, the grid put away: the valve and ends drawn under
  // each, in the note's unit.
  testkit::click(w->findChild<QWidget*>(QStringLiteral("Opteng")));
  testkit::clickRow(w->vlvlist(), 0);
  testkit::click(w->findChild<QWidget*>(QStringLiteral("Command1")));
  for (QPushButton* type : w->findChild<QWidget*>(QStringLiteral("Frame5"))->findChildren<QPushButton*>()) {
    testkit::click(type);
    const QStringList bad = testkit::undeclaredValues(w) + testkit::valuesHeardAmiss(w);
    EXPECT_TRUE(bad.isEmpty()) << type->text().toStdString() << ": " << bad.join('\n').toStdString();
    if (type->objectName() == QLatin1String("comgate")) {
      expectHeard(w, "Label35", QStringLiteral("Solid Wedge / Double Disc Flanged 5.00 in."));
      expectHeard(w, "Label34", QStringLiteral("Solid Wedge / Double Disc Welding ends 5.00 in."));
    }
  }
  testkit::click(w->findChild<QWidget*>(QStringLiteral("Optsi")));
  testkit::clickRow(w->vlvlist(), 0);
  testkit::click(w->findChild<QWidget*>(QStringLiteral("comglang")));
  expectHeard(w, "Label109", QStringLiteral("Angle globe valve Flanged 69.9 mm"));
}

}  // namespace
