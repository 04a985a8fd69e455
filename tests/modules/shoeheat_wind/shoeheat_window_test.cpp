// The pipe shoe window driven as a user drives it: units and shoe type
// chosen with the mouse, inputs typed, Execute; the golden cases of
// hand/shoe_cases.py caption for caption, the input checks through the
// window, the plot's model, the help window, the quit question, the .sho
// data file and the report.
#include <gtest/gtest.h>

#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "app/formmain.h"
#include "kit/ui/accessible.h"
#include "datafiles/filemanager.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"
#include "kit/twips.h"
#include "kit/ui/control.h"
#include "kit/ui/controls.h"
#include "kit/ui/picturebox.h"
#include "modules/shoeheat_wind/shoeheat.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/filepathlabel.h"
#include "testkit.h"
#include "fieldrangecheck.h"
#include "sliptable.h"
#include "userinput.h"

namespace {

using shoeheat_wind::kShoeFields;

// Reasons the window names the field before.
const char* const kMissing = "enter a value greater than 0.";

// Inputs in the order of kShoeFields: pipeod, Pipewt, Insulthk, Shoelen,
// Platebw, Shoeht, Pltthk, Pltwdth, pltpw, Pltk, plth1, pltho, Pipetemp,
// Ambtemp. nullptr: a field the shoe type disables.
using Inputs = std::array<const char*, 14>;
const Inputs kS2 = {"12.75", "0.406", "5", "14", "9", "10", "0.375", "8", nullptr, "25", "0.5", "3", "750", "90"};

struct Golden {
  const char* name;
  bool si;
  int type;  // 1, 2, 3: Option1 .. Option3
  Inputs in;
  const char *height, *area, *tei, *tb;
  const char *v00, *v05, *v10, *h00, *h01, *h10;
};

// hand/shoe_cases.py
const Golden kGolden[] = {
    {"S1", false, 2, {"12.75", "0.406", "5", "14", "9", "10", "0.375", nullptr, nullptr, "25", "0.5", "3", "750", "90"},
     "10.00", "5.25", "640.0", "445.9", "445", "597", "750", "10.00", "9.00", ".00"},
    {"S2", false, 1, kS2, "11.57", "10.50", "690.0", "492.0", "491", "620", "750", "11.57", "10.41", ".00"},
    {"S3", false, 3, {"12.75", "0.406", "5", "14", "9", "10", "0.375", "8", "0.5", "25", "0.5", "3", "750", "90"},
     "11.05", "14.50", "705.4", "540.5", "540", "645", "750", "11.05", "9.94", ".00"},
    {"S1M", true, 2,
     {"12.75", "0.406", "127", "355.6", "228.6", "254", "9.525", nullptr, nullptr, "43.26008", "2.839", "17.034",
      "398.889", "32.222"},
     "254.00", "3387.09", "337.8", "229.9", "229", "314", "398", "254.", "228.6", ".0"},
    {"S3M", true, 3,
     {"12.75", "0.406", "127", "355.6", "228.6", "254", "9.525", "203.2", "12.7", "43.26008", "2.839", "17.034",
      "398.889", "32.222"},
     "280.55", "9354.82", "374.1", "282.5", "282", "340", "398", "281.", "252.5", ".0"},
    {"COLD", false, 2, {"6.625", "0.28", "2", "12", "6", "6", "0.5", nullptr, nullptr, "26", "0.4", "2.5", "-20", "70"},
     "6.00", "6.00", "-17.3", "4.0", "-20", "-9", "3", "6.00", "5.40", ".00"},
};

class ShoeWindow : public testing::Test {
 protected:
  void SetUp() override {
    app::mainMenu()->setUnits(QStringLiteral("eng"));
    w = kit::form<Shoeheat>();
    w->show();
    testkit::resetMessages();
  }
  QLineEdit* field(const char* name) { return w->field(name); }
  void type(QLineEdit* f, const QString& text) { shoewindtest::typeInto(f, text); }
  void type(const char* name, const QString& text) { type(field(name), text); }
  void click(QAbstractButton* b) {
    ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
  }
  kit::OptionButton* option(int type) { return type == 1 ? w->Option1 : type == 3 ? w->Option3 : w->Option2; }
  void enter(bool si, int shoe, const Inputs& in) {
    click(si ? w->Optsi : w->Opteng);
    click(option(shoe));
    for (size_t i = 0; i < kShoeFields.size(); ++i)
      if (in[i]) type(kShoeFields[i].name, QString::fromLatin1(in[i]));
  }
  QString shown(const char* label) { return kit::control<QLabel>(w, label)->text(); }
  std::vector<kit::MsgRequest>& msgs() { return testkit::messages(); }
  QStringList cutOff() { return shoewindtest::cutOffLabels(w); }
  // Execute, expecting a refusal with the message and the focus.
  // A reason (it starts in lower case) follows the name of the field.
  void refused(const char* message, const char* focus) {
    w->Command2->setFocus();
    testkit::resetMessages();
    click(w->Command2);
    ASSERT_EQ(msgs().size(), 1u);
    const QString m = QString::fromLatin1(message);
    EXPECT_EQ(msgs()[0].text, m.front().isLower() ? QStringLiteral("Fatal Error - %1: %2").arg(kit::fieldCaption(field(focus)), m) : m);
    EXPECT_EQ(msgs()[0].title, "Karvell Help");
    EXPECT_EQ(msgs()[0].icon, kit::MsgIcon::Critical);
    EXPECT_EQ(w->focusWidget(), field(focus));
    EXPECT_FALSE(w->Frame2->isVisible());
    EXPECT_FALSE(w->Command15->isEnabled());
    EXPECT_FALSE(w->plot().has_value());
  }
  Shoeheat* w = nullptr;
};

TEST_F(ShoeWindow, OpensEmptyWithTheSinglePlateLayoutAndNoResults) {
  for (const auto& f : kShoeFields) {
    const bool forced = QLatin1String(f.name) == QLatin1String("Pltwdth") || QLatin1String(f.name) == QLatin1String("pltpw");
    EXPECT_EQ(field(f.name)->text(), forced ? "0.0" : "") << f.name;
    EXPECT_EQ(field(f.name)->isEnabled(), !forced) << f.name;
  }
  EXPECT_TRUE(w->Option2->isChecked());
  EXPECT_TRUE(w->Opteng->isChecked());
  EXPECT_TRUE(w->Picture2->isVisible());
  EXPECT_FALSE(w->Picture1->isVisible());
  EXPECT_FALSE(w->Frame2->isVisible());
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_FALSE(w->Command15->isEnabled());
  EXPECT_FALSE(w->Label33->isVisible());
  EXPECT_EQ(w->titl1->text(), "Project Description:");
  EXPECT_EQ(w->filename->text(), "Filename");
  EXPECT_EQ(shown("Label42"), "Btu / hr.ft.deg F.");
  EXPECT_EQ(field("Shoeht")->accessibleName(), "Height to B.O.P.              L");
  EXPECT_EQ(field("Pltk")->toolTip(), "See Help for typical values");
  EXPECT_EQ(w->Command15->accessibleName(), "Print");
  EXPECT_EQ(w->Label30->accessibleDescription(), "Conductive height");
}

// The worked cases typed in, in both unit systems, hot and cold.
TEST_F(ShoeWindow, GoldenCasesFromTypedInputsToShownCaptionsAndPlotLabelsWithPictures) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE(g.name);
    enter(g.si, g.type, g.in);
    testkit::resetMessages();
    // A screen reader listening is sent few events by Execute (told()).
    testkit::ScreenReader reader(w);
    click(w->Command2);
    reader.told();
    ASSERT_TRUE(msgs().empty()) << msgs()[0].text.toStdString();
    EXPECT_TRUE(w->Frame2->isVisible());
    EXPECT_FALSE(w->Frame5->isVisible());
    EXPECT_TRUE(w->Command15->isEnabled());
    EXPECT_EQ(shown("Label30"), g.height);
    EXPECT_EQ(shown("Label32"), g.area);
    EXPECT_EQ(shown("Label19"), g.tei);
    EXPECT_EQ(shown("Label21"), g.tb);
    EXPECT_EQ(shown("v00"), g.v00);
    EXPECT_EQ(shown("v05"), g.v05);
    EXPECT_EQ(shown("v10"), g.v10);
    EXPECT_EQ(shown("h00"), g.h00);
    EXPECT_EQ(shown("h01"), g.h01);
    EXPECT_EQ(shown("h10"), g.h10);
    EXPECT_EQ(shown("Vaxisname"), g.si ? "deg.C" : "deg.F");
    EXPECT_EQ(shown("haxisname"), g.si ? "Height above baseplate (mm.)" : "Height above baseplate (in.)");
    // Each tick heard in its own axis's unit: the first height tick stands
    // under the temperature axis's unit, and is a height all the same, by
    // its axis's title.
    const QString height = g.si ? QStringLiteral("mm.") : QStringLiteral("in.");
    for (const char* t : {"h00", "h01", "h10"})
      EXPECT_EQ(kit::heardText(w->findChild<QLabel*>(t)).toStdString(),
                (QStringLiteral("Height above baseplate ") + shown(t) + " " + height).toStdString());
    EXPECT_EQ(kit::heardText(w->findChild<QLabel*>("v05")).toStdString(),
              (QStringLiteral("Vertical axis ") + shown("v05") + (g.si ? " deg.C" : " deg.F")).toStdString());
    EXPECT_EQ(shown("Label49"), g.si ? "mm." : "in.");
    EXPECT_EQ(shown("Label52"), g.si ? "deg C." : "deg F.");
    EXPECT_TRUE(w->Label33->isVisible());
    EXPECT_EQ(shown("Label33"), "TEMPERATURE GRADIENT v SHOE HEIGHT");
    const bool cold = QLatin1String(g.name) == QLatin1String("COLD");
    EXPECT_EQ(w->Label33->x(), kit::twipsToPixelsX(cold ? 800 : 2500));
    ASSERT_TRUE(w->plot().has_value());
    EXPECT_EQ(w->plot()->hot, !cold);
    EXPECT_TRUE(cutOff().isEmpty()) << cutOff().join(" | ").toStdString();
    if (QLatin1String(g.name) == QLatin1String("S2") || QLatin1String(g.name) == QLatin1String("S3M") || cold)
      testkit::savePng(w, QStringLiteral("shoeheat_%1").arg(QLatin1String(g.name)));
  }
  testkit::expectHeardAndLegible();
}

