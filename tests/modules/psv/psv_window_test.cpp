// The PSV window driven as a user does: clicks on options and buttons, typed
// inputs, orifice rows picked from the list with the keyboard; the golden
// cases from typed inputs to shown captions, the refusals, the pipe picker's
// answer, the data file and the printed report.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <span>

#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/ui/accessible.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/handlerwait.h"
#include "kit/ui/picturebox.h"
#include "kit/val.h"
#include "modules/psv/psv.h"
#include "modules/psv/psvhelp.h"
#include "keyrefusal.h"
#include "pressduringwait.h"
#include "sliptable.h"
#include "fillwalk.h"
#include "testkit.h"

namespace {

const QString kNoOrifice = QStringLiteral("Fatal Error -  Standard orifice has been selected but not defined.");

class PsvWindow : public testing::Test {
 protected:
  void open(bool si) {
    w = kit::form<PSV>();
    w->show();
    choose(si ? w->Optsi : w->Opteng);
  }
  void choose(kit::OptionButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); }
  void press(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
  void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
  // The orifice list row by its letter, picked with the arrow keys.
  void pickOrifice(const QString& letter) {
    QComboBox* b = w->orificebox;
    b->setFocus();
    const int want = b->findText(letter, Qt::MatchStartsWith);
    ASSERT_GE(want, 0);
    while (b->currentIndex() < want) QTest::keyClick(b, Qt::Key_Down);
    while (b->currentIndex() > want) QTest::keyClick(b, Qt::Key_Up);
  }
  QString lbl(const char* name) { return kit::control<QLabel>(w, name)->text(); }
  bool shown(const char* name) { return kit::control<QWidget>(w, name)->isVisibleTo(w); }
  QString lastMessage() { return testkit::messages().empty() ? QString() : testkit::messages().back().text; }

  void typeGasSi() {
    type(w->Txtoutpipe, "168.3");
    type(w->Txtoutwall, "7.11");
    type(w->Text5, "100");
    type(w->Text3, "10");
    type(w->Text11, "1");
    type(w->Text4, "10000");
    type(w->Text6, "28");
    type(w->Text12, "1.4");
    type(w->Text7, "1000");
    pickOrifice("K");
    type(w->Text14, "2");
  }

  // The English open gas case: 6.625 x 0.28 in. outlet, 200 deg F, 150 psig,
  // 15 psig downstream, 20,000 lb/h, M 28, k 1.4, K orifice, daf 2.
  void typeGasEnglish() {
    type(w->Txtoutpipe, "6.625");
    type(w->Txtoutwall, "0.28");
    for (auto [box, v] : {std::pair{w->Text5, "200"}, {w->Text3, "150"}, {w->Text11, "15"}, {w->Text4, "20000"},
                          {w->Text6, "28"}, {w->Text12, "1.4"}, {w->Text7, "1.5"}, {w->Text14, "2"}})
      type(box, v);
    pickOrifice("K");
  }

  PSV* w = nullptr;
};

TEST_F(PsvWindow, GoldenOpenGasSiFromTypedInputsToCaptionsPictures) {
  open(true);
  typeGasSi();
  EXPECT_EQ(w->Text8->text(), "1186");
  EXPECT_EQ(w->Lblsize->text(), "K");
  EXPECT_FALSE(w->Cmdoutpipe->isEnabled());  // typing locks the Std. Pipe button
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_EQ(lbl("Lblf1go"), " 1187.14");
  EXPECT_EQ(lbl("Lblf2go"), " 920.83");
  EXPECT_EQ(lbl("Lblf3go"), " 1864.59");
  EXPECT_EQ(lbl("Lblf4go"), " 2374.27");
  EXPECT_EQ(lbl("Lblf5go"), " 1841.66");
  EXPECT_EQ(lbl("Lblf1f3go"), " 3051.72");
  // The dynamic design force daf (F1 + F3) = 2 x 3051.72 N.
  EXPECT_EQ(lbl("Lblfdgo"), " 6103.44");
  EXPECT_EQ(lbl("Label83"), "N.");
  EXPECT_EQ(kit::heardName(w->Lblfdgo), "Fd 6103.44 N.");
  EXPECT_TRUE(shown("Imagefd"));
  EXPECT_EQ(kit::control<QWidget>(w, "Imagefd")->accessibleName(), "Fd = daf.(F1 + F3)");
  testkit::savePng(w, "psv_open_si");
  testkit::expectHeardAndLegible();
  EXPECT_EQ(lbl("Label37"), "N.");
  EXPECT_TRUE(shown("Framego"));
  EXPECT_TRUE(shown("machframe"));
  EXPECT_FALSE(shown("Picmach"));
  EXPECT_EQ(lbl("domach"), "yes");
  EXPECT_TRUE(w->Cmdprint->isEnabled());
  press(w->calcmach);
  EXPECT_TRUE(shown("Picmach"));
  EXPECT_EQ(lbl("Label55"), " 5.811");
  EXPECT_EQ(lbl("Label56"), " 5.245");
  EXPECT_EQ(lbl("Label61"), " 529.6");
  EXPECT_EQ(lbl("Label62"), " 393.9");
  EXPECT_EQ(lbl("Label66"), " 964.9");
  EXPECT_EQ(lbl("Label68"), " 1929.7");
  EXPECT_EQ(lbl("Label81"), "print");
  testkit::savePng(w, "psv_open_si_mach");
  // Any edit throws the results away.
  type(w->Text14, "3");
  EXPECT_FALSE(shown("Framego"));
  EXPECT_FALSE(shown("Picmach"));
  EXPECT_EQ(lbl("Label66"), "0.0");
  EXPECT_EQ(lbl("Lblf1go"), "");
  EXPECT_EQ(lbl("Lblfdgo"), "");
  EXPECT_EQ(lbl("domach"), "");
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  testkit::expectHeardAndLegible();
}

TEST_F(PsvWindow, GoldenOpenGasEnglishPictures) {
  open(false);
  typeGasEnglish();
  EXPECT_EQ(w->Text8->text(), "1.838");
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblf1go"), " 248.23");
  EXPECT_EQ(lbl("Lblf3go"), " 433.35");
  EXPECT_EQ(lbl("Label37"), "lbf.");
  EXPECT_TRUE(shown("Imagef1eng"));
  EXPECT_FALSE(shown("Imagef1met"));
  testkit::savePng(w, "psv_open_english");
}

TEST_F(PsvWindow, ClosedGasHidesF3AndEmptiesTheOutletPipePictures) {
  open(true);
  typeGasSi();
  choose(w->Option2);
  EXPECT_EQ(w->Txtoutpipe->text(), "");
  EXPECT_FALSE(shown("Frameoutpipe"));
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblf1go"), " 1187.14");
  EXPECT_FALSE(shown("Lblf3go"));
  EXPECT_FALSE(shown("Lblf1f3go"));
  EXPECT_FALSE(shown("Lblfdgo"));
  EXPECT_FALSE(shown("Imagefd"));
  EXPECT_EQ(lbl("Label72"), "For closed system: F4= F5= 2Fm");
  testkit::savePng(w, "psv_closed_si");
  choose(w->Option1);
  EXPECT_EQ(w->Txtoutpipe->text(), "");
}

// A published metric sheet (open discharge of steam, W 81,804 kg/h,
// 515.6 deg C, M 18.02, k 1.001, 219.1 x 4.75 mm exit: 34,504.24 mm2,
// 1.0297 bar g at the exit, DLF 2) gives 34,539 N with its own rounded
// constants; F4 = daf F1 leaves the exit pressure out and is 20 % low.
// Hand values: tests/modules/psv/hand/gas_open.py, "published sheet".
TEST_F(PsvWindow, OpenDischargeDynamicForceTakesTheExitPressureTerm) {
  open(true);
  for (auto [box, v] : {std::pair{w->Txtoutpipe, "219.1"}, {w->Txtoutwall, "4.75"}, {w->Text5, "515.6"},
                        {w->Text3, "10"}, {w->Text11, "1.0297"}, {w->Text4, "81804"}, {w->Text6, "18.02"},
                        {w->Text12, "1.001"}, {w->Text7, "1186"}, {w->Text14, "2"}})
    type(box, v);
  pickOrifice("K");
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  const std::pair<const char*, const char*> shown[] = {{"Lblf1go", " 13742.15"}, {"Lblf3go", " 3552.9"},
                                                       {"Lblf1f3go", " 17295.05"}, {"Lblf4go", " 27484.31"},
                                                       {"Lblfdgo", " 34590.11"}};
  for (const auto& [label, text] : shown) EXPECT_EQ(lbl(label), text) << label;
  EXPECT_NEAR(kit::Val(lbl("Lblfdgo")), 34539, 0.002 * 34539);
}

// The static pressure at the exit of an open pipe is at least atmospheric
// (API RP 520 Part II): a vacuum there would lower F1 + F3. A closed system
// takes a downstream vacuum (F3 is not one of its forces).
// A pipe with no bore is a conflict of its diameter and wall: the one typed
// last is named, with the cursor in it; a diameter far below any pipe's
// (1e-300 mm) is refused by its band, never blamed on the wall.
TEST_F(PsvWindow, ABoreConflictNamesTheFieldTypedLast) {
  const QString noBore = QStringLiteral(": the wall must be less than half the outside diameter.");
  const QString diameter = QStringLiteral("Fatal Error - Outlet Pipe Outside diameter Do");
  const QString wall = QStringLiteral("Fatal Error - Outlet Pipe Wall Thickness t");
  const struct {
    const char* name;
    std::vector<std::pair<QLineEdit* PSV::*, const char*>> typed;  // in this order
    QString message;
    QLineEdit* PSV::*focus;
  } cases[] = {
      {"diameter last", {{&PSV::Txtoutwall, "12"}, {&PSV::Txtoutpipe, "20"}}, diameter + noBore, &PSV::Txtoutpipe},
      {"wall last", {{&PSV::Txtoutpipe, "20"}, {&PSV::Txtoutwall, "12"}}, wall + noBore, &PSV::Txtoutwall},
      {"tiny diameter", {{&PSV::Txtoutpipe, "1e-300"}},
       diameter + QStringLiteral(": value out of range (6 <= value <= 1000 mm)."), &PSV::Txtoutpipe},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    open(true);
    typeGasSi();
    for (const auto& [box, text] : c.typed) type(w->*box, QString::fromLatin1(text));
    testkit::resetMessages();
    press(w->Cmdcalc);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(), c.message.toStdString());
    EXPECT_EQ(w->focusWidget(), w->*c.focus);
    EXPECT_FALSE(shown("Framego"));
  }
}

