// A box whose meaning its options give (a mill tolerance as a percentage of
// the wall or as a length): choosing the other kind converts it where one
// wall of known thickness makes the conversion exact, and back shows the
// value typed; elsewhere it is emptied with one word naming it. A data
// file's values go in under the option the file holds, unconverted.
#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include "kit/ui/boxmeaning.h"
#include "kit/ui/controls.h"
#include "kit/ui/fieldranges.h"
#include "kit/val.h"
#include "testkit.h"

namespace {

using kit::Quantity;
using kit::Unit;

struct ToleranceWindow {
  QWidget window;
  kit::OptionButton* percent = new kit::OptionButton(QStringLiteral("%"), &window);
  kit::OptionButton* length = new kit::OptionButton(QStringLiteral("mm."), &window);
  QLineEdit* wall = new QLineEdit(QStringLiteral("8"), &window);
  QLineEdit* wall2 = new QLineEdit(QStringLiteral("8"), &window);
  QLineEdit* tol = new QLineEdit(&window);
  bool given = true;
  ToleranceWindow() {
    tol->setObjectName(QStringLiteral("tol"));
    tol->setAccessibleName(QStringLiteral("Tolerance tol"));
    percent->setChecked(true);
    kit::declareUnitSystem(&window, [] { return true; });
    kit::declareTolerance(
        tol, percent, length, {Quantity::Allowance, Unit::Mm, Unit::In},
        [this] { return QList<double>{kit::Val(wall->text()), kit::Val(wall2->text())}; }, [this] { return given; });
    window.show();
  }
};

TEST(BoxMeaning, ConvertsByTheOneWallAndBackAsTyped) {
  testkit::resetMessages();
  ToleranceWindow w;
  EXPECT_EQ(kit::fieldRange(w.tol).quantity, Quantity::MillTolerance);
  w.tol->setText(QStringLiteral("12.5"));
  testkit::click(w.length);
  EXPECT_EQ(w.tol->text(), "1");  // 8 x 12.5 / 100
  EXPECT_EQ(kit::fieldRange(w.tol).quantity, Quantity::Allowance);
  testkit::click(w.percent);
  EXPECT_EQ(w.tol->text(), "12.5");
  // A third of a millimetre of an 8 mm wall: 4.16667 %, and back 1/3 mm as
  // typed, not 0.333334.
  testkit::click(w.length);
  w.tol->setText(QStringLiteral("0.333333333333333"));
  testkit::click(w.percent);
  EXPECT_EQ(w.tol->text(), "4.16667");
  testkit::click(w.length);
  EXPECT_EQ(w.tol->text(), "0.333333333333333");
  EXPECT_TRUE(testkit::messages().empty());
}

TEST(BoxMeaning, WallsApartOrNoneEmptyWithAWordAndZeroStands) {
  testkit::resetMessages();
  ToleranceWindow w;
  w.wall2->setText(QStringLiteral("6"));
  w.tol->setText(QStringLiteral("12.5"));
  testkit::click(w.length);
  EXPECT_EQ(w.tol->text(), "");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Tolerance tol is now a length (mm). No exact factor converts the 12.5 typed as a percentage of the "
            "wall: it has been emptied. Type it as a length (mm).");
  w.wall->clear();
  w.wall2->clear();
  w.tol->setText(QStringLiteral("1.5"));
  testkit::click(w.percent);
  EXPECT_EQ(w.tol->text(), "");
  EXPECT_EQ(testkit::messages().size(), 2u);
  w.tol->setText(QStringLiteral("0"));
  testkit::click(w.length);
  EXPECT_EQ(w.tol->text(), "0");
  EXPECT_EQ(testkit::messages().size(), 2u);
}

TEST(BoxMeaning, AFilesValuesAndAnotherKindOfBoxGoInUnconverted) {
  testkit::resetMessages();
  ToleranceWindow w;
  w.tol->setText(QStringLiteral("1.5"));
  {
    const kit::MeaningsAsRead asRead(&w.window);
    w.length->setValue(true);
  }
  EXPECT_EQ(w.tol->text(), "1.5");
  EXPECT_EQ(kit::fieldRange(w.tol).quantity, Quantity::Allowance);
  // Read as a length, it converts from there when the user chooses "%".
  testkit::click(w.percent);
  EXPECT_EQ(w.tol->text(), "18.75");
  // The box holds another kind for the design chosen: the options leave it.
  w.given = false;
  w.tol->setText(QStringLiteral("250"));
  testkit::click(w.length);
  EXPECT_EQ(w.tol->text(), "250");
  EXPECT_TRUE(testkit::messages().empty());
}

}  // namespace
