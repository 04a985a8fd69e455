#!/usr/bin/env python3
"""Hand check of the Z offset's elbows (ASME B31.3 319.4.4, Fig. 319.4.4B),
worked from the geometry, not from the program.

The Z offset: leg 1 a along +x, leg 2 b along -z, leg 3 c along +x, anchors at
both ends.  Each elbow lies in the x-z plane, n = unit(t_in x t_out).  At a
point of an elbow the moment vector M (r x F_A - M_A, from the chord-model
flexibility solution of loop_flexibility.py) is resolved with its signs:
  in-plane      Mi = M . n
  torsion       Mt = M . t,  t = t_in at the start, unit(t_in + t_out) at the
                                middle, t_out at the end
  out-of-plane  Mo = M . (t x n)
S = sqrt(Sb^2 + 4 St^2), Sb = sqrt((ii Mi)^2 + (io Mo)^2) / Z, St = Mt / 2Z,
ii and io from Appendix D (0.9 / h^2/3, 0.75 / h^2/3, h = t R / r2^2), MPa to
3 decimals as the SI window shows them.

Beside it, the split of the middle's moment by sizes (phi from |My| and |Mx|,
Mp = hypot(Mx, Mz) at 45 degrees): it gives the bigger share to torsion
whatever the signs, and under an anchor moved sideways it reads low.

Case: Metric, OD 219.1 x 8.18 mm, E 203000 MPa, Sc = Sh = 138 MPa, f 1.0,
expansion 0.0012, R 304.8 mm, a/b/c = 3.1/3/5 m, anchor B moved 80 mm in y.
"""
import math
import vec as np
from loop_flexibility import solve, moment_at, stress, mid_split
from set45_elbows import points, pipe

PSI_PER_MPA = 145.038


def case(a=3.1, b=3.0, c=5.0, dB=(0, 80, 0)):
    D, t, R, Z, ii, io, Eh = pipe()
    legs = [(a, 0, 0), (0, 0, -b), (c, 0, 0)]
    x, _, _, _ = solve(legs, R, D, t, Eh, 1000 * 0.0012, dB=dB)
    return legs, R, Z, ii, io, x


def main():
    legs, R, Z, ii, io, x = case()
    print('ii %.4f io %.4f Z %.5f in3' % (ii, io, Z))
    print('%-8s %10s %10s %10s   %9s  %9s' % ('point', 'Mi', 'Mo', 'Mt', 'signed', 'by size'))
    for elbow in (1, 2):
        for name, P, t, n in points(legs, R, elbow):
            M = moment_at(P, x)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)
            S = stress(Mi, Mo, Mt, Z, ii, io) / PSI_PER_MPA
            line = '%-8s %10.1f %10.1f %10.1f  %9.3f' % (name, Mi, Mo, Mt, S)
            if name.endswith('mid'):
                Mo_old, Mt_old = mid_split(M[1], M[0], M[0], M[2])
                line += '  %9.3f' % (stress(M[1], Mo_old, Mt_old, Z, ii, io) / PSI_PER_MPA)
            print(line)


if __name__ == '__main__':
    main()