TEST_F(PsvWindow, DownstreamVacuumRefusedAtAnOpenExitTakenInAClosedSystem) {
  open(true);
  typeGasSi();
  // Its minus sign is refused at the key, naming the field and its band.
  testkit::resetMessages();
  type(w->Text11, "-");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text.toStdString(), "Invalid (-ve) Data Entry - Downstream Pressure Pd (0 <= value <= 10000 bar).");
  EXPECT_EQ(w->Text11->text(), "");
  // The tip says what Pd is at an open exit.
  EXPECT_TRUE(w->Text11->toolTip().contains("static pressure at the exit of the outlet pipe"));
  EXPECT_TRUE(w->Text11->toolTip().contains("choked"));
  // And so does Help.
  press(w->Command1);
  auto* help = kit::Forms::find<psvhelp>();
  ASSERT_NE(help, nullptr);
  const QString helpText = kit::control<QLabel>(help, "Label12")->text();
  EXPECT_TRUE(helpText.contains("the static pressure at the exit of the outlet pipe")) << helpText.toStdString();
  EXPECT_TRUE(helpText.contains("choked it lies above atmospheric")) << helpText.toStdString();
  kit::Forms::unload(help);
  // A vacuum set from code (as a data file sets it) is refused at Execute.
  w->Text11->setText("-1.01325");
  testkit::resetMessages();
  press(w->Cmdcalc);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Fatal Error - Downstream Pressure Pd: the static pressure at the exit of an open pipe is at least "
            "atmospheric: enter 0 or more.");
  EXPECT_EQ(w->focusWidget(), w->Text11);
  EXPECT_FALSE(shown("Framego"));

  choose(w->Option2);
  typeGasSi();
  w->Txtoutpipe->clear();
  type(w->Text11, "-1.01325");
  testkit::resetMessages();
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_EQ(lbl("Lblf1go"), " 1187.14");
  EXPECT_EQ(lbl("Lblf4go"), " 2374.27");
}

// English: the same two refusals name their field. Between -459.7 deg F
// (API RP 520's 459.7 deg R) and -459.67 deg F the sonic check's own
// conversion reaches 0 K: such a temperature is refused as below absolute
// zero, not as missing data.
TEST_F(PsvWindow, EnglishRefusalsNameTheField) {
  const std::pair<QLineEdit* PSV::*, const char*> cases[] = {{&PSV::Text5, "-459.67"}, {&PSV::Text11, "-14.7"}};
  const QString temperature =
      "Fatal Error - Relief Temperature T: the formulas take the absolute temperature, which must be above absolute "
      "zero (-273.15 deg C, -459.67 deg F).";
  const QString pressure =
      "Fatal Error - Downstream Pressure Pd: the static pressure at the exit of an open pipe is at least "
      "atmospheric: enter 0 or more.";
  for (const auto& [field, value] : cases) {
    SCOPED_TRACE(value);
    open(false);
    typeGasEnglish();
    // Set as a data file sets it: a minus typed in Pd is refused at its key.
    (w->*field)->setText(value);
    testkit::resetMessages();
    press(w->Cmdcalc);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, field == &PSV::Text5 ? temperature : pressure);
    EXPECT_EQ(w->focusWidget(), w->*field);
    EXPECT_EQ(lbl("Lblf1go"), "");
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(PsvWindow, GoldenLiquidAndRuptureDiscPictures) {
  open(true);
  choose(w->Option3);
  EXPECT_EQ(w->calctype->text(), "Calc. based on Mass Momentum theory");
  EXPECT_TRUE(shown("Frameinpipe"));
  for (auto [box, v] : {std::pair{w->Txtinpipe, "114.3"}, {w->Txtinwall, "6.02"}, {w->Text15, "1000"},
                        {w->Text3, "10"}, {w->Text11, "1"}, {w->Text16, "0.05"}, {w->Text7, "1000"},
                        {w->Text14, "2"}})
    type(box, v);
  pickOrifice("K");
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("lblf1lc"), " 2552.06");
  EXPECT_EQ(lbl("lblf4lc"), " 5104.12");
  EXPECT_TRUE(shown("Frameliq"));
  testkit::savePng(w, "psv_liquid_si");

  choose(w->Option4);
  EXPECT_EQ(w->calctype->text(), "RUPTURE DISC ");
  EXPECT_FALSE(shown("Frame1"));
  EXPECT_FALSE(shown("Frameorifsize"));
  EXPECT_EQ(w->Text12->y(), kit::control<QLineEdit>(w, "Text11")->y());  // kc moved to 960
  type(w->Text13, "100");
  type(w->Text12, "1.4");
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblfrup"), " 17416.99");
  testkit::savePng(w, "psv_rupture_si");
  type(w->Text13, "300");
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblfrup"), " 1.5675 e+5");
}

struct Refusal {
  const char* name;
  kit::OptionButton* PSV::*option;
  const char* field;  // emptied, zeroed or made negative
  const char* value;
  QString message;
  const char* focus;
};
void PrintTo(const Refusal& r, std::ostream* os) { *os << r.name; }

class PsvRefusal : public PsvWindow, public testing::WithParamInterface<Refusal> {};

