// ASME VIII Div 2 through the design window as a user drives it: options
// clicked, cells typed, Execute and the results' buttons clicked; the
// results windows and the warnings window looked at as pictures; the flange
// data file saved and read back gives the same captions.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "../design_window_fixture.h"
#include "datafiles/record.h"
#include "div2_case.h"

namespace {

class Div2Window : public flangeui_test::DesignWindow {
 protected:
  // The case typed in under ASME VIII-2, which fixes the load case to
  // pressure only; the bolt spacing check ticked on the set-up frame.
  void enterDiv2(const div2::Cells& cells, const char* kind, const char* facing, bool si, bool spacing = false) {
    open(si);
    click("Commuser");
    click(kind);
    click(facing);
    click("Optasme2");
    EXPECT_TRUE(w->chosen("Optponly"));
    typeCells(cells);
    if (spacing) {
      click("Commandsetup");
      click("Checkbsc");
      click("Command2");
    }
  }
  void TearDown() override {
    for (const char* n : {"asmeout1", "asmeout2", "nonmand", "Flangeinput1", "check"}) kit::Forms::unload(QString::fromLatin1(n));
    testkit::flushDeletes();
  }
  QString cap(const char* window, const char* name) const {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    QLabel* l = f ? f->findChild<QLabel*>(QString::fromLatin1(name)) : nullptr;
    return l ? l->text() : QString();
  }
  QMap<QString, QString> captions() const {
    QMap<QString, QString> m;
    for (const char* w : {"asmeout1", "asmeout2"})
      if (kit::Form* f = kit::Forms::find(QString::fromLatin1(w)))
        for (QLabel* l : f->findChildren<QLabel*>()) m[QString::fromLatin1(w) + "." + l->objectName()] = l->text();
    return m;
  }
  // The case on the window saved to a data file whose flange type (the
  // first three options of line 6) reads `to` instead of `from`; the window
  // unloaded. The window itself keeps Slip-on's allowance and Lap Joint
  // locked, so such cases come from a file.
  QString savedWithType(const char* file, const QByteArray& from, const QByteArray& to) {
    const datafiles::Record* rec = datafiles::findRecord("flg");
    const QString path = testkit::saveRecordFile(*rec, file);
    TearDown();
    QList<QByteArray> lines = testkit::readBytes(path).split('\n');
    EXPECT_GT(lines.size(), 6);
    EXPECT_TRUE(lines.size() > 6 && lines[5].startsWith(from)) << lines.value(5).toStdString();
    if (lines.size() > 6) lines[5].replace(0, from.size(), to);
    testkit::writeBytes(path, lines.join('\n'));
    return path;
  }
  // Execute, which is to say nothing: any message fails the test.
  kit::Form* executeSilently(const char* tag = "") {
    testkit::resetMessages();
    kit::Form* out = execute();
    for (const auto& m : testkit::messages()) ADD_FAILURE() << tag << m.text.toStdString();
    return out;
  }
  // Every cell of the case that is open on the window, typed in.
  void typeCells(const div2::Cells& cells) {
    for (const auto& [n, v] : cells)
      if (w->findChild<QLineEdit*>(QString::fromStdString(n)) && reachable(n.c_str()))
        type(n.c_str(), kit::generalText(v));
  }
  // Both results windows looked at: the main one, then the intermediate
  // data through its button.
  void resultsLookRight(const QString& tag) {
    looksRight("asmeout1", "div2_asmeout1" + tag);
    testkit::click(button("asmeout1", "Command2"));
    looksRight("asmeout2", "div2_asmeout2" + tag);
  }
  void looksRight(const char* window, const QString& picture) {
    kit::Form* f = kit::Forms::find(QString::fromLatin1(window));
    ASSERT_TRUE(f && f->isVisible()) << window;
    testkit::savePng(f, picture);
    EXPECT_TRUE(testkit::cutOffLabels(f).isEmpty()) << testkit::cutOffLabels(f).join(", ").toStdString();
    EXPECT_TRUE(testkit::unreadableCaptions(f).isEmpty())
        << testkit::unreadableCaptions(f).join(", ").toStdString();
  }
};

// The golden weld neck typed in and executed: the Div 2 view with its
// verdict, Print enabled, Matching Blind and the alternative loads not.
TEST_F(Div2Window, GoldenWeldNeckExecutesWithPictures) {
  for (bool si : {false, true}) {
    const div2::Cells cells = si ? div2::toSi(div2::golden()) : div2::golden();
    enterDiv2(cells, "Optwn", "Optrfflat", si);
    kit::Form* out = executeSilently();
    ASSERT_TRUE(out && out->isVisible());
    EXPECT_EQ(cap("asmeout1", "lblottstr"), "Stresses within limits");
    EXPECT_EQ(cap("asmeout1", "Label64"), "50.3");
    EXPECT_EQ(cap("asmeout1", "Label58"), "73.9");
    EXPECT_EQ(cap("asmeout1", "Label5"), "Moe ");
    EXPECT_EQ(cap("asmeout1", "Label63"), si ? "Nmm " : "lbf.in");
    EXPECT_TRUE(button("asmeout1", "Command4")->isEnabled());
    EXPECT_FALSE(button("asmeout1", "Command3")->isEnabled());
    EXPECT_FALSE(button("asmeout1", "comaltmom")->isEnabled());
    EXPECT_FALSE(out->findChild<QLabel*>("lblaxstr")->isVisible());
    const QString tag = si ? QStringLiteral("_si") : QStringLiteral("_eng");
    resultsLookRight(tag);
    EXPECT_EQ(cap("asmeout2", "Label96"), "Xh =");
    TearDown();
  }
}

// The metric slip-on with a corrosion allowance, typed: Intermediate Data
// shows h0 and hD of the corroded flange (hand: div2.py 'slipon_ca_si';
// uncorroded they were 49.631 and 71.05). The allowance is typed while the
// type is weld neck and stays when Slip-on is clicked.
TEST_F(Div2Window, CorrodedSlipOnShowsCorrodedIntermediateData) {
  open(true);
  click("Commuser");
  click("Optwn");
  click("Optrfflat");
  type("Textca", QStringLiteral("1.5"));
  click("Optso");
  click("Optrfflat");
  ASSERT_TRUE(reachable("Textca"));
  ASSERT_EQ(w->cell("Textca")->text(), "1.5");
  click("Optasme2");
  div2::Cells rest = div2::slipOnCorrodedSi();
  rest.erase("Textca");
  typeCells(rest);
  ASSERT_TRUE(executeSilently());
  testkit::click(button("asmeout1", "Command2"));
  EXPECT_EQ(cap("asmeout2", "lblh0"), " 44.954");
  EXPECT_EQ(cap("asmeout2", "lblhhd"), " 69.55");
  EXPECT_EQ(cap("asmeout1", "lblstrp"), " 227.608");
  // Saved and read back, the slip-on keeps its allowance and its results.
  const QString path = testkit::saveRecordFile(*datafiles::findRecord("flg"), "div2so.flg");
  TearDown();
  open(true);
  ASSERT_EQ(datafiles::loadRecord(*datafiles::findRecord("flg"), path), QString());
  ASSERT_TRUE(w->chosen("Optso"));
  ASSERT_EQ(w->cell("Textca")->text(), "1.5");
  ASSERT_TRUE(executeSilently());
  EXPECT_EQ(cap("asmeout1", "lblstrp"), " 227.608");
}

// Xh outside the fits and a rigidity index above 1: the warnings window
// shows both Div 2 frames.
TEST_F(Div2Window, WarningsWindowShowsTheDiv2FramesWithPictures) {
  for (bool si : {false, true}) {
    // A thinner ring (1.5 in.) of a low-modulus metal (6.6 x 10^6 psi, 45.5
    // GPa, near magnesium's, the lowest a metal has).
    const div2::Cells cells = div2::with(div2::golden(), {{"Texth", 5.0}, {"Textt", 1.5}, {"Texte", 6.6}});
    enterDiv2(si ? div2::toSi(cells) : cells, "Optwn", "Optrfflat", si);
    execute();
    kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
    ASSERT_TRUE(warn && warn->isVisible());
    EXPECT_TRUE(warn->findChild<QWidget*>("xhlimit")->isVisible());
    EXPECT_TRUE(warn->findChild<QWidget*>("Framerigid")->isVisible());
    EXPECT_EQ(cap("nonmand", "Label30"), "Xh =  2.194");
    looksRight("nonmand", si ? QStringLiteral("div2_nonmand_si") : QStringLiteral("div2_nonmand"));
    TearDown();
  }
}

// A slip-on with that thin ring is over-stressed, and the warnings window
// opens over its results. A screen reader stops speaking as the window it
// holds active loses that to the warnings: the failing verdict, cut short
// there ("Joint is over-stressed !! Bolt area ad..."), is told whole once
// the warnings hold the focus (kit/ui/appearing.h), however Execute is
// pressed.
TEST_F(Div2Window, FailingVerdictIsToldWholeOnceTheWarningsHoldTheFocus) {
  const div2::Cells cells = div2::with(div2::golden(), {{"Texth", 5.0}, {"Textt", 1.5}, {"Texte", 6.6}});
  for (const bool byKey : {false, true}) {
    SCOPED_TRACE(byKey ? "Space on Execute" : "Execute clicked");
    enterDiv2(cells, "Optso", "Optrfflat", false);
    testkit::BusListener bus;
    bus.take();
    if (byKey) {
      QWidget* exec = w->findChild<QWidget*>(QStringLiteral("Commandexec"));
      exec->setFocus();
      QTest::keyClick(exec, Qt::Key_Space);
    } else {
      execute();
    }
    kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
    ASSERT_TRUE(warn && warn->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([warn] { return warn->isActiveWindow() && warn->isAncestorOf(QApplication::focusWidget()); }));
    const std::vector<testkit::BusListener::Signal> sent = bus.take();
    EXPECT_EQ(cap("asmeout1", "lblottstr"), "Joint  is over-stressed !!");
    size_t focused = sent.size();
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i].type == QAccessible::Focus && sent[i].object.startsWith(QLatin1String("nonmand/"))) focused = i;
    ASSERT_LT(focused, sent.size()) << testkit::BusListener::summary(sent).toStdString();
    QStringList before, after;
    for (size_t i = 0; i < sent.size(); ++i)
      if (!sent[i].told.isEmpty()) (i < focused ? before : after) << sent[i].told;
    const QString failing = QStringLiteral("Joint is over-stressed !!");
    EXPECT_EQ(before.join(QLatin1Char('|')).count(failing), 0) << before.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(after.join(QLatin1Char('|')).count(failing), 1) << after.join(QLatin1Char('|')).toStdString();
    TearDown();
  }
}

