// The branch connection calculations and their captions against the hand
// calculations of tests/modules/branch/hand (b313.py: ASME B31.3 304.3,
// 328.5.4, App. D, CODETI; en13480.py: the EN 13480-3 draft pressure-area
// method, Annex E), at the shown precision; the stops and limits; the input
// checks.
#include <gtest/gtest.h>

#include "kit/format.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

#include <QRegularExpression>
#include <cmath>

#include "branch_testing.h"
#include "kit/captionsheet.h"
#include "kit/refusalreasons.h"
#include "modules/branch/branchcalc.h"
#include "modules/branch/branchcaptionscalc.h"

namespace {

using namespace branch;

// The worked B31.3 example, SI, with a ring.
Entered b313Golden() {
  Entered e;
  e.code = Code::B313;
  e.dh = 219.1, e.tnh = 8.18, e.yh = 0.4, e.eh = 1, e.sh = 137.9, e.tolh = 12.5;
  e.db = 168.3, e.tnb = 7.11, e.yb = 0.4, e.eb = 1, e.sb = 137.9, e.tolb = 12.5;
  e.p = 60, e.ca = 1.5, e.beta = 75, e.lwb = 7.1, e.w = 1;
  e.ring = true, e.dr = 280, e.tr = 8, e.lwr = 6, e.sr = 137.9;
  return e;
}

// The worked EN example without a ring, and the one with a ring.
Entered enNoRing() {
  Entered e;
  e.code = Code::EN;
  e.dh = 219.1, e.tnh = 8.18, e.yh = 1, e.sh = 130, e.tolh = 12.5;
  e.db = 114.3, e.tnb = 6.02, e.yb = 1, e.sb = 130, e.tolb = 12.5;
  e.p = 20, e.ca = 1, e.beta = 90, e.lwb = 6, e.td = 100;
  return e;
}
Entered enRing() {
  Entered e = enNoRing();
  e.dh = 406.4, e.tnh = 9.53, e.db = 273.1, e.tnb = 7.9, e.p = 15, e.beta = 75, e.lwb = 7;
  e.ring = true, e.dr = 420, e.tr = 9, e.lwr = 6, e.sr = 130;
  return e;
}

kit::CaptionSheet b313(const Entered& e) { return b313Captions(b313calc(toInput(e))); }
kit::CaptionSheet cen(const Entered& e) { return centCaptions(cencalc(toInput(e))); }

using Want = std::vector<std::pair<const char*, const char*>>;
void expectCaptions(const kit::CaptionSheet& s, const char* window, const Want& want) {
  for (const auto& [label, text] : want) EXPECT_EQ(s.text(window, label), text) << window << " " << label;
}

// ---- ASME B31.3 ----------------------------------------------------------------

TEST(B313Golden, WorkedExampleWithRing) {
  ASSERT_TRUE(errorchecker(b313Golden()).ok);
  const B313Result r = b313calc(toInput(b313Golden()));
  EXPECT_EQ(r.stop, B313Stop::None);
  const auto s = b313Captions(r);
  expectCaptions(s, kB313out,
                 {{"minrunweld", " 7.0"}, {"dhtnh", " 26.8"},    {"dbdh", " 0.8"},      {"lwb", " 7.1"},
                  {"awb", " 50.4"},       {"Label67", " 50.4"},  {"lwr", " 6.0"},       {"awr", " 36.0"},
                  {"thcalcmin", " 4.68"}, {"tbcalcmin", " 3.60"}, {"thabsmin", " 5.66"}, {"tbabsmin", " 4.72"},
                  {"d1", " 164.5"},       {"d21", " 92.6"},      {"d2", " 164.5"},      {"L41", " 14.1"},
                  {"L42", " 19.8"},       {"L4", " 14.1"},       {"A1", " 796.7"},      {"A2", " 159.9"},
                  {"A3", " 32.9"},        {"avr", " 243.2"},     {"minA4", " 553.5"},   {"drmin", " 243.4"},
                  {"maxring", " 328.9"},  {"trmin", " 5.23"},    {"areaavail", " 882.10"},
                  {"usifo", " 4.948"},    {"usifi", " 3.961"},   {"rsifo", " 2.549"},   {"rsifi", " 2.161"},
                  {"usifob", " 5.213"},   {"usifib", " 4.159"},  {"rsifob", " 2.685"},  {"rsifib", " 2.264"},
                  {"Label20", "Reinforcement is acceptable."},   {"Label1", ""},        {"Label3", ""},
                  {"Label50", "Dh/Tnh and Db / Dh within limits"}});
  EXPECT_EQ(s.colorOf(kB313out, "Label20"), kit::kBlue);
  for (const char* f : {"Framepres", "Frameweld", "Framedims", "framering", "Framearea", "Framesif"})
    EXPECT_EQ(s.visibleOf(kB313out, f), 1) << f;
  expectCaptions(s, kTeedesign,
                 {{"Label40", "Min. ring dia. for thk. Tr:"}, {"Label41", " 243.4"},
                  {"Label42", "Max allowed ring dia. (2.d2)"}, {"Label45", " 328.9"},
                  {"Label43", "Min. ring thk for dia. Dr:"},   {"Label46", " 5.23"},
                  {"Label44", "Errors and warnings:"},         {"Label47", "Reinforcement is acceptable."},
                  {"Label49", ""}, {"Label48", ""}, {"Label50", ""}});
}

// The ring sizing divides by the stress ratio once: a ring at half the
// header's stress needs twice the area, not four times.
TEST(B313Golden, HalfStressRingSizedOnce) {
  Entered e = b313Golden();
  e.sr = 68.95, e.dr = 320;
  const auto s = b313(e);
  expectCaptions(s, kB313out,
                 {{"minA4", " 1107.0"}, {"drmin", " 312.6"}, {"trmin", " 7.59"}, {"areaavail", " 1202.10"},
                  {"Label20", "Reinforcement is acceptable."}, {"Label1", ""}});
}

// No ring and a positive A4: the ring frame shows 2.d2, the verdict is
// insufficient area, the factors follow and Print is allowed.
TEST(B313Golden, NoRingInsufficient) {
  Entered e = b313Golden();
  e.ring = false;
  const B313Result r = b313calc(toInput(e));
  EXPECT_EQ(r.stop, B313Stop::None);
  EXPECT_TRUE(r.insufficient);
  const auto s = b313Captions(r);
  expectCaptions(s, kB313out,
                 {{"L42", " 11.8"}, {"L4", " 11.8"}, {"A3", " 27.4"}, {"avr", " 237.8"}, {"minA4", " 559.0"},
                  {"maxring", " 328.9"}, {"areaavail", " 0.00"}, {"lwr", " 0.0"}, {"awr", " 0.0"},
                  {"rsifo", " 4.948"}, {"usifo", " 4.948"}, {"rsifob", " 5.213"},
                  {"Label3", "Insufficient Reinforcement area. Increase wall or add / increase ring."}});
  EXPECT_EQ(s.colorOf(kB313out, "Label3"), kit::kRed);
  EXPECT_EQ(s.colorOf(kB313out, "minA4"), kit::kRed);
  EXPECT_EQ(s.visibleOf(kB313out, "framering"), 1);
  // No ring to size: no ring diameter or thickness, and nothing in the pass
  // colour, on b313out or in the summary.
  for (const auto& [window, value] : {std::pair{kB313out, "drmin"}, std::pair{kB313out, "trmin"},
                                      std::pair{kTeedesign, "Label41"}, std::pair{kTeedesign, "Label46"}}) {
    EXPECT_EQ(s.text(window, value), "N/A") << value;
    EXPECT_NE(s.colorOf(window, value), kit::kBlue) << value;
  }
  EXPECT_EQ(s.text(kTeedesign, "Label45"), " 328.9");
}

// Required and available areas a hair apart with no ring (hand/b313.py):
// the check fails on the unrounded areas, and the four areas of the verdict
// take the decimals that show it, A1 above the walls' area and the area still
// required above the ring's 0; a shortfall the usual digits show keeps them.
TEST(B313Areas, AShortfallBelowTheShownDigitsIsShown) {
  struct Case {
    const char* name;
    bool si;
    double p;
    const char *A1, *avr, *minA4, *areaavail;
  };
  const Case cases[] = {
      {"0.0068 mm2 short", true, 39.506, " 527.69", " 527.68", " 0.01", " 0.000"},
      {"0.034 mm2 short", true, 39.507, " 527.70", " 527.67", " 0.03", " 0.000"},
      {"559 mm2 short", true, 60, " 796.7", " 237.8", " 559.0", " 0.00"},
      {"0.00019 in2 short", false, 585, " 0.7799", " 0.7797", " 0.0002", " 0.0000"},
  };
  for (const Case& c : cases) {
    Entered e = b313Golden();
    e.ring = false, e.p = c.p;
    if (!c.si) {
      e.si = false;
      e.dh = 8.625, e.tnh = 0.322, e.sh = e.sb = 20000, e.db = 6.625, e.tnb = 0.28, e.ca = 0.06, e.beta = 90;
      e.lwb = 0.3;
    }
    const B313Result r = b313calc(toInput(e));
    ASSERT_TRUE(r.insufficient) << c.name;
    const auto s = b313Captions(r);
    expectCaptions(s, kB313out, {{"A1", c.A1}, {"avr", c.avr}, {"minA4", c.minA4}, {"areaavail", c.areaavail}});
    EXPECT_EQ(s.colorOf(kB313out, "minA4"), kit::kRed) << c.name;
  }
  // Just the other side, A1 below the walls' area by 0.02 mm2: no ring is
  // needed and nothing is added.
  Entered e = b313Golden();
  e.ring = false, e.p = 39.505;
  const auto s = b313(e);
  expectCaptions(s, kB313out, {{"A1", " 527.7"}, {"avr", " 527.7"}, {"minA4", "N/A"},
                               {"Label20", "Ring not required for pressure reinforcement."}});
}

TEST(B313Units, EnglishShowsInches) {
  Entered e = b313Golden();
  e.si = false;
  e.dh = 8.625, e.tnh = 0.322, e.db = 6.625, e.tnb = 0.5, e.lwb = 0.4, e.ca = 0.06, e.p = 870;
  e.sh = e.sb = e.sr = 20000, e.dr = 11, e.tr = 0.3, e.lwr = 0.25;
  const auto s = b313(e);
  // 1/4 in. throat: 6.35 / 0.7071 mm = 0.354 in.
  EXPECT_EQ(s.text(kB313out, "minrunweld"), " 0.354");
  // English tolerance as a length: 0.03 in. off the nominal wall.
  e.tolhLength = true, e.tolh = 0.03;
  const auto t = b313(e);
  EXPECT_EQ(t.text(kB313out, "thabsmin"), " 0.232");  // 0.322 - 0.03 - 0.06
}

struct B313StopCase {
  const char* name;
  void (*edit)(Entered&);
  B313Stop stop;
  const char* message;
};

const B313StopCase kB313Stops[] = {
    {"limits", [](Entered& e) { e.dh = 219.1, e.tnh = 2.0, e.db = 120, e.tnb = 7.11; },
     B313Stop::Limits, "Ratios Dh/Tnh and Ddb/Dh are outside B31.3 parameters."},
    {"branch weld", [](Entered& e) { e.lwb = 6.9; }, B313Stop::BranchWeld,
     "Branch to header weld is less than allowed by para 328.5.4."},
    {"ring weld thin", [](Entered& e) { e.lwr = 5.6; }, B313Stop::RingWeldThin,
     "Ring edge to header weld is less than allowed by para 328.5.4."},
    {"ring weld thick", [](Entered& e) { e.lwr = 8.01; }, B313Stop::RingWeldThick,
     "Ring edge weld leg is greater than ring thk."},
    {"wall", [](Entered& e) { e.p = 200; }, B313Stop::Wall, "Minimum wall thickness inadequate for pressure"},
    {"ring thk", [](Entered& e) { e.tr = 15, e.lwr = 12; }, B313Stop::RingThk,
     "Ring thickness Tr exceeds height or reinforcement zone L4"},
    {"dr over 2d2", [](Entered& e) { e.dr = 330; }, B313Stop::DrOverMax, "Diameter 'dr' specified exceeds 2.d2."},
    {"drmin over 2d2", [](Entered& e) { e.tr = 3, e.lwr = 3, e.dr = 300; }, B313Stop::DrminOverMax,
     "Minimum required ring outside dia. exceeds 2.d2, at given thk. Tr."},
    {"drmin over dr", [](Entered& e) { e.dr = 240; }, B313Stop::DrminOverDr,
     "Minimum required ring outside dia. exceeds input value."},
};

// Each stop: the fatal pair in red on b313out and copied to the summary;
// nothing of the ring rows unless the ring was sized this run.
TEST(B313Stops, EachStopShowsItsMessage) {
  for (const auto& c : kB313Stops) {
    Entered e = b313Golden();
    c.edit(e);
    ASSERT_TRUE(errorchecker(e).ok) << c.name << " " << errorchecker(e).message.toStdString();
    const B313Result r = b313calc(toInput(e));
    EXPECT_EQ(r.stop, c.stop) << c.name;
    const auto s = b313Captions(r);
    EXPECT_EQ(s.text(kB313out, "Label1"), "Fatal error detected - calculation stopped.") << c.name;
    EXPECT_EQ(s.text(kB313out, "Label20"), c.message) << c.name;
    EXPECT_EQ(s.colorOf(kB313out, "Label20"), kit::kRed) << c.name;
    EXPECT_EQ(s.text(kTeedesign, "Label47"), c.message) << c.name;
    EXPECT_EQ(s.text(kTeedesign, "Label49"), "Fatal error detected - calculation stopped.") << c.name;
    EXPECT_EQ(s.colorOf(kTeedesign, "Label47"), kit::kRed) << c.name;
    if (c.stop != B313Stop::DrminOverDr) {
      EXPECT_EQ(s.text(kTeedesign, "Label45"), "") << c.name;
      EXPECT_EQ(s.text(kB313out, "maxring"), "") << c.name;
    }
  }
}

TEST(B313Stops, FramesOfTheStepsReached) {
  Entered e = b313Golden();
  e.dh = 219.1, e.tnh = 2.0, e.db = 120;
  const auto s = b313(e);
  EXPECT_EQ(s.text(kB313out, "Label50"), "Dh/Tnh and Db/Dh exceeded");
  EXPECT_EQ(s.colorOf(kB313out, "Label50"), kit::kRed);
  EXPECT_EQ(s.visibleOf(kB313out, "Frameweld"), 1);
  for (const char* f : {"Framepres", "Framedims", "framering", "Framearea", "Framesif"})
    EXPECT_EQ(s.visibleOf(kB313out, f), 0) << f;
  // Nothing of an earlier run: the weld labels are blank.
  EXPECT_EQ(s.text(kB313out, "lwb"), "");
  EXPECT_EQ(s.text(kB313out, "awb"), "");
}

// The limits: Dh/Tnh and Db/Dh must both be exceeded (strictly); the
// minimum weld leg for Tnb 10 is 8.4854 mm.
TEST(B313Limits, Boundaries) {
  struct Case {
    const char* name;
    void (*edit)(Entered&);
    B313Stop stop;
  };
  const Case cases[] = {
      {"Dh/Tnh 120 Db/Dh 0.5", [](Entered& e) { e.dh = 240, e.tnh = 2, e.db = 120, e.tnb = 7.11, e.ring = false; },
       B313Stop::Wall},
      {"Tnb 10 Lwb 8.48", [](Entered& e) { e.tnb = 10, e.lwb = 8.48; }, B313Stop::BranchWeld},
      {"Tnb 10 Lwb 8.49", [](Entered& e) { e.tnb = 10, e.lwb = 8.49; }, B313Stop::None},
      {"Lwr = 0.7071 Tr", [](Entered& e) { e.lwr = 0.7071 * 8; }, B313Stop::None},
      {"Lwr = Tr", [](Entered& e) { e.lwr = 8; }, B313Stop::None},
  };
  for (const auto& c : cases) {
    Entered e = b313Golden();
    c.edit(e);
    const B313Result r = b313calc(toInput(e));
    EXPECT_EQ(r.stop, c.stop) << c.name;
  }
  Entered e = b313Golden();
  e.dh = 240, e.tnh = 2, e.db = 120, e.ring = false;
  const auto s = b313(e);
  EXPECT_EQ(s.text(kB313out, "Label50"), "Dh/Tnh and Db / Dh within limits");
  e = b313Golden();
  e.tnb = 10, e.lwb = 8.49;
  EXPECT_EQ(b313(e).text(kB313out, "minrunweld"), " 8.5");
}

// Each check of both results windows a hair past its limit, through the
// caption writers: the shown pair reads as the verdict (a wall, a weld leg, a
// ring dimension or a capacity a hair short never shows equal to, or past,
// what it must reach).
TEST(BranchVerdicts, AHairPastALimitShowsTheDigitsThatSaySo) {
  const auto reads = [](const kit::CaptionSheet& s, const char* w, const char* value, const char* limit, bool under) {
    const double v = kit::Val(s.text(w, value)), l = kit::Val(s.text(w, limit));
    return under ? v < l : v > l;
  };
  // B31.3: the leg 8.48 under 8.4854 (Tnb 10).
  Entered e = b313Golden();
  e.tnb = 10, e.lwb = 8.48;
  auto s = b313(e);
  EXPECT_TRUE(reads(s, kB313out, "lwb", "minrunweld", true)) << s.text(kB313out, "lwb").toStdString();
  // The header wall a hair under th.
  B313Result r = b313calc(toInput(b313Golden()));
  r.th = r.Tha * (1 + 1e-9), r.thFail = true, r.stop = B313Stop::Wall, r.reached = B313Stage::Pressure;
  r.zoneShown = r.areasShown = r.ringShown = false;
  s = b313Captions(r);
  EXPECT_TRUE(reads(s, kB313out, "thabsmin", "thcalcmin", true))
      << s.text(kB313out, "thabsmin").toStdString() << " " << s.text(kB313out, "thcalcmin").toStdString();
  // The least ring diameter a hair over the ring typed.
  r = b313calc(toInput(b313Golden()));
  r.drmin = r.Dr * (1 + 1e-9), r.stop = B313Stop::DrminOverDr;
  s = b313Captions(r);
  EXPECT_GT(kit::Val(s.text(kB313out, "drmin")), r.Dr) << s.text(kB313out, "drmin").toStdString();
  // EN draft: the header wall, and the header's capacity a hair short.
  EnResult n = cencalc(toInput(enNoRing()));
  ASSERT_EQ(n.stop, EnStop::None);
  n.Fs = n.Ps * (1 - 1e-9), n.headerShort = true;
  s = centCaptions(n);
  EXPECT_TRUE(reads(s, kCentout, "calcs", "pcaps", true))
      << s.text(kCentout, "calcs").toStdString() << " " << s.text(kCentout, "pcaps").toStdString();
  n = cencalc(toInput(enNoRing()));
  n.ereqs = n.eus * (1 + 1e-9), n.stop = EnStop::HeaderWall, n.reached = EnStage::Wall;
  n.dimsShown = n.areasShown = n.lengths = false;
  s = centCaptions(n);
  EXPECT_TRUE(reads(s, kCentout, "thabsmin", "thcalcmin", true))
      << s.text(kCentout, "thabsmin").toStdString() << " " << s.text(kCentout, "thcalcmin").toStdString();
  // The wall ratio a hair over 2 below dbi/dhi 0.3.
  n = cencalc(toInput(enNoRing()));
  n.dbi = 0.2 * n.dhi, n.ratio = 2 * (1 + 1e-9), n.stop = EnStop::RatioLow, n.ratioShown = false;
  n.areasShown = n.lengths = false;
  s = centCaptions(n);
  EXPECT_GT(kit::Val(s.text(kCentout, "thickratio")), 2) << s.text(kCentout, "thickratio").toStdString();
}

// The same checks 1 ulp and 7e-6 mm past their limits: the shown pair reads
// as the verdict, every number whole in its box (one unit of the last
// decimal the box holds past the limit where no digits that fit tell them
// apart).
TEST(BranchVerdicts, OneUlpOr7e6PastALimitReadsSoWithinItsBox) {
  const auto past = [](double limit, double excess, double sign) {
    return excess == 0 ? std::nextafter(limit, sign * 1e300) : limit + sign * excess;
  };
  for (double excess : {0.0, 7e-6}) {
    SCOPED_TRACE(excess);
    const auto fits = [](const kit::CaptionSheet& s, const char* w, const char* l, double twips) {
      EXPECT_LE(kit::textTwips(s.text(w, l)), kit::textRoom(twips, false)) << l << " " << s.text(w, l).toStdString();
    };
    // B31.3: the header wall short of th; 2.d2 under the ring typed; the
    // least ring diameter over the ring typed.
    B313Result r = b313calc(toInput(b313Golden()));
    r.th = past(r.Tha, excess, 1), r.thFail = true, r.stop = B313Stop::Wall, r.reached = B313Stage::Pressure;
    r.zoneShown = r.areasShown = r.ringShown = false;
    kit::CaptionSheet s = b313Captions(r);
    EXPECT_LT(kit::Val(s.text(kB313out, "thabsmin")), kit::Val(s.text(kB313out, "thcalcmin")));
    for (const char* l : {"thabsmin", "thcalcmin"}) fits(s, kB313out, l, kB313ValueTwips);
    r = b313calc(toInput(b313Golden()));
    ASSERT_TRUE(r.ring);
    r.Dr = past(r.maxring, excess, 1), r.stop = B313Stop::DrOverMax;
    s = b313Captions(r);
    EXPECT_LT(kit::Val(s.text(kB313out, "maxring")), kit::Val(kit::generalText(r.Dr)));
    fits(s, kB313out, "maxring", kB313RingTwips);
    r = b313calc(toInput(b313Golden()));
    r.drmin = past(r.Dr, excess, 1), r.stop = B313Stop::DrminOverDr;
    s = b313Captions(r);
    EXPECT_GT(kit::Val(s.text(kB313out, "drmin")), kit::Val(kit::generalText(r.Dr)));
    fits(s, kB313out, "drmin", kB313RingTwips);
    // EN draft: the header's capacity short of its pressure load, the header
    // wall short of the one required.
    EnResult n = cencalc(toInput(enNoRing()));
    n.Fs = past(n.Ps, excess, -1), n.headerShort = true;
    s = centCaptions(n);
    EXPECT_LT(kit::Val(s.text(kCentout, "calcs")), kit::Val(s.text(kCentout, "pcaps")));
    for (const char* l : {"calcs", "pcaps"}) fits(s, kCentout, l, kCentBalanceTwips);
    n = cencalc(toInput(enNoRing()));
    n.ereqs = past(n.eus, excess, 1), n.stop = EnStop::HeaderWall, n.reached = EnStage::Wall;
    n.dimsShown = n.areasShown = n.lengths = false;
    s = centCaptions(n);
    EXPECT_LT(kit::Val(s.text(kCentout, "thabsmin")), kit::Val(s.text(kCentout, "thcalcmin")));
    for (const char* l : {"thabsmin", "thcalcmin"}) fits(s, kCentout, l, kCentWallTwips);
  }
}

// A4 of zero: the five ring and area captions read N/A.
TEST(B313Limits, RingNotRequired) {
  Entered e = b313Golden();
  e.p = 5;
  const B313Result r = b313calc(toInput(e));
  EXPECT_TRUE(r.ringNotRequired);
  const auto s = b313Captions(r);
  for (const char* l : {"areaavail", "minA4", "drmin", "maxring", "trmin"}) EXPECT_EQ(s.text(kB313out, l), "N/A") << l;
  EXPECT_EQ(s.text(kB313out, "Label20"), "Ring not required for pressure reinforcement.");
  EXPECT_EQ(s.colorOf(kB313out, "Label20"), kit::kBlue);
  EXPECT_EQ(s.text(kTeedesign, "Label41"), "");
  EXPECT_EQ(s.text(kTeedesign, "Label45"), "");
}

// Where the sine reaches 1 the CODETI factors are the App. D ones; at 90
// itself the sine is just below 1 and they agree to the shown digits.
TEST(B313Limits, CodetiAtNinety) {
  for (double beta : {90.0, 89.9999999}) {
    Entered e = b313Golden();
    e.beta = beta;
    e.ring = false;
    const auto s = b313(e);
    EXPECT_EQ(s.text(kB313out, "usifob"), s.text(kB313out, "usifo")) << beta;
    EXPECT_EQ(s.text(kB313out, "rsifib"), s.text(kB313out, "rsifi")) << beta;
    EXPECT_NE(s.text(kB313out, "usifob"), "") << beta;
  }
}

// Table D300, reinforced fabricated tee: a ring thicker than 1.5 T takes
// h = 4.05 T / r2 (hand/b313.py). SI, Dh 219.1, Th 8.18, Db 114.3, Tb 6.02,
// P 60, ca 0, ring Dr 200, Lwr 10: r2 = 105.46, 1.5 T = 12.27.
//  Tr 14: h = 4.05 x 8.18 / 105.46 = 0.31413, io = 0.9 / 0.46210 = 1.948,
//         ii = 1.711 (the plain formula gave 1.766 / 1.574);
//  at 75 degrees CODETI divides io by sin(75)^1.5 = 0.94933: 2.052 / 1.789;
//  Tr 8 < 1.5 T: h = 12.18^2.5 / (8.18^1.5 x 105.46) = 0.2099, io 2.549, ii 2.161.
TEST(B313Sif, ThickRingTakesTheTableD300Cap) {
  struct Case {
    double beta, tr;
    const char *rsifi, *rsifo, *rsifib, *rsifob;
  };
  const Case cases[] = {
      {90, 14, " 1.711", " 1.948", " 1.711", " 1.948"},
      {75, 14, " 1.711", " 1.948", " 1.789", " 2.052"},
      {90, 8, " 2.161", " 2.549", " 2.161", " 2.549"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "beta " << c.beta << " Tr " << c.tr);
    Entered e = b313Golden();
    e.db = 114.3, e.tnb = 6.02, e.ca = 0, e.beta = c.beta;
    e.dr = 200, e.tr = c.tr, e.lwr = c.tr == 14 ? 10 : 6;
    const B313Result r = b313calc(toInput(e));
    ASSERT_EQ(r.stop, B313Stop::None);
    expectCaptions(b313Captions(r), kB313out,
                   {{"usifo", " 4.948"}, {"usifi", " 3.961"}, {"rsifi", c.rsifi}, {"rsifo", c.rsifo},
                    {"rsifib", c.rsifib}, {"rsifob", c.rsifob}});
  }
}

// ---- EN 13480-3 draft ----------------------------------------------------------

TEST(EnGolden, WorkedExampleNoRing) {
  ASSERT_TRUE(errorchecker(enNoRing()).ok);
  const EnResult r = cencalc(toInput(enNoRing()));
  EXPECT_EQ(r.stop, EnStop::None);
  const auto s = centCaptions(r);
  expectCaptions(s, kCentout,
                 {{"thcalcmin", " 1.67"}, {"tbcalcmin", " 0.87"}, {"thabsmin", " 6.16"}, {"tbabsmin", " 4.27"},
                  {"dbidbh", " 0.51"},    {"thickratio", " 0.69"}, {"pallw", "N / A."},  {"ls", " 36.21"},
                  {"lb", " 21.67"},       {"effring", " 186.72"}, {"aps", " 19631.2"},   {"afs", " 445.9"},
                  {"afpl", " 0.0"},       {"apbphi", " 0.0"},     {"apb", " 2291.9"},    {"afb", " 220.9"},
                  {"minringtk", "0.00"},  {"minringod", "0.00"},  {"calcs", " 57525.1"}, {"pcaps", " 39262.3"},
                  {"calcb", " 28502.4"},  {"pcapb", " 4583.7"},   {"Label33", ">="},     {"Label34", ">="},
                  {"usifo", " 4.948"},    {"usifi", " 3.961"},    {"rsifo", " 4.948"},   {"rsifi", " 3.961"},
                  {"usifob", " 4.948"},   {"usifib", " 3.961"},   {"rsifob", " 4.948"},  {"rsifib", " 3.961"},
                  {"Label31", "Reinforcement design is acceptable."}, {"Label1", ""}, {"Label20", ""}});
  expectCaptions(s, kTeedesign,
                 {{"Label40", "Min. ring dia. (for thk. Tr):"}, {"Label41", "0.00"},
                  {"Label42", "Max allw. dia. 2.ls+db/sin(beta)"}, {"Label45", " 186.72"},
                  {"Label43", "Min. ring thk (for dia. Dr):"}, {"Label46", "0.00"},
                  {"Label44", "Errors and Warnings:"}, {"Label47", "Reinforcement design is acceptable."},
                  {"Label48", ""}, {"Label49", ""}, {"Label50", ""}});
  for (const char* f : {"Frame1", "Frame2", "Frame3", "Frame4", "Frame6"}) EXPECT_EQ(s.visibleOf(kCentout, f), 1);
}

// With a ring: the ring weld counted at (fpl - p/2) Lwr^2.
TEST(EnGolden, WorkedExampleWithRing) {
  ASSERT_TRUE(errorchecker(enRing()).ok);
  const auto s = cen(enRing());
  expectCaptions(s, kCentout,
                 {{"thcalcmin", " 2.33"}, {"tbcalcmin", " 1.57"}, {"thabsmin", " 7.34"}, {"tbabsmin", " 5.91"},
                  {"dbidbh", " 0.67"},    {"thickratio", " 0.81"}, {"pallw", " 49.14"},  {"ls", " 54.12"},
                  {"lb", " 39.75"},       {"effring", " 390.97"}, {"aps", " 77567.9"},   {"afs", " 794.3"},
                  {"afpl", " 974.1"},     {"apbphi", " 9145.7"},  {"apb", " 20522.9"},   {"afb", " 519.0"},
                  {"pcaps", " 116351.8"}, {"calcb", " 67080.3"},  {"pcapb", " 30784.4"}, {"calcs", " 233218.2"},
                  {"minringtk", " 0.646"}, {"minringod", " 290.50"},
                  {"usifo", " 6.812"},    {"usifi", " 5.359"},    {"rsifo", " 3.575"},   {"rsifi", " 2.932"},
                  {"usifob", " 7.175"},   {"usifib", " 5.632"},   {"rsifob", " 3.766"},  {"rsifib", " 3.075"},
                  {"Label31", "Reinforcement design is acceptable."}});
  EXPECT_EQ(s.text(kTeedesign, "Label41"), " 290.50");
  EXPECT_EQ(s.text(kTeedesign, "Label46"), " 0.646");
}

struct EnStopCase {
  const char* name;
  void (*edit)(Entered&);
  EnStop stop;
  const char* message;
};

const EnStopCase kEnStops[] = {
    {"p over fz", [](Entered& e) { e.p = 1300; }, EnStop::Pressure,
     "Pressure exceeds f.z: required wall cannot be calculated."},
    {"header wall", [](Entered& e) { e.ca = 6.5, e.tnb = 12, e.db = 114.3; }, EnStop::HeaderWall,
     "Header minimum required thickness is less than actual."},
    {"branch wall", [](Entered& e) { e.ca = 4.5; }, EnStop::BranchWall,
     "Branch minimum required thickness is less than actual."},
    {"ratio low", [](Entered& e) { e.db = 60, e.tnb = 20, e.dh = 406.4, e.tnh = 9.53; }, EnStop::RatioLow,
     "Thickness ratio exceeds allowable."},
    {"ratio mid", [](Entered& e) { e.tnb = 16; }, EnStop::RatioMid, "Thickness ratio exceeds allowable."},
    {"ratio high", [](Entered& e) { e.db = 200, e.tnb = 10; }, EnStop::RatioHigh,
     "Thickness ratio exceeds allowable."},
    {"ring d/D", [](Entered& e) { e.ring = true, e.db = 190, e.tnb = 6.02, e.dr = 260, e.tr = 5, e.lwr = 4, e.sr = 130; },
     EnStop::RingDiameter, "Branch dia. / Header dia. > 0.8 .... exceeds limit for reinforcing ring."},
    {"ring pressure", [](Entered& e) { e.ring = true, e.p = 71, e.dr = 200, e.tr = 5, e.lwr = 4, e.sr = 130; },
     EnStop::RingPressure, "Pressure exceeds limit for reinforcing ring. (70 bar G.)"},
    {"ring temp", [](Entered& e) { e.ring = true, e.td = 251, e.dr = 200, e.tr = 5, e.lwr = 4, e.sr = 130; },
     EnStop::RingTemp, "Temp. exceeds limit for reinforcing ring. (250 deg C.)"},
    {"ring allowable", [](Entered& e) { e.ring = true, e.td = 250, e.p = 11, e.dr = 200, e.tr = 5, e.lwr = 4, e.sr = 130; },
     EnStop::RingAllowable, "Allowable pressure at design temp. exceeded."},
    {"ring stress", [](Entered& e) { e.ring = true, e.dr = 200, e.tr = 5, e.lwr = 4, e.sr = 1; }, EnStop::RingStress,
     "Ring allowable stress fpl must exceed P/2."},
    {"ring thk", [](Entered& e) { e.ring = true, e.td = 20, e.p = 60, e.dr = 116, e.tr = 5, e.lwr = 4, e.sr = 130; },
     EnStop::RingThk, "Min. required ring thk. (for dia.  'dr') exceeds allowable,  e.us."},
    {"ring od", [](Entered& e) { e.ring = true, e.td = 20, e.p = 40, e.dr = 180, e.tr = 1, e.lwr = 1, e.sr = 130; },
     EnStop::RingOd, "Min. required ring dia. (for thk.  'tr') exceeds max allowable ring dia."},
};

TEST(EnStops, EachStopShowsItsMessage) {
  for (const auto& c : kEnStops) {
    Entered e = enNoRing();
    c.edit(e);
    ASSERT_TRUE(errorchecker(e).ok) << c.name << " " << errorchecker(e).message.toStdString();
    const EnResult r = cencalc(toInput(e));
    EXPECT_EQ(r.stop, c.stop) << c.name;
    const auto s = centCaptions(r);
    EXPECT_EQ(s.text(kCentout, "Label1"), "Fatal error detected - calculation stopped.") << c.name;
    EXPECT_EQ(s.text(kCentout, "Label20"), c.message) << c.name;
    EXPECT_EQ(s.colorOf(kCentout, "Label20"), kit::kRed) << c.name;
    EXPECT_EQ(s.text(kTeedesign, "Label47"), c.message) << c.name;
    EXPECT_EQ(s.text(kTeedesign, "Label49"), "Fatal error detected - calculation stopped.") << c.name;
    EXPECT_EQ(s.text(kCentout, "Label31"), "") << c.name;
  }
}

// Wall ratio bands and the ring limits at their boundaries.
TEST(EnLimits, Boundaries) {
  // Td 20 gives 70.00 and Td 250 gives 10.02 (10.016); P 70 bar at 20 deg C passes.
  Entered e = enNoRing();
  e.ring = true, e.dr = 200, e.tr = 5, e.lwr = 4, e.sr = 130, e.td = 20, e.p = 70;
  EnResult r = cencalc(toInput(e));
  EXPECT_NE(r.stop, EnStop::RingPressure);
  EXPECT_NE(r.stop, EnStop::RingAllowable);
  EXPECT_EQ(centCaptions(r).text(kCentout, "pallw"), " 70.00");
  e.td = 250, e.p = 10;
  r = cencalc(toInput(e));
  EXPECT_NE(r.stop, EnStop::RingTemp);
  EXPECT_EQ(centCaptions(r).text(kCentout, "pallw"), " 10.02");
  // 10.02 bar typed is over 75.216 - 0.2608 x 250 = 10.016: the allowable
  // shows the digit that puts it under, not "10.02" beside "exceeded".
  e.p = 10.02;
  r = cencalc(toInput(e));
  EXPECT_EQ(r.stop, EnStop::RingAllowable);
  EXPECT_EQ(centCaptions(r).text(kCentout, "pallw"), " 10.016");
  // Above 250 deg C the label says N / A.
  e.td = 251;
  EXPECT_EQ(cen(e).text(kCentout, "pallw"), "N / A.");
  // d/D exactly 0.8 passes the ring's diameter limit.
  e = enNoRing();
  e.ring = true, e.db = 0.8 * 219.1, e.tnb = 6.02, e.dr = 240, e.tr = 5, e.lwr = 4, e.sr = 130;
  EXPECT_NE(cencalc(toInput(e)).stop, EnStop::RingDiameter);
}

// The wall ratio at the band joints: 2.0 at dbi/dhi 0.3, 1.0 at 0.8; a
// ratio equal to its limit passes.
TEST(EnLimits, RatioBands) {
  struct Case {
    double x, ratio;
    bool stops;
  };
  // D 1000, eus 10 (e 10, no tolerance, no ca): dhi 980; d chosen for dbi.
  const Case cases[] = {{0.3, 2.0, false}, {0.3, 2.02, true},  {0.29, 2.0, false}, {0.29, 2.02, true},
                        {0.8, 1.0, false}, {0.8, 1.01, true},  {0.5, 1.6, false},  {0.5, 1.62, true}};
  for (const Case& c : cases) {
    Entered e = enNoRing();
    e.dh = 1000, e.tnh = 10, e.tolh = 0, e.tolb = 0, e.ca = 0, e.p = 5;
    const double eub = 10 * c.ratio;
    e.tnb = eub;
    e.db = c.x * 980 + 2 * eub;
    const EnResult r = cencalc(toInput(e));
    const bool stopped = r.stop == EnStop::RatioLow || r.stop == EnStop::RatioMid || r.stop == EnStop::RatioHigh;
    EXPECT_EQ(stopped, c.stops) << c.x << " " << c.ratio;
  }
}

// ---- errorchecker ---------------------------------------------------------------

struct CheckCase {
  const char* name;
  void (*edit)(Entered&);
  const char* message;
  const char* focus;
};

const CheckCase kChecks[] = {
    {"Dh empty", [](Entered& e) { e.dh = 0; }, kit::reasons::kAboveZero, "dhin"},
    {"Tnh negative", [](Entered& e) { e.tnh = -1; }, kit::reasons::kAboveZero, "tnhin"},
    {"Sh zero", [](Entered& e) { e.sh = 0; }, kit::reasons::kAboveZero, "SHin"},
    {"Db zero", [](Entered& e) { e.db = 0; }, kit::reasons::kAboveZero, "dbin"},
    {"Tnb zero", [](Entered& e) { e.tnb = 0; }, kit::reasons::kAboveZero, "tnbin"},
    // B31.3's y may be 0 but not left empty or negative.
    {"yh empty", [](Entered& e) { e.yh = 0, e.yhEmpty = true; }, kit::reasons::kZeroOrMore, "yhin"},
    {"yb empty", [](Entered& e) { e.yb = 0, e.ybEmpty = true; }, kit::reasons::kZeroOrMore, "ybin"},
    {"yh negative", [](Entered& e) { e.yh = -0.1; }, kit::reasons::kZeroOrMore, "yhin"},
    {"Sb zero", [](Entered& e) { e.sb = 0; }, kit::reasons::kAboveZero, "sbin"},
    {"P zero", [](Entered& e) { e.p = 0; }, kit::reasons::kInternalPressure, "pin"},
    {"beta zero", [](Entered& e) { e.beta = 0; }, kit::reasons::kAboveZero, "betain"},
    {"Lwb zero", [](Entered& e) { e.lwb = 0; }, kit::reasons::kAboveZero, "lwbin"},
    {"ca negative", [](Entered& e) { e.ca = -0.1; }, kit::reasons::kZeroOrMore, "cain"},
    {"first missing wins", [](Entered& e) { e.lwb = 0, e.tnh = 0; }, kit::reasons::kAboveZero, "tnhin"},
    {"header wall half", [](Entered& e) { e.tnh = 219.1 / 2; }, kit::reasons::kWallInsideDiameter, "tnhin"},
    {"branch wall half", [](Entered& e) { e.tnb = 168.3 / 2; }, kit::reasons::kWallInsideDiameter, "tnbin"},
    {"beta 180", [](Entered& e) { e.beta = 180; }, kit::reasons::kAngleBelow180, "betain"},
    {"Dr zero", [](Entered& e) { e.dr = 0; }, kit::reasons::kAboveZero, "drin"},
    {"Tr zero", [](Entered& e) { e.tr = 0; }, kit::reasons::kAboveZero, "trin"},
    {"Lwr zero", [](Entered& e) { e.lwr = 0; }, kit::reasons::kAboveZero, "lwrin"},
    {"Sr zero", [](Entered& e) { e.sr = 0; }, kit::reasons::kAboveZero, "srin"},
    {"ring small", [](Entered& e) { e.db = 100, e.beta = 90, e.dr = 100; }, kRingSmall, "drin"},
    {"branch larger", [](Entered& e) { e.db = 219.11, e.ring = false; }, kBranchLarger, "dhin"},
    {"beta 44.9", [](Entered& e) { e.beta = 44.9; }, kAngle45, "betain"},
    {"Eh zero", [](Entered& e) { e.eh = 0; }, kit::reasons::kAboveZero, "EHin"},
    {"Eb zero", [](Entered& e) { e.eb = 0; }, kit::reasons::kAboveZero, "ebin"},
    {"W 0.49", [](Entered& e) { e.w = 0.49; }, kWeldFactor, "win"},
    {"W 1.01", [](Entered& e) { e.w = 1.01; }, kWeldFactor, "win"},
    {"W empty", [](Entered& e) { e.w = 0; }, kWeldFactor, "win"},
};

TEST(ErrorChecker, RefusalsB313) {
  for (const auto& c : kChecks) {
    Entered e = b313Golden();
    c.edit(e);
    const Refusal r = errorchecker(e);
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message, c.message) << c.name;
    EXPECT_EQ(r.focus, c.focus) << c.name;
  }
}