TEST_P(PsvRefusal, MessageFocusAndNoForces) {
  const Refusal& r = GetParam();
  open(true);
  typeGasSi();
  press(w->Cmdcalc);
  ASSERT_EQ(lbl("Lblf1go"), " 1187.14");
  choose(w->*r.option);
  if (w->*r.option == w->Option1 || w->*r.option == w->Option2) typeGasSi();
  if (w->*r.option == w->Option2) {
    w->Txtoutpipe->clear();
  }
  if (w->*r.option == w->Option3) type(w->Txtinpipe, "114.3");
  if (w->*r.option == w->Option4) {
    type(w->Text13, "100");
    type(w->Text12, "1.4");
  }
  type(kit::control<QLineEdit>(w, r.field), r.value);
  testkit::resetMessages();
  press(w->Cmdcalc);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, r.message);
  EXPECT_EQ(testkit::messages()[0].title, "Karvell Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  if (*r.focus) EXPECT_EQ(w->focusWidget(), kit::control<QLineEdit>(w, r.focus));
  EXPECT_EQ(w->flag(), "no");
  EXPECT_FALSE(shown("Framego"));
  EXPECT_FALSE(shown("Framerup"));
  EXPECT_EQ(lbl("Lblf1go"), "");
  EXPECT_FALSE(w->Cmdprint->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PsvRefusal,
    testing::Values(Refusal{"OpenEmptyOutletDo", &PSV::Option1, "Txtoutpipe", "",
                            "Fatal Error - Outlet Pipe Outside diameter Do: enter a value greater than 0.",
                            "Txtoutpipe"},
                    // A diameter in its band (a 6.625 in. pipe typed in mm)
                    // that leaves no bore: named, as it was typed last.
                    Refusal{"OpenNoBore", &PSV::Option1, "Txtoutpipe", "6.625",
                            "Fatal Error - Outlet Pipe Outside diameter Do: the wall must be less than half the "
                            "outside diameter.",
                            "Txtoutpipe"},
                    // The formulas take T + 273.15: absolute zero itself is
                    // the one temperature the range table takes and they cannot.
                    Refusal{"OpenTAtAbsoluteZero", &PSV::Option1, "Text5", "-273.15",
                            "Fatal Error - Relief Temperature T: the formulas take the absolute temperature, which "
                            "must be above absolute zero (-273.15 deg C, -459.67 deg F).",
                            "Text5"},
                    // 0 deg C is a temperature: an empty field is not taken for it.
                    Refusal{"OpenEmptyT", &PSV::Option1, "Text5", "",
                            "Fatal Error - Relief Temperature T: enter the relief temperature.", "Text5"},
                    Refusal{"ClosedPdBelowFullVacuum", &PSV::Option2, "Text11", "-2",
                            "Fatal Error - Downstream Pressure Pd: value out of range (-1.01325 <= value <= 10000 "
                            "bar).",
                            "Text11"},
                    Refusal{"OpenKcOne", &PSV::Option1, "Text12", "1",
                            "Fatal Error - Ratio of Specific Heats kc=Cp/Cv: Cp/Cv of a gas is greater than 1.",
                            "Text12"},
                    Refusal{"ClosedEmptyM", &PSV::Option2, "Text6", "",
                            "Fatal Error - Molecular Weight M: enter a value greater than 0.", "Text6"},
                    Refusal{"ClosedEmptyDaf", &PSV::Option2, "Text14", "-",
                            "Fatal Error - Dynamic Amplification Factor daf: enter a value greater than 0.", "Text14"},
                    Refusal{"LiquidEmptyInletWall", &PSV::Option3, "Txtinwall", "",
                            "Fatal Error - Inlet Pipe Wall Thickness t: enter a value greater than 0.", "Txtinwall"},
                    Refusal{"RuptureEmptyP", &PSV::Option4, "Text3", "",
                            "Fatal Error - Set Pressure P: enter a value greater than 0.", "Text3"},
                    Refusal{"RuptureEmptyKc", &PSV::Option4, "Text12", "",
                            "Fatal Error - Ratio of Specific Heats kc=Cp/Cv: enter a value greater than 0.", "Text12"},
                    // Beyond the module's own checks, each field's band: a
                    // molecular weight typed x1000 gave a reaction force
                    // 1/sqrt(1000) of the true one.
                    Refusal{"OpenMolecularWeightX1000", &PSV::Option1, "Text6", "28000",
                            "Fatal Error - Molecular Weight M: value out of range (2 <= value <= 1000).", "Text6"},
                    Refusal{"OpenRequiredAreaHuge", &PSV::Option1, "Text7", "200000",
                            "Fatal Error - Required Orifice Area Ar: value out of range (1 <= value <= 100000 mm2).",
                            "Text7"},
                    Refusal{"ClosedDafAbove2", &PSV::Option2, "Text14", "2.5",
                            "Fatal Error - Dynamic Amplification Factor daf: value out of range (1 <= value <= 2).",
                            "Text14"},
                    Refusal{"OpenKcAboveMonatomic", &PSV::Option1, "Text12", "1.8",
                            "Fatal Error - Ratio of Specific Heats kc=Cp/Cv: value out of range (1 < value <= 1.7).",
                            "Text12"}),
    [](const auto& info) { return std::string(info.param.name); });

// Relief below 0 deg C or 0 deg F (LPG, ethylene, nitrogen, winter) and a
// discharge to atmosphere (Pd = 0) are calculated: the formulas take the
// absolute temperature. Hand values: tests/modules/psv/hand/gas_open.py.
struct ColdCase {
  const char* name;
  bool si;
  const char* T;
  const char* Pd;
  const char *f1, *f2, *f3, *f1f3;
};
void PrintTo(const ColdCase& c, std::ostream* os) { *os << c.name; }

class PsvColdRelief : public PsvWindow, public testing::WithParamInterface<ColdCase> {};

TEST_P(PsvColdRelief, IsCalculatedFromTheAbsoluteTemperaturePictures) {
  const ColdCase& c = GetParam();
  open(c.si);
  if (c.si) {
    typeGasSi();
  } else {
    type(w->Txtoutpipe, "6.625");
    type(w->Txtoutwall, "0.28");
    for (auto [box, v] : {std::pair{w->Text3, "150"}, {w->Text4, "20000"}, {w->Text6, "28"}, {w->Text12, "1.4"},
                          {w->Text7, "1.5"}, {w->Text14, "2"}})
      type(box, v);
    pickOrifice("K");
  }
  type(w->Text5, c.T);
  type(w->Text11, c.Pd);
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_TRUE(shown("Framego"));
  EXPECT_EQ(lbl("Lblf1go"), c.f1);
  EXPECT_EQ(lbl("Lblf2go"), c.f2);
  EXPECT_EQ(lbl("Lblf3go"), c.f3);
  EXPECT_EQ(lbl("Lblf1f3go"), c.f1f3);
  testkit::savePng(w, QStringLiteral("psv_cold_%1").arg(QLatin1String(c.name)));
  // The data file keeps the temperature's sign and gives the same forces;
  // the page prints it as typed.
  const datafiles::Record* rec = datafiles::findRecord("psv");
  const QString path = testkit::tempDir() + QStringLiteral("/cold.psv");
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  kit::Forms::unload(w);
  testkit::flushDeletes();
  open(c.si);
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  EXPECT_EQ(w->Text5->text(), QString::fromLatin1(c.T));
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblf1go"), c.f1);
  EXPECT_EQ(lbl("Lblf1f3go"), c.f1f3);
  QFile::remove(kit::PagePrinter::pdfOverride());
  press(w->Cmdprint);
  ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
  const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride()).simplified();
  const QString printedT =
      QStringLiteral("Relief Temperature T: %1 %2").arg(QLatin1String(c.T), c.si ? "deg. C." : "deg. F.");
  EXPECT_TRUE(text.contains(printedT)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("F1 =%1").arg(QLatin1String(c.f1)))) << text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PsvColdRelief,
    testing::Values(ColdCase{"SiZeroC", true, "0", "1", " 1015.69", " 674.06", " 1864.59", " 2880.27"},
                    ColdCase{"SiEthyleneToAtmosphere", true, "-104", "0", " 799.27", " 417.42", " 0.00", " 799.27"},
                    ColdCase{"EnglishZeroF", false, "0", "15", " 207.21", " 120.66", " 433.35", " 640.57"},
                    ColdCase{"EnglishMinus40FToAtmosphere", false, "-40", "0", " 197.99", " 110.16", " 0.00",
                             " 197.99"}),
    [](const auto& info) { return std::string(info.param.name); });

// A liquid relieved to atmosphere: Pd = 0, dp = P. Hand value:
// tests/modules/psv/hand/liquid_rupture.py, F1 = 2686.32 N.
TEST_F(PsvWindow, LiquidToAtmosphereIsCalculated) {
  open(true);
  choose(w->Option3);
  for (auto [box, v] : {std::pair{w->Txtinpipe, "114.3"}, {w->Txtinwall, "6.02"}, {w->Text15, "1000"},
                        {w->Text3, "10"}, {w->Text11, "0"}, {w->Text16, "0.05"}, {w->Text7, "1000"},
                        {w->Text14, "2"}})
    type(box, v);
  pickOrifice("K");
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_EQ(lbl("lblf1lc"), " 2686.32");
  EXPECT_EQ(lbl("lblf4lc"), " 5372.64");
}

// The downstream pressure of a liquid relieved to a closed system takes a
// sign: typed either way through the window, the data file and the page, a
// vacuum downstream raises the drop P - Pd and the force, never lowers it
// (hand/liquid_rupture.py: Pd 1, 0 and -1 bar G give F1 2552.06, 2686.32
// and 2814.18 N). The file keeps the sign and gives the same run; the page
// prints Pd as typed.
TEST_F(PsvWindow, LiquidDownstreamPressureOfEitherSignThroughWindowFileAndPage) {
  const datafiles::Record* rec = datafiles::findRecord("psv");
  const struct {
    const char *pd, *f1, *f4;
  } cases[] = {{"1", " 2552.06", " 5104.12"}, {"0", " 2686.32", " 5372.64"}, {"-1", " 2814.18", " 5628.36"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pd);
    open(true);
    choose(w->Option3);
    for (auto [box, v] : {std::pair{w->Txtinpipe, "114.3"}, {w->Txtinwall, "6.02"}, {w->Text15, "1000"},
                          {w->Text3, "10"}, {w->Text11, c.pd}, {w->Text16, "0.05"}, {w->Text7, "1000"},
                          {w->Text14, "2"}})
      type(box, v);
    pickOrifice("K");
    testkit::resetMessages();
    press(w->Cmdcalc);
    EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    EXPECT_EQ(lbl("lblf1lc"), c.f1);
    EXPECT_EQ(lbl("lblf4lc"), c.f4);
    const QString path = testkit::tempDir() + QStringLiteral("/signed_pd.psv");
    ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
    kit::Forms::unload(w);
    testkit::flushDeletes();
    open(true);
    ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
    EXPECT_EQ(w->Text11->text(), QString::fromLatin1(c.pd));
    press(w->Cmdcalc);
    EXPECT_EQ(lbl("lblf1lc"), c.f1);
    QFile::remove(kit::PagePrinter::pdfOverride());
    press(w->Cmdprint);
    ASSERT_TRUE(QFile::exists(kit::PagePrinter::pdfOverride()));
    const QString text = testkit::pdfText(kit::PagePrinter::pdfOverride()).simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("%1 bar G").arg(QLatin1String(c.pd)))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("F1 =%1 N.").arg(QLatin1String(c.f1)))) << text.toStdString();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

TEST_F(PsvWindow, OrificeChecksAndUserDefinedArea) {
  open(true);
  type(w->Txtoutpipe, "168.3");
  type(w->Txtoutwall, "7.11");
  for (auto [box, v] : {std::pair{w->Text5, "100"}, {w->Text3, "10"}, {w->Text11, "1"}, {w->Text4, "10000"},
                        {w->Text6, "28"}, {w->Text12, "1.4"}, {w->Text7, "1000"}, {w->Text14, "2"}})
    type(box, v);
  w->Text5->setFocus();
  press(w->Cmdcalc);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, kNoOrifice);
  pickOrifice("K");
  choose(w->Optuserorif);
  EXPECT_TRUE(w->Text8->isEnabled());
  EXPECT_EQ(w->Text8->text(), "");
  EXPECT_FALSE(shown("Frameorifsize"));
  type(w->Text8, "0");
  testkit::resetMessages();
  press(w->Cmdcalc);
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Fatal Error - Actual orifice Area Aa: enter a value greater than 0.");
  EXPECT_EQ(w->focusWidget(), w->Text8);
  type(w->Text8, "1186");
  press(w->Cmdcalc);
  EXPECT_EQ(lbl("Lblf1go"), " 1187.14");
  choose(w->Optstdorif);
  EXPECT_FALSE(w->Text8->isEnabled());
  EXPECT_EQ(w->Text8->text(), "");
  EXPECT_EQ(w->Lblsize->text(), "");
}

// An actual orifice smaller than the required one (several valves sharing
// the flow, or a slipped digit) is taken, and the window says so beside the
// forces, to a screen reader and on the report: the forces are those of the
// flow through Aa. Hand values: hand/gas_open.py and hand/liquid_rupture.py
// ("Aa 118.6 for Ar 1000", "J orifice"). An orifice at least Ar shows none.
struct SmallOrifice {
  const char* name;
  bool si;
  bool liquid;
  const char* letter;  // a standard orifice, or nullptr: Aa typed
  const char* Aa;
  std::pair<const char*, const char*> forces[2];
};
void PrintTo(const SmallOrifice& c, std::ostream* os) { *os << c.name; }