// The warnings closed (Return on their OK, or a click on it), the keyboard
// goes to the results on top, not to the design window under them: Escape
// the window system sends then closes the results, the design window asking
// nothing (tests/app/keyboard_after_close_real_keys_test.cpp under a window
// manager).
TEST_F(Div2Window, ClosingTheWarningsGivesTheKeyboardToTheResults) {
  const div2::Cells cells = div2::with(div2::golden(), {{"Texth", 5.0}, {"Textt", 1.5}, {"Texte", 6.6}});
  for (const bool byClick : {false, true}) {
    SCOPED_TRACE(byClick ? "OK clicked" : "Return on OK");
    enterDiv2(cells, "Optso", "Optrfflat", false);
    const QPointer<kit::Form> out = execute();
    kit::Form* warn = kit::Forms::find(QStringLiteral("nonmand"));
    ASSERT_TRUE(out && warn && out->isVisible());
    ASSERT_TRUE(QTest::qWaitFor([warn] { return warn->isActiveWindow(); }));
    auto* ok = warn->findChild<QPushButton*>(QStringLiteral("Command1"));
    if (byClick) testkit::click(ok);
    else testkit::pressKey(warn, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([out] { return QApplication::activeWindow() == out; }))
        << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Escape);
    EXPECT_TRUE(!out || !out->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(testkit::messages().empty());
    TearDown();
  }
}

