// The standard flange picker and its hand-over to the flange design window
// and the EN 1591 holder.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/ui/controls.h"
#include "standins.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/formaccess.h"
#include "testkit.h"

using namespace stdtables;

namespace {

class PickerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerStandIns();
    flangeb165::vars() = {};
  }
  // Opens the picker as a caller does and clicks a row of a data base.
  flangeb165* open(const QString& tag, const QString& units) {
    auto* p = kit::form<flangeb165>();
    p->setWherefrom(tag);
    if (!units.isEmpty()) p->setUnitsCode(units);
    p->show();
    return p;
  }
  // Chooses a data base with its option, then clicks a row of its list.
  static void choose(flangeb165* p, const char* option) { testkit::click(p->findChild<QWidget*>(option)); }
  void pick(flangeb165* p, const char* option, FlangeTable t, int row) {
    choose(p, option);
    testkit::clickRow(p->list(t), row);
    testkit::flushDeletes();
  }
  QWidget* design() { return kit::Forms::find("Flangeinput1"); }
  QString d(const char* name) { return childText(design(), name); }
  bool enabled(const char* name) { return design()->findChild<QWidget*>(name)->isEnabled(); }
};

TEST_F(PickerTest, LoadsCutToItsViewWithNothingChosenWithPictures) {
  auto* p = open("flange", "E");
  EXPECT_NEAR(kit::pixelsToTwipsX(p->width()), 6000, 15);
  EXPECT_NEAR(kit::pixelsToTwipsY(p->height()), 3600, 15);
  EXPECT_EQ(p->windowTitle(), "Flange Data Base Extraction");
  for (auto t : {FlangeTable::B165, FlangeTable::B1647A, FlangeTable::Api}) EXPECT_FALSE(p->list(t)->isVisible());
  EXPECT_FALSE(p->findChild<QLabel*>("Labelb165tit")->isVisible());
  for (const char* o : {"Optlistb165", "Optb1647", "Optapi"}) EXPECT_FALSE(optionChosen(p, o));
  EXPECT_EQ(p->box("Textname"), "None selected");
  EXPECT_EQ(p->box("Textgroovef"), "Textgroovef");
  EXPECT_EQ(p->box("textringno"), "textringno");
  testkit::savePng(p, "flangeb165_loaded");
}

TEST_F(PickerTest, EachDataBaseListsItsRowsOnceInTableOrderWithPictures) {
  auto* p = open("flange", "E");
  choose(p, "Optlistb165");
  choose(p, "Optapi");
  choose(p, "Optlistb165");
  QListWidget* l = p->list(FlangeTable::B165);
  ASSERT_EQ(l->count(), 106);
  EXPECT_TRUE(l->isVisible());
  EXPECT_FALSE(p->list(FlangeTable::Api)->isVisible());
  EXPECT_TRUE(l->item(15)->text().trimmed().isEmpty());
  EXPECT_TRUE(l->item(16)->text().startsWith("ASME   B16.5    300     1 "));
  testkit::savePng(p, "flangeb165_b165");

  choose(p, "Optb1647");
  QListWidget* a = p->list(FlangeTable::B1647A);
  ASSERT_EQ(a->count(), 196);
  EXPECT_TRUE(a->item(88)->text().trimmed().isEmpty());
  EXPECT_TRUE(a->item(89)->text().startsWith("ASME   B16.47B   75    26 "));
  EXPECT_TRUE(a->item(195)->text().startsWith("ASME   B16.47B  900    48 "));
  choose(p, "Optapi");
  EXPECT_EQ(p->list(FlangeTable::Api)->count(), 66);
  testkit::savePng(p, "flangeb165_api");
}

