#!/usr/bin/env python3
"""The flat loop with an anchor moved across its plane (ASME B31.3 319.4.4,
Fig. 319.4.4B), worked from the geometry, not from the program.

The flat loop lies in the x-z plane: leg 1 b along +x, leg 2 c along -z, leg
3 2d along +x, leg 4 c along +z, leg 5 b along +x.  Its own growth and the
guided run's push (anchor A +60 mm, anchor B -60 mm along x) bend it in its
plane only: the moment at every point is My.  Anchor B moved 250 mm along y
(the developer view's end displacements) bends it out of its plane as well:
Mx and Mz, which at an elbow are out-of-plane bending and torsion and on
straight pipe bending and torsion, all of which enter the stress.

At an elbow point M is resolved with its signs on the elbow's axes (n the
plane's normal, t the centre line there, as set45_elbows.py); on straight
pipe along x, Mi = My, Mo = Mz, Mt = Mx.  Beside it, the in-plane moment
alone (Mi = My, Mo = Mt = 0), which leaves the out-of-plane parts out.

Case: Metric, OD 219.1 x 8.18 mm, E 203000 MPa, Sc = Sh = 138 MPa, f 1.0
(SA 207 MPa), expansion 0.0012, R 304.8 mm, a/b/c/d = 50/3/5/4 m, friction 0.
"""
import vec as np
from loop_flexibility import solve, moment_at, stress
from set45_elbows import points, pipe

PSI_PER_MPA = 145.038
LEGS = [(3.0, 0, 0), (0, 0, -5.0), (8.0, 0, 0), (0, 0, 5.0), (3.0, 0, 0)]
GUIDED = 60.0  # mm, the guided run a 50 m x 0.0012 pushing each end in
CAPTIONS = {1: 'b1', 2: 'b2', 3: 'b5', 4: 'b6'}


def table(dB):
    D, t, R, Z, ii, io, Eh = pipe()
    x, _, _, _ = solve(LEGS, R, D, t, Eh, 1000 * 0.0012, dA=(GUIDED, 0, 0), dB=dB)
    k = 1000 / 25.4
    rows = []

    def add(name, P, S, in_plane):
        rows.append((name, S / PSI_PER_MPA, in_plane / PSI_PER_MPA))

    for elbow in (1, 2, 3, 4):
        for name, P, tang, n in points(LEGS, R, elbow):
            M = moment_at(P, x)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(tang, n)), np.dot(M, tang)
            add(CAPTIONS[elbow] + name[2:], P, stress(Mi, Mo, Mt, Z, ii, io), stress(M[1], 0, 0, Z, ii, io))
        if elbow == 2:
            M = moment_at((k * (3 + 4), 0, -k * 5), x)
            add('mids', None, stress(M[1], M[2], M[0], Z), stress(M[1], 0, 0, Z))
    M = moment_at((k * 14, 0, 0), x)
    add('strB', None, stress(M[1], M[2], M[0], Z), stress(M[1], 0, 0, Z))
    return x, rows


def main():
    for dB in ((-GUIDED, 0, 0), (-GUIDED, 250, 0)):
        x, rows = table(dB)
        print('anchor B moved %s mm: end A Mx %.2f My %.2f Mz %.2f ft.lbf, Fx %.3f Fy %.3f Fz %.3f lbf'
              % ((dB,) + tuple(x)))
        print('%-8s %10s %10s' % ('point', 'vector', 'My alone'))
        for name, S, in_plane in rows:
            print('%-8s %10.3f %10.3f' % (name, S, in_plane))


if __name__ == '__main__':
    main()
