// The report printed to PDF through Print: the golden case, a discharge-only
// pump and a 5A pump; lines in order, and the page looked at as a PNG.
#include <QGroupBox>

#include "en5199_window_fixture.h"
#include "kit/pageprinter.h"
#include "kit/val.h"

namespace {

using testkit::expectInOrder;

class En5199Report : public En5199Window {
 protected:
  QString print(const char* keep) {
    EXPECT_TRUE(enabled("Commprint"));
    click("Commprint");
    const QString pdf = kit::printer().lastOutput();
    EXPECT_FALSE(pdf.isEmpty());
    const QString copy = testkit::keepPdf(pdf, QString::fromLatin1(keep));
    EXPECT_EQ(testkit::savePdfPages(copy, QString::fromLatin1(keep), 60).size(), 1);
    return testkit::pdfText(copy, true);
  }
};

TEST_F(En5199Report, GoldenGlobalPictures) {
  open();
  golden();
  typeAll({{"dps", "N10"}, {"dpd", "N20"}});
  click("Comexecute");
  const QString t = print("en5199_golden");
  // Before a save: no file name, not the label's own caption.
  EXPECT_FALSE(t.contains(QStringLiteral("Filename")));
  expectInOrder(t, {"PUMP NOZZLE LOADS EVALUATION TO EN ISO 5199: 2002", "File Name:",
                    "Project Description:", "Calculation details:",
                    "PUMP TYPE (Ref. EN 5199 Table B1 and B2): 1B", "Front Suction, Top Discharge",
                    "PUMP BODY DATA:", "Cold Young's Modulus: 200000 MPa", "Hot Young's Modulus: 186000 MPa",
                    "Load Factor: 1.0 ((Factor applied to Code Allowable Loads)", "GLOBAL AXIS",
                    "EN 5199 LOCAL AXIS SYSTEM", "Shaft in Global X direction", "NOZZLE DATA:", "SUCTION:",
                    "Diameter DN: 150 (mm)", "Data point N10", "DISCHARGE:", "Diameter DN: 100 (mm)",
                    "SUCTION NOZZLE LOADS", "fX (N)", "fy (N)", "mR (Nm)", "GLOBAL AXIS:", "-2500", "-3000",
                    "LOCAL AXIS:", "-2500", "1500", "-3000", "4183.", "ALLOWABLE:", "3255.", "2930.", "2637.",
                    "5110.", "STATUS:", "- ok -", "-OVER-", "- ok -", "-OVER-", "DISCHARGE NOZZLE LOADS",
                    "GLOBAL AXIS:", "LOCAL AXIS:", "ALLOWABLE:", "1953.", "STATUS:", "- ok -",
                    "INITIAL CHECK: SUCTION NOZZLE OVERLOADED",
                    "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)", "End"});
  EXPECT_FALSE(t.contains("RESULTS ARE ACCEPTABLE."));
  EXPECT_FALSE(t.contains("DISCHARGE NOZZLE OVERLOADED"));
}

TEST_F(En5199Report, DischargeOnlyLocalPictures) {
  open();
  select("Optsteel", "Option4", "pump10a10b", false);
  typeAll({{"nbd", "200"}, {"Ec", "200000"}, {"Eh", "200000"}, {"glfxd", "1500"}});
  click("Comexecute");
  const QString t = print("en5199_option4");
  expectInOrder(t, {"PUMP TYPE (Ref. EN 5199 Table B1 and B2): 10B", "Discharge Nozzle Only",
                    "EN 5199 LOCAL AXIS SYSTEM", "NOZZLE DATA:", "DISCHARGE:", "Diameter DN: 200 (mm)",
                    "DISCHARGE NOZZLE LOADS", "LOCAL AXIS:", "1500", "ALLOWABLE:", "3600.", "STATUS:",
                    "RESULTS ARE ACCEPTABLE.", "End"});
  for (const char* absent : {"SUCTION", "GLOBAL AXIS", "Shaft in Global"})
    EXPECT_FALSE(t.contains(QString::fromLatin1(absent))) << absent;
}

TEST_F(En5199Report, Type5AMomentMarksPictures) {
  open();
  select("Optiron", "Option2", "pump5a5b", false);
  typeAll({{"nbs", "100"}, {"nbd", "100"}, {"Ec", "200000"}, {"Eh", "200000"}, {"glmxs", "500"},
           {"glmys", "400"}, {"glfxd", "1000"}});
  click("Comexecute");
  EXPECT_EQ(lbl("allsumms"), "735.");
  EXPECT_EQ(lbl("allowmxs"), "");
  const QString t = print("en5199_5a");
  expectInOrder(t, {"PUMP TYPE (Ref. EN 5199 Table B1 and B2): 5A", "Side Suction, Top Discharge",
                    "SUCTION NOZZLE LOADS", "ALLOWABLE:", "900.", "1005.", "810.", "1575.", "735.", "STATUS:",
                    "- ok -", "- ok -", "- ok -", "- ok -", "--", "--", "--", "- ok -", "DISCHARGE NOZZLE LOADS",
                    "STATUS:", "-OVER-", "INITIAL CHECK: DISCHARGE NOZZLE OVERLOADED", "End"});
}

// Type 3, DN 150, Eh = Ec, local axes: the discharge Fx allowable is Table
// B.3's 4500 N, and para. B.4.4 (a) holds the load to 1.4 x 4500 = 6300 N. A
// load 1e-8 N over it, refused by B.4.4, reads over 1.4 times the allowable
// shown, on the window and on the page, never "6300" beside "4500.".
TEST_F(En5199Report, ALoadAHairOverOnePointFourAllowablesReadsOverItPictures) {
  open();
  select("Optsteel", "Option1", "pump3", false);
  typeAll({{"nbs", "150"}, {"nbd", "150"}, {"Ec", "200000"}, {"Eh", "200000"}, {"glfxd", "6300.00000001"}});
  click("Comexecute");
  EXPECT_EQ(lbl("lblpumptypefinal"), "3");
  EXPECT_EQ(lbl("B44CHECK"), "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)");
  EXPECT_EQ(lbl("allowfxd"), "4500.00");
  EXPECT_EQ(lbl("lcfxd"), "6300.01");
  EXPECT_GT(kit::Val(lbl("lcfxd")), 1.4 * kit::Val(lbl("allowfxd")));
  const QString t = print("en5199_b44_hair");
  expectInOrder(t, {"DISCHARGE NOZZLE LOADS", "LOCAL AXIS:", "6300.01", "ALLOWABLE:", "4500.00", "STATUS:", "-OVER-",
                    "INDIVIDUAL NOZZLE LOADS EXCEED para. B.4.4 (1.4 x ALLOW.)"});
  EXPECT_FALSE(t.contains(QStringLiteral(" 6300 ")));
}

// The window works in SI only: a menu set to English units changes nothing
// on the window or the page.
TEST_F(En5199Report, EnglishMenuStaysSiPictures) {
  WindowFixture::open("eng");
  EXPECT_TRUE(chosen("Optsi"));
  EXPECT_FALSE(w->Frame7->isEnabled());
  golden();
  click("Comexecute");
  for (const char* n : {"Label15", "Label16", "Label17", "Label55"}) EXPECT_EQ(lbl(n), "N") << n;
  for (const char* n : {"Label18", "Label19", "Label20", "Label56"}) EXPECT_EQ(lbl(n), "Nm") << n;
  EXPECT_EQ(lbl("allowfxs"), "3255.");
  testkit::savePng(w, QStringLiteral("en5199_golden_engmenu"));
  EXPECT_TRUE(testkit::cutOffLabels(w).isEmpty()) << testkit::cutOffLabels(w).join('\n').toStdString();
  const QString t = print("en5199_golden_engmenu");
  expectInOrder(t, {"Cold Young's Modulus: 200000 MPa", "fX (N)", "mR (Nm)", "ALLOWABLE:", "3255.", "End"});
}

TEST_F(En5199Report, PrintOnlyAfterACompletedCalculation) {
  open();
  golden();
  type("loadfactor", "0");
  click("Comexecute");
  EXPECT_FALSE(enabled("Commprint"));
  type("loadfactor", "1.0");
  click("Comexecute");
  EXPECT_TRUE(enabled("Commprint"));
  type("dps", "N1");
  EXPECT_TRUE(enabled("Commprint"));
  type("glmzd", "1");
  EXPECT_FALSE(enabled("Commprint"));
}

}  // namespace
