// The tee design window through real input: loading in each unit system, the
// entry check, Execute of the golden cases to the shown captions on b313out
// and in the summary, refusals with their messages and focus, stops, the
// tolerance, ring, unit and help panels, Clear, the results windows' life and
// the quit question.
#include "kit/ui/accessible.h"
#include "branch_window_fixture.h"
#include "pressduringwait.h"
#include "sliptable.h"

#include <cmath>
#include <functional>

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include "kit/canvas.h"
#include "kit/val.h"
#include "layoutcheck.h"

namespace {

const char* const kVacuum =
    "Fatal Error - Internal Pressure P: enter an internal pressure greater than 0 (this calculation is for internal "
    "pressure only).";

TEST_F(TeeWindow, LoadsInSiPictures) {
  open("si");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_TRUE(chosen("Optb313"));
  EXPECT_FALSE(enabled("Optcen"));
  EXPECT_TRUE(chosen("opthdrpct"));
  EXPECT_TRUE(chosen("Optnoring"));
  EXPECT_FALSE(shown("framering"));
  EXPECT_FALSE(enabled("Cmdprint"));
  EXPECT_FALSE(shown("Framehelp"));
  for (const char* n : {"Label15", "Label16", "Label17", "Label18", "Label21", "Label25"}) EXPECT_EQ(lbl(n), "mm.") << n;
  EXPECT_EQ(lbl("Label19"), "MPa.");
  EXPECT_EQ(lbl("Label34"), "bar G.");
  EXPECT_EQ(lbl("Label20"), "%");
  EXPECT_EQ(lbl("Label35"), "TEE Ref. ASME B31.3 Section 304.3 (2012)");
  for (const char* f : {"yhin", "EHin", "ybin", "ebin"}) EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(text("win"), "");
  EXPECT_EQ(field("dhin")->accessibleName(), "Outside Dia.                 Dh:");
  EXPECT_EQ(field("lwrin")->toolTip(), "B31.3: Min = 0.7071Tr");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join(QLatin1Char(',')).toStdString();
  testkit::savePng(w, QStringLiteral("teedesign_si"));
}

TEST_F(TeeWindow, GoldenThroughTheWindowPictures) {
  open("si");
  golden();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty());
  ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
  EXPECT_TRUE(kit::Forms::find<b313out>()->isVisible());
  const std::pair<const char*, const char*> want[] = {
      {"minrunweld", " 7.0"}, {"d1", " 164.5"}, {"L4", " 14.1"}, {"A1", " 796.7"}, {"A2", " 159.9"},
      {"A3", " 32.9"}, {"minA4", " 553.5"}, {"drmin", " 243.4"}, {"trmin", " 5.23"}, {"areaavail", " 882.10"},
      {"usifo", " 4.948"}, {"rsifo", " 2.549"}, {"usifob", " 5.213"}, {"Label20", "Reinforcement is acceptable."},
      {"Label22", "mm."}, {"Label24", "mm2."}};
  for (const auto& [l, t] : want) EXPECT_EQ(b313(l), t) << l;
  EXPECT_EQ(lbl("Label41"), " 243.4");
  EXPECT_EQ(lbl("Label47"), "Reinforcement is acceptable.");
  EXPECT_TRUE(enabled("Cmdprint"));
  const QStringList cut = testkit::cutOffLabels(kit::Forms::find<b313out>());
  EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1Char(',')).toStdString();
  // No row is drawn across its frame's top border ("Area requirements" and
  // "Dimensional limits" had their first rows on it).
  for (const QGroupBox* g : kit::Forms::find<b313out>()->findChildren<QGroupBox*>())
    EXPECT_TRUE(layoutcheck::clearOfTopBorder(g));
  testkit::savePng(kit::Forms::find<b313out>(), QStringLiteral("b313out_golden"));
  testkit::savePng(w, QStringLiteral("teedesign_golden"));
  // Any keystroke clears the summary and Print and closes the results
  // window: its verdict was not computed from the new input.
  type("cain", "1.6");
  EXPECT_EQ(lbl("Label41"), "");
  EXPECT_FALSE(enabled("Cmdprint"));
  EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
  click("Cmdcalc");
  EXPECT_NE(b313("A1"), "");
  // Continue hides; Execute shows it again.
  testkit::click(kit::Forms::find<b313out>()->Command1);
  EXPECT_FALSE(kit::Forms::find<b313out>()->isVisible());
  click("Cmdcalc");
  EXPECT_TRUE(kit::Forms::find<b313out>()->isVisible());
  testkit::expectHeardAndLegible();
}

// What a control shows a person: a label's text, a button's caption, a
// frame's title.
QString shownOn(QWidget* c) {
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
  if (auto* g = qobject_cast<QGroupBox*>(c)) return g->title();
  return {};
}

// An acceptable tee: the screen says "Reinforcement is acceptable." under
// "Errors and warnings:", and a screen reader says no more than that. The
// empty error and warning labels were heard by the words they wait with
// ("Fatal error", "Area warning"), as a verdict the screen does not show.
TEST_F(TeeWindow, AnAcceptableTeeIsHeardWithoutAnErrorOrWarningTheScreenDoesNotShow) {
  open("si");
  golden();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty());
  ASSERT_EQ(b313("Label20"), "Reinforcement is acceptable.");
  static const QRegularExpression alarm(QStringLiteral("error|warning"), QRegularExpression::CaseInsensitiveOption);
  for (QWidget* window : {static_cast<QWidget*>(w), static_cast<QWidget*>(kit::Forms::find<b313out>())}) {
    SCOPED_TRACE(window->objectName().toStdString());
    for (QWidget* c : window->findChildren<QWidget*>()) {
      if (!c->isVisible() || shownOn(c).contains(alarm)) continue;
      for (const QString& heard : {kit::heardText(c), kit::reviewedText(c)})
        EXPECT_FALSE(heard.contains(alarm)) << c->objectName().toStdString() << " shows \""
                                            << shownOn(c).toStdString() << "\", heard \"" << heard.toStdString()
                                            << "\"";
    }
  }
  // The verdict is under the pointer, not the box drawn round it.
  QLabel* verdict = kit::control<QLabel>(kit::Forms::find<b313out>(), "Label20");
  const QPoint at = verdict->mapToGlobal(verdict->rect().center());
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(kit::Forms::find<b313out>());
  while (QAccessibleInterface* child = a->childAt(at.x(), at.y())) a = child;
  EXPECT_EQ(a->object(), verdict);
  EXPECT_EQ(a->text(QAccessible::Name), "Reinforcement is acceptable.");
}