// The data file keeps the code, the cold modulus and the bolt spacing
// check: read back, Execute shows the same captions.
TEST_F(Div2Window, SavedFileReadBackGivesTheSameCaptions) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  ASSERT_NE(rec, nullptr);
  enterDiv2(div2::with(div2::golden(), {{"Textnb", 8}}), "Optwn", "Optrfflat", false, true);
  ASSERT_EQ(w->checkBox("Checkbsc")->value(), 1);
  ASSERT_TRUE(execute());
  const QMap<QString, QString> before = captions();
  EXPECT_EQ(before.value("asmeout2.Lblbsc"), " 1.281");
  const QString path = testkit::saveRecordFile(*rec, "div2.flg");
  TearDown();
  open(true);  // the file decides the units
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  EXPECT_TRUE(w->chosen("Optasme2"));
  EXPECT_EQ(w->checkBox("Checkbsc")->value(), 1);
  EXPECT_EQ(w->cell("Textec")->text(), "29.4");
  ASSERT_TRUE(execute());
  EXPECT_EQ(captions(), before);
}

}  // namespace

namespace {

// A flat plate through the window (SI), its allowance typed: only the
// tangential and bolt rows carry stresses, and only those rows are shown
// (hand: div2.py 'flat', on the corroded bore: 175.5 % and 199.5 %). (The lap joint's captions
// are checked in div2_calc_test.cpp: the design window offers no lap joint.)
TEST_F(Div2Window, FlatPlateExecutesWithPictures) {
  for (const char* kind : {"Optflatpl"}) {
    enterDiv2(div2::toSi(div2::golden()), kind, "Optflatf", true);
    kit::Form* out = executeSilently(kind);
    ASSERT_TRUE(out && out->isVisible()) << kind;
    EXPECT_EQ(cap("asmeout1", "Label66"), "175.5") << kind;
    EXPECT_EQ(cap("asmeout1", "Label71"), "199.5") << kind;
    EXPECT_EQ(cap("asmeout1", "lblshop"), "0.0") << kind;
    EXPECT_EQ(cap("asmeout1", "lblottstr"), "Joint  is over-stressed !!") << kind;
    EXPECT_FALSE(out->findChild<QLabel*>("lblshop")->isVisible()) << kind;
    resultsLookRight(QStringLiteral("_") + QString::fromLatin1(kind));
    TearDown();
  }
}

}  // namespace

