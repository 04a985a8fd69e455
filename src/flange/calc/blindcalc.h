#pragma once
// Matching blind flange thickness: ASME VIII Div 1 UG-34 (C = 0.3 with the
// gasket moment term; 0.25 for a full-face cover on the bolt circle) and
// PD 5500 flat end with a narrow-face gasket. Inches, psi, lbf.
#include <QString>

#include "flange/calc/asmeflangecalc.h"

namespace flange {

struct BlindInput {
  DesignCode code = DesignCode::AsmeDiv1;
  bool fullFace = false;
  double P = 0, C = 0, G = 0, hG = 0, W = 0, Wm1 = 0;  // from the mating flange
  double Samb = 0, Soper = 0;                           // allowable stresses of the blind
  double ca = 0;                                        // corrosion allowance, in.
  double E = 1;                                         // joint efficiency (ASME only)
};

struct BlindResult {
  QString refusal;  // the message when an input is not valid; no thickness then
  QString focus;    // the blind's cell the refusal is about ("Text1".."Text4"); "" for the mating flange's data
  double tAmb = 0, tOper = 0, tDesign = 0, tMin = 0;  // required thicknesses plus corrosion allowance
  bool hasMin = false;
};

BlindResult blindThickness(const BlindInput& in);

}  // namespace flange
