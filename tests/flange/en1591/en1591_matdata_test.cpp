// The EN 1591 material data window, the fixed bGe help and the three value
// displays, driven as a user does: panel buttons, list rows and the windows'
// own buttons. Material values checked against hand/matdata.py.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "flange/en1591/en1591.h"
#include "flange/en1591/en1591inter.h"
#include "flange/en1591/en1591matdata.h"
#include "flange/en1591/materialtablescalc.h"
#include "kit/twips.h"
#include "kit/ui/forms.h"
#include "kit/ui/controls.h"
#include "testkit.h"

namespace {

// A control's place in twips, to the pixel.
constexpr double kPixel = 15;
double tx(const QWidget* w) { return kit::pixelsToTwipsX(w->x()); }
double ty(const QWidget* w) { return kit::pixelsToTwipsY(w->y()); }

class En1591MatData : public testing::Test {
 protected:
  void SetUp() override {
    m = kit::form<EN15912main>();
    m->show();
    body = kit::Forms::find<EN15912body>();
    bolts = kit::Forms::find<EN15912bolts>();
    gasket = kit::Forms::find<EN15912gasket>();
  }
  // Opened by the body panel's "Materials data" button.
  EN1591matdata* openFromBody() {
    testkit::click(m->Commbody);
    testkit::click(body->Commmatdata);
    auto* w = kit::Forms::find<EN1591matdata>();
    EXPECT_NE(w, nullptr);
    EXPECT_TRUE(w && w->isVisible());
    return w;
  }
  // The row whose text starts with `label` (a blank row for "").
  static int rowOf(const kit::ListBox* list, const QString& label) {
    for (int r = 0; r < list->count(); ++r) {
      const QString t = list->item(r)->text();
      if (label.isEmpty() ? t.isEmpty() : t.startsWith(label)) return r;
    }
    ADD_FAILURE() << "no row " << label.toStdString();
    return 0;
  }
  static QStringList shown(std::initializer_list<const QLabel*> labels) {
    QStringList s;
    for (const QLabel* l : labels) s << l->text();
    return s;
  }
  static QStringList texts(std::initializer_list<const QLineEdit*> fields) {
    QStringList s;
    for (const QLineEdit* f : fields) s << f->text();
    return s;
  }

