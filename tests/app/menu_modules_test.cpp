// The main menu's rows of the modules that are built open the module's own
// window (not the stand-in), hold the menu while it is open, and closing the
// module hands the menu back.
#include <QAbstractButton>

#include "app/moduletable.h"
#include "app/standin.h"
#include "shellfixture.h"

namespace {

class BuiltModuleRow : public ShellTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuiltModuleRow, OpensTheRealWindowAndHandsTheMenuBackWithPictures) {
  const QString window = QString::fromLatin1(GetParam());
  const app::ModuleRow* row = nullptr;
  for (const app::ModuleRow& r : app::moduleRows())
    if (r.window && window == QLatin1String(r.window)) row = &r;
  ASSERT_NE(row, nullptr) << "no menu row opens " << GetParam();
  formmain* m = app::mainMenu();
  auto* button = part<QAbstractButton>(m, row->button);
  ASSERT_NE(button, nullptr);
  button->click();
  kit::Form* module = kit::Forms::find(window);
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(qobject_cast<ModuleStandIn*>(module), nullptr);
  EXPECT_EQ(QString::fromLatin1(module->metaObject()->className()), window);
  EXPECT_TRUE(module->isVisible());
  EXPECT_TRUE(shows(part(m, "frameprog")));
  EXPECT_FALSE(part(m, "Frame1")->isEnabled());
  EXPECT_EQ(m->currentprog(), row->title);
  testkit::savePng(module, QStringLiteral("menu_row_") + window);
  module->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(window));
  EXPECT_FALSE(shows(part(m, "frameprog")));
  EXPECT_TRUE(shows(part(m, "Frame1")));
  EXPECT_TRUE(part(m, "Frame1")->isEnabled());
  EXPECT_TRUE(part(m, "Command21")->isEnabled());
  EXPECT_TRUE(part(m, "Comsetup")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Menu, BuiltModuleRow,
                         ::testing::Values("Flangeinput1", "pipedata", "compdims", "valvedims"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
