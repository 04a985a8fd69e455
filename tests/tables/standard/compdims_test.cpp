// The fittings window: fitting dimensions, flange drawings, fit-up lengths
// and the two picker hand-overs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QImage>
#include <QRegularExpression>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "app/formmain.h"
#include "kit/twips.h"
#include "kit/ui/accessible.h"
#include "kit/val.h"
#include "standins.h"
#include "tables/pipedata/pipedata.h"
#include "tables/standard/compdims.h"
#include "tables/standard/flangeb165.h"
#include "tables/standard/formaccess.h"
#include "testkit.h"

using namespace stdtables;

namespace {

class CompdimsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerStandIns();
    flangeb165::vars() = {};
  }
  compdims* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<compdims>();
    w->show();
    return w;
  }
  QString L(const char* name) { return w->label(name)->text(); }
  bool visible(const char* name) { return !w->control(name)->isHidden(); }
  // A click on a button or an option of a window.
  static void press(QWidget* form, const char* name) { testkit::click(form->findChild<QWidget*>(name)); }
  void press(const char* name) { press(w, name); }
  int equalRow(double nps) {
    for (int i = 0; i < w->singlist()->count(); ++i)
      if (kit::Val(w->singlist()->item(i)->text().left(5)) == nps) return i;
    ADD_FAILURE() << nps;
    return -1;
  }
  void equal(double nps) { testkit::clickRow(w->singlist(), equalRow(nps)); }
  void reducing(const char* large, const char* small) {
    for (int i = 0; i < w->fitlist()->count(); ++i) {
      const QString t = w->fitlist()->item(i)->text();
      if (t.left(5) == large && t.mid(8, 5) == small) return testkit::clickRow(w->fitlist(), i);
    }
    FAIL() << large << "x" << small;
  }
  // "Select", then a row of a data base of the flange picker.
  void flange(const char* option, FlangeTable t, int row) {
    press("Flanges");
    auto* p = kit::Forms::find<flangeb165>();
    press(p, option);
    testkit::clickRow(p->list(t), row);
    testkit::flushDeletes();
  }
  // "Trunnion", then the first row of the pipe picker that starts so.
  void trunnion(const char* rowStart) {
    press("Command1");
    pickPipe(rowStart);
  }
  void pickPipe(const char* rowStart) {
    auto* p = kit::Forms::find<pipedata>();
    ASSERT_TRUE(p);
    for (int i = 0; i < p->pipelist->count(); ++i)
      if (p->pipelist->item(i)->text().startsWith(QLatin1String(rowStart))) {
        testkit::clickRow(p->pipelist, i);
        testkit::flushDeletes();
        return;
      }
    FAIL() << rowStart;
  }
  compdims* w = nullptr;
};

TEST_F(CompdimsTest, OpensInTheMenuUnitsWithEverythingHidden) {
  open("si");
  EXPECT_EQ(w->windowTitle(), "Component Dimensions to ASME B16.9");
  EXPECT_TRUE(optionChosen(w, "Optsi"));
  EXPECT_EQ(L("Label99"), "Dimns mm.");
  EXPECT_EQ(L("Label41"), "Reducing Fitting Compound dimensions (mm)");
  EXPECT_EQ(w->singlist()->count(), 28);
  EXPECT_EQ(w->fitlist()->count(), 189);
  for (const char* p : {"Picture1", "Picture2", "Picture3", "Picture4", "Picture5", "Picture6", "Command1"})
    EXPECT_FALSE(visible(p)) << p;
  EXPECT_TRUE(optionChosen(w, "Opt15"));
  EXPECT_TRUE(optionChosen(w, "Optwn"));
  EXPECT_TRUE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_FALSE(kit::Forms::find("flangeb165")->isVisible());
}

