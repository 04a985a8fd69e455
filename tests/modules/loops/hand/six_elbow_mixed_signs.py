#!/usr/bin/env python3
"""The six-elbow loop with its anchors moved so that the moment at an elbow's
middle has parts of opposite signs (ASME B31.3 319.4.4, Fig. 319.4.4B),
worked from the geometry, not from the program.

At an elbow point the moment vector M is resolved with its signs on the
elbow's own axes:
  in-plane      Mi = M . n,        n = unit(t_in x t_out), the plane's normal
  torsion       Mt = M . t,        t = the centre line at the point
  out-of-plane  Mo = M . (t x n)
t = t_in at the start, unit(t_in + t_out) at the middle, t_out at the end.
Elbow 1 turns +x into +y: n = z, and at its middle t = (x + y) / sqrt 2, so
  Mo = (Mx - My) / sqrt 2,   Mt = (Mx + My) / sqrt 2.
With Mx and My of opposite signs the torsion is the small part.  The split by
sizes (phi = atan(|My| / |Mx|), Mp = hypot(Mx, My) at 45 degrees) gives the
torsion (|Mx| + |My|) / sqrt 2 and the out-of-plane moment (|Mx| - |My|) /
sqrt 2: the two swapped, and the out-of-plane moment, which takes io, lost.

Case: Metric, 6 Ell. Loop, D 219.1, t 8.18 mm, E 203000 MPa, Sc 60, Sh 40,
f 1.0 (SA = 1.25 x 60 + 0.25 x 40 = 85 MPa), expansion 0.0048, friction 0,
R 304.8 mm, a/b/c/d/e = 50/2.4/9.1/4.7/6 m; anchor A moved 272/124/296 mm,
anchor B 372/-164/-292 mm (the developer view's end displacements), and the
same with the y and z movements reversed; and the ordinary window's run, the
guided run's growth alone.

Two solutions of the line:
- frame_model.py, a frame model of the true arcs with the Appendix D
  flexibility (independent of the program's chord model);
- loop_flexibility.py, the chord model the program uses, solved with a full
  pivoting solve: its end loads give the stresses the program shows.
"""
import math
import vec as np
import frame_model
from loop_flexibility import solve, moment_at, stress, mid_split
from set45_elbows import points, pipe

MM = 25.4
PSI_PER_MPA = 145.038
SA = 1.0 * (1.25 * 60 + 0.25 * 40)
LEGS = [(2.4, 0, 0), (0, 9.1, 0), (0, 0, -4.7), (12.0, 0, 0), (0, 0, 4.7), (0, -9.1, 0), (2.4, 0, 0)]
MOVED = ((272, 124, 296), (372, -164, -292))
REVERSED = ((272, -124, -296), (372, 164, 292))
# The ordinary window: the guided run's growth alone, a 50 m x 0.0048 =
# 240 mm pushing each end in.
GUIDED = ((240, 0, 0), (-240, 0, 0))


def resolve(M, t, n):
    return np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)


def the_independent_vector():
    """The moment at elbow 1's middle as the frame model gives it (in.lbf)."""
    Mx, My, Mz = 74052, -61856, 44274
    r2 = math.sqrt(0.5)
    Mi, Mo, Mt = resolve(np.array([Mx, My, Mz]), np.array([r2, r2, 0]), np.array([0, 0, 1]))
    Mt_size, Mo_size = mid_split(Mx, My, Mx, My)
    print('Mx %d My %d Mz %d: Mi %.0f, Mo (Mx - My)/sqrt2 = %.0f, Mt (Mx + My)/sqrt2 = %.0f;'
          ' by sizes Mo %.0f Mt %.0f' % (Mx, My, Mz, Mi, Mo, Mt, Mo_size, Mt_size))


def chord(dA, dB):
    D, t, R, Z, ii, io, Eh = pipe()
    x, _, _, _ = solve(LEGS, R, D, t, Eh, 1000 * 0.0048, dA=dA, dB=dB)
    return lambda P: moment_at(P, x), x


def frame(dA, dB):
    D, t, R, Z, ii, io, Eh = pipe()
    k = 1000 / MM
    legs_in = [tuple(k * v for v in leg) for leg in LEGS]
    C, F, _ = frame_model.solve(legs_in, R, D, t, Eh * 1e6, 0.0048,
                                [v / MM for v in dA], [v / MM for v in dB])
    return lambda P: frame_model.moment_at(P, C, F), (C, F)


def elbow_table(moment):
    """(name, Mx, My, Mz, Mi, Mo, Mt, S signed MPa, S by sizes at a middle)."""
    D, t, R, Z, ii, io, Eh = pipe()
    rows = []
    for elbow in range(1, 7):
        for name, P, tang, n in points(LEGS, R, elbow):
            M = moment(P)
            Mi, Mo, Mt = resolve(M, tang, n)
            S = stress(Mi, Mo, Mt, Z, ii, io) / PSI_PER_MPA
            old = None
            if name.endswith('mid'):
                # the split by sizes, on the components of the plane
                a, b = [i for i in range(3) if abs(n[i]) < 0.5]
                if elbow in (3, 4):
                    cs, sn = mid_split(M[1], M[0], M[0], M[2])
                    old = stress(M[1], cs, sn, Z, ii, io) / PSI_PER_MPA
                else:
                    c_, s_ = mid_split(M[a], M[b], M[a], M[b])
                    old = stress(np.dot(M, [abs(v) for v in n]), s_, c_, Z, ii, io) / PSI_PER_MPA
            rows.append((name, M[0], M[1], M[2], Mi, Mo, Mt, S, old))
    return rows


def show(title, moment):
    print(title)
    print('%-8s %10s %10s %10s %10s %10s %10s %9s %9s' % (
        'point', 'Mx', 'My', 'Mz', 'Mi', 'Mo', 'Mt', 'signed', 'by sizes'))
    for name, Mx, My, Mz, Mi, Mo, Mt, S, old in elbow_table(moment):
        flag = ' over SA' if S > SA else ''
        print('%-8s %10.0f %10.0f %10.0f %10.0f %10.0f %10.0f %9.3f %9s%s' % (
            name, Mx, My, Mz, Mi, Mo, Mt, S, '' if old is None else '%9.3f' % old, flag))


def main():
    D, t, R, Z, ii, io, Eh = pipe()
    print('ii %.4f io %.4f Z %.5f in3, SA %.0f MPa' % (ii, io, Z, SA))
    the_independent_vector()
    moment, x = chord(*GUIDED)
    show('chord model, the guided run\'s growth alone (the ordinary window)', moment)
    for label, (dA, dB) in (('moved', MOVED), ('y and z reversed', REVERSED)):
        moment, (C, F) = frame(dA, dB)
        print('frame model, %s: anchor on the line at A, C %s in.lbf, F %s lbf' % (
            label, ' '.join('%.1f' % v for v in C), ' '.join('%.2f' % v for v in F)))
        show('frame model (true arcs), %s' % label, moment)
        moment, x = chord(dA, dB)
        print('chord model, %s: end A loads Mx %.2f My %.2f Mz %.2f ft.lbf, Fx %.3f Fy %.3f Fz %.3f lbf' % (
            (label,) + tuple(x)))
        show('chord model (the program\'s end loads), %s' % label, moment)


if __name__ == '__main__':
    main()