// The input checks through the window, from the golden S2 inputs: each row
// puts one value in and expects the message and the focus, or a result.
// The case as found: SI, single plate, the pipe wall temperature left empty
// gave 7.9 deg C at the base plate with no message; it is asked for. Typed,
// the result follows.
TEST_F(ShoeWindow, EmptyPipeTemperatureIsAskedFor) {
  const Inputs si = {"16", "0.5", "100", "300", "200", "300", "12", nullptr, nullptr, "45", "2", "10", "", "20"};
  enter(true, 2, si);
  refused(shoeheat_wind::kShoeEnterTemperature, "Pipetemp");
  type("Pipetemp", QStringLiteral("0"));
  testkit::resetMessages();
  click(w->Command2);
  EXPECT_TRUE(msgs().empty());
  EXPECT_TRUE(w->Frame2->isVisible());
}

TEST_F(ShoeWindow, InputChecksNameTheFieldInTheirOrder) {
  struct Case {
    const char* name;
    int type;
    std::vector<std::pair<const char*, const char*>> put;
    const char* message;  // nullptr: calculated
    const char* focus;
  };
  const Case cases[] = {
      {"od zero", 1, {{"pipeod", "0"}}, kMissing, "pipeod"},
      {"wall point", 1, {{"Pipewt", "."}}, kMissing, "Pipewt"},
      // A minus sign is refused at its key (no dimension or coefficient is
      // negative): the field keeps its value and the case runs.
      {"insulation minus", 1, {{"Insulthk", "-"}}, nullptr, nullptr},
      {"length point", 1, {{"Shoelen", "."}}, kMissing, "Shoelen"},
      {"height empty", 1, {{"Shoeht", ""}}, kMissing, "Shoeht"},
      {"base plate zero", 1, {{"Platebw", "0"}}, kMissing, "Platebw"},
      {"plate zero", 1, {{"Pltthk", "0"}}, kMissing, "Pltthk"},
      {"conductivity zero", 1, {{"Pltk", "0"}}, kMissing, "Pltk"},
      {"hi minus", 1, {{"plth1", "-"}}, nullptr, nullptr},
      {"ho minus", 1, {{"pltho", "-"}}, nullptr, nullptr},
      {"two plates need W", 1, {{"Pltwdth", "0"}}, kMissing, "Pltwdth"},
      {"web needs Pw", 3, {{"Pltwdth", "8"}, {"pltpw", "0"}}, kMissing, "pltpw"},
      {"web needs W", 3, {{"Pltwdth", "0"}, {"pltpw", "0.5"}}, kMissing, "Pltwdth"},
      {"single plate takes W 0", 2, {}, nullptr, nullptr},
      // A pipe at the ambient temperature (750 deg F is no ambient air).
      {"equal temperatures", 1, {{"Pipetemp", "90"}}, "No temperature range found", "Pipetemp"},
      {"insulation above L", 1, {{"Insulthk", "10.5"}}, "Insulation thickness is greater than the shoe height.",
       "Insulthk"},
      // Of fields weighed against each other, the one typed last takes the
      // cursor: the slip is most likely in the value just typed.
      {"insulation above L, L typed last", 1, {{"Insulthk", "10.5"}, {"Shoeht", "10"}},
       "Insulation thickness is greater than the shoe height.", "Shoeht"},
      {"equal temperatures, ambient typed last", 1, {{"Pipetemp", "90"}, {"Ambtemp", "90"}},
       "No temperature range found", "Ambtemp"},
      {"insulation equal to L", 1, {{"Insulthk", "10"}}, nullptr, nullptr},
      {"no insulation", 1, {{"Insulthk", "0"}}, nullptr, nullptr},
      {"hi zero", 1, {{"plth1", "0"}}, nullptr, nullptr},
      // Mended: plates further off the centre line than the pipe radius, and
      // no convection at all (nothing to plot).
      {"plates beyond the pipe", 1, {{"Pltwdth", "13"}}, shoeheat_wind::kShoePlatesOffPipe, "Pltwdth"},
      {"web plates beyond the pipe", 3, {{"Pltwdth", "13"}, {"pltpw", "0.5"}}, shoeheat_wind::kShoePlatesOffPipe,
       "Pltwdth"},
      {"plates beyond the pipe, OD typed last", 1, {{"Pltwdth", "13"}, {"pipeod", "12.75"}},
       shoeheat_wind::kShoePlatesOffPipe, "pipeod"},
      {"plates beyond the pipe, plate typed last", 1, {{"Pltwdth", "13"}, {"Pltthk", "0.375"}},
       shoeheat_wind::kShoePlatesOffPipe, "Pltthk"},
      // Mended: the dimension at fault is named; an empty temperature is
      // missing, not 0 degrees (the single plate showed 7.9 deg C with the
      // pipe temperature left empty).
      {"wall beyond the radius", 2, {{"Pipewt", "7"}}, shoeheat_wind::kShoeWallTooThick, "Pipewt"},
      {"wall beyond the radius, OD typed last", 2, {{"Pipewt", "7"}, {"pipeod", "12.75"}},
       shoeheat_wind::kShoeWallTooThick, "pipeod"},
      {"OD of no pipe", 2, {{"pipeod", "1001"}}, shoeheat_wind::kShoeOdTooLarge, "pipeod"},
      {"pipe temperature empty", 2, {{"Pipetemp", ""}}, shoeheat_wind::kShoeEnterTemperature, "Pipetemp"},
      {"ambient empty", 2, {{"Ambtemp", ""}}, shoeheat_wind::kShoeEnterTemperature, "Ambtemp"},
      {"ambient 0 typed", 2, {{"Ambtemp", "0"}}, nullptr, nullptr},
      {"no convection", 1, {{"plth1", "0"}, {"pltho", "0"}}, shoeheat_wind::kShoeNoCoefficient, "pltho"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enter(false, c.type, kS2);
    for (const auto& [f, v] : c.put) type(f, QString::fromLatin1(v));
    if (c.message) {
      refused(c.message, c.focus);
    } else {
      testkit::resetMessages();
      click(w->Command2);
      EXPECT_TRUE(msgs().empty());
      EXPECT_TRUE(w->Frame2->isVisible());
      for (const char* l : {"Label30", "Label32", "Label19", "Label21"}) {
        EXPECT_FALSE(shown(l).contains(QStringLiteral("inf"), Qt::CaseInsensitive));
        EXPECT_FALSE(shown(l).contains(QStringLiteral("nan"), Qt::CaseInsensitive));
      }
    }
  }
}

TEST_F(ShoeWindow, ExecuteRightAfterOpeningAndLettersAsTyped) {
  refused(kMissing, "pipeod");
  testkit::resetMessages();
  type("Pltk", "2x");
  ASSERT_EQ(msgs().size(), 1u);
  EXPECT_EQ(msgs()[0].text, "Invalid Data Entry - Plate Thermal Conductivity (2.8895 <= value <= 236.939 Btu/hr.ft.deg F).");
  EXPECT_EQ(field("Pltk")->text(), "2");
}

TEST_F(ShoeWindow, ShoeTypesForceAndFreeTheWAndPwRows) {
  click(w->Option3);
  EXPECT_TRUE(w->Picture3->isVisible());
  EXPECT_TRUE(field("Pltwdth")->isEnabled());
  EXPECT_TRUE(field("pltpw")->isEnabled());
  type("Pltwdth", "8");
  type("pltpw", "0.5");
  click(w->Option1);
  EXPECT_TRUE(w->Picture1->isVisible());
  EXPECT_FALSE(w->Picture3->isVisible());
  EXPECT_EQ(field("Pltwdth")->text(), "8");
  EXPECT_EQ(field("pltpw")->text(), "0.0");
  EXPECT_FALSE(field("pltpw")->isEnabled());
  EXPECT_FALSE(kit::control<QLabel>(w, "Label28")->isEnabled());
  click(w->Option2);
  EXPECT_EQ(field("Pltwdth")->text(), "0.0");
  EXPECT_FALSE(field("Pltwdth")->isEnabled());
}

// 5 in = 127 mm, 9 in = 228.6 mm, 750 F = 398.889 C; the pipe stays in
// inches; the conductivity and coefficients convert by the calculation's
// factors (25 Btu/hr.ft.F / 0.5779 = 43.2601 W/m.K, 0.5 and 3 Btu/hr.ft2.F
// x 5.678 = 2.839 and 17.034 W/m2.K) and come back as typed; nothing is
// emptied; the titles stand.
TEST_F(ShoeWindow, UnitSwitchConvertsInputsKeepsTitlesAndChangesUnitCaptions) {
  enter(false, 1, kS2);
  type(w->titl1, "Line 40 shoes");
  testkit::resetMessages();
  click(w->Optsi);
  EXPECT_EQ(field("pipeod")->text(), "12.75");
  EXPECT_EQ(field("Insulthk")->text(), "127");
  EXPECT_EQ(field("Platebw")->text(), "228.6");
  EXPECT_EQ(field("Pipetemp")->text(), "398.889");
  EXPECT_EQ(field("Pltk")->text(), "43.2601");
  EXPECT_EQ(field("plth1")->text(), "2.839");
  EXPECT_EQ(field("pltho")->text(), "17.034");
  EXPECT_TRUE(msgs().empty()) << msgs()[0].text.toStdString();
  EXPECT_EQ(w->titl1->text(), "Line 40 shoes");
  EXPECT_EQ(shown("Label34"), "in.");
  EXPECT_EQ(shown("Label36"), "mm.");
  EXPECT_EQ(shown("Label42"), "W/m.K");
  EXPECT_EQ(shown("Label43"), "W/m2.K");
  EXPECT_EQ(shown("Label50"), "mm2.");
  EXPECT_EQ(shown("Label45"), "deg C.");
  click(w->Opteng);
  for (const auto& [f, typed] : {std::pair{"Pltk", "25"}, {"plth1", "0.5"}, {"pltho", "3"}, {"Pipetemp", "750"}})
    EXPECT_EQ(field(f)->text(), typed) << f;
}

TEST_F(ShoeWindow, AnyChangeAfterExecuteClearsResultsPlotAndPrint) {
  enter(false, 1, kS2);
  click(w->Command2);
  ASSERT_TRUE(w->plot().has_value());
  QTest::keyClicks(field("Ambtemp"), QStringLiteral("1"));
  EXPECT_FALSE(w->plot().has_value());
  EXPECT_FALSE(w->Frame2->isVisible());
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_FALSE(w->Command15->isEnabled());
  EXPECT_FALSE(w->Label33->isVisible());
  for (const char* l : {"v00", "v10", "h00", "Vaxisname", "haxisname"}) EXPECT_EQ(shown(l), "") << l;
}

TEST_F(ShoeWindow, ShowTitleClearHelpAndQuitWithPictures) {
  enter(false, 1, kS2);
  click(w->Command2);
  click(w->Command10);
  EXPECT_TRUE(w->Frame5->isVisible());
  EXPECT_TRUE(w->Command15->isEnabled());  // the results stay underneath
  click(w->Command14);
  EXPECT_EQ(field("pipeod")->text(), "");
  EXPECT_FALSE(w->Command15->isEnabled());
  click(w->Command4);
  auto* help = kit::Forms::find<Shoeheathelp>();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(kit::control<QLabel>(help, "Label13")->text(), "Carbon steel: 36 to 54");
  EXPECT_TRUE(shoewindtest::cutOffLabels(help).isEmpty());
  testkit::savePng(help, QStringLiteral("shoeheathelp"));
  click(help->Command1);
  EXPECT_FALSE(help->isVisible());
  testkit::answerNext(kit::MsgAnswer::Cancel);
  w->close();
  EXPECT_TRUE(kit::Forms::isLoaded(QStringLiteral("Shoeheat")));
  w->close();
  testkit::flushDeletes();
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Shoeheat")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Shoeheathelp")));
}