class PsvSmallOrifice : public PsvWindow, public testing::WithParamInterface<SmallOrifice> {};

TEST_P(PsvSmallOrifice, IsToldOnScreenHeardAndPrintedPictures) {
  const SmallOrifice& c = GetParam();
  const QString gasNote = QStringLiteral(
      "The actual orifice Aa is smaller than the required Ar: the forces are those of the flow through Aa, "
      "Wa = W.Aa/Ar.");
  const QString liquidNote = QStringLiteral(
      "The actual orifice Aa is smaller than the required Ar: the forces are those of the flow through Aa, "
      "Qa = Qr.Aa/Ar.");
  const QString note = c.liquid ? liquidNote : gasNote;
  open(c.si);
  if (c.liquid) {
    choose(w->Option3);
    const std::pair<QLineEdit*, const char*> si[] = {{w->Txtinpipe, "114.3"}, {w->Txtinwall, "6.02"},
                                                     {w->Text15, "1000"},     {w->Text3, "10"},
                                                     {w->Text11, "1"},        {w->Text16, "0.05"},
                                                     {w->Text7, "1000"},      {w->Text14, "2"}};
    const std::pair<QLineEdit*, const char*> eng[] = {{w->Txtinpipe, "4.5"}, {w->Txtinwall, "0.237"},
                                                      {w->Text15, "62.4"},   {w->Text3, "150"},
                                                      {w->Text11, "15"},     {w->Text16, "1.5"},
                                                      {w->Text7, "1.5"},     {w->Text14, "2"}};
    for (auto [box, v] : c.si ? std::span(si) : std::span(eng)) type(box, v);
  } else if (c.si) {
    typeGasSi();
  } else {
    typeGasEnglish();
  }
  if (c.letter) {
    pickOrifice(c.letter);
  } else {
    choose(w->Optuserorif);
    type(w->Text8, c.Aa);
  }
  EXPECT_EQ(w->Text8->text(), c.Aa);
  testkit::resetMessages();
  // A screen reader running before Execute reaches every result it shows and
  // hears the notes as they appear, at each Execute: the gas loads' velocity
  // above Mach speed in its frame over the results, then the orifice note
  // under the window.
  testkit::ScreenReader reader(w);
  // The reaction force at the outlet first, with its unit.
  QStringList said{QStringLiteral("F1 %1 %2").arg(QString::fromLatin1(c.forces[0].second).trimmed(),
                                                 c.si ? QStringLiteral("N.") : QStringLiteral("lbf.")),
                   note};
  if (!c.liquid)
    said.insert(1, QStringLiteral("These API loads result from a theoretical velocity which exceeds Mach speed."));
  testkit::expectToldAtEachRun(reader, [this] { press(w->Cmdcalc); }, said);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  EXPECT_TRUE(reader.unreached().isEmpty()) << reader.unreached().join(QLatin1Char('\n')).toStdString();
  for (const auto& [label, text] : c.forces) EXPECT_EQ(lbl(label), text) << label;
  EXPECT_TRUE(shown("Lblorifnote"));
  EXPECT_EQ(w->Lblorifnote->text(), note);
  EXPECT_EQ(kit::reviewedText(w->Lblorifnote), note);
  EXPECT_EQ(kit::heardText(w->Lblorifnote), note);
  testkit::savePng(w, QStringLiteral("psv_small_orifice_%1").arg(QLatin1String(c.name)));
  testkit::expectHeardAndLegible();

  QFile::remove(kit::PagePrinter::pdfOverride());
  press(w->Cmdprint);
  const QString pdf = kit::PagePrinter::pdfOverride();
  ASSERT_TRUE(QFile::exists(pdf));
  testkit::expectInOrder(testkit::pdfText(pdf), {"OUTPUT DATA:", note, "End of calculation"});
  testkit::savePdfPage(pdf, QStringLiteral("psv_report_small_orifice_%1").arg(QLatin1String(c.name)), 100);

  // The required area met: no note, on screen or on paper.
  type(w->Text7, c.Aa);
  EXPECT_FALSE(shown("Lblorifnote"));
  press(w->Cmdcalc);
  EXPECT_FALSE(shown("Lblorifnote"));
  EXPECT_EQ(w->Lblorifnote->text(), "");
  QFile::remove(pdf);
  press(w->Cmdprint);
  EXPECT_FALSE(testkit::pdfText(pdf).contains("is smaller than the required Ar"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PsvSmallOrifice,
    testing::Values(
        // A K orifice, 1186 mm2, typed as 118.6: F1 and Fd a tenth and two thirds of real.
        SmallOrifice{"OpenGasSi", true, false, nullptr, "118.6", {{"Lblf1go", " 118.71"}, {"Lblfdgo", " 3966.6"}}},
        SmallOrifice{"OpenGasEnglish", false, false, "J", "1.287", {{"Lblf1go", " 173.82"}, {"Lblfdgo", " 1214.34"}}},
        SmallOrifice{"LiquidSi", true, true, "J", "830.3", {{"lblf1lc", " 1773.79"}, {"lblf4lc", " 3547.58"}}},
        SmallOrifice{"LiquidEnglish", false, true, "J", "1.287", {{"lblf1lc", " 355.28"}, {"lblf4lc", " 710.55"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The set pressure takes a gauge pressure above 0; its refusal prints that
// band (it printed full vacuum, -14.696 psi, as the lower limit).
TEST_F(PsvWindow, SetPressureRefusalPrintsTheBandItTakes) {
  struct Case {
    bool si;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      {true, "20000", "Fatal Error - Set Pressure P: value out of range (0.001 <= value <= 7000 bar)."},
      {false, "200000", "Fatal Error - Set Pressure P: value out of range (0.0145038 <= value <= 101526 psi)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    open(c.si);
    if (c.si) typeGasSi();
    else typeGasEnglish();
    type(w->Text3, c.value);
    testkit::resetMessages();
    press(w->Cmdcalc);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(w->focusWidget(), w->Text3);
    EXPECT_FALSE(shown("Framego"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// Print pressed by a screen reader (its press clicks about 100 ms later, as
// Qt animates it) and an input typed straight after, which takes Print out
// of use until the next Execute: the click lands on a greyed Print and
// prints nothing (Qt ran it, and a report went to the PDF offer with blank
// results). After Execute, pressed the same way, it prints.
TEST_F(PsvWindow, PrintPressedThenGreyedPrintsNothing) {
  open(true);
  typeGasSi();
  press(w->Cmdcalc);
  ASSERT_TRUE(w->Cmdprint->isEnabled()) << lastMessage().toStdString();
  const QString pdf = kit::PagePrinter::pdfOverride();
  QFile::remove(pdf);
  testkit::pressAccessibly(w->Cmdprint);
  type(w->Text3, "12");
  EXPECT_FALSE(w->Cmdprint->isEnabled());
  testkit::pastAPressLanding();
  EXPECT_FALSE(QFile::exists(pdf));
  EXPECT_FALSE(w->Cmdprint->isDown());

  press(w->Cmdcalc);
  testkit::pressAccessibly(w->Cmdprint);
  EXPECT_TRUE(QTest::qWaitFor([&pdf] { return QFile::exists(pdf); }, 60000));
  QFile::remove(pdf);
}

TEST_F(PsvWindow, LettersRefusedAtTheirKey) {
  open(true);
  QTest::keyClicks(w->Text3, "1x");
  ASSERT_FALSE(testkit::messages().empty());
  EXPECT_EQ(testkit::messages().back().text, "Invalid Data Entry - Set Pressure P (0.001 <= value <= 7000 bar).");
  EXPECT_EQ(w->Text3->text(), "1");
  testkit::resetMessages();
  // The partial numbers stand in a signed field (a temperature).
  for (const char* partial : {"-", ".", "-."}) {
    type(w->Text5, partial);
    EXPECT_EQ(w->Text5->text(), partial);
  }
  EXPECT_TRUE(testkit::messages().empty());
  // The set pressure takes only a value above 0: its minus sign is refused
  // at the key, naming the field.
  type(w->Text3, "-");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text.toStdString(), "Invalid (-ve) Data Entry - Set Pressure P (0.001 <= value <= 7000 bar).");
  EXPECT_EQ(w->Text3->text(), "");
}

// The same rule for a text written through the accessibility interface (a
// screen reader's or voice control's edit): the minus is refused as its key
// is, naming the field, and the field keeps what it held.
TEST_F(PsvWindow, MinusWrittenThroughTheInterfaceIsRefusedAsItsKey) {
  const struct {
    const char* what;
    std::function<void(QAccessibleInterface*)> write;
  } cases[] = {
      {"the value set whole", [](QAccessibleInterface* a) { a->setText(QAccessible::Value, QStringLiteral("-5")); }},
      {"a minus inserted before the number",
       [](QAccessibleInterface* a) { a->editableTextInterface()->insertText(0, QStringLiteral("-")); }},
      {"the text replaced", [](QAccessibleInterface* a) { a->editableTextInterface()->replaceText(0, 2, "-10"); }},
  };
  open(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    type(w->Text3, "10");
    testkit::resetMessages();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Text3);
    ASSERT_TRUE(a && a->editableTextInterface());
    c.write(a);
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text.toStdString(), "Invalid (-ve) Data Entry - Set Pressure P (0.001 <= value <= 7000 bar).");
    EXPECT_EQ(w->Text3->text(), "10");
  }
  // A number written so is taken, in a field that holds negatives a minus too.
  testkit::resetMessages();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w->Text3);
  a->setText(QAccessible::Value, QStringLiteral("12.5"));
  QAccessible::queryAccessibleInterface(w->Text5)->setText(QAccessible::Value, QStringLiteral("-20"));
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(w->Text3->text(), "12.5");
  EXPECT_EQ(w->Text5->text(), "-20");
}

// "Invalid Data Entry" is a wait until it is answered: behind it Execute
// runs nothing however it is pressed (its input check would stack "Fatal
// Error - Relief Temperature T: ..." over it), and nothing done meanwhile
// lands after the answer. Answered, the same press runs Execute.
TEST_F(PsvWindow, NothingRunsBehindInvalidDataEntry) {
  const struct {
    const char* what;
    std::function<void(PSV*)> press;
  } cases[] = {
      {"Execute's accessible press", [](PSV* w) { testkit::pressAccessibly(w->Cmdcalc); }},
      {"a click on Execute from the window system", [](PSV* w) { testkit::clickAsWindowSystem(w->Cmdcalc); }},
      {"Space sent to Execute", [](PSV* w) { QTest::keyClick(w->Cmdcalc, Qt::Key_Space); }},
  };
  const QString fatal = QStringLiteral("Fatal Error - Relief Temperature T: enter the relief temperature.");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    open(true);
    choose(w->Option2);  // closed system
    testkit::BoxAnswerer boxes;
    QTest::keyClicks(w->Text3, "x");
    messagebox* refusal = keyrefusal::shownMessage();
    ASSERT_NE(refusal, nullptr);
    EXPECT_EQ(refusal->message(), "Invalid Data Entry - Set Pressure P (0.001 <= value <= 7000 bar).");
    EXPECT_TRUE(kit::HandlerWait::open());
    c.press(w);
    QTest::qWait(300);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(" | ").toStdString();
    EXPECT_EQ(keyrefusal::shownMessage(), refusal) << "the refusal is still up";
    keyrefusal::answer(keyrefusal::Answer::OkClick);
    EXPECT_FALSE(kit::HandlerWait::open());
    QTest::qWait(300);
    EXPECT_TRUE(boxes.shown.isEmpty()) << boxes.shown.join(" | ").toStdString();
    c.press(w);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.shown.isEmpty(); }, 10000));
    EXPECT_EQ(boxes.shown, QStringList{fatal});
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A user-defined orifice shows no orifice letter and no "Orifice" caption
// for it; switched to SI and back, the window shows what it showed.
TEST_F(PsvWindow, AUserOrificeShowsNoLetterAfterAUnitsSwitch) {
  open(false);
  choose(w->Optuserorif);
  ASSERT_FALSE(w->Label16->isVisible());
  for (kit::OptionButton* units : {w->Optsi, w->Opteng}) {
    choose(units);
    EXPECT_FALSE(w->Label16->isVisible()) << units->objectName().toStdString();
    EXPECT_FALSE(w->Lblsize->isVisible()) << units->objectName().toStdString();
    EXPECT_FALSE(w->Frameorifsize->isVisible());
    EXPECT_TRUE(w->Text8->isEnabled());
  }
  // The standard orifice again: its letter and caption come back.
  choose(w->Optstdorif);
  EXPECT_TRUE(w->Label16->isVisible());
  EXPECT_TRUE(w->Lblsize->isVisible());
}

// Converted by exact factors: 168.3 mm = 6.62598 in, 100 C = 212 F,
// 10,000 kg/h = 22,046.2 lb/h (0.45359237 kg/lb), 10 bar = 145.038 psi; the
// K orifice is its table's 1.838 in2.
TEST_F(PsvWindow, UnitChangeConvertsInputsKeepsTitlesAndOrifice) {
  open(true);
  typeGasSi();
  type(w->Txttagno, "PSV-101");
  choose(w->Opteng);
  EXPECT_EQ(w->Txtoutpipe->text(), "6.62598");
  EXPECT_EQ(w->Text5->text(), "212");
  EXPECT_TRUE(testkit::showsValue(w->Text4->text(), 10000 / 0.45359237)) << w->Text4->text().toStdString();
  EXPECT_TRUE(testkit::showsValue(w->Text3->text(), 145.038)) << w->Text3->text().toStdString();
  EXPECT_EQ(w->Text6->text(), "28");
  EXPECT_NEAR(kit::Val(w->Text8->text()), 1.838, 1e-9);
  EXPECT_EQ(w->Lblsize->text(), "K");
  EXPECT_EQ(w->Txttagno->text(), "PSV-101");
  EXPECT_EQ(lbl("Label13"), "psig");
  EXPECT_EQ(lbl("Label19"), "in.");
}

// The pipe picker hands the size back in inches; the window converts it with
// the units in force and locks the boxes until Cancel.
TEST_F(PsvWindow, PickedPipeConvertsWithTheUnitsInForce) {
  auto pickRow = [](double od, double wall) {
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
  open(true);
  choose(w->Option3);
  press(w->Cmdinpipe);
  EXPECT_FALSE(w->Txtinpipe->isEnabled());
  pickRow(4.5, 0.237);
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("pipedata")));
  EXPECT_EQ(lbl("getinpipe"), "4.5");
  EXPECT_EQ(lbl("getinwall"), "0.237");
  EXPECT_TRUE(lbl("inpipename").startsWith("4 in."));
  EXPECT_EQ(w->Txtinpipe->text(), "  114.3");
  EXPECT_EQ(w->Txtinwall->text(), "  6.02");
  EXPECT_FALSE(w->Txtinpipe->isEnabled());
  EXPECT_FALSE(w->Cmdinpipe->isEnabled());
  const QString name = lbl("inpipename");
  press(w->cancelin);
  EXPECT_EQ(w->Txtinpipe->text(), "");
  EXPECT_TRUE(w->Txtinpipe->isEnabled());
  EXPECT_TRUE(w->Cmdinpipe->isEnabled());
  EXPECT_EQ(lbl("inpipename"), name);

  choose(w->Opteng);
  choose(w->Option1);
  press(w->Cmdoutpipe);
  pickRow(20, 0.375);
  EXPECT_EQ(w->Txtoutpipe->text(), "  20.");
  EXPECT_EQ(w->Txtoutwall->text(), "  .375");
  // The pick stated again in mm from the table's inches, still locked.
  choose(w->Optsi);
  EXPECT_FALSE(w->Txtoutpipe->isEnabled());
  EXPECT_EQ(w->Txtoutpipe->text(), "  508.");
  EXPECT_EQ(w->Txtoutwall->text(), "  9.53");
}

TEST_F(PsvWindow, ClearResetsTitlesAndEnablesUnits) {
  open(true);
  typeGasSi();
  type(w->Txttitl1, "Unit 7");
  press(w->Cmdclear);
  EXPECT_EQ(w->Txttitl1->text(), "Project / Description:");
  EXPECT_EQ(w->Txtisorev->text(), "Rev.");
  EXPECT_EQ(w->Text3->text(), "");
  EXPECT_TRUE(w->Option1->isChecked());
  EXPECT_TRUE(w->Optsi->isChecked());
}

TEST_F(PsvWindow, QuitAsksAndCancelKeepsTheWindowPictures) {
  open(true);
  type(w->Text3, "10");
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  testkit::flushDeletes();
  ASSERT_TRUE(kit::Forms::isLoaded("PSV"));
  EXPECT_EQ(testkit::messages().back().text,
            "Are you sure you want to quit ?   All unsaved data will be lost.");
  EXPECT_EQ(w->Text3->text(), "10");
  press(w->Command1);
  EXPECT_TRUE(kit::Forms::isLoaded("psvhelp"));
  testkit::savePng(kit::Forms::find("psvhelp"), "psv_help");
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("PSV"));
  EXPECT_FALSE(kit::Forms::isLoaded("psvhelp"));
}

TEST_F(PsvWindow, CalculatorBesideUntilTheWindowIsResized) {
  open(true);
  press(w->calc);
  ASSERT_TRUE(kit::Forms::isLoaded("Calculator"));
  w->resize(w->width() + 20, w->height());
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("Calculator"));
}

// ---- the keyboard alone ----

// Execute reached by Tab from the last input and pressed by Return, then,
// the results thrown away by an edit, by the keypad's Enter: each gives the
// English open gas case's forces (tests/modules/psv/hand/gas_open.py).
TEST_F(PsvWindow, ReturnOrKeypadEnterOnTheFocusedExecuteRunsItPictures) {
  open(false);
  typeGasEnglish();
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Press& p : {Press{Qt::Key_Return, {}}, Press{Qt::Key_Enter, Qt::KeypadModifier}}) {
    SCOPED_TRACE(p.key == Qt::Key_Return ? "Return" : "keypad Enter");
    type(w->Text14, "2");
    ASSERT_FALSE(shown("Framego"));
    ASSERT_TRUE(testkit::tabTo(w, w->Cmdcalc));
    if (p.key == Qt::Key_Return) testkit::savePng(w, "psv_execute_focused");
    testkit::pressKey(w, p.key, p.modifiers);
    EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    EXPECT_TRUE(shown("Framego"));
    EXPECT_EQ(lbl("Lblf1go"), " 248.23");
    EXPECT_EQ(lbl("Lblf3go"), " 433.35");
  }
}

// Return in a field is the field's: it presses no button of the window.
TEST_F(PsvWindow, ReturnInAFieldPressesNothing) {
  open(false);
  typeGasEnglish();
  type(w->Text14, "2");
  testkit::pressKey(w, Qt::Key_Return);
  testkit::pressKey(w, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w->focusWidget(), w->Text14);
  EXPECT_EQ(w->Text14->text(), "2");
  EXPECT_FALSE(shown("Framego"));
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
}

// Alt with a letter never types over the selected title; AltGr (Ctrl+Alt
// as Windows sends it, or the level-three shift of X11) types its character.
TEST_F(PsvWindow, AltWithALetterLeavesTheSelectedTitleAltGrTypes) {
  open(false);
  type(w->Txttitl1, "Unit 7");
  testkit::pressKey(w, Qt::Key_Home);
  testkit::pressKey(w, Qt::Key_End, Qt::ShiftModifier);
  testkit::pressKey(w, Qt::Key_E, Qt::AltModifier);
  testkit::pressKey(w, Qt::Key_E, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->Txttitl1->text(), "Unit 7");
  EXPECT_EQ(w->Txttitl1->selectedText(), "Unit 7");
  testkit::pressKey(w, Qt::Key_End);
  QTest::sendKeyEvent(QTest::Click, w->Txttitl1, Qt::Key_E, QStringLiteral("\u20AC"),
                      Qt::ControlModifier | Qt::AltModifier);
  QTest::sendKeyEvent(QTest::Click, w->Txttitl1, Qt::Key_Q, QStringLiteral("@"),
                      Qt::GroupSwitchModifier | Qt::AltModifier);
  EXPECT_EQ(w->Txttitl1->text(), QStringLiteral("Unit 7\u20AC@"));
}

// ---- the data file ----

// Read hands the window to the file manager; the clearing waits for a good
// file, so Read then Cancel loses nothing.
TEST_F(PsvWindow, ReadThenCancelLosesNothing) {
  open(true);
  typeGasSi();
  press(w->Cmdread);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "psv");
  EXPECT_EQ(fm->mode(), "read");
  EXPECT_EQ(lbl("Label43"), "read");
  fm->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded("Filemanager"));
  EXPECT_EQ(w->Text3->text(), "10");
  EXPECT_EQ(w->Text8->text(), "1186");
  press(w->Cmdsave);
  ASSERT_NE(kit::Forms::find<Filemanager>(), nullptr);
  EXPECT_EQ(kit::Forms::find<Filemanager>()->mode(), "write");
  EXPECT_EQ(lbl("Label43"), "write");
}

