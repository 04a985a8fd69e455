#include "modules/branch/branchcalc.h"

#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "kit/format.h"
#include "kit/refusalreasons.h"
#include "kit/units.h"
#include "tables/pipedata/sifactorcalc.h"
#include "tables/pipedata/ycoefficientcalc.h"

namespace branch {

namespace {

using kit::units::kMmPerIn;
using kit::units::kMpaPerBar;
using kit::units::kPsiPerMpa;

// A value the windows can show: finite and short of the digits a caption
// holds (a pattern such as " #0.0" would spell out 1e300 in full).
constexpr double kShowable = 1e15;
bool showable(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v) || std::fabs(v) >= kShowable) return false;
  return true;
}

double sinDeg(double beta) { return std::sin(beta * kTwoPi / 360.0); }

}  // namespace

QString tdText(double tdC) {
  // deg F to a tenth: 399 deg C is 750.2 deg F, 537.8 deg C 1000 deg F.
  const double f = std::round((tdC * kit::units::kDegFPerDegC + kit::units::kDegFAtZeroC) * 10) / 10;
  return QStringLiteral("%1 deg C (%2 deg F)").arg(kit::generalText(tdC), kit::generalText(f));
}

QString yAboveTableReason(const Entered& e) {
  const ytable::Table t = ytable::Table::B313;
  if (e.tdEmpty)
    return QStringLiteral("the design temperature Td is empty, and at %1, as an empty Td reads, %2 gives no material "
                          "a Y above %3: type Td, or the table's Y for the pipe's material (a smaller Y gives a "
                          "thicker wall and is taken).")
        .arg(tdText(0), ytable::name(t), ytable::largestText(t, 0, true));
  return ytable::aboveTableReason(t, e.td, true, tdText(e.td) + QStringLiteral(", the design temperature Td,"));
}

Refusal errorchecker(const Entered& e) {
  auto fail = [](const char* message, const char* focus, QStringList among = {}) {
    return Refusal{false, QString::fromLatin1(message), QString::fromLatin1(focus), std::move(among)};
  };
  // Step 2: the essential inputs, in window order.
  const std::pair<double, const char*> essential[] = {
      {e.dh, "dhin"}, {e.tnh, "tnhin"}, {e.sh, "SHin"},  {e.db, "dbin"},     {e.tnb, "tnbin"}, {e.yh, "yhin"},
      {e.yb, "ybin"}, {e.sb, "sbin"},   {e.p, "pin"},    {e.beta, "betain"}, {e.lwb, "lwbin"}};
  // These clauses reinforce for internal pressure only: a vacuum typed as
  // the pressure is refused as such. B31.3's y may be 0 (Table 304.1.1: cast
  // iron; a smaller y gives the thicker wall) but not left empty; the EN
  // draft's field holds the joint coefficient z, above 0.
  const bool b313 = e.code == Code::B313;
  for (const auto& [v, focus] : essential) {
    const std::string_view f(focus);
    if (b313 && (f == "yhin" || f == "ybin")) {
      if ((f == "yhin" ? e.yhEmpty : e.ybEmpty) || !(v >= 0)) return fail(kit::reasons::kZeroOrMore, focus);
      continue;
    }
    if (!(v > 0)) return fail(f == "pin" ? kit::reasons::kInternalPressure : kit::reasons::kAboveZero, focus);
  }
  // The allowance comes off both walls: a negative one would add metal.
  if (e.ca < 0) return fail(kit::reasons::kZeroOrMore, "cain");
  // A wall of half the diameter leaves no bore and no mean radius (the
  // factors divide by Dh - Tnh); an angle of 180 or more has no branch.
  if (e.tnh * 2 >= e.dh) return fail(kit::reasons::kWallInsideDiameter, "tnhin", {"tnhin", "dhin"});
  if (e.tnb * 2 >= e.db) return fail(kit::reasons::kWallInsideDiameter, "tnbin", {"tnbin", "dbin"});
  if (e.beta >= 180) return fail(kit::reasons::kAngleBelow180, "betain");
  // Step 3: the ring.
  if (e.ring) {
    const std::pair<double, const char*> ringFields[] = {
        {e.dr, "drin"}, {e.tr, "trin"}, {e.lwr, "lwrin"}, {e.sr, "srin"}};
    for (const auto& [v, focus] : ringFields)
      if (!(v > 0)) return fail(kit::reasons::kAboveZero, focus);
  }
  // Step 4.
  if (e.db > e.dh) return fail(kBranchLarger, "dhin", {"dhin", "dbin"});
  // The angle before the ring's width, which it sets: a slipped angle (7.5
  // for 75 deg) is named as the angle, not as a ring too small for it.
  if (e.code == Code::B313 && e.beta < 45) return fail(kAngle45, "betain");
  if (e.code != Code::B313 && e.beta < 30) return fail(kAngle30, "betain");
  // A ring no wider than the branch's footprint carries no area and its
  // sizing divides by Dr - Db/sin beta: the cursor goes to its diameter.
  if (e.ring && e.db / sinDeg(e.beta) >= e.dr) return fail(kRingSmall, "drin", {"drin", "dbin", "betain"});
  if (e.code == Code::B313) {
    if (!(e.eh > 0)) return fail(kit::reasons::kAboveZero, "EHin");
    if (!(e.eb > 0)) return fail(kit::reasons::kAboveZero, "ebin");
    if (e.w < 0.5) return fail(kWeldFactor, "win");
    if (e.w > 1.0) return fail(kWeldFactor, "win");
    // Eq. (3a)'s y is held to the largest Table 304.1.1 gives any material
    // at the design temperature, read on its deg C columns: a larger one
    // thins the walls the areas are taken from.
    for (const auto& [v, focus] : {std::pair{e.yh, "yhin"}, std::pair{e.yb, "ybin"}})
      if (ytable::aboveTable(ytable::Table::B313, v, e.td, true))
        return {false, yAboveTableReason(e), QString::fromLatin1(focus), {}};
  } else {
    if (!(e.td > 0)) return fail(kit::reasons::kAboveZero, "tdin");
    if (e.tnh < e.tr) return fail(kRingThicker, "trin", {"trin", "tnhin"});
  }
  return {};
}