// Every row shows its code, group, rating and size in full, at 7 pt or more,
// with no "..." over them; the heading over the list reads in full.
TEST_F(PickerTest, RowsShowTheirKeyColumnsInFull) {
  auto* p = open("flange", "E");
  for (const auto& [option, table] : {std::pair{"Optlistb165", FlangeTable::B165},
                                      std::pair{"Optb1647", FlangeTable::B1647A}, std::pair{"Optapi", FlangeTable::Api}}) {
    SCOPED_TRACE(option);
    choose(p, option);
    QListWidget* l = p->list(table);
    EXPECT_GE(l->font().pointSizeF(), 7);
    EXPECT_EQ(l->textElideMode(), Qt::ElideNone);
    const QFontMetrics fm(l->font());
    for (int i = 0; i < l->count(); ++i) {
      const QString key = l->item(i)->text().left(29).trimmed();
      EXPECT_LE(fm.horizontalAdvance(key), l->viewport()->width() - 4) << key.toStdString();
    }
    EXPECT_TRUE(testkit::unreadableCaptions(p).isEmpty()) << testkit::unreadableCaptions(p).join(u'\n').toStdString();
  }
}

// A screen reader hears each row as a person reads it: the code, group,
// rating and size under the heading, each whole, and nothing of the columns
// the list's edge and its scroll bar cut or hide.
TEST_F(PickerTest, RowsAreHeardAsTheirColumnsShowWhole) {
  auto* p = open("flange", "E");
  const struct {
    const char* option;
    FlangeTable table;
    int row;
    const char* heard;
  } cases[] = {
      {"Optlistb165", FlangeTable::B165, 0, "ASME, B16.5, 150, 1"},
      {"Optlistb165", FlangeTable::B165, 16, "ASME, B16.5, 300, 1"},
      {"Optb1647", FlangeTable::B1647A, 89, "ASME, B16.47B, 75, 26"},
      {"Optb1647", FlangeTable::B1647A, 195, "ASME, B16.47B, 900, 48"},
      {"Optapi", FlangeTable::Api, 0, "API 6A Tp.6B, 2000, 2-1/16"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.heard);
    choose(p, c.option);
    QApplication::processEvents();
    QListWidget* l = p->list(c.table);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(l);
    ASSERT_NE(list, nullptr);
    QAccessibleInterface* row = list->child(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(QAccessible::Name), QString::fromLatin1(c.heard));
    EXPECT_TRUE(l->verticalScrollBar()->isVisible());
  }
}

// Each data base's list is heard by its data base and the columns its
// heading shows, and whatever shows on the picker is named: the lists had no
// name.
TEST_F(PickerTest, EachListOnViewIsNamedByItsDataBase) {
  auto* p = open("flange", "E");
  EXPECT_EQ(testkit::unheardControls(p), QStringList{});
  const struct {
    const char* option;
    FlangeTable table;
    const char* name;
  } lists[] = {
      {"Optlistb165", FlangeTable::B165, "ASME B16.5 flanges: Code, Group, Rating, Size"},
      {"Optb1647", FlangeTable::B1647A, "ASME B16.47 A and B flanges: Code, Group, Rating, Size"},
      {"Optapi", FlangeTable::Api, "API 6A type 6B and 6BX flanges: Code, Group, Rating, Size"},
  };
  for (const auto& l : lists) {
    SCOPED_TRACE(l.option);
    choose(p, l.option);
    EXPECT_EQ(kit::heardText(p->list(l.table)), QString::fromLatin1(l.name));
    EXPECT_EQ(testkit::unheardControls(p), QStringList{});
  }
}

struct HandOverCase {
  const char* units;
  const char* texta, *textc, *textnb, *textbd, *textbhd, *textba, *lbltrdimt, *lbltrbso;
};
class HandOver : public PickerTest, public ::testing::WithParamInterface<HandOverCase> {};

