#include "modules/api610/api610calc.h"

#include <cfenv>
#include <cmath>

#include "kit/units.h"
#include "tables/pipedata/pipesizecalc.h"

namespace api610 {

namespace {

// Table 5 of API 610 11th ed., English units (lbf, lb.ft); Sch 40 wall in.
// (the outside diameter of the size is the one size table's, B36.10M).
constexpr Table5Row kTable5[] = {
    {2, 0.154, {160, 130, 200}, {160, 200, 130}, {200, 160, 130}, 290, {340, 170, 260}, 460},
    {3, 0.216, {240, 200, 300}, {240, 300, 200}, {300, 240, 200}, 430, {700, 350, 530}, 950},
    {4, 0.237, {320, 260, 400}, {320, 400, 260}, {400, 320, 260}, 570, {980, 500, 740}, 1330},
    {6, 0.28, {560, 460, 700}, {560, 700, 460}, {700, 560, 460}, 1010, {1700, 870, 1300}, 2310},
    {8, 0.322, {850, 700, 1100}, {850, 1100, 700}, {1100, 850, 700}, 1560, {2600, 1300, 1900}, 3500},
    {10, 0.365, {1200, 1000, 1500}, {1200, 1500, 1000}, {1500, 1200, 1000}, 2200, {3700, 1800, 2800}, 5000},
    {12, 0.406, {1500, 1200, 1800}, {1500, 1800, 1200}, {1800, 1500, 1200}, 2600, {4500, 2200, 3400}, 6100},
    {14, 0.438, {1600, 1300, 2000}, {1600, 2000, 1300}, {2000, 1600, 1300}, 2900, {4700, 2300, 3500}, 6300},
    {16, 0.5, {1900, 1500, 2300}, {1900, 2300, 1500}, {2300, 1900, 1500}, 3300, {5400, 2700, 4000}, 7200},
};

double mag(const Triple& t) { return std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z); }

bool allZero(const Triple& a, const Triple& b) {
  return a.x == 0 && a.y == 0 && a.z == 0 && b.x == 0 && b.y == 0 && b.z == 0;
}

Triple cross(const Triple& r, const Triple& f) {
  return {r.y * f.z - r.z * f.y, r.z * f.x - r.x * f.z, r.x * f.y - r.y * f.x};
}

// Annex F allowable principal stress of F.2: 41 MPa, 5950 psi.
constexpr double kF2AllowSi = 41.0;
constexpr double kF2AllowUsc = 5950.0;
// F.2 coefficients: a on the force terms, b bending, c torsion; SI for N, N.m,
// mm and MPa, English for lbf, lb.ft, in. and psi.
constexpr double kF2a = 1.27;
constexpr double kF2bSi = 1.02e4, kF2cSi = 0.51e4;
constexpr double kF2bUsc = 122.0, kF2cUsc = 61.0;

PrincipalStress principal(bool si, const NozzleLoads& n, double od, double wall, bool suction) {
  PrincipalStress p;
  p.fy = n.f.y;
  // Tension positive at both nozzles: local Y points out of the suction
  // nozzle and into the discharge nozzle.
  const double P = suction ? n.f.y : -n.f.y;
  const double L = si ? kit::units::kMmPerIn : 1.0;
  p.Do = L * od;
  p.Di = L * (od - 2 * wall);
  const double A = p.Do * p.Do - p.Di * p.Di;
  const double B = std::pow(p.Do, 4) - std::pow(p.Di, 4);
  const double b = si ? kF2bSi : kF2bUsc, c = si ? kF2cSi : kF2cUsc;
  // MX and MZ bend the nozzle: one fibre in tension, the opposite one in
  // compression. The axial force adds to the fibre of its own sense, so its
  // sign only chooses which fibre carries it: taken by its size, sigma is
  // that fibre's normal stress (a push's compressive, whose principal stress
  // of the size sigma_p reaches is compressive), and a compressive FY never
  // relieves the bending.
  p.sigma = kF2a * std::fabs(P) / A + b * p.Do * std::hypot(n.m.x, n.m.z) / B;
  p.tau = kF2a * std::hypot(n.f.x, n.f.z) / A + c * p.Do * std::abs(n.m.y) / B;
  p.sp = p.sigma / 2 + std::sqrt(p.sigma * p.sigma / 4 + p.tau * p.tau);
  return p;
}

}  // namespace

