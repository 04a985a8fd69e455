#pragma once
// The end view's clearance captions: nut to nut, nut to outside diameter and
// nut to hub, in in. or mm, written into the drawing's value labels.
#include "flange/results/endviewcalc.h"

namespace flange {

// A clearance in in. as the end view shows it, in in. or mm (" -0.8", " 12.25").
QString nutClearanceCaption(double inches, bool si);

// Fills boltspace, Boltdima and Boltg1 when the bolts are drawn.
void writeEndViewCaptions(EndView& v, bool si);

}  // namespace flange
