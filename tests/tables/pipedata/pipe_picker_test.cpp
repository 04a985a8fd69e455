#include <gtest/gtest.h>

#include "app/formmain.h"
#include "kit/twips.h"
#include "standins.h"
#include "tables/pipedata/pipedata.h"
#include "pipe_rows.h"
#include "testkit.h"

#include <QGroupBox>
#include <QListWidget>
#include <QTest>

namespace {

const QString k1inSch5s = QStringLiteral("1 in.    Sch 5s           1.315       .065");
const QString k10inSch40 = QStringLiteral("10 in.   Sch 40(s)      10.750       .365");
const QString k80in = QStringLiteral("80 in.   1.250 in.      80.000      1.250");
const QString k6inSch40 = QStringLiteral("6 in.    Sch 40(s)         6.625      .280");

struct CallerSpec {
  const char* form;
  QStringList boxes;
};
const CallerSpec kCallers[] = {
    {"Supports", {"pipedo", "Pipewt", "trundo", "trunwt"}},
    {"Pipeloop", {"india", "inwall"}},
    {"ArtY5000", {"pdoin", "tpin", "tdoin", "ttin"}},
};

class PipePicker : public testing::Test {
 protected:
  void SetUp() override {
    // Each caller is the stand-in that records what reaches it, also where the
    // module's real window is built (the test harness puts the program's own
    // factories back after each test).
    for (const auto& c : kCallers) {
      const QString name = QString::fromLatin1(c.form);
      const QStringList boxes = c.boxes;
      kit::Forms::registerFactory(name, [name, boxes] { return new standin::Caller(name, boxes); });
    }
    if (!kit::Forms::hasFactory(QStringLiteral("compdims")))
      kit::Forms::registerFactory(QStringLiteral("compdims"), [] { return new standin::Compdims; });
    menu = app::mainMenu();
    menu->setUnits(QStringLiteral("si"));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    menu->setExpfrom(QStringLiteral("module running"));
  }
  standin::Caller* caller(const char* name, bool si) {
    auto* c = static_cast<standin::Caller*>(kit::Forms::load(QString::fromLatin1(name)));
    (si ? c->Optsi : c->Opteng)->setValue(true);
    return c;
  }
  static void pick(pipedata* w, const QString& row) {
    const int i = piperows::indexOf(row);
    ASSERT_GE(i, 0);
    testkit::clickRow(w->pipelist, i);
  }
  formmain* menu = nullptr;
};

// Every text-box tag writes its field pair in the caller's units, runs the
// caller's change handling on each box and unloads the picker; the main menu
// is not taken back into use.
struct TagCase {
  const char* tag;
  const char* form;
  bool si;
  const QString* row;
  const char* dia;
  const char* wall;
  const char* diaText;
  const char* wallText;
};

class PickerTags : public PipePicker, public testing::WithParamInterface<TagCase> {};

TEST_P(PickerTags, WritesThePipeIntoTheCallersFields) {
  const auto& c = GetParam();
  auto* target = caller(c.form, c.si);
  auto* w = pipedata::openPicker(QString::fromLatin1(c.tag));
  pick(w, *c.row);
  EXPECT_EQ(target->text(QString::fromLatin1(c.dia)), c.diaText);
  EXPECT_EQ(target->text(QString::fromLatin1(c.wall)), c.wallText);
  EXPECT_EQ(target->changes, (QStringList{QString::fromLatin1(c.dia), QString::fromLatin1(c.wall)}));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(menu->expfrom(), "module running");
}

INSTANTIATE_TEST_SUITE_P(
    Callers, PickerTags,
    testing::Values(
        TagCase{"supportpipe", "Supports", true, &k1inSch5s, "pipedo", "Pipewt", "33.401", "1.651"},
        TagCase{"supporttrun", "Supports", false, &k1inSch5s, "trundo", "trunwt", "1.315", "0.065"},
        TagCase{"pipeloop", "Pipeloop", true, &k80in, "india", "inwall", "2032", "31.75"},
        TagCase{"pipeloop", "Pipeloop", false, &k6inSch40, "india", "inwall", "6.625", "0.28"},
        TagCase{"Y5000pipe", "ArtY5000", true, &k6inSch40, "pdoin", "tpin", "168.275", "7.112"},
        TagCase{"Y5000trun", "ArtY5000", false, &k6inSch40, "tdoin", "ttin", "6.625", "0.28"}));

// The safety-valve, tee design, clamp connector and pressure component
// windows' hand-backs are tested with the real windows (tests/modules/psv,
// tests/modules/branch, tests/modules/clamp, tests/modules/components).

// The fittings window takes the diameter alone, "#.0" in SI, "#.000" in English
// (through its own Trunnion button once the real window is registered).
TEST_F(PipePicker, FittingsWindowTakesTheDiameter) {
  kit::Form* fit = kit::Forms::load(QStringLiteral("compdims"));
  ASSERT_NE(fit, nullptr);
  auto option = [fit](const char* n) { return fit->findChild<kit::OptionButton*>(QString::fromLatin1(n)); };
  auto* label53 = fit->findChild<QLabel*>(QStringLiteral("Label53"));
  ASSERT_NE(label53, nullptr);
  option("Optsi")->setValue(true);
  pick(pipedata::openPicker(QStringLiteral("compdims")), k6inSch40);
  EXPECT_EQ(label53->text(), "168.3");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  option("Opteng")->setValue(true);
  pick(pipedata::openPicker(QStringLiteral("compdims")), k6inSch40);
  EXPECT_EQ(label53->text(), "6.625");
}

TEST_F(PipePicker, OpensAsTheStandardTableAloneAtTheModulePlaceWithPictures) {
  caller("Supports", true);
  auto* w = pipedata::openPicker(QStringLiteral("supportpipe"));
  EXPECT_EQ(w->viewsetting->text(), "stdonly");
  // 4230 twips, and as much more as the pipe list needs for its rows in full.
  EXPECT_GE(w->widthTwips(), 4230 - kit::twipsPerPixelX());
  EXPECT_LE(w->Framedata->geometry().right(), w->width());
  EXPECT_NEAR(w->heightTwips(), 3000 - 420, kit::twipsPerPixelY());  // less the caption bar
  // Where the module window (as much wider as the list) would be centred.
  EXPECT_NEAR(w->leftTwips(), 7000 - (w->widthTwips() - 4230 + 7450) / 2, kit::twipsPerPixelX());
  EXPECT_NEAR(w->topTwips(), 5000 - 4185, kit::twipsPerPixelY());
  EXPECT_TRUE(w->Frameunits->isHidden());
  EXPECT_TRUE(w->Frameuser->isHidden());
  EXPECT_EQ(w->pipelist->count(), 743);
  EXPECT_EQ(w->pipelist->currentRow(), -1);
  // What lies beyond the table is hidden: no Tab stop out of sight.
  EXPECT_TRUE(testkit::tabStopsOutOfSight(w).isEmpty()) << testkit::tabStopsOutOfSight(w).join('\n').toStdString();
  testkit::savePng(w, "pipedata_stdonly");
}

TEST_F(PipePicker, ClosingWithoutAPickWritesNothing) {
  auto* c = caller("Pipeloop", true);
  auto* w = pipedata::openPicker(QStringLiteral("pipeloop"));
  w->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_TRUE(c->changes.isEmpty());
  EXPECT_EQ(menu->expfrom(), "module running");
}

// The picker never hands a pipe to a caller that has closed: it closes with it.
TEST_F(PipePicker, ClosesWithItsCaller) {
  auto* c = caller("Supports", true);
  QPointer<pipedata> w = pipedata::openPicker(QStringLiteral("supportpipe"));
  kit::Forms::unload(c);
  // Between the caller's unload and its deletion a pick reaches nobody.
  pick(w, k1inSch5s);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  testkit::flushDeletes();
  EXPECT_TRUE(w.isNull());

  caller("Supports", true);
  w = pipedata::openPicker(QStringLiteral("supportpipe"));
  kit::Forms::unload(QStringLiteral("Supports"));
  testkit::flushDeletes();
  EXPECT_TRUE(w.isNull());
}

// A keyboard user browses with the arrow keys and picks with Enter: the row
// is handed over then, as a click hands it over.
TEST_F(PipePicker, ArrowKeysBrowseAndEnterPicksAsAClickDoes) {
  auto* c = caller("Supports", true);
  auto* w = pipedata::openPicker(QStringLiteral("supportpipe"));
  QTest::keyClick(w->pipelist, Qt::Key_Down);
  EXPECT_EQ(c->text("pipedo"), "");
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  QTest::keyClick(w->pipelist, Qt::Key_Return);
  EXPECT_EQ(c->text("pipedo"), "33.401");
  EXPECT_EQ(c->text("Pipewt"), "1.651");
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
}

// A second button of the same module re-tags the open picker.
TEST_F(PipePicker, TheLastButtonPressedTakesThePick) {
  auto* c = caller("Supports", false);
  auto* w = pipedata::openPicker(QStringLiteral("supportpipe"));
  EXPECT_EQ(pipedata::openPicker(QStringLiteral("supporttrun")), w);
  pick(w, k1inSch5s);
  EXPECT_EQ(c->text("trundo"), "1.315");
  EXPECT_EQ(c->text("pipedo"), "");
}

}  // namespace
