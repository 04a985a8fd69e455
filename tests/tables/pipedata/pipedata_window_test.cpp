#include <gtest/gtest.h>

#include <array>
#include <span>

#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QTest>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/formmain.h"
#include "app/messagebox_form.h"
#include "kit/twips.h"
#include "kit/val.h"
#include "kit/ui/controls.h"
#include "tables/pipedata/pipedata.h"
#include "tables/pipedata/pipesectioncalc.h"
#include "pipe_rows.h"
#include "tables/pipedata/sif_window.h"
#include "sliptable.h"
#include "testkit.h"

namespace {

class PipeDataWindow : public testing::Test {
 protected:
  pipedata* open(const char* units) {
    menu = app::mainMenu();
    menu->setUnits(QString::fromLatin1(units));
    menu->setHorcentre(QStringLiteral("7000"));
    menu->setVertcentre(QStringLiteral("5000"));
    menu->setExpfrom(QStringLiteral("module running"));
    auto* w = kit::form<pipedata>();
    w->show();
    return w;
  }
  static void pick(pipedata* w, const QString& row) { testkit::clickRow(w->pipelist, piperows::indexOf(row)); }
  static QStringList texts() {
    QStringList t;
    for (const auto& m : testkit::messages()) t << m.text;
    return t;
  }
  // The weights' worked values (pipe, fluid, insulation and its thickness,
  // cladding and its thickness) typed, each slipped, Execute pressed.
  static void checkWeightSlips(pipedata* w, bool si, const std::array<const char*, 6>& values,
                               std::span<const testkit::SlipRow> rows) {
    const auto worked = [w, &values] {
      QLineEdit* const fields[] = {w->pwgt, w->fwgt, w->iwgt, w->ithk, w->cwgt, w->cthk};
      for (int i = 0; i < 6; ++i) testkit::type(fields[i], QString::fromLatin1(values[i]));
    };
    testkit::checkSlips({w, si, worked, [w] { testkit::click(w->Cmdcalcwgt); }}, rows);
  }
  formmain* menu = nullptr;
};

struct UnitCase {
  const char* mode;
  bool si;
  QStringList captions;  // Label1, Label13, Label15, Label16, Label22, Label23, Label26, Label34
};

class PipeDataUnits : public PipeDataWindow, public testing::WithParamInterface<UnitCase> {};

TEST_P(PipeDataUnits, LoadTakesTheMenuUnits) {
  auto* w = open(GetParam().mode);
  EXPECT_EQ(w->Optsi->isChecked(), GetParam().si);
  const QStringList got{w->Label1->text(),  w->Label13->text(), w->Label15->text(), w->Label16->text(),
                        w->Label22->text(), w->Label23->text(), w->Label26->text(), w->Label34->text()};
  EXPECT_EQ(got, GetParam().captions);
  for (QLabel* l : {w->Label2, w->Label7, w->Label8, w->Label35}) EXPECT_EQ(l->text(), w->Label1->text());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, PipeDataUnits,
    testing::Values(UnitCase{"eng", false,
                             {"in.", "in2", "in4", "in3", "Dens. (lb/ft3)", "Thk. (in.)", "lb/ft.", "lb/ft3."}},
                    UnitCase{"si", true,
                             {"mm", "mm2", "mm4", "mm3", "Dens.  (kg/m3)", "Thk. (mm.)", "kg/m", "kg/m3"}},
                    UnitCase{"Units in use", true,
                             {"mm", "mm2", "mm4", "mm3", "Dens.  (kg/m3)", "Thk. (mm.)", "kg/m", "kg/m3"}}));

TEST_F(PipeDataWindow, LoadsForModuleUseWithPictures) {
  auto* w = open("si");
  EXPECT_EQ(w->viewsetting->text(), "default");
  // 7450 twips, and as much more as the pipe list needs for its rows in full.
  EXPECT_GE(w->widthTwips(), 7450 - kit::twipsPerPixelX());
  EXPECT_LE(w->Framedata->geometry().right(), w->width());
  EXPECT_NEAR(w->heightTwips(), 8370, kit::twipsPerPixelY());
  EXPECT_NEAR(w->leftTwips(), 7000 - w->widthTwips() / 2, kit::twipsPerPixelX());
  EXPECT_NEAR(w->topTwips(), 5000 - 4185, kit::twipsPerPixelY());
  EXPECT_NEAR(w->cmdprint->y(), kit::twipsToPixelsY(7170), 1);
  EXPECT_EQ(w->pipelist->count(), 743);
  EXPECT_EQ(w->pipelist->currentRow(), -1);
  EXPECT_EQ(w->lblpipename->text(), "");
  EXPECT_EQ(w->Lblpipedia->text(), "0");
  EXPECT_EQ(w->Lblwallthk->text(), "0");
  // The load's refresh with no row weighs nothing: zero, as its pattern shows it.
  for (QLabel* l : {w->pwgtout, w->fwgtout, w->iwgtout, w->cwgtout, w->netwgt}) EXPECT_EQ(l->text(), " .");
  for (QLineEdit* b : {w->pwgt, w->fwgt, w->iwgt, w->cwgt, w->ithk, w->cthk}) EXPECT_EQ(b->text(), "");
  EXPECT_TRUE(w->Framedatareqd->isHidden());
  EXPECT_TRUE(w->Optprops->isChecked());
  EXPECT_TRUE(w->Optstd->isChecked());
  testkit::savePng(w, "pipedata_default");
}

TEST_F(PipeDataWindow, RowClickShowsThePipeInTheWindowUnits) {
  auto* w = open("si");
  ASSERT_EQ(w->pipelist->item(0)->text(), "1 in.    Sch 5s           1.315       .065");
  testkit::clickRow(w->pipelist, 0);
  EXPECT_EQ(w->lblpipename->text(), "1 in.    Sch 5s    ");
  EXPECT_EQ(w->Lblpipedia->text(), "33.401");
  EXPECT_EQ(w->Lblwallthk->text(), "1.651");
  testkit::type(w->pwgt, QStringLiteral("7850"));
  testkit::click(w->Opteng);
  EXPECT_EQ(w->Lblpipedia->text(), "1.315");
  EXPECT_EQ(w->Lblwallthk->text(), "0.065");
  EXPECT_EQ(w->Label1->text(), "in.");
  // The typed density converts with the pipe: 7850 / 16.01846 lb/ft3 =
  // 490.0596, to the six digits of its band.
  EXPECT_EQ(w->pwgt->text(), "490.06");
}

// A unit switch writes the window's units anew: a screen reader that read
// the window is told of each unit it holds that reads otherwise now (the
// column units were renamed with nothing said).
TEST_F(PipeDataWindow, AUnitSwitchTellsAReaderEveryUnitItHolds) {
  auto* w = open("si");
  testkit::clickRow(w->pipelist, 0);
  testkit::BusListener bus;
  for (QWidget* units : {static_cast<QWidget*>(w->Opteng), static_cast<QWidget*>(w->Optsi)}) {
    SCOPED_TRACE(units->objectName().toStdString());
    bus.review(w);
    bus.take();
    testkit::click(units);
    const std::vector<testkit::BusListener::Signal> sent = bus.take();
    EXPECT_EQ(bus.heldUntold(sent), QStringList{});
    testkit::expectFewEvents(sent);
  }
}

// The arrow keys browse, Enter takes the row as a click does; a click on the
// chosen row is a click too: it shows the pipe again with the weights of the
// boxes.
TEST_F(PipeDataWindow, ArrowKeysAndAClickOnTheChosenRow) {
  auto* w = open("si");
  testkit::clickRow(w->pipelist, 0);
  QTest::keyClick(w->pipelist, Qt::Key_Down);
  EXPECT_EQ(w->lblpipename->text(), "1 in.    Sch 5s    ");
  EXPECT_EQ(w->Lblwallthk->text(), "1.651");
  QTest::keyClick(w->pipelist, Qt::Key_Return);
  EXPECT_EQ(w->lblpipename->text(), "1 in.    Sch 10s   ");
  EXPECT_EQ(w->Lblpipedia->text(), "33.401");
  EXPECT_EQ(w->Lblwallthk->text(), "2.7686");  // .109 x 25.4
  QTest::keyClick(w->pipelist, Qt::Key_Up);
  QTest::keyClick(w->pipelist, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w->Lblwallthk->text(), "1.651");
  testkit::type(w->pwgt, QStringLiteral("7850"));
  EXPECT_EQ(w->pwgtout->text(), "0");  // a changed density clears the weights
  testkit::clickRow(w->pipelist, 0);
  EXPECT_EQ(w->Lblwallthk->text(), "1.651");
  EXPECT_GT(kit::Val(w->pwgtout->text()), 0);
  testkit::doubleClickRow(w->pipelist, 2);
  EXPECT_EQ(w->Lblwallthk->text(), "3.3782");  // .133 x 25.4
}

// 4 in. Sch 40 through the window; hand calculations in pipe_section_test.cpp.
struct FourInchCase {
  const char* mode;
  const char* dens[6];  // pwgt fwgt iwgt ithk cwgt cthk
  QStringList props;    // area, flow, inertia, modulus
  QStringList weights;  // pipe, fluid, insulation, cladding, net
  const char* eq;
  const char* thk;
};

class FourInchWindow : public PipeDataWindow, public testing::WithParamInterface<FourInchCase> {};

TEST_P(FourInchWindow, PropertiesWeightsAndEquivalentDensityWithPictures) {
  const auto& c = GetParam();
  auto* w = open(c.mode);
  pick(w, piperows::starting("4 in.    Sch 40(s)"));
  EXPECT_EQ((QStringList{w->pipeareaout->text(), w->flowareaout->text(), w->inertiaout->text(),
                         w->modulusout->text()}),
            c.props);
  QLineEdit* boxes[] = {w->pwgt, w->fwgt, w->iwgt, w->ithk, w->cwgt, w->cthk};
  for (int i = 0; i < 6; ++i) testkit::type(boxes[i], QString::fromLatin1(c.dens[i]));
  EXPECT_TRUE(w->Frameequiv->isHidden());
  testkit::click(w->Cmdcalcwgt);
  EXPECT_EQ((QStringList{w->pwgtout->text(), w->fwgtout->text(), w->iwgtout->text(), w->cwgtout->text(),
                         w->netwgt->text()}),
            c.weights);
  EXPECT_FALSE(w->Frameequiv->isHidden());
  EXPECT_TRUE(w->Label36->isHidden());
  EXPECT_EQ(w->Label32->text(), c.eq);
  EXPECT_EQ(w->Label33->text(), c.thk);
  testkit::savePng(w, QStringLiteral("pipedata_4in_") + QString::fromLatin1(c.mode));
  // Removing one input hides the frame at once; the next calculation drops the density.
  testkit::type(w->cthk, QString());
  EXPECT_TRUE(w->Frameequiv->isHidden());
  EXPECT_FALSE(w->Label36->isHidden());
  testkit::click(w->Cmdcalcwgt);
  EXPECT_TRUE(w->Frameequiv->isHidden());
  EXPECT_EQ(w->eqdensity, 0);
  testkit::expectHeardAndLegible();
}

INSTANTIATE_TEST_SUITE_P(
    Units, FourInchWindow,
    testing::Values(FourInchCase{"eng",
                                 {"490", "62.4", "15", "2", "168.5", "0.04"},
                                 {" 3.17", " 12.73", " 7.23", " 3.21"},
                                 {" 10.8", " 5.52", " 4.25", " 1.26", " 21.83"},
                                 "19.43",
                                 " 2.00"},
                    FourInchCase{"si",
                                 {"7850", "1000", "240", "50", "2700", "1"},
                                 {" 2047.77", " 8213.06", " 3.0104 e+6", " 52676.04"},
                                 {" 16.07", " 8.21", " 6.19", " 1.83", " 32.31"},
                                 "310.76",
                                 " 50.00"}));

TEST_F(PipeDataWindow, EquivalentThicknessPattern) {
  auto* w = open("eng");
  pick(w, piperows::starting("4 in.    Sch 40(s)"));
  testkit::type(w->iwgt, QStringLiteral("1"));
  testkit::type(w->cthk, QStringLiteral("0.04"));
  testkit::type(w->cwgt, QStringLiteral("168.5"));  // aluminium
  testkit::type(w->ithk, QStringLiteral("0.5"));
  testkit::click(w->Cmdcalcwgt);
  EXPECT_EQ(w->Label33->text(), " .50");
}

// Typed key by key these fail at their first letter; pasted whole they were
// read as 0 before. Each is refused as a whole text.
static void pasteInto(QLineEdit* e, const QString& text) {
  e->clear();
  e->setFocus();
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
}

TEST_F(PipeDataWindow, NotFiniteNumberPastedIsRefused) {
  auto* w = open("si");
  for (const char* bad : {"nan", "inf", "-inf", "1e999", "-1e400"}) {
    SCOPED_TRACE(bad);
    testkit::resetMessages();
    pasteInto(w->pwgt, QString::fromLatin1(bad));
    EXPECT_EQ(texts(), QStringList{"Invalid Data Entry - Pipe (0, or 900 <= value <= 20000 kg/m3)."});
    EXPECT_EQ(w->pwgt->text(), "");
  }
  testkit::resetMessages();
  pasteInto(w->pwgt, QStringLiteral("1e300"));
  EXPECT_EQ(w->pwgt->text(), "1e300");
  EXPECT_TRUE(texts().isEmpty());
}

// Densities or thicknesses whose weights overflow: a message and no weight,
// never "0" (the overflowed text read back) nor "inf".
// Every weight input of the 4 in. Sch 40 worked case (SI) typed at a tenth,
// ten times and a thousand times its worked value: where no real design lies
// the slip is refused naming the field; where one does, its band takes it.
TEST_F(PipeDataWindow, SlipsOfTheSiWeightsAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  auto* w = open("si");
  pick(w, piperows::starting("4 in.    Sch 40(s)"));
  const SlipRow rows[] = {
      {"pwgt", kNowhere, "pipe materials 900 to 20,000 kg/m3"},
      {"fwgt", kTenth | kTenTimes, "100 kg/m3 a dense gas; 10,000 kg/m3 a liquid metal"},
      {"iwgt", kTenth | kTenTimes, "24 kg/m3 glass wool; 2,400 kg/m3 concrete fireproofing"},
      {"ithk", kTenth | kTenTimes, "5 mm; 500 mm"},
      {"cwgt", kNowhere, "cladding 900 to 12,000 kg/m3"},
      {"cthk", kTenth | kTenTimes, "0.1 mm foil; 10 mm lead sheet"},
  };
  checkWeightSlips(w, true, {"7850", "1000", "240", "50", "2700", "1"}, rows);
}

// The English weights of the 4 in. Sch 40 worked case, and the user's own
// dimensions (the 4 in. Sch 40 pipe typed) in both systems, each slipped.
TEST_F(PipeDataWindow, SlipsOfTheEnglishWeightsAndUserDimensionsAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  {
    SCOPED_TRACE("English weights");
    auto* w = open("eng");
    pick(w, piperows::starting("4 in.    Sch 40(s)"));
    const SlipRow rows[] = {
        {"pwgt", kNowhere, "pipe materials 56 to 1,249 lb/ft3"},
        {"fwgt", kTenth | kTenTimes, "6.24 lb/ft3 a dense gas; 624 lb/ft3 a liquid metal"},
        {"iwgt", kTenth | kTenTimes, "1.5 lb/ft3 glass wool; 150 lb/ft3 concrete fireproofing"},
        {"ithk", kTenth | kTenTimes, "0.2 in.; 20 in."},
        {"cwgt", kNowhere, "cladding 56 to 749 lb/ft3"},
        {"cthk", kTenth | kTenTimes, "0.004 in. foil; 0.4 in. lead sheet"},
    };
    checkWeightSlips(w, false, {"490", "62.4", "15", "2", "168.5", "0.04"}, rows);
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  const struct {
    const char* units;
    const char* dia;
    const char* wall;
    SlipRow rows[2];
  } cases[] = {
      {"si", "114.3", "6.02",
       {{"Txtuserdia", kTenth | kTenTimes, "11.4 mm tube; 1.1 m pipe; no pipe of 114 m"},
        {"txtuserwt", kTenth | kTenTimes, "0.6 mm tube; 60 mm heavy wall; 6 m is more than half the diameter",
         "Wall thickness"}}},
      {"eng", "4.5", "0.237",
       {{"Txtuserdia", kTenth | kTenTimes, "0.45 in. tube; 45 in. pipe; no pipe of 375 ft"},
        {"txtuserwt", kTenth | kTenTimes, "0.024 in. tube; 2.4 in. heavy wall; 237 in. is more than half the diameter",
         "Wall thickness"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.units);
    auto* w = open(c.units);
    testkit::click(w->Optuser);
    const auto worked = [w, &c] {
      testkit::type(w->Txtuserdia, QString::fromLatin1(c.dia));
      testkit::type(w->txtuserwt, QString::fromLatin1(c.wall));
    };
    checkSlips({w, QLatin1String(c.units) == QLatin1String("si"), worked, [w] { testkit::click(w->Cmdcalc); }},
               c.rows);
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The user's diameter still takes every real pipe, NPS 1/8 (10.3 mm, its
// 1.24 mm wall) to a 4 m main; a diameter typed a thousand times over is
// refused naming it, and a wall of half the diameter puts the cursor in the
// wall.
TEST_F(PipeDataWindow, UserDiameterTakesEveryRealPipe) {
  auto* w = open("si");
  testkit::click(w->Optuser);
  const struct {
    const char* dia;
    const char* wall;
    const char* message;  // "" where it is calculated
    QLineEdit* focus;
  } cases[] = {
      {"10.3", "1.24", "", nullptr},
      {"1524", "25.4", "", nullptr},
      {"4000", "30", "", nullptr},
      {"114300", "6.02", "Fatal Error - Dia.: value out of range (1 <= value <= 5000 mm).", w->Txtuserdia},
      {"114.3", "60", "Fatal Error - Wt.: the wall must be less than half the outside diameter.", w->txtuserwt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dia);
    testkit::type(w->Txtuserdia, QString::fromLatin1(c.dia));
    testkit::type(w->txtuserwt, QString::fromLatin1(c.wall));
    testkit::resetMessages();
    testkit::click(w->Cmdcalc);
    EXPECT_EQ(texts().join('\n').toStdString(), c.message);
    if (c.focus) EXPECT_EQ(w->focusWidget(), c.focus);
    EXPECT_EQ(w->inertiaout->text().isEmpty(), c.focus != nullptr);
  }
}

// Densities past the double range's reach (1e308 kg/m3 on the thickest
// insulation the band takes, 600 mm) are refused by their bands, naming the
// field with the cursor in it, before any weight is worked: no weight shows,
// and no report prints without its weights.
TEST_F(PipeDataWindow, WeightsBeyondTheDoubleRangeAreRefusedWithPictures) {
  auto* w = open("si");
  pick(w, piperows::starting("4 in.    Sch 40(s)"));
  testkit::type(w->ithk, QStringLiteral("600"));
  const struct {
    QLineEdit* box;
    const char* huge;
    const char* real;
  } boxes[] = {{w->pwgt, "1e308", "7850"}, {w->fwgt, "1e308", "1000"}, {w->iwgt, "1.7e308", "140"}};
  for (const auto& [box, huge, real] : boxes) {
    SCOPED_TRACE(box->objectName().toStdString());
    pasteInto(box, QString::fromLatin1(huge));
    const QString band = QStringLiteral("Fatal Error - %1: value out of range (").arg(kit::fieldCaption(box));
    testkit::resetMessages();
    testkit::click(w->Cmdcalcwgt);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith(band)) << texts()[0].toStdString();
    EXPECT_EQ(w->focusWidget(), box);
    for (QLabel* l : {w->pwgtout, w->fwgtout, w->iwgtout, w->cwgtout, w->netwgt})
      EXPECT_EQ(l->text(), "0") << l->objectName().toStdString();
    EXPECT_TRUE(w->Frameequiv->isHidden());
    testkit::savePng(w, QStringLiteral("pipedata_weights_refused_") + box->objectName());
    // Nor is a report printed without its weights.
    testkit::resetMessages();
    testkit::click(w->cmdprint);
    ASSERT_EQ(texts().size(), 1);
    EXPECT_TRUE(texts()[0].startsWith(band)) << texts()[0].toStdString();
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Printdata")));
    // A real density (steel, water, mineral wool) brings the weights back.
    pasteInto(box, QString::fromLatin1(real));
    testkit::resetMessages();
    testkit::click(w->Cmdcalcwgt);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_NE(w->netwgt->text(), "");
    EXPECT_NE(w->netwgt->text(), "0");
    testkit::type(box, QString());
  }
}

TEST_F(PipeDataWindow, NumericEntryCheck) {
  auto* w = open("si");
  testkit::type(w->pwgt, QStringLiteral("12a"));
  EXPECT_EQ(texts(), QStringList{"Invalid Data Entry - Pipe (0, or 900 <= value <= 20000 kg/m3)."});
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Exclamation);
  EXPECT_EQ(w->pwgt->text(), "12");
  testkit::resetMessages();
  for (const char* partial : {".", "5e", "5e-"}) {
    testkit::type(w->fwgt, QString::fromLatin1(partial));
    EXPECT_EQ(w->fwgt->text(), partial);
  }
  EXPECT_TRUE(testkit::messages().empty());
  // No density is negative: the minus sign is refused at its key, naming the box.
  testkit::type(w->fwgt, QStringLiteral("-"));
  EXPECT_EQ(texts(), QStringList{"Invalid (-ve) Data Entry - Fluid (0 <= value <= 14000 kg/m3)."});
  EXPECT_EQ(w->fwgt->text(), "5e-");  // what it held before the key
}

// The refused key shows the program's own dialog, which holds the keys until
// Enter answers it; the box keeps what was typed before the key.
TEST_F(PipeDataWindow, RefusedKeyKeepsTheBoxAndShowsTheProgramsDialog) {
  auto* w = open("eng");
  kit::setMsgBoxHandler(nullptr);
  testkit::type(w->pwgt, QStringLiteral("12a5"));
  auto* d = kit::Forms::find<messagebox>();
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->message(), "Invalid Data Entry - Pipe (0, or 56.1852 <= value <= 1248.55 lb/ft3).");
  EXPECT_EQ(w->pwgt->text(), "12");
  testkit::pressKey(d, Qt::Key_Return);
  EXPECT_FALSE(d->isVisible());
  EXPECT_EQ(w->pwgt->text(), "12");
  testkit::resetMessages();
}

// Every row's size and name ("1.5in.   Sch 40(s)") shows in full at 7 pt or
// more, with no sideways scrolling; the chosen name reads in full beside it.
TEST_F(PipeDataWindow, PipeListShowsEachNameInFullWithPictures) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    auto* w = open(units);
    QListWidget* l = w->pipelist;
    EXPECT_GE(l->font().pointSizeF(), 7);
    EXPECT_EQ(l->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QFontMetrics fm(l->font());
    // Each row whole: size, name, outside diameter and wall.
    for (int i = 0; i < l->count(); ++i) {
      const QString row = l->item(i)->text();
      EXPECT_LE(fm.horizontalAdvance(row), l->viewport()->width() - 4) << row.toStdString();
    }
    // The selected-size captions stay inside the frame, right of the list.
    for (QWidget* c : w->Framedata->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_TRUE(w->Framedata->rect().contains(c->geometry())) << c->objectName().toStdString();
      EXPECT_FALSE(c->geometry().intersects(l->geometry())) << c->objectName().toStdString();
    }
    // The SIF frame's title on its border in full, no second caption under it.
    const QFontMetrics tf(w->Frame1->font());
    EXPECT_EQ(w->Frame1->title(), "Stress Intensification Factors");
    EXPECT_LE(tf.horizontalAdvance(w->Frame1->title()), w->Frame1->width() - 8);
    pick(w, piperows::starting("1.5in.   Sch 40(s)"));
    EXPECT_EQ(w->lblpipename->text().trimmed(), "1.5in.   Sch 40(s)");
    EXPECT_TRUE(testkit::unreadableCaptions(w).isEmpty()) << testkit::unreadableCaptions(w).join(u'\n').toStdString();
    testkit::savePng(w, QStringLiteral("pipedata_list_") + QString::fromLatin1(units));
    w->close();
    testkit::flushDeletes();
  }
}

TEST_F(PipeDataWindow, SifButtonNeedsAPipe) {
  auto* w = open("si");
  testkit::click(w->Command2);
  EXPECT_EQ(texts(), QStringList{"Standard pipesize not selected"});
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Warning");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  testkit::click(w->Optuser);
  // Each refusal puts the cursor in the field it names, typed last here: a
  // diameter and wall that leave no bore name the one typed last, and a
  // diameter no pipe has is named by its band, not blamed on the wall.
  struct Case {
    const char* d;
    const char* t;
    const char* msg;
    QLineEdit* pipedata::*focus;
  };
  const Case cases[] = {
      {"", "", "Pipe diameter not entered", &pipedata::Txtuserdia},
      {"0", "", "Pipe diameter not entered", &pipedata::Txtuserdia},
      {"100", "", "Pipe wall thickness not entered", &pipedata::txtuserwt},
      {"100", "50", "Fatal Error - Wt.: the wall must be less than half the outside diameter.", &pipedata::txtuserwt},
      {"10", "5", "Fatal Error - Dia.: the wall must be less than half the outside diameter.", &pipedata::Txtuserdia},
      {"1e-300", "5", "Fatal Error - Dia.: value out of range (1 <= value <= 5000 mm).", &pipedata::Txtuserdia},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.d) + "/" + c.t);
    testkit::resetMessages();
    const bool diameterLast = c.focus == &pipedata::Txtuserdia;
    testkit::type(diameterLast ? w->txtuserwt : w->Txtuserdia, QString::fromLatin1(diameterLast ? c.t : c.d));
    testkit::type(w->*c.focus, QString::fromLatin1(diameterLast ? c.d : c.t));
    testkit::click(w->Command2);
    EXPECT_EQ(texts(), QStringList{c.msg});
    EXPECT_EQ(w->focusWidget(), w->*c.focus);
    EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
  }
  testkit::resetMessages();
  testkit::type(w->Txtuserdia, QStringLiteral("100"));
  testkit::type(w->txtuserwt, QStringLiteral("5"));
  testkit::click(w->Command2);
  auto* s = kit::Forms::find<Sifcalc>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Label6->text(), "100");
  EXPECT_EQ(s->Label7->text(), "5");
}