// NPS 4: 90 deg long-radius elbow 1.5 x 4 = 6 in.; at 3 D 6 x 3 / 1.5 = 12,
// 45 deg elbow 2.5 x 2 = 5; at 5 D 6 x 5 / 1.5 = 20 and 2.5 x 5 / 1.5 = 8.33.
// In mm: 4 x 25.4 = 101.6, OD 4.5 x 25.4 = 114.3, elbow 1.5 x 101.6 = 152.4.
TEST_F(CompdimsTest, EqualSizeAndBendRadiusWithPictures) {
  open("eng");
  equal(4);
  EXPECT_TRUE(visible("Picture5"));
  EXPECT_EQ(L("Label10"), "4.00");
  EXPECT_EQ(L("Label63"), "6");
  EXPECT_EQ(L("Label69"), "6.0");
  EXPECT_EQ(L("Label107"), "2.5");
  EXPECT_EQ(L("Label105"), "4.1");
  EXPECT_EQ(L("Label110"), "  4  in. nb");
  press("Opt3");
  EXPECT_EQ(L("Label69"), "12.0");
  EXPECT_EQ(L("Label107"), "5.0");
  press("Opt5");
  EXPECT_EQ(L("Label69"), "20.0");
  EXPECT_EQ(L("Label107"), "8.3");
  testkit::savePng(w, "compdims_equal");
  press("Comclear");
  EXPECT_TRUE(optionChosen(w, "Opt15"));
  EXPECT_FALSE(visible("Picture5"));
  EXPECT_EQ(w->singlist()->listIndex(), 4);
  // A click on the highlighted row shows its fittings again.
  equal(4);
  EXPECT_TRUE(visible("Picture5"));
  EXPECT_EQ(L("Label10"), "4.00");
  // The arrow key moves to the next size, Enter takes it: NPS 5, elbow 1.5 x 5 = 7.5.
  QTest::keyClick(w->singlist(), Qt::Key_Down);
  EXPECT_EQ(L("Label10"), "4.00");
  QTest::keyClick(w->singlist(), Qt::Key_Return);
  EXPECT_EQ(L("Label10"), "5.00");
  EXPECT_EQ(L("Label69"), "7.5");

  w->close();
  testkit::flushDeletes();
  open("si");
  equal(4);
  EXPECT_EQ(L("Label10"), "101.60");
  EXPECT_EQ(L("Label66"), "114.30");
  EXPECT_EQ(L("Label63"), "152.4");
}

// After a unit change or Clear the reducing row stays highlighted; a click on
// it shows its fittings again, in the new unit (OD 4.5 x 25.4 = 114.30 mm).
TEST_F(CompdimsTest, HighlightedReducingRowClickedAgainAfterUnitsAndClear) {
  open("eng");
  reducing("  6  ", "  4  ");
  EXPECT_EQ(L("Label67"), "4.50");
  press("Optsi");
  EXPECT_FALSE(visible("Picture4"));
  reducing("  6  ", "  4  ");
  EXPECT_TRUE(visible("Picture4"));
  EXPECT_EQ(L("Label67"), "114.30");
  press("Comclear");
  EXPECT_FALSE(visible("Picture4"));
  reducing("  6  ", "  4  ");
  EXPECT_TRUE(visible("Picture4"));
  EXPECT_EQ(L("Label67"), "114.30");
}

