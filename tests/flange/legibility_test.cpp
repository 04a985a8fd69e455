// What the flange windows show can be read whole: numbers in narrow cells
// from their first character, every fixed caption whole at 7 pt or more, and
// the warnings window says which rigidity index it shows.
#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include "design_window_fixture.h"
#include "kit/captionsheet.h"
#include "kit/pageprinter.h"
#include "kit/ui/celltext.h"
#include "kit/ui/controls.h"
#include "kit/val.h"

namespace {

QLabel* label(const char* window, const char* name) {
  kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
  return f ? f->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
}

// Every caption of a window shown that does not read whole: cut (wider or
// taller than its label, or running past its frame), set below 7 pt, or
// shrunk below the size it was laid out for.
QStringList unreadable(QWidget* window) {
  QStringList out;
  const auto say = [&](QWidget* w, const QString& text, const char* why) {
    out << QStringLiteral("%1.%2 \"%3\": %4")
               .arg(window->objectName(), w->objectName(), text, QString::fromLatin1(why));
  };
  for (QLabel* l : window->findChildren<QLabel*>()) {
    QWidget* p = l->parentWidget();
    if (!l->isVisibleTo(window) || l->text().isEmpty() || l->textFormat() == Qt::RichText ||
        (p->layout() && p->layout()->indexOf(l) >= 0))
      continue;
    const double pt = l->font().pointSizeF();
    if (pt < 7) say(l, l->text(), "below 7 pt");
    const QVariant laidOut = l->property("kitCaptionPt");
    if (laidOut.isValid() && laidOut.toDouble() != pt) say(l, l->text(), "shrunk to fit");
    const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <= l->height()
                                    : l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width();
    if (!fits) say(l, l->text(), "cut");
    if (!p->rect().contains(l->geometry())) say(l, l->text(), "runs past its frame");
  }
  // Tabs: every tab's caption whole, with no scrolling along the tab bar.
  for (QTabBar* bar : window->findChildren<QTabBar*>())
    for (int i = 0; i < bar->count(); ++i)
      if (bar->isVisibleTo(window) && !bar->rect().contains(bar->tabRect(i))) say(bar, bar->tabText(i), "cut");
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(window) || b->text().isEmpty()) continue;
    if (b->font().pointSizeF() < 7) say(b, b->text(), "below 7 pt");
    bool fits = true;
    if (auto* box = qobject_cast<kit::CheckBox*>(b)) fits = box->captionFits();
    else if (qobject_cast<QRadioButton*>(b)) fits = b->sizeHint().width() <= b->width();
    else fits = b->fontMetrics().horizontalAdvance(b->text()) + 6 <= b->width();
    if (!fits) say(b, b->text(), "cut");
  }
  return out;
}

class Legibility : public flangeui_test::DesignWindow {};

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
  // The warning's red on the grey window reads 4.5:1 at least (pure red
  // there was 1.0:1), on the pixels; its red stays what it says.
  EXPECT_EQ(testkit::lettersSaid(label("nonmand", "Label16")), kit::kRed);
  EXPECT_TRUE(testkit::faintColours(warn).isEmpty()) << testkit::faintColours(warn).join('\n').toStdString();
  testkit::savePng(warn, QStringLiteral("nonmand_rigidity_named"));
  // With the operating index the larger (a hot modulus of 9 in place of
  // 27.9 triples it), the window names that one.
  type("Texte", QStringLiteral("9"));
  ASSERT_TRUE(execute());
  warn = kit::Forms::find(QStringLiteral("nonmand"));
  ASSERT_TRUE(warn && warn->isVisible());
  ASSERT_GT(kit::Val(label("asmeout1", "Label98")->text()), kit::Val(label("asmeout1", "rigds")->text()));
  EXPECT_EQ(label("nonmand", "Label16")->text(), label("asmeout1", "Label98")->text());
  EXPECT_EQ(label("nonmand", "lblrigidcase")->text(), QStringLiteral("(operating case)"));
  EXPECT_TRUE(unreadable(warn).isEmpty()) << unreadable(warn).join(QStringLiteral("\n")).toStdString();
}

// A locked cell holding a number wider than itself shows the number from its
// first character (the sign included) with fewer decimals; its value stays.
TEST_F(Legibility, LockedCellShowsItsNumberFromTheFirstCharacterWithPictures) {
  open(false);
  click("Commuser");
  click("Optwn");
  click("Optrfflat");
  for (auto [c, v] : {std::pair{"Textl", "0.4318501"}, {"Texth", "1.6281499"}, {"Textt", "0.8812345"},
                      {"Textrf", "0.0625"}})
    type(c, QString::fromLatin1(v));
  QLineEdit* thl = w->cell(QStringLiteral("Textthl"));
  ASSERT_FALSE(thl->isEnabled());
  EXPECT_EQ(thl->text(), QStringLiteral("3.0037345"));
  EXPECT_EQ(kit::shownCellText(thl), QStringLiteral("3.00373"));
  testkit::savePng(w, QStringLiteral("flangeinput1_locked_thl"));
  // A user's own long entry reads from its start once the user leaves it.
  EXPECT_EQ(w->cell(QStringLiteral("Textl"))->text(), QStringLiteral("0.4318501"));
  click("Textp");
  EXPECT_TRUE(kit::shownCellText(w->cell(QStringLiteral("Textl"))).startsWith(QStringLiteral("0.43")));
}

