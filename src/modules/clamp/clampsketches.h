#pragma once
// The line sketches of the clamp connector input window, drawn in twips: the
// joint's schematic, the hub and gasket, and the clamp with its lug. The
// dimension labels are controls over the pictures (clampconnin).
namespace kit {
class Canvas;
}

namespace clamp {

void drawSchematic(kit::Canvas& c);
void drawHubSketch(kit::Canvas& c);
// pi: the window's value; the two arcs of the clamp at load use it.
void drawClampSketch(kit::Canvas& c, double pi);

}  // namespace clamp