// B16.5 class 150 NPS 1: A 4.25, C 3.12, 4 bolts 0.5 in., hole 0.62, t 0.56,
// bore 1.36, bolt root area 81 mm2. SI: 4.25 x 25.4 = 107.95, 3.12 x 25.4 =
// 79.248, 0.5 x 25.4 = 12.7, 0.62 x 25.4 = 15.748, 0.56 x 25.4 = 14.224,
// 1.36 x 25.4 = 34.544; English area 81 / 25.4^2 = 81 / 645.16 = 0.125550251100502 in2.
TEST_P(HandOver, B165Class150Nps1) {
  const auto& c = GetParam();
  auto* p = open("flange", c.units);
  pick(p, "Optlistb165", FlangeTable::B165, 0);
  EXPECT_FALSE(kit::Forms::isLoaded("flangeb165"));
  ASSERT_TRUE(design());
  EXPECT_FALSE(design()->isVisible());
  EXPECT_EQ(d("Texta"), c.texta);
  EXPECT_EQ(d("Textc"), c.textc);
  EXPECT_EQ(d("Textnb"), c.textnb);
  EXPECT_EQ(d("Textbd"), c.textbd);
  EXPECT_EQ(d("Textbhd"), c.textbhd);
  EXPECT_EQ(d("Textba"), c.textba);
  EXPECT_EQ(d("lbltrdimt"), c.lbltrdimt);
  EXPECT_EQ(d("lbltrbso"), c.lbltrbso);
  EXPECT_EQ(d("lbltrpipeod"), " 1.315 ");  // inches in every unit system, with its blanks
  EXPECT_EQ(d("lbltrcodis"), "165");
  EXPECT_EQ(d("lbltrrate"), "  150 ");
  EXPECT_EQ(d("temp1"), "b165");
  EXPECT_EQ(d("gotstdone"), "yes");
  EXPECT_EQ(d("Label28"), "ASME   B16.5   ");
  EXPECT_EQ(d("Label29"), "  150  #");
  EXPECT_EQ(d("Label30"), "   1  in. nominal");
  for (const char* on : {"Optwn", "Optso", "Optrfflat", "Optrfsw", "Optrtj"}) EXPECT_TRUE(enabled(on)) << on;
  for (const char* off : {"Optlap", "Optflatpl", "Optflatf", "Optfullf"}) EXPECT_FALSE(enabled(off)) << off;
  if (auto* s = qobject_cast<StandIn*>(design())) EXPECT_EQ(s->calls, QStringList{"basistotype"});
  EXPECT_TRUE(testkit::messages().empty());
}
INSTANTIATE_TEST_SUITE_P(Units, HandOver,
                         ::testing::Values(HandOverCase{"E", "4.25", "3.12", "4", "0.5", "0.62", "0.125550251100502",
                                                        "0.56", "1.36"},
                                           HandOverCase{"M", "107.95", "79.248", "4", "12.7", "15.748", "81",
                                                        "14.224", "34.544"}));

