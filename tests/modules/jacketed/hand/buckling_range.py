#!/usr/bin/env python3
"""Hand check of the range of the jacketed pipe's buckling lengths.

Jacket and core joined at the run's ends share one length: the lock-in force
F = (ej - ec) (EA)j (EA)c / ((EA)j + (EA)c), e = alpha (T - Tambient).
Euler, pinned ends: L = pi sqrt(E I / F). Euler's column holds while the
compressive stress F / A stays under the proportional limit, taken as half
the yield (the Johnson parabola sigma_cr = Sy - (Sy / (2 pi))^2 (L/r)^2 / E
meets Euler's at Sy / 2): the length holds only for a yield of at least
2 F / A. With a yield Sy the inelastic (Johnson) length is
L = 2 pi r sqrt(E (Sy - sigma)) / Sy, for sigma < Sy.
Prints the lengths (m, 3 decimals) and the least yield (N/mm2, 1 decimal).
"""
import math

PI = 3.1415927  # pi as the module takes it


def ring(D, d):
    return PI / 4 * (D * D - d * d)


def inertia(D, d):
    return PI / 64 * (D ** 4 - d ** 4)


def case(Dj, tj, Dc, tc, E, alpha, Tj, Tc, Ta, Sy=None):
    Aj, Ac = ring(Dj, Dj - 2 * tj), ring(Dc, Dc - 2 * tc)
    Ij, Ic = inertia(Dj, Dj - 2 * tj), inertia(Dc, Dc - 2 * tc)
    F = (alpha * (Tj - Ta) - alpha * (Tc - Ta)) * Aj * Ac * E * E / (Aj * E + Ac * E)
    # F > 0: the jacket is compressed.
    A, I, who = (Aj, Ij, "jacket") if F > 0 else (Ac, Ic, "core")
    sigma = abs(F) / A
    L = math.sqrt(PI * PI * E * I / abs(F)) / 1000
    out = "%s sigma %.1f L %.3f m least yield %.1f" % (who, sigma, L, 2 * sigma)
    if Sy is not None and sigma < Sy:
        r = math.sqrt(I / A)
        out += "; Johnson with Sy %g: %.2f m" % (Sy, 2 * math.pi * r * math.sqrt(E * (Sy - sigma)) / Sy / 1000)
    elif Sy is not None:
        out += "; yields first (Sy %g)" % Sy
    return out


if __name__ == "__main__":
    for Tj in (250, 300):
        print("jacket 323.9x9.53 core 219.1x8.18 Tj %d Tc 60:" % Tj,
              case(323.9, 9.53, 219.1, 8.18, 200000, 1.2e-5, Tj, 60, 20, Sy=196))
    # The core the hotter: the core is compressed.
    print("jacket 323.9x9.53 core 219.1x8.18 Tj 60 Tc 250:",
          case(323.9, 9.53, 219.1, 8.18, 200000, 1.2e-5, 60, 250, 20))