TEST_F(TeeWindow, EnglishUnitsPictures) {
  open("eng");
  EXPECT_EQ(lbl("Label15"), "in.");
  EXPECT_EQ(lbl("Label19"), "psi.");
  EXPECT_EQ(lbl("Label34"), "psi.");
  choose("Command4" == nullptr ? "Optsi" : "Opteng");
  click("Command4");
  choose("opthdrdim");
  EXPECT_EQ(lbl("Label20"), "in.");
  EXPECT_EQ(kit::control<kit::OptionButton>(w, "opthdrdim")->text(), "in.");
  typeAll({{"dhin", "8.625"}, {"tnhin", "0.322"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "20000"}, {"tolhin", "0.03"},
           {"dbin", "6.625"}, {"tnbin", "0.5"}, {"ybin", "0.4"}, {"ebin", "1"}, {"sbin", "20000"}, {"tolbin", "12.5"},
           {"pin", "870"}, {"cain", "0.06"}, {"betain", "75"}, {"lwbin", "0.4"}, {"win", "1"}});
  click("Command3");
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty());
  EXPECT_EQ(b313("minrunweld"), " 0.354");
  EXPECT_EQ(b313("thabsmin"), " 0.232");
  EXPECT_EQ(b313("Label22"), "in.");
  EXPECT_EQ(b313("Label24"), "in.2.");
  // Without a ring: the weld area heard by its own caption, never by the
  // "N/A" of the ring's cells.
  auto* out = kit::Forms::find<b313out>();
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(out, "Label67")).left(10), "A4 (weld) ");
  // The factor grid by its row caption and its two rows of column headings,
  // never by a control's name.
  struct Cell {
    const char *name, *said;
  } const grid[] = {
      {"usifi", "Unreinforced ASME B31.3 App. D sifi"}, {"usifo", "Unreinforced ASME B31.3 App. D sifo"},
      {"usifib", "Unreinforced Codeti for <90 deg. sifi"}, {"usifob", "Unreinforced Codeti for <90 deg. sifo"},
  };
  for (const Cell& c : grid) {
    SCOPED_TRACE(c.name);
    auto* cell = kit::control<QLabel>(out, c.name);
    EXPECT_EQ(kit::heardText(cell).toStdString(), std::string(c.said) + " " + cell->text().trimmed().toStdString());
  }
  EXPECT_TRUE(testkit::controlNamesHeard(out).isEmpty()) << testkit::controlNamesHeard(out).join('\n').toStdString();
  EXPECT_TRUE(testkit::unheardControls(out).isEmpty()) << testkit::unheardControls(out).join('\n').toStdString();
  testkit::savePng(w, QStringLiteral("teedesign_eng"));
  testkit::savePng(kit::Forms::find<b313out>(), QStringLiteral("b313out_eng"));
}

// Where a label's caption is drawn, in the window's coordinates: its text's
// advance and line height placed in the label by its alignment.
QRect teeCaptionRect(const QLabel* l, const QWidget* window) {
  const QFontMetrics fm = l->fontMetrics();
  const QRect r = l->contentsRect();
  const QRect text = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                         QSize(fm.horizontalAdvance(l->text()), fm.height()), r);
  return QRect(l->mapTo(window, text.topLeft()), text.size());
}

// The input frames in both unit systems with the ring frame showing: every
// caption fits its label and its frame, and no caption overlaps another or
// a field or button ("bar G." ran into "Branch Weld Leg").
TEST_F(TeeWindow, InputCaptionsFitAndDoNotOverlapPictures) {
  for (const char* units : {"si", "eng"}) {
    SCOPED_TRACE(units);
    open(units);
    choose("Optring");
    struct Item {
      QString name;
      QRect rect;
    };
    std::vector<Item> items;
    for (const char* frame : {"Frameinput", "framering"}) {
      auto* f = kit::control<QGroupBox>(w, frame);
      const QRect inside(f->mapTo(w, f->contentsRect().topLeft()), f->contentsRect().size());
      for (QWidget* c : f->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        if (auto* l = qobject_cast<QLabel*>(c)) {
          if (l->text().trimmed().isEmpty()) continue;
          const QRect text = teeCaptionRect(l, w);
          EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width())
              << l->objectName().toStdString() << " \"" << l->text().toStdString() << "\" cut off";
          EXPECT_TRUE(inside.contains(text)) << l->objectName().toStdString() << " outside " << frame << " " << text.right() << " " << inside.right();
          items.push_back({l->objectName() + QStringLiteral(" \"") + l->text() + QLatin1Char('"'), text});
        } else if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c)) {
          items.push_back({c->objectName(), QRect(c->mapTo(w, QPoint(0, 0)), c->size())});
        }
      }
    }
    ASSERT_GT(items.size(), 50u);
    for (size_t i = 0; i < items.size(); ++i)
      for (size_t j = i + 1; j < items.size(); ++j)
        EXPECT_FALSE(items[i].rect.intersects(items[j].rect))
            << items[i].name.toStdString() << " overlaps " << items[j].name.toStdString();
    testkit::savePng(w, QStringLiteral("teedesign_captions_") + QString::fromLatin1(units));
    w->hide();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Letters refuse at once, naming the field and its band; partial entries
