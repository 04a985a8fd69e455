#pragma once
// The span results as captions: the hidden holder window spanout (the size
// last calculated), the sloping line results panel Frame9 with its check
// labels, and the span chart's printed row cells.
#include <QStringList>

#include "kit/captionsheet.h"
#include "modules/spans/spancalc.h"

namespace spans {

inline constexpr const char* kSpanchart = "spanchart";
inline constexpr const char* kSpanout = "spanout";
inline constexpr const char* kWarning = "SLOPE SPANS MAY EXCEED MAX NORMAL SPAN !";

// spanout's labels for one size ("#.0000" weights and section, "#.0" limits).
void spanoutCaptions(kit::CaptionSheet& s, const Size& z);
// The results panel after a sloping line run that passed the minimum wall.
kit::CaptionSheet slopeCaptions(const Slope& r, bool si);
// The minimum wall caption alone, "#.000" in the window length unit.
QString minWallText(double mm, bool si);

// One printed chart row: OD and wall in the window length unit, then the
// spans pipe only, + insulation, + contents, all, each "#.000" + "  " + mark.
QStringList chartCells(const Size& z, double odMm, double wallMm, bool si);

}  // namespace spans
