// The acoustic fatigue windows through real input: the golden case typed in
// and executed, the refused inputs, the clearing of results on every change,
// the recommendations and help windows, closing.
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <cmath>
#include <vector>

#include "acoustic_window_fixture.h"
#include "kit/ui/accessible.h"
#include "kit/ui/fieldranges.h"
#include "kit/ui/picturebox.h"
#include "modules/acoustic/acousticcalc.h"
#include "modules/acoustic/acousticchartcalc.h"
#include "pressduringwait.h"
#include "sliptable.h"

namespace {

TEST_F(AcousticWindow, OpensWithEveryInputZeroAndNoResults) {
  open();
  for (const char* f : {"P1", "P2", "T1", "T2", "W", "m", "kc", "d1", "d2", "D3", "D4", "D5", "L1", "L2", "L3", "L4",
                        "L5"})
    EXPECT_EQ(text(f), "0") << f;
  EXPECT_EQ(text("titl1"), "Project:");
  EXPECT_EQ(text("titl2"), "Description:");
  EXPECT_EQ(lbl("filename"), "");
  EXPECT_EQ(lbl("sspl0"), "0");
  EXPECT_EQ(lbl("d1c"), "0");
  EXPECT_TRUE(w->Optcon->value());
  EXPECT_FALSE(shown("Comrec"));
  EXPECT_FALSE(printable());
  EXPECT_TRUE(w->marks().points.isEmpty());
  EXPECT_EQ(w->windowTitle(), " Acoustic Fatigue Prediction - Input");
  EXPECT_EQ(field("P1")->accessibleName(), "Upstream       P1");
  EXPECT_EQ(field("L3")->accessibleName(), "3 Element Length");
  // Every diameter is a bore, and its prompt says so.
  EXPECT_EQ(field("D4")->accessibleName(), "4 Pipe Bore (inside dia.)");
  EXPECT_EQ(field("d1")->accessibleName(), "Bore (inside dia.) at source (mm) D1");
  // EXECUTE at once: equal temperatures are taken, equal pressures are not.
  press("Command1");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Fatal Error - Downstream P2: the downstream pressure P2 must be below the upstream pressure P1 (the "
            "sound power takes (P1 - P2) / P1).");
  EXPECT_EQ(testkit::messages()[0].title, "Help");
  EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
  EXPECT_EQ(focused(), "P2");
}

TEST_F(AcousticWindow, GoldenCaseFromTypedInputsToShownCaptionsPictures) {
  open();
  enter(golden());
  choose("Optnon");
  press("Command1");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("sspl0"), "175.52");
  EXPECT_EQ(lbl("m0"), "0.113");
  EXPECT_EQ(lbl("d1c"), "200");
  EXPECT_EQ(lbl("Label17"), "SP Limit Exceeded");
  EXPECT_TRUE(printable());
  ASSERT_TRUE(shown("Comrec"));
  EXPECT_EQ(w->marks().points.size(), 4);
  testkit::savePng(w, QStringLiteral("acoustic_input_golden"));

