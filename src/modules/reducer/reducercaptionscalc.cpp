/*
 * Turns a finished Result into the texts, marks and colours of the program's result and check
 * windows, keyed by window and label name. Data flows one way: captions() reads the working values
 * in inch and psi, divides them by the factors kept in r.in.f, picks the digits and writes the
 * strings into a kit::CaptionSheet, which it returns. The verdicts of the global and compressive
 * checks are read from the Result, while the local stresses are compared with their limits here.
 * Two row tables tie each local stress to its value and mark labels, and serve both the filling
 * and the blanking of that window. Unit wording is built separately by unitCaptions(), from the
 * unit system alone.
 */
#include "modules/reducer/reducercaptionscalc.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace reducer {

namespace {

// Plain three-decimal writer with no width limit, used for the check windows, where no box width
// is enforced and values stay in working units.
QString F(double v) { return kit::Format(v, "#0.000"); }
// A result of a results window, held to its box (Arial 8 point): ten
// characters in the 960 twip boxes, nine in the 795 twip boxes of the
// resultants and the compressive check. A number too wide for its box (a
// strongly over-stressed design) shows in exponent form.
QString Fwide(double v) { return kit::FormatWithin(v, "#0.000", 10, "0.000E+00"); }
// The exponent pattern has one decimal fewer than the wide one, so that a signed number such as
// -1.23E+05 still takes exactly nine characters.
QString Fnarrow(double v) { return kit::FormatWithin(v, "#0.000", 9, "0.00E+00"); }
// Five decimals, for the bending term and the figures listed with it, where three could leave a
// small value reading as zero.
QString F5(double v) { return kit::Format(v, "#0.00000"); }
// The same writers with the decimals a verdict's pair needs.
const QString kFix = QStringLiteral("#0.000");
// With a sign, this pattern fills the wide box exactly: -1.234E+05 is ten characters.
const QString kWideSci = QStringLiteral("0.000E+00");
const QString kNarrowSci = QStringLiteral("0.00E+00");
constexpr int kWideChars = 10, kNarrowChars = 9;
// Built from kFix, kWideChars and kWideSci during start-up. Definitions in one source file
// initialise from top to bottom, so this line and the next must stay below those constants.
const kit::ShowWith kWide = kit::formattedWithin(kFix, kWideChars, kWideSci);
const kit::ShowWith kNarrow = kit::formattedWithin(kFix, kNarrowChars, kNarrowSci);
// The decimals the wide (or narrow) boxes of these numbers hold beyond
// "#0.000": a verdict's digits never widen a number past its box, which
// would refuse the run as too large to show.
int wideRoom(std::initializer_list<double> values) {
  // Each number goes in with its own box, so the digits granted suit the whole set. Pass a value
  // and its limit together, since both are written with the same extra decimals.
  std::vector<kit::Boxed> boxes;
  for (double v : values) boxes.push_back({v, kWideChars});
  return kit::roomFor(boxes, kFix, kWideSci);
}
// Same as wideRoom for the nine-character boxes; the compressive pair in captions() uses it.
int narrowRoom(std::initializer_list<double> values) {
  std::vector<kit::Boxed> boxes;
  for (double v : values) boxes.push_back({v, kNarrowChars});
  return kit::roomFor(boxes, kFix, kNarrowSci);
}
// A value beside limits the window states in its caption ("max 60",
// "20 <= RL/tl <= 500"): its digits put it on the side of each its mark says.
QString within(double v, double lo, double hi) {
  // The lower limit is broken from below and the upper from above. A ratio of 19.9996 against 20
  // would round to "20.000" and look acceptable beside a FAIL, so it needs a fourth decimal.
  return kit::againstStatedBounds(v, kWide, {{lo, kit::Fails::Below}, {hi, kit::Fails::Above}}, wideRoom({v}));
}
// Builds a label name from its number: L(41) is "Label41".
QString L(int n) { return QStringLiteral("Label%1").arg(n); }
const char* mark(bool ok) { return ok ? "OK" : "FAIL"; }

// Redout's checked values: value label, mark label.
const char* const kRedoutValues[] = {"Label23", "Label16", "Label25", "Label34", "Label21", "Label22",
                                     "Label24", "Label26", "Label27", "Label28", "Label29", "Label30",
                                     "Label31", "Label52", "Label32", "Label47", "Label33", "Label35",
                                     "Label61", "Label37", "Label38", "Label39", "Label40", "Label63",
                                     "Label64", "Label65", "Label66", "Fxalim",  "Fxasigsm"};
// Label54 is the mark of the compressive check in this window, yet a stress value in the local
// stress window. Label names repeat between windows, so a name means something only together with
// its window.
const char* const kRedoutMarks[] = {"lrgwall", "smlwall",   "coneangle", "conwall", "cstress",
                                    "mincone", "rltlratio", "tctlratio", "rstsratio", "Label54"};

}  // namespace

