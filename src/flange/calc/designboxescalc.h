#pragma once
// Which boxes of the flange design window a flange design is made of. The
// window hides or locks a box its type, facing or code has no use for (a
// flat plate has no hub, a flat face no raised face, PD 5500 no cold
// modulus); such a box takes no part in any figure, drawing, weight,
// caption, page or data file of that design, whatever it still holds from
// an earlier one: it reads as what the design has in its place. Every
// reader of the boxes (calculation, scale drawings, weights, THL, reports,
// the data file) takes them through here.
#include <QString>

#include "flange/calc/asmeflangecalc.h"

namespace flange {

struct DesignChoice {
  FlangeType type = FlangeType::WeldNeck;
  Facing facing = Facing::RfFlat;
  DesignCode code = DesignCode::AsmeDiv1;
  static DesignChoice of(const FlangeInput& in) { return {in.type, in.facing, in.code}; }
};

// Whether the box (by its control name) is part of the design; boxes the
// design always has (A, B, C, t, bolting, loads, allowables) are.
bool boxTakesPart(const DesignChoice& d, const QString& box);

// What a box of the design reads as: its text where it takes part, else "0"
// (no hub, no parallel length, no raised face, no ring, no modulus).
QString designText(const DesignChoice& d, const QString& box, const QString& typed);

}  // namespace flange
