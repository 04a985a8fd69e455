# Each material chart at its highest curve, typed in deg C as the curve's
# heading (its deg F converted and rounded to the degree) and in deg F:
# Do 609.6 mm (24 in.), t 6.35 mm (0.25 in.), L 609.6 mm (24 in.), no
# allowances, factors from the charts, UG-28(c)(1).
from handfmt import fixed, sci, lin, loglog

Do, t, L = 24.0, 0.25, 24.0
dot = Do / t                 # 96
ldo = L / Do                 # 1
# Fig. G at L/Do 1: Do/t 80 curve point .188e-2, Do/t 100 curve point .134e-2;
# log A against log Do/t between them.
A = loglog(80, 0.188e-2, 100, 0.134e-2, dot)
print('A', A, sci(A, 3))

# (chart, top curve deg F, the curve's segment holding A: (A1, B1), (A2, B2))
charts = [
    # CS-2, 900 F curve: (1.00e-3, 6000) - (1.50e-3, 6800)
    ('CS-2', 900, (1.0e-3, 6000), (1.5e-3, 6800)),
    # HA-1, 1200 F curve: (1.40e-3, 4500) - (2.00e-3, 4830)
    ('HA-1', 1200, (1.4e-3, 4500), (2.0e-3, 4830)),
    # HA-2, 1200 F curve: (1.00e-3, 6000) - (1.50e-3, 6700)
    ('HA-2', 1200, (1.0e-3, 6000), (1.5e-3, 6700)),
]
for name, tF, (a1, b1), (a2, b2) in charts:
    heading = round((tF - 32) / 1.8)       # 482 C, 649 C
    B = lin(a1, b1, a2, b2, A)
    Pa = 4 * B / (3 * dot)                 # psi
    print(name, tF, 'F', heading, 'C', 'B', fixed(B, 2), 'Pa psi', fixed(Pa, 3),
          'Pa bar', fixed(Pa / 14.5038, 3))