// ---- the .sho data file ----

class ShoeFile : public ShoeWindow {
 protected:
  const datafiles::Record* rec() { return datafiles::findRecord(QStringLiteral("sho")); }
  QStringList state() {
    QStringList s{w->titl1->text(), w->titl2->text()};
    for (auto* o : {w->Opteng, w->Optsi, w->Option1, w->Option2, w->Option3}) s << (o->isChecked() ? "1" : "0");
    for (const auto& f : kShoeFields) s << field(f.name)->text();
    return s;
  }
};

TEST_F(ShoeFile, RecordIsThirtyOneValuesOnEightLines) {
  ASSERT_NE(rec(), nullptr);
  EXPECT_EQ(rec()->writtenCount(), 31);
  EXPECT_EQ(rec()->lineCount(), 8);
  EXPECT_TRUE(datafiles::verifyRecord(*rec()).isEmpty()) << datafiles::verifyRecord(*rec()).join("; ").toStdString();
}

// Every golden case (each shoe type, both unit systems) saved, the window
// turned to the other units and type, and read back.
TEST_F(ShoeFile, SavedAndReadBackRestoresOptionsAndFields) {
  for (const Golden& g : kGolden) {
    SCOPED_TRACE(g.name);
    enter(g.si, g.type, g.in);
    type(w->titl1, QStringLiteral("Shoe ") + QLatin1String(g.name));
    const QStringList before = state();
    const QString path = testkit::tempDir() + "/" + g.name + ".sho";
    ASSERT_TRUE(datafiles::saveRecord(*rec(), path).ok);
    EXPECT_EQ(kit::filePathShown(w->filename), path);
    click(g.si ? w->Opteng : w->Optsi);
    click(g.type == 1 ? w->Option3 : w->Option1);
    ASSERT_EQ(datafiles::loadRecord(*rec(), path), QString());
    EXPECT_EQ(state(), before);
    EXPECT_EQ(kit::filePathShown(w->filename), path);
    EXPECT_EQ(shown("Label36"), g.si ? "mm." : "in.");
    EXPECT_FALSE(w->Command15->isEnabled());
    // The restored inputs calculate as typed.
    click(w->Command2);
    EXPECT_EQ(shown("Label21"), g.tb);
  }
}

