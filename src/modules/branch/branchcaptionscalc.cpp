/*
 * Turns the finished numbers of a branch calculation into caption sheets: the text, colour and
 * visibility of labels and frames in the results windows and in the summary on the entry window.
 * The two result functions start from a blanked state, show a frame for each stage reached, fill
 * the groups of values flagged as computed, and let the stop reason decide messages and most of
 * the red. Writes are layered, so a later one for the same label replaces an earlier one, and a
 * summary label is copied after the results label it reads. Values beside a limit get extra
 * decimals when rounding would hide which side they are on. The remaining functions give the fixed
 * captions that follow the chosen code and unit system.
 */
#include "modules/branch/branchcaptionscalc.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"
#include "kit/verdictdigits.h"

namespace branch {

namespace {

using kit::kBlack;
using kit::kBlue;
using kit::kRed;
using kit::units::kMmPerIn;

// Labels that b313Captions() blanks before filling. The sheet starts fresh on each run, so a
// result label left out of this list would have no entry when the run stops before its step.
const char* const kB313Values[] = {
    "minrunweld", "dhtnh", "dbdh", "lwb", "awb", "Label67", "lwr", "awr", "thcalcmin", "tbcalcmin",
    "thabsmin", "tbabsmin", "d1", "d21", "d2", "L41", "L42", "L4", "A1", "A2", "A3", "avr", "minA4",
    "areaavail", "drmin", "maxring", "trmin", "usifo", "usifi", "rsifo", "rsifi", "usifob", "usifib",
    "rsifob", "rsifib", "Label50", "Label1", "Label20", "Label3"};
// Titles the area verdict colours.
const char* const kB313AreaTitles[] = {"Label26", "Label68", "Label2", "Label70", "Label4"};
// Hidden at the start of each sheet, then shown one at a time as the stage they belong to is
// reached.
const char* const kB313Frames[] = {"Framepres", "Frameweld", "Framedims", "framering", "Framearea", "Framesif"};

// The EN counterpart of kB313Values. It also holds the two comparison signs (Label33, Label34) and
// the message labels, so that these are cleared with the figures.
const char* const kCentValues[] = {
    "thcalcmin", "tbcalcmin", "thabsmin", "tbabsmin", "dbidbh", "thickratio", "pallw", "ls", "lb",
    "effring", "aps", "afs", "afpl", "apbphi", "apb", "afb", "calcs", "calcb", "pcaps", "pcapb",
    "minringtk", "minringod", "usifo", "usifi", "rsifo", "rsifi", "usifob", "usifib", "rsifob", "rsifib",
    "Label33", "Label34", "Label1", "Label20", "Label31"};
// Captions of the pressure-area balance. They are not in kCentValues because their text is fixed;
// just the colour follows the verdict.
const char* const kCentBalanceTitles[] = {"Label32", "Label38", "Label37", "Label39"};
const char* const kCentFrames[] = {"Frame1", "Frame2", "Frame3", "Frame4", "Frame6"};

// Summary labels on the entry window, shared by both codes. The same label can carry a different
// caption under each code, so all of them are cleared before either code writes.
const char* const kSummary[] = {"Label40", "Label41", "Label42", "Label43", "Label44", "Label45",
                                "Label46", "Label47", "Label48", "Label49", "Label50"};

QString F(double v, const char* pattern) { return kit::Format(v, QString::fromLatin1(pattern)); }

// The decimals a box `twips` wide holds beyond `pattern` for its number.
int roomIn(double shown, const char* pattern, double twips) {
  // The number must already be in the unit it is shown in: the room left depends on the digits
  // drawn, and 254 mm and 10 in. take different widths.
  return kit::roomFor(kit::drawnIn(shown, twips), QString::fromLatin1(pattern));
}

// Every result label empty in its design colour, every frame hidden, the
// summary empty: the state each run starts from.
void blank(kit::CaptionSheet& s, const char* window, const char* const* list, int n) {
  // The caller passes n from std::size because the array has decayed to a pointer here. Frames are
  // not touched; each caller hides its own list.
  for (int i = 0; i < n; ++i) {
    s.set(window, list[i], QString());
    s.color(window, list[i], kBlack);
  }
}

// Clears the whole summary, so a line written by one code cannot remain under the captions of the
// other.
void blankSummary(kit::CaptionSheet& s) {
  for (const char* l : kSummary) {
    s.set(kTeedesign, l, QString());
    s.color(kTeedesign, l, kBlack);
  }
}

// B31.3 display: mm and mm2 in SI, inches and square inches in English units.
// `more` decimals are added to an area where the shown digits must tell a
// shortfall from nothing (areaDecimals).
struct B313Fmt {
  // Picks unit and decimals together. The values handed in stay in mm and mm2 whichever way it is
  // set.
  bool si;
  // Applies to areas only; the length functions take their extra decimals as an argument instead.
  int more = 0;
  // One decimal in mm, three in inches: 12.7 mm shows as 12.7, or as 0.500 in English units.
  QString len(double mm) const { return si ? F(mm, " #0.0") : F(mm / kMmPerIn, " #0.000"); }
  // For walls and ring thickness, where a tenth of a millimetre is too coarse. In inches it gives
  // the same three decimals as len().
  QString len2(double mm) const { return si ? F(mm, " #0.00") : F(mm / kMmPerIn, " #0.000"); }
  // The same with `more` decimals, for a pair a verdict reads (mm in).
  kit::ShowWith lenWith() const {
    // The flag is copied into the lambda, so the returned function does not depend on this object
    // staying alive.
    const bool m = si;
    return [m](double mm, int more) {
      return kit::Format(m ? mm : mm / kMmPerIn, kit::withMoreDecimals(QString::fromLatin1(m ? " #0.0" : " #0.000"), more));
    };
  }
  // As lenWith(), but starting from two decimals in mm. A check on walls must use this one with
  // len2Room(), so that the room is measured on the same pattern that is shown.
  kit::ShowWith len2With() const {
    const bool m = si;
    return [m](double mm, int more) {
      return kit::Format(m ? mm : mm / kMmPerIn, kit::withMoreDecimals(QString::fromLatin1(m ? " #0.00" : " #0.000"), more));
    };
  }
  // The decimals boxes `twips` wide hold for lengths (mm) through lenWith
  // and len2With.
  int lenRoom(std::initializer_list<double> mm, double twips) const {
    // Starts from the toolkit's cap and takes the tightest of the values, so figures shown with
    // the same number of decimals all fit their boxes.
    int room = kit::kMostMoreDecimals;
    for (double v : mm) room = std::min(room, roomIn(si ? v : v / kMmPerIn, si ? " #0.0" : " #0.000", twips));
    return room;
  }
  // Must keep the same patterns as len2With(); a room measured on another pattern would allow too
  // many or too few decimals.
  int len2Room(std::initializer_list<double> mm, double twips) const {
    int room = kit::kMostMoreDecimals;
    for (double v : mm) room = std::min(room, roomIn(si ? v : v / kMmPerIn, si ? " #0.00" : " #0.000", twips));
    return room;
  }
  // A length as the user typed it (its window's unit), exact.
  kit::ShowWith typed() const {
    // The second argument is ignored: a typed value is shown as it is, and in a check the computed
    // figure beside it is the one that gains digits.
    const bool m = si;
    return [m](double mm, int) { return kit::generalText(m ? mm : mm / kMmPerIn); };
  }
  QString area(double mm2) const { return areaIn(mm2, si ? 1 : 3); }
  QString area2(double mm2) const { return areaIn(mm2, si ? 2 : 3); }
  QString ratio(double v) const { return si ? F(v, " #0.0") : F(v, " #0.000"); }
  // A positive shortfall too small for the most decimals still shows as one.
  QString shortfall(double mm2) const {
    // The formatted text is read back to see what the reader would see. At six decimals 0.0000002
    // mm2 reads as zero, so it goes to exponent form; zero and negative areas keep the plain form.
    const QString t = area(mm2);
    if (!(mm2 > 0) || kit::Val(t) > 0) return t;
    return kit::Format(si ? mm2 : mm2 / (kMmPerIn * kMmPerIn), QStringLiteral(" 0.## e+##"));
  }

