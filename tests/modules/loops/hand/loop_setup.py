#!/usr/bin/env python3
"""Hand check of the loop set-up: ASME B31.3 Appendix D (h = t R / r2^2,
i_i = 0.9 / h^(2/3), i_o = 0.75 / h^(2/3)), section and weights per length,
the guide friction F = mu W L (against the growth), SA = f (1.25 Sc + 0.25 Sh)
(302.3.5 (1a)), and the guided run's growth pushing the loop ends."""
import math

PI = 3.1415927


def section(D, t, R, si):
    d = D - 2 * t
    if si:
        D, t, d, R = D / 25.4, t / 25.4, d / 25.4, R / 25.4
    A = PI / 4 * (D**2 - d**2)
    Af = PI / 4 * d**2
    I = PI / 64 * (D**4 - d**4)
    Z = I / (D / 2)
    if si:
        A *= 25.4**2
        Af *= 25.4**2
    h = R * t / ((D - t) / 2)**2
    return D, A, Af, I, Z, h, 0.9 / h**(2 / 3), 0.75 / h**(2 / 3)


def weights(D, A, Af, dens, ithk, cthk, si):
    pw, fw, iw, cw = dens
    Do = 25.4 * D if si else D
    per = 1e-6 if si else 1 / 144
    Di = Do + 2 * ithk
    Dc = Di + 2 * cthk
    return (pw * A * per, fw * Af * per,
            iw * PI / 4 * (Di**2 - Do**2) * per if ithk > 0 else 0,
            cw * PI / 4 * (Dc**2 - Di**2) * per if cthk > 0 else 0)


# English golden: 8.625 x 0.322 in, R 12 in, flat loop a 150, b 10, c 15, d 8 ft
D, A, Af, I, Z, h, si_, so_ = section(8.625, 0.322, 12, False)
print('english Z %.11f sifi %.4f sifo %.4f h %.6f A %.5f Af %.3f I %.4f' % (Z, si_, so_, h, A, Af, I))
w = weights(D, A, Af, (490, 62.4, 11, 169), 2, 0.04, False)
net = sum(w)
print('weights %.4f %.4f %.4f %.4f net %.4f' % (w + (net,)))
mu, eps = 0.3, 0.00186
L = 150 + 10 + 15 / 2
print('flat friction L %.1f F %.2f' % (L, -mu * net * L))  # on the net weight unrounded
print('SA %.0f' % (1.0 * (1.25 * 20000 + 0.25 * 20000)))
print('expguide %.2f expelbow %.2f dxa mm %.4f' % (150 * 12 * eps, 160 * 12 * eps, 25.4 * 150 * 12 * eps))
# pipe only, English, 490 / 62.4
w = weights(D, A, Af, (490, 62.4, 0, 0), 0, 0, False)
net_pf = w[0] + w[1]
print('pipe+fluid %.4f %.4f net %.2f' % (w[0], w[1], net_pf))

# SI: 219.1 x 8.18 mm, R 304.8 mm
D, A, Af, I, Z, h, si_, so_ = section(219.1, 8.18, 304.8, True)
print('SI A %.2f Af %.1f I %.4f Z %.4f h %.6f sifi %.4f sifo %.4f' % (A, Af, I, Z, h, si_, so_))
w = weights(D, A, Af, (7850, 1000, 140, 2700), 50, 1, True)
print('SI weights %.4f %.4f %.4f %.4f net %.4f' % (w + (sum(w),)))
print('SI flat friction %.3f' % (-(9.81 * 0.3 * sum(w) * 54)))
print('eng 6ell friction %.2f 45 L %.4f' % (-(0.3 * net_pf * 121), 110 + (6 + 8 / 0.7071) / 2))
print('SI SA %.2f ecin %.6f' % (1.0 * (1.25 * 137.9 + 0.25 * 137.9), 207000 * 145.038 / 1e6))
