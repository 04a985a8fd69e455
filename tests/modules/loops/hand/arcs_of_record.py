#!/usr/bin/env python3
"""The true arcs as the model of record, worked apart from the program:
for each line, the frame model of frame_model.py (straight legs and circular
elbows, B31.3 Appendix D k = 1.65 / h not less than 1, Table D300 Note (2))
gives the loads of the line on both anchors and its governing displacement
stress range, the peak along the whole line; the chord model of
loop_flexibility.py (k not less than 1 too) its governing stress at the
table's points, for the word that the two differ.

The peak is frame_model.peak's (B31.3 319.4.4 along the whole line).

Loads in the program's sign (the line's loads on its anchors, F_B = -F_A,
M_B = r_B x F_A - M_A), forces in N (4.448 N per lbf), moments in N.m
(in.lbf / 12 x 1.356 N.m per ft.lbf), as the window shows them.

Units in: D, t, R in mm, legs in m, anchor movements in mm, SI window
(E 203000 MPa unless given).
"""
import math
import vec as np
import compact_sweep as cs
import frame_model

N_PER_LBF = 4.448
NM_PER_LBFFT = 1.356


def corner_names(shape):
    """Per corner (1-based) the row of the results table and its elbow's
    start / middle / end; 0 end A, last end B."""
    rows = {'Z': ['Node 1', 'Node 2', 'Node 3', 'Node 4'],
            'flat': ['Node 2', 'Node 3', 'Node 4', 'Node 6', 'Node 7', 'Node 8'],
            'six': ['Node 2', 'Node 3', 'Node 4', 'Node 5', 'Node 7', 'Node 8', 'Node 9', 'Node 10']}[shape]
    return rows


def case(shape, p, v, dA=(0, 0, 0), dB=(0, 0, 0), eps=0.0012, E_mpa=203000.0):
    """The loads and governing stresses of a line as the SI window types it:
    a loop's guided run a (v[0]) pushes both ends in by a eps."""
    D, t, R, Z, ii, io = cs.pipe(*p)
    if shape == 'Z':
        legs = cs.legs_of('Z', v)
    else:
        legs = cs.legs_of('six' if shape == 'six' else shape, v[1:])
        push = 1000 * v[0] * eps
        dA, dB = (push, 0, 0), (-push, 0, 0)
    legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in legs]
    E = E_mpa * cs.PSI_PER_MPA
    C, F, line = frame_model.solve(legs_in, R, D, t, E, eps, [q / cs.MM for q in dA], [q / cs.MM for q in dB])
    FA, MA = [-x for x in F], [-x for x in C]          # the line's loads on anchor A (lbf, in.lbf)
    rB = line.end
    MB = [a - b for a, b in zip(np.cross(rB, FA), MA)]
    S, node, along = frame_model.peak(line, C, F, Z, ii, io, 1 / cs.PSI_PER_MPA)
    # The chord model's governing stress at the table's points.
    d = [a - b + eps * s for a, b, s in zip(dA, dB, cs.span_mm('Z' if shape == 'Z' else shape,
                                                               v if shape == 'Z' else v[1:]))]
    chord = cs.governing(cs.maps('Z' if shape == 'Z' else shape, v if shape == 'Z' else v[1:], p, 'chord'), d)
    arcs3 = cs.governing(cs.maps('Z' if shape == 'Z' else shape, v if shape == 'Z' else v[1:], p, 'arc'), d)
    return {
        'FA': [N_PER_LBF * x for x in FA], 'MA': [NM_PER_LBFFT * x / 12 for x in MA],
        'MB': [NM_PER_LBFFT * x / 12 for x in MB], 'S': S, 'node': node, 'along': along,
        'chord': chord, 'arcs3': arcs3, 'k': frame_model_k(p),
    }


def frame_model_k(p):
    D, t, R = p[0] / cs.MM, p[1] / cs.MM, p[2] / cs.MM
    return 1.65 / (t * R / ((D - t) / 2) ** 2)


