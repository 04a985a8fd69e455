#pragma once
// Riser or stack carried on n brackets (n = 2, 3, 4, 6, 8), with or without
// ring stiffener plates: thin-ring hoop forces and moments at the hanger and
// midway between hangers, the pipe wall acting as a ring (effective length
// sqrt(rm tc) / 2, capped at 12 tc) or acting with the rings as one section.
// Component stresses against 0.666667 Sy, the maximum shear stress
// 0.5 (|sCp| + |sCt| + |sCb|) on the worst edge and face against 0.333333 Sy. In
// inches, lbf and psi.
#include <QStringList>
#include <optional>

#include "modules/supports/supportscalc.h"

namespace supports {

// Thin-ring coefficients with a = pi / n: k1h = 0.5 cot a, k1m = 0.5 / sin a,
// k2h = 0.5 (1/a - cot a), k2m = 0.5 (1/a - 1/sin a), as tabulated (the
// table's roundings bind, not the formulas).
struct RingCoefficients {
  double k1h = 0, k1m = 0, k2h = 0, k2m = 0;
};
// The tabulated row for n, or nothing for a count without a row.
std::optional<RingCoefficients> ringCoefficients(int n);

// The composite section of the rings and the wall acting with them.
struct RingSection {
  double w = 0;                        // wall width acting with the ring, in.
  double As = 0, ys = 0, Asys = 0, Asys2 = 0, Is = 0;  // pipe wall: in2, in., in3, in4, in4
  double Ar = 0, yr = 0, Aryr = 0, Aryr2 = 0, Ir = 0;  // ring
  double SumA = 0, SumM = 0, SumI = 0;
  double Ina = 0, ybar = 0;            // about the neutral axis, in4; from the ring's outer edge, in.
  double Hp = 0;                       // radial load on the ring H', lbf
  double Nh = 0, Nm = 0, Mh = 0, Mm = 0;  // N'h, N'm (lbf), M'h, M'm (lbf.in)
  double hangerSum = 0, Th = 0, midSum = 0, Tm = 0;  // |sCp| + |sCt| + |sCb| and half of it, psi
};

// One location's component stresses (psi).
struct Location {
  double sCp = 0, sCt = 0, sCb = 0;
  double T = 0;  // (|sCp| + |sCt| + |sCb|) / 2, the worst edge and face
};

struct StackResult {
  QString fatal;  // a result that is not a finite number: nothing below is shown
  RingCoefficients k;
  double Talw = 0;     // 0.333333 Sy entered (unit of entry)
  double allow = 0;    // 0.666667 Sy entered (unit of entry)
  double tw = 0, tc = 0, rm = 0;  // wall less tolerance, corroded wall, mean radius, in.
  double sh = 0, sl = 0;          // hoop and longitudinal pressure stress, psi
  double M = 0;                   // moment at each point, lbf.in
  double L = 0;                   // effective wall length each side of the bracket, in.
  double H = 0;                   // radial line load, lbf/in
  // The wall as a ring (always worked out).
  double Nh = 0, Mh = 0, Nm = 0, Mm = 0, Z = 0;
  double sth = 0, stm = 0, sbh = 0, sbm = 0, Th = 0, Tm = 0;
  std::optional<RingSection> ring;  // with ring stiffener plates
  Location hanger, mid;
  double Tmax = 0;  // the larger of the two (Th on a tie)
  bool hangerflag = false, midflag = false, shearflag = false;
  bool hangerFails[3] = {};  // sCp, sCt, sCb at the hanger
  bool midFails[3] = {};
  bool ok() const { return fatal.isEmpty(); }
  bool acceptable() const { return !hangerflag && !midflag && !shearflag; }
};

// stackcalc. `previous` holds the coefficients of the last run, kept for a
// count without a table row.
StackResult stackcalc(const StackInput& in, const RingCoefficients& previous = {});

// tempcalc: the 63 value-display texts (Label1 to Label63 of the value
// display), in working units. The ring-section entries are those of the last
// run with rings (`lastRing`); before any such run they are empty, but yr,
// Ir and M'h, held as plain numbers, read "0".
QStringList tempcalc(const StackInput& in, const StackResult& r, const std::optional<RingSection>& lastRing);

}  // namespace supports
