#pragma once
// The captions of one loop solver run: the developer view `loopin2` (walk
// display, end loads "#.00", node stresses, the register grid " #.0000") and
// the loop result captions of `Loopin3` (end loads "#.0", the stress of every
// point of the chord model's table in " #." or " #.000", blue within SA and
// red above, the verdict and governing stress of the true arcs, the notes).
#include "kit/captionsheet.h"
#include "modules/loops/loopsolvercalc.h"

namespace loops {

inline constexpr const char* kLoopin2 = "loopin2";
inline constexpr const char* kLoopin3 = "Loopin3";

// The overstress note's colour before any point exceeds SA: the system's
// button-text colour (black).
inline constexpr int kButtonText = kit::kBlack;

// What a run says of a chord model with no solution (its flexibility matrix
// singular to the digits shown), in the notes of the results window and page.
inline constexpr const char* kNoChordSolution =
    "The chord model has no solution without straight pipe (its chords lie on one line, rigid along it): "
    "its table is empty; the verdict and the end loads are the true arcs'.";
// The developer view's words on whose its outputs are.
inline constexpr const char* kOutModel = "Forces and moments: true arcs.  Stresses and registers: chord model.";
// (the registers then as its elimination left them).
inline constexpr const char* kOutModelNoChord =
    "Forces and moments: true arcs.  Chord model: no solution without straight pipe.";

// The width of a stress cell of Loopin3's table (twips).
inline constexpr double kStressCellTwips = 1300;

// The stress pattern of the display units, with `more` decimals where a
// stress must show itself over SA.
QString stressCaption(double S, bool si, int more = 0);

// The name of row `row` (0 for Labela .. 8 for Labeli) of the results
// table for a shape, null where the shape has no such row.
const char* rowName(Shape shape, int row);
// "Node 2 Start": where a point of the stress pass stands in the table.
QString pointName(Shape shape, const char* caption);
// Where the true arcs' governing stress stands: a point of the table, or
// "Node 2, 84 % along its elbow" between an elbow's start, middle and end
// (`at` its start caption, `along` the fraction of its arc, -1 at a point
// that is no elbow's).
QString arcPlaceName(Shape shape, const char* at, double along);

// Every caption a solved run writes on both windows. r must be solved
// (r.fatal empty).
kit::CaptionSheet solverCaptions(const SolverResult& r, bool si);

}  // namespace loops
