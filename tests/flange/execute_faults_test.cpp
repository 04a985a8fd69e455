// Inputs a user can type that once hung the program or put Inf and NaN on
// screen, and the results windows' life around Print, Clear and a change of
// units: all driven through the design window as a user drives it.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "cen/cen_case.h"
#include "flange/reports/copyplots.h"
#include "flange/results/asmeout1.h"
#include "kit/pageprinter.h"
#include "input/flange_fixture.h"
#include "window_probe.h"

namespace {

class FlangeFaults : public FlangeWindow {
 protected:
  // The hand-checked NPS 4 class 150 weld neck (execute_integration_test.cpp),
  // English units, "Pressure" load case, the window on screen.
  void nps4WeldNeck() {
    open("eng");
    asmePressureCase();
    w->show();
    testkit::resetMessages();
  }
  void type(const char* cellName, const char* text) { testkit::type(cell(cellName), QString::fromLatin1(text)); }
  // An exponent cannot be typed key by key (the entry check refuses the bare
  // "1e" on the way), so a user pastes it: select all, Ctrl+V.
  void paste(const char* cellName, const char* entry) {
    QApplication::clipboard()->setText(QString::fromLatin1(entry));
    QTest::keyClick(cell(cellName), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(cell(cellName), Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(text(cellName), QString::fromLatin1(entry));
  }
  void enter(const char* cellName, const char* text) {
    if (QString::fromLatin1(text).contains(QLatin1Char('e'))) paste(cellName, text);
    else type(cellName, text);
  }
  void execute() { testkit::click(w->button(QStringLiteral("Commandexec"))); }
};

// A bolt count is a whole number from 4 to 400: anything else is refused
// before any calculation or drawing, with the cursor in the count.
class BoltCount : public FlangeFaults, public testing::WithParamInterface<const char*> {};

TEST_P(BoltCount, OutOfRangeIsRefusedBeforeAnythingIsDrawn) {
  nps4WeldNeck();
  enter("Textnb", GetParam());
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Fatal Error - No. of Bolts: must be a whole number from 4 to 400.");
  EXPECT_EQ(w->focusWidget(), cell("Textnb"));
  EXPECT_EQ(w->proceed(), "no");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
}
INSTANTIATE_TEST_SUITE_P(Flange, BoltCount, testing::Values("1e308", "1e6", "404", "8.5"),
                         [](const auto& i) { return std::to_string(i.index); });

TEST_F(FlangeFaults, FourHundredBoltsAreCalculatedAndDrawn) {
  nps4WeldNeck();
  type("Textnb", "400");
  execute();
  EXPECT_TRUE(texts().empty()) << texts()[0].toStdString();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  auto* out = qobject_cast<asmeout1*>(kit::Forms::find("asmeout1"));
  ASSERT_TRUE(out->scaleDrawings().has_value());
}

// Printing reads the input, it never writes it: empty moment and force cells
// stay empty (they print as 0) and Print and Matching Blind stay in use.
TEST_F(FlangeFaults, PrintingLeavesTheInputAndTheResultsCurrent) {
  nps4WeldNeck();
  type("Textmo", "");
  type("Textfo", "");
  execute();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  testkit::resetMessages();
  kit::Form* out = kit::Forms::find("asmeout1");
  testkit::click(out->findChild<QPushButton*>("Command4"));
  kit::Form* plots = kit::Forms::find("copyplots");
  ASSERT_TRUE(plots && plots->isVisible());
  const QString pdf = kit::PagePrinter::pdfOverride();
  QFile::remove(pdf);
  testkit::click(plots->findChild<QPushButton*>("Command1"));
  testkit::flushDeletes();
  ASSERT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(testkit::pdfText(pdf).contains(QRegularExpression(QStringLiteral(R"(Long\. mom\. =\s*0\.0)"))));
  EXPECT_EQ(text("Textmo"), "");
  EXPECT_EQ(text("Textfo"), "");
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_TRUE(out->findChild<QPushButton*>("Command4")->isEnabled());
  EXPECT_TRUE(out->findChild<QPushButton*>("Command3")->isEnabled());
}

// Clear starts a new case: the results of the old one, and every window
// opened from them, go; Execute again shows fresh results.
TEST_F(FlangeFaults, ClearTakesTheResultsOffTheScreen) {
  nps4WeldNeck();
  execute();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  kit::Form* out = kit::Forms::find("asmeout1");
  testkit::click(out->findChild<QPushButton*>("Command2"));  // Intermediate Data
  ASSERT_TRUE(kit::Forms::find("asmeout2")->isVisible());
  ASSERT_TRUE(kit::Forms::isLoaded("nonmand"));  // h/h0 beyond the charts
  testkit::click(w->button(QStringLiteral("Command3")));
  testkit::flushDeletes();
  for (const char* n : {"asmeout1", "asmeout2", "asmeout3", "nonmand", "blindflange", "copyplots"})
    EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
  // The units step is open again after Clear; choosing units shows nothing old.
  testkit::click(w->option(QStringLiteral("Optsi")));
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
}

// Keys typed into a cell after Execute: the first closes the results and
// every window opened from them; the cell keeps what is typed, the design
// window keeps the keyboard and the focus stays in the cell, so the keys after
// it land there; Execute then shows the typed pressure.
TEST_F(FlangeFaults, TypingAfterExecuteClosesTheResultsAndTheKeysLandInTheCellWithPictures) {
  nps4WeldNeck();
  execute();
  QCoreApplication::processEvents();  // the run's windows up, its warnings over its results
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  kit::Form* out = kit::Forms::find("asmeout1");
  EXPECT_EQ(out->findChild<QLabel*>("Lblpp")->text(), " 285.0");
  testkit::click(out->findChild<QPushButton*>("Command2"));  // Intermediate Data
  testkit::click(out->findChild<QPushButton*>("Command3"));  // Matching Blind
  const char* const hung[] = {"asmeout1", "asmeout2", "nonmand", "blindflange"};
  for (const char* n : hung) ASSERT_TRUE(kit::Forms::find(n) && kit::Forms::find(n)->isVisible()) << n;
  const QString moment = text("Textmo");
  // Back to the design window (the window system's activation delivered, as
  // a click on it does), a click into the pressure, all of it selected.
  testkit::activate(w);
  QCoreApplication::processEvents();
  QLineEdit* p = cell("Textp");
  QTest::mouseClick(p, Qt::LeftButton, {}, p->rect().center());
  ASSERT_EQ(QApplication::focusWidget(), p);
  testkit::pressKey(w, Qt::Key_A, Qt::ControlModifier);
  testkit::pressKey(w, Qt::Key_3);
  testkit::flushDeletes();
  for (const char* n : hung) EXPECT_FALSE(kit::Forms::isLoaded(n)) << n;
  EXPECT_EQ(text("Textp"), "3");
  EXPECT_EQ(QApplication::activeWindow(), w);
  ASSERT_EQ(QApplication::focusWidget(), p);
  for (Qt::Key k : {Qt::Key_0, Qt::Key_0}) QTest::keyClick(QApplication::focusWidget(), k);
  EXPECT_EQ(text("Textp"), "300");
  EXPECT_EQ(text("Textmo"), moment);
  testkit::savePng(w, QStringLiteral("flangeinput1_typed_after_execute"));
  EXPECT_TRUE(texts().empty()) << texts()[0].toStdString();
  execute();
  ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_EQ(kit::Forms::find("asmeout1")->findChild<QLabel*>("Lblpp")->text(), " 300.0");
}

// A pressure or an outside diameter of 1e308 would overflow the calculation:
// it is refused by its band (2500 bar, 10 m) with one "Fatal Error - "
// message naming the cell, no results window, nothing Inf or NaN anywhere.
struct Overflow {
  const char* cell;
  const char* message;
};
class OverflowingInput : public FlangeFaults, public testing::WithParamInterface<Overflow> {};

TEST_P(OverflowingInput, EndsInAFatalMessageAndNoResults) {
  nps4WeldNeck();
  enter(GetParam().cell, "1e308");
  execute();
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], QString::fromLatin1(GetParam().message));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout2"));
  const QRegularExpression bad(QStringLiteral(R"(\b(inf|nan)\b)"), QRegularExpression::CaseInsensitiveOption);
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QLabel* l : top->findChildren<QLabel*>())
      EXPECT_FALSE(l->text().contains(bad)) << l->objectName().toStdString() << " " << l->text().toStdString();
}
INSTANTIATE_TEST_SUITE_P(
    Flange, OverflowingInput,
    testing::Values(Overflow{"Textp", "Fatal Error - Press.: value out of range (0 <= value <= 36259.5 psi)."},
                    Overflow{"Texta", "Fatal Error - A: value out of range (1.57481 <= value <= 393.7 in.)."}),
    [](const auto& i) { return std::string(i.param.cell); });