// The weights' inputs held to their ranges once their own checks pass: a
// density or thickness typed a decade or more past any material is refused
// naming the field, the cursor in it, and no weight is shown.
TEST_F(PipeDataWindow, WeightInputsOutOfRangeAreRefusedNamingTheField) {
  struct Case {
    const char* units;
    QLineEdit* pipedata::*field;
    const char* typed;
    const char* message;
  };
  const Case cases[] = {
      {"si", &pipedata::pwgt, "78500", "Fatal Error - Pipe: value out of range (0, or 900 <= value <= 20000 kg/m3)."},
      {"eng", &pipedata::fwgt, "6240", "Fatal Error - Fluid: value out of range (0 <= value <= 873.991 lb/ft3)."},
      {"si", &pipedata::ithk, "2000000",
       "Fatal Error - Insulation: thickness: value out of range (0, or 1 <= value <= 600 mm)."},
      // A layer no one applies is named by its band before any weight is
      // worked, not as weights that cannot be calculated.
      {"si", &pipedata::ithk, "1e-300",
       "Fatal Error - Insulation: thickness: value out of range (0, or 1 <= value <= 600 mm)."},
      {"eng", &pipedata::ithk, "1e-300",
       "Fatal Error - Insulation: thickness: value out of range (0, or 0.0393701 <= value <= 23.622 in.)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    auto* w = open(c.units);
    testkit::click(QLatin1String(c.units) == QLatin1String("si") ? w->Optsi : w->Opteng);
    testkit::click(w->Optuser);
    testkit::type(w->Txtuserdia, QStringLiteral("100"));
    testkit::type(w->txtuserwt, QStringLiteral("5"));
    // Real values in either unit system: a plastic pipe, a gas, mineral wool.
    const std::pair<QLineEdit*, const char*> real[] = {{w->pwgt, "1000"}, {w->fwgt, "10"}, {w->iwgt, "100"}, {w->ithk, "10"}};
    for (const auto& [f, v] : real) testkit::type(f, QString::fromLatin1(v));
    testkit::type(w->*c.field, QString::fromLatin1(c.typed));
    testkit::resetMessages();
    testkit::click(w->Cmdcalc);
    EXPECT_EQ(texts().join('\n').toStdString(), c.message);
    EXPECT_EQ(w->focusWidget(), w->*c.field);
    for (QLabel* l : {w->pwgtout, w->fwgtout, w->iwgtout, w->netwgt}) EXPECT_EQ(l->text(), "0");
    for (const auto& [f, v] : real)
      if (f == w->*c.field) testkit::type(f, QString::fromLatin1(v));
    testkit::resetMessages();
    testkit::click(w->Cmdcalc);
    EXPECT_EQ(texts(), QStringList{});
    EXPECT_NE(w->netwgt->text(), "0");
  }
}

TEST_F(PipeDataWindow, ContinueComputesOnlyAPipe) {
  auto* w = open("si");
  testkit::click(w->Optuser);
  testkit::type(w->Txtuserdia, QStringLiteral("10"));
  testkit::type(w->txtuserwt, QStringLiteral("5"));
  testkit::type(w->pwgt, QStringLiteral("7850"));
  testkit::click(w->Cmdcalc);
  EXPECT_EQ(w->pipeareaout->text(), "");
  EXPECT_EQ(w->pwgtout->text(), "0");
  EXPECT_EQ(texts(), QStringList{"Fatal Error - Wt.: the wall must be less than half the outside diameter."});
  testkit::type(w->txtuserwt, QStringLiteral("4.9"));
  testkit::click(w->Cmdcalc);
  // A = pi/4 (10^2 - 0.2^2) = 78.5084 mm2; x 7850e-6 = 0.62 kg/m
  EXPECT_EQ(w->pipeareaout->text(), " 78.51");
  EXPECT_EQ(w->pwgtout->text(), " .62");
  EXPECT_TRUE(w->Cmdcalcwgt->isEnabled());
  testkit::type(w->txtuserwt, QStringLiteral("4.8"));
  EXPECT_FALSE(w->Cmdcalcwgt->isEnabled());
  EXPECT_EQ(w->pipeareaout->text(), "");
}

// D = 1e80 in.: D^4 overflows, I and Z were shown as "NaN". Refused by its
// range, naming the field.
TEST_F(PipeDataWindow, SectionBeyondTheDoubleRangeIsRefused) {
  auto* w = open("eng");
  QTest::mouseClick(w->Optuser, Qt::LeftButton, {}, w->Optuser->rect().center());
  pasteInto(w->Txtuserdia, QStringLiteral("1e80"));
  pasteInto(w->txtuserwt, QStringLiteral("1e79"));
  testkit::resetMessages();
  QTest::mouseClick(w->Cmdcalc, Qt::LeftButton, {}, w->Cmdcalc->rect().center());
  EXPECT_EQ(texts().join('\n').toStdString(), "Fatal Error - Dia.: value out of range (0.0393701 <= value <= 196.85 in.).");
  EXPECT_EQ(w->focusWidget(), w->Txtuserdia);
  for (QLabel* l : {w->inertiaout, w->modulusout, w->pipeareaout, w->flowareaout}) EXPECT_EQ(l->text(), "");
  for (QLabel* l : w->findChildren<QLabel*>()) {
    EXPECT_FALSE(l->text().contains(QLatin1String("nan"), Qt::CaseInsensitive)) << l->objectName().toStdString();
    EXPECT_FALSE(l->text().contains(QLatin1String("inf"), Qt::CaseInsensitive)) << l->objectName().toStdString();
  }
}

TEST_F(PipeDataWindow, DataSourceSwitchWithPictures) {
  auto* w = open("si");
  pick(w, piperows::starting("2 in.    STD"));
  testkit::click(w->Optuser);
  EXPECT_TRUE(w->pipelist->isHidden());
  EXPECT_EQ(w->Txtuserdia->palette().color(QPalette::Base), QColor(255, 255, 128));
  EXPECT_NE(w->Lblpipedia->palette().color(QPalette::Window), QColor(192, 255, 255));
  EXPECT_EQ(w->Lblpipedia->text(), "");
  testkit::savePng(w, "pipedata_user");
  testkit::type(w->Txtuserdia, QStringLiteral("100"));
  testkit::click(w->Optstd);
  EXPECT_FALSE(w->pipelist->isHidden());
  EXPECT_EQ(w->pipelist->count(), 743);
  EXPECT_EQ(w->pipelist->currentRow(), -1);
  EXPECT_EQ(w->Txtuserdia->text(), "");
  EXPECT_EQ(w->Lblpipedia->palette().color(QPalette::Window), QColor(192, 255, 255));
}

TEST_F(PipeDataWindow, ClosingFreesTheMenuOnlyInModuleUse) {
  auto* w = open("si");
  w->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(menu->expfrom(), " ");
  menu->setExpfrom(QStringLiteral("module running"));
  pipedata::openPicker(QStringLiteral("supportpipe"))->close();
  EXPECT_EQ(menu->expfrom(), "module running");
}

TEST_F(PipeDataWindow, ResizingOrMinimisingClosesTheSifWindow) {
  auto* w = open("si");
  w->show();
  pick(w, piperows::starting("4 in.    Sch 40(s)"));
  testkit::click(w->Command2);
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
  w->setWindowState(Qt::WindowMinimized);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
  w->setWindowState(Qt::WindowNoState);
  testkit::click(w->Command2);
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
  w->resize(w->width() + 10, w->height());
  kit::doEvents();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Sifcalc")));
}

// Print never shows one pipe's section beside another's dimensions.
TEST_F(PipeDataWindow, PrintRecomputesOrRefuses) {
  auto* w = open("eng");
  testkit::click(w->cmdprint);
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("No valid pipe section to print"));
  testkit::resetMessages();
  testkit::click(w->Optuser);
  testkit::type(w->Txtuserdia, QStringLiteral("4.5"));
  testkit::type(w->txtuserwt, QStringLiteral("0.237"));
  testkit::click(w->Cmdcalc);
  // New dimensions typed without Continue: the report takes them.
  testkit::type(w->Txtuserdia, QStringLiteral("6.625"));
  testkit::type(w->txtuserwt, QStringLiteral("0.28"));
  testkit::click(w->cmdprint);
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->pipeareaout->text(), " 5.58");  // 6 in. STD, English
  testkit::type(w->txtuserwt, QStringLiteral("4"));
  testkit::click(w->cmdprint);
  EXPECT_EQ(texts().size(), 1u);
}

}  // namespace

namespace {

TEST_F(PipeDataWindow, CalculatorOpensBesideTheWindowAndClosesWithIt) {
  auto* w = open("si");
  w->show();
  testkit::click(w->calc);
  kit::Form* c = kit::Forms::find(QStringLiteral("Calculator"));
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->isVisible());
  EXPECT_NEAR(c->leftTwips(), w->leftTwips() + 100, kit::twipsPerPixelX());
  EXPECT_NEAR(c->topTwips(), w->topTwips() + 400, kit::twipsPerPixelY());
  w->close();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
}

}  // namespace
