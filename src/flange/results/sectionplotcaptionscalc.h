#pragma once
// The intermediate data window's captions of the scale section: the stud
// length (in. or mm) and the flange and bolt-set weights (lbf or N).
#include "flange/results/sectionplotcalc.h"
#include "kit/captionsheet.h"

namespace flange {

// asmeout2 Label115 (stud length), Label116 (flange weight), Label117 (bolt sets).
kit::CaptionSheet sectionPlotCaptions(const SectionPlot& p, bool si);

}  // namespace flange