  press("Comrec");
  Acousticfatigue2* t = table();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isVisible());
  const char* want[6][7] = {
      {"175.52", "3.02", "Action B", "10.10", "48.0", "0.113", "318.2"},
      {"172.52", ".02", "Action A", "10.00", "427.6", "1.023", "313.4"},
      {"168.52", "0.0", "None", "0.0", "190.0", "0.455", "313.4"},
      {"162.52", "0.0", "None", "0.0", "106.9", "0.256", "313.4"},
      {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
      {"0.0", "0.0", "0.0", "0.0", "0.0", "0.0", "0.0"},
  };
  static const char* const stems[] = {"spl", "overdb", "act", "ds", "m", "ms", "ml"};
  for (int k = 0; k < 6; ++k)
    for (int c = 0; c < 7; ++c) EXPECT_EQ(cell(QString::fromLatin1(stems[c]) + QString::number(k)), want[k][c]);
  EXPECT_EQ(t->Label15->text(), "Sound power level EXCEEDED");
  // Section 1 carries the gas at 6 bar abs faster than sound: the flow
  // chokes there, said beside that row and heard as it shows.
  EXPECT_EQ(t->Label14->text(), "Fluid velocity limit EXCEEDED");
  for (int k = 0; k < 6; ++k) {
    const QLabel* note = kit::control<QLabel>(t, QStringLiteral("choke%1").arg(k));
    EXPECT_EQ(note->text(), k == 1 ? "Chokes at this bore" : "") << k;
    EXPECT_EQ(kit::heardName(note), k == 1 ? "Chokes at this bore" : "") << k;
  }
  EXPECT_EQ(kit::heardName(kit::control<QLabel>(t, "Label2")), "Source to Point 1");
  // A Mach number is heard without a unit (the velocity limit's "M/S" beside
  // it was heard as its); a velocity with its own.
  for (int k = 0; k <= 3; ++k) {
    const QLabel* mach = kit::control<QLabel>(t, QStringLiteral("ms%1").arg(k));
    EXPECT_EQ(kit::heardName(mach), QStringLiteral("%1 Mach No. %2").arg(QLatin1String(acoustic::kRowCaptions[k]),
                                                                          mach->text()));
  }
  EXPECT_EQ(kit::heardName(kit::control<QLabel>(t, "m1")), "Source to Point 1 Velocity 427.6 m/s over velocity limit");
  EXPECT_EQ(kit::heardName(kit::control<QLabel>(t, "ml1")), "Source to Point 1 Velocity Limit 313.4 M/S exceeded");
  EXPECT_EQ(kit::heardName(w->m0), "Mach Speed at Source m 0.113");
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(t, "m1")), kit::kRed);
  EXPECT_TRUE(t->Frame1->isVisible());
  EXPECT_FALSE(t->Frame2->isVisible());
  EXPECT_TRUE(t->Frame3->isVisible());
  EXPECT_FALSE(t->Label27->isVisible());
  EXPECT_EQ(t->overmach->text(), "yes");
  testkit::savePng(t, QStringLiteral("acoustic_table_golden"));

  // Return, then RESULTS TABLE: the same figures.
  testkit::click(t->Command1);
  EXPECT_FALSE(t->isVisible());
  press("Comrec");
  EXPECT_TRUE(table()->isVisible());
  EXPECT_EQ(cell("spl2"), "168.52");
  testkit::expectHeardAndLegible();
}

// A screen reader running before Execute is told the sound power limit
// exceeded on the chart at each Execute; the results table opened says its
// verdicts and the choke note with its row, and an Execute with it open says
// them all again, the ones in red first; a change that clears the results
// says nothing.
TEST_F(AcousticWindow, VerdictsAreSaidAtEachExecuteAndAsTheTableOpens) {
  const QString sp = QStringLiteral("SP Limit Exceeded");
  const QStringList table{QStringLiteral("Sound power level EXCEEDED"), QStringLiteral("Fluid velocity limit EXCEEDED"),
                          QStringLiteral("Source to Point 1 Chokes at this bore")};
  open();
  enter(golden());
  choose("Optnon");
  testkit::ScreenReader reader(w);
  testkit::expectToldAtEachRun(reader, [this] { press("Command1"); }, {sp});
  press("Comrec");
  EXPECT_EQ(reader.told(), QStringList{table.join(QLatin1Char(' '))});
  testkit::expectToldAtEachRun(reader, [this] { press("Command1"); }, QStringList{sp} + table);
  type("L1", "11");
  EXPECT_TRUE(reader.told().isEmpty());
}

