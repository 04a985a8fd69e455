# Riser or stack support on n brackets, worked by hand from thin-ring theory
# (Roark: ring loaded by n equal radial loads): hoop force factors 0.5 cot a
# (at a load) and 0.5 / sin a (midway), moment factors 0.5 (1/a - cot a) and
# 0.5 (1/a - 1/sin a), a = pi / n, rounded to three places as the design
# table gives them. The bracket moment Fv A / n is carried as a radial line
# load H = 6 M / ((2L + B)(L + B)) over the plate height plus the effective
# wall length L = sqrt(rm tc) / 2 (at most 12 tc) each side.
import math
from fmtpat import pattern

TABLE = {2: (0, 0.5, 0.318, -0.182), 3: (0.289, 0.577, 0.188, -0.1), 4: (0.5, 0.707, 0.136, -0.071),
         6: (0.866, 1, 0.089, -0.045), 8: (1.207, 1.306, 0.065, -0.033)}

# The table against the formulas, to three places (the table's own roundings
# differ in the last digit for a few entries).
for n, row in TABLE.items():
    a = math.pi / n
    f = (0.5 / math.tan(a), 0.5 / math.sin(a), 0.5 * (1 / a - 1 / math.tan(a)), 0.5 * (1 / a - 1 / math.sin(a)))
    assert all(abs(x - y) < 0.0015 for x, y in zip(row, f)), (n, row, f)


def worst_face(sCp, sCt, sCb):
    """Maximum shear 0.5 (hoop stress) on the worst edge and face.

    The bracket's moment reaches the wall as a couple: its radial load pulls
    the wall (or one ring) outward at one edge of the bracket and pushes it
    inward at the other, so the hoop force is tension at one edge and
    compression at the other, of the same size, whichever way the load acts.
    At each edge the ring's bending is tension on one face and compression on
    the other. The pressure's hoop stress is the same at all four. Each of the
    four edge-and-face stresses is worked and the one of largest size taken.
    """
    faces = []
    for edge in (+1, -1):          # pulled, pushed
        for face in (+1, -1):      # bending in tension, in compression
            faces.append(sCp + edge * abs(sCt) + face * abs(sCb))
    return max(abs(f) for f in faces) / 2


def stack(D, t, c, m, P, SyE, A, B, n, Fv, T2=0.0, C=0.0, si=False):
    k1h, k1m, k2h, k2m = TABLE[n]
    tc = t * (1 - m / 100.0) - c
    rm = (D - tc) / 2
    sh = P * rm / tc
    M = Fv * A / n
    L = min(math.sqrt(rm * tc) / 2, 12 * tc)
    H = 6 * M / ((2 * L + B) * (L + B))
    rings = T2 != 0 and C != 0
    sec = None
    if not rings:
        Z = tc * tc / 6
        hang = (sh, H * k1h / tc, rm * H * k2h / Z)
        mid = (sh, H * k1m / tc, rm * H * k2m / Z)
    else:
        w = T2 + 2 * L
        As, ys = tc * w, C + tc / 2
        Ar, yr = T2 * C, C / 2
        Is, Ir = w * tc ** 3 / 12, T2 * C ** 3 / 12
        SA = As + Ar
        SM = As * ys + Ar * yr
        SI = Is + As * ys ** 2 + Ir + Ar * yr ** 2
        ybar = SM / SA
        Ina = SI - SA * ybar ** 2
        Hp = Fv / n * A / B
        sCp = sh * As / SA
        hang = (sCp, k1h * Hp / SA, rm * Hp * k2h * ybar / Ina)
        mid = (sCp, k1m * Hp / SA, rm * Hp * k2m * ybar / Ina)
        sec = [As, As * ys, As * ys ** 2, Is, Ar, Ar * yr, Ar * yr ** 2, Ir, SA, SM, SI]
    Th, Tm = worst_face(*hang), worst_face(*mid)
    Tmax = Tm if Tm > Th else Th
    f = 145.038 if si else 1.0
    allow, Talw = 0.666667 * SyE, 0.333333 * SyE
    hf = any(abs(x / f) > allow for x in hang)
    mf = any(abs(x / f) > allow for x in mid)
    sf = abs(Tmax / f) > Talw
    S = ' 0.#### e+##'
    out = {}
    names = [115, 112, 134, 117, 111, 138, 136, 113, 116, 133, 118]
    ks = [2, 3, 4, 4, 2, 3, 4, 4, 2, 3, 4]
    for i, lab in enumerate(names):
        out['Label%d' % lab] = pattern(sec[i] * (25.4 ** ks[i] if si else 1), S) if sec else '0.00'
    for lab, v in zip((142, 141, 143), hang):
        out['Label%d' % lab] = pattern(v / f, S)
    for lab, v in zip((144, 145, 146), mid):
        out['Label%d' % lab] = pattern(v / f, S)
    out['Label114'] = out['Label147'] = pattern(allow, S)
    out['Label155'] = pattern(Tmax / f, S)
    out['Label158'] = pattern(Talw, S)
    out['flags'] = (hf, mf, sf)
    out['raw'] = (hang, mid, Tmax)
    out['rm,tc'] = (rm, tc)
    return out


