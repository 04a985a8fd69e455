#pragma once
// The drawings of the safety-valve module, one routine each for the window's
// picture boxes and the printed page: the four case sketches (force
// locations), the equation pictures of the forces and of the help window.
#include <QString>

#include "kit/canvas.h"

namespace psv {

// The force location sketch of a case (1 to 4), scaled into the canvas area.
void drawSketch(kit::Canvas& c, int caseNo);

// An equation picture by its unique control name (Imagef1met, Picf1si, ...)
// or by its key ("qa", "ac", "rupsi", "helpv", ...): the equation as text lines.
void drawEquation(kit::Canvas& c, const QString& name);
// The same equation as one line of text, as a screen reader says the picture.
QString equationText(const QString& name);

}  // namespace psv