// Row order is a contract with rowValue(), which picks the stress by row index, and with
// localCaptions(), which holds rows 0 to 3 to Sh and rows 4 to 11 to sPs. The four columns follow
// enum Loc: large cylinder, large cone, small cylinder, small cone. Moving a row or column without
// changing those would print a stress under the wrong label or against the wrong limit.
const LocalRow kInternalRows[12] = {
    {"sigma sm pos", {"Label67", "Label22", "Label37", "Label63"}, {"ssmlcylpos", "ssmlcopos", "ssmscylpos", "ssmscopos"}},
    {"sigma sm neg", {"Label68", "Label23", "Label38", "Label62"}, {"ssmlcylneg", "ssmlconeg", "ssmscylneg", "ssmsconeg"}},
    {"sigma theta m pos", {"Label69", "Label24", "Label39", "Label61"}, {"sthlcylpos", "sthlcopos", "sthscylpos", "sthscopos"}},
    {"sigma theta m neg", {"Label70", "Label26", "Label40", "Label54"}, {"sthlcylneg", "sthlconeg", "sthscylneg", "sthsconeg"}},
    {"sigma sb pos + sigma sm pos", {"Label75", "Label1", "Label11", "Label89"}, {"Label75ok", "Label1ok", "Label11ok", "Label89ok"}},
    {"sigma sb pos - sigma sm pos", {"Label76", "Label4", "Label12", "Label88"}, {"Label76ok", "Label4ok", "Label12ok", "Label88ok"}},
    {"sigma sb neg + sigma sm neg", {"Label77", "Label6", "Label17", "Label87"}, {"Label77ok", "Label6ok", "Label17ok", "Label87ok"}},
    {"sigma sb neg - sigma sm neg", {"Label78", "Label7", "Label18", "Label86"}, {"Label78ok", "Label7ok", "Label18ok", "Label86ok"}},
    {"sigma theta b pos + sigma theta m pos", {"Label79", "Label8", "Label19", "Label85"}, {"Label79ok", "Label8ok", "Label19ok", "Label85ok"}},
    {"sigma theta b pos - sigma theta m pos", {"Label80", "Label9", "Label20", "Label84"}, {"Label80ok", "Label9ok", "Label20ok", "Label84ok"}},
    {"sigma theta b neg + sigma theta m neg", {"Label14", "Label13", "Label29", "Label74"}, {"Label14ok", "Label13ok", "Label29ok", "Label74ok"}},
    {"sigma theta b neg - sigma theta m neg", {"Label25", "Label15", "Label30", "Label73"}, {"Label25ok", "Label15ok", "Label30ok", "Label73ok"}},
};

