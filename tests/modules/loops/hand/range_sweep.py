#!/usr/bin/env python3
"""The chord model against the true arcs (frame_model.py), the model of
record, per loop shape, by D/t band and bend radius, for the README: the
designs of compact_sweep.py (60.3 to 1219 mm pipe, D/t to 128, 1D to 5D
bends; loops with none to 8 bend radii of straight pipe beside each bend
pushed by their guided runs; Z offsets from a and c of 1.001 R, b of
2.001 R, each moved in the direction where the chord model reads lowest
against the arcs) and thin large pipe, D/t 192 to 288 with 1D to 3D bends.

Printed per shape and band: the least and the most of the chord model's
governing stress (its table's points) over the arcs' (the peak along the
line), and of its end loads over the arcs': the size of the moment at each
anchor and of the force.  Both models take k = 1.65 / h not less than 1.
"""
import math
import compact_sweep as cs
import frame_model
from loop_flexibility import solve

THIN = [(1219.0, 6.35, 1219.0), (1524.0, 6.35, 1524.0), (1829.0, 6.35, 1829.0), (1219.0, 6.35, 1828.5),
        (1219.0, 6.35, 3657.0)]
# Z offsets whose legs hold straight pipe beside their bends (a, c from
# 1.5 R, b from 2.5 R), apart from the bare ones (a, c of 1.001 R: no
# straight pipe between elbow and anchor).
Z_HELD = [s for s in cs.Z_LEGS + cs.Z_SHORT if min(s[0], s[2]) >= 1.5]
Z_BARE = [s for s in cs.Z_LEGS + cs.Z_SHORT if min(s[0], s[2]) < 1.5]


def band(p):
    dt = p[0] / p[1]
    return 'D/t <= 100' if dt <= 100 else 'D/t 100-128' if dt <= 128 else 'D/t 190-290'


def bend(p):
    return '%.1fD' % (p[2] / p[0])


def size(v):
    return math.sqrt(sum(x * x for x in v))


def load_ratios(shape, v, p, d):
    """Chord over arcs: |M_A|, |M_B|, |F| under the anchors' relative
    movement d (mm)."""
    D, t, R, Z, ii, io = cs.pipe(*p)
    legs = cs.legs_of(shape, v)
    E_msi = cs.E_MPA * cs.PSI_PER_MPA / 1e6
    x, _, _, _ = solve(legs, R, D, t, E_msi, 0.0, dA=tuple(d))
    MA_c = [12 * m for m in x[:3]]              # ft.lbf to in.lbf
    F_c = list(x[3:])
    legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in legs]
    C, F, line = frame_model.solve(legs_in, R, D, t, E_msi * 1e6, 0.0, [q / cs.MM for q in d])
    MA_a, F_a = [-c for c in C], [-f for f in F]
    rB = line.end
    MB = lambda MA, FA: [a - b for a, b in zip(frame_model.np.cross(rB, FA), MA)]
    return (size(MA_c) / size(MA_a), size(MB(MA_c, F_c)) / size(MB(MA_a, F_a)), size(F_c) / size(F_a))


def main():
    out = {}

    def add(key, r):
        got = out.setdefault(key, [(9e99, 0.0)] * len(r))
        out[key] = [(min(lo, x), max(hi, x)) for (lo, hi), x in zip(got, r)]

    for p in cs.PIPES + THIN:
        for s in Z_HELD + Z_BARE:
            v, dA, S_arc, S_chord, _ = cs.z_case(p, s)
            total = [a + cs.EPS * q for a, q in zip(dA, cs.span_mm('Z', v))]
            r = (S_chord / S_arc,) + load_ratios('Z', v, p, total)
            shape = 'Z' if s in Z_HELD else 'Z bare ends'
            add((shape, band(p)), r)
            add((shape, bend(p)), r)
        for shape, cases in cs.LOOP_STRAIGHTS.items():
            for s in cases:
                v, S_arc, S_chord = cs.loop_case(shape, p, s)
                push = 1000 * 50.0 * cs.EPS
                grow = [cs.EPS * q for q in cs.span_mm(shape, v)]
                total = [2 * push + grow[0], grow[1], grow[2]]
                r = (S_chord / S_arc,) + load_ratios(shape, v, p, total)
                add((shape, band(p)), r)
                add((shape, bend(p)), r)
    print('%-12s %-12s %-15s %-15s %-15s %-15s' % ('shape', 'band', 'stress', '|M_A|', '|M_B|', '|F|'))
    for (shape, b), r in sorted(out.items()):
        print('%-12s %-12s %s' % (shape, b, ' '.join('%.3f-%-9.3f' % lh for lh in r)))


if __name__ == '__main__':
    main()
