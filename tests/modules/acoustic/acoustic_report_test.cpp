// The acoustic fatigue report printed to PDF through the print button after
// EXECUTE, read back in print order; the page kept as a PNG.
#include <QDir>
#include <QProcess>
#include <algorithm>
#include <vector>

#include "acoustic_window_fixture.h"
#include "kit/pageprinter.h"

namespace {

using testkit::expectInOrder;

class AcousticReport : public AcousticWindow {
 protected:
  QString print(const char* png) {
    press("Command6");
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    QDir().mkpath(QStringLiteral(KARVELL_PICTURES_DIR));
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"), QStringLiteral("-singlefile"),
                       pdf, QStringLiteral(KARVELL_PICTURES_DIR "/") + QString::fromLatin1(png)});
    return testkit::pdfText(pdf, true);
  }
};

TEST_F(AcousticReport, GoldenPageInOrder) {
  open();
  enter(golden());
  choose("Optnon");
  type("titl1", QStringLiteral("Flare header"));
  press("Command1");
  const QString text = print("acoustic_report_golden");
  // Not saved: no "File Name:" line with nothing after it.
  EXPECT_FALSE(text.contains("File Name:"));
  expectInOrder(text, {
      "ACOUSTIC FATIGUE DUE TO PRESSURE REDUCTION (Carruci and Mueller)",
      "Flare header", "Description:",
      "INPUT DATA:", "NOISE SOURCE INPUT DATA:", "DOWNSTREAM PIPE DATA",
      "Pressure (bar G) Upstream P1 100 Point Length (m) Bore (mm)",
      "Downstream P2 5 1 10 200",
      "Temperature (deg. C) Upstream T1 60 2 20 300",
      "Downstream T2 50 3 40 400",
      "Flowrate (kg/s) W 60 4 0 0",
      "Ratio Cp / Cv kc 1.3 5 0 0",
      "Molecular weight m 20",
      "Pipe Bore (inside dia.) at Source (mm) D1 200",
      "Service is defined as: Intermittent Operation (<12 hours)",
      "CALCULATED RESULTS:",
      "Pipe Section Sound Power Db's Over Recomm. Downstream Velocity Mach No. Velocity",
      "Source 175.52 3.02 Action B 10.1 48 .113 318.2",
      "Source to point 1 172.52 .02 Action A 10 427.6 1.023 313.4 Chokes at this bore",
      "point 1 to point 2 168.52 0 None 0 190 .455 313.4",
      "point 2 to point 3 162.52 0 None 0 106.9 .256 313.4",
      "point 3 to point 4 0 0 0.0 0 0 0 0",
      "point 4 to point 5 0 0 0.0 0 0 0 0",
      "Modify, Action Code A to D:", "Remove or brace all vents, drains etc.",
      "Action Codes A, B and C: Minimum wall thickness recommended is 12.7mm (0.5\")",
      "Action Code D: Minimum wall thickness recommended is 19.1mm (0.75\")",
      "Apply at least to recommended downstream length.",
      "Re-Design required due to excessive fluid velocity",
      "Revise the design with larger pipe size to reduce velocity to within allowed limits.",
      "SUMMARY", "Sound power level EXCEEDED", "Fluid velocity limit EXCEEDED", "End",
  });
  // Actions A and B only: no action E block, as on the window.
  EXPECT_FALSE(text.contains(QLatin1String("Action Code E")));
  EXPECT_FALSE(text.contains(QLatin1String("prone to failure")));
}

// Bores and lengths with their decimals (a 202.72 mm bore, a 999.75 m
// run): every cell of the pipe table shows its number whole, never "02.72",
// and the page prints each whole in its column.
TEST_F(AcousticReport, BoresAndLengthsShowAndPrintWholePictures) {
  open();
  enter(golden());
  enter({{"d1", "202.72"}, {"L1", "999.75"}, {"d2", "303.23"}, {"L2", "20.25"}, {"D3", "404.77"}, {"L3", "40.5"},
         {"D4", "812.85"}, {"L4", "1.75"}, {"D5", "914.47"}, {"L5", "812.5"}});
  press("Command1");
  ASSERT_TRUE(testkit::messages().empty()) << testkit::messages().front().text.toStdString();
  EXPECT_EQ(lbl("d1c"), "202.72");
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join('\n').toStdString();
  for (const char* n : {"L1", "d2", "D3", "D4", "D5", "L2", "L3", "L4", "L5"}) {
    QLineEdit* f = field(n);
    // The field's frame and the margins of its text, 4 pixels a side.
    EXPECT_LE(f->fontMetrics().horizontalAdvance(f->text()), f->width() - 8) << n << " " << f->text().toStdString();
  }
  testkit::savePng(w, QStringLiteral("acoustic_long_bores"));
  const QString text = print("acoustic_report_long_bores");
  expectInOrder(text, {"Point Length (m) Bore (mm)", "1 999.75 202.72", "2 20.25 303.23", "3 40.5 404.77",
                       "4 1.75 812.85", "5 812.5 914.47"});
}

