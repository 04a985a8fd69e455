#pragma once
// The seven total thermal expansion tables of ASME B31.3 Table C-1 (U.S.
// units): expansion between 70 F and T, in. per 100 ft, every 25 F from the
// lower bound to 50 F, 70 F = 0, then every 25 F from 100 F to the upper
// bound. The points are generated from data/thermal-expansion/.
#include <span>

namespace quickcalc {

enum class ExpTable { carbonsteel, cr5and9, austen, hichrome, chrome25, Nickel35, aluminium };

struct ExpPoint {
  int tempF;         // deg F
  double expansion;  // in. per 100 ft from 70 F
};

std::span<const ExpPoint> expansionPoints(ExpTable t);

// The bracket holding a lookup temperature: lower and upper temperature (deg F)
// and the expansions there (in. per 100 ft).
struct ExpBracket {
  bool found = false;
  double TL = 0, TU = 0, EL = 0, EH = 0;
};

// A bracket holds T when TL <= T < TU; the last one also holds its upper
// bound. An inner boundary belongs to the bracket above it. Outside the table
// (and below 70 F for 25Cr-20Ni) nothing is found.
ExpBracket findBracket(ExpTable t, double tempF);

// Linear interpolation in a bracket: EH - (EH - EL)(TU - T)/(TU - TL); EH when
// the bracket has no width.
double interpolate(const ExpBracket& b, double tempF);

}  // namespace quickcalc