Input toInput(const Entered& e) {
  // English entries: inches to mm; psi to MPa. The stresses and the pressure
  // enter only through P/S and Sr/Sh, so one factor serves all four.
  const double len = e.si ? 1.0 : kMmPerIn;
  const double stress = e.si ? 1.0 : 1.0 / kPsiPerMpa;
  const double pressure = e.si ? kMpaPerBar : 1.0 / kPsiPerMpa;
  Input in;
  in.si = e.si;
  in.Dh = e.dh * len, in.Tnh = e.tnh * len, in.yh = e.yh, in.Eh = e.eh, in.Sh = e.sh * stress;
  in.tolhLength = e.tolhLength;
  in.tolh = e.tolhLength ? e.tolh * len : e.tolh;
  in.Db = e.db * len, in.Tnb = e.tnb * len, in.yb = e.yb, in.Eb = e.eb, in.Sb = e.sb * stress;
  in.tolbLength = e.tolbLength;
  in.tolb = e.tolbLength ? e.tolb * len : e.tolb;
  in.P = e.p * pressure, in.ca = e.ca * len, in.beta = e.beta, in.Lwb = e.lwb * len, in.W = e.w;
  in.Td = e.td;
  in.ring = e.ring;
  if (e.ring) in.Dr = e.dr * len, in.Tr = e.tr * len, in.Lwr = e.lwr * len, in.Sr = e.sr * stress;
  return in;
}

// ---- ASME B31.3 -------------------------------------------------------------