// Same rows and columns as kInternalRows, for the external pressure pass. Both tables write to the
// same window, so no label name may appear in both.
const LocalRow kExternalRows[12] = {
    {"sigma sm pos", {"Label122", "Label41", "Label163", "Label147"}, {"ssmlcylpoe", "ssmlcopoe", "ssmscylpoe", "ssmscopoe"}},
    {"sigma sm neg", {"Label123", "Label36", "Label162", "Label148"}, {"ssmlcylnee", "ssmlconee", "ssmscylnee", "ssmsconee"}},
    {"sigma theta m pos", {"Label124", "Label35", "Label161", "Label149"}, {"sthlcylpoe", "sthlcopoe", "sthscylpoe", "sthscopoe"}},
    {"sigma theta m neg", {"Label125", "Label34", "Label160", "Label150"}, {"sthlcylnee", "sthlconee", "sthscylnee", "sthsconee"}},
    {"sigma sb pos + sigma sm pos", {"Label100", "Label91", "Label179", "Label131"}, {"Label100ok", "Label91ok", "Label179ok", "Label131ok"}},
    {"sigma sb pos - sigma sm pos", {"Label101", "Label83", "Label178", "Label132"}, {"Label101ok", "Label83ok", "Label178ok", "Label132ok"}},
    {"sigma sb neg + sigma sm neg", {"Label102", "Label82", "Label177", "Label133"}, {"Label102ok", "Label82ok", "Label177ok", "Label133ok"}},
    {"sigma sb neg - sigma sm neg", {"Label103", "Label81", "Label176", "Label134"}, {"Label103ok", "Label81ok", "Label176ok", "Label134ok"}},
    {"sigma theta b pos + sigma theta m pos", {"Label104", "Label72", "Label175", "Label135"}, {"Label104ok", "Label72ok", "Label175ok", "Label135ok"}},
    {"sigma theta b pos - sigma theta m pos", {"Label105", "Label71", "Label174", "Label136"}, {"Label105ok", "Label71ok", "Label174ok", "Label136ok"}},
    {"sigma theta b neg + sigma theta m neg", {"Label110", "Label53", "Label170", "Label140"}, {"Label110ok", "Label53ok", "Label170ok", "Label140ok"}},
    {"sigma theta b neg - sigma theta m neg", {"Label112", "Label52", "Label169", "Label141"}, {"Label112ok", "Label52ok", "Label169ok", "Label141ok"}},
};

// Gathers the 29 value labels, the 10 marks and the final verdict line, 40 names in all, for
// blankResults() to empty.
QStringList redoutResultLabels() {
  QStringList l;
  for (const char* n : kRedoutValues) l << n;
  for (const char* n : kRedoutMarks) l << n;
  l << "finalstress";
  return l;
}

// The four limit labels come first, then a value and a mark for each of 2 passes, 12 rows and 4
// locations: 4 + 192 = 196 names. Taking them from the row tables keeps blanking in step with
// filling.
QStringList redout1ResultLabels() {
  QStringList l{"stall1", "stall5", "stall1e", "stall5e"};
  for (const LocalRow* rows : {kInternalRows, kExternalRows}) {
    for (int i = 0; i < 12; ++i) {
      for (int c = 0; c < 4; ++c) l << rows[i].value[c] << rows[i].mark[c];
    }
  }
  return l;
}

// Empties the two result windows and hides the print command, which captions() shows again only
// after a run with both junctions checked. The two check windows are not touched.
kit::CaptionSheet blankResults() {
  kit::CaptionSheet s;
  for (const QString& n : redoutResultLabels()) s.set(kRedout, n, QString());
  for (const QString& n : redout1ResultLabels()) s.set(kRedout1, n, QString());
  s.hide(kReducer, "Commprint");
  return s;
}

