#pragma once
// The curve-fit coefficients of Tables 4.3.3 to 4.3.6 (NaN where not available).
namespace reducer {
// [table 4.3.3..4.3.6][set n = 1.00..2.00][moment, shear][C1..C11]
extern const double kCoefficients[4][5][2][11];
}  // namespace reducer