 private:
  // Areas are divided by the square of the inch: 645.16 mm2 shows as 1.000. The pattern is built
  // from the base decimals plus `more`, so a base of 1 with 2 more gives three decimals.
  QString areaIn(double mm2, int decimals) const {
    const double shown = si ? mm2 : mm2 / (kMmPerIn * kMmPerIn);
    return kit::Format(shown, QStringLiteral(" #0.") + QString(decimals + more, QLatin1Char('0')));
  }
};

// The most decimals an area takes to show a shortfall.
constexpr int kMostAreaDecimals = 6;

// An area check that fails by less than its shown digits would read as met:
// A1 and the area in walls and weld alike, the area still required "0.0"
// beside a ring that gives 0.00. The four areas of the verdict then take as
// many more decimals as make the shown requirement exceed the shown supply
// (the verdict itself stays on the unrounded areas).
int areaDecimals(const B313Result& r) {
  // Works by trial, formatting the areas with one more decimal each time until the shown figures
  // agree with the verdict. In SI, a requirement of 0.04 against a ring area of 0 first reads 0.0
  // against 0.00; with one more decimal it reads 0.04 against 0.000, and 1 is returned.
  if (!r.insufficient) return 0;
  for (B313Fmt f{r.si}; ; ++f.more) {
    // Compares the texts read back as numbers, not the raw areas. The ring area goes through
    // area2() because that is how its caption is written.
    const auto shown = [&f](double mm2, bool wide = false) { return kit::Val(wide ? f.area2(mm2) : f.area(mm2)); };
    // A1 has to read above the available area only where it really is above it; otherwise that
    // half of the test is met at once.
    const bool apart = shown(r.A4min) > shown(r.Aring, true) && (r.A1 <= r.Aavail || shown(r.A1) > shown(r.Aavail));
    // The cap ends the loop even when the areas still read alike: at most 5 extra decimals in SI
    // and 3 in English units. shortfall() then covers a requirement that still reads as zero.
    if (apart || (r.si ? 1 : 3) + f.more >= kMostAreaDecimals) return f.more;
  }
}

// Stress intensification factors have no unit, so the three decimals hold for both unit systems.
QString sif(double v) { return F(v, " #0.000"); }

// What a red value of the tee is heard with: a requirement the design does
// not meet, and the value of the design that falls short of it.
const QString kNotMet = QStringLiteral("not met");
const QString kShort = QStringLiteral("short of required");

// A wall check: the required thickness and the actual one, red when it fails.
void wallCheck(kit::CaptionSheet& s, const char* window, const char* required, const char* actual, bool fails) {
  // Sets how the pair is marked, from one flag for both sides; the figures themselves are set by
  // the caller.
  s.check(window, required, fails, kBlue, kNotMet);
  s.check(window, actual, fails, kBlue, kShort);
}

}  // namespace

// Built from the same array that blank() clears, so the list handed out and the list cleared
// cannot drift apart.
QStringList b313ResultLabels() {
  QStringList l;
  for (const char* n : kB313Values) l << QString::fromLatin1(n);
  return l;
}

QStringList centResultLabels() {
  QStringList l;
  for (const char* n : kCentValues) l << QString::fromLatin1(n);
  return l;
}

QStringList summaryLabels() {
  QStringList l;
  for (const char* n : kSummary) l << QString::fromLatin1(n);
  return l;
}

// Reads three things from the result: `reached` shows the frames, the ...Shown flags say which
// values exist, and `stop` picks messages and red marks. Keep the order of the blocks, since later
// ones deliberately overwrite labels set earlier, such as minrunweld, L4, minA4 and Label20.
kit::CaptionSheet b313Captions(const B313Result& r) {
  kit::CaptionSheet s;
  const char* W = kB313out;
  blank(s, W, kB313Values, int(std::size(kB313Values)));
  // Has to follow blank(), which has just made this label black. It turns blue further down only
  // when the reinforcement is accepted.
  s.color(W, "Label3", kRed);  // red at design
  for (const char* t : kB313AreaTitles) s.color(W, t, kBlack);
  for (const char* f : kB313Frames) s.hide(W, f);
  blankSummary(s);
  // Two formatters on purpose: areaFmt carries the extra decimals for the areas the verdict
  // compares (A1, available, required, ring), while fmt shows the other values at their normal
  // precision.
  const B313Fmt fmt{r.si};
  const B313Fmt areaFmt{r.si, areaDecimals(r)};
  // True for the stage asked and for those after it, so it relies on B313Stage listing the steps
  // in the order they run.
  auto at = [&r](B313Stage st) { return int(r.reached) >= int(st); };

  s.color(W, "Label50", kBlue);
  // Weld is the first stage, so this frame needs no test of the stage reached.
  s.show(W, "Frameweld");
  // The ratios beside the limits the code states (Dh/Tnh 100, Db/Dh 0.5).
  const kit::ShowWith ratio = [si = r.si](double v, int more) {
    return kit::Format(v, kit::withMoreDecimals(QString::fromLatin1(si ? " #0.0" : " #0.000"), more));
  };
  if (r.limitsShown) {
    // A plain minimum leg for a run that stops at the limits. When the weld step has run, the
    // version matched against the actual leg replaces it below.
    s.set(W, "minrunweld", fmt.len(r.minleg));
    const char* ratioPattern = r.si ? " #0.0" : " #0.000";
    // At one decimal a ratio of 100.04 would read 100.0 and seem to be on the limit. The bound is
    // passed so that further digits can show it past 100, as far as the box has room.
    s.set(W, "dhtnh", kit::againstStatedBounds(r.dhtnh, ratio, {{100, kit::Fails::Above}},
                                               roomIn(r.dhtnh, ratioPattern, kB313RatioTwips)));
    s.set(W, "dbdh", kit::againstStatedBounds(r.dbdh, ratio, {{0.5, kit::Fails::Above}},
                                              roomIn(r.dbdh, ratioPattern, kB313RatioTwips)));
    // The stop stands for both limits passed together. A Dh/Tnh of 120 with a Db/Dh of 0.4 does
    // not raise it, and so gets the "within limits" text.
    if (r.stop == B313Stop::Limits) {
      s.color(W, "Label50", kRed);
      s.set(W, "Label50", QStringLiteral("Dh/Tnh and Db/Dh exceeded"));
    } else {
      s.set(W, "Label50", QStringLiteral("Dh/Tnh and Db / Dh within limits"));
    }
  }
  if (r.weldShown) {
    s.check(W, "lwb", r.stop == B313Stop::BranchWeld, kBlue, QStringLiteral("below minimum"));
    // The leg beside the minimum 328.5.4 asks of it.
    const kit::ShownCheck leg =
        kit::showCheck({r.Lwb, r.minleg, r.Lwb < r.minleg, kit::Fails::Below, false, kit::Moves::Limit}, fmt.lenWith(),
                       fmt.lenWith(), fmt.lenRoom({r.Lwb, r.minleg}, kB313ValueTwips));
    s.set(W, "lwb", leg.value);
    // Replaces the plain minimum set with the limits, so that the leg and its minimum come from
    // the same check and cannot contradict the red mark.
    s.set(W, "minrunweld", leg.limit);
    s.set(W, "awb", fmt.area(r.Aw));
    s.set(W, "Label67", fmt.area(r.Aw));
  }
  if (r.ringWeldShown) {
    // The leg is bounded on both sides: with a 10 mm ring it must be at least 7.071 mm and at most
    // 10 mm. One mark serves both failures.
    const bool bad = r.stop == B313Stop::RingWeldThin || r.stop == B313Stop::RingWeldThick;
    s.check(W, "lwr", bad, kBlue, QStringLiteral("outside limits"));
    // A leg past the ring thickness typed shows the digits that put it past.
    s.set(W, "lwr", kit::showCheck({r.Lwr, r.Tr, r.stop == B313Stop::RingWeldThick}, fmt.lenWith(), fmt.typed(),
                                   fmt.lenRoom({r.Lwr}, kB313RingWeldTwips))
                        .value);
    s.set(W, "awr", fmt.area(r.Awr));
  }
  // The frame follows the stage and its values follow their own flag, so a Range stop inside a
  // step can show a frame whose labels are still empty.
  if (at(B313Stage::Pressure)) s.show(W, "Framepres");
  if (r.wallsShown) {
    // Each wall beside the wall it must have, with the digits that show a
    // wall a hair short as short.
    const kit::ShownCheck header = kit::showCheck({r.Tha, r.th, r.thFail, kit::Fails::Below}, fmt.len2With(),
                                                  fmt.len2With(), fmt.len2Room({r.Tha, r.th}, kB313ValueTwips));
    const kit::ShownCheck branch = kit::showCheck({r.Tba, r.tb, r.tbFail, kit::Fails::Below}, fmt.len2With(),
                                                  fmt.len2With(), fmt.len2Room({r.Tba, r.tb}, kB313ValueTwips));
    // In these checks the actual wall is the value and the required wall is the limit, because the
    // check fails below it. Swapping the two would put each figure under the other's caption.
    s.set(W, "thcalcmin", header.limit);
    s.set(W, "tbcalcmin", branch.limit);
    s.set(W, "thabsmin", header.value);
    s.set(W, "tbabsmin", branch.value);
    // Header and branch have separate flags although they share one stop, so both pairs can be red
    // at once.
    wallCheck(s, W, "thcalcmin", "thabsmin", r.thFail);
    wallCheck(s, W, "tbcalcmin", "tbabsmin", r.tbFail);
  }
  if (at(B313Stage::Zone)) s.show(W, "Framedims");
  if (r.zoneShown) {
    const std::pair<const char*, double> dims[] = {{"d1", r.d1},   {"d21", r.d21}, {"d2", r.d2},
                                                   {"L41", r.L41}, {"L42", r.L42}, {"L4", r.L4}};
    for (const auto& [l, v] : dims) s.set(W, l, fmt.len(v));
    // L4 beside the ring thickness it bounds.
    s.set(W, "L4", kit::showCheck({r.Tr, r.L4, r.stop == B313Stop::RingThk, kit::Fails::Above, false, kit::Moves::Limit},
                                  fmt.typed(), fmt.lenWith(), fmt.lenRoom({r.L4}, kB313DimTwips))
                       .limit);
  }
  if (at(B313Stage::Area)) {
    // These stay black until the area step is reached, which keeps blue for figures that have been
    // worked on. An insufficient area turns them red later.
    for (const char* l : {"avr", "minA4", "areaavail", "Label26", "Label68", "Label2", "Label70", "Label4"})
      s.color(W, l, kBlue);
    s.show(W, "Framearea");
  }
  if (r.areasShown) {
    s.set(W, "A1", areaFmt.area(r.A1));
    s.set(W, "A2", fmt.area(r.A2));
    s.set(W, "A3", fmt.area(r.A3));
    s.set(W, "avr", areaFmt.area(r.Aavail));
    // Goes through shortfall(), so a requirement that is positive but tiny is not shown as zero.
    s.set(W, "minA4", areaFmt.shortfall(r.A4min));
    if (r.ringNotRequired) {
      // Reached when the required area is zero or negative. It overwrites the minA4 figure just
      // written, and the ring frame stays hidden because of the test that follows.
      for (const char* l : {"areaavail", "minA4", "drmin", "maxring", "trmin"}) s.set(W, l, QStringLiteral("N/A"));
      s.color(W, "Label20", kBlue);
      // Not final: a stop in a later step replaces this text with its own message.
      s.set(W, "Label20", QStringLiteral("Ring not required for pressure reinforcement."));
    }
  }
  // The ring step runs only for a positive A4.
  if (at(B313Stage::Ring) && !r.ringNotRequired) {
    s.show(W, "framering");
    if (r.stop == B313Stop::DrOverMax) s.color(W, "Label3", kRed);
    if (r.stop == B313Stop::DrminOverMax) {
      s.check(W, "drmin", true, kBlue, QStringLiteral("over maximum"));
      // Undoes the show() of the area step, so it has to come after it.
      s.hide(W, "Framearea");
    } else if (r.stop != B313Stop::DrOverMax && r.ring) {
      s.color(W, "drmin", kBlue);
    }
    // 2.d2 beside the ring diameter typed and the least one the area needs,
    // and that least one beside the ring typed: each with the digits that
    // show which stands past which, as far as their boxes hold them; past
    // them 2.d2 one unit of its last decimal from the ring typed, the least
    // diameter from 2.d2 and the ring.
    const int ringRoom = fmt.lenRoom({r.maxring, r.drmin}, kB313RingTwips);
    // The diameter is typed and shown exactly, so it is the computed limit, 2.d2, that is allowed
    // to move in order to agree with the verdict.
    const kit::Check drOnMax{r.Dr, r.maxring, r.stop == B313Stop::DrOverMax, kit::Fails::Above, false,
                             kit::Moves::Limit};
    const kit::Check drminOnMax{r.drmin, r.maxring, r.stop == B313Stop::DrminOverMax};
    const kit::Check onDr{r.drmin, r.Dr, r.stop == B313Stop::DrminOverDr};
    const auto more = [&](const kit::Check& c, const kit::ShowWith& value) {
      return kit::moreDecimalsFor(std::span<const kit::Check>(&c, 1), value, fmt.lenWith(), ringRoom);
    };
    // Without a ring there is no typed diameter to weigh 2.d2 against, so it keeps its normal
    // decimals.
    int maxMore = 0;
    if (r.ring) maxMore = more(drOnMax, fmt.typed());
    // When the typed diameter already passes 2.d2, that comparison alone sets the decimals; drmin
    // has no say.
    if (r.ring && r.stop != B313Stop::DrOverMax) maxMore = std::max(maxMore, more(drminOnMax, fmt.lenWith()));
    // drmin starts with at least the decimals of 2.d2 and takes more if the typed ring calls for
    // them. A drmin of 200.03 against a typed 200 needs a second decimal to read as larger.
    const int drMore = std::max(maxMore, kit::moreDecimalsFor(std::span<const kit::Check>(&onDr, 1), fmt.lenWith(),
                                                              fmt.typed(), ringRoom));
    // Settled before drmin, because the loop below reads this text back as one of its two limits.
    const QString maxring = r.ring ? kit::limitBeside(drOnMax, kit::Val(fmt.typed()(r.Dr, 0)), fmt.lenWith(), maxMore)
                                   : fmt.lenWith()(r.maxring, maxMore);
    if (r.ringShown) {
      s.set(W, "maxring", maxring);
      s.set(W, "areaavail", areaFmt.area2(r.Aring));
      if (r.ring) {
        s.color(W, "trmin", kBlue);
        QString drmin = fmt.lenWith()(r.drmin, drMore);
        const std::pair<const kit::Check*, double> limits[] = {{&drminOnMax, kit::Val(maxring)},
                                                               {&onDr, kit::Val(fmt.typed()(r.Dr, 0))}};
        // Tests the text, not the raw number. A drmin of 300.00001 cut to 300.000 beside a typed
        // 300 would read as fitting although the check failed, so it is rewritten to agree. The
        // typed ring comes second, so its comparison sees any change made for 2.d2.
        for (const auto& [c, limit] : limits)
          if (kit::readsFailing(*c, kit::Val(drmin), limit) != c->fails)
            drmin = kit::valueBeside(*c, fmt.lenWith(), limit, drMore);
        s.set(W, "drmin", drmin);
        s.set(W, "trmin", fmt.len2(r.trmin));
      } else {
        // No ring, no ring to size: a 0.00 in the pass colour would read as
        // a ring thickness that passes.
        s.set(W, "drmin", QStringLiteral("N/A"));
        s.set(W, "trmin", QStringLiteral("N/A"));
      }
    }
    if (r.stop == B313Stop::DrminOverDr) {
      s.check(W, "drmin", true, kBlue, QStringLiteral("over ring diameter"));
      s.hide(W, "Framearea");
    }
    // The verdict is given only for a run that was not stopped; a stopped one gets its message
    // further down.
    if (r.stop == B313Stop::None) {
      if (r.insufficient) {
        // Insufficient area is a verdict, not a stop: `stop` is still None here, so the red marks
        // and the text in Label3 are what tell the user.
        for (const char* l : {"Label26", "Label68", "Label2", "Label70", "Label4", "Label3"}) s.color(W, l, kRed);
        for (const char* l : {"areaavail", "avr"}) s.check(W, l, true, kBlue, kShort);
        s.check(W, "minA4", true, kBlue, kNotMet);
        s.set(W, "Label3", QStringLiteral("Insufficient Reinforcement area. Increase wall or add / increase ring."));
      } else {
        s.color(W, "Label3", kBlue);
        s.color(W, "Label20", kBlue);
        // Acceptance goes to Label20 and leaves Label3 without text, while the insufficient case
        // does the reverse.
        s.set(W, "Label20", QStringLiteral("Reinforcement is acceptable."));
      }
    }
  }
  if (at(B313Stage::Sif)) s.show(W, "Framesif");
  // Factors are written only when the run is done, so a stop in the last step shows the frame
  // without figures.
  if (r.reached == B313Stage::Done) {
    const std::pair<const char*, double> f[] = {{"usifo", r.io},   {"usifi", r.ii},   {"rsifo", r.ior},
                                                {"rsifi", r.iir},  {"usifob", r.iob}, {"usifib", r.iib},
                                                {"rsifob", r.iorb}, {"rsifib", r.iirb}};
    for (const auto& [l, v] : f) s.set(W, l, sif(v));
  }
  // Comes after the steps so that the stop message wins over whatever Label20 said before.
  if (r.stop != B313Stop::None) {
    s.color(W, "Label1", kRed);
    s.color(W, "Label20", kRed);
    s.set(W, "Label1", QString::fromLatin1(kStopped));
    s.set(W, "Label20", r.message);
  }

  // The results summary of teedesign, copied from b313out.
  const char* T = kTeedesign;
  // Pairs of summary label and source label. The copy has to stay behind every block above,
  // because it takes the look as it stands at that moment.
  const std::pair<const char*, const char*> colours[] = {{"Label41", "drmin"}, {"Label45", "maxring"},
                                                         {"Label46", "trmin"}, {"Label49", "Label1"},
                                                         {"Label47", "Label20"}, {"Label48", "Label3"}};
  for (const auto& [to, from] : colours) s.copyLook(T, to, W, from);
  // Without a ring step that gave a maximum diameter, these summary lines stay empty, captions
  // included.
  if (r.ringShown && r.maxring > 0) {
    s.set(T, "Label40", QStringLiteral("Min. ring dia. for thk. Tr:"));
    s.set(T, "Label42", QStringLiteral("Max allowed ring dia. (2.d2)"));
    s.set(T, "Label43", QStringLiteral("Min. ring thk for dia. Dr:"));
    s.set(T, "Label41", s.text(W, "drmin"));
    s.set(T, "Label45", s.text(W, "maxring"));
    s.set(T, "Label46", s.text(W, "trmin"));
  }
  s.set(T, "Label44", QStringLiteral("Errors and warnings:"));
  s.set(T, "Label49", s.text(W, "Label1"));
  s.set(T, "Label47", s.text(W, "Label20"));
  s.set(T, "Label48", s.text(W, "Label3"));
  return s;
}

// Follows the same scheme as b313Captions(), but writes the summary along the way instead of in
// one copy at the end. Lengths need no conversion because this code runs in SI units only.
kit::CaptionSheet centCaptions(const EnResult& r) {
  kit::CaptionSheet s;
  const char* W = kCentout;
  const char* T = kTeedesign;
  blank(s, W, kCentValues, int(std::size(kCentValues)));
  for (const char* t : kCentBalanceTitles) s.color(W, t, kBlack);
  for (const char* f : kCentFrames) s.hide(W, f);
  blankSummary(s);
  auto at = [&r](EnStage st) { return int(r.reached) >= int(st); };

  s.set(T, "Label40", QStringLiteral("Min. ring dia. (for thk. Tr):"));
  s.set(T, "Label43", QStringLiteral("Min. ring thk (for dia. Dr):"));
  // Blue is the starting colour for the messages; a stop or a failed balance turns them red later.
  for (const char* l : {"Label1", "Label20", "Label31"}) s.color(W, l, kBlue);
  for (const char* l : {"Label46", "Label41", "Label49", "Label47", "Label50", "Label48"}) s.color(T, l, kBlue);

  s.show(W, "Frame1");
  // The name means millimetres with two decimals, not an area: it formats walls and diameters.
  const kit::ShowWith mm2 = kit::formatted(QStringLiteral(" #0.00"));
  // A length as the user typed it, exact.
  const kit::ShowWith typed = [](double v, int) { return kit::generalText(v); };
  if (r.wallsShown) {
    // Takes the smaller room of the pair, so both walls can be shown with the same decimals.
    const auto wallRoom = [](double a, double b) {
      return std::min(roomIn(a, " #0.00", kCentWallTwips), roomIn(b, " #0.00", kCentWallTwips));
    };
    const kit::ShownCheck header =
        kit::showCheck({r.eus, r.ereqs, r.ereqs > r.eus, kit::Fails::Below}, mm2, mm2, wallRoom(r.eus, r.ereqs));
    const kit::ShownCheck branch =
        kit::showCheck({r.eub, r.ereqb, r.ereqb > r.eub, kit::Fails::Below}, mm2, mm2, wallRoom(r.eub, r.ereqb));
    s.set(W, "thcalcmin", header.limit);
    s.set(W, "tbcalcmin", branch.limit);
    s.set(W, "thabsmin", header.value);
    s.set(W, "tbabsmin", branch.value);
    // The digits above follow each comparison itself, while the red follows the stop and so marks
    // the wall that ended the run.
    const bool h = r.stop == EnStop::HeaderWall, b = r.stop == EnStop::BranchWall;
    wallCheck(s, W, "thcalcmin", "thabsmin", h);
    wallCheck(s, W, "tbcalcmin", "tbabsmin", b);
  }
  if (at(EnStage::Dims)) s.show(W, "Frame2");
  if (r.dimsShown) {
    const double x = r.dbi / r.dhi;
    // dbi/dhi with the digits that put it in the band of the wall ratio it
    // allows (0.3, 0.8), the ratio with those that put it against that limit.
    const auto regime = [&](const char* pattern) {
      // At two decimals 0.298 would read 0.30 and seem to belong to the middle band, where another
      // ratio is allowed. The bounds ask for the digits that keep it below 0.3.
      return kit::againstStatedBounds(x, kit::formatted(QString::fromLatin1(pattern)),
                                      {{0.3, kit::Fails::Below}, {0.8, kit::Fails::AtOrAbove}},
                                      roomIn(x, pattern, kCentValueTwips));
    };
    // The bands meet without a jump: the middle formula gives 2.6 - 0.6 = 2 at 0.3 and 2.6 - 1.6 =
    // 1 at 0.8. A dbi/dhi of 0.5 allows 1.6. This must match the limits behind the ratio stops, or
    // the digits shown would argue against the message.
    const double allowed = x < 0.3 ? 2 : x <= 0.8 ? 2.6 - 2 * x : 1;
    const QString wallRatio =
        kit::againstStatedBounds(r.ratio, kit::formatted(QStringLiteral(" 0.00")), {{allowed, kit::Fails::Above}},
                                 roomIn(r.ratio, " 0.00", kCentValueTwips));
    // Until the second pair of captions is reached, the wall ratio is shown only if it caused the
    // low-band stop; otherwise it stays empty.
    if (!r.ratioShown) {
      s.set(W, "dbidbh", regime("0.00"));
      if (r.stop == EnStop::RatioLow) s.set(W, "thickratio", wallRatio);
    } else {
      s.set(W, "dbidbh", regime(" 0.00"));
      s.set(W, "thickratio", wallRatio);
    }
    // Having the ratio shown without a middle or high band stop means the ratio was accepted and
    // the run went on to the ring.
    const bool ringChecksReached = r.ratioShown && r.stop != EnStop::RatioMid && r.stop != EnStop::RatioHigh;
    if (r.pallowKnown) {
      // Beside the design pressure as typed (bar G): a pressure a hair over
      // the pad's allowable reads over it.
      s.set(W, "pallw", kit::showCheck({r.pallow, 10 * r.p, r.stop == EnStop::RingAllowable, kit::Fails::Below},
                                       kit::formatted(QStringLiteral(" 0.00")), typed,
                                       roomIn(r.pallow, " 0.00", kCentValueTwips))
                            .value);
    } else if (ringChecksReached && (!r.ring || r.stop == EnStop::RingTemp)) {
      // For a tee without a ring, or a temperature above the range the pad's allowable covers.
      // Other stops with a ring leave the caption empty.
      s.set(W, "pallw", QStringLiteral("N / A."));
    }
  }
  if (r.lengths) {
    s.set(W, "ls", F(r.ls, " #0.00"));
    s.set(W, "lb", F(r.lb, " #0.00"));
    s.set(W, "effring", F(r.Lh, " #0.00"));
    s.set(T, "Label42", QStringLiteral("Max allw. dia. 2.ls+db/sin(beta)"));
    // Copies a label set just above; moved earlier, it would copy the blank.
    s.set(T, "Label45", s.text(W, "effring"));
  }
  if (at(EnStage::Areas)) s.show(W, "Frame3");
  if (r.areasShown) {
    const std::pair<const char*, double> a[] = {{"aps", r.Aps},     {"afs", r.Afs}, {"afpl", r.Afpl},
                                                {"apbphi", r.Apphi}, {"apb", r.Apb}, {"afb", r.Afb}};
    for (const auto& [l, v] : a) s.set(W, l, F(v, " #0.0"));
    // Ring sizing (steps 28 to 30).
    if (!r.ring) {
      // With no ring the sizes read zero in both windows, unlike the B31.3 side, which writes N/A.
      s.set(W, "minringtk", QStringLiteral("0.00"));
      s.set(W, "minringod", QStringLiteral("0.00"));
      s.set(T, "Label41", QStringLiteral("0.00"));
      s.set(T, "Label46", QStringLiteral("0.00"));
    } else if (r.ringSized) {
      s.set(W, "minringtk",
            kit::showCheck({r.trmin, r.eus, r.stop == EnStop::RingThk}, kit::formatted(QStringLiteral(" #0.000")), mm2,
                           roomIn(r.trmin, " #0.000", kCentValueTwips))
                .value);
      // Copied after the check has chosen the digits, so both windows show the same figure.
      s.set(T, "Label46", s.text(W, "minringtk"));
      const bool thin = r.stop == EnStop::RingThk;
      s.check(W, "minringtk", thin, kBlue, kNotMet);
      s.check(T, "Label46", thin, kBlue, kNotMet);
      if (r.drminKnown) {
        // Against the ring credited: the diameter typed, or the length Lh
        // (shown in effring) where the ring reaches past it.
        const bool toLh = !(r.Dr < r.Lh);
        s.set(W, "minringod", kit::showCheck({r.drmin, toLh ? r.Lh : r.Dr, r.stop == EnStop::RingOd}, mm2,
                                             toLh ? mm2 : typed, roomIn(r.drmin, " #0.00", kCentValueTwips))
                                  .value);
        s.set(T, "Label41", s.text(W, "minringod"));
        const bool small = r.stop == EnStop::RingOd;
        s.check(W, "minringod", small, kBlue, kNotMet);
        s.check(T, "Label41", small, kBlue, kNotMet);
      }
    }
  }
  if (at(EnStage::Summary)) {
    s.show(W, "Frame4");
    for (const char* l : {"calcs", "Label32", "Label33", "pcaps", "Label38", "calcb", "Label37", "Label34", "pcapb",
                          "Label39", "Label31"})
      s.color(W, l, kBlue);
    // Writes the accepted state first; the two blocks below overturn it where a side falls short.
    s.set(W, "Label33", QStringLiteral(">="));
    s.set(W, "Label34", QStringLiteral(">="));
    s.set(W, "Label31", QStringLiteral("Reinforcement design is acceptable."));
    // A short header is not a stop, so the run still ends with None and this text reaches the
    // summary through Label31.
    if (r.headerShort) {
      for (const char* l : {"Label32", "Label33", "Label38", "Label31"}) s.color(W, l, kRed);
      s.check(W, "calcs", true, kBlue, kShort);
      s.check(W, "pcaps", true, kBlue, kNotMet);
      for (const char* l : {"Label47", "Label48", "Label49"}) s.color(T, l, kRed);
      s.set(W, "Label33", QStringLiteral("<"));
      s.set(W, "Label31", QStringLiteral("Reinforcement design is NOT acceptable."));
    }
    // Tested separately from the header, since both can be short. Each side changes its own sign
    // and figures, and they share the verdict text.
    if (r.branchShort) {
      for (const char* l : {"Label37", "Label34", "Label39", "Label31"}) s.color(W, l, kRed);
      s.check(W, "calcb", true, kBlue, kShort);
      s.check(W, "pcapb", true, kBlue, kNotMet);
      for (const char* l : {"Label47", "Label48", "Label49"}) s.color(T, l, kRed);
      s.set(W, "Label34", QStringLiteral("<"));
      s.set(W, "Label31", QStringLiteral("Reinforcement design is NOT acceptable."));
    }
    // Each capacity beside the pressure load it balances, with the digits
    // that show one a hair short as short (">=" beside equal figures no more).
    const kit::ShowWith force = kit::formatted(QStringLiteral(" #0.0"));
    // One room for both forces of a pair, measured on the balance boxes, which have their own
    // width.
    const auto forceRoom = [](double a, double b) {
      return std::min(roomIn(a, " #0.0", kCentBalanceTwips), roomIn(b, " #0.0", kCentBalanceTwips));
    };
    const kit::ShownCheck header =
        kit::showCheck({r.Fs, r.Ps, r.headerShort, kit::Fails::Below}, force, force, forceRoom(r.Fs, r.Ps));
    const kit::ShownCheck branch =
        kit::showCheck({r.Fb, r.Pb, r.branchShort, kit::Fails::Below}, force, force, forceRoom(r.Fb, r.Pb));
    s.set(W, "calcs", header.value);
    s.set(W, "calcb", branch.value);
    s.set(W, "pcaps", header.limit);
    s.set(W, "pcapb", branch.limit);
  }
  if (at(EnStage::Sif)) s.show(W, "Frame6");
  if (r.reached == EnStage::Done) {
    const std::pair<const char*, double> f[] = {{"usifo", r.iou},   {"usifi", r.iiu},   {"rsifo", r.ior},
                                                {"rsifi", r.iir},   {"usifob", r.iob},  {"usifib", r.iib},
                                                {"rsifob", r.iorb}, {"rsifib", r.iirb}};
    for (const auto& [l, v] : f) s.set(W, l, sif(v));
  }
  // The verdict goes to the summary only when the run was not stopped.
  if (r.stop == EnStop::None) {
    s.set(T, "Label47", s.text(W, "Label31"));
    s.set(T, "Label50", s.text(W, "Label1"));
    s.set(T, "Label48", s.text(W, "Label20"));
  } else {
    s.color(W, "Label1", kRed);
    s.color(W, "Label20", kRed);
    s.set(W, "Label1", QString::fromLatin1(kStopped));
    for (const char* l : {"Label47", "Label48", "Label49", "Label50"}) s.color(T, l, kRed);
    s.set(T, "Label49", s.text(W, "Label1"));
    s.set(W, "Label20", r.message);
    // On a stop the message takes the place of the balance verdict, even if the balance had
    // already been worked out.
    s.set(T, "Label47", r.message);
  }
  s.set(T, "Label44", QStringLiteral("Errors and Warnings:"));
  return s;
}

// Unit captions of the B31.3 results window. Use the same `si` as the result being shown, because
// B313Fmt converts the figures and these labels name their unit.
kit::CaptionSheet b313UnitCaptions(bool si) {
  kit::CaptionSheet s;
  const QString len = QString::fromLatin1(si ? "mm." : "in.");
  const QString area = QString::fromLatin1(si ? "mm2." : "in.2.");
  for (const char* l : {"Label22", "Label23", "Label25", "Label29", "Label30", "Label31", "Label49", "Label51",
                        "Label52", "Label53", "Label54", "Label55", "Label62", "Label63", "Label64", "Label65"})
    s.set(kB313out, l, len);
  for (const char* l : {"Label24", "Label56", "Label57", "Label58", "Label59", "Label60", "Label61", "Label66",
                        "Label69"})
    s.set(kB313out, l, area);
  return s;
}

// Relabels the entry window for the chosen code. The same boxes serve both codes with different
// meanings, for example yhin holds y under B31.3 and the joint coefficient z under EN, so the
// captions and the contents of those boxes change together.
kit::CaptionSheet codeCaptions(Code code) {
  kit::CaptionSheet s;
  const bool b = code == Code::B313;
  const char* T = kTeedesign;
  struct Pair {
    const char *label, *b313, *cen;
  };
  const Pair pairs[] = {
      {"Label35", "TEE Ref. ASME B31.3 Section 304.3 (2012)", "TEE Ref. CEN prEN IPMA -6/97 (DRAFT)"},
      {"Label2", "Outside Dia.                 Dh:", "Outside Dia.                  D:"},
      {"Label3", "Nom. Wall Thk.            Th:", "Nom. Wall Thk.      e(ord)s:"},
      {"Label4", "Factor   y                       yh:", "Joint Coefficient             z:"},
      {"Label5", "Factor E                        Eh:", nullptr},
      {"Label6", "Alllowable Stress           Sh:", "Alllowable Stress           fs:"},
      {"Label7", "Tolerance                 tol(h):", "Tolerance                  tol(s):"},
      {"Label33", "Internal Pressure            P:", "Internal Pressure            P:"},
      {"Label8", "Corrosion Allowance    ca:", "Corrosion Allowance    ca:"},
      {"Label9", "Branch Angle            beta:", "Branch Angle            beta:"},
      {"Label14", "Branch Weld Leg      Lwb:", "Branch Weld Leg      Lwb:"},
      {"Label10", "Ring Diameter       Dr:", "Ring Diameter       Dr:"},
      {"Label11", "Min. Ring Thk.      Tr:", "Min. Ring Thk.      Tr:"},
      {"Label12", "Ring Weld Leg   Lwr:", "Ring Weld Leg   Lwr:"},
      {"Label36", "Allowable  Stress  Sr:", "Allowable  Stress  fpl:"},
      {"Label27", "Db:", "  d:"},
      {"Label28", "       Tb:", "e(ord)b:"},
      {"Label29", "yb:", nullptr},
      {"Label30", "Eb:", nullptr},
      {"Label31", "Sb:", "fb:"},
      {"Label32", " tol(b):", " tol(b):"},
  };
  for (const Pair& p : pairs) {
    const char* text = b ? p.b313 : p.cen;
    // A null text means EN has no such quantity. The old caption is left in place and the label is
    // hidden just below.
    if (text) s.set(T, p.label, QString::fromLatin1(text));
  }
  for (const char* l : {"Label5", "Label29", "Label30"}) s.show(T, l, b);
  s.show(T, "Label4");
  // Resets these factors on each call, so a value entered under one code is not carried into the
  // other. It writes a 0 and not an empty text, because Entered tells the two apart for y.
  for (const char* f : {"yhin", "EHin", "ybin", "ebin"}) s.set(T, f, QStringLiteral("0"));
  s.show(T, "yhin");
  s.show(T, "ybin");
  // The E boxes are for B31.3 only, while both y boxes stay visible under either code.
  s.show(T, "EHin", b);
  s.show(T, "ebin", b);
  s.show(T, "Picture1", b);
  s.show(T, "Picture2", !b);
  return s;
}

// Unit captions of the entry window. Choosing a unit relabels the boxes without converting what
// has been typed in them.
kit::CaptionSheet unitCaptions(bool si) {
  kit::CaptionSheet s;
  const QString len = QString::fromLatin1(si ? "mm." : "in.");
  for (const char* l : {"Label15", "Label16", "Label17", "Label18", "Label21", "Label25", "Label23", "Label24",
                        "Label26", "optbrdim", "opthdrdim"})
    s.set(kTeedesign, l, len);
  for (const char* l : {"Label19", "Label38", "Label37"}) s.set(kTeedesign, l, QString::fromLatin1(si ? "MPa." : "psi."));
  // Pressure is entered in bar in SI while the stresses are in MPa, so it needs its own caption;
  // in English units both are psi.
  s.set(kTeedesign, "Label34", QString::fromLatin1(si ? "bar G." : "psi."));
  return s;
}

// A percentage reads the same in either unit system, so `si` matters only for a tolerance given as
// a length.
QString toleranceUnit(bool si, bool length) {
  if (!length) return QStringLiteral("%");
  return QString::fromLatin1(si ? "mm" : "in.");
}

}  // namespace branch
