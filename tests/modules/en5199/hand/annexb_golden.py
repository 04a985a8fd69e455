#!/usr/bin/env python3
"""Hand check of the EN ISO 5199:2002 Annex B nozzle load cases of the tests.

Worked from the standard's basic table (forces A, B, C by nozzle position,
B along the nozzle axis), the type coefficients of Tables B.1/B.2, the load
factor and Eh/Ec; loads by magnitude (Annex B: either sense). Captions are
whole numbers rounded half away from zero, followed by a point.
"""
from decimal import Decimal, ROUND_HALF_UP
import math


def cap(v):
    # 15 significant digits first, then half away from zero
    d = Decimal(repr(float('%.15g' % v))).quantize(Decimal(1), rounding=ROUND_HALF_UP)
    return ('%d.' % d) if d != 0 else '.'


# DN: (A, B, C, sumF, Mx, My, Mz, sumM)
BASIC = {50: (1350, 1650, 1500, 2600, 1400, 1000, 1150, 2050),
         100: (2700, 3350, 3000, 5250, 1750, 1250, 1450, 2600),
         150: (4050, 5000, 4500, 7850, 2500, 1750, 2050, 3650)}


def forces(dn, pos):
    a, b, c = BASIC[dn][:3]
    return {'top': (c, a, b), 'side': (c, b, a), 'end': (b, c, a)}[pos]


def allow(dn, pos, kf, km, lf, er):
    fx, fy, fz = forces(dn, pos)
    sf, mx, my, mz, sm = BASIC[dn][3:]
    f = [cap(x * kf * lf * er) for x in (fx, fy, fz, sf)]
    m = [cap(x * km * lf * er) for x in (mx, my, mz, sm)]
    return f + m


print('--- golden: type 1B (0.7/0.7), Eh/Ec = 186000/200000, load factor 1.0')
er = 186000 / 200000
suc = allow(150, 'end', 0.7, 0.7, 1.0, er)
dis = allow(100, 'top', 0.7, 0.7, 1.0, er)
print('suction DN150 end :', suc)
print('discharge DN100 top:', dis)
# global axes, shaft along X (horizontal pump): local x = X, y = Z, z = Y
sF, sM = (-2500, -3000, 1500), (1200, 900, -1700)
dF, dM = (1000, -2000, 800), (500, 700, -600)
loc = lambda v: (v[0], v[2], v[1])
print('suction local F', loc(sF), 'M', loc(sM))
res = lambda v: cap(math.sqrt(sum(x * x for x in v)))
print('resultants suction', res(sF), res(sM), 'discharge', res(dF), res(dM))
sl = loc(sF) + loc(sM)
sa = [float(x) for x in suc[0:3] + suc[4:7]]
over = [abs(l) > a for l, a in zip(sl, sa)]
print('suction components over (fx fy fz mx my mz):', over)
print('1.4 x My allowable =', 1.4 * sa[4], '< |My| 1700 ->', 1700 > 1.4 * sa[4])

print('--- 1A (0.35) DN 50 end, load factor 1.0, Eh = Ec')
print(allow(50, 'end', 0.35, 0.35, 1.0, 1.0))
print('1A DN 50 end Fx, load factor 1.2, Eh/Ec 0.8:', cap(1650 * 0.35 * 1.2 * 0.8))
print('1350 x 0.35 =', cap(1350 * 0.35))
print('--- 5A (0.3, sumM (sumM - 500) x 0.35) side DN 100')
f = allow(100, 'side', 0.3, 0, 1.0, 1.0)[:4]
print(f, 'sumM', cap((2600 - 500) * 0.35))
print('--- 12A (0.375, M (M - 500) x 0.5) side DN 100')
f = allow(100, 'side', 0.375, 0, 1.0, 1.0)[:4]
print(f, 'M', [cap((m - 500) * 0.5) for m in (1750, 1250, 1450)])
print('--- 5B (0.3, sumM (sumM - 500) x 0.7) side DN 100, combined check')
# loads within each allowable, combined ratio above 2 on the sum M allowable
fa = [float(x) for x in allow(100, 'side', 0.3, 0, 1.0, 1.0)[:3]]
smA = float(cap((2600 - 500) * 0.7))
F, M = (890, 1000, 800), (900, 700, 300)
r = (sum(map(abs, F)) / sum(fa)) ** 2 + (sum(map(abs, M)) / smA) ** 2
print('allow F', fa, 'sumM', smA, 'ratio', r, 'resultants', res(F), res(M))

print('--- type 3 (1.0/1.0), DN 150 suction end and discharge top, Eh = Ec, load factor 1.0')
suc3 = allow(150, 'end', 1.0, 1.0, 1.0, 1.0)
dis3 = allow(150, 'top', 1.0, 1.0, 1.0, 1.0)
print('suction  :', suc3)   # Fx 5000. Fy 4500. Fz 4050. ... My 1750.
print('discharge:', dis3)   # Fx 4500. Fy 4050. Fz 5000.


def cell(v, cells=7):
    # the load rounded to the decimals a cell of 7 characters holds
    for d in range(5, -1, -1):
        t = ('%.*f' % (d, v))
        if d:
            t = t.rstrip('0').rstrip('.')
        if len(t) <= cells or d == 0:
            return t


for load, allowable, what in ((-1234.56, 5000, 'suction Fx'), (-12345.6, 4050, 'suction Fz'),
                              (4500.0045, 4500, 'discharge Fx'), (4500, 4500, 'discharge Fx'),
                              (4499.9955, 4500, 'discharge Fx'), (1e3, 1750, 'suction My'),
                              (1e7, 5000, 'discharge Fz')):
    over = abs(load) > allowable
    b44 = abs(load) > 1.4 * allowable
    print('%-12s %12s shown %-9s against %s.: over %-5s 1.4 x %g exceeded %s'
          % (what, repr(load), cell(load), allowable, over, 1.4 * allowable, b44))
# 4500.0045 over 4500: at the two decimals both cells hold ("4500.00"), the
# load rounds to the allowable; it is shown one unit of the last decimal
# past it, 4500.01.
print('4500.0045 to 2 decimals:', '%.2f' % 4500.0045, '-> shown 4500.01 beside 4500.00')