# name, shape, (D, t, R) mm, legs (Z: a, b, c; six: a, b, c, d, e) m, dA, dB mm, eps, Sc = Sh MPa
LINES = [
    ('Z 610, long a', 'Z', (610.0, 9.53, 915.0), (13.725, 3.66, 1.83), (-70.7, 0, -70.7), (0, 0, 0), 0.00001, 138),
    ('Z 323.9, long a', 'Z', (323.9, 9.53, 485.85), (7.288, 1.943, 0.972), (-70.7, 0, -70.7), (0, 0, 0), 0.00001,
     138),
    ('Z two elbows back to back', 'Z', (610.0, 9.53, 915.0), (3.0, 1.83, 3.0), (0, 0, 0), (0, 0, 0), 0.0012, 138),
    ('Z peak between points', 'Z', (610.0, 9.53, 610.0), (9.15, 6.1, 9.15), (0, 100, 0), (0, 0, 0), 0.00001,
     51.35),
    ('six D/t 300, 1D', 'six', (1829.0, 6.1, 1829.0), (50, 3, 6, 6, 4), None, None, 0.0012, 138),
    ('Z D/t 5.4, 5D (k 0.30)', 'Z', (60.3, 11.07, 301.5), (3.0, 2.0, 3.0), (0, 0, 0), (0, 0, 0), 0.0012, 138),
    ('compact Z offset', 'Z', (219.1, 8.18, 304.8), (0.32, 1.524, 0.32), (3.6, -7.7, 0.9), (-1.0, -7.7, -2.7),
     0.0012, 138),
    ('D/t 288 Z offset, 1D', 'Z', (1829.0, 6.35, 1829.0), (18.29, 7.316, 18.29), (116.9, 71.3, 249.9), (0, 0, 0),
     0.00001, 138),
    ('D/t 192 six-elbow loop, 1D', 'six', (1219.0, 6.35, 1219.0), (50, 1.219, 9.752, 9.752, 1.219), None, None,
     0.004986, 138),
    ('NPS 12 Z offset, 10 ft legs', 'Z', (323.9, 9.53, 457.2), (3.048, 3.048, 3.048), (20, 10, -15), (0, 0, 0),
     0.0012, 138),
    ('NPS 24 Z offset, 20 / 10 / 20 ft', 'Z', (610.0, 9.53, 914.4), (6.096, 3.048, 6.096), (-25, 15, 30),
     (0, 0, 0), 0.0012, 138),
]


def place(shape, node, along):
    """The results window's words for where the peak stands."""
    rows = corner_names(shape)
    if along < 0:
        return rows[node] + (' Start' if node == 0 else ' End')
    pct = round(100 * along)
    row = rows[node]
    if pct in (0, 50, 100):
        return '%s %s' % (row, {0: 'Start', 50: 'Midpoint', 100: 'End'}[pct])
    return '%s, %d %% along its elbow' % (row, pct)


def golden():
    """The solver's golden loops (loopsolver_calc_test.cpp: English, 8.625 x
    0.322 in, R 12 in, E 29.5 x 10^6 psi, strain 0.00186, a loop's guided run
    pushing each end in by 85.0392 mm; the Z offset 30 / 15 / 30 ft by its
    growth alone), with the test's section (Z 16.80909951848 in3, SIFs
    2.4387 and 2.0322): the true arcs' end loads (lbf, ft.lbf) and governing
    stress (psi)."""
    ft = 0.3048
    b, c, d, e = 10 * ft, 6 * ft, 15 * ft, 8 * ft
    lines = {
        'SixEll': [(b, 0, 0), (0, c, 0), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, 0), (b, 0, 0)],
        'Set45': [(b, 0, 0), (0, c, -c), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, c), (b, 0, 0)],
        'Flat': [(10 * ft, 0, 0), (0, 0, -15 * ft), (16 * ft, 0, 0), (0, 0, 15 * ft), (10 * ft, 0, 0)],
        'Z': [(30 * ft, 0, 0), (0, 0, -15 * ft), (30 * ft, 0, 0)],
    }
    for name, legs in lines.items():
        push = 0 if name == 'Z' else 85.0392 / cs.MM
        legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in legs]
        C, F, line = frame_model.solve(legs_in, 12.0, 8.625, 0.322, 29.5e6, 0.00186, (push, 0, 0), (-push, 0, 0))
        FA, MA = [-x for x in F], [-x for x in C]
        MB = [a - b_ for a, b_ in zip(np.cross(line.end, FA), MA)]
        S, node, along = frame_model.peak(line, C, F, 16.80909951848, 2.4387, 2.0322)
        print('golden %-7s F_A %s lbf  M_A %s  M_B %s ft.lbf  arcs %.3f psi at corner %d, %.3f along' % (
            name, ' '.join('%.2f' % x for x in FA), ' '.join('%.2f' % (x / 12) for x in MA),
            ' '.join('%.2f' % (x / 12) for x in MB), S, node, along))


