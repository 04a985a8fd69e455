#pragma once
// ASME VIII Div 1 Appendix 2 flange factors in closed form: the shape factors
// T, U, Y, Z of K = A/B (Fig. 2-7.1) and the hub factors F, V, f of Table
// 2-7.1 (Figs. 2-7.2 to 2-7.6). The one place these equations live: the
// flange calculations and the factor graphs both call them.

namespace flange {

struct ShapeFactors {
  bool ok = false;  // false when K <= 1 (the equations divide by K - 1)
  double T = 0, U = 0, Y = 0, Z = 0;
};

// T, U, Y, Z for K = A/B; log10 K taken as ln K / ln 10.
ShapeFactors shapeFactors(double K);

// Table 2-7.1 coefficients for A = g1/g0 - 1 and C = 43.68 (h/h0)^4.
struct Table271 {
  double A = 0, C = 0;
  double c[38] = {};  // c[1] .. c[37]
  double e[7] = {};   // e[1] .. e[6]
};

enum class HubKind { Integral, Loose };

struct HubFactors {
  bool ok = false;  // false when a denominator of Table 2-7.1 is zero or a factor is not finite
  double F = 0, V = 0;
  double fRaw = 0;  // C36/(1 + A) before any lower limit
  double f = 1;     // integral: max(fRaw, 1); loose: 1
  Table271 table;
};

// Hub factors for g1/g0 and h/h0. Integral (weld neck): F, V, f of Table
// 2-7.1; loose (slip-on): FL, VL and f = 1.
HubFactors hubFactors(HubKind kind, double g1g0, double hh0);

}  // namespace flange
