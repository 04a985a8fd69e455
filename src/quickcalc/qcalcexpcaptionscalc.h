#pragma once
// Captions of the thermal expansion window `qcalcexp` from a lookup result:
// the visible results, the expansion/contraction wording and the hidden
// working fields, with their display patterns.
#include "kit/captionsheet.h"
#include "quickcalc/qcalcexpcalc.h"

namespace quickcalc {

inline constexpr const char* kQcalcexp = "qcalcexp";

// The results after a completed lookup. English temperatures go into the
// hidden cdestemp/cbasetemp as typed, so the entry is needed too.
kit::CaptionSheet qcalcexpCaptions(const ExpEntry& e, const ExpResult& r);

// killresults: every result and working field back to its cleared text; the
// wording labels keep what they show.
kit::CaptionSheet qcalcexpClearedCaptions();

// The rate written into the jacketed pipe window: the mean coefficient.
QString qcalcexpJacketRate(const ExpResult& r);
// The skirt's net expansion: the strain (unrounded, not the digits linexp
// shows) times the skirt height as typed, " #0.00".
QString qcalcexpSkirtExpansion(double strain, const QString& heightText);

}  // namespace quickcalc
