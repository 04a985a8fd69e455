#!/usr/bin/env python3
"""The chord model's governing stress against the true arcs' (frame_model.py)
per loop shape, by D/t band and bend radius, for the README's range of
each shape: the designs of compact_sweep.py (60.3 to 1219 mm pipe, D/t to
128, 1D to 5D bends; loops with none to 8 bend radii of straight pipe
beside each bend pushed by their guided runs; Z offsets from a and c of
1.001 R, b of 2.001 R, each moved in the direction where the chord model
reads lowest against the arcs) and thin large pipe, D/t 192 to 288 with 1D
to 3D bends.

Printed: per shape and band, the least and the most of chord / arcs.
"""
import compact_sweep as cs

THIN = [(1219.0, 6.35, 1219.0), (1524.0, 6.35, 1524.0), (1829.0, 6.35, 1829.0), (1219.0, 6.35, 1828.5),
        (1219.0, 6.35, 3657.0)]
# Z offsets whose legs hold straight pipe beside their bends (a, c from
# 1.5 R, b from 2.5 R), apart from the bare ones the chord model cannot
# solve (a, c of 1.001 R: no straight pipe between elbow and anchor).
Z_HELD = [s for s in cs.Z_LEGS + cs.Z_SHORT if min(s[0], s[2]) >= 1.5]
Z_BARE = [s for s in cs.Z_LEGS + cs.Z_SHORT if min(s[0], s[2]) < 1.5]


def band(p):
    dt = p[0] / p[1]
    return 'D/t <= 100' if dt <= 100 else 'D/t 100-128' if dt <= 128 else 'D/t 190-290'


def bend(p):
    return '%.1fD' % (p[2] / p[0])


def main():
    out = {}

    def add(key, r):
        lo, hi = out.get(key, (9e99, 0))
        out[key] = (min(lo, r), max(hi, r))

    for p in cs.PIPES + THIN:
        for s in Z_HELD:
            _, _, S_arc, S_chord, _ = cs.z_case(p, s)
            add(('Z', band(p)), S_chord / S_arc)
            add(('Z', bend(p)), S_chord / S_arc)
        for s in Z_BARE:
            _, _, S_arc, S_chord, _ = cs.z_case(p, s)
            add(('Z bare ends', 'all'), S_chord / S_arc)
        for shape, cases in cs.LOOP_STRAIGHTS.items():
            for s in cases:
                _, S_arc, S_chord = cs.loop_case(shape, p, s)
                add((shape, band(p)), S_chord / S_arc)
                add((shape, bend(p)), S_chord / S_arc)
    for (shape, b), (lo, hi) in sorted(out.items()):
        print('%-12s %-12s chord / arcs %.3f to %.3f' % (shape, b, lo, hi))


if __name__ == '__main__':
    main()
