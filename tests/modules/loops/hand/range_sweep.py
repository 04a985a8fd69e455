#!/usr/bin/env python3
"""The chord model against the true arcs (frame_model.py), the model of
record, per loop shape, for the README, over the loads the window gives
each shape:

- the loops (six-elbow, 45 degree, flat): the designs of compact_sweep.py
  (60.3 to 1219 mm pipe, D/t to 128, 1D to 5D bends; none to 8 bend radii
  of straight pipe beside each bend) and thin large pipe (D/t 192 to 288, 1D
  to 3D bends), pushed by their guided runs, the one load the window gives
  them;
- the Z offset, on the same pipes, in groups by the straight pipe its legs
  hold beside the elbows (a and c from 1.5 R and b from 2.5 R; two elbows
  back to back, b = 2 R; an elbow at an anchor, a or c = R; nearly none,
  a and c of 1.001 to 1.05 R with b = 2 R; none at all, a = c = R and
  b = 2 R), under the pipe's growth alone (the relative movement of the
  anchors along r_B - r_A) and with the anchors moved: every direction of
  the relative movement d = dA - dB + eps (r_B - r_A), since the window
  takes any anchor movement.  The least and the most of the stress ratio
  over the directions are found on a sphere of directions and refined.

Printed per shape and group: the least and the most of the chord model's
governing stress (its table's points) over the arcs' (the peak along the
line), and of its end loads over the arcs' (the size of the moment at each
anchor and of the force; for the Z offset under growth alone: with the
anchors moved an end moment of either model vanishes in some direction
where the other's does not).  Both models take k = 1.65 / h not less than 1.

Where the chord model's flexibility matrix is singular to working precision
(no_solution below: its smallest eigenvalue, scaled to a unit diagonal,
below 1e-9) it has no solution: the bare Z offset, whose two chords lie on
one line, rigid along it.  Printed is that eigenvalue per group, so that
the margin between the bare offsets and all others shows.

--loops or --z alone, --group NAME one group of Z offsets.

With --criterion: the C++ table of the solver test (the scaled smallest
eigenvalue of designs either side of the bare offset).
"""
import math
import sys
import compact_sweep as cs
import frame_model
from loop_flexibility import solve, members_of, flexibility, moment_at
import vec as np

THIN = [(1219.0, 6.35, 1219.0), (1524.0, 6.35, 1524.0), (1829.0, 6.35, 1829.0), (1219.0, 6.35, 1828.5),
        (1219.0, 6.35, 3657.0)]

# Z offsets (a, b, c in bend radii, the legs exactly so many radii long), by
# the straight pipe their legs hold beside the elbows.
Z_GROUPS = {
    'Z held': [(10, 4, 10), (10, 8, 10), (10, 12, 10), (10, 4, 16), (12, 6, 12), (16, 4, 10), (1.5, 2.5, 1.5),
               (6, 4, 6), (2, 2.5, 2), (1.5, 4, 6), (3, 2.5, 1.5)],
    # b = 2 R: the elbows meet; a and c hold straight pipe.
    'Z back to back': [(10, 2, 10), (2, 2, 2), (1.5, 2, 1.5), (6, 2, 3)],
    # a or c = R: an elbow starts at its anchor; the other legs hold some.
    'Z elbow at anchor': [(1, 4, 10), (1, 2.5, 1), (1, 8, 1), (1, 2.5, 6), (1, 2, 10)],
    # Nearly none: a twentieth and a thousandth of R at each anchor.
    'Z nearly bare': [(1.05, 2, 1.05), (1.001, 2.001, 1.001)],
    'Z bare': [(1, 2, 1)],
}

# Below this the chord model's flexibility matrix, scaled to a unit
# diagonal, is singular to the digits shown: its solution is certain to no
# more than cond x eps = (6 / 1e-9) x 2.2e-16 = 1.3e-6, short of the six
# significant digits of its stresses.
SINGULAR = 1e-9


def band(p):
    dt = p[0] / p[1]
    return 'D/t <= 100' if dt <= 100 else 'D/t 100-128' if dt <= 128 else 'D/t 190-290'


def size(v):
    return math.sqrt(sum(x * x for x in v))