// stay. A minus sign stands in the design temperature and is refused at its
// key, naming the field, in a diameter.
TEST_F(TeeWindow, EntryCheck) {
  open("si");
  for (const char* t : {"-", ".", "-."}) {
    type("tdin", QString::fromLatin1(t));
    EXPECT_EQ(text("tdin"), t);
  }
  EXPECT_TRUE(texts().empty());
  type("tdin", "abc");
  EXPECT_EQ(text("tdin"), "-.");
  ASSERT_FALSE(texts().empty());
  EXPECT_EQ(texts().back(), "Invalid Data Entry - Design Temperature Td (-273.15 <= value <= 2000 deg C).");
  type("dhin", "219.1");
  type("dhin", "-5");
  // The band in the window's units, as every other refusal of the box.
  EXPECT_EQ(texts().back(), "Invalid (-ve) Data Entry - Outside Dia. Dh (1 <= value <= 5000 mm).");
  EXPECT_NE(text("dhin").left(1), "-");
}

// Refusals through the window: the message in the system box and the focus
// on the field; nothing calculated, and the results window of the run before
// (with its verdict) closed.
TEST_F(TeeWindow, RefusedInputs) {
  struct Case {
    const char* field;
    const char* entry;
    const char* message;
    const char* focus;
  };
  const Case cases[] = {
      {"dhin", "", "Fatal Error - Outside Dia. Dh: enter a value greater than 0.", "dhin"},
      // A wall is held to its band (tube walls from 0.5 mm), so 0 and 1e-300
      // alike are named by it.
      {"tnhin", "0", "Fatal Error - Nom. Wall Thk. Th: value out of range (0.1 <= value <= 200 mm).", "tnhin"},
      {"tnhin", "1e-300", "Fatal Error - Nom. Wall Thk. Th: value out of range (0.1 <= value <= 200 mm).", "tnhin"},
      {"tnbin", "1e-300", "Fatal Error - Tb: value out of range (0.1 <= value <= 200 mm).", "tnbin"},
      // No allowable is 0 and no W above 1: their bands refuse them first.
      {"SHin", "0", "Fatal Error - Alllowable Stress Sh: value out of range (1 <= value <= 380 MPa).", "SHin"},
      // These clauses reinforce for internal pressure only (a vacuum's minus
      // sign is refused at its key).
      {"pin", "0", kVacuum, "pin"},
      {"tnbin", "100", "Fatal Error - Tb: the wall must be less than half the outside diameter.",
       "tnbin"},
      {"betain", "44.9", "Branch angle cannot be less than 45 deg.", "betain"},
      {"win", "1.01", "Fatal Error - Weld Factor W: value out of range (0.5 <= value <= 1).", "win"},
      // Typed last, the branch takes the cursor (AConflictPutsTheCursorInTheFieldTypedLast).
      {"dbin", "219.11", "Branch is a larger diameter than the header !!!", "dbin"},
      {"trin", "", "Fatal Error - Min. Ring Thk. Tr: enter a value greater than 0.", "trin"},
      // The range table: E = 10 took A1 tenfold down, a huge S or E showed a
      // 0.00 mm header wall and "Ring not required".
      {"EHin", "10", "Fatal Error - Factor E Eh: value out of range (0.45 <= value <= 1).", "EHin"},
      {"ebin", "1.001", "Fatal Error - Eb: value out of range (0.45 <= value <= 1).", "ebin"},
      {"SHin", "1000000", "Fatal Error - Alllowable Stress Sh: value out of range (1 <= value <= 380 MPa).", "SHin"},
      {"srin", "2000.1", "Fatal Error - Allowable Stress Sr: value out of range (1 <= value <= 380 MPa).", "srin"},
      // An allowable ten times over (1,100 MPa for 110) at 206.8 bar turned
      // "Minimum wall thickness inadequate" into "Ring not required".
      {"SHin", "1100", "Fatal Error - Alllowable Stress Sh: value out of range (1 <= value <= 380 MPa).", "SHin"},
      {"sbin", "1100", "Fatal Error - Sb: value out of range (1 <= value <= 380 MPa).", "sbin"},
      {"yhin", "0.8", "Fatal Error - Factor y yh: value out of range (0 <= value <= 0.7).", "yhin"},
      {"tdin", "-300",
       "Fatal Error - Design Temperature Td: value out of range (-273.15 <= value <= 2000 deg C). Td is typed in deg C "
       "in both unit systems: -459.67 to 3632 deg F.",
       "tdin"},
      {"tolhin", "100", "Fatal Error - Tolerance tol(h): value out of range (0, or 0.25 <= value <= 50).", "tolhin"},
      // The tolerances are in percent: a fraction typed for one is told so.
      {"tolhin", "0.125",
       "Fatal Error - Tolerance tol(h): value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: "
       "12.5 % is typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.",
       "tolhin"},
      {"tolbin", "0.125",
       "Fatal Error - tol(b): value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: 12.5 % is "
       "typed 12.5, not 0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.",
       "tolbin"},
  };
  open("si");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    golden();
    click("Cmdcalc");
    ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
    ASSERT_EQ(b313("Label20"), "Reinforcement is acceptable.");
    type(c.field, QString::fromLatin1(c.entry));
    testkit::resetMessages();
    click("Cmdcalc");
    EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    EXPECT_EQ(lbl("Label47"), "");
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_FALSE(enabled("Cmdprint"));
    click("Cmdclear");
  }
}