B313Result b313calc(const Input& in) {
  B313Result r;
  r.si = in.si;
  r.ring = in.ring;
  r.Tr = in.Tr;
  r.Dr = in.Dr;
  auto stop = [&r](B313Stop s, const char* message) {
    r.stop = s;
    r.message = QString::fromLatin1(message);
    return r;
  };
  // A value no caption can show: the window names the one of the fields
  // the step works from that was typed last (the first where none was).
  auto range = [&](QStringList among) {
    r.among = std::move(among);
    return stop(B313Stop::Range, kOutOfRange);
  };

  const double sb = sinDeg(in.beta);
  // Ring credited at its stress ratio, never above the header's.
  const double fr = in.ring ? std::fmin(in.Sr / in.Sh, 1.0) : 1.0;

  // 328.5.4: branch fillet throat 0.7 Tb, at most 6 mm (1/4 in. = 6.35 mm).
  const double limit = in.si ? 6.0 : 6.35;
  const double throat = 0.7 * in.Tnb < limit ? 0.7 * in.Tnb : limit;
  r.minleg = throat / 0.7071;
  r.dhtnh = in.Dh / in.Tnh;
  r.dbdh = in.Db / in.Dh;
  if (!showable({r.minleg, r.dhtnh, r.dbdh})) return range({"tnhin", "dhin", "tnbin", "dbin"});
  r.limitsShown = true;
  // 304.3.1: both D/T and d/D beyond the rules' range.
  if (r.dhtnh > 100 && r.dbdh > 0.5)
    return stop(B313Stop::Limits, "Ratios Dh/Tnh and Ddb/Dh are outside B31.3 parameters.");

  r.Lwb = in.Lwb;
  r.Aw = in.Lwb * in.Lwb;
  if (!showable({r.Aw})) return range({"lwbin"});
  r.weldShown = true;
  if (in.Lwb < r.minleg) return stop(B313Stop::BranchWeld, "Branch to header weld is less than allowed by para 328.5.4.");
  if (in.ring) {
    r.Lwr = in.Lwr;
    r.Awr = in.Lwr * in.Lwr;
    if (!showable({r.Awr})) return range({"lwrin"});
    r.ringWeldShown = true;
    // Ring edge fillet throat at least half the ring thickness.
    if (in.Lwr < 0.7071 * in.Tr)
      return stop(B313Stop::RingWeldThin, "Ring edge to header weld is less than allowed by para 328.5.4.");
    if (in.Lwr > in.Tr) return stop(B313Stop::RingWeldThick, "Ring edge weld leg is greater than ring thk.");
  } else {
    r.ringWeldShown = true;  // lwr and awr show 0
  }

  // 304.1.2 eq. (3a).
  r.reached = B313Stage::Pressure;
  r.th = in.P * in.Dh / (2 * (in.Sh * in.Eh * in.W + in.P * in.yh));
  r.tb = in.P * in.Db / (2 * (in.Sb * in.Eb * in.W + in.P * in.yb));
  const double Thm = in.tolhLength ? in.Tnh - in.tolh : in.Tnh * (100 - in.tolh) / 100;
  const double Tbm = in.tolbLength ? in.Tnb - in.tolb : in.Tnb * (100 - in.tolb) / 100;
  r.Tha = Thm - in.ca;
  r.Tba = Tbm - in.ca;
  if (!showable({r.th, r.tb, r.Tha, r.Tba}))
    return range({"pin", "SHin", "sbin", "dhin", "dbin", "tnhin", "tnbin"});
  r.wallsShown = true;
  r.thFail = r.th > r.Tha;
  r.tbFail = r.tb > r.Tba;
  if (r.thFail || r.tbFail) return stop(B313Stop::Wall, "Minimum wall thickness inadequate for pressure");

  // 304.3.3 reinforcement zone.
  r.reached = B313Stage::Zone;
  r.d1 = (in.Db - 2 * r.Tba) / sb;
  r.d21 = r.Tha + r.Tba + r.d1 / 2;
  r.d2 = r.d21 > r.d1 ? r.d21 : r.d1;
  if (r.d2 > in.Dh) r.d2 = in.Dh;
  r.L41 = 2.5 * r.Tha;
  r.L42 = 2.5 * r.Tba + in.Tr;
  r.L4 = r.L41 < r.L42 ? r.L41 : r.L42;
  if (!showable({r.d1, r.d21, r.d2, r.L41, r.L42, r.L4}))
    return range({"dbin", "betain", "tnbin", "tnhin", "trin"});
  r.zoneShown = true;
  if (in.Tr > r.L4) return stop(B313Stop::RingThk, "Ring thickness Tr exceeds height or reinforcement zone L4");

  // Area replacement: A2 and A3 may be negative (a wall thinner than its need).
  r.reached = B313Stage::Area;
  r.A1 = r.th * r.d1 * (2 - sb);
  r.A2 = (2 * r.d2 - r.d1) * (r.Tha - r.th);
  r.A3 = 2 * r.L4 * (r.Tba - r.tb) / sb;
  r.Aavail = r.A2 + r.A3 + r.Aw;
  r.A4min = (r.A1 - r.Aavail) / fr;
  if (r.A4min < 0) r.A4min = 0;
  if (!showable({r.A1, r.A2, r.A3, r.Aavail, r.A4min}))
    return range({"dbin", "betain", "tnhin", "tnbin", "lwbin", "srin"});
  r.areasShown = true;

  if (r.A4min <= 0) {
    r.ringNotRequired = true;
  } else {
    r.reached = B313Stage::Ring;
    const double foot = in.Db / sb;  // the branch's footprint along the header
    // A4min already holds the division by the stress ratio.
    if (in.Tr > 0) r.drmin = foot + r.A4min / in.Tr;
    r.maxring = 2 * r.d2;
    if (!showable({r.drmin, r.maxring})) return range({"trin", "dbin", "betain"});
    if (in.ring && in.Dr > r.maxring) return stop(B313Stop::DrOverMax, "Diameter 'dr' specified exceeds 2.d2.");
    if (in.ring && r.drmin > r.maxring)
      return stop(B313Stop::DrminOverMax, "Minimum required ring outside dia. exceeds 2.d2, at given thk. Tr.");
    if (in.ring && in.Dr > 0) r.trmin = r.A4min / (in.Dr - foot);
    if (in.ring && in.Tr > 0 && in.Dr > 0) r.Aring = in.Tr * (in.Dr - foot) + r.Awr;
    if (!showable({r.trmin, r.Aring})) return range({"drin", "dbin", "betain", "trin"});
    r.ringShown = true;
    if (in.ring && r.drmin > in.Dr)
      return stop(B313Stop::DrminOverDr, "Minimum required ring outside dia. exceeds input value.");
    r.insufficient = r.A4min > r.Aring;
  }

  // Appendix D Table D300, unreinforced and reinforced fabricated tee, h from
  // the header's nominal wall and its mean radius (the ring thickness as the
  // pad; without a ring Tr is 0 and both rows agree). The factors are those of
  // the pipe data SIF window.
  r.reached = B313Stage::Sif;
  const double r2 = (in.Dh - in.Tnh) / 2;
  const sif::TeeResult plain = sif::tee(sif::Tee::StubIn, in.Tnh, r2);
  const sif::TeeResult padded = sif::tee(sif::Tee::ReinforcedStubIn, in.Tnh, r2, in.Tr);
  r.io = plain.io, r.ii = plain.ii;
  r.ior = padded.io, r.iir = padded.ii;
  // CODETI 91 C3.2.6: the out-plane denominator times (sin beta)^1.5; at
  // sin beta = 1 it is the App. D form itself.
  r.lateral = sb < 1;
  const double s = r.lateral ? std::pow(sb, 1.5) : 1.0;
  r.iob = std::fmax(0.9 / (s * std::pow(plain.h, 2.0 / 3.0)), 1.0);
  r.iib = 0.75 * r.iob + 0.25;
  r.iorb = std::fmax(0.9 / (s * std::pow(padded.h, 2.0 / 3.0)), 1.0);
  r.iirb = 0.75 * r.iorb + 0.25;
  if (!showable({r.io, r.ii, r.ior, r.iir, r.iob, r.iib, r.iorb, r.iirb}))
    return range({"tnhin", "dhin", "trin", "betain"});
  r.reached = B313Stage::Done;
  return r;
}

