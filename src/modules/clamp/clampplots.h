#pragma once
// The clamp connector's drawings on the kit canvas: the three scaled drawings
// of the results window from their geometry (clampplotscalc.h), and the two
// fixed key diagrams of the printed output window, which the report prints
// at true size. One routine per picture serves the screen and the page.
#include "modules/clamp/clampplotscalc.h"

namespace kit {
class Canvas;
}

namespace clamp {

// The key diagrams' sizes, twips.
inline constexpr double kHubKeyWidth = 3255, kHubKeyHeight = 2415;
inline constexpr double kClampKeyWidth = 3495, kClampKeyHeight = 5175;

void drawSectionPlot(kit::Canvas& c, const SectionPlot& p);
void drawEndView(kit::Canvas& c, const EndView& v);
void drawLugDetail(kit::Canvas& c, const LugDetail& g);

// The hub: half section from the weld end to the face with h, hn, T, the
// angles, g0, g1, g2 and the diameters N, B, C, A from a broken axis.
void drawHubKey(kit::Canvas& c);
// The clamp: quarter end view with lug and bolt (Bc, La, Lh, Ci/2, A-A, eb,
// neutral axis) above its cross-section "Section A-A" (C, X, Cg, Cw, Ci, lc, Ct).
void drawClampKey(kit::Canvas& c);

}  // namespace clamp
