// The real standard flange picker writing into the flange window: Standard,
// a row of ASME B16.5, Weld Neck, g0, facing. Hand calculations as in the
// geometry tests: L = 0.25 + 0.7673 g0, h = THL - t(table) - L,
// B = 4.5 - 2 g0, g1 = (hub - B)/2.
#include "flange_fixture.h"

#include <QListWidget>
#include <QRegularExpression>

#include "tables/standard/flangeb165.h"

namespace {

struct PickCase {
  const char* name;
  const char* units;
  const char* rate;
  const char* facing;
  double t, L, h, B, g1, rf, thl;  // in.
};

class PickerHandOver : public FlangeWindow, public testing::WithParamInterface<PickCase> {
 protected:
  void pickB165(const char* rate, const char* size) {
    click("Commstd");
    pickRow(rate, size);
  }
  // A row of the picker on view.
  void pickRow(const char* rate, const char* size) {
    auto* p = kit::Forms::find<flangeb165>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->isHidden());
    testkit::click(p->findChild<QWidget*>(QStringLiteral("Optlistb165")));
    QListWidget* l = p->list(stdtables::FlangeTable::B165);
    const QRegularExpression re(QStringLiteral("^ASME\\s+B16\\.5\\s+%1\\s+%2\\s").arg(rate, size));
    for (int i = 0; i < l->count(); ++i)
      if (re.match(l->item(i)->text()).hasMatch()) {
        testkit::clickRow(l, i);
        testkit::flushDeletes();
        return;
      }
    FAIL() << "no row " << rate << " " << size;
  }
};

TEST_P(PickerHandOver, WeldNeckGeometryInBothUnits) {
  const PickCase& c = GetParam();
  open(c.units);
  const double f = QString::fromLatin1(c.units) == QLatin1String("si") ? 25.4 : 1;
  pickB165(c.rate, "4");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flangeb165")));
  EXPECT_NEAR(w->cellVal("Texta"), (QString::fromLatin1(c.rate) == QLatin1String("150") ? 9 : 10.75) * f, 1e-9);
  EXPECT_EQ(back("Frame3"), 0xFFFFu);  // basistotype after the pick
  choose("Optwn");
  put("Textg0", flange::cellText(0.337 * f));
  choose(c.facing);
  EXPECT_NEAR(w->cellVal("Textt"), c.t * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textl"), c.L * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Texth"), c.h * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textb"), c.B * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textg1"), c.g1 * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textpdo"), 4.5 * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textrf"), c.rf * f, 1e-9);
  EXPECT_NEAR(w->cellVal("Textthl"), c.thl * f, 1e-9);
  EXPECT_EQ(lbl("Label29"), QString::fromLatin1("  %1  #").arg(QString::fromLatin1(c.rate)));
  EXPECT_TRUE(testkit::messages().empty());
}

// Class 150 (t 0.94, THL 3, hub 5.31), g0 0.337: t 0.88, L 0.5085801,
// h = 2.06 - 0.5085801 = 1.5514199, B 3.826, g1 = (5.31 - 3.826)/2 = 0.742,
// rf 0.06, THL 3. Class 600 (t 1.5, THL 4, hub 6): t 1.5,
// h = 2.5 - 0.5085801 = 1.9914199, g1 = (6 - 3.826)/2 = 1.087, rf 0.25,
// THL 4.25.
INSTANTIATE_TEST_SUITE_P(
    Nps4, PickerHandOver,
    testing::Values(PickCase{"c150_in", "eng", "150", "Optrfflat", 0.88, 0.5085801, 1.5514199, 3.826, 0.742, 0.06, 3},
                    PickCase{"c150_mm", "si", "150", "Optrfflat", 0.88, 0.5085801, 1.5514199, 3.826, 0.742, 0.06, 3},
                    PickCase{"c600_in", "eng", "600", "Optrfsw", 1.5, 0.5085801, 1.9914199, 3.826, 1.087, 0.25, 4.25},
                    PickCase{"c600_mm", "si", "600", "Optrfsw", 1.5, 0.5085801, 1.9914199, 3.826, 1.087, 0.25, 4.25}),
    [](const auto& i) { return std::string(i.param.name); });

