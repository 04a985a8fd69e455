#pragma once
// Bolt spacing check and the bolt spacing correction factor Bsc.
#include "flange/calc/flangecaptionscalc.h"

namespace flange {

struct BoltSpacing {
  double bsmax = 0;   // maximum recommended spacing 2a + 6t/(m + 0.5), display units
  double actual = 0;  // pi C / n, display units
  double limit = 0;   // 2a + t, display units
  double bsc = 1;     // sqrt(actual / (2a + t)) from inch values, never below 1
  bool adequate = false;  // decided on the captions as shown (three decimals), strict
};

// kL: display length factor (1 English, 25.4 SI); a, t, C in inches.
BoltSpacing boltSpacing(double kL, double a, double t, double m, double n, double C);

// The bolt spacing group of the intermediate data window and the spacing
// status of the results window; with the correction not applied only hides
// the group. Returns the moment multiplier the callers use: the Bsc caption
// read back (three decimals) when applied, else 1.
double writeBoltSpacing(CaptionSheet& s, bool applied, bool si, double a, double t, double m, double n,
                        double C, bool& failed);

// Hides the eleven labels of the bolt spacing group.
void hideBoltSpacingGroup(CaptionSheet& s);

}  // namespace flange