QString orientationCode(const Orientation& o) {
  const bool x = o.arr == Arrangement::SideSide ? !o.xPlane : o.xPlane;
  return QString(o.positive ? "pos" : "neg") + (x ? "x" : "z");
}

int rotation(const Orientation& o) {
  const QString code = orientationCode(o);
  const int i = code == "posx" ? 0 : code == "negx" ? 1 : code == "posz" ? 2 : 3;
  // Front/top suction: local X from the pump centre to the suction end.
  // Side suction and in-line: local Y from the centre to the suction nozzle.
  static constexpr int kEnd[4] = {1, 2, 4, 3};
  static constexpr int kSide[4] = {4, 3, 2, 1};
  switch (o.arr) {
    case Arrangement::SideSide:
    case Arrangement::InlineFixed:
    case Arrangement::InlinePipe:
      return kSide[i];
    default:
      return kEnd[i];
  }
}

Triple rotate(int r, const Triple& g) {
  switch (r) {
    case 1: return {-g.x, g.z, g.y};
    case 2: return {g.x, -g.z, g.y};
    case 3: return {g.z, g.x, g.y};
    default: return {-g.z, -g.x, g.y};
  }
}

PumpLoads translocal(const Orientation& o, const PumpLoads& e) {
  if (o.localAxes) return e;
  const int r = rotation(o);
  auto nozzle = [r](const NozzleLoads& n) {
    return NozzleLoads{rotate(r, n.vec), rotate(r, n.f), rotate(r, n.m)};
  };
  return {nozzle(e.suc), nozzle(e.dis)};
}

const Table5Row* table5Row(double nps) {
  for (const auto& row : kTable5)
    if (row.nps == nps) return &row;
  return nullptr;
}

bool isTableSize(double nps) { return table5Row(nps) != nullptr; }

std::optional<Position> suctionPosition(Arrangement a) {
  switch (a) {
    case Arrangement::FrontTop: return Position::End;
    case Arrangement::TopTop: return Position::Top;
    case Arrangement::SideSide:
    case Arrangement::InlineFixed:
    case Arrangement::InlinePipe: return Position::Side;
    default: return std::nullopt;
  }
}

std::optional<Position> dischargePosition(Arrangement a) {
  switch (a) {
    case Arrangement::FrontTop:
    case Arrangement::TopTop: return Position::Top;
    case Arrangement::SideSide:
    case Arrangement::InlineFixed:
    case Arrangement::InlinePipe: return Position::Side;
    default: return std::nullopt;
  }
}

NozzleAllow tableAllowables(const Table5Row& row, Position p) {
  const int* f = p == Position::Top ? row.top : p == Position::Side ? row.side : row.end;
  NozzleAllow a;
  a.eng = {double(f[0]), double(f[1]), double(f[2]), double(row.fr),
           double(row.m[0]), double(row.m[1]), double(row.m[2]), double(row.mr)};
  const double F = kit::units::kNPerLbf, M = kit::units::kNmPerLbfFt;
  a.si = {a.eng.fx * F, a.eng.fy * F, a.eng.fz * F, a.eng.fr * F,
          a.eng.mx * M, a.eng.my * M, a.eng.mz * M, a.eng.mr * M};
  a.od = pipesize::outsideDiameter(row.nps);
  a.wall = row.wall;
  return a;
}

double roundHalfEven(double v) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v);
  std::fesetround(mode);
  return r;
}

NozzleAllow userAllowables(const UserAllow& u) {
  NozzleAllow a;
  a.eng = {u.fx, u.fy, u.fz, roundHalfEven(u.fr), u.mx, u.my, u.mz, roundHalfEven(u.mr)};
  a.si = a.eng;  // typed in the window's units: both sets compare like with like
  a.od = u.od;
  a.wall = u.wall;
  return a;
}