struct OptionCase {
  const char* name;
  const char* option;
  FlangeTable list;
  int row;
  bool so, rtj;
};
class OptionEnabling : public PickerTest, public ::testing::WithParamInterface<OptionCase> {};
TEST_P(OptionEnabling, FollowsTheTable) {
  const auto& c = GetParam();
  pick(open("flange", "E"), c.option, c.list, c.row);
  EXPECT_EQ(enabled("Optso"), c.so);
  EXPECT_EQ(enabled("Optrtj"), c.rtj);
  EXPECT_TRUE(enabled("Optrfflat"));
  EXPECT_EQ(d("temp1"), c.list == FlangeTable::B165 ? "b165" : "b1647");
}
INSTANTIATE_TEST_SUITE_P(
    Rows, OptionEnabling,
    ::testing::Values(OptionCase{"B165_1500_3_no_slip_on", "Optlistb165", FlangeTable::B165, 83, false, true},
                      OptionCase{"B1647A_150_26_no_ring", "Optb1647", FlangeTable::B1647A, 0, false, false},
                      OptionCase{"B1647A_300_26_ring", "Optb1647", FlangeTable::B1647A, 19, false, true}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(PickerTest, ApiPickFixesWeldNeckRingJoint) {
  pick(open("flange", "E"), "Optapi", FlangeTable::Api, 0);
  EXPECT_EQ(d("temp1"), "api");
  EXPECT_EQ(d("lbltrapibtype"), "6B ");
  EXPECT_EQ(d("lbltrapiminbore"), " 2.1   ");
  EXPECT_EQ(d("lbltrcodis"), "api");
  EXPECT_TRUE(optionChosen(design(), "Optwn"));
  EXPECT_TRUE(optionChosen(design(), "Optrtj"));
  for (const char* off : {"Optso", "Optlap", "Optflatpl", "Optrfflat", "Optrfsw", "Optflatf", "Optfullf"})
    EXPECT_FALSE(enabled(off)) << off;
  EXPECT_FALSE(enabled("Checklockstd"));
  if (auto* s = qobject_cast<StandIn*>(design()))
    EXPECT_EQ(s->calls, (QStringList{"enablevals", "Optwn_Click", "Optrtj_Click", "retrieve"}));
}

TEST_F(PickerTest, BlankSeparatorClickIsIgnored) {
  auto* p = open("flange", "E");
  pick(p, "Optlistb165", FlangeTable::B165, 15);
  testkit::clickRow(p->list(FlangeTable::B165), 15);  // and clicked again
  testkit::flushDeletes();
  EXPECT_TRUE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_FALSE(kit::Forms::isLoaded("Flangeinput1"));
  EXPECT_EQ(p->box("Textname"), "None selected");
  // The next row, reached with the arrow key, is picked by Enter as a click picks it.
  QTest::keyClick(p->list(FlangeTable::B165), Qt::Key_Down);
  testkit::flushDeletes();
  EXPECT_TRUE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_EQ(p->box("Textname"), "None selected");
  QTest::keyClick(p->list(FlangeTable::B165), Qt::Key_Return);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_EQ(d("Label29"), "  300  #");
}

// Tabbing into a list only marks a row; nothing is picked until one is chosen.
TEST_F(PickerTest, FocusOnTheListPicksNothing) {
  auto* p = open("flange", "E");
  choose(p, "Optlistb165");
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  p->list(FlangeTable::B165)->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(p->list(FlangeTable::B165)->currentRow(), 0);  // the view marks its first row
  testkit::flushDeletes();
  EXPECT_TRUE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_FALSE(kit::Forms::isLoaded("Flangeinput1"));
  EXPECT_EQ(p->box("Textname"), "None selected");
}

// OK lies below the part in view: it is hidden, so no Tab stop lies out of
// sight, and Escape closes the picker without a pick (the list browsed or
// not), the design window as it was.
TEST_F(PickerTest, NothingPickedEscapeClosesAndNoTabStopIsOutOfSight) {
  auto* p = open("flange", "E");
  choose(p, "Optlistb165");
  EXPECT_FALSE(p->findChild<QWidget*>("Command1")->isVisible());
  EXPECT_TRUE(testkit::tabStopsOutOfSight(p).isEmpty()) << testkit::tabStopsOutOfSight(p).join('\n').toStdString();
  const QString rating = d("Label29");
  // Browsed with the arrows first: still nothing is picked.
  testkit::activate(p);
  p->list(FlangeTable::B165)->setFocus(Qt::TabFocusReason);
  for (int i = 0; i < 3; ++i) testkit::pressKey(p, Qt::Key_Down);
  ASSERT_EQ(p->list(FlangeTable::B165)->currentRow(), 3);
  testkit::pressKey(p, Qt::Key_Escape);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(d("Label29"), rating);
}

// A dimension no public source gave stays empty in the receiving cell and is named.
TEST_F(PickerTest, MissingDimensionIsLeftEmptyAndNamed) {
  pick(open("flange", "E"), "Optlistb165", FlangeTable::B165, 69);  // class 900 NPS 5
  EXPECT_EQ(d("Label29"), "  900  #");
  EXPECT_EQ(d("lbltrdimfdrtj"), "");
  EXPECT_EQ(d("Texta"), "13.75");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains("Dim. FD - rtj"));
  EXPECT_FALSE(testkit::messages()[0].text.contains("Dim. A"));
}

// The list row (Series A rows first) of the B16.47 flange named.
int b1647Row(const char* name) {
  const auto rows = b1647BRows();
  for (size_t i = 0; i < rows.size(); ++i)
    if (QString::fromLatin1(rows[i].text).simplified().startsWith(QLatin1String(name) + u' '))
      return int(b1647ARows().size() + i);
  ADD_FAILURE() << name;
  return 0;
}

// A row the table holds no dimensions for (B16.47 Series B class 600 NPS 40):
// one message naming every one of its 14 missing fields, each cut into an
// empty cell, the row's name and rating handed over, and the lock on the
// standard values released so the user can type the rest.
TEST_F(PickerTest, RowWithoutDimensionsNamesEveryMissingFieldOnce) {
  auto* p = open("flange", "E");
  kit::Forms::load("Flangeinput1");
  auto* lock = design()->findChild<kit::CheckBox*>("Checklockstd");
  ASSERT_NE(lock, nullptr);
  lock->setValue(1);
  pick(p, "Optb1647", FlangeTable::B1647A, b1647Row("ASME B16.47B 600 40"));
  ASSERT_EQ(testkit::messages().size(), 1u);
  const QString text = testkit::messages()[0].text;
  for (const char* f : {"Dim. t", "Dim. A", "Dim. C", "Base at  g1", "THL - wn", "No. of Bolts", "Bolt dia.",
                        "Bolt Area", "Dim. FD - rf", "fl. gas. ID", "fl. gas. OD", "sw. gas. ID", "sw. gas. OD",
                        "Bolt Hole"})
    EXPECT_TRUE(text.contains(QLatin1String(f))) << f << ": " << text.toStdString();
  EXPECT_EQ(text.count(QLatin1Char(',')), 13) << text.toStdString();
  EXPECT_FALSE(text.contains(QLatin1String(".."))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1String("enter them"))) << text.toStdString();
  EXPECT_EQ(d("Texta"), "");
  EXPECT_EQ(d("Textnb"), "");
  EXPECT_EQ(d("Textba"), "");
  EXPECT_EQ(d("lbltrdimt"), "");
  EXPECT_EQ(d("Label29"), " 600 #");
  EXPECT_EQ(d("gotstdone"), "yes");
  EXPECT_EQ(lock->value(), 0);
}