def main():
    import sys
    table = '--table' in sys.argv
    for name, shape, p, v, dA, dB, eps, Sc in LINES:
        c = case(shape, p, v, dA or (0, 0, 0), dB or (0, 0, 0), eps)
        SA = 1.5 * Sc
        at = place(shape, c['node'], c['along'])
        apart = abs(c['chord'] - c['S']) > 0.1 * c['S'] or (c['chord'] > SA) != (c['S'] > SA)
        if table:
            loads = c['FA'] + c['MA'] + c['MB']
            verdict = ('highlighted.' if c['chord'] > SA else 'true arcs over.') if c['S'] > SA else 'none.'
            print('      {%.4f, "%s", "%s", %s, %.4f, {%s}},' % (
                c['S'], at, verdict, 'true' if apart else 'false', c['chord'],
                ', '.join('%.3f' % (x + 0.0) for x in loads)))
            continue
        print('%s  (k = 1.65/h %.3f, SA %g)' % (name, c['k'], SA))
        print('  F_A N     %s' % ', '.join('%.1f' % x for x in c['FA']))
        print('  M_A N.m   %s' % ', '.join('%.1f' % x for x in c['MA']))
        print('  M_B N.m   %s' % ', '.join('%.1f' % x for x in c['MB']))
        print('  arcs peak %.3f MPa at %s  (at the three points %.3f; chord %.3f, %.3f of the arcs)' % (
            c['S'], at, c['arcs3'], c['chord'], c['chord'] / c['S']))


if __name__ == '__main__':
    main()
    import sys
    if '--table' not in sys.argv:
        golden()


def developer_lines():
    """Lines the developer view solves with its own end movements (SI, E
    203000 MPa, growth 0.0012; the anchors' movements replace a loop's
    guided runs): the arcs' peak, where, and its end loads."""
    cases = [
        # the metric Z offset with end A released in moment
        ('released Z offset', 'Z', (219.1, 8.18, 304.8), (6.0, 4.0, 6.0), (0, 0, 0), (0, 0, 0), True),
        # a compact six-elbow loop, end A moved 60 mm in and 60.7 mm sideways
        ('compact six, A moved sideways', 'six', (610.0, 9.53, 915.0), (0.915, 1.83, 1.83, 0.915),
         (60.0, 60.7, 0), (-60.0, 0, 0), False),
        # NPS 4 six-elbow loop, both anchors moved
        ('NPS 4 six, anchors moved', 'six', (114.3, 6.02, 171.45), (0.998, 0.608, 2.777, 0.755),
         (-36, -21, -44), (-36, -29, 57), False),
    ]
    for name, shape, p, v, dA, dB, release in cases:
        D, t, R, Z, ii, io = cs.pipe(*p)
        legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in cs.legs_of(shape, v)]
        C, F, line = frame_model.solve(legs_in, R, D, t, 203000 * cs.PSI_PER_MPA, 0.0012,
                                       [q / cs.MM for q in dA], [q / cs.MM for q in dB], release=release)
        S, node, along = frame_model.peak(line, C, F, Z, ii, io, 1 / cs.PSI_PER_MPA)
        print('developer %-30s arcs %.3f MPa at %s; F_A %s N' % (
            name, S, place(shape, node, along), ', '.join('%.1f' % (-x * N_PER_LBF) for x in F)))


if __name__ == '__main__':
    import sys
    if '--table' not in sys.argv:
        developer_lines()
