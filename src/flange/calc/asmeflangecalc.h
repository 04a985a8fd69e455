#pragma once
// ASME VIII Div 1 flange calculations: Appendix 2 narrow-face weld-neck,
// slip-on and flat-plate flanges (PD 5500 weld neck and slip-on through the
// same hub solver) and Appendix Y full-face flanges. Working units: inches,
// psi, lbf, lbf.in. The numbers only: flange/calc/flangecaptionscalc.h turns
// a result into the results windows' captions.
#include <QString>
#include <functional>

#include "flange/calc/boltcountcalc.h"
#include "flange/calc/boltspacingcalc.h"

namespace flange {

enum class FlangeType { WeldNeck, SlipOn, LapJoint, FlatPlate };
enum class Facing { RfFlat, RfSpiral, RingJoint, FlatFace, FullFace };
enum class DesignCode { AsmeDiv1, Pd5500, En13445, AsmeDiv2 };
enum class LoadCase { Pressure, PressureWeight, Combined };

constexpr double kPi = 3.141592654;

// Display factors: SI shows mm, MPa, N, N.mm, bar.
struct UnitFactors {
  double kL = 1, kS = 1, kF = 1, kM = 1, kP = 1;
  static UnitFactors of(bool si);
};

struct FlangeInput {
  bool si = false;  // display units
  FlangeType type = FlangeType::WeldNeck;
  Facing facing = Facing::RfFlat;
  DesignCode code = DesignCode::AsmeDiv1;
  LoadCase loadCase = LoadCase::Pressure;
  bool extInGasketLoad = false;  // external loads also in Hp and H
  bool boltSpacingCorrection = false;

