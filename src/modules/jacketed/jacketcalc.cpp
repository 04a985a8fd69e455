#include "modules/jacketed/jacketcalc.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "kit/units.h"

namespace jacketed {

namespace {

constexpr double kPi = 3.1415927;  // the window's pi, not the full double value

using Field = std::pair<double, const char*>;

Refusal refuse(const char* message, const char* focus = "") {
  return {QString::fromLatin1(message), QString::fromLatin1(focus)};
}

// A check of a field's sign, and the reason its refusal gives.
struct SignCheck {
  bool (*fails)(double);
  const char* reason;
};
const SignCheck notPositive{[](double v) { return !(v > 0); }, kJacketMissing};
const SignCheck negative{[](double v) { return v < 0; }, kJacketNegative};
const SignCheck zero{[](double v) { return v == 0; }, kJacketNoRate};

// The first field of a check table that fails its condition.
Refusal firstFailing(std::initializer_list<Field> fields, const SignCheck& check) {
  for (const auto& [v, name] : fields)
    if (check.fails(v)) return {QString::fromLatin1(check.reason), QString::fromLatin1(name), true};
  return {};
}

// The jacket and core pressures: below 0 a wall is under vacuum, which the
// module does not check (no external-pressure check); the refusal says so.
Refusal checkPressures(const JacketInput& in) {
  if (in.Pj < 0) return {QString::fromLatin1(kJacketVacuum), QStringLiteral("presinj"), true};
  if (in.Pc < 0) return {QString::fromLatin1(kCoreVacuum), QStringLiteral("presinc"), true};
  return {};
}

double ring(double D, double d) { return kPi / 4 * (D * D - d * d); }               // A, mm2
double ringI(double D, double d) { return kPi / 64 * (std::pow(D, 4) - std::pow(d, 4)); }  // I, mm4

// Minimum wall: nominal less mill tolerance (%) less corrosion allowance.
double minWall(double t, double mill, double ca) { return t - t * mill / 100 - ca; }

// Whether a value shows as a finite number, also after the largest display
// factor (psi shown for MPa).
bool shown(double v) { return std::isfinite(v) && std::isfinite(v / kit::units::kMpaPerPsi); }

bool allShown(std::initializer_list<double> vs) {
  for (double v : vs)
    if (!shown(v)) return false;
  return true;
}

// The input that took a stage out of double range: the one whose magnitude
// lies furthest from 1 in decades, as entered; the first of equals.
const char* mostExtreme(std::initializer_list<Field> fields) {
  const char* name = "";
  double worst = -1;
  for (const auto& [v, n] : fields) {
    const double decades = (v == 0 || std::isnan(v)) ? 0 : std::fabs(std::log10(std::fabs(v)));
    if (decades > worst) {
      worst = decades;
      name = n;
    }
  }
  return name;
}

}  // namespace

JacketFactors jacketFactors(bool si) {
  using namespace kit::units;
  if (si) return {1, 1, 1, 1, 1, kMpaPerBar};
  return {kMmPerIn, kFtPerM, kKgm3PerLbft3, kMpaPerPsi, 1 / kDegFPerDegC, 1 / kPsiPerMpa};
}

JacketInput jacketInput(const JacketEntry& e, bool si) {
  const JacketFactors f = jacketFactors(si);
  const auto celsius = [si](double t) {
    return si ? t : (t - kit::units::kDegFAtZeroC) / kit::units::kDegFPerDegC;
  };
  JacketInput in;
  in.Dj = e.jdoin * f.length;
  in.Dc = e.cdoin * f.length;
  in.tj = e.jthkin * f.length;
  in.tc = e.cthkin * f.length;
  in.ti = e.ithkin * f.length;
  in.tk = e.clthkin * f.length;
  in.rj = e.jdenin * f.density;
  in.rc = e.cdenin * f.density;
  in.ri = e.idenin * f.density;
  in.rk = e.cldenin * f.density;
  in.rja = e.jcondenin * f.density;
  in.rca = e.ccondenin * f.density;
  in.Tj = celsius(e.tempjin);
  in.Tc = celsius(e.tempcin);
  in.Ta = celsius(e.ambtempin);
  in.aj = e.exratejin / f.expansion;  // a rate per deg F times 1.8
  in.ac = e.exratecin / f.expansion;
  in.Ej = e.emodjin * f.stress;
  in.Ec = e.emodcin * f.stress;
  in.CAj = e.cajin * f.length;
  in.CAc = e.cacin * f.length;
  in.mj = e.toljin;
  in.mc = e.tolcin;
  in.Pj = e.presinj * f.pressure;
  in.Pc = e.presinc * f.pressure;
  in.tp = e.plthkin * f.length;
  in.nu = e.Poisin;
  in.CAp = e.plcain * f.length;
  return in;
}

// ---- Stage 1 ----------------------------------------------------------------

Refusal errorcheck1sub(const JacketInput& in) {
  // Diameters, walls and metal densities must be positive; insulation,
  // cladding and contents may be zero.
  Refusal r = firstFailing({{in.Dj, "jdoin"}, {in.Dc, "cdoin"}, {in.tj, "jthkin"}, {in.tc, "cthkin"}},
                           notPositive);
  if (r.ok()) r = firstFailing({{in.ti, "ithkin"}, {in.tk, "clthkin"}}, negative);
  if (r.ok()) r = firstFailing({{in.rj, "jdenin"}, {in.rc, "cdenin"}}, notPositive);
  if (r.ok())
    r = firstFailing({{in.ri, "idenin"}, {in.rk, "cldenin"}, {in.rja, "jcondenin"}, {in.rca, "ccondenin"}},
                     negative);
  if (!r.ok()) return r;
  // A wall of half its diameter or more leaves no bore, and a core that does
  // not clear the jacket bore leaves no annulus (and no real equivalent wall).
  // Each is a conflict of the fields named: the window names the one typed last.
  if (in.Dj <= in.Dc) return conflict(kJacketDimensions, {"jdoin", "cdoin", "jthkin"});
  if (2 * in.tj >= in.Dj) return conflict(kNoBore, {"jthkin", "jdoin"});
  if (2 * in.tc >= in.Dc) return conflict(kNoBore, {"cthkin", "cdoin"});
  if (in.Dc >= in.Dj - 2 * in.tj) return conflict(kJacketDimensions, {"jthkin", "jdoin", "cdoin"});
  return {};
}

StiffResult getstiffness(const JacketInput& in) {
  StiffResult s;
  s.Dj = in.Dj;
  s.Dji = in.Dj - 2 * in.tj;
  s.Dci = in.Dc - 2 * in.tc;
  s.Dins = in.Dj + 2 * in.ti;
  s.Dclad = s.Dins + 2 * in.tk;
  s.Ij = ringI(in.Dj, s.Dji);
  s.Ic = ringI(in.Dc, s.Dci);
  s.I = s.Ij + s.Ic;
  // The wall of a pipe of outside diameter Dj whose I is Ij + Ic.
  s.teq = 0.5 * (in.Dj - std::pow(std::pow(in.Dj, 4) - 64 * s.I / kPi, 0.25));
  s.Aeq = ring(in.Dj, in.Dj - 2 * s.teq);
  s.Aj = ring(in.Dj, s.Dji);
  s.Ac = ring(in.Dc, s.Dci);
  s.Ains = ring(s.Dins, in.Dj);
  s.Aclad = ring(s.Dclad, s.Dins);
  s.Aann = ring(s.Dji, in.Dc);
  s.Abore = kPi / 4 * s.Dci * s.Dci;
  // kg/m3 x mm2 -> kg/m
  const double toKgm = 1 / kit::units::kMm2PerM2;
  s.Wj = in.rj * s.Aj * toKgm;
  s.Wc = in.rc * s.Ac * toKgm;
  s.Wins = in.ri * s.Ains * toKgm;
  s.Wclad = in.rk * s.Aclad * toKgm;
  s.Wja = in.rja * s.Aann * toKgm;
  s.Wca = in.rca * s.Abore * toKgm;
  s.W = s.Wj + s.Wc + s.Wins + s.Wclad + s.Wja + s.Wca;
  s.req = s.W / (s.Aeq * toKgm);
  return s;
}

// ---- Stage 2 ----------------------------------------------------------------

Refusal errorcheck2sub(const JacketInput& in) {
  Refusal r = firstFailing({{in.Ej, "emodjin"}, {in.Ec, "emodcin"}}, notPositive);
  if (r.ok())
    r = firstFailing({{in.CAj, "cajin"}, {in.CAc, "cacin"}, {in.mj, "toljin"}, {in.mc, "tolcin"}}, negative);
  // A negative rate passes: only a missing one is refused.
  if (r.ok()) r = firstFailing({{in.aj, "exratejin"}, {in.ac, "exratecin"}}, zero);
  if (r.ok()) r = checkPressures(in);
  if (!r.ok()) return r;
  if (!(minWall(in.tj, in.mj, in.CAj) > 0)) return conflict(kJacketThin, {"cajin", "toljin", "jthkin"});
  if (!(minWall(in.tc, in.mc, in.CAc) > 0)) return conflict(kCoreThin, {"cacin", "tolcin", "cthkin"});
  return {};
}

AxialResult doaxialstress(const JacketInput& in) {
  AxialResult a;
  a.ej = (in.Tj - in.Ta) * in.aj;
  a.ec = (in.Tc - in.Ta) * in.ac;
  a.tjmin = minWall(in.tj, in.mj, in.CAj);
  a.tcmin = minWall(in.tc, in.mc, in.CAc);
  // Wall loss on the inside; the outside diameters stay.
  a.Djc = in.Dj - 2 * a.tjmin;
  a.Dcc = in.Dc - 2 * a.tcmin;
  const double Dji = in.Dj - 2 * in.tj;
  const double Dci = in.Dc - 2 * in.tc;
  a.Ajcor = ring(in.Dj, a.Djc);
  a.Ijcor = ringI(in.Dj, a.Djc);
  a.Ajnew = ring(in.Dj, Dji);
  a.Ijnew = ringI(in.Dj, Dji);
  a.Accor = ring(in.Dc, a.Dcc);
  a.Iccor = ringI(in.Dc, a.Dcc);
  a.Acnew = ring(in.Dc, Dci);
  a.Icnew = ringI(in.Dc, Dci);
  // Both pipes take one length: the strain difference splits in proportion
  // to the axial flexibilities, F = (ej - ec) (EA)j (EA)c / ((EA)j + (EA)c).
  const auto lockIn = [&](double Aj, double Ac) {
    return (a.ej - a.ec) * Aj * Ac * in.Ej * in.Ec / (Aj * in.Ej + Ac * in.Ec);
  };
  a.Fcor = lockIn(a.Ajcor, a.Accor);
  a.Fnew = lockIn(a.Ajnew, a.Acnew);
  a.sjcor = -a.Fcor / a.Ajcor;
  a.sccor = a.Fcor / a.Accor;
  a.sjnew = -a.Fnew / a.Ajnew;
  a.scnew = a.Fnew / a.Acnew;
  // Euler, pinned ends: L = sqrt(pi^2 E I / |F|), mm -> m.
  const auto euler = [](double E, double I, double F) {
    return std::sqrt(kPi * kPi * E * I / std::fabs(F)) / kit::units::kMmPerM;
  };
  a.Ljcor = euler(in.Ej, a.Ijcor, a.Fcor);
  a.Ljnew = euler(in.Ej, a.Ijnew, a.Fnew);
  a.Lccor = euler(in.Ec, a.Iccor, a.Fcor);
  a.Lcnew = euler(in.Ec, a.Icnew, a.Fnew);
  // End thrust on the corroded walls: the core carries its own bore pressure
  // with no help from the jacket; the annulus thrust is all on the jacket.
  a.scp = kPi * a.Dcc * a.Dcc * in.Pc / (4 * a.Accor);
  a.sjp = in.Pj * (kPi * (a.Djc * a.Djc - in.Dc * in.Dc) / 4) / a.Ajcor;
  // A tensile pressure stress adds to a tensile thermal stress and is never
  // set against a compressive one (buckling keeps its worst case).
  a.sccomb = a.sccor > 0 ? a.sccor + a.scp : a.sccor;
  a.sjcomb = a.sjcor > 0 ? a.sjcor + a.sjp : a.sjcor;
  return a;
}

// ---- Stage 3 ----------------------------------------------------------------

namespace {

// Mean radii of the two walls that the plate spans between.
std::pair<double, double> plateRadii(const JacketInput& in, bool corroded) {
  const double twj = corroded ? in.tj * (100 - in.mj) / 100 - in.CAj : in.tj;
  const double twc = corroded ? in.tc * (100 - in.mc) / 100 - in.CAc : in.tc;
  return {(in.Dj - twj) / 2, (in.Dc - twc) / 2};
}

// Roark 6th ed., flat annular plate of constant thickness, outer radius a,
// inner radius b: plate constants at r = a and load terms for a load radius
// r0, then the edge moments of the four cases.
PlateCase plateCase(const JacketInput& in, bool corroded, double F) {
  PlateCase p;
  p.F = F;
  p.t = corroded ? in.tp - in.CAp : in.tp;
  const auto [ra, rb] = plateRadii(in, corroded);
  p.a = ra;
  p.b = rb;
  const double a = p.a, b = p.b, nu = in.nu, q = in.Pj;
  p.wb = F / (2 * kPi * b);
  p.wa = F / (2 * kPi * a);
  const double ba = b / a;
  p.C5 = 0.5 * (1 - ba * ba);
  p.C6 = (b / (4 * a)) * (ba * ba - 1 + 2 * std::log(a / b));
  p.C8 = 0.5 * ((1 + nu) + (1 - nu) * ba * ba);
  p.C9 = ba * (((1 + nu) / 2) * std::log(a / b) + ((1 - nu) / 4) * (1 - ba * ba));
  const auto L6 = [&](double r0) { return (r0 / (4 * a)) * (std::pow(r0 / a, 2) - 1 + 2 * std::log(a / r0)); };
  const auto L9 = [&](double r0) {
    return (r0 / a) * (((1 + nu) / 2) * std::log(a / r0) + ((1 - nu) / 4) * (1 - std::pow(r0 / a, 2)));
  };
  const auto L14 = [&](double r0) {
    return (1.0 / 16) * (1 - std::pow(r0 / a, 4) - 4 * std::pow(r0 / a, 2) * std::log(a / r0));
  };
  const auto L17 = [&](double r0) {
    return 0.25 * (1 - ((1 - nu) / 4) * (1 - std::pow(r0 / a, 4)) -
                   std::pow(r0 / a, 2) * (1 + (1 + nu) * std::log(a / r0)));
  };
  p.L6b = L6(b);
  p.L9b = L9(b);
  p.L6a = L6(a);
  p.L9a = L9(a);
  p.L14 = L14(b);
  p.L17 = L17(b);
  // 1f: line load at the inner edge, outer edge fixed, inner edge guided.
  p.mra1f = -p.wb * a * (p.L9b - p.C8 * p.L6b / p.C5);
  p.mrb1f = p.wb * a * p.L6b / p.C5;
  // 1j: line load at the outer edge, outer edge guided, inner edge fixed.
  p.mra1j = p.wa * a * ((p.C8 / p.C5) * (p.L6a - a * p.C6 / b) + a * p.C9 / b - p.L9a);
  p.mrb1j = -(p.wa * a / p.C5) * (a * p.C6 / b - p.L6a);
  // 2f: pressure over the whole annulus, outer edge fixed, inner edge guided.
  p.mra2f = -q * a * a * (p.L17 - p.C8 * p.L14 / p.C5);
  p.mrb2f = q * a * a * p.L14 / p.C5;
  // 2j: the same pressure, outer edge guided, inner edge fixed.
  p.mrb2j = -(q * a * a / p.C5) * (p.C6 * (a * a - b * b) / (2 * a * b) - p.L14);
  const double Qb = q * (a * a - b * b) / (2 * b);  // inner-edge shear
  p.mra2j = p.mrb2j * p.C8 + Qb * a * p.C9 - q * a * a * p.L17;
  // sigma = 6 M / t^2; the core in tension (F >= 0) takes the j line load
  // case (1f and 1j give each edge the same moment but for its sign).
  const auto sigma = [&](double M) { return 6 * M / (p.t * p.t); };
  p.jcases = F >= 0;
  p.bendOuter = sigma(p.jcases ? p.mra1j : p.mra1f);
  p.bendInner = sigma(p.jcases ? p.mrb1j : p.mrb1f);
  // Both walls hold the plate against the annulus pressure, in a share their
  // axial stiffness sets: 2f puts the whole reaction on the jacket, 2j on the
  // core, and any other share is 2f plus a line load carrying part of it
  // across, so by superposition each edge moment lies between 2f's and 2j's.
  // Each edge takes the larger, whichever way the lock-in force acts (the
  // force's sign would otherwise choose which wall carries the pressure).
  const auto larger = [](double f, double j) { return std::fabs(f) > std::fabs(j) ? f : j; };
  p.presOuter = sigma(larger(p.mra2f, p.mra2j));
  p.presInner = sigma(larger(p.mrb2f, p.mrb2j));
  p.combOuter = std::fabs(p.bendOuter) + std::fabs(p.presOuter);
  p.combInner = std::fabs(p.bendInner) + std::fabs(p.presInner);
  return p;
}

}  // namespace

Refusal errorcheck3sub(const JacketInput& in) {
  Refusal r = firstFailing({{in.tp, "plthkin"}}, notPositive);
  if (r.ok()) r = checkPressures(in);
  if (r.ok()) r = firstFailing({{in.nu, "Poisin"}}, notPositive);
  if (r.ok()) r = firstFailing({{in.CAp, "plcain"}}, negative);
  if (!r.ok()) return r;
  if (!(in.tp > in.CAp)) return conflict(kPlateThin, {"plthkin", "plcain"});
  // The formulas need 0 < b < a (log a/b, C5 = (1 - (b/a)^2) / 2 in a denominator).
  for (bool corroded : {false, true}) {
    const auto [a, b] = plateRadii(in, corroded);
    if (!(b > 0) || !(a > b)) return conflict(kJacketDimensions, {"jthkin", "jdoin", "cdoin"});
  }
  return {};
}

PlateResult doplatestress(const JacketInput& in, double Fnew, double Fcor) {
  return {plateCase(in, false, Fnew), plateCase(in, true, Fcor)};
}

// ---- The chains -------------------------------------------------------------

JacketResult jacketExecute(const JacketEntry& e, bool si, Chain chain) {
  JacketResult r;
  r.si = si;
  const JacketInput in = jacketInput(e, si);
  const int stages = chain == Chain::Execute1 ? 1 : chain == Chain::Execute12 ? 2 : 3;
  const auto stop = [&](int stage, const Refusal& why) {
    r.errorcheck[stage - 1] = QStringLiteral("no");
    r.fatal = why.fatal;
    r.focus = why.focus;
    r.fatalIsReason = why.reason;
    r.among = why.among;
    return r;
  };
  const auto overflow = [&](int stage, std::initializer_list<Field> fields) {
    Refusal why = refuse(kJacketRange, mostExtreme(fields));
    why.reason = true;
    return stop(stage, why);
  };

  if (Refusal why = errorcheck1sub(in); !why.ok()) return stop(1, why);
  r.stiff = getstiffness(in);
  const StiffResult& s = r.stiff;
  if (!allShown({s.Ij, s.Ic, s.I, s.teq, s.Aj, s.Ac, s.Ains, s.Aclad, s.W, s.req, s.Dj}) || !(s.Aeq > 0))
    return overflow(1, {{e.jdoin, "jdoin"}, {e.cdoin, "cdoin"}, {e.jthkin, "jthkin"}, {e.cthkin, "cthkin"},
                        {e.ithkin, "ithkin"}, {e.clthkin, "clthkin"}, {e.jdenin, "jdenin"}, {e.cdenin, "cdenin"},
                        {e.idenin, "idenin"}, {e.cldenin, "cldenin"}, {e.jcondenin, "jcondenin"},
                        {e.ccondenin, "ccondenin"}});
  r.errorcheck[0] = QStringLiteral("yes");
  r.stagesDone = 1;
  if (stages < 2) return r;

  if (Refusal why = errorcheck2sub(in); !why.ok()) return stop(2, why);
  r.axial = doaxialstress(in);
  const AxialResult& a = r.axial;
  // A buckling length beyond range means no axial load; the captions say so.
  if (!allShown({a.ej, a.ec, a.tjmin, a.tcmin, a.Ajcor, a.Accor, a.Ajnew, a.Acnew, a.Ijcor, a.Ijnew, a.Iccor,
                 a.Icnew, a.Fcor, a.Fnew, a.sjcor, a.sccor, a.sjnew, a.scnew, a.scp, a.sjp, a.sjcomb,
                 a.sccomb}))
    return overflow(2, {{e.emodjin, "emodjin"}, {e.emodcin, "emodcin"}, {e.cajin, "cajin"}, {e.cacin, "cacin"},
                        {e.toljin, "toljin"}, {e.tolcin, "tolcin"}, {e.exratejin, "exratejin"},
                        {e.exratecin, "exratecin"}, {e.presinj, "presinj"}, {e.presinc, "presinc"},
                        {e.tempjin, "tempjin"}, {e.tempcin, "tempcin"}, {e.ambtempin, "ambtempin"}});
  r.errorcheck[1] = QStringLiteral("yes");
  r.stagesDone = 2;
  if (stages < 3) return r;

  if (Refusal why = errorcheck3sub(in); !why.ok()) return stop(3, why);
  r.plate = doplatestress(in, a.Fnew, a.Fcor);
  for (const PlateCase* p : {&r.plate.fresh, &r.plate.corroded}) {
    // A plate beyond double range shows nil stresses: refused, not shown.
    if (!allShown({p->t, p->bendOuter, p->bendInner, p->presOuter, p->presInner, p->combOuter, p->combInner, p->wb,
                   p->wa, p->C5, p->C6, p->C8, p->C9, p->L6b, p->L9b, p->L6a, p->L9a, p->L14, p->L17, p->mra1f,
                   p->mrb1f, p->mra1j, p->mrb1j, p->mra2f, p->mrb2f, p->mra2j, p->mrb2j}))
      return overflow(3, {{e.plthkin, "plthkin"}, {e.presinj, "presinj"}, {e.presinc, "presinc"},
                          {e.Poisin, "Poisin"}, {e.plcain, "plcain"}});
  }
  r.errorcheck[2] = QStringLiteral("yes");
  r.stagesDone = 3;
  return r;
}

}  // namespace jacketed
