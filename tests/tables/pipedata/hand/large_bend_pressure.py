#!/usr/bin/env python3
"""Hand check of a large user bend with pressure stiffening, ASME B31.3
Table D300 (welding elbow or pipe bend) and its note 5:
  h = T R / r2^2, k = 1.65 / h, ii = 0.9 / h^(2/3), io = 0.75 / h^(2/3),
  k divided by 1 + 6 (P/E)(r2/T)^(7/3)(R/r2)^(1/3),
  i divided by 1 + 3.25 (P/E)(r2/T)^(5/2)(R/r2)^(2/3).
Pipe 711.2 x 9.4 mm, R 1066.8 mm, E 200 GPa, 7.407407 bar G, and the same
pipe typed in English (28 x 0.3700787 in., R 42 in., E 29.0076 x 10^6 psi,
107.43555 psi), which must show the same three decimals."""


def bend(D, T, R, P, E):
    r2 = (D - T) / 2
    h = T * R / r2 ** 2
    k = 1.65 / h
    ii = 0.9 / h ** (2 / 3)
    io = 0.75 / h ** (2 / 3)
    xk = 1 + 6 * (P / E) * (r2 / T) ** (7 / 3) * (R / r2) ** (1 / 3)
    xi = 1 + 3.25 * (P / E) * (r2 / T) ** (5 / 2) * (R / r2) ** (2 / 3)
    return h, k, ii, io, k / xk, ii / xi, io / xi


# SI: MPa throughout (bar x 0.1, GPa x 1000).
print("SI  h %.3f k %.3f ii %.3f io %.3f | pressed k %.3f ii %.3f io %.3f"
      % bend(711.2, 9.4, 1066.8, 0.7407407, 200000))
print("ENG h %.3f k %.3f ii %.3f io %.3f | pressed k %.3f ii %.3f io %.3f"
      % bend(28, 0.3700787, 42, 107.43555, 29.0076e6))
# The fault: 29 read as GPa instead of 10^6 psi.
print("29 GPa: pressed ii %.3f io %.3f" % bend(711.2, 9.4, 1066.8, 0.7407407, 29000)[5:])
