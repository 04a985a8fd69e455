#include "modules/supports/supportscalc.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/inputranges.h"
#include "kit/units.h"

namespace supports {

using namespace kit::units;

namespace {

// The wall left for strength: the nominal wall less its mill tolerance; a
// tolerance of 0 or less (or an empty box) leaves the wall as it is.
double lessTolerance(double wall, double pct) { return pct > 0 ? wall - wall * pct / 100 : wall; }

struct Test {
  const char* box;
  double value;
  bool pass;
};

Check firstFailure(std::initializer_list<Test> tests, const char* message) {
  for (const Test& t : tests)
    if (!t.pass) return {QString::fromLatin1(message), QString::fromLatin1(t.box)};
  return {};
}

bool finite(std::initializer_list<std::pair<const char*, double>> values, QString& box) {
  for (const auto& [name, v] : values)
    if (!std::isfinite(v)) {
      box = QString::fromLatin1(name);
      return false;
    }
  return true;
}

}  // namespace

TrunnionInput trunnionInput(const Boxes& b, bool si) {
  TrunnionInput in;
  const double len = si ? 1.0 : kMmPerIn;
  const double force = si ? 1.0 : kNPerLbf;
  in.Dp = b.pipedo * len;
  in.Tp = b.Pipewt * len;
  in.CA = b.pipeca * len;
  // Full vacuum typed rounded (-14.7 psig) is taken as full vacuum.
  const double gauge = kit::atLeastFullVacuum(b.pres, si ? kit::Unit::Bar : kit::Unit::Psi);
  in.P = si ? gauge / kBarPerMpa : gauge / kPsiPerMpa;
  in.Sh = si ? b.allstr : b.allstr / kPsiPerMpa;
  in.Dt = b.trundo * len;
  in.Tt = b.trunwt * len;
  in.Lt = b.trunlen * len;
  in.FL = b.ffl * force;
  in.FC = b.ffc * force;
  in.FA = b.ffa * force;
  in.Tr = b.tr * len;
  in.Lw = b.lw * len;
  in.mp = b.pipemt;
  in.mt = b.trunmt;
  in.si = si;
  return in;
}

StackInput stackInput(const Boxes& b, const Choice& c) {
  StackInput in;
  const bool si = c.si;
  // Lengths are divided by 25.4 under SI; the pressure goes bar -> MPa -> psi.
  const double len = si ? kMmPerIn : 1.0;
  in.D = b.pipedo / len;
  in.t = b.Pipewt / len;
  in.c = b.pipeca / len;
  in.m = b.pipemt;
  const double gauge = kit::atLeastFullVacuum(b.pres, si ? kit::Unit::Bar : kit::Unit::Psi);
  const double pres = si ? gauge / kBarPerMpa : gauge;
  in.P = si ? pres * kPsiPerMpa : pres;
  in.Sy = si ? b.allstr * kPsiPerMpa : b.allstr;
  in.SyEntered = b.allstr;
  in.T1 = b.thk1 / len;
  in.T2 = b.thk2 / len;
  in.A = b.dima / len;
  in.B = b.dimb / len;
  in.C = b.dimc / len;
  in.Fv = si ? b.vertfor * kNPerKn / kNPerLbf : b.vertfor;
  in.n = c.points;
  in.rings = c.rings;
  in.si = si;
  return in;
}

Check errorchecker(const Boxes& b, const Choice& c) {
  Check common = firstFailure({{"pipedo", b.pipedo, b.pipedo > 0},
                               {"Pipewt", b.Pipewt, b.Pipewt > 0},
                               {"pipeca", b.pipeca, b.pipeca >= 0},
                               {"pipemt", b.pipemt, b.pipemt >= 0},
                               {"allstr", b.allstr, b.allstr > 0},
                               // A wall of half the diameter leaves no bore.
                               {"Pipewt", b.Pipewt, b.Pipewt < b.pipedo / 2}},
                              kFatal);
  if (!common.ok()) return common;

  QString box;
  if (c.kind == Kind::Trunnion) {
    Check t = firstFailure({{"trundo", b.trundo, b.trundo > 0},
                            {"trunwt", b.trunwt, b.trunwt > 0},
                            {"trunlen", b.trunlen, b.trunlen > 0},
                            {"trunmt", b.trunmt, b.trunmt >= 0},
                            {"ffl", b.ffl, b.ffl >= 0},
                            {"ffc", b.ffc, b.ffc >= 0},
                            {"ffa", b.ffa, b.ffa >= 0},
                            {"tr", b.tr, b.tr >= 0},
                            {"lw", b.lw, b.lw > 0},
                            // Zt needs a bore and a wall left after the tolerance.
                            {"trunwt", b.trunwt, b.trunwt < b.trundo / 2},
                            {"trunmt", b.trunmt, b.trunmt < 100},
                            // SLP needs a corroded pipe wall above 0 (the pressure is on
                            // the pipe wall alone), R^0.5 / Tc^1.5 the wall plus pad.
                            {"pipeca", b.pipeca, lessTolerance(b.Pipewt, b.pipemt) - b.pipeca > 0}},
                           kFatal);
    if (!t.ok()) return t;
    const TrunnionInput in = trunnionInput(b, c.si);
    if (!finite({{"pipedo", in.Dp}, {"Pipewt", in.Tp}, {"pipeca", in.CA}, {"pres", in.P}, {"allstr", in.Sh},
                 {"trundo", in.Dt}, {"trunwt", in.Tt}, {"trunlen", in.Lt}, {"ffl", in.FL}, {"ffc", in.FC},
                 {"ffa", in.FA}, {"tr", in.Tr}, {"lw", in.Lw}},
                box))
      return {QString::fromLatin1(kFatal), box};
    if (b.trundo > b.pipedo) return {QString::fromLatin1(kLargerTrunnion), QStringLiteral("trundo")};
    return {};
  }

  // Rings count as present when both plates are non-zero; a negative plate
  // would give a negative section.
  Check s = firstFailure({{"dima", b.dima, b.dima > 0},
                          {"dimb", b.dimb, b.dimb > 0},
                          {"thk1", b.thk1, b.thk1 > 0},
                          // sqrt(rm tc) and tc^2 / 6 need a corroded wall above 0.
                          {"pipeca", b.pipeca, lessTolerance(b.Pipewt, b.pipemt) - b.pipeca > 0},
                          {"dimc", b.dimc, !c.rings || b.dimc > 0},
                          {"thk2", b.thk2, !c.rings || b.thk2 > 0}},
                         kFatal);
  if (!s.ok()) return s;
  const StackInput in = stackInput(b, c);
  if (!finite({{"pipedo", in.D}, {"Pipewt", in.t}, {"pipeca", in.c}, {"pres", in.P}, {"allstr", in.Sy},
               {"thk1", in.T1}, {"thk2", in.T2}, {"dima", in.A}, {"dimb", in.B}, {"dimc", in.C},
               {"vertfor", in.Fv}},
              box))
    return {QString::fromLatin1(kFatal), box};
  if (!c.pointChosen) return {QString::fromLatin1(kNoPoints), QString()};
  return {};
}

}  // namespace supports
