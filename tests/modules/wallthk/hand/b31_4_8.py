# ASME B31.4 para 404.1.2: t = P D / (2 S), S = F E Sy (402.3.1);
# ASME B31.8 para 841.11: t = P D / (2 S F E T). Worked by hand.
from fmt import f3, MM, PSI_BAR, PSI_MPA


def tm(t, c, tol):
    return (t + c) / (1 - tol / 100.0)


print('B31.4 D 12.75, P 1000, Sy 52000, E 1, F 0.72, c 0, tol 0')
t = 1000 * 12.75 / (2 * 0.72 * 1 * 52000)
print('  t', t, f3(t), ' tm', f3(tm(t, 0, 0)))
print('  with c 0.05, tol 12.5: tm', tm(t, 0.05, 12.5), f3(tm(t, 0.05, 12.5)))
print('same in SI: 68.948 bar, 358.527 MPa, c 1.27 mm, tol 12.5')
P = 68.948 * PSI_BAR
S = 358.527 * PSI_MPA
t = P * 12.75 / (2 * 0.72 * S)
print('  t', f3(t * MM), ' tm', f3(tm(t, 1.27 / MM, 12.5) * MM))
print('B31.8 same with T 0.9 (F 0.72, E 1)')
t = 1000 * 12.75 / (2 * 52000 * 0.72 * 1 * 0.9)
print('  t', t, f3(t), ' tm c 0.05 tol 12.5', f3(tm(t, 0.05, 12.5)))
print('  B31.8, T 1: t', f3(1000 * 12.75 / (2 * 52000 * 0.72)))
