#pragma once
// The golden clamp connector of tests/modules/clamp/hand/clamp_golden.py:
// 6 in. hubs "Dims from hub ID (B)", a 0.875 in. two-bolt lug clamp, a
// 7.125 x 6.0 in. gasket, 1000 psi with 2000 lb.ft and 1000 lb ("Combined"),
// as typed in English and the same joint typed in SI.
#include <utility>
#include <vector>

#include "kit/units.h"
#include "kit/val.h"
#include "modules/clamp/clampcalc.h"

namespace clamptest {

using Typed = std::vector<std::pair<const char*, const char*>>;

// The golden joint as typed (tests/modules/clamp/hand/clamp_golden.py), after
// "Dims from hub ID (B)" and "Combined" are chosen.
inline const Typed kEnglishTyped{
    {"hubdo", "6.625"}, {"huba", "9.125"},  {"hubb", "5.625"},   {"hubn", "7.625"},  {"hubt", "1.25"},
    {"hubh", "1.5"},    {"hubhn", "0.75"},  {"hubca", "0.0625"}, {"hubmu", "5"},     {"hubphi", "20"},
    {"hubsa", "20000"}, {"hubso", "18800"}, {"clpbc", "7.25"},   {"clpcw", "3.5"},   {"clpci", "8.625"},
    {"clplh", "1.5"},   {"clplc", "0.5"},   {"clpct", "1.0"},    {"clpsa", "20000"}, {"clpso", "18800"},
    {"boltbd", "0.875"}, {"boltab", "0.419"}, {"boltsa", "25000"}, {"boltso", "25000"}, {"gaskod", "7.125"},
    {"gaskid", "6.0"},  {"gasky", "10000"}, {"gaskm", "3"},      {"gasktg", "0.125"}, {"prs", "1000"},
    {"mb", "2000"},     {"fa", "1000"}};

// The entry with g0, g1, g2 and La filled in as the window derives them (La
// unrounded, as the window hands it to the calculation).
inline clamp::ClampEntry goldenEntry(bool si) {
  using namespace kit::units;
  const double L = si ? kMmPerIn : 1.0;
  const double S = si ? 1.0 / kPsiPerMpa : 1.0;
  clamp::ClampEntry e;
  e.si = si;
  e.combined = true;
  e.hubdo = 6.625 * L, e.huba = 9.125 * L, e.hubb = 5.625 * L, e.hubn = 7.625 * L;
  e.hubt = 1.25 * L, e.hubh = 1.5 * L, e.hubhn = 0.75 * L, e.hubca = 0.0625 * L;
  e.hubmu = 5, e.hubphi = 20;
  e.hubsa = e.clpsa = 20000 * S;
  e.hubso = e.clpso = 18800 * S;
  e.boltsa = e.boltso = 25000 * S;
  e.clpbc = 7.25 * L, e.clpcw = 3.5 * L, e.clpci = 8.625 * L, e.clplh = 1.5 * L, e.clplc = 0.5 * L;
  e.clpct = 1.0 * L;
  e.boltbd = 0.875 * L, e.boltab = 0.419 * (si ? kMm2PerIn2 : 1.0), e.boltn = 2;
  e.gaskod = 7.125 * L, e.gaskid = 6.0 * L, e.gasky = 10000 * S, e.gaskm = 3, e.gasktg = 0.125 * L;
  e.prs = si ? 1000 / kPsiPerBar : 1000;
  e.mb = si ? 2000 * kInPerFt / kLbfInPerKnm : 2000;
  e.fa = si ? 1000 / kLbfPerKn : 1000;
  const clamp::Dims d = clamp::getdims({clamp::Basis::FromBore, e.hubdo, e.huba, e.hubb, e.hubn, 0, e.clpci,
                                        e.clplc, e.clpct, e.clplh, e.clpbc});
  e.hubg0 = kit::Val(d.hubg0), e.hubg1 = kit::Val(d.hubg1), e.hubg2 = kit::Val(d.hubg2);
  e.clpla = d.la.value_or(0);
  return e;
}

}  // namespace clamptest
