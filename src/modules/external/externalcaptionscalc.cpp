/*
 * Turns a finished Result into caption texts, visibility and colours on a kit::CaptionSheet,
 * addressed by window and control name. captions() is the entry for a run: it sets the result
 * frames, stops there if the inputs were refused, then fills the chart-step sheets and finally
 * takes either the plain-pipe or the stiffening-ring branch. Values arrive in English working
 * units and are converted back to the window's units just before formatting. unitCaptions() stands
 * apart, needing only the unit choice. The inertia pass/fail test lives in one function that both
 * the colours and the verdict wording use.
 */
#include "modules/external/externalcaptionscalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace external {

namespace {

QString label(int n) { return QStringLiteral("Label%1").arg(n); }

const char* const kA3 = ".###e+##";    // Factor A in the chart steps
const char* const kA5 = ".#####e+##";  // Factor A of a stiffener
const char* const kB = "#####.##";     // Factor B

// The rows in unitWords() fill this by position and every field has the same type, so a field
// added or moved here without changing all the rows still compiles but puts words on the wrong
// labels.
struct UnitWords {
  const char* len;
  const char* modulus;
  const char* temp;
  const char* pres;
  const char* stress;
  const char* inert;
  const char* area;
  const char* inertResult;
};

UnitWords unitWords(Units u) {
  switch (u) {
    case Units::English:
      return {"in.", "10^6 psi", "deg. F.", "psi", "psi", "in.4", "in.2", "(in.^4)"};
    case Units::SI:
      return {"mm.", "MPa", "deg. C.", "bar", "MPa", "mm4", "mm2", "(mm.^4)"};
    case Units::Custom:
      // The heavy-wall stresses are read in MPa in this mode, so they say so.
      return {"mm.", "10^6 psi", "deg. F.", "bar", "MPa", "mm4", "mm2", "(mm.^4)"};
  }
  // Reached only for a value outside the enumeration; the English case returns at once, so the
  // call cannot recurse further.
  return unitWords(Units::English);
}

// The `stiff` unit row as Execute copies it from the window's own captions.
void stiffUnitCopies(const UnitWords& w, kit::CaptionSheet& s) {
  // These are the same labels unitCaptions() fills, but in the main window's spelling: after a run
  // an English area unit reads "in.2" here instead of "in^2.".
  for (int n : {47, 48, 50}) s.set(kStiff, label(n), w.len);
  s.set(kStiff, label(49), w.area);
  for (int n : {51, 52}) s.set(kStiff, label(n), w.inert);
}

// The lower and upper curves go through one loop, with a row of label numbers for each. On a
// failed lookup the bracketing values and the final A are written as 0 rather than left out.
void diagaCaptions(const Result& r, kit::CaptionSheet& s) {
  const FactorALookup& fa = r.fa;
  s.set(kDiagA, label(4), kit::Format(fa.dotrat, " #.00"));
  // Curve Do/t, step labels and point-table cells of the lower and upper curve.
  struct Rows {
    // ldo1 and a1 are the labels of points 1 to 10, ldo11 and a11 those of points 11 to 21. For
    // the lower curve L/Do takes 200-209 and 210-220, then A takes 221-230 and 231-241, so the
    // upper curve can start at 242.
    int dot, xLo, aLo, xHi, aHi, x, a, n, ldo1, ldo11, a1, a11;
    const char* hiPattern;
  };
  const Rows rows[2] = {{288, 290, 293, 292, 295, 291, 294, 302, 200, 210, 221, 231, "###.##"},
                        {289, 296, 299, 298, 301, 297, 300, 303, 242, 252, 263, 273, " #.0000"}};
  const CurveStepA* steps[2] = {&fa.lower, &fa.upper};
  for (int c = 0; c < 2; ++c) {
    const Rows& rw = rows[c];
    const CurveStepA& st = *steps[c];
    // Depends on tried, not on success, so the curve's Do/t is still shown when the lookup then
    // fails on it.
    if (st.tried) s.set(kDiagA, label(rw.dot), kit::Str(st.dot));
    const bool shown = fa.ok && st.done;
    s.set(kDiagA, label(rw.xLo), shown ? kit::Format(st.xLo, "###.##") : kit::Str(0));
    s.set(kDiagA, label(rw.aLo), shown ? kit::Format(st.aLo, kA3) : kit::Str(0));
    s.set(kDiagA, label(rw.xHi), shown ? kit::Format(st.xHi, rw.hiPattern) : kit::Str(0));
    s.set(kDiagA, label(rw.aHi), shown ? kit::Format(st.aHi, kA3) : kit::Str(0));
    s.set(kDiagA, label(rw.x), shown ? kit::Format(fa.ldorat, rw.hiPattern) : kit::Str(0));
    s.set(kDiagA, label(rw.a), shown ? kit::Format(st.aCurve, kA3) : kit::Str(0));
    if (shown) s.set(kDiagA, label(rw.n), kit::Str(st.n));
    // A failed lookup leaves the lower curve's points and clears the upper's.
    const bool points = c == 0 ? st.done : shown;
    // All 21 cells are written each time; a shorter curve holds 0 past its n points, so its spare
    // cells read zero.
    for (int k = 0; k < 21; ++k) {
      const double x = points ? st.ldo[k] : 0, a = points ? st.a[k] : 0;
      s.set(kDiagA, label(k < 10 ? rw.ldo1 + k : rw.ldo11 + k - 10), kit::Str(x));
      s.set(kDiagA, label(k < 10 ? rw.a1 + k : rw.a11 + k - 10), kit::Format(a, kA3));
    }
  }
  s.set(kDiagA, label(23), fa.ok ? kit::Format(fa.A, kA3) : kit::Str(0));
}

// Grid cells of the T1 and T2 curves: 13 A cells and 13 B cells each.
const int kGridA1[13] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
// The gaps in these number runs belong to other cells of the sheet: 49 shows the given B, and 51,
// 65 and 66 are T2 cells of the A-from-B direction. That is why the labels are listed instead of
// counted up from a first number.
const int kGridB1[13] = {44, 45, 46, 47, 48, 50, 52, 53, 54, 55, 56, 57, 58};
const int kGridA2[13] = {61, 62, 63, 64, 67, 68, 69, 70, 71, 72, 73, 74, 75};
const int kGridB2[13] = {76, 77, 78, 79, 80, 81, 82, 83, 84, 85, 86, 87, 88};

// Both cell arrays must hold 13 label numbers, since the pointers carry no length. Cells past the
// curve's n points get "0".
void gridCaptions(const CurveStepB& st, const int* aCells, const int* bCells,
                  kit::CaptionSheet& s) {
  for (int k = 0; k < 13; ++k) {
    const bool point = k < st.n;
    s.set(kDiagB, label(aCells[k]), point ? kit::Format(st.a[k], kA3) : QStringLiteral("0"));
    s.set(kDiagB, label(bCells[k]), point ? kit::Str(st.b[k]) : QStringLiteral("0"));
  }
}

// The two lookup directions write to separate sets of labels, while the point grids at the end are
// shared by both.
void diagbCaptions(const Result& r, kit::CaptionSheet& s) {
  const FactorBLookup& fb = r.fb;
  // Cells of one curve: temperature, bracketing A and B below and above,
  // and the value found on the curve.
  struct Cells { int temp, aLo, bLo, aHi, bHi, value; };
  // Each row follows the field order of Cells, not label order: for T1 the upper A is label 13 and
  // the lower B label 14.
  const Cells bFromA[2] = {{11, 12, 14, 13, 16, 15}, {17, 18, 26, 20, 28, 27}};
  const Cells aFromB[2] = {{3, 22, 9, 23, 21, 24}, {98, 65, 25, 89, 51, 66}};
  const Cells* cells = fb.aFromB ? aFromB : bFromA;
  const char* valuePattern = fb.aFromB ? kA5 : kB;
  // The given A is written even if the lookup failed; the given B only once the T1 curve was
  // completed.
  if (!fb.aFromB) {
    s.set(kDiagB, label(7), kit::Format(fb.given, kA3));
    s.set(kDiagB, label(19), kit::Format(fb.given, kA3));
  } else if (fb.t1.done) {
    s.set(kDiagB, label(6), kit::Format(fb.given, kB));
    s.set(kDiagB, label(49), kit::Format(fb.given, kB));
  }
  const CurveStepB* steps[2] = {&fb.t1, &fb.t2};
  for (int c = 0; c < 2; ++c) {
    const CurveStepB& st = *steps[c];
    // A curve that was not completed leaves its labels unset, unlike the Factor A sheet, which
    // writes zeros.
    if (!st.done) continue;
    const Cells& n = cells[c];
    s.set(kDiagB, label(n.temp), kit::Str(st.tempF));
    s.set(kDiagB, label(n.aLo), kit::Format(st.aLo, kA3));
    s.set(kDiagB, label(n.bLo), kit::Format(st.bLo, kB));
    s.set(kDiagB, label(n.aHi), kit::Format(st.aHi, kA3));
    s.set(kDiagB, label(n.bHi), kit::Format(st.bHi, kB));
    s.set(kDiagB, label(n.value), kit::Format(st.value, valuePattern));
  }
  if (fb.ok)
    s.set(kDiagB, label(fb.aFromB ? 91 : 93),
          kit::Format(fb.value, fb.aFromB ? ".######e+##" : kB));
  if (fb.t1.done) gridCaptions(fb.t1, kGridA1, kGridB1, s);
  if (fb.t2.done) gridCaptions(fb.t2, kGridA2, kGridB2, s);
}

// The unit factors multiply entered values into inches, so dividing by them brings the section's
// values back to the window's units.
void stiffCaptions(const Result& r, kit::CaptionSheet& s) {
  const UnitFactors f = unitFactors(r.in.opt.units);
  const Section& sec = r.sec;
  // A standard section has only two elements to show, the wall strip on the odd labels 37-43 and
  // the section on the even labels 38-44. It returns before the user table, which would also read
  // el[2] and el[3].
  if (sec.standard) {
    const Element& w = sec.el[0];
    const Element& st = sec.el[1];
    s.set(kStiff, label(37), kit::Format(w.a / f.area, "###.##"));
    s.set(kStiff, label(38), kit::Format(st.a / f.area, "###.##"));
    s.set(kStiff, label(39), kit::Format(w.ybar / f.stlen, "###.##"));
    s.set(kStiff, label(40), kit::Format(st.ybar / f.stlen, "###.##"));
    s.set(kStiff, label(41), kit::Format(w.transfer / f.inert, kA3));
    s.set(kStiff, label(42), kit::Format(st.transfer / f.inert, kA3));
    s.set(kStiff, label(43), kit::Format(w.I / f.inert, kA3));
    s.set(kStiff, label(44), kit::Format(st.I / f.inert, kA3));
    return;
  }
  // Each quantity takes four consecutive labels, wall strip first: widths 11-14, heights 15-18,
  // and so on up to own inertias 31-34.
  for (int k = 0; k < 4; ++k) {
    const Element& e = sec.el[k];
    s.set(kStiff, label(11 + k), kit::Format(e.x / f.stlen, "###.###"));
    s.set(kStiff, label(15 + k), kit::Format(e.y / f.stlen, "###.###"));
    s.set(kStiff, label(19 + k), kit::Format(e.a / f.area, "###.###"));
    s.set(kStiff, label(23 + k), kit::Format(e.ybar / f.stlen, "##.###"));
    s.set(kStiff, label(27 + k), kit::Format(e.transfer / f.inert, kA3));
    s.set(kStiff, label(31 + k), kit::Format(e.I / f.inert, kA3));
  }
}

void plotCaptions(const Result& r, kit::CaptionSheet& s) {
  const SectionPlot& p = r.plot;
  s.show(kMain, "Picuserplot");
  s.show(kMain, "Frame10", p.frame10Shown);
  // The plot's own labels and leaders are drawn on the picture's canvas.
  s.set(kPlot, "Label22", p.english ? "2in. to scale" : "50mm. to scale");
  // Index k ties a label and its leader to element k of the section, so both arrays must keep the
  // order of areaShown.
  const char* labels[4] = {"Label13", "Label14", "Label15", "Label19"};
  const char* lines[4] = {"Line9", "Line10", "Line11", "Line12"};
  for (int k = 0; k < 4; ++k) {
    s.show(kPlot, labels[k], p.areaShown[k]);
    s.show(kPlot, lines[k], p.areaShown[k]);
  }
}

void stiffenerCaptions(const Result& r, kit::CaptionSheet& s) {
  const bool user = r.in.opt.userFactors;
  if (user && r.hasBring) {
    // Label96 is formatted from the text placed in Text10, not from Bring itself, so both show the
    // same rounded number: 5432.128 gives 5432.13 in each.
    const QString b = kit::Format(r.Bring, kB);
    s.set(kMain, "Text10", b);
    s.set(kMain, "Label96", kit::Format(kit::Val(b), kB));
    if (r.hasA) s.set(kMain, "Label4", kit::Format(r.A, kA5));
  } else if (r.fbRun && r.fb.ok) {
    s.set(kMain, "Label96", kit::Format(r.Bring, kB));
    s.set(kMain, "Label4", kit::Format(r.A, kA5));
  }
  if (!r.hasInertia) return;
  s.set(kMain, "Label62", r.in.opt.includeWall ? kWallIncluded : kWallExcluded);
  s.show(kMain, "Label62");
  // Both texts come from one call because the number of decimals is chosen for the pair.
  const InertiaTexts t = inertiaTexts(r);
  s.set(kMain, "Label28", t.available);
  s.set(kMain, "Label29", t.required);
  // Decided on the unrounded inertias, so the colours cannot disagree with the verdict through
  // rounding of the texts.
  const bool fails = !inertiaAcceptable(r);
  s.color(kMain, "Label28", kit::kBlue);
  s.color(kMain, "Label27", fails ? kit::kRed : kit::kBlue);
  s.check(kMain, "Label29", fails, kit::kBlue, QStringLiteral("not met"));
  // The verdict in the report's words under the pair, not told by red alone.
  s.set(kMain, kInertiaVerdict, inertiaVerdict(r));
  s.color(kMain, kInertiaVerdict, fails ? kit::kRed : kit::kBlue);
  s.show(kMain, kInertiaVerdict);
}

void plainCaptions(const Result& r, kit::CaptionSheet& s) {
  // Without a Factor A there is no B from the chart either, so both labels are reset.
  if (r.faRun && !r.fa.ok) {
    s.set(kMain, "Label4", kit::Str(0));
    s.set(kMain, "Label96", "00");
  }
  if (r.hasA) {
    // ".1e+0" read as a typing slip; A past Fig. G says so (0.10 is used).
    s.set(kMain, "Label4", r.aBeyondChart ? QStringLiteral("beyond chart") : kit::Format(r.A, kA3));
    // Text9 is an entry box that is read as a number, so it gets 0.1, the value used, where the
    // label has words.
    s.set(kMain, "Text9", r.aBeyondChart ? QStringLiteral("0.1") : kit::Format(r.A, kA3));
  }
  if (r.hasB)
    s.set(kMain, "Label96",
          r.in.opt.userFactors ? kit::Str(r.B) : kit::Format(r.B, kB));
  // Set on every plain-pipe run, so the frame is also hidden again when the wall is not heavy.
  s.show(kMain, "Frame1", r.heavyWall);
  if (!r.hasPa) return;
  s.show(kMain, "Label66");
  s.show(kMain, "Label67");
  s.set(kMain, "Label106", kit::Format(r.Pa, "###.###"));
  // Same pressure in bar: 100 psi reads about 6.895.
  s.set(kMain, "Label68", kit::Format(r.Pa / kit::units::kPsiPerBar, "###.###"));
}

}  // namespace

