# The coefficient y (Y) held to its table at the design temperature, worked
# by hand from the clauses.
#
# ASME B31.1 (2012) Table 104.1.2(A), Values of y (deg F / deg C columns):
#   900/482 and below, 950/510, 1000/538, 1050/566, 1100/593, 1150/621,
#   1200/649, 1250/677 and above
#   ferritic steels    0.4 0.5 0.7 0.7 0.7 0.7 0.7 0.7
#   austenitic steels  0.4 0.4 0.4 0.4 0.5 0.7 0.7 0.7
#   nickel alloys N06617, N08800, N08810, N08825
#                      0.4 0.4 0.4 0.4 0.4 0.4 0.5 0.7
#   General Note (a): y may be interpolated between the 50 F (27.8 C) values.
# ASME B31.3 (2012) Table 304.1.1, Values of Coefficient Y for t < D/6:
#   482/900 and below, 510/950, 538/1000, 566/1050, 593/1100, 621/1150 and up
#   ferritic steels    0.4 0.5 0.7 0.7 0.7 0.7
#   austenitic steels  0.4 0.4 0.4 0.4 0.5 0.7
#   other ductile      0.4 0.4 0.4 0.4 0.4 0.4
#   cast iron          0.0 (482 C and below only)
#   304.1.1(b): Y may be interpolated for intermediate temperatures.
# The largest any material takes at a temperature is the ferritic row's.
# A typed y above it is refused; one at or below it is taken.
from fmt import f3, MM, PSI_BAR, PSI_MPA

B311_F = [900, 950, 1000, 1050, 1100, 1150, 1200, 1250]
B311_C = [482, 510, 538, 566, 593, 621, 649, 677]
B311 = [[0.4, 0.5, 0.7, 0.7, 0.7, 0.7, 0.7, 0.7],
        [0.4, 0.4, 0.4, 0.4, 0.5, 0.7, 0.7, 0.7],
        [0.4, 0.4, 0.4, 0.4, 0.4, 0.4, 0.5, 0.7]]
B313_F = B311_F[:6]
B313_C = B311_C[:6]
B313 = [[0.4, 0.5, 0.7, 0.7, 0.7, 0.7],
        [0.4, 0.4, 0.4, 0.4, 0.5, 0.7],
        [0.4, 0.4, 0.4, 0.4, 0.4, 0.4],
        [0.0, None, None, None, None, None]]


def row_y(cols, ys, T, degC=False):
    # The deg C headings are the deg F columns converted and rounded to the
    # degree (1000 F = 537.78 C, printed 538): a temperature that rounds to a
    # heading reads that column.
    if degC:
        for h, y in zip(cols, ys):
            if abs(T - h) <= 0.5:
                return y
    if T <= cols[0]:
        return ys[0]
    if T >= cols[-1]:
        return ys[-1]
    k = max(i for i in range(len(cols) - 1) if cols[i] < T)
    if ys[k] is None or ys[k + 1] is None:
        return None
    return ys[k] + (ys[k + 1] - ys[k]) * (T - cols[k]) / (cols[k + 1] - cols[k])


def largest(table, T, degC):
    cols, rows = (B311_C if degC else B311_F, B311) if table == 'B31.1' else (B313_C if degC else B313_F, B313)
    return max(y for y in (row_y(cols, r, T, degC) for r in rows) if y is not None)


print('Largest y at a temperature:')
for table, T, degC in (('B31.1', 901, False), ('B31.1', 900, False), ('B31.1', 500, False), ('B31.1', 925, False),
                       ('B31.1', 1000, False), ('B31.3', 975, False), ('B31.3', 1200, False), ('B31.3', 483, True),
                       ('B31.3', 520, True), ('B31.3', 538, True), ('B31.1', 482.3, True),
                       ('B31.3', 537.8, True), ('B31.3', 537.5, True), ('B31.3', 537.4, True),
                       ('B31.3', 538.5, True), ('B31.3', 510.6, True), ('B31.1', 648.6, True)):
    print(f'  {table} {T} {"C" if degC else "F"}: {largest(table, T, degC):.6f}')


def thk(P, Do, S, E, Y):
    return P * Do / (2 * (S * E + P * Y))


def tm(t, c, tol):
    return (t + c) / (1 - tol / 100.0)


