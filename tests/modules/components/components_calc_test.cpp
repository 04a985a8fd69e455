// The pressure component calculations and their captions against the hand
// checks of hand/components_hand.py, at the precision shown; the input
// checks; the mitre stops and boundaries.
#include <gtest/gtest.h>

#include <QString>
#include <cmath>
#include <limits>

#include "kit/format.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"
#include "modules/components/componentscalc.h"
#include "modules/components/componentscaptionscalc.h"

namespace {

using namespace components;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// The gasket diameter Dg travels in tol, which a blind does not use as a tolerance; this is why
// the refusal for a blind without Dg puts the focus on "tolhin".
Entered blindSI(double P, double Dg, double c) {
  Entered e;
  e.component = Component::Blind;
  e.si = true, e.P = P, e.S = 138, e.E = 1, e.W = 1, e.tol = Dg, e.c = c;
  return e;
}

// tol is read two ways: with percent true it is a share of the wall and divides, otherwise it is a
// length in the wall's unit and is added.
Entered capSI(double D, double t, double P, double c, double tol, bool percent) {
  Entered e;
  e.component = Component::Cap;
  e.si = true, e.D = D, e.t = t, e.E = 1, e.S = 138, e.P = P, e.c = c, e.tol = tol, e.tolPercent = percent;
  return e;
}

// The worked mitre: P 10 bar, D 610, Tn 9.52, 12.5 %, c 1.5, E 1, S 138,
// W 1, theta 15, R1 1000, N 3.
Entered mitreSI() {
  // Several tests vary one field of this case and rely on the wall it leaves: 9.52 x 0.875 = 8.33,
  // less c 1.5 = 6.83 mm. Changing a number here moves the hand values, the stops and the
  // boundaries together.
  Entered e;
  e.component = Component::Mitre;
  e.si = true, e.P = 10, e.D = 610, e.t = 9.52, e.tol = 12.5, e.tolPercent = true, e.c = 1.5, e.E = 1;
  e.S = 138, e.W = 1, e.theta = 15, e.R1 = 1000, e.N = 3;
  return e;
}

// The large end is D and t, the taper lent and tt, the small end Ds and ts, each with its own
// stress and factor. No tolerance or allowance is set here, so a test that needs them adds them.
Entered reducerSI() {
  Entered e;
  e.component = Component::Red;
  e.si = true, e.D = 323.85, e.Ds = 219.1, e.lent = 203, e.P = 20, e.S = 138, e.E = 1, e.St = 138, e.Et = 1;
  e.Ss = 138, e.Es = 1, e.t = 9.53, e.tt = 9.53, e.ts = 8.18;
  return e;
}

QString vari(const kit::CaptionSheet& s, const char* l) { return s.text(kVaricomp, l); }

TEST(ComponentsHand, Blind) {
  struct Case {
    Entered e;
    const char* tmin;
    const char* unit;
  };
  // In English units P and S are both psi and need no conversion, while in SI P is bar and S is
  // MPa: 4 x sqrt(3 x 150 / (16 x 20000)) = 0.150, plus 2 x 0.0625 = 0.275 in.
  Entered eng = blindSI(150, 4, 0.0625);
  eng.si = false, eng.S = 20000;
  // The allowance counts twice, once for each side of the blind: 10 bar on a 100 mm gasket needs
  // 100 x sqrt(3 x 1 / (16 x 138)) = 3.686, and c 1.5 makes it 6.686.
  const Case cases[] = {{blindSI(40, 250, 1.5), " 21.430", "mm."},
                        {blindSI(10, 100, 1.5), " 6.686", "mm."},
                        {blindSI(10, 100, 0), " 3.686", "mm."},
                        {eng, " 0.275", "in."}};
  for (const Case& c : cases) {
    // The input check comes first, as the calculations are meant for input that it passes; ASSERT
    // ends the test there rather than compare captions of a refused case.
    ASSERT_TRUE(errorcheck(c.e).ok());
    const auto s = blindCaptions(calcblind(c.e), c.e.si);
    EXPECT_EQ(vari(s, "Label40"), c.tmin);
    EXPECT_EQ(vari(s, "Label42"), c.unit);
    EXPECT_EQ(vari(s, "Label39"), kBlindNote);
    EXPECT_EQ(vari(s, "Label36"), "Minimum thk.   t(min) =");
  }
  // Four integer digits, no separator.
  BlindResult big;
  // The result is filled by hand, without a calculation, because only the number's format is under
  // test.
  big.tmin = 1234.5;
  EXPECT_EQ(vari(blindCaptions(big, true), "Label40"), " 1234.500");
}

TEST(ComponentsHand, Cap) {
  struct Case {
    Entered e;
    const char *Di, *R, *r, *tmin;
  };
  // Here the tolerance is a length: (150 x 19.125) / (2 x 20000 - 0.2 x 150) = 0.0718, plus 0.0625
  // and 0.03 gives 0.164 in.
  Entered eng = capSI(20, 0.5, 150, 0.0625, 0.03, false);
  eng.si = false, eng.S = 20000;
  // hand/components_hand.py "cap": UG-32(d) on the corroded bore Di + 2c,
  // tmin = (t + c) / (1 - tol) or t + c + tol. D 508, t 9.53, P 10 bar G,
  // c 1.5: Dc 491.94, t 1.78368, (1.78368 + 1.5) / 0.875 = 3.753 (was 3.526
  // with the tolerance on t alone and the uncorroded bore).
  const Case cases[] = {{capSI(323.85, 9.53, 40, 3, 12.5, true), " 304.790", " 274.311", " 51.814", " 8.591"},
                        {capSI(508, 9.53, 10, 1.5, 12.5, true), " 488.940", " 440.046", " 83.120", " 3.753"},
                        {capSI(508, 9.53, 10, 1.5, 1, false), " 488.940", " 440.046", " 83.120", " 4.284"},
                        {capSI(508, 9.53, 10, 0, 0, true), " 488.940", " 440.046", " 83.120", " 1.773"},
                        {eng, " 19.000", " 17.100", " 3.230", " 0.164"}};
  // The three dimensions shown are those of the new cap, without allowance: Di = 323.85 - 2 x 9.53
  // = 304.790, R = 0.9 Di = 274.311 and r = 0.17 Di = 51.814. Only tmin works on the corroded
  // bore.
  for (const Case& c : cases) {
    ASSERT_TRUE(errorcheck(c.e).ok());
    const auto s = capCaptions(calccap(c.e));
    EXPECT_EQ(vari(s, "Label45"), c.Di);
    EXPECT_EQ(vari(s, "Label52"), c.R);
    EXPECT_EQ(vari(s, "Label53"), c.r);
    EXPECT_EQ(vari(s, "Label54"), c.tmin);
    EXPECT_EQ(vari(s, "Label41"), kAsmeCapNote);
  }
  // With cen set the sheet carries a note in place of results: tmin and the inside diameter must
  // read empty, so that no ASME figure stands under the CEN heading.
  Entered cen = capSI(323.85, 9.53, 40, 3, 12.5, true);
  cen.cen = true;
  const auto s = capCaptions(calccap(cen));
  EXPECT_EQ(vari(s, "Label41"), kCenCapNote);
  EXPECT_EQ(vari(s, "Label54"), "");
  EXPECT_EQ(vari(s, "Label45"), "");
}

TEST(ComponentsHand, MitreB313AndCen) {
  const auto s = mitreCaptions(calcmitre(mitreSI()));
  const QString w = kB313mitreout;
  // Wall 6.83 and r2 = (610 - 9.52) / 2 = 300.24 lead to the rest. R1min = 25 / tan 15 + 305 =
  // 398.30; Labels 15 to 17 are equations 4a, 4b and 4c in bar, and Label18, the allowable, is the
  // lesser of 4a and 4b. Spacing s = 2 x 1000 x tan 15 = 535.90 exceeds r2 (1 + tan 15) = 380.69,
  // hence wide spaced.
  const std::pair<const char*, const char*> b313[] = {
      {"Label11", " 6.83"},   {"Label13", " 398.30"}, {"Label14", " 300.24"}, {"Label15", " 14.65"},
      {"Label16", " 25.85"},  {"Label17", " 9.75"},   {"Label18", " 14.65"},  {"Label33", " 187.50"},
      {"Label32", "App. D - wide spaced"}, {"Label19", " 0.075"}, {"Label20", " 535.90"},
      {"Label27", " 380.69"}, {"Label28", " 5.060"},  {"Label29", kAcceptable}, {"Label30", ""}};
  for (const auto& [l, v] : b313) EXPECT_EQ(s.text(w, l), v) << l;
  // The summary mirrors the window.
  EXPECT_EQ(vari(s, "Label67"), " 14.65");
  // Varicomp repeats the result window's figures under label numbers of its own, so a change to
  // one window's captions has to be carried to the other.
  EXPECT_EQ(vari(s, "Label74"), " 6.83");
  EXPECT_EQ(vari(s, "Label82"), " 5.060");
  EXPECT_EQ(vari(s, "Label80"), "App. D - wide spaced");
  EXPECT_EQ(vari(s, "Label71"), "bar G.");
  EXPECT_EQ(s.colorOf(w, "Label29"), kit::kBlue);
  EXPECT_EQ(s.visibleOf(w, "Frame3"), 1);

  // The same mitre under CEN works on the mean diameter of the reduced wall, 610 - 6.83 = 603.17,
  // which shifts the pressures slightly (14.57 against 14.65), and its spacing is 2 x 1000 x sin
  // 15 = 517.64, which here counts as close.
  Entered c = mitreSI();
  c.cen = true;
  const auto t = mitreCaptions(calcmitre(c));
  const QString cw = kCenmitreout;
  const std::pair<const char*, const char*> cen[] = {
      {"Label11", " 6.83"},  {"Label13", " 398.30"}, {"Label14", " 603.17"}, {"Label15", " 14.57"},
      {"Label16", " 25.70"}, {"Label17", " 9.69"},   {"Label18", " 14.57"},  {"Label33", " 187.14"},
      {"Label32", "Annex E-close spaced"}, {"Label19", " 0.101"}, {"Label20", " 517.64"},
      {"Label27", ""},       {"Label28", " 10.261"}, {"r2", "Mean Dia.    Dm:"}};
  for (const auto& [l, v] : cen) EXPECT_EQ(t.text(cw, l), v) << l;
  // has() tells a caption that was never set from one set to empty; text() alone could not be
  // relied on to show the difference.
  EXPECT_FALSE(t.has(cw, "Label26"));

  // At 30 deg equation 4c governs and gives 5.39 bar, below the 10 bar design pressure. The three
  // cuts do not stop a CEN mitre at this angle, as they would a B31.3 one.
  c.theta = 30;
  const auto u = mitreCaptions(calcmitre(c));
  EXPECT_EQ(u.text(cw, "Label18"), " 5.39");
  EXPECT_EQ(u.text(cw, "Label30"), kPressureLow);
  EXPECT_EQ(u.colorOf(cw, "Label18"), kit::kRed);
}

TEST(ComponentsHand, Reducer) {
  const auto s = redCaptions(calcb313red(reducerSI()), true);
  // Tan alpha = (323.85 - 219.1) / 2 / 203 gives 14.467 deg. The cylinder walls are P D / (2 (S E
  // + 0.4 P)): 2 x 323.85 / 277.6 = 2.333. The cone walls are these divided by cos alpha: 2.333 /
  // 0.9683 = 2.410.
  const std::pair<const char*, const char*> rows[] = {
      {"Label17", " 14.467"}, {"Label18", " 2.333"}, {"Label19", " 1.579"}, {"Label20", " 2.410"},
      {"Label21", " 1.630"},  {"Label6", "mm."},     {"Label55", "mm2."},   {"Label69", ""},
      {"Label37", kNoJunctionCheck}};
  for (const auto& [l, v] : rows) EXPECT_EQ(s.text(kB313redout, l), v) << l;
  // Available: nominal less tolerance less allowance; P/SE 2 / 138.
  Entered e = reducerSI();
  // The ends and the taper have separate tolerances, here one of each kind: large end 9.53 - 1 -
  // 1.5 = 7.030, taper 9.53 x 0.875 - 1.5 = 6.839. The small end has no tolerance and loses only
  // the allowance: 8.18 - 1.5 = 6.680.
  e.tol = 1, e.c = 1.5, e.tolt = 12.5, e.toltPercent = true;
  const auto t = redCaptions(calcb313red(e), true);
  EXPECT_EQ(t.text(kB313redout, "Label22"), " 7.030");
  EXPECT_EQ(t.text(kB313redout, "Label23"), " 6.839");
  EXPECT_EQ(t.text(kB313redout, "Label24"), " 6.680");
  EXPECT_EQ(t.text(kB313redout, "Label26"), " 0.014");
}

// Appendix 1-4(e) holds to a half-apex angle of 30 deg; past it alpha is red
// and heard so, and the second summary line says the cone is not checked
// (hand/components_hand.py "reducer taper").
TEST(ComponentsHand, ReducerConePastThirtyDegrees) {
  // Only the taper length varies, and a shorter taper is steeper: 52.375 / lent is the tangent,
  // which reaches 30 deg near 90.7162 mm. The lengths 90.72 and 90.716 therefore stand on either
  // side of the limit. At 90.716 the angle's caption rounds to 30.000, so the note has to show the
  // digits that exceed 30.
  const struct {
    double lent;
    const char* alpha;
    QString note;
  } cases[] = {{203, " 14.467", QString()},
               {90.72, " 29.999", QString()},
               {90.716, " 30.000", "Half-apex angle alpha 30.00004 deg > 30: App. 1-4(e) does not apply; the cone "
                                   "walls need App. 1-5(g) and are not checked."},
               {90, " 30.197", "Half-apex angle alpha 30.197 deg > 30: App. 1-4(e) does not apply; the cone walls "
                               "need App. 1-5(g) and are not checked."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lent);
    Entered e = reducerSI();
    e.lent = c.lent;
    const auto s = redCaptions(calcb313red(e), true);
    EXPECT_EQ(s.text(kB313redout, "Label17"), c.alpha);
    EXPECT_EQ(s.text(kB313redout, "Label38"), c.note);
    // Colour and the failing words are checked as a pair, since the words carry the failure to
    // someone who does not see the red.
    const kit::Caption alpha = s.window(kB313redout).value(QStringLiteral("Label17"));
    EXPECT_EQ(alpha.color, c.note.isEmpty() ? kit::kBlack : kit::kRed);
    EXPECT_EQ(alpha.failing, c.note.isEmpty() ? QString() : QString::fromLatin1(kConePastRange));
  }
}

// ---- Input checks ----

struct CheckCase {
  // Becomes the test's name in the suite, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  Entered e;
  const char* message;  // "" passes
  // The name of the input field the user is sent to; empty when the input passes.
  const char* focus;
};

class ComponentsChecks : public testing::TestWithParam<CheckCase> {};

// Both halves of the refusal are compared, so a passing case also proves that neither a message
// nor a focus is left behind.
TEST_P(ComponentsChecks, MessageAndFocus) {
  const Refusal r = errorcheck(GetParam().e);
  EXPECT_EQ(r.message, QString::fromLatin1(GetParam().message));
  EXPECT_EQ(r.focus, QString::fromLatin1(GetParam().focus));
}

// Takes the entry by value and returns the changed copy, so one worked case can serve many rows,
// each differing in the fields its lambda sets.
template <class F>
Entered with(Entered e, F f) {
  f(e);
  return e;
}

// With several fields missing at once, the check must name the first one in its order, the
// diameter.
Entered emptyMitre() {
  Entered e;
  e.component = Component::Mitre;
  return e;
}

// The ring's stress and modulus are filled in together with the flag, so that the rows built on
// this can spoil one reinforcement input at a time.
Entered reinforced() {
  Entered e = reducerSI();
  e.reinforced = true;
  e.ringstr = 138, e.ringmod = 200;
  return e;
}

// The limits guard the formulas. A cap tolerance of 100 % would divide by 1 - 1 = 0, while 100 as
// a length is merely added and passes. 13800 bar is 1380 MPa, or 10 S E, where 2 S E - 0.2 P = 276
// - 276 = 0. A wall of 254 on a 508 cap leaves no bore. W is accepted at both ends, 0.5 and 1.0,
// and refused at 0.49 and 1.01. An entry with no component chosen passes.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComponentsChecks,
    testing::Values(
        CheckCase{"blind_ok", blindSI(40, 250, 1.5), "", ""},
        CheckCase{"blind_no_E", with(blindSI(40, 250, 1.5), [](Entered& e) { e.E = 0; }), kMissing, "ehin"},
        CheckCase{"blind_negative_S", with(blindSI(40, 250, 1.5), [](Entered& e) { e.S = -1; }), kMissing, "shin"},
        CheckCase{"blind_no_P", with(blindSI(40, 250, 1.5), [](Entered& e) { e.P = 0; }), kit::reasons::kInternalPressure, "pin"},
        CheckCase{"blind_no_Dg", blindSI(40, 0, 1.5), kMissing, "tolhin"},
        CheckCase{"blind_no_W", with(blindSI(40, 250, 1.5), [](Entered& e) { e.W = 0; }), kWeldFactor, "win"},
        CheckCase{"blind_W_05", with(blindSI(40, 250, 1.5), [](Entered& e) { e.W = 0.5; }), "", ""},
        CheckCase{"blind_W_101", with(blindSI(40, 250, 1.5), [](Entered& e) { e.W = 1.01; }), kWeldFactor, "win"},
        CheckCase{"mitre_ok", mitreSI(), "", ""},
        CheckCase{"mitre_all_empty", emptyMitre(), kMissing, "dhin"},
        CheckCase{"mitre_no_cuts", with(mitreSI(), [](Entered& e) { e.N = 0; }), kit::reasons::kAboveZero, "mitrin"},
        CheckCase{"mitre_half_cut", with(mitreSI(), [](Entered& e) { e.N = 0.5; }), kMitres, "mitrin"},
        // A bend radius below half the 610 mm diameter folds the inside wall.
        CheckCase{"mitre_radius_inside_pipe", with(mitreSI(), [](Entered& e) { e.R1 = 304.9; }), kRadiusInsidePipe,
                  "bradin"},
        CheckCase{"mitre_no_radius", with(mitreSI(), [](Entered& e) { e.R1 = 0; }), kMissing, "bradin"},
        CheckCase{"mitre_no_angle", with(mitreSI(), [](Entered& e) { e.theta = -5; }), kMissing, "bangin"},
        CheckCase{"mitre_W_05", with(mitreSI(), [](Entered& e) { e.W = 0.5; }), "", ""},
        CheckCase{"mitre_W_10", with(mitreSI(), [](Entered& e) { e.W = 1.0; }), "", ""},
        CheckCase{"mitre_W_049", with(mitreSI(), [](Entered& e) { e.W = 0.49; }), kWeldFactor, "win"},
        CheckCase{"mitre_W_101", with(mitreSI(), [](Entered& e) { e.W = 1.01; }), kWeldFactor, "win"},
        CheckCase{"mitre_wall_half_D", with(mitreSI(), [](Entered& e) { e.t = 305; }), kit::reasons::kWallInsideDiameter, "thin"},
        CheckCase{"cap_ok", capSI(508, 9.53, 10, 1.5, 12.5, true), "", ""},
        CheckCase{"cap_no_t", capSI(508, 0, 10, 1.5, 12.5, true), kMissing, "thin"},
        CheckCase{"cap_wall_half_D", capSI(508, 254, 10, 1.5, 12.5, true), kit::reasons::kWallInsideDiameter, "thin"},
        CheckCase{"cap_tol_100", capSI(508, 9.53, 10, 1.5, 100, true), kTolerance, "tolhin"},
        CheckCase{"cap_tol_100_length", capSI(508, 9.53, 10, 1.5, 100, false), "", ""},
        CheckCase{"cap_pressure_10SE", capSI(508, 9.53, 13800, 1.5, 12.5, true), kCapPressure, "pin"},
        CheckCase{"red_ok", reducerSI(), "", ""},
        CheckCase{"red_no_taper_length", with(reducerSI(), [](Entered& e) { e.lent = 0; }), kMissing, "lentin"},
        CheckCase{"red_no_Ss", with(reducerSI(), [](Entered& e) { e.Ss = 0; }), kMissing, "ssin"},
        CheckCase{"red_rings_ok", reinforced(), "", ""},
        CheckCase{"red_stiffener_negative", with(reinforced(), [](Entered& e) { e.conedist = -1; }), kStiffener,
                  "conedist"},
        CheckCase{"red_no_ring_stress", with(reinforced(), [](Entered& e) { e.ringstr = 0; }), kRing, "ringstr"},
        CheckCase{"none", Entered{}, "", ""}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- Mitre stops and boundaries ----

TEST(ComponentsMitre, StopsThroughTheStopPath) {
  struct Case {
    const char* name;
    Entered e;
    const char* stop;
    // How far the calculation got: Frame2 holds the pressures and Frame3 the stress
    // intensification, and a stop leaves the frames after it hidden. Frame1, the geometry, shows
    // in each case.
    bool frame2, frame3;
  };
  // Each row trips one stop: R1 398 is under 398.30, two cuts at 30 deg are too steep for a
  // multiple mitre, 15 bar is over 14.65, and the last two leave no wall (8.33 - 9, and 9.52 - 5 -
  // 5).
  const Case cases[] = {
      {"radius", with(mitreSI(), [](Entered& e) { e.R1 = 398; }), kRadiusLow, false, false},
      {"multiple_30", with(mitreSI(), [](Entered& e) { e.theta = 30; e.N = 2; e.R1 = 2000; }), kMultipleAngle,
       true, false},
      {"pressure", with(mitreSI(), [](Entered& e) { e.P = 15; }), kPressureLow, true, false},
      {"no_wall", with(mitreSI(), [](Entered& e) { e.c = 9; }), kNoAllowable, false, false},
      {"cen_no_wall", with(mitreSI(), [](Entered& e) { e.cen = true; e.tol = 5; e.tolPercent = false; e.c = 5; }),
       kNoAllowable, false, false},
  };
  for (const Case& c : cases) {
    const MitreResult r = calcmitre(c.e);
    const auto s = mitreCaptions(r);
    const QString w = c.e.cen ? kCenmitreout : kB313mitreout;
    EXPECT_EQ(s.text(w, "Label29"), kStopped) << c.name;
    EXPECT_EQ(s.text(w, "Label30"), c.stop) << c.name;
    EXPECT_EQ(s.colorOf(w, "Label30"), kit::kRed) << c.name;
    EXPECT_EQ(s.visibleOf(w, "Frame1"), 1) << c.name;
    EXPECT_EQ(s.visibleOf(w, "Frame2"), c.frame2 ? 1 : 0) << c.name;
    EXPECT_EQ(s.visibleOf(w, "Frame3"), c.frame3 ? 1 : 0) << c.name;
    EXPECT_EQ(vari(s, "Label70"), c.stop) << c.name;
    EXPECT_EQ(vari(s, "Label82"), "N/A") << c.name;
    EXPECT_EQ(vari(s, "Label80"), " ") << c.name;
    // Goes over the whole window, as a stop can leave values that were never computed or were
    // divided by zero, and none may reach the screen. toStdMap is needed to get label and caption
    // together; a QMap's own range loop yields values only.
    for (const auto& [l, t] : s.window(w).toStdMap()) {
      EXPECT_FALSE(t.text.contains("inf") || t.text.contains("nan")) << c.name << " " << l.toStdString();
    }
  }
  // The summary still gives the minimum radius, which the user needs to correct the input, but the
  // allowable pressure stays empty because the stop comes before it.
  const auto radius = mitreCaptions(calcmitre(cases[0].e));
  EXPECT_EQ(radius.colorOf(kB313mitreout, "Label13"), kit::kRed);
  EXPECT_EQ(vari(radius, "Label75"), " 398.30");
  EXPECT_EQ(radius.text(kB313mitreout, "Label18"), "");
}

// R1 and P a hair short of R1min and Pmax: refused, and the minimum and the
// allowable pressure show the digits that put them past the typed values
// (" 398.30" beside an R1 of 398.3 and "not met" before).
TEST(ComponentsMitre, AHairShortShowsTheDigitsThatFailIt) {
  // The limits come from the calculation itself at full precision, since the cases below sit
  // closer to them than any typed constant could. R1min does not depend on R1, nor Pmax on P, so
  // they still hold once those are changed.
  const MitreResult base = calcmitre(mitreSI());
  struct Case {
    const char* name;
    double R1, P;
    const char* label;
    bool red;
  } cases[] = {{"RadiusAHairShort", 0, 0, "Label13", true},
               {"RadiusAtItsMinimum", 0, 0, "Label13", false},
               {"PressureAHairOver", 0, 0, "Label18", true},
               {"PressureAtPmax", 0, 0, "Label18", false},
               {"Radius1UlpShort", 0, 0, "Label13", true},
               {"Radius7e6Short", 0, 0, "Label13", true},
               {"Pressure1UlpOver", 0, 0, "Label18", true},
               {"Pressure7e6Over", 0, 0, "Label18", true}};
  // The zeros in the table are filled here, where base is known. Each case moves one of R1 and P
  // to its limit and leaves the other at the worked value, so that only one check can fail.
  cases[0].R1 = base.R1min - 1e-7, cases[0].P = 10;
  cases[1].R1 = base.R1min, cases[1].P = 10;
  cases[2].R1 = 1000, cases[2].P = base.Pmax + 1e-7;
  cases[3].R1 = 1000, cases[3].P = base.Pmax;
  // nextafter gives the neighbouring double, the smallest shortfall there can be; the comparison
  // must refuse even this, without a tolerance.
  cases[4].R1 = std::nextafter(base.R1min, 0.0), cases[4].P = 10;
  cases[5].R1 = base.R1min - 7e-6, cases[5].P = 10;
  cases[6].R1 = 1000, cases[6].P = std::nextafter(base.Pmax, 1e9);
  cases[7].R1 = 1000, cases[7].P = base.Pmax + 7e-6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Entered e = mitreSI();
    e.R1 = c.R1, e.P = c.P;
    const MitreResult r = calcmitre(e);
    const auto s = mitreCaptions(r);
    const QString shown = s.text(kB313mitreout, c.label);
    EXPECT_EQ(s.colorOf(kB313mitreout, c.label) == kit::kRed, c.red);
    const double typed = QLatin1String(c.label) == QLatin1String("Label13") ? c.R1 : c.P;
    // The typed value as its field shows it, against the shown limit.
    const double asTyped = kit::Val(kit::generalText(typed));
    // A radius fails by being below its limit and a pressure by being above it, so the comparison
    // turns round with the label. Equal readings count as not short, which is right for the two
    // cases at the limit.
    const bool readsShort = QLatin1String(c.label) == QLatin1String("Label13") ? asTyped < kit::Val(shown)
                                                                              : kit::Val(shown) < asTyped;
    EXPECT_EQ(readsShort, c.red) << shown.toStdString() << " against " << kit::generalText(typed).toStdString();
    // Whole in the narrower box it shows in, Varicomp's summary.
    EXPECT_LE(kit::textTwips(shown), kit::textRoom(kSummaryValueTwips, false)) << shown.toStdString();
  }
}

TEST(ComponentsMitre, Boundaries) {
  // R1 = R1min passes.
  Entered e = mitreSI();
  // The limit is computed from the same entry and then set as its radius; the check must therefore
  // be "less than", not "less than or equal".
  e.R1 = calcmitre(e).R1min;
  EXPECT_EQ(calcmitre(e).stage, MitreStage::Complete);
  // Pmax = P passes; the (4a) value of the worked case is the design pressure.
  e = mitreSI();
  e.P = calcmitre(e).Pmax;
  EXPECT_EQ(calcmitre(e).stage, MitreStage::Complete);
  // A at the wall limits, SI 13 and 22 mm, English 0.5 and 0.88 in.
  struct A {
    bool si;
    double Tc, A;
  };
  // Between the limits A is 2 Tc, as 20 gives 40. At 13 mm the lower branch still applies, 25 and
  // not 26; at 22 mm the upper one already does, 44.67 and not 44. At 0.88 in. it is likewise
  // 1.757 and not 1.76.
  const A as[] = {{true, 13, 25}, {true, 22, 2 * 22.0 / 3 + 30}, {true, 20, 40}, {false, 0.5, 1.0},
                  {false, 0.88, 2 * 0.88 / 3 + 1.17}, {false, 0.6, 1.2}};
  for (const A& a : as) {
    Entered m = mitreSI();
    // Without tolerance or allowance Tc equals the typed wall exactly, and the huge radius keeps
    // the R1min stop out of the way.
    m.si = a.si, m.tol = 0, m.c = 0, m.t = a.Tc, m.R1 = 1e6;
    if (!a.si) m.D = 24, m.S = 20000, m.P = 150;
    EXPECT_DOUBLE_EQ(calcmitre(m).A, a.A) << a.Tc;
  }
  // theta 22.5: multiple takes the lesser of (4a) and (4b), single takes (4a).
  Entered m = mitreSI();
  // 22.5 deg is the last angle for the multiple-mitre rule, and the radius of 2000 clears R1min.
  m.theta = 22.5, m.R1 = 2000;
  MitreResult multiple = calcmitre(m);
  EXPECT_EQ(multiple.Pmax, std::min(multiple.p1, multiple.p2));
  // One cut makes it a single mitre, for which 4b, the equation that uses the bend radius, does
  // not count. Past 22.5 deg, below, 4c takes the place of 4a.
  m.N = 1;
  MitreResult single = calcmitre(m);
  EXPECT_EQ(single.Pmax, single.p1);
  m.theta = 30;
  EXPECT_EQ(calcmitre(m).Pmax, calcmitre(m).p3);
  // s = B close spaced: R1 = r2 (1 + tan) / (2 tan).
  m = mitreSI();
  // The angle is turned from degrees to radians, and r2 uses the full nominal wall, as the
  // calculation does for B31.3. Solving 2 R1 tan = r2 (1 + tan) for R1 gives about 710 mm.
  const double th = m.theta * 2 * kPi / 360;
  const double r2 = (m.D - m.t) / 2;
  m.R1 = r2 * (std::tan(th) + 1) / (2 * std::tan(th));
  const MitreResult close = calcmitre(m);
  // Rounding may leave s and B a last digit apart, so the flag is tested only if they come out
  // exactly equal.
  if (close.s == close.B) EXPECT_FALSE(close.wide);
  EXPECT_EQ(mitreCaptions(close).text(kB313mitreout, "Label32"), "App. D - close spaced");
  // i below 1 shows 1.000: a thick wall on a wide bend.
  Entered thick = mitreSI();
  // Here h = (1 + cot 15) / 2 x 150 / 230 = 1.54, and 0.9 / h^(2/3) = 0.67, which the result must
  // raise to 1.
  thick.t = 150, thick.tol = 0, thick.c = 0, thick.P = 1, thick.R1 = 5000;
  const MitreResult t = calcmitre(thick);
  ASSERT_EQ(t.stage, MitreStage::Complete);
  EXPECT_EQ(mitreCaptions(t).text(kB313mitreout, "Label28"), " 1.000");
  // CEN ignores W and N.
  Entered c = mitreSI();
  c.cen = true;
  Entered d = c;
  // Both values would matter under B31.3: W 0.5 lowers the allowable pressure and N 1 selects the
  // single-mitre rule. Equal results show that the CEN path reads neither.
  d.W = 0.5, d.N = 1;
  EXPECT_EQ(calcmitre(c).Pmax, calcmitre(d).Pmax);
}

TEST(ComponentsCaptions, TitlesAndUnits) {
  EXPECT_EQ(vari(titleCaptions(Component::Mitre, true), "Label3"), "Wall Thk.  (T)    e.ord:");
  EXPECT_EQ(vari(titleCaptions(Component::Red, true), "Label62"),
            "Concentric Reducer to CEN prEN IPMA-3 DRAFT (June 1997)  Section 6.2.4.");
  EXPECT_FALSE(titleCaptions(Component::Red, true).has(kVaricomp, "Label4"));
  // With no component chosen the sheet must hold no window at all, so that applying it changes
  // nothing on screen.
  EXPECT_TRUE(titleCaptions(Component::None, false).windows().isEmpty());
  const auto si = unitCaptions(true, {Component::Blind});
  EXPECT_EQ(vari(si, "Label13"), "mm.");
  EXPECT_EQ(vari(si, "Label14"), "barG.");
  EXPECT_FALSE(unitCaptions(false, {Component::Cap}).has(kVaricomp, "Label13"));
  EXPECT_EQ(vari(unitCaptions(false, {Component::Red}), "Label88"), "lbf/in.");
}

}  // namespace