namespace {

// The row's quantity from the location's stresses, pos [0] or neg [1].
double rowValue(int row, const Stresses& s) {
  // Rows named "pos" read index 0 and the others index 1. Row 6, "sigma sb neg + sigma sm neg",
  // therefore gives sb[1] + sm[1].
  const int c = (row == 0 || row == 2 || row == 4 || row == 5 || row == 8 || row == 9) ? 0 : 1;
  switch (row) {
    case 0: case 1: return s.sm[c];
    case 2: case 3: return s.thm[c];
    case 4: case 6: return s.sb[c] + s.sm[c];
    // Bending minus membrane has the opposite sign to membrane minus bending, which does no harm
    // because the check takes the magnitude. With sm = 10000 and sb = 4000 the two rows give 14000
    // and -6000, weighed as 14000 and 6000.
    case 5: case 7: return s.sb[c] - s.sm[c];
    case 8: case 10: return s.thb[c] + s.thm[c];
    // Reached by rows 9 and 11, the hoop differences.
    default: return s.thb[c] - s.thm[c];
  }
}

// Check1 bending stress pairs of one pass: caption label, caption, value label per
// location and quantity [sb pos, sb neg, thb pos, thb neg].
struct Check1Pair {
  int caption;
  const char* text;
  int value;
};
// Rows follow enum Loc and columns follow the order of bend[] in localCaptions(): meridional pos,
// neg, then hoop pos, neg.
const Check1Pair kCheck1Internal[4][4] = {
    {{41, "sigsbLCYLpos ", 61}, {42, "sigsbLCYLneg ", 62}, {43, "sigthetabLCYLpos ", 63}, {44, "sigthetabLCYLneg ", 64}},
    {{45, "sigsbLCpos ", 65}, {46, "sigsbLCneg ", 66}, {47, "sigthetabLCpos ", 67}, {48, "sigthetabLCneg ", 68}},
    {{49, "sigsbSCYLpos ", 69}, {50, "sigsbSCYLneg ", 70}, {51, "sigthetabSCYLpos ", 71}, {52, "sigthetabSCYLneg ", 72}},
    {{53, "sigsbSCpos ", 73}, {54, "sigsbSCneg ", 74}, {55, "sigthetabSCpos ", 75}, {56, "sigthetabSCneg ", 76}},
};
// The caption numbers jump from 60 to 81 because labels 61 to 80 already hold the values of
// captions 41 to 60.
const Check1Pair kCheck1External[4][4] = {
    {{57, "sigsbLCYLpos ext ", 77}, {58, "sigsbLCYLneg ext", 78}, {59, "sigthetabLCYLpos ext", 79}, {60, "sigthetabLCYLneg ext", 80}},
    {{81, "sigsbLCpos ext", 101}, {82, "sigsbLCneg ext", 102}, {83, "sigthetabLCpos ext", 103}, {84, "sigthetabLCneg ext", 104}},
    {{85, "sigsbSCYLpos ext", 105}, {86, "sigsbSCYLneg ext", 106}, {87, "sigthetabSCYLpos ext", 107}, {88, "sigthetabSCYLneg ext", 108}},
    {{89, "sigsbSCpos ext", 109}, {90, "sigsbSCneg ext", 110}, {91, "sigthetabSCpos ext", 111}, {92, "sigthetabSCneg ext", 112}},
};

// Writes a caption and its value, the value always going to the label numbered 20 higher: caption
// 57 puts its number in Label77. A new caption n needs both n and n + 20 free in that window.
void checkPair(kit::CaptionSheet& s, const char* window, int caption, const QString& text,
               const QString& value) {
  s.set(window, L(caption), text);
  s.set(window, L(caption + 20), value);
}

// Fills the local stress window and the bending part of the second check window, pass by pass.
// Each pass first collects the values of the checked ends into two groups, one per limit, and
// formats each group as a whole; a second loop then writes the marks, blanks the unchecked ends
// and lists the bending stresses.
void localCaptions(const Result& r, kit::CaptionSheet& s) {
  const double fs = r.in.f.stress;
  // These plain limits stand when neither end was checked and the groups below are empty.
  // Otherwise the group's own limit text is written over them.
  s.set(kRedout1, "stall1", Fwide(r.in.Sh / fs));
  s.set(kRedout1, "stall5", Fwide(r.sPs / fs));
  s.set(kRedout1, "stall1e", Fwide(r.in.Sh / fs));
  s.set(kRedout1, "stall5e", Fwide(r.sPs / fs));
  for (int pass = 0; pass < 2; ++pass) {
    const LocalRow* rows = pass == 0 ? kInternalRows : kExternalRows;
    const auto& pairs = pass == 0 ? kCheck1Internal : kCheck1External;
    // Each value beside the limit its rows share (Sh for the membrane rows,
    // sPs for the others): a value a hair over takes the digits that show it
    // over, and its limit what the closest value needs.
    std::vector<kit::Check> checks[2];
    // Runs parallel to checks: cells[g][k] names the label for checks[g][k]. The two must be
    // filled together, or values land in the wrong boxes.
    std::vector<const char*> cells[2];
    for (int loc = 0; loc < 4; ++loc) {
      // Locations 0 and 1 belong to the large end, 2 and 3 to the small end. A skipped end stays
      // out of the groups, so its stresses cannot affect the digits of the others.
      const bool made = loc < 2 ? r.largeEnd : r.smallEnd;
      if (!made) continue;
      for (int i = 0; i < 12; ++i) {
        const double v = rowValue(i, r.local[pass][loc]);
        const double limit = i < 4 ? r.in.Sh : r.sPs;
        // The test is made in psi, before conversion, so the verdict does not depend on the units
        // shown. Written as a negated <=, it also counts a NaN as failing. It has to match the
        // test behind the mark below, or the digits would argue against the OK or FAIL. For
        // example, 138.0004 MPa against 138 would read 138.000 twice; a fourth decimal separates
        // them and still fits ten characters.
        checks[i < 4 ? 0 : 1].push_back({v / fs, limit / fs, !(std::fabs(v) <= limit), kit::Fails::Above, true});
        cells[i < 4 ? 0 : 1].push_back(rows[i].value[loc]);
      }
    }
    for (int g = 0; g < 2; ++g) {
      // Without this guard, front() below would be called on an empty vector when neither end was
      // checked.
      if (checks[g].empty()) continue;
      // All checks in a group carry the same limit, so the first one supplies it. It is boxed with
      // the values because it is printed with extra decimals too.
      std::vector<kit::Boxed> boxes{{checks[g].front().limit, kWideChars}};
      for (const kit::Check& c : checks[g]) boxes.push_back({c.value, kWideChars});
      const std::vector<kit::ShowWith> shows(checks[g].size(), kWide);
      const kit::ShownGroup shown =
          kit::showBesideOneLimit(checks[g], shows, kWide, kit::roomFor(boxes, kFix, kWideSci), true);
      for (size_t k = 0; k < checks[g].size(); ++k) s.set(kRedout1, cells[g][k], shown.values[k]);
      // Group 0 is the membrane group with limit Sh (stall1, stall1e), group 1 the combined group
      // with limit sPs (stall5, stall5e); the "e" names belong to the external pass.
      s.set(kRedout1, g == 0 ? (pass == 0 ? "stall1" : "stall1e") : (pass == 0 ? "stall5" : "stall5e"), shown.limit);
    }
    // Unlike the loop above, this one visits the unchecked locations as well, so that their values
    // and marks are set to empty text instead of being left out of the sheet.
    for (int loc = 0; loc < 4; ++loc) {
      const bool made = loc < 2 ? r.largeEnd : r.smallEnd;
      const Stresses& st = r.local[pass][loc];
      for (int i = 0; i < 12; ++i) {
        const double v = rowValue(i, st);
        const double limit = i < 4 ? r.in.Sh : r.sPs;
        if (!made) s.set(kRedout1, rows[i].value[loc], QString());
        s.set(kRedout1, rows[i].mark[loc], made ? mark(std::fabs(v) <= limit) : "");
      }
      // The order must match the columns of kCheck1Internal and kCheck1External.
      const double bend[4] = {st.sb[0], st.sb[1], st.thb[0], st.thb[1]};
      for (int k = 0; k < 4; ++k) {
        // Shown in psi whatever the unit system, as no factor is applied. An unchecked end keeps
        // its caption and gets an empty value.
        checkPair(s, kCheck1, pairs[loc][k].caption, pairs[loc][k].text, made ? F(bend[k]) : QString());
      }
    }
  }
}

// Lists intermediate values for checking the run by hand. Nothing here is divided by a factor, so
// an SI run also shows inch, psi and lbf figures, and alpha appears in radians.
void checkCaptions(const Result& r, kit::CaptionSheet& s) {
  // Global stage, internal units.
  checkPair(s, kCheck, 1, "alpha", F(r.alpha));
  checkPair(s, kCheck, 90, "32 * ML * Dout", F(32 * r.in.ML * r.in.D));
  checkPair(s, kCheck, 91, "pi * (Dout ^ 4 - d ^ 4) * Cos(alpha)", F5(r.piA4cos));
  checkPair(s, kCheck, 92, "eqpt3", F5(r.bendTerm));
  // In lbf.in, so an entered 1000 lb.ft reads 12000.00000.
  checkPair(s, kCheck, 93, "ML", F5(r.in.ML));
  checkPair(s, kCheck, 2, "sig1", F(r.s1));
  checkPair(s, kCheck, 3, "sig2", F(r.s2));
  checkPair(s, kCheck, 4, "sig3", F(r.s3));
  checkPair(s, kCheck, 59, "rs", F(r.RS));
  checkPair(s, kCheck, 60, "Swtact", F(r.tS));
  // Line loads and fit parameters.
  checkPair(s, kCheck, 5, "XLpos ", F(r.XLpos));
  checkPair(s, kCheck, 6, "XLneg ", F(r.XLneg));
  checkPair(s, kCheck, 7, "XL", F(r.XL));
  checkPair(s, kCheck, 8, "n ", F(r.nL));
  checkPair(s, kCheck, 9, "H", F(r.HL));
  checkPair(s, kCheck, 10, "Tan(alpha) ", F(r.B));
  checkPair(s, kCheck, 81, "XSpos", F(r.XSpos));
  checkPair(s, kCheck, 82, "XSneg", F(r.XSneg));
  checkPair(s, kCheck, 83, "XS", F(r.XS));
  checkPair(s, kCheck, 84, "n ", F(r.nS));
  checkPair(s, kCheck, 85, "H", F(r.HS));
  // Compressive check.
  const Compressive& c = r.comp;
  // The position in this array fixes the label: entry i uses caption 41 + i and value 61 + i, so
  // the last one, Fxa, lands in labels 57 and 77.
  const std::pair<const char*, double> comp[] = {
      {"Lcone ", c.Lcone}, {"Dcone ", c.Do},     {"Fhestep6 ", c.Fhe}, {"FheSy ", c.FheSy},
      {"Fic1 ", c.Fic1},   {"Fic2 ", c.Fic2},    {"Fic3 ", c.Fic3},    {"Fic4 ", c.Fic4},
      {"FS1 ", c.FS1},     {"FSa ", c.FSa},      {"FS ", c.FS},        {"Fxa135 ", c.Fxa135},
      {"Fxa600 ", c.Fxa600}, {"Fxa2000 ", c.Fxa2000}, {"Fha ", c.Fha}, {"Dot ", c.Dot},
      {"Fxa ", c.Fxa}};
  // The bound 17 is the array's length and has to change with it. There is room for one more entry
  // only, since caption 59 is already taken by "rs".
  for (int i = 0; i < 17; ++i) checkPair(s, kCheck, 41 + i, comp[i].first, F(comp[i].second));
  // Last location routines (small end, external pass).
  const Working& w = r.work;
  const double a = r.alpha;
  // Taken from Working, which describes the small end under external pressure. The two products at
  // the end are formed here from the cylinder's resultants and the half-apex angle.
  const std::pair<const char*, double> last[] = {
      {"McsP ", w.McsP},     {"McsXpos ", w.McsXpos}, {"Mcspos ", w.Mcspos},
      {"Qcpos ", w.Qcpos},   {"betaco ", w.betaco},   {"Ncspos ", w.Ncspos},
      {"Ncthetapos ", w.Nctpos}, {"Rc ", w.Rc},       {"Catwt ", r.tC},
      {"Nspos * Cos(alpha) ", w.Nspos * std::cos(a)}, {"Qpos * Sin(alpha) ", w.Qpos * std::sin(a)}};
  for (int i = 0; i < 11; ++i) {
    // Without a small end check these values have no meaning and are left empty. Entry 8, the cone
    // wall tC, comes from the global stage and is shown regardless; inserting an entry before it
    // means changing this index.
    const bool made = r.smallEnd || i == 8;
    checkPair(s, kCheck1, 1 + i, last[i].first, made ? F(last[i].second) : QString());
  }
}

}  // namespace