// The cases of the letdown typed in and executed, each against its hand
// value (hand/choke.py): the sound power, the Mach numbers as computed,
// the choke note beside exactly the rows whose gas reaches Mach 1; a flow
// the source bore cannot pass refused naming W, with the cursor in it.
TEST_F(AcousticWindow, ChokingDesignsAreShownWithTheirNotesAndOnlyImpossibleFlowsRefused) {
  struct C {
    const char* name;
    Fields fields;
    const char* sspl0;
    std::vector<const char*> mach;  // ms0, ms1, ...
    const char* chokes;             // rows with the note
    const char* refused;            // the message, or nullptr
  };
  const Fields worked{{"P1", "120"}, {"P2", "10"}, {"T1", "100"}, {"T2", "80"}, {"W", "80"}, {"m", "18"},
                      {"kc", "1.3"}, {"d1", "150"}, {"L1", "5"},  {"d2", "250"}, {"L2", "50"}, {"D3", "300"},
                      {"L3", "30"}};
  auto plus = [](Fields f, const Fields& more) {
    f.insert(f.end(), more.begin(), more.end());
    return f;
  };
  const Fields recycle{{"P1", "60"}, {"P2", "50"}, {"T1", "40"}, {"T2", "35"}, {"W", "85"},
                       {"m", "19"},  {"kc", "1.27"}, {"d1", "100"}, {"L1", "10"}};
  const Fields blowdown{{"P1", "100"}, {"P2", "1"},   {"T1", "40"}, {"T2", "40"}, {"W", "34.5"},
                        {"m", "19"},   {"kc", "1.27"}, {"d1", "50"}, {"L1", "5"}};
  const C cases[] = {
      {"worked case", worked, "178.60", {"0.250", "1.458", "0.525", "0.364"}, "1", nullptr},
      {"worked case, T2 = T1", plus(worked, {{"T2", "100"}}), "178.60", {"0.250", "1.499", "0.539", "0.375"}, "1",
       nullptr},
      {"relief valve at full capacity", plus(worked, {{"P1", "20"}, {"P2", "0.5"}, {"W", "19"}}), "167.08",
       {"0.342", "2.539", "0.914", "0.635"}, "1", nullptr},
      {"compressor recycle, not choking", recycle, "151.28", {"1.057", "0.691"}, "", nullptr},
      // Mach 1.037 at Pc and T1, but 34.5 kg/s is below the 35.45 the bore
      // passes choked (Mach .973 at T*): no note on the source row.
      {"50 mm full-bore blow-down", blowdown, "171.30", {"1.037", "28.858"}, "1", nullptr},
      {"50 mm at the most its bore passes", plus(blowdown, {{"W", "35.45"}}), "171.54", {"1.065", "29.652"}, "1",
       nullptr},
      {"50 mm past its bore", plus(blowdown, {{"W", "35.46"}}), "0", {}, "",
       "Fatal Error - Flowrate (kg /s) W: 35.46 kg/s cannot flow from P1 through a source bore (inside diameter) of "
       "50 mm: fully open and choked, it passes at most 35.45 kg/s of this gas. Check the flow rate, P1 and D1, the "
       "bore of the source pipe (not its nominal size)."},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    enter(c.fields);
    testkit::resetMessages();
    press("Command1");
    EXPECT_EQ(lbl("sspl0"), c.sspl0);
    if (c.refused) {
      ASSERT_EQ(testkit::messages().size(), 1u);
      EXPECT_EQ(testkit::messages()[0].text, c.refused);
      EXPECT_EQ(testkit::messages()[0].icon, kit::MsgIcon::Critical);
      EXPECT_EQ(focused(), "W");
      EXPECT_FALSE(shown("Comrec"));
      EXPECT_FALSE(printable());
      EXPECT_TRUE(w->marks().points.isEmpty());
    } else {
      EXPECT_TRUE(testkit::messages().empty());
      EXPECT_EQ(lbl("m0"), c.mach[0]);
      press("Comrec");
      std::string chokes;
      for (int k = 0; k < 6; ++k) {
        if (size_t(k) < c.mach.size()) EXPECT_EQ(cell(QStringLiteral("ms%1").arg(k)), c.mach[k]) << k;
        const QLabel* note = kit::control<QLabel>(table(), QStringLiteral("choke%1").arg(k));
        if (!note->text().isEmpty() && note->isVisible()) chokes += char('0' + k);
      }
      EXPECT_EQ(chokes, c.chokes);
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// The recycle: its source row passes Mach 1 at the critical pressure it
// never has (P2 above it), shown red and over its limit, with no choke
// note on screen, heard or in print (the report test prints it).
TEST_F(AcousticWindow, ANonChokingValveSaysNothingOfChokingPictures) {
  open();
  enter({{"P1", "60"}, {"P2", "50"}, {"T1", "40"}, {"T2", "35"}, {"W", "85"}, {"m", "19"}, {"kc", "1.27"},
         {"d1", "100"}, {"L1", "10"}});
  testkit::ScreenReader reader(w);
  press("Command1");
  press("Comrec");
  Acousticfatigue2* t = table();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(cell("ms0"), "1.057");
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(t, "m0")), kit::kRed);
  const QStringList told = reader.told();
  EXPECT_EQ(told, QStringList{"Sound power limits are complied with. Fluid velocity limit EXCEEDED"});
  for (int k = 0; k < 6; ++k) EXPECT_EQ(cell(QStringLiteral("choke%1").arg(k)), "") << k;
  testkit::savePng(t, QStringLiteral("acoustic_table_recycle"));
}

// A full-bore blow-down of 50 mm: the source row's Mach 1.037 at the
// critical pressure and T1 and the section after it are red, with the
// re-design; the section chokes, the source bore does not (it passes 34.5
// kg/s below its choked 35.45, the refusal's limit).
TEST_F(AcousticWindow, FastFlowShowsTheRedesignInRedPictures) {
  open();
  enter({{"P1", "100"}, {"P2", "1"}, {"T1", "40"}, {"T2", "40"}, {"W", "34.5"}, {"m", "19"}, {"kc", "1.27"},
         {"d1", "50"}, {"L1", "5"}});
  testkit::ScreenReader reader(w);
  press("Command1");
  press("Comrec");
  Acousticfatigue2* t = table();
  EXPECT_EQ(cell("m0"), "432.5");
  EXPECT_EQ(cell("ms0"), "1.037");
  EXPECT_EQ(cell("m1"), "12038.4");
  EXPECT_EQ(cell("choke0"), "");
  EXPECT_EQ(cell("choke1"), "Chokes at this bore");
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(t, "m0")), kit::kRed);
  EXPECT_EQ(testkit::lettersSaid(kit::control<QLabel>(t, "m2")), kit::kBlack);
  EXPECT_TRUE(t->Frame3->isVisible());
  EXPECT_FALSE(t->Label27->isVisible());
  EXPECT_EQ(t->overmach->text(), "yes");
  EXPECT_EQ(t->Label14->text(), "Fluid velocity limit EXCEEDED");
  // Each note is said with its row as the table opens.
  EXPECT_EQ(reader.told(), QStringList{"Sound power limits are complied with. Fluid velocity limit EXCEEDED Source "
                                       "to Point 1 Chokes at this bore"});
  testkit::savePng(t, QStringLiteral("acoustic_table_fast"));
  testkit::expectHeardAndLegible();
}