TEST_F(ShoeFile, DamagedOrForeignFileIsRefusedAndChangesNothing) {
  enter(true, 3, kGolden[4].in);
  const QString good = testkit::tempDir() + "/good.sho";
  ASSERT_TRUE(datafiles::saveRecord(*rec(), good).ok);
  QFile g(good);
  ASSERT_TRUE(g.open(QIODevice::ReadOnly));
  const QByteArray bytes = g.readAll();
  g.close();
  click(w->Command2);
  const QStringList before = state();
  const struct {
    const char* name;
    QByteArray content;
  } bad[] = {
      {"short", bytes.left(bytes.size() / 2)},
      {"options as text", QByteArray(bytes).replace("#TRUE#", "\"yes\"")},
      {"wind file", QByteArray("\"a\",\"b\"\r\n\"22\",\"100\",\"20\",\"0.05\",\"2\"\r\n\"10\",\"1\",\"0.15\",\"1\","
                               "\"1.226\"\r\n\"2\",\"219.1\",\"0.000015\",\"0.05\"\r\n0,0,0,0,0,0,0,0,0,0\r\n")},
  };
  for (const auto& b : bad) {
    SCOPED_TRACE(b.name);
    const QString path = shoewindtest::writeFile(QString::fromLatin1(b.name) + ".sho", b.content);
    EXPECT_FALSE(datafiles::loadRecord(*rec(), path).isEmpty());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(w->Command15->isEnabled());
  }
}

