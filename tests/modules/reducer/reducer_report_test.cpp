// The conical reducer report printed to PDF from the Print button: R1 on two
// pages in order, extP 0 on one page with the summary.
#include "reducer_window_fixture.h"

namespace {

const char* const kTitle = "CONICAL REDUCER TO ASME VIII Div. 2 (2013) Section 4.3";

using testkit::expectInOrder;

using ReducerReport = ReducerWindow;

TEST_F(ReducerReport, R1TwoPagesInOrder) {
  open("si");
  r1();
  type("titl1", "Line 60-P-1001");
  click("Commexec");
  const QString t = print("reducer_r1");
  // Before a save: no file name, not the label's own caption.
  EXPECT_FALSE(t.contains(QStringLiteral("Filename")));
  expectInOrder(t, {kTitle, "File Name:", "Line 60-P-1001", "Calculation Details:", "INPUT DATA:",
                    "Large End Outside Diameter D:  1524 mm.", "Allowable Stress, Ambient Sa:  184 MPa.",
                    "Weld Joint Factor E:    1", "Tolerance tol:   12.5 %",
                    "External Axial Force FL:   -50000 N.", "Hot Young's Modulus Eh:  186000 MPa.", "RESULTS:",
                    "Geometry Checks:", "Req'd", "Actual", "Normalised Resultants M_sN, Q_N (dimensionless):",
                    "Min wall thk., large cylinder (mm.)", "8.846", "14.500", "OK",
                    "4.3.3 L.End Moment Resultant M_sN, Pressure", "-10.920", "max 60", "17.615",
                    "4.3.11.4c", "Global Stresses:", "Compressive Stress Checks:", "Hot Allowable Stress Sh",
                    "170.000", "56.887", "Primary+Sec. Stress Limit sPs", "531.000", "134.973",
                    "Combined stress sigma (MPa)", "95.604",
                    "Internal Pressure + external loads, Local Stresses (MPa):", "Cyl. Large End",
                    "sigma sb neg - sigma sm neg", "-199.429", "End", "page 1 of 2", kTitle,
                    "External Pressure + external loads, Local Stresses (MPa):", "sigma sb neg - sigma sm neg",
                    "-7.708", "Stress Results Summary", "GEOMETRY AND STRESS LIMITS COMPLIED WITH.", "End",
                    "page 2 of 2"});
  // The verdict is on page 2 only.
  EXPECT_EQ(t.count("GEOMETRY AND STRESS LIMITS COMPLIED WITH."), 1);
  EXPECT_EQ(t.count('\f'), 2);
}

TEST_F(ReducerReport, NoExternalPressureOnePage) {
  open("si");
  r1();
  type("Pextin", "0");
  click("Commexec");
  const QString t = print("reducer_one_page");
  expectInOrder(t, {kTitle, "INPUT DATA:", "RESULTS:", "Stress Results Summary",
                    "GEOMETRY AND STRESS LIMITS COMPLIED WITH.", "End", "page 1 of 1"});
  EXPECT_FALSE(t.contains("page 1 of 2"));
  EXPECT_FALSE(t.contains("External Pressure + external loads"));
}

}  // namespace