// The golden design with a 200 m second section: its end and the third
// point fall below 145 dB, and the line of the design runs to the foot of the
// chart and stops there, clear of the diameter labels under it; the column of
// section numbers says what it is.
TEST_F(AcousticWindow, TheDesignLineStaysInsideTheChartPictures) {
  open();
  enter(golden());
  type("L2", "200");
  choose("Optnon");
  press("Command1");
  ASSERT_TRUE(testkit::messages().empty());
  const acoustic::Chart& chart = acoustic::dograph();
  const QRectF plot = chart.plotArea();
  ASSERT_GT(w->marks().points.back().y, plot.bottom());  // below 145 dB: off the scale
  const QImage picture = w->graph1->grab().toImage();
  const double px = picture.width() / chart.width, py = picture.height() / chart.height;
  const auto design = [](QRgb c) {  // the marks' magenta and purple
    return qGreen(c) < 0x40 && qRed(c) > 0xA0 && qBlue(c) > 0xA0;
  };
  int inside = 0, outside = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      if (!design(picture.pixel(x, y))) continue;
      const bool in = x >= plot.left() * px - 1 && x <= plot.right() * px + 1 && y >= plot.top() * py - 1 &&
                      y <= plot.bottom() * py + 1;
      (in ? inside : outside)++;
    }
  EXPECT_GT(inside, 0);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(kit::heardText(kit::control<QLabel>(w, "Label14")), "Section");
  testkit::savePng(w, QStringLiteral("acoustic_input_below_chart"));
}

// A velocity 0.004 m/s over its limit and an excess of 0.003 dB over the
// sound power limit (hand/choke.py) show the digits that make the failure
// visible, whole in their cells.
TEST_F(AcousticWindow, AFailureShowsTheDigitsThatSetItApartPictures) {
  open();
  enter(golden());
  choose("Optnon");
  type("W", "43.97921967");
  press("Command1");
  press("Comrec");
  EXPECT_EQ(cell("m1"), "313.423");
  EXPECT_EQ(cell("ml1"), "313.419");
  EXPECT_EQ(kit::heardName(kit::control<QLabel>(table(), "ml1")),
            "Source to Point 1 Velocity Limit 313.419 M/S exceeded");
  testkit::savePng(table(), QStringLiteral("acoustic_table_apart_velocity"));
  testkit::expectHeardAndLegible();
  type("W", "42.39177655");
  press("Command1");
  press("Comrec");
  EXPECT_EQ(cell("overdb0"), ".003");
  EXPECT_EQ(cell("act0"), "Action A");
  testkit::savePng(table(), QStringLiteral("acoustic_table_apart_level"));
  testkit::expectHeardAndLegible();
}

