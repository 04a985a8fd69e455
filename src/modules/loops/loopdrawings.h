#pragma once
// The four loop drawings and the axis symbol, drawn on a kit::Canvas so the
// input window, the results window and the printed report share them.
#include "modules/loops/loopsolvercalc.h"

namespace kit {
class Canvas;
}

namespace loops {

// The line between the anchors: the points numbered from anchor A, the legs
// named, the anchors, the close guide and the guiding notes of the loops.
void drawLoop(kit::Canvas& c, Shape shape);
// The axes X, Y and Z as the solver takes them (x from anchor A to anchor B).
void drawAxes(kit::Canvas& c);

}  // namespace loops