void unitCaptions(Units units, kit::CaptionSheet& s) {
  const UnitWords w = unitWords(units);
  for (int n : {38, 39, 44, 45, 46, 54, 55, 56, 57, 58, 59, 60, 61}) s.set(kMain, label(n), w.len);
  s.set(kMain, label(47), w.modulus);
  s.set(kMain, label(48), w.temp);
  s.set(kMain, label(49), w.pres);
  s.set(kMain, label(50), w.stress);
  s.set(kMain, label(51), w.stress);
  s.set(kMain, label(52), w.inert);
  s.set(kMain, label(53), w.area);
  s.set(kMain, label(69), w.inertResult);
  // Custom counts as metric here, since its lengths are entered in mm.
  const bool eng = units == Units::English;
  for (int n : {47, 48, 50}) s.set(kStiff, label(n), eng ? "in." : "mm.");
  s.set(kStiff, label(49), eng ? "in^2." : "mm^2.");
  for (int n : {51, 52}) s.set(kStiff, label(n), eng ? "in^4." : "mm^4.");
}

kit::CaptionSheet captions(const Result& r) {
  kit::CaptionSheet s;
  s.show(kMain, "Frame6", r.shown());
  s.show(kMain, "Frame9", !r.awaiting.isEmpty());
  // A refused input leaves the ratios and everything after them unset, so only the two frames
  // above are decided.
  if (!r.inputsRead) return s;
  stiffUnitCopies(unitWords(r.in.opt.units), s);
  s.set(kMain, "Label6", kit::Format(r.dotrat, "#####.##"));
  s.set(kMain, "Label98", kit::Format(r.ldorat, "###.####"));
  if (r.fbRun) {
    const BNote note = r.fb.note;
    s.set(kMain, "Label84", note == BNote::BelowChartTemp ? kNoteBelowChart
                            : note == BNote::Elastic      ? kNoteElastic
                                                          : kNoteCharts);
    diagbCaptions(r, s);
  }
  if (r.faRun) diagaCaptions(r, s);
  // The ring branch shows the verdict only when an inertia was calculated; in every other run it
  // has to be hidden here.
  if (!r.hasInertia) s.hide(kMain, kInertiaVerdict);
  // Tests the type actually calculated, not the option chosen, because a heavy wall forces None
  // even when a stiffener was selected.
  if (r.stiffener == Stiffener::None) {
    plainCaptions(r, s);
    return s;
  }
  s.show(kMain, "Frame1", false);
  // The section and its plot have their own flags and do not wait for the inertia, so they can
  // appear while Factor A is still awaited.
  if (r.hasSection) stiffCaptions(r, s);
  if (r.hasPlot) plotCaptions(r, s);
  stiffenerCaptions(r, s);
  return s;
}

