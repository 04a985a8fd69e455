# Golden heavy wall, UG-28(c)(2): Do 3.5 in., t 1.0 in., L 35 in., T 500 F,
# S 20000 psi, Sy 30000 psi, CS-2, factors from the charts. Also the SI case
# S 100 MPa, Sy 200 MPa (same geometry in mm), and the boundary Do/t 3.
from handfmt import fixed, sci, lin

def heavy(dot, B, S, Sy):
    twoS, s09 = 2 * S, 0.9 * Sy
    Sl = min(twoS, s09)                      # lesser of 2S and 0.9Sy
    Pa1 = (2.167 / dot - 0.0833) * B
    Pa2 = 2 * Sl / dot * (1 - 1 / dot)
    return Pa1, Pa2, min(Pa1, Pa2)

dot = 3.5 / 1.0
A = min(1.1 / dot ** 2, 0.1)                 # Do/t < 4: A = 1.1/(Do/t)^2
# CS-2 500 F: A above 2.8e-2 lies on the flat end (16900 psi).
B = lin(2.8e-2, 16900, 0.1, 16900, A)
Pa1, Pa2, Pa = heavy(dot, B, 20000, 30000)
print('golden Do/t', fixed(dot, 2), 'A', A, sci(A, 3), 'B', fixed(B, 2))
print('  Pa1', Pa1, 'Pa2', Pa2, 'Pa', fixed(Pa, 3), 'bar', fixed(Pa / 14.5038, 3))

# SI: stresses in MPa times 145.038; Do 88.9 mm, t 25.4 mm -> same Do/t 3.5
Pa1, Pa2, Pa = heavy(dot, B, 100 * 145.038, 200 * 145.038)
print('SI 100/200 MPa: 2S', 200 * 145.038, '0.9Sy', 180 * 145.038, 'Pa1', Pa1, 'Pa2', Pa2,
      'Pa', fixed(Pa, 3))

# Do/t 3: 1.1/9 = 0.1222 is cut to 0.1 (the chart's end), B = 16900 at 500 F.
dot = 3.0
A = min(1.1 / dot ** 2, 0.1)
Pa1, Pa2, Pa = heavy(dot, 16900, 20000, 30000)
print('Do/t 3: A', A, sci(A, 3), 'Pa', fixed(Pa, 3))

# Pa2 governing: allowable stress 5000 psi (2S = 10000 below 0.9Sy = 27000),
# and yield 10000 psi (0.9Sy = 9000 below 2S = 40000).
for S, Sy in ((5000, 30000), (20000, 10000)):
    Pa1, Pa2, Pa = heavy(3.5, 16900, S, Sy)
    print('S', S, 'Sy', Sy, 'Pa1', Pa1, 'Pa2', Pa2, 'Pa', fixed(Pa, 3))

# SI entry: Do 88.9 mm, t 25.4 mm (Do/t 3.5), T 260 C = 500 F exactly (the
# rounded divisor 0.55556 gave 499.996 F): the 500 F curve, A .0898 on its
# flat end, B 16900 as the English 500 F case.
T = 260 * 9 / 5 + 32
B = 16900.0  # T on the 500 F curve: its value, whatever the 700 F curve holds
Pa1, Pa2, Pa = heavy(88.9 / 25.4 / (25.4 / 25.4), B, 100 * 145.038, 200 * 145.038)
print('SI heavy: T', T, 'B', B, 'Pa1', Pa1, 'Pa2', Pa2, 'Pa', fixed(Pa, 3))
