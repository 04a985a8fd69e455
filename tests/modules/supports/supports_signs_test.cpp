// A riser's net vertical load typed downward and upward, with and without
// rings, through the window: the maximum shear takes the ring's bending on
// its worst face (hand/stack_golden.py, the signed-load cases), the window
// says so once, and a data file of the case reads back to the same figure
// and verdict.
#include <QAccessible>

#include "datafiles/record.h"
#include "kit/ui/accessible.h"
#include "supports_fixture.h"

namespace {

struct Signed {
  const char* name;
  const char* fv;       // kN, as typed
  const char* bar;      // design pressure
  const char* t2;       // ring plate, mm ("" no rings)
  const char* c;        // ring width, mm
  const char* tmax;     // Label155 by hand
  const char* hanger;   // Label143 by hand
  bool fails;           // the shear over (1/3) Sy
};
void PrintTo(const Signed& s, std::ostream* os) { *os << s.name; }

class SignedRiser : public SupportWindow, public testing::WithParamInterface<Signed> {
 protected:
  void typeCase(const Signed& c) {
    enter({{"pipedo", "323.9"}, {"Pipewt", "9.53"}, {"pipeca", "1.5"}, {"pipemt", "12.5"}, {"pres", c.bar},
           {"allstr", "220"}, {"dima", "150"}, {"dimb", "250"}, {"thk1", "10"}, {"dimc", c.c}, {"thk2", c.t2},
           {"vertfor", c.fv}});
  }
  void expectResult(const Signed& c) {
    ASSERT_TRUE(testkit::messages().empty()) << texts()[0].toStdString();
    ASSERT_TRUE(shown("Frame6"));
    EXPECT_EQ(lbl("Label155"), c.tmax);
    EXPECT_EQ(lbl("Label143"), c.hanger);
    EXPECT_EQ(lbl("Label158"), " 7.3333 e+1");
    EXPECT_EQ(lbl("Label162"), c.fails ? "One or more calculated stresses is excessive."
                                       : "All calculated stresses are acceptable.");
    EXPECT_EQ(colour("Label155"), c.fails ? kit::kRed : kit::kBlue);
    EXPECT_TRUE(shown("facenote"));
    // The caption says the formula the value follows, and the value is never
    // negative beside "over allowable".
    int formulas = 0;
    for (QLabel* l : w->findChildren<QLabel*>())
      formulas += l->isVisible() && l->text() == QStringLiteral("Max shear stress 0.5 (|σCp| + |σCt| + |σCb|)   =");
    EXPECT_EQ(formulas, 1);
    EXPECT_FALSE(lbl("Label155").contains(QLatin1Char('-')));
    EXPECT_EQ(shown("upwardnote"), QString::fromLatin1(c.fv).startsWith(QLatin1Char('-')));
  }
};

TEST_P(SignedRiser, TheBendingIsTakenOnTheWorstFaceTypedAndReadBackPictures) {
  const Signed& c = GetParam();
  open("si");
  choose("Optstack");
  typeCase(c);
  choose("Option6");
  press("Cmdcalc");
  expectResult(c);

  // Said once: the note is its own line, no value's name repeats it.
  auto* note = kit::control<QLabel>(w, "facenote");
  EXPECT_TRUE(kit::heardText(note).contains(note->text()));
  for (QLabel* l : w->findChildren<QLabel*>())
    if (l != note && l->isVisible())
      EXPECT_FALSE(kit::heardText(l).contains(QStringLiteral("worst edge"))) << l->objectName().toStdString();
  testkit::expectHeardAndLegible();
  if (QString::fromLatin1(c.name) == QLatin1String("UpliftNoRings"))
    testkit::savePng(w, QStringLiteral("supports_riser_uplift_worst_face"));

  // The data file holds the load as typed and reproduces the run.
  const datafiles::Record& record = *datafiles::findRecord(QStringLiteral("spt"));
  const QString path = testkit::tempDir() + QStringLiteral("/signed.spt");
  ASSERT_TRUE(datafiles::saveRecord(record, path).ok);
  kit::Forms::unload(w);
  testkit::flushDeletes();
  open("eng");
  ASSERT_EQ(datafiles::loadRecord(record, path), QString());
  EXPECT_EQ(text("vertfor"), c.fv);
  EXPECT_TRUE(chosen("Option6"));
  press("Cmdcalc");
  expectResult(c);
}

// hand/stack_golden.py: 323.9 x 9.53 mm, 1.5 mm, 12.5 %, Sy 220 MPa, A 150,
// B 250, T1 10, 6 points. The uplift pulls the lower edge (or ring) as the
// load down pulls the upper: the same shear. Taking the bending with its sign
// passed the uplifts (- 5.0052 e+1 and - 6.3692 e+1 MPa), and the hoop force
// with its sign passed -31 kN (6.9306 e+1) and -1200 kN (- 5.5361 e+1).
INSTANTIATE_TEST_SUITE_P(
    Cases, SignedRiser,
    testing::Values(Signed{"DownNoRings", "35", "15", "", "", " 8.4824 e+1", " 1.2606 e+2", true},
                    Signed{"UpliftNoRings", "-35", "15", "", "", " 8.4824 e+1", " -1.2606 e+2", true},
                    Signed{"Down31", "31", "15", "", "", " 7.7117 e+1", " 1.1165 e+2", true},
                    Signed{"Uplift31", "-31", "15", "", "", " 7.7117 e+1", " -1.1165 e+2", true},
                    Signed{"DownRings", "200", "40", "6", "30", " 1.1901 e+2", " 1.4389 e+2", true},
                    Signed{"UpliftRings", "-200", "40", "6", "30", " 1.1901 e+2", " -1.4389 e+2", true},
                    Signed{"UpliftRings1200", "-1200", "40", "12", "100", " 7.4262 e+1", " -6.0673 e+1", true},
                    Signed{"UpliftDeepRing", "-200", "40", "10", "150", " 1.5284 e+1", " -5.7331 e+0", false}));

}  // namespace
