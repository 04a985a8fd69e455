#pragma once
// The flange result captions as a calculation produces them, on the caption
// sheet of the platform layer keyed by the results windows' names.
#include "kit/captionsheet.h"

namespace flange {

using kit::CaptionSheet;
using kit::kBlue;
using kit::kRed;

// The windows a flange calculation writes, by their defined names.
struct Win {
  static constexpr const char* Out1 = "asmeout1";      // results
  static constexpr const char* Out2 = "asmeout2";      // intermediate data
  static constexpr const char* Out3 = "asmeout3";      // Appendix Y data
  static constexpr const char* Warn = "nonmand";       // non-mandatory warning flags
  static constexpr const char* Blind = "blindflange";  // matching blind hand-over
  static constexpr const char* Check = "check";        // value display
};

}  // namespace flange