  EN15912main* m = nullptr;
  EN15912body* body = nullptr;
  EN15912bolts* bolts = nullptr;
  EN15912gasket* gasket = nullptr;
};

struct PickCase {
  bool bolt;
  QString row;  // the row's start; "" for an empty separator
  QStringList want;  // Sc, Sh, Ec, Eh as shown
};

TEST_F(En1591MatData, PickedRowsShowMpa) {
  const PickCase cases[] = {
      {false, "Carbon Stl. A350 LF1 at 100 deg C", {"137.89", "125.68", "203394.972", "198154.966"}},
      {false, "St. Steel A182 S32760 at 300 deg C", {"250.28", "234.42", "196500.228", "181111.157"}},
      {true, "Carbon Stl. A193 B7 >=2.5in. <=4in.   at  20", {"158.58", "158.58", "204773.921", "204773.921"}},
      // Eh one column further right in this row: still read whole.
      {true, "Stainless 321 A320 B8C  Cl.2 <=1.5in. at  20", {"130.17", "130.17", "195121.279", "195121.279"}},
      {true, "Carbon Stl. A320 L7M <=2.5in.", {"137.89", "137.89", "204773.921", "204773.921"}},
      {false, "", {".00", ".00", ".000", ".000"}},
      {true, "", {".00", ".00", ".000", ".000"}},
      // The column-name row between the fourth and fifth flange groups.
      {false, QString(63, QLatin1Char(' ')) + "sc", {".00", ".00", ".000", ".000"}},
  };
  EN1591matdata* w = openFromBody();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Materials Data");
  EXPECT_EQ(shown({w->fsc, w->bsc}), (QStringList{"0.0", "0.0"}));
  for (const PickCase& c : cases) {
    kit::ListBox* list = c.bolt ? w->Listboltmat : w->listflgmat;
    testkit::clickRow(list, rowOf(list, c.row));
    const QStringList got = c.bolt ? shown({w->bsc, w->bsh, w->bec, w->beh}) : shown({w->fsc, w->fsh, w->fec, w->feh});
    EXPECT_EQ(got, c.want) << c.row.toStdString();
  }
}

TEST_F(En1591MatData, ListsHoldTwelveGroupsOfFourInTheirColumns) {
  const QStringList flange = en1591::materialRows(en1591::MaterialList::Flange);
  for (auto which : {en1591::MaterialList::Flange, en1591::MaterialList::Bolt}) {
    const QStringList rows = en1591::materialRows(which);
    ASSERT_EQ(rows.size(), 12 * 4 + 11);
    EXPECT_FALSE(rows.last().trimmed().isEmpty());  // no separator at the end
    // Empty separators, but the flange list's fourth, which names the columns.
    for (int g = 0; g < 11; ++g)
      EXPECT_EQ(rows[g * 5 + 4].isEmpty(), !(which == en1591::MaterialList::Flange && g == 3)) << g;
  }
  EXPECT_EQ(flange[19].indexOf(QStringLiteral("sc")), 63);
  EXPECT_EQ(flange[19].indexOf(QStringLiteral("eh")), 107);
  EXPECT_EQ(flange[6].indexOf(QStringLiteral("21828")), 56);  // A350 LF2 Sh at 100 deg C, column 57
  const QStringList bolt = en1591::materialRows(en1591::MaterialList::Bolt);
  EXPECT_EQ(bolt[0].left(50), "Carbon Stl. A193 B7 >=2.5in. <=4in.   at  20 deg C");
  EXPECT_EQ(bolt[0].mid(104), "29.7");
  EXPECT_EQ(bolt[50].mid(105), "28.3");  // Stainless 321 A193 at 20 deg C
  EXPECT_EQ(bolt[51].mid(104), "27.52");
}

TEST_F(En1591MatData, ApplyAndCloseCopiesNonZeroValuesOnly) {
  EN1591matdata* w = openFromBody();
  ASSERT_NE(w, nullptr);
  testkit::type(body->Textff0, QStringLiteral("99"));
  testkit::clickRow(w->listflgmat, rowOf(w->listflgmat, QStringLiteral("Carbon Stl. A350 LF1 at 100")));
  testkit::click(w->Command1);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(body->isVisible());  // the panels stay as they were
  EXPECT_EQ(texts({body->Textff0, body->Textff1, body->Textef0, body->Textef1}),
            (QStringList{"137.89", "125.68", "203394.972", "198154.966"}));
  // Bolt values still "0.0": the bolt fields keep their text.
  EXPECT_EQ(texts({bolts->Textfb0, bolts->Textfb1, bolts->Texteb0, bolts->Texteb1}),
            (QStringList{"0", "0", "0", "0"}));

  // From the bolt panel: a bolt pick, then a separator pick in the flange list.
  testkit::click(m->Commbolts);
  testkit::click(bolts->Commmatdata);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->fsc->text(), "137.89");  // kept while hidden
  testkit::clickRow(w->Listboltmat, rowOf(w->Listboltmat, QStringLiteral("Carbon Stl. A193 B7 <=2.5in.")));
  testkit::clickRow(w->listflgmat, rowOf(w->listflgmat, QString()));
  testkit::type(body->Textff0, QStringLiteral("140"));
  testkit::click(w->Command1);
  EXPECT_EQ(body->Textff0->text(), "140");
  EXPECT_EQ(body->Textef1->text(), "198154.966");
  EXPECT_EQ(texts({bolts->Textfb0, bolts->Textfb1, bolts->Texteb0, bolts->Texteb1}),
            (QStringList{"172.37", "172.37", "204773.921", "204773.921"}));

  // Cancel changes nothing of another window.
  testkit::click(bolts->Commmatdata);
  testkit::clickRow(w->Listboltmat, rowOf(w->Listboltmat, QStringLiteral("Stainless 316 A193")));
  testkit::click(w->Command2);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(bolts->Textfb0->text(), "172.37");
  EXPECT_TRUE(testkit::messages().empty());
}

TEST_F(En1591MatData, QuitUnloadsTheMaterialWindow) {
  openFromBody();
  m->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(EN1591matdata::kName));
}

TEST_F(En1591MatData, FixedBgeHelpShowsAndHides) {
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optflat);
  EXPECT_FALSE(gasket->Frame3->isVisible());
  testkit::click(gasket->Command2);
  ASSERT_TRUE(gasket->Frame3->isVisible());
  EXPECT_EQ(gasket->Frame3->title(), "Help - Fix  Value of bGe");
  // In the visible part of the panel, whatever its laid-out place.
  EXPECT_NEAR(tx(gasket->Frame3), 600, kPixel);
  EXPECT_NEAR(ty(gasket->Frame3), 2520, kPixel);
  EXPECT_LE(gasket->Frame3->geometry().right(), gasket->width());
  QStringList texts;
  for (const QLabel* l : gasket->Frame3->findChildren<QLabel*>()) texts << l->text();
  ASSERT_EQ(texts.size(), 3);
  EXPECT_EQ(texts[0], "This feature is normally set to 'No' !!");
  EXPECT_TRUE(texts[1].startsWith("This should be applied only when an exceedingly hard flat gasket"));
  EXPECT_TRUE(texts[2].endsWith("avoiding its calculation during  the iterative process."));
  testkit::click(gasket->Command1);
  EXPECT_FALSE(gasket->Frame3->isVisible());
  // A ring joint keeps the groove angle: the fixed width and its help are closed.
  testkit::click(gasket->Optrtj);
  EXPECT_FALSE(gasket->Command2->isEnabled());
}