// A nut standing out beyond the outside diameter is a non-mandatory warning:
// NPS 4 class 150 with A cut to 8.5 in.: (8.5 - 7.5)/2 - 1.85 x 0.625/2 =
// 0.5 - 0.578125 = -0.078 in., shown "-0.08" as on the end view, and printed
// among the report's notes and warnings. With A 9 in. the clearance is
// +0.172 in. and the frame stays hidden.
TEST_F(FlangeFaults, NutOverhangingTheOutsideDiameterIsWarnedWithPictures) {
  for (const char* a : {"8.5", "9"}) {
    SCOPED_TRACE(a);
    nps4WeldNeck();
    type("Texta", a);
    execute();
    ASSERT_TRUE(kit::Forms::isLoaded("asmeout1"));
    kit::Form* warn = kit::Forms::find("nonmand");
    const bool over = QString::fromLatin1(a) == QLatin1String("8.5");
    if (!over) {
      EXPECT_TRUE(!warn || !warn->findChild<QWidget*>("Framenut")->isVisible());
      continue;
    }
    ASSERT_TRUE(warn && warn->isVisible());
    EXPECT_TRUE(warn->findChild<QWidget*>("Framenut")->isVisible());
    EXPECT_EQ(warn->findChild<QLabel*>("Label33")->text(), " -0.08 in.");
    auto* out = qobject_cast<asmeout1*>(kit::Forms::find("asmeout1"));
    ASSERT_TRUE(out->scaleDrawings().has_value());
    EXPECT_EQ(out->scaleDrawings()->end.drawing.label("Boltdima")->text, " -0.08");
    testkit::savePng(warn, QStringLiteral("nonmand_nut_overhang"));
    EXPECT_TRUE(testkit::cutOffLabels(warn).isEmpty()) << testkit::cutOffLabels(warn).join(", ").toStdString();
    // The report's notes carry the same warning.
    testkit::click(out->findChild<QPushButton*>("Command4"));
    auto* p = kit::Forms::find<copyplots>();
    ASSERT_TRUE(p && p->isVisible());
    QFile::remove(kit::PagePrinter::pdfOverride());
    testkit::click(p->findChild<QPushButton*>("Command1"));
    testkit::flushDeletes();
    testkit::expectInOrder(testkit::pdfText(kit::PagePrinter::pdfOverride()),
                           {"NOTES AND WARNINGS:", "NUT CLEARANCE WARNING: Nut to OD (A) = -0.08 in.",
                            "The nut (1.85 x bolt diameter across) stands out beyond the flange outside diameter A.",
                            "End"});
    testkit::click(w->button(QStringLiteral("Command3")));  // Clear
    testkit::flushDeletes();
  }
}