// Mended: Open hands the window to the file manager without clearing it.
TEST_F(ShoeFile, OpenThenCancelKeepsTheInputs) {
  enter(false, 1, kS2);
  click(w->Command11);
  auto* fm = kit::Forms::find<Filemanager>();
  ASSERT_NE(fm, nullptr);
  EXPECT_EQ(fm->source(), "sho");
  EXPECT_EQ(fm->mode(), "read");
  fm->close();
  testkit::flushDeletes();
  EXPECT_EQ(field("pipeod")->text(), "12.75");
  click(w->Command12);
  ASSERT_NE(kit::Forms::find<Filemanager>(), nullptr);
  EXPECT_EQ(kit::Forms::find<Filemanager>()->mode(), "write");
}

// ---- the report ----

TEST_F(ShoeWindow, ReportPrintsInputsPlotLabelsResultsAndEndInOrderWithPictures) {
  const QString pdf = testkit::tempDir() + "/shoe.pdf";
  kit::PagePrinter::setPdfOverride(pdf);
  enter(false, 1, kS2);
  type(w->titl1, "Line 40 shoes");
  click(w->Command2);
  // Mended: the report runs no pending events, so an edit queued meanwhile
  // cannot clear the plot half way through the page.
  bool edited = false;
  QTimer::singleShot(0, w, [&] {
    edited = true;
    QTest::keyClicks(field("Ambtemp"), QStringLiteral("1"));
  });
  click(w->Command15);
  EXPECT_FALSE(edited);
  shoewindtest::expectInOrder(pdf, {
      "PIPE SUPPORT SHOE HEAT TRANSFER CALCULATION",
      "File Name:",
      "Line 40 shoes",
      "Calculation details:",
      "INPUT DATA:",
      "Pipe Outside Diameter: 12.75 in.",
      "Pipe wall thickness: 0.406 in.",
      "Insulation thickness.: 5 in.",
      "Shoe Length: 14 in.",
      "Base PlateWidth Bw: 9 in.",
      "Height to B.O.P. L: 10 in.",
      "Plate thk. P: 0.375 in.",
      "Dimn. W: 8 in.",
      "Web Plate Thk. Pw: 0.0 in.",
      "Plate Thermal Conductivity: 25 Btu / hr.ft.deg F.",
      "Convection coefficient, insul.: 0.5 Btu / hr.ft2.deg F.",
      "Convection coefficient, in air: 3 Btu / hr.ft2.deg F.",
      "Pipe Wall Temperature: 750 deg F.",
      "Ambient Temperature: 90 deg F.",
      "RESULTS:",
      "TEMPERATURE GRADIENT v SHOE HEIGHT",
      "deg.F",
      "750", "724", "698", "672", "646", "620", "595", "569", "543", "517", "491",
      "11.57", "10.41", "9.25", "8.10", "6.94", "5.78", "4.63", "3.47", "2.31", "1.16", ".00",
      "Height above baseplate (in.)",
      "Conductive height: 11.57 in.",
      "Conductive area: 10.50 in2.",
      "Temp. at end of insulation: 690.0 deg F.",
      "Temp. at shoe base plate: 492.0 deg F.",
      "End",
  }, QStringLiteral("shoeheat_report"));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printheader")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("printcontrol")));
  EXPECT_TRUE(w->plot().has_value());  // the window keeps its results
  QCoreApplication::processEvents();
  EXPECT_TRUE(edited);
  EXPECT_FALSE(w->plot().has_value());
}

