# Heavy walls worked by hand from the clauses.
#
# ASME B31.3 304.1.1 (Table 304.1.1 note): for t >= D/6,
#   Y = (d + 2c) / (D + d + 2c),
# d the inside diameter, the largest the purchase allows: the least wall,
# t + c, leaves d = D - 2 (t + c). ASME B31.1 Table 104.1.2(A) note: for
# Do/tm < 6 (tm = t + A), y = d / (d + Do), d = Do - 2 tm (ferritic and
# austenitic steels at 900 F and below). Eq. (3a) / (3c) / (7):
#   t = P D / (2 (S E W / I + P Y)).
# Y depends on t: iterated, Y from d, t from Y, until t settles. The wall is
# taken with the code's Y unless the Y typed gives the thicker wall; both
# marks of a range past its edge stay.
#
# ASME B31.4 402.3: the hoop stress equation may not apply below D/t 20;
# B31.8 841.11's thin-wall equation is held to the same. D/t with t the
# pressure design thickness, t = P D / (2 S E F) (B31.4 404.1.2) or
# P D / (2 S F E T) (B31.8 841.11).
import math

from fmt import f3, MM, PSI_BAR, PSI_MPA


def typed(P, D, S, E, W, Y, I=1.0):
    return P * D / (2 * (S * E * W / I + P * Y))


def tm(t, c, tol):
    return (t + c) / (1 - tol / 100.0)


def code_y(code, D, t, c):
    d = D - 2 * (t + c)
    return d / (d + D) if code == 'B31.1' else (d + 2 * c) / (D + d + 2 * c)


def iterated(code, P, D, S, E, W, c, I=1.0, y0=0.4):
    """The wall and its Y by fixed-point iteration on d."""
    y, t = y0, 0.0
    for _ in range(500):
        t_new = typed(P, D, S, E, W, y, I)
        y = code_y(code, D, t_new, c)
        if abs(t_new - t) < 1e-15:
            break
        t = t_new
    return t_new, y


def lame(P, D, S):
    """B31.3: the code's Y makes eq. (3a) the Lame equation of the corroded
    pipe, sigma at its bore = S: t = D/2 (1 - sqrt((S - P)/(S + P)))."""
    return D / 2 * (1 - math.sqrt((S - P) / (S + P)))


def case(name, code, P, D, S, E, W, Y, c, tol, I=1.0):
    t0 = typed(P, D, S, E, W, Y, I)
    edge = (t0 + c if code == 'B31.1' else t0) >= D / 6
    line = f'{name}: typed-Y t {t0:.6f} ({f3(t0)}), {"past" if edge else "within"} the edge'
    if not edge:
        print(line + f'; tm {f3(tm(t0, c, tol))}')
        return
    t1, y1 = iterated(code, P, D, S, E, W, c, I)
    used = t1 > t0
    t = t1 if used else t0
    extra = f', Lame {lame(P, D, S * E * W / I):.6f}' if code == 'B31.3' else ''
    print(line + f'; code Y {y1:.4f} gives t {t1:.6f}{extra}; taken: {"code Y" if used else "typed Y"} '
          f't {f3(t)} tm {f3(tm(t, c, tol))}')


print('The issue case: NPS 2 (2.375 in.), P 10000, S 20000, E 1, W 1, Y 0.4, c 0, tol 12.5')
for code in ('B31.3', 'B31.1'):
    case('  ' + code, code, 10000, 2.375, 20000, 1, 1, 0.4, 0, 12.5)
print('  the same with Y 0 typed (cast iron): the typed Y gives the thicker wall')
case('  B31.3 Y 0', 'B31.3', 10000, 2.375, 20000, 1, 1, 0.0, 0, 12.5)
print('  and with c 0.125 in. (d + 2c = D - 2t: the same t)')
case('  B31.3 c 0.125', 'B31.3', 10000, 2.375, 20000, 1, 1, 0.4, 0.125, 12.5)

print('B31.1 NPS 4 (4.5 in.), P 5500, S 20000, Y 0.4, A 0.25 in.: t + A past Do/6')
case('  B31.1', 'B31.1', 5500, 4.5, 20000, 1, 1, 0.4, 0.25, 12.5)
case('  B31.3 (t within D/6)', 'B31.3', 5500, 4.5, 20000, 1, 1, 0.4, 0.25, 12.5)
print('B31.3 NPS 4, P 4000, W 0.5: t past D/6 only')
case('  B31.3', 'B31.3', 4000, 4.5, 20000, 1, 0.5, 0.4, 0, 12.5)
print('B31.3 NPS 4, S 26000: the D/6 edge at P = S/(3 - Y) = 10000 psi')
for P in (9999, 10000, 10001):
    case(f'  P {P}', 'B31.3', P, 4.5, 26000, 1, 1, 0.4, 0, 12.5)