// ---- EN 13480-3 draft ---------------------------------------------------------

EnResult cencalc(const Input& in) {
  EnResult r;
  r.ring = in.ring;
  r.Dr = in.Dr;
  auto stop = [&r](EnStop s, const char* message) {
    r.stop = s;
    r.message = QString::fromLatin1(message);
    return r;
  };
  auto range = [&](QStringList among) {
    r.among = std::move(among);
    return stop(EnStop::Range, kOutOfRange);
  };

  const double p = in.P;
  r.p = p;
  const double b = kTwoPi * in.beta / 360.0;
  const double phi = kTwoPi * (90 - in.beta) / 360.0;
  const double sb = std::sin(b);
  const double D = in.Dh, d = in.Db, es = in.Tnh, eb = in.Tnb;
  const double fs = in.Sh, fb = in.Sb, zs = in.yh, zb = in.yb;

  const double ets = in.tolhLength ? es - in.tolh : es * (100 - in.tolh) / 100;
  const double etb = in.tolbLength ? eb - in.tolb : eb * (100 - in.tolb) / 100;
  // Thick-wall required wall: no real root once p reaches f z.
  if (p >= fs * zs || p >= fb * zb)
    return stop(EnStop::Pressure, "Pressure exceeds f.z: required wall cannot be calculated.");
  r.ereqs = D / 2 * (1 - std::sqrt((fs * zs - p) / (fs * zs + p)));
  r.ereqb = d / 2 * (1 - std::sqrt((fb * zb - p) / (fb * zb + p)));
  r.eus = ets - in.ca;
  r.eub = etb - in.ca;
  if (!showable({r.ereqs, r.ereqb, r.eus, r.eub}))
    return range({"pin", "SHin", "sbin", "dhin", "dbin", "tnhin", "tnbin"});
  r.wallsShown = true;
  if (r.ereqs > r.eus) return stop(EnStop::HeaderWall, "Header minimum required thickness is less than actual.");
  if (r.ereqb > r.eub) return stop(EnStop::BranchWall, "Branch minimum required thickness is less than actual.");

  r.reached = EnStage::Dims;
  r.dhi = D - 2 * r.eus;
  r.dbi = d - 2 * r.eub;
  r.ratio = r.eub / r.eus;
  const double x = r.dbi / r.dhi;
  if (!showable({r.dhi, r.dbi, r.ratio, x})) return range({"tnhin", "tnbin", "dhin", "dbin"});
  r.dimsShown = true;
  // Allowed wall ratio: 2 below dbi/dhi 0.3, 2.6 - 2 x to 0.8, 1 above.
  if (x < 0.3 && r.ratio > 2) return stop(EnStop::RatioLow, "Thickness ratio exceeds allowable.");
  r.ratioShown = true;
  if (x >= 0.3 && x <= 0.8 && r.ratio > 2.6 - 2 * x) return stop(EnStop::RatioMid, "Thickness ratio exceeds allowable.");
  if (x >= 0.8 && r.ratio > 1) return stop(EnStop::RatioHigh, "Thickness ratio exceeds allowable.");

  if (in.ring) {
    if (d / D > 0.8)
      return stop(EnStop::RingDiameter, "Branch dia. / Header dia. > 0.8 .... exceeds limit for reinforcing ring.");
    if (p > 7) return stop(EnStop::RingPressure, "Pressure exceeds limit for reinforcing ring. (70 bar G.)");
    if (in.Td > 250) return stop(EnStop::RingTemp, "Temp. exceeds limit for reinforcing ring. (250 deg C.)");
    // Allowable pressure for a pad, bar G: 70 to 20 deg C, then falling linearly.
    r.pallow = in.Td <= 20 ? 70.0 : 75.216 - 0.2608 * in.Td;
    r.pallowKnown = true;
    if (10 * p > r.pallow) return stop(EnStop::RingAllowable, "Allowable pressure at design temp. exceeded.");
  }

  r.ls = std::sqrt((D - r.eus) * r.eus);
  r.lb = std::sqrt((d - r.eub) * r.eub);
  const double foot = d / sb;
  r.Lh = 2 * r.ls + foot;
  if (!showable({r.ls, r.lb, r.Lh})) return range({"dhin", "tnhin", "dbin", "tnbin", "betain"});
  r.lengths = true;

  r.reached = EnStage::Areas;
  r.Aps = r.Lh * r.dhi / 2 + r.eus * r.dbi / (2 * sb);
  r.Afs = 2 * r.ls * r.eus;
  // The ring is credited up to the reinforcement length along the header.
  const double Dre = in.Dr > r.Lh ? r.Lh : in.Dr;
  r.Afpl = in.ring ? (Dre - foot) * in.Tr : 0.0;
  r.Apphi = r.dbi * r.dbi * std::tan(phi) / 2;
  r.Apb = std::sin(phi) == 0 ? r.Apphi + r.lb * r.dbi : r.Apphi + (r.lb + r.eus / (2 * sb)) * r.dbi;
  r.Afb = 2 * r.lb * r.eub + in.Lwb * in.Lwb;

  // A ring stronger than the header gets no credit for it; its fillet to the
  // header is counted like the branch weld, at the ring's stress less p/2.
  const double fpl = in.ring ? std::fmin(in.Sr, fs) : 0.0;
  r.Wr = in.ring ? (fpl - p / 2) * in.Lwr * in.Lwr : 0.0;
  r.Fs = (fs - p / 2) * r.Afs + (fpl - p / 2) * r.Afpl + r.Wr;
  r.Fb = (fb - p / 2) * r.Afb;
  r.Ps = p * r.Aps;
  r.Pb = p * r.Apb;
  if (!showable({r.Aps, r.Afs, r.Afpl, r.Apphi, r.Apb, r.Afb, r.Fs, r.Fb, r.Ps, r.Pb}))
    return range({"betain", "dbin", "dhin", "lwbin", "drin", "trin", "lwrin"});
  r.areasShown = true;

  if (in.ring) {
    if (fpl <= p / 2) return stop(EnStop::RingStress, "Ring allowable stress fpl must exceed P/2.");
    // The ring area that balances the header side.
    const double Areq = (r.Ps - (fs - p / 2) * r.Afs - r.Wr) / (fpl - p / 2);
    r.trmin = Areq / (Dre - foot);
    if (!showable({r.trmin})) return range({"drin", "dbin", "betain"});
    r.ringSized = true;
    if (r.trmin > r.eus)
      return stop(EnStop::RingThk, "Min. required ring thk. (for dia.  'dr') exceeds allowable,  e.us.");
    r.drmin = Areq / in.Tr + foot;
    if (!showable({r.drmin})) return range({"trin"});
    r.drminKnown = true;
    if (r.drmin > Dre)
      return stop(EnStop::RingOd, "Min. required ring dia. (for thk.  'tr') exceeds max allowable ring dia.");
  }

  r.reached = EnStage::Summary;
  r.headerShort = r.Fs < r.Ps;
  r.branchShort = r.Fb < r.Pb;

  // Annex E: flexibility from the nominal wall and D - e.
  r.reached = EnStage::Sif;
  const double hu = 2 * es / (D - es);
  r.iou = std::fmax(0.9 / std::pow(hu, 2.0 / 3.0), 1.0);
  r.iiu = 0.75 * r.iou + 0.25;
  const double hr = 2 * std::pow(es + 0.5 * in.Tr, 2.5) / (std::pow(es, 1.5) * (D - es));
  r.ior = std::fmax(0.9 / std::pow(hr, 2.0 / 3.0), 1.0);
  r.iir = 0.75 * r.ior + 0.25;
  r.lateral = sb < 1;
  const double s = r.lateral ? std::pow(sb, 1.5) : 1.0;
  r.iob = std::fmax(0.9 / (std::pow(hu, 2.0 / 3.0) * s), 1.0);
  r.iib = std::fmax(0.75 * r.iob + 0.25, 1.0);
  r.iorb = std::fmax(0.9 / (std::pow(hr, 2.0 / 3.0) * s), 1.0);
  r.iirb = std::fmax(0.75 * r.iorb + 0.25, 1.0);
  if (!showable({r.iou, r.iiu, r.ior, r.iir, r.iob, r.iib, r.iorb, r.iirb}))
    return range({"tnhin", "dhin", "trin", "betain"});
  r.reached = EnStage::Done;
  return r;
}

}  // namespace branch
