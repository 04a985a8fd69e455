#pragma once
// The captions of the refractory lining window `Refractory`: the five result
// values of its results frame and the ten unit captions of its unit options.
#include "kit/captionsheet.h"
#include "modules/jacketed/refractorycalc.h"

namespace jacketed {

inline constexpr const char* kRefractoryWindow = "Refractory";

// A valid result: Label14 Ip and Label15 Ir "#.0000E+00" (entered length
// unit^4), Label21 Er and Label25 Eq "#.00000E+00" (psi times outfac: psi or
// MPa), Label28 Eq/Ep "#.00"; Frameresults and Commprint shown. A refused
// one: no value captions, Frameresults and Commprint hidden.
// A density outside ACI 318's: the note acinote under Er, said with the
// results (its densities in the unit system's unit).
kit::CaptionSheet refractoryCaptions(const RefractoryResult& r);

// Label7 to Label11 (inputs), Label16, Label17, Label19, Label22, Label26.
kit::CaptionSheet refractoryUnitCaptions(bool si);

}  // namespace jacketed