// The lists say what they hold; the trunnion caption and the elbow note stand
// clear of each other; the help lines do not run into each other.
TEST_F(CompdimsTest, ListNamesAndCaptionsClearOfEachOtherWithPictures) {
  open("eng");
  EXPECT_EQ(w->singlist()->accessibleName(), "Equal size fittings");
  EXPECT_EQ(w->fitlist()->accessibleName(), "Reducing fittings");
  // Each reducing row's large and small ends read in full ("0.75", not "0.7").
  const QFontMetrics fm(w->fitlist()->font());
  for (int i = 0; i < w->fitlist()->count(); ++i) {
    const QString ends = w->fitlist()->item(i)->text().left(13);
    EXPECT_LE(fm.horizontalAdvance(ends), w->fitlist()->viewport()->width() - 4) << ends.toStdString();
  }
  EXPECT_TRUE(w->control("Frame6")->rect().contains(w->fitlist()->geometry()));
  testkit::savePng(w, "compdims_reducing_list");
  QLabel* trunnion = w->label("cap53");
  QLabel* note = w->findChild<QLabel*>(QStringLiteral("note1"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(trunnion->geometry().intersects(note->geometry()));
  EXPECT_LE(note->heightForWidth(note->width()), note->height());
  press("Comhelp");
  auto* help = kit::Forms::find<comdimphelp>();
  ASSERT_NE(help, nullptr);
  QRect above;
  for (int i = 1; i <= 10; ++i) {
    QLabel* l = help->findChild<QLabel*>(QStringLiteral("Line%1").arg(i));
    ASSERT_NE(l, nullptr);
    EXPECT_FALSE(l->geometry().intersects(above)) << i;
    EXPECT_TRUE(help->rect().contains(l->geometry())) << i;
    above = l->geometry();
  }
  EXPECT_TRUE(testkit::unreadableCaptions(help).isEmpty()) << testkit::unreadableCaptions(help).join(u'\n').toStdString();
  testkit::savePng(help, "compdims_help");
}

// A row of either list is heard through the accessibility interface as the
// sizes the list shows of it, under the headings over the reducing list:
// never the dimensions the row holds out of sight.
TEST_F(CompdimsTest, ListRowsAreHeardAsTheColumnsShown) {
  open("eng");
  const auto heard = [](QListWidget* list, int row) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    QAccessibleInterface* cell = a && a->tableInterface() ? a->tableInterface()->cellAt(row, 0) : nullptr;
    return cell ? cell->text(QAccessible::Name) : QString();
  };
  // The part of a row the list shows, its tail cut off at the list's edge.
  const auto shown = [](QListWidget* list, int row) {
    const QString t = list->item(row)->text();
    qsizetype n = 0;
    while (n < t.size() && list->fontMetrics().horizontalAdvance(t.left(n + 1)) <= list->viewport()->width() - 4) ++n;
    return t.left(n);
  };
  EXPECT_EQ(w->singlist()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(heard(w->fitlist(), 1), "Large End 1.0, Small End 0.75");
  EXPECT_EQ(heard(w->singlist(), 0), "1.0");
  for (QListWidget* list : {static_cast<QListWidget*>(w->singlist()), static_cast<QListWidget*>(w->fitlist())})
    for (int i = 0; i < list->count(); ++i) {
      const QString said = heard(list, i);
      static const QRegularExpression number(QStringLiteral("[\\d.]+"));
      int numbers = 0;
      for (auto it = number.globalMatch(said); it.hasNext(); ++numbers) {
        const QString n = it.next().captured();
        EXPECT_TRUE(shown(list, i).contains(n)) << said.toStdString() << " / " << shown(list, i).toStdString();
      }
      EXPECT_EQ(numbers, list == w->fitlist() ? 2 : 1) << said.toStdString();
    }
}

// The flange sketches and the compound drawings show their values on
// unlettered dimension lines: each is heard by what it measures, or by the
// caption over it, in the unit of its sketch's note or drawing's title, in
// every view a flange opens (weld neck, slip-on, reducing with a trunnion).
TEST_F(CompdimsTest, FlangeAndCompoundDimensionsHeardByWhatTheyMeasureInTheirUnit) {
  const auto expectHeard = [this](const char* label, const char* said) {
    EXPECT_EQ(kit::heardText(w->label(label)).toStdString(), said) << label;
  };
  // Each view's values heard as declared, and shown as the tables give
  // them: a sum or difference of tabulated dimensions with no binary noise
  // (0.56 - 0.49 once showed "0.0699999999999999").
  const auto expectEveryValueDeclared = [this] {
    QStringList bad = testkit::undeclaredValues(w) + testkit::valuesHeardAmiss(w);
    static const QRegularExpression noise(QStringLiteral("\\d(9{6,}|0{6,}[1-9])"));
    for (QLabel* l : w->findChildren<QLabel*>())
      if (l->isVisible() && noise.match(l->text()).hasMatch()) bad << l->objectName() + QStringLiteral(" shows ") + l->text();
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QLatin1Char('\n')).toStdString();
  };
  open("eng");
  equal(1);
  flange("Optlistb165", FlangeTable::B165, 0);
  expectHeard("Label83", "Weld neck flange outside diameter 4.250 in.");
  expectHeard("Label82", "Weld neck flange face height .060 in.");
  expectHeard("Label85", "Weld neck flange thickness .560 in.");
  expectHeard("Label84", "Weld neck flange hub length 1.57 in.");
  expectHeard("Label93", "THL 2.19 in.");
  expectHeard("Label111", "Flange and 90 deg elbow 3.69 in.");
  expectHeard("Label113", "90+45 deg 2.38 in.");
  expectEveryValueDeclared();
  press("Optso");
  expectHeard("Label87", "Slip-on flange bolt circle diameter 3.120 in.");
  expectHeard("Label94", "THL 0.69 in.");
  expectEveryValueDeclared();
  w->close();
  open("si");
  reducing("  8  ", "  6  ");
  flange("Optlistb165", FlangeTable::B165, 6);
  trunnion("6 in.    Sch 40(s)");
  expectHeard("Label80", "Weld neck flange face diameter 215.900 mm.");
  expectHeard("Label58", "Flange, reducer and 90 deg elbow 546.1 mm");
  expectHeard("Label54", "Red. Tee 257.048 mm");
  expectHeard("Label53", "Trunnion 168.3 mm");
  expectHeard("Label127", "Trunnion on pad, flange to trunnion 435.0 mm");
  expectHeard("Label76", "Large End 8");
  expectEveryValueDeclared();
}

struct ReducingCase {
  const char* large, *small;
  const char* l66, *l67, *l12, *l74, *l75, *l78;
  bool reducer;
};
class Reducing : public CompdimsTest, public ::testing::WithParamInterface<ReducingCase> {};
// 6 x 4: offset (6.63 - 4.50) / 2 = 1.065 -> 1.1.
TEST_P(Reducing, Captions) {
  const auto& c = GetParam();
  open("eng");
  reducing(c.large, c.small);
  EXPECT_EQ(L("Label66"), c.l66);
  EXPECT_EQ(L("Label67"), c.l67);
  EXPECT_EQ(L("Label12"), c.l12);
  EXPECT_EQ(L("Label74"), c.l74);
  EXPECT_EQ(visible("Label75"), c.reducer);
  if (c.reducer) EXPECT_EQ(L("Label75"), c.l75);
  EXPECT_EQ(L("Label78"), c.l78);
}
INSTANTIATE_TEST_SUITE_P(
    Pairs, Reducing,
    ::testing::Values(
        ReducingCase{"  6  ", "  4  ", "6.63", "4.50", "5.5", "1.1", "  6  x  4  conc / ecc red.", "  6  x  4  red. tee", true},
        ReducingCase{" 16  ", "  6  ", "16.00", "6.63", "0.0", "0.0", "", " 16  x  6  red. tee", false},
        ReducingCase{"  1.0", " 1.0 ", "1.32", "1.32", "0.0", "0.0", "", "  1.0equal tee", false}));

struct FlangeCase {
  const char* units;
  int row;
  const char* l28, *l34, *l51, *l52, *noso;
};
class FlangeForFittings : public CompdimsTest, public ::testing::WithParamInterface<FlangeCase> {};
// Class 150 NPS 1: A 4.25 -> " 4.250" / 4.25 x 25.4 = " 107.950"; raised face
// 0.06 (in the tabulated lengths up to class 300), THL 2.19. Class 400 NPS 1:
// raised face 0.25, THL 2.44 + 0.25 = 2.69, slip-on 1.06 + 0.25 = 1.31.
// Class 1500 NPS 3: no slip-on flange.
TEST_P(FlangeForFittings, HandOverInTheWindowUnits) {
  const auto& c = GetParam();
  open(c.units);
  flange("Optlistb165", FlangeTable::B165, c.row);
  EXPECT_FALSE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_FALSE(kit::Forms::isLoaded("Flangeinput1"));  // a pick for the fittings window stays out of it
  EXPECT_EQ(L("Label28"), c.l28);
  EXPECT_EQ(L("Label34"), c.l34);
  EXPECT_EQ(L("Label51"), c.l51);
  EXPECT_EQ(L("Label52"), c.l52);
  EXPECT_EQ(L("noso"), c.noso);
  EXPECT_EQ(L("apiflag"), "notapi");
  EXPECT_TRUE(optionChosen(w, "Optwn"));
  EXPECT_TRUE(optionChosen(w, "Optrf"));
  EXPECT_TRUE(visible("Picture2"));
  EXPECT_EQ(L("Label101"), "Raised face");
}
INSTANTIATE_TEST_SUITE_P(
    Rows, FlangeForFittings,
    ::testing::Values(FlangeCase{"eng", 0, " 4.250", " .060", " 2.190", " .690", ""},
                      FlangeCase{"si", 0, " 107.950", " 1.524", " 55.626", " 17.526", ""},
                      FlangeCase{"eng", 16, " 4.880", " .060", " 2.440", " 1.060", ""},
                      FlangeCase{"eng", 32, " 4.880", " .250", " 2.690", " 1.310", ""},
                      FlangeCase{"eng", 83, " 10.500", " .250", " 4.870", " .250", "none"}));

// Equal NPS 1 with the class 150 NPS 1 weld neck: THL 2.19 + 90 deg elbow
// 1.5 = 3.69; + 45 deg elbow 0.88 (shown .9) = 3.07; tee run 1.5 + 2.19 = 3.69.
// Each sum takes the fittings' lengths as tabulated, not as shown.
TEST_F(CompdimsTest, EqualCompoundWhenSizesAgreeWithPictures) {
  open("eng");
  equal(1);
  flange("Optlistb165", FlangeTable::B165, 0);
  EXPECT_TRUE(visible("Picture1"));
  EXPECT_EQ(L("Label93"), "2.19");
  EXPECT_EQ(L("Label111"), "3.69");
  EXPECT_EQ(L("Label112"), "3.07");
  EXPECT_EQ(L("Label114"), "3.69");
  EXPECT_EQ(L("Label115"), "3.69");
  EXPECT_EQ(L("Label117"), "   1  in. nominal");
  testkit::savePng(w, "compdims_flange_compound");
  equal(2);  // sizes disagree: compound hidden, zeros
  EXPECT_FALSE(visible("Picture1"));
  EXPECT_EQ(L("Label111"), "0.0");
}

// The equal-size compound draws its six fit-up assemblies apart (no two cells
// alike), and no caption or value ("90+45 deg" included) stands on a line of
// the drawing: the drawing alone, without its labels, is blank under each.
TEST_F(CompdimsTest, EqualCompoundCellsApartAndCaptionsClearOfLinesWithPictures) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    open(units);
    equal(1);
    press("Flanges");
    auto* picker = kit::Forms::find<flangeb165>();
    ASSERT_NE(picker, nullptr);  // its hand-over panel lies outside its view: looked at as a picture
    testkit::savePng(picker, QStringLiteral("flangeb165_from_compdims_%1").arg(QString::fromLatin1(units)));
    flange("Optlistb165", FlangeTable::B165, 0);
    QWidget* pic = w->control("Picture1");
    ASSERT_TRUE(pic->isVisible());
    EXPECT_EQ(L("cap113"), "90+45 deg");
    QImage drawing(pic->size(), QImage::Format_RGB32);
    drawing.fill(Qt::white);
    pic->render(&drawing, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    const QRgb ground = drawing.pixel(1, 1);
    for (const char* name : {"Compound", "Label117", "Label118", "Label111", "Label112", "Label113", "Label114",
                             "Label115", "Label116", "cap113"}) {
      const QRect r = w->label(name)->geometry().adjusted(1, 1, -1, -1);
      int inked = 0;
      for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) inked += drawing.pixel(x, y) != ground;
      EXPECT_EQ(inked, 0) << name;
    }
    // Three cells a row, two rows: each cell's drawing differs from the others.
    const int cw = pic->width() / 3, ch = pic->height() / 2;
    QList<QImage> cells;
    for (int k = 0; k < 6; ++k) cells << drawing.copy((k % 3) * cw, (k / 3) * ch, cw, ch);
    for (int a = 0; a < 6; ++a)
      for (int b = a + 1; b < 6; ++b) EXPECT_NE(cells[a], cells[b]) << a << " " << b;
    EXPECT_EQ(testkit::unreadableCaptions(w), QStringList{});
    testkit::savePng(w, QStringLiteral("compdims_equal_compound_%1").arg(QString::fromLatin1(units)));
    reducing("  8  ", "  6  ");
    flange("Optlistb165", FlangeTable::B165, 6);
    trunnion("6 in.    Sch 40(s)");
    EXPECT_TRUE(visible("Picture6"));
    EXPECT_EQ(testkit::unreadableCaptions(w), QStringList{});
    testkit::savePng(w, QStringLiteral("compdims_reducing_compound_%1").arg(QString::fromLatin1(units)));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// 8 x 6 reducer (H 6, tee outlet 6.62) with the class 150 NPS 6 weld neck (THL
// 3.5) and a 6 in. trunnion (6.625), c = 1 in.:
// flange + reducer + 1.5 D elbow = 3.5 + 6 + 1.5 x 8 = 21.5; tee 3.5 + 6.62 = 10.12;
// leg 1 + 3.5 + 6 + 6.625 / 2 = 13.8125 -> 13.8, 1 + 3.3125 + 12 = 16.3125 -> 16.3,
// sum 30.125; pad 1 + 3.5 + 6 + 6.625 = 17.125 -> 17.1, 1 + 6.625 + 12 = 19.625
// -> 19.6, sum 36.75. The sums take the unrounded parts, not those shown.
TEST_F(CompdimsTest, ReducingCompoundWithTrunnionWithPictures) {
  open("eng");
  reducing("  8  ", "  6  ");
  flange("Optlistb165", FlangeTable::B165, 6);
  EXPECT_TRUE(visible("Picture6"));
  EXPECT_TRUE(visible("Command1"));
  EXPECT_EQ(L("Label58"), "21.5");
  EXPECT_EQ(L("Label54"), "10.12");
  EXPECT_EQ(L("Label100"), "---");
  trunnion("6 in.    Sch 40(s)");
  EXPECT_EQ(L("Label53"), "6.625");
  EXPECT_EQ(L("Label100"), "13.8");
  EXPECT_EQ(L("Label125"), "16.3");
  EXPECT_EQ(L("Label126"), "30.125");
  EXPECT_EQ(L("Label127"), "17.1");
  EXPECT_EQ(L("Label128"), "19.6");
  EXPECT_EQ(L("Label129"), "36.75");
  EXPECT_FALSE(visible("Label142"));
  testkit::savePng(w, "compdims_reducing_compound");
  trunnion("8 in.    Sch 40(s)");
  EXPECT_EQ(L("Label53"), "8.625");
  EXPECT_TRUE(visible("Label142"));
  EXPECT_EQ(L("Label100"), "---");
}

// Every B16.5 weld neck in millimetres: the through-hub length shows whole
// after its "THL=" (270.002 for 10.63 in.), indent included.
TEST_F(CompdimsTest, ThroughHubLengthShowsWholeInMillimetres) {
  open("si");
  press("Flanges");
  auto* p = kit::Forms::find<flangeb165>();
  press(p, "Optlistb165");
  const int rows = p->list(FlangeTable::B165)->count();
  ASSERT_GT(rows, 0);
  int longest = 0;
  for (int row = 0; row < rows; ++row) {
    if (!kit::Forms::find<flangeb165>()) press("Flanges");
    flange("Optlistb165", FlangeTable::B165, row);
    QLabel* thl = w->label("Label93");
    const int need = thl->fontMetrics().horizontalAdvance(thl->text()) + thl->indent();
    longest = std::max(longest, static_cast<int>(thl->text().size()));
    EXPECT_LE(need, thl->contentsRect().width()) << row << " " << thl->text().toStdString();
  }
  EXPECT_GE(longest, 7);  // a length of three figures and three decimals was shown
}

// API 6B 2000 psi 2-1/16 in SI: THL (3.19 + 0.25) x 25.4 = 87.376; groove
// depth 0.31 x 25.4 = 7.874; no raised face (0), so the length through the
// hub to the ring groove is 87.376 - 0 + 7.874 = 95.25.
TEST_F(CompdimsTest, ApiFlangeIsWeldNeckRingJoint) {
  open("si");
  flange("Optapi", FlangeTable::Api, 0);
  EXPECT_EQ(L("apiflag"), "api");
  for (const char* n : {"Label48", "Label32", "Label34", "Label52"}) EXPECT_EQ(L(n), "0") << n;
  EXPECT_EQ(L("Label51"), " 87.376");
  EXPECT_EQ(L("Label35"), " 7.874");
  EXPECT_EQ(L("Label93"), "95.25");
  EXPECT_TRUE(optionChosen(w, "Optrtj"));
  EXPECT_TRUE(optionChosen(w, "Optwn"));
  EXPECT_FALSE(w->control("Optso")->isEnabled());
  EXPECT_FALSE(w->control("Optrf")->isEnabled());
  EXPECT_EQ(L("Label101"), "R.T.J");
}

// API 6BX 5000 psi 13-5/8: no public source gave its outside diameter.
TEST_F(CompdimsTest, MissingFlangeDimensionIsLeftEmptyAndNamed) {
  open("eng");
  flange("Optapi", FlangeTable::Api, 27);
  EXPECT_EQ(L("Label28"), "");
  EXPECT_EQ(L("Label29"), " 3.880");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_TRUE(testkit::messages()[0].text.contains("Dim. A"));
  EXPECT_FALSE(kit::Forms::isLoaded("Flangeinput1"));
}

// B16.47 Series B class 600 NPS 40: the table holds none of its dimensions.
// One message names all 14; the sketch shows no value, no zero and no
// negative stand-in for any of them or for what is worked from them.
TEST_F(CompdimsTest, RowWithoutDimensionsDrawsNoneOfThemWithPictures) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    open(units);
    equal(40);
    testkit::resetMessages();
    int row = -1;
    const auto rows = b1647BRows();
    for (size_t i = 0; i < rows.size(); ++i)
      if (QString::fromLatin1(rows[i].text).simplified().startsWith(QLatin1String("ASME B16.47B 600 40 ")))
        row = int(b1647ARows().size() + i);
    ASSERT_GE(row, 0);
    flange("Optb1647", FlangeTable::B1647A, row);
    ASSERT_EQ(testkit::messages().size(), 1u);
    const QString text = testkit::messages()[0].text;
    EXPECT_EQ(text.count(QLatin1Char(',')), 13) << text.toStdString();
    EXPECT_TRUE(text.contains(QLatin1String("Bolt Hole"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String(".."))) << text.toStdString();
    EXPECT_TRUE(visible("Picture2"));
    // Weld neck sketch: A, C, t, THL, hub length, bolts and their diameter.
    for (const char* n : {"Label83", "Label79", "Label85", "Label93", "Label84", "Label121", "Label122", "Label80"})
      EXPECT_EQ(L(n).trimmed(), "") << n;
    EXPECT_TRUE(w->findChild<QLabel*>("thlcap93")->isHidden());
    EXPECT_FALSE(visible("Picture1"));  // no compound length without THL
    EXPECT_EQ(L("Label97"), " 600 #");
    testkit::savePng(w, QStringLiteral("compdims_flange_without_dimensions_%1").arg(QLatin1String(units)));
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

TEST_F(CompdimsTest, SlipOnWithoutDataSaysSo) {
  open("eng");
  flange("Optlistb165", FlangeTable::B165, 83);  // class 1500 NPS 3
  press("Optso");
  EXPECT_TRUE(visible("Picture3"));
  EXPECT_TRUE(visible("Label95"));
  EXPECT_EQ(L("Label94"), "none");
}

TEST_F(CompdimsTest, ClosingTakesItsCompanionsAlongAndNoHandBackReachesIt) {
  open("eng");
  press("Flanges");
  press("Comhelp");
  EXPECT_EQ(kit::Forms::find("comdimphelp")->findChild<QLabel*>("Line7")->text(),
            "Compound dimensions are not availalbe with API flange sizes.");
  app::mainMenu()->setExpfrom("x");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("compdims"));
  EXPECT_FALSE(kit::Forms::isLoaded("flangeb165"));
  EXPECT_FALSE(kit::Forms::isLoaded("comdimphelp"));
  EXPECT_EQ(app::mainMenu()->expfrom(), " ");  // the menu is given back

  // A picker still tagged for the closed fittings window hands nothing over
  // and does not open the flange design window.
  auto* p = kit::form<flangeb165>();
  p->setWherefrom("compdims");
  p->show();
  press(p, "Optlistb165");
  testkit::clickRow(p->list(FlangeTable::B165), 0);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("compdims"));
  EXPECT_FALSE(kit::Forms::isLoaded("Flangeinput1"));
}