// Builds the captions of one run in all result and check windows. It does not look at r.fatal, so
// a refused run has to be handled before the call.
kit::CaptionSheet captions(const Result& r) {
  kit::CaptionSheet s;
  // The factors lead from entered to working units, so every shown value is divided by its factor:
  // a 25.4 mm wall is held as 1 in. and divides back to 25.4.
  const Factors& f = r.in.f;
  const char* R = kRedout;
  s.set(R, "Label23", Fwide(r.sPs / f.stress));
  // Each required and actual pair with the digits that show its mark: a wall
  // a hair short is no "9.145" beside "9.145" and "FAIL".
  const auto pair = [&](const char* value, const char* limit, const kit::Check& c) {
    // The room is worked out from value and limit together, so that added decimals fit both boxes.
    // The verdict comes in through c and is not recomputed from the rounded figures.
    const kit::ShownCheck t = kit::showCheck(c, kWide, kWide, wideRoom({c.value, c.limit}));
    s.set(R, value, t.value);
    s.set(R, limit, t.limit);
  };
  // Actual wall first, required wall second; a wall fails by being below its limit, hence
  // Fails::Below and the negated flag.
  pair("Label16", "Label21", {r.tL / f.length, r.tLreq / f.length, !r.lrgwall, kit::Fails::Below});
  s.set(R, "lrgwall", mark(r.lrgwall));
  pair("Label25", "Label22", {r.tS / f.length, r.tSreq / f.length, !r.smlwall, kit::Fails::Below});
  s.set(R, "smlwall", mark(r.smlwall));
  // The limit of 60 degrees is fixed wording in the window, so only the angle can gain digits:
  // 60.0003 must not read "60.000" beside a FAIL.
  s.set(R, "Label24", kit::againstStatedBounds(r.alphaDeg, kWide, {{60, kit::Fails::Above}}, wideRoom({r.alphaDeg})));
  s.set(R, "coneangle", mark(r.coneangle));
  pair("Label34", "Label26", {r.tC / f.length, r.tCreq / f.length, !r.conwall, kit::Fails::Below});
  s.set(R, "conwall", mark(r.conwall));
  s.set(R, "Label27", Fwide(r.sthm / f.stress));
  s.set(R, "Label28", Fwide(r.ssm / f.stress));
  s.set(R, "Label29", Fwide(r.tau / f.stress));
  s.set(R, "Label31", Fwide(r.in.Sh / f.stress));
  // Sh is shown twice: Label31 above has the plain format, while Label52 here may take extra
  // decimals to agree with the mark.
  pair("Label30", "Label52", {r.sigma / f.stress, r.in.Sh / f.stress, !r.cstress});
  s.set(R, "cstress", mark(r.cstress));
  // The entered cone length is the value and the calculated minimum the limit, so too short a cone
  // fails.
  pair("Label47", "Label32", {r.in.LC / f.length, r.LcMin / f.length, !r.mincone, kit::Fails::Below});
  s.set(R, "mincone", mark(r.mincone));
  // The three ratios are dimensionless and take no factor. The bounds given here must equal those
  // worded in the window.
  s.set(R, "Label33", within(r.rlTl, 20, 500));
  s.set(R, "rltlratio", mark(r.rltl));
  s.set(R, "Label35", within(r.tcTl, 1, 2));
  s.set(R, "tctlratio", mark(r.tctl));
  s.set(R, "Label61", within(r.rsTs, 20, 500));
  s.set(R, "rstsratio", mark(r.rsts));

  // Resultants: the normalised M_sN and Q_N of Tables 4.3.3 to 4.3.6 are
  // dimensionless (M_s = P t^2 M_sN, Q = P t Q_N): shown as they are, in
  // either unit system.
  const char* const values[4][2] = {{"Label37", "Label38"}, {"Label39", "Label40"},
                                    {"Label63", "Label64"}, {"Label65", "Label66"}};
  // Index t follows enum Table, from 4.3.3 to 4.3.6. A table lacking a coefficient set it needs
  // shows empty boxes, not zeros that could pass for results.
  for (int t = 0; t < 4; ++t) {
    const bool on = r.available[t];
    s.set(R, values[t][0], on ? Fnarrow(r.resultant[t][0]) : QString());
    s.set(R, values[t][1], on ? Fnarrow(r.resultant[t][1]) : QString());
  }

  localCaptions(r, s);

  // |sigma sm| against Fxa (an allowable, positive), sigma sm with its sign.
  const double ssm = r.comp.sigma_sm / f.stress, fxa = std::fabs(r.comp.Fxa / f.stress);
  const kit::ShownCheck compressive =
      kit::showCheck({ssm, fxa, !r.comp.ok, kit::Fails::Above, true}, kNarrow, kNarrow, narrowRoom({ssm, fxa}));
  s.set(R, "Fxasigsm", compressive.value);
  s.set(R, "Fxalim", compressive.limit);
  s.set(R, "Label54", mark(r.comp.ok));
  s.set(R, "Label89", r.failed ? "FAIL" : "OK");
  // Tested ahead of r.failed: a run with an unchecked end must not be announced as complying just
  // because the checks that were made passed.
  const bool made = r.largeEnd && r.smallEnd;
  if (!made) {
    s.set(R, "finalstress", kNotMade);
    s.color(R, "finalstress", kit::kRed);
  } else if (r.failed) {
    s.set(R, "finalstress", kFailed);
    s.color(R, "finalstress", kit::kRed);
  } else {
    s.set(R, "finalstress", kComplied);
    s.color(R, "finalstress", kit::kBlue);
  }
  checkCaptions(r, s);
  // Print only for a run whose junctions were checked.
  s.show(kReducer, "Commprint", made);
  return s;
}

