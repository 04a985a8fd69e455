// What the flange windows show can be read whole: numbers in narrow cells
// from their first character, every fixed caption whole at 7 pt or more, and
// the warnings window says which rigidity index it shows.
#include <QLabel>
#include <QPushButton>

#include "design_window_fixture.h"
#include "kit/ui/celltext.h"
#include "kit/val.h"

namespace {

class Legibility : public flangeui_test::DesignWindow {
 protected:
  static QLabel* label(const char* window, const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    return f ? f->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
  }
};

TEST_F(Legibility, WarningsWindowNamesTheRigidityIndexItShowsWithPictures) {
  // The slip-on made thin: both indexes over 1.0, the seating one larger.
  enter(hand::byName("SlipOn"));
  type("Textt", QStringLiteral("1.75"));
  ASSERT_TRUE(execute());
  kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
  ASSERT_TRUE(warn && warn->isVisible());
  ASSERT_TRUE(label("nonmand", "Label16")->isVisible());
  const double op = kit::Val(label("asmeout1", "Label98")->text());
  const double seat = kit::Val(label("asmeout1", "rigds")->text());
  ASSERT_GT(std::max(op, seat), 1.0);
  ASSERT_GT(seat, op);
  EXPECT_EQ(label("nonmand", "Label16")->text(), label("asmeout1", "rigds")->text());
  EXPECT_EQ(label("nonmand", "lblrigidcase")->text(), QStringLiteral("(gasket seating case)"));
  testkit::savePng(warn, QStringLiteral("nonmand_rigidity_named"));
  // With the operating index the larger, the window names that one.
  label("asmeout1", "Label98")->setText(QStringLiteral(" 4.3"));
  warn->hide();
  warn->show();
  EXPECT_EQ(label("nonmand", "Label16")->text(), QStringLiteral(" 4.3"));
  EXPECT_EQ(label("nonmand", "lblrigidcase")->text(), QStringLiteral("(operating case)"));
  EXPECT_TRUE(testkit::cutOffLabels(warn).isEmpty()) << testkit::cutOffLabels(warn).join(", ").toStdString();
}

// A locked cell holding a number wider than itself shows the number from its
// first character (the sign included) with fewer decimals; its value stays.
TEST_F(Legibility, LockedCellShowsItsNumberFromTheFirstCharacterWithPictures) {
  open(false);
  click("Commuser");
  click("Optwn");
  click("Optrfflat");
  for (auto [c, v] : {std::pair{"Textl", "0.4318501"}, {"Texth", "1.6281499"}, {"Textt", "0.8812345"},
                      {"Textrf", "0.0625"}})
    type(c, QString::fromLatin1(v));
  QLineEdit* thl = w->cell(QStringLiteral("Textthl"));
  ASSERT_FALSE(thl->isEnabled());
  EXPECT_EQ(thl->text(), QStringLiteral("3.0037345"));
  EXPECT_EQ(kit::shownCellText(thl), QStringLiteral("3.0037"));
  testkit::savePng(w, QStringLiteral("flangeinput1_locked_thl"));
  // A user's own long entry reads from its start once the user leaves it.
  EXPECT_EQ(w->cell(QStringLiteral("Textl"))->text(), QStringLiteral("0.4318501"));
  click("Textp");
  EXPECT_TRUE(kit::shownCellText(w->cell(QStringLiteral("Textl"))).startsWith(QStringLiteral("0.43")));
}

TEST(CellNumbers, TooWideNumbersLoseDecimalsNeverTheirStart) {
  QLineEdit cell;
  cell.setFont(QFont(QStringLiteral("Arial"), 8));
  cell.setFixedWidth(49);
  const struct { const char *text, *shown; } cases[] = {
      {"0.4318501", "0.43185"}, {"-2.809146", "-2.80915"}, {"12.5", "12.5"},
      {"123456789.25", "1.2e+08"}, {"-0.000012345", "-1.2e-05"}, {"abcdefghijklmn", "abcdefghijklmn"}};
  for (const auto& c : cases) {
    cell.setText(QString::fromLatin1(c.text));
    const QString shown = kit::shownCellText(&cell);
    EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.text;
  }
}

}  // namespace
