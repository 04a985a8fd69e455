/*
 * Turns a finished flange calculation into the captions, colours and row visibility of the
 * results, intermediate data, warning and blind flange windows, together with the pass verdict.
 * The calc functions at the end fix the flange type where needed, run the calculation and hand
 * input and FlangeCalc to a Writer. Its narrow(), flat() or fullFace() returns at once on a fatal
 * message; otherwise it writes geometry and loads, then stresses and allowables, then refuses
 * allowables that show as zero, then runs the percentage checks and ends in verdict(). These steps
 * share the result's sheet, the tables filled by stresses() and the failed flag, so their order
 * matters. Pass or fail is decided on unrounded values, and the texts are fitted to that decision.
 */
#include "flange/calc/flangecaptionscalc.h"

#include <QHash>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/val.h"

namespace flange {

namespace {

const char* const kLengthPat = " ####.##";
const char* const kSci = " 0.##### e+##";
const char* const kStress = " ######.###";
const char* const kFactor = " ##.#####";
const char* const kAreaPat = " #####.##";
// The bolt spacing rows of the intermediate data window, shown and hidden as one. A label added to
// the spacing display belongs here too, or it stays visible when the other rows are hidden.
const char* const kGroup[] = {"Label2", "Label3", "Label4", "Label5", "Label6", "Label8",
                              "Label9", "Label10", "lblbsrec", "lblbsact", "Lblbsc"};

QString F(double v, const char* pat) { return kit::Format(v, QString::fromLatin1(pat)); }

// The decimals a box `twips` wide holds beyond `pattern` for its number.
int roomIn(double v, const QString& pattern, double twips) { return kit::roomFor(kit::drawnIn(v, twips), pattern); }

// A number held to limits the warnings window states ("1.02 <= K <= 5.0",
// "exceed 1.0"), in a box `twips` wide.
QString againstStated(double v, const char* pat, std::initializer_list<kit::StatedBound> bounds, double twips) {
  // The same pattern goes in twice: to format the number, and to work out how many extra decimals
  // the box has room for. A different pattern in one of them would make the room figure wrong for
  // the text drawn.
  const QString pattern = QString::fromLatin1(pat);
  return kit::againstStatedBounds(v, kit::formatted(pattern), bounds, roomIn(v, pattern, twips));
}

// A rigidity index beside the warning's "exceed 1.0".
QString rigidity(double J, const char* pat) { return againstStated(J, pat, {{1.0, kit::Fails::Above}}, Box::Index); }

// A status line of the results window: blue when met, red when not.
void status(CaptionSheet& c, const char* label, bool ok, const char* okText, const char* failText) {
  c.color(Win::Out1, label, ok ? kBlue : kRed);
  c.set(Win::Out1, label, ok ? okText : failText);
}

// A percentage of allowable: the stress, its allowable and the percentage caption.
struct Pct {
  // These are caption names on the results window, not values. The stress and allowable names are
  // also the keys by which percentage() finds the unrounded figures.
  const char* stress;
  const char* allow;
  const char* pct;
};

void enCaptions(CaptionSheet& c, bool weldNeck);

// Builds one FlangeResult for one flange. It keeps references to the input and the calculation, so
// both must outlive it; the caption functions meet this by using a temporary Writer inside a
// single return statement.
struct Writer {
  const FlangeInput& in;
  const FlangeCalc& calc;
  const FlangeState& s;
  const UnitFactors u;
  FlangeResult r;
  // An alias for the sheet inside r, so whatever is written through c travels with the returned
  // result. A copied Writer would still refer to the sheet of the one it was copied from.
  CaptionSheet& c = r.sheet;
  bool failed = false;

  // The findings are filled in before any refusal is looked at, so a refused result carries them
  // as well. Pe is compared with P/2 unrounded and in psi: with P = 100, a Pe of 50 is not over
  // and 50.01 is.
  Writer(const FlangeInput& i, const FlangeCalc& k) : in(i), calc(k), s(k.s), u(UnitFactors::of(i.si)) {
    r.fatal = k.fatal;
    r.s = k.s;
    FlangeFindings& f = r.found;
    f.J = s.J;
    f.Jseat = s.Jatm;
    f.K = s.K, f.g1g0 = s.g1g0, f.hh0 = s.hh0;
    f.peOverHalfP = s.Pe > in.P / 2;
  }
  bool refused() const { return !r.fatal.isEmpty(); }