struct Snapshot {
  QMap<QString, QString> texts;
  QMap<QString, bool> options;
  bool operator==(const Snapshot&) const = default;
};

const char* const kTexts[] = {"Text5", "Text3", "Text11", "Text4", "Text6", "Text12", "Text7", "Text8",
                              "Text14", "Text13", "Text15", "Text16", "Txtinpipe", "Txtinwall", "Txtoutpipe",
                              "Txtoutwall", "Txttitl1", "Txttagno", "Txtdatashtno", "txtisono", "Txtpsvrev",
                              "Txtdatashtrev", "Txtisorev"};
const char* const kCaptions[] = {"orilabel", "Lblsize", "mmorif", "inorif", "inpipename", "outpipename"};
const char* const kOptions[] = {"Optsi", "Opteng", "Option1", "Option2", "Option3", "Option4", "Optstdorif",
                                "Optuserorif"};

Snapshot snap(PSV* w) {
  Snapshot s;
  for (const char* t : kTexts) s.texts[t] = kit::control<QLineEdit>(w, t)->text();
  for (const char* l : kCaptions) s.texts[l] = kit::control<QLabel>(w, l)->text();
  for (const char* o : kOptions) s.options[o] = kit::control<kit::OptionButton>(w, o)->isChecked();
  return s;
}

