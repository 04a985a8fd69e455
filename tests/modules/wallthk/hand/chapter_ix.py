# ASME B31.3 Chapter IX para K304.1.2: t = ((D +/- 2 c0) / 2) (1 - exp(-sta P / S));
# tn = (t + ca + c0 + c1) / (1 - tol/100); cyclic stress at the bore (K304.8.3),
# Lame with outside diameter D + 2 c0 and wall t:
# Sfat = Pf (D + 2 c0)^2 / (2 t (D + 2 c0 - t)). Worked by hand.
import math
from fmt import f3, MM, PSI_BAR, PSI_MPA


def case(D, c0, c1, ca, tol, P, Pf, S, sta, sign):
    t = (D + sign * 2 * c0) / 2 * (1 - math.exp(-sta * P / S))
    tn = (t + ca + c0 + c1) / (1 - tol / 100.0)
    Do = D + 2 * c0
    ri = Do / 2 - t
    ro = Do / 2
    # Lame hoop stress at the bore minus the radial stress there (-Pf): the
    # stress intensity 2 Pf ro^2 / (ro^2 - ri^2) for the fluctuating pressure.
    sfat = 2 * Pf * ro ** 2 / (ro ** 2 - ri ** 2)
    return t, tn, sfat


print('English: D 10.75, c0 0.05, c1 0.02, ca 0.0625, tol 12.5, P 10000, Pf 5000, S 20000')
for sta, sign, basis in ((1.155, 1, 'D + 2.c0'), (1.155, -1, 'D - 2.c0'), (1.0, 1, 'D + 2.c0')):
    t, tn, sfat = case(10.75, 0.05, 0.02, 0.0625, 12.5, 10000, 5000, 20000, sta, sign)
    print('  sta %-5s %s: %s %s %s %s' % (sta, basis, f3(t), f3(tn), f3(t), f3(sfat)))
print('SI: D 273.1 mm, c0 1.0, c1 0.5, ca 1.5, tol 12.5, P 700 bar, Pf 350 bar, S 140 MPa, sta 1.155, D + 2.c0')
t, tn, sfat = case(273.1 / MM, 1.0 / MM, 0.5 / MM, 1.5 / MM, 12.5, 700 * PSI_BAR, 350 * PSI_BAR,
                   140 * PSI_MPA, 1.155, 1)
print('  %s %s %s %s' % (f3(t * MM), f3(tn * MM), f3(t * MM), f3(sfat / PSI_MPA)))
print('zero allowances, tol 0, Pf 0 (English, sta 1.0, D + 2.c0):')
t, tn, sfat = case(10.75, 0, 0, 0, 0, 10000, 0, 20000, 1.0, 1)
print('  %s %s %s %s' % (f3(t), f3(tn), f3(t), f3(sfat)))
