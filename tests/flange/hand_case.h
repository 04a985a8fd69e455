/*
 * Turns a worked case into a FlangeInput, then picks the ASME calculation from the facing first
 * and the flange type second.
 */
#pragma once
// Builds the calculation input of a worked case (flange_hand_expected.h).
#include <QString>
#include <cstring>

#include "flange/calc/flangecaptionscalc.h"
#include "flange_hand_expected.h"

namespace hand {

inline flange::FlangeInput inputOf(const Case& k) {
  using namespace flange;
  FlangeInput o;
  o.si = k.si;
  o.type = std::strcmp(k.type, "wn") == 0   ? FlangeType::WeldNeck
           : std::strcmp(k.type, "so") == 0 ? FlangeType::SlipOn
                                            : FlangeType::FlatPlate;
  // The full-face flag outranks the type; without it a flat plate gets FlatFace, and a weld neck
  // or slip-on gets RfFlat.
  o.facing = k.fullFace ? Facing::FullFace : o.type == FlangeType::FlatPlate ? Facing::FlatFace : Facing::RfFlat;
  o.loadCase = k.load == 'p' ? LoadCase::Pressure : k.load == 'c' ? LoadCase::Combined : LoadCase::PressureWeight;
  o.extInGasketLoad = k.ext;
  o.boltSpacingCorrection = k.spacingCorrection;
  return workingInput(
      [&](const char* name) {
        for (const Cell& c : k.cells)
          if (std::strcmp(c.name, name) == 0) return c.value;
        // A cell the case does not list reads as 0; of two cells with one name, the first counts.
        return 0.0;
      },
      o);
}

inline flange::FlangeResult run(const Case& k) {
  const flange::FlangeInput in = inputOf(k);
  // Tested before the type, so a flat plate with fullFace set runs calcasmefullf, not
  // calcasmeflat.
  if (in.facing == flange::Facing::FullFace) return flange::calcasmefullf(in);
  switch (in.type) {
    case flange::FlangeType::WeldNeck: return flange::calcasmewnrf(in);
    case flange::FlangeType::SlipOn: return flange::calcasmesorf(in);
    default: return flange::calcasmeflat(in);
  }
}

inline const char* winOf(char w) {
  return w == '1' ? flange::Win::Out1 : w == '2' ? flange::Win::Out2 : flange::Win::Out3;
}

inline const Case& byName(const char* name) {
  // Static, so the list is built once and the returned references stay valid between calls.
  static const std::vector<Case> all = cases();
  for (const Case& c : all)
    if (std::strcmp(c.name, name) == 0) return c;
  // An unmatched name yields the first case, which requires cases() to return at least one.
  return all.front();
}

}  // namespace hand