Refusal errorcheck(const Entered& e) {
  auto refuse = [](const char* msg, QString focus) { return Refusal{false, msg, std::move(focus)}; };
  const bool pipeBorne = e.arr == Arrangement::InlinePipe;
  if (e.sucnb.isEmpty())
    return refuse("Fatal Error - Suction nozzle size is not defined.", e.frame1 ? "sucnb" : "");
  if (e.disnb.isEmpty())
    return refuse("Fatal Error - Discharge nozzle size is not defined.", e.frame2 ? "disnb" : "");
  if (e.apifac <= 0 && !pipeBorne)
    return refuse("API factor Fn is not specified. (Default=2.00)", "apifac");
  if (allZero(e.loads.suc.f, e.loads.suc.m))
    return refuse("Fatal Error - Suction nozzle forces and moments are all zero.", e.frame1 ? "fxsuc" : "");
  if (allZero(e.loads.dis.f, e.loads.dis.m))
    return refuse("Fatal Error - Discharge nozzle forces and moments are all zero.", "");
  if (allZero(e.loads.suc.vec, e.loads.dis.vec) && !pipeBorne)
    return refuse("Fatal Error - All nozzle X Y Z offset vectors are zero.", "");
  if (!e.frame1 || !e.frame2)
    return refuse("Fatal Error - Nozzle or shaft orientation has not been defined. "
                  "This may result from changing the specified pump type.", "");
  // Without an arrangement no nozzle position exists in Table 5 (and the
  // resultant allowables of F.1.2 (b) would be zero).
  if (e.arr == Arrangement::None) return refuse("Fatal Error - Pump type has not been selected.", "");
  return {};
}

Result calcapipump(const Input& in) {
  Result r;
  r.si = in.si;
  r.arr = in.arr;
  r.fn = in.fn;
  r.suc = in.suc;
  r.dis = in.dis;
  r.local = in.local;
  const double fn = in.fn;
  const auto& S = in.local.suc;
  const auto& D = in.local.dis;

  // F.1.2 (a): each component against Fn x allowable as shown.
  r.FRSa = mag(S.f);
  r.MRSa = mag(S.m);
  r.FRDa = mag(D.f);
  r.MRDa = mag(D.m);
  const AllowSet& as = in.suc.in(in.si);
  const AllowSet& ad = in.dis.in(in.si);
  const std::array<double, 12> allow = {as.fx, as.fy, as.fz, as.mx, as.my, as.mz,
                                        ad.fx, ad.fy, ad.fz, ad.mx, ad.my, ad.mz};
  const std::array<double, 12> load = {S.f.x, S.f.y, S.f.z, S.m.x, S.m.y, S.m.z,
                                       D.f.x, D.f.y, D.f.z, D.m.x, D.m.y, D.m.z};
  for (int i = 0; i < 12; ++i) {
    r.allow[i] = fn * allow[i];
    // The verdict on the allowable itself, not on its shown rounding.
    r.compPass[i] = !(fn * allow[i] < std::abs(load[i]));
    if (!r.compPass[i]) r.failcomp = true;
  }

  if (in.arr == Arrangement::InlinePipe) {
    // F.2: principal stress of each nozzle as a pipe of the nozzle's size.
    r.f2Run = true;
    r.f2Allow = in.si ? kF2AllowSi : kF2AllowUsc;
    for (const NozzleAllow* n : {&in.suc, &in.dis}) {
      if (!(n->od > 0) || !(n->wall > 0) || 2 * n->wall >= n->od) {
        r.fatal = n == &in.suc ? "Error - Suction nozzle equivalent WT. must be less than OD/2. "
                               : "Error - Discharge nozzle equivalent WT. must be less than OD/2. ";
        return r;
      }
    }
    r.ps[0] = principal(in.si, S, in.suc.od, in.suc.wall, true);
    r.ps[1] = principal(in.si, D, in.dis.od, in.dis.wall, false);
    for (auto& p : r.ps) {
      p.pass = !(p.sp > r.f2Allow);
      if (!p.pass) r.f2pass = false;
    }
  } else {
    r.f1Run = true;
    // F.1.2 (b): resultants of each nozzle.
    r.F1 = r.FRSa / (1.5 * as.fr) + r.MRSa / (1.5 * as.mr);
    r.F2 = r.FRDa / (1.5 * ad.fr) + r.MRDa / (1.5 * ad.mr);
    r.passF1 = !(r.F1 > fn);
    r.passF2 = !(r.F2 > fn);
    // F.1.2 (c): both nozzles carried to the pump centre; the vectors run
    // nozzle -> centre, lever arms in mm or in. to N.m or lb.ft.
    const double d = in.si ? kit::units::kMmPerM : kit::units::kInPerFt;
    r.Fc = {S.f.x + D.f.x, S.f.y + D.f.y, S.f.z + D.f.z};
    r.FRCa = mag(r.Fc);
    const Triple cs = cross(S.vec, S.f), cd = cross(D.vec, D.f);
    r.Mc = {S.m.x + D.m.x - (cs.x + cd.x) / d, S.m.y + D.m.y - (cs.y + cd.y) / d,
            S.m.z + D.m.z - (cs.z + cd.z) / d};
    r.MYCa = r.Mc.y;
    r.MRCa = mag(r.Mc);
    r.F3 = 0.75 * fn * (as.fr + ad.fr);
    r.F4 = fn * (as.my + ad.my);
    r.F5 = 0.75 * fn * (as.mr + ad.mr);
    r.passF3 = !(r.FRCa > r.F3);
    r.passF4 = !(std::abs(r.MYCa) > r.F4);
    r.passF5 = !(r.MRCa > r.F5);
    r.failcomb = !(r.passF1 && r.passF2 && r.passF3 && r.passF4 && r.passF5);
    r.fnNote = !r.failcomp && !r.failcomb && fn > 2.0;
  }

  // Loads beyond what a double holds give no number to show.
  const double all[] = {r.FRSa, r.MRSa, r.FRDa, r.MRDa, r.F1, r.F2, r.F3, r.F4, r.F5, r.FRCa,
                        r.MYCa, r.MRCa, r.ps[0].sp, r.ps[1].sp, r.ps[0].sigma, r.ps[1].sigma,
                        r.ps[0].tau, r.ps[1].tau};
  for (double v : all)
    if (!std::isfinite(v)) {
      r.fatal = "Fatal Error - Nozzle loads are too large to evaluate.";
      break;
    }
  return r;
}

