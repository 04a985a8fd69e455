#pragma once
// The eight equation pictures of the wall thickness window, drawn on a twips
// canvas so the window's picture boxes and the printed report share one
// drawing at true size.
#include "kit/canvas.h"

namespace wallthk {

enum class Equation { B311, B313, B314, B318, ElbowB313, ElbowB311, ChIXPlus, ChIXMinus };

// Picture size in twips (width, height) as the window lays the box out.
double equationWidth(Equation e);
double equationHeight(Equation e);

kit::CanvasDrawing equationDrawing(Equation e);

}  // namespace wallthk
