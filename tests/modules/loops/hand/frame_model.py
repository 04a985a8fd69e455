#!/usr/bin/env python3
"""An independent flexibility solution of a line held by anchors at both
ends: a frame model of the true centre line (straight legs and circular arcs),
worked from the method, not from the program's chord model.

Unit-load method (Castigliano): end B is held; the anchor's load on the line
at end A, a moment C and a force F, is unknown.  The moment in the line at a
point r is M(r) = C - r x F.  The complementary energy is
  U = 1/2 integral of M . K M ds,
  K = [k (I - t t^T) + (1 + nu) t t^T] / (E I),
with t the centre line, k = 1 on straight pipe and the ASME B31.3 Appendix D
flexibility factor k = 1.65 / h (h = T R / r2^2), not less than 1 (Table D300
Note (2)), in bending on an elbow, torsion
(1 + nu) / (E I) = 1 / (G J) everywhere (nu = 0.3).  The rotation and the
displacement of end A are dU/dC and dU/dF: held to no rotation and to
  d_A = dA - dB + eps (r_B - r_A)
(the free growth of the line plus the anchors' movements) they give C and F.
The arcs are integrated by Gauss-Legendre quadrature on sub-arcs, the straight
legs exactly (the integrand is quadratic along a leg).

Units: inches, lbf, in.lbf, psi.  The moment at a point is returned in the
sign of the program's moment (r x F_A - M_A with F_A, M_A the line's loads on
anchor A, i.e. -F and -C here): the same vector.
"""
import math
import vec as np

NU = 0.3
GAUSS3 = [(-math.sqrt(3 / 5), 5 / 9), (0.0, 8 / 9), (math.sqrt(3 / 5), 5 / 9)]


def unit(v):
    return v / np.linalg.norm(v)


class Line:
    """The centre line from end A (origin): legs in inches, every corner but
    the last bent with radius R (in)."""

    def __init__(self, legs_in, R):
        self.pieces = []            # ('s', P0, P1) or ('a', centre, u, tin, R, angle)
        corners = [np.zeros(3)]
        for leg in legs_in:
            corners.append(corners[-1] + np.array(leg))
        self.corners = corners
        start = corners[0]
        for i in range(1, len(corners) - 1):
            tin = unit(np.array(legs_in[i - 1]))
            tout = unit(np.array(legs_in[i]))
            a = math.acos(max(-1.0, min(1.0, np.dot(tin, tout))))
            T = R * math.tan(a / 2)
            S = corners[i] - T * tin
            E = corners[i] + T * tout
            self.pieces.append(('s', start, S))
            u = unit(tout - np.dot(tin, tout) * tin)  # towards the bend's centre
            self.pieces.append(('a', S + R * u, u, tin, R, a))
            start = E
        self.pieces.append(('s', start, corners[-1]))
        self.end = corners[-1]

    def samples(self, k_elbow, arc_parts=64):
        """(r, t, k, weight ds) quadrature points along the line."""
        out = []
        for p in self.pieces:
            if p[0] == 's':
                P0, P1 = p[1], p[2]
                L = np.linalg.norm(P1 - P0)
                if L == 0:
                    continue
                t = (P1 - P0) / L
                for g, w in GAUSS3:
                    out.append((P0 + (P1 - P0) * ((1 + g) / 2), t, 1.0, w * L / 2))
            else:
                _, Cc, u, tin, R, a = p
                h = a / arc_parts
                for j in range(arc_parts):
                    for g, w in GAUSS3:
                        phi = h * (j + (1 + g) / 2)
                        r = Cc - R * math.cos(phi) * u + R * math.sin(phi) * tin
                        t = math.cos(phi) * tin + math.sin(phi) * u
                        out.append((r, t, k_elbow, w * h / 2 * R))
        return out