// The choke note printed after the row whose flow chokes at its bore, and
// on no other (hand/choke.py): the worked letdown's 150 mm section, the 50
// mm blow-down's section (its source bore passes 34.5 kg/s below its choked
// 35.45, though the row shows Mach 1.037 at Pc and T1), nothing for the
// recycle whose valve does not choke.
TEST_F(AcousticReport, ChokeNotesPrintedBesideTheirRows) {
  struct C {
    const char* png;
    Fields fields;
    std::vector<const char*> rows;  // the printed rows in order
  };
  const C cases[] = {
      {"acoustic_report_worked",
       {{"P1", "120"}, {"P2", "10"}, {"T1", "100"}, {"T2", "80"}, {"W", "80"}, {"m", "18"}, {"kc", "1.3"},
        {"d1", "150"}, {"L1", "5"}, {"d2", "250"}, {"L2", "50"}, {"D3", "300"}, {"L3", "30"}},
       {"Source 178.6 4.45 Action B 11.1 118.2 .25 236.7",
        "Source to point 1 176.6 2.45 Action A 7.5 671.3 1.458 230.2 Chokes at this bore",
        "point 1 to point 2 164.6 0 None 0 241.7 .525 230.2", "point 2 to point 3 158.6 0 None 0 167.8 .364 230.2"}},
      {"acoustic_report_recycle",
       {{"P1", "60"}, {"P2", "50"}, {"T1", "40"}, {"T2", "35"}, {"W", "85"}, {"m", "19"}, {"kc", "1.27"},
        {"d1", "100"}, {"L1", "10"}},
       {"Source 151.28 0 None 0 441.1 1.057 208.6", "Source to point 1 145.28 0 None 0 286.1 .691 206.9"}},
      {"acoustic_report_blowdown",
       {{"P1", "100"}, {"P2", "1"}, {"T1", "40"}, {"T2", "40"}, {"W", "34.5"}, {"m", "19"}, {"kc", "1.27"},
        {"d1", "50"}, {"L1", "5"}},
       {"Source 171.3 0 None 0 432.5 1.037 208.6",
        "Source to point 1 165.3 0 None 0 12038.4 28.858 208.6 Chokes at this bore"}},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.png);
    open();
    enter(c.fields);
    press("Command1");
    const QString text = print(c.png);
    QStringList rows{QStringLiteral("CALCULATED RESULTS:")};
    for (const char* r : c.rows) rows << QString::fromLatin1(r);
    rows << QStringLiteral("Re-Design required due to excessive fluid velocity") << QStringLiteral("End");
    expectInOrder(text, rows);
    const auto noted = [](const char* r) { return QByteArray(r).contains("Chokes"); };
    EXPECT_EQ(text.count(QLatin1String("Chokes at this bore")), std::count_if(c.rows.begin(), c.rows.end(), noted));
    kit::Forms::unload(w);
    testkit::flushDeletes();
  }
}

// A design the window passes prints neither recommendation block and both
// verdicts of compliance.
TEST_F(AcousticReport, PassingDesignPrintsNoActions) {
  open();
  enter({{"P1", "10"}, {"P2", "5"}, {"T1", "20"}, {"T2", "15"}, {"W", "10"}, {"m", "29"}, {"kc", "1.4"},
         {"d1", "150"}, {"L1", "5"}});
  press("Command1");
  press("Comrec");
  ASSERT_EQ(cell("act0"), "None");
  ASSERT_EQ(cell("act1"), "None");
  ASSERT_EQ(table()->overmach->text(), "");
  const QString text = print("acoustic_report_passing");
  expectInOrder(text, {"CALCULATED RESULTS:", "Source", "None", "Source to point 1", "None",
                       "Fluid velocities are acceptable.", "SUMMARY", "Sound power limits are complied with.",
                       "Fluid velocity limits are complied with.", "End"});
  for (const char* absent : {"Modify, Action Code A to D:", "Remove or brace all vents", "Re-Design, Action Code E:",
                             "prone to failure", "Revise the design"})
    EXPECT_FALSE(text.contains(QLatin1String(absent))) << absent;
}

// 180-type captions print without zeros, "N/A" as 0, and the velocity block
// follows overmach.
TEST_F(AcousticReport, RedesignAndActionE) {
  open();
  // 200 kg/s of the golden gas (185.98 dB) through 900 mm and then 400 mm:
  // far over the sound power limit of both, and too fast in the 400 mm
  // (334 m/s at Mach .83 against 0.5 c = 202 m/s).
  enter({{"P1", "100"}, {"P2", "5"}, {"T1", "60"}, {"T2", "30"}, {"W", "200"}, {"m", "20"}, {"kc", "1.3"},
         {"d1", "900"}, {"L1", "1"}, {"d2", "400"}, {"L2", "1"}});
  press("Command1");
  press("Comrec");
  ASSERT_EQ(cell("ds0"), "N/A");
  ASSERT_EQ(cell("act0"), "Action E");
  const QString text = print("acoustic_report_redesign");
  expectInOrder(text, {"Service is defined as: Continuous Operation (>12 hours)",
                       "Source", "Action E 0",
                       "Re-Design, Action Code E:",
                       "System as currently designed is not acceptable and is prone to failure.",
                       "Flow rates, pipe size and valve type should be further considered.",
                       "Re-Design required due to excessive fluid velocity",
                       "Revise the design with larger pipe size to reduce velocity to within allowed limits.",
                       "SUMMARY", "Fluid velocity limit EXCEEDED", "End"});
  // Every row needs action E: no A to D block.
  ASSERT_EQ(cell("act1"), "Action E");
  EXPECT_FALSE(text.contains(QLatin1String("Modify, Action Code A to D:")));
  EXPECT_FALSE(text.contains(QLatin1String("Remove or brace all vents")));
}

}  // namespace