// The temperature difference taken with its sign: the COLD golden (pipe at
// -20 deg F in 70 deg F air) and the pipe as far above the air (160 deg F)
// mirror each other about the ambient, on screen and on the page: the base
// plate 66.0 deg F below the air, then above it (a cold pipe's heat flows in;
// the plot turns over, the pipe temperature at its foot).
TEST_F(ShoeWindow, ColdAndHotPipesMirrorAboutTheAmbientOnScreenAndPaperPictures) {
  const QString pdf = testkit::tempDir() + "/shoe_sign.pdf";
  kit::PagePrinter::setPdfOverride(pdf);
  const struct {
    const char* pipe;
    const char *tei, *tb, *teiLine, *tbLine;
    bool hot;
  } cases[] = {{"-20", "-17.3", "4.0", "Temp. at end of insulation: -17.3 deg F.", "Temp. at shoe base plate: 4.0 deg F.",
                false},
               {"160", "157.3", "136.0", "Temp. at end of insulation: 157.3 deg F.",
                "Temp. at shoe base plate: 136.0 deg F.", true}};
  Inputs in = kGolden[5].in;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pipe);
    in[12] = c.pipe;
    enter(false, 2, in);
    testkit::resetMessages();
    click(w->Command2);
    ASSERT_TRUE(msgs().empty()) << msgs()[0].text.toStdString();
    EXPECT_EQ(shown("Label30"), "6.00");
    EXPECT_EQ(shown("Label32"), "6.00");
    EXPECT_EQ(shown("Label19"), c.tei);
    EXPECT_EQ(shown("Label21"), c.tb);
    ASSERT_TRUE(w->plot().has_value());
    EXPECT_EQ(w->plot()->hot, c.hot);
    click(w->Command15);
    shoewindtest::expectInOrder(pdf, {"Pipe Wall Temperature: " + QString::fromLatin1(c.pipe) + " deg F.",
                                      "Ambient Temperature: 70 deg F.", "RESULTS:", c.teiLine, c.tbLine, "End"},
                                QStringLiteral("shoeheat_report_") + (c.hot ? "hot" : "cold"));
  }
}

}  // namespace

