#!/usr/bin/env python3
"""Hand check of the 45 degree set-over loop's elbows 1, 2, 5 and 6 (ASME
B31.3 319.4.4, Fig. 319.4.4B), worked from the geometry, not from the program.

Each elbow lies in the plane of its two legs.  At a point of the elbow the
moment vector M (r x F_A - M_A, from the chord-model flexibility solution of
loop_flexibility.py) is resolved with its signs into the elbow's own axes:
  in-plane      Mi = M . n,        n = unit(t_in x t_out), the plane's normal
  torsion       Mt = M . t,        t = the centre line at the point
  out-of-plane  Mo = M . (t x n)
with t = t_in at the start, the bisector unit(t_in + t_out) at the middle and
t_out at the end.  S = sqrt((ii Mi)^2 + (io Mo)^2) / Z combined with the
torsion as sqrt(Sb^2 + 4 St^2), St = Mt / 2Z (319.4.4), ii and io from
Appendix D (0.9 / h^2/3, 0.75 / h^2/3, h = t R / r2^2), unrounded.
The points lie on the true arcs: tangent points R tan(a/2) from the corner,
the middle R (1/cos(a/2) - 1) from the corner towards the bend's centre.

For comparison the resolution by the sizes of My and Mz alone (the angle
split) is printed beside it: it swaps out-of-plane bending and torsion at
elbows 2 and 5 whenever My and Mz share a sign.

Case: Metric, OD 219.1 x 8.18 mm, E 203000 MPa, Sc = Sh = 138 MPa, f 1.0,
expansion 0.0012, R 304.8 mm, a/b/c/d/e = 50/3/5/4/2.5 m.
"""
import math
import vec as np
from loop_flexibility import solve, section, moment_at, stress, PI

MM = 25.4
PSI_PER_MPA = 145.038


def unit(v):
    return v / np.linalg.norm(v)


def pipe():
    """The case's pipe in inches: D, t, R, Z, the Appendix D SIFs ii and io
    unrounded (at least 1) and Eh in 10^6 psi."""
    D, t, R = 219.1 / MM, 8.18 / MM, 304.8 / MM
    I, Z = section(D, t)
    h = R * t / ((D - t) / 2) ** 2
    ii = max(0.9 / h ** (2 / 3), 1.0)
    io = max(0.75 / h ** (2 / 3), 1.0)
    Eh = 203000 * PSI_PER_MPA / 1e6
    return D, t, R, Z, ii, io, Eh


def setup():
    D, t, R, Z, ii, io, Eh = pipe()
    eps = 0.0012
    dA = 50 * 1000 * eps                   # guided run a pushes end A in, mm
    b, c, d, e = 3.0, 5.0, 4.0, 2.5
    legs = [(b, 0, 0), (0, c, -c), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, c), (b, 0, 0)]
    x, span, _, _ = solve(legs, R, D, t, Eh, 1000 * eps, dA=(dA, 0, 0), dB=(-dA, 0, 0))
    return legs, R, Z, ii, io, x


def points(legs, R, elbow):
    """(name, P in inches, t at P, n) of the start, middle and end of elbow n."""
    k = 12 / 0.3048
    corner = np.zeros(3)
    for leg in legs[:elbow]:
        corner = corner + k * np.array(leg)
    tin, tout = unit(np.array(legs[elbow - 1])), unit(np.array(legs[elbow]))
    n = unit(np.cross(tin, tout))
    a = math.acos(np.dot(tin, tout))       # the bend angle
    T = R * math.tan(a / 2)
    inward = unit(tout - tin)
    mid = unit(tin + tout)
    return [('b%dstart' % elbow, corner - T * tin, tin, n),
            ('b%dmid' % elbow, corner + R * (1 / math.cos(a / 2) - 1) * inward, mid, n),
            ('b%dend' % elbow, corner + T * tout, tout, n)]


def magnitude_split(name, M):
    """The earlier resolution: My and Mz by their sizes (angle split)."""
    Mx, My, Mz = M
    def split(th):
        S = math.hypot(My, Mz)
        phi = math.atan2(abs(Mz), abs(My))
        return S * math.cos(th - phi), S * math.sin(th - phi)
    c45, s45 = split(PI / 4)
    c67, s67 = split(3 * PI / 8)
    al = -PI / 4
    A = My * math.cos(al) - Mz * math.sin(al)
    B = My * math.sin(al) + Mz * math.cos(al)
    C = B * math.cos(al) - Mx * math.sin(al)
    D = B * math.sin(al) + Mx * math.cos(al)
    return {'b1start': (c45, s45, Mx), 'b1mid': (A, D, C), 'b1end': (c45, Mx, s45),
            'b2start': (Mx, s45, c45), 'b2mid': (Mx, s67, c67), 'b2end': (Mx, My, Mz),
            'b5start': (Mx, My, Mz), 'b5mid': (Mx, s67, c67), 'b5end': (Mx, s45, c45),
            'b6start': (c45, Mx, s45), 'b6mid': (A, D, C), 'b6end': (c45, s45, Mx)}[name]


def main():
    legs, R, Z, ii, io, x = setup()
    print('ii %.4f io %.4f Z %.5f in3; end A Mx %.2f My %.2f Mz %.2f ft.lbf, Fx %.2f Fy %.2f Fz %.2f lbf'
          % ((ii, io, Z) + tuple(x)))
    print('%-8s %10s %10s %10s   %8s  %8s' % ('point', 'Mi', 'Mo', 'Mt', 'signed', 'by size'))
    for elbow in (1, 2, 5, 6):
        for name, P, t, n in points(legs, R, elbow):
            M = moment_at(P, x)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)
            S = stress(Mi, Mo, Mt, Z, ii, io) / PSI_PER_MPA
            old = stress(*magnitude_split(name, M), Z, ii, io) / PSI_PER_MPA
            print('%-8s %10.1f %10.1f %10.1f  %8.3f  %8.3f' % (name, Mi, Mo, Mt, S, old))


if __name__ == '__main__':
    main()