  double A = 0, Bu = 0, C = 0, g0u = 0, g1u = 0, h = 0, t = 0;  // in.
  double FD = 0, c = 0, w = 0, Gr = 0, Go = 0, Gi = 0;         // in.
  double m = 0;                                                 // gasket factor
  double y = 0, Sa = 0, Sb = 0, Sfa = 0, Sfo = 0, P = 0;        // psi
  double Mext = 0;  // external moment, lbf.in, magnitude
  double Fext = 0;  // external axial force, lbf, tension positive
  double n = 0, ar = 0, db = 0, D = 0;  // bolts: count, root area in2, diameter, hole diameter
  double E = 0, Ec = 0, Eb = 0;         // flange hot, flange cold, bolt moduli, psi
};

// Builds the working input from the input window's cell values (already read
// with Val) and the case options. `cell` returns the number of a cell by name.
FlangeInput workingInput(const std::function<double(const char*)>& cell, FlangeInput options);

// A gasket contact (Table 2-5.2), in.: contact diameters, basic seating
// width b0, effective width b and the reaction diameter G.
struct GasketContact {
  double outer = 0, inner = 0, b0 = 0, b = 0, G = 0;
};
// Effective width b of a basic width b0: b0 up to 1/4 in., 0.5 sqrt(b0) above.
double effectiveGasketWidth(double b0);

// The equivalent pressure of the external loads on the gasket reaction
// diameter G (in.), psi: Pe = 16 M/(pi G^3) + 4 F/(pi G^2), M the moment's
// size in lbf.in, F in lbf, tension positive. Negative where a compression
// outweighs the moment.
double externalLoadPressure(double Mext, double Fext, double G);
// The design pressure of the load case, psi: P under "Pressure", else
// P + Pe, never below P. A compression relieves the end load of the
// pressure, but every load the flange carries (H, HD, HT, Wm1) grows with the
// design pressure: below P the flange would be held to less than its
// pressure alone asks.
double designPressure(LoadCase c, double P, double Pe);
// Flat gasket in contact from `outer` to `inner`: b0 = (outer - inner)/4.
GasketContact flatGasket(double outer, double inner);
// Ring joint of width w on the pitch diameter Gr: b0 = w/8, contact Gr +- w.
GasketContact ringJointGasket(double Gr, double w);

// Why a gasket and bolting have no calculation (a seating width b0 or a
// reaction diameter G not above zero, bolt allowables, count or root area
// zero, a bolt count that is no whole number up to kMaxBolts), as the text
// after "Fatal Error - "; empty when they have one.
QString gasketBoltingRefusal(const FlangeInput& in, double b0, double G);

// Moment arms hD, hG, hT of HD, HG and HT, in. (Div 1 Table 2-6; the same
// arms in Div 2 4.16): an integral hub whose small end stands R from the
// bolt circle, or a loose flange or ring (hD = (C - B)/2).
void momentArms(bool integral, double R, double g1, double B, double C, double G, double& hD, double& hG,
                double& hT);

// Every working value of one run: in., psi, lbf, lbf.in.
struct FlangeState {
  double B = 0, g0 = 0, g1 = 0, taper = 0, hubAngle = 0;  // hubAngle in degrees
  double Gc = 0, Gi = 0, b0 = 0, b = 0, G = 0, N = 0;
  double Pe = 0, Pd = 0, SL = 0;
  double Wm1 = 0, Wm2 = 0, Hp = 0, H = 0, Am1 = 0, Am2 = 0, Am = 0, Ab = 0, W = 0;
  double HD = 0, HG = 0, HT = 0, R = 0, hD = 0, hG = 0, hT = 0;
  double MD = 0, MG = 0, MT = 0, Mo = 0, Matm = 0;
  // hub solver
  double h0 = 0, hh0 = 0, K = 0, g1g0 = 0;
  double T = 0, U = 0, Y = 0, Z = 0, F = 0, V = 0, f = 1, fInit = 0;
  double e = 0, d = 0, alpha = 0, beta = 0, gamma = 0, delta = 0, lambda = 0;
  double J = 0, Jatm = 0, multiplier = 1, Cf = 1, kLarge = 1;
  double SHatm = 0, SRatm = 0, STatm = 0, SHop = 0, SRop = 0, STop = 0;
  double SHSRatm = 0, SHSTatm = 0, SHSRop = 0, SHSTop = 0;  // (SH + SR)/2, (SH + ST)/2
  double SBatm = 0, SBop = 0;                               // bolt stresses Wm2/Ab, Wm1/Ab
  // allowables: flange (after the PD 5500 large-bore factor), ring at bolt-up
  // and operating, hub 1.5 Sf, axial Sfo/2
  double Sfa = 0, Sfo = 0, allowAtm = 0, allowOp = 0, hubAllowAtm = 0, hubAllowOp = 0, axialAllow = 0;
  // Appendix Y
  double hC = 0, AR = 0, rB = 0, B1 = 0, Fdash = 0, betaY = 0, alphaY = 0;
  double JS = 0, JP = 0, MS = 0, EthetaB = 0, HC = 0, rE = 0, l = 0;
  double sigmaB = 0, sigmaI = 0, SRB = 0, SRC = 0, ST = 0, SH = 0, Scomb = 0;
  int category = 0;
};

// The stress the Appendix Y combined stress pairs with the hub stress.
enum class Governing { RadialC, RadialB, Tangential };

struct FlangeCalc {
  QString fatal;  // "Fatal Error - ..." when the input cannot be calculated: no results then
  FlangeState s;
  BoltSpacing spacing;         // with the bolt spacing correction
  bool chartLimits = false;    // K, g1/g0 or h/h0 outside the charts of Table 2-7.1
  bool rigidityHigh = false;   // a rigidity index above 1 (2-14)
  bool pressureHigh = false;   // Pe above P/2 with the external loads in the design pressure
  bool hubSlopeHigh = false;   // hub slope above 1 in 3
  bool hubAngleHigh = false;   // slip-on hub angle above 7 deg
  bool boltAreaShort = false;  // Ab < Am
  bool hasJ = false, hasJatm = false;
  Governing governing = Governing::RadialC;
  bool warning() const { return chartLimits || rigidityHigh || pressureHigh; }
};

// Weld neck or slip-on (by in.type), ASME VIII-1 or PD 5500.
FlangeCalc narrowFaceCalc(const FlangeInput& in);
FlangeCalc flatPlateCalc(const FlangeInput& in);  // ASME VIII-1
FlangeCalc fullFaceCalc(const FlangeInput& in);   // Appendix Y, category by in.type

// PD 5500 large-diameter factor on the flange allowables, Bmm the bore in mm.
double pd5500LargeDiameterFactor(double Bmm);

}  // namespace flange