// Out-of-range entries name their own field, with the cursor in it, and
// nothing is calculated; the value just inside the range computes.
struct OutOfRange {
  const char* name;
  const char* setup;  // "div1", "div2" or "pd5500ff"
  const char* cell;
  const char* entry;
  const char* message;  // "" : the case computes
};
class OutOfRangeEntry : public FlangeFaults, public testing::WithParamInterface<OutOfRange> {
 protected:
  // The golden PD 5500 full-face slip-on (SI), typed in as a user does.
  void pd5500FullFace() {
    open("si");
    w->show();
    for (const char* b : {"Commuser"}) testkit::click(w->button(QString::fromLatin1(b)));
    for (const char* o : {"Optso", "Optfullf", "Opt5500", "Optponly"}) testkit::click(w->option(QString::fromLatin1(o)));
    for (const auto& [n, v] : cen::goldenFullFace()) {
      QLineEdit* e = w->findChild<QLineEdit*>(QString::fromStdString(n));
      if (e && e->isVisible() && e->isEnabled()) testkit::type(e, kit::generalText(v));
    }
    testkit::resetMessages();
  }
};

TEST_P(OutOfRangeEntry, NamesItsFieldAndComputesNothing) {
  const OutOfRange& k = GetParam();
  const QString setup = QString::fromLatin1(k.setup);
  if (setup == QLatin1String("pd5500ff")) {
    pd5500FullFace();
  } else {
    nps4WeldNeck();
    if (setup == QLatin1String("div2")) testkit::click(w->option(QStringLiteral("Optasme2")));
  }
  enter(k.cell, k.entry);
  testkit::resetMessages();
  execute();
  if (*k.message == 0) {
    EXPECT_TRUE(texts().empty()) << texts()[0].toStdString();
    EXPECT_TRUE(kit::Forms::isLoaded("asmeout1"));
    return;
  }
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts()[0], QString::fromLatin1(k.message));
  EXPECT_EQ(texts().size(), 1u);
  EXPECT_EQ(w->focusWidget(), cell(k.cell));
  EXPECT_EQ(w->proceed(), "no");
  EXPECT_FALSE(kit::Forms::isLoaded("asmeout1"));
}
INSTANTIATE_TEST_SUITE_P(
    Flange, OutOfRangeEntry,
    testing::Values(
        OutOfRange{"NegativeM", "div1", "Textm", "-2.75", "Fatal Error - Gasket factor m must not be negative."},
        OutOfRange{"NegativeY", "div1", "Texty", "-3700", "Fatal Error - Gasket seating stress y must not be negative."},
        OutOfRange{"Div2AllowableHuge", "div2", "Textfc", "1e308",
                   "Fatal Error - Flange allowable stress, ambient: value out of range (145.038 <= value <= 69618.2 psi)."},
        OutOfRange{"Div2BoltAllowableOfAMillion", "div2", "Textbh", "1000000",
                   "Fatal Error - Bolt allowable stress, operating: value out of range (145.038 <= value <= 55114.4 psi)."},
        // Below the window's own limit, VIII-2's allowable row of the range
        // table (480 MPa) holds the flange; the bolts keep the row of bolting
        // (380 MPa).
        OutOfRange{"Div2AllowableAboveItsBand", "div2", "Textfh", "999999",
                   "Fatal Error - Flange allowable stress, operating: value out of range (145.038 <= value <= 69618.2 psi)."},
        OutOfRange{"Div2AllowableAtItsBand", "div2", "Textfh", "69618.2", ""},
        // Letters are refused at their key: the cell keeps its diameter.
        OutOfRange{"FullFaceOutsideDiameterLetters", "pd5500ff", "Texta", "abc", ""},
        OutOfRange{"FullFaceOutsideDiameterEmpty", "pd5500ff", "Texta", "",
                   "Fatal Error - Flange body geometry data incomplete: enter A (40 <= value <= 10000 mm)."},
        OutOfRange{"FullFaceHubHuge", "pd5500ff", "Texth", "1e308",
                   "Fatal Error - Hub length h is too large: it must not exceed 2000 mm."},
        // The limit the message states is the range table's, and is itself taken.
        OutOfRange{"FullFaceHubAboveItsBand", "pd5500ff", "Texth", "2000.1",
                   "Fatal Error - Hub length h is too large: it must not exceed 2000 mm."},
        OutOfRange{"FullFaceHubAtItsBand", "pd5500ff", "Texth", "2000", ""}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
