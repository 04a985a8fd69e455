# UG-29 stiffening ring, English units: Do 24 in., t 0.375 in., L 60 in.,
# P 15 psi, T 500 F, CS-2, factors from the charts.
import math
from handfmt import fixed, sci, lin, inertia_pair

Do, t, L, P, T = 24.0, 0.375, 60.0, 15.0, 500.0


def composite(elements):
    """elements: (area, centroid above base, own inertia). Parallel axis theorem."""
    area = sum(a for a, _, _ in elements)
    na = sum(a * y for a, y, _ in elements) / area
    terms = [a * (na - y) ** 2 for a, y, _ in elements]
    return na, terms, sum(i for _, _, i in elements) + sum(terms)


def factor_a_cs2_500(B):
    # CS-2 500 F curve, first segment (1.94e-5, 250) - (6.75e-4, 9000): A from B.
    return lin(250, 1.94e-5, 9000, 6.75e-4, B)


def req(As, A, divisor):
    return Do ** 2 * L * (t + As / L) * A / divisor


# Standard section A_s 2 in^2, I_s 3 in^4, y-bar 2 in. on the wall strip.
x1 = 1.1 * math.sqrt(Do * t)
wall = (x1 * t, t / 2, x1 * t ** 3 / 12)
sect = (2.0, 2.0 + t, 3.0)
na, terms, Iav = composite([wall, sect])
B = 0.75 * P * Do / (t + 2.0 / L)
A = factor_a_cs2_500(B)
Ir = req(2.0, A, 10.9)  # A as read from the chart, unrounded
print('standard: x1', x1, 'a1', wall[0], 'I1', wall[2], 'NA', na, 'terms', terms)
print('  Iavail', Iav, fixed(Iav, 2), 'B', B, fixed(B, 2), 'A', A, sci(A, 5))
print('  Ireq', Ir, 'shown', inertia_pair(Iav, Ir))
print('  stiff rows: a1', fixed(wall[0], 2), 'As', fixed(2.0, 2), 'y1', fixed(t / 2, 2),
      'ys', fixed(2 + t, 2), 'tr', sci(terms[0], 3), sci(terms[1], 3), 'I', sci(wall[2], 3),
      sci(3.0, 3))
# Same section, SI display: inertias times 25.4^4 as #.###e+## (d.ddde+x)
mm4 = 25.4 ** 4
print('  mm4: Iavail', Iav * mm4, 'Ireq', Ir * mm4)

# Wall excluded: the section alone, divisor 14.
na, terms, Iav = composite([sect[:1] + (2.0,) + sect[2:]])
Ir = req(2.0, A, 14)
print('standard excluded: Iavail', Iav, 'Ireq', Ir, 'shown', inertia_pair(Iav, Ir))

# Worked figure with A = 0.0001: required 0.129468 (included), 0.1008 (excluded).
print('A=1e-4: Ireq', req(2.0, 1e-4, 10.9), req(2.0, 1e-4, 14))

# User section: x2 0.5 y2 4, x3 3 y3 0.5, area 4 empty, wall included.
els = [wall, (0.5 * 4, t + 2, 0.5 * 4 ** 3 / 12), (3 * 0.5, t + 4 + 0.25, 3 * 0.5 ** 3 / 12),
       (0.0, t + 4.5, 0.0)]
na, terms, Iav = composite(els)
As = 3.5
B = 0.75 * P * Do / (t + As / L)
A = factor_a_cs2_500(B)
Ir = req(As, A, 10.9)
print('user: NA', na, 'Iavail', Iav, fixed(Iav, 2), 'B', B, fixed(B, 2), 'A', sci(A, 5),
      'Ireq', Ir, 'shown', inertia_pair(Iav, Ir))
print('  A=2e-4 Ireq', req(As, 2e-4, 10.9))
print('  ybar', [fixed(e[1], 3) for e in els], 'terms', [sci(x, 3) for x in terms])

# The standard ring's A on the 700 F curve (the band's upper curve), first
# segment (2.13e-5, 250)-(5.64e-4, 6800), at B 661.224.
B = 0.75 * P * Do / (t + 2.0 / L)
print('A on 700 F', sci(lin(250, 2.13e-5, 6800, 5.64e-4, B), 5))
