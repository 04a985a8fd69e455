// The trunnion window through a user's input: load in the menu's units, the
// golden cases typed and executed, the entry check, refusals, the limit
// window, Print's life, help, the quit question and the menu row.
#include <QAbstractButton>
#include <QListWidget>

#include "app/valuedisplay.h"
#include "kit/captionsheet.h"
#include "kit/ui/accessible.h"
#include "kit/val.h"

#include "kit/twips.h"
#include "kit/units.h"
#include "layoutcheck.h"
#include "pressduringwait.h"
#include "modules/trunnion/trunnioncaptionscalc.h"
#include "keyrefusal.h"
#include "sliptable.h"
#include "trunnion_window_fixture.h"

namespace {

using namespace trunniontest;

TEST_F(TrunnionWindow, LoadsClearInTheMenuUnits) {
  for (const char* units : {"si", "eng"}) {
    open(units);
    const bool si = QString::fromLatin1(units) == "si";
    EXPECT_EQ(w->Optsi->isChecked(), si);
    EXPECT_EQ(kit::control<QLabel>(w, "Label21")->text(), si ? "mm." : "in.");
    EXPECT_EQ(kit::control<QLabel>(w, "Label25")->text(), si ? "barG" : "lb/in2");
    EXPECT_EQ(kit::control<QLabel>(w, "Label54")->text(), si ? "Nm" : "lb.ft");
    EXPECT_EQ(w->Label42->text(), si ? "Fillet Weld Size (mm.)" : "Fillet Weld Size (in.)");
    for (QLineEdit* f : w->numericFields()) EXPECT_EQ(f->text(), "0") << f->objectName().toStdString();
    EXPECT_EQ(w->titleline1->text(), "Project:");
    EXPECT_EQ(w->titleline2->text(), "Calculation Details:");
    EXPECT_FALSE(w->Commprint->isEnabled());
    EXPECT_TRUE(w->Picwithtrun->isVisible());
    EXPECT_FALSE(w->Framemoms->isVisible());
    EXPECT_FALSE(w->Bradin->isVisible());
    EXPECT_TRUE(w->Tlenin->isVisible());
    EXPECT_TRUE(w->fwsin->isVisible());
    EXPECT_EQ(w->pdoin->accessibleName(), "Outside Diameter  PDo:");
    EXPECT_EQ(w->loads[trunnion::Q2][trunnion::MaxLoad]->accessibleName(), "Max Loading Q2");
    EXPECT_NEAR(w->leftTwips(), 7000 - 12015 / 2, kit::twipsPerPixelX());
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(TrunnionWindow, GoldenPipeCaseTypedShowsTheHandCalculation) {
  runCase1();
  ASSERT_EQ(messageTexts(), QStringList{});
  ASSERT_NE(results(), nullptr);
  EXPECT_TRUE(results()->isVisible());
  // Its title bar says what it is.
  EXPECT_EQ(results()->windowTitle(), "Trunnion Results to ASME III Y-5000");
  const std::pair<const char*, const char*> shown[] = {
      {"Label23", "6.611"},   {"Label25", "360044.036"}, {"Label30", "0.616"},  {"Label31", "20.654"},
      {"Label32", "0.514"},   {"Label28", "71175.618"},  {"Label39", "52.648"}, {"Label40", "102.457"},
      {"Label61", "184.423"}, {"Label74", "74.718"},     {"Label115", "195.000"}, {"Label79", "337.309"},
      {"Label80", "14.136"},  {"Label105", "220.000"},   {"lblwarn1", "DESIGN IS ACCEPTABLE."},
      {"Label92", "mm."},     {"Label121", "N.mm"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(cell(label), text) << label;
  EXPECT_EQ(kit::control<QGroupBox>(results(), "Framepipeprops")->title(), "Pipe Properties");
  EXPECT_TRUE(kit::control<QWidget>(results(), "Framefullpen")->isVisible());
  EXPECT_FALSE(kit::control<QWidget>(results(), "Framefillet")->isVisible());
  EXPECT_EQ(testkit::cutOffLabels(results()), QStringList{});
  testkit::expectHeardAndLegible();
}

TEST_F(TrunnionWindow, GoldenElbowCaseTypedShowsTheHandCalculation) {
  runCase2();
  ASSERT_EQ(messageTexts(), QStringList{});
  const std::pair<const char*, const char*> shown[] = {
      {"Label89", "4.243"},  {"Label107", "2472.745"}, {"Label74", "83.741"}, {"Label75", "98.355"},
      {"Label76", "141.773"}, {"Label78", "232.636"},  {"Label79", "291.276"}, {"Label34", "37.926"},
      {"Label35", "7.779"},  {"lblwarn1", "DESIGN IS ACCEPTABLE."}, {"lblservicelevel", "Upset (B)"},
  };
  for (const auto& [label, text] : shown) EXPECT_EQ(cell(label), text) << label;
  EXPECT_EQ(kit::control<QGroupBox>(results(), "Framepipeprops")->title(), "Elbow Properties");
  // The value display: the elbow's flexibility h = t R / r^2 and the index rows.
  auto* display = kit::Forms::find<check>();
  ASSERT_NE(display, nullptr);
  EXPECT_EQ(display->caption(52), "hflex ");
  EXPECT_EQ(display->caption(72), "0.224");
  EXPECT_EQ(display->caption(99), "CT");
  EXPECT_TRUE(kit::control<QWidget>(results(), "Framefillet")->isVisible());
  EXPECT_EQ(testkit::cutOffLabels(results()), QStringList{});
}

TEST_F(TrunnionWindow, InputAndPrintEnablesPrintUntilTheNextChange) {
  runCase1();
  ASSERT_NE(results(), nullptr);
  EXPECT_FALSE(w->Commprint->isEnabled());
  click(kit::control<QPushButton>(results(), "Command1"));
  EXPECT_TRUE(w->Commprint->isEnabled());
  EXPECT_FALSE(results()->isVisible());
  // A keystroke in a numeric field, or any location, weld or level option, puts it out again.
  for (QWidget* change : std::initializer_list<QWidget*>{w->pdoin, w->Optupset, w->Optfillet, w->Optell}) {
    click(w->Commexec);
    testkit::flushDeletes();
    if (results()) click(kit::control<QPushButton>(results(), "Command1"));
    if (auto* f = qobject_cast<QLineEdit*>(change)) {
      f->setFocus();
      QTest::keyClick(f, Qt::Key_End);
      QTest::keyClick(f, Qt::Key_1);
    } else {
      click(change);
    }
    testkit::flushDeletes();
    EXPECT_FALSE(w->Commprint->isEnabled()) << change->objectName().toStdString();
    EXPECT_EQ(results(), nullptr) << change->objectName().toStdString();
  }
}

// The lever arm and the bend radius change the stresses as any other input:
// an edit of either closes the results (they stayed up, Print enabled).
TEST_F(TrunnionWindow, LengthAndBendRadiusEditsCloseTheResults) {
  runCase2();
  for (QLineEdit* f : {w->Tlenin, w->Bradin}) {
    click(w->Commexec);
    testkit::flushDeletes();
    ASSERT_NE(results(), nullptr);
    click(kit::control<QPushButton>(results(), "Command1"));
    ASSERT_TRUE(w->Commprint->isEnabled());
    f->setFocus();
    QTest::keyClick(f, Qt::Key_End);
    QTest::keyClick(f, Qt::Key_1);
    testkit::flushDeletes();
    EXPECT_FALSE(w->Commprint->isEnabled()) << f->objectName().toStdString();
    EXPECT_EQ(results(), nullptr) << f->objectName().toStdString();
  }
}

// The entry check: a number, or the start of one, stands as typed; a letter is
// refused at its key, the field keeping what it held before it; a minus sign
// stands in a load (its band is signed) and is refused at its key in any
// field whose band holds no negative value, naming the field and its band in
// the window's units. No sign is ever dropped to make another number.
TEST_F(TrunnionWindow, EntryCheckRefusesTheSignWhereTheBandHoldsNone) {
  struct Row {
    const char* units;
    const char* field;
    const char* text;
    bool pasted;
    const char* kept;
    const char* message;  // "" for none
  };
  const char* const invalid = "Invalid Data Entry - Internal Corrosion ca (0 <= value <= 25 mm).";
  const Row rows[] = {
      {"si", "cain", "+", false, "3", invalid},
      {"si", "cain", "12a", false, "12", invalid},
      {"si", "cain", "-12abc", true, "3", invalid},
      {"si", "cain", "1e3", true, "1e3", ""},
      {"si", "cain", ".", false, ".", ""},
      {"si", "cain", "-", false, "3", "Invalid (-ve) Data Entry - Internal Corrosion ca (0 <= value <= 25 mm)."},
      {"si", "cain", "-5", true, "3", "Invalid (-ve) Data Entry - Internal Corrosion ca (0 <= value <= 25 mm)."},
      {"si", "pdoin", "-", false, "3", "Invalid (-ve) Data Entry - Outside Diameter PDo (1 <= value <= 5000 mm)."},
      {"eng", "pdoin", "-1", true, "3",
       "Invalid (-ve) Data Entry - Outside Diameter PDo (0.0393701 <= value <= 196.85 in.)."},
      {"si", "prin", "-", false, "3", "Invalid (-ve) Data Entry - Design Pressure PR (0 <= value <= 10000 bar)."},
      {"si", "ffacin", "-", false, "3",
       "Invalid (-ve) Data Entry - Stress Red. Factor f (0.15 <= value <= 1.2)."},
      {"si", "q1sin", "-1500", false, "-1500", ""},
      {"eng", "mtmin", "-2.5e3", false, "-2.5e3", ""},
      {"si", "mnein", "-", false, "-", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.field) + " " + r.text);
    if (!w || w->Optsi->isChecked() != (QString::fromLatin1(r.units) == "si")) {
      if (w) kit::Forms::unload(w);
      testkit::flushDeletes();
      open(r.units);
      click(w->Optdefine);  // the moment fields show
    }
    QLineEdit* f = field(r.field);
    type(f, QStringLiteral("3"));
    testkit::resetMessages();
    if (r.pasted)
      paste(f, QString::fromLatin1(r.text));
    else
      type(f, QString::fromLatin1(r.text));
    EXPECT_EQ(f->text(), r.kept);
    EXPECT_EQ(messageTexts(), *r.message ? QStringList{QString::fromLatin1(r.message)} : QStringList{});
  }
}

// Keys typed after a refused sign, with the program's own message window
// showing, never reach the field: "-1" never becomes "1".
TEST_F(TrunnionWindow, KeysAfterARefusedSignNeverReachTheField) {
  open("si");
  testkit::activate(w);
  keyrefusal::RealMessages real;
  keyrefusal::expectKeysHeldAfterRefusal(
      w->pdoin, QStringLiteral("-1"), QString(),
      QStringLiteral("Invalid (-ve) Data Entry - Outside Diameter PDo (1 <= value <= 5000 mm)."),
      keyrefusal::Answer::Enter);
  keyrefusal::expectKeysHeldAfterRefusal(w->tpin, QStringLiteral("9x2"), QStringLiteral("9"),
                                         QStringLiteral("Invalid Data Entry - Nominal Wall tP (0.1 <= value <= 200 mm)."),
                                         keyrefusal::Answer::OkClick);
}

// The sign's refusal as the user reads it: the whole message in the box.
TEST_F(TrunnionWindow, SignRefusalMessagePictures) {
  open("eng");
  testkit::activate(w);
  keyrefusal::RealMessages real;
  QTest::mouseClick(w->prmaxin, Qt::LeftButton, {}, w->prmaxin->rect().center());
  // Before a 0 the minus would be a signed zero, the 0 the band takes.
  testkit::type(w->prmaxin, QStringLiteral("22"));
  QTest::keyClick(w->prmaxin, Qt::Key_Home);
  QTest::keyClick(w->prmaxin, Qt::Key_Minus);
  keyrefusal::moment();
  messagebox* m = keyrefusal::shownMessage();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->message(), "Invalid (-ve) Data Entry - Max. Op. Pres. PRmax (0 <= value <= 145038 psi).");
  testkit::savePng(m, QStringLiteral("trunnion_sign_refusal"));
  EXPECT_EQ(testkit::unreadableCaptions(m), QStringList{});
  keyrefusal::answer(keyrefusal::Answer::Escape);
  EXPECT_EQ(w->prmaxin->text(), "22");
}

// Loads typed negative keep their sign on screen, and the calculation takes
// their magnitudes: the golden case's results, word for word.
TEST_F(TrunnionWindow, NegativeLoadsStandAndGiveTheGoldenResults) {
  open("si");
  click(w->Optdefine);
  click(w->Optfullpen);
  for (const auto& [name, text] : kCase1) {
    bool load = false;
    for (const auto& column : w->loads)
      for (const QLineEdit* l : column) load = load || l == field(name);
    type(field(name), (load ? QStringLiteral("-") : QString()) + QString::fromLatin1(text));
  }
  testkit::resetMessages();
  click(w->Commexec);
  ASSERT_EQ(messageTexts(), QStringList{});
  EXPECT_EQ(field("q1sin")->text(), "-1500");
  EXPECT_EQ(field("mtmin")->text(), "-400");
  const std::pair<const char*, const char*> shown[] = {
      {"Label61", "184.423"}, {"Label74", "74.718"}, {"Label79", "337.309"}, {"lblwarn1", "DESIGN IS ACCEPTABLE."}};
  for (const auto& [label, text] : shown) EXPECT_EQ(cell(label), text) << label;
}

// Mill tolerances are in percent: a fraction typed for one (0.125 for 12.5 %)
// is refused naming the field and saying so; 0 is none and whole percents are
// taken.
TEST_F(TrunnionWindow, MillTolerancesAreTypedInPercent) {
  struct Row {
    const char *name, *text, *message;  // message "": taken
  };
  const char* const inPercent =
      ": value out of range (0, or 0.25 <= value <= 50). The tolerance is in percent: 12.5 % is typed 12.5, not "
      "0.125; a tolerance under 0.25 % is typed 0.25, on the safe side.";
  const Row rows[] = {
      {"mtpin", "0.125", "Fatal Error - Mill Tolerance MTP"}, {"mttin", "0.125", "Fatal Error - Mill Tolerance MTt"},
      {"mtpin", "0", ""},     {"mtpin", "8", ""},     {"mttin", "0", ""},     {"mttin", "10", ""},
      {"mtpin", "0.5", ""},   {"mttin", "0.75", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.name) + " = " + r.text);
    runCase1();
    type(field(r.name), QString::fromLatin1(r.text));
    testkit::resetMessages();
    click(w->Commexec);
    if (*r.message) {
      EXPECT_EQ(messageTexts(), QStringList{QString::fromLatin1(r.message) + QString::fromLatin1(inPercent)});
      EXPECT_EQ(w->focusWidget(), field(r.name));
      EXPECT_EQ(results(), nullptr);
    } else {
      EXPECT_EQ(messageTexts(), QStringList{});
      EXPECT_NE(results(), nullptr);
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(TrunnionWindow, RefusalsNameTheirFieldAndKeepTheInputs) {
  struct Row {
    const char *name, *text, *message, *focus;
  };
  const Row rows[] = {
      {"pdoin", "0", "Fatal Error - Outside Diameter PDo: enter a value greater than 0.", "pdoin"},
      {"sytin", "", "Fatal Error - Yield Str. at Temp SyT: enter a value greater than 0.", "sytin"},
      {"tpin", "1.5", "Fatal Error -  PIPE wall thickness is inadequate for tolerance and corrosion allowance.",
       "tpin"},
      // Typed last, the diameter is named (AConflictNamesTheFieldTypedLast).
      {"pdoin", "5", "Fatal Error - Outside Diameter PDo: the wall must be less than half the outside diameter.", "pdoin"},
      // B31.3 302.3.5(d): f at most 1.2 (f = 3 multiplied the expansion
      // allowable SA threefold).
      {"ffacin", "3", "Fatal Error - Stress Red. Factor f: value out of range (0.15 <= value <= 1.2).", "ffacin"},
      {"sypin", "25000", "Fatal Error - Yield Str. at Temp SyP: value out of range (1 <= value <= 1300 MPa).", "sypin"},
      {"prin", "20000", "Fatal Error - Design Pressure PR: value out of range (0 <= value <= 10000 bar).", "prin"},
  };
  for (const Row& r : rows) {
    runCase1();
    type(field(r.name), QString::fromLatin1(r.text));
    testkit::resetMessages();
    click(w->Commexec);
    ASSERT_EQ(messageTexts(), QStringList{QString::fromLatin1(r.message)}) << r.name;
    EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(w->focusWidget(), field(r.focus)) << r.name;
    EXPECT_EQ(results(), nullptr);
    EXPECT_EQ(field(r.name)->text(), r.text);
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  // Calculated moments with the trunnion ending inside the pipe: no lever arm.
  open("si");
  click(w->Optfullpen);
  for (const auto& [name, text] : kCase1)
    if (field(name)->isVisible()) type(field(name), QString::fromLatin1(text));  // no moment fields
  type(w->Tlenin, "100");
  testkit::resetMessages();
  click(w->Commexec);
  EXPECT_EQ(messageTexts(),
            QStringList{"Fatal Error - Length to C.L. Tlen: the trunnion must reach beyond the pipe (its lever arm is 0 or "
                        "less)."});
  EXPECT_EQ(w->focusWidget(), w->Tlenin);
  // A bend radius too big for a double: a message, never Inf on screen.
  click(w->Optell);
  paste(w->Bradin, "1e308");
  type(w->Tlenin, "600");
  testkit::resetMessages();
  click(w->Commexec);
  EXPECT_EQ(messageTexts().size(), 1);
}

// Of fields weighed against each other, the one typed last is named and
// takes the cursor, in either order: a pipe diameter typed after its wall is
// the diameter's slip, the wall typed after it the wall's.
TEST_F(TrunnionWindow, AConflictNamesTheFieldTypedLast) {
  const QString noBore = QStringLiteral(": the wall must be less than half the outside diameter.");
  const QString bend = QStringLiteral(": the bend radius must be greater than half the outside diameter.");
  const QString noArm = QStringLiteral(": the trunnion must reach beyond the pipe (its lever arm is 0 or less).");
  const QString thin =
      QStringLiteral("Fatal Error -  PIPE wall thickness is inadequate for tolerance and corrosion allowance.");
  const QString pdo = QStringLiteral("Fatal Error - Outside Diameter PDo");
  enum Setup { Case1, Elbow, CalculatedMoments };
  const struct {
    Setup setup;
    Typed typed;  // in this order, over the setup's case
    QString message;
    const char* focus;
  } cases[] = {
      {Case1, {{"tpin", "9.27"}, {"pdoin", "5"}}, pdo + noBore, "pdoin"},
      {Case1, {{"pdoin", "5"}, {"tpin", "9.27"}}, "Fatal Error - Nominal Wall tP" + noBore, "tpin"},
      {Case1, {{"ttin", "3.40"}, {"tdoin", "6"}}, "Fatal Error - Outside Diameter TDo" + noBore, "tdoin"},
      {Case1, {{"tdoin", "6"}, {"ttin", "3.40"}}, "Fatal Error - Nominal Wall tT" + noBore, "ttin"},
      // The wall the tolerance and allowance take whole: each of the three.
      {Case1, {{"cain", "1.5"}, {"tpin", "1.5"}}, thin, "tpin"},
      {Case1, {{"tpin", "1.5"}, {"cain", "1.5"}}, thin, "cain"},
      {Case1, {{"tpin", "1.5"}, {"mtpin", "12.5"}}, thin, "mtpin"},
      {Elbow, {{"Bradin", "100"}, {"pdoin", "219.1"}}, pdo + bend, "pdoin"},
      {Elbow, {{"pdoin", "219.1"}, {"Bradin", "100"}}, "Fatal Error - Bend Radius Brad" + bend, "Bradin"},
      {CalculatedMoments, {{"Tlenin", "100"}, {"pdoin", "273.1"}}, pdo + noArm, "pdoin"},
      {CalculatedMoments, {{"pdoin", "273.1"}, {"Tlenin", "100"}}, "Fatal Error - Length to C.L. Tlen" + noArm,
       "Tlenin"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.back().first);
    if (c.setup == Case1) runCase1();
    if (c.setup == Elbow) runCase2();
    if (c.setup == CalculatedMoments) {
      open("si");
      click(w->Optfullpen);
      for (const auto& [name, text] : kCase1)
        if (field(name)->isVisible()) type(field(name), QString::fromLatin1(text));
    }
    typeAll(c.typed);
    // Execute, the message read and answered, the cursor in the field.
    testkit::activate(w);
    EXPECT_EQ(testkit::expectRefusalFocus(w->Commexec, field(c.focus)).toStdString(), c.message.toStdString());
    EXPECT_EQ(results(), nullptr);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
    testkit::resetMessages();
  }
}

TEST_F(TrunnionWindow, LimitFailureShowsTheLimitWindowOnly) {
  open("si");
  click(w->Optell);
  typeAll(kCase2);
  type(w->tdoin, "200");  // beta 0.913 > 0.8 on an elbow
  click(w->Commexec);
  EXPECT_EQ(messageTexts(), QStringList{});
  EXPECT_EQ(results(), nullptr);
  auto* f = kit::Forms::find<y5000fatal>();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(kit::control<QLabel>(f, "Label1")->text(), "TR-107453 Section 7.1 Limits Exceeded:");
  EXPECT_EQ(kit::control<QLabel>(f, "Label2")->text(), "0.3 <= Beta <= 0.8");
  EXPECT_EQ(kit::control<QLabel>(f, "beta")->text(), "0.913");
  // It opens by itself: a screen reader says the failure and the limit broken.
  EXPECT_EQ(kit::heardOnOpening(f).toStdString(), "ASME III Y-5000 FATAL ERROR FATAL ERROR ! TR-107453 Section 7.1 Limits Exceeded: "
                                    "0.3 <= Beta <= 0.8 10.0 <= Gamma <= 30.0 0.2 <= Tor <= 2.00");
  click(f->Command1);
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("y5000fatal"));
  // The limits window belongs to the inputs it was found on: an edit closes it.
  click(w->Commexec);
  ASSERT_TRUE(kit::Forms::isLoaded("y5000fatal"));
  type(w->tdoin, "150");
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("y5000fatal"));
}

// A pipe or trunnion wall of 1e-300 mm, thinner than any pipe's, is refused
// by its band naming the field, with the cursor in it: no limits window
// opens on ratios near 1e300, and no refusal blames the tolerance.
TEST_F(TrunnionWindow, AWallThinnerThanAnyPipeIsRefusedByItsBand) {
  for (const char* wall : {"tpin", "ttin"}) {
    SCOPED_TRACE(wall);
    open("si");
    click(w->Optell);
    typeAll(kCase2);
    type(field("cain"), QStringLiteral("0"));
    paste(field(wall), QStringLiteral("1e-300"));
    testkit::resetMessages();
    click(w->Commexec);
    const QString name = QLatin1String(wall) == QLatin1String("tpin") ? QStringLiteral("Nominal Wall tP")
                                                                        : QStringLiteral("Nominal Wall tT");
    EXPECT_EQ(messageTexts(),
              QStringList{QStringLiteral("Fatal Error - %1: value out of range (0.1 <= value <= 200 mm).").arg(name)});
    EXPECT_EQ(w->focusWidget(), field(wall));
    EXPECT_EQ(kit::Forms::find<y5000fatal>(), nullptr);
    EXPECT_EQ(results(), nullptr);
    kit::Forms::unloadAll();
    testkit::flushDeletes();
  }
}

// f at its B31.3 limit of 1.2 is taken; the weld field says it takes the leg.
TEST_F(TrunnionWindow, StressRangeFactorAtItsLimitAndTheWeldLeg) {
  runCase1();
  type(w->ffacin, "1.2");
  testkit::resetMessages();
  click(w->Commexec);
  EXPECT_EQ(messageTexts(), QStringList{});
  EXPECT_NE(results(), nullptr);
  EXPECT_TRUE(w->fwsin->toolTip().contains(QStringLiteral("leg"))) << w->fwsin->toolTip().toStdString();
  EXPECT_FALSE(w->fwsin->toolTip().contains(QStringLiteral("throat thickness")));
}

TEST_F(TrunnionWindow, OptionsShapeTheWindow) {
  open("si");
  click(w->Optdefine);
  typeAll(kCase1);
  EXPECT_TRUE(w->Framemoms->isVisible());
  EXPECT_FALSE(w->Tlenin->isVisible());
  EXPECT_TRUE(w->Picturepipe->isVisible());
  type(field("mnmin"), "1700");
  click(w->Optell);
  EXPECT_TRUE(w->Pictureelbow->isVisible());
  EXPECT_FALSE(w->Picturepipe->isVisible());
  EXPECT_TRUE(w->Bradin->isVisible());
  click(w->Optcalc);
  EXPECT_EQ(field("mnmin")->text(), "0");
  EXPECT_TRUE(w->Picwithtrun->isVisible());
  click(w->Optdefine);
  EXPECT_EQ(field("mnmin")->text(), "0");  // not restored
  click(w->Optfullpen);
  EXPECT_FALSE(w->fwsin->isVisible());
  // Changing the unit system converts every input by the unit table's
  // factors (273.1 mm / 25.4, 20 bar x 14.5038 psi, 1500 N / 4.448 lbf,
  // 400 N.m typed again after the calculated option zeroed the moments /
  // 1.356 lb.ft); the tolerance in % and the options stay.
  type(field("mnsin"), "400");
  click(w->Opteng);
  EXPECT_EQ(w->pdoin->text(), "10.752");
  EXPECT_EQ(w->prin->text(), "290.076");
  EXPECT_EQ(field("q1sin")->text(), "337.23");
  EXPECT_EQ(field("mnsin")->text(), "294.985");
  EXPECT_EQ(w->mtpin->text(), "12.5");
  EXPECT_EQ(field("mnmin")->text(), "0");
  EXPECT_EQ(w->titleline1->text(), "Project:");
  EXPECT_TRUE(w->Optell->isChecked());
  EXPECT_EQ(kit::control<QLabel>(w, "Label37")->text(), "in.");
}

TEST_F(TrunnionWindow, QuitQuestionKeepsTheWindowOnCancelAndClosesItsWindowsOnOk) {
  runCase1();
  click(w->Command1);
  EXPECT_TRUE(kit::Forms::isLoaded("y5000help"));
  testkit::resetMessages();
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(messageTexts(), QStringList{"Are you sure you want to quit ?   All unsaved data will be lost."});
  ASSERT_TRUE(kit::Forms::isLoaded("ArtY5000"));
  EXPECT_EQ(w->pdoin->text(), "273.1");
  w->close();
  testkit::flushDeletes();
  for (const char* n : {"ArtY5000", "Y5000out", "y5000help", "y5000fatal"})
    EXPECT_FALSE(kit::Forms::isLoaded(QString::fromLatin1(n))) << n;
}

TEST_F(TrunnionWindow, InputAndPrintAfterTheInputWindowClosedOnlyHides) {
  runCase1();
  Y5000out* out = results();
  ASSERT_NE(out, nullptr);
  kit::Forms::unload(w);  // closed without the question, as at program end
  testkit::flushDeletes();
  click(kit::control<QPushButton>(out, "Command1"));
  EXPECT_FALSE(out->isVisible());
  EXPECT_FALSE(kit::Forms::isLoaded("ArtY5000"));
}

TEST_F(TrunnionWindow, MenuRowOpensTheRealWindow) {
  formmain* menu = app::mainMenu();
  menu->setUnits("eng");
  menu->show();
  auto* row = menu->findChild<QAbstractButton*>("Command36");
  ASSERT_NE(row, nullptr);
  click(row);
  auto* opened = kit::Forms::find<ArtY5000>();
  ASSERT_NE(opened, nullptr);
  EXPECT_TRUE(opened->isVisible());
  EXPECT_TRUE(opened->Opteng->isChecked());
}

// Print, Save, Open, calculator and Help show a drawn picture, no words; each
// keeps its name for a screen reader and says it as its tool tip. A click on
// the Help picture opens the help window, on the calculator picture the
// calculator.
TEST_F(TrunnionWindow, PictureButtonsCarryPicturesAndTheirNames) {
  open("si");
  const std::pair<QPushButton*, const char*> buttons[] = {
      {w->Commprint, "Print"}, {w->Commsave, "Save"}, {w->Commopen, "Open"},
      {w->Command3, "Calculator"}, {w->Command1, "Help"}};
  for (const auto& [b, name] : buttons) {
    SCOPED_TRACE(name);
    EXPECT_EQ(b->text(), QString());
    EXPECT_FALSE(b->icon().isNull());
    EXPECT_GE(b->iconSize().height(), 16);
    EXPECT_LE(b->iconSize().height(), b->height());
    EXPECT_EQ(b->accessibleName(), QString::fromLatin1(name));
    EXPECT_EQ(b->toolTip(), QString::fromLatin1(name));
  }
  EXPECT_EQ(w->Commexec->text(), QStringLiteral("Execute"));
  EXPECT_EQ(w->Commclear->text(), QStringLiteral("Clear"));
  testkit::savePng(w, QStringLiteral("trunnion_picture_buttons"));
  click(w->Command1);
  auto* h = kit::Forms::find<y5000help>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  click(w->Command3);
  auto* calc = kit::Forms::find(QStringLiteral("Calculator"));
  ASSERT_NE(calc, nullptr);
  EXPECT_TRUE(calc->isVisible());
}

TEST_F(TrunnionWindow, WindowsLookedAtPictures) {
  for (const char* units : {"si", "eng"}) {
    open(units);
    EXPECT_EQ(testkit::cutOffLabels(w), QStringList{});
    testkit::savePng(w, QStringLiteral("trunnion_input_%1").arg(QString::fromLatin1(units)));
    click(w->Optdefine);
    testkit::savePng(w, QStringLiteral("trunnion_input_defined_%1").arg(QString::fromLatin1(units)));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
  runCase1();
  testkit::savePng(results(), QStringLiteral("trunnion_out_fullpen"));
  kit::Forms::unload(w);
  testkit::flushDeletes();
  runCase2();
  testkit::savePng(results(), QStringLiteral("trunnion_out_fillet"));
  click(w->Command1);
  auto* h = kit::Forms::find<y5000help>();
  EXPECT_EQ(testkit::cutOffLabels(h), QStringList{});
  testkit::savePng(h, QStringLiteral("trunnion_help"));
  type(w->tdoin, "200");
  click(w->Commexec);
  auto* f = kit::Forms::find<y5000fatal>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(testkit::cutOffLabels(f), QStringList{});
  testkit::savePng(f, QStringLiteral("trunnion_fatal"));
}

// A check a hair over its allowable, typed and executed: the table shows the
// decimals that put the stress over (tests/modules/trunnion/hand/
// trunnion_digits.py), whole in its boxes.
TEST_F(TrunnionWindow, FailureByAHairShowsTheDigitsThatSayItPictures) {
  // The results as shown, whole in their boxes, looked at; then a new window.
  const auto shows = [this](std::initializer_list<std::pair<const char*, const char*>> cells, const char* png) {
    ASSERT_EQ(messageTexts(), QStringList{});
    ASSERT_NE(results(), nullptr);
    for (const auto& [label, text] : cells) EXPECT_EQ(cell(label), text) << label;
    EXPECT_EQ(testkit::cutOffLabels(results()), QStringList{});
    testkit::savePng(results(), QString::fromLatin1(png));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  };
  runCase1();
  for (const char* sh : {"shpin", "shtin"}) type(field(sh), QStringLiteral("49.81218"));
  click(w->Commexec);
  shows({{"Label74", "74.71828"}, {"Label115", "74.71827"}, {"Label118", "*FAIL*"},
         {"lblwarn1", "DESIGN IS NOT ACCEPTABLE."}},
        "trunnion_out_hair_si");

  // English: SNTS over 2 Sy by 6e-10 psi, less than the 8th decimal the box
  // holds: one unit of it above.
  open("eng");
  click(w->Optdefine);
  click(w->Optfullpen);
  typeAll(kEnglish);
  for (const char* sy : {"sypin", "sytin"}) type(field(sy), QStringLiteral("24505.532484526"));
  click(w->Commexec);
  shows({{"Label79", "49011.06496906"}, {"Label104", "49011.06496905"}, {"Label84", "*FAIL*"}},
        "trunnion_out_hair_english");

  // The fillet weld's equation 7 a hair over 2 Sy.
  runCase2("1011225.62");
  shows({{"Label34", "440.000002"}, {"Label17", "440.000000"}, {"Label125", "*FAIL*"}}, "trunnion_out_hair_weld");

  // A trunnion 0.00002 mm wider than its NPS 6 run pipe: beta over 1.0.
  runCase1();
  type(field("pdoin"), QStringLiteral("168.3"));
  type(field("tpin"), QStringLiteral("7.11"));
  type(field("tdoin"), QStringLiteral("168.30002"));
  click(w->Commexec);
  auto* f = kit::Forms::find<y5000fatal>();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(kit::control<QLabel>(f, "beta")->text(), "1.0000001");
  EXPECT_EQ(testkit::cutOffLabels(f), QStringList{});
  testkit::savePng(f, QStringLiteral("y5000fatal_beta_hair"));
}

// A value that fails its check shows "*FAIL*" in red in the status cell
// after it, itself in the table's colour: pointed at, it is heard failing
// ("over allowable"), as a red value is; a value that passes, and an
// allowed stress, are heard as they stand. The weld's equation 7 fails by
// 2e-6 MPa, equation 8 plainly; in the hidden Y-5410 table SNTS fails alone.
TEST_F(TrunnionWindow, AFailingValueIsHeardFailingBesideItsStatusCell) {
  struct Heard {
    const char* value;
    bool fails;
  };
  runCase2("1011225.62");
  ASSERT_EQ(messageTexts(), QStringList{});
  ASSERT_EQ(cell("Label125"), "*FAIL*");
  ASSERT_EQ(cell("Label127"), "*FAIL*");
  // The two equations' stresses, then their allowed stresses.
  for (const Heard& h : {Heard{"Label34", true}, Heard{"Label35", true}, Heard{"Label17", false}, Heard{"Label18", false}}) {
    SCOPED_TRACE(h.value);
    auto* v = kit::control<QLabel>(results(), h.value);
    const QString heard = kit::heardText(v);
    EXPECT_TRUE(heard.contains(v->text().trimmed() + QStringLiteral(" MPa"))) << heard.toStdString();
    EXPECT_EQ(heard.endsWith(QLatin1String(kit::kOverAllowable)), h.fails) << heard.toStdString();
  }
  testkit::expectHeardAndLegible();
  kit::Forms::unload(w);
  testkit::flushDeletes();
  // Case 1 passes every check: nothing heard failing; with Sh a hair low,
  // SSL fails alone.
  runCase1();
  const auto heard = [](const char* label) { return kit::heardText(kit::control<QLabel>(results(), label)); };
  EXPECT_FALSE(heard("Label74").contains(QLatin1String(kit::kOverAllowable))) << heard("Label74").toStdString();
  for (const char* sh : {"shpin", "shtin"}) type(field(sh), QStringLiteral("49.81218"));
  click(w->Commexec);
  ASSERT_EQ(cell("Label118"), "*FAIL*");
  EXPECT_TRUE(heard("Label74").endsWith(QLatin1String("74.71828 MPa over allowable"))) << heard("Label74").toStdString();
  EXPECT_FALSE(heard("Label75").contains(QLatin1String(kit::kOverAllowable))) << heard("Label75").toStdString();
  testkit::expectHeardAndLegible();
}

// The option captions of the top groups fit whole beside their marks
// ("SI Units", "Full Pen." were cut off) and the groups stand apart.
TEST_F(TrunnionWindow, TopOptionsFitAndGroupsStandApartPictures) {
  open("si");
  for (QWidget* c : std::initializer_list<QWidget*>{w->Opteng, w->Optsi, w->Optpipe, w->Optell, w->Optfullpen,
                                                    w->Optfillet, w->Optcalc, w->Optdefine, w->Optnor, w->Optupset,
                                                    w->Optemerg, w->Optfault})
    EXPECT_TRUE(layoutcheck::fits(c));
  QWidget* const groups[] = {w->Frame4, w->Frame3, w->Frame2, w->Frame6, w->Frame5};
  for (QWidget* g : groups) EXPECT_TRUE(layoutcheck::fits(g));
  for (size_t i = 0; i + 1 < std::size(groups); ++i) EXPECT_TRUE(layoutcheck::apart(groups[i], groups[i + 1]));
  testkit::savePng(w->Frame4->parentWidget(), QStringLiteral("trunnion_input_top"));
}

// A fillet-welded trunnion whose hidden Y-5410 table fails shows which check
// failed and the numbers that decide it, whole, above the verdict.
// A screen reader running before Execute is told the verdict as the results
// window opens and at each Execute that writes it again: with a fillet weld
// that fails, the checks it failed by first (they stand above the verdict).
TEST_F(TrunnionWindow, TheVerdictIsSaidAtEachExecute) {
  open("si");
  click(w->Optell);
  click(w->Optupset);
  typeAll(kCase2);
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { click(w->Commexec); }, {QStringLiteral("DESIGN IS ACCEPTABLE.")});
  type(field("wmin"), QStringLiteral("60000"));
  testkit::expectToldAtEachRun(reader, [this] { click(w->Commexec); },
                               {QStringLiteral("Failed Y-5410 checks (MPa): SNTS: 529.076 > 440.000"),
                                QStringLiteral("DESIGN IS NOT ACCEPTABLE.")});
}

TEST_F(TrunnionWindow, FilletFailureShowsItsDecidingValuesPictures) {
  runCase2("60000");
  ASSERT_NE(results(), nullptr);
  auto* warn = kit::control<QLabel>(results(), "lblwarn2");
  EXPECT_TRUE(warn->isVisible());
  EXPECT_EQ(warn->text(), "Failed Y-5410 checks (MPa):  SNTS: 529.076 > 440.000");
  EXPECT_EQ(cell("lblwarn1"), "DESIGN IS NOT ACCEPTABLE.");
  EXPECT_TRUE(layoutcheck::fits(warn));
  // Every check failing at once still fits in its lines.
  failEveryCheck();
  warn = kit::control<QLabel>(results(), "lblwarn2");
  EXPECT_GE(warn->text().count(QLatin1String(trunnion::kFailedSeparator)), 4) << warn->text().toStdString();
  EXPECT_LE(warn->heightForWidth(warn->width()), warn->height()) << warn->text().toStdString();
  for (const char* other : {"Framefillet", "lblwarn1", "lblnote0"})
    EXPECT_TRUE(layoutcheck::apart(warn, kit::control<QWidget>(results(), other)));
  testkit::savePng(results(), QStringLiteral("trunnion_out_fillet_failed"));
}

}  // namespace

namespace {

using namespace trunniontest;

// The standard sizes come back from the pipe picker in mm in SI, in inches in
// English units, through the fields' entry check.
TEST_F(TrunnionWindow, StandardSizesFromThePipePicker) {
  const auto pickRow = [](double od, double wall) {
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
  };
  struct Case {
    const char* units;
    QPushButton* ArtY5000::*button;
    const char *dia, *wall, *od, *t;
  };
  const Case cases[] = {
      {"si", &ArtY5000::Commstdpipe, "pdoin", "tpin", "114.3", "6.0198"},
      {"eng", &ArtY5000::Commstdtrun, "tdoin", "ttin", "4.5", "0.237"},
  };
  for (const Case& c : cases) {
    open(c.units);
    click(w->*c.button);
    pickRow(4.5, 0.237);
    EXPECT_EQ(field(c.dia)->text(), c.od) << c.units;
    EXPECT_NEAR(kit::Val(field(c.wall)->text()), kit::Val(QString::fromLatin1(c.t)), 1e-9) << c.units;
    kit::Forms::unload(QStringLiteral("pipedata"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Golden case 1 in inches, psi, lb and lb.ft.
const Typed kTrunnionCase1English{
    {"pdoin", "10.75"}, {"tpin", "0.365"}, {"cain", "0.0625"}, {"mtpin", "12.5"}, {"prin", "300"},
    {"prmaxin", "320"}, {"scpin", "20000"}, {"shpin", "18900"}, {"sypin", "32000"}, {"ffacin", "1.0"},
    {"tdoin", "6.625"}, {"ttin", "0.134"}, {"sctin", "20000"}, {"shtin", "18900"}, {"sytin", "32000"},
    {"q1sin", "340"},  {"q2sin", "225"},  {"wsin", "1350"},  {"mnsin", "295"},  {"mlsin", "220"},  {"mtsin", "75"},
    {"q1oin", "450"},  {"q2oin", "180"},  {"woin", "340"},   {"mnoin", "440"},  {"mloin", "370"},  {"mtoin", "75"},
    {"q1ein", "340"},  {"q2ein", "560"},  {"wein", "225"},   {"mnein", "660"},  {"mlein", "885"},  {"mtein", "150"},
    {"mnstin", "150"}, {"mlstin", "110"},
    {"q1min", "900"},  {"q2min", "790"},  {"wmin", "1910"},  {"mnmin", "1250"}, {"mlmin", "1330"}, {"mtmin", "295"},
};

// The slips of the worked pipe and elbow fields, a tenth, ten and a thousand
// times over: which of them a real trunnion has.
using testkit::kNowhere;
using testkit::kTenth;
using testkit::kTenTimes;
using testkit::kThousandTimes;
const testkit::SlipRow kTrunnionSlipRows[] = {
    {"pdoin", kTenth | kTenTimes, "27 mm NPS 3/4; 2.7 m large-bore pipe; no pipe of 273 m"},
    {"tpin", kTenth | kTenTimes, "0.9 mm thin tube; 93 mm heavy wall; 9.3 m is more than half the diameter"},
    {"cain", kTenth, "0.15 mm; 15 mm takes the whole wall", "corrosion allowance"},
    {"mtpin", kTenth, "1.25 %; 125 % is more than the wall", "tolerance"},
    {"prin", kTenth | kTenTimes, "2 bar; 200 bar; no design at 20,000 bar"},
    {"prmaxin", kTenth | kTenTimes, "2.2 bar; 220 bar; no design at 22,000 bar"},
    {"scpin", kTenth, "13.8 MPa: allowables in the creep range"},
    {"shpin", kTenth, "13 MPa: allowables in the creep range"},
    {"sypin", kTenth, "22 MPa: annealed aluminium near 200 C; no pipe metal yields at 2,200 MPa"},
    {"ffacin", kNowhere, "B31.3 f from 0.15 to 1.2"},
    {"Bradin", kTenTimes, "3 m: a 14D bend; no elbow of 30 mm radius on 219 mm pipe", "bend radius"},
    {"tdoin", kTenth | kTenTimes, "17 mm NPS 3/8 stubs; 1.7 m large-bore trunnions"},
    {"ttin", kTenth | kTenTimes, "0.34 mm tube walls; 34 mm heavy wall; 3.4 m is more than half the diameter"},
    {"Tlenin", kTenth | kTenTimes, "60 mm stubs; 6 m dummy legs; no trunnion of 600 m"},
    {"sctin", kTenth, "13.8 MPa: allowables in the creep range"},
    {"shtin", kTenth, "13 MPa: allowables in the creep range"},
    {"sytin", kTenth, "22 MPa: annealed aluminium near 200 C"},
    {"fwsin", kNowhere, "fillet weld legs from 2 to 50 mm", "weld data"},
};

// A trunnion's loads: up to 2 MN and 2 MN.m (200 t, as at the base elbow of
// a water-filled NPS 48 riser); more is no real trunnion's.
std::vector<testkit::SlipRow> trunnionSlipRows(const Typed& worked, bool si) {
  std::vector<testkit::SlipRow> rows;
  for (const auto& [name, text] : worked) {
    const double v = kit::Val(QString::fromLatin1(text));
    if (v == 0) continue;
    bool found = false;
    for (const testkit::SlipRow& r : kTrunnionSlipRows)
      if (QLatin1String(r.field) == QLatin1String(name)) rows.push_back(r), found = true;
    if (found) continue;
    const bool moment = name[0] == 'm';
    const double base = v * 1000 * (si ? 1.0 : moment ? kit::units::kNmPerLbfFt : kit::units::kNPerLbf);
    rows.push_back({name, kTenth | kTenTimes | (base <= 2.0e6 ? kThousandTimes : 0u),
                    "a tenth and ten times; a thousand times where within 2 MN or 2 MN.m"});
  }
  return rows;
}

struct TrunnionSlipCase {
  const char* name;
  const char* units;
  bool elbow;
};

class TrunnionSlips : public TrunnionWindow, public testing::WithParamInterface<TrunnionSlipCase> {};

TEST_P(TrunnionSlips, SlipsOfTheGoldenCaseAreRefusedWhereNoRealDesignLies) {
  const TrunnionSlipCase& c = GetParam();
  const bool si = QLatin1String(c.units) == QLatin1String("si");
  open(c.units);
  if (c.elbow) {
    click(w->Optell);
    click(w->Optupset);
  } else {
    click(w->Optdefine);
    click(w->Optfullpen);
  }
  const Typed& worked = c.elbow ? kCase2 : si ? kCase1 : kTrunnionCase1English;
  const std::vector<testkit::SlipRow> rows = trunnionSlipRows(worked, si);
  {
    const testkit::SlipCase slips{w, si, [this, &worked] { typeAll(worked); }, [this] { click(w->Commexec); }};
    testkit::checkSlips(slips, rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, TrunnionSlips,
                         testing::Values(TrunnionSlipCase{"pipe_si", "si", false},
                                         TrunnionSlipCase{"pipe_english", "eng", false},
                                         TrunnionSlipCase{"elbow_si", "si", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The real extremes the tightened bands still take.
struct TrunnionExtreme {
  const char* units;
  const char* field;
  const char* text;
  const char* what;
};
const TrunnionExtreme kTrunnionExtremes[] = {
    {"eng", "pdoin", "60", "NPS 60"},
    {"si", "tdoin", "1219", "an NPS 48 trunnion"},
    {"si", "Tlenin", "6000", "a 6 m dummy leg"},
    {"eng", "Bradin", "1920", "a 40D field bend of NPS 48"},
    {"si", "sypin", "1034", "Alloy 718"},
    {"eng", "sytin", "120000", "X120 line pipe"},
    {"si", "sytin", "20", "annealed aluminium near 200 C"},
    {"si", "fwsin", "3", "the smallest fillet"},
    {"eng", "fwsin", "1", "a 1 in. leg"},
    {"si", "wmin", "-1500000", "the base elbow of a water-filled NPS 48 riser"},
    {"eng", "mlmin", "1470000", "2 MN.m"},
};

TEST_F(TrunnionWindow, TightenedBandsTakeTheRealExtremes) {
  for (const TrunnionExtreme& x : kTrunnionExtremes) {
    SCOPED_TRACE(std::string(x.units) + " " + x.field + " = " + x.text + " (" + x.what + ")");
    open(x.units);
    click(QLatin1String(x.units) == QLatin1String("si") ? w->Optsi : w->Opteng);
    click(w->Optell);
    click(w->Optfillet);
    paste(field(x.field), QString::fromLatin1(x.text));
    const auto refused = kit::checkFieldRange(field(x.field), QLatin1String(x.units) == QLatin1String("si"));
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
}

}  // namespace
