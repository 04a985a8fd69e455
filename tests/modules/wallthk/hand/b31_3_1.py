# ASME B31.3 para 304.1.2 eq. (3a) and 304.2.1 eq. (3c)-(3e), ASME B31.1
# para 104.1.2 (no W), worked by hand. Minimum wall tm = (t + c) / (1 - tol/100);
# nearest standard wall: the thinnest ASME B36.10/B36.19 wall >= tm.
from fmt import f3, MM, PSI_BAR, PSI_MPA

# Walls of the sizes used here (ASME B36.10 / B36.19), inches, with names.
NPS4 = [(0.083, 'Sch 5s'), (0.109, '0.109 in.'), (0.120, 'Sch 10s'), (0.125, '0.125 in.'),
        (0.141, '0.141 in.'), (0.156, '0.156 in.'), (0.237, 'Sch 40(s)'), (0.337, 'Sch 80(s)')]
NPS6 = [(0.375, '0.375 in.'), (0.432, 'Sch 80(s)'), (0.500, '0.500 in.'), (0.562, 'Sch 120')]


def thk(P, Do, S, E, W, Y, I=1.0):
    return P * Do / (2 * (S * E * W / I + P * Y))


def tm(t, c, tol):
    return (t + c) / (1 - tol / 100.0)


def nearest(walls, m):
    return next(w for w in walls if w[0] >= m)


print('B31.3 NPS 4 (OD 4.5), English: P 500, S 20000, E W 1, Y 0.4, c 0.0625, tol 12.5')
t = thk(500, 4.5, 20000, 1, 1, 0.4)
m = tm(t, 0.0625, 12.5)
w = nearest(NPS4, m)
print('  t', t, f3(t), ' tm', m, f3(m), ' wall', f3(w[0]), w[1])

print('same in SI: 34.474 bar G, 137.895 MPa, c 1.5875 mm, D "4"')
P = 34.474 * PSI_BAR
S = 137.895 * PSI_MPA
c = 1.5875 / MM
t = thk(P, 4.5, S, 1, 1, 0.4)
m = tm(t, c, 12.5)
w = nearest(NPS4, m)
print('  t', f3(t * MM), ' tm', f3(m * MM), ' wall', f3(w[0] * MM), w[1])

print('B31.3 bend Do 4.5, R 6.75 (x = 4R/D = 6): Ii = 5/4, Io = 7/8')
x = 4 * 6.75 / 4.5
Ii = (x - 1) / (x - 2)
Io = (x + 1) / (x + 2)
for name, I in (('intrados', Ii), ('centre', 1.0), ('extrados', Io)):
    t = thk(500, 4.5, 20000, 1, 1, 0.4, I)
    print('  %-8s t %s tm %s' % (name, f3(t), f3(tm(t, 0.0625, 12.5))))

print('same bend in SI (R 171.45 mm, c 1.5875 mm, 34.474 bar, 137.895 MPa)')
R = 171.45 / MM
x = 4 * R / 4.5
for name, I in (('intrados', (x - 1) / (x - 2)), ('centre', 1.0), ('extrados', (x + 1) / (x + 2))):
    t = thk(P, 4.5, S, 1, 1, 0.4, I)
    print('  %-8s t %s tm %s' % (name, f3(t * MM), f3(tm(t, c, 12.5) * MM)))

print('B31.1 NPS 6 (OD 6.625): P 1500, S 15000, E 1, Y 0.4 (W 0.9 takes no part), c 0.0625, tol 12.5')
t = thk(1500, 6.625, 15000, 1, 1, 0.4)
m = tm(t, 0.0625, 12.5)
w = nearest(NPS6, m)
print('  t', t, f3(t), ' tm', f3(m), ' wall', f3(w[0]), w[1])
print('B31.3 with the same inputs and W 0.9:')
t = thk(1500, 6.625, 15000, 1, 0.9, 0.4)
m = tm(t, 0.0625, 12.5)
w = nearest(NPS6, m)
print('  t', f3(t), ' tm', f3(m), ' wall', f3(w[0]), w[1])

print('B31.3 D 2.5 (no such NPS: taken as OD 2.5), NPS 4 inputs')
t = thk(500, 2.5, 20000, 1, 1, 0.4)
print('  t', f3(t), ' tm', f3(tm(t, 0.0625, 12.5)))

print('B31.3 NPS 80 (OD 80), P 1000: tm above the heaviest 80 in. wall 1.250')
t = thk(1000, 80, 20000, 1, 1, 0.4)
print('  t', f3(t), ' tm', f3(tm(t, 0.0625, 12.5)))

print('B31.3 NPS 4, cast iron (Table 304.1.1: Y 0.0): P 2000, S 20000, E W 1, c 0.0625, tol 12.5')
t = thk(2000, 4.5, 20000, 1, 1, 0.0)
m = tm(t, 0.0625, 12.5)
w = nearest(NPS4, m)
print('  t', t, f3(t), ' tm', m, f3(m), ' wall', f3(w[0]), w[1])
