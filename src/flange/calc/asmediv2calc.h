#pragma once
// Bolted flanges to ASME VIII Div 2 section 4.16: integral (weld neck) and
// loose (slip-on) flanges with hubs, and loose rings without hub (lap joint,
// flat plate), with the curve-fitted flange stress factors of Tables 4.16.4
// and 4.16.5. Working units: inches, psi, lbf, lbf.in. The numbers only:
// flange/calc/asmediv2captionscalc.h turns a result into captions.
#include <QString>

#include "flange/calc/asmeflangecalc.h"
#include "flange/calc/boltspacingcalc.h"

namespace flange {

// Every working value of one Div 2 run: in., psi, lbf, lbf.in. Values a case
// does not compute stay 0 (a ring without hub has no h0, Xg, Xh, T, U, Z, F,
// V, f, e, d, L and no hub or radial stress).
struct Div2State {
  double B = 0, g0 = 0, g1 = 0, c = 0;  // corroded bore and hub, corrosion used
  double b0 = 0, b = 0, G = 0;          // gasket seating widths and reaction diameter
  double FA = 0, ME = 0;                // external axial force (tension, >= 0) and moment
  double Hp = 0, H = 0, Wo = 0, Wgs = 0, Amo = 0, Amg = 0, Am = 0, Ab = 0, Wg = 0;
  double HD = 0, HT = 0, HG = 0, hD = 0, hG = 0, hT = 0, MD = 0, MT = 0, MG = 0;
  double K = 0, h0 = 0, Xg = 0, Xh = 0, T = 0, U = 0, Y = 0, Z = 0;
  double F = 0, V = 0, f = 0, fFit = 0;  // fFit: the integral f fit before its floor of 1
  double e = 0, d = 0, L = 0, I = 0, Ip = 0;
  double Moe = 0, Mo = 0, Mg = 0;
  double KR = 0, J = 0, Jg = 0, Bsc = 1;
  double SHg = 0, SRg = 0, STg = 0, SHRg = 0, SHTg = 0;  // gasket seating (bolt-up)
  double SHo = 0, SRo = 0, STo = 0, SHRo = 0, SHTo = 0;  // operating (design)
  double Sbgact = 0, Sboact = 0, Sax = 0;                // bolt stresses; weld-neck axial pressure stress
};

struct Div2Calc {
  QString fatal;  // "Fatal Error - ..." when the input cannot be calculated: no results then
  Div2State s;
  BoltSpacing spacing;
  bool hub = false;            // a flange with hub (weld neck or slip-on): the shape factors are computed
  bool xhLimit = false;        // Xh outside 0.1 to 2, the range of the curve fits
  bool rigidityHigh = false;   // J or Jg above 1
  bool boltAreaShort = false;  // Ab < Am
  bool warning() const { return xhLimit || rigidityHigh; }
};

// Integral flange factors of Table 4.16.4 for Xg = g1/g0 and Xh = h/h0; f
// is the fit, not yet floored at 1.
struct Div2HubFits {
  double F = 0, V = 0, f = 1;
};
Div2HubFits div2IntegralFits(double Xg, double Xh);
// Loose flange factors of Table 4.16.5 (f = 1).
Div2HubFits div2LooseFits(double Xg, double Xh);

// The whole calculation of one flange case (type and facing from in).
Div2Calc asmeDiv2Calc(const FlangeInput& in);

}  // namespace flange
