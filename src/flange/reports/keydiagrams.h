#pragma once
// The key diagrams of the flange types: a half section of the flange with
// the symbols of its dimensions, drawn to fill whatever area the canvas has
// (the picture boxes of the printed-output window and the printed page).
#include "flange/reports/reportdispatch.h"

namespace kit {
class Canvas;
}

namespace flange {

void drawKeyDiagram(kit::Canvas& c, KeyDiagram d);

// The matching blind flange in section across its diameter, gasket face
// down, with the facing of the mating flange: bolt circle C, gasket
// reaction diameter G and thickness t marked.
enum class BlindFacing { FlatFace, RaisedFace, RingJoint };
void drawBlindFacing(kit::Canvas& c, BlindFacing f);

// Size of the printed key diagram, twips.
constexpr double kKeyDiagramWidth = 2415;
constexpr double kKeyDiagramHeight = 2055;

}  // namespace flange
