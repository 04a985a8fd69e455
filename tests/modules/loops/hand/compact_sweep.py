#!/usr/bin/env python3
"""Compact designs of every loop shape against a frame model of the true
arcs (frame_model.py: straight legs and circular elbows, B31.3 Appendix D
flexibility k = 1.65 / h), worked from the method, not from the program.

The chord model's governing stress of a design is the largest B31.3 319.4.4
stress S = sqrt((ii Mi)^2 + (io Mo)^2 + Mt^2) / Z over the points the window
shows: both ends, the start, middle and end of every elbow (true tangent
points and arc middles, the moment resolved on the elbow's own axes, ii and
io of Appendix D at least 1) and the middle of a loop's far leg; the arcs'
is the peak along the whole line (frame_model.peak).

Only the anchors' relative movement d = dA - dB + eps (r_B - r_A) loads the
line, so the loads of a design are one vector d:
- the loops of the ordinary window: the guided run's growth pushes both ends
  in (d along x), one direction;
- the Z offset: the typed anchor movements take d anywhere; the direction
  where the chord model reads lowest against the arcs is searched on a
  sphere of directions and refined, and the run typed to land on it.

Printed with --table: the C++ table of the loop calc test (MPa, SI).
Printed alone: the chord model's deviation (loop_flexibility.py, the
program's model worked apart) per shape, for the README.
Units: inputs mm and m as the SI window takes them.
"""
import math
import sys
import vec as np
import frame_model
from loop_flexibility import solve, section, moment_at
from set45_elbows import points

MM = 25.4
PSI_PER_MPA = 145.038
E_MPA = 203000
EPS = 0.0012
T45 = math.tan(math.pi / 8)

# (D, t, R) mm: NPS 2 long and XXS, NPS 8 short, long and 5D, NPS 24, NPS 40
# long and NPS 48 short (D/t 128, the most flexible elbow, k = 1.65 / h 43).
PIPES = [(60.3, 3.91, 76.2), (60.3, 11.07, 76.2), (219.1, 8.18, 219.1), (219.1, 8.18, 304.8),
         (219.1, 8.18, 1095.5), (610.0, 9.53, 914.4), (1016.0, 9.53, 1524.0), (1219.0, 9.53, 1219.0)]
# Z offsets from these legs (bend radii: a and c, b) measured apart from
# the shorter ones in the printout.
Z_END, Z_MIDDLE = 10, 4


def pipe(Dmm, tmm, Rmm):
    D, t, R = Dmm / MM, tmm / MM, Rmm / MM
    _, Z = section(D, t)
    h = R * t / ((D - t) / 2) ** 2
    return D, t, R, Z, max(0.9 / h ** (2 / 3), 1.0), max(0.75 / h ** (2 / 3), 1.0)


def legs_of(shape, v):
    """The window's legs (m) as the line's legs from end A."""
    if shape == 'Z':
        a, b, c = v
        return [(a, 0, 0), (0, 0, -b), (c, 0, 0)]
    if shape == 'flat':
        b, c, d = v
        return [(b, 0, 0), (0, 0, -c), (2 * d, 0, 0), (0, 0, c), (b, 0, 0)]
    b, c, d, e = v
    out = (0, c, -c) if shape == 's45' else (0, c, 0)
    back = (0, -c, c) if shape == 's45' else (0, -c, 0)
    return [(b, 0, 0), out, (0, 0, -d), (2 * e, 0, 0), (0, 0, d), back, (b, 0, 0)]


def dims(shape, s, R):
    """The window's legs (m) from the straight pipe s (in bend radii R, m)
    of each leg beside its bends, 0 at a leg that just holds its bends (a Z
    offset's: the whole legs, in bend radii)."""
    if shape == 'Z':   # rounded up to the mm
        return tuple(math.ceil(R * q * 1000 - 1e-6) / 1000 for q in s)
    if shape == 'flat':
        b, c, d = s
        return (R * (1 + b), R * (2 + c), R * (1 + d / 2))
    b, c, d, e = s
    if shape == 's45':
        # 90 degree elbows 1 and 6, 45 degree elbows 2 and 5; the window
        # takes c from 1.41422 R (leg 2 of c sqrt 2 holds two bend radii,
        # 0.586 R of straight pipe), d from 1.41422 R: 1.41423 R, so that
        # the six decimals printed stay above it.
        return (R * (1 + b), R * (1.41423 + c / math.sqrt(2)), R * (1.41423 + d), R * (1 + e / 2))
    return (R * (1 + b), R * (2 + c), R * (2 + d), R * (1 + e / 2))


