#include "modules/clamp/clampcalc.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <utility>

#include "flange/calc/shapefactorcalc.h"
#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"

namespace clamp {

namespace {

using Kind = CheckStep::Kind;

// A dimension the clauses need, refused below the floor both unit systems
// hold; the window names the field before the reason (kit::namedRefusal).
constexpr const char* kAtLeastTenthMm = "enter a dimension of at least 0.1 mm (0.004 in.).";
// The hub's diameters out of their order (hubOrder).
constexpr const char* kBoreAbovePipe =
    "the bore must be less than the pipe diameter D, so that the hub wall g0 = (D - B)/2 is at least 0.01 mm "
    "(0.0004 in.).";
constexpr const char* kPipeBelowBore =
    "the pipe diameter must be greater than the bore B, so that the hub wall g0 = (D - B)/2 is at least 0.01 mm "
    "(0.0004 in.).";
constexpr const char* kPipeAboveNeck = "the pipe diameter must be at most the neck N.";
constexpr const char* kNeckBelowPipe = "the neck must be at least the pipe diameter D.";
constexpr const char* kNeckAboveHub = "the neck must be at most the hub's outside diameter A.";
constexpr const char* kHubBelowNeck = "the hub's outside diameter must be at least the neck N.";

CheckStep fail(const char* text, const char* focus = "", QStringList among = {}) {
  return {Kind::Fail, QString::fromLatin1(text), QString::fromLatin1(focus), std::move(among)};
}

double lengthIn(bool si) { return kit::units::lengthFactor(si); }

// A check's fields, the bore B and the hub wall g0 as the fields typed
// that give them: under "Hub dims to match pipe" B = D - 2 g0, else
// g0 = (D - B)/2.
QStringList typedFields(const ClampEntry& e, std::initializer_list<const char*> names) {
  QStringList out;
  for (const char* n : names) {
    const std::string_view name(n);
    if (name == "hubb" && e.basis == Basis::MatchPipe)
      out << QStringLiteral("hubdo") << QStringLiteral("hubg0");
    else if (name == "hubg0" && e.basis == Basis::FromBore)
      out << QStringLiteral("hubdo") << QStringLiteral("hubb");
    else
      out << QString::fromLatin1(n);
  }
  out.removeDuplicates();
  return out;
}

// A dimension derived from typed ones carries the rounding of binary
// arithmetic: (273.05 - 247.65) / 2 is 12.700000000000003 mm, not 12.7. A
// derived dimension compared with a typed one is taken as equal to it within
// a few parts in 10^9 of the dimensions it came from, far below any size a
// drawing gives, so a check decides as it would on the exact values.
double slack(std::initializer_list<double> dims) {
  double largest = 0;
  for (double v : dims) largest = std::max(largest, std::fabs(v));
  return 1e-9 * largest;
}

// A derived cell's text, as a positive one shows: the pattern's blank
// first, the sign against the digits (" -70.938").
QString derived(double v, const char* pattern) { return kit::Format(v, QString::fromLatin1(pattern)); }

// The hub's diameters in their order across the hub: bore B < pipe
// diameter D <= neck N <= outside diameter A, the bore below the pipe by
// twice the least hub wall g0 = (D - B)/2 (a derived cell). One value typed
// out of that order (a tenth or ten times of real) is the one whose removal
// leaves the rest in order. Where either of two would do (a pipe diameter a
// tenth of real breaks B < D as a bore ten times over does, unless the bore
// passes the neck too), the pipe diameter, then the neck, then the bore is
// named. A bore typed equal to the pipe diameter (B = D: a pipe's outside
// diameter typed as the bore, no slip of ten in either) is the bore to
// change: a hub is sized on its pipe. Before all that, the value typed last
// is named where it alone breaks the order: the slip is most likely in the
// value just typed.
// Under "Hub dims to match pipe" B is derived from D and the typed g0, and a
// g0 of half D or more leaves no bore. leastWall in the window's length unit.
std::optional<CheckStep> hubOrder(const ClampEntry& e, double leastWall) {
  if (e.basis == Basis::MatchPipe && e.hubdo - 2 * e.hubg0 < leastWall)
    return fail(kit::reasons::kWallInsideDiameter, "hubg0", {"hubg0", "hubdo"});
  enum { B, D, N, A };
  const double dims[] = {e.hubb, e.hubdo, e.hubn, e.huba};
  // Whether j may stand inside k across the hub.
  const auto inOrder = [&](int j, int k) {
    return j == B ? dims[k] - dims[j] >= 2 * leastWall - slack({dims[j], dims[k]}) : dims[j] <= dims[k];
  };
  // The bore is typed only when g0 is derived from it.
  const int first = e.basis == Basis::MatchPipe ? D : B;
  const auto orderedWithout = [&](int skip) {
    for (int j = first; j < 4; ++j)
      for (int k = j + 1; k < 4; ++k)
        if (j != skip && k != skip && !inOrder(j, k)) return false;
    return true;
  };
  if (orderedWithout(-1)) return std::nullopt;
  constexpr int kPreference[] = {D, N, B, A};
  constexpr const char* kNames[] = {"hubb", "hubdo", "hubn", "huba"};
  int named = -1;
  for (int i = first; i < 4; ++i)
    if (e.lastTyped == QLatin1String(kNames[i]) && orderedWithout(i)) named = i;
  if (named < 0 && first == B && std::fabs(dims[B] - dims[D]) <= slack({dims[B], dims[D]}) && orderedWithout(B))
    named = B;
  for (int i : kPreference)
    if (i >= first && named < 0 && orderedWithout(i)) named = i;
  // Two values out of order: of the first pair out of order, the one first
  // in the same preference.
  for (int j = first; j < 4 && named < 0; ++j)
    for (int k = j + 1; k < 4 && named < 0; ++k)
      if (!inOrder(j, k))
        for (int i : kPreference)
          if (named < 0 && (i == j || i == k)) named = i;
  // Its reason, by the neighbour it is out of order with.
  const auto outOfOrderWith = [&](int other) {
    return other < named ? !inOrder(other, named) : !inOrder(named, other);
  };
  switch (named) {
    case B: return fail(kBoreAbovePipe, "hubb");
    case D: return fail(first == B && outOfOrderWith(B) ? kPipeBelowBore : kPipeAboveNeck, "hubdo");
    case N: return fail(outOfOrderWith(A) ? kNeckAboveHub : kNeckBelowPipe, "hubn");
    default: return fail(kHubBelowNeck, "huba");
  }
}

}  // namespace

// ---- derived dimensions ---------------------------------------------------

Dims getdims(const DimsEntry& e) {
  Dims d;
  const char* thick = " ##0.000";
  if (e.basis == Basis::MatchPipe) {
    // The bore follows from the pipe: B = D - 2 g0.
    if (e.D > 0 && e.g0 > 0 && e.N > 0 && e.A > 0) {
      d.b = e.D - 2 * e.g0;
      d.g1 = (e.N - *d.b) / 2;
      d.g2 = (e.A - e.N) / 2;
      d.hubb = derived(*d.b, " ###0.00");
    }
  } else if (e.D > 0 && e.A > 0 && e.B > 0 && e.N > 0) {
    d.g2 = (e.A - e.N) / 2;
    d.g1 = (e.N - e.B) / 2;
    d.g0 = (e.D - e.B) / 2;
    d.hubg0 = derived(*d.g0, thick);
  }
  if (d.g1) d.hubg1 = derived(*d.g1, thick);
  if (d.g2) d.hubg2 = derived(*d.g2, thick);
  // Lug length: the bolt circle less the clamp's outer reach R = Ci/2 + lc +
  // Ct projected past the lug height, La = Bc - sqrt(R^2 - Lh^2).
  // The caption shows La to 0.01; S8 is proportional to La and takes d.la.
  const double R = e.Ci / 2 + e.lc + e.Ct;
  if (R - e.Lh > slack({R, e.Lh}) && e.Ci > 0 && e.lc > 0 && e.Lh > 0 && e.Bc > 0 && e.Ct > 0) {
    d.la = e.Bc - std::sqrt(R * R - e.Lh * e.Lh);
    d.clpla = derived(*d.la, " #0.00");
  } else {
    d.clpla = QStringLiteral("0.0");
  }
  return d;
}

// ---- input checks -----------------------------------------------------------

std::vector<CheckStep> errorcheck(const ClampEntry& e) {
  std::vector<CheckStep> steps;
  const auto stop = [&](CheckStep s) {
    steps.push_back(std::move(s));
    return steps;
  };
  const double uf = lengthIn(e.si);
  // The "incomplete" checks find a dimension left empty or 0. They hold the
  // same physical floor in both unit systems, the one the SI window has
  // always held (0.01 mm for the hub, 0.1 mm and 0.1 mm2 for clamp, gasket
  // and bolt): no clause sets a minimum there, and a 1/16 in. gasket
  // (0.0625 in.) or a 0.0775 in2 bolt is accepted in English as in SI.
  // Minimum sizes the clauses do set (Ct, hn, the bolt diameter) are checked
  // as such below.
  const auto mm = [&](double v) { return e.si ? v : v * kit::units::kMmPerIn; };
  const auto mm2 = [&](double v) { return e.si ? v : v * kit::units::kMm2PerIn2; };

  const std::pair<double, const char*> allowable[] = {
      {e.hubsa, "hubsa"}, {e.hubso, "hubso"},   {e.clpsa, "clpsa"},
      {e.clpso, "clpso"}, {e.boltsa, "boltsa"}, {e.boltso, "boltso"}};
  for (const auto& [v, name] : allowable)
    if (v < 1) return stop(fail("enter the allowable stress (1 or more).", name));

  const std::pair<double, const char*> hub[] = {
      {mm(e.hubdo), "hubdo"}, {mm(e.huba), "huba"},   {mm(e.hubb), "hubb"},   {mm(e.hubn), "hubn"},
      {mm(e.hubt), "hubt"},   {mm(e.hubh), "hubh"},   {mm(e.hubhn), "hubhn"}, {mm(e.hubg0), "hubg0"}};
  // The cell the basis derives (g0 from D and B, or B from D and g0) is held
  // by the hub's order below, which names the value typed.
  const char* derivedCell = e.basis == Basis::FromBore ? "hubg0" : e.basis == Basis::MatchPipe ? "hubb" : "";
  const double leastHubDim = e.si ? 0.01 : 0.01 / kit::units::kMmPerIn;
  for (const auto& [v, name] : hub)
    if (v < 0.01 && std::string_view(name) != derivedCell)
      return stop(fail("enter a dimension of at least 0.01 mm (0.0004 in.).", name));
  for (const auto& [v, name] : {std::pair<double, const char*>{e.hubmu, "hubmu"}, {e.hubphi, "hubphi"}})
    if (v < 0.01) return stop(fail("enter a value of at least 0.01.", name));
  // Appendix 24 takes ca off the hub walls and the neck: a negative one would
  // add metal the hub does not have.
  if (e.hubca < 0) return stop(fail(kit::reasons::kZeroOrMore, "hubca"));
  if (auto s = hubOrder(e, leastHubDim)) return stop(*s);

  // App. 24: hn at least the greater of 0.5 g1 and 0.25 in. (g1 derived).
  if (e.hubhn < std::max(0.5 * e.hubg1, 0.25 * uf) - slack({e.hubhn, e.hubn, e.hubb, uf}))
    return stop(fail("Fatal Error - Minimum length of hn is greater of 0.25in. or 0.5g1 ", "hubhn",
                     typedFields(e, {"hubhn", "hubn", "hubb"})));
  if (e.hubphi > 40) return stop(fail("Fatal Error - Max allowable angle phi = 40 deg.", "hubphi"));

  const std::pair<double, const char*> clampData[] = {{mm(e.clpbc), "clpbc"},
                                                      {mm(e.clpcw), "clpcw"},
                                                      {mm(e.clpci), "clpci"},
                                                      {mm(e.clplh), "clplh"},
                                                      {mm(e.clplc), "clplc"}};
  for (const auto& [v, name] : clampData)
    if (v < 0.1) return stop(fail(kAtLeastTenthMm, name));
  if (e.clpct < 0.25 * uf - slack({e.clpct, uf}))
    return stop(fail("Fatal Error - Minimum thk. of clamp Ct is 0.25in. (6.35mm)", "clpct"));

  const std::pair<double, const char*> gasket[] = {
      {mm(e.gaskid), "gaskid"}, {mm(e.gaskod), "gaskod"}, {mm(e.gasktg), "gasktg"}};
  for (const auto& [v, name] : gasket)
    if (v < 0.1) return stop(fail(kAtLeastTenthMm, name));

  // The contact bearing stress S9 divides by A - Ci: A = Ci is refused too.
  if (e.huba <= e.clpci) return stop(fail("Clamp Ci > hub A dimn", "clpci", {"clpci", "huba"}));
  if (e.huba > e.clpci + 2 * e.clplc + slack({e.huba, e.clpci}))
    return stop(fail("Clamp Ci + (2.lc) < hub A dimn", "huba", {"huba", "clpci", "clplc"}));

  if (mm(e.boltbd) < 0.1) return stop(fail(kAtLeastTenthMm, "boltbd"));
  if (mm2(e.boltab) < 0.1) return stop(fail("enter an area of at least 0.1 mm2 (0.00016 in2).", "boltab"));

  if (e.gaskm < 0.01 || e.gasky < 0.01)
    steps.push_back({Kind::Question,
                     QStringLiteral("Gasket parameters 'm' or 'y' (or both) is set to zero. This is not illegal, "
                                    "but may be an error. Do you want to continue with the calculation (OK) or "
                                    "return to input (Cancel) ? "),
                     QStringLiteral("gasky")});
  if (e.hubt < e.hubg2 - slack({e.huba, e.hubn}))
    return stop(fail("Fatal Error - dimn. g2 must not exceed T.", "hubt", {"hubt", "huba", "hubn"}));
  return steps;
}

// Each refusal puts the cursor in the field it names as too large or too
// small, so a slipped digit is mended where the message points.
std::vector<CheckStep> validcheck(const ClampEntry& e) {
  std::vector<CheckStep> steps;
  const auto stop = [&](CheckStep s) {
    steps.push_back(std::move(s));
    return steps;
  };
  // Under "Hub dims to match pipe" B = D - 2 g0 is derived.
  const double hubSlack = slack({e.hubdo, e.huba, e.hubb, e.hubn});
  if (e.hubb > e.huba + hubSlack) return stop(fail("Dimn A < dimn B", "hubb", typedFields(e, {"hubb", "huba"})));
  if (e.hubn > e.huba) return stop(fail("Dimn A < dimn N", "hubn", {"hubn", "huba"}));
  if (e.hubdo > e.huba) return stop(fail("Dimn A < Pipe dia. D", "hubdo", {"hubdo", "huba"}));
  if (e.hubdo > e.hubn) return stop(fail("Dimn N < Pipe dia. D", "hubdo", {"hubdo", "hubn"}));
  if (e.hubso > e.hubsa) return stop(fail("Allw. hub Stress Sa < Allw Stress So", "hubso", {"hubso", "hubsa"}));
  // A corroded g0 of 0 divides g1/g0 and h/h0: a corrosion allowance that
  // takes the whole wall (ca = g0, g0 derived as (D - B)/2) leaves no hub.
  if (e.hubca > e.hubg0 || (e.hubg0 > 0 && e.hubca >= e.hubg0 - hubSlack))
    return stop(fail("Hub corrosion allowance exceeds thk. g0", "hubca", typedFields(e, {"hubca", "hubg0"})));
  if (e.clpso > e.clpsa) return stop(fail("Allw. clamp Stress Sa < Allw Stress So", "clpso", {"clpso", "clpsa"}));
  if (e.hubn > e.clpci) return stop(fail("Clamp ID (Ci) < hub dimn. N", "clpci", {"clpci", "hubn"}));
  if (e.clpci == 0) return stop(fail("Dimn. Ci=0 ", "clpci"));
  if (e.clpci / 2 > e.clpbc) return stop(fail("Dimn. Bc < dimn (Ci/2)", "clpci", {"clpci", "clpbc"}));
  // The lug: S8 = 3 W La / (Cw Lh^2) needs a lug that reaches past the clamp
  // body (La > 0), and La = Bc - sqrt(R^2 - Lh^2) a lug lower than R.
  const double R = e.clpci / 2 + e.clplc + e.clpct;
  if (e.clplh >= R - slack({R, e.clplh}))
    return stop(fail("Fatal Error - Lug height Lh must be less than Ci/2 + lc + Ct.", "clplh",
                     {"clplh", "clpci", "clplc", "clpct"}));
  if (!(e.clpla > slack({e.clpbc, R})))
    return stop(fail("Fatal Error - Lug length La must be greater than 0.", "clpbc",
                     {"clpbc", "clpci", "clplc", "clpct", "clplh"}));

  double phi = e.hubphi;
  if (phi < 5) {
    steps.push_back({Kind::RevisePhi, QStringLiteral("5"), QStringLiteral("hubphi")});
    steps.push_back({Kind::Question,
                     QStringLiteral("Minimum design angle for 'Phi' is 5 deg, even if there is no slope. This will be "
                                    "revised in input data prior to execution. "),
                     QString()});
    phi = 5;
  }
  if (e.huba < e.gaskod) return stop(fail("Gasket OD exceeds hub outside dia.", "gaskod", {"gaskod", "huba"}));
  if (e.hubb > e.gaskid + slack({e.hubb, e.hubdo, e.gaskid}))
    return stop(fail("Gasket ID is less than hub inside dia.", "gaskid", typedFields(e, {"gaskid", "hubb"})));
  if (e.gaskod <= e.gaskid)
    return stop(fail("Gasket ID and OD are not compatible.", "gaskid", {"gaskid", "gaskod"}));
  if (e.boltso > e.boltsa) return stop(fail("Allw. bolt Stress Sa < Allw Stress So", "boltso", {"boltso", "boltsa"}));
  if (e.si && e.boltbd < 12.7) return stop(fail("Minimum bolt diameter is 12.7mm", "boltbd"));
  if (!e.si && e.boltbd < 0.5) return stop(fail("Minimum bolt diameter is 0.5in.", "boltbd"));
  // The operating stresses divide by tan(phi - mu): phi must exceed mu.
  if (phi <= e.hubmu)
    return stop(fail("Fatal Error - Angle phi must be greater than angle mu.", "hubphi", {"hubphi", "hubmu"}));
  return steps;
}

// ---- the calculation ----------------------------------------------------------

ClampInput clampInput(const ClampEntry& e) {
  using namespace kit::units;
  const double len = lengthIn(e.si);
  const double area = e.si ? kMm2PerIn2 : 1.0;
  const double stress = stressFactor(e.si);   // MPa -> psi
  const double pressure = pressureFactor(e.si);  // bar -> psi
  ClampInput in;
  in.si = e.si;
  in.combined = e.combined;
  in.addequiv = e.addequiv;
  in.ca = e.hubca / len;
  in.A = e.huba / len;
  // Appendix 24 works on the corroded hub: the bore grows by 2 ca, the walls
  // and the neck length lose ca.
  in.B = e.hubb / len + 2 * in.ca;
  in.N = e.hubn / len;
  in.T = e.hubt / len;
  in.h = e.hubh / len;
  in.hn = e.hubhn / len - in.ca;
  in.g0 = e.hubg0 / len - in.ca;
  in.g1 = e.hubg1 / len - in.ca;
  in.g2 = e.hubg2 / len;
  in.muDeg = e.hubmu;
  in.phiDeg = e.hubphi;
  in.Bc = e.clpbc / len;
  in.Cw = e.clpcw / len;
  in.Ci = e.clpci / len;
  in.La = e.clpla / len;
  in.Lh = e.clplh / len;
  in.lc = e.clplc / len;
  in.Ct = e.clpct / len;
  in.Bd = e.boltbd / len;
  in.Ab = e.boltab / area;
  in.n = e.boltn;
  in.SAbolt = e.boltsa * stress;
  in.SObolt = e.boltso * stress;
  in.gOD = e.gaskod / len;
  in.gID = e.gaskid / len;
  in.y = e.gasky * stress;
  in.m = e.gaskm;
  in.tg = e.gasktg / len;
  in.P = e.prs * pressure;
  in.Mb = e.mb * momentFactor(e.si);
  in.Fa = e.fa * (e.si ? kLbfPerKn : 1.0);
  return in;
}

GasketReaction gasketReaction(double gOD, double gID) {
  const double b0 = (gOD - gID) / 2 / 2;
  if (b0 <= 0.25) return {b0, (gOD + gID) / 2};
  const double b = 0.5 * std::sqrt(b0);
  return {b, gOD - 2 * b};
}

double equivalentPressure(double Mb, double Fa, double G) {
  return 16 * std::fabs(Mb) / (kPi * std::pow(G, 3)) + 4 * Fa / (kPi * G * G);
}

HeldLoads heldLoads(const ClampEntry& e) {
  if (e.mb == 0 && e.fa == 0) return HeldLoads::None;
  const ClampInput in = clampInput(e);
  const double G = gasketReaction(in.gOD, in.gID).G;
  if (!(G > 0) || !std::isfinite(G)) return HeldLoads::Held;
  const double Peq = equivalentPressure(in.Mb, in.Fa, G);
  return Peq > 0 || !std::isfinite(Peq) ? HeldLoads::Add : HeldLoads::Held;
}

namespace {

bool allFinite(const ClampResult& r) {
  const double scalars[] = {r.alpha, r.C, r.Cg, r.A1, r.A2, r.A3, r.AC, r.X, r.lm, r.e, r.b, r.G, r.Peq, r.Pd,
                            r.Pasm, r.T1, r.hbar, r.gbar, r.Ih, r.Ic, r.nAb, r.Hm, r.Wm2, r.Am2, r.Wop, r.HD,
                            r.hD, r.HG, r.hG, r.HT, r.hT, r.MD, r.MG, r.MT, r.MF, r.MP, r.MR, r.Mop, r.Z,
                            r.MHop, r.Qop, r.gg0, r.hh0, r.fRaw, r.f};
  for (double v : scalars)
    if (!std::isfinite(v)) return false;
  for (const LoadSet& s : r.set)
    for (double v : {s.p, s.H, s.Hp, s.Wm1, s.Wm3, s.Am1, s.Am3, s.Am, s.Wasm, s.Masm, s.MH, s.Q})
      if (!std::isfinite(v)) return false;
  for (const auto& row : r.S)
    for (double v : row)
      if (!std::isfinite(v)) return false;
  return true;
}

ClampResult stopped(const char* message, const char* focus = "", QStringList among = {}) {
  ClampResult r;
  r.fatal = QString::fromLatin1(message);
  r.focus = QString::fromLatin1(focus);
  r.among = std::move(among);
  return r;
}

}  // namespace

ClampResult dothecalc(const ClampInput& in) {
  constexpr double pi = kPi;
  ClampResult r;
  r.si = in.si;
  r.in = in;
  const double B = in.B, g0 = in.g0, g1 = in.g1, g2 = in.g2, T = in.T;

  // App. 24: hub taper angle, at most 45 deg.
  r.alpha = std::atan((g1 - g0) / in.h) * 360 / (2 * pi);
  // The cursor waits where the stop is mended, the field typed last of
  // those it weighs: h sets the taper alpha from g1 - g0 = (N - D)/2 (the
  // bore and the allowance drop out of it).
  if (r.alpha > 45) return stopped(kAlphaStop, "hubh", {"hubh", "hubn", "hubdo"});
  r.phi = in.phiDeg * 2 * pi / 360;
  r.mu = in.muDeg * 2 * pi / 360;
  const double tanPhi = std::tan(r.phi);

  // Reaction circle and the effective clamp gap; the lip shear S7 divides by
  // Cw - Cg, so a gap as wide as the clamp stops the run as well.
  r.C = (in.A + in.Ci) / 2;
  r.Cg = (2 * T + in.tg) - (r.C - in.N) * tanPhi;
  if (r.Cg >= in.Cw)
    return stopped(kGapStop, "clpcw", {"clpcw", "hubt", "gasktg", "hubphi", "huba", "clpci", "hubn"});

  // Clamp section: body, the two rounded corners (1.571 Ct^2), the lips.
  r.A1 = std::max(0.0, in.Ct * (in.Cw - 2 * in.Ct));
  r.A2 = std::max(0.0, 1.571 * in.Ct * in.Ct);
  r.A3 = std::max(0.0, in.lc * (in.Cw - r.Cg));
  r.AC = r.A1 + r.A2 + r.A3;
  r.X = (in.Ct * in.Ct * (in.Cw / 2 - in.Ct / 3) - in.lc * in.lc * (in.Cw - r.Cg) / 2) / r.AC;
  r.lm = in.lc - (r.C - in.Ci) / 2;
  r.e = in.Bc - in.Ci / 2 - in.lc - r.X;

  const GasketReaction gasket = gasketReaction(in.gOD, in.gID);
  r.b = gasket.b;
  r.G = gasket.G;
  r.Peq = in.combined ? equivalentPressure(in.Mb, in.Fa, r.G) : 0.0;
  // An axial compression relieves the end load of the pressure, but the
  // design pressure stays at least P: every operating stress below (S1 and
  // S3 to S9, through H, Hp, HD, MP, Wop and Mop) is proportional to Pd, S2
  // takes P alone, so Pd under P would ask less of the joint than its
  // pressure alone does.
  r.Pd = in.P + std::max(0.0, r.Peq);
  r.Pasm = in.addequiv ? r.Pd : in.P;

  // Hub shoulder section: rectangles g1 x T and g2 x T1.
  r.T1 = T - g2 * tanPhi / 2;
  const double area = g1 * T + g2 * r.T1;
  r.hbar = (g1 * T * T + g2 * r.T1 * r.T1) / (2 * area);
  r.gbar = (g1 * g1 * T + g2 * r.T1 * (2 * g1 + g2)) / (2 * area);
  r.Ih = (g1 * std::pow(T, 3) + g2 * std::pow(r.T1, 3)) / 3 - r.hbar * r.hbar * area;
  r.Ic = in.Ct * in.Ct * (r.A1 / 3 + r.A2 / 4) + in.lc * in.lc * r.A3 / 3 - r.X * r.X * r.AC;

  // Bolt loads: phi - mu for Wm1 and mu for Wm2, Wm3 are taken as at least 5 deg.
  const double five = 10 * pi / 360;
  const double phiMinusMu5 = r.phi - r.mu < five ? five : r.phi - r.mu;
  const double mu5 = r.mu < five ? five : r.mu;
  r.nAb = in.n * in.Ab;
  r.Hm = pi * r.b * r.G * in.y;
  r.Wm2 = 0.637 * r.Hm * std::tan(mu5 + r.phi);
  r.Am2 = r.Wm2 / (2 * in.SAbolt);
  r.set[kAssembly].p = r.Pasm;
  r.set[kOperating].p = r.Pd;
  for (LoadSet& s : r.set) {
    s.H = pi / 4 * r.G * r.G * s.p;
    s.Hp = 2 * pi * r.b * r.G * in.m * s.p;
    s.Wm1 = 0.637 * (s.H + s.Hp) * std::tan(phiMinusMu5);
    s.Wm3 = 0.637 * (s.H + s.Hp) * std::tan(mu5 + r.phi);
    s.Am1 = s.Wm1 / (2 * in.SObolt);
    s.Am3 = s.Wm3 / (2 * in.SAbolt);
    s.Am = s.Am1 > r.Am2 ? s.Am1 : r.Am2;
    if (s.Am3 > s.Am) s.Am = s.Am3;
    s.Wasm = in.SAbolt * (r.nAb + s.Am) * 0.5;
  }
  const LoadSet& op = r.set[kOperating];
  r.Wop = op.Wm1;

  // Moments, from the operating loads.
  const double tanPlus = std::tan(r.phi + r.mu);
  for (LoadSet& s : r.set) s.Masm = pi / 4 * s.Wasm * (r.C - r.G) / tanPlus;
  r.HD = pi / 4 * B * B * r.Pd;
  r.hD = (r.C - B - g1) / 2;
  r.HG = 1.571 * r.Wop / tanPlus - (op.H + op.Hp);
  r.hG = std::max(0.0, (r.C - in.gOD) / 2);
  r.HT = op.H - r.HD;
  r.hT = (r.C - (B + r.G) / 2) * 0.5;
  r.MD = r.HD * r.hD;
  r.MG = r.HG * r.hG;
  r.MT = r.HT * r.hT;
  r.MF = r.HD * (g1 - g0) / 2;
  r.MP = pi * r.Pd * B * T * (T / 2 - r.hbar);
  r.MR = 1.571 * r.Wop * ((r.C - in.N) * tanPhi / 2 + r.hbar - T);
  r.Mop = r.MD + r.MG + r.MT + r.MF + r.MP + r.MR;

  // Hub moment factor Z = 1 / [1 + (1.818/sqrt(B g1)) (T - hbar + 3.305 Ih/(g1^2 (B/2 + gbar)))].
  const double rootBg1 = std::sqrt(B * g1);
  r.Z = 1 / (1 + 1.818 / rootBg1 * (T - r.hbar + 3.305 * r.Ih / (g1 * g1 * (B / 2 + r.gbar))));
  for (LoadSet& s : r.set) {
    s.MH = r.Z * s.Masm;
    s.Q = 1.818 * s.MH / rootBg1;
  }
  r.MHop = r.Z * r.Mop;
  r.Qop = 1.818 * r.MHop / rootBg1;

  // Shape factor f of App. 2 Table 2-7.1 (integral hub) and the chart range
  // of Fig. 2-7.6: 1 <= g1/g0 <= 5, 0 <= h/h0 <= 1.3.
  r.gg0 = g1 / g0;
  r.hh0 = in.h / std::sqrt(B * g0);
  r.limok = !(r.gg0 < 1 || r.gg0 > 5 || r.hh0 < 0 || r.hh0 > 1.3);
  const flange::HubFactors hub = flange::hubFactors(flange::HubKind::Integral, r.gg0, r.hh0);
  if (!hub.ok) return stopped(kCalcFailed);
  r.fRaw = hub.fRaw;
  r.f = std::max(1.0, hub.fRaw);

  // App. 24 stresses S1..S9: assembly with Wasm and tan(phi + mu), operating
  // with Wop and tan(phi - mu), neither floored.
  const double tanMinus = std::tan(r.phi - r.mu);
  const double bg1 = g1 * g1 * (B + g1);
  for (int c : {kAssembly, kOperating}) {
    const bool asmCase = c == kAssembly;
    const double W = asmCase ? r.set[kAssembly].Wasm : r.Wop;
    const double MH = asmCase ? r.set[kAssembly].MH : r.MHop;
    const double Q = asmCase ? r.set[kAssembly].Q : r.Qop;
    const double tanTheta = asmCase ? tanPlus : tanMinus;
    auto& S = r.S[c];
    S[0] = asmCase ? r.f * 1.91 * MH / bg1
                   : r.f * (r.Pd * B * B / (4 * g1 * (B + g1)) + 1.91 * MH / bg1);
    S[1] = asmCase ? 0.0 : in.P * (in.N * in.N + B * B) / (in.N * in.N - B * B);
    S[2] = 0.75 * W / (T * (B + 2 * g1) * tanTheta);
    S[3] = 0.477 * Q / (g1 * (B + g1));
    S[4] = W / (2 * r.C * tanTheta) * (1 / in.Ct + 3 * (in.Ct + 2 * r.lm) / (in.Ct * in.Ct));
    S[5] = W / 2 * (1 / r.AC + std::abs(r.e) * (in.Ct - r.X) / r.Ic);
    S[6] = 1.5 * W / (r.C * (in.Cw - r.Cg) * tanTheta);
    S[7] = 3 * W * in.La / (in.Cw * in.Lh * in.Lh);
    S[8] = W / (r.C * (in.A - in.Ci) * tanTheta);
  }
  if (!allFinite(r)) return stopped(kCalcFailed);
  return r;
}

std::array<double, 9> allowables(double hub, double clamp) {
  return {1.5 * hub,   hub,         0.8 * hub,   0.8 * hub, 1.5 * clamp,
          1.5 * clamp, 0.8 * clamp, clamp,       1.6 * std::min(hub, clamp)};
}

}  // namespace clamp