def jacobi_eigenvalues(A):
    """The eigenvalues of a symmetric matrix by cyclic Jacobi rotations."""
    n = len(A)
    a = [list(map(float, r)) for r in A]
    for _ in range(100):
        off = sum(a[i][j] ** 2 for i in range(n) for j in range(n) if i != j)
        if off < 1e-300:
            break
        for p in range(n):
            for q in range(p + 1, n):
                if a[p][q] == 0:
                    continue
                th = (a[q][q] - a[p][p]) / (2 * a[p][q])
                t = (1 if th >= 0 else -1) / (abs(th) + math.sqrt(th * th + 1))
                c = 1 / math.sqrt(t * t + 1)
                s = t * c
                for k in range(n):
                    akp, akq = a[k][p], a[k][q]
                    a[k][p], a[k][q] = c * akp - s * akq, s * akp + c * akq
                for k in range(n):
                    apk, aqk = a[p][k], a[q][k]
                    a[p][k], a[q][k] = c * apk - s * aqk, s * apk + c * aqk
    return sorted(a[i][i] for i in range(n))


def scaled_least_eigenvalue(legs, R, D, t):
    """The chord model's 6 x 6 flexibility matrix scaled to a unit diagonal,
    its smallest eigenvalue (0 where a diagonal is 0)."""
    a, _ = flexibility(members_of(legs, R, D, t))
    d = [a[i][i] for i in range(6)]
    if min(d) <= 0:
        return 0.0
    s = [[a[i][j] / math.sqrt(d[i] * d[j]) for j in range(6)] for i in range(6)]
    return jacobi_eigenvalues(s)[0]


def no_solution(legs, R, D, t):
    return scaled_least_eigenvalue(legs, R, D, t) < SINGULAR


class Design:
    """A line's response to a unit relative movement of its anchors along
    each axis, in both models: stress maps (point -> 3 x 3 from d in mm to
    the stress vector (ii Mi, io Mo, Mt) / Z in MPa) and load maps."""

    def __init__(self, shape, v, p):
        D, t, R, Z, ii, io = cs.pipe(*p)
        self.legs = cs.legs_of(shape, v)
        legs_in = [tuple(q * 1000 / cs.MM for q in leg) for leg in self.legs]
        E_msi = cs.E_MPA * cs.PSI_PER_MPA / 1e6
        self.singular = no_solution(self.legs, R, D, t)
        self.eig = scaled_least_eigenvalue(self.legs, R, D, t)
        chord_cols, arc_cols, self.chord_loads, self.arc_loads = [], [], [], []
        line = None
        for i in range(3):
            d = [0.0, 0.0, 0.0]
            d[i] = 1.0
            x, _, _, _ = solve(self.legs, R, D, t, E_msi, 0.0, dA=tuple(d))
            chord_cols.append(list(cs.stress_rows(self.legs, R, Z, ii, io, lambda P, x=x: moment_at(P, x)).values()))
            MA, F = [12 * m for m in x[:3]], list(x[3:])
            self.chord_loads.append((MA, F))
            C, Fa, line = frame_model.solve(legs_in, R, D, t, E_msi * 1e6, 0.0, [q / cs.MM for q in d])
            arc_cols.append(self.arc_samples(line, C, Fa, Z, ii, io))
            self.arc_loads.append(([-c for c in C], [-f for f in Fa]))
        self.rB = line.end
        self.chord = self.as_maps(chord_cols)
        self.arc = self.as_maps(arc_cols)
        self.p, self.shape, self.v = p, shape, v

    @staticmethod
    def as_maps(cols):
        """Per point k the 3 x 3 map [r][i] from d (mm) to the stress vector."""
        return {k: [[cols[i][k][r] for i in range(3)] for r in range(3)] for k in range(len(cols[0]))}

    @staticmethod
    def arc_samples(line, C, F, Z, ii, io):
        """The stress vector along the line: both ends, each elbow every
        degree (frame_model.peak refines the largest; the ratios below are
        taken again with it where they are printed)."""
        s = 1 / Z / cs.PSI_PER_MPA
        out = [[m * s for m in frame_model.moment_at(np.zeros(3), C, F)],
               [m * s for m in frame_model.moment_at(line.end, C, F)]]
        for piece in line.pieces:
            if piece[0] != 'a':
                continue
            _, Cc, u, tin, R, a = piece
            n = frame_model.unit(np.cross(tin, u))
            steps = max(2, int(math.ceil(math.degrees(a))))
            for j in range(steps + 1):
                phi = a * j / steps
                r = Cc - R * math.cos(phi) * u + R * math.sin(phi) * tin
                tt = math.cos(phi) * tin + math.sin(phi) * u
                M = frame_model.moment_at(r, C, F)
                out.append([ii * np.dot(M, n) * s, io * np.dot(M, np.cross(tt, n)) * s, np.dot(M, tt) * s])
        return out

    def loads(self, which, d):
        maps = self.chord_loads if which == 'chord' else self.arc_loads
        MA = [sum(maps[i][0][r] * d[i] for i in range(3)) for r in range(3)]
        F = [sum(maps[i][1][r] * d[i] for i in range(3)) for r in range(3)]
        MB = [a - b for a, b in zip(np.cross(self.rB, F), MA)]
        return size(MA), size(MB), size(F)

    def ratios(self, d, exact=False):
        """Chord over arcs: governing stress, |M_A|, |M_B|, |F|."""
        arc = cs.arc_peak(self.shape, self.v, self.p, d) if exact else cs.governing(self.arc, d)
        out = [cs.governing(self.chord, d) / arc]
        for c, a in zip(self.loads('chord', d), self.loads('arc', d)):
            out.append(c / a if a > 0 else float('nan'))
        return out

    def growth(self):
        return [cs.EPS * q for q in cs.span_mm(self.shape, self.v)]