struct FileCase {
  const char* name;
  bool si;
  int caseNo;
  bool userOrifice;
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

class PsvFile : public PsvWindow, public testing::WithParamInterface<FileCase> {
 protected:
  // Each case's inputs, typed.
  void fill(const FileCase& c) {
    kit::OptionButton* opts[] = {w->Option1, w->Option2, w->Option3, w->Option4};
    choose(opts[c.caseNo - 1]);
    if (c.userOrifice) choose(w->Optuserorif);
    // Pipe sizes, orifice areas, disc bores and densities as real valves
    // have them: mm, mm2 and kg/m3, or in., in2 and lb/ft3 (a 168.3 in.
    // outlet, 1000 in2 or 1000 lb/ft3 is refused).
    if (c.caseNo == 1) {
      type(w->Txtoutpipe, c.si ? "168.3" : "6.625");
      type(w->Txtoutwall, c.si ? "7.11" : "0.28");
    }
    if (c.caseNo == 3) {
      type(w->Txtinpipe, c.si ? "114.3" : "4.5");
      type(w->Txtinwall, c.si ? "6.02" : "0.237");
    }
    for (auto [box, v] : {std::pair{w->Text5, "100"}, {w->Text3, "10"}, {w->Text11, "1"}, {w->Text4, "10000"},
                          {w->Text6, "28"}, {w->Text12, "1.4"}, {w->Text7, c.si ? "1000" : "1.6"}, {w->Text14, "2"},
                          {w->Text13, c.si ? "100" : "4"}, {w->Text15, c.si ? "1000" : "62.4"}, {w->Text16, "0.05"}})
      if (box->isVisibleTo(w)) type(box, v);
    if (c.caseNo != 4) {
      if (c.userOrifice)
        type(w->Text8, c.si ? "1200" : "1.9");
      else
        pickOrifice("K");
    }
    type(w->Txttitl1, "Unit 7 relief, \"hot\" side");
    type(w->Txttagno, "PSV-101");
    w->outpipename->setText("6 in. SCH 40");
  }
};

TEST_P(PsvFile, RoundTripIntoAWindowSetOtherwisePictures) {
  const FileCase& c = GetParam();
  const datafiles::Record* rec = datafiles::findRecord("psv");
  ASSERT_NE(rec, nullptr);
  EXPECT_TRUE(datafiles::verifyRecord(*rec).isEmpty());
  open(c.si);
  fill(c);
  const Snapshot before = snap(w);
  const QString path = testkit::tempDir() + "/case.psv";
  ASSERT_TRUE(datafiles::saveRecord(*rec, path).ok);
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes.count("\r\n"), 2);
  EXPECT_TRUE(bytes.endsWith("0,0,0,0,0,0,0,0,"));

  kit::Forms::unload(w);
  testkit::flushDeletes();
  // The other units, another case and the other orifice option.
  open(!c.si);
  choose(c.caseNo == 2 ? w->Option3 : w->Option2);
  choose(c.userOrifice ? w->Optstdorif : w->Optuserorif);
  testkit::resetMessages();
  ASSERT_EQ(datafiles::loadRecord(*rec, path), QString());
  Snapshot want = before;
  want.texts["Txttitl1"] = "Unit 7 relief, 'hot' side";
  const Snapshot after = snap(w);
  for (auto it = want.texts.cbegin(); it != want.texts.cend(); ++it)
    EXPECT_EQ(after.texts.value(it.key()), it.value()) << it.key().toStdString();
  EXPECT_EQ(after.options, want.options);
  EXPECT_FALSE(w->Optsi->isEnabled());
  EXPECT_FALSE(w->Opteng->isEnabled());
  EXPECT_EQ(lbl("lblfilename"), path);
  press(w->Cmdcalc);
  EXPECT_TRUE(w->Cmdprint->isEnabled()) << (testkit::messages().empty() ? "" : lastMessage().toStdString());
  testkit::savePng(w, QStringLiteral("psv_file_") + c.name);
}

