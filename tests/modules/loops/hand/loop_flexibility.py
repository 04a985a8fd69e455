#!/usr/bin/env python3
"""Hand check of the pipe loop flexibility solution, worked from the method,
not from the program: ASME B31.3 319.4 flexibility analysis of a line held by
anchors at both ends, unknown loads on end A, end B fixed.

Members: straight legs and, for every elbow, a chord from tangent point to
tangent point with the Appendix D flexibility factor k = 1.65/h (taken as
0.413 (D-t)^2/(t R), i.e. 1.65/4 rounded) times the arc-to-chord ratio
a/(2 sin a/2).  Flexibility coefficients a(r,c) = sum over members of the
bending/torsion integrals of the moment field M = M_A + r x F about the
member mid-point (only the own-axis component of the member's rotational
compliance k I + (1.3-k) u u^T is kept, as the loop program does), plus the
spread of each member about its mid-point (bending only, k L^3/12 (I - u u^T)).
Right-hand side: EI x (free growth of B from A + dA - dB), EI = 578 Eh I.
Solved with a full 6x6 solve (numpy), then end-B loads by statics and the
B31.3 319.4.4 stress S = sqrt(Sb^2 + 4 St^2) at the loop points.

The closed-form check: an L-shaped line (6 m along x, then 4 m along z),
its bending integrals worked exactly (no elbows) - Castigliano.
"""
import math
import vec as np

PI = 3.1415927          # the module's pi
FT = 0.3048             # m per ft
MM = 25.4               # mm per in


def r15(v):
    return float('%.15g' % v)


def section(D, t):
    d = D - 2 * t
    I = PI / 64 * (D**4 - d**4)
    return I, I / (D / 2)


def members_of(legs, R, D, t):
    """legs: list of (x, y, z) in m; R common bend radius (in) at every node
    but the last.  Returns members (vector ft, factor)."""
    vec = [np.array([r15(c) / FT for c in leg]) for leg in legs]
    out = []
    n = len(vec)
    cur = vec[0].copy()
    for i in range(n - 1):
        if R == 0:
            out.append((cur, 1.0)); cur = vec[i + 1].copy(); continue
        uin = vec[i] / np.linalg.norm(vec[i])
        uout = vec[i + 1] / np.linalg.norm(vec[i + 1])
        c = r15(np.dot(uin, uout))
        A = 90.0 if c == 0 else math.acos(c) * 360 / (2 * PI)
        a = A * 2 * PI / 360
        # k not less than 1 (B31.3 Table D300 Note (2))
        kk = max(0.413 * (D - t)**2 / t / R, 1.0)
        kf = kk * a / (2 * math.sin(a / 2))
        T = R * math.tan(a / 2) / 12
        out.append((cur - T * uin, 1.0))
        out.append((T * uin + T * uout, kf))
        cur = vec[i + 1] - T * uout
    out.append((cur, 1.0))
    return out


def flexibility(members):
    a = [[0.0] * 6 for _ in range(6)]
    pos = np.zeros(3)
    for v, k in members:
        L = np.linalg.norm(v)
        if L == 0:
            break
        u = v / L
        m = pos + v / 2
        pos = pos + v
        x, y, z = m
        # moment field at m: M = M_A + S F; B = [I | S]
        S = [[0, z, -y], [-z, 0, x], [y, -x, 0]]
        B = [[1.0 if i == j else 0.0 for j in range(3)] + S[i] for i in range(3)]
        C = [(w * w * (1.3 - k) + k) * L for w in u]
        for r in range(6):
            for c in range(6):
                a[r][c] += sum(B[i][r] * C[i] * B[i][c] for i in range(3))
        for r in range(3):
            for c in range(3):
                a[3 + r][3 + c] += k * L**3 / 12 * ((1.0 if r == c else 0.0) - u[r] * u[c])
    return a, pos


def solve(legs, R, D, t, Eh, exrin, dA=(0, 0, 0), dB=(0, 0, 0), momrel=False):
    I, Z = section(D, t)
    mem = members_of(legs, R, D, t)
    a, span = flexibility(mem)
    grow = span * exrin * 1.2 / 100 + np.array(dA) / MM - np.array(dB) / MM
    EI = 578 * Eh * I
    b = [0.0, 0.0, 0.0] + list(EI * g for g in grow)
    if momrel:
        x = np.Arr([0.0, 0.0, 0.0] + list(np.linalg.solve([r[3:] for r in a[3:]], [-v for v in b[3:]])))
    else:
        x = np.linalg.solve(a, [-v for v in b])
    return x, span, I, Z


