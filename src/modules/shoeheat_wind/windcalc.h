#pragma once
// Wind pressure on a pipe (or on its insulation) to EN 1991-1-4 with the UK
// National Annex altitude factor. The roughness, turbulence and exposure
// factors are read off the code's figures by the engineer and entered; the
// directional, season and orography factors, the end effect factor and the
// external pressure factors are 1. SI: m, m/s, kg/m3, N/m2; b and k in mm.
#include <QString>

#include "kit/refusalreasons.h"

namespace shoeheat_wind {

// The reasons of the input check; the window names the field before them
// (kit::ownRefusal).
inline constexpr const char* kWindMissing = kit::reasons::kAboveZero;
inline constexpr const char* kWindNegative = kit::reasons::kZeroOrMore;
// EN 1991-1-4 Fig. 7.28 gives cf0 for Re from 1e5 to 1e7. Below it the
// flow is subcritical; above it the figure's expression is taken at the
// actual Re, with a note that Re lies beyond the figure.
inline constexpr double kReFigMin = 1e5;
inline constexpr double kReFigMax = 1e7;
// Below the figure the flow is subcritical: cf0 = 1.2, the figure's left end.
inline constexpr double kCf0Subcritical = 1.2;
inline constexpr const char* kWindReBelow = "Re below Fig. 7.28 (1e5 to 1e7): subcritical cf0 = 1.2 used.";
inline constexpr const char* kWindReAbove = "Re above Fig. 7.28 (1e5 to 1e7): its expression taken at this Re.";
inline constexpr const char* kWindOutOfRange = "Fatal Error - Input values give results out of range.";
// The smoothest curve of Fig. 7.28 is k/b = 1e-5: a smoother surface reads
// that curve (the roughness expression is not extrapolated below it).
inline constexpr double kKbFigMin = 1e-5;
inline constexpr const char* kWindKbBelow = "k/b below Fig. 7.28 (1e-5): k/b = 1e-5 used.";

// The fourteen inputs in the window's order of checking.
struct WindInput {
  double vbmap = 0;   // fundamental basic wind velocity vb,map (NA.1), m/s
  double A = 0;       // site altitude above sea level, m
  double z = 0;       // height of the pipe above ground, m
  double z0 = 0;      // terrain roughness length, m (checked and printed, not used)
  double zmin = 0;    // minimum height, m (checked and printed, not used)
  double km = 0;      // distance to shore, km (checked and printed, not used)
  double crz = 0;     // roughness factor cr(z) (NA.3)
  double Izflat = 0;  // turbulence intensity of flat terrain I(z)flat (NA.5)
  double kIT = 0;     // turbulence factor of town terrain kIT (NA.6)
  double rho = 0;     // air density, kg/m3
  double cez = 0;     // exposure factor ce(z) read from NA.7: the least ce used
  double b = 0;       // outside diameter of the pipe or its insulation, mm
  double nu = 0;      // kinematic viscosity of air, m2/s
  double k = 0;       // equivalent surface roughness (Table 7.13), mm
};

struct WindResult {
  QString fatal;  // empty when calculated
  QString focus;  // field to take the focus with the message (fatal is then its reason); may be empty
  double calt = 0;    // altitude factor
  double vb0 = 0;     // basic wind velocity before the directional and season factors, m/s
  double vb = 0;      // basic wind velocity, m/s
  double vm = 0;      // mean wind velocity, m/s
  double Iv = 0;      // turbulence intensity
  double qp = 0;      // peak velocity pressure of the mean wind, N/m2
  double qb = 0;      // basic velocity pressure, N/m2
  double ceCalc = 0;  // qp / qb
  double ce = 0;      // exposure factor used: the larger of ceCalc and ce(z)
  double qpze = 0;    // peak velocity pressure at ze, N/m2
  double vze = 0;     // peak velocity at ze, m/s
  double Re = 0;      // Reynolds number
  double F = 1;       // end effect and pressure factors
  double cf0 = 0;     // force coefficient of a cylinder without end flow
  QString reNote;     // kWindReBelow / kWindReAbove when Re lies outside Fig. 7.28, else empty
  QString kbNote;     // kWindKbBelow when k/b lies below the figure's smoothest curve, else empty
  double we = 0;      // wind pressure on the projected area, N/m2
};

struct WindCheck {
  QString message;  // empty when every input is usable; else the reason, with the field in focus
  QString focus;
  bool ok() const { return message.isEmpty(); }
};

// Every input must be greater than 0, tested in the window's field order,
// but for the altitude A and the distance to shore, which may be 0 (a plant
// at sea level, on the shore): c_alt = 1 + 0.001 A holds at A = 0.
WindCheck errorchecker(const WindInput& in);

// The chain from the altitude factor to the wind pressure, on inputs that
// passed the check. cf0 follows Fig. 7.28: its expression from Re = 1e5
// upward (above 1e7 with a note), 1.2 below it, with a note. Results that do
// not come out finite are refused.
WindResult windcalc(const WindInput& in);

// Execute: the check, then the chain.
WindResult execute(const WindInput& in);

}  // namespace shoeheat_wind
