# Mended chart use below the chart's lowest temperature and left of the
# material line (UG-28(c)(1) steps 4-6, UG-29).
from handfmt import fixed, sci, lin

# Do 20 in., t 1 in., L 1000 in., T 100 F, E 29e6 psi, CS-2 (curves from 300 F).
dot, ldo = 20.0, min(1000 / 20.0, 50.0)
A = 0.275e-2                        # Fig. G, Do/t 20 curve, last point (L/Do 50)
# Below 300 F the 300 F ("up to 300 F") curve holds: (2e-3, 15000)-(3e-3, 16200).
B = lin(2.0e-3, 15000, 3.0e-3, 16200, A)
Pa = 4 * B / (3 * dot)
print('mend: A', sci(A, 3), 'B', fixed(B, 2), 'Pa', fixed(Pa, 3),
      'old 2AE/3(Do/t)', 2 * A * 29e6 / (3 * dot))

# Left of the material line: Do/t 1000, L/Do 4.2: A .957e-5 below CS-2's
# lowest A 1.76e-5; T 500 F, E 27e6 psi: Pa = 2AE/(3 Do/t), B = AE/2.
A, E, dot = 0.957e-5, 27.0e6, 1000.0
Pa = 2 * A * E / (3 * dot)
print('elastic: A', sci(A, 3), 'B', A * E / 2, fixed(A * E / 2, 2), 'Pa', Pa, fixed(Pa, 3))

# UG-29 with B below the lowest B: A = 2B/E. Ring: Do 24, t 0.375, L 60,
# P 0.2 psi, standard section A 2: B = 0.75 P Do/(t + As/L).
B = 0.75 * 0.2 * 24 / (0.375 + 2 / 60)
A = 2 * B / 27.0e6
print('elastic ring: B', B, fixed(B, 2), 'A', A, sci(A, 5))

# Ring below the chart temperature: T 100 F, P 15: B = 661.224 on the 300 F
# curve, first segment (1.76e-5, 250)-(7.83e-4, 11300).
B = 0.75 * 15 * 24 / (0.375 + 2 / 60)
A = lin(250, 1.76e-5, 11300, 7.83e-4, B)
print('ring 100 F: B', fixed(B, 2), 'A', A, sci(A, 5))