namespace {

// Conductivity, coefficients and temperatures held to their bands in the
// units shown, once the shoe's own checks pass.
TEST_F(ShoeWindow, OutOfBandInputsAreRefusedNamingTheField) {
  struct Case {
    bool si;
    const char* field;
    const char* value;
    const char* message;
  };
  const Case cases[] = {
      // 25 Btu/(hr.ft.degF) typed as 2500: no metal conducts so well.
      {false, "Pltk", "2500",
       "Fatal Error - Plate Thermal Conductivity: value out of range (2.8895 <= value <= 236.939 Btu/hr.ft.deg F)."},
      {true, "pltho", "5000", "Fatal Error - Convection coefficient, in air: value out of range (0 <= value <= 1000 W/m2.K)."},
      {false, "Pipetemp", "4000",
       "Fatal Error - Pipe Wall Temperature: value out of range (-459.67 <= value <= 2012 deg F)."},
      // Values that overflow the calculation are refused by their band
      // before it runs, never answered as missing data.
      {false, "Shoelen", "1e308", "Fatal Error - Shoe Length: value out of range (1.96851 <= value <= 59.0551 in.)."},
      {true, "Pltk", "1e308", "Fatal Error - Plate Thermal Conductivity: value out of range (5 <= value <= 410 W/m.K)."},
      {false, "Ambtemp", "1e308", "Fatal Error - Ambient Temperature: value out of range (-130 <= value <= 176 deg F)."},
      // The pipe's wall and diameter by bands of pipe (the wall's was 1 km,
      // 39370 in.), a wall or diameter no pipe has refused by name.
      {false, "Pipewt", "1e308",
       "Fatal Error - Pipe wall thickness: value out of range (0.00393701 <= value <= 7.87401 in.)."},
      {true, "Pipewt", "1e-300",
       "Fatal Error - Pipe wall thickness: value out of range (0.00393701 <= value <= 7.87401 in.)."},
      {false, "pipeod", "1e-300", "Fatal Error - Pipe Outside Diameter: value out of range (0.5 <= value <= 100 in.)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    if (c.si)
      enter(true, kGolden[3].type, kGolden[3].in);  // S1M
    else
      enter(false, 2, kS2);
    type(c.field, QString::fromLatin1(c.value));
    refused(c.message, c.field);
  }
  EXPECT_EQ(testkit::undeclaredFields(w), QStringList());
}

}  // namespace

namespace {

// Every field of the worked shoes with two axial plates and a web plate (all
// fourteen fields shown) typed at a tenth, ten and a thousand times its
// worked value: where no real shoe lies the slip is refused naming the
// field, before any relation between fields blames another.
TEST_F(ShoeWindow, SlipsOfTheWorkedShoesAreRefusedWhereNoRealShoeLies) {
  using namespace testkit;
  const SlipRow rows[] = {
      {"pipeod", kTenth, "1.3 in.: NPS 1; no shoe under a pipe of 127.5 in."},
      {"Pipewt", kTenth | kTenTimes, "0.04 in. tube wall; 4.06 in. heavy wall; 406 in. is more than half the OD"},
      {"Insulthk", kTenth, "13 mm; no insulation of 1.3 m"},
      {"Shoelen", kNowhere, "shoes 4 to 48 in. (100 to 1,200 mm) long"},
      {"Platebw", kNowhere, "base plates 3 to 24 in. (75 to 600 mm) wide"},
      {"Shoeht", kNowhere, "heights 2 to 24 in. (50 to 600 mm)"},
      {"Pltthk", kNowhere, "plates 3/16 in. to 40 mm"},
      {"Pltwdth", kTenth, "0.8 in. (20 mm) between the plates on a small pipe; 80 in. misses the pipe"},
      {"pltpw", kNowhere, "plates 3/16 in. to 40 mm"},
      {"Pltk", kNowhere, "metals from titanium (6.7 W/m.K) to copper (401)"},
      {"plth1", kTenth, "0.28 W/m2.K: a well-insulated shoe (0 passes none); none passes 28 in insulation"},
      {"pltho", kTenth | kTenTimes, "1.7 W/m2.K: still air under a plate facing down; 170: a gale"},
      {"Pipetemp", kTenth, "75 F, 40 C; no metallic pipe at 7,500 F or 3,989 C"},
      {"Ambtemp", kTenth, "9 F, 3 C; no ambient air at 900 F or 322 C"},
  };
  const Golden& eng = kGolden[2];  // S3
  const Golden& si = kGolden[4];   // S3M
  {
    const testkit::SlipCase slips{w, false, [&] { enter(eng.si, eng.type, eng.in); }, [this] { click(w->Command2); }};
    testkit::checkSlips(slips, rows);
  }
  {
    const testkit::SlipCase slips{w, true, [&] { enter(si.si, si.type, si.in); }, [this] { click(w->Command2); }};
    testkit::checkSlips(slips, rows);
  }
}

// The real shoes the tightened bands still take: NPS 96 and NPS 1/2, the
// shortest and longest shoes, the thinnest and thickest plates, titanium and
// copper plates, no convection in the insulation, the coldest and hottest
// ambient air, cryogenic and 815 C pipe.
TEST_F(ShoeWindow, RealExtremesOfTheShoeAreTaken) {
  struct Extreme {
    bool si;
    const char* field;
    const char* value;
  };
  const Extreme extremes[] = {
      {false, "pipeod", "96"},   {false, "pipeod", "0.84"},  {true, "Shoelen", "50"},     {true, "Shoelen", "1200"},
      {true, "Platebw", "600"},  {false, "Shoeht", "24"},    {true, "Insulthk", "300"},   {true, "Pltthk", "4.8"},
      {false, "Pltthk", "1.5"},  {true, "Pltk", "6.7"},      {true, "Pltk", "401"},       {false, "Pltk", "3.9"},
      {false, "Pltk", "231.7"},  {true, "plth1", "0"},       {true, "plth1", "3"},        {true, "Ambtemp", "-89"},
      {true, "Ambtemp", "70"},   {false, "Ambtemp", "-128"}, {false, "Ambtemp", "158"},   {true, "Pipetemp", "-196"},
      {true, "Pipetemp", "815"}, {false, "Pipetemp", "-452"}, {false, "Pipetemp", "1500"},
  };
  for (const Extreme& x : extremes) {
    SCOPED_TRACE(std::string(x.field) + " " + x.value);
    click(x.si ? w->Optsi : w->Opteng);
    type(x.field, QString::fromLatin1(x.value));
    const auto refused = kit::checkFieldRange(field(x.field), x.si);
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
}

}  // namespace