TEST_F(En1591MatData, ValueDisplaysShowTheirNamesAndNumbers) {
  // Nothing in the module opens them; loaded as a calculation would load them.
  auto* inter2 = kit::form<EN15912inter2>();
  inter2->show();
  EXPECT_EQ(inter2->windowTitle(), "EN15912inter2");
  EXPECT_EQ(inter2->widthTwips(), 14745);
  for (int n = 1; n <= 10; ++n) EXPECT_EQ(inter2->label(n)->text(), "RTJ") << n;
  EXPECT_EQ(inter2->label(11)->text(), "Label11");
  EXPECT_EQ(inter2->label(200)->text(), "Label200");
  // Label 47: column 3 (left 2280), row 7 (top 120 + 360 x 6).
  EXPECT_NEAR(tx(inter2->label(47)), 2280, kPixel);
  EXPECT_NEAR(ty(inter2->label(47)), 2280, kPixel);
  testkit::click(inter2->Command2);
  auto* a = kit::Forms::find<EN1591inter2a>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->isVisible());
  const struct {
    int n;
    const char* text;
    int left, top;
  } cells[] = {{21, "21", 120, 360},      {23, "23", 120, 1080},    {24, "Label24", 1200, 360},
               {32, "Label32", 3360, 1080}, {44, "44", 120, 1560},    {42, "42", 120, 2280},
               {33, "33", 3360, 2280},     {1, "Label1", 4545, 1080}, {20, "Label20", 5820, 4320}};
  for (const auto& c : cells) {
    EXPECT_EQ(a->label(c.n)->text(), c.text) << c.n;
    EXPECT_NEAR(tx(a->label(c.n)), c.left, kPixel) << c.n;
    EXPECT_NEAR(ty(a->label(c.n)), c.top, kPixel) << c.n;
  }
  testkit::click(a->Command1);
  EXPECT_FALSE(a->isVisible());
  testkit::click(inter2->Command1);
  EXPECT_FALSE(inter2->isVisible());
  EXPECT_TRUE(kit::Forms::isLoaded(EN15912inter2::kName));  // hidden, still loaded

  auto* aa = kit::form<EN1591inter1aa>();
  aa->show();
  EXPECT_EQ(aa->windowTitle(), "Form1");
  EXPECT_EQ(aa->label(120)->text(), "Label120");
  EXPECT_NEAR(tx(aa->label(61)), 3250, kPixel);
  EXPECT_NEAR(ty(aa->label(61)), 480, kPixel);
  testkit::click(aa->Command1);
  EXPECT_FALSE(aa->isVisible());
}

TEST_F(En1591MatData, PicturesOfTheNewWindows) {
  EN1591matdata* w = openFromBody();
  ASSERT_NE(w, nullptr);
  testkit::clickRow(w->listflgmat, rowOf(w->listflgmat, QStringLiteral("Carbon Stl. A350 LF1 at 100")));
  testkit::clickRow(w->Listboltmat, rowOf(w->Listboltmat, QStringLiteral("Stainless 321 A320 B8C  Cl.2 <=1.5in. at  20")));
  testkit::savePng(w, QStringLiteral("en1591_matdata"));
  testkit::savePng(body, QStringLiteral("en1591_body_matbutton"));
  testkit::click(m->Commbolts);
  testkit::savePng(bolts, QStringLiteral("en1591_bolts_matbutton"));
  testkit::click(m->Commgasket);
  testkit::click(gasket->Optflat);
  testkit::click(gasket->Command2);
  testkit::savePng(gasket, QStringLiteral("en1591_gasket_bgehelp"));
  auto* inter2 = kit::form<EN15912inter2>();
  inter2->show();
  testkit::savePng(inter2, QStringLiteral("en1591_inter2"));
  testkit::click(inter2->Command2);
  auto* a = kit::Forms::find<EN1591inter2a>();
  testkit::savePng(a, QStringLiteral("en1591_inter2a"));
  auto* aa = kit::form<EN1591inter1aa>();
  aa->show();
  testkit::savePng(aa, QStringLiteral("en1591_inter1aa"));
  for (QWidget* x : {static_cast<QWidget*>(w), static_cast<QWidget*>(body), static_cast<QWidget*>(bolts),
                     static_cast<QWidget*>(gasket), static_cast<QWidget*>(inter2), static_cast<QWidget*>(a),
                     static_cast<QWidget*>(aa)}) {
    EXPECT_TRUE(testkit::cutOffLabels(x).isEmpty()) << testkit::cutOffLabels(x).join(", ").toStdString();
    EXPECT_TRUE(testkit::unreadableCaptions(x).isEmpty())
        << testkit::unreadableCaptions(x).join(", ").toStdString();
  }
}

}  // namespace