// The pipe picker's answer: 6.625 in. x 25.4 = 168.275 -> "168.3" in SI.
TEST_F(CompdimsTest, TrunnionPipeFromThePipePicker) {
  open("si");
  reducing("  8  ", "  6  ");
  flange("Optlistb165", FlangeTable::B165, 6);
  press("Command1");
  auto* p = kit::Forms::find<pipedata>();
  ASSERT_TRUE(p);
  EXPECT_EQ(p->windowTitle(), "Trunnion");
  EXPECT_NEAR(p->leftTwips(), 5300, 15);
  EXPECT_NEAR(p->topTwips(), 3000, 15);
  pickPipe("6 in.    Sch 40(s)");
  EXPECT_EQ(L("Label53"), "168.3");
  EXPECT_FALSE(kit::Forms::isLoaded("pipedata"));
  EXPECT_NE(L("Label100"), "---");  // 203.2 > 168.3: the leg is formed

  // Again, then closed without a pick: same window, same place, Label53 kept.
  press("Command1");
  press("Command1");
  p = kit::Forms::find<pipedata>();
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->leftTwips(), 5300, 15);
  EXPECT_EQ(kit::Forms::loaded().count(kit::Forms::find("pipedata")), 1);
  p->close();
  testkit::flushDeletes();
  EXPECT_EQ(L("Label53"), "168.3");
}

}  // namespace
