// The standard pipe picker of the support window used with the keys alone:
// the pipe is typed, Tab reaches "Standard Pipe size", Space opens the
// picker, the arrows browse its table without writing anything, and only
// Enter writes the browsed pipe over what was typed; Escape leaves it all as
// typed.
#include <QListWidget>

#include "kit/ui/controls.h"
#include "kit/ui/forms.h"
#include "supports_fixture.h"
#include "tables/pipedata/pipedata.h"

namespace {

struct PickerKeyCase {
  const char* name;
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  // What Dp and Tp hold afterwards, in.
  const char* dp;
  const char* tp;
};

void PrintTo(const PickerKeyCase& c, std::ostream* os) { *os << c.name; }

class SupportPickerKeys : public SupportWindow, public testing::WithParamInterface<PickerKeyCase> {
 protected:
  // Tab from wherever the focus stands to the control, as a keyboard user does.
  void tabTo(QWidget* target) {
    for (int i = 0; i < 80 && w->focusWidget() != target; ++i) testkit::pressKey(w, Qt::Key_Tab);
    ASSERT_EQ(w->focusWidget(), target) << target->objectName().toStdString();
  }
  void typeKeys(const QString& t) {
    testkit::pressKey(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->focusWidget(), t);
  }
};

TEST_P(SupportPickerKeys, ArrowsBrowseTheTableOnlyEnterWritesTheRowPictures) {
  const PickerKeyCase& c = GetParam();
  open("eng");
  testkit::activate(w);
  tabTo(box("pipedo"));
  typeKeys(QStringLiteral("8.625"));
  tabTo(box("Pipewt"));
  typeKeys(QStringLiteral("0.322"));
  tabTo(kit::control<QPushButton>(w, "Command1"));
  testkit::pressKey(w, Qt::Key_Space);

  auto* picker = kit::Forms::find<pipedata>();
  ASSERT_NE(picker, nullptr);
  testkit::activate(picker);
  ASSERT_EQ(picker->focusWidget(), picker->pipelist);
  for (int i = 0; i < 3; ++i) testkit::pressKey(picker, Qt::Key_Down);
  // Browsed to the fourth row, heard and shown selected; nothing written.
  EXPECT_EQ(picker->pipelist->currentRow(), 3);
  EXPECT_EQ(picker->pipelist->selectedItems(), QList<QListWidgetItem*>{picker->pipelist->item(3)});
  EXPECT_EQ(text("pipedo"), "8.625");
  EXPECT_EQ(text("Pipewt"), "0.322");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  testkit::savePng(picker, "pipedata_picker_browsed");

  testkit::pressKey(picker, c.key, c.modifiers);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(text("pipedo"), c.dp);
  EXPECT_EQ(text("Pipewt"), c.tp);
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Supports")));
}

// The fourth row of the table is NPS 1 STD: ASME B36.10M gives it an outside
// diameter of 1.315 in. and a wall of 0.133 in. (the same as Sch 40).
INSTANTIATE_TEST_SUITE_P(
    Keys, SupportPickerKeys,
    testing::Values(PickerKeyCase{"Return", Qt::Key_Return, {}, "1.315", "0.133"},
                    PickerKeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "1.315", "0.133"},
                    PickerKeyCase{"Escape", Qt::Key_Escape, {}, "8.625", "0.322"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
