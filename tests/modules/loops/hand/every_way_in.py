#!/usr/bin/env python3
"""The true arcs' governing stress of the lines that reach the loop solver
by every way in (the loop window, its data file, the developer view),
worked by the frame model of frame_model.py at the points and with the
SIFs and stress of compact_sweep.py (both apart from the program).

Each line: SI, E 203000 MPa; the anchors' relative movement
d = dA - dB + eps (r_B - r_A) in mm, a loop's guided run a pushing each end
in by a eps. Printed: governing stress (MPa) and its point, the chord
model's beside it (loop_flexibility.py), for the window test's table.
"""
import compact_sweep as cs


def loop_push(a, eps):
    return 1000 * a * eps


# name, shape, (D, t, R) mm, legs (m: Z a, b, c; loops b, c, d, e), dA, dB (mm), eps
LINES = [
    ('compact Z offset', 'Z', (219.1, 8.18, 304.8), (0.32, 1.524, 0.32), (3.6, -7.7, 0.9), (-1.0, -7.7, -2.7), 0.0012),
    ('Z at the elbows least', 'Z', (219.1, 8.18, 304.8), (0.3048, 0.6096, 0.3048), (3.6, -7.7, 0.9),
     (-1.0, -7.7, -2.7), 0.0012),
    ('D/t 288 Z, 1D', 'Z', (1829.0, 6.35, 1829.0), (18.29, 7.316, 18.29), (116.9, 71.3, 249.9), (0, 0, 0), 0.00001),
    ('D/t 192 six-elbow, 1D', 'six', (1219.0, 6.35, 1219.0), (1.219, 9.752, 9.752, 1.219),
     (loop_push(50, 0.004986), 0, 0), (-loop_push(50, 0.004986), 0, 0), 0.004986),
    ('NPS 12 Z, 10 ft legs', 'Z', (323.9, 9.53, 457.2), (3.048, 3.048, 3.048), (20, 10, -15), (0, 0, 0), 0.0012),
    ('NPS 24 Z, 20/10/20 ft', 'Z', (610.0, 9.53, 914.4), (6.096, 3.048, 6.096), (-25, 15, 30), (0, 0, 0), 0.0012),
    ('compact six-elbow, end A moved in Y', 'six', (610.0, 9.53, 915.0), (0.915, 1.83, 1.83, 0.915),
     (60.0, 60.7, 0), (-60.0, 0, 0), 0.0012),
]


def name_of(shape, point):
    rows = {'Z': ['Node 1', 'Node 2', 'Node 3', 'Node 4'],
            'six': ['Node 2', 'Node 3', 'Node 4', 'Node 5', 'Node 6', 'Node 7', 'Node 8', 'Node 9', 'Node 10']}[shape]
    if point == 'strA':
        return rows[0] + ' Start'
    if point == 'strB':
        return rows[-1] + ' End'
    if point == 'mids':
        return rows[4] + ' Midpoint'
    n = int(point[1])
    if shape == 'Z' and n == 3:
        return rows[3] + ' End'
    row = [0, 1, 2, 3, 5, 6, 7][n]
    col = 'Midpoint' if point.endswith('mid') else 'End' if point.endswith('end') else 'Start'
    return '%s %s' % (rows[row], col)


def main():
    for name, shape, p, v, dA, dB, eps in LINES:
        span = cs.span_mm(shape, v)
        d = [a - b + eps * s for a, b, s in zip(dA, dB, span)]
        arc, chord = cs.maps(shape, v, p, 'arc'), cs.maps(shape, v, p, 'chord')
        S = {k: cs.governing({k: m}, d) for k, m in arc.items()}
        top = max(S.values())
        # A symmetric line has its governing stress at two points alike.
        at = '|'.join(name_of(shape, k) for k in S if S[k] > top * (1 - 1e-6))
        print('%-38s arcs %9.3f MPa at %-32s chord %9.3f  D/t %.1f' % (
            name, top, at, cs.governing(chord, d), p[0] / p[1]))
    released()


def released():
    """The metric Z offset (219.1 x 8.18, R 304.8 mm, a 6, b 4, c 6 m, growth
    0.0012) with end A released in moment in the developer view: the arcs'
    governing stress and the moments at A (zero)."""
    import frame_model
    p, v = (219.1, 8.18, 304.8), (6.0, 4.0, 6.0)
    D, t, R, Z, ii, io = cs.pipe(*p)
    legs = cs.legs_of('Z', v)
    legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in legs]
    E = cs.E_MPA * cs.PSI_PER_MPA
    C, F, _ = frame_model.solve(legs_in, R, D, t, E, cs.EPS, release=True)
    rows = cs.stress_rows(legs, R, Z, ii, io, lambda P: frame_model.moment_at(P, C, F))
    S = {k: sum(x * x for x in r) ** 0.5 for k, r in rows.items()}
    at = max(S, key=S.get)
    print('released end A Z offset: arcs %.3f MPa at %s' % (S[at], name_of('Z', at)))


if __name__ == '__main__':
    main()