// The y of B31.3 (yh, yb): the band says 0 to 0.7 and holds it, 0 (cast
// iron's Y, the thicker wall) taken with the hand-worked areas (hand/b313.py:
// A1 810.6, A2 146.5, A3 31.0, A4 582.6 mm2); each held to the largest B31.3
// Table 304.1.1 gives any material at the design temperature Td.
TEST_F(TeeWindow, YIsHeldToItsBandAndToItsTableAtTd) {
  open("si");
  golden();
  type("yhin", "0");
  type("ybin", "0");
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  const std::pair<const char*, const char*> want[] = {{"A1", " 810.6"}, {"A2", " 146.5"}, {"A3", " 31.0"},
                                                     {"minA4", " 582.6"}, {"drmin", " 247.1"}, {"trmin", " 5.51"},
                                                     {"Label20", "Reinforcement is acceptable."}};
  for (const auto& [l, t] : want) EXPECT_EQ(b313(l), t) << l;
  click("Cmdclear");

  const struct {
    const char *field, *y, *td, *message;
  } cases[] = {
      // Td left empty is said to be empty, not "at 0 deg C, the design
      // temperature Td"; typed 0 it is a temperature.
      {"yhin", "0.7", "",
       "Fatal Error - Factor y yh: the design temperature Td is empty, and at 0 deg C (32 deg F), as an empty Td "
       "reads, B31.3 Table 304.1.1 gives no material a Y above 0.4: type Td, or the table's Y for the pipe's "
       "material (a smaller Y gives a thicker wall and is taken)."},
      {"yhin", "0.7", "0",
       "Fatal Error - Factor y yh: at 0 deg C (32 deg F), the design temperature Td, B31.3 Table 304.1.1 gives no "
       "material a Y above 0.4: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is "
       "taken)."},
      {"ybin", "0.6", "520",
       "Fatal Error - yb: at 520 deg C (968 deg F), the design temperature Td, B31.3 Table 304.1.1 gives no material "
       "a Y above 0.5714: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is "
       "taken)."},
      {"yhin", "0.7", "538", ""},
      // 1,000 F typed as 537.8 deg C: the table's 538 column.
      {"yhin", "0.7", "537.8", ""},
      {"yhin", "", "", "Fatal Error - Factor y yh: enter a value of 0 or more."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.y + " at " + c.td);
    golden();
    type("tdin", QString::fromLatin1(c.td));
    type(c.field, QString::fromLatin1(c.y));
    testkit::resetMessages();
    click("Cmdcalc");
    if (!*c.message) {
      EXPECT_TRUE(texts().empty());
      EXPECT_NE(kit::Forms::find<b313out>(), nullptr);
    } else {
      ASSERT_EQ(texts().size(), 1u);
      EXPECT_EQ(texts()[0], c.message);
      EXPECT_EQ(focusName(), c.field);
      EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
      EXPECT_FALSE(enabled("Cmdprint"));
    }
    click("Cmdclear");
  }
}

// A tolerance's kind option converts it by its pipe's wall, never empties it
// unsaid: 12.5 % of the header's 8.18 mm is 1.0225 mm, of the branch's
// 7.11 mm 0.88875 mm, and the run is the same to the digit; back to "%",
// 12.5 as typed. With no wall typed it is emptied with the word.
TEST_F(TeeWindow, ATolerancesKindConvertsByItsWallOrEmptiesWithAWord) {
  open("si");
  golden();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty());
  const auto shownOut = [] {
    QStringList t;
    for (const QLabel* l : kit::Forms::find<b313out>()->findChildren<QLabel*>()) t << l->text();
    return t;
  };
  const QStringList inPercent = shownOut();
  click("Command4");
  choose("opthdrdim");
  choose("optbrdim");
  EXPECT_EQ(text("tolhin"), "1.0225");
  EXPECT_EQ(text("tolbin"), "0.88875");
  EXPECT_EQ(lbl("Label20"), "mm");
  EXPECT_TRUE(texts().empty());
  click("Command3");
  click("Cmdcalc");
  ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
  EXPECT_EQ(shownOut(), inPercent);
  click("Command4");
  choose("opthdrpct");
  EXPECT_EQ(text("tolhin"), "12.5");
  type("tnbin", "");
  choose("optbrpct");
  EXPECT_EQ(text("tolbin"), "");
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_TRUE(texts()[0].startsWith("tol(b) is now a percentage of the wall.")) << texts()[0].toStdString();
}

// A mill tolerance under 1 % (a plate pipe's 0.3 mm of a 60 mm wall) is
// taken in percent: tol(h) 0.5 % leaves Tha = 6.639 mm, A2 321.4 and A4
// 386.4 mm2 (hand/b313.py); 0.125 stays refused (RefusedInputs).
TEST_F(TeeWindow, AMillToleranceUnderOnePercentIsTaken) {
  open("si");
  golden();
  type("tolhin", "0.5");
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(b313("A2"), " 321.4");
  EXPECT_EQ(b313("minA4"), " 386.4");
}

// A signed zero, as copied from a stress program ("-0") or a minus typed
// before a 0, is no tolerance and no allowance: it stands in the percent
// tolerances and the allowance, and the run is the one of 0 (hand/b313.py,
// "tol 0, ca 0": Tha 8.180, Tba 7.110 mm, A2 557.5, A3 148.7, A4 16.2 mm2).
TEST_F(TeeWindow, ASignedZeroToleranceOrAllowanceIsZero) {
  open("si");
  golden();
  testkit::paste(field("tolhin"), QStringLiteral("-0"));
  testkit::paste(field("cain"), QStringLiteral("-0.0"));
  type("tolbin", "0");
  QTest::keyClick(field("tolbin"), Qt::Key_Home);
  QTest::keyClick(field("tolbin"), Qt::Key_Minus);
  EXPECT_TRUE(texts().empty()) << texts().front().toStdString();
  EXPECT_EQ(field("tolhin")->text(), "-0");
  EXPECT_EQ(field("tolbin")->text(), "-0");
  click("Cmdcalc");
  ASSERT_TRUE(texts().empty()) << texts().front().toStdString();
  const std::pair<const char*, const char*> want[] = {{"thabsmin", " 8.18"}, {"tbabsmin", " 7.11"},
                                                     {"A2", " 557.5"},      {"A3", " 148.7"},
                                                     {"minA4", " 16.2"},    {"Label20", "Reinforcement is acceptable."}};
  for (const auto& [l, t] : want) EXPECT_EQ(b313(l), t) << l;
  // A minus before any other figure is still refused at its key.
  type("tolhin", "5");
  QTest::keyClick(field("tolhin"), Qt::Key_Home);
  QTest::keyClick(field("tolhin"), Qt::Key_Minus);
  ASSERT_EQ(texts().size(), 1u);
  EXPECT_EQ(texts()[0], "Invalid (-ve) Data Entry - Tolerance tol(h) (0, or 0.25 <= value <= 50).");
  EXPECT_EQ(field("tolhin")->text(), "5");
}

