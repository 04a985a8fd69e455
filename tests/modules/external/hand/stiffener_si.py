# UG-29 standard ring entered in SI: Do 609.6 mm, t 9.525 mm, L 1524 mm,
# P 1 bar, T 260 C, E 186000 MPa; section A 1290.32 mm^2, I 1248694.2768 mm^4
# (3 in^4), y-bar 50.8 mm, w 12.7 mm. CS-2, factors from the charts.
import math
from handfmt import fixed, sci, sci0, lin

IN = 25.4
Do, t, L = 609.6 / IN, 9.525 / IN, 1524 / IN
P = 1 * 14.5038                       # bar -> psi
T = 260 * 9 / 5 + 32                  # deg C -> deg F: 500 F exactly
As, Is, ys = 1290.32 / IN ** 2, 1248694.2768 / IN ** 4, 50.8 / IN
x1 = 1.1 * math.sqrt(Do * t)
a1, y1b, I1 = x1 * t, t / 2, x1 * t ** 3 / 12
ysb = ys + t
area = a1 + As
na = (As * ysb + a1 * y1b) / area
Iav = I1 + a1 * (na - y1b) ** 2 + Is + As * (na - ysb) ** 2
B = 0.75 * P * Do / (t + As / L)
# T on the 500 F curve: band 500-700, read at its lower end. A on the
# 500 F curve: B lies in the first segment (1.94e-5, 250)-(6.75e-4, 9000).
# (The program's 0.55556 divisor gave 499.996 F, band 300-500, where the
# 300 F curve's segment (1.76e-5, 250)-(7.83e-4, 11300) entered too.)
A300 = lin(250, 1.76e-5, 11300, 7.83e-4, B)
A500 = lin(250, 1.94e-5, 9000, 6.75e-4, B)
A = A500
A5 = float('0' + sci(A, 5))
Ir = Do ** 2 * L * (t + As / L) * A5 / 10.9
mm4 = IN ** 4
print('T F', T, 'B', B, fixed(B, 2), 'A300', A300, 'A500', A500, 'A', A, sci(A, 5))
# The window shows both inertias in mm^4 to five significant digits.
print('Iavail mm4', Iav * mm4, sci0(Iav * mm4, 4), 'Ireq mm4', Ir * mm4, sci0(Ir * mm4, 4))
