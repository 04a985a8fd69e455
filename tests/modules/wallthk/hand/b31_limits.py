# Limits of ASME B31.3 eq. (3a) (304.1.2(b)) and B31.1 eq. (7) (104.1.2):
# t < D/6 and P/(S E) <= 0.385; beyond either the wall "requires special
# consideration". And the factor ranges: E at most 1 (quality factor, Table
# A-1B), Y at most 0.7 (Table 304.1.1).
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
# S E of next to nothing: t -> D / (2 Y) = 10.75 / 0.8 in. > D / 2.
print('S E -> 0: t -> D/2Y =', 10.75 / 0.8, '> D/2 =', 10.75 / 2)
# The run NPS 2 to 3 of B31.1 at P 10000, S 20000, E 1, Y 0.4, tol 12.5, c 0:
# 2 in. (2.375), 2-1/2 in. (2.875), 3 in. (3.5); each past D/6 or 0.385.
for nps, D in ((2, 2.375), (2.5, 2.875), (3, 3.5)):
    t = thk(10000, D, 20000, 1, 1, 0.4)
    print('B311 run NPS %g: t %s tm %s' % (nps, f3(t), f3(tm(t, 0, 12.5))))