// Of fields weighed against each other, the one typed last takes the cursor
// and is named where the message is a reason, in either order: a branch
// typed ten times over after its header is the branch's slip.
TEST_F(TeeWindow, AConflictPutsTheCursorInTheFieldTypedLast) {
  const std::string noBore = ": the wall must be less than half the outside diameter.";
  const std::string larger = "Branch is a larger diameter than the header !!!";
  const std::string ringSmall =
      "Ring outside diameter measured along the header wall is smaller than the branch (diameter) length "
      "(db/(sin beta)).";
  const struct {
    std::vector<std::pair<const char*, const char*>> typed;  // in this order, over the worked example with its ring
    std::string message;
    const char* focus;
  } cases[] = {
      {{{"tnhin", "8.18"}, {"dhin", "16"}}, "Fatal Error - Outside Dia. Dh" + noBore, "dhin"},
      {{{"dhin", "16"}, {"tnhin", "8.18"}}, "Fatal Error - Nom. Wall Thk. Th" + noBore, "tnhin"},
      {{{"tnbin", "7.11"}, {"dbin", "14"}}, "Fatal Error - Db" + noBore, "dbin"},
      {{{"dbin", "14"}, {"tnbin", "7.11"}}, "Fatal Error - Tb" + noBore, "tnbin"},
      {{{"dhin", "219.1"}, {"dbin", "1683"}}, larger, "dbin"},
      {{{"dbin", "1683"}, {"dhin", "219.1"}}, larger, "dhin"},
      {{{"dbin", "168.3"}, {"drin", "170"}}, ringSmall, "drin"},
      {{{"drin", "170"}, {"dbin", "168.3"}}, ringSmall, "dbin"},
      {{{"drin", "170"}, {"betain", "75"}}, ringSmall, "betain"},
  };
  open("si");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.back().first);
    golden();
    for (const auto& [name, text] : c.typed) type(name, QString::fromLatin1(text));
    // Execute, the message read and answered, the cursor in the field.
    testkit::activate(w);
    EXPECT_EQ(testkit::expectRefusalFocus(w->Cmdcalc, field(c.focus)).toStdString(), c.message);
    EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    testkit::resetMessages();
    click("Cmdclear");
  }
}

