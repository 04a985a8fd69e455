#!/usr/bin/env python3
"""The developer view's runs worked from the method, not from the program:
what the solver window solves (its diameter, wall, bend radius, moduli, legs
and end movements) is what each point's stress is taken on.

The six-elbow loop of six_elbow_mixed_signs.py (Metric, 6 Ell. Loop,
D 219.1, t 8.18 mm, E 203000 MPa, Sc 60, Sh 40, f 1.0: SA 85 MPa,
expansion 0.0048, R 304.8 mm, b/c/d/e 2.4/9.1/4.7/6 m, a 50 m pushing each
end in by 240 mm), run again in the solver window with
  1. its wall set to 0.15748 in. (4.0 mm): the section solved, Z and the
     Appendix D SIFs ii = 0.9 / h^2/3, io = 0.75 / h^2/3 (h = t R / r2^2),
     all of the 4.0 mm wall; the same with its diameter (6.625 in.) or its
     bend radius (9 in.) changed instead;
  2. Eh set to 0.8 Ec and the ends moved +-115 mm: the loads are those of
     Eh, the displacement stress range is taken at the reference modulus
     Ec (B31.3 319.3.2), i.e. the loads of a solution with E = Ec;
  3. a smaller loop's line turned (x -> z, y -> x, z -> y) with its end
     movements: the same stresses, point for point, the points placed on
     the turned legs (end B over SA 207 either way).

Each point's stress S = sqrt(Sb^2 + 4 St^2) (319.4.4) from the moment
resolved on the point's own axes (the elbow's plane normal n, the centre
line t); the points on the true arcs (set45_elbows.points).  Two solutions
of the line: loop_flexibility.py (the chord model the program uses, its own
full solve) and frame_model.py (the true arcs).
"""
import math
import vec as np
import frame_model
from loop_flexibility import solve, section, moment_at, stress
from set45_elbows import points, unit

MM = 25.4
PSI_PER_MPA = 145.038
E_MSI = 203000 * PSI_PER_MPA / 1e6
LEGS = [(2.4, 0, 0), (0, 9.1, 0), (0, 0, -4.7), (12.0, 0, 0), (0, 0, 4.7), (0, -9.1, 0), (2.4, 0, 0)]


def turned(v):
    """x -> z, y -> x, z -> y."""
    return (v[1], v[2], v[0])


def point_stresses(legs, D, t, R, moment):
    """Every point of the six-elbow loop: caption -> MPa (moment(P) in.lbf)."""
    I, Z = section(D, t)
    h = R * t / ((D - t) / 2) ** 2
    ii, io = max(0.9 / h ** (2 / 3), 1.0), max(0.75 / h ** (2 / 3), 1.0)
    k = 12 / 0.3048
    out = {}

    def straight(name, P, axis):
        M = moment(P)
        Mt = np.dot(M, axis)
        Mb = np.linalg.norm(M - Mt * axis)
        out[name] = stress(Mb, 0, Mt, Z) / PSI_PER_MPA

    straight('strA', np.zeros(3), unit(np.array(legs[0])))
    corner = np.zeros(3)
    for n in range(1, 7):
        corner = corner + k * np.array(legs[n - 1])
        for name, P, tang, nrm in points(legs, R, n):
            M = moment(P)
            out[name] = stress(np.dot(M, nrm), np.dot(M, np.cross(tang, nrm)), np.dot(M, tang), Z, ii, io) / PSI_PER_MPA
        if n == 3:
            straight('mids', corner + k * np.array(legs[3]) / 2, unit(np.array(legs[3])))
    straight('strB', corner + k * np.array(legs[6]), unit(np.array(legs[6])))
    return out


def chord(legs, D, t, R, Ec, Eh, exrin, dA, dB):
    x, _, _, _ = solve(legs, R, D, t, Eh, exrin, dA=dA, dB=dB)
    x = np.array(x) * (Ec / Eh)    # the loads at Ec: the stress range (319.3.2)
    return point_stresses(legs, D, t, R, lambda P: moment_at(P, x))


