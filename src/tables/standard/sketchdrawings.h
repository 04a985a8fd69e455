#pragma once
// Background line sketches of the fittings and valve windows, drawn in twips
// on a canvas so that they can go on screen or on a printed page.
namespace kit {
class Canvas;
}

namespace sketches {

void equalFittings(kit::Canvas& c);     // tee with cap, 45 and 90 degree elbows
void reducingFittings(kit::Canvas& c);  // reducer then reducing tee, outlet down
void weldNeckFlange(kit::Canvas& c);    // half section with dimension lines
void slipOnFlange(kit::Canvas& c);
void equalCompound(kit::Canvas& c);     // six small assemblies
void reducingCompound(kit::Canvas& c);  // four assemblies, trunnion leg

// Valve sketches by frame name ("gate", "plug", ...), in a frame of the given size.
void valve(kit::Canvas& c, const char* frame, double widthTwips, double heightTwips);
// Where valve i of n stands in such a frame: its cell's left, top, width, height.
struct Cell {
  double left, top, width, height;
};
Cell valveCell(int i, int n, double widthTwips, double heightTwips);
// The dimension line under a straight-through valve of that cell (y, twips).
double valveDimensionY(const Cell& cell);

}  // namespace sketches
