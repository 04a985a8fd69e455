#include "modules/supports/supportscaptionscalc.h"

#include <cmath>
#include <initializer_list>
#include <vector>

#include "kit/format.h"
#include "kit/units.h"
#include "kit/verdictdigits.h"

namespace supports {
namespace {

const QString kWin = QString::fromLatin1(kWindow);
const QString kValue = QStringLiteral(" ####.##");
const QString kSci = QStringLiteral(" 0.#### e+##");

// A value of accepted but extreme inputs wider than its caption (a trunnion
// stress of 123031812617.9, a riser stress of "- 1.9835 e+18") takes a
// shorter scientific pattern instead of being cut off. Widths in characters
// of the 800 to 1000 twip value captions at 8 point.
QString fitted(double v, const QString& pattern, int widest) { return kit::FormatWithin(v, pattern, widest); }
constexpr int kLocalWidest = 9;    // the local stress frame's 800 twip values
constexpr int kGlobalWidest = 11;  // the global frame's 1000 twip values
constexpr int kRiserWidest = 12;   // the riser's 960 twip values
constexpr int kComparedLocalWidest = kit::charsIn(kComparedLocalTwips);
constexpr int kComparedGlobalWidest = kit::charsIn(kComparedGlobalTwips);
static_assert(kComparedLocalWidest == 15 && kComparedGlobalWidest == 13);

// One shown value of a group of checks against one allowable.
struct Compared {
  const char* label;
  double value;  // as shown, in the window's unit
  bool fails;    // its check, decided on the unrounded values
  int widest;    // characters its box holds
};

// A group of stresses against one allowable, held by their size, written
// with the same decimals: as many more than the pattern's as show each
// failing stress above the allowable, up to what each box holds; past them
// a failing stress one unit of the last place above it.
void setCompared(kit::CaptionSheet& s, std::initializer_list<Compared> values, const Compared& allowed,
                 const QString& pattern) {
  std::vector<kit::Check> checks;
  std::vector<kit::ShowWith> shows;
  std::vector<kit::Boxed> boxes{{allowed.value, allowed.widest}};
  // The exponent form of a number too wide for its box.
  const QString tooWide = QStringLiteral(" 0.## e+##");
  for (const Compared& c : values) {
    checks.push_back({c.value, allowed.value, c.fails, kit::Fails::Above, true});
    shows.push_back(kit::formattedWithin(pattern, c.widest, tooWide));
    boxes.push_back({c.value, c.widest});
  }
  const kit::ShownGroup g = kit::showBesideOneLimit(
      checks, shows, kit::formattedWithin(pattern, allowed.widest, tooWide), kit::roomFor(boxes, pattern, tooWide));
  s.set(kWin, QString::fromLatin1(allowed.label), g.limit);
  size_t k = 0;
  for (const Compared& c : values) s.set(kWin, QString::fromLatin1(c.label), g.values[k++]);
}

QString label(int n) { return QStringLiteral("Label%1").arg(n); }

struct UnitRow {
  const char* label;
  const char* si;
  const char* eng;
};

// Input rows, then the trunnion and riser result frames.
constexpr UnitRow kUnits[] = {
    {"Label15", "mm.", "in."},       {"Label16", "mm.", "in."},     {"Label17", "mm.", "in."},
    {"Label18", "%", "%"},           {"Label25", "bar G.", "psi. G."}, {"Label28", "MPa.", "psi."},
    {"Label19", "mm.", "in."},       {"Label20", "mm.", "in."},     {"Label21", "%", "%"},
    {"Label30", "mm.", "in."},       {"Label22", "N.", "lbf."},     {"Label23", "N.", "lbf."},
    {"Label24", "N.", "lbf."},       {"Label26", "mm.", "in."},     {"Label27", "mm.", "in."},
    {"Label94", "mm.", "in."},       {"Label95", "mm.", "in."},     {"Label96", "mm.", "in."},
    {"Label97", "mm.", "in."},       {"Label98", "mm.", "in."},     {"Label100", "kN.", "lbf."},
    {"Label86", "N.", "lbf."},       {"Label87", "mm3.", "in3."},   {"Label88", "MPa.", "psi."},
    {"Label89", "MPa.", "psi."},     {"Label90", "mm2.", "in2."},   {"Label91", "MPa.", "psi."},
    {"Label92", "MPa.", "psi."},     {"Label61", "(mm.)", "(in.)"}, {"Label62", "(N/mm.)", "(lbf/in.)"},
    {"Label63", "(MPa.)", "(psi.)"}, {"Label64", "(MPa.)", "(psi.)"}, {"Label70", "MPa.", "psi."},
    {"Label71", "MPa.", "psi."},     {"Label74", "MPa.", "psi."},   {"Label122", "mm2", "in2"},
    {"Label124", "mm3", "in3"},      {"Label126", "mm4", "in4"},    {"Label129", "mm4", "in4"},
    {"Label108", "(MPa)", "(psi)"},  {"Label156", "MPa", "psi"},    {"Label159", "MPa", "psi"},
    // The weld's resultant check: its bending modulus and stress.
    {"Label165", "mm3.", "in3."},    {"Label167", "MPa.", "psi."},
    // The trunnion's area, direct stress and bending plus direct stress.
    {"Label169", "mm2.", "in2."},    {"Label171", "MPa.", "psi."},  {"Label173", "MPa.", "psi."},
};
static_assert(std::size(kUnits) == 47);

// The trunnion's local colour rows and the labels of each.
const char* const kLongRow[] = {"Label48", "slcom", "Label70"};
const char* const kCircRow[] = {"Label49", "sccom", "Label71"};
const char* const kAllowRow[] = {"Label72", "salcom", "Label74"};
const char* const kBendRow[] = {"Label75", "trstr", "Label88"};
const char* const kTrunRow[] = {"Label172", "trtotal", "Label173"};
const char* const kBendAllowRow[] = {"Label79", "trallw", "Label89"};
const char* const kShearRow[] = {"Label65", "shstr", "Label91"};
const char* const kShearAllowRow[] = {"Label77", "shrallw", "Label92"};
const char* const kWeldRow[] = {"Label166", "weldstr", "Label167"};
const QString kExceeded = QStringLiteral("exceeded");

// A row red when its check fails: the value heard with what fails (a stress
// "over allowable", its allowable "exceeded").
template <std::size_t N>
void paint(kit::CaptionSheet& s, const char* const (&labels)[N], bool red,
           const QString& failing = QString::fromLatin1(kit::kOverAllowable)) {
  for (const char* l : labels) s.check(kWin, QString::fromLatin1(l), red, kit::kBlue, failing);
}

// Riser results: the eleven section properties with their power of 25.4.
struct Section {
  int label;
  int k;
  double RingSection::*value;
};
const Section kSection[] = {
    {115, 2, &RingSection::As},   {112, 3, &RingSection::Asys}, {134, 4, &RingSection::Asys2},
    {117, 4, &RingSection::Is},   {111, 2, &RingSection::Ar},   {138, 3, &RingSection::Aryr},
    {136, 4, &RingSection::Aryr2}, {113, 4, &RingSection::Ir},  {116, 2, &RingSection::SumA},
    {133, 3, &RingSection::SumM}, {118, 4, &RingSection::SumI},
};
// The stress labels: hanger sCp, sCt, sCb, allowable; mid-point the same.
constexpr int kHanger[] = {142, 141, 143};
constexpr int kMid[] = {144, 145, 146};
constexpr int kBlueReset[] = {142, 141, 143, 114, 144, 145, 146, 147, 155, 158, 156, 159};

}  // namespace

kit::CaptionSheet unitCaptions(bool si) {
  kit::CaptionSheet s;
  for (const UnitRow& u : kUnits) s.set(kWin, QString::fromLatin1(u.label), QString::fromLatin1(si ? u.si : u.eng));
  return s;
}

kit::CaptionSheet killtrunout() {
  kit::CaptionSheet s;
  for (const char* l : {"piper", "trunr", "corrpip", "calcffl", "calcffc", "calcffa", "calcscp", "calcslp", "calcsl",
                        "calcsc", "calcsa", "slcom", "sccom", "salcom"})
    s.set(kWin, QString::fromLatin1(l), QStringLiteral("0"));
  paint(s, kLongRow, false);
  paint(s, kCircRow, false);
  paint(s, kAllowRow, false);
  s.hide(kWin, {"lblsummary1", "lblsummary2", "legwarn"});
  return s;
}

kit::CaptionSheet trunnionCaptions(const TrunnionResult& r, bool si) {
  kit::CaptionSheet s;
  paint(s, kLongRow, r.longOver);
  paint(s, kCircRow, r.circOver);
  paint(s, kAllowRow, r.localFail(), kExceeded);
  paint(s, kBendRow, r.bendOver);
  paint(s, kTrunRow, r.trunOver);
  paint(s, kBendAllowRow, r.trunOver, kExceeded);
  paint(s, kShearRow, r.shearOver);
  paint(s, kWeldRow, r.weldOver);
  // 0.8 Sh is the allowable of both weld checks.
  paint(s, kShearAllowRow, r.shearOver || r.weldOver, kExceeded);

  s.set(kWin, QStringLiteral("lblsummary1"),
        r.localFail() ? QStringLiteral("Local stress excessive.") : QStringLiteral("Local stress acceptable."));
  s.color(kWin, QStringLiteral("lblsummary1"), r.localFail() ? kit::kRed : kit::kBlue);
  s.set(kWin, QStringLiteral("lblsummary2"),
        r.globalFail() ? QStringLiteral("Global stress excessive.") : QStringLiteral("Global stress acceptable."));
  s.color(kWin, QStringLiteral("lblsummary2"), r.globalFail() ? kit::kRed : kit::kBlue);
  s.show(kWin, QStringLiteral("lblsummary1"));
  s.show(kWin, QStringLiteral("lblsummary2"));
  if (r.legwarn) {
    s.set(kWin, QStringLiteral("legwarn"), QString::fromLatin1(r.legOnPad ? kLegOverPad : kLegOverWall));
    s.show(kWin, QStringLiteral("legwarn"));
  }

  // Display factors: a length, force, modulus, area or line load is
  // multiplied by its factor, a stress divided by the stress factor.
  using namespace kit::units;
  const double length = si ? 1.0 : 1.0 / kMmPerIn;
  const double force = si ? 1.0 : 1.0 / kNPerLbf;
  const double stress = si ? 1.0 : 1.0 / kPsiPerMpa;
  const double modulus = si ? 1.0 : 1.0 / std::pow(kMmPerIn, 3.0);
  const double area = si ? 1.0 : 1.0 / std::pow(kMmPerIn, 2.0);
  const double lineload = si ? 1.0 : kLbfInPerNmm;
  auto set = [&s](const char* l, double v, const QString& pattern, int widest = kLocalWidest) {
    s.set(kWin, QString::fromLatin1(l), fitted(v, pattern, widest));
  };
  set("piper", r.R * length, kValue);
  set("trunr", r.r * length, kValue);
  set("corrpip", r.Tc * length, QStringLiteral(" ##.00"));
  set("calcffl", r.FFl * lineload, kValue);
  set("calcffc", r.FFc * lineload, kValue);
  set("calcffa", r.FFa * lineload, kValue);
  set("calcscp", r.SCP / stress, kValue);
  set("calcslp", r.SLP / stress, kValue);
  set("calcsl", r.SL / stress, kValue);
  set("calcsc", r.SC / stress, kValue);
  set("calcsa", r.SA / stress, kValue);
  setCompared(s,
              {{"slcom", r.slcom / stress, r.longOver, kComparedLocalWidest},
               {"sccom", r.sccom / stress, r.circOver, kComparedLocalWidest}},
              {"salcom", r.SAL / stress, false, kComparedLocalWidest}, kValue);
  set("shforce", r.Fs * force, QStringLiteral(" #######.#"), kGlobalWidest);
  set("secmod", r.Zt * modulus, QStringLiteral(" 0.### e+##"), kGlobalWidest);
  set("trarea", r.At * area, kValue, kGlobalWidest);
  set("traxial", r.Sat / stress, kValue, kGlobalWidest);
  setCompared(s,
              {{"trstr", r.Sbt / stress, r.bendOver, kComparedGlobalWidest},
               {"trtotal", r.St / stress, r.trunOver, kComparedGlobalWidest}},
              {"trallw", r.Sh / stress, false, kComparedGlobalWidest}, kValue);
  set("sharea", r.Asw * area, kValue, kGlobalWidest);
  set("weldmod", r.Zw * modulus, QStringLiteral(" 0.### e+##"), kGlobalWidest);
  setCompared(s,
              {{"shstr", r.Sw / stress, r.shearOver, kComparedGlobalWidest},
               {"weldstr", r.Swr / stress, r.weldOver, kGlobalWidest}},
              {"shrallw", r.Swallow / stress, false, kComparedGlobalWidest}, kValue);
  return s;
}

QList<QPair<int, QString>> trunnionValueDisplay(const TrunnionInput& in, const TrunnionResult& r) {
  const std::pair<const char*, double> entries[] = {{"shlong", r.slcom}, {"ssl", r.SL},   {"ssc", r.SC},
                                                    {"ssa", r.SA},       {"shal", r.SAL},   {"outslp", r.SLP},
                                                    {"ppr", r.R},        {"pr", in.P}};
  QList<QPair<int, QString>> out;
  int n = 1;
  for (const auto& [name, v] : entries) {
    out.append({n, QString::fromLatin1(name)});
    out.append({20 + n, kit::generalText(v)});
    ++n;
  }
  return out;
}

kit::CaptionSheet killstackout() {
  kit::CaptionSheet s;
  for (int n : {115, 112, 134, 117, 111, 138, 136, 113, 116, 133, 118, 142, 141, 143, 114, 144, 145, 146, 147, 155,
                158})
    s.set(kWin, label(n), QString());
  s.hide(kWin, QStringLiteral("Frame6"));
  return s;
}

kit::CaptionSheet stackCaptions(const StackResult& r, bool si) {
  kit::CaptionSheet s;
  for (const Section& sec : kSection)
    s.set(kWin, label(sec.label),
          r.ring ? fitted((*r.ring).*sec.value * (si ? std::pow(kit::units::kMmPerIn, sec.k) : 1.0), kSci, kRiserWidest)
                 : QStringLiteral("0.00"));
  for (int n : kBlueReset) s.color(kWin, label(n), kit::kBlue);

  // Stresses in MPa under SI; the allowables stay in the unit of entry.
  const double shown = si ? kit::units::kPsiPerMpa : 1.0;
  const double h[3] = {r.hanger.sCp, r.hanger.sCt, r.hanger.sCb};
  const double m[3] = {r.mid.sCp, r.mid.sCt, r.mid.sCb};
  for (int i = 0; i < 3; ++i) {
    if (r.hangerFails[i]) s.check(kWin, label(kHanger[i]), true);
    if (r.midFails[i]) s.check(kWin, label(kMid[i]), true);
  }
  // Each location's three stresses against its allowable, and the shear:
  // with the decimals that show a failure.
  const int w = kRiserWidest;
  setCompared(s,
              {{"Label142", h[0] / shown, r.hangerFails[0], w},
               {"Label141", h[1] / shown, r.hangerFails[1], w},
               {"Label143", h[2] / shown, r.hangerFails[2], w}},
              {"Label114", r.allow, false, w}, kSci);
  setCompared(s,
              {{"Label144", m[0] / shown, r.midFails[0], w},
               {"Label145", m[1] / shown, r.midFails[1], w},
               {"Label146", m[2] / shown, r.midFails[2], w}},
              {"Label147", r.allow, false, w}, kSci);
  setCompared(s, {{"Label155", r.Tmax / shown, r.shearflag, w}}, {"Label158", r.Talw, false, w}, kSci);
  if (r.hangerflag) s.check(kWin, label(114), true, kit::kBlue, kExceeded);
  if (r.midflag) s.check(kWin, label(147), true, kit::kBlue, kExceeded);
  if (r.shearflag) {
    for (int n : {155, 156}) s.check(kWin, label(n), true);
    for (int n : {158, 159}) s.check(kWin, label(n), true, kit::kBlue, kExceeded);
  }
  s.set(kWin, label(162),
        r.acceptable() ? QStringLiteral("All calculated stresses are acceptable.")
                       : QStringLiteral("One or more calculated stresses is excessive."));
  s.color(kWin, label(162), r.acceptable() ? kit::kBlue : kit::kRed);
  return s;
}

QString printedNumber(double v) {
  QString t = kit::generalText(std::abs(v));
  if (t.startsWith(QLatin1String("0.")) && t.size() > 2) t.remove(0, 1);
  return (v < 0 ? QStringLiteral("-") : QStringLiteral(" ")) + t + QLatin1Char(' ');
}

}  // namespace supports