// Td is typed in deg C in English units too (its unit label says so): the
// y is held to Table 304.1.1 at the number as deg C, and the refusal states
// Td in deg C and deg F, so 750 typed for 750 F reads "750 deg C (1382 deg
// F)" and takes y 0.7, while 399 deg C (750.2 deg F) refuses it.
TEST_F(TeeWindow, EnglishUnitsTdIsDegCAndTheRefusalSaysBothUnits) {
  open("eng");
  EXPECT_EQ(lbl("Label58"), "deg C.");
  const auto worked = [this] {
    typeAll({{"dhin", "8.625"}, {"tnhin", "0.322"}, {"yhin", "0.7"}, {"EHin", "1"}, {"SHin", "20000"},
             {"tolhin", "12.5"}, {"dbin", "6.625"}, {"tnbin", "0.28"}, {"ybin", "0.4"}, {"ebin", "1"},
             {"sbin", "20000"}, {"tolbin", "12.5"}, {"pin", "870"}, {"cain", "0.06"}, {"betain", "90"},
             {"lwbin", "0.3"}, {"win", "1"}});
  };
  const struct {
    const char* td;
    const char* message;
  } cases[] = {
      {"750", ""},
      {"399",
       "Fatal Error - Factor y yh: at 399 deg C (750.2 deg F), the design temperature Td, B31.3 Table 304.1.1 gives "
       "no material a Y above 0.4: type the table's Y for the pipe's material (a smaller Y gives a thicker wall and "
       "is taken)."},
      {"", "Fatal Error - Factor y yh: the design temperature Td is empty, and at 0 deg C (32 deg F), as an empty Td "
            "reads, B31.3 Table 304.1.1 gives no material a Y above 0.4: type Td, or the table's Y for the pipe's "
            "material (a smaller Y gives a thicker wall and is taken)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.td);
    worked();
    type("tdin", QString::fromLatin1(c.td));
    testkit::resetMessages();
    click("Cmdcalc");
    if (!*c.message) {
      EXPECT_TRUE(texts().empty()) << (texts().empty() ? "" : texts()[0].toStdString());
      EXPECT_NE(kit::Forms::find<b313out>(), nullptr);
    } else {
      ASSERT_EQ(texts().size(), 1u);
      EXPECT_EQ(texts()[0].toStdString(), c.message);
      EXPECT_EQ(focusName(), "yhin");
      EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    }
    click("Cmdclear");
  }
}

// A ring a hair wider than the branch's footprint (Db / sin beta) leaves a
// least ring thickness past any caption: refused naming the field typed last
// of those it comes from, the cursor in it; no results window with "Input
// values are out of range" and no field.
TEST_F(TeeWindow, AResultPastAnyCaptionIsRefusedNamingTheFieldTypedLast) {
  open("si");
  const double foot = 168.3 / std::sin(75 * branch::kTwoPi / 360.0);
  const QString hair = QString::number(std::nextafter(foot, 1e9), 'g', 17);
  for (const char* last : {"drin", "trin"}) {
    SCOPED_TRACE(last);
    golden();
    type("drin", hair);
    if (QLatin1String(last) == QLatin1String("trin")) type("trin", QStringLiteral("8"));
    testkit::resetMessages();
    click("Cmdcalc");
    ASSERT_EQ(texts().size(), 1u);
    const QString prompt = QLatin1String(last) == QLatin1String("drin") ? QStringLiteral("Ring Diameter Dr")
                                                                         : QStringLiteral("Min. Ring Thk. Tr");
    EXPECT_EQ(texts()[0], QStringLiteral("Fatal Error - %1: the value is too large or too small to calculate with.")
                              .arg(prompt));
    EXPECT_EQ(focusName(), last);
    EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    EXPECT_FALSE(enabled("Cmdprint"));
    click("Cmdclear");
  }
}

// English units: the bands in psi and inches.
TEST_F(TeeWindow, RefusedInEnglishUnits) {
  open("eng");
  typeAll({{"dhin", "8.625"}, {"tnhin", "0.322"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "20000"},
           {"tolhin", "12.5"}, {"dbin", "6.625"}, {"tnbin", "0.28"}, {"ybin", "0.4"}, {"ebin", "1"},
           {"sbin", "20000"}, {"tolbin", "12.5"}, {"pin", "870"}, {"cain", "0.06"}, {"betain", "90"},
           {"lwbin", "0.3"}, {"win", "1"}});
  click("Cmdcalc");
  ASSERT_NE(kit::Forms::find<b313out>(), nullptr) << (texts().empty() ? "" : texts().back().toStdString());
  type("sbin", "300000");
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Fatal Error - Sb: value out of range (145.038 <= value <= 55114.4 psi).");
  EXPECT_EQ(focusName(), "sbin");
  EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
  // Ten times 20 ksi, and ten times a creep-range 8,700 psi, is refused
  // naming the field; 48.3 ksi (EN 13480's super duplex), 5 ksi and the
  // printed limit itself are calculated.
  const struct {
    const char* field;
    const char* entry;
    const char* message;
  } cases[] = {
      {"SHin", "200000", "Fatal Error - Alllowable Stress Sh: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"sbin", "200000", "Fatal Error - Sb: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"SHin", "87000", "Fatal Error - Alllowable Stress Sh: value out of range (145.038 <= value <= 55114.4 psi)."},
      {"SHin", "48300", ""}, {"sbin", "48300", ""}, {"SHin", "5000", ""}, {"sbin", "5000", ""},
      {"sbin", "55114.4", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.entry);
    type("sbin", QStringLiteral("20000"));
    type("SHin", QStringLiteral("20000"));
    type(c.field, QString::fromLatin1(c.entry));
    testkit::resetMessages();
    click("Cmdcalc");
    if (*c.message) {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages()[0].text, c.message);
      EXPECT_EQ(focusName(), c.field);
      EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    } else {
      EXPECT_TRUE(testkit::messages().empty()) << testkit::messages()[0].text.toStdString();
      EXPECT_NE(kit::Forms::find<b313out>(), nullptr);
    }
  }
}

// A results window never shows a verdict for inputs it was not computed
// from: any change of an input after Execute closes it and clears the
// summary, and Print waits for the next Execute.
TEST_F(TeeWindow, AnInputChangedAfterExecuteClosesTheVerdict) {
  open("si");
  const std::function<void()> changes[] = {
      [this] { type("pin", "61"); },
      [this] { type("win", "0.95"); },
      [this] { choose("Optnoring"); },
      [this] {  // last: Clear keeps the option
        click("Command4");  // the folded tolerance frame opens on "Change"
        choose("opthdrdim");
      },
  };
  for (const auto& change : changes) {
    golden();
    click("Cmdcalc");
    ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
    ASSERT_EQ(lbl("Label47"), "Reinforcement is acceptable.");
    change();
    EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
    EXPECT_EQ(lbl("Label47"), "");
    EXPECT_FALSE(enabled("Cmdprint"));
    click("Cmdclear");
  }
}

// 1e308 in any field ends in a message or a result, never Inf or NaN.
TEST_F(TeeWindow, HugeEntriesShowNoInfinity) {
  open("si");
  for (const char* f : {"dhin", "tnhin", "SHin", "pin", "lwbin", "drin", "srin", "cain", "tolhin"}) {
    SCOPED_TRACE(f);
    golden();
    type(f, "1e308");
    click("Cmdcalc");
    if (auto* out = kit::Forms::find<b313out>()) {
      const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
      for (QLabel* l : out->findChildren<QLabel*>())
        EXPECT_FALSE(l->text().contains(notANumber)) << l->objectName().toStdString();
    }
    click("Cmdclear");
    testkit::resetMessages();
  }
}

// A stop: the fatal pair on b313out, the summary, Print disabled; the next
// Execute leaves nothing of the earlier run. A screen reader hears each
// verdict as it appears, at each Execute: the failing stop before its reason
// and before the limits met, each once though the window's summary copies
// it; the summary in the window Execute was pressed in before the results
// window's own.
TEST_F(TeeWindow, StopClearsTheEarlierRun) {
  open("si");
  golden();
  testkit::ScreenReader reader(w);
  const QString limits = QStringLiteral("Dh/Tnh and Db / Dh within limits");
  testkit::expectToldAtEachRun(reader, [this] { click("Cmdcalc"); },
                               {QStringLiteral("Reinforcement is acceptable."), limits});
  EXPECT_EQ(b313("maxring"), " 328.9");
  type("lwbin", "6.9");
  testkit::expectToldAtEachRun(reader, [this] { click("Cmdcalc"); },
                               {QStringLiteral("Fatal error detected - calculation stopped."),
                                QStringLiteral("Branch to header weld is less than allowed by para 328.5.4."), limits});
  EXPECT_EQ(b313("Label1"), "Fatal error detected - calculation stopped.");
  EXPECT_EQ(b313("Label20"), "Branch to header weld is less than allowed by para 328.5.4.");
  EXPECT_EQ(b313("maxring"), "");
  EXPECT_EQ(b313("drmin"), "");
  EXPECT_EQ(lbl("Label45"), "");
  EXPECT_EQ(lbl("Label47"), "Branch to header weld is less than allowed by para 328.5.4.");
  EXPECT_FALSE(enabled("Cmdprint"));
  EXPECT_FALSE(kit::control<QWidget>(kit::Forms::find<b313out>(), "Framepres")->isVisibleTo(kit::Forms::find<b313out>()));
}

