#pragma once
// Background line sketches of the fittings and valve windows, drawn in twips
// on a canvas so that they can go on screen or on a printed page.
#include <vector>

namespace kit {
class Canvas;
}

namespace sketches {

void equalFittings(kit::Canvas& c);     // tee with cap, 45 and 90 degree elbows
void reducingFittings(kit::Canvas& c);  // reducer then reducing tee, outlet down
// The flange dimensions a sketch draws: a dimension the picked row lacks is
// left out, line and all.
struct FlangeShown {
  bool t = true, hub = true, rf = true;  // thickness, hub length, raised face height
  bool a = true, c = true, fd = true;    // outside, bolt circle and face diameters
};
void weldNeckFlange(kit::Canvas& c, const FlangeShown& shown = {});  // half section with dimension lines
void slipOnFlange(kit::Canvas& c, const FlangeShown& shown = {});
void equalCompound(kit::Canvas& c);     // six small assemblies
void reducingCompound(kit::Canvas& c);  // four assemblies, trunnion leg

// The ends of one valve drawn: its face-to-face (flanged) dimension, its
// end-to-end (welding end) dimension, or both. With both, the flanged end is
// drawn on the left and the welding end on the right, each named under its
// dimension caption (flanged left of the centre, welding end right of it).
enum class Ends { Flanged, Welding, Both };
// Valve sketches by frame name ("gate", "plug", ...), in a frame of the given
// size; `ends` gives each valve of the frame in drawing order.
void valve(kit::Canvas& c, const char* frame, double widthTwips, double heightTwips, const std::vector<Ends>& ends);
// The names drawn under the valves of such a frame, in drawing order
// ("Solid Wedge / Double Disc", "Conduit", ...).
std::vector<const char*> valveNames(const char* frame);
// Where valve i of n stands in such a frame: its cell's left, top, width, height.
struct Cell {
  double left, top, width, height;
};
Cell valveCell(int i, int n, double widthTwips, double heightTwips);
// The dimension line under a straight-through valve of that cell (y, twips).
double valveDimensionY(const Cell& cell);

}  // namespace sketches