def extreme(design, k, sign):
    """Ratio k at the unit d where it is least (sign 1) or most (sign -1),
    taken again there with the arcs' refined peak."""
    best = cs.least_direction(lambda d: sign * design.ratios(d)[k], 12, 1e-3)
    return design.ratios(best, exact=(k == 0))[k]


def z_design(p, s):
    R = p[2] / 1000
    return Design('Z', tuple(R * q for q in s), p)


def loop_rows(out, add):
    for p in cs.PIPES + THIN:
        for shape, cases in cs.LOOP_STRAIGHTS.items():
            for s in cases:
                v, S_arc, S_chord = cs.loop_case(shape, p, s)
                design = Design(shape, v, p)
                push = 1000 * 50.0 * cs.EPS
                grow = [cs.EPS * q for q in cs.span_mm(shape, v)]
                total = [2 * push + grow[0], grow[1], grow[2]]
                r = [S_chord / S_arc] + design.ratios(total)[1:]
                key = shape if shape != 'six' else 'six ' + band(p)
                add(out, key, r)


def z_rows(out, add, only=None):
    for p in cs.PIPES + THIN:
        for group, cases in Z_GROUPS.items():
            if only and group != only:
                continue
            for s in cases:
                design = z_design(p, s)
                add(out, group + ' eig', [design.eig])
                if design.singular:
                    continue
                add(out, group + ' growth', design.ratios(design.growth(), exact=True))
                # With the anchors moved the governing stress only: an end
                # moment of either model vanishes in some direction where the
                # other's does not, and their ratio there takes any value.
                add(out, group + ' moved', [extreme(design, 0, 1)])
                add(out, group + ' moved', [extreme(design, 0, -1)])


def criterion_table():
    """Designs either side of the bare Z offset (NPS 24, R 915 mm): the
    scaled smallest eigenvalue and whether the chord model has a solution;
    then the bare offset's true arcs (arcs_of_record.py: SI, E 203000 MPa,
    strain 0.0012, anchors not moved): their governing stress, which stands
    where the chord model has none."""
    import arcs_of_record
    p = (610.0, 9.53, 915.0)
    D, t, R, Z, ii, io = cs.pipe(*p)
    for a, b, c in [(0.915, 1.83, 0.915), (0.916, 1.83, 0.916), (0.915, 1.831, 0.915), (0.92, 1.83, 0.915),
                    (1.83, 1.83, 0.915), (0.915, 2.3, 0.915), (3, 3, 3)]:
        legs = cs.legs_of('Z', (a, b, c))
        e = scaled_least_eigenvalue(legs, R, D, t)
        print('    {%g, %g, %g, %.3e, %s},' % (a, b, c, e, 'false' if e < SINGULAR else 'true'))
    r = arcs_of_record.case('Z', p, (0.915, 1.83, 0.915))
    print('bare: arcs governing %.3f MPa at corner %d, %.3f along; end A force %.1f / %.1f / %.1f N' % (
        (r['S'], r['node'], r['along']) + tuple(r['FA'])))


def main():
    if '--criterion' in sys.argv:
        criterion_table()
        return
    out = {}

    def add(o, key, r):
        got = o.setdefault(key, [(9e99, -9e99)] * len(r))
        o[key] = [(min(lo, x), max(hi, x)) for (lo, hi), x in zip(got, r)]

    if '--z' not in sys.argv:
        loop_rows(out, add)
    if '--loops' not in sys.argv:
        z_rows(out, add, sys.argv[sys.argv.index('--group') + 1] if '--group' in sys.argv else None)
    print('%-28s %-17s %-17s %-17s %-17s' % ('shape', 'stress', '|M_A|', '|M_B|', '|F|'))
    for key, r in sorted(out.items()):
        print('%-28s %s' % (key, ' '.join('%.3g-%-11.3g' % lh for lh in r)))


if __name__ == '__main__':
    main()
