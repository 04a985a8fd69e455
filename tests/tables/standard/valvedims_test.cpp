// The valve window: grid, class highlight, sketch captions, ring-type-joint
// increment and units.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <QLabel>
#include <QListWidget>
#include <QTest>

#include "app/formmain.h"
#include "standins.h"
#include "tables/standard/formaccess.h"
#include "tables/standard/valvedims.h"
#include "kit/twips.h"
#include "kit/val.h"
#include "testkit.h"

using namespace stdtables;

namespace {

class ValveTest : public ::testing::Test {
 protected:
  valvedims* open(const char* units) {
    app::mainMenu()->setUnits(QString::fromLatin1(units));
    w = kit::form<valvedims>();
    w->show();
    return w;
  }
  QString L(const char* name) { return w->label(name)->text(); }
  // Field n of the grid.
  QString grid(int n) { return L(QStringLiteral("Label%1").arg(36 + n).toLatin1().constData()); }
  void row(int index) { testkit::clickRow(w->vlvlist(), index); }
  void press(const char* name) { testkit::click(w->findChild<QWidget*>(name)); }
  valvedims* w = nullptr;
};

TEST_F(ValveTest, LoadsWithNothingChosen) {
  open("eng");
  EXPECT_EQ(w->windowTitle(), "Valve dimensions to ASME B16.10");
  EXPECT_EQ(w->vlvlist()->count(), 126);
  EXPECT_EQ(L("Label117"), "No size selected");
  EXPECT_EQ(L("Label119"), "Dimensions in inches");
  EXPECT_FALSE(w->control("Frame3")->isEnabled());
  EXPECT_TRUE(optionChosen(w, "Optrf"));
  EXPECT_EQ(L("Label35"), "0.00");
  EXPECT_EQ(L("Label116"), "0.00");
  EXPECT_FALSE(w->control("gate")->isVisibleTo(w));
  EXPECT_TRUE(w->control("Frame1")->isVisibleTo(w));
}

// Every row shows its code, size and class whole in the list (the class ends
// in column 28), and the row a user clicks is the one the summary names.
TEST_F(ValveTest, ListShowsCodeSizeAndClassOfEveryRow) {
  open("eng");
  auto* list = w->vlvlist();
  EXPECT_EQ(list->accessibleName(), "Select size and rating");
  EXPECT_EQ(list->textElideMode(), Qt::ElideNone);  // no "..." over the class
  const QFontMetrics fm(list->font());
  for (int i = 0; i < list->count(); ++i) {
    const QString shown = list->item(i)->text().left(28);
    EXPECT_LE(fm.horizontalAdvance(shown), list->viewport()->width() - 4) << shown.toStdString();
  }
  row(125);
  EXPECT_EQ(L("Label117").simplified(), "18 in. nb. 2500 lb. Raised Face.");
  const QRect r = list->visualItemRect(list->item(125));
  EXPECT_GE(list->viewport()->rect().intersected(r).width(), fm.horizontalAdvance(list->item(125)->text().left(28)));
}

// A unit change clears the summary and sketches; a click on the row still
// highlighted brings them back in the new unit (7 in. x 25.4 = 177.8 mm).
TEST_F(ValveTest, HighlightedRowClickedAgainAfterAUnitChange) {
  open("eng");
  row(1);
  press("Optsi");
  EXPECT_EQ(L("Label117"), "No size selected");
  EXPECT_EQ(w->vlvlist()->listIndex(), 1);
  row(1);
  EXPECT_EQ(L("Label117").simplified(), "2 in. nb. 150 lb. Raised Face.");
  EXPECT_EQ(grid(1), "177.8");
  EXPECT_EQ(L("Label35"), "177.8");
}

// The grid's headings read in full beside their values, never under them; with
// the grid put away the summary reads in full, ring-type joint included.
TEST_F(ValveTest, GridHeadingsAndSummaryReadInFullWithPictures) {
  open("si");
  row(1);
  QWidget* grid = w->control("Frame1");
  EXPECT_TRUE(testkit::unreadableCaptions(grid).isEmpty()) << testkit::unreadableCaptions(grid).join(u'\n').toStdString();
  for (int k = 1; k <= 18; ++k) {
    QLabel* head = w->label(QStringLiteral("Label%1").arg(k).toLatin1().constData());
    QLabel* value = w->label(QStringLiteral("Label%1").arg(36 + k).toLatin1().constData());
    EXPECT_FALSE(head->geometry().intersects(value->geometry())) << head->text().toStdString();
  }
  testkit::savePng(w, "valvedims_grid_si");
  press("Command1");
  press("Optrtj");
  QLabel* summary = w->label("Label117");
  EXPECT_TRUE(summary->text().endsWith("Ring Type Joint."));
  EXPECT_LE(summary->fontMetrics().horizontalAdvance(summary->text()), summary->contentsRect().width());
  testkit::savePng(w, "valvedims_summary_rtj");
}

// NPS 2 class 150: gate flanged 7, butt-welding 8.5, RTJ X 0.5; with ring-type
// joint the flanged caption is 7 + 0.5 = 7.50. In mm: 7 x 25.4 = 177.8,
// 8.5 x 25.4 = 215.9, 0.5 x 25.4 = 12.7, 177.8 + 12.7 = 190.5.
struct RtjCase {
  const char* units;
  const char* f1, *f3, *f31, *label35, *label34;
};
class RingJoint : public ValveTest, public ::testing::WithParamInterface<RtjCase> {};
TEST_P(RingJoint, Nps2Class150) {
  const auto& c = GetParam();
  open(c.units);
  row(1);
  EXPECT_TRUE(w->control("Frame3")->isEnabled());
  EXPECT_EQ(L("Label117"), "  2    in. nb.     150  lb.   Raised Face.");
  press("Optrtj");
  EXPECT_EQ(grid(1), c.f1);
  EXPECT_EQ(grid(3), c.f3);
  EXPECT_EQ(grid(31), c.f31);
  EXPECT_EQ(L("Label35"), c.label35);
  EXPECT_EQ(L("Label34"), c.label34);
  EXPECT_EQ(L("Label73"), "none");  // field 5 is 0: no such valve
  EXPECT_EQ(L("Label117"), "  2    in. nb.     150  lb.   Ring Type Joint.");
}
INSTANTIATE_TEST_SUITE_P(Units, RingJoint,
                         ::testing::Values(RtjCase{"eng", "7", "8.5", "0.5", "7.50", "8.50"},
                                           RtjCase{"si", "177.8", "215.9", "12.7", "190.5", "215.9"}));

struct HighlightCase {
  int row;
  int klass;
  int count;
};
class Highlight : public ValveTest, public ::testing::WithParamInterface<HighlightCase> {};
TEST_P(Highlight, MarksTheClassColumns) {
  open("eng");
  row(GetParam().row);
  int n = 0;
  for (int f = 1; f <= 32; ++f) n += w->highlighted(QStringLiteral("Label%1").arg(36 + f).toLatin1().constData());
  EXPECT_EQ(n, GetParam().count);
  EXPECT_FALSE(w->highlighted("Label69"));
  EXPECT_FALSE(w->highlighted("Label67"));
  EXPECT_EQ(int(kit::Val(L("Label70"))), GetParam().klass);
}
INSTANTIATE_TEST_SUITE_P(Classes, Highlight,
                         // The class columns that hold a value at NPS 1 (a blank cell is not
                         // offered): 24 of 24, 21 of 21, 4 of 16, 6 of 20, 6 of 18, 6 of 17, 6 of 11.
                         ::testing::Values(HighlightCase{0, 150, 24}, HighlightCase{21, 300, 21},
                                           HighlightCase{42, 400, 4}, HighlightCase{63, 600, 6},
                                           HighlightCase{84, 900, 6}, HighlightCase{99, 1500, 6},
                                           HighlightCase{114, 2500, 6}));

TEST_F(ValveTest, Class1500ShortPatternFlangedIsNone) {
  open("eng");
  row(99);
  QTest::keyClick(w->vlvlist(), Qt::Key_Down);  // NPS 2 class 1500, field 18 = 8.5
  QTest::keyClick(w->vlvlist(), Qt::Key_Return);
  EXPECT_EQ(L("Label96"), "8.50");
  EXPECT_EQ(L("Label100"), "8.50");
  EXPECT_EQ(L("Label102s"), "8.50");
  EXPECT_EQ(L("Label95"), "none");
  EXPECT_EQ(L("Label99"), "none");
  // Dimensions the built-in table does not hold read "not in table", not "none" or 0.
  EXPECT_EQ(grid(2), "not in table");
  EXPECT_EQ(L("Label72"), "not in table");
}

// NPS 3 class 150: the table holds no ball or plug valve dimension. Their
// sketches read "not in table" and their type buttons are not highlighted;
// the gate valve (field 1 = 8 in.) stays highlighted.
TEST_F(ValveTest, BlankCellsReadNotInTableAndTheirTypeIsNotOfferedWithPictures) {
  open("eng");
  row(2);
  ASSERT_EQ(L("Label69").trimmed(), "3");
  ASSERT_EQ(L("Label70").trimmed(), "150");
  press("Comball");
  for (const char* n : {"Label82", "Label83", "Label84", "Label85"}) EXPECT_EQ(L(n), "not in table") << n;
  EXPECT_FALSE(w->highlighted("Comball"));
  EXPECT_FALSE(w->highlighted("complug"));
  EXPECT_TRUE(w->highlighted("comgate"));
  EXPECT_FALSE(w->highlighted("Label55"));  // field 19, ball valve flanged long pattern
  EXPECT_EQ(grid(19), "not in table");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(u'\n').toStdString();
  testkit::savePng(w, QStringLiteral("valvedims_not_in_table"));
  press("Command1");  // the grid aside: the ball valve sketch in view
  testkit::savePng(w, QStringLiteral("valvedims_not_in_table_ball"));
  press("Command1");
  // A row that holds them: highlighted again.
  row(0);
  EXPECT_TRUE(w->highlighted("Comball"));
}

// NPS 3 class 150, field 3 = 11.12 in.: 282.448 mm shows whole as 282.4 in its
// cell (it was cut to "282.44"), and the sketch takes the unrounded value.
TEST_F(ValveTest, MillimetreCellsShowToTenthsAndFitTheirCells) {
  open("si");
  row(2);
  EXPECT_EQ(grid(3), "282.4");
  EXPECT_EQ(grid(32), "4.1");   // 0.16 in. = 4.064 mm
  EXPECT_EQ(grid(15), "120.7");  // 4.75 in. = 120.65 mm
  for (int f = 1; f <= 32; ++f) {
    QLabel* l = w->label(QStringLiteral("Label%1").arg(36 + f).toLatin1().constData());
    if (l->wordWrap()) continue;  // "not in table" takes two lines
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << f;
  }
  press("Optrtj");
  EXPECT_EQ(L("Label34"), "282.4");  // butt-welding, field 3
  EXPECT_EQ(L("Label35"), "215.9");  // flanged RTJ: 8 + 0.5 in. = 203.2 + 12.7 mm
  EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
}

TEST_F(ValveTest, AllZeroRow) {
  open("eng");
  row(112);  // NPS 22 class 1500
  for (int f = 1; f <= 32; ++f) EXPECT_EQ(grid(f), "0") << f;
  EXPECT_EQ(L("Label35"), "none");
  EXPECT_EQ(L("Label116"), "none");
  EXPECT_EQ(L("Label117"), "  22   in. nb.    1500  lb.   Raised Face.");
}

// A change of units converts the grid at once (field 1 of NPS 2 class 150:
// 7 in. = 177.8 mm) and clears the sketches and summary.
TEST_F(ValveTest, UnitsChangeConvertsTheGrid) {
  open("eng");
  row(1);
  press("comgate");
  EXPECT_TRUE(w->control("gate")->isVisibleTo(w));
  press("Optsi");
  EXPECT_EQ(grid(1), "177.8");
  EXPECT_EQ(grid(31), "12.7");
  EXPECT_EQ(L("Label117"), "No size selected");
  EXPECT_EQ(L("Label35"), "0.00");
  EXPECT_FALSE(w->control("gate")->isVisibleTo(w));
  EXPECT_EQ(w->vlvlist()->listIndex(), 1);
  EXPECT_TRUE(w->highlighted("Label37"));
  press("Optrtj");  // facing after the change: captions in mm
  EXPECT_EQ(L("Label35"), "190.5");
  // A click on the chosen row shows its summary again, in mm.
  row(1);
  EXPECT_EQ(L("Label117"), "  2    in. nb.     150  lb.   Ring Type Joint.");
  EXPECT_EQ(grid(1), "177.8");
}

// With the grid shown the summary, units and "no valve type" notes stand
// clear of it and read in full, in both unit systems; the sketches name the
// flanged and the welding-end dimension of each valve.
TEST_F(ValveTest, NotesClearOfTheGridAndEndsNamedWithPictures) {
  for (const char* units : {"eng", "si"}) {
    SCOPED_TRACE(units);
    open(units);
    QWidget* grid = w->control("Frame1");
    EXPECT_TRUE(grid->isVisible());
    for (const char* note : {"Label117", "Label118", "Label119"}) {
      QLabel* l = w->label(note);
      EXPECT_FALSE(l->geometry().intersects(grid->geometry())) << note;
      EXPECT_EQ(testkit::unreadableCaptions(l->parentWidget()).filter(QString::fromLatin1(note)), QStringList{})
          << note;
    }
    // On the dark ground both unit captions are white and the chosen one shows
    // its dot: more dark pixels in its indicator than in the other's.
    auto* chosen = w->findChild<QWidget*>(std::string(units) == "si" ? "Optsi" : "Opteng");
    auto* other = w->findChild<QWidget*>(std::string(units) == "si" ? "Opteng" : "Optsi");
    auto dotPixels = [](QWidget* o) {
      const QImage img = o->grab().toImage();
      int dark = 0;
      for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < std::min(img.width(), img.height()); ++x) dark += qGray(img.pixel(x, y)) < 60;
      return dark;
    };
    EXPECT_GT(dotPixels(chosen), dotPixels(other) + 4);
    EXPECT_EQ(chosen->palette().color(QPalette::WindowText), QColor(Qt::white));
    EXPECT_EQ(other->palette().color(QPalette::WindowText), QColor(Qt::white));
    testkit::savePng(w, QStringLiteral("valvedims_notes_%1").arg(QString::fromLatin1(units)));
    row(1);
    EXPECT_FALSE(w->label("Label117")->geometry().intersects(grid->geometry()));
    EXPECT_EQ(testkit::unreadableCaptions(grid), QStringList{});
    press("comgate");
    testkit::savePng(w, QStringLiteral("valvedims_gate_grid_%1").arg(QString::fromLatin1(units)));
    press("Command1");
    testkit::savePng(w, QStringLiteral("valvedims_gate_ends_%1").arg(QString::fromLatin1(units)));
    press("comglang");
    testkit::savePng(w, QStringLiteral("valvedims_glang_ends_%1").arg(QString::fromLatin1(units)));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Nothing covered is on show: the sketch captions under the dimension grid
// and the "no valve type" note under a shown sketch are neither seen nor
// heard. The "data" button takes the grid away and every caption of the
// sketch then shows; bringing the grid back covers them again.
TEST_F(ValveTest, NothingCoveredIsOnShowWithPictures) {
  open("eng");
  row(1);
  EXPECT_TRUE(w->label("Label118")->isVisible());
  EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
  for (const auto& [button, sketch] : {std::pair{"comgate", "gate"}, {"complug", "plug"}, {"Combfly", "bfly"},
                                       {"Command3", "ckang"}, {"comglang", "glang"}}) {
    SCOPED_TRACE(sketch);
    press(button);
    const QList<QLabel*> captions = w->control(sketch)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(captions.isEmpty());
    const auto showing = [&] {
      return std::count_if(captions.begin(), captions.end(), [](QLabel* l) { return l->isVisible(); });
    };
    EXPECT_FALSE(w->label("Label118")->isVisible());
    EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
    EXPECT_LT(showing(), captions.size());  // the grid covers the right of every sketch
    if (std::string(sketch) == "gate") testkit::savePng(w, "valvedims_gate_under_grid");
    press("Command1");
    EXPECT_EQ(showing(), captions.size());
    EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
    press("Command1");
    EXPECT_LT(showing(), captions.size());
    EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
  }
  // A change of units hides the sketch: the note shows again.
  press("Optsi");
  EXPECT_TRUE(w->label("Label118")->isVisible());
  EXPECT_EQ(testkit::showingUnseen(w), QStringList{});
}

TEST_F(ValveTest, OneSketchAtATimeAndDataToggleWithPictures) {
  open("eng");
  row(1);
  press("comgate");
  testkit::savePng(w, "valvedims_grid");
  press("Command1");
  EXPECT_FALSE(w->control("Frame1")->isVisibleTo(w));
  testkit::savePng(w, "valvedims_gate");
  press("complug");
  EXPECT_FALSE(w->control("gate")->isVisibleTo(w));
  EXPECT_TRUE(w->control("plug")->isVisibleTo(w));
  EXPECT_EQ(w->control("plug")->pos(), QPoint(kit::twipsToPixelsX(4000), kit::twipsToPixelsY(1320)));
  testkit::savePng(w, "valvedims_plug");
  press("Command3");
  testkit::savePng(w, "valvedims_ckang");
  app::mainMenu()->setExpfrom("x");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("valvedims"));
  EXPECT_EQ(app::mainMenu()->expfrom(), " ");
}

}  // namespace
