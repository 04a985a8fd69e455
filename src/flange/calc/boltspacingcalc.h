#pragma once
// Bolt spacing check and the bolt spacing correction factor Bsc.

namespace flange {

// The pattern the spacings and Bsc are shown with.
inline constexpr const char* kSpacingPattern = " #0.###";

struct BoltSpacing {
  bool applied = false;  // the correction was asked for; nothing else is set otherwise
  double bsmax = 0;      // maximum recommended spacing 2a + 6t/(m + 0.5), display units
  double actual = 0;     // pi C / n, display units
  double limit = 0;      // 2a + t, display units
  double bsc = 1;        // sqrt(actual / (2a + t)) from inch values, never below 1
  // What the moments are multiplied by: Bsc unrounded when applied (its
  // caption shows three decimals), else 1.
  double multiplier = 1;
};

// kL: display length factor (1 English, 25.4 SI); a, t, C in inches.
BoltSpacing boltSpacing(bool applied, double kL, double a, double t, double m, double n, double C);

}  // namespace flange
