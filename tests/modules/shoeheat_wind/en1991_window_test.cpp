// The wind load window driven as a user drives it: typed inputs, Execute,
// the input check's field order, the guards, Clear, the help and note frames,
// the quit question, the data file and the report.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <initializer_list>
#include <utility>

#include "app/formmain.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/control.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "modules/shoeheat_wind/en1991.h"
#include "pressduringwait.h"
#include "sliptable.h"
#include "testkit.h"
#include "userinput.h"

namespace {

using shoeheat_wind::kWindFields;


// The worked example: vb,map 22, A 100, z 20, cr 1, I(z)flat 0.15, kIT 1,
// rho 1.226, ce(z) 2, b 219.1, nu 0.000015, k 0.05; z0, zmin and the distance
// to shore only have to be positive.
const char* const kGolden[14] = {"22", "100", "20", "0.05", "2", "10", "1",
                                 "0.15", "1", "1.226", "2", "219.1", "0.000015", "0.05"};

class WindWindow : public testing::Test {
 protected:
  void SetUp() override {
    app::mainMenu();
    w = kit::form<EN1991>();
    w->show();
    testkit::resetMessages();
  }
  QLineEdit* field(const char* name) { return w->field(name); }
  void type(const char* name, const QString& text) { shoewindtest::typeInto(field(name), text); }
  void paste(const char* name, const QString& text) { shoewindtest::pasteInto(field(name), text); }
  void typeAll(const char* const values[14]) {
    for (size_t i = 0; i < kWindFields.size(); ++i) type(kWindFields[i].name, QString::fromLatin1(values[i]));
  }
  void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  QString shown(const char* label) { return kit::control<QLabel>(w, label)->text(); }
  QStringList cutOff() { return shoewindtest::cutOffLabels(w); }
  std::vector<kit::MsgRequest>& msgs() { return testkit::messages(); }
  // The worked example with some fields typed over, executed and printed to
  // the PDF named; returns its path.
  QString printed(const char* name, std::initializer_list<std::pair<const char*, const char*>> over) {
    const QString pdf = testkit::tempDir() + QLatin1Char('/') + QString::fromLatin1(name);
    kit::PagePrinter::setPdfOverride(pdf);
    typeAll(kGolden);
    for (const auto& [f, v] : over) type(f, QString::fromLatin1(v));
    click(w->Execute);
    click(w->Commprint);
    return pdf;
  }
  EN1991* w = nullptr;
};

TEST_F(WindWindow, OpensClearedWithTheNoteAndNoResultsWithPictures) {
  for (const auto& f : kWindFields) EXPECT_EQ(field(f.name)->text(), "0") << f.name;
  EXPECT_EQ(w->titl1->text(), "Project  / Description:");
  EXPECT_EQ(w->titl2->text(), "Calculation Details:");
  EXPECT_EQ(w->filename->text(), " ");
  EXPECT_TRUE(w->Frame2->isVisible());
  EXPECT_FALSE(w->Framehelp->isVisible());
  EXPECT_FALSE(w->Frameresult->isVisible());
  EXPECT_FALSE(w->Commprint->isVisible());
  EXPECT_EQ(w->windowTitle(), "EN 1991 -1-4");
  // What a person sees names each field and display.
  EXPECT_EQ(field("vbmap")->accessibleName(), "Basic wind speed (Ref. Fig. NA-1)");
  EXPECT_EQ(field("b1")->accessibleName(), "Pipe or Insulation O.D.");
  EXPECT_EQ(w->webox->accessibleDescription(), "Calculated Wind Pressure                            we:");
  EXPECT_EQ(w->Commprint->accessibleName(), "Print");
  EXPECT_EQ(field("rho1")->toolTip(), "Commonly taken as 1.226 kg/m3");
  testkit::savePng(w, QStringLiteral("en1991_open"));
}

// The golden cases typed in: the calculated exposure factor wins with ce(z) 2,
// the typed one with 3.5; a site at 1,500 m, the top of the altitude band, is
// taken (hand/wind_cases.py, ce2, ce3.5 and site1500).
TEST_F(WindWindow, GoldenCasesFromTypedInputsToShownCaptionsWithPictures) {
  struct Case {
    const char *field, *value;
    const char *qp, *v, *re, *cf0, *we;
  };
  const Case cases[] = {{"A", "1500", "3233.8", "72.632", "1060906.8", "0.72933", "2358.52"},
                        {"cez1", "2", "718.7", "34.241", "500152.3", "0.65944", "473.95"},
                        {"cez1", "3.5", "1227.1", "44.741", "653520.7", "0.68656", "842.47"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    typeAll(kGolden);
    type(c.field, QString::fromLatin1(c.value));
    EXPECT_FALSE(w->resultsShown());
    click(w->Execute);
    EXPECT_TRUE(msgs().empty());
    EXPECT_TRUE(w->Frameresult->isVisible());
    EXPECT_TRUE(w->Commprint->isVisible());
    EXPECT_EQ(shown("qpzf1"), c.qp);
    EXPECT_EQ(shown("Label57"), c.v);
    EXPECT_EQ(shown("Label55"), c.re);
    EXPECT_EQ(shown("cfobox"), c.cf0);
    EXPECT_EQ(shown("webox"), c.we);
  }
  EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(" | ").toStdString();
  testkit::savePng(w, QStringLiteral("en1991_results"));
  testkit::expectHeardAndLegible();
}

TEST_F(WindWindow, AnyChangeAfterExecuteHidesResultsAndPrint) {
  typeAll(kGolden);
  click(w->Execute);
  ASSERT_TRUE(w->resultsShown());
  QTest::keyClicks(field("A"), QStringLiteral("5"));
  EXPECT_FALSE(w->Frameresult->isVisible());
  EXPECT_FALSE(w->Commprint->isVisible());
  for (const char* l : {"qpzf1", "cfobox", "webox"}) EXPECT_EQ(shown(l), "0") << l;
}

// Each field in turn left at zero, negative, "-" or ".": the message naming
// the field and why, with the stop icon, the focus on that field, no results;
// no later field is tested. The altitude and the distance to shore may be 0
// (a plant at sea level, on the shore): "-" and "." read as no number there.
TEST_F(WindWindow, RefusedInputsNameTheFirstFailingFieldInCheckOrder) {
  typeAll(kGolden);
  for (const char* bad : {"0", "-3", "-", "."}) {
    for (const auto& f : kWindFields) {
      SCOPED_TRACE(std::string(f.name) + " = " + bad);
      const bool zeroOk = QLatin1String(f.name) == QLatin1String("A") || QLatin1String(f.name) == QLatin1String("km1");
      const QString caption = kit::fieldCaption(field(f.name));
      QString want = QStringLiteral("Fatal Error - %1: enter a value greater than 0.").arg(caption);
      if (zeroOk) {
        if (QLatin1String(bad) == QLatin1String("0")) continue;  // taken: see SeaLevelAndShore
        want = QLatin1String(bad) == QLatin1String("-3")
                   ? QStringLiteral("Fatal Error - %1: enter a value of 0 or more.").arg(caption)
                   : QStringLiteral("Fatal Error - %1: \"%2\" is not a number (%3).")
                         .arg(caption, QLatin1String(bad), kit::bandText(kit::fieldRange(field(f.name)), true));
      }
      const QString keep = field(f.name)->text();
      // Where the band holds no negative value the minus sign is refused at
      // its key, naming the field.
      const kit::FieldRange range = kit::fieldRange(field(f.name));
      if (bad[0] == '-' && kit::bandIn(range, true).lo >= 0 && kit::bandIn(range, false).lo >= 0) {
        testkit::resetMessages();
        type(f.name, QString::fromLatin1(bad));
        ASSERT_FALSE(msgs().empty());
        EXPECT_TRUE(msgs()[0].text.startsWith(QStringLiteral("Invalid (-ve) Data Entry - %1 (").arg(caption)))
            << msgs()[0].text.toStdString();
        type(f.name, keep);
        continue;
      }
      type(f.name, QString::fromLatin1(bad));
      w->Execute->setFocus();
      testkit::resetMessages();
      click(w->Execute);
      ASSERT_EQ(msgs().size(), 1u);
      EXPECT_EQ(msgs()[0].text.toStdString(), want.toStdString());
      EXPECT_EQ(msgs()[0].title, "Karvell Help");
      EXPECT_EQ(msgs()[0].icon, kit::MsgIcon::Critical);
      EXPECT_EQ(w->focusWidget(), field(f.name));
      EXPECT_FALSE(w->resultsShown());
      type(f.name, keep);
    }
  }
}

// A refusal of a clicked Execute opens holding the focus, so a screen reader
// reads it whole, and puts the cursor in the field once answered: its own
// check's and its band's.
TEST_F(WindWindow, RefusalHoldsTheFocusThenTheFieldHasIt) {
  for (const auto& [f, typed] : {std::pair{"vbmap", "0"}, std::pair{"rho1", "1226"}}) {
    SCOPED_TRACE(f);
    typeAll(kGolden);
    type(f, QString::fromLatin1(typed));
    testkit::activate(w);
    const QString box = testkit::expectRefusalFocus(w->Execute, field(f));
    EXPECT_TRUE(box.startsWith(QStringLiteral("Fatal Error - "))) << box.toStdString();
  }
}

// A plant at sea level on the shore: A = 0 gives c_alt = 1 + 0.001 x 0 = 1,
// so vb = vb,map = 22 m/s (hand/wind_cases.py, "sealevel"); the distance to
// shore enters no formula.
TEST_F(WindWindow, SeaLevelAndShoreAreCalculatedPictures) {
  typeAll(kGolden);
  type("A", "0");
  type("km1", "0");
  click(w->Execute);
  EXPECT_TRUE(msgs().empty()) << (msgs().empty() ? "" : msgs()[0].text.toStdString());
  ASSERT_TRUE(w->resultsShown());
  EXPECT_EQ(shown("qpzf1"), "608.2");
  EXPECT_EQ(shown("Label57"), "31.499");
  EXPECT_EQ(shown("Label55"), "460098.4");
  EXPECT_EQ(shown("cfobox"), "0.65038");
  EXPECT_EQ(shown("webox"), "395.57");
  testkit::savePng(w, QStringLiteral("en1991_sea_level"));
}

TEST_F(WindWindow, ExecuteRightAfterOpeningAndTheFirstOfTwoZeros) {
  click(w->Execute);
  ASSERT_EQ(msgs().size(), 1u);
  EXPECT_EQ(msgs()[0].text, "Fatal Error - Basic wind speed (Ref. Fig. NA-1): enter a value greater than 0.");
  EXPECT_EQ(w->focusWidget(), field("vbmap"));
  typeAll(kGolden);
  type("z01", "0");
  type("k1", "0");
  testkit::resetMessages();
  click(w->Execute);
  ASSERT_EQ(msgs().size(), 1u);
  EXPECT_EQ(w->focusWidget(), field("z01"));
}

// Text that is not a number is refused as it is typed, the field keeping what
// was typed before the refused key; the partial entries stand.
TEST_F(WindWindow, LettersAreRefusedAsTyped) {
  struct Case {
    const char* typed;
    const char* stands;
    size_t messages;
  };
  // No wind speed is negative: the minus sign is refused at its key.
  const Case cases[] = {{"abc", "", 3}, {"2x", "2", 1}, {"-", "", 1}, {".", ".", 0}, {"-.", ".", 1}, {"", "", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    type("vbmap", "");
    testkit::resetMessages();
    QTest::keyClicks(field("vbmap"), QString::fromLatin1(c.typed));
    EXPECT_EQ(field("vbmap")->text(), c.stands);
    ASSERT_EQ(msgs().size(), c.messages);
    if (c.messages)
      EXPECT_EQ(msgs()[0].text, c.typed[0] == '-' ? QStringLiteral("Invalid (-ve) Data Entry - Basic wind speed (Ref. "
                                                                   "Fig. NA-1) (10 <= value <= 80 m/s).")
                                                  : QStringLiteral("Invalid Data Entry - Basic wind speed (Ref. "
                                                                   "Fig. NA-1) (10 <= value <= 80 m/s)."));
  }
  // An exponent cannot be typed key by key ("1e" is refused on its way), but
  // it can be pasted: a finite one stands, one beyond double range does not.
  for (const auto& [pasted, stands] : {std::pair{"1e308", "1e308"}, {"1e999", ""}}) {
    type("vbmap", "");
    testkit::resetMessages();
    paste("vbmap", QString::fromLatin1(pasted));
    EXPECT_EQ(field("vbmap")->text(), stands);
    EXPECT_EQ(msgs().size(), *stands ? 0u : 1u);
  }
}

// Mended: a Reynolds number at or below 10^3.5 (the cf0 formula's denominator
// zero or negative) and inputs whose results overflow are refused, never shown.
TEST_F(WindWindow, OverflowIsRefused) {
  for (const char* f : {"vbmap", "b1"}) {
    SCOPED_TRACE(f);
    typeAll(kGolden);
    click(w->Execute);
    ASSERT_TRUE(w->resultsShown());
    paste(f, QStringLiteral("1e308"));
    testkit::resetMessages();
    click(w->Execute);
    ASSERT_EQ(msgs().size(), 1u);
    // The field past its band is named (it was "Input values give results out of range.").
    EXPECT_TRUE(msgs()[0].text.startsWith(QStringLiteral("Fatal Error - ")));
    EXPECT_TRUE(msgs()[0].text.contains(QStringLiteral(": value out of range ("))) << msgs()[0].text.toStdString();
    EXPECT_EQ(w->focusWidget(), field(f));
    EXPECT_EQ(msgs()[0].title, "Karvell Help");
    EXPECT_EQ(msgs()[0].icon, kit::MsgIcon::Critical);
    EXPECT_FALSE(w->resultsShown());
    EXPECT_FALSE(w->Commprint->isVisible());
    for (const char* l : {"qpzf1", "Label57", "Label55", "cfobox", "webox"}) {
      EXPECT_FALSE(shown(l).contains(QStringLiteral("inf"), Qt::CaseInsensitive)) << l;
      EXPECT_FALSE(shown(l).contains(QStringLiteral("nan"), Qt::CaseInsensitive)) << l;
    }
  }
}

// Outside the Reynolds range of Fig. 7.28 the fit is not extrapolated
// (hand/wind_cases.py): below it cf0 is the subcritical 1.2 (the fit gave
// 0.47751 for a bare 2 in. pipe in 10 m/s, and -10912864 near Re 3162), and
// the results say so; a change hides the note with the results.
TEST_F(WindWindow, ReynoldsOutsideFig728IsNamedInTheResultsWithPictures) {
  struct Case {
    const char *b, *vbmap;
    const char *re, *cf0, *we, *note;
  };
  const char* const below = "Re below Fig. 7.28 (1e5 to 1e7): subcritical cf0 = 1.2 used.";
  const Case cases[] = {
      {"60.3", "10", "62568.3", "1.20000", "178.20", below},
      {"0.01", "22", "22.8", "1.20000", "862.47", below},
      {"4000", "22", "9131032.4", "0.69245", "497.68", ""},
      // Above the figure its expression at the actual Re (held at 1e7 it gave 0.69817).
      {"4000", "31", "12866454.8", "0.71339", "1018.05",
       "Re above Fig. 7.28 (1e5 to 1e7): its expression taken at this Re."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.re);
    typeAll(kGolden);
    type("b1", QString::fromLatin1(c.b));
    type("vbmap", QString::fromLatin1(c.vbmap));
    testkit::resetMessages();
    click(w->Execute);
    EXPECT_TRUE(msgs().empty());
    ASSERT_TRUE(w->resultsShown());
    EXPECT_EQ(shown("Label55"), c.re);
    EXPECT_EQ(shown("cfobox"), c.cf0);
    EXPECT_EQ(shown("webox"), c.we);
    EXPECT_EQ(shown("renote"), c.note);
    EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(QStringLiteral(", ")).toStdString();
  }
  type("b1", QStringLiteral("60.3"));
  type("vbmap", QStringLiteral("10"));
  click(w->Execute);
  testkit::savePng(w, QStringLiteral("en1991_below_fig728"));
  type("k1", QStringLiteral("0.1"));
  EXPECT_FALSE(w->resultsShown());
}

TEST_F(WindWindow, ClearResetsTitlesInputsAndResults) {
  typeAll(kGolden);
  type("titl1", "Rack 4");
  click(w->Execute);
  click(w->Clear);
  for (const auto& f : kWindFields) EXPECT_EQ(field(f.name)->text(), "0") << f.name;
  EXPECT_EQ(w->titl1->text(), "Project  / Description:");
  EXPECT_FALSE(w->resultsShown());
  for (const char* l : {"qpzf1", "Label57", "Label55", "cfobox", "webox"}) EXPECT_EQ(shown(l), "0") << l;
}

TEST_F(WindWindow, HelpFrameAndApplicationNoteShowAndHideWithPictures) {
  click(w->help);
  EXPECT_TRUE(w->Framehelp->isVisible());
  EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(" | ").toStdString();
  testkit::savePng(w, QStringLiteral("en1991_help"));
  click(w->Command2);
  EXPECT_FALSE(w->Framehelp->isVisible());
  click(w->help);
  click(w->hidehelp);
  EXPECT_FALSE(w->Framehelp->isVisible());
  click(w->Command1);
  EXPECT_FALSE(w->Frame2->isVisible());
}

TEST_F(WindWindow, QuitCancelKeepsTheWindowOkHandsTheMenuBack) {
  typeAll(kGolden);
  click(w->Commcalc);
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  ASSERT_EQ(msgs().size(), 1u);
  EXPECT_EQ(msgs()[0].text, "Are you sure you want to quit ?   All unsaved data will be lost.");
  ASSERT_TRUE(kit::Forms::isLoaded(QStringLiteral("EN1991")));
  EXPECT_EQ(field("vbmap")->text(), "22");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("EN1991")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Calculator")));
}

// ---- the .wnd data file ----

class WindFile : public WindWindow {
 protected:
  const datafiles::Record* rec() { return datafiles::findRecord(QStringLiteral("wnd")); }
  QStringList inputs() {
    QStringList s{w->titl1->text(), w->titl2->text()};
    for (const auto& f : kWindFields) s << field(f.name)->text();
    return s;
  }
};

TEST_F(WindFile, RecordIsTwentySixValuesOnFiveLines) {
  ASSERT_NE(rec(), nullptr);
  EXPECT_EQ(rec()->writtenCount(), 26);
  EXPECT_EQ(rec()->lineCount(), 5);
  EXPECT_TRUE(datafiles::verifyRecord(*rec()).isEmpty());
}

TEST_F(WindFile, SavedAndReadBackRestoresEveryInputWithoutResults) {
  typeAll(kGolden);
  type("titl1", "Rack 4 line 12");
  type("titl2", "");
  type("km1", "");  // an empty input reads back empty
  const QStringList before = inputs();
  const QString path = testkit::tempDir() + "/site.wnd";
  ASSERT_TRUE(datafiles::saveRecord(*rec(), path).ok);
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.count("\r\n"), 5);
  EXPECT_TRUE(bytes.startsWith("\"Rack 4 line 12\",\"\"\r\n\"22\",\"100\",\"20\",\"0.05\",\"2\"\r\n"));
  EXPECT_TRUE(bytes.endsWith("0,0,0,0,0,0,0,0,0,0\r\n"));

  type("km1", "10");
  click(w->Execute);
  click(w->Clear);
  ASSERT_EQ(datafiles::loadRecord(*rec(), path), QString());
  EXPECT_EQ(inputs(), before);
  EXPECT_EQ(kit::filePathShown(w->filename), path);
  EXPECT_FALSE(w->resultsShown());
}

// The spare values are read and never used: other numbers there read back
// the same inputs.
TEST_F(WindFile, OtherNumbersInTheSparesAreIgnored) {
  typeAll(kGolden);
  const QStringList before = inputs();
  const QString path = testkit::tempDir() + "/spares.wnd";
  ASSERT_TRUE(datafiles::saveRecord(*rec(), path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  bytes.replace("0,0,0,0,0,0,0,0,0,0\r\n", "1,2,3,4.5,-6,7,8,9,10,11\r\n");
  const QString other = shoewindtest::writeFile(QStringLiteral("spares2.wnd"), bytes);
  click(w->Clear);
  ASSERT_EQ(datafiles::loadRecord(*rec(), other), QString());
  EXPECT_EQ(inputs(), before);
}

TEST_F(WindFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  typeAll(kGolden);
  const QString good = testkit::tempDir() + "/good.wnd";
  ASSERT_TRUE(datafiles::saveRecord(*rec(), good).ok);
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  g.close();
  type("vbmap", "30");
  click(w->Execute);
  const QStringList before = inputs();
  const QString label = kit::filePathShown(w->filename);
  const struct {
    const char* name;
    QByteArray content;
  } bad[] = {
      {"short", bytes.left(bytes.indexOf("\r\n") + 2)},
      {"empty", QByteArray()},
      {"foreign", QByteArray("\"t1\",\"t2\"\r\n#TRUE#,#FALSE#\r\n#FALSE#,#TRUE#,#FALSE#\r\n")},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    const QString path = shoewindtest::writeFile(QString::fromLatin1(b.name) + ".wnd", b.content);
    EXPECT_FALSE(datafiles::loadRecord(*rec(), path).isEmpty());
    EXPECT_EQ(inputs(), before);
    EXPECT_EQ(kit::filePathShown(w->filename), label);
    EXPECT_TRUE(w->resultsShown());
  }
}

// Mended: Open hands the window to the file manager without clearing it, so
// cancelling the file manager loses nothing typed.
TEST_F(WindFile, OpenThenCancelKeepsTheInputs) {
  typeAll(kGolden);
  click(w->Commread);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "wnd");
  EXPECT_EQ(fm->mode(), "read");
  fm->close();
  testkit::flushDeletes();
  EXPECT_EQ(field("vbmap")->text(), "22");
  click(w->Commsave);
  fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->mode(), "write");
}

// ---- the report ----

TEST_F(WindWindow, ReportPrintsInputsResultsAndEndInOrderWithPictures) {
  const QString pdf = printed("wind.pdf", {{"titl1", "Rack 4 line 12"}});
  shoewindtest::expectInOrder(pdf, {
      "CALCULATION OF WIND LOAD ON PIPES TO EN 1991-1-4",
      "File Name:",
      "Rack 4 line 12",
      "Calculation Details:",
      "INPUT DATA:",
      "Basic Wind Velocity",
      "Basic wind speed (Ref. Fig. NA-1): 22 m/s",
      "Altitude above sea level: 100 m",
      "Height above ground (Ref. Fig 6.1 or 7.4): 20 m",
      "Mean wind and roughness",
      "Terrain category (Ref. Table 4.1) z0: 0.05 m",
      "Zmin: 2 m",
      "Distance to shore (Ref NA.2.11 for UK): 10 km",
      "Roughness factor (from Fig NA-3 for UK) cr(z): 1",
      "Wind turbulence",
      "Basic turbulence factor I(z)flat: 0.15 (Ref. Fig NA.5 for UK)",
      "Town or built up terrain factor kIT: 1 (Ref Fig NA.6 for UK)",
      "Peak velocity pressure",
      "Air density rho: 1.226 kg/m3",
      "Exposure factor (Fig. NA-7) ce(z): 2",
      "Peak velocity pressure qpz : 718.7 N/m2",
      "Wind pressure on surfaces",
      "Pipe or Insulation O.D.: 219.1 mm",
      "Kinematic viscosity of air mu: 0.000015 m2/s",
      "Equivalent roughness (Table 7.13) k: 0.05",
      "RESULTS:",
      "Peak velocity at height ze vze: 34.241 m/s",
      "Force coefficient Cf0 (factor): 0.65944",
      "Reynold's Number Re : 500152.3",
      "Calculated Wind Pressure we: 473.95 N/m2",
      "This calculation is intended to simplify the EN 1991 Code",
      "It should not be applied to other shapes such as buildings.",
      "End",
  }, QStringLiteral("en1991_report"));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
}

TEST_F(WindWindow, ReportSaysWhenReLiesBelowFig728WithPictures) {
  const QString pdf = printed("wind_below.pdf", {{"b1", "60.3"}, {"vbmap", "10"}});
  shoewindtest::expectInOrder(pdf, {
      "RESULTS:",
      "Force coefficient Cf0 (factor): 1.20000",
      "Reynold's Number Re : 62568.3",
      "Re below Fig. 7.28 (1e5 to 1e7): subcritical cf0 = 1.2 used.",
      "Calculated Wind Pressure we: 178.20 N/m2",
      "End",
  }, QStringLiteral("en1991_report_below"));
}

}  // namespace

namespace {

// Each input held to its plausibility band through Execute: the message
// names the field and the band, the cursor goes to it, no results show.
TEST_F(WindWindow, OutOfBandInputsAreRefusedNamingTheField) {
  struct Case {
    const char* field;
    const char* value;
    const char* band;
  };
  const Case cases[] = {
      // 1e-300 gave a Reynolds number of 297 digits.
      {"mu1", "1e-300", "(5e-06 <= value <= 5e-05 m2/s)."},
      // 1.226 typed as 1226: a thousand times the pressure.
      {"rho1", "1226", "(0.5 <= value <= 2 kg/m3)."},
      // The bands state their unit, as the unit captions beside the fields do.
      {"vbmap", "220", "<= 80 m/s)."},
      {"A", "6000", "<= 1500 m)."},
      {"km1", "2000", "<= 1000 km)."},
      {"b1", "219100", "(0 < value <= 10000 mm)."},
      {"Izflat1", "1.5", "(0.03 <= value <= 0.5)."},
      // A reading a tenth of real, one field at a time, gave a pressure a
      // tenth or half of real (rho 0.1226: qp 71.9 for 718.7).
      {"rho1", "0.1226", "(0.5 <= value <= 2 kg/m3)."},
      {"vbmap", "2.2", "(10 <= value <= 80 m/s)."},
      {"Izflat1", "0.015", "(0.03 <= value <= 0.5)."},
      {"kit1", "0.1", "(0.5 <= value <= 2)."},
      {"crz1", "0.1", "(0.5 <= value <= 2)."},
      // c_alt = 1 + 0.001 A is for sites below about 1,500 m: 5,000 m gave a
      // 229 m/s gust.
      {"A", "5000", "(0 <= value <= 1500 m)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    typeAll(kGolden);
    paste(c.field, QString::fromLatin1(c.value));
    testkit::resetMessages();
    click(w->Execute);
    ASSERT_EQ(msgs().size(), 1u);
    EXPECT_TRUE(msgs()[0].text.startsWith(QStringLiteral("Fatal Error - ") + kit::fieldCaption(field(c.field)) +
                                          QStringLiteral(": value out of range (")))
        << msgs()[0].text.toStdString();
    EXPECT_TRUE(msgs()[0].text.contains(QString::fromLatin1(c.band))) << msgs()[0].text.toStdString();
    EXPECT_EQ(w->focusWidget(), field(c.field));
    EXPECT_FALSE(w->resultsShown());
  }
  // Named as its prompt reads, the last refusal whole: a real site above
  // 1,500 m is told whose altitude factor it is and what to enter instead.
  EXPECT_EQ(msgs()[0].text.simplified(),
            "Fatal Error - Altitude above sea level: value out of range (0 <= value <= 1500 m). The altitude factor "
            "c_alt = 1 + 0.001 A is the UK National Annex's (NA.2.5), for sites up to 1,500 m. For a site outside "
            "it, enter as vb,map the basic wind velocity already corrected for the site's altitude (by the site's "
            "own national annex or wind data) and A = 0.");
  // Done so, the site is calculated with c_alt = 1: vb is vb,map as typed.
  // The worked site's vb (22 m/s at 100 m, z 20 m: 23.915) so entered gives
  // its peak velocity pressure.
  typeAll(kGolden);
  paste("A", QStringLiteral("0"));
  paste("vbmap", QStringLiteral("23.915"));
  testkit::resetMessages();
  click(w->Execute);
  EXPECT_TRUE(msgs().empty()) << msgs()[0].text.toStdString();
  EXPECT_TRUE(w->resultsShown());
  EXPECT_EQ(shown("qpzf1"), "718.7");
  for (const auto& f : kWindFields) EXPECT_TRUE(kit::fieldRange(field(f.name)).declared()) << f.name;
  for (QLineEdit* t : {w->titl1, w->titl2}) EXPECT_TRUE(kit::fieldRange(t).declared());
}

// Below the smoothest roughness curve of Fig. 7.28 (k/b = 1e-5) that curve is
// read (hand/wind_cases.py, glass1000), and the results and report say so.
TEST_F(WindWindow, GlassSmoothPipeReadsTheSmoothestCurveWithPictures) {
  typeAll(kGolden);
  type("b1", QStringLiteral("1000"));
  type("k1", QStringLiteral("0.0015"));
  click(w->Execute);
  ASSERT_TRUE(w->resultsShown());
  EXPECT_EQ(shown("cfobox"), "0.57029");
  EXPECT_EQ(shown("webox"), "409.88");
  EXPECT_EQ(shown("kbnote"), "k/b below Fig. 7.28 (1e-5): k/b = 1e-5 used.");
  EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("en1991_kb_below_fig728"));
  type("k1", QStringLiteral("0.05"));
  EXPECT_EQ(shown("kbnote"), "");
  const QString pdf = printed("wind_glass.pdf", {{"b1", "1000"}, {"k1", "0.0015"}});
  shoewindtest::expectInOrder(pdf, {
      "Force coefficient Cf0 (factor): 0.57029",
      "Reynold's Number Re : 2282758.1",
      "k/b below Fig. 7.28 (1e-5): k/b = 1e-5 used.",
      "Calculated Wind Pressure we: 409.88 N/m2",
  }, QStringLiteral("en1991_report_kb_below"));
}

// A high cylindrical pier (b 4 m, smooth concrete k 0.2 mm) at Re 1.31e7,
// above Fig. 7.28: cf0 from the figure's expression at the actual Re,
// 0.78928 (hand/wind_cases.py, pier); held at Re 1e7 it was 0.77558, 1.7 %
// low. The note says Re lies beyond the figure, on screen and on paper.
TEST_F(WindWindow, HighPierAboveFig728TakesTheExpressionAtItsReWithPictures) {
  const QString note = QStringLiteral("Re above Fig. 7.28 (1e5 to 1e7): its expression taken at this Re.");
  typeAll(kGolden);
  for (auto [f, v] : {std::pair{"b1", "4000"}, {"k1", "0.2"}, {"vbmap", "31.525"}}) type(f, QString::fromLatin1(v));
  // A screen reader running before Execute reaches every result it shows and
  // hears the wind pressure, then the note, as they appear.
  testkit::ScreenReader reader(w);
  click(w->Execute);
  ASSERT_TRUE(w->resultsShown());
  EXPECT_TRUE(reader.unreached().isEmpty()) << reader.unreached().join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(reader.told().join(QLatin1Char('|')), QStringLiteral("Calculated Wind Pressure we 1164.82 N/m2 ") + note);
  EXPECT_EQ(shown("Label55"), "13084354.4");
  EXPECT_EQ(shown("cfobox"), "0.78928");
  EXPECT_EQ(shown("webox"), "1164.82");
  EXPECT_EQ(shown("renote"), note);
  EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(QStringLiteral(", ")).toStdString();
  testkit::savePng(w, QStringLiteral("en1991_pier_above_fig728"));
  testkit::expectHeardAndLegible();
  const QString pdf = printed("wind_pier.pdf", {{"b1", "4000"}, {"k1", "0.2"}, {"vbmap", "31.525"}});
  shoewindtest::expectInOrder(pdf, {"Force coefficient Cf0 (factor): 0.78928", note,
                                    "Calculated Wind Pressure we: 1164.82 N/m2"},
                              QStringLiteral("en1991_report_pier"));
}

}  // namespace

namespace {

// Every field of the worked example typed at a tenth, ten and a thousand
// times its worked value: where no real site or figure reading lies the
// slip is refused naming the field; where one does, the field's band takes it.
TEST_F(WindWindow, SlipsOfTheWorkedExampleAreRefusedWhereNoRealSiteLies) {
  using namespace testkit;
  const SlipRow rows[] = {
      {"vbmap", kNowhere, "wind maps 10 to 80 m/s (the UK's 20 to 35)"},
      {"A", kTenth | kTenTimes, "10 m; 1,000 m (the UK's highest ground is 1,345 m)"},
      {"Z", kTenth | kTenTimes, "2 m; 200 m, the top of EN 1991-1-4"},
      {"z01", kTenth | kTenTimes, "0.005 and 0.5 m, within Table 4.1 (0.003 to 1 m)"},
      {"zmin1", kNowhere, "Table 4.1: 1 to 10 m"},
      {"km1", kTenth | kTenTimes, "1 km; 100 km inland"},
      {"crz1", kNowhere, "Fig. NA.3: about 0.75 to 1.8"},
      {"Izflat1", kNowhere, "Fig. NA.5: about 0.07 to 0.2"},
      {"kit1", kNowhere, "Fig. NA.6: about 1.0 to 1.8"},
      {"rho1", kNowhere, "air 0.7 (5,000 m) to 1.5 kg/m3 (-40 C)"},
      {"cez1", kNowhere, "Fig. NA.7: about 1.5 to 4.2; Fig. 4.2 about 1.2 to 4.9"},
      {"b1", kTenth | kTenTimes, "22 mm: NPS 1/2; 2.2 m: an insulated duct"},
      {"mu1", kNowhere, "air 9.2e-6 (-50 C) to 2.1e-5 m2/s (50 C at 1,500 m)"},
      {"k1", kTenth | kTenTimes, "0.005 mm: fine paint; 0.5 mm: planed wood (Table 7.13)"},
  };
  checkSlips({w, true, [this] { typeAll(kGolden); }, [this] { click(w->Execute); }}, rows);
}

// The real readings the tightened bands still take: Table 4.1's categories
// 0 and IV, a height of 200 m, Fig. 4.2's extremes, air from -50 C to 50 C
// at 1,500 m, glass and brickwork.
TEST_F(WindWindow, RealExtremesOfTheFiguresAreTaken) {
  const std::pair<const char*, const char*> extremes[] = {
      {"Z", "200"},   {"z01", "0.003"},  {"z01", "1"},          {"zmin1", "1"},     {"zmin1", "10"},
      {"cez1", "1.2"}, {"cez1", "4.9"},  {"mu1", "0.0000092"},  {"mu1", "0.000021"}, {"k1", "0.0015"},
      {"k1", "3"},
  };
  for (const auto& [name, value] : extremes) {
    SCOPED_TRACE(std::string(name) + " " + value);
    typeAll(kGolden);
    type(name, QString::fromLatin1(value));
    testkit::resetMessages();
    click(w->Execute);
    EXPECT_TRUE(msgs().empty()) << msgs().front().text.toStdString();
    EXPECT_TRUE(w->resultsShown());
  }
}

}  // namespace
