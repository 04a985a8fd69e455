// What the flange windows show can be read whole: the warnings window says
// which rigidity index it shows.
#include <QLabel>
#include <QPushButton>

#include "design_window_fixture.h"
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

}  // namespace
