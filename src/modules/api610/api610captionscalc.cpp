/*
 * Turns a finished nozzle evaluation into the texts, colours and visibility of the window
 * captions, gathered in a caption sheet that each builder returns. captions starts from the blank
 * sheet, lays the unit and heading texts of arrangement over it, then adds the F.1.2 or the F.2
 * figures according to the run flags of the Result. Pass and fail are taken from the Result as
 * they stand; only the decimals are chosen here, so that the figures shown agree with the verdict.
 * Labels and numbers are paired purely by position, so the tables and flatten must keep one common
 * order.
 */
#include "modules/api610/api610captionscalc.h"

#include <algorithm>
#include <cmath>

#include "kit/format.h"
#include "kit/verdictdigits.h"

namespace api610 {

// Same order as flatten: forces, moments and offsets of the suction nozzle, then of the discharge.
// Index 9, for example, is the discharge FX in both.
const char* const kLocalLabels[18] = {
    "suclocfx", "suclocfy", "suclocfz", "suclocmx", "suclocmy", "suclocmz", "veclsx", "veclsy", "veclsz",
    "dislocfx", "dislocfy", "dislocfz", "dislocmx", "dislocmy", "dislocmz", "vecldx", "vecldy", "vecldz"};
// Kept in step with kLocalLabels, so that one index names an entry and its local-axis copy.
const char* const kEntryFields[18] = {
    "fxsuc", "fysuc", "fzsuc", "mxsuc", "mysuc", "mzsuc", "vecsucx", "vecsucy", "vecsucz",
    "fxdis", "fydis", "fzdis", "mxdis", "mydis", "mzdis", "vecdisx", "vecdisy", "vecdisz"};

namespace {

const char* const kW = kApipumpout;
constexpr const char* kFnPattern = " ##.00";
constexpr const char* kBigPattern = " ######.#";

// Load captions of F.1.2 (a), suction FX..MZ then discharge, in the order of
// Result::compPass, with their allowable captions.
const char* const kLoadLabels[12] = {"lblfxs", "lblfys", "lblfzs", "lblmxs", "lblmys", "lblmzs",
                                     "lblfxd", "lblfyd", "lblfzd", "lblmxd", "lblmyd", "lblmzd"};
const char* const kAllowLabels[12] = {"fxalls", "fyalls", "fzalls", "mxalls", "myalls", "mzalls",
                                      "fxalld", "fyalld", "fzalld", "mxalld", "myalld", "mzalld"};
// Order of the array res in captions: force then moment, suction before discharge.
const char* const kResultantLabels[4] = {"lblfrs", "lblmrs", "lblfrd", "lblmrd"};
// F.1.2 (b) and (c) lines: label, value, status (F1, F2) or five captions.
const char* const kF1Line[3] = {"Label29", "Label33", "Label35"};
const char* const kF2Line[3] = {"Label32", "Label34", "Label36"};
// In these three lines index 1 takes the limit, 3 the value and 4 the status. The texts at 0 and 2
// are not written here, so they must not be blanked.
const char* const kF3Line[5] = {"Label42", "Label49", "Label28", "lblfrca", "Label46"};
const char* const kF4Line[5] = {"Label43", "Label50", "Label38", "lblmyca", "Label47"};
const char* const kF5Line[5] = {"Label44", "Label51", "Label45", "lblmrca", "Label48"};
// The captions the F.2 part fills, apart from Label27. One added there must be added here too, or
// blankResults will not clear it.
const char* const kF2Values[] = {"sigs", "taus", "pstrs", "sigd", "taud", "pstrd", "Label53", "Label54",
                                 "Label55", "Label56", "Label59", "Label60", "Label57", "Label58",
                                 "Label73", "Label74"};

// The array is taken by reference so that N is deduced: three captions for F1 and F2, five for F3
// to F5. check is given the failure, hence the inverted pass.
template <size_t N>
void mark(kit::CaptionSheet& s, const char* const (&labels)[N], const char* status, bool pass) {
  for (const char* l : labels) s.check(kW, l, !pass, kit::kBlue, QStringLiteral("over allowable"));
  s.set(kW, status, pass ? kWithin : kExceeded);
}

const char* kFailF1 = "Failed to comply with API 610 Para F1. ";

// The decimals a box `twips` wide holds beyond `pattern` for its number.
int roomIn(double v, const char* pattern, double twips) {
  return kit::roomFor(kit::drawnIn(v, twips), QString::fromLatin1(pattern));
}

// A value and its limit, each through its pattern, with the decimals that make
// a failure a hair over the limit (or a pass a hair under) read as it is, up
// to `room`; past them the number the check moves one unit of its last
// decimal past the other.
void judged(kit::CaptionSheet& s, const char* value, const char* limit, const kit::Check& c,
            const kit::ShowWith& showValue, const kit::ShowWith& showLimit, int room) {
  // Both texts come from one call because the decimals of each depend on the other number;
  // formatted apart, a failing value and its limit could read the same.
  const kit::ShownCheck t = kit::showCheck(c, showValue, showLimit, room);
  s.set(kW, value, t.value);
  s.set(kW, limit, t.limit);
}

}  // namespace

// Nine values a nozzle, suction at 0 to 8 and discharge at 9 to 17. The offsets come last in each
// nine, although NozzleLoads declares them first.
std::array<double, 18> flatten(const PumpLoads& p) {
  auto n = [](const NozzleLoads& z, double* o) {
    const double v[9] = {z.f.x, z.f.y, z.f.z, z.m.x, z.m.y, z.m.z, z.vec.x, z.vec.y, z.vec.z};
    std::copy(v, v + 9, o);
  };
  std::array<double, 18> out{};
  n(p.suc, out.data());
  n(p.dis, out.data() + 9);
  return out;
}

PumpLoads unflatten(const std::array<double, 18>& v) {
  auto n = [](const double* a) {
    // The braces follow the declaration order vec, f, m, so the offsets at 6 to 8 go first.
    // Putting a[0] first would still compile and would swap forces with offsets.
    return NozzleLoads{{a[6], a[7], a[8]}, {a[0], a[1], a[2]}, {a[3], a[4], a[5]}};
  };
  return {n(v.data()), n(v.data() + 9)};
}

kit::CaptionSheet localCaptions(const PumpLoads& local) {
  kit::CaptionSheet s;
  const auto v = flatten(local);
  // A value that is no number (its entry refused) leaves its copy empty.
  for (int i = 0; i < 18; ++i)
    s.set(kEqptloads, kLocalLabels[i], std::isfinite(v[i]) ? kit::generalText(v[i]) : QString());
  return s;
}

// The state with no result: texts empty, verdict colours back to blue, closing messages hidden.
// captions builds on it so that a red mark or message of an earlier case does not survive.
kit::CaptionSheet blankResults() {
  kit::CaptionSheet s;
  auto blank = [&](const char* l) {
    s.set(kW, l, "");
    s.color(kW, l, kit::kBlue);
  };
  for (const char* l : kLoadLabels) blank(l);
  for (const char* l : kAllowLabels) blank(l);
  for (const char* l : kResultantLabels) blank(l);
  // These carry Fn and get no verdict colour, so clearing the text is enough.
  for (const char* l : {"Label13", "Label14", "Label30", "Label31", "Label81", "Label82"}) s.set(kW, l, "");
  // The caption at index 0 keeps its text, but mark colours the whole line, so its blue has to be
  // restored.
  for (const auto* line : {kF1Line, kF2Line})
    for (int i = 0; i < 3; ++i) i == 0 ? s.color(kW, line[i], kit::kBlue) : blank(line[i]);
  for (const auto* line : {kF3Line, kF4Line, kF5Line})
    for (int i = 0; i < 5; ++i) (i == 0 || i == 2) ? s.color(kW, line[i], kit::kBlue) : blank(line[i]);
  for (const char* l : kF2Values) blank(l);
  for (const char* l : {"Label26", "Label27", "Label83"}) {
    blank(l);
    s.hide(kW, l);
  }
  // 20 + i with i from 1 gives Label21 to Label24, the same four that captions fills as 21 + i
  // with i from 0.
  for (int i = 1; i <= 4; ++i) {
    s.set(kCheck, QString("Label%1").arg(i), "");
    s.set(kCheck, QString("Label%1").arg(20 + i), "");
  }
  return s;
}

// Depends on units, pump type and the source of the allowables, not on any result. It sets no
// colours, which is why captions copies only text and visibility from it.
kit::CaptionSheet arrangement(bool si, Arrangement arr, bool userSuc, bool userDis) {
  kit::CaptionSheet s;
  for (const char* l : {"Label18", "Label19", "Label20", "Label21"}) s.set(kW, l, si ? "N." : "lbf.");
  for (const char* l : {"Label22", "Label23", "Label24", "Label25"}) s.set(kW, l, si ? "Nm." : "lb.ft.");
  // Pipe diameter and wall are held in inches in both unit systems, so these two do not follow si.
  s.set(kW, "Label65", "in.");
  s.set(kW, "Label66", "in.");
  s.set(kW, "Label68", si ? "MPa." : "psi.");
  s.set(kW, "Label70", si ? "MPa.   " : "psi.");
  s.set(kW, "Label72", si ? "MPa.   " : "psi.");
  s.set(kW, "Label62", si ? "MPa.   " : "psi.   ");
  s.set(kW, "apinote1",
        si ? "Allowable loads quoted are extracted from API 610 Table 5, and converted to SI units "
             "internally, or defined by the User."
           : "Allowable loads quoted are extracted from API 610 Table 5, or defined by the User.");
  s.set(kW, "Label11", userSuc ? "User Defined Allw. x" : "Table 5 Allowable x");
  s.set(kW, "Label12", userDis ? "User Defined Allw. x" : "Table 5 Allowable x");
  // Frame4 and the other three exclude each other. Arrangement::None shows the F.1 frames, as
  // every type but InlinePipe does.
  const bool pipe = arr == Arrangement::InlinePipe;
  s.show(kW, "Frame1", !pipe);
  s.show(kW, "Frame2", !pipe);
  s.show(kW, "Frame3", !pipe);
  s.show(kW, "Frame4", pipe);
  return s;
}

// The figures are valid only while r.fatal is empty. That is not tested here, so the caller has to
// settle it first.
kit::CaptionSheet captions(const Result& r, bool userSuc, bool userDis) {
  kit::CaptionSheet s = blankResults();
  {
    const kit::CaptionSheet a = arrangement(r.si, r.arr, userSuc, userDis);
    // Merged cell by cell: a cell without text leaves the blank one alone, and a negative visible
    // means visibility was not set.
    for (const QString& w : a.windows())
      for (auto it = a.window(w).begin(); it != a.window(w).end(); ++it) {
        if (it->hasText) s.set(w, it.key(), it->text);
        if (it->visible >= 0) s.show(w, it.key(), it->visible == 1);
      }
  }
  // Label30 and Label31 are written again by judged when F.1 has run, since Fn may need more
  // decimals there to agree with F1 or F2.
  const QString fn = kit::Format(r.fn, kFnPattern);
  for (const char* l : {"Label13", "Label14", "Label30", "Label31"}) s.set(kW, l, fn);

  // F.1.2 (a): loads as the local labels show them, allowables as Fn x value.
  const auto v = flatten(r.local);
  // Picks forces and moments out of the flattened eighteen, skipping the offsets at 6 to 8 and 15
  // to 17. src[6] is 9, the discharge FX, which matches r.allow[6].
  const int src[12] = {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13, 14};
  // A load shows as typed; its allowable takes the decimals that keep it
  // from rounding across the load (1227.05 shown "1227.1" beside a failing
  // 1227.06).
  const kit::ShowWith asTyped = [](double x, int) { return kit::generalText(x); };
  for (int i = 0; i < 12; ++i) {
    // The load goes in with its sign, though calcapipump compares its size: -1300 against 1200 is
    // a failure. Room is measured on the allowable alone, because asTyped ignores the decimals
    // offered.
    judged(s, kLoadLabels[i], kAllowLabels[i],
           {v[src[i]], r.allow[i], !r.compPass[i], kit::Fails::Above, true, kit::Moves::Limit}, asTyped,
           kit::formatted(kAllowPattern), roomIn(r.allow[i], kAllowPattern, kLoadCellTwips));
    s.check(kW, kLoadLabels[i], !r.compPass[i]);
  }
  // No limit stands beside these resultants, so a plain pattern will do.
  const double res[4] = {r.FRSa, r.MRSa, r.FRDa, r.MRDa};
  for (int i = 0; i < 4; ++i) s.set(kW, kResultantLabels[i], kit::Format(res[i], kAllowPattern));
  const char* names[4] = {"sucresforce", "sucresmom", "disresforce", "disresmom"};
  for (int i = 0; i < 4; ++i) {
    s.set(kCheck, QString("Label%1").arg(i + 1), names[i]);
    s.set(kCheck, QString("Label%1").arg(21 + i), kit::Format(res[i], kFnPattern));
  }

  if (r.f1Run) {
    s.set(kW, "Label81", fn);
    s.set(kW, "Label82", fn);
    mark(s, kF1Line, "Label35", r.passF1);
    mark(s, kF2Line, "Label36", r.passF2);
    // F1 and F2 beside their limit Fn; FRCa, MYCa and MRCa beside F3, F4, F5.
    const kit::ShowWith ratio = kit::formatted(" ##.##"), factor = kit::formatted(kFnPattern);
    // One room serves both numbers, so the tighter box decides.
    const auto ratioRoom = [&](double f) {
      return std::min(roomIn(f, " ##.##", kRatioTwips), roomIn(r.fn, kFnPattern, kRatioLimitTwips));
    };
    // The 1.5 is already inside F1, so the limit is Fn itself. For a 6 in. nozzle with FRSa 1500
    // lbf and MRSa 2310 lb.ft, 1500/1515 + 2310/3465 is about 1.66, which passes at Fn 2.00.
    judged(s, "Label33", "Label30", {r.F1, r.fn, !r.passF1}, ratio, factor, ratioRoom(r.F1));
    judged(s, "Label34", "Label31", {r.F2, r.fn, !r.passF2}, ratio, factor, ratioRoom(r.F2));
    const kit::ShowWith big = kit::formatted(kBigPattern);
    const auto bigRoom = [](double a, double b) {
      return std::min(roomIn(a, kBigPattern, kCombinedCellTwips), roomIn(b, kBigPattern, kCombinedCellTwips));
    };
    judged(s, "lblfrca", "Label49", {r.FRCa, r.F3, !r.passF3}, big, big, bigRoom(r.FRCa, r.F3));
    // MYCa is a signed component compared by its size, whereas FRCa and MRCa are magnitudes and
    // cannot be negative.
    judged(s, "lblmyca", "Label50", {r.MYCa, r.F4, !r.passF4, kit::Fails::Above, true}, big, big,
           bigRoom(r.MYCa, r.F4));
    judged(s, "lblmrca", "Label51", {r.MRCa, r.F5, !r.passF5}, big, big, bigRoom(r.MRCa, r.F5));
    mark(s, kF3Line, "Label46", r.passF3);
    mark(s, kF4Line, "Label47", r.passF4);
    mark(s, kF5Line, "Label48", r.passF5);
    const char* both = "Failed to comply with API 610 Para F1. LOADS ARE NOT ACCEPTABLE.";
    // A component failure uses both captions, and Label27 takes the longer text if the combined
    // checks fail too. A combined failure alone leaves Label26 hidden.
    if (r.failcomp) {
      s.set(kW, "Label26", kFailF1);
      s.color(kW, "Label26", kit::kRed);
      s.show(kW, "Label26");
      s.set(kW, "Label27", r.failcomb ? both : "LOADS ARE NOT ACCEPTABLE.");
      s.color(kW, "Label27", kit::kRed);
      s.show(kW, "Label27");
    } else if (r.failcomb) {
      s.set(kW, "Label27", both);
      s.color(kW, "Label27", kit::kRed);
      s.show(kW, "Label27");
    } else {
      // No colour is set on a pass: the blue of blankResults still holds.
      s.set(kW, "Label26",
            "Complies with para's F1, using the specified 'Fn' value.  LOADS ARE ACCEPTABLE.");
      s.show(kW, "Label26");
      if (r.fnNote) {
        s.set(kW, "Label83",
              "The factor 'Fn' applied exceeds the API Code default of 2.00.   Prior to confirming "
              "acceptance of these loads, the Vendor's approval (at least for the factor 'Fn') should "
              "be obtained.");
        s.show(kW, "Label83");
      }
    }
  }

  // Only the two principal stresses decide here. The component marks above may show failures, yet
  // Result::accepted leaves them out for this pump type.
  if (r.f2Run) {
    const auto& ps = r.ps[0];
    const auto& pd = r.ps[1];
    s.set(kW, "Label57",
          ps.fy > 0 ? "Relative to the LOCAL axis, Suction Nozzle: Sign of FY is positive, thus the force "
                      "is tensile at the nozzle."
          : ps.fy == 0 ? "Suction Nozzle: FY is zero"
                       : "Relative to the LOCAL axis, Suction Nozzle: Sign of FY is negative, thus the "
                         "force is compressive at the nozzle.");
    // The wording is the reverse of the suction one, because local Y points out of the suction
    // nozzle but into the discharge nozzle.
    s.set(kW, "Label58",
          pd.fy > 0 ? "Discharge Nozzle: Relative to the LOCAL axis, Sign of FY is positive, thus the "
                      "force is compressive at the nozzle."
          : pd.fy == 0 ? "Discharge Nozzle: FY is zero"
                       : "Discharge Nozzle: Relative to the LOCAL axis, Sign of FY is negative, thus the "
                         "force is tensile at the nozzle.");
    // One MPa is about 145 psi, so SI stresses need the finer pattern.
    const char* pat = r.si ? " ####.###" : kBigPattern;
    // 41 MPa shows "41.00", 5950 psi "5950.0".
    const char* allowPat = r.si ? "0.00" : "0.0";
    const kit::ShowWith allow = kit::formatted(allowPat);
    const auto stressRoom = [&](double sp) {
      return std::min(roomIn(sp, pat, kStressCellTwips), roomIn(r.f2Allow, allowPat, kStressCellTwips));
    };
    s.set(kW, "sigs", kit::Format(ps.sigma, pat));
    s.set(kW, "taus", kit::Format(ps.tau, pat));
    // Only sp is judged. In SI, sigma 30 and tau 20 give 15 + 25 = 40 MPa, which passes against
    // 41.
    judged(s, "pstrs", "Label59", {ps.sp, r.f2Allow, !ps.pass}, kit::formatted(pat), allow, stressRoom(ps.sp));
    s.set(kW, "sigd", kit::Format(pd.sigma, pat));
    s.set(kW, "taud", kit::Format(pd.tau, pat));
    judged(s, "pstrd", "Label60", {pd.sp, r.f2Allow, !pd.pass}, kit::formatted(pat), allow, stressRoom(pd.sp));
    s.set(kW, "Label53", kit::Format(r.suc.od, " ###.000"));
    s.set(kW, "Label54", kit::Format(r.suc.wall, " 0.###"));
    s.set(kW, "Label55", kit::Format(r.dis.od, " ###.000"));
    s.set(kW, "Label56", kit::Format(r.dis.wall, " 0.###"));
    for (const auto& [value, status, pass] :
         {std::tuple{"pstrs", "Label73", ps.pass}, std::tuple{"pstrd", "Label74", pd.pass}}) {
      s.check(kW, value, !pass);
      s.color(kW, status, pass ? kit::kBlue : kit::kRed);
      s.set(kW, status, pass ? kWithin : kExceeded);
    }
    // f2pass is false as soon as either nozzle fails, so this one line speaks for both.
    s.set(kW, "Label27", r.f2pass ? "Nozzle loads are acceptable." : "Nozzle loads are NOT acceptable.");
    s.color(kW, "Label27", r.f2pass ? kit::kBlue : kit::kRed);
    s.show(kW, "Label27");
  }
  return s;
}

}  // namespace api610
