# Limits of ASME B31.3 eq. (3a): it holds for t < D/6 (304.1.2(a)); at or
# past D/6, and for P/(S E) > 0.385, the wall "requires special
# consideration" (304.1.2(b)). B31.1 eq. (7): for Do/tm < 6 (tm = t + A)
# Table 104.1.2(A) takes y = d/(d + Do). And the factor ranges: E at most 1
# (quality factor, Table A-1B), Y at most 0.7 (Table 304.1.1).
from fmt import f3, MM, PSI_BAR, PSI_MPA


def thk(P, Do, S, E, W, Y):
    return P * Do / (2 * (S * E * W + P * Y))


def tm(t, c, tol):
    return (t + c) / (1 - tol / 100.0)


cases = [
    # name, P psi, OD in., S psi, E, W, Y
    ('B313 NPS 2 P 10000 S 20000', 10000, 2.375, 20000, 1, 1, 0.4),
    ('B313 NPS 4 P 8000 Y 0.7 (P/SE 0.4, t < D/6)', 8000, 4.5, 20000, 1, 1, 0.7),
    ('B313 NPS 4 P 4000 W 0.5 (P/SE 0.2, t > D/6)', 4000, 4.5, 20000, 1, 0.5, 0.4),
    ('B313 NPS 4 P 7000 (P/SE 0.35, t < D/6)', 7000, 4.5, 20000, 1, 1, 0.4),
]
for name, P, D, S, E, W, Y in cases:
    t = thk(P, D, S, E, W, Y)
    m = tm(t, 0, 12.5)
    note = t >= D / 6 or P / (S * E) > 0.385
    print('%-46s t %s tm %s  t/(D/6) %.4f  P/SE %.4f  note %s' % (name, f3(t), f3(m), t / (D / 6), P / (S * E), note))

# An SI case: B31.3 straight, NPS 10 (OD 10.75 in.), P 40 bar,
# S 137.9 MPa, W 1, Y 0.4, tol 12.5 %, ca 3 mm.
P, S, c = 40 * PSI_BAR, 137.9 * PSI_MPA, 3 / MM
for E in (0.85, 1.5):
    t = thk(P, 10.75, S, E, 1, 0.4)
    print('SI NPS 10 E %.2f: t %s mm  tm %s mm' % (E, f3(t * MM), f3(tm(t, c, 12.5) * MM)))
# The same SI case with the tolerance typed as a fraction, 0.125 for 12.5 %:
# the minimum wall falls to t + c over 0.99875, a slip the tolerance band
# (0, or 1 to 50 %) refuses.
t = thk(P, 10.75, S, 0.85, 1, 0.4)
for tol in (12.5, 0.125):
    print('SI NPS 10 E 0.85 tol %s %%: tm %s mm' % (tol, f3(tm(t, c, tol) * MM)))
# S E of next to nothing: t -> D / (2 Y) = 10.75 / 0.8 in. > D / 2.
print('S E -> 0: t -> D/2Y =', 10.75 / 0.8, '> D/2 =', 10.75 / 2)
# The run NPS 2 to 3 of B31.1 at P 10000, S 20000, E 1, Y 0.4, tol 12.5, c 0:
# 2 in. (2.375), 2-1/2 in. (2.875), 3 in. (3.5); each past D/6 or 0.385.
for nps, D in ((2, 2.375), (2.5, 2.875), (3, 3.5)):
    t = thk(10000, D, 20000, 1, 1, 0.4)
    print('B311 run NPS %g: t %s tm %s' % (nps, f3(t), f3(tm(t, 0, 12.5))))

# The D/6 boundary of eq. (3a) (304.1.2(a)): NPS 4 (4.5 in.), S 26000, E 1,
# W 1, Y 0.4, c 0, tol 12.5: t = D/6 = 0.75 in. at P = S E W / (3 - Y) =
# 10000 psi (P/SE 0.3846 <= 0.385); just under at 9999, past at 10001.
for P in (9999, 10000, 10001):
    t = thk(P, 4.5, 26000, 1, 1, 0.4)
    print('D/6 boundary P %d: t %s (%.7f) tm %s  D/6 %s  t >= D/6 %s  P/SE %.4f' % (
        P, f3(t), t, f3(tm(t, 0, 12.5)), f3(4.5 / 6), t >= 4.5 / 6, P / 26000))