def l_shape_exact(L1, L2, D, t, Eh, exrin, momrel=False):
    """Castigliano on the L: leg 1 along x (0..L1), leg 2 along z (0..L2) at
    x = L1.  Bending about y only: My(s) = My + x Fz - z Fx."""
    I, Z = section(D, t)
    EI = 578 * Eh * I
    gx, gz = L1 * exrin * 1.2 / 100, L2 * exrin * 1.2 / 100
    # integrals over the line of (dM/dqi)(dM/dqj), q = (My, Fx, Fz)
    # leg 1: x = s, z = 0 -> dM = (1, 0, s); leg 2: x = L1, z = s -> (1, -s, L1)
    def leg1(p, q):
        return sum_int(lambda s: p(s) * q(s), L1)

    def sum_int(f, L):
        g = [(-math.sqrt(3 / 5), 5 / 9), (0, 8 / 9), (math.sqrt(3 / 5), 5 / 9)]
        return sum(w * f(L / 2 * (1 + s)) for s, w in g) * L / 2
    d1 = [lambda s: 1.0, lambda s: 0.0, lambda s: s]
    d2 = [lambda s: 1.0, lambda s: -s, lambda s: L1]
    A = [[0.0] * 3 for _ in range(3)]
    for i in range(3):
        for j in range(3):
            A[i][j] = sum_int(lambda s: d1[i](s) * d1[j](s), L1) + \
                sum_int(lambda s: d2[i](s) * d2[j](s), L2)
    rhs = [0.0, -EI * gx, -EI * gz]
    if momrel:
        sol = [0.0] + list(np.linalg.solve([r[1:] for r in A[1:]], rhs[1:]))
    else:
        sol = np.linalg.solve(A, rhs)
    return sol


def stress(Mi, Mo, Mt, Z, ii=1.0, io=1.0, fac=1.0):
    Sb = math.sqrt((ii * Mi)**2 + (io * Mo)**2) / Z
    St = Mt / (2 * Z)
    return math.sqrt(Sb**2 + 4 * St**2) * fac


def moment_at(P, x):
    """P in inches from end A; x = (Mx, My, Mz ft.lb, Fx, Fy, Fz lb)."""
    mf = 1.356 * 8.85075
    MA = np.array(x[:3]) * mf
    F = np.array(x[3:])
    return np.cross(np.array(P), F) - MA


def mid_split(U, V, C1, C2):
    phi = math.atan2(abs(V), abs(U))
    th = 90 * PI / 360
    Mp = math.hypot(C1, C2)
    return Mp * math.cos(th - phi), Mp * math.sin(th - phi)


def vbfmt0(v):
    return ' %d.' % int(math.floor(abs(v) + 0.5)) if abs(v) >= 0.5 else ' .'


def golden_pipe():
    return dict(D=8.625, t=0.322, Eh=29.5, R=12.0)


