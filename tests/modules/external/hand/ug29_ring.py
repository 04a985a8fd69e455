# UG-29 verdict on unrounded inertias. English, charts (CS-2), user section,
# pipe wall excluded: Do 6.625 in., t 0.28 in., L 48 in., E 29e6 psi,
# T 300 F, P 470 psi, one ring bar x2 0.25 in. by y2 1.0 in.
from handfmt import fixed, sci, lin, inertia_pair

Do, t, L, P = 6.625, 0.28, 48.0, 470.0
b, h = 0.25, 1.0
As = b * h
Iavail = b * h ** 3 / 12                      # the bar about its own centroid
B = 0.75 * P * Do / (t + As / L)              # UG-29(a) step 2
A = lin(250, 1.76e-5, 11300, 7.83e-4, B)      # CS-2, 300 F curve, first segment
Ireq = Do ** 2 * L * (t + As / L) * A / 14    # UG-29(a), ring alone, A unrounded
print('B', B, fixed(B, 2), 'A', A, sci(A, 5))
print('Iavail', Iavail, 'Ireq', Ireq, 'short by %.1f %%' % (100 * (1 - Iavail / Ireq)))
print('two decimals  ', fixed(Iavail, 2), fixed(Ireq, 2), '(alike: the old verdict passed)')
print('shown', inertia_pair(Iavail, Ireq))
print('four decimals ', fixed(Iavail, 4), fixed(Ireq, 4), '-> NOT Acceptable')

# The golden standard ring of stiffener.py with the same digits rule:
# three significant digits on the smaller value (0.0650 -> 4 decimals).
print('standard ring', fixed(6.672652290962838, 4), fixed(0.06500712220183485, 4))

# The bar 0.25 by 1.053426 in.: the ring a hair short of what UG-29 requires
# with Factor A as read, though it would pass on the five digits of A shown.
h = 1.053426
As = b * h
Iavail = b * h ** 3 / 12
B = 0.75 * P * Do / (t + As / L)
A = lin(250, 1.76e-5, 11300, 7.83e-4, B)
Ireq = Do ** 2 * L * (t + As / L) * A / 14
A5 = float('0' + sci(A, 5))
print('hair: B', B, fixed(B, 2), 'A', A, sci(A, 5), 'Iavail', Iavail, 'Ireq', Ireq,
      'short' if Ireq > Iavail else 'enough', 'shown', inertia_pair(Iavail, Ireq))
print('  on A shown: Ireq', Do ** 2 * L * (t + As / L) * A5 / 14, '(would pass)')