def frame(legs, D, t, R, Ec, exrin, dA, dB):
    k = 1000 / MM
    C, F, _ = frame_model.solve([tuple(k * v for v in leg) for leg in legs], R, D, t, Ec * 1e6, exrin / 1000,
                                [v / MM for v in dA], [v / MM for v in dB])
    return point_stresses(legs, D, t, R, lambda P: frame_model.moment_at(P, C, F))


def show(title, s, SA=85):
    top = max(s, key=s.get)
    print('%s: largest %s %.3f MPa (%s SA %g)' % (title, top, s[top], 'over' if s[top] > SA else 'within', SA))
    print('   ' + ' '.join('%s %.3f' % (k, v) for k, v in sorted(s.items())))


def main():
    D, R = 219.1 / MM, 304.8 / MM
    # 1. the wall solved: 4.0 mm (0.15748 in.)
    for t, label in ((8.18 / MM, 'wall 8.18 mm (the input window\'s)'), (0.15748, 'wall 0.15748 in. (4.0 mm)')):
        show('chord, ' + label, chord(LEGS, D, t, R, E_MSI, E_MSI, 4.8, (240, 0, 0), (-240, 0, 0)))
    show('frame, wall 0.15748 in.', frame(LEGS, D, 0.15748, R, E_MSI, 4.8, (240, 0, 0), (-240, 0, 0)))
    # its diameter 6.625 in., or its bend radius 9 in., the wall 8.18 mm
    show('chord, diameter 6.625 in.', chord(LEGS, 6.625, 8.18 / MM, R, E_MSI, E_MSI, 4.8, (240, 0, 0), (-240, 0, 0)))
    show('chord, bend radius 9 in.', chord(LEGS, D, 8.18 / MM, 9.0, E_MSI, E_MSI, 4.8, (240, 0, 0), (-240, 0, 0)))
    # 2. Eh = 0.8 Ec, ends +-115 mm
    t = 8.18 / MM
    Ec, Eh = 29.442714, 23.554171
    show('chord, Eh 0.8 Ec, stresses at Eh', chord(LEGS, D, t, R, Eh, Eh, 4.8, (115, 0, 0), (-115, 0, 0)))
    show('chord, Eh 0.8 Ec, stresses at Ec', chord(LEGS, D, t, R, Ec, Eh, 4.8, (115, 0, 0), (-115, 0, 0)))
    show('frame, E = Ec', frame(LEGS, D, t, R, Ec, 4.8, (115, 0, 0), (-115, 0, 0)))
    # 3. a smaller six-elbow loop (114.3 x 6.02 mm, R 171.45 mm, b/c/d/e
    # 0.998/0.608/2.777/0.755 m, expansion 0.0012, Sc = Sh 138: SA 207 MPa),
    # its ends moved, typed the window's way and turned
    D, t, R = 114.3 / MM, 6.02 / MM, 171.45 / MM
    b, c, d, e = 0.998, 0.608, 2.777, 0.755
    legs = [(b, 0, 0), (0, c, 0), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, 0), (b, 0, 0)]
    dA, dB = (-36, -21, -44), (-36, -29, 57)
    base = chord(legs, D, t, R, E_MSI, E_MSI, 1.2, dA, dB)
    turn = chord([turned(l) for l in legs], D, t, R, E_MSI, E_MSI, 1.2, turned(dA), turned(dB))
    show('chord, moved ends, the window\'s way', base, 207)
    print('   turned: A %s B %s mm' % (turned(dA), turned(dB)), 207)
    show('chord, moved ends, turned', turn, 207)
    print('largest difference turned - window\'s way: %.2e MPa' % max(abs(base[k] - turn[k]) for k in base))
    show('frame, moved ends, turned', frame([turned(l) for l in legs], D, t, R, E_MSI, 1.2, turned(dA), turned(dB)), 207)

if __name__ == '__main__':
    main()