TEST_F(TeeWindow, PanelsRingAndClear) {
  open("si");
  click("Command2");
  EXPECT_TRUE(shown("Framehelp"));
  click("Command1");
  EXPECT_FALSE(shown("Framehelp"));
  click("Command4");
  choose("optbrdim");
  EXPECT_EQ(lbl("Label39"), "mm");
  EXPECT_EQ(kit::control<kit::OptionButton>(w, "optbrdim")->text(), "mm.");
  click("Command3");
  choose("Optring");
  EXPECT_TRUE(shown("framering"));
  type("drin", "280");
  choose("Optnoring");
  EXPECT_FALSE(shown("framering"));
  EXPECT_EQ(text("drin"), "");
  golden();
  click("Cmdcalc");
  click("Cmdclear");
  EXPECT_EQ(text("dhin"), "");
  EXPECT_EQ(text("yhin"), "");
  EXPECT_EQ(lbl("filename"), " ");
  EXPECT_EQ(lbl("title1"), "Project / Description:");
  EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
  // A unit switch converts every field (219.1 mm = 8.62598 in); the weld
  // factor has no unit and stands.
  golden();
  choose("Opteng");
  EXPECT_EQ(text("win"), "1");
  EXPECT_EQ(text("dhin"), "8.62598");
  choose("Optsi");
  EXPECT_EQ(text("dhin"), "219.1");
}

// Cancel keeps everything; OK closes the window with its results window.
TEST_F(TeeWindow, QuitQuestion) {
  open("si");
  golden();
  click("Cmdcalc");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  testkit::flushDeletes();
  ASSERT_NE(kit::Forms::find<teedesign>(), nullptr);
  EXPECT_EQ(text("dhin"), "219.1");
  testkit::answerNext(kit::MsgAnswer::Ok);
  w->close();
  testkit::flushDeletes();
  EXPECT_EQ(kit::Forms::find<teedesign>(), nullptr);
  EXPECT_EQ(kit::Forms::find<b313out>(), nullptr);
}

}  // namespace

namespace {

void pickRow(double od, double wall) {
  auto* picker = kit::Forms::find(QStringLiteral("pipedata"));
  ASSERT_NE(picker, nullptr);
  auto* list = kit::control<QListWidget>(picker, "pipelist");
  for (int i = 0; i < list->count(); ++i) {
    const QString row = list->item(i)->text();
    if (kit::Val(row.mid(20, 12)) == od && kit::Val(row.right(7)) == wall) {
      testkit::clickRow(list, i);
      return;
    }
  }
  FAIL() << "no standard pipe " << od << " x " << wall;
}

// The Standard buttons: the picked pipe in mm in SI, in inches in English.
TEST_F(TeeWindow, StandardPipesFromThePicker) {
  open("si");
  click("Cmdstdhdr");
  pickRow(8.625, 0.322);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(text("dhin"), "219.075");
  EXPECT_EQ(text("tnhin"), "8.1788");
  choose("Opteng");
  click("cmdstdbr");
  pickRow(6.625, 0.28);
  EXPECT_EQ(text("dbin"), "6.625");
  EXPECT_EQ(text("tnbin"), "0.28");
}

// The calculator sits beside the window; a resize closes it and the results
// windows, leaving the summary and Print as they were.
TEST_F(TeeWindow, ResizeClosesCompanions) {
  open("si");
  golden();
  click("Cmdcalc");
  click("calc");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  w->resize(w->width() + 20, w->height());
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("b313out")));
  EXPECT_EQ(lbl("Label47"), "Reinforcement is acceptable.");
  EXPECT_TRUE(enabled("Cmdprint"));
}

}  // namespace