  // Numbers of one window, each formatted with its pattern.
  struct Cap {
    const char* label;
    double value;
    const char* pattern;
  };
  // The values must arrive already in display units, since no factor is applied here; stresses()
  // differs in taking psi.
  void put(const char* w, std::initializer_list<Cap> caps) {
    for (const Cap& k : caps) c.set(w, k.label, F(k.value, k.pattern));
  }
  // Stresses of the results window, psi shown in the display unit.
  struct Stress {
    const char* label;
    double psi;
  };
  // Converts psi to the display unit for the caption but stores the psi value and the pattern
  // under the same label. percentage() depends on both entries, so a stress or allowable written
  // with put() or set() instead would be missing from its check.
  void stresses(std::initializer_list<Stress> v, const char* pattern = kStress) {
    for (const Stress& k : v) {
      c.set(Win::Out1, k.label, F(k.psi / u.kS, pattern));
      psi[QString::fromLatin1(k.label)] = k.psi;
      patterns[QString::fromLatin1(k.label)] = QString::fromLatin1(pattern);
    }
  }
  // The unrounded value behind each stress and allowable caption, psi: the
  // checks are decided on these, never on the rounded captions; and the
  // pattern each is shown with.
  QHash<QString, double> psi;
  QHash<QString, QString> patterns;
  // Both labels must have gone through stresses() first. QHash::value gives 0 and an empty pattern
  // for an unknown key, so a misspelt label would be compared as zero without any error.
  bool percentage(const char* stress, const char* allow, const char* pct) {
    const QString st = QString::fromLatin1(stress), al = QString::fromLatin1(allow);
    return percentageCheck(c, Win::Out1, st, al, QString::fromLatin1(pct), psi.value(st) / u.kS,
                           psi.value(al) / u.kS, patterns.value(st), patterns.value(al));
  }

  // An allowable that shows as zero leaves the percentages without value:
  // the run is refused, with no results.
  bool showsZero(std::initializer_list<const char*> labels, const char* why) {
    // Tests the number as shown, not the stored one, because percentageCheck() divides by the
    // shown allowable. An allowable of 0.0004 under a three-decimal pattern is therefore refused
    // although it is not zero. The sheet is cleared so that no partial results go out beside the
    // fatal message, and the caller has to return r without writing more.
    for (const char* l : labels) {
      if (c.val(Win::Out1, l) != 0) continue;
      r.fatal = QStringLiteral("Fatal Error - ") + QLatin1String(why);
      c.clear();
      return true;
    }
    return false;
  }
  bool allowablesShowZero(std::initializer_list<const char*> labels) {
    return showsZero(labels, "An allowable stress shows as zero: the percentage of allowable has no value.");
  }
  // Runs through the whole list even after a failure, so each exceeded pair gets its marks. The
  // failed flag is set but never reset here, which lets several lists add to one verdict.
  void check(std::initializer_list<Pct> checks) {
    for (const Pct& p : checks)
      if (!percentage(p.stress, p.allow, p.pct)) failed = true;
  }
  // A bolt spacing beyond the recommended maximum is its own finding: its
  // status line turns red, the stress verdict stays what the stresses say.
  void spacing() {
    if (!writeBoltSpacing(c, in.si, calc.spacing)) r.found.spacingAdequate = false;
  }

  // Has to come last, since it reads the failed flag gathered by the checks and by the bolt area
  // test. Chart range, rigidity and pressure warnings are raised here but leave r.pass alone, and
  // so does the bolt spacing finding.
  FlangeResult verdict() {
    c.show(Win::Out1, "lblottstr");
    status(c, "lblottstr", !failed, "Stresses within limits", "Joint  is over-stressed !!");
    if (calc.chartLimits) c.set(Win::Warn, "lblwarn1", "y");
    if (calc.rigidityHigh) c.set(Win::Warn, "lblwarn2", "y");
    if (calc.pressureHigh) c.set(Win::Warn, "lblwarn3", "y");
    r.pass = !failed;
    r.warning = calc.warning();
    return r;
  }

  // What the matching blind flange window takes over from this flange.
  void blindData(const QString& face) {
    // Figures are handed over in the calculation's own units, without the display factors; the
    // "units" entry tells which system the user works in. Scaling them here as well would change
    // the blind's input.
    auto g = [](double v) { return kit::generalText(v); };
    c.set(Win::Blind, "flthk", g(in.t));
    c.set(Win::Blind, "pres", g(in.P));
    c.set(Win::Blind, "dimc", g(in.C));
    c.set(Win::Blind, "sh", g(in.Sfo));
    c.set(Win::Blind, "sc", g(in.Sfa));
    c.set(Win::Blind, "face", face);
    c.set(Win::Blind, "dimg", g(s.G));
    c.set(Win::Blind, "wop", g(s.Wm1));
    c.set(Win::Blind, "watm", g(s.W));
    c.set(Win::Blind, "hg", g(s.hG));
    c.set(Win::Blind, "corrall", g(in.c));
    c.set(Win::Blind, "units", in.si ? "si" : "eng");
  }