// A percentage reads the same in both systems, so the unit system matters only for a tolerance
// given as a length.
QString toleranceUnit(bool si, bool lengthTol) {
  if (!lengthTol) return QStringLiteral("%");
  return si ? QStringLiteral("mm.") : QStringLiteral("in.");
}

// Sets the wording that depends on the unit system and converts no numbers. It needs no Result, so
// it can be applied before any run.
kit::CaptionSheet unitCaptions(bool si) {
  kit::CaptionSheet s;
  const QString len = si ? "mm." : "in.";
  const QString pres = si ? "bar G." : "psi.";
  // SI pressures are entered in bar but stresses in MPa, ten times larger, so the two kinds of
  // label must stay in separate lists below even though both read psi in English units.
  const QString str = si ? "MPa." : "psi.";
  const QString force = si ? "N." : "lbf.";
  const QString mom = si ? "N.m." : "lb.ft";
  s.set(kReducer, "Label22", "%");
  s.set(kReducer, "Optlentol", len);
  for (int n : {17, 30, 42, 31, 32, 33, 34, 35}) s.set(kReducer, L(n), len);
  for (int n : {18, 36}) s.set(kReducer, L(n), pres);
  for (int n : {23, 37, 38, 39, 40, 41}) s.set(kReducer, L(n), str);
  s.set(kReducer, "Label27", force);
  for (int n : {28, 19}) s.set(kReducer, L(n), mom);

  const QString l = si ? "(mm.)" : "(in.)";
  // Every result in the result windows that carries this unit is a stress; bar appears only on the
  // input fields.
  const QString p = si ? "MPa" : "psi";
  const char* R = kRedout;
  s.set(R, "Label1", "Min wall thk., large cylinder " + l);
  s.set(R, "Label2", "Min wall thk., small cylinder " + l);
  s.set(R, "Label6", "Min wall thk., cone              " + l);
  s.set(R, "Label4", "Half Apex Angle                  (deg.)");
  s.set(R, "Label12", "Min Cone Length                 " + l);
  for (const char* n : {"Label57", "Label58", "Label59"}) s.set(R, n, p);
  s.set(R, "Label53", "Meridional Stress                      sigma sm  (" + p + ")");
  s.set(R, "Label42", "Allowable Compressive Stress         Fxa    (" + p + ")");
  s.set(R, "Label7", "sigma theta m                  (" + p + ")");
  s.set(R, "Label8", "sigma sm                         (" + p + ")");
  s.set(R, "Label9", "tor                                   (" + p + ")");
  s.set(R, "Label10", "Combined stress  sigma   (" + p + ")");
  // The normalised resultants have no unit (M_s = P t^2 M_sN, Q = P t Q_N).
  s.set(R, "Label17", "4.3.3 L.End Moment Resultant M_sN, Pressure");
  s.set(R, "Label18", "4.3.3 L.End Shear Resultant Q_N, Pressure");
  s.set(R, "Label19", "4.3.4 L.End Moment Resultant M_sN, Line load");
  s.set(R, "Label20", "4.3.4 L.End Shear Resultant Q_N, Line load");
  s.set(R, "Label43", "4.3.5 S.End Moment Resultant M_sN, Pressure");
  s.set(R, "Label44", "4.3.5 S.End Shear Resultant Q_N, Pressure");
  s.set(R, "Label45", "4.3.6 S.End Moment Resultant M_sN, Line load");
  s.set(R, "Label46", "4.3.6 S.End Shear Resultant Q_N, Line load");
  s.set(kRedout1, "Frame1", "Internal Pressure + external loads, Local Stresses (" + p + "):");
  s.set(kRedout1, "Frame2", "External Pressure + external loads, Local Stresses (" + p + "):");
  return s;
}

}  // namespace reducer