TEST(ErrorChecker, PassesAtTheLimits) {
  const std::pair<const char*, void (*)(Entered&)> passes[] = {
      {"beta 45", [](Entered& e) { e.beta = 45, e.dr = 280; }},
      {"W 0.5", [](Entered& e) { e.w = 0.5; }},
      {"W 1", [](Entered& e) { e.w = 1; }},
      {"Db = Dh", [](Entered& e) { e.db = 219.1, e.ring = false; }},
      {"ca and tol 0", [](Entered& e) { e.ca = 0, e.tolh = 0, e.tolb = 0; }},
      {"y 0 (cast iron)", [](Entered& e) { e.yh = 0, e.yb = 0; }},
      {"y 0.7 at 538 deg C", [](Entered& e) { e.yh = 0.7, e.yb = 0.7, e.td = 538; }},
      {"Dr 100.001", [](Entered& e) { e.db = 100, e.beta = 90, e.dr = 100.001; }},
  };
  for (const auto& [name, edit] : passes) {
    Entered e = b313Golden();
    edit(e);
    EXPECT_TRUE(errorchecker(e).ok) << name << " " << errorchecker(e).message.toStdString();
  }
}

// B31.3 Table 304.1.1 at the design temperature Td (deg C in both unit
// systems, read on the table's deg C columns): a y above the largest any
// material takes is refused naming the y, Td in deg C and in deg F (deg C x
// 1.8 + 32, to a tenth) and the table's value; a Td left empty is said to be
// empty (it reads 0 deg C); a Td within half a degree of a heading takes its
// column (1000 F typed as 537.8 C). Hand values: wallthk/hand/y_table.py.
TEST(ErrorChecker, B313YHeldToItsTableAtTd) {
  const auto reason = [](const char* at, const char* most) {
    return QStringLiteral("at %1, the design temperature Td, B31.3 Table 304.1.1 gives no material a Y above %2: "
                          "type the table's Y for the pipe's material (a smaller Y gives a thicker wall and is "
                          "taken).")
        .arg(QLatin1String(at), QLatin1String(most));
  };
  const QString empty = QStringLiteral(
      "the design temperature Td is empty, and at 0 deg C (32 deg F), as an empty Td reads, B31.3 Table 304.1.1 gives "
      "no material a Y above 0.4: type Td, or the table's Y for the pipe's material (a smaller Y gives a thicker "
      "wall and is taken).");
  const struct {
    const char* name;
    double td;
    bool tdEmpty;
    double yh, yb;
    QString message;  // empty: taken
    const char* focus;
  } cases[] = {
      {"Td empty, yh 0.7", 0, true, 0.7, 0.4, empty, "yhin"},
      {"Td 0 typed, yh 0.7", 0, false, 0.7, 0.4, reason("0 deg C (32 deg F)", "0.4"), "yhin"},
      {"Td 520, yb 0.6", 520, false, 0.4, 0.6, reason("520 deg C (968 deg F)", "0.5714"), "ybin"},
      {"Td 520, yb 0.5714", 520, false, 0.4, 0.5714, {}, ""},
      // 750 F meant, typed in the deg C field: 399 deg C is 750.2 deg F.
      {"Td 399 (750 F), yh 0.7", 399, false, 0.7, 0.4, reason("399 deg C (750.2 deg F)", "0.4"), "yhin"},
      {"Td 750 deg C, yh 0.7", 750, false, 0.7, 0.4, {}, ""},
      {"Td 537.8 (1000 F), yh 0.7", 537.8, false, 0.7, 0.7, {}, ""},
      {"Td 537.4, yh 0.7", 537.4, false, 0.7, 0.4, reason("537.4 deg C (999.3 deg F)", "0.6957"), "yhin"},
      {"Td -29, yh 0.4", -29, false, 0.4, 0.4, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Entered e = b313Golden();
    e.td = c.td, e.tdEmpty = c.tdEmpty, e.yh = c.yh, e.yb = c.yb;
    const Refusal r = errorchecker(e);
    EXPECT_EQ(r.ok, c.message.isEmpty());
    EXPECT_EQ(r.message.toStdString(), c.message.toStdString());
    EXPECT_EQ(r.focus.toStdString(), c.focus);
    EXPECT_TRUE(r.among.isEmpty());
  }
  // The EN draft's field holds z, not Y: 1 at 100 deg C stands.
  EXPECT_TRUE(errorchecker(enNoRing()).ok);
  Entered z = enNoRing();
  z.yh = 0;
  EXPECT_EQ(errorchecker(z).message, kit::reasons::kAboveZero);
}

TEST(ErrorChecker, EnChecks) {
  Entered e = enNoRing();
  e.beta = 29.9;
  EXPECT_EQ(errorchecker(e).message, kAngle30);
  e.beta = 30;
  EXPECT_TRUE(errorchecker(e).ok);
  e = enNoRing();
  e.td = 0;
  EXPECT_EQ(errorchecker(e).focus, "tdin");
  e = enNoRing();
  e.ring = true, e.dr = 200, e.tr = 9, e.lwr = 4, e.sr = 130;
  EXPECT_EQ(errorchecker(e).message, kRingThicker);
  EXPECT_EQ(errorchecker(e).focus, "trin");
  // The B31.3 checks do not apply: E and W unused.
  e = enNoRing();
  e.eh = e.eb = e.w = 0;
  EXPECT_TRUE(errorchecker(e).ok);
}

// Extreme entries end in a result or a stop, never an Inf or NaN caption.
// A ring one ulp wider than the branch's footprint along the header passes
// the check Db / sin beta < Dr, and its least thickness A4 / (Dr - Db / sin
// beta) is past any caption: the stop names the ring's diameter first, with
// the fields that set the footprint, for the window to name the one typed
// last. A header wall of 1e-300 (D/T past any caption) names the wall.
TEST(Extremes, AResultPastAnyCaptionNamesTheFieldsItComesFrom) {
  Entered e = b313Golden();
  const double foot = e.db / std::sin(e.beta * kTwoPi / 360.0);
  e.dr = std::nextafter(foot, 1e9);
  ASSERT_TRUE(errorchecker(e).ok);
  B313Result r = b313calc(toInput(e));
  EXPECT_EQ(r.stop, B313Stop::Range);
  EXPECT_EQ(r.among, (QStringList{"drin", "dbin", "betain", "trin"}));
  e = b313Golden();
  e.tnh = 1e-300;
  ASSERT_TRUE(errorchecker(e).ok);
  r = b313calc(toInput(e));
  EXPECT_EQ(r.stop, B313Stop::Range);
  EXPECT_EQ(r.among.value(0), "tnhin");
  Entered en = enRing();
  en.tnh = 1e-300;
  const EnResult c = cencalc(toInput(en));
  EXPECT_EQ(c.stop, EnStop::HeaderWall);  // the wall left is too thin for the pressure: a verdict, not a range
}

TEST(Extremes, NoInfOrNanShown) {
  const double big = 1e308;
  const QRegularExpression notANumber(QStringLiteral("\\b(inf|nan)\\b"), QRegularExpression::CaseInsensitiveOption);
  const QRegularExpression number(QStringLiteral("^ ?-?[0-9]"));
  for (int field = 0; field < 22; ++field) {
    for (Code code : {Code::B313, Code::EN}) {
      Entered e = code == Code::B313 ? b313Golden() : enRing();
      double* f[] = {&e.dh, &e.tnh, &e.yh, &e.eh, &e.sh, &e.tolh, &e.db, &e.tnb, &e.yb, &e.eb, &e.sb,
                     &e.tolb, &e.p, &e.ca, &e.beta, &e.lwb, &e.td, &e.w, &e.dr, &e.tr, &e.lwr, &e.sr};
      *f[field] = big;
      if (!errorchecker(e).ok) continue;
      const auto s = code == Code::B313 ? b313(e) : cen(e);
      for (const QString& w : s.windows()) {
        const auto& labels = s.window(w);
        for (auto it = labels.begin(); it != labels.end(); ++it) {
          const QString t = it.value().text;
          EXPECT_FALSE(t.contains(notANumber)) << field << " " << it.key().toStdString() << " " << t.toStdString();
          // A number caption stays short enough for its label.
          if (number.match(t).hasMatch()) EXPECT_LT(t.size(), 20) << field << " " << it.key().toStdString();
        }
      }
    }
  }
}

}  // namespace