print('B31.3 run NPS 2 to 3 at 9000 psi, S 20000, Y 0.4, tol 12.5, c 0')
for nps, D in ((2, 2.375), (2.5, 2.875), (3, 3.5)):
    case(f'  NPS {nps}', 'B31.3', 9000, D, 20000, 1, 1, 0.4, 0, 12.5)
print('B31.1 run NPS 2 to 3 at 10000 psi, S 20000, Y 0.4, tol 12.5, c 0')
for nps, D in ((2, 2.375), (2.5, 2.875), (3, 3.5)):
    case(f'  NPS {nps}', 'B31.1', 10000, D, 20000, 1, 1, 0.4, 0, 12.5)

print('B31.3 bend Do 2.375, R 3.5625 (x = 4R/D = 6: I 5/4 intrados, 7/8 extrados), P 8000, S 20000, Y 0.4')
x = 4 * 3.5625 / 2.375
for name, I in (('intrados', (x - 1) / (x - 2)), ('centre line', 1.0), ('extrados', (x + 1) / (x + 2))):
    case('  ' + name, 'B31.3', 8000, 2.375, 20000, 1, 1, 0.4, 0, 12.5, I)

print('  the same bend with Y 0.1 typed: every wall thicker than with the code Y')
for name, I in (('intrados', (x - 1) / (x - 2)), ('centre line', 1.0), ('extrados', (x + 1) / (x + 2))):
    case('  ' + name, 'B31.3', 8000, 2.375, 20000, 1, 1, 0.1, 0, 12.5, I)

print('No bore with the code Y (NPS 4, S 20000, c 0, tol 12.5):')
print('  P 28125 > S E W: Lame has no wall (S - P < 0), t = D/2 = 2.250 in.')
case('  P 19500', 'B31.3', 19500, 4.5, 20000, 1, 1, 0.4, 0, 12.5)
t = lame(19500, 4.5, 20000)
print(f'  P 19500: t {f3(t)} < D/2 2.250, tm {f3(tm(t, 0, 12.5))} >= 2.250: the tolerance leaves no bore')

print('B31.4 and B31.8, 16 in. (406.4 mm), 400 bar, X52 (359 MPa), F 0.72, E 1 (B31.8 T 1)')
P, S = 400 * PSI_BAR, 359 * PSI_MPA
t = P * 16 / (2 * S * 0.72)
print(f'  t {f3(t * MM)} mm, D/t {16 / t:.4f} ({16 / t:.1f}) < 20: marked')
print('English B31.4, 16 in., S 52000, F 0.72, E 1: D/t = 2 S E F / P, 20 at P = 3744 psi')
for P in (3744, 3745):
    t = P * 16 / (2 * 52000 * 0.72)
    print(f'  P {P}: t {f3(t)} in., D/t {16 / t!r} {"< 20: marked" if 16 / t < 20 else ">= 20: normal"}')

# B31.1 Table 104.1.2(A) note: y = d/(d + Do) for Do/tm < 6 holds for
# ferritic and austenitic steels at 900 F and below; above it the table's y
# (0.7 for ferritic steels at 950 F and above) holds whatever the wall.
# SI: NPS 2 (60.325 mm), 690 bar, S 137.9 MPa, E 1, y 0.7, A 1 mm, tol 12.5 %.
print('B31.1 NPS 2 (60.325 mm), 690 bar, S 137.9 MPa, E 1, y 0.7, A 1 mm, tol 12.5 %')
Pb, Dmm, Smpa, Amm = 690.0, 60.325, 137.9, 1.0
for degC in (538.0, 482.0):
    degF = degC * 1.8 + 32
    P, S, D, A = Pb * PSI_BAR, Smpa * PSI_MPA, Dmm / MM, Amm / MM
    t_typed = typed(P, D, S, 1, 1, 0.7)
    past = t_typed + A >= D / 6
    if degF > 900:
        t = t_typed
        how = 'y typed (above 900 F)'
    else:
        t1, y1 = iterated('B31.1', P, D, S, 1, 1, A)
        t = max(t1, t_typed)
        how = f'code y {y1:.4f}'
    print(f'  {degC} C ({degF:.1f} F): t + A past Do/6: {past}; {how}: t {f3(t * MM)} mm, '
          f't + A {f3((t + A) * MM)} mm >= Do/6 {f3(D / 6 * MM)} mm, tm {f3(tm(t, A, 12.5) * MM)} mm')