namespace {

// The two sketches at three times the screen's size, for a person to look at:
// every label clear of the lines.
TEST(TeeSketch, BothSketchesLargePictures) {
  constexpr int kDpi = 288;
  const std::pair<const char*, void (*)(kit::Canvas&)> sketches[] = {{"tee_sketch_b313", &teedesign::drawB313Sketch},
                                                                     {"tee_sketch_en", &teedesign::drawEnSketch}};
  for (const auto& [name, draw] : sketches) {
    QImage img(5175 * kDpi / 1440, 3375 * kDpi / 1440, QImage::Format_RGB32);
    img.setDotsPerMeterX(qRound(kDpi / 0.0254));
    img.setDotsPerMeterY(qRound(kDpi / 0.0254));
    img.fill(Qt::white);
    {
      QPainter p(&img);
      kit::Canvas c(p, QRectF(0, 0, 5175, 3375));
      draw(c);
    }
    testkit::expectPicture(img, QString::fromLatin1(name));
    EXPECT_TRUE(img.save(testkit::picturePath(QString::fromLatin1(name) + QStringLiteral(".png"))));
  }
}

// The slips of the worked B31.3 tee with its ring (SI) and of the English
// tee: every numeric field at a tenth, ten times and a thousand times its
// worked value, Execute pressed.
const testkit::SlipRow kTeeSlips[] = {
    {"dhin", testkit::kTenth | testkit::kTenTimes, "21.9 mm NPS 1/2; 2.2 m water mains; no pipe of 219 m"},
    {"tnhin", testkit::kTenth | testkit::kTenTimes, "0.8 mm tube; 82 mm heavy wall; 8.2 m is over half the diameter"},
    {"yhin", testkit::kTenth, "y 0.04 by the t >= D/6 expression; y at most 0.7"},
    {"EHin", testkit::kNowhere, "E 0.45 to 1"},
    {"SHin", testkit::kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
    {"tolhin", testkit::kTenth, "1.25 %; 125 % takes more than the wall"},
    {"dbin", testkit::kTenth | testkit::kTenTimes, "16.8 mm; 1.7 m; no pipe of 168 m"},
    {"tnbin", testkit::kTenth | testkit::kTenTimes, "0.7 mm; 71 mm; 7.1 m is over half the diameter"},
    {"ybin", testkit::kTenth, "y 0.04 by the t >= D/6 expression; y at most 0.7"},
    {"ebin", testkit::kNowhere, "E 0.45 to 1"},
    {"sbin", testkit::kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
    {"tolbin", testkit::kTenth, "1.25 %; 125 % takes more than the wall"},
    {"pin", testkit::kTenth | testkit::kTenTimes, "6 bar; 600 bar high pressure; no tee holds 60,000 bar"},
    {"cain", testkit::kTenth | testkit::kTenTimes, "0.15 mm; 15 mm"},
    {"betain", testkit::kNowhere, "beta 45 to 90 deg", "Branch angle"},
    {"lwbin", testkit::kTenth | testkit::kTenTimes, "0.7 mm; 71 mm on a heavy wall; 7.1 m is past any weld"},
    {"win", testkit::kNowhere, "W 0.5 to 1", "Weld factor W"},
    {"drin", testkit::kTenTimes, "2.8 m on a large header; 28 mm is inside the branch; 280 m is past any ring",
     "Ring outside diameter"},
    {"trin", testkit::kTenth | testkit::kTenTimes, "0.8 mm; 80 mm"},
    {"lwrin", testkit::kTenth | testkit::kTenTimes, "0.6 mm; 60 mm on a heavy ring; 6 m is past any weld"},
    {"srin", testkit::kTenth, "13.8 MPa in the creep range; 1,380 MPa is past every allowable"},
};

TEST_F(TeeWindow, SlipsOfTheSiWorkedTeeAreRefusedWhereNoRealDesignLies) {
  open("si");
  testkit::checkSlips({w, true, [this] { golden(); }, [this] { click("Cmdcalc"); }}, kTeeSlips);
}

// The worked tee with its ring, every allowable in the creep range (Sh, Sb
// and Sr 60 MPa): typed ten times over (600 MPa) a ring and weld that fall
// short read "N/A". Each is refused naming its field (no table lists an
// allowable above 380 MPa); a tenth, 6 MPa, is a real allowable near 815 C.
TEST_F(TeeWindow, CreepRangeAllowablesTypedTenTimesOverAreRefused) {
  open("si");
  const auto typeWorked = [this] {
    golden();
    typeAll({{"SHin", "60"}, {"sbin", "60"}, {"srin", "60"}});
  };
  typeWorked();
  testkit::resetMessages();
  click("Cmdcalc");
  ASSERT_NE(kit::Forms::find<b313out>(), nullptr) << (texts().empty() ? "" : texts().back().toStdString());
  std::vector<testkit::SlipRow> rows(std::begin(kTeeSlips), std::end(kTeeSlips));
  for (testkit::SlipRow& r : rows)
    for (const char* s : {"SHin", "sbin", "srin"})
      if (QLatin1String(r.field) == QLatin1String(s))
        r = {s, testkit::kTenth, "6 MPa near 815 C; no allowable of 600 MPa"};
  testkit::checkSlips({w, true, typeWorked, [this] { click("Cmdcalc"); }}, rows);
}

TEST_F(TeeWindow, SlipsOfTheEnglishTeeAreRefusedWhereNoRealDesignLies) {
  open("eng");
  // The English tee of EnglishUnitsPictures, with a ring, tolerances in %.
  const auto typeWorked = [this] {
    typeAll({{"dhin", "8.625"}, {"tnhin", "0.322"}, {"yhin", "0.4"}, {"EHin", "1"}, {"SHin", "20000"},
             {"tolhin", "12.5"}, {"dbin", "6.625"}, {"tnbin", "0.28"}, {"ybin", "0.4"}, {"ebin", "1"},
             {"sbin", "20000"}, {"tolbin", "12.5"}, {"pin", "870"}, {"cain", "0.06"}, {"betain", "75"},
             {"lwbin", "0.28"}, {"win", "1"}});
    choose("Optring");
    typeAll({{"drin", "11"}, {"trin", "0.3"}, {"lwrin", "0.25"}, {"srin", "20000"}});
  };
  testkit::checkSlips({w, false, typeWorked, [this] { click("Cmdcalc"); }}, kTeeSlips);
}

}  // namespace

namespace {

// The golden tee with Tnb 10 mm and a branch weld leg of 8.48 mm, a hair
// under the 8.4854 mm 328.5.4 asks: stopped, and the leg and its minimum
// show the digits that put the leg under (" 8.5" beside " 8.5" before).
TEST_F(TeeWindow, AWeldLegAHairUnderItsMinimumShowsTheDigitsThatSaySo) {
  open("si");
  golden();
  typeAll({{"tnbin", "10"}, {"lwbin", "8.48"}});
  click("Cmdcalc");
  ASSERT_NE(kit::Forms::find<b313out>(), nullptr);
  EXPECT_EQ(b313("Label20"), "Branch to header weld is less than allowed by para 328.5.4.");
  EXPECT_EQ(b313("lwb"), " 8.48");
  EXPECT_EQ(b313("minrunweld"), " 8.49");
}

}  // namespace