UserRefusal checkUserAllowables(const UserEntry& suc, const UserEntry& dis, bool pipeBorne) {
  auto positive = [](std::initializer_list<double> v) {
    for (double x : v)
      if (!(x > 0)) return false;
    return true;
  };
  const std::pair<const UserEntry*, const char*> nozzles[] = {{&suc, "suction"}, {&dis, "discharge"}};
  for (const auto& [n, name] : nozzles) {
    if (!n->needed) continue;
    const UserAllow& u = n->values;
    if (!positive({u.fx, u.fy, u.fz, u.fr}))
      return {false, QString("Error - A %1 allowable force is negative or zero").arg(name), "", false};
    if (!positive({u.mx, u.my, u.mz, u.mr}))
      return {false, QString("Error - A %1 allowable moment is negative or zero").arg(name), "", false};
  }
  if (!pipeBorne) return {};
  // Equivalent pipe for F.2, suction first; a bore must remain (OD - 2t > 0).
  struct Pipe {
    const UserEntry* n;
    const char *od, *wt, *thick, *odField, *wtField;
  };
  const Pipe pipes[] = {
      {&suc, "Error - Suction nozzle equivalent OD not entered. ",
       "Error - Suction nozzle equivalent WT. not entered. ",
       "Error - Suction nozzle equivalent WT. must be less than OD/2. ", "nssucod", "nssucwt"},
      {&dis, "Error - Discharge nozzle equivalent OD not entered. ",
       "Error - Discharge nozzle equivalent WT not entered. ",
       "Error - Discharge nozzle equivalent WT. must be less than OD/2. ", "nsdisod", "nsdiswt"}};
  for (const Pipe& p : pipes) {
    if (!p.n->needed) continue;
    const UserAllow& u = p.n->values;
    if (!(u.od > 0)) return {false, p.od, p.odField, true};
    if (!(u.wall > 0)) return {false, p.wt, p.wtField, true};
    if (2 * u.wall >= u.od) return {false, p.thick, p.wtField, true, {p.wtField, p.odField}};
  }
  return {};
}

}  // namespace api610