INSTANTIATE_TEST_SUITE_P(Cases, PsvFile,
                         testing::Values(FileCase{"OpenSi", true, 1, false}, FileCase{"OpenEnglish", false, 1, true},
                                         FileCase{"ClosedSi", true, 2, true}, FileCase{"ClosedEnglish", false, 2, false},
                                         FileCase{"LiquidSi", true, 3, false}, FileCase{"LiquidEnglish", false, 3, true},
                                         FileCase{"RuptureSi", true, 4, false}, FileCase{"RuptureEnglish", false, 4, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PsvWindow, DamagedOrForeignFileRefusedAndNothingChanges) {
  const datafiles::Record* rec = datafiles::findRecord("psv");
  open(true);
  typeGasSi();
  const Snapshot before = snap(w);
  const QString dir = testkit::tempDir();
  const QString good = dir + "/good.psv";
  ASSERT_TRUE(datafiles::saveRecord(*rec, good).ok);
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  struct Bad {
    const char* name;
    QByteArray content;
  };
  const Bad bad[] = {
      {"cut.psv", bytes.left(bytes.size() / 2)},
      {"foreign.psv", QByteArray("\"a\",\"b\",#TRUE#\r\n1,2,3\r\n")},
      {"booleans.psv", QByteArray(bytes).replace("#TRUE#", "\"yes\"")},
  };
  for (const Bad& b : bad) {
    const QString path = dir + "/" + b.name;
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b.content);
    f.close();
    EXPECT_NE(datafiles::loadRecord(*rec, path), QString()) << b.name;
    EXPECT_EQ(snap(w), before) << b.name;
  }
}

// ---- the report ----

struct ReportCase {
  const char* name;
  int caseNo;
  bool mach;  // press Mach before printing
  QStringList want;
  bool si = true;
  QStringList absent = {};
};
void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

class PsvReport : public PsvWindow, public testing::WithParamInterface<ReportCase> {};

TEST_P(PsvReport, PrintsHeadingInputsForcesAndEndingInOrder) {
  const ReportCase& c = GetParam();
  open(c.si);
  if (!c.si) {
    choose(w->Option4);
    for (auto [box, v] : {std::pair{w->Text13, "4"}, {w->Text3, "150"}, {w->Text12, "1.4"}, {w->Text14, "2"}})
      type(box, v);
  } else if (c.caseNo <= 2) {
    typeGasSi();
    if (c.caseNo == 2) choose(w->Option2);
    if (c.name == std::string("GasNoMach")) type(w->Text7, "10000");
  } else if (c.caseNo == 3) {
    choose(w->Option3);
    for (auto [box, v] : {std::pair{w->Txtinpipe, "114.3"}, {w->Txtinwall, "6.02"}, {w->Text15, "1000"},
                          {w->Text3, "10"}, {w->Text11, "1"}, {w->Text16, "0.05"}, {w->Text7, "1000"},
                          {w->Text14, "2"}})
      type(box, v);
    pickOrifice("K");
  } else {
    choose(w->Option4);
    for (auto [box, v] : {std::pair{w->Text13, "100"}, {w->Text3, "10"}, {w->Text12, "1.4"}, {w->Text14, "2"}})
      type(box, v);
  }
  press(w->Cmdcalc);
  if (c.mach) press(w->calcmach);
  QFile::remove(kit::PagePrinter::pdfOverride());
  press(w->Cmdprint);
  const QString pdf = kit::PagePrinter::pdfOverride();
  ASSERT_TRUE(QFile::exists(pdf));
  QFile::remove(QString::fromLatin1(KARVELL_PICTURES_DIR "/") + c.name + ".pdf");
  QFile::copy(pdf, QString::fromLatin1(KARVELL_PICTURES_DIR "/psv_report_") + c.name + ".pdf");
  const QString text = testkit::pdfText(pdf).simplified();
  qsizetype at = 0;
  for (const QString& p : c.want) {
    const qsizetype i = text.indexOf(p.simplified(), at);
    EXPECT_GE(i, 0) << "not found in order: \"" << p.toStdString() << "\"\n" << text.toStdString();
    if (i >= 0) at = i + p.simplified().size();
  }
  for (const QString& p : c.absent) EXPECT_FALSE(text.contains(p.simplified())) << p.toStdString();
}

const QString kTitle = QStringLiteral("PSV AND RUPTURE DISC REACTION FORCE CALCULATION");

INSTANTIATE_TEST_SUITE_P(
    Cases, PsvReport,
    testing::Values(
        ReportCase{"OpenGasWarning", 1, false,
                   {kTitle,
                    "OPEN DISCHARGE PSV FORCES BASED ON API RP 520 pt. II (2011), VAPOUR AND GAS",
                    "PSV Tag No.: Rev.", "INPUT DATA:", "FORCE LOCATION DIAGRAM:", "168.3 mm.", "7.11 mm.",
                    "100 deg. C.", "10 bar G", "10000 kg/hr.", "28", "1.4", "1000 mm.2", "1186 mm.2",
                    "Valve Orifice Designation: K", "OUTPUT DATA:", "F1 = 1187.14 N.", "F2 = 920.83 N.",
                    "F3 = 1864.59 N.", "F4 = 2374.27 N.", "F5 = 1841.66 N.",
                    // The open discharge's reaction under the forces, as the window shows it
                    // (the sum of the unrounded forces).
                    "F1 + F3 = 3051.72 N.",
                    // The dynamic design force with its formula.
                    "Fd = daf . (F1 + F3)", "Fd = 6103.44 N.",
                    "Theoretical velocity from API calculation exceeds Mach speed. Results are conservative.",
                    "End of calculation"},
                   true,
                   // Before a save the window's "File name:" caption is no file name; Aa >= Ar, no note.
                   {"File Name:", "is smaller than the required Ar"}},
        ReportCase{"OpenGasMach", 1, true,
                   {"OPEN DISCHARGE PSV FORCES BASED ON API RP 520 pt. II (2011), VAPOUR AND GAS", "OUTPUT DATA:",
                    "F1 = 1187.14 N.", "F3 = 1864.59 N.", "F5 = 1841.66 N.", "F1 + F3 = 3051.72 N.",
                    "Fd = 6103.44 N.",
                    "Theoretical velocity from API calculation exceeds Mach speed.", "Limiting velocity to Mach speed:",
                    "For open system: F4= F5= 2Fm", "F3 =", "1864.6", "F1 + F3 =", "2829.5",
                    "End of calculation"}},
        ReportCase{"ClosedGasMach", 2, true,
                   {"CLOSED DISCHARGE PSV FORCES BASED ON API RP 520pt. II (2011), VAPOUR AND GAS", "INPUT DATA:",
                    "100 deg. C.", "OUTPUT DATA:", "F1 = 1187.14 N.", "F4 = 2374.27 N.",
                    "Theoretical velocity from API calculation exceeds Mach speed.", "Limiting velocity to Mach speed:",
                    "5.811", "bar A", "5.245", "kg/m3", "529.6", "393.9", "964.9", "For closed system: F4= F5= 2Fm",
                    "1929.7", "End of calculation"},
                   true,
                   {"F1 + F3", "F3 =", "Fd ="}},
        // Ar 10000 for a K orifice, 1186 mm2: the note of the smaller orifice.
        ReportCase{"GasNoMach", 1, false,
                   {"OUTPUT DATA:",
                    "The actual orifice Aa is smaller than the required Ar: the forces are those of the flow "
                    "through Aa, Wa = W.Aa/Ar.",
                    "F1 = 118.71 N.", "End of calculation"}},
        ReportCase{"Liquid", 3, false,
                   {"CLOSED DISCHARGE PSV FORCES BASED ON MASS MOMENTUM, LIQUIDS", "INPUT DATA:", "114.3 mm.",
                    "1000 kg/m3.", ".05 m3/sec.", "Valve Orifice Designation: K", "OUTPUT DATA:",
                    "F1 = 2552.06 N.", "F4 = daf . F1", "F4 = 5104.12 N.", "End of calculation"}},
        ReportCase{"RuptureDisc", 4, false,
                   {"RUPTURE DISC REACTION FORCE.", "INPUT DATA:", "100 mm.", "10 bar G", "1.4", "2",
                    "OUTPUT DATA:", "F = 17416.99 N.", "End of calculation"}},
        ReportCase{"RuptureDiscEnglish", 4, false,
                   {"RUPTURE DISC REACTION FORCE.", "INPUT DATA:", "4 in.", "150 psig", "OUTPUT DATA:",
                    "F = 4172.48 lbf.", "End of calculation"},
                   false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// ---- slips of the worked cases ----

// A worked case of one discharge case and unit system: its option, its
// typed fields, and the orifice (a standard letter, or a user area).
struct PsvSlipCase {
  const char* name;
  bool si;
  kit::OptionButton* PSV::*option;
  std::vector<std::pair<const char*, const char*>> typed;
  const char* letter;  // nullptr: the user-defined orifice, typed in Text8; "": none (a disc)
  std::vector<testkit::SlipRow> rows;
};

class PsvSlips : public PsvWindow {
 protected:
  // Every numeric field of the case at a tenth, ten and a thousand times its
  // worked value: refused naming the field where no real design lies.
  void check(const PsvSlipCase& c) {
    SCOPED_TRACE(c.name);
    open(c.si);
    choose(w->*c.option);
    if (!c.letter) choose(w->Optuserorif);
    const auto worked = [this, &c] {
      for (const auto& [box, v] : c.typed) type(kit::control<QLineEdit>(w, box), QString::fromLatin1(v));
      if (c.letter && *c.letter) pickOrifice(QString::fromLatin1(c.letter));
    };
    // The worked case itself is calculated.
    worked();
    testkit::resetMessages();
    press(w->Cmdcalc);
    EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
    {
      const testkit::SlipCase slips{w, c.si, worked, [this] { press(w->Cmdcalc); }};
      testkit::checkSlips(slips, c.rows);
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
};

using testkit::kNowhere;
using testkit::kTenth;
using testkit::kTenTimes;

// Rows every gas case shares (the English values in brackets).
const testkit::SlipRow kPsvTemperatureRow{"Text5", kTenth, "10 C (20 F); no gas is relieved at 1,000 C (2,000 F)"};
const testkit::SlipRow kPsvSetPressureRow{"Text3", kTenth | kTenTimes,
                                          "1 and 100 bar (15 and 1,500 psig); no valve is set at 10,000 bar"};
const testkit::SlipRow kPsvFlowRow{"Text4", kTenth | kTenTimes,
                                   "1,000 and 100,000 kg/h; 10,000 t/h (2,778 kg/s) passes no single valve"};
const testkit::SlipRow kPsvMolecularWeightRow{"Text6", kTenth | kTenTimes,
                                              "2.8: hydrogen-rich gas; 280: heavy hydrocarbon vapour"};
const testkit::SlipRow kPsvKcRow{"Text12", kNowhere, "k = cp/cv above 1, at most 5/3"};
const testkit::SlipRow kPsvRequiredAreaRow{"Text7", kTenth | kTenTimes,
                                           "100 mm2 (0.15 in2) below a D orifice; 10,000 mm2 (15 in2), an R orifice"};
const testkit::SlipRow kPsvDafRow{"Text14", kNowhere, "API RP 520 Part II: daf 1 to 2"};
// The gas flows from P to Pd: Pd typed ten times over is the set pressure.
const testkit::SlipRow kPsvGasPdRow{"Text11", kTenth, "0.1 bar (1.5 psig); 10 bar (150 psig) is the set pressure"};
const testkit::SlipRow kPsvOutletRows[] = {
    {"Txtoutpipe", kTenth, "17 mm: 3/8 in. outlets of small relief valves; no outlet of 1.7 m"},
    {"Txtoutwall", kTenth, "0.7 mm tube; no relief pipe wall of 71 mm"},
};
const testkit::SlipRow kPsvInletRows[] = {
    {"Txtinpipe", kTenth, "11 mm: 3/8 in. tube relief valves; no inlet of 1.1 m"},
    {"Txtinwall", kTenth, "0.6 mm tube; 60 mm is more than half the diameter"},
};
// A liquid may flow with Pd at P: the velocity head carries it.
const testkit::SlipRow kPsvLiquidRows[] = {
    {"Text15", kTenth | kTenTimes, "100 kg/m3 (6.2 lb/ft3): liquid helium and hydrogen; 10,000: mercury, liquid metals"},
    {"Text11", kTenth | kTenTimes, "0.1 and 10 bar (1.5 and 150 psig): the velocity head carries the flow at dp 0"},
    {"Text16", kTenth | kTenTimes, "5 and 500 l/s (0.15 and 15 ft3/s); 50 m3/s passes no relief valve"},
};
const testkit::SlipRow kPsvRuptureRows[] = {
    {"Text13", kTenth | kTenTimes, "10 mm (0.4 in.) discs; 1 m (40 in.) low-pressure discs; no disc of 100 m"},
    kPsvSetPressureRow,
    kPsvKcRow,
    kPsvDafRow,
};

std::vector<testkit::SlipRow> psvRows(std::initializer_list<std::span<const testkit::SlipRow>> parts) {
  std::vector<testkit::SlipRow> rows;
  for (auto part : parts) rows.insert(rows.end(), part.begin(), part.end());
  return rows;
}

const testkit::SlipRow kPsvGasRows[] = {kPsvTemperatureRow, kPsvSetPressureRow, kPsvGasPdRow, kPsvFlowRow,
                                        kPsvMolecularWeightRow, kPsvKcRow, kPsvRequiredAreaRow, kPsvDafRow};
const testkit::SlipRow kPsvLiquidSharedRows[] = {kPsvSetPressureRow, kPsvRequiredAreaRow, kPsvDafRow};
const testkit::SlipRow kPsvUserOrificeRow[] = {
    {"Text8", kTenth | kTenTimes, "119 mm2: valves below a D orifice; 11,860 mm2, between R and T"}};

TEST_F(PsvSlips, SlipsOfTheSiWorkedCasesAreRefusedWhereNoRealDesignLies) {
  const std::vector<std::pair<const char*, const char*>> gas = {
      {"Text5", "100"}, {"Text3", "10"},   {"Text11", "1"},   {"Text4", "10000"},
      {"Text6", "28"},  {"Text12", "1.4"}, {"Text7", "1000"}, {"Text14", "2"}};
  auto openGas = gas;
  openGas.insert(openGas.begin(), {{"Txtoutpipe", "168.3"}, {"Txtoutwall", "7.11"}});
  auto closedGas = gas;
  closedGas.push_back({"Text8", "1186"});
  const PsvSlipCase cases[] = {
      {"open gas", true, &PSV::Option1, openGas, "K", psvRows({kPsvOutletRows, kPsvGasRows})},
      {"closed gas, user orifice", true, &PSV::Option2, closedGas, nullptr, psvRows({kPsvGasRows, kPsvUserOrificeRow})},
      {"liquid", true, &PSV::Option3,
       {{"Txtinpipe", "114.3"}, {"Txtinwall", "6.02"}, {"Text15", "1000"}, {"Text3", "10"}, {"Text11", "1"},
        {"Text16", "0.05"}, {"Text7", "1000"}, {"Text14", "2"}},
       "K", psvRows({kPsvInletRows, kPsvLiquidRows, kPsvLiquidSharedRows})},
      {"rupture disc", true, &PSV::Option4, {{"Text3", "10"}, {"Text13", "100"}, {"Text12", "1.4"}, {"Text14", "2"}},
       "", psvRows({kPsvRuptureRows})},
  };
  for (const PsvSlipCase& c : cases) check(c);
}

TEST_F(PsvSlips, SlipsOfTheEnglishWorkedCasesAreRefusedWhereNoRealDesignLies) {
  const PsvSlipCase cases[] = {
      {"open gas", false, &PSV::Option1,
       {{"Txtoutpipe", "6.625"}, {"Txtoutwall", "0.28"}, {"Text5", "200"}, {"Text3", "150"}, {"Text11", "15"},
        {"Text4", "20000"}, {"Text6", "28"}, {"Text12", "1.4"}, {"Text7", "1.5"}, {"Text14", "2"}},
       "K", psvRows({kPsvOutletRows, kPsvGasRows})},
      {"liquid", false, &PSV::Option3,
       {{"Txtinpipe", "4.5"}, {"Txtinwall", "0.237"}, {"Text15", "62.4"}, {"Text3", "150"}, {"Text11", "15"},
        {"Text16", "1.5"}, {"Text7", "1.5"}, {"Text14", "2"}},
       "K", psvRows({kPsvInletRows, kPsvLiquidRows, kPsvLiquidSharedRows})},
      {"rupture disc", false, &PSV::Option4,
       {{"Text3", "150"}, {"Text13", "4"}, {"Text12", "1.4"}, {"Text14", "2"}}, "", psvRows({kPsvRuptureRows})},
  };
  for (const PsvSlipCase& c : cases) check(c);
}

// The real extremes the tightened bands still take: hydrogen, full vacuum
// downstream of a closed system, a tank's breather valve and a 100,000 psi
// rupture disc, liquid helium and 815 C, boiler main steam safety valves,
// 1/4 in. tube and NPS 36 vent stacks, 48 in. discs, liquid hydrogen and
// mercury.
TEST_F(PsvSlips, RealExtremesAreTaken) {
  struct Extreme {
    bool si;
    kit::OptionButton* PSV::*option;
    const char* field;
    const char* value;
    const char* what;
  };
  const Extreme extremes[] = {
      {true, &PSV::Option2, "Text6", "2.016", "hydrogen"},
      {true, &PSV::Option2, "Text11", "-1.01325", "full vacuum downstream"},
      {false, &PSV::Option2, "Text11", "-14.7", "full vacuum, rounded"},
      {true, &PSV::Option2, "Text3", "0.02", "tank breather valve"},
      {true, &PSV::Option4, "Text3", "6900", "isostatic press rupture disc"},
      {false, &PSV::Option4, "Text3", "100000", "100,000 psi rupture disc"},
      {true, &PSV::Option2, "Text5", "-269", "liquid helium"},
      {true, &PSV::Option2, "Text5", "815", "815 C"},
      {false, &PSV::Option2, "Text5", "-452", "liquid helium, deg F"},
      {false, &PSV::Option2, "Text5", "1500", "815 C in deg F"},
      {true, &PSV::Option2, "Text4", "0.01", "instrument relief valve"},
      {true, &PSV::Option2, "Text4", "1800000", "boiler main steam safety valve, 500 kg/s"},
      {false, &PSV::Option2, "Text4", "4000000", "boiler main steam safety valve, lb/h"},
      {true, &PSV::Option1, "Txtoutpipe", "6.35", "1/4 in. tube"},
      {true, &PSV::Option1, "Txtoutpipe", "914", "NPS 36 vent stack"},
      {false, &PSV::Option1, "Txtoutpipe", "36", "NPS 36 vent stack, in."},
      {true, &PSV::Option3, "Txtinwall", "0.51", "0.020 in. tube wall"},
      {true, &PSV::Option3, "Txtinwall", "33.32", "NPS 12 schedule 160"},
      {false, &PSV::Option3, "Txtinwall", "1.312", "NPS 12 schedule 160, in."},
      {true, &PSV::Option4, "Text13", "1219", "48 in. disc"},
      {false, &PSV::Option4, "Text13", "48", "48 in. disc, in."},
      {true, &PSV::Option3, "Text15", "71", "liquid hydrogen"},
      {true, &PSV::Option3, "Text15", "13546", "mercury"},
      {false, &PSV::Option3, "Text15", "4.43", "liquid hydrogen, lb/ft3"},
      {true, &PSV::Option3, "Text16", "2.4", "a T orifice at 100 bar"},
  };
  for (const Extreme& x : extremes) {
    SCOPED_TRACE(std::string(x.field) + " " + x.value + ": " + x.what);
    open(x.si);
    choose(w->*x.option);
    QLineEdit* f = kit::control<QLineEdit>(w, x.field);
    type(f, QString::fromLatin1(x.value));
    const auto refused = kit::checkFieldRange(f, x.si);
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

}  // namespace

// A flow of eight figures (307289.5 lb/hr.), and each box's longest value,
// shows whole once the cursor has left the box, its first figure not
// scrolled out of sight; the forces of that flow show whole beside it, and
// units, orifice letter and results stay clear of one another.
TEST_F(PsvWindow, LongValuesShowWholeInTheirBoxesPictures) {
  open(false);
  typeGasEnglish();
  type(w->Text4, "307289.5");
  type(w->Text7, "25.9");
  pickOrifice("T");
  press(w->Cmdcalc);
  EXPECT_TRUE(testkit::messages().empty()) << lastMessage().toStdString();
  ASSERT_TRUE(shown("Framego"));
  const auto whole = [](QLineEdit* box) {
    const int room = box->contentsRect().width() - box->textMargins().left() - box->textMargins().right() - 4;
    return box->fontMetrics().horizontalAdvance(box->text()) <= room;
  };
  EXPECT_EQ(w->Text4->text(), "307289.5");
  EXPECT_TRUE(whole(w->Text4));
  // The largest orifice's row whole in the list box, left of its arrow.
  QStyleOptionComboBox box;
  box.initFrom(w->orificebox);
  const QRect shows = w->orificebox->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField,
                                                             w->orificebox);
  EXPECT_LE(w->orificebox->fontMetrics().horizontalAdvance(w->orificebox->currentText()), shows.width())
      << w->orificebox->currentText().toStdString();
  EXPECT_EQ(testkit::unreadableCaptions(w), QStringList{});
  EXPECT_EQ(testkit::overlappingCaptions(w), QStringList{});
  testkit::savePng(w, QStringLiteral("psv_long_flow"));
  // The other boxes at their widest values, the cursor gone on to daf.
  const std::pair<QLineEdit*, const char*> typed[] = {
      {w->Text5, "1499.99"},  {w->Text3, "14503.77"},   {w->Text11, "1450.377"},  {w->Text6, "255.9999"},
      {w->Text12, "1.666667"}, {w->Text7, "25.99999"},  {w->Txtoutpipe, "39.37008"}, {w->Txtoutwall, "3.937008"},
      {w->Text4, "7200000.5"}, {w->Text4, "15873200"}};
  for (const auto& [box, v] : typed) {
    type(box, QString::fromLatin1(v));
    type(w->Text14, "2");
    EXPECT_EQ(box->text(), v);
    EXPECT_TRUE(whole(box)) << box->objectName().toStdString() << " " << v;
  }
}