def main():
    D, t, Eh = 8.625, 0.322, 29.5
    I, Z = section(D, t)
    print('I %.5f Z %.5f' % (I, Z))
    kk = 0.413 * (D - t)**2 / (t * 12)
    a = 90 * 2 * PI / 360
    print('k %.6f R58 %.6f ratio %.6f tangent %.10f' % (
        kk, kk * a / (2 * math.sin(a / 2)), a / (2 * math.sin(a / 2)), 12 * math.tan(a / 2) / 12))
    c45 = r15(math.cos(math.pi / 4))
    A45 = math.acos(c45) * 360 / (2 * PI)
    print('45 deg A %.7f' % A45)

    # L-shaped line: the closed form and the member method must agree.
    L1, L2 = 6 / FT, 4 / FT
    ex = l_shape_exact(L1, L2, D, t, Eh, 1.2)
    x, span, _, _ = solve([(6, 0, 0), (0, 0, 4)], 0, D, t, Eh, 1.2)
    print('L exact My %.4f Fx %.3f Fz %.3f' % tuple(ex))
    print('L member My %.3f Fx %.3f Fz %.3f others %.1e' % (x[1], x[3], x[5], max(abs(v) for v in x[[0, 2, 4]])))
    ex = l_shape_exact(L1, L2, D, t, Eh, 1.2, momrel=True)
    x, _, _, _ = solve([(6, 0, 0), (0, 0, 4)], 0, D, t, Eh, 1.2, momrel=True)
    print('L pinned exact Fx %.3f Fz %.3f member Fx %.3f Fz %.3f' % (ex[1], ex[2], x[3], x[5]))

    # The flat loop of the node-model example (SI legs, R 12 in, dA 60, dB -60 mm).
    legs = [(2, 0, 0), (0, 0, -4), (6, 0, 0), (0, 0, 4), (2, 0, 0)]
    x, span, _, _ = solve(legs, 12, D, t, Eh, 1.2, dA=(60, 0, 0), dB=(-60, 0, 0))
    print('flat SI My %.2f Fx %.2f others %.1e xcoord %.3f' % (
        x[1], x[3], max(abs(v) for v in x[[0, 2, 4, 5]]), span[0] * FT))
    # 17906 psi in SI
    print('17906 psi -> %.3f MPa' % (17906 / 145.038))

    # Golden pipe, English: eps 0.00186, a 150 ft, b 10 ft.
    eps = 0.00186
    exrin = 1000 * eps
    sifi = 0.9 / (12 * t / ((D - t) / 2)**2)**(2 / 3)
    sifo = 0.75 / (12 * t / ((D - t) / 2)**2)**(2 / 3)
    dA = 25.4 * 150 * 12 * eps
    print('sifi %.4f sifo %.4f dxa %.4f' % (sifi, sifo, dA))
    R = 12.0
    k = 12 / FT
    q = 0.2929

    def run(legs, dAx):
        x, span, _, _ = solve(legs, R, D, t, Eh, exrin, dA=(dAx, 0, 0), dB=(-dAx, 0, 0))
        return x, span

    # six-elbow: b 10, c 6, d 15, e 8 ft
    b, c, d, e = [v * FT for v in (10, 6, 15, 8)]
    legs = [(b, 0, 0), (0, c, 0), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, 0), (b, 0, 0)]
    x, span = run(legs, dA)
    mf = 1.356  # not used in English
    print('six mya %.6f mza %.3f fxa %.3f' % (x[1], x[2], x[3]))
    B, C, Dd, E = [v * 12 for v in (10, 6, 15, 8)]
    P = (2 * B + 2 * E, 0, 0)
    M = moment_at(P, x)
    print('six strB %.3f' % stress(M[2], M[1], M[0], Z))
    # b3end: elbow 3 end: (B+R, C, -D), Mi My, Mo Mz, Mt Mx
    P = (B + R, C, -Dd)
    M = moment_at(P, x)
    s = stress(M[1], M[2], M[0], Z, max(sifi, 1), max(sifo, 1))
    print('six b3end %.3f' % s)
    # Elbow middles, the moment resolved with its signs on the elbow's axes
    # (n the plane's normal, t the centre line there; set45_elbows.py):
    # b1mid (B - qR, qR, 0), x -> y: n = z, t = (x + y) / sqrt 2;
    # b2mid (B, C - qR, -qR), y -> -z: n = -x, t = (y - z) / sqrt 2;
    # b3mid (B + qR, C, -D + qR), -z -> x: n = -y, t = (x - z) / sqrt 2.
    r2 = math.sqrt(0.5)
    for name, P, tang, n in (
            ('b1mid', (B - q * R, q * R, 0), (r2, r2, 0), (0, 0, 1)),
            ('b2mid', (B, C - q * R, -q * R), (0, r2, -r2), (-1, 0, 0)),
            ('b3mid', (B + q * R, C, -Dd + q * R), (r2, 0, -r2), (0, -1, 0))):
        M = moment_at(P, x)
        tang, n = np.array(tang), np.array(n)
        Mi, Mo, Mt = np.dot(M, n), np.dot(M, np.cross(tang, n)), np.dot(M, tang)
        line = 'six %s %.3f' % (name, stress(Mi, Mo, Mt, Z, sifi, sifo))
        # beside it, the split by sizes that was shown (Mo and Mt from the
        # sizes of two components)
        if name == 'b3mid':
            cs, sn = mid_split(M[1], M[0], M[0], M[2])
            line += ' (by sizes %.3f)' % stress(M[1], cs, sn, Z, sifi, sifo)
        else:
            a, b = (0, 1) if name == 'b1mid' else (1, 2)
            Mt_, Mo_ = mid_split(M[a], M[b], M[a], M[b])
            line += ' (by sizes %.3f)' % stress(Mi, Mo_, Mt_, Z, sifi, sifo)
        print(line)
    print('six strA %.3f' % stress(x[1] * 12.001617, x[2] * 12.001617, x[0] * 12.001617, Z))

    # 45 set-over: b 10, c 6, d 15, e 8
    legs = [(b, 0, 0), (0, c, -c), (0, 0, -d), (2 * e, 0, 0), (0, 0, d), (0, -c, c), (b, 0, 0)]
    x, span = run(legs, dA)
    print('s45 mya %.3f mza %.3f fxa %.3f' % (x[1], x[2], x[3]))
    P = (B + R, C, -C - Dd)       # elbow 3 end: corner 3 = (B, C, -C-D)
    M = moment_at(P, x)
    print('s45 b3end %.3f' % stress(M[1], M[2], M[0], Z, sifi, sifo))
    # Elbows 1 and 2: the moment resolved with its signs into the elbow's
    # axes (n the plane's normal, t the centre line), as in set45_elbows.py.
    r2 = math.sqrt(0.5)
    n1, n2 = np.array([0, r2, r2]), np.array([1, 0, 0])
    diag = np.array([0, r2, -r2])
    for name, P, tang, n in (
            ('b1start', (B - R, 0, 0), np.array([1, 0, 0]), n1),
            ('b2mid', (B, C - 0.07612 * R, -C - 0.03153 * R),
             np.array([0, math.cos(3 * PI / 8), -math.sin(3 * PI / 8)]), n2),
            ('b1mid', (B - 0.2929 * R, 0.2071 * R, -0.2071 * R), (np.array([1, 0, 0]) + diag) / np.linalg.norm(np.array([1, 0, 0]) + diag), n1)):
        M = moment_at(P, x)
        print('s45 %s %.3f' % (name, stress(np.dot(M, n), np.dot(M, np.cross(tang, n)), np.dot(M, tang), Z, sifi, sifo)))

    # flat: b 10, c 15, d 8
    b, c, d = [v * FT for v in (10, 15, 8)]
    legs = [(b, 0, 0), (0, 0, -c), (2 * d, 0, 0), (0, 0, c), (b, 0, 0)]
    x, span = run(legs, dA)
    print('flat thermal %.3f my %.3f' % (x[3], x[1]))
    B, C, Dd = [v * 12 for v in (10, 15, 8)]
    for name, P, ii in (('b2end', (B + R, 0, -C), sifi), ('mids', (B + Dd, 0, -C), 1),
                        ('b1start', (B - R, 0, 0), sifi), ('strB', (2 * B + 2 * Dd, 0, 0), 1),
                        ('b2mid', (B + q * R, 0, -C + q * R), sifi)):
        M = moment_at(P, x)
        print('flat %s %.3f' % (name, stress(M[1], 0, 0, Z, max(ii, 1), 1)))

    # Z offset: a 30, b 15, c 30 ft, no imposed end displacements: the
    # thermal growth of the line alone.
    a_, b_, c_ = [v * FT for v in (30, 15, 30)]
    x, span, _, _ = solve([(a_, 0, 0), (0, 0, -b_), (c_, 0, 0)], R, D, t, Eh, exrin)
    print('Z fxa %.3f fza %.3f mya %.3f' % (x[3], x[5], x[1]))
    A2, B2, C2 = [v * 12 for v in (30, 15, 30)]
    for name, P, mi, mo, mt, ii, io in (
            ('b2end', (A2 + R, 0, -B2), 1, 2, 0, sifi, sifo),
            ('b1start', (A2 - R, 0, 0), 1, 2, 0, sifi, sifo),
            ('b3end', (A2 + C2, 0, -B2), 1, 2, 0, 1, 1)):
        M = moment_at(P, x)
        print('Z %s %.3f' % (name, stress(M[mi], M[mo], M[mt], Z, ii, io)))
    print('Z strA %.3f' % stress(x[1] * 12.001617, x[2] * 12.001617, x[0] * 12.001617, Z))


if __name__ == '__main__':
    main()



def node_pass():
    """The developer view's node stresses of the L line (no elbows): the
    resultant moment M_A - r x F_A at end A and the two nodes, as a bending
    stress M D / (2 I) with Ec = Eh, in MPa."""
    D, t, Eh = 8.625, 0.322, 29.5
    x, _, _, _ = solve([(6, 0, 0), (0, 0, 4)], 0, D, t, Eh, 1.2)
    I, _ = section(D, t)
    Fv = x[3:]
    out = []
    for P in ((0, 0, 0), (6 / FT, 0, 0), (6 / FT, 0, 4 / FT)):
        M = np.array(x[:3]) - np.cross(np.array(P), Fv)
        m = math.sqrt(np.dot(M, M)) * 12
        out.append(m * (D / 2) / I / 145.038)
    print('L node stresses sa %.4f s1 %.4f s2 %.4f' % tuple(out))


if __name__ == '__main__':
    node_pass()