// The flow, typed in full, at which the golden case's section 1 velocity
// passes its limit by `excess` m/s, or by the least any flow can (0): the
// velocity is W / (rho A), the flow found on the calculation.
QString flowPast(double excess) {
  const auto row1 = [](double W) {
    const QString w = QString::number(W, 'g', 17);
    const acoustic::Entry e{"100", "5", "60", "50", w, "20", "1.3", "200", "300", "400", "0", "0",
                            "10",  "20", "40", "0", "0"};
    return acoustic::execute(e, false).rows[1];
  };
  const auto past = [&](double W) {
    const acoustic::Row r = row1(W);
    return r.fast && r.velocity > r.vellimit + excess;
  };
  const acoustic::Row near = row1(43.97921967);
  double W = 43.97921967 * (near.vellimit + excess) / near.velocity;
  for (int k = 0; k < 1000 && !past(W); ++k) W = std::nextafter(W, 1e300);
  for (int k = 0; k < 1000 && past(std::nextafter(W, 0.0)); ++k) W = std::nextafter(W, 0.0);
  EXPECT_TRUE(past(W));
  const acoustic::Row r = row1(W);
  EXPECT_LT(r.velocity - r.vellimit, excess + 1e-9);
  return QString::number(W, 'g', 17);
}

// Section 1's velocity past its limit by the least a flow can and by 7e-6
// m/s: it reads one unit of the last decimal its cell holds past the limit
// (never "313.4" beside "313.4", never digits cut off), heard so.
TEST_F(AcousticWindow, AVelocityAHairOverItsLimitReadsOverIt) {
  open();
  enter(golden());
  choose("Optnon");
  for (double excess : {0.0, 7e-6}) {
    SCOPED_TRACE(excess);
    type("W", flowPast(excess));
    press("Command1");
    EXPECT_TRUE(testkit::messages().empty());
    press("Comrec");
    EXPECT_EQ(cell("m1"), "313.420");
    EXPECT_EQ(cell("ml1"), "313.419");
    EXPECT_EQ(kit::heardName(kit::control<QLabel>(table(), "ml1")),
              "Source to Point 1 Velocity Limit 313.419 M/S exceeded");
    EXPECT_EQ(testkit::cutOffLabels(table()), QStringList());
  }
}

// A flare header section above the chart: refused saying why and what to do.
TEST_F(AcousticWindow, APipeAboveTheChartIsRefusedWithWhyAndWhatToDo) {
  open();
  enter(golden());
  type("D3", "1050");
  testkit::resetMessages();
  press("Command1");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text,
            "Fatal Error - 3 Pipe Bore (inside dia.): the bore (inside diameter) is above 920 mm, where the "
            "design-limit chart of this screening ends. Larger pipe has a lower sound power limit than the chart "
            "gives, so entering 920 mm would not be conservative: assess pipe above 920 mm by another method.");
  EXPECT_EQ(focused(), "D3");
}

