#pragma once
// Window side of the scale drawings: painting the computed primitives through
// the twips canvas (the same routine serves the picture box and the printed
// page), the picture boxes with their captions, and reading the flange from
// the design window.
#include <optional>

#include "flange/results/endviewcalc.h"
#include "flange/results/sectionplotcalc.h"
#include "kit/canvas.h"

class QWidget;
namespace kit {
class PictureBox;
}

namespace flange {

// The drawn picture (black strokes); with `overlays` also the shapes and the
// grey dotted bolt axis that the window lays over it.
void paintScaleDrawing(kit::Canvas& c, const ScaleDrawing& d, bool overlays);

// A picture box `name` (outpic1 or outpic2) at its design place (twips) in
// `parent`, sized to the drawing, painting it and carrying its captions as
// labels named as in the drawing (Label4, dimG, scalename, boltspace ...).
// Calling it again on the same parent updates the box.
kit::PictureBox* showScaleDrawing(QWidget* parent, const QString& name, double leftTwips, double topTwips,
                                  const ScaleDrawing& d);

// The flange as the loaded design window Flangeinput1 holds it (cells and
// case options by control name); nothing when the window is not loaded.
std::optional<FlangeDrawingInput> drawingInputFromFlangeinput1();

// The results window's two drawings, as its load draws them: the section in
// outpic1 (240, 3600) and the quarter end view in outpic2 (5040, 3600) of
// `asmeout1`, and the stud length and weights into asmeout2 Label115 to
// Label117 when that window can be loaded. Returns what was drawn, for the
// printed page.
struct ScaleDrawings {
  FlangeDrawingInput input;
  SectionPlot section;
  EndView end;
};
ScaleDrawings drawScalePlots(QWidget* asmeout1, const FlangeDrawingInput& in);

}  // namespace flange