def solve(legs_in, R, D, T, E, eps, dA_in=(0, 0, 0), dB_in=(0, 0, 0), release=False):
    """C, F (the anchor's loads on the line at end A) of the line; D, T, R in
    inches, E in psi, eps the thermal strain, dA, dB the anchors' movements in
    inches.  release: end A carries no moment (C = 0), F from the three
    displacement equations alone."""
    d = D - 2 * T
    I = math.pi / 64 * (D ** 4 - d ** 4)
    r2 = (D - T) / 2
    k_elbow = max(1.65 / (T * R / r2 ** 2), 1.0) if R > 0 else 1.0
    line = Line(legs_in, R)
    A = [[0.0] * 6 for _ in range(6)]
    for r, t, k, w in line.samples(k_elbow):
        # M = B X, X = (C, F): columns of C the unit vectors, of F e x r
        cols = []
        for i in range(3):
            e = [0.0, 0.0, 0.0]
            e[i] = 1.0
            cols.append(np.array(e))
        for i in range(3):
            e = [0.0, 0.0, 0.0]
            e[i] = 1.0
            cols.append(np.cross(np.array(e), r))   # -r x e_i = e_i x r
        KB = []
        for c in cols:
            tc = np.dot(t, c)
            KB.append((k * (c - tc * t) + (1 + NU) * tc * t) * (w / (E * I)))
        for i in range(6):
            for j in range(6):
                A[i][j] += np.dot(cols[i], KB[j])
    grow = np.array(dA_in) - np.array(dB_in) + eps * line.end
    if release:
        F = np.linalg.solve([row[3:] for row in A[3:]], list(grow))
        return np.zeros(3), np.array(F), line
    X = np.linalg.solve(A, [0.0, 0.0, 0.0] + list(grow))
    return np.array(X[:3]), np.array(X[3:]), line


def moment_at(P, C, F):
    """The moment vector M = C - P x F at P (in.lbf): the program's
    r x F_A - M_A with F_A = -F, M_A = -C."""
    return C - np.cross(np.array(P), F)


def peak(line, C, F, Z, ii, io, unit_scale=1.0):
    """The governing B31.3 319.4.4 stress range S = sqrt((ii Mi)^2 + (io Mo)^2
    + Mt^2) / Z x unit_scale along the whole line, with the corner (1-based;
    0 end A, the last + 1 end B) and the fraction of its elbow's arc where
    it peaks (-1 at an end).  On straight pipe the moment is linear along a
    leg, so its stress |M| / Z peaks at the leg's ends; on an elbow the
    moment is resolved on the elbow's own axes (in-plane about the normal n,
    out-of-plane about t x n, torsion about t) as the centre line turns,
    sampled every tenth of a degree, the largest sample refined by the
    parabola through it and its neighbours.  ii, io: Appendix D SIFs."""
    scale = unit_scale / Z
    best = (-1.0, 0, -1.0)

    def better(a, b):
        # Points alike to rounding (a symmetric line's mirror points): the
        # one nearer end A is named.
        return b if b[0] > a[0] * (1 + 1e-9) else a

    def straight(P):
        return np.linalg.norm(moment_at(P, C, F)) * scale

    best = better(best, (straight(np.zeros(3)), 0, -1.0))
    corner = 0
    for p in line.pieces:
        if p[0] != 'a':
            continue
        corner += 1
        _, Cc, u, tin, R, a = p
        n = unit(np.cross(tin, u))

        def S(phi):
            r = Cc - R * math.cos(phi) * u + R * math.sin(phi) * tin
            t = math.cos(phi) * tin + math.sin(phi) * u
            M = moment_at(r, C, F)
            Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(t, n)), np.dot(M, t)
            return math.sqrt((ii * Mi) ** 2 + (io * Mo) ** 2 + Mt ** 2) * scale

        steps = max(2, int(math.ceil(math.degrees(a) * 10)))
        h = a / steps
        vals = [S(h * j) for j in range(steps + 1)]
        j = max(range(steps + 1), key=lambda k: vals[k])
        phi, top = h * j, vals[j]
        if 0 < j < steps:
            y0, y1, y2 = vals[j - 1], vals[j], vals[j + 1]
            den = y0 - 2 * y1 + y2
            if den < 0:
                x = 0.5 * (y0 - y2) / den
                phi = h * (j + x)
                top = max(top, S(phi))
        best = better(best, (top, corner, phi / a))
    best = better(best, (straight(line.end), corner + 1, -1.0))
    return best
