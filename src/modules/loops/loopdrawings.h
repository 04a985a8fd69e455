#pragma once
// The four loop drawings and the axis symbol, drawn on a kit::Canvas so the
// input window, the results window and the printed report share them.
#include <array>
#include <vector>

#include "modules/loops/loopsolvercalc.h"

namespace kit {
class Canvas;
}

namespace loops {

// The line a drawing draws, anchor A to anchor B, in the drawing's model
// units along the solver's axes (x to anchor B, y out of the plane, z up):
// each leg in the direction the node model lays it.
std::vector<std::array<double, 3>> drawnLine(Shape shape);
// The line between the anchors: the points numbered from anchor A, the legs
// named, the anchors, the close guide and the guiding notes of the loops.
void drawLoop(kit::Canvas& c, Shape shape);
// The axes X, Y and Z as the solver takes them (x from anchor A to anchor B).
void drawAxes(kit::Canvas& c);

}  // namespace loops
