#pragma once
// The bolt counts a flange is calculated and drawn with.
#include <cmath>

namespace flange {

// The most bolts a flange is calculated or drawn with; the input check asks
// for a whole number from 4 to this.
constexpr int kMaxBolts = 400;

// A whole bolt count from 4 to kMaxBolts (NaN and infinity are not).
inline bool boltCountSane(double n) { return n >= 4 && n <= kMaxBolts && n == std::floor(n); }

}  // namespace flange