  void gasket() {
    put(Win::Out1, {{"lblb0gas", s.b0 * u.kL, " ##.####"}, {"lblbgas", s.b * u.kL, " ##.####"},
                    {"Lblggas", s.G * u.kL, kLengthPat}});
  }
  void hubAngle() {
    c.set(Win::Out2, "lblhan", hubAngleCaption(s.hubAngle));
    // Both messages use Label107, so when slope and angle are both too high the angle message,
    // written second, is the one that stays.
    if (calc.hubSlopeHigh) c.set(Win::Out2, "Label107", "Hub slope exceeds 1 in 3");
    if (calc.hubAngleHigh) c.set(Win::Out2, "Label107", "Hub angle exceeds 7 deg.");
  }
  void pressures() {
    put(Win::Out1, {{"lblp", s.Pd / u.kP, " ####0.0#"}, {"Lblpp", in.P / u.kP, " ####0.0#"}});
    // The high flag was settled in the constructor from psi values. It is passed along rather than
    // worked out again from the converted pressures, so the caption and the finding cannot
    // disagree.
    c.set(Win::Out1, "lblpe", equivalentPressure(s.Pe / u.kP, in.P / u.kP, r.found.peOverHalfP));
  }
  void gasketLoads() {
    c.set(Win::Out1, "lblhp", F(s.Hp * u.kF, kSci));
    c.set(Win::Out1, "lblh", F(s.H * u.kF, kSci));
  }

  // Moment arms, end forces and moment components (intermediate data).
  void armsAndMoments() {
    // Moments are force times length and take both factors; arms take kL alone and forces kF
    // alone.
    const double kL = u.kL, kF = u.kF;
    put(Win::Out2, {{"lblhhd", s.hD * kL, kLengthPat}, {"lblhhg", s.hG * kL, kLengthPat},
                    {"lblhht", s.hT * kL, kLengthPat}, {"lblhd", s.HD * kF, kSci}, {"lblhg", s.HG * kF, kSci},
                    {"lblht", s.HT * kF, kSci}, {"lblhdhd", s.MD * kF * kL, kSci}, {"lblhghg", s.MG * kF * kL, kSci},
                    {"lblhtht", s.MT * kF * kL, kSci}});
    c.set(Win::Out1, "lblmop", F(s.Mo * kF * kL, kSci));
  }

  // K, g1/g0, h/h0 with the chart-limit flag, and the shape factors.
  void hubChart() {
    c.set(Win::Out2, "lblhardcopywarn", calc.chartLimits ? QStringLiteral("y") : QString());
    // The ratios the warnings window holds to the charts' ranges.
    using kit::Fails;
    c.set(Win::Out2, "lblk", againstStated(s.K, " ###.###", {{1.02, Fails::Below}, {5, Fails::Above}}, Box::ChartRatio));
    c.set(Win::Out2, "lblg1g0",
          againstStated(s.g1g0, " ###.###", {{1, Fails::Below}, {5, Fails::Above}}, Box::ChartRatio));
    // h/h0 is held to two ranges at once, 0.1 to 2 and 0 to 1.3, hence four bounds where K and
    // g1/g0 have two. A value of 1.5 lies inside the first range and above the second.
    c.set(Win::Out2, "lblhh0",
          againstStated(s.hh0, " ###.###", {{0.1, Fails::Below}, {2, Fails::Above}, {0, Fails::Below}, {1.3, Fails::Above}},
                        Box::ChartRatio));
    // h0 is a length and is scaled by kL; the shape factors after it have no unit and are shown as
    // they are.
    put(Win::Out2, {{"lblh0", s.h0 * u.kL, " ###.###"}, {"lblts", s.T, kFactor}, {"lblus", s.U, kFactor},
                    {"lblys", s.Y, kFactor}, {"lblzs", s.Z, kFactor}, {"lblffi", s.F, kFactor},
                    {"lblvvi", s.V, kFactor}, {"lblfff", s.f, kFactor}});
  }

  // Hub and ring allowables and the bolt allowables.
  void allowables() {
    // The ring allowable at each condition is written to four labels, because the radial,
    // tangential and two combined stress rows each name an allowable of their own. The hub has a
    // separate allowable.
    stresses({{"Lblhallc", s.hubAllowAtm}, {"Lblhallh", s.hubAllowOp}, {"Lblsballatm", in.Sa}, {"Lblsballop", in.Sb},
              {"Lblrallc", s.allowAtm}, {"Lbltallc", s.allowAtm}, {"Lblhrallc", s.allowAtm}, {"Lblhtallc", s.allowAtm},
              {"Lblrallh", s.allowOp}, {"Lbltallh", s.allowOp}, {"Lblhrallh", s.allowOp}, {"Lblhtallh", s.allowOp}});
  }

  // The axial stress against Sfo/2: coloured when above, not a code check.
  bool axialCheck() {
    // False means the run was refused, not that the stress is too high. The result of percentage()
    // is dropped on purpose: an exceeded axial stress is marked, but failed stays as it was.
    // "axall" and "lblaxstr" must already be written.
    if (showsZero({"axall"}, "The axial stress allowable shows as zero.")) return false;
    percentage("lblaxstr", "axall", "Label51");
    return true;
  }