// Equal inertias pass; only a required value above the available one fails.
bool inertiaAcceptable(const Result& r) { return !(r.Ireq > r.sec.Iavail); }

QString inertiaVerdict(const Result& r) { return inertiaAcceptable(r) ? kAcceptable : kNotAcceptable; }

InertiaTexts inertiaTexts(const Result& r) {
  const bool english = r.in.opt.units == Units::English;
  // Fourth power because inertia is a length to the fourth: 25.4^4 is about 416231, so 10.091 in^4
  // becomes about 4.2002e+6 mm^4.
  const double mm4 = kit::units::kMmPerIn * kit::units::kMmPerIn * kit::units::kMmPerIn * kit::units::kMmPerIn;
  const double avail = english ? r.sec.Iavail : mm4 * r.sec.Iavail;
  const double req = english ? r.Ireq : mm4 * r.Ireq;
  // English "####.##" (in^4), SI "0.0000e+##" (mm^4, five significant
  // digits, as an English inertia of tens of in^4 shows them; "4.2e+6"
  // would hide what "10.091 in4" tells): at least three significant digits
  // on the smaller value, and more while a failing pair would still read
  // alike (rounding never turns a pass round), as far as the boxes hold
  // them; past them the required one unit of its last decimal over the
  // available.
  int digits = english ? 2 : 4;
  if (english) {
    // The smaller value sets the decimals, as it loses significant digits first. For 0.0345 the
    // floor of log10 is -2, giving 2 + 2 = 4 decimals and all three digits. Zero is excluded
    // because its logarithm is not finite, values of 1 or more keep two decimals, and the clamp
    // stops at eight.
    const double smaller = std::min(std::fabs(avail), std::fabs(req));
    if (smaller > 0 && smaller < 1) digits = std::clamp(2 - static_cast<int>(std::floor(std::log10(smaller))), 2, 8);
  }
  const QString pattern = english ? QStringLiteral("####.") + QString(digits, QLatin1Char('#'))
                                  : QStringLiteral("0.") + QString(digits, QLatin1Char('0')) + QStringLiteral("e+##");
  // Both values are measured against the same box width, which bounds the decimals that may be
  // added to tell a failing pair apart.
  const kit::Boxed boxes[] = {kit::drawnIn(avail, kInertiaTwips, true), kit::drawnIn(req, kInertiaTwips, true)};
  // The required inertia is passed as the checked value and the available one as its limit, hence
  // the limit comes first in the returned pair.
  const kit::ShownCheck shown = kit::showCheck({req, avail, req > avail}, pattern, kit::roomFor(boxes, pattern));
  return {shown.limit, shown.value};
}

}  // namespace external