def dump(title, o):
    print(title)
    for k in sorted(o):
        print('  %-9s %s' % (k, o[k] if not isinstance(o[k], str) else '"%s"' % o[k]))


if __name__ == '__main__':
    dump('English golden, no rings', stack(12.75, 0.375, 0.0625, 12.5, 150, 30000, 6, 10, 4, 20000))
    dump('English golden, rings T2 0.5 C 4', stack(12.75, 0.375, 0.0625, 12.5, 150, 30000, 6, 10, 4, 20000, 0.5, 4))
    dump('English uplift Fv -20000, no rings', stack(12.75, 0.375, 0.0625, 12.5, 150, 30000, 6, 10, 4, -20000))
    # The signed-load case: 323.9 x 9.53 mm, 1.5 mm CA, 12.5 %, 15 bar, Sy 220
    # MPa, A 150, B 250, 6 points, no rings, Fv +35 and -35 kN (and 31 kN,
    # which fails only by the pulled edge's 34.772 + 7.811 + 111.651 MPa).
    # Under the uplift the hanger's pulled lower edge carries
    # 34.772 + 8.819 + 126.06 MPa, as the upper one does under the load down.
    for fv in (35, -35, 31, -31):
        dump('SI signed load, Fv %+d kN, no rings' % fv,
             stack(323.9 / 25.4, 9.53 / 25.4, 1.5 / 25.4, 12.5, 15 / 10 * 145.038, 220, 150 / 25.4, 250 / 25.4, 6,
                   fv * 1000 / 4.448, si=True))
    # Full vacuum (-1 bar): the vacuum's hoop stress adds by its size.
    for fv in (35, -35):
        dump('SI full vacuum, Fv %+d kN, no rings' % fv,
             stack(323.9 / 25.4, 9.53 / 25.4, 1.5 / 25.4, 12.5, -1 / 10 * 145.038, 220, 150 / 25.4, 250 / 25.4, 6,
                   fv * 1000 / 4.448, si=True))
    # The same pipe with rings T2 6 mm, C 30 mm at 40 bar, Fv +200 and -200 kN:
    # under the uplift the pulled ring is the lower one.
    for fv in (200, -200):
        dump('SI signed load, Fv %+d kN, 40 bar, rings T2 6 C 30' % fv,
             stack(323.9 / 25.4, 9.53 / 25.4, 1.5 / 25.4, 12.5, 40 / 10 * 145.038, 220, 150 / 25.4, 250 / 25.4, 6,
                   fv * 1000 / 4.448, 6 / 25.4, 30 / 25.4, si=True))
    # A deep ring (T2 10 mm, C 150 mm) at 40 bar under Fv -200 kN.
    dump('SI uplift, deep ring T2 10 C 150', stack(323.9 / 25.4, 9.53 / 25.4, 1.5 / 25.4, 12.5, 40 / 10 * 145.038, 220,
                                                   150 / 25.4, 250 / 25.4, 6, -200 * 1000 / 4.448, 10 / 25.4,
                                                   150 / 25.4, si=True))
    # Rings C 100, T2 12 at 40 bar, T1 12, Fv +1200 and -1200 kN: the uplift
    # fails on its pulled ring as the load down does (18.901 + 68.950 + 60.673).
    for fv in (1200, -1200):
        dump('SI rings C 100 T2 12, 40 bar, Fv %+d kN' % fv,
             stack(323.9 / 25.4, 9.53 / 25.4, 1.5 / 25.4, 12.5, 40 / 10 * 145.038, 220, 150 / 25.4, 250 / 25.4, 6,
                   fv * 1000 / 4.448, 12 / 25.4, 100 / 25.4, si=True))
    # 168.3 x 7.11 mm, 1 mm CA, no mill tolerance, 30 bar, Sy 240, 8 points, A 100,
    # B 150, rings C 100 T2 12, Fv -1950 kN: the hoop force outweighs the
    # pressure's at the pushed ring, the pulled ring carries both.
    dump('SI uplift 168.3, 8 points, rings, Fv -1950 kN',
         stack(168.3 / 25.4, 7.11 / 25.4, 1 / 25.4, 0, 30 / 10 * 145.038, 240, 100 / 25.4, 150 / 25.4, 8,
               -1950 * 1000 / 4.448, 12 / 25.4, 100 / 25.4, si=True))
    dump('English n = 2, Fv = 0', stack(12.75, 0.375, 0.0625, 12.5, 150, 30000, 6, 10, 2, 0))
    # SI: 323.85 x 9.525 mm, 1.5875 mm CA, 12.5 %, 10 bar, Sy 200 MPa, A 150,
    # B 250, C 100, T2 12 mm, 6 points, 90 kN.
    dump('SI, rings, 6 points', stack(323.85 / 25.4, 9.525 / 25.4, 1.5875 / 25.4, 12.5, 10 / 10 * 145.038, 200,
                                       150 / 25.4, 250 / 25.4, 6, 90 * 1000 / 4.448, 12 / 25.4, 100 / 25.4, si=True))
