# Pipe span by hand: a beam of the pipe's own weight per length w between supports.
#   bending:     w L^2 / m = Z (Sh/4)                  -> L = sqrt(m Z Sh/4 / w)
#   deflection:  c w L^4 / (384 E I) = delta           -> L = (384 E I delta / (c w))^(1/4)
#   indentation: 0.644 w L sqrt(D tmin/2) / (tmin^2 (l+b)) = 0.67 Sh
# (c, m): simply supported (5, 8), Kellogg (3.8, 10), fixed (1, 12).
# Weights on the nominal wall, I and Z on the minimum wall, pi 3.1415927, g 9.81.
# Sloping line: s = K w L^3 / (E I) with K 600 (simply supported) / 116 (fixed),
# E psi, I in4, w lb/ft, L ft; Lmax = (su E I / (K w))^(1/3).
PI = 3.1415927
G = 9.81

def weights(D, t, pd, ld, idens, ith, cd, cth):
    di = D - 2 * t
    area = lambda a, b: (a * a - b * b) / 1e9 * PI / 4
    wp = G * pd * area(D, di)
    wim = G * idens * area(D + 2 * ith, D)
    wc = G * cd * area(D + 2 * (cth + ith), D + 2 * ith)
    wl = G * ld * area(di, 0)
    return wp, wim, wc, wl

def span(D, t, tol, ca, pd, ld, idens, ith, cd, cth, Sh, E, l, b, dl, c, m):
    tmin = t * (100 - tol) / 100 - ca
    wp, wim, wc, wl = weights(D, t, pd, ld, idens, ith, cd, cth)
    wins = wim + wc
    do = D - 2 * tmin
    I = PI / 64 * (D ** 4 - do ** 4)
    Z = I / (D / 2)
    out = []
    for w in (wp, wp + wl, wp + wins, wp + wins + wl):
        ls = (Sh / 4 * Z * m / w) ** 0.5
        ld_ = (384 * E * I * dl / (w * c)) ** 0.25
        li = tmin ** 2 * (l + b) * 0.67 * Sh / (0.644 * w * (D * tmin / 2) ** 0.5)
        lims = [(ls, '*'), (ld_, '~'), (li, '^')]
        v, mk = min(lims, key=lambda p: p[0])
        out.append((v / 1000, mk, ls, ld_, li))
    return tmin, (wp, wim, wc, wl, wins, wp + wins + wl), I, Z, out

base = dict(D=168.3, t=7.11, tol=12.5, ca=1.5, pd=7850, ld=1000, idens=140, ith=50,
            cd=2700, cth=0.5, Sh=138, E=203000, l=100, b=50, dl=2.5)
for name, c, m in (("kellogg", 3.8, 10), ("simple", 5, 8), ("fixed", 1, 12)):
    tmin, w, I, Z, out = span(**base, c=c, m=m)
    print(name, "tmin %.4f" % tmin, "w", " ".join("%.4f" % x for x in w), "I %.4f Z %.4f" % (I, Z))
    print("  limits p: %.1f %.1f %.1f" % out[0][2:])
    print("  spans", " ".join("%.4f%s" % (o[0], o[1]) for o in out))
    if name == "kellogg":
        print("  english ft %.4f" % (out[0][0] * 3.2808399))
_, _, _, _, out = span(**dict(base, dl=25), c=3.8, m=10)
print("defl25", " ".join("%.4f%s" % (o[0], o[1]) for o in out))
big = dict(D=610, t=6.35, tol=12.5, ca=3, pd=7850, ld=1000, idens=0, ith=0, cd=0, cth=0,
           Sh=138, E=203000, l=10, b=10, dl=25)
tmin, w, I, Z, out = span(**big, c=5, m=8)
print("610 tmin %.4f" % tmin, "spans", " ".join("%.4f%s" % (o[0], o[1]) for o in out))

# Sloping line, SI, same 168.3 pipe.
def slope(c, m, su=None):
    tmin, w, I, Z, out = span(**base, c=c, m=m)
    return tmin, w, I, out
KGM = 1000 / G              # kg/m per N/mm
LBFT = 2.2046 * 1000 / (G * 3.2808399)  # lb/ft per N/mm
tmin, w, Imm, out_s = slope(5, 8)
_, _, _, out_f = slope(1, 12)
E = 203000 * 145.038
Iin = Imm / 25.4 ** 4
wp = w[0] * LBFT
wpi = (w[0] + w[4]) * LBFT
print("slope tmin %.3f wp %.3f wins %.3f" % (tmin, w[0] * KGM, w[4] * KGM))
s = lambda K, ww, L: K * ww * L ** 3 / (E * Iin)
FT = 3.2808399
print("  simple spans %.3f %.3f slopes %.3f %.3f" % (out_s[0][0], out_s[2][0],
      s(600, wp, out_s[0][0] * FT), s(600, wpi, out_s[2][0] * FT)))
print("  fixed spans %.3f %.3f slopes %.3f %.3f" % (out_f[0][0], out_f[2][0],
      s(116, wp, out_f[0][0] * FT), s(116, wpi, out_f[2][0] * FT)))
lmax = lambda su, K, ww: (su * E * Iin / (K * ww)) ** (1 / 3) / FT
print("  opt2 su 0.5: %.3f %.3f %.3f %.3f" % (lmax(0.5, 600, wp), lmax(0.5, 116, wp),
      lmax(0.5, 600, wpi), lmax(0.5, 116, wpi)))
# The textbook case: E 29.44e6 psi, I 11.65 in4, w 19 lb/ft, L 20 ft.
print("textbook slopes %.3f %.3f" % (600 * 19 * 8000 / (29.44e6 * 11.65), 116 * 19 * 8000 / (29.44e6 * 11.65)))
print("textbook lmax %.3f %.3f" % ((0.5 * 29.44e6 * 11.65 / (600 * 19)) ** (1 / 3),
      (0.5 * 29.44e6 * 11.65 / (116 * 19)) ** (1 / 3)))

# Standard sizes that are no whole number take their ASME B36.10M outside
# diameters (in. x 25.4), not the nominal number: NPS 2-1/2, 1-1/4, 3-1/2 and
# 3/8 with their Sch 40 walls, the golden properties, Kellogg ends. Beside
# them the spans the nominal number taken as the diameter gave.
# The walls as typed, in mm to three decimals.
for nps, od_in, t in ((2.5, 2.875, 5.156), (1.25, 1.66, 3.556), (3.5, 4.0, 5.74), (0.375, 0.675, 2.311)):
    D = od_in * 25.4
    args = dict(base, D=D, t=t)
    _, _, _, _, out = span(**args, c=3.8, m=10)
    _, _, _, _, old = span(**dict(args, D=nps * 25.4), c=3.8, m=10)
    print("NPS %g OD %s wall %.3f:" % (nps, repr(round(D, 6)), t),
          " ".join("%.3f %s" % (o[0], o[1]) for o in (out[0], out[2], out[1], out[3])),
          "| as OD %g mm:" % (nps * 25.4), " ".join("%.3f%s" % (o[0], o[1]) for o in (old[0], old[2], old[1], old[3])))
