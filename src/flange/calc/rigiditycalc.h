#pragma once
// Flange rigidity index, ASME VIII Div 1 Appendix 2-14. J <= 1 is the
// recommended limit; above it leakage may be expected.

namespace flange {

// Flexibility factors of 2-14: integral flanges (and optional flanges
// calculated as integral) 0.3, loose flanges 0.2.
constexpr double kRigidityIntegral = 0.3;
constexpr double kRigidityLoose = 0.2;

// Integral and loose flanges with hubs: J = 52.14 V M / (lambda E g0^2 K h0),
// V the integral V or the loose VL. Units: lbf.in, psi, in.
double rigidityHub(double V, double M, double lambda, double E, double g0, double h0, double kFactor);

// Loose flanges without hub: J = 109.4 M / (E t^3 KL ln K), natural log.
double rigidityFlat(double M, double E, double t, double K);

}  // namespace flange