print('The issue case: B31.1, NPS 2 (2.375 in.), 10000 psi, S 20000, E 1, 12.5 %, A 0, 901 F')
print('  y 0.7 typed: above 0.402, refused (it gave t 0.440, tm 0.503)')
for y in (0.7,):
    t = thk(10000, 2.375, 20000, 1, y)
    print(f'    with it: t {f3(t)} tm {f3(tm(t, 0, 12.5))}')
y = 0.402
t = thk(10000, 2.375, 20000, 1, y)
print(f'  y 0.402 typed: t {t:.6f} ({f3(t)}), tm {f3(tm(t, 0, 12.5))}; t + A {f3(t)} >= Do/6 {f3(2.375 / 6)}; '
      f'above 900 F the typed y holds for Do/tm < 6; NPS 2 heaviest wall XXS 0.436: none')
print('  thin: 500 F, NPS 6 (6.625), 1500 psi, S 15000, E 1, c 0.0625, 12.5 %')
for y in (0.7, 0.4):
    t = thk(1500, 6.625, 15000, 1, y)
    print(f'    y {y}: t {f3(t)} tm {f3(tm(t, 0.0625, 12.5))}{"  (refused: above 0.4)" if y > 0.4 else ""}')
print('  B31.3 NPS 4 (4.5), 8000 psi, S 20000, Y 0.7 at 1000 F (0.7 the table\'s): t', f3(thk(8000, 4.5, 20000, 1, 0.7)))
print('  B31.3 SI 520 C: largest Y 0.5 + 0.2 x 10/28 =', largest('B31.3', 520, True), '-> shown 0.5714')

print('Mill tolerance below 1 %: B31.3 SI NPS 10 (10.75 in.), 40 bar, S 137.9 MPa, E 0.85, W 1, Y 0.4, c 3 mm')
P, S, c = 40 * PSI_BAR, 137.9 * PSI_MPA, 3 / MM
t = thk(P, 10.75, S, 0.85, 0.4)
for tol in (0, 0.25, 0.5, 0.75, 12.5):
    print(f'  tol {tol} %: t {f3(t * MM)} tm {f3(tm(t, c, tol) * MM)} mm')
print('Plate pipe: B31.3 SI, 30 in. (762 mm) OD, 150 bar, S 137.9 MPa, E 1, Y 0.4, c 0, 0.3 mm of a 40 mm wall')
P = 150 * PSI_BAR
t = thk(P, 30, 137.9 * PSI_MPA, 1, 0.4)
print(f'  tol 0.3/40 = {0.3 / 40 * 100} %: t {f3(t * MM)} tm {f3(tm(t, 0, 0.75) * MM)} mm')

print('The standard wall a minimum wall just over: NPS 10 SI walls 0.344 in. = 8.7376 mm and 0.365 in. = 9.271 mm')
P, S = 40 * PSI_BAR, 137.9 * PSI_MPA
t = thk(P, 10.75, S, 0.85, 0.4)
for over in (1e-4, 1e-9):
    target = 0.344 * MM + over           # tm, mm
    c_mm = target * 0.875 - t * MM       # the allowance that gives it
    m = tm(t, c_mm / MM, 12.5) * MM
    print(f'  tm {m:.10f} mm (c {c_mm:.10f} mm): over 8.7376 by {m - 8.7376:.1e}: picks 9.271')
print('  shown in the Pipe Results box (855 twips framed: three more decimals fit):')
print('    1e-4 over: 8.7377 (8.738 would read as the 8.738 wall not taken)')
print('    1e-9 over: no three more decimals tell it from 8.737600: one unit past, 8.737601')

print('1000 F typed in SI as 537.8 C (1000 F = 537.78 C; the table prints 538): B31.3 SI NPS 10 (10.75 in.),')
print('  40 bar, S 137.9 MPa, E 0.85, W 1, Y 0.7 (ferritic at 538 C), c 3 mm, 12.5 %')
P, S, c = 40 * PSI_BAR, 137.9 * PSI_MPA, 3 / MM
for T in (537.4, 537.5, 537.8, 538):
    most = largest('B31.3', T, True)
    t = thk(P, 10.75, S, 0.85, 0.7)
    verdict = 'taken' if 0.7 <= most + 1e-9 else f'refused (above {int(most * 1e4) / 1e4})'
    print(f'  {T} C: largest {most:.6f}: Y 0.7 {verdict}; t {f3(t * MM)} tm {f3(tm(t, c, 12.5) * MM)} mm')
