#!/usr/bin/env python3
"""The Z offset with anchor B moved either way, worked from the geometry
(loop_flexibility.py, set45_elbows.py), not from the program.

Anchor B moved along x, the run's own direction: the chain grows
(a + c) x 0.0012 = 9.7 mm towards B, so B moved +38 mm pulls the offset
(38 - 9.7 = 28.3 mm of stretch) and -38 mm pushes it (47.7 mm): the sign
is kinematics, taken as typed. Moved along y, out of the offset's plane,
+80 and -80 mm mirror each other: the same stresses by size.

Case: Metric, OD 219.1 x 8.18 mm, E 203000 MPa, Sc = Sh = 138 MPa, f 1.0,
expansion 0.0012, R 304.8 mm, a/b/c = 3.1/3/5 m (z_elbows.py).
"""
import vec as np
from loop_flexibility import moment_at, stress
from set45_elbows import points
from z_elbows import case, PSI_PER_MPA


def elbow_stresses(dB):
    legs, R, Z, ii, io, x = case(dB=dB)
    out = {}
    for elbow in (1, 2):
        for name, P, t, n in points(legs, R, elbow):
            M = moment_at(P, x)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)
            out[name] = stress(Mi, Mo, Mt, Z, ii, io) / PSI_PER_MPA
    return out


if __name__ == '__main__':
    # SA = 1.0 (1.25 x 138 + 0.25 x 138) = 207 MPa: B moved +38 mm passes,
    # -38 mm is over it at both elbows.
    for dB in ((38, 0, 0), (-38, 0, 0), (0, 80, 0), (0, -80, 0)):
        print('dB', dB)
        for k, v in elbow_stresses(dB).items():
            print('  %-10s %11.5f' % (k, v))
