// Results shown after another case's results (and a refused Execute between
// them) are those of a first Execute of the second case in a new session:
// every control of every window the run leaves open, its text, whether it
// shows, its colour, font, place and size, its marks, the name a screen
// reader hears and what it says pointing at it, each window's picture as
// drawn (the scale drawings with it), the design window's THL, and the
// printed report. The results windows are kept and filled again at each
// Execute: they must hold nothing of the first case, nor of its printing.
// The second case is typed over the first as a user types it, or into
// emptied cells: the boxes its type has no use for show blank and take no
// part in it.
#include <QAbstractButton>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <string>

#include "app/formmain.h"
#include "app/printheader.h"
#include "design_window_fixture.h"
#include "flange/reports/copyplots.h"
#include "kit/pageprinter.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/msgbox.h"
#include "shownwindows.h"

namespace {

struct Pair {
  const char* a;
  const char* aCode;
  const char* b;
  const char* bCode;
  // The second case typed over the first without emptying the cells first:
  // what its type, facing or code hides keeps the first case's values.
  bool over = false;
};

using Shown = testkit::ShownWindows;

class ResultsAfterAnotherRun : public flangeui_test::DesignWindow, public testing::WithParamInterface<Pair> {
 protected:
  void TearDown() override { testkit::newSession(); }
  // What a person sees typed and chosen: every box open to typing and
  // every option.
  QStringList inputs() const {
    QStringList out;
    for (const QString& i : testkit::inputsOf(w)) {
      const qsizetype eq = i.indexOf('=');
      const auto* e = eq > 0 ? w->findChild<QLineEdit*>(i.left(eq)) : nullptr;
      if (!e || (e->isVisibleTo(w) && e->isEnabled())) out << i;
    }
    return out;
  }
  // The case typed over whatever the window holds: every cell emptied first
  // (those the case leaves unreachable too; the bolt modulus keeps the
  // window's own value, hidden under the codes that do not read it), the
  // options a user can reach clicked, the code before and after the type it
  // may restrict.
  void typeOver(const hand::Case& k, const char* code, bool over = false) {
    open(k.si);
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
      if (!over && e->objectName().startsWith(QLatin1String("Text"), Qt::CaseInsensitive) &&
          !e->objectName().startsWith(QLatin1String("Texttitl")) && e->objectName() != QLatin1String("Textdef") &&
          e->objectName() != QLatin1String("Texteb"))
        e->clear();
    const std::string t = k.type;
    const char* facing = k.fullFace ? "Optfullf" : t == "flat" ? "Optflatf" : "Optrfflat";
    for (const char* o : {"Commuser", code, t == "wn" ? "Optwn" : t == "so" ? "Optso" : "Optflatpl", facing, code,
                          k.load == 'p' ? "Optponly" : k.load == 'c' ? "Optcomb" : "Optpw"})
      if (auto* b = w->findChild<QAbstractButton*>(QString::fromLatin1(o)); b && b->isEnabled() && !b->isChecked()) click(o);
    for (const hand::Cell& c : k.cells)
      if (w->findChild<QLineEdit*>(QString::fromLatin1(c.name)) && reachable(c.name))
        type(c.name, kit::generalText(c.value));
    fillLeftOut(k.si);
  }
  // The results printed, as the results window's PRINT and the print
  // window's Print give them, the day's date left out. The design basis
  // ("User Defined") is the case's: a type chosen after it leaves it.
  QString printed() const {
    auto* out = kit::Forms::find(QStringLiteral("asmeout1"));
    auto* print = out ? out->findChild<QPushButton*>(QStringLiteral("Command4")) : nullptr;
    if (!print || !print->isVisible() || !print->isEnabled()) return QStringLiteral("(no PRINT)");
    testkit::messages().clear();
    QFile::remove(kit::PagePrinter::pdfOverride());
    testkit::click(print);
    auto* p = kit::Forms::find<copyplots>();
    if (!p || !p->isVisible()) return QStringLiteral("(refused: %1)").arg(testkit::messages().size());
    testkit::click(p->findChild<QPushButton*>(QStringLiteral("Command1")));
    testkit::flushDeletes();
    if (!QFile::exists(kit::PagePrinter::pdfOverride())) return QStringLiteral("(nothing printed)");
    QString t = testkit::pdfText(kit::PagePrinter::pdfOverride());
    for (const QDate& d : {QDate::currentDate(), QDate::currentDate().addDays(-1)})
      t.replace(printheader::headerDate(d), QStringLiteral("(date)"));
    QStringList lines = t.split('\n');
    for (QString& l : lines)
      while (l.endsWith(' ')) l.chop(1);
    return lines.join('\n');
  }
  // The windows as the run leaves them, the design window's THL, then the
  // report they print.
  Shown run(const char* name, const char* code, bool over = false) {
    typeOver(hand::byName(name), code, over);
    execute();
    Shown shown = testkit::shownWindows({QStringLiteral("Flangeinput1")});
    shown["(THL)"] = w->cell(QStringLiteral("Textthl"))->text().toStdString();
    shown["(printed)"] = printed().toStdString();
    return shown;
  }
};

TEST_P(ResultsAfterAnotherRun, MatchTheFirstRunOfTheCase) {
  const Pair& p = GetParam();
  const Shown first = run(p.a, p.aCode);
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << p.a;
  const QPointer<kit::Form> results = kit::Forms::find(QStringLiteral("asmeout1"));
  const QPointer<kit::Form> data = kit::Forms::find(QStringLiteral("asmeout2"));
  // Refused between the two: no bolts.
  type("Textnb", "0");
  testkit::messages().clear();
  execute();
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  const Shown after = run(p.b, p.bCode, p.over);
  const QStringList typed = inputs();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << p.b;
  EXPECT_EQ(kit::Forms::find(QStringLiteral("asmeout1")), results.data()) << "made anew, not kept and filled again";
  EXPECT_EQ(kit::Forms::find(QStringLiteral("asmeout2")), data.data()) << "made anew, not kept and filled again";
  EXPECT_NE(first, after) << "the two cases show the same results: the pair proves nothing";
  // Return to Input closes the window filled again, and again once it is
  // filled after being closed so.
  for (int turn = 0; turn < 2; ++turn) {
    if (turn) execute();
    ASSERT_TRUE(kit::Forms::isLoaded("asmeout1")) << turn;
    testkit::click(kit::Forms::find(QStringLiteral("asmeout1"))->findChild<QPushButton*>(QStringLiteral("Command1")));
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout1")) << turn;
    EXPECT_FALSE(kit::Forms::isLoaded("asmeout2")) << turn;
  }

  testkit::newSession();
  const Shown fresh = run(p.b, p.bCode);
  ASSERT_EQ(inputs().join('\n').toStdString(), typed.join('\n').toStdString()) << "the second case was typed differently";
  testkit::expectShownAlike(after, fresh);
}

// Across the codes, the flange types, facings and both unit systems. A flat
// plate or a full face after a weld neck or slip-on shows fewer rows; the
// corroded slip-on's warnings window is not there after it; a flat plate
// before a weld neck leaves rows hidden that the weld neck shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsAfterAnotherRun,
    testing::Values(Pair{"GoldenWeldNeck", "Optasme", "SpacingOnlyFails", "Optasme"},
                    Pair{"ThinWeldNeck", "Optasme2", "FlatPlate", "Optasme2"},
                    Pair{"FlatPlate", "Optasme", "GoldenWeldNeck", "Optasme2"},
                    Pair{"FullFaceWeldNeckSI", "Optasme", "FlatPlateSI", "Optasme"},
                    Pair{"SlipOnSI", "Opt5500", "FullFaceSlipOnSI", "Optcen"},
                    Pair{"CorrodedSlipOnSI", "Optasme2", "GoldenWeldNeckSI", "Optasme"},
                    // Typed over: the flat plate hides the weld neck's and the
                    // slip-on's hub, parallel length, raised face and face
                    // diameter, the flat face the gasket's pitch circle and width.
                    Pair{"GoldenWeldNeckSI", "Opt5500", "FlatPlateSI", "Optasme", true},
                    Pair{"SlipOn", "Optasme", "FlatPlate", "Optasme", true},
                    Pair{"GoldenWeldNeck", "Optasme", "FlatPlate", "Optasme2", true}),
    [](const testing::TestParamInfo<Pair>& i) {
      return std::string(i.param.a) + "Then" + i.param.b + (i.param.over ? "TypedOver" : "");
    });

// A screen reader that read the first case's results, kept and filled again
// with the second's, holds nothing of the first: every name it read that
// reads otherwise now it is told of, or the value is a new object to it.
using ResultsHeardAfterAnotherRun = ResultsAfterAnotherRun;

TEST_F(ResultsHeardAfterAnotherRun, ReaderHoldsNothingOfTheFirstCase) {
  testkit::BusListener bus;
  typeOver(hand::byName("GoldenWeldNeck"), "Optasme");
  execute();
  kit::Form* results = kit::Forms::find(QStringLiteral("asmeout1"));
  ASSERT_TRUE(results);
  bus.review(results);
  bus.take();
  typeOver(hand::byName("SpacingOnlyFails"), "Optasme");
  execute();
  ASSERT_EQ(kit::Forms::find(QStringLiteral("asmeout1")), results);
  EXPECT_EQ(bus.heldUntold(bus.take()), QStringList{});
}

}  // namespace
