// The pump nozzle report printed to PDF through Print and the print-title
// dialog: golden A2 (local axes), a global-axis run and the pipe-borne
// in-line pump; lines in order.
#include <QFile>

#include "api610_window_fixture.h"
#include "app/printdata.h"
#include "datafiles/record.h"
#include "kit/pageprinter.h"

namespace {

using testkit::expectInOrder;

class PumpReport : public PumpWindow {
 protected:
  QString print(const char* keep) {
    EXPECT_TRUE(w->Command1->isEnabled());
    click("Command1");
    auto* pd = kit::Forms::find<Printdata>();
    EXPECT_NE(pd, nullptr);
    if (!pd) return {};
    testkit::type(pd->Txttitl1(), QStringLiteral("Unit 12 feed pump"));
    testkit::click(kit::control<QPushButton>(pd, "Command1"));
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::tempDir() + QStringLiteral("/%1.pdf").arg(QString::fromLatin1(keep));
    QFile::remove(copy);
    QFile::copy(pdf, copy);
    EXPECT_EQ(testkit::savePdfPages(copy, QStringLiteral("report_") + QString::fromLatin1(keep), 80).size(), 1);
    return testkit::pdfText(copy, true);
  }
};

TEST_F(PumpReport, GoldenA2LocalPictures) {
  open("eng");
  a2();
  click("Cmdcalc");
  const QString t = print("api610_a2");
  expectInOrder(t, {"PUMP NOZZLE LOADS EVALUATION TO API 610 (11th. Edition)", "File Name:", "PUMP TYPE:",
                    "FRONT SUCTION, TOP DISCHARGE.", "Unit 12 feed pump", "SUCTION:", "6 in. (nom.)",
                    "DISCHARGE:", "4 in. (nom.)", "API Factor applied to allowable loads: 2.00",
                    "Diagram shows LOCAL AXIS system", "Para. F.1.2.1: VECTORS AND LOADS:", "SUCTION:", "Vector X",
                    "in.", "lbf.", "lb.ft.", "LOCAL AXIS:", "-10", "900", "-700", "Table 5 allowable loads x factor",
                    "1400.", "Status:", "- ok -", "DISCHARGE:", "LOCAL AXIS:", "500", "Status:", "Para. F.1",
                    // The resultants at each nozzle the F1 and F2 lines take (hand/a2_f12.py).
                    "FRSa = 1288.4 lbf.", "MRSa = 2773.1 lb.ft.", "FRDa = 912.4 lbf.", "MRDa = 2024.8 lb.ft.",
                    "F1 =", "1.65", "Within Allowable", "F2 =", "2.08", "Exceeded !!", "Para. F.1", "2370.",
                    "1432.7", " -275.", "3228.4",
                    "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE.", "End of calculation"});
  EXPECT_FALSE(t.contains("GLOBAL AXIS"));
  EXPECT_FALSE(t.contains("** over**"));
  // The allowables' table has one name on the results window and the report.
  auto* out = kit::Forms::find<apipumpout>();
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(kit::control<QLabel>(out, "Label11")->text(), "Table 5 Allowable x");
  EXPECT_FALSE(t.contains("Table 4"));
}

TEST_F(PumpReport, GlobalAxesSiPictures) {
  open("si");
  choose("Option2");
  choose("Option6");
  choose("Option8");
  type("sucnb", "8");
  type("disnb", "6");
  type("fxsuc", "5000");
  type("fysuc", "-2000");
  type("mzsuc", "900");
  type("fxdis", "1500");
  type("mxdis", "700");
  type("vecsucx", "300");
  type("vecdisz", "-400");
  type("apifac", "2.5");
  click("Cmdcalc");
  const QString t = print("api610_global_si");
  expectInOrder(t, {"SIDE SUCTION, SIDE DISCHARGE.", "GLOBAL AXIS System", "ORIENTATION relative to GLOBAL axis:",
                    "Suction nozzle is:", "In 'X' plane", "Vector FROM suction nozzle TO pump centre: + Z",
                    "converted to SI units.", "mm.", "N.", "Nm.", "GLOBAL AXIS:", "5000", "LOCAL AXIS:",
                    "Table 5 allowable loads x factor", "2.5", "Status:", "Para. F.1", "FRSa =", "N.", "MRSa =",
                    "Nm.", "FRDa =", "N.", "MRDa =", "Nm.", "F1 =", "End of calculation"});
}

TEST_F(PumpReport, InlinePipeF2Pictures) {
  open("eng");
  choose("Option11");
  choose("Option5");
  type("sucnb", "4");
  type("disnb", "4");
  type("fysuc", "200");
  type("mxsuc", "700");
  type("mysuc", "400");
  type("fydis", "-200");
  type("mxdis", "700");
  type("mydis", "400");
  click("Cmdcalc");
  const QString t = print("api610_f2");
  expectInOrder(t, {"VERTICAL IN-LINE, SUPPORTED BY PIPE.", "API Factor applied to allowable loads: 0", "LOCAL AXIS:",
                    "Para. F.2:", "Nozzle O.D.", "psi", "Suction Nozzle:", "4.500", "0.237", "2671.1", "745.2",
                    "2864.9", "5950.0", "Within Allowable", "Discharge Nozzle:", "Nozzle loads are acceptable.",
                    "End of calculation"});
  EXPECT_FALSE(t.contains("allowable loads x factor"));
  EXPECT_FALSE(t.contains("F1 ="));
  // The window shows no F.1 resultants for this pump, nor does the report.
  EXPECT_FALSE(t.contains("FRSa ="));
}

// A pipe-borne in-line pump whose piping pushes on both nozzles
// (hand/f2_compression.py): FY 50,000 N compressive, MX 1,000 N.m, MY 500 N.m
// at each 4 in. nozzle. The push adds to the bending's compressed fibre:
// sigma 43.365, sigma_p 43.880 MPa, over 41, on the window, on the page and
// again from the saved file read back (set against the bending it passed at
// sigma_p 2.780).
TEST_F(PumpReport, InlinePipeF2PushOnBothNozzlesFailsPictures) {
  open("si");
  choose("Option11");
  choose("Option5");
  type("sucnb", "4");
  type("disnb", "4");
  for (auto [n, t] : {std::pair{"fysuc", "-50000"}, std::pair{"mxsuc", "1000"}, std::pair{"mysuc", "500"},
                      std::pair{"fydis", "50000"}, std::pair{"mxdis", "1000"}, std::pair{"mydis", "500"}})
    type(n, t);
  const auto expectShown = [] {
    ASSERT_NE(outWin(), nullptr);
    for (auto [n, t] : {std::pair{"sigs", " 43.365"}, std::pair{"taus", " 4.753"}, std::pair{"pstrs", " 43.88"},
                        std::pair{"Label73", "Exceeded !!"}, std::pair{"sigd", " 43.365"}, std::pair{"pstrd", " 43.88"},
                        std::pair{"Label74", "Exceeded !!"}, std::pair{"Label27", "Nozzle loads are NOT acceptable."}})
      EXPECT_EQ(out(n), t) << n;
    EXPECT_EQ(out("Label57"), "Relative to the LOCAL axis, Suction Nozzle: Sign of FY is negative, thus the force is "
                              "compressive at the nozzle.");
  };
  click("Cmdcalc");
  expectShown();
  const QString t = print("api610_f2_push");
  expectInOrder(t, {"Para. F.2:", "Suction Nozzle:", "4.500", "0.237", "43.365", "4.753", "43.88", "41.00",
                    "Exceeded !!", "Discharge Nozzle:", "43.365", "4.753", "43.88", "41.00", "Exceeded !!",
                    "compressive at the nozzle.", "compressive at the nozzle.", "Nozzle loads are NOT acceptable."});
  const datafiles::Record& eqp = *datafiles::findRecord(QStringLiteral("eqp"));
  const QString path = testkit::saveRecordFile(eqp, "push.eqp");
  click("Cmdclear");
  ASSERT_EQ(datafiles::loadRecord(eqp, path), QString());
  click("Cmdcalc");
  expectShown();
}

// Print waits for a completed evaluation and goes with any later entry or a
// resize that closes the results.
TEST_F(PumpReport, PrintOnlyAfterACompletedEvaluation) {
  open("eng");
  a2();
  EXPECT_FALSE(w->Command1->isEnabled());
  click("Cmdcalc");
  EXPECT_TRUE(w->Command1->isEnabled());
  type("fxsuc", "901");
  EXPECT_FALSE(w->Command1->isEnabled());
  click("Cmdcalc");
  w->resize(w->width() + 10, w->height());
  EXPECT_FALSE(w->Command1->isEnabled());
  // Sizes outside the table: Print waits for the user allowables' OK.
  type("sucnb", "5");
  click("Cmdcalc");
  ASSERT_NE(kit::Forms::find<apioutrange>(), nullptr);
  EXPECT_FALSE(w->Command1->isEnabled());
  testkit::click(kit::Forms::find<apioutrange>()->Command2);
  EXPECT_FALSE(w->Command1->isEnabled());
}

// Suction allowables the user typed for a 20 in. nozzle: the page names them
// as the user's on their own row, never as Table 5's; the discharge row keeps
// Table 5's name.
TEST_F(PumpReport, UserAllowablesAreNamedAsTheUsersPictures) {
  open("eng");
  executeSizes("Option2", "20", "6");
  auto* u = kit::Forms::find<apioutrange>();
  ASSERT_TRUE(u && u->isVisible());
  const char* agreed[8] = {"5000", "6000", "4000", "9000", "8000", "6000", "7000", "12000"};
  for (int i = 0; i < 8; ++i) testkit::type(u->fields[i], QString::fromLatin1(agreed[i]));
  testkit::click(u->Command1);
  const QString t = print("api610_user_allowables");
  expectInOrder(t, {"SUCTION:", "20 in. (nom.)", "DISCHARGE:", "6 in. (nom.)", "SUCTION:", "LOCAL AXIS:",
                    "User allowable loads x factor", "10000.", "DISCHARGE:", "LOCAL AXIS:",
                    "Table 5 allowable loads x factor", "Allowable loads at SUCTION nozzle are User defined.",
                    "End of calculation"});
  EXPECT_EQ(t.count(QStringLiteral("Table 5 allowable loads x factor")), 1);
  // On one line with the factor and the allowables it names.
  EXPECT_TRUE(t.contains(QRegularExpression(QStringLiteral("User allowable loads x factor +2\\.00 +10000\\. +12000\\."))))
      << t.toStdString();
}

}  // namespace
