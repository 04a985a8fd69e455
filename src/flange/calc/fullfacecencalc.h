#pragma once
// Full-face flanges to PD 5500 3.8 (calc5500fullf) and EN 13445-3
// (calccenfullf): a soft gasket over the whole face (the gasket reaches
// beyond the bolt circle) or metal-to-metal contact at the outer edge (the
// gasket inside the bolt circle). The flange moment MR about the bolt circle
// is balanced by the edge reaction HR; the flange thickness is checked
// against tp = sqrt(6 MR / (Sfo (pi C - n dh))) and the bolt spacing against
// the code's limit. Working units: in., psi, lbf, lbf.in.
#include "flange/calc/flangecaptionscalc.h"

namespace flange {

struct FullFaceState {
  bool metal = false;  // metal-to-metal contact (gasket outside diameter <= C)
  double B = 0, g0 = 0, g1 = 0, hubAngle = 0, kf = 1, Sfg = 0, Sfo = 0;
  double b0 = 0, b = 0;          // metal contact: gasket widths, in.
  double Gin = 0, Gout = 0;      // gasket model: contact band, in.
  double b0d = 0, bdMm = 0;      // gasket model: b0' in., b' mm
  double G = 0, Pe = 0, Pd = 0;  // in., psi
  double H = 0, HD = 0, HT = 0, HG = 0;  // at the gasket-load pressure, lbf
  double hD = 0, hT = 0, hG = 0, MD = 0, MT = 0, MG = 0, MR = 0;
  double hR = 0, HR = 0;
  double Wo = 0, Wgs = 0, Amo = 0, Amg = 0, Am = 0, Ab = 0;
  double tp = 0;     // in.
  double pitch = 0;  // in.: arc (PD 5500) or chord (EN 13445-3)
  double ts = 0;     // PD 5500: thickness required by the bolt spacing, in.
  double smax = 0;   // EN 13445-3: maximum bolt spacing, in the display length unit
};

struct FullFaceCalc {
  QString fatal;  // "Fatal Error - ..." when the input cannot be calculated
  FullFaceState s;
  bool pressureHigh = false;  // Pe above P/2 under a load case with external loads
  bool hubSlopeHigh = false;  // hub angle above 18.43 degrees
  bool boltAreaShort = false;
};

// The numbers of one run; in.code chooses PD 5500 or EN 13445-3.
FullFaceCalc fullFaceCenCalc(const FlangeInput& in);

FlangeResult calc5500fullf(const FlangeInput& in);
FlangeResult calccenfullf(const FlangeInput& in);

}  // namespace flange
