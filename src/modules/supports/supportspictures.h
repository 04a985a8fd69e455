#pragma once
// The two sketches of the pipe support window, drawn in twips by one routine
// each for the picture box and the printed page: the trunnion on a straight
// pipe and on an elbow with its weld detail (Dp, Tp, Tr, Tt, Lw, Lt, FA, FL,
// FC), and the riser or stack support ring (Tp, C, T1, B, T2, Dp, A).
#include "kit/canvas.h"

namespace supports {

inline constexpr double kTrunnionWidth = 6105;  // twips
inline constexpr double kTrunnionHeight = 2865;
inline constexpr double kRiserWidth = 5655;
inline constexpr double kRiserHeight = 2820;

void drawTrunnion(kit::Canvas& c);
void drawRiser(kit::Canvas& c);

}  // namespace supports
