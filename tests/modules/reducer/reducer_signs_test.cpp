// The golden reducer R1 under signed axial forces, against
// tests/modules/reducer/hand/signs.py (VIII-2 4.3.10.2 and 4.4.12.3): the
// net moment's bending term stands + on one face of the cone and - on the
// other, and each check weighs the worse face, so a compression no longer
// relieves the face it would load. Through the calculation and its
// captions, then the window as typed, its data file read back and its
// report.
#include "datafiles/record.h"
#include "modules/reducer/reducercalc.h"
#include "modules/reducer/reducercaptionscalc.h"
#include "printtitles.h"
#include "reducer_window_fixture.h"

namespace {

struct SignedCase {
  const char* name;
  const char* FL;  // N, as typed
  const char* ML;  // N.m
  // By hand: the shown sigma_sm and sigma of the combined-stress row and its
  // mark, the compressive check's sigma_sm and mark ("#0.000", MPa).
  const char *ssm, *sigma, *cstress, *axial, *compressive;
};

void PrintTo(const SignedCase& c, std::ostream* os) { *os << c.name; }

const SignedCase kCases[] = {
    {"GoldenCompression", "-50000", "100000", "48.723", "95.604", "OK", "56.887", "OK"},
    {"GoldenTension", "50000", "100000", "58.413", "95.552", "OK", "58.413", "OK"},
    {"LargeTension", "4000000", "2000000", "196.238", "176.634", "FAIL", "196.238", "FAIL"},
    // The tensile face alone gives sigma 106.8 MPa: "OK" before.
    {"LargeCompression", "-4000000", "2000000", "-89.102", "177.469", "FAIL", "-89.102", "OK"},
    // The tensile face alone gives sigma_sm -109.1 MPa within Fxa: "OK" before.
    {"CompressionOverFxa", "-12000000", "500000", "-149.948", "225.528", "FAIL", "-149.948", "FAIL"},
};

reducer::Entered r1(const SignedCase& c) {
  reducer::Entered e;
  e.D = 1524, e.TL = 20, e.Ds = 1016, e.TS = 20, e.TC = 20, e.LC = 800, e.ca = 3, e.tol = 12.5;
  e.intP = 20, e.extP = 1, e.Eh = 186000, e.Sa = 184, e.Sh = 170, e.Ysa = 260, e.Yst = 225;
  e.UTSa = 485, e.E = 1, e.nu = 0.3, e.MT = 20000;
  e.FL = QByteArray(c.FL).toDouble(), e.ML = QByteArray(c.ML).toDouble();
  e.si = true;
  return e;
}

class ReducerSignsCalc : public testing::TestWithParam<SignedCase> {};

TEST_P(ReducerSignsCalc, EachCheckWeighsTheWorseFace) {
  const SignedCase& c = GetParam();
  const reducer::Result r = reducer::execute(r1(c));
  ASSERT_TRUE(r.fatal.isEmpty()) << r.fatal.toStdString();
  const kit::CaptionSheet s = reducer::captions(r);
  const auto red = [&s](const char* l) { return s.text("Redout", l).toStdString(); };
  EXPECT_EQ(red("Label28"), c.ssm);
  EXPECT_EQ(red("Label30"), c.sigma);
  EXPECT_EQ(red("cstress"), c.cstress);
  EXPECT_EQ(red("Fxasigsm"), c.axial);
  EXPECT_EQ(red("Label54"), c.compressive);
  // The face each check names is the worse of the two.
  EXPECT_GE(r.sigma, 0.0);
  EXPECT_GE(std::fabs(r.comp.sigma_sm), std::fabs(r.ssm) - 1e-9 * std::fabs(r.ssm));
}

INSTANTIATE_TEST_SUITE_P(Cases, ReducerSignsCalc, testing::ValuesIn(kCases),
                         [](const auto& i) { return std::string(i.param.name); });

// Typed, executed; saved, read back through the file manager and executed
// again; printed.
class ReducerSignsWindow : public ReducerWindow, public testing::WithParamInterface<SignedCase> {
 protected:
  void expectShown(const SignedCase& c) {
    ASSERT_TRUE(kit::Forms::find<Redout>() && kit::Forms::find<Redout>()->isVisible());
    EXPECT_EQ(out("Label28").toStdString(), c.ssm);
    EXPECT_EQ(out("Label30").toStdString(), c.sigma);
    EXPECT_EQ(out("cstress").toStdString(), c.cstress);
    EXPECT_EQ(out("Fxasigsm").toStdString(), c.axial);
    EXPECT_EQ(out("Label54").toStdString(), c.compressive);
  }
};

TEST_P(ReducerSignsWindow, TypedSavedReadAndPrinted) {
  const SignedCase& c = GetParam();
  open("si");
  r1();
  typeAll({{"FAin", c.FL}, {"MLin", c.ML}});
  testkit::resetMessages();
  click("Commexec");
  expectShown(c);

  const datafiles::Record* rec = datafiles::findRecord("lcr");
  ASSERT_NE(rec, nullptr);
  const QString path = testkit::saveRecordFile(*rec, "signs.lcr");
  EXPECT_TRUE(testkit::readBytes(path).contains(QByteArray("\"") + c.FL + "\",\"" + c.ML + "\""));
  click("Commclear");
  testkit::readThroughFileManager(kit::control<QWidget>(w, "Commread"), path);
  EXPECT_EQ(text("FAin"), QString::fromLatin1(c.FL));
  click("Commexec");
  expectShown(c);

  const QString t = print((std::string("reducer_signs_") + c.name).c_str()).simplified();
  for (const QString& want :
       {QStringLiteral("External Axial Force FL: %1 N.").arg(c.FL), QStringLiteral("sigma sm (MPa) %1").arg(c.ssm),
        QStringLiteral("Combined stress sigma (MPa) %1 170.000 %2").arg(c.sigma, c.cstress),
        QStringLiteral("Meridional Stress sigma sm (MPa) %1").arg(c.axial)})
    EXPECT_TRUE(t.contains(want)) << want.toStdString() << "\n" << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, ReducerSignsWindow, testing::Values(kCases[0], kCases[3], kCases[4]),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