class En1591 : public PickerTest {
 protected:
  void SetUp() override {
    PickerTest::SetUp();
    chooseOption(kit::Forms::load("EN15912gasket"), "Optrtj");
    kit::Forms::load("EN15912body");
    kit::Forms::load("EN15912main");
    kit::Forms::load("EN15912tranfile");
  }
  QString h(const char* name) { return childText(kit::Forms::find("EN15912tranfile"), name); }
};

// Ring R15 (B16.5 class 150 NPS 1): C 0.206, B 0.56, H 0.5 in.; x 25.4 =
// 5.2324, 14.224, 12.7 mm. Class 1500 NPS 3 carries ring R35: 0.305, 0.69,
// 0.63 -> 7.747, 17.526, 16.002 mm.
TEST_F(En1591, RingLookUpInMillimetresAndNoStaleRing) {
  pick(open("EN15912", "M"), "Optlistb165", FlangeTable::B165, 0);
  EXPECT_EQ(h("gastype"), "rtj");
  EXPECT_EQ(h("ringc"), "5.2324");
  EXPECT_EQ(h("ringb"), "14.224");
  EXPECT_EQ(h("ringh"), "12.7");
  EXPECT_EQ(h("Texta"), "107.95");
  EXPECT_EQ(h("textba"), "81");
  EXPECT_EQ(h("codis"), "165");
  EXPECT_EQ(h("Textrating"), "  150  #");
  EXPECT_EQ(h("groovef"), "8.7376");  // 0.344 x 25.4
  EXPECT_EQ(childText(kit::Forms::find("EN15912body"), "dimg1"), "49.276");  // 1.94 x 25.4
  EXPECT_EQ(d("Texta"), "107.95");  // the flange design window too, in millimetres
  if (auto* m = qobject_cast<StandIn*>(kit::Forms::find("EN15912main"))) EXPECT_EQ(m->calls, QStringList{"dimloader"});

  pick(open("EN15912", "M"), "Optlistb165", FlangeTable::B165, 83);
  EXPECT_EQ(h("ringc"), "7.747");
  EXPECT_EQ(h("ringb"), "17.526");
  EXPECT_EQ(h("ringh"), "16.002");

  // A B16.47 flange has no ring of its own: zeros, not R35's values.
  pick(open("EN15912", "M"), "Optb1647", FlangeTable::B1647A, 0);
  EXPECT_EQ(h("ringc"), "0");
  EXPECT_EQ(h("ringb"), "0");
  EXPECT_EQ(h("ringh"), "0");
  EXPECT_EQ(h("codis"), "1647");
}

}  // namespace
