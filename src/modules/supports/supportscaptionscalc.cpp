#include "modules/supports/supportscaptionscalc.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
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
};
static_assert(std::size(kUnits) == 44);

// The trunnion's local colour rows and the labels of each.
const char* const kLongRow[] = {"Label48", "slcom", "Label70"};
const char* const kCircRow[] = {"Label49", "sccom", "Label71"};
const char* const kAllowRow[] = {"Label72", "salcom", "Label74"};
const char* const kBendRow[] = {"Label75", "trstr", "Label88"};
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
  paint(s, kBendAllowRow, r.bendOver, kExceeded);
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
  if (r.legwarn) s.show(kWin, QStringLiteral("legwarn"));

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
  // The two combined stresses beside SAL, and below the three global
  // stresses beside Sh and 0.8 Sh: each allowable with the decimals its
  // closest stress needs to read as its verdict (no "61472.17" beside
  // "61472.17" and "excessive"), each stress what it needs beside it.
  const auto besideOne = [&](std::initializer_list<std::pair<const char*, kit::Check>> rows, const char* limit,
                             double limitValue, int widest) {
    const kit::ShowWith shown = kit::formattedWithin(kValue, widest);
    std::vector<kit::Check> checks;
    for (const auto& row : rows) checks.push_back(row.second);
    const kit::SharedLimitDigits d = kit::digitsBesideOneLimit(checks, shown, shown);
    size_t k = 0;
    for (const auto& row : rows) s.set(kWin, QString::fromLatin1(row.first), shown(row.second.value, d.values[k++]));
    s.set(kWin, QString::fromLatin1(limit), shown(limitValue, d.limit));
  };
  besideOne({{"slcom", {r.slcom / stress, r.SAL / stress, r.longOver}},
             {"sccom", {r.sccom / stress, r.SAL / stress, r.circOver}}},
            "salcom", r.SAL / stress, kLocalWidest);
  set("shforce", r.Fs * force, QStringLiteral(" #######.#"), kGlobalWidest);
  set("secmod", r.Zt * modulus, QStringLiteral(" 0.### e+##"), kGlobalWidest);
  besideOne({{"trstr", {r.Sbt / stress, r.Sh / stress, r.bendOver}}}, "trallw", r.Sh / stress, kGlobalWidest);
  set("sharea", r.Asw * area, kValue, kGlobalWidest);
  besideOne({{"shstr", {r.Sw / stress, r.Swallow / stress, r.shearOver}},
             {"weldstr", {r.Swr / stress, r.Swallow / stress, r.weldOver}}},
            "shrallw", r.Swallow / stress, kGlobalWidest);
  set("weldmod", r.Zw * modulus, QStringLiteral(" 0.### e+##"), kGlobalWidest);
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

  // Stresses in MPa under SI; the allowables stay in the unit of entry. Each
  // location's three stresses stand beside one allowable: it takes the
  // decimals its closest stress needs to read as its verdict (a stress a hair
  // over no longer "1.3333 e+4" beside "1.3333 e+4"), each stress what it
  // needs beside it; the shear the same.
  const double shown = si ? kit::units::kPsiPerMpa : 1.0;
  const double h[3] = {r.hanger.sCp, r.hanger.sCt, r.hanger.sCb};
  const double m[3] = {r.mid.sCp, r.mid.sCt, r.mid.sCb};
  const kit::ShowWith sci = kit::formattedWithin(kSci, kRiserWidest);
  const auto row = [&](const double (&stress)[3], const bool (&fails)[3], const int (&labels)[3], int allowLabel) {
    std::array<kit::Check, 3> checks;
    for (int i = 0; i < 3; ++i) checks[i] = {stress[i] / shown, r.allow, fails[i], kit::Fails::Above, true};
    const kit::SharedLimitDigits more = kit::digitsBesideOneLimit(checks, sci, sci);
    for (int i = 0; i < 3; ++i) {
      s.set(kWin, label(labels[i]), sci(stress[i] / shown, more.values[size_t(i)]));
      if (fails[i]) s.check(kWin, label(labels[i]), true);
    }
    s.set(kWin, label(allowLabel), sci(r.allow, more.limit));
  };
  row(h, r.hangerFails, kHanger, 114);
  row(m, r.midFails, kMid, 147);
  const kit::ShownCheck shear =
      kit::showCheck({r.Tmax / shown, r.Talw, r.shearflag, kit::Fails::Above, true}, sci, sci);
  s.set(kWin, label(155), shear.value);
  s.set(kWin, label(158), shear.limit);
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