def stress_rows(legs, R, Z, ii, io, moment):
    """Per point, the vector (ii Mi, io Mo, Mt) / Z in MPa: S is its length."""
    k = 1000 / MM
    out = {}

    def straight(P):
        return [m / Z / PSI_PER_MPA for m in moment(P)]
    out['strA'] = straight(np.zeros(3))
    for e in range(1, len(legs)):
        for name, P, t, n in points(legs, R, e):
            M = moment(P)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)
            out[name] = [ii * Mi / Z / PSI_PER_MPA, io * Mo / Z / PSI_PER_MPA, Mt / Z / PSI_PER_MPA]
    end = np.zeros(3)
    for leg in legs:
        end = end + k * np.array(leg)
    out['strB'] = straight(end)
    if len(legs) >= 5:
        m = len(legs) // 2
        P = np.zeros(3)
        for leg in legs[:m]:
            P = P + k * np.array(leg)
        out['mids'] = straight(P + k * np.array(leg_mid(legs[m])))
    return out


def leg_mid(leg):
    return [v / 2 for v in leg]


def maps(shape, v, p, model):
    """Per point the 3x3 map from d (mm) to the stress vector, by the model
    'arc' (frame_model.py) or 'chord' (loop_flexibility.py)."""
    D, t, R, Z, ii, io = pipe(*p)
    legs = legs_of(shape, v)
    legs_in = [tuple(q * 1000 / MM for q in leg) for leg in legs]
    E_msi = E_MPA * PSI_PER_MPA / 1e6
    cols = []
    for i in range(3):
        d = [0.0, 0.0, 0.0]
        d[i] = 1.0
        if model == 'chord':
            x, _, _, _ = solve(legs, R, D, t, E_msi, 0.0, dA=tuple(d))
            moment = lambda P, x=x: moment_at(P, x)
        else:
            C, F, _ = frame_model.solve(legs_in, R, D, t, E_msi * 1e6, 0.0, [q / MM for q in d])
            moment = lambda P, C=C, F=F: frame_model.moment_at(P, C, F)
        cols.append(stress_rows(legs, R, Z, ii, io, moment))
    return {p_: [[cols[i][p_][r] for i in range(3)] for r in range(3)] for p_ in cols[0]}


def arc_peak(shape, v, p, d):
    """The true arcs' governing stress (MPa), the peak along the line
    (frame_model.peak), under the anchors' relative movement d (mm)."""
    D, t, R, Z, ii, io = pipe(*p)
    legs_in = [tuple(q * 1000 / MM for q in leg) for leg in legs_of(shape, v)]
    C, F, line = frame_model.solve(legs_in, R, D, t, E_MPA * PSI_PER_MPA, 0.0, [q / MM for q in d])
    return frame_model.peak(line, C, F, Z, ii, io, 1 / PSI_PER_MPA)[0]


def governing(m, d):
    return max(math.sqrt(sum(sum(A[r][i] * d[i] for i in range(3)) ** 2 for r in range(3))) for A in m.values())


def sphere(n):
    out = []
    for i in range(n + 1):
        th = math.pi * i / n
        for j in range(max(1, int(round(2 * n * math.sin(th))))):
            ph = 2 * math.pi * j / max(1, int(round(2 * n * math.sin(th))))
            out.append((math.sin(th) * math.cos(ph), math.sin(th) * math.sin(ph), math.cos(th)))
    return out


def least_direction(f, n=24, tol=1e-4):
    """The unit d where f is least: a sphere of n rings, then a local search
    down to steps of tol."""
    best = min(sphere(n), key=f)
    step = 0.1
    while step > tol:
        moved = False
        for i in range(3):
            for sgn in (-1, 1):
                d = list(best)
                d[i] += sgn * step
                L = math.sqrt(sum(q * q for q in d))
                d = tuple(q / L for q in d)
                if f(d) < f(best):
                    best, moved = d, True
        if not moved:
            step /= 2
    return best


def worst_direction(chord, arc):
    """The unit d where chord / arc is least."""
    ratio = lambda d: governing(chord, d) / governing(arc, d)
    best = least_direction(ratio)
    return best, ratio(best)


def span_mm(shape, v):
    end = [0.0, 0.0, 0.0]
    for leg in legs_of(shape, v):
        end = [e + 1000 * q for e, q in zip(end, leg)]
    return end


def z_case(p, s):
    """A Z offset, typed to load it in its worst
    direction: anchor A moved, B not, the growth EPS. Returns the typed
    movement (mm, 3 decimals) and the arcs' governing stress (MPa)."""
    v = dims('Z', s, p[2] / 1000)
    chord, arc = maps('Z', v, p, 'chord'), maps('Z', v, p, 'arc')
    d, r = worst_direction(chord, arc)
    size = 20.0   # mm of relative movement
    grow = [EPS * q for q in span_mm('Z', v)]
    dA = [round(size * q - g, 3) for q, g in zip(d, grow)]
    total = [a + g for a, g in zip(dA, grow)]
    return v, dA, arc_peak('Z', v, p, total), governing(chord, total), r