TEST(CellNumbers, TooWideNumbersLoseDecimalsNeverTheirStart) {
  QLineEdit cell;
  cell.setFont(QFont(QStringLiteral("Arial"), 8));
  cell.setFixedWidth(49);
  const struct { const char *text, *shown; } cases[] = {
      {"0.4318501", "0.43185"}, {"-2.809146", "-2.80915"}, {"12.5", "12.5"},
      {"123456789.25", "1.2e+08"}, {"-0.000012345", "-1.2e-05"}, {"abcdefghijklmn", "abcdefghijklmn"}};
  for (const auto& c : cases) {
    cell.setText(QString::fromLatin1(c.text));
    const QString shown = kit::shownCellText(&cell);
    EXPECT_EQ(shown, QString::fromLatin1(c.shown)) << c.text;
  }
}

struct CaptionCase {
  const char* worked;
  bool printable;  // a narrow-face case with a printed report
};

class EveryCaption : public flangeui_test::DesignWindow, public testing::WithParamInterface<CaptionCase> {
 protected:
  // Checks a window shown now and keeps its picture.
  void look(const char* name) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(name));
    if (!f || !f->isVisible()) return;
    ++looked;
    testkit::savePng(f, QStringLiteral("captions_%1_%2").arg(QString::fromLatin1(GetParam().worked),
                                                            QString::fromLatin1(name)));
    const QStringList bad = unreadable(f);
    EXPECT_TRUE(bad.isEmpty()) << bad.join(QStringLiteral("\n")).toStdString();
  }
  int looked = 0;
};

// Every window of a worked case, as a user opens them: the design window
// (and its set-up panel and help card), the results, the intermediate data,
// the Appendix Y factors, the warnings, the matching blind, the print
// options; each caption whole at 7 pt or more. Both report pages kept.
TEST_P(EveryCaption, EveryWindowOfTheCaseReadsWholeWithPictures) {
  const CaptionCase& c = GetParam();
  enter(hand::byName(c.worked));
  ASSERT_TRUE(execute());
  look("Flangeinput1");
  look("asmeout1");
  look("nonmand");
  testkit::click(button("asmeout1", "Command2"));
  look("asmeout2");
  // Under ASME VIII Div 1 the PD 5500 bolt pitch correction line stays away
  // rather than standing there blank.
  EXPECT_FALSE(label("asmeout2", "Label41")->isVisible());
  EXPECT_FALSE(label("asmeout2", "lblpcf")->isVisible());
  if (QPushButton* full = button("asmeout2", "Command2"); full && full->isVisible()) {
    testkit::click(full);
    look("asmeout3");
  }
  if (c.printable) {
    testkit::click(button("asmeout1", "Command3"));
    testkit::click(button("blindflange", "Command2"));
    look("blindflange");
    testkit::click(button("asmeout1", "Command4"));
    look("copyplots");
    QFile::remove(kit::PagePrinter::pdfOverride());
    testkit::click(button("copyplots", "Command2"));
    testkit::flushDeletes();
    ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
    EXPECT_EQ(testkit::savePdfPages(kit::PagePrinter::pdfOverride(),
                                    QStringLiteral("report_%1").arg(QString::fromLatin1(c.worked)), 60)
                  .size(),
              2);
  }
  testkit::click(button("asmeout1", "Command1"));
  click("Commandsetup");
  look("Flangeinput1");
  click("Command2");
  click("Command5");
  look("flghelpfile");
  EXPECT_GE(looked, 6);
}

INSTANTIATE_TEST_SUITE_P(Flange, EveryCaption,
                         testing::Values(CaptionCase{"GoldenWeldNeck", true}, CaptionCase{"GoldenWeldNeckSI", true},
                                         CaptionCase{"SlipOn", true}, CaptionCase{"SlipOnSI", true},
                                         CaptionCase{"FlatPlate", true}, CaptionCase{"FlatPlateSI", true},
                                         CaptionCase{"FullFaceWeldNeck", false},
                                         CaptionCase{"FullFaceWeldNeckSI", false},
                                         CaptionCase{"FullFaceFlatPlateSI", false}),
                         [](const testing::TestParamInfo<CaptionCase>& i) { return std::string(i.param.worked); });

// External loads over half the pressure: the warnings window's pressures
// carry their unit captions whole.
TEST_F(Legibility, WarningsWindowPressureUnitsReadWhole) {
  for (bool si : {false, true}) {
    enter(hand::byName(si ? "GoldenWeldNeckSI" : "GoldenWeldNeck"));
    type("Textmo", si ? QStringLiteral("200") : QStringLiteral("150000"));
    ASSERT_TRUE(execute());
    kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
    ASSERT_TRUE(warn && warn->isVisible());
    ASSERT_TRUE(label("nonmand", "Label22")->isVisible());
    EXPECT_EQ(label("nonmand", "Label22")->text(), si ? QStringLiteral("Bar G.") : QStringLiteral("psi"));
    EXPECT_TRUE(unreadable(warn).isEmpty()) << unreadable(warn).join(QStringLiteral("\n")).toStdString();
    testkit::click(button("asmeout1", "Command1"));
    kit::Forms::unload(QStringLiteral("Flangeinput1"));
    testkit::flushDeletes();
  }
}

}  // namespace
