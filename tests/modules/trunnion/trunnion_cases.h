#pragma once
// The golden cases of tests/modules/trunnion/hand/trunnion_golden.py as entries.
#include "modules/trunnion/trunnioncalc.h"

namespace trunnioncases {

using trunnion::TrunnionEntry;

// Q1, Q2, W, MN, ML, MT for one load set.
inline void setLoads(TrunnionEntry& e, int set, std::array<double, 6> v) {
  for (int c = 0; c < 6; ++c) e.load[c][set] = v[c];
}

// Case 1: pipe, SI, full penetration, defined moments, Normal.
inline TrunnionEntry case1() {
  TrunnionEntry e;
  e.pdo = 273.1, e.tp = 9.27, e.ca = 1.5, e.mtp = 12.5, e.pr = 20, e.prmax = 22;
  e.scp = 138, e.shp = 130, e.syp = 220, e.ffac = 1.0;
  e.tdo = 168.3, e.tt = 3.40, e.sct = 138, e.sht = 130, e.syt = 220;
  using namespace trunnion;
  setLoads(e, Sustained, {1500, 1000, 6000, 400, 300, 100});
  setLoads(e, Occasional, {2000, 800, 1500, 600, 500, 100});
  setLoads(e, Expansion, {1500, 2500, 1000, 900, 1200, 200});
  setLoads(e, Settlement, {0, 0, 0, 200, 150, 0});
  setLoads(e, MaxLoad, {4000, 3500, 8500, 1700, 1800, 400});
  e.si = true, e.loc = Location::Pipe, e.weld = Weld::FullPen;
  e.moments = Moments::Defined, e.level = Level::Normal;
  return e;
}

// Case 2: elbow, SI, fillet 6 mm, Tlen 600, Brad 304.8, calculated moments, Upset.
inline TrunnionEntry case2() {
  TrunnionEntry e = case1();
  using namespace trunnion;
  e.pdo = 219.1, e.tp = 8.18, e.fws = 6, e.Tlen = 600, e.Brad = 304.8;
  e.load = {};
  setLoads(e, Sustained, {800, 600, 12000, 0, 0, 0});
  setLoads(e, Occasional, {1000, 800, 3000, 0, 0, 0});
  setLoads(e, Expansion, {600, 1500, 2000, 0, 0, 0});
  setLoads(e, Settlement, {100, 100, 0, 0, 0, 0});
  setLoads(e, MaxLoad, {2000, 2500, 17000, 0, 0, 0});
  e.loc = Location::Elbow, e.weld = Weld::Fillet, e.moments = Moments::Calculated;
  e.level = Level::Upset;
  return e;
}

// An English case as typed: NPS 10 x 0.500 in. run pipe, 1/16 in. allowance,
// 12.5 %, 300 / 320 psi, Sc 20000, Sh 18900 psi; NPS 6 Sch 40 trunnion
// (6.625 x 0.280 in.); loads in lb and lb.ft; full penetration, Normal.
inline TrunnionEntry english(double sy) {
  TrunnionEntry e;
  e.pdo = 10.75, e.tp = 0.5, e.ca = 0.0625, e.mtp = 12.5, e.pr = 300, e.prmax = 320;
  e.scp = 20000, e.shp = 18900, e.syp = sy, e.ffac = 1.0;
  e.tdo = 6.625, e.tt = 0.28, e.sct = 20000, e.sht = 18900, e.syt = sy;
  using namespace trunnion;
  setLoads(e, Sustained, {300, 200, 1300, 300, 220, 70});
  setLoads(e, Occasional, {450, 180, 340, 440, 370, 70});
  setLoads(e, Expansion, {340, 560, 220, 660, 880, 150});
  setLoads(e, Settlement, {0, 0, 0, 150, 110, 0});
  setLoads(e, MaxLoad, {1800, 1600, 3800, 2500, 2700, 600});
  e.si = false, e.loc = Location::Pipe, e.weld = Weld::FullPen;
  e.moments = Moments::Defined, e.level = Level::Normal;
  return e;
}

}  // namespace trunnioncases