// The picker left open across the design window's Clear: it closes with the
// Clear, so no pick lands in a window that no longer asks for one, and the
// window is back at its first step (units, Standard or User Design). Chosen
// English and Standard again, class 150 NPS 6 comes in inches (ASME B16.5
// Table: A 11, C 9.5, bolt 0.75, hole 0.88; root area 195 mm2 / 645.16).
TEST_F(PickerHandOver, ClearClosesThePickerAndThePickAnswersInTheUnitsChosen) {
  open("si");
  w->show();
  testkit::activate(w);
  click("Commstd");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("flangeb165")));
  click("Command3");
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flangeb165")));
  for (const char* b : {"Commstd", "Commuser"}) EXPECT_TRUE(w->button(QString::fromLatin1(b))->isEnabled()) << b;
  testkit::click(w->option(QStringLiteral("Opteng")));
  pickB165("150", "6");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flangeb165")));
  EXPECT_NEAR(w->cellVal("Texta"), 11, 1e-9);
  EXPECT_NEAR(w->cellVal("Textc"), 9.5, 1e-9);
  EXPECT_NEAR(w->cellVal("Textbd"), 0.75, 1e-9);
  EXPECT_NEAR(w->cellVal("Textbhd"), 0.88, 1e-9);
  EXPECT_NEAR(w->cellVal("Textba"), 195 / 645.16, 1e-9);
  EXPECT_EQ(back("Frame3"), 0xFFFFu);  // Flange Type open after the pick
}

// The picker hands over in the design window's units as they stand when a
// row is clicked, whatever they were when it opened.
TEST_F(PickerHandOver, ThePickTakesTheCallersUnitsAtHandOver) {
  open("si");
  click("Commstd");
  auto* p = kit::Forms::find<flangeb165>();
  ASSERT_NE(p, nullptr);
  p->setUnitsCode(QStringLiteral("E"));
  pickRow("150", "6");
  EXPECT_NEAR(w->cellVal("Texta"), 11 * 25.4, 1e-9);
}

// A B16.47 Series B row the table holds no dimensions for (class 600 NPS 40):
// one message names every missing field, Weld Neck then proceeds without
// "no database or data set has been identified", the picked rating stays and
// the dimensions are open to be typed.
TEST_F(FlangeWindow, RowWithoutDimensionsIsKeptAndLeftToBeTypedWithPictures) {
  open("eng");
  w->show();
  click("Commstd");
  auto* p = kit::Forms::find<flangeb165>();
  ASSERT_NE(p, nullptr);
  testkit::click(p->findChild<QWidget*>(QStringLiteral("Optb1647")));
  QListWidget* l = p->list(stdtables::FlangeTable::B1647A);
  const QRegularExpression re(QStringLiteral("^ASME\\s+B16\\.47B\\s+600\\s+40\\s"));
  int row = -1;
  for (int i = 0; i < l->count() && row < 0; ++i)
    if (re.match(l->item(i)->text()).hasMatch()) row = i;
  ASSERT_GE(row, 0);
  testkit::resetMessages();
  testkit::clickRow(l, row);
  testkit::flushDeletes();
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains(QLatin1String("Bolt Hole")));
  EXPECT_EQ(lbl("Label29"), " 600 #");
  testkit::resetMessages();
  testkit::click(w->option(QStringLiteral("Optwn")));
  for (const auto& m : testkit::messages())
    EXPECT_FALSE(m.text.contains(QLatin1String("no database or data set"))) << m.text.toStdString();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("flangeb165")));  // not sent back to the picker
  EXPECT_TRUE(w->option(QStringLiteral("Optwn"))->isChecked());
  EXPECT_EQ(text("Texta"), "");
  testkit::click(w->option(QStringLiteral("Optrfflat")));
  EXPECT_EQ(text("Texta"), "");
  EXPECT_EQ(w->findChild<kit::CheckBox*>(QStringLiteral("Checklockstd"))->value(), 0);
  EXPECT_TRUE(cell("Texta")->isEnabled());
  testkit::type(cell("Texta"), QStringLiteral("50.25"));
  EXPECT_EQ(text("Texta"), "50.25");
  testkit::savePng(w, QStringLiteral("flange_row_without_dimensions"));
}

}  // namespace
