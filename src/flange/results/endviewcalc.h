#pragma once
// Scale quarter end view of a flange, seen along its axis: quarter arcs of
// the outside diameter, bore and hub ends, the bolts of one quarter with
// hexagon nuts, the bolt circle and centre lines, in twips of a 4245 x 4245
// picture, and the approximate clearances around a nut.
#include <vector>

#include "flange/results/sectionplotcalc.h"

namespace flange {

struct EndView {
  ScaleDrawing drawing;
  double s2 = 0;  // twips per inch; the outside radius is always 3250 twips
  bool boltsDrawn = false;
  std::vector<double> boltAngles;  // radians from the horizontal centre line, in drawing order
  // Clearances in inches: nut to nut, nut to outside diameter, nut to hub
  // (nut 1.85 db across corners); endviewcaptionscalc.h shows them.
  double nutToNut = 0, nutToOd = 0, nutToHub = 0;
};

EndView endView(const FlangeDrawingInput& in);

// The nut's clearance to the outside diameter, (A - C)/2 - 1.85 db/2, in the
// unit of A, C and db (the nut 1.85 db across corners); below 0 the nut
// stands out beyond the outside diameter.
double nutToOdClearance(double A, double C, double db);

}  // namespace flange