namespace {

// A lap joint reaches Div 2 only from a data file (the design window keeps
// Lap Joint locked): a file stored as a lap joint is read back and executed
// as the loose ring, in English and SI units.
TEST_F(Div2Window, LapJointFromAFileExecutesWithPictures) {
  const datafiles::Record* rec = datafiles::findRecord("flg");
  ASSERT_NE(rec, nullptr);
  for (bool si : {false, true}) {
    // A slip-on with a raised face saves the face diameter the lap joint
    // has (a flat face hides it: its file holds none).
    const div2::Cells cells = si ? div2::toSi(div2::golden()) : div2::golden();
    enterDiv2(cells, "Optso", "Optrfflat", si);
    typeCells(cells);
    // Line 6 holds the type and facing options: the raised-face slip-on
    // becomes a flat-faced lap joint.
    const QString path = savedWithType("div2lap.flg", "#FALSE#,#TRUE#,#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#",
                                       "#FALSE#,#FALSE#,#TRUE#,#FALSE#,#FALSE#,#FALSE#,#FALSE#,#TRUE#");
    open(!si);  // the file decides the units
    ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
    ASSERT_TRUE(w->chosen("Optlap"));
    ASSERT_TRUE(w->chosen("Optflatf"));
    kit::Form* out = executeSilently();
    ASSERT_TRUE(out && out->isVisible());
    // Hand (div2.py, 'lap', on the corroded bore 11.75 + 2 (0.0625) = 11.875
    // in.; the slip-on typed first takes its allowance): J 2.518, Jg 2.218,
    // tangential 175.5 % / 199.5 %.
    EXPECT_EQ(cap("asmeout1", "Label98"), " 2.518");
    EXPECT_EQ(cap("asmeout1", "rigds"), " 2.218");
    EXPECT_EQ(cap("asmeout1", "Label66"), "175.5");
    EXPECT_EQ(cap("asmeout1", "Label71"), "199.5");
    EXPECT_EQ(cap("asmeout1", "Label58"), "73.9");
    EXPECT_EQ(cap("asmeout1", "lblshop"), "0.0");
    EXPECT_EQ(cap("asmeout1", "lblottstr"), "Joint  is over-stressed !!");
    const QString tag = si ? QStringLiteral("_si") : QStringLiteral("_eng");
    resultsLookRight("_lap" + tag);
    TearDown();
  }
}

}  // namespace