// Each refusal of the check table through the window: message and focus;
// nothing calculated.
TEST_F(AcousticWindow, RefusedInputsSayWhyAndFocusTheField) {
  struct C {
    const char* field;
    const char* text;
    const char* message;
    const char* focus;
  };
  const C cases[] = {
      {"T2", "60.5",
       "Fatal Error - Downstream T2: the downstream temperature T2 must not be above the upstream temperature T1.",
       "T2"},
      {"P2", "100.0",
       "Fatal Error - Downstream P2: the downstream pressure P2 must be below the upstream pressure P1 (the sound "
       "power takes (P1 - P2) / P1).",
       "P2"},
      // Of the two fields weighed against each other, the one typed last is
      // named, once each is within its band.
      {"T1", "1e-300",
       "Fatal Error - Upstream T1: the downstream temperature T2 must not be above the upstream temperature T1.",
       "T1"},
      {"P1", "1e-300",
       "Fatal Error - Upstream P1: the downstream pressure P2 must be below the upstream pressure P1 (the sound "
       "power takes (P1 - P2) / P1).",
       "P1"},
      {"P1", "0",
       "Fatal Error - Upstream P1: the downstream pressure P2 must be below the upstream pressure P1 (the sound "
       "power takes (P1 - P2) / P1).",
       "P1"},
      {"P1", "-100", "Fatal Error - Upstream P1: value out of range (-1.01325 <= value <= 10000 bar).", "P1"},
      {"D3", "49.9",
       "Fatal Error - 3 Pipe Bore (inside dia.): the bore (inside diameter) is below the design limit table, which "
       "starts at 50 mm (enter 0 for no section).",
       "D3"},
      // A 1-1/2 in. relief outlet: the source has no "no section".
      {"d1", "40",
       "Fatal Error - Bore (inside dia.) at source (mm) D1: the bore (inside diameter) is below 50 mm: the screening "
       "starts at 50 mm, where its design limit table starts.",
       "d1"},
      {"d2", "920.1",
       "Fatal Error - 2 Pipe Bore (inside dia.): the bore (inside diameter) is above 920 mm, where the design-limit "
       "chart of this screening ends. Larger pipe has a lower sound power limit than the chart gives, so entering "
       "920 mm would not be conservative: assess pipe above 920 mm by another method.",
       "d2"},
      {"W", "0", "Fatal Error - Flowrate (kg /s) W: enter a value greater than 0.", "W"},
      {"kc", "1", "Fatal Error - Ratio Cp / Cv kc: Cp/Cv of a gas is greater than 1.", "kc"},
      {"L1", "", "Fatal Error - 1 Element Length: enter a value greater than 0.", "L1"},
      // A length's minus sign is refused at its key (the key-refusal tests).
      // The downstream gas needs a temperature and a pressure it can exist at.
      {"T2", "-273.15",
       "Fatal Error - Downstream T2: the formulas take the absolute temperature, which must be above absolute zero "
       "(-273.15 deg C).",
       "T2"},
      {"P2", "-1", "Fatal Error - Downstream P2: the downstream gas needs a pressure above full vacuum (-1 bar G).",
       "P2"},
      // Each field's band: a molecular weight or flow near 0 gave thousands
      // of dB.
      {"m", "0.000001", "Fatal Error - Mol. weight m: value out of range (2 <= value <= 1000).", "m"},
      {"W", "0.0000000001", "Fatal Error - Flowrate (kg /s) W: value out of range (1e-06 <= value <= 2000 kg/s).",
       "W"},
      {"P1", "20000", "Fatal Error - Upstream P1: value out of range (-1.01325 <= value <= 10000 bar).", "P1"},
      {"kc", "1.9", "Fatal Error - Ratio Cp / Cv kc: value out of range (1 < value <= 1.7).", "kc"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.field);
    open();
    enter(golden());
    type(c.field, QString::fromLatin1(c.text));
    testkit::resetMessages();
    press("Command1");
    ASSERT_EQ(testkit::messages().size(), 1u);
    EXPECT_EQ(testkit::messages()[0].text, c.message);
    EXPECT_EQ(focused(), c.focus);
    EXPECT_FALSE(shown("Comrec"));
    EXPECT_FALSE(printable());
    EXPECT_EQ(lbl("sspl0"), "0");
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A flow more than the source bore passes from P1 names the one of the
// flow, the bore and P1 typed last, the cursor in it: the slip is most
// likely in the value just typed (a bore of 50 mm typed for 500).
TEST_F(AcousticWindow, AFlowPastTheBoreNamesTheFieldTypedLast) {
  const Fields blowdown{{"P1", "100"}, {"P2", "1"},   {"T1", "40"}, {"T2", "40"}, {"W", "35.46"},
                        {"m", "19"},   {"kc", "1.27"}, {"d1", "50"}, {"L1", "5"}};
  const QString reason = QStringLiteral(
      ": 35.46 kg/s cannot flow from P1 through a source bore (inside diameter) of 50 mm: fully open and choked, it "
      "passes at most 35.45 kg/s of this gas. Check the flow rate, P1 and D1, the bore of the source pipe (not its "
      "nominal size).");
  const struct {
    const char* last;  // typed again after the case
    const char* named;
  } cases[] = {
      {"W", "Flowrate (kg /s) W"},
      {"d1", "Bore (inside dia.) at source (mm) D1"},
      {"P1", "Upstream P1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.last);
    open();
    enter(blowdown);
    for (const auto& [f, v] : blowdown)
      if (QLatin1String(f) == QLatin1String(c.last)) type(f, QString::fromLatin1(v));
    testkit::activate(w);
    EXPECT_EQ(testkit::expectRefusalFocus(kit::control<QPushButton>(w, "Command1"), field(c.last)),
              QStringLiteral("Fatal Error - ") + QLatin1String(c.named) + reason);
    EXPECT_FALSE(shown("Comrec"));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A refusal of a clicked Execute opens holding the focus, so a screen reader
// reads it whole, and puts the cursor in the field once answered: its own
// check's and its band's.
TEST_F(AcousticWindow, RefusalHoldsTheFocusThenTheFieldHasIt) {
  for (const auto& [f, typed] : {std::pair{"T2", "60.5"}, std::pair{"m", "0.000001"}}) {
    SCOPED_TRACE(f);
    open();
    enter(golden());
    type(f, QString::fromLatin1(typed));
    testkit::activate(w);
    const QString box = testkit::expectRefusalFocus(kit::control<QPushButton>(w, "Command1"), field(f));
    EXPECT_TRUE(box.startsWith(QStringLiteral("Fatal Error - "))) << box.toStdString();
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// An isothermal letdown (T2 = T1, typed alike) is calculated: T2 only sets
// the downstream gas (tests/modules/acoustic/hand/downstream.py, "golden
// isothermal"), section 1 at Mach 1.039 choking. A refused re-run then
// leaves no result of the earlier inputs, the Mach speed at the source with
// the rest.
TEST_F(AcousticWindow, EqualTemperaturesRunAndARefusedRerunClearsEveryResult) {
  open();
  enter(golden());
  type("T2", "60");
  choose("Optnon");
  press("Command1");
  EXPECT_TRUE(testkit::messages().empty());
  EXPECT_EQ(lbl("m0"), "0.113");
  press("Comrec");
  const std::pair<const char*, const char*> rows[] = {{"m1", "440.8"}, {"ms1", "1.039"}, {"m2", "195.9"},
                                                      {"ms2", "0.462"}, {"m3", "110.2"}, {"ml3", "318.2"},
                                                      {"choke1", "Chokes at this bore"}, {"choke2", ""}};
  for (const auto& [name, want] : rows) EXPECT_EQ(cell(QString::fromLatin1(name)), want) << name;

  testkit::resetMessages();
  type("T2", "70");
  press("Command1");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(focused(), "T2");
  EXPECT_EQ(lbl("m0"), "0");
  EXPECT_EQ(lbl("sspl0"), "0");
  EXPECT_FALSE(shown("Comrec"));
  EXPECT_FALSE(printable());
}

TEST_F(AcousticWindow, LettersAreRefusedAtTheirKey) {
  open();
  enter(golden());
  press("Command1");
  ASSERT_TRUE(shown("Comrec"));
  testkit::resetMessages();
  type("W", "12a");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text, "Invalid Data Entry - Flowrate (kg /s) W (1e-06 <= value <= 2000 kg/s).");
  EXPECT_EQ(text("W"), "12");
  EXPECT_FALSE(shown("Comrec"));
  EXPECT_TRUE(w->marks().points.isEmpty());
  testkit::resetMessages();
  type("L2", "1e");
  type("L3", ".");
  EXPECT_TRUE(testkit::messages().empty());
}

// Any change of an input or of the service throws the results away.
TEST_F(AcousticWindow, EveryChangeClearsTheResults) {
  for (const char* change : {"field", "service", "clear"}) {
    SCOPED_TRACE(change);
    open();
    enter(golden());
    press("Command1");
    press("Comrec");
    ASSERT_NE(table(), nullptr);
    if (QByteArray(change) == "field") type("T2", "51");
    if (QByteArray(change) == "service") choose("Optnon");
    if (QByteArray(change) == "clear") press("Command2");
    testkit::flushDeletes();
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(shown("Comrec"));
    EXPECT_FALSE(printable());
    EXPECT_EQ(lbl("sspl0"), "0");
    EXPECT_EQ(lbl("d1c"), "0");
    EXPECT_EQ(lbl("Label17"), "");
    EXPECT_TRUE(w->marks().points.isEmpty());
    if (QByteArray(change) == "clear") {
      EXPECT_EQ(text("P1"), "0");
      EXPECT_EQ(text("titl1"), "Project:");
    }
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A second run with fewer sections leaves no trace of the first.
TEST_F(AcousticWindow, FewerSectionsRewriteEveryCell) {
  open();
  enter(golden());
  press("Command1");
  type("L2", "0");
  press("Command1");
  press("Comrec");
  EXPECT_EQ(cell("spl2"), "0.0");
  EXPECT_EQ(cell("m3"), "0.0");
  EXPECT_EQ(w->marks().points.size(), 2);
}

TEST_F(AcousticWindow, HelpShowsBesideTheWindowAndClosingTakesCompanionsPictures) {
  open();
  press("Command5");
  auto* h = kit::Forms::find<acfathelp>();
  ASSERT_NE(h, nullptr);
  EXPECT_TRUE(h->isVisible());
  EXPECT_NEAR(h->leftTwips(), w->leftTwips() + 2500, 30);
  EXPECT_NEAR(h->topTwips(), w->topTwips() + 1500, 30);
  testkit::savePng(h, QStringLiteral("acoustic_help"));
  testkit::click(h->Command1);
  EXPECT_FALSE(h->isVisible());
  enter(golden());
  press("Command1");
  press("Comrec");
  testkit::resetMessages();
  w->close();
  testkit::flushDeletes();
  EXPECT_TRUE(testkit::messages().empty());  // no question
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Acousticfatigue")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("Acousticfatigue2")));
  EXPECT_FALSE(kit::Forms::isLoaded(QStringLiteral("acfathelp")));
}

// No input a user can type ends in Inf or NaN on the screen.
TEST_F(AcousticWindow, ExtremeInputsEndInAMessageOrFiniteCaptions) {
  for (const char* f : {"P1", "T1", "W", "m", "kc", "L1"}) {
    for (const char* v : {"1e308", "1e-300"}) {
      SCOPED_TRACE(std::string(f) + "=" + v);
      open();
      enter(golden());
      type(f, QString::fromLatin1(v));
      testkit::resetMessages();
      press("Command1");
      if (testkit::messages().empty()) {
        press("Comrec");
        for (QLabel* l : table()->findChildren<QLabel*>()) {
          EXPECT_FALSE(l->text().contains(QLatin1String("inf"), Qt::CaseInsensitive)) << l->objectName().toStdString();
          EXPECT_FALSE(l->text().contains(QLatin1String("nan"), Qt::CaseInsensitive)) << l->objectName().toStdString();
        }
        for (const char* l : {"sspl0", "m0"}) EXPECT_FALSE(lbl(l).contains(QLatin1String("inf")));
      }
      kit::Forms::unload(w);
      testkit::flushDeletes();
    }
  }
}

}  // namespace

namespace {

// Every numeric field of the golden case typed at a tenth, ten and a
// thousand times its worked value: where no real letdown lies the slip is
// refused naming the field; where one does, the field's band takes it.
TEST_F(AcousticWindow, SlipsOfTheWorkedCaseAreRefusedWhereNoRealDesignLies) {
  using namespace testkit;
  open();
  const SlipRow rows[] = {
      {"P1", kTenth | kTenTimes, "10 bar; 1,000 bar: hydrogen refuelling and LDPE vents"},
      {"P2", kTenth | kTenTimes, "0.5 and 50 bar; 5,000 bar is above P1"},
      {"T1", kTenth | kTenTimes, "6 C; 600 C: steam turbine bypass"},
      {"T2", kTenth, "5 C; 500 C is above T1"},
      {"W", kTenth | kTenTimes,
       "6 kg/s; 600 kg/s: the largest blow-down loads (past the 569 kg/s this 200 mm bore passes: refused as such); "
       "no device passes 60 t/s"},
      {"m", kTenth | kTenTimes, "2: hydrogen (2.016) typed rounded; 200: heavy vapour"},
      {"kc", kNowhere, "k = cp/cv above 1, at most 5/3"},
      {"d1", kNowhere, "the design-limit table runs from 50 to 920 mm"},
      {"d2", kNowhere, "the design-limit table runs from 50 to 920 mm"},
      {"D3", kNowhere, "the design-limit table runs from 50 to 920 mm"},
      {"L1", kTenth | kTenTimes, "1 m; 100 m"},
      {"L2", kTenth | kTenTimes, "2 m; 200 m"},
      {"L3", kTenth | kTenTimes, "4 m; 400 m of flare header"},
  };
  checkSlips({w, true,
              [this] {
                enter(golden());
                choose("Optnon");
              },
              [this] { press("Command1"); }},
             rows);
}

// The real letdowns the tightened bands still take: liquid nitrogen and
// LNG boil-off and 815 C gas, an instrument vent and the largest
// blow-down loads, hydrogen.
TEST_F(AcousticWindow, RealExtremesOfTheLetdownAreTaken) {
  open();
  const std::pair<const char*, const char*> extremes[] = {
      {"T1", "-162"}, {"T1", "815"}, {"T2", "-196"}, {"W", "0.0001"}, {"W", "555"}, {"m", "2.016"}};
  for (const auto& [name, value] : extremes) {
    SCOPED_TRACE(std::string(name) + " " + value);
    type(name, QString::fromLatin1(value));
    const auto refused = kit::checkFieldRange(field(name), true);
    EXPECT_FALSE(refused.has_value()) << refused->message.toStdString();
  }
  // 60 kg/s typed a thousand times over: refused naming the field, with its band.
  enter(golden());
  type("W", QStringLiteral("60000"));
  press("Command1");
  ASSERT_EQ(testkit::messages().size(), 1u);
  EXPECT_EQ(testkit::messages()[0].text.toStdString(),
            "Fatal Error - Flowrate (kg /s) W: value out of range (1e-06 <= value <= 2000 kg/s).");
  EXPECT_EQ(focused(), "W");
}

}  // namespace