  void narrowEntry();
  FlangeResult narrow(const QString& title);
  FlangeResult flat();
  void fullFaceLayout();
  FlangeResult fullFace();
};

// Gasket, loads, bolting and moments of the narrow-face flanges.
void Writer::narrowEntry() {
  // Shared by narrow() and flat(). Areas take the length factor squared: with kL = 25.4, 1 sq in
  // shows as 645.16 sq mm.
  const bool wn = in.type == FlangeType::WeldNeck;
  const double kL = u.kL, kF = u.kF, kL2 = kL * kL;
  gasket();
  if (in.type != FlangeType::FlatPlate) hubAngle();
  pressures();
  if (wn) stresses({{"lblaxstr", s.SL}}, in.code == DesignCode::En13445 ? kStress : " #0.###");
  gasketLoads();
  put(Win::Out1, {{"lblwm1", s.Wm1 * kF, kSci}, {"lblwm2", s.Wm2 * kF, kSci}, {"lblam1", s.Am1 * kL2, kAreaPat},
                  {"lblam2", s.Am2 * kL2, kAreaPat}, {"lblw", s.W * kF, kSci}});
  boltAreaCaptions(c, Win::Out1, s.Am * kL2, s.Ab * kL2, calc.boltAreaShort, QString::fromLatin1(kAreaPat));
  status(c, "boltstatus", !calc.boltAreaShort, kBoltAreaAdequate, kBoltAreaShort);
  // Too little bolt area fails the flange by itself, so verdict() reports an over-stressed joint
  // even when each stress is within its allowable.
  if (calc.boltAreaShort) {
    boltAreaShort(c, Win::Out1);
    failed = true;
  }
  armsAndMoments();
  c.set(Win::Out1, "lblmatm", F(s.Matm * kF * kL, kSci));
  c.hide(Win::Out2, "Command2");
}

// Serves weld neck and slip-on flanges under the ASME, PD 5500 and EN 13445-3 codes. The code in
// the input picks the branches; the title is just text and changes nothing else.
FlangeResult Writer::narrow(const QString& title) {
  if (refused()) return r;
  const bool wn = in.type == FlangeType::WeldNeck;
  const bool pd = in.code == DesignCode::Pd5500;
  const bool en = in.code == DesignCode::En13445;
  c.set(Win::Out1, "Label38", title);
  narrowEntry();
  // The bolt pitch correction line of PD 5500 and EN 13445-3, blank under the other codes.
  for (const char* l : {"Label108", "Label41", "lblpcf"}) c.show(Win::Out2, l, pd || en);
  // Under EN 13445-3 the intermediate data gets its own names and nothing is handed to the blind
  // flange window. The other codes fill that window.
  if (en) enCaptions(c, wn);
  else blindData(in.facing == Facing::FullFace ? "full" : "rf");

  hubChart();
  if (calc.hasJ) c.set(Win::Out1, "Label98", rigidity(s.J, en ? " ##.###" : " #0.###"));
  if (calc.hasJatm) c.set(Win::Out1, "rigds", rigidity(s.Jatm, " #0.###"));
  const double kL = u.kL;
  // e is a reciprocal length and is divided by kL, while d is a length cubed and is multiplied by
  // kL three times. For e = 0.5 per inch and kL = 25.4 the caption shows about 0.0197 per mm.
  put(Win::Out2, {{"lbleee", s.e / kL, " 0.####e+##"}, {"lblddd", s.d * kL * kL * kL, " 0.####e+##"},
                  {"lblbet", s.beta, " 0.####e+##"}, {"lbllam", s.lambda, " 0.####e+##"}});

  // For PD 5500 the spacing is worked out here although its rows are hidden at the end, so an
  // inadequate spacing still reaches r.found.
  if (!en) spacing();
  if (pd || en) c.set(Win::Out2, "lblpcf", F(s.Cf, " #.###"));
  if (pd) {
    c.set(Win::Check, "Label1", "PCF");
    c.set(Win::Check, "Label21", kit::generalText(s.Cf));
  }
  // The EN 13445-3 weld neck has a solver of its own, which shows no value display rows.
  if (!(en && wn)) {
    c.set(Win::Check, "Label9", "At Div 1 stress calc");
    c.set(Win::Check, "Label10", "bsc");
    // Copies the caption text rather than the number, so it must stay after spacing(), which
    // writes that caption.
    c.set(Win::Check, "Label30", c.text(Win::Out2, "Lblbsc"));
    c.set(Win::Check, "Label11", "PCF");
    c.set(Win::Check, "Label31", kit::generalText(s.multiplier));
  }

  // The first six are the bolting-up stresses, the last six the operating ones. All have to be
  // stored before the checks further down look them up.
  stresses({{"lblshatm", s.SHatm}, {"lblsratm", s.SRatm}, {"lblstatm", s.STatm}, {"lblshsratm", s.SHSRatm},
            {"lblshstatm", s.SHSTatm}, {"Lblsbatm", s.SBatm}, {"lblshop", s.SHop}, {"lblsrop", s.SRop},
            {"lblstrp", s.STop}, {"lblshsrop", s.SHSRop}, {"lblshstop", s.SHSTop}, {"Lblsbop", s.SBop}});
  allowables();
  stresses({{"axall", s.axialAllow}});
  // Six labels are enough here: the tangential and combined rows hold the same ring allowables as
  // Lblrallc and Lblrallh, under the same pattern.
  if (allowablesShowZero({"Lblhallc", "Lblrallc", "Lblsballatm", "Lblsballop", "Lblhallh", "Lblrallh"})) return r;
  check({{"lblshatm", "Lblhallc", "Label64"},
         {"lblsratm", "Lblrallc", "Label65"},
         {"lblstatm", "Lbltallc", "Label66"},
         {"lblshsratm", "Lblhrallc", "Label67"},
         {"lblshstatm", "Lblhtallc", "Label68"},
         {"Lblsbatm", "Lblsballatm", "Label53"},
         {"lblshop", "Lblhallh", "Label69"},
         {"lblsrop", "Lblrallh", "Label70"},
         {"lblstrp", "Lbltallh", "Label71"},
         {"lblshsrop", "Lblhrallh", "Label72"},
         {"lblshstop", "Lblhtallh", "Label73"},
         {"Lblsbop", "Lblsballop", "Label58"}});
  // Done after the code checks because it can refuse the run and clear the sheet; returning r at
  // that point skips the verdict.
  if (wn && !axialCheck()) return r;
  if (pd || in.code == DesignCode::En13445) hideBoltSpacingGroup(c);
  return verdict();
}

// EN 13445-3 names of the intermediate data; no seating rigidity index is
// computed, so its pair is hidden rather than left unwritten.
void enCaptions(CaptionSheet& c, bool weldNeck) {
  // narrow() calls this after narrowEntry(). A flange without weld neck gets just the correction
  // factor caption, and a weld neck gets the full set of renamed factors.
  c.hide(Win::Out1, {"Label41", "rigds"});
  if (!weldNeck) {
    c.set(Win::Out2, "Label41", "(EN13445-3) CF=");
    return;
  }
  c.set(Win::Out2, "Label96", "h/I0   =");
  c.set(Win::Out2, "Label97", "I0       =");
  const char* names[] = {"T =", "U =", "Y =", "Z =", "F =", "V =", "f ="};
  // Names run from Label32 to Label38, each with the character ß in front, so i = 0 gives Label32
  // the text "ßT =". Label38 here belongs to the intermediate data window and is not the title of
  // the same name on the results window.
  for (int i = 0; i < 7; ++i)
    c.set(Win::Out2, QStringLiteral("Label%1").arg(32 + i), QChar(0xDF) + QString::fromLatin1(names[i]));
  c.set(Win::Out2, "Label41", "EN13345-3 cF=");
}

FlangeResult Writer::flat() {
  if (refused()) return r;
  narrowEntry();
  spacing();
  c.hide(Win::Out2, {"Label108", "Label41", "lblpcf", "lblhh0"});
  // A flat plate has no h/h0, so its label carries the factor Y, and the correction factor label
  // carries the moment multiplier.
  put(Win::Out2, {{"lblk", s.K, " ##.###"}, {"lblhh0", s.Y, " ##.###"}, {"lblpcf", s.multiplier, " #.###"}});
  c.set(Win::Out1, "Label38", "ASME VIII Flat Plate analysis");
  // The flat plate has its own set of labels and a two-decimal pattern. That pattern is stored
  // with each value, so any extra digits a check needs are added to the same format.
  stresses({{"Label18", s.STatm}, {"Label25", s.SBatm}, {"Label21", s.STop}, {"Label33", s.SBop},
            {"Label26", in.Sa}, {"Label34", in.Sb}, {"Label19", s.allowAtm}, {"Label22", s.allowOp}},
           " ######.##");
  if (allowablesShowZero({"Label19", "Label22", "Label26", "Label34"})) return r;
  check({{"Label18", "Label19", "Label20"}, {"Label21", "Label22", "Label23"}});
  // The pattern holds optional digits only, which would leave a zero without a figure, so fixed
  // texts are set for the bolting-up bolt stress and its percentage. The comparison is then
  // skipped.
  if (c.val(Win::Out1, "Label25") == 0) {
    c.set(Win::Out1, "Label25", "0.00");
    c.set(Win::Out1, "Label32", "0.00");
  } else {
    check({{"Label25", "Label26", "Label32"}});
  }
  check({{"Label33", "Label34", "Label35"}});
  c.set(Win::Out1, "Label98", rigidity(s.J, " ##.###"));
  c.set(Win::Out1, "rigds", rigidity(s.Jatm, " ##.###"));
  c.show(Win::Out1, "Label41");
  c.show(Win::Out1, "rigds");
  blindData("rf");
  return verdict();
}

// The results windows laid out for Appendix Y.
void Writer::fullFaceLayout() {
  // Reuses the narrow-face results window: rows without a meaning here are hidden and others
  // renamed. fullFace() calls it before writing values, and the stress labels it keeps no longer
  // match what their names suggest.
  c.set(Win::Out1, "Label38", "ASME VIII Full Face Analysis");
  c.set(Win::Out3, "fullcat", kit::Str(s.category));
  c.show(Win::Out2, "Command2");
  // No bolt areas, bolt-up load or bolt-up stresses in Appendix Y: their
  // rows are hidden and the bolt area row moves up.
  c.hide(Win::Out1, {"Label13", "Label14", "Label15", "Label82", "Label83", "Label84", "lblam1", "lblam2", "lblam",
                     "Label9", "lblwm2", "Label80", "Label17", "lblw", "Label86", "Label28", "lblmatm", "Label88",
                     "Label44", "Label98", "boltstatus"});
  for (const char* l : {"Label16", "Label85", "lblab"}) c.top(Win::Out1, l, 240);
  c.hide(Win::Out1, {"lblshatm", "lblsratm", "lblstatm", "lblshsratm", "lblshstatm", "Lblhallc", "Lblrallc",
                     "Lbltallc", "Lblhrallc", "Lblhtallc", "Label64", "Label65", "Label66", "Label67", "Label68"});
  c.set(Win::Out1, "Label47", "Rad. Stress at B");
  c.set(Win::Out1, "Label48", "Rad. Stress at C");
  c.set(Win::Out1, "Label49", "Tangent Stress");
  // A seating rigidity is not computed for Appendix Y: its pair is hidden rather than left unwritten.
  c.hide(Win::Out1, {"Label41", "rigds"});
}

// The category steers the layout: 1 adds the axial stress, 3 is a plate without hub and skips the
// hub chart, the spacing and the hub stress checks.
FlangeResult Writer::fullFace() {
  if (refused()) return r;
  const bool cat1 = s.category == 1, cat3 = s.category == 3;
  const double kL = u.kL, kF = u.kF, kS = u.kS;
  fullFaceLayout();
  gasket();
  hubAngle();
  pressures();
  put(Win::Out3, {{"lbllithc", s.hC * kL, " ###.####"}, {"lblr", s.R * kL, " ###.####"}, {"lblar", s.AR, " ###.####"},
                  {"lblrb", s.rB, " ###.####"}});
  gasketLoads();
  c.set(Win::Out1, "lblab", F(s.Ab * kL * kL, kAreaPat));
  armsAndMoments();

  if (!cat3) {
    hubChart();
    c.show(Win::Out2, "Label1");
    c.show(Win::Out2, "Lblfinit");
    c.set(Win::Out2, "Lblfinit", F(s.fInit, " ##.###"));
    // The spacing rows are hidden again before the verdict, but the call is still needed for the
    // spacing finding in r.found.
    spacing();
    c.set(Win::Out2, "lblpcf", F(s.multiplier, " #.###"));
  }
  // Factors follow the dimension of each value: F' is a length cubed, MS a force times length, and
  // E theta B a stress, divided by kS. alphaY, betaY, JS and JP are shown unscaled.
  put(Win::Out3, {{"lblb1", s.B1 * kL, " ####.####"}, {"lblc", in.C * kL, " ####.####"},
                  {"lblbeta", s.betaY, " ###.####"}, {"lbllita", s.alphaY, " ###.####"},
                  {"lblfdash", s.Fdash * kL * kL * kL, " ###.#####"}, {"lbljs", s.JS, kSci}, {"lbljp", s.JP, kSci},
                  {"lblms", s.MS * kL * kF, kSci}, {"lbletb", s.EthetaB / kS, kSci}, {"lblhc", s.HC * kF, kSci}});
  c.set(Win::Out1, "lblwm1", F(s.Wm1 * kF, kSci));
  c.set(Win::Out3, "lblre", F(s.rE, kSci));
  c.set(Win::Out3, "lbllll", F(s.l * kL, kSci));
  if (!cat3) {
    // Names the stress that is combined with the hub stress in the governing case. Any value other
    // than RadialB and Tangential falls through to the radial stress at C.
    const char* name = calc.governing == Governing::RadialB      ? "Hub + Radial B"
                       : calc.governing == Governing::Tangential ? "Hub + Tangent."
                                                                 : "Hub + Radial C";
    c.set(Win::Out1, "Label50", name);
  }
  allowables();
  if (cat1) {
    stresses({{"lblaxstr", s.SL}, {"axall", s.axialAllow}});
  } else {
    c.hide(Win::Out1, {"Label8", "Label51", "Label52", "lblaxstr", "axall"});
  }
  // The labels are borrowed from the narrow-face layout: lblsrop holds the radial stress at B,
  // lblstrp the radial stress at C and lblshsrop the tangential stress. The pairs in the checks
  // below follow this mapping, so both must be changed together.
  stresses({{"Lblsbatm", s.sigmaI}, {"Lblsbop", s.sigmaB}, {"lblshop", s.SH}, {"lblsrop", s.SRB},
            {"lblstrp", s.SRC}, {"lblshsrop", s.ST}, {"lblshstop", s.Scomb}});
  // These seven are the allowables the two check lists below divide by, so the test has to come
  // before both.
  if (allowablesShowZero({"Lblsballatm", "Lblsballop", "Lblhrallh", "Lbltallh", "Lblhallh", "Lblrallh", "Lblhtallh"}))
    return r;
  check({{"Lblsbatm", "Lblsballatm", "Label53"},
         {"lblshsrop", "Lblhrallh", "Label72"},
         {"lblstrp", "Lbltallh", "Label71"},
         {"Lblsbop", "Lblsballop", "Label58"}});
  if (cat3) {
    // A flat plate has no hub and no radial stress at B: their rows go whole,
    // stress captions included (they would show a bare ".").
    c.hide(Win::Out1, {"Label46", "Label47", "Label50", "Label69", "Label70", "Label73", "Lblhallh", "Lblrallh",
                       "Lblhtallh", "lblshop", "lblsrop", "lblshstop"});
    c.hide(Win::Out2, {"lblk", "lblpcf", "lblhh0", "Label94", "Label96", "Label41", "Label108"});
  } else {
    check({{"lblshop", "Lblhallh", "Label69"}, {"lblsrop", "Lblrallh", "Label70"}, {"lblshstop", "Lblhtallh", "Label73"}});
    if (cat1 && !axialCheck()) return r;
  }
  // No bolt-up design load W is computed for a full-face flange (the matching
  // blind refuses full face); it is handed over as 0, never as an earlier run's value.
  blindData("full");
  // Replaces the "sh" entry that blindData() has just written, so it must stay after that call.
  c.set(Win::Blind, "sh", QStringLiteral(" ") + kit::generalText(in.Sfo));
  hideBoltSpacingGroup(c);
  c.hide(Win::Out2, {"Label108", "Label41", "lblpcf"});
  return verdict();
}

// Works on a copy, leaving the caller's input untouched. The same changed copy must go to both the
// calculation and the captions, or their branches on type would differ.
FlangeInput ofType(const FlangeInput& in, FlangeType type) {
  FlangeInput i = in;
  i.type = type;
  return i;
}

}  // namespace

QString hubAngleCaption(double degrees) { return kit::Format(degrees, " #0.##"); }

// The limit is taken from the pressure as shown: its text is read back and halved, and the number
// passed to the lambda is ignored. For P = 100 the limit reads 50; a Pe of 50.001 is high yet
// would show as 50.0 with two decimals, so further digits are used where the box has room.
QString equivalentPressure(double Pe, double P, bool high) {
  // The warning reads P + Pe against 1.5 P, that is Pe against half the
  // pressure shown beside it.
  const QString pattern = QStringLiteral(" ####0.0#");
  const kit::ShowWith shown = kit::formatted(pattern);
  const kit::ShowWith half = [&shown, P](double, int more) { return kit::generalText(kit::Val(shown(P, more)) / 2); };
  return kit::showCheck({Pe, P / 2, high}, shown, half, roomIn(Pe, pattern, Box::Pressure)).value;
}

// Both captions must already be on the sheet and the allowable must show as non-zero, because the
// percentage is formed from the shown numbers. Returns false when the stress exceeds its
// allowable; equality passes.
bool percentageCheck(CaptionSheet& s, const QString& w, const QString& stress, const QString& allow,
                     const QString& pct, double stressValue, double allowValue, const QString& stressPattern,
                     const QString& allowPattern) {
  const bool fails = stressValue > allowValue;
  const kit::Check check{stressValue, allowValue, fails};
  // Rewrites the pair just when the rounded texts tell a different story from the real values. A
  // stress of 20000.0004 against 20000 fails, but both show 20000 with three decimals. The smaller
  // room of the two boxes is used so that both texts fit.
  if (kit::readsFailing(check, s.val(w, stress), s.val(w, allow)) != fails) {
    const int room = std::min(roomIn(stressValue, stressPattern, Box::Stress), roomIn(allowValue, allowPattern, Box::Allow));
    const kit::ShownCheck t = kit::showCheck(check, kit::formatted(stressPattern), kit::formatted(allowPattern), room);
    s.set(w, stress, t.value);
    s.set(w, allow, t.limit);
  }
  // Uses the captions, possibly rewritten above, so the figure agrees with what a reader works out
  // by hand: 15000 against 20000 gives 75. The original verdict is passed on, which keeps a
  // failing 100.00001 from reading as a plain 100.
  const double percent = 100 * (s.val(w, stress) / s.val(w, allow));
  const QString percentPattern = QStringLiteral("###.#");
  s.set(w, pct,
        kit::showCheck({percent, 100, fails}, percentPattern, roomIn(percent, percentPattern, Box::Percent)).value);
  if (fails) {
    s.check(w, stress, true);
    s.check(w, allow, true, kBlue, QStringLiteral("exceeded"));
    s.check(w, pct, true);
    return false;
  }
  return true;
}

// Here the available area is the value and the required area the limit, and failing means being
// below it. With Ab = 4.998 and Am = 5.002 two decimals would show both as 5, hiding the shortage.
void boltAreaCaptions(CaptionSheet& s, const QString& w, double Am, double Ab, bool areaShort, const QString& pattern) {
  const int room = std::min(roomIn(Ab, pattern, Box::BoltArea), roomIn(Am, pattern, Box::BoltArea));
  const kit::ShownCheck t = kit::showCheck({Ab, Am, areaShort, kit::Fails::Below}, pattern, room);
  s.set(w, QStringLiteral("lblam"), t.limit);
  s.set(w, QStringLiteral("lblab"), t.value);
}

void boltAreaShort(CaptionSheet& s, const QString& w) {
  s.check(w, QStringLiteral("lblam"), true, kBlue, QStringLiteral("not met"));
  s.check(w, QStringLiteral("lblab"), true, kBlue, QStringLiteral("short of required"));
}

// Strictly less: an actual spacing of 3 against a maximum of 3 is not adequate. writeBoltSpacing()
// passes AtOrAbove to match, so the two must change together.
bool boltSpacingAdequate(const BoltSpacing& b) { return b.actual < b.bsmax; }

void hideBoltSpacingGroup(CaptionSheet& s) {
  for (const char* l : kGroup) s.hide(Win::Out2, QString::fromLatin1(l));
}

// Hides the rows and blanks the unit first, so a sheet without the correction shows none of them.
// It then returns true, meaning no finding rather than a spacing that was checked.
bool writeBoltSpacing(CaptionSheet& s, bool si, const BoltSpacing& b) {
  hideBoltSpacingGroup(s);
  s.set(Win::Out2, "Label8", QString());
  if (!b.applied) return true;
  for (const char* l : kGroup) s.show(Win::Out2, QString::fromLatin1(l));
  s.set(Win::Out2, "Label8", kit::units::lengthBracketWord(si));
  const bool adequate = boltSpacingAdequate(b);
  // Equal is not adequate: a spacing at or a hair past the maximum shows the
  // digits that put it there, one a hair under those that keep it under.
  const QString spacing = QString::fromLatin1(kSpacingPattern);
  const kit::ShownCheck t =
      kit::showCheck({b.actual, b.bsmax, !adequate, kit::Fails::AtOrAbove}, spacing,
                     std::min(roomIn(b.actual, spacing, Box::Spacing), roomIn(b.bsmax, spacing, Box::Spacing)));
  s.set(Win::Out2, "lblbsrec", t.limit);
  s.set(Win::Out2, "lblbsact", t.value);
  status(s, "Lblspacingsatus", adequate, "Bolt spacing adequate.", "Bolt spacing NOT adequate.");
  s.set(Win::Out2, "Label10", kit::Format(b.limit, kSpacingPattern));
  s.set(Win::Out2, "Lblbsc", kit::Format(b.bsc, kSpacingPattern));
  return adequate;
}

FlangeResult narrowFaceCaptions(const FlangeInput& in, const FlangeCalc& calc, const QString& title) {
  return Writer(in, calc).narrow(title);
}

FlangeResult flatPlateCaptions(const FlangeInput& in, const FlangeCalc& calc) { return Writer(in, calc).flat(); }

FlangeResult fullFaceCaptions(const FlangeInput& in, const FlangeCalc& calc) { return Writer(in, calc).fullFace(); }

// Sets the flange type but not the design code, which stays as the caller gave it and still
// decides the branches in narrow().
FlangeResult calcasmewnrf(const FlangeInput& in) {
  const FlangeInput i = ofType(in, FlangeType::WeldNeck);
  return narrowFaceCaptions(i, narrowFaceCalc(i), QStringLiteral("ASME VIII WN RF Analysis"));
}

FlangeResult calcasmesorf(const FlangeInput& in) {
  const FlangeInput i = ofType(in, FlangeType::SlipOn);
  return narrowFaceCaptions(i, narrowFaceCalc(i), QStringLiteral("ASME VIII SO RF analysis"));
}

// Sets the code as well as the type, so the EN 13445-3 branches are taken whatever code the input
// came with.
FlangeResult calccenwnrf(const FlangeInput& in) {
  FlangeInput i = ofType(in, FlangeType::WeldNeck);
  i.code = DesignCode::En13445;
  return narrowFaceCaptions(i, narrowFaceCalc(i), QStringLiteral("CEN WN RF Analysis"));
}

FlangeResult calccensorf(const FlangeInput& in) {
  FlangeInput i = ofType(in, FlangeType::SlipOn);
  i.code = DesignCode::En13445;
  return narrowFaceCaptions(i, narrowFaceCalc(i), QStringLiteral("EN 13445-3 SO RF analysis"));
}

FlangeResult calcasmeflat(const FlangeInput& in) {
  const FlangeInput i = ofType(in, FlangeType::FlatPlate);
  return flatPlateCaptions(i, flatPlateCalc(i));
}

// Passes the input on unchanged, as the full-face captions follow the category found by the
// calculation and not a type set here.
FlangeResult calcasmefullf(const FlangeInput& in) { return fullFaceCaptions(in, fullFaceCalc(in)); }

}  // namespace flange