def loop_case(shape, p, s, a=50.0):
    """A loop of the ordinary window: the guided run a pushes both ends in."""
    v = dims(shape, s, p[2] / 1000)
    push = 1000 * a * EPS
    grow = [EPS * q for q in span_mm(shape, v)]
    total = [2 * push + grow[0], grow[1], grow[2]]
    return v, arc_peak(shape, v, p, total), governing(maps(shape, v, p, 'chord'), total)


Z_LEGS = [(10, 4, 10), (10, 8, 10), (10, 12, 10), (10, 4, 16), (12, 6, 12), (16, 4, 10)]
# Shorter Z offsets: the least the window took before
# (a = c = R, b = 2R, as 1.001 R and 2.001 R to hold a member), a and c of
# 1.05 R (0.32 m at R 304.8 mm), 1.5 R and 6 R, b of 2 R.
Z_SHORT = [(1.001, 2.001, 1.001), (1.05, 5, 1.05), (1.5, 2.5, 1.5), (6, 4, 6), (10, 2, 10)]
LOOP_STRAIGHTS = {
    'six': [(0, 0, 0, 0), (0.05, 0.05, 0.05, 0.05), (0.05, 2, 8, 0.05), (0.05, 8, 8, 0.05), (8, 0.05, 0.05, 2),
            (2, 8, 2, 8), (0.05, 8, 8, 8)],
    's45': [(0, 0, 0, 0), (0.05, 0.05, 0.05, 0.05), (0.05, 2, 8, 0.05), (0.05, 8, 8, 0.05), (8, 0.05, 0.05, 2),
            (2, 8, 2, 8), (0.05, 8, 8, 8)],
    'flat': [(0, 0, 0), (0.05, 0.05, 0.05), (0.05, 8, 0.05), (8, 0.05, 2), (2, 2, 8)],
}
SHAPE_ENUM = {'Z': 'Z', 'six': 'SixEll', 's45': 'Set45', 'flat': 'Flat'}


def rows():
    for p in PIPES:
        for s in Z_LEGS + Z_SHORT:
            v, dA, S_arc, S_chord, r = z_case(p, s)
            yield 'Z', p, v, dA, S_arc, S_chord, r
    for shape, cases in LOOP_STRAIGHTS.items():
        for p in PIPES:
            for s in cases:
                v, S_arc, S_chord = loop_case(shape, p, s)
                yield shape, p, v, (0, 0, 0), S_arc, S_chord, S_chord / S_arc


def compact_z():
    """The compact Z offset typed in the window: NPS 8, R 304.8 mm, a 0.32,
    b 1.524, c 0.32 m, anchor A moved 3.6/-7.7/0.9 mm, B -1.0/-7.7/-2.7 mm:
    the chord model's governing stress and the arcs' (MPa)."""
    p, v = (219.1, 8.18, 304.8), (0.32, 1.524, 0.32)
    grow = [EPS * q for q in span_mm('Z', v)]
    d = [a - b + g for a, b, g in zip((3.6, -7.7, 0.9), (-1.0, -7.7, -2.7), grow)]
    return governing(maps('Z', v, p, 'chord'), d), governing(maps('Z', v, p, 'arc'), d)


def fmt(x):
    return ('%.6f' % x).rstrip('0').rstrip('.')


def main():
    table = '--table' in sys.argv
    worst = {}
    for shape, p, v, dA, S_arc, S_chord, r in rows():
        if shape == 'Z' and min(v[0], v[2]) < Z_END * p[2] / 1000 or shape == 'Z' and v[1] < Z_MIDDLE * p[2] / 1000:
            shape = 'Z short'
        lo, hi = worst.get(shape, (9, 0))
        worst[shape] = (min(lo, S_chord / S_arc), max(hi, S_chord / S_arc))
        if table:
            legs = list(v) + [0] * (4 - len(v))
            print('    {Shape::%s, {%s, %s, %s}, {%s}, {%s}, %.4f},' % (
                SHAPE_ENUM[shape.split()[0]], fmt(p[0]), fmt(p[1]), fmt(p[2]), ', '.join(fmt(q) for q in legs),
                ', '.join(fmt(q) for q in dA), S_arc))
    if not table:
        print('compact Z offset: chord %.3f, arcs %.1f MPa (SA 207)' % compact_z())
    for shape, (lo, hi) in worst.items():
        print('// %s: chord / arcs governing stress %.3f to %.3f' % (shape, lo, hi), file=sys.stderr)


if __name__ == '__main__':
    main()
