#include "modules/supports/supportscalc.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/inputranges.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"

namespace supports {

using namespace kit::units;

namespace {

// The wall left for strength: the nominal wall less its mill tolerance; a
// tolerance of 0 or less (or an empty box) leaves the wall as it is.
double lessTolerance(double wall, double pct) { return pct > 0 ? wall - wall * pct / 100 : wall; }

// A box's test and the reason it is refused for; the window names the box
// before the reason (kit::namedRefusal).
struct Test {
  const char* box;
  double value;
  bool pass;
  const char* reason;
  QStringList among = {};  // the boxes it weighs against each other (Check::among)
};

Check firstFailure(std::initializer_list<Test> tests) {
  for (const Test& t : tests)
    if (!t.pass) return {QString::fromLatin1(t.reason), QString::fromLatin1(t.box), t.among};
  return {};
}

using kit::reasons::kAboveZero;
using kit::reasons::kZeroOrMore;

bool finite(std::initializer_list<std::pair<const char*, double>> values, QString& box) {
  for (const auto& [name, v] : values)
    if (!std::isfinite(v)) {
      box = QString::fromLatin1(name);
      return false;
    }
  return true;
}

// A corroded pipe wall of zero or less: one of the wall, its tolerance and
// the allowance is a slip, the one typed last (the window names it). Where
// none of them was typed (a file read), an allowance a real design has
// (B31.3 304.1.1, to 1/2 in.) leaves the wall as the slip (a wall typed a
// tenth); one beyond it is the slip.
Test corrodedWall(const Boxes& b, bool si) {
  const bool pass = lessTolerance(b.Pipewt, b.pipemt) - b.pipeca > 0;
  const kit::Band real = kit::rangeRow(kit::Quantity::CorrosionAllowance).band;
  const double allowanceMm = si ? b.pipeca : b.pipeca * kMmPerIn;
  if (allowanceMm > real.hi) return {"pipeca", b.pipeca, pass, kAllowanceLeavesNoWall, {"pipeca", "Pipewt", "pipemt"}};
  return {"Pipewt", b.Pipewt, pass, kWallBelowAllowance, {"Pipewt", "pipeca", "pipemt"}};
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
  Check common = firstFailure({{"pipedo", b.pipedo, b.pipedo > 0, kAboveZero},
                               {"Pipewt", b.Pipewt, b.Pipewt > 0, kAboveZero},
                               {"pipeca", b.pipeca, b.pipeca >= 0, kZeroOrMore},
                               {"pipemt", b.pipemt, b.pipemt >= 0, kZeroOrMore},
                               // A tolerance of the whole wall leaves none: named before
                               // the allowance is measured against what is left.
                               {"pipemt", b.pipemt, b.pipemt < 100, kToleranceBelow100},
                               {"allstr", b.allstr, b.allstr > 0, kAboveZero},
                               // A wall of half the diameter leaves no bore.
                               {"Pipewt", b.Pipewt, b.Pipewt < b.pipedo / 2, kit::reasons::kWallInsideDiameter,
                                {"Pipewt", "pipedo"}}});
  if (!common.ok()) return common;

  QString box;
  if (c.kind == Kind::Trunnion) {
    Check t = firstFailure({{"trundo", b.trundo, b.trundo > 0, kAboveZero},
                            {"trunwt", b.trunwt, b.trunwt > 0, kAboveZero},
                            {"trunlen", b.trunlen, b.trunlen > 0, kAboveZero},
                            {"trunmt", b.trunmt, b.trunmt >= 0, kZeroOrMore},
                            {"ffl", b.ffl, b.ffl >= 0, kZeroOrMore},
                            {"ffc", b.ffc, b.ffc >= 0, kZeroOrMore},
                            {"ffa", b.ffa, b.ffa >= 0, kZeroOrMore},
                            {"tr", b.tr, b.tr >= 0, kZeroOrMore},
                            {"lw", b.lw, b.lw > 0, kAboveZero},
                            // Zt needs a bore and a wall left after the tolerance.
                            {"trunwt", b.trunwt, b.trunwt < b.trundo / 2, kit::reasons::kWallInsideDiameter,
                             {"trunwt", "trundo"}},
                            {"trunmt", b.trunmt, b.trunmt < 100, kToleranceBelow100},
                            // SLP needs a corroded pipe wall above 0 (the pressure is on
                            // the pipe wall alone), R^0.5 / Tc^1.5 the wall plus pad.
                            corrodedWall(b, c.si)});
    if (!t.ok()) return t;
    const TrunnionInput in = trunnionInput(b, c.si);
    if (!finite({{"pipedo", in.Dp}, {"Pipewt", in.Tp}, {"pipeca", in.CA}, {"pres", in.P}, {"allstr", in.Sh},
                 {"trundo", in.Dt}, {"trunwt", in.Tt}, {"trunlen", in.Lt}, {"ffl", in.FL}, {"ffc", in.FC},
                 {"ffa", in.FA}, {"tr", in.Tr}, {"lw", in.Lw}},
                box))
      return {QString::fromLatin1(kTooLarge), box};
    if (b.trundo > b.pipedo)
      return {QString::fromLatin1(kLargerTrunnion), QStringLiteral("trundo"), {"trundo", "pipedo"}};
    return {};
  }

  // Rings count as present when both plates are non-zero; a negative plate
  // would give a negative section.
  Check s = firstFailure({{"dima", b.dima, b.dima > 0, kAboveZero},
                          {"dimb", b.dimb, b.dimb > 0, kAboveZero},
                          {"thk1", b.thk1, b.thk1 > 0, kAboveZero},
                          // sqrt(rm tc) and tc^2 / 6 need a corroded wall above 0.
                          corrodedWall(b, c.si),
                          {"dimc", b.dimc, !c.rings || b.dimc > 0, kAboveZero},
                          {"thk2", b.thk2, !c.rings || b.thk2 > 0, kAboveZero}});
  if (!s.ok()) return s;
  const StackInput in = stackInput(b, c);
  if (!finite({{"pipedo", in.D}, {"Pipewt", in.t}, {"pipeca", in.c}, {"pres", in.P}, {"allstr", in.Sy},
               {"thk1", in.T1}, {"thk2", in.T2}, {"dima", in.A}, {"dimb", in.B}, {"dimc", in.C},
               {"vertfor", in.Fv}},
              box))
    return {QString::fromLatin1(kTooLarge), box};
  if (!c.pointChosen) return {QString::fromLatin1(kNoPoints), QString()};
  return {};
}

}  // namespace supports