# B31.1 Table 104.1.2(A) Note: Do/tm < 6 with tm = t + A. NPS 4, P 5500,
# S 20000, Y 0.4, A 0.25 in.: t = 0.557 < D/6 = 0.75 but t + A = 0.807.
t = thk(5500, 4.5, 20000, 1, 1, 0.4)
print('B31.1 P 5500 A 0.25: t %s  t + A %s  tm %s  Do/6 %s' % (f3(t), f3(t + 0.25), f3(tm(t, 0.25, 12.5)), f3(0.75)))
# A run NPS 2 to 3 of B31.3 at 9000 psi (P/SE 0.45): every row past D/6.
for nps, D in ((2, 2.375), (2.5, 2.875), (3, 3.5)):
    t = thk(9000, D, 20000, 1, 1, 0.4)
    print('B313 run 9000 NPS %g: t %s  D/6 %s' % (nps, f3(t), f3(D / 6)))

# A wall with no bore (tm >= D/2). NPS 1/8 (0.405 in., 10.287 mm), B31.3 SI,
# P 40 bar, S 137.9 MPa, E 0.85, W 1, Y 0.4, tol 12.5 %, c 6 mm.
D = 0.405
for c_mm in (6, 3):
    t = thk(40 * PSI_BAR, D, 137.9 * PSI_MPA, 0.85, 1, 0.4)
    m = tm(t, c_mm / MM, 12.5)
    print('NPS 1/8 c %d mm: t %s mm  tm %s mm  D/2 %s mm  D %s mm  no bore %s' % (
        c_mm, f3(t * MM), f3(m * MM), f3(D / 2 * MM), f3(D * MM), m >= D / 2))
# A run NPS 1/8 to 1/2 with the same: 1/8 and 1/4 have no bore.
for nps, D in ((0.125, 0.405), (0.25, 0.54), (0.375, 0.675), (0.5, 0.84)):
    t = thk(40 * PSI_BAR, D, 137.9 * PSI_MPA, 0.85, 1, 0.4)
    m = tm(t, 6 / MM, 12.5)
    print('run NPS %g: t %s tm %s D/2 %s no bore %s' % (nps, f3(t * MM), f3(m * MM), f3(D / 2 * MM), m >= D / 2))

# Walls with no bore refused through the window (English, NPS 4 of 4.5 in.,
# S 20000, E 1, W 1, Y 0.4, tol 12.5 %):
#   c 0, P 28125 psi: t = 0.45 D, tm past D/2 by the tolerance alone;
#   P 40000 psi: t itself past D/2 (P (1 - Y) > S E W).
for P in (28125, 40000):
    t = thk(P, 4.5, 20000, 1, 1, 0.4)
    print('NPS 4 P %d c 0: t %s tm %s D/2 %s' % (P, f3(t), f3(tm(t, 0, 12.5)), f3(2.25)))
# A B31.3 bend of 0.5 in. at R 1 in. with c 0.22 in.: x = 4R/D = 8, intrados
# I = (x - 1)/(x - 2) = 7/6.
x = 4 * 1.0 / 0.5
I = (x - 1) / (x - 2)
t = 500 * 0.5 / (2 * (20000 / I + 500 * 0.4))
print("bend 0.5 R 1 c 0.22: intrados t %s tm %s D/2 0.250" % (f3(t), f3(tm(t, 0.22, 12.5))))
# B31.4 of 0.5 in., P 1000, S 52000, E 1, F 0.72, c 0.25 in., tol 0.
t = 1000 * 0.5 / (2 * 52000 * 0.72)
print('B31.4 0.5 in c 0.25: t %s tm %s' % (f3(t), f3(t + 0.25)))
# A minimum wall above the heaviest wall of NPS 1/8 (0.095 in.) by less than
# its shown digits: P 1 psi, c 0.0831152 in. Its box holds three decimals
# more than "#0.000" ("0.095000"), which still read as the wall: it is shown
# one unit of the last of them over it, 0.095001.
t = thk(1, 0.405, 20000, 1, 1, 0.4)
m = tm(t, 0.0831152, 12.5)
print('NPS 1/8 c 0.0831152: tm %.9f (shown 0.095 at 3 decimals, %.6f at 6: shown 0.095001)' % (m, m))
# D a number taken as the outside diameter: 0.2 in. and 144 in. (B31.3,
# P 500, S 20000, c 0.0625, tol 12.5).
for D in (0.2, 144):
    t = thk(500, D, 20000, 1, 1, 0.4)
    print('D %g: t %s tm %s' % (D, f3(t), f3(tm(t, 0.0625, 12.5))))
